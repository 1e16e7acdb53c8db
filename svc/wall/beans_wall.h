#pragma once
// Video walls, scenes, windows, decoders, LEDs, background pictures and
// display power.

#include "svc/core/beans_core.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <list>
#include <map>
#include <string>

// ---- video walls ------------------------------------------------------------------

// 10080 position units span one screen column and one screen row of a wall.
enum { WALL_POS_UNITS = 10080 };

enum tagVideoWallType : int {
    VIDEOWALL_TYPE_DECODER = 0,     // decoder wall
    VIDEOWALL_TYPE_RXC = 1,         // RXC unit: windows roam and overlap
    VIDEOWALL_TYPE_CARD = 2,        // decoding card
    VIDEOWALL_TYPE_KVM = 3          // operator (KVM) wall
};

// Output formats of a wall's screens (the numbered table 0..28 is the
// wall configuration's).
enum tagVideoFmt {
    VIDEO_FMT_NONE = 29,            // none: follow the wall
    VIDEO_FMT_CUSTOM = 100          // custom timing (CVideoWallInfo::stCustom)
};

// What a wall sub-window plays (CVideoWallSceneSubWndInfo::nPlayType).
enum {
    WALL_PLAY_NONE = 0,
    WALL_PLAY_LIVE = 2,
    WALL_PLAY_PLAYBACK = 4,
    WALL_PLAY_ALARM_LIVE = 10,      // alarm-linked live, carries a task number
    WALL_PLAY_LOCAL_INPUT = 11      // a decoder's local input
};

// Maximise state of a wall window (CVideoWallSceneWndInfo::m_nMaxState).
enum {
    WALL_MAX_NONE = 0,
    WALL_MAX_SUB_WND = 1,           // one sub-window maximised inside the window
    WALL_MAX_SCREENS = 2,           // the window over the screens it touches
    WALL_MAX_WALL = 3               // the window over the whole wall
};

// How VideoWallMaxWnd placed a window.
enum tagZoomMode : int {
    ZOOM_MODE_NONE = 0,
    ZOOM_MODE_SCREENS = 1,
    ZOOM_MODE_WALL = 2
};

// Window opening modes of a wall decoder (CRXCCapability::nOpenMode).
enum {
    WALL_OPEN_NONE = 0,
    WALL_OPEN_PER_SCREEN = 1,
    WALL_OPEN_WHOLE_SCREENS = 2,
    WALL_OPEN_ANYWHERE = 3
};

// Wall sequences: the whole wall (1) or one window (0).
enum tagResourceType : int {
    RESOURCE_TYPE_WINDOW = 0,
    RESOURCE_TYPE_WALL_GROUP = 1
};

// Event codes of group 7 (walls) and 2 (decoder channels). 47, 49, 50 and 53
// carry lParam1 -> std::list<CEventRes> (lId the item, lWallId its wall; valid
// during the callback) and the kind in lParam2; 45 and 46 (the wall's scene
// list) the wall in lParam1 and the kind in the low 32 bits of lParam2.
enum {
    EVENT_WALL_ALARM_PLAY = 23,
    EVENT_DECODER_CHANNELS_CHANGED = 40,
    EVENT_DECODER_CHANNELS_CHANGED_2 = 41,
    EVENT_WALL_CHANGED = 45,
    EVENT_WALL_CHANGED_2 = 46,
    EVENT_WALL_SCENES_CHANGED = 47,
    EVENT_WALL_AUDIO_CHANGED = 48,
    EVENT_WALL_WNDS_CHANGED = 49,
    EVENT_WALL_LEDS_CHANGED = 50,
    EVENT_WALL_PICTURES_CHANGED = 53
};

// Kinds of the wall notices.
enum {
    WALL_EVENT_ADDED = 0,
    WALL_EVENT_DELETED = 1,
    WALL_EVENT_CHANGED = 2,
    WALL_EVENT_KVM_ON = 3,          // code 45 only
    WALL_EVENT_KVM_OFF = 4
};

