#include "face_liveform.h"

#include "face/common/face_addtolibdialog.h"
#include "face_livealarmmodel.h"
#include "face_livechnpanel.h"
#include "face_liverecorddetail.h"
#include "face_livesnapdetail.h"
#include "face_picshow.h"
#include "face_snapinfowdt.h"
#include "framework/nofocusdelegate.h"
#include "framework/pointer_hold.h"
#include "svc/servicemanager.h"
#include "video/live_video_manager.h"
#include "video/playing_channels.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/labels/customlabel.h"
#include "widgets/tables/customlistwidgetitem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const int kFaceResultCode = 96;

} // namespace

FaceLiveForm::FaceLiveForm(QWidget* parent)
    : RecognitionLiveFormOf<CFaceRecordLogInfo, CustomListWidgetItem>(kMaxRecords, kMaxSnapshots, parent)
{
    BuildForm();
    SetLiveParts(oVideoPlay, frameleft, btnHideDown, frameRecord, TAB_PAGE_FACE);
    SetAlarmParts(btnMAlarmList, tableViewMatch, tableViewNoMatch, chkRefresh);

    oVideoPlay->Init(kScreen, true, 0);
    oVideoPlay->SetMaxPaneNum(4);

    m_pMatchModel = new FaceMatchAlarmRecordModel(tableViewMatch, &Shown(true));
    m_pNoMatchModel = new FaceNoMatchAlarmRecordModel(tableViewNoMatch, &Shown(false));
    tableViewMatch->setModel(m_pMatchModel);
    tableViewNoMatch->setModel(m_pNoMatchModel);
    const int matchWidths[] = {200, 150, 200, 100, 200};
    for (int i = 0; i < 5; ++i)
        tableViewMatch->setColumnWidth(i, matchWidths[i]);
    tableViewNoMatch->setColumnWidth(0, 400);
    tableViewNoMatch->setColumnWidth(1, 400);
    m_pMatchDelegate = new NoFocusDelegate(this);
    m_pNoMatchDelegate = new NoFocusDelegate(this);
    tableViewMatch->setItemDelegate(m_pMatchDelegate);
    tableViewNoMatch->setItemDelegate(m_pNoMatchDelegate);
    chkRefresh->setChecked(true);
    SetRecordParts(btnNoMAlarmList, cbxAlarmFilter, tr("All Cameras"), tr("Current Camera(s)"), frame);

    m_pSnapDetail = new FaceLiveSnapDetail(this);
    m_pRecordDetail = new FaceLiveRecordDetail(this);
    connect(m_pSnapDetail, &FaceLiveSnapDetail::show_pre, this, &FaceLiveForm::OnAlarmPreDetailShow);
    connect(m_pSnapDetail, &FaceLiveSnapDetail::show_next, this, &FaceLiveForm::OnAlarmNextDetailShow);
    connect(m_pRecordDetail, &FaceLiveRecordDetail::show_pre, this, &FaceLiveForm::OnAlarmPreDetailShow);
    connect(m_pRecordDetail, &FaceLiveRecordDetail::show_next, this, &FaceLiveForm::OnAlarmNextDetailShow);
    connect(m_pSnapDetail, &FaceLiveSnapDetail::sig_scene_fetched, this, &FaceLiveForm::OnSceneFetched);
    connect(m_pRecordDetail, &FaceLiveRecordDetail::sig_scene_fetched, this, &FaceLiveForm::OnSceneFetched);

    UnitAlarmList();
    widgetPic->Clear();
    frame->hide();

    connect(listWidget, &QListWidget::itemClicked, this, &FaceLiveForm::onSnapPicClicked);
    connect(oGroup, &LiveVideoBasePanel::play_stream, oVideoPlay, &LiveVideoManager::OnPlayStream);
    connect(oGroup, &LiveVideoBasePanel::play_group, oVideoPlay, &LiveVideoManager::OnPlayGroup);
    connect(oVideoPlay, &VideoManager::playstatus_changed, this, &FaceLiveForm::OnPanelPlayChange);
    connect(oVideoPlay, &VideoManager::sig_full_screen, this, &FaceLiveForm::OnFullScreen);
    HoldTables();
    oVideoPlay->SetSelPane(0);

    StartFeed(SMART_SUBSCRIBE_FACE, EVENT_GROUP_FACE_LIVE, kFaceResultCode);
}

