// Random input and host calls on the playback timeline. Besides surviving,
// the timeline must keep the window its own input makes inside the day and
// non-empty, at a zoom level of 1 to 96 (the window is level x 900 seconds
// long), and a play time chosen by input must be a second of the day.
#include "MonkeyDriver.h"

#include <KwcTest.h>

#include <timeline/QPlayProgressBar.h>
#include <timeline/QPlayProgressDrawer.h>

#include <QSignalSpy>

#include <limits>
#include <memory>

using KWC::QPlayProgressBar;
using KWC::QPlayProgressDrawer;
using KwcMonkey::Driver;
using KwcMonkey::Host;
using KwcMonkey::Run;

namespace {

constexpr int kDay = 86400;

// The listener a host connects with SetPlayProgressListener.
class WheelListener : public QObject
{
    Q_OBJECT

public:
    int nCalls = 0;

public slots:
    void DealWithWheelEvent(QPlayProgressDrawer* drawer)
    {
        Q_UNUSED(drawer);
        ++nCalls;
    }
};

struct Window
{
    int nStart;
    int nStop;

    bool operator==(const Window& other) const { return nStart == other.nStart && nStop == other.nStop; }
};

// Empty when the window is one the zoom can make: inside the day, and as
// long as a level of 1 to 96 gives (within the rounding of its two ends).
QString windowFault(const Window& window)
{
    if (window.nStart < 0 || window.nStop > kDay || window.nStart >= window.nStop)
        return QStringLiteral("window [%1, %2] is not a non-empty part of the day")
            .arg(window.nStart).arg(window.nStop);
    const int nSpan = window.nStop - window.nStart;
    const int nLevel = (nSpan + 450) / 900;
    if (nLevel < 1 || nLevel > 96 || qAbs(nSpan - nLevel * 900) > 2)
        return QStringLiteral("window [%1, %2] is %3 s long, no zoom level of 1 to 96")
            .arg(window.nStart).arg(window.nStop).arg(nSpan);
    return QString();
}

// Settings that size the markers and the two buttons. The timeline bounds
// its buttons (Qt's Fusion style paints a push button through a cached image
// of its full size), so the ends of int are fair game.
int buttonExtent(Driver& driver, int nOrdinary)
{
    switch (driver.between(0, 4)) {
    case 0:
        return driver.pick({std::numeric_limits<int>::min(), -2000, -1, 0, 1, 2000,
                            std::numeric_limits<int>::max()});
    case 1:
        return driver.between(-2000, 2000);
    default:
        return driver.between(0, nOrdinary);
    }
}

// Sizes of the picture: the ends of int (which no picture can have), wide
// and ordinary ones; nothing that would take gigabytes, and no height beyond
// 2,000, which also bounds the buttons' height.
QSize pictureSize(Driver& driver)
{
    const int nIntMin = std::numeric_limits<int>::min();
    const int nIntMax = std::numeric_limits<int>::max();
    switch (driver.between(0, 5)) {
    case 0:
        return QSize(driver.pick({nIntMin, -1, 0, 1, nIntMax}), driver.between(0, 120));
    case 1:
        return QSize(driver.between(1, 2000), driver.pick({nIntMin, -1, 0, 1, 2000}));
    case 2:
        return QSize(driver.between(0, 10000), driver.between(0, 120));
    case 3:
        return QSize(driver.between(0, 2000), driver.between(0, 2000));
    default:
        return QSize(driver.between(1, 2000), driver.between(1, 120));
    }
}

} // namespace

class tst_MonkeyTimeline : public QObject
{
    Q_OBJECT

private slots:
    void shouldKeepItsWindowInsideTheDayUnderRandomInput();
    void shouldOutliveAHostWindowDeletedBeforeTheBar();
};

