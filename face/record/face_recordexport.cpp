#include "face_recordexport.h"

#include "recognition/common/face_texts.h"
#include "face_recordquery.h"
#include "framework/csv_writer.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

namespace {

constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOwnerFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

void logLine(const char* pszSource, int level, int line, const QString& text)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, pszSource, line,
                            text);
}

QString fromUtf8(const std::string& s)
{
    return QString::fromStdString(s);
}

QString timeText(const CFaceRecordLogInfo& record)
{
    return fromUtf8(CCommonUtil::GetLocalTimeString(record.nTime));
}

} // namespace

FaceRecordExportThread::FaceRecordExportThread(tagFaceRecordType type) : m_type(type) {}

void FaceRecordExportThread::StopAndWait()
{
    if (isRunning()) {
        OnSetExportStop(true);
        wait();
    }
}

void FaceRecordExportThread::SetCondition(const CAlarmQueryCond& cond)
{
    m_cond = cond;
}

int FaceRecordExportThread::Fetch(const CAlarmQueryCond& cond, unsigned int& total,
                                  std::list<CFaceRecordLogInfo>& records)
{
    return CServiceManager::GetInstance()->FaceAlarmGetElement(cond, m_type, total, records);
}

QString FaceRecordExportThread::SavePicture(const CPicFile& pic, qint64 lId)
{
    if (pic.baData.isNull() || pic.baData.isEmpty())
        return QString();
    const QString name = FaceRecordQuery::ExportPictureName(pic.strFileName, lId, m_setNames);
    if (name.isEmpty())
        return QString();
    const QString path = m_strFolder + QLatin1Char('/') + name;
    // Written whole or not at all: a reader never sees half a picture.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        logLine("face_recordexport", 4, __LINE__, QStringLiteral("Open file [%1] failed").arg(path));
        return QString();
    }
    out.setPermissions(kOwnerFile);
    if (out.write(pic.baData) != pic.baData.size() || !out.commit()) {
        logLine("face_recordexport", 4, __LINE__, QStringLiteral("Write file [%1] failed").arg(path));
        return QString();
    }
    return QDir::toNativeSeparators(path);
}

bool FaceRecordExportThread::WriteBlock(const std::list<CFaceRecordLogInfo>& records)
{
    for (const CFaceRecordLogInfo& record : records) {
        if (!WriteCsvLine(Line(record))) {
            emit sig_ShowErrMsg(0, tr("Failed to write file."));
            return false;
        }
    }
    return true;
}

void FaceRecordExportThread::DoExport()
{
    m_setNames.clear();
    // The total of the page's search, whatever page it showed.
    {
        unsigned int total = 0;
        std::list<CFaceRecordLogInfo> scratch;
        if (const int rc = Fetch(m_cond, total, scratch)) {
            emit sig_ShowErrMsg(rc);
            return;
        }
        m_ulTotal = total;
    }
    QIODevice* pFile = OpenExportFile();
    if (!pFile)
        return;
    if (auto* pFileDev = qobject_cast<QFileDevice*>(pFile))
        pFileDev->setPermissions(kOwnerFile);
    m_strFolder = QFileInfo(m_strFile).absolutePath() + QStringLiteral("/Image");
    if (!QDir().mkpath(m_strFolder)) {
        logLine("face_recordexport", 4, __LINE__, QStringLiteral("Create folder [%1] failed").arg(m_strFolder));
        emit sig_ShowErrMsg(0, tr("Failed to create folder %1.").arg(QDir::toNativeSeparators(m_strFolder)));
        return;
    }
    QFile::setPermissions(m_strFolder, kOwnerFolder);
    if (!WriteCsvHead(Header())) {
        emit sig_ShowErrMsg(0, tr("Failed to write file."));
        return;
    }
    ReportProgress(0);
    CAlarmQueryCond cond = m_cond;
    for (quint32 offset = 0; offset < m_ulTotal; offset += FaceRecordQuery::kExportBlock) {
        if (IsExportStop())
            return;
        cond.nStart = offset;
        cond.nCount = FaceRecordQuery::kExportBlock;
        unsigned int blockTotal = 0;
        std::list<CFaceRecordLogInfo> records;
        if (const int rc = Fetch(cond, blockTotal, records)) {
            emit sig_ShowErrMsg(rc);
            return;
        }
        if (!WriteBlock(records))
            return;
        ReportProgress(double(offset) + FaceRecordQuery::kExportBlock);
    }
}

QStringList ExportBRecordThread::Header() const
{
    return {tr("Alarm Time"), tr("Alarm Source"), tr("Name"),     tr("Gender"),     tr("Date of Birth"),
            tr("ID No."),     tr("Country"),      tr("Province"), tr("City"),       tr("Face Image"),
            tr("Library Photo")};
}

QStringList ExportBRecordThread::Line(const CFaceRecordLogInfo& record)
{
    const QString face = SavePicture(record.oFacePic, record.lId);
    const QString lib = SavePicture(record.oLibPic, record.lId);
    const bool bMatch = record.nRecordType == CFaceRecordLogInfo::kMatch;
    return {timeText(record),
            fromUtf8(record.strAlarmSource),
            fromUtf8(record.strName),
            bMatch ? FaceLibTexts::GenderText(record.nGender) : QString(),
            fromUtf8(record.strBirthday),
            fromUtf8(record.strIdNo),
            fromUtf8(record.strCountry),
            fromUtf8(record.strProvince),
            fromUtf8(record.strCity),
            face,
            lib};
}

QStringList ExportRecordPassingThread::Header() const
{
    return {tr("Alarm Time"), tr("Alarm Source"), tr("Face Image")};
}

QStringList ExportRecordPassingThread::Line(const CFaceRecordLogInfo& record)
{
    return {timeText(record), fromUtf8(record.strAlarmSource), SavePicture(record.oFacePic, record.lId)};
}
