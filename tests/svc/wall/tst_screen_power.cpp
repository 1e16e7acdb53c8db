// The display power of the walls: serial ports and protocols, the commands
// the simulated decoders receive per protocol, timed switching plans, the
// ordered switch-off on the library clock, the screen control right and the
// KVM control of operator walls.
#include "wall_site_fixture.h"

#include "svc/resultcode.h"
#include "svc/wall/wall_testseam.h"

#include <QDateTime>
#include <QtTest>

namespace {

// The walls are addressed by id. Most tests act on kRxcWall, which comes from the fixture;
// kMainWall is the neighbour that must not change when kRxcWall is switched, and kOperatorWall is
// the one with KVM control.
const qint64 kMainWall = 1;
const qint64 kOperatorWall = 3;
const DEV_ID kDecoder2 = 302;
// The second at which the test clock starts. Plan times are derived from it in local time, so no
// expected time of day is written out for one particular time zone.
const N_TIME_T kStart = 1700000000;

// Builds a control record. Callers may pass toUtf8().constData(), because that temporary byte
// array lives until the end of the full expression and so outlasts this call.
CVideoWallScreenCtrlInfo ctrl(int port, const char* protocol, int index = 0)
{
    CVideoWallScreenCtrlInfo info;
    info.nComPort = port;
    info.strProtocol = protocol;
    info.nProtocolIndex = index;
    return info;
}

// Builds one day of a plan. Both switches come first and then both times; a time is still given
// when its switch is 0, since planRefused shows that an unreadable time is refused even then.
CVideoWallTimingSwitchInfo day(int on, int off, const char* onTime, const char* offTime)
{
    CVideoWallTimingSwitchInfo d;
    d.nOnEnable = on;
    d.nOffEnable = off;
    d.strOnTime = onTime;
    d.strOffTime = offTime;
    return d;
}

} // namespace

// Qt Test runs init() before and cleanup() after every test function and every data row, so no
// test sees the commands, clock or login of another. A test works in a fixed pattern: store a
// setting through m_svc, move m_now, let StepScreenPower() do what is due, then check the recorded
// commands, the wall's power and the notices.
class tst_ScreenPower : public QObject, private WallSiteFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void comPorts();
    void ctrlInfoStored();
    void ctrlInfoRefused_data();
    void ctrlInfoRefused();
    void commandPerProtocol_data();
    void commandPerProtocol();
    void switchWithoutPortRefused();
    void weeklyPlanStored();
    void planRefused_data();
    void planRefused();
    void orderedSwitchOffOnTheClock();
    void orderRefusedAndCancelled();
    void timedPlanSwitches_data();
    void timedPlanSwitches();
    void timedPlanAfterLongPause();
    void operatorLacksScreenControl();
    void kvmControl();
    void kvmGroupEditsNeedWallRight();

private:
    // Reads the wall afresh on each call, so the answer is what the service holds now. The result
    // is 0 for on and 1 for off, and -1 when the wall cannot be read, which matches neither state.
    int Power(qint64 wallId)
    {
        CVideoWallInfo wall;
        return m_svc->VideoWallGetWall(wallId, wall) == 0 ? wall.nScreenPower : -1;
    }
    // Counts the notices of one kind for one wall since the list was last cleared. It waits for
    // events first, because a notice still under way would be missed and a test expecting none
    // would pass wrongly.
    int WallNotices(qint64 wallId, int kind)
    {
        svc_test::WaitForEvents();
        int n = 0;
        // The comparison and the && bind tighter than ?:, so this adds 1 for a notice that matches
        // both wall and kind and 0 otherwise.
        for (const wall_test::SeenNotice& seen : m_notices.Of(EVENT_WALL_CHANGED))
            n += seen.p1 == wallId && int(seen.kind) == kind ? 1 : 0;
        return n;
    }

    // The service's present time, in seconds. The clock function reads this member on each call,
    // so adding to it moves the service's time at once; the tests then call StepScreenPower() to
    // have due switchings carried out.
    N_TIME_T m_now = kStart;
};

