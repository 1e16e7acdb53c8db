/*
 * Builds the control bar, fits its buttons to a playback type and a pane's state, and turns clicks
 * into signals. SetPlaybackType picks the visible widgets and loads a speed table;
 * RefreshCtrlState then sets enabled and checked states for the stored type. The slider position
 * is only an index into the table in force, so pSpeedList, m_nSpeedCount and the slider range must
 * change together, which SetSpeedList does. A new speed, chosen by the user or by code, goes
 * through OnSpeedChanged and out as changePlaySpeed. The play handler only asks for a change and
 * leaves the button's new look to the next RefreshCtrlState.
 */
#include "playback_playctrl.h"

#include "framework/txt_rc.h"
#include "playback_log.h"
#include "svc/servicemanager.h"
#include "svc/settings/beans_settings.h"
#include "video/playctrl_layout.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QThread>
#include <QVBoxLayout>

namespace {

#define SPEED(x) static_cast<PLAYBACK_SPEED_E>(x)

// Index 0 is the left end of the slider. This table and kBarNormalFast both hold 20 codes and
// differ only at index 6 (105 or 302) and index 13 (5 or 202). The arrays have static storage,
// which is why pSpeedList can keep a bare pointer to them.
const PLAYBACK_SPEED_E kBarNormal[] = {SPEED(308), SPEED(307), SPEED(306), SPEED(305), SPEED(304), SPEED(303), SPEED(105),
                                    SPEED(104), SPEED(103), SPEED(1),   SPEED(2),   SPEED(3),   SPEED(4),   SPEED(5),
                                    SPEED(203), SPEED(204), SPEED(205), SPEED(206), SPEED(207), SPEED(208)};
const PLAYBACK_SPEED_E kBarNormalFast[] = {SPEED(308), SPEED(307), SPEED(306), SPEED(305), SPEED(304),
                                        SPEED(303), SPEED(302), SPEED(104), SPEED(103), SPEED(1),
                                        SPEED(2),   SPEED(3),   SPEED(4),   SPEED(202), SPEED(203),
                                        SPEED(204), SPEED(205), SPEED(206), SPEED(207), SPEED(208)};
// Holds the codes of kBarNormal from index 4 to 15. Code 1 is at index 9 there but at 5 here, so
// an index must not be carried over from one table to the other.
const PLAYBACK_SPEED_E kBarSync[] = {SPEED(304), SPEED(303), SPEED(105), SPEED(104), SPEED(103), SPEED(1),
                                  SPEED(2),   SPEED(3),   SPEED(4),   SPEED(5),   SPEED(203), SPEED(204)};
const PLAYBACK_SPEED_E kBarSyncFast[] = {SPEED(304), SPEED(303), SPEED(302), SPEED(104), SPEED(103), SPEED(1),
                                      SPEED(2),   SPEED(3),   SPEED(4),   SPEED(202), SPEED(203), SPEED(204)};
const PLAYBACK_SPEED_E kBarLocal[] = {SPEED(3), SPEED(4), SPEED(5), SPEED(6), SPEED(7)};

#undef SPEED

// N is deduced from the array reference, so the count follows the initialiser when a code is added
// or removed. A plain pointer argument would not compile.
template <int N>
const PLAYBACK_SPEED_E* BarTable(const PLAYBACK_SPEED_E (&codes)[N], int& nCount)
{
    nCount = N;
    return codes;
}

// The playback types by the widgets they show.
enum BarTypeGroup { BAR_GROUP_NORMAL, BAR_GROUP_SEARCH, BAR_GROUP_SMART, BAR_GROUP_LOCAL, BAR_GROUP_PICTURE, BAR_GROUP_INVALID };

// Both ranges are closed: 1003 and 3009 still belong to the search group, while 1004 and 3010 fall
// through to BAR_GROUP_INVALID. SetPlaybackType logs that result and returns early, so a new type
// needs its entry here first.
BarTypeGroup BarGroupOf(int nType)
{
    if (nType == 0)
        return BAR_GROUP_NORMAL;
    if (nType == 100 || nType == 200 || (nType >= 1000 && nType <= 1003) || (nType >= 3000 && nType <= 3009))
        return BAR_GROUP_SEARCH;
    if (nType == 300)
        return BAR_GROUP_SMART;
    if (nType == 2000)
        return BAR_GROUP_LOCAL;
    if (nType == 2001)
        return BAR_GROUP_PICTURE;
    return BAR_GROUP_INVALID;
}

// NoFocus keeps a click from taking the keyboard focus away from the widget that has it. The
// parent owns the button, so callers must not delete the returned pointer.
QPushButton* BarButton(QWidget* pParent, QHBoxLayout* pLayout, const char* szName)
{
    auto* pBtn = new QPushButton(pParent);
    pBtn->setObjectName(QLatin1String(szName));
    pBtn->setFocusPolicy(Qt::NoFocus);
    pLayout->addWidget(pBtn);
    return pBtn;
}

// The fixed height of 40 fits the 42 pixel row; the divider inside smart_frame passes false and
// takes its height from the layout.
QLabel* BarDivider(QWidget* pParent, QHBoxLayout* pLayout, const char* szName, bool bFixedHeight)
{
    auto* pLabel = new QLabel(pParent);
    pLabel->setObjectName(QLatin1String(szName));
    if (bFixedHeight)
        pLabel->setFixedHeight(40);
    pLayout->addWidget(pLabel);
    return pLabel;
}

} // namespace

