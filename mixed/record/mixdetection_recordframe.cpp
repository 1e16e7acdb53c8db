/*
 * Runs a paged record search from a form and shows the answer as a table of cards with a detail
 * dialog. Search builds a condition from the widgets, paging reuses the stored one, and both end
 * in RunQuery, which fetches through the tab's hooks, updates the paging bar and refills the
 * table. A tab calls InitForm, then LayOut, from its own constructor. Boxes and specs are two
 * lists read in step, and m_nRecordIndex is the dialog's place in the page on show.
 */
#include "mixdetection_recordframe.h"

#include "mixdetection_novehdetail.h"

#include "framework/dialog_geometry.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/query_timebound.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/face/beans_face.h"
#include "svc/vehicle/beans_vehicle.h"
#include "widgets/tables/commonpagecontrolwdt.h"
#include "widgets/time/customdatetimeedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/time/quickrangebuttons.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Narrower than 150 so that four pairs fit a 1280-pixel screen.
constexpr int kFieldMin = 130;
constexpr int kFieldMax = 200;
constexpr int kFieldHeight = 25;

void sizeField(QWidget* pField)
{
    pField->setMinimumSize(kFieldMin, kFieldHeight);
    pField->setMaximumSize(kFieldMax, kFieldHeight);
}

} // namespace

// Only stores the figures. While this constructor runs the object is not yet the tab, and
// connecting by name would miss the tab's own slots, so the widgets wait for InitForm.
MixDetectionRecordFrame::MixDetectionRecordFrame(int nColumns, QSize szDetail, QWidget* parent)
    : QWidget(parent), m_nColumns(nColumns), m_szDetail(szDetail)
{
}

MixDetectionRecordFrame::~MixDetectionRecordFrame() = default;

QDateTime MixDetectionRecordFrame::Now()
{
    N_TIME_T now = 0;
    CCommonUtil::GetCurTime(now);
    return QDateTime::fromSecsSinceEpoch(now);
}

QString MixDetectionRecordFrame::TimeRangeError(N_TIME_T nStart, N_TIME_T nEnd, N_TIME_T nMaxSpan)
{
    // Equal times are refused too, while a span of exactly nMaxSpan passes: with 604800 and a
    // start of 1000, an end of 605800 is accepted and 605801 is not.
    if (nStart >= nEnd)
        return tr("The start time should be earlier than the end time.");
    if (nEnd - nStart > nMaxSpan)
        return tr("The search time should not exceed one week.");
    return QString();
}

bool MixDetectionRecordFrame::CheckTimeRange(N_TIME_T nStart, N_TIME_T nEnd, N_TIME_T nMaxSpan)
{
    const QString strError = TimeRangeError(nStart, nEnd, nMaxSpan);
    if (strError.isEmpty())
        return true;
    PopInfo::Notify(PopMsg::Kind::Info, strError);
    return false;
}

