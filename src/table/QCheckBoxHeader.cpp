/*
 * Draws a check box in chosen header sections and can tie each box to the check states of the
 * cells under its section. A click reaches toggle, which writes the new state to the model's
 * cells, counts what they really hold and shows the result; changes in the model come back through
 * the connected signals and adjust the same counts. setBoxState then stores the state, repaints
 * and tells receivers. Those receivers, and the model's, may drop links or delete the header, so
 * code that goes on after a signal checks a guard and looks its link up again.
 */
#include "table/QCheckBoxHeader.h"

#include "table/QCheckBoxHeaderAccessible_p.h"
#include "table/QCheckBoxHeader_p.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace KWC {

namespace {

// A pipe or device under these paths reads as a missing picture instead of
// blocking the paint.
QString defaultSkinFolder()
{
    return QStringLiteral("./Skin/theme1/common");
}

QString picturePath(const QString& strFolder, const char* pszFile)
{
    const QString strBase = strFolder.isEmpty() ? defaultSkinFolder() : strFolder;
    return strBase + QLatin1Char('/') + QLatin1String(pszFile);
}

// The box's left edge, inside the section.
const int kBoxLeft = 2;

QStyle::State styleState(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked:
        return QStyle::State_On;
    case Qt::PartiallyChecked:
        return QStyle::State_NoChange;
    case Qt::Unchecked:
        break;
    }
    return QStyle::State_Off;
}

// Exact comparison, as the compatible header made it: a never-set box is
// unchecked.
Qt::CheckState checkStateOf(QStyle::State state)
{
    if (state == QStyle::State_On)
        return Qt::Checked;
    if (state == QStyle::State_NoChange)
        return Qt::PartiallyChecked;
    return Qt::Unchecked;
}

} // namespace

QCheckBoxHeaderPrivate::QCheckBoxHeaderPrivate(QCheckBoxHeader* qq)
    : q(qq)
{
}

void QCheckBoxHeaderPrivate::setBoxState(int section, Qt::CheckState state)
{
    // A section without a box is ignored. The repaint is asked for even when the state stays the
    // same, but accessibility and receivers hear of real changes only.
    auto itor = m_mapCheckBox.find(section);
    if (itor == m_mapCheckBox.end())
        return;
    const Qt::CheckState stateOld = checkStateOf(itor->state);
    itor->state = styleState(state);
    q->updateSection(section);
    if (stateOld == state)
        return;
    QCheckBoxHeaderAccessible::notifyStateChanged(q, section, stateOld, state);
    // Emitted last, after the new state is stored, so that a receiver calling checkState reads the
    // new value. The header may be gone when this returns; callers that go on need a guard.
    emit q->checkStateChanged(section, state);
}

void QCheckBoxHeaderPrivate::toggle(int section)
{
    auto itor = m_mapCheckBox.constFind(section);
    if (itor == m_mapCheckBox.constEnd())
        return;
    // A partially checked box becomes checked, as an unchecked one does; only a fully checked one
    // is cleared.
    const Qt::CheckState state = itor->state == QStyle::State_On ? Qt::Unchecked : Qt::Checked;
    QPointer<QCheckBoxHeader> guard(q);
    if (m_mapLinks.contains(section)) {
        setRows(section, state);
        // A model's receiver may have deleted the header.
        if (!guard)
            return;
    }
    // Rows a model refused to set are shown as they are.
    auto itorLink = m_mapLinks.constFind(section);
    // A link whose rows have no boxes counts nothing and would always read unchecked, so its box
    // is then switched like an unlinked one.
    if (itorLink != m_mapLinks.constEnd() && itorLink->rows.boxCount() > 0)
        applyLink(section);
    else
        setBoxState(section, state);
    if (!guard)
        return;
    // Carries the state the click asked for, not the one shown: if one of three rows refuses the
    // check, the box ends partially checked and this still says true.
    emit q->checkAllRows(section, state == Qt::Checked);
}

QPixmap QCheckBoxHeaderPrivate::checkPicture()
{
    // One picture set by the host is enough to turn the skin files off for both. If only the
    // unchecked one was set, this returns a null picture and the style's indicator is drawn
    // instead.
    if (!m_pixCheck.isNull() || !m_pixUncheck.isNull())
        return m_pixCheck;
    return m_picCheck.pixmap(picturePath(m_strSkinPath, "check.ico"), &m_budget, CheckSlot);
}