// The decoder output bound to one screen of a wall.
struct CVideoWallBindInfo
{
    CHN_ID lChnId = 0;              // output channel, 0 none
    DEV_ID lDevId = 0;              // its decoder
};

// Custom output timing (format 100).
struct CVideoWallCustomOutputInfo
{
    std::string strFormat;          // "WIDTHxHEIGHT@RATE", e.g. "1920x1080@60"
    int nAdvanced = 0;              // 1: the timing below is set
    int nHTotal = 0;                // total horizontal pixels
    int nHFrontPorch = 0;
    int nHSyncWidth = 0;
    int nHSyncPolarity = 0;         // 0 "-", 1 "+"
    int nVTotal = 0;
    int nVFrontPorch = 0;
    int nVSyncWidth = 0;
    int nVSyncPolarity = 0;

    bool operator==(const CVideoWallCustomOutputInfo& o) const
    {
        return strFormat == o.strFormat && nAdvanced == o.nAdvanced && nHTotal == o.nHTotal
               && nHFrontPorch == o.nHFrontPorch && nHSyncWidth == o.nHSyncWidth
               && nHSyncPolarity == o.nHSyncPolarity && nVTotal == o.nVTotal && nVFrontPorch == o.nVFrontPorch
               && nVSyncWidth == o.nVSyncWidth && nVSyncPolarity == o.nVSyncPolarity;
    }
    bool operator!=(const CVideoWallCustomOutputInfo& o) const { return !(*this == o); }
};

// An output mode: size and refresh rate.
struct tagVideoModeInfo
{
    unsigned nWidth = 0;
    unsigned nHeight = 0;
    int nFrameRate = 0;
};

// What one decoder output can drive (GetChnOutputCap).
struct CChnOutCapInfo
{
    CHN_ID nChnId = 0;              // the output (64 bits: 32 would merge a decoder's outputs)
    qint32 nMaxWidth = 0;
    qint32 nMaxHeight = 0;
    qint32 nMinWidth = 0;
    qint32 nMinHeight = 0;
    qint32 nMaxBandwidth = 0;       // width x height x rate
    qint32 nMaxPixels = 0;          // width x height
};

// What one decoder local input can sample (GetChnInputCap).
struct CChnInCapInfo
{
    CHN_ID nChnId = 0;              // the input (64 bits, as every channel id)
    qint32 nMaxWidth = 0;
    qint32 nMaxHeight = 0;
    qint32 nMinWidth = 0;
    qint32 nMinHeight = 0;
    qint32 nMaxPixels = 0;          // width x height
    qint32 nMaxPixelRate = 0;       // width x height x frame rate
};

// How a decoder local input samples its signal (GetAllImgInModeList,
// VideoWallEditConfig).
struct CImgInModeInfo
{
    CHN_ID nChnId = 0;
    qint32 nMode = 0;               // 0 adaptive, 1 custom
    qint32 nWidth = 0;
    qint32 nHeight = 0;
    qint32 nFrameRate = 0;          // 25, 30, 50 or 60
    qint32 nAdvanced = 0;           // 1: the six timing values are in force
    qint32 nHTotal = 0;
    qint32 nHFrontPorch = 0;
    qint32 nHSyncWidth = 0;
    qint32 nVTotal = 0;
    qint32 nVFrontPorch = 0;
    qint32 nVSyncWidth = 0;

    bool operator==(const CImgInModeInfo& o) const
    {
        return nChnId == o.nChnId && nMode == o.nMode && nWidth == o.nWidth && nHeight == o.nHeight
               && nFrameRate == o.nFrameRate && nAdvanced == o.nAdvanced && nHTotal == o.nHTotal
               && nHFrontPorch == o.nHFrontPorch && nHSyncWidth == o.nHSyncWidth && nVTotal == o.nVTotal
               && nVFrontPorch == o.nVFrontPorch && nVSyncWidth == o.nVSyncWidth;
    }
    bool operator!=(const CImgInModeInfo& o) const { return !(*this == o); }
};

