#pragma once
// The service library's facade: one process-wide instance through which the
// client reaches devices, channels, organisations and the library's notices.
// Every operation returns 0 on success or a result code; on failure the
// out-records are left value-initialised.

#include "alarmlink.h"
#include "beans.h"
#include "observer.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSet>
#include <QString>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

class CServiceManagerPrivate;

// Users: what a user record read back carries in strPassword (no typed
// password can equal it).
extern const char* const USER_PASSWORD_PLACEHOLDER;
// The user permission ids the server offers, in their order.
extern const int PERMISSION_CAPABILITY_SET[];
extern const int PERMISSION_CAPABILITY_COUNT;

class CServiceManager
{
public:
    static CServiceManager* GetInstance();
    static void DelInstance();

    // Diagnostics: level 1 (normal) .. 5 (start-up failure). The source name is
    // written verbatim. Safe from any thread, also before GetInstance.
    static void SysLog(qint64 processId, void* threadId, int level, const char* sourceFile, int line,
                       const QString& text);

    int StartupService();
    void CleanupService();
    // Why the last StartupService failed, as its log line says; empty after
    // a start that succeeded.
    QString StartupFailure() const;

    // Notices.
    int AttachServiceEvent(IObserver<CEventBean>* pObserver, tagEventGroup group);
    int AttachServiceEvent(IObserver<CEventBean>* pObserver, std::list<tagEventGroup>& groups);
    int DetachServiceEvent(IObserver<CEventBean>* pObserver, tagEventGroup group);
    int DetachServiceEvent(IObserver<CEventBean>* pObserver, std::list<tagEventGroup>& groups);
    static void ReportEventW(const CEventBean& event, tagEventGroup group);

    // Organisations, devices, channels. Before StartupService (and after
    // CleanupService) every query answers 1; unknown ids answer 8.
    // OrgGetOrgList lists the children of an organisation (0: the top
    // level): the physical ones (ordinary and domain organisations) first,
    // then the logical ones (folders of channels, any type). A logical
    // organisation holds no devices; OrgGetLogicChnList answers the channels
    // filed under a logical organisation and nothing for a physical one.
    // OrgGetRootOrgList: the top-level logical organisations.
    // OrgGetSubOrgList the direct children of one type.
    // A channel mask of 0 means any channel, otherwise channels whose
    // ulAbility shares a bit with it (every video channel has 0x1 live and
    // 0x2 playback, alarm points 0x40; 0x200 audio, 0x2000/0x4000 linkage).
    // DevGetDeviceList: 0 encoders (NVR, IPC, encoder), 1 decoders, 7 access.
    int OrgGetOrgList(ORG_ID orgId, std::list<COrgBean>& lstOrg);
    int OrgGetRootOrgList(std::list<qint64>& lstRoot);
    int OrgGetSubOrgList(ORG_ID parentId, std::list<COrgBean>& lstOrg, unsigned orgType);
    int OrgGetOrgBean(ORG_ID orgId, COrgBean& org);
    int OrgGetDevList(ORG_ID orgId, std::list<CDeviceBean>& lstDev);
    int OrgGetLogicChnList(ORG_ID orgId, tagChannelType type, unsigned mask, std::list<CChannelBean>& lstChn);
    // Channel type 11 (signal sources) answers the local inputs (types 8
    // and 10) of the organisation's devices and of those below it; for
    // organisation 1 ("Signal Source") those of the whole installation, for
    // another logical one the local inputs filed in it.
    int OrgGetExtChnList(ORG_ID orgId, tagChannelType type, unsigned mask, std::list<CChannelBean>& lstChn);
    int DevGetElement(DEV_ID devId, CDeviceBean& dev);
    int DevGetDeviceList(tagDeviceType type, std::list<qint64>& lstDevId);
    // Every encoding device (NVR, IPC, encoder), by ascending id, with its
    // cameras (video channels) in display order.
    int DevGetAllDevAndCameraMap(std::map<qint64, std::list<CCameraInfo>>& mapCamera);
    // mask: abilities (0 any); 4, the recording download's, asks for the
    // channels whose recordings play back (ability 2).
    int DevGetChannelList(DEV_ID devId, tagChannelType type, unsigned mask, std::list<CChannelBean>& lstChn);
    // The channels of several devices in one go, by device id, each list in
    // display order. Devices without such channels (and ids that are no
    // device) get no entry.
    int DevGetChannelList(const QSet<qint64>& setDevId, tagChannelType type, unsigned mask,
                          std::map<qint64, std::list<CChannelBean>>& mapChn);
    int GetChnInfo(CHN_ID chnId, CChannelBean& chn);
    // Replaces what a channel keeps of its own (name, ability, privilege,
    // interface, feature, PTZ flag, input configuration flag) with the
    // record's values: send a record read with GetChnInfo. 2 for an empty
    // name or one over 64 characters, 8 for an unknown channel. Group 0
    // code 34 with the channel.
    int ModifyChnInfo(CChannelBean& chn);
    // Audio source of a channel (0 for a channel without a choice; 8 for an
    // unknown channel). Set takes 1 or 2 (else 2) on a channel that has a
    // choice (4 otherwise).
    int GetChnAudioSourceInfo(CHN_ID chnId, tagAudioSourceType& source);
    int SetChnAudioSourceInfo(CHN_ID chnId, tagAudioSourceType source);
    // Requested stream in, playable stream out; false when none decodes.
    bool GetRealSupportStream(CChannelBean& chn, int& stream);
    // Leaves in chn.lstStream the streams to offer (main, sub, third).
    bool ReserveSupportStream(CChannelBean& chn);
    // Split layouts of the windows of an RXC wall without a device (devId
    // 0); a decoder's own list is its GetChnInfo record's lstLayout. 8 for
    // another device id.
    int RxcGetLayoutItems(qint64 devId, std::list<tagVideoLayout>& lstLayout);
    // A recorder or camera that records on demand ("Central Recording").
    bool GetDevEnhanedCfg(const CDeviceBean& dev);
    int DevRefreshAll();

    // Walls. VideoWallGetCap: capability of the walls' decoders; a default
    // wall record (lWallId 0) asks for no particular wall, another id must
    // name a wall (8 otherwise).
    int VideoWallGetCap(CVideoWallInfo& wall, CRXCCapability& cap);
    // Every wall in service order; one wall (8 for an unknown id).
    int VideoWallGetList(std::list<CVideoWallInfo>& lstWall);
    int VideoWallGetWall(WALL_ID wallId, CVideoWallInfo& wall);
    // The wall's current scene: its windows in layer order with their
    // sub-windows and its background pictures (LED list empty). 8 for an unknown wall, 2
    // when the type given is not the wall's.
    int VideoWallGetCurScene(qint64 wallId, tagVideoWallType type, CVideoWallScene& scene);
    int VideoWallGetSceneWndList(WALL_ID wallId, std::list<CVideoWallSceneWndBean>& lstWnd);
    // One window with one record per sub-window of its layout; 8 for an
    // unknown wall or window.
    int VideoWallGetSceneWnd(qint64 wallId, int wndId, CVideoWallSceneWndBean& wnd);
    // Opens windows (areas in wall units, kept as sent): each record gets its
    // new id (unique per wall, from 1), a number when it has none and the
    // wall's device. All or none: 8 unknown wall; 2 a layout without
    // sub-windows or an area empty or off the wall (a far edge may pass it
    // by one unit); 12443 more windows than the capability's nMaxWnd.
    // Emits 49 kind 0 with the new windows.
    int VideoWallAddSceneWnd(qint64 wallId, CVideoWallSceneWndInfo& wnd);
    int VideoWallAddSceneWnds(qint64 wallId, std::list<CVideoWallSceneWndInfo>& lstWnd);
    // Live in a sub-window. Checks the wall (8), window (8), sub-window
    // index (2), channel: a video channel (2019 unknown, 2020 offline) or,
    // with play type 11 / channel type 10, a local input of the wall's own
    // decoder (2019 otherwise); stream 0, 1, 2 or 10 (2); 2059 while the
    // decoder is offline; 2091 over an alarm-linked live. Stores channel,
    // channel type, stream (10 is kept: the decoder chooses), play type 2 or
    // 11, and leaves the input state in param. Emits 49 kind 2.
    int VideoWallRealPlay(CVideoWallLiveParam& param);
    // Alarm-linked live (play type 10): the same checks for a video channel;
    // replaces what the sub-window plays and writes the new task number.
    int VideoWallStartLive(CVideoWallLiveParam& param);
    // Stops live or local input (play types 2, 11): play type 0, the channel
    // stays bound. 0 also when nothing plays; 2 for another play type.
    int VideoWallStopPlay(qint64 wallId, int wndId, int subWnd);
    // Stops an alarm-linked live: 8 when its task number is another one (or
    // none runs).
    int VideoWallStopLinkLive(qint64 wallId, int wndId, int subWnd, int taskNo);
    // bind 1 binds the channel to the sub-window without playing it (what
    // played stops); 0 releases the channel and stops what plays. Channel
    // and stream are checked as for VideoWallRealPlay when binding.
    int VideoWallSubWndBindChn(qint64 wallId, int wndId, int subWnd, qint64 chnId, int stream, int bind);
    // Window editing. Each checks, changes the store in one transaction and
    // emits 49 (kind 2 changed, 1 deleted) with the window ids when the
    // store changed; on failure nothing changes. 8 for an unknown wall or
    // window. Safe from worker threads (each call runs on its own thread's
    // connection inside one write transaction).
    // VideoWallEditSceneWnd takes area, number (>= 1), layer (>= 0), lock
    // and full flag (0/1), device (<= 0 keeps the stored one) and layout of
    // the window wnd.m_nWndId; 2 for other values. A changed area follows the
    // rules of VideoWallAddSceneWnds (2) and, by the wall's capability: with
    // bOverlap 0 it may not overlap another window (2); with bRoaming 0 it
    // must consist of whole screens, exactly one screen where the open mode
    // is one window per screen (decoder and card walls) (2). A changed area
    // ends a maximise over screens or wall (state 0). A changed layer where
    // windows cannot roam: 4. A changed layout as VideoWallSetLayout.
    int VideoWallEditSceneWnd(qint64 wallId, CVideoWallSceneWndInfo& wnd);
    // Each item's lId is a window id; an unknown one (or one listed again)
    // gets item code 8, the others are deleted with their sub-windows and
    // what those played. The overall code is 0 once the request is taken (8
    // unknown wall, items then untouched); one notice 49 kind 1 lists the
    // deleted ids.
    int VideoWallDelSceneWnd(qint64 wallId, std::list<CBatchTaskResult>& lstWnd);
    // 4 on walls whose windows cannot roam; 2 for a negative layer.
    int VideoWallSetLayer(qint64 wallId, int wndId, int layer);
    // Only layouts the wall's decoder offers (its GetChnInfo lstLayout, or
    // RxcGetLayoutItems(0) for a wall without device): 2 otherwise.
    // Sub-windows beyond the new count are dropped with what they play; the
    // others and the maximise state stay (a maximised sub-window beyond the
    // new count is restored).
    int VideoWallSetLayout(qint64 wallId, int wndId, tagVideoLayout layout);
    // locked 0 or 1 (2 otherwise).
    int VideoWallSetLocked(qint64 wallId, int wndId, int locked);
    // max 1: the window shown over the screens it touches (zoom 1, state 2),
    // or over the whole wall when its area fills those screens already (zoom
    // 2, state 3); the stored area stays. max 0 restores (zoom 0, state 0).
    // 2 for another max value; zoom 0 on failure.
    int VideoWallMaxWnd(qint64 wallId, int wndId, int max, tagZoomMode& zoom);
    // max 1: sub-window splitIndex maximised (state 1, split index kept);
    // max 0 restores a maximised sub-window (state 0). 2 for another max
    // value or an index outside the window's layout.
    int VideoWallMaxSubWnd(qint64 wallId, int wndId, int splitIndex, int max);
    // Type 0: id is a window id; what its sub-windows play stops (channels
    // stay bound) and it leaves its sequence binding (id -1; a binding left
    // without windows is deleted). Type 1: id is the wall's group id; the
    // whole-wall sequence stops. 2 for another type.
    int VideoWallStopSeqDisplay(qint64 wallId, qint64 id, tagResourceType type);

    // ---- sequences bound to wall windows (servicemanager_wallseq.cpp) ----
    // A binding names a sequence and the windows that cycle through it, one
    // step per stay time (the library's clock; rule in wallseqstore.h). A
    // window belongs to one binding; its record reports the binding id, the
    // pause flag and in sub-window 0 what the sequence shows now. Start fills
    // the binding id (64-bit, never reused), play state 1 and a stay time <= 0
    // from the sequence; 8 for an unknown wall, sequence or window, 2 when the
    // count is not the list's length (1..) or a window is listed twice, 14
    // beyond the capability's nMaxPatrol; windows bound elsewhere leave their
    // binding. Modify replaces windows and stay time (8 unknown binding).
    // Bindings of a deleted sequence stay (showing nothing) until deleted.
    // Each change emits 49 kind 2 with the windows it changed.
    int VideoWallStartPatrolToScene(qint64 wallId, CPatrolSceneWndsBindInfo& bind);
    int VideoWallModifyPatrolToScene(qint64 wallId, CPatrolSceneWndsBindInfo& bind);
    int VideoWallDeletePatrolToScene(qint64 wallId, qint64 bindId);
    // command 1 play from the start of the current step, 2 pause, 3 resume,
    // 4 previous, 5 next. 8 unknown binding, 2 another command.
    int VideoWallPatrolPlayControl(qint64 wallId, qint64 bindId, int command);
    // Whole-wall (group) sequence, group id = the scene's m_lGroupId (8 for
    // another): status 1 on, 0 off (stops it); start needs status on (4) and
    // a known sequence (8), type 1 only (4 for 0). Pause/resume: type 1 the
    // group (8 when none runs), type 0 a window id: its binding is paused or
    // resumed (8 when unbound). 2 for another type.
    int VideoWallSetGroupPatrolStatus(qint64 wallId, qint64 groupId, int status);
    // The wall's whole-wall sequence: count 1 while one runs (playing or
    // paused), else 0; status 1 playing, 2 paused (left as given when none
    // runs). 8 for an unknown wall (count 0). Each group call here that
    // starts, pauses, resumes or ends one emits 47 kind 2 for the wall.
    int GetPatrolStatus(qint64 wallId, int& count, tagPatrolStatus& status);
    int VideoWallStartSeqDisplay(qint64 wallId, qint64 groupId, qint64 seqId, tagResourceType type);
    int VideoWallPauseSeqDisplay(qint64 wallId, qint64 id, tagResourceType type);
    int VideoWallResumeSeqDisplay(qint64 wallId, qint64 id, tagResourceType type);