// ---- the form ---------------------------------------------------------------------------

void PlaybackPlayctrlForm::setupUi(QWidget* pBar)
{
    // pBar must not have a layout yet, because Qt does not install a second one. Widgets are added
    // from left to right, so the order of the calls below is the order on the bar.
    pBar->resize(1180, 42);
    auto* pRoot = new QVBoxLayout(pBar);
    pRoot->setContentsMargins(0, 0, 0, 0);
    pRoot->setSpacing(0);
    frame = new QFrame(pBar);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFixedHeight(42);
    pRoot->addWidget(frame);
    auto* pRow = new QHBoxLayout(frame);
    pRow->setSpacing(2);
    pRow->setContentsMargins(1, 0, 1, 0);

    btnLayout = BarButton(frame, pRow, "btnLayout");
    btnCloseAll = BarButton(frame, pRow, "btnCloseAll");
    btnSnapAll = BarButton(frame, pRow, "btnSnapAll");
    divider = BarDivider(frame, pRow, "divider", true);
    btnLock = BarButton(frame, pRow, "btnLock");
    btnTag = BarButton(frame, pRow, "btnTag");
    btnTagDetail = BarButton(frame, pRow, "btnTagDetail");

    // The smart tools get a frame of their own, so SetPlaybackType can switch the whole set with
    // one setVisible.
    smart_frame = new QFrame(frame);
    smart_frame->setObjectName(QStringLiteral("smart_frame"));
    auto* pSmart = new QHBoxLayout(smart_frame);
    pSmart->setContentsMargins(0, 0, 0, 0);
    pSmart->setSpacing(2);
    btnSmartEdit = BarButton(smart_frame, pSmart, "btnSmartEdit");
    btnSmartAll = BarButton(smart_frame, pSmart, "btnSmartAll");
    btnSmartClear = BarButton(smart_frame, pSmart, "btnSmartClear");
    label_sensitive = new QLabel(smart_frame);
    label_sensitive->setObjectName(QStringLiteral("label_sensitive"));
    pSmart->addWidget(label_sensitive);
    btnSenMinus = BarButton(smart_frame, pSmart, "btnSenMinus");
    btnSenMinus->setFixedSize(18, 18);
    sldSmart = new QSlider(Qt::Horizontal, smart_frame);
    sldSmart->setObjectName(QStringLiteral("sldSmart"));
    sldSmart->setFixedWidth(80);
    sldSmart->setRange(1, 8);
    sldSmart->setPageStep(1);
    sldSmart->setValue(5);
    pSmart->addWidget(sldSmart);
    btnSenPlus = BarButton(smart_frame, pSmart, "btnSenPlus");
    btnSenPlus->setFixedSize(18, 18);
    divider_smart = BarDivider(smart_frame, pSmart, "divider_smart", false);
    btnSmartSearch = BarButton(smart_frame, pSmart, "btnSmartSearch");
    pRow->addWidget(smart_frame);

    // This stretch and the one before btnDownload share the spare width, which keeps the playing
    // controls between the two side groups when buttons are hidden.
    pRow->addStretch();
    btnSync = BarButton(frame, pRow, "btnSync");
    btnBack30s = BarButton(frame, pRow, "btnBack30s");
    btnStepBack = BarButton(frame, pRow, "btnStepBack");
    divider_2 = BarDivider(frame, pRow, "divider_2", true);
    btnPlay = BarButton(frame, pRow, "btnPlay");
    btnPlay->setMaximumWidth(60);
    divider_3 = BarDivider(frame, pRow, "divider_3", true);
    btnStop = BarButton(frame, pRow, "btnStop");
    btnStepForward = BarButton(frame, pRow, "btnStepForward");
    btnForward30s = BarButton(frame, pRow, "btnForward30s");

    // SetPlaybackType hides the slider and its caption but not this box, so its 105 pixels stay
    // reserved in the row.
    auto* pSpeedBox = new QWidget(frame);
    pSpeedBox->setFixedWidth(105);
    auto* pSpeedCol = new QVBoxLayout(pSpeedBox);
    pSpeedCol->setContentsMargins(0, 0, 0, 0);
    pSpeedCol->setSpacing(0);
    label = new QLabel(pSpeedBox);
    label->setObjectName(QStringLiteral("label"));
    pSpeedCol->addWidget(label);
    sldSpeed = new QSlider(Qt::Horizontal, pSpeedBox);
    sldSpeed->setObjectName(QStringLiteral("sldSpeed"));
    sldSpeed->setSingleStep(1);
    sldSpeed->setPageStep(1);
    sldSpeed->setTickPosition(QSlider::NoTicks);
    pSpeedCol->addWidget(sldSpeed);
    pRow->addWidget(pSpeedBox);
    label_speed = new QLabel(frame);
    label_speed->setObjectName(QStringLiteral("label_speed"));
    label_speed->setMinimumWidth(10);
    pRow->addWidget(label_speed);

    pRow->addStretch();
    btnDownload = BarButton(frame, pRow, "btnDownload");
    divider_4 = BarDivider(frame, pRow, "divider_4", true);
    btnFull = BarButton(frame, pRow, "btnFull");
    // Has to come last: retranslateUi writes through the widget pointers, which are null until the
    // lines above have set them.
    retranslateUi();
}

