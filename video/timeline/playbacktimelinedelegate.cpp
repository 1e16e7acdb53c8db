/*
 * Maps instants in seconds to pixel columns of the window set by SetTimeWindow and paints one cell
 * per call of paint. The setters store pointers or plain values and repaint nothing themselves, so
 * the owner must keep the data alive and have the view updated after a change. In paint, the
 * background, recordings, lock, tags, clip, play position and hover line are drawn in that order,
 * later ones over earlier ones. A row's number decides its source, and the playing row is found by
 * the reverse mapping.
 */
#include "playbacktimelinedelegate.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QPainter>
#include <QThread>

#include <cmath>

namespace {

const int kStripHeight = 18;   // the strip under the cells the rows paint into

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "playbacktimelinedelegate", nLine, strText);
}

// Far-away instants are kept well inside int before truncation.
int ToPixel(double dX)
{
    // Written as a negated comparison so that NaN, which fails every ordered comparison, also ends
    // at the left limit; converting it to int would be undefined.
    if (!(dX > -1.0e8))
        return -100000000;
    if (dX > 1.0e8)
        return 100000000;
    return static_cast<int>(dX);
}

} // namespace

PlayBackTimelineDelegate::PlayBackTimelineDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QSize PlayBackTimelineDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), kRowHeight);
}

void PlayBackTimelineDelegate::SetData(QMap<RECORD_SRC_E, RECORD_LIST>* pRec, CHN_ID* pChn, N_TIME_T* pPlayTime,
                                       N_TIME_T* pClipBegin)
{
    // paint needs the first two to be non-null and draws nothing otherwise; a null play time or
    // clip start just leaves out the marks that depend on it.
    m_pRec = pRec;
    m_pChn = pChn;
    m_pPlayTime = pPlayTime;
    m_pClipBegin = pClipBegin;
}

void PlayBackTimelineDelegate::SetTagList(RECORDTAG_LIST* pTags)
{
    m_pRecTagMap = pTags;
}

void PlayBackTimelineDelegate::SetLockTimes(N_TIME_T* pBegin, N_TIME_T* pEnd)
{
    m_pLockBegin = pBegin;
    m_pLockEnd = pEnd;
}

void PlayBackTimelineDelegate::SetTimeWindow(int nCenter, int nShowTime)
{
    m_nCenterTime = nCenter;
    // TimeToX divides by this width, so zero or a negative value is ignored and the former width
    // stays.
    if (nShowTime > 0)
        m_nShowTime = nShowTime;
}

void PlayBackTimelineDelegate::SetPlayingSrc(const RECORD_SRC_E* pSrc)
{
    // The row is worked out here and the pointer is not kept: after *pSrc changes, this must be
    // called again.
    m_nPlayingRow = pSrc ? RowOfSrc(*pSrc) : -1;
}

void PlayBackTimelineDelegate::GettimeTipPos(double dX)
{
    m_dTimeTip = dX;
}

RECORD_SRC_E PlayBackTimelineDelegate::SrcOfRow(int nRow)
{
    switch (nRow)
    {
    case 0:
        return RECORD_SRC_CENTER;
    case 1:
        return RECORD_SRC_DEVICE;
    case 2:
        return RECORD_SRC_BACKUP;
    default:
        // paint comes through here for each row it draws, so a fourth visible row would log on
        // every repaint.
        Log(4, __LINE__, QStringLiteral("Invalid play row[%1]").arg(nRow));
        return RECORD_SRC_NONE;
    }
}

int PlayBackTimelineDelegate::RowOfSrc(RECORD_SRC_E enSrc)
{
    switch (enSrc)
    {
    case RECORD_SRC_CENTER:
        return 0;
    case RECORD_SRC_DEVICE:
        return 1;
    case RECORD_SRC_BACKUP:
        return 2;
    default:
        return -1;
    }
}

