/*
 * Holds one table that maps each operation's name to the right its caller needs and the code of
 * its operation log line, together with the functions that act on it. A check goes from the name
 * through a hash index to a row, then tests the session user's rights against it and gives back a
 * result code; a refusal also leaves a system log line. The logging functions use the same rows to
 * pick a code and write to the operation log with the result the operation ended with. The table
 * and its index are built once, on first use, and only read after that, so row pointers and
 * references stay valid.
 */
#include "optable.h"

#include "rightcheck.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/oplog/oplog.h"
#include "svc/resultcode.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>

#include <cstring>

namespace SvcOps {

namespace {

// Used where one right decides. With second at -1 and kAlone as the join, Require never looks at
// second. A logCode left at -1 means that Log writes no line: row("DevAddElement", kDevManage, 3)
// logs under 3, while row("AvPlayLive", kLive) logs nothing.
constexpr OpRow row(const char* op, int right, int logCode = -1)
{
    // The values are positional and must follow the member order of OpRow: name, first right,
    // second right, join, log code, by-arguments flag, and the reason where there is one. Several
    // neighbours are plain numbers, so two swapped by mistake would still compile and would
    // quietly change which right is asked.
    return {op, right, -1, kAlone, logCode, false};
}
// One of the two rights is enough. The third argument here is a right, not a log code as in row,
// so a code has to come fourth: either("AlarmOutTrigger", kPartition, kZone, 142). Their order
// does not change who passes, but it decides which right a refusal names, as Require reports the
// first.
constexpr OpRow either(const char* op, int right, int second, int logCode = -1)
{
    return {op, right, second, kOr, logCode, false};
}
// Both rights are needed. Require tests them in the order given and names the first one missing in
// its log line, so a user with neither is reported as lacking right, not second.
constexpr OpRow both(const char* op, int right, int second, int logCode = -1)
{
    return {op, right, second, kAnd, logCode, false};
}
// Any of the rights first..last.
constexpr OpRow anyOf(const char* op, int first, int last)
{
    // The second field is used here as the end of an inclusive range, not as a second right. first
    // must not be above last, or the loop in Require has nothing to try and refuses. Every number
    // in between counts as well, so a right added or renumbered inside the range also opens these
    // reads. There is no log code parameter: such rows always carry -1.
    return {op, first, last, kAnyOf, -1, false};
}
// The operation asks right (or second) itself, as its arguments decide.
constexpr OpRow byArgs(const char* op, int right, int second = -1, int logCode = -1)
{
    // The join follows from the arguments: a second right gives kOr, while -1 gives kAlone, which
    // keeps -1 from being asked as a right. An operation with one right and a log code must
    // therefore spell out the -1, as in byArgs("DoorSetCommand", kDoorControl, -1, 290); without
    // it, 290 would be read as a second right. The last value, true, marks the row, but Require
    // does not look at it and tests the rights as for other rows.
    return {op, right, second, second >= 0 ? kOr : kAlone, logCode, true};
}
// A read open to every logged-in user, for the reason given.
constexpr OpRow anyUser(const char* op, const char* why)
{
    // kOpen takes the place of the right number, and the reason is kept in the row so that the
    // table itself explains why no right is asked. With logCode at -1, Log leaves no line for such
    // a read unless its caller passes a code.
    return {op, kOpen, -1, kAlone, -1, false, why};
}
// A read of the caller's own session, windows or files.
constexpr OpRow own(const char* op, const char* why)
{
    // This differs from row(op, kOwn) only in carrying a reason and in having no way to set a log
    // code.
    return {op, kOwn, -1, kAlone, -1, false, why};
}

// Why reads are open to every logged-in user.
const char kWhySession[] = "the caller's own session: its user, level and rights";
// The rows refer to these arrays without copying the text. That works because the arrays have
// static storage and so live as long as the rows do.
const char kWhyLogin[] = "what login and the home page need before any page opens";
const char kWhySettings[] = "the client's settings, read by every page; changes ask client configuration";
// The two literals are joined into one string, so the space at the end of the first one is needed
// to keep the words apart. The other reasons split over two lines rely on the same thing.
const char kWhyTrees[] = "the devices, channels and organisations of every page's resource tree; "
                         "the channel lists keep a limited role to its own channels";
const char kWhyCaps[] = "what a device or the client can do, asked before a control is offered";
const char kWhyStream[] = "the stream and picture settings the live and wall panes show; changes ask device management";
const char kWhyPlay[] = "the state of the caller's own play windows and sessions";
const char kWhyObserver[] = "the caller's own notice observers";
const char kWhyRecords[] = "where recordings exist, for the timelines of the playback, wall and record pages; "
                           "playing them asks playback";
const char kWhyPtz[] = "a camera's presets and cruises, shown beside its picture; changes ask live view";
const char kWhyWalls[] = "walls, scenes and windows as the wall, screen control, keyboard and alarm pages show them; "
                         "changes ask the wall rights";
const char kWhyViews[] = "views and sequences played from the live, wall and playback pages; "
                         "changes ask view and sequence editing";
const char kWhyAlarms[] = "the alarm records page and the alarm pop-up are every user's";
const char kWhyAlarmNames[] = "the names and kinds of alarm types the alarm records show";
const char kWhyLog[] = "the operation log page is every user's; the service keeps each user to the lines "
                       "of its level (an operator its own, level 1 also the operators', level 0 all)";
const char kWhyKeyboard[] = "the operator control page is every user's; changes ask client configuration";
const char kWhyCloud[] = "the cloud account this client logged in on the device page, whose login asks "
                         "device management";
const char kWhyDevChecks[] = "checks of the add-device dialogs: whether an address or name is taken";
const char kWhyRecognition[] = "vehicle logo names the recognition pages show";
const char kWhyUserCaps[] = "the limits of user management: counts, no records";
const char kWhyUserNames[] = "the user names the operation log and the alarm records filter by: the caller "
                            "and the users below its level, names and levels only";

// The rows live in a function-local static, so they are built on the first call, whichever thread
// makes it, and other callers wait until they are complete. The vector is const and never grows,
// which lets index() and Find hand out the addresses of its elements.
const std::vector<OpRow>& table()
{
    // Names must match the strings given to Find byte for byte, including case and odd spellings
    // such as "getRoleList" or "AvDeleteReordLock". Each name should appear once: if one is
    // repeated, the index keeps the later row while Rows still lists both. Otherwise the order of
    // rows has no effect on lookups. Log codes are not unique, for example "GroupModifyElement",
    // "GroupAddDevices" and "ModifyOrgInfo" share 7, so a code cannot be traced back to one
    // operation.
    static const std::vector<OpRow> rows = {
        // Session, login devices, cloud.
        row("SessionLogin", kOwn),
        row("SessionLogout", kOwn),
        row("SessionUnlock", kOwn),
        row("SessionSetCallBack", kOwn),
        row("SwitchUserInitialize", kOwn),
        row("SubscribePushInfo", kOwn),
        row("SessionLoginCloud", kOwn),
        row("SessionLoginCloudDev", kOwn),
        row("VerifyLoginDev", kOwn),
        row("AddLoginDev", kDevManage),
        row("ModifyLoginDev", kDevManage),
        row("DelLoginDev", kDevManage),
        // Users and roles (the operations check levels and grants too).
        row("UserGetList", kUserManage),
        row("UserAddElement", kUserManage, 9),
        row("UserModifyElement", kUserManage, 11),
        row("UserDelElements", kUserManage, 10),
        byArgs("UserModifyPassword", kUserManage, -1, 126),
        row("UserUnlock", kUserManage, 127),
        row("addRoleElement", kUserManage, 122),
        row("modifyRoleElement", kUserManage, 123),
        row("delRoleElement", kUserManage, 124),
        // Settings: the login form and language records are the client's own.
        byArgs("SetSysConfig", kClientConfig),
        byArgs("ResetSysConfig", kClientConfig),
        row("ExportSysConfig", kClientConfig, 240),
        row("ImportSysConfig", kClientConfig, 241),
        row("SetGpuMode", kOwn),
        row("SendMail", kClientConfig, 250),
        row("SetLastScreenState", kOwn),
        // Devices and channels.
        row("DevAddElement", kDevManage, 3),
        row("DevModifyElement", kDevManage, 4),
        row("DevDelElements", kDevManage, 5),
        row("DevSyncChannelInfo", kDevManage, 128),
        row("SetChlDetailList", kDevManage, 129),
        row("DevGotoRemoteConfig", kDevManage),
        // Cloud devices of the device management page.
        row("MyCloudLogin", kDevManage, 270),
        row("MyCloudLogout", kOwn),
        row("DevUpdateManageState", kDevManage, 272),
        row("MyCloudRenameDevice", kDevManage, 276),
        row("DevRebootSystem", kDevManage, 277),
        row("DevSyncTime", kDevManage, 278),
        row("MyCloudShareDevice", kDevManage, 279),
        row("MyCloudUnShareDevice", kDevManage, 280),
        row("DevOnvifModifyIpAddr", kDevManage, 130),
        row("ModifyChnInfo", kDevManage, 131),
        row("SetChnAudioSourceInfo", kDevManage, 132),
        row("DevSetEncodeInfo", kDevManage, 133),
        row("DevSetImageInfo", kDevManage, 134),
        row("DevSetOsdContentStyleInfo", kDevManage, 135),
        byArgs("DevSetOsdContentInfo", kDevManage, kWallOperate, 135),
        row("DevRefreshAll", kOwn),
        row("DevRefreshDeviceList", kOwn),
        row("DevRefreshElements", kOwn),
        row("DevDiscovery", kOwn),
        row("DevOnvifDiscovery", kOwn),
        // Channel groups and organisations.
        row("GroupAddElement", kDevManage, 6),
        row("GroupModifyElement", kDevManage, 7),
        row("GroupAddDevices", kDevManage, 7),
        row("GroupImportCamera", kDevManage, 7),
        row("GroupDeleteCamera", kDevManage, 150),
        // Favourite folders are the user's; channel groups and KVM groups
        // ask device management and the wall right.
        // Lines for channel and KVM groups only (GroupLog): favourites leave none.
        byArgs("AddOrgInfo", kDevManage, kWallManage, 6),
        byArgs("ModifyOrgInfo", kDevManage, kWallManage, 7),
        byArgs("BatchDeleteOrgInfo", kDevManage, kWallManage, 8),
        byArgs("AvAddChnsByOrg", kDevManage, kWallManage, 158),
        byArgs("AvDelChnsByOrg", kDevManage, kWallManage, 159),
        byArgs("AvDelOneChn", kDevManage, kWallManage),
        // Resource numbers.
        row("ChnlResAddElement", kDevManage),
        row("ChnlResModifyElement", kDevManage),
        row("ChnlResDeleteElement", kDevManage),
        row("WallResModifylement", kWallManage),
        // Network keyboard.
        row("NetKBSetCamera", kClientConfig, 210),
        row("NetKBModifyCamera", kClientConfig, 211),
        row("NetKBRemoveCamera", kClientConfig, 212),
        row("NetKBSetTKWall", kClientConfig, 213),
        row("NetKBModifyTKWall", kClientConfig, 214),
        row("NetKBRemoveTKWall", kClientConfig, 215),
        // Electronic maps: element changes need the editing right; the view
        // position and clearing alarms are review actions.
        row("EmapAddElement", kEmapEdit, 95),
        row("EmapModifyElement", kEmapEdit, 97),
        row("EmapModifyMapPos", kEmapView),
        row("EmapDelHotZones", kEmapEdit, 100),
        row("EmapDelHotPoints", kEmapEdit, 96),
        row("EmapClearAlarm", kEmapView, 98),
        row("PicAddElement", kEmapEdit, 151),
        row("PicDelElements", kEmapEdit, 153),
        row("EmapSetDefaultIcon", kEmapEdit, 156),
        // The maps and pictures read any e-map right.
        anyOf("EmapGetHotZone", kEmapEdit, kEmapView),
        anyOf("PicQueryElement", kEmapEdit, kEmapView),
        // Door access control.
        byArgs("DoorSetCommand", kDoorControl, -1, 290),
        row("AcsFindInoutRecord", kAcsRecords),
        row("AcsQueryAttendanceRecord", kAcsRecords),
        row("AcsFindInoutRecordAfter", kAcsRecords),
        byArgs("AcsGetBlackListList", kVisitorConfig), // a list, no code: asks inside
        row("AcsAddPersonBlackList", kVisitorConfig, 310),
        row("AcsModifyPersonBlackList", kVisitorConfig, 311),
        row("AcsDeletePersonBlackList", kVisitorConfig, 312),
        byArgs("AcsGetPermissionGroupList", kVisitorConfig, kVisitor), // a list, no code: asks inside
        either("AcsGetPermissionGroupInfo", kVisitorConfig, kVisitor),
        row("AcsAddPermissionGroup", kVisitorConfig, 313),
        row("AcsModifyPermissionGroup", kVisitorConfig, 314),
        row("AcsDeleteAcsPermissionGroup", kVisitorConfig, 315),
        byArgs("GetAllAcsTemplate", kVisitorConfig, kVisitor),
        row("AcsFindPersonList", kVisitor),
        row("AcsFindPersonRegisterRecord", kVisitor),
        row("AcsAddPersonInfo", kVisitor, 316),
        row("AcsCheckVisitorDocument", kVisitor),
        row("AcsModifyPersonInfo", kVisitor, 317),
        row("AcsGetPersonInfo", kVisitor),
        row("AcsSetPersonPermission", kVisitor, 318),
        row("AcsGetPersonPermission", kVisitor),
        row("AcsSearchVisitorPermissionStatus", kVisitor),
        row("AcsBatchDeletePerson", kVisitor, 319),
        // Alarms.
        row("AlarmCheck", kAlarmAck, 20),
        row("AlarmSaveSnapshotFile", kOwn),
        row("AlarmTriggerEmergency", kLive, 19),
        byArgs("AlarmSetLink", kAlarmConfig),
        row("CopyAlarmCfg", kAlarmConfig, 136),
        row("DevSetAlarmInputConfig", kAlarmConfig, 137),
        byArgs("AlarmPointSetCommand", kPartition, kZone, 138),
        either("AlarmOutTrigger", kPartition, kZone, 142),
        // Behaviour searches.
        row("BehaviorSearchStart", kBehaviour, 200),
        row("BehaviorGetSearchPro", kBehaviour),
        row("BehaviorGetSearchData", kBehaviour),
        row("BehaviorSearchStop", kBehaviour),
        // Alarm plans and the sub-types their groups offer.
        row("AlarmGetAllPlans", kAlarmConfig),
        row("AlarmAddPlan", kAlarmConfig, 220),
        row("AlarmModifyPlan", kAlarmConfig, 221),
        row("AlarmDelPlan", kAlarmConfig, 222),
        row("AlarmEnablePlan", kAlarmConfig, 223),
        row("InitAlarmSubType", kAlarmConfig, 225),
        row("CheckAlarmSubType", kAlarmConfig, 226),
        row("RemoveAlarmSubType", kAlarmConfig, 227),
        row("AlarmAddTask", kAlarmConfig, 228),
        row("AlarmModifyTask", kAlarmConfig, 229),
        row("AlarmDelTask", kAlarmConfig, 230),
        // People counting.
        row("AvSearchPassengerFlow", kPeopleCounting, 260),
        row("AvGetTreafficSearchPro", kPeopleCounting),
        row("AvGetTrafficData", kPeopleCounting),
        row("AvStopTrafficSearch", kPeopleCounting),
        // Recording schedules.
        row("CameraSetLocalRecordPlan", kRecordSchedule, 79),
        row("CopyRecplan", kRecordSchedule, 79),
        row("TempModifyElement", kRecordSchedule, 82),
        // Live view and playback in the caller's windows.
        row("AvPlayLive", kLive),
        row("AvStartSound", kLive),
        row("AvSnapshot", kLive),
        row("AvStartRecord", kLive),
        row("AvStartManualRec", kLive),
        either("AvMicOpen", kIntercom, kBroadcast),
        row("AvStartIntercom", kIntercom, 195),
        row("AvStartBroadcast", kBroadcast, 190),
        row("AvModifyBroadcast", kBroadcast, 192),
        row("AvCtrlBroadcastVoice", kBroadcast, 193),
        row("AvRecordPlay", kPlayback),
        row("AvPlayTransByTime", kPlayback),
        row("AvPlayTransByWnd", kPlayback),
        row("AvRecordStartDownload", kPlayback, 50),
        row("AvRecordReDownload", kPlayback, 50),
        row("AvAddChnTag", kPlayback),
        row("AvModifyTagName", kPlayback),
        row("AvDeleteTag", kPlayback),
        row("AvAddRecordLock", kPlayback),
        row("AvDeleteReordLock", kPlayback),
        row("AvRecordDownloadTaskClear", kOwn),
        row("BatchTaskStop", kOwn, 51),
        row("AvFilePlay", kOwn),
        row("AvStopPlay", kOwn),
        row("AvStopSound", kOwn),
        row("AvStopRecord", kOwn),
        row("AvStopManualRec", kOwn),
        row("AvMicClose", kOwn),
        row("AvStopIntercom", kOwn),
        row("AvStopBroadcast", kOwn, 191),
        row("AvSpeakerOpen", kOwn),
        row("AvSpeakerClose", kOwn),
        row("AvPausePlay", kOwn),
        row("AvSpeedPlay", kOwn),
        row("AvStepBack", kOwn),
        row("AvStepForward", kOwn),
        row("AvSetPlayTime", kOwn),
        row("AvSetPlayTimeMs", kOwn),
        row("AvRealPlayChangeStream", kOwn),
        row("ReserveSupportStream", kOwn),
        row("AvAreaZoom", kOwn),
        row("AvDigitalZoom", kOwn),
        row("AvCirSmartPaneCoord", kOwn),
        row("AvMoveMouseEvent", kOwn),
        row("AvOnReportEvent", kOwn),
        row("AvRefreshDisplay", kOwn),
        row("AvSetDrawWndSize", kOwn),
        row("AvSetZoomOutDrawWndSize", kOwn),
        row("SetDrawClientSize", kOwn),
        row("AvSetFishEyePtzFixMode", kOwn),
        row("AvSetIvaState", kOwn),
        row("AvSetLayout", kOwn),
        row("AvSetMicVolume", kOwn),
        row("AvSetSpeakerVolume", kOwn),
        row("AvSetOSDAreaRect", kOwn),
        row("AvSetPlayAreaRect", kOwn),
        row("AvSetRenderScale", kOwn),
        row("AvSetSmartAreaStatus", kOwn),
        row("AvSetSmartPaneStatus", kOwn),
        row("AvSetVideoAreaStatus", kOwn),
        row("AvVideoResetLostPacketRate", kOwn),
        row("SetImageEnhanceInfo", kOwn),
        row("SetImageMarks", kOwn),
        row("HisAddHistoryItems", kOwn),
        row("HisDelHistoryItem", kOwn),
        row("HisDelHistoryAllItems", kOwn),
        row("CustomLayoutSetElement", kOwn),
        // PTZ.
        row("PtzSetCommand", kLive),
        row("PtzSetSpeed", kLive),
        row("PtzSetPreset", kLive, 61),
        row("PtzDelPreset", kLive, 62),
        row("PtzGotoPreset", kLive, 63),
        row("PtzAddCruise", kLive, 66),
        row("PtzModifyCruise", kLive, 66),
        row("PtzDelCruise", kLive, 67),
        row("PtzStartCruise", kLive, 70),
        row("PtzStopCruise", kLive, 71),
        row("PtzRecordCruiseTrackStart", kLive, 70),
        row("PtzRecordCruiseTrackStop", kLive, 71),
        row("PtzRecordCruiseTrackRec", kLive, 68),
        row("PtzRecordCruiseTrackRecStop", kLive, 69),
        row("PtzRecordCruiseTrackDel", kLive, 67),
        row("PtzSetGuard", kLive),
        // Views, sequences and view plans.
        row("ViewAddElement", kEditView, 144),
        row("ViewModifyElement", kEditView, 145),
        row("ViewDelElements", kEditView, 146),
        row("PatrolAddElement", kEditSequence, 147),
        row("PatrolModifyElement", kEditSequence, 148),
        row("PatrolDelElements", kEditSequence, 149),
        row("PatrolEnable", kEditSequence, 148),
        row("PatrolResModifylement", kEditSequence),
        row("ViewPlanAddElement", kEditView),
        row("ViewPlanModifyElement", kEditView),
        row("ViewPlanDeleteElement", kEditView),
        row("ViewPlanCtrled", kShowView),
        // Walls.
        row("VideoWallAddWall", kWallManage, 84),
        row("VideoWallEditWall", kWallManage, 86),
        row("VideoWallDelWall", kWallManage, 85),
        row("VideoWallEditConfig", kWallOperate),
        row("VideoWallAddScene", kWallOperate),
        row("VideoWallEditSceneName", kWallOperate),
        row("VideoWallSaveScene", kWallOperate),
        row("VideoWallDelScene", kWallOperate),
        row("VideoWallEnableScene", kWallOperate),
        row("VideoWallAddSceneWnd", kWallOperate),
        row("VideoWallAddSceneWnds", kWallOperate),
        row("VideoWallDelSceneWnd", kWallOperate),
        row("VideoWallEditSceneWnd", kWallOperate),
        row("VideoWallMaxWnd", kWallOperate),
        row("VideoWallMaxSubWnd", kWallOperate),
        row("VideoWallSetLayer", kWallOperate),
        row("VideoWallSetLayout", kWallOperate, 89),
        row("VideoWallSetLocked", kWallOperate),
        row("VideoWallRealPlay", kWallOperate, 90),
        row("VideoWallStopPlay", kWallOperate, 91),
        row("VideoWallStartLive", kWallOperate),
        row("VideoWallStopLinkLive", kWallOperate),
        row("VideoWallSubWndBindChn", kWallOperate, 87),
        row("VideoWallSetSubWndAudioOut", kWallOperate),
        row("VideoWallDeleteSubWndAudioOut", kWallOperate),
        row("VideoWallPlaybackByTime", kWallOperate),
        row("VideoWallControlPlayback", kWallOperate),
        row("VideoWallPausePlayback", kWallOperate),
        row("VideoWallSetPlaybackSpeed", kWallOperate),
        row("VideoWallStopPlayback", kWallOperate),
        row("VideoWallStartPatrolToScene", kWallOperate),
        row("VideoWallModifyPatrolToScene", kWallOperate),
        row("VideoWallDeletePatrolToScene", kWallOperate),
        row("VideoWallPatrolPlayControl", kWallOperate),
        row("VideoWallSetGroupPatrolStatus", kWallOperate),
        row("VideoWallStartSeqDisplay", kWallOperate),
        row("VideoWallPauseSeqDisplay", kWallOperate),
        row("VideoWallResumeSeqDisplay", kWallOperate),
        row("VideoWallStopSeqDisplay", kWallOperate),
        row("VideoWallAddLED", kWallOperate),
        row("VideoWallEditLED", kWallOperate),
        row("VideoWallDelLED", kWallOperate),
        row("VideoWallLEDSetEnable", kWallOperate),
        row("VideoWallAddBaseMap", kWallOperate),
        row("VideoWallEditBaseMap", kWallOperate),
        row("VideoWallDelBaseMap", kWallOperate),
        row("VideoWallBaseMapSetEnable", kWallOperate),
        row("VideoWallManualSwitchPower", kWallManage),
        row("VideoWallDelaySwitchPower", kWallManage),
        row("VideoWallDelDelaySwitchPower", kWallManage),
        row("VideoWallSetScreenCtrlInfo", kWallManage),
        row("VideoWallSetTimingSwitchInfo", kWallManage),
        row("ScenePlanAddElement", kScenePlan),
        row("ScenePlanModifyElement", kScenePlan),
        row("ScenePlanDeleteElement", kScenePlan),
        both("ScenePlanCtrled", kWallOperate, kScenePlan),
        // Face libraries: changes ask permission 20, reads any face right.
        row("FaceAddLib", kFaceLib, 170),
        row("FaceEditLib", kFaceLib, 171),
        row("FaceDeleteLib", kFaceLib, 172),
        row("BatchAddFace", kFaceLib, 174),
        row("FaceEditInfo", kFaceLib, 175),
        row("BatchFaceDelete", kFaceLib, 176),
        row("FaceWipeFaceInfo", kFaceLib, 177),
        row("FaceWipeFaceCancel", kFaceLib, 178),
        row("FaceEditProperty", kFaceLib, 179),
        byArgs("InitCustomProperty", kFaceLib, -1, 180),
        anyOf("FaceGetAllLib", kFaceLib, kFacePassRecord),
        anyOf("FaceGetLibInfo", kFaceLib, kFacePassRecord),
        byArgs("isFaceLibMonitor", kFaceLib, kFacePassRecord),
        anyOf("FaceQueryLib", kFaceLib, kFacePassRecord),
        anyOf("FaceQueryElement", kFaceLib, kFacePassRecord),
        anyOf("FaceGetElement", kFaceLib, kFacePassRecord),
        anyOf("FaceGetMemberInfo", kFaceLib, kFacePassRecord),
        anyOf("GetAllCustomProperty", kFaceLib, kFacePassRecord),
        anyOf("FaceGetPropertyInfo", kFaceLib, kFacePassRecord),
        anyOf("FaceGetTaskListAll", kFaceLib, kFacePassRecord),
        anyOf("FaceGetTaskInfo", kFaceLib, kFacePassRecord),
        anyOf("FaceTaskConfigQueryElement", kFaceLib, kFacePassRecord),
        anyOf("FaceTaskConfigGetElement", kFaceLib, kFacePassRecord),
        // Live recognition: a subscription asks the live right of its kind
        // (22 faces, 26 vehicles, 30 mixed traffic).
        byArgs("SmartSubscribe", kFaceLive, 26),
        row("SmartUnsubscribe", kOwn),
        row("SmartSubscribeGetList", kOwn),
        // A scene picture: the live right, or the record right of its kind.
        byArgs("FaceGetBigPicSingle", kFaceLive),
        // Vehicle records: a search asks the right of its kind; reads any vehicle right.
        byArgs("VehicleRecordGetElement", kVehiclePassRecord, kVehicleAlarmRecord),
        byArgs("VehicleGetRecordPicSingle", kVehiclePassRecord, kVehicleAlarmRecord),
        anyOf("VehicleGetMemberInfo", kVehicleLib, kVehicleAlarmRecord),
        anyOf("VehicleGetPlateProvince", kVehicleLib, kVehicleAlarmRecord),
        // Vehicle libraries: changes ask permission 25, reads any vehicle right.
        row("VehicleAddLib", kVehicleLib, 365),
        row("VehicleEditLib", kVehicleLib, 366),
        row("VehicleDeleteLib", kVehicleLib, 367),
        row("BatchAddVehicle", kVehicleLib, 369),
        row("VehicleEditMemberInfo", kVehicleLib, 370),
        row("BatchVehicleDelete", kVehicleLib, 371),
        row("VehicleWipeVehicleInfo", kVehicleLib, 372),
        row("VehicleWipeInfoCancel", kVehicleLib, 373),
        anyOf("VehicleGetAllLib", kVehicleLib, kVehicleAlarmRecord),
        anyOf("VehicleGetLibInfo", kVehicleLib, kVehicleAlarmRecord),
        byArgs("isVehicleLibMonitor", kVehicleLib, kVehicleAlarmRecord),
        anyOf("VehicleQueryLib", kVehicleLib, kVehicleAlarmRecord),
        anyOf("VehicleQueryElement", kVehicleLib, kVehicleAlarmRecord),
        anyOf("VehicleGetElement", kVehicleLib, kVehicleAlarmRecord),
        // Mixed traffic: the searches ask 31, a scene picture 30 or 31.
        row("GetFaceRecordByDetail", kMixRecord),
        row("GetNonVehicleRecordByDetail", kMixRecord),
        row("GetVehicleRecordByDetail", kMixRecord),
        either("GetSystemPicture", kMixLive, kMixRecord),
        // Record searches: 23 alarm records, 24 pass-through records.
        byArgs("FaceAlarmGetElement", kFaceAlarmRecord, kFacePassRecord),
        // Face monitoring tasks: changes ask permission 21.
        row("FaceAddTaskInfo", kFaceTask, 181),
        row("FaceModifyTaskInfo", kFaceTask, 182),
        row("FaceDeleteTaskInfoList", kFaceTask, 183),
        row("FaceIncrementTaskInfo", kFaceTask, 184),
        // The one piece of background work: face and vehicle task pages poll it.
        anyOf("FaceGetTaskProgress", kFaceLib, kVehicleAlarmRecord),
        anyOf("FaceGetTaskResult", kFaceLib, kFacePassRecord),
        anyOf("GetDevMonitorCapacity", kFaceLib, kFacePassRecord),
        // Vehicle monitoring tasks: changes ask permission 28.
        row("VehicleAddTaskInfo", kVehicleTask, 380),
        row("VehicleModifyTaskInfo", kVehicleTask, 381),
        row("VehicleDeleteTaskInfoList", kVehicleTask, 382),
        either("VehicleGetTaskList", kVehicleTask, kVehicleLib),
        either("VehicleGetTaskInfo", kVehicleTask, kVehicleLib),

        // Reads. Users and roles: without user management a user reads its
        // own record only (the password change); roles need it.
        byArgs("UserQueryElement", kUserManage),
        byArgs("UserGetElement", kUserManage),
        anyUser("UserQueryNames", kWhyUserNames),
        row("getRoleList", kUserManage),
        row("getRoleBeanByID", kUserManage),
        anyUser("DevGetUserManagerCap", kWhyUserCaps),
        // The session and what login and the home page need.
        own("SessionQueryUserInfo", kWhySession),
        own("SessionQueryUserPermission", kWhySession),
        own("SessionGetLoginStatus", kWhySession),
        anyUser("GetUiCapability", kWhyLogin),
        anyUser("GetDiskMode", kWhyLogin),
        anyUser("IsStandby", kWhyLogin),
        anyUser("GetNatType", kWhyLogin),
        anyUser("GetVMSVersionInfo", kWhyLogin),
        anyUser("SessiongGetCloudDeviceInfo", kWhyLogin),
        anyUser("GetLoginDevList", kWhyLogin),
        anyUser("GetSysConfig", kWhySettings),
        own("GetLastScreenState", kWhySession),
        own("GetCollectRoot", kWhySession),
        own("HisGetHistoryList", kWhySession),
        own("CustomLayoutGetElement", kWhySession),
        own("CustomLayoutGetById", kWhySession),
        // Devices, channels, organisations and groups.
        anyUser("DevGetAllDevAndCameraMap", kWhyTrees),
        anyUser("DevGetChannelList", kWhyTrees),
        anyUser("DevGetChannelStatus", kWhyTrees),
        anyUser("DevGetDeviceList", kWhyTrees),
        anyUser("DevGetElement", kWhyTrees),
        anyUser("DevQueryListByType", kWhyTrees),
        anyUser("GetChnInfo", kWhyTrees),
        anyUser("GetDevIDInfoList", kWhyTrees),
        anyUser("GetDevInfoByIpPort", kWhyTrees),
        anyUser("GetDevVersion", kWhyTrees),
        anyUser("GetSubDevList", kWhyTrees),
        anyUser("GetRelatedChnList", kWhyTrees),
        anyUser("OrgGetDevList", kWhyTrees),
        anyUser("OrgGetExtChnList", kWhyTrees),
        anyUser("OrgGetKVMWallList", kWhyTrees),
        anyUser("OrgGetLogicChnList", kWhyTrees),
        anyUser("OrgGetLogicOrgBean", kWhyTrees),
        anyUser("OrgGetOrgBean", kWhyTrees),
        anyUser("OrgGetOrgList", kWhyTrees),
        anyUser("OrgGetRootOrgList", kWhyTrees),
        anyUser("OrgGetSubOrgList", kWhyTrees),
        anyUser("GroupGetCamera", kWhyTrees),
        anyUser("GroupGetCameraList", kWhyTrees),
        anyUser("GroupGetElement", kWhyTrees),
        anyUser("GroupQueryElement", kWhyTrees),
        anyUser("ChnlResGetList", kWhyTrees),
        row("GroupSetCamera", kDevManage),
        row("DevCheckExist", kDevManage),
        anyUser("LoginDevCheckExist", kWhyDevChecks),
        anyUser("IsDevIpAddressExists", kWhyDevChecks),
        anyUser("MakeupDevCamName", kWhyDevChecks),
        // What devices and the client can do; stream settings.
        anyUser("DecGetEncodeCapability", kWhyCaps),
        anyUser("DecGetOsdCapability", kWhyCaps),
        anyUser("GetOsdCapability", kWhyCaps),
        anyUser("GetChnInputCap", kWhyCaps),
        anyUser("GetChnOutputCap", kWhyCaps),
        anyUser("GhDevGetCap", kWhyCaps),
        anyUser("VideoWallGetCap", kWhyCaps),
        anyUser("GetCardVideoWallCount", kWhyCaps),
        anyUser("VideoWallGetDevWallNum", kWhyCaps),
        anyUser("GetAdvancedResoPara", kWhyCaps),
        anyUser("GetAllImgInModeList", kWhyCaps),
        anyUser("DevGetMaxStreamNum", kWhyCaps),
        anyUser("GetRealSupportStream", kWhyCaps),
        anyUser("GetDevEnhanedCfg", kWhyCaps),
        anyUser("RxcGetLayoutItems", kWhyCaps),
        anyUser("GetTkAudioChnName", kWhyCaps),
        anyUser("GetChnAudioSourceInfo", kWhyCaps),
        anyUser("QueryCpuUtilization", kWhyCaps),
        anyUser("DevGetEncodeInfo", kWhyStream),
        anyUser("DevGetImageInfo", kWhyStream),
        anyUser("DevGetOsdContentInfo", kWhyStream),
        anyUser("DevGetOsdContentStyleInfo", kWhyStream),
        // The cloud devices of the device management page.
        row("DevGetCloudDeviceList", kDevManage),
        row("MyCloudGetShareList", kDevManage),
        row("MyCloudGetLoginUser", kDevManage),
        row("MyCloudRefresh", kDevManage),
        own("MyCloudGetAlias", kWhyCloud),
        own("MyCloudGotoWebUrl", kWhyCloud),
        // Play windows and sessions, notices.
        own("AvGetCurStreamID", kWhyPlay),
        own("AvGetFileTime", kWhyPlay),
        own("AvGetFishEyePtzFixMode", kWhyPlay),
        own("AvGetPlaySessioID", kWhyPlay),
        own("AvGetPlaySpeed", kWhyPlay),
        own("AvGetPlaySrc", kWhyPlay),
        own("AvGetPlayTime", kWhyPlay),
        own("AvGetPlayTimeMs", kWhyPlay),
        own("AvGetVideoAreaStatus", kWhyPlay),
        own("AvGetVideoData", kWhyPlay),
        own("AvGetVoiceStatus", kWhyPlay),
        own("AvPlayGetCapability", kWhyPlay),
        own("AvPlayGetStatus", kWhyPlay),
        own("AvVideoGetEncodeType", kWhyPlay),
        own("AvVideoGetPictureSize", kWhyPlay),
        own("AvVideoGetStatistics", kWhyPlay),
        own("AvRefreshBroadcastStatus", kWhyPlay),
        own("GetImageEnhanceInfo", kWhyPlay),
        own("AvSetScreenWnd", kWhyPlay),
        own("DetachPlayCtrl", kWhyPlay),
        own("SmartSubscribeClear", kWhyPlay),
        own("AttachVideoPlayEvent", kWhyObserver),
        own("DetachVideoPlayEvent", kWhyObserver),
        own("AvAttachVoiceTalkManager", kWhyObserver),
        own("AvDetachVoiceTalkManager", kWhyObserver),
        own("AlarmAttachEvent", kWhyObserver),
        own("AlarmDetachEvent", kWhyObserver),
        own("AlarmSoundAttachEvent", kWhyObserver),
        own("AlarmSoundDetachEvent", kWhyObserver),
        own("DevOnvifAttachEvent", kWhyObserver),
        own("DevOnvifDetachEvent", kWhyObserver),
        own("NetKBAttachDeviceUpdateEvent", kWhyObserver),
        own("NetKBDetachDeviceUpdateEvent", kWhyObserver),
        // Recordings and PTZ.
        anyUser("AvSearchRecord", kWhyRecords),
        anyUser("AvSearchRecordTags", kWhyRecords),
        anyUser("AvSearchChnsRecTags", kWhyRecords),
        anyUser("AvSearchLockedRecord", kWhyRecords),
        anyUser("AvSearchSnap", kWhyRecords),
        anyUser("AvSmartRecordSearch", kWhyRecords),
        anyUser("AvQureryRecordMonthStatus", kWhyRecords),
        anyUser("PtzGetPresetList", kWhyPtz),
        anyUser("PtzGetCruise", kWhyPtz),
        anyUser("PtzGetCruiseList", kWhyPtz),
        anyUser("PtzGetCruiseStatus", kWhyPtz),
        anyUser("PtzGetGuard", kWhyPtz),
        anyUser("GetCruiseStatus", kWhyPtz),
        anyUser("UpdateCruiseStatus", kWhyPtz),
        // Walls, views and sequences.
        anyUser("CheckDecDevWallExist", kWhyWalls),
        anyUser("VideoWallCheckWallExist", kWhyWalls),
        anyUser("VideoWallGetAudioOutChnInfoList", kWhyWalls),
        anyUser("VideoWallGetAudioOutChnlList", kWhyWalls),
        anyUser("VideoWallGetAudioOutInfoList", kWhyWalls),
        anyUser("VideoWallGetBaseMap", kWhyWalls),
        anyUser("VideoWallGetBaseMapList", kWhyWalls),
        anyUser("VideoWallGetComInfoList", kWhyWalls),
        anyUser("VideoWallGetCurScene", kWhyWalls),
        anyUser("VideoWallGetCurSceneInfo", kWhyWalls),
        anyUser("VideoWallGetKVMGroup", kWhyWalls),
        anyUser("VideoWallGetLEDList", kWhyWalls),
        anyUser("VideoWallGetList", kWhyWalls),
        anyUser("VideoWallGetListOfDev", kWhyWalls),
        anyUser("VideoWallGetPlaybackState", kWhyWalls),
        anyUser("VideoWallGetResolutionAdvanceParam", kWhyWalls),
        anyUser("VideoWallGetSceneInfo", kWhyWalls),
        anyUser("VideoWallGetSceneList", kWhyWalls),
        anyUser("VideoWallGetSceneWnd", kWhyWalls),
        anyUser("VideoWallGetSceneWndList", kWhyWalls),
        anyUser("VideoWallGetScreenCtrlInfo", kWhyWalls),
        anyUser("VideoWallGetTimingSwitchInfo", kWhyWalls),
        anyUser("VideoWallGetWall", kWhyWalls),
        anyUser("VideoWallGetWndDecodeInfo", kWhyWalls),
        anyUser("GetPatrolStatus", kWhyWalls),
        anyUser("ScenePlanGetList", kWhyWalls),
        anyUser("ViewQueryElement", kWhyViews),
        anyUser("ViewGetElement", kWhyViews),
        anyUser("ViewCheckLinkChannel", kWhyViews),
        anyUser("PatrolQueryElement", kWhyViews),
        anyUser("PatrolGetElement", kWhyViews),
        anyUser("ViewPlanGetList", kWhyViews),
        anyUser("ViewPlanGetRunningPlan", kWhyViews),
        // Electronic maps: the rows of their list reads.
        anyOf("EmapGetElement", kEmapEdit, kEmapView),
        anyOf("EmapGetRelatedPoint", kEmapEdit, kEmapView),
        anyOf("EmapGetConfigure", kEmapEdit, kEmapView),
        anyOf("PicGetElement", kEmapEdit, kEmapView),
        byArgs("EmapGetRelatedAlarm", kEmapEdit, kEmapView), // answers no code: asks inside
        byArgs("EmapCheckLinkChannel", kEmapEdit, kEmapView), // answers 0 or 1: asks inside
        // Alarms: records are every user's; plans, tasks, linkage and inputs
        // are the alarm configuration's; time templates the schedules'.
        anyUser("AlarmQueryElement", kWhyAlarms),
        anyUser("AlarmGetElement", kWhyAlarms),
        anyUser("AlarmFindAlarmSnapShotURL", kWhyAlarms),
        anyUser("AlarmGetSubTypeList", kWhyAlarmNames),
        anyUser("AlarmGetSubTypeName", kWhyAlarmNames),
        anyUser("GetAlarmType", kWhyAlarmNames),
        anyUser("IsDeviceAlarm", kWhyAlarmNames),
        anyUser("IsRecoverAlarm", kWhyAlarmNames),
        row("AlarmGetPlan", kAlarmConfig),
        row("CheckAlarmNameExit", kAlarmConfig),
        row("AlarmGetAllTasks", kAlarmConfig),
        row("AlarmGetTask", kAlarmConfig),
        row("AlarmGetLink", kAlarmConfig),
        row("DevGetAlarmInputConfig", kAlarmConfig),
        row("DevGetSwitchInList", kAlarmConfig),
        row("DevGetSwitchOutList", kAlarmConfig),
        either("TemplateGetAll", kRecordSchedule, kAlarmConfig),
        either("TempGetInfo", kRecordSchedule, kAlarmConfig),
        either("TempQueryElement", kRecordSchedule, kAlarmConfig),
        either("TempGetElement", kRecordSchedule, kAlarmConfig),
        row("CameraGetLocalRecordPlan", kRecordSchedule),
        row("CameraGetDefaultLocalRecordPlan", kRecordSchedule),
        // Door access departments: any door access right.
        anyOf("GetDeptRoot", kDoorControl, kVisitorConfig),
        anyOf("GetSubDeptOrgList", kDoorControl, kVisitorConfig),
        // The operation log, the network keyboard, vehicle logos.
        anyUser("LogQueryElement", kWhyLog),
        anyUser("LogGetElement", kWhyLog),
        anyUser("NetKBGetCamera", kWhyKeyboard),
        anyUser("NetKBGetTKWall", kWhyKeyboard),
        anyUser("VehicleGetCarLogoIdList", kWhyRecognition),
        anyUser("VehicleGetCarLogoName", kWhyRecognition),
        own("InitCarLogo", kWhyRecognition),
    };
    return rows;
}

// Gives a lookup by name without walking several hundred rows on each check. The values are
// pointers into the vector of table(), not copies, so both structures show the same row. As the
// first use of index() calls table(), the vector is finished before the hash is, and is destroyed
// after it.
const QHash<QByteArray, const OpRow*>& index()
{
    // The lambda is called on the spot, so the filling is part of the one-time initialisation of
    // the static. No thread can see a half-filled hash, and since it is const afterwards, lookups
    // need no lock.
    static const QHash<QByteArray, const OpRow*> byName = [] {
        QHash<QByteArray, const OpRow*> h;
        // The loop variable has to be a reference: with a copy, &r would be the address of a
        // temporary row that is gone after the loop. The key, in contrast, is a QByteArray with
        // its own copy of the name. insert replaces an earlier entry with the same key.
        for (const OpRow& r : table())
            h.insert(QByteArray(r.op), &r);
        return h;
    }();
    return byName;
}

// The single exit for refusals in the three kinds of check, so that each one leaves a line in the
// system log and returns the same code. The right is used only for the text. Where several rights
// were tried, the caller chooses which one to name.
int refuse(const char* op, const CUserBean& user, int right)
{
    // The two strings go in with one arg call, which fills %1 and %2 together, and the number then
    // fills %3. A refused "DevAddElement" for a user op1 who lacks right 5 reads "DevAddElement
    // refused: user op1 lacks right 5". __LINE__ is the line of this call and so the same for
    // every refusal; it is the operation's name that tells them apart.
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "optable", __LINE__,
                            QStringLiteral("%1 refused: user %2 lacks right %3")
                                .arg(QLatin1String(op), QString::fromStdString(user.strUserName))
                                .arg(right));
    return SVC_ERR_NO_PERMISSION;
}

// The session's user, false without a session.
bool sessionUser(CServiceManagerPrivate& d, CUserBean& user)
{
    // LoggedIn is asked first, and && skips the query when it says no. A query that fails counts
    // the same as having no session. user may be read only after a true result, since otherwise
    // nothing here has made sure that it was filled.
    return d.session.LoggedIn() && d.session.QueryUserInfo(user) == SVC_OK;
}

} // namespace

