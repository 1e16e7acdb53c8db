/*
 * Fills the channel tree's node buttons and carries out what they and their menu ask for. The base
 * panel builds the tree and calls GetChnButtons, possibly on a worker, which is why the flags read
 * there are atomic. A click on "more" stores the channel in m_lCurChnId and runs the menu; the
 * edit slots then work on that stored id rather than on a parameter. The service is read again at
 * each step, so the slots act on its current records, and failed renames and audio changes are
 * shown through ShowError.
 */
#include "wall/page/wall_channelpanel.h"

#include "favourites/collect_panel.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/dialogs/wall_cfgbaseinfo.h"
#include "widgets/panels/groupinfo.h"
#include "video/preview_widget.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QIcon>
#include <QMenu>
#include <QScreen>

namespace {

enum {
    kChnBtnPreview = 4,
    kChnBtnMore = 5
};

constexpr int kEncoderDevType = 16;

constexpr int kMenuOffsetY = 20;

// Whether the device encodes the video of its channels itself.
bool IsEncodingDevice(const CDeviceBean& oDev)
{
    return oDev.nDevType == kEncoderDevType && oDev.nDevClass == DEVICE_TYPE_ENCODER;
}

} // namespace

WallChannelPanel::WallChannelPanel(QWidget* parent, bool bAsync)
    : LogicDevicePanel(parent)
{
    // Has to be settled before InitTree at the end of this constructor.
    SetAsyncBuild(bAsync);

    m_pActEditName = new QAction(QIcon(QStringLiteral(":/pic/button/edit_normal.png")), tr("Edit Channel Name"), this);
    m_pActResolution =
        new QAction(QIcon(QStringLiteral(":/pic/button/set_format_normal.png")), tr("Configure Resolution"), this);
    connect(m_pActEditName, &QAction::triggered, this, &WallChannelPanel::slotEditChnName);
    connect(m_pActResolution, &QAction::triggered, this, &WallChannelPanel::slotEditEncResolution);
    m_pActConfig = new QAction(QIcon(QStringLiteral(":/pic/button/more_set_normal.png")), tr("Config"), this);
    connect(m_pActConfig, &QAction::triggered, this, &WallChannelPanel::slotEditConfig);

    m_pMenu = new QMenu(this);
    m_pAudioGroup = new QActionGroup(this);
    m_pAudioGroup->setExclusive(true);
    // The triggered signal comes from an operator's choice, not from setChecked, so
    // TickAudioSource can move the tick without sending anything to the service.
    connect(m_pAudioGroup, &QActionGroup::triggered, this, &WallChannelPanel::slotChangeAudio);
    m_pActIndependent = new QAction(tr("Independent"), m_pAudioGroup);
    m_pActIndependent->setCheckable(true);
    m_pActHdmi = new QAction(tr("HDMI audio"), m_pAudioGroup);
    m_pActHdmi->setCheckable(true);
    m_pAudioMenu = new QMenu(tr("Audio"), this);
    m_pAudioMenu->setObjectName(QStringLiteral("AudioMenu"));
    m_pAudioMenu->setIcon(QIcon(QStringLiteral(":/pic/button/audio_normal.png")));
    m_pAudioMenu->addAction(m_pActIndependent);
    m_pAudioMenu->addAction(m_pActHdmi);

    connect(this, &DevicePanel::sigHideChnPreview, this, &WallChannelPanel::slotHidePreview);
    connect(this, &DevicePanel::sigPreviewChange, this, &WallChannelPanel::slotPreviewChange);
    connect(this, &DevicePanel::sigEditMoreChange, this, &WallChannelPanel::slotEditMoreChange);
    connect(this, &DevicePanel::sigDoublePlayToSelScreen, this, &WallChannelPanel::sigPlayToSelScreen);

    CVideoWallInfo oWall;
    CRXCCapability oCap;
    CServiceManager::GetInstance()->VideoWallGetCap(oWall, oCap);
    // Both flags are set before InitTree because GetChnButtons reads them while the tree is built.
    m_bChnPreview = oCap.bChnPreview != 0;
    m_bInputPreview = oCap.bLocalInPreview != 0;
    // Checkable nodes, online leaf channels dragged; the kinds first, so
    // that the tree is built once.
    m_setChnType = {CHANNEL_TYPE_VIDEO, CHANNEL_TYPE_LOCAL_INPUT_2};
    m_ulAbility = 3;
    // At this point virtual calls already reach this class's FilterChannel and GetChnButtons; from
    // the base constructor they would not.
    InitTree(true, true, true, false);
}

