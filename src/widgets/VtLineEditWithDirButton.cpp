#include "widgets/VtLineEditWithDirButton.h"
#include "widgets/VtLineEditWithDirButton_p.h"

#include <QChildEvent>
#include <QEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>

namespace KWC {

VtLineEditWithDirButton::VtLineEditWithDirButton(QWidget* parent)
    : VODAD::VtLineEdit(parent)
    , d(new VtLineEditWithDirButtonPrivate)
{
    d->m_pDirButton = new QToolButton(this);
    d->m_pDirButton->setIcon(style()->standardIcon(QStyle::SP_DirIcon));
    d->m_pDirButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Only the background: Qt knows no "borderstyle" property and says so
    // each time the button is styled.
    d->m_pDirButton->setStyleSheet(QStringLiteral("background:transparent;"));
    d->m_pDirButton->setAutoRaise(true);
    d->m_pDirButton->setIconSize(QSize(20, 20));
    // The field's I-beam would otherwise show over the button.
    d->m_pDirButton->setCursor(Qt::ArrowCursor);
    // An icon alone tells a screen reader and a new user nothing.
    d->m_strBrowseText = tr("Browse…");
    d->m_pDirButton->setAccessibleName(d->m_strBrowseText);
    d->m_pDirButton->setToolTip(d->m_strBrowseText);
    connect(d->m_pDirButton, SIGNAL(clicked()), this, SLOT(onDirButtonClicked()));
    setTextMargins(0, 0, 20, 0);
}

VtLineEditWithDirButton::~VtLineEditWithDirButton() = default;

void VtLineEditWithDirButton::SetDialogType(KWC::DialogType_e type)
{
    setDialogType(type);
}

void VtLineEditWithDirButton::SetOpenFile(QString caption, QString dir, QString filter)
{
    setDialogCaption(caption);
    setStartDirectory(dir);
    setNameFilter(filter);
}

void VtLineEditWithDirButton::SetSaveFile(QString caption, QString dir, QString filter)
{
    SetOpenFile(caption, dir, filter);
}

void VtLineEditWithDirButton::SetSelectDirectory(QString caption, QString dir, QFileDialog::Option option)
{
    setDialogCaption(caption);
    setStartDirectory(dir);
    setDirectoryOption(option);
}

KWC::DialogType_e VtLineEditWithDirButton::dialogType() const
{
    return d->m_eDialogType;
}

void VtLineEditWithDirButton::setDialogType(KWC::DialogType_e type)
{
    d->m_eDialogType = type;
}

QString VtLineEditWithDirButton::dialogCaption() const
{
    return d->m_strCaption;
}

void VtLineEditWithDirButton::setDialogCaption(const QString& caption)
{
    d->m_strCaption = caption;
}

QString VtLineEditWithDirButton::startDirectory() const
{
    return d->m_strDir;
}

void VtLineEditWithDirButton::setStartDirectory(const QString& dir)
{
    d->m_strDir = dir;
}

QString VtLineEditWithDirButton::nameFilter() const
{
    return d->m_strFilter;
}

void VtLineEditWithDirButton::setNameFilter(const QString& filter)
{
    d->m_strFilter = filter;
}

QFileDialog::Option VtLineEditWithDirButton::directoryOption() const
{
    return d->m_eOption;
}

void VtLineEditWithDirButton::setDirectoryOption(QFileDialog::Option option)
{
    d->m_eOption = option;
}

void VtLineEditWithDirButton::browse()
{
    onDirButtonClicked();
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
        if (pChild->isWidgetType() && pChild != d->m_pDirButton)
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
    case QEvent::LanguageChange:
        retranslateDirButton();
        break;
    default:
        break;
    }
    return bHandled;
}

bool VtLineEditWithDirButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != d->m_pDirButton && watched->parent() == this) {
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
    switch (d->m_eDialogType) {
    case DialogType_OpenFile:
        strFileName = QFileDialog::getOpenFileName(this, d->m_strCaption, d->m_strDir, d->m_strFilter, nullptr,
                                                   QFileDialog::Options());
        break;
    case DialogType_SaveFile:
        strFileName = QFileDialog::getSaveFileName(this, d->m_strCaption, d->m_strDir, d->m_strFilter, nullptr,
                                                   QFileDialog::Options());
        break;
    case DialogType_SelectDirectory:
        strFileName = QFileDialog::getExistingDirectory(this, d->m_strCaption, d->m_strDir,
                                                        QFileDialog::Options(d->m_eOption));
        break;
    default:
        // A value the enumeration does not list asks for no dialog.
        break;
    }
    // An empty result means the user cancelled.
    if (!strFileName.isEmpty())
        setText(strFileName);
}

void VtLineEditWithDirButton::placeDirButton()
{
    if (!d->m_pDirButton)
        return;
    d->m_pDirButton->setGeometry(VtLineEditWithDirButtonPrivate::dirButtonRect(
        rect(), VtLineEditWithDirButtonPrivate::trailingButtonsLeft(this, d->m_pDirButton)));
}

void VtLineEditWithDirButton::retranslateDirButton()
{
    const QString strOld = d->m_strBrowseText;
    d->m_strBrowseText = tr("Browse…");
    if (d->m_pDirButton->accessibleName() == strOld)
        d->m_pDirButton->setAccessibleName(d->m_strBrowseText);
    if (d->m_pDirButton->toolTip() == strOld)
        d->m_pDirButton->setToolTip(d->m_strBrowseText);
}

QRect VtLineEditWithDirButtonPrivate::dirButtonRect(const QRect& rcField, int nTrailingLeft)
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

int VtLineEditWithDirButtonPrivate::trailingButtonsLeft(const QWidget* pField, const QWidget* pDirButton)
{
    // QLineEdit lays its side buttons out as its own children, the trailing
    // ones from the right edge inwards, and widens the text margin by their
    // room; the text then stays clear of them and of this button's margin.
    const int nWidth = pField->width();
    int nLeft = nWidth;
    for (QObject* pChild : pField->children()) {
        auto* pWidget = qobject_cast<QWidget*>(pChild);
        if (!pWidget || pWidget == pDirButton || pWidget->isWindow() || !pWidget->isVisibleTo(pField))
            continue;
        const QRect rcChild = pWidget->geometry();
        if (rcChild.center().x() > nWidth / 2)
            nLeft = qMin(nLeft, rcChild.left());
    }
    return nLeft;
}

} // namespace KWC
