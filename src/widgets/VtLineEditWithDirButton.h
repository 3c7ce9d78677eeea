/// \class KWC::VtLineEditWithDirButton
/// KWC::VtLineEditWithDirButton: a line edit with a folder button at its right
/// end. The button opens a modal file-open, file-save or directory dialog and
/// the chosen path becomes the field's whole text; cancelling keeps the text.
/// A host picks the dialog with SetDialogType and fills its caption, start
/// folder and filter (or directory option) with one of the three setters, in
/// either order.
#pragma once

#include "kwc_export.h"

#include <platform/VtLineEdit.h>

#include <QFileDialog>
#include <QRect>
#include <QString>

#include <global/KwcNamespace.h>

class QResizeEvent;
class QToolButton;

namespace KWC {

class KWC_EXPORT VtLineEditWithDirButton : public VODAD::VtLineEdit
{
    Q_OBJECT

public:
    /// Creates an empty field whose button opens a file-open dialog with no caption,
    /// start folder or filter.
    explicit VtLineEditWithDirButton(QWidget* parent = nullptr);
    /// Destroys the field.
    virtual ~VtLineEditWithDirButton();

    /// Which dialog the button opens; an unlisted value opens the file-open dialog.
    void SetDialogType(KWC::DialogType_e type);
    /// Caption, start folder and name filter (as QFileDialog takes it, e.g.
    /// "Images (*.png)") of the file dialogs.
    void SetOpenFile(QString caption, QString dir, QString filter);
    /// The same settings as SetOpenFile(); either setter serves both file dialogs.
    void SetSaveFile(QString caption, QString dir, QString filter);
    /// Caption, start folder and option (default QFileDialog::ShowDirsOnly) of
    /// the directory dialog; the caption and folder are shared with the file dialogs.
    void SetSelectDirectory(QString caption, QString dir, QFileDialog::Option option);

protected:
    /// Keeps the 21 x 21 folder button at the right end, centred vertically, left
    /// of the field's own trailing buttons and actions.
    virtual void resizeEvent(QResizeEvent*) override;
    /// Places the folder button again when the field's actions come, go or change.
    bool event(QEvent* event) override;
    /// Places the folder button again when one of the field's own trailing
    /// buttons shows, hides, moves or resizes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onDirButtonClicked();

private:
    // The 21 x 21 square at the right edge of a field rectangle, centred
    // vertically, moved left of nTrailingLeft, the left edge of the field's
    // own trailing buttons (its clear button, its trailing actions), when
    // it would cover them.
    static QRect dirButtonRect(const QRect& rcField, int nTrailingLeft);
    // The left edge of the field's own visible trailing buttons, or past
    // the right edge when there are none.
    int trailingButtonsLeft() const;
    void placeDirButton();

    QToolButton* m_pDirButton;
    KWC::DialogType_e m_eDialogType;
    QString m_strCaption;
    QString m_strFilter;
    QString m_strDir;
    QFileDialog::Option m_eOption;
};

} // namespace KWC