// The clock is set before the site starts, so that startup already runs at kStart and not at the
// real time. The login as admin comes last because it needs the running service; tests of the
// operator's rights log in again themselves.
void tst_ScreenPower::init()
{
    m_now = kStart;
    svc_test::SetClock([this] { return m_now; });
    StartWallSite();
    svc_test::ClearScreenCommands();
    QCOMPARE(demo_service::Relogin("admin", "123456"), 0);
}

// The site is left while the test clock still stands. Resetting the clock afterwards drops the
// lambda that captured this object, which must not be called once the object is gone.
void tst_ScreenPower::cleanup()
{
    LeaveWallSite();
    svc_test::SetClock(nullptr);
    svc_test::ClearScreenCommands();
}

// Decoder 302 has two serial ports, listed in a fixed order with types 0 and 2.
void tst_ScreenPower::comPorts()
{
    std::list<CVideoWallComCfgInfo> ports;
    QCOMPARE(m_svc->VideoWallGetComInfoList(kDecoder2, ports), 0);
    QCOMPARE(int(ports.size()), 2);
    QCOMPARE(ports.front().nComType, 0);
    QCOMPARE(ports.back().nComType, 2);
    // The list still holds the two ports of the first call here, so finding it empty afterwards
    // proves that a failed call clears it.
    QCOMPARE(m_svc->VideoWallGetComInfoList(101, ports), int(SVC_ERR_NOT_FOUND));
    QVERIFY(ports.empty());
}

// A wall that was never set up reads as port 0 and protocol index -1, with result 0 and not an
// error. Storing a record must give back the same three values and send one change notice.
void tst_ScreenPower::ctrlInfoStored()
{
    CVideoWallScreenCtrlInfo read;
    QCOMPARE(m_svc->VideoWallGetScreenCtrlInfo(kRxcWall, read), 0);
    QCOMPARE(read.nComPort, 0);
    QCOMPARE(read.nProtocolIndex, -1);
    CVideoWallScreenCtrlInfo info = ctrl(2, "HIKVISION", 3);
    QCOMPARE(m_svc->VideoWallSetScreenCtrlInfo(kRxcWall, info), 0);
    QCOMPARE(m_svc->VideoWallGetScreenCtrlInfo(kRxcWall, read), 0);
    QCOMPARE(read.nComPort, 2);
    QCOMPARE(read.strProtocol, std::string("HIKVISION"));
    QCOMPARE(read.nProtocolIndex, 3);
    QCOMPARE(WallNotices(kRxcWall, WALL_EVENT_CHANGED), 1);
}

// Expected codes for records that must not be stored. A missing port and a port the decoder lacks
// share 5038, the code switchWithoutPortRefused also expects when a wall without a port is
// switched.
void tst_ScreenPower::ctrlInfoRefused_data()
{
    QTest::addColumn<qint64>("wall");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<int>("code");
    QTest::newRow("no port") << qint64(kRxcWall) << 0 << "ZE" << 5038;
    QTest::newRow("port the decoder lacks") << qint64(kRxcWall) << 7 << "ZE" << 5038;
    QTest::newRow("no protocol") << qint64(kRxcWall) << 1 << "" << 2;
    QTest::newRow("unknown protocol") << qint64(kRxcWall) << 1 << "SONY" << 2;
    QTest::newRow("unknown wall") << qint64(99) << 1 << "ZE" << 8;
}

// A valid record is stored first, so that the read at the end can tell a refusal that changes
// nothing from one that clears or half overwrites the record. The read goes to kRxcWall even in
// the row for an unknown wall.
void tst_ScreenPower::ctrlInfoRefused()
{
    QFETCH(qint64, wall);
    QFETCH(int, port);
    QFETCH(QString, protocol);
    QFETCH(int, code);
    CVideoWallScreenCtrlInfo stored = ctrl(1, "ZE");
    QCOMPARE(m_svc->VideoWallSetScreenCtrlInfo(kRxcWall, stored), 0);
    CVideoWallScreenCtrlInfo info = ctrl(port, protocol.toUtf8().constData());
    QCOMPARE(m_svc->VideoWallSetScreenCtrlInfo(wall, info), code);
    CVideoWallScreenCtrlInfo read;
    QCOMPARE(m_svc->VideoWallGetScreenCtrlInfo(kRxcWall, read), 0);
    QCOMPARE(read.nComPort, 1);
    QCOMPARE(read.strProtocol, std::string("ZE"));
}

