// Makers of skin images for tests: solid pictures, five-slice state strips
// and pictures coloured per column or per pixel, so that a pixel read back
// from a widget tells which slice, column or row it came from. Files are
// written into a temporary folder that lives as long as the SkinDir.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QVector>

#include <functional>

namespace KwcTest {

QImage solidImage(const QSize& size, const QColor& color);

// Five state images side by side; slice k covers x from (width / 5) * k,
// the columns left over at the right take the last colour.
QImage stripImage(const QSize& size, const QVector<QColor>& sliceColors);

QImage columnImage(const QSize& size, const std::function<QColor(int x)>& colorOfColumn);
QImage pixelImage(const QSize& size, const std::function<QColor(int x, int y)>& colorOfPixel);

// A small, valid PNG whose header declares another size: what a
// decompression bomb looks like to a reader before it decodes.
QByteArray pngDeclaring(const QSize& declared);
// The same with another bit depth a channel in the header (16: a 64-bit
// image once decoded).
QByteArray pngDeclaring(const QSize& declared, int nBitDepth);

// A GIF of one colour (Qt reads GIF but writes none).
QByteArray gifImage(const QSize& size, const QColor& color);

// An ICO (nType 1) or CUR (nType 2) file holding the given images (each a
// PNG file or a BMP without its file header, as icons store them), with
// 16 x 16 in every directory entry whatever the images hold.
QByteArray iconFile(const QVector<QByteArray>& images, int nType = 1);
// A BMP as an icon stores it: the info header (with the height of the
// image and its mask), then 32-bit pixels and the mask of at most 16 x 16.
QByteArray iconBmp(const QSize& size);

// The image as a file of the format would hold it.
QByteArray encodedImage(const QImage& image, const char* format);

// A distinct, opaque colour for an index (column, slice, row): easy to tell
// apart on pixels and reversible with indexOfColor.
QColor indexColor(int index);
int indexOfColor(const QColor& color);

class SkinDir
{
public:
    SkinDir();

    bool isValid() const;
    QString path() const;
    QString filePath(const QString& relativeName) const;

    // Saves the image under the folder (sub-folders are made); the format
    // follows the suffix (png, ico, ...). Returns the full path, or an empty
    // string when the file could not be written.
    QString save(const QString& relativeName, const QImage& image) const;

private:
    QTemporaryDir m_dir;
};

} // namespace KwcTest
