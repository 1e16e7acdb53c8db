#pragma once
// Shared by the wall tests: the service on the demo site in a temporary data
// folder, canvases on its walls, a stand-in canvas answering a pane's
// conversions, mouse events at global positions and the captured log lines of
// one source.

#include "svc/servicemanager.h"
#include "svc/settings/beans_settings.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "video/video_types.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_panebase.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"

#include "../demo_service.h"
#include "../wall_live_request.h"

#include <QCoreApplication>
#include <QList>
#include <QMouseEvent>
#include <QRectF>
#include <QString>
#include <QTest>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <list>
#include <memory>
#include <optional>

namespace wall_test {

// The service library on the demo site with its data in a temporary folder.
class DemoService
{
public:
    // Points the service at a new data folder and the demo site and starts
    // it; the service's answer (0 when it runs), -1 when the folder cannot
    // be made.
    int Start()
    {
        if (!NewDir())
            return -1;
        return demo_service::StartOnDemoSite(m_pDir->path());
    }

    // Drops the injected failures, the instance, the paths and the folder.
    void Stop()
    {
        svc_test::ClearFailures();
        demo_service::Drop();
        m_pDir.reset();
    }

protected:
    // Makes the new data folder; false when it cannot be made.
    bool NewDir()
    {
        m_pDir.reset(new QTemporaryDir);
        return m_pDir->isValid();
    }

    std::unique_ptr<QTemporaryDir> m_pDir;
};

// The demo site's roaming wall on its decoder, and the cameras of its
// recorder 101.
const qint64 kRoamingWall = 2;
const DEV_ID kRoamingDecoder = 302;

inline CHN_ID DemoCamera(int nChannel)
{
    return MakeChnId(nChannel, 101);
}

// An input of the roaming wall's decoder.
inline CHN_ID DecoderInput(int nInput)
{
    return MakeChnId(nInput, kRoamingDecoder);
}

// A live request for a sub-window of the roaming wall.
inline CVideoWallLiveParam LiveRequest(int nWnd, int nSubWnd, CHN_ID lChnId, int nStream)
{
    return wall_request::Live(kRoamingWall, nWnd, nSubWnd, lChnId, nStream);
}

// The service's record of a window of a wall's current scene.
inline CVideoWallSceneWndBean ServiceWnd(qint64 lWallId, int nWnd)
{
    CVideoWallSceneWndBean oWnd;
    CServiceManager::GetInstance()->VideoWallGetSceneWnd(lWallId, nWnd, oWnd);
    return oWnd;
}

// The service's record of a sub-window of a wall's current scene.
inline CVideoWallSceneSubWndInfo ServiceSubWnd(qint64 lWallId, int nWnd, int nSubWnd)
{
    return ServiceWnd(lWallId, nWnd).m_mapSubWnd[nSubWnd];
}

// The sequence bindings of a wall's current scene as the service keeps them.
inline std::list<CPatrolSceneWndsBindInfo> ServiceBindings(qint64 lWallId)
{
    CVideoWallScene oScene;
    CServiceManager::GetInstance()->VideoWallGetCurScene(lWallId, VIDEOWALL_TYPE_RXC, oScene);
    return oScene.m_lstPatrol;
}

// The service's windows of a wall's current scene; empty when it answers
// non-zero.
inline std::list<CVideoWallSceneWndBean> ServiceWnds(qint64 lWallId)
{
    std::list<CVideoWallSceneWndBean> lstWnd;
    if (CServiceManager::GetInstance()->VideoWallGetSceneWndList(lWallId, lstWnd) != 0)
        lstWnd.clear();
    return lstWnd;
}

// Sets whether a selected window comes to the top in the wall settings; the
// service's answer (0 on success).
inline int SetSelWndOnTop(int nOnTop)
{
    CWallParam oParam;
    oParam.bSelWndOnTop = nOnTop;
    return CServiceManager::GetInstance()->SetSysConfig(SYSCFG_WALL, oParam);
}

// The demo site's service and a window of its roaming wall as the canvas
// builds it, for pane tests; the window holds the capability and the wall
// size its panes read.
class PaneFixture
{
public:
    // Starts the service on the demo site; its answer (0 when it runs).
    int Start() { return m_oSvc.Start(); }

    // Deletes the window, then stops the service; the panes must be gone
    // first.
    void Stop()
    {
        m_pScreen.reset();
        m_oSvc.Stop();
    }

