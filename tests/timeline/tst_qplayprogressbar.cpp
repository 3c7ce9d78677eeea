/*
 * Tests the bar and its drawer directly, without the timeline around them. The bar holds the
 * settings and the drawer turns them into a picture, which happens when PaintDrawer is called
 * after SetOwner has linked the drawer back to the bar. Most setters only store what they get, so
 * their tests read it back, while the drawing tests go through configure() and check pixels. The
 * rest covers wheel listeners, connected by slot name, and the lifetime of the drawer, which
 * belongs to the bar but can be moved into a host's window and deleted there.
 */
#include <KwcTest.h>
#include <Pixels.h>

#include <timeline/QPlayProgressBar.h>
#include <timeline/QPlayProgressDrawer.h>

#include <QPointer>
#include <QPushButton>
#include <QWheelEvent>

using KWC::QPlayProgressBar;
using KWC::QPlayProgressDrawer;

// A host object with the listener slot, spelt as the bar connects it.
class WheelListener : public QObject
{
    Q_OBJECT

public:
    // One entry for each call, holding the drawer that was passed, so a test can check both how
    // often and for whom the slot ran.
    QList<QPlayProgressDrawer*> calls;

public slots:
    // The connection is made by text, so the parameter must be written without its namespace,
    // which the using declaration above allows. Written as KWC::QPlayProgressDrawer* the slot
    // would not be found, and that shows only when the program runs.
    void DealWithWheelEvent(QPlayProgressDrawer* drawer) { calls.append(drawer); }
};

class tst_QPlayProgressBar : public QObject
{
    Q_OBJECT

private slots:
    void shouldStartWithDefaults();
    void shouldStayParentlessAndOwnItsDrawer();
    void shouldKeepTitleHeightOnlyWithABand();
    void shouldStoreSettingsUnvalidated();
    void shouldReportChannelInfoStateAsInteger_data();
    void shouldReportChannelInfoStateAsInteger();
    void shouldStoreTheDate_data();
    void shouldStoreTheDate();
    void shouldHandOutItsContainersByReference();
    void shouldCallEveryListenerOnWheelInsideTheArea();
    void shouldAcceptANullListener();
    void shouldStoreAListenerWithoutTheSlot();
    void shouldDrawOnlyOnceTheDrawerHasAnOwner();
    void shouldUseThumbColourChangedThroughItsReference();
    void shouldCloseTheVideo();
    void shouldOutliveAHostWindowThatDeletedItsDrawer();
};

namespace {

// A small bottom-band timeline that draws something visible.
void configure(QPlayProgressBar& bar)
{
    // Without an owner PaintDrawer draws nothing, so a test that calls it depends on this line.
    bar.GetPlayProgressDrawer()->SetOwner(&bar);
    // Must come before the height, which stays 0 while there is no band.
    bar.SetTitlePos(KWC::TITLE_BOTTOM);
    bar.SetTitleHeight(18);
    bar.SetPixMapRect(960, 60);
    bar.SetProgressBarPos(0, 960);
    bar.SetProgressBarBackColor(QColor(20, 30, 40));
    bar.SetScaleBarBackColor(QColor(200, 210, 220));
    bar.SetThumbWidth(6);
    bar.SetThumbColor(Qt::red);
    bar.SetDate(2021, 3, 2);
    // The same size as the picture above, so a column of the widget is a column of the picture: 90
    // seconds on the whole day.
    bar.GetPlayProgressDrawer()->resize(960, 60);
}

} // namespace

void tst_QPlayProgressBar::shouldStartWithDefaults()
{
    QPlayProgressBar bar;
    QVERIFY(!bar.GetCurDate().isValid());
    QCOMPARE(bar.GetTitlePos(), KWC::TITLE_NONE);
    QCOMPARE(bar.GetTitleHeight(), 0);
    // Starts from -1 so that the zeros below must have been written by the call.
    int nWidth = -1;
    int nHeight = -1;
    bar.GetPixMapRect(nWidth, nHeight);
    QCOMPARE(nWidth, 0);
    QCOMPARE(nHeight, 0);
    QCOMPARE(bar.GetProgressBarLeft(), 0);
    QCOMPARE(bar.GetProgressBarWidth(), 0);
    QCOMPARE(bar.GetVideoTypeBtnLeft(), 0);
    QCOMPARE(bar.GetVideoTypeBtnWidth(), 0);
    QCOMPARE(bar.GetChannelInfoLeft(), 0);
    QCOMPARE(bar.GetChannelInfoWidth(), 0);
    QCOMPARE(bar.GetTagBtnWidth(), 0);
    QCOMPARE(bar.GetThumbWidth(), 0);
    QVERIFY(!bar.GetVideoTypeBtnState());
    QCOMPARE(bar.GetChannelInfoState(), 0);
    QVERIFY(bar.GetChannelText().isEmpty());
    QVERIFY(!bar.GetProgressBarBackColor().isValid());
    QVERIFY(!bar.GetScaleBarBackColor().isValid());
    QVERIFY(!bar.GetThumbColor().isValid());
    QVERIFY(bar.GetAlarmColorMap().empty());
    QVERIFY(bar.GetTagTimeVec().empty());
    QVERIFY(!bar.GetPlayProgressListener());
    QVERIFY(!bar.IfPlayVideo());
    QVERIFY(bar.GetPlayProgressDrawer());
    QVERIFY(!bar.GetPlayProgressDrawer()->GetOwner());
}

