// The timeline's channel-info button. A host's caption has no bound, and a
// push button lays out and paints its whole text at every repaint: this one
// paints what fits, elided as Qt elides, and keeps the whole text as its
// text(), which the host and screen readers read. Internal; not installed.
#pragma once

#include <QFont>
#include <QPushButton>
#include <QString>

namespace KWC {

class ChannelInfoButton : public QPushButton
{
public:
    explicit ChannelInfoButton(const QString& strText, QWidget* parent);

    // The caption as painted at the button's size and font.
    QString ShownText();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the shown caption was fitted to.
    QString m_strShown;
    QString m_strFittedFrom;
    int m_nFittedWidth = -1;
    QFont m_fntFitted;
};

} // namespace KWC
