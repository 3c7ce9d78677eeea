/*
 * Checks that a VtNoImpPushButton does what its base, VODAD::VtPushButton, does: constructor
 * arguments arrive, casts reach both bases, and pixels and signals come out as expected. The slots
 * share no state, since each builds its own buttons on the stack. Painting is compared with a base
 * button given the same arguments, so no expected image is stored and the test follows whatever
 * style is running.
 */
#include <KwcTest.h>
#include <Pixels.h>

#include <skin/VtNoImpPushButton.h>

using KWC::VtNoImpPushButton;

class tst_VtNoImpPushButton : public QObject
{
    Q_OBJECT

private slots:
    void shouldPassEachConstructorsArgumentsOn();
    void shouldCastToItselfAndToBothBases();
    void shouldPaintAsTheBasePushButton();
    void shouldClickAsTheBasePushButton();
};

void tst_VtNoImpPushButton::shouldPassEachConstructorsArgumentsOn()
{
    // Declared before the buttons so that it is destroyed after them: each button then leaves its
    // parent's child list first, and the parent never deletes an object on the stack.
    QWidget parent;
    VtNoImpPushButton plain(&parent);
    QCOMPARE(plain.parentWidget(), &parent);
    QVERIFY(plain.text().isEmpty());

    VtNoImpPushButton withText(QStringLiteral("Export"), &parent);
    QCOMPARE(withText.text(), QStringLiteral("Export"));
    QCOMPARE(withText.parentWidget(), &parent);

    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::green);
    VtNoImpPushButton withIcon(QIcon(pixmap), QStringLiteral("Play"), &parent);
    QCOMPARE(withIcon.text(), QStringLiteral("Play"));
    QVERIFY(!withIcon.icon().isNull());
    QCOMPARE(withIcon.parentWidget(), &parent);

    // As with QPushButton, the parent may be left out.
    VtNoImpPushButton textOnly(QStringLiteral("Export"));
    QCOMPARE(textOnly.text(), QStringLiteral("Export"));
    QVERIFY(!textOnly.parentWidget());
    VtNoImpPushButton iconAndText(QIcon(pixmap), QStringLiteral("Play"));
    QCOMPARE(iconAndText.text(), QStringLiteral("Play"));
    QVERIFY(!iconAndText.icon().isNull());
    QVERIFY(!iconAndText.parentWidget());
}

void tst_VtNoImpPushButton::shouldCastToItselfAndToBothBases()
{
    VtNoImpPushButton button;
    QObject* object = &button;
    QCOMPARE(button.metaObject()->className(), "KWC::VtNoImpPushButton");
    // Compares addresses, so the base must be the direct superclass; a class in between would fail
    // here though the casts below still passed.
    QCOMPARE(button.metaObject()->superClass(), &VODAD::VtPushButton::staticMetaObject);
    QCOMPARE(qobject_cast<VtNoImpPushButton*>(object), &button);
    QCOMPARE(qobject_cast<VODAD::VtPushButton*>(object), &button);
    QCOMPARE(qobject_cast<QPushButton*>(object), &button);
    QVERIFY(button.inherits("KWC::VtNoImpPushButton"));

    // The reverse cast must give null, since a plain base object's meta-object chain does not hold
    // the derived class.
    VODAD::VtPushButton base;
    QVERIFY(!qobject_cast<VtNoImpPushButton*>(static_cast<QObject*>(&base)));
}

void tst_VtNoImpPushButton::shouldPaintAsTheBasePushButton()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    VtNoImpPushButton ours(QIcon(pixmap), QStringLiteral("OK"), nullptr);
    VODAD::VtPushButton base(QIcon(pixmap), QStringLiteral("OK"), nullptr);
    ours.resize(90, 26);
    base.resize(90, 26);
    QCOMPARE(KwcTest::grabImage(&ours), KwcTest::grabImage(&base));
    // Gives the pressed look without a mouse event or a signal.
    ours.setDown(true);
    base.setDown(true);
    QCOMPARE(KwcTest::grabImage(&ours), KwcTest::grabImage(&base));
}

void tst_VtNoImpPushButton::shouldClickAsTheBasePushButton()
{
    VtNoImpPushButton button(QStringLiteral("OK"), nullptr);
    button.resize(90, 26);
    // Without this the click would change no state and toggled would stay at 0; from unchecked,
    // one click gives one toggle and leaves the button checked.
    button.setCheckable(true);
    QSignalSpy pressed(&button, &QAbstractButton::pressed);
    QSignalSpy released(&button, &QAbstractButton::released);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QSignalSpy toggled(&button, &QAbstractButton::toggled);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(toggled.count(), 1);
    QVERIFY(button.isChecked());
}

KWC_TEST_MAIN(tst_VtNoImpPushButton)
#include "tst_vtnoimppushbutton.moc"