QPixmap QCheckBoxHeaderPrivate::uncheckPicture()
{
    if (!m_pixCheck.isNull() || !m_pixUncheck.isNull())
        return m_pixUncheck;
    return m_picUncheck.pixmap(picturePath(m_strSkinPath, "uncheck.ico"), &m_budget, UncheckSlot);
}

// The box sits 2 pixels in from the section's left edge and one pixel above
// its vertical centre; a box taller than the section pokes out above it.
QRect QCheckBoxHeaderPrivate::boxRect(const QRect& rcSection, const QSize& sizeBox) const
{
    // For a section 30 high at top 0 and a box 16 high, the top is (30 - 16) / 2 - 1 = 6; in a
    // section only 10 high it is -3 - 1 = -4.
    return QRect(rcSection.left() + kBoxLeft, rcSection.top() + (rcSection.height() - sizeBox.height()) / 2 - 1,
                 sizeBox.width(), sizeBox.height());
}

// The checked picture sizes both pictures; without it, the style's indicator.
QSize QCheckBoxHeaderPrivate::boxSize()
{
    const QPixmap pixCheck = checkPicture();
    if (!pixCheck.isNull())
        return pixCheck.size();
    QStyleOptionButton option;
    option.initFrom(q);
    return QSize(q->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, q),
                 q->style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, q));
}

// The space the title must leave free at the section's left: with a box 16 wide and a spacing of 6
// it is 2 + 16 + 6 = 24. Painting and size computation both use it, so a section sized to its
// contents has room for both.
int QCheckBoxHeaderPrivate::textMargin()
{
    QStyleOptionButton option;
    option.initFrom(q);
    return kBoxLeft + boxSize().width() + q->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, q);
}

