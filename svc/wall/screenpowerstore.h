#pragma once
// The display power of the walls in the store: the serial port and display
// protocol that drive a wall's displays, its timed switching (a daily pair or
// a weekly table), whether its displays are on, an ordered switching that is
// due later, and the KVM control state of operator walls.
//
// The decoders are simulated: a switching command becomes the frame that
// the wall's protocol would send over the port (Frame), and the wall's
// displays take the new state.

#include "svc/wall/beans_wall.h"

#include <QByteArray>
#include <QString>

#include <list>

class CStore;

class CScreenPowerStore
{
public:
    // What went out over a decoder's serial port.
    struct Command
    {
        WALL_ID lWallId = 0;
        DEV_ID lDevId = 0;
        int nComPort = 0;
        std::string strProtocol;
        int nSwitchType = 0;
        QByteArray frame;
    };

    // The decoder's serial ports; 8 for an id that is no decoder.
    static int ComPorts(CStore& store, DEV_ID devId, std::list<CVideoWallComCfgInfo>& out);
    // The protocols the decoder speaks: its capability's list when that
    // lists "ZE", else "ZE", "ZE-A", "MODBUS".
    static std::list<std::string> Protocols(const CRXCCapability& cap);
    // The bytes a protocol sends to switch displays on (0) or off (1).
    static QByteArray Frame(const std::string& protocol, int switchType);

    static int CtrlInfo(CStore& store, WALL_ID wallId, CVideoWallScreenCtrlInfo& out);
    static int SetCtrlInfo(CStore& store, WALL_ID wallId, const CVideoWallScreenCtrlInfo& info);
    static int Plan(CStore& store, WALL_ID wallId, CVideoWallTimingSwitchPlanInfo& plan);
    static int SetPlan(CStore& store, WALL_ID wallId, const CVideoWallTimingSwitchPlanInfo& plan);
    // Whether the text is a time "h:mm:ss" (also "hh:mm:ss").
    static bool ValidTime(const std::string& text);

    // Checks a switching of the wall and builds its command: 8 unknown wall,
    // 2 another type, 5038 no port chosen, 2059 decoder offline.
    static int PrepareSwitch(CStore& store, WALL_ID wallId, int switchType, Command& cmd);
    // The wall's displays take the command's state; an order pending ends.
    static int ApplySwitch(CStore& store, const Command& cmd);
    // An ordered switching due at the clock second due (0 cancels).
    static int SetOrder(CStore& store, WALL_ID wallId, int switchType, N_TIME_T due);
    // The walls whose order is due at now, with their switch type.
    static int DueOrders(CStore& store, N_TIME_T now, std::list<std::pair<WALL_ID, int>>& out);

    // The timed switchings that fall due after the clock second from, up to
    // and including to: per wall the last one, with its switch type (a
    // switch-off wins over a switch-on at the same second). Plan times are
    // local times of day, from the daily pair or the weekly table as the
    // decoders switch; holiday dates are the devices' own and not known here.
    static int DuePlanSwitches(CStore& store, N_TIME_T from, N_TIME_T to, std::list<std::pair<WALL_ID, int>>& out);

    // Whether the decoders switch displays by a weekly plan (bWeekPlan, the
    // default) or by a daily pair of times.
    static void ApplyPlanKind(CStore& store, CRXCCapability& cap);
    static int SetWeekPlanKind(CStore& store, bool week);

    // Fills nScreenPower and nKvmState of walls read from the store.
    static void FillWallStates(CStore& store, std::list<CVideoWallInfo>& walls);
    // KVM control of an operator wall on (state 2) or off: 8 unknown, 2
    // another wall type.
    static int SetKvmControl(CStore& store, WALL_ID wallId, bool on);
};