// The expected frames are written out in full per protocol and switch type, 0 for on and 1 for
// off, so a change to a single byte of what a decoder receives fails the row.
void tst_ScreenPower::commandPerProtocol_data()
{
    QTest::addColumn<QString>("protocol");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("ZE on") << "ZE" << 0 << QByteArray::fromHex("aa55000100");
    QTest::newRow("ZE off") << "ZE" << 1 << QByteArray::fromHex("aa55000201");
    QTest::newRow("ZE-A off") << "ZE-A" << 1 << QByteArray::fromHex("aa55010202");
    QTest::newRow("MODBUS on") << "MODBUS" << 0 << QByteArray::fromHex("000600010001181b");
    QTest::newRow("MODBUS off") << "MODBUS" << 1 << QByteArray::fromHex("000600010000d9db");
    QTest::newRow("HIKVISION off") << "HIKVISION" << 1 << QByteArray("HIKVISION:POWER OFF\r\n");
}

// Follows one manual switch from the stored record to the decoder: one command, carrying the wall,
// the decoder, the port and the protocol from the record, and the frame of the row.
void tst_ScreenPower::commandPerProtocol()
{
    QFETCH(QString, protocol);
    QFETCH(int, type);
    QFETCH(QByteArray, frame);
    CVideoWallScreenCtrlInfo info = ctrl(2, protocol.toUtf8().constData());
    QCOMPARE(m_svc->VideoWallSetScreenCtrlInfo(kRxcWall, info), 0);
    // Storing the record sends a change notice of its own. Without clearing it, the count at the
    // end would be 2 and not the 1 that belongs to the switch.
    QVERIFY(ClearNotices());
    QCOMPARE(m_svc->VideoWallManualSwitchPower(kRxcWall, tagScreenSwitchType(type)), 0);
    const QList<svc_test::ScreenCommand> sent = svc_test::ScreenCommands();
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.front().lWallId, qint64(kRxcWall));
    QCOMPARE(sent.front().lDevId, kDecoder2);
    QCOMPARE(sent.front().nComPort, 2);
    QCOMPARE(sent.front().protocol, protocol);
    // Compared as hex text so that a mismatch is readable in the test log.
    QCOMPARE(sent.front().frame.toHex(), frame.toHex());
    QCOMPARE(Power(kRxcWall), type);
    // The switch must stay with its own wall; the main wall is still on.
    QCOMPARE(Power(kMainWall), 0);
    QCOMPARE(WallNotices(kRxcWall, WALL_EVENT_CHANGED), 1);
}

// Three refusals that must send no command and leave the power on: no port set, an unknown wall,
// and a switch type that does not exist.
void tst_ScreenPower::switchWithoutPortRefused()
{
    QCOMPARE(m_svc->VideoWallManualSwitchPower(kRxcWall, SCREEN_SWITCH_OFF), 5038);
    QCOMPARE(m_svc->VideoWallManualSwitchPower(99, SCREEN_SWITCH_OFF), int(SVC_ERR_NOT_FOUND));
    // The port has to be set before type 5 is tried, otherwise the call could be refused with 5038
    // for the missing port and the type would go untested.
    CVideoWallScreenCtrlInfo info = ctrl(1, "ZE");
    QCOMPARE(m_svc->VideoWallSetScreenCtrlInfo(kRxcWall, info), 0);
    QCOMPARE(m_svc->VideoWallManualSwitchPower(kRxcWall, tagScreenSwitchType(5)), int(SVC_ERR_INVALID_PARAM));
    QVERIFY(svc_test::ScreenCommands().isEmpty());
    QCOMPARE(Power(kRxcWall), 0);
}

