/*
 * Converts between pixels and instants for a window described by a centre in seconds since the
 * epoch and a span in seconds. Dragging, stepping and zooming change the centre or the span, then
 * KeepInDay limits the window, UpdateDay moves the day along with the centre, and Announce
 * repaints and tells the rows. The hover position is kept in pixels and turned into an instant on
 * demand, so it follows each change of the window. Painting reads this state and the borrowed lock
 * list without changing them.
 */
#include "timelineviewheader.h"

#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {

// Seconds across the width for each level; kDivisions is read with the same index. Each span
// splits into whole minutes per division, such as 86400 / 12 = 7200 and 300 / 5 = 60, which suits
// the HH:mm labels. The spans must stay distinct, because GetShowLevel finds the level by its
// span.
const int kSpans[TimeLineViewHeader::kLevelCount] = {300,   600,   1200,  3600,  7200, 14400,
                                                      28800, 43200, 57600, 72000, 86400};
const int kDivisions[TimeLineViewHeader::kLevelCount] = {5, 10, 10, 6, 4, 8, 8, 12, 8, 10, 12};

// Offset of local time from UTC at the instant, in seconds (daylight saving included).
int ZoneOffset(qint64 t)
{
    return QDateTime::fromSecsSinceEpoch(t).offsetFromUtc();
}

int ToPixel(double dX)
{
    // The negated test also catches NaN. The limits are applied before the cast because converting
    // a double outside the range of int is undefined.
    if (!(dX > -1.0e8))
        return -100000000;
    return dX > 1.0e8 ? 100000000 : static_cast<int>(dX);
}

} // namespace

TimeLineViewHeader::TimeLineViewHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    for (int i = 0; i < kLevelCount; ++i)
    {
        m_lstShowTimes << kSpans[i];
        m_lstDivisions << kDivisions[i];
    }
    m_nShowTime = kSpans[kLevelCount - 1];
    m_nDivisions = kDivisions[kLevelCount - 1];
    m_date = QDate::currentDate();
    m_dCenterTime = QDateTime(m_date, QTime(12, 0)).toSecsSinceEpoch();
    setFixedHeight(kHeight);
    setMouseTracking(true);
    setCursor(Qt::OpenHandCursor);
}

QString TimeLineViewHeader::TickText(N_TIME_T nTime)
{
    return QDateTime::fromSecsSinceEpoch(nTime).toString(QStringLiteral("HH:mm"));
}

QString TimeLineViewHeader::TipText(N_TIME_T nTime)
{
    return QDateTime::fromSecsSinceEpoch(nTime).toString(QStringLiteral("HH:mm:ss"));
}

qint64 TimeLineViewHeader::DayStart(const QDate& oDate)
{
    return QDateTime(oDate, QTime(0, 0)).toSecsSinceEpoch();
}

int TimeLineViewHeader::Width() const
{
    return sectionSize(0);
}

int TimeLineViewHeader::GetShowLevel() const
{
    return m_lstShowTimes.indexOf(m_nShowTime);
}

void TimeLineViewHeader::SetShowLevel(int nLevel)
{
    if (nLevel < 0 || nLevel >= kLevelCount)
        return;
    const int nWidth = Width();
    const int nOld = m_nShowTime;
    m_nShowTime = m_lstShowTimes.at(nLevel);
    m_nDivisions = m_lstDivisions.at(m_lstShowTimes.indexOf(m_nShowTime));
    if (m_dTipPos > 0 && m_dTipPos < nWidth)
    {
        // The instant under the pointer stays put. The window keeps its day:
        // a centre carried past midnight moves the day as a scroll does.
        const double d = m_dTipPos - nWidth / 2.0;
        // Shifts the centre by the change in the pointer's distance from it. With width 1000,
        // pointer at 750 and a zoom from 86400 to 3600, d is 250 and the shift is (6000 - 250) /
        // 1000 * 3600 = 20700 s. The pointer was 21600 s after the old centre and is 900 s after
        // the new one, which is the same instant.
        m_dCenterTime = int((nOld * d / m_nShowTime - d) / nWidth * m_nShowTime + m_dCenterTime);
        KeepInDay();
        UpdateDay();
        return;
    }
    KeepInDay();
    Announce();
}

void TimeLineViewHeader::SetCenterTime(N_TIME_T nTime)
{
    // The day is replaced without date_changed; only timeLineChanged goes out from here.
    m_date = QDateTime::fromSecsSinceEpoch(nTime).date();
    m_dCenterTime = nTime;
    KeepInDay();
    Announce();
}

N_TIME_T TimeLineViewHeader::GetHoverTime() const
{
    const int nWidth = Width();
    // Without a width there is no scale to divide by, so the start of the window stands in.
    if (nWidth <= 0)
        return GetVisibleStart();
    // With width 1200, a 24 hour span and the pointer at 300, the result is 300 / 1200 * 86400 =
    // 21600 s after the window's start.
    return static_cast<N_TIME_T>(m_dTipPos / nWidth * m_nShowTime + (m_dCenterTime - m_nShowTime / 2));
}

