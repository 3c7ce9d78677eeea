#include "buttonbar/QBtnMgr.h"

#include "ui_QBtnMgr.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace KWC {

namespace {

// A position the layout computed, held to the widget coordinate range so
// that extreme spacings place buttons far away instead of wrapping around.
int toCoordinate(qint64 value)
{
    return int(qBound(-qint64(QWIDGETSIZE_MAX), value, qint64(QWIDGETSIZE_MAX)));
}

// Characters that draw nothing and do not move the pen: after the first of
// a run, more of the same change no prefix's width.
bool isInvisibleFiller(QChar ch)
{
    return ch == QChar(0x200B) || ch == QChar(0x2060) || ch == QChar(0xFEFF);
}

// A text with each run of one invisible filler kept as a single character,
// and for every prefix length of the text the length of the kept text that
// measures the same. A megabyte of zero-width spaces is then measured as
// one character instead of half a million, each time a prefix is tried.
class MeasuredText
{
public:
    explicit MeasuredText(const QString& text)
    {
        const int nLen = text.length();
        int nRun = 0;
        for (int i = 1; i < nLen; ++i) {
            if (text.at(i) == text.at(i - 1) && isInvisibleFiller(text.at(i)))
                ++nRun;
        }
        if (nRun == 0) {
            m_strKept = text;
            return;
        }
        m_strKept.reserve(nLen - nRun);
        m_vecKeptLength.reserve(size_t(nLen) + 1);
        m_vecKeptLength.push_back(0);
        for (int i = 0; i < nLen; ++i) {
            const QChar ch = text.at(i);
            if (i == 0 || ch != text.at(i - 1) || !isInvisibleFiller(ch))
                m_strKept.append(ch);
            m_vecKeptLength.push_back(m_strKept.length());
        }
    }

    QString prefix(int n) const
    {
        return m_strKept.left(m_vecKeptLength.empty() ? n : m_vecKeptLength[size_t(n)]);
    }

private:
    QString m_strKept;
    std::vector<int> m_vecKeptLength;  // empty when nothing was dropped
};

// The length of the shortest prefix of the text that is wider than nWidth,
// or nLen + 1 when no prefix is. A prefix's width is the extent of its
// glyphs, which grows as characters are appended, so the cut is found by
// doubling the prefix until one overflows and then halving the gap: steps
// logarithmic in the cut's position, whatever the text's length, instead of
// one measurement of every prefix.
int firstOverflow(const QString& text, const QFontMetrics& fntMetrics, int nWidth)
{
    const int nLen = text.length();
    const MeasuredText measured(text);
    const auto overflows = [&](int n) { return fntMetrics.boundingRect(measured.prefix(n)).width() > nWidth; };
    int nFits = 0;         // longest prefix known to fit
    int nOver = nLen + 1;  // shortest prefix known to overflow
    for (int n = 1; n <= nLen; n = n > nLen / 2 ? nLen : 2 * n) {
        if (overflows(n)) {
            nOver = n;
            break;
        }
        nFits = n;
        if (n == nLen)
            break;
    }
    while (nOver - nFits > 1 && nOver <= nLen) {
        const int nMiddle = nFits + (nOver - nFits) / 2;
        if (overflows(nMiddle))
            nOver = nMiddle;
        else
            nFits = nMiddle;
    }
    // A prefix that ends inside a character or a shaped cluster (half of a
    // surrogate pair, a letter whose joined form is narrower) can be wider
    // than the next one; such dips are a few characters long, so the
    // prefixes just before the cut are tried too.
    const int kDipLength = 8;
    if (nOver > nLen)
        return nOver;
    for (int n = qMax(1, nOver - kDipLength); n < nOver; ++n) {
        if (overflows(n))
            return n;
    }
    return nOver;
}

// The text as the label shows it: whole when it fits, else cut four
// characters before the first prefix that overflows, followed by "...";
// nothing when that leaves no character.
QString fittedText(const QString& text, const QFontMetrics& fntMetrics, int nWidth)
{
    const int nLen = text.length();
    int n = firstOverflow(text, fntMetrics, nWidth);
    if (n <= nLen)
        n -= 4;
    if (n > 0 && n < nLen)
        return text.left(n) + QStringLiteral("...");
    if (n >= nLen)
        return text;
    return QString();
}

} // namespace

class QBtnMgrPrivate
{
public:
    bool m_bLeftAlign = false;
    int m_nBtnSpace = 5;
    int m_nShowBtn = 0;
    QWidget* m_pPlayerWnd = nullptr;
    // Guarded, so that a label or button deleted by the host is skipped
    // instead of being touched.
    QPointer<QLabel> m_pTextLabel;
    std::vector<QPointer<QAbstractButton>> m_vecBtn;
    QColor m_clrGround;
    QString m_strText;
};

QBtnMgr::QBtnMgr(QWidget* parent)
    : QWidget(parent)
    , d(new QBtnMgrPrivate)
{
    Ui::QBtnMgr ui;
    ui.setupUi(this);
    d->m_pTextLabel = new QLabel(this);
    // The text is cut by counting characters, so it must be shown as the
    // characters it is, never read as markup.
    d->m_pTextLabel->setTextFormat(Qt::PlainText);
}

