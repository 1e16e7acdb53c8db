#pragma once
// Checks of the logged-in user's rights before the service accepts a change.
// Which operation asks which right is the operation table's (optable.h);
// these are the checks it and the operations whose arguments decide use.
// A refused change answers 5070, changes nothing, sends no notice and is
// logged at level 4. Without a session nothing is checked: the service's own
// callers before a login (start-up, tests) are not users.

#include "svc/device/beans_device.h"
#include "svc/session/beans_session.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <QVariantList>

#include <list>
#include <map>
#include <memory>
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
// What the session's role sees: a role written by the role editor sees the
// video channels, local inputs and walls it holds a level of; any other
// session (and no session) sees everything. Every read by source, every
// channel and wall list and every notice of a channel or wall asks this one
// scope. A copy is cheap: copies share what the role holds.
class Scope
{
public:
    // What a limited role holds.
    struct Held
    {
        std::set<qint64> channels;      // the video channels and inputs held
        std::set<qint64> devices;       // the devices of those channels
        std::set<qint64> deviceVideo;   // every video channel of those devices
        std::set<qint64> walls;         // the walls and operator walls held
        std::set<qint64> otherOutputs;  // decoder outputs only of walls it does not hold
    };

    // Sees everything.
    Scope() = default;
    explicit Scope(std::shared_ptr<const Held> held) : m_held(std::move(held)) {}

    bool Limited() const { return m_held != nullptr; }
    // The channels held (empty when not limited).
    const std::set<qint64>& Channels() const;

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
    // A channel list keeps the video channels and local inputs held and
    // the decoder outputs of the role's walls (or of no wall); other kinds
    // stay. The map drops the devices left without channels.
    bool ListsChannel(const CChannelBean& chn) const;
    void KeepListed(std::list<CChannelBean>& channels) const;
    void KeepListed(std::map<qint64, std::list<CChannelBean>>& channels) const;
    // Drops the items whose id (idOf) the scope does not see.
    template <class List, class IdOf>
    void KeepChannels(List& items, IdOf idOf) const
    {
        if (Limited())
            items.remove_if([&](const typename List::value_type& v) { return !SeesChannel(idOf(v)); });
    }
    // A read of one channel: 0, or 5070 when the scope does not see it.
    int RequireChannel(qint64 chnId) const;
    // A read of listed channels keeps those the scope sees: 0, or 5070 (the
    // list unchanged) when it sees none of a list that held some.
    template <class Ids>
    int KeepChannelIds(Ids& ids) const
    {
        if (!Limited() || ids.empty())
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
        if (Limited())
            items.remove_if([&](const typename List::value_type& v) { return !SeesWall(idOf(v)); });
    }

private:
    std::shared_ptr<const Held> m_held;
};

// The session's scope, kept by the service (CServiceManagerPrivate::scopeCache):
// read from the store once per session and again only after the store's
// scope version moved (its triggers count every change of roles, their
// resources, walls, screen outputs and channels, whoever writes them). The
// version is looked at after a commit of the process, and at least once a
// second for writers outside it.
Scope SessionScope(CServiceManagerPrivate& d);

// The kept scope of one service.
class ScopeCache
{
public:
    // Forgets the scope (service start and stop).
    void Clear();

private:
    friend Scope SessionScope(CServiceManagerPrivate& d);
    QMutex m_mutex;
    bool m_valid = false;
    quint64 m_session = 0;        // the session generation it is of
    qint64 m_version = -1;        // the store's scope version it was read at
    quint64 m_checkedCommits = 0; // the commits by its last look at the version
    QElapsedTimer m_checkedAt;
    Scope m_scope;
};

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
    if (const int wallRc = call.outermost ? SvcRights::SessionScope(*d).RequireWall(wallId) : 0) \
        return wallRc

#define SVC_NEED_WALL_ITEMS(wallId, items)                                              \
    if (const int wallRc = call.outermost ? SvcRights::SessionScope(*d).RequireWall(wallId) : 0) \
        return SvcRights::RefuseItems(wallRc, items)

#define SVC_NEED_WALL_EDIT(name)                                              \
    if (const int rightRc = SvcRights::RequireWallEdit(*d, (name)))          \
        return rightRc
