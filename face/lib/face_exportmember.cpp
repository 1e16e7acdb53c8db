#include "face/lib/face_exportmember.h"

#include "recognition/common/face_texts.h"
#include "framework/member_files.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "face_exportmember", nLine, strText);
}

const QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

void ExportFaceInfoThread::SetQuery(qint64 lLibId, const CAlarmQueryCond& cond)
{
    m_lLibId = lLibId;
    m_cond = cond;
}

QStringList ExportFaceInfoThread::HeaderFields(const std::list<CCustomProperty>& lstProperty)
{
    QStringList lst;
    for (int i = 0; i < 9; ++i)
        lst << FaceLibTexts::TemplateColumnText(i);
    for (const CCustomProperty& prop : lstProperty)
        lst << FaceLibTexts::CustomAttributeText(QString::fromStdString(prop.m_strName));
    return lst;
}

QStringList ExportFaceInfoThread::MemberFields(const CFaceInfo& face, const QString& strPicture,
                                               const std::list<CCustomProperty>& lstProperty)
{
    QStringList lst;
    lst << QString::fromStdString(face.m_strName) << FaceLibTexts::GenderText(face.m_nGender)
        << QString::fromStdString(face.m_strBirthday) << QString::fromStdString(face.m_strNationality)
        << QString::fromStdString(face.m_strProvince) << QString::fromStdString(face.m_strCity)
        << FaceLibTexts::IdTypeText(face.m_nIdType)
        // The number in quotes (tripled by the writer), so that a spreadsheet
        // keeps a long number as text.
        << QLatin1Char('"') + QString::fromStdString(face.m_strIdNo) + QLatin1Char('"') << strPicture;
    for (const CCustomProperty& prop : lstProperty) {
        const auto it = face.m_mapCustomValue.find(prop.m_lPropertyId);
        lst << (it == face.m_mapCustomValue.end() ? QString() : QString::fromStdString(it->second));
    }
    return lst;
}

QString ExportFaceInfoThread::UniquePictureName(const CFaceInfo& face, QSet<QString>& lstUsed)
{
    return MemberFiles::UniqueName(face.m_strPicName, face.m_lFaceId, lstUsed);
}

QString ExportFaceInfoThread::WritePicture(const CFaceInfo& face, const QString& strFolder, QSet<QString>& lstUsed)
{
    if (face.m_byPicData.isEmpty()) {
        Log(4, __LINE__, QStringLiteral("Create Pic failed [%1]").arg(face.m_lFaceId));
        return QString();
    }
    const QString strName = UniquePictureName(face, lstUsed);
    if (strName.isEmpty()) {
        Log(4, __LINE__, QStringLiteral("Create Pic failed [%1]").arg(face.m_lFaceId));
        return QString();
    }
    QFile file(strFolder + QLatin1Char('/') + strName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Log(4, __LINE__, QStringLiteral("Open file [%1] failed").arg(file.fileName()));
        return QString();
    }
    file.setPermissions(kOwnerFile);
    const bool bOk = file.write(face.m_byPicData) == face.m_byPicData.size();
    file.close();
    if (!bOk) {
        Log(4, __LINE__, QStringLiteral("Write file [%1] failed").arg(file.fileName()));
        file.remove();
        return QString();
    }
    return QStringLiteral("Image") + QDir::separator() + strName;
}

int ExportFaceInfoThread::QueryPage(const CAlarmQueryCond& cond, int& nTotal, std::list<CFaceInfo>& lstFace)
{
    return CServiceManager::GetInstance()->FaceQueryLib(m_lLibId, cond, nTotal, lstFace);
}

int ExportFaceInfoThread::QueryProperties(std::list<CCustomProperty>& lstProperty)
{
    return CServiceManager::GetInstance()->GetAllCustomProperty(lstProperty);
}

void ExportFaceInfoThread::DoExport()
{
    CAlarmQueryCond cond = m_cond;
    cond.nStart = 0;
    cond.nCount = kPageSize;
    std::list<CFaceInfo> lstPage;
    int nTotal = 0;
    int rc = QueryPage(cond, nTotal, lstPage);
    if (rc != 0)
        rc = QueryPage(cond, nTotal, lstPage);
    if (rc != 0) {
        emit sig_ShowErrMsg(rc);
        return;
    }
    m_ulTotal = static_cast<quint32>(qMax(0, nTotal));
    std::list<CCustomProperty> lstProperty;
    if (const int rcProp = QueryProperties(lstProperty)) {
        emit sig_ShowErrMsg(rcProp);
        return;
    }
    if (!OpenExportFile())
        return;
    const QString strFolder = QFileInfo(m_strFile).absolutePath() + QStringLiteral("/Image");
    if (!QFileInfo::exists(strFolder)) {
        if (!QDir().mkpath(strFolder)) {
            Log(4, __LINE__, QStringLiteral("Create folder [%1] failed").arg(strFolder));
            emit sig_ShowErrMsg(PopMsg::Kind::Failure, tr("Failed to create folder %1.").arg(QDir::toNativeSeparators(strFolder)));
            return;
        }
        QFile::setPermissions(strFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    if (!WriteCsvLine(HeaderFields(lstProperty))) {
        emit sig_ShowErrMsg(PopMsg::Kind::Failure, tr("Failed to write file."));
        return;
    }
    ReportProgress(0);
    QSet<QString> lstUsed;
    quint32 nDone = 0;
    bool bHavePage = true;
    while (nDone < m_ulTotal) {
        if (!bHavePage) {
            if (IsExportStop())
                return;
            cond.nStart = nDone;
            lstPage.clear();
            rc = QueryPage(cond, nTotal, lstPage);
            if (rc != 0) {
                Log(3, __LINE__, QStringLiteral("export page fail [start:%1][code:%2], retried").arg(nDone).arg(rc));
                lstPage.clear();
                rc = QueryPage(cond, nTotal, lstPage);
            }
            if (rc != 0) {
                emit sig_ShowErrMsg(rc);
                return;
            }
        }
        bHavePage = false;
        // Members deleted meanwhile: the file ends with what is left.
        if (lstPage.empty())
            break;
        for (const CFaceInfo& face : lstPage) {
            const QString strPicture = WritePicture(face, strFolder, lstUsed);
            if (!WriteCsvLine(MemberFields(face, strPicture, lstProperty))) {
                emit sig_ShowErrMsg(PopMsg::Kind::Failure, tr("Failed to write file."));
                return;
            }
        }
        nDone += static_cast<quint32>(lstPage.size());
        ReportProgress(double(nDone));
        if (lstPage.size() < size_t(kPageSize))
            break;
    }
}
