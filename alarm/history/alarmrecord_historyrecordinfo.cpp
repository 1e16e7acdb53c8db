/*
 * Shows the result of a search page by page and offers details, acknowledgement, pictures and
 * export for it. Every page change ends in Request, which runs one query task at a time and
 * remembers the newest wish while a task is busy; OnTaskFinished takes the answer over and starts
 * the remembered request. A generation number separates answers of the current search from those
 * of an earlier one. The model and the delegate read m_listAlarm through a pointer, so each change
 * of the list is followed by a refresh of the model. The export runs on its own thread with a copy
 * of the condition.
 */
#include "alarmrecord_historyrecordinfo.h"

#include "alarmhistory_delegate.h"
#include "alarmhistory_model.h"
#include "alarmhistory_querytask.h"
#include "alarmhistory_view.h"
#include "alarmrecord_exportthread.h"
#include "alarmrecord_historydetaildlg.h"

#include "alarm/alarm_notice.h"
#include "alarm/alarmrecord_confirmdlg.h"
#include "alarm/picture/alarmrecord_linkaction.h"

#include "framework/user_rights.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/progressbardialog.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/dialogs/file_dialogs.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The button ends up with the object name "btnIcon", which replaces szName, so it cannot be found
// by szName afterwards.
CustomIconBtn* iconButton(const char* szName, const QString& strText, const char* szIcon, QWidget* parent)
{
    auto* pBtn = new CustomIconBtn(parent);
    pBtn->setObjectName(QString::fromLatin1(szName));
    pBtn->setText(strText);
    pBtn->setIconSize(QSize(24, 24));
    pBtn->SetIconFiles(QString::fromLatin1(szIcon), QString(), QString());
    pBtn->setObjectName(QStringLiteral("btnIcon"));
    return pBtn;
}

// Starts disabled, because there is nothing to page through before the first answer;
// UpdatePageControls takes over from there.
QPushButton* pageButton(const char* szName, QWidget* parent)
{
    auto* pBtn = new QPushButton(parent);
    pBtn->setObjectName(QString::fromLatin1(szName));
    pBtn->setEnabled(false);
    return pBtn;
}

} // namespace

