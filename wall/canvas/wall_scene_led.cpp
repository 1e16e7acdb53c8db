// Virtual LEDs on the wall canvas: one pane per LED of the scene, adding and
// editing them with the LED editor, moving, enabling and deleting them
// through the service, the answers to the editor (conversions, counts, area
// check, automatic size) and the service's LED notices.

#include "wall_scene.h"
#include "wall_scene_p.h"

#include "led_text_layout.h"
#include "wall_customscreen.h"
#include "wall_ledinfo.h"
#include "wall_ledpane.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/servicemanager.h"

using namespace wall_scene_p;

namespace {

const double kDefaultLedBottom = 5040;    // half a screen row

} // namespace

// ---- panes -------------------------------------------------------------------------

WallLedPane* WallScene::FindLedPane(COMMON_ID lLedId) const
{
    // The scene keeps ownership of the returned pane. RemoveLedPane() and ClearLedPanes() delete
    // panes, so do not hold the pointer across them.
    for (WallLedPane* pPane : m_lstLedPane) {
        if (pPane->GetLedId() == lLedId)
            return pPane;
    }
    return nullptr;
}

// Builds a pane from the record and adds it to m_lstLedPane, but does not touch m_oScene.m_lstLed.
// UpdateLedPane() adds the record itself, while BuildLedPanes() works from records already there.
WallLedPane* WallScene::CreateLedPane(CVideoWallLEDBean& oBean)
{
    WallLedPane* pPane = new WallLedPane(&m_lMaxXPos, &m_lMaxYPos, this);
    connect(pPane, &WallLedPane::led_moved, this, &WallScene::onLedPaneMoved);
    connect(pPane, &WallPaneBase::convert_screen_2_pos_x, this, &WallScene::OnScreen2PosX);
    connect(pPane, &WallPaneBase::convert_screen_2_pos_y, this, &WallScene::OnScreen2PosY);
    connect(pPane, &WallPaneBase::convert_pos_2_screen, this, &WallScene::OnPos2Screen);
    connect(pPane, &WallPaneBase::convert_pos_2_pixel, this, &WallScene::OnPos2Pixel);
    connect(pPane, &WallLedPane::cal_RealPointSize, this, &WallScene::OnCalRealPointSize);
    // This connection runs the other way, from the scene to the panes, so one emit switches the
    // coordinates of all of them.
    connect(this, &WallScene::show_led_coord, pPane, &WallLedPane::OnShowCoord);
    connect(pPane, &WallLedPane::led_closed, this, &WallScene::OnDellLed);
    connect(pPane, &WallLedPane::led_edited, this, &WallScene::OnEditlLed);
    connect(pPane, &WallLedPane::led_enabled, this, &WallScene::OnEnablelLed);
    pPane->SetArea(oBean.rcArea);
    pPane->SetContent(oBean);
    pPane->SetBackground(oBean);
    pPane->SetTextAlign(oBean);
    pPane->SetLedEnabled(oBean.nEnable != 0);
    pPane->SetLedId(oBean.lId);
    // A pane created while the editor is open has missed the show_led_coord signal and gets the
    // current state directly.
    pPane->OnShowCoord(m_bLedEditing);
    pPane->setVisible(m_nShowType == 1);
    m_lstLedPane.append(pPane);
    return pPane;
}

// Updates the pane and the record with the bean's ID, or creates both if there is no such pane.
// The editor's previews rely on this: the first one creates the pane, and later ones with the same
// ID change it instead of adding another.
void WallScene::UpdateLedPane(CVideoWallLEDBean& oBean)
{
    WallLedPane* pPane = FindLedPane(oBean.lId);
    if (!pPane) {
        CreateLedPane(oBean);
        m_oScene.m_lstLed.push_back(oBean);
        return;
    }
    pPane->SetArea(oBean.rcArea);
    pPane->SetContent(oBean);
    pPane->SetBackground(oBean);
    pPane->SetTextAlign(oBean);
    pPane->SetLedEnabled(oBean.nEnable != 0);
    for (CVideoWallLEDBean& oLed : m_oScene.m_lstLed) {
        if (oLed.lId == oBean.lId) {
            oLed = oBean;
            break;
        }
    }
}