// Gives the whole table in its written order, for code that has to walk all rows instead of
// looking one up. It is a reference to the shared vector, valid for as long as the program's
// statics are.
const std::vector<OpRow>& Rows()
{
    return table();
}

// Returns null for a null name and for a name without a row, so callers test the result before
// using it. The row belongs to the table and must not be freed; the pointer can be kept, since the
// rows do not move.
const OpRow* Find(const char* op)
{
    // strlen on a null pointer is undefined, so null has to be caught before the key is made.
    if (!op)
        return nullptr;
    // fromRawData wraps the caller's characters without copying them, which avoids an allocation
    // for each check. That is allowed because the key is used only within this statement, while op
    // is still valid. The comparison goes by bytes: "useraddelement" does not find
    // "UserAddElement".
    return index().value(QByteArray::fromRawData(op, static_cast<int>(std::strlen(op))), nullptr);
}

// The check proper, which the overload taking a name ends in as well. It reads the session user
// once, asks for the first right and goes on to other rights only if the join calls for it. The
// result is either SVC_OK or the refusal code, so a caller can return it unchanged. The rights are
// looked up through *d.store, so a store must be there by the time a user is logged in.
int Require(CServiceManagerPrivate& d, const OpRow& r)
{
    // A negative number is not a right, so there is nothing to ask. Leaving here spares the
    // session query and keeps such numbers away from Holds.
    if (r.right < 0)
        return SVC_OK;
    CUserBean user;
    if (!sessionUser(d, user))
        return SVC_OK;
    // This one answer serves kAlone, kOr and kAnd, so the first right is looked up in a single
    // place.
    const bool first = SvcRights::Holds(*d.store, user, r.right);
    switch (r.join) {
    case kAlone:
        return first ? SVC_OK : refuse(r.op, user, r.right);
    case kOr:
        // || binds more tightly than ?:, so the condition is the whole "first or second". The
        // second right is looked up only if the first is missing. When both are missing, the log
        // line names the first one alone.
        return first || SvcRights::Holds(*d.store, user, r.second) ? SVC_OK : refuse(r.op, user, r.right);
    case kAnd:
        // Leaving as soon as the first right is missing saves the second lookup and makes the log
        // line name the right that failed. Only a user who has the first right can be reported as
        // lacking the second.
        if (!first)
            return refuse(r.op, user, r.right);
        return SvcRights::Holds(*d.store, user, r.second) ? SVC_OK : refuse(r.op, user, r.second);
    case kAnyOf:
        // The bound is inclusive, and the loop stops at the first right the user has. With right
        // 20 and second 24 it tries 20, 21, 22, 23 and 24; a user who has only 23 passes at the
        // fourth try.
        for (int right = r.right; right <= r.second; ++right) {
            if (SvcRights::Holds(*d.store, user, right))
                return SVC_OK;
        }
        // Names only the start of the range, although every right in it was missing. A line that
        // says "lacks right 20" for such a row therefore means none of 20 to 24.
        return refuse(r.op, user, r.right);
    }
    return SVC_OK;
}

