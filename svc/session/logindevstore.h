#pragma once
// The login devices of the full mode in the store, and the devices of the
// simulated network that a client can reach directly (decoders, video wall
// controllers, distributed devices) with their own credentials and online
// state. Passwords are kept sealed with CCommonUtil::Encrypt in both tables;
// records handed out carry USER_PASSWORD_PLACEHOLDER for a stored password
// (empty for none), never the password. No password is ever logged.

#include "svc/device/beans_device.h"

#include <QJsonArray>
#include <QString>
#include <list>

class CStore;
class QSqlDatabase;

class CLoginDevStore
{
public:
    // Whether the sub type is one of the three login-device sub types.
    static bool IsLoginSubType(int subType);
    // Whether the text is a dotted IPv4 host address (not 0.x.x.x, 127.x,
    // 224 and up, nor ending in .0 or .255).
    static bool IsHostAddress(const std::string& ip);

    static int List(CStore& store, int subType, std::list<CDeviceBean>& out);
    // Writes the new id into dev.lDevId on success.
    static int Add(CStore& store, CDeviceBean& dev);
    static int Modify(CStore& store, qint64 devId, const CDeviceBean& dev);
    static int Remove(CStore& store, qint64 devId);
    // subType -1: any sub type. exists tells the answer.
    static int Exists(CStore& store, const std::string& ip, int port, int subType, bool& exists);
    static int ByAddress(CStore& store, const std::string& ip, int port, CDeviceBean& out);

    // What a device tells about itself when a login succeeds.
    struct ConnectInfo
    {
        std::string name;
        std::string model;
        std::string version;
    };
    // The device of the simulated network at ip:port checks the credentials:
    // 0, 2035 (none there or offline), 5013 (refused), 5045 (bad address).
    // info receives the device's own name, model and version on success.
    // The password given, or for USER_PASSWORD_PLACEHOLDER the stored
    // password of the login device at ip:port (opened).
    static std::string PasswordFor(CStore& store, const std::string& ip, int port, const std::string& given);
    // A USER_PASSWORD_PLACEHOLDER password is the stored login device's.
    static int Connect(CStore& store, const std::string& ip, int port, const std::string& user,
                       const std::string& password, ConnectInfo* info = nullptr);
    // Every online device of the simulated network as a discovery answer.
    static int NetworkDevices(CStore& store, std::list<CDiscoveryBean>& out);
    // Simulation: online state of a network device; changed tells whether
    // it differed. 8 when there is no device at that address.
    static int SetNetworkStatus(CStore& store, const std::string& ip, int port, int status, bool& changed);

    // Simulation: how long a connection test or device login takes (ms).
    static void SetConnectDelay(int ms);
    static int ConnectDelay();

    // Site file section "login_devices": checks it, and inserts it inside
    // the seeding transaction.
    static bool ValidateSeed(const QJsonArray& list, QString& error);
    static bool InsertSeed(QSqlDatabase& db, const QJsonArray& list, QString& error);
};
