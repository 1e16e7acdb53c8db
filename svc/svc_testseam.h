#pragma once
// Seams into the service library for tests only. Never included by the program.

#include "beans.h"

#include <QString>
#include <QStringList>
#include <functional>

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

// Failure injection: the named operation (e.g. "OrgGetOrgList") answers the
// code, leaving its outputs empty, until cleared. times < 0: until cleared.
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

// Simulation: whether the walls' decoders take the automatic stream, as
// VideoWallGetCap reports it. 0, 1 before start-up.
int SetWallAutoStream(bool supported);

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

} // namespace svc_test
