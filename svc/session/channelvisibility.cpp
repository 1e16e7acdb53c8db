// The scope of the session's role, kept while the store's scope version
// stays; whether the own password may change.
#include "rightcheck.h"

#include "userstore.h"
#include "svc/core/condsql.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/wall/beans_wall.h"
#include "svc/wall/wallstore.h"

#include <QCoreApplication>
#include <QThread>

#include <set>

namespace {

bool isInput(int chnType)
{
    return chnType == CHANNEL_TYPE_LOCAL_INPUT || chnType == CHANNEL_TYPE_LOCAL_INPUT_2;
}

// The role of the session's user when it holds only listed resources
// (roleId set); false for every other session.
bool limitedRole(CServiceManagerPrivate& d, qint64& roleId)
{
    // The store pointer is tested first because the role lookup dereferences it. A role id of 0 or
    // below counts as no role, so such a session is not limited.
    CUserBean user;
    if (!d.store || !d.session.LoggedIn() || d.session.QueryUserInfo(user) != SVC_OK || user.nRoleId <= 0)
        return false;
    bool limited = false;
    if (CUserStore::RoleLimited(*d.store, user.nRoleId, limited) != SVC_OK || !limited)
        return false;
    // Written only on the way to true, so callers may read roleId only after a true result.
    roleId = user.nRoleId;
    return true;
}

// The outputs bound to screens of walls the role does not hold (and of none
// it holds).
void readOtherOutputs(CStore& store, const std::set<qint64>& roleWalls, std::set<qint64>& out)
{
    // Splits the bound outputs in two sets: those on walls of the role and those on other walls.
    // Screens with a channel id of 0 or below carry no output and are skipped.
    std::list<CVideoWallInfo> all;
    CWallStore::Walls(store, all);
    std::set<qint64> own;
    for (const CVideoWallInfo& wall : all) {
        std::set<qint64>& into = roleWalls.count(wall.lWallId) ? own : out;
        for (const auto& screen : wall.mapBind) {
            if (screen.second.lChnId > 0)
                into.insert(screen.second.lChnId);
        }
    }
    // Done after the loop because the walls may come in any order. With output 5 on both a held
    // and another wall and output 6 only on the other, out ends as {6}.
    for (qint64 id : own)
        out.erase(id);
}

// The scope of the session's role as the store holds it now.
SvcRights::Scope readScope(CServiceManagerPrivate& d)
{
    // A default Scope holds no lists and means no limit, which is why every method of Scope tests
    // m_held first. A limited role gets a Held even when all its sets are empty, and then sees
    // next to nothing.
    qint64 roleId = 0;
    if (!limitedRole(d, roleId))
        return SvcRights::Scope();
    auto held = std::make_shared<SvcRights::Scope::Held>();
    CUserStore::RoleWalls(*d.store, roleId, held->walls);
    CUserStore::RoleChannels(*d.store, roleId, held->channels);
    // The devices are derived from the held channels, so this must come after RoleChannels and
    // before the loop that collects each device's video channels.
    for (qint64 chn : held->channels)
        held->devices.insert(DevIdOfChn(chn));
    for (qint64 dev : held->devices) {
        std::list<CChannelBean> video;
        d.store->Channels(dev, CHANNEL_TYPE_VIDEO, 0, video);
        for (const CChannelBean& c : video)
            held->deviceVideo.insert(c.lChnId);
    }
    readOtherOutputs(*d.store, held->walls, held->otherOutputs);
    return SvcRights::Scope(std::move(held));
}

const std::set<qint64> kNone;

} // namespace

