/*
 * Builds a fixed list of database steps, each made of a version number, a short description and
 * its SQL statements; nothing is executed here. Later entries lean on earlier ones: 62 and 151
 * read or watch the roles table made in 45, and 62 also writes to role_permissions from 8. The
 * tables users, walls, wall_screens and channels are altered, referenced or watched here without
 * being created here, so they must exist by the time these steps run. Steps 8, 29, 45 and 62 also
 * seed rows for the default roles. The triggers of 151 feed the single counter row that
 * CUserStore::ScopeVersion reads.
 */
#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the login devices, users, roles and rights in the store's one version history (CSchema::Steps).
std::vector<CSchema::Step> CSchema::SessionSteps()
{
    // The recursive query of step 8 yields x from 0 to 38, so role 1 gets 39 rights. The triggers
    // of step 151 run once per changed row: storing 12 channel levels for a role raises the
    // version by 12, so two versions tell whether something changed, not how many edits there
    // were. The column lists keep unrelated writes out, such as a new role name, but an UPDATE
    // naming a listed column counts even if the value stays the same. IF NOT EXISTS and OR IGNORE
    // let step 151 run twice and keep the counter where it stands instead of starting again at 0.
    return {
        {6,
         QStringLiteral("login devices of the full mode and the devices on the simulated network"),
         {
             // Passwords are sealed (CCommonUtil::Encrypt).
             QStringLiteral("CREATE TABLE login_devices ("
                            " id INTEGER PRIMARY KEY CHECK (id > 0 AND id < 2147483648),"
                            " name TEXT NOT NULL,"
                            " ip TEXT NOT NULL,"
                            " port INTEGER NOT NULL CHECK (port BETWEEN 1 AND 65535),"
                            " user_name TEXT NOT NULL DEFAULT '',"
                            " password TEXT NOT NULL DEFAULT '',"
                            " sub_type INTEGER NOT NULL,"
                            " sort_order INTEGER NOT NULL DEFAULT 0,"
                            " UNIQUE (ip, port))"),
             QStringLiteral("CREATE INDEX idx_login_devices_type ON login_devices(sub_type, sort_order)"),
             QStringLiteral("CREATE TABLE network_devices ("
                            " ip TEXT NOT NULL,"
                            " port INTEGER NOT NULL CHECK (port BETWEEN 1 AND 65535),"
                            " name TEXT NOT NULL,"
                            " sub_type INTEGER NOT NULL,"
                            " user_name TEXT NOT NULL DEFAULT '',"
                            " password TEXT NOT NULL DEFAULT '',"
                            " status INTEGER NOT NULL DEFAULT 1,"
                            " model TEXT NOT NULL DEFAULT '',"
                            " serial TEXT NOT NULL DEFAULT '',"
                            " sort_order INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (ip, port))"),
         }},
        {8,
         QStringLiteral("user rights: permissions of roles, capabilities the installation withholds"),
         {
             QStringLiteral("CREATE TABLE role_permissions ("
                            " role_id INTEGER NOT NULL,"
                            " permission INTEGER NOT NULL CHECK (permission >= 0),"
                            " PRIMARY KEY (role_id, permission))"),
             // A capability without a row is offered.
             QStringLiteral("CREATE TABLE ui_capabilities_off (capability INTEGER PRIMARY KEY CHECK (capability >= 0))"),
             // Installations seeded before rights existed: the administrator
             // role holds every right.
             QStringLiteral("INSERT INTO role_permissions (role_id, permission)"
                            " WITH RECURSIVE n(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM n WHERE x < 38)"
                            " SELECT 1, x FROM n"),
         }},
        {29,
         QStringLiteral("roles that may add, edit and delete walls and scenes"),
         {
             QStringLiteral("CREATE TABLE role_wall_edit (role_id INTEGER PRIMARY KEY)"),
             // As with the permissions: the administrator role may.
             QStringLiteral("INSERT INTO role_wall_edit (role_id) VALUES (1)"),
         }},
        {45,
         QStringLiteral("roles: names, system permission groups and resource levels"),
         {
             // res_limited 1: the role sees only the channels it holds a
             // level of (roles written by the role editor); the default
             // roles 1 to 3 see every channel.
             QStringLiteral("CREATE TABLE roles ("
                            " id INTEGER PRIMARY KEY,"
                            " name TEXT NOT NULL UNIQUE,"
                            " user_manage INTEGER NOT NULL DEFAULT 0,"
                            " dev_manage INTEGER NOT NULL DEFAULT 0,"
                            " wall_manage INTEGER NOT NULL DEFAULT 0,"
                            " operator_manage INTEGER NOT NULL DEFAULT 0,"
                            " res_limited INTEGER NOT NULL DEFAULT 0 CHECK (res_limited IN (0, 1)))"),
             QStringLiteral("INSERT INTO roles (id, name, user_manage, dev_manage, wall_manage, operator_manage)"
                            " VALUES (1, 'Administrator', 1, 1, 1, 1), (2, 'Operator', 0, 0, 0, 0),"
                            " (3, 'Guest', 0, 0, 0, 0)"),
             // kind 0 channels, 1 video walls, 2 operator walls; level 0..3.
             QStringLiteral("CREATE TABLE role_resources ("
                            " role_id INTEGER NOT NULL REFERENCES roles(id) ON DELETE CASCADE,"
                            " kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)),"
                            " res_id INTEGER NOT NULL,"
                            " level INTEGER NOT NULL CHECK (level BETWEEN 0 AND 3),"
                            " PRIMARY KEY (role_id, kind, res_id))"),
         }},
        {46,
         QStringLiteral("user permissions"),
         {
             // perms_set 0: never written, the level's default applies
             // (everything for levels 0 and 1, nothing for level 2).
             QStringLiteral("ALTER TABLE users ADD COLUMN perms_set INTEGER NOT NULL DEFAULT 0 CHECK (perms_set IN (0, 1))"),
             // perm: a normal permission id; res_id null for the entry itself.
             QStringLiteral("CREATE TABLE user_perms ("
                            " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                            " perm INTEGER NOT NULL,"
                            " res_id INTEGER)"),
             QStringLiteral("CREATE INDEX idx_user_perms ON user_perms(user_id, perm)"),
         }},
        {62,
         QStringLiteral("alarm acknowledgement right of the operator role"),
         {
             // Acknowledging asks right 35; the operator role acknowledged before.
             QStringLiteral("INSERT OR IGNORE INTO role_permissions (role_id, permission)"
                            " SELECT 2, 35 WHERE EXISTS (SELECT 1 FROM roles WHERE id = 2)"),
         }},
        {151,
         QStringLiteral("version of what the roles see"),
         {
             // Every change of what a role's scope is read from counts up the
             // version, whoever makes it: its roles and their resources, the
             // walls and their screens' outputs, the channels of devices.
             // Runs again on a store set back to an older version.
             QStringLiteral("CREATE TABLE IF NOT EXISTS scope_version ("
                            " id INTEGER PRIMARY KEY CHECK (id = 1), version INTEGER NOT NULL)"),
             QStringLiteral("INSERT OR IGNORE INTO scope_version (id, version) VALUES (1, 0)"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_scope_roles_insert"
                            " AFTER INSERT ON roles"
                            " BEGIN UPDATE scope_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_scope_roles_update"
                            " AFTER UPDATE OF res_limited ON roles"
                            " BEGIN UPDATE scope_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_scope_roles_delete"
                            " AFTER DELETE ON roles"
                            " BEGIN UPDATE scope_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_scope_role_resources_insert"
                            " AFTER INSERT ON role_resources"
                            " BEGIN UPDATE scope_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_scope_role_resources_update"
                            " AFTER UPDATE ON role_resources"
                            " BEGIN UPDATE scope_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_scope_role_resources_delete"
                            " AFTER DELETE ON role_resources"
                            " BEGIN UPDATE scope_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_scope_walls_insert"
                            " AFTER INSERT ON walls"
                            " BEGIN UPDATE scope_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_scope_walls_delete"
                            " AFTER DELETE ON walls"
                            " BEGIN UPDATE scope_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_scope_wall_screens_insert"
                            " AFTER INSERT ON wall_screens"
                            " BEGIN UPDATE scope_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_scope_wall_screens_update"
                            " AFTER UPDATE OF wall_id, output_chn_id ON wall_screens"
                            " BEGIN UPDATE scope_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_scope_wall_screens_delete"
                            " AFTER DELETE ON wall_screens"
                            " BEGIN UPDATE scope_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_scope_channels_insert"
                            " AFTER INSERT ON channels"
                            " BEGIN UPDATE scope_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_scope_channels_update"
                            " AFTER UPDATE OF id, device_id, chn_type ON channels"
                            " BEGIN UPDATE scope_version SET version = version + 1; END"),
             QStringLiteral("CREATE TRIGGER IF NOT EXISTS trg_scope_channels_delete"
                            " AFTER DELETE ON channels"
                            " BEGIN UPDATE scope_version SET version = version + 1; END"),
         }},
    };
}
