// Recordings, smart search, month overview, snapshots, tags and locks.

#include "svc/servicemanager.h"

#include "svc/core/nametext.h"
#include "svc/resultcode.h"
#include "svc/core/servicemanager_p.h"
#include "svc/settings/settingsrecords.h"
#include "svc/core/store.h"
#include "svc/core/timespan.h"
#include "svc/session/rightcheck.h"
#include "play_engine.h"
#include "record_store.h"
#include "video_sim.h"
#include "svc/core/filenamepart.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

N_TIME_T now()
{
    return CPlayEngine::Instance().WallMs() / 1000;
}

// 0 when the id names a video channel, else "The camera does not exist.".
int checkChannel(CStore& store, qint64 chnId)
{
    CChannelBean chn;
    if (store.Channel(chnId, chn) != SVC_OK || chn.nChnType != CHANNEL_TYPE_VIDEO)
        return SVC_ERR_NO_CAMERA;
    return SVC_OK;
}

// 0, or 5070 when the session's role does not see the channel.
int seenChannel(CServiceManagerPrivate& d, qint64 chnId)
{
    return SvcRights::SessionScope(d).RequireChannel(chnId);
}

// Runs search for each channel; out keeps the channels that found something,
// and stays empty when any search fails.
template <class T, class Search>
int perChannel(const std::list<qint64>& channels, std::map<qint64, std::list<T>>& out, Search search)
{
    std::map<qint64, std::list<T>> found;
    for (qint64 chn : channels) {
        std::list<T> items;
        if (int rc = search(chn, items))
            return rc;
        if (!items.empty())
            found[chn].swap(items);
    }
    out.swap(found);
    return SVC_OK;
}

} // namespace

int CServiceManager::AvSearchRecord(qint64 chnId, tagRecordSrc src, tagRecordType type, N_TIME_T begin, N_TIME_T end,
                                    std::list<CRecordBean>& lstRecord)
{
    lstRecord.clear();
    SVC_CALL("AvSearchRecord");
    if (int rc = checkChannel(*d->store, chnId))
        return rc;
    if (int rc = seenChannel(*d, chnId))
        return rc;
    if (int rc = CVideoSim::SourceFailure(src))
        return rc;
    return CRecordStore::Search(*d->store, chnId, src, type, begin, end, now(), lstRecord);
}

int CServiceManager::AvSmartRecordSearch(qint64 chnId, tagRecordSrc src, N_TIME_T begin, N_TIME_T end, int* macroBlocks,
                                         int sensitivity, std::list<CRecordBean>& lstRecord)
{
    lstRecord.clear();
    SVC_CALL("AvSmartRecordSearch");
    if (int rc = checkChannel(*d->store, chnId))
        return rc;
    if (int rc = seenChannel(*d, chnId))
        return rc;
    if (int rc = CVideoSim::SourceFailure(src))
        return rc;
    return CRecordStore::SmartSearch(*d->store, chnId, src, begin, end, macroBlocks, sensitivity, now(), lstRecord);
}

int CServiceManager::AvQureryRecordMonthStatus(const CRecMonthInfo& info, CRecMonthResult& result)
{
    result = CRecMonthResult();
    SVC_CALL("AvQureryRecordMonthStatus");
    const SvcRights::Scope scope = SvcRights::SessionScope(*d);
    for (qint64 chn : info.lstChnId) {
        if (int rc = checkChannel(*d->store, chn))
            return rc;
        if (int rc = scope.RequireChannel(chn))
            return rc;
    }
    if (int rc = CVideoSim::SourceFailure(info.nRecordSrc))
        return rc;
    return CRecordStore::MonthStatus(*d->store, info, now(), result);
}