void PlaybackPlayctrlForm::retranslateUi()
{
    // The tips of btnPlay, btnSync, btnFull, btnLock and btnSmartEdit are absent here because they
    // depend on the button's state; the functions that handle that state write them.
    btnLayout->setToolTip(tr("Layout"));
    btnCloseAll->setToolTip(tr("Close All Windows"));
    btnSnapAll->setToolTip(tr("Snapshot All"));
    btnTag->setToolTip(tr("Default Tag"));
    btnTagDetail->setToolTip(tr("Custom Tag"));
    btnSmartAll->setToolTip(tr("Motion Detection: Full Screen"));
    btnSmartClear->setToolTip(tr("Clear All"));
    label_sensitive->setText(tr("Sensitivity"));
    btnSmartSearch->setText(tr("Search"));
    btnBack30s->setToolTip(tr("Rewind 30s"));
    btnStepBack->setToolTip(tr("Rewind by Frame"));
    btnStop->setToolTip(tr("Stop"));
    btnStepForward->setToolTip(tr("Forward by Frame"));
    btnForward30s->setToolTip(tr("Forward 30s"));
    label->setText(tr("Speed"));
    // Start text only; OnSpeedChanged replaces it once a table is loaded.
    label_speed->setText(QStringLiteral("1x"));
    btnDownload->setToolTip(tr("Download"));
}

// ---- the bar ----------------------------------------------------------------------------

