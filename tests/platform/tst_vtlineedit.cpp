/*
 * Checks that VtLineEdit is a distinct type to Qt's meta-object system yet takes typed text as
 * QLineEdit does.
 */
#include <KwcTest.h>

#include <platform/VtLineEdit.h>

class tst_VtLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void shouldHaveItsOwnMetaObject();
    void shouldEditLikeAPlainLineEdit();
};

void tst_VtLineEdit::shouldHaveItsOwnMetaObject()
{
    QWidget parent;
    VODAD::VtLineEdit edit(&parent);
    QCOMPARE(edit.parentWidget(), &parent);
    QCOMPARE(edit.metaObject()->className(), "VODAD::VtLineEdit");
    // Without its own Q_OBJECT the class would report QLineEdit's meta-object, and the name,
    // superclass and cast checks would go wrong.
    QCOMPARE(edit.metaObject()->superClass(), &QLineEdit::staticMetaObject);
    QObject* object = &edit;
    QCOMPARE(qobject_cast<VODAD::VtLineEdit*>(object), &edit);
}

void tst_VtLineEdit::shouldEditLikeAPlainLineEdit()
{
    VODAD::VtLineEdit edit;
    QVERIFY(!edit.parentWidget());
    QSignalSpy edited(&edit, &QLineEdit::textEdited);
    QTest::keyClicks(&edit, QStringLiteral("abc"));
    QCOMPARE(edit.text(), QStringLiteral("abc"));
    // textEdited fires once per typed character, so "abc" gives 3.
    QCOMPARE(edited.count(), 3);
}

KWC_TEST_MAIN(tst_VtLineEdit)
#include "tst_vtlineedit.moc"