void TimeLineViewHeader::SetHoverPos(int nX)
{
    m_dTipPos = nX;
    emit sigtimeTip(m_dTipPos);
}

void TimeLineViewHeader::SetPlayTime(N_TIME_T nTime)
{
    m_nPlayTime = nTime;
    viewport()->update();
}

N_TIME_T TimeLineViewHeader::GetVisibleStart() const
{
    return static_cast<N_TIME_T>(m_dCenterTime - m_nShowTime / 2);
}

int TimeLineViewHeader::GetDivisionSeconds() const
{
    return m_nShowTime / m_nDivisions;
}

void TimeLineViewHeader::SetLockList(RECORDLOCK_LIST* pList)
{
    m_pLockList = pList;
    viewport()->update();
}

void TimeLineViewHeader::onClickLeft()
{
    m_dCenterTime -= m_nShowTime / m_nDivisions;
    // KeepInDay goes before UpdateDay: with free scroll off, the centre is pulled back before a
    // crossed midnight could be announced.
    KeepInDay();
    UpdateDay();
}

void TimeLineViewHeader::onClickRight()
{
    m_dCenterTime += m_nShowTime / m_nDivisions;
    KeepInDay();
    UpdateDay();
}

void TimeLineViewHeader::KeepInDay()
{
    if (m_bFreeScroll)
        return;
    const qint64 lDayStart = DayStart(m_date);
    // The last second of the day, taken from the next local midnight, since a day with a clock
    // change does not have 86400 seconds.
    const qint64 lDayEnd = DayStart(m_date.addDays(1)) - 1;
    // With a one hour span, a centre at 00:10 would show part of the day before, so it is moved to
    // 00:30.
    if (m_dCenterTime - m_nShowTime / 2 < lDayStart)
        m_dCenterTime = lDayStart + m_nShowTime / 2;
    else if (m_dCenterTime + m_nShowTime / 2 > lDayEnd)
        m_dCenterTime = lDayEnd - m_nShowTime / 2;
}

void TimeLineViewHeader::UpdateDay()
{
    // One date_changed per midnight crossed, so that the day always holds the centre.
    while (m_dCenterTime < DayStart(m_date))
    {
        m_date = m_date.addDays(-1);
        emit date_changed(m_date);
    }
    // The centre is a double: the whole last second, up to midnight, is the day's.
    while (m_dCenterTime >= DayStart(m_date.addDays(1)))
    {
        m_date = m_date.addDays(1);
        emit date_changed(m_date);
    }
    Announce();
}

void TimeLineViewHeader::Announce()
{
    viewport()->update();
    // The centre goes out cut to a whole second. paintSection cuts it the same way, so ticks and
    // rows share one scale.
    emit timeLineChanged(long(int(m_dCenterTime)), long(m_nShowTime));
}

void TimeLineViewHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (logicalIndex != 0 || m_nShowTime <= 0 || m_nDivisions <= 0 || rect.width() <= 0)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);

    // Ticks, base line, flags and marker share the rows' scale: the window
    // starts at the whole-second centre less half the span.
    const N_TIME_T nCenter = static_cast<N_TIME_T>(m_dCenterTime);
    const qint64 lStart = qint64(nCenter) - m_nShowTime / 2;
    const qint64 lEnd = qint64(nCenter) + m_nShowTime / 2;
    auto xOf = [&](double t) { return ToPixel((t - lStart) / m_nShowTime * rect.width() + rect.left()); };
    const int tz = ZoneOffset(nCenter);
    const qint64 lSecDiv = m_nShowTime / m_nDivisions;

    const QColor clrLine(0x66, 0x66, 0x66);
    const QColor clrText(0x99, 0x99, 0x99);
    // Divisions are counted in local seconds. With a zone offset of 19800 s and one hour
    // divisions, the ticks fall on whole local hours instead of whole UTC hours. The floor and the
    // extra division cover both edges of the window; ticks outside the section are skipped in the
    // loop.
    const qint64 lFirst = qint64(std::floor(double(lStart + tz) / lSecDiv));
    const qint64 lLast = qint64(std::floor(double(lEnd + tz) / lSecDiv)) + 1;
    for (qint64 i = lFirst; i <= lLast; ++i)
    {
        const qint64 t = i * lSecDiv - tz;   // UTC instant of a local whole division
        const int x = xOf(double(t));
        if (x < rect.left() || x > rect.right())
            continue;
        painter->setPen(clrLine);
        painter->drawLine(x, rect.y() + 15, x, rect.y() + 1);
        painter->setPen(clrText);
        painter->drawText(QRect(x + 2, rect.y() - 1, 60, 14), Qt::AlignLeft | Qt::AlignVCenter, TickText(int(t)));
    }
    painter->setPen(clrLine);
    painter->drawLine(rect.left(), rect.y() + 15, rect.right(), rect.y() + 15);

    // Flags of the locks; the last one under the pointer is hovered.
    const CPlaybackLockInfo* pHovered = nullptr;
    QRect rcHoveredFlag;
    if (m_pLockList)
    {
        // Being local to the function, the image is loaded at the first paint that gets here, when
        // the GUI application that QPixmap needs already exists.
        static const QPixmap s_pixFlag(QStringLiteral(":/pic/status/lock_flag.png"));
        for (const CPlaybackLockInfo& oLock : *m_pLockList)
        {
            const qint64 s = oLock.nStartTime;
            // A flag marks the start of a lock, so a lock that began before the window shows none
            // even if it reaches into it.
            if (s <= 0 || s < lStart || s > lEnd)
                continue;
            const int x = xOf(double(s)) + 1;
            if (x < rect.left() || x > rect.right() - 1)
                continue;
            const QRect rcFlag(x, rect.bottom() - 9, 10, 9);
            painter->drawPixmap(rcFlag, s_pixFlag);
            // The area that reacts to the pointer lies two pixels right of and below the drawn
            // flag.
            if (rcFlag.translated(2, 2).contains(m_ptLast))
            {
                pHovered = &oLock;
                rcHoveredFlag = rcFlag;
            }
        }
    }

    // Play marker.
    if (m_nPlayTime > 0 && m_nPlayTime >= lStart && m_nPlayTime <= lEnd)
    {
        static const QPixmap s_pixPoint(QStringLiteral(":/pic/timeline/timepoint.png"));
        const int x = xOf(double(m_nPlayTime)) + 1;
        if (x >= rect.left() && x <= rect.right() - 1)
            painter->drawPixmap(QRect(x - 4, rect.bottom() - 4, 8, 4), s_pixPoint);
    }

    // The remarks of a hovered flag take the place of the time tip, so the two are not drawn over
    // each other.
    if (pHovered)
    {
        const QString strRemarks = QString::fromStdString(pHovered->strRemarks);
        QRect rcTip = rect;
        rcTip.setTop(rect.y() - 3);
        rcTip.setBottom(rcTip.top() + 20);
        rcTip.setLeft(rcHoveredFlag.right() + 6);
        rcTip.setWidth(QFontMetrics(QApplication::font()).boundingRect(strRemarks).width() + 4);
        painter->fillRect(rcTip, QColor(0xFF, 0xD4, 0x93));
        painter->setPen(Qt::black);
        painter->drawText(rcTip, Qt::AlignLeft | Qt::AlignVCenter, strRemarks);
    }
    else if (m_dTipPos > 0 && m_dTipPos < Width())
    {
        static const QPixmap s_pixTip(QStringLiteral(":/pic/timeline/timetip.png"));
        QRect rcTip = rect;
        rcTip.setTop(rect.y() - 3);
        rcTip.setBottom(rcTip.top() + 22);
        rcTip.setLeft(int(rect.x() + m_dTipPos - 50));
        rcTip.setWidth(100);
        painter->drawPixmap(rcTip, s_pixTip);
        painter->setPen(Qt::black);
        painter->drawText(rcTip, Qt::AlignCenter, TipText(GetHoverTime()));
    }
    painter->restore();
}

void TimeLineViewHeader::mousePressEvent(QMouseEvent* e)
{
    QHeaderView::mousePressEvent(e);
    // A drag measures its first step from this point.
    m_ptLast = e->pos();
    // The instant clicked is the one under the pointer, also without a move first.
    SetHoverPos(e->pos().x());
    viewport()->update();
    emit click_header();
}

void TimeLineViewHeader::mouseMoveEvent(QMouseEvent* e)
{
    QHeaderView::mouseMoveEvent(e);
    const bool bDragging = e->buttons() & Qt::LeftButton;
    setCursor(bDragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    if (bDragging)
    {
        const int nWidth = Width();
        // The scale follows the pointer: 50 pixels to the right at width 1200 and a 24 hour span
        // move the centre back by 3600 s. The centre is a double because a pixel can be worth less
        // than a second, as with 300 s over 1200 pixels, and whole seconds would lose slow drags.
        if (nWidth > 0)
            m_dCenterTime -= double(e->pos().x() - m_ptLast.x()) / nWidth * m_nShowTime;
        m_ptLast = e->pos();
        SetHoverPos(e->pos().x());
        KeepInDay();
        UpdateDay();
        return;
    }
    m_ptLast = e->pos();
    SetHoverPos(e->pos().x());
    viewport()->update();
}

void TimeLineViewHeader::mouseReleaseEvent(QMouseEvent* e)
{
    QHeaderView::mouseReleaseEvent(e);
    setCursor(Qt::OpenHandCursor);
}

void TimeLineViewHeader::leaveEvent(QEvent* e)
{
    QHeaderView::leaveEvent(e);
    // A point far outside the header, so that the next paint finds no flag under the pointer.
    m_ptLast = QPoint(-1000, -1000);
    SetHoverPos(-1);
    viewport()->update();
}
