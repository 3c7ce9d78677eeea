#include "table/QCheckBoxHeader.h"

#include <QImageReader>
#include <QPainter>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#else
#include <QDateTime>
#include <QFileInfo>
#endif

namespace KWC {

namespace {

const char* const kCheckPicture = "./Skin/theme1/common/check.ico";
const char* const kUncheckPicture = "./Skin/theme1/common/uncheck.ico";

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
    , m_picCheck(kCheckPicture)
    , m_picUncheck(kUncheckPicture)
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
    const QPixmap& pixCheck = currentPicture(m_picCheck);
    const QRect rcRect = checkBoxRect(rect, pixCheck.size());
    if (itor.value()->state == QStyle::State_On)
        painter->drawPixmap(rcRect, pixCheck);
    else
        painter->drawPixmap(rcRect, currentPicture(m_picUncheck));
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

const QPixmap& QCheckBoxHeader::currentPicture(SkinPicture& picture)
{
    const FileStamp stamp = FileStamp::of(picture.pszFile);
    if (picture.bRead && stamp == picture.stamp)
        return picture.pixmap;
    picture.bRead = true;
    picture.stamp = stamp;
    // Read past QPixmapCache: it knows a file by its modification second and
    // size only, and would hand back the old picture of a file rewritten
    // within the same second at the same size.
    picture.pixmap = stamp.bExists
        ? QPixmap::fromImage(QImageReader(QString::fromLatin1(picture.pszFile)).read())
        : QPixmap();
    return picture.pixmap;
}

QCheckBoxHeader::FileStamp QCheckBoxHeader::FileStamp::of(const char* pszFile)
{
    FileStamp stamp;
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(pszFile, &st) != 0)
        return stamp;
    stamp.bExists = true;
    stamp.nDevice = quint64(st.st_dev);
    stamp.nInode = quint64(st.st_ino);
    stamp.nSize = qint64(st.st_size);
    stamp.nModified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.nChanged = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
#else
    const QFileInfo info(QString::fromLatin1(pszFile));
    if (!info.exists())
        return stamp;
    stamp.bExists = true;
    stamp.nSize = info.size();
    stamp.nModified = info.lastModified().toMSecsSinceEpoch() * 1000000;
    stamp.nChanged = info.metadataChangeTime().toMSecsSinceEpoch() * 1000000;
#endif
    return stamp;
}

bool QCheckBoxHeader::FileStamp::operator==(const FileStamp& other) const
{
    return bExists == other.bExists && nDevice == other.nDevice && nInode == other.nInode
        && nSize == other.nSize && nModified == other.nModified && nChanged == other.nChanged;
}

} // namespace KWC
