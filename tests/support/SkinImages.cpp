/*
 * Builds image files and pictures in memory, and stores pictures below a temporary folder. The
 * PNG, GIF and icon makers write header fields byte by byte, because they need sizes or layouts
 * that QImage::save does not offer. The picture makers pass a colour function down to pixelImage,
 * which calls it for each pixel. indexColor and indexOfColor form a pair: a colour painted through
 * the first is turned back into its index by the second.
 */
#include "SkinImages.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

namespace KwcTest {

namespace {

// The bitwise CRC-32 that PNG chunks use, low bit first. The factor 0u - (crc & 1u) is all ones
// when the low bit is set and zero otherwise, so the polynomial is mixed in without a branch.
quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

} // namespace

QByteArray pngDeclaring(const QSize& declared)
{
    return pngDeclaring(declared, 8);
}

QByteArray pngDeclaring(const QSize& declared, int nBitDepth)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    solidImage(QSize(4, 4), Qt::red).save(&buffer, "PNG");
    // After the signature (8) and the IHDR length (4): its type (4), then
    // width, height and bit depth, and the chunk's CRC after its 13 bytes.
    QByteArray ihdr = png.mid(12, 4 + 13);
    // A failed save leaves too few bytes; the caller then gets an empty array instead of a patched
    // fragment.
    if (ihdr.size() != 4 + 13)
        return QByteArray();
    qToBigEndian<quint32>(quint32(declared.width()), ihdr.data() + 4);
    qToBigEndian<quint32>(quint32(declared.height()), ihdr.data() + 8);
    ihdr[12] = char(nBitDepth);
    QByteArray crc(4, char(0));
    // The CRC covers the chunk's type and data but not its length, so it is computed over these 17
    // bytes, after the last field has changed. Readers that check it would otherwise reject the
    // header.
    qToBigEndian<quint32>(crc32(ihdr), crc.data());
    png.replace(12, ihdr.size() + crc.size(), ihdr + crc);
    return png;
}

QByteArray gifImage(const QSize& size, const QColor& color)
{
    QByteArray gif("GIF89a");
    auto putWord = [&gif](int value) {
        gif.append(char(value & 0xff));
        gif.append(char((value >> 8) & 0xff));
    };
    putWord(size.width());
    putWord(size.height());
    gif.append(char(0x80)); // a global table of two colours
    gif.append(char(0));
    gif.append(char(0));
    gif.append(char(color.red())).append(char(color.green())).append(char(color.blue()));
    gif.append(3, char(0));
    gif.append(char(0x2c));
    putWord(0);
    putWord(0);
    putWord(size.width());
    putWord(size.height());
    gif.append(char(0));

    // Three-bit codes: a clear code before every two pixels keeps the
    // table from growing, so no compression is needed.
    const int nMinCodeSize = 2;
    // With a minimum code size of 2, the codes 0 to 3 are colours, 4 clears the table and 5 ends
    // the data. A 4 x 1 image becomes 4 0 0 4 0 0 5: seven codes, 21 bits, three bytes.
    const quint32 nClear = 4;
    const quint32 nEnd = 5;
    QByteArray codes;
    quint32 nBits = 0;
    int nBitCount = 0;
    auto putCode = [&](quint32 code) {
        nBits |= code << nBitCount;
        nBitCount += 3;
        while (nBitCount >= 8) {
            codes.append(char(nBits & 0xff));
            nBits >>= 8;
            nBitCount -= 8;
        }
    };
    const qint64 nPixels = qint64(size.width()) * size.height();
    for (qint64 i = 0; i < nPixels; ++i) {
        if (i % 2 == 0)
            putCode(nClear);
        putCode(0);
    }
    putCode(nEnd);
    if (nBitCount > 0)
        codes.append(char(nBits & 0xff));

    gif.append(char(nMinCodeSize));
    // A data block states its length in one byte, so the codes are cut into pieces of at most 255;
    // the zero byte after the loop ends the list.
    for (int i = 0; i < codes.size(); i += 255) {
        const QByteArray block = codes.mid(i, 255);
        gif.append(char(block.size())).append(block);
    }
    gif.append(char(0));
    gif.append(char(0x3b));
    return gif;
}

