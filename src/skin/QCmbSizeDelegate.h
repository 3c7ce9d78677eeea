/// \class KWC::QCmbSizeDelegate
/// KWC::QCmbSizeDelegate: the item delegate of KWC::QSkinCombox's popup list.
/// It paints as QStyledItemDelegate does and makes every row 20 pixels high,
/// whatever the font.
///
/// A popup lays out every row each time it opens, so the widths are
/// remembered per view, keyed by what the style sizes an item from; a view's
/// memory goes when its style, style sheet or font changes, and with it.
#pragma once

#include "kwc_export.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>

namespace KWC {

class KWC_EXPORT QCmbSizeDelegate : public QStyledItemDelegate
{
public:
    /// Creates the delegate; QSkinCombox makes its own.
    explicit QCmbSizeDelegate(QObject* parent);
    /// Destroys the delegate and the widths it remembers.
    virtual ~QCmbSizeDelegate();

    /// QStyledItemDelegate's width with the height fixed to 20 pixels.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    /// Forgets a view's widths when its style, style sheet or font changes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Everything of an item's option that its width is measured from.
    struct WidthKey
    {
        explicit WidthKey(const QStyleOptionViewItem& option);
        bool operator==(const WidthKey& other) const;

        const QStyle* pStyle;
        QString strText;
        QFont font;
        qint64 nIcon;
        QSize sizeDecoration;
        int nDecorationPosition;
        int nDecorationAlignment;
        int nDisplayAlignment;
        int nElideMode;
        int nFeatures;
        int nCheckState;
        int nState;
        int nItemPosition;
        int nDirection;
        int nWrapWidth;   // -1 unless the text wraps
    };
    friend uint qHash(const WidthKey& key, uint seed);

    using WidthHash = QHash<WidthKey, int>;
    WidthHash& widthsFor(const QWidget* pWidget) const;

    mutable QHash<const QWidget*, WidthHash> m_hashWidths;
};

} // namespace KWC
