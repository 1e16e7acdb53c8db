#pragma once
// Paints the rows of the recording timeline: one row per record source
// (centre, device, backup) with the recordings of the shown channel and day
// as bars coloured by record type, the tags and the lock on the centre row,
// the clip being marked on the playing row, the play position and the hover
// line. It owns none of the data: the timeline form keeps it and hands the
// painter pointers, which every paint reads in place.

#include "video/video_types.h"

#include <QStyledItemDelegate>

class PlayBackTimelineDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum { kRowHeight = 26, kMinBarWidth = 5 };

    explicit PlayBackTimelineDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The records by source, the shown channel, the play position (-1 none)
    // and the start of a clip being marked (<= 0 none). Not owned.
    void SetData(QMap<RECORD_SRC_E, RECORD_LIST>* pRec, CHN_ID* pChn, N_TIME_T* pPlayTime, N_TIME_T* pClipBegin);
    void SetTagList(RECORDTAG_LIST* pTags);
    // The lock shown or being marked; an end <= 0 runs to the play position.
    void SetLockTimes(N_TIME_T* pBegin, N_TIME_T* pEnd);
    // The visible window: it starts at nCenter - nShowTime / 2 and is
    // nShowTime seconds wide.
    void SetTimeWindow(int nCenter, int nShowTime);
    // The row of *pSrc is painted as playing; null or another source: none.
    void SetPlayingSrc(const RECORD_SRC_E* pSrc);
    // The record type of the search; kept only.
    void SetRecordType(int nType) { m_nRecordType = nType; }

    int GetRecordType() const { return m_nRecordType; }
    int GetPlayingRow() const { return m_nPlayingRow; }
    double GetTimeTip() const { return m_dTimeTip; }

    // Source 1, 2, 4 of rows 0, 1, 2; any other row logs and answers 0.
    static RECORD_SRC_E SrcOfRow(int nRow);
    // Row 0, 1, 2 of source 1, 2, 4; -1 for any other source.
    static int RowOfSrc(RECORD_SRC_E enSrc);
    // Bar colour of a record type.
    static QColor RecordColor(int nRecordType);

public slots:
    // Hover x inside the row; <= 0 or beyond the row: no hover line.
    void GettimeTipPos(double dX);

private:
    // x of the instant t in a row rectangle spanning the window.
    int TimeToX(qint64 t, int nLeft, int nWidth) const;
    // The span [a, b] as a marked range in rc, clamped to its inner columns;
    // false when it lies wholly outside.
    bool RangeRect(qint64 a, qint64 b, const QRect& rc, QRect& rcOut) const;

    QMap<RECORD_SRC_E, RECORD_LIST>* m_pRec = nullptr;
    RECORDTAG_LIST* m_pRecTagMap = nullptr;
    CHN_ID* m_pChn = nullptr;
    N_TIME_T* m_pPlayTime = nullptr;
    N_TIME_T* m_pClipBegin = nullptr;
    N_TIME_T* m_pLockBegin = nullptr;
    N_TIME_T* m_pLockEnd = nullptr;
    int m_nRecordType = RECORD_TYPE_NORMAL;
    int m_nPlayingRow = -1;
    int m_nCenterTime = 0;
    int m_nShowTime = 86400;
    double m_dTimeTip = -1.0;
};
