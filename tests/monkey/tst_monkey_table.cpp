// Random input and host calls on the table widgets: a table view of the
// library's type with the check-box header and the centring model. Nothing
// may crash, warn or leak, and the header reports clicks only for sections
// that carry a box.
#include "MonkeyDriver.h"

#include <KwcTest.h>
#include <SkinImages.h>

#include <table/QCheckBoxHeader.h>
#include <table/QCustomTableView.h>
#include <table/VtStandardItemModelEx.h>

#include <QDir>
#include <QSet>
#include <QSignalSpy>

#include <limits>

using KwcMonkey::Driver;
using KwcMonkey::Run;

class tst_MonkeyTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shouldReportOnlyBoxedSectionsUnderRandomInput();

private:
    KwcTest::SkinDir m_skinDir;
    QString m_strOldDir;
};

void tst_MonkeyTable::initTestCase()
{
    // The header reads its two pictures relative to the working directory.
    QVERIFY(m_skinDir.isValid());
    QVERIFY(!m_skinDir.save(QStringLiteral("Skin/theme1/common/check.ico"),
                            KwcTest::solidImage(QSize(13, 13), Qt::darkGreen)).isEmpty());
    QVERIFY(!m_skinDir.save(QStringLiteral("Skin/theme1/common/uncheck.ico"),
                            KwcTest::solidImage(QSize(13, 13), Qt::lightGray)).isEmpty());
    m_strOldDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_skinDir.path()));
}

void tst_MonkeyTable::cleanupTestCase()
{
    QDir::setCurrent(m_strOldDir);
}

void tst_MonkeyTable::shouldReportOnlyBoxedSectionsUnderRandomInput()
{
    Driver driver(0x4b570501);
    QWidget host;
    host.resize(500, 300);
    KWC::QCustomTableView view(&host);
    KWC::VtStandardItemModelEx model(8, 5, false, nullptr);
    auto* pHeader = new KWC::QCheckBoxHeader(Qt::Horizontal, &view);
    view.setModel(&model);
    view.setHorizontalHeader(pHeader);
    // The library's table classes open no editors; Qt 6.4's own view warns
    // under random input about editors it has already let go.
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.resize(400, 240);
    host.show();

    // Section 0 carries a box until the host chooses others.
    QSet<int> setBoxes = {0};
    QSignalSpy spyCheck(pHeader, SIGNAL(checkAllRows(int,bool)));
    // A host receiver that checks the rows, as hosts do.
    connect(pHeader, &KWC::QCheckBoxHeader::checkAllRows, [&model](int section, bool checked) {
        for (int r = 0; r < model.rowCount(); ++r) {
            if (QStandardItem* item = model.item(r, section))
                item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
    });

    Run run{driver, &view, {}, {}};
    auto& calls = run.calls;
    calls.push_back([&] {
        QVector<int> vecIndex;
        for (int i = driver.between(0, 6); i > 0; --i)
            vecIndex << driver.pick({0, 1, 2, 3, 4, 5, 7, -1, 1000, std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max(), driver.between(0, model.columnCount())});
        pHeader->setCheckBoxIndex(vecIndex);
        if (!vecIndex.isEmpty())
            setBoxes = QSet<int>(vecIndex.begin(), vecIndex.end());
    });
    calls.push_back([&] { pHeader->setCheckState(driver.extremeInt(-2, 8), driver.boolean()); });
    calls.push_back([&] {
        if (model.rowCount() < 30)
            model.insertRows(driver.between(0, model.rowCount()), driver.between(1, 20));
    });
    calls.push_back([&] {
        if (model.rowCount() > 0)
            model.removeRows(driver.between(0, model.rowCount() - 1), 1);
    });
    calls.push_back([&] {
        if (model.columnCount() < 8)
            model.insertColumns(driver.between(0, model.columnCount()), driver.between(1, 3));
    });
    calls.push_back([&] {
        if (model.columnCount() > 0)
            model.removeColumns(driver.between(0, model.columnCount() - 1), 1);
    });
    calls.push_back([&] {
        if (model.rowCount() == 0 || model.columnCount() == 0)
            return;
        auto* item = new QStandardItem(driver.text());
        item->setTextAlignment(driver.pick({Qt::AlignLeft, Qt::AlignRight, Qt::AlignCenter}));
        item->setCheckable(driver.boolean());
        model.setItem(driver.between(0, model.rowCount() - 1), driver.between(0, model.columnCount() - 1), item);
    });
    // Titles of a few hundred characters at most: QHeaderView measures every
    // title at each layout, and a 100,000-character one makes each step cost
    // a second under the sanitizers (the cells still get such texts).
    calls.push_back([&] { model.setHeaderData(driver.between(0, 6), Qt::Horizontal, driver.text().left(300)); });
    calls.push_back([&] {
        if (pHeader->count() > 0)
            pHeader->resizeSection(driver.between(0, pHeader->count() - 1), driver.extremeInt(0, 300) & 0xFFFF);
    });
    calls.push_back([&] {
        if (pHeader->count() > 1)
            pHeader->moveSection(driver.between(0, pHeader->count() - 1), driver.between(0, pHeader->count() - 1));
    });
    calls.push_back([&] {
        if (pHeader->count() > 0)
            pHeader->setSectionHidden(driver.between(0, pHeader->count() - 1), driver.oneIn(3));
    });
    calls.push_back([&] { pHeader->setStretchLastSection(driver.boolean()); });
    calls.push_back([&] { view.setSortingEnabled(driver.oneIn(4)); });
    calls.push_back([&] { view.setModel(driver.oneIn(10) ? nullptr : &model); });

    run.invariant = [&]() -> QString {
        for (const QList<QVariant>& args : qAsConst(spyCheck)) {
            if (!setBoxes.contains(args.at(0).toInt()))
                return QStringLiteral("checkAllRows(%1, ...) for a section without a box").arg(args.at(0).toInt());
        }
        spyCheck.clear();
        return QString();
    };
    const QString strFault = run.exec();
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
}

KWC_TEST_MAIN(tst_MonkeyTable)
#include "tst_monkey_table.moc"
