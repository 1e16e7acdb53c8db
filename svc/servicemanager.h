#pragma once
// The service library's facade: one process-wide instance through which the
// client reaches devices, channels, organisations and the library's notices.
// Every operation returns 0 on success or a result code; on failure the
// out-records are left value-initialised.

#include "beans.h"
#include "observer.h"

#include <QSet>
#include <QString>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

class CServiceManagerPrivate;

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
    int OrgGetExtChnList(ORG_ID orgId, tagChannelType type, unsigned mask, std::list<CChannelBean>& lstChn);
    int DevGetElement(DEV_ID devId, CDeviceBean& dev);
    int DevGetDeviceList(tagDeviceType type, std::list<qint64>& lstDevId);
    int DevGetChannelList(DEV_ID devId, tagChannelType type, unsigned mask, std::list<CChannelBean>& lstChn);
    // The channels of several devices in one go, by device id, each list in
    // display order. Devices without such channels (and ids that are no
    // device) get no entry.
    int DevGetChannelList(const QSet<qint64>& setDevId, tagChannelType type, unsigned mask,
                          std::map<qint64, std::list<CChannelBean>>& mapChn);
    int GetChnInfo(CHN_ID chnId, CChannelBean& chn);
    int DevRefreshAll();

    // Walls. VideoWallGetCap: capability of the walls' decoders; a default
    // wall record (lWallId 0) asks for no particular wall, another id must
    // name a wall (8 otherwise).
    int VideoWallGetCap(CVideoWallInfo& wall, CRXCCapability& cap);

    // Sessions. SessionLogin checks the user's salted hash against the demo
    // installation's server (site file "server"); a password may also come in
    // its CCommonUtil::Encrypt/ClearTextEncrypt form. 5013 wrong user name or
    // password (SessionQueryUserInfo then tells nRemainTimes even without a
    // session), 2065 user locked, 2035 no server at that address. Blocking:
    // call it on a worker thread. Reports group 8 code 54 while it runs.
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
    // The favourites root organisation; -1 and 8 when there is none.
    int GetCollectRoot(qint64& root);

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

    // PTZ. PtzGetPresetList: the channel's presets (number in lId, name) in
    // display order; 8 for an unknown channel, 4 for one without PTZ.
    int PtzGetPresetList(CHN_ID chnId, std::list<CResourceBean>& lstPreset);

private:
    CServiceManager();
    ~CServiceManager();
    CServiceManager(const CServiceManager&) = delete;
    CServiceManager& operator=(const CServiceManager&) = delete;

    friend class CServiceManagerPrivate;
    std::unique_ptr<CServiceManagerPrivate> d;
};
