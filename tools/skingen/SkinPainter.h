// Paints the default skin: every picture the widgets take from files or
// pixmaps, in one palette that matches the calendar's table colours.
#pragma once

#include <QImage>
#include <QString>
#include <QVector>

struct SkinImage
{
    QString relativePath; // where it lies under the skin folder
    QImage image;
};

QVector<SkinImage> paintDefaultSkin();
