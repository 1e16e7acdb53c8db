/*
 * Searches the recordings of several channels and starts downloads of what was found, either file
 * by file or for the whole time range. A search turns the checked channels into requests for one
 * SearchRecordThread; OnTaskResult() takes over its record map, which feeds the table, the filter
 * boxes and the download by time. The visibility of the time-range row also serves as state: while
 * it is hidden, a download by time is refused. Hiding or rejecting the window asks a running
 * search to stop, and starting at least one download closes it.
 */
#include "playback/multi_downloadwindow.h"
#include "framework/window_front.h"

#include "favourites/channelcollect_dialog.h"
#include "favourites/collect_panel.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "framework/widget_title.h"
#include "playback/multi_downloadchnpanel.h"
#include "playback/search_record_thread.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/download/beans_download.h"
#include "widgets/time/customdatetimeedit.h"
#include "widgets/tables/customtablewdt.h"
#include "widgets/buttons/panelctrl_btn.h"
#include "widgets/buttons/panelctrl_btn_group.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPalette>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// Writes the range into the two line edits and parses it back in DownloadByTime(), so both uses
// must share it. Without an AM/PM part "hh" is the 24-hour clock: 13:05:00 survives the round
// trip.
const char kRangeFormat[] = "yyyy/MM/dd hh:mm:ss";
// Item data of the "All" entry in the channel box; FilterFileRows() takes this value as no
// restriction.
const int kAllChannels = 0;

// AddFileRow() fills the columns from COL_NAME on by counting, so its list of values must keep
// this order.
enum {
    COL_CHECK = 0,
    COL_NAME = 1,
    COL_START = 2,
    COL_END = 3,
    COL_LENGTH = 4,
    COL_TYPE = 5
};

QString ErrText(int nCode)
{
    return TxtErrCode::GetInstance()->GetErrText(nCode);
}

} // namespace

// SetupForm() must come first, since everything after it works on the widgets it creates. The
// signals are connected last, after the initial values are set.
MultiDownloadWindow::MultiDownloadWindow(QWidget* parent)
    : WaitTaskDialog(parent)
{
    SetupForm();
    m_pTitle->SetTitle(tr("Recording Download"));
    m_pTitle->HideMaxBtn();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    UpdateDiskSpace();
    InitFileTable();

    // The same module number is given to the ChannelCollectDialog in OnOpenCollectDialog().
    m_pCollect->SetModuleType(4);
    m_pCollect->SetCheckable(true);
    m_pCollect->SetDragEnabled(false, false, false);
    m_pBtnGroup->SetPanel(m_pGroupPanel);
    m_pBtnGroup->SetParentPanel(m_pStacked);
    m_pBtnCollect->SetPanel(m_pCollect);
    m_pBtnCollect->SetParentPanel(m_pStacked);
    m_pChannelCollect->AddCtrlBtn(m_pBtnGroup);
    m_pChannelCollect->AddCtrlBtn(m_pBtnCollect);
    m_pChannelCollect->InitGroup();
    m_pBtnGroup->setChecked(true);

    m_pCbxChnName->setView(new QListView(m_pCbxChnName));
    m_pCbxVideoType->setView(new QListView(m_pCbxVideoType));
    const QDate oToday = QDate::currentDate();
    // The preset range is the current day from 00:00:00 to 23:59:59, which is 86399 seconds on a
    // day of 24 hours.
    m_pStartTime->setDateTime(QDateTime(oToday, QTime(0, 0, 0)));
    m_pEndTime->setDateTime(QDateTime(oToday, QTime(23, 59, 59)));
    for (CustomDateTimeEdit* pEdit : {m_pStartTime, m_pEndTime}) {
        pEdit->SetCalendarMode(2);
        pEdit->SetTimeFormat(0);
    }
    // Marks the state before any search: DownloadByTime() refuses while this row is hidden.
    ShowTimeRangeRow(false);
    m_lstChnSel.clear();
    m_pGroupPanel->show();
    LoadDownloadSpeed();

    connect(m_pGroupPanel, &DevicePanel::open_collect_dialog, this, &MultiDownloadWindow::OnOpenCollectDialog);
    connect(m_pGroupPanel, &DevicePanel::check_changed, this, &MultiDownloadWindow::OnChnSelChanged);
    connect(m_pGroupPanel, &DevicePanel::del_collect_chn, m_pCollect, &CollectPanel::OnDeleteOneChn);
    // activated() is emitted for a choice by the user only, so clearing and refilling the boxes in
    // code does not run the filter on a half-filled table.
    connect(m_pCbxChnName, QOverload<int>::of(&QComboBox::activated), this, &MultiDownloadWindow::OnNameAndTypeFilter);
    connect(m_pCbxVideoType, QOverload<int>::of(&QComboBox::activated), this,
            &MultiDownloadWindow::OnNameAndTypeFilter);
    // Closing from the title bar takes the path of the Cancel button and so ends in reject(),
    // which stops a running search.
    connect(m_pTitle, &WidgetTitle::closeWdtSig, m_pBtnCancel, &QPushButton::click);
    // Used for the search requests and again when downloads start, so both address the same
    // source.
    m_nRecordSrc = RECSRC_DEVICE;
}

