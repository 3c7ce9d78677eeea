// The timelines the timeline tests share: a bar with its drawing widget
// linked, the colours set and a picture size, the drawing widget as wide as
// progress-bar left + picture; the same laid out in a shown host window as
// a host does it; and the input they send them.
#pragma once

#include <KwcTest.h>
#include <Pixels.h>
#include <SkinImages.h>

#include <timeline/QPlayProgressBar.h>
#include <timeline/QPlayProgressDrawer.h>

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>
#include <QWidget>

namespace KwcTimelineTest {

const QColor kProgressBack(20, 30, 40);
const QColor kScaleBack(200, 210, 220);
const QColor kScalePen(57, 67, 82);
const QColor kThumb(255, 0, 0);

// The layout of a hosted timeline: a 960 x 60 picture at x = 10 with an
// 18-pixel bottom band; on the whole day one column shows 90 seconds.
constexpr int kLeft = 10;
constexpr int kWidth = 960;
constexpr int kHeight = 60;
constexpr int kTitle = 18;
constexpr int kThumbWidth = 6;
constexpr int kTagWidth = 4;
// A row inside the progress area of a bottom band.
constexpr int kRow = 20;
constexpr unsigned int kNoTime = 0xFFFFFFFFu;

// Links the bar's drawing widget and gives it the title band, picture,
// progress area, colours and day the tests draw with.
inline void configure(KWC::QPlayProgressBar& bar, KWC::TITLEPOS pos, int titleHeight, int width,
                      int height, int left)
{
    bar.GetPlayProgressDrawer()->SetOwner(&bar);
    bar.SetTitlePos(pos);
    bar.SetTitleHeight(titleHeight);
    bar.SetPixMapRect(width, height);
    bar.SetProgressBarPos(left, width);
    bar.SetProgressBarBackColor(kProgressBack);
    bar.SetScaleBarBackColor(kScaleBack);
    bar.SetThumbColor(kThumb);
    bar.SetDate(2021, 3, 2);
}

class Timeline
{
public:
    explicit Timeline(KWC::TITLEPOS pos = KWC::TITLE_BOTTOM, int titleHeight = 18, int width = 960,
                      int height = 60, int left = 0)
    {
        drawer = bar.GetPlayProgressDrawer();
        configure(bar, pos, titleHeight, width, height, left);
        drawer->resize(left + width, height);
    }

    void addImage(int videoType, const QColor& color)
    {
        bar.GetAlarmColorMap()[videoType] = QPixmap::fromImage(KwcTest::solidImage(QSize(1, 1), color));
    }

    // Adds a section of 2021-03-02 given by local clock times.
    int addLocal(int videoType, const QTime& begin, const QTime& end)
    {
        const QDate day(2021, 3, 2);
        return drawer->AddTimeSectionColor(videoType, uint(QDateTime(day, begin).toSecsSinceEpoch()),
                                           uint(QDateTime(day, end).toSecsSinceEpoch()));
    }

    void setPlayTime(unsigned int time)
    {
        drawer->SetCurPlayTime(time);
        drawer->DrawThumb();
    }

    // The picture as the widget shows it.
    QImage picture()
    {
        int nWidth = 0;
        int nHeight = 0;
        bar.GetPixMapRect(nWidth, nHeight);
        return KwcTest::grabImage(drawer).copy(bar.GetProgressBarLeft(), 0, nWidth, nHeight);
    }

    QList<QPushButton*> buttons() const
    {
        return drawer->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    }

    // The shown tag marker of a tag time, found where the timeline put it.
    QPushButton* marker(unsigned int time) const
    {
        QPoint pt(0, 0);
        drawer->GetTagPos(int(time), pt);
        for (QPushButton* button : buttons()) {
            if (!button->isHidden() && button->pos() == pt)
                return button;
        }
        return nullptr;
    }

    int windowLength() const
    {
        return drawer->GetPlayProgressTimeStop() - drawer->GetPlayProgressTimeStart();
    }

    KWC::QPlayProgressBar bar;
    KWC::QPlayProgressDrawer* drawer = nullptr;
};

// Sets a bar up with the hosted layout.
inline void configureHosted(KWC::QPlayProgressBar& bar, int left = kLeft)
{
    configure(bar, KWC::TITLE_BOTTOM, kTitle, kWidth, kHeight, left);
    bar.SetThumbWidth(kThumbWidth);
    bar.SetTagBtnWidth(kTagWidth);
}

// A hosted timeline in a host window beside a line edit, drawn once.
struct Host
{
    // Declared first so that the bar deletes its drawer before the host goes.
    QWidget window;
    QLineEdit* edit;
    KWC::QPlayProgressBar bar;
    KWC::QPlayProgressDrawer* drawer;

    Host()
        : edit(new QLineEdit(&window))
        , drawer(bar.GetPlayProgressDrawer())
    {
        configureHosted(bar);
        edit->setGeometry(0, 0, 100, 24);
        drawer->setParent(&window, Qt::Widget);
        drawer->setGeometry(0, 30, kLeft + kWidth + 10, kHeight);
        window.resize(kLeft + kWidth + 10, 30 + kHeight);
        bar.PaintDrawer();
    }

    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    void setPlayTime(unsigned int time)
    {
        drawer->SetCurPlayTime(time);
        drawer->DrawThumb();
    }

    // Widget x of the thumb's left edge.
    int thumbX() const
    {
        QPoint pt(0, 0);
        drawer->GetTagPos(int(drawer->GetCurPlayTime()), pt);
        return pt.x();
    }

    bool thumbAt(int x) const
    {
        return KwcTest::pixelAt(drawer, x, kRow) == kThumb;
    }
};

// A mouse event as the window system sends it, with the buttons held that
// such a press, move or release has.
inline void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos,
                      Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                                                     : Qt::MouseButtons(button);
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), changed, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void sendWheel(QObject* receiver, const QPoint& pos, int delta, bool spontaneous = false)
{
    const QPointF point(pos);
    QWheelEvent event(point, point, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    if (spontaneous) {
        // As the window system delivers it (sendEvent would clear the flag):
        // routed to the child under the cursor and handed on to the parents
        // while it stays ignored.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(receiver, &event);
    } else {
        QApplication::sendEvent(receiver, &event);
    }
}

} // namespace KwcTimelineTest
