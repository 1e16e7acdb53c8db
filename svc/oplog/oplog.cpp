/*
 * Turns the result of an operation into one line of the operation log and hands that result back
 * unchanged, so that a caller can return the logging call directly. The code decides type and
 * module, recordOf fills the record, and COpLogStore writes it in a transaction of its own or in
 * the caller's. Logged, LoggedChannel and LoggedWall open a service call first and then go through
 * Write. A mark per thread, set by SkipNextRefusal, makes the next record attempt on that thread
 * drop a refusal that already has its line.
 */
#include "oplog.h"

#include "oplogstore.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/core/svcconfig.h"
#include "svc/resultcode.h"
#include "svc/wall/wallstore.h"
#include "svc/settings/beans_settings.h"

#include <QDateTime>
#include <QStringList>

void OpLog::Classify(int code, int& type, int& module)
{
    struct Range
    {
        int first, last, type, module;
    };
    // The first match wins and the ranges do not overlap, so their order is free; a new range must
    // keep it so. Code 45, for example, falls in {42, 60, 2, 0} and gives type 2, module 0.
    static const Range ranges[] = {
        {0, 2, 0, 7},     {3, 8, 1, 1},     {9, 11, 1, 4},    {12, 19, 2, 3},  {20, 20, 2, 3},
        {21, 35, 1, 3},   {36, 38, 1, 2},   {39, 40, 1, 5},   {41, 41, 2, 2},  {42, 60, 2, 0},
        {61, 76, 2, 8},   {77, 83, 1, 2},   {84, 89, 1, 9},   {90, 91, 2, 9},  {92, 101, 1, 10},
        {102, 113, 1, 5}, {114, 116, 1, 3}, {117, 117, 2, 9}, {118, 120, 1, 3}, {121, 121, 2, 9},
        // Roles, passwords and locks; channels, encoders, OSD; alarm inputs,
        // points and outputs; views and sequences; group members; map
        // pictures, icons and zone alarms.
        {122, 127, 1, 4}, {128, 135, 1, 1}, {136, 137, 1, 3}, {138, 143, 2, 3}, {144, 149, 1, 0},
        {150, 150, 1, 1}, {151, 155, 1, 10},
        // The security settings; channels filed into or out of groups.
        {157, 157, 1, 5}, {158, 159, 1, 1},
        // The network keyboard's cameras and walls.
        {210, 215, 1, 5},
        // Alarm plans and their sub-types.
        {220, 227, 1, 3},
        // Face libraries, members and attributes.
        {170, 189, 1, 5},
    };
    // A code in no range, such as 156 or 200, keeps these values.
    type = 2;
    module = 5;
    for (const Range& r : ranges) {
        if (code >= r.first && code <= r.last) {
            type = r.type;
            module = r.module;
            return;
        }
    }
}

int OpLog::Logged(CServiceManagerPrivate& d, int rc, int code, const QString& param1, const QString& param2,
                  const QString& devName, const QString& user)
{
    CServiceManagerPrivate::Call call(d, "OpLog");
    // A call that cannot be opened costs only the log line: the caller still gets the operation's
    // own rc, not call.rc.
    if (call.rc)
        return rc;
    return Write(d, rc, code, param1, param2, devName, user);
}

namespace {
// -1 means that nothing is to be skipped. Kept per thread, so that a refusal on one thread cannot
// swallow the line of another.
thread_local int t_skipRefusalCode = -1;
} // namespace

void OpLog::SkipNextRefusal(int code)
{
    t_skipRefusalCode = code;
}

namespace {

// The record of a line; false when it is not written (no store, or a
// refusal logged as the call opened).
bool recordOf(CServiceManagerPrivate& d, int rc, int code, const QString& param1, const QString& param2,
              const QString& user, CLogBean& rec)
{
    // Taken and cleared before any test, so the mark serves one record attempt at most, even when
    // that attempt is no refusal and is written.
    const int skip = t_skipRefusalCode;
    t_skipRefusalCode = -1;
    // One line per refusal: the operation's own line after the one written
    // as the call opened is dropped, whatever code it names.
    if (!d.store || (skip >= 0 && rc == SVC_ERR_NO_PERMISSION))
        return false;
    OpLog::Classify(code, rec.nLogType, rec.nLogModule);
    rec.nLogCode = code;
    rec.nResult = rc;
    rec.strParam1 = param1.toStdString();
    rec.strParam2 = param2.toStdString();
    if (user.isEmpty()) {
        CUserBean u;
        d.session.QueryUserInfo(u);
        rec.strUserName = u.strUserName;
    } else {
        rec.strUserName = user.toStdString();
    }
    // UTC in a fixed-width form from the service's clock: comparing two such texts compares their
    // times, which a BETWEEN on the time column relies on.
    rec.strLogTime = QDateTime::fromSecsSinceEpoch(CSvcConfig::Instance().Now(), Qt::UTC)
                         .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                         .toStdString();
    return true;
}

} // namespace

