/*
 * Checks a line edit with a folder button at its right end that opens a file or directory dialog
 * and puts the chosen path into the field. The dialog blocks its caller until it is closed, so a
 * helper object is armed first; it answers the dialog from within and records what it saw. The
 * dialog type chooses which dialog opens, while the caption, start folder, name filter and
 * directory option are stored separately and can be set in any order, by setter, property or style
 * sheet. Further tests cover the button's geometry next to the buttons QLineEdit adds itself, its
 * accessible name and its style sheet. A temporary folder made once at the start serves the dialog
 * tests.
 */
#include <FileDialogAnswerer.h>
#include <KwcTest.h>
#include <MessageCapture.h>
#include <Pixels.h>

#include <widgets/VtLineEditWithDirButton.h>

#include <QAccessible>
#include <QDir>
#include <QMetaProperty>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>

#include <limits>

// Enumerations of QFileDialog need this before they can be stored in QVariant and used as test
// data columns.
Q_DECLARE_METATYPE(QFileDialog::Option)
Q_DECLARE_METATYPE(QFileDialog::AcceptMode)
Q_DECLARE_METATYPE(QFileDialog::FileMode)
Q_DECLARE_METATYPE(QFileDialog::Options)

namespace {

// getExistingDirectory with ShowDirsOnly asks for this mode: Qt 5 reports it
// under its deprecated name, Qt 6 as Directory (with the option kept).
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
const QFileDialog::FileMode directoryOnly = QFileDialog::Directory;
#else
// Turns off the deprecation warning for this one use; the matching pop restores it for the rest of
// the code.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
const QFileDialog::FileMode directoryOnly = QFileDialog::DirectoryOnly;
QT_WARNING_POP
#endif

QToolButton* buttonOf(KWC::VtLineEditWithDirButton& edit)
{
    // Takes the first tool button among the direct children. The clear button and action buttons
    // of QLineEdit are tool buttons too, but the tests add them after construction, when the
    // folder button is already there.
    return edit.findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
}

// What the field asks a dialog for, as the host sets it up.
enum Setup {
    Nothing,
    OpenFileTexts,              // SetOpenFile alone
    SaveFileTexts,              // SetDialogType(save), then SetSaveFile
    // Paired with the entry above to show that the order of the two calls does not matter.
    SaveFileTextsFirst,         // SetSaveFile, then SetDialogType(save)
    DirectoryTexts,             // SetSelectDirectory alone
    DirectoryType,              // SetDialogType(directory) alone
    DirectoryTypeAndTexts,      // SetDialogType(directory), then SetSelectDirectory
    OpenTextsWithDirectoryType  // SetOpenFile, then SetDialogType(directory)
};

} // namespace

Q_DECLARE_METATYPE(Setup)

class tst_VtLineEditWithDirButton : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot of this name once, before the first test.
    void initTestCase();
    void shouldSetUpTheFolderButtonAndTheMargin();
    void shouldKeepTheButtonAtTheRightEdgeCentred_data();
    void shouldKeepTheButtonAtTheRightEdgeCentred();
    void shouldOpenTheDialogOfItsTypeWithTheStoredTexts_data();
    void shouldOpenTheDialogOfItsTypeWithTheStoredTexts();
    void shouldTakeTheChosenPathAsTheWholeText_data();
    void shouldTakeTheChosenPathAsTheWholeText();
    void shouldOpenNoDialogForAnUnlistedType_data();
    void shouldOpenNoDialogForAnUnlistedType();
    void shouldOpenTheDialogFromTheBrowseSlot();
    void shouldRoundTripEveryProperty_data();
    void shouldRoundTripEveryProperty();
    void shouldShareOneStateBetweenSettersAndProperties();
    void shouldNameTheFolderButtonUnlessTheHostDoes();
    void shouldStyleTheButtonSilentlyAsBefore();
    void shouldKeepTheButtonAndTextClearOfTrailingButtons_data();
    void shouldKeepTheButtonAndTextClearOfTrailingButtons();
    void shouldBuildWithoutAParent();

