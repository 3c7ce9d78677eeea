// A host-side frame around the library's playback timeline: it embeds the
// bar's drawing widget, gives the timeline the default skin's look and loads
// one day of a recording library into it.
//
// The timeline keeps every section it was given for the life of its drawing
// widget, so showing another day starts from a fresh bar.
#pragma once

#include <timeline/QPlayProgressBar.h>
#include <timeline/QPlayProgressDrawer.h>

#include <QDate>
#include <QPointer>
#include <QWidget>
#include <memory>

class QVBoxLayout;
class RecordingLibrary;

class TimelineView : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        int width = 760;
        int height = 60;
        KWC::TITLEPOS titlePos = KWC::TITLE_BOTTOM;
        int titleHeight = 18;
        int scaleOffset = 0;
        // Optional buttons left of the picture, in widget pixels.
        bool channelButton = false;
        bool videoTypeButton = false;
        QString channelText;
    };

    explicit TimelineView(const Options& options, QWidget* parent = nullptr);
    ~TimelineView() override;

    KWC::QPlayProgressBar* bar() const;
    KWC::QPlayProgressDrawer* drawer() const;

    // Hands the object with the slot DealWithWheelEvent(QPlayProgressDrawer*)
    // to every bar this view makes.
    void setWheelListener(QObject* listener);

    void showDay(const QDate& date, const RecordingLibrary& library);
    QDate shownDay() const;

    // Moves the thumb to a display time of the shown day.
    void setPlayTime(unsigned int secondOfDay);

signals:
    // The user chose a play position by double-click or by dragging the thumb.
    void seeked(unsigned int secondOfDay);

private:
    void makeBar();

    Options m_options;
    QVBoxLayout* m_layout;
    QPointer<QObject> m_listener;
    // The bar owns the drawing widget, which sits in this view's layout; the
    // bar goes first, before Qt deletes this view's children.
    std::unique_ptr<KWC::QPlayProgressBar> m_bar;
};
