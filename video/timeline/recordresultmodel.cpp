/*
 * Gives a table view a fixed grid and, on construction, passes that view the caller's record map,
 * channel, play position and download start as raw pointers.
 */
#include "recordresultmodel.h"

#include "timelineview.h"

RecordResultModel::RecordResultModel(TimelineView* pView, QMap<RECORD_SRC_E, RECORD_LIST>* pMap, CHN_ID* pChnId,
                                     N_TIME_T* pPlayPos, N_TIME_T* pDownloadBegin, QObject* parent)
    : ModelEx(nullptr, parent)
    , m_pRecordMap(pMap)
    , m_pChnId(pChnId)
    , m_pView(pView)
{
    if (m_pView)
        m_pView->SetRecordData(pMap, pChnId, pPlayPos, pDownloadBegin);
    m_lstHeader << QString();
}

int RecordResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kRows;
}

int RecordResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

// Answers true for a valid index, but stores nothing and emits no dataChanged.
bool RecordResultModel::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}
