#include "svc/core/schema.h"

#include <QString>
#include <QStringList>

// The steps of the cloud accounts in the store's one version history (CSchema::Steps).
std::vector<CSchema::Step> CSchema::CloudSteps()
{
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
    };
}