MultiDownloadWindow::~MultiDownloadWindow() = default;

// Builds the whole form in code. The object names set along the way are needed by
// connectSlotsByName() near the end; some of them are replaced after that.
void MultiDownloadWindow::SetupForm()
{
    resize(1144, 699);
    setWindowTitle(tr("Recording Download"));
    auto* pMain = new QVBoxLayout(this);
    pMain->setSpacing(0);
    pMain->setContentsMargins(1, 1, 1, 1);
    m_pTitle = new WidgetTitle(this);
    m_pTitle->setObjectName(QStringLiteral("widgetTitle"));
    m_pTitle->setFixedHeight(30);
    pMain->addWidget(m_pTitle);

    auto* pBody = new QHBoxLayout();
    pBody->setSpacing(0);
    pMain->addLayout(pBody, 1);

    // Left: channel tree or favourites, the time range and Search.
    auto* pLeft = new QWidget(this);
    pLeft->setObjectName(QStringLiteral("oLeftPanel"));
    auto* pLeftLayout = new QVBoxLayout(pLeft);
    pLeftLayout->setContentsMargins(0, 0, 0, 0);
    auto* pLeftFrame = new QFrame(pLeft);
    pLeftFrame->setObjectName(QStringLiteral("leftFrame"));
    pLeftLayout->addWidget(pLeftFrame);
    auto* pLeftFrameLayout = new QVBoxLayout(pLeftFrame);
    pLeftFrameLayout->setContentsMargins(0, 0, 0, 0);
    m_pChannelCollect = new PanelCtrlBtnGroup(pLeftFrame);
    m_pChannelCollect->setObjectName(QStringLiteral("channel_collect"));
    auto* pGroupLayout = new QHBoxLayout(m_pChannelCollect);
    pGroupLayout->setContentsMargins(0, 0, 0, 0);
    m_pBtnGroup = new PanelCtrlBtn(m_pChannelCollect);
    m_pBtnGroup->setObjectName(QStringLiteral("btnGroup"));
    m_pBtnGroup->setToolTip(tr("Video Channel"));
    m_pBtnGroup->setCheckable(true);
    m_pBtnCollect = new PanelCtrlBtn(m_pChannelCollect);
    m_pBtnCollect->setObjectName(QStringLiteral("btnCollect"));
    m_pBtnCollect->setToolTip(tr("Favorites"));
    m_pBtnCollect->setCheckable(true);
    pGroupLayout->addWidget(m_pBtnGroup);
    pGroupLayout->addWidget(m_pBtnCollect);
    pGroupLayout->addStretch();
    pLeftFrameLayout->addWidget(m_pChannelCollect);
    m_pStacked = new QStackedWidget(pLeftFrame);
    m_pStacked->setObjectName(QStringLiteral("stackedWidget"));
    m_pGroupPanel = new MultiDownloadChnPanel(m_pStacked);
    m_pGroupPanel->setObjectName(QStringLiteral("oGroupPanel"));
    m_pCollect = new CollectPanel(m_pStacked);
    m_pCollect->setObjectName(QStringLiteral("oCollect"));
    // The group panel is page 0 and the favourites page 1; GetSelectedChannels() asks which page
    // is current.
    m_pStacked->addWidget(m_pGroupPanel);
    m_pStacked->addWidget(m_pCollect);
    m_pStacked->setCurrentIndex(0);
    pLeftFrameLayout->addWidget(m_pStacked, 1);
    auto* pTimeRange = new QWidget(pLeftFrame);
    pTimeRange->setObjectName(QStringLiteral("oTimeRange"));
    auto* pTimeLayout = new QVBoxLayout(pTimeRange);
    pTimeLayout->addWidget(new QLabel(tr("Start Time"), pTimeRange));
    m_pStartTime = new CustomDateTimeEdit(pTimeRange);
    m_pStartTime->setObjectName(QStringLiteral("oStartTime"));
    m_pStartTime->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    pTimeLayout->addWidget(m_pStartTime);
    pTimeLayout->addWidget(new QLabel(tr("End Time"), pTimeRange));
    m_pEndTime = new CustomDateTimeEdit(pTimeRange);
    m_pEndTime->setObjectName(QStringLiteral("oEndTime"));
    m_pEndTime->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    pTimeLayout->addWidget(m_pEndTime);
    pLeftFrameLayout->addWidget(pTimeRange);
    auto* pSearchRow = new QHBoxLayout();
    pSearchRow->setContentsMargins(9, 9, 9, 9);
    m_pBtnSearch = new QPushButton(tr("Search"), pLeftFrame);
    m_pBtnSearch->setObjectName(QStringLiteral("btnSearch"));
    pSearchRow->addWidget(m_pBtnSearch);
    pLeftFrameLayout->addLayout(pSearchRow);
    pBody->addWidget(pLeft);

    // Right: the two tabs, speeds, disk space and the buttons.
    auto* pRight = new QWidget(this);
    pRight->setObjectName(QStringLiteral("oRightPanel"));
    pRight->setMinimumSize(840, 580);
    pRight->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* pRightLayout = new QVBoxLayout(pRight);
    pRightLayout->setContentsMargins(0, 0, 0, 0);
    auto* pRightFrame = new QFrame(pRight);
    pRightFrame->setObjectName(QStringLiteral("rightFrame"));
    pRightLayout->addWidget(pRightFrame);
    auto* pRightFrameLayout = new QVBoxLayout(pRightFrame);
    m_pTabWidget = new QTabWidget(pRightFrame);
    m_pTabWidget->setObjectName(QStringLiteral("tabWidget"));
    m_pTabWidget->setTabShape(QTabWidget::Triangular);
    // The style fills a triangular tab that is not current with the window
    // colour of the tab widget: the dark of the theme, not white under the
    // white text.
    QPalette oTabPalette = m_pTabWidget->palette();
    oTabPalette.setColor(QPalette::Window, QColor(0x2B, 0x31, 0x3B));
    m_pTabWidget->setPalette(oTabPalette);
    m_pTabTime = new QWidget(m_pTabWidget);
    m_pTabTime->setObjectName(QStringLiteral("tab_time"));
    auto* pTimeTab = new QVBoxLayout(m_pTabTime);
    auto* pRangeRow = new QHBoxLayout();
    pRangeRow->setContentsMargins(0, 30, 0, 0);
    m_pLabStart = new QLabel(tr("Start Time:"), m_pTabTime);
    m_pLabStart->setObjectName(QStringLiteral("lab_startTime"));
    m_pLineStart = new QLineEdit(m_pTabTime);
    m_pLineStart->setObjectName(QStringLiteral("lineEdit_start"));
    m_pLineStart->setFixedWidth(150);
    // Read-only, because DownloadByTime() takes its range from this text: it has to remain what
    // the search wrote.
    m_pLineStart->setReadOnly(true);
    m_pLabEnd = new QLabel(tr("End Time:"), m_pTabTime);
    m_pLabEnd->setObjectName(QStringLiteral("lab_endTime"));
    m_pLineEnd = new QLineEdit(m_pTabTime);
    m_pLineEnd->setObjectName(QStringLiteral("lineEdit_end"));
    m_pLineEnd->setFixedWidth(150);
    m_pLineEnd->setReadOnly(true);
    pRangeRow->addWidget(m_pLabStart);
    pRangeRow->addSpacing(30);
    pRangeRow->addWidget(m_pLineStart);
    pRangeRow->addSpacing(80);
    pRangeRow->addWidget(m_pLabEnd);
    pRangeRow->addSpacing(30);
    pRangeRow->addWidget(m_pLineEnd);
    pRangeRow->addStretch();
    pTimeTab->addLayout(pRangeRow);
    pTimeTab->addStretch();
    m_pTabFile = new QWidget(m_pTabWidget);
    m_pTabFile->setObjectName(QStringLiteral("tab_file"));
    auto* pFileTab = new QVBoxLayout(m_pTabFile);
    auto* pFilterRow = new QHBoxLayout();
    pFilterRow->setSpacing(15);
    pFilterRow->addWidget(new QLabel(tr("Channel Name:"), m_pTabFile));
    m_pCbxChnName = new QComboBox(m_pTabFile);
    m_pCbxChnName->setObjectName(QStringLiteral("cbxChnName"));
    m_pCbxChnName->setFixedWidth(150);
    pFilterRow->addWidget(m_pCbxChnName);
    pFilterRow->addWidget(new QLabel(tr("Recording Type:"), m_pTabFile));
    m_pCbxVideoType = new QComboBox(m_pTabFile);
    m_pCbxVideoType->setObjectName(QStringLiteral("cbxVideoType"));
    m_pCbxVideoType->setFixedWidth(100);
    pFilterRow->addWidget(m_pCbxVideoType);
    pFilterRow->addStretch();
    pFileTab->addLayout(pFilterRow);
    m_pFileTable = new CustomTableWdt(m_pTabFile);
    m_pFileTable->setObjectName(QStringLiteral("FileTableWdt"));
    m_pFileTable->setFrameShape(QFrame::NoFrame);
    pFileTab->addWidget(m_pFileTable, 1);
    m_pTabWidget->addTab(m_pTabTime, tr("By Time"));
    m_pTabWidget->addTab(m_pTabFile, tr("By File"));
    // The window opens on the file tab; on_btnDownLoad_clicked() picks the kind of download by the
    // current tab.
    m_pTabWidget->setCurrentWidget(m_pTabFile);
    pRightFrameLayout->addWidget(m_pTabWidget, 1);

    auto* pSpeedRow = new QHBoxLayout();
    pSpeedRow->setContentsMargins(10, 0, 10, 0);
    pSpeedRow->addWidget(new QLabel(tr("Download Speed:"), pRightFrame));
    pSpeedRow->addSpacing(10);
    m_pRadioInstant = new QRadioButton(tr("Top Speed"), pRightFrame);
    m_pRadioInstant->setObjectName(QStringLiteral("radio_instant"));
    m_pRadioHigh = new QRadioButton(tr("High Speed"), pRightFrame);
    m_pRadioHigh->setObjectName(QStringLiteral("radio_high"));
    m_pRadioLow = new QRadioButton(tr("Normal Speed"), pRightFrame);
    m_pRadioLow->setObjectName(QStringLiteral("radio_low"));
    pSpeedRow->addWidget(m_pRadioInstant);
    pSpeedRow->addWidget(m_pRadioHigh);
    pSpeedRow->addWidget(m_pRadioLow);
    pSpeedRow->addStretch();
    pSpeedRow->addWidget(new QLabel(tr("Remaining disk space:"), pRightFrame));
    m_pLblDiskSpace = new QLabel(pRightFrame);
    m_pLblDiskSpace->setObjectName(QStringLiteral("label_diskSpace"));
    pSpeedRow->addWidget(m_pLblDiskSpace);
    pRightFrameLayout->addLayout(pSpeedRow);
    auto* pButtons = new QHBoxLayout();
    pButtons->setSpacing(20);
    pButtons->setContentsMargins(15, 15, 15, 15);
    pButtons->addStretch();
    m_pBtnDownLoad = new QPushButton(tr("Download"), pRightFrame);
    m_pBtnDownLoad->setObjectName(QStringLiteral("btnDownLoad"));
    m_pBtnCancel = new QPushButton(tr("Cancel"), pRightFrame);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(m_pBtnDownLoad);
    pButtons->addWidget(m_pBtnCancel);
    pRightFrameLayout->addLayout(pButtons);
    pBody->addWidget(pRight, 1);

    // Connects on_btnSearch_clicked(), on_btnDownLoad_clicked() and on_btnCancel_clicked() by
    // matching object names, so the buttons must exist and carry these names by now.
    QMetaObject::connectSlotsByName(this);
    // Renaming is possible only from here on: existing connections survive a new object name, but
    // names changed earlier would leave the search and download slots unconnected. Several widgets
    // share a name afterwards, so looking up a child by name is no longer unique.
    for (QWidget* pWidget : std::initializer_list<QWidget*>{pLeftFrame, pLeft, pRightFrame, pRight})
        pWidget->setObjectName(QStringLiteral("PanelBackgroud"));
    m_pBtnSearch->setObjectName(QStringLiteral("btnPublic"));
    m_pStartTime->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    m_pEndTime->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    m_pBtnGroup->setObjectName(QStringLiteral("btnChannel"));
    m_pChannelCollect->setObjectName(QStringLiteral("PanelCtrl"));
    m_pBtnDownLoad->setObjectName(QStringLiteral("btnOk"));
}

