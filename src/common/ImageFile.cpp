#include <common/ImageFile_p.h>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QDateTime>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace KWC {

namespace {

// Opens path for reading only when it is a regular file. On Unix the open
// itself must not wait for a writer (a named pipe would block for ever), so
// the file is opened non-blocking and its type checked on the open handle,
// which a rename between check and open cannot change.
bool openRegularFile(const QString& path, QFile& file)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    return file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
#else
    if (!QFileInfo(path).isFile())
        return false;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
#endif
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
// Qt 6 refuses images above an allocation limit of its own; the bounds here
// are the ones that decide, so the limit is raised to fit them while reading.
class AllocationLimitScope
{
public:
    AllocationLimitScope() : m_nSaved(QImageReader::allocationLimit())
    {
        // Up to 8 bytes a pixel (64-bit formats).
        constexpr int kNeededMB = int(kMaxImagePixels * 8 / (1024 * 1024));
        if (m_nSaved != 0 && m_nSaved < kNeededMB)
            QImageReader::setAllocationLimit(kNeededMB);
    }
    ~AllocationLimitScope() { QImageReader::setAllocationLimit(m_nSaved); }

private:
    const int m_nSaved;
};
#endif

} // namespace

bool isAcceptableImageSize(const QSize& size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxImageSide
        && size.height() <= kMaxImageSide && qint64(size.width()) * size.height() <= kMaxImagePixels;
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
    if (path.isEmpty())
        return QImage();
    QFile file;
    if (!openRegularFile(path, file))
        return QImage();
    QImageReader reader(&file, QFileInfo(path).suffix().toLatin1());
    // The declared size costs a header read; a format that declares none is
    // checked once decoded.
    const QSize declared = reader.size();
    if (declared.isValid() && !isAcceptableImageSize(declared))
        return QImage();
    // Four bytes a pixel is the least a decoded skin image takes.
    if (budget && declared.isValid() && !budget->fits(slot, qint64(declared.width()) * declared.height() * 4))
        return QImage();
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const AllocationLimitScope limit;
#endif
    QImage image = reader.read();
    if (image.isNull() || !isAcceptableImageSize(image.size()))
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
    if (path.isEmpty())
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