// As QHeaderView::paintSection fills it, from the header's public state.
void QCheckBoxHeaderPrivate::initSectionOption(QStyleOptionHeader* option, const QRect& rect, int section) const
{
    QStyleOptionHeader& opt = *option;
    opt.initFrom(q);
    // Replaces the state that initFrom took from the whole header. Hover, press and selection are
    // added below for this one section; otherwise all sections would light up together.
    opt.state = QStyle::State_None | QStyle::State_Raised;
    opt.orientation = q->orientation();
    if (opt.orientation == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    if (q->isEnabled())
        opt.state |= QStyle::State_Enabled;
    if (q->window()->isActiveWindow())
        opt.state |= QStyle::State_Active;
    if (q->sectionsClickable()) {
        const bool bHover = q->viewport()->underMouse()
            && q->logicalIndexAt(q->viewport()->mapFromGlobal(QCursor::pos())) == section;
        if (bHover)
            opt.state |= QStyle::State_MouseOver;
        // A pressed section skips the selection flags. For the others, On means that some cell
        // under the section is selected and Sunken that the whole line is.
        if (m_nPressed == section) {
            opt.state |= QStyle::State_Sunken;
        } else if (q->highlightSections() && q->selectionModel()) {
            const QItemSelectionModel* pSelection = q->selectionModel();
            const bool bHorizontal = opt.orientation == Qt::Horizontal;
            if (bHorizontal ? pSelection->columnIntersectsSelection(section, q->rootIndex())
                            : pSelection->rowIntersectsSelection(section, q->rootIndex()))
                opt.state |= QStyle::State_On;
            if (bHorizontal ? pSelection->isColumnSelected(section, q->rootIndex())
                            : pSelection->isRowSelected(section, q->rootIndex()))
                opt.state |= QStyle::State_Sunken;
        }
    }
    if (q->isSortIndicatorShown() && q->sortIndicatorSection() == section)
        opt.sortIndicator = q->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                         : QStyleOptionHeader::SortUp;
    // Used without a check: paintSection turns to the base class when there is no model, and
    // another caller would have to make sure of one too.
    const QAbstractItemModel* pModel = q->model();
    opt.rect = rect;
    opt.section = section;
    const QVariant varAlignment = pModel->headerData(section, opt.orientation, Qt::TextAlignmentRole);
    opt.textAlignment = varAlignment.isValid() ? Qt::Alignment(varAlignment.toInt()) : q->defaultAlignment();
    opt.iconAlignment = Qt::AlignVCenter;
    opt.text = pModel->headerData(section, opt.orientation, Qt::DisplayRole).toString();
    const QVariant varIcon = pModel->headerData(section, opt.orientation, Qt::DecorationRole);
    opt.icon = qvariant_cast<QIcon>(varIcon);
    // A model may give its decoration as an icon or as a pixmap; the pixmap is tried when the
    // first conversion yields nothing.
    if (opt.icon.isNull())
        opt.icon = qvariant_cast<QPixmap>(varIcon);
    const QVariant varForeground = pModel->headerData(section, opt.orientation, Qt::ForegroundRole);
    if (varForeground.canConvert<QBrush>())
        opt.palette.setBrush(QPalette::ButtonText, qvariant_cast<QBrush>(varForeground));
    const QVariant varBackground = pModel->headerData(section, opt.orientation, Qt::BackgroundRole);
    if (varBackground.canConvert<QBrush>()) {
        opt.palette.setBrush(QPalette::Button, qvariant_cast<QBrush>(varBackground));
        opt.palette.setBrush(QPalette::Window, qvariant_cast<QBrush>(varBackground));
    }

    // Where the section lies among the visible ones, as the style draws
    // first and last sections apart.
    int nFirst = -1;
    int nLast = -1;
    // Hidden sections are skipped, so with visual index 0 hidden and 1 to 3 shown, the section at
    // 1 is drawn as the beginning and the one at 3 as the end.
    for (int nVisual = 0; nVisual < q->count(); ++nVisual) {
        if (q->isSectionHidden(q->logicalIndex(nVisual)))
            continue;
        if (nFirst < 0)
            nFirst = nVisual;
        nLast = nVisual;
    }
    const int nVisual = q->visualIndex(section);
    if (nVisual == nFirst && nVisual == nLast)
        opt.position = QStyleOptionHeader::OnlyOneSection;
    else if (nVisual == nFirst)
        opt.position = QStyleOptionHeader::Beginning;
    else if (nVisual == nLast)
        opt.position = QStyleOptionHeader::End;
    else
        opt.position = QStyleOptionHeader::Middle;
    opt.selectedPosition = QStyleOptionHeader::NotAdjacent;
}

void QCheckBoxHeaderPrivate::paintBox(QPainter* painter, const QRect& rcSection, int section)
{
    const Qt::CheckState state = checkStateOf(m_mapCheckBox.value(section).state);
    const QRect rcBox = boxRect(rcSection, boxSize());
    const QPixmap pixCheck = checkPicture();
    // There is no picture for partially checked, so that state goes to the style's indicator
    // below, as does an unchecked box whose own picture is missing. The rectangle keeps the
    // checked picture's size in both cases.
    if (!pixCheck.isNull() && state != Qt::PartiallyChecked) {
        // Both pictures take the checked one's size.
        const QPixmap pixState = state == Qt::Checked ? pixCheck : uncheckPicture();
        if (!pixState.isNull()) {
            painter->drawPixmap(rcBox, pixState);
            return;
        }
    }
    QStyleOptionButton option;
    option.initFrom(q);
    option.rect = rcBox;
    // initFrom describes the whole header; without this the boxes would show focus or hover
    // whenever the header has it.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.state |= styleState(state);
    q->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, q);
}

