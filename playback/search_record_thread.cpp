#include "playback/search_record_thread.h"

#include "svc/servicemanager.h"

SearchRecordThread::SearchRecordThread(const QList<CRecordBean>& lstSearch)
    : m_lstSearch(lstSearch)
{
}

SearchRecordThread::~SearchRecordThread() = default;

int SearchRecordThread::DoTask()
{
    m_mapRecord.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (const CRecordBean& oReq : qAsConst(m_lstSearch)) {
        if (IsStop()) {
            m_bStopped = true;
            break;
        }
        std::list<CRecordBean> lstFound;
        const int nRet = pSvc->AvSearchRecord(oReq.lChnId, static_cast<tagRecordSrc>(oReq.nRecordSrc), RECTYPE_ALL,
                                              oReq.nStartTime, oReq.nEndTime, lstFound);
        if (nRet != 0) {
            if (m_nFailure == 0) {
                m_nFailure = nRet;
                m_lFailedChnId = oReq.lChnId;
            }
            continue;
        }
        if (lstFound.empty())
            continue;
        m_bHasRecord = true;
        m_mapRecord.emplace(oReq.lChnId, std::move(lstFound));
    }
    return 0;
}

ByFileItem::ByFileItem(qint64 lValue)
    : QTableWidgetItem(0)
    , m_lValue(lValue)
{
}

ByFileItem::~ByFileItem() = default;
