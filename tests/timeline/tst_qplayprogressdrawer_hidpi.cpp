// The timeline on a high-density screen: run with QT_SCALE_FACTOR set (the
// test is registered at 2 and at 1.5). The picture must be Qt's own drawing
// of the same rectangles, lines and label text onto a picture of the
// screen's pixel ratio, and the sections keep their colours.
#include "TimelineFixture.h"

#include <KwcTest.h>

#include <QPainter>

using namespace KwcTimelineTest;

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

int main(int argc, char** argv)
{
    KwcTest::installStartupGuard();
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
#endif
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_QPlayProgressDrawerHiDpi tc;
    return KwcTest::exec(&tc, argc, argv);
}

#include "tst_qplayprogressdrawer_hidpi.moc"
