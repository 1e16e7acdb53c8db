// The PTZ panel's preset and patrol tabs, the recorded patrol, the route
// editor and the auto guard.

#include "video_ptz.h"
#include "video_ptz_form.h"

#include "live_addpreset.h"
#include "live_patrolroute.h"
#include "live_watchdlg.h"
#include "patrolcombobox_inptz.h"
#include "presetcombobox_inptz.h"
#include "ptz_notice.h"

#include "framework/mymessagbox.h"
#include "svc/servicemanager.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardItem>
#include <QStandardItemModel>

// ---- tabs ------------------------------------------------------------------------------

void VideoPtz::on_btnPreset_clicked()
{
    // From here on SetCruiseIdle() and ShowRecordButton() keep the patrol buttons hidden, and
    // Update() ignores patrol events.
    m_bPatrolTab = 0;
    ShowPresetControls(true);
    ShowPatrolControls(false);
    // Each tab has two buttons of which one is visible; the "Off" one marks the tab that is open.
    ui->btnPreset->hide();
    ui->btnPresetOff->show();
    ui->btnPatrol->show();
    ui->btnPatrolOff->hide();
}

void VideoPtz::on_btnPatrol_clicked()
{
    // Set before updateCruiseStatus(), which shows the start, stop and record buttons only if this
    // flag is set.
    m_bPatrolTab = 1;
    ShowPatrolTab();
    // Makes updateCruiseStatus() ask through GetCruiseStatus() and pass a failure to PtzCheck(),
    // instead of taking the quiet path meant for events.
    m_bStatusEvent = 0;
    // The list has to be filled before the status is read, since a running patrol is looked up and
    // selected in it.
    OnGetPatrolList();
    updateCruiseStatus();
}

void VideoPtz::ShowPresetControls(bool bOn)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->cbxPreset, ui->btnAddPreset, ui->btnGotoPreset, ui->btnDelPreset})
        w->setVisible(bOn);
}

void VideoPtz::ShowPatrolControls(bool bOn)
{
    // Covers both halves of the start/stop and record/stop pairs, which suits hiding the tab.
    // ShowPatrolTab() does the showing, because only one half of each pair may be visible.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->cbxPatrol, ui->btnRec, ui->stopRecordBtn, ui->btnStartPatrol,
                                                      ui->stopBtn, ui->btnDelPatrol, ui->btnAddPatrol, ui->btnPatrolEdit})
        w->setVisible(bOn);
}

void VideoPtz::ShowPatrolTab()
{
    ShowPresetControls(false);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->cbxPatrol, ui->btnRec, ui->btnStartPatrol, ui->btnDelPatrol,
                                                      ui->btnAddPatrol, ui->btnPatrolEdit})
        w->show();
    // The tab opens in its idle state; updateCruiseStatus() swaps the stop buttons in if a patrol
    // or a recording is under way.
    ui->stopRecordBtn->hide();
    ui->stopBtn->hide();
    ui->btnPatrol->hide();
    ui->btnPatrolOff->show();
    ui->btnPreset->show();
    ui->btnPresetOff->hide();
}

void VideoPtz::ResetPresetPatrol()
{
    // Without a channel there is nothing to query, so the lists and the tab stay as they are.
    if (m_lChnId == -1) {
        PtzLog("video_ptz", 3, __LINE__, QStringLiteral("Invalid Chn [%1]").arg(m_lChnId));
        return;
    }
    ui->cbxPreset->setCurrentIndex(-1);
    ui->cbxPatrol->setCurrentIndex(-1);
    RefreshTab();
}

void VideoPtz::RefreshTab()
{
    if (m_bPatrolTab) {
        OnGetPatrolList();
        // Cleared so that this refresh asks for the status itself rather than as the answer to an
        // event.
        m_bStatusEvent = 0;
        updateCruiseStatus();
    } else {
        // Enables the controls a recording had disabled, the preset buttons among them, before the
        // preset tab is shown again.
        SetRecordMode(false);
        on_btnPreset_clicked();
    }
}

// ---- presets ---------------------------------------------------------------------------

