#include <KwcTest.h>
#include <Pixels.h>

#include <widgets/QBmpDialog.h>
#include <widgets/QBorderWidget.h>
#include <widgets/VtLineEditEx.h>
#include <widgets/VtLineEditWithDirButton.h>

#include "ui_widgetsform.h"

// A form built with uic from a .ui file, as Designer writes one: every
// property it names reaches the widget through the widget's own setter.
class tst_WidgetsForm : public QObject
{
    Q_OBJECT

private slots:
    void shouldTakeEverySettingFromTheForm();
};

void tst_WidgetsForm::shouldTakeEverySettingFromTheForm()
{
    QBmpDialog dialog;
    Ui::WidgetsForm ui;
    ui.setupUi(&dialog);

    QCOMPARE(dialog.faceImage(), QStringLiteral("skin/face.png"));
    QCOMPARE(ui.panel->borderColor(), QColor(200, 0, 0));
    QCOMPARE(ui.panel->backgroundColor(), QColor(0, 0, 120));
    QCOMPARE(ui.required->markText(), QStringLiteral("!"));
    QCOMPARE(ui.required->markColor(), QColor(0, 128, 0));
    QCOMPARE(ui.folder->dialogType(), KWC::DialogType_SelectDirectory);
    QCOMPARE(ui.folder->dialogCaption(), QStringLiteral("Export folder"));
    QCOMPARE(ui.folder->startDirectory(), QStringLiteral("/srv/exports"));
    QCOMPARE(ui.folder->nameFilter(), QStringLiteral("Clips (*.mp4)"));
    QCOMPARE(ui.folder->directoryOption(), QFileDialog::DontResolveSymlinks);

    // And on pixels: the panel in the form's colours.
    const QImage image = KwcTest::grabImage(ui.panel);
    QCOMPARE(image.pixelColor(0, 100), QColor(200, 0, 0));
    QCOMPARE(image.pixelColor(250, 100), QColor(0, 0, 120));
}

KWC_TEST_MAIN(tst_WidgetsForm)
#include "tst_widgetsform.moc"
