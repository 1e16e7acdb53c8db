#pragma once
// Checks of the logged-in user's rights before the service accepts a change.
// Which operation asks which right is the operation table's (optable.h);
// these are the checks it and the operations whose arguments decide use.
// A refused change answers 5070, changes nothing, sends no notice and is
// logged at level 4. Without a session nothing is checked: the service's own
// callers before a login (start-up, tests) are not users.

#include "svc/device/beans_device.h"
#include "svc/session/beans_session.h"

#include <QString>
#include <QVariantList>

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
// Drops from a channel list what the session's role (one written by the
// role editor) does not hold: the video channels and local inputs it holds
// no level of, and the decoder outputs of walls it does not hold (an output
// of one of its walls, or of no wall, stays). Other roles keep every channel,
// and every role the other kinds.
void KeepVisibleChannels(CServiceManagerPrivate& d, std::list<CChannelBean>& channels);
void KeepVisibleChannels(CServiceManagerPrivate& d, std::map<qint64, std::list<CChannelBean>>& channels);
// False when the session sees every channel; else ids holds the video
// channels it sees.
bool VisibleChannelIds(CServiceManagerPrivate& d, std::set<qint64>& ids);
// What the session's role sees: a role written by the role editor sees the
// video channels and walls it holds a level of; any other session (and no
// session) sees everything. Every read by source, every wall list and
// every notice of a channel asks this one scope.
struct Scope
{
    bool limited = false;
    std::set<qint64> channels;      // the video channels held
    std::set<qint64> devices;       // the devices of those channels
    std::set<qint64> deviceVideo;   // every video channel of those devices
    std::set<qint64> walls;         // the walls and operator walls held

    // A record of one video channel.
    bool SeesChannel(qint64 chnId) const;
    // A record by its source: a video channel the role holds, or a device
    // or another of its channels (alarm input, door, ...) of a device one of
    // whose held cameras it is.
    bool SeesSource(qint64 sourceId) const;
    bool SeesWall(qint64 wallId) const;
    // An operation on one wall: 0, or 5070 when the scope does not see it.
    int RequireWall(qint64 wallId) const;
    // " AND ..." limiting a column of channel ids (of source ids) to the
    // scope, its values appended; "" when nothing is limited.
    QString ChannelTerm(const QString& column, QVariantList& values) const;
    QString SourceTerm(const QString& column, QVariantList& values) const;
    // Drops the items whose id (idOf) the scope does not see.
    template <class List, class IdOf>
    void KeepChannels(List& items, IdOf idOf) const
    {
        if (limited)
            items.remove_if([&](const typename List::value_type& v) { return !SeesChannel(idOf(v)); });
    }
    // A read of one channel: 0, or 5070 when the scope does not see it.
    int RequireChannel(qint64 chnId) const;
    // A read of listed channels keeps those the scope sees: 0, or 5070 (the
    // list unchanged) when it sees none of a list that held some.
    template <class Ids>
    int KeepChannelIds(Ids& ids) const
    {
        if (!limited || ids.empty())
            return 0;
        Ids kept;
        for (qint64 id : ids) {
            if (SeesChannel(id))
                kept.push_back(id);
        }
        if (kept.empty())
            return RequireChannel(ids.front());
        ids.swap(kept);
        return 0;
    }
    template <class List, class IdOf>
    void KeepWalls(List& items, IdOf idOf) const
    {
        if (limited)
            items.remove_if([&](const typename List::value_type& v) { return !SeesWall(idOf(v)); });
    }
};
// The scope of the session's role (read from the store on each call).
Scope SessionScope(CServiceManagerPrivate& d);
// The same for its walls alone (SeesWall, RequireWall, KeepWalls), without
// reading its channels: for wall calls and wall notices.
Scope WallScope(CServiceManagerPrivate& d);
// A wall the session added: a role that holds only its listed walls gets
// it, so that the session sees what it added.
void GiveNewWall(CServiceManagerPrivate& d, qint64 wallId, int wallType);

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

// Opens an operation on one wall (after SVC_CALL): a session whose role does
// not hold the wall is answered 5070; the service's own work is not asked.
#define SVC_NEED_WALL(wallId)                                                           \
    if (const int wallRc = call.outermost ? SvcRights::WallScope(*d).RequireWall(wallId) : 0) \
        return wallRc

#define SVC_NEED_WALL_ITEMS(wallId, items)                                              \
    if (const int wallRc = call.outermost ? SvcRights::WallScope(*d).RequireWall(wallId) : 0) \
        return SvcRights::RefuseItems(wallRc, items)

#define SVC_NEED_WALL_EDIT(name)                                              \
    if (const int rightRc = SvcRights::RequireWallEdit(*d, (name)))          \
        return rightRc
