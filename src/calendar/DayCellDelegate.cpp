/*
 * Paints a cell in layers, leaving background and selection to the widget's style and drawing the
 * day number itself, so that it can clip and elide the text. The number comes last, at full
 * opacity. fittingFont() measures against the same textRect() that paint() draws in, so the two
 * agree on the room.
 */
#include "calendar/DayCellDelegate_p.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace KWC {

void DayCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString strText = opt.text;
    // Without its text the option makes the style draw only what lies behind the number.
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();

    const bool bSelected = opt.state & QStyle::State_Selected;
    const bool bMarked = index.data(Qt::BackgroundRole).userType() == QMetaType::QPixmap;
    if (bSelected && bMarked) {
        QStyleOptionViewItem optMark = opt;
        // The mark is first drawn as if unselected, at full strength. The second pass drops the
        // background brush, so it adds only the selection, at 0.55 opacity.
        optMark.state &= ~QStyle::State_Selected;
        style->drawControl(QStyle::CE_ItemViewItem, &optMark, painter, widget);
        painter->save();
        painter->setOpacity(kSelectionOverMark);
        opt.backgroundBrush = Qt::NoBrush;
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
        painter->restore();
    } else {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    }

    if (strText.isEmpty())
        return;
    // Disabled wins over the window's active state when the text colour is chosen.
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
        : (opt.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    const QRect rcText = textRect(opt.rect);
    painter->save();
    // Whatever the font, nothing reaches the next cell.
    painter->setClipRect(rcText);
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, bSelected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(rcText, int(opt.displayAlignment),
                      opt.fontMetrics.elidedText(strText, Qt::ElideRight, rcText.width()));
    painter->restore();
}

QRect DayCellDelegate::textRect(const QRect& rcCell)
{
    return rcCell.adjusted(1, 0, -1, 0);
}

QFont DayCellDelegate::fittingFont(const QFont& font, int nCellWidth)
{
    // Ink may reach a pixel past the advance; a pixel more keeps it off the
    // cell's edges.
    const int nRoom = textRect(QRect(0, 0, nCellWidth, 1)).width() - 2;
    QFont fntFitted = font;
    // QFontInfo gives a pixel size even for a font set in points, where QFont::pixelSize() is -1.
    const int nPixels = QFontInfo(font).pixelSize();
    // A 23-pixel cell has 21 pixels in textRect() and 19 after the ink allowance, so the first
    // size whose widest number is 19 or less wins. If none fits, the result is 7 pixels; a font of
    // 6 or less comes back unchanged.
    for (int nSize = nPixels; nSize > 6; --nSize) {
        fntFitted.setPixelSize(nSize);
        const QFontMetrics fntMetrics(fntFitted);
        int nWidest = 0;
        for (int nDay = 10; nDay <= 31; ++nDay)
            nWidest = qMax(nWidest, fntMetrics.horizontalAdvance(QString::number(nDay)));
        if (nWidest <= nRoom)
            return fntFitted;
    }
    return fntFitted;
}

} // namespace KWC
