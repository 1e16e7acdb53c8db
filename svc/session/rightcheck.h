#pragma once
// Checks of the logged-in user's rights before the service accepts a change.
// Which operation asks which right is the operation table's (optable.h);
// these are the checks it and the operations whose arguments decide use.
// A refused change answers 5070, changes nothing, sends no notice and is
// logged at level 4. Without a session nothing is checked: the service's own
// callers before a login (start-up, tests) are not users.

#include "svc/device/beans_device.h"
#include "svc/session/beans_session.h"

#include <list>
#include <map>
#include <set>

class CServiceManagerPrivate;
class CStore;

namespace SvcRights {

// Permission ids of the checks.
constexpr int kScreenControl = 7;   // display power of the walls
constexpr int kWallOperate = 8;     // windows, plays, scenes and sequences on a wall
constexpr int kEditView = 9;        // adding, editing, renaming and deleting views
constexpr int kEditSequence = 11;   // adding, editing and deleting sequences
constexpr int kScenePlan = 12;      // scene sequence plans and their run control

// Whether user holds permission: a direct device login without a role of
// the installation holds every right the client knows; others by role.
bool Holds(CStore& store, const CUserBean& user, int permission);
// Whether the role may add, edit and delete walls and scenes.
bool RoleEditsWalls(CStore& store, qint64 roleId);

// 0, or 5070 when the session's user lacks the permission.
int Require(CServiceManagerPrivate& d, int permission, const char* operation);
// 0, or 5070 when the wall decoders ask for a per-user wall right
// (nUserWallRight) and the session's user lacks it (nWallRight).
int RequireWallEdit(CServiceManagerPrivate& d, const char* operation);
// Drops the video channels that the session's role holds no level of (a
// role written by the role editor); other roles and channels stay.
void KeepVisibleChannels(CServiceManagerPrivate& d, std::list<CChannelBean>& channels);
void KeepVisibleChannels(CServiceManagerPrivate& d, std::map<qint64, std::list<CChannelBean>>& channels);
// False when the session sees every channel; else ids holds the video
// channels it sees.
bool VisibleChannelIds(CServiceManagerPrivate& d, std::set<qint64>& ids);
// Whether the session's user is a user of the installation, who may change
// the own password (UserModifyPassword with the old one).
bool OwnPasswordChangeable(CServiceManagerPrivate& d);
// A refused batch: every item carries the refusal.
int RefuseItems(int rc, std::list<CBatchTaskResult>& items);

} // namespace SvcRights

// Opens the check of a right in a CServiceManager operation (after SVC_CALL).
#define SVC_NEED_RIGHT(permission, name)                                        \
    if (const int rightRc = SvcRights::Require(*d, (permission), (name)))      \
        return rightRc

#define SVC_NEED_WALL_EDIT(name)                                              \
    if (const int rightRc = SvcRights::RequireWallEdit(*d, (name)))          \
        return rightRc
