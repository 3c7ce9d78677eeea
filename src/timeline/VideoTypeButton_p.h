// The timeline's video-type button. The library gives its click no meaning;
// a host that wants one connects to clicked(). So that the keyboard does not
// stop on a button that does nothing, it takes Tab focus only while
// something is connected to clicked(); a focus policy the host sets itself
// stands instead. Screen readers hear its tool tip, or "Video types" while
// it has none, unless the host names it itself. Internal; not installed.
#pragma once

#include <QPushButton>
#include <QString>

namespace KWC {

class VideoTypeButton : public QPushButton
{
public:
    explicit VideoTypeButton(QWidget* parent);

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;
    bool event(QEvent* event) override;

private:
    void CountConnections();
    void FollowConnections();
    void FollowToolTip();

    // What the button set itself; a differing value is the host's.
    Qt::FocusPolicy m_eOwnPolicy = Qt::NoFocus;
    QString m_strOwnName;
    int m_nClickedConnections = 0;
};

} // namespace KWC