// Checks that a weekly plan is read back as stored, and how its days are counted.
void tst_ScreenPower::weeklyPlanStored()
{
    CVideoWallTimingSwitchPlanInfo plan;
    plan.bWeekPlan = true;
    QCOMPARE(m_svc->VideoWallGetTimingSwitchInfo(kRxcWall, plan), 0);
    QVERIFY(plan.mapWeekInfo.empty());
    plan.bAutoOn = plan.bAutoOff = true;
    // Equal times are accepted when at most one of the two switches is enabled, as here and on day
    // 8; planRefused has the case where both are.
    plan.stDailyInfo = day(1, 0, "07:30:00", "07:30:00");
    plan.mapWeekInfo[1] = day(1, 1, "7:00:00", "22:00:00");
    plan.mapWeekInfo[6] = day(0, 1, "7:00:00", "18:30:00");
    plan.mapWeekInfo[8] = day(0, 0, "9:00:00", "9:00:00");
    QCOMPARE(m_svc->VideoWallSetTimingSwitchInfo(kRxcWall, plan), 0);

    CVideoWallTimingSwitchPlanInfo read;
    read.bWeekPlan = true;
    QCOMPARE(m_svc->VideoWallGetTimingSwitchInfo(kRxcWall, read), 0);
    QVERIFY(read.bWeekPlan && read.bAutoOn && read.bAutoOff);
    QCOMPARE(int(read.mapWeekInfo.size()), 3);
    QCOMPARE(read.mapWeekInfo[6].strOffTime, std::string("18:30:00"));
    QCOMPARE(read.mapWeekInfo[6].nOnEnable, 0);
    QCOMPARE(read.stDailyInfo.strOnTime, std::string("07:30:00"));
    // The counts come from the weekly table alone. Switch-on is enabled on day 1 only, which gives
    // 1; switch-off on days 1 and 6, which gives 2. The daily pair also enables switch-on but is
    // not added.
    QCOMPARE(read.nOnPlanNum, 1);
    QCOMPARE(read.nOffPlanNum, 2);
}

// Every row has switch-off enabled, and the last column decides about switch-on. 7:00:00 and
// 07:00:00 count as equal although the texts differ, and "seven" is refused although its switch is
// disabled. Days 0 and 9 are out of range, while weeklyPlanStored has day 8 accepted.
void tst_ScreenPower::planRefused_data()
{
    QTest::addColumn<int>("dayNo");
    QTest::addColumn<QString>("onTime");
    QTest::addColumn<QString>("offTime");
    QTest::addColumn<int>("on");
    QTest::newRow("equal times both on") << 3 << "7:00:00" << "07:00:00" << 1;
    QTest::newRow("no time") << 2 << "seven" << "8:00:00" << 0;
    QTest::newRow("hour 24") << 2 << "24:00:00" << "8:00:00" << 1;
    QTest::newRow("day 9") << 9 << "7:00:00" << "8:00:00" << 1;
    QTest::newRow("day 0") << 0 << "7:00:00" << "8:00:00" << 1;
}

void tst_ScreenPower::planRefused()
{
    QFETCH(int, dayNo);
    QFETCH(QString, onTime);
    QFETCH(QString, offTime);
    QFETCH(int, on);
    CVideoWallTimingSwitchPlanInfo stored;
    stored.mapWeekInfo[1] = day(1, 1, "7:00:00", "22:00:00");
    QCOMPARE(m_svc->VideoWallSetTimingSwitchInfo(kRxcWall, stored), 0);
    // The refused plan is the stored one plus one bad day, so its day 1 is valid. If the service
    // took over the good days before meeting the bad one, the count of days read back below would
    // no longer be 1.
    CVideoWallTimingSwitchPlanInfo plan = stored;
    plan.mapWeekInfo[dayNo] = day(on, 1, onTime.toUtf8().constData(), offTime.toUtf8().constData());
    QCOMPARE(m_svc->VideoWallSetTimingSwitchInfo(kRxcWall, plan), int(SVC_ERR_INVALID_PARAM));
    CVideoWallTimingSwitchPlanInfo read;
    QCOMPARE(m_svc->VideoWallGetTimingSwitchInfo(kRxcWall, read), 0);
    QCOMPARE(int(read.mapWeekInfo.size()), 1);
    QCOMPARE(read.mapWeekInfo[1].strOffTime, std::string("22:00:00"));
}

