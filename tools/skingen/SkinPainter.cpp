/*
 * Paints a set of widget images in code and returns them as a list pairing a relative path with a
 * finished QImage. paintDefaultSkin drives the work: it calls one painter function per image, and
 * these draw on a transparent canvas from blank. Images that carry several states go through
 * strip, which runs a callback once per State and places the slices in enum order. The colour
 * constants and faceColors keep the controls in one palette, so a change there shows in many
 * images at once. Nothing is written to disk here. The weekday header draws text, so a
 * QGuiApplication must exist before the call.
 */
#include "SkinPainter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The calendar's table colours set the tone; the rest follows them.
const QColor kInk(0x2f, 0x3b, 0x4f);
const QColor kSteel(0x4a, 0x5a, 0x74);
const QColor kMist(0x6d, 0x7f, 0x9e);
const QColor kAccentTop(0x6e, 0xa1, 0xf1);
const QColor kAccentBottom(0x56, 0x7d, 0xbc);
const QColor kPaper(197, 202, 211);
const QColor kGrid(134, 143, 159);
const QColor kDisabled(0x9a, 0x9e, 0xa6);

// The numeric values matter: strip multiplies them by the slice width to place each image. Pressed
// is 2, so in an 88 pixel wide strip its slice starts at x 176. Reordering the states would move
// the slices inside the finished images.
enum State { Normal, Hover, Pressed, Disabled, HighLight };
// strip loops over this list but sizes its image for five slices, so a new state has to be added
// to the enum, here and to that factor together.
const State kStates[] = {Normal, Hover, Pressed, Disabled, HighLight};

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A QImage built from a size starts with uninitialised pixels. Without this fill, the areas a
    // painter leaves bare, such as rounded corners, would show garbage.
    image.fill(Qt::transparent);
    return image;
}

// Top and bottom colours of a control face in a state.
QPair<QColor, QColor> faceColors(State state)
{
    switch (state) {
    case Hover: return {kMist.lighter(115), kSteel.lighter(110)};
    case Pressed: return {kInk, kSteel.darker(110)};
    case Disabled: return {kDisabled.lighter(115), kDisabled};
    case HighLight: return {kAccentTop, kAccentBottom};
    case Normal: break;
    }
    // Normal breaks out of the switch to land here, so the function returns a value on every path
    // without a default label.
    return {kMist, kSteel};
}

