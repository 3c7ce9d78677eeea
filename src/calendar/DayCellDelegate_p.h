// How a day cell of the record calendar is painted: the record mark, then
// the selection over it (see-through where a mark lies under it, so the
// selected day still shows that it has recordings), then the day number
// inside the cell with a pixel to spare on each side, elided when the font
// is too large for the cell. Internal; not installed.
#pragma once

#include <QFont>
#include <QStyledItemDelegate>

namespace KWC {

class DayCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the day number may draw inside the cell rcCell.
    static QRect textRect(const QRect& rcCell);
    // font, made smaller where needed so that every day number fits a cell
    // nCellWidth wide with a pixel to spare on each side.
    static QFont fittingFont(const QFont& font, int nCellWidth);
    // How much of the selection shows over a mark.
    static constexpr qreal kSelectionOverMark = 0.55;
};

} // namespace KWC
