/// \class KWC::VtLineEditWithDirButton
/// KWC::VtLineEditWithDirButton: a line edit with a folder button at its right
/// end. The button opens a modal file-open, file-save or directory dialog and
/// the chosen path becomes the field's whole text; cancelling keeps the text.
/// A host picks the dialog with SetDialogType and fills its caption, start
/// folder and filter (or directory option) with one of the three setters, in
/// either order. Each of these settings is also a property (dialogType,
/// dialogCaption, startDirectory, nameFilter, directoryOption), so a Designer
/// form or a style sheet (qproperty-...) can set it; browse() opens the
/// dialog as a click on the button does.
///
/// The folder button is named and tipped "Browse…" (translated); a name or
/// tool tip a host gives the button later is kept.
#pragma once

#include "kwc_export.h"

#include <platform/VtLineEdit.h>

#include <QFileDialog>
#include <QString>

#include <global/KwcNamespace.h>

#include <memory>

class QResizeEvent;

namespace KWC {

class VtLineEditWithDirButtonPrivate;

class KWC_EXPORT VtLineEditWithDirButton : public VODAD::VtLineEdit
{
    Q_OBJECT
    /// Which dialog the button opens (default DialogType_OpenFile).
    Q_PROPERTY(KWC::DialogType_e dialogType READ dialogType WRITE setDialogType)
    /// Caption of every dialog; empty gives Qt's own title.
    Q_PROPERTY(QString dialogCaption READ dialogCaption WRITE setDialogCaption)
    /// Folder every dialog starts in; empty starts in the working folder.
    Q_PROPERTY(QString startDirectory READ startDirectory WRITE setStartDirectory)
    /// Name filter of the file dialogs, as QFileDialog takes it.
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter)
    /// Option of the directory dialog (default QFileDialog::ShowDirsOnly).
    Q_PROPERTY(QFileDialog::Option directoryOption READ directoryOption WRITE setDirectoryOption)

public:
    /// Creates an empty field whose button opens a file-open dialog with no caption,
    /// start folder or filter.
    explicit VtLineEditWithDirButton(QWidget* parent = nullptr);
    /// Destroys the field.
    virtual ~VtLineEditWithDirButton();

    /// Which dialog the button opens, as setDialogType(); an unlisted value
    /// opens no dialog.
    void SetDialogType(KWC::DialogType_e type);
    /// Caption, start folder and name filter (as QFileDialog takes it, e.g.
    /// "Images (*.png)") of the file dialogs.
    void SetOpenFile(QString caption, QString dir, QString filter);
    /// The same settings as SetOpenFile(); either setter serves both file dialogs.
    void SetSaveFile(QString caption, QString dir, QString filter);
    /// Caption, start folder and option (default QFileDialog::ShowDirsOnly) of
    /// the directory dialog; the caption and folder are shared with the file dialogs.
    void SetSelectDirectory(QString caption, QString dir, QFileDialog::Option option);

    /// The dialog the button opens; any value stored, listed or not.
    KWC::DialogType_e dialogType() const;
    /// Which dialog the button opens; a value outside DialogType_e is kept and
    /// opens no dialog.
    void setDialogType(KWC::DialogType_e type);
    /// The dialogs' caption.
    QString dialogCaption() const;
    /// Sets the dialogs' caption.
    void setDialogCaption(const QString& caption);
    /// The folder the dialogs start in.
    QString startDirectory() const;
    /// Sets the folder the dialogs start in.
    void setStartDirectory(const QString& dir);
    /// The file dialogs' name filter.
    QString nameFilter() const;
    /// Sets the file dialogs' name filter.
    void setNameFilter(const QString& filter);
    /// The directory dialog's option.
    QFileDialog::Option directoryOption() const;
    /// Sets the directory dialog's option.
    void setDirectoryOption(QFileDialog::Option option);

public slots:
    /// Opens the dialog of the field's type as a click on the folder button
    /// does, and takes the chosen path as the text.
    void browse();

protected:
    /// Keeps the 21 x 21 folder button at the right end, centred vertically, left
    /// of the field's own trailing buttons and actions.
    virtual void resizeEvent(QResizeEvent*) override;
    /// Places the folder button again when the field's actions come, go or
    /// change, and translates the button's name when the language changes.
    bool event(QEvent* event) override;
    /// Places the folder button again when one of the field's own trailing
    /// buttons shows, hides, moves or resizes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onDirButtonClicked();

private:
    void placeDirButton();
    void retranslateDirButton();

    std::unique_ptr<VtLineEditWithDirButtonPrivate> const d;
};

} // namespace KWC