QBtnMgr::~QBtnMgr() = default;

int QBtnMgr::SetBtnSpace(int space)
{
    d->m_nBtnSpace = space;
    AdjustBtnPos();
    return 0;
}

int QBtnMgr::SetBtnIcon(int index, const QIcon& icon)
{
    QAbstractButton* pBtn = buttonAt(index);
    if (!pBtn)
        return -1;
    pBtn->setIcon(icon);
    return 0;
}

void QBtnMgr::EnableModule()
{
    for (const auto& pBtn : d->m_vecBtn) {
        if (pBtn)
            pBtn->setEnabled(true);
    }
}

void QBtnMgr::DisableModule()
{
    for (const auto& pBtn : d->m_vecBtn) {
        if (pBtn)
            pBtn->setEnabled(false);
    }
}

void QBtnMgr::ShowBtn(int index, bool show)
{
    QAbstractButton* pBtn = buttonAt(index);
    if (!pBtn)
        return;
    if (show) {
        d->m_nShowBtn = index;
        pBtn->show();
    } else {
        pBtn->hide();
    }
}

void QBtnMgr::SetLayout(bool bLeftAlign)
{
    d->m_bLeftAlign = bLeftAlign;
    AdjustBtnPos();
}

void QBtnMgr::SetBtnGroundColor(const QColor& color)
{
    d->m_clrGround = color;
    setAutoFillBackground(true);
    // A fresh palette, so that only the window role is ours.
    QPalette pal;
    pal.setBrush(QPalette::Window, QBrush(color));
    setPalette(pal);
}

int QBtnMgr::SetPlayerWnd(QWidget* wnd)
{
    if (!wnd)
        return -1;
    d->m_pPlayerWnd = wnd;
    return 0;
}

int QBtnMgr::SetBtnDlgText(QString text)
{
    if (!d->m_pTextLabel)
        return -1;
    // The whole text, which the label may show cut, for screen readers.
    setAccessibleDescription(text);
    d->m_strText = text;
    if (text == d->m_pTextLabel->text())
        return 0;
    const QFontMetrics fntMetrics = d->m_pTextLabel->fontMetrics();
    const QRect rect = d->m_pTextLabel->rect();
    d->m_pTextLabel->setText(fittedText(text, fntMetrics, rect.width()));
    d->m_pTextLabel->update();
    return 0;
}

int QBtnMgr::AddBtn(QAbstractButton* btn)
{
    if (!btn)
        return -1;
    if (btn->parent() != this)
        btn->setParent(this);
    const int nIndex = int(d->m_vecBtn.size());
    d->m_vecBtn.emplace_back(btn);
    // The index is bound here, as a signature-text connection cannot carry it.
    connect(btn, &QAbstractButton::clicked, this, [this, nIndex]() { emit OnBtnClicked(nIndex); });
    return nIndex;
}

int QBtnMgr::buttonSpacing() const
{
    return d->m_nBtnSpace;
}

bool QBtnMgr::isLeftAligned() const
{
    return d->m_bLeftAlign;
}

QColor QBtnMgr::backgroundColor() const
{
    return d->m_clrGround;
}

QString QBtnMgr::text() const
{
    return d->m_strText;
}

void QBtnMgr::setButtonSpacing(int space)
{
    SetBtnSpace(space);
}

void QBtnMgr::setLeftAligned(bool bLeftAlign)
{
    SetLayout(bLeftAlign);
}

void QBtnMgr::setBackgroundColor(const QColor& color)
{
    SetBtnGroundColor(color);
}

void QBtnMgr::setText(const QString& text)
{
    SetBtnDlgText(text);
}

void QBtnMgr::AdjustBtnPos()
{
    const QRect rc = rect();
    // Positions are summed in 64 bits: a host may give any spacing, and an
    // int sum would overflow (undefined behaviour) for large ones.
    qint64 x = rc.width();
    int h = 0;
    for (size_t i = 0; i < d->m_vecBtn.size(); ++i) {
        QAbstractButton* pBtn = d->m_vecBtn[i];
        if (!pBtn || pBtn->isHidden())
            continue;
        const int w = pBtn->width();
        h = pBtn->height();
        if (d->m_bLeftAlign) {
            // The index counts hidden buttons too, so they leave their gap.
            pBtn->setGeometry(toCoordinate(qint64(i) * w + d->m_nBtnSpace), 0, w, h);
        } else {
            x -= qint64(w) + d->m_nBtnSpace;
            pBtn->move(toCoordinate(x), pBtn->y());
        }
    }
    if (!d->m_bLeftAlign && d->m_pTextLabel)
        d->m_pTextLabel->setGeometry(0, 0, toCoordinate(x), h);
    // The bar takes the height of the last visible button, not the tallest.
    resize(rc.width(), h);
}

void QBtnMgr::resizeEvent(QResizeEvent*)
{
    AdjustBtnPos();
}

QAbstractButton* QBtnMgr::buttonAt(int index) const
{
    if (index < 0 || index >= int(d->m_vecBtn.size()))
        return nullptr;
    return d->m_vecBtn[size_t(index)];
}

} // namespace KWC