// An order for 10 minutes falls due after exactly 600 seconds: nothing happens at 599, and the
// step at 600 switches.
void tst_ScreenPower::orderedSwitchOffOnTheClock()
{
    CVideoWallScreenCtrlInfo info = ctrl(1, "ZE");
    QCOMPARE(m_svc->VideoWallSetScreenCtrlInfo(kRxcWall, info), 0);
    CVideoWallDelaySwitchInfo order;
    order.nSwitchType = SCREEN_SWITCH_OFF;
    order.nDelayMin = 10;
    QCOMPARE(m_svc->VideoWallDelaySwitchPower(kRxcWall, order), 0);
    m_now += 10 * 60 - 1;
    QCOMPARE(svc_test::StepScreenPower(), 0);
    QVERIFY(svc_test::ScreenCommands().isEmpty());
    QCOMPARE(Power(kRxcWall), 0);
    // Drops the notices caused by storing the record and placing the order, so that the count
    // below is for the switching itself.
    QVERIFY(ClearNotices());
    m_now += 1;
    QCOMPARE(svc_test::StepScreenPower(), 0);
    QCOMPARE(svc_test::ScreenCommands().size(), 1);
    QCOMPARE(svc_test::ScreenCommands().front().nSwitchType, int(SCREEN_SWITCH_OFF));
    QCOMPARE(Power(kRxcWall), 1);
    QCOMPARE(WallNotices(kRxcWall, WALL_EVENT_CHANGED), 1);
    // Done once.
    m_now += 600;
    // Another 600 seconds pass, the length of the order. The command count stays at 1 because a
    // carried out order is used up and does not repeat.
    QCOMPARE(svc_test::StepScreenPower(), 0);
    QCOMPARE(svc_test::ScreenCommands().size(), 1);
}

// The local time of day of a clock second, as plans hold it.
std::string LocalTime(N_TIME_T at)
{
    // The hour has no leading zero, for example 7:05:00, a form the service accepts. The
    // conversion uses the local time zone of the process.
    return QDateTime::fromSecsSinceEpoch(at).time().toString(QStringLiteral("h:mm:ss")).toStdString();
}

// A plan that switches the displays off an hour after kStart and on again an
// hour later: as the daily pair or on the weekday of kStart's next hour.
CVideoWallTimingSwitchPlanInfo OffThenOnPlan(bool bWeek, bool bAuto)
{
    CVideoWallTimingSwitchPlanInfo plan;
    CVideoWallTimingSwitchInfo day;
    day.nOffEnable = 1;
    day.strOffTime = LocalTime(kStart + 3600);
    day.nOnEnable = 1;
    day.strOnTime = LocalTime(kStart + 7200);
    plan.bWeekPlan = bWeek;
    if (bWeek) {
        plan.bAutoOn = plan.bAutoOff = bAuto;
        // dayOfWeek() counts from 1 for Monday to 7 for Sunday, which gives the key of the table.
        plan.mapWeekInfo[QDateTime::fromSecsSinceEpoch(kStart + 3600).date().dayOfWeek()] = day;
        // Another weekday switches at other times.
        CVideoWallTimingSwitchInfo other = day;
        // This time lies half an hour after kStart but under the next weekday, so a service that
        // ignored the weekday would switch too early. The copied switch-on time matters too: in
        // UTC kStart is a Tuesday at 22:13:20, so the switch-on two hours later, at 0:13:20, falls
        // on Wednesday and comes from this entry.
        other.strOffTime = LocalTime(kStart + 1800);
        plan.mapWeekInfo[QDateTime::fromSecsSinceEpoch(kStart + 3600).date().addDays(1).dayOfWeek()] = other;
    } else {
        plan.stDailyInfo = day;
    }
    return plan;
}

// The daily pair switches although its automatic column is false, as OffThenOnPlan does not use
// that value for a daily plan. For the weekly table the flags decide.
void tst_ScreenPower::timedPlanSwitches_data()
{
    QTest::addColumn<bool>("week");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<bool>("switches");
    QTest::newRow("daily pair") << false << false << true;
    QTest::newRow("weekly table") << true << true << true;
    QTest::newRow("weekly table, automatic switching off") << true << false << false;
}

