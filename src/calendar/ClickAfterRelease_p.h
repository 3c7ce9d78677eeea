// An item view that reports a left click only once its own release
// handling is over. The calendar emits its signals from a click, and a
// receiver may delete the calendar, and the view with it, from them: the
// view's clicked() signal comes in the middle of Qt's release handler,
// which goes on using the view afterwards. Internal; not installed.
#pragma once

#include <QMouseEvent>
#include <QPersistentModelIndex>

#include <functional>

namespace KWC {

template <typename View>
class ClickAfterRelease : public View
{
public:
    using View::View;

    // Called with the clicked cell, as the last thing the release does.
    std::function<void(const QModelIndex&)> onClicked;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        m_pressed = this->indexAt(event->pos());
        View::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const QModelIndex released = this->indexAt(event->pos());
        const bool bClick = event->button() == Qt::LeftButton && released.isValid() && released == m_pressed;
        m_pressed = QPersistentModelIndex();
        View::mouseReleaseEvent(event);
        if (bClick && onClicked)
            onClicked(released);
    }

private:
    QPersistentModelIndex m_pressed;
};

} // namespace KWC
