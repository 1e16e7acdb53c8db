#pragma once
// The member export behind the library page's wait overlay: the members
// the page's conditions find, window by window, one CSV line each, their
// photos in the "VehicleImage" folder beside the file. The file is written
// whole or not at all; a window the service refuses is skipped and fails
// the export at the end. The photo folder 0700, its files 0600.

#include "framework/taskthread.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QString>

#include <list>

class ExportVehicleInfoThread : public TaskThread
{
    Q_OBJECT
public:
    enum { kWindow = 32 };

    ExportVehicleInfoThread(const QString& strFile, int nTotal, COMMON_ID lLibId);
    // The page's criteria (start and count are set window by window).
    void SetCond(const CAlarmQueryCond& cond) { m_cond = cond; }

    // Windows the service refused, photos that could not be written.
    int FailedWindows() const { return m_nFailedWindows; }
    int FailedPhotos() const { return m_nFailedPhotos; }

signals:
    void sigExportSuccess(QString strFile);
    void sigExportFail();

protected:
    int DoTask() override;
    // One window of members (VehicleQueryLib).
    virtual int QueryWindow(const CAlarmQueryCond& cond, int& nTotal, std::list<CVehicleInfo>& lstMember);

private:
    bool Export();

    QString m_strFile;
    int m_nTotal;
    COMMON_ID m_lLibId;
    CAlarmQueryCond m_cond;
    int m_nFailedWindows = 0;
    int m_nFailedPhotos = 0;
};