// To be called once: a second call would replace the specs but append to m_vecBoxes, and box i
// must belong to spec i. The specs keep only pointers to their names, so those strings must
// outlive the form, as literals do.
void MixDetectionRecordFrame::InitForm(const std::vector<BoxSpec>& vecBoxes, const std::vector<int>& vecItemOrder)
{
    m_vecSpecs = vecBoxes;
    m_vecItemOrder = vecItemOrder;

    m_pChnEdit = new QLineEdit(this);
    m_pChnEdit->setObjectName(QStringLiteral("ChnEdit"));
    m_pChnEdit->setMaxLength(kMaxText);
    sizeField(m_pChnEdit);

    m_pTimeBox = new QWidget(this);
    m_pTimeRow = new QHBoxLayout(m_pTimeBox);
    m_pTimeRow->setContentsMargins(0, 0, 0, 0);
    m_pTimeRow->setSpacing(20);
    auto* pEdits = new QHBoxLayout;
    pEdits->setSpacing(2);
    auto newEdit = [this](const char* pszName) {
        auto* pEdit = new CustomDateTimeEdit(m_pTimeBox);
        pEdit->setObjectName(QLatin1String(pszName));
        pEdit->setDisplayFormat(QStringLiteral("yyyy/M/d HH:mm:ss"));
        pEdit->setMinimumSize(180, kFieldHeight);
        pEdit->setMaximumSize(200, kFieldHeight);
        pEdit->SetPopupAbove(false);
        pEdit->SetCalendarMode(2);
        pEdit->SetTimeFormat(0);
        return pEdit;
    };
    m_pStartEdit = newEdit("oStartTimeEdit");
    m_pEndEdit = newEdit("oEndTimeEdit");
    pEdits->addWidget(m_pStartEdit);
    pEdits->addWidget(new QLabel(QStringLiteral("~"), m_pTimeBox));
    pEdits->addWidget(m_pEndEdit);
    m_pTimeRow->addLayout(pEdits);
    auto* pQuickRow = new QHBoxLayout;
    pQuickRow->setSpacing(10);
    m_pQuick = new QuickRangeButtons(m_pTimeBox, pQuickRow,
                                     {{1, QuickRangeButtons::tr("Today"), QStringLiteral("btnToday")},
                                      {3, QuickRangeButtons::tr("Last 3 days"), QStringLiteral("btnLast3Days")},
                                      {7, QuickRangeButtons::tr("Last 7 days"), QStringLiteral("btnLast7Days")}});
    pQuickRow->addStretch();
    m_pTimeRow->addLayout(pQuickRow);

    m_pQueryBtn = new QPushButton(tr("Search"), this);
    m_pQueryBtn->setObjectName(QStringLiteral("queryBtn"));
    m_pResetBtn = new QPushButton(tr("Reset"), this);
    m_pResetBtn->setObjectName(QStringLiteral("resetBtn"));
    m_pButtonRow = new QHBoxLayout;
    m_pButtonRow->setSpacing(6);
    m_pButtonRow->addStretch();
    m_pButtonRow->addWidget(m_pQueryBtn);
    m_pButtonRow->addWidget(m_pResetBtn);

    m_pExportFrame = new QFrame(this);
    m_pExportFrame->setObjectName(QStringLiteral("frameexport"));
    auto* pExportRow = new QHBoxLayout(m_pExportFrame);
    pExportRow->setContentsMargins(0, 0, 0, 0);
    pExportRow->setSpacing(0);
    m_pExportBtn = new CustomIconBtn(m_pExportFrame);
    m_pExportBtn->setObjectName(QStringLiteral("exportBtn"));
    m_pExportBtn->setText(tr("Export"));
    m_pExportBtn->setIconSize(QSize(24, 24));
    m_pExportBtn->SetIconFiles(QStringLiteral(":/pic/button/export.png"), QStringLiteral(":/pic/button/export.png"),
                               QString());
    pExportRow->addWidget(m_pExportBtn);
    pExportRow->addStretch();

    m_pTable = new QTableWidget(this);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    m_pTable->setShowGrid(false);
    m_pTable->horizontalHeader()->hide();
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_pTable->setFocusPolicy(Qt::NoFocus);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pPage = new CommonPageControlWdt(this);
    m_pPage->setObjectName(QStringLiteral("PageControl"));

    for (const BoxSpec& spec : m_vecSpecs) {
        auto* pBox = new QComboBox(this);
        pBox->setObjectName(QLatin1String(spec.pszName));
        sizeField(pBox);
        pBox->setView(new QListView(this));
        // A box without texts stays empty and gives nothing.
        if (spec.fnText)
            pBox->addItem(tr("All"), -1);
        // The All entry comes first, so code n sits at index n + 1. nLastCode is included: 4 gives
        // the codes 0 to 4 and six entries in all.
        for (int nCode = 0; spec.fnText && nCode <= spec.nLastCode; ++nCode)
            pBox->addItem(spec.fnText(nCode), nCode);
        pBox->setEnabled(spec.fnText != nullptr);
        m_vecBoxes.push_back(pBox);
    }

    // Connects slots such as on_queryBtn_clicked to the child whose object name matches, so the
    // widgets must exist and still bear those names here. The renames have to come after this
    // call; the connections belong to the objects and survive them. A tab's own slots are covered
    // as well if its widgets are created and named before InitForm.
    QMetaObject::connectSlotsByName(this);
    m_pQueryBtn->setObjectName(QStringLiteral("btnFirst"));
    m_pResetBtn->setObjectName(QStringLiteral("btnFour"));
    for (int nDays : {1, 3, 7}) {
        m_pQuick->Button(nDays)->setObjectName(QStringLiteral("QuickSearchBtn"));
        m_pQuick->Button(nDays)->setEnabled(true);
    }
    m_pTable->setObjectName(QStringLiteral("MixRecTableWidget"));
    m_pStartEdit->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    m_pEndEdit->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    // LayOut still gives the hidden frame a place, but a hidden widget takes no room there.
    m_pExportFrame->hide();
    m_pExportBtn->hide();

    const QDate today = Now().date();
    m_pStartEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pEndEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    m_pPage->SetPerPageItems({{QStringLiteral("20"), 20}, {QStringLiteral("30"), 30}, {QStringLiteral("50"), 50}});
}