// Pane and record are looked up separately, since either may exist without the other:
// DeleteAllLeds() clears the records and leaves the panes. Returns true if at least one of them
// was removed.
bool WallScene::RemoveLedPane(COMMON_ID lLedId)
{
    bool bPane = false;
    if (WallLedPane* pPane = FindLedPane(lLedId)) {
        // Taken out of the list before it is deleted, so the list does not hold a dangling
        // pointer.
        m_lstLedPane.removeOne(pPane);
        delete pPane;
        bPane = true;
    }
    for (auto it = m_oScene.m_lstLed.begin(); it != m_oScene.m_lstLed.end(); ++it) {
        if (it->lId == lLedId) {
            m_oScene.m_lstLed.erase(it);
            // Returning at once matters: erase() has invalidated the iterator, and the loop must
            // not advance it.
            return true;
        }
    }
    return bPane;
}

// Fills the scene it is given, which need not be m_oScene. If the read fails, that scene keeps the
// list it had and the failure is logged.
void WallScene::LoadLedList(CVideoWallScene& oScene)
{
    std::list<CVideoWallLEDBean> lstLed;
    const int nRet = CServiceManager::GetInstance()->VideoWallGetLEDList(m_oWallInfo.lWallId, lstLed);
    if (nRet == 0)
        oScene.m_lstLed = lstLed;
    else
        Log(4, __LINE__, QStringLiteral("Failed to get wall %1 led").arg(m_oWallInfo.lWallId));
}

void WallScene::BuildLedPanes()
{
    // Does not look for existing panes, so a second call without ClearLedPanes() in between would
    // give every LED two panes.
    for (CVideoWallLEDBean& oLed : m_oScene.m_lstLed)
        CreateLedPane(oLed);
}

void WallScene::ClearLedPanes()
{
    QList<WallLedPane*> lstPane;
    // The member list is emptied before the panes are deleted, so nothing that runs during their
    // destruction finds them in it. The records in the scene stay.
    lstPane.swap(m_lstLedPane);
    qDeleteAll(lstPane);
}

void WallScene::ShowLedPanes(bool bShow)
{
    // A playing alarm task's text shows over the windows as well.
    for (WallLedPane* pPane : qAsConst(m_lstLedPane)) {
        const bool bAlarmText = IsAlarmText(pPane->GetLedId());
        pPane->setVisible(bShow || bAlarmText);
        if (bAlarmText)
            pPane->raise();
    }
}

void WallScene::RaiseAlarmText()
{
    // Changes the stacking order only; whether a pane is visible is left to ShowLedPanes().
    for (WallLedPane* pPane : qAsConst(m_lstLedPane)) {
        if (IsAlarmText(pPane->GetLedId()))
            pPane->raise();
    }
}

bool WallScene::IsAlarmText(COMMON_ID lLedId) const
{
    // The first record with the ID decides; an LED without a record counts as not being alarm
    // text.
    for (const CVideoWallLEDBean& oLed : m_oScene.m_lstLed) {
        if (oLed.lId == lLedId)
            return oLed.bAlarmText != 0;
    }
    return false;
}

void WallScene::UpdateLedLayouts()
{
    for (WallLedPane* pPane : qAsConst(m_lstLedPane))
        pPane->UpdateLayout();
}

int WallScene::GetScrollLedPaneCount() const
{
    // Goes by what the panes report, unlike OnDLedCount(), which goes by the scroll mode in the
    // records. RunLedEditor() hands this number to the editor.
    int nCount = 0;
    for (WallLedPane* pPane : m_lstLedPane) {
        if (pPane->IsScrolling())
            ++nCount;
    }
    return nCount;
}

