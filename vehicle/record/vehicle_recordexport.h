#pragma once
// The CSV export of both vehicle record searches: every record of the
// search's condition, fetched in blocks of 200, one line each, and its plate
// picture in an "Image" folder beside the file. The file and the folder are
// the owner's only: they hold the plates of people's cars.

#include "framework/superexportthread.h"
#include "svc/beans.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <list>

class VehicleRecordExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    static constexpr int kBlock = 200;

    explicit VehicleRecordExportThread(tagVehicleRecordType eType);
    ~VehicleRecordExportThread() override;

    void SetQueryCond(const CAlarmQueryCond& cond) { m_cond = cond; }
    tagVehicleRecordType Type() const { return m_eType; }

    // The file name a record's picture gets in the folder: the last path
    // component of strName; empty for "", "." and ".."; a name already in
    // used gets "_<id>" before its extension. Adds the result to used.
    static QString PictureName(const QString& strName, qint64 lRecordId, QSet<QString>& used);
    // The header and one record's fields; alarm exports add the cause.
    static QStringList HeaderFields(tagVehicleRecordType eType);
    static QStringList RecordFields(const CVehicleRecordLogInfo& record, tagVehicleRecordType eType,
                                    const QString& strPicPath);

protected:
    void DoExport() override;
    // One block of the search: the service call (worker thread).
    virtual int FetchBlock(const CAlarmQueryCond& cond, unsigned int& total, std::list<CVehicleRecordLogInfo>& block);

private:
    QString SavePicture(const CVehicleRecordLogInfo& record, const QString& strFolder, QSet<QString>& used);

    const tagVehicleRecordType m_eType;
    CAlarmQueryCond m_cond;
};
