/*
 * Shows attendance rows page by page for a date span, departments, name and person number. A
 * search turns the input fields into m_queryCond, the service fills m_listRecord from it, and the
 * model reads that same list through a pointer, so a change to the list has to be followed by a
 * Refresh. Paging and export reuse m_queryCond instead of reading the fields again. While
 * painting, the delegate hands the icon positions to the view, which needs them for the cursor.
 * Department changes reported by the service pass through a queued signal before they reach the
 * tree.
 */
#include "accessctrl_attendance.h"

#include "accessctrl_attendance_dep.h"
#include "accessctrl_attendance_detail.h"
#include "accessctrl_export.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "trees/treemodel.h"
#include "widgets/tables/commonpagecontrolwdt.h"
#include "widgets/time/customdatetimeedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/time/quickrangebuttons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Number of icon rectangles the view keeps, one for each row of a page. It equals the largest page
// size offered by the paging bar and has to grow with it: row 49 still has a slot, row 50 would
// get none and so no hand cursor.
constexpr int kMaxPageRows = 50;

// Packs one search criterion. The value travels as UTF-8 text, numbers too: a time goes in as the
// decimal digits of its epoch seconds.
CAlarmQueryCondItem item(int key, int op, const QString& value)
{
    CAlarmQueryCondItem i;
    i.nKey = key;
    i.nOperator = op;
    i.strValue = value.toStdString();
    return i;
}

QDate today()
{
    N_TIME_T now = 0;
    CCommonUtil::GetCurTime(now);
    return QDateTime::fromSecsSinceEpoch(now, Qt::LocalTime).date();
}

} // namespace

// ------------------------------------------------------------------ model

CAttendanceModelEx::CAttendanceModelEx(QAbstractItemView* pView, const QList<CAttendanceRecord>* pRecords,
                                       QObject* parent)
    : ModelEx(pView, parent), m_pRecords(pRecords)
{
    SetCheckable(false);
    // The order has to match the column enum, and the first eight also RowTexts, because headers
    // and cells are matched by position alone.
    m_lstHeader = QStringList{tr("Date"),     tr("Name"),     tr("Person ID"), tr("Department"),     tr("Door"),
                              tr("First In"), tr("Last Out"), tr("Duration"),  tr("In & Out Details")};
}

int CAttendanceModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pRecords->size();
}

int CAttendanceModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColCount;
}

// Gives the texts for columns 0 to 7, with the duration converted from seconds. A new column
// before the detail column needs its text at the same position here, or the later cells shift.
QStringList CAttendanceModelEx::RowTexts(const CAttendanceRecord& r)
{
    std::string strDuration;
    CCommonUtil::SecCountToString2(r.nDuration, strDuration);
    return {r.strDate,    r.strName,     r.strPersonId, r.strDepartment, r.strDoor,
            r.strFirstIn, r.strLastOut, QString::fromStdString(strDuration)};
}

QVariant CAttendanceModelEx::data(const QModelIndex& index, int role) const
{
    // An old index can outlive a shrinking list, so the row is checked against the current size
    // before at(), which accepts no index out of range.
    if (!index.isValid() || index.row() >= m_pRecords->size())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == Qt::DisplayRole) {
        if (index.column() >= kColDetail)
            return QVariant();
        return RowTexts(m_pRecords->at(index.row())).value(index.column());
    }
    return ModelEx::data(index, role);
}

bool CAttendanceModelEx::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}

// ------------------------------------------------------------------- view

CAttendanceTableView::CAttendanceTableView(QWidget* parent) : TableViewEx(parent), m_listBtnRect(kMaxPageRows)
{
    verticalHeader()->setDefaultSectionSize(40);
    // Without tracking, Qt sends move events only while a button is held, and the cursor would not
    // change on plain hovering.
    setMouseTracking(true);
}

// Called from the delegate's paint, so a rectangle is as recent as the last drawing of its cell.
// Rows past the last slot are ignored.
void CAttendanceTableView::SetButtonRect(const QModelIndex& index, const QRect& rect)
{
    if (index.isValid() && index.row() < m_listBtnRect.size())
        m_listBtnRect[index.row()] = rect;
}

void CAttendanceTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(event->pos());
        if (!index.isValid()) {
            // Outside the rows the current index is cleared, while NoUpdate leaves the selection
            // as it is. The early return keeps the base class from handling the press as well.
            if (selectionModel())
                selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            return;
        }
        // A press anywhere in the cell counts, not just on the icon. The connected slot opens a
        // modal dialog, so the base class below gets the press only after that dialog has closed.
        if (index.column() == CAttendanceModelEx::kColDetail)
            emit show_detail(index.row());
    }
    TableViewEx::mousePressEvent(event);
}

void CAttendanceTableView::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    if (index.column() == CAttendanceModelEx::kColDetail) {
        // The stored rectangle and the event position are both in viewport coordinates, so they
        // compare without mapping.
        const bool bOnIcon = index.row() < m_listBtnRect.size() && m_listBtnRect[index.row()].contains(event->pos());
        setCursor(bOnIcon ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update(index);
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

// --------------------------------------------------------------- delegate

CAttendanceDelegate::CAttendanceDelegate(CAttendanceTableView* pView, QObject* parent)
    : QStyledItemDelegate(parent), m_pView(pView)
{
}

void CAttendanceDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    // A selected cell is drawn with the HighlightedText colour, so the model's own foreground is
    // copied there to survive selection.
    const QVariant fg = index.data(Qt::ForegroundRole);
    if (fg.canConvert<QBrush>())
        opt.palette.setBrush(QPalette::HighlightedText, fg.value<QBrush>());
    QStyledItemDelegate::paint(painter, opt, index);
    const QPen oldPen = painter->pen();
    painter->setPen(QColor(0x2F, 0x36, 0x3C));
    painter->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
    painter->setPen(oldPen);
    if (index.column() == CAttendanceModelEx::kColDetail) {
        // Centres a 16 by 16 icon in the cell: in a cell 100 wide and 40 high it starts 42 from
        // the left and 12 from the top.
        const QRect rc(opt.rect.left() + (opt.rect.width() - 16) / 2, opt.rect.top() + (opt.rect.height() - 16) / 2, 16, 16);
        m_pView->SetButtonRect(index, rc);
        painter->drawPixmap(rc.topLeft(), QPixmap(QStringLiteral(":/pic/button/visitor_detail_normal.png")));
    }
}

// -------------------------------------------------------------------- tab

CAccessCtrlAttendance::CAccessCtrlAttendance(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CAccessCtrlAttendance"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 10, 0, 0);
    auto* pSplitter = new QSplitter(Qt::Horizontal, this);
    pSplitter->setObjectName(QStringLiteral("splitter"));
    pSplitter->setHandleWidth(8);
    pOuter->addWidget(pSplitter);

    auto* pLeft = new QWidget(pSplitter);
    pLeft->setMinimumWidth(200);
    auto* pLeftLayout = new QVBoxLayout(pLeft);
    pLeftLayout->setContentsMargins(0, 0, 0, 0);
    pLeftLayout->setSpacing(0);
    auto* pTitle = new QPushButton(tr("Please select department"), pLeft);
    pTitle->setObjectName(QStringLiteral("PanelCtrl"));
    pTitle->setMinimumHeight(30);
    pTitle->setFocusPolicy(Qt::NoFocus);
    pTitle->setStyleSheet(QStringLiteral("margin-left:0px;"));
    pLeftLayout->addWidget(pTitle);
    m_pDep = new CAccessctrlAttendanceDep(pLeft);
    m_pDep->setObjectName(QStringLiteral("widget"));
    pLeftLayout->addWidget(m_pDep, 1);

    auto* pRight = new QWidget(pSplitter);
    auto* pRightLayout = new QVBoxLayout(pRight);
    pRightLayout->setSpacing(6);
    pRightLayout->setContentsMargins(5, 0, 0, 0);
    auto* pTime = new QHBoxLayout;
    pTime->setSpacing(10);
    pTime->addWidget(new QLabel(tr("Start and End Time"), pRight));
    m_pBegin = new CustomDateTimeEdit(pRight);
    m_pEnd = new CustomDateTimeEdit(pRight);
    for (CustomDateTimeEdit* p : {m_pBegin, m_pEnd}) {
        p->SetPopupAbove(false);
        p->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
        p->SetCalendarMode(1);
        p->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        p->SetTimeFormat(0);
    }
    m_pBegin->setObjectName(QStringLiteral("oDateTimeBegin"));
    m_pEnd->setObjectName(QStringLiteral("oDateTimeEnd"));
    pTime->addWidget(m_pBegin);
    pTime->addWidget(new QLabel(QStringLiteral("~"), pRight));
    pTime->addWidget(m_pEnd);
    m_pRanges = new QuickRangeButtons(pRight, pTime);
    pTime->addStretch(1);
    pRightLayout->addLayout(pTime);

    auto* pWho = new QHBoxLayout;
    pWho->setSpacing(10);
    pWho->addWidget(new QLabel(tr("Name"), pRight));
    m_pName = new QLineEdit(pRight);
    m_pName->setObjectName(QStringLiteral("lineEdit_Name"));
    pWho->addWidget(m_pName);
    pWho->addWidget(new QLabel(tr("Person ID"), pRight));
    m_pPersonId = new QLineEdit(pRight);
    m_pPersonId->setObjectName(QStringLiteral("lineEdit_No"));
    pWho->addWidget(m_pPersonId);
    for (QLineEdit* p : {m_pName, m_pPersonId}) {
        p->setMinimumWidth(160);
        p->setFixedHeight(25);
    }
    pWho->addStretch(1);
    pRightLayout->addLayout(pWho);

    auto* pActions = new QHBoxLayout;
    pActions->addStretch(1);
    auto* pQuery = new QPushButton(tr("Search"), pRight);
    pQuery->setObjectName(QStringLiteral("btnFirst"));
    auto* pReset = new QPushButton(tr("Reset"), pRight);
    pReset->setObjectName(QStringLiteral("btnFour"));
    pActions->addWidget(pQuery);
    pActions->addWidget(pReset);
    pRightLayout->addLayout(pActions);
    auto* pLine = new QFrame(pRight);
    pLine->setObjectName(QStringLiteral("line"));
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);
    pRightLayout->addWidget(pLine);
    auto* pExportRow = new QHBoxLayout;
    m_pBtnExport = new CustomIconBtn(pRight);
    m_pBtnExport->setObjectName(QStringLiteral("btnExport"));
    m_pBtnExport->setText(tr("Export"));
    m_pBtnExport->SetIconFiles(QStringLiteral(":/pic/button/export_normal.png"),
                               QStringLiteral(":/pic/button/export_active.png"), QString());
    pExportRow->addWidget(m_pBtnExport);
    pExportRow->addStretch(1);
    pRightLayout->addLayout(pExportRow);

    m_pView = new CAttendanceTableView(pRight);
    m_pView->setObjectName(QStringLiteral("tableView"));
    // The model keeps the address of m_listRecord, so new rows are assigned to that member and the
    // model needs no new pointer. It has no parent here; the destructor deletes it.
    m_pModel = new CAttendanceModelEx(m_pView, &m_listRecord, nullptr);
    m_pView->setModel(m_pModel);
    m_pView->setItemDelegate(new CAttendanceDelegate(m_pView, this));
    m_pView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pView->horizontalHeader()->setStretchLastSection(false);
    m_pView->horizontalHeader()->setHighlightSections(false);
    m_pView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pView->horizontalHeader()->setMinimumSectionSize(40);
    // Has to follow the call that stretches all sections, which would overwrite this mode, and
    // also setModel, since a single column can be configured only once it exists.
    m_pView->horizontalHeader()->setSectionResizeMode(CAttendanceModelEx::kColDetail, QHeaderView::ResizeToContents);
    m_pView->verticalHeader()->setVisible(false);
    pRightLayout->addWidget(m_pView, 1);
    m_pPageBar = new CommonPageControlWdt(pRight);
    m_pPageBar->setObjectName(QStringLiteral("widget_bottom"));
    m_pPageBar->SetPerPageItems({{QStringLiteral("20"), 20}, {QStringLiteral("30"), 30}, {QStringLiteral("50"), 50}});
    pRightLayout->addWidget(m_pPageBar);
    pSplitter->setStretchFactor(0, 1);
    pSplitter->setStretchFactor(1, 3);

    m_pExport = new AccessExportRunner(this, [] { return new ExportAttendanceRecordThread; },
                                       tr("Export Attendance Statistics"));

    connect(pQuery, &QPushButton::clicked, this, &CAccessCtrlAttendance::OnQueryClicked);
    connect(pReset, &QPushButton::clicked, this, &CAccessCtrlAttendance::OnResetClicked);
    connect(m_pBtnExport, &QPushButton::clicked, this, &CAccessCtrlAttendance::OnExportClicked);
    connect(m_pView, &CAttendanceTableView::show_detail, this, &CAccessCtrlAttendance::OnShowDetail);
    connect(m_pPageBar, &CommonPageControlWdt::page_search, this, &CAccessCtrlAttendance::OnPageChangeSearch);
    // Queued, so the tree is rebuilt from the event loop of this widget's thread, whichever thread
    // emitted the signal; widgets may not be touched from another thread.
    connect(this, &CAccessCtrlAttendance::report_event, this, &CAccessCtrlAttendance::OnReportEvent,
            Qt::QueuedConnection);
    connect(m_pRanges, &QuickRangeButtons::chosen, this, &CAccessCtrlAttendance::QuickRange);
    ResetCondition();
    // Attached last: an event may come in at once, and its signal would be lost if the connection
    // above were not yet made.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
}