PlaybackPlayctrl::PlaybackPlayctrl(QWidget* parent)
    : QWidget(parent)
    , ui(new PlaybackPlayctrlForm)
{
    ui->setupUi(this);
    // These names replace the ones given in setupUi. They are what style selectors and findChild
    // match, so the spelling counts. Some are shared, such as PlaybackSpeed by both sliders and
    // PlayCtrlDivider by all dividers, so a single widget is best reached through ui.
    ui->frame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    ui->btnCloseAll->setObjectName(QStringLiteral("CloseAll"));
    ui->btnSnapAll->setObjectName(QStringLiteral("SnapAll"));
    for (QLabel* pDivider : {ui->divider, ui->divider_smart, ui->divider_2, ui->divider_3, ui->divider_4})
        pDivider->setObjectName(QStringLiteral("PlayCtrlDivider"));
    ui->btnLock->setObjectName(QStringLiteral("BtnLockRecord"));
    ui->btnTag->setObjectName(QStringLiteral("QuickTag"));
    ui->btnTagDetail->setObjectName(QStringLiteral("CustomTag"));
    ui->btnSmartEdit->setObjectName(QStringLiteral("SmartAreaEdit"));
    ui->btnSmartAll->setObjectName(QStringLiteral("SmartAreaAll"));
    ui->btnSmartClear->setObjectName(QStringLiteral("SmartAreaClear"));
    ui->btnSenMinus->setObjectName(QStringLiteral("btnSpeedDe"));
    ui->sldSmart->setObjectName(QStringLiteral("PlaybackSpeed"));
    ui->btnSenPlus->setObjectName(QStringLiteral("btnSpeedIn"));
    ui->btnSmartSearch->setObjectName(QStringLiteral("SmartAreaSearch"));
    ui->btnSync->setObjectName(QStringLiteral("Sync"));
    ui->btnPlay->setObjectName(QStringLiteral("Resume"));
    ui->btnStop->setObjectName(QStringLiteral("CloseOne"));
    ui->sldSpeed->setObjectName(QStringLiteral("PlaybackSpeed"));
    ui->btnDownload->setObjectName(QStringLiteral("DownLoadBtn"));
    ui->btnFull->setObjectName(QStringLiteral("btnFullScreen"));

    // Qt flips a checkable button before it emits clicked, so the handlers below already see the
    // new checked state.
    for (QPushButton* pBtn : {ui->btnSync, ui->btnPlay, ui->btnFull, ui->btnSmartEdit, ui->btnLock})
        pBtn->setCheckable(true);
    // This class only hides these three and sets their state, here and in SetPlaybackType; showing
    // them is left to users of the public ui.
    ui->btnLock->hide();
    ui->btnTag->hide();
    ui->btnTagDetail->hide();
    ui->sldSmart->setRange(1, 8);
    ui->sldSmart->setValue(5);

    m_pLayout = new PlayCtrlLayout(this, false);
    m_pLayout->SetShownLayouts({0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    m_pLayout->hide();

    // Sync off; the speed table stays empty until SetPlaybackType.
    SetSyncBtnState(false);
    emit sync_play(false);
    SetFullScreenState(false);

    // The buttons use clicked, which setChecked does not emit, so RefreshCtrlState can set them
    // without sending commands. The slider uses valueChanged, which setValue does emit, so moving
    // it from code sends a speed out unless signals are blocked.
    connect(ui->btnPlay, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnPlayClicked);
    connect(ui->btnSync, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSyncClicked);
    connect(ui->sldSpeed, &QSlider::valueChanged, this, &PlaybackPlayctrl::OnSpeedChanged);
    // The slot's name fits Qt's on_object_signal pattern and btnLayout keeps its object name.
    // Adding connectSlotsByName would connect it a second time, and one click would then open and
    // close the popup.
    connect(ui->btnLayout, &QPushButton::clicked, this, &PlaybackPlayctrl::on_btnLayout_clicked);
    connect(ui->btnDownload, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnDownLoad);
    connect(ui->btnSmartEdit, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartCusotm);
    connect(ui->btnSmartAll, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartAll);
    connect(ui->btnSmartClear, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnSmartClear);
    connect(ui->btnSmartSearch, &QPushButton::clicked, this, &PlaybackPlayctrl::OnSmartRecordSearch);
    connect(ui->btnLock, &QPushButton::clicked, this, &PlaybackPlayctrl::OnBtnLockRecord);
    // Also disables btnSmartAll and btnSmartClear, since btnSmartEdit starts unchecked.
    UpdateSmartEditTip();
}

PlaybackPlayctrl::~PlaybackPlayctrl()
{
    // Frees only the struct of pointers. The widgets are children of the bar and go with the
    // QWidget base.
    delete ui;
}

const PLAYBACK_SPEED_E* PlaybackPlayctrl::NormalSpeeds(bool bFastCode, int& nCount)
{
    return bFastCode ? BarTable(kBarNormalFast, nCount) : BarTable(kBarNormal, nCount);
}

const PLAYBACK_SPEED_E* PlaybackPlayctrl::SyncSpeeds(bool bFastCode, int& nCount)
{
    return bFastCode ? BarTable(kBarSyncFast, nCount) : BarTable(kBarSync, nCount);
}

const PLAYBACK_SPEED_E* PlaybackPlayctrl::LocalSpeeds(int& nCount)
{
    return BarTable(kBarLocal, nCount);
}

// ---- speeds -----------------------------------------------------------------------------

bool PlaybackPlayctrl::FastCodeFlag()
{
    // The setting is read at each table load, so a change to it reaches the slider at the next
    // load and not in the table already in force.
    CRecordCfgParam oRecord;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, &oRecord);
    return oRecord.nFastCode != 0;
}

void PlaybackPlayctrl::LoadNormalSpeedList()
{
    int nCount = 0;
    const PLAYBACK_SPEED_E* pCodes = NormalSpeeds(FastCodeFlag(), nCount);
    SetSpeedList(pCodes, nCount);
}

void PlaybackPlayctrl::LoadSyncSpeedList()
{
    int nCount = 0;
    const PLAYBACK_SPEED_E* pCodes = SyncSpeeds(FastCodeFlag(), nCount);
    SetSpeedList(pCodes, nCount);
}

// Swaps the table, puts the slider on the normal speed and reports the result at most once. nCount
// must be at least 1, because the range ends at nCount - 1 and pCodes[nIndex] is read below.
void PlaybackPlayctrl::SetSpeedList(const PLAYBACK_SPEED_E* pCodes, int nCount)
{
    const int nOldIndex = ui->sldSpeed->value();
    // Both old values must be taken before the table and the range change. Without a table the old
    // code is -1, which no table contains, so the first load is reported even if the slider stays
    // at 0.
    const int nOldCode = (pSpeedList && nOldIndex >= 0 && nOldIndex < m_nSpeedCount) ? pSpeedList[nOldIndex] : -1;
    pSpeedList = pCodes;
    m_nSpeedCount = nCount;
    int nIndex = 0;
    {
        // The range change may clamp the position: that position's code is
        // not a speed anyone chose, so it does not go out.
        const QSignalBlocker oBlock(ui->sldSpeed);
        ui->sldSpeed->setRange(0, nCount - 1);
        // If the table lacks the normal speed, the slider stays where the new range left it: index
        // 15 of a 20-entry table becomes 11 in a 12-entry one.
        for (int i = 0; i < nCount; ++i) {
            if (int(pCodes[i]) == PLAY_SPEED_NORMAL) {
                ui->sldSpeed->setValue(i);
                break;
            }
        }
        nIndex = ui->sldSpeed->value();
    }
    // The index alone is not enough to compare, since one index can stand for different codes:
    // index 0 is 308 in kBarNormal and 304 in kBarSync. The slot is called by hand because the
    // slider's own signal was blocked.
    if (nIndex != nOldIndex || pCodes[nIndex] != nOldCode)
        OnSpeedChanged(nIndex);
}

// A speed missing from the table in force leaves the slider alone, as code 208 does with the sync
// table. When the index does change, setValue leads to OnSpeedChanged and so emits
// changePlaySpeed; selecting the current speed again emits nothing.
void PlaybackPlayctrl::SelectSpeed(PLAYBACK_SPEED_E enSpeed)
{
    if (!pSpeedList) {
        PlaybackLog("playback_playctrl", 4, __LINE__, QStringLiteral("pSpeedList is null"));
        return;
    }
    for (int i = 0; i < m_nSpeedCount; ++i) {
        if (pSpeedList[i] == enSpeed) {
            ui->sldSpeed->setValue(i);
            return;
        }
    }
}

void PlaybackPlayctrl::OnSpeedChanged(int nIndex)
{
    if (!pSpeedList) {
        PlaybackLog("playback_playctrl", 3, __LINE__,
            QStringLiteral("Invalid param (pSpeedList: %1)").arg(reinterpret_cast<quintptr>(pSpeedList), 0, 16));
        return;
    }
    // SetSpeedList calls this directly as well as the slider, so the index is checked here against
    // the count of the table in force.
    if (nIndex < 0 || nIndex >= m_nSpeedCount)
        return;
    const PLAYBACK_SPEED_E enSpeed = pSpeedList[nIndex];
    ui->label_speed->setText(TxtRc::PlaySpeedText(enSpeed) + QStringLiteral("x"));
    emit changePlaySpeed(enSpeed);
}

// ---- playback type and pane state -------------------------------------------------------

void PlaybackPlayctrl::SetPlaybackType(int nType)
{
    // The type is stored even if it proves invalid, and RefreshCtrlState branches on it. An
    // invalid type still loads the normal speeds and shows the dividers, but leaves the visibility
    // of the buttons as it was.
    m_nPlaybackType = nType;
    LoadNormalSpeedList();
    const BarTypeGroup enGroup = BarGroupOf(nType);
    // divider_smart is not in the list because it shows and hides with smart_frame.
    for (QLabel* pDivider : {ui->divider, ui->divider_2, ui->divider_3, ui->divider_4})
        pDivider->setVisible(enGroup != BAR_GROUP_PICTURE);
    if (enGroup == BAR_GROUP_INVALID) {
        PlaybackLog("playback_playctrl", 3, __LINE__, QStringLiteral("Invalid playback type [%1]").arg(nType));
        return;
    }
    const bool bNormal = enGroup == BAR_GROUP_NORMAL;
    const bool bSearch = enGroup == BAR_GROUP_SEARCH;
    const bool bLocal = enGroup == BAR_GROUP_LOCAL;
    ui->btnLayout->setVisible(bNormal);
    ui->btnCloseAll->setVisible(bNormal || bLocal);
    ui->btnSnapAll->setVisible(bNormal);
    ui->btnDownload->setVisible(bNormal || bSearch);
    ui->btnPlay->setVisible(enGroup != BAR_GROUP_PICTURE);
    ui->btnStop->setVisible(bNormal || bSearch || bLocal);
    for (QWidget* pSpeed : {static_cast<QWidget*>(ui->sldSpeed), static_cast<QWidget*>(ui->label),
                            static_cast<QWidget*>(ui->label_speed)})
        pSpeed->setVisible(bNormal || bSearch || bLocal);
    ui->btnSync->setVisible(bNormal);
    ui->btnStepBack->setVisible(bNormal || bSearch);
    ui->btnStepForward->setVisible(bNormal || bSearch);
    ui->smart_frame->setVisible(enGroup == BAR_GROUP_SMART);
    if (!bNormal) {
        ui->btnLock->hide();
        ui->btnTag->hide();
        ui->btnTagDetail->hide();
    }
    if (enGroup == BAR_GROUP_SMART)
        UpdateSmartBtnEnable();
    // Replaces the normal table loaded above, so switching to type 2000 sends out the local
    // table's speed after the normal one. The order matters: the last load decides which table the
    // slider indexes.
    if (bLocal) {
        int nCount = 0;
        const PLAYBACK_SPEED_E* pCodes = LocalSpeeds(nCount);
        SetSpeedList(pCodes, nCount);
    }
}

// Center and backup recordings can step on any channel. A device source needs the channel's
// bFrameStep and a protocol other than 2, so flag 1 with protocol 2 gives false. Other sources
// need just the flag. The channel may be -1 here; the caller uses the result only together with
// bPlaying.
bool PlaybackPlayctrl::StepAllowed(RECORD_SRC_E enSrc, CHN_ID lChnId)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean oChn;
    pSvc->GetChnInfo(lChnId, oChn);
    if (enSrc == RECORD_SRC_CENTER || enSrc == RECORD_SRC_BACKUP)
        return true;
    if (enSrc == RECORD_SRC_DEVICE) {
        CDeviceBean oDev;
        pSvc->DevGetElement(oChn.nDevId, oDev);
        return oChn.bFrameStep != 0 && oDev.nProtocol != 2;
    }
    return oChn.bFrameStep != 0;
}

