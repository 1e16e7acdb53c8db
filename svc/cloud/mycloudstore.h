#pragma once
// The cloud devices of the device management page: what the simulated cloud
// knows (devices of accounts, unclaimed register codes, shares) and what this
// client keeps per account (management, the installation device, the local
// name). Read from the site file ("myCloud"), kept in the store.

#include "svc/cloud/beans_cloud.h"

#include <QJsonObject>
#include <QString>
#include <list>
#include <vector>

class CStore;
class QSqlDatabase;

namespace CMyCloudStore {

constexpr int kMaxDevices = 1024;        // own devices of one account
constexpr int kMaxManaged = 64;          // devices under management, own and shared
constexpr int kMaxRegCode = 30;
constexpr int kMaxRemarks = 30;
constexpr int kMaxName = 64;

struct Device
{
    qint64 id = 0;
    QString owner;
    QString regCode;
    QString name;
    QString ip;
    QString model;
    QString config;
    QString code;
    QString rights;
    int online = 0;
    int cameras = 1;
    quint32 capability = 0;
    int managed = 0;
};
struct Share
{
    qint64 device = 0;
    QString owner;
    QString to;
    QString rights;
    qint64 until = 0;
    QString remarks;
};
struct Site
{
    std::vector<Device> devices;
    std::vector<Share> shares;
};

// Reads and checks "myCloud" of a site document (optional).
bool ParseSite(const QJsonObject& root, Site& out, QString& error);
// Writes it inside the caller's transaction.
bool InsertSite(QSqlDatabase& db, const Site& site, QString& error);

// One device record of the account's view of a device (local name, management,
// installation id in lRelateId); 8 when the account neither owns it nor holds
// a running share of it.
int Record(CStore& store, const QString& account, qint64 devId, N_TIME_T now, CDeviceBean& out,
           quint32* capability = nullptr, int* cameras = nullptr);
// The four device sets at once, from one read transaction.
int Lists(CStore& store, const QString& account, N_TIME_T now, std::list<CDeviceBean>& all,
          std::list<CDeviceBean>& shared, std::list<CDeviceBean>& managed, std::list<CDeviceBean>& sharedManaged);

int CountOwned(CStore& store, const QString& account, int& count);
int CountManaged(CStore& store, const QString& account, int& count);
// Sets management and the installation device of one device.
int SetManaged(CStore& store, const QString& account, qint64 devId, int managed, qint64 installId);
int SetAlias(CStore& store, const QString& account, qint64 devId, const QString& alias);
int Alias(CStore& store, const QString& account, qint64 devId, QString& alias);
int RenameOnCloud(CStore& store, qint64 devId, const QString& name);
// Claims a register code for the account: 2037 unknown, 2070 already added.
int Claim(CStore& store, const QString& account, const QString& regCode, const QString& name, qint64& devId);
// Gives own devices back to the cloud (shares and local state go with them).
int Release(CStore& store, const QString& account, qint64 devId);
int SetOnline(CStore& store, qint64 devId, int online);

int AddShare(CStore& store, const QString& owner, qint64 devId, const CShareDevInfo& share);
int Shares(CStore& store, const QString& owner, std::list<CShareDevInfo>& out);
// Withdraws a share of the owner by its id; 8 when there is none.
int RemoveShare(CStore& store, const QString& owner, qint64 shareId);
// Withdraws every share of a device the account granted or was granted.
int RemoveShares(CStore& store, const QString& owner, qint64 devId, int& removed);

// The installation device of a managed one: its kind (devType > 0) and name
// (unless empty).
int SetInstallDevice(CStore& store, qint64 installId, int devType, const QString& name);
// The cloud capability word of an installation device that a managed cloud
// device joined as (0 for any other device).
int InstallCapability(CStore& store, qint64 installId, quint32& capability);
// Managed devices of the account that have not joined the installation yet.
int ManagedWithoutDevice(CStore& store, const QString& account, std::list<qint64>& ids);

// Test seam: n unclaimed (owner empty) or owned devices with fresh ids.
int SeedDevices(CStore& store, const QString& owner, int n, int managed);

} // namespace CMyCloudStore
