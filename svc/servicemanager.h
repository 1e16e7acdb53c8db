#pragma once
// The service library's facade: one process-wide instance through which the
// client reaches devices, channels, organisations and the library's notices.
// Every operation returns 0 on success or a result code; on failure the
// out-records are left value-initialised.

#include "beans.h"
#include "observer.h"

#include <QString>
#include <list>
#include <memory>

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
    // OrgGetOrgList lists the physical tree (ordinary and domain
    // organisations); OrgGetSubOrgList the direct children of one type.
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
    int GetChnInfo(CHN_ID chnId, CChannelBean& chn);
    int DevRefreshAll();

private:
    CServiceManager();
    ~CServiceManager();
    CServiceManager(const CServiceManager&) = delete;
    CServiceManager& operator=(const CServiceManager&) = delete;

    friend class CServiceManagerPrivate;
    std::unique_ptr<CServiceManagerPrivate> d;
};
