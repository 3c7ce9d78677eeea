/*
 * Turns a seeded generator into Qt input events, odd argument values and a loop that runs them
 * against a widget. sendRandomInput() draws an event kind and a point; mouse events then pass
 * through sendMouse(), which finds the child that should receive them and delivers them
 * synchronously. The held buttons and the widget that took the press carry over from one event to
 * the next, so the order of events matters. Run::exec() mixes these events with the caller's own
 * functions, and after each step looks for Qt warnings and then asks the invariant.
 */
#include "MonkeyDriver.h"

#include <KwcTest.h>
#include <MessageCapture.h>

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QWheelEvent>
#include <QWidget>

#include <limits>

namespace KwcMonkey {

namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
// Far enough outside any widget to stress the mappings, near enough that
// the window and screen coordinates Qt derives from it cannot overflow.
constexpr int kFar = 50000;
// Windows larger than this are painted into the small canvas instead.
constexpr qint64 kMaxScreenArea = 2000 * 2000;

QString longText()
{
    QString strText;
    strText.reserve(100000);
    const QString strWord = QStringLiteral("Wide words ");
    while (strText.size() < 100000)
        strText += strWord;
    // Eleven characters repeated 9,091 times make 100,001, so the cut takes off exactly one.
    strText.truncate(100000);
    return strText;
}

// Where the application would deliver a mouse event at pt: the deepest
// shown child under it.
QWidget* deepestChildAt(QWidget* widget, const QPoint& pt)
{
    if (!widget->rect().contains(pt))
        return nullptr;
    return widget->childAt(pt);
}

} // namespace

Driver::Driver(quint32 seed)
    : m_rng(seed)
    , m_buttons(Qt::NoButton)
    , m_imgCanvas(320, 240, QImage::Format_ARGB32_Premultiplied)
{
}

int Driver::between(int nLow, int nHigh)
{
    // An empty or reversed range gives nLow without drawing a number, so such a call does not move
    // the random sequence on.
    if (nHigh <= nLow)
        return nLow;
    // The width is taken in 64 bits: from kIntMin to kIntMax it is 4,294,967,296, which no 32-bit
    // type holds. With nLow 5 and nHigh 8 it is 4, so remainders 0 to 3 give 5 to 8.
    const quint64 nRange = quint64(qint64(nHigh) - nLow + 1);
    return int(qint64(nLow) + qint64(m_rng.generate64() % nRange));
}

bool Driver::oneIn(int n)
{
    // With n of 1 or less between() returns 1 and the answer is always true, so "never" needs its
    // own test, as in size().
    return between(1, n) == 1;
}

int Driver::extremeInt(int nLow, int nHigh)
{
    // Six draws in ten come from [nLow, nHigh]; the others ignore the caller's range.
    switch (between(0, 9)) {
    case 0:
        return pick({kIntMin, kIntMin + 1, kIntMax - 1, kIntMax});
    case 1:
        return pick({-1, 0, 1});
    case 2:
        return pick({-100000, -86400, -86399, -900, 86399, 86400, 86401, 100000});
    case 3:
        return between(-1000, 1000);
    default:
        return between(nLow, nHigh);
    }
}

unsigned int Driver::extremeUInt()
{
    switch (between(0, 5)) {
    case 0:
        return pick({0u, 1u, 86399u, 86400u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu});
    case 1:
        return m_rng.generate();
    default:
        return unsigned(between(0, 86400));
    }
}

bool Driver::boolean()
{
    return between(0, 1) == 1;
}

