#include "recognition/lib/record_export.h"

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
constexpr QFileDevice::Permissions kOwnerFolder = kOwnerFile | QFileDevice::ExeOwner;

void Log(const char* pszModule, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, pszModule, nLine,
                            strText);
}

} // namespace

QString ExportPictures::UniqueName(const QString& strFileName, qint64 lId, QSet<QString>& used)
{
    // Both separators count, whatever the platform.
    QString name = strFileName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = QFileInfo(name).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    if (used.contains(name)) {
        const QFileInfo fi(name);
        const QString suffix = fi.completeSuffix();
        const QString base = suffix.isEmpty() ? name : name.left(name.size() - suffix.size() - 1);
        const QString dotSuffix = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
        QString unique = QStringLiteral("%1_%2%3").arg(base).arg(lId).arg(dotSuffix);
        // Still taken (a name that already carried the id): count on.
        for (int n = 2; used.contains(unique); ++n)
            unique = QStringLiteral("%1_%2_%3%4").arg(base).arg(lId).arg(n).arg(dotSuffix);
        name = unique;
    }
    used.insert(name);
    return name;
}

void ExportPictures::Begin(const QString& strFolder)
{
    m_strFolder = strFolder;
    m_setNames.clear();
    m_lstWritten.clear();
}

QString ExportPictures::Save(const QByteArray& baData, const QString& strFileName, qint64 lId,
                             const char* pszLogModule)
{
    if (baData.isEmpty())
        return QString();
    const QString name = UniqueName(strFileName, lId, m_setNames);
    if (name.isEmpty())
        return QString();
    const QString path = m_strFolder + QLatin1Char('/') + name;
    // Written whole or not at all: a reader never sees half a picture.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        Log(pszLogModule, __LINE__, QStringLiteral("Open file [%1] failed").arg(path));
        return QString();
    }
    out.setPermissions(kOwnerFile);
    if (out.write(baData) != baData.size() || !out.commit()) {
        Log(pszLogModule, __LINE__, QStringLiteral("Write file [%1] failed").arg(path));
        return QString();
    }
    m_lstWritten << path;
    return QDir::toNativeSeparators(path);
}

void ExportPictures::Drop()
{
    for (const QString& strPath : qAsConst(m_lstWritten))
        QFile::remove(strPath);
    m_lstWritten.clear();
}

bool RecordExportBase::StartFiles()
{
    QIODevice* pFile = OpenExportFile();
    if (!pFile)
        return false;
    if (auto* pDev = qobject_cast<QFileDevice*>(pFile))
        pDev->setPermissions(kOwnerFile);
    const QString strFolder = QFileInfo(m_strFile).absolutePath() + QStringLiteral("/Image");
    m_oPictures.Begin(strFolder);
    if (!QDir().mkpath(strFolder)) {
        Log(m_pszLogModule, __LINE__, QStringLiteral("Create folder [%1] failed").arg(strFolder));
        emit sig_ShowErrMsg(PopMsg::Kind::Failure, ExportTexts().strFolderFailed.arg(QDir::toNativeSeparators(strFolder)));
        return false;
    }
    QFile::setPermissions(strFolder, kOwnerFolder);
    if (!WriteCsvLine(Header())) {
        FailWrite();
        return false;
    }
    return true;
}

QString RecordExportBase::SavePicture(const QByteArray& baData, const QString& strFileName, qint64 lId)
{
    return m_oPictures.Save(baData, strFileName, lId, m_pszLogModule);
}
