#pragma once
// Records exchanged with the service library. Plain value types: ids are
// 64-bit, times are 64-bit seconds since 1970 UTC, text fields are UTF-8.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <list>
#include <map>
#include <string>
#include <vector>

typedef qint64 CHN_ID;
typedef qint64 DEV_ID;
typedef qint64 ORG_ID;
typedef qint64 WALL_ID;
typedef qint64 COMMON_ID;
typedef qint64 N_TIME_T;
typedef void* N_HWND;
typedef qint32 N_BOOL;

// Event groups observers register for.
enum tagEventGroup {
    EVENT_GROUP_DEVICE = 0,          // devices, channels, organisations
    EVENT_GROUP_BROADCAST = 1,
    EVENT_GROUP_DECODER = 2,
    EVENT_GROUP_ALARM_POPUP = 4,
    EVENT_GROUP_ALARM_SOUND = 5,
    EVENT_GROUP_WALL = 7,
    EVENT_GROUP_LOGIN = 8,
    EVENT_GROUP_EMAP = 9,
    EVENT_GROUP_VIEW = 10,
    EVENT_GROUP_SEQUENCE = 11,
    EVENT_GROUP_ALARM_PLAN = 12,
    EVENT_GROUP_LIVE = 13,
    EVENT_GROUP_TASK = 14,
    EVENT_GROUP_PTZ_PATROL = 15,
    EVENT_GROUP_ACCESS = 16,
    EVENT_GROUP_FACE_LIB = 18,
    EVENT_GROUP_VEHICLE_LIB = 19,
    EVENT_GROUP_FACE_LIVE = 20,
    EVENT_GROUP_FACE_TASK = 21,
    EVENT_GROUP_MAIN_WINDOW = 22,
    EVENT_GROUP_SESSION = 23,
    EVENT_GROUP_VEHICLE_LIVE = 24,
    EVENT_GROUP_VEHICLE_TASK = 25,
    EVENT_GROUP_MIXED_LIVE = 26,
    EVENT_GROUP_OPERATION_LOG = 27,
    EVENT_GROUP_VIEW_PLAN = 28,
    EVENT_GROUP_LIVE_2 = 30,
    EVENT_GROUP_SCENE_PLAN = 31,
    EVENT_GROUP_RES_NUMBER = 32,
    EVENT_GROUP_USER = 33,
    EVENT_GROUP_COUNT = 34
};

// Event codes of group 0.
enum {
    EVENT_DEVICE_STATUS = 0,        // lParam1 device id, lParam2 new status
    EVENT_DEVICES_CHANGED = 33,
    EVENT_CHANNELS_CHANGED = 34,
    EVENT_ORGS_CHANGED = 35,
    EVENT_DEVICE_LINKAGE_CHANGED = 38,
    EVENT_CHANNEL_LIMIT = 109,
    EVENT_LOGIN_DEVICES_CHANGED = 119
};

enum tagChannelType {
    CHANNEL_TYPE_VIDEO = 0,
    CHANNEL_TYPE_DECODER_OUTPUT = 1,
    CHANNEL_TYPE_ALARM_IN = 2,
    CHANNEL_TYPE_ALARM_OUT = 3,
    CHANNEL_TYPE_ALARM_POINT = 6,
    CHANNEL_TYPE_DOOR = 7,
    CHANNEL_TYPE_LOCAL_INPUT = 8,
    CHANNEL_TYPE_LOCAL_INPUT_2 = 10,
    CHANNEL_TYPE_SIGNAL_SOURCE = 11
};

enum tagDeviceType {
    DEVICE_TYPE_ENCODER = 0,
    DEVICE_TYPE_DECODER = 1,
    DEVICE_TYPE_ACCESS = 7
};

// Organisation kinds (COrgBean::nOrgType).
enum {
    ORG_TYPE_NORMAL = 0,
    ORG_TYPE_CHANNEL_GROUP = 2,
    ORG_TYPE_FAVORITE = 3,
    ORG_TYPE_DOMAIN = 4,
    ORG_TYPE_DEPARTMENT = 6,
    ORG_TYPE_KVM = 8
};

// A channel id carries its device id in the low 32 bits.
inline CHN_ID MakeChnId(qint64 chnNo, DEV_ID devId)
{
    return static_cast<CHN_ID>((static_cast<quint64>(chnNo) << 32) | static_cast<quint32>(devId));
}
inline DEV_ID DevIdOfChn(CHN_ID chnId)
{
    return static_cast<qint32>(static_cast<quint32>(chnId & 0xffffffff));
}
inline qint64 ChnNoOfChn(CHN_ID chnId)
{
    return static_cast<qint64>(static_cast<quint64>(chnId) >> 32);
}

class CEventBean
{
public:
    CEventBean() = default;
    CEventBean(int type, qint64 p1, qint64 p2, qint64 p3)
        : nType(type), lParam1(p1), lParam2(p2), lParam3(p3) {}

    int nType = 0;
    qint64 lParam1 = 0;
    qint64 lParam2 = 0;
    qint64 lParam3 = 0;
};

struct CEventRes
{
    qint64 lId = 0;
    qint64 lWallId = 0;
};

// One alarm as the alarm center hands it on.
struct CAlarmBean
{
    qint64 lAlarmId = 0;
    int nAlarmType = 0;
    int nSubType = 0;
    int nLevel = 0;                 // 0..4, shown as "Level 1".."Level 5"
    qint64 lSourceId = 0;           // device or channel
    CHN_ID lChnId = -1;             // the alarm's channel, -1 for none
    std::string strAlarmTime;       // "yyyy-MM-dd HH:mm:ss" local
    std::string strSource;
    bool bConfirmed = false;
    std::string strConfirmUser;
    std::string strConfirmTime;
    std::string strConfirmDesc;
    bool bHasPicture = false;
    int nAlarmCount = 0;            // alarms in the latest list (0..300)
};