private:
    // Clicks the folder button while the answerer handles the dialog.
    KwcTest::SeenDialog clickAndAnswer(KWC::VtLineEditWithDirButton& edit, const QString& strChoice);

    // Holds an empty clip.mp4 and a folder named clips. It lives as long as the test object and is
    // removed from disk with it, so a test must not rely on what another one added.
    QTemporaryDir m_dir;
};

void tst_VtLineEditWithDirButton::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("clips")));
    QFile file(m_dir.filePath(QStringLiteral("clip.mp4")));
    // Opening for writing creates the file. It may stay empty, as the dialogs need it to exist but
    // nothing reads it.
    QVERIFY(file.open(QIODevice::WriteOnly));
}

KwcTest::SeenDialog tst_VtLineEditWithDirButton::clickAndAnswer(KWC::VtLineEditWithDirButton& edit,
                                                                const QString& strChoice)
{
    KwcTest::FileDialogAnswerer answerer;
    // Must come before the click, which does not return while a dialog is open. A null choice is
    // what callers pass to have the dialog cancelled.
    answerer.arm(strChoice);
    QTest::mouseClick(buttonOf(edit), Qt::LeftButton);
    // When no dialog came up, the record says so in its found member instead of failing here;
    // callers check it.
    return answerer.seen();
}

void tst_VtLineEditWithDirButton::shouldSetUpTheFolderButtonAndTheMargin()
{
    QWidget parent;
    KWC::VtLineEditWithDirButton edit(&parent);
    QCOMPARE(edit.parentWidget(), &parent);
    QCOMPARE(edit.metaObject()->superClass(), &VODAD::VtLineEdit::staticMetaObject);
    // At or above the offset means that the slot is declared by this class and not inherited. A
    // missing slot gives -1 and fails too.
    QVERIFY(edit.metaObject()->indexOfSlot("onDirButtonClicked()") >= edit.metaObject()->methodOffset());
    QCOMPARE(edit.textMargins(), QMargins(0, 0, 20, 0));

    QToolButton* button = buttonOf(edit);
    QVERIFY(button);
    QVERIFY(!button->isWindow());
    QVERIFY(!button->icon().isNull());
    // QIcon has no comparison of its own, so both icons are rendered at the button's icon size and
    // compared as images.
    QCOMPARE(button->icon().pixmap(20, 20).toImage(),
             edit.style()->standardIcon(QStyle::SP_DirIcon).pixmap(20, 20).toImage());
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(button->styleSheet(), QStringLiteral("background:transparent;"));
    QVERIFY(button->autoRaise());
    QCOMPARE(button->iconSize(), QSize(20, 20));
    // Without a cursor of its own the button would inherit the text cursor of the field around it.
    QVERIFY(button->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(edit.cursor().shape(), Qt::IBeamCursor);
}

void tst_VtLineEditWithDirButton::shouldKeepTheButtonAtTheRightEdgeCentred_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("button");

    // The 21 pixel square ends at the right edge, so x is 200 - 21 = 179. Its middle row, 10 below
    // its top, lies on the field's middle row (24 - 1) / 2 = 11, which gives y = 1. A height of 25
    // has middle row 12 and gives y = 2.
    QTest::newRow("200 x 24") << QSize(200, 24) << QRect(179, 1, 21, 21);
    QTest::newRow("200 x 25") << QSize(200, 25) << QRect(179, 2, 21, 21);
    QTest::newRow("taller, odd") << QSize(120, 41) << QRect(99, 10, 21, 21);
    // Lower than the square: it overhangs above, centred on the middle row.
    QTest::newRow("lower than the button") << QSize(60, 12) << QRect(39, -5, 21, 21);
}

