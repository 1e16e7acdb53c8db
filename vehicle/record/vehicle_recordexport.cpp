#include "vehicle/record/vehicle_recordexport.h"

#include "vehicle/record/vehicle_recordcond.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QThread>

#include <list>

namespace {

void logLine(int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "vehicle_recordexport",
                            nLine, strText);
}

constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerDir = kOwnerFile | QFileDevice::ExeOwner;

} // namespace

VehicleRecordExportThread::VehicleRecordExportThread(tagVehicleRecordType eType)
    : m_eType(eType)
{
}

VehicleRecordExportThread::~VehicleRecordExportThread()
{
    if (isRunning()) {
        OnSetExportStop(true);
        wait();
    }
}

QString VehicleRecordExportThread::PictureName(const QString& strName, qint64 lRecordId, QSet<QString>& used)
{
    QString name = strName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    if (used.contains(name)) {
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        const QString suffix = QStringLiteral("_%1").arg(lRecordId);
        name = dot > 0 ? name.left(dot) + suffix + name.mid(dot) : name + suffix;
        // Two records with one id and name cannot both be written.
        if (used.contains(name))
            return QString();
    }
    used.insert(name);
    return name;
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

QString VehicleRecordExportThread::SavePicture(const CVehicleRecordLogInfo& record, const QString& strFolder,
                                               QSet<QString>& used)
{
    if (record.baSmallPicData.isEmpty())
        return QString();
    const QString name = PictureName(record.strSmallPicName, record.lRecordId, used);
    if (name.isEmpty())
        return QString();
    const QString path = strFolder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        logLine(__LINE__, QStringLiteral("Open file [%1] failed").arg(name));
        return QString();
    }
    file.setPermissions(kOwnerFile);
    if (file.write(record.baSmallPicData) != record.baSmallPicData.size()) {
        logLine(__LINE__, QStringLiteral("Write file [%1] failed").arg(name));
        file.close();
        QFile::remove(path);
        return QString();
    }
    return path;
}

int VehicleRecordExportThread::FetchBlock(const CAlarmQueryCond& cond, unsigned int& total,
                                          std::list<CVehicleRecordLogInfo>& block)
{
    return CServiceManager::GetInstance()->VehicleRecordGetElement(cond, m_eType, total, block);
}

void VehicleRecordExportThread::DoExport()
{
    CAlarmQueryCond cond = m_cond;
    cond.nStart = 0;
    cond.nCount = kBlock;
    unsigned int total = 0;
    std::list<CVehicleRecordLogInfo> block;
    // The first block brings the count.
    if (const int rc = FetchBlock(cond, total, block)) {
        emit sig_ShowErrMsg(rc);
        return;
    }
    m_ulTotal = total;
    QIODevice* pFile = OpenExportFile();
    if (!pFile)
        return;
    if (auto* pDev = qobject_cast<QFileDevice*>(pFile))
        pDev->setPermissions(kOwnerFile);
    const QString strFolder = QFileInfo(m_strFile).absolutePath() + QStringLiteral("/Image");
    if (!QDir().mkpath(strFolder)) {
        emit sig_ShowErrMsg(0, tr("Failed to create folder %1.").arg(QDir::toNativeSeparators(strFolder)));
        return;
    }
    QFile::setPermissions(strFolder, kOwnerDir);
    if (!WriteCsvLine(HeaderFields(m_eType))) {
        emit sig_ShowErrMsg(0, tr("Failed to write file."));
        return;
    }
    ReportProgress(0);
    QSet<QString> used;
    // A failed or stopped export takes its pictures back with its file.
    QStringList written;
    bool bDone = false;
    struct Cleanup
    {
        QStringList& files;
        bool& bDone;
        ~Cleanup()
        {
            if (!bDone) {
                for (const QString& f : files)
                    QFile::remove(f);
            }
        }
    } cleanup{written, bDone};
    for (quint32 start = 0; start < m_ulTotal; start += kBlock) {
        if (IsExportStop())
            return;
        if (start > 0) {
            block.clear();
            cond.nStart = int(start);
            unsigned int blockTotal = 0;
            if (const int rc = FetchBlock(cond, blockTotal, block)) {
                emit sig_ShowErrMsg(rc);
                return;
            }
        }
        const quint32 expected = qMin<quint32>(kBlock, m_ulTotal - start);
        if (quint32(block.size()) < expected) {
            emit sig_ShowErrMsg(0, tr("Not all records could be read."));
            return;
        }
        for (const CVehicleRecordLogInfo& record : block) {
            const QString pic = SavePicture(record, strFolder, used);
            if (!pic.isEmpty())
                written << pic;
            if (!WriteCsvLine(RecordFields(record, m_eType, pic))) {
                emit sig_ShowErrMsg(0, tr("Failed to write file."));
                return;
            }
        }
        ReportProgress(start + expected);
    }
    bDone = !IsExportStop();
}
