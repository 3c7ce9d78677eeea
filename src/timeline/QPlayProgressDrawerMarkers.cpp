// The tag markers: child push buttons laid over the picture, one for each
// column that a listed tag time stands on.
//
// The rule: what a host sees of the markers after any drawing pass (their
// number, geometry, visibility, stacking, focus and hover) is
// what a fresh pass would give, one that deleted the markers it shows and
// made them anew, in the order of their tag times' first listing. Making them anew
// costs more than the whole picture, so markers already standing as a fresh
// pass would leave them are kept and moved, new ones are slotted in among
// them, and only when the order cannot be had that way (a host raised a
// widget, a marker has focus, the list was reordered) are they made anew.
// Markers do nothing when clicked, so they are no Tab stops; screen
// readers hear the tag time each stands for.
#include <timeline/QPlayProgressDrawer.h>

#include "QPlayProgressDrawer_p.h"

#include <timeline/QPlayProgressBar.h>

#include "TimeMap_p.h"
#include "TimelineMath_p.h"

#include <QCursor>
#include <QPushButton>

#include <algorithm>
#include <set>
#include <vector>

namespace KWC {

using namespace TimelineMath;

namespace {

// What QWidget gives a new child; a marker never shown keeps it.
const QRect kNewChildGeometry(0, 0, 100, 30);

struct WantedMarker
{
    unsigned int nTime;
    bool bShown;
    QRect rc;
};

// True when the widgets among `children` (the last one on top) end with
// `bottomUp`.
bool stackEndsWith(const QObjectList& children, const std::vector<QPushButton*>& bottomUp)
{
    auto itor = children.crbegin();
    for (auto expected = bottomUp.crbegin(); expected != bottomUp.crend(); ++expected) {
        while (itor != children.crend() && !(*itor)->isWidgetType())
            ++itor;
        if (itor == children.crend() || *itor != *expected)
            return false;
        ++itor;
    }
    return true;
}

// The columns already taken by a marker. Columns inside the picture are
// looked up in a table; shown markers beyond it, which odd progress-bar
// widths allow, in a set; hidden markers beyond it all share one.
class TakenColumns
{
public:
    explicit TakenColumns(int width)
        : m_vecTaken(size_t(qMax(width, 0)) + 1, false)
    {
    }

