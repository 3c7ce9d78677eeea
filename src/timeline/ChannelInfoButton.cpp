#include "ChannelInfoButton_p.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace KWC {

namespace {

// Eliding reads the whole text: only the characters that could fit, at a
// quarter of a pixel each, are read.
QString fittedCaption(const QFontMetrics& fntMetrics, const QString& strText, int nWidth)
{
    int nLength = strText.size();
    const int nMaxLength = int(qMin<qint64>(qint64(nWidth) * 4 + 64, nLength));
    const bool bCut = nMaxLength < nLength;
    if (bCut) {
        nLength = nMaxLength;
        if (nLength > 0 && strText.at(nLength - 1).isHighSurrogate())
            --nLength;
    }
    const QString strHead = strText.left(nLength);
    QString strShown = fntMetrics.elidedText(strHead, Qt::ElideRight, nWidth, Qt::TextShowMnemonic);
    // Characters that narrow all fit: the cut must show all the same.
    if (bCut && strShown == strHead)
        strShown = fntMetrics.elidedText(strHead + QChar(0x2026), Qt::ElideRight, nWidth, Qt::TextShowMnemonic);
    return strShown;
}

} // namespace

ChannelInfoButton::ChannelInfoButton(const QString& strText, QWidget* parent)
    : QPushButton(strText, parent)
{
}

QString ChannelInfoButton::ShownText()
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const int nWidth = qMax(style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width(), 0);
    if (m_strFittedFrom != text() || m_nFittedWidth != nWidth || m_fntFitted != font()) {
        m_strFittedFrom = text();
        m_nFittedWidth = nWidth;
        m_fntFitted = font();
        m_strShown = fittedCaption(fontMetrics(), m_strFittedFrom, nWidth);
    }
    return m_strShown;
}

void ChannelInfoButton::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = ShownText();
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace KWC
