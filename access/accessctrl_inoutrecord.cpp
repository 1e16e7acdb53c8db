/*
 * Lets the user search the entry and exit records by time, door, name, direction and person type,
 * page through the matches with their photos, and export them. A search turns the input fields
 * into m_queryCond once; paging changes only its start and count, and the export receives the same
 * condition, so edits made after a search have no effect until the next one. The page bar's total
 * decides whether there is anything to export. Clearing the results therefore has to reset the
 * table and the page bar together. The two text functions at the top are shared with the CSV
 * export, which keeps file and table wording alike.
 */
#include "accessctrl_inoutrecord.h"

#include "accessctrl_export.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "widgets/time/commondatetimeedit.h"
#include "widgets/tables/commonpagecontrolwdt.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/tables/customtablewdt.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/pictures/picture_decode.h"
#include "widgets/pictures/picture_enlarge.h"
#include "widgets/inputs/customedit.h"
#include "widgets/time/quickrangebuttons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Button id of "All" in the direction and type groups.
constexpr int kAll = 99;

// The column order is also the order of the header labels and of the widths array in the
// constructor. The width loop runs to kRecColCount, so a column added here without a width would
// read past the array.
enum { kRecColCheck, kRecColDoor, kRecColDirection, kRecColName, kRecColType, kRecColTime, kRecColPhone, kRecColDept, kRecColCaptured,
       kRecColRegistered, kRecColCount };

// The id is more than a handle: BuildQueryCond sends the checked button's id as the value to
// search for, so it must equal the value stored in the records. A QButtonGroup is exclusive by
// default, which keeps one choice per group.
QPushButton* groupButton(const QString& text, QButtonGroup* pGroup, int id, QWidget* parent)
{
    auto* pBtn = new QPushButton(text, parent);
    pBtn->setObjectName(QStringLiteral("GroupBtn"));
    pBtn->setCheckable(true);
    pGroup->addButton(pBtn, id);
    return pBtn;
}

// Values travel as text whatever their key, so times and ids are turned into decimal strings by
// the caller.
CAlarmQueryCondItem item(int key, int op, const QString& value)
{
    CAlarmQueryCondItem i;
    i.nKey = key;
    i.nOperator = op;
    i.strValue = value.toStdString();
    return i;
}

// A photo cell: the picture scaled to the width, the placeholder without one.
QWidget* photoCell(const QByteArray& data, int width)
{
    // Made without a parent because the table takes ownership when the cell widget is set.
    auto* pCell = new QWidget;
    auto* pLayout = new QHBoxLayout(pCell);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setAlignment(Qt::AlignCenter);
    auto* pPic = new PictureEnlarge(pCell);
    QPixmap pix;
    // Missing data and data that does not decode both end here. Enlarging is switched off since
    // the placeholder has nothing more to show.
    if (!LoadPicture(pix, data) || pix.width() <= 0) {
        pix.load(QStringLiteral(":/pic/bigbtn/no_facepic.png"));
        pPic->SetEnlargeEnabled(false);
    }
    pPic->SetPixMapFixedWidth(pix, width);
    pLayout->addWidget(pPic);
    return pCell;
}

} // namespace

// A free function has no tr() of its own, so the class name is given as the translation context;
// the texts then share their translations with the filter buttons. Any value other than 0 and 1
// reads as unknown.
void GetDirectionText(int nDirection, QString& strText)
{
    switch (nDirection) {
    case 0:
        strText = QCoreApplication::translate("AccessCtrlInoutRecord", "In");
        break;
    case 1:
        strText = QCoreApplication::translate("AccessCtrlInoutRecord", "Out");
        break;
    default:
        strText = QCoreApplication::translate("AccessCtrlInoutRecord", "Unknown");
    }
}

// Any value other than 0 and 1 reads as unidentified, so the caller always gets a text.
void GetPersonTypeText(int nType, QString& strText)
{
    switch (nType) {
    case 0:
        strText = QCoreApplication::translate("AccessCtrlInoutRecord", "Visitor");
        break;
    case 1:
        strText = QCoreApplication::translate("AccessCtrlInoutRecord", "Employee");
        break;
    default:
        strText = QCoreApplication::translate("AccessCtrlInoutRecord", "Unidentified");
    }
}

