/*
 * Builds the search page shared by passing and alarm records and runs its searches, paging and
 * export. A search turns the input fields into a condition, QueryPage hands it to a worker task,
 * and OnQueryDone stores the answer and refills the table. Paging and export start from the stored
 * condition, not from the fields, so edits made after a search do not affect them. A clicked row
 * passes its stored record by reference to the detail panel, so the panel must let go of it before
 * the record list is replaced or cleared.
 */
#include "vehicle/record/vehicle_recordpage.h"
#include "widgets/dialogs/file_dialogs.h"

#include "vehicle/record/vehicle_recorddetail.h"
#include "vehicle/record/vehicle_recordexport.h"
#include "vehicle/vehicle_form.h"
#include "recognition/common/vehicle_plate.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/progressbardialog.h"
#include "framework/query_timebound.h"
#include "framework/taskthread.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// One page request: its condition in, the records and the total out.
struct VehicleRecordPage::Query
{
    CAlarmQueryCond cond;
    tagVehicleRecordType eType = VEHICLE_RECORD_PASS;
    // Set for a search from the fields, clear for paging. OnQueryDone adjusts the stored condition
    // only when it is set.
    bool bNewSearch = false;
    unsigned int total = 0;
    std::list<CVehicleRecordLogInfo> records;
};

namespace {

// Holds its own share of the Query, so a task the page has abandoned still writes into a live
// object and never into the Query of the request that replaced it.
class QueryTask : public TaskThread
{
public:
    explicit QueryTask(std::shared_ptr<VehicleRecordPage::Query> query) : m_query(std::move(query)) {}

protected:
    int DoTask() override
    {
        return CServiceManager::GetInstance()->VehicleRecordGetElement(m_query->cond, m_query->eType, m_query->total,
                                                                       m_query->records);
    }

private:
    std::shared_ptr<VehicleRecordPage::Query> m_query;
};

// The current day in local time, taken from the application's own clock function.
QDate today()
{
    N_TIME_T now = 0;
    CCommonUtil::GetCurTime(now);
    return QDateTime::fromSecsSinceEpoch(now).date();
}

QComboBox* newCombo(QWidget* parent, const char* pszName)
{
    auto* pBox = new QComboBox(parent);
    pBox->setObjectName(QLatin1String(pszName));
    pBox->setView(new QListView(pBox));
    pBox->setFixedWidth(160);
    return pBox;
}

// The name is stored twice: as object name, which automatic slot connection needs and InitUi later
// overwrites, and as the "designName" property, by which Button still finds the button afterwards.
QPushButton* newButton(QWidget* parent, const char* pszName, const QString& strText, const char* pszStyle)
{
    auto* pBtn = new QPushButton(strText, parent);
    pBtn->setObjectName(QLatin1String(pszName));
    pBtn->setProperty("designName", QByteArray(pszName));
    pBtn->setProperty("styleName", QLatin1String(pszStyle));
    return pBtn;
}

} // namespace

VehicleRecordPage::VehicleRecordPage(tagVehicleRecordType eType, QWidget* parent)
    : RecognitionRecordPage(parent), m_eType(eType), m_bAlarm(eType == VEHICLE_RECORD_ALARM)
{
    InitUi();
    InitComboBox();
    UpdatePageCtrl();
    // Connected after the boxes are filled, so that filling them does not trigger these slots.
    connect(m_pTable, &QTableWidget::cellClicked, this, &VehicleRecordPage::OnCellClicked);
    connect(m_pPageEdit, &QLineEdit::editingFinished, this, &VehicleRecordPage::setCurrentPage);
    connect(m_pPerPage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VehicleRecordPage::OnPerPageChanged);
    if (m_pAlarmType)
        connect(m_pAlarmType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &VehicleRecordPage::OnResetCondition);
}

VehicleRecordPage::~VehicleRecordPage()
{
    // The task shares ownership of its Query, so it can outlive the page.
    if (m_pQuery)
        m_pQuery->Abandon();
    // The export thread's destructor stops a running export and waits for
    // its current block only.
    delete m_pExport;
    // The dialog is a child of the page's parent, not of the page, so it would otherwise stay
    // behind.
    delete m_pProgress.data();
}