// ---- adding and editing --------------------------------------------------------------

bool WallScene::HasFreeLed()
{
    int nText = 0;
    int nClock = 0;
    for (const CVideoWallLEDBean& oLed : m_oScene.m_lstLed) {
        if (oLed.nLedType == 0)
            ++nText;
        else if (oLed.nLedType == 1)
            ++nClock;
    }
    // The free places of both kinds are added up, because the kind is not yet chosen. With 4 text
    // LEDs of 4 and no clock of 1, the sum is 0 + 1 and the editor may open. A maximum font size
    // of -1 adds one more place.
    const int nFree = (m_oCapability.nMaxLed - nText) + (m_oCapability.nMaxTimeLed - nClock)
                      + (m_oCapability.nMaxFontSize == -1 ? 1 : 0);
    if (nFree > 0)
        return true;
    PopInfo::Notify(PopMsg::Kind::Info, tr("No more LEDs allowed."));
    return false;
}

void WallScene::OpenLedByDrag(QPointF& p1, QPointF& p2)
{
    // Asked before the conversion; if no LED is free, the notice appears here once and OnAddLed()
    // is not reached.
    if (!HasFreeLed())
        return;
    QRectF oArea(ScreenToPosPt(p1), ScreenToPosPt(p2));
    OnAddLed(oArea);
}

void WallScene::OnAddLed(QRectF& oArea)
{
    if (!HasFreeLed())
        return;
    QRectF oLedArea = oArea;
    // An all-zero rectangle means that no area was chosen; the LED then starts as a strip across
    // the whole width at the top of the wall.
    if (oArea.left() == 0 && oArea.right() == 0 && oArea.top() == 0 && oArea.bottom() == 0)
        oLedArea = QRectF(QPointF(0, 0), QPointF(double(m_lMaxXPos), kDefaultLedBottom));
    CVideoWallLEDBean oBean;
    oBean.rcArea = oLedArea;
    oBean.oClockStyle.strShowFlags = "1111111";
    RunLedEditor(oBean, false);
    // Removes the pane and record with ID -1, which stand for the new LED during the editor's
    // previews. This happens after accepting as well as after cancelling, because a stored LED
    // comes in under its own ID through ReadLed() or the list read in UpdateLeds().
    RemoveLedPane(-1);
    update();
}

void WallScene::OnEditlLed(COMMON_ID lLedId)
{
    CVideoWallLEDBean* pRecord = nullptr;
    for (CVideoWallLEDBean& oLed : m_oScene.m_lstLed) {
        if (oLed.lId == lLedId) {
            pRecord = &oLed;
            break;
        }
    }
    if (!pRecord)
        return;
    if (pRecord->nLedType == 0 && pRecord->oClockStyle.strShowFlags.empty())
        pRecord->oClockStyle.strShowFlags = "1111111";
    // Two copies: the editor works on oBean, and oSaved keeps the state to go back to, since
    // previews overwrite the scene's record. pRecord must not be used after the dialog, because a
    // notice handled meanwhile can erase the record it points to.
    const CVideoWallLEDBean oSaved = *pRecord;
    CVideoWallLEDBean oBean = oSaved;
    // Previews have already changed the pane and the record, so a cancelled edit writes the saved
    // state back through the same path.
    if (!RunLedEditor(oBean, true))
        slotShowLEDScreneTemp(oSaved);
    update();
}