// One criterion of a record search: the key codes are those of the search
// operation it is handed to.
struct CAlarmQueryCondItem
{
    int nKey = 0;
    int nOperator = 0;      // 0 equal, 3 from (time), 4 to (time), 5 contains, 7 closing time item, 9 comma list
    std::string strValue;   // UTF-8 text or decimal
};

// A record search: the criteria and the window of the ordered result.
struct CAlarmQueryCond
{
    quint32 nStart = 0;     // first record wanted, from 0
    quint32 nCount = 0;     // records wanted
    std::list<CAlarmQueryCondItem> lstItem;
};

struct CBatchTaskResult
{
    qint64 lIndex = 0;      // position echoed by the library
    qint64 lId = 0;         // item id; after an add, the new id
    int nResult = 0;        // 0 = ok
    qint64 lResultId = 0;   // the new id after an add
    std::string strName;
};

struct COrgBean
{
    ORG_ID lOrgId = 0;
    ORG_ID lParentId = 0;
    int nOrgType = ORG_TYPE_NORMAL;
    std::string strName;
    std::string strCode;    // "$$ORG_Favorite", "$$ORG_TVWall", "$$ORG_KVMIN" for special folders
};

struct CDeviceChannel
{
    CHN_ID lChnId = 0;
    int bPtz = 0;
};

// One channel of a device as the channel name dialog lists it: the 64-bit
// channel id, whether its name was changed and the name.
struct CDeviceResource
{
    CHN_ID nId = 0;
    bool bModified = false;
    std::string strName;
};

struct CDeviceBean
{
    DEV_ID lDevId = 0;
    qint64 lRelateId = 0;
    DEV_ID lParentDevId = 0;
    ORG_ID lOrgId = 0;          // organisation the device belongs to
    std::string strName;
    std::string strIp;
    std::string strAltAddr;
    int nPort = 0;
    std::string strUser;
    std::string strPassword;
    std::string strModel;
    std::string strVersion;
    std::string strDevId;       // serial / device ID text
    std::string strDevDesc;
    int nDevType = -1;          // 1 NVR, 2 IPC, 4 decoder, 16 encoder, 128/132/136 login devices, 512 decoding card
    int nDevKind = 0;           // category 0, 3, 6
    int nDevClass = 0;
    int nDevSubType = 0;
    int bDecoder = 0;
    int nProtocol = 0;          // 0 ONVIF, 1 decoder, 2 GB28181, 3 RTSP, 4 other
    int nTransProtocol = 0;     // stream transport: 0 UDP, 1 TCP
    int nGbTransProtocol = 0;   // stream transport under protocol 2
    int nAccessKind = 0;
    int nStatus = 0;            // 1 online
    int nLoginState = 0;        // connection state code
    int nOnline = 0;
    int nFullMode = 0;
    int bKvmCapable = 0;
    int bKvmEnabled = 0;
    int bHwAlarmSrc = 0;
    int bUpdate = 0;            // an update is available
    std::list<CDeviceChannel> lstPtzChannels;
    std::string strDevType;
    // cloud devices
    std::string strDevConfig;
    int nManaged = 0;
    int nCloudOnline = 0;
    std::string strDevCode;
    std::string strOwner;
    N_TIME_T nValidUntil = 0;
    std::string strRegCode;
    int bNodeDev = 0;           // a node of a splicing system
    int bOperatorNode = 0;      // with bNodeDev: an operator node, else a splicing node
};

// Sub types of the devices a client logs in to directly (full mode).
enum tagDevSubType {
    DEV_SUBTYPE_DECODER = 128,
    DEV_SUBTYPE_WALL_CONTROLLER = 132,
    DEV_SUBTYPE_DISTRIBUTED = 136
};

// The login devices of one sub type (GetLoginDevList).
typedef std::list<CDeviceBean> DEV_LOGINCOMMDEVICES;

// One device that answered a discovery.
struct CDiscoveryBean
{
    std::string strName;
    std::string strIp;
    int nPort = 0;
    int nDevClass = 0;
    int nDevSubType = 0;
    std::string strDevId;
    std::string strDevMark;
    std::string strModel;
    std::string strDevDesc;
    std::string strVersion;
    int nProtocol = 0;
    std::string strSerialNo;
    std::string strDevType;     // "RXC" for the wall decoding units
    bool bAdded = false;        // already in the system (DevDiscovery)

    bool operator==(const CDiscoveryBean& o) const
    {
        return strName == o.strName && strIp == o.strIp && nPort == o.nPort && nDevClass == o.nDevClass
               && nDevSubType == o.nDevSubType && strDevId == o.strDevId && strDevMark == o.strDevMark
               && strModel == o.strModel && strDevDesc == o.strDevDesc && strVersion == o.strVersion
               && nProtocol == o.nProtocol && strSerialNo == o.strSerialNo && strDevType == o.strDevType;
    }
    bool operator!=(const CDiscoveryBean& o) const { return !(*this == o); }
};
typedef std::list<CDiscoveryBean> DEV_COMMDEVICES;

// Sub types of discovered encoder-side devices.
enum {
    DEV_SUBTYPE_NVR = 1,
    DEV_SUBTYPE_IPC = 2,
    DEV_SUBTYPE_INPUT_NODE = 16
};

// What a search (DevDiscovery) looks for: the device class (0 encoder
// side, 1 decoder side), a mask of kinds (bit 2 IPC and NVR, 8 decoders,
// 16 input nodes; -1 all) and an address range ("0" and "0": none, only
// the local segment answers).
struct DevSearchCond
{
    int nDevClass = 0;
    int nSubTypeMask = -1;
    std::string strStartIp = "0";
    std::string strEndIp = "0";
};

// The discovered device whose address changes (DevOnvifModifyIpAddr).
struct CDeviceMarker
{
    std::string strSerialNo;
    std::string strDevMark;
    std::string strIp;
    int nPort = 0;
};

// A new network address.
struct CDeviceAddrBean
{
    std::string strIp;
    std::string strMask;
    std::string strGateway;
};

// Stream types of channels, play requests and sequence steps.
enum {
    STREAM_TYPE_MAIN = 0,
    STREAM_TYPE_SUB = 1,
    STREAM_TYPE_THIRD = 2,
    STREAM_TYPE_AUTO = 10           // chosen by the layout or the decoder
};

