#include "wall/wall_pane.h"

#include "svc/servicemanager.h"
#include "wall/wall_log.h"
#include "wall/wall_wndinfo.h"

#include <QPointer>

void WallPane::OnWndInfo()
{
    CVideoWallWndDeCodeInfo oInfo;
    const int nRet =
        CServiceManager::GetInstance()->VideoWallGetWndDecodeInfo(m_lWallId, m_nWndId, GetSubWndIndex(), oInfo);
    if (nRet != 0) {
        WallLog("wall_pane", 4, __LINE__,
                QStringLiteral("VideoWallGetWndDecodeInfo failed [%1], wall [%2] window [%3] sub-window [%4]")
                    .arg(nRet)
                    .arg(m_lWallId)
                    .arg(m_nWndId)
                    .arg(GetSubWndIndex()));
        ShowErrNotice(nRet);
        return;
    }
    // On the heap: a window closed while the dialog runs deletes its panes
    // and, with them, the dialog.
    QPointer<WallWndInfo> pDlg = new WallWndInfo(m_oSubWndInfo, oInfo, this);
    WallWndInfo::Run(pDlg.data());
    delete pDlg.data();
}