// Counterpart of GetDownloadSpeed(). A stored value that is neither normal nor top selects the
// high-speed button, so there is a button to check for any value.
QRadioButton* MultiDownloadWindow::SpeedButton(int nSpeed) const
{
    switch (nSpeed) {
    case DOWNLOAD_SPEED_NORMAL:
        return m_pRadioLow;
    case DOWNLOAD_SPEED_TOP:
        return m_pRadioInstant;
    default:
        return m_pRadioHigh;
    }
}

void MultiDownloadWindow::showEvent(QShowEvent* event)
{
    WaitTaskDialog::showEvent(event);
    WindowFront::Activate(this);
    TxtRc::SetDefaultButton(m_pBtnDownLoad);
    // Repeated at every showing, since the free space and the download folder may have changed
    // while the window was hidden.
    UpdateDiskSpace();
}

// Also reached when accept() or reject() hides the window, so a search does not go on for a window
// nobody sees.
void MultiDownloadWindow::hideEvent(QHideEvent* event)
{
    StopSearch();
    WaitTaskDialog::hideEvent(event);
}

void MultiDownloadWindow::reject()
{
    StopSearch();
    WaitTaskDialog::reject();
}

// Only passes on the request to stop. The pointer stays set until OnTaskResult() clears it; it is
// null when no search is under way, which makes the call harmless then.
void MultiDownloadWindow::StopSearch()
{
    if (m_pSearch)
        m_pSearch->OnSetStop(true);
}

