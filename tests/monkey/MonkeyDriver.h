// A fixed-seed source of random input for the robustness runs.
//
// Input is made of real Qt events sent with QApplication::sendEvent: mouse
// presses, releases, moves and double-clicks at points inside, on the edge of
// and far outside the widget (delivered to the child under the point, as the
// application would), wheel turns of every size and sign, key presses,
// enter/leave, resizes from 0 x 0 to 10,000 x 10,000, show/hide and
// enable/disable. Beside that it hands out the odd values hosts pass to
// setters: extreme integers and times, empty and 100,000-character texts,
// null and huge pictures, dates outside any calendar range.
//
// The same seed gives the same sequence, so a failure names its step and can
// be replayed.
#pragma once

#include <QColor>
#include <QDate>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRandomGenerator>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <vector>

namespace KwcMonkey {

// Steps of each run: enough for every host call and event kind to meet
// every other in many states, and still a few seconds per widget.
constexpr int kSteps = 20000;

class Driver
{
public:
    explicit Driver(quint32 seed);

    // A whole number in [nLow, nHigh].
    int between(int nLow, int nHigh);
    // True in about one call out of n.
    bool oneIn(int n);
    template <typename T>
    T pick(std::initializer_list<T> values)
    {
        return *(values.begin() + between(0, int(values.size()) - 1));
    }

    // Values hosts get wrong: the ends of the type, 0, ±1, a little beyond
    // a usual range, and now and then an ordinary value in [nLow, nHigh].
    int extremeInt(int nLow = -100, int nHigh = 2000);
    unsigned int extremeUInt();
    bool boolean();
    QString text();
    QColor color();
    // Null, tiny, ordinary, or huge (thousands of pixels on a side).
    QPixmap pixmap();
    QSize size();

    // How rare size() makes the full 10,000 x 10,000 (0: never), for a
    // widget whose every resize costs in proportion to its area.
    void setHugeSizeOneIn(int n) { m_nHugeSizeOneIn = n; }

    // The smallest size resize() sets, for a widget with a known fault at
    // smaller ones (none by default).
    void setSmallestSize(const QSize& size) { m_szSmallest = size; }

    // A point inside the rectangle, on its edge, just outside or far away.
    QPoint pointNear(const QRect& rcArea);

    // One random input event for the widget (or the child under the point).
    void sendRandomInput(QWidget* widget);

    // Children the random input must not reach: the event goes to
    // their parent instead (used for buttons that open modal dialogs).
    void setAvoided(std::function<bool(QWidget*)> avoided);

    // Single events, for the runs that need one on purpose.
    void press(QWidget* widget, const QPoint& pt, Qt::MouseButton button);
    void release(QWidget* widget, const QPoint& pt, Qt::MouseButton button);
    void moveTo(QWidget* widget, const QPoint& pt);
    void doubleClick(QWidget* widget, const QPoint& pt, Qt::MouseButton button);
    void click(QWidget* widget, const QPoint& pt, Qt::MouseButton button = Qt::LeftButton);
    void wheel(QWidget* widget, const QPoint& pt, int nDelta, Qt::Orientation orientation);
    void key(QWidget* widget, int nKey, Qt::KeyboardModifiers modifiers);
    void enter(QWidget* widget);
    void leave(QWidget* widget);
    void resize(QWidget* widget, const QSize& size);
    void setVisible(QWidget* widget, bool bVisible);

    // Paints the widget the way the screen would, cheaply: synchronously on
    // screen when it is a shown window of modest size, else into a small
    // image (a 10,000-pixel window would cost 400 MB per frame).
    void paint(QWidget* widget);

    // Releases every mouse button still held, so that a run ends clean.
    void releaseAll(QWidget* widget);

    // The last few things done, oldest first, for a failure report.
    void note(const QString& strWhat);
    QString recent() const;

private:
    struct Target
    {
        QWidget* widget;
        QPoint pos;
    };
    Target targetAt(QWidget* widget, const QPoint& pt) const;
    void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pt, Qt::MouseButton button);
    Qt::MouseButton mouseButton();
    int randomKey();
    Qt::KeyboardModifiers modifiers();
    int wheelDelta();

    QRandomGenerator m_rng;
    Qt::MouseButtons m_buttons;
    QPointer<QWidget> m_pGrabber;
    std::function<bool(QWidget*)> m_avoided;
    int m_nHugeSizeOneIn = 250;
    QSize m_szSmallest;
    QStringList m_lstRecent;
    QImage m_imgCanvas;
};

// Runs the steps: each one is an input event (most of them) or one of the
// calls, the invariant is checked after every step, and the widget is
// painted every few steps. A failed invariant stops the run; exec returns
// what failed and at which step, or an empty string.
struct Run
{
    Driver& driver;
    QWidget* widget;
    std::vector<std::function<void()>> calls;
    // Empty when it holds, else what went wrong.
    std::function<QString()> invariant;
    int nCallPercent = 35;
    int nPaintEvery = 32;

    QString exec(int nSteps = kSteps);
};

// A shown window of fixed size that holds the widget under test, so that a
// 10,000-pixel child never makes a 10,000-pixel window.
struct Host
{
    QWidget window;
    Host();
};

} // namespace KwcMonkey