void tst_VtLineEditWithDirButton::shouldKeepTheButtonAtTheRightEdgeCentred()
{
    QFETCH(QSize, size);
    QFETCH(QRect, button);

    QWidget window;
    window.resize(400, 100);
    KWC::VtLineEditWithDirButton edit(&window);
    VODAD::VtLineEdit plain(&window);
    // Neither takes focus: a focus frame would tell them apart everywhere.
    edit.setFocusPolicy(Qt::NoFocus);
    plain.setFocusPolicy(Qt::NoFocus);
    edit.setGeometry(0, 0, 300, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // From another size, so that the field has to follow a real resize.
    edit.resize(size);
    plain.setGeometry(0, 50, size.width(), size.height());
    QCOMPARE(buttonOf(edit)->geometry(), button);

    // On pixels: the field differs from a plain one only where the button is.
    const QImage image = KwcTest::grabImage(&edit);
    // The plain field has the same size and no text, so whatever differs must come from the folder
    // button.
    const QImage imagePlain = KwcTest::grabImage(&plain);
    QCOMPARE(image.size(), imagePlain.size());
    QRect rcDiff;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Widens the rectangle to take in every differing pixel; it ends up as the bounding
            // box of the difference.
            if (image.pixelColor(x, y) != imagePlain.pixelColor(x, y))
                rcDiff |= QRect(x, y, 1, 1);
        }
    }
    // An empty box would mean that the button painted nothing at all.
    QVERIFY(!rcDiff.isEmpty());
    QVERIFY2(button.contains(rcDiff), qPrintable(QStringLiteral("painted outside the button: %1,%2 %3x%4")
                                                     .arg(rcDiff.x()).arg(rcDiff.y())
                                                     .arg(rcDiff.width()).arg(rcDiff.height())));
}

void tst_VtLineEditWithDirButton::shouldOpenTheDialogOfItsTypeWithTheStoredTexts_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QFileDialog::Option>("option");        // given to SetSelectDirectory
    QTest::addColumn<QFileDialog::AcceptMode>("acceptMode");
    QTest::addColumn<QFileDialog::FileMode>("fileMode");
    QTest::addColumn<QFileDialog::Options>("options");
    QTest::addColumn<QString>("title");                    // the caption, or Qt's default title
    QTest::addColumn<bool>("inTempDir");                    // starts in the folder a setter gave
    QTest::addColumn<QStringList>("nameFilters");

    // For rows whose setup passes no option, and so has no use for this column.
    const QFileDialog::Option noOption = QFileDialog::Option(0);
    const QFileDialog::Options none;
    // Read from a fresh dialog rather than spelled out, since the default filter text is Qt's own
    // and may be translated.
    const QStringList allFiles = QFileDialog().nameFilters();
    const QStringList clips(QStringLiteral("Clips (*.mp4)"));
    // Without a caption Qt's dialogs carry their own default titles.
    const QString openTitle = QFileDialog::tr("Open");
    const QString directoryTitle = QFileDialog::tr("Find Directory");

    QTest::newRow("fresh field: open, nothing set")
        << Nothing << noOption << QFileDialog::AcceptOpen << QFileDialog::ExistingFile << none << openTitle
        << false << allFiles;
    QTest::newRow("open")
        << OpenFileTexts << noOption << QFileDialog::AcceptOpen << QFileDialog::ExistingFile << none
        << QStringLiteral("Open clip") << true << clips;
    QTest::newRow("save")
        << SaveFileTexts << noOption << QFileDialog::AcceptSave << QFileDialog::AnyFile << none
        << QStringLiteral("Save clip") << true << clips;
    QTest::newRow("save, texts before the type")
        << SaveFileTextsFirst << noOption << QFileDialog::AcceptSave << QFileDialog::AnyFile << none
        << QStringLiteral("Save clip") << true << clips;
    // The texts of a directory dialog do not switch the type, so the field still opens a file
    // dialog, and the option given has no effect on it.
    QTest::newRow("directory texts alone still open a file")
        << DirectoryTexts << QFileDialog::DontResolveSymlinks << QFileDialog::AcceptOpen
        << QFileDialog::ExistingFile << none << QStringLiteral("Folder") << true << allFiles;
    // The type alone is enough: the stored option starts as ShowDirsOnly, and without a caption
    // Qt's own title appears.
    QTest::newRow("directory, default option: directories only")
        << DirectoryType << noOption << QFileDialog::AcceptOpen << directoryOnly
        << QFileDialog::Options(QFileDialog::ShowDirsOnly) << directoryTitle << false << allFiles;
    QTest::newRow("directory, directories only")
        << DirectoryTypeAndTexts << QFileDialog::ShowDirsOnly << QFileDialog::AcceptOpen
        << directoryOnly << QFileDialog::Options(QFileDialog::ShowDirsOnly)
        << QStringLiteral("Folder") << true << allFiles;
    // The option given replaces the default instead of adding to it. Without ShowDirsOnly the
    // dialog uses the plain Directory mode under both Qt versions.
    QTest::newRow("directory, another option")
        << DirectoryTypeAndTexts << QFileDialog::DontResolveSymlinks << QFileDialog::AcceptOpen
        << QFileDialog::Directory << QFileDialog::Options(QFileDialog::DontResolveSymlinks)
        << QStringLiteral("Folder") << true << allFiles;
    // Caption and start folder are shared between the dialog types, so those given for opening a
    // file turn up in the directory dialog. The name filter does not apply there, and the list
    // stays at its default.
    QTest::newRow("open texts with the directory type")
        << OpenTextsWithDirectoryType << noOption << QFileDialog::AcceptOpen << directoryOnly
        << QFileDialog::Options(QFileDialog::ShowDirsOnly) << QStringLiteral("Open clip") << true << allFiles;
}