void QCheckBoxHeaderPrivate::connectModel()
{
    // The old connections go first. Left in place, setting the same model again would deliver each
    // signal twice, and one inserted row would be counted as two.
    for (const QMetaObject::Connection& connection : qAsConst(m_vecConnections))
        QObject::disconnect(connection);
    m_vecConnections.clear();
    m_pModel = q->model();
    if (!m_pModel)
        return;
    QAbstractItemModel* pModel = m_pModel.data();
    const bool bHorizontal = q->orientation() == Qt::Horizontal;
    auto recountAllLinks = [this] { recountAll(); };
    m_vecConnections << QObject::connect(pModel, &QAbstractItemModel::dataChanged, q,
                                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                                const QVector<int>& roles) {
                                             onDataChanged(topLeft, bottomRight, roles);
                                         });
    // The lines under the sections are rows for a horizontal header and
    // columns for a vertical one; the other kind moves the sections, whose
    // links stay with their logical index.
    auto inserted = [this](const QModelIndex& parent, int first, int last) { onLinesInserted(parent, first, last); };
    auto removed = [this](const QModelIndex& parent, int first, int last) { onLinesRemoved(parent, first, last); };
    if (bHorizontal) {
        // Only lines inserted or removed under the sections can be applied to the counts piece by
        // piece. Moves, and changes to the sections themselves, have every link read afresh.
        m_vecConnections << QObject::connect(pModel, &QAbstractItemModel::rowsInserted, q, inserted)
                         << QObject::connect(pModel, &QAbstractItemModel::rowsRemoved, q, removed)
                         << QObject::connect(pModel, &QAbstractItemModel::rowsMoved, q, recountAllLinks)
                         << QObject::connect(pModel, &QAbstractItemModel::columnsInserted, q, recountAllLinks)
                         << QObject::connect(pModel, &QAbstractItemModel::columnsRemoved, q, recountAllLinks)
                         << QObject::connect(pModel, &QAbstractItemModel::columnsMoved, q, recountAllLinks);
    } else {
        m_vecConnections << QObject::connect(pModel, &QAbstractItemModel::columnsInserted, q, inserted)
                         << QObject::connect(pModel, &QAbstractItemModel::columnsRemoved, q, removed)
                         << QObject::connect(pModel, &QAbstractItemModel::columnsMoved, q, recountAllLinks)
                         << QObject::connect(pModel, &QAbstractItemModel::rowsInserted, q, recountAllLinks)
                         << QObject::connect(pModel, &QAbstractItemModel::rowsRemoved, q, recountAllLinks)
                         << QObject::connect(pModel, &QAbstractItemModel::rowsMoved, q, recountAllLinks);
    }
    m_vecConnections << QObject::connect(pModel, &QAbstractItemModel::modelReset, q, recountAllLinks)
                     << QObject::connect(pModel, &QAbstractItemModel::layoutChanged, q, recountAllLinks);
}

void QCheckBoxHeaderPrivate::recount(int section)
{
    auto itor = m_mapLinks.find(section);
    if (itor == m_mapLinks.end())
        return;
    // Starts from nothing and reads all lines again, so it is right whatever happened before, at
    // the cost of one model read per line.
    itor->rows.clear();
    const int nLines = lineCount();
    if (nLines > 0)
        itor->rows.insert(0, readLines(section, 0, nLines - 1));
    applyLink(section);
}

void QCheckBoxHeaderPrivate::recountAll()
{
    // The keys are copied because recount may emit, and a receiver may change the map. A section
    // whose link was dropped meanwhile is passed over by recount itself.
    const QList<int> lstSections = m_mapLinks.keys();
    QPointer<QCheckBoxHeader> guard(q);
    for (int section : lstSections) {
        recount(section);
        if (!guard)
            return;
    }
}

void QCheckBoxHeaderPrivate::setRows(int section, Qt::CheckState state)
{
    // Copied, because setData runs the model's receivers, which may change or drop the link while
    // the loop still needs its role.
    const Link link = m_mapLinks.value(section);
    QPointer<QAbstractItemModel> pModel = m_pModel;
    if (!pModel)
        return;
    QPointer<QCheckBoxHeader> guard(q);
    // Keeps onDataChanged quiet during the loop. Otherwise checking three unchecked rows would
    // show and signal partially checked after the first row, before the box reached checked.
    m_bSettingRows = true;
    const int nLines = lineCount();
    for (int line = 0; line < nLines && guard && pModel; ++line) {
        const QModelIndex index = cell(line, section);
        // Cells without a check state are left alone, so that no box appears where the model shows
        // none.
        if (CheckRows::stateOf(index.data(link.nRole)) != CheckRows::kNoBox)
            pModel->setData(index, int(state), link.nRole);
    }
    // With the header gone no member is touched any more, not even the flag.
    if (!guard)
        return;
    m_bSettingRows = false;
    // Counted once, after every row took its state (a model may refuse some).
    auto itor = m_mapLinks.find(section);
    if (itor == m_mapLinks.end())
        return;
    // Only the counts are renewed here; the caller shows them with applyLink.
    itor->rows.clear();
    const int nNow = lineCount();
    if (nNow > 0)
        itor->rows.insert(0, readLines(section, 0, nNow - 1));
}

