/// \class KWC::QBtnMgr
/// KWC::QBtnMgr: a thin bar of buttons and a text line meant to lie on a
/// video player window.
///
/// A host adds its buttons with AddBtn (each click arrives as
/// OnBtnClicked(index)), picks the arrangement with SetLayout (from the right
/// with the text on the left, or from the left), and sets the text with
/// SetBtnDlgText, which shows it as plain text, cut with "..." to the
/// label's width at the time of the call; the whole text is the bar's
/// accessible description. The bar lays its buttons out, and
/// sets its own height to the last visible button's, only on a resize and in
/// SetBtnSpace and SetLayout: AddBtn, ShowBtn and the icon and text setters
/// leave the layout alone, so a host calls SetLayout after changing the set
/// of buttons. A button added while the bar is shown stays hidden until
/// ShowBtn shows it, as any Qt child.
#pragma once

#include "kwc_export.h"

#include <QAbstractButton>
#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace KWC {

class KWC_EXPORT QBtnMgr : public QWidget
{
    Q_OBJECT

public:
    /// Creates an empty bar, laid out from the right with its text line on the left.
    explicit QBtnMgr(QWidget* parent = nullptr);
    /// Destroys the bar and the buttons added to it.
    virtual ~QBtnMgr();

    /// Gap between buttons, in pixels, then lays the bar out. Returns 0.
    int SetBtnSpace(int space);
    /// Sets the icon of the button at @p index; 0 when set.
    /// -1 for an index outside the list.
    int SetBtnIcon(int index, const QIcon& icon);
    /// Enables every button.
    void EnableModule();
    /// Disables every button.
    void DisableModule();
    /// Shows or hides the button at @p index; the layout waits for SetLayout().
    /// Ignores an index outside the list.
    void ShowBtn(int index, bool show);
    /// Lays the buttons out from the left (@p bLeftAlign true, no text line) or
    /// from the right with the text line filling the rest, then lays the bar out.
    void SetLayout(bool bLeftAlign);
    /// Fills the bar's background with @p color.
    void SetBtnGroundColor(const QColor& color);
    /// Remembers the player window the bar lies on (not owned); 0 when stored.
    /// The window is only remembered; -1 for a null one, which is not stored.
    int SetPlayerWnd(QWidget* wnd);
    /// Shows @p text as plain text on the text line, cut with "..." to the line's
    /// current width. Returns 0, or -1 when the line has been deleted.
    int SetBtnDlgText(QString text);

    /// Adds a button at the end of the bar.
    /// Makes the button a child of the bar and appends it; its clicks emit
    /// OnBtnClicked with the returned list index. -1 for a null button.
    int AddBtn(QAbstractButton* btn);

signals:
    /// Emitted when the button at the given index, as AddBtn() returned it, is clicked.
    void OnBtnClicked(int);

protected:
    /// Lays the visible buttons and the text line out and sets the bar's height
    /// to the last visible button's.
    void AdjustBtnPos();
    /// Lays the bar out anew for its new width.
    void resizeEvent(QResizeEvent* event) override;

private:
    // The button at the index, or null when the index is outside the list or
    // the button has been deleted since it was added.
    QAbstractButton* buttonAt(int index) const;

    bool m_bLeftAlign;
    int m_nBtnSpace;
    int m_nShowBtn;
    QWidget* m_pPlayerWnd;
    // Guarded, so that a label or button deleted by the host is skipped
    // instead of being touched.
    QPointer<QLabel> m_pTextLabel;
    std::vector<QPointer<QAbstractButton>> m_vecBtn;
};

} // namespace KWC
