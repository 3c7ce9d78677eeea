// The window an assistive client reads in the AT-SPI test: one of each
// widget whose keyboard and screen-reader behaviour the client checks, laid
// out and fed as a host does it, in the Tab order
//   timeline, pixmap button, calendar, line edit, table.
//
// It prints "ready <window id>" on stdout once the window is shown and
// "checkAllRows <section> <0|1>" each time the header asks for its rows to be
// checked or unchecked, and reads commands from stdin, one a line:
//   notify <text>   queues <text> on the notification popup and shows it
//   quit            leaves
// Every Qt message goes to stderr; warnings and worse carry the prefix
// "QT-WARNING:" so that the client can fail on them.
#include <calendar/QCalendarCtrl.h>
#include <notify/QNotifyDlg.h>
#include <skin/PixmapButtonEx.h>
#include <table/QCheckBoxHeader.h>
#include <timeline/QPlayProgressBar.h>
#include <timeline/QPlayProgressDrawer.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// The day the timeline shows and the calendar opens on.
const QDate kDay(2026, 12, 24);
// Days marked as having recordings in every month the calendar shows.
const int kMarkedDays[] = {3, 24};
// 08:00:00, where the thumb starts.
constexpr unsigned int kPlayTime = 8 * 3600;

void forwardMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const char* prefix = type == QtDebugMsg || type == QtInfoMsg ? "" : "QT-WARNING: ";
    std::fprintf(stderr, "%s%s\n", prefix, qPrintable(message));
    std::fflush(stderr);
}

QPixmap solid(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return QPixmap::fromImage(image);
}

// The hosted timeline layout of the timeline tests: a 960 x 60 picture at
// x = 10 with an 18-pixel bottom band, three tags and two recorded sections.
void configureTimeline(KWC::QPlayProgressBar& bar)
{
    KWC::QPlayProgressDrawer* drawer = bar.GetPlayProgressDrawer();
    drawer->SetOwner(&bar);
    bar.SetTitlePos(KWC::TITLE_BOTTOM);
    bar.SetTitleHeight(18);
    bar.SetPixMapRect(960, 60);
    bar.SetProgressBarPos(10, 960);
    bar.SetProgressBarBackColor(QColor(20, 30, 40));
    bar.SetScaleBarBackColor(QColor(200, 210, 220));
    bar.SetThumbColor(QColor(255, 0, 0));
    bar.SetThumbWidth(6);
    bar.SetTagBtnWidth(4);
    bar.SetDate(kDay.year(), kDay.month(), kDay.day());
    bar.GetAlarmColorMap()[1] = solid(QSize(1, 1), QColor(0, 160, 0));
    for (unsigned int tag : {7u * 3600 + 12 * 60 + 33, 12u * 3600, 18u * 3600 + 30 * 60})
        bar.GetTagTimeVec().push_back(tag);
    const auto at = [](int hour, int minute) {
        return uint(QDateTime(kDay, QTime(hour, minute)).toSecsSinceEpoch());
    };
    drawer->AddTimeSectionColor(1, at(6, 0), at(9, 30));
    drawer->AddTimeSectionColor(1, at(13, 15), at(20, 0));
    drawer->setGeometry(0, 0, 980, 60);
    drawer->setMinimumSize(980, 60);
    bar.PaintDrawer();
    drawer->SetCurPlayTime(kPlayTime);
    drawer->DrawThumb();
}

