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
///
/// The settings are also properties (buttonSpacing, leftAligned,
/// backgroundColor, text), so a Designer form or a style sheet
/// (qproperty-...) can set them; their setters and EnableModule and
/// DisableModule are public slots a host or a form can connect.
#pragma once

#include "kwc_export.h"

#include <QColor>
#include <QIcon>
#include <QString>
#include <QWidget>

#include <memory>

class QAbstractButton;

namespace KWC {

class QBtnMgrPrivate;

class KWC_EXPORT QBtnMgr : public QWidget
{
    Q_OBJECT
    /// Gap between buttons, in pixels (default 5), as SetBtnSpace() sets it.
    Q_PROPERTY(int buttonSpacing READ buttonSpacing WRITE setButtonSpacing)
    /// Whether the buttons are laid out from the left (default false), as
    /// SetLayout() sets it.
    Q_PROPERTY(bool leftAligned READ isLeftAligned WRITE setLeftAligned)
    /// Background colour of the bar, as SetBtnGroundColor() sets it; invalid
    /// (the default) until one is set.
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    /// The whole text of the text line, as SetBtnDlgText() sets it; the line
    /// may show it cut.
    Q_PROPERTY(QString text READ text WRITE setText)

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

    /// The gap between buttons.
    int buttonSpacing() const;
    /// Whether the buttons are laid out from the left.
    bool isLeftAligned() const;
    /// The background colour last set, or an invalid colour.
    QColor backgroundColor() const;
    /// The whole text last given to the text line.
    QString text() const;

public slots:
    /// Enables every button.
    void EnableModule();
    /// Disables every button.
    void DisableModule();
    /// The same as SetBtnSpace().
    void setButtonSpacing(int space);
    /// The same as SetLayout().
    void setLeftAligned(bool bLeftAlign);
    /// The same as SetBtnGroundColor().
    void setBackgroundColor(const QColor& color);
    /// The same as SetBtnDlgText().
    void setText(const QString& text);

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

    std::unique_ptr<QBtnMgrPrivate> const d;
};

} // namespace KWC
