#pragma once
// The "Person" search of the detection records: stored non-motor-vehicle
// records by channel text, time, nine attributes of the first rider and
// three of the vehicle, five cards a row.

#include "mixdetection_recordframe.h"
#include "svc/mixed/beans_mixed.h"

#include <QList>

class MixDetectionPerson : public MixDetectionRecordFrame
{
    Q_OBJECT
public:
    explicit MixDetectionPerson(QWidget* parent = nullptr);
    ~MixDetectionPerson() override;

    int RecordCount() const override { return m_lstRecord.size(); }
    N_TIME_T NewestTime() const override { return m_lstRecord.front().snapTime; }
    const QList<CStructNoMotorVheicleRecordLogInfo>& Records() const { return m_lstRecord; }

protected:
    int QueryRecords(const CAlarmQueryCond& cond, int& nTotal) override;
    void ClearRecords() override { m_lstRecord.clear(); }
    QWidget* NewCard(int nIndex, QWidget* parent) const override;
    void FillDetail(MixDetectionNoVehDetail* pDetail, int nIndex, bool bHasNext, bool bHasPrevious) override;

private:
    QList<CStructNoMotorVheicleRecordLogInfo> m_lstRecord;
};
