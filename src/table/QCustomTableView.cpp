/*
 * Construction and destruction only; painting, selection and input handling are inherited from
 * QTableView.
 */
#include "table/QCustomTableView.h"

namespace KWC {

QCustomTableView::QCustomTableView(QWidget* parent)
    : QTableView(parent)
{
}

QCustomTableView::~QCustomTableView() = default;

} // namespace KWC
