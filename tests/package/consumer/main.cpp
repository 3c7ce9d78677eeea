// A minimal host of the installed library: checks the exported platform
// button, creates a timeline and a calendar and loads the installed
// translations, each when the library was built with it, then exits 0 when
// the library behaved, 1 otherwise. KWC_WITH_<SUBSYSTEM> says what the
// library holds.
#ifdef KWC_WITH_PLATFORM
#include <platform/VtPushButton.h>
#endif
#ifdef KWC_WITH_TIMELINE
#include <timeline/QPlayProgressBar.h>
#include <timeline/QPlayProgressDrawer.h>
#endif
#ifdef KWC_WITH_CALENDAR
#include <calendar/QCalendarCtrl.h>
#endif

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QTranslator>
#include <cstdio>

namespace {

// Both report() and messageHandler() raise this tally and main() turns it into the exit code, so a
// failed check does not keep the later ones from running.
int g_problems = 0;

void report(const char* what)
{
    std::fprintf(stderr, "consumer: %s\n", what);
    ++g_problems;
}

// Counts Qt's own warnings, criticals and fatals as problems, so a run can fail even though every
// explicit check passes. Debug and info messages are printed but not counted.
void messageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++g_problems;
}

#ifdef KWC_WITH_PLATFORM
// The cast starts from a plain QObject pointer and is decided by the class's meta-object, so the
// library must export that as well as the constructor.
void checkPlatformButton()
{
    VODAD::VtPushButton button(QStringLiteral("OK"), nullptr);
    QObject* object = &button;
    if (qobject_cast<VODAD::VtPushButton*>(object) != &button)
        report("qobject_cast to VODAD::VtPushButton failed");
}
#endif

#ifdef KWC_WITH_TIMELINE
// Scans row by row and stops at the first exact match; a blended pixel such as (0, 199, 0) does
// not count as (0, 200, 0).
bool holdsColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// Paints one recorded section and looks for its colour in the grabbed widget. The drawer becomes a
// child of window, which is declared before bar and therefore outlives it.
void checkTimeline()
{
    const QColor clrRecord(0, 200, 0);
    QWidget window;
    KWC::QPlayProgressBar bar;
    KWC::QPlayProgressDrawer* drawer = bar.GetPlayProgressDrawer();
    drawer->SetOwner(&bar);
    drawer->setParent(&window);
    drawer->setGeometry(0, 0, 480, 48);

    bar.SetTitlePos(KWC::TITLE_TOP);
    bar.SetTitleHeight(18);
    bar.SetPixMapRect(480, 48);
    bar.SetProgressBarPos(0, 480);
    bar.SetProgressBarBackColor(QColor(40, 40, 40));
    bar.SetScaleBarBackColor(QColor(220, 220, 220));
    bar.SetDate(2024, 3, 15);
    QPixmap pixRecord(8, 8);
    pixRecord.fill(clrRecord);
    // Key 1 is the same number that AddTimeSectionColor() gets below, which ties the section to
    // this green pixmap.
    bar.GetAlarmColorMap()[1] = pixRecord;

    const QDate day(2024, 3, 15);
    // A QDateTime built without a zone is local time, so 06:00 to 18:00 falls on the day given to
    // SetDate() wherever the test runs.
    const auto begin = unsigned(QDateTime(day, QTime(6, 0)).toSecsSinceEpoch());
    const auto end = unsigned(QDateTime(day, QTime(18, 0)).toSecsSinceEpoch());
    if (drawer->AddTimeSectionColor(1, begin, end) != 0)
        report("the timeline refused a section of its own day");
    bar.PaintDrawer();
    window.resize(480, 48);
    window.show();
    QApplication::processEvents();
    if (!holdsColour(drawer->grab().toImage(), clrRecord))
        report("the timeline did not draw its recorded section");
}
#endif

#ifdef KWC_WITH_CALENDAR
// Finds the month button by position, so it depends on the calendar's fixed layout. If no button
// lies at that point the result is empty, which fails the caller's comparison.
QString monthCaption(KWC::QCalendarCtrl& calendar)
{
    auto* button = qobject_cast<QAbstractButton*>(calendar.childAt(119, 10));
    return button ? button->text() : QString();
}

void checkCalendar()
{
    KWC::QCalendarCtrl calendar;
    calendar.show();
    QApplication::processEvents();
    if (calendar.size() != QSize(166, 195))
        report("the calendar does not have its fixed size");
    int year = 0, month = 0, day = 0;
    // The || chain reads the three values only after both calls have returned 0, and their zero
    // start cannot pass for the date.
    if (calendar.SetSelDate(2024, 3, 15) != 0 || calendar.GetSelDate(&year, &month, &day) != 0
        || year != 2024 || month != 3 || day != 15)
        report("the calendar did not keep the selected date");
    if (monthCaption(calendar) != QStringLiteral("Mar"))
        report("the calendar's month button does not show the month");

#ifdef KWC_TRANSLATIONS_DIR
    QTranslator translator;
    // Given a locale, load() tries the most specific name first, for example kwc_de_DE before
    // kwc_de.
    if (!translator.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("kwc"),
                         QStringLiteral("_"), QStringLiteral(KWC_TRANSLATIONS_DIR))) {
        report("the installed German translation does not load");
        return;
    }
    // Installed before the second calendar is built, so texts translated during construction are
    // already German.
    QApplication::installTranslator(&translator);
    KWC::QCalendarCtrl german;
    german.SetSelDate(2024, 3, 15);
    if (monthCaption(german) != QStringLiteral("M\u00e4r"))
        report("the installed German translation does not reach the calendar");
    QApplication::removeTranslator(&translator);
#endif
}
#endif

#ifdef KWC_SKINS_DIR
// The default skin lies where the package says.
void checkSkinsDir()
{
    // The image is null when the file is absent and also when it cannot be decoded as PNG.
    const QImage image(QStringLiteral(KWC_SKINS_DIR "/default/calendar/record.png"));
    if (image.isNull())
        report("the default skin is not in the package's skins folder");
}
#endif

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is constructed so that messages from its start-up are counted too.
    qInstallMessageHandler(messageHandler);
    QApplication app(argc, argv);

#ifdef KWC_WITH_PLATFORM
    checkPlatformButton();
#endif
#ifdef KWC_WITH_TIMELINE
    checkTimeline();
#endif
#ifdef KWC_WITH_CALENDAR
    checkCalendar();
#endif
#ifdef KWC_SKINS_DIR
    checkSkinsDir();
#endif
    // Reduced to 0 or 1 because POSIX keeps only the low eight bits of an exit status: 256
    // problems would read as success.
    return g_problems == 0 ? 0 : 1;
}