void tst_QPlayProgressBar::shouldStayParentlessAndOwnItsDrawer()
{
    QWidget host;
    QPointer<QPlayProgressDrawer> drawer;
    {
        // The parent handed to the constructor is not adopted: the bar has no parent widget and
        // host gets no child. Destroying host therefore does not destroy the bar; its creator has
        // to.
        QPlayProgressBar bar(&host);
        QVERIFY(!bar.parentWidget());
        drawer = bar.GetPlayProgressDrawer();
        QCOMPARE(drawer->parentWidget(), &bar);
        QVERIFY(!drawer->isVisible());
    }
    // The QPointer turns null when its widget is destroyed, which shows that the bar took the
    // drawer with it.
    QVERIFY(drawer.isNull());
    QVERIFY(host.children().isEmpty());
}

// A height set without a band is dropped, and going to TITLE_NONE resets it. Changing between top
// and bottom keeps it at 20, but coming back from TITLE_NONE gives 0, so the height has to be set
// again then.
void tst_QPlayProgressBar::shouldKeepTitleHeightOnlyWithABand()
{
    QPlayProgressBar bar;
    bar.SetTitleHeight(20);
    QCOMPARE(bar.GetTitleHeight(), 0);
    bar.SetTitlePos(KWC::TITLE_TOP);
    bar.SetTitleHeight(20);
    QCOMPARE(bar.GetTitleHeight(), 20);
    bar.SetTitlePos(KWC::TITLE_BOTTOM);
    QCOMPARE(bar.GetTitleHeight(), 20);
    bar.SetTitlePos(KWC::TITLE_NONE);
    QCOMPARE(bar.GetTitleHeight(), 0);
    bar.SetTitlePos(KWC::TITLE_TOP);
    QCOMPARE(bar.GetTitleHeight(), 0);
}

void tst_QPlayProgressBar::shouldStoreSettingsUnvalidated()
{
    QPlayProgressBar bar;
    bar.SetTitlePos(KWC::TITLEPOS(7));
    QCOMPARE(int(bar.GetTitlePos()), 7);
    // Kept although negative: position 7 is not TITLE_NONE, and that is the only thing the height
    // depends on.
    bar.SetTitleHeight(-3);
    QCOMPARE(bar.GetTitleHeight(), -3);
    bar.SetPixMapRect(-1, 7000);
    int nWidth = 0;
    int nHeight = 0;
    bar.GetPixMapRect(nWidth, nHeight);
    QCOMPARE(nWidth, -1);
    QCOMPARE(nHeight, 7000);
    bar.SetVideoTypeBtnState(true);
    bar.SetVideoTypeBtnPos(5, -6);
    QVERIFY(bar.GetVideoTypeBtnState());
    QCOMPARE(bar.GetVideoTypeBtnLeft(), 5);
    QCOMPARE(bar.GetVideoTypeBtnWidth(), -6);
    bar.SetChannelInfoPos(-7, 8);
    QCOMPARE(bar.GetChannelInfoLeft(), -7);
    QCOMPARE(bar.GetChannelInfoWidth(), 8);
    bar.SetChannelText(QStringLiteral("CH 01"));
    QCOMPARE(bar.GetChannelText(), QStringLiteral("CH 01"));
    bar.SetProgressBarPos(9, 10);
    QCOMPARE(bar.GetProgressBarLeft(), 9);
    QCOMPARE(bar.GetProgressBarWidth(), 10);
    bar.SetProgressBarBackColor(QColor(1, 2, 3));
    QCOMPARE(bar.GetProgressBarBackColor(), QColor(1, 2, 3));
    bar.SetScaleBarBackColor(QColor(4, 5, 6, 7));
    QCOMPARE(bar.GetScaleBarBackColor(), QColor(4, 5, 6, 7));
    bar.SetTagBtnWidth(-11);
    QCOMPARE(bar.GetTagBtnWidth(), -11);
    bar.SetThumbWidth(12);
    QCOMPARE(bar.GetThumbWidth(), 12);
    bar.SetThumbColor(QColor());
    QVERIFY(!bar.GetThumbColor().isValid());
}

