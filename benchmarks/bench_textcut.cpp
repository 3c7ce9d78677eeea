// The button bar's text cut on a label 300 pixels wide, for 1 MB texts
// (524,288 UTF-16 characters): letters that overflow at once, zero-width
// spaces that never do, and zero-width spaces with a word at the end, so
// that the cut lies at the far end. Beside them the floor and the peer,
// QFontMetrics::elidedText on the same text and width.
#include <buttonbar/QBtnMgr.h>

#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

#include "BenchFloor.h"

using namespace KWC;

namespace {

const int kChars = 512 * 1024;
const int kLabelWidth = 300;

QString megabyteText(const QString& kind)
{
    if (kind == QLatin1String("letters"))
        return QString(kChars, QLatin1Char('m'));
    if (kind == QLatin1String("zero-width"))
        return QString(kChars, QChar(0x200B));
    return QString(kChars - 40, QChar(0x200B)) + QString(40, QLatin1Char('m'));
}

} // namespace

class BenchTextCut : public QObject
{
    Q_OBJECT

private slots:
    void floor();
    void cut_data();
    void cut();
    void peerElide_data() { cut_data(); }
    void peerElide();
};

void BenchTextCut::floor()
{
    KwcBench::measureFloor(QSize(kLabelWidth, 20));
}

void BenchTextCut::cut_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("letters") << QStringLiteral("letters");
    QTest::newRow("zero-width") << QStringLiteral("zero-width");
    QTest::newRow("cut at the end") << QStringLiteral("cut at the end");
}

void BenchTextCut::cut()
{
    QFETCH(QString, kind);
    const QString strText = megabyteText(kind);
    QBtnMgr bar;
    auto* pLabel = bar.findChild<QLabel*>();
    pLabel->resize(kLabelWidth, 20);
    QBENCHMARK {
        // A text shown whole is not measured again.
        pLabel->clear();
        bar.SetBtnDlgText(strText);
    }
    const QString strShown = pLabel->text();
    if (kind == QLatin1String("zero-width")) {
        QCOMPARE(strShown.size(), strText.size());
    } else {
        QVERIFY(strShown.endsWith(QLatin1String("...")));
        QVERIFY(pLabel->fontMetrics().boundingRect(strShown.chopped(3)).width() <= kLabelWidth);
    }
}

void BenchTextCut::peerElide()
{
    QFETCH(QString, kind);
    const QString strText = megabyteText(kind);
    QLabel label;
    label.resize(kLabelWidth, 20);
    const QFontMetrics fntMetrics = label.fontMetrics();
    QBENCHMARK {
        label.setText(fntMetrics.elidedText(strText, Qt::ElideRight, kLabelWidth));
    }
}

QTEST_MAIN(BenchTextCut)
#include "bench_textcut.moc"