// A video wall. A default-constructed record (lWallId 0) stands for "no
// particular wall" where an operation accepts that. Screens are numbered from
// 1 row by row: row x nColumns + column + 1.
struct CVideoWallInfo
{
    WALL_ID lWallId = 0;
    int nType = 0;              // tagVideoWallType
    DEV_ID lDevId = 0;          // the decoder driving the wall
    std::string strName;        // UTF-8
    int nResId = 0;             // resource number, 0 none
    int nColumns = 0;
    int nRows = 0;
    int nVideoFmt = 0;          // tagVideoFmt
    std::map<qint64, CVideoWallBindInfo> mapBind;  // screen number -> bound output; bound screens only
    std::map<qint64, int> mapScreenFmt;            // screen number -> format of its own (29 none)
    int nSizeSet = 0;           // 1: columns and rows have resolutions of their own
    QSize szScreen;             // pixels of one screen: the reference column width and row height
    QSize szScreenLast;
    std::string strCustomFmt;   // custom resolution text "width*height..." (format 100)
    CVideoWallCustomOutputInfo stCustom;
    QList<int> lstColWidth;     // pixels per column (nSizeSet 1)
    QList<int> lstRowHeight;    // pixels per row (nSizeSet 1)
    int nLoginState = 0;        // operator walls: 2 logged in ("Login")
    int nSceneCtrl = 0;         // scene control value
    int nKvmState = 0;          // operator walls: KVM control, 2 ready (control on), 1 off; others 0
    int nScreenPower = 0;       // the displays: 0 on, 1 switched off (tagScreenSwitchType)

    tagVideoWallType GetType() const { return static_cast<tagVideoWallType>(nType); }
};

// ---- display power of a wall (servicemanager_screenpower.cpp) ----

// One serial port of a decoder.
struct CVideoWallComCfgInfo
{
    int nComPort = 0;               // port number as the decoder names it
    int nComType = 0;               // 0 RS-232, 2 RS-485
};

// How a wall's displays are driven: a decoder serial port and a display
// protocol identifier.
struct CVideoWallScreenCtrlInfo
{
    int nProtocolIndex = -1;        // the client's index of the chosen protocol, -1 none
    std::string strProtocol;        // "ZE", "ZE-A", "MODBUS", "HIKVISION", ...
    int nComPort = 0;               // 0: no port chosen
};

// Switch-on and switch-off of one day.
struct CVideoWallTimingSwitchInfo
{
    int nOnEnable = 0;
    int nOffEnable = 0;
    std::string strOnTime = "8:00:00";     // "h:mm:ss"
    std::string strOffTime = "20:00:00";
};

// A wall's timed switching: a daily pair or a weekly table (days 1 Monday
// .. 7 Sunday, 8 holiday).
struct CVideoWallTimingSwitchPlanInfo
{
    bool bWeekPlan = false;
    bool bAutoOn = false;           // weekly mode: switching by the table is on
    bool bAutoOff = false;
    int nOnPlanNum = 0;             // filled by the service: days of the table that switch on
    int nOffPlanNum = 0;            // ... and that switch off
    CVideoWallTimingSwitchInfo stDailyInfo;
    std::map<int, CVideoWallTimingSwitchInfo> mapWeekInfo;
};

// An ordered switching after some minutes.
struct CVideoWallDelaySwitchInfo
{
    int nSwitchType = 1;            // tagScreenSwitchType
    int nDelayMin = 0;              // 1..720
};

enum tagScreenSwitchType : int {
    SCREEN_SWITCH_ON = 0,
    SCREEN_SWITCH_OFF = 1
};

