/*
 * Tests a notification popup that slides queued messages in from a corner, holds them and slides
 * them back. Time is driven by hand: a subclass of the popup invokes its timeout slot directly and
 * exposes its private state, and a recorder turns the resulting positions into one list of offsets
 * per message. Most tests push texts, play ticks until the popup's timer stops, then compare the
 * texts and offsets with a computed standard slide. A recorder must be attached while the popup
 * rests at its start position, or the message in progress goes unrecorded. Popups are local to
 * each test, so no popup state passes between them.
 */
#include <AccessibleEvents.h>
#include <KwcTest.h>
#include <Pixels.h>

#include <notify/QNotifyDlg.h>
#include <notify/QNotifyDlg_p.h>

#include <QDeadlineTimer>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <atomic>
#include <thread>

namespace {

// Reads the popup's state; ticks go through the meta-object like the timer's.
class Probe : public KWC::QNotifyDlg
{
public:
    using KWC::QNotifyDlg::QNotifyDlg;

    // The direct connection runs the whole step before tick() returns, so a caller can read the
    // new position at once. The check fails the test if OnTimeout cannot be invoked by that name,
    // but it returns from tick() only, not from the calling test function.
    void tick() { QVERIFY(QMetaObject::invokeMethod(this, "OnTimeout", Qt::DirectConnection)); }
    QLabel* label() const { return findChild<QLabel*>(QStringLiteral("label")); }
    QTimer* timer() const { return p()->m_pTimer; }
    // Expected to be 0 while the timer is stopped and equal to timer()->timerId() while it runs.
    int timerId() const { return p()->m_nTimerId; }
    QString curMsg() const { return p()->m_strCurMsg; }
    int holdTicks() const { return p()->m_nHoldTicks; }
    int offset() const { return p()->m_nOffset; }
    int posX() const { return p()->m_nPosX; }
    int posY() const { return p()->m_nPosY; }
    // The tests expect this and rising() to be true whenever the popup rests at its start
    // position, which is the state the first tick of a message begins from.
    bool textPending() const { return p()->m_bTextPending; }
    bool rising() const { return p()->m_bRising; }
    // Counts the message on show as well as the waiting ones: with A on show and B waiting it is
    // 2, and it falls to 1 only when A is all the way down.
    int queued() const { return int(p()->m_lstMsg.size()); }

private:
    // The accessors above are const, but get() is given a non-const popup, hence the cast.
    KWC::QNotifyDlgPrivate* p() const { return KWC::QNotifyDlgPrivate::get(const_cast<Probe*>(this)); }
};

// What the host does. The offscreen platform notes that it cannot raise the
// tool window; the test harness lets that notice of the platform's through.
void showAsHost(QWidget& popup)
{
    popup.show();
}

QRect desktopRect()
{
    // Starts as a null rectangle, which adds nothing when united with the first screen. The tests
    // use the result's width and height as the coordinates of the right and bottom edges, which
    // presumes a desktop that begins at (0, 0).
    QRect rcDesktop;
    for (const QScreen* pScreen : QGuiApplication::screens())
        rcDesktop |= pScreen->geometry();
    return rcDesktop;
}

// How far above the bottom edge the popup stands after each tick of one
// message: 35 rising ticks of 5 px (the last passes the 171 px height),
// 50 holding ticks, 35 falling ticks.
QVector<int> fullSlide()
{
    QVector<int> vecOffsets;
    for (int i = 1; i <= 35; ++i)
        vecOffsets << 5 * i;
    for (int i = 0; i < 50; ++i)
        vecOffsets << 175;
    // Starts at 34 because the first falling tick already takes 5 px off, giving 170. The final 0
    // belongs to this message too: it is the tick that lands the popup. Together that makes 35 +
    // 50 + 35 = 120 entries.
    for (int i = 34; i >= 0; --i)
        vecOffsets << 5 * i;
    return vecOffsets;
}

// One message as seen from outside: the label text on its first tick and the
// popup's rise after each of its ticks.
struct Shown
{
    QString text;
    QVector<int> offsets;
};

// Ticks a popup and records what it shows; a message starts with the first
// tick that lifts the popup off the bottom edge.
class Recorder
{
public:
    explicit Recorder(Probe& dlg) : m_dlg(dlg) {}

    // Runs one tick and books it under the right message. The timer's state and the offset are
    // read before the tick, because the last tick of a message may stop the timer and the first
    // one leaves the start position.
    void tick()
    {
        m_bTimerAlwaysOn = m_bTimerAlwaysOn && m_dlg.timer()->isActive();
        // A timer that is stopped and started again is expected under a new id, so the size of
        // this set tells how many separate runs the ticks came from.
        m_setTimerIds.insert(m_dlg.timerId());
        const int nBefore = currentOffset();
        m_dlg.tick();
        if (m_dlg.x() != m_dlg.posX())
            m_bOffColumn = true;
        m_bEverVisible = m_bEverVisible || m_dlg.isVisible();
        // The timer is looked at again after the tick: the popup may hide in the very tick that
        // stops the timer, and that must not count as hidden while busy.
        if (m_dlg.timer()->isActive() && m_dlg.isHidden())
            m_bHiddenWhileBusy = true;
        // An offset of 0 before the tick means that the previous message has landed, so this tick
        // opens a new entry. The label is read after the tick, since the text arrives with it.
        // Ticks 1 to 120 of a message thus share one entry: tick 120 starts at 5 and ends at 0,
        // and only tick 121 starts from 0 again.
        if (nBefore == 0)
            m_vecShown.append({m_dlg.label()->text(), {}});
        // Stays empty when the recorder was attached in the middle of a slide; those ticks are
        // played without being recorded.
        if (!m_vecShown.isEmpty())
            m_vecShown.last().offsets.append(currentOffset());
    }