void VehicleRecordPage::InitUi()
{
    resize(1109, 672);
    auto* pMain = new QVBoxLayout(this);
    pMain->setSpacing(10);
    pMain->setContentsMargins(9, 9, 9, 0);

    auto* pGrid = new QGridLayout;
    pGrid->setHorizontalSpacing(15);
    // Puts a label in the given column and its field in the next one. The label is returned so
    // that a caller can hide it together with the field.
    auto addPair = [this, pGrid](int row, int col, const QString& strText, QWidget* pField, const char* pszLabel) {
        auto* pLabel = new QLabel(strText, this);
        pLabel->setObjectName(QLatin1String(pszLabel));
        pGrid->addWidget(pLabel, row, col);
        pGrid->addWidget(pField, row, col + 1);
        return pLabel;
    };
    int col = 0;
    if (m_bAlarm) {
        m_pAlarmType = newCombo(this, "comboAralmType");
        m_pAlarmType->addItem(tr("Match Alarm"), 0);
        m_pAlarmType->addItem(tr("Not Match Alarm"), 1);
        addPair(0, col, tr("Monitoring Type"), m_pAlarmType, "labelType");
        // The alarm page's type box takes columns 0 and 1, which moves the rest of this row right
        // by two: start time from 0 to 2, end time from 2 to 4, the quick buttons from 4 to 6.
        col += 2;
    }
    m_pStart = new QDateTimeEdit(this);
    m_pStart->setObjectName(QStringLiteral("oStartTimeEdit"));
    m_pEnd = new QDateTimeEdit(this);
    m_pEnd->setObjectName(QStringLiteral("oEndTimeEdit"));
    for (QDateTimeEdit* pEdit : {m_pStart, m_pEnd}) {
        pEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        pEdit->setFixedWidth(180);
    }
    addPair(0, col, tr("Start Time"), m_pStart, "label");
    addPair(0, col + 2, tr("End Time"), m_pEnd, "label_2");
    auto* pQuick = new QWidget(this);
    pQuick->setObjectName(QStringLiteral("oBtnGroup"));
    auto* pQuickRow = new QHBoxLayout(pQuick);
    pQuickRow->setContentsMargins(0, 0, 0, 0);
    pQuickRow->setSpacing(20);
    m_pToday = newButton(pQuick, "btnToday", tr("Today"), "");
    m_pLast7 = newButton(pQuick, "btnLast7Days", tr("Last 7 days"), "");
    m_pLast30 = newButton(pQuick, "btnLast1Month", tr("Last 30 days"), "");
    for (QPushButton* pBtn : {m_pToday, m_pLast7, m_pLast30}) {
        pQuickRow->addWidget(pBtn);
        pBtn->setCheckable(true);
        // eventFilter sets the date range on the mouse press; the click slots only update the
        // check marks.
        pBtn->installEventFilter(this);
    }
    pQuickRow->addStretch();
    pGrid->addWidget(pQuick, 0, col + 4, 1, 2);

    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->setFixedWidth(160);
    m_pName->setMaxLength(VehicleRecordCond::kMaxText);
    m_pPlate = new VehiclePlate(this);
    m_pPlate->setObjectName(QStringLiteral("widplateid"));
    m_pPlate->setFixedWidth(160);
    m_pPlateColor = newCombo(this, "oPlateCorBox");
    m_pVehicleColor = newCombo(this, "oVehicleCorBox");
    m_pVehicleType = newCombo(this, "oVehicleTypeBox");
    addPair(1, 0, tr("Camera Name"), m_pName, "label_3");
    addPair(1, 2, tr("Plate No."), m_pPlate, "label_4");
    if (m_bAlarm) {
        addPair(1, 4, tr("Plate Color"), m_pPlateColor, "label_6");
        addPair(2, 0, tr("Vehicle Color"), m_pVehicleColor, "label_7");
        m_pReason = newCombo(this, "oConReasonBox");
        m_pReasonLabel = addPair(2, 2, tr("Cause"), m_pReason, "labelReason");
        m_pVehicleTypeLabel = addPair(2, 4, tr("Vehicle Type"), m_pVehicleType, "label_5");
    } else {
        m_pVehicleTypeLabel = addPair(1, 4, tr("Vehicle Type"), m_pVehicleType, "label_5");
        addPair(2, 0, tr("Plate Color"), m_pPlateColor, "label_6");
        addPair(2, 2, tr("Vehicle Color"), m_pVehicleColor, "label_7");
    }
    // The vehicle type is not offered, but CurrentFilter still reads its box. It yields -1 both
    // before a reset, when no entry is selected, and after one, when "All" is.
    m_pVehicleTypeLabel->hide();
    m_pVehicleType->hide();
    auto* pSearchRow = new QHBoxLayout;
    pSearchRow->setSpacing(6);
    pSearchRow->addStretch();
    auto* pQuery = newButton(this, "queryBtn", tr("Search"), "btnFirst");
    auto* pReset = newButton(this, "resetBtn", tr("Reset"), "btnFour");
    pSearchRow->addWidget(pQuery);
    pSearchRow->addWidget(pReset);
    pGrid->addLayout(pSearchRow, 2, 7);
    pMain->addLayout(pGrid);

    auto* pLine = new QFrame(this);
    pLine->setObjectName(QStringLiteral("line"));
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);
    pMain->addWidget(pLine);

    auto* pExportRow = new QHBoxLayout;
    pExportRow->setContentsMargins(0, 0, 0, 6);
    m_pExportBtn = new CustomIconBtn(this);
    m_pExportBtn->setObjectName(QStringLiteral("exportBtn"));
    m_pExportBtn->setText(tr("Export"));
    m_pExportBtn->setIconSize(QSize(24, 24));
    m_pExportBtn->SetIconFiles(QStringLiteral(":/pic/button/export.png"), QStringLiteral(":/pic/button/export.png"),
                               QString());
    pExportRow->addWidget(m_pExportBtn);
    pExportRow->addStretch();
    pMain->addLayout(pExportRow);

    auto* pResultRow = new QHBoxLayout;
    pResultRow->setSpacing(0);
    auto* pResultCol = new QVBoxLayout;
    pResultCol->setSpacing(0);
    m_pTable = new QTableWidget(this);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    m_pTable->setShowGrid(false);
    pResultCol->addWidget(m_pTable);
    auto* pDown = new QFrame(this);
    pDown->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    auto* pDownRow = new QHBoxLayout(pDown);
    pDownRow->addStretch();
    m_pTotalLabel = new QLabel(tr("Total 0"), pDown);
    m_pTotalLabel->setObjectName(QStringLiteral("labelTotal"));
    pDownRow->addWidget(m_pTotalLabel);
    pDownRow->addSpacing(40);
    m_pPerPage = new QComboBox(pDown);
    m_pPerPage->setObjectName(QStringLiteral("perPageNumberCombo"));
    m_pPerPage->setMaximumWidth(50);
    m_pPerPage->addItems({QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50")});
    m_pPerPage->setCurrentIndex(0);
    pDownRow->addWidget(m_pPerPage);
    auto* pPerPageLabel = new QLabel(tr("Per Page"), pDown);
    pPerPageLabel->setObjectName(QStringLiteral("label_10"));
    pDownRow->addWidget(pPerPageLabel);
    pDownRow->addSpacing(15);
    // Each pair is the design name, used for slots and lookup, and the style name that becomes the
    // object name further down.
    static const char* const kPaging[][2] = {
        {"homeBtn", "FirstPage"}, {"prevBtn", "PrevPage"}, {"nextBtn", "NextPage"}, {"lastBtn", "LastPage"}};
    for (const auto& names : kPaging)
        pDownRow->addWidget(newButton(pDown, names[0], QString(), names[1]));
    m_pPageEdit = new CustomEdit(pDown);
    m_pPageEdit->setObjectName(QStringLiteral("pageEdit"));
    m_pPageEdit->setText(QStringLiteral("1"));
    m_pPageEdit->setValidator(new QIntValidator(m_pPageEdit));
    m_pPageEdit->setMinimumWidth(40);
    m_pPageEdit->setMaximumWidth(60);
    pDownRow->addWidget(m_pPageEdit);
    m_pPageCount = new QLabel(QStringLiteral("/1"), pDown);
    m_pPageCount->setObjectName(QStringLiteral("totalNumberLable"));
    m_pPageCount->setMinimumWidth(30);
    pDownRow->addWidget(m_pPageCount);
    SetPagingBar(m_pPageEdit, m_pPageCount, Button("homeBtn"), Button("prevBtn"), Button("nextBtn"), Button("lastBtn"));
    pResultCol->addWidget(pDown);
    pResultRow->addLayout(pResultCol, 1);

    auto* pShowFrame = new QFrame(this);
    pShowFrame->setObjectName(QStringLiteral("PanelFrame5_1"));
    pShowFrame->setFrameShape(QFrame::NoFrame);
    auto* pShowCol = new QVBoxLayout(pShowFrame);
    pShowCol->setContentsMargins(0, 0, 0, 0);
    m_pBtnShow = newButton(pShowFrame, "btnShow", QString(), "btnHideVertical");
    m_pBtnShow->setCheckable(true);
    pShowCol->addStretch();
    pShowCol->addWidget(m_pBtnShow);
    pShowCol->addStretch();
    pResultRow->addWidget(pShowFrame);
    m_pDetailFrame = new QFrame(this);
    m_pDetailFrame->setObjectName(QStringLiteral("PanelFrame5_1"));
    m_pDetailFrame->setFrameShape(QFrame::NoFrame);
    m_pDetailFrame->setFixedWidth(320);
    auto* pDetailCol = new QVBoxLayout(m_pDetailFrame);
    pDetailCol->setContentsMargins(0, 0, 0, 0);
    if (m_bAlarm)
        m_pDetail = new VehicleRecordAlarmDetail(m_pDetailFrame);
    else
        m_pDetail = new VehicleRecordPassingDetail(m_pDetailFrame);
    pDetailCol->addWidget(m_pDetail);
    pResultRow->addWidget(m_pDetailFrame);
    pMain->addLayout(pResultRow, 1);

    // Must come before the renaming below: it matches slots such as on_queryBtn_clicked by object
    // name, and would find no "queryBtn" once that button is called "btnFirst".
    QMetaObject::connectSlotsByName(this);
    // The style sheet draws these by object name.
    for (QPushButton* pBtn : findChildren<QPushButton*>()) {
        const QString style = pBtn->property("styleName").toString();
        if (!style.isEmpty())
            pBtn->setObjectName(style);
    }
    // These have an empty style name, so the loop above left them alone; they share one style
    // entry.
    for (QPushButton* pBtn : {m_pToday, m_pLast7, m_pLast30})
        pBtn->setObjectName(QStringLiteral("QuickSearchBtn"));

    m_pBtnShow->setChecked(false);
    m_pBtnShow->hide();
    m_pDetailFrame->hide();

    m_pStart->setDateTime(QDateTime(today(), QTime(0, 0, 0)));
    m_pEnd->setDateTime(QDateTime(today(), QTime(23, 59, 59)));

    // The picture column comes first, so text number i of a record belongs in column i + 1, as
    // FillTable places it.
    QStringList headers{tr("Plate Image")};
    headers << VehicleRecordCond::Headers(m_bAlarm);
    m_pTable->setColumnCount(headers.size());
    m_pTable->setHorizontalHeaderLabels(headers);
    m_pTable->setColumnWidth(0, 110);
    for (int i = 1; i < headers.size(); ++i)
        m_pTable->setColumnWidth(i, 150);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->horizontalHeader()->setHighlightSections(false);
    m_pTable->verticalHeader()->hide();
    m_pTable->setMouseTracking(true);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setIconSize(QSize(100, 100));
}

void VehicleRecordPage::InitComboBox()
{
    m_pPlate->InitPlate(true);
    // Gives each box an "All" entry with the value -1, followed by the codes 0 to nCount - 1 with
    // their texts. The first addItem selects itself, so the selection is taken back and the box
    // starts blank. CurrentFilter reads a blank box as -1 too, the same as "All".
    auto fill = [](QComboBox* pBox, int nCount, QString (*fnText)(int)) {
        pBox->clear();
        pBox->addItem(tr("All"), -1);
        pBox->setCurrentIndex(-1);
        for (int i = 0; i < nCount; ++i)
            pBox->addItem(fnText(i), i);
    };
    fill(m_pPlateColor, 20, &VehicleForm::PlateColorText);
    fill(m_pVehicleColor, 20, &VehicleForm::VehicleColorText);
    fill(m_pVehicleType, 29, &VehicleForm::VehicleTypeText);
    // The cause box exists on the alarm page only. It has no "All" entry, and its index equals its
    // code, from 0 to 5.
    if (m_pReason) {
        m_pReason->clear();
        for (int i = 0; i <= 5; ++i)
            m_pReason->addItem(VehicleForm::MonitorReasonText(i), i);
    }
}

// Looks up a button by its design name, which still works after InitUi has replaced the object
// names. Returns null when none matches.
QPushButton* VehicleRecordPage::Button(const char* pszName) const
{
    for (QPushButton* pBtn : findChildren<QPushButton*>()) {
        if (pBtn->property("designName").toByteArray() == pszName)
            return pBtn;
    }
    return nullptr;
}

// Takes a snapshot of the input fields without checking them; StartSearch tests the time range.
// The alarm kind and the cause are filled in on the alarm page only.
VehicleRecordFilter VehicleRecordPage::CurrentFilter() const
{
    VehicleRecordFilter f;
    f.start = m_pStart->dateTime();
    f.end = m_pEnd->dateTime();
    f.strCamera = m_pName->text();
    m_pPlate->GetPlateNo(f.strPlate);
    auto data = [](QComboBox* pBox) { return pBox->currentIndex() < 0 ? -1 : pBox->currentData().toInt(); };
    f.nVehicleType = data(m_pVehicleType);
    f.nPlateColor = data(m_pPlateColor);
    f.nVehicleColor = data(m_pVehicleColor);
    if (m_pAlarmType) {
        f.nAlarmKind = m_pAlarmType->currentIndex() < 0 ? 0 : m_pAlarmType->currentData().toInt();
        // The cause counts only for match alarms and while its box is offered. isVisibleTo asks
        // whether the box would show if the page did, so a page that is itself hidden still yields
        // the chosen cause. With the third entry selected this gives 2 for kind 0, and 0 for kind
        // 1.
        f.nReason = (f.nAlarmKind == 0 && m_pReason->isVisibleTo(const_cast<VehicleRecordPage*>(this))
                     && m_pReason->currentIndex() > 0)
                        ? m_pReason->currentData().toInt()
                        : 0;
    }
    return f;
}

int VehicleRecordPage::PageSize() const
{
    // The lower bound also covers a text that is no number, which toInt turns into 0; it keeps the
    // page size from being zero.
    return qBound(1, m_pPerPage->currentText().toInt(), VehicleRecordCond::kMaxPageSize);
}

bool VehicleRecordPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_pToday)
            SetQuickRange(1);
        else if (watched == m_pLast7)
            SetQuickRange(7);
        else if (watched == m_pLast30)
            SetQuickRange(30);
    }
    // The press is not consumed here, so the button still handles it and emits its click, which
    // moves the check mark.
    return QWidget::eventFilter(watched, event);
}

