#include "face_liveform.h"

#include "face/lib/face_addtolibdialog.h"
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
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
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

QPushButton* iconButton(const char* pszName, const QString& strTip, QWidget* parent)
{
    auto* pBtn = new QPushButton(parent);
    pBtn->setObjectName(QString::fromLatin1(pszName));
    pBtn->setToolTip(strTip);
    return pBtn;
}

void insertCapped(QList<CFaceRecordLogInfo>& list, const CFaceRecordLogInfo& record)
{
    list.prepend(record);
    if (list.size() > FaceLiveForm::kMaxRecords)
        list.removeLast();
}

} // namespace

FaceLiveForm::FaceLiveForm(QWidget* parent) : RecognitionLiveForm(parent)
{
    BuildForm();
    SetLiveParts(oVideoPlay, frameleft, btnHideDown, frameRecord, TAB_PAGE_FACE);
    SetAlarmParts(btnMAlarmList, tableViewMatch, tableViewNoMatch, chkRefresh);
    m_nAlarmFilter = 0;

    oVideoPlay->Init(kScreen, true, 0);
    oVideoPlay->SetMaxPaneNum(4);

    m_pTabGroup = new QButtonGroup(this);
    m_pTabGroup->setExclusive(true);
    btnMAlarmList->setCheckable(true);
    btnNoMAlarmList->setCheckable(true);
    m_pTabGroup->addButton(btnMAlarmList);
    m_pTabGroup->addButton(btnNoMAlarmList);
    btnMAlarmList->setChecked(true);
    tableViewMatch->show();
    tableViewNoMatch->hide();

    m_pMatchModel = new FaceMatchAlarmRecordModel(tableViewMatch, &m_lstMatch);
    m_pNoMatchModel = new FaceNoMatchAlarmRecordModel(tableViewNoMatch, &m_lstNoMatch);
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
    cbxAlarmFilter->addItem(tr("All Cameras"), 0);
    cbxAlarmFilter->addItem(tr("Current Camera(s)"), 1);
    cbxAlarmFilter->setCurrentIndex(0);
    connect(cbxAlarmFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &FaceLiveForm::OnAlarmFilter);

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
    // The alarm tables hold still under the pointer like the strip.
    m_pMatchQueue.reset(new HeldQueue<CFaceRecordLogInfo>(
        {tableViewMatch->viewport()}, kMaxRecords,
        [this](const CFaceRecordLogInfo& record) { AddMatchRecord(record); }));
    m_pNoMatchQueue.reset(new HeldQueue<CFaceRecordLogInfo>(
        {tableViewNoMatch->viewport()}, kMaxRecords,
        [this](const CFaceRecordLogInfo& record) { AddNoMatchRecord(record); }));
    connect(tableViewMatch, &FaceLiveAlarmView::rowSelectChanged, this, &FaceLiveForm::OnSelRowChanged);
    connect(tableViewNoMatch, &FaceLiveAlarmView::rowSelectChanged, this, &FaceLiveForm::OnSelRowChanged);
    connect(tableViewMatch, &QAbstractItemView::entered, this, &FaceLiveForm::mouseEnterEncView);
    connect(tableViewNoMatch, &QAbstractItemView::entered, this, &FaceLiveForm::mouseEnterEncView);
    connect(btnMAlarmList, &QPushButton::clicked, this, &FaceLiveForm::OnSetCurrentAlarmRecord);
    connect(btnNoMAlarmList, &QPushButton::clicked, this, &FaceLiveForm::OnSetCurrentAlarmRecord);
    connect(chkRefresh, QOverload<>::of(&CustomCheck::clicked), this, &FaceLiveForm::OnRefreshChkChanged);
    oVideoPlay->SetSelPane(0);

    m_pFeed = new SmartLiveFeedOf<CFaceRecordLogInfo>(
        SMART_SUBSCRIBE_FACE, EVENT_GROUP_FACE_LIVE, kFaceResultCode,
        [this](const CFaceRecordLogInfo& record) { FileRecord(record); }, this);
}