    // Ticks while the timer runs, the way the event loop would.
    void playUntilIdle()
    {
        // The bound only ends the loop for a popup that never stops its timer. At 120 ticks a
        // message it leaves room for more than 800 messages, far above what the tests play.
        for (int i = 0; i < 100000 && m_dlg.timer()->isActive(); ++i)
            tick();
    }

    QStringList texts() const
    {
        QStringList lstTexts;
        for (const Shown& shown : m_vecShown)
            lstTexts << shown.text;
        return lstTexts;
    }

    // Holds only for messages with the default hold of 50 ticks. With nothing recorded it returns
    // true, so it proves something only next to a comparison of texts().
    bool allFullSlides() const
    {
        for (const Shown& shown : m_vecShown) {
            if (shown.offsets != fullSlide())
                return false;
        }
        return true;
    }

    QVector<Shown> shown() const { return m_vecShown; }
    bool timerAlwaysOn() const { return m_bTimerAlwaysOn; }
    int timerRuns() const { return m_setTimerIds.size(); }
    bool offColumn() const { return m_bOffColumn; }
    bool everVisible() const { return m_bEverVisible; }
    bool hiddenWhileBusy() const { return m_bHiddenWhileBusy; }

private:
    // Measured from the real widget position, not from the popup's own offset field, so that a
    // popup which counts but does not move is noticed. It is positive for a popup rising from the
    // bottom and negative for one coming down from a top corner.
    int currentOffset() const { return m_dlg.posY() - m_dlg.y(); }

    Probe& m_dlg;
    QVector<Shown> m_vecShown;
    QSet<int> m_setTimerIds;
    bool m_bTimerAlwaysOn = true;
    bool m_bOffColumn = false;
    bool m_bEverVisible = false;
    bool m_bHiddenWhileBusy = false;
};

// Translates a single string, and only under the context "QNotifyDlg" without its namespace. A
// lookup under "KWC::QNotifyDlg" would get the null string, which Qt takes as no translation, and
// the title would stay untranslated.
class TitleTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "QNotifyDlg") == 0 && qstrcmp(sourceText, "QNotifyDlg") == 0)
            return QStringLiteral("Meldungen");
        return QString();
    }
    // No catalogue is loaded, so the base class would report the translator as empty, and
    // installTranslator() returns false for an empty one.
    bool isEmpty() const override { return false; }
};

} // namespace

// Qt Test runs a slot once per row of the slot with the same name and the suffix _data, so each
// row below meets a freshly built popup.
class tst_QNotifyDlg : public QObject
{
    Q_OBJECT

private slots:
    void shouldStartHiddenBelowTheBottomRightCorner_data();
    void shouldStartHiddenBelowTheBottomRightCorner();
    void shouldTranslateTheWindowTitleInItsOwnContext();
    void shouldShowMessagesOneAfterAnotherInPushOrder();
    void shouldDropDuplicatesOfQueuedMessages_data();
    void shouldDropDuplicatesOfQueuedMessages();
    void shouldStopWhenIdleAndStartAgainForTheSameText();
    void shouldKeepTheHoldWhenAnotherMessageArrives();
    void shouldIgnoreEmptyMessages_data();
    void shouldIgnoreEmptyMessages();
    void shouldStayIdleWhenTickedWithNothingQueued();
    void shouldShowTheNextMessageAfterStrayTicks_data();
    void shouldShowTheNextMessageAfterStrayTicks();
    void shouldRaiseAnAlertWithTheTextWhenAMessageRises();
    void shouldQueueEachTextOnceWhenManyThreadsPush();
    void shouldTickFromItsOwnTimer();
    void shouldTakePushesFromAWorkerThreadInOrder_data();
    void shouldTakePushesFromAWorkerThreadInOrder();
    void shouldShowAHiddenPopupForShowMessage();
    void shouldHoldEachMessageItsOwnTime_data();
    void shouldHoldEachMessageItsOwnTime();
    void shouldRiseFromTheAnchorWindowsCorner_data();
    void shouldRiseFromTheAnchorWindowsCorner();
    void shouldRiseFromTheDesktopOnceTheAnchorIsGone();
    void shouldCollapseABurstAndCountTheDropped();
    void shouldRoundTripItsProperties_data();
    void shouldRoundTripItsProperties();
    void shouldShowWhatFitsOfAHugeText();
    void shouldNameThePopupAfterEachMessage();
    void shouldReadAsANotificationUnderLightAndDarkPalettes_data();
    void shouldReadAsANotificationUnderLightAndDarkPalettes();
};

void tst_QNotifyDlg::shouldStartHiddenBelowTheBottomRightCorner_data()
{
    QTest::addColumn<bool>("withParent");

    QTest::newRow("top level") << false;
    QTest::newRow("with parent") << true;
}

