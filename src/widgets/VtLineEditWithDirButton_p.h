// The folder-button line edit's state and the geometry of its button.
// Internal; not installed.
#pragma once

#include <global/KwcNamespace.h>

#include <QFileDialog>
#include <QRect>
#include <QString>

class QToolButton;
class QWidget;

namespace KWC {

class VtLineEditWithDirButtonPrivate
{
public:
    // The 21 x 21 square at the right edge of a field rectangle, centred
    // vertically, moved left of nTrailingLeft, the left edge of the field's
    // own trailing buttons (its clear button, its trailing actions), when
    // it would cover them.
    static QRect dirButtonRect(const QRect& rcField, int nTrailingLeft);
    // The left edge of the field's own visible trailing buttons, or past
    // the right edge when there are none.
    static int trailingButtonsLeft(const QWidget* pField, const QWidget* pDirButton);

    QToolButton* m_pDirButton = nullptr;
    KWC::DialogType_e m_eDialogType = DialogType_OpenFile;
    QString m_strCaption;
    QString m_strFilter;
    QString m_strDir;
    QFileDialog::Option m_eOption = QFileDialog::ShowDirsOnly;
    // The name and tool tip last given to the button by the field, so that
    // a language change replaces only what the host has not changed.
    QString m_strBrowseText;
};

} // namespace KWC