struct CVideoStreamDetailInfo
{
    int nStreamType = 0;    // 0 main, 1 sub, 2 third
    int nWidth = 0;
    int nHeight = 0;
    int nFrameRate = 0;
    int nCodec = 0;
};

enum tagVideoLayout : int;     // pane layouts, below

struct CChannelBean
{
    CHN_ID lChnId = 0;
    std::string strName;
    int nChnType = CHANNEL_TYPE_VIDEO;
    int nStatus = 0;            // 1 online
    int nSignalState = 0;       // 1 not connected, 2 no signal
    DEV_ID nDevId = 0;
    DEV_ID lChnDevId = 0;       // the device the channel is on; always equal to nDevId
    quint32 ulAbility = 0;      // 0x200 audio, 0x2000 camera alarm linkage, 0x4000 device linkage
    int nPrivilege = 0;         // bit 0 live, bit 1 playback, value 8 PTZ
    int nInterfaceType = 0;
    quint32 nFeature = 0;       // feature flags
    std::list<CVideoStreamDetailInfo> lstStream;
    int bPtz = 0;
    int bIpc = 0;
    CHN_ID lVideoChnId = 0;
    int nCountAbility = 0;
    int nVcaAbilityA = 0;
    int nVcaAbilityB = 0;
    int nExtState = 0;
    int nChnStatus = 0;
    qint64 lSrcKind = 0;        // source kind
    std::list<int> lstOutFmt;   // decoder output formats
    int nIsGroup = 0;
    int nPointState = 0;        // 0 armed, 1 disarmed, 2 bypassed, 3 unbypassed
    int nAlarmOutState = 0;     // 0 triggered, 1 cleared
    int nDoorState = 0;         // 0 open, 1 closed
    int nPtzSpeed = 0;          // 1..9 for a PTZ channel
    int bTrackCruise = 0;       // a PTZ channel that can record a free-hand patrol
    int bFrameStep = 0;         // its recordings play frame by frame (filled by GetChnInfo)
    qint64 lFaceAbility = 0;
    qint32 nRecordSrc = 0;      // record-source word
    int bFishEye = 0;           // fisheye lens
    int bMultiLens = 0;         // multi-lens camera
    int bCameraAudio = 0;       // audio channel of a camera (not of a recorder)
    std::list<tagVideoLayout> lstLayout;  // a decoder's own record: the split layouts of its windows
    int bHasSignal = 1;         // decoder local input (types 8, 10): 1 a signal arrives, 0 none
    int nOutputOnline = 0;      // decoder output (type 1): 1 a screen is connected
    int nChnExtra = 0;          // carried, not interpreted
    int nInputCfgOff = 0;       // decoder local input: 1 withholds its input resolution configuration
    quint8 bCollect = 0;        // 1: filed in a favourite folder
};

// Audio source of a channel (GetChnAudioSourceInfo, SetChnAudioSourceInfo).
enum tagAudioSourceType {
    AUDIO_SOURCE_NONE = 0,          // no selectable source
    AUDIO_SOURCE_INDEPENDENT = 1,   // the channel's own audio input
    AUDIO_SOURCE_HDMI = 2           // the audio carried in the HDMI signal
};

// One entry of the custom protocol list.
struct CCustomProtocolInfo
{
    std::string strName;        // UTF-8
    int bNameEditable = 0;      // the protocol editor may change the name
};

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

// A numbered resource of a channel or device: a PTZ preset (lId its number,
// 1..255), an alarm input or an alarm output.
struct CResourceBean
{
    qint64 lId = 0;
    std::string strName;        // UTF-8
};

// ---- video walls ------------------------------------------------------------------

// 10080 position units span one screen column and one screen row of a wall.
enum { WALL_POS_UNITS = 10080 };

enum tagVideoWallType {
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
enum tagZoomMode {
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
enum tagResourceType {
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

enum tagScreenSwitchType {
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

// On-screen display content kinds.
enum {
    OSD_KIND_WND_CODE = 30,         // window code
    OSD_KIND_OUTPUT_LOCATING = 29   // output channel name on each screen
};

// On-screen display capability of a device (GetOsdCapability,
// DecGetOsdCapability). The first nOsdKindCount entries of arrOsdKind are
// the content kinds offered; nOsdSupport switches all of them.
struct tagOsdCapabilities
{
    enum { MAX_KINDS = 26, MAX_DATE_FORMATS = 15, MAX_TIME_FORMATS = 7 };
    int nOsdSupport = 0;            // non-zero: on-screen display content offered
    int bFontSize = 0;              // non-zero: the font size can be set
    int nWndCode = 0;               // non-zero: window codes can be shown
    int nReserved = 0;
    unsigned nAreaNum = 0;          // display areas offered
    unsigned nRowNum = 0;           // rows of the content table
    int bContent = 0;               // non-zero: the content table is offered
    unsigned nOsdKindCount = 0;     // entries used in arrOsdKind
    unsigned nTimeFormatNum = 0;
    unsigned nDateFormatNum = 0;
    int nDateFormatList[MAX_DATE_FORMATS] = {};
    int nTimeFormatList[MAX_TIME_FORMATS] = {};
    int arrOsdKind[MAX_KINDS] = {};

    // Whether kind is among the listed entries (a count beyond the array
    // is read as the array's size).
    bool HasKind(int kind) const
    {
        const unsigned n = nOsdKindCount < unsigned(MAX_KINDS) ? nOsdKindCount : unsigned(MAX_KINDS);
        for (unsigned i = 0; i < n; ++i)
            if (arrOsdKind[i] == kind)
                return true;
        return false;
    }
};

// One entry of an on-screen display content table (1108 bytes).
struct tagOsdContentItem
{
    enum { TEXT_SIZE = 1084 };
    qint32 nOsdEnable = 0;          // 1 shown
    qint32 nReserved = 0;
    qint32 nItemFlag = 0;           // 1 in the entries a client sends
    qint32 nPosX = 0;
    qint32 nPosY = 0;
    qint32 nOsdKind = 0;            // content kind, 29 output locating
    char szOsdText[TEXT_SIZE] = {}; // Latin-1, zero-terminated