void tst_QNotifyDlg::shouldStartHiddenBelowTheBottomRightCorner()
{
    QFETCH(bool, withParent);

    QWidget host;
    // The host is declared first so that the popup is destroyed before it. The other way round,
    // the host would delete a child that lives on the stack.
    Probe dlg(withParent ? &host : nullptr);
    const QRect rcDesktop = desktopRect();
    QVERIFY(!rcDesktop.isEmpty());

    QCOMPARE(dlg.objectName(), QStringLiteral("QNotifyDlg"));
    QCOMPARE(dlg.windowModality(), Qt::NonModal);
    QCOMPARE(dlg.size(), QSize(339, 171));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("QNotifyDlg"));
    QVERIFY(dlg.label());
    QCOMPARE(dlg.label()->parentWidget(), &dlg);
    QCOMPARE(dlg.label()->geometry(), QRect(20, 10, 291, 141));
    QCOMPARE(dlg.label()->text(), QString());
    QCOMPARE(dlg.parentWidget(), withParent ? &host : nullptr);
    QCOMPARE(dlg.windowFlags(), Qt::Tool | Qt::FramelessWindowHint);
    QVERIFY(dlg.isHidden());

    // Right-aligned with the top edge on the desktop's bottom edge.
    QCOMPARE(dlg.posX(), rcDesktop.width() - 339);
    QCOMPARE(dlg.posY(), rcDesktop.height());
    // Qt::Tool makes the popup a window even when it has a parent, so its position is in desktop
    // coordinates in both rows.
    QCOMPARE(dlg.pos(), QPoint(rcDesktop.width() - 339, rcDesktop.height()));

    QCOMPARE(dlg.holdTicks(), 0);
    QCOMPARE(dlg.offset(), 0);
    QCOMPARE(dlg.timerId(), 0);
    QVERIFY(dlg.textPending());
    QVERIFY(dlg.rising());
    QVERIFY(dlg.timer());
    QCOMPARE(dlg.timer()->parent(), &dlg);
    QVERIFY(!dlg.timer()->isActive());
    QCOMPARE(dlg.curMsg(), QString());
    QCOMPARE(dlg.queued(), 0);
}

void tst_QNotifyDlg::shouldTranslateTheWindowTitleInItsOwnContext()
{
    TitleTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    Probe dlg;
    // Removed before the title is read, so the comparison shows that the popup took its translated
    // title while it was being constructed.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Meldungen"));
}

void tst_QNotifyDlg::shouldShowMessagesOneAfterAnotherInPushOrder()
{
    Probe dlg;
    showAsHost(dlg);
    dlg.PushMsg(QStringLiteral("first"));
    dlg.PushMsg(QStringLiteral("second"));
    dlg.PushMsg(QStringLiteral("third"));
    QVERIFY(dlg.timer()->isActive());
    QCOMPARE(dlg.timer()->interval(), 40);
    QCOMPARE(dlg.timerId(), dlg.timer()->timerId());
    // The first push makes its text the current message and starts the timer at once, while the
    // label stays empty until the first tick.
    QCOMPARE(dlg.curMsg(), QStringLiteral("first"));
    QCOMPARE(dlg.label()->text(), QString());

    Recorder recorder(dlg);
    recorder.tick();
    // The text arrives with the first rising tick, 5 px above the edge.
    QCOMPARE(dlg.label()->text(), QStringLiteral("first"));
    QCOMPARE(dlg.pos(), QPoint(dlg.posX(), desktopRect().height() - 5));
    for (int i = 1; i < 35; ++i)
        recorder.tick();
    // Fully risen: the bottom edge stands 4 px above the desktop's bottom.
    QCOMPARE(dlg.pos(), QPoint(desktopRect().width() - 339, desktopRect().height() - 175));
    recorder.playUntilIdle();

    QCOMPARE(recorder.texts(),
             QStringList({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}));
    QVERIFY(recorder.allFullSlides());
    QVERIFY(!recorder.offColumn());
    QVERIFY(recorder.timerAlwaysOn());
    // One timer id over all 360 ticks: the popup goes from one message to the next without
    // stopping its timer in between.
    QCOMPARE(recorder.timerRuns(), 1);
    // Shown by the host until the third message is down, hidden after it.
    QVERIFY(!recorder.hiddenWhileBusy());
    QVERIFY(dlg.isHidden());
    QCOMPARE(dlg.timerId(), 0);
    QCOMPARE(dlg.curMsg(), QString());
    QCOMPARE(dlg.queued(), 0);
    QCOMPARE(dlg.pos(), QPoint(dlg.posX(), dlg.posY()));
}

void tst_QNotifyDlg::shouldDropDuplicatesOfQueuedMessages_data()
{
    QTest::addColumn<QString>("duplicate");
    QTest::addColumn<int>("ticksBefore");  // ticks of "A" before the duplicate comes

    QTest::newRow("on show, before the first tick") << QStringLiteral("A") << 0;
    QTest::newRow("on show, rising") << QStringLiteral("A") << 10;
    QTest::newRow("on show, holding") << QStringLiteral("A") << 60;
    // After 119 ticks A stands 5 px above the edge, one tick before it leaves the queue. This is
    // the last moment at which a second A still counts as a duplicate.
    QTest::newRow("on show, falling") << QStringLiteral("A") << 119;
    QTest::newRow("waiting") << QStringLiteral("B") << 0;
    QTest::newRow("waiting, while the first falls") << QStringLiteral("B") << 100;
}