WallChannelPanel::~WallChannelPanel()
{
    // A build on the worker calls this class's hooks: it ends first.
    StopBuild();
    // The dialog is a child of this panel; deleting it here also takes it off the child list, so
    // it is not deleted twice. When it was never opened the pointer is null and nothing happens.
    delete m_pTimingDlg;
    m_pTimingDlg = nullptr;
}

WallCfgBaseInfo* WallChannelPanel::TimingDialog() const
{
    if (!m_pTimingDlg) {
        // The dialog needs a non-const parent, hence the cast in this const getter. It is made
        // once and then reused for each input.
        m_pTimingDlg = new WallCfgBaseInfo(const_cast<WallChannelPanel*>(this));
        m_pTimingDlg->SetChnId(-1);
        m_pTimingDlg->hide();
    }
    return m_pTimingDlg;
}

void WallChannelPanel::SetSelectChn(CHN_ID lChnId)
{
    if (m_pModel)
        m_pModel->SetCurrentItem(QVariant(qint64(lChnId)), TREE_NODE_CAMERA, QModelIndex());
}

void WallChannelPanel::RefreshWallCap()
{
    CVideoWallInfo oWall;
    CRXCCapability oCap;
    CServiceManager::GetInstance()->VideoWallGetCap(oWall, oCap);
    // Either field is enough: with nPreviewOverride 1 and bChnPreview 0 cameras still get the
    // preview button.
    m_bChnPreview = oCap.nPreviewOverride != 0 || oCap.bChnPreview != 0;
    m_bInputPreview = oCap.bLocalInPreview != 0;
}

void WallChannelPanel::OnShowColFlag(bool bNeed)
{
    // Only stores the flag; GetChnButtons uses it the next time a node's buttons are asked for.
    m_bShowColBtn = bNeed;
}

bool WallChannelPanel::FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon)
{
    return LogicDevicePanel::FilterChannel(oChn, lstStatusIcon);
}

bool WallChannelPanel::GetChnButtons(const CChannelBean& oChn, QList<QPair<int, QString>>& lstBtn,
                                     QStringList& lstBtnIcon)
{
    // Puts the icon in both lists, so that the entries added here have the same order in each.
    auto add = [&](int nBtn, const QString& strIcon) {
        lstBtn.append(qMakePair(nBtn, strIcon));
        lstBtnIcon.append(strIcon);
    };
    if (m_bShowColBtn)
        AddFavouriteButton(oChn, lstBtn, lstBtnIcon);
    // Each kind of channel has its own flag. With m_bChnPreview true and m_bInputPreview false, a
    // camera gets preview and "more", a local input only "more".
    if ((m_bChnPreview && oChn.nChnType == CHANNEL_TYPE_VIDEO)
        || (m_bInputPreview && oChn.nChnType == CHANNEL_TYPE_LOCAL_INPUT_2))
        add(kChnBtnPreview, QStringLiteral(":/pic/button/picture_preview.png"));
    add(kChnBtnMore, QStringLiteral(":/pic/button/more_set_normal.png"));
    return true;
}

// ----------------------------------------------------------------- preview