    // False when the column was taken already.
    bool take(int column, bool bShown)
    {
        if (column >= 0 && size_t(column) < m_vecTaken.size()) {
            if (m_vecTaken[size_t(column)])
                return false;
            m_vecTaken[size_t(column)] = true;
            return true;
        }
        if (bShown)
            return m_setShownBeyond.insert(column).second;
        if (m_bHiddenBeyond)
            return false;
        m_bHiddenBeyond = true;
        return true;
    }

private:
    std::vector<bool> m_vecTaken;
    std::set<int> m_setShownBeyond;
    bool m_bHiddenBeyond = false;
};

// Holds a widget's repaints back for a scope and repaints it whole once at
// its end, children included. Every marker moved, shown or hidden would
// otherwise add the picture under its old and new rectangles to the dirty
// region one by one, which grows with every marker. Enabling updates again
// would also queue each child's own repaint, whose cost grows with the
// number of siblings, though the parent's repaint covers them: children
// that only took the hold from the parent are let go first.
class BatchedRepaint
{
public:
    explicit BatchedRepaint(QWidget* pWidget)
        : m_pWidget(pWidget->updatesEnabled() ? pWidget : nullptr)
    {
        if (m_pWidget)
            m_pWidget->setUpdatesEnabled(false);
    }
    ~BatchedRepaint()
    {
        if (!m_pWidget)
            return;
        for (QObject* pChild : m_pWidget->children()) {
            QWidget* pWidget = qobject_cast<QWidget*>(pChild);
            if (pWidget && !pWidget->isWindow() && !pWidget->testAttribute(Qt::WA_ForceUpdatesDisabled))
                pWidget->setAttribute(Qt::WA_UpdatesDisabled, false);
        }
        m_pWidget->setUpdatesEnabled(true);
    }
    BatchedRepaint(const BatchedRepaint&) = delete;
    BatchedRepaint& operator=(const BatchedRepaint&) = delete;

private:
    QWidget* m_pWidget;
};

} // namespace

void QPlayProgressDrawerPrivate::DrawTagBtn(bool bRemoveUnlisted)
{
    if (!m_pOwner)
        return;
    const std::vector<unsigned int>& vecTagTime = m_pOwner->GetTagTimeVec();
    const TimeMap map = GetTimeMap();

    // Markers made from the same tags, window and settings, still standing
    // as they were left, are what a fresh pass would give: a thumb step
    // leaves them alone.
    std::vector<qint64> vecInputs{m_nTimeOffset, m_nTimeStart, m_nTimeStop, map.width(),
                                  m_pOwner->GetProgressBarLeft(), m_pOwner->GetProgressBarWidth(),
                                  m_pOwner->GetTagBtnWidth(), m_pOwner->GetTitlePos(), m_pOwner->GetTitleHeight(),
                                  m_szPicture.height(), m_nPictureRows};
    vecInputs.insert(vecInputs.end(), vecTagTime.begin(), vecTagTime.end());
    if (vecInputs == m_vecTagBtnInputs && (!bRemoveUnlisted || m_mapTagBtn.size() == m_vecTagBtnOrder.size())
        && StandsAsMade(m_vecTagBtnOrder))
        return;
    m_vecTagBtnInputs = std::move(vecInputs);
    const BatchedRepaint batch(q);

    // Markers that would stand on the same column look like one: the first
    // tag time of each column in list order has it.
    std::vector<WantedMarker> vecWanted;
    TakenColumns taken(map.width());
    const qint64 nLeft = m_pOwner->GetProgressBarLeft();
    for (unsigned int nTime : vecTagTime) {
        WantedMarker marker{nTime, false, QRect()};
        int x = 0;
        marker.bShown = GetTagBtnRect(map, nTime, marker.rc, x);
        if (taken.take(clampToInt(x - nLeft), marker.bShown))
            vecWanted.push_back(marker);
    }

    // Markers of times still listed but merged into another's column go; so
    // do those of unlisted times when the thumb redraws, while a plain pass
    // leaves them, as it leaves every widget it does not make.
    std::vector<unsigned int> vecWantedTimes;
    vecWantedTimes.reserve(vecWanted.size());
    for (const WantedMarker& marker : vecWanted)
        vecWantedTimes.push_back(marker.nTime);
    std::sort(vecWantedTimes.begin(), vecWantedTimes.end());
    std::vector<unsigned int> vecListed;
    for (auto mapItor = m_mapTagBtn.begin(); mapItor != m_mapTagBtn.end();) {
        bool bDelete = !std::binary_search(vecWantedTimes.begin(), vecWantedTimes.end(), mapItor->first);
        if (bDelete && !bRemoveUnlisted) {
            if (vecListed.empty()) {
                vecListed = vecTagTime;
                std::sort(vecListed.begin(), vecListed.end());
            }
            bDelete = std::binary_search(vecListed.begin(), vecListed.end(), mapItor->first);
        }
        if (bDelete) {
            delete mapItor->second;
            mapItor = m_mapTagBtn.erase(mapItor);
        } else {
            ++mapItor;
        }
    }

    // Kept markers can stay when they are on top of every other widget in
    // the wanted order, and none has focus (a fresh marker never has). New
    // ones are then slotted in among them.
    std::vector<QPushButton*> vecKept;
    for (const WantedMarker& marker : vecWanted) {
        const auto mapItor = m_mapTagBtn.find(marker.nTime);
        if (mapItor != m_mapTagBtn.end())
            vecKept.push_back(mapItor->second);
    }
    QWidget* pWindow = q->window();
    if (!StandsAsMade(vecKept)) {
        for (QPushButton* btn : vecKept)
            m_mapTagBtn.erase(std::find_if(m_mapTagBtn.begin(), m_mapTagBtn.end(),
                                           [btn](const std::pair<const unsigned int, QPushButton*>& entry) {
                                               return entry.second == btn;
                                           }));
        qDeleteAll(vecKept);
        vecKept.clear();
    }

    auto nextKept = vecKept.cbegin();
    std::vector<QPushButton*> vecMarkers;
    vecMarkers.reserve(vecWanted.size());
    for (const WantedMarker& marker : vecWanted) {
        QPushButton*& btn = m_mapTagBtn[marker.nTime];
        const bool bNew = !btn;
        if (bNew) {
            btn = MakeMarker(marker.nTime);
            // Made on top; a fresh pass puts it below the next kept marker.
            if (nextKept != vecKept.cend())
                btn->stackUnder(*nextKept);
        } else {
            ++nextKept;
        }
        vecMarkers.push_back(btn);
        // Hidden explicitly: a child never hidden would appear as soon as
        // the host shows the timeline.
        if (marker.bShown) {
            btn->setGeometry(marker.rc);
            btn->show();
        } else {
            btn->hide();
            if (!bNew && btn->geometry() != kNewChildGeometry)
                btn->setGeometry(kNewChildGeometry);
        }
    }

    m_vecTagBtnOrder = std::move(vecMarkers);

    // Qt enters a new marker shown under the cursor and leaves the one
    // deleted there; showing a kept marker again makes it send the same.
    if (vecKept.empty())
        return;
    const QWidget* pUnder = pWindow->childAt(pWindow->mapFromGlobal(QCursor::pos()));
    for (QPushButton* btn : vecKept) {
        if (btn->isVisible() && (btn == pUnder || btn->underMouse())) {
            btn->hide();
            btn->show();
        }
    }
}

bool QPlayProgressDrawerPrivate::StandsAsMade(const std::vector<QPushButton*>& vecMarkers, QWidget* pNewest)
{
    QObjectList lstChildren = q->children();
    if (pNewest && !lstChildren.isEmpty() && lstChildren.last() == pNewest)
        lstChildren.removeLast();
    return std::find(vecMarkers.begin(), vecMarkers.end(), q->window()->focusWidget()) == vecMarkers.end()
           && stackEndsWith(lstChildren, vecMarkers);
}

QPushButton* QPlayProgressDrawerPrivate::MakeMarker(unsigned int nTime)
{
    QPushButton* btn = MakeOwnButton();
    btn->setFocusPolicy(Qt::NoFocus);
    btn->setAccessibleName(QPlayProgressDrawer::tr("Tag at %1").arg(TimelineMath::clockText(nTime)));
    return btn;
}

bool QPlayProgressDrawerPrivate::GetTagBtnRect(const TimeMap& map, unsigned int nTime, QRect& rc, int& x)
{
    QPoint pt(0, 0);
    GetTagPosOnMap(map, int(nTime), pt);
    x = pt.x();
    const qint64 nLeft = m_pOwner->GetProgressBarLeft();
    if (pt.x() <= nLeft || pt.x() >= nLeft + m_pOwner->GetProgressBarWidth())
        return false;
    rc = boundedButtonRect(QRect(toCoord(pt.x()), toCoord(pt.y()), toCoord(m_pOwner->GetTagBtnWidth()),
                                 toCoord(qint64(m_szPicture.height()) - m_pOwner->GetTitleHeight())),
                           m_nPictureRows);
    return true;
}

} // namespace KWC
