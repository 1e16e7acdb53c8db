#pragma once
// Shared pieces of the timeline tests: local day times, records, and a
// timeline view of a known width over its own data.

#include "video/timeline/recordresultmodel.h"
#include "video/timeline/timelineview.h"
#include "video/timeline/timelineviewheader.h"

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QtTest>

#include <memory>

namespace timeline_test {

// A fixed day far from daylight-saving changes.
inline QDate Day()
{
    return QDate(2026, 3, 10);
}

// UTC seconds of a local time of a day.
inline int At(const QDate& oDate, int h, int m = 0, int s = 0)
{
    return int(QDateTime(oDate, QTime(h, m, s)).toSecsSinceEpoch());
}

inline int DayStart(const QDate& oDate = Day())
{
    return At(oDate, 0);
}

inline CRecordBean Record(N_TIME_T lBegin, N_TIME_T lEnd, int nType = RECTYPE_NORMAL, int nSrc = RECSRC_CENTER)
{
    CRecordBean oRec;
    oRec.lChnId = 1;
    oRec.nStartTime = lBegin;
    oRec.nEndTime = lEnd;
    oRec.nRecordType = nType;
    oRec.nRecordSrc = nSrc;
    return oRec;
}

inline CPlaybackLockInfo Lock(const char* szId, N_TIME_T lBegin, N_TIME_T lEnd)
{
    CPlaybackLockInfo oLock;
    oLock.lChnId = 1;
    oLock.strLockId = szId;
    oLock.nStartTime = lBegin;
    oLock.nEndTime = lEnd;
    oLock.strRemarks = std::string("lock ") + szId;
    return oLock;
}

// A timeline view whose rows are kWidth pixels wide, over data of its own.
struct ViewFixture
{
    enum { kWidth = 600 };

    explicit ViewFixture(int nWidth = kWidth)
    {
        pView.reset(new TimelineView);
        pModel.reset(new RecordResultModel(pView.get(), &mapRecord, &lChnId, &nPlayPos, &nDownloadBegin));
        pView->setModel(pModel.get());
        pView->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        pView->setFrameShape(QFrame::NoFrame);
        pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pView->SetLockList(&lstLocks);
        pView->SetTagList(&lstTags);
        pView->resize(nWidth, TimeLineViewHeader::kHeight + 3 * 26);
        pView->show();
        QCoreApplication::processEvents();
        Header()->SetHoverPos(-1);
    }
    ~ViewFixture()
    {
        pView->setModel(nullptr);
        pModel.reset();
        pView.reset();
    }

    TimeLineViewHeader* Header() const { return pView->GetHeader(); }
    QWidget* Rows() const { return pView->viewport(); }
    // Centre of row r at x.
    QPoint RowPoint(int nRow, int x) const { return QPoint(x, pView->rowViewportPosition(nRow) + 13); }

    QMap<RECORD_SRC_E, RECORD_LIST> mapRecord;
    RECORDLOCK_LIST lstLocks;
    RECORDTAG_LIST lstTags;
    CHN_ID lChnId = 1;
    N_TIME_T nPlayPos = -1;
    N_TIME_T nDownloadBegin = -1;
    std::unique_ptr<TimelineView> pView;
    std::unique_ptr<RecordResultModel> pModel;
};

} // namespace timeline_test