void WallChannelPanel::slotPreviewChange(QPoint pos, QModelIndex& index)
{
    const TreeItem* pItem = index.isValid() ? TreeModel::ItemOf(index) : nullptr;
    if (!pItem)
        return;
    // Stored even when a running preview ends the call below. The menu's slots use the same
    // member.
    m_lCurChnId = pItem->GetBean().varId.toLongLong();
    // A running preview stays where it is.
    PreviewWidget* pPreview = Preview();
    if (!pPreview->IsClosed())
        return;
    const QScreen* pScreen = screen();
    // The screen height is an input to the placement; 1080 stands in when the widget has no
    // screen.
    const QRect rc = CollectPanel::PreviewRect(pos, pScreen ? pScreen->geometry().height() : 1080);
    pPreview->PlayAt(rc, m_lCurChnId);
}

PreviewWidget* WallChannelPanel::Preview() const
{
    // A window of its own; it goes with the panel.
    return PreviewWidget::Popup(m_pPreview);
}

void WallChannelPanel::slotHidePreview()
{
    PreviewWidget::ClosePopup(m_pPreview.get());
}

// -------------------------------------------------------------- more menu

void WallChannelPanel::slotEditMoreChange(CHN_ID lChnId, QString strName)
{
    // Kept for the slots of the menu actions, which receive no channel of their own.
    m_lCurChnId = lChnId;
    m_strCurName = strName;
    // The menu is refilled for each channel. The actions belong to the panel, not to the menu, so
    // clear() takes them out without deleting them.
    m_pMenu->clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean oChn;
    pSvc->GetChnInfo(lChnId, oChn);
    CDeviceBean oDev;
    pSvc->DevGetElement(oChn.nDevId, oDev);

    m_pMenu->addAction(m_pActEditName);
    const bool bInput = oChn.nChnType == CHANNEL_TYPE_LOCAL_INPUT || oChn.nChnType == CHANNEL_TYPE_LOCAL_INPUT_2;
    // "Config" needs an installed opener as well as a suitable channel, otherwise the entry would
    // lead nowhere.
    if (GetConfigOpener() && (IsEncodingDevice(oDev) || bInput))
        m_pMenu->addAction(m_pActConfig);
    if (IsEncodingDevice(oDev)) {
        tagAudioSourceType eSource = AUDIO_SOURCE_NONE;
        // A failed read counts as no source, which leaves the audio menu visible but disabled.
        if (pSvc->GetChnAudioSourceInfo(lChnId, eSource) != 0)
            eSource = AUDIO_SOURCE_NONE;
        m_pMenu->addMenu(m_pAudioMenu);
        m_pAudioMenu->setEnabled(oChn.nStatus != 0 && eSource != AUDIO_SOURCE_NONE);
        // A known source enables the menu even for a channel whose nStatus is 0, overriding the
        // line above.
        if (eSource == AUDIO_SOURCE_INDEPENDENT || eSource == AUDIO_SOURCE_HDMI) {
            m_pAudioMenu->setEnabled(true);
            TickAudioSource(eSource);
        }
        m_nAudioSource = eSource;
    }

    CVideoWallInfo oWall;
    CRXCCapability oCap;
    pSvc->VideoWallGetCap(oWall, oCap);
    // Narrower than the test for "Config": CHANNEL_TYPE_LOCAL_INPUT does not get this entry.
    if (oCap.nInputCfg != 0 && oChn.nInputCfgOff != 1 && oChn.nChnType == CHANNEL_TYPE_LOCAL_INPUT_2)
        m_pMenu->addAction(m_pActResolution);

    // Blocks until the menu closes. It opens 20 pixels below the cursor.
    m_pMenu->exec(QCursor::pos() + QPoint(0, kMenuOffsetY));
}

void WallChannelPanel::slotEditConfig()
{
    CChannelBean oChn;
    CServiceManager::GetInstance()->GetChnInfo(m_lCurChnId, oChn);
    // Checked again because ConfigAction hands the action out, so it can be triggered without the
    // menu and with no opener installed.
    if (GetConfigOpener())
        GetConfigOpener()(oChn);
}

