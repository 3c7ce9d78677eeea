// The small widgets: a bordered panel holding both line edits, and the
// frameless dialog, painted through its "bg" child and moved by dragging.
#pragma once

#include <QWidget>

class QBmpDialog;

namespace KWC {
class QBorderWidget;
class VtLineEditEx;
class VtLineEditWithDirButton;
} // namespace KWC

class WidgetsPage : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetsPage(QWidget* parent = nullptr);
    ~WidgetsPage() override;

    // Opens the frameless dialog (the button on this page does the same).
    QBmpDialog* openDialog();
    // The dialog once opened, else null.
    QBmpDialog* dialog() const;
    KWC::QBorderWidget* panel() const;

private:
    KWC::QBorderWidget* m_panel;
    KWC::VtLineEditEx* m_required;
    KWC::VtLineEditWithDirButton* m_folder;
    QBmpDialog* m_dialog = nullptr;
};