// Walks one plan through its switch-off at kStart + 3600 and its switch-on at kStart + 7200, then
// sets the clock back and meets the switch-off again.
void tst_ScreenPower::timedPlanSwitches()
{
    QFETCH(bool, week);
    QFETCH(bool, automatic);
    QFETCH(bool, switches);
    QCOMPARE(svc_test::SetWallWeekPlan(week), 0);
    CVideoWallScreenCtrlInfo info = ctrl(1, "ZE");
    QCOMPARE(m_svc->VideoWallSetScreenCtrlInfo(kRxcWall, info), 0);
    CVideoWallTimingSwitchPlanInfo plan = OffThenOnPlan(week, automatic);
    QCOMPARE(m_svc->VideoWallSetTimingSwitchInfo(kRxcWall, plan), 0);
    // The first step only starts the count.
    QCOMPARE(svc_test::StepScreenPower(), 0);
    m_now += 3600 - 1;
    QCOMPARE(svc_test::StepScreenPower(), 0);
    QVERIFY(svc_test::ScreenCommands().isEmpty());
    QCOMPARE(Power(kRxcWall), 0);

    m_now += 1;
    QCOMPARE(svc_test::StepScreenPower(), 0);
    // A second step within the same second must not send the command again; the count of 1 below
    // covers both steps.
    QCOMPARE(svc_test::StepScreenPower(), 0);
    if (!switches) {
        // Two more days take the clock past the times of the following weekday as well, so the
        // flags are shown to hold back the whole table.
        m_now += 2 * 24 * 3600;
        QCOMPARE(svc_test::StepScreenPower(), 0);
        QVERIFY(svc_test::ScreenCommands().isEmpty());
        return;
    }
    QCOMPARE(svc_test::ScreenCommands().size(), 1);
    QCOMPARE(svc_test::ScreenCommands().front().nSwitchType, int(SCREEN_SWITCH_OFF));
    QCOMPARE(Power(kRxcWall), 1);

    // The clock is now at kStart + 7200, the moment of the switch-on.
    m_now += 3600;
    QCOMPARE(svc_test::StepScreenPower(), 0);
    QCOMPARE(svc_test::ScreenCommands().size(), 2);
    QCOMPARE(svc_test::ScreenCommands().back().nSwitchType, int(SCREEN_SWITCH_ON));
    QCOMPARE(Power(kRxcWall), 0);

    // A clock set back switches nothing for the times it passes again
    // until they fall due once more.
    m_now -= 3 * 3600;
    // The clock went from kStart + 7200 back to kStart - 3600. This step must take the earlier
    // time as its new starting point; two hours later it is kStart + 3600 again and the switch-off
    // is sent as the third command.
    QCOMPARE(svc_test::StepScreenPower(), 0);
    QCOMPARE(svc_test::ScreenCommands().size(), 2);
    m_now += 2 * 3600;
    QCOMPARE(svc_test::StepScreenPower(), 0);
    QCOMPARE(svc_test::ScreenCommands().size(), 3);
    QCOMPARE(svc_test::ScreenCommands().back().nSwitchType, int(SCREEN_SWITCH_OFF));
}

// Covers switchings that come due while the wall has no port, and many that come due between two
// steps.
void tst_ScreenPower::timedPlanAfterLongPause()
{
    QCOMPARE(svc_test::SetWallWeekPlan(false), 0);
    CVideoWallTimingSwitchPlanInfo plan = OffThenOnPlan(false, false);
    // No port yet: the due switching is refused and nothing goes out.
    QCOMPARE(m_svc->VideoWallSetTimingSwitchInfo(kRxcWall, plan), 0);
    // This step starts the count at kStart. Without it the switch-off an hour later would not be
    // seen as falling due.
    QCOMPARE(svc_test::StepScreenPower(), 0);
    m_now += 3600;
    QCOMPARE(svc_test::StepScreenPower(), 0);
    QVERIFY(svc_test::ScreenCommands().isEmpty());
    QCOMPARE(Power(kRxcWall), 0);

    CVideoWallScreenCtrlInfo info = ctrl(1, "ZE");
    QCOMPARE(m_svc->VideoWallSetScreenCtrlInfo(kRxcWall, info), 0);
    // Three days pass at once: only the last switching due is carried out,
    // the switch-on an hour after the switch-off of the third day.
    m_now += 3 * 24 * 3600 + 3600;
    QCOMPARE(svc_test::StepScreenPower(), 0);
    QCOMPARE(svc_test::ScreenCommands().size(), 1);
    // The power was on before, so its value proves nothing here. The recorded command does: one
    // switch-on, and none of the earlier switchings of the three days.
    QCOMPARE(svc_test::ScreenCommands().front().nSwitchType, int(SCREEN_SWITCH_ON));
    QCOMPARE(Power(kRxcWall), 0);
}

