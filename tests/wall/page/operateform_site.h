#pragma once
// The wall operation page on the demo site, logged in as the administrator,
// showing the 3 x 3 RXC wall (windows 1, 2 and 3); shared by the page's
// sequence and scene tests.

#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_ctrlpanel.h"
#include "wall/page/wall_operateform.h"
#include "wall/page/wall_videowall.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "tests/demo_service.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace operateform_site {

const WALL_ID kRxcWall = 2;
const qint64 kTour = 1;         // "Entrance Tour"
const qint64 kParking = 2;      // "Parking Round"

class Site
{
public:
    // Starts the service, logs in and opens the page on the RXC wall; false
    // when any step fails. Notices up to then are handled.
    // fnBeforePage runs once the service runs, before the page is made.
    bool Open(const std::function<void()>& fnBeforePage = nullptr)
    {
        if (m_oSvc.Start() != 0 || demo_service::LoginAdmin() != 0)
            return false;
        if (fnBeforePage)
            fnBeforePage();
        m_pPage.reset(new WallOperateForm);
        m_pPage->resize(1280, 800);
        m_pPage->InitPage();
        m_pPage->show();
        if (!QTest::qWaitForWindowExposed(m_pPage.get()))
            return false;
        CVideoWallInfo oWall;
        if (Svc()->VideoWallGetWall(kRxcWall, oWall) != 0)
            return false;
        m_pPage->OnSwitchWall(oWall);
        Settle();
        return m_pPage->GetCurWallId() == kRxcWall && Scene() != nullptr;
    }

    void Close()
    {
        m_pPage.reset();
        m_oSvc.Stop();
    }

    // Lets the service's notices so far reach the page.
    void Settle()
    {
        svc_test::WaitForEvents();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    static CServiceManager* Svc() { return CServiceManager::GetInstance(); }
    WallOperateForm* Page() const { return m_pPage.get(); }
    WallArea* Area() const { return m_pPage->findChild<WallArea*>(QStringLiteral("oWallArea")); }
    WallCtrlPanel* CtrlPanel() const { return m_pPage->findChild<WallCtrlPanel*>(QStringLiteral("oCtrlPanel")); }
    WallScene* Scene() const
    {
        WallArea* pArea = Area();
        WallVideoWall* pWall = pArea ? pArea->GetCurVideoWall() : nullptr;
        return pWall ? pWall->GetWallScene() : nullptr;
    }
    WallScreen* Screen(int nWndId) const { return Scene() ? Scene()->FindScreen(nWndId) : nullptr; }
    // Makes window nWndId the canvas's selected window; false without it.
    bool Select(int nWndId)
    {
        WallScreen* pScreen = Screen(nWndId);
        if (!pScreen)
            return false;
        Scene()->OnScreenSelected(pScreen, false);
        return Scene()->GetSelScreen() == pScreen;
    }

private:
    demo_service::Fixture m_oSvc;
    std::unique_ptr<WallOperateForm> m_pPage;
};

} // namespace operateform_site
