/*
 * Helpers for starting downloads: they count results and show them, measure the free space for a
 * folder and store the chosen speed. Settings and error texts come from the application's
 * singletons.
 */
#include "download_common.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/settings/beans_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace DownloadCommon {

void StartTally::Add(int nRet)
{
    if (nRet == 0) {
        ++nStarted;
        return;
    }
    // Tests the count before it grows, so only the first failure stores its code: results 0, 7, 9
    // give one started, two failed and first error 7.
    if (nFailed++ == 0)
        nFirstError = nRet;
}

void ShowTally(const StartTally& oTally)
{
    const QString strResult = QCoreApplication::translate("RecordDownload", "Result: %1 succeeded, %2 failed.")
                                  .arg(oTally.nStarted)
                                  .arg(oTally.nFailed);
    if (oTally.nFailed > 0)
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::Kind::Failure, strResult + QLatin1Char(' ') + TxtErrCode::GetInstance()->GetErrText(oTally.nFirstError)));
    else
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, strResult));
}

QString FreeSpaceText(const QString& strFolder)
{
    double dFree = 0.0;
    if (!strFolder.isEmpty()) {
        QFileInfo info(QDir::fromNativeSeparators(strFolder));
        // Climbs to the nearest existing folder: "/data/a/b" with only "/data" present ends at
        // "/data". The last comparison stops the loop when a path has no shorter parent.
        while (!info.exists() && !info.isRoot() && info.absolutePath() != info.absoluteFilePath())
            info.setFile(info.absolutePath());
        const QStorageInfo disk(info.absoluteFilePath());
        if (disk.isValid() && disk.isReady())
            dFree = static_cast<double>(disk.bytesAvailable()) / (1024.0 * 1024.0 * 1024.0);
    }
    return QString::number(dFree, 'f', 1) + QStringLiteral("GB");
}

void SaveSpeed(int nSpeed)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CRecordCfgParam oRecord;
    int nRet = pSvc->GetSysConfig(SYSCFG_RECORD, oRecord);
    // The speed is changed in the settings just read, which keeps their other fields; a failed
    // read skips the write.
    if (nRet == 0) {
        oRecord.nDownloadSpeed = nSpeed;
        nRet = pSvc->SetSysConfig(SYSCFG_RECORD, oRecord);
    }
    if (nRet != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
}

} // namespace DownloadCommon
