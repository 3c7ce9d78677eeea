// The table widgets: a centring model in the library's table view, whose
// check-box header checks and unchecks every row of its column.
#pragma once

#include <QWidget>

namespace KWC {
class QCheckBoxHeader;
class QCustomTableView;
class VtStandardItemModelEx;
} // namespace KWC

class TablesPage : public QWidget
{
    Q_OBJECT
public:
    explicit TablesPage(QWidget* parent = nullptr);

    KWC::QCustomTableView* view() const;
    KWC::VtStandardItemModelEx* model() const;
    KWC::QCheckBoxHeader* header() const;

private:
    KWC::VtStandardItemModelEx* m_model;
    KWC::QCustomTableView* m_view;
    KWC::QCheckBoxHeader* m_header;
};
