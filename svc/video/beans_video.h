#pragma once
// Play sessions, recordings, tags, locks, snapshots and pane layouts.

#include "svc/core/beans_core.h"

#include <QByteArray>
#include <QRect>
#include <QtGlobal>
#include <list>
#include <string>

// One stored snapshot of a channel (AvSearchSnap).
struct CSnapBean
{
    CHN_ID lChnId = 0;
    N_TIME_T nSnapTime = 0;
    std::string strFilePath;    // picture file, UTF-8
};
typedef std::list<CSnapBean> SNAP_LIST;

// A month query for the recording calendar.
struct CRecMonthInfo
{
    std::list<qint64> lstChnId;
    int nRecordSrc = 0;         // tagRecordSrc bits
    int nYear = 0;
    int nMonth = 0;             // 1..12
    int nRequester = 0;         // 0 calendar, 1 timeline pop-up
};

// Its answer: one state per day (index 0 = day 1); 1 and 2 mark two kinds
// of recording day, anything else none. A default value describes no month.
struct CRecMonthResult
{
    int nRequester = 0;
    int arrDayStatus[32] = {};
    CRecMonthInfo oMonthInfo;   // the query answered (year, month)
};

// ---- play sessions, recordings, tags, locks ------------------------------------

// Recording sources, bit values (searches over several sources or them).
enum tagRecordSrc : int {
    RECSRC_NONE = 0,
    RECSRC_CENTER = 1,          // centre storage
    RECSRC_DEVICE = 2,          // the device's own storage
    RECSRC_BACKUP = 4,          // backup storage
    RECSRC_LOCAL = 8            // the client's own local recordings
};

// Record types. Stored segments carry concrete types; 20 in a search means all.
enum tagRecordType : int {
    RECTYPE_NORMAL = 0,
    RECTYPE_EVENT = 1,
    RECTYPE_MOTION = 2,
    RECTYPE_ALARM_INPUT = 3,
    RECTYPE_VIDEO_LOSS = 4,
    RECTYPE_SMART = 5,
    RECTYPE_VCA = 10,           // 10..19 analysis kinds
    RECTYPE_ALL = 20
};

// Playback speed codes: 1..7 forward 1/4x..16x (3 = normal), 101..107 the same
// backwards, 201..208 forward 2x..256x, 301..308 the same backwards.
enum tagPlaybackSpeed : int {
    PBSPEED_NONE = 0,
    PBSPEED_F_1_4 = 1, PBSPEED_F_1_2 = 2, PBSPEED_F_1 = 3, PBSPEED_F_2 = 4,
    PBSPEED_F_4 = 5, PBSPEED_F_8 = 6, PBSPEED_F_16 = 7,
    PBSPEED_B_1_4 = 101, PBSPEED_B_1_2 = 102, PBSPEED_B_1 = 103, PBSPEED_B_2 = 104,
    PBSPEED_B_4 = 105, PBSPEED_B_8 = 106, PBSPEED_B_16 = 107,
    PBSPEED_FF_2 = 201, PBSPEED_FF_4 = 202, PBSPEED_FF_8 = 203, PBSPEED_FF_16 = 204,
    PBSPEED_FF_32 = 205, PBSPEED_FF_64 = 206, PBSPEED_FF_128 = 207, PBSPEED_FF_256 = 208,
    PBSPEED_FB_2 = 301, PBSPEED_FB_4 = 302, PBSPEED_FB_8 = 303, PBSPEED_FB_16 = 304,
    PBSPEED_FB_32 = 305, PBSPEED_FB_64 = 306, PBSPEED_FB_128 = 307, PBSPEED_FB_256 = 308
};

// What a pane's video area is doing.
enum tagVideoAreaStatus : int {
    VIDEOAREA_NORMAL = 0,
    VIDEOAREA_3D_POSITION = 1,
    VIDEOAREA_DIGITAL_ZOOM = 2,
    VIDEOAREA_ZOOM_SHOWN = 3,
    VIDEOAREA_SMART_AREA = 4,
    VIDEOAREA_TRACK = 5,
    VIDEOAREA_DRAG_ZOOM = 6,
    VIDEOAREA_LINK = 7,
    VIDEOAREA_FISHEYE = 8,
    VIDEOAREA_TRACKING = 9
};

// Pane layouts: 0..21 built in (0 = 1 pane, 3 = 4, 11 = 9, 15 = 16, 17 = 25,
// 18 = 32, 19 = 36, 20 = 64), 22..29 custom.
enum tagVideoLayout : int {
    VLAYOUT_1 = 0,
    VLAYOUT_4 = 3,
    VLAYOUT_9 = 11,
    VLAYOUT_16 = 15,
    VLAYOUT_25 = 17,
    VLAYOUT_32 = 18,
    VLAYOUT_36 = 19,
    VLAYOUT_64 = 20,
    VLAYOUT_CUSTOM_FIRST = 22,
    VLAYOUT_CUSTOM_LAST = 29
};

enum tagMouseMoveMode : int {
    MOUSEMODE_MOVE = 0,
    MOUSEMODE_PRESS = 1,
    MOUSEMODE_RELEASE = 2,
    MOUSEMODE_WHEEL = 3
};