void VideoPtz::OnGetPresetList()
{
    // Emptied before the query, so presets of an earlier channel cannot remain if the query fails.
    ui->cbxPreset->clear();
    std::list<CResourceBean> lstPreset;
    PtzCheck(CServiceManager::GetInstance()->PtzGetPresetList(m_lChnId, lstPreset));
    for (const CResourceBean& p : lstPreset) {
        const int nNo = static_cast<int>(p.lId);
        // The number travels as the item's data; going to a preset and deleting one read it from
        // there, never from the text.
        ui->cbxPreset->addItem(PtzItemText(nNo, QString::fromStdString(p.strName)), nNo);
    }
    // A combo box selects the first item added to an empty list. Clearing that makes the operator
    // choose a preset before the camera moves.
    ui->cbxPreset->setCurrentIndex(-1);
}

void VideoPtz::on_btnGotoPreset_clicked()
{
    // Without a selection currentData() converts to 0, which looks like a number, so the second
    // argument tells whether an item is really selected.
    OnGotoPreset(ui->cbxPreset->currentData().toInt(), ui->cbxPreset->currentIndex() != -1);
}

void VideoPtz::OnGotoPreset(int lResId, bool bIndexVal)
{
    // The route editor's prePresetId signal ends here too, so the flag has to be tested here and
    // not only in the button's handler.
    if (!bIndexVal) {
        PtzInfoNotice(tr("Please select a preset."));
        return;
    }
    PtzCheck(CServiceManager::GetInstance()->PtzGotoPreset(m_lChnId, lResId));
}

void VideoPtz::on_btnDelPreset_clicked()
{
    if (ui->cbxPreset->currentIndex() == -1) {
        PtzInfoNotice(tr("Please select a preset."));
        return;
    }
    if (PtzCheck(CServiceManager::GetInstance()->PtzDelPreset(m_lChnId, ui->cbxPreset->currentData().toInt())))
        ui->cbxPreset->setCurrentIndex(-1);
}

void VideoPtz::on_btnAddPreset_clicked()
{
    OnNewPreset(this);
}

