#include "server_history.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QSettings>
#include <QThread>

namespace {
const char kGroup[] = "Login";
const char kKey[] = "Servers";
const QChar kSeparator = QLatin1Char('$');
} // namespace

ServerHistory::ServerHistory(const QString& strIniPath)
    : m_strIniPath(strIniPath)
{
}

QString ServerHistory::DefaultIniPath()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

QStringList ServerHistory::Load() const
{
    const QString strRaw = ReadRaw();
    if (strRaw.isEmpty())
        return QStringList();
    return strRaw.split(kSeparator, Qt::KeepEmptyParts);
}

bool ServerHistory::Add(const QString& strAddr) const
{
    if (strAddr.isEmpty() || strAddr.contains(kSeparator))
        return false;
    const QString strRaw = ReadRaw();
    if (!strRaw.isEmpty() && strRaw.split(kSeparator, Qt::KeepEmptyParts).contains(strAddr))
        return false;
    return WriteRaw(strRaw.isEmpty() ? strAddr : strRaw + kSeparator + strAddr);
}

bool ServerHistory::Remove(const QString& strAddr) const
{
    const QString strRaw = ReadRaw();
    if (strRaw.isEmpty())
        return false;
    QStringList lst = strRaw.split(kSeparator, Qt::KeepEmptyParts);
    if (lst.removeAll(strAddr) == 0)
        return false;
    return WriteRaw(lst.join(kSeparator));
}

QString ServerHistory::ReadRaw() const
{
    QSettings settings(m_strIniPath, QSettings::IniFormat);
    settings.beginGroup(QLatin1String(kGroup));
    return settings.value(QLatin1String(kKey)).toString();
}

bool ServerHistory::WriteRaw(const QString& strValue) const
{
    QSettings settings(m_strIniPath, QSettings::IniFormat);
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QLatin1String(kKey), strValue);
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "server_history",
                                __LINE__, QStringLiteral("Cannot write the server list to %1").arg(m_strIniPath));
        return false;
    }
    return true;
}