// The first order is refused for the missing port although 5 minutes is a valid delay. With the
// port set, 0, -3 and 721 minutes, one more than 12 hours, are refused for the delay itself.
void tst_ScreenPower::orderRefusedAndCancelled()
{
    CVideoWallDelaySwitchInfo order;
    order.nDelayMin = 5;
    QCOMPARE(m_svc->VideoWallDelaySwitchPower(kRxcWall, order), 5038);
    CVideoWallScreenCtrlInfo info = ctrl(1, "ZE");
    QCOMPARE(m_svc->VideoWallSetScreenCtrlInfo(kRxcWall, info), 0);
    for (int minutes : {0, 721, -3}) {
        order.nDelayMin = minutes;
        QCOMPARE(m_svc->VideoWallDelaySwitchPower(kRxcWall, order), int(SVC_ERR_INVALID_PARAM));
    }
    order.nDelayMin = 5;
    QCOMPARE(m_svc->VideoWallDelaySwitchPower(kRxcWall, order), 0);
    QCOMPARE(m_svc->VideoWallDelDelaySwitchPower(kRxcWall), 0);
    // Cancelling when no order is left is no error, so a caller need not know whether one is
    // pending.
    QCOMPARE(m_svc->VideoWallDelDelaySwitchPower(kRxcWall), 0);
    QCOMPARE(m_svc->VideoWallDelDelaySwitchPower(99), int(SVC_ERR_NOT_FOUND));
    // An hour is far beyond the 5 minutes, so a cancelled order that was still held would be
    // carried out by this step.
    m_now += 3600;
    QCOMPARE(svc_test::StepScreenPower(), 0);
    QVERIFY(svc_test::ScreenCommands().isEmpty());
    QCOMPARE(Power(kRxcWall), 0);
}

