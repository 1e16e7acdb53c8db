// The channels a limited role sees; whether the own password may change.
#include "rightcheck.h"

#include "userstore.h"
#include "svc/core/servicemanager_p.h"
#include "svc/resultcode.h"

#include <set>

namespace {

// False when the session sees every channel; else the channels it sees.
bool sessionVisibleChannels(CServiceManagerPrivate& d, std::set<qint64>& ids)
{
    CUserBean user;
    if (!d.session.LoggedIn() || d.session.QueryUserInfo(user) != SVC_OK || user.nRoleId <= 0)
        return false;
    bool limited = false;
    if (CUserStore::RoleLimited(*d.store, user.nRoleId, limited) != SVC_OK || !limited)
        return false;
    CUserStore::RoleChannels(*d.store, user.nRoleId, ids);
    return true;
}

void dropHiddenChannels(const std::set<qint64>& ids, std::list<CChannelBean>& channels)
{
    channels.remove_if([&ids](const CChannelBean& chn) {
        return chn.nChnType == CHANNEL_TYPE_VIDEO && ids.count(chn.lChnId) == 0;
    });
}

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
    if (sessionVisibleChannels(d, ids))
        dropHiddenChannels(ids, channels);
}

void KeepVisibleChannels(CServiceManagerPrivate& d, std::map<qint64, std::list<CChannelBean>>& channels)
{
    std::set<qint64> ids;
    if (!sessionVisibleChannels(d, ids))
        return;
    for (auto it = channels.begin(); it != channels.end();) {
        dropHiddenChannels(ids, it->second);
        it = it->second.empty() ? channels.erase(it) : std::next(it);
    }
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