    // ---- audio outputs of walls (servicemanager_wallaudio.cpp) ----
    // The wall decoder's audio output ports (decoders with the audio-port
    // flag) or channel ids (the others).
    int VideoWallGetAudioOutChnInfoList(qint64 wallId, std::list<CAudioPortInfo>& lstPort);
    int VideoWallGetAudioOutChnlList(qint64 wallId, std::list<qint64>& lstChnId);
    // Every wall's sub-window audio outputs, ascending wall id.
    int VideoWallGetAudioOutInfoList(std::map<qint64, std::list<CVideoWallAudioOut>>& mapOut);
    // Sends one sub-window's audio to an output channel / removes it. Emits 48.
    int VideoWallSetSubWndAudioOut(qint64 wallId, int wndId, int subWnd, CAudioOutInfo& info);
    int VideoWallDeleteSubWndAudioOut(qint64 wallId, int wndId, int subWnd, CAudioOutInfo& info);
    int GetTkAudioChnName(qint64 wallId, qint64 chnId, std::string& name);

    // ---- decoding status of a sub-window (servicemanager_walldecode.cpp) ----
    int VideoWallGetWndDecodeInfo(qint64 wallId, int wndId, int subWnd, CVideoWallWndDeCodeInfo& info);
    // Recorded video in a sub-window (play type 4). Start checks the wall,
    // window, sub-window, channel, source and that a recording of the
    // source runs at or after the start time; writes the session number.
    int VideoWallPlaybackByTime(CVideoWallPlaybackParam& param);
    // Control of a running wall playback; control type 2 seeks to nSeekTime.
    int VideoWallControlPlayback(CVideoWallPlaybackParam& param);
    // Stops a wall playback: 8 when the session is another one (or none runs).
    int VideoWallStopPlayback(qint64 wallId, int wndId, int subWnd, int session);
    // Pauses (true) or resumes a wall playback; the shown second is kept.
    // 8 when the session is another one (or none runs).
    int VideoWallPausePlayback(qint64 wallId, int wndId, int subWnd, int session, bool pause);
    // Plays a wall playback on with a speed (tagPlaybackSpeed code; 2 for
    // others); 8 as VideoWallPausePlayback.
    int VideoWallSetPlaybackSpeed(qint64 wallId, int wndId, int subWnd, int session, int speed);
    // What a wall playback does now: paused, its speed code and the recorded
    // second shown; 8 when the session is another one (or none runs).
    int VideoWallGetPlaybackState(qint64 wallId, int wndId, int subWnd, int session, bool& paused, int& speed,
                                  N_TIME_T& position);
    // On-screen display capability of a decoder, by its device id or the id
    // of one of its channels (e.g. an audio output); a decoder offers what
    // the site file gives it (none by default). 8 for 0 and other ids.
    int GetOsdCapability(qint64 id, tagOsdCapabilities& cap);

    // ---- wall configuration (servicemanager_wallcfg.cpp) ----
    // Size limit of a wall: with the capability's nMaxScreens not 0, rows
    // and columns 1..nMaxScreens and rows x columns <= nMaxScreens;
    // otherwise rows 1..nMaxRows and columns 1..nMaxColumns.
    // Record checks of VideoWallAddWall / VideoWallEditWall (2 unless said
    // otherwise): type 0..3; a name of 1..20 characters (2033 when another
    // wall has it); the size limit (14) of the capability of the wall's kind
    // (for an RXC wall with a unit, of GhDevGetCap of the unit); lDevId 0 or a decoder (an
    // RXC wall's unit must drive outputs of its own); nVideoFmt one of the
    // capability's lstFmt, 29, or 100 where the capability has bCustomFmt
    // with a sound stCustom (strFormat "WxH@R": W, H multiples of 4 within
    // the bound outputs' GetChnOutputCap limits, R 25/30/50/60, products
    // checked in 64 bits; nAdvanced 1: 25 MHz <= R x HTotal x VTotal <= 165
    // MHz, W + front porch + sync width <= HTotal, likewise vertically,
    // polarities 0/1); mapBind keys 1..rows x columns, each a decoder output
    // (channel type 1) bound once in the wall; mapScreenFmt keys 1..rows x
    // columns with formats 0..28 or 29. A format other than 100 stores the
    // custom text empty and nAdvanced 0. Column widths / row heights, when
    // given, one per column / row and > 0.
    // VideoWallAddWall stores a new wall (lWallId ignored) and writes its id
    // (and the device it chose when lDevId was 0: the first bound output's,
    // else the first decoder) back into wall; group 7 code 45 (wall, kind 0)
    // and group 2 code 40 (decoder) per decoder with outputs bound. 14 when
    // the RXC unit carries nMaxWall walls.
    int VideoWallAddWall(CVideoWallInfo& wall);
    // 0 when wall.lWallId names a wall of wall.nType (8 unknown, 2 another
    // kind): the wall may be edited.
    int VideoWallCheckWallExist(CVideoWallInfo& wall);
    // Replaces the wall wall.lWallId (kind and RXC unit are kept as stored)
    // in one transaction: all or nothing, a refused edit leaves the wall as
    // it was. Windows that lie off a smaller wall are deleted (group 7 code 49
    // kind 1 with their ids); the others and the LEDs stay. Group 7 code 45
    // (wall, kind 2), group 2 code 40 per decoder of the old and new
    // bindings. 8 unknown wall.
    int VideoWallEditWall(CVideoWallInfo& wall);
    // Deletes the walls lId of the items with their screens and windows:
    // item codes 8 for an unknown (or repeated) id; overall 0 once the
    // request is taken. One code 45 kind 1 per deleted wall, code 40 in group
    // 2 per decoder whose outputs were freed.
    int VideoWallDelWall(std::list<CBatchTaskResult>& lstWall);
    // Number of walls the device drives (0 for any other id, never < 0).
    int VideoWallGetDevWallNum(qint64 devId);
    // Number of decoding-card walls.
    int GetCardVideoWallCount();
    // 0 when the device drives no wall of that kind, 7 when it does.
    int CheckDecDevWallExist(qint64 devId, tagVideoWallType type);
    // Capability of one wall decoder: id 0 the installation's (as
    // VideoWallGetCap with a default record), a decoder device its own
    // (site file "wallCap" over the defaults of its kind). 8 otherwise.
    int GhDevGetCap(qint64 devId, CRXCCapability& cap);
    // status 1 when the channel drives a screen of a wall other than wallId
    // (wall id <= 0: of any wall), else 0: the wall's own screens are its
    // editor's to rearrange. 8 for an unknown channel.
    int DevGetChannelStatus(qint64 chnId, qint64 wallId, int& status);
    // Output capability of every decoder output in channel order (site file
    // "outCap" over the defaults). List cleared first.
    int GetChnOutputCap(std::list<CChnOutCapInfo>& lstCap);
    // Default timing of an output mode (CVT-like blanking); 2 and a zero
    // record for a width, height or rate <= 0. nAdvanced stays 0.
    int GetAdvancedResoPara(tagVideoModeInfo mode, CVideoWallCustomOutputInfo& info);
    // Input limits of every decoder local input (channel types 8 and 10) in
    // device and channel order. List cleared first.
    int GetChnInputCap(std::list<CChnInCapInfo>& lstCap);
    // Input mode of every decoder local input in the same order (adaptive
    // with zero values for an input never configured). List cleared first.
    int GetAllImgInModeList(std::list<CImgInModeInfo>& lstMode);
    // Fills the six timing values of mode from its width, height and frame
    // rate (fixed blanking, the horizontal total widened where the pixel
    // clock would not exceed 25 MHz). 2 for a size <= 0 or beyond 16 bits or
    // a rate other than 25/30/50/60; the other fields stay as given.
    int VideoWallGetResolutionAdvanceParam(CImgInModeInfo& mode);
    // Stores the input mode of a local input: 8 for a channel that is not
    // one; 2 for a mode other than 0/1, an advanced flag other than 0/1, or
    // in custom mode a size that is not a multiple of 4, outside the input's
    // limits or above its pixel count, a rate other than 25/30/50/60 or above
    // its pixel rate, and with the advanced flag set timing values <= 0,
    // totals x rate <= 25 MHz or front porch + sync width + size >= total
    // (products in 64 bits). Group 2 code 41 with the channel.
    int VideoWallEditConfig(CImgInModeInfo& mode);
    // Output-locating display of the wall decoders (id 0) or of one decoder
    // device: the capability as GetOsdCapability (id 0: the decoder listing
    // kind 29, one that switches it on first; an empty record when none
    // does). 8 for other ids.
    int DecGetOsdCapability(qint64 id, tagOsdCapabilities& cap);
    // id 0 (the wall decoders) or a decoder device (8 otherwise). Set
    // replaces the stored entries: nOsdCount 0..32, each kind 0..255, enable
    // 0/1 and a zero-terminated text (2 otherwise, nothing stored); group 2
    // code 41 (id). Get answers the stored entries, only those of kind
    // nQueryType when it is not 0.
    // An id naming a configurable encoder channel (a camera channel of a
    // recorder, camera or encoder, or a decoder local input) reaches the
    // channel's own OSD instead: its capability, and its display areas
    // (nOsdCount areas of the tagOsdContentItem slot view; Set needs the
    // device management right 32, 5070 without, and 2 for more than 32
    // areas or 8 slots, positions outside 0..9999, codes outside 0..24 or a
    // text that is not zero-terminated UTF-8).
    int DevGetOsdContentInfo(qint64 id, tagOsdContent& content);
    int DevSetOsdContentInfo(qint64 id, tagOsdContent& content);

    // ---- encoder channel settings (servicemanager_encode.cpp) ----
    // By the channel's 64-bit id; 8 for a channel that cannot be configured,
    // 4 for the encoding of a decoder local input. Writes need the device
    // management right (32; 5070 without). Image values 0..255, mirror
    // 0..5 (2 otherwise). A stream list must hold 1..16 items that fit the
    // channel's capability (2 otherwise, nothing stored). A channel never
    // written answers the defaults of its device's kind.
    int DevGetImageInfo(qint64 chnId, CImageBean& image);
    int DevSetImageInfo(qint64 chnId, CImageBean& image);
    int DecGetEncodeCapability(qint64 chnId, tagVideoCapabilityInfo& cap);
    int DevGetEncodeInfo(qint64 chnId, tagVideoStreamInfoList& list);
    int DevSetEncodeInfo(qint64 chnId, tagVideoStreamInfoList& list);
    // Font size 0..3, colour 0..0xFFFFFF, alignments 0/1 (2 otherwise).
    int DevGetOsdContentStyleInfo(qint64 chnId, tagOsdContentStyle& style);
    int DevSetOsdContentStyleInfo(qint64 chnId, tagOsdContentStyle& style);
    // A KVM group (organisation type 8) takes operator walls: each leaves
    // its former group (group 7 code 45 kind 2 per wall moved); another
    // organisation takes channels (group 0 code 35). Ids already there stay
    // once. All or nothing: 8 unknown organisation, 2 an id that is no
    // operator wall (KVM group) or no channel.
    int AvAddChnsByOrg(qint64 orgId, const QSet<qint64>& ids);
    // The walls filed into a KVM group (organisation of type 8), in filing
    // order. 8 unknown organisation.
    int OrgGetKVMWallList(qint64 orgId, std::list<CVideoWallInfo>& lstWall);
    // The KVM group an operator wall is filed in (0 and 8 when none).
    int VideoWallGetKVMGroup(WALL_ID wallId, qint64& orgId);

    // ---- display power of the walls (servicemanager_screenpower.cpp) ----
    // The decoder's serial ports (every simulated decoder has RS-232 port 1
    // and RS-485 port 2); 8 for an id that is no decoder.
    int VideoWallGetComInfoList(qint64 devId, std::list<CVideoWallComCfgInfo>& lstCom);
    // Port and protocol of a wall's displays (a wall never set answers port 0,
    // no protocol, index -1). Set: 8 unknown wall, 5038 a port that is not
    // one of the wall decoder's RS-232/RS-485 ports, 2 an empty protocol or
    // one the decoder does not speak (its capability's list, or "ZE", "ZE-A",
    // "MODBUS" when that list lacks "ZE"). Emits group 7 code 45 kind 2.
    int VideoWallGetScreenCtrlInfo(qint64 wallId, CVideoWallScreenCtrlInfo& info);
    int VideoWallSetScreenCtrlInfo(qint64 wallId, CVideoWallScreenCtrlInfo& info);
    // The timed switching of a wall; the weekly table holds the days stored
    // (none for a wall never set) and nOnPlanNum/nOffPlanNum count its days
    // that switch. Set stores the whole record: 8 unknown wall, 2 a day
    // outside 1..8, a time that is not "h:mm:ss", or a day (or the daily
    // pair) with both switches on at the same time.
    int VideoWallGetTimingSwitchInfo(qint64 wallId, CVideoWallTimingSwitchPlanInfo& plan);
    int VideoWallSetTimingSwitchInfo(qint64 wallId, CVideoWallTimingSwitchPlanInfo& plan);
    // Switches all displays of the wall on (0) or off (1) now: the command
    // goes out over the wall's port in its protocol; the wall record's
    // nScreenPower follows and group 7 code 45 kind 2 tells. 8 unknown wall,
    // 2 another type, 5038 when no port is set, 2059 decoder offline. The
    // changes of this block need the screen control right (5070).
    int VideoWallManualSwitchPower(qint64 wallId, tagScreenSwitchType type);
    // Orders the switching after nDelayMin (1..720) minutes of the library
    // clock, replacing an order pending; checks as the manual switching.
    // DelDelay cancels the wall's order (0 also when none is pending).
    int VideoWallDelaySwitchPower(qint64 wallId, CVideoWallDelaySwitchInfo& info);
    int VideoWallDelDelaySwitchPower(qint64 wallId);

