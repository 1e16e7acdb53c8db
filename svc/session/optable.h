#pragma once
// The service's one table of operations: for each, the right the logged-in
// user must hold and the operation-log code of its line. Every operation
// opens its call with its name (SVC_CALL); a call whose row asks a right the
// session's user lacks answers 5070 before the operation runs. Every
// operation of the facade has its row: a read takes the right of its page (a
// by-id read the row of its list read), and a read that every logged-in
// user may make is listed as open, with its reason.

#include <QString>
#include <vector>

class CServiceManagerPrivate;

namespace SvcOps {

// Rights (permission ids 0..38, SessionQueryUserPermission).
enum Right {
    kOpen = -2,             // a read open to every logged-in user (OpRow::why says why)
    kOwn = -1,              // the caller's own session, windows or files: no right
    kLive = 0,
    kPlayback = 1,
    kAlarmConfig = 2,
    kEmapEdit = 3,
    kEmapView = 4,
    kIntercom = 5,          // two-way audio
    kBroadcast = 6,         // voice broadcast
    kWallManage = 7,        // walls, display power
    kWallOperate = 8,       // windows, plays, scenes and sequences on a wall
    kEditView = 9,
    kShowView = 10,
    kEditSequence = 11,
    kScenePlan = 12,
    kPeopleCounting = 13,
    kPartition = 14,        // arm, disarm; alarm outputs
    kZone = 15,             // bypass
    kDoorControl = 16,      // open and close doors
    kVisitor = 17,          // visitor registration and sign-out
    kVisitorConfig = 19,    // permission groups and the blacklist
    kAcsRecords = 18,       // passage and attendance searches
    kDevManage = 32,
    kUserManage = 33,
    kRecordSchedule = 34,
    kFaceLib = 20,          // face libraries, members, attributes
    kFaceTask = 21,
    kFaceLive = 22,
    kFaceAlarmRecord = 23,
    kFacePassRecord = 24,
    kVehicleLib = 25,       // vehicle libraries and members
    kVehicleLive = 26,
    kVehiclePassRecord = 27,
    kVehicleTask = 28,
    kVehicleAlarmRecord = 29,
    kMixLive = 30,          // mixed-traffic live monitoring
    kMixRecord = 31,        // mixed-traffic record searches
    kAlarmAck = 35,
    kClientConfig = 36,
    kBehaviour = 38,
};

enum Join {
    kAlone,     // right only
    kOr,        // right or second
    kAnd,       // right and second
    kAnyOf,     // any right from right to second
};

struct OpRow
{
    const char* op;         // the operation's name, as its call opens
    int right;              // Right
    int second;             // a second right (Join), -1 for none
    Join join;
    int logCode;            // its operation-log line, -1 for none
    bool byArgs;            // the operation asks its right itself: which one
                            // (or none) follows from its arguments
    const char* why = nullptr; // kOpen and kOwn reads: why no right is asked
};

// Every row, in the order of the table.
const std::vector<OpRow>& Rows();
// The row of an operation, or null.
const OpRow* Find(const char* op);
// Whether the session's user may call the row's operation: 0, or 5070
// (logged at level 4) when a right is missing. Without a session nothing
// is checked.
int Require(CServiceManagerPrivate& d, const OpRow& row);
// Require for the row of op (0 when it has none).
int Require(CServiceManagerPrivate& d, const char* op);
// Require for one right of an operation whose row says byArgs.
int RequireRight(CServiceManagerPrivate& d, const char* op, int right);
// RequireRight for an operation that either right allows.
int RequireEither(CServiceManagerPrivate& d, const char* op, int right, int second);

// Writes the operation's log line (its row's code, or code when given >= 0)
// for the session's user with the result rc and the names of what it acted
// on; answers rc. Runs inside the operation's call.
int Log(CServiceManagerPrivate& d, const char* op, int rc, const QString& param1 = QString(),
        const QString& param2 = QString(), const QString& devName = QString(), int code = -1);
// Writes the line of a call refused when it opened; the operation's own
// Log or Logged with that refusal right after writes no second one.
void LogRefusal(CServiceManagerPrivate& d, const OpRow& row, int rc);
// Log opening a call of its own (after the operation's call has ended).
int Logged(CServiceManagerPrivate& d, const char* op, int rc, const QString& param1 = QString(),
           const QString& param2 = QString(), const QString& devName = QString(), int code = -1);

// The channel's name (its id when it has none) and its device's name; runs
// inside a call.
QString ChannelName(CServiceManagerPrivate& d, qint64 chnId, QString* devName = nullptr);
// Logged with %1 the channel's name and the line's device its device.
int LoggedChannel(CServiceManagerPrivate& d, const char* op, int rc, qint64 chnId,
                  const QString& param2 = QString());

// Logged with %1 the wall's name (its id when unknown); code as for Log.
int LoggedWall(CServiceManagerPrivate& d, const char* op, int rc, qint64 wallId,
               const QString& param2 = QString(), int code = -1);

} // namespace SvcOps
