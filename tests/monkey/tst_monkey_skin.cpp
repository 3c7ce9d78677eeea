// Random input and host calls on the skinned controls: the pixmap button,
// the slider with its style, the combo box and the plain push button.
// Nothing may crash, warn or leak; the slider's value stays in its range
// and the combo box's current index names an item.
#include "MonkeyDriver.h"

#include <KwcTest.h>
#include <SkinImages.h>

#include <skin/PixmapButtonEx.h>
#include <skin/QSkinCombox.h>
#include <skin/QSliderEx.h>
#include <skin/QSliderExFusionStyle.h>
#include <skin/VtNoImpPushButton.h>

#include <QAbstractItemView>

#include <limits>

using KwcMonkey::Driver;
using KwcMonkey::Run;

namespace {

// A shown window of fixed size that holds the widget under test, so that a
// 10,000-pixel child never makes a 10,000-pixel window.
struct Host
{
    QWidget window;
    Host()
    {
        window.resize(400, 300);
        window.show();
    }
};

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
    void shouldKeepTheSliderValueInRangeUnderRandomInput();
    void shouldKeepTheComboIndexOnAnItemUnderRandomInput();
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

void tst_MonkeySkin::shouldKeepTheSliderValueInRangeUnderRandomInput()
{
    Driver driver(0x4b570402);
    Host host;
    KWC::QSliderExFusionStyle style;
    KWC::QSliderEx slider(Qt::Horizontal, &host.window);
    slider.setStyle(&style);
    slider.setRange(0, 100);
    slider.resize(200, 24);
    slider.show();

    Run run{driver, &slider, {}, {}};
    auto& calls = run.calls;
    calls.push_back([&] {
        slider.load(driver.pixmap(), driver.pixmap(), driver.pixmap(), driver.pixmap(), driver.pixmap());
    });
    calls.push_back([&] { slider.setSpecial(driver.extremeInt(-1, 2)); });
    calls.push_back([&] {
        const int nLow = driver.extremeInt(-100, 100);
        const int nHigh = int(qMin<qint64>(qint64(nLow) + 1000, std::numeric_limits<int>::max()));
        slider.setRange(nLow, driver.oneIn(4) ? driver.extremeInt() : driver.between(nLow, nHigh));
    });
    calls.push_back([&] { slider.setValue(driver.extremeInt()); });
    calls.push_back([&] { slider.setSingleStep(driver.extremeInt(0, 20)); });
    calls.push_back([&] { slider.setPageStep(driver.extremeInt(0, 50)); });
    calls.push_back([&] { slider.setOrientation(driver.boolean() ? Qt::Horizontal : Qt::Vertical); });
    calls.push_back([&] { slider.setInvertedAppearance(driver.boolean()); });
    calls.push_back([&] { slider.setTracking(driver.boolean()); });
    // No tick marks: Qt's own styles draw one per step, four billion of them
    // over the whole int range.
    // Hosts switch the skin on and off.
    calls.push_back([&] { slider.setStyle(driver.oneIn(4) ? QApplication::style() : &style); });
    run.invariant = [&]() -> QString {
        if (slider.value() < slider.minimum() || slider.value() > slider.maximum())
            return QStringLiteral("value %1 outside [%2, %3]")
                .arg(slider.value()).arg(slider.minimum()).arg(slider.maximum());
        return QString();
    };
    const QString strFault = run.exec();
    slider.setStyle(QApplication::style());
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
}

void tst_MonkeySkin::shouldKeepTheComboIndexOnAnItemUnderRandomInput()
{
    Driver driver(0x4b570403);
    Host host;
    KWC::QSkinCombox combo(&host.window);
    combo.addItems({QStringLiteral("CIF"), QStringLiteral("D1"), QStringLiteral("720p")});
    combo.resize(120, 24);
    combo.show();

    Run run{driver, &combo, {}, {}};
    auto& calls = run.calls;
    calls.push_back([&] { combo.SetCmbTextImg(driver.pixmap()); });
    calls.push_back([&] { combo.SetCmbBtnImgFromOnePix(driver.pixmap()); });
    calls.push_back([&] {
        combo.SetCmbBtnImgFromDivPix(driver.pixmap(), driver.pixmap(), driver.pixmap(), driver.pixmap());
    });
    calls.push_back([&] { combo.SetLeftSpace(driver.extremeInt(-10, 60)); });
    calls.push_back([&] { combo.SetTextColor(driver.color()); });
    calls.push_back([&] {
        // Kept to a few hundred items, as a host's lists are.
        if (combo.count() > 300)
            combo.clear();
        combo.addItem(driver.text());
    });
    calls.push_back([&] {
        for (int i = driver.between(0, 3); i > 0 && combo.count() > 0; --i)
            combo.removeItem(driver.between(0, combo.count() - 1));
    });
    calls.push_back([&] { combo.setCurrentIndex(driver.between(-1, combo.count())); });
    calls.push_back([&] { combo.setEditable(driver.oneIn(6)); });
    calls.push_back([&] { combo.setMaxVisibleItems(driver.extremeInt(1, 30) & 0xFFFF); });
    // The popup, opened and closed as QComboBox's public interface does it
    // (the box keeps its overrides protected).
    QComboBox& base = combo;
    calls.push_back([&] {
        if (combo.isVisible() && driver.boolean())
            base.showPopup();
        else
            base.hidePopup();
    });
    calls.push_back([&] {
        // Input to the open list: the keys the box lets through and a click.
        QAbstractItemView* pList = combo.view();
        if (!pList->isVisible())
            return;
        if (driver.boolean())
            driver.key(pList, driver.pick({int(Qt::Key_Up), int(Qt::Key_Down), int(Qt::Key_Return),
                                           int(Qt::Key_Escape), int(Qt::Key_A)}),
                       Qt::NoModifier);
        else
            driver.click(pList->viewport(), driver.pointNear(pList->viewport()->rect()));
    });
    run.invariant = [&]() -> QString {
        if (combo.currentIndex() < -1 || combo.currentIndex() >= combo.count())
            return QStringLiteral("current index %1 of %2 items").arg(combo.currentIndex()).arg(combo.count());
        return QString();
    };
    const QString strFault = run.exec();
    base.hidePopup();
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
