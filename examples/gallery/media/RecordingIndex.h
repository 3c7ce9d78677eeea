// The recordings of a folder, read from the names a recorder gives its files:
//   <channel>_<YYYYMMDD>_<HHMMSS>_<HHMMSS>.<ext>
// start and end in local wall-clock time; an end before the start runs past
// midnight into the next day. Files named otherwise are not recordings.
// Answers which file holds a wall-clock time and which one follows it.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

struct RecordingFile
{
    QString channel;
    QString path; // absolute
    QDateTime start;
    QDateTime end;

    // Start inclusive, end exclusive, so back-to-back files never both hold a time.
    bool holds(const QDateTime& time) const { return start <= time && time < end; }
};

class RecordingIndex
{
public:
    RecordingIndex() = default;

    // Reads the names of the files in @p dir (not its subfolders); a missing
    // folder gives an empty index.
    static RecordingIndex scan(const QString& dir);
    // Parses one file name; false when it is not a recording's name.
    static bool parseName(const QString& fileName, RecordingFile* file);

    // Adds a recording; the index stays in start order.
    void add(const RecordingFile& file);

    QStringList channels() const;
    // Days on which the channel has video, a file past midnight on both.
    QVector<QDate> days(const QString& channel) const;
    // The channel's files that have video on @p day, in start order.
    QVector<RecordingFile> recordings(const QString& channel, const QDate& day) const;
    // The channel's file that holds @p time; false in a gap.
    bool fileAt(const QString& channel, const QDateTime& time, RecordingFile* file) const;
    // The channel's first file that starts at or after @p time; false when none.
    bool nextFrom(const QString& channel, const QDateTime& time, RecordingFile* file) const;

    bool isEmpty() const { return m_files.isEmpty(); }

private:
    QVector<RecordingFile> m_files; // in start order
};