void tst_MonkeyTimeline::shouldKeepItsWindowInsideTheDayUnderRandomInput()
{
    Driver driver(0x4b570101);
    QPlayProgressBar bar;
    QPlayProgressDrawer* drawer = bar.GetPlayProgressDrawer();
    drawer->SetOwner(&bar);
    bar.SetTitlePos(KWC::TITLE_BOTTOM);
    bar.SetTitleHeight(18);
    bar.SetPixMapRect(960, 60);
    bar.SetProgressBarPos(10, 960);
    bar.SetThumbWidth(6);
    bar.SetTagBtnWidth(4);
    bar.SetDate(2021, 3, 2);
    drawer->resize(980, 60);
    drawer->show();
    bar.PaintDrawer();

    WheelListener listener;
    bar.SetPlayProgressListener(&listener);
    QSignalSpy spyWheel(drawer, SIGNAL(wheelSignal(QPlayProgressDrawer*)));
    QSignalSpy spyDoubleClick(drawer, SIGNAL(doubleclickedSignal(QPlayProgressDrawer*)));
    QSignalSpy spyDrag(drawer, SIGNAL(dragSignal(QPlayProgressDrawer*)));

    // The window as the last step left it, and whether a host setter made
    // it: only a window the timeline made itself is held to the invariant.
    Window before{drawer->GetPlayProgressTimeStart(), drawer->GetPlayProgressTimeStop()};
    bool bHostSetWindow = false;
    unsigned int nPlayTimeBefore = drawer->GetCurPlayTime();
    int nZooms = 0;
    int nSeeks = 0;

    // FAULT (timeline or Qt, not pinned down; left to the timeline's owner):
    // with the drawing widget shown as a window of 0 pixels in width and
    // height and tag markers shown on it, its next expose makes Qt warn
    // "QWidget::paintEngine: Should no longer be called" and
    // "QPainter::begin: Paint device returned engine == 0, type: 1" from
    // the markers' paintEvent. Plain QDialogs with buttons do not; until it
    // is found, the run resizes the timeline to 1 x 1 at the least.
    driver.setSmallestSize(QSize(1, 1));

    Run run{driver, drawer, {}, {}};
    auto& calls = run.calls;
    // The host bar's settings.
    calls.push_back([&] { bar.SetTitleHeight(buttonExtent(driver, 60)); });
    calls.push_back([&] {
        bar.SetTitlePos(KWC::TITLEPOS(driver.pick({0, 1, 2, 0, 1, 2, -1, 3, std::numeric_limits<int>::max()})));
    });
    calls.push_back([&] {
        const QSize szPicture = pictureSize(driver);
        bar.SetPixMapRect(szPicture.width(), szPicture.height());
    });
    calls.push_back([&] { bar.SetVideoTypeBtnState(driver.boolean()); });
    calls.push_back([&] { bar.SetVideoTypeBtnPos(driver.extremeInt(-20, 1000), buttonExtent(driver, 200)); });
    calls.push_back([&] { bar.SetChannelInfoState(driver.boolean()); });
    calls.push_back([&] { bar.SetChannelInfoPos(driver.extremeInt(-20, 1000), buttonExtent(driver, 200)); });
    calls.push_back([&] { bar.SetChannelText(driver.text()); });
    calls.push_back([&] { bar.SetProgressBarPos(driver.extremeInt(-50, 200), driver.extremeInt(-50, 2000)); });
    calls.push_back([&] { bar.SetProgressBarBackColor(driver.color()); });
    calls.push_back([&] { bar.SetScaleBarBackColor(driver.color()); });
    calls.push_back([&] { bar.SetTagBtnWidth(buttonExtent(driver, 40)); });
    calls.push_back([&] { bar.SetThumbWidth(driver.extremeInt(-5, 40)); });
    calls.push_back([&] { bar.SetThumbColor(driver.color()); });
    calls.push_back([&] { bar.GetAlarmColorMap()[driver.extremeInt(-2, 4)] = driver.pixmap(); });
    calls.push_back([&] {
        std::vector<unsigned int>& vecTags = bar.GetTagTimeVec();
        // Kept to a hundred tags, each of which may become a marker.
        if (vecTags.size() > 100 || driver.oneIn(20))
            vecTags.clear();
        vecTags.push_back(driver.extremeUInt());
    });
    calls.push_back([&] {
        bar.SetDate(driver.extremeInt(1900, 2100), driver.extremeInt(0, 13), driver.extremeInt(0, 32));
    });
    calls.push_back([&] { bar.PaintDrawer(); });
    calls.push_back([&] { bar.CloseVideo(); });
    // The drawing widget's own operations.
    calls.push_back([&] {
        switch (driver.between(0, 3)) {
        case 0:
            drawer->SetPlayProgressTimeStart(driver.extremeInt(0, kDay));
            break;
        case 1:
            drawer->SetPlayProgressTimeStop(driver.extremeInt(0, kDay));
            break;
        case 2:
            drawer->SetPlayProgressTimeBenchmark(driver.extremeInt(0, kDay));
            break;
        default: {
            // A host that keeps its side of the contract.
            const int nStart = driver.between(0, kDay - 1);
            drawer->SetPlayProgressTimeStart(nStart);
            drawer->SetPlayProgressTimeStop(driver.between(nStart + 1, kDay));
            break;
        }
        }
        bHostSetWindow = true;
    });
    calls.push_back([&] { drawer->SetPlayProgressTimeOffset(driver.extremeInt(-kDay, kDay)); });
    calls.push_back([&] { drawer->SetCurPlayTime(driver.extremeUInt()); });
    calls.push_back([&] { drawer->SetPlayVideoState(driver.boolean()); });
    calls.push_back([&] {
        // Around the owner's day as often as anywhere in 32 bits.
        const unsigned int nDayStart = 1614639600u; // 2021-03-02 00:00 in Berlin
        const unsigned int nBegin = driver.boolean() ? driver.extremeUInt()
                                                     : nDayStart + unsigned(driver.between(-7200, kDay + 7200));
        const unsigned int nEnd = driver.boolean() ? driver.extremeUInt()
                                                   : nBegin + unsigned(driver.between(-3600, 4 * 3600));
        drawer->AddTimeSectionColor(driver.extremeInt(-2, 4), nBegin, nEnd);
    });
    calls.push_back([&] {
        QPoint pt(driver.extremeInt(), driver.extremeInt());
        drawer->GetTagPos(driver.extremeInt(0, kDay), pt);
    });
    calls.push_back([&] { drawer->BeginToDraw(); });
    calls.push_back([&] { drawer->DrawProgressBar(); });
    calls.push_back([&] { drawer->DrawThumb(); });
    calls.push_back([&] { drawer->ClearPicture(); });
    calls.push_back([&] { drawer->ClearTagBtn(); });
    calls.push_back([&] { drawer->ClearChannelAndTypeBtn(); });
    // A host that lays the timeline out afresh, so that the input between
    // the odd settings also meets an ordinary timeline.
    calls.push_back([&] {
        bar.SetTitleHeight(18);
        bar.SetPixMapRect(960, 60);
        bar.SetProgressBarPos(10, 960);
        drawer->resize(980, 60);
        bar.PaintDrawer();
    });
    // Escape, Return and hide() end a dialog; the host shows it again.
    calls.push_back([&] { drawer->show(); });
    calls.push_back([&] {
        // The deliberate wheel notch over the progress area that random
        // points rarely hit once the host settings are odd.
        QPoint pt(0, 0);
        drawer->GetTagPos(driver.between(0, kDay - 1), pt);
        driver.wheel(drawer, pt + QPoint(0, 2), 120 * driver.pick({1, -1, 3, -3}), Qt::Vertical);
    });

    run.invariant = [&]() -> QString {
        const Window after{drawer->GetPlayProgressTimeStart(), drawer->GetPlayProgressTimeStop()};
        const bool bZoomed = !spyWheel.isEmpty() && !(after == before);
        if (bZoomed) {
            ++nZooms;
            bHostSetWindow = false;
        }
        if (!bHostSetWindow && (bZoomed || !(after == before))) {
            const QString strFault = windowFault(after);
            if (!strFault.isEmpty())
                return QStringLiteral("after a zoom from [%1, %2]: %3")
                    .arg(before.nStart).arg(before.nStop).arg(strFault);
        }
        // A drag that moved nothing ends with the host's play time, whatever
        // it is; a double-click or a drag that moved chose a new one.
        const unsigned int nTime = drawer->GetCurPlayTime();
        if (!spyDoubleClick.isEmpty() || (!spyDrag.isEmpty() && nTime != nPlayTimeBefore)) {
            ++nSeeks;
            if (nTime >= unsigned(kDay))
                return QStringLiteral("input chose the play time %1, no second of the day").arg(nTime);
        }
        nPlayTimeBefore = nTime;
        if (listener.nCalls != spyWheel.count())
            return QStringLiteral("%1 wheel signals reached the listener %2 times")
                .arg(spyWheel.count()).arg(listener.nCalls);
        listener.nCalls = 0;
        spyWheel.clear();
        spyDoubleClick.clear();
        spyDrag.clear();
        before = after;
        return QString();
    };

    const QString strFault = run.exec();
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
    // The invariant was put to the test, not only carried along.
    QVERIFY2(nZooms > 100, qPrintable(QStringLiteral("only %1 zoom steps").arg(nZooms)));
    QVERIFY2(nSeeks > 10, qPrintable(QStringLiteral("only %1 seeks").arg(nSeeks)));
}