QString Driver::text()
{
    // The long text is rare: a line edit holding it relays 32,767
    // characters out at every key.
    if (oneIn(60))
        return longText();
    switch (between(0, 19)) {
    case 0:
    case 1:
    case 2:
        return QString();
    case 3:
        return QStringLiteral(" ");
    case 4:
        return QStringLiteral("Zeile eins\nzeile zwei\tmit Tab");
    case 5:
        return QStringLiteral("<b>bold</b> &amp; %1 %2 \\ \" '");
    case 6:
        return QString::fromUtf8("\xe6\x97\xa5\xe6\x9c\xac \xe2\x9c\x93 \xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a");
    case 7:
        // One character of value 0, not an empty string: isEmpty() is false, yet code that reads
        // it as a C string sees nothing.
        return QString(QChar(0));
    default: {
        QString strText;
        const int nLength = between(1, 24);
        for (int i = 0; i < nLength; ++i)
            strText += QChar(between(0x20, 0x7E));
        return strText;
    }
    }
}

QColor Driver::color()
{
    switch (between(0, 5)) {
    case 0:
        return QColor();
    case 1:
        return QColor(Qt::transparent);
    default:
        return QColor(between(0, 255), between(0, 255), between(0, 255), between(0, 255));
    }
}

QPixmap Driver::pixmap()
{
    QSize szImage;
    switch (between(0, 39)) {
    case 0:
        szImage = pick({QSize(3000, 2000), QSize(4000, 60), QSize(60, 4000)});
        break;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        return QPixmap();
    case 6:
        szImage = QSize(1, 1);
        break;
    case 7:
        szImage = QSize(between(1, 4), between(1, 4));
        break;
    default:
        szImage = QSize(between(1, 200), between(1, 60));
        break;
    }
    // Columns of different colours, so that a cut in the wrong place shows.
    QImage imgPicture(szImage, QImage::Format_ARGB32);
    imgPicture.fill(color());
    if (szImage.width() > 1) {
        QPainter painter(&imgPicture);
        const int nStripes = between(1, 5);
        for (int i = 0; i < nStripes; ++i)
            painter.fillRect(between(0, szImage.width() - 1), 0, between(1, szImage.width()),
                             szImage.height(), color());
    }
    return QPixmap::fromImage(imgPicture);
}

QSize Driver::size()
{
    // The full 10,000 x 10,000 is rare: a skinned widget fits its images to
    // it, 400 MB each.
    if (m_nHugeSizeOneIn > 0 && oneIn(m_nHugeSizeOneIn))
        return QSize(10000, 10000);
    switch (between(0, 49)) {
    case 0:
    case 1:
    case 2:
        return QSize(0, 0);
    case 3:
        return QSize(10000, between(0, 40));
    case 4:
        return QSize(between(0, 40), 10000);
    case 5:
        return QSize(-5, -5);
    case 6:
        return QSize(1, 1);
    default:
        return QSize(between(0, 900), between(0, 300));
    }
}

QPoint Driver::pointNear(const QRect& rcArea)
{
    // An empty rectangle counts as one pixel wide and high, so that the default case still has a
    // point to give: (0, 0) for a 0 x 0 one at the origin.
    const int nWidth = qMax(1, rcArea.width());
    const int nHeight = qMax(1, rcArea.height());
    switch (between(0, 9)) {
    case 0:
        return QPoint(between(-kFar, kFar), between(-kFar, kFar));
    // QRect::right() is the last column inside, so for 400 pixels starting at 0 the four choices
    // are -1, 0, 399 and 400.
    case 1:
        // On the edges and corners, and one pixel beyond them.
        return QPoint(pick({rcArea.left() - 1, rcArea.left(), rcArea.right(), rcArea.right() + 1}),
                      pick({rcArea.top() - 1, rcArea.top(), rcArea.bottom(), rcArea.bottom() + 1}));
    case 2:
        return QPoint(between(rcArea.left() - 40, rcArea.left() + nWidth + 40),
                      between(rcArea.top() - 40, rcArea.top() + nHeight + 40));
    default:
        return QPoint(between(rcArea.left(), rcArea.left() + nWidth - 1),
                      between(rcArea.top(), rcArea.top() + nHeight - 1));
    }
}