void PlaybackPlayctrl::RefreshCtrlState(bool bSync, RECORD_SRC_E enSrc, bool bNoRecord,
                                        const CPlayStatusBean& status, bool bLocking)
{
    const bool bPlaying = status.bPlaying != 0;
    const bool bPaused = status.bPause != 0;
    // Paused counts as idle: bPlaying 1 with bPause 1 makes the button offer Play, just as a
    // stopped pane does.
    const bool bIdle = !bPlaying || bPaused;
    const bool bNoChannel = status.lChnId == -1;
    const bool bStep = StepAllowed(enSrc, status.lChnId);
    // A pane without a session has no speed of its own: the slider keeps
    // the speed chosen last instead of taking that pane's stale code.
    const auto selectPaneSpeed = [&] {
        if (bPlaying)
            SelectSpeed(static_cast<PLAYBACK_SPEED_E>(status.nSpeed));
    };

    switch (m_nPlaybackType) {
    case 0: {
        // Locking and tagging are offered only while a center recording plays, and a paused one
        // still counts as playing.
        const bool bCenter = bPlaying && enSrc == RECORD_SRC_CENTER;
        ui->btnLock->setEnabled(bCenter);
        ui->btnLock->setChecked(bLocking);
        // setChecked emits no clicked, so the tip has to be brought in line by hand.
        UpdateLockTip();
        ui->btnTag->setEnabled(bCenter);
        ui->btnTagDetail->setEnabled(bCenter);
        SetPlayBtnState(bIdle);
        // An idle pane can still be started if it has recordings. With sync on, play, stop, speed
        // and the 30s jumps stay enabled whatever the selected pane is doing, while single steps
        // are switched off.
        ui->btnPlay->setEnabled(!bIdle || bSync || !bNoRecord);
        ui->btnStop->setEnabled(bSync || bPlaying);
        ui->sldSpeed->setEnabled(bSync || bPlaying);
        selectPaneSpeed();
        // Only the button follows bSync here; the speed table is switched by SetSyncMode.
        SetSyncBtnState(bSync);
        ui->btnStepBack->setEnabled(bPlaying && !bSync && bStep);
        ui->btnStepForward->setEnabled(bPlaying && !bSync && bStep);
        const bool bJump = bSync || !bNoChannel;
        ui->btnBack30s->setEnabled(bJump);
        ui->btnForward30s->setEnabled(bJump);
        break;
    }
    case 100:
    case 200:
    case 1000:
    case 2000:
    case 3000:
        SetPlayBtnState(bIdle);
        // Unlike type 0, these types enable play only for a pane that already has a session, so
        // the button pauses and resumes but does not start one.
        ui->btnPlay->setEnabled(bPlaying);
        ui->btnStop->setEnabled(bPlaying);
        ui->sldSpeed->setEnabled(bPlaying);
        selectPaneSpeed();
        ui->btnStepBack->setEnabled(bPlaying && bStep);
        ui->btnStepForward->setEnabled(bPlaying && bStep);
        ui->btnBack30s->setEnabled(!bNoChannel);
        ui->btnForward30s->setEnabled(!bNoChannel);
        break;
    case 300:
        // Must come before UpdateSmartBtnEnable, which reads this button's enabled state.
        ui->btnSmartEdit->setEnabled(bPlaying);
        UpdateSmartBtnEnable();
        SetPlayBtnState(bPaused);
        ui->btnPlay->setEnabled(bPlaying);
        ui->btnSmartSearch->setEnabled(bPlaying);
        ui->sldSmart->setEnabled(bPlaying);
        ui->btnBack30s->setEnabled(!bNoChannel);
        ui->btnForward30s->setEnabled(!bNoChannel);
        break;
    default:
        PlaybackLog("playback_playctrl", 3, __LINE__, QStringLiteral("Invalid playback type [%1]").arg(m_nPlaybackType));
        break;
    }
}