int OpLog::Write(CServiceManagerPrivate& d, int rc, int code, const QString& param1, const QString& param2,
                 const QString& devName, const QString& user)
{
    CLogBean rec;
    if (!recordOf(d, rc, code, param1, param2, user, rec))
        return rc;
    qint64 purged = 0;
    // A failed insert is not reported, as rc belongs to the operation. The notice waits for Add to
    // succeed, that is, until the removal is committed.
    if (COpLogStore::Add(*d.store, rec, devName, purged) == 0)
        EmitPurged(d, purged);
    return rc;
}

bool OpLog::WriteInTx(CServiceManagerPrivate& d, QSqlDatabase& db, int rc, int code, qint64& purged,
                      const QString& param1, const QString& param2)
{
    purged = 0;
    CLogBean rec;
    // Nothing to write counts as success; with false the caller would take it for a failed insert.
    if (!recordOf(d, rc, code, param1, param2, QString(), rec))
        return true;
    // No event is sent from here: the removed rows are gone only once the caller commits, and a
    // rollback brings them back.
    return COpLogStore::AddInTx(db, rec, QString(), purged) == SVC_OK;
}

void OpLog::EmitPurged(CServiceManagerPrivate& d, qint64 purged)
{
    if (purged > 0)
        d.Emit(EVENT_OPERATION_LOG_PURGED, EVENT_GROUP_OPERATION_LOG, purged);
}

int OpLog::LoggedChannel(CServiceManagerPrivate& d, int rc, int code, qint64 chnId, const QString& param2)
{
    CServiceManagerPrivate::Call call(d, "OpLog");
    if (call.rc || !d.store)
        return rc;
    CChannelBean chn;
    QString name = QString::number(chnId);
    QString devName;
    // A channel that cannot be read still gets its line, with the id as its name and no device:
    // channel 12 is then logged as "12".
    if (d.store->Channel(chnId, chn) == SVC_OK) {
        if (!chn.strName.empty())
            name = QString::fromStdString(chn.strName);
        CDeviceBean dev;
        if (d.store->Device(chn.nDevId, dev) == SVC_OK)
            devName = QString::fromStdString(dev.strName);
    }
    return Write(d, rc, code, name, param2, devName);
}

int OpLog::LoggedWall(CServiceManagerPrivate& d, int rc, int code, qint64 wallId, const QString& param2)
{
    CServiceManagerPrivate::Call call(d, "OpLog");
    // A negative code, the "no code" answer of SysConfigCode and OwnRecordCode, writes no line.
    if (call.rc || !d.store || code < 0)
        return rc;
    CVideoWallInfo wall;
    QString name = QString::number(wallId);
    if (CWallStore::Wall(*d.store, wallId, wall) == SVC_OK && !wall.strName.empty())
        name = QString::fromStdString(wall.strName);
    return Write(d, rc, code, name, param2);
}

int OpLog::SysConfigCode(int type)
{
    switch (type) {
    case SYSCFG_VIDEO: return 102;
    case SYSCFG_AUDIO: return 103;
    case SYSCFG_SNAPSHOT: return 104;
    case SYSCFG_RECORD: return 105;
    case SYSCFG_LOG: return 108;
    case SYSCFG_ALARM: return 109;
    case SYSCFG_SERVICE: return 110;
    case SYSCFG_EMAIL: return 111;
    case SYSCFG_LANGUAGE: return 113;
    default: return -1;
    }
}

int OpLog::OwnRecordCode(int type)
{
    return type == SYSCFG_LOCK ? 157 : -1;
}

QString OpLog::IdsText(const std::list<qint64>& ids)
{
    QStringList parts;
    // The ids 3, 7 and 12 give "3,7,12"; an empty list gives an empty text.
    for (qint64 id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

QString OpLog::IdsText(const std::list<CBatchTaskResult>& items)
{
    QStringList parts;
    // Only the id of an item is read, so each item is listed, whatever else it carries.
    for (const CBatchTaskResult& item : items)
        parts << QString::number(item.lId);
    return parts.join(QLatin1Char(','));
}

QString OpLog::NamesText(const std::list<CDeviceBean>& devices)
{
    QStringList parts;
    for (const CDeviceBean& dev : devices)
        parts << QString::fromStdString(dev.strName);
    return parts.join(QLatin1Char(','));
}

QString OpLog::AddressesText(const std::list<CDeviceBean>& devices)
{
    QStringList parts;
    for (const CDeviceBean& dev : devices)
        parts << QString::fromStdString(dev.strIp);
    return parts.join(QLatin1Char(','));
}
