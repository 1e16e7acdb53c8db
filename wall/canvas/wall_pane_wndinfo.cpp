#include "wall_pane.h"

#include "wall_wndinfo.h"

#include <QPointer>

void WallPane::OnWndInfo()
{
    CVideoWallWndDeCodeInfo oInfo;
    if (WallWndInfo::QueryDecodeInfo(m_lWallId, m_nWndId, GetSubWndIndex(), oInfo) != 0)
        return;
    // On the heap: a window closed while the dialog runs deletes its panes
    // and, with them, the dialog.
    QPointer<WallWndInfo> pDlg = new WallWndInfo(m_oSubWndInfo, oInfo, this);
    WallWndInfo::Run(pDlg.data());
    delete pDlg.data();
}