// Runs the editor for a new or existing LED and returns true if it was accepted. While it runs,
// m_bLedEditing is set and the coordinates are shown; both are undone before returning, whatever
// the result.
bool WallScene::RunLedEditor(CVideoWallLEDBean& oBean, bool bEdit)
{
    WallLedInfo oDlg(this);
    if (bEdit)
        connect(&oDlg, &WallLedInfo::sig_AreaChanged, this, &WallScene::OnWndAreaChanged);
    // These slots answer through reference parameters, so the connections must stay direct: the
    // editor needs the result as soon as its emit returns. A queued connection would not deliver
    // it.
    connect(&oDlg, &WallLedInfo::convert_pos_2_pixel, this, &WallScene::OnPos2Pixel);
    connect(&oDlg, &WallLedInfo::convert_pixel_2_pos, this, &WallScene::OnPixel2Pos);
    connect(&oDlg, &WallLedInfo::sign_CalcAutoSize, this, &WallScene::OnCalcAutoSize);
    connect(&oDlg, &WallLedInfo::sign_CheckLedArea, this, &WallScene::OnCheckLedArea);
    connect(&oDlg, &WallLedInfo::sign_getDLEDCount, this, &WallScene::OnDLedCount);
    connect(&oDlg, &WallLedInfo::sigGetTimeLedNum, this, &WallScene::slotGetTimeLedNum);
    connect(&oDlg, &WallLedInfo::signalRefreshLedShow, this, &WallScene::slotShowLEDScreneTemp);

    // The preview is optional, so each use of it is guarded.
    if (m_pPreview) {
        m_pPreview->resize(0, 0);
        m_pPreview->show();
        m_pPreview->ShowOnTop();
    }
    // Set before the repaint and before the dialog opens, because CreateLedPane() and
    // DrawWndBoxes() read it.
    m_bLedEditing = true;
    emit show_led_coord(true);
    repaint();
    oDlg.InitDialog(m_oWallInfo.lWallId, &oBean, m_oCapability, m_nRealWidth, m_nRealHeight,
                    GetScrollLedPaneCount());
    if (m_pPreview)
        m_pPreview->raise();
    const bool bAccepted = RunDialog(&oDlg) == QDialog::Accepted;

    m_bLedEditing = false;
    emit show_led_coord(false);
    if (m_pPreview)
        m_pPreview->hide();
    // From here on, nothing the dialog emits while it is being destroyed reaches the scene.
    oDlg.disconnect(this);
    return bAccepted;
}

// Takes the bean by value, as UpdateLedPane() wants a modifiable one, and the caller's bean is
// left alone. The change reaches the pane and the scene's record but not the service.
void WallScene::slotShowLEDScreneTemp(CVideoWallLEDBean oBean)
{
    UpdateLedPane(oBean);
    SetShowType(3);
}

// ---- answers to the editor -------------------------------------------------------------

void WallScene::OnCheckLedArea(COMMON_ID lLedId, QRectF& oArea, bool& bOk)
{
    bOk = CheckLedArea(lLedId, oArea);
}

// The binding is tested before the overlap and the first failure returns, so the user sees at most
// one notice. Adding, moving and enabling an LED share these two rules.
bool WallScene::CheckLedArea(COMMON_ID lLedId, QRectF& oArea)
{
    if (IsOnUnboundCell(oArea)) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Cannot use virtual LED on areas not bound to a decoding channel."));
        return false;
    }
    if (IsLedOverlapped(lLedId, oArea)) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("Cannot overlap LEDs."));
        return false;
    }
    return true;
}

bool WallScene::IsLedOverlapped(COMMON_ID lLedId, QRectF& oArea)
{
    // Edges that touch, or overlap by one unit of rounding, do not count.
    const QRectF oInner = oArea.marginsRemoved(QMarginsF(1, 1, 1, 1));
    for (const CVideoWallLEDBean& oLed : m_oScene.m_lstLed) {
        // The LED's own record is skipped, otherwise it could not be moved by less than its own
        // size. Disabled LEDs count too. Beside an LED ending at 5040, a start at 5039 shrinks to
        // 5040 and is accepted, while 5038 shrinks to 5039 and overlaps.
        if (oLed.lId != lLedId && oLed.rcArea.intersects(oInner))
            return true;
    }
    return false;
}