    // Sessions. SessionLogin checks the user's salted hash against the demo
    // installation's server (site file "server"); a password may also come in
    // its CCommonUtil::Encrypt/ClearTextEncrypt form. 5013 wrong user name or
    // password (SessionQueryUserInfo then tells nRemainTimes even without a
    // session), 2065 user locked, 2035 no server at that address. Blocking:
    // call it on a worker thread. Reports group 8 code 54 while it runs.
    // Mode 1 logs in to the full-mode device at the address instead (its
    // own user and password; text: the device name): answers as
    // VerifyLoginDev, and the session's user record has nLoginMode 1.
    int SessionLogin(const std::string& address, int port, const std::string& user, const std::string& password,
                     tagLoginFormMode mode, const std::string& text);
    int SessionLogout();
    int SessionGetLoginStatus();
    int SessionUnlock(const std::string& password);
    int SessionSetCallBack();
    int SwitchUserInitialize();
    int SubscribePushInfo();
    int IsStandby();
    int SessionQueryUserInfo(CUserBean& user);
    // The favourites root organisation (the top-level logical organisation
    // with the code "$$ORG_Favorite"); -1 and 8 when there is none.
    int GetCollectRoot(qint64& root);

    // Cloud accounts (region 0 China service area, 1 international).
    // SessionLoginCloud: 0 account logged in, 5013 unknown account or wrong
    // password, 2 for an empty account or an unknown region; a failed login
    // leaves no account logged in. The account stays logged in across
    // SessionLogout of a device session. SessiongGetCloudDeviceInfo: the
    // account's devices in display order; 5010 without an account.
    // SessionLoginCloudDev: opens the session of the device's user on that
    // device: 5010 without an account, 8 for a device the account does not
    // reach, 2035 for an offline device, 5012 when the device's user is gone;
    // on success the record is refreshed from the account's list. Reports
    // group 8 code 54 while it runs.
    int SessionLoginCloud(int region, const std::string& account, const std::string& password);
    int SessiongGetCloudDeviceInfo(std::list<CCloudDevBean>& lstDev);
    int SessionLoginCloudDev(CCloudDevBean& dev);
    // NAT type towards the cloud of a region (classic STUN classes 0..8):
    // blocking for the simulated probe time; 2 for an unknown region.
    int GetNatType(int region, int& type);
    // Installer paths of the client version that matches the server of the
    // session; 1 and an empty record without a session.
    int GetVMSVersionInfo(const CLoginServerInfo& server, CCloudDevBean cloudDev, bool cloudLogin, CVMSVerInfo& info);

    // Login devices of the full mode (sub types 128, 132, 136), kept with
    // their passwords sealed. GetLoginDevList: exactly the devices of the
    // sub type in list order, each with its password opened and nStatus 1
    // while the device answers; empty on failure. AddLoginDev writes the
    // new id into dev; 7 when a login device with that address and port
    // exists, 2 for a record without name, user or sub type, 5045 for an
    // address that is no host address. ModifyLoginDev: 8 for an unknown id,
    // the same checks otherwise. Every change emits group 0 code 119.
    void GetLoginDevList(tagDevSubType subType, std::list<CDeviceBean>& lstDev, bool bFromWorker, bool bForced);
    int AddLoginDev(CDeviceBean& dev);
    int ModifyLoginDev(qint64 devId, CDeviceBean dev);
    int DelLoginDev(qint64 devId);
    // Connection test against the device at strIp:nPort with strUser and
    // strPassword: 0 passed, 2035 no device answers (none there or
    // offline), 5013 refused credentials, 5045 invalid address. Blocking.
    int VerifyLoginDev(CDeviceBean dev);
    // 7 when a login device has dev.strIp and dev.nPort (and the sub type,
    // unless nDevSubType is -1), else 0.
    int LoginDevCheckExist(CDeviceBean& dev);
    // The stored login device at dev.strIp:dev.nPort; 8 (and only the
    // address and port kept) when there is none.
    int GetDevInfoByIpPort(CDeviceBean& dev);
    // Discovery: every online device of the simulated network answers a discovery
    // through the observers, on the library's thread: the login devices and
    // the encoder-side devices of the local segment; the ranged form both
    // kinds between the two addresses (any segment; 2 when start > end).
    void DevOnvifAttachEvent(IObserver<CDiscoveryBean>* pObserver);
    void DevOnvifDetachEvent(IObserver<CDiscoveryBean>* pObserver);
    int DevOnvifDiscovery();
    int DevOnvifDiscovery(unsigned int nStartIp, unsigned int nEndIp);
    // A discovered device takes a new address (its serial number names it,
    // else its address and port): permission 32; 8 no such device, 5013
    // wrong user name or password, 5045 an invalid address, mask or gateway,
    // 2032 the address is taken.
    int DevOnvifModifyIpAddr(const CDeviceMarker& marker, const char* szUser, const char* szPassword,
                             const CDeviceAddrBean& addr);
    // A search of the simulated network, blocking for the probe's window
    // (2 s): the devices of the class whose kind bit is in the mask, in the
    // order they answered, each with bAdded set when DevCheckExist says 7.
    // Without a range ("0", "0") only the local segment answers; 2 for a
    // range that is not two addresses in order.
    int DevDiscovery(DevSearchCond cond, std::list<CDiscoveryBean>& lst);
    // 7 when a managed device has dev.strIp and dev.nPort, or the device ID
    // dev.strDevId (when not empty), else 0.
    int DevCheckExist(CDeviceBean& dev);
    // The name proposed for a found device: "<model>_<address>" (the device
    // ID without an address), at most 64 characters.
    std::string MakeupDevCamName(int nKind, tagDevSubType subType, const char* szDevId, const char* szModel,
                                 const char* szIp);

    // Settings records (SYSCFG_* in beans.h). The templates check the record
    // class against the type and answer 2 on a mismatch; the void* forms
    // trust the caller. Record 14 also works before StartupService.
    int GetSysConfig(int type, void* rec);
    int SetSysConfig(int type, const void* rec);
    int ResetSysConfig(int type);
    template <class T> int GetSysConfig(int type, T& rec) { return GetSysConfigOf(type, &rec, &typeid(T)); }
    template <class T> int GetSysConfig(int type, T* rec) { return GetSysConfigOf(type, rec, &typeid(T)); }
    template <class T> int SetSysConfig(int type, const T& rec) { return SetSysConfigOf(type, &rec, &typeid(T)); }
    template <class T> int SetSysConfig(int type, T* rec) { return SetSysConfigOf(type, rec, &typeid(T)); }
    // The entries of the templates; recType null = unchecked.
    int GetSysConfigOf(int type, void* rec, const std::type_info* recType);
    int SetSysConfigOf(int type, const void* rec, const std::type_info* recType);
    // The whole client configuration to and from a zip file (passwords only
    // sealed). An import is checked whole and takes effect at the next login;
    // a password sealed on another workstation leaves this one's in place.
    int ExportSysConfig(const QString& file);
    int ImportSysConfig(const QString& file);
    // Switches GPU decoding on (enable 1) and answers the codecs the GPU
    // decodes (the site file's "gpu" flags).
    int SetGpuMode(int enable, tagGpuAbleState& state);
    // Sends the letter through the account (the password sealed or plain)
    // to each of its filled recipients; blocks within its time limits, so
    // the client calls it from a worker thread.
    int SendMail(CEmailParam& account, CEmailLetter& letter);

    // Rights. GetUiCapability: non-zero when the installation offers the
    // module (capabilities 0..27; all offered unless the site withholds
    // them). SessionQueryUserPermission: 1 when the logged-in user's role
    // holds the permission (0 without a session). GetDiskMode(0, value).
    int GetUiCapability(int capability);
    int SessionQueryUserPermission(int permission);
    int GetDiskMode(int kind, int& value);

