#include "widgets/VtLineEditWithDirButton.h"

#include <QChildEvent>
#include <QEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>

namespace KWC {

VtLineEditWithDirButton::VtLineEditWithDirButton(QWidget* parent)
    : VODAD::VtLineEdit(parent)
    , m_pDirButton(nullptr)
    , m_eDialogType(DialogType_OpenFile)
    , m_eOption(QFileDialog::ShowDirsOnly)
{
    m_pDirButton = new QToolButton(this);
    m_pDirButton->setIcon(style()->standardIcon(QStyle::SP_DirIcon));
    m_pDirButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Only the background: Qt knows no "borderstyle" property and says so
    // each time the button is styled.
    m_pDirButton->setStyleSheet(QStringLiteral("background:transparent;"));
    m_pDirButton->setAutoRaise(true);
    m_pDirButton->setIconSize(QSize(20, 20));
    // The field's I-beam would otherwise show over the button.
    m_pDirButton->setCursor(Qt::ArrowCursor);
    connect(m_pDirButton, SIGNAL(clicked()), this, SLOT(onDirButtonClicked()));
    setTextMargins(0, 0, 20, 0);
}

VtLineEditWithDirButton::~VtLineEditWithDirButton() = default;

void VtLineEditWithDirButton::SetDialogType(KWC::DialogType_e type)
{
    m_eDialogType = type;
}

void VtLineEditWithDirButton::SetOpenFile(QString caption, QString dir, QString filter)
{
    m_strCaption = caption;
    m_strDir = dir;
    m_strFilter = filter;
}

void VtLineEditWithDirButton::SetSaveFile(QString caption, QString dir, QString filter)
{
    m_strCaption = caption;
    m_strDir = dir;
    m_strFilter = filter;
}

void VtLineEditWithDirButton::SetSelectDirectory(QString caption, QString dir, QFileDialog::Option option)
{
    m_strCaption = caption;
    m_strDir = dir;
    m_eOption = option;
}

void VtLineEditWithDirButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeDirButton();
}

bool VtLineEditWithDirButton::event(QEvent* event)
{
    // A new child may be one of QLineEdit's side buttons: watch where it
    // goes and whether it shows, as QLineEdit moves and hides them itself
    // (the clear button shows with the first character).
    if (event->type() == QEvent::ChildAdded) {
        QObject* pChild = static_cast<QChildEvent*>(event)->child();
        if (pChild->isWidgetType() && pChild != m_pDirButton)
            pChild->installEventFilter(this);
    }
    const bool bHandled = VODAD::VtLineEdit::event(event);
    switch (event->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
    case QEvent::ActionChanged:
    case QEvent::ChildRemoved:
        placeDirButton();
        break;
    default:
        break;
    }
    return bHandled;
}

bool VtLineEditWithDirButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pDirButton && watched->parent() == this) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            placeDirButton();
            break;
        default:
            break;
        }
    }
    return VODAD::VtLineEdit::eventFilter(watched, event);
}

void VtLineEditWithDirButton::onDirButtonClicked()
{
    QString strFileName;
    switch (m_eDialogType) {
    case DialogType_SaveFile:
        strFileName = QFileDialog::getSaveFileName(this, m_strCaption, m_strDir, m_strFilter, nullptr,
                                                   QFileDialog::Options());
        break;
    case DialogType_SelectDirectory:
        strFileName = QFileDialog::getExistingDirectory(this, m_strCaption, m_strDir,
                                                        QFileDialog::Options(m_eOption));
        break;
    case DialogType_OpenFile:
    default:
        strFileName = QFileDialog::getOpenFileName(this, m_strCaption, m_strDir, m_strFilter, nullptr,
                                                   QFileDialog::Options());
        break;
    }
    // An empty result means the user cancelled.
    if (!strFileName.isEmpty())
        setText(strFileName);
}

QRect VtLineEditWithDirButton::dirButtonRect(const QRect& rcField, int nTrailingLeft)
{
    QRect mrect = rcField;
    mrect.setLeft(mrect.right() - 20);
    const int nMiddle = (mrect.top() + mrect.bottom()) / 2;
    mrect.setTop(nMiddle - 10);
    mrect.setBottom(nMiddle + 10);
    if (mrect.right() >= nTrailingLeft)
        mrect.moveRight(nTrailingLeft - 1);
    return mrect;
}

int VtLineEditWithDirButton::trailingButtonsLeft() const
{
    // QLineEdit lays its side buttons out as its own children, the trailing
    // ones from the right edge inwards, and widens the text margin by their
    // room; the text then stays clear of them and of this button's margin.
    int nLeft = width();
    for (QObject* pChild : children()) {
        auto* pWidget = qobject_cast<QWidget*>(pChild);
        if (!pWidget || pWidget == m_pDirButton || pWidget->isWindow() || !pWidget->isVisibleTo(this))
            continue;
        const QRect rcChild = pWidget->geometry();
        if (rcChild.center().x() > width() / 2)
            nLeft = qMin(nLeft, rcChild.left());
    }
    return nLeft;
}

void VtLineEditWithDirButton::placeDirButton()
{
    if (!m_pDirButton)
        return;
    m_pDirButton->setGeometry(dirButtonRect(rect(), trailingButtonsLeft()));
}

} // namespace KWC
