/*
 * Walks an icon file's directory and judges each stored image by its own header, so that nothing
 * is decoded to learn its size. checkIconFile() runs checkEntries(), which validates the directory
 * against the device's length, then passes the first bytes of each entry to the PNG or the BMP
 * check. The first bad entry refuses the whole file. The device's position is the shared state:
 * each read seeks first.
 */
#include <common/IconFile_p.h>

#include <common/ImageFile_p.h>

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QtEndian>

namespace KWC {

namespace {

constexpr qint64 kDirectoryHeaderBytes = 6;
constexpr qint64 kDirectoryEntryBytes = 16;
// A PNG's signature, IHDR length and type, width, height and bit depth.
constexpr int kPngHeaderBytes = 25;
constexpr int kBmpCoreHeaderBytes = 12;
constexpr int kBmpInfoHeaderBytes = 40;

// A failed seek gives an empty array, which the callers' length checks catch.
QByteArray readAt(QIODevice* device, qint64 nOffset, int nBytes)
{
    if (!device->seek(nOffset))
        return QByteArray();
    return device->read(nBytes);
}

bool isPng(const QByteArray& data)
{
    return data.startsWith(QByteArray::fromRawData("\x89PNG\r\n\x1a\n", 8));
}

bool isAcceptablePngEntry(const QByteArray& header)
{
    if (header.size() < kPngHeaderBytes || header.mid(12, 4) != "IHDR")
        return false;
    const quint32 nWidth = qFromBigEndian<quint32>(header.constData() + 16);
    const quint32 nHeight = qFromBigEndian<quint32>(header.constData() + 20);
    const int nBitDepth = quint8(header.at(24));
    if (nWidth > quint32(kMaxImageSide) || nHeight > quint32(kMaxImageSide))
        return false;
    // Above 8 bits a channel each pixel counts twice: 4096 x 4096 passes at 8 bits but not at 16.
    const QImage::Format format = nBitDepth > 8 ? QImage::Format_RGBA64 : QImage::Format_ARGB32;
    return isAcceptableImageSize(QSize(int(nWidth), int(nHeight)), format);
}

bool isAcceptableBmpEntry(const QByteArray& header)
{
    if (header.size() < 4)
        return false;
    const quint32 nHeaderSize = qFromLittleEndian<quint32>(header.constData());
    qint64 nWidth = 0;
    qint64 nHeight = 0;
    if (nHeaderSize == kBmpCoreHeaderBytes && header.size() >= kBmpCoreHeaderBytes) {
        nWidth = qFromLittleEndian<quint16>(header.constData() + 4);
        nHeight = qFromLittleEndian<quint16>(header.constData() + 6);
    } else if (nHeaderSize >= kBmpInfoHeaderBytes && header.size() >= kBmpInfoHeaderBytes) {
        nWidth = qFromLittleEndian<qint32>(header.constData() + 4);
        // Widened before qAbs(), since the lowest 32-bit value has no positive counterpart in 32
        // bits. A negative height thus counts by its magnitude, while a negative width fails the
        // size check below.
        nHeight = qAbs(qint64(qFromLittleEndian<qint32>(header.constData() + 8)));
    } else {
        return false;
    }
    // The stored height covers the colour image and its transparency mask.
    nHeight = (nHeight + 1) / 2;
    if (nWidth > kMaxImageSide || nHeight > kMaxImageSide)
        return false;
    return isAcceptableImageSize(QSize(int(nWidth), int(nHeight)));
}

IconCheck checkEntries(QIODevice* device)
{
    const QByteArray header = readAt(device, 0, int(kDirectoryHeaderBytes));
    // The file counts as an icon only if it starts with the bytes 0, 0, then 1 or 2, then 0.
    if (header.size() < 4 || header.at(0) != 0 || header.at(1) != 0 || header.at(3) != 0
        || (header.at(2) != 1 && header.at(2) != 2))
        return IconCheck::NotAnIcon;
    if (header.size() < kDirectoryHeaderBytes)
        return IconCheck::Refused;
    const int nCount = qFromLittleEndian<quint16>(header.constData() + 4);
    const qint64 nFileBytes = device->size();
    // Three entries, for example, end the directory at 6 + 16 * 3 = 54, the lowest offset an image
    // may then have.
    const qint64 nDirectoryEnd = kDirectoryHeaderBytes + kDirectoryEntryBytes * nCount;
    if (nCount == 0 || nDirectoryEnd > nFileBytes)
        return IconCheck::Refused;

    const QByteArray directory = readAt(device, kDirectoryHeaderBytes, int(nDirectoryEnd - kDirectoryHeaderBytes));
    if (directory.size() != nDirectoryEnd - kDirectoryHeaderBytes)
        return IconCheck::Refused;
    for (int i = 0; i < nCount; ++i) {
        const char* entry = directory.constData() + kDirectoryEntryBytes * i;
        const qint64 nBytes = qFromLittleEndian<quint32>(entry + 8);
        const qint64 nOffset = qFromLittleEndian<quint32>(entry + 12);
        // Both fields are 32-bit values held in 64 bits, so their sum cannot wrap past the length
        // check.
        if (nOffset < nDirectoryEnd || nBytes < kBmpCoreHeaderBytes || nOffset + nBytes > nFileBytes)
            return IconCheck::Refused;
        const QByteArray image = readAt(device, nOffset, int(qMin<qint64>(nBytes, kBmpInfoHeaderBytes)));
        const bool bAcceptable = isPng(image) ? isAcceptablePngEntry(image) : isAcceptableBmpEntry(image);
        if (!bAcceptable)
            return IconCheck::Refused;
    }
    return IconCheck::Acceptable;
}

} // namespace

IconCheck checkIconFile(QIODevice* device)
{
    const IconCheck check = checkEntries(device);
    // Rewinds whatever the result, so the caller's decoder starts at the first byte.
    device->seek(0);
    return check;
}

} // namespace KWC