void Driver::setAvoided(std::function<bool(QWidget*)> avoided)
{
    m_avoided = std::move(avoided);
}

Qt::MouseButton Driver::mouseButton()
{
    switch (between(0, 9)) {
    case 0:
        return Qt::MiddleButton;
    case 1:
    case 2:
        return Qt::RightButton;
    case 3:
        return pick({Qt::BackButton, Qt::ForwardButton});
    default:
        return Qt::LeftButton;
    }
}

Qt::KeyboardModifiers Driver::modifiers()
{
    switch (between(0, 9)) {
    case 0:
        return Qt::ShiftModifier;
    case 1:
        return Qt::ControlModifier;
    case 2:
        return Qt::AltModifier;
    case 3:
        return Qt::ControlModifier | Qt::ShiftModifier;
    default:
        return Qt::NoModifier;
    }
}

int Driver::randomKey()
{
    switch (between(0, 3)) {
    case 0:
        return between(Qt::Key_A, Qt::Key_Z);
    case 1:
        return between(Qt::Key_0, Qt::Key_9);
    default:
        return pick({int(Qt::Key_Escape), int(Qt::Key_Return), int(Qt::Key_Enter),
                     int(Qt::Key_Space), int(Qt::Key_Tab), int(Qt::Key_Backtab),
                     int(Qt::Key_Backspace), int(Qt::Key_Delete), int(Qt::Key_Up),
                     int(Qt::Key_Down), int(Qt::Key_Left), int(Qt::Key_Right),
                     int(Qt::Key_PageUp), int(Qt::Key_PageDown), int(Qt::Key_Home),
                     int(Qt::Key_End), int(Qt::Key_F4), int(Qt::Key_Plus),
                     int(Qt::Key_Minus), int(Qt::Key_Menu), int(Qt::Key_unknown)});
    }
}

int Driver::wheelDelta()
{
    switch (between(0, 9)) {
    case 0:
        return pick({kIntMin, kIntMin + 1, kIntMax});
    case 1:
        return pick({0, 1, -1, 7, -7, 8, -8, 14, -14});
    case 2:
        return between(-100000, 100000);
    case 3:
        return between(-2000, 2000);
    default:
        // An ordinary wheel notch is 120 units, eighths of a degree. One notch up and one down
        // each stand twice in the list, so they make up four of its ten picks.
        return 120 * pick({1, -1, 1, -1, 2, -2, 3, -10, 96, -96});
    }
}

Driver::Target Driver::targetAt(QWidget* widget, const QPoint& pt) const
{
    // Climbs from the deepest child until one is not avoided. The widget itself is never put to
    // m_avoided: on reaching it the loop ends with null, and the event goes to the widget at the
    // unmapped point.
    QWidget* pTarget = deepestChildAt(widget, pt);
    while (pTarget && m_avoided && m_avoided(pTarget))
        pTarget = pTarget->parentWidget() == widget ? nullptr : pTarget->parentWidget();
    if (!pTarget)
        return {widget, pt};
    return {pTarget, pTarget->mapFrom(widget, pt)};
}

