#include "vehicle/lib/vehicle_exportmember.h"

#include "framework/csv_writer.h"
#include "framework/member_files.h"
#include "svc/servicemanager.h"
#include "vehicle/lib/vehicle_membercsv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "vehicle_libform", nLine, strText);
}

const QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

ExportVehicleInfoThread::ExportVehicleInfoThread(const QString& strFile, int nTotal, COMMON_ID lLibId)
    : m_strFile(CsvWriter::FileName(strFile)), m_nTotal(nTotal), m_lLibId(lLibId)
{
}

int ExportVehicleInfoThread::QueryWindow(const CAlarmQueryCond& cond, int& nTotal,
                                         std::list<CVehicleInfo>& lstMember)
{
    return CServiceManager::GetInstance()->VehicleQueryLib(cond, m_lLibId, nTotal, lstMember);
}

int ExportVehicleInfoThread::DoTask()
{
    if (Export())
        emit sigExportSuccess(m_strFile);
    else
        emit sigExportFail();
    return 0;
}

bool ExportVehicleInfoThread::Export()
{
    CsvWriter::File file(m_strFile);
    if (!file.Open()) {
        Log(4, __LINE__, QStringLiteral("Open file [%1] failed").arg(file.Path()));
        return false;
    }
    const QString strFolder =
        QFileInfo(m_strFile).absolutePath() + QLatin1Char('/') + VehicleMemberCsv::PhotoFolderName();
    if (!QFileInfo::exists(strFolder)) {
        if (!QDir().mkpath(strFolder)) {
            Log(4, __LINE__, QStringLiteral("Create folder [%1] failed").arg(strFolder));
            file.Cancel();
            return false;
        }
        QFile::setPermissions(strFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    bool bOk = file.WriteLine(VehicleMemberCsv::ExportHeader());
    QSet<QString> lstUsed;
    CAlarmQueryCond cond = m_cond;
    cond.nCount = kWindow;
    // Each window moves on by its size, whatever the service answers, so no
    // position is asked for twice.
    for (int nStart = 0; bOk && nStart < m_nTotal && !IsStop(); nStart += kWindow) {
        cond.nStart = static_cast<quint32>(nStart);
        std::list<CVehicleInfo> lstMember;
        int nTotal = 0;
        if (const int rc = QueryWindow(cond, nTotal, lstMember)) {
            Log(3, __LINE__, QStringLiteral("export window fail [start:%1][code:%2]").arg(nStart).arg(rc));
            ++m_nFailedWindows;
            continue;
        }
        for (const CVehicleInfo& info : lstMember) {
            QString strCell;
            if (!info.baPicData.isNull() && !info.strPicName.isEmpty()) {
                const QString strName = MemberFiles::UniqueName(info.strPicName, info.lMemberId, lstUsed);
                if (!strName.isEmpty()) {
                    QFile photo(strFolder + QLatin1Char('/') + strName);
                    if (photo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                        photo.setPermissions(kOwnerFile);
                        if (photo.write(info.baPicData) == info.baPicData.size())
                            strCell = VehicleMemberCsv::PhotoCell(strName);
                        photo.close();
                    }
                    if (strCell.isEmpty()) {
                        Log(4, __LINE__, QStringLiteral("Open file [%1] failed").arg(photo.fileName()));
                        photo.remove();
                        ++m_nFailedPhotos;
                    }
                }
            }
            if (!file.WriteLine(VehicleMemberCsv::ExportFields(info, strCell))) {
                bOk = false;
                break;
            }
        }
        // Fewer members than the count said: the library shrank meanwhile.
        if (lstMember.size() < size_t(kWindow))
            break;
    }
    if (!bOk || m_nFailedWindows > 0 || IsStop()) {
        file.Cancel();
        return false;
    }
    return file.Commit();
}
