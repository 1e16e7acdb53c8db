// The live view page: service events, title, view saving, full screen,
// sequence stepping and the small side-panel slots.

#include "live_form.h"

#include "live_playctrl.h"
#include "live_videochn_panel.h"

#include "favourites/channelcollect_dialog.h"
#include "framework/popinfo.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "video/video_seqdisplay.h"
#include "video/views/view_panel.h"
#include "wall/page/viewsavedlg.h"
#include "widgets/buttons/panelctrl_btn.h"
#include "widgets/panels/form_full_screen.h"
#include "video/playctrl_layout.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

// ---- service events ----------------------------------------------------------------

void LiveForm::Update(CEventBean* pEvent)
{
    // Library thread: copy and hand on, nothing else.
    if (!pEvent)
        return;
    // By value: a notice still queued when the page goes is freed with the
    // queue.
    CEventBean oCopy = *pEvent;
    // Filled only for code 72; the other codes travel on with an empty path.
    QString strPath;
    if (oCopy.nType == 72) {
        // Recordings are reported once, by the main screen's page; the path
        // lives only during this call.
        if (m_lLiveId != 0 || !pEvent->lParam2)
            return;
        // lParam2 holds the address of a QString that ends with this call, so the text is copied
        // out now. The copy's lParam2 is then zeroed, so that no later reader of the bean can
        // follow a dead pointer.
        strPath = *reinterpret_cast<const QString*>(pEvent->lParam2);
        oCopy.lParam2 = 0;
    }
    emit report_event(oCopy, strPath);
}

void LiveForm::OnReportEvent(const CEventBean& oEvent, const QString& strPath)
{
    switch (oEvent.nType) {
    case 72: {
        const QString strFolder = CCommonUtil::GetFilePath(strPath);
        QString strName = CCommonUtil::GetFileName(strPath);
        // replace() edits strName in place and touches every "_S": "cam1_S2.mp4" is shown as "cam1
        // _S2.mp4". strPath keeps the real name, so the path handed to the pop-up still matches
        // the file on disk.
        QString strText = tr("Recording succeeded (%1).").arg(strName.replace(QStringLiteral("_S"), QStringLiteral(" _S")));
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::File, strText, strFolder, -1, strPath));
        break;
    }
    case 73:
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Central recording stopped."), QString(), -1, QString()));
        break;
    case 113:
        // IsOurScreen narrows lParam2 to its low 32 bits before comparing, so 0x0000000700000002
        // counts as screen 2. Anything placed in the upper half does not disturb the match.
        if (IsOurScreen(oEvent.lParam2)) {
            CServiceManager* pSvc = CServiceManager::GetInstance();
            CViewBean oShown;
            // The whole 64-bit view id; the views panel plays it as if
            // the operator had chosen it.
            const qint64 lViewId = oEvent.lParam1;
            oView->PlayViewById(lViewId);
            // The lookup is only for the title. If it fails, the previous title text stays as it
            // was, while the play request above has already been made.
            if (pSvc->ViewGetElement(lViewId, oShown) == 0) {
                oTitleText->setText(tr("Current view sequence: ") + m_strViewSeqName + tr("    Current view: ")
                                    + QString::fromStdString(oShown.strName));
            }
        }
        break;
    default:
        break;
    }
}

// ---- view sequence title -----------------------------------------------------------

void LiveForm::OnViewPlanStart(int lLiveID, CPatrolPlanInfo& oPlan)
{
    if (!IsOurScreen(lLiveID))
        return;
    // The name is kept because the title text is put together later, in the code 113 branch of
    // OnReportEvent, each time the plan switches the view.
    m_strViewSeqName = QString::fromStdString(oPlan.strPlanName);
    oTitle->show();
}

void LiveForm::OnViewPlanStop(int lLiveID, COMMON_ID /*lPlanId*/)
{
    if (!IsOurScreen(lLiveID))
        return;
    oTitle->hide();
    // No plan runs here any more: a later tab close stops nothing.
    m_strViewSeqName.clear();
}

// ---- saving a view -----------------------------------------------------------------