void tst_QNotifyDlg::shouldDropDuplicatesOfQueuedMessages()
{
    QFETCH(QString, duplicate);
    QFETCH(int, ticksBefore);

    Probe dlg;
    dlg.PushMsg(QStringLiteral("A"));
    dlg.PushMsg(QStringLiteral("B"));
    Recorder recorder(dlg);
    for (int i = 0; i < ticksBefore; ++i)
        recorder.tick();
    dlg.PushMsg(duplicate);
    // Two, not three: A keeps its place in the queue while it is on show, which is why a repeat of
    // it is dropped just like a repeat of the waiting B.
    QCOMPARE(dlg.queued(), 2);
    QCOMPARE(dlg.curMsg(), QStringLiteral("A"));
    recorder.playUntilIdle();

    QCOMPARE(recorder.texts(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    QVERIFY(recorder.allFullSlides());
    // The host never showed it, so neither did the popup.
    QVERIFY(!recorder.everVisible());
}

void tst_QNotifyDlg::shouldStopWhenIdleAndStartAgainForTheSameText()
{
    Probe dlg;
    dlg.PushMsg(QStringLiteral("again"));
    Recorder first(dlg);
    first.playUntilIdle();
    QCOMPARE(first.texts(), QStringList(QStringLiteral("again")));
    QVERIFY(!dlg.timer()->isActive());
    QCOMPARE(dlg.timerId(), 0);

    // PushMsg() does not show a hidden popup, so the host has to show it before the second round
    // for the later check of isHidden() to mean anything.
    showAsHost(dlg);
    dlg.PushMsg(QStringLiteral("again"));
    QVERIFY(dlg.timer()->isActive());
    QVERIFY(dlg.timerId() != 0);
    QCOMPARE(dlg.timerId(), dlg.timer()->timerId());
    QVERIFY(dlg.textPending());
    Recorder second(dlg);
    second.playUntilIdle();
    QCOMPARE(second.texts(), QStringList(QStringLiteral("again")));
    QVERIFY(second.allFullSlides());
    QVERIFY(dlg.isHidden());
    QCOMPARE(dlg.timerId(), 0);
}

void tst_QNotifyDlg::shouldKeepTheHoldWhenAnotherMessageArrives()
{
    Probe dlg;
    dlg.PushMsg(QStringLiteral("holding"));
    Recorder recorder(dlg);
    for (int i = 0; i < 40; ++i)
        recorder.tick();
    // 35 of the 40 ticks went into the rise and 5 into the hold, which leaves 50 - 5 = 45. A push
    // that restarted the hold would set this back to 50 and lengthen the slide that
    // allFullSlides() compares.
    QCOMPARE(dlg.holdTicks(), 45);
    const int nTimerId = dlg.timerId();

    dlg.PushMsg(QStringLiteral("next"));
    QCOMPARE(dlg.holdTicks(), 45);
    QCOMPARE(dlg.timerId(), nTimerId);
    QCOMPARE(dlg.curMsg(), QStringLiteral("holding"));
    QCOMPARE(dlg.label()->text(), QStringLiteral("holding"));
    recorder.playUntilIdle();

    QCOMPARE(recorder.texts(), QStringList({QStringLiteral("holding"), QStringLiteral("next")}));
    QVERIFY(recorder.allFullSlides());
    QCOMPARE(recorder.timerRuns(), 1);
}

void tst_QNotifyDlg::shouldIgnoreEmptyMessages_data()
{
    QTest::addColumn<int>("ticksBefore");  // ticks of "A" before the empty push; -1: none pushed

    QTest::newRow("idle") << -1;
    QTest::newRow("on show") << 10;
}

void tst_QNotifyDlg::shouldIgnoreEmptyMessages()
{
    QFETCH(int, ticksBefore);

    Probe dlg;
    Recorder recorder(dlg);
    if (ticksBefore >= 0) {
        dlg.PushMsg(QStringLiteral("A"));
        for (int i = 0; i < ticksBefore; ++i)
            recorder.tick();
    }
    const int nQueued = dlg.queued();
    dlg.PushMsg(QString());
    // Empty but not null, unlike the QString() above; both kinds have to be ignored.
    dlg.PushMsg(QStringLiteral(""));
    QCOMPARE(dlg.queued(), nQueued);
    QCOMPARE(dlg.timer()->isActive(), ticksBefore >= 0);

    dlg.PushMsg(QStringLiteral("B"));
    recorder.playUntilIdle();
    const QStringList lstExpected = ticksBefore >= 0 ? QStringList({QStringLiteral("A"), QStringLiteral("B")})
                                                     : QStringList(QStringLiteral("B"));
    QCOMPARE(recorder.texts(), lstExpected);
    QVERIFY(recorder.allFullSlides());
    QCOMPARE(dlg.timerId(), 0);
}

void tst_QNotifyDlg::shouldStayIdleWhenTickedWithNothingQueued()
{
    Probe dlg;
    // Two full slides' worth of ticks, so a popup that moved without a message would have gone
    // through every phase twice.
    for (int i = 0; i < 240; ++i)
        dlg.tick();
    QVERIFY(dlg.isHidden());
    QVERIFY(!dlg.timer()->isActive());
    QCOMPARE(dlg.curMsg(), QString());
    QCOMPARE(dlg.queued(), 0);

    dlg.PushMsg(QStringLiteral("after"));
    Recorder recorder(dlg);
    recorder.playUntilIdle();
    QCOMPARE(recorder.texts(), QStringList(QStringLiteral("after")));
}

void tst_QNotifyDlg::shouldShowTheNextMessageAfterStrayTicks_data()
{
    QTest::addColumn<int>("strayTicks");  // ticks reaching the idle popup before the pushes

    QTest::newRow("one") << 1;
    QTest::newRow("a rise's worth") << 35;
    QTest::newRow("past a whole slide") << 121;
}

void tst_QNotifyDlg::shouldShowTheNextMessageAfterStrayTicks()
{
    QFETCH(int, strayTicks);

    Probe dlg;
    for (int i = 0; i < strayTicks; ++i)
        dlg.tick();
    // Had the stray ticks moved the popup, it would stand at 5 px after one and at 175 px after
    // 35, and A would begin in the middle of a slide.
    QCOMPARE(dlg.offset(), 0);
    QCOMPARE(dlg.pos(), QPoint(dlg.posX(), dlg.posY()));
    QVERIFY(dlg.textPending());
    QVERIFY(dlg.rising());

    dlg.PushMsg(QStringLiteral("A"));
    dlg.PushMsg(QStringLiteral("B"));
    Recorder recorder(dlg);
    recorder.playUntilIdle();
    QCOMPARE(recorder.texts(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    QVERIFY(recorder.allFullSlides());
}

void tst_QNotifyDlg::shouldRaiseAnAlertWithTheTextWhenAMessageRises()
{
    if (!KwcTest::AccessibleEvents::isAvailable())
        QSKIP("Accessibility events need Qt's private GUI headers at build time");
    KwcTest::AccessibleEvents events;
    Probe dlg;
    dlg.PushMsg(QStringLiteral("disk full"));
    dlg.PushMsg(QStringLiteral("camera 3 offline"));
    // Pushing alone must announce nothing, because the label does not have the text yet.
    QVERIFY(events.events(QAccessible::Alert).isEmpty());

    // On the tick that hands the label its text, not before and once.
    Recorder recorder(dlg);
    recorder.tick();
    QCOMPARE(events.events(QAccessible::Alert).size(), 1);
    // 119 more ticks complete the first message. The alert count must still be 1 then, since the
    // second message gets its text only on tick 121.
    for (int i = 1; i < 120; ++i)
        recorder.tick();
    QCOMPARE(events.events(QAccessible::Alert).size(), 1);
    recorder.playUntilIdle();

    const QList<KwcTest::AccessibleEvents::Event> lstAlerts = events.events(QAccessible::Alert);
    QCOMPARE(lstAlerts.size(), 2);
    QCOMPARE(lstAlerts.at(0).name, QStringLiteral("disk full"));
    QCOMPARE(lstAlerts.at(1).name, QStringLiteral("camera 3 offline"));
    QVERIFY(lstAlerts.at(0).object == dlg.label());
}

void tst_QNotifyDlg::shouldQueueEachTextOnceWhenManyThreadsPush()
{
    // Every thread pushes the same 500 texts, each twice, in its own order;
    // the queue must end up with each text once.
    const int nThreads = 8;
    const int nTexts = 500;
    Probe dlg;
    // Pushed before the threads start, so that this text is certain to head the queue and is the
    // one that leaves it after 120 ticks.
    dlg.PushMsg(QStringLiteral("text 0"));
    std::vector<std::thread> vecThreads;
    for (int t = 0; t < nThreads; ++t) {
        vecThreads.emplace_back([&dlg, t] {
            for (int round = 0; round < 2; ++round) {
                // 7 and 500 share no factor, so i * 7 takes every remainder once as i runs from 0
                // to 499 and each thread covers all the texts. The thread number shifts the start:
                // thread 0 begins with text 0, text 7, text 14, thread 1 with text 31, text 38.
                for (int i = 0; i < nTexts; ++i)
                    dlg.PushMsg(QStringLiteral("text %1").arg((i * 7 + t * 31) % nTexts));
            }
        });
    }
    for (std::thread& thread : vecThreads)
        thread.join();
    QCOMPARE(dlg.queued(), nTexts);

    // A text leaves the check once it has been shown, and not before.
    Recorder recorder(dlg);
    for (int i = 0; i < 120; ++i)
        recorder.tick();
    QCOMPARE(dlg.queued(), nTexts - 1);
    dlg.PushMsg(QStringLiteral("text 1"));
    QCOMPARE(dlg.queued(), nTexts - 1);
    dlg.PushMsg(QStringLiteral("text 0"));
    QCOMPARE(dlg.queued(), nTexts);
}

void tst_QNotifyDlg::shouldTickFromItsOwnTimer()
{
    Probe dlg;
    dlg.PushMsg(QStringLiteral("live"));
    // A few 40 ms ticks of the real timer, through its timeout() connection.
    QTRY_VERIFY_WITH_TIMEOUT(dlg.offset() >= 10, 2000);
    // No tick() is called here: the wait above runs the event loop, and an offset of 10 means that
    // two timer ticks have come through. The rise takes 35 ticks of 40 ms, or 1.4 seconds, so the
    // popup should still be rising.
    QCOMPARE(dlg.label()->text(), QStringLiteral("live"));
    QCOMPARE(dlg.pos(), QPoint(dlg.posX(), dlg.posY() - dlg.offset()));
    QVERIFY(dlg.rising());
}

void tst_QNotifyDlg::shouldTakePushesFromAWorkerThreadInOrder_data()
{
    QTest::addColumn<bool>("guiFirst");     // a message pushed on the GUI thread before the worker starts
    QTest::addColumn<QVector<int>>("gaps"); // loop rounds the worker waits before each push

    QTest::newRow("burst on idle") << false << QVector<int>(8, 0);
    QTest::newRow("burst while busy") << true << QVector<int>(8, 0);
    // Gaps around one message's 120 ticks land pushes in every phase,
    // including just before and just after the popup goes idle.
    QTest::newRow("paced") << false << QVector<int>({0, 60, 119, 121, 200, 1, 240, 118, 122, 300});
}

void tst_QNotifyDlg::shouldTakePushesFromAWorkerThreadInOrder()
{
    QFETCH(bool, guiFirst);
    QFETCH(QVector<int>, gaps);

    Probe dlg;
    QStringList lstExpected;
    if (guiFirst) {
        dlg.PushMsg(QStringLiteral("gui"));
        lstExpected << QStringLiteral("gui");
    }
    for (int i = 0; i < gaps.size(); ++i)
        lstExpected << QStringLiteral("worker %1").arg(i);

    std::atomic<int> nRounds{0};
    std::atomic<bool> bDone{false};
    std::thread worker([&] {
        int nTarget = 0;
        for (int i = 0; i < gaps.size(); ++i) {
            // The gaps add up to an absolute round number. For the paced row the targets are 0,
            // 60, 179, 300, 500 and so on, so a slow worker does not push the later messages back.
            nTarget += gaps.at(i);
            while (nRounds.load() < nTarget)
                std::this_thread::yield();
            dlg.PushMsg(QStringLiteral("worker %1").arg(i));
        }
        bDone = true;
    });

    // Stands in for the event loop: queued calls, then a tick while the timer
    // runs. Done is read first, so that the worker's last queued start has
    // been delivered when the loop ends.
    Recorder recorder(dlg);
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        const bool bWorkerDone = bDone.load();
        // Delivers only calls queued for the popup, such as a timer start asked for by the worker
        // thread. Timer events are not handled here, so every tick is one the recorder makes and
        // records.
        QCoreApplication::sendPostedEvents(&dlg, QEvent::MetaCall);
        if (dlg.timer()->isActive())
            recorder.tick();
        else if (bWorkerDone)
            break;
        else
            std::this_thread::yield();
        // Idle rounds count as well. If only ticks did, the worker would wait forever for a target
        // that lies beyond the end of the last message.
        ++nRounds;
    }
    worker.join();
    QVERIFY(bDone.load());

    QCOMPARE(recorder.texts(), lstExpected);
    QVERIFY(recorder.allFullSlides());
    QCOMPARE(dlg.queued(), 0);
    QCOMPARE(dlg.timerId(), 0);
}

void tst_QNotifyDlg::shouldShowAHiddenPopupForShowMessage()
{
    Probe dlg;
    QVERIFY(dlg.isHidden());
    // Unlike PushMsg(), this call shows the popup itself, without help from a host.
    dlg.showMessage(QStringLiteral("first"));
    QVERIFY(dlg.isVisible());
    QVERIFY(dlg.timer()->isActive());
    // A duplicate or an empty text changes nothing, shown or not.
    dlg.showMessage(QStringLiteral("first"));
    dlg.showMessage(QString());
    QCOMPARE(dlg.queued(), 1);

    Recorder recorder(dlg);
    recorder.playUntilIdle();
    QCOMPARE(recorder.texts(), QStringList(QStringLiteral("first")));
    QVERIFY(recorder.allFullSlides());
    QVERIFY(!recorder.hiddenWhileBusy());
    QVERIFY(dlg.isHidden());
    // Hidden again when idle, and shown again by the next message.
    dlg.showMessage(QStringLiteral("second"));
    QVERIFY(dlg.isVisible());
    // An empty text on a hidden, idle popup shows nothing.
    recorder.playUntilIdle();
    dlg.showMessage(QString());
    QVERIFY(dlg.isHidden());
}

void tst_QNotifyDlg::shouldHoldEachMessageItsOwnTime_data()
{
    QTest::addColumn<int>("holdTime");    // setHoldTime, for PushMsg; -1: not set
    QTest::addColumn<int>("holdMs");      // showMessage's hold; -1: pushed with PushMsg
    QTest::addColumn<int>("holdTicks");   // the 40 ms ticks it stays fully risen

    QTest::newRow("default") << -1 << -1 << 50;
    QTest::newRow("hold time 400") << 400 << -1 << 10;
    // 401 / 40 is just over 10, and a part of a tick counts as a whole one, so the popup holds for
    // 11 ticks.
    QTest::newRow("hold time rounded up") << 401 << -1 << 11;
    QTest::newRow("hold time 0") << 0 << -1 << 0;
    // Uses -500 because -1 stands for "not set" in this table.
    QTest::newRow("negative hold time") << -500 << -1 << 0;
    // The time given to showMessage() wins over the popup's own hold time: 2000 / 40 = 50 ticks,
    // not 400 / 40 = 10.
    QTest::newRow("showMessage default") << 400 << 2000 << 50;
    QTest::newRow("showMessage 120") << -1 << 120 << 3;
}

void tst_QNotifyDlg::shouldHoldEachMessageItsOwnTime()
{
    QFETCH(int, holdTime);
    QFETCH(int, holdMs);
    QFETCH(int, holdTicks);

    Probe dlg;
    if (holdTime != -1)
        dlg.setHoldTime(holdTime);
    QCOMPARE(dlg.holdTime(), holdTime == -1 ? 2000 : qMax(0, holdTime));
    if (holdMs == -1)
        dlg.PushMsg(QStringLiteral("held"));
    else
        dlg.showMessage(QStringLiteral("held"), holdMs);
    dlg.PushMsg(QStringLiteral("next"));

    Recorder recorder(dlg);
    recorder.playUntilIdle();
    QCOMPARE(recorder.texts(), QStringList({QStringLiteral("held"), QStringLiteral("next")}));
    const QVector<int> vecHeld = recorder.shown().at(0).offsets;
    QCOMPARE(int(vecHeld.count(175)), holdTicks + 1);   // the tick that reaches the top, then the hold
    // Rise and fall take 35 ticks each whatever the hold. With a hold of 0 that makes 70 offsets,
    // with 175 among them just once.
    QCOMPARE(vecHeld.size(), 35 + holdTicks + 35);
}

void tst_QNotifyDlg::shouldRiseFromTheAnchorWindowsCorner_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QPoint>("start");    // the popup's place before its first tick
    QTest::addColumn<QPoint>("risen");    // and fully risen

    // The window's inside is 500 x 400 at (100, 50); the popup is 339 x 171.
    QTest::newRow("bottom right") << int(Qt::BottomRightCorner) << QPoint(261, 450) << QPoint(261, 275);
    QTest::newRow("bottom left") << int(Qt::BottomLeftCorner) << QPoint(100, 450) << QPoint(100, 275);
    QTest::newRow("top right") << int(Qt::TopRightCorner) << QPoint(261, -121) << QPoint(261, 54);
    QTest::newRow("top left") << int(Qt::TopLeftCorner) << QPoint(100, -121) << QPoint(100, 54);
}

void tst_QNotifyDlg::shouldRiseFromTheAnchorWindowsCorner()
{
    QFETCH(int, corner);
    QFETCH(QPoint, start);
    QFETCH(QPoint, risen);

    QWidget window;
    window.setGeometry(100, 50, 500, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.mapToGlobal(QPoint(0, 0)), QPoint(100, 50));

    Probe dlg;
    dlg.setAnchor(&window, Qt::Corner(corner));
    QCOMPARE(dlg.anchor(), &window);
    QCOMPARE(int(dlg.anchorCorner()), corner);
    QCOMPARE(dlg.pos(), start);
    dlg.showMessage(QStringLiteral("anchored"));
    for (int i = 0; i < 35; ++i)
        dlg.tick();
    QCOMPARE(dlg.pos(), risen);
    Recorder recorder(dlg);
    recorder.playUntilIdle();
    QCOMPARE(dlg.pos(), start);
}

void tst_QNotifyDlg::shouldRiseFromTheDesktopOnceTheAnchorIsGone()
{
    auto* pWindow = new QWidget;
    pWindow->setGeometry(100, 50, 500, 400);
    Probe dlg;
    dlg.setAnchor(pWindow);
    QCOMPARE(dlg.pos(), QPoint(261, 450));
    delete pWindow;
    QCOMPARE(dlg.anchor(), nullptr);
    dlg.showMessage(QStringLiteral("after the window"));
    dlg.tick();
    const QRect rcDesktop = desktopRect();
    // The position is worked out anew for the next message: after one tick the popup is 5 px above
    // the desktop's bottom edge, no longer at the deleted window's corner.
    QCOMPARE(dlg.pos(), QPoint(rcDesktop.width() - 339, rcDesktop.height() - 5));
}

void tst_QNotifyDlg::shouldCollapseABurstAndCountTheDropped()
{
    Probe dlg;
    dlg.setMaximumQueued(1);
    QCOMPARE(dlg.maximumQueued(), 1);
    for (const char* pszText : {"A", "B", "C", "D", "E"})
        dlg.PushMsg(QString::fromLatin1(pszText));
    // A on show, E waiting; B, C and D dropped, oldest first.
    QCOMPARE(dlg.queued(), 2);
    Recorder recorder(dlg);
    recorder.playUntilIdle();
    QCOMPARE(recorder.texts(), QStringList({QStringLiteral("A"), QStringLiteral("E\n3 more")}));
    QCOMPARE(dlg.label()->accessibleName(), QStringLiteral("Notification"));

    // The dropped texts left the duplicate check, and the count starts again.
    dlg.PushMsg(QStringLiteral("B"));
    dlg.PushMsg(QStringLiteral("C"));
    Recorder again(dlg);
    again.playUntilIdle();
    QCOMPARE(again.texts(), QStringList({QStringLiteral("B"), QStringLiteral("C")}));

    // No bound: every message is shown.
    dlg.setMaximumQueued(0);
    for (int i = 0; i < 5; ++i)
        dlg.PushMsg(QString::number(i));
    // Five with the message on show included.
    QCOMPARE(dlg.queued(), 5);
}

void tst_QNotifyDlg::shouldRoundTripItsProperties_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("readBack");

    QTest::newRow("holdTime") << QByteArray("holdTime") << QVariant(750) << QVariant(750);
    QTest::newRow("holdTime negative") << QByteArray("holdTime") << QVariant(-1) << QVariant(0);
    QTest::newRow("maximumQueued") << QByteArray("maximumQueued") << QVariant(4) << QVariant(4);
    QTest::newRow("maximumQueued negative") << QByteArray("maximumQueued") << QVariant(-3) << QVariant(0);
}

void tst_QNotifyDlg::shouldRoundTripItsProperties()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    QFETCH(QVariant, readBack);

    Probe dlg;
    QVERIFY(dlg.setProperty(name.constData(), value));
    QCOMPARE(dlg.property(name.constData()), readBack);
    // Style sheets reach them too.
    Probe styled;
    styled.setStyleSheet(QStringLiteral("KWC--QNotifyDlg { qproperty-%1: %2; }")
                             .arg(QString::fromLatin1(name)).arg(value.toInt()));
    // Values set through qproperty are applied when the widget is polished, which normally happens
    // on first show. This popup stays hidden, so polishing is forced.
    styled.ensurePolished();
    QCOMPARE(styled.property(name.constData()), readBack);
}

