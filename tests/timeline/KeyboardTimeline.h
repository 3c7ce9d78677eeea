// A timeline embedded in a shown, active host window beside a line edit, as
// a host lays one out: a 960 x 60 picture at x = 10 with an 18-pixel bottom
// band, the whole day in view, so one column shows 90 seconds.
#pragma once

#include <KwcTest.h>
#include <Pixels.h>

#include <timeline/QPlayProgressBar.h>
#include <timeline/QPlayProgressDrawer.h>

#include <QLineEdit>
#include <QWidget>

#include <memory>

namespace KeyboardTimeline {

const QColor kProgressBack(20, 30, 40);
const QColor kScaleBack(200, 200, 210);
const QColor kThumb(250, 40, 40);

constexpr int kLeft = 10;
constexpr int kWidth = 960;
constexpr int kHeight = 60;
constexpr int kTitle = 18;
constexpr int kThumbWidth = 6;
// A row inside the progress area.
constexpr int kRow = 20;
constexpr unsigned int kNoTime = 0xFFFFFFFFu;

inline void configure(KWC::QPlayProgressBar& bar, int left = kLeft)
{
    bar.GetPlayProgressDrawer()->SetOwner(&bar);
    bar.SetTitlePos(KWC::TITLE_BOTTOM);
    bar.SetTitleHeight(kTitle);
    bar.SetPixMapRect(kWidth, kHeight);
    bar.SetProgressBarPos(left, kWidth);
    bar.SetProgressBarBackColor(kProgressBack);
    bar.SetScaleBarBackColor(kScaleBack);
    bar.SetThumbColor(kThumb);
    bar.SetThumbWidth(kThumbWidth);
    bar.SetTagBtnWidth(4);
    bar.SetDate(2021, 3, 2);
}

struct Host
{
    // Declared first so that the bar deletes its drawer before the host goes.
    QWidget window;
    QLineEdit* edit;
    KWC::QPlayProgressBar bar;
    KWC::QPlayProgressDrawer* drawer;

    Host()
        : edit(new QLineEdit(&window))
        , drawer(bar.GetPlayProgressDrawer())
    {
        configure(bar);
        edit->setGeometry(0, 0, 100, 24);
        drawer->setParent(&window, Qt::Widget);
        drawer->setGeometry(0, 30, kLeft + kWidth + 10, kHeight);
        window.resize(kLeft + kWidth + 10, 30 + kHeight);
        bar.PaintDrawer();
    }

    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    void setPlayTime(unsigned int time)
    {
        drawer->SetCurPlayTime(time);
        drawer->DrawThumb();
    }

    // Widget x of the thumb's left edge.
    int thumbX() const
    {
        QPoint pt(0, 0);
        drawer->GetTagPos(int(drawer->GetCurPlayTime()), pt);
        return pt.x();
    }

    bool thumbAt(int x) const
    {
        return KwcTest::pixelAt(drawer, x, kRow) == kThumb;
    }
};

} // namespace KeyboardTimeline
