#pragma once
// Forward declarations of the records of every domain, for the facade's
// declarations. Generated from svc/<domain>/beans_<domain>.h: a file that
// uses a record includes its domain's header.

#include <QtGlobal>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "svc/core/beans_core.h"

// svc/access/beans_access.h
struct CAcsBlackListInfo;
struct CAcsPermissionGroupInfo;
struct CAcsPermissionGroup;
struct CAcsPersonInfo;
struct CAcsPersonBasicInfo;
struct CAcsPersonRegisterRecord;
struct CAcsPersonPermissionInfo;
struct CAcsVisitorPermissionStatus;
struct CAcsPersonRecord;
struct CAcsPersonInoutRrecord;
struct CAttendanceRecord;
enum tagDoorAction : int;

// svc/alarm/beans_alarm.h
struct CAlarmBean;
struct CAlarmParam;
class CLinkActBean;
class CLinkLiveBean;
class CLinkPresetBean;
class CLinkSwitchBean;
class CLinkWallBean;
class CAlarmSrcBean;
class CAlarmLinkRule;
class CAlarmPlanInfo;
class CAlarmPlanBean;
class CPlanTemplateInfo;
struct CAlarmSnapshotPic;
enum tagAlarmType : int;

// svc/behaviour/beans_behaviour.h
struct CBehaviorStartCond;
struct CBehaviorSearchInfo;
struct CBehaviorPicData;
struct CBehaviorSearchResult;

// svc/cloud/beans_cloud.h
struct CCloudDevBean;
struct CloudShareDevInfo;
struct CShareDevInfo;
enum tagDevCloudType : int;

// svc/counting/beans_counting.h
struct CTrafficStatisticsCond;
struct CTrafficStatisticsData;
struct CPassengerRealData;
struct CPassengerInfo;

// svc/device/beans_device.h
struct COrgBean;
struct CDeviceChannel;
struct CDeviceResource;
struct CDeviceBean;
struct CDiscoveryBean;
struct DevSearchCond;
struct CDeviceMarker;
struct CDeviceAddrBean;
struct CVideoStreamDetailInfo;
struct CChannelBean;
struct CCustomProtocolInfo;
struct CResourceBean;
enum tagChannelType : int;
enum tagDeviceType : int;
enum tagDevSubType : int;
enum tagAudioSourceType : int;
typedef std::list<CDeviceBean> DEV_LOGINCOMMDEVICES;
typedef std::list<CDiscoveryBean> DEV_COMMDEVICES;

// svc/download/beans_download.h
struct CBatchTaskInfoBean;
struct CDownloadTaskBean;
enum tagDownloadSpeed : int;

// svc/emap/beans_emap.h
struct CEmapConfigBean;
struct CEmapPointBean;
struct CEmapBean;
struct CEmapPic;

// svc/encode/beans_encode.h
struct tagOsdCapabilities;
struct tagOsdContentItem;
struct tagOsdContent;
struct tagOsdContentStyle;
struct CImageBean;
struct tagVideoResolution;
struct tagVideoStreamCap;
struct tagVideoCapabilityInfo;
struct tagVideoStreamInfo;
struct tagVideoStreamInfoList;

// svc/face/beans_face.h
struct CFaceLibInfo;
struct CFaceInfo;
struct CCustomProperty;
struct CFaceTaskInfo;
struct CFaceTaskConfigDevInfo;
struct CFaceTaskConfigMemberInfo;
struct CFaceTaskConfigShowInfo;
struct CFaceTaskDevResultInfo;
struct CDevMonitorCapacityInfo;
enum tagMonitorType : int;

// svc/mail/beans_mail.h
struct CEmailLetter;

// svc/mixed/beans_mixed.h
struct PersonAttr;
struct CStructFaceInfo;
struct CStructPersonInfo;
struct CStructNonMotorVehicleInfo;
struct CStructVehicleInfo;
struct CStructDataInfo;
struct CStructFaceRecordLogInfo;
struct CStructNoMotorVheicleRecordLogInfo;
struct CStructVehicleRecordLogInfo;
enum tagMixedRecordKind : int;

// svc/netkb/beans_netkb.h
struct CNetKBCameraInfo;
struct CNetKBTKWallInfo;

// svc/oplog/beans_oplog.h
struct CLogBean;

// svc/ptz/beans_ptz.h
struct CTrackBean;
struct CCruiseBean;
struct CTrackCruiseBean;
struct CCruiseStatus;
struct CWatchBean;
using CIpcCruiseStatus = CCruiseStatus;

