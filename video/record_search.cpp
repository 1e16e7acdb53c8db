#include "record_search.h"

#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <functional>

namespace {

const RECORD_SRC_E s_arrSrcOrder[] = {RECORD_SRC_CENTER, RECORD_SRC_DEVICE, RECORD_SRC_BACKUP};

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "video_background", nLine, strText);
}

CSourceSearchResult SearchOneSource(const CSearchRecordInfo& oRequest)
{
    CSourceSearchResult oResult;
    oResult.enSrc = static_cast<RECORD_SRC_E>(oRequest.nRecordSrc);
    if (oRequest.lstChnId.empty())
    {
        Log(4, __LINE__, QStringLiteral("Channel list is empty, src[%1]").arg(oRequest.nRecordSrc));
        return oResult;
    }
    oResult.nRet = CServiceManager::GetInstance()->AvSearchRecord(
        oRequest.lstChnId.front(), static_cast<tagRecordSrc>(oRequest.nRecordSrc),
        static_cast<tagRecordType>(oRequest.nRecordType), oRequest.nBeginTime, oRequest.nEndTime,
        oResult.lstRecord);
    if (oResult.nRet != 0)
        oResult.lstRecord.clear();
    return oResult;
}

struct CAlarmSearchResult
{
    bool bValid = false;
    CHN_ID lChnId = 0;
    RECORD_SRC_E enSrc = RECORD_SRC_NONE;
    RECORD_LIST lstRecord;
};

CAlarmSearchResult SearchOneAlarmCopy(const CSearchRecordInfo& oRequest)
{
    CAlarmSearchResult oResult;
    if (oRequest.lstChnId.size() != 1)
    {
        Log(4, __LINE__,
            QStringLiteral("Invalid mapped alarm search  channels (%1)").arg(oRequest.lstChnId.size()));
        return oResult;
    }
    oResult.bValid = true;
    oResult.lChnId = oRequest.lstChnId.front();
    oResult.enSrc = static_cast<RECORD_SRC_E>(oRequest.nRecordSrc);
    if (CServiceManager::GetInstance()->AvSearchRecord(
            oResult.lChnId, static_cast<tagRecordSrc>(oRequest.nRecordSrc),
            static_cast<tagRecordType>(oRequest.nRecordType), oRequest.nBeginTime, oRequest.nEndTime,
            oResult.lstRecord)
        != 0)
        oResult.lstRecord.clear();
    return oResult;
}

CRecMonthResult QueryOneMonth(const CRecMonthInfo& oQuery)
{
    CRecMonthResult oResult;
    CServiceManager::GetInstance()->AvQureryRecordMonthStatus(oQuery, oResult);
    // Each answer carries the query it answers.
    oResult.oMonthInfo = oQuery;
    return oResult;
}

bool Overlaps(const CRecordBean& oRec, N_TIME_T lBegin, N_TIME_T lEnd)
{
    return oRec.nEndTime >= lBegin && oRec.nStartTime <= lEnd;
}

} // namespace

QList<RECORD_SRC_E> RecordSearch::SourcesOf(uint ulMask)
{
    QList<RECORD_SRC_E> lstSrc;
    for (RECORD_SRC_E enSrc : s_arrSrcOrder)
    {
        if (ulMask & static_cast<uint>(enSrc))
            lstSrc.append(enSrc);
    }
    return lstSrc;
}

QDate RecordSearch::DateOf(N_TIME_T lTime)
{
    return QDateTime::fromSecsSinceEpoch(lTime).date();
}

void RecordSearch::DayRange(const QDate& oDate, N_TIME_T& lBegin, N_TIME_T& lEnd)
{
    // Local days last 23 to 25 hours where the clocks change.
    lBegin = oDate.startOfDay().toSecsSinceEpoch();
    lEnd = oDate.addDays(1).startOfDay().toSecsSinceEpoch() - 1;
}

CMultiSourceResult RecordSearch::SearchSources(const CSearchRecordInfo& oRequest, uint ulMask)
{
    QList<CSearchRecordInfo> lstCopies;
    for (RECORD_SRC_E enSrc : SourcesOf(ulMask))
    {
        CSearchRecordInfo oCopy = oRequest;
        oCopy.nRecordSrc = enSrc;
        lstCopies.append(oCopy);
    }

    CMultiSourceResult oMerged;
    if (lstCopies.isEmpty())
        return oMerged;

    const QList<CSourceSearchResult> lstResults =
        QtConcurrent::blockingMapped<QList<CSourceSearchResult>>(lstCopies, SearchOneSource);
    for (const CSourceSearchResult& oResult : lstResults)
    {
        if (oResult.nRet != 0)
            oMerged.bSomeFailed = true;
        else
            oMerged.mapResult.insert(oResult.enSrc, oResult.lstRecord);
    }
    return oMerged;
}