AccessCtrlInoutRecord::AccessCtrlInoutRecord(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessCtrlInoutRecord"));
    auto* pOuter = new QVBoxLayout(this);
    auto* pTime = new QHBoxLayout;
    pTime->addWidget(new QLabel(tr("Start and End Time"), this));
    m_pStart = new CommonDateTimeEdit(this);
    m_pEnd = new CommonDateTimeEdit(this);
    for (CommonDateTimeEdit* p : {m_pStart, m_pEnd}) {
        p->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
        p->setFixedWidth(220);
    }
    pTime->addWidget(m_pStart);
    pTime->addWidget(new QLabel(QStringLiteral("~"), this));
    pTime->addWidget(m_pEnd);
    m_pRanges = new QuickRangeButtons(this, pTime);
    pTime->addStretch(1);
    pOuter->addLayout(pTime);

    auto* pMore = new QWidget(this);
    m_pMorePanel = pMore;
    pMore->setObjectName(QStringLiteral("frame_more"));
    auto* pGrid = new QGridLayout(pMore);
    pGrid->addWidget(new QLabel(tr("Door"), pMore), 0, 0);
    m_pDoor = new QLineEdit(pMore);
    m_pDoor->setObjectName(QStringLiteral("lineEdit_DoorName"));
    m_pDoor->setMinimumWidth(200);
    pGrid->addWidget(m_pDoor, 0, 1);
    pGrid->addWidget(new QLabel(tr("Name"), pMore), 0, 2);
    auto* pName = new CustomEdit(pMore);
    pName->setObjectName(QStringLiteral("lineEditName"));
    pName->SetInputLimit(1, 20, 0);
    m_pName = pName;
    pGrid->addWidget(m_pName, 0, 3, 1, 4);
    // Folds the more conditions away again.
    m_pBtnShrink = new QPushButton(pMore);
    m_pBtnShrink->setObjectName(QStringLiteral("btnShrink"));
    m_pBtnShrink->setToolTip(tr("Fewer Conditions"));
    pGrid->addWidget(m_pBtnShrink, 0, 7, 2, 1, Qt::AlignRight | Qt::AlignTop);
    pGrid->addWidget(new QLabel(tr("Direction"), pMore), 1, 0);
    // The ids 0 and 1 are the direction values that GetDirectionText names; kAll stands apart from
    // them and means no filter.
    m_pDirectionGroup = new QButtonGroup(this);
    auto* pDir = new QHBoxLayout;
    pDir->addWidget(groupButton(tr("All"), m_pDirectionGroup, kAll, pMore));
    pDir->addWidget(groupButton(tr("In"), m_pDirectionGroup, 0, pMore));
    pDir->addWidget(groupButton(tr("Out"), m_pDirectionGroup, 1, pMore));
    pGrid->addLayout(pDir, 1, 1);
    pGrid->addWidget(new QLabel(tr("Type"), pMore), 1, 2);
    // The buttons are laid out in another order than their ids: Employee is 1 and Visitor is 0, as
    // in GetPersonTypeText.
    m_pPersonTypeGroup = new QButtonGroup(this);
    auto* pType = new QHBoxLayout;
    pType->addWidget(groupButton(tr("All"), m_pPersonTypeGroup, kAll, pMore));
    pType->addWidget(groupButton(tr("Employee"), m_pPersonTypeGroup, 1, pMore));
    pType->addWidget(groupButton(tr("Visitor"), m_pPersonTypeGroup, 0, pMore));
    pType->addWidget(groupButton(tr("Unidentified"), m_pPersonTypeGroup, 2, pMore));
    pGrid->addLayout(pType, 1, 3);
    pGrid->setColumnStretch(6, 1);
    pOuter->addWidget(pMore);
    pMore->setObjectName(QStringLiteral("PanelBackground8"));
    m_pBtnShrink->setObjectName(QStringLiteral("SearchOption"));

    auto* pActions = new QHBoxLayout;
    pActions->addStretch(1);
    auto* pQuery = new QPushButton(tr("Search"), this);
    pQuery->setObjectName(QStringLiteral("btnFirst"));
    auto* pReset = new QPushButton(tr("Reset"), this);
    pReset->setObjectName(QStringLiteral("btnFour"));
    m_pBtnMore = new QPushButton(tr("More"), this);
    m_pBtnMore->setObjectName(QStringLiteral("btnFour"));
    m_pBtnMore->setMinimumWidth(80);
    pActions->addWidget(pQuery);
    pActions->addWidget(pReset);
    pActions->addWidget(m_pBtnMore);
    pOuter->addLayout(pActions);
    auto* pExportRow = new QHBoxLayout;
    m_pBtnExport = new CustomIconBtn(this);
    m_pBtnExport->setObjectName(QStringLiteral("btnExport"));
    m_pBtnExport->setText(tr("Export"));
    m_pBtnExport->SetIconFiles(QStringLiteral(":/pic/button/export_normal.png"),
                               QStringLiteral(":/pic/button/export_active.png"), QString());
    pExportRow->addWidget(m_pBtnExport);
    pExportRow->addStretch(1);
    pOuter->addLayout(pExportRow);

    m_pTable = new CustomTableWdt(this);
    m_pTable->setObjectName(QStringLiteral("tableWidgetRcd"));
    m_pTable->setColumnCount(kRecColCount);
    m_pTable->setHorizontalHeaderLabels({QStringLiteral("\u221a"), tr("Door"), tr("Direction"), tr("Name"), tr("Type"),
                                         tr("Entry/Exit Time"), tr("Phone No."), tr("Department"), tr("Captured Photo"),
                                         tr("Registered Photo")});
    // One width per column in enum order, ten in all.
    const int widths[] = {20, 180, 100, 160, 100, 160, 160, 200, 120, 120};
    for (int i = 0; i < kRecColCount; ++i)
        m_pTable->setColumnWidth(i, widths[i]);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->verticalHeader()->setVisible(false);
    // Rows are 100 high to give the photos room, which are scaled to a width of 80.
    m_pTable->verticalHeader()->setDefaultSectionSize(100);
    pOuter->addWidget(m_pTable, 1);
    m_pPageBar = new CommonPageControlWdt(this);
    m_pPageBar->setObjectName(QStringLiteral("widget_bottom"));
    // One page size is offered; BuildQueryCond reads it back for the row count of a new search.
    m_pPageBar->SetPerPageItems({{QStringLiteral("20"), 20}});
    pOuter->addWidget(m_pPageBar);

    connect(pQuery, &QPushButton::clicked, this, &AccessCtrlInoutRecord::on_btnQuery_clicked);
    connect(pReset, &QPushButton::clicked, this, &AccessCtrlInoutRecord::on_btnReset_clicked);
    connect(m_pBtnExport, &QPushButton::clicked, this, &AccessCtrlInoutRecord::on_btnExport_clicked);
    // Only the factory is handed over; the thread itself is made at the first export.
    m_pExport = new AccessExportRunner(this, [] { return new InoutRecordExportThread; },
                                       tr("Export Access Control Records"));
    connect(m_pRanges, &QuickRangeButtons::chosen, this, &AccessCtrlInoutRecord::QuickRange);
    connect(m_pBtnMore, &QPushButton::clicked, this, &AccessCtrlInoutRecord::OnBtnMoreCondClicked);
    connect(m_pBtnShrink, &QPushButton::clicked, this, &AccessCtrlInoutRecord::OnBtnShrinkClicked);
    connect(m_pPageBar, &CommonPageControlWdt::page_search, this, &AccessCtrlInoutRecord::OnPageChangeSearch);
    // A typed time is no quick range any more.
    for (CommonDateTimeEdit* p : {m_pStart, m_pEnd}) {
        // editingFinished comes from the user's editing and not from setDateTime, so QuickRange
        // can fill the fields without losing its checked button.
        connect(p, &QDateTimeEdit::editingFinished, this, [this] { m_pRanges->Check(0); });
    }
    // Comes last because it touches nearly all the widgets made above. It also checks the All
    // buttons: with none checked, checkedId() would be -1, which differs from kAll and would be
    // sent as a filter.
    ResetSearch();
}