FaceLiveForm::~FaceLiveForm()
{
    EndFeed();
    delete m_pSnapDetail;
    delete m_pRecordDetail;
    delete m_pMatchModel;
    delete m_pNoMatchModel;
}

void FaceLiveForm::BuildForm()
{
    setObjectName(QStringLiteral("FaceLiveForm"));
    resize(965, 687);
    // Full screen makes the page a window of its own: it paints its background.
    setAttribute(Qt::WA_StyledBackground, true);
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setSpacing(0);
    pRoot->setContentsMargins(0, 0, 0, 0);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setHandleWidth(5);
    QPushButton* btnGroup = nullptr;
    frameleft = ChannelFrame(
        splitter, tr("Video Channel"), [this](QWidget* pFrame) { return oGroup = new FaceLiveChnPanel(pFrame); },
        &btnGroup);
    // The splitter's first size (100) is a share: the panel keeps the width
    // camera names and the keyword box need.
    frameleft->setMinimumWidth(kChannelPanelWidth);
    btnGroup->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);

    auto* pRightWidget = new QWidget(splitter);
    auto* pRight = new QHBoxLayout(pRightWidget);
    pRight->setSpacing(0);
    pRight->setContentsMargins(0, 0, 0, 0);
    oVideoPlay = AddVideoColumn(pRightWidget, pRight, {tr("1-Window"), tr("4-Window"), tr("Close All Windows")});
    listWidget = AddStripColumn(pRightWidget, pRight, tr("Snapshots"));
    listWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    listWidget->setLineWidth(0);
    listWidget->setUniformItemSizes(true);
    listWidget->setAutoScrollMargin(14);
    listWidget->setIconSize(QSize(200, 200));
    SetStrip(listWidget);
    splitter->addWidget(frameleft);
    splitter->addWidget(pRightWidget);
    splitter->setSizes({100, 400});
    splitter->setStretchFactor(1, 1);
    pRoot->addWidget(splitter, 1);
    btnHideDown = AddHideButton(pRoot);

    frameRecord = new QFrame(this);
    frameRecord->setObjectName(QStringLiteral("PanelFrame5"));
    frameRecord->setFixedHeight(280);
    auto* pRecord = new QVBoxLayout(frameRecord);
    pRecord->setSpacing(0);
    pRecord->setContentsMargins(0, 0, 0, 0);
    pRecord->addWidget(RecordTitle(frameRecord, QMargins(0, 10, 10, 0), tr("Match Alarm"), tr("Not Match Alarm"),
                                   btnMAlarmList, btnNoMAlarmList, cbxAlarmFilter));

    auto* framedown = new QFrame(frameRecord);
    framedown->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    auto* pDown = new QHBoxLayout(framedown);
    pDown->setSpacing(8);
    pDown->setContentsMargins(0, 0, 0, 0);
    frame = new QFrame(framedown);
    frame->setObjectName(QStringLiteral("PanelFrame1"));
    auto* pCompare = new QVBoxLayout(frame);
    pCompare->setSpacing(0);
    pCompare->setContentsMargins(0, 0, 0, 0);
    auto* frame_3 = new QFrame(frame);
    frame_3->setFixedHeight(30);
    QHBoxLayout* pCompareTitle = TitleBar(frame_3, "PanelBackground8_1", QMargins(10, 0, 10, 0), tr("Comparison"));
    auto* btnAlarmDetail = new QPushButton(tr("Show Details"), frame_3);
    btnAlarmDetail->setObjectName(QStringLiteral("ShowDetail"));
    pCompareTitle->addWidget(btnAlarmDetail);
    connect(btnAlarmDetail, &QPushButton::clicked, this, &FaceLiveForm::on_btnAlarmDetail_clicked);
    widgetPic = new FacePicShow(frame);
    connect(widgetPic, &FacePicShow::sig_scene_fetched, this, &FaceLiveForm::OnSceneFetched);
    QFrame* pCheckFrame = RefreshRow(frame, tr("Refresh Automatically"), chkRefresh);
    pCompare->addWidget(frame_3);
    pCompare->addWidget(widgetPic, 1);
    pCompare->addStretch();
    pCompare->addWidget(pCheckFrame);
    pDown->addWidget(frame);

    auto* frameRecordList = new QFrame(framedown);
    frameRecordList->setObjectName(QStringLiteral("PanelFrame3"));
    auto* pList = new QVBoxLayout(frameRecordList);
    pList->setSpacing(0);
    pList->setContentsMargins(0, 0, 0, 0);
    auto* frameRecordListTitle = new QFrame(frameRecordList);
    TitleBar(frameRecordListTitle, "PanelBackground8_1", QMargins(10, 0, 10, 0), tr("Alarm Records"));
    tableViewMatch = new FaceMatchAlarmRecordEx(frameRecordList);
    tableViewMatch->setObjectName(QStringLiteral("tableViewMatch"));
    tableViewNoMatch = new FaceNoMatchAlarmRecordEx(frameRecordList);
    tableViewNoMatch->setObjectName(QStringLiteral("tableViewNoMatch"));
    pList->addWidget(frameRecordListTitle);
    pList->addWidget(tableViewMatch, 1);
    pList->addWidget(tableViewNoMatch, 1);
    pDown->addWidget(frameRecordList, 1);
    pRecord->addWidget(framedown, 1);
    pRoot->addWidget(frameRecord);
}

