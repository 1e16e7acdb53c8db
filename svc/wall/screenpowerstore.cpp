#include "screenpowerstore.h"

#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "wallcfgstore.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QTime>

#include <algorithm>
#include <map>

namespace {

const int kPowerErrPort = 5038;      // "The serial port mode does not match."
const int kPowerRs232 = 0;
const int kPowerRs485 = 2;
const int kPowerDaily = 0;
const char kPowerDailyPlanKey[] = "wall_screen_daily_plan";

bool powerExec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "screenpowerstore", line, "screen power query");
}

// The wall's type and decoder: 8 for an unknown wall.
int powerWallFacts(QSqlDatabase& db, WALL_ID wallId, int& type, DEV_ID& devId)
{
    QSqlQuery q;
    const bool ran = powerExec(db, q, QStringLiteral("SELECT wall_type, device_id FROM walls WHERE id = ?"), {wallId},
                          __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    type = q.value(0).toInt();
    devId = q.value(1).toLongLong();
    return SVC_OK;
}

int powerWallExists(QSqlDatabase& db, WALL_ID wallId)
{
    int type = 0;
    DEV_ID devId = 0;
    return powerWallFacts(db, wallId, type, devId);
}

// This thread's connection, once the wall is known to exist.
int powerOpenWall(CStore& store, WALL_ID wallId, QSqlDatabase& db)
{
    db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    return powerWallExists(db, wallId);
}

// Makes sure the wall has its power row.
bool powerEnsureRow(QSqlDatabase& db, WALL_ID wallId)
{
    QSqlQuery q;
    return powerExec(db, q, QStringLiteral("INSERT OR IGNORE INTO wall_screen_power (wall_id) VALUES (?)"), {wallId},
                __LINE__);
}

quint8 powerChecksum(const QByteArray& bytes)
{
    quint8 sum = 0;
    for (char c : bytes)
        sum = quint8(sum + quint8(c));
    return sum;
}

quint16 powerCrc16(const QByteArray& bytes)
{
    quint16 crc = 0xFFFF;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

bool powerSameTimes(const CVideoWallTimingSwitchInfo& day)
{
    return day.nOnEnable != 0 && day.nOffEnable != 0
           && QTime::fromString(QString::fromStdString(day.strOnTime), QStringLiteral("h:mm:ss"))
                  == QTime::fromString(QString::fromStdString(day.strOffTime), QStringLiteral("h:mm:ss"));
}

bool powerValidDay(const CVideoWallTimingSwitchInfo& day)
{
    return CScreenPowerStore::ValidTime(day.strOnTime) && CScreenPowerStore::ValidTime(day.strOffTime)
           && !powerSameTimes(day);
}

} // namespace

int CScreenPowerStore::ComPorts(CStore& store, DEV_ID devId, std::list<CVideoWallComCfgInfo>& out)
{
    out.clear();
    CRXCCapability cap;
    if (devId <= 0)
        return SVC_ERR_NOT_FOUND;
    const int rc = CWallCfgStore::DecoderCapability(store, devId, cap);
    if (rc != SVC_OK)
        return rc;
    CVideoWallComCfgInfo rs232;
    rs232.nComPort = 1;
    rs232.nComType = kPowerRs232;
    CVideoWallComCfgInfo rs485;
    rs485.nComPort = 2;
    rs485.nComType = kPowerRs485;
    out = {rs232, rs485};
    return SVC_OK;
}

std::list<std::string> CScreenPowerStore::Protocols(const CRXCCapability& cap)
{
    const auto& lst = cap.lstDisplayProtocol;
    if (std::find(lst.begin(), lst.end(), std::string("ZE")) != lst.end())
        return lst;
    return {"ZE", "ZE-A", "MODBUS"};
}

QByteArray CScreenPowerStore::Frame(const std::string& protocol, int switchType)
{
    const bool on = switchType == SCREEN_SWITCH_ON;
    QByteArray frame;
    if (protocol == "ZE" || protocol == "ZE-A") {
        // Header, address (0 broadcast; ZE-A addresses each display from 1),
        // command, checksum.
        frame.append(char(0xAA)).append(char(0x55));
        frame.append(char(protocol == "ZE" ? 0x00 : 0x01));
        frame.append(char(on ? 0x01 : 0x02));
        frame.append(char(powerChecksum(frame)));
    } else if (protocol == "MODBUS") {
        // Write single register 0x0001 of every unit (address 0) with 1 or 0.
        frame = QByteArray::fromHex("0006000100");
        frame.append(char(on ? 0x01 : 0x00));
        const quint16 crc = powerCrc16(frame);
        frame.append(char(crc & 0xFF)).append(char(crc >> 8));
    } else {
        // Text commands of the other display makers.
        frame = QByteArray::fromStdString(protocol) + (on ? ":POWER ON\r\n" : ":POWER OFF\r\n");
    }
    return frame;
}

bool CScreenPowerStore::ValidTime(const std::string& text)
{
    return QTime::fromString(QString::fromStdString(text), QStringLiteral("h:mm:ss")).isValid();
}

int CScreenPowerStore::CtrlInfo(CStore& store, WALL_ID wallId, CVideoWallScreenCtrlInfo& out)
{
    out = CVideoWallScreenCtrlInfo();
    QSqlDatabase db;
    if (const int rc = powerOpenWall(store, wallId, db))
        return rc;
    QSqlQuery q;
    if (!powerExec(db, q, QStringLiteral("SELECT com_port, protocol, protocol_index FROM wall_screen_power WHERE wall_id = ?"),
              {wallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (q.next()) {
        out.nComPort = q.value(0).toInt();
        out.strProtocol = q.value(1).toString().toStdString();
        out.nProtocolIndex = q.value(2).toInt();
    }
    return SVC_OK;
}

int CScreenPowerStore::SetCtrlInfo(CStore& store, WALL_ID wallId, const CVideoWallScreenCtrlInfo& info)
{
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlDatabase& db = tx.Db();
    int type = 0;
    DEV_ID devId = 0;
    if (const int rc = powerWallFacts(db, wallId, type, devId))
        return rc;
    std::list<CVideoWallComCfgInfo> ports;
    ComPorts(store, devId, ports);
    const bool portKnown = std::any_of(ports.begin(), ports.end(), [&](const CVideoWallComCfgInfo& p) {
        return p.nComPort == info.nComPort && (p.nComType == kPowerRs232 || p.nComType == kPowerRs485);
    });
    if (!portKnown)
        return kPowerErrPort;
    CRXCCapability cap;
    CWallCfgStore::DecoderCapability(store, devId, cap);
    const std::list<std::string> protocols = Protocols(cap);
    if (info.strProtocol.empty()
        || std::find(protocols.begin(), protocols.end(), info.strProtocol) == protocols.end())
        return SVC_ERR_INVALID_PARAM;
    QSqlQuery q;
    if (!powerEnsureRow(db, wallId)
        || !powerExec(db, q,
                 QStringLiteral("UPDATE wall_screen_power SET com_port = ?, protocol = ?, protocol_index = ?"
                                " WHERE wall_id = ?"),
                 {info.nComPort, QString::fromStdString(info.strProtocol), info.nProtocolIndex, wallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}

int CScreenPowerStore::Plan(CStore& store, WALL_ID wallId, CVideoWallTimingSwitchPlanInfo& plan)
{
    const bool week = plan.bWeekPlan;
    plan = CVideoWallTimingSwitchPlanInfo();
    plan.bWeekPlan = week;
    QSqlDatabase db;
    if (const int rc = powerOpenWall(store, wallId, db))
        return rc;
    QSqlQuery q;
    if (!powerExec(db, q, QStringLiteral("SELECT auto_on, auto_off FROM wall_screen_power WHERE wall_id = ?"), {wallId},
              __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (q.next()) {
        plan.bAutoOn = q.value(0).toInt() != 0;
        plan.bAutoOff = q.value(1).toInt() != 0;
    }
    if (!powerExec(db, q,
              QStringLiteral("SELECT day, on_enable, off_enable, on_time, off_time FROM wall_switch_days"
                             " WHERE wall_id = ? ORDER BY day"),
              {wallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        CVideoWallTimingSwitchInfo day;
        day.nOnEnable = q.value(1).toInt();
        day.nOffEnable = q.value(2).toInt();
        day.strOnTime = q.value(3).toString().toStdString();
        day.strOffTime = q.value(4).toString().toStdString();
        const int number = q.value(0).toInt();
        if (number == kPowerDaily) {
            plan.stDailyInfo = day;
            continue;
        }
        plan.mapWeekInfo[number] = day;
        plan.nOnPlanNum += day.nOnEnable != 0 ? 1 : 0;
        plan.nOffPlanNum += day.nOffEnable != 0 ? 1 : 0;
    }
    return SVC_OK;
}

int CScreenPowerStore::SetPlan(CStore& store, WALL_ID wallId, const CVideoWallTimingSwitchPlanInfo& plan)
{
    if (!powerValidDay(plan.stDailyInfo))
        return SVC_ERR_INVALID_PARAM;
    for (const auto& entry : plan.mapWeekInfo) {
        if (entry.first < 1 || entry.first > 8 || !powerValidDay(entry.second))
            return SVC_ERR_INVALID_PARAM;
    }
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlDatabase& db = tx.Db();
    if (const int rc = powerWallExists(db, wallId))
        return rc;
    QSqlQuery q;
    if (!powerEnsureRow(db, wallId)
        || !powerExec(db, q, QStringLiteral("UPDATE wall_screen_power SET auto_on = ?, auto_off = ? WHERE wall_id = ?"),
                 {plan.bAutoOn ? 1 : 0, plan.bAutoOff ? 1 : 0, wallId}, __LINE__)
        || !powerExec(db, q, QStringLiteral("DELETE FROM wall_switch_days WHERE wall_id = ?"), {wallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::map<int, CVideoWallTimingSwitchInfo> days = plan.mapWeekInfo;
    days[kPowerDaily] = plan.stDailyInfo;
    for (const auto& entry : days) {
        const CVideoWallTimingSwitchInfo& day = entry.second;
        if (!powerExec(db, q,
                  QStringLiteral("INSERT INTO wall_switch_days (wall_id, day, on_enable, off_enable, on_time, off_time)"
                                 " VALUES (?, ?, ?, ?, ?, ?)"),
                  {wallId, entry.first, day.nOnEnable != 0 ? 1 : 0, day.nOffEnable != 0 ? 1 : 0,
                   QString::fromStdString(day.strOnTime), QString::fromStdString(day.strOffTime)},
                  __LINE__))
            return SVC_ERR_DB_OPERATE;
    }
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}

int CScreenPowerStore::PrepareSwitch(CStore& store, WALL_ID wallId, int switchType, Command& cmd)
{
    cmd = Command();
    if (switchType != SCREEN_SWITCH_ON && switchType != SCREEN_SWITCH_OFF)
        return SVC_ERR_INVALID_PARAM;
    CVideoWallScreenCtrlInfo info;
    if (const int rc = CtrlInfo(store, wallId, info))
        return rc;
    if (info.nComPort <= 0 || info.strProtocol.empty())
        return kPowerErrPort;
    QSqlDatabase db = store.Connection();
    QSqlQuery q;
    const bool ran = powerExec(db, q,
                          QStringLiteral("SELECT w.device_id, d.status FROM walls w JOIN devices d ON d.id = w.device_id"
                                         " WHERE w.id = ?"),
                          {wallId}, __LINE__);
    if (const int rc = FirstRow(ran, q, kPowerErrPort))
        return rc;
    if (q.value(1).toInt() != 1)
        return SVC_ERR_DECODER_OFFLINE;
    cmd.lWallId = wallId;
    cmd.lDevId = q.value(0).toLongLong();
    cmd.nComPort = info.nComPort;
    cmd.strProtocol = info.strProtocol;
    cmd.nSwitchType = switchType;
    cmd.frame = Frame(info.strProtocol, switchType);
    return SVC_OK;
}

int CScreenPowerStore::ApplySwitch(CStore& store, const Command& cmd)
{
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    if (!powerEnsureRow(tx.Db(), cmd.lWallId)
        || !powerExec(tx.Db(), q, QStringLiteral("UPDATE wall_screen_power SET power = ?, delay_due = 0 WHERE wall_id = ?"),
                 {cmd.nSwitchType, cmd.lWallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}

int CScreenPowerStore::SetOrder(CStore& store, WALL_ID wallId, int switchType, N_TIME_T due)
{
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    if (const int rc = powerWallExists(tx.Db(), wallId))
        return rc;
    QSqlQuery q;
    if (!powerEnsureRow(tx.Db(), wallId)
        || !powerExec(tx.Db(), q,
                 QStringLiteral("UPDATE wall_screen_power SET delay_type = ?, delay_due = ? WHERE wall_id = ?"),
                 {switchType, qint64(due), wallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}

int CScreenPowerStore::DueOrders(CStore& store, N_TIME_T now, std::list<std::pair<WALL_ID, int>>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    if (!powerExec(db, q,
              QStringLiteral("SELECT wall_id, delay_type FROM wall_screen_power WHERE delay_due <> 0 AND delay_due <= ?"
                             " ORDER BY wall_id"),
              {qint64(now)}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    while (q.next())
        out.emplace_back(q.value(0).toLongLong(), q.value(1).toInt());
    return SVC_OK;
}

void CScreenPowerStore::FillWallStates(CStore& store, std::list<CVideoWallInfo>& walls)
{
    if (walls.empty())
        return;
    QSqlDatabase db = store.Connection();
    QSqlQuery q;
    if (!db.isOpen()
        || !powerExec(db, q,
                 QStringLiteral("SELECT w.id, w.kvm_off, p.power FROM walls w"
                                " LEFT JOIN wall_screen_power p ON p.wall_id = w.id"),
                 {}, __LINE__))
        return;
    std::map<WALL_ID, std::pair<int, int>> states;
    while (q.next())
        states[q.value(0).toLongLong()] = {q.value(1).toInt(), q.value(2).toInt()};
    for (CVideoWallInfo& wall : walls) {
        const auto it = states.find(wall.lWallId);
        if (it == states.end())
            continue;
        wall.nScreenPower = it->second.second;
        if (wall.nType == VIDEOWALL_TYPE_KVM)
            wall.nKvmState = it->second.first != 0 ? 1 : 2;
    }
}

int CScreenPowerStore::SetKvmControl(CStore& store, WALL_ID wallId, bool on)
{
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    int type = 0;
    DEV_ID devId = 0;
    if (const int rc = powerWallFacts(tx.Db(), wallId, type, devId))
        return rc;
    if (type != VIDEOWALL_TYPE_KVM)
        return SVC_ERR_INVALID_PARAM;
    QSqlQuery q;
    if (!powerExec(tx.Db(), q, QStringLiteral("UPDATE walls SET kvm_off = ? WHERE id = ?"), {on ? 0 : 1, wallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}

int CScreenPowerStore::DuePlanSwitches(CStore& store, N_TIME_T from, N_TIME_T to,
                                       std::list<std::pair<WALL_ID, int>>& out)
{
    out.clear();
    if (to <= from)
        return SVC_OK;
    // After a long pause only the last days matter: what is due last wins.
    const N_TIME_T kMaxSpan = 8 * 24 * 3600;
    if (to - from > kMaxSpan)
        from = to - kMaxSpan;
    // Weekly unless the decoders are set to the daily pair.
    CRXCCapability cap;
    cap.bWeekPlan = 1;
    ApplyPlanKind(store, cap);
    const bool week = cap.bWeekPlan != 0;

    std::list<WALL_ID> walls;
    {
        QSqlDatabase db = store.Connection();
        if (!db.isOpen())
            return SVC_ERR_DB_CONNECT;
        QSqlQuery q;
        if (!powerExec(db, q, QStringLiteral("SELECT DISTINCT wall_id FROM wall_switch_days ORDER BY wall_id"), {},
                       __LINE__))
            return SVC_ERR_DB_OPERATE;
        while (q.next())
            walls.push_back(q.value(0).toLongLong());
    }
    const QDate first = QDateTime::fromSecsSinceEpoch(from).date();
    const QDate last = QDateTime::fromSecsSinceEpoch(to).date();
    for (WALL_ID wallId : walls) {
        CVideoWallTimingSwitchPlanInfo plan;
        plan.bWeekPlan = week;
        if (Plan(store, wallId, plan) != SVC_OK)
            continue;
        N_TIME_T dueAt = 0;
        int dueType = 0;
        auto consider = [&](const QDate& day, int enable, const std::string& text, int type) {
            const QTime time = QTime::fromString(QString::fromStdString(text), QStringLiteral("h:mm:ss"));
            if (!enable || !time.isValid())
                return;
            const N_TIME_T at = QDateTime(day, time).toSecsSinceEpoch();
            if (at <= from || at > to)
                return;
            if (at > dueAt || (at == dueAt && type == SCREEN_SWITCH_OFF)) {
                dueAt = at;
                dueType = type;
            }
        };
        for (QDate day = first; day.isValid() && day <= last; day = day.addDays(1)) {
            const CVideoWallTimingSwitchInfo* info = &plan.stDailyInfo;
            bool onAllowed = true;
            bool offAllowed = true;
            if (week) {
                const auto it = plan.mapWeekInfo.find(day.dayOfWeek());
                if (it == plan.mapWeekInfo.end())
                    continue;
                info = &it->second;
                onAllowed = plan.bAutoOn;
                offAllowed = plan.bAutoOff;
            }
            consider(day, onAllowed ? info->nOnEnable : 0, info->strOnTime, SCREEN_SWITCH_ON);
            consider(day, offAllowed ? info->nOffEnable : 0, info->strOffTime, SCREEN_SWITCH_OFF);
        }
        if (dueAt != 0)
            out.emplace_back(wallId, dueType);
    }
    return SVC_OK;
}

void CScreenPowerStore::ApplyPlanKind(CStore& store, CRXCCapability& cap)
{
    QString value;
    if (store.ReadSetting(QString::fromLatin1(kPowerDailyPlanKey), value) && value == QLatin1String("1"))
        cap.bWeekPlan = 0;
}

int CScreenPowerStore::SetWeekPlanKind(CStore& store, bool week)
{
    return store.WriteSetting(QString::fromLatin1(kPowerDailyPlanKey), week ? QStringLiteral("0") : QStringLiteral("1"))
               ? SVC_OK
               : SVC_ERR_DB_OPERATE;
}
