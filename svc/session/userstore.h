#pragma once
// Users and roles in the store: the user records with their levels, roles
// and permissions, the roles with their system permission groups and
// resource levels. Rules about who may change what live in the operations
// (servicemanager_users.cpp); this class only reads and writes.

#include "svc/session/beans_session.h"

#include <list>
#include <set>

class CStore;

class CUserStore
{
public:
    static constexpr int kMaxUsers = 128;
    static constexpr int kMaxRoles = 64;   // default roles included
    static constexpr int kDefaultIds = 3;  // users and roles 1..3 stay
    static constexpr int kMaxRoleName = 32;

    // Records without the password (strPassword the placeholder); with
    // bFull the permissions too.
    static int Users(CStore& store, std::list<CUserBean>& out, bool bFull);
    static int User(CStore& store, qint64 userId, CUserBean& out);
    // Whether the user's permissions were ever written (else the level's
    // default: all for levels 0 and 1, none for level 2).
    static int PermsSet(CStore& store, qint64 userId, bool& set);
    static int UserCount(CStore& store, int& count);
    // 0 when no other user (id != exceptId) has the name, case ignored; 2033.
    static int CheckUserName(CStore& store, const std::string& name, qint64 exceptId);

    // Writes a new user (id assigned into user.lUserId) with the hash.
    static int AddUser(CStore& store, CUserBean& user, const QString& hash);
    // Name, level, role and permissions; the hash when not empty.
    static int ModifyUser(CStore& store, const CUserBean& user, const QString& hash);
    static int SetPasswordHash(CStore& store, qint64 userId, const QString& hash);
    static int DeleteUsers(CStore& store, const std::list<qint64>& ids);

    static int Roles(CStore& store, std::list<CRoleBean>& out, bool bFull);
    static int Role(CStore& store, qint64 roleId, CRoleBean& out);
    // Whether the role sees only the channels it holds a level of.
    static int RoleLimited(CStore& store, qint64 roleId, bool& limited);
    // New devices: every limited role that holds each camera of the other
    // devices gets the new devices' cameras too, at the highest level it
    // holds.
    static int ExtendFullRoles(CStore& store, const std::list<qint64>& newDevIds);
    static int RoleCount(CStore& store, int& count);
    // 0 when no other role has exactly the name; 2033.
    static int CheckRoleName(CStore& store, const QString& name, qint64 exceptId);
    // Writes a role written by an operator: its groups, resource levels and
    // the rights they give; AddRole assigns the id.
    static int AddRole(CStore& store, CRoleBean& role);
    static int ModifyRole(CStore& store, const CRoleBean& role);
    // Deletes the roles; their users keep no role.
    static int DeleteRoles(CStore& store, const std::list<qint64>& ids);
    // The version of what the roles see, counted up by every change of the
    // roles, their resources, the walls, their screens and the channels.
    static int ScopeVersion(CStore& store, qint64& version);
    // The channels the role holds a level above 0 of.
    static int RoleChannels(CStore& store, qint64 roleId, std::set<qint64>& out);
    // The walls and operator walls the role holds a level above 0 of.
    static int RoleWalls(CStore& store, qint64 roleId, std::set<qint64>& out);
    // Gives the role level 1 of a wall (kind 1) or operator wall (kind 2)
    // it holds no level of.
    static int GiveRoleWall(CStore& store, qint64 roleId, int kind, qint64 wallId);
};
