// The timeline on a high-density screen: run with QT_SCALE_FACTOR set (the
// test is registered at 2 and at 1.5). The picture must be Qt's own drawing
// of the same rectangles, lines and label text onto a picture of the
// screen's pixel ratio, and the sections keep their colours.
#include "TimelineFixture.h"

#include <KwcTest.h>

#include <QPainter>

using KwcTimelineTest::Timeline;
using KwcTimelineTest::kProgressBack;
using KwcTimelineTest::kScaleBack;
using KwcTimelineTest::kScalePen;
using KwcTimelineTest::kThumb;

namespace {

const QColor kSection(0, 160, 0);
constexpr int kWidth = 480;
constexpr int kHeight = 60;
constexpr int kTitle = 18;

// What the timeline below must show: the whole day over 480 columns (an
// hour every 20, a tick every 2), one section from 1:00 to 2:00 and the
// thumb at noon, drawn by Qt at the screen's ratio.
QImage expectedPicture(qreal ratio, const QFont& widgetFont, const QColor& background)
{
    QImage image(QSize(int(kWidth * ratio), int(kHeight * ratio)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QPainter painter(&image);
    QFont font = widgetFont;
    font.setPointSize(9);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(kProgressBack);
    painter.setBrush(kProgressBack);
    painter.drawRect(0, 0, kWidth, kHeight - kTitle);
    painter.setPen(kScaleBack);
    painter.setBrush(kScaleBack);
    painter.drawRect(0, kHeight - kTitle, kWidth, kTitle);
    painter.setPen(kScalePen);
    for (int nTick = 0; nTick <= 240; ++nTick) {
        const int x = 2 * nTick;
        if (nTick % 10 == 0) {
            painter.drawLine(x, kHeight - kTitle / 3, x, kHeight);
            const QString strLabel = QString::number(nTick / 10 % 24);
            const int nLabelWidth = painter.fontMetrics().horizontalAdvance(strLabel) + 1;
            const int nLeft = qBound(0, x - nLabelWidth / 2, kWidth - nLabelWidth);
            painter.drawText(QRectF(QRect(QPoint(nLeft, kHeight - kTitle),
                                          QPoint(nLeft + nLabelWidth,
                                                 kHeight - kTitle + painter.fontMetrics().height() + 1))),
                             strLabel, QTextOption());
        }
        painter.drawLine(x, kHeight - 2, x, kHeight);
    }
    QPixmap section(1, 1);
    section.fill(kSection);
    painter.drawPixmap(QRect(QPoint(20, 0), QPoint(40, kHeight - kTitle)), section);
    painter.setPen(kThumb);
    painter.setBrush(kScaleBack);
    painter.drawRect(240, 0, 6, kHeight - kTitle);
    return image;
}

int differingPixels(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return -1;
    int nCount = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x)
            nCount += actual.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
    }
    return nCount;
}

} // namespace

class tst_QPlayProgressDrawerHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void shouldDrawAtTheScreensPixelRatio();
    void shouldDrawOnePixelImagesAsTheirStretchesDo_data();
    void shouldDrawOnePixelImagesAsTheirStretchesDo();
};

void tst_QPlayProgressDrawerHiDpi::shouldDrawAtTheScreensPixelRatio()
{
    Timeline timeline(KWC::TITLE_BOTTOM, kTitle, kWidth, kHeight);
    timeline.bar.SetThumbWidth(6);
    timeline.addImage(1, kSection);
    QCOMPARE(timeline.addLocal(1, QTime(1, 0), QTime(2, 0)), 0);
    timeline.drawer->show();
    QVERIFY(QTest::qWaitForWindowExposed(timeline.drawer));
    const qreal ratio = timeline.drawer->devicePixelRatioF();
    QVERIFY2(ratio > 1, "run with QT_SCALE_FACTOR above 1");
    timeline.drawer->BeginToDraw();
    timeline.setPlayTime(43200);

    const QImage actual = timeline.drawer->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QColor background = timeline.drawer->palette().color(QPalette::Window);
    const QImage expected = expectedPicture(ratio, timeline.drawer->font(), background);
    QCOMPARE(actual.size(), expected.size());
    QCOMPARE(differingPixels(actual, expected), 0);
    // Device pixels inside the section and the progress area keep their
    // colours exactly.
    QCOMPARE(actual.pixelColor(int(30 * ratio), int(20 * ratio)), kSection);
    QCOMPARE(actual.pixelColor(int(100 * ratio), int(20 * ratio)), kProgressBack);
}

void tst_QPlayProgressDrawerHiDpi::shouldDrawOnePixelImagesAsTheirStretchesDo_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("width");

    QTest::newRow("whole day, odd width") << 0 << 86400 << 487;
    QTest::newRow("zoomed, odd width") << 3000 << 40000 << 613;
    QTest::newRow("narrowest window") << 42900 << 43800 << 480;
}

// One-pixel images take the per-column pass, which must pick the device
// pixels Qt's stretches would cover; a 2 x 1 image in the map forces the
// stretches.
void tst_QPlayProgressDrawerHiDpi::shouldDrawOnePixelImagesAsTheirStretchesDo()
{
    QFETCH(int, start);
    QFETCH(int, stop);
    QFETCH(int, width);
    Timeline timeline(KWC::TITLE_TOP, kTitle, width, 61);
    timeline.drawer->SetPlayProgressTimeStart(start);
    timeline.drawer->SetPlayProgressTimeStop(stop);
    timeline.drawer->SetPlayProgressTimeBenchmark((start + stop) / 2);
    const QColor colors[] = {QColor(0, 160, 0), QColor(0, 0, 200), QColor(230, 180, 50)};
    for (int nMinute = 0, i = 0; nMinute < 24 * 60; nMinute += 7, ++i) {
        const QTime begin(nMinute / 60, nMinute % 60);
        timeline.addLocal(1 + i % 3, begin, begin.addSecs(5 * 60 + i % 90));
    }
    for (int nSecond = 0; nSecond < 900; nSecond += 2)
        timeline.addLocal(1 + nSecond % 3, QTime(12, 0).addSecs(nSecond), QTime(12, 0).addSecs(nSecond + 1));
    timeline.drawer->show();
    QVERIFY(QTest::qWaitForWindowExposed(timeline.drawer));

    for (int i = 0; i < 3; ++i)
        timeline.addImage(i + 1, colors[i]);
    timeline.drawer->BeginToDraw();
    const QImage perColumn = timeline.drawer->grab().toImage();
    QPixmap wide(2, 1);
    wide.fill(colors[0]);
    timeline.bar.GetAlarmColorMap()[1] = wide;
    timeline.drawer->BeginToDraw();
    const QImage stretched = timeline.drawer->grab().toImage();
    QVERIFY(perColumn.size().width() > width);
    QCOMPARE(differingPixels(perColumn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                             stretched.convertToFormat(QImage::Format_ARGB32_Premultiplied)),
             0);
}

KWC_TEST_MAIN_HIGH_DPI(tst_QPlayProgressDrawerHiDpi)

#include "tst_qplayprogressdrawer_hidpi.moc"
