#include "page_factory.h"

#include "app/frame/customform.h"
#include "app/frame/frame.h"

#include "access/accessctrl_form.h"
#include "alarm/alarmrecord_form.h"
#include "audio/audio_form.h"
#include "alarm/config/voalarmconfig_form.h"
#include "alarm/host/alarmhost_form.h"
#include "behaviour/behavior_form.h"
#include "counting/passenger_form.h"
#include "central/centralcontrol_form.h"
#include "devmgr/devmanage_form.h"
#include "emap/mapform.h"
#include "face/face_form.h"
#include "mixed/mixdetection_form.h"
#include "vehicle/vehicle_form.h"
#include "framework/pageform.h"
#include "live/live_form.h"
#include "live/view/viewconfig_form.h"
#include "oplog/log_form.h"
#include "recplan/recplan_form.h"
#include "playback/page/playback_form.h"
#include "sequence/patrol_form.h"
#include "sysconfig/tksysconfigdlg.h"
#include "user/usermanage_form.h"
#include "video/screen_ids.h"
#include "wall/page/wall_operateform.h"
#include "wall/page/resorder_form.h"
#include "wall/screen/wall_configform.h"
#include "wall/kvm/kvm_walloperateform.h"

#include <QButtonGroup>
#include <QMutex>

#include <map>

namespace {

// Where the main window keeps its pages: a page built there is polished once
// (a move into another parent applies the style sheet to it all again).
QWidget* parentIn(Frame* pFrame)
{
    return pFrame ? pFrame->PageParent() : nullptr;
}

// A live view page for its screen (0, 2, 3, 4).
PageForm* newLivePage(qint64 lScreen, Frame* pFrame)
{
    auto* pPage = new LiveForm(lScreen, 0, parentIn(pFrame));
    if (pFrame)
        pPage->ConnectSessionEvents();
    return pPage;
}

// The pages of the modules built so far, one line each. A creator builds
// the page in the main window's page holder and connects it to the window.
std::map<int, PageFactory::PageCreator> builtInPages()
{
    return {
        {TAB_PAGE_HOME, [](Frame* pFrame) -> PageForm* {
             auto* pPage = new CustomForm(parentIn(pFrame));
             if (pFrame) {
                 for (QButtonGroup* pGroup : {pPage->GetCommonGroup(), pPage->GetBasicGroup()}) {
                     QObject::connect(pGroup, &QButtonGroup::idClicked, pFrame,
                                      &Frame::showTab_slot);
                 }
             }
             return pPage;
         }},
        {TAB_PAGE_PLAYBACK, [](Frame* pFrame) -> PageForm* {
             auto* pPage = new PlayBackForm(ScreenId::kPlayback, parentIn(pFrame));
             if (pFrame)
                 pPage->ConnectSessionEvents();
             return pPage;
         }},
        {TAB_PAGE_PATROL, [](Frame* pFrame) -> PageForm* { return new PatrolForm(parentIn(pFrame)); }},
        {TAB_PAGE_WALL_OPERATE, [](Frame* pFrame) -> PageForm* {
             auto* pPage = new WallOperateForm(parentIn(pFrame));
             if (pFrame)
                 pPage->ConnectSessionEvents();
             return pPage;
         }},
        {TAB_PAGE_RES_ORDER, [](Frame* pFrame) -> PageForm* { return new ResOrderForm(parentIn(pFrame)); }},
        {TAB_PAGE_LIVE1, [](Frame* pFrame) -> PageForm* { return newLivePage(ScreenId::kLive1, pFrame); }},
        {TAB_PAGE_LIVE2, [](Frame* pFrame) -> PageForm* { return newLivePage(ScreenId::kLive2, pFrame); }},
        {TAB_PAGE_LIVE3, [](Frame* pFrame) -> PageForm* { return newLivePage(ScreenId::kLive3, pFrame); }},
        {TAB_PAGE_LIVE4, [](Frame* pFrame) -> PageForm* { return newLivePage(ScreenId::kLive4, pFrame); }},
        {TAB_PAGE_WALL_CONFIG, [](Frame* pFrame) -> PageForm* { return new WallConfigForm(parentIn(pFrame)); }},
        {TAB_PAGE_KVM_WALL, [](Frame* pFrame) -> PageForm* { return new KVM_WallOperateForm(parentIn(pFrame)); }},
        {TAB_PAGE_VIEW_CONFIG, [](Frame* pFrame) -> PageForm* { return new ViewConfigForm(parentIn(pFrame)); }},
        {TAB_PAGE_ALARM_RECORD, [](Frame* pFrame) -> PageForm* {
             auto* pPage = new AlarmRecordForm(parentIn(pFrame));
             if (pFrame)
                 QObject::connect(pPage, &AlarmRecordForm::sigShowAlarmLive, pFrame, &Frame::slotShowView);
             return pPage;
         }},
        {TAB_PAGE_EMAP, [](Frame* pFrame) -> PageForm* { return new MapForm(parentIn(pFrame)); }},
        {TAB_PAGE_ALARM_CONFIG, [](Frame* pFrame) -> PageForm* { return new VoAlarmConfigForm(parentIn(pFrame)); }},
        {TAB_PAGE_ALARM_HOST, [](Frame* pFrame) -> PageForm* { return new AlarmHostForm(parentIn(pFrame)); }},
        {TAB_PAGE_DEV_MANAGE, [](Frame* pFrame) -> PageForm* { return new DevManageForm(parentIn(pFrame)); }},
        {TAB_PAGE_USER_MANAGE, [](Frame* pFrame) -> PageForm* { return new CUserManageForm(parentIn(pFrame)); }},
        {TAB_PAGE_REC_PLAN, [](Frame* pFrame) -> PageForm* { return new RecPlanForm(parentIn(pFrame)); }},
        {TAB_PAGE_LOG, [](Frame* pFrame) -> PageForm* { return new LogForm(parentIn(pFrame)); }},
        {TAB_PAGE_BEHAVIOR, [](Frame* pFrame) -> PageForm* { return new BehaviorForm(parentIn(pFrame)); }},
        {TAB_PAGE_PASSENGER, [](Frame* pFrame) -> PageForm* { return new PassengerForm(parentIn(pFrame)); }},
        {TAB_PAGE_AUDIO, [](Frame* pFrame) -> PageForm* { return new AudioForm(parentIn(pFrame)); }},
        {TAB_PAGE_FACE, [](Frame* pFrame) -> PageForm* { return new FaceForm(parentIn(pFrame)); }},
        {TAB_PAGE_VEHICLE, [](Frame* pFrame) -> PageForm* { return new VehicleForm(parentIn(pFrame)); }},
        {TAB_PAGE_ACCESS_CTRL, [](Frame* pFrame) -> PageForm* { return new AccessCtrlForm(parentIn(pFrame)); }},
        {TAB_PAGE_MIX_DETECTION, [](Frame* pFrame) -> PageForm* { return new MixDetectionForm(parentIn(pFrame)); }},
        {TAB_PAGE_CENTRAL_CONTROL, [](Frame* pFrame) -> PageForm* {
             auto* pPage = new CentralControlForm(parentIn(pFrame));
             pPage->SetProjectDir(&Frame::ProjectDir);
             if (pFrame) {
                 QObject::connect(pPage, &CentralControlForm::sigCanDecompression, pFrame, &Frame::slotDecompression);
                 pPage->ReloadProject();
             }
             return pPage;
         }},
    };
}

// The module dialogs built so far (button 8: the client configuration).
std::map<int, PageFactory::DialogRunner> builtInDialogs()
{
    return {
        {PAGE_BTN_CLIENT_CONFIG, [](QWidget* pParent) {
             TKSysConfigDlg oDlg(pParent);
             oDlg.exec();
         }},
    };
}

struct Registry
{
    QMutex mutex;
    std::map<int, PageFactory::PageCreator> pages = builtInPages();
    std::map<int, PageFactory::DialogRunner> dialogs = builtInDialogs();
};

Registry& registry()
{
    static Registry s_registry;
    return s_registry;
}

} // namespace

