#include "widgets/QWndRClickAction.h"

namespace KWC {

// The menu is accepted for the subclasses' sake; the base has no use for it.
QWndRClickAction::QWndRClickAction(QObject* parent, QMenu*)
    : QObject(parent)
{
}

QWndRClickAction::~QWndRClickAction() = default;

} // namespace KWC
