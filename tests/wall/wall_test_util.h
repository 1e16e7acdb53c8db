#pragma once
// Shared by the wall tests: the service on the demo site in a temporary data
// folder, a stand-in canvas answering a pane's conversions, mouse events at
// global positions and the captured log lines of one source.

#include "svc/servicemanager.h"
#include "svc/svc_testseam.h"
#include "wall/wall_panebase.h"

#include "../demo_service.h"

#include <QCoreApplication>
#include <QList>
#include <QMouseEvent>
#include <QRectF>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <list>
#include <memory>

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
        m_pDir.reset(new QTemporaryDir);
        if (!m_pDir->isValid())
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

private:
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

// The service's record of a sub-window of a wall's current scene.
inline CVideoWallSceneSubWndInfo ServiceSubWnd(qint64 lWallId, int nWnd, int nSubWnd)
{
    CVideoWallSceneWndBean oWnd;
    CServiceManager::GetInstance()->VideoWallGetSceneWnd(lWallId, nWnd, oWnd);
    return oWnd.m_mapSubWnd[nSubWnd];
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

// Stands in for the canvas: answers a pane's conversions at once, at
// dUnits position units per pixel.
class TestCanvas : public QWidget
{
public:
    TestCanvas(int nWidth, int nHeight, int nWallCols, int nWallRows, double dUnits)
        : m_lMaxX(nWallCols * 10080LL), m_lMaxY(nWallRows * 10080LL), m_dUnits(dUnits)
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
