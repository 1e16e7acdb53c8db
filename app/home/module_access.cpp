/*
 * Decides whether a module or page may be offered to the current user. CheckModuleRule is the
 * common core, which looks up the button's capability and permissions in kRules. CheckModuleAccess
 * and CheckPageAccess first ask PageFactory whether there is anything to open, and
 * CheckModuleDiskMode adds the disk mode on top. The checks answer 1 for yes and 0 for no.
 */
#include "module_access.h"

#include "framework/user_rights.h"
#include "page_factory.h"

#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "svc/session/optable.h"
#include "video/grid_panels.h"

#include <QCoreApplication>
#include <QThread>

#include <initializer_list>
#include <vector>

namespace {

// What a module asks for: the capability must be on, and in addition one of the listed permissions
// must be held.
struct AccessRule
{
    tagUiCapability nCapability;
    std::vector<int> lstPermission; // any one suffices; empty: none asked
};

using namespace SvcOps;

// By module button 0..25.
const AccessRule kRules[PAGE_BTN_COUNT] = {
    {UI_CAP_CONTROL_PANEL, {}},              // Control Panel
    {UI_CAP_LIVE, {kLive}},                  // Live View
    {UI_CAP_PLAYBACK, {kPlayback}},          // Playback
    {UI_CAP_EMAP, {kEmapEdit, kEmapView}},   // E-map
    {UI_CAP_WALL, {kWallManage, kWallOperate}}, // Video Wall
    {UI_CAP_VIEW, {kEditView}},              // View
    {UI_CAP_ALARM_CONFIG, {kAlarmConfig}},   // Alarm Configuration
    {UI_CAP_ALARM_RECORD, {}},               // Alarm Records
    {UI_CAP_CLIENT_CONFIG, {kClientConfig}}, // Client Configuration
    {UI_CAP_SEQUENCE, {kEditSequence}},      // Sequence Resource
    {UI_CAP_AUDIO, {kIntercom, kBroadcast}}, // Audio
    {UI_CAP_PEOPLE_COUNTING, {kPeopleCounting}}, // People Counting
    {UI_CAP_ALARM_HOST, {kPartition, kZone}}, // Alarm Control Panel
    {UI_CAP_ACCESS, {kAcsRecords, kDoorControl, kVisitor, kVisitorConfig}}, // Door Access Control
    {UI_CAP_FACE, {kFaceLib, kFaceTask, kFaceLive, kFaceAlarmRecord, kFacePassRecord}}, // Face Recognition
    {UI_CAP_LPR, {kVehicleLib, kVehicleLive, kVehiclePassRecord, kVehicleTask, kVehicleAlarmRecord}}, // LPR
    {UI_CAP_DEVICE, {kDevManage}},           // Device Management
    {UI_CAP_USER, {kUserManage}},            // User Management
    {UI_CAP_RECORD_SCHEDULE, {kRecordSchedule}}, // Recording Schedule: its changes ask it
    {UI_CAP_OPLOG, {}},                      // Operation Log
    {UI_CAP_SCREEN_CONTROL, {}},             // Screen Control
    {UI_CAP_BEHAVIOUR, {kBehaviour}},        // Behavior Search
    {UI_CAP_MIXED, {kMixLive, kMixRecord}},  // Mixed-Traffic Detection
    {UI_CAP_RESOURCE_ID, {}},                // Resource ID
    {UI_CAP_OPERATOR_CONTROL, {}},           // Operator Control
    {UI_CAP_ENV_CONTROL, {}},                // Environment Control
};

// The line number is passed in, because __LINE__ used here would always name this function.
void log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "frame", nLine,
                            strText);
}

// Guards the index into kRules, so it has to run before the table is read.
bool validBtn(PAGE_BTN_E eBtn)
{
    return static_cast<int>(eBtn) >= 0 && static_cast<int>(eBtn) < PAGE_BTN_COUNT;
}

} // namespace

// For the E-map button, a user with kEmapView alone gets 1; with the capability off the answer is
// 0 whatever the permissions are.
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
    // No permission listed, as for the Operation Log: the capability alone decides.
    if (rule.lstPermission.empty())
        return 1;
    for (int nPermission : rule.lstPermission) {
        if (UserRights::Holds(nPermission))
            return 1;
    }
    return 0;
}

// The access check runs each time the hook is asked, not at installation, so it follows the rights
// held at that moment.
void ModuleAccess::InstallSysConfigPaneHook()
{
    GridPanels::SetSysConfigDialog([](QWidget* pParent) { PageFactory::RunDialog(PAGE_BTN_CLIENT_CONFIG, pParent); });
    GridPanels::SetSysConfigOffered([] { return CheckModuleAccess(PAGE_BTN_CLIENT_CONFIG) == 1; });
}

// Live view counts as built when at least one of its four pages exists. A button with no action is
// never built, so CheckModuleAccess refuses it.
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

// Tests this very page, not the module: if only the first live page exists, the module passes but
// the third live page gives 0.
int ModuleAccess::CheckPageAccess(TAB_PAGE_E ePage)
{
    // Negative when the page belongs to no module button.
    const int nBtn = ModuleBtn::GetPageBtn(ePage);
    if (nBtn < 0) {
        log(4, __LINE__, QStringLiteral("Invalid tab page [%1]").arg(static_cast<int>(ePage)));
        return 0;
    }
    if (!PageFactory::HasPage(ePage))
        return 0;
    return CheckModuleRule(static_cast<PAGE_BTN_E>(nBtn));
}

// Any disk mode other than 0 gives 1. Without access to the module the mode is not even read.
int ModuleAccess::CheckModuleDiskMode(PAGE_BTN_E eBtn)
{
    if (CheckModuleAccess(eBtn) != 1)
        return 0;
    int nValue = 0;
    // The instance needs no null test here, since CheckModuleRule gives 1 only when it exists.
    // nValue starts at 0, so if the call leaves it alone the answer is 0.
    CServiceManager::GetInstance()->GetDiskMode(0, nValue);
    return nValue != 0 ? 1 : 0;
}