void PlaybackPlayctrl::SetFullScreenState(bool bFull)
{
    ui->btnFull->setChecked(bFull);
    ui->btnFull->setToolTip(bFull ? tr("Exit Full Screen") : tr("Full Screen"));
}

bool PlaybackPlayctrl::IsGlobalPointIn(QWidget* w, const QPoint& ptGlobal)
{
    if (!w)
        return false;
    // The borders are strict: in a widget 100 pixels wide, x from 1 to 99 is inside and x = 0 is
    // not. A null widget contains no point.
    const QPoint pt = w->mapFromGlobal(ptGlobal);
    return pt.x() > 0 && pt.y() > 0 && pt.x() < w->width() && pt.y() < w->height();
}

bool PlaybackPlayctrl::IsMouseIn(QWidget* w)
{
    return IsGlobalPointIn(w, QCursor::pos());
}

int PlaybackPlayctrl::GetSensitivity() const
{
    return ui->sldSmart->value();
}

// ---- buttons ----------------------------------------------------------------------------

void PlaybackPlayctrl::SetPlayBtnState(bool bPaused)
{
    // Checked means playing, the opposite of the parameter.
    ui->btnPlay->setChecked(!bPaused);
    ui->btnPlay->setToolTip(bPaused ? tr("Play") : tr("Pause"));
}