// A host that puts the drawing widget into a window of its own and deletes
// that window, with the drawing widget in it, while the bar lives on; then
// drops the bar and builds the next timeline. The bar must notice its drawing
// widget is gone (the sanitizer build catches any use of it).
void tst_MonkeyTimeline::shouldOutliveAHostWindowDeletedBeforeTheBar()
{
    Driver driver(0x4b570102);
    // The same 0 x 0 window fault as in the run above.
    driver.setSmallestSize(QSize(1, 1));
    Host host;
    WheelListener listener;
    std::unique_ptr<QPlayProgressBar> pBar;
    QPointer<QWidget> pHolder;
    int nWindowsDeleted = 0;
    int nBarsOutliving = 0;

    auto build = [&] {
        pBar.reset(new QPlayProgressBar);
        QPlayProgressDrawer* pDrawer = pBar->GetPlayProgressDrawer();
        pDrawer->SetOwner(pBar.get());
        pBar->SetTitlePos(KWC::TITLE_BOTTOM);
        pBar->SetTitleHeight(18);
        pBar->SetPixMapRect(380, 60);
        pBar->SetProgressBarPos(10, 380);
        pBar->SetThumbWidth(6);
        pBar->SetTagBtnWidth(4);
        pBar->SetDate(2021, 3, 2);
        pHolder = new QWidget(&host.window);
        pHolder->resize(400, 80);
        pDrawer->setParent(pHolder);
        pDrawer->resize(400, 60);
        pHolder->show();
        pDrawer->show();
        pBar->PaintDrawer();
    };
    build();

    Run run{driver, &host.window, {}, {}};
    auto& calls = run.calls;
    calls.push_back([&] {
        if (!pHolder)
            return;
        delete pHolder.data();
        ++nWindowsDeleted;
    });
    calls.push_back([&] {
        if (!pHolder)
            ++nBarsOutliving;
        build();
    });
    calls.push_back([&] { pBar->PaintDrawer(); });
    calls.push_back([&] { pBar->CloseVideo(); });
    calls.push_back([&] { pBar->IfPlayVideo(); });
    calls.push_back([&] { pBar->SetPlayProgressListener(driver.boolean() ? &listener : nullptr); });
    calls.push_back([&] {
        std::vector<unsigned int>& vecTags = pBar->GetTagTimeVec();
        if (vecTags.size() > 50)
            vecTags.clear();
        vecTags.push_back(unsigned(driver.between(0, kDay - 1)));
    });
    calls.push_back([&] { pBar->SetVideoTypeBtnState(driver.boolean()); });
    calls.push_back([&] { pBar->SetChannelInfoState(driver.boolean()); });
    calls.push_back([&] {
        if (QPlayProgressDrawer* pDrawer = pBar->GetPlayProgressDrawer()) {
            pDrawer->SetCurPlayTime(unsigned(driver.between(0, kDay - 1)));
            pDrawer->DrawThumb();
        }
    });

    run.invariant = [&]() -> QString {
        if (!pHolder && pBar->GetPlayProgressDrawer())
            return QStringLiteral("the bar still hands out a drawing widget its window deleted");
        return QString();
    };

    const QString strFault = run.exec(4000);
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
    pBar.reset();
    QVERIFY2(nWindowsDeleted > 20 && nBarsOutliving > 20,
             qPrintable(QStringLiteral("%1 windows deleted, %2 bars outlived theirs")
                            .arg(nWindowsDeleted).arg(nBarsOutliving)));
}

KWC_TEST_MAIN(tst_MonkeyTimeline)
#include "tst_monkey_timeline.moc"
