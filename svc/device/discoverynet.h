#pragma once
// The simulated network that device discovery probes: the devices that
// answer, each with its address, kind and answer time, read from the store
// (seeded from the site file's "discovery" list).

#include "svc/device/beans_device.h"

#include <QJsonArray>
#include <QSqlDatabase>
#include <QString>
#include <list>
#include <string>

class CStore;

namespace CDiscoveryNet {

// The segment a probe without an address range reaches (the client's own).
extern const char* const kLocalSegment;   // "192.0.2."
// How long a probe listens for answers.
constexpr int kProbeWindowMs = 2000;

struct Device
{
    CDiscoveryBean bean;
    int nKindBit = 0;
    int nAnswerMs = 0;
};

// Whether text is a dotted IPv4 host address: four decimal octets without
// leading zeros, the first 1..223 but not 127, the last not 0 or 255.
bool IsHostIp(const std::string& ip);
// Whether text is a dotted IPv4 address (octets 0..255, no leading zeros).
bool IsDottedIp(const std::string& ip);
quint32 IpValue(const std::string& ip);

// Every device on the network, in answer order.
int Devices(CStore& store, std::list<Device>& out);
// The devices a search finds: class, mask and range as in DevSearchCond;
// 2 for a range that is not two addresses in order.
int Search(CStore& store, const DevSearchCond& cond, std::list<Device>& out);
// The devices between two addresses (both 0: the local segment).
int Range(CStore& store, quint32 start, quint32 end, std::list<Device>& out);

// A new address for the device named by the marker (its serial number, else
// its address and port): 8 not there, 5013 wrong user or password, 5045 an
// address, mask or gateway that is not valid, 2032 the address is taken.
int ModifyAddress(CStore& store, const CDeviceMarker& marker, const std::string& user, const std::string& password,
                  const CDeviceAddrBean& addr);

bool ValidateSeed(const QJsonArray& list, QString& error);
bool InsertSeed(QSqlDatabase& db, const QJsonArray& list, QString& error);

} // namespace CDiscoveryNet
