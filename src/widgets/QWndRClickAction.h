/// \class KWC::QWndRClickAction
/// KWC::QWndRClickAction: the base of objects that carry out what a window's
/// right-click menu chose. A host derives from it and implements DoAction;
/// callers reach it by name (QMetaObject::invokeMethod) or connect a signal
/// with three integers to SLOT(DoAction(int,int,int)). What the arguments and
/// the result mean is up to the subclass and its callers.
#pragma once

#include "kwc_export.h"

#include <QObject>

class QMenu;

namespace KWC {

class KWC_EXPORT QWndRClickAction : public QObject
{
    Q_OBJECT

public:
    /// Creates the action object as a child of @p parent; @p menu is accepted for
    /// the subclass's use and neither stored nor owned.
    QWndRClickAction(QObject* parent, QMenu* menu);
    /// Destroys the action object.
    virtual ~QWndRClickAction();

protected slots:
    /// Carries out a menu choice; a subclass gives the arguments and the result
    /// their meaning.
    virtual int DoAction(int, int, int) = 0;
};

} // namespace KWC
