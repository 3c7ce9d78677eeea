// The timeline the drawing and input tests share: a bar with its drawing
// widget linked, the colours set and a picture size, the drawing widget as
// wide as progress-bar left + picture; and the input they send it.
#pragma once

#include <KwcTest.h>
#include <Pixels.h>
#include <SkinImages.h>

#include <timeline/QPlayProgressBar.h>
#include <timeline/QPlayProgressDrawer.h>

#include <QApplication>
#include <QDateTime>
#include <QPushButton>
#include <QWheelEvent>

namespace KwcTimelineTest {

const QColor kProgressBack(20, 30, 40);
const QColor kScaleBack(200, 210, 220);
const QColor kScalePen(57, 67, 82);
const QColor kThumb(255, 0, 0);

class Timeline
{
public:
    explicit Timeline(KWC::TITLEPOS pos = KWC::TITLE_BOTTOM, int titleHeight = 18, int width = 960,
                      int height = 60, int left = 0)
    {
        drawer = bar.GetPlayProgressDrawer();
        drawer->SetOwner(&bar);
        bar.SetTitlePos(pos);
        bar.SetTitleHeight(titleHeight);
        bar.SetPixMapRect(width, height);
        bar.SetProgressBarPos(left, width);
        bar.SetProgressBarBackColor(kProgressBack);
        bar.SetScaleBarBackColor(kScaleBack);
        bar.SetThumbColor(kThumb);
        bar.SetDate(2021, 3, 2);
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