void tst_VtLineEditWithDirButton::shouldOpenTheDialogOfItsTypeWithTheStoredTexts()
{
    QFETCH(Setup, setup);
    QFETCH(QFileDialog::Option, option);
    QFETCH(QFileDialog::AcceptMode, acceptMode);
    QFETCH(QFileDialog::FileMode, fileMode);
    QFETCH(QFileDialog::Options, options);
    QFETCH(QString, title);
    QFETCH(bool, inTempDir);
    QFETCH(QStringList, nameFilters);

    const QString strDir = m_dir.path();
    const QString strClips = QStringLiteral("Clips (*.mp4)");
    // A fresh field for every row, so that no setting leaks from one setup into the next.
    KWC::VtLineEditWithDirButton edit(nullptr);
    switch (setup) {
    case Nothing:
        break;
    case OpenFileTexts:
        edit.SetOpenFile(QStringLiteral("Open clip"), strDir, strClips);
        break;
    case SaveFileTexts:
        edit.SetDialogType(KWC::DialogType_SaveFile);
        edit.SetSaveFile(QStringLiteral("Save clip"), strDir, strClips);
        break;
    case SaveFileTextsFirst:
        edit.SetSaveFile(QStringLiteral("Save clip"), strDir, strClips);
        edit.SetDialogType(KWC::DialogType_SaveFile);
        break;
    case DirectoryTexts:
        edit.SetSelectDirectory(QStringLiteral("Folder"), strDir, option);
        break;
    case DirectoryType:
        edit.SetDialogType(KWC::DialogType_SelectDirectory);
        break;
    case DirectoryTypeAndTexts:
        edit.SetDialogType(KWC::DialogType_SelectDirectory);
        edit.SetSelectDirectory(QStringLiteral("Folder"), strDir, option);
        break;
    case OpenTextsWithDirectoryType:
        edit.SetOpenFile(QStringLiteral("Open clip"), strDir, strClips);
        edit.SetDialogType(KWC::DialogType_SelectDirectory);
        break;
    }
    edit.resize(200, 24);
    // A known text, so that the check after cancelling can tell an untouched field from a cleared
    // one.
    edit.setText(QStringLiteral("kept"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));

    const KwcTest::SeenDialog seen = clickAndAnswer(edit, QString());
    QVERIFY(seen.found);
    // The field itself must be the dialog's parent, which also ties the modal dialog to the
    // field's window.
    QCOMPARE(seen.parent, &edit);
    QVERIFY(seen.modal);
    QCOMPARE(seen.acceptMode, acceptMode);
    QCOMPARE(seen.fileMode, fileMode);
    QCOMPARE(seen.options, options);
    QCOMPARE(seen.title, title);
    // Without a start folder Qt chooses one itself, so there is nothing fixed to compare with.
    if (inTempDir)
        QCOMPARE(seen.directory, QDir(strDir).absolutePath());
    QCOMPARE(seen.nameFilters, nameFilters);
    // Cancelled: the text stays as it was.
    QCOMPARE(edit.text(), QStringLiteral("kept"));
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_VtLineEditWithDirButton::shouldTakeTheChosenPathAsTheWholeText_data()
{
    QTest::addColumn<int>("type");       // KWC::DialogType_e
    QTest::addColumn<QString>("choice"); // chosen in the dialog, relative to the test folder

    QTest::newRow("open an existing file") << int(KWC::DialogType_OpenFile) << QStringLiteral("clip.mp4");
    // This file does not exist beforehand; a save dialog has to accept such a name where an open
    // dialog would refuse it.
    QTest::newRow("save under a new name") << int(KWC::DialogType_SaveFile) << QStringLiteral("new.mp4");
    QTest::newRow("select a folder") << int(KWC::DialogType_SelectDirectory) << QStringLiteral("clips");
}

void tst_VtLineEditWithDirButton::shouldTakeTheChosenPathAsTheWholeText()
{
    QFETCH(int, type);
    QFETCH(QString, choice);

    KWC::VtLineEditWithDirButton edit(nullptr);
    edit.SetDialogType(KWC::DialogType_e(type));
    // Used here for its start folder with all three types. It must leave the type set just before
    // as it is, or the save and folder rows would open the wrong dialog.
    edit.SetOpenFile(QString(), m_dir.path(), QString());
    edit.resize(200, 24);
    // Some text is already there so that a path inserted into it or added to it, instead of
    // replacing it, fails the comparison.
    edit.setText(QStringLiteral("old text that is longer than the path"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));

    const QString strChoice = m_dir.filePath(choice);
    QVERIFY(clickAndAnswer(edit, strChoice).found);
    QCOMPARE(edit.text(), strChoice);
}

void tst_VtLineEditWithDirButton::shouldOpenNoDialogForAnUnlistedType_data()
{
    QTest::addColumn<int>("type");

    QTest::newRow("3") << 3;
    QTest::newRow("7") << 7;
    QTest::newRow("-1") << -1;
    // The extremes of int catch a type that is used as an index or in arithmetic before it has
    // been checked.
    QTest::newRow("largest int") << std::numeric_limits<int>::max();
    QTest::newRow("smallest int") << std::numeric_limits<int>::min();
}

void tst_VtLineEditWithDirButton::shouldOpenNoDialogForAnUnlistedType()
{
    QFETCH(int, type);

    KWC::VtLineEditWithDirButton edit;
    // What a host's cast of a stored number does.
    edit.SetDialogType(static_cast<KWC::DialogType_e>(type));
    // The value is stored as given, without being clamped to a listed type; it is the click that
    // has to ignore it.
    QCOMPARE(int(edit.dialogType()), type);
    edit.SetOpenFile(QStringLiteral("Open clip"), m_dir.path(), QString());
    edit.resize(200, 24);
    edit.setText(QStringLiteral("kept"));
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));

    // A dialog would block the click until the answerer, armed to choose a
    // file, found and accepted it.
    const KwcTest::SeenDialog seen = clickAndAnswer(edit, m_dir.filePath(QStringLiteral("clip.mp4")));
    QVERIFY(!seen.found);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(edit.text(), QStringLiteral("kept"));

    // The slot a form connects behaves as the button.
    KwcTest::FileDialogAnswerer answerer;
    // The first answerer belonged to the click helper and is gone by now, so the slot call needs
    // one of its own.
    answerer.arm(m_dir.filePath(QStringLiteral("clip.mp4")));
    edit.browse();
    QVERIFY(!answerer.seen().found);
    QCOMPARE(edit.text(), QStringLiteral("kept"));
}