int CServiceManager::AvSearchSnap(const std::list<qint64>& lstChnId, N_TIME_T begin, N_TIME_T end,
                                  std::map<qint64, std::list<CSnapBean>>& mapSnap)
{
    mapSnap.clear();
    SVC_CALL("AvSearchSnap");
    if (int rc = TimeSpan::Check(begin, end, TimeSpan::Order::EndNotBefore))
        return rc;
    std::list<qint64> channels = lstChnId;
    if (int rc = SvcRights::SessionScope(*d).KeepChannelIds(channels))
        return rc;
    // Snapshot files are named "<channel>_<yyyyMMddhhmmsszzz>[_n].<ext>",
    // the channel by its file-safe name (by its id in older files).
    // The folder of the stored snapshot settings, where AvSnapshot writes.
    CSnapshotParam cfg;
    const bool stored = d->store
        && CSettingsRecords::Get(d->store.get(), SYSCFG_SNAPSHOT, &cfg, &typeid(cfg)) == SVC_OK
        && !cfg.strSavePath.trimmed().isEmpty();
    const QDir dir(stored ? cfg.strSavePath : CVideoSim::SnapshotDir());
    std::map<qint64, std::list<CSnapBean>> found;
    const QStringList files = dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
    for (qint64 chn : channels) {
        std::list<CSnapBean>& list = found[chn];
        QStringList prefixes{QStringLiteral("%1_").arg(chn)};
        CChannelBean bean;
        if (d->store && d->store->Channel(chn, bean) == SVC_OK)
            prefixes << ChannelFilePart(QString::fromStdString(bean.strName), chn) + QLatin1Char('_');
        for (const QString& name : files) {
            const auto prefix = std::find_if(prefixes.cbegin(), prefixes.cend(),
                                             [&name](const QString& p) { return name.startsWith(p); });
            if (prefix == prefixes.cend())
                continue;
            const QString stamp = name.mid(prefix->size(), 17);
            const QString format = QStringLiteral("yyyyMMddhhmmsszzz");
            const QDateTime t = QDateTime::fromString(stamp, format);
            if (!t.isValid())
                continue;
            // A local time in the hour that comes twice when summer time ends
            // names two instants: the one in the range counts.
            N_TIME_T when = -1;
            for (qint64 shiftMs : {0, -3600000, 3600000, -1800000, 1800000}) {
                const qint64 ms = t.toMSecsSinceEpoch() + shiftMs;
                if (ms / 1000 >= begin && ms / 1000 <= end
                    && QDateTime::fromMSecsSinceEpoch(ms).toString(format) == stamp) {
                    when = ms / 1000;
                    break;
                }
            }
            if (when < 0)
                continue;
            CSnapBean snap;
            snap.lChnId = chn;
            snap.nSnapTime = when;
            snap.strFilePath = dir.absoluteFilePath(name).toStdString();
            list.push_back(snap);
        }
        list.sort([](const CSnapBean& a, const CSnapBean& b) { return a.nSnapTime < b.nSnapTime; });
    }
    mapSnap.swap(found);
    return SVC_OK;
}

int CServiceManager::AvAddChnTag(CPlaybackTagInfo& tag, tagRecordSrc src, std::string& tagId)
{
    tagId.clear();
    SVC_CALL("AvAddChnTag");
    if (src != RECSRC_CENTER && src != RECSRC_DEVICE && src != RECSRC_BACKUP && src != RECSRC_LOCAL)
        return SVC_ERR_INVALID_PARAM;
    if (tag.lTagTime <= 0 || tag.strTagName.size() > 256)
        return SVC_ERR_INVALID_PARAM;
    if (const int rc = SvcNames::Check(tag.strTagName, "strTagName"))
        return rc;
    if (int rc = checkChannel(*d->store, tag.lChnId))
        return rc;
    return CRecordStore::AddTag(*d->store, tag, src, tagId);
}

int CServiceManager::AvModifyTagName(CPlaybackTagInfo& tag, tagRecordSrc src)
{
    Q_UNUSED(src);
    SVC_CALL("AvModifyTagName");
    if (tag.strTagId.empty() || tag.strTagName.size() > 256)
        return SVC_ERR_INVALID_PARAM;
    if (const int rc = SvcNames::Check(tag.strTagName, "strTagName"))
        return rc;
    return CRecordStore::RenameTag(*d->store, tag);
}