// Fisheye dewarping: how the lens is mounted and how the picture is shown.
// Both carry whatever code the player gives (display modes run up to 12, only
// the first few are named here), hence the fixed type.
enum tagFisheyePlayerfFixMode : int {
    FISHEYE_FIX_CEILING = 0,
    FISHEYE_FIX_TABLE = 1,      // desktop
    FISHEYE_FIX_WALL = 2
};
enum tagFisheyePlayerPtzMode : int {
    FISHEYE_PTZ_ORIGINAL = 0,
    FISHEYE_PTZ_PANORAMA = 1,
    FISHEYE_PTZ_1P3 = 2,
    FISHEYE_PTZ_4P = 3,
    FISHEYE_PTZ_1P6 = 4
};

// Per-window notices (AttachVideoPlayEvent).
enum {
    EVENT_PLAY_IGNORED_65 = 65,
    EVENT_PLAY_STATUS = 66,         // the window's play status changed
    EVENT_PLAY_ERROR = 67,          // lParam2 (low 32 bits): result code
    EVENT_PLAY_SPAN_END = 68,       // a recorded session reached the end of its span
    EVENT_PLAY_END = 69,            // a file or transfer session reached its end
    EVENT_PLAY_REPLAY = 70,         // replay at lParam3 (N_TIME_T); lParam1 channel
    EVENT_PLAY_IGNORED_71 = 71
};

// Pane play types (CPlayStatusBean::nPlayType).
enum {
    PLAYTYPE_NONE = 0,
    PLAYTYPE_LIVE_LOST = 1,     // a live session lost its stream (retried by the pane)
    PLAYTYPE_LIVE = 2,
    PLAYTYPE_FILE = 3,
    PLAYTYPE_RECORD = 4,
    PLAYTYPE_RECORD_SPEED = 5,  // recorded, speed control offered
    PLAYTYPE_SEQUENCE = 6       // a sequence runs in the pane (screen files, the wall bar)
};

// Capability bits of a session (AvPlayGetCapability).
enum {
    AVCAP_FISHEYE = 1u << 0,
    AVCAP_DIGITAL_ZOOM = 1u << 2,
    AVCAP_SNAPSHOT = 1u << 5,
    AVCAP_LOCAL_RECORD = 1u << 6,
    AVCAP_PTZ = 1u << 7,
    AVCAP_CLIP = 1u << 8,
    AVCAP_INTERCOM = 1u << 9,
    AVCAP_ALARM_OUT = 1u << 10,
    AVCAP_SOUND = 1u << 11,
    AVCAP_INSTANT_PLAYBACK = 1u << 12,
    AVCAP_CENTRAL_RECORD = 1u << 13,
    AVCAP_VIDEO_SETTINGS = 1u << 14,
    AVCAP_TRACKING = 1u << 15,
    AVCAP_LINK = 1u << 16
};

// The play status of one window's session (AvPlayGetStatus).
struct CPlayStatusBean
{
    int nPlayType = PLAYTYPE_NONE;
    int bPlaying = 0;           // a session is open
    int bPause = 0;
    int bLocalRecord = 0;       // the client records the window locally
    int bManualRecord = 0;      // the server records the channel on demand
    CHN_ID lChnId = -1;         // -1: the window has no channel
    int bAutoStream = 0;        // the stream was chosen automatically (stream 10)
    int nStream = 0;            // 0 main, 1 sub, 2 third
    int bIntercom = 0;
    int bIvaShow = 0;           // analysis rules drawn
    int bSound = 0;
    int nDisplayRatio = 1;      // 1 keep proportions, 0 stretch
    N_TIME_T nBeginTime = 0;    // span of a recorded session
    N_TIME_T nEndTime = 0;
    int bSmart = 0;             // smart playback
    int nSpeed = 0;             // tagPlaybackSpeed
    int nVideoAreaStatus = VIDEOAREA_NORMAL;

    bool IsDigitalZoom() const
    {
        return nVideoAreaStatus == VIDEOAREA_DIGITAL_ZOOM || nVideoAreaStatus == VIDEOAREA_ZOOM_SHOWN
               || nVideoAreaStatus == VIDEOAREA_DRAG_ZOOM;
    }
    // The library takes over the mouse (fisheye adjustment).
    bool IsPlayerAjust() const { return nVideoAreaStatus == VIDEOAREA_FISHEYE; }
};

// One recorded segment. Neighbouring segments with the same run key form one
// playable run. Times are inclusive.
struct CRecordBean
{
    CHN_ID lChnId = 0;
    N_TIME_T nStartTime = 0;
    N_TIME_T nEndTime = 0;
    int nRecordSrc = RECSRC_NONE;       // tagRecordSrc
    int nRecordType = RECTYPE_NORMAL;   // tagRecordType
    int nRunKey = 0;
    std::string strFileName;            // file of the segment (local recordings: full path)
    qint64 nFileSize = 0;               // bytes