void QCheckBoxHeaderPrivate::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                           const QVector<int>& roles)
{
    // Cells below another parent than the header's root are not the lines counted here, and in a
    // tree they would carry the same row numbers.
    if (m_bSettingRows || !topLeft.isValid() || topLeft.parent() != q->rootIndex())
        return;
    const bool bHorizontal = q->orientation() == Qt::Horizontal;
    const int nFirstSection = bHorizontal ? topLeft.column() : topLeft.row();
    const int nLastSection = bHorizontal ? bottomRight.column() : bottomRight.row();
    const int nFirstLine = bHorizontal ? topLeft.row() : topLeft.column();
    const int nLastLine = bHorizontal ? bottomRight.row() : bottomRight.column();
    QPointer<QCheckBoxHeader> guard(q);
    // The map is ordered by section, so the walk visits just the linked sections in the changed
    // range, however wide that range is.
    for (auto itor = m_mapLinks.lowerBound(nFirstSection); itor != m_mapLinks.end() && itor.key() <= nLastSection;) {
        const int section = itor.key();
        // An empty role list means in Qt that any role may have changed.
        if (roles.isEmpty() || roles.contains(itor->nRole)) {
            const QVector<signed char> vecStates = readLines(section, nFirstLine, nLastLine);
            for (int i = 0; i < vecStates.size(); ++i)
                itor->rows.set(nFirstLine + i, vecStates.at(i));
            applyLink(section);
            if (!guard)
                return;
        }
        // Looked up anew instead of stepped: a receiver of the box's signal may have erased the
        // entry the iterator stood on.
        itor = m_mapLinks.upperBound(section);
    }
}

void QCheckBoxHeaderPrivate::onLinesInserted(const QModelIndex& parent, int first, int last)
{
    // The model sends rowsInserted once the lines exist, so their states can be read at their new
    // places.
    forEachLink(parent, [this, first, last](int section, Link& link) {
        link.rows.insert(first, readLines(section, first, last));
    });
}

void QCheckBoxHeaderPrivate::onLinesRemoved(const QModelIndex& parent, int first, int last)
{
    // The lines have already left the model; the states to subtract come from those kept in the
    // link.
    forEachLink(parent, [first, last](int, Link& link) { link.rows.remove(first, last); });
}

// A receiver of the box's signal may drop links or delete the header, so
// each section is looked up again and the walk stops once the header is gone.
void QCheckBoxHeaderPrivate::forEachLink(const QModelIndex& parent, const std::function<void(int, Link&)>& update)
{
    if (parent != q->rootIndex())
        return;
    QPointer<QCheckBoxHeader> guard(q);
    for (int section : m_mapLinks.keys()) {
        auto itor = m_mapLinks.find(section);
        if (itor == m_mapLinks.end())
            continue;
        // The counts are brought up to date before applyLink, since a receiver of its signal may
        // already ask for the state.
        update(section, *itor);
        applyLink(section);
        if (!guard)
            return;
    }
}

void QCheckBoxHeaderPrivate::applyLink(int section)
{
    auto itor = m_mapLinks.constFind(section);
    if (itor != m_mapLinks.constEnd())
        setBoxState(section, itor->rows.state());
}

QVector<signed char> QCheckBoxHeaderPrivate::readLines(int section, int first, int last) const
{
    QVector<signed char> vecStates;
    const int nRole = m_mapLinks.value(section).nRole;
    // The result holds one entry per line, in order, so entry i belongs to line first + i. A cell
    // that does not exist gives no data and reads as having no box.
    for (int line = first; line <= last; ++line)
        vecStates << CheckRows::stateOf(cell(line, section).data(nRole));
    return vecStates;
}

int QCheckBoxHeaderPrivate::lineCount() const
{
    if (!m_pModel)
        return 0;
    return q->orientation() == Qt::Horizontal ? m_pModel->rowCount(q->rootIndex())
                                              : m_pModel->columnCount(q->rootIndex());
}

QModelIndex QCheckBoxHeaderPrivate::cell(int line, int section) const
{
    if (!m_pModel)
        return QModelIndex();
    // A line is a row under a horizontal header and a column beside a vertical one, so the two
    // arguments trade places.
    return q->orientation() == Qt::Horizontal ? m_pModel->index(line, section, q->rootIndex())
                                              : m_pModel->index(section, line, q->rootIndex());
}

