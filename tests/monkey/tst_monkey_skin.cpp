// Random input and host calls on the pixmap button and the plain push
// button: nothing may crash, warn or leak.
#include "MonkeyDriver.h"

#include <KwcTest.h>
#include <SkinImages.h>

#include <skin/PixmapButtonEx.h>
#include <skin/VtNoImpPushButton.h>

#include <limits>

using KwcMonkey::Driver;
using KwcMonkey::Host;
using KwcMonkey::Run;

namespace {

// Strip files of several sizes and one file that is no image.
struct StripFiles
{
    KwcTest::SkinDir dir;
    QStringList lstPaths;

    StripFiles()
    {
        const QVector<QColor> vecSlices = {Qt::red, Qt::green, Qt::blue, Qt::gray, Qt::yellow};
        lstPaths << dir.save(QStringLiteral("strip.png"), KwcTest::stripImage(QSize(100, 24), vecSlices))
                 << dir.save(QStringLiteral("narrow.png"), KwcTest::stripImage(QSize(4, 3), vecSlices))
                 << dir.save(QStringLiteral("wide.png"), KwcTest::stripImage(QSize(2003, 40), vecSlices));
        QFile fileBroken(dir.filePath(QStringLiteral("broken.png")));
        fileBroken.open(QIODevice::WriteOnly);
        fileBroken.write("not an image");
        lstPaths << fileBroken.fileName() << QString() << QStringLiteral("/nonexistent.png");
    }
};

} // namespace

class tst_MonkeySkin : public QObject
{
    Q_OBJECT

private slots:
    void shouldSurviveRandomInputOnPixmapButton();
    void shouldSurviveRandomInputOnPlainPushButton();
};

void tst_MonkeySkin::shouldSurviveRandomInputOnPixmapButton()
{
    StripFiles files;
    Driver driver(0x4b570401);
    Host host;
    KWC::PixmapButtonEx button(files.lstPaths.first(), QStringLiteral("Play"), &host.window);
    button.resize(80, 24);
    button.show();
    auto stripPath = [&] { return files.lstPaths.at(driver.between(0, files.lstPaths.size() - 1)); };

    Run run{driver, &button, {}, {}};
    auto& calls = run.calls;
    calls.push_back([&] { button.load(stripPath()); });
    calls.push_back([&] { button.loadUnchk(stripPath()); });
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
    // Each resize fits five images to the new size: 2 GB at 10,000 x 10,000.
    // One such resize on purpose, instead of one in 250 random ones.
    driver.setHugeSizeOneIn(0);
    int nFitCalls = 0;
    calls.push_back([&] {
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
    run.calls.push_back([&] { button.setCheckable(driver.boolean()); });
    run.calls.push_back([&] { button.setFlat(driver.boolean()); });
    const QString strFault = run.exec();
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
}

KWC_TEST_MAIN(tst_MonkeySkin)
#include "tst_monkey_skin.moc"
