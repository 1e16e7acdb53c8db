#include "vehicle_liveform.h"
#include "widgets/pictures/picture_decode.h"
#include "framework/pointer_hold.h"

#include "svc/core/picturegate.h"
#include "vehicle/record/vehicle_recordcond.h"
#include "svc/servicemanager.h"
#include "vehicle_livealarmdetail.h"
#include "vehicle_livechnpanel.h"
#include "vehicle_liverecordmodel.h"
#include "vehicle_livesnapdetail.h"
#include "video/live_video_manager.h"
#include "video/playing_channels.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/tables/customvehiclelistwidgetitem.h"
#include "widgets/pictures/missing_picture.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

LiveTreeModel::Registry VehicleLiveForm::s_mapPlayingWnd;
VehicleLiveChnPanel* VehicleLiveForm::s_pChnPanel = nullptr;

namespace {

const char kFailPic[] = ":/pic/status/load_pic_fail_2.png";

} // namespace

VehicleLiveForm::VehicleLiveForm(QWidget* parent)
    : RecognitionLiveFormOf<CVehicleRecordLogInfo, CustomVehicleListWidgetItem>(kMaxRecords, kMaxSnapshots, parent)
{
    static bool s_bFollowing = false;
    if (!s_bFollowing) {
        s_bFollowing = true;
        connect(PlayingChannels::Instance(), &PlayingChannels::window_changed, PlayingChannels::Instance(),
                &VehicleLiveForm::OnWindowChanged);
    }
    BuildForm();
    SetLiveParts(oVideoPlay, frameleft, btnHideDown, frame_4, TAB_PAGE_VEHICLE);
    SetAlarmParts(btnMAlarmList, tableViewMatch, tableViewNoMatch, chkRefresh);
    s_pChnPanel = oGroup;

    oVideoPlay->Init(kScreen, true, 0);
    oVideoPlay->SetMaxPaneNum(4);

    m_pMatchModel = new VehicleMatchRecordModel(tableViewMatch, &Shown(true));
    tableViewMatch->setModel(m_pMatchModel);
    tableViewMatch->setItemDelegate(new VehicleMatchRecordDelegate(this));
    for (int i = 0; i < 10; ++i)
        tableViewMatch->setColumnWidth(i, 150);
    m_pNoMatchModel = new VehicleNoMatchRecordModel(tableViewNoMatch, &Shown(false));
    tableViewNoMatch->setModel(m_pNoMatchModel);
    tableViewNoMatch->setItemDelegate(new VehicleNoMatchRecordDelegate(this));
    for (int i = 0; i < 9; ++i)
        tableViewNoMatch->setColumnWidth(i, 150);
    SetRecordParts(btnNoMAlarmList, cbxAlarmFilter, tr("All"), tr("Current"), frame);

    m_pSnapDetail = new VehicleLiveSnapDetail(this);
    m_pAlarmDetail = new VehicleLiveAlarmDetail(this);
    for (VehicleLiveDetail* pDlg : {static_cast<VehicleLiveDetail*>(m_pSnapDetail),
                                    static_cast<VehicleLiveDetail*>(m_pAlarmDetail)}) {
        connect(pDlg, &VehicleLiveDetail::show_pre, this, &VehicleLiveForm::OnAlarmPreDetailShow);
        connect(pDlg, &VehicleLiveDetail::show_next, this, &VehicleLiveForm::OnAlarmNextDetailShow);
    }

    chkRefresh->setChecked(true);
    oVideoPlay->SetSelPane(0);
    tableViewMatch->show();
    m_pMatchModel->Refresh();
    btnMAlarmList->setChecked(true);
    ShowFailPicture();
    frame->hide();

    connect(listWidget, &QListWidget::itemClicked, this, &VehicleLiveForm::OnPassingPicClicked);
    connect(oGroup, &LiveVideoBasePanel::play_stream, oVideoPlay, &LiveVideoManager::OnPlayStream);
    connect(oGroup, &LiveVideoBasePanel::play_group, oVideoPlay, &LiveVideoManager::OnPlayGroup);
    connect(oVideoPlay, &VideoManager::playstatus_changed, this, &VehicleLiveForm::OnPanelPlayChange);
    connect(oVideoPlay, &VideoManager::sig_full_screen, this, &VehicleLiveForm::OnFullScreen);
    HoldTables();
    for (QTableView* pView : {Table(true), Table(false)})
        connect(pView, &QAbstractItemView::doubleClicked, this, &VehicleLiveForm::OnDetailsShow);

    StartFeed(SMART_SUBSCRIBE_VEHICLE, EVENT_GROUP_VEHICLE_LIVE, kPlateResultCode);
}

