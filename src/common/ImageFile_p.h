// Reading of skin images from paths. Skin folders and the fixed relative
// paths are filled by hosts and users, so a path may name a pipe, a device
// or a decompression bomb: only regular files are read, without blocking,
// and only images of a bounded size are decoded. Anything else reads as a
// missing image. Internal; not installed.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace KWC {

// The raster engine paints nothing past this column or row.
constexpr int kMaxImageSide = 32767;
// 8192 x 8192: a 256 MB picture at 32 bits a pixel.
constexpr qint64 kMaxImagePixels = qint64(8192) * 8192;

bool isAcceptableImageSize(const QSize& size);

// The decoded image, or a null one when the path is empty, names no regular
// file, cannot be decoded or declares a size past the bounds above.
QImage readImageFile(const QString& path);
QPixmap readPixmapFile(const QString& path);

// What tells one state of a file from another: a file rewritten within the
// same second at the same size still differs in its change time, and one
// replaced by another in its inode.
struct FileStamp
{
    bool bExists = false;
    quint64 nDevice = 0;
    quint64 nInode = 0;
    qint64 nSize = 0;
    qint64 nModified = 0;
    qint64 nChanged = 0;

    static FileStamp of(const QString& path);
    bool operator==(const FileStamp& other) const;
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

// One image file, decoded once and again only when the file changes.
class CachedImageFile
{
public:
    const QPixmap& pixmap(const QString& path);

private:
    bool m_bRead = false;
    QString m_strPath;
    FileStamp m_stamp;
    QPixmap m_pixmap;
};

} // namespace KWC
