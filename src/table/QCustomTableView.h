/// \class KWC::QCustomTableView
/// KWC::QCustomTableView: the library's own table view type. It behaves
/// exactly like a QTableView; hosts use it with QCheckBoxHeader and
/// VtStandardItemModelEx to build their tables.
#pragma once

#include "kwc_export.h"

#include <QTableView>

namespace KWC {

class KWC_EXPORT QCustomTableView : public QTableView
{
    Q_OBJECT

public:
    /// Creates an empty table view.
    explicit QCustomTableView(QWidget* parent = nullptr);
    /// Destroys the view.
    virtual ~QCustomTableView();
};

} // namespace KWC
