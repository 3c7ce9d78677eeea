// The shipped translations as a host uses them: a .qm file found by locale
// with QTranslator, installed on the application before widgets are made,
// changes what those widgets show.
#include <KwcTest.h>

#include <QLocale>
#include <QSet>
#include <QTranslator>

#ifdef KWC_WITH_CALENDAR
#include <calendar/QCalendarCtrl.h>
#endif
#ifdef KWC_WITH_SKIN
#include <skin/PixmapButtonEx.h>
#endif
#ifdef KWC_WITH_NOTIFY
#include <notify/QNotifyDlg.h>
#endif
#ifdef KWC_WITH_BUTTONBAR
#include <buttonbar/QBtnMgr.h>
#endif
#ifdef KWC_WITH_TIMELINE
#include <timeline/QPlayProgressDrawer.h>
#endif

#include <QAbstractButton>
#include <QAccessible>

namespace {

// Loads a translation by locale, installs it on the application, then builds widgets and compares
// the words they show with the expected ones. InstalledTranslation must be created before the
// widgets of a test, because they are read right after construction, and it is removed again at
// the end of the scope so that the next row starts without it. Widgets that are not built in are
// skipped by the preprocessor. The month names are the lookup keys for the calendar's captions and
// stand in calendar order, so month n is entry n - 1.
const char* const MonthSources[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Loads kwc_<language>.qm the way a host does, by locale, and installs it
// for the lifetime of the object.
class InstalledTranslation
{
public:
    // QTranslator tries the more specific file names first and then shorter ones, so a German
    // locale for Germany can be served by kwc_de.qm. The directory comes from the build as
    // KWC_QM_DIR.
    explicit InstalledTranslation(const QLocale& locale)
        : m_bLoaded(m_translator.load(locale, QStringLiteral("kwc"), QStringLiteral("_"),
                                      QStringLiteral(KWC_QM_DIR)))
    {
        if (m_bLoaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    // Runs even when nothing was installed, in which case removeTranslator merely returns false.
    ~InstalledTranslation() { QCoreApplication::removeTranslator(&m_translator); }

    bool isLoaded() const { return m_bLoaded; }
    const QTranslator& translator() const { return m_translator; }

private:
    // Must stay declared before m_bLoaded: members are initialised in this order, and the value of
    // m_bLoaded comes from calling load on the translator.
    QTranslator m_translator;
    bool m_bLoaded;
};

#ifdef KWC_WITH_CALENDAR
// The month button's caption: the button lies at (89, 0), 60 x 20.
QString monthCaption(KWC::QCalendarCtrl& calendar, int nMonth)
{
    calendar.SetSelDate(2024, nMonth, 1);
    // The point (119, 10) is the middle of the button: 89 + 30 and 0 + 10. If no button lies
    // there, the placeholder text makes the comparison fail with a readable message instead of
    // using a null pointer.
    auto* pButton = qobject_cast<QAbstractButton*>(calendar.childAt(119, 10));
    return pButton ? pButton->text() : QStringLiteral("<no month button>");
}
#endif

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void shouldShowTranslatedWords_data();
    void shouldShowTranslatedWords();
    void shouldTranslateEveryMonthDistinctly_data();
    void shouldTranslateEveryMonthDistinctly();
    void shouldShowSourceWordsWithoutTranslation();
};

// Columns: the host's locale, the caption of March, the caption font family
// (one that a stock system of that language has), the two window titles, and
// what a screen reader hears for the calendar's arrow and the timeline.
void tst_Translations::shouldShowTranslatedWords_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("strMarch");
    QTest::addColumn<QString>("strFontFamily");
    QTest::addColumn<QString>("strNotifyTitle");
    QTest::addColumn<QString>("strBarTitle");
    QTest::addColumn<QString>("strPreviousMonth");
    QTest::addColumn<QString>("strTimeline");

    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("Mär")
                            << QStringLiteral("DejaVu Sans") << QStringLiteral("Benachrichtigung")
                            << QStringLiteral("Schaltflächenleiste") << QStringLiteral("Voriger Monat")
                            << QStringLiteral("Zeitleiste");
    QTest::newRow("Simplified Chinese")
        << QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China)
        << QStringLiteral("3月") << QStringLiteral("Noto Sans CJK SC") << QStringLiteral("通知")
        << QStringLiteral("按钮栏") << QStringLiteral("上个月") << QStringLiteral("时间轴");
}

void tst_Translations::shouldShowTranslatedWords()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, strMarch);
    QFETCH(QString, strFontFamily);
    QFETCH(QString, strNotifyTitle);
    QFETCH(QString, strBarTitle);
    QFETCH(QString, strPreviousMonth);
    QFETCH(QString, strTimeline);

    InstalledTranslation translation(locale);
    QVERIFY(translation.isLoaded());