AlarmRecordHistoryRecordInfo::AlarmRecordHistoryRecordInfo(QWidget* parent) : QWidget(parent)
{
    resize(779, 520);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    pLayout->setSpacing(10);
    pLayout->setContentsMargins(0, 0, 0, 0);

    auto* pButtons = new QHBoxLayout;
    pButtons->setObjectName(QStringLiteral("horizontalLayout"));
    m_pDetailBtn = iconButton("historyDetailInfoBtn", tr("Details"), ":/pic/button/detail_normal.png", this);
    m_pConfirmBtn = iconButton("historyConfirmBtn", tr("Acknowledge"), ":/pic/button/acknowledge_normal.png", this);
    m_pExportBtn = iconButton("exportBtn", tr("Export"), ":/pic/button/export_normal.png", this);
    pButtons->addWidget(m_pDetailBtn);
    pButtons->addWidget(m_pConfirmBtn);
    pButtons->addWidget(m_pExportBtn);
    pButtons->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pLayout->addLayout(pButtons);

    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    pFrame->setFrameShape(QFrame::NoFrame);
    pFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* pTableRow = new QHBoxLayout(pFrame);
    pTableRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    pTableRow->setSpacing(0);
    pTableRow->setContentsMargins(0, 0, 0, 0);
    m_pView = new AlarmRecordHistoryViewEx(pFrame);
    m_pView->setObjectName(QStringLiteral("hitoryTableView"));
    m_pView->setFrameShape(QFrame::NoFrame);
    pTableRow->addWidget(m_pView, 1);
    m_pFrmDivider = new QFrame(pFrame);
    m_pFrmDivider->setObjectName(QStringLiteral("frmDivider"));
    m_pFrmDivider->setFixedWidth(10);
    auto* pDividerColumn = new QVBoxLayout(m_pFrmDivider);
    pDividerColumn->setSpacing(0);
    pDividerColumn->setContentsMargins(0, 0, 0, 0);
    pDividerColumn->addSpacerItem(new QSpacerItem(5, 191, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_pDividerBtn = new QPushButton(m_pFrmDivider);
    m_pDividerBtn->setObjectName(QStringLiteral("btnDivider"));
    m_pDividerBtn->setFixedSize(10, 80);
    m_pDividerBtn->setCheckable(true);
    pDividerColumn->addWidget(m_pDividerBtn);
    pDividerColumn->addSpacerItem(new QSpacerItem(5, 191, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pTableRow->addWidget(m_pFrmDivider);
    m_pFrmLink = new QFrame(pFrame);
    m_pFrmLink->setObjectName(QStringLiteral("frmLink"));
    m_pFrmLink->setFixedWidth(350);
    auto* pLinkLayout = new QHBoxLayout(m_pFrmLink);
    pLinkLayout->setSpacing(1);
    pLinkLayout->setContentsMargins(1, 1, 1, 1);
    m_pLinkAction = new AlarmRecordLinkAction(m_pFrmLink);
    m_pLinkAction->setObjectName(QStringLiteral("oLinkAction"));
    pLinkLayout->addWidget(m_pLinkAction);
    pTableRow->addWidget(m_pFrmLink);
    pLayout->addWidget(pFrame, 1);

    auto* pBottom = new QFrame(this);
    pBottom->setObjectName(QStringLiteral("frameRightB"));
    pBottom->setFrameShape(QFrame::NoFrame);
    auto* pBottomRow = new QHBoxLayout(pBottom);
    pBottomRow->setSpacing(0);
    pBottomRow->setContentsMargins(0, 0, 0, 0);
    pBottomRow->addStretch(1);
    auto* pPaging = new QHBoxLayout;
    pPaging->setSpacing(40);
    auto* pPerPage = new QHBoxLayout;
    pPerPage->setSpacing(3);
    m_pPerPageCombo = new QComboBox(pBottom);
    m_pPerPageCombo->setObjectName(QStringLiteral("perPageNumberCombo"));
    m_pPerPageCombo->setMaximumWidth(50);
    // PerPage parses the text of the entry, so each one must be a plain number. The first is the
    // default that ResetRecords returns to.
    m_pPerPageCombo->addItems({QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50")});
    m_pPerPageCombo->setCurrentIndex(0);
    pPerPage->addWidget(m_pPerPageCombo);
    pPerPage->addWidget(new QLabel(tr("Per Page"), pBottom));
    pPaging->addLayout(pPerPage);
    auto* pPageButtons = new QHBoxLayout;
    pPageButtons->setSpacing(15);
    auto* pArrows = new QHBoxLayout;
    pArrows->setSpacing(2);
    m_pHomeBtn = pageButton("FirstPage", pBottom);
    m_pPrevBtn = pageButton("PrevPage", pBottom);
    m_pNextBtn = pageButton("NextPage", pBottom);
    m_pLastBtn = pageButton("LastPage", pBottom);
    for (QPushButton* pBtn : {m_pHomeBtn, m_pPrevBtn, m_pNextBtn, m_pLastBtn})
        pArrows->addWidget(pBtn);
    pPageButtons->addLayout(pArrows);
    auto* pPageText = new QHBoxLayout;
    pPageText->setSpacing(3);
    m_pPageEdit = new CustomEdit(pBottom);
    m_pPageEdit->setObjectName(QStringLiteral("pageEdit"));
    // The validator has no bounds of its own; OnSetCurrentPage brings the number into the range of
    // the pages.
    m_pPageEdit->setValidator(new QIntValidator(this));
    m_pPageEdit->setMinimumWidth(40);
    m_pPageEdit->setMaximumWidth(60);
    m_pPageEdit->setText(QStringLiteral("1"));
    m_pTotalLabel = new QLabel(QStringLiteral("/1"), pBottom);
    m_pTotalLabel->setObjectName(QStringLiteral("totalNumberLable"));
    m_pTotalLabel->setMinimumWidth(30);
    pPageText->addWidget(m_pPageEdit);
    pPageText->addWidget(m_pTotalLabel);
    pPageButtons->addLayout(pPageText);
    pPaging->addLayout(pPageButtons);
    pBottomRow->addLayout(pPaging);
    pBottomRow->addStretch(1);
    pLayout->addWidget(pBottom);

    // The model gets the address of the list and not a copy. The list must stay the same object;
    // replace its content and then call Refresh.
    m_pModel = new ALarmHistoryModelEx(m_pView, &m_listAlarm);
    m_pModel->setParent(this);
    m_pView->setModel(m_pModel);
    m_pDelegate = new AlarmHistoryDelegate(m_pView, &m_listAlarm, this);
    m_pView->setItemDelegate(m_pDelegate);
    // Widths for columns 0 to 8; the preview column is set separately below.
    const int kWidths[] = {20, 150, 150, 150, 100, 100, 100, 120, 120};
    for (int nCol = 0; nCol < 9; ++nCol)
        m_pView->setColumnWidth(nCol, kWidths[nCol]);
    m_pView->setColumnWidth(ALarmHistoryModelEx::kPreviewColumn, 20);
    m_pView->setColumnHidden(5, true);
    QHeaderView* pHeader = m_pView->horizontalHeader();
    for (int nCol : {6, 7, 8, 10})
        pHeader->setSectionResizeMode(nCol, QHeaderView::Stretch);
    m_pView->verticalHeader()->setDefaultSectionSize(36);

    connect(m_pDetailBtn, &QPushButton::clicked, this, &AlarmRecordHistoryRecordInfo::OnHistoryDetailBtnClick);
    UserRights::Guard(m_pConfirmBtn, "AlarmCheck");
    connect(m_pConfirmBtn, &QPushButton::clicked, this, &AlarmRecordHistoryRecordInfo::OnHistoryConfirmBtnClick);
    connect(m_pExportBtn, &QPushButton::clicked, this, &AlarmRecordHistoryRecordInfo::OnExportFileBtnClick);
    connect(m_pView, &QAbstractItemView::doubleClicked, this, &AlarmRecordHistoryRecordInfo::OnDoubleClickRecord);
    // The view emits entered only with mouse tracking on, which its constructor switches on.
    connect(m_pView, &QAbstractItemView::entered, this, &AlarmRecordHistoryRecordInfo::mouseEnterHitoryTableView);
    connect(pHeader, &QHeaderView::sectionPressed, this, &AlarmRecordHistoryRecordInfo::onHistoryViewHeaderClicked);
    connect(m_pPerPageCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AlarmRecordHistoryRecordInfo::perPageChangedResetBtn_slot);
    connect(m_pView, &AlarmRecordHistoryViewEx::getAlarmInfoSignal, this,
            &AlarmRecordHistoryRecordInfo::OnGetAlarmInfoSlot);
    // An icon press travels from the view to OnGetAlarmInfoSlot, on to the model through this
    // signal, and from the model's open_history_pic to the picture panel.
    connect(this, &AlarmRecordHistoryRecordInfo::getAlarmInfoSignal, m_pModel,
            &ALarmHistoryModelEx::OnGetAlarmInfoSlot);
    connect(m_pView, &AlarmRecordHistoryViewEx::pressAlarmInfo, this,
            &AlarmRecordHistoryRecordInfo::OnPressAlarmInfoSlot);
    connect(m_pModel, &ALarmHistoryModelEx::open_history_pic, m_pLinkAction, &AlarmRecordLinkAction::open_picture);
    connect(this, &AlarmRecordHistoryRecordInfo::sig_resetpic, m_pLinkAction, &AlarmRecordLinkAction::ResetCtrlSignal);
    // textChanged also fires when the code sets the text, which is why SetPageText raises a flag
    // around it.
    connect(m_pPageEdit, &QLineEdit::textChanged, this, &AlarmRecordHistoryRecordInfo::OnSetCurrentPage);
    connect(m_pHomeBtn, &QPushButton::clicked, this, &AlarmRecordHistoryRecordInfo::homBtnClicked);
    connect(m_pPrevBtn, &QPushButton::clicked, this, &AlarmRecordHistoryRecordInfo::prevBtnClicked);
    connect(m_pNextBtn, &QPushButton::clicked, this, &AlarmRecordHistoryRecordInfo::nextBtnClicked);
    connect(m_pLastBtn, &QPushButton::clicked, this, &AlarmRecordHistoryRecordInfo::lastBtnClicked);
    connect(m_pDividerBtn, &QPushButton::clicked, this, &AlarmRecordHistoryRecordInfo::on_btnDivider_clicked);
    // Set last, so the divider button keeps this name and not the one given at its creation.
    m_pDividerBtn->setObjectName(QStringLiteral("btnRightPanelCtrlLight"));
    ShowLinkPanel(false);
}

AlarmRecordHistoryRecordInfo::~AlarmRecordHistoryRecordInfo()
{
    if (m_pTask) {
        // A late end signal must not reach a widget that is being destroyed. The task is then left
        // to Abandon and is not deleted here.
        m_pTask->disconnect(this);
        m_pTask->Abandon();
        m_pTask = nullptr;
    }
    // Created without a parent, so nothing else deletes the thread object.
    delete m_pExportThread;
    delete m_pProgressDlg;
}

ProgressBarDialog* AlarmRecordHistoryRecordInfo::ProgressDialog() const
{
    return m_pProgressDlg;
}

// Never less than 1: text that is not a number converts to 0, which would be useless as a page
// size.
int AlarmRecordHistoryRecordInfo::PerPage() const
{
    return qMax(1, m_pPerPageCombo->currentText().toInt());
}

// Hiding the preview column is also the lasting mark that pictures are not wanted: ShowLinkPanel
// tests it and then refuses to show the panel.
void AlarmRecordHistoryRecordInfo::HideLinkInfo()
{
    m_pFrmDivider->hide();
    m_pFrmLink->hide();
    m_pView->setColumnHidden(ALarmHistoryModelEx::kPreviewColumn, true);
}

void AlarmRecordHistoryRecordInfo::ShowLinkPanel(bool bShow)
{
    // The server alarm tab never shows it.
    if (m_pView->isColumnHidden(ALarmHistoryModelEx::kPreviewColumn))
        bShow = false;
    m_pFrmDivider->setVisible(bShow);
    m_pFrmLink->setVisible(bShow);
}

// Sets the number without starting a request. The signal is delivered inside setText, so the flag
// covers exactly this change and OnSetCurrentPage returns at once.
void AlarmRecordHistoryRecordInfo::SetPageText(int nPage)
{
    m_bSettingPage = true;
    m_pPageEdit->setText(QString::number(nPage));
    m_bSettingPage = false;
}

// Returns to the state before any search: no records, page 1 of 1, the default page size and an
// empty condition. A running task is not stopped; its answer is ignored by generation.
void AlarmRecordHistoryRecordInfo::ResetRecords()
{
    ++m_nGeneration; // an answer still on its way belongs to the old result
    // A page remembered for the old result must not be fetched for the new one.
    m_bPending = false;
    m_nTotal = 0;
    m_nPageCount = 1;
    m_nShownPage = 1;
    SetPageText(1);
    m_pTotalLabel->setText(QStringLiteral("/1"));
    m_pModel->ClearChecked();
    m_listAlarm.clear();
    m_pModel->Refresh();
    // The page size is put back silently; the slot for a changed size is meant for the user's
    // choice.
    const bool bBlocked = m_pPerPageCombo->blockSignals(true);
    m_pPerPageCombo->setCurrentIndex(0);
    m_pPerPageCombo->blockSignals(bBlocked);
    m_cond = CAlarmQueryCond();
    UpdatePageControls();
    emit sig_resetpic();
}

void AlarmRecordHistoryRecordInfo::ClearRecords()
{
    ResetRecords();
}

// Starts a new search at page 1 with a count. The window is written into the caller's condition as
// well.
void AlarmRecordHistoryRecordInfo::QueryAlarms(CAlarmQueryCond& cond)
{
    // Must come first: it empties m_cond and puts the page size back, so PerPage below gives the
    // default of 20.
    ResetRecords();
    cond.nStart = 0;
    cond.nCount = static_cast<quint32>(PerPage());
    m_cond = cond;
    Request(1, true);
}

// Enables the arrows only when there are records and no task is running. On page 3 of 3 the first
// two are enabled and the last two are not. It reads m_pTask, so it has to be called after each
// change of that pointer.
void AlarmRecordHistoryRecordInfo::UpdatePageControls()
{
    const bool bIdle = m_pTask == nullptr;
    const bool bAny = m_nTotal != 0 && bIdle;
    m_pHomeBtn->setEnabled(bAny && m_nShownPage > 1);
    m_pPrevBtn->setEnabled(bAny && m_nShownPage > 1);
    m_pNextBtn->setEnabled(bAny && m_nShownPage < m_nPageCount);
    m_pLastBtn->setEnabled(bAny && m_nShownPage < m_nPageCount);
    m_pTotalLabel->setText(QStringLiteral("/%1").arg(m_nPageCount));
}

// Starts a query for one page, or only remembers it while another is running. At most one task is
// in flight, which keeps answers from overtaking each other.
void AlarmRecordHistoryRecordInfo::Request(int nPage, bool bRecount)
{
    if (m_pTask) {
        // The newest wish waits for the answer in flight.
        m_bPending = true;
        m_nPendingPage = nPage;
        // The page is overwritten by a newer wish, but a recount once asked for is kept: page 1
        // with a recount followed by page 3 without one gives page 3 with a recount.
        m_bPendingRecount = m_bPendingRecount || bRecount;
        return;
    }
    ++m_nRequests;
    // The task keeps its own copy of the condition, so a new search can change m_cond while it
    // runs. The generation is stored with it and compared when the answer arrives.
    m_pTask = new AlarmHistoryQueryTask(m_cond, bRecount, m_nTotal, nPage, PerPage(), m_nGeneration);
    // Connected before start, so that even a very quick end is noticed.
    connect(m_pTask, &TaskThread::sig_Ended, this, &AlarmRecordHistoryRecordInfo::OnTaskFinished);
    UpdatePageControls();
    m_pTask->start();
}

// Takes over the answer if it still belongs to the current search, then starts the remembered
// request, if there is one.
void AlarmRecordHistoryRecordInfo::OnTaskFinished()
{
    AlarmHistoryQueryTask* pTask = m_pTask;
    // Cleared first: UpdatePageControls takes null as idle, and Request below would otherwise only
    // remember the page again.
    m_pTask = nullptr;
    if (!pTask)
        return;
    const int nResult = pTask->GetResult();
    // An answer of an earlier search is dropped together with its error, but the task is still
    // cleaned up and a remembered request still runs.
    if (pTask->Generation() == m_nGeneration) {
        if (nResult != 0) {
            AlarmNotice::ShowError(nResult);
            // The page shown stays, with its own number.
            SetPageText(m_nShownPage);
        } else {
            m_nTotal = pTask->Total();
            // Worked out anew, since a recount may have changed the total.
            m_nPageCount = AlarmHistoryQueryTask::PageCount(m_nTotal, PerPage());
            // The task may have moved the page: if page 5 was asked for and only 3 remain, page 3
            // comes back and is shown.
            m_nShownPage = pTask->Page();
            m_cond.nStart = pTask->Cond().nStart;
            m_cond.nCount = pTask->Cond().nCount;
            SetPageText(m_nShownPage);
            m_listAlarm = pTask->Alarms();
            m_pModel->ClearChecked();
            // The stored icon cells belong to the old rows; left in place, they could react where
            // the new page has no icon.
            m_pView->ClearIconRects();
            m_pModel->Refresh();
            // The panel would still show a picture of an alarm from the page before.
            ShowLinkPanel(false);
            m_nPicRow = 0;
        }
    }
    // The task is the sender of the signal being handled, so it is deleted later from the event
    // loop and not here.
    pTask->deleteLater();
    UpdatePageControls();
    if (m_bPending) {
        // The pending marks are cleared before the request is started, so they are free for the
        // next wish.
        m_bPending = false;
        const bool bRecount = m_bPendingRecount;
        m_bPendingRecount = false;
        // Without records there is no page to fetch, unless a recount could find some.
        if (m_nTotal != 0 || bRecount)
            Request(m_nPendingPage, bRecount);
    }
    // Emitted for dropped answers too, and after a follow-up request may already have been
    // started.
    emit sigQueryFinished(nResult);
}

// Brings the page into 1 to m_nPageCount: with 3 pages, 0 becomes 1 and 9 becomes 3. The number
// appears before the answer is there; if the query fails, OnTaskFinished puts the shown page back.
void AlarmRecordHistoryRecordInfo::GoToPage(int nPage)
{
    nPage = qBound(1, nPage, m_nPageCount);
    SetPageText(nPage);
    if (m_nTotal != 0)
        Request(nPage, false);
}

// Runs on every keystroke in the page box and not only on Enter. Typing 12 with 20 pages asks for
// page 1 and then for page 12; the second waits if the first is still running.
void AlarmRecordHistoryRecordInfo::OnSetCurrentPage(QString str)
{
    if (m_bSettingPage)
        return;
    // Text that is not a number, also an empty box, gives 0 and is turned into page 1.
    const int n = str.toInt();
    const int nPage = qBound(1, n, m_nPageCount);
    // The box is rewritten only when the typed number was out of range or missing, so valid input
    // is left as typed.
    if (nPage != n || str.trimmed().isEmpty())
        SetPageText(nPage);
    if (m_nTotal != 0 && nPage != m_nShownPage)
        Request(nPage, false);
}

void AlarmRecordHistoryRecordInfo::homBtnClicked()
{
    GoToPage(1);
}

void AlarmRecordHistoryRecordInfo::prevBtnClicked()
{
    // The shown page counts here, not the number in the box, which may belong to a page still on
    // its way.
    if (m_nShownPage > 1)
        GoToPage(m_nShownPage - 1);
}

void AlarmRecordHistoryRecordInfo::nextBtnClicked()
{
    if (m_nShownPage < m_nPageCount)
        GoToPage(m_nShownPage + 1);
}

void AlarmRecordHistoryRecordInfo::lastBtnClicked()
{
    GoToPage(m_nPageCount);
}

// Goes back to page 1, because the same page number covers other records with a new size. The
// total is unchanged, so no recount is needed.
void AlarmRecordHistoryRecordInfo::perPageChangedResetBtn_slot(int)
{
    if (m_nTotal == 0)
        return;
    m_nPageCount = AlarmHistoryQueryTask::PageCount(m_nTotal, PerPage());
    m_nShownPage = 1;
    SetPageText(1);
    Request(1, false);
}

void AlarmRecordHistoryRecordInfo::onHistoryViewHeaderClicked(int nColumn)
{
    // Only the first column's header acts as the check-all box.
    if (nColumn == 0)
        m_pModel->ToggleCheckAll();
}

void AlarmRecordHistoryRecordInfo::mouseEnterHitoryTableView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void AlarmRecordHistoryRecordInfo::OpenDetails(const CAlarmBean& alarm)
{
    ALarmRecordHistoryDetailInfoDlg dlg(alarm, this);
    dlg.exec();
}

// Shows the first of the checked records if several are checked. The notice at the end appears
// when nothing is checked or the record is not on the page.
void AlarmRecordHistoryRecordInfo::OnHistoryDetailBtnClick()
{
    const QList<qint64>& ids = m_pModel->CheckedIds();
    if (!ids.isEmpty()) {
        for (const CAlarmBean& a : qAsConst(m_listAlarm)) {
            if (a.lAlarmId == ids.first()) {
                // The dialog runs its own event loop, in which an arriving answer can replace
                // m_listAlarm. A reference into the list could then point to a deleted record.
                const CAlarmBean oCopy(a);
                OpenDetails(oCopy);
                m_pModel->ClearChecked();
                m_pModel->Refresh();
                return;
            }
        }
    }
    AlarmNotice::ShowInfo(tr("Please select one record."));
}

void AlarmRecordHistoryRecordInfo::OnDoubleClickRecord(QModelIndex index)
{
    // The view may report a row that the list no longer has.
    if (!index.isValid() || index.row() >= m_listAlarm.size())
        return;
    // Copied for the same reason as in OnHistoryDetailBtnClick.
    const CAlarmBean oCopy(m_listAlarm.at(index.row()));
    // Makes the opened record the only checked one; earlier checks are lost.
    m_pModel->SetChecked({oCopy.lAlarmId});
    m_pModel->Refresh();
    OpenDetails(oCopy);
}

// Sends only records that are checked and not yet acknowledged to the dialog: of three checked
// records with one acknowledged, two are passed on. If none is left, the checks are cleared and a
// notice is shown.
void AlarmRecordHistoryRecordInfo::OnHistoryConfirmBtnClick()
{
    const QList<qint64> checked = m_pModel->CheckedIds();
    if (checked.isEmpty()) {
        AlarmNotice::ShowInfo(tr("Please select at least one record."));
        return;
    }
    std::list<qint64> lstIds;
    for (const CAlarmBean& a : qAsConst(m_listAlarm))
        for (qint64 id : checked)
            if (id == a.lAlarmId && !a.bConfirmed)
                lstIds.push_back(id);
    if (lstIds.empty()) {
        AlarmNotice::ShowInfo(tr("The selected alarm record(s) have been acknowledged."));
        m_pModel->ClearChecked();
        m_pModel->Refresh();
        return;
    }
    AlarmRecordConfirmDlg dlg;
    dlg.SetAlarmIds(lstIds);
    // Acknowledged records can drop out of a search by status, so the old total may no longer
    // hold.
    if (dlg.exec() == QDialog::Accepted)
        Request(m_nShownPage, true); // recounted; the page is brought into range
}

// Remembers the row whose pictures are asked for and passes the request on to the model. The panel
// opens only if the row has a picture; otherwise it is closed.
void AlarmRecordHistoryRecordInfo::OnGetAlarmInfoSlot(int nRow)
{
    m_nPicRow = nRow;
    emit getAlarmInfoSignal(nRow);
    ShowLinkPanel(m_pModel->HasPicture(nRow));
}

// A press on another row closes the panel, which would show pictures of a different alarm. A press
// on the same row leaves it as it is.
void AlarmRecordHistoryRecordInfo::OnPressAlarmInfoSlot(int nRow)
{
    if (nRow != m_nPicRow) {
        ShowLinkPanel(false);
        m_nPicRow = nRow;
    }
}

// Hides or shows the picture panel alone. The divider with its button stays visible, so the panel
// can be opened again. The button is checked while the panel is hidden.
void AlarmRecordHistoryRecordInfo::on_btnDivider_clicked()
{
    const bool bShown = m_pFrmLink->isVisible();
    m_pFrmLink->setVisible(!bShown);
    m_pDividerBtn->setChecked(bShown);
}

void AlarmRecordHistoryRecordInfo::OnExportFileBtnClick()
{
    // The total is 0 before a search as well as after one that found nothing.
    if (m_nTotal == 0) {
        AlarmNotice::ShowInfo(tr("Please search first."));
        return;
    }
    const QString strFile =
        FileDialogs::SaveFile(this, tr("Export To"), tr("Alarm File"), FileDialogs::Documents,
                              tr("Alarm(*.csv)"));
    if (!strFile.isEmpty())
        StartExport(strFile);
}

// Prepares the thread and the progress dialog and starts the export. Both are created on first use
// and reused, and the connections are made only at that time, so that a second export does not
// report everything twice.
void AlarmRecordHistoryRecordInfo::StartExport(const QString& strFile)
{
    if (!m_pExportThread) {
        m_pExportThread = new AlarmRecordExportThread;
        // The signals come from the worker thread; the queued connection runs the slots in the
        // thread of this widget, where message boxes and dialogs are allowed.
        connect(m_pExportThread, &SuperExportThread::sig_exprotfinished, this,
                &AlarmRecordHistoryRecordInfo::OnExprotFinished, Qt::QueuedConnection);
        connect(m_pExportThread, qOverload<int>(&SuperExportThread::sig_ShowErrMsg), this,
                qOverload<int>(&AlarmRecordHistoryRecordInfo::slot_ShowErrMsg), Qt::QueuedConnection);
        connect(m_pExportThread, qOverload<PopMsg::Kind, QString>(&SuperExportThread::sig_ShowErrMsg), this,
                qOverload<PopMsg::Kind, QString>(&AlarmRecordHistoryRecordInfo::slot_ShowErrMsg), Qt::QueuedConnection);
    }
    // Without an accepted file nothing is started and no progress dialog appears.
    if (!m_pExportThread->SetExportFile(strFile))
        return;
    // The condition still holds the window of the shown page. The thread replaces it for each of
    // its requests, so the whole result is exported and not just this page.
    m_pExportThread->SetCondition(m_cond);
    if (!m_pProgressDlg) {
        m_pProgressDlg = new ProgressBarDialog(parentWidget(), 100);
        connect(m_pExportThread, &SuperExportThread::sig_progress, m_pProgressDlg,
                &ProgressBarDialog::OnChangeProgressByCurrentPos, Qt::QueuedConnection);
        connect(m_pProgressDlg, &ProgressBarDialog::sig_stop, this, &AlarmRecordHistoryRecordInfo::OnStopExport);
    }
    // Set each time, since the dialog is reused.
    m_pProgressDlg->SetTitle(m_bServerAlarm ? tr("Export Server History Alarms") : tr("Export Device History Alarms"));
    m_pProgressDlg->ResetProgress(100, true);
    // Set before show, because a change of modality has no effect on a visible window. While the
    // dialog is open, the user cannot start another search or export.
    m_pProgressDlg->setWindowModality(Qt::ApplicationModal);
    m_pProgressDlg->show();
    // Comes last: the file and the condition must be set before the thread reads them.
    m_pExportThread->start();
}

// Only asks for the stop. The thread looks at the request before each page, so the dialog stays
// until OnExprotFinished hides it.
void AlarmRecordHistoryRecordInfo::OnStopExport()
{
    if (m_pExportThread)
        m_pExportThread->OnSetExportStop(true);
}

void AlarmRecordHistoryRecordInfo::OnExprotFinished(QString strFile, QString strPath, QString strConvertPath,
                                                    int nResult)
{
    // Hidden and kept for the next export; the destructor deletes it.
    if (m_pProgressDlg)
        m_pProgressDlg->hide();
    SuperExportThread::ShowFinishedNotice(strFile, strPath, strConvertPath, nResult);
    emit sigExportFinished(nResult);
}

// Errors given as a result code of the service arrive here; those with a ready text use the other
// overload.
void AlarmRecordHistoryRecordInfo::slot_ShowErrMsg(int nRet)
{
    AlarmNotice::ShowError(nRet);
}

void AlarmRecordHistoryRecordInfo::slot_ShowErrMsg(PopMsg::Kind eKind, QString strMsg)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(eKind, strMsg, QString(), -1, QString()));
}