void VehicleRecordPage::SetQuickRange(int nDays)
{
    const QDate day = today();
    // Today counts as one of the days. For 7 days on the 15th the range runs from the 9th at
    // 00:00:00 to the 15th at 23:59:59.
    m_pStart->setDateTime(QDateTime(day.addDays(-(nDays - 1)), QTime(0, 0, 0)));
    m_pEnd->setDateTime(QDateTime(day, QTime(23, 59, 59)));
}

// Makes the three buttons exclusive. A checkable button toggles itself before its click slot runs,
// so setting the state here also keeps an already checked button checked when it is clicked again.
void VehicleRecordPage::CheckQuick(QPushButton* pBtn)
{
    for (QPushButton* p : {m_pToday, m_pLast7, m_pLast30})
        p->setChecked(p == pBtn);
}

void VehicleRecordPage::on_btnToday_clicked()
{
    CheckQuick(m_pToday);
}

void VehicleRecordPage::on_btnLast7Days_clicked()
{
    CheckQuick(m_pLast7);
}

void VehicleRecordPage::on_btnLast1Month_clicked()
{
    CheckQuick(m_pLast30);
}

void VehicleRecordPage::on_btnShow_clicked()
{
    m_bDetailExpanded = false;
    // isHidden tells whether the frame itself was hidden; isVisible would also be false whenever a
    // parent is not on screen.
    const bool bVisible = !m_pDetailFrame->isHidden();
    m_pDetailFrame->setVisible(!bVisible);
    m_pBtnShow->setChecked(!bVisible);
}

