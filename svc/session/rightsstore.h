#pragma once
// The rights of the demo installation in the store: the permissions each
// role holds, the roles that may edit walls, the UI capabilities the installation withholds (every other
// capability is offered) and the disk-mode flag.

#include <QtGlobal>
#include <list>

class CStore;

class CRightsStore
{
public:
    static constexpr int kMaxPermission = 38;   // permission ids 0..38
    static constexpr int kMaxCapability = 27;   // capability ids 0..27

    // 0 and offered (1) or withheld (0); capabilities outside 0..27 are
    // never offered.
    static int Capability(CStore& store, int capability, int& offered);
    static int SetCapability(CStore& store, int capability, bool offered);
    // 0 and whether the role holds the permission.
    static int RoleHolds(CStore& store, qint64 roleId, int permission, bool& holds);
    // The role's permissions in ascending order.
    static int RolePermissions(CStore& store, qint64 roleId, std::list<int>& out);
    // Replaces the role's permissions (ids outside 0..38 answer 2, nothing changes).
    static int SetRolePermissions(CStore& store, qint64 roleId, const std::list<int>& permissions);
    // 0 and whether the role may add, edit and delete walls and scenes (the
    // user's wall right).
    static int RoleEditsWalls(CStore& store, qint64 roleId, bool& edits);
    static int SetRoleEditsWalls(CStore& store, qint64 roleId, bool edits);
    static int DiskMode(CStore& store, int& value);
    static int SetDiskMode(CStore& store, int value);
};