// Draws a rounded face with a top-to-bottom gradient and a 1 pixel outline. It leaves its pen and
// brush set on the painter, so a caller that draws more must choose its own.
void paintFace(QPainter& painter, const QRectF& rect, State state, qreal radius)
{
    const auto colors = faceColors(state);
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, colors.first);
    gradient.setColorAt(1, colors.second);
    painter.setPen(QPen(state == Disabled ? kDisabled.darker(120) : kInk, 1));
    painter.setBrush(gradient);
    // A 1 pixel pen is centred on the path, so the half-pixel inset puts the line on whole pixels.
    // In a slice 14 wide the outline runs from x 0.5 to 13.5 and fills columns 0 and 13. Without
    // it, antialiasing would blur the edge over two columns and spill into the next slice.
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// Five state images side by side, as the skinned controls cut them.
QImage strip(int sliceWidth, int height, const std::function<void(QPainter&, const QRectF&, State)>& paintSlice)
{
    QImage image = blank(sliceWidth * 5, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter isn't clipped to the slice, so a callback has to stay inside the rectangle it
    // gets. That rectangle is in strip coordinates: with slices 14 wide, Disabled starts at x 42.
    for (State state : kStates)
        paintSlice(painter, QRectF(sliceWidth * int(state), 0, sliceWidth, height), state);
    return image;
}

void paintTriangle(QPainter& painter, const QRectF& box, bool pointsLeft, const QColor& color)
{
    const QPointF c = box.center();
    // Half the width and half the height of the triangle. A 14 by 20 slice gives 3.92 and 4.4, so
    // in the first slice, centred on x 7, a left-pointing tip lies at 3.08 and its base at 10.92.
    const qreal w = box.width() * 0.28;
    const qreal h = box.height() * 0.22;
    QPainterPath path;
    if (pointsLeft) {
        path.moveTo(c.x() - w, c.y());
        path.lineTo(c.x() + w, c.y() - h);
        path.lineTo(c.x() + w, c.y() + h);
    } else {
        path.moveTo(c.x() + w, c.y());
        path.lineTo(c.x() - w, c.y() - h);
        path.lineTo(c.x() - w, c.y() + h);
    }
    path.closeSubpath();
    painter.fillPath(path, color);
}

QImage calendarArrow(bool pointsLeft)
{
    // Capturing by reference works because strip calls the lambda before it returns. The face is
    // painted first, as it would otherwise cover the triangle.
    return strip(14, 20, [&](QPainter& p, const QRectF& r, State s) {
        paintFace(p, r, s, 2);
        paintTriangle(p, r, pointsLeft, s == Disabled ? kDisabled.darker(140) : Qt::white);
    });
}

QImage calendarCaptionButton(int width)
{
    QImage image = blank(width, 20);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintFace(painter, QRectF(image.rect()), Normal, 2);
    return image;
}

QImage calendarWeekday()
{
    // Columns line up with the day table below it: it starts 1 pixel further
    // right and its cells are 23 pixels wide.
    QImage image = blank(163, 22);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, 22);
    gradient.setColorAt(0, kPaper.lighter(104));
    gradient.setColorAt(1, kPaper.darker(108));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(kGrid);
    // Antialiasing stays off in this painter, so a line at integer coordinates fills exactly the
    // bottom pixel row, 21.
    painter.drawLine(0, 21, 162, 21);
    QFont font(QStringLiteral("DejaVu Sans"));
    // Sizing in pixels keeps the text the same height whatever the screen's DPI, which a fixed 22
    // pixel header needs.
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    const char* names[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    for (int column = 0; column < 7; ++column) {
        painter.setPen(column == 0 || column == 6 ? QColor(0xb0, 0x3a, 0x2e) : kInk);
        // Column 6 starts at 1 + 23 * 6 = 139 and ends at pixel 161, which leaves one spare pixel
        // in the 163 wide image. The cell is 21 high so that centring ignores the grid line's row.
        painter.drawText(QRect(1 + 23 * column, 0, 23, 21), Qt::AlignCenter, QString::fromLatin1(names[column]));
    }
    return image;
}

QImage calendarRecord()
{
    // Drawn behind the day number: a warm cell with a dot in its corner.
    QImage image = blank(24, 24);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), QColor(0xf6, 0xd3, 0x9c));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd2, 0x3c, 0x2a));
    painter.drawEllipse(QRectF(15.5, 2.5, 5, 5));
    return image;
}

QImage checkBox(bool checked)
{
    QImage image = blank(13, 13);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 12, 12), 2, 2);
    if (checked) {
        painter.setPen(QPen(kAccentBottom, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // drawPolyline never fills, so the white brush left from the box doesn't affect the tick.
        painter.drawPolyline(QPolygonF({QPointF(3, 6.5), QPointF(5.5, 9), QPointF(10, 3.5)}));
    }
    return image;
}

QImage pixmapButtonStrip(bool checkedSet)
{
    return strip(88, 30, [&](QPainter& p, const QRectF& r, State s) {
        // One pixel on each side stays transparent, which leaves a two pixel gap between
        // neighbouring slices.
        QRectF face = r.adjusted(1, 1, -1, -1);
        if (checkedSet) {
            paintFace(p, face, s, 6);
            return;
        }
        // The unchecked set: a quiet outline that fills in on interaction.
        const QColor fill = s == Hover ? kPaper.lighter(108) : s == Pressed ? kPaper.darker(110)
                          : s == HighLight ? QColor(0xd6, 0xe4, 0xfb) : s == Disabled ? kPaper : kPaper.lighter(104);
        p.setPen(QPen(s == Disabled ? kDisabled : kSteel, 1));
        p.setBrush(fill);
        // The same half-pixel inset and radius that paintFace applies in the checked set. Both
        // outlines therefore run from x 1.5 to 86.5 in the first slice, and switching sets doesn't
        // shift the button's edge.
        p.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    });
}

QImage sliderGroove()
{
    QImage image = blank(200, 8);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 200, 0);
    gradient.setColorAt(0, kAccentTop);
    gradient.setColorAt(1, kAccentBottom);
    painter.setPen(QPen(kInk, 1));
    painter.setBrush(gradient);
    // The outline covers rows 1 to 6, so rows 0 and 7 of the image stay transparent.
    painter.drawRoundedRect(QRectF(0.5, 1.5, 199, 5), 2.5, 2.5);
    return image;
}