// ---- playing marks ----

void FaceLiveForm::AddPlayingWnd(CHN_ID lChnId, N_HWND hWnd)
{
    PlayingChannels::Instance()->Set(kScreen, hWnd, lChnId);
}

void FaceLiveForm::RemovePlayingWnd(N_HWND hWnd)
{
    PlayingChannels::Instance()->Clear(kScreen, hWnd);
}

// ---- page life ----

void FaceLiveForm::ResetKind()
{
    m_sceneCache.clear();
    oGroup->ResetTree();
}

void FaceLiveForm::StopMonitor()
{
    // Only this page's windows: the vehicle and mixed-traffic pages keep theirs.
    Feed()->UnsubscribeOwn();
    oVideoPlay->CloseAllPanes();
    oGroup->ResetTree();
    frame->hide();
}

// ---- filing ----

bool FaceLiveForm::IsRepeat(const QList<CFaceRecordLogInfo>& lstAll, const CFaceRecordLogInfo& record) const
{
    return lstAll.contains(record);
}

void FaceLiveForm::PrependShown(bool bMatch, const CFaceRecordLogInfo& record)
{
    (bMatch ? static_cast<FaceLiveRecordModel*>(m_pMatchModel) : m_pNoMatchModel)->PrependRecord(record, kMaxRecords);
}

CustomListWidgetItem* FaceLiveForm::NewStripItem(const CFaceRecordLogInfo& record)
{
    auto* pItem = new CustomListWidgetItem(nullptr, &record);
    pItem->setData(CustomListWidgetItem::kRoleId, QVariant::fromValue<qint64>(record.lId));
    pItem->setData(CustomListWidgetItem::kRoleTime, QVariant::fromValue<qint64>(record.nTime));
    pItem->setSizeHint(QSize(220, 230));
    return pItem;
}