    // Builds window nWnd of the roaming wall as the canvas does (with that
    // sequence binding when given); false when the service has no such
    // window. oRecord receives the service's record of it.
    bool MakeScreen(int nWnd, int nSceneMode, std::optional<qint64> oSeqId = std::nullopt,
                    CVideoWallSceneWndBean* pRecord = nullptr)
    {
        CServiceManager* pSvc = CServiceManager::GetInstance();
        CVideoWallSceneWndBean oWnd;
        if (pSvc->VideoWallGetSceneWnd(kRoamingWall, nWnd, oWnd) != 0)
            return false;
        if (oSeqId)
            oWnd.m_lSeqId = *oSeqId;
        CVideoWallInfo oWall;
        pSvc->VideoWallGetWall(kRoamingWall, oWall);
        pSvc->VideoWallGetCap(oWall, m_oCap);
        m_pScreen.reset(new WallScreen(&m_lMaxX, &m_lMaxY, kRoamingWall, oWnd, &m_oCap,
                                       static_cast<tagVideoWallType>(oWall.nType), nSceneMode, nullptr));
        if (pRecord)
            *pRecord = oWnd;
        return true;
    }

    // Builds the window (with that sequence binding when given) and one pane
    // of it holding the service's record of the sub-window; null when the
    // service has no such window.
    std::unique_ptr<WallPane> MakePane(int nWnd, int nSubWnd, int nSceneMode,
                                       std::optional<qint64> oSeqId = std::nullopt)
    {
        CVideoWallSceneWndBean oWnd;
        if (!MakeScreen(nWnd, nSceneMode, oSeqId, &oWnd))
            return nullptr;
        std::unique_ptr<WallPane> pPane(new WallPane(kRoamingWall, nWnd, nSceneMode, m_pScreen.get()));
        CVideoWallSceneSubWndInfo oSub = oWnd.m_mapSubWnd[nSubWnd];
        oSub.nSubWndId = nSubWnd;
        pPane->SetSubWndInfo(&oSub);
        return pPane;
    }

    // Builds window nWnd as MakeScreen does and shows it at 640 x 480; its
    // first pane, null when the window is not built or shown or has no pane.
    WallPane* ShowScreen(int nWnd, int nSceneMode)
    {
        if (!MakeScreen(nWnd, nSceneMode))
            return nullptr;
        m_pScreen->resize(640, 480);
        m_pScreen->show();
        if (!QTest::qWaitForWindowExposed(m_pScreen.get()) || m_pScreen->GetPaneList().isEmpty())
            return nullptr;
        return m_pScreen->GetPaneList().first();
    }

    // Deletes the window (and the panes it holds).
    void DeleteScreen() { m_pScreen.reset(); }
    WallScreen* Screen() const { return m_pScreen.get(); }
    const CRXCCapability& Cap() const { return m_oCap; }

private:
    DemoService m_oSvc;
    std::unique_ptr<WallScreen> m_pScreen;
    CRXCCapability m_oCap;
    qint64 m_lMaxX = 3 * WALL_POS_UNITS;
    qint64 m_lMaxY = 3 * WALL_POS_UNITS;
};

// Registers the types the canvas and its panes send through queued signals.
// A template so that the registration is instantiated where it is called,
// after any declaration of these types the test makes itself.
template <typename TScreen = WallScreen, typename TPane = WallPane>
void RegisterCanvasMetaTypes()
{
    qRegisterMetaType<TScreen*>();
    qRegisterMetaType<TPane*>();
    qRegisterMetaType<CEventBean>("CEventBean");
    RegisterVideoMetaTypes();
}

// Changes a wall's record and capability before a canvas takes them.
typedef std::function<void(CVideoWallInfo&, CRXCCapability&)> WallEdit;

// A shown 600 x 600 canvas (bLoadScene as the canvas takes it) in that scene
// mode with the wall's record and capability as the service gives them,
// changed by fnEdit first when given. No scene is loaded.
inline std::unique_ptr<WallScene> MakeCanvas(qint64 lWallId, bool bLoadScene = true, int nSceneMode = 1,
                                             const WallEdit& fnEdit = {})
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallInfo oWall;
    CRXCCapability oCap;
    pSvc->VideoWallGetWall(lWallId, oWall);
    pSvc->VideoWallGetCap(oWall, oCap);
    if (fnEdit)
        fnEdit(oWall, oCap);
    std::unique_ptr<WallScene> pCanvas(new WallScene(bLoadScene));
    pCanvas->SetSceneMode(nSceneMode);
    pCanvas->resize(600, 600);
    pCanvas->show();
    pCanvas->SetWallInfo(oWall, oCap);
    return pCanvas;
}

