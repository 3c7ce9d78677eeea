/*
 * Checks that VODAD::VtPushButton behaves as the QPushButton it derives from: constructor
 * arguments, meta-object, painted pixels and mouse click. Each test builds its own widgets on the
 * stack and they share no state, so the tests can run in any order.
 */
#include <KwcTest.h>
#include <Pixels.h>

#include <platform/VtPushButton.h>

class tst_VtPushButton : public QObject
{
    Q_OBJECT

private slots:
    void shouldKeepTheArgumentsOfEachConstructor();
    void shouldHaveItsOwnMetaObject();
    void shouldPaintLikeAPlainPushButton();
    void shouldClickLikeAPlainPushButton();
};

void tst_VtPushButton::shouldKeepTheArgumentsOfEachConstructor()
{
    // Declared before the buttons so that it is destroyed after them; a child destroyed first
    // takes itself off the parent, which then does not delete it a second time.
    QWidget parent;
    VODAD::VtPushButton plain(&parent);
    QCOMPARE(plain.parentWidget(), &parent);
    QVERIFY(plain.text().isEmpty());

    VODAD::VtPushButton withText(QStringLiteral("Play"), &parent);
    QCOMPARE(withText.text(), QStringLiteral("Play"));
    QCOMPARE(withText.parentWidget(), &parent);

    QPixmap iconPixmap(16, 16);
    iconPixmap.fill(Qt::red);
    VODAD::VtPushButton withIcon(QIcon(iconPixmap), QStringLiteral("Stop"), &parent);
    QCOMPARE(withIcon.text(), QStringLiteral("Stop"));
    QVERIFY(!withIcon.icon().isNull());
    QCOMPARE(withIcon.parentWidget(), &parent);

    // As with QPushButton, the parent may be left out.
    VODAD::VtPushButton textOnly(QStringLiteral("Play"));
    QCOMPARE(textOnly.text(), QStringLiteral("Play"));
    QVERIFY(!textOnly.parentWidget());
    VODAD::VtPushButton iconAndText(QIcon(iconPixmap), QStringLiteral("Stop"));
    QCOMPARE(iconAndText.text(), QStringLiteral("Stop"));
    QVERIFY(!iconAndText.parentWidget());
}

void tst_VtPushButton::shouldHaveItsOwnMetaObject()
{
    VODAD::VtPushButton button;
    QCOMPARE(button.metaObject()->className(), "VODAD::VtPushButton");
    // Without Q_OBJECT in the class, metaObject() would be the one of QPushButton and its
    // superclass QAbstractButton.
    QCOMPARE(button.metaObject()->superClass(), &QPushButton::staticMetaObject);
    QObject* object = &button;
    QCOMPARE(qobject_cast<VODAD::VtPushButton*>(object), &button);
}

void tst_VtPushButton::shouldPaintLikeAPlainPushButton()
{
    VODAD::VtPushButton ours(QStringLiteral("OK"), nullptr);
    QPushButton plain(QStringLiteral("OK"));
    // Both widgets need the same size and caption, since the pictures are compared pixel by pixel.
    ours.resize(80, 24);
    plain.resize(80, 24);
    QCOMPARE(KwcTest::grabImage(&ours), KwcTest::grabImage(&plain));
}

void tst_VtPushButton::shouldClickLikeAPlainPushButton()
{
    VODAD::VtPushButton button(QStringLiteral("OK"), nullptr);
    button.resize(80, 24);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    // Sends a press and a release at the centre of the button; the release inside it makes the
    // click.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

KWC_TEST_MAIN(tst_VtPushButton)
#include "tst_vtpushbutton.moc"