void WallChannelPanel::TickAudioSource(int nSource)
{
    if (nSource == AUDIO_SOURCE_INDEPENDENT) {
        m_pActIndependent->setChecked(true);
    } else if (nSource == AUDIO_SOURCE_HDMI) {
        m_pActHdmi->setChecked(true);
    } else {
        // An exclusive group keeps one tick; let go of it for a moment.
        m_pAudioGroup->setExclusive(false);
        m_pActIndependent->setChecked(false);
        m_pActHdmi->setChecked(false);
        m_pAudioGroup->setExclusive(true);
    }
}

void WallChannelPanel::ShowError(int nCode)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nCode)));
}

void WallChannelPanel::slotEditChnName()
{
    GroupInfo oDlg(this);
    oDlg.SetTitle(tr("Channel Info"));
    oDlg.SetName(m_strCurName);
    if (oDlg.exec() != QDialog::Accepted)
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The service replaces the whole record: start from the stored one.
    CChannelBean oChn;
    int nRet = pSvc->GetChnInfo(m_lCurChnId, oChn);
    // Written only after a good read; otherwise a default record with just the new name would
    // replace the stored one. nRet ends up holding the code of whichever call failed.
    if (nRet == 0) {
        oChn.strName = oDlg.GetName().toStdString();
        nRet = pSvc->ModifyChnInfo(oChn);
    }
    if (nRet != 0)
        ShowError(nRet);
}

void WallChannelPanel::slotEditEncResolution()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean oChn;
    pSvc->GetChnInfo(m_lCurChnId, oChn);
    // Any one of the three is enough: nStatus 0 with nSignalState 2 passes, nStatus 0 with
    // nSignalState 0 ends the slot without a message.
    const bool bReachable = oChn.nStatus == 1 || oChn.nSignalState == 1 || oChn.nSignalState == 2;
    const bool bInput = oChn.nChnType == CHANNEL_TYPE_LOCAL_INPUT || oChn.nChnType == CHANNEL_TYPE_LOCAL_INPUT_2;
    if (!bReachable || !bInput)
        return;
    // Both lists are members, so they are emptied of what an earlier call left.
    m_lstInCap.clear();
    pSvc->GetChnInputCap(m_lstInCap);
    m_lstInMode.clear();
    pSvc->GetAllImgInModeList(m_lstInMode);

    // Both records are found by the whole 64-bit channel id.
    CChnInCapInfo oCap;
    // When no entry has the id, oCap stays a default record and the dialog still opens; the same
    // goes for oMode below.
    for (const CChnInCapInfo& oEntry : m_lstInCap) {
        if (oEntry.nChnId == m_lCurChnId) {
            oCap = oEntry;
            break;
        }
    }
    CImgInModeInfo oMode;
    for (const CImgInModeInfo& oEntry : m_lstInMode) {
        if (oEntry.nChnId == m_lCurChnId) {
            oMode = oEntry;
            break;
        }
    }
    // This call creates the dialog on first use, so m_pTimingDlg is not null on the next line. The
    // two lines cannot be swapped.
    TimingDialog()->SetInputInfo(oCap, oMode);
    m_pTimingDlg->show();
}

void WallChannelPanel::slotChangeAudio(QAction* pAction)
{
    const tagAudioSourceType eSource = pAction == m_pActHdmi ? AUDIO_SOURCE_HDMI : AUDIO_SOURCE_INDEPENDENT;
    const int nRet = CServiceManager::GetInstance()->SetChnAudioSourceInfo(m_lCurChnId, eSource);
    // The click has already moved the tick, while m_nAudioSource still holds the source from
    // before it.
    if (nRet != 0) {
        // The tick shows what the channel still uses.
        TickAudioSource(m_nAudioSource);
        ShowError(nRet);
        return;
    }
    // Updated only after success, so a later failure returns the tick to this source.
    m_nAudioSource = eSource;
}