void Driver::sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pt, Qt::MouseButton button)
{
    // While a button is held the widget that took the press gets every mouse
    // event, as under the application's implicit grab.
    Target target = targetAt(widget, pt);
    // A grabber deleted by a handler reads as null here, and the child under the point is used
    // instead. It must also be the widget or lie inside it, because mapFrom() needs an ancestor.
    // It is not cleared on release; with no button held it is simply ignored.
    if (m_buttons != Qt::NoButton && m_pGrabber && (m_pGrabber == widget || widget->isAncestorOf(m_pGrabber)))
        target = {m_pGrabber, m_pGrabber->mapFrom(widget, pt)};
    // The window system never delivers input to a hidden widget.
    if (!target.widget->isVisible())
        return;

    // A Qt mouse event reports the state after it: buttons() includes the button on its press and
    // leaves it out on its release. So m_buttons has to change before the event is built.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        m_buttons |= button;
    else if (type == QEvent::MouseButtonRelease)
        m_buttons &= ~Qt::MouseButtons(button);
    // Only a press made while no other button is held chooses the grabber. With left held and
    // right pressed, m_buttons less right still contains left, so the first widget keeps the
    // events.
    if (type == QEvent::MouseButtonPress && (m_buttons & ~Qt::MouseButtons(button)) == Qt::NoButton)
        m_pGrabber = target.widget;

    const QPointF ptWindow = target.widget->mapTo(target.widget->window(), target.pos);
    const QPointF ptScreen = target.widget->mapToGlobal(target.pos);
    QMouseEvent event(type, target.pos, ptWindow, ptScreen, button, m_buttons, modifiers());
    // The class name is read before delivery because a handler may delete the target; nothing here
    // touches it after sendEvent().
    note(QStringLiteral("mouse %1 button %2 at (%3, %4) to %5")
             .arg(int(type)).arg(int(button)).arg(target.pos.x()).arg(target.pos.y())
             .arg(QLatin1String(target.widget->metaObject()->className())));
    QApplication::sendEvent(target.widget, &event);
}

void Driver::press(QWidget* widget, const QPoint& pt, Qt::MouseButton button)
{
    sendMouse(widget, QEvent::MouseButtonPress, pt, button);
}

void Driver::release(QWidget* widget, const QPoint& pt, Qt::MouseButton button)
{
    sendMouse(widget, QEvent::MouseButtonRelease, pt, button);
}

void Driver::moveTo(QWidget* widget, const QPoint& pt)
{
    sendMouse(widget, QEvent::MouseMove, pt, Qt::NoButton);
}

void Driver::doubleClick(QWidget* widget, const QPoint& pt, Qt::MouseButton button)
{
    // As the window system delivers it: press, release, double-click, release.
    sendMouse(widget, QEvent::MouseButtonPress, pt, button);
    // The target is looked up again for each of the four events, so children may come and go
    // between them, but the widget passed in must survive them all.
    sendMouse(widget, QEvent::MouseButtonRelease, pt, button);
    sendMouse(widget, QEvent::MouseButtonDblClick, pt, button);
    sendMouse(widget, QEvent::MouseButtonRelease, pt, button);
}

void Driver::click(QWidget* widget, const QPoint& pt, Qt::MouseButton button)
{
    sendMouse(widget, QEvent::MouseButtonPress, pt, button);
    sendMouse(widget, QEvent::MouseButtonRelease, pt, button);
}

void Driver::wheel(QWidget* widget, const QPoint& pt, int nDelta, Qt::Orientation orientation)
{
    const Target target = targetAt(widget, pt);
    if (!target.widget->isVisible())
        return;
    const QPoint ptAngle = orientation == Qt::Vertical ? QPoint(0, nDelta) : QPoint(nDelta, 0);
    QWheelEvent event(target.pos, target.widget->mapToGlobal(target.pos), QPoint(), ptAngle,
                      m_buttons, modifiers(), Qt::NoScrollPhase, false);
    note(QStringLiteral("wheel %1 at (%2, %3)").arg(nDelta).arg(target.pos.x()).arg(target.pos.y()));
    QApplication::sendEvent(target.widget, &event);
}