#ifdef KWC_WITH_CALENDAR
    KWC::QCalendarCtrl calendar;
    QCOMPARE(monthCaption(calendar, 3), strMarch);
    QStringList names;
    // The arrow is found by its accessible name among all the buttons, not by position. One match
    // is enough, and a failure prints the names that were found.
    for (const QAbstractButton* pButton : calendar.findChildren<QAbstractButton*>())
        names << pButton->accessibleName();
    QVERIFY2(names.contains(strPreviousMonth), qPrintable(names.join(QLatin1String(", "))));
#endif
#ifdef KWC_WITH_SKIN
    KWC::PixmapButtonEx button;
    // family() returns the name that was asked for, not the font that was matched, so the row
    // passes on a machine without that font.
    QCOMPARE(button.font().family(), strFontFamily);
#endif
#ifdef KWC_WITH_NOTIFY
    KWC::QNotifyDlg popup;
    QCOMPARE(popup.windowTitle(), strNotifyTitle);
#endif
#ifdef KWC_WITH_BUTTONBAR
    KWC::QBtnMgr bar;
    QCOMPARE(bar.windowTitle(), strBarTitle);
#endif
#ifdef KWC_WITH_TIMELINE
    KWC::QPlayProgressDrawer timeline;
    // The interface belongs to Qt's accessibility cache, so it is not deleted here.
    QAccessibleInterface* pInterface = QAccessible::queryAccessibleInterface(&timeline);
    QVERIFY(pInterface);
    QCOMPARE(pInterface->text(QAccessible::Name), strTimeline);
#endif
    // Each column is fetched whichever widgets are built in, and these lines keep the compiler
    // quiet about those left unread.
    Q_UNUSED(strMarch);
    Q_UNUSED(strFontFamily);
    Q_UNUSED(strNotifyTitle);
    Q_UNUSED(strBarTitle);
    Q_UNUSED(strPreviousMonth);
    Q_UNUSED(strTimeline);
}

void tst_Translations::shouldTranslateEveryMonthDistinctly_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("Simplified Chinese")
        << QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
}

void tst_Translations::shouldTranslateEveryMonthDistinctly()
{
    QFETCH(QLocale, locale);
    InstalledTranslation translation(locale);
    QVERIFY(translation.isLoaded());

    // Equal captions collapse into one entry, so two months sharing a translation would leave 11
    // entries and fail the count at the end.
    QSet<QString> setCaptions;
    for (int nMonth = 1; nMonth <= 12; ++nMonth) {
        // An untranslated text comes back empty from the translator itself.
        const QString strTranslated =
            translation.translator().translate("KWC::QCalendarCtrl", MonthSources[nMonth - 1]);
        QVERIFY2(!strTranslated.isEmpty(), MonthSources[nMonth - 1]);
        setCaptions.insert(strTranslated);
#ifdef KWC_WITH_CALENDAR
        KWC::QCalendarCtrl calendar;
        // Ties the widget to the file: the calendar must show exactly what the translator returns
        // for this month. Without the calendar the lookups above still run.
        QCOMPARE(monthCaption(calendar, nMonth), strTranslated);
#endif
    }
    QCOMPARE(setCaptions.size(), 12);
    // The font family is a translated text too, looked up under the key CharacterFont. Without a
    // translation a button would ask for a font of that literal name, as the next test shows.
    QVERIFY(!translation.translator().translate("QObject", "CharacterFont").isEmpty());
}

void tst_Translations::shouldShowSourceWordsWithoutTranslation()
{
    // A locale without a .qm loads nothing and the widgets keep their words.
    InstalledTranslation translation(QLocale(QLocale::French, QLocale::France));
    // Holds as long as no French file is in the directory; adding one means choosing another
    // locale here.
    QVERIFY(!translation.isLoaded());
#ifdef KWC_WITH_CALENDAR
    KWC::QCalendarCtrl calendar;
    QCOMPARE(monthCaption(calendar, 3), QStringLiteral("Mar"));
#endif
#ifdef KWC_WITH_SKIN
    KWC::PixmapButtonEx button;
    // The untranslated key itself ends up as the family name.
    QCOMPARE(button.font().family(), QStringLiteral("CharacterFont"));
#endif
}

KWC_TEST_MAIN(tst_Translations)
#include "tst_translations.moc"