VehicleLiveForm::~VehicleLiveForm()
{
    EndFeed();
    if (s_pChnPanel == oGroup)
        s_pChnPanel = nullptr;
    delete m_pSnapDetail;
    delete m_pAlarmDetail;
    delete m_pMatchModel;
    delete m_pNoMatchModel;
}

void VehicleLiveForm::BuildForm()
{
    setObjectName(QStringLiteral("VehicleLiveForm"));
    resize(986, 920);
    // Full screen makes the page a window of its own: it paints its background.
    setAttribute(Qt::WA_StyledBackground, true);
    setFocusPolicy(Qt::StrongFocus);
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setSpacing(0);
    pRoot->setContentsMargins(0, 0, 0, 10);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setHandleWidth(5);
    frameleft = ChannelFrame(splitter, tr("Video Channel"), [this](QWidget* pFrame) {
        return oGroup = new VehicleLiveChnPanel(&s_mapPlayingWnd, pFrame);
    });
    frameleft->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);

    auto* pRightWidget = new QWidget(splitter);
    auto* pRight = new QHBoxLayout(pRightWidget);
    pRight->setSpacing(0);
    pRight->setContentsMargins(0, 0, 0, 0);
    QPushButton* btnSnapAll = nullptr;
    oVideoPlay = AddVideoColumn(pRightWidget, pRight,
                                {tr("1-Window"), tr("4-Window"), tr("Close All Windows"), tr("Snapshot All")},
                                "SnapAll", &btnSnapAll);
    connect(btnSnapAll, &QPushButton::clicked, this, &VehicleLiveForm::on_btnSnapAll_clicked);
    listWidget = AddStripColumn(pRightWidget, pRight, tr("Snapshots"));
    listWidget->setFrameShape(QFrame::NoFrame);
    listWidget->setIconSize(QSize(200, 150));
    SetStrip(listWidget);
    // The page places each item itself, by time and id.
    listWidget->setSortingEnabled(false);
    splitter->addWidget(frameleft);
    splitter->addWidget(pRightWidget);
    splitter->setSizes({50, 900});
    splitter->setStretchFactor(1, 1);
    pRoot->addWidget(splitter, 1);
    btnHideDown = AddHideButton(pRoot);

    frame_4 = new QFrame(this);
    frame_4->setObjectName(QStringLiteral("PanelFrame5"));
    frame_4->setFixedHeight(300);
    auto* pRecord = new QVBoxLayout(frame_4);
    pRecord->setSpacing(0);
    pRecord->setContentsMargins(0, 0, 0, 0);
    pRecord->addWidget(RecordTitle(frame_4, QMargins(0, 0, 10, 0), tr("Match Alarm"), tr("Not Match Alarm"),
                                   btnMAlarmList, btnNoMAlarmList, cbxAlarmFilter, tr("Select Camera")));

    auto* pDownRow = new QHBoxLayout;
    pDownRow->setSpacing(6);
    frame = new QFrame(frame_4);
    frame->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    auto* pDetail = new QVBoxLayout(frame);
    pDetail->setSpacing(0);
    pDetail->setContentsMargins(0, 0, 0, 0);
    auto* pDetailHead = new QFrame(frame);
    QHBoxLayout* pHead = TitleBar(pDetailHead, "PanelBackground8_2", QMargins(10, 6, 10, 6), tr("Alarm Details"));
    btnviewdetails = new QPushButton(tr("View Details"), pDetailHead);
    btnviewdetails->setObjectName(QStringLiteral("ShowDetail"));
    pHead->addWidget(btnviewdetails);
    connect(btnviewdetails, &QPushButton::clicked, this, &VehicleLiveForm::on_btnviewdetails_clicked);
    widgetPic = new QLabel(frame);
    widgetPic->setObjectName(QStringLiteral("PanelFrame1"));
    widgetPic->setFixedWidth(330);
    widgetPic->setLineWidth(6);
    widgetPic->setMargin(10);
    widgetPic->setAlignment(Qt::AlignCenter);
    QFrame* pCheckFrame = RefreshRow(frame, tr("Refresh Automatically"), chkRefresh);
    pDetail->addWidget(pDetailHead);
    pDetail->addWidget(widgetPic, 1);
    pDetail->addStretch();
    pDetail->addWidget(pCheckFrame);
    pDownRow->addWidget(frame);

    auto* framedown = new QFrame(frame_4);
    framedown->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    auto* pList = new QVBoxLayout(framedown);
    pList->setSpacing(0);
    pList->setContentsMargins(0, 0, 0, 0);
    auto* frameRecordListTitle = new QFrame(framedown);
    TitleBar(frameRecordListTitle, "PanelBackground8_2", QMargins(10, 6, 10, 6), tr("Alarm Records"));
    tableViewMatch = new VehicleMatchRecordEX(framedown);
    tableViewMatch->setObjectName(QStringLiteral("tableViewMatch"));
    tableViewNoMatch = new VehicleNoMatchRecordEX(framedown);
    tableViewNoMatch->setObjectName(QStringLiteral("tableViewNoMatch"));
    auto* pTables = new QHBoxLayout;
    pTables->addWidget(tableViewNoMatch);
    pTables->addWidget(tableViewMatch);
    pList->addWidget(frameRecordListTitle);
    pList->addLayout(pTables, 1);
    pDownRow->addWidget(framedown, 1);
    pRecord->addLayout(pDownRow, 1);
    pRoot->addWidget(frame_4);
}

