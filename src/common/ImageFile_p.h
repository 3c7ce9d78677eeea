// Reading of skin images from paths. Skin folders and the fixed relative
// paths are filled by hosts and users, so a path may name a pipe, a device,
// a sparse file of many gigabytes or a decompression bomb: only regular
// files of a bounded length are read, through a device that ends at that
// length, and only images whose decoded size (an icon's stored images
// included) is within the bounds below are decoded. Anything else, and any
// path holding a NUL, reads as a missing image. Qt's own allocation limit
// is left as the host set it. Internal; not installed.
#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace KWC {

// The raster engine paints nothing past this column or row.
constexpr int kMaxImageSide = 32767;
// 16 million pixels (4096 x 4096) a skin image: 64 MB at 32 bits a pixel,
// which also passes Qt 6.4's default allocation limit (128 MB). A pixel of
// 16 bits a channel counts twice, as it decodes to twice the bytes.
constexpr qint64 kMaxImagePixels = qint64(4096) * 4096;
// The longest file an image within the bound above can take: 8 bytes a
// pixel covers every uncompressed encoding Qt reads (BMP at 4, 16-bit
// binary PPM at 6) and XPM text at up to 4 characters a pixel with its
// row quotes, plus 1 MB of headers and colour tables. Only ASCII PPM and
// XPM of millions of colours can be longer, and such files read as missing.
constexpr qint64 kMaxImageFileBytes = kMaxImagePixels * 8 + qint64(1024) * 1024;

// How many times one pixel of format counts against kMaxImagePixels: as
// many as it has bytes a channel or 32-bit words, whichever is more (once at
// 8 bits a channel, twice at 16); once when the format is not known.
int imagePixelWeight(QImage::Format format);
// Whether an image of size (at 32 bits a pixel, or in format) is within
// kMaxImageSide and kMaxImagePixels.
bool isAcceptableImageSize(const QSize& size);
bool isAcceptableImageSize(const QSize& size, QImage::Format format);

// The decoded bytes one widget's skin images may hold together, 256 MB
// unless the widget says otherwise: four images at the pixel bound. A widget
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

// The decoded image, or a null one when the path is empty or holds a NUL,
// names no regular file or one longer than kMaxImageFileBytes, cannot be
// decoded, or declares or decodes to a size past the bounds above. With a
// budget, the image is charged to slot (and slot's earlier charge given
// back); one that does not fit reads as missing, and a failed read leaves
// slot empty.
QImage readImageFile(const QString& path, ImageBudget* budget = nullptr, int slot = 0);
QPixmap readPixmapFile(const QString& path, ImageBudget* budget = nullptr, int slot = 0);

// What tells one state of a file from another: a file rewritten within the
// same second at the same size still differs in its change time, and one
// replaced by another in its inode.
// A path holding a NUL has no stamp (it names no file).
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