    // The same bytes as an area of an encoder channel's display: nOsdEnable
    // shown, nReserved its attributes, nItemFlag the number of item slots
    // (at most 8), nPosX and nPosY its place (0..9999), and from nOsdKind on
    // 8 slots of a content code and a 132-byte UTF-8 text each.
    enum { SLOT_COUNT = 8, SLOT_TEXT_SIZE = 132, SLOT_SIZE = 136 };
    qint32 SlotType(int k) const
    {
        qint32 v = 0;
        if (k >= 0 && k < SLOT_COUNT)
            std::memcpy(&v, SlotBytes(k), sizeof(v));
        return v;
    }
    void SetSlotType(int k, qint32 type)
    {
        if (k >= 0 && k < SLOT_COUNT)
            std::memcpy(SlotBytes(k), &type, sizeof(type));
    }
    // The slot's text up to its first zero byte (the whole field without one).
    QByteArray SlotText(int k) const
    {
        if (k < 0 || k >= SLOT_COUNT)
            return QByteArray();
        const char* p = SlotBytes(k) + sizeof(qint32);
        return QByteArray(p, int(qstrnlen(p, SLOT_TEXT_SIZE)));
    }
    // Writes text (at most 131 bytes) and zero bytes up to the field's end.
    void SetSlotText(int k, const QByteArray& text)
    {
        if (k < 0 || k >= SLOT_COUNT)
            return;
        char* p = SlotBytes(k) + sizeof(qint32);
        const int n = std::min(text.size(), int(SLOT_TEXT_SIZE) - 1);
        std::memset(p, 0, SLOT_TEXT_SIZE);
        std::memcpy(p, text.constData(), size_t(n));
    }

private:
    const char* SlotBytes(int k) const
    {
        return reinterpret_cast<const char*>(this) + offsetof(tagOsdContentItem, nOsdKind) + k * SLOT_SIZE;
    }
    char* SlotBytes(int k)
    {
        return reinterpret_cast<char*>(this) + offsetof(tagOsdContentItem, nOsdKind) + k * SLOT_SIZE;
    }
};

// On-screen display content of a device (35464 bytes).
struct tagOsdContent
{
    enum { MAX_ITEMS = 32 };
    qint32 nOsdCount = 0;           // entries used
    tagOsdContentItem arrItem[MAX_ITEMS];
    qint32 nQueryType = 0;          // the kind a query asks for, 0 any
};
static_assert(sizeof(tagOsdContentItem) == 1108, "OSD entry layout");
static_assert(sizeof(tagOsdContent) == 35464, "OSD content layout");

// Display style of an encoder channel's OSD (DevGetOsdContentStyleInfo,
// DevSetOsdContentStyleInfo).
struct tagOsdContentStyle
{
    enum { MAX_AREAS = 8 };
    qint32 nReserved1 = 0;
    qint32 nFontSize = 0;           // 0 X-large, 1 large, 2 medium, 3 small
    qint32 nColor = 0xFFFFFF;       // 0xRRGGBB
    qint32 nDateFormat = 0;
    qint32 nTimeFormat = 0;
    qint32 nAlign[MAX_AREAS] = {};  // per area: 0 left, 1 right
    qint32 nReserved2 = 0;
};
static_assert(sizeof(tagOsdContentStyle) == 56, "OSD style layout");

// Image settings of an encoder channel (DevGetImageInfo, DevSetImageInfo):
// 0..255 each, nMirror 0 normal, 1 vertical flip, 2 horizontal flip, 3 180
// degrees, 4 90 degrees clockwise, 5 90 degrees anti-clockwise.
struct CImageBean
{
    qint32 nBrightness = 128;
    qint32 nSaturation = 128;
    qint32 nContrast = 128;
    qint32 nSharpness = 128;
    qint32 nDenoise2D = 0;
    qint32 nDenoise3D = 0;
    qint32 nMirror = 0;
};
static_assert(sizeof(CImageBean) == 28, "image settings layout");

// Stream format codes of the encoding records.
enum { ENC_FORMAT_MJPEG = 0, ENC_FORMAT_H264 = 1, ENC_FORMAT_H265 = 2 };

struct tagVideoResolution
{
    quint32 nWidth = 0;
    quint32 nHeight = 0;
    quint8 reserved[12] = {};
};

// What one stream of a channel can encode.
struct tagVideoStreamCap
{
    enum { MAX_RESOLUTIONS = 32 };
    qint32 nStreamType = 0;         // 0 main, 1 sub, 2 third
    quint32 nResolutionNum = 0;     // entries used in stResolution
    quint32 nReserved1 = 0;
    quint32 nMaxFrameRate = 0;      // H.264 / H.265; 0 not given
    quint32 nMjpegMaxFrameRate = 0; // MJPEG; 0 not given
    quint8 reserved2[64] = {};
    tagVideoResolution stResolution[MAX_RESOLUTIONS];
    qint32 nQpackCap = 0;           // 0 none, 1 "off" only, other values all modes
    quint8 reserved3[28] = {};
};
static_assert(sizeof(tagVideoStreamCap) == 756, "stream capability layout");

// Encoding capability of a channel (DecGetEncodeCapability).
struct tagVideoCapabilityInfo
{
    enum { MAX_FORMATS = 5, MAX_GOPS = 16, MAX_STREAMS = 16 };
    quint8 reserved1[12] = {};
    quint32 nEncFormatNum = 0;
    qint32 nEncFormat[MAX_FORMATS] = {};
    quint32 nGopNum = 0;
    qint32 nGop[MAX_GOPS] = {};     // 0 IP, 1 IBP, 2 IBBP, 3 I
    quint8 reserved2[148] = {};
    quint32 nStreamNum = 0;
    tagVideoStreamCap stStream[MAX_STREAMS];
};
static_assert(sizeof(tagVideoCapabilityInfo) == 12352, "encoding capability layout");

// Settings of one stream.
struct tagVideoStreamInfo
{
    qint32 bEnable = 0;
    qint32 nStreamType = 0;         // 0 main, 1 sub, 2 third
    qint32 nSubType = 0;
    qint32 nReserved = 0;
    quint32 nEncFormat = 0;         // ENC_FORMAT_*
    quint32 nWidth = 0;
    quint32 nHeight = 0;
    quint32 nBitRate = 0;           // kbps
    qint32 nBitRateType = 0;        // 0 CBR, 1 VBR
    quint32 nFrameRate = 0;
    quint32 nGop = 0;
    quint32 nIFrameInterval = 0;
    qint32 nQuality = 0;            // 1..9
    qint32 nSmoothing = 0;          // 1..9
    qint32 nQpackMode = 0;          // 0 off, 1 basic, 2 advanced
};
static_assert(sizeof(tagVideoStreamInfo) == 60, "stream settings layout");

// The streams of a channel (DevGetEncodeInfo, DevSetEncodeInfo).
struct tagVideoStreamInfoList
{
    enum { MAX_STREAMS = 16 };
    quint32 nNum = 0;
    tagVideoStreamInfo stStream[MAX_STREAMS];
};
static_assert(sizeof(tagVideoStreamInfoList) == 964, "stream list layout");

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
};

// The service's version record (GetDevVersion).
struct CDeviceVerInfo
{
    std::string strVersion;
    int nInternational = 0;     // non-zero: international edition (LED fonts "Arial" only)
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

// ---- sessions, users, settings records ----------------------------------------

// The login form a session was started from.
enum tagLoginFormMode {
    LOGIN_FORM_SERVER = 0,      // server or cloud account
    LOGIN_FORM_FULL_DEVICE = 1  // direct login to a full-mode device
};

// Event codes of groups 8 and 23.
enum {
    EVENT_LOGIN_PROGRESS = 54,  // lParam1 (low 32 bits): progress step
    EVENT_SESSION_ENDED = 55,   // lParam1 relogin reason, lParam3 -1, or 0/4 for a rights notice
    EVENT_SESSION_PUSHED_END = 105  // the same, while SubscribePushInfo() is non-zero
};

// Event codes of group 22 (the main window).
enum {
    EVENT_ALARM_PRESET_FAILED = 13,  // lParam1 device id, lParam2 result code
    EVENT_ALARM_OUTPUT_FAILED = 14,  // lParam1 device id, lParam2 result code
    EVENT_MAIN_RES_LIST = 101,       // lParam1 -> std::list<CEventRes>, valid during the call
    EVENT_GENERAL_ERROR = 106        // lParam2 result code
};

// Settings record types (GetSysConfig / SetSysConfig / ResetSysConfig).
enum {
    SYSCFG_VIDEO = 0,
    SYSCFG_AUDIO = 1,
    SYSCFG_SNAPSHOT = 2,
    SYSCFG_RECORD = 3,
    SYSCFG_STARTUP = 4,         // CStartupParam
    SYSCFG_LOCK = 5,            // CLockAppParam
    SYSCFG_LOG = 7,
    SYSCFG_ALARM = 9,
    SYSCFG_SERVICE = 10,
    SYSCFG_EMAIL = 11,
    SYSCFG_CUSTOMIZED = 13,     // CCustomizedInfo, read only
    SYSCFG_LANGUAGE = 14,       // std::string language code ("Eng", "Chs")
    SYSCFG_WALL = 16,
    SYSCFG_LOGIN_FORM_MODE = 17 // int: 0 simplified, 1 full
};

// The resources of one permission a user holds.
struct CUserPermissionParam
{
    int nPermType = 0;          // permission id
    std::list<qint64> lstResId; // channel or device ids
};

struct CUserBean
{
    qint64 lUserId = 0;
    std::string strUserName;
    std::string strPassword;        // read back: the stored salted hash form
    std::string strOldPassword;
    qint64 nRoleId = 0;
    std::string strRoleName;
    int nUserLevel = 0;             // 1 administrator, 2 operator
    std::list<int> lstMenuPerm;
    std::map<int, CUserPermissionParam> mapResPerm;
    // login
    std::string strServerIp;
    int nPort = 0;
    int nLoginMode = 0;             // 1 = direct device login
    std::string strDevName;
    std::string strDevModel;
    std::string strDevVersion;
    int nRemainTimes = 0;           // failed attempts left before the user is locked
    int nLockMinutes = 0;           // minutes the user stays locked
    int nVerMismatch = 0;
    std::string strClientVersion;
    std::string strWebUrl;          // the server's web service
    int nWallRight = 0;
};

// One role: its system permission groups (> 0 granted) and the levels
// (0 invisible .. 3 fully controllable) of its channels and walls.
struct CRoleBean
{
    int nRoleId = 0;                // 1..3 the default roles
    QString strRoleName;
    int nUserManage = 0;
    int nDevManage = 0;
    int nWallManage = 0;
    int nOperatorManage = 0;
    std::map<qint64, int> mapChnPermission;
    std::map<qint64, int> mapOperatorPermission;
    std::map<qint64, int> mapWallPermission;
    // The role's rights (permission ids of SessionQueryUserPermission), as
    // read back. A record sent with nRightsSet 1 (the role editor) gives the
    // role exactly these; with 0 the role holds the rights its groups and
    // resources imply.
    std::list<int> lstRights;
    int nRightsSet = 0;
};

// The limits of users and roles the server keeps.
struct CUserManagerCapability
{
    int nMaxUserNum = 0;
    int nMaxRoleNum = 0;            // default roles included
};

// Settings record 4: start-up and automatic login. Passwords are kept in
// their CCommonUtil::ClearTextEncrypt form.
struct CStartupParam
{
    int nAutoLogin = 0;
    int nSavePwd = 0;
    int bWinAutoLogin = 0;
    std::string strWinUser;
    std::string strWinPassword;
    int nLoginType = 0;             // 0 server, 1 cloud account
    std::string strServerIp;
    int nPort = 0;
    std::string strUser;
    std::string strPassword;
    int nCloudRegion = 0;           // 0 China service area, 1 international
    std::string strCloudUser;
    std::string strCloudPwd;
    std::string strCloudDevId;      // the cloud device last logged into
};

// Settings record 5: the automatic lock after idle time.
struct CLockAppParam
{
    int bLockApp = 0;               // non-zero: lock when idle
    unsigned nLockMinutes = 5;      // idle minutes before the lock
};

// Settings record 13 (read only): the edition's texts and languages.
struct CCustomizedInfo
{
    std::string strTitle;
    std::string strSoftwareName;
    std::map<std::string, std::string> mapLanguage;   // code -> display name
    std::string strLanguage;        // the edition's language code
    std::string strIntlOnly;        // not empty: international cloud region only
    int nShowProgress = 0;          // progress switch of the start-up window
    std::string strEncodeFeature;   // name of the encoders' bit-rate saving feature
};

// The server login of a session.
struct CLoginServerInfo
{
    std::string strIp;
    int nPort = 0;
    std::string strUser;
    std::string strPassword;
};

// A device reachable through a cloud account.
struct CCloudDevBean
{
    std::string strDevId;
    std::string strDevName;
    int nStatus = 0;                // 1 online, 0 offline
    std::string strUser;
};

// Installer paths of the client version that matches the server, relative
// to the server's web service (CUserBean::strWebUrl); either may be empty.
struct CVMSVerInfo
{
    std::string strPath32;
    std::string strPath64;
};

// ---- play sessions, recordings, tags, locks ------------------------------------

// Recording sources, bit values (searches over several sources or them).
enum tagRecordSrc {
    RECSRC_NONE = 0,
    RECSRC_CENTER = 1,          // centre storage
    RECSRC_DEVICE = 2,          // the device's own storage
    RECSRC_BACKUP = 4,          // backup storage
    RECSRC_LOCAL = 8            // the client's own local recordings
};

// Record types. Stored segments carry concrete types; 20 in a search means all.
enum tagRecordType {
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
enum tagPlaybackSpeed {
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
enum tagVideoAreaStatus {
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

enum tagMouseMoveMode {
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
    PLAYTYPE_RECORD_SPEED = 5   // recorded, speed control offered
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
    CHN_ID lChnId = 0;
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

// Two-way audio and broadcast state (AvGetVoiceStatus).
struct CIntercomInfo
{
    CHN_ID lChnId = 0;          // 0 = no intercom
    int bSpeakerOn = 0;
    int bMicOn = 0;
    bool IsIntercom() const { return lChnId != 0; }
};
struct CBroadcastInfo
{
    qint64 nVoiceChnId = 0;
    std::list<CBatchTaskResult> lstChn;     // channels broadcast to
    int bSpeakerOn = 0;
    int bMicOn = 0;
    bool IsBroadcast() const { return !lstChn.empty(); }
};
struct CVoiceStateInfo
{
    CIntercomInfo oIntercom;
    CBroadcastInfo oBroadcast;
    int nSpeakerVol = 128;      // 0..255
    int nMicVol = 128;
};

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

// ---- channel groups, views, custom layouts, sequences ---------------------------

// Event codes of groups 10 (views and custom layouts) and 11 (sequences; also
// delivered in group 7).
enum {
    EVENT_VIEWS_CHANGED = 63,
    EVENT_SEQUENCES_CHANGED = 64,   // lParam1 sequence id, lParam2 0 added, 1 deleted, 2 changed
    EVENT_SEQUENCE_NUMBERS_CHANGED = 83,    // group 32: resource numbers of sequences
    EVENT_VIEW_PLANS_CHANGED = 111,         // group 28: lParam1 plan id, lParam2 0 added, 1 deleted, 2 changed
    EVENT_VIEW_PLAN_SWITCH = 113,           // groups 13 and 30: lParam1 view id, lParam2 the live page's id
    EVENT_SCENE_PLANS_CHANGED = 114         // group 31: lParam1 plan id, lParam2 as 111, lParam3 wall id
};

// Event codes of group 32 (resource numbers) besides 83 above.
enum {
    EVENT_CHANNEL_NUMBERS_CHANGED = 81,     // channel numbers added, changed or removed
    EVENT_WALL_NUMBERS_CHANGED = 82         // lParam1 the wall
};

// The resource number of one channel stream. nIndex is the entry's key as
// ChnlResGetList reports it (stable while the entry exists); in an add
// request it is only the position and the library writes the key back.
struct CChnlOrderInfo
{
    int nIndex = 0;
    quint32 nResId = 0;         // 1..4294967295, unique among channel numbers
    CHN_ID nChnId = 0;          // the 64-bit channel id
    int nStream = 0;            // 0 main, 1 sub, 2 third
};

// A camera of a device as DevGetAllDevAndCameraMap lists it: strId the
// 64-bit channel id as decimal text, strName the channel's name (UTF-8),
// nStatus 1 online.
struct CCameraInfo
{
    std::string strId;
    std::string strName;
    int nStatus = 0;
};

// A camera of a camera group: lId is the channel id, strName the channel's
// name (UTF-8).
struct CCameraBean
{
    qint64 lId = 0;
    std::string strName;
};

// A channel group: its video channels in the group's order, once as ids
// (default live view) and once as cameras (camera groups).
struct CGroupBean
{
    qint64 lGroupId = 0;
    std::string strName;                // UTF-8
    std::list<CHN_ID> lstChnId;         // ordered channel ids
    std::list<CCameraBean> lstCamera;   // the same members, service order
};

// One step of a sequence, also the channel entry of a view window.
struct CPatrolRes
{
    CHN_ID lChnId = 0;
    int nStream = 0;            // 0 main, 1 sub, 2 third, 10 automatic
    int nPreset = 0;            // recalled after the channel starts when above 0
    int nPlayMode = 0;          // 11 for a source of kind 1
};

// Kinds of a view window's resource (CViewRes::nResType).
enum {
    VIEWRES_CHANNEL = 0,
    VIEWRES_SEQUENCE = 1
};

// The resource of one view window: a channel (oChnRes) or a sequence.
struct CViewRes
{
    int nResType = VIEWRES_CHANNEL;
    qint64 nPatrolId = 0;       // sequence id (kind 1)
    CPatrolRes oChnRes;         // channel, stream and preset (kind 0)
};

// Kinds of a view (CViewBean::nKind).
enum {
    VIEW_KIND_DEFAULT = 0,      // windows filled from the channel groups
    VIEW_KIND_CUSTOM = 1        // one stored resource per window
};

struct CViewBean
{
    COMMON_ID lViewId = -1;     // -1 for a view not yet stored
    int nLayout = 0;            // tagVideoLayout 0..29
    std::string strName;        // UTF-8
    int nKind = VIEW_KIND_DEFAULT;
    std::string strDesc;        // UTF-8
    std::map<int, CViewRes> mapRes;     // window index 0..63
};

// A custom pane layout 22..29. lstElems holds nRows x nCols cells row by
// row: -1 a window of its own, 0..63 a join group (the cells of one group
// form one window over their rectangle). A free slot has nRows, nCols and
// nWndNum 0 and no cells.
struct CCustomLayout
{
    unsigned int nId = 0;
    int nRows = 0;
    int nCols = 0;
    int nWndNum = 0;
    QList<int> lstElems;
    QImage oIcon;               // drawn by the client; not stored
};

// A sequence (channel patrol): steps shown one after another for the stay time.
struct CPatrolBean
{
    qint64 lId = -1;
    int bEnable = 1;            // a new sequence is enabled
    int nInterval = 0;          // stay time per step, 5..300 s
    std::string strName;        // UTF-8
    std::string strDesc;
    int nResId = 0;             // resource number, 0 none
    std::vector<CPatrolRes> vecRes;
};

// ---- sequence plans --------------------------------------------------------------

// Plan kinds (the scene or view plan operations) and sequence modes.
enum {
    PLAN_TYPE_SCENE = 0,
    PLAN_TYPE_VIEW = 1
};
enum {
    PLAN_MODE_INTERVAL = 0,
    PLAN_MODE_24H = 1
};

// The interval mode: the items in turn, nInterval seconds each (30..86400).
struct CPatrolIntervalInfo
{
    int nInterval = 30;
    std::list<qint64> lstResId;         // scene or view ids in order
};

// One row of a 24-hour plan: the item and its start time "hh:mm:ss".
struct CPatrolTimeTableInfo
{
    qint64 lResId = 0;
    std::string strStartTime;
};

struct CPatrolPlanTimeTableInfo
{
    std::list<CPatrolTimeTableInfo> lstTimeTable;
};

// A scene sequence plan (the scenes of one wall) or a view sequence plan.
struct CPatrolPlanInfo
{
    qint64 lPlanId = -1;
    std::string strPlanName;            // UTF-8, 1..64 characters
    std::string strRemark;              // UTF-8, up to 128 characters
    int nPlayState = 1;                 // 0 running, 1 stopped, 2 paused
    int nPlanMode = PLAN_MODE_INTERVAL;
    CPatrolIntervalInfo intervalInfo;
    CPatrolPlanTimeTableInfo timeTableInfo;
    int nPlanNo = 0;                    // number shown before the name, 0 none