// Detaching comes first, while the object is still whole, since Update must not be called on a
// half-destroyed tab. The view lets go of the model before the model is deleted, and the model
// goes before m_listRecord, the member it points to.
CAccessCtrlAttendance::~CAccessCtrlAttendance()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    delete m_pExport;
    m_pView->setModel(nullptr);
    delete m_pModel;
}

void CAccessCtrlAttendance::Update(CEventBean* pData)
{
    // Library thread: only the queued signal.
    if (pData && pData->nType == EVENT_ORGS_CHANGED)
        emit report_event();
}

void CAccessCtrlAttendance::OnReportEvent()
{
    m_pDep->ReloadTree();
}

void CAccessCtrlAttendance::ResetPage()
{
    ResetCondition();
    ClearResult();
}

void CAccessCtrlAttendance::ResetCondition()
{
    const QDate day = today();
    m_pBegin->setDateTime(QDateTime(day, QTime(0, 0, 0)));
    m_pEnd->setDateTime(QDateTime(day.addDays(1), QTime(0, 0, 0)));
    m_pName->clear();
    m_pPersonId->clear();
    m_pRanges->Check(0);
    m_pDep->Model()->UncheckAll();
}

void CAccessCtrlAttendance::ClearResult()
{
    m_listRecord.clear();
    m_pPageBar->Reset();
    m_pModel->Refresh();
}

