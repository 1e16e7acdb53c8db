#pragma once
// Organisations, devices, discovery and channels.

#include "svc/core/beans_core.h"

#include <QtGlobal>
#include <list>
#include <string>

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

enum tagChannelType : int {
    CHANNEL_TYPE_VIDEO = 0,
    CHANNEL_TYPE_DECODER_OUTPUT = 1,
    CHANNEL_TYPE_ALARM_IN = 2,
    CHANNEL_TYPE_ALARM_OUT = 3,
    CHANNEL_TYPE_AUDIO = 4,         // audio channel of a camera or a recorder channel
    CHANNEL_TYPE_ALARM_POINT = 6,
    CHANNEL_TYPE_DOOR = 7,
    CHANNEL_TYPE_LOCAL_INPUT = 8,
    CHANNEL_TYPE_EXT_ALARM = 9,     // external alarm (emergency bell)
    CHANNEL_TYPE_LOCAL_INPUT_2 = 10,
    CHANNEL_TYPE_SIGNAL_SOURCE = 11
};

enum tagDeviceType : int {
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
    std::string strShareRights;     // rights a share may grant, ";"-separated
    int bNodeDev = 0;           // a node of a splicing system
    int bOperatorNode = 0;      // with bNodeDev: an operator node, else a splicing node
    quint32 ulAbility = 0;      // capability bits: 0x40000 face monitoring
};

// Sub types of the devices a client logs in to directly (full mode).
// Sub types also carry the cloud kinds (36867-36871): a fixed underlying type
// keeps every such value valid.
enum tagDevSubType : int {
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
    quint32 nCapability = 0;    // a device's own record: 0x10000 time synchronisation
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
    qint32 nVehicleAbility = 0;     // non-zero: the channel reports plates
    int nMixDetect = 0;         // 1: the channel reports structured snapshots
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
    int m_nExtAlarmType = 0;    // external alarm channel (type 9): its bell kind
};

// Audio source of a channel (GetChnAudioSourceInfo, SetChnAudioSourceInfo).
enum tagAudioSourceType : int {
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

// A numbered resource of a channel or device: a PTZ preset (lId its number,
// 1..255), an alarm input or an alarm output.
struct CResourceBean
{
    qint64 lId = 0;
    std::string strName;        // UTF-8
};
