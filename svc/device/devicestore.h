#pragma once
// Adding, changing and deleting managed devices (encoders and decoders) in
// the store, each change in one write transaction.

#include "svc/beans.h"

#include <QString>
#include <list>

class CStore;

namespace CDeviceStore {

// Cameras a new encoder gets: 1 for an IPC, 4 for an NVR or another kind.
int CameraCountOf(int devType);
// The first problem of one record (0 none): 2 name or port, 5045 address.
int CheckRecord(const CDeviceBean& dev);
// Whether a device other than exceptId has the address.
int AddressUsed(CStore& store, const std::string& ip, qint64 exceptId, bool& used);

// Inserts the records (checked before, each against the store and the
// others), writing the new ids into them; the password sealed.
int Add(CStore& store, std::list<CDeviceBean>& lstDev);
// Name, address, port, user, protocol and (unless empty) the password.
int Modify(CStore& store, const CDeviceBean& dev);
// 8 when one id is no device; nothing deleted then.
int Delete(CStore& store, const std::list<qint64>& ids);
// PTZ flags of the device's channels; 8 for a channel of another device.
int SetPtz(CStore& store, qint64 devId, const std::list<CDeviceChannel>& lstChn);

} // namespace CDeviceStore