// Offers the cause for match alarms only, which is the entry with the value 0. On the passing page
// both boxes are null and nothing happens.
void VehicleRecordPage::OnResetCondition()
{
    const bool bMatch = m_pAlarmType && m_pAlarmType->currentData().toInt() == 0;
    if (m_pReason) {
        m_pReason->setVisible(bMatch);
        m_pReasonLabel->setVisible(bMatch);
    }
}

// Puts the fields back to their defaults but leaves the alarm type, the table and the stored
// condition as they are; ResetPage deals with those.
void VehicleRecordPage::ResetCondition()
{
    m_pStart->setDate(today());
    m_pEnd->setDateTime(QDateTime(today(), QTime(23, 59, 59)));
    m_pName->clear();
    m_pPlate->InitPlate(true);
    // The cause box is null on the passing page, hence the check.
    for (QComboBox* pBox : {m_pVehicleType, m_pPlateColor, m_pVehicleColor, m_pReason}) {
        if (pBox)
            pBox->setCurrentIndex(0);
    }
    m_pPageEdit->setText(QStringLiteral("1"));
    m_pPageCount->setText(QStringLiteral("/1"));
    m_pTotalLabel->setText(VehicleRecordCond::TotalText(0, 0, 0));
    for (QPushButton* p : {m_pToday, m_pLast7, m_pLast30})
        p->setChecked(false);
}

