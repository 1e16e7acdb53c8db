#pragma once
// The "Face" search of the detection records: stored face records by
// channel text, time and ten face and clothing attributes, four cards a row.

#include "mixdetection_recordframe.h"
#include "svc/mixed/beans_mixed.h"

#include <QList>

class MixDetectionFace : public MixDetectionRecordFrame
{
    Q_OBJECT
public:
    explicit MixDetectionFace(QWidget* parent = nullptr);
    ~MixDetectionFace() override;

    int RecordCount() const override { return m_lstRecord.size(); }
    N_TIME_T NewestTime() const override { return m_lstRecord.front().snapTime; }
    const QList<CStructFaceRecordLogInfo>& Records() const { return m_lstRecord; }

protected:
    int QueryRecords(const CAlarmQueryCond& cond, int& nTotal) override;
    void ClearRecords() override { m_lstRecord.clear(); }
    QWidget* NewCard(int nIndex, QWidget* parent) const override;
    void FillDetail(MixDetectionNoVehDetail* pDetail, int nIndex, bool bHasNext, bool bHasPrevious) override;

private:
    QList<CStructFaceRecordLogInfo> m_lstRecord;
};