// Finds the row and leaves the decision to the overload above. An operation is measured against a
// right only when its row exists under exactly the name passed here, so a new or renamed operation
// needs its row changed along with it.
int Require(CServiceManagerPrivate& d, const char* op)
{
    const OpRow* r = Find(op);
    return r ? Require(d, *r) : SVC_OK;
}

// For a right that is worked out at run time and so cannot stand in a fixed row. The table is not
// consulted: op only supplies the name in the refusal line, and the caller alone is responsible
// for choosing the right number.
int RequireRight(CServiceManagerPrivate& d, const char* op, int right)
{
    // Follows the convention of the rows, so a caller can pass on a right taken from a row, or -1
    // for "nothing to ask", without testing it first.
    if (right < 0)
        return SVC_OK;
    CUserBean user;
    // The order matters: sessionUser fills user, and || makes sure that Holds is reached only
    // after that has succeeded.
    if (!sessionUser(d, user) || SvcRights::Holds(*d.store, user, right))
        return SVC_OK;
    return refuse(op, user, right);
}

// The run-time counterpart of a kOr row, with two differences. A refusal names the second right,
// where a kOr row names the first. There is also no special meaning for negative numbers here:
// both values go to Holds as they are, so both should be real rights.
int RequireEither(CServiceManagerPrivate& d, const char* op, int right, int second)
{
    CUserBean user;
    // The tests run from left to right and stop at the first that settles the answer, so the
    // second right is looked up only for a session user who lacks the first.
    if (!sessionUser(d, user) || SvcRights::Holds(*d.store, user, right) || SvcRights::Holds(*d.store, user, second))
        return SVC_OK;
    return refuse(op, user, second);
}

