// A recordings browser: what a host of KWC writes first. It reads a folder of
// recordings named <channel>_<YYYYMMDD>_<HHMMSS>_<HHMMSS>.<ext>, marks the
// days that have recordings on the calendar, shows the chosen day on the
// timeline and in a table, and says so when a seek lands between two
// recordings.
//
//   kwc-recordings-browser [FOLDER]          browse FOLDER (a sample one without)
//   kwc-recordings-browser --seek HH:MM:SS   double-click that time, print where
//                                            the seek landed, and quit

#include "RecordingFolder.h"

#include <calendar/QCalendarCtrl.h>
#include <notify/QNotifyDlg.h>
#include <skin/QSkinCombox.h>
#include <table/QCheckBoxHeader.h>
#include <timeline/PlaybackTimeline.h>
#include <timeline/QPlayProgressDrawer.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// Ties a calendar, a channel list, a table and a timeline to one folder of recordings. Picking a
// channel runs showChannel, which marks its days and passes the latest on to showDay; picking a
// day runs showDay alone, which refills the table and the timeline. Both showDay and seek read
// m_channel, so showChannel has to run before them, and the constructor ends by calling it. A seek
// leaves its outcome in m_lastSeek, which main reads after a scripted double-click to print it and
// choose the exit code.
const QString kSkins = QStringLiteral(KWC_EXAMPLE_SKINS_DIR);

class Browser : public QWidget
{
    Q_OBJECT

public:
    explicit Browser(const QString& folder)
        : m_folder(folder)
    {
        //! [skins]
        m_calendar->setSkinPath(kSkins + QStringLiteral("/calendar"));
        m_channels->setFaceImage(kSkins + QStringLiteral("/combo/face.png"));
        m_channels->setArrowImageStrip(kSkins + QStringLiteral("/combo/arrow.png"));
        // Filling the empty combo box changes its current text, but nothing is connected yet, so
        // the first fill of the window comes from the explicit showChannel call at the end of the
        // constructor.
        m_channels->addItems(m_folder.channels());
        // Type 0 is the type showDay gives every section, so this image belongs to all recordings
        // shown here.
        m_timeline->setTypeImage(0, QPixmap(kSkins + QStringLiteral("/timeline/type_normal.png")));
        //! [skins]

        //! [header]
        // A box in the header's first section checks or clears every row.
        auto* header = new KWC::QCheckBoxHeader(Qt::Horizontal, m_table);
        header->setSkinPath(kSkins + QStringLiteral("/Skin/theme1/common"));
        header->setCheckBoxIndex({0});
        m_table->setHorizontalHeader(header);
        m_table->setModel(m_model);
        header->setCheckColumn(0);
        //! [header]
        //! [popup]
        m_notifier->setAnchor(this);
        //! [popup]

        auto* layout = new QGridLayout(this);
        layout->addWidget(m_calendar, 0, 0);
        layout->addWidget(m_channels, 1, 0);
        layout->addWidget(m_table, 0, 1, 2, 1);
        layout->addWidget(m_timeline, 2, 0, 1, 2);

        //! [signals]
        connect(m_channels, &QComboBox::currentTextChanged, this, &Browser::showChannel);
        connect(m_calendar, &KWC::QCalendarCtrl::activated, this, &Browser::showDay);
        // The signal also carries a reason for the seek; Qt lets a slot take fewer arguments, so
        // seek receives the time alone.
        connect(m_timeline, &KWC::PlaybackTimeline::seekRequested, this, &Browser::seek);
        //! [signals]
        showChannel(m_channels->currentText());
    }

    KWC::PlaybackTimeline* timeline() const { return m_timeline; }
    QString lastSeek() const { return m_lastSeek; }

private:
    void showChannel(const QString& channel)
    {
        m_channel = channel;
        //! [calendar]
        const QSet<QDate> days = m_folder.days(channel);
        m_calendar->setMarkedDates(days);
        m_timeline->setChannelText(channel);
        // Open on the latest day with recordings.
        QDate latest = m_calendar->selectedDate();
        // A QSet has no order, hence the search for the largest date. With no days, max_element
        // would return end(), which must not be dereferenced, so the calendar's present selection
        // is kept.
        if (!days.isEmpty())
            latest = *std::max_element(days.begin(), days.end());
        m_calendar->setSelectedDate(latest);
        //! [calendar]
        showDay(latest);
    }

