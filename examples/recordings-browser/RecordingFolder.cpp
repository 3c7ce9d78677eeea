/*
 * Reads the names in a folder once, on construction, and answers every later query from that list
 * without opening a file. Recordings and tags share the list, and recordings() and tags() tell
 * them apart by whether the end is valid. The list is sorted by start, so results come in time
 * order. Files added later are not noticed, so makeSample() has to run before an object is built
 * on its folder.
 */
#include "RecordingFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

RecordingFolder::RecordingFolder(const QString& dir)
{
    // The first group is greedy, so underscores stay in the channel:
    // front_door_20260310_080000_080130.avi gives front_door.
    static const QRegularExpression name(QStringLiteral("^(.+)_(\\d{8})_(\\d{6})(?:_(\\d{6}))?\\.(\\w+)$"));
    const QDir folder(dir);
    for (const QString& file : folder.entryList(QDir::Files)) {
        const QRegularExpressionMatch match = name.match(file);
        const bool tag = match.captured(5) == QLatin1String("tag");
        // A tag must have one time and a recording two. The comparison is true, and the file
        // skipped, for a tag with an end or a recording without one.
        if (!match.hasMatch() || tag == !match.captured(4).isEmpty())
            continue;
        const QDate day = QDate::fromString(match.captured(2), QStringLiteral("yyyyMMdd"));
        const QTime from = QTime::fromString(match.captured(3), QStringLiteral("HHmmss"));
        const QTime to = QTime::fromString(match.captured(4), QStringLiteral("HHmmss"));
        if (!day.isValid() || !from.isValid() || (!tag && !to.isValid()))
            continue;
        // 230000 to 013000 ends at 01:30 on the following day.
        const QDateTime end = tag ? QDateTime() : QDateTime(to < from ? day.addDays(1) : day, to);
        m_files.append({match.captured(1), folder.absoluteFilePath(file), QDateTime(day, from), end});
    }
    std::sort(m_files.begin(), m_files.end(),
              [](const RecordingFile& a, const RecordingFile& b) { return a.start < b.start; });
}

QStringList RecordingFolder::channels() const
{
    QStringList names;
    for (const RecordingFile& file : m_files) {
        if (!names.contains(file.channel))
            names.append(file.channel);
    }
    names.sort();
    return names;
}

QSet<QDate> RecordingFolder::days(const QString& channel) const
{
    QSet<QDate> set;
    // An invalid day asks for the channel's recordings of all days, which also leaves out tags and
    // their invalid ends.
    for (const RecordingFile& file : recordings(channel, QDate())) {
        // A recording that ends at midnight does not touch the next day.
        for (QDate day = file.start.date(); day <= file.end.addSecs(-1).date(); day = day.addDays(1))
            set.insert(day);
    }
    return set;
}

// A recording belongs to each day it overlaps: 23:00 to 01:30 is listed on both, but one that ends
// exactly at 00:00 is not listed on the day that begins then.
QVector<RecordingFile> RecordingFolder::recordings(const QString& channel, const QDate& day) const
{
    QVector<RecordingFile> list;
    for (const RecordingFile& file : m_files) {
        if (file.channel == channel && file.end.isValid()
            && (!day.isValid() || (file.start.date() <= day && file.end > QDateTime(day, QTime(0, 0)))))
            list.append(file);
    }
    return list;
}

QVector<QDateTime> RecordingFolder::tags(const QString& channel, const QDate& day) const
{
    QVector<QDateTime> list;
    for (const RecordingFile& file : m_files) {
        if (file.channel == channel && !file.end.isValid() && file.start.date() == day)
            list.append(file.start);
    }
    return list;
}

// Gives the recording that holds the time or, in a gap, the next one. An end equal to the time
// does not count. The pointer leads into m_files, so it must not outlive this object.
const RecordingFile* RecordingFolder::firstEndingAfter(const QString& channel, const QDateTime& time) const
{
    for (const RecordingFile& file : m_files) {
        if (file.channel == channel && file.end > time)
            return &file;
    }
    return nullptr;
}

void RecordingFolder::makeSample(const QString& dir, const QDate& day)
{
    const QString today = day.toString(QStringLiteral("yyyyMMdd"));
    const QString yesterday = day.addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    for (const QString& name : {QStringLiteral("Front_%1_230000_013000.mkv").arg(yesterday),
                                QStringLiteral("Front_%1_064500_093000.mkv").arg(today),
                                QStringLiteral("Front_%1_120000_134500.mkv").arg(today),
                                QStringLiteral("Front_%1_181500_235959.mkv").arg(today),
                                QStringLiteral("Front_%1_071233.tag").arg(today),
                                QStringLiteral("Yard_%1_000000_120000.mkv").arg(today)}) {
        // Empty files are enough, as only names are read. Opening for writing empties a file that
        // already has the name.
        QFile(QDir(dir).filePath(name)).open(QIODevice::WriteOnly);
    }
}