// ---- playing marks ----

bool VehicleLiveForm::AddPlayingWnd(CHN_ID lChnId, N_HWND hWnd)
{
    const bool bNew = !s_mapPlayingWnd.contains(lChnId);
    PlayingChannels::Instance()->Set(kScreen, hWnd, lChnId);
    return bNew;
}

void VehicleLiveForm::RemovePlayingWnd(N_HWND hWnd)
{
    PlayingChannels::Instance()->Clear(kScreen, hWnd);
}

void VehicleLiveForm::OnWindowChanged(int nScreen, N_HWND hWnd, CHN_ID lChnId)
{
    if (nScreen != kScreen)
        return;
    bool bRepaint = false;
    for (auto it = s_mapPlayingWnd.begin(); it != s_mapPlayingWnd.end(); ++it) {
        if (!it->contains(hWnd))
            continue;
        if (it.key() == lChnId)
            return;     // the same report again
        it->remove(hWnd);
        if (it->isEmpty()) {
            s_mapPlayingWnd.erase(it);
            bRepaint = true;
        }
        break;
    }
    if (lChnId > 0) {
        auto it = s_mapPlayingWnd.find(lChnId);
        if (it == s_mapPlayingWnd.end()) {
            s_mapPlayingWnd.insert(lChnId, QSet<N_HWND>{hWnd});
            bRepaint = true;
        } else {
            it->insert(hWnd);
        }
    }
    if (bRepaint && s_pChnPanel)
        s_pChnPanel->RepaintMarks();
}

// ---- page life ----

void VehicleLiveForm::ResetKind()
{
    oGroup->ResetTree();
    ShowFailPicture();
}

void VehicleLiveForm::StopMonitor()
{
    // Only this page's windows: the face and mixed-traffic pages keep theirs.
    Feed()->UnsubscribeOwn();
    oVideoPlay->CloseAllPanes();
    oGroup->ResetTree();
}

// ---- filing ----

CustomVehicleListWidgetItem* VehicleLiveForm::NewStripItem(const CVehicleRecordLogInfo& record)
{
    return new CustomVehicleListWidgetItem(nullptr, &record);
}

