#include "module_access.h"

#include "page_factory.h"

#include "svc/servicemanager.h"
#include "svc/session/optable.h"
#include "video/grid_panels.h"

#include <QCoreApplication>
#include <QThread>

#include <initializer_list>
#include <vector>

namespace {

struct AccessRule
{
    int nCapability;
    std::vector<int> lstPermission; // any one suffices; empty: none asked
};

using namespace SvcOps;

// By module button 0..25.
const AccessRule kRules[PAGE_BTN_COUNT] = {
    {0, {}},                        // Control Panel
    {1, {kLive}},                   // Live View
    {4, {kPlayback}},               // Playback
    {15, {kEmapEdit, kEmapView}},   // E-map
    {7, {kWallManage, kWallOperate}}, // Video Wall
    {3, {kEditView}},               // View
    {8, {kAlarmConfig}},            // Alarm Configuration
    {9, {}},                        // Alarm Records
    {13, {kClientConfig}},          // Client Configuration
    {2, {kEditSequence}},           // Sequence Resource
    {11, {kIntercom, kBroadcast}},  // Audio
    {12, {kPeopleCounting}},        // People Counting
    {10, {kPartition, kZone}},      // Alarm Control Panel
    {14, {kAcsRecords, kDoorControl, kVisitor, kVisitorConfig}}, // Door Access Control
    {18, {kFaceLib, kFaceTask, kFaceLive, kFaceAlarmRecord, kFacePassRecord}}, // Face Recognition
    {19, {kVehicleLib, kVehicleLive, kVehiclePassRecord, kVehicleTask, kVehicleAlarmRecord}}, // LPR
    {5, {kDevManage}},              // Device Management
    {6, {kUserManage}},             // User Management
    {16, {kRecordSchedule}},        // Recording Schedule: its changes ask it
    {17, {}},                       // Operation Log
    {20, {}},                       // Screen Control
    {21, {kBehaviour}},             // Behavior Search
    {22, {kMixLive, kMixRecord}},   // Mixed-Traffic Detection
    {23, {}},                       // Resource ID
    {24, {}},                       // Operator Control
    {27, {}},                       // Environment Control
};

void log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "frame", nLine,
                            strText);
}

bool validBtn(PAGE_BTN_E eBtn)
{
    return static_cast<int>(eBtn) >= 0 && static_cast<int>(eBtn) < PAGE_BTN_COUNT;
}

} // namespace

int ModuleAccess::CheckModuleRule(PAGE_BTN_E eBtn)
{
    if (!validBtn(eBtn)) {
        log(4, __LINE__, QStringLiteral("Invalid btn [%1]").arg(static_cast<int>(eBtn)));
        return 0;
    }
    const AccessRule& rule = kRules[eBtn];
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (!pSvc || pSvc->GetUiCapability(rule.nCapability) == 0)
        return 0;
    if (rule.lstPermission.empty())
        return 1;
    for (int nPermission : rule.lstPermission) {
        if (pSvc->SessionQueryUserPermission(nPermission) == 1)
            return 1;
    }
    return 0;
}

void ModuleAccess::InstallSysConfigPaneHook()
{
    GridPanels::SetSysConfigDialog([](QWidget* pParent) { PageFactory::RunDialog(PAGE_BTN_CLIENT_CONFIG, pParent); });
    GridPanels::SetSysConfigOffered([] { return CheckModuleAccess(PAGE_BTN_CLIENT_CONFIG) == 1; });
}

bool ModuleAccess::IsModuleBuilt(PAGE_BTN_E eBtn)
{
    switch (ModuleBtn::GetBtnAction(eBtn)) {
    case ModuleBtn::ActionPage:
        return PageFactory::HasPage(ModuleBtn::GetBtnPage(eBtn));
    case ModuleBtn::ActionLive:
        for (TAB_PAGE_E ePage : {TAB_PAGE_LIVE1, TAB_PAGE_LIVE2, TAB_PAGE_LIVE3, TAB_PAGE_LIVE4}) {
            if (PageFactory::HasPage(ePage))
                return true;
        }
        return false;
    case ModuleBtn::ActionDialog:
        return PageFactory::HasDialog(eBtn);
    case ModuleBtn::ActionNone:
        break;
    }
    return false;
}

int ModuleAccess::CheckModuleAccess(PAGE_BTN_E eBtn)
{
    if (!validBtn(eBtn)) {
        log(4, __LINE__, QStringLiteral("Invalid btn [%1]").arg(static_cast<int>(eBtn)));
        return 0;
    }
    // A module that cannot open anything is never offered.
    if (!IsModuleBuilt(eBtn))
        return 0;
    return CheckModuleRule(eBtn);
}

int ModuleAccess::CheckPageAccess(TAB_PAGE_E ePage)
{
    const int nBtn = ModuleBtn::GetPageBtn(ePage);
    if (nBtn < 0) {
        log(4, __LINE__, QStringLiteral("Invalid tab page [%1]").arg(static_cast<int>(ePage)));
        return 0;
    }
    if (!PageFactory::HasPage(ePage))
        return 0;
    return CheckModuleRule(static_cast<PAGE_BTN_E>(nBtn));
}

int ModuleAccess::CheckModuleDiskMode(PAGE_BTN_E eBtn)
{
    if (CheckModuleAccess(eBtn) != 1)
        return 0;
    int nValue = 0;
    CServiceManager::GetInstance()->GetDiskMode(0, nValue);
    return nValue != 0 ? 1 : 0;
}