namespace SvcRights {

Scope SessionScope(CServiceManagerPrivate& d)
{
    // Two levels of caching: within a second of the last check, with the session generation and
    // commit count unchanged, the scope is returned without a query. Otherwise the scope version
    // is read, and the full scope only when that version or the session differs. The mutex is held
    // throughout, so concurrent callers wait for one read instead of repeating it.
    ScopeCache& cache = d.scopeCache;
    // Taken before the session and the store are read: a change after this
    // makes the next call read again.
    const quint64 session = d.session.Generation();
    const quint64 commits = CStore::Commits();
    QMutexLocker lock(&cache.m_mutex);
    if (cache.m_valid && cache.m_session == session && cache.m_checkedCommits == commits
        && cache.m_checkedAt.elapsed() < 1000)
        return cache.m_scope;
    qint64 version = -1;
    // Without a version there is nothing to compare later, so this result is handed out uncached
    // and the next call starts afresh.
    if (!d.store || CUserStore::ScopeVersion(*d.store, version) != SVC_OK) {
        cache.m_valid = false;
        return readScope(d);
    }
    // The version was read before the scope. A change between the two reads leaves the older
    // version here, so a later check sees a difference and reads again.
    if (!cache.m_valid || cache.m_session != session || cache.m_version != version) {
        cache.m_scope = readScope(d);
        cache.m_session = session;
        cache.m_version = version;
        cache.m_valid = true;
    }
    // Renewed even when the scope was kept, which opens the next quick second. The count is the
    // one taken on entry, so a commit made since then ends it early.
    cache.m_checkedCommits = commits;
    cache.m_checkedAt.start();
    return cache.m_scope;
}

// The emptied m_scope would mean no limit, but SessionScope does not return it while m_valid is
// false.
void ScopeCache::Clear()
{
    QMutexLocker lock(&m_mutex);
    m_valid = false;
    m_scope = Scope();
}

// An unlimited scope also yields an empty set, so emptiness here does not tell "no channels" from
// "no limit".
const std::set<qint64>& Scope::Channels() const
{
    return m_held ? m_held->channels : kNone;
}

// Video and input channels must be held by the role. A decoder output is judged the other way
// round: it is listed unless it belongs only to walls of others, so an unbound output stays
// visible. The remaining types are always listed.
bool Scope::ListsChannel(const CChannelBean& chn) const
{
    if (!m_held)
        return true;
    if (chn.nChnType == CHANNEL_TYPE_VIDEO || isInput(chn.nChnType))
        return m_held->channels.count(chn.lChnId) != 0;
    return chn.nChnType != CHANNEL_TYPE_DECODER_OUTPUT || m_held->otherOutputs.count(chn.lChnId) == 0;
}

void Scope::KeepListed(std::list<CChannelBean>& channels) const
{
    if (m_held)
        channels.remove_if([this](const CChannelBean& chn) { return !ListsChannel(chn); });
}

void Scope::KeepListed(std::map<qint64, std::list<CChannelBean>>& channels) const
{
    if (!m_held)
        return;
    // A key whose list is empty after filtering is dropped, also when it was empty before. The
    // iterator is taken from erase because the erased one is no longer valid.
    for (auto it = channels.begin(); it != channels.end();) {
        KeepListed(it->second);
        it = it->second.empty() ? channels.erase(it) : std::next(it);
    }
}

bool Scope::SeesChannel(qint64 chnId) const
{
    return !m_held || m_held->channels.count(chnId) != 0;
}

// A source passes when the role holds it, or when it lies on a device of a held channel and is not
// a video channel there. Holding video channel A of a device thus admits the device's non-video
// sources but not its video channel B. SourceTerm states the same rule in SQL; change both
// together.
bool Scope::SeesSource(qint64 sourceId) const
{
    if (!m_held || m_held->channels.count(sourceId) != 0)
        return true;
    return m_held->deviceVideo.count(sourceId) == 0 && m_held->devices.count(DevIdOfChn(sourceId)) != 0;
}

int Scope::RequireChannel(qint64 chnId) const
{
    if (SeesChannel(chnId))
        return SVC_OK;
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "channelvisibility",
                            __LINE__, QStringLiteral("Read refused: channel %1 is not the role's").arg(chnId));
    return SVC_ERR_NO_PERMISSION;
}

bool Scope::SeesWall(qint64 wallId) const
{
    return !m_held || m_held->walls.count(wallId) != 0;
}

int Scope::RequireWall(qint64 wallId) const
{
    if (SeesWall(wallId))
        return SVC_OK;
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "channelvisibility",
                            __LINE__, QStringLiteral("Refused: wall %1 is not the role's").arg(wallId));
    return SVC_ERR_NO_PERMISSION;
}

namespace {

// Appends the ids in the order of the marks it writes. An empty set gives the constant 0, a false
// condition, so no row matches and no empty list reaches the SQL.
QString idTerm(const QString& column, const std::set<qint64>& ids, QVariantList& values)
{
    if (ids.empty())
        return QStringLiteral("0");
    for (qint64 id : ids)
        values << id;
    return QStringLiteral("%1 IN (%2)").arg(column, CondSql::Marks(int(ids.size())));
}

} // namespace

// Returns an empty text and binds nothing for an unlimited scope. The values are positional, so
// the term has to stand in the statement where the next bound values belong.
QString Scope::ChannelTerm(const QString& column, QVariantList& values) const
{
    if (!m_held)
        return QString();
    return QStringLiteral(" AND ") + idTerm(column, m_held->channels, values);
}

QString Scope::SourceTerm(const QString& column, QVariantList& values) const
{
    if (!m_held)
        return QString();
    const std::set<qint64>& devices = m_held->devices;
    const std::set<qint64>& deviceVideo = m_held->deviceVideo;
    QString term = QStringLiteral(" AND (") + idTerm(column, m_held->channels, values);
    if (!devices.empty()) {
        // The mask keeps the low 32 bits of the id, which are compared with the device ids:
        // 12884901895 (3 * 4294967296 + 7) gives 7. Values must be appended as the marks appear:
        // channels, devices, then device video.
        term += QStringLiteral(" OR ((%1 & 4294967295) IN (%2)").arg(column, CondSql::Marks(int(devices.size())));
        for (qint64 id : devices)
            values << id;
        if (!deviceVideo.empty()) {
            term += QStringLiteral(" AND %1 NOT IN (%2)").arg(column, CondSql::Marks(int(deviceVideo.size())));
            for (qint64 id : deviceVideo)
                values << id;
        }
        term += QLatin1Char(')');
    }
    return term + QLatin1Char(')');
}

// Without this a limited role could not see the wall just created, since SeesWall goes by the
// walls held. An unlimited session needs no entry.
void GiveNewWall(CServiceManagerPrivate& d, qint64 wallId, int wallType)
{
    qint64 roleId = 0;
    if (!limitedRole(d, roleId))
        return;
    const int kind = wallType == VIDEOWALL_TYPE_KVM ? 2 : 1;
    CUserStore::GiveRoleWall(*d.store, roleId, kind, wallId);
}


// True only for a logged-in session with login mode 0 whose user is still found in the store; the
// session's own copy of the user is not enough.
bool OwnPasswordChangeable(CServiceManagerPrivate& d)
{
    CUserBean session, stored;
    return d.session.LoggedIn() && d.session.QueryUserInfo(session) == SVC_OK && session.nLoginMode == 0
           && CUserStore::User(*d.store, session.lUserId, stored) == SVC_OK;
}

} // namespace SvcRights