void MultiDownloadWindow::OnOpenCollectDialog(CHN_ID lChnId)
{
    // The dialog has this window as parent but is deleted at the end of the scope; its destructor
    // removes it from the parent, so it is not deleted twice.
    std::unique_ptr<ChannelCollectDialog> pDlg(new ChannelCollectDialog(lChnId, 4, this));
    pDlg->exec();
}

void MultiDownloadWindow::OnHideShowCollectPanel(bool bShow)
{
    m_pBtnCollect->setVisible(bShow);
}

// ---- channels and the search -------------------------------------------------------

void MultiDownloadWindow::OnChnSelChanged()
{
    QList<CHN_ID> lstChn;
    m_pGroupPanel->GetCheckedChnIds(lstChn, false, true);
    LimitChannelSelection(lstChn);
}

// Keeps the checked channels within kMaxChannels, preferring those accepted earlier. If the limit
// were 4, with 1, 2, 3, 4 accepted and 1, 2, 4, 5, 6 now checked, the first loop keeps 1, 2, 4 and
// the second adds 5; 6 is unchecked again.
void MultiDownloadWindow::LimitChannelSelection(const QList<CHN_ID>& lstChn)
{
    if (lstChn.size() <= kMaxChannels) {
        // Within the limit the new list is taken as it is; it becomes the base for the next
        // comparison.
        m_lstChnSel = lstChn;
        return;
    }
    PopInfo::Notify(PopMsg::Kind::Info, tr("Up to %1 video channels are allowed at a time.").arg(kMaxChannels));
    // The channels kept so far stay; new ones fill up to the limit.
    QList<CHN_ID> lstKeep;
    for (CHN_ID lChn : qAsConst(m_lstChnSel)) {
        if (lstChn.contains(lChn))
            lstKeep.append(lChn);
    }
    // Fills the free places in the order of the panel's list, skipping channels that the first
    // loop has already kept.
    for (CHN_ID lChn : lstChn) {
        if (lstKeep.size() >= kMaxChannels)
            break;
        if (!lstKeep.contains(lChn))
            lstKeep.append(lChn);
    }
    // Stored before the panel is changed, so a check_changed raised by that change would already
    // meet the shortened list.
    m_lstChnSel = lstKeep;
    m_pGroupPanel->SetCheckedIds(m_lstChnSel, 3);
}