void Driver::key(QWidget* widget, int nKey, Qt::KeyboardModifiers modifiers)
{
    QWidget* pTarget = widget->focusWidget();
    if (!pTarget || (pTarget != widget && !widget->isAncestorOf(pTarget)))
        pTarget = widget;
    // Tab may have given an avoided child the focus; its keys press it too.
    if (m_avoided && m_avoided(pTarget))
        pTarget = widget;
    if (!pTarget->isVisible())
        return;
    QString strText;
    // Qt's key codes from 0x20 to 0x7E equal the character, so Key_A carries the text "A" even
    // without Shift. With Control or Alt, and for keys such as Escape, the text stays empty.
    if (nKey >= 0x20 && nKey <= 0x7E && !(modifiers & (Qt::ControlModifier | Qt::AltModifier)))
        strText = QChar(nKey);
    // The press may delete its own receiver, and then there is nothing to send the release to.
    QPointer<QWidget> pGuard(pTarget);
    note(QStringLiteral("key 0x%1 modifiers 0x%2").arg(nKey, 0, 16).arg(int(modifiers), 0, 16));
    QKeyEvent press(QEvent::KeyPress, nKey, modifiers, strText);
    QApplication::sendEvent(pTarget, &press);
    if (!pGuard)
        return;
    QKeyEvent release(QEvent::KeyRelease, nKey, modifiers, strText);
    QApplication::sendEvent(pTarget, &release);
}

void Driver::enter(QWidget* widget)
{
    if (!widget->isVisible())
        return;
    const QPoint pt = widget->rect().center();
    QEnterEvent event(pt, widget->mapTo(widget->window(), pt), widget->mapToGlobal(pt));
    QApplication::sendEvent(widget, &event);
}

void Driver::leave(QWidget* widget)
{
    if (!widget->isVisible())
        return;
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

void Driver::resize(QWidget* widget, const QSize& szWanted)
{
    // Without setSmallestSize() the limit is the default QSize of -1 x -1, so 0 x 0 passes
    // unchanged and -5 x -5 becomes -1 x -1.
    const QSize size = szWanted.expandedTo(m_szSmallest);
    note(QStringLiteral("resize to %1 x %2").arg(size.width()).arg(size.height()));
    widget->resize(size);
    // A hidden widget gets its resize event when it is shown; deliver it now,
    // as Qt itself does then.
    if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
        // Cleared before sending, so that Qt does not deliver the same resize again at the next
        // show.
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent event(widget->size(), QSize());
        QApplication::sendEvent(widget, &event);
    }
}

void Driver::setVisible(QWidget* widget, bool bVisible)
{
    note(bVisible ? QStringLiteral("show") : QStringLiteral("hide"));
    widget->setVisible(bVisible);
}

void Driver::paint(QWidget* widget)
{
    QWidget* pWindow = widget->window();
    // The window's area counts, not the widget's, as an on-screen paint needs a buffer for the
    // whole window. A 10,000-pixel child in a 400 x 300 window (120,000 pixels) is still repainted
    // on screen, while a 10,000 x 10,000 window goes to the canvas.
    const qint64 nArea = qint64(pWindow->width()) * pWindow->height();
    if (widget->isVisible() && nArea <= kMaxScreenArea) {
        widget->repaint();
        return;
    }
    // The canvas is shared by all calls, so the last picture is wiped first. What a larger widget
    // paints beyond 320 x 240 is cut off.
    m_imgCanvas.fill(Qt::white);
    widget->render(&m_imgCanvas);
}

void Driver::releaseAll(QWidget* widget)
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                   Qt::BackButton, Qt::ForwardButton}) {
        if (m_buttons & button)
            release(widget, QPoint(0, 0), button);
    }
}