void LiveForm::onSaveAsView()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CViewBean oView;
    // A view already chosen supplies name, kind and id, and the grid then overrides layout and
    // channels. With no current view (-1) the bean keeps its defaults and takes only those two
    // from the grid.
    if (m_lCurViewId != -1)
        pSvc->ViewGetElement(m_lCurViewId, oView);
    CViewBean oGrid;
    GetCurView(oGrid);
    oView.nLayout = oGrid.nLayout;
    oView.mapRes = oGrid.mapRes;

    ViewSaveDlg oDlg(this);
    oDlg.SetTitle(tr("Save View"));
    // Only a custom view passes its own id to the dialog. Any other kind passes -1, though its
    // name is still handed over.
    const bool bCustom = oView.nKind == VIEW_KIND_CUSTOM;
    oDlg.SetCurView(bCustom ? m_lCurViewId : -1, QString::fromStdString(oView.strName));
    if (oDlg.exec() != QDialog::Accepted)
        return;
    QString strName;
    int nRet = 0;
    if (oDlg.GetNewViewName(strName)) {
        // The bean may still carry the id of the view it was loaded from. Resetting it to -1 keeps
        // the new view from being mistaken for the old one.
        oView.lViewId = -1;
        // Names are stored as UTF-8, which is what fromStdString expects when they are read back
        // for the title and the dialog.
        oView.strName = strName.toUtf8().toStdString();
        oView.nKind = VIEW_KIND_CUSTOM;
        nRet = pSvc->ViewAddElement(oView);
    } else {
        nRet = pSvc->ViewModifyElement(oView);
    }
    // On failure the page returns before m_lCurViewId is touched, so the next save still starts
    // from the same view as this one did.
    if (nRet != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("View saved successfully.")));
    // Read after the service call, so the next save builds on the view just written.
    m_lCurViewId = oView.lViewId;
}

void LiveForm::OnDeleteView(qint64 nViewId)
{
    // Without this the next save would look up an id that no longer exists. Deleting some other
    // view leaves the current one alone.
    if (nViewId == m_lCurViewId)
        m_lCurViewId = -1;
}

// ---- full screen -------------------------------------------------------------------

void LiveForm::OnFullScreen()
{
    if (!m_bFullScreen) {
        const QRect rcScreen = QApplication::desktop()->screenGeometry(this);
        // The height is taken while the bar still sits in the page's layout, before it becomes a
        // window of its own.
        const int nBarHeight = oPlayCtrl->height();
        blankFrame->show();
        oLeftPanel->hide();
        oPlayCtrl->hide();
        // The flags must be saved before they are replaced, as leaving full screen puts exactly
        // these back. setWindowFlags also hides the widget, so the bar stays out of sight until
        // eventFilter shows it.
        m_oSavedBarFlags = oPlayCtrl->windowFlags();
        oPlayCtrl->setWindowFlags(Qt::Tool | Qt::CoverWindow | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        // As a top-level window the bar is placed in global coordinates along the lower screen
        // edge. On a 1920 x 1080 screen at 0,0 a bar 42 high gets y = 1038 and the full width.
        oPlayCtrl->setGeometry(rcScreen.left(), rcScreen.top() + rcScreen.height() - nBarHeight, rcScreen.width(),
                               nBarHeight);
        FormFullScreen::Enter(this);
        // The remaining half of entering, ShowOverScreen and the signal with true, waits for
        // OnFullScreenTimeout.
        m_pFullTimer->start();
    } else {
        // Leaving before the delay ran out: the entering is not finished.
        m_pFullTimer->stop();
        FormFullScreen::Leave(this);
        // This is sent even when the delay had not run out, so a receiver can get false without a
        // true before it.
        emit sig_full_screen(GetPageType(), false);
        blankFrame->hide();
        oLeftPanel->show();
        oPlayCtrl->setWindowFlags(m_oSavedBarFlags);
        // Changing the window flags hid the bar, so it has to be shown again explicitly.
        oPlayCtrl->show();
    }
    // Flipped only after the switch is done, so eventFilter stays passive while entering
    // rearranges the widgets.
    m_bFullScreen = !m_bFullScreen;
    oPlayCtrl->SetFullScreenState(m_bFullScreen);
    oVideoPlay->SetFullScreen(m_bFullScreen);
}

void LiveForm::OnFullScreenTimeout()
{
    // Full screen was left again in the meantime.
    if (!m_bFullScreen)
        return;
    FormFullScreen::ShowOverScreen(this);
    emit sig_full_screen(GetPageType(), true);
}

void LiveForm::keyReleaseEvent(QKeyEvent* event)
{
    // OnFullScreen is a toggle; without the flag check Escape would also enter full screen.
    if (m_bFullScreen && event->key() == Qt::Key_Escape) {
        OnFullScreen();
        return;
    }
    PageForm::keyReleaseEvent(event);
}

// Auto-hides the bar in full screen: it goes when the pointer leaves it or it loses activation,
// and returns when the pointer enters blankFrame. The events are only observed, and the base class
// still decides whether they are consumed.
bool LiveForm::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_bFullScreen)
        return PageForm::eventFilter(watched, event);
    if (watched == oPlayCtrl && (event->type() == QEvent::Leave || event->type() == QEvent::WindowDeactivate)) {
        // Hiding the bar also hides the layout picker through LivePlayCtrl::hideEvent. Without
        // this check, moving the pointer from the bar to the open picker would close it before a
        // layout could be chosen.
        if (!oPlayCtrl->GetLayoutPicker()->isVisible())
            oPlayCtrl->hide();
    } else if (watched == blankFrame && event->type() == QEvent::Enter) {
        oPlayCtrl->show();
    }
    return PageForm::eventFilter(watched, event);
}

