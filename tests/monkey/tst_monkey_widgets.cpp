// Random input and host calls on the small widgets and the platform base
// classes: nothing may crash, warn or leak.
#include "MonkeyDriver.h"

#include <FileDialogAnswerer.h>
#include <KwcTest.h>

#include <platform/VtLineEdit.h>
#include <platform/VtPushButton.h>
#include <widgets/QBmpDialog.h>
#include <widgets/QBorderWidget.h>
#include <widgets/VtLineEditEx.h>
#include <widgets/VtLineEditWithDirButton.h>

#include <QClipboard>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

using KwcMonkey::Driver;
using KwcMonkey::Host;
using KwcMonkey::Run;

namespace {

// Calls every line edit gets, whatever its class.
void addLineEditCalls(Driver& driver, QLineEdit* edit, std::vector<std::function<void()>>& calls)
{
    // Qt's line control takes a text in quadratic time (it copies the left
    // part of the text once per character): 100,000 characters cost minutes
    // under the sanitizers and test nothing of ours, so line edits get at
    // most 2,000.
    calls.push_back([&driver, edit] { edit->setText(driver.text().left(2000)); });
    calls.push_back([&driver, edit] { edit->insert(driver.text().left(2000)); });
    // Up to Qt's own default of 32,767: with a larger limit every insert
    // copies the whole growing text character by character.
    calls.push_back([&driver, edit] { edit->setMaxLength(qMin(driver.extremeInt(-5, 50), 32767)); });
    calls.push_back([&driver, edit] { edit->setReadOnly(driver.oneIn(4)); });
    calls.push_back([&driver, edit] { edit->setCursorPosition(driver.extremeInt()); });
    // Qt's own line control warns about a start outside the text and adds
    // start and length unchecked: only selections inside the text are fair.
    calls.push_back([&driver, edit] {
        const int nStart = driver.between(0, edit->text().size());
        edit->setSelection(nStart, driver.between(-nStart, edit->text().size() - nStart));
    });
    calls.push_back([&driver, edit] { edit->setPlaceholderText(driver.text()); });
    calls.push_back([&driver, edit] {
        edit->setAlignment(driver.pick({Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter}));
    });
    calls.push_back([edit] { edit->clear(); });
}

// Pastes go the same quadratic way (see addLineEditCalls): both clipboards,
// which Ctrl+C and a selection fill, are kept short between steps.
QString keepClipboardShort()
{
    QClipboard* pClipboard = QApplication::clipboard();
    for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (pClipboard->text(mode).size() > 1000)
            pClipboard->setText(pClipboard->text(mode).left(1000), mode);
    }
    return QString();
}

} // namespace

class tst_MonkeyWidgets : public QObject
{
    Q_OBJECT

private slots:
    void shouldSurviveRandomInputOnFramelessDialog();
    void shouldSurviveRandomInputOnBorderWidget();
    void shouldSurviveRandomInputOnMarkedLineEdit();
    void shouldSurviveRandomInputOnLineEditWithFolderButton();
    void shouldSurviveRandomInputOnBaseLineEditAndPushButton();
};

void tst_MonkeyWidgets::shouldSurviveRandomInputOnFramelessDialog()
{
    Driver driver(0x4b570701);
    QBmpDialog dialog;
    dialog.resize(300, 200);
    dialog.show();

    Run run{driver, &dialog, {}, {}};
    run.calls.push_back([&driver, &dialog] {
        dialog.setStyleSheet(driver.pick({QStringLiteral("QWidget#bg { background: rgb(10, 20, 30); }"),
                                          QStringLiteral("QWidget#bg { border-image: url(/nonexistent.png); }"),
                                          QString()}));
    });
    run.calls.push_back([&driver, &dialog] { dialog.move(driver.between(-3000, 3000), driver.between(-3000, 3000)); });
    run.calls.push_back([&driver, &dialog] {
        dialog.setFaceImage(driver.pick({QStringLiteral("/nonexistent.png"), QStringLiteral("/dev/zero"),
                                         QStringLiteral("/proc/self/status"), QString(), driver.text()}));
    });
    // Escape and Return end a dialog; a host shows it again.
    run.calls.push_back([&dialog] { dialog.show(); });
    const QString strFault = run.exec();
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
}