void Driver::sendRandomInput(QWidget* widget)
{
    const QPoint pt = pointNear(widget->rect());
    // One draw picks the kind, and each limit is a running total: 14 in 100 are presses, 12 (26
    // less 14) releases, 10 clicks and 22 moves. Changing one limit also changes the share of the
    // kind after it.
    const int nKind = between(0, 99);
    if (nKind < 14) {
        press(widget, pt, mouseButton());
    } else if (nKind < 26) {
        // Mostly a button that is held, now and then one that is not.
        Qt::MouseButton button = mouseButton();
        // With several buttons held, the last one in the list that passes its draw wins. Back and
        // forward are not listed, so this branch releases them only when mouseButton() happened to
        // draw them.
        for (Qt::MouseButton held : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if ((m_buttons & held) && !oneIn(4))
                button = held;
        }
        release(widget, pt, button);
    } else if (nKind < 36) {
        click(widget, pt, mouseButton());
    } else if (nKind < 58) {
        moveTo(widget, pt);
    } else if (nKind < 64) {
        doubleClick(widget, pt, mouseButton());
    } else if (nKind < 76) {
        wheel(widget, pt, wheelDelta(), oneIn(5) ? Qt::Horizontal : Qt::Vertical);
    } else if (nKind < 85) {
        key(widget, randomKey(), modifiers());
    } else if (nKind < 90) {
        QWidget* pTarget = targetAt(widget, pt).widget;
        if (boolean())
            enter(pTarget);
        else
            leave(pTarget);
    } else if (nKind < 94) {
        resize(widget, size());
    } else if (nKind < 97) {
        // Three draws in four show the widget, because while it is hidden the mouse, wheel, key,
        // enter and leave events are dropped.
        setVisible(widget, !oneIn(4));
    } else {
        const bool bEnabled = !oneIn(3);
        note(bEnabled ? QStringLiteral("enable") : QStringLiteral("disable"));
        widget->setEnabled(bEnabled);
    }
}

void Driver::note(const QString& strWhat)
{
    m_lstRecent << strWhat;
    if (m_lstRecent.size() > 12)
        m_lstRecent.removeFirst();
}

QString Driver::recent() const
{
    return m_lstRecent.join(QStringLiteral("; "));
}

QString Run::exec(int nSteps)
{
    KwcTest::MessageCapture capture;
    // Looks at the messages printed since the last look only.
    auto firstWarning = [&capture]() -> QString {
        // Warnings are searched before criticals, and the first one that counts is returned.
        // clear() runs whether or not one was found, so no message is judged in two steps.
        QString strFound;
        for (QtMsgType type : {QtWarningMsg, QtCriticalMsg}) {
            for (const QString& strMessage : capture.messages(type)) {
                if (strFound.isEmpty() && !KwcTest::isPlatformNotice(strMessage))
                    strFound = strMessage;
            }
        }
        capture.clear();
        return strFound;
    };

    for (int nStep = 0; nStep < nSteps; ++nStep) {
        if (!calls.empty() && driver.between(0, 99) < nCallPercent) {
            const int nCall = driver.between(0, int(calls.size()) - 1);
            // The number is the index in calls, so "call 0" is the first function the test pushed.
            driver.note(QStringLiteral("call %1").arg(nCall));
            calls[size_t(nCall)]();
        } else
            driver.sendRandomInput(widget);
        // nPaintEvery must not be 0, as it divides here. With 32 the paints fall on steps 0, 32,
        // 64 and so on.
        if (nStep % nPaintEvery == 0)
            driver.paint(widget);
        // Posted events (updates, deferred deletions, queued calls, timers)
        // arrive as they would between two real inputs.
        if (nStep % 50 == 0)
            QCoreApplication::processEvents();

        // A failed step returns at once, so buttons still held stay held: releaseAll() runs only
        // after the last step.
        const QString strWarning = firstWarning();
        if (!strWarning.isEmpty())
            return QStringLiteral("step %1: Qt warned: %2 (after: %3)").arg(nStep).arg(strWarning, driver.recent());
        if (invariant) {
            const QString strBroken = invariant();
            if (!strBroken.isEmpty())
                return QStringLiteral("step %1: %2 (after: %3)").arg(nStep).arg(strBroken, driver.recent());
        }
    }
    // The final releases and the posted events they cause can still warn, so their messages decide
    // the result of a run that got this far.
    driver.releaseAll(widget);
    QCoreApplication::processEvents();
    return firstWarning();
}

Host::Host()
{
    // At 120,000 pixels this window stays well below kMaxScreenArea, so paint() repaints a shown
    // child on screen whatever size the child takes.
    window.resize(400, 300);
    window.show();
}

} // namespace KwcMonkey
