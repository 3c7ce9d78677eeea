/*
 * Checks a frameless, translucent dialog by driving it with synthetic mouse events and reading
 * back its pixels. The tests reach the inner "bg" widget by its object name, then compare
 * geometry, position or grabbed colours after the dialog is shown, resized or dragged. Drag tests
 * press with QTest and move with a hand-built event, always in global coordinates, because the
 * dialog shifts under the pointer between moves. Tests that depend on size or position wait for
 * the window to be exposed first.
 */
#include <KwcTest.h>
#include <Pixels.h>

#include <SkinImages.h>

#include <widgets/QBmpDialog.h>

#include <QDir>
#include <QTemporaryDir>

// Lets a mouse button be stored in a QVariant, which the data column and QFETCH below need.
Q_DECLARE_METATYPE(Qt::MouseButton)

class tst_QBmpDialog : public QObject
{
    Q_OBJECT

private slots:
    void shouldBeFramelessAndTranslucent();
    void shouldKeepBgOverTheWholeDialog();
    // Qt Test runs a slot with the _data suffix first, then calls the test of the same name once
    // for every row it added.
    void shouldFollowTheDragOfAnyButton_data();
    void shouldFollowTheDragOfAnyButton();
    void shouldDragAChildDialogWithinItsParent();
    void shouldStretchItsFaceImageOverTheFace_data();
    void shouldStretchItsFaceImageOverTheFace();
};

namespace {

// Looks among direct children, so a deeper widget that happens to be called "bg" is not picked up.
// The result is null when there is no such child.
QWidget* bgOf(QBmpDialog& dialog)
{
    return dialog.findChild<QWidget*>(QStringLiteral("bg"), Qt::FindDirectChildrenOnly);
}

void sendMove(QWidget* target, const QPoint& globalPos, Qt::MouseButton button)
{
    // A move event reports no button as its cause; the one held down goes into the buttons mask.
    // The local position is worked out afresh from where the target stands now, so successive
    // moves stay right after the dialog has moved.
    QMouseEvent move(QEvent::MouseMove, target->mapFromGlobal(globalPos), globalPos, Qt::NoButton, button,
                     Qt::NoModifier);
    // Delivery is synchronous, so callers can compare the position on the next line.
    QApplication::sendEvent(target, &move);
}

} // namespace

void tst_QBmpDialog::shouldBeFramelessAndTranslucent()
{
    // Without a parent Qt makes it a plain window; QDialog's dialog type is gone.
    QBmpDialog window;
    QCOMPARE(window.windowFlags(), Qt::Window | Qt::FramelessWindowHint);
    QCOMPARE(window.windowType(), Qt::Window);
    QVERIFY(window.isWindow());
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));

    QWidget parent;
    QBmpDialog child(&parent);
    // With a parent no window bit is set, so the dialog lies inside the parent instead of opening
    // as a window of its own.
    QCOMPARE(child.windowFlags(), Qt::WindowFlags(Qt::FramelessWindowHint));
    QVERIFY(!child.isWindow());
    QCOMPARE(child.parentWidget(), &parent);

    QWidget* bg = bgOf(window);
    QVERIFY(bg);
    QVERIFY(!bg->isWindow());
    // The window has not been shown, so isVisible() would be false here; isHidden() tells whether
    // bg itself is kept from appearing along with it.
    QVERIFY(!bg->isHidden());
}

void tst_QBmpDialog::shouldKeepBgOverTheWholeDialog()
{
    // Styled the way a host gives the dialog its face.
    const QColor clrFace(200, 40, 40);
    QBmpDialog dialog;
    dialog.setStyleSheet(QStringLiteral("QWidget#bg { background-color: rgb(200, 40, 40); }"));
    dialog.resize(300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWidget* bg = bgOf(dialog);
    QCOMPARE(bg->geometry(), QRect(0, 0, 300, 200));

    // One side shrinks while the other grows, so a bg that can only follow in one direction fails.
    dialog.resize(120, 340);
    QCOMPARE(bg->geometry(), QRect(0, 0, 120, 340));
    const QImage image = KwcTest::grabImage(&dialog);
    QCOMPARE(image.size(), QSize(120, 340));
    QVERIFY(KwcTest::isFilledWith(image, image.rect(), clrFace));
}

void tst_QBmpDialog::shouldFollowTheDragOfAnyButton_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("overBg"); // events aimed at the "bg" child instead of the dialog

    QTest::newRow("left button") << Qt::LeftButton << false;
    QTest::newRow("right button") << Qt::RightButton << false;
    QTest::newRow("left button over bg") << Qt::LeftButton << true;
    QTest::newRow("middle button over bg") << Qt::MiddleButton << true;
}

