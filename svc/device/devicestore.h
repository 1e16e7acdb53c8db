#pragma once
// Adding, changing and deleting managed devices (encoders and decoders) in
// the store, each change in one write transaction.

#include "svc/device/beans_device.h"

#include <QString>
#include <list>

class CStore;

namespace CDeviceStore {

// Cameras a new encoder gets: 1 for an IPC, 4 for an NVR or another kind.
int CameraCountOf(int devType);
// What an added device's channels offer, as the seeded ones of a site
// file: a camera live (0x1), playback (0x2), a recording schedule (0x1000)
// and camera alarm linkage (0x2000), its encoder configuration (feature
// 0x8000); a decoder has four outputs.
constexpr quint32 kCameraAbility = 0x1 | 0x2 | 0x1000 | 0x2000;
constexpr quint32 kCameraFeature = 0x8000;
constexpr quint32 kOutputAbility = 0x1;
constexpr int kDecoderOutputs = 4;
// Privilege word of a camera: live, playback, download and, with PTZ, 8.
constexpr int CameraPrivilege(bool ptz) { return 1 | 2 | 4 | (ptz ? 8 : 0); }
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
