// The recordings of a folder, read from the file names a recorder writes:
//   <channel>_<YYYYMMDD>_<HHMMSS>_<HHMMSS>.<ext>   a recording, start to end
//   <channel>_<YYYYMMDD>_<HHMMSS>.tag              a tag an operator set
// An end earlier than the start runs past midnight into the next day.
#pragma once

#include <QDateTime>
#include <QSet>
#include <QStringList>
#include <QVector>

struct RecordingFile
{
    QString channel;
    QString path;
    QDateTime start;
    QDateTime end; // invalid for a tag
};

class RecordingFolder
{
public:
    explicit RecordingFolder(const QString& dir);

    QStringList channels() const;
    QSet<QDate> days(const QString& channel) const;
    // Recordings of the channel that touch the day, in start order.
    QVector<RecordingFile> recordings(const QString& channel, const QDate& day) const;
    QVector<QDateTime> tags(const QString& channel, const QDate& day) const;
    // The first recording that ends after the time, or null.
    const RecordingFile* firstEndingAfter(const QString& channel, const QDateTime& time) const;

    // Writes a small folder of empty sample files named as a recorder would.
    static void makeSample(const QString& dir, const QDate& day);

private:
    QVector<RecordingFile> m_files; // recordings and tags, in start order
};
