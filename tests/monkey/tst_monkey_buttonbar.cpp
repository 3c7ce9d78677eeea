// Random input and host calls on the player button bar, including buttons
// the host deletes behind its back. Nothing may crash, warn or leak, and a
// click is reported only with the index of a button that was added.
#include "MonkeyDriver.h"

#include <KwcTest.h>

#include <buttonbar/QBtnMgr.h>
#include <skin/PixmapButtonEx.h>

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <vector>

using KwcMonkey::Driver;
using KwcMonkey::Run;

class tst_MonkeyButtonBar : public QObject
{
    Q_OBJECT

private slots:
    void shouldReportOnlyAddedButtonsUnderRandomInput();
};

void tst_MonkeyButtonBar::shouldReportOnlyAddedButtonsUnderRandomInput()
{
    Driver driver(0x4b570601);
    QWidget player;
    player.resize(640, 360);
    KWC::QBtnMgr bar(&player);
    bar.resize(640, 24);
    player.show();

    std::vector<QPointer<QAbstractButton>> vecAdded;
    QSignalSpy spyClicked(&bar, SIGNAL(OnBtnClicked(int)));

    Run run{driver, &bar, {}, {}};
    auto& calls = run.calls;
    calls.push_back([&] {
        // Kept to a few dozen buttons, as a player bar is.
        if (vecAdded.size() > 40)
            return;
        QAbstractButton* btn = nullptr;
        if (driver.boolean()) {
            btn = new QPushButton(driver.text());
        } else {
            auto* pixBtn = new KWC::PixmapButtonEx(driver.text(), nullptr);
            pixBtn->load(driver.pixmap(), driver.pixmap(), driver.pixmap(), driver.pixmap(), driver.pixmap());
            btn = pixBtn;
        }
        btn->resize(driver.between(0, 60), driver.between(0, 40));
        if (bar.AddBtn(btn) >= 0)
            vecAdded.push_back(btn);
    });
    calls.push_back([&] { bar.AddBtn(nullptr); });
    calls.push_back([&] {
        // The host deletes one of its buttons; the bar must skip it.
        if (!vecAdded.empty())
            delete vecAdded[size_t(driver.between(0, int(vecAdded.size()) - 1))].data();
    });
    calls.push_back([&] { bar.SetBtnSpace(driver.extremeInt(-10, 20)); });
    calls.push_back([&] { bar.SetBtnIcon(driver.extremeInt(-1, 45), QIcon(driver.pixmap())); });
    calls.push_back([&] { bar.ShowBtn(driver.extremeInt(-1, 45), driver.boolean()); });
    calls.push_back([&] { bar.SetLayout(driver.boolean()); });
    calls.push_back([&] { bar.SetBtnGroundColor(driver.color()); });
    calls.push_back([&] { bar.SetPlayerWnd(driver.oneIn(3) ? nullptr : &player); });
    QString strLastText;
    calls.push_back([&] {
        strLastText = driver.text();
        bar.SetBtnDlgText(strLastText);
    });
    // The properties, as a form or a style sheet writes them.
    calls.push_back([&] {
        strLastText = driver.text();
        bar.setProperty("text", strLastText);
    });
    calls.push_back([&] { bar.setProperty("buttonSpacing", driver.extremeInt(-10, 20)); });
    calls.push_back([&] { bar.setProperty("leftAligned", driver.boolean()); });
    calls.push_back([&] { bar.setProperty("backgroundColor", driver.color()); });
    calls.push_back([&] { bar.EnableModule(); });
    calls.push_back([&] { bar.DisableModule(); });

    run.invariant = [&]() -> QString {
        for (const QList<QVariant>& args : qAsConst(spyClicked)) {
            const int nIndex = args.at(0).toInt();
            if (nIndex < 0 || size_t(nIndex) >= vecAdded.size())
                return QStringLiteral("OnBtnClicked(%1) with %2 buttons added").arg(nIndex).arg(vecAdded.size());
        }
        spyClicked.clear();
        if (bar.text() != strLastText)
            return QStringLiteral("the bar reads back \"%1\", not its last text").arg(bar.text().left(80));
        return QString();
    };
    const QString strFault = run.exec();
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
}

KWC_TEST_MAIN(tst_MonkeyButtonBar)
#include "tst_monkey_buttonbar.moc"
