// Random input and host calls on the skinned slider with its style and on
// the skinned combo box. Nothing may crash, warn or leak; the slider's value
// stays in its range and the combo box's current index names an item.
#include "MonkeyDriver.h"

#include <KwcTest.h>

#include <skin/QSkinCombox.h>
#include <skin/QSliderEx.h>
#include <skin/QSliderExFusionStyle.h>

#include <QAbstractItemView>

#include <limits>

using KwcMonkey::Driver;
using KwcMonkey::Host;
using KwcMonkey::Run;

namespace {

} // namespace

class tst_MonkeySkinControls : public QObject
{
    Q_OBJECT

private slots:
    void shouldKeepTheSliderValueInRangeUnderRandomInput();
    void shouldKeepTheComboIndexOnAnItemUnderRandomInput();
};

void tst_MonkeySkinControls::shouldKeepTheSliderValueInRangeUnderRandomInput()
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
    // Or leave it to the library's style.
    calls.push_back([&] { slider.setStyle(nullptr); });
    calls.push_back([&] { slider.setGrooveImage(driver.oneIn(3) ? QString() : QStringLiteral("/no/such.png")); });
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

void tst_MonkeySkinControls::shouldKeepTheComboIndexOnAnItemUnderRandomInput()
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

KWC_TEST_MAIN(tst_MonkeySkinControls)
#include "tst_monkey_skincontrols.moc"