// Reads the checks from the page in front, not from m_lstChnSel, which follows the group panel
// only.
QList<CHN_ID> MultiDownloadWindow::GetSelectedChannels()
{
    QList<CHN_ID> lstChn;
    if (m_pStacked->currentWidget() == m_pGroupPanel)
        m_pGroupPanel->GetCheckedChnIds(lstChn, false, true);
    else
        m_pCollect->GetCheckedChnIds(lstChn, false);
    // Checks in the favourites do not pass through LimitChannelSelection(), so the limit is
    // applied here as well; the first kMaxChannels entries are used and the search goes on with
    // them.
    if (lstChn.size() > kMaxChannels) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("Up to %1 video channels are allowed at a time.").arg(kMaxChannels));
        lstChn = lstChn.mid(0, kMaxChannels);
    }
    return lstChn;
}

// All three values are in seconds. Equal times are refused, while a span of exactly nMaxSpan is
// accepted: with a limit of 604800, a span of 604800 passes and 604801 does not.
bool MultiDownloadWindow::CheckSearchTime(qint64 nStart, qint64 nEnd, qint64 nMaxSpan)
{
    if (nStart >= nEnd) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("The start time should be earlier than the end time."));
        return false;
    }
    if (nEnd - nStart > nMaxSpan) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("The search time should not exceed one week."));
        return false;
    }
    return true;
}

void MultiDownloadWindow::on_btnSearch_clicked()
{
    // One search at a time: a second one would overwrite m_pSearch, and StopSearch() could no
    // longer reach the first.
    if (IsTaskRunning())
        return;
    const QList<CHN_ID> lstChn = GetSelectedChannels();
    if (lstChn.isEmpty()) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("Please select video channels."));
        return;
    }
    const qint64 nStart = m_pStartTime->dateTime().toSecsSinceEpoch();
    const qint64 nEnd = m_pEndTime->dateTime().toSecsSinceEpoch();
    if (!CheckSearchTime(nStart, nEnd, kMaxSpan))
        return;
    // Comes after all the checks, so a refused click leaves the earlier results in place. Map and
    // views are cleared together, as the download by time reads the map and the download by file
    // reads the table.
    ClearSearchResults();
    ResetResultViews();
    QList<CRecordBean> lstSearch;
    // One request per channel, all with the same range. Every recording type is asked for;
    // narrowing by type happens later in the table, without a new search.
    for (CHN_ID lChn : lstChn) {
        CRecordBean oReq;
        oReq.lChnId = lChn;
        oReq.nStartTime = nStart;
        oReq.nEndTime = nEnd;
        oReq.nRecordSrc = m_nRecordSrc;
        oReq.nRecordType = RECTYPE_ALL;
        lstSearch.append(oReq);
    }
    // Kept in the member before the task starts, so StopSearch() can reach the search from its
    // first moment.
    m_pSearch = new SearchRecordThread(lstSearch);
    StartTask(m_pSearch);
}