void tst_MonkeyWidgets::shouldSurviveRandomInputOnBorderWidget()
{
    Driver driver(0x4b570702);
    Host host;
    KWC::QBorderWidget panel(&host.window);
    panel.resize(200, 100);
    panel.show();

    Run run{driver, &panel, {}, {}};
    run.calls.push_back([&driver, &panel] {
        panel.setStyleSheet(driver.pick({QStringLiteral("QWidget#BorderWidget { background: red; }"),
                                         QStringLiteral("QWidget#BorderWidget { border: 40px solid blue; }"),
                                         QString()}));
    });
    run.calls.push_back([&driver, &panel] { panel.setContentsMargins(driver.extremeInt(-5, 50), 0, 0, driver.extremeInt(-5, 50)); });
    run.calls.push_back([&driver, &panel] { panel.setBorderColor(driver.color()); });
    run.calls.push_back([&driver, &panel] { panel.setBackgroundColor(driver.color()); });
    run.calls.push_back([&driver, &panel] { panel.setObjectName(driver.pick({QStringLiteral("BorderWidget"), driver.text()})); });
    const QString strFault = run.exec();
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
}

void tst_MonkeyWidgets::shouldSurviveRandomInputOnMarkedLineEdit()
{
    Driver driver(0x4b570703);
    Host host;
    KWC::VtLineEditEx edit(&host.window);
    edit.resize(200, 24);
    edit.show();
    edit.setFocus();

    Run run{driver, &edit, {}, {}};
    addLineEditCalls(driver, &edit, run.calls);
    run.calls.push_back([&driver, &edit] { edit.setMarkText(driver.text().left(200)); });
    run.calls.push_back([&driver, &edit] { edit.setMarkColor(driver.oneIn(5) ? QColor() : driver.color()); });
    run.invariant = keepClipboardShort;
    const QString strFault = run.exec();
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
}