void VehicleLiveForm::FillStripItem(CustomVehicleListWidgetItem* pItem, const CVehicleRecordLogInfo& record)
{
    QImage image = CPictureGate::Decode(record.baSmallPicData, QSize(200, 200 * 16));
    if (image.isNull() || image.width() <= 0)
        image = MissingPicture::Image(QSize(200, 68), MissingPicture::kVehicle);
    if (image.width() > 0) {
        const int h = image.height() * 200 / image.width();
        QPixmap pix = QPixmap::fromImage(image.scaled(200, h, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        QPainter painter(&pix);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(0, 0, 200, h);
        painter.end();
        pItem->setIcon(QIcon(pix));
    }
    pItem->setText(VehicleRecordCond::TimeText(record.nSnapTime));
    pItem->setTextAlignment(Qt::AlignLeft);
    pItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

// ---- record area ----

void VehicleLiveForm::ShowFailPicture()
{
    widgetPic->setPixmap(FilePixmap(QString::fromLatin1(kFailPic)));
    widgetPic->setAlignment(Qt::AlignCenter);
}

void VehicleLiveForm::TabPicked()
{
    ShowFailPicture();
}

void VehicleLiveForm::EnsureScenePicture(CVehicleRecordLogInfo& record)
{
    if (record.baBigPicData.isEmpty())
        CServiceManager::GetInstance()->VehicleGetRecordPicSingle(record);
}

void VehicleLiveForm::ShowPicked(CVehicleRecordLogInfo& record)
{
    EnsureScenePicture(record);
    QImage image = CPictureGate::Decode(record.baBigPicData, QSize(196 * 16, 196));
    if (image.isNull() || image.height() <= 0)
        image = MissingPicture::Image(QSize(162, 196));
    if (image.height() > 0)
        widgetPic->setPixmap(QPixmap::fromImage(
            image.scaled(image.width() * 196 / image.height(), 196, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

// ---- dialogs ----

void VehicleLiveForm::OpenDetails(bool bFetchScene)
{
    const bool bMatch = MatchTabShown();
    QList<CVehicleRecordLogInfo>& list = Shown(bMatch);
    const int row = Table(bMatch)->currentIndex().row();
    if (list.isEmpty() || row < 0 || row >= list.size())
        return;
    if (bFetchScene)
        EnsureScenePicture(list[row]);
    // Results keep arriving and a relogin may delete the page while a
    // dialog runs: nothing of the page is touched after exec() unguarded.
    QPointer<VehicleLiveForm> guard(this);
    if (bMatch) {
        m_pAlarmDetail->SetAlarmInfo(&list[row]);
        m_pAlarmDetail->exec();
    } else {
        m_pSnapDetail->SetSnapInfo(&list[row], false);
        m_pSnapDetail->exec();
    }
    if (!guard)
        return;
}

void VehicleLiveForm::on_btnviewdetails_clicked()
{
    OpenDetails(false);
}

void VehicleLiveForm::OnDetailsShow()
{
    OpenDetails(true);
}

void VehicleLiveForm::OnPassingPicClicked(QListWidgetItem* pItem)
{
    auto* pStripItem = dynamic_cast<CustomVehicleListWidgetItem*>(pItem);
    if (!pStripItem)
        return;
    // The strip's records come without their scene: fetched once into the
    // item's copy, so the dialog shows the scene rather than the fallback.
    EnsureScenePicture(pStripItem->m_oRecord);
    const CVehicleRecordLogInfo* pRecord = &pStripItem->m_oRecord;
    QPointer<VehicleLiveForm> guard(this);
    m_pSnapDetail->SetSnapInfo(pRecord, true);
    m_pSnapDetail->exec();
    if (!guard)
        return;
}

void VehicleLiveForm::StepDetail(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip, int nStep)
{
    if (lEventType == CVehicleRecordLogInfo::kMatch || lEventType == CVehicleRecordLogInfo::kNoMatch) {
        const bool bMatch = lEventType == CVehicleRecordLogInfo::kMatch;
        if (CVehicleRecordLogInfo* pTarget = StepInTable(bMatch, lAlarmId, nStep)) {
            EnsureScenePicture(*pTarget);
            if (bMatch)
                m_pAlarmDetail->SetAlarmInfo(pTarget);
            else
                m_pSnapDetail->SetSnapInfo(pTarget, false);
        }
    }
    if (!bFromStrip)
        return;
    if (CustomVehicleListWidgetItem* pItem = StepInStrip(nStep)) {
        EnsureScenePicture(pItem->m_oRecord);
        m_pSnapDetail->SetSnapInfo(&pItem->m_oRecord, true);
    }
}

// ---- grid and full screen ----

void VehicleLiveForm::on_btnSnapAll_clicked()
{
    oVideoPlay->OnClickSnapAll();
}