void tst_QPlayProgressBar::shouldReportChannelInfoStateAsInteger_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("state");
    QTest::newRow("on") << true << 1;
    QTest::newRow("off") << false << 0;
}

void tst_QPlayProgressBar::shouldReportChannelInfoStateAsInteger()
{
    QFETCH(bool, on);
    QFETCH(int, state);
    QPlayProgressBar bar;
    // Sets the opposite first, so that the "off" row cannot pass merely because 0 is the default.
    bar.SetChannelInfoState(!on);
    bar.SetChannelInfoState(on);
    QCOMPARE(bar.GetChannelInfoState(), state);
}

void tst_QPlayProgressBar::shouldStoreTheDate_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QDate>("date"); // invalid when the day does not exist
    QTest::newRow("ordinary day") << 2021 << 3 << 2 << QDate(2021, 3, 2);
    QTest::newRow("leap day") << 2020 << 2 << 29 << QDate(2020, 2, 29);
    QTest::newRow("30 February") << 2021 << 2 << 30 << QDate();
    QTest::newRow("month 13") << 2021 << 13 << 1 << QDate();
}

void tst_QPlayProgressBar::shouldStoreTheDate()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QDate, date);
    QPlayProgressBar bar;
    // Starts from a valid date, so the rows with an impossible day show that it replaces the old
    // date with an invalid one and does not leave the old one standing.
    bar.SetDate(2000, 1, 1);
    bar.SetDate(year, month, day);
    QCOMPARE(bar.GetCurDate().isValid(), date.isValid());
    if (date.isValid())
        QCOMPARE(bar.GetCurDate(), date);
}

void tst_QPlayProgressBar::shouldHandOutItsContainersByReference()
{
    QPlayProgressBar bar;
    // Hosts fill both containers through the returned references; there is no setter. The later
    // calls must see the same objects, so returning copies would break them.
    bar.GetAlarmColorMap()[3] = QPixmap(1, 1);
    bar.GetTagTimeVec().push_back(600);
    bar.GetTagTimeVec().push_back(700);
    QCOMPARE(bar.GetAlarmColorMap().size(), size_t(1));
    QCOMPARE(bar.GetAlarmColorMap().count(3), size_t(1));
    QCOMPARE(bar.GetTagTimeVec(), (std::vector<unsigned int>{600, 700}));
}

void tst_QPlayProgressBar::shouldCallEveryListenerOnWheelInsideTheArea()
{
    QPlayProgressBar bar;
    configure(bar);
    WheelListener first;
    WheelListener second;
    QCOMPARE(bar.SetPlayProgressListener(&first), 0);
    QCOMPARE(bar.SetPlayProgressListener(&second), 0);
    // The getter knows only the latest listener, but a new one does not disconnect those before
    // it: one wheel event reaches both.
    QCOMPARE(bar.GetPlayProgressListener(), &second);
    bar.PaintDrawer();

    QPlayProgressDrawer* drawer = bar.GetPlayProgressDrawer();
    const QPointF pos(480, 20);
    QWheelEvent notch(pos, drawer->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(drawer, &notch);

    // The earlier listener keeps its connection.
    QCOMPARE(first.calls, QList<QPlayProgressDrawer*>{drawer});
    QCOMPARE(second.calls, QList<QPlayProgressDrawer*>{drawer});
    // One notch takes 900 seconds off the window, half at each end: 0-86400 becomes 450-85950.
    QCOMPARE(drawer->GetPlayProgressTimeStart(), 450);
    QCOMPARE(drawer->GetPlayProgressTimeStop(), 85950);
}

void tst_QPlayProgressBar::shouldAcceptANullListener()
{
    QPlayProgressBar bar;
    WheelListener listener;
    bar.SetPlayProgressListener(&listener);
    // Null is accepted with the same result, 0, and clears the stored listener.
    QCOMPARE(bar.SetPlayProgressListener(nullptr), 0);
    QVERIFY(!bar.GetPlayProgressListener());
}

void tst_QPlayProgressBar::shouldStoreAListenerWithoutTheSlot()
{
    QPlayProgressBar bar;
    QObject plain;
    // Announced before the call that causes the warning. The test also fails if the warning does
    // not come, so it proves that the connection was tried. The return value does not tell: it is
    // 0 here too, and the listener is stored.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^QObject::connect: No such slot QObject::"
                                            "DealWithWheelEvent\\(QPlayProgressDrawer\\*\\)"));
    QCOMPARE(bar.SetPlayProgressListener(&plain), 0);
    QCOMPARE(bar.GetPlayProgressListener(), &plain);
}

