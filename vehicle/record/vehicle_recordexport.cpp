/*
 * Supplies the export runner with its columns, messages and blocks of records. Count requests the
 * first block, and Line saves a record's small picture and puts the resulting path in front of its
 * texts.
 */
#include "vehicle/record/vehicle_recordexport.h"

#include "vehicle/record/vehicle_recordcond.h"
#include "svc/servicemanager.h"

#include <list>

VehicleRecordExportThread::VehicleRecordExportThread(tagVehicleRecordType eType)
    : RecordExportRunner("vehicle_recordexport", kBlock), m_eType(eType)
{
}

VehicleRecordExportThread::~VehicleRecordExportThread()
{
    // Must happen in this destructor: the worker calls this class's overrides, which are gone once
    // the base destructor runs.
    StopAndWait();
}

QStringList VehicleRecordExportThread::HeaderFields(tagVehicleRecordType eType)
{
    // The table's monitoring reason is not exported.
    Q_UNUSED(eType);
    return QStringList{tr("Plate Image")} + VehicleRecordCond::Headers(false);
}

QStringList VehicleRecordExportThread::RecordFields(const CVehicleRecordLogInfo& record, tagVehicleRecordType eType,
                                                    const QString& strPicPath)
{
    Q_UNUSED(eType);
    return QStringList{strPicPath} + VehicleRecordCond::RecordTexts(record, false);
}

QStringList VehicleRecordExportThread::Line(const CVehicleRecordLogInfo& record)
{
    return RecordFields(record, m_eType, SavePicture(record.baSmallPicData, record.strSmallPicName, record.lRecordId));
}

RecordExportBase::Texts VehicleRecordExportThread::ExportTexts() const
{
    return {tr("Failed to create folder %1."), tr("Failed to write file."), tr("Not all records could be read.")};
}

int VehicleRecordExportThread::FetchBlock(const CAlarmQueryCond& cond, unsigned int& total,
                                          std::list<CVehicleRecordLogInfo>& block)
{
    return CServiceManager::GetInstance()->VehicleRecordGetElement(cond, m_eType, total, block);
}

int VehicleRecordExportThread::Count(unsigned int& total, std::list<CVehicleRecordLogInfo>& block,
                                     bool& bFirstBlock)
{
    // Works on a copy, as the condition may come from a later page. With nStart 40 and nCount 20
    // the export still begins at record 0 and asks for 200.
    CAlarmQueryCond cond = m_cond;
    cond.nStart = 0;
    cond.nCount = kBlock;
    // Tells the runner that the block is already filled along with the total.
    bFirstBlock = true;
    return FetchBlock(cond, total, block);
}
