<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>KWC::PlaybackTimeline</name>
    <message>
        <source>Video types</source>
        <translation>Videotypen</translation>
    </message>
</context>
<context>
    <name>KWC::QCalendarCtrl</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>, has recordings</source>
        <translation>, mit Aufnahmen</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Voriges Jahr</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Voriger Monat</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Choose year</source>
        <translation>Jahr wählen</translation>
    </message>
    <message>
        <source>Choose month</source>
        <translation>Monat wählen</translation>
    </message>
</context>
<context>
    <name>KWC::QPlayProgressDrawer</name>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>No play time</source>
        <translation>Keine Wiedergabezeit</translation>
    </message>
    <message>
        <source>Showing %1 to %2</source>
        <translation>Angezeigt: %1 bis %2</translation>
    </message>
    <message>
        <source>Tag at %1</source>
        <translation>Markierung um %1</translation>
    </message>
    <message>
        <source>Video types</source>
        <translation>Videotypen</translation>
    </message>
</context>
<context>
    <name>KWC::VtLineEditWithDirButton</name>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
</context>
<context>
    <name>QBtnMgr</name>
    <message>
        <source>QBtnMgr</source>
        <translation>Schaltflächenleiste</translation>
    </message>
</context>
<context>
    <name>QNotifyDlg</name>
    <message>
        <source>QNotifyDlg</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n weitere</numerusform>
            <numerusform>%n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>CharacterFont</source>
        <translatorcomment>Font family of the pixmap buttons: Debian&apos;s default sans-serif family.</translatorcomment>
        <translation>DejaVu Sans</translation>
    </message>
</context>
</TS>