    bool IsInRange(N_TIME_T t) const { return t >= nStartTime && t <= nEndTime; }
    bool operator<(const CRecordBean& o) const
    {
        return nStartTime != o.nStartTime ? nStartTime < o.nStartTime : nEndTime < o.nEndTime;
    }
    bool operator==(const CRecordBean& o) const
    {
        return lChnId == o.lChnId && nStartTime == o.nStartTime && nEndTime == o.nEndTime
               && nRecordSrc == o.nRecordSrc && nRecordType == o.nRecordType && nRunKey == o.nRunKey
               && strFileName == o.strFileName;
    }
    bool operator!=(const CRecordBean& o) const { return !(*this == o); }
};
typedef std::list<CRecordBean> RECORD_LIST;

// A search request of a pane worker.
struct CSearchRecordInfo
{
    std::list<qint64> lstChnId;
    int nRecordSrc = RECSRC_NONE;
    int nRecordType = RECTYPE_ALL;
    N_TIME_T nBeginTime = 0;
    N_TIME_T nEndTime = 0;
};

// A play request for AvRecordPlay.
struct CVideoRecordParam
{
    int nRunKey = 0;
    CHN_ID lChnId = 0;
    N_TIME_T nBeginTime = 0;    // span to play
    N_TIME_T nEndTime = 0;
    N_TIME_T nStartTime = 0;    // where playback begins
    int nRecordSrc = RECSRC_NONE;
    int nRecordType = RECTYPE_ALL;
    int nSmart = 0;             // 1 smart-search playback
    RECORD_LIST lstRecord;      // segments of the run
};

// A tag on a channel's recordings.
struct CPlaybackTagInfo
{
    CHN_ID lChnId = 0;
    std::string strTagId;       // empty = not stored
    N_TIME_T lTagTime = 0;
    std::string strTagName;     // UTF-8
    int nRecordSrc = RECSRC_NONE;   // the source the tag was filed under

    bool operator==(const CPlaybackTagInfo& o) const { return strTagId == o.strTagId; }
    bool operator!=(const CPlaybackTagInfo& o) const { return !(*this == o); }
};
typedef std::list<CPlaybackTagInfo> RECORDTAG_LIST;

// A locked span of a channel's recordings.
struct CPlaybackLockInfo
{
    CHN_ID lChnId = 0;
    std::string strLockId;      // empty = not stored
    N_TIME_T nStartTime = 0;
    N_TIME_T nEndTime = 0;
    std::string strRemarks;     // UTF-8
    int nRecordSrc = RECSRC_CENTER;

    bool operator==(const CPlaybackLockInfo& o) const
    {
        return lChnId == o.lChnId && strLockId == o.strLockId && nStartTime == o.nStartTime
               && nEndTime == o.nEndTime;
    }
    bool operator!=(const CPlaybackLockInfo& o) const { return !(*this == o); }
};
typedef std::list<CPlaybackLockInfo> RECORDLOCK_LIST;

// Stream statistics of a window's session.
struct CStreamStatBean
{
    int nFrameRate = 0;         // frames per second
    qint64 nBitRate = 0;        // bit/s
    int nLostRate = -1;         // packet loss in 1/100 %, negative = not available
};

// One picture in planar YUV 4:2:0: Y (w*h), then U and V ((w/2)*(h/2) each).
struct CVideoData
{
    int nWidth = 0;
    int nHeight = 0;
    N_TIME_T nTime = 0;         // media time of the picture
    QByteArray data;            // the three planes
};

// Client-side picture adjustment of a channel (0..255).
struct CImageEnhanceInfo
{
    int nBrightness = 128;
    int nContrast = 128;
    int nSaturation = 128;
    int nSharpness = 128;
};

// An OSD preview area of the encoder configuration (passed as an array of 8).
struct COSDArea
{
    QRect rcArea;               // pane pixels
    std::string strText;
    int nShow = 0;
    int nTextLen = 0;
};

// Two-way audio and broadcast state (AvGetVoiceStatus, voice-state notices).
struct CIntercomInfo
{
    CHN_ID lChnId = 0;          // 0 = no intercom
    int nChnType = 0;           // channel type of lChnId (0 video, 4 audio)
    int bSpeakerOn = 0;
    int bMicOn = 0;
    int bPaneIntercom = 0;      // 1: started by a live pane (AvStartIntercom(hwnd))
    bool IsIntercom() const { return lChnId != 0; }
};
struct CBroadcastInfo
{
    int bBroadcast = 0;         // 1 while a broadcast runs
    qint64 nVoiceChnId = 0;     // the channel whose audio is on, 0 none
    // Channels of the running broadcast (or of the last one), each with its
    // result: 0 taking part, 2020 offline, 2019 unknown, 4 cannot broadcast.
    std::list<CBatchTaskResult> lstChn;
    int bSpeakerOn = 0;
    int bMicOn = 0;
    bool IsBroadcast() const { return bBroadcast != 0; }
};
struct CVoiceStateInfo
{
    CIntercomInfo oIntercom;
    CBroadcastInfo oBroadcast;
    int nSpeakerVol = 128;      // 0..255
    int nMicVol = 128;
};