// Gives a shown canvas, at its present size, the wall's record and
// capability as the service gives them (the capability also into oCap) and
// loads the wall's current scene; the service's first non-zero answer, 0
// when all went well.
inline int ShowWall(WallScene* pCanvas, qint64 lWallId, CRXCCapability& oCap)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallInfo oWall;
    int nRet = pSvc->VideoWallGetWall(lWallId, oWall);
    if (nRet == 0)
        nRet = pSvc->VideoWallGetCap(oWall, oCap);
    if (nRet != 0)
        return nRet;
    pCanvas->SetBaseSize(pCanvas->width(), pCanvas->height());
    pCanvas->SetWallInfo(oWall, oCap);
    pCanvas->LoadCurScene();
    return 0;
}

// The canvas's pane of the window with that id, null when none.
inline WallScreen* PaneOf(const WallScene* pCanvas, int nWndId)
{
    for (WallScreen* pScreen : pCanvas->GetScreenList())
    {
        if (pScreen->GetWndId() == nWndId)
            return pScreen;
    }
    return nullptr;
}

// Stands in for the canvas: answers a pane's conversions at once, at
// dUnits position units per pixel.
class TestCanvas : public QWidget
{
public:
    TestCanvas(int nWidth, int nHeight, int nWallCols, int nWallRows, double dUnits)
        : m_lMaxX(nWallCols * qint64(WALL_POS_UNITS)), m_lMaxY(nWallRows * qint64(WALL_POS_UNITS)), m_dUnits(dUnits)
    {
        resize(nWidth, nHeight);
    }

    // Answers the pane's conversions between pixels and positions.
    void Connect(WallPaneBase* pPane)
    {
        QObject::connect(pPane, &WallPaneBase::convert_screen_2_pos_x, this,
                         [this](int nX, qint32& lPos) { lPos = static_cast<qint32>(nX * m_dUnits); });
        QObject::connect(pPane, &WallPaneBase::convert_screen_2_pos_y, this,
                         [this](int nY, qint32& lPos) { lPos = static_cast<qint32>(nY * m_dUnits); });
        QObject::connect(pPane, &WallPaneBase::convert_pos_2_screen, this, [this](QRectF oPos, QRectF& oRect) {
            oRect = QRectF(oPos.x() / m_dUnits, oPos.y() / m_dUnits, oPos.width() / m_dUnits,
                           oPos.height() / m_dUnits);
        });
    }

    // Also answers the conversion to output pixels with m_oPixel, keeping
    // the areas asked in m_lstAsked.
    void ConnectPixel(WallPaneBase* pPane)
    {
        QObject::connect(pPane, &WallPaneBase::convert_pos_2_pixel, this, [this](QRectF oPos, QRectF& oPixel) {
            m_lstAsked.append(oPos);
            oPixel = m_oPixel;
        });
    }

    qint64 m_lMaxX;
    qint64 m_lMaxY;
    QRectF m_oPixel;          // the answer to convert_pos_2_pixel
    QList<QRectF> m_lstAsked; // areas asked to convert to output pixels

private:
    const double m_dUnits;
};

// Sends a mouse event at a global position to the widget.
inline void SendMouse(QWidget* pWidget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                      const QPoint& ptGlobal)
{
    QMouseEvent oEvent(type, pWidget->mapFromGlobal(ptGlobal), ptGlobal, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(pWidget, &oEvent);
}

inline void Hover(QWidget* pWidget, const QPoint& ptGlobal)
{
    SendMouse(pWidget, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, ptGlobal);
}

inline void Press(QWidget* pWidget, const QPoint& ptGlobal, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(pWidget, QEvent::MouseButtonPress, button, button, ptGlobal);
}

inline void Drag(QWidget* pWidget, const QPoint& ptGlobal)
{
    SendMouse(pWidget, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, ptGlobal);
}

inline void Release(QWidget* pWidget, const QPoint& ptGlobal, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(pWidget, QEvent::MouseButtonRelease, button, Qt::NoButton, ptGlobal);
}

// The captured log lines of one source file.
inline QList<svc_test::LogLine> LogOf(const QList<svc_test::LogLine>& lstAll, const char* pszSource)
{
    QList<svc_test::LogLine> lstLines;
    for (const svc_test::LogLine& line : lstAll)
    {
        if (line.source == QLatin1String(pszSource))
            lstLines.append(line);
    }
    return lstLines;
}

inline QList<svc_test::LogLine> LogOf(const char* pszSource)
{
    return LogOf(svc_test::CapturedLog(), pszSource);
}

// True when the lines hold that text of that source at that level.
inline bool HasLine(const QList<svc_test::LogLine>& lstLines, const char* pszSource, int nLevel,
                    const QString& strText)
{
    for (const svc_test::LogLine& line : lstLines)
    {
        if (line.level == nLevel && line.source == QLatin1String(pszSource) && line.text == strText)
            return true;
    }
    return false;
}

} // namespace wall_test