// Resets the criteria only. The table and m_queryCond stay, so paging and export go on with the
// last search.
void CAccessCtrlAttendance::OnResetClicked()
{
    ResetCondition();
}

// Sets a span of nDays days that includes today. With 7 on the 10th, the begin is 10 + 1 - 7, the
// 4th, and the end is the 11th, which at times of 00:00 covers the 4th to the 10th.
void CAccessCtrlAttendance::QuickRange(int nDays)
{
    // Only the dates change; the times of day stay.
    const QDate day = today();
    m_pBegin->setDateTime(QDateTime(day.addDays(1 - nDays), m_pBegin->time()));
    m_pEnd->setDateTime(QDateTime(day.addDays(1), m_pEnd->time()));
    m_pRanges->Check(nDays);
}

void CAccessCtrlAttendance::slotBtnTodayClicked()
{
    QuickRange(1);
}

void CAccessCtrlAttendance::slotbtnLastSevenClicked()
{
    QuickRange(7);
}

void CAccessCtrlAttendance::slotbtnLastThirtyClicked()
{
    QuickRange(30);
}

// Turns the fields into a condition for the first page. An empty name, number or department list
// adds no item, so it does not restrict the search.
void CAccessCtrlAttendance::BuildQueryCond(CAlarmQueryCond& cond) const
{
    // Starts afresh, because the caller may pass a condition used before, and its old items would
    // otherwise pile up.
    cond = CAlarmQueryCond();
    cond.lstItem.push_back(item(ACS_KEY_TIME, ACS_OP_FROM, QString::number(m_pBegin->dateTime().toSecsSinceEpoch())));
    cond.lstItem.push_back(item(ACS_KEY_TIME, ACS_OP_TO, QString::number(m_pEnd->dateTime().toSecsSinceEpoch())));
    const QString strDepts = m_pDep->GetCheckedDeptNames();
    if (!strDepts.isEmpty())
        cond.lstItem.push_back(item(ACS_KEY_DEPARTMENT, ACS_OP_IN_LIST, strDepts));
    if (!m_pName->text().isEmpty())
        cond.lstItem.push_back(item(ACS_KEY_NAME, ACS_OP_CONTAINS, m_pName->text()));
    if (!m_pPersonId->text().isEmpty())
        cond.lstItem.push_back(item(ACS_KEY_PERSON_NO, ACS_OP_CONTAINS, m_pPersonId->text()));
    cond.nCount = m_pPageBar->GetPerPageNum();
    cond.nStart = 0;
}