AccessCtrlInoutRecord::~AccessCtrlInoutRecord()
{
    // The date edits lose their focus while the widget goes: nothing of this
    // class may answer them then.
    for (CommonDateTimeEdit* p : {m_pStart, m_pEnd})
        disconnect(p, nullptr, this, nullptr);
    // Deleted here, while the tab is still whole, instead of being left to the child cleanup. A
    // running export is stopped and waited for, so closing the tab can take until the current
    // batch ends.
    delete m_pExport;
}

// Returns the tab to its state before any search. Resetting the page bar matters as much as
// emptying the table, since its total is what on_btnExport_clicked checks.
void AccessCtrlInoutRecord::ResetSearch()
{
    on_btnReset_clicked();
    m_queryCond = CAlarmQueryCond();
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    m_pPageBar->Reset();
}

// Resets the input fields only. The table, the page bar and m_queryCond stay, so paging and export
// still follow the last search after this button is pressed.
void AccessCtrlInoutRecord::on_btnReset_clicked()
{
    // Has to come before the final Check(0), because QuickRange marks its own button as checked.
    slotBtnTodayClicked();
    m_pDoor->clear();
    m_pName->clear();
    m_pDirectionGroup->button(kAll)->setChecked(true);
    m_pPersonTypeGroup->button(kAll)->setChecked(true);
    // Today's range, with no quick range button checked.
    m_pRanges->Check(0);
}