QColor PlayBackTimelineDelegate::RecordColor(int nRecordType)
{
    switch (nRecordType)
    {
    case 1:
    case 6:
    case 8:
    case 9:
        return QColor(0xC3, 0x33, 0x33);
    case 5:
        return QColor(0x8B, 0xD8, 0x6D);
    case 10:
        return QColor(0x7A, 0x5A, 0xE0);
    default:
        return QColor(0x4D, 0x97, 0xE4);
    }
}

int PlayBackTimelineDelegate::TimeToX(qint64 t, int nLeft, int nWidth) const
{
    const qint64 lStart = m_nCenterTime - m_nShowTime / 2;
    // With a window of 86400 s centred on 43200 and a row 960 wide at left 0, t = 21600 gives 0.25
    // * 960 = 240. Instants outside the window give columns outside the row; they are not cut to
    // the row here.
    return ToPixel(double(t - lStart) / m_nShowTime * nWidth + nLeft);
}

bool PlayBackTimelineDelegate::RangeRect(qint64 a, qint64 b, const QRect& rc, QRect& rcOut) const
{
    int x1 = TimeToX(a, rc.left(), rc.width());
    int x2 = TimeToX(b, rc.left(), rc.width());
    if (x1 > rc.right() - 1 || x2 < rc.left() + 1)
        return false;
    x1 = qMax(x1, rc.left() + 1);
    x2 = qMin(x2, rc.right() - 1);
    // drawRect's outline takes one column and one row more than the rectangle's size, so a width
    // of x2 - x1 puts the right edge exactly on x2. For the same reason paint passes in a
    // rectangle whose bottom is one row higher.
    rcOut = QRect(x1, rc.top(), x2 - x1, rc.height());
    return true;
}

void PlayBackTimelineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    if (!m_pChn || !m_pRec)
    {
        Log(3, __LINE__, QStringLiteral("Invalid param (pChn: %1, pRec: %2)")
                             .arg(quintptr(m_pChn), 0, 16)
                             .arg(quintptr(m_pRec), 0, 16));
        return;
    }
    if (!index.isValid())
        return;

    const int nRow = index.row();
    const bool bPlayingRow = nRow == m_nPlayingRow;
    const QRect& rcCell = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);

    // Background, reaching into the strip under the cell.
    QRect rc = rcCell;
    rc.setBottom(rc.bottom() + kStripHeight);
    painter->fillRect(rc, bPlayingRow ? QColor(0x11, 0x11, 0x11) : QColor(0x19, 0x19, 0x19));
    painter->setPen(QPen(bPlayingRow ? QColor(0x08, 0x08, 0x08) : QColor(0x0C, 0x0C, 0x0C), 2));
    painter->drawLine(rc.left(), rc.top() + 1, rc.right(), rc.top() + 1);
    rc.setTop(rc.top() + 1);
    painter->fillRect(QRect(QPoint(rc.left(), rcCell.bottom() + 1), QPoint(rc.right(), rc.bottom())),
                      QColor(0x22, 0x22, 0x22));

    // Recordings of the row's source.
    const RECORD_SRC_E enSrc = SrcOfRow(nRow);
    const auto itList = m_pRec->constFind(enSrc);
    if (enSrc != RECORD_SRC_NONE && itList != m_pRec->constEnd())
    {
        for (const CRecordBean& oRec : itList.value())
        {
            if (oRec.nStartTime == -1 || oRec.nEndTime == -1)
                continue;
            const int x1 = TimeToX(oRec.nStartTime, rc.left(), rc.width());
            // The end second belongs to the recording, so its bar runs to the start of the next
            // second; recordings that end at 99 and start at 100 meet without a gap.
            const int x2 = TimeToX(oRec.nEndTime + 1, rc.left(), rc.width());
            if (x1 > rc.right() || x2 < rc.left())
                continue;
            int nLeft = x1;
            int nRight = x2 - 1;
            // A short recording grows to the left: x1 = 200 and x2 = 201 give columns 196 to 200,
            // five in all.
            if (x2 - x1 <= kMinBarWidth)
                nLeft = x2 - kMinBarWidth;
            nLeft = qMax(nLeft, rc.left() + 1);
            nRight = qMin(nRight, rc.right() - 1);
            // After the clamping, a bar that touched only the border column has its left past its
            // right and is skipped.
            if (nLeft <= nRight)
                painter->fillRect(QRect(QPoint(nLeft, rc.top()), QPoint(nRight, rc.bottom())),
                                  RecordColor(oRec.nRecordType));
        }
    }

    // The lock shown or being marked, on the centre row.
    if (nRow == 0 && m_pLockBegin && m_pLockEnd && m_pPlayTime && *m_pLockBegin > 0 && *m_pPlayTime > 0)
    {
        const N_TIME_T nEnd = *m_pLockEnd > 0 ? *m_pLockEnd : *m_pPlayTime;
        QRect rcLock = rc;
        rcLock.setBottom(rcLock.bottom() - 1);
        QRect rcOut;
        // The play position may lie before the lock's start, so the two ends are put in order
        // first.
        if (RangeRect(qMin(*m_pLockBegin, nEnd), qMax(*m_pLockBegin, nEnd), rcLock, rcOut))
        {
            painter->setPen(QColor(0xFF, 0x66, 0x00));
            painter->setBrush(QColor(0xFF, 0x00, 0x00));
            painter->drawRect(rcOut);
        }
    }

    // Tags, on the centre row.
    if (nRow == 0)
    {
        if (!m_pRecTagMap)
        {
            Log(3, __LINE__, QStringLiteral("pRecTagMap is null"));
        }
        else
        {
            for (const CPlaybackTagInfo& oTag : *m_pRecTagMap)
            {
                if (oTag.lTagTime == -1)
                    continue;
                painter->fillRect(QRect(TimeToX(oTag.lTagTime, rc.left(), rc.width()), rc.top(), 1, rc.height()),
                                  Qt::white);
            }
        }
    }

    // The clip being marked, on the playing row.
    if (bPlayingRow && m_pClipBegin && m_pPlayTime && *m_pClipBegin > 0 && *m_pPlayTime > 0)
    {
        QRect rcClip = rc;
        rcClip.setTop(rcClip.top() + 1);
        rcClip.setBottom(rcClip.bottom() - 1);
        QRect rcOut;
        if (RangeRect(qMin(*m_pClipBegin, *m_pPlayTime), qMax(*m_pClipBegin, *m_pPlayTime), rcClip, rcOut))
        {
            painter->setPen(QColor(0xFF, 0x00, 0x00));
            painter->setBrush(QColor(0x0A, 0x7E, 0xA2));
            painter->drawRect(rcOut);
        }
    }

    // Play position, on every row.
    if (m_pPlayTime && *m_pPlayTime != -1)
    {
        const qint64 lStart = m_nCenterTime - m_nShowTime / 2;
        // The added 1.0 puts the window's first instant on the first inner column, so a position
        // exactly at the start passes the test below.
        const int nX = ToPixel(double(*m_pPlayTime - lStart) / m_nShowTime * rc.width() + rc.left() + 1.0);
        if (nX >= rc.left() + 1 && nX <= rc.right() - 1)
        {
            painter->setPen(QPen(QColor(0xFF, 0x99, 0x00), 2));
            painter->drawLine(nX, rcCell.bottom(), nX, rcCell.top());
        }
    }

    // Hover line.
    if (m_dTimeTip > 0 && m_dTimeTip < rcCell.width())
    {
        const int nX = static_cast<int>(rcCell.x() + m_dTimeTip);
        painter->setPen(QPen(QColor(0xFF, 0x99, 0x00), 1));
        painter->drawLine(nX, rcCell.bottom(), nX, rcCell.top());
    }
    painter->restore();
}