void tst_MonkeyWidgets::shouldSurviveRandomInputOnLineEditWithFolderButton()
{
    QTemporaryDir tmpDir;
    QVERIFY(tmpDir.isValid());
    QVERIFY(QDir(tmpDir.path()).mkdir(QStringLiteral("clips")));

    Driver driver(0x4b570704);
    Host host;
    KWC::VtLineEditWithDirButton edit(&host.window);
    edit.resize(200, 24);
    edit.show();
    auto* pButton = edit.findChild<QToolButton*>();
    QVERIFY(pButton);
    // Random clicks never reach the folder button: each would run a modal
    // dialog. The button is pressed on purpose below, with the dialog
    // answered from a timer.
    driver.setAvoided([pButton](QWidget* widget) { return widget == pButton; });

    KwcTest::FileDialogAnswerer answerer;
    QString strExpected;
    bool bChosen = false;
    int nFolderCalls = 0;
    int nDialogs = 0;

    Run run{driver, &edit, {}, {}};
    addLineEditCalls(driver, &edit, run.calls);
    run.calls.push_back([&] {
        edit.SetDialogType(driver.pick({KWC::DialogType_OpenFile, KWC::DialogType_SaveFile,
                                        KWC::DialogType_SelectDirectory}));
    });
    // An unlisted type opens nothing: browse() returns at once and the
    // invariant finds no dialog.
    run.calls.push_back([&] {
        int nType = driver.extremeInt(3, 100);
        if (nType >= KWC::DialogType_OpenFile && nType <= KWC::DialogType_SelectDirectory)
            nType += 3;
        const KWC::DialogType_e eBefore = edit.dialogType();
        edit.setProperty("dialogType", QVariant::fromValue(static_cast<KWC::DialogType_e>(nType)));
        strExpected = edit.text();
        bChosen = true;
        edit.browse();
        edit.SetDialogType(eBefore);
    });
    run.calls.push_back([&] {
        const QString strDir = driver.oneIn(2) ? tmpDir.path() : driver.text();
        switch (driver.between(0, 2)) {
        case 0:
            edit.SetOpenFile(driver.text(), strDir, driver.pick({QStringLiteral("Videos (*.mp4)"), QString(), driver.text()}));
            break;
        case 1:
            edit.SetSaveFile(driver.text(), strDir, driver.text());
            break;
        default:
            edit.SetSelectDirectory(driver.text(), strDir,
                                    driver.pick({QFileDialog::ShowDirsOnly, QFileDialog::DontResolveSymlinks,
                                                 QFileDialog::Option(0)}));
            break;
        }
    });
    // About one press in 150 of these calls: four dialogs per run, each of
    // which takes seconds under the sanitizers.
    run.calls.push_back([&] {
        if (++nFolderCalls % 150 != 0 || !pButton->isVisible() || !edit.isEnabled())
            return;
        edit.SetDialogType(KWC::DialogType_SelectDirectory);
        edit.SetSelectDirectory(QStringLiteral("Folder"), tmpDir.path(), QFileDialog::ShowDirsOnly);
        const bool bAccept = driver.boolean();
        const QString strBefore = edit.text();
        answerer.arm(bAccept ? tmpDir.filePath(QStringLiteral("clips")) : QString());
        driver.setAvoided(nullptr);
        driver.click(pButton, pButton->rect().center());
        driver.setAvoided([pButton](QWidget* widget) { return widget == pButton; });
        // The field's length limit, a random call away, cuts the path too.
        strExpected = bAccept ? tmpDir.filePath(QStringLiteral("clips")).left(edit.maxLength()) : strBefore;
        bChosen = true;
        ++nDialogs;
    });
    run.invariant = [&]() -> QString {
        keepClipboardShort();
        if (QApplication::activeModalWidget())
            return QStringLiteral("a file dialog stayed open");
        if (bChosen && edit.text() != strExpected)
            return QStringLiteral("the field shows \"%1\" after the dialog, expected \"%2\"")
                .arg(edit.text().left(80), strExpected);
        bChosen = false;
        return QString();
    };
    const QString strFault = run.exec();
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
    QVERIFY2(nDialogs > 0, "the folder button was never pressed");
}

void tst_MonkeyWidgets::shouldSurviveRandomInputOnBaseLineEditAndPushButton()
{
    Driver driver(0x4b570705);
    Host host;
    VODAD::VtLineEdit edit(&host.window);
    edit.setGeometry(0, 0, 200, 24);
    VODAD::VtPushButton button(QStringLiteral("Play"), &host.window);
    button.setGeometry(0, 40, 100, 30);
    host.window.show();

    Run run{driver, &host.window, {}, {}};
    addLineEditCalls(driver, &edit, run.calls);
    run.invariant = keepClipboardShort;
    run.calls.push_back([&driver, &button] { button.setText(driver.text()); });
    run.calls.push_back([&driver, &button] { button.setCheckable(driver.boolean()); });
    run.calls.push_back([&driver, &button] { button.setIcon(QIcon(driver.pixmap())); });
    run.calls.push_back([&driver, &button] { button.setDefault(driver.boolean()); });
    run.calls.push_back([&driver, &button] { button.setFlat(driver.boolean()); });
    run.calls.push_back([&driver, &button] { button.setGeometry(QRect(QPoint(driver.between(-50, 400), driver.between(-50, 300)), driver.size())); });
    run.calls.push_back([&driver, &edit] { edit.setGeometry(QRect(QPoint(driver.between(-50, 400), driver.between(-50, 300)), driver.size())); });
    // The host window itself is never made huge here; keep it shown.
    run.calls.push_back([&host] { host.window.resize(400, 300); host.window.show(); });
    const QString strFault = run.exec();
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
}

KWC_TEST_MAIN(tst_MonkeyWidgets)
#include "tst_monkey_widgets.moc"
