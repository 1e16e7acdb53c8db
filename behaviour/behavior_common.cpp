/*
 * Gives the behaviour search one replaceable access object to the service, and helpers that turn
 * results into table rows and file paths. Callers take the object from Current(), whose default
 * forwards to the service manager. ParseSearchResult and GetChannelName go through it as well, so
 * an object set with SetCurrent also supplies their channel names.
 */
#include "behavior_common.h"

#include "svc/servicemanager.h"
#include "svc/alarm/beans_alarm.h"
#include "svc/device/beans_device.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QThread>

namespace {

QMutex g_apiMutex;
// Null until the first Current(); read and written only under g_apiMutex.
std::shared_ptr<BehaviorSearchApi> g_api;

} // namespace

int BehaviorSearchApi::Start(int type, const CBehaviorStartCond& cond, unsigned& handle)
{
    return CServiceManager::GetInstance()->BehaviorSearchStart(static_cast<tagAlarmType>(type), cond, handle);
}

int BehaviorSearchApi::Progress(int type, unsigned handle, unsigned& progress)
{
    return CServiceManager::GetInstance()->BehaviorGetSearchPro(static_cast<tagAlarmType>(type), handle, progress);
}

int BehaviorSearchApi::Data(int type, const CBehaviorSearchInfo& info, CBehaviorSearchResult& result)
{
    return CServiceManager::GetInstance()->BehaviorGetSearchData(static_cast<tagAlarmType>(type), info, result);
}

int BehaviorSearchApi::Stop(int type, unsigned handle)
{
    return CServiceManager::GetInstance()->BehaviorSearchStop(static_cast<tagAlarmType>(type), handle);
}

std::string BehaviorSearchApi::ChannelName(qint64 chnId)
{
    CChannelBean chn;
    // A failed lookup gives an empty name instead of an error, so a result row is still built for
    // such a channel.
    if (CServiceManager::GetInstance()->GetChnInfo(chnId, chn) != 0)
        return std::string();
    return chn.strName;
}

std::shared_ptr<BehaviorSearchApi> BehaviorSearchApi::Current()
{
    QMutexLocker lock(&g_apiMutex);
    // Made on first use while the lock is held, so two threads cannot each create one.
    if (!g_api)
        g_api = std::make_shared<BehaviorSearchApi>();
    // The caller gets its own shared reference, so the object lives on in its hands even if
    // SetCurrent replaces it meanwhile.
    return g_api;
}

void BehaviorSearchApi::SetCurrent(std::shared_ptr<BehaviorSearchApi> api)
{
    QMutexLocker lock(&g_apiMutex);
    // Setting null makes the next Current() create the default object again.
    g_api = std::move(api);
}

namespace Behavior {

QString GetAlarmTypeText(int nType)
{
    switch (nType) {
    case kIntrusion:
        return QCoreApplication::translate("BehaviorForm", "Intrusion Detection");
    case kCrossLine:
        return QCoreApplication::translate("BehaviorForm", "Cross Line Detection");
    default:
        // An unknown type is logged and gives an empty text; the caller gets no other sign of it.
        Log(4, __LINE__, QStringLiteral("Invalid alarm type [%1]").arg(nType));
        return QString();
    }
}

std::string GetChannelName(qint64 lChnId)
{
    return BehaviorSearchApi::Current()->ChannelName(lChnId);
}

void ParseSearchResult(const CBehaviorSearchResult& result, const std::string& strDevName, int nType,
                       QList<CBehaviorBean>& lst)
{
    lst.clear();
    // Taken once before the loop, so all rows of one result are named by the same object.
    std::shared_ptr<BehaviorSearchApi> api = BehaviorSearchApi::Current();
    for (const CBehaviorPicData& pic : result.lstPicData) {
        CBehaviorBean row;
        row.lChnId = pic.lChnId;
        row.strDevName = strDevName;
        row.strChnName = api->ChannelName(pic.lChnId);
        // The time counts seconds since 1970 in UTC and is written in the machine's local time: 0
        // reads 1970-01-01 00:00:00 where local time is UTC.
        row.strAlarmTime = QDateTime::fromSecsSinceEpoch(pic.nAlarmTime)
                               .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                               .toStdString();
        row.nAlarmType = nType;
        row.strPicName = pic.strPicName;
        row.baPicData = pic.baPicData;
        lst.append(row);
    }
}

QString PictureFile(const QString& strFolder, const QString& strPicName)
{
    // Both separators count: a name from a device may use either.
    QString name = strPicName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only the last part is kept, so folders in the name cannot lead out of strFolder: a\b\c.jpg
    // becomes c.jpg.
    name = QFileInfo(name).fileName();
    // A name that ends in a separator leaves nothing, and the dot names mean folders. An empty
    // path tells the caller that there is no usable file name.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    // The comparison is case-sensitive: c.jpg stays as it is, c becomes c.jpg, and c.JPG becomes
    // c.JPG.jpg.
    if (!name.endsWith(QLatin1String(".jpg")))
        name += QStringLiteral(".jpg");
    return QDir(strFolder).filePath(name);
}

QString FreeFolder(const QString& strParent, const QString& strStamp)
{
    const QDir parent(strParent);
    QString path = parent.filePath(strStamp);
    // Counts up to the first name not in use: if both the stamp and the stamp with _1 exist, the
    // result ends in _2. The folder itself is not created here.
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = parent.filePath(QStringLiteral("%1_%2").arg(strStamp).arg(n));
    return path;
}

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "behavior_form",
                            nLine, strText);
}

} // namespace Behavior
