// The channels a limited role sees; whether the own password may change.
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

// False when the session sees every channel; else the channels it sees.
// True, with its role, when the session's role holds only listed resources.
bool limitedRole(CServiceManagerPrivate& d, qint64& roleId)
{
    CUserBean user;
    if (!d.store || !d.session.LoggedIn() || d.session.QueryUserInfo(user) != SVC_OK || user.nRoleId <= 0)
        return false;
    bool limited = false;
    if (CUserStore::RoleLimited(*d.store, user.nRoleId, limited) != SVC_OK || !limited)
        return false;
    roleId = user.nRoleId;
    return true;
}

bool sessionVisibleChannels(CServiceManagerPrivate& d, std::set<qint64>& ids, qint64* pRoleId = nullptr)
{
    qint64 roleId = 0;
    if (!limitedRole(d, roleId))
        return false;
    CUserStore::RoleChannels(*d.store, roleId, ids);
    if (pRoleId)
        *pRoleId = roleId;
    return true;
}

bool isInput(int chnType)
{
    return chnType == CHANNEL_TYPE_LOCAL_INPUT || chnType == CHANNEL_TYPE_LOCAL_INPUT_2;
}

// What the channel lists of a limited role keep: the video channels and the
// local inputs (the role editor's input-node channels) it holds a level of,
// and the decoder outputs of its own walls and of no wall; other kinds stay.
class ListedChannels
{
public:
    ListedChannels(CServiceManagerPrivate& d, qint64 roleId, const std::set<qint64>& held)
        : m_d(d), m_roleId(roleId), m_held(held)
    {
    }

    bool Keeps(const CChannelBean& chn)
    {
        if (chn.nChnType == CHANNEL_TYPE_VIDEO || isInput(chn.nChnType))
            return m_held.count(chn.lChnId) != 0;
        if (chn.nChnType != CHANNEL_TYPE_DECODER_OUTPUT)
            return true;
        if (!m_outputsRead)
            ReadOtherOutputs();
        return m_otherOutputs.count(chn.lChnId) == 0;
    }

    void Keep(std::list<CChannelBean>& channels)
    {
        channels.remove_if([this](const CChannelBean& chn) { return !Keeps(chn); });
    }

private:
    // The outputs bound to screens of walls the role does not hold (and of
    // none it holds); read once, on the first output listed.
    void ReadOtherOutputs()
    {
        m_outputsRead = true;
        std::set<qint64> walls;
        std::list<CVideoWallInfo> all;
        CUserStore::RoleWalls(*m_d.store, m_roleId, walls);
        CWallStore::Walls(*m_d.store, all);
        std::set<qint64> own;
        for (const CVideoWallInfo& wall : all) {
            std::set<qint64>& into = walls.count(wall.lWallId) ? own : m_otherOutputs;
            for (const auto& screen : wall.mapBind) {
                if (screen.second.lChnId > 0)
                    into.insert(screen.second.lChnId);
            }
        }
        for (qint64 id : own)
            m_otherOutputs.erase(id);
    }

    CServiceManagerPrivate& m_d;
    const qint64 m_roleId;
    const std::set<qint64>& m_held;
    bool m_outputsRead = false;
    std::set<qint64> m_otherOutputs;
};

} // namespace

namespace SvcRights {

bool VisibleChannelIds(CServiceManagerPrivate& d, std::set<qint64>& ids)
{
    ids.clear();
    return sessionVisibleChannels(d, ids);
}

void KeepVisibleChannels(CServiceManagerPrivate& d, std::list<CChannelBean>& channels)
{
    std::set<qint64> ids;
    qint64 roleId = 0;
    if (sessionVisibleChannels(d, ids, &roleId))
        ListedChannels(d, roleId, ids).Keep(channels);
}

void KeepVisibleChannels(CServiceManagerPrivate& d, std::map<qint64, std::list<CChannelBean>>& channels)
{
    std::set<qint64> ids;
    qint64 roleId = 0;
    if (!sessionVisibleChannels(d, ids, &roleId))
        return;
    ListedChannels listed(d, roleId, ids);
    for (auto it = channels.begin(); it != channels.end();) {
        listed.Keep(it->second);
        it = it->second.empty() ? channels.erase(it) : std::next(it);
    }
}

bool Scope::SeesChannel(qint64 chnId) const
{
    return !limited || channels.count(chnId) != 0;
}

bool Scope::SeesSource(qint64 sourceId) const
{
    if (!limited || channels.count(sourceId) != 0)
        return true;
    return deviceVideo.count(sourceId) == 0 && devices.count(DevIdOfChn(sourceId)) != 0;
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
    return !limited || walls.count(wallId) != 0;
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

QString idTerm(const QString& column, const std::set<qint64>& ids, QVariantList& values)
{
    if (ids.empty())
        return QStringLiteral("0");
    for (qint64 id : ids)
        values << id;
    return QStringLiteral("%1 IN (%2)").arg(column, CondSql::Marks(int(ids.size())));
}

} // namespace

QString Scope::ChannelTerm(const QString& column, QVariantList& values) const
{
    if (!limited)
        return QString();
    return QStringLiteral(" AND ") + idTerm(column, channels, values);
}

QString Scope::SourceTerm(const QString& column, QVariantList& values) const
{
    if (!limited)
        return QString();
    QString term = QStringLiteral(" AND (") + idTerm(column, channels, values);
    if (!devices.empty()) {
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

namespace {

// The walls of a limited session's role, roleId set; nothing for others.
Scope wallScopeOf(CServiceManagerPrivate& d, qint64& roleId)
{
    Scope scope;
    if (!limitedRole(d, roleId))
        return scope;
    scope.limited = true;
    CUserStore::RoleWalls(*d.store, roleId, scope.walls);
    return scope;
}

} // namespace

Scope WallScope(CServiceManagerPrivate& d)
{
    qint64 roleId = 0;
    return wallScopeOf(d, roleId);
}

Scope SessionScope(CServiceManagerPrivate& d)
{
    qint64 roleId = 0;
    Scope scope = wallScopeOf(d, roleId);
    if (!scope.limited)
        return scope;
    CUserStore::RoleChannels(*d.store, roleId, scope.channels);
    for (qint64 chn : scope.channels)
        scope.devices.insert(DevIdOfChn(chn));
    for (qint64 dev : scope.devices) {
        std::list<CChannelBean> video;
        d.store->Channels(dev, CHANNEL_TYPE_VIDEO, 0, video);
        for (const CChannelBean& c : video)
            scope.deviceVideo.insert(c.lChnId);
    }
    return scope;
}

void GiveNewWall(CServiceManagerPrivate& d, qint64 wallId, int wallType)
{
    qint64 roleId = 0;
    if (!limitedRole(d, roleId))
        return;
    const int kind = wallType == VIDEOWALL_TYPE_KVM ? 2 : 1;
    CUserStore::GiveRoleWall(*d.store, roleId, kind, wallId);
}

} // namespace SvcRights

namespace SvcRights {

bool OwnPasswordChangeable(CServiceManagerPrivate& d)
{
    CUserBean session, stored;
    return d.session.LoggedIn() && d.session.QueryUserInfo(session) == SVC_OK && session.nLoginMode == 0
           && CUserStore::User(*d.store, session.lUserId, stored) == SVC_OK;
}

} // namespace SvcRights