void tst_VtLineEditWithDirButton::shouldOpenTheDialogFromTheBrowseSlot()
{
    KWC::VtLineEditWithDirButton edit;
    edit.setDialogType(KWC::DialogType_SelectDirectory);
    edit.setStartDirectory(m_dir.path());
    edit.resize(200, 24);

    KwcTest::FileDialogAnswerer answerer;
    const QString strChoice = m_dir.filePath(QStringLiteral("clips"));
    answerer.arm(strChoice);
    // Calls the slot by name, as a connection made in a form would. The call returns after the
    // dialog has closed, so the answer can be read on the next line. The field has not been shown,
    // and the slot must work even so.
    QVERIFY(QMetaObject::invokeMethod(&edit, "browse"));
    QVERIFY(answerer.seen().found);
    QCOMPARE(answerer.seen().parent, &edit);
    QCOMPARE(answerer.seen().fileMode, directoryOnly);
    QCOMPARE(edit.text(), strChoice);
}

void tst_VtLineEditWithDirButton::shouldRoundTripEveryProperty_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("initial");  // after construction
    QTest::addColumn<QVariant>("value");

    // fromValue() keeps the enumeration's own type, so the comparison below covers the type of the
    // property's value as well as its number.
    QTest::newRow("dialogType") << QByteArray("dialogType") << QVariant::fromValue(KWC::DialogType_OpenFile)
                                << QVariant::fromValue(KWC::DialogType_SelectDirectory);
    QTest::newRow("dialogCaption") << QByteArray("dialogCaption") << QVariant(QString())
                                   << QVariant(QStringLiteral("Pick a clip"));
    QTest::newRow("startDirectory") << QByteArray("startDirectory") << QVariant(QString())
                                    << QVariant(QStringLiteral("/media/clips"));
    QTest::newRow("nameFilter") << QByteArray("nameFilter") << QVariant(QString())
                                << QVariant(QStringLiteral("Clips (*.mp4)"));
    // The initial value is the one behind the directory rows above whose setup gives no option.
    QTest::newRow("directoryOption") << QByteArray("directoryOption")
                                     << QVariant::fromValue(QFileDialog::ShowDirsOnly)
                                     << QVariant::fromValue(QFileDialog::DontResolveSymlinks);
}