QByteArray iconFile(const QVector<QByteArray>& images, int nType)
{
    QByteArray ico(6, char(0));
    qToLittleEndian<quint16>(quint16(nType), ico.data() + 2);
    qToLittleEndian<quint16>(quint16(images.size()), ico.data() + 4);
    // Image data starts behind the 6-byte header and all 16-byte entries: at 38 for two images.
    // The second loop must append the images in the same order, or the offsets point at the wrong
    // ones.
    quint32 nOffset = quint32(6 + 16 * images.size());
    for (const QByteArray& image : images) {
        QByteArray entry(16, char(0));
        entry[0] = char(16);
        entry[1] = char(16);
        qToLittleEndian<quint16>(1, entry.data() + 4);
        qToLittleEndian<quint16>(32, entry.data() + 6);
        qToLittleEndian<quint32>(quint32(image.size()), entry.data() + 8);
        qToLittleEndian<quint32>(nOffset, entry.data() + 12);
        ico.append(entry);
        nOffset += quint32(image.size());
    }
    for (const QByteArray& image : images)
        ico.append(image);
    return ico;
}

QByteArray iconBmp(const QSize& size)
{
    QByteArray bmp(40, char(0));
    qToLittleEndian<quint32>(40, bmp.data());
    qToLittleEndian<qint32>(size.width(), bmp.data() + 4);
    qToLittleEndian<qint32>(size.height() * 2, bmp.data() + 8);
    qToLittleEndian<quint16>(1, bmp.data() + 12);
    qToLittleEndian<quint16>(32, bmp.data() + 14);
    // For 16 x 16 or larger this gives 256 pixels: 1024 bytes of colour and 64 of mask, as each
    // 16-bit mask row is padded to four bytes.
    const int nPixels = qMin(size.width(), 16) * qMin(size.height(), 16);
    bmp.append(QByteArray(nPixels * 4 + nPixels / 8 * 2, char(0x7f)));
    return bmp;
}

QImage solidImage(const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

QImage stripImage(const QSize& size, const QVector<QColor>& sliceColors)
{
    const int sliceWidth = size.width() / 5;
    return columnImage(size, [&](int x) {
        // With width 13 and five colours a slice is 2 wide; columns 10 to 12 would give slices 5
        // and 6 and are held at 4. Below width 5 the whole image takes the first colour.
        const int slice = sliceWidth > 0 ? qMin(x / sliceWidth, sliceColors.size() - 1) : 0;
        return sliceColors.value(slice);
    });
}

QImage columnImage(const QSize& size, const std::function<QColor(int)>& colorOfColumn)
{
    return pixelImage(size, [&](int x, int) { return colorOfColumn(x); });
}

QImage pixelImage(const QSize& size, const std::function<QColor(int, int)>& colorOfPixel)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(x, y, colorOfPixel(x, y));
    }
    return image;
}

QColor indexColor(int index)
{
    // Index in red and green, a fixed blue marks the colour as one of ours.
    return QColor((index >> 8) & 0xff, index & 0xff, 0x5a);
}

int indexOfColor(const QColor& color)
{
    if (color.blue() != 0x5a || color.alpha() != 255)
        return -1;
    // Index 300 is stored as red 1 and green 44, and comes back as 256 + 44. Indexes above 65535
    // lose their upper bits in indexColor.
    return (color.red() << 8) | color.green();
}

SkinDir::SkinDir() = default;

bool SkinDir::isValid() const
{
    return m_dir.isValid();
}

QString SkinDir::path() const
{
    return m_dir.path();
}

QString SkinDir::filePath(const QString& relativeName) const
{
    return m_dir.filePath(relativeName);
}

QString SkinDir::save(const QString& relativeName, const QImage& image) const
{
    const QString fullPath = filePath(relativeName);
    QDir().mkpath(QFileInfo(fullPath).absolutePath());
    // Kept in a variable because constData() points into it during the save. Without a suffix the
    // null format leaves the choice to Qt.
    const QByteArray format = QFileInfo(fullPath).suffix().toLower().toLatin1();
    if (!image.save(fullPath, format.isEmpty() ? nullptr : format.constData()))
        return QString();
    return fullPath;
}

QByteArray encodedImage(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace KwcTest