// Capability of a wall's decoder (VideoWallGetCap, GhDevGetCap).
struct CRXCCapability
{
    int nMaxWall = 0;           // walls one unit carries
    int nUserWallRight = 0;
    int nMaxRows = 0;
    int nMaxColumns = 0;
    int nMaxScreens = 0;        // 0: rows and columns limited on their own
    int nDefaultFmt = VIDEO_FMT_NONE;
    QList<int> lstFmt;          // output formats offered
    quint8 bCustomFmt = 0;
    int nSwitchDevice = 0;
    quint8 bNodeMode = 0;
    quint8 bRoaming = 0;        // windows may move and resize freely
    quint8 bSplice = 0;
    quint8 bAutoStream = 0;     // the decoders take the automatic stream (stream type 10)
    quint8 bOwnPassword = 0;
    quint8 bWeekPlan = 0;       // weekly screen power plan
    quint8 bAudioPort = 0;      // audio outputs reported as named ports
    quint8 bDecodeSupport = 0;  // decoding status per sub-window
    quint8 bDecodes = 0;        // the wall's device decodes (alarm-to-wall tasks)
    quint8 bPreview = 0;        // local preview of a sub-window
    int nMaxPatrol = 0;         // sequence bindings per wall
    int nMaxPatrolChn = 0;
    int nMaxScene = 0;
    int nMaxLed = 0;            // text LEDs, static and scrolling together
    int nMaxLedLines = 0;       // lines of a text LED
    int nMaxLedTextLen = 0;     // bytes of a text (scrolling, or any without free sizes)
    int nMaxScrollLed = 0;      // scrolling LEDs; 0 or less: none
    int nMaxFontSize = -1;      // largest free font height in pixels; -1: size types only
    int nMaxFontSpacing = -1;   // largest free spacing in pixels; -1: spacing types only
    int nMaxStaticTextLen = 0;  // bytes of a static text with free sizes
    int nLedReserved = 0;
    int nMaxTimeLed = 0;        // clock LEDs; 0: none
    quint8 bLedPerNotice = 0;   // LED notices are applied LED by LED
    int nBaseMapMaxNum = 0;
    std::string strBaseMapFormat;
    int nBaseMapMaxWidth = 0;
    int nBaseMapMaxHeight = 0;
    int nBaseMapMinWidth = 0;
    int nBaseMapMinHeight = 0;
    int nMaxWnd = 0;            // windows on the wall
    int nWndPerScreen = 0;      // windows per screen
    int nMinWndWidth = 0;       // output pixels
    int nMinWndHeight = 0;
    int bOverlap = 0;           // windows may overlap
    int nOpenMode = WALL_OPEN_NONE;
    int nSplitMode = 0;         // split layouts of windows: 0 none, 1 only windows within one screen, other values no limit
    std::list<std::string> lstDisplayProtocol;
    quint8 bChnPreview = 0;     // hover preview of camera channels
    quint8 bLocalInPreview = 0; // hover preview of decoder local inputs
    int nPreviewOverride = 0;   // non-zero: camera preview whatever bChnPreview says
    int nInputCfg = 0;          // non-zero: local inputs may have their resolution configured
    int nMaxScenePlan = 0;      // scene sequence plans per wall

    int IsRoaming() const { return bRoaming ? 1 : 0; }
    int IsSplice() const { return bSplice ? 1 : 0; }
};

// Audio output of a sub-window.
struct CAudioOutInfo
{
    virtual ~CAudioOutInfo() = default;
    qint64 lChnId = 0;          // audio output channel; > 0 = set
    int nVolume = 0;
    int nMute = 0;              // 1 muted

    bool operator==(const CAudioOutInfo& o) const
    {
        return lChnId == o.lChnId && nVolume == o.nVolume && nMute == o.nMute;
    }
    bool operator!=(const CAudioOutInfo& o) const { return !(*this == o); }
};

struct CVideoWallAudioOut
{
    virtual ~CVideoWallAudioOut() = default;
    WALL_ID lWallId = 0;
    int nWndId = 0;
    int nSubWndId = 0;
    CAudioOutInfo oAudioOut;
};

// An audio output port of a wall decoder (decoders that report named ports).
struct CAudioPortInfo
{
    quint32 nPortId = 0;        // widened without sign to the channel id
    std::string strName;        // UTF-8
};