void FaceLiveForm::FillStripItem(CustomListWidgetItem* pItem, const CFaceRecordLogInfo& record)
{
    auto* pTile = new FaceSnapInfoWdt;
    pTile->SetRecord(record);
    connect(pTile, &FaceSnapInfoWdt::sigBtnAddFaceToLibClick, this, &FaceLiveForm::slotAddFaceToLib);
    listWidget->setItemWidget(pItem, pTile);
    listWidget->setCurrentRow(0);
}

// ---- record area ----

void FaceLiveForm::UnitAlarmList()
{
    tableViewMatch->show();
    m_pMatchModel->Refresh();
    btnMAlarmList->setChecked(true);
}

void FaceLiveForm::ShowPicked(CFaceRecordLogInfo& record)
{
    widgetPic->SetRecord(record);
}

void FaceLiveForm::OnSceneFetched(qint64 lRecordId, const CPicFile& scene)
{
    if (scene.baData.isEmpty())
        return;
    m_sceneCache.insert(lRecordId, new CPicFile(scene), qMax(1, scene.baData.size() / 1024));
}

CFaceRecordLogInfo FaceLiveForm::WithScene(const CFaceRecordLogInfo& record) const
{
    CFaceRecordLogInfo out = record;
    if (out.oScenePic.baData.isEmpty()) {
        if (const CPicFile* pScene = m_sceneCache.object(record.lId))
            out.oScenePic = *pScene;
    }
    return out;
}

// ---- dialogs ----

void FaceLiveForm::on_btnAlarmDetail_clicked()
{
    CFaceRecordLogInfo record;
    widgetPic->GetRecord(record);
    if (record.lId == -1)
        return;
    record = WithScene(record);
    QPointer<FaceLiveForm> guard(this);
    if (record.nRecordType == CFaceRecordLogInfo::kMatch) {
        m_pRecordDetail->SetAlarmInfo(record);
        m_pRecordDetail->exec();
    } else if (record.nRecordType == CFaceRecordLogInfo::kNoMatch) {
        m_pSnapDetail->SetSnapInfo(record, false);
        m_pSnapDetail->exec();
    }
    if (!guard)
        return;
}

void FaceLiveForm::onSnapPicClicked(QListWidgetItem* pItem)
{
    const CFaceRecordLogInfo* pRecord = ItemRecord(pItem);
    if (!pRecord) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "face_liveform",
                                __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    m_pSnapDetail->SetSnapInfo(WithScene(*pRecord), true);
    QPointer<FaceLiveForm> guard(this);
    m_pSnapDetail->exec();
    if (!guard)
        return;
}

void FaceLiveForm::StepDetail(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip, int nStep)
{
    if (bFromStrip) {
        if (CustomListWidgetItem* pItem = StepInStrip(nStep))
            m_pSnapDetail->SetSnapInfo(WithScene(pItem->m_oRecord), true);
        return;
    }
    if (lEventType != CFaceRecordLogInfo::kMatch && lEventType != CFaceRecordLogInfo::kNoMatch)
        return;
    const bool bMatch = lEventType == CFaceRecordLogInfo::kMatch;
    if (Shown(bMatch).isEmpty())
        return;
    // A record no longer shown steps to the newest.
    const CFaceRecordLogInfo* pTarget = StepInTable(bMatch, lAlarmId, nStep);
    const CFaceRecordLogInfo& target = pTarget ? *pTarget : Shown(bMatch).first();
    if (bMatch)
        m_pRecordDetail->SetAlarmInfo(WithScene(target));
    else
        m_pSnapDetail->SetSnapInfo(WithScene(target), false);
}

void FaceLiveForm::slotAddFaceToLib(CPicFile& picFile)
{
    // The tile's label refuses while its face is cut out; never an empty file.
    if (picFile.baData.isEmpty()) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "face_liveform",
                                __LINE__, QStringLiteral("Add to face lib without a face picture refused"));
        return;
    }
    const CPicFile snapshot = picFile;
    FaceAddToLibDialog::Run(snapshot, this);
}

// ---- grid and full screen ----

