// KWC::BandLayout: the rows of the timeline's picture for one pass, made
// from the title band's place and height and the picture's height: the
// title band, the progress band the sections fill, the mouse-sensitive rows,
// the thumb's rectangle and the rows child buttons and markers stand on.
// Every part of the timeline that needs a row (drawing, hit tests, the focus
// frame, the buttons and markers) asks it, as every column comes from
// TimeMap. A plain value; internal, not installed.
//
// Rows are picture rows, which are widget rows too: the picture is drawn at
// the widget's top. H is the picture's height and th the title height; a top
// band is TITLE_TOP, and any other position lays the band out at the bottom.
// Rectangles follow QPainter::drawRect: with a one-pixel pen a rectangle of
// height h covers h + 1 rows, so the two bands share the row between them.
#pragma once

#include <timeline/TitlePos.h>

#include "TimelineMath_p.h"

#include <QRect>

namespace KWC {

class BandLayout
{
public:
    // Lays out nothing: a picture of no rows.
    BandLayout() = default;

    BandLayout(int titlePos, int titleHeight, int pictureHeight)
        : m_bTopBand(titlePos == TITLE_TOP)
        , m_bScale(titlePos != TITLE_NONE)
        , m_nTitleHeight(titleHeight)
        , m_nHeight(pictureHeight)
    {
    }

    bool isTopBand() const { return m_bTopBand; }
    // TITLE_NONE draws no scale; its title height is 0 all the same.
    bool hasScale() const { return m_bScale; }
    // The top of the progress area as GetTagPos reports it: the title
    // height as the host set it for a top band, else 0.
    int positionRow() const { return m_bTopBand ? m_nTitleHeight : 0; }

    // First and last row (both included) of the progress band: th .. H for a
    // top band, 0 .. H - th otherwise. Sections fill these rows, the
    // mouse-sensitive area and the child buttons span them.
    int progressTop() const { return TimelineMath::toCoord(m_bTopBand ? m_nTitleHeight : 0); }
    int progressBottom() const
    {
        return TimelineMath::toCoord(m_bTopBand ? qint64(m_nHeight) : qint64(m_nHeight) - m_nTitleHeight);
    }
    // H - th, the height of the thumb, the markers and the focus frame.
    int progressHeight() const { return TimelineMath::toCoord(qint64(m_nHeight) - m_nTitleHeight); }

    // The bands as drawRect rectangles over a picture `width` wide.
    QRect progressBandRect(int width) const
    {
        const int th = TimelineMath::toCoord(m_nTitleHeight);
        return m_bTopBand ? QRect(0, th, width, m_nHeight) : QRect(0, 0, width, TimelineMath::toCoord(qint64(m_nHeight) - th));
    }
    QRect titleBandRect(int width) const
    {
        const int th = TimelineMath::toCoord(m_nTitleHeight);
        return m_bTopBand ? QRect(0, 0, width, th) : QRect(0, TimelineMath::toCoord(qint64(m_nHeight) - th), width, th);
    }

    // True when row y lies in the mouse-sensitive rows, both ends included;
    // in 64 bits, so that huge settings cannot overflow.
    bool inSensitiveRows(qint64 y) const
    {
        const qint64 top = m_bTopBand ? m_nTitleHeight : 0;
        const qint64 bottom = m_bTopBand ? qint64(m_nHeight) : qint64(m_nHeight) - m_nTitleHeight;
        return y >= top && y <= bottom;
    }

    // The thumb's drawRect rectangle at picture column `left`.
    QRect thumbRect(int left, int width) const { return QRect(left, progressTop(), width, progressHeight()); }

    // Where the scale's text and marks go.
    int labelTop() const
    {
        return m_bTopBand ? 0 : TimelineMath::toCoord(qint64(m_nHeight) - TimelineMath::toCoord(m_nTitleHeight));
    }
    TimelineMath::Rows hourLineRows() const
    {
        return TimelineMath::hourLineRows(m_bTopBand, TimelineMath::toCoord(m_nTitleHeight), TimelineMath::toCoord(m_nHeight));
    }
    TimelineMath::Rows tickRows(int time) const
    {
        return TimelineMath::tickRows(time, m_bTopBand, TimelineMath::toCoord(m_nTitleHeight), TimelineMath::toCoord(m_nHeight));
    }

    bool operator==(const BandLayout& other) const
    {
        return m_bTopBand == other.m_bTopBand && m_bScale == other.m_bScale && m_nTitleHeight == other.m_nTitleHeight
               && m_nHeight == other.m_nHeight;
    }
    bool operator!=(const BandLayout& other) const { return !(*this == other); }

private:
    bool m_bTopBand = false;
    bool m_bScale = false;
    int m_nTitleHeight = 0;
    int m_nHeight = 0;
};

} // namespace KWC
