#pragma once
// Model of the recording timeline: three rows (centre, device, backup) and
// one column whatever the data. It holds no records: it hands the view
// pointers to the timeline form's data, which the row painter reads.

#include "framework/modelex.h"
#include "video/video_types.h"

class TimelineView;

class RecordResultModel : public ModelEx
{
    Q_OBJECT
public:
    enum { kRows = 3 };

    RecordResultModel(TimelineView* pView, QMap<RECORD_SRC_E, RECORD_LIST>* pMap, CHN_ID* pChnId, N_TIME_T* pPlayPos,
                      N_TIME_T* pDownloadBegin, QObject* parent = nullptr);

    CHN_ID* GetChnId() const { return m_pChnId; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QMap<RECORD_SRC_E, RECORD_LIST>* m_pRecordMap = nullptr;
    CHN_ID* m_pChnId = nullptr;
    TimelineView* m_pView = nullptr;
};
