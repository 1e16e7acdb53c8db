// The control panel's "Virtual LED" page and LED tools: the LED list tab
// forwards its actions to the attached canvas, and follows the canvas's LED
// list.

#include "wall_ctrlpanel.h"
#include "ui_wall_ctrlpanel.h"

#include "wall_ctrlled.h"

#include "wall/canvas/wall_scene.h"

// The page exists only after this call, and RefreshLedList does nothing before it. The closing
// refresh therefore loads the LEDs the canvas already holds, including those announced while there
// was no page.
void WallCtrlPanel::SetUpLedPage()
{
    // The window page stays the stack's first.
    WndPage();
    m_pLedPage = new WallCtrlLed(ui->stackedWidget);
    m_pLedPage->setObjectName(QStringLiteral("oLED"));
    ui->stackedWidget->addWidget(m_pLedPage);
    connect(m_pLedPage, &WallCtrlLed::sig_AddLed, this, &WallCtrlPanel::OnAddLed);
    connect(m_pLedPage, &WallCtrlLed::sig_EditLed, this, &WallCtrlPanel::OnEditlLed);
    connect(m_pLedPage, &WallCtrlLed::sig_DelLed, this, &WallCtrlPanel::OnDellLed);
    connect(m_pLedPage, &WallCtrlLed::sig_EnableLed, this, &WallCtrlPanel::OnEnablelLed);
    RefreshLedList();
}

void WallCtrlPanel::AttachLedList(WallScene* pScene)
{
    // Dropping the old link first leaves one canvas at most feeding the list. On the first attach
    // the handle is empty and disconnect simply fails.
    disconnect(m_oLedListConn);
    if (pScene)
        m_oLedListConn = connect(pScene, &WallScene::led_list_changed, this, &WallCtrlPanel::RefreshLedList);
    // Reads m_pCurScene, not pScene, so the caller has to store the new canvas before calling
    // this. With no canvas the page is handed an empty list.
    RefreshLedList();
}

void WallCtrlPanel::RefreshLedList()
{
    if (!m_pLedPage)
        return;
    m_pLedPage->SetLedList(m_pCurScene ? m_pCurScene->GetLedList() : std::list<CVideoWallLEDBean>());
}

void WallCtrlPanel::OnAddLed()
{
    if (!NeedScene("pCurScene is null"))
        return;
    // Both corners lie at the origin, so the canvas gets a rectangle of zero size: the button
    // click has no drawn area to pass on.
    QRectF oArea(QPointF(0, 0), QPointF(0, 0));
    m_pCurScene->OnAddLed(oArea);
}

void WallCtrlPanel::OnEditlLed(COMMON_ID lLedId)
{
    if (NeedScene("pCurScene is null"))
        m_pCurScene->OnEditlLed(lLedId);
}

void WallCtrlPanel::OnDellLed(COMMON_ID lLedId)
{
    if (NeedScene("pCurScene is null"))
        m_pCurScene->OnDellLed(lLedId);
}

void WallCtrlPanel::OnEnablelLed(COMMON_ID lLedId, bool bEnable)
{
    if (NeedScene("pCurScene is null"))
        m_pCurScene->OnEnablelLed(lLedId, bEnable);
}

void WallCtrlPanel::on_btnEnable_clicked()
{
    if (NeedScene("pCurScene is null"))
        m_pCurScene->SetAllLedEnable(true);
}

void WallCtrlPanel::on_btnDisable_clicked()
{
    if (NeedScene("pCurScene is null"))
        m_pCurScene->SetAllLedEnable(false);
}
