#include <common/ImageFile_p.h>

#include <common/BoundedDevice_p.h>
#include <common/IconFile_p.h>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixelFormat>
#include <QDateTime>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace KWC {

namespace {

// Encoded as a local path, a NUL ends the string: "ok.png\0/x.png" would
// open ok.png.
bool isUsablePath(const QString& path)
{
    return !path.isEmpty() && !path.contains(QChar(0));
}

// Opens path for reading only when it is a regular file no longer than a
// skin image can be. On Unix the open itself must not wait for a writer (a
// named pipe would block for ever), so the file is opened non-blocking and
// its type and length checked on the open handle, which a rename between
// check and open cannot change.
bool openImageFile(const QString& path, QFile& file)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxImageFileBytes) {
        ::close(fd);
        return false;
    }
    return file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
#else
    if (!QFileInfo(path).isFile())
        return false;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly) && file.size() <= kMaxImageFileBytes;
#endif
}

// The bytes an image of size takes once decoded in format, as QImage lays
// it out; four a pixel when the format is not known before decoding.
qint64 decodedBytes(const QSize& size, QImage::Format format)
{
    const qint64 nBits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return (qint64(size.width()) * nBits + 31) / 32 * 4 * size.height();
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
// Qt 6 refuses, and warns of, an image past the allocation limit the host
// set; one that Qt would refuse is treated as missing here first.
bool isWithinQtAllocationLimit(qint64 nBytes)
{
    const int nLimitMB = QImageReader::allocationLimit();
    return nLimitMB <= 0 || nBytes <= qint64(nLimitMB) * 1024 * 1024;
}
#endif

} // namespace

int imagePixelWeight(QImage::Format format)
{
    if (format == QImage::Format_Invalid)
        return 1;
    const QPixelFormat pixel = QImage::toPixelFormat(format);
    const int nChannelBits = qMax(qMax(pixel.redSize(), pixel.greenSize()), qMax(pixel.blueSize(), pixel.alphaSize()));
    return qMax(qMax(1, (nChannelBits + 7) / 8), (pixel.bitsPerPixel() + 31) / 32);
}

bool isAcceptableImageSize(const QSize& size)
{
    return isAcceptableImageSize(size, QImage::Format_Invalid);
}

bool isAcceptableImageSize(const QSize& size, QImage::Format format)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxImageSide
        && size.height() <= kMaxImageSide
        && qint64(size.width()) * size.height() * imagePixelWeight(format) <= kMaxImagePixels;
}

bool ImageBudget::fits(int slot, qint64 nBytes) const
{
    return nBytes >= 0 && m_nUsed - m_hashCharged.value(slot, 0) + nBytes <= m_nLimit;
}

bool ImageBudget::charge(int slot, qint64 nBytes)
{
    if (!fits(slot, nBytes)) {
        release(slot);
        return false;
    }
    release(slot);
    m_hashCharged.insert(slot, nBytes);
    m_nUsed += nBytes;
    return true;
}

void ImageBudget::release(int slot)
{
    const auto itor = m_hashCharged.constFind(slot);
    if (itor == m_hashCharged.constEnd())
        return;
    m_nUsed -= itor.value();
    m_hashCharged.erase(itor);
}

QImage readImageFile(const QString& path, ImageBudget* budget, int slot)
{
    // Whatever this read gives, slot no longer holds its earlier image.
    if (budget)
        budget->release(slot);
    if (!isUsablePath(path))
        return QImage();
    QFile file;
    if (!openImageFile(path, file))
        return QImage();
    // The file may still grow once opened; the decoder never sees more.
    BoundedDevice device(&file, kMaxImageFileBytes);
    if (!device.open(QIODevice::ReadOnly) || checkIconFile(&device) == IconCheck::Refused)
        return QImage();
    QImageReader reader(&device, QFileInfo(path).suffix().toLatin1());
    // The declared size and format cost a header read; a format that
    // declares none is checked once decoded.
    const QSize declared = reader.size();
    if (declared.isValid()) {
        const QImage::Format format = reader.imageFormat();
        if (!isAcceptableImageSize(declared, format))
            return QImage();
        const qint64 nBytes = decodedBytes(declared, format);
        if (budget && !budget->fits(slot, nBytes))
            return QImage();
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        if (format != QImage::Format_Invalid && !isWithinQtAllocationLimit(nBytes))
            return QImage();
#endif
    }
    QImage image = reader.read();
    if (image.isNull() || !isAcceptableImageSize(image.size(), image.format()))
        return QImage();
    if (budget && !budget->charge(slot, qint64(image.sizeInBytes())))
        return QImage();
    return image;
}

QPixmap readPixmapFile(const QString& path, ImageBudget* budget, int slot)
{
    const QImage image = readImageFile(path, budget, slot);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

FileStamp FileStamp::of(const QString& path)
{
    FileStamp stamp;
    if (!isUsablePath(path))
        return stamp;
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.bExists = true;
    stamp.nDevice = quint64(st.st_dev);
    stamp.nInode = quint64(st.st_ino);
    stamp.nSize = qint64(st.st_size);
    stamp.nModified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.nChanged = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return stamp;
    stamp.bExists = true;
    stamp.nSize = info.size();
    stamp.nModified = info.lastModified().toMSecsSinceEpoch() * 1000000;
    stamp.nChanged = info.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
#endif
    return stamp;
}

bool FileStamp::operator==(const FileStamp& other) const
{
    return bExists == other.bExists && nDevice == other.nDevice && nInode == other.nInode
        && nSize == other.nSize && nModified == other.nModified && nChanged == other.nChanged;
}

const QPixmap& CachedImageFile::pixmap(const QString& path, ImageBudget* budget, int slot)
{
    const FileStamp stamp = FileStamp::of(path);
    if (m_bRead && path == m_strPath && stamp == m_stamp)
        return m_pixmap;
    m_bRead = true;
    m_strPath = path;
    m_stamp = stamp;
    m_pixmap = stamp.bExists ? readPixmapFile(path, budget, slot) : QPixmap();
    if (budget && !stamp.bExists)
        budget->release(slot);
    return m_pixmap;
}

} // namespace KWC