void AccessCtrlInoutRecord::OnBtnMoreCondClicked()
{
    m_pMorePanel->show();
}

void AccessCtrlInoutRecord::OnBtnShrinkClicked()
{
    m_pMorePanel->hide();
}

// Fills both time fields and marks the button for nDays. 7 gives kind 2 and 30 gives kind 3, while
// any other number, such as the 1 used for today, falls to kind 0.
void AccessCtrlInoutRecord::QuickRange(int nDays)
{
    // The common util's range kinds: 0 today, 2 the last 7 days, 3 the last 30.
    const int nType = nDays == 7 ? 2 : nDays == 30 ? 3 : 0;
    // Both are passed on by reference and come back changed, so they start from the values now in
    // the fields.
    QDateTime start = m_pStart->dateTime(), end = m_pEnd->dateTime();
    CCommonUtil::SetDateTimeByType(nType, start, end);
    m_pStart->setDateTime(start);
    m_pEnd->setDateTime(end);
    m_pRanges->Check(nDays);
}

void AccessCtrlInoutRecord::slotBtnTodayClicked()
{
    QuickRange(1);
}

void AccessCtrlInoutRecord::slotbtnLastSevenClicked()
{
    QuickRange(7);
}

void AccessCtrlInoutRecord::slotbtnLastThirtyClicked()
{
    QuickRange(30);
}

// Adds an item only for a field that narrows the search. Door "Gate", direction Out and type All
// give five items: time from, time to, door contains "Gate", direction equal "1" and the closing
// time end. With all filters empty only the three time items remain.
void AccessCtrlInoutRecord::BuildQueryCond(CAlarmQueryCond& cond) const
{
    // cond is the member kept between searches; without this each search would add its items to
    // those of the last one.
    cond.lstItem.clear();
    const QDateTime start = m_pStart->dateTime(), end = m_pEnd->dateTime();
    // Seconds since the epoch, which do not depend on the time zone, while the fields show date
    // and time. The same text serves both items made from the end time.
    const QString strEnd = QString::number(end.toSecsSinceEpoch());
    if (start.isValid())
        cond.lstItem.push_back(item(ACS_KEY_TIME, ACS_OP_FROM, QString::number(start.toSecsSinceEpoch())));
    if (end.isValid())
        cond.lstItem.push_back(item(ACS_KEY_TIME, ACS_OP_TO, strEnd));
    if (!m_pDoor->text().isEmpty())
        cond.lstItem.push_back(item(ACS_KEY_DOOR, ACS_OP_CONTAINS, m_pDoor->text()));
    if (!m_pName->text().isEmpty())
        cond.lstItem.push_back(item(ACS_KEY_NAME, ACS_OP_CONTAINS, m_pName->text()));
    if (m_pDirectionGroup->checkedId() != kAll)
        cond.lstItem.push_back(item(ACS_KEY_DIRECTION, ACS_OP_EQUAL, QString::number(m_pDirectionGroup->checkedId())));
    if (m_pPersonTypeGroup->checkedId() != kAll)
        cond.lstItem.push_back(item(ACS_KEY_PERSON_TYPE, ACS_OP_EQUAL, QString::number(m_pPersonTypeGroup->checkedId())));
    if (end.isValid())
        cond.lstItem.push_back(item(ACS_KEY_TIME, ACS_OP_END, strEnd));
    // A new search begins at the first match, whatever page was open before.
    cond.nCount = m_pPageBar->GetPerPageNum();
    cond.nStart = 0;
}

