/// \class KWC::QCheckBoxHeader
/// KWC::QCheckBoxHeader: a header view that draws a check box at the left
/// edge of chosen sections, with the section's title laid out beside it, and
/// flips it when the section is clicked.
///
/// A host installs it on an item view (setHorizontalHeader). Either it
/// listens to checkAllRows(section, checked) and checks the rows itself, or
/// it links a section to the model's check boxes with setCheckColumn: the box
/// then shows whether all, none or some of the rows are checked, and a click
/// checks or unchecks every row. Section 0 carries a box until
/// setCheckBoxIndex chooses others.
///
/// Pictures: those given to setCheckPixmaps, else "check.ico" and
/// "uncheck.ico" in the folder given to setSkinPath, else the same two files
/// in "./Skin/theme1/common/" relative to the working directory. The checked
/// picture sets the box's size. A state without its picture, and the partial
/// state, are drawn by the style's own check-box indicator, so the box never
/// vanishes. Picture files are looked at again at each paint and decoded again
/// only when they change; each is bounded to 4096 x 4096 pixels at its decoded
/// size, and the header's pictures together to 256 MB decoded.
///
/// Assistive technology reads a section with a box as checkable, checked or
/// mixed, with a toggle action that does what a click does. Inside a
/// QTableView it meets the box as the table's header cell, since the header
/// widget itself is no part of the table's accessible tree.
#pragma once

#include "kwc_export.h"

#include <QHeaderView>
#include <QPixmap>
#include <QString>
#include <QVector>

#include <memory>

namespace KWC {

class QCheckBoxHeaderPrivate;

class KWC_EXPORT QCheckBoxHeader : public QHeaderView
{
    Q_OBJECT
    /// The folder that holds "check.ico" and "uncheck.ico"; empty for the
    /// fixed "./Skin/theme1/common/".
    Q_PROPERTY(QString skinPath READ skinPath WRITE setSkinPath)

public:
    /// Creates a clickable header of the given orientation with an unchecked box
    /// in section 0.
    QCheckBoxHeader(Qt::Orientation orientation, QWidget* parent = nullptr);
    /// Destroys the header and its boxes.
    ~QCheckBoxHeader() override;

    /// Chooses the sections, by logical index, that carry a box.
    /// An empty vector keeps the current boxes; otherwise every box is
    /// replaced by fresh, unchecked ones for the listed logical indexes, and
    /// links (setCheckColumn) of sections that lose their box are dropped.
    /// A linked section that keeps its box shows its rows' state again.
    void setCheckBoxIndex(const QVector<int>& vecIndex);
    /// Checks or unchecks the box of a section and repaints it, without emitting
    /// checkAllRows(); the same as setCheckState(section, Qt::Checked or
    /// Qt::Unchecked). Does nothing for a section without a box.
    void setCheckState(int logicalIndex, bool bChecked);
    /// Sets the box of a section to checked, unchecked or partially checked,
    /// emitting checkStateChanged() when that changes it; checkAllRows() is
    /// emitted by clicks only. On a section linked with setCheckColumn,
    /// Qt::Checked and Qt::Unchecked set every row as a click does, and
    /// Qt::PartiallyChecked is left to the rows. Does nothing for a section
    /// without a box.
    void setCheckState(int section, Qt::CheckState state);
    /// The state of a section's box; Qt::Unchecked for a box never set and
    /// for a section without a box.
    Qt::CheckState checkState(int section) const;
    /// Whether the section carries a box.
    bool hasCheckBox(int section) const;

    /// Draws the boxes with these pictures instead of the files; a null
    /// picture leaves that state to the files or the style. Two null
    /// pictures go back to the files.
    void setCheckPixmaps(const QPixmap& checked, const QPixmap& unchecked);
    /// Reads the pictures from "check.ico" and "uncheck.ico" in @p folder
    /// (given as it is, relative to the working directory or absolute);
    /// an empty folder goes back to "./Skin/theme1/common/".
    void setSkinPath(const QString& folder);
    /// The folder given to setSkinPath, empty by default.
    QString skinPath() const;

    /// Links a section's box to the model's check boxes under it: the cells of
    /// that column (for a vertical header, of that row) whose @p role data
    /// holds a Qt::CheckState. The box shows checked when every such cell is,
    /// unchecked when none is (or there is none), partially checked
    /// otherwise, and follows the model's changes; a click sets every such
    /// cell to the box's new state. Gives the section a box when it has none.
    void setCheckColumn(int section, int role = Qt::CheckStateRole);

    /// As QHeaderView; the linked sections follow the new model.
    void setModel(QAbstractItemModel* model) override;
    /// As QHeaderView; the linked sections count the rows under the new root.
    void setRootIndex(const QModelIndex& index) override;

signals:
    /// Emitted when a click on a section with a box has flipped it: the section's
    /// logical index and whether the box is now checked.
    void checkAllRows(int section, bool checked);
    /// Emitted whenever a box's state changes: by a click, a setter or the
    /// linked rows.
    void checkStateChanged(int section, Qt::CheckState state);

protected:
    /// Paints a section without a box as QHeaderView does; a section with a
    /// box gets the box at its left edge and its title beside it.
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    /// As QHeaderView, wider by the box and its spacing where there is one.
    QSize sectionSizeFromContents(int logicalIndex) const override;
    /// As QHeaderView; remembers the pressed section for painting it sunken.
    void mousePressEvent(QMouseEvent* event) override;
    /// As QHeaderView.
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void Clicked(int logicalIndex);

private:
    friend class QCheckBoxHeaderPrivate;
    std::unique_ptr<QCheckBoxHeaderPrivate> const d;
};

} // namespace KWC
