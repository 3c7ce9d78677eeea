/*
 * Keeps one state per row together with running totals, from which the header box's state follows
 * without a walk over the rows. Changes to the rows pass through count, which takes an old state
 * out with -1 and puts a new one in with +1; a row changed without it would leave the totals
 * wrong.
 */
#include "table/CheckRows_p.h"

#include <QVariant>

namespace KWC {

signed char CheckRows::stateOf(const QVariant& value)
{
    if (!value.isValid())
        return kNoBox;
    bool bOk = false;
    const int nState = value.toInt(&bOk);
    if (!bOk || nState < Qt::Unchecked || nState > Qt::Checked)
        return kNoBox;
    return static_cast<signed char>(nState);
}

void CheckRows::clear()
{
    m_vecStates.clear();
    m_nBoxes = m_nChecked = m_nPartial = 0;
}

void CheckRows::insert(int first, const QVector<signed char>& states)
{
    first = qBound(0, first, rowCount());
    m_vecStates.insert(first, states.size(), kNoBox);
    for (int i = 0; i < states.size(); ++i) {
        m_vecStates[first + i] = states.at(i);
        count(states.at(i), 1);
    }
}

void CheckRows::remove(int first, int last)
{
    first = qMax(0, first);
    last = qMin(last, rowCount() - 1);
    if (first > last)
        return;
    // The totals are corrected first, while the states being removed can still be read.
    for (int row = first; row <= last; ++row)
        count(m_vecStates.at(row), -1);
    m_vecStates.remove(first, last - first + 1);
}

void CheckRows::set(int row, signed char state)
{
    if (row < 0 || row >= rowCount())
        return;
    count(m_vecStates.at(row), -1);
    m_vecStates[row] = state;
    count(state, 1);
}

Qt::CheckState CheckRows::state() const
{
    // With boxes checked, checked and unchecked, 2 of 3 gives partially checked; rows without a
    // box do not count.
    if (m_nBoxes > 0 && m_nChecked == m_nBoxes)
        return Qt::Checked;
    if (m_nChecked == 0 && m_nPartial == 0)
        return Qt::Unchecked;
    return Qt::PartiallyChecked;
}

void CheckRows::count(signed char state, int delta)
{
    if (state == kNoBox)
        return;
    m_nBoxes += delta;
    if (state == Qt::Checked)
        m_nChecked += delta;
    else if (state == Qt::PartiallyChecked)
        m_nPartial += delta;
}

} // namespace KWC
