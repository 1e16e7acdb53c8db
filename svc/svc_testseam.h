#pragma once
// Seams into the service library for tests only. Never included by the program.

#include "svc/alarm/beans_alarm.h"
#include "svc/emap/beans_emap.h"
#include "svc/encode/beans_encode.h"
#include "svc/oplog/beans_oplog.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <list>

namespace svc_test {

// Replaces the e-map settings record and reports notice 62.
int SetEmapConfig(const CEmapConfigBean& config);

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
int SetDiskMode(int value);

// Face monitoring tasks: ends the running deployment at once, as if its
// time were over (its states, results and notices). 0, 1 before start-up.
int CompleteFaceDeployment();

// Vehicle records: count generated records of both kinds (about one in
// eleven an alarm) between from and to over the plate cameras, in one
// transaction. 0; 8 without plate cameras; 1 before start-up.
int StoreVehicleRecords(qint64 count, N_TIME_T from, N_TIME_T to, quint64 seed);
// Vehicle libraries: count generated members (plates from the seed, photos
// from a pool of 500 pictures) added to the root and to lib in one
// transaction. 0; 8 for an unknown library; 1 before start-up.
int SeedVehicleMembers(qint64 lib, int count, quint64 seed);
// The per-library member limit of BatchAddVehicle (100,000); 0 or less
// restores it.
void SetVehicleLibLimit(int limit);

// Replaces the library's clock (seconds since 1970 UTC); null restores it.
void SetClock(std::function<N_TIME_T()> clock);

// Scene plans: switches the walls whose running plan is due another scene at
// the clock's present time, as the library does each second. 0, 1 before
// start-up.
int StepScenePlans();
// Alarm-to-wall tasks: restores the walls whose task play time is over at
// the clock's present time, as the library does each second (0, 1 before
// start-up); the task a wall shows now, 0 for none.
int StepAlarmTasks();
qint64 AlarmTaskOnWall(WALL_ID wallId);
// View plans: switches the live pages whose running plan is due another
// view at the clock's present time, as the library does each second.
int StepViewPlans();
// Simulation: the scene control value of an operator wall as its server
// reports it (1 scenes may not be changed from the client, 2 only started).
// 0, 1 before start-up, 8 for an unknown wall.
int SetWallSceneCtrl(WALL_ID wallId, int value);

// Display power: carries out the ordered switchings due at the clock's
// present time, as the library does each second (0, 1 before start-up);
// what the simulated decoders received over their serial ports, in order.
struct ScreenCommand
{
    WALL_ID lWallId = 0;
    DEV_ID lDevId = 0;
    int nComPort = 0;
    QString protocol;
    int nSwitchType = 0;
    QByteArray frame;
};
int StepScreenPower();
QList<ScreenCommand> ScreenCommands();
void ClearScreenCommands();
// Simulation: whether the wall decoders switch displays by a weekly plan
// (VideoWallGetCap's bWeekPlan, the default) or by a daily pair of times.
// 0, 1 before start-up.
int SetWallWeekPlan(bool week);
// Simulation: the KVM control of an operator wall goes on (its nKvmState 2)
// or off (1) as its KVM system reports it: group 7 code 45 kind 3 or 4.
// 0, 1 before start-up, 8 unknown wall, 2 another wall type.
int SetWallKvmControl(WALL_ID wallId, bool on);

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
// How long a connection test (VerifyLoginDev) or a device login takes, in
// ms (default 0).
void SetLoginDevDelay(int ms);

// Cloud: what GetNatType answers (result, NAT type) and how long the probe
// takes (a negative delay restores the default 600 ms); the installer paths
// GetVMSVersionInfo reports (default empty); the online state of a cloud
// device in every account (group 0 code 2 when it changed; 8 for an unknown
// device, 1 before start-up).
void SetNatTypeAnswer(int result, int type, int delayMs);
void SetVmsVersionInfo(const std::string& path32, const std::string& path64);
int SetCloudDeviceStatus(const std::string& devId, int status);

// Simulation: an alarm linked to a wall plays on the wall's alarm window:
// group 7 code 23 with the channel id split into its low (lParam1) and high
// (lParam2) 32 bits, the wall in lParam3. 0, 1 before start-up, 8 for an
// unknown wall.
int RaiseWallAlarm(WALL_ID wallId, CHN_ID chnId);

// PTZ: every PTZ operation called (name, channel, its number: the command,
// speed, preset or route), in order, failed ones too.
struct PtzCall
{
    CHN_ID lChnId = 0;
    QString op;
    int nValue = 0;
};
QList<PtzCall> PtzCalls();
void ClearPtzCalls();
// Where the simulated camera of the channel points now.
bool PtzPosition(CHN_ID chnId, double& pan, double& tilt, double& zoom);
// Replaces the clock (ms) that moves the cameras; null: the play engine's.
void SetPtzClock(std::function<qint64()> clock);
// Cameras back to their rest positions, the call list emptied.
void ResetPtz();

// Device management: the time a newly added encoder takes to connect
// (0: at once, within DevAddElement; -1 restores the default), and the
// opener of device web pages (null restores the platform's browser).
void SetDevConnectDelay(int ms);
void SetUrlOpener(std::function<bool(const QUrl&)> opener);

// Device discovery: how a search waits for the answers of the simulated
// network (called with each gap in ms until the probe's window is over);
// null restores the real sleep.
void SetDiscoveryWait(std::function<void(int ms)> wait);

} // namespace svc_test