// Ends a search: reports the outcome, takes over the records and fills the views. The outcome is
// read from the fields of the thread object, not from nRet.
void MultiDownloadWindow::OnTaskResult(int nRet, TaskThread* pThread)
{
    Q_UNUSED(nRet);
    // Cleared before anything else, also on the early return, so StopSearch() cannot touch a
    // thread that has finished.
    m_pSearch = nullptr;
    auto* pSearch = qobject_cast<SearchRecordThread*>(pThread);
    if (!pSearch)
        return;
    // Recordings come first, then a failure. "No recording." is told only when the search ran to
    // its end; after a stop an empty result proves nothing.
    if (pSearch->m_bHasRecord)
        ShowSearchTimeRange(m_pStartTime->dateTime(), m_pEndTime->dateTime());
    else if (pSearch->m_nFailure != 0)
        PopInfo::Notify(PopMsg::Kind::Failure, ErrText(pSearch->m_nFailure));
    else if (!pSearch->m_bStopped)
        PopInfo::Notify(PopMsg::Kind::Info, tr("No recording."));
    // Some channels found recordings, others failed: the failure is told too.
    if (pSearch->m_bHasRecord && pSearch->m_nFailure != 0)
        PopInfo::Notify(PopMsg::Kind::Failure, ErrText(pSearch->m_nFailure));
    // Copied into the window, because the table and the download by time need the records after
    // the thread object is gone.
    m_mapRecord = pSearch->m_mapRecord;
    FillFileTable();
    // Both pages lose their checks, including the one not in front, so the next search needs a new
    // choice of channels.
    m_pGroupPanel->UncheckAll();
    m_pCollect->UncheckAll();
}

void MultiDownloadWindow::ClearSearchResults()
{
    m_mapRecord.clear();
}

void MultiDownloadWindow::ResetResultViews()
{
    ShowTimeRangeRow(false);
    // Removing the rows also deletes their items and check boxes, which the table owns.
    m_pFileTable->setRowCount(0);
    // FillFileTable() adds the "All" entries again at index 0, so the boxes must be empty before
    // it runs.
    m_pCbxChnName->clear();
    m_pCbxVideoType->clear();
}

void MultiDownloadWindow::ShowTimeRangeRow(bool bShow)
{
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_pLabStart, m_pLineStart, m_pLabEnd, m_pLineEnd})
        pWidget->setVisible(bShow);
}

// Shows the searched range and thereby opens the way for DownloadByTime(), which tests whether
// these fields are hidden.
void MultiDownloadWindow::ShowSearchTimeRange(const QDateTime& oStart, const QDateTime& oEnd)
{
    m_pLineStart->setText(oStart.toString(QLatin1String(kRangeFormat)));
    m_pLineEnd->setText(oEnd.toString(QLatin1String(kRangeFormat)));
    ShowTimeRangeRow(true);
    m_pLineStart->setFocusPolicy(Qt::NoFocus);
    m_pLineEnd->setFocusPolicy(Qt::NoFocus);
}

// ---- the result list ----------------------------------------------------------------

