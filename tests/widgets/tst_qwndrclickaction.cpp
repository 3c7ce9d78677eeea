/*
 * Checks an abstract action class whose single slot, DoAction, is implemented by subclasses and
 * called by name through Qt's meta-object system. A recording subclass stores the arguments of
 * every call, and the tests reach it by invokeMethod and by a string-based signal connection, both
 * directly and through the event queue. Queued calls arrive once the event loop runs, so those
 * checks wait with QTRY_COMPARE before comparing the recorded order.
 */
#include <KwcTest.h>

#include <widgets/QWndRClickAction.h>

#include <QMenu>

#include <type_traits>

static_assert(std::is_abstract<KWC::QWndRClickAction>::value, "only subclasses that implement DoAction exist");

class tst_QWndRClickAction : public QObject
{
    Q_OBJECT

private slots:
    void shouldDeclareDoActionAsProtectedSlotReturningInt();
    void shouldRunTheSubclassActionByName();
    void shouldRunTheSubclassActionFromAThreeIntegerSignal_data();
    void shouldRunTheSubclassActionFromAThreeIntegerSignal();
};

namespace {

// A host's action: it declares no slot of its own, so every call below goes
// through the base's meta-object to the override.
class RecordingAction : public KWC::QWndRClickAction
{
public:
    RecordingAction(QObject* parent, QMenu* menu)
        : KWC::QWndRClickAction(parent, menu)
    {
    }

    // One entry per call in order of arrival, public so that the tests can read it.
    QList<QVector<int>> m_lstCalls;

protected:
    int DoAction(int a, int b, int c) override
    {
        m_lstCalls.append({a, b, c});
        // Gives every argument its own decimal place, so swapped arguments change the result: 1,
        // 2, 3 gives 123, but 3, 2, 1 gives 321.
        return a * 100 + b * 10 + c;
    }
};

} // namespace

// Has a signal with the same three integers as DoAction, to drive the slot through a connection.
class TripleSender : public QObject
{
    Q_OBJECT

signals:
    void chosen(int, int, int);
};

void tst_QWndRClickAction::shouldDeclareDoActionAsProtectedSlotReturningInt()
{
    const QMetaObject& meta = KWC::QWndRClickAction::staticMetaObject;
    QCOMPARE(meta.className(), "KWC::QWndRClickAction");
    QCOMPARE(meta.superClass(), &QObject::staticMetaObject);
    // The class adds one method to those of QObject; a further signal, slot or invokable would
    // break this count.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), 1);
    // The signature must be in normalized form, without spaces. A missing slot gives index -1 and
    // an invalid method, which the next check catches.
    const QMetaMethod method = meta.method(meta.indexOfSlot("DoAction(int,int,int)"));
    QVERIFY(method.isValid());
    QCOMPARE(method.methodType(), QMetaMethod::Slot);
    QCOMPARE(method.access(), QMetaMethod::Protected);
    QCOMPARE(method.returnType(), int(QMetaType::Int));

    QObject parent;
    auto* pMenu = new QMenu;
    // The parent owns the action and deletes it at the end of the test; the menu has no owner and
    // is deleted by hand below.
    auto* pAction = new RecordingAction(&parent, pMenu);
    QCOMPARE(pAction->parent(), &parent);
    // The menu is not held on to: the action outlives it untouched.
    delete pMenu;
    int nResult = 0;
    // The meta-object ignores C++ access, so a protected slot can be called from here. Caller and
    // action share a thread, so the call is direct and the result is ready at once.
    QVERIFY(QMetaObject::invokeMethod(pAction, "DoAction", Q_RETURN_ARG(int, nResult), Q_ARG(int, 1), Q_ARG(int, 2),
                                      Q_ARG(int, 3)));
    QCOMPARE(nResult, 123);
}

void tst_QWndRClickAction::shouldRunTheSubclassActionByName()
{
    RecordingAction action(nullptr, nullptr);

    int nResult = -1;
    QVERIFY(QMetaObject::invokeMethod(&action, "DoAction", Q_RETURN_ARG(int, nResult), Q_ARG(int, 4), Q_ARG(int, -5),
                                      Q_ARG(int, 6)));
    QCOMPARE(nResult, 4 * 100 - 5 * 10 + 6);

    // Without a place for it the result is dropped, the action still runs.
    QVERIFY(QMetaObject::invokeMethod(&action, "DoAction", Q_ARG(int, 7), Q_ARG(int, 8), Q_ARG(int, 9)));
    // A queued call cannot hand back a result; its arguments are copied and kept until the event
    // loop delivers them.
    QVERIFY(QMetaObject::invokeMethod(&action, "DoAction", Qt::QueuedConnection, Q_ARG(int, 1), Q_ARG(int, 0),
                                      Q_ARG(int, 0)));
    // Still two: the queued call waits until QTRY_COMPARE lets events be processed.
    QCOMPARE(action.m_lstCalls.size(), 2);
    QTRY_COMPARE(action.m_lstCalls.size(), 3);
    QCOMPARE(action.m_lstCalls, (QList<QVector<int>>{{4, -5, 6}, {7, 8, 9}, {1, 0, 0}}));
}

void tst_QWndRClickAction::shouldRunTheSubclassActionFromAThreeIntegerSignal_data()
{
    QTest::addColumn<Qt::ConnectionType>("type");

    QTest::newRow("direct") << Qt::DirectConnection;
    QTest::newRow("queued") << Qt::QueuedConnection;
}

void tst_QWndRClickAction::shouldRunTheSubclassActionFromAThreeIntegerSignal()
{
    QFETCH(Qt::ConnectionType, type);

    TripleSender sender;
    RecordingAction action(nullptr, nullptr);
    // DoAction is protected, so its address cannot be taken here. The SIGNAL and SLOT strings are
    // matched at run time, and a mismatch shows up as a failed connection.
    QVERIFY(connect(&sender, SIGNAL(chosen(int,int,int)), &action, SLOT(DoAction(int,int,int)), type));

    emit sender.chosen(3, 2, 1);
    emit sender.chosen(0, 0, 7);
    // With a direct connection both calls are recorded already; with a queued one this waits for
    // the event loop to deliver them.
    QTRY_COMPARE(action.m_lstCalls.size(), 2);
    QCOMPARE(action.m_lstCalls, (QList<QVector<int>>{{3, 2, 1}, {0, 0, 7}}));
}

KWC_TEST_MAIN(tst_QWndRClickAction)
#include "tst_qwndrclickaction.moc"