    // Empties the record; the plan id stays.
    void Clear()
    {
        const qint64 id = lPlanId;
        *this = CPatrolPlanInfo();
        lPlanId = id;
    }
};

// Control of a running sequence plan (ScenePlanCtrled).
enum {
    SEQ_PLAN_CTRL_STOP = 0,
    SEQ_PLAN_CTRL_START = 1,
    SEQ_PLAN_CTRL_PAUSE = 2,
    SEQ_PLAN_CTRL_RESUME = 3
};

struct CSeqPlanPlayCtrlInfo
{
    qint64 lPlanId = -1;
    int nCtrl = SEQ_PLAN_CTRL_STOP;
};

// ---- settings records 0..3 -------------------------------------------------------

// Record 0: video.
struct CVideoParam
{
    int nStreamType = 0;        // 0 main, 1 sub, 2 third, 10 automatic
    int nTransProtocol = 0;     // 0 UDP, 1 TCP
    int bMaxWndMainStream = 0;  // "Play Main Stream in Maximized Live View Window"
    int bGpuMode = 0;
    int bShowVcaRule = 0;
    int bShortPtzCtrl = 0;
};

// Record 1: audio.
struct CAudioParam
{
    int nAudioCodec = 0;        // 0 G.711A, 1 G.711U, 2 AAC
    int nSampleRate = 0;        // Hz
};

// Record 2: snapshots.
struct CSnapshotParam
{
    int nPicFormat = 0;         // 0 BMP, 1 JPEG
    int nSnapCount = 0;         // continuous snapshots
    int nSnapInterval = 0;      // seconds between continuous snapshots
    int nSnapMode = 0;          // 0 auto, 1 manual (to the gallery)
    QString strSavePath;        // folder, ending with "/"
};

// Record 3: local recordings and downloads.
struct CRecordCfgParam
{
    int nLocalRecFormat = 0;    // 0 TS, 1 MP4
    int nDownloadFormat = 0;    // 0 TS, 1 MP4
    QString strLocalRecPath;    // folders, ending with "/"
    QString strDownloadPath;
    int nDownloadSpeed = 0;     // tagDownloadSpeed
    int nFastCode = 0;          // 1: fast speeds use the second code family (202 / 302 for 4x / -4x)
};

// Record 16: the wall client.
struct CWallParam
{
    int bSelWndOnTop = 0;       // "Selected window always on top": 0/1
    bool operator==(const CWallParam& o) const { return bSelWndOnTop == o.bSelWndOnTop; }
    bool operator!=(const CWallParam& o) const { return !(*this == o); }
};

// The wall window chosen to show alarm-linked video, and its split layout
// before an alarm took it over. -1 ids: no window chosen.
struct CTKWndIniInfo
{
    WALL_ID lTVWallId = -1;
    qint64 lWndId = -1;         // a window id (32-bit), kept sign-extended
    int nPaneLayout = 0;        // tagVideoLayout
};

// ---- downloads ---------------------------------------------------------------------

enum tagDownloadSpeed {
    DOWNLOAD_SPEED_NORMAL = 0,
    DOWNLOAD_SPEED_HIGH = 1,
    DOWNLOAD_SPEED_TOP = 2
};

// States of a download task.
enum {
    DOWNLOAD_STATE_RUNNING = 0,
    DOWNLOAD_STATE_FINISHED = 1,
    DOWNLOAD_STATE_STOPPED = 2,     // stopped or failed (nResult tells)
    DOWNLOAD_STATE_WAITING = 3,
    DOWNLOAD_STATE_NO_RECORD = 4
};

// Task progress of group 14: code 74, lParam1 task id, lParam3 1 with lParam2
// pointing to a CDownloadTaskBean (valid during the callback).
enum {
    EVENT_TASK_PROGRESS = 74
};

// Group 27: old operation log records were removed (retention limit);
// lParam1 the number removed.
enum {
    EVENT_OPERATION_LOG_PURGED = 31
};

struct CBatchTaskInfoBean
{
    qint64 nTaskId = 0;
    int nProgress = 0;          // 0..100
    int nState = DOWNLOAD_STATE_WAITING;
    qint64 nTotalSize = 0;      // bytes
    qint64 nDoneSize = 0;       // bytes written so far
    qint64 nRate = 0;           // bytes per second
};

struct CDownloadTaskBean : CBatchTaskInfoBean
{
    CHN_ID lChnId = 0;
    N_TIME_T nStartTime = 0;
    N_TIME_T nEndTime = 0;
    std::string strSavePath;    // folder, UTF-8
    std::string strFileName;    // file name in that folder, UTF-8
    int nSpeed = DOWNLOAD_SPEED_NORMAL;
    int nRecordSrc = RECSRC_NONE;
    int nRecordType = RECTYPE_ALL;
    int nResult = 0;            // 0, or the code a stopped task failed with
};

// ---- alarms -----------------------------------------------------------------

// Alarm type groups (GetAlarmType).
enum tagAlarmGroupType {
    ALARM_GROUP_DEVICE = 5000,
    ALARM_GROUP_SYSTEM = 5001,
    ALARM_GROUP_CHANNEL = 5002,
    ALARM_GROUP_VCA = 5003,
    ALARM_GROUP_ALARM_INPUT = 5004,
    ALARM_GROUP_ALARM_PANEL = 5005,
    ALARM_GROUP_DOOR = 5006,
    ALARM_GROUP_EXTERNAL = 5007,
    ALARM_GROUP_EVENT = 5008
};

// Alarm type codes the generator raises (the alarm center knows more).
enum tagAlarmType {
    ALARM_TYPE_DEVICE_ONLINE = 18,
    ALARM_TYPE_DEVICE_OFFLINE = 19,
    ALARM_TYPE_MOTION_START = 501,
    ALARM_TYPE_MOTION_END = 502,
    ALARM_TYPE_TAMPER_START = 503,
    ALARM_TYPE_VIDEO_LOST_START = 505,
    ALARM_TYPE_VIDEO_LOST_END = 506,
    ALARM_TYPE_ALARM_INPUT_START = 601,
    ALARM_TYPE_ALARM_INPUT_END = 602,
    ALARM_TYPE_ALARM_PANEL = 701,
    ALARM_TYPE_DOOR_ACCESS = 801,
    ALARM_TYPE_FACE_DETECTION = 903,
    ALARM_TYPE_INTRUSION = 904,
    ALARM_TYPE_CROSS_LINE = 905,
    ALARM_TYPE_LOITERING = 917,
    ALARM_TYPE_MANUAL = 1200
};

// Event codes of groups 4 and 5. 42: lParam1 -> CAlarmBean, lParam2 ->
// std::list<CLinkLiveBean>; 43: lParam1 -> CAlarmBean, lParam2 ->
// std::list<std::string> voice texts; both valid during the call.
enum {
    EVENT_ALARM_LINK_LIVE = 42,
    EVENT_ALARM_LINK_SOUND = 43,
    EVENT_ALARM_SETTINGS_CHANGED = 44
};

inline bool operator==(const CAlarmBean& a, const CAlarmBean& b)
{
    return a.lAlarmId == b.lAlarmId && a.nAlarmType == b.nAlarmType && a.nSubType == b.nSubType
           && a.lSourceId == b.lSourceId && a.strAlarmTime == b.strAlarmTime;
}

// Settings record 9: the alarm settings.
struct CAlarmParam
{
    int bEnableSound = 1;
    int nReserved1 = 0;
    int nReserved2 = 0;
    int nPlaybackBeforeSec = 30;    // 0..86400
    int nPlaybackAfterSec = 30;     // 0..86400
    std::string strSoundFile;       // UTF-8 path of the sound to play
    int nSoundMode = 0;             // 0 sound file, 1 speak the alarm texts
    int nRepeatTimes = 1;           // 1, 3, 5 or 10
    std::string strMotionSound;
    std::string strOfflineSound;
    std::string strTamperSound;
    std::string strInputSound;
    std::string strOtherSound;
};

// Base of the action records of alarm plans.
class CLinkActBean
{
public:
    virtual ~CLinkActBean() = default;
    qint64 m_lKey1 = -1;
    qint64 m_lKey2 = -1;
    qint64 m_lKey3 = -1;
    int m_nValue = 0;
    std::string m_strText;
};

// One channel played live when an alarm fires, for m_nPlayTime seconds.
class CLinkLiveBean : public CLinkActBean
{
public:
    qint64 m_lChnId = 0;
    int m_nPlayTime = 30;
};

// A linked snapshot of an alarm.
struct CAlarmSnapshotPic
{
    std::string strUrl;
};

#include "beans_recplan.h"

// Queued signals carry events and alarms by value.
Q_DECLARE_METATYPE(CEventBean)
Q_DECLARE_METATYPE(CAlarmBean)