void tst_VtLineEditWithDirButton::shouldRoundTripEveryProperty()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, initial);
    QFETCH(QVariant, value);

    KWC::VtLineEditWithDirButton edit;
    const QMetaProperty property = edit.metaObject()->property(edit.metaObject()->indexOfProperty(name));
    QVERIFY(property.isValid());
    QVERIFY(property.isWritable());
    // Designable properties are the ones a form editor such as Qt Designer offers for editing.
    QVERIFY(property.isDesignable());
    QCOMPARE(property.read(&edit), initial);
    // write() returns false when the value cannot be converted to the property's type, so a
    // mismatch fails here and not in the comparison that follows.
    QVERIFY(property.write(&edit, value));
    QCOMPARE(property.read(&edit), value);
}

void tst_VtLineEditWithDirButton::shouldShareOneStateBetweenSettersAndProperties()
{
    KWC::VtLineEditWithDirButton edit;
    // Both families of setters write the same stored values, so the getters must show whichever
    // call came last.
    edit.SetSaveFile(QStringLiteral("Save"), QStringLiteral("/tmp"), QStringLiteral("*.mp4"));
    QCOMPARE(edit.dialogCaption(), QStringLiteral("Save"));
    QCOMPARE(edit.startDirectory(), QStringLiteral("/tmp"));
    QCOMPARE(edit.nameFilter(), QStringLiteral("*.mp4"));
    edit.SetSelectDirectory(QStringLiteral("Folder"), QStringLiteral("/var"), QFileDialog::ReadOnly);
    QCOMPARE(edit.dialogCaption(), QStringLiteral("Folder"));
    QCOMPARE(edit.startDirectory(), QStringLiteral("/var"));
    // SetSelectDirectory takes no filter, so the one from SetSaveFile must still be there.
    QCOMPARE(edit.nameFilter(), QStringLiteral("*.mp4"));
    QCOMPARE(edit.directoryOption(), QFileDialog::ReadOnly);
    edit.SetDialogType(KWC::DialogType_SaveFile);
    QCOMPARE(edit.property("dialogType").value<KWC::DialogType_e>(), KWC::DialogType_SaveFile);
    // As a style sheet reaches it.
    edit.setStyleSheet(QStringLiteral("KWC--VtLineEditWithDirButton { qproperty-nameFilter: \"Clips (*.mkv)\"; }"));
    // The field is not shown in this test, and qproperty- rules take effect when a widget is
    // polished, so that is forced here.
    edit.ensurePolished();
    QCOMPARE(edit.nameFilter(), QStringLiteral("Clips (*.mkv)"));
}