void tst_QNotifyDlg::shouldShowWhatFitsOfAHugeText()
{
    Probe dlg;
    const QString strHuge = QString(1200000, QLatin1Char('m'));
    const QString strWords = QStringLiteral("disk nearly full ").repeated(2000);
    dlg.PushMsg(strHuge);
    dlg.PushMsg(strWords);
    Recorder recorder(dlg);
    recorder.tick();
    const QLabel* pLabel = dlg.label();
    const QFontMetrics fm(pLabel->font());
    auto checkFits = [&](const QString& strWhole) {
        const QString strShown = pLabel->text();
        QVERIFY(strShown.size() < 5000);
        QVERIFY(strShown.endsWith(QChar(0x2026)));
        const QStringList lstLines = strShown.split(QLatin1Char('\n'));
        QVERIFY(lstLines.size() * fm.lineSpacing() <= pLabel->contentsRect().height());
        for (const QString& strLine : lstLines)
            QVERIFY2(fm.horizontalAdvance(strLine) <= pLabel->contentsRect().width(), qPrintable(strLine));
        // The label shows a shortened text, but the whole message stays available to assistive
        // tools through the description.
        QCOMPARE(pLabel->accessibleDescription(), strWhole);
    };
    checkFits(strHuge);
    for (int i = 1; i < 120; ++i)
        recorder.tick();
    // 1 + 119 ticks have brought the first message down; this one is the first tick of the second
    // message and gives the label its text.
    recorder.tick();
    checkFits(strWords);
    // Words are wrapped at their boundaries.
    QVERIFY(dlg.label()->text().startsWith(QStringLiteral("disk nearly full disk")));
}

