// Reading of skin images from paths. Skin folders and the fixed relative
// paths are filled by hosts and users, so a path may name a pipe, a device
// or a decompression bomb: only regular files are read, without blocking,
// and only images of a bounded size are decoded. Anything else reads as a
// missing image. Internal; not installed.
#pragma once

#include <QHash>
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

// The decoded bytes one widget's skin images may hold together. A widget
// keeps one and charges each image under a slot of its own choosing (one
// slot per image it shows), so that loading a slot again replaces that
// slot's charge instead of adding to it. An image that would pass the
// budget is read as missing.
class ImageBudget
{
public:
    static constexpr qint64 kDefaultBytes = qint64(256) * 1024 * 1024;

    explicit ImageBudget(qint64 nBytes = kDefaultBytes) : m_nLimit(nBytes) {}

    // Charges nBytes to slot, replacing what slot held; false, and slot
    // left empty, when that would pass the limit.
    bool charge(int slot, qint64 nBytes);
    void release(int slot);
    // Whether nBytes would fit once slot's own charge is given back.
    bool fits(int slot, qint64 nBytes) const;
    qint64 used() const { return m_nUsed; }
    qint64 limit() const { return m_nLimit; }

private:
    qint64 m_nLimit;
    qint64 m_nUsed = 0;
    QHash<int, qint64> m_hashCharged;
};

// The decoded image, or a null one when the path is empty, names no regular
// file, cannot be decoded or declares a size past the bounds above. With a
// budget, the image is charged to slot (and slot's earlier charge given
// back); one that does not fit reads as missing.
QImage readImageFile(const QString& path, ImageBudget* budget = nullptr, int slot = 0);
QPixmap readPixmapFile(const QString& path, ImageBudget* budget = nullptr, int slot = 0);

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
    // budget and slot as readImageFile() takes them; a file read again
    // is charged again under the same slot.
    const QPixmap& pixmap(const QString& path, ImageBudget* budget = nullptr, int slot = 0);

private:
    bool m_bRead = false;
    QString m_strPath;
    FileStamp m_stamp;
    QPixmap m_pixmap;
};

} // namespace KWC