void tst_VtLineEditWithDirButton::shouldNameTheFolderButtonUnlessTheHostDoes()
{
    const QString strBrowse = QStringLiteral("Browse\u2026");
    KWC::VtLineEditWithDirButton edit;
    QToolButton* pButton = buttonOf(edit);
    QCOMPARE(pButton->accessibleName(), strBrowse);
    QCOMPARE(pButton->toolTip(), strBrowse);
    // Asks through the accessibility interface, which is where a screen reader gets the name from.
    QCOMPARE(QAccessible::queryAccessibleInterface(pButton)->text(QAccessible::Name), strBrowse);

    // A language change keeps what the host gave and renames the rest.
    pButton->setToolTip(QStringLiteral("Pick the export folder"));
    // Qt sends this event when a translator is installed or removed. None is installed here, so
    // the renamed texts come out the same as before.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&edit, &change);
    QCOMPARE(pButton->toolTip(), QStringLiteral("Pick the export folder"));
    // The two texts are judged separately: a tool tip set by the host must not stop the accessible
    // name from being kept up.
    QCOMPARE(pButton->accessibleName(), strBrowse);
    pButton->setAccessibleName(QStringLiteral("Export folder"));
    // The second round covers the reverse case, an accessible name that the host has set.
    QApplication::sendEvent(&edit, &change);
    QCOMPARE(pButton->accessibleName(), QStringLiteral("Export folder"));
}