FaceLiveForm::~FaceLiveForm()
{
    // No result reaches the page once it starts going; queued copies are freed.
    delete m_pFeed;
    m_pFeed = nullptr;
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
    frameleft = new QFrame(splitter);
    frameleft->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    // The splitter's first size (100) is a share: the panel keeps the width
    // camera names and the keyword box need.
    frameleft->setMinimumWidth(kChannelPanelWidth);
    auto* pLeft = new QVBoxLayout(frameleft);
    pLeft->setSpacing(0);
    pLeft->setContentsMargins(0, 0, 0, 0);
    auto* btnGroup = new QPushButton(tr("Video Channel"), frameleft);
    btnGroup->setObjectName(QStringLiteral("PanelCtrl"));
    btnGroup->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    oGroup = new FaceLiveChnPanel(frameleft);
    oGroup->setObjectName(QStringLiteral("oGroup"));
    pLeft->addWidget(btnGroup);
    pLeft->addWidget(oGroup, 1);

    auto* pRightWidget = new QWidget(splitter);
    auto* pRight = new QHBoxLayout(pRightWidget);
    pRight->setSpacing(0);
    pRight->setContentsMargins(0, 0, 0, 0);
    auto* pVideoColumn = new QVBoxLayout;
    pVideoColumn->setSpacing(0);
    oVideoPlay = new LiveVideoManager(pRightWidget);
    oVideoPlay->setObjectName(QStringLiteral("oVideoPlay"));
    oVideoPlay->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* frameLayout = new QFrame(pRightWidget);
    frameLayout->setObjectName(QStringLiteral("PlayCtrlPanel"));
    frameLayout->setFrameShape(QFrame::NoFrame);
    auto* pButtons = new QHBoxLayout(frameLayout);
    pButtons->setSpacing(6);
    pButtons->setContentsMargins(10, 0, 0, 0);
    auto* btnLayout01 = iconButton("Screen1", tr("1-Window"), frameLayout);
    auto* btnLayout04 = iconButton("Screen4_1", tr("4-Window"), frameLayout);
    auto* btnCloseAll = iconButton("CloseAll", tr("Close All Windows"), frameLayout);
    pButtons->addWidget(btnLayout01);
    pButtons->addWidget(btnLayout04);
    pButtons->addWidget(btnCloseAll);
    pButtons->addStretch();
    pVideoColumn->addWidget(oVideoPlay, 1);
    pVideoColumn->addWidget(frameLayout);
    pRight->addLayout(pVideoColumn, 1);
    connect(btnLayout01, &QPushButton::clicked, this, &FaceLiveForm::on_btnLayout01_clicked);
    connect(btnLayout04, &QPushButton::clicked, this, &FaceLiveForm::on_btnLayout04_clicked);
    connect(btnCloseAll, &QPushButton::clicked, this, &FaceLiveForm::on_btnCloseAll_clicked);

    auto* pSnapColumn = new QVBoxLayout;
    pSnapColumn->setSpacing(0);
    auto* pSnapTitle = new QLabel(tr("Snapshots"), pRightWidget);
    pSnapTitle->setObjectName(QStringLiteral("Record"));
    pSnapTitle->setMinimumHeight(30);
    pSnapTitle->setMargin(10);
    listWidget = new QListWidget(pRightWidget);
    listWidget->setObjectName(QStringLiteral("ListWidget"));
    listWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    listWidget->setLineWidth(0);
    listWidget->setViewMode(QListView::IconMode);
    listWidget->setUniformItemSizes(true);
    listWidget->setSpacing(14);
    listWidget->setAutoScrollMargin(14);
    listWidget->setIconSize(QSize(200, 200));
    listWidget->setMovement(QListView::Static);
    listWidget->setMinimumWidth(250);
    m_pSnapQueue.reset(new HeldQueue<CFaceRecordLogInfo>(
        {listWidget->viewport()}, kMaxSnapshots,
        [this](const CFaceRecordLogInfo& record) { AddSnapshotItem(record); }));
    pSnapColumn->addWidget(pSnapTitle);
    pSnapColumn->addWidget(listWidget, 1);
    pRight->addLayout(pSnapColumn);
    splitter->addWidget(frameleft);
    splitter->addWidget(pRightWidget);
    splitter->setSizes({100, 400});
    splitter->setStretchFactor(1, 1);
    pRoot->addWidget(splitter, 1);

    auto* pHideRow = new QHBoxLayout;
    pHideRow->setContentsMargins(0, 0, 0, 0);
    btnHideDown = new QPushButton(this);
    btnHideDown->setObjectName(QStringLiteral("btnHideHorizontal"));
    btnHideDown->setFixedHeight(10);
    btnHideDown->setCheckable(true);
    btnHideDown->setChecked(true);
    pHideRow->addStretch();
    pHideRow->addWidget(btnHideDown);
    pHideRow->addStretch();
    pRoot->addLayout(pHideRow);
    connect(btnHideDown, &QPushButton::clicked, this, &FaceLiveForm::on_btnHideDown_clicked);

    frameRecord = new QFrame(this);
    frameRecord->setObjectName(QStringLiteral("PanelFrame5"));
    frameRecord->setFixedHeight(280);
    auto* pRecord = new QVBoxLayout(frameRecord);
    pRecord->setSpacing(0);
    pRecord->setContentsMargins(0, 0, 0, 0);
    auto* frameRecordTitle = new QFrame(frameRecord);
    frameRecordTitle->setFixedHeight(40);
    frameRecordTitle->setFrameShape(QFrame::NoFrame);
    auto* pTitle = new QHBoxLayout(frameRecordTitle);
    pTitle->setSpacing(10);
    pTitle->setContentsMargins(0, 10, 10, 0);
    btnMAlarmList = new QPushButton(tr("Match Alarm"), frameRecordTitle);
    btnNoMAlarmList = new QPushButton(tr("Not Match Alarm"), frameRecordTitle);
    btnMAlarmList->setObjectName(QStringLiteral("CustomTabBtn2"));
    btnNoMAlarmList->setObjectName(QStringLiteral("CustomTabBtn2"));
    cbxAlarmFilter = new QComboBox(frameRecordTitle);
    cbxAlarmFilter->setObjectName(QStringLiteral("cbxAlarmFilter"));
    cbxAlarmFilter->setMinimumWidth(160);
    cbxAlarmFilter->setView(new QListView(cbxAlarmFilter));
    pTitle->addWidget(btnMAlarmList);
    pTitle->addWidget(btnNoMAlarmList);
    pTitle->addStretch();
    pTitle->addWidget(cbxAlarmFilter);
    pRecord->addWidget(frameRecordTitle);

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
    frame_3->setObjectName(QStringLiteral("PanelBackground8_1"));
    frame_3->setFixedHeight(30);
    auto* pCompareTitle = new QHBoxLayout(frame_3);
    pCompareTitle->setContentsMargins(10, 0, 10, 0);
    pCompareTitle->addWidget(new QLabel(tr("Comparison"), frame_3));
    pCompareTitle->addStretch();
    auto* btnAlarmDetail = new QPushButton(tr("Show Details"), frame_3);
    btnAlarmDetail->setObjectName(QStringLiteral("ShowDetail"));
    pCompareTitle->addWidget(btnAlarmDetail);
    connect(btnAlarmDetail, &QPushButton::clicked, this, &FaceLiveForm::on_btnAlarmDetail_clicked);
    widgetPic = new FacePicShow(frame);
    connect(widgetPic, &FacePicShow::sig_scene_fetched, this, &FaceLiveForm::OnSceneFetched);
    auto* pCheckFrame = new QFrame(frame);
    auto* pCheckRow = new QHBoxLayout(pCheckFrame);
    pCheckRow->setContentsMargins(10, 0, 0, 10);
    chkRefresh = new CustomCheck(pCheckFrame);
    chkRefresh->setObjectName(QStringLiteral("chkRefresh"));
    chkRefresh->setText(tr("Refresh Automatically"));
    pCheckRow->addWidget(chkRefresh);
    pCheckRow->addStretch();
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
    frameRecordListTitle->setObjectName(QStringLiteral("PanelBackground8_1"));
    auto* pListTitle = new QHBoxLayout(frameRecordListTitle);
    pListTitle->setContentsMargins(10, 0, 10, 0);
    pListTitle->addWidget(new QLabel(tr("Alarm Records"), frameRecordListTitle));
    pListTitle->addStretch();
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

const QList<qint64>& FaceLiveForm::SubscribedChannels() const
{
    return m_pFeed->SubscribedChannels();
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

void FaceLiveForm::ResetPage()
{
    m_lstAllMatch.clear();
    m_lstAllNoMatch.clear();
    m_lstMatch.clear();
    m_lstNoMatch.clear();
    m_pMatchModel->Refresh();
    m_pNoMatchModel->Refresh();
    ClearSnapshots();
    m_sceneCache.clear();
    oGroup->ResetTree();
    frame->hide();
}

void FaceLiveForm::StopMonitor()
{
    CServiceManager::GetInstance()->SmartSubscribeClear();
    oVideoPlay->CloseAllPanes();
    oGroup->ResetTree();
    frame->hide();
}

// ---- filing ----

void FaceLiveForm::FileRecord(const CFaceRecordLogInfo& record)
{
    if (record.nRecordType == CFaceRecordLogInfo::kNoMatch)
        AddNoMatchRecord(record);
    else if (record.nRecordType == CFaceRecordLogInfo::kMatch)
        AddMatchRecord(record);
    if (record.bSnapshot)
        AddSnapshotItem(record);
}

void FaceLiveForm::AddMatchRecord(const CFaceRecordLogInfo& record)
{
    if (m_pMatchQueue->Keep(record))
        return;
    if (m_lstAllMatch.contains(record))
        return;
    insertCapped(m_lstAllMatch, record);
    if (m_nAlarmFilter == 1 && !SubscribedChannels().contains(record.lChannelId))
        return;
    // The hidden table is refreshed whole when its tab is picked.
    if (!MatchTabShown()) {
        insertCapped(m_lstMatch, record);
        return;
    }
    m_pMatchModel->PrependRecord(record, kMaxRecords);
    if (chkRefresh->isChecked())
        SelectFirstRow(true);
}

void FaceLiveForm::AddNoMatchRecord(const CFaceRecordLogInfo& record)
{
    if (m_pNoMatchQueue->Keep(record))
        return;
    if (m_lstAllNoMatch.contains(record))
        return;
    insertCapped(m_lstAllNoMatch, record);
    if (m_nAlarmFilter == 1 && !SubscribedChannels().contains(record.lChannelId))
        return;
    if (!btnNoMAlarmList->isChecked()) {
        insertCapped(m_lstNoMatch, record);
        return;
    }
    m_pNoMatchModel->PrependRecord(record, kMaxRecords);
    if (chkRefresh->isChecked())
        SelectFirstRow(false);
}

void FaceLiveForm::AddSnapshotItem(const CFaceRecordLogInfo& record)
{
    // The strip holds still under the pointer: what arrives waits.
    if (m_pSnapQueue->Keep(record))
        return;
    auto* pItem = new CustomListWidgetItem(nullptr, &record);
    pItem->setData(Qt::UserRole, QVariant::fromValue<qint64>(record.lId));
    pItem->setData(kRoleTime, QVariant::fromValue<qint64>(record.nTime));
    pItem->setSizeHint(QSize(220, 230));
    // Newest first by time, then id: the place found among the ten, so the
    // strip is never sorted again and a snapshot older than all of a full
    // strip gets no tile at all.
    const int row = SnapshotRow(*pItem);
    if (row >= kMaxSnapshots) {
        delete pItem;
        return;
    }
    listWidget->insertItem(row, pItem);
    auto* pTile = new FaceSnapInfoWdt;
    pTile->SetRecord(record);
    connect(pTile, &FaceSnapInfoWdt::sigBtnAddFaceToLibClick, this, &FaceLiveForm::slotAddFaceToLib);
    listWidget->setItemWidget(pItem, pTile);
    while (listWidget->count() > kMaxSnapshots)
        delete listWidget->takeItem(listWidget->count() - 1);
    listWidget->setCurrentRow(0);
}

int FaceLiveForm::SnapshotRow(const QListWidgetItem& item) const
{
    const int n = listWidget->count();
    for (int row = 0; row < n; ++row) {
        if (*listWidget->item(row) < item)
            return row;
    }
    return n;
}

void FaceLiveForm::ClearSnapshots()
{
    listWidget->clear();
    m_pSnapQueue->Clear();
}

const CFaceRecordLogInfo* FaceLiveForm::ItemRecord(QListWidgetItem* pItem)
{
    auto* pCustom = dynamic_cast<CustomListWidgetItem*>(pItem);
    return pCustom ? &pCustom->m_oRecord : nullptr;
}

// ---- record area ----

void FaceLiveForm::OnPanelPlayChange(VIDEO_PLAY_TYPE_E eState, CHN_ID lChnId, N_HWND hWnd)
{
    if (m_pFeed->OnPlayChange(int(eState), lChnId, hWnd))
        OnAlarmFilter();
}

void FaceLiveForm::OnAlarmFilter()
{
    const int nMode = cbxAlarmFilter->currentData().toInt();
    if (m_nAlarmFilter == 0 && nMode == 0)
        return;
    m_nAlarmFilter = nMode;
    if (nMode == 1) {
        const QList<qint64>& lstChn = SubscribedChannels();
        m_lstMatch = OfChannels(m_lstAllMatch, lstChn);
        m_lstNoMatch = OfChannels(m_lstAllNoMatch, lstChn);
    } else {
        m_lstMatch = m_lstAllMatch;
        m_lstNoMatch = m_lstAllNoMatch;
    }
    RefreshShownTable(frame);
}

void FaceLiveForm::OnSetCurrentAlarmRecord()
{
    const bool bMatch = MatchTabShown();
    tableViewMatch->setVisible(bMatch);
    tableViewNoMatch->setVisible(!bMatch);
    (bMatch ? btnMAlarmList : btnNoMAlarmList)->setChecked(true);
    RefreshShownTable(frame);
}

void FaceLiveForm::UnitAlarmList()
{
    tableViewMatch->show();
    m_pMatchModel->Refresh();
    btnMAlarmList->setChecked(true);
}

void FaceLiveForm::OnSelRowChanged(int row)
{
    QList<CFaceRecordLogInfo>& list = MatchTabShown() ? m_lstMatch : m_lstNoMatch;
    if (row < 0 || row >= list.size())
        return;
    widgetPic->SetRecord(list[row]);
    frame->show();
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

void FaceLiveForm::mouseEnterEncView(const QModelIndex& index)
{
    (MatchTabShown() ? static_cast<ModelEx*>(m_pMatchModel) : m_pNoMatchModel)->SetHoverRow(index.row());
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
        const int n = listWidget->count();
        if (n == 0)
            return;
        const int row = (listWidget->currentRow() + n + nStep) % n;
        listWidget->setCurrentRow(row);
        if (const CFaceRecordLogInfo* pRecord = ItemRecord(listWidget->item(row)))
            m_pSnapDetail->SetSnapInfo(WithScene(*pRecord), true);
        return;
    }
    if (lEventType != CFaceRecordLogInfo::kMatch && lEventType != CFaceRecordLogInfo::kNoMatch)
        return;
    QList<CFaceRecordLogInfo>& list = lEventType == CFaceRecordLogInfo::kMatch ? m_lstMatch : m_lstNoMatch;
    const int n = list.size();
    if (n == 0)
        return;
    int target = 0;
    for (int i = 0; i < n; ++i) {
        if (list.at(i).lId == lAlarmId) {
            target = (i + n + nStep) % n;
            break;
        }
    }
    if (lEventType == CFaceRecordLogInfo::kMatch)
        m_pRecordDetail->SetAlarmInfo(WithScene(list.at(target)));
    else
        m_pSnapDetail->SetSnapInfo(WithScene(list.at(target)), false);
}

void FaceLiveForm::OnAlarmPreDetailShow(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip)
{
    StepDetail(lAlarmId, lEventType, bFromStrip, +1);
}

void FaceLiveForm::OnAlarmNextDetailShow(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip)
{
    StepDetail(lAlarmId, lEventType, bFromStrip, -1);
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

