// KWC::VtLineEditWithDirButton: a line edit with a folder button at its right
// end. The button opens a modal file-open, file-save or directory dialog and
// the chosen path becomes the field's whole text; cancelling keeps the text.
// A host picks the dialog with SetDialogType and fills its caption, start
// folder and filter (or directory option) with one of the three setters, in
// either order.
#pragma once

#include "kwc_export.h"

#include <platform/VtLineEdit.h>

#include <QFileDialog>
#include <QRect>
#include <QString>

class QResizeEvent;
class QToolButton;

namespace KWC {

// An int underneath, so that a host may store any int in it; a value not
// listed opens the file-open dialog.
enum DialogType_e : int
{
    DialogType_OpenFile = 0,
    DialogType_SaveFile = 1,
    DialogType_SelectDirectory = 2
};

class KWC_EXPORT VtLineEditWithDirButton : public VODAD::VtLineEdit
{
    Q_OBJECT

public:
    explicit VtLineEditWithDirButton(QWidget* parent = nullptr);
    virtual ~VtLineEditWithDirButton();

    void SetDialogType(KWC::DialogType_e type);
    void SetOpenFile(QString caption, QString dir, QString filter);
    void SetSaveFile(QString caption, QString dir, QString filter);
    void SetSelectDirectory(QString caption, QString dir, QFileDialog::Option option);

protected:
    virtual void resizeEvent(QResizeEvent*) override;
    // Place the button again when the field's own trailing buttons come,
    // go, move, show or hide.
    bool event(QEvent* event) override;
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