// The caption goes to nColumn and the field to the column after it. The grid is made in LayOut, so
// a tab can add fields of its own only after that call.
void MixDetectionRecordFrame::AddField(const QString& strCaption, const char* pszCaptionName, QWidget* pField,
                                       int nRow, int nColumn)
{
    auto* pLabel = new QLabel(strCaption, this);
    pLabel->setObjectName(QLatin1String(pszCaptionName));
    m_pGrid->addWidget(pLabel, nRow, nColumn);
    m_pGrid->addWidget(pField, nRow, nColumn + 1);
}

// Needs InitForm first, since it places the widgets made there. The grid is eight columns wide,
// four pairs of caption and field, so captions belong in columns 0, 2, 4 and 6.
void MixDetectionRecordFrame::LayOut(int nButtonRow, QWidget* pResultSide)
{
    m_pMain = new QVBoxLayout(this);
    m_pMain->setSpacing(10);
    m_pMain->setContentsMargins(0, 0, 0, 0);
    m_pGrid = new QGridLayout;
    m_pGrid->setHorizontalSpacing(16);
    m_pGrid->setVerticalSpacing(10);
    AddField(tr("Channel"), "labelChannel", m_pChnEdit, 0, 0);
    m_pTimeLabel = new QLabel(tr("Snapshot Time"), this);
    m_pTimeLabel->setObjectName(QStringLiteral("labelSnapTime"));
    m_pGrid->addWidget(m_pTimeLabel, 0, 2);
    m_pGrid->addWidget(m_pTimeBox, 0, 3, 1, 5);
    for (size_t i = 0; i < m_vecSpecs.size(); ++i) {
        const BoxSpec& spec = m_vecSpecs[i];
        AddField(spec.strCaption, spec.pszCaptionName, m_vecBoxes[i], spec.nRow, spec.nColumn);
    }
    m_pGrid->addLayout(m_pButtonRow, nButtonRow, 6, 1, 2);
    m_pMain->addLayout(m_pGrid);
    m_pMain->addSpacing(10);
    m_pMain->addWidget(m_pExportFrame);
    auto* pResultRow = new QHBoxLayout;
    pResultRow->setSpacing(0);
    auto* pResultCol = new QVBoxLayout;
    pResultCol->setSpacing(10);
    pResultCol->addWidget(m_pTable, 1);
    pResultCol->addWidget(m_pPage);
    pResultRow->addLayout(pResultCol, 1);
    if (pResultSide)
        pResultRow->addWidget(pResultSide);
    m_pMain->addLayout(pResultRow, 1);
}

void MixDetectionRecordFrame::InitConnect()
{
    connect(m_pTable, &QTableWidget::cellDoubleClicked, this, &MixDetectionRecordFrame::ItemDoubleClicked);
    connect(m_pPage, &CommonPageControlWdt::page_search, this, &MixDetectionRecordFrame::PageSearch);
}

QPushButton* MixDetectionRecordFrame::QuickButton(int nDays) const
{
    return m_pQuick->Button(nDays);
}

QComboBox* MixDetectionRecordFrame::Box(const char* pszName) const
{
    // Compares the names in the specs, not the object names of the widgets; an unknown name gives
    // null.
    for (size_t i = 0; i < m_vecSpecs.size(); ++i) {
        if (qstrcmp(m_vecSpecs[i].pszName, pszName) == 0)
            return m_vecBoxes[i];
    }
    return nullptr;
}

// Today counts as one of the nDays, hence the minus one: 3 on 10 June gives 8 June 00:00:00 to 10
// June 23:59:59. Seven days of 86400 seconds less one make 604799, which is within kMaxSpan.
void MixDetectionRecordFrame::SetQuickRange(int nDays)
{
    const QDate today = Now().date();
    m_pStartEdit->setDateTime(QDateTime(today.addDays(-(nDays - 1)), QTime(0, 0, 0)));
    m_pEndEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    m_pQuick->Check(nDays);
}

void MixDetectionRecordFrame::on_btnToday_clicked()
{
    SetQuickRange(1);
}

void MixDetectionRecordFrame::on_btnLast3Days_clicked()
{
    SetQuickRange(3);
}

void MixDetectionRecordFrame::on_btnLast7Days_clicked()
{
    SetQuickRange(7);
}