QImage sliderHandle(State state)
{
    QImage image = blank(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The colours are shifted by state: a resting handle takes the accent colours of HighLight,
    // and a hovered one takes the Normal steel. Pressed and Disabled use their own. The outline
    // below still tests the state passed in.
    const auto colors = faceColors(state == Normal ? HighLight : state == Hover ? Normal : state);
    // The centre lies up and left of the handle's own centre at (8, 8), which makes the white spot
    // look like a reflection. Past the radius of 9 the last colour simply continues, so the lower
    // right rim is flat.
    QRadialGradient gradient(QPointF(6, 5), 9);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(0.35, colors.first);
    gradient.setColorAt(1, colors.second);
    painter.setPen(QPen(state == Disabled ? kDisabled.darker(130) : kInk, 1));
    painter.setBrush(gradient);
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    return image;
}

QImage comboFace()
{
    QImage image = blank(120, 24);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintFace(painter, QRectF(image.rect()), Normal, 3);
    painter.setPen(QColor(255, 255, 255, 60));
    // Drawn over the face as a faint divider in column 96, with 23 columns to its right.
    painter.drawLine(QPointF(96.5, 4), QPointF(96.5, 20));
    return image;
}

QImage comboArrow()
{
    return strip(12, 10, [&](QPainter& p, const QRectF& r, State s) {
        const QColor color = s == Hover ? QColor(0xd6, 0xe4, 0xfb) : s == Pressed ? kAccentTop
                           : s == Disabled ? kDisabled.darker(130) : Qt::white;
        QPainterPath path;
        // Points are taken relative to the slice, since its left edge moves with the state. In the
        // first slice the corners are (1, 2) and (11, 2) with the tip at (6, 9). QRectF's right()
        // is the true edge, 12, unlike QRect's.
        path.moveTo(r.left() + 1, r.top() + 2);
        path.lineTo(r.right() - 1, r.top() + 2);
        path.lineTo(r.center().x(), r.bottom() - 1);
        path.closeSubpath();
        p.fillPath(path, color);
    });
}

// The gradient runs only vertically, so all four columns are identical and the image can be
// stretched sideways without changing its look.
QImage videoType(const QColor& top, const QColor& bottom)
{
    QImage image = blank(4, 40);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, 40);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(image.rect(), gradient);
    return image;
}

// The video-type button's icon: the three section colours side by side.
QImage videoTypeLegend()
{
    QImage image = blank(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // These repeat the top colours that paintDefaultSkin passes to videoType for normal, alarm and
    // motion, in that order. Change both places together, or the legend stops matching the
    // sections.
    const QColor colours[] = {QColor(0x5c, 0xc2, 0x6e), QColor(0xf0, 0x62, 0x52), QColor(0xf6, 0xb0, 0x4a)};
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(colours[i]);
        // The bars start at x 1, 6 and 11 and are 4 wide, so there is one pixel between them and
        // one at either side.
        painter.drawRoundedRect(QRectF(1 + i * 5, 2, 4, 12), 1, 1);
    }
    return image;
}

QImage dialogBackground()
{
    QImage image = blank(360, 240);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, 359, 239), 12, 12);
    QLinearGradient body(0, 0, 0, 240);
    body.setColorAt(0, QColor(0x3a, 0x48, 0x60, 240));
    body.setColorAt(1, QColor(0x22, 0x2b, 0x3a, 240));
    painter.fillPath(outline, body);
    painter.save();
    // The clip gives the square title band the dialog's rounded top corners. It has to be lifted
    // again before the outline is stroked, or the outer half of that line would be cut away.
    painter.setClipPath(outline);
    QLinearGradient title(0, 0, 0, 34);
    title.setColorAt(0, kAccentTop);
    title.setColorAt(1, kAccentBottom);
    painter.fillRect(QRectF(0, 0, 360, 34), title);
    painter.restore();
    painter.setPen(QPen(kInk, 1));
    // Stroked last so that it lies over both the body and the title band. No brush has been set,
    // so the path isn't filled again.
    painter.drawPath(outline);
    return image;
}

// Sets up a white brush and no pen, then hands over the painter. A glyph may change either freely,
// because the painter serves just this one icon.
QImage barIcon(const std::function<void(QPainter&)>& paintGlyph)
{
    QImage image = blank(20, 20);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    paintGlyph(painter);
    return image;
}

} // namespace