void VideoPtz::OnNewPreset(QWidget* qWidget)
{
    // The parent comes from the caller because the route editor also asks for new presets, through
    // its newPreset signal.
    LiveAddPreset oDlg(qWidget);
    oDlg.SetChannel(m_lChnId);
    if (oDlg.exec() != QDialog::Accepted)
        return;
    CResourceBean oPreset;
    oDlg.GetPreset(oPreset);
    // The result is kept, not checked at once: the list is refilled first, whether or not storing
    // worked.
    const int nRet = CServiceManager::GetInstance()->PtzSetPreset(m_lChnId, oPreset);
    // The list shows what the camera holds now; success is told only once
    // the preset is stored.
    OnGetPresetList();
    if (!PtzCheck(nRet))
        return;
    PtzInfoNotice(tr("Preset added successfully."));
    // findData() returns -1 if the refilled list lacks the new number, which leaves nothing
    // selected.
    ui->cbxPreset->setCurrentIndex(
        ui->cbxPreset->findData(static_cast<int>(oPreset.lId), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// ---- patrol list -----------------------------------------------------------------------

QString VideoPtz::PatrolText(int nNo, const QString& strName) const
{
    // The recorded patrol always gets the translated label, whatever name the list carries for it;
    // on_btnRec_clicked() passes an empty one.
    if (nNo == PTZ_TRACK_CRUISE_NO)
        return PtzItemText(nNo, tr("Recorded Patrol"));
    return PtzItemText(nNo, strName);
}

void VideoPtz::AddPatrolItem(int nNo, const QString& strName)
{
    // Working on the model directly allows a tooltip for each item. The cast needs the combo box
    // to keep a QStandardItemModel, which is QComboBox's default.
    auto* pModel = qobject_cast<QStandardItemModel*>(ui->cbxPatrol->model());
    const QString strText = PatrolText(nNo, strName);
    auto* pItem = new QStandardItem(strText);
    // Qt::UserRole is the role that currentData() and the findData() calls read.
    pItem->setData(nNo, Qt::UserRole);
    pItem->setToolTip(strText);
    // The model takes ownership of the item.
    pModel->appendRow(pItem);
}

void VideoPtz::SelectPatrol(int nCruiseId)
{
    // An unknown number gives index -1 and so clears the selection.
    ui->cbxPatrol->setCurrentIndex(
        ui->cbxPatrol->findData(nCruiseId, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // The recorded patrol has no route to edit.
    if (nCruiseId == PTZ_TRACK_CRUISE_NO)
        ui->btnPatrolEdit->setEnabled(false);
}

void VideoPtz::SelectRecordedPatrol()
{
    m_nCurCruiseId = PTZ_TRACK_CRUISE_NO;
    // Kept untranslated, the same text as in getCurrentInfo(); what the operator sees comes from
    // PatrolText().
    m_strCurCruiseName = QStringLiteral("Recorded Patrol");
    SelectPatrol(PTZ_TRACK_CRUISE_NO);
}

void VideoPtz::OnGetPatrolList()
{
    // The routes and the items are cleared together, so a failed query leaves both empty rather
    // than out of step.
    m_lstCruise.clear();
    ui->cbxPatrol->clear();
    // Done before the query, so that a failure does not leave the buttons disabled from an earlier
    // state.
    EnablePatrolButtons(true);
    std::list<CCruiseBean> lstCruise;
    if (!PtzCheck(CServiceManager::GetInstance()->PtzGetCruiseList(m_lChnId, lstCruise)))
        return;
    m_lstCruise = lstCruise;
    for (const CCruiseBean& c : m_lstCruise)
        AddPatrolItem(c.nRouteNo, QString::fromStdString(c.strName));
    ui->cbxPatrol->setCurrentIndex(-1);
}

void VideoPtz::getCurrentInfo(int)
{
    // Each early return below leaves an empty name and -1, and on_btnStartPatrol_clicked() takes
    // the empty name as no valid choice.
    m_strCurCruiseName.clear();
    m_nCurCruiseId = -1;
    if (ui->cbxPatrol->currentIndex() < 0 || ui->cbxPatrol->currentText().isEmpty())
        return;
    // The number is the item's data and the name the route's own; the text
    // is only what the operator reads (a name may hold brackets).
    bool bOk = false;
    const int nNo = ui->cbxPatrol->currentData(Qt::UserRole).toInt(&bOk);
    if (!bOk)
        return;
    QString strName;
    if (nNo == PTZ_TRACK_CRUISE_NO) {
        strName = QStringLiteral("Recorded Patrol");
    } else {
        // The name comes from m_lstCruise because the item's text also carries what PtzItemText()
        // makes of the number.
        for (const CCruiseBean& c : m_lstCruise) {
            if (c.nRouteNo == nNo) {
                strName = QString::fromStdString(c.strName);
                break;
            }
        }
    }
    // A route that is no longer in m_lstCruise, or has no name, counts as not selected.
    if (strName.isEmpty())
        return;
    m_nCurCruiseId = nNo;
    m_strCurCruiseName = strName;
    ui->btnPatrolEdit->setEnabled(nNo != PTZ_TRACK_CRUISE_NO);
    ui->cbxPatrol->setToolTip(ui->cbxPatrol->currentText());
}

bool VideoPtz::IsCruiseInList(int nCruiseId) const
{
    for (const CCruiseBean& c : m_lstCruise) {
        if (c.nRouteNo == nCruiseId)
            return true;
    }
    return false;
}

void VideoPtz::OnSetCruiseInfo(int nCruiseId)
{
    SelectPatrol(nCruiseId);
}

// ---- start, stop, delete ---------------------------------------------------------------

void VideoPtz::on_btnStartPatrol_clicked()
{
    getCurrentInfo();
    if (m_strCurCruiseName.isEmpty()) {
        PtzWarnNotice(tr("Please select a valid patrol route."));
        return;
    }
    // Remembers that this panel started the patrol. Starts that reach OnStartPatrol() from the
    // route editor do not set the flag, and OnStopPatrol() tells the two apart by it.
    if (OnStartPatrol(m_nCurCruiseId))
        m_bStartHere = 1;
}

N_BOOL VideoPtz::OnStartPatrol(int lCurrentCruiseId)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The recorded patrol has its own service calls for start, stop and delete; a route is
    // addressed by its number.
    if (!PtzCheck(lCurrentCruiseId == PTZ_TRACK_CRUISE_NO ? pSvc->PtzRecordCruiseTrackStart(m_lChnId, m_oTrackCruise)
                                                          : pSvc->PtzStartCruise(m_lChnId, lCurrentCruiseId)))
        return 0;
    // Stored only after a successful start; on_stopBtn_clicked() stops this number even if the
    // selection has changed since.
    m_nRunCruiseId = lCurrentCruiseId;
    SetCruiseIdle(false);
    return 1;
}

void VideoPtz::on_stopBtn_clicked()
{
    if (m_nCurCruiseId != PTZ_TRACK_CRUISE_NO) {
        OnStopPatrol(m_nRunCruiseId, false);
        return;
    }
    // Unlike OnStopPatrol() this branch leaves the buttons alone; updateCruiseStatus() sets them
    // once the status no longer reports a patrol.
    PtzCheck(CServiceManager::GetInstance()->PtzRecordCruiseTrackStop(m_lChnId, m_oTrackCruise));
}

void VideoPtz::OnStopPatrol(int lCurrentCruiseId, bool bPreview)
{
    // If the stop fails, the panel goes on showing a running patrol, so the stop button stays
    // available.
    if (!PtzCheck(CServiceManager::GetInstance()->PtzStopCruise(m_lChnId, lCurrentCruiseId)))
        return;
    if (bPreview || !m_bStartHere)
        ui->cbxPatrol->setCurrentIndex(-1);
    m_bStartHere = 0;
    if (lCurrentCruiseId == m_nRunCruiseId)
        SelectPatrol(lCurrentCruiseId);
    SetCruiseIdle(true);
}

void VideoPtz::on_btnDelPatrol_clicked()
{
    if (ui->cbxPatrol->currentText().isEmpty()) {
        PtzWarnNotice(tr("Please select a valid patrol route."));
        return;
    }
    // Read before the question is asked, so a refill of the list while the box is open cannot
    // change which route is deleted.
    const int nNo = ui->cbxPatrol->currentData(Qt::UserRole).toInt();
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1)
        return;
    OnDelPatrol(nNo);
}

void VideoPtz::OnDelPatrol(int lCurrentCruiseId)
{
    // Asks nothing itself: the button's handler has already asked, and the editor's lDelCruiseId
    // signal comes here directly.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (PtzCheck(lCurrentCruiseId == PTZ_TRACK_CRUISE_NO ? pSvc->PtzRecordCruiseTrackDel(m_lChnId, m_oTrackCruise)
                                                         : pSvc->PtzDelCruise(m_lChnId, lCurrentCruiseId)))
        ui->cbxPatrol->setCurrentIndex(-1);
}

// ---- recorded patrol -------------------------------------------------------------------

void VideoPtz::on_btnRec_clicked()
{
    // One item for the recorded patrol, also when the list holds it already.
    if (ui->cbxPatrol->findData(PTZ_TRACK_CRUISE_NO, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        AddPatrolItem(PTZ_TRACK_CRUISE_NO, QString());
    // Selected before recording starts, because SetRecordMode(true) then disables the list.
    SelectRecordedPatrol();
    if (!PtzCheck(CServiceManager::GetInstance()->PtzRecordCruiseTrackRec(m_lChnId, m_oTrackCruise)))
        return;
    // Reached only if the camera accepted the start; after a failure the controls stay usable.
    SetRecordMode(true);
    ShowRecordButton(false);
}

void VideoPtz::on_stopRecordBtn_clicked()
{
    // If the camera refuses, the panel stays in record mode with the stop button visible, so the
    // operator can try again.
    if (!PtzCheck(CServiceManager::GetInstance()->PtzRecordCruiseTrackRecStop(m_lChnId, m_oTrackCruise)))
        return;
    PtzInfoNotice(tr("Patrol route recorded successfully."));
    SetRecordMode(false);
    ShowRecordButton(true);
    SelectRecordedPatrol();
}

// ---- route editor ----------------------------------------------------------------------

void VideoPtz::on_btnAddPatrol_clicked()
{
    // Fetched anew so that the limit is tested against what the camera holds now, not against an
    // older list.
    std::list<CCruiseBean> lstCruise;
    if (!PtzCheck(CServiceManager::GetInstance()->PtzGetCruiseList(m_lChnId, lstCruise)))
        return;
    m_lstCruise = lstCruise;
    if (m_lstCruise.size() > 15) {
        PtzWarnNotice(tr("The patrol route number should not be greater than %1.").arg(15));
        return;
    }
    // Makes updateCruiseStatus() fetch the list again the next time it finds the camera idle.
    // Closing the editor clears the flag.
    m_bReload = 1;
    OpenRouteDialog(false);
}

void VideoPtz::on_btnPatrolEdit_clicked()
{
    if (ui->cbxPatrol->currentText().isEmpty()) {
        PtzWarnNotice(tr("Please select a valid patrol route."));
        return;
    }
    OpenRouteDialog(true);
}

void VideoPtz::OpenRouteDialog(bool bEdit)
{
    // One editor at a time; a further request is ignored until OnClosePatrolRoute() has reset the
    // pointer.
    if (m_pRouteDlg)
        return;
    // Has no parent to delete it, so OnClosePatrolRoute() has to.
    m_pRouteDlg = new LivePatrolRoute(nullptr);
    LivePatrolRoute* d = m_pRouteDlg;
    // The direct connections run the panel's slot inside the editor's emit, so a refilled list or
    // a started patrol is in place when the emit returns.
    connect(d, &LivePatrolRoute::getPatrolList, this, &VideoPtz::OnGetPatrolList, Qt::DirectConnection);
    connect(d, &LivePatrolRoute::closeDlg, this, &VideoPtz::OnClosePatrolRoute);
    connect(d, &LivePatrolRoute::newPreset, this, &VideoPtz::OnNewPreset, Qt::DirectConnection);
    connect(d, &LivePatrolRoute::prePresetId, this, &VideoPtz::OnGotoPreset);
    connect(d, &LivePatrolRoute::lStartCruiseId, this, &VideoPtz::OnStartPatrol, Qt::DirectConnection);
    connect(d, &LivePatrolRoute::lStopCruiseId, this, &VideoPtz::OnStopPatrol, Qt::DirectConnection);
    connect(d, &LivePatrolRoute::lDelCruiseId, this, &VideoPtz::OnDelPatrol, Qt::DirectConnection);
    connect(d, &LivePatrolRoute::sendCruiseInfo, this, &VideoPtz::OnSetCruiseInfo);
    // The one connection from the panel to the editor: updateCruiseStatus() reports through it
    // that the camera is idle. QOverload picks the int version of the slot.
    connect(this, &VideoPtz::lStopPreview, d, QOverload<int>::of(&LivePatrolRoute::OnStopPreview));
    // Route and edit mode are handed over before LoadRoute(); for a new route both are left out.
    if (bEdit) {
        d->SetRouteText(ui->cbxPatrol->currentText(), ui->cbxPatrol->currentData(Qt::UserRole).toInt());
        d->SetEditMode(1);
    }
    d->SetChannel(m_lChnId);
    d->LoadRoute();
    // show() returns at once, so the panel goes on handling events and status updates while the
    // editor is open.
    d->show();
    d->PlayPreviewVideo();
}

void VideoPtz::OnClosePatrolRoute()
{
    if (m_pRouteDlg) {
        // The editor is still inside the code that emitted closeDlg().
        m_pRouteDlg->hide();
        // Deletion waits for the event loop, but the pointer is cleared at once, so a new editor
        // can open and updateCruiseStatus() no longer signals this one.
        m_pRouteDlg->deleteLater();
        m_pRouteDlg = nullptr;
    }
    m_bReload = 0;
}

// ---- patrol status ---------------------------------------------------------------------

void VideoPtz::Update(CEventBean* pData)
{
    if (!pData)
        return;
    // Only notes the event and signals it on; the status itself is read in updateCruiseStatus().
    // With the preset tab open the event is dropped, since opening the patrol tab queries the
    // status anyway.
    if ((pData->nType == EVENT_PTZ_CRUISE_STARTED || pData->nType == EVENT_PTZ_CRUISE_STOPPED) && m_bPatrolTab == 1) {
        m_bStatusEvent = 1;
        emit report_event();
    }
}

void VideoPtz::updateCruiseStatus()
{
    if (m_lChnId == -1)
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CCruiseStatus oStatus;
    // After an event a failure ends quietly, while a query made by the panel itself passes its
    // error to PtzCheck().
    if (m_bStatusEvent) {
        if (pSvc->UpdateCruiseStatus(m_lChnId, oStatus) != 0)
            return;
    } else {
        if (!PtzCheck(pSvc->GetCruiseStatus(m_lChnId, oStatus)))
            return;
    }
    // The camera may run a route the panel has not loaded. With routes 1 and 2 listed and 3
    // running, the list is fetched again so that 3 can be selected below, and once more when the
    // patrol ends. Number 0 stands for no patrol.
    if (oStatus.nCruiseNo != 0 && !IsCruiseInList(oStatus.nCruiseNo)) {
        OnGetPatrolList();
        m_bReload = 1;
    }
    if (oStatus.bCruising) {
        SetCruiseIdle(false);
        if (oStatus.nCruiseNo == PTZ_TRACK_CRUISE_NO) {
            SelectRecordedPatrol();
        } else {
            for (const CCruiseBean& c : m_lstCruise) {
                if (c.nRouteNo == oStatus.nCruiseNo) {
                    m_nCurCruiseId = c.nRouteNo;
                    m_strCurCruiseName = QString::fromStdString(c.strName);
                    SelectPatrol(c.nRouteNo);
                    break;
                }
            }
        }
        // Lets the stop button end a patrol that was not started from this panel.
        m_nRunCruiseId = oStatus.nCruiseNo;
        return;
    }
    SetCruiseIdle(true);
    // An open editor learns here that no patrol is running any more.
    if (m_pRouteDlg)
        emit lStopPreview(oStatus.nCruiseNo);
    // Has to come before the recording part: OnGetPatrolList() enables the patrol buttons, which
    // SetRecordMode(true) must then be able to disable.
    if (m_bReload) {
        ui->cbxPatrol->setCurrentIndex(-1);
        m_bReload = 0;
        OnGetPatrolList();
    }
    // Puts the panel into the same state as on_btnRec_clicked(), also when the recording was
    // running before the tab was opened.
    if (oStatus.bRecording) {
        SetRecordMode(true);
        ShowRecordButton(false);
        SelectRecordedPatrol();
    } else {
        // Enables btnPatrolEdit along with the rest, so the selection has to be read afterwards to
        // disable it again for the recorded patrol.
        SetRecordMode(false);
        ShowRecordButton(true);
        getCurrentInfo();
        if (m_nCurCruiseId == PTZ_TRACK_CRUISE_NO)
            ui->btnPatrolEdit->setEnabled(false);
    }
}

// ---- control groups --------------------------------------------------------------------

void VideoPtz::EnablePatrolButtons(bool bOn)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->cbxPatrol, ui->btnDelPatrol, ui->btnStartPatrol, ui->btnStop,
                                                      ui->stopRecordBtn, ui->btnAddPatrol, ui->btnPatrolEdit})
        w->setEnabled(bOn);
    // Recording needs the support noted in m_bTrackRecord, so enabling the group must not enable
    // this button on its own.
    ui->btnRec->setEnabled(bOn && m_bTrackRecord);
}

