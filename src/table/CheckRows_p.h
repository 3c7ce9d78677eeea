// The check boxes of the rows under one header section, counted. Each row's
// last seen state is kept, so that a change of one cell adjusts the counts
// without looking at the other rows; only inserting or removing rows costs
// time in the number of rows. Internal; not installed.
#pragma once

#include <QVariant>
#include <QVector>

#include <Qt>

namespace KWC {

class CheckRows
{
public:
    // A row whose cell holds no check state.
    static constexpr signed char kNoBox = -1;

    // What a cell's role data says, as kept here.
    static signed char stateOf(const QVariant& value);

    void clear();
    // Rows [first, first + states.size()) inserted with these states.
    void insert(int first, const QVector<signed char>& states);
    // Rows [first, last] removed; a range past the rows is cut to them.
    void remove(int first, int last);
    // One row's state changed; a row outside the kept ones is ignored.
    void set(int row, signed char state);

    int rowCount() const { return int(m_vecStates.size()); }
    // The rows that have a check box.
    int boxCount() const { return m_nBoxes; }
    // Checked when every row with a box is, unchecked when none is checked
    // or partially checked (or no row has a box), else partially checked.
    Qt::CheckState state() const;

private:
    void count(signed char state, int delta);

    QVector<signed char> m_vecStates;
    int m_nBoxes = 0;
    int m_nChecked = 0;
    int m_nPartial = 0;
};

} // namespace KWC
