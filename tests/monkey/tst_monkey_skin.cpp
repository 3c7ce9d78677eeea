// Random input and host calls on the pixmap button and the plain push
// button, and skinned widgets deleted by receivers of their own signals:
// nothing may crash, warn or leak.
#include "MonkeyDriver.h"

#include <KwcTest.h>
#include <SkinImages.h>

#include <skin/PixmapButtonEx.h>
#include <skin/QSliderEx.h>
#include <skin/VtNoImpPushButton.h>

#include <QPointer>

#include <limits>

using KwcMonkey::Driver;
using KwcMonkey::Host;
using KwcMonkey::Run;

namespace {

// Strip files of several sizes and one file that is no image.
struct StripFiles
{
    KwcTest::SkinDir dir;
    // Six entries: three readable strips, then a file of plain text, an empty path and a path to
    // no file. The first entry must stay a readable strip, because the pixmap button is
    // constructed from it.
    QStringList lstPaths;

    StripFiles()
    {
        // Five colours against widths of 100, 4 and 2003: only 100 divides by five. 4 is less than
        // one pixel per colour, and 2003 = 5 x 400 + 3 leaves a remainder.
        const QVector<QColor> vecSlices = {Qt::red, Qt::green, Qt::blue, Qt::gray, Qt::yellow};
        lstPaths << dir.save(QStringLiteral("strip.png"), KwcTest::stripImage(QSize(100, 24), vecSlices))
                 << dir.save(QStringLiteral("narrow.png"), KwcTest::stripImage(QSize(4, 3), vecSlices))
                 << dir.save(QStringLiteral("wide.png"), KwcTest::stripImage(QSize(2003, 40), vecSlices));
        // The file object is local, so its destructor flushes and closes it when the constructor
        // ends. The text is therefore on disk before a test can load the path.
        QFile fileBroken(dir.filePath(QStringLiteral("broken.png")));
        fileBroken.open(QIODevice::WriteOnly);
        fileBroken.write("not an image");
        lstPaths << fileBroken.fileName() << QString() << QStringLiteral("/nonexistent.png");
    }
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared.
// Each slot builds its own driver and host, so none relies on what another left behind.
class tst_MonkeySkin : public QObject
{
    Q_OBJECT

private slots:
    void shouldSurviveRandomInputOnPixmapButton();
    void shouldSurviveRandomInputOnPlainPushButton();
    void shouldSurviveAWidgetDeletedFromItsOwnSignal();
};

void tst_MonkeySkin::shouldSurviveRandomInputOnPixmapButton()
{
    StripFiles files;
    Driver driver(0x4b570401);
    Host host;
    // The button lives on the stack with a parent, so it must be declared after the host: locals
    // are destroyed in reverse order, and the button leaves its parent before the window would
    // delete its children.
    KWC::PixmapButtonEx button(files.lstPaths.first(), QStringLiteral("Play"), &host.window);
    button.resize(80, 24);
    button.show();
    auto stripPath = [&] { return files.lstPaths.at(driver.between(0, files.lstPaths.size() - 1)); };

    // The calls capture by reference, so everything they use must live until exec() returns. No
    // invariant is set here; the verdict is the string exec() returns, empty when it found no
    // fault.
    Run run{driver, &button, {}, {}};
    auto& calls = run.calls;
    calls.push_back([&] { button.load(stripPath()); });
    calls.push_back([&] { button.loadUnchk(stripPath()); });
    // Each path is drawn separately, so one call can mix readable strips with broken, empty and
    // missing ones.
    calls.push_back([&] { button.load(stripPath(), stripPath(), stripPath(), stripPath(), stripPath()); });
    calls.push_back([&] {
        button.load(driver.pixmap(), driver.pixmap(), driver.pixmap(), driver.pixmap(), driver.pixmap());
    });
    calls.push_back([&] { button.load(driver.pixmap(), driver.pixmap(), driver.pixmap(), driver.pixmap()); });
    calls.push_back([&] { button.setChecked(driver.boolean()); });
    calls.push_back([&] { button.SetHighLight(driver.boolean()); });
    calls.push_back([&] { button.SetHighIgnorChangeBk(driver.boolean()); });
    calls.push_back([&] { button.SetHighLightColor(driver.color()); });
    calls.push_back([&] { button.SetHoverColor(driver.color()); });
    calls.push_back([&] { button.setTextColor(driver.color()); });
    calls.push_back([&] { button.setText(driver.text()); });
    calls.push_back([&] {
        // The alignment's fixed int type makes any value legal.
        button.SetAlignment(KWC::PixmapButtonEx::Alignment(
            driver.pick({0, 1, 2, 3, -1, 4, std::numeric_limits<int>::max()})));
    });
    calls.push_back([&] { button.AdapterSizeToPicture(); });
    calls.push_back([&] { button.setCheckable(driver.boolean()); });
    // QAbstractButton::setChecked is not virtual, so the cast reaches Qt's own function, as a host
    // holding a base pointer would. It has no effect while the button is not checkable.
    calls.push_back([&] { static_cast<QAbstractButton&>(button).setChecked(driver.boolean()); });
    // The empty path comes from two sides: with even draws, 1/4 directly plus 3/4 x 1/6 through
    // stripPath(), or 3/8 of the calls.
    calls.push_back([&] { button.setImageStrip(driver.oneIn(4) ? QString() : stripPath()); });
    calls.push_back([&] { button.setUncheckedImageStrip(stripPath()); });
    // setProperty() looks the name up at run time. A name that is no declared property only
    // creates a dynamic one and returns false, which is ignored here, so these names must match
    // the button's properties exactly.
    calls.push_back([&] { button.setProperty(driver.pick({"normalImage", "hoverImage", "pressedImage",
                                                          "disabledImage", "highLightImage"}),
                                             stripPath()); });
    // The image painted after a resize is fitted to the new size: 400 MB at
    // 10,000 x 10,000. One such resize on purpose, instead of one in 250
    // random ones.
    driver.setHugeSizeOneIn(0);
    int nFitCalls = 0;
    calls.push_back([&] {
        // Only the 100th pick of this call resizes; the counter then runs past 100 and later picks
        // do nothing. The run must be long enough to pick it that often.
        if (++nFitCalls == 100)
            driver.resize(&button, QSize(10000, 10000));
    });
    const QString strFault = run.exec();
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
}

void tst_MonkeySkin::shouldSurviveRandomInputOnPlainPushButton()
{
    Driver driver(0x4b570404);
    Host host;
    KWC::VtNoImpPushButton button(QStringLiteral("OK"), &host.window);
    button.resize(80, 24);
    button.show();

    Run run{driver, &button, {}, {}};
    run.calls.push_back([&] { button.setText(driver.text()); });
    run.calls.push_back([&] { button.setIcon(QIcon(driver.pixmap())); });
    run.calls.push_back([&] { button.setIconSize(driver.size()); });
    // Changing this between input steps lets a press and its release meet different settings.
    run.calls.push_back([&] { button.setCheckable(driver.boolean()); });
    run.calls.push_back([&] { button.setFlat(driver.boolean()); });
    const QString strFault = run.exec();
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
}

// Round after round a new widget, one of its signals connected to a receiver
// that deletes it there and then, and single input events until it is gone.
// The input stops with the widget: what remains to check is that the
// widget's own handlers touched nothing of it after the signal.
void tst_MonkeySkin::shouldSurviveAWidgetDeletedFromItsOwnSignal()
{
    // No Run here, since its target must last for the whole run. Events are sent one at a time
    // instead, and the pointer is tested before each.
    Driver driver(0x4b570405);
    Host host;
    const QPixmap pixFace = QPixmap::fromImage(KwcTest::solidImage(QSize(40, 20), Qt::darkCyan));
    int nDeleted = 0;
    for (int nRound = 0; nRound < 600; ++nRound) {
        // QPointer turns null when the widget is destroyed, whoever deletes it; the step loop and
        // the clean-up below depend on that.
        QPointer<QWidget> widget;
        // The receiver context lives in the same thread, so the deletion runs inside the emit,
        // with the widget's handler still on the stack. The captured references stay valid because
        // the widget, and its connection with it, is gone before the round ends.
        const auto deleteNow = [&widget, &nDeleted]() {
            ++nDeleted;
            delete widget.data();
        };
        const int nKind = driver.between(0, 2);
        if (nKind == 0) {
            auto* pButton = new KWC::PixmapButtonEx(QStringLiteral("Play"), &host.window);
            pButton->load(pixFace, pixFace, pixFace, pixFace, pixFace);
            pButton->SetHighLight(driver.boolean());
            widget = pButton;
            switch (driver.between(0, 8)) {
            case 0: connect(pButton, &KWC::PixmapButtonEx::sgnLeftClicked, &host.window, deleteNow); break;
            case 1: connect(pButton, &KWC::PixmapButtonEx::sgnRightClicked, &host.window, deleteNow); break;
            case 2: connect(pButton, &KWC::PixmapButtonEx::sgnReleased, &host.window, deleteNow); break;
            case 3: connect(pButton, &KWC::PixmapButtonEx::sgnMove, &host.window, deleteNow); break;
            case 4: connect(pButton, &KWC::PixmapButtonEx::sgnEnter, &host.window, deleteNow); break;
            case 5: connect(pButton, &KWC::PixmapButtonEx::sgnLeave, &host.window, deleteNow); break;
            case 6: connect(pButton, &QAbstractButton::pressed, &host.window, deleteNow); break;
            case 7: connect(pButton, &QAbstractButton::released, &host.window, deleteNow); break;
            default: connect(pButton, &QAbstractButton::clicked, &host.window, deleteNow); break;
            }
        } else if (nKind == 1) {
            auto* pButton = new KWC::VtNoImpPushButton(QStringLiteral("OK"), &host.window);
            widget = pButton;
            if (driver.boolean())
                connect(pButton, &QAbstractButton::pressed, &host.window, deleteNow);
            else
                connect(pButton, &QAbstractButton::clicked, &host.window, deleteNow);
        } else {
            // Special mode sets the value from the slider's own handlers.
            auto* pSlider = new KWC::QSliderEx(Qt::Horizontal, &host.window);
            // The ranges go from two possible values to far more values than pixels: 100000 over
            // at most 200 pixels is 500 or more per pixel. valueChanged comes only when the value
            // really changes, so small ranges delete less readily.
            pSlider->setRange(0, driver.pick({1, 100, 100000}));
            pSlider->setSpecial(1);
            widget = pSlider;
            connect(pSlider, &QSlider::valueChanged, &host.window, deleteNow);
        }
        // Neither call tests for null, so a signal connected above must not be one that resizing
        // emits.
        widget->resize(driver.between(1, 200), driver.between(1, 40));
        widget->show();

        // Press and release are separate steps, not one click, because the press alone may delete
        // the widget.
        for (int nStep = 0; nStep < 200 && widget; ++nStep) {
            const QPoint pt = driver.pointNear(widget->rect());
            const Qt::MouseButton button = driver.pick({Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
            switch (driver.between(0, 5)) {
            case 0: driver.press(widget, pt, button); break;
            case 1: driver.release(widget, pt, button); break;
            case 2: driver.moveTo(widget, pt); break;
            case 3: driver.enter(widget); break;
            case 4: driver.leave(widget); break;
            default: driver.key(widget, driver.pick({int(Qt::Key_Space), int(Qt::Key_Return)}), Qt::NoModifier); break;
            }
        }
        // The signal may not have come within 200 steps. releaseAll() can still set it off; data()
        // is then null and the delete does nothing.
        if (widget) {
            driver.releaseAll(widget);
            delete widget.data();
        }
    }
    // Most rounds ended with the widget deleted from its own signal.
    QVERIFY2(nDeleted > 300, qPrintable(QString::number(nDeleted)));
}

KWC_TEST_MAIN(tst_MonkeySkin)
#include "tst_monkey_skin.moc"