void tst_VtLineEditWithDirButton::shouldStyleTheButtonSilentlyAsBefore()
{
    // The same button styled with the sheet that also named "borderstyle",
    // a property Qt does not know and reports (debug under Qt 5, a warning
    // under Qt 6) each time it styles the button.
    QWidget window;
    window.resize(300, 100);
    // Starts before the field is built, so that messages from its construction, first styling and
    // painting are all caught.
    KwcTest::MessageCapture messages;
    auto* pEdit = new KWC::VtLineEditWithDirButton(&window);
    pEdit->setGeometry(0, 0, 200, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Grabbed before the sheet is replaced below, since the same button is then used for the
    // comparison image.
    const QImage imageOurs = KwcTest::grabImage(buttonOf(*pEdit));
    QCOMPARE(messages.messages(QtDebugMsg), QStringList());
    QCOMPARE(messages.messages(QtWarningMsg), QStringList());

    QToolButton* pButton = buttonOf(*pEdit);
    const QRegularExpression reUnknown(QStringLiteral("Unknown property borderstyle"));
    QImage imageBefore;
    {
        // This sheet is expected to cause complaints, so a second capture takes them for the
        // length of this block and keeps them out of the test output.
        KwcTest::MessageCapture quiet(KwcTest::MessageCapture::Mode::Swallow);
        pButton->setStyleSheet(QStringLiteral("background:transparent;borderstyle:solid;"));
        imageBefore = KwcTest::grabImage(pButton);
        // Makes sure that the comparison sheet really was parsed and reported. Either level will
        // do, as it depends on the Qt version.
        QVERIFY(!quiet.messages(QtDebugMsg).filter(reUnknown).isEmpty()
                || !quiet.messages(QtWarningMsg).filter(reUnknown).isEmpty());
    }
    QCOMPARE(imageOurs, imageBefore);
}

void tst_VtLineEditWithDirButton::shouldKeepTheButtonAndTextClearOfTrailingButtons_data()
{
    QTest::addColumn<bool>("clearButton");
    QTest::addColumn<int>("trailingActions");
    QTest::addColumn<int>("leadingActions");

    QTest::newRow("clear button") << true << 0 << 0;
    QTest::newRow("a trailing action") << false << 1 << 0;
    QTest::newRow("clear button and two trailing actions") << true << 2 << 0;
    // A leading action sits at the other end of the field, so the folder button must not move for
    // it.
    QTest::newRow("leading action only") << false << 0 << 1;
    QTest::newRow("clear button and a leading action") << true << 0 << 1;
}

void tst_VtLineEditWithDirButton::shouldKeepTheButtonAndTextClearOfTrailingButtons()
{
    QFETCH(bool, clearButton);
    QFETCH(int, trailingActions);
    QFETCH(int, leadingActions);

    KWC::VtLineEditWithDirButton edit;
    edit.resize(200, 24);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // The place of the button with nothing beside it, used below both to detect the shift and to
    // check the return.
    const QRect rcAlone = buttonOf(edit)->geometry();
    QCOMPARE(rcAlone, QRect(179, 1, 21, 21));

    // Added while shown, after the button was placed.
    const QIcon icon = edit.style()->standardIcon(QStyle::SP_FileIcon);
    edit.setClearButtonEnabled(clearButton);
    QList<QAction*> lstActions;
    for (int i = 0; i < trailingActions; ++i)
        lstActions << edit.addAction(icon, QLineEdit::TrailingPosition);
    for (int i = 0; i < leadingActions; ++i)
        lstActions << edit.addAction(icon, QLineEdit::LeadingPosition);
    // Eighty wide letters do not fit into 200 pixels, so the field has to scroll. The clear button
    // also needs some text before it appears.
    edit.setText(QString(80, QLatin1Char('W')));
    // The clear button fades in with the text; its animation is let finish,
    // as one still running when the field goes is never freed.
    for (QWidget* pChild : edit.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Only widgets that can fade have this property; the folder button and other children
        // without it are skipped.
        if (pChild->property("opacity").isValid())
            QTRY_COMPARE(pChild->property("opacity").toReal(), 1.0);
    }

    const QRect rcButton = buttonOf(edit)->geometry();
    // Making room is a purely horizontal move: size and top stay as they were alone.
    QCOMPARE(rcButton.size(), QSize(21, 21));
    QCOMPARE(rcButton.top(), 1);
    QList<QWidget*> lstSide;
    for (QWidget* pChild : edit.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // What remains are the buttons added above. isVisibleTo() leaves out children that are
        // hidden within the field.
        if (pChild != buttonOf(edit) && pChild->isVisibleTo(&edit))
            lstSide << pChild;
    }
    // Guards the loop that follows, which would pass without checking anything if the list were
    // empty by mistake. The row with a clear button and two trailing actions must give 1 + 2 + 0 =
    // 3.
    QCOMPARE(lstSide.size(), int(clearButton) + trailingActions + leadingActions);
    for (QWidget* pSide : lstSide)
        QVERIFY2(!pSide->geometry().intersects(rcButton), qPrintable(pSide->metaObject()->className()));
    // The clear button sits at the trailing end as well, so it counts the same as a trailing
    // action. Alone, the folder button's last column is 179 + 21 - 1 = 199.
    if (clearButton || trailingActions > 0)
        QVERIFY(rcButton.right() < rcAlone.right());
    else
        QCOMPARE(rcButton, rcAlone);

    // The text scrolls, at the next paint, so that its end stays left of
    // the button; the cursor rectangle has 5 pixels to spare on each side.
    edit.setCursorPosition(edit.text().length());
    // The image is thrown away; the grab is there to force the paint in which the field scrolls to
    // its cursor.
    KwcTest::grabImage(&edit);
    QVERIFY(edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() < rcButton.left());

    // Taken away again, the button goes back to the edge.
    edit.setClearButtonEnabled(false);
    for (QAction* pAction : lstActions)
        edit.removeAction(pAction);
    // Compared straight after the removal, so the button has to move back without waiting for the
    // event loop or another resize.
    QCOMPARE(buttonOf(edit)->geometry(), rcAlone);
}

void tst_VtLineEditWithDirButton::shouldBuildWithoutAParent()
{
    KWC::VtLineEditWithDirButton edit;
    QVERIFY(!edit.parentWidget());
    // Given a parent, the second field is owned by it and deleted with it, so the test does not
    // free it.
    auto* pOwned = new KWC::VtLineEditWithDirButton(&edit);
    QCOMPARE(pOwned->parentWidget(), &edit);
}

KWC_TEST_MAIN(tst_VtLineEditWithDirButton)
#include "tst_vtlineeditwithdirbutton.moc"
