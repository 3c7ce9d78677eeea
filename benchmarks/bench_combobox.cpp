// Opening and closing the skinned combo box's popup over 1,000 items, with
// the popup's first paint, beside the floor and a QComboBox of the same
// items. The skinned box measures every item to widen its list.
#include <skin/QSkinCombox.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

#include "BenchFloor.h"

#include <memory>

using namespace KWC;

namespace {

const QSize kBoxSize(150, 24);
const int kItems = 1000;

QPixmap solidPixmap(const QSize& size, const QColor& color)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

// Item texts of varying length; a few are wider than the box.
QStringList itemTexts()
{
    QStringList texts;
    for (int i = 0; i < kItems; ++i)
        texts << QStringLiteral("Channel %1 %2").arg(i).arg(QString(i % 17, QLatin1Char('x')));
    return texts;
}

struct Host
{
    std::unique_ptr<QWidget> window{new QWidget};
    QSkinCombox* box = new QSkinCombox(window.get());
    QComboBox* peer = new QComboBox(window.get());

    Host()
    {
        window->resize(kBoxSize.width(), 2 * kBoxSize.height());
        box->SetCmbTextImg(solidPixmap(kBoxSize, QColor(60, 70, 90)));
        box->SetCmbBtnImgFromOnePix(solidPixmap(QSize(60, 10), QColor(200, 200, 210)));
        const QStringList texts = itemTexts();
        box->addItems(texts);
        peer->addItems(texts);
        box->setGeometry(QRect(QPoint(0, 0), kBoxSize));
        peer->setGeometry(QRect(QPoint(0, kBoxSize.height()), kBoxSize));
        window->show();
        QCoreApplication::processEvents();
    }
};

QtMessageHandler g_previousHandler = nullptr;

// Opening a popup on the offscreen platform makes the plug-in say what it
// cannot do; those notices are its own. Anything else goes on to QtTest.
void platformNoticeFilter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QStringList notices = {
        QStringLiteral("This plugin does not support raise()"),
        QStringLiteral("This plugin does not support grabbing the keyboard"),
        QStringLiteral("This plugin does not support propagateSizeHints()"),
    };
    if (type == QtWarningMsg && notices.contains(message))
        return;
    g_previousHandler(type, context, message);
}

void openAndClose(QComboBox* box)
{
    box->showPopup();
    QCoreApplication::processEvents();
    box->hidePopup();
    QCoreApplication::processEvents();
}

} // namespace

class BenchComboBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void floor();
    void popup();
    void peerPopup();
};

void BenchComboBox::initTestCase()
{
    g_previousHandler = qInstallMessageHandler(platformNoticeFilter);
}

void BenchComboBox::cleanupTestCase()
{
    qInstallMessageHandler(g_previousHandler);
}

// The popup is the picture here: the list as it opens.
void BenchComboBox::floor()
{
    Host host;
    openAndClose(host.box);
    const QSize popupSize = host.box->view()->window()->size();
    KwcBench::measureFloor(popupSize, Qt::white);
}

void BenchComboBox::popup()
{
    Host host;
    QBENCHMARK {
        openAndClose(host.box);
    }
    // The list really opened widened to the longest item.
    QVERIFY(host.box->view()->width() > kBoxSize.width());
    QVERIFY(!host.box->view()->isVisible());
}

void BenchComboBox::peerPopup()
{
    Host host;
    QBENCHMARK {
        openAndClose(host.peer);
    }
    QVERIFY(!host.peer->view()->isVisible());
}

QTEST_MAIN(BenchComboBox)
#include "bench_combobox.moc"