void markDays(KWC::QCalendarCtrl* calendar, int year, int month)
{
    calendar->ClearHasRecord();
    for (int day : kMarkedDays)
        calendar->SetRecordDate(year, month, day, true);
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(forwardMessage);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kwc-atspi-host"));

    // The window is declared first so that the bar deletes its drawing
    // widget, which lives in the window, before the window goes.
    QWidget window;
    window.setWindowTitle(QStringLiteral("KWC AT-SPI host"));
    auto* layout = new QVBoxLayout(&window);

    KWC::QPlayProgressBar bar;
    KWC::QPlayProgressDrawer* drawer = bar.GetPlayProgressDrawer();
    drawer->setParent(&window, Qt::Widget);
    configureTimeline(bar);
    layout->addWidget(drawer);

    auto* row = new QHBoxLayout;
    layout->addLayout(row);

    // The calendar's record mark and the button's unchecked look come from
    // files.
    QTemporaryDir skin;
    if (skin.isValid()) {
        solid(QSize(24, 24), QColor(0, 120, 255)).save(skin.filePath(QStringLiteral("record.png")));
        solid(QSize(400, 28), QColor(90, 90, 90)).save(skin.filePath(QStringLiteral("unchecked.png")));
    }

    auto* button = new KWC::PixmapButtonEx(QStringLiteral("Record"), &window);
    button->load(solid(QSize(80, 28), QColor(200, 40, 40)), solid(QSize(80, 28), QColor(220, 60, 60)),
                 solid(QSize(80, 28), QColor(160, 20, 20)), solid(QSize(80, 28), QColor(128, 128, 128)),
                 solid(QSize(80, 28), QColor(240, 80, 80)));
    button->loadUnchk(skin.filePath(QStringLiteral("unchecked.png")));
    button->setFixedSize(80, 28);
    // Checkable in Qt's sense, and off to begin with.
    static_cast<QAbstractButton*>(button)->setCheckable(true);
    static_cast<QAbstractButton*>(button)->setChecked(false);
    row->addWidget(button, 0, Qt::AlignTop);

    auto* calendar = new KWC::QCalendarCtrl(&window);
    calendar->SetSkinPath(skin.path().toUtf8().constData());
    QObject::connect(calendar, &KWC::QCalendarCtrl::sgnMonthChanged, calendar,
                     [calendar](int year, int month) { markDays(calendar, year, month); });
    calendar->SetSelDate(kDay.year(), kDay.month(), kDay.day());
    markDays(calendar, kDay.year(), kDay.month());
    row->addWidget(calendar, 0, Qt::AlignTop);

    auto* edit = new QLineEdit(&window);
    edit->setAccessibleName(QStringLiteral("Search"));
    row->addWidget(edit, 0, Qt::AlignTop);

    auto* table = new QTableView(&window);
    auto* model = new QStandardItemModel(3, 2, table);
    model->setHorizontalHeaderLabels({QStringLiteral("Select"), QStringLiteral("Channel")});
    for (int nRow = 0; nRow < model->rowCount(); ++nRow) {
        auto* check = new QStandardItem;
        check->setCheckable(true);
        check->setCheckState(Qt::Unchecked);
        model->setItem(nRow, 0, check);
        model->setItem(nRow, 1, new QStandardItem(QStringLiteral("Camera %1").arg(nRow + 1)));
    }
    table->setModel(model);
    auto* header = new KWC::QCheckBoxHeader(Qt::Horizontal, table);
    table->setHorizontalHeader(header);
    // What a host does with the header's box: check or uncheck the column.
    QObject::connect(header, &KWC::QCheckBoxHeader::checkAllRows, model, [model](int column, bool checked) {
        std::printf("checkAllRows %d %d\n", column, checked ? 1 : 0);
        std::fflush(stdout);
        for (int nRow = 0; nRow < model->rowCount(); ++nRow) {
            if (QStandardItem* item = model->item(nRow, column))
                item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        }
    });
    row->addWidget(table, 1);

    KWC::QNotifyDlg notifier;

    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    std::string line;
    QObject::connect(&commands, &QSocketNotifier::activated, &app, [&] {
        char chBuffer[512];
        const ssize_t nRead = read(STDIN_FILENO, chBuffer, sizeof chBuffer);
        if (nRead <= 0) {
            // The client went away.
            commands.setEnabled(false);
            app.quit();
            return;
        }
        line.append(chBuffer, size_t(nRead));
        for (size_t nEnd = line.find('\n'); nEnd != std::string::npos; nEnd = line.find('\n')) {
            const QString command = QString::fromUtf8(line.data(), int(nEnd));
            line.erase(0, nEnd + 1);
            if (command == QLatin1String("quit")) {
                app.quit();
            } else if (command.startsWith(QLatin1String("notify "))) {
                notifier.PushMsg(command.mid(7));
                if (notifier.isHidden())
                    notifier.show();
            }
        }
    });

    window.move(0, 0);
    window.show();
    window.activateWindow();
    std::printf("ready %llu\n", static_cast<unsigned long long>(window.winId()));
    std::fflush(stdout);
    return app.exec();
}