void PlaybackPlayctrl::SetSyncBtnState(bool bSync)
{
    // Checked means sync is off, so the flag is inverted here and again in OnBtnSyncClicked.
    ui->btnSync->setChecked(!bSync);
    ui->btnSync->setToolTip(bSync ? tr("Synchronous Playback") : tr("Normal Playback"));
}

void PlaybackPlayctrl::SetSyncMode(bool bSync)
{
    // sync_play goes out before the table is loaded, so listeners know the new mode before the
    // changePlaySpeed that loading may emit.
    SetSyncBtnState(bSync);
    emit sync_play(bSync);
    if (bSync)
        LoadSyncSpeedList();
    else
        LoadNormalSpeedList();
}

void PlaybackPlayctrl::UpdateLockTip()
{
    ui->btnLock->setToolTip(ui->btnLock->isChecked() ? tr("Stop Locking") : tr("Start Locking"));
}

void PlaybackPlayctrl::UpdateSmartEditTip()
{
    ui->btnSmartEdit->setToolTip(ui->btnSmartEdit->isChecked() ? tr("Motion Detection: Finish Drawing")
                                                               : tr("Motion Detection: Draw Area"));
    UpdateSmartBtnEnable();
}

void PlaybackPlayctrl::UpdateSmartBtnEnable()
{
    // Both tools need drawing to be on and possible: a button still checked but disabled because
    // the pane stopped turns them off.
    const bool bOn = ui->btnSmartEdit->isChecked() && ui->btnSmartEdit->isEnabled();
    ui->btnSmartAll->setEnabled(bOn);
    ui->btnSmartClear->setEnabled(bOn);
}

