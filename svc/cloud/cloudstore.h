#pragma once
// Cloud accounts of the demo installation and the devices (VMS servers)
// each account reaches: read from the site file ("cloudAccounts"), kept in
// the store. Account passwords are kept as salted hashes only.

#include "svc/cloud/beans_cloud.h"
#include "svc/session/beans_session.h"

#include <QJsonObject>
#include <QString>
#include <list>
#include <vector>

class CStore;
class QSqlDatabase;

class CCloudStore
{
public:
    struct Device
    {
        QString id;
        QString name;
        int status = 0;
        QString user;
    };
    struct Account
    {
        qint64 id = 0;
        int region = 0;
        QString name;
        QString hash;
        std::vector<Device> devices;
    };
    using Site = std::vector<Account>;

    // Reads and checks "cloudAccounts" of a site document (optional). Each
    // device's user must be one of the document's users.
    static bool ParseSite(const QJsonObject& root, Site& out, QString& error);
    // Writes parsed accounts inside the caller's transaction.
    static bool InsertSite(QSqlDatabase& db, const Site& site, QString& error);

    // The account of a region by name (case-insensitive): 0 and its id and
    // hash; 8 when there is none.
    static int FindAccount(CStore& store, int region, const QString& name, qint64& id, QString& hash);
    // Replaces the account's password hash (a renewed hash form).
    static int SetAccountHash(CStore& store, qint64 id, const QString& hash);
    // The account's devices in display order.
    static int Devices(CStore& store, qint64 accountId, std::list<CCloudDevBean>& out);
    // One device of the account; 8 when the account does not reach it.
    static int FindDevice(CStore& store, qint64 accountId, const std::string& devId, CCloudDevBean& out);
    // Sets the online state of a device in every account that reaches it;
    // changed tells whether any row differed. 8 for an unknown device.
    static int SetDeviceStatus(CStore& store, const std::string& devId, int status, bool& changed);
    // The site user of that name as the session's record (no session fields).
    static int FindUser(CStore& store, const QString& name, CUserBean& out);
};