// Returns the page to its state before any search. A running query is abandoned, so that its
// answer cannot fill the emptied table later.
void VehicleRecordPage::ResetPage()
{
    ResetCondition();
    if (m_pQuery) {
        disconnect(m_pQuery, nullptr, this, nullptr);
        m_pQuery->Abandon();
        m_pQuery = nullptr;
        m_query.reset();
    }
    // Comes before the list is cleared, because the panel may hold a pointer to one of its records
    // for a running fetch.
    m_pDetail->clearDetailInfo();
    m_lstRecords.clear();
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    m_pDetailFrame->hide();
    m_bDetailExpanded = true;
    m_pBtnShow->setChecked(false);
    m_pBtnShow->hide();
    if (m_pAlarmType) {
        m_pAlarmType->setCurrentIndex(0);
        // Called directly because setCurrentIndex emits nothing when the first entry was already
        // selected.
        OnResetCondition();
        // The type is back at match alarm, for which StartSearch shows this column.
        m_pTable->setColumnHidden(8, false);
    }
    // The next user does not inherit this search.
    m_cond = CAlarmQueryCond();
    m_ulTotal = 0;
    m_bSearched = false;
    UpdatePageCtrl();
}

void VehicleRecordPage::ShowError(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText));
}

// Reads the fields once, so the column shown and the condition sent belong to the same filter. A
// start equal to the end is refused as well, and then no query is sent and the shown records stay.
void VehicleRecordPage::StartSearch()
{
    const VehicleRecordFilter filter = CurrentFilter();
    if (filter.start >= filter.end) {
        ShowError(tr("The start time should be earlier than the end time."));
        return;
    }
    if (m_pAlarmType)
        m_pTable->setColumnHidden(8, filter.nAlarmKind != 0);
    m_pPageEdit->setText(QStringLiteral("1"));
    m_pPageCount->setText(QStringLiteral("/1"));
    QueryPage(VehicleRecordCond::Build(filter, PageSize()), true);
}

