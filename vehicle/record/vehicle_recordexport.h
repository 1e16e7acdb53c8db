#pragma once
// The CSV export of both vehicle record searches: every record of the
// search's condition, fetched in blocks of 200, one line each, and its plate
// picture in an "Image" folder beside the file. The file and the folder are
// the owner's only: they hold the plates of people's cars.

#include "recognition/lib/record_export.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QString>
#include <QStringList>

#include <list>

class VehicleRecordExportThread : public RecordExportRunner<CVehicleRecordLogInfo>
{
    Q_OBJECT
public:
    static constexpr int kBlock = 200;

    explicit VehicleRecordExportThread(tagVehicleRecordType eType);
    ~VehicleRecordExportThread() override;

    void SetQueryCond(const CAlarmQueryCond& cond) { m_cond = cond; }
    tagVehicleRecordType Type() const { return m_eType; }

    // The header and one record's fields; alarm exports add the cause.
    static QStringList HeaderFields(tagVehicleRecordType eType);
    static QStringList RecordFields(const CVehicleRecordLogInfo& record, tagVehicleRecordType eType,
                                    const QString& strPicPath);

protected:
    // One block of the search: the service call (worker thread).
    int FetchBlock(const CAlarmQueryCond& cond, unsigned int& total, std::list<CVehicleRecordLogInfo>& block) override;
    // The first block brings the count.
    int Count(unsigned int& total, std::list<CVehicleRecordLogInfo>& block, bool& bFirstBlock) override;
    QStringList Header() const override { return HeaderFields(m_eType); }
    QStringList Line(const CVehicleRecordLogInfo& record) override;
    CAlarmQueryCond BlockCondition() const override { return m_cond; }
    Texts ExportTexts() const override;

private:
    const tagVehicleRecordType m_eType;
    CAlarmQueryCond m_cond;
};