void tst_QPlayProgressBar::shouldDrawOnlyOnceTheDrawerHasAnOwner()
{
    QPlayProgressBar bar;
    bar.SetPixMapRect(100, 20);
    bar.SetProgressBarBackColor(Qt::green);
    bar.SetVideoTypeBtnState(true);
    bar.SetVideoTypeBtnPos(0, 10);
    QPlayProgressDrawer* drawer = bar.GetPlayProgressDrawer();
    drawer->resize(100, 20);
    // Taken before the first PaintDrawer, so an unchanged picture shows that the call did nothing
    // without an owner.
    const QImage before = KwcTest::grabImage(drawer);

    bar.PaintDrawer();
    QVERIFY(!drawer->GetVideoTypeBtn());
    QCOMPARE(KwcTest::grabImage(drawer), before);

    drawer->SetOwner(&bar);
    bar.PaintDrawer();
    QVERIFY(drawer->GetVideoTypeBtn());
    // Column 50 lies right of the 10-pixel button, and with no title band the bar fills the whole
    // height.
    QCOMPARE(KwcTest::pixelAt(drawer, 50, 10), QColor(Qt::green));
}

void tst_QPlayProgressBar::shouldUseThumbColourChangedThroughItsReference()
{
    QPlayProgressBar bar;
    configure(bar);
    bar.PaintDrawer();
    QPlayProgressDrawer* drawer = bar.GetPlayProgressDrawer();
    drawer->SetCurPlayTime(43200);
    // Assigned through the reference, with no setter told about it, so DrawThumb must read the
    // colour from the bar each time instead of keeping its own copy.
    bar.GetThumbColor() = QColor(Qt::blue);
    drawer->DrawThumb();
    // Play time 43200 lies at column 480 of the whole-day window.
    QCOMPARE(KwcTest::pixelAt(drawer, 480, 20), QColor(Qt::blue));
}

void tst_QPlayProgressBar::shouldCloseTheVideo()
{
    QPlayProgressBar bar;
    configure(bar);
    bar.SetVideoTypeBtnState(true);
    bar.GetTagTimeVec().push_back(3600);
    bar.SetTagBtnWidth(4);
    bar.PaintDrawer();
    QPlayProgressDrawer* drawer = bar.GetPlayProgressDrawer();
    drawer->SetPlayVideoState(true);
    drawer->SetCurPlayTime(500);
    QVERIFY(bar.IfPlayVideo());
    // The type button and one tag marker.
    QCOMPARE(drawer->findChildren<QPushButton*>().size(), 2);

    bar.CloseVideo();
    QVERIFY(!bar.IfPlayVideo());
    // Closing also puts the play time back to 0, so a host that needs the position must read it
    // first.
    QCOMPARE(drawer->GetCurPlayTime(), 0u);
    QVERIFY(!drawer->GetVideoTypeBtn());
    // Checked without returning to the event loop: the buttons must be gone when CloseVideo
    // returns, not deleted later.
    QVERIFY(drawer->findChildren<QPushButton*>().isEmpty());
}

// A window deletes its children, the drawing widget among them; the bar
// that outlives it must not touch (or delete) that widget again.
void tst_QPlayProgressBar::shouldOutliveAHostWindowThatDeletedItsDrawer()
{
    WheelListener listener;
    QPointer<QPlayProgressDrawer> drawer;
    {
        QPlayProgressBar bar;
        configure(bar);
        bar.SetVideoTypeBtnState(true);
        bar.GetTagTimeVec().push_back(3600);
        QWidget* window = new QWidget;
        drawer = bar.GetPlayProgressDrawer();
        // Moves the drawer under the window, which from then on deletes it along with its other
        // children.
        drawer->setParent(window);
        window->show();
        bar.PaintDrawer();
        delete window;
        QVERIFY(drawer.isNull());

        // From here on the bar has no drawer. Each call below must cope with that and return its
        // usual neutral result, and at the end of the block the bar's destructor must not delete
        // the drawer a second time.
        QVERIFY(!bar.GetPlayProgressDrawer());
        QCOMPARE(bar.SetPlayProgressListener(&listener), 0);
        bar.PaintDrawer();
        QVERIFY(!bar.IfPlayVideo());
        bar.CloseVideo();
    }
    QVERIFY(listener.calls.isEmpty());
}

KWC_TEST_MAIN(tst_QPlayProgressBar)
#include "tst_qplayprogressbar.moc"