// Puts a refused call into the operation log under the row's own code, then passes the same code
// to SkipNextRefusal, so both steps concern the same kind of line. The code is handed on even if
// it is -1, as this function does not filter it the way Log does. The result of Write is not used,
// so the caller keeps its own rc.
void LogRefusal(CServiceManagerPrivate& d, const OpRow& row, int rc)
{
    OpLog::Write(d, rc, row.logCode);
    OpLog::SkipNextRefusal(row.logCode);
}

// Writes the log line of an operation that has finished and gives back a result code, so an
// operation can end with "return Log(...)". When there is no code to log under, rc comes back
// untouched; otherwise the return value is that of OpLog::Write. It opens no Call of its own,
// which is what sets it apart from Logged.
int Log(CServiceManagerPrivate& d, const char* op, int rc, const QString& param1, const QString& param2,
        const QString& devName, int code)
{
    // A code of 0 or more from the caller wins over the row and saves the lookup; this lets one
    // operation log different outcomes under different codes. For "AddOrgInfo", code -1 leads to
    // the row and gives 6, while code 150 is used directly.
    if (code < 0) {
        const OpRow* r = Find(op);
        // A name without a row ends up as -1 too, so it takes the same quiet way out as a row that
        // has no log code.
        code = r ? r->logCode : -1;
    }
    // Reached with -1 for operations that leave no line, for example "PtzSetSpeed", whose row sets
    // no code. Operations can thus call Log without knowing whether they are logged.
    if (code < 0)
        return rc;
    return OpLog::Write(d, rc, code, param1, param2, devName);
}

