/*
 * Builds the live tab for mixed detection (a channel tree, a video grid, a table with a person row
 * and a vehicle row, and a list of face cards) and keeps it filled from service reports. Update
 * copies a report and sends it by a queued signal to the form's thread, where it is counted and
 * then either held while the pointer is over the cards or filed into capped lists with the newest
 * first. Cards mirror those lists by index, and the detail window relies on that when it opens an
 * entry or steps to a neighbour. The video panes are set up late, so slots that play or act on the
 * grid first make sure they exist. Windows subscribed by this tab are remembered, so that
 * StopMonitor can release them.
 */
#include "mixed/live/mixdetection_liveform.h"

#include "framework/dialog_geometry.h"
#include "framework/pointer_hold.h"
#include "mixed/live/mixdetectlive_snapdetail.h"
#include "mixed/live/mixdetection_liveform_faceinfo.h"
#include "mixed/live/mixdetection_liveform_info.h"
#include "mixed/live/mixdetection_livpanel.h"
#include "svc/servicemanager.h"
#include "svc/recognition/beans_recognition.h"
#include "video/live_video_manager.h"
#include "video/playing_channels.h"
#include "widgets/panels/tab_full_screen.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>

namespace {

// Number of report copies alive. Atomic, because a copy can be made on one thread and freed on
// another.
std::atomic<int> s_nReportCopies{0};

// Opening sizes of the detail window for each kind of entry; they differ only in width.
const QSize kFaceDetailSize(950, 551);
const QSize kPersonDetailSize(810, 551);
const QSize kNonMotorDetailSize(858, 551);
const QSize kVehicleDetailSize(924, 551);

template <class T>
void prependCapped(QList<T>& list, const T& value)
{
    list.prepend(value);
    if (list.size() > MixDetectionLiveForm::kMaxEntries)
        list.removeLast();
}

QPushButton* iconButton(const char* pszName, const QString& strTip, QWidget* parent)
{
    auto* pBtn = new QPushButton(parent);
    pBtn->setObjectName(QString::fromLatin1(pszName));
    pBtn->setToolTip(strTip);
    return pBtn;
}

} // namespace

MixDetectionLiveForm::MixDetectionLiveForm(QWidget* parent) : QWidget(parent)
{
    // A queued signal stores its arguments by their meta type, so this type is registered before
    // report_event is connected or emitted.
    qRegisterMetaType<QSharedPointer<const MixLiveReport>>();
    // Creates the widgets that the rest of the constructor configures and connects, so it has to
    // come first.
    BuildForm();

    // Checked means that the channel panel is shown; on_btnHideDown_clicked copies this state to
    // the panel's visibility.
    btnHideDown->setCheckable(true);
    btnHideDown->setChecked(true);

    // Face list: newest card on top; the row is the index in m_lstFace, so
    // the list is never sorted.
    listWidget->setViewMode(QListView::ListMode);
    listWidget->setMovement(QListView::Static);
    listWidget->setResizeMode(QListView::Adjust);
    listWidget->setSortingEnabled(false);
    listWidget->setSpacing(5);
    listWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    tableWidget->setMouseTracking(true);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setSelectionMode(QAbstractItemView::NoSelection);
    tableWidget->setFocusPolicy(Qt::NoFocus);
    tableWidget->horizontalHeader()->setVisible(false);
    tableWidget->verticalHeader()->setVisible(false);
    // Row 0 holds persons and non-motor vehicles together, row 1 holds motor vehicles.
    tableWidget->setRowCount(2);

    // Queued, so the cards are touched only in the form's thread, even when the service calls
    // Update from another.
    connect(this, &MixDetectionLiveForm::report_event, this, &MixDetectionLiveForm::OnReportEvent,
            Qt::QueuedConnection);
    // Goes through Video() at each play, so the panes are set up before the first stream is
    // opened.
    connect(oGroup, &LiveVideoBasePanel::play_stream, this,
            [this](CHN_ID lChnId, int nStream) { Video()->OnPlayStream(lChnId, nStream); });
    // A group takes a detour: OnPlayGroup shortens the list and sets up the panes, then emits this
    // form's own play_group, which is connected to the video grid below.
    connect(oGroup, &LiveVideoBasePanel::play_group, this, &MixDetectionLiveForm::OnPlayGroup);
    connect(oVideoPlay, &VideoManager::playstatus_changed, this, &MixDetectionLiveForm::OnPanelPlayChange);
    connect(oVideoPlay, &VideoManager::sel_chn, oGroup, &DevicePanel::OnSetSelectChn);
    connect(oVideoPlay, &VideoManager::sig_full_screen, this, &MixDetectionLiveForm::OnFullScreen);
    connect(this, &MixDetectionLiveForm::play_group, oVideoPlay, &LiveVideoManager::OnPlayGroup);
    connect(tableWidget, &QTableWidget::cellClicked, this, &MixDetectionLiveForm::OnInfoWidDoubleClick);
    connect(listWidget, &QListWidget::itemClicked, this, &MixDetectionLiveForm::onFaceInfoClicked);

    // Watches the viewports of both card areas. A held report comes back through ShowReport and
    // not FileReport, since it was counted on arrival and would otherwise be counted twice.
    m_pReportQueue.reset(new HeldQueue<CStructDataInfo>(
        {listWidget->viewport(), tableWidget->viewport()}, kMaxHeldReports,
        [this](const CStructDataInfo& data) { ShowReport(data); }));
    // Attached last, when the queue and the connections that a report needs exist. The result is
    // kept, so the destructor detaches only after a successful attach.
    m_bAttached = CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_MIXED_LIVE) == 0;
}