int CServiceManager::AvDeleteTag(CPlaybackTagInfo& tag, tagRecordSrc src)
{
    Q_UNUSED(src);
    SVC_CALL("AvDeleteTag");
    if (tag.strTagId.empty())
        return SVC_ERR_INVALID_PARAM;
    return CRecordStore::DeleteTag(*d->store, tag);
}

int CServiceManager::AvSearchRecordTags(qint64 chnId, tagRecordSrc src, N_TIME_T begin, N_TIME_T end,
                                        std::string& keyWords, std::list<CPlaybackTagInfo>& lstTag)
{
    lstTag.clear();
    SVC_CALL("AvSearchRecordTags");
    if (int rc = TimeSpan::Check(begin, end, TimeSpan::Order::EndNotBefore))
        return rc;
    if (int rc = seenChannel(*d, chnId))
        return rc;
    return CRecordStore::SearchTags(*d->store, chnId, src, begin, end, keyWords, lstTag);
}

int CServiceManager::AvSearchChnsRecTags(const std::list<qint64>& lstChnId, tagRecordSrc src, N_TIME_T begin,
                                         N_TIME_T end, const std::string& keyWords,
                                         std::map<qint64, std::list<CPlaybackTagInfo>>& mapTag)
{
    mapTag.clear();
    SVC_CALL("AvSearchChnsRecTags");
    if (int rc = TimeSpan::Check(begin, end, TimeSpan::Order::EndNotBefore))
        return rc;
    std::list<qint64> channels = lstChnId;
    if (int rc = SvcRights::SessionScope(*d).KeepChannelIds(channels))
        return rc;
    return perChannel(channels, mapTag, [&](qint64 chn, std::list<CPlaybackTagInfo>& tags) {
        return CRecordStore::SearchTags(*d->store, chn, src, begin, end, keyWords, tags);
    });
}

int CServiceManager::AvAddRecordLock(CPlaybackLockInfo& lock)
{
    lock.strLockId.clear();             // set only when stored
    SVC_CALL("AvAddRecordLock");
    if (lock.nStartTime <= 0 || lock.strRemarks.size() > 1024
        || TimeSpan::Check(lock.nStartTime, lock.nEndTime, TimeSpan::Order::EndNotBefore) != SVC_OK)
        return SVC_ERR_INVALID_PARAM;
    if (int rc = checkChannel(*d->store, lock.lChnId))
        return rc;
    return CRecordStore::AddLock(*d->store, lock);
}

int CServiceManager::AvDeleteReordLock(const CPlaybackLockInfo& lock)
{
    SVC_CALL("AvDeleteReordLock");
    if (lock.strLockId.empty())
        return SVC_ERR_INVALID_PARAM;
    return CRecordStore::DeleteLock(*d->store, lock);
}

int CServiceManager::AvSearchLockedRecord(qint64 chnId, N_TIME_T begin, N_TIME_T end, tagRecordSrc src,
                                          std::list<CPlaybackLockInfo>& lstLock)
{
    lstLock.clear();
    SVC_CALL("AvSearchLockedRecord");
    if (int rc = TimeSpan::Check(begin, end, TimeSpan::Order::EndNotBefore))
        return rc;
    if (int rc = seenChannel(*d, chnId))
        return rc;
    return CRecordStore::SearchLocks(*d->store, chnId, begin, end, src, lstLock);
}

int CServiceManager::AvSearchLockedRecord(const std::list<qint64>& lstChnId, N_TIME_T begin, N_TIME_T end,
                                          tagRecordSrc src, std::map<qint64, std::list<CPlaybackLockInfo>>& mapLock)
{
    mapLock.clear();
    SVC_CALL("AvSearchLockedRecord");
    if (int rc = TimeSpan::Check(begin, end, TimeSpan::Order::EndNotBefore))
        return rc;
    std::list<qint64> channels = lstChnId;
    if (int rc = SvcRights::SessionScope(*d).KeepChannelIds(channels))
        return rc;
    return perChannel(channels, mapLock, [&](qint64 chn, std::list<CPlaybackLockInfo>& locks) {
        return CRecordStore::SearchLocks(*d->store, chn, begin, end, src, locks);
    });
}
