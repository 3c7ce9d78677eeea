#include "table/QCheckBoxHeader.h"

#include <common/ImageFile_p.h>

#include <QPainter>

namespace KWC {

namespace {

// A pipe or device under these paths reads as a missing picture instead of
// blocking the paint.
QString checkPicturePath()
{
    return QStringLiteral("./Skin/theme1/common/check.ico");
}

QString uncheckPicturePath()
{
    return QStringLiteral("./Skin/theme1/common/uncheck.ico");
}

// The box sits 2 pixels in from the section's left edge and one pixel above
// its vertical centre; a picture taller than the section pokes out above it.
QRect checkBoxRect(const QRect& rcSection, const QSize& sizePicture)
{
    return QRect(rcSection.left() + 2,
                 rcSection.top() + (rcSection.height() - sizePicture.height()) / 2 - 1,
                 sizePicture.width(), sizePicture.height());
}

} // namespace

QCheckBoxHeader::QCheckBoxHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
    , m_picCheck(new CachedImageFile)
    , m_picUncheck(new CachedImageFile)
{
    setSectionsClickable(true);
    m_mapCheckBox.insert(0, new QStyleOptionButton);
    connect(this, SIGNAL(sectionClicked(int)), this, SLOT(Clicked(int)), Qt::DirectConnection);
}

QCheckBoxHeader::~QCheckBoxHeader()
{
    clearCheckBoxes();
}

void QCheckBoxHeader::setCheckBoxIndex(const QVector<int>& vecIndex)
{
    if (vecIndex.isEmpty())
        return;
    clearCheckBoxes();
    for (int nIndex : vecIndex) {
        // A repeated index keeps its one box instead of leaking a second.
        if (!m_mapCheckBox.contains(nIndex))
            m_mapCheckBox.insert(nIndex, new QStyleOptionButton);
    }
}

void QCheckBoxHeader::setCheckState(int logicalIndex, bool bChecked)
{
    auto itor = m_mapCheckBox.find(logicalIndex);
    if (itor == m_mapCheckBox.end())
        return;
    itor.value()->state = bChecked ? QStyle::State_On : QStyle::State_Off;
    updateSection(logicalIndex);
}

void QCheckBoxHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();

    const auto itor = m_mapCheckBox.constFind(logicalIndex);
    if (itor == m_mapCheckBox.constEnd())
        return;

    // Both pictures take the checked one's size.
    const QPixmap& pixCheck = m_picCheck->pixmap(checkPicturePath());
    const QRect rcRect = checkBoxRect(rect, pixCheck.size());
    if (itor.value()->state == QStyle::State_On)
        painter->drawPixmap(rcRect, pixCheck);
    else
        painter->drawPixmap(rcRect, m_picUncheck->pixmap(uncheckPicturePath()));
}

void QCheckBoxHeader::Clicked(int logicalIndex)
{
    auto itor = m_mapCheckBox.find(logicalIndex);
    if (itor == m_mapCheckBox.end())
        return;
    QStyleOptionButton* pOption = itor.value();
    // Exact comparison: a never-set box counts as unchecked.
    pOption->state = pOption->state == QStyle::State_On ? QStyle::State_Off : QStyle::State_On;
    updateSection(logicalIndex);
    emit checkAllRows(logicalIndex, pOption->state == QStyle::State_On);
}

void QCheckBoxHeader::clearCheckBoxes()
{
    qDeleteAll(m_mapCheckBox);
    m_mapCheckBox.clear();
}

} // namespace KWC
