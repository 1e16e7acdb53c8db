/*
 * Keeps the window-code display of the control panel's current wall in step between decoder,
 * canvas and button. A click goes to SwitchWndCode, which sends the wanted state;
 * LoadWindowCodeState then reads back what the decoder holds and ShowState puts that on the canvas
 * and the button. The shown state is remembered with the wall it was read from, because the
 * panel's current wall can change between two clicks.
 */
#include "wall_wincode.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "wall/canvas/wall_scene.h"
#include "wall/page/wall_ctrlpanel.h"
#include "wall/wall_log.h"

#include <QPushButton>

namespace {

void WinCodeLog(int nLine, const char* pszText)
{
    WallLog("wall_wincode", 4, nLine, QString::fromLatin1(pszText));
}

} // namespace

tagOsdContent WallWinCode::WndCodeContent(int nEnable)
{
    tagOsdContent oContent;
    oContent.nOsdCount = 1;
    tagOsdContentItem& oItem = oContent.arrItem[0];
    oItem.nOsdEnable = nEnable;
    oItem.nItemFlag = 1;
    oItem.nPosX = 1;
    oItem.nPosY = 1;
    oItem.nOsdKind = OSD_KIND_WND_CODE;
    return oContent;
}

WallWinCode::WallWinCode(WallCtrlPanel* pPanel)
    : QObject(pPanel)
    , m_pPanel(pPanel)
{
    tagOsdCapabilities oCaps;
    CServiceManager::GetInstance()->DecGetOsdCapability(0, oCaps);
    m_bOsdCap = oCaps.nWndCode != 0;
    pPanel->GetBorderBtn()->setVisible(m_bOsdCap);
    connect(pPanel->GetBorderBtn(), &QPushButton::clicked, this, &WallWinCode::slotSetWindowBorder);
    connect(pPanel->GetSortByPosBtn(), &QPushButton::clicked, this, &WallWinCode::OnSortByPos);
}

int WallWinCode::LoadWindowCodeState()
{
    WallScene* pScene = m_pPanel->GetWallScene();
    if (!m_bOsdCap)
        return SVC_ERR_NOT_SUPPORTED;
    if (!pScene)
        return SVC_ERR_FAILED;
    const WALL_ID lWallId = pScene->GetWall().lWallId;
    tagOsdContent oRequest = WndCodeContent(0);
    // The entry used for switching also serves as the query; the call fills it with the decoder's
    // answer.
    oRequest.nQueryType = OSD_KIND_WND_CODE;
    const int nRet = CServiceManager::GetInstance()->DevGetOsdContentInfo(lWallId, oRequest);
    // A failed read leaves m_lReadWall alone, so a wall not read yet is asked again at the next
    // click. With wall 3 read as shown, a failure on wall 5 compares 3 with 5 and shows off.
    if (nRet != 0) {
        WinCodeLog(__LINE__, "DevGetOsdContentInfo Fail!");
        // What the last successful read of this wall gave.
        ShowState(m_lReadWall == lWallId && m_bShown);
        return nRet;
    }
    m_lReadWall = lWallId;
    ShowState(oRequest.nOsdCount > 0 && oRequest.arrItem[0].nOsdEnable != 0);
    return 0;
}

void WallWinCode::slotSetWindowBorder()
{
    WallScene* pScene = m_pPanel->GetWallScene();
    if (!pScene) {
        // The click checked or unchecked the button: it goes back.
        m_pPanel->SetWinCodeChecked(m_bShown);
        return;
    }
    // Not read yet: what the decoder holds, or off when it does not answer.
    if (m_lReadWall != pScene->GetWall().lWallId)
        LoadWindowCodeState();
    // Toggles from the last known state, not from the button, whose check mark the click has
    // already flipped.
    SwitchWndCode(!m_bShown);
}

void WallWinCode::OnSortByPos()
{
    WallScene* pScene = m_pPanel->GetWallScene();
    if (!pScene) {
        WinCodeLog(__LINE__, "pScene is null");
        return;
    }
    // Codes shown during the renumbering would show the old numbers.
    if (m_bOsdCap && m_pPanel->GetBorderBtn()->isChecked())
        SwitchWndCode(false);
    pScene->SortByPos();
}

void WallWinCode::SwitchWndCode(bool bShow)
{
    // Callers make sure there is a scene; it is not checked here.
    const WALL_ID lWallId = m_pPanel->GetWallScene()->GetWall().lWallId;
    tagOsdContent oContent = WndCodeContent(bShow ? 1 : 0);
    const int nSet = CServiceManager::GetInstance()->DevSetOsdContentInfo(lWallId, oContent);
    if (nSet != 0) {
        WinCodeLog(__LINE__, "DevSetOsdContentInfo Fail!");
        ShowErrNotice(nSet);
    }
    // Read back even after a refusal, since the click has changed the button. At most one notice
    // appears: the read's error is told only when the set went through.
    const int nRead = LoadWindowCodeState();
    if (nRead != 0 && nSet == 0)
        ShowErrNotice(nRead);
}

void WallWinCode::ShowState(bool bShow)
{
    m_bShown = bShow;
    if (WallScene* pScene = m_pPanel->GetWallScene())
        pScene->SetShowWndCode(bShow);
    m_pPanel->SetWinCodeChecked(bShow);
    m_pPanel->GetBorderBtn()->setToolTip(bShow ? tr("Hide Win Code") : tr("Show Win Code"));
}