void tst_QNotifyDlg::shouldNameThePopupAfterEachMessage()
{
    if (!KwcTest::AccessibleEvents::isAvailable())
        QSKIP("Accessibility events need Qt's private GUI headers at build time");
    // Created before the popup, because the expected list of names includes the one the label gets
    // during construction.
    KwcTest::AccessibleEvents events;
    Probe dlg;
    QCOMPARE(dlg.accessibleName(), QStringLiteral("Notification"));
    QCOMPARE(dlg.label()->accessibleName(), QStringLiteral("Notification"));
    QAccessibleInterface* pFace = QAccessible::queryAccessibleInterface(&dlg);
    QVERIFY(pFace);
    QCOMPARE(pFace->text(QAccessible::Name), QStringLiteral("Notification"));

    dlg.showMessage(QStringLiteral("same"));
    dlg.PushMsg(QStringLiteral("other"));
    Recorder recorder(dlg);
    recorder.tick();
    QCOMPARE(pFace->text(QAccessible::Name), QStringLiteral("same"));
    QCOMPARE(dlg.label()->accessibleName(), QStringLiteral("same"));
    recorder.playUntilIdle();
    dlg.showMessage(QStringLiteral("same"));
    recorder.playUntilIdle();

    // Each message renames the label, even the same text shown again.
    QStringList lstNames;
    for (const KwcTest::AccessibleEvents::Event& event : events.events(QAccessible::NameChanged)) {
        // The popup's own name changes are left out. The label returns to "Notification" between
        // messages, which makes the second "same" a real change of name.
        if (event.object == dlg.label())
            lstNames << event.name;
    }
    // (The first is the new popup's own.)
    QCOMPARE(lstNames, QStringList({QStringLiteral("Notification"), QStringLiteral("same"), QStringLiteral("Notification"), QStringLiteral("other"),
                                    QStringLiteral("Notification"), QStringLiteral("same"),
                                    QStringLiteral("Notification")}));
}