// Replaces m_queryCond only when the span is valid; equal times are refused too. After a refusal
// the last search and its rows remain in force.
void CAccessCtrlAttendance::OnQueryClicked()
{
    if (m_pBegin->dateTime() >= m_pEnd->dateTime()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("The start time should be earlier than the end time.")));
        return;
    }
    BuildQueryCond(m_queryCond);
    m_pPageBar->Reset();
    QueryRecord();
}

// Changes just the page window of the last condition, so the pages share the same criteria even if
// the fields were edited since.
void CAccessCtrlAttendance::OnPageChangeSearch(uint ulStartNum, uint ulPageNumber)
{
    m_queryCond.nCount = ulPageNumber;
    m_queryCond.nStart = ulStartNum;
    QueryRecord();
}

void CAccessCtrlAttendance::QueryRecord()
{
    std::list<CAttendanceRecord> lst;
    const int nRet = CServiceManager::GetInstance()->AcsQueryAttendanceRecord(m_queryCond, m_uTotal, lst);
    if (nRet != 0) {
        // Rows of an earlier query would not belong to the failed one, so they go before the
        // message is shown.
        ClearResult();
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return;
    }
    m_listRecord = QList<CAttendanceRecord>(lst.begin(), lst.end());
    // Takes the start, the rows on this page and the total: a first page of 20 out of 45 matches
    // reports 0, 20 and 45.
    m_pPageBar->SetPageInfo(m_queryCond.nStart, uint(m_listRecord.size()), m_uTotal);
    m_pModel->Refresh();
}

void CAccessCtrlAttendance::OnShowDetail(int row)
{
    if (row < 0 || row >= m_listRecord.size())
        return;
    CAccessctrlAttendanceDetail dlg(m_listRecord.at(row), this);
    dlg.exec();
}

// The total in the paging bar tells whether there is anything to export; with 0 the file dialog is
// not even opened. An empty path starts no export.
void CAccessCtrlAttendance::OnExportClicked()
{
    if (m_pPageBar->GetTotalNum() == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please search first.")));
        return;
    }
    const QString strFile = FileDialogs::SaveFile(this, tr("Export To"), tr("Attendance Statistics Records"),
                                                  FileDialogs::Documents, tr("Attendance Statistics Records(*.csv)"));
    if (!strFile.isEmpty())
        StartExport(strFile);
}

// Passes m_queryCond, not the current fields, so later edits to the criteria do not affect the
// file.
void CAccessCtrlAttendance::StartExport(const QString& strFile)
{
    m_pExport->Start(strFile, m_queryCond);
}