// Admin sets up a port first, so the operator's calls are refused for the missing right and not
// for a missing port.
void tst_ScreenPower::operatorLacksScreenControl()
{
    CVideoWallScreenCtrlInfo info = ctrl(1, "ZE");
    QCOMPARE(m_svc->VideoWallSetScreenCtrlInfo(kRxcWall, info), 0);
    QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
    QCOMPARE(m_svc->VideoWallManualSwitchPower(kRxcWall, SCREEN_SWITCH_OFF), int(SVC_ERR_NO_PERMISSION));
    CVideoWallDelaySwitchInfo order;
    order.nDelayMin = 5;
    QCOMPARE(m_svc->VideoWallDelaySwitchPower(kRxcWall, order), int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(m_svc->VideoWallDelDelaySwitchPower(kRxcWall), int(SVC_ERR_NO_PERMISSION));
    CVideoWallScreenCtrlInfo other = ctrl(2, "MODBUS");
    QCOMPARE(m_svc->VideoWallSetScreenCtrlInfo(kRxcWall, other), int(SVC_ERR_NO_PERMISSION));
    CVideoWallTimingSwitchPlanInfo plan;
    QCOMPARE(m_svc->VideoWallSetTimingSwitchInfo(kRxcWall, plan), int(SVC_ERR_NO_PERMISSION));
    // Reading is free.
    CVideoWallScreenCtrlInfo read;
    QCOMPARE(m_svc->VideoWallGetScreenCtrlInfo(kRxcWall, read), 0);
    // Still port 1, so the operator's attempt to store port 2 with MODBUS had no effect.
    QCOMPARE(read.nComPort, 1);
    QVERIFY(svc_test::ScreenCommands().isEmpty());
    QCOMPARE(Power(kRxcWall), 0);
}

// A wall's KVM state is 0 without KVM control, 1 when control is off and 2 when it is on. Changing
// it sends a notice of its own kind for each direction.
void tst_ScreenPower::kvmControl()
{
    CVideoWallInfo wall;
    QCOMPARE(m_svc->VideoWallGetWall(kOperatorWall, wall), 0);
    QCOMPARE(wall.nKvmState, 2);
    QCOMPARE(m_svc->VideoWallGetWall(kRxcWall, wall), 0);
    QCOMPARE(wall.nKvmState, 0);
    QVERIFY(ClearNotices());
    QCOMPARE(svc_test::SetWallKvmControl(kOperatorWall, false), 0);
    QCOMPARE(m_svc->VideoWallGetWall(kOperatorWall, wall), 0);
    QCOMPARE(wall.nKvmState, 1);
    QCOMPARE(WallNotices(kOperatorWall, WALL_EVENT_KVM_OFF), 1);
    QCOMPARE(svc_test::SetWallKvmControl(kOperatorWall, true), 0);
    QCOMPARE(m_svc->VideoWallGetWall(kOperatorWall, wall), 0);
    QCOMPARE(wall.nKvmState, 2);
    QCOMPARE(WallNotices(kOperatorWall, WALL_EVENT_KVM_ON), 1);
    // A wall in state 0 has no control to switch, so the call is refused and does not move it to
    // state 1.
    QCOMPARE(svc_test::SetWallKvmControl(kRxcWall, false), int(SVC_ERR_INVALID_PARAM));
}

// KVM groups are ordinary organisations to these calls, but changing them takes the wall right.
// Adding a wall, creating, renaming and deleting are each tried as operator.
void tst_ScreenPower::kvmGroupEditsNeedWallRight()
{
    const qint64 kDefaultGroup = 5;
    const qint64 kOperatorGroup = 12;
    const qint64 kFavourites = 1031;
    QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
    QCOMPARE(m_svc->AvAddChnsByOrg(kOperatorGroup, {kOperatorWall}), int(SVC_ERR_NO_PERMISSION));
    COrgBean group;
    group.lParentId = kDefaultGroup;
    group.strName = "Night Desk";
    group.nOrgType = ORG_TYPE_KVM;
    QCOMPARE(m_svc->AddOrgInfo(group), int(SVC_ERR_NO_PERMISSION));
    COrgBean renamed;
    QCOMPARE(m_svc->OrgGetOrgBean(kOperatorGroup, renamed), 0);
    renamed.strName = "Desk";
    QCOMPARE(m_svc->ModifyOrgInfo(renamed), int(SVC_ERR_NO_PERMISSION));
    QCOMPARE(m_svc->BatchDeleteOrgInfo({kOperatorGroup}), int(SVC_ERR_NO_PERMISSION));
    qint64 orgId = 0;
    // The wall is still in its default group, so the refused move at the start did nothing.
    QCOMPARE(m_svc->VideoWallGetKVMGroup(kOperatorWall, orgId), 0);
    QCOMPARE(orgId, kDefaultGroup);
    // Other organisations stay the operator's to change.
    QCOMPARE(m_svc->AvAddChnsByOrg(kFavourites, {MakeChnId(2, 101)}), 0);
    QCOMPARE(demo_service::Relogin("admin", "123456"), 0);
    // The same call the operator was refused, now with the right, succeeds and moves the wall.
    // That shows the refusal was about the right and not the arguments.
    QCOMPARE(m_svc->AvAddChnsByOrg(kOperatorGroup, {kOperatorWall}), 0);
    QCOMPARE(m_svc->VideoWallGetKVMGroup(kOperatorWall, orgId), 0);
    QCOMPARE(orgId, kOperatorGroup);
}

QTEST_GUILESS_MAIN(tst_ScreenPower)
#include "tst_screen_power.moc"
