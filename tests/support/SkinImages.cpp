#include "SkinImages.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

namespace KwcTest {

namespace {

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
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    solidImage(QSize(4, 4), Qt::red).save(&buffer, "PNG");
    // Signature (8), IHDR length (4) and type (4), then width and height.
    const int nIhdrData = 16;
    qToBigEndian<quint32>(quint32(declared.width()), png.data() + nIhdrData);
    qToBigEndian<quint32>(quint32(declared.height()), png.data() + nIhdrData + 4);
    const quint32 crc = crc32(png.mid(12, 4 + 13));
    qToBigEndian<quint32>(crc, png.data() + 12 + 4 + 13);
    return png;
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
    const QByteArray format = QFileInfo(fullPath).suffix().toLower().toLatin1();
    if (!image.save(fullPath, format.isEmpty() ? nullptr : format.constData()))
        return QString();
    return fullPath;
}

} // namespace KwcTest