MixDetectionLiveForm::~MixDetectionLiveForm()
{
    // No callback once this returns; reports still queued go with their
    // shared copies.
    if (m_bAttached)
        CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_MIXED_LIVE);
    delete m_pSnapDetail;
    m_pSnapDetail = nullptr;
}

// Sets up the video grid once, on whichever comes first: the turn after the tab is shown, or a
// call that needs the grid. The flag is set before Init, so a call that returns here during the
// setup does not start it again.
void MixDetectionLiveForm::SetUpPanes()
{
    if (m_bPanesSet)
        return;
    m_bPanesSet = true;
    oVideoPlay->Init(kScreen, true, 0);
    oVideoPlay->SetMaxPaneNum(kMaxPanes);
    oVideoPlay->SetSelPane(0);
}

// Access to the grid for slots that play or act on it: the panes are guaranteed to be set up.
// StopMonitor uses the pointer directly, because closing should not set up panes that were never
// used.
LiveVideoManager* MixDetectionLiveForm::Video()
{
    SetUpPanes();
    return oVideoPlay;
}

// Made on first use and then reused for all kinds of entries, so the step signals are connected
// only once.
MixDetectLiveFormSnapDetail* MixDetectionLiveForm::SnapDetail()
{
    if (!m_pSnapDetail) {
        m_pSnapDetail = new MixDetectLiveFormSnapDetail(this);
        connect(m_pSnapDetail, &MixDetectLiveFormSnapDetail::show_pre, this, &MixDetectionLiveForm::OnFaceSnapPre);
        connect(m_pSnapDetail, &MixDetectLiveFormSnapDetail::show_next, this,
                &MixDetectionLiveForm::OnFaceSnapNext);
    }
    return m_pSnapDetail;
}

void MixDetectionLiveForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The tab shows first; its panes follow in the next turn.
    if (!m_bPanesSet)
        QTimer::singleShot(0, this, &MixDetectionLiveForm::SetUpPanes);
}