void tst_QBmpDialog::shouldFollowTheDragOfAnyButton()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, overBg);

    QBmpDialog dialog;
    dialog.setGeometry(450, 380, 200, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.pos(), QPoint(450, 380));
    QWidget* target = overBg ? bgOf(dialog) : &dialog;

    // The press lands 50,20 inside the dialog (500-450, 400-380). The dialog has to keep that
    // offset: a pointer at 520,430 puts its corner at 470,410, and one at 400,300 puts it at
    // 350,280.
    QTest::mousePress(target, button, Qt::NoModifier, target->mapFromGlobal(QPoint(500, 400)));
    sendMove(target, QPoint(520, 430), button);
    QCOMPARE(dialog.pos(), QPoint(470, 410));

    // The pointer keeps its place on the dialog for every further move.
    sendMove(target, QPoint(400, 300), button);
    QCOMPARE(dialog.pos(), QPoint(350, 280));
    QTest::mouseRelease(target, button, Qt::NoModifier, target->mapFromGlobal(QPoint(400, 300)));
    QCOMPARE(dialog.pos(), QPoint(350, 280));
}

void tst_QBmpDialog::shouldDragAChildDialogWithinItsParent()
{
    QWidget parent;
    parent.setGeometry(100, 50, 400, 300);
    QBmpDialog dialog(&parent);
    dialog.setGeometry(30, 40, 100, 80);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QTest::mousePress(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The target point is derived from the dialog's own place, so the result does not depend on
    // where the parent window ended up. As pos() is relative to the parent, 30,40 moved by 25,-15
    // gives 55,25.
    sendMove(&dialog, dialog.mapToGlobal(QPoint(10, 10)) + QPoint(25, -15), Qt::LeftButton);
    QCOMPARE(dialog.pos(), QPoint(55, 25));
}

void tst_QBmpDialog::shouldStretchItsFaceImageOverTheFace_data()
{
    QTest::addColumn<QString>("file");   // in the test folder; "" for an empty name
    QTest::addColumn<bool>("shown");     // whether the picture is drawn

    QTest::newRow("a picture") << QStringLiteral("face.png") << true;
    QTest::newRow("a missing file") << QStringLiteral("missing.png") << false;
    QTest::newRow("a folder") << QStringLiteral("folder.png") << false;
    QTest::newRow("no name") << QString() << false;
}

void tst_QBmpDialog::shouldStretchItsFaceImageOverTheFace()
{
    QFETCH(QString, file);
    QFETCH(bool, shown);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QColor clrLeft(220, 0, 0);
    const QColor clrRight(0, 0, 220);
    const QColor clrSheet(0, 200, 0);
    // Columns 0 and 1 are red, 2 and 3 are blue. Stretched to a width of 100, the colours meet
    // near x = 50.
    QVERIFY(KwcTest::columnImage(QSize(4, 4), [&](int x) { return x < 2 ? clrLeft : clrRight; })
                .save(dir.filePath(QStringLiteral("face.png"))));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    // filePath() of an empty name would give the folder's own path, so the row without a name
    // needs a null string.
    const QString strPath = file.isEmpty() ? QString() : dir.filePath(file);

    QBmpDialog dialog;
    dialog.setStyleSheet(QStringLiteral("QWidget#bg { background-color: rgb(0, 200, 0); }"));
    // Set through the property first, then once more to replace it.
    QVERIFY(dialog.setProperty("faceImage", dir.filePath(QStringLiteral("face.png"))));
    dialog.setFaceImage(strPath);
    // The path reads back as given in the failing rows too, where no picture can be drawn from it.
    QCOMPARE(dialog.property("faceImage").toString(), strPath);
    dialog.resize(100, 40);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QImage image = KwcTest::grabImage(bgOf(dialog));
    // Both samples lie far from the seam, where scaling may blend the colours. A picture drawn
    // unscaled would show blue at x = 2 and the green sheet at x = 97.
    QCOMPARE(image.pixelColor(2, 20), shown ? clrLeft : clrSheet);
    QCOMPARE(image.pixelColor(97, 20), shown ? clrRight : clrSheet);
}

KWC_TEST_MAIN(tst_QBmpDialog)
#include "tst_qbmpdialog.moc"
