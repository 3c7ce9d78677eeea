/// \class KWC::QCheckBoxHeader
/// KWC::QCheckBoxHeader: a header view that draws a check-box picture at the
/// left edge of chosen sections and flips it when the section is clicked.
///
/// A host installs it on an item view (setHorizontalHeader) and listens to
/// checkAllRows(section, checked) to check or uncheck the rows itself; the
/// header never touches the model. Section 0 carries a box until
/// setCheckBoxIndex chooses others. The two pictures are read from
/// "./Skin/theme1/common/check.ico" and "./Skin/theme1/common/uncheck.ico"
/// relative to the working directory, so the ICO image plug-in must be
/// present at run time. Each paint looks at the files again, so a skin swapped
/// while the program runs shows at the next paint; a file is decoded again
/// only when it is another one or has changed.
#pragma once

#include "kwc_export.h"

#include <QHeaderView>
#include <QMap>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QVector>

#include <memory>

namespace KWC {

class CachedImageFile;

class KWC_EXPORT QCheckBoxHeader : public QHeaderView
{
    Q_OBJECT

public:
    /// Creates a clickable header of the given orientation with an unchecked box
    /// in section 0.
    QCheckBoxHeader(Qt::Orientation orientation, QWidget* parent = nullptr);
    /// Destroys the header and its boxes.
    virtual ~QCheckBoxHeader();

    /// Chooses the sections, by logical index, that carry a box.
    /// An empty vector keeps the current boxes; otherwise every box is
    /// replaced by fresh, unchecked ones for the listed logical indexes.
    void setCheckBoxIndex(const QVector<int>& vecIndex);
    /// Checks or unchecks the box of a section and repaints it, without emitting
    /// checkAllRows().
    /// Does nothing for a section without a box.
    void setCheckState(int logicalIndex, bool bChecked);

signals:
    /// Emitted when a click on a section with a box has flipped it: the section's
    /// logical index and whether the box is now checked.
    void checkAllRows(int, bool);

protected:
    /// Paints the section as QHeaderView does, then its box picture at the left
    /// edge, if it has a box.
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private slots:
    void Clicked(int logicalIndex);

private:
    void clearCheckBoxes();

    QMap<int, QStyleOptionButton*> m_mapCheckBox;
    // The two pictures, decoded again only when their files change.
    std::unique_ptr<CachedImageFile> m_picCheck;
    std::unique_ptr<CachedImageFile> m_picUncheck;
};

} // namespace KWC
