/*
 * Supplies the table definitions for two independent groups of cloud data, as steps 7 and 75 of
 * the version history. Step 7 creates the login accounts and the devices each one reaches, which
 * CCloudStore reads and writes. Step 75 creates the tables behind CMyCloudStore: one row per cloud
 * device, one row per account and device for what this client keeps, and one row per share. Rows
 * of the last two kinds point at a device row and go when it is deleted, which SQLite does only on
 * connections with foreign keys switched on.
 */
#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the cloud accounts in the store's one version history (CSchema::Steps).
std::vector<CSchema::Step> CSchema::CloudSteps()
{
    // The stores lean on these keys. SetManaged and SetAlias upsert on mycloud_local's (account,
    // dev_id), and AddShare on mycloud_shares' (dev_id, share_to); without those keys SQLite
    // rejects the statements. NOCASE makes "ab1" and "AB1" one register code, as ParseSite also
    // treats them. AUTOINCREMENT keeps the id of a deleted share from being given out again, so an
    // old id held by a client cannot hit a newer share. An install_id of 0 means no installation
    // device, which ManagedWithoutDevice and InstallCapability both rely on.
    return {
        {7,
         QStringLiteral("cloud accounts and the devices they reach"),
         {
             // Account passwords as salted hashes only.
             QStringLiteral("CREATE TABLE cloud_accounts ("
                            " id INTEGER PRIMARY KEY,"
                            " region INTEGER NOT NULL CHECK (region IN (0, 1)),"
                            " name TEXT NOT NULL COLLATE NOCASE,"
                            " password_hash TEXT NOT NULL,"
                            " UNIQUE (region, name))"),
             QStringLiteral("CREATE TABLE cloud_devices ("
                            " account_id INTEGER NOT NULL REFERENCES cloud_accounts(id) ON DELETE CASCADE,"
                            " dev_id TEXT NOT NULL,"
                            " name TEXT NOT NULL,"
                            " status INTEGER NOT NULL DEFAULT 0 CHECK (status IN (0, 1)),"
                            " user_name TEXT NOT NULL DEFAULT '',"
                            " sort_order INTEGER NOT NULL DEFAULT 0,"
                            " PRIMARY KEY (account_id, dev_id))"),
             QStringLiteral("CREATE INDEX idx_cloud_devices_order ON cloud_devices(account_id, sort_order)"),
             QStringLiteral("CREATE INDEX idx_cloud_devices_dev ON cloud_devices(dev_id)"),
         }},
        {75,
         QStringLiteral("cloud devices of the device management page and their shares"),
         {
             // owner '' : a register code the cloud knows that no account has added.
             QStringLiteral("CREATE TABLE IF NOT EXISTS mycloud_devices ("
                            " id INTEGER PRIMARY KEY,"
                            " owner TEXT NOT NULL DEFAULT '' COLLATE NOCASE,"
                            " reg_code TEXT NOT NULL UNIQUE COLLATE NOCASE,"
                            " name TEXT NOT NULL,"
                            " ip TEXT NOT NULL DEFAULT '',"
                            " model TEXT NOT NULL DEFAULT '',"
                            " dev_config TEXT NOT NULL DEFAULT '',"
                            " dev_code TEXT NOT NULL DEFAULT '',"
                            " share_rights TEXT NOT NULL DEFAULT '',"
                            " cloud_online INTEGER NOT NULL DEFAULT 0,"
                            " cameras INTEGER NOT NULL DEFAULT 1 CHECK (cameras BETWEEN 1 AND 64),"
                            " capability INTEGER NOT NULL DEFAULT 0,"
                            " sort_order INTEGER NOT NULL DEFAULT 0)"),
             QStringLiteral("CREATE INDEX IF NOT EXISTS idx_mycloud_devices_owner ON mycloud_devices(owner, sort_order)"),
             // What this client keeps per account and device: management, its
             // installation device and the local name.
             QStringLiteral("CREATE TABLE IF NOT EXISTS mycloud_local ("
                            " account TEXT NOT NULL COLLATE NOCASE,"
                            " dev_id INTEGER NOT NULL REFERENCES mycloud_devices(id) ON DELETE CASCADE,"
                            " managed INTEGER NOT NULL DEFAULT 0,"
                            " install_id INTEGER NOT NULL DEFAULT 0,"
                            " alias TEXT NOT NULL DEFAULT '',"
                            " PRIMARY KEY (account, dev_id))"),
             QStringLiteral("CREATE TABLE IF NOT EXISTS mycloud_shares ("
                            " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                            " dev_id INTEGER NOT NULL REFERENCES mycloud_devices(id) ON DELETE CASCADE,"
                            " owner TEXT NOT NULL COLLATE NOCASE,"
                            " share_to TEXT NOT NULL COLLATE NOCASE,"
                            " rights TEXT NOT NULL DEFAULT '',"
                            " valid_until INTEGER NOT NULL,"
                            " remarks TEXT NOT NULL DEFAULT '',"
                            " UNIQUE (dev_id, share_to))"),
         }},
    };
}