QVector<SkinImage> paintDefaultSkin()
{
    QVector<SkinImage> skin;
    skin.append({QStringLiteral("calendar/leftbtn.png"), calendarArrow(true)});
    skin.append({QStringLiteral("calendar/rightbtn.png"), calendarArrow(false)});
    skin.append({QStringLiteral("calendar/yearbtn.png"), calendarCaptionButton(75)});
    skin.append({QStringLiteral("calendar/monthbtn.png"), calendarCaptionButton(60)});
    skin.append({QStringLiteral("calendar/weekday.png"), calendarWeekday()});
    skin.append({QStringLiteral("calendar/record.png"), calendarRecord()});

    skin.append({QStringLiteral("Skin/theme1/common/check.ico"), checkBox(true)});
    skin.append({QStringLiteral("Skin/theme1/common/uncheck.ico"), checkBox(false)});

    skin.append({QStringLiteral("button/button.png"), pixmapButtonStrip(true)});
    skin.append({QStringLiteral("button/button_unchecked.png"), pixmapButtonStrip(false)});

    skin.append({QStringLiteral("slider/groove.png"), sliderGroove()});
    skin.append({QStringLiteral("slider/handle_normal.png"), sliderHandle(Normal)});
    skin.append({QStringLiteral("slider/handle_hover.png"), sliderHandle(Hover)});
    skin.append({QStringLiteral("slider/handle_pressed.png"), sliderHandle(Pressed)});
    skin.append({QStringLiteral("slider/handle_disabled.png"), sliderHandle(Disabled)});

    skin.append({QStringLiteral("combo/face.png"), comboFace()});
    skin.append({QStringLiteral("combo/arrow.png"), comboArrow()});

    skin.append({QStringLiteral("timeline/type_normal.png"), videoType(QColor(0x5c, 0xc2, 0x6e), QColor(0x2f, 0x8a, 0x45))});
    skin.append({QStringLiteral("timeline/type_alarm.png"), videoType(QColor(0xf0, 0x62, 0x52), QColor(0xb3, 0x2d, 0x22))});
    skin.append({QStringLiteral("timeline/type_motion.png"), videoType(QColor(0xf6, 0xb0, 0x4a), QColor(0xc7, 0x7a, 0x14))});

    skin.append({QStringLiteral("timeline/legend.png"), videoTypeLegend()});

    skin.append({QStringLiteral("dialog/bg.png"), dialogBackground()});

    skin.append({QStringLiteral("buttonbar/play.png"), barIcon([](QPainter& p) {
        // The box is centred on x 11, right of the icon's middle, which brings the triangle's
        // centre of mass to about 9.3 and makes it look balanced.
        p.drawPolygon(QPolygonF({QPointF(6, 4), QPointF(16, 10), QPointF(6, 16)}));
    })});
    skin.append({QStringLiteral("buttonbar/pause.png"), barIcon([](QPainter& p) {
        p.drawRoundedRect(QRectF(5, 4, 3.5, 12), 1, 1);
        p.drawRoundedRect(QRectF(11.5, 4, 3.5, 12), 1, 1);
    })});
    skin.append({QStringLiteral("buttonbar/snapshot.png"), barIcon([](QPainter& p) {
        p.drawRoundedRect(QRectF(2, 6, 16, 11), 2, 2);
        // Overlaps the camera body by one pixel, from y 6 to 7, so no seam shows between the two
        // shapes.
        p.drawRect(QRectF(7, 4, 6, 3));
        // The lens must come after the body, in a dark brush, or it would vanish into the white.
        p.setBrush(kInk);
        p.drawEllipse(QPointF(10, 11.5), 3.2, 3.2);
    })});
    skin.append({QStringLiteral("buttonbar/fullscreen.png"), barIcon([](QPainter& p) {
        // Replaces the empty pen from barIcon, without which these open polylines would draw
        // nothing. The square cap lengthens each end by half the pen width, one pixel.
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(3, 7), QPointF(3, 3), QPointF(7, 3)}));
        p.drawPolyline(QPolygonF({QPointF(13, 3), QPointF(17, 3), QPointF(17, 7)}));
        p.drawPolyline(QPolygonF({QPointF(17, 13), QPointF(17, 17), QPointF(13, 17)}));
        p.drawPolyline(QPolygonF({QPointF(7, 17), QPointF(3, 17), QPointF(3, 13)}));
    })});
    return skin;
}