// Decoding status of one wall sub-window. Integers of -1 mark a value the
// decoder did not report (the destination port excepted).
struct CVideoWallWndDeCodeInfo
{
    int nWndId = -1;
    int nSplitId = -1;
    int nTaskId = -1;
    int nSourcePort = -1;
    std::string strEncodeDevice;
    std::string strStreamSource;
    std::string strEncodeChannel;
    std::string strDecodeDevice;
    std::string strAudio;
    std::string strVideo;
    std::string strStreamType;
    int nFrameRate = -1;
    int nWidth = -1;
    int nHeight = -1;
    int nStreamState = -1;      // 0 none, 1 established, 2 establishing, 3 re-establishing, 4 failed, 5 no capacity
    float fPacketLossRate = -1.0f;  // percent
    std::string strTransProtocol;
    int nDestPort = -1;
};

// One sub-window of a wall window.
struct CVideoWallSceneSubWndInfo
{
    int nSubWndId = 0;          // index in the window's layout, from 0
    CHN_ID lChnId = 0;          // bound channel, 0 none, -1 invalid
    int nChnType = 0;           // 10 for a decoder's local input
    int nStream = 0;            // 10 = automatic in a request
    int nPlayType = WALL_PLAY_NONE;
    int nSessionId = 0;         // playback session, or the task number of an alarm-linked live
    int nPreset = 0;
    int nSignalState = 0;       // input state: 1 a signal arrives (CChannelBean::bHasSignal), 0 none
    int nInputState = 0;        // input state: the input's interface kind (CChannelBean::nInterfaceType)
    CAudioOutInfo oAudioOut;

    bool operator==(const CVideoWallSceneSubWndInfo& o) const
    {
        return nSubWndId == o.nSubWndId && lChnId == o.lChnId && nChnType == o.nChnType && nStream == o.nStream
               && nPlayType == o.nPlayType && nSessionId == o.nSessionId && nPreset == o.nPreset
               && nSignalState == o.nSignalState && nInputState == o.nInputState && oAudioOut == o.oAudioOut;
    }
    bool operator!=(const CVideoWallSceneSubWndInfo& o) const { return !(*this == o); }
};

// The window part of a wall window. Areas are in wall position units.
struct CVideoWallSceneWndInfo
{
    int m_nWndId = 0;           // unique per wall, from 1; negative = not stored
    int m_nWndNo = 0;           // shown to the operator, from 1
    int m_nLocked = 0;
    int m_nLayout = 0;          // tagVideoLayout; its window count = sub-windows
    int m_nLayer = 0;
    QRectF m_rcWnd;
    DEV_ID m_lDevId = 0;        // the device that drives the window
    int m_nFull = 0;
    int m_nMaxState = WALL_MAX_NONE;
    int m_nSplitIndex = 0;      // maximised (state 1) or last selected sub-window
    qint64 m_lSeqId = -1;       // sequence binding holding the window; > 0 bound
    int m_bSeqPaused = 0;

    bool operator==(const CVideoWallSceneWndInfo& o) const
    {
        return m_nWndId == o.m_nWndId && m_nWndNo == o.m_nWndNo && m_nLocked == o.m_nLocked
               && m_nLayout == o.m_nLayout && m_nLayer == o.m_nLayer && m_rcWnd == o.m_rcWnd
               && m_lDevId == o.m_lDevId && m_nFull == o.m_nFull && m_nMaxState == o.m_nMaxState
               && m_nSplitIndex == o.m_nSplitIndex && m_lSeqId == o.m_lSeqId && m_bSeqPaused == o.m_bSeqPaused;
    }
    bool operator!=(const CVideoWallSceneWndInfo& o) const { return !(*this == o); }
};

// A wall window with its sub-windows, keyed by sub-window index.
struct CVideoWallSceneWndBean : CVideoWallSceneWndInfo
{
    std::map<int, CVideoWallSceneSubWndInfo> m_mapSubWnd;