// The tab's own fields are reset first, then index 0 selects All in the filled boxes. Only the
// form changes here: the cards and the stored condition stay, so paging after a Reset still
// follows the last search.
void MixDetectionRecordFrame::ResetCondition()
{
    ResetFilters();
    for (QComboBox* pBox : m_vecBoxes)
        pBox->setCurrentIndex(0);
    m_pChnEdit->clear();
    m_pQuick->Check(0);
    // The end of today by the clock, also on a day with a clock change.
    const QDate today = Now().date();
    m_pStartEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pEndEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

void MixDetectionRecordFrame::on_resetBtn_clicked()
{
    ResetCondition();
}

void MixDetectionRecordFrame::AppendItem(std::list<CAlarmQueryCondItem>& lst, int nKey, int nOp,
                                         const std::string& strValue)
{
    CAlarmQueryCondItem oItem;
    oItem.nKey = nKey;
    oItem.nOperator = nOp;
    oItem.strValue = strValue;
    lst.push_back(oItem);
}

// The items have a fixed order: the tab's lead items, the channel, the boxes, the tab's trail
// items and last the time. An empty channel or a box left on All adds nothing.
std::list<CAlarmQueryCondItem> MixDetectionRecordFrame::BuildItems() const
{
    std::list<CAlarmQueryCondItem> lst;
    LeadItems(lst);
    const QString strChannel = m_pChnEdit->text();
    if (!strChannel.isEmpty())
        AppendItem(lst, MixedKey::kCamera, CondOp::kContains, strChannel.toStdString());
    // The order comes from m_vecItemOrder, not from the grid. A box whose key is absent from that
    // list never gives an item, so a new box needs its key in both.
    for (int nKey : m_vecItemOrder) {
        for (size_t i = 0; i < m_vecSpecs.size(); ++i) {
            if (m_vecSpecs[i].nKey != nKey)
                continue;
            const int nCode = m_vecBoxes[i]->currentData().toInt();
            // An empty box has index -1, and its invalid data converts to 0, which would pass for
            // code 0; the index test keeps it out. Data of -1 is the All entry.
            if (m_vecBoxes[i]->currentIndex() >= 0 && nCode != -1)
                AppendItem(lst, nKey, CondOp::kEqual, std::to_string(nCode));
        }
    }
    TrailItems(lst);
    AppendItem(lst, MixedKey::kTime, CondOp::kFrom, std::to_string(m_pStartEdit->dateTime().toSecsSinceEpoch()));
    AppendItem(lst, MixedKey::kTime, CondOp::kTo, std::to_string(m_pEndEdit->dateTime().toSecsSinceEpoch()));
    AppendItem(lst, MixedKey::kTime, CondOp::kClosing, std::string());
    return lst;
}

void MixDetectionRecordFrame::on_queryBtn_clicked()
{
    if (!CheckTimeRange(m_pStartEdit->dateTime().toSecsSinceEpoch(), m_pEndEdit->dateTime().toSecsSinceEpoch(),
                        kMaxSpan))
        return;
    CAlarmQueryCond cond;
    cond.nCount = m_pPage->GetPerPageNum();
    cond.nStart = 0;
    cond.lstItem = BuildItems();
    RunQuery(cond, true);
}

void MixDetectionRecordFrame::PageSearch(uint start, uint count)
{
    // Before a Search there is no condition to page through.
    if (!m_bSearched)
        return;
    // Starts from the stored condition, not from the form, so fields edited since the last Search
    // do not affect paging. It is a copy: if the query fails, m_oCond still describes the page on
    // show.
    CAlarmQueryCond cond = m_oCond;
    cond.nStart = start;
    cond.nCount = count;
    RunQuery(cond, false);
}

// On failure the old records, table and condition stay together, which relies on QueryRecords
// leaving its list alone. An open dialog keeps its index across pages: at index 3 with a new page
// of 3 records, 4 does not exist and the next step is disabled, while 2 exists and the previous
// step stays enabled.
bool MixDetectionRecordFrame::RunQuery(const CAlarmQueryCond& cond, bool bNewSearch)
{
    int nTotal = 0;
    const int nRet = QueryRecords(cond, nTotal);
    if (nRet != 0) {
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
        emit sigQueried(nRet);
        return false;
    }
    m_oCond = cond;
    // Later pages read what this search found, not what arrived after it.
    if (bNewSearch && RecordCount() > 0)
        QueryTimeBound::CloseAt(m_oCond, NewestTime());
    m_bSearched = true;
    if (bNewSearch)
        m_pPage->Reset();
    // Set after the reset, so the bar ends with the figures of this answer. A negative total is
    // raised to 0, because -1 cast to uint would read 4294967295.
    m_pPage->SetPageInfo(cond.nStart, uint(RecordCount()), uint(qMax(nTotal, 0)));
    FillTable();
    PageReplaced();
    // An open dialog keeps its record; its steps now lead into this page.
    if (m_pDetail && m_pDetail->isVisible())
        m_pDetail->SetStepButtons(m_nRecordIndex + 1 >= 0 && m_nRecordIndex + 1 < RecordCount(),
                                  m_nRecordIndex - 1 >= 0 && m_nRecordIndex - 1 < RecordCount());
    emit sigQueried(0);
    return true;
}

void MixDetectionRecordFrame::FillTable()
{
    m_pTable->clear();
    m_pTable->setRowCount(0);
    m_pTable->setColumnCount(m_nColumns);
    const int nCount = RecordCount();
    // 12 cards in 5 columns give 12 / 5 + 1 = 3 rows; 10 cards also give 3, the last one without
    // cards. Card 7 then lies in row 1, column 2.
    m_pTable->setRowCount(RowCount(nCount, m_nColumns));
    for (int i = 0; i < nCount; ++i) {
        // The empty item marks the cell as taken: the click handlers treat a cell without an item
        // as holding no card. The table owns both the item and the card.
        auto* pItem = new QTableWidgetItem;
        QWidget* pCard = NewCard(i, m_pTable);
        m_pTable->setCellWidget(i / m_nColumns, i % m_nColumns, pCard);
        m_pTable->setItem(i / m_nColumns, i % m_nColumns, pItem);
    }
    m_pTable->resizeRowsToContents();
    m_pTable->resizeColumnsToContents();
}

void MixDetectionRecordFrame::ItemDoubleClicked(int row, int column)
{
    if (row < 0 || column < 0 || column >= m_nColumns || !m_pTable->item(row, column))
        return;
    const int nIndex = row * m_nColumns + column;
    if (nIndex >= RecordCount())
        return;
    m_nRecordIndex = nIndex;
    ShowDetail();
}

void MixDetectionRecordFrame::OnNextClicked()
{
    if (m_nRecordIndex + 1 >= RecordCount())
        return;
    ++m_nRecordIndex;
    ShowDetail();
}

void MixDetectionRecordFrame::OnLastClicked()
{
    // After paging to a shorter page the index may lie past its end: from index 9 on a page of 3
    // records, 8 does not exist either and the click does nothing.
    if (m_nRecordIndex - 1 < 0 || m_nRecordIndex - 1 >= RecordCount())
        return;
    --m_nRecordIndex;
    ShowDetail();
}

void MixDetectionRecordFrame::ShowDetail()
{
    const int nCount = RecordCount();
    if (m_nRecordIndex < 0 || m_nRecordIndex >= nCount)
        return;
    // The dialog is created once and kept. Connecting only here matters, since a second connection
    // would make one click step twice.
    if (!m_pDetail) {
        m_pDetail = new MixDetectionNoVehDetail(this);
        connect(m_pDetail, &MixDetectionNoVehDetail::sig_next, this, &MixDetectionRecordFrame::OnNextClicked);
        connect(m_pDetail, &MixDetectionNoVehDetail::sig_last, this, &MixDetectionRecordFrame::OnLastClicked);
    }
    // Filled before it is measured, so that minimumSizeHint below can count this record's content.
    FillDetail(m_pDetail, m_nRecordIndex, m_nRecordIndex < nCount - 1, m_nRecordIndex > 0);
    // While stepping, a dialog already open stays where the user has put it.
    if (m_pDetail->isVisible())
        return;
    // A window of its own: the tab's size (no smaller than its content),
    // centred on the tab, inside the screen.
    const QSize szDetail = m_szDetail.expandedTo(m_pDetail->minimumSizeHint());
    m_pDetail->resize(szDetail);
    QScreen* pScreen = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect rcTab(mapToGlobal(QPoint(0, 0)), size());
    const QRect rc = DialogGeometry::OpeningGeometry(rcTab, pScreen ? pScreen->availableGeometry() : QRect(),
                                                     szDetail, QSize());
    m_pDetail->resize(rc.size());
    m_pDetail->move(rc.topLeft());
    m_pDetail->show();
}

// Clearing m_bSearched is what stops the paging: m_oCond keeps its old value, but PageSearch no
// longer gets to it. m_nRecordIndex also stays, and the next double click on a card sets it before
// it is used.
void MixDetectionRecordFrame::ResetPage()
{
    m_pTable->clear();
    m_pTable->setRowCount(0);
    ClearRecords();
    ResetCondition();
    m_pPage->Reset();
    m_bSearched = false;
    if (m_pDetail)
        m_pDetail->hide();
}