// Repeats the last successful search for the page number in the edit field and the current page
// size. Before such a search there is no condition to repeat.
void VehicleRecordPage::QueryShownCond()
{
    if (!m_bSearched)
        return;
    const int nPageSize = PageSize();
    CAlarmQueryCond cond = m_cond;
    // Page 3 with 20 per page starts at record 40; an empty field or a number below 1 counts as
    // page 1. The product is formed in 64 bits and capped, because a large typed page number times
    // 50 would overflow an int.
    const qint64 start = qint64(qMax(1, m_pPageEdit->text().toInt()) - 1) * nPageSize;
    cond.nStart = int(qMin<qint64>(start, INT_MAX));
    cond.nCount = nPageSize;
    QueryPage(cond, false);
}

void VehicleRecordPage::QueryPage(const CAlarmQueryCond& cond, bool bNewSearch)
{
    if (m_pQuery) {
        // The newer request wins.
        disconnect(m_pQuery, nullptr, this, nullptr);
        m_pQuery->Abandon();
        m_pQuery = nullptr;
    }
    // Each request gets a fresh Query. The replaced worker may still be writing into the old one,
    // which it keeps alive itself.
    m_query = std::make_shared<Query>();
    m_query->cond = cond;
    m_query->eType = m_eType;
    m_query->bNewSearch = bNewSearch;
    m_pQuery = new QueryTask(m_query);
    connect(m_pQuery, &TaskThread::sig_Ended, this, &VehicleRecordPage::OnQueryDone);
    m_pQuery->start();
}