QCheckBoxHeader::QCheckBoxHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
    , d(new QCheckBoxHeaderPrivate(this))
{
    // So that hosts can queue and spy on checkStateChanged.
    qRegisterMetaType<Qt::CheckState>("Qt::CheckState");
    // QHeaderView emits sectionClicked for clickable sections only; without this a click would not
    // reach the boxes.
    setSectionsClickable(true);
    d->m_mapCheckBox.insert(0, QStyleOptionButton());
    // Connected by name, so renaming Clicked or changing its argument would fail at run time, not
    // when compiling. The direct call means that the toggle runs inside the mouse release.
    connect(this, SIGNAL(sectionClicked(int)), this, SLOT(Clicked(int)), Qt::DirectConnection);
    QCheckBoxHeaderAccessible::attach(this);
}

QCheckBoxHeader::~QCheckBoxHeader()
{
    // The model may outlive the header; its signals must not reach it.
    for (const QMetaObject::Connection& connection : qAsConst(d->m_vecConnections))
        disconnect(connection);
}

void QCheckBoxHeader::setCheckBoxIndex(const QVector<int>& vecIndex)
{
    // An empty list changes nothing; it does not remove the boxes.
    if (vecIndex.isEmpty())
        return;
    // All boxes start again unchecked, without a signal for those that were checked, and links of
    // sections not in the new list are dropped.
    d->m_mapCheckBox.clear();
    for (int nIndex : vecIndex)
        d->m_mapCheckBox.insert(nIndex, QStyleOptionButton());
    for (auto itor = d->m_mapLinks.begin(); itor != d->m_mapLinks.end();) {
        if (d->m_mapCheckBox.contains(itor.key()))
            ++itor;
        else
            itor = d->m_mapLinks.erase(itor);
    }
    // Gives the linked boxes their state back. As they were just reset, one that was checked
    // before signals checked once more.
    d->recountAll();
}

void QCheckBoxHeader::setCheckState(int logicalIndex, bool bChecked)
{
    setCheckState(logicalIndex, bChecked ? Qt::Checked : Qt::Unchecked);
}

void QCheckBoxHeader::setCheckState(int section, Qt::CheckState state)
{
    if (!d->m_mapCheckBox.contains(section))
        return;
    if (d->m_mapLinks.contains(section)) {
        // A linked box is partially checked only as the outcome of its rows; there is no single
        // state to write to them for it.
        if (state == Qt::PartiallyChecked)
            return;
        QPointer<QCheckBoxHeader> guard(this);
        d->setRows(section, state);
        if (!guard)
            return;
        // The box shows what the rows hold after the write, which may differ from the state asked
        // for. With no boxes among the rows it is set directly, as in toggle, but checkAllRows is
        // not emitted here.
        if (d->m_mapLinks.value(section).rows.boxCount() > 0) {
            d->applyLink(section);
            return;
        }
    }
    d->setBoxState(section, state);
}

Qt::CheckState QCheckBoxHeader::checkState(int section) const
{
    // A section without a box reads as unchecked; hasCheckBox tells the two apart.
    return checkStateOf(d->m_mapCheckBox.value(section).state);
}

bool QCheckBoxHeader::hasCheckBox(int section) const
{
    return d->m_mapCheckBox.contains(section);
}

void QCheckBoxHeader::setCheckPixmaps(const QPixmap& checked, const QPixmap& unchecked)
{
    // Two null pictures bring the skin files back into use.
    d->m_pixCheck = checked;
    d->m_pixUncheck = unchecked;
    // The box's size, and so the titles' margin, may change.
    updateGeometries();
    viewport()->update();
}

void QCheckBoxHeader::setSkinPath(const QString& folder)
{
    d->m_strSkinPath = folder;
    updateGeometries();
    viewport()->update();
}

QString QCheckBoxHeader::skinPath() const
{
    return d->m_strSkinPath;
}

void QCheckBoxHeader::setCheckColumn(int section, int role)
{
    if (!d->m_mapCheckBox.contains(section))
        d->m_mapCheckBox.insert(section, QStyleOptionButton());
    // Adds the link or gives an existing one a new role; the recount below then replaces counts
    // made under the old role.
    d->m_mapLinks[section].nRole = role;
    // Connects if the header's current model is not yet the one being followed.
    if (d->m_pModel != model())
        d->connectModel();
    d->recount(section);
    updateSection(section);
}