void MixDetectionLiveForm::BuildForm()
{
    setObjectName(QStringLiteral("MixDetectionLiveForm"));
    resize(1109, 650);
    // Full screen makes the tab a window of its own: it paints its background.
    setAttribute(Qt::WA_StyledBackground, true);
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setSpacing(0);
    pRoot->setContentsMargins(0, 0, 0, 0);
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(0);
    pRoot->addLayout(pRow);

    frameleft = new QFrame(this);
    frameleft->setObjectName(QStringLiteral("frameleft"));
    frameleft->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* pLeft = new QVBoxLayout(frameleft);
    pLeft->setSpacing(0);
    pLeft->setContentsMargins(0, 0, 0, 0);
    auto* btnGroup = new QPushButton(tr("Video Channel"), frameleft);
    btnGroup->setObjectName(QStringLiteral("btnGroup"));
    btnGroup->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    oGroup = new MixDetectionLivPanel(frameleft);
    oGroup->setObjectName(QStringLiteral("oGroup"));
    oGroup->setMinimumSize(0, 0);
    pLeft->addWidget(btnGroup);
    pLeft->addWidget(oGroup, 1);
    frameleft->setFixedWidth(260);
    pRow->addWidget(frameleft);

    frameHideDown = new QFrame(this);
    frameHideDown->setObjectName(QStringLiteral("frameHideDown"));
    auto* pHide = new QVBoxLayout(frameHideDown);
    pHide->setSpacing(0);
    pHide->setContentsMargins(0, 0, 0, 1);
    btnHideDown = new QPushButton(frameHideDown);
    btnHideDown->setObjectName(QStringLiteral("btnHideDown"));
    btnHideDown->setMinimumSize(0, 10);
    btnHideDown->setMaximumSize(10, QWIDGETSIZE_MAX);
    // Two equal expanding spacers, above and below, keep the button in the middle of the strip.
    pHide->addItem(new QSpacerItem(10, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pHide->addWidget(btnHideDown);
    pHide->addItem(new QSpacerItem(10, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pRow->addWidget(frameHideDown);

    auto* pRight = new QHBoxLayout;
    pRight->setSpacing(0);
    auto* pVideoColumn = new QVBoxLayout;
    pVideoColumn->setSpacing(0);
    auto* pVideoRow = new QHBoxLayout;
    pVideoRow->setSpacing(6);
    oVideoPlay = new LiveVideoManager(this);
    oVideoPlay->setObjectName(QStringLiteral("oVideoPlay"));
    oVideoPlay->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pVideoRow->addWidget(oVideoPlay);
    // The stretch gives the video the height left over by the button row and the record frame,
    // which is fixed at 350.
    pVideoColumn->addLayout(pVideoRow, 1);

    auto* frameLayout = new QFrame(this);
    frameLayout->setObjectName(QStringLiteral("PlayCtrlPanel"));
    frameLayout->setFrameShape(QFrame::NoFrame);
    frameLayout->setFrameShadow(QFrame::Raised);
    auto* pButtons = new QHBoxLayout(frameLayout);
    pButtons->setSpacing(6);
    pButtons->setContentsMargins(10, 0, 0, 0);
    QPushButton* btnCloseAll = iconButton("CloseAll", tr("Close All"), frameLayout);
    QPushButton* btnSnap = iconButton("SnapAll", tr("Snapshot"), frameLayout);
    pButtons->addWidget(btnCloseAll);
    pButtons->addWidget(btnSnap);
    pButtons->addItem(new QSpacerItem(209, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pVideoColumn->addWidget(frameLayout);

    auto* frameRecord = new QFrame(this);
    frameRecord->setObjectName(QStringLiteral("frameRecord"));
    frameRecord->setFixedHeight(350);
    frameRecord->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* pRecord = new QVBoxLayout(frameRecord);
    pRecord->setSpacing(0);
    pRecord->setContentsMargins(0, 0, 0, 0);
    auto* framedown = new QFrame(frameRecord);
    framedown->setObjectName(QStringLiteral("framedown"));
    auto* pDown = new QVBoxLayout(framedown);
    pDown->setSpacing(0);
    pDown->setContentsMargins(0, 0, 0, 0);
    auto* frameRecordList = new QFrame(framedown);
    frameRecordList->setObjectName(QStringLiteral("frameRecordList"));
    auto* pList = new QVBoxLayout(frameRecordList);
    pList->setSpacing(0);
    pList->setContentsMargins(0, 0, 0, 0);
    auto* frameRecordListTitle = new QFrame(frameRecordList);
    frameRecordListTitle->setObjectName(QStringLiteral("frameRecordListTitle"));
    auto* pTitle = new QHBoxLayout(frameRecordListTitle);
    pTitle->setSpacing(0);
    pTitle->setContentsMargins(10, 6, 0, 6);
    auto* label_6 = new QLabel(tr("Pedestrian/Non-Motor Vehicle/Motor Vehicle"), frameRecordListTitle);
    label_6->setObjectName(QStringLiteral("label_6"));
    label_6->setMinimumHeight(12);
    pTitle->addWidget(label_6);
    tableWidget = new QTableWidget(frameRecordList);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setFrameShadow(QFrame::Raised);
    pList->addWidget(frameRecordListTitle);
    pList->addWidget(tableWidget, 1);
    pDown->addWidget(frameRecordList);
    pRecord->addWidget(framedown);
    pVideoColumn->addWidget(frameRecord);
    pRight->addLayout(pVideoColumn, 1);

    auto* pFaceColumn = new QVBoxLayout;
    pFaceColumn->setSpacing(0);
    auto* label = new QLabel(tr("Face Recognition"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumHeight(30);
    label->setMargin(10);
    listWidget = new QListWidget(this);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    listWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // A face card and the list's spacing and scroll bar.
    listWidget->setMinimumWidth(kFaceCardWidth + 30);
    listWidget->setLineWidth(0);
    listWidget->setAutoScrollMargin(14);
    pFaceColumn->addWidget(label);
    pFaceColumn->addWidget(listWidget, 1);
    pRight->addLayout(pFaceColumn);
    pRow->addLayout(pRight, 1);

    connect(btnSnap, &QPushButton::clicked, this, &MixDetectionLiveForm::on_btnSnap_clicked);
    connect(btnCloseAll, &QPushButton::clicked, this, &MixDetectionLiveForm::on_btnCloseAll_clicked);
    connect(btnHideDown, &QPushButton::clicked, this, &MixDetectionLiveForm::on_btnHideDown_clicked);
    // Is given the tab and the channel panel; its change signal is passed on with this tab's page
    // id, so the receiver can tell which page changed.
    m_pFullScreen = new TabFullScreen(this, frameleft);
    connect(m_pFullScreen, &TabFullScreen::changed, this,
            [this](bool bFull) { emit sig_full_screen(TAB_PAGE_MIX_DETECTION, bFull); });

    // Style hooks, after the connections.
    frameleft->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    btnGroup->setObjectName(QStringLiteral("PanelCtrl"));
    btnHideDown->setObjectName(QStringLiteral("btnHideVertical_Left"));
    frameRecordListTitle->setObjectName(QStringLiteral("FrameRecordListTitle"));
    label_6->setObjectName(QStringLiteral("TableWidgetLab"));
    tableWidget->setObjectName(QStringLiteral("TableWidget"));
    label->setObjectName(QStringLiteral("Record"));
    listWidget->setObjectName(QStringLiteral("ListWidget"));
}

// ---- playing marks ----

void MixDetectionLiveForm::AddPlayingWnd(CHN_ID lChnId, N_HWND hWnd)
{
    // The mark, its removal and the query all pass kScreen, the number the grid is also
    // initialised with, so these places have to keep the same value.
    PlayingChannels::Instance()->Set(kScreen, hWnd, lChnId);
}

void MixDetectionLiveForm::RemovePlayingWnd(N_HWND hWnd)
{
    PlayingChannels::Instance()->Clear(kScreen, hWnd);
}

bool MixDetectionLiveForm::IsPlaying(CHN_ID lChnId)
{
    return PlayingChannels::Instance()->IsPlaying(kScreen, lChnId);
}

// ---- page life ----

void MixDetectionLiveForm::ResetPage()
{
    // The lists and their cards are emptied together, because cards are matched to entries by
    // index. The report totals are left as they are.
    oGroup->ResetTree();
    m_lstFace.clear();
    listWidget->clear();
    tableWidget->clear();
    // SizeTable brings the two rows back with the next report that has something for the table.
    tableWidget->setRowCount(0);
    tableWidget->setColumnCount(0);
    m_lstVehicle.clear();
    m_lstPersonNonMotor.clear();
    // Reports still held would otherwise fill the emptied page again once the queue hands them on.
    m_pReportQueue->Clear();
}

void MixDetectionLiveForm::StopMonitor()
{
    // Only this tab's windows: the face and vehicle pages keep theirs.
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The loop runs over a copy and the member is emptied first, so a play state change that
    // arrives meanwhile can alter the member without disturbing the loop.
    const QSet<N_HWND> setWnd = m_setSubscribed;
    m_setSubscribed.clear();
    for (N_HWND hWnd : setWnd)
        pSvc->SmartUnsubscribe(SMART_SUBSCRIBE_STRUCT, hWnd);
    // Without panes set up there is nothing to close.
    if (m_bPanesSet)
        oVideoPlay->CloseAllPanes();
    oGroup->ResetTree();
}

// Keeps the subscriptions in step with the grid: state 2 subscribes the window to structured
// reports for its channel, state 0 ends that, and other states change nothing. As the windows are
// kept in a set, a second start in the same window still leaves one entry for StopMonitor.
void MixDetectionLiveForm::OnPanelPlayChange(VIDEO_PLAY_TYPE_E eState, CHN_ID lChnId, N_HWND hWnd)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (int(eState) == 2) {
        pSvc->SmartSubscribe(SMART_SUBSCRIBE_STRUCT, lChnId, hWnd);
        m_setSubscribed.insert(hWnd);
    } else if (int(eState) == 0) {
        pSvc->SmartUnsubscribe(SMART_SUBSCRIBE_STRUCT, hWnd);
        m_setSubscribed.remove(hWnd);
    }
}

void MixDetectionLiveForm::OnPlayGroup(std::list<CHN_ID>& lstChn)
{
    if (lstChn.empty())
        return;
    // Drops channels from the end, so the first kMaxPanes in the order received are played. The
    // list came by reference, so the sender's list is shortened too.
    while (lstChn.size() > size_t(kMaxPanes))
        lstChn.pop_back();
    // Has to come before the signal: the grid needs its panes when the group arrives.
    SetUpPanes();
    emit play_group(lstChn);
}

// ---- intake ----

void MixDetectionLiveForm::Update(CEventBean* pEvent)
{
    // Nothing in this function touches a widget or a list; it works on a fresh copy, the atomic
    // counter and a queued signal, so it does not have to run in the form's thread.
    if (!pEvent)
        return;
    // Freed with the last holder: the queued call, or the queue when the
    // form goes first.
    QSharedPointer<MixLiveReport> pReport(new MixLiveReport, [](MixLiveReport* p) {
        delete p;
        // Counting down in the deleter ties the number to the moment a copy is really freed,
        // whoever held it last.
        --s_nReportCopies;
    });
    ++s_nReportCopies;
    pReport->nType = pEvent->nType;
    if (pEvent->nType == kReportCode && pEvent->lParam2 != 0) {
        // The event carries the report as an address. The queued slot runs after this call has
        // returned, when that address may no longer be valid, so the whole report is copied here.
        pReport->oData = *reinterpret_cast<const CStructDataInfo*>(pEvent->lParam2);
        pReport->bHasData = true;
    }
    emit report_event(pReport);
}

void MixDetectionLiveForm::OnReportEvent(QSharedPointer<const MixLiveReport> pReport)
{
    // Events with another code, or without data, travel this far and are dropped here.
    if (!pReport || pReport->nType != kReportCode || !pReport->bHasData)
        return;
    FileReport(pReport->oData);
}

void MixDetectionLiveForm::FileReport(const CStructDataInfo& data)
{
    // Counting comes before the hold check, so a report that still waits in the queue is already
    // in the totals.
    ++m_nReports;
    m_nFiled[MIXDETECTION_TYPE_PERSON] += quint64(data.persons.size());
    m_nFiled[MIXDETECTION_TYPE_NONMOTOR] += quint64(data.nonMotorVehicles.size());
    m_nFiled[MIXDETECTION_TYPE_FACE] += quint64(data.faces.size());
    m_nFiled[MIXDETECTION_TYPE_VEHICLE] += quint64(data.vehicles.size());
    // The cards hold still while the pointer is over them.
    if (!m_pReportQueue->Keep(data))
        ShowReport(data);
}

// Files one report into the lists and refreshes only the areas it touches. Called directly for a
// report that is not held, and by the queue for one that was.
void MixDetectionLiveForm::ShowReport(const CStructDataInfo& data)
{
    if (!data.persons.isEmpty())
        AddPersons(data.persons);
    if (!data.nonMotorVehicles.isEmpty())
        AddNonMotorVehicles(data.nonMotorVehicles);
    // Both kinds share one list and one row, so the row is refreshed once after both are added.
    // Each entry is put in front: persons A and B with non-motor vehicle C end up as C, B, A.
    if (!data.persons.isEmpty() || !data.nonMotorVehicles.isEmpty())
        RefreshPersonRow();
    // Faces are filed whether or not the batch carries persons.
    if (!data.faces.isEmpty()) {
        AddFaces(data.faces);
        RefreshFaceCards();
    }
    if (!data.vehicles.isEmpty()) {
        AddVehicles(data.vehicles);
        RefreshVehicleRow();
    }
}

int MixDetectionLiveForm::LiveReportCopies()
{
    return s_nReportCopies;
}

quint64 MixDetectionLiveForm::FiledCount(int nType) const
{
    // The range check keeps the index inside the four counters; a type outside 0 to 3 gives 0.
    return nType >= 0 && nType < 4 ? m_nFiled[nType] : 0;
}

void MixDetectionLiveForm::AddPersons(const QList<CStructPersonInfo>& lstPerson)
{
    for (const CStructPersonInfo& person : lstPerson)
        prependCapped(m_lstPersonNonMotor, CMixSnapItem(person));
}

void MixDetectionLiveForm::AddNonMotorVehicles(const QList<CStructNonMotorVehicleInfo>& lstNonMotor)
{
    for (const CStructNonMotorVehicleInfo& nonMotor : lstNonMotor)
        prependCapped(m_lstPersonNonMotor, CMixSnapItem(nonMotor));
}

void MixDetectionLiveForm::AddFaces(const QList<CStructFaceInfo>& lstFace)
{
    for (const CStructFaceInfo& face : lstFace)
        prependCapped(m_lstFace, CMixSnapItem(face));
}

void MixDetectionLiveForm::AddVehicles(const QList<CStructVehicleInfo>& lstVehicle)
{
    for (const CStructVehicleInfo& vehicle : lstVehicle)
        prependCapped(m_lstVehicle, vehicle);
}

// ---- cards ----

void MixDetectionLiveForm::SizeTable()
{
    tableWidget->setRowCount(2);
    // The longer list sets the width: with 4 vehicles and 7 persons there are 7 columns, and the
    // last 3 cells of the vehicle row have no card.
    tableWidget->setColumnCount(qMax(m_lstVehicle.size(), m_lstPersonNonMotor.size()));
    tableWidget->setRowHeight(0, kRowHeight);
    tableWidget->setRowHeight(1, kRowHeight);
}

void MixDetectionLiveForm::RefreshPersonRow()
{
    // The columns must exist before cells are filled, because a card or item set outside the
    // table's range would be lost.
    SizeTable();
    const int nColumns = tableWidget->columnCount();
    for (int i = 0; i < m_lstPersonNonMotor.size() && i < nColumns; ++i) {
        const CMixSnapItem& item = m_lstPersonNonMotor.at(i);
        auto* pCard = qobject_cast<MixDetectionLiveFormInfo*>(tableWidget->cellWidget(0, i));
        QTableWidgetItem* pCell = tableWidget->item(0, i);
        // An existing cell is refilled in place, so a full row is updated without making new
        // widgets.
        if (pCard && pCell) {
            // The key names the kind and id of the entry the card shows. A click reads it back to
            // find that entry, as this row mixes two kinds.
            pCell->setData(Qt::UserRole, item.strKey);
            pCard->SetSnapInfo(item);
            continue;
        }
        pCard = new MixDetectionLiveFormInfo;
        pCell = new QTableWidgetItem;
        pCell->setBackground(QColor(48, 48, 48));
        pCell->setData(Qt::UserRole, item.strKey);
        pCard->SetSnapInfo(item);
        // The table takes ownership of the card here and of the item below, which is why neither
        // was given a parent.
        tableWidget->setCellWidget(0, i, pCard);
        tableWidget->setColumnWidth(i, kColumnWidth);
        tableWidget->setItem(0, i, pCell);
    }
    tableWidget->viewport()->update();
}

void MixDetectionLiveForm::RefreshVehicleRow()
{
    // The vehicle list may now be the longer one, so the columns are sized again here too.
    SizeTable();
    const int nColumns = tableWidget->columnCount();
    for (int i = 0; i < m_lstVehicle.size() && i < nColumns; ++i) {
        const CStructVehicleInfo& vehicle = m_lstVehicle.at(i);
        auto* pCard = qobject_cast<MixDetectionLiveFormInfo*>(tableWidget->cellWidget(1, i));
        QTableWidgetItem* pCell = tableWidget->item(1, i);
        if (pCard && pCell) {
            // This row holds a single kind, so the plain id is enough and no combined key is
            // needed.
            pCell->setData(Qt::UserRole, QVariant::fromValue<qint64>(vehicle.id));
            pCard->SetVehicleInfo(vehicle);
            continue;
        }
        pCard = new MixDetectionLiveFormInfo;
        pCell = new QTableWidgetItem;
        pCell->setBackground(QColor(48, 48, 48));
        pCell->setData(Qt::UserRole, QVariant::fromValue<qint64>(vehicle.id));
        pCard->SetVehicleInfo(vehicle);
        tableWidget->setCellWidget(1, i, pCard);
        tableWidget->setColumnWidth(i, kColumnWidth);
        tableWidget->setItem(1, i, pCell);
    }
    tableWidget->viewport()->update();
}

void MixDetectionLiveForm::RefreshFaceCards()
{
    // One card per entry of m_lstFace, in its order: the newest on top.
    // Cards are made while fewer than ten exist, then refilled in place.
    while (listWidget->count() < m_lstFace.size()) {
        auto* pItem = new QListWidgetItem;
        pItem->setSizeHint(QSize(kFaceCardWidth, 160));
        // Where a new card goes does not matter for its content: the loop below assigns entries to
        // rows afresh. With 2 cards and 4 entries, two cards are added and then all four are
        // filled.
        listWidget->insertItem(0, pItem);
        listWidget->setItemWidget(pItem, new MixDetectionLiveFormFaceInfo);
    }
    // takeItem hands the item over to the caller, so it has to be deleted here.
    while (listWidget->count() > m_lstFace.size())
        delete listWidget->takeItem(listWidget->count() - 1);
    for (int row = 0; row < m_lstFace.size(); ++row) {
        QListWidgetItem* pItem = listWidget->item(row);
        const CStructFaceInfo& face = m_lstFace.at(row).oFaceInfo;
        // Lets RefreshFaceSnapDlg check that a card still shows the entry at its row.
        pItem->setData(Qt::UserRole, QVariant::fromValue<qint64>(face.id));
        if (auto* pCard = qobject_cast<MixDetectionLiveFormFaceInfo*>(listWidget->itemWidget(pItem)))
            pCard->SetFaceInfo(face);
    }
    // Each refresh moves the current row back to the newest card; an empty list has no row to
    // select.
    if (listWidget->count() > 0)
        listWidget->setCurrentRow(0);
}

// ---- details ----

void MixDetectionLiveForm::onFaceInfoClicked(QListWidgetItem* pItem)
{
    const int row = listWidget->row(pItem);
    // row() gives -1 for an item that is not in the list.
    if (row < 0)
        return;
    // Remembered as the starting point for the previous and next steps.
    m_nFaceRow = row;
    RefreshFaceSnapDlg(m_nFaceRow);
}

// Connected to cellClicked, so a single click is enough. The row decides the kind, and each row
// remembers its own column for stepping.
void MixDetectionLiveForm::OnInfoWidDoubleClick(int row, int column)
{
    if (row == 0) {
        m_nPersonCol = column;
        RefreshNonMotorVehicleSnapDlg(0, column);
    } else if (row == 1) {
        m_nVehicleCol = column;
        RefreshMotorVehicleSnapDlg(1, column);
    }
}

void MixDetectionLiveForm::RefreshFaceSnapDlg(int row)
{
    QListWidgetItem* pItem = listWidget->item(row);
    // item() returns null for a row outside the list, negative ones included, so the index used
    // below is in range.
    if (!pItem || row >= m_lstFace.size())
        return;
    const CMixSnapItem& entry = m_lstFace.at(row);
    // Opens the entry only if it is the one the card was filled with.
    if (entry.oFaceInfo.id != pItem->data(Qt::UserRole).toLongLong())
        return;
    // The two flags say whether there is a newer and an older entry: the first row has no previous
    // one, the last row no next one, and a single entry has neither.
    SnapDetail()->SetSnapInfo(entry, row != 0, row != m_lstFace.size() - 1);
    ShowDetail(kFaceDetailSize);
}

// Opens the detail of a person or a non-motor vehicle. The cell's key, not the table row, tells
// which of the two it is, and that selects both the content and the opening size.
void MixDetectionLiveForm::RefreshNonMotorVehicleSnapDlg(int row, int column)
{
    if (row != 0)
        return;
    QTableWidgetItem* pCell = tableWidget->item(row, column);
    if (!pCell)
        return;
    qint64 lId = 0;
    int nType = -1;
    // An empty key or one that does not parse opens nothing.
    if (!CMixSnapItem::SplitKey(pCell->data(Qt::UserRole).toString(), lId, nType))
        return;
    if (nType != MIXDETECTION_TYPE_PERSON && nType != MIXDETECTION_TYPE_NONMOTOR)
        return;
    // The entry of the column when it is the one the key names, else the
    // first that matches kind and id.
    int nIndex = -1;
    // The column is tried first because the same kind and id may stand in the list more than once;
    // a search from the front alone could pick another entry than the one clicked.
    if (column >= 0 && column < m_lstPersonNonMotor.size() && m_lstPersonNonMotor.at(column).nType == nType
        && m_lstPersonNonMotor.at(column).Id() == lId)
        nIndex = column;
    // Does not run at all when the column already matched, since nIndex is then no longer
    // negative.
    for (int i = 0; nIndex < 0 && i < m_lstPersonNonMotor.size(); ++i) {
        if (m_lstPersonNonMotor.at(i).nType == nType && m_lstPersonNonMotor.at(i).Id() == lId)
            nIndex = i;
    }
    if (nIndex < 0)
        return;
    const CMixSnapItem& entry = m_lstPersonNonMotor.at(nIndex);
    const bool bHasPre = column != 0;
    const bool bHasNext = column != m_lstPersonNonMotor.size() - 1;
    if (nType == MIXDETECTION_TYPE_PERSON) {
        SnapDetail()->SetPersonInfo(entry.oPersonInfo, bHasPre, bHasNext);
        ShowDetail(kPersonDetailSize);
    } else {
        SnapDetail()->SetNonMotorVehicleInfo(entry.oNonMotorInfo, bHasPre, bHasNext);
        ShowDetail(kNonMotorDetailSize);
    }
}

// Opens the detail of a motor vehicle. It finds the entry as the person row does, by column first
// and then by search, but with the id alone.
void MixDetectionLiveForm::RefreshMotorVehicleSnapDlg(int row, int column)
{
    if (row != 1)
        return;
    QTableWidgetItem* pCell = tableWidget->item(row, column);
    if (!pCell)
        return;
    bool bOk = false;
    const qint64 lId = pCell->data(Qt::UserRole).toLongLong(&bOk);
    // A cell without a readable number opens nothing, instead of being taken for id 0.
    if (!bOk)
        return;
    int nIndex = -1;
    if (column >= 0 && column < m_lstVehicle.size() && m_lstVehicle.at(column).id == lId)
        nIndex = column;
    for (int i = 0; nIndex < 0 && i < m_lstVehicle.size(); ++i) {
        if (m_lstVehicle.at(i).id == lId)
            nIndex = i;
    }
    if (nIndex < 0)
        return;
    SnapDetail()->SetVehicleInfo(m_lstVehicle.at(nIndex), column != 0, column != m_lstVehicle.size() - 1);
    ShowDetail(kVehicleDetailSize);
}

// Shows the detail window once its content is set. The callers fill it first, because the least
// size is read from that content.
void MixDetectionLiveForm::ShowDetail(const QSize& szOpen)
{
    MixDetectLiveFormSnapDetail* pDetail = SnapDetail();
    // An open window keeps its place and size and only its content changes, so it does not jump
    // while the user steps through entries.
    if (pDetail->isVisible())
        return;
    // A window of its own: centred on the tab as the screen shows it, kept
    // inside the screen's available area.
    const QRect rcAnchor(mapToGlobal(QPoint(0, 0)), size());
    // Falls back to the primary screen; with no screen at all the available area is empty.
    QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect rcAvailable = pScreen ? pScreen->availableGeometry() : QRect();
    // The content decides the least size (the kind's areas were just shown
    // or hidden).
    const QRect rc = DialogGeometry::OpeningGeometry(isVisible() ? rcAnchor : QRect(), rcAvailable, szOpen,
                                                     pDetail->minimumSizeHint());
    pDetail->resize(rc.size());
    pDetail->move(rc.topLeft());
    pDetail->show();
}

// Moves the detail window to a neighbouring entry of the same list. The remembered position
// changes only when the new one lies inside the list: from column 0 a step of -1 gives -1, and
// nothing happens.
void MixDetectionLiveForm::StepDetail(MIXDETECTION_TYPE_E eType, int nStep)
{
    switch (eType) {
    case MIXDETECTION_TYPE_PERSON:
    // Both kinds share one list, so a step can lead from a person to a non-motor vehicle; the
    // refresh reads the kind again from the cell it arrives at.
    case MIXDETECTION_TYPE_NONMOTOR: {
        const int nCol = m_nPersonCol + nStep;
        if (nCol < 0 || nCol >= m_lstPersonNonMotor.size())
            return;
        m_nPersonCol = nCol;
        RefreshNonMotorVehicleSnapDlg(0, m_nPersonCol);
        break;
    }
    case MIXDETECTION_TYPE_FACE: {
        const int nRow = m_nFaceRow + nStep;
        if (nRow < 0 || nRow >= m_lstFace.size())
            return;
        m_nFaceRow = nRow;
        RefreshFaceSnapDlg(m_nFaceRow);
        break;
    }
    case MIXDETECTION_TYPE_VEHICLE: {
        const int nCol = m_nVehicleCol + nStep;
        if (nCol < 0 || nCol >= m_lstVehicle.size())
            return;
        m_nVehicleCol = nCol;
        RefreshMotorVehicleSnapDlg(1, m_nVehicleCol);
        break;
    }
    default:
        break;
    }
}

void MixDetectionLiveForm::OnFaceSnapPre(MIXDETECTION_TYPE_E eType)
{
    // Lists run from newest to oldest, so the previous entry is the newer one, at the lower index.
    StepDetail(eType, -1);
}

void MixDetectionLiveForm::OnFaceSnapNext(MIXDETECTION_TYPE_E eType)
{
    StepDetail(eType, +1);
}

// ---- grid and full screen ----

void MixDetectionLiveForm::on_btnSnap_clicked()
{
    // Goes through Video(), so a click before the panes are set up sets them up first.
    Video()->OnClickSnapAll();
}

void MixDetectionLiveForm::on_btnCloseAll_clicked()
{
    Video()->OnCloseAllInThread();
}

void MixDetectionLiveForm::on_btnHideDown_clicked()
{
    frameleft->setVisible(btnHideDown->isChecked());
}

bool MixDetectionLiveForm::IsFullScreen() const
{
    return m_pFullScreen->IsFull();
}

void MixDetectionLiveForm::OnFullScreen()
{
    // Taken before the switch, because IsFullScreen may answer differently once Toggle has run;
    // the strip and the grid both have to follow this one value.
    const bool bFull = !IsFullScreen();
    // The hide strip goes with the channel panel and comes back open.
    frameHideDown->setVisible(!bFull);
    if (!bFull)
        btnHideDown->setChecked(true);
    m_pFullScreen->Toggle();
    Video()->SetFullScreen(bFull);
}

void MixDetectionLiveForm::OnFullScreenTimeout()
{
    m_pFullScreen->FinishEnter();
}

void MixDetectionLiveForm::keyReleaseEvent(QKeyEvent* event)
{
    // Escape is used up only while the tab is full screen; otherwise the key goes on to the base
    // class.
    if (event->key() == Qt::Key_Escape && IsFullScreen()) {
        OnFullScreen();
        return;
    }
    QWidget::keyReleaseEvent(event);
}