// Counts text LEDs only: nDCount receives the scrolling ones, nCount the still ones, and the
// unsaved one with ID -1 is in neither. Five text LEDs, of which one is new and two scroll, give 2
// and 5 - 2 - 1 = 2.
void WallScene::OnDLedCount(qint32& nDCount, qint32& nCount)
{
    int nText = 0;
    int nNew = 0;
    int nScroll = 0;
    for (const CVideoWallLEDBean& oLed : m_oScene.m_lstLed) {
        if (oLed.nLedType != 0)
            continue;
        ++nText;
        if (oLed.lId == -1)
            ++nNew;
        else if (oLed.oFont.nScrollMode != 0)
            ++nScroll;
    }
    nDCount = nScroll;
    nCount = nText - nScroll - nNew;
}

void WallScene::slotGetTimeLedNum(qint32& nCount, COMMON_ID lLedId)
{
    nCount = 0;
    for (const CVideoWallLEDBean& oLed : m_oScene.m_lstLed) {
        // The LED being edited is left out, so it does not count against the limit for itself.
        if (oLed.nLedType == 1 && oLed.lId != lLedId)
            ++nCount;
    }
}

// Works out the font size and spacing that fit the LED's area, then sets the height to match the
// text. The results go to nAutoSize and nAutoSpacing; nSize and nSpacing keep their values, so an
// automatic setting remains recognizable as one.
void WallScene::OnCalcAutoSize(CVideoWallLEDBean& oBean)
{
    const bool bClock = oBean.nLedType == 1;
    QString strText;
    if (oBean.nLedType == 0)
        strText = QString::fromStdString(oBean.strText);
    if (bClock) {
        // A clock keeps its font in the clock style. It is copied to oFont for the common
        // calculation and copied back at the end; without the second copy the clock would not get
        // the result.
        oBean.oFont = oBean.oClockStyle.oFont;
        strText = WallLedPane::ClockText(oBean.oClockStyle);
    }
    QRectF oPixel;
    OnPos2Pixel(oBean.rcArea, oPixel);
    // Areas below 48 pixels are enlarged to the right and downwards, with the upper left corner
    // staying in place.
    if (oPixel.width() < 48)
        oPixel.setWidth(48);
    if (oPixel.height() < 48)
        oPixel.setHeight(48);

    LedTextLayout oLayout(m_oCapability);
    oLayout.SetText(strText);
    oLayout.SetWidth(int(oPixel.right() - oPixel.left()));
    oLayout.SetHeight(int(oPixel.bottom() - oPixel.top()));
    oLayout.SetLines(LedTextLayout::LineCount(strText));
    oLayout.SetTypes(oBean.oFont.nSize, oBean.oFont.nSpacing);
    oBean.oFont.nAutoSize = oLayout.GetFontSize();
    oBean.oFont.nAutoSpacing = oLayout.GetSpacing();
    // With automatic size the height is what the text needs, otherwise the one the layout holds. A
    // top at 100 and a height of 60 put the bottom at 160.
    const int nHeight = oBean.oFont.nSize == LedTextLayout::kAutoSize ? oLayout.GetNeededHeight() : oLayout.GetHeight();
    oPixel.setBottom(oPixel.top() + nHeight);

    QRectF oPos = oBean.rcArea;
    OnPixel2Pos(oPixel, oPos);
    // The LED is cut at the lower edge of the wall and not moved up, so near the edge it can end
    // up lower in height than calculated.
    if (oPos.bottom() > double(m_lMaxYPos))
        oPos.setBottom(double(m_lMaxYPos));
    oBean.rcArea = oPos;
    if (bClock)
        oBean.oClockStyle.oFont = oBean.oFont;
}

// ---- moving, enabling, deleting -----------------------------------------------------------