bool PageFactory::HasPage(TAB_PAGE_E ePage)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    return r.pages.count(static_cast<int>(ePage)) != 0;
}

PageForm* PageFactory::NewPage(TAB_PAGE_E ePage, Frame* pFrame)
{
    PageCreator fnCreator;
    {
        Registry& r = registry();
        QMutexLocker lock(&r.mutex);
        auto it = r.pages.find(static_cast<int>(ePage));
        if (it == r.pages.end())
            return nullptr;
        fnCreator = it->second;
    }
    return fnCreator(pFrame);
}

bool PageFactory::HasDialog(PAGE_BTN_E eBtn)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    return r.dialogs.count(static_cast<int>(eBtn)) != 0;
}

bool PageFactory::RunDialog(PAGE_BTN_E eBtn, QWidget* pParent)
{
    DialogRunner fnRunner;
    {
        Registry& r = registry();
        QMutexLocker lock(&r.mutex);
        auto it = r.dialogs.find(static_cast<int>(eBtn));
        if (it == r.dialogs.end())
            return false;
        fnRunner = it->second;
    }
    fnRunner(pParent);
    return true;
}

namespace {

// Puts fn under key (an empty fn removes the entry); answers the previous one.
template <class Fn>
Fn replaceEntry(std::map<int, Fn>& entries, int nKey, Fn fn)
{
    QMutexLocker lock(&registry().mutex);
    Fn fnOld;
    auto it = entries.find(nKey);
    if (it != entries.end()) {
        fnOld = std::move(it->second);
        entries.erase(it);
    }
    if (fn)
        entries[nKey] = std::move(fn);
    return fnOld;
}

} // namespace

PageFactory::PageCreator PageFactory::SetPageCreator(TAB_PAGE_E ePage, PageCreator fnCreator)
{
    return replaceEntry(registry().pages, static_cast<int>(ePage), std::move(fnCreator));
}

PageFactory::DialogRunner PageFactory::SetDialogRunner(PAGE_BTN_E eBtn, DialogRunner fnRunner)
{
    return replaceEntry(registry().dialogs, static_cast<int>(eBtn), std::move(fnRunner));
}
