// The player button bar in its two arrangements, and its text line cut to
// fit a narrow bar.
#pragma once

#include <QWidget>

class QPushButton;

namespace KWC {
class QBtnMgr;
}

class ButtonBarPage : public QWidget
{
    Q_OBJECT
public:
    explicit ButtonBarPage(QWidget* parent = nullptr);

    KWC::QBtnMgr* wideBar() const;
    KWC::QBtnMgr* narrowBar() const;
    KWC::QBtnMgr* leftAlignedBar() const;

private:
    KWC::QBtnMgr* makeBar(int width, bool leftAligned);

    KWC::QBtnMgr* m_wide;
    KWC::QBtnMgr* m_narrow;
    KWC::QBtnMgr* m_left;
};