void WallScene::onLedPaneMoved(COMMON_ID lLedId, QRect& oVmsArea)
{
    // In scene mode 2 a move is ignored and not sent to the service.
    if (m_nSceneMode == 2)
        return;
    const CVideoWallLEDBean* pRecord = nullptr;
    for (const CVideoWallLEDBean& oLed : m_oScene.m_lstLed) {
        if (oLed.lId == lLedId) {
            pRecord = &oLed;
            break;
        }
    }
    if (!pRecord)
        return;
    WallLedPane* pPane = FindLedPane(lLedId);
    QRectF oArea(oVmsArea);
    // After a refusal SetArea() is not called, so the pane is laid out again with the area it had
    // before the drag. The same happens if the service fails.
    if (!CheckLedArea(lLedId, oArea)) {
        if (pPane)
            pPane->UpdateLayout();
        return;
    }
    // The service gets a copy; the scene's record keeps the old area until UpdateLedPane()
    // replaces it.
    CVideoWallLEDBean oCopy = *pRecord;
    oCopy.rcArea = oArea;
    // Automatic size and spacing depend on the area, so they are worked out again before sending.
    // This can also change the height in the copy, while the pane below gets the area as it was
    // dropped.
    if (oCopy.oFont.nSize == LedTextLayout::kAutoSize || oCopy.oFont.nSpacing == LedTextLayout::kAutoSpacing)
        OnCalcAutoSize(oCopy);
    const int nRet = CServiceManager::GetInstance()->VideoWallEditLED(m_oWallInfo.lWallId, oCopy);
    if (nRet != 0) {
        ShowErrNotice(nRet);
        if (pPane)
            pPane->UpdateLayout();
        return;
    }
    // Stays where it was dropped until the service's notice brings the record.
    if (pPane) {
        pPane->SetArea(oArea);
        pPane->UpdateLayout();
    }
}

void WallScene::OnEnablelLed(COMMON_ID lLedId, bool bEnable)
{
    // Checked again on enabling, as the LED may now lie on an unbound cell or on another LED.
    // Disabling needs no check. The pane is not changed here; the new state comes with the
    // service's notice.
    if (bEnable) {
        for (CVideoWallLEDBean& oLed : m_oScene.m_lstLed) {
            if (oLed.lId == lLedId) {
                if (!CheckLedArea(lLedId, oLed.rcArea))
                    return;
                break;
            }
        }
    }
    const int nRet = CServiceManager::GetInstance()->VideoWallLEDSetEnable(m_oWallInfo.lWallId, lLedId, bEnable ? 1 : 0);
    if (nRet != 0)
        ShowErrNotice(nRet);
}

void WallScene::SetAllLedEnable(bool bEnable)
{
    // Walks over a copy, so that a change to the scene's list during the loop cannot invalidate
    // the iterator. A failure is reported and the remaining LEDs are still processed.
    const std::list<CVideoWallLEDBean> lstLed = m_oScene.m_lstLed;
    for (const CVideoWallLEDBean& oLed : lstLed) {
        const int nRet =
            CServiceManager::GetInstance()->VideoWallLEDSetEnable(m_oWallInfo.lWallId, oLed.lId, bEnable ? 1 : 0);
        if (nRet != 0)
            ShowErrNotice(nRet);
    }
}

void WallScene::OnDellLed(COMMON_ID lLedId)
{
    if (AskYesNo(tr("Are you sure you want to delete this virtual LED?")) != 1)
        return;
    // The pane is not deleted here: this slot runs inside the pane's own led_closed signal, and
    // deleting the sender there would pull it away from under its own code. RefreshLed() removes
    // it when the deletion notice comes.
    std::list<CBatchTaskResult> lstItem(1);
    lstItem.front().lId = lLedId;
    const int nRet = CServiceManager::GetInstance()->VideoWallDelLED(m_oWallInfo.lWallId, lstItem);
    if (nRet != 0)
        ShowErrNotice(nRet);
}