// Log for callers that have no Call open: it opens one for the time of the write. The operation is
// already over at this point, so nothing that happens here may replace its outcome with a failure
// to log.
int Logged(CServiceManagerPrivate& d, const char* op, int rc, const QString& param1, const QString& param2,
           const QString& devName, int code)
{
    // It has to be a named variable. A temporary would be destroyed at the end of this statement,
    // and the write below would then run outside the Call.
    CServiceManagerPrivate::Call call(d, "OpLog");
    // Gives back the operation's own rc, not call.rc: if the Call cannot be had, the line is
    // dropped and the caller still learns how the operation went.
    if (call.rc)
        return rc;
    return Log(d, op, rc, param1, param2, devName, code);
}

// Turns a channel id into text for a log line and, if asked, finds the name of the channel's
// device as well. It always returns something readable, because the id itself stands in for a
// missing name. devName may be null; otherwise it is written only if both the channel and its
// device are found, so the caller should start it with the value it wants for the other cases.
QString ChannelName(CServiceManagerPrivate& d, qint64 chnId, QString* devName)
{
    // Set before any lookup, so each way through the function has a result. For id 42 the answer
    // is "42" if there is no store, no such channel, or a channel with an empty name.
    QString name = QString::number(chnId);
    CChannelBean chn;
    if (d.store && d.store->Channel(chnId, chn) == SVC_OK) {
        // An empty name must not replace the number, or the log line would not say which channel
        // was meant. The device is still looked up in that case.
        if (!chn.strName.empty())
            name = QString::fromStdString(chn.strName);
        CDeviceBean dev;
        // The null test comes first, so callers who want only the channel's name do not pay for
        // the second lookup. chn.nDevId can be used here because Channel has just succeeded.
        if (devName && d.store->Device(chn.nDevId, dev) == SVC_OK)
            *devName = QString::fromStdString(dev.strName);
    }
    return name;
}

