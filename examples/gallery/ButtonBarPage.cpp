#include "ButtonBarPage.h"

#include "SkinLocator.h"

#include <buttonbar/QBtnMgr.h>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kIcons[] = {"buttonbar/play.png", "buttonbar/pause.png", "buttonbar/snapshot.png",
                              "buttonbar/fullscreen.png"};

} // namespace

ButtonBarPage::ButtonBarPage(QWidget* parent)
    : QWidget(parent)
    , m_wide(makeBar(600, false))
    , m_narrow(makeBar(260, false))
    , m_left(makeBar(600, true))
{
    const QString text = tr("Channel 02 - Loading bay  |  2026-12-15 14:02:37  |  1920 x 1080, 25 fps");
    m_wide->setText(text);
    m_narrow->setText(text);
    // Hidden buttons keep their place in the left-aligned arrangement.
    m_left->ShowBtn(1, false);
    m_left->setLeftAligned(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Buttons from the right, text on the left:"), this));
    layout->addWidget(m_wide);
    layout->addWidget(new QLabel(tr("The same on a narrow bar: the text is cut with \"...\"."), this));
    layout->addWidget(m_narrow);
    layout->addWidget(new QLabel(tr("Buttons from the left; the hidden pause button leaves its gap:"),
                                 this));
    layout->addWidget(m_left);
    layout->addStretch(1);
}

KWC::QBtnMgr* ButtonBarPage::wideBar() const
{
    return m_wide;
}

KWC::QBtnMgr* ButtonBarPage::narrowBar() const
{
    return m_narrow;
}

KWC::QBtnMgr* ButtonBarPage::leftAlignedBar() const
{
    return m_left;
}

KWC::QBtnMgr* ButtonBarPage::makeBar(int width, bool leftAligned)
{
    auto* bar = new KWC::QBtnMgr(this);
    bar->setBackgroundColor(QColor(16, 18, 24));
    bar->setStyleSheet(QStringLiteral("QLabel { color: #dfe4ec; }"));
    for (const char* icon : kIcons) {
        auto* button = new QPushButton;
        button->setIcon(QIcon(SkinLocator::file(QString::fromLatin1(icon))));
        button->setIconSize(QSize(20, 20));
        button->setFlat(true);
        button->setFixedSize(30, 26);
        bar->AddBtn(button);
    }
    // The bar sets its own height from its buttons; a fixed size keeps any
    // layout from fighting it. The text is cut to the label's width at the
    // time it is set, so lay out before any text comes.
    bar->setFixedSize(width, 26);
    bar->setLeftAligned(leftAligned);
    return bar;
}