void WallScene::DeleteAllLeds()
{
    if (m_oScene.m_lstLed.empty())
        return;
    std::list<CBatchTaskResult> lstItem;
    for (const CVideoWallLEDBean& oLed : m_oScene.m_lstLed) {
        CBatchTaskResult oItem;
        oItem.lId = oLed.lId;
        lstItem.push_back(oItem);
    }
    const int nRet = CServiceManager::GetInstance()->VideoWallDelLED(m_oWallInfo.lWallId, lstItem);
    if (nRet != 0) {
        ShowErrNotice(nRet);
        return;
    }
    // Clears the records only. The panes go later, when RemoveLedPane() is called for them, which
    // succeeds without a record too.
    m_oScene.m_lstLed.clear();
}

// ---- service notices -------------------------------------------------------------------

void WallScene::OnLedNotice(WallLedNotice oNotice)
{
    // A scene that does not load its content ignores LED notices altogether. Otherwise
    // led_list_changed is emitted only if an entry was taken for this wall.
    if (!LoadsScene())
        return;
    if (UpdateLeds(oNotice.mapLedToWall, oNotice.nKind))
        emit led_list_changed();
}

// Takes the entries for this wall, where a wall ID of 0 counts as possibly this one. Each is
// handled either alone by RefreshLed() or by reading the whole list, depending on the capability
// and the kind of change.
bool WallScene::UpdateLeds(std::map<COMMON_ID, COMMON_ID>& ledToWall, int nChangeType)
{
    bool bTaken = false;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (const auto& oEntry : ledToWall) {
        const COMMON_ID lWallId = oEntry.second;
        if (lWallId != 0 && lWallId != m_oWallInfo.lWallId)
            continue;
        // Kinds 0 and 2 add and change LEDs, which reading the whole list can cover. A deletion,
        // kind 1, takes this branch in any case: the list read below updates and adds panes but
        // does not remove one that is missing from it.
        if (m_oCapability.bLedPerNotice || (nChangeType != 0 && nChangeType != 2)) {
            if (RefreshLed(oEntry.first, nChangeType))
                bTaken = true;
            continue;
        }
        CVideoWallInfo oWall;
        pSvc->VideoWallGetWall(lWallId != 0 ? lWallId : m_oWallInfo.lWallId, oWall);
        // An entry is skipped if the service now reports the wall on a device other than the one
        // held here.
        if (oWall.lDevId != m_oWallInfo.lDevId)
            continue;
        std::list<CVideoWallLEDBean> lstLed;
        if (pSvc->VideoWallGetLEDList(m_oWallInfo.lWallId, lstLed) == 0) {
            for (CVideoWallLEDBean& oLed : lstLed) {
                UpdateLedPane(oLed);
                SetShowType(3);
            }
        }
        bTaken = true;
    }
    return bTaken;
}

bool WallScene::RefreshLed(COMMON_ID lLedId, int nChangeType)
{
    // With a pane present, an added LED is already shown and needs no read, a changed one is read
    // again and a deleted one is removed. Without a pane only an addition is followed; a change or
    // deletion of an unknown LED returns false.
    if (FindLedPane(lLedId)) {
        switch (nChangeType) {
        case 0:
            return true;
        case 2:
            return ReadLed(lLedId);
        case 1:
            return RemoveLedPane(lLedId);
        default:
            return false;
        }
    }
    return nChangeType == 0 ? ReadLed(lLedId) : false;
}

bool WallScene::ReadLed(COMMON_ID lLedId)
{
    std::list<CVideoWallLEDBean> lstLed;
    // Reads the wall's whole list and picks the LED by its ID. If the read fails or the LED is no
    // longer listed, the result is false and the pane stays as it is.
    if (CServiceManager::GetInstance()->VideoWallGetLEDList(m_oWallInfo.lWallId, lstLed) != 0) {
        Log(4, __LINE__, QStringLiteral("Failed to get wall %1 led").arg(m_oWallInfo.lWallId));
        return false;
    }
    for (CVideoWallLEDBean& oLed : lstLed) {
        if (oLed.lId == lLedId) {
            UpdateLedPane(oLed);
            SetShowType(3);
            return true;
        }
    }
    return false;
}