void MultiDownloadWindow::InitFileTable()
{
    m_pFileTable->setColumnCount(6);
    m_pFileTable->setHorizontalHeaderLabels({QStringLiteral("\u221A"), tr("Channel Name"), tr("Start Time"),
                                             tr("End Time"), tr("Total Length"), tr("Recording Type")});
    // The time columns fit a whole "yyyy-MM-dd hh:mm:ss" in the table's font.
    m_pFileTable->ensurePolished();
    // At least 140 pixels, or the measured text plus 24 for the margins: text 150 wide gives 174,
    // text 100 wide gives 140.
    const int nTimeWidth =
        qMax(140, m_pFileTable->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")) + 24);
    const int arrWidth[] = {20, 180, nTimeWidth, nTimeWidth, 100, 100};
    for (int i = 0; i < 6; ++i)
        m_pFileTable->setColumnWidth(i, arrWidth[i]);
    m_pFileTable->verticalHeader()->hide();
    // The last column takes the remaining width, so its 100 from the array is only a starting
    // value.
    m_pFileTable->horizontalHeader()->setStretchLastSection(true);
    m_pFileTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_pFileTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void MultiDownloadWindow::GetChannelName(CHN_ID lChnId, QString& strName)
{
    CChannelBean oChn;
    // Cleared first, so an unknown channel yields an empty name instead of the caller's old text;
    // its recordings are still listed.
    strName.clear();
    if (CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn) == 0)
        strName = QString::fromStdString(oChn.strName);
}

void MultiDownloadWindow::FillFileTable()
{
    // Without records both boxes stay empty, without even an "All" entry.
    if (m_mapRecord.empty())
        return;
    // Added before the entries from the records, so that index 0, selected at the end, means no
    // filter. The cast fixes the type of the item data to the one findData() is given below.
    m_pCbxChnName->addItem(tr("All"), qint64(kAllChannels));
    m_pCbxVideoType->addItem(tr("All"), int(RECTYPE_ALL));
    for (const auto& oEntry : m_mapRecord) {
        QString strName;
        GetChannelName(oEntry.first, strName);
        for (const CRecordBean& oRecord : oEntry.second) {
            AddFileRow(oRecord, strName);
            // The type box offers just the types that occur in the results, besides "All".
            AddRecordTypeItem(oRecord.nRecordType);
        }
        if (m_pCbxChnName->findData(qint64(oEntry.first)) < 0)
            m_pCbxChnName->addItem(strName, qint64(oEntry.first));
    }
    m_pCbxChnName->setCurrentIndex(0);
    m_pCbxVideoType->setCurrentIndex(0);
}

// Appends one row. Each text cell holds the raw value beside the text shown, so filters and
// downloads work with ids and seconds and need not parse the display: start 1000 and end 4600 give
// the length 3600 with its formatted text.
void MultiDownloadWindow::AddFileRow(const CRecordBean& oRecord, const QString& strName)
{
    const int nRow = m_pFileTable->rowCount();
    m_pFileTable->insertRow(nRow);
    // The check box is a cell widget and not an item; the flags set on the other cells do not
    // affect it.
    m_pFileTable->setCellWidget(nRow, COL_CHECK, new QCheckBox(m_pFileTable));
    std::string strLength;
    const qint64 nLength = oRecord.nEndTime - oRecord.nStartTime;
    CCommonUtil::SecCountToString2(static_cast<int>(nLength), strLength);
    const std::pair<qint64, QString> arrCell[] = {
        {oRecord.lChnId, strName},
        {oRecord.nStartTime, QString::fromStdString(CCommonUtil::GetLocalTimeString(oRecord.nStartTime))},
        {oRecord.nEndTime, QString::fromStdString(CCommonUtil::GetLocalTimeString(oRecord.nEndTime))},
        {nLength, QString::fromStdString(strLength)},
        {oRecord.nRecordType, TxtRc::RecordTypeText(oRecord.nRecordType)}};
    // Five values go to columns 1 to 5, from COL_NAME to COL_TYPE; a new column needs changes to
    // the enum, this list and the count together.
    for (int i = 0; i < 5; ++i) {
        auto* pItem = new ByFileItem(arrCell[i].first);
        pItem->setText(arrCell[i].second);
        pItem->setTextAlignment(Qt::AlignCenter);
        // Without flags a cell can be neither selected nor edited, which leaves the check box as
        // the only control in the row.
        pItem->setFlags(Qt::NoItemFlags);
        m_pFileTable->setItem(nRow, COL_NAME + i, pItem);
    }
}

// Offers a type once, however many records have it. A type other than normal or 1 falls back to
// RECTYPE_ALL; FillFileTable() has already added that entry, so nothing is added for it.
void MultiDownloadWindow::AddRecordTypeItem(int nType)
{
    int nData = RECTYPE_ALL;
    QString strText = tr("All");
    if (nType == RECTYPE_NORMAL) {
        nData = RECTYPE_NORMAL;
        strText = tr("Normal");
    } else if (nType == 1) {
        nData = 1;
        strText = tr("Event");
    }
    if (m_pCbxVideoType->findData(nData) < 0)
        m_pCbxVideoType->addItem(strText, nData);
}

// Returns the raw value behind a cell. A cell without an item, or with one of another class, makes
// the cast yield null and gives 0.
qint64 MultiDownloadWindow::CellValue(int nRow, int nColumn) const
{
    const auto* pItem = dynamic_cast<const ByFileItem*>(m_pFileTable->item(nRow, nColumn));
    return pItem ? pItem->m_lValue : 0;
}

void MultiDownloadWindow::OnNameAndTypeFilter(int nIndex)
{
    Q_UNUSED(nIndex);
    FilterFileRows();
}

void MultiDownloadWindow::FilterFileRows()
{
    // Both choices are read once and apply together: a row stays visible only if it passes the
    // channel and the type.
    const int nType = m_pCbxVideoType->currentData().toInt();
    const qint64 lChn = m_pCbxChnName->currentData().toLongLong();
    const QString strType = TxtRc::RecordTypeText(nType);
    // Rows are hidden, not removed, so a wider choice brings them back without a new search.
    for (int nRow = 0; nRow < m_pFileTable->rowCount(); ++nRow) {
        // Channels are told apart by id: equal names stay apart.
        const bool bChnOk = lChn == kAllChannels || CellValue(nRow, COL_NAME) == lChn;
        // The type is compared by its shown text, so different type codes with the same text pass
        // the filter together.
        const QTableWidgetItem* pType = m_pFileTable->item(nRow, COL_TYPE);
        const bool bTypeOk = nType == RECTYPE_ALL || (pType && pType->text() == strType);
        // This has an effect beyond the display: DownloadByFile() leaves out hidden rows.
        m_pFileTable->setRowHidden(nRow, !(bChnOk && bTypeOk));
    }
}

// ---- downloads ----------------------------------------------------------------------

int MultiDownloadWindow::GetDownloadSpeed() const
{
    if (m_pRadioLow->isChecked())
        return DOWNLOAD_SPEED_NORMAL;
    if (m_pRadioInstant->isChecked())
        return DOWNLOAD_SPEED_TOP;
    // High speed is the answer when neither of the other two is checked, in line with the default
    // of SpeedButton().
    return DOWNLOAD_SPEED_HIGH;
}

void MultiDownloadWindow::LoadDownloadSpeed()
{
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, m_recordCfg);
    // The three radio buttons share a parent and are exclusive, so checking one unchecks the
    // others.
    SpeedButton(m_recordCfg.nDownloadSpeed)->setChecked(true);
}