void VehicleRecordPage::OnQueryDone()
{
    TaskThread* pTask = m_pQuery;
    // Ignores a late signal from a query that a newer one has replaced.
    if (!pTask || sender() != pTask)
        return;
    // Cleared before sigQueried is emitted, so a slot on that signal can start another query
    // without this task being taken for a running one.
    m_pQuery = nullptr;
    const int nRet = pTask->GetResult();
    pTask->deleteLater();
    std::shared_ptr<Query> query = std::move(m_query);
    // On failure the stored condition, total and records are left alone, so paging and export
    // continue from the last good answer.
    if (nRet != 0) {
        ShowError(TxtErrCode::GetInstance()->GetErrText(nRet));
        // The page and the paging bar show the last good answer.
        m_pPageEdit->setText(QString::number(CurrentPage()));
        if (PageCount() >= 1)
            m_pPageCount->setText(QStringLiteral("/%1").arg(PageCount()));
        emit sigQueried(nRet);
        return;
    }
    m_cond = query->cond;
    // A new search passes the first record's snapshot time on to the stored condition, which later
    // pages and the export then reuse. Paging must not repeat this, since its first record is not
    // the first of the search. An empty answer has no front record to take a time from.
    if (query->bNewSearch && !query->records.empty())
        QueryTimeBound::CloseAt(m_cond, query->records.front().nSnapTime);
    m_ulTotal = query->total;
    m_bSearched = true;
    // Must precede the assignment below, which frees the old records. A fetch still running in the
    // panel would otherwise write its scene through a dangling pointer.
    m_pDetail->ForgetRecord();
    m_lstRecords = std::move(query->records);
    m_pTotalLabel->setText(VehicleRecordCond::TotalText(m_cond.nStart, int(m_lstRecords.size()), m_ulTotal));
    m_pDetailFrame->hide();
    m_pBtnShow->setChecked(false);
    m_pBtnShow->hide();
    // Uses the new total, so it has to follow the assignments above.
    UpdatePageCtrl();
    FillTable();
    emit sigQueried(0);
}

void VehicleRecordPage::UpdatePageCtrl()
{
    UpdatePaging(m_ulTotal, PageSize());
}

// Rebuilds the rows from the stored records, in their order. The table takes ownership of the
// items.
void VehicleRecordPage::FillTable()
{
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    int row = 0;
    for (const CVehicleRecordLogInfo& record : m_lstRecords) {
        m_pTable->insertRow(row);
        m_pTable->setRowHeight(row, 46);
        auto* pPic = new QTableWidgetItem;
        pPic->setIcon(QIcon(VehicleRecordCond::ListPicture(record.baSmallPicData)));
        pPic->setTextAlignment(Qt::AlignCenter);
        m_pTable->setItem(row, 0, pPic);
        const QStringList texts = VehicleRecordCond::RecordTexts(record, m_bAlarm);
        for (int i = 0; i < texts.size(); ++i) {
            auto* pItem = new QTableWidgetItem(texts.at(i));
            pItem->setTextAlignment(Qt::AlignCenter);
            // The first text cell, in column 1, carries the record's id, which OnCellClicked reads
            // back.
            if (i == 0)
                pItem->setData(Qt::UserRole, record.lRecordId);
            m_pTable->setItem(row, i + 1, pItem);
        }
        ++row;
    }
}

// Finds the record by the id kept in column 1, whichever cell of the row was clicked. The loop
// variable is a non-const reference because the panel writes the fetched scene into the stored
// record itself; a copy would be gone before the fetch ends.
void VehicleRecordPage::OnCellClicked(int row, int /*column*/)
{
    const QTableWidgetItem* pItem = m_pTable->item(row, 1);
    if (!pItem)
        return;
    const qint64 lId = pItem->data(Qt::UserRole).toLongLong();
    for (CVehicleRecordLogInfo& record : m_lstRecords) {
        if (record.lRecordId != lId)
            continue;
        m_pDetail->setDetailInfo(record);
        m_pDetailFrame->show();
        m_pBtnShow->show();
        if (m_bDetailExpanded)
            m_pBtnShow->setChecked(true);
        return;
    }
}

// Goes through the edit field, as QueryShownCond takes the page number from there.
void VehicleRecordPage::GoToPage(int nPage)
{
    m_pPageEdit->setText(QString::number(nPage));
    QueryShownCond();
}

void VehicleRecordPage::on_queryBtn_clicked()
{
    StartSearch();
}

// Searches again straight away with the default fields, so the table follows the reset; the chosen
// alarm type stays.
void VehicleRecordPage::on_resetBtn_clicked()
{
    ResetCondition();
    StartSearch();
}

