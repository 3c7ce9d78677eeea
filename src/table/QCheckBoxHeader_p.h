// The internals of KWC::QCheckBoxHeader. Internal; not installed.
#pragma once

#include "table/CheckRows_p.h"
#include "table/QCheckBoxHeader.h"

#include <common/ImageFile_p.h>

#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QStyleOptionButton>
#include <QVector>

#include <functional>

class QStyleOptionHeader;

namespace KWC {

class QCheckBoxHeaderPrivate
{
public:
    // The budget's slots, one per picture.
    enum PictureSlot { CheckSlot, UncheckSlot };

    explicit QCheckBoxHeaderPrivate(QCheckBoxHeader* q);

    static QCheckBoxHeaderPrivate* get(QCheckBoxHeader* header) { return header->d.get(); }
    static const QCheckBoxHeaderPrivate* get(const QCheckBoxHeader* header) { return header->d.get(); }

    // The one writer of a box's state: stores it, repaints the section, tells
    // assistive technology and emits checkStateChanged when it changed.
    void setBoxState(int section, Qt::CheckState state);
    // What a click does: flips the box (a partial box becomes checked), sets
    // a linked section's rows and emits checkAllRows.
    void toggle(int section);

    // The pictures for this paint; null where a state has none.
    QPixmap checkPicture();
    QPixmap uncheckPicture();
    // Where the box of a section at rcSection goes, and the title's left
    // margin inside the section that keeps it clear of the box.
    QRect boxRect(const QRect& rcSection, const QSize& sizeBox) const;
    QSize boxSize();
    int textMargin();

    // The section's header option as QHeaderView builds it for painting.
    void initSectionOption(QStyleOptionHeader* option, const QRect& rect, int section) const;
    void paintBox(QPainter* painter, const QRect& rcSection, int section);

    // Links to the model's rows.
    void connectModel();
    void recount(int section);
    void recountAll();
    void setRows(int section, Qt::CheckState state);
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void onLinesInserted(const QModelIndex& parent, int first, int last);
    void onLinesRemoved(const QModelIndex& parent, int first, int last);
    void applyLink(int section);
    QVector<signed char> readLines(int section, int first, int last) const;
    int lineCount() const;
    QModelIndex cell(int line, int section) const;

    QCheckBoxHeader* const q;
    // One entry per section that shows a box; only its state member is used:
    // State_On checked, State_Off unchecked, State_NoChange partial,
    // State_None never set (drawn unchecked).
    QMap<int, QStyleOptionButton> m_mapCheckBox;

    struct Link
    {
        int nRole = Qt::CheckStateRole;
        CheckRows rows;
    };
    QMap<int, Link> m_mapLinks;
    // Updates each link after rows or columns under parent came or went.
    void forEachLink(const QModelIndex& parent, const std::function<void(int, Link&)>& update);
    // Set while a click writes its rows, whose changes then need no counting.
    bool m_bSettingRows = false;
    QPointer<QAbstractItemModel> m_pModel;
    QVector<QMetaObject::Connection> m_vecConnections;

    ImageBudget m_budget;
    CachedImageFile m_picCheck;
    CachedImageFile m_picUncheck;
    QPixmap m_pixCheck;
    QPixmap m_pixUncheck;
    QString m_strSkinPath;

    int m_nPressed = -1;
};

} // namespace KWC