void QCheckBoxHeader::setModel(QAbstractItemModel* model)
{
    QHeaderView::setModel(model);
    // The base class must have taken the model first, since connectModel reads it back from the
    // header.
    d->connectModel();
    d->recountAll();
}

void QCheckBoxHeader::setRootIndex(const QModelIndex& index)
{
    QHeaderView::setRootIndex(index);
    // The lines counted are those under the root, so a new root needs a full count, and only after
    // the base class has stored it.
    d->recountAll();
}

void QCheckBoxHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // Sections without a box are left wholly to Qt; the steps below would otherwise have to match
    // its drawing for them too.
    if (!d->m_mapCheckBox.contains(logicalIndex) || !model()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    painter->save();
    // Drawn as QCommonStyle draws CE_Header, with the title's rectangle
    // starting right of the box.
    QStyleOptionHeader opt;
    d->initSectionOption(&opt, rect, logicalIndex);
    const QPointF ptOldOrigin = painter->brushOrigin();
    // Lets a patterned brush start at the section's corner, so the pattern does not depend on
    // where the section lies.
    painter->setBrushOrigin(rect.topLeft());
    QStyle* pStyle = style();
    pStyle->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
    QStyleOptionHeader optLabel = opt;
    QRect rcLabel = pStyle->subElementRect(QStyle::SE_HeaderLabel, &opt, this);
    // The larger margin wins. In a section starting at 100 with a text margin of 24, a label the
    // style begins at 104 is moved to 124.
    rcLabel.setLeft(qMax(rcLabel.left(), rect.left() + d->textMargin()));
    optLabel.rect = rcLabel;
    // Shortened to the width left beside the box, so the ellipsis falls inside the visible part.
    if (textElideMode() != Qt::ElideNone)
        optLabel.text = opt.fontMetrics.elidedText(opt.text, textElideMode(), rcLabel.width());
    // In a section too narrow for box and title the left edge passes the right one; the rectangle
    // is then invalid and the title is left out.
    if (rcLabel.isValid())
        pStyle->drawControl(QStyle::CE_HeaderLabel, &optLabel, painter, this);
    if (opt.sortIndicator != QStyleOptionHeader::None) {
        QStyleOptionHeader optArrow = opt;
        optArrow.rect = pStyle->subElementRect(QStyle::SE_HeaderArrow, &opt, this);
        pStyle->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &optArrow, painter, this);
    }
    painter->setBrushOrigin(ptOldOrigin);
    painter->restore();

    // Comes last, because the section's background covers the whole rectangle and would hide a box
    // drawn earlier.
    d->paintBox(painter, rect, logicalIndex);
}

QSize QCheckBoxHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (d->m_mapCheckBox.contains(logicalIndex)) {
        size.rwidth() += d->textMargin();
        // The 2 extra pixels make up for boxRect's shift of one pixel upwards: a box 16 high asks
        // for 18, and (18 - 16) / 2 - 1 = 0 keeps its top inside the section.
        size.setHeight(qMax(size.height(), d->boxSize().height() + 2));
    }
    return size;
}

void QCheckBoxHeader::mousePressEvent(QMouseEvent* event)
{
    // Noted before the base class handles the press, for initSectionOption to draw the section
    // sunken. Outside the sections logicalIndexAt gives -1, the value that stands for no pressed
    // section.
    if (event->button() == Qt::LeftButton && sectionsClickable())
        d->m_nPressed = logicalIndexAt(event->pos());
    QHeaderView::mousePressEvent(event);
}

void QCheckBoxHeader::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class emits sectionClicked from here, which runs the toggle and its receivers; one
    // of them may delete the header, so members are touched only while the guard holds.
    QPointer<QCheckBoxHeader> guard(this);
    QHeaderView::mouseReleaseEvent(event);
    if (guard && event->button() == Qt::LeftButton) {
        d->m_nPressed = -1;
        viewport()->update();
    }
}

void QCheckBoxHeader::Clicked(int logicalIndex)
{
    // Called for clicks on every section, and anywhere in it, not just on the box; toggle ignores
    // sections that have none.
    d->toggle(logicalIndex);
}

} // namespace KWC