// ---- sequences ---------------------------------------------------------------------

bool LiveForm::SeqState(bool& bPaused) const
{
    // Set first, so a caller reads false rather than an old value when nothing runs.
    bPaused = false;
    if (oVideoPlay->IsSeqRunning()) {
        bPaused = oVideoPlay->IsSeqPaused();
        return true;
    }
    VideoPlay* pPane = oVideoPlay->GetSelPane();
    if (pPane && pPane->GetSeqDisplay() && pPane->GetSeqDisplay()->IsRunning()) {
        bPaused = pPane->GetSeqDisplay()->IsPaused();
        return true;
    }
    return false;
}

void LiveForm::OnPrev()
{
    // The grid's sequence goes before the selected pane's, the same order as in SeqState, so the
    // buttons step the sequence whose state the bar shows.
    if (oVideoPlay->IsSeqRunning()) {
        oVideoPlay->PrevSeq();
        return;
    }
    if (VideoPlay* pPane = oVideoPlay->GetSelPane())
        pPane->GetSeqDisplay()->Prev();
}

void LiveForm::OnNext()
{
    if (oVideoPlay->IsSeqRunning()) {
        oVideoPlay->NextSeq();
        return;
    }
    if (VideoPlay* pPane = oVideoPlay->GetSelPane())
        pPane->GetSeqDisplay()->Next();
}

void LiveForm::TogglePauseRunning()
{
    if (oVideoPlay->IsSeqRunning())
        oVideoPlay->TogglePauseSeq();
    else if (VideoPlay* pPane = oVideoPlay->GetSelPane())
        pPane->GetSeqDisplay()->TogglePause();
}

void LiveForm::OnPause()
{
    // Each button does what its name says, whatever the bar showed.
    bool bPaused = false;
    // The service offers a toggle only, so the state is checked first: a second Pause on a paused
    // sequence would otherwise resume it.
    if (SeqState(bPaused) && !bPaused)
        TogglePauseRunning();
    // The bar flips its own buttons on a click, so the real state is written back even if nothing
    // was toggled.
    updatePlayCtrl();
}

void LiveForm::OnResume()
{
    bool bPaused = false;
    if (SeqState(bPaused) && bPaused)
        TogglePauseRunning();
    updatePlayCtrl();
}

void LiveForm::updatePlayCtrl()
{
    bool bPaused = false;
    // SeqState fills bPaused, so it needs a statement of its own. As an argument beside bPaused,
    // the order of evaluation would be unspecified.
    const bool bRunning = SeqState(bPaused);
    oPlayCtrl->UpdateSeqCtrl(bRunning, bPaused);
}

// ---- side panel --------------------------------------------------------------------

void LiveForm::on_btnGroup_clicked()
{
    if (!oGroup->isVisible())
        oGroup->show();
}

void LiveForm::OnOpenCollectDialog(CHN_ID lChnId)
{
    ChannelCollectDialog oDlg(lChnId, 1, this);
    oDlg.exec();
}

void LiveForm::OnHideShowCollectPanel(bool bShow)
{
    // Only the button is shown or hidden here; the panel's own visibility is not changed.
    btnCollect->setVisible(bShow);
}

void LiveForm::OnRefreshDeviceChn(DEV_ID lDevId)
{
    CServiceManager::GetInstance()->DevRefreshElements(lDevId);
}