void tst_QNotifyDlg::shouldReadAsANotificationUnderLightAndDarkPalettes_data()
{
    QTest::addColumn<QColor>("base");   // the palette's tool-tip colours
    QTest::addColumn<QColor>("text");

    QTest::newRow("light") << QColor(255, 255, 220) << QColor(Qt::black);
    QTest::newRow("dark") << QColor(40, 40, 40) << QColor(230, 230, 230);
}

void tst_QNotifyDlg::shouldReadAsANotificationUnderLightAndDarkPalettes()
{
    QFETCH(QColor, base);
    QFETCH(QColor, text);

    QPalette palette;
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    Probe dlg;
    dlg.setPalette(palette);
    dlg.PushMsg(QStringLiteral("WWWW"));
    dlg.tick();
    const QImage image = KwcTest::grabImage(&dlg);
    // (5, 5) lies inside the frame but outside the label, which starts at (20, 10), so no text can
    // cover this pixel.
    QCOMPARE(image.pixelColor(5, 5), base);
    // A frame apart from the fill.
    const QColor frame = image.pixelColor(0, 80);
    QVERIFY(frame != base);
    QCOMPARE(image.pixelColor(338, 80), frame);
    QCOMPARE(image.pixelColor(170, 0), frame);
    // The text in the palette's text colour, centred in the label.
    const QRect rcInk = KwcTest::boundingRectOf(image, text);
    QVERIFY(!rcInk.isNull());
    // The label covers x from 20 to 310 and y from 10 to 150, so its centre is (165, 80). The
    // small tolerances leave room for the shape of the glyphs.
    const QRect rcLabel = dlg.label()->geometry();
    QVERIFY(qAbs(rcInk.center().x() - rcLabel.center().x()) <= 2);
    QVERIFY(qAbs(rcInk.center().y() - rcLabel.center().y()) <= 3);
}

KWC_TEST_MAIN(tst_QNotifyDlg)
#include "tst_qnotifydlg.moc"