    bool operator==(const CVideoWallSceneWndBean& o) const
    {
        return CVideoWallSceneWndInfo::operator==(o) && m_mapSubWnd == o.m_mapSubWnd;
    }
    bool operator!=(const CVideoWallSceneWndBean& o) const { return !(*this == o); }
};

// The group window of a scene or alarm-to-wall task.
struct CVideoWallSceneGroupWndBean
{
    int m_nWndId = -1;
    QRectF m_rcWnd;
};

// Commands of VideoWallPatrolPlayControl.
enum tagPatrolPlayCmd {
    PATROL_CMD_PLAY = 1,
    PATROL_CMD_PAUSE = 2,
    PATROL_CMD_RESUME = 3,
    PATROL_CMD_PREVIOUS = 4,
    PATROL_CMD_NEXT = 5
};

// Play state of a sequence binding (and of a wall's whole-wall sequence).
enum tagPatrolPlayState {
    PATROL_STATE_STOPPED = 0,
    PATROL_STATE_PLAYING = 1,
    PATROL_STATE_PAUSED = 2,
    PATROL_STATE_RESUMED = 3
};

// A whole-wall sequence as GetPatrolStatus reports it: 1 playing, other
// values paused.
typedef int tagPatrolStatus;

// A sequence bound to windows of a wall's scene.
struct CPatrolSceneWndsBindInfo
{
    qint64 lBindId = -1;        // given by the library
    qint64 lSeqId = 0;          // the sequence (CPatrolBean)
    int nStayTime = 0;          // seconds per step
    int nPlayState = 0;         // tagPatrolPlayState
    int nWndCount = 0;
    std::list<int> lstWndId;
};

// Font settings of a virtual LED's text (or clock). Sizes and spacings are
// output pixels of the wall, or the type numbers of the text layout.
struct CVideoWallFontInfo
{
    int nFont = 0;              // 0 "宋体", 1 "黑体", 2 "楷体", 3 "Arial"
    int nSize = 7;              // size type 0..6, 7 automatic; or an even pixel height
    int nAutoSize = 0;          // laid-out size (automatic size only)
    int nColor = 0xff0000;      // 0xRRGGBB
    int nSpacing = 0;           // spacing type 0..9, 10 automatic
    int nAutoSpacing = 0;       // laid-out spacing in pixels (automatic spacing only)
    int nHAlign = 1;            // 0 left, 1 centre, 2 right
    int nVAlign = 1;            // 0 top, 1 centre, 2 bottom
    int nScrollMode = 0;        // 0 static, 1 right to left, 2 left to right, 3 bottom to top, 4 top to bottom
    int nScrollSpeed = 5;       // 1..10
};

// What a clock LED shows and how.
struct CWallDigitalClockStyle
{
    // '1'/'0' switches read from the end: year, month, day, hour, minute,
    // second, weekday.
    std::string strShowFlags = "1111111";
    int nDateFormat = 1;        // 1..12
    int n24Hour = 1;            // 0 12-hour, 1 24-hour
    int nAmPm = 0;              // 1: "AM"/"PM" before a 12-hour time
    bool bSingleRow = true;     // one row, blank separated; else one part per row
    CVideoWallFontInfo oFont;   // clock font settings
};

// A virtual LED of a wall.
struct CVideoWallLEDBean
{
    COMMON_ID lId = -1;         // -1 new
    int nEnable = 1;
    int nLedType = 0;           // 0 text, 1 clock
    QRectF rcArea;              // wall position units
    int nBgColor = 0;           // 0xRRGGBB
    int nTransparent = 100;     // %, non-zero: transparent
    CVideoWallFontInfo oFont;
    std::string strText;        // UTF-8, "\r" line breaks
    int nReserved1 = 0;         // 0 for a saved clock LED
    std::string strReserved;    // empty for a saved clock LED
    int nReserved2 = 0;
    int nReserved3 = 0;         // 1 for a saved clock LED
    CWallDigitalClockStyle oClockStyle;
    int nClockBgColor = 0;
    int nClockTransparent = 100;
    int bAlarmText = 0;         // 1: an alarm task's text while it plays (never stored)
};

