#pragma once
// The service's one point of writing the operation log: every changing
// operation passes its result through OpLogged with its log code and the
// template's parameters. The record's type and module follow from the code.

#include "svc/device/beans_device.h"

#include <QString>
#include <list>

class CServiceManagerPrivate;
class QSqlDatabase;

namespace OpLog {

// Log type (0 login/logout, 1 configuration, 2 operation) and module of a
// log code 0..121.
void Classify(int code, int& type, int& module);

// Writes the record of code for the session's user (or user when given:
// logins) with the result rc, and answers rc. Logged opens a call of the
// service itself; Write runs inside an operation's call.
int Write(CServiceManagerPrivate& d, int rc, int code, const QString& param1 = QString(),
          const QString& param2 = QString(), const QString& devName = QString(), const QString& user = QString());
int Logged(CServiceManagerPrivate& d, int rc, int code, const QString& param1 = QString(),
           const QString& param2 = QString(), const QString& devName = QString(), const QString& user = QString());
// Write inside the operation's own write transaction on db: the line is
// kept only with the change. true when it was written there (or is not to
// be written); then purged is what the retention removed, for the notice
// after the commit (EmitPurged).
bool WriteInTx(CServiceManagerPrivate& d, QSqlDatabase& db, int rc, int code, qint64& purged,
               const QString& param1 = QString(), const QString& param2 = QString());
void EmitPurged(CServiceManagerPrivate& d, qint64 purged);

// The refusal of a call with code was logged as the call opened: the
// operation's own line of that refusal (next Write of code with 5070 on
// this thread) is not written again.
void SkipNextRefusal(int code);

// Logged with %1 the channel's name (its id when it has none) and the
// record's device its device's name.
int LoggedChannel(CServiceManagerPrivate& d, int rc, int code, qint64 chnId, const QString& param2 = QString());
// Logged with %1 the wall's name (its id when it is unknown).
int LoggedWall(CServiceManagerPrivate& d, int rc, int code, qint64 wallId, const QString& param2 = QString());
// The code of a settings record type (modify the system configuration
// (...)); -1 for a type without one. The startup record has none here: the
// login dialog stores its form in it at every login.
int SysConfigCode(int type);
// The line of a record the client keeps for itself (no right asked), or -1.
int OwnRecordCode(int type);

// Parameters of batch operations: the ids, names or addresses joined by ",".
QString IdsText(const std::list<qint64>& ids);
QString IdsText(const std::list<CBatchTaskResult>& items);
QString NamesText(const std::list<CDeviceBean>& devices);
QString AddressesText(const std::list<CDeviceBean>& devices);

} // namespace OpLog
