#pragma once
// Seams into the service library's core for tests and benchmarks only.

#include "svc/core/beans_core.h"
#include "svc/encode/beans_encode.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <list>
#include <map>

namespace svc_test {

// Log capture: while enabled, every SysLog line is also kept in memory.
struct LogLine
{
    int level = 0;
    QString source;
    int line = 0;
    QString text;
};
void StartLogCapture();
QList<LogLine> CapturedLog();
void StopLogCapture();

// What DecGetEncodeCapability / DevGetEncodeInfo answer for a channel, in
// place of its stored settings, also records no device sends (counts past
// the arrays, unknown stream types); null goes back to the stored ones.
void SetEncodeRecords(CHN_ID chnId, const tagVideoCapabilityInfo* cap, const tagVideoStreamInfoList* streams);

// Failure injection: the named operation (e.g. "OrgGetOrgList") answers the
// code, leaving its outputs empty, until cleared. times < 0: until cleared.
// "GetSysConfig.<type>" and "SetSysConfig.<type>" fail one settings record.
void FailOperation(const char* operation, int code, int times = -1);
void ClearFailures();

// Runs fn once, on the thread of the next write transaction of the store,
// just before that transaction begins (another writer's commit there).
void BeforeNextWriteTx(std::function<void()> fn);

// Runs fn once, with the path, on the thread of the next regular-file open
// (svc/core/regularfile.h), between the look at the name and the open.
void BeforeNextRegularOpen(std::function<void(const QString&)> fn);

// Publishes a notice to the observers of a group, as the library would.
void InjectEvent(const CEventBean& event, tagEventGroup group);

// Waits until every notice queued so far has been delivered.
bool WaitForEvents(int timeoutMs = 5000);

// Replaces the executable folder and the data folder (each ending with "/").
// An empty text restores the default.
void SetModulePath(const QString& path);
void SetDataPath(const QString& path);
void SetSiteFile(const QString& path);

// Simulation: sets a device's online state (0 or 1) as if the device had
// gone off or come back. Emits group 0 codes 0 (device, state), 33 and 34
// when the state changed. 0, 1 before start-up, 8 for an unknown device.
int SetDeviceStatus(DEV_ID devId, int status);

// Simulation: replaces a channel's privilege word (bit 0 live, ...); GetChnInfo
// answers the new word and group 0 hears that the channels changed. 0, 1
// before start-up, 8 for an unknown channel.
int SetChannelPrivilege(CHN_ID chnId, int privilege);

// Simulation: whether the walls' decoders take the automatic stream, as
// VideoWallGetCap reports it. 0, 1 before start-up.
int SetWallAutoStream(bool supported);

// Simulation: whether a wall's decoder decodes channels, as the decode flag
// of VideoWallGetCap reports it (all do until set). 0, 1 before start-up.
int SetWallDecoding(WALL_ID wallId, bool supported);

// Simulation: the camera preview, local-input preview, preview override and
// input configuration values VideoWallGetCap reports (default 1, 1, 0, 1).
// 0, 1 before start-up.
int SetWallPreviewCap(int chnPreview, int inputPreview, int previewOverride, int inputCfg);

// Rights: offer or withhold a UI capability (0..27); replace the
// permissions of a role; set what GetDiskMode answers. 0, 1 before start-up.
int SetUiCapability(int capability, bool offered);
int SetRolePermissions(qint64 roleId, const std::list<int>& permissions);
int RolePermissions(qint64 roleId, std::list<int>& permissions);
// Replaces the channel levels of a role in the running store as another
// writer would, also of the session's own role (which the role editor
// refuses). 0, 1 before start-up, 8 for an unknown role.
int SetRoleChannels(qint64 roleId, const std::map<qint64, int>& levels);
int SetDiskMode(int value);

// Replaces the library's clock (seconds since 1970 UTC); null restores it.
void SetClock(std::function<N_TIME_T()> clock);

// Sessions: ends the current session as the server would, with code 55
// (105 when push) in groups 8 and 23: lParam1 reason, lParam3 rights (-1, or
// 0/4 for a rights notice). 0, or 1 when no session is open.
int EndSession(int reason, qint64 rights = -1, bool push = false);

// What SubscribePushInfo() and IsStandby() answer (default 0).
void SetSubscribePush(int value);
void SetStandby(int value);

// How long a login to an address without a server waits before it answers
// 2035 (default 1000 ms); a negative value restores the default.
void SetConnectTimeout(int ms);

// New password hashes at Argon2id's minimum limits instead of the
// interactive ones (64 MiB, some 0.1 s each), for tests that add many users.
void SetQuickPasswordHashes(bool quick);

// Login devices: the online state (0 or 1) of the device at ip:port on the
// simulated network; emits group 0 code 119 when it changed. 0, 1 before
// start-up, 8 when no device is there.
int SetLoginDevStatus(const std::string& ip, int port, int status);
// The stored (opened) password of the login device at ip:port; "<none>"
// when there is no such device.
std::string StoredLoginDevPassword(const std::string& ip, int port);

// How long a connection test (VerifyLoginDev) or a device login takes, in
// ms (default 0).
void SetLoginDevDelay(int ms);

// Simulation: an alarm linked to a wall plays on the wall's alarm window:
// group 7 code 23 with the channel id split into its low (lParam1) and high
// (lParam2) 32 bits, the wall in lParam3. 0, 1 before start-up, 8 for an
// unknown wall.
int RaiseWallAlarm(WALL_ID wallId, CHN_ID chnId);

} // namespace svc_test

namespace svc_test {

// SetGpuMode answers no codec for the GPU (true) or the site file's flags.
void SetNoGpu(bool none);

// How many decodes the picture gate has begun in the process: a picture it
// refuses by its header adds none.
int PictureDecodes();

// What the statements of the store's connection on the calling thread did
// while fn ran there, per statement text: the runs, the steps of SQLite's
// machine they took (the rows visited and the work on each, triggers
// included) and the statement's query plan, a line per step indented by two
// spaces a level. fn leaves the service running. Empty before start-up.
struct StoreStatement
{
    QString sql;
    int runs = 0;
    qint64 steps = 0;
    QStringList plan;
};
QList<StoreStatement> WatchStoreStatements(const std::function<void()>& fn);

} // namespace svc_test