void VideoPtz::SetCruiseIdle(bool bIdle)
{
    // Status updates can arrive while the preset tab is open, so the tab flag is part of the test:
    // with m_bPatrolTab 0 both buttons stay hidden, idle or not.
    ui->btnStartPatrol->setVisible(m_bPatrolTab && bIdle);
    ui->stopBtn->setVisible(m_bPatrolTab && !bIdle);
    // While a patrol runs its selection is locked. stopBtn is left out, because it has to stay
    // usable then.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->btnAddPatrol, ui->btnDelPatrol, ui->cbxPatrol, ui->btnPatrolEdit})
        w->setEnabled(bIdle);
    ui->btnRec->setEnabled(bIdle && m_bTrackRecord);
}

void VideoPtz::ShowRecordButton(bool bShow)
{
    // One button of the pair is visible on the patrol tab, neither on the preset tab.
    ui->btnRec->setVisible(m_bPatrolTab && bShow);
    ui->stopRecordBtn->setVisible(m_bPatrolTab && !bShow);
}

void VideoPtz::SetRecordMode(bool bOn)
{
    // Disables what could disturb a recording or change the selection. stopRecordBtn is left out
    // on purpose, as it is the way to end the recording; a new control that acts on the camera has
    // to be considered for this list.
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->btnStartPatrol, ui->btnDelPatrol, ui->btnStop, ui->cbxPatrol, ui->btnAddPatrol, ui->btnPatrolEdit,
             ui->btnLightOff_2, ui->btnLightOn_2, ui->btnWiperOff_2, ui->btnWiperOn_2, ui->btnIROff_2, ui->btnIROn_2,
             ui->btnHeatOff_2, ui->btnHeatOn_2, ui->btnSnowOff_2, ui->btnSnowOn_2, ui->btn3D, ui->btn3DOff,
             ui->btnZoomPlus, ui->btnZoomSub, ui->btnZoom, ui->btnFocus, ui->btnFocusPlus, ui->btnFocusSub,
             ui->btnPreset, ui->btnGotoPreset, ui->btnAddPreset, ui->btnDelPreset, ui->btnWatch})
        w->setDisabled(bOn);
}

// ---- auto guard ------------------------------------------------------------------------

void VideoPtz::on_btnWatch_clicked()
{
    LiveWatchDlg oDlg(m_lChnId, this);
    // Loaded before exec(), which returns only when the dialog is closed.
    oDlg.LoadGuard();
    oDlg.exec();
}
