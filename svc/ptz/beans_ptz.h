#pragma once
// PTZ commands, presets, patrol routes and guard.

#include <list>
#include <string>

// ---- PTZ ---------------------------------------------------------------------------

// PTZ commands: the high byte names the function, the low byte the action.
enum tagPtzCmd {
    PTZ_FOCUS_STOP = 0x0201,
    PTZ_FOCUS_NEAR = 0x0202,
    PTZ_FOCUS_FAR = 0x0204,
    PTZ_ZOOM_IN = 0x0302,
    PTZ_ZOOM_OUT = 0x0304,
    PTZ_UP = 0x0402,
    PTZ_DOWN = 0x0404,
    PTZ_RIGHT = 0x0502,
    PTZ_LEFT = 0x0504,
    PTZ_UP_LEFT = 0x0702,
    PTZ_DOWN_LEFT = 0x0704,
    PTZ_UP_RIGHT = 0x0802,
    PTZ_DOWN_RIGHT = 0x0804,
    PTZ_STOP = 0x0908,
    PTZ_ZOOM_STOP = 0x0909,
    PTZ_WIPER_ON = 0x0A01,
    PTZ_WIPER_OFF = 0x0A02,
    PTZ_LIGHT_ON = 0x0B01,
    PTZ_LIGHT_OFF = 0x0B02,
    PTZ_HEATER_ON = 0x0C01,
    PTZ_HEATER_OFF = 0x0C02,
    PTZ_IR_ON = 0x0D01,
    PTZ_IR_OFF = 0x0D02,
    PTZ_SNOW_ON = 0x1301,
    PTZ_SNOW_OFF = 0x1302,
    PTZ_CORNER_BOX = 0x1303     // the top-right box of a pane (mouse PTZ)
};

// Group 15: a patrol started or a recording began (84), a patrol or a
// recording ended (85); lParam1 the channel, lParam2 the patrol number.
enum {
    EVENT_PTZ_CRUISE_STARTED = 84,
    EVENT_PTZ_CRUISE_STOPPED = 85
};

// The recorded (free-hand) patrol's number.
enum { PTZ_TRACK_CRUISE_NO = 16, PTZ_MAX_ROUTE_NO = 15 };

// One point of a patrol route.
struct CTrackBean
{
    int nIndex = 0;             // row, from 0
    int nPauseTime = 0;         // dwell, seconds
    int nSpeed = 0;             // library default
    int nPresetNo = 0;          // 1..255
    int nReserved = 0;
};

// A patrol route (cruise) of a channel: 1..15, or 16 the recorded patrol.
struct CCruiseBean
{
    int nRouteNo = 0;
    std::string strName;        // UTF-8
    std::list<CTrackBean> lstTrack;
};

// The recorded patrol as the recording operations take it.
struct CTrackCruiseBean
{
    int nRouteNo = PTZ_TRACK_CRUISE_NO;
    std::string strName;
};

// Patrol state of a channel.
struct CCruiseStatus
{
    int bRecording = 0;         // a free-hand patrol is being recorded
    int bCruising = 0;          // a patrol runs
    int nReserved1 = 0;
    int nReserved2 = 0;
    int nCruiseNo = 0;          // the running or last patrol
};
// The same as the camera reports it.
using CIpcCruiseStatus = CCruiseStatus;

// Auto guard: after nIdleTime seconds of idleness the camera returns to its
// target: mode 0 a preset, 1 a preset patrol, 2 the recorded patrol (16).
struct CWatchBean
{
    int bEnable = 0;
    int nMode = 0;
    int nTargetId = 0;
    int nIdleTime = 0;          // 10..3600
};