// svc/recognition/beans_recognition.h
struct CFaceRecordLogInfo;
enum tagFaceRecordType : int;
enum tagFaceImageType : int;
enum tagSmartSubscribeInfo : int;

// svc/recplan/beans_recplan.h
struct CTimeSectBean;
struct CDayPlanBean;
struct CExPlanBean;
struct CPlanBean;
struct CPlanTemplateBean;
struct CStoreSrcBean;
struct CLocalRecordPlanBean;
struct CNewSubRecplanBean;

// svc/resnum/beans_resnum.h
struct CChnlOrderInfo;

// svc/sequence/beans_sequence.h
struct CPatrolBean;
struct CPatrolIntervalInfo;
struct CPatrolTimeTableInfo;
struct CPatrolPlanTimeTableInfo;
struct CPatrolPlanInfo;
struct CSeqPlanPlayCtrlInfo;

// svc/session/beans_session.h
struct CDeviceVerInfo;
struct CUserPermissionParam;
struct CUserBean;
struct CRoleBean;
struct CUserManagerCapability;
struct CLoginServerInfo;
struct CVMSVerInfo;
enum tagLoginFormMode : int;

// svc/settings/beans_settings.h
struct CStartupParam;
struct CLockAppParam;
struct CCustomizedInfo;
struct CVideoParam;
struct CAudioParam;
struct CSnapshotParam;
struct CRecordCfgParam;
struct CLogParam;
struct CServiceParam;
struct CEmailParam;
struct tagGpuAbleState;
struct CWallParam;
struct CTKWndIniInfo;

// svc/vehicle/beans_vehicle.h
struct CVehicleLibInfo;
struct CVehicleInfo;
struct CVehicleRecordLogInfo;
struct CVehicleTaskInfo;
enum tagVehicleRecordType : int;

// svc/video/beans_video.h
struct CSnapBean;
struct CRecMonthInfo;
struct CRecMonthResult;
struct CPlayStatusBean;
struct CRecordBean;
struct CSearchRecordInfo;
struct CVideoRecordParam;
struct CPlaybackTagInfo;
struct CPlaybackLockInfo;
struct CStreamStatBean;
struct CVideoData;
struct CImageEnhanceInfo;
struct COSDArea;
struct CIntercomInfo;
struct CBroadcastInfo;
struct CVoiceStateInfo;
enum tagRecordSrc : int;
enum tagRecordType : int;
enum tagPlaybackSpeed : int;
enum tagVideoAreaStatus : int;
enum tagVideoLayout : int;
enum tagMouseMoveMode : int;
enum tagFisheyePlayerfFixMode : int;
enum tagFisheyePlayerPtzMode : int;
typedef std::list<CSnapBean> SNAP_LIST;
typedef std::list<CRecordBean> RECORD_LIST;
typedef std::list<CPlaybackTagInfo> RECORDTAG_LIST;
typedef std::list<CPlaybackLockInfo> RECORDLOCK_LIST;

// svc/view/beans_view.h
struct CCameraInfo;
struct CCameraBean;
struct CGroupBean;
struct CPatrolRes;
struct CViewRes;
struct CViewBean;
struct CCustomLayout;

// svc/wall/beans_wall.h
struct CVideoWallBindInfo;
struct CVideoWallCustomOutputInfo;
struct tagVideoModeInfo;
struct CChnOutCapInfo;
struct CChnInCapInfo;
struct CImgInModeInfo;
struct CVideoWallInfo;
struct CVideoWallComCfgInfo;
struct CVideoWallScreenCtrlInfo;
struct CVideoWallTimingSwitchInfo;
struct CVideoWallTimingSwitchPlanInfo;
struct CVideoWallDelaySwitchInfo;
struct CRXCCapability;
struct CAudioOutInfo;
struct CVideoWallAudioOut;
struct CAudioPortInfo;
struct CVideoWallWndDeCodeInfo;
struct CVideoWallSceneSubWndInfo;
struct CVideoWallSceneWndInfo;
struct CVideoWallSceneWndBean;
struct CVideoWallSceneGroupWndBean;
struct CPatrolSceneWndsBindInfo;
struct CVideoWallFontInfo;
struct CWallDigitalClockStyle;
struct CVideoWallLEDBean;
struct CVideoWallBaseMapStatus;
struct CVideoWallSceneInfo;
struct CVideoWallScene;
struct CVideoWallStopParam;
struct CVideoWallLiveParam;
struct CVideoWallPlaybackParam;
enum tagVideoWallType : int;
enum tagZoomMode : int;
enum tagResourceType : int;
enum tagScreenSwitchType : int;
typedef int tagPatrolStatus;