    // PTZ. PtzGetPresetList: the channel's presets (number in lId, name) in
    // display order; 8 for an unknown channel, 4 for one without PTZ.
    int PtzGetPresetList(CHN_ID chnId, std::list<CResourceBean>& lstPreset);
    // Moves a PTZ camera to one of its presets.
    int PtzGotoPreset(qint64 chnId, int preset);
    // The operations below answer 8 for an unknown channel, 4 for one
    // without PTZ and 2035 while its device is offline.
    // Stores the camera's position as preset lId (1..255) named strName.
    int PtzSetPreset(CHN_ID chnId, CResourceBean& preset);
    int PtzDelPreset(CHN_ID chnId, int preset);
    // One command (tagPtzCmd); a move or zoom runs until its stop command.
    int PtzSetCommand(CHN_ID chnId, int cmd);
    // Speed 1..9 of the moves.
    int PtzSetSpeed(CHN_ID chnId, int speed);
    // Routes 1..15 and the recorded patrol 16, by number; 5040 for an
    // unknown route. A route holds 2..32 points of presets 1..255.
    int PtzGetCruiseList(CHN_ID chnId, std::list<CCruiseBean>& lstCruise);
    int PtzGetCruise(CHN_ID chnId, CCruiseBean& cruise);
    // 7 when the number is taken.
    int PtzAddCruise(CHN_ID chnId, CCruiseBean& cruise);
    int PtzModifyCruise(CHN_ID chnId, CCruiseBean& cruise);
    int PtzDelCruise(CHN_ID chnId, int routeNo);
    // Starting a patrol stops the one that runs; 13 while recording.
    int PtzStartCruise(CHN_ID chnId, int routeNo);
    int PtzStopCruise(CHN_ID chnId, int routeNo);
    // The recorded patrol: record (moves made meanwhile are kept), stop
    // recording and store it, run, stop, delete.
    int PtzRecordCruiseTrackRec(CHN_ID chnId, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackRecStop(CHN_ID chnId, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackStart(CHN_ID chnId, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackStop(CHN_ID chnId, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackDel(CHN_ID chnId, CTrackCruiseBean& track);
    // Patrol state; UpdateCruiseStatus after a notice 84/85 (group 15).
    int GetCruiseStatus(CHN_ID chnId, CCruiseStatus& status);
    int UpdateCruiseStatus(CHN_ID chnId, CCruiseStatus& status);
    int PtzGetCruiseStatus(CHN_ID chnId, CIpcCruiseStatus& status);
    // Auto guard; 2 for a record out of range or a target that does not exist.
    int PtzGetGuard(CHN_ID chnId, CWatchBean& guard);
    int PtzSetGuard(CHN_ID chnId, CWatchBean& guard);

    // Play sessions in native windows, keyed by the window handle. The
    // library draws into a surface it attaches to the window found from the
    // handle. Live play answers nothing the caller must act on: the window's
    // notices (66 status changed, 67 error with the code in lParam2, 68/69
    // end of a recorded span / of a file, 70 replay at lParam3) tell the
    // state. A new play on a window replaces its session.
    void AvSetScreenWnd(int screen, void* hwnds[64]);
    int AvSetLayout(int screen, tagVideoLayout layout);
    int SetLastScreenState(int screen, tagVideoLayout layout, qint64 viewId);
    int GetLastScreenState(int screen, tagVideoLayout& layout, qint64& viewId);
    void AttachVideoPlayEvent(IObserver<CEventBean>* pObserver, void* hwnd);
    void DetachVideoPlayEvent(void* hwnd);
    void DetachPlayCtrl(void* hwnd);
    int AvPlayLive(qint64 chnId, void* hwnd, int stream);
    int AvRealPlayChangeStream(void* hwnd, int stream);
    int AvStopPlay(void* hwnd);
    int AvRecordPlay(void* hwnd, CVideoRecordParam& param);
    int AvPlayTransByTime(void* hwnd, qint64 chnId, N_TIME_T begin, N_TIME_T end, tagRecordSrc src, unsigned session);
    int AvPlayTransByWnd(void* hwnd, qint64 wallId, int wndId, int subWnd, unsigned& out);
    int AvGetPlaySessioID(void* hwnd, unsigned& session);
    int AvFilePlay(void* hwnd, const QString& path);
    int AvGetFileTime(void* hwnd, int& length);
    int AvPausePlay(void* hwnd, int pause);
    int AvSpeedPlay(void* hwnd, tagPlaybackSpeed speed);
    int AvSpeedPlay(void* hwnd, int speed) { return AvSpeedPlay(hwnd, static_cast<tagPlaybackSpeed>(speed)); }
    int AvGetPlaySpeed(void* hwnd, tagPlaybackSpeed& speed);
    int AvSetPlayTime(void* hwnd, N_TIME_T time);
    int AvGetPlayTime(void* hwnd, N_TIME_T& time);
    // The same to the millisecond (ms since 1970; files: ms into the file).
    int AvSetPlayTimeMs(void* hwnd, qint64 ms);
    int AvGetPlayTimeMs(void* hwnd, qint64& ms);
    int AvStepBack(void* hwnd);
    int AvStepForward(void* hwnd);
    // The source the window's recorded session plays (RECSRC_NONE when none).
    int AvGetPlaySrc(void* hwnd, tagRecordSrc& src);
    void AvOnReportEvent(void* hwnd, CEventBean* pEvent);
    int AvPlayGetStatus(void* hwnd, CPlayStatusBean& status);
    int AvPlayGetCapability(void* hwnd, unsigned* caps);
    int AvSetPlayAreaRect(void* hwnd, QRect rect);
    int AvSetRenderScale(void* hwnd, int keepRatio);
    int AvSetIvaState(void* hwnd, int show);
    int AvSnapshot(void* hwnd, int manual, QString& file);
    int AvStartRecord(void* hwnd);
    int AvStopRecord(void* hwnd);
    int QueryCpuUtilization(int* percent);
    int AvStartManualRec(void* hwnd);
    int AvStopManualRec(void* hwnd);
    int AvGetVideoAreaStatus(void* hwnd, tagVideoAreaStatus& status);
    int AvSetVideoAreaStatus(void* hwnd, tagVideoAreaStatus status);
    int AvSetFishEyePtzFixMode(void* hwnd, tagFisheyePlayerPtzMode ptzMode, tagFisheyePlayerfFixMode fixMode);
    int AvGetFishEyePtzFixMode(void* hwnd, tagFisheyePlayerPtzMode& ptzMode, tagFisheyePlayerfFixMode& fixMode);
    int AvMoveMouseEvent(void* hwnd, tagMouseMoveMode mode, int x, int delta, QPoint& point);
    // Zooms the picture to rect (pane pixels of a w x h pane); direction 0 or
    // a null/empty rect shows the whole picture.
    int AvDigitalZoom(void* hwnd, int direction, QRect* rect, int w, int h);
    // The same with the area as fractions (0..1) of the picture.
    int AvDigitalZoom(void* hwnd, QRectF area, QRectF pane);
    int AvAreaZoom(void* hwnd, int direction, QRect rect, QRect paneRect);
    int AvSetDrawWndSize(void* hwnd, QRect rect, QRect& zoomRect);
    int AvSetZoomOutDrawWndSize(void* hwnd, QRect rect, QRect& zoomRect);
    int SetDrawClientSize(void* hwnd, QRect rect);
    int AvRefreshDisplay(void* hwnd, int w, int h);
    int AvSetSmartAreaStatus(void* hwnd, int on);
    int AvCirSmartPaneCoord(void* hwnd, QRect rect);
    int AvSetSmartPaneStatus(void* hwnd, int grid[396]);
    // Draws the 8 OSD preview areas over the window's picture while it
    // plays: each shown area with a text gets its label drawn at its
    // rectangle's top-left corner, and the rectangle the label's size. The
    // array is read on the GUI thread until AvStopPlay of the window or a
    // call with null.
    int AvSetOSDAreaRect(void* hwnd, COSDArea (*areas)[8]);
    int AvGetCurStreamID(void* hwnd, int& stream);
    int AvVideoGetStatistics(void* hwnd, CStreamStatBean& stat);
    int AvVideoGetEncodeType(void* hwnd, int& type);
    int AvVideoGetPictureSize(void* hwnd, int& w, int& h);
    int AvVideoResetLostPacketRate(void* hwnd);
    int AvGetVideoData(void* hwnd, CVideoData& data);
    int AlarmTriggerEmergency(qint64 chnId);
    int GetImageEnhanceInfo(qint64 chnId, CImageEnhanceInfo& info);
    int SetImageEnhanceInfo(qint64 chnId, CImageEnhanceInfo& info);
    int SetImageMarks(const QString& remarks, const QString& jpegPath);

    // Sound of a pane, two-way audio, speaker and microphone.
    int AvStartSound(void* hwnd);
    int AvStopSound();
    int AvStartIntercom(void* hwnd);
    int AvStartIntercom(qint64 chnId);
    int AvStopIntercom();
    int AvGetVoiceStatus(CVoiceStateInfo& state);
    int AvMicOpen();
    int AvMicClose();
    int AvSpeakerOpen();
    int AvSpeakerClose();
    int AvSetMicVolume(int volume);
    int AvSetSpeakerVolume(int volume);
    // Voice-state observers (called on the library's delivery thread after
    // every change of two-way audio or broadcast) and the broadcast.
    void AvAttachVoiceTalkManager(IObserver<CVoiceStateInfo>* pObserver);
    void AvDetachVoiceTalkManager(IObserver<CVoiceStateInfo>* pObserver);
    int AvStartBroadcast(const std::list<qint64>& lstChnId);
    int AvStopBroadcast();
    int AvModifyBroadcast(const std::list<qint64>& lstChnId);
    int AvCtrlBroadcastVoice(qint64 chnId, int nOn);
    void AvRefreshBroadcastStatus();

    // Recordings. Days run from local 00:00:00 to 23:59:59. Searches answer
    // segments in time order; type 20 means every type.
    int AvSearchRecord(qint64 chnId, tagRecordSrc src, tagRecordType type, N_TIME_T begin, N_TIME_T end,
                       std::list<CRecordBean>& lstRecord);
    int AvSmartRecordSearch(qint64 chnId, tagRecordSrc src, N_TIME_T begin, N_TIME_T end, int* macroBlocks,
                            int sensitivity, std::list<CRecordBean>& lstRecord);
    int AvQureryRecordMonthStatus(const CRecMonthInfo& info, CRecMonthResult& result);
    int AvSearchSnap(const std::list<qint64>& lstChnId, N_TIME_T begin, N_TIME_T end,
                     std::map<qint64, std::list<CSnapBean>>& mapSnap);
    int AvAddChnTag(CPlaybackTagInfo& tag, tagRecordSrc src, std::string& tagId);
    int AvModifyTagName(CPlaybackTagInfo& tag, tagRecordSrc src);
    int AvDeleteTag(CPlaybackTagInfo& tag, tagRecordSrc src);
    int AvSearchRecordTags(qint64 chnId, tagRecordSrc src, N_TIME_T begin, N_TIME_T end, std::string& keyWords,
                           std::list<CPlaybackTagInfo>& lstTag);
    int AvSearchChnsRecTags(const std::list<qint64>& lstChnId, tagRecordSrc src, N_TIME_T begin, N_TIME_T end,
                            const std::string& keyWords, std::map<qint64, std::list<CPlaybackTagInfo>>& mapTag);
    int AvAddRecordLock(CPlaybackLockInfo& lock);
    int AvDeleteReordLock(const CPlaybackLockInfo& lock);
    int AvSearchLockedRecord(qint64 chnId, N_TIME_T begin, N_TIME_T end, tagRecordSrc src,
                             std::list<CPlaybackLockInfo>& lstLock);
    int AvSearchLockedRecord(const std::list<qint64>& lstChnId, N_TIME_T begin, N_TIME_T end, tagRecordSrc src,
                             std::map<qint64, std::list<CPlaybackLockInfo>>& mapLock);

    // Background pictures of walls, at most 8 over all walls, each a JPEG or
    // BMP file of at most 32 MiB within the capability's picture bounds.
    // Every change emits group 7 code 53 (lParam1 -> std::list<CEventRes>
    // with the picture and its wall, lParam2 0 added, 1 deleted, 2 changed).
    // GetBaseMapList: the wall's pictures in id order with their thumbnails
    // (oImageData empty); 8 for an unknown wall. GetBaseMap writes the
    // picture file to path (folders made): 8 for an unknown picture, 6 when
    // it cannot be written. AddBaseMap (lId -1) stores oImageData and
    // oThumbData and writes the new id into lId: 2 for a name not of 1..64
    // characters or an empty area, 2130 without picture bytes, 2099 above
    // 32 MiB, 2100 for bytes that are no JPEG or BMP, 2143 / 2140 for a size
    // beyond the bounds, 2068 when the limit is reached. EditBaseMap renames
    // (and moves, for a non-empty area) a stored picture: 8 for an unknown
    // one. DelBaseMap: one result per item, 0 only when all went. SetEnable:
    // 1 shown, 0 not; 2 for other values, 8 for an unknown picture.
    int VideoWallGetBaseMapList(qint64 wallId, QList<CVideoWallBaseMapStatus>& lstBaseMap);
    int VideoWallGetBaseMap(qint64 wallId, qint64 mapId, QString& path);
    int VideoWallAddBaseMap(qint64 wallId, CVideoWallBaseMapStatus& baseMap);
    int VideoWallEditBaseMap(qint64 wallId, CVideoWallBaseMapStatus& baseMap);
    int VideoWallDelBaseMap(qint64 wallId, std::list<CBatchTaskResult>& lstItem);
    int VideoWallBaseMapSetEnable(qint64 wallId, qint64 mapId, int enable);

    // Clip download: one task per call, run on a worker. 0 = the task was
    // created; its progress comes as group 14 code 74 (lParam3 1, lParam2 ->
    // CDownloadTaskBean): waiting 3, downloading 0, then finished 1, no
    // recording 4 or stopped 2 with the failure in nResult. The file goes to
    // record 3's download folder. 2019 for an unknown channel, 2 for a bad
    // source, type, speed or span (begin < end, at most a week).
    int AvRecordStartDownload(qint64 chnId, int recordSrc, tagRecordType type, N_TIME_T start, N_TIME_T end,
                              tagDownloadSpeed speed);
    // Stops a waiting or running download (state stopped follows by notice);
    // 0, 8 for an unknown task. Ended tasks stay as they are.
    int BatchTaskStop(qint64 taskId);
    // Forgets a task at once: no notice of it follows. 0, 8 for an unknown task.
    int AvRecordDownloadTaskClear(qint64 taskId);
    // Runs a stopped download again under its id (task.nTaskId), with its
    // stored channel, span, source, type and speed: 0, 8 for an unknown
    // task, 2 for one that is not stopped; task gets the waiting record.
    int AvRecordReDownload(CDownloadTaskBean& task);

    // Channel groups. Flag 0 or 1: every group in service order with its
    // video channels both as ordered ids (lstChnId) and as cameras
    // (lstCamera); other flags answer 2. GroupGetElement: 8 for an unknown id.
    int GroupQueryElement(std::list<CGroupBean>& lstGroup, int flag);
    // A new empty group named group.strName (its id written back):
    // permission 32; 2 for an empty name or one over 64 characters, 2033
    // when a group has it.
    int GroupAddElement(CGroupBean& group);
    // The video channels of the devices join the end of the group in their
    // order (those already in it stay where they are): permission 32; 8 for
    // an unknown group or device, 2 for an empty list; code 34 afterwards.
    int GroupAddDevices(qint64 groupId, const std::list<DEV_ID>& lstDevId);
    int GroupGetElement(qint64 groupId, CGroupBean& group);

    // ---- live view history and group editing (svc/history, servicemanager_groupedit) ----
    // The logged-in user's live history: channel ids newest first, each
    // once, at most 100 (1 without a session). HisAddHistoryItems puts the
    // channels on top in list order (ids of 0 or less skipped; 2 when none
    // is left); HisDelHistoryItem removes the ids; HisDelHistoryAllItems
    // empties it. Ids of deleted channels stay until removed.
    int HisGetHistoryList(std::list<qint64>& lstChnId);
    int HisAddHistoryItems(std::list<qint64> lstChnId);
    int HisDelHistoryItem(const QSet<qint64>& setChnId);
    int HisDelHistoryAllItems();
    // Renames group.lGroupId: 2 for an empty name or one over 64
    // characters, 2033 when another group has it, 8 for an unknown group.
    int GroupModifyElement(CGroupBean& group);
    // Renames the camera (video channel) to camera.strName: the codes and
    // the notice of ModifyChnInfo.
    int GroupSetCamera(qint64 cameraId, const CDeviceBean& camera);
    // Cameras join the end of a group (those already in it stay): each
    // entry's strId is a video channel id as decimal text or a camera's
    // device ID text (its video channels). Permission 32; 8 for an unknown
    // group or entry, 2 for an empty list or id; all or nothing; code 34.
    int GroupImportCamera(qint64 groupId, std::list<CCameraInfo>& cameras);
    // Takes the cameras out of every group: permission 32; 2 for an empty
    // list, 8 when none was in a group; code 34.
    int GroupDeleteCamera(std::list<qint64>& cameraIds);
    // Asks for the device's state to be read again (as DevRefreshAll does,
    // on the library thread); returns at once.
    void DevRefreshElements(DEV_ID devId);

    // Views. ViewQueryElement (flag 0 or 1): every stored view with its
    // windows, default views (kind 0) first, in service order.
    // ViewAddElement stores a view with id -1 and writes the new id into it;
    // ViewModifyElement replaces a stored view. Names must not be empty nor
    // used by another view (2033); layouts 0..29; windows 0..63. Every change
    // emits group 10 code 63. ViewDelElements: lId of each item, per-item
    // results, overall 0 only when every item succeeded.
    // ViewCheckLinkChannel: 1 while the resource's channel (kind 0) or
    // sequence (kind 1) exists, else 0.
    int ViewQueryElement(std::list<CViewBean>& lstView, int flag);
    int ViewGetElement(qint64 viewId, CViewBean& view);
    int ViewAddElement(CViewBean& view);
    int ViewModifyElement(CViewBean& view);
    int ViewDelElements(std::list<CBatchTaskResult>& lstItem);
    int ViewCheckLinkChannel(CViewRes& res);

    // Custom layouts 22..29: always eight records in number order, free
    // slots with nWndNum 0. CustomLayoutSetElement stores the records passed
    // (each checked: id 22..29 once, rows and columns 1..8 with
    // rows x columns cells forming rectangles, or a free slot), all or
    // nothing, and emits group 10 code 63; the window count is computed from
    // the cells. CustomLayoutGetById: 2 for a number outside 22..29, 8 (and
    // nRows 0) for a free slot.
    int CustomLayoutGetElement(QList<CCustomLayout>& lstLayout);
    int CustomLayoutSetElement(QList<CCustomLayout>& lstLayout);
    int CustomLayoutGetById(int layoutId, CCustomLayout& layout);

    // Sequences. PatrolQueryElement (flag 0 or 1): every sequence, enabled or
    // not, with its steps, in service order. PatrolGetElement: 8 for an
    // unknown id. Add/Modify check the name (not empty, 2033 when another
    // sequence has it), the stay time 5..300 s and the steps (existing video
    // channels); every change emits code 64 in groups 11 and 7.
    int PatrolQueryElement(std::list<CPatrolBean>& lstPatrol, int flag);
    int PatrolGetElement(qint64 patrolId, CPatrolBean& patrol);
    int PatrolAddElement(CPatrolBean& patrol);
    int PatrolModifyElement(CPatrolBean& patrol);
    int PatrolDelElements(std::list<CBatchTaskResult>& lstItem);
    // Enables (1) or disables (0) the sequences lId of the items: per-item
    // results (8 unknown), overall the first failure; 2 for another value.
    int PatrolEnable(int enable, std::list<CBatchTaskResult>& lstItem);
    // Sets the resource number (patrol.nResId, 0 none, up to 65535) of the
    // sequence patrol.lId; 8 unknown, 2 out of range. Emits group 32 code 83
    // and code 64.
    int PatrolResModifylement(CPatrolBean& patrol);

    // Saved scenes of a wall (id, name), in the order they were added;
    // VideoWallAddScene stores one (name 1..64 characters, not blank: 2) and
    // writes its id; 8 for an unknown wall, 2033 when the wall has a scene
    // of that name (letter case counts), 14 when it holds the capability's
    // nMaxScene. Every change of a wall's scene list emits group 7 code 46
    // (lParam1 the wall, lParam2 kind 0 added, 1 deleted, 2 renamed, lParam3
    // the scene for a single one).
    int VideoWallGetSceneList(qint64 wallId, std::list<CVideoWallSceneInfo>& lstScene);
    int VideoWallAddScene(qint64 wallId, CVideoWallSceneInfo& scene);
    // ---- virtual LEDs of walls (servicemanager_wallled.cpp) ----
    // The wall's LEDs in id order (8 for an unknown wall). Add (id -1, else
    // 2), edit (8 for an LED the wall lacks; the enabled flag stays) and
    // delete (all or nothing) keep the limits of the wall's decoder
    // (CRXCCapability: text, scrolling and clock LEDs; 14 beyond them); a
    // type other than 0 and 1 or an empty area gives 2. Each stored change
    // emits code 50 (group 7) with the LEDs: kind 0 added, 1 deleted,
    // 2 changed (also enabling).
    int VideoWallGetLEDList(qint64 wallId, std::list<CVideoWallLEDBean>& lstLed);
    int VideoWallAddLED(qint64 wallId, CVideoWallLEDBean& led);
    int VideoWallEditLED(qint64 wallId, CVideoWallLEDBean& led);
    int VideoWallDelLED(qint64 wallId, std::list<CBatchTaskResult>& lstLed);
    int VideoWallLEDSetEnable(qint64 wallId, qint64 ledId, int enable);
    // The service's version and edition.
    int GetDevVersion(CDeviceVerInfo& info);

    // ---- scenes (servicemanager_wallscene.cpp) ----
    // A wall's current scene is the one last saved or switched to (id 0 and
    // an empty name when there is none). A change of it emits group 7 code
    // 47 with lParam1 -> std::list<CEventRes> (lId and lWallId both the
    // wall) and the kind 2 in lParam2. 8 for an unknown wall, or a scene id
    // that is not one of the wall's.
    int VideoWallGetCurSceneInfo(qint64 wallId, CVideoWallSceneInfo& scene);
    int VideoWallGetSceneInfo(qint64 wallId, qint64 sceneId, CVideoWallSceneInfo& scene);
    // Renames scene.m_lSceneId: name checks as VideoWallAddScene (2033 for
    // another scene's name).
    int VideoWallEditSceneName(qint64 wallId, CVideoWallSceneInfo& scene);
    // Items name scenes by lId: item code 8 for one that is not the wall's
    // (or is listed again), 0 once deleted with the windows it keeps. The
    // overall code is 0 once the request is taken (8 unknown wall).
    int VideoWallDelScene(qint64 wallId, std::list<CBatchTaskResult>& lstScene);
    // Stores the wall's present windows, their layouts and the channels bound
    // to their sub-windows (with whether they play live) into the scene,
    // which becomes current.
    int VideoWallSaveScene(qint64 wallId, qint64 sceneId);
    // Switches the wall to the scene: its windows are replaced by the
    // scene's (sequences and playbacks on the old ones end, live channels
    // play again). Emits 49 kind 1 (old windows), 49 kind 0 (new ones) and
    // 47. May take a while: call it from a worker thread.
    int VideoWallEnableScene(qint64 wallId, qint64 sceneId);

    // Sequence plans: the scene plans of one wall and the view plans, each
    // list in the order the plans were added. Add and Modify check the name
    // (1..64 characters, 2033 when another plan of the same wall, or another
    // view plan, has it), the remark (up to 128), the mode (0 or 1), the
    // interval (30..86400 s), at most 1024 items per list, item ids above 0
    // (unknown ids are kept: the items of a plan may be deleted later) and,
    // in the 24-hour mode, a timetable that CCommonUtil::IsCyclicTimeTable
    // accepts; 2 otherwise. Add writes the new id. Every change emits code
    // 114 in group 31 (scene plans) or 111 in group 28 (view plans).
    int ScenePlanGetList(qint64 wallId, std::list<CPatrolPlanInfo>& lstPlan);
    int ScenePlanAddElement(qint64 wallId, CPatrolPlanInfo& plan);
    int ScenePlanModifyElement(qint64 wallId, CPatrolPlanInfo& plan);
    int ScenePlanDeleteElement(qint64 wallId, qint64 planId);
    // Starts (1), stops (0), pauses (2) or resumes (3) a scene plan of the
    // wall; a wall runs one plan at a time (a start stops the other). 8 for
    // an unknown wall or plan, 2 for another code or for pausing or resuming
    // a stopped plan. Emits 114 for every plan whose state changed. Running
    // plans switch their wall's scenes as they fall due (notices 49, 47).
    int ScenePlanCtrled(qint64 wallId, const CSeqPlanPlayCtrlInfo& ctrl);
    int ViewPlanGetList(std::list<CPatrolPlanInfo>& lstPlan);
    int ViewPlanAddElement(CPatrolPlanInfo& plan);
    int ViewPlanModifyElement(CPatrolPlanInfo& plan);
    int ViewPlanDeleteElement(qint64 planId);
    // ---- view plans running on live pages (svc/sequence, servicemanager_viewplanrun) ----
    // A live page (its live id) runs one view plan at a time. ViewPlanCtrled
    // starts (1; ends the page's other plan), stops (0), pauses (2) or
    // resumes (3) a plan on the page: 8 for a plan that is no view plan, 2
    // for another code or pausing or resuming a plan not run there. Emits
    // 111 (group 28, lParam3 the live id) for each plan whose state changed;
    // a running plan switches its page's view as it falls due with 113
    // (groups 13 and 30: lParam1 view id, lParam2 live id), at once after a
    // start. Deleting a plan ends its runs. ViewPlanGetRunningPlan: 0 running
    // on the page, 2 paused there, 1 otherwise.
    int ViewPlanCtrled(int liveId, const CSeqPlanPlayCtrlInfo& ctrl);
    int ViewPlanGetRunningPlan(int liveId, qint64 planId);

    // ---- resource numbers (svc/resnum) ----
    // Channel streams carry numbers the library chooses. ChnlResGetList:
    // every numbered stream, ascending number, nIndex the entry's key.
    // ChnlResAddElement numbers the streams (nChnId, nStream) of the entries
    // and writes key and number back; a stream numbered already keeps its
    // number. ChnlResModifyElement changes number and stream of the entry
    // nIndex; ChnlResDeleteElement removes entries by key (all or nothing).
    // Codes as CResNumStore. Every change emits group 32 code 81.
    int ChnlResGetList(std::list<CChnlOrderInfo>& lstEntry);
    int ChnlResAddElement(std::list<CChnlOrderInfo>& lstEntry);
    int ChnlResModifyElement(CChnlOrderInfo& entry);
    int ChnlResDeleteElement(std::list<CChnlOrderInfo>& lstEntry);
    // A wall's number (wall.nResId: 0 none, 1..65535, unique among walls: 7
    // otherwise); 8 unknown wall. Emits group 32 code 82 (wall).
    int WallResModifylement(CVideoWallInfo& wall);

    // ---- network keyboard (svc/netkb) ----
    // The cameras (channels, 1..99999999) and video walls (1..254) the
    // keyboard calls up by number. NetKBGetCamera / NetKBGetTKWall: every
    // entry, ascending number. NetKBSetCamera puts video channels on the
    // keyboard: each new one gets the smallest free number and stream 0, one
    // on it already keeps its entry; 2019 for an id that is no video channel,
    // 14 when no number is free, and then nothing is stored. NetKBSetTKWall
    // the same for walls (8 unknown wall). NetKBModifyCamera changes number
    // and stream of the entry of lCameraId (8 none, 14 number out of range,
    // 7 number of another entry, 2 a stream the channel does not offer);
    // NetKBModifyTKWall the number of the entry of lWallId. NetKBRemove*:
    // the entry with the number (8 none). Changes need permission 36 (5070)
    // and write their operation-log lines. Notices (group 34, code 1, only
    // lParam3 counts): 2 after a camera change and when channels change, 128
    // after a wall change, 32768 when walls or devices change.
    int NetKBAttachDeviceUpdateEvent(IObserver<CEventBean>* pObserver);
    int NetKBDetachDeviceUpdateEvent(IObserver<CEventBean>* pObserver);
    int NetKBGetCamera(std::list<CNetKBCameraInfo>& lstCamera);
    int NetKBSetCamera(std::list<qint64>& lstCameraId);
    int NetKBModifyCamera(const CNetKBCameraInfo& camera);
    int NetKBRemoveCamera(int nKeyboardNo);
    int NetKBGetTKWall(std::list<CNetKBTKWallInfo>& lstWall);
    int NetKBSetTKWall(std::list<qint64>& lstWallId);
    int NetKBModifyTKWall(const CNetKBTKWallInfo& wall);
    int NetKBRemoveTKWall(int nKeyboardNo);
    // A camera of the camera groups by its channel id: its name (8 when no
    // group holds it). The number of streams a channel offers (8 unknown).
    // The walls a device drives, service order (8 unknown device).
    int GroupGetCamera(qint64 cameraId, CCameraBean& camera);
    int DevGetMaxStreamNum(CHN_ID chnId, int& nStreams);
    int VideoWallGetListOfDev(DEV_ID devId, std::list<CVideoWallInfo>& lstWall);

    // ---- door access control (svc/access) ----
    // DoorSetCommand opens (0) or closes (1) each door of the list (door
    // channel ids) and fills each item's result: 8 no door, 2035 the door or
    // its controller offline. Changed doors give group 0 code 34. Right 16.
    // AcsFindInoutRecord: passages newest first, at most nCount from nStart,
    // with the total; keys (5: 3 from, 4 to, 7 closing to, 6 oldest first
    // with an empty value), (4, 5) door, (1, 5) name, (28, 0) direction,
    // (26, 0) person type (2 unidentified), (25, 0 or 5) person number;
    // anything else answers 2. Right 18. AcsQueryAttendanceRecord: per
    // employee and local day, keys (5, 3/4), (2, 9) department names,
    // (1, 5) name, (25, 5) person number. Right 18.
    // AcsFindInoutRecordAfter: the passages of cond in the same order
    // that come after the passage (afterTime, afterId), at most nCount,
    // without photos and without counting; afterId 0 starts at the first.
    // nStart of cond is ignored. Right 18.
    // GetDeptRoot / GetSubDeptOrgList(id, 6, list): the department tree
    // (direct sub-departments, 2 for another organisation type).
    int DoorSetCommand(tagDoorAction action, std::list<CBatchTaskResult>& lstDoor);
    int AcsFindInoutRecord(const CAlarmQueryCond& cond, std::list<CAcsPersonInoutRrecord>& lstRecord, unsigned& total);
    int AcsQueryAttendanceRecord(const CAlarmQueryCond& cond, unsigned& total, std::list<CAttendanceRecord>& lstRecord);
    int AcsFindInoutRecordAfter(const CAlarmQueryCond& cond, N_TIME_T afterTime, qint64 afterId, unsigned nCount,
                                std::list<CAcsPersonInoutRrecord>& lstRecord);
    int GetDeptRoot(COrgBean& root);
    // The blacklist (right 19): AcsGetBlackListList oldest first;
    // AcsAddPersonBlackList writes the new uId; the number is stored trimmed
    // (2 empty, over 32 characters or not printable), 2089 when the type and
    // number are listed already, 8 no such entry; the delete fills each
    // item's result. Each change gives group 16 code 87.
    void AcsGetBlackListList(QList<CAcsBlackListInfo>& lstInfo);
    // Permission groups (changes right 19; reading right 19 or 17), by
    // name: a trimmed name of 1 to 64 characters (2033 taken), a named time
    // template (2, also for 0), at least one door channel (2). Add writes
    // lGroupId. Each change gives group 16 code 86. GetAllAcsTemplate: the
    // named templates of the recording schedules.
    void AcsGetPermissionGroupList(QList<CAcsPermissionGroupInfo>& lstGroup);
    int AcsGetPermissionGroupInfo(qint64 groupId, CAcsPermissionGroupInfo& info);
    int AcsAddPermissionGroup(CAcsPermissionGroupInfo& info);
    int AcsModifyPermissionGroup(CAcsPermissionGroupInfo& info);
    int AcsDeleteAcsPermissionGroup(std::list<CBatchTaskResult>& lstId);
    void GetAllAcsTemplate(std::list<CPlanTemplateInfo>& lstTemplate);
    int AcsAddPersonBlackList(CAcsBlackListInfo& info);
    int AcsModifyPersonBlackList(CAcsBlackListInfo& info);
    int AcsDeletePersonBlackList(std::list<CBatchTaskResult>& lstId);
    // Visitors (right 17). AcsFindPersonList: employees to visit (key 26
    // person type, key 27 name contains), by name. AcsFindPersonRegisterRecord:
    // the registrations (key 1 name, key 31 person to visit, contains),
    // newest first. AcsAddPersonInfo writes lPersonId; a visitor needs a
    // name and ID number, at most six JPEG photos of at most 512 KiB.
    // AcsSetPersonPermission replaces validity and groups; each door of a
    // group is "Configuring" (2) for a few seconds, then 0, or a failure
    // reason when its controller is offline. AcsBatchDeletePerson signs
    // visitors out; their passages stay. A visitor whose document (type and
    // number) is on the blacklist is refused sign-in, change and permission
    // with 2090; AcsCheckVisitorDocument answers the same for a document
    // being typed (0 when it is not listed).
    int AcsFindPersonList(const CAlarmQueryCond& cond, unsigned& total, std::list<CAcsPersonBasicInfo>& lstPerson);
    int AcsFindPersonRegisterRecord(const CAlarmQueryCond& cond, std::list<CAcsPersonRegisterRecord>& lstRecord,
                                    unsigned& total);
    int AcsAddPersonInfo(CAcsPersonInfo& info);
    int AcsCheckVisitorDocument(int idType, const std::string& idNo);
    int AcsModifyPersonInfo(const CAcsPersonInfo& info);
    int AcsGetPersonInfo(CAcsPersonInfo& info);
    int AcsSetPersonPermission(const CAcsPersonPermissionInfo& permission);
    int AcsGetPersonPermission(qint64 personId, CAcsPersonPermissionInfo& permission);
    int AcsSearchVisitorPermissionStatus(qint64 groupId, const CAlarmQueryCond& cond,
                                         std::list<CAcsVisitorPermissionStatus>& lstStatus, unsigned& total);
    int AcsBatchDeletePerson(std::list<CBatchTaskResult>& lstId);
    int GetSubDeptOrgList(qint64 deptId, int orgType, std::list<COrgBean>& lstDept);

    // ---- favourite folders and organisation groups (svc/favourite) ----
    // AddOrgInfo adds org below org.lParentId and writes its id: type 3 a
    // favourite folder below the favourites root or another folder (2
    // otherwise; 14 beyond 10 levels, the root being level 1), other types
    // below 0 or an organisation (8). Names 1..64 characters after trimming
    // (2), not a sibling's of the same type (2033). ModifyOrgInfo renames
    // org.lOrgId (same name rules). BatchDeleteOrgInfo deletes the ids with
    // their filed channels, all or nothing: 8 unknown, 2 built-in (a code)
    // or holding organisations or devices. OrgGetLogicOrgBean: a logical
    // organisation's record (8 otherwise). AvDelChnsByOrg unfiles channels
    // (8 unknown organisation); AvDelOneChn unfiles a channel from every
    // favourite folder (8 when it was in none). Changes emit group 0 code 35.
    // OrgGetLogicChnList also takes the favourites module numbers as mask:
    // 3 (wall) the live channels, 4 (download) and 6 (playback page) those
    // with recordings; 1 and 2 are the live and playback bits anyway.
    int AddOrgInfo(COrgBean& org);
    int ModifyOrgInfo(COrgBean org);
    int BatchDeleteOrgInfo(const std::list<qint64>& ids);
    int OrgGetLogicOrgBean(ORG_ID orgId, COrgBean& org);
    int AvDelChnsByOrg(qint64 orgId, const QSet<qint64>& ids);
    int AvDelOneChn(qint64 chnId);

    // ---- alarms (svc/alarm) ----
    // AlarmAttachEvent: Update once per new alarm, on the library's alarm
    // thread. AlarmSoundAttachEvent: Update with the alarm sound switch
    // (non-zero on) each time settings record 9 is stored. Detaching waits
    // for a callback in flight. AlarmCheck acknowledges every listed alarm
    // as the session's user, with remarks of up to 128 characters (UTF-8),
    // all or nothing: 2 empty list or longer remarks, 8 unknown id.
    // GetAlarmType: the type codes of a group 5000..5008 (sub-types for
    // 5005 and 5006). IsDeviceAlarm: non-zero when the source id is a device.
    // AlarmGetSubTypeName: 0 and the UTF-8 name, 8 unknown.
    // AlarmFindAlarmSnapShotURL: the snapshots of the source's alarm of that
    // type at that time (20 when it has none); AlarmSaveSnapshotFile writes
    // one as path + ".jpg".
    void AlarmAttachEvent(IObserver<CAlarmBean>* pObserver);
    void AlarmDetachEvent(IObserver<CAlarmBean>* pObserver);
    void AlarmSoundAttachEvent(IObserver<int>* pObserver);
    void AlarmSoundDetachEvent(IObserver<int>* pObserver);
    int AlarmGetElement(qint64 alarmId, CAlarmBean& alarm);
    int AlarmCheck(std::list<qint64>& ids, const char* remarks);
    void GetAlarmType(int group, std::list<qint64>& lstType);
    int IsDeviceAlarm(int type, qint64 sourceId);
    int IsRecoverAlarm(int type);
    int AlarmGetSubTypeList(std::list<qint64>& lstSubType);
    int AlarmGetSubTypeName(qint64 code, std::string& name);
    int AlarmFindAlarmSnapShotURL(qint64 sourceId, N_TIME_T time, int type, int subType,
                                  std::list<CAlarmSnapshotPic>& lstPic);
    int AlarmSaveSnapshotFile(const std::string& url, const QString& path);
    // ---- alarm configuration (svc/alarm) ----
    // DevGetSwitchInList / DevGetSwitchOutList: the alarm inputs and outputs
    // of a device (of a camera's device for a camera id), lId the input's or
    // output's number from 0, in number order; 8 unknown element.
    // DevGetAlarmInputConfig: the settings of every input (the defaults for
    // one never stored). DevSetAlarmInputConfig stores one input's settings:
    // 8 unknown device or input, 2 a contact mode other than 1 or 2 or a
    // name or alarm id over 20 characters; needs permission 2 (5070).
    int DevGetSwitchInList(qint64 devId, std::list<CResourceBean>& lstInput);
    int DevGetSwitchOutList(qint64 elementId, std::list<CResourceBean>& lstOutput);
    int DevGetAlarmInputConfig(qint64 devId, std::list<tagAlarmInputParam>& lstParam);
    int DevSetAlarmInputConfig(qint64 devId, tagAlarmInputParam& param);
    // The linkage of a source (a device, or the id an element's online and
    // offline linkage is kept under), alarm type and alarm input name
    // (UTF-8, empty for types without inputs): an empty record when none is
    // stored. AlarmSetLink replaces it (8 unknown source, 2 a type outside
    // ALARM_CAPABILITY_SET or an action on an unknown element; permission 2)
    // and reports group 0 code 38 with the source. CopyAlarmCfg stores the
    // record under each target (a camera stands for its device): 0 with
    // each target's code in its nResult, 2 for an empty list.
    int AlarmGetLink(qint64 linkId, int alarmType, const std::string& input, CAlarmLinkActCfg& cfg);
    int AlarmSetLink(qint64 linkId, int alarmType, const std::string& input, CAlarmLinkActCfg& cfg);
    int CopyAlarmCfg(std::list<CBatchTaskResult>& lstTarget, int alarmType, const std::string& input,
                     CAlarmLinkActCfg& cfg);
    // Arms, disarms (partitions, permission 14), bypasses or unbypasses
    // (zones, permission 15) alarm points of alarm control panels: 0 with
    // each point's code in nResult (8 unknown point, 2035 offline, 4 a
    // command the point does not take); 2 an empty list or unknown command.
    int AlarmPointSetCommand(tagAlarmPointAction action, std::list<CBatchTaskResult>& lstPoint);
    // The channels of a type related to a channel: those of its device, in
    // channel order, with their online state (alarm outputs also with their
    // output state). 8 for an unknown channel, 2 for a channel type
    // outside tagChannelType.
    int GetRelatedChnList(qint64 chnId, tagChannelType type, std::list<CChannelBean>& lstChn);
    // Triggers or clears alarm outputs: 0 with each output's code in
    // nResult (8 not an alarm output, 2035 offline); 2 for an unknown
    // command. An empty list answers 0 and changes nothing. Each change is
    // reported as group 0 EVENT_ALARM_OUTPUT_STATE.
    int AlarmOutTrigger(tagAlarmOutAction action, std::list<CBatchTaskResult>& lstOut);
    // AlarmQueryElement: the number of stored alarms matching the condition,
    // or the window of at most nCount of them from nStart, newest first in
    // an order that stays the same for every window of one condition. The
    // condition's keys and operators are those of alarmquery.h; anything
    // else answers 2. Windows above 5000 records answer 2.
    int AlarmQueryElement(const CAlarmQueryCond& cond, unsigned int& total);
    int AlarmQueryElement(const CAlarmQueryCond& cond, std::list<CAlarmBean>& lstAlarm);
    // Alarm plans. Changes need permission 2 (5070). AlarmAddPlan and
    // AlarmModifyPlan check the whole plan: name 1..64 characters after
    // trimming (2) and unique (2033), remarks and content at most 128 (2),
    // an existing template (8), at most 128 rules (14) with distinct sources
    // (2), at most 16 actions of a kind per rule and 256 per plan (14), a
    // "Link Alarm Source" rule with exactly its own video channel (2), and
    // existing channels, presets and outputs (8). Add assigns plan and rule
    // ids; modify replaces the plan whole, kept sources keeping their rule
    // ids. AlarmDelPlan and AlarmEnablePlan answer one code per item.
    // Group 12 hears code 75 after add and delete, 76 after modify and
    // enable. CheckAlarmNameExit: 0 when the name is free for the plan, 2033
    // taken, 2 empty.
    int AlarmGetAllPlans(std::list<CAlarmPlanInfo>& lstPlan);
    int AlarmGetPlan(qint64 planId, CAlarmPlanBean& plan);
    int AlarmAddPlan(CAlarmPlanBean& plan);
    int AlarmModifyPlan(qint64 planId, CAlarmPlanBean& plan);
    int AlarmDelPlan(std::list<CBatchTaskResult>& lstPlan);
    int AlarmEnablePlan(int enable, std::list<CBatchTaskResult>& lstPlan);
    int CheckAlarmNameExit(const CAlarmPlanInfo& plan);
    // Alarm-to-wall tasks, kept apart from the walls' saved scenes. Changes
    // need permission 2 (5070). AlarmAddTask (m_lSceneId -1; the temporary
    // negative window ids get free ones) and AlarmModifyTask (a whole
    // replacement) check the task: a known wall (8) whose device decodes
    // (4), windows on the wall (whole screens unless it roams) with its
    // layouts, existing video channels and streams 0, 1, 2, 10 (2, 8), a
    // name of 1..64 characters after trimming, remarks up to 128, an alarm
    // text within 127 units (3 a character; ${0} 50, ${1} 20, ${2} 38; no
    // other "${"), font 0 or 48..1024, position 0..2 and no LEDs (2).
    // AlarmGetTask: 8 for an unknown id. AlarmDelTask answers one code per
    // item; the deleted tasks leave the plans (code 76). Group 12 hears code
    // 77 after every change.
    int AlarmGetAllTasks(std::list<CVideoWallSceneInfo>& lstTask);
    int AlarmGetTask(qint64 taskId, CVideoWallScene& task);
    int AlarmAddTask(CVideoWallScene& task);
    int AlarmModifyTask(CVideoWallScene& task);
    int AlarmDelTask(std::list<CBatchTaskResult>& lstTask);
    // Time templates of alarm plans: the recording schedules' templates,
    // m_strDesc a summary of their week.
    int TemplateGetAll(std::list<CPlanTemplateInfo>& lstTemplate);
    int TempGetInfo(qint64 templateId, CPlanTemplateInfo& tpl);
    // The sub-types groups 5005 and 5006 offer: InitAlarmSubType replaces
    // both lists, CheckAlarmSubType adds a code to its family's list when
    // missing, RemoveAlarmSubType takes one out. Door access codes are
    // 100400..100999, every other code an alarm control panel's. Callers
    // need not look at the answer (0, or 5070 without permission 2).
    int InitAlarmSubType(std::list<qint64>& lstAlarmHost, std::list<qint64>& lstDoorAccess);
    int CheckAlarmSubType(qint64 subType);
    int RemoveAlarmSubType(qint64 subType);
    // Device management (encoders and decoders). Every change needs
    // permission 32 of the session's user (5070 otherwise) and checks each
    // record: name 1..64 characters (2), an IPv4 host address (5045), port
    // 1..65535 (2), an address no other device (nor another record of the
    // list) has (2032). All or nothing; 33 and 34 in group 0 afterwards.
    // DevAddElement writes each new id into its record; an encoder gets its
    // cameras (1 for an IPC, 4 for an NVR) with the PTZ flags that its
    // lstPtzChannels names by channel number (the high 32 bits of lChnId),
    // and connects a moment later (code 0, then 33 and 34). Passwords are
    // stored sealed; DevGetElement answers them sealed.
    int DevAddElement(std::list<CDeviceBean>& lstDev);
    // Keeps the stored password when strPassword is empty; 8 for an unknown
    // id; the device's kind stays.
    int DevModifyElement(CDeviceBean& dev);
    // Devices with their channels, in one transaction; 8 when an id is no device.
    int DevDelElements(std::list<qint64>& lstDevId);
    // Reads the cameras of the devices again (code 34); 8 for an unknown
    // id, 2035 for a device that is offline.
    int DevSyncChannelInfo(std::list<qint64>& lstDevId);
    // Re-reads the states of the devices of that kind (0 or 1): posted.
    int DevRefreshDeviceList(tagDeviceType type);
    // The records of the last successful DevAddElement, in list order, each
    // with its id and its PTZ channels by their channel ids.
    int GetDevIDInfoList(std::list<CDeviceBean>& lstDev);
    // Sets the PTZ flag of the device's channels named in the list (others
    // keep theirs); 8 for an unknown device or a channel not its own.
    int SetChlDetailList(qint64 devId, std::list<CDeviceChannel>& lstChn);
    // Whether a managed device has that address.
    bool IsDevIpAddressExists(std::string& strIp);
    // Opens the device's web page "http://<ip>:<port>/" through the
    // platform's browser; 8 unknown device, 2035 offline, 4 without an
    // address.
    int DevGotoRemoteConfig(qint64 devId, int nKind);
    // Cloud devices of the device management page, through one cloud account
    // of the site. MyCloudLogin: 0, 5013 wrong name or password. Without a
    // logged-in account the other operations answer 5010. MyCloudGetLoginUser:
    // 0 and the name. MyCloudRefresh reads the cloud states again (a moment)
    // and sends notice 2. MyCloudGotoWebUrl: 0 registration, 1 password page.
    int MyCloudLogin(const char* user, const char* password);
    void MyCloudLogout();
    int MyCloudRefresh();
    int MyCloudGetLoginUser(std::string& user);
    void MyCloudGotoWebUrl(int page);
    // The local name of a cloud device ('' when none).
    std::string MyCloudGetAlias(qint64 devId);
    // Local name (1 to 64 characters); sync 1 renames it on the cloud too
    // (own devices).
    int MyCloudRenameDevice(qint64 devId, const char* name, int sync);
    // Shares an own device: 2052 with the account itself, 5012 unknown
    // account, 2 rights not one entry of strShareRights, an end not after
    // now or remarks beyond 30 characters. Notice 2.
    int MyCloudShareDevice(qint64 devId, const CShareDevInfo& share);
    // Withdraws the listed share (found by its id); the other form every
    // share of the device granted by or to the account.
    int MyCloudUnShareDevice(const CShareDevInfo& share);
    int MyCloudUnShareDevice(qint64 devId);
    // The shares the account granted.
    int MyCloudGetShareList(std::list<CShareDevInfo>& lstShare);
    // The four device sets of tagDevCloudType from one snapshot, or one set.
    int DevGetCloudDeviceList(std::list<CDeviceBean>& lstAll, std::list<CDeviceBean>& lstShared,
                              std::list<CDeviceBean>& lstManaged, std::list<CDeviceBean>& lstSharedManaged);
    int DevGetCloudDeviceList(tagDevCloudType type, std::list<CDeviceBean>& lstDev);
    // Takes cloud devices into (1) or out of (0) this client's management:
    // at most 64 (11605, nothing changed). A managed device joins the
    // installation's encoders with its cameras. Notice 2.
    int DevUpdateManageState(std::list<qint64>& lstDevId, int manage);
    // Adds a cloud device to the account by its register code (strRegCode,
    // up to 30 characters; strName its name): 2037 unknown code, 2070 added
    // already, 11605 beyond 1024 devices. Notice 33 with the new id.
    int DevAddElement(CDeviceBean& dev, int nOrgId);
    // Restarts a cloud device: offline for a moment, then online (notices 0).
    int DevRebootSystem(qint64 devId);
    // Sets the device's clock to the PC's: 4 without the capability, 2035
    // offline.
    int DevSyncTime(qint64 devId);
    // Users and roles. Every right is the session's: user and role changes
    // need the user management right (5070 otherwise); a caller grants no
    // level, role, system group, resource level or permission it does not
    // hold itself, changes neither its own role nor its own level, and only
    // the super administrator (level 0) changes or deletes administrators
    // (levels 0 and 1). Users and roles 1..3 are never deleted. Records read
    // back carry USER_PASSWORD_PLACEHOLDER in strPassword, never the stored
    // hash; a record sent with it (or an empty text) keeps the password.
    // A new password comes plain or in its CCommonUtil::Encrypt form and is
    // stored as a salted hash. 2033 a name in use, 14 the limit reached.
    // Changes report group 33: code 118 for users, 117 for roles.
    int UserGetList(std::list<CUserBean>& lstUser);
    int UserQueryElement(std::list<CUserBean>& lstUser);
    int UserGetElement(qint64 userId, CUserBean& user);
    int UserAddElement(CUserBean& user);
    int UserModifyElement(CUserBean& user);
    // strOldPassword not empty: the own password, checked against the stored
    // hash (a wrong one counts toward the login lock: 5013, 2065 locked).
    // Empty: a reset by a user manager, which also clears the user's lock.
    int UserModifyPassword(CUserBean& user);
    // Lifts the lock of a user after too many wrong passwords (user
    // management right; not the caller's own account). 0, 8 unknown user.
    int UserUnlock(qint64 userId);
    int UserDelElements(std::list<qint64>& lstUserId);
    int getRoleList(std::list<CRoleBean>& lstRole);
    int getRoleBeanByID(qint64 roleId, CRoleBean& role);
    int addRoleElement(CRoleBean& role);
    int modifyRoleElement(CRoleBean& role);
    int delRoleElement(std::list<qint64>& lstRoleId);
    int DevGetUserManagerCap(CUserManagerCapability& cap) const;

    // ---- recording schedules (svc/recplan) ----
    // The local recording plan of a camera (a plan switched off with an
    // empty schedule when none was stored): 2019 no camera, 4 a channel
    // without the schedule ability (0x1000), 5070 a camera the session's
    // role does not see. The default plan: switched on, "All Day". Set
    // checks the schedule (2 for a malformed period or holiday list). A
    // camera with a stored plan records only in its periods (none while
    // switched off); one without records as before. CopyRecplan (kind 0)
    // starts a task that sets the plan on every camera of the list in the
    // background and answers at once: 0 and the task id (pTaskId), 2 for
    // another kind, an empty list or a malformed schedule. It reports
    // group 14 code 74 (lParam1 the task id): lParam3 2 before it answers
    // (lParam2 -> std::list<qint64> the targets), then 3 per camera in list
    // order (lParam2 -> CNewSubRecplanBean, lDevId the camera, nResult its
    // code). A task ends with its session: the cameras not yet done answer
    // 2023.
    int CameraGetLocalRecordPlan(qint64 chnId, CLocalRecordPlanBean& plan) const;
    int CameraGetDefaultLocalRecordPlan(qint64 chnId, CLocalRecordPlanBean& plan) const;
    int CameraSetLocalRecordPlan(qint64 chnId, CLocalRecordPlanBean& plan) const;
    int CopyRecplan(std::list<qint64>& lstChnId, CLocalRecordPlanBean& plan, int nKind, int* pTaskId = nullptr);
    // Schedule templates 1..10 (1 "All Day", 2 "Work Day", read-only: 4).
    // TempModifyElement: 8 unknown id, 2 an empty name (after trimming),
    // one over 64 characters or a malformed schedule, 2033 another
    // template's name.
    int TempQueryElement(std::list<qint64>& lstId) const;
    int TempGetElement(qint64 templateId, CPlanTemplateBean& tpl) const;
    int TempModifyElement(CPlanTemplateBean& tpl);

    // ---- electronic maps (svc/emap) ----
    // Maps, hot zones (bMap 1) and hot spots (bMap 0) form one tree of
    // elements below the top-level maps (lParentId 0); ids stay below 2^53.
    // EmapGetConfigure: the geographic map settings (value-initialised on
    // failure). EmapGetHotZone: the elements whose parent is the id in id
    // order (0: the top-level maps). EmapGetElement: one element, or one map
    // with its elements in id order, its saved view position and its depth
    // (nLevel). EmapGetRelatedPoint: the channel's hot spot of lowest id (8
    // when it has none). EmapAddElement / EmapModifyElement check a name of
    // 1..64 characters (2), a parent that exists and is a map (8, 2), a
    // depth of at most 6 (14), a map's picture (8), a spot's channel (2019)
    // not yet on that map (7), a colour 0..6 (2); an add fills lId. They
    // report group 9 code 57 with the map holding the element (0 for a
    // top-level map). EmapModifyMapPos stores a view position and reports
    // nothing. EmapDelHotZones deletes each map or zone with everything
    // below it, EmapDelHotPoints hot spots: one code per item (all or
    // nothing per item), 0 overall only when every item went.
    // EmapCheckLinkChannel: 1 for a map or zone and for a spot whose
    // channel exists, else 0. EmapGetRelatedAlarm: the unacknowledged
    // alarms of the spot's channel (of every spot below a map or zone)
    // raised since its last EmapClearAlarm, newest first; code 58 follows
    // when they change.
    int EmapGetConfigure(CEmapConfigBean& config);
    int EmapGetHotZone(qint64 lParentId, std::list<CEmapPointBean>& lstPoint);
    int EmapGetElement(qint64 lId, CEmapPointBean& point);
    int EmapGetElement(qint64 lId, CEmapBean& map);
    int EmapGetRelatedPoint(qint64 lChnId, CEmapPointBean& point);
    int EmapAddElement(CEmapPointBean& point);
    int EmapModifyElement(CEmapPointBean& point);
    int EmapModifyMapPos(qint64 lMapId, int nPosX, int nPosY, int nZoom);
    int EmapDelHotZones(std::list<CBatchTaskResult>& lstItem);
    int EmapDelHotPoints(std::list<CBatchTaskResult>& lstItem);
    int EmapCheckLinkChannel(CEmapPointBean& point);
    void EmapGetRelatedAlarm(qint64 lId, std::list<qint64>& lstAlarmId);
    // Callers may ignore the result: 0, 8 unknown element, 5070 refused.
    int EmapClearAlarm(qint64 lId);
    // Map pictures and icons. PicQueryElement: all of them in id order;
    // PicGetElement: one (lId -1 on failure), its file (GetPicTempDir or
    // GetIconTempDir, "<id>.jpg" or "<id>.png") written again when missing.
    // PicAddElement stores the file strPath under strName (1..64
    // characters) as a picture of kind nType and fills lId, strLitPicName,
    // strPath and bSystem. PicDelElements: one code per item (4 for a
    // system icon); the maps and zones using a deleted picture go too.
    int PicQueryElement(std::list<CEmapPic>& lstPic);
    int PicGetElement(qint64 lId, CEmapPic& pic);
    int PicAddElement(CEmapPic& pic);
    int PicDelElements(std::list<CBatchTaskResult>& lstItem);
    // The video channels of a channel group or a logical organisation in
    // their order (lChnId the channel; flag 1, other flags 2; 8 unknown id).
    int GroupGetCameraList(qint64 lId, std::list<CCameraBean>& lstCamera, int flag);
    // A device's channels, each record's lDevId a channel id (8 unknown device).
    int GetSubDevList(qint64 lDevId, std::list<CDeviceBean>& lstDev);
    // The user's default icon of kind nType (decimal id text, empty none):
    // 2 bad text, kind or an icon of another kind, 8 unknown icon.
    int EmapSetDefaultIcon(int nType, CUserBean& user, QString& strId);

    // ---- operation log (svc/oplog) ----
    // Every changing operation writes one record. LogQueryElement reads the
    // condition (the TxtRc fragments, also "col IN ('a','b')") against a
    // column whitelist and binds its values: 2 for anything else. The
    // session's level limits what is found whatever the text says (level
    // 2 the own records, level 1 the own and the operators'). The result
    // is kept for LogGetElement (newest first; count 0 = all; 2 before any
    // query). The oldest records beyond the retention limit are removed,
    // reported as group 27 code 31.
    int LogQueryElement(const char* condition, unsigned* count);
    int LogGetElement(int start, unsigned count, std::list<CLogBean>& lstLog);

    // ---- behaviour searches (svc/behaviour) ----
    // DevQueryListByType: the devices of the classes in types (0 encoders,
    // 1 decoders, 7 access) whose kind (nDevType) is in subTypes, by
    // ascending id. The searches look for the stored alarms of type 904 or
    // 905 on the listed channels from nStartTime to nEndTime (both
    // included), in time order. A search belongs to the login that started
    // it and runs in the background: BehaviorGetSearchPro climbs to 100 over
    // a few polls once the search is done; BehaviorGetSearchData then
    // answers the total and up to ulCount records from ulStart, each with
    // its alarm's snapshot (JPEG). 2 for another type, no channel, more than
    // 512 channels or a reversed range; 8 for an unknown or stopped handle
    // or one of another login; 14 beyond 16 open searches of a login.
    // Permission 38 (5070).
    int DevQueryListByType(const QSet<tagDeviceType>& types, const QSet<tagDevSubType>& subTypes,
                           QList<CDeviceBean>& lstDev);
    int BehaviorSearchStart(tagAlarmType type, const CBehaviorStartCond& cond, unsigned& handle);
    int BehaviorGetSearchPro(tagAlarmType type, unsigned handle, unsigned& progress);
    int BehaviorGetSearchData(tagAlarmType type, const CBehaviorSearchInfo& info, CBehaviorSearchResult& result);
    int BehaviorSearchStop(tagAlarmType type, unsigned handle);

    // ---- face libraries (svc/face) ----
    // Library 1 is the root: it holds every member and is only emptied.
    // Changes need permission 20, reads any of 20 to 24 (else 5070).
    // Notices (groups 18 and 21, each once to an observer of both): 88
    // (library, kind 0 added / 1 removed / 2 renamed; the root emptied is
    // (1, 1)), 89 attributes, 90 (lParam1 -> std::list<qint64> member ids,
    // lParam2 0 added / 1 changed or deleted), 91 (lParam1 ->
    // std::list<qint64> libraries whose members changed).
    // FaceAddLib / FaceEditLib: 1 for a name empty after trimming or over
    // 20 characters, 2033 a name another library has; FaceAddLib writes the
    // new id into the record. FaceDeleteLib: 2109 while a task in use names
    // the library; withFaces 1 deletes its members everywhere; the root is
    // emptied (2132 while a task in use names any of its members).
    int FaceGetAllLib(std::list<CFaceLibInfo>& lstLib);
    int FaceGetLibInfo(qint64 libId, CFaceLibInfo& lib);
    int FaceAddLib(CFaceLibInfo& lib);
    int FaceEditLib(CFaceLibInfo& lib);
    int FaceDeleteLib(qint64 libId, int withFaces);
    bool isFaceLibMonitor(qint64 libId);
    // Members of a library by id ascending. Keys: 24 library (operator 0),
    // 1 name and 15 ID number (operator 5, contains), 16 gender ("0" male,
    // "1" female, "2" unidentified). total counts every match.
    int FaceQueryLib(qint64 libId, const CAlarmQueryCond& cond, int& total, std::list<CFaceInfo>& lstFace);
    int FaceQueryElement(qint64 libId, const CAlarmQueryCond& cond, int& total);
    int FaceGetElement(qint64 libId, int start, int count, std::list<CFaceInfo>& lstFace);
    int FaceGetMemberInfo(qint64 faceId, CFaceInfo& face);
    // Saves name, gender, birthday, native place, picture and custom
    // values; ID type and number stay as stored.
    int FaceEditInfo(CFaceInfo face);
    // Adds each member to the root and to libId: one result per member
    // (lIndex its m_lIndex, lId and lResultId the new id). Per member: 1
    // empty name, 2106 empty ID number, 2107 an ID type and number another
    // member holds, 2100 an undecodable picture, 2127 not JPEG, 2099 over
    // 524,288 bytes, 2144 over 1920 x 1080, 2135 no usable face, 2105 the
    // library full, 2146 the installation full.
    int BatchAddFace(qint64 libId, std::list<CFaceInfo>& lstFace, std::list<CBatchTaskResult>& lstResult);
    // Deletes members everywhere (also out of the tasks naming them).
    int BatchFaceDelete(qint64 libId, std::list<qint64>& lstFaceId, std::list<CBatchTaskResult>& lstResult);
    // Assigns members to a library / takes them out of it (not the root).
    int FaceWipeFaceInfo(std::list<qint64>& lstFaceId, qint64 libId, std::list<CBatchTaskResult>& lstResult);
    int FaceWipeFaceCancel(std::list<qint64>& lstFaceId, qint64 libId, std::list<CBatchTaskResult>& lstResult);
    // The five custom attributes 1..5. InitCustomProperty adds only the ids
    // not stored yet: names and switches already set stay.
    int GetAllCustomProperty(std::list<CCustomProperty>& lstProperty);
    int FaceGetPropertyInfo(qint64 propertyId, CCustomProperty& property);
    int FaceEditProperty(CCustomProperty& property);
    int InitCustomProperty(std::list<CCustomProperty> lstProperty);
    // Face monitoring tasks (read side); the faces' names filled in.
    int FaceGetTaskListAll(std::list<CFaceTaskInfo>& lstTask);
    int FaceGetTaskInfo(qint64 taskId, CFaceTaskInfo& task);
    // The members a task monitors (its library's or its own faces) by id,
    // each with the task's devices and the state of its last deployment
    // there (a member active on every device is active). 8 unknown task.
    int FaceTaskConfigQueryElement(const CAlarmQueryCond& cond, const tagMonitorType& type, qint64 taskId, int& total);
    int FaceTaskConfigGetElement(int start, int count, const tagMonitorType& type, qint64 taskId,
                                 std::list<CFaceTaskConfigMemberInfo>& lstMember);
    // ---- live recognition (svc/recognition) ----
    // Subscriptions of the live recognition pages, kinds 0 faces, 1
    // vehicles, 2 mixed traffic, keyed by the pane's window: SmartSubscribe
    // answers 1 when the list changed (a new window, or a window moved to
    // another channel), 0 when nothing changed (the window holds that
    // channel already, a null window, an unknown kind, a channel that is
    // not a camera, face subscriptions without permission 22, vehicle ones
    // without 26, mixed-traffic ones without 30 or on a channel without its
    // live privilege or outside the role's channels: one log line).
    // SmartUnsubscribe answers true when it ended one. SmartSubscribeGetList
    // lists a channel once per window, in
    // subscription order (2 for an unknown kind). SmartSubscribeClear, and
    // a logout, end every subscription of every kind.
    // Each subscribed face channel with face capability, online, sees a
    // face every 2 to 5 s while the user holds permission 22: group 20
    // hears 96 with lParam2 -> CFaceRecordLogInfo (valid during the
    // callback; the cut-out in oFacePic, or when that is empty the scene in
    // oScenePic). Records are kept (at most 2,000,000, the oldest go first)
    // and their pictures drawn again from their seeds when asked.
    int SmartSubscribe(tagSmartSubscribeInfo kind, qint64 chnId, void* hwnd);
    bool SmartUnsubscribe(tagSmartSubscribeInfo kind, void* hwnd);
    int SmartSubscribeGetList(tagSmartSubscribeInfo kind, std::list<qint64>& lstChnId);
    void SmartSubscribeClear();
    // The scene picture of a face record ("scene_<id>.jpg"): 2120 for an
    // unknown id, or type 1 for a record that is no alarm; 2 for another
    // type; permission 22, 23 or 24.
    int FaceGetBigPicSingle(qint64 recordId, tagFaceImageType type, CPicFile& pic);
    // One page of face records and the total of every match, newest first
    // (id breaks ties). Keys 6 (0: "911" match, "909" no-match), 5 (3 from,
    // 4 to, times clamped to 32 bits; 7 with an empty value closes), 1 name,
    // 15 ID number, 7 source (0 equal, 5 contains), 16 gender (0: "0" male,
    // "1" female, "2" unidentified); 1 for another key or operator, 2 for a
    // bad value. Face and library pictures are filled, the scene is not.
    // Permission 23 for alarm records, 24 for pass-through records.
    int FaceAlarmGetElement(const CAlarmQueryCond& cond, const tagFaceRecordType& type, unsigned int& total,
                            std::list<CFaceRecordLogInfo>& records);
    // Task writes (permission 21), each starting a deployment; one runs at
    // a time (2113 while one runs). FaceAddTaskInfo writes the new id
    // (above 2^31): a name of 1 to 64 characters (2; 2033 taken), a
    // library with members or 1 to 32 faces, 1 to 5 devices with the face
    // monitoring capability (0x40000), at most 16 tasks (2104).
    // FaceModifyTaskInfo takes the whole record (on/off too; 2119 unknown,
    // 2 another alarm type). FaceDeleteTaskInfoList answers per item (2119
    // unknown). FaceIncrementTaskInfo deploys only the listed members on
    // their listed devices of the task.
    int FaceAddTaskInfo(CFaceTaskInfo& task);
    int FaceModifyTaskInfo(CFaceTaskInfo& task);
    int FaceDeleteTaskInfoList(std::list<CBatchTaskResult>& lstTask);
    int FaceIncrementTaskInfo(qint64 taskId, const tagMonitorType& type, std::list<CFaceTaskConfigMemberInfo>& lstMember);
    // The running deployment's percentage on the service's clock (100 when
    // none runs). At its end the members' states on the devices are
    // written (0, 2020 device offline, 2116 device capacity, 2137 poor
    // picture) and 95 (group 21) and 88 (groups 18 and 21) published.
    int FaceGetTaskProgress(int& percent);
    // The last deployment: per device the member id, result and name.
    int FaceGetTaskResult(std::list<CFaceTaskDevResultInfo>& lstResult);
    // Face capacity per listed device (max 0 without the capability);
    // safe from a worker thread.
    int GetDevMonitorCapacity(int type, std::list<qint64> lstDevId, std::list<CDevMonitorCapacityInfo>& lstCapacity);
    // ---- vehicle records (svc/vehicle) ----
    // A page of the pass-through (type 0, permission 27) or alarm (type 1,
    // permission 29) records that meet cond, newest first, with their plate
    // pictures, and the count of every match; only channels the session
    // sees. 2 for an unknown key or operator, or keys 6 and 23 on
    // pass-through records.
    int VehicleRecordGetElement(const CAlarmQueryCond& cond, tagVehicleRecordType type, unsigned int& total,
                                std::list<CVehicleRecordLogInfo>& lstRecord);
    // Fills baBigPicData of the record lRecordId: 2123 unknown; 2 for a
    // record without a scene.
    int VehicleGetRecordPicSingle(CVehicleRecordLogInfo& record);
    // The member's plate and photo: 8 for an unknown member.
    int VehicleGetMemberInfo(qint64 memberId, CVehicleInfo& member);
    // The plate province abbreviations (UTF-8) in display order.
    int VehicleGetPlateProvince(std::list<std::string>& lstProvince);
    // Vehicle libraries and members. Library 1 is the root: it holds every
    // vehicle and is only emptied. Changes need permission 25 (else 5070,
    // nothing changed), reads any of 25 to 29. Notices (group 19): 92
    // (lParam1 the library, lParam2 0 added or renamed / 1 deleted), 93
    // (lParam1 -> std::list<CEventRes> of the vehicles, lParam2 1), 94
    // (lParam1 -> std::list<CEventRes> of the libraries whose contents
    // changed, the root included). nVehicleCount is counted.
    // VehicleGetAllLib: the root first, then by id.
    int VehicleGetAllLib(std::list<CVehicleLibInfo>& lstLib);
    int VehicleGetLibInfo(qint64 libId, CVehicleLibInfo& lib);
    // A name of 1 to 20 characters after trimming (else 2), 2033 a name
    // another library has; VehicleAddLib writes the new id into the record.
    int VehicleAddLib(CVehicleLibInfo& lib);
    int VehicleEditLib(CVehicleLibInfo& lib);
    // withVehicles 1 deletes the library's vehicles everywhere, 0 keeps
    // them in the other libraries and the root; the root is only emptied;
    // 2125 while a monitoring task uses the library.
    int VehicleDeleteLib(qint64 libId, int withVehicles);
    bool isVehicleLibMonitor(qint64 libId);
    // Members by id ascending. Keys 18 plate (operator 5, contains), 19
    // vehicle type, 20 plate colour, 21 plate type, 22 vehicle colour
    // (operator 0); 2 for other keys or operators, 8 for library -1 or an
    // unknown one. total counts every match; a page holds at most 1,000.
    int VehicleQueryLib(const CAlarmQueryCond& cond, qint64 libId, int& total, std::list<CVehicleInfo>& lstVehicle);
    int VehicleQueryElement(const CAlarmQueryCond& cond, qint64 libId, int& count);
    // count members from start in the same order; empty past the end.
    int VehicleGetElement(int start, int count, qint64 libId, std::list<CVehicleInfo>& lstVehicle);
    // Saves plate, codes and photo of the member lMemberId (8 unknown; the
    // checks of BatchAddVehicle): an empty photo removes the stored one.
    int VehicleEditMemberInfo(CVehicleInfo& vehicle);
    // Adds each vehicle to the root and to libId: one result per input
    // (lIndex its nIndex, lId and lResultId the new id). Per vehicle: 2 an
    // empty plate or one over 14 characters, 2099 a photo over 2,097,152
    // bytes, 2127 not a JPEG, 2100 one that does not decode, 2105 the
    // library full (100,000 members; the root has no limit of its own).
    // Notice 94 lists the root and libId.
    int BatchAddVehicle(qint64 libId, std::list<CVehicleInfo>& lstVehicle, std::list<CBatchTaskResult>& lstResult);
    // Deletes vehicles everywhere: out of every library and every task.
    int BatchVehicleDelete(std::list<qint64>& lstVehicleId, std::list<CBatchTaskResult>& lstResult);
    // Vehicles join / leave a library (not the root: 2): per item 8 for an
    // unknown vehicle, 2105 past the library's limit; 0 also for one that
    // is in (or out of) the library already.
    int VehicleWipeVehicleInfo(std::list<qint64>& lstVehicleId, qint64 libId, std::list<CBatchTaskResult>& lstResult);
    int VehicleWipeInfoCancel(std::list<qint64>& lstVehicleId, qint64 libId, std::list<CBatchTaskResult>& lstResult);
    // ---- vehicle monitoring tasks (svc/vehicle) ----
    // Reads need permission 25 or 28, writes 28 (5070). Every accepted
    // write starts the service's one piece of background work, reported by
    // FaceGetTaskProgress (2113 while one runs); at its end the monitor
    // flags of libraries and vehicles follow the tasks in use and 100
    // (groups 19 and 25) and 92 (group 19, lParam2 0) are sent. Checks: a
    // name of 1 to 64 characters (2; 2033 taken), remarks up to 128, alarm
    // type 0 or 1, an existing library or 1 to 32 existing vehicles, never
    // both and never neither (2), at most 16 tasks (2104). A not-match task
    // stores reason 65535. VehicleAddTaskInfo writes the new lTaskId (above
    // 2^31); modify takes the whole record (2122 unknown); delete answers
    // per item (2122 unknown).
    int VehicleGetTaskList(std::list<CVehicleTaskInfo>& lstTask);
    int VehicleGetTaskInfo(qint64 taskId, CVehicleTaskInfo& task);
    int VehicleAddTaskInfo(CVehicleTaskInfo& task);
    int VehicleModifyTaskInfo(CVehicleTaskInfo& task);
    int VehicleDeleteTaskInfoList(std::list<CBatchTaskResult>& lstTask);
    // ---- mixed traffic (svc/mixed) ----
    // Each kind-2 subscription (permission 30 and the channel's live
    // privilege) on a channel with nMixDetect 1 that the session's role sees
    // brings a report every 2 to 6 s: group 26 hears 104 with lParam2 ->
    // CStructDataInfo (valid during the callback). Every snapshot of a
    // report is stored (a person with a face as a face record).
    // The three searches (permission 31): a page of at most nCount records
    // from nStart, newest first (time, then id), and the total of every
    // match; only channels the session sees. Keys: 4 op 5 camera contains;
    // 5 op 3 from, op 4 to (inclusive), op 7 with an empty value; the
    // attribute keys op 0 (decimal code); vehicles also 18 op 5 plate
    // contains, 46 op 9 comma list of make ids, 47 op 5 (ignored). 2 for an
    // unknown key or operator, a bad value, or a span over one week.
    int GetFaceRecordByDetail(const CAlarmQueryCond& cond, int& total, QList<CStructFaceRecordLogInfo>& records);
    int GetNonVehicleRecordByDetail(const CAlarmQueryCond& cond, int& total,
                                    QList<CStructNoMotorVheicleRecordLogInfo>& records);
    int GetVehicleRecordByDetail(const CAlarmQueryCond& cond, int& total, QList<CStructVehicleRecordLogInfo>& records);
    // The scene of a mixed-traffic snapshot, drawn again: the key
    // "mix:scene:<id>" only; 2145 and no bytes for any other key (paths and
    // URLs are never opened). Permission 30 or 31.
    int GetSystemPicture(const CAlarmSnapshotPic& scene, CPicFile& picture);
    // The vehicle makes: ids as texts; a name lookup answers 8 for an
    // unknown id and for the makes whose name cannot be given.
    int VehicleGetCarLogoIdList(std::list<QString>& lstId);
    int VehicleGetCarLogoName(const QString& id, QString& name);
    // (Re)loads the make table (login).
    void InitCarLogo();
    // ---- people counting (svc/counting) ----
    // A search sums the stored per-minute counts of the listed channels by
    // units of the local calendar (nReportType 0 minutes, 1 hours, 2 days,
    // 3 months) from nStartTime up to nEndTime (excluded; the last unit is
    // cut there), at most 60 units. It runs in the background as the
    // behaviour searches do: AvGetTreafficSearchPro climbs to 100, then
    // AvGetTrafficData answers one record per listed channel in order
    // (nResult 1 and its counts for a counting channel of an online device,
    // else 0 and no counts). 2 for no channel, more than 512, another type,
    // an empty or reversed range or more than 60 units; 8 for an unknown or
    // stopped id; 14 beyond 16 open searches. Permission 13 (5070).
    int AvSearchPassengerFlow(CTrafficStatisticsCond& cond, qint64& lSearchId);
    int AvGetTreafficSearchPro(qint64 lSearchId, unsigned& progress);
    int AvGetTrafficData(qint64 lSearchId, std::list<CTrafficStatisticsData>& lstData);
    int AvStopTrafficSearch(qint64 lSearchId);

private:
    // The operations whose results go into the operation log
    // (OpLog::Logged), by the public operation of the same name.
    int UserAddElementRun(CUserBean& user);
    int UserModifyElementRun(CUserBean& user);
    int UserDelElementsRun(std::list<qint64>& lstUserId);
    int UserModifyPasswordRun(CUserBean& user);
    int addRoleElementRun(CRoleBean& role);
    int modifyRoleElementRun(CRoleBean& role);
    int delRoleElementRun(std::list<qint64>& lstRoleId);
    int DevAddElementRun(std::list<CDeviceBean>& lstDev);
    int DevModifyElementRun(CDeviceBean& dev);
    int DevDelElementsRun(std::list<qint64>& lstDevId);
    bool MyCloudOwnsAll(const std::list<qint64>& lstDevId);
    int MyCloudDelDevices(std::list<qint64>& lstDevId);
    int MyCloudJoin(const QString& account, qint64 devId);
    int MyCloudLeave(const QString& account, qint64 devId, qint64 installId = 0);
    int AlarmCheckRun(std::list<qint64>& ids, const char* remarks);
    int BehaviorSearchStartRun(tagAlarmType type, const CBehaviorStartCond& cond, unsigned& handle);
    int AvSearchPassengerFlowRun(const CTrafficStatisticsCond& cond, qint64& lSearchId);
    int VideoWallAddWallRun(CVideoWallInfo& wall);
    int VideoWallEditWallRun(CVideoWallInfo& wall);
    int VideoWallDelWallRun(std::list<CBatchTaskResult>& lstWall);
    int SessionLogoutRun();
    int SessionLoginRun(const std::string& address, int port, const std::string& user, const std::string& password,
                        tagLoginFormMode mode, const std::string& text);
    // 0 for an online PTZ channel; 8 unknown, 4 without PTZ, 2035 offline.
    int PtzChannel(CHN_ID chnId);
    // SessionLogin in mode 1: a session to a login device of the full mode.
    int LoginDevSession(const std::string& address, int port, const std::string& user, const std::string& password,
                        const std::string& text);

    CServiceManager();
    ~CServiceManager();
    CServiceManager(const CServiceManager&) = delete;
    CServiceManager& operator=(const CServiceManager&) = delete;

    friend class CServiceManagerPrivate;
    std::unique_ptr<CServiceManagerPrivate> d;
};