namespace svc_test {

// Alarms: one alarm raised as the generator raises them, from a given
// source (a channel id, or a device id for device-level types). With no
// live links given, the source's rule links the source channel (30 s) and,
// for an alarm input or a device, the device's first camera; with no voice
// texts, the rule's one template. Delivered to the AlarmAttachEvent
// observers, to group 4 code 42 when live video is linked and to group 5
// code 43 when a sound is linked. 0 with the new id, 1 before start-up, 2
// for an unknown type or a level outside 0..4, 8 for an unknown source.
struct AlarmSpec
{
    int nAlarmType = ALARM_TYPE_MOTION_START;
    int nSubType = 0;
    int nLevel = 0;
    qint64 lSourceId = 0;
    bool bLinkLive = true;
    bool bLinkSound = true;
    std::list<CLinkLiveBean> lstLive;       // empty: the source's rule
    std::list<std::string> lstVoiceText;    // empty: the source's rule
};
int FireAlarm(const AlarmSpec& spec, qint64* pAlarmId = nullptr);
// One alarm of the generator's own choice (source, type, level).
int FireRandomAlarm(qint64* pAlarmId = nullptr);
// The generator's rate in alarms per minute (0 off). A negative value
// restores the default: the site file's "alarmsPerMinute", but off while
// a test has pointed the service at a site file (SetSiteFile).
void SetAlarmRate(double perMinute);
double AlarmRate();
// Writes count alarms of the demo cameras (types, levels and cameras drawn
// from the seed) straight into the store in one transaction, their times
// spread evenly from..to; no observer hears of them. 0, 1 before start-up,
// 2 for a negative count or to < from.
// With behaviourShare >= 0 that share of the alarms are of types 904 and
// 905 on the analysing cameras (none without such cameras) and the others
// of the remaining types on any camera.
int StoreAlarms(int count, N_TIME_T from, N_TIME_T to, unsigned int seed = 1, double behaviourShare = -1);
// Whether a site file's "vcaHistory" is seeded while a test has pointed
// the service at a site file (off by default: tests count their alarms).
void SeedVcaHistory(bool on);
// Whether a site file's counting channels get their history of days days
// (0: the default of 90) of per-minute counts while a test has pointed the
// service at a site file (off by default). The days also bound how far back
// a search adds the counts of minutes that passed.
void SeedCountingHistory(bool on, int days = 0);
// Whether the history a first start seeded is still being written behind it.
bool CountingHistoryFilling();
// Marks the channels as counting and writes their per-minute counts of
// from..to (whole minutes) in one transaction: 0, 1 before start-up, 2 for
// to < from.
int StoreCounts(const std::list<qint64>& chnIds, N_TIME_T from, N_TIME_T to);
// The most alarms the store keeps (the oldest go first); 0 or less
// restores the default of 2,000,000.
void SetAlarmRetention(qint64 maxAlarms);

// Operation log: the number of records kept (a value below 1 restores
// the default, 2,000,000); records appended in one go as the service writes
// them (group 27 code 31 when old ones went). 1 before start-up.
void SetOperationLogLimit(qint64 limit);
int AddOperationLogs(const std::list<CLogBean>& records, const QString& devName = QString());

// The service's table of changing operations (svc/session/optable.h):
// right -1 asks none; join 0 alone, 1 or second, 2 and second; byArgs: the
// operation picks the right from its arguments.
struct OperationRow
{
    QString op;
    int right = -1;
    int second = -1;
    int join = 0;
    int logCode = -1;
    bool byArgs = false;
};
QList<OperationRow> OperationRows();
// A digest of every stored table but the operation log: equal digests mean
// nothing was changed. Empty before start-up.
QByteArray StoreFingerprint();
// Log retention and device time sync as the library runs them each second
// on its clock (0; 1 before start-up).
int StepSettingsHousekeeping();
// SetGpuMode answers no codec for the GPU (true) or the site file's flags.
void SetNoGpu(bool none);

// Cloud devices of the device management page: the delays of MyCloudRefresh
// and of a restart's return online (ms); count devices of owner ('' = not
// yet added register codes), managed or not. 1 before start-up.
void SetMyCloudDelays(int refreshMs, int rebootMs);
int SeedMyCloudDevices(const std::string& owner, int count, int managed);
// Door access control: renames a department (group 0 code 35 follows; 2
// for a name with ",").
int SetDepartmentName(qint64 deptId, const QString& name);
// Replaces every passage with these, in order: personNo names a person of
// the store (empty: unidentified).
struct AcsPassage
{
    N_TIME_T time = 0;
    CHN_ID door = 0;
    int direction = 0;
    QString personNo;
};
int SetAcsPassages(const std::list<AcsPassage>& passages);
// Replaces persons and passages with count generated passages of persons
// generated employees over the days before now (for benchmarks).
int GenerateAcsPassages(int persons, int count, int days, N_TIME_T now, quint32 seed = 1);
// The next row of an access table ("acs_blacklist", "acs_groups") gets
// an id above lastId (ids beyond 32 bits); 2 for another table.
int SetAcsLastId(const QString& table, qint64 lastId);
// Gives the person of number personNo the id newId (its passages follow);
// later persons get ids above the highest. 8 without such a person.
int SetAcsPersonId(const QString& personNo, qint64 newId);
// Renames the person of number personNo (passages keep their name); 8
// without such a person.
int SetAcsPersonName(const QString& personNo, const QString& name);

} // namespace svc_test