void VehicleRecordPage::on_exportBtn_clicked()
{
    if (m_ulTotal == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please search first.")));
        return;
    }
    const QString file = m_bAlarm
        ? FileDialogs::SaveFile(this, tr("Export To"), tr("Alarm Records"), FileDialogs::Documents,
                                tr("Alarm Records(*.csv)"))
        : FileDialogs::SaveFile(this, tr("Export To"), tr("Passing Records"), FileDialogs::Documents,
                                tr("Passing Records(*.csv)"));
    // An empty name means that the dialog was cancelled.
    if (!file.isEmpty())
        StartExport(file);
}

// Returns false when nothing has been found yet or the file is not accepted; true means only that
// the export was started. The outcome arrives later in OnExprotFinished.
bool VehicleRecordPage::StartExport(const QString& strFile)
{
    if (m_ulTotal == 0 || !m_bSearched)
        return false;
    // The thread object is made once and reused, so its signals are connected just once. The
    // connections are queued, so the slots run on the page's thread and not on the worker.
    if (!m_pExport) {
        m_pExport = new VehicleRecordExportThread(m_eType);
        connect(m_pExport, &SuperExportThread::sig_exprotfinished, this, &VehicleRecordPage::OnExprotFinished,
                Qt::QueuedConnection);
        connect(m_pExport, QOverload<int>::of(&SuperExportThread::sig_ShowErrMsg), this,
                QOverload<int>::of(&VehicleRecordPage::slot_ShowErrMsg), Qt::QueuedConnection);
        connect(m_pExport, QOverload<PopMsg::Kind, QString>::of(&SuperExportThread::sig_ShowErrMsg), this,
                QOverload<PopMsg::Kind, QString>::of(&VehicleRecordPage::slot_ShowErrMsg), Qt::QueuedConnection);
    }
    if (!m_pExport->SetExportFile(strFile))
        return false;
    // The export keeps its own copy of the condition, so a search made later on the page does not
    // change what it reads.
    m_pExport->SetQueryCond(m_cond);
    if (!m_pProgress) {
        m_pProgress = new ProgressBarDialog(parentWidget(), 100);
        // Made along with the dialog, because a new dialog needs its own connection; the export
        // thread already exists at this point.
        connect(m_pExport, &SuperExportThread::sig_progress, m_pProgress,
                &ProgressBarDialog::OnChangeProgressByCurrentPos, Qt::QueuedConnection);
        // Direct, so the stop flag is set while the signal is being emitted, without waiting for
        // the event loop.
        connect(m_pProgress, &ProgressBarDialog::sig_stop, this, &VehicleRecordPage::OnStopExport,
                Qt::DirectConnection);
        m_pProgress->setWindowTitle(m_bAlarm ? tr("Export LRP Alarms") : tr("Export Vehicle Pass-Thru Records"));
    }
    m_pProgress->ResetProgress(100, true);
    m_pProgress->setModal(true);
    m_pProgress->show();
    m_pExport->start();
    return true;
}

void VehicleRecordPage::OnStopExport()
{
    if (m_pExport)
        m_pExport->OnSetExportStop(true);
}

// Runs for each outcome: the modal dialog is hidden first, so that it does not cover or block the
// notice.
void VehicleRecordPage::OnExprotFinished(QString strFile, QString strPath, QString strConvertPath, int lResult)
{
    if (m_pProgress)
        m_pProgress->hide();
    SuperExportThread::ShowFinishedNotice(strFile, strPath, strConvertPath, lResult);
    emit sigExported(lResult);
}

void VehicleRecordPage::slot_ShowErrMsg(int lCode)
{
    ShowError(TxtErrCode::GetInstance()->GetErrText(lCode));
}

void VehicleRecordPage::slot_ShowErrMsg(PopMsg::Kind eKind, QString strMsg)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(eKind, strMsg));
}

// The base constructor has already built the whole page for the given type; this adds only the
// object name.
VehicleRecordPassing::VehicleRecordPassing(QWidget* parent)
    : VehicleRecordPage(VEHICLE_RECORD_PASS, parent)
{
    setObjectName(QStringLiteral("VehicleRecordPassing"));
}

VehicleRecordAlarm::VehicleRecordAlarm(QWidget* parent)
    : VehicleRecordPage(VEHICLE_RECORD_ALARM, parent)
{
    // Set after the base constructor, which has by then added the alarm-only fields and the alarm
    // detail panel.
    setObjectName(QStringLiteral("VehicleRecordAlarm"));
}