    void showDay(const QDate& day)
    {
        QVector<KWC::Recording> sections;
        // Clearing a QStandardItemModel drops its header labels along with the rows, so the labels
        // are set again on each call.
        m_model->clear();
        m_model->setHorizontalHeaderLabels({tr("File"), tr("Start"), tr("End")});
        for (const RecordingFile& file : m_folder.recordings(m_channel, day)) {
            sections.append({file.start, file.end, 0});
            auto* name = new QStandardItem(QFileInfo(file.path).fileName());
            // The check box sits in column 0, the column the header's own box is set up for.
            name->setCheckable(true);
            m_model->appendRow({name, new QStandardItem(file.start.toString(Qt::ISODate)),
                                new QStandardItem(file.end.toString(Qt::ISODate))});
        }
        m_table->resizeColumnsToContents();
        //! [timeline]
        m_timeline->setDate(day);
        m_timeline->setRecordings(sections);
        m_timeline->setTags(m_folder.tags(m_channel, day));
        //! [timeline]
    }

    void seek(const QDateTime& time)
    {
        // Because this is the first recording to end after the time, it covers the time exactly
        // when it starts no later. With recordings 08:00-09:00 and 10:00-11:00, 08:30 finds the
        // first and reports 1800 s into it; 09:30 finds the second, whose start is still ahead, so
        // the message names 10:00:00; 11:30 finds none and gets null.
        const RecordingFile* file = m_folder.firstEndingAfter(m_channel, time);
        if (file && file->start <= time) {
            m_timeline->setPlayTime(time);
            m_lastSeek = tr("%1 at %2 s").arg(QFileInfo(file->path).fileName()).arg(file->start.secsTo(time));
            return;
        }
        // Each branch fills in its own arguments, so file->start is read only when there is a
        // file.
        m_lastSeek = file ? tr("No recording at %1; the next starts at %2")
                                .arg(time.time().toString(), file->start.time().toString())
                          : tr("No recording at %1 or later").arg(time.time().toString());
        //! [message]
        m_notifier->showMessage(m_lastSeek);
        //! [message]
    }

    RecordingFolder m_folder;
    QString m_channel;
    QString m_lastSeek;
    KWC::QCalendarCtrl* m_calendar = new KWC::QCalendarCtrl(this);
    KWC::QSkinCombox* m_channels = new KWC::QSkinCombox(this);
    QTableView* m_table = new QTableView(this);
    QStandardItemModel* m_model = new QStandardItemModel(this);
    KWC::PlaybackTimeline* m_timeline = new KWC::PlaybackTimeline(this);
    KWC::QNotifyDlg* m_notifier = new KWC::QNotifyDlg(this);
};

// Double-clicks the timeline where it shows the time, as a user would.
void doubleClickAt(KWC::PlaybackTimeline* timeline, const QTime& time)
{
    QPoint pos;
    // The position is asked for in seconds since midnight: 01:30:00 becomes 5400.
    timeline->drawer()->GetTagPos(QTime(0, 0).secsTo(time), pos);
    pos.ry() += 4;
    QMouseEvent event(QEvent::MouseButtonDblClick, pos, timeline->drawer()->mapToGlobal(pos), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the event can live on the stack and main
    // can read lastSeek straight afterwards.
    QCoreApplication::sendEvent(timeline->drawer(), &event);
}

// A scripted run fails on any warning but the notices of the platform
// without a screen.
int g_warnings = 0;

// An installed handler replaces Qt's own output, so every message is echoed to stderr, while debug
// and info messages are left out of the count.
void countWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    QTextStream(stderr) << message << '\n';
    if (type != QtDebugMsg && type != QtInfoMsg && !message.startsWith(QLatin1String("This plugin does not support")))
        ++g_warnings;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("A folder of recordings."));
    const QCommandLineOption seekOption(QStringLiteral("seek"), QStringLiteral("Seek there and quit."),
                                        QStringLiteral("HH:MM:SS"));
    parser.addOption(seekOption);
    parser.process(app);

    // Declared before the browser so that it is destroyed after it; its destructor removes the
    // directory and the sample files in it.
    QTemporaryDir sample;
    // value(0) gives an empty string when no folder was named, which selects the sample.
    QString folder = parser.positionalArguments().value(0);
    if (folder.isEmpty()) {
        folder = sample.path();
        RecordingFolder::makeSample(folder, QDate::currentDate());
    }
    Browser browser(folder);
    browser.resize(900, 360);
    browser.show();

    if (parser.isSet(seekOption)) {
        // Messages are counted from here on, after the window has been built and shown.
        qInstallMessageHandler(countWarnings);
        const QTime time = QTime::fromString(parser.value(seekOption), QStringLiteral("HH:mm:ss"));
        // Text that is no time of day, such as 25:00:00, ends with 2, apart from the 1 of a failed
        // run.
        if (!time.isValid())
            return 2;
        doubleClickAt(browser.timeline(), time);
        QTextStream(stdout) << browser.lastSeek() << '\n';
        if (g_warnings > 0)
            QTextStream(stdout) << "FAILED: " << g_warnings << " warnings\n";
        // A seek into a gap still leaves a message and counts as success; an empty lastSeek means
        // the double-click never reached Browser::seek.
        return browser.lastSeek().isEmpty() || g_warnings > 0 ? 1 : 0;
    }
    return app.exec();
}

#include "main.moc"
