/*
 * Turns the question of whether the logged-in user may make a change into a result code, from the
 * session's user and the role rows in the store. Require and RequireWallEdit both fetch the
 * session's user first and answer SVC_OK when nobody is logged in. Their refusals pass through one
 * helper, so a refusal is logged and answered alike. The checks only read, so a caller must run
 * them before it changes anything.
 */
#include "rightcheck.h"

#include "rightsstore.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/wall/wallcfgstore.h"

#include <QCoreApplication>
#include <QThread>

namespace {

int refuseRight(const char* operation, const QString& why)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "rightcheck",
                            __LINE__, QStringLiteral("%1 refused: %2").arg(QLatin1String(operation), why));
    return SVC_ERR_NO_PERMISSION;
}

} // namespace

namespace SvcRights {

bool Holds(CStore& store, const CUserBean& user, int permission)
{
    // For this login the id range alone decides, without a query: 0 and 38 are held, -1 and 39 are
    // not.
    if (user.nLoginMode == 1 && user.nRoleId == 0)
        return permission >= 0 && permission <= CRightsStore::kMaxPermission;
    bool holds = false;
    // A failed query counts as not held, so a store error refuses instead of granting.
    return CRightsStore::RoleHolds(store, user.nRoleId, permission, holds) == SVC_OK && holds;
}

bool RoleEditsWalls(CStore& store, qint64 roleId)
{
    bool edits = false;
    return CRightsStore::RoleEditsWalls(store, roleId, edits) == SVC_OK && edits;
}

int Require(CServiceManagerPrivate& d, int permission, const char* operation)
{
    CUserBean user;
    if (!d.session.LoggedIn() || d.session.QueryUserInfo(user) != SVC_OK)
        return SVC_OK;
    if (Holds(*d.store, user, permission))
        return SVC_OK;
    return refuseRight(operation, QStringLiteral("user %1 lacks right %2")
                                      .arg(QString::fromStdString(user.strUserName))
                                      .arg(permission));
}

int RequireWallEdit(CServiceManagerPrivate& d, const char* operation)
{
    CUserBean user;
    // A user with a wall right passes here, before the decoders' capability is read at all.
    if (!d.session.LoggedIn() || d.session.QueryUserInfo(user) != SVC_OK || user.nWallRight != 0)
        return SVC_OK;
    CRXCCapability cap;
    // Without the decoders' word the right is asked for: a refusal is safer.
    if (CWallCfgStore::DecoderCapability(*d.store, 0, cap) == SVC_OK && cap.nUserWallRight == 0)
        return SVC_OK;
    return refuseRight(operation, QStringLiteral("user %1 may not edit walls")
                                      .arg(QString::fromStdString(user.strUserName)));
}

// Returns rc unchanged, so a batch operation can mark its items and leave in one statement.
int RefuseItems(int rc, std::list<CBatchTaskResult>& items)
{
    for (CBatchTaskResult& item : items)
        item.nResult = rc;
    return rc;
}

} // namespace SvcRights