void PlaybackPlayctrl::OnBtnPlayClicked()
{
    // The click has already flipped the button, and SetPlayBtnState flips it back. From paused
    // (unchecked), the click gives b = true, the button returns to unchecked with the Play tip,
    // and play_record(true) goes out. It shows the playing state only when RefreshCtrlState
    // reports it.
    const bool b = ui->btnPlay->isChecked();
    SetPlayBtnState(b);
    emit play_record(b);
}

void PlaybackPlayctrl::OnBtnSyncClicked()
{
    // Sync off is checked; a click unchecks the button, so the negation gives true and sync goes
    // on.
    SetSyncMode(!ui->btnSync->isChecked());
}

void PlaybackPlayctrl::on_btnLayout_clicked()
{
    if (m_pLayout->isVisible()) {
        m_pLayout->hide();
        return;
    }
    // Opens the popup above the button with a gap of 5 pixels: a button top at y = 900 and a popup
    // 200 high give y = 695.
    const QPoint pt = ui->btnLayout->mapToGlobal(QPoint(0, 0));
    m_pLayout->move(pt.x(), pt.y() - m_pLayout->height() - 5);
    m_pLayout->show();
    m_pLayout->raise();
}

void PlaybackPlayctrl::OnBtnDownLoad()
{
    emit download_event();
}

void PlaybackPlayctrl::OnBtnSmartCusotm(bool b)
{
    // Makes no difference after a click, but a direct call needs it. It emits no clicked, so the
    // slot does not run itself again.
    ui->btnSmartEdit->setChecked(b);
    UpdateSmartEditTip();
    emit smart_area(b);
}

void PlaybackPlayctrl::OnBtnSmartAll()
{
    emit clear_all_area(true);
}

void PlaybackPlayctrl::OnBtnSmartClear()
{
    emit clear_all_area(false);
}

void PlaybackPlayctrl::OnSmartRecordSearch()
{
    // The search request goes out while the edit button is still checked; only then is drawing
    // ended, and smart_area(false) tells the listeners.
    emit samrtrecord_search(true);
    ui->btnSmartEdit->setChecked(false);
    OnBtnSmartCusotm(false);
}

void PlaybackPlayctrl::OnBtnLockRecord(bool b)
{
    UpdateLockTip();
    emit rec_lock(b);
}

void PlaybackPlayctrl::OnSetBtnLockStatus(bool b)
{
    // Takes over a lock state from outside without emitting rec_lock, so reporting a state does
    // not request it again.
    ui->btnLock->setChecked(b);
    UpdateLockTip();
}