// A background picture of a wall.
struct CVideoWallBaseMapStatus
{
    qint64 lId = -1;            // -1 new
    int nEnable = 0;            // shown
    QString strName;
    QString strPath;
    QRectF rcArea;              // wall position units
    QString strLocalFile;
    QByteArray oThumbData;      // the thumbnail's encoded bytes
    QByteArray oImageData;      // the whole picture file (add only; lists leave it empty)
};

// A saved scene (or an alarm-to-wall task) of a wall.
struct CVideoWallSceneInfo
{
    COMMON_ID m_lSceneId = 0;
    WALL_ID m_lWallId = 0;
    std::string m_strName;      // UTF-8
    int m_nActive = 0;          // not 0: the scene the wall shows (scene lists)
    int m_nNum = 0;             // number shown before the name, 0 none
};

// The scene on a wall: its windows, LEDs, pictures and sequence bindings.
struct CVideoWallScene
{
    COMMON_ID m_lSceneId = 0;
    WALL_ID m_lWallId = 0;
    std::string m_strName;      // UTF-8
    std::string m_strDesc;
    QString m_strAlarmText;
    int m_nFontSize = 0;
    int m_nTextPos = 0;
    CVideoWallSceneGroupWndBean m_oGroupWnd;
    std::list<CVideoWallLEDBean> m_lstLed;
    QList<CVideoWallBaseMapStatus> m_lstBaseMap;
    std::list<CVideoWallSceneWndBean> m_lstWnd;
    qint64 m_lGroupId = 0;      // names the whole-wall sequence
    int m_nSeqType = 0;         // 1: new windows take m_lSeqId
    qint64 m_lSeqId = 0;
    int m_nPatrolCount = 0;     // entries of m_lstPatrol
    std::list<CPatrolSceneWndsBindInfo> m_lstPatrol;
};

// Request to stop one wall sub-window's playback (bSeq 0) or one window's
// sequence display (bSeq 1).
struct CVideoWallStopParam
{
    WALL_ID lWallId = 0;
    int nWndId = 0;
    int nSubWndId = 0;
    int bSeq = 0;
};

// Request to play a channel live in one wall sub-window. The library leaves in
// it the task number (alarm-linked live) and the input state it found.
struct CVideoWallLiveParam
{
    WALL_ID lWallId = 0;
    int nWndId = 0;
    int nSubWndId = 0;
    CHN_ID lChnId = 0;
    int nStream = 0;            // 0 main, 1 sub, 2 third, 10 automatic
    int nTransport = 0;         // 0 UDP, 1 TCP
    int nTaskNo = 0;            // out: alarm-linked live
    int nPlayType = WALL_PLAY_LIVE;  // 2 live, 10 alarm-linked, 11 local input
    int nChnType = 0;           // 10 for a decoder's local input
    int nSignalState = 0;       // input state (in/out): 1 a signal arrives (CChannelBean::bHasSignal)
    int nInputState = 0;        // input state (in/out): interface kind (CChannelBean::nInterfaceType)
};

// Request to play, or to seek, a recording in one wall sub-window.
struct CVideoWallPlaybackParam
{
    WALL_ID lWallId = 0;
    int nWndId = 0;
    int nSubWndId = 0;
    CHN_ID lChnId = 0;
    N_TIME_T nStartTime = 0;
    N_TIME_T nEndTime = 0;      // the day's 23:59:59
    int nRecordType = 20;       // tagRecordType; 20 every type
    int nRecordSrc = 0;         // tagRecordSrc 1, 2 or 4
    int nCtrlType = 0;          // 2 seek (VideoWallControlPlayback)
    int nSessionId = 0;         // play session (of the local preview when starting)
    N_TIME_T nSeekTime = 0;
};
