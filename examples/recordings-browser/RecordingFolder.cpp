#include "RecordingFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

RecordingFolder::RecordingFolder(const QString& dir)
{
    static const QRegularExpression recording(
        QStringLiteral("^(.+)_(\\d{8})_(\\d{6})_(\\d{6})\\.\\w+$"));
    static const QRegularExpression tag(QStringLiteral("^(.+)_(\\d{8})_(\\d{6})\\.tag$"));
    const QDir folder(dir);
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch tagMatch = tag.match(name);
        if (tagMatch.hasMatch()) {
            const QDateTime time(QDate::fromString(tagMatch.captured(2), QStringLiteral("yyyyMMdd")),
                                 QTime::fromString(tagMatch.captured(3), QStringLiteral("HHmmss")));
            if (time.isValid())
                m_tags.append({tagMatch.captured(1), time});
            continue;
        }
        const QRegularExpressionMatch match = recording.match(name);
        if (!match.hasMatch())
            continue;
        const QDate day = QDate::fromString(match.captured(2), QStringLiteral("yyyyMMdd"));
        const QTime from = QTime::fromString(match.captured(3), QStringLiteral("HHmmss"));
        const QTime to = QTime::fromString(match.captured(4), QStringLiteral("HHmmss"));
        if (!day.isValid() || !from.isValid() || !to.isValid())
            continue;
        const QDateTime start(day, from);
        const QDateTime end(to < from ? day.addDays(1) : day, to);
        m_files.append({match.captured(1), folder.absoluteFilePath(name), start, end});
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
    for (const RecordingFile& file : m_files) {
        if (file.channel != channel)
            continue;
        // A recording that ends at midnight does not touch the next day.
        const QDate last = file.end.addSecs(-1).date();
        for (QDate day = file.start.date(); day <= last; day = day.addDays(1))
            set.insert(day);
    }
    return set;
}

QVector<RecordingFile> RecordingFolder::recordings(const QString& channel, const QDate& day) const
{
    const QDateTime dayStart(day, QTime(0, 0));
    const QDateTime dayEnd(day.addDays(1), QTime(0, 0));
    QVector<RecordingFile> list;
    for (const RecordingFile& file : m_files) {
        if (file.channel == channel && file.start < dayEnd && file.end > dayStart)
            list.append(file);
    }
    return list;
}

QVector<QDateTime> RecordingFolder::tags(const QString& channel, const QDate& day) const
{
    QVector<QDateTime> list;
    for (const auto& entry : m_tags) {
        if (entry.first == channel && entry.second.date() == day)
            list.append(entry.second);
    }
    return list;
}

const RecordingFile* RecordingFolder::recordingAt(const QString& channel, const QDateTime& time) const
{
    for (const RecordingFile& file : m_files) {
        if (file.channel == channel && file.start <= time && time < file.end)
            return &file;
    }
    return nullptr;
}

const RecordingFile* RecordingFolder::nextAfter(const QString& channel, const QDateTime& time) const
{
    for (const RecordingFile& file : m_files) {
        if (file.channel == channel && file.start > time)
            return &file;
    }
    return nullptr;
}

bool RecordingFolder::makeSample(const QString& dir, const QDate& day)
{
    const QString stamp = day.toString(QStringLiteral("yyyyMMdd"));
    const QString previous = day.addDays(-1).toString(QStringLiteral("yyyyMMdd"));
    const QStringList names = {
        QStringLiteral("Front_%1_230000_013000.mkv").arg(previous),
        QStringLiteral("Front_%1_064500_093000.mkv").arg(stamp),
        QStringLiteral("Front_%1_120000_134500.mkv").arg(stamp),
        QStringLiteral("Front_%1_181500_235959.mkv").arg(stamp),
        QStringLiteral("Front_%1_071233.tag").arg(stamp),
        QStringLiteral("Yard_%1_000000_120000.mkv").arg(stamp),
        QStringLiteral("Yard_%1_150000_170000.mkv").arg(stamp),
    };
    if (!QDir().mkpath(dir))
        return false;
    for (const QString& name : names) {
        QFile file(QDir(dir).filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}