// Logs an operation on one channel, with the channel's name as the first parameter and its
// device's name beside it. Names are looked up at the time of logging, so for an operation that
// deletes or renames the channel the line shows what the store holds afterwards.
int LoggedChannel(CServiceManagerPrivate& d, const char* op, int rc, qint64 chnId, const QString& param2)
{
    // Opened before ChannelName, so that the store lookups and the write share one Call. This is
    // also why the function ends in Log and not in Logged, which would open a second Call inside
    // this one.
    CServiceManagerPrivate::Call call(d, "OpLog");
    if (call.rc)
        return rc;
    // Stays empty if the device cannot be found, and the line is then written without a device
    // name.
    QString devName;
    const QString name = ChannelName(d, chnId, &devName);
    // No code is passed, so the one in the operation's row applies; a row without a code makes
    // this return rc and write nothing, even though the names have been looked up.
    return Log(d, op, rc, name, param2, devName);
}

// Like LoggedChannel, but for a wall: it only settles the log code and gives the wall's id to
// OpLog::LoggedWall, without looking up a name or opening a Call here.
int LoggedWall(CServiceManagerPrivate& d, const char* op, int rc, qint64 wallId, const QString& param2, int code)
{
    const OpRow* r = Find(op);
    // The caller's code comes first, then the row's, then -1 if the name has no row. For
    // "VideoWallSetLayout" with code -1 this gives 89; a code of 0 counts as given and is used.
    // Unlike in Log, -1 is not held back here but goes on to OpLog::LoggedWall.
    return OpLog::LoggedWall(d, rc, code >= 0 ? code : (r ? r->logCode : -1), wallId, param2);
}

} // namespace SvcOps
