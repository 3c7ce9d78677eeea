#include "widgets/VtLineEditWithDirButton.h"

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
    m_pDirButton->setStyleSheet(QStringLiteral("background:transparent;borderstyle:solid;"));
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
    m_pDirButton->setGeometry(dirButtonRect(rect()));
}

void VtLineEditWithDirButton::onDirButtonClicked()
{
    QString strFileName;
    switch (m_eDialogType) {
    case DialogType_OpenFile:
        strFileName = QFileDialog::getOpenFileName(this, m_strCaption, m_strDir, m_strFilter, nullptr,
                                                   QFileDialog::Options());
        break;
    case DialogType_SaveFile:
        strFileName = QFileDialog::getSaveFileName(this, m_strCaption, m_strDir, m_strFilter, nullptr,
                                                   QFileDialog::Options());
        break;
    case DialogType_SelectDirectory:
        strFileName = QFileDialog::getExistingDirectory(this, m_strCaption, m_strDir,
                                                        QFileDialog::Options(m_eOption));
        break;
    }
    // An empty result means the user cancelled.
    if (!strFileName.isEmpty())
        setText(strFileName);
}

QRect VtLineEditWithDirButton::dirButtonRect(const QRect& rcField)
{
    QRect mrect = rcField;
    mrect.setLeft(mrect.right() - 20);
    const int nMiddle = (mrect.top() + mrect.bottom()) / 2;
    mrect.setTop(nMiddle - 10);
    mrect.setBottom(nMiddle + 10);
    return mrect;
}

} // namespace KWC