void MultiDownloadWindow::SaveDownloadSpeed()
{
    DownloadCommon::SaveSpeed(GetDownloadSpeed());
    // Read back after saving, so the member copy follows what is really stored, also when the save
    // failed.
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, m_recordCfg);
}

// Starts one download for each row that is both visible and checked. The result tells whether
// there was such a row, not whether a download started; successes and failures are in oTally.
bool MultiDownloadWindow::DownloadByFile(int nSpeed, StartTally& oTally)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    bool bAny = false;
    for (int nRow = 0; nRow < m_pFileTable->rowCount(); ++nRow) {
        // A row checked before a filter hid it is skipped: only what the user can see in the list
        // is downloaded.
        if (m_pFileTable->isRowHidden(nRow) || !m_pFileTable->IsRowChecked(nRow))
            continue;
        // Set before the start is tried, so a refused download is reported as a failure and not as
        // a missing selection.
        bAny = true;
        oTally.Add(pSvc->AvRecordStartDownload(CellValue(nRow, COL_NAME), m_nRecordSrc,
                                               static_cast<tagRecordType>(CellValue(nRow, COL_TYPE)),
                                               CellValue(nRow, COL_START), CellValue(nRow, COL_END),
                                               static_cast<tagDownloadSpeed>(nSpeed)));
    }
    return bAny;
}

// Starts one download per channel in the result map, each over the whole searched range and for
// all types; the filters and checks of the file tab play no part. When it returns false it has
// already shown the reason.
bool MultiDownloadWindow::DownloadByTime(int nSpeed, StartTally& oTally)
{
    // isHidden() tells whether the row itself was hidden, independent of the tab in front. It is
    // shown only after a search that found recordings.
    if (m_pLineStart->isHidden() || m_pLineEnd->isHidden()) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please search first."));
        return false;
    }
    // The range comes from the text of the last search, not from the edits on the left, which may
    // have been changed since then. The text is read as local time.
    const QDateTime oStart = QDateTime::fromString(m_pLineStart->text(), QLatin1String(kRangeFormat));
    const QDateTime oEnd = QDateTime::fromString(m_pLineEnd->text(), QLatin1String(kRangeFormat));
    if (!oStart.isValid() || !oEnd.isValid() || oStart >= oEnd) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("The start time should be earlier than the end time."));
        return false;
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (const auto& oEntry : m_mapRecord)
        oTally.Add(pSvc->AvRecordStartDownload(oEntry.first, m_nRecordSrc, RECTYPE_ALL, oStart.toSecsSinceEpoch(),
                                               oEnd.toSecsSinceEpoch(), static_cast<tagDownloadSpeed>(nSpeed)));
    return true;
}

// Runs the kind of download that belongs to the current tab, then reports the tally. The steps
// after the notice depend on at least one started download.
void MultiDownloadWindow::on_btnDownLoad_clicked()
{
    const int nSpeed = GetDownloadSpeed();
    StartTally oTally;
    if (m_pTabWidget->currentWidget() == m_pTabFile) {
        if (!DownloadByFile(nSpeed, oTally)) {
            PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select at least one item."));
            return;
        }
    } else if (!DownloadByTime(nSpeed, oTally)) {
        return;
    }
    const int nTried = oTally.nStarted + oTally.nFailed;
    // An empty tally would only give a notice about zero downloads.
    if (nTried == 0)
        return;
    DownloadCommon::ShowTally(oTally);
    if (oTally.nStarted == 0)
        return;     // nothing runs: the window stays for another try
    // The speed is stored only when a download really started; trying out the buttons and
    // cancelling leaves the settings as they were.
    SaveDownloadSpeed();
    // The rows outlive accept(), so their checks would otherwise still be set if the same window
    // is shown again.
    UncheckAllRows();
    UpdateDiskSpace();
    accept();
}

void MultiDownloadWindow::on_btnCancel_clicked()
{
    reject();
}

void MultiDownloadWindow::UncheckAllRows()
{
    // Covers hidden rows as well, whose checks would otherwise return when the filter is widened.
    for (int nRow = 0; nRow < m_pFileTable->rowCount(); ++nRow)
        m_pFileTable->SetRowChecked(nRow, false);
}

void MultiDownloadWindow::UpdateDiskSpace()
{
    // The settings are read again each time, because the download folder may have been changed
    // elsewhere.
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, m_recordCfg);
    m_strDownPath = m_recordCfg.strDownloadPath;
    QString strPath;
    CCommonUtil::ConvertFolderPath(m_strDownPath, strPath);
    // The folder need not exist yet: FreeSpaceText() climbs to its nearest existing parent and
    // gives "0.0GB" if no usable disk is found.
    m_pLblDiskSpace->setText(DownloadCommon::FreeSpaceText(strPath));
}
