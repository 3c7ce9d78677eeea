// The popup's repaint with texts of every length: a short message, and
// 1.2 million characters of one letter and of words, beside the floor and a
// plain QLabel of the same size showing only what fits of the same text.
// Each step is a paint of the risen popup (render into a picture of its size).
#include <notify/QNotifyDlg.h>

#include <QLabel>
#include <QtTest>

#include "BenchFloor.h"

using namespace KWC;

namespace {

const int kHuge = 1200000;

QString textOf(const QString& kind)
{
    if (kind == QLatin1String("short"))
        return QStringLiteral("Camera 3: motion detected");
    if (kind == QLatin1String("letters"))
        return QString(kHuge, QLatin1Char('m'));
    return QStringLiteral("disk nearly full ").repeated(kHuge / 17);
}

} // namespace

class BenchNotifyText : public QObject
{
    Q_OBJECT

private slots:
    void floor();
    void repaint_data();
    void repaint();
    void peerLabel_data() { repaint_data(); }
    void peerLabel();
};

void BenchNotifyText::floor()
{
    KwcBench::measureFloor(QSize(339, 171));
}

void BenchNotifyText::repaint_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("short") << QStringLiteral("short");
    QTest::newRow("1.2 M letters") << QStringLiteral("letters");
    QTest::newRow("1.2 M of words") << QStringLiteral("words");
}

void BenchNotifyText::repaint()
{
    QFETCH(QString, kind);
    const QString strText = textOf(kind);
    QNotifyDlg dlg;
    QLabel* pLabel = dlg.findChild<QLabel*>(QStringLiteral("label"));
    QVERIFY(pLabel);
    dlg.PushMsg(strText);
    QVERIFY(QMetaObject::invokeMethod(&dlg, "OnTimeout", Qt::DirectConnection));
    QVERIFY(!pLabel->text().isEmpty());
    QPixmap target(dlg.size());
    QBENCHMARK {
        dlg.render(&target);
    }
    // The whole text is still there to be read back.
    QCOMPARE(pLabel->accessibleDescription().size(), strText.size());
}

void BenchNotifyText::peerLabel()
{
    QFETCH(QString, kind);
    const QString strText = textOf(kind);
    QLabel label;
    label.resize(291, 141);
    label.setAlignment(Qt::AlignCenter);
    label.setWordWrap(true);
    label.setText(strText.left(200));
    QPixmap target(label.size());
    QBENCHMARK {
        label.render(&target);
    }
}

QTEST_MAIN(BenchNotifyText)
#include "bench_notifytext.moc"