RECORD_SRC_E RecordSearch::FirstSourceWithRecord(const SrcRecordMap& mapResult, const QDate& oDate)
{
    N_TIME_T lBegin = 0;
    N_TIME_T lEnd = 0;
    DayRange(oDate, lBegin, lEnd);
    for (RECORD_SRC_E enSrc : s_arrSrcOrder)
    {
        auto it = mapResult.constFind(enSrc);
        if (it == mapResult.constEnd())
            continue;
        for (const CRecordBean& oRec : it.value())
        {
            if (Overlaps(oRec, lBegin, lEnd))
                return enSrc;
        }
    }
    return RECORD_SRC_NONE;
}

ChnSrcRecordMap RecordSearch::SearchAlarmRecords(const CSearchRecordInfo& oRequest, uint ulMask)
{
    QList<CSearchRecordInfo> lstCopies;
    const QList<RECORD_SRC_E> lstSrc = SourcesOf(ulMask);
    for (qint64 lChnId : oRequest.lstChnId)
    {
        for (RECORD_SRC_E enSrc : lstSrc)
        {
            CSearchRecordInfo oCopy = oRequest;
            oCopy.lstChnId = {lChnId};
            oCopy.nRecordSrc = enSrc;
            lstCopies.append(oCopy);
        }
    }

    ChnSrcRecordMap mapResult;
    if (lstCopies.isEmpty())
        return mapResult;
    const QList<CAlarmSearchResult> lstResults =
        QtConcurrent::blockingMapped<QList<CAlarmSearchResult>>(lstCopies, SearchOneAlarmCopy);
    for (const CAlarmSearchResult& oResult : lstResults)
    {
        if (oResult.bValid)
            mapResult[oResult.lChnId].insert(oResult.enSrc, oResult.lstRecord);
    }
    return mapResult;
}

CRecMonthResult RecordSearch::QueryMonthStatus(const CRecMonthInfo& oQuery, uint ulMask)
{
    QList<CRecMonthInfo> lstCopies;
    for (RECORD_SRC_E enSrc : SourcesOf(ulMask))
    {
        CRecMonthInfo oCopy = oQuery;
        oCopy.nRecordSrc = enSrc;
        lstCopies.append(oCopy);
    }
    QList<CRecMonthResult> lstAnswers;
    if (!lstCopies.isEmpty())
        lstAnswers = QtConcurrent::blockingMapped<QList<CRecMonthResult>>(lstCopies, QueryOneMonth);

    CRecMonthResult oMerged;
    MergeMonthStatus(lstAnswers, oQuery, oMerged);
    return oMerged;
}

void RecordSearch::MergeMonthStatus(const QList<CRecMonthResult>& lstAnswers, const CRecMonthInfo& oQuery,
                                    CRecMonthResult& oMerged)
{
    oMerged = CRecMonthResult();
    if (lstAnswers.isEmpty())
    {
        // No source asked: every day unmarked, the query as sent.
        oMerged.nRequester = oQuery.nRequester;
        oMerged.oMonthInfo = oQuery;
        return;
    }
    oMerged.nRequester = lstAnswers.first().nRequester;
    oMerged.oMonthInfo = lstAnswers.first().oMonthInfo;
    const int nDays = static_cast<int>(sizeof(oMerged.arrDayStatus) / sizeof(oMerged.arrDayStatus[0]));
    for (int i = 0; i < nDays; ++i)
    {
        bool bAny1 = false;
        bool bAny2 = false;
        for (const CRecMonthResult& oAnswer : lstAnswers)
        {
            bAny1 = bAny1 || oAnswer.arrDayStatus[i] == 1;
            bAny2 = bAny2 || oAnswer.arrDayStatus[i] == 2;
        }
        oMerged.arrDayStatus[i] = bAny1 ? 1 : (bAny2 ? 2 : 0);
    }
}

int RecordSearch::SearchSync(CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, uint ulMask, RECORD_LIST* pOut,
                             RECORD_SRC_E* pFoundSrc)
{
    if (pFoundSrc)
        *pFoundSrc = RECORD_SRC_NONE;
    CSearchRecordInfo oRequest;
    oRequest.lstChnId = {lChnId};
    oRequest.nRecordType = RECORD_TYPE_NORMAL;
    oRequest.nBeginTime = lBegin;
    oRequest.nEndTime = lEnd;
    const CMultiSourceResult oMerged = SearchSources(oRequest, ulMask);
    for (RECORD_SRC_E enSrc : s_arrSrcOrder)
    {
        auto it = oMerged.mapResult.constFind(enSrc);
        if (it != oMerged.mapResult.constEnd() && !it.value().empty())
        {
            if (pOut)
                *pOut = it.value();
            if (pFoundSrc)
                *pFoundSrc = enSrc;
            return 0;
        }
    }
    // Nothing found: a failure only when no source answered at all.
    return oMerged.mapResult.isEmpty() ? 1 : 0;
}
