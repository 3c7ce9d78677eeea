/*
 * Builds a list of recordings from file names alone, without opening a file, and answers time
 * queries by walking it. A scan parses each name and inserts the matches in start order. The
 * queries for one file count on that order: the first match they meet is the earliest. The list is
 * not refreshed by itself, so it shows the folder as it was when scanned.
 */
#include "RecordingIndex.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

RecordingIndex RecordingIndex::scan(const QString& dir)
{
    RecordingIndex index;
    const QDir folder(dir);
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& entry : entries) {
        RecordingFile file;
        if (parseName(entry.fileName(), &file)) {
            file.path = entry.absoluteFilePath();
            index.add(file);
        }
    }
    return index;
}

bool RecordingIndex::parseName(const QString& fileName, RecordingFile* file)
{
    // The greedy first group lets a channel hold underscores: cam_1_20240305_235000_001000.mp4
    // gives channel cam_1, and the last three groups are day, start and end.
    static const QRegularExpression name(
        QStringLiteral("^(.+)_(\\d{8})_(\\d{6})_(\\d{6})\\.\\w+$"));
    const QRegularExpressionMatch match = name.match(fileName);
    if (!match.hasMatch())
        return false;
    const QDate day = QDate::fromString(match.captured(2), QStringLiteral("yyyyMMdd"));
    const QTime from = QTime::fromString(match.captured(3), QStringLiteral("HHmmss"));
    const QTime to = QTime::fromString(match.captured(4), QStringLiteral("HHmmss"));
    if (!day.isValid() || !from.isValid() || !to.isValid() || from == to)
        return false;
    // The output is filled before the last check, so its fields mean something only when true is
    // returned.
    file->channel = match.captured(1);
    file->start = QDateTime(day, from);
    // With 235000 and 001000 the end moves to the following day, which makes twenty minutes.
    file->end = QDateTime(to < from ? day.addDays(1) : day, to);
    // A wall-clock time the clocks skipped has no instant; such a name is
    // not one a recorder writes.
    return file->start.isValid() && file->end.isValid() && file->start < file->end;
}

void RecordingIndex::add(const RecordingFile& file)
{
    // Lands behind entries with an equal start, so recordings that begin together keep the order
    // they were added in.
    const auto at = std::upper_bound(m_files.begin(), m_files.end(), file,
        [](const RecordingFile& a, const RecordingFile& b) { return a.start < b.start; });
    m_files.insert(at, file);
}

QStringList RecordingIndex::channels() const
{
    QStringList names;
    for (const RecordingFile& file : m_files) {
        if (!names.contains(file.channel))
            names.append(file.channel);
    }
    names.sort();
    return names;
}

QVector<QDate> RecordingIndex::days(const QString& channel) const
{
    QVector<QDate> result;
    for (const RecordingFile& file : m_files) {
        if (file.channel != channel)
            continue;
        // The end is exclusive: a file ending at midnight has nothing of the next day.
        const QDate last = file.end.addMSecs(-1).date();
        for (QDate day = file.start.date(); day <= last; day = day.addDays(1)) {
            if (!result.contains(day))
                result.append(day);
        }
    }
    std::sort(result.begin(), result.end());
    return result;
}

QVector<RecordingFile> RecordingIndex::recordings(const QString& channel, const QDate& day) const
{
    QVector<RecordingFile> result;
    const QDateTime from(day, QTime(0, 0));
    const QDateTime to(day.addDays(1), QTime(0, 0));
    for (const RecordingFile& file : m_files) {
        // An overlap test: a file from 23:50 to 00:10 is returned for both days.
        if (file.channel == channel && file.start < to && file.end > from)
            result.append(file);
    }
    return result;
}

bool RecordingIndex::fileAt(const QString& channel, const QDateTime& time, RecordingFile* file) const
{
    // Where files overlap, the one that starts first wins; on false the output stays untouched.
    for (const RecordingFile& candidate : m_files) {
        if (candidate.channel == channel && candidate.holds(time)) {
            *file = candidate;
            return true;
        }
    }
    return false;
}

bool RecordingIndex::nextFrom(const QString& channel, const QDateTime& time, RecordingFile* file) const
{
    for (const RecordingFile& candidate : m_files) {
        // An equal start counts, so asking with one file's end finds a file that follows without a
        // gap.
        if (candidate.channel == channel && candidate.start >= time) {
            *file = candidate;
            return true;
        }
    }
    return false;
}