void AccessCtrlInoutRecord::on_btnQuery_clicked()
{
    // Equal times are refused too. Returning before BuildQueryCond keeps the earlier condition, so
    // the table still matches what paging and export would use.
    if (m_pStart->dateTime() >= m_pEnd->dateTime()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("The start time should be earlier than the end time.")));
        return;
    }
    BuildQueryCond(m_queryCond);
    QueryRecords();
}

// Changes the window within the last search and leaves its items alone. The input fields are not
// read again, so a half-edited filter cannot mix into the pages.
void AccessCtrlInoutRecord::OnPageChangeSearch(uint ulStartNum, uint ulPageNumber)
{
    m_queryCond.nStart = ulStartNum;
    m_queryCond.nCount = ulPageNumber;
    QueryRecords();
}

// Fetches the window set in m_queryCond and shows it. The call is made directly, so the interface
// waits for the answer.
void AccessCtrlInoutRecord::QueryRecords()
{
    std::list<CAcsPersonInoutRrecord> lstRecord;
    unsigned total = 0;
    const int nRet = CServiceManager::GetInstance()->AcsFindInoutRecord(m_queryCond, lstRecord, total);
    if (nRet != 0) {
        // Nothing of an earlier search stays to be paged or exported.
        m_pTable->clearContents();
        // With the rows gone and the page bar reset, the export button asks for a search again,
        // although m_queryCond still holds the failed condition.
        m_pTable->setRowCount(0);
        m_pPageBar->Reset();
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return;
    }
    m_pTable->clearContents();
    // The rows must exist before they are filled, as setItem places nothing in a row beyond the
    // count.
    m_pTable->setRowCount(int(lstRecord.size()));
    int nRow = 0;
    for (const CAcsPersonInoutRrecord& r : lstRecord)
        AddRecordRow(nRow++, r);
    // The third page of 45 matches at 20 per page passes start 40, 5 rows and total 45. The total
    // covers all matches, not just the rows shown.
    m_pPageBar->SetPageInfo(m_queryCond.nStart, uint(lstRecord.size()), total);
}

// Fills one existing row. The column constants decide where each value goes, so the order of the
// calls is free.
void AccessCtrlInoutRecord::AddRecordRow(int nRow, const CAcsPersonInoutRrecord& record)
{
    // The table takes ownership of each item, so nothing is deleted here.
    auto text = [&](int col, const QString& s) {
        auto* p = new QTableWidgetItem(s);
        p->setTextAlignment(Qt::AlignCenter);
        m_pTable->setItem(nRow, col, p);
    };
    m_pTable->setCellWidget(nRow, kRecColCheck, new QCheckBox);
    QString strDir, strType;
    GetDirectionText(record.nDirection, strDir);
    GetPersonTypeText(record.nPersonType, strType);
    text(kRecColDoor, QString::fromStdString(record.strDoorName));
    text(kRecColDirection, strDir);
    text(kRecColName, QString::fromStdString(record.strName));
    text(kRecColType, strType);
    // Local time, in the same format as in the exported file.
    text(kRecColTime, QDateTime::fromSecsSinceEpoch(record.uTime).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    text(kRecColPhone, QString::fromStdString(record.strPhone));
    text(kRecColDept, QString::fromStdString(record.strDepartment));
    // Each photo is decoded while the row is built, so a page's cost grows with its photos.
    m_pTable->setCellWidget(nRow, kRecColCaptured, photoCell(record.baCapturedPhoto, 80));
    m_pTable->setCellWidget(nRow, kRecColRegistered, photoCell(record.baRegisteredPhoto, 80));
    m_pTable->setRowHeight(nRow, 100);
}

void AccessCtrlInoutRecord::on_btnExport_clicked()
{
    // A zero total covers three cases alike: no search yet, a failed search and a search without
    // matches.
    if (m_pPageBar->GetTotalNum() == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please search first.")));
        return;
    }
    const QString strFile = FileDialogs::SaveFile(this, tr("Export To"), tr("Entry Exit Records"), FileDialogs::Documents,
                                                  tr("*.csv"));
    // An empty name means that no file was chosen, and nothing is started.
    if (!strFile.isEmpty())
        StartExport(strFile);
}

// Passes on the condition of the last search rather than the current input fields, so the file
// answers the search the user sees in the table.
void AccessCtrlInoutRecord::StartExport(const QString& strFile)
{
    m_pExport->Start(strFile, m_queryCond);
}
