/*
 * Shows the passes of one person on one day, both taken from the attendance row it was opened
 * with. The constructor builds the widgets and ends with InitTable and InitQuery, which makes the
 * condition and runs the first search, so the dialog is filled before it is shown. Later page
 * changes alter only the window of that condition and search again. A successful search replaces
 * m_listRecords and redraws the person panel and the table from it.
 */
#include "accessctrl_attendance_detail.h"

#include "accessctrl_inoutrecord.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "widgets/tables/commonpagecontrolwdt.h"
#include "widgets/pictures/picture_decode.h"
#include "widgets/pictures/picture_enlarge.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Picture shown in place of a registered or captured photo that is absent or cannot be decoded.
const char kNoFacePic[] = ":/pic/bigbtn/no_facepic.png";

CAlarmQueryCondItem item(int key, int op, const QString& value)
{
    CAlarmQueryCondItem i;
    i.nKey = key;
    i.nOperator = op;
    i.strValue = value.toStdString();
    return i;
}

} // namespace

CAccessctrlAttendanceDetail::CAccessctrlAttendanceDetail(const CAttendanceRecord& record, QWidget* parent)
    : DialogEx(parent), m_record(record)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CAccessctrlAttendanceDetail"));
    resize(897, 546);
    SetTitle(tr("In & Out Details"));
    setWindowTitle(tr("In & Out Details"));
    SetCanMaximize(false);

    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, kTitleHeight, 0, 0);
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(0);
    pRow->setContentsMargins(20, 0, 20, 10);
    pOuter->addLayout(pRow);

    auto* pLeft = new QFrame(this);
    pLeft->setObjectName(QStringLiteral("frame_left"));
    auto* pLeftLayout = new QVBoxLayout(pLeft);
    pLeftLayout->setContentsMargins(0, 10, 0, 0);
    m_pPhoto = new PictureEnlarge(pLeft);
    m_pPhoto->setObjectName(QStringLiteral("widget"));
    m_pPhoto->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_pPhoto->setMinimumWidth(130);
    m_pPhoto->setMaximumWidth(130);
    pLeftLayout->addWidget(m_pPhoto);
    auto* pGrid = new QGridLayout;
    pGrid->setSpacing(6);
    auto label = [&](const char* name, const QString& text, int row, int col) {
        auto* p = new QLabel(text, pLeft);
        p->setObjectName(QLatin1String(name));
        pGrid->addWidget(p, row, col);
        return p;
    };
    label("label_Name", tr("Name"), 0, 0);
    m_pName = label("label_Name1", QString(), 0, 1);
    label("label_No", tr("Person No"), 1, 0);
    m_pNo = label("label_No1", QString(), 1, 1);
    label("label_Dep", tr("Department"), 2, 0);
    m_pDep = label("label_Dep1", QString(), 2, 1);
    // The empty third column takes the spare width, so captions and values stay together on the
    // left.
    pGrid->setColumnStretch(2, 1);
    pLeftLayout->addLayout(pGrid);
    pLeftLayout->addStretch(1);
    pRow->addWidget(pLeft);

    auto* pRight = new QFrame(this);
    pRight->setObjectName(QStringLiteral("frame_right"));
    auto* pRightLayout = new QVBoxLayout(pRight);
    pRightLayout->setSpacing(10);
    pRightLayout->setContentsMargins(20, 10, 0, 0);
    m_pTable = new QTableWidget(pRight);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    pRightLayout->addWidget(m_pTable, 1);
    m_pPageBar = new CommonPageControlWdt(pRight);
    m_pPageBar->setObjectName(QStringLiteral("widget_bottom"));
    pRightLayout->addWidget(m_pPageBar);
    pRow->addWidget(pRight, 1);

    // InitTable gives the paging bar its page sizes, and InitQuery reads the chosen size from the
    // bar, so the order matters. The signal is connected after the first search, so the set-up
    // itself cannot start a second one.
    InitTable();
    InitQuery();
    connect(m_pPageBar, &CommonPageControlWdt::page_search, this, &CAccessctrlAttendanceDetail::OnPageChangeSearch);
}

void CAccessctrlAttendanceDetail::InitTable()
{
    m_pPhoto->Clear();
    m_pTable->setColumnCount(6);
    // The positions here are the column numbers FillRow writes to.
    m_pTable->setHorizontalHeaderLabels(
        {tr("No."), tr("Date"), tr("Time"), tr("Device"), tr("Direction"), tr("Captured Photo")});
    m_pTable->setShowGrid(false);
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_pTable->horizontalHeader()->setHighlightSections(false);
    m_pTable->verticalHeader()->setVisible(false);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pPageBar->SetPerPageItems({{QStringLiteral("20"), 20}, {QStringLiteral("30"), 30}, {QStringLiteral("50"), 50}});
    const QPixmap pix = FilePixmap(QLatin1String(kNoFacePic));
    if (!pix.isNull())
        m_pPhoto->SetPixMapFixedWidth(pix, 120);
}

// Makes the condition for the whole local day of the record, from 00:00:00 to 23:59:59, which is
// 86399 seconds later on a day of 24 hours. The date must read as yyyy-MM-dd; any other text gives
// false and leaves cond without items, so callers must check the result.
bool CAccessctrlAttendanceDetail::BuildCondition(const CAttendanceRecord& record, CAlarmQueryCond& cond)
{
    cond = CAlarmQueryCond();
    const QDate day = QDate::fromString(record.strDate, QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        return false;
    const QDateTime begin(day, QTime(0, 0, 0), Qt::LocalTime);
    const QDateTime end(day, QTime(23, 59, 59), Qt::LocalTime);
    cond.lstItem.push_back(item(ACS_KEY_TIME, ACS_OP_FROM, QString::number(begin.toSecsSinceEpoch())));
    cond.lstItem.push_back(item(ACS_KEY_TIME, ACS_OP_TO, QString::number(end.toSecsSinceEpoch())));
    // Exact: "contains" would take in every number holding this one.
    cond.lstItem.push_back(item(ACS_KEY_PERSON_NO, ACS_OP_EQUAL, record.strPersonId));
    cond.lstItem.push_back(item(ACS_KEY_TIME, ACS_OP_OLDEST_FIRST, QString()));
    return true;
}

// m_bValid records whether there is a condition to search with. With an unreadable date it is
// false, nothing is queried and OnPageChangeSearch ignores the paging bar.
void CAccessctrlAttendanceDetail::InitQuery()
{
    m_pPageBar->Reset();
    m_bValid = BuildCondition(m_record, m_cond);
    if (!m_bValid) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("The day %1 is not a valid date.").arg(m_record.strDate)));
        return;
    }
    m_cond.nCount = m_pPageBar->GetPerPageNum();
    m_cond.nStart = 0;
    SearchRecords();
}

void CAccessctrlAttendanceDetail::OnPageChangeSearch(uint ulStartNum, uint ulPageNumber)
{
    if (!m_bValid)
        return;
    m_cond.nCount = ulPageNumber;
    m_cond.nStart = ulStartNum;
    SearchRecords();
}

// Asks for one page. The answer goes into local variables first, so after an error the list and
// the table keep what they had.
void CAccessctrlAttendanceDetail::SearchRecords()
{
    std::list<CAcsPersonInoutRrecord> lst;
    unsigned total = 0;
    const int nRet = CServiceManager::GetInstance()->AcsFindInoutRecord(m_cond, lst, total);
    if (nRet != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return;
    }
    m_listRecords = std::move(lst);
    m_pPageBar->SetPageInfo(m_cond.nStart, uint(m_listRecords.size()), total);
    ShowRecords();
}

// Reads the label and not m_record, so the text is empty until ShowRecords has run.
QString CAccessctrlAttendanceDetail::ShownName() const
{
    return m_pName->text();
}

QString CAccessctrlAttendanceDetail::ShownNumber() const
{
    return m_pNo->text();
}

QString CAccessctrlAttendanceDetail::ShownDepartment() const
{
    return m_pDep->text();
}

// Redraws everything from m_record and m_listRecords. An empty list is valid: the person's texts
// still appear, with the placeholder picture and no rows.
void CAccessctrlAttendanceDetail::ShowRecords()
{
    m_pName->setText(m_record.strName);
    m_pNo->setText(m_record.strPersonId);
    m_pDep->setText(m_record.strDepartment);
    QPixmap pix;
    // Each pass carries the registered photo, and the first one is used. The empty test has to
    // stand first, as front() needs an element; the width test catches a picture that decoded to
    // nothing.
    if (m_listRecords.empty() || !LoadPicture(pix, m_listRecords.front().baRegisteredPhoto) || pix.width() <= 0)
        pix = FilePixmap(QLatin1String(kNoFacePic));
    m_pPhoto->SetPixMapFixedWidth(pix, 120);
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    int i = 0;
    for (const CAcsPersonInoutRrecord& r : m_listRecords) {
        // The row has to exist before its height and cells can be set.
        m_pTable->setRowCount(i + 1);
        m_pTable->setRowHeight(i, 100);
        FillRow(i, r);
        ++i;
    }
}

// Fills the six cells of an existing row. The table takes over the items and the cell widget, so
// nothing is deleted here.
void CAccessctrlAttendanceDetail::FillRow(int row, const CAcsPersonInoutRrecord& r)
{
    auto text = [&](int col, const QString& s) {
        auto* p = new QTableWidgetItem(s);
        p->setTextAlignment(Qt::AlignCenter);
        m_pTable->setItem(row, col, p);
    };
    QString strDir;
    GetDirectionText(r.nDirection, strDir);
    text(0, QString::number(row + 1));
    // The query is limited to this one day, so the date of the record holds for all rows and only
    // the time is taken from the pass.
    text(1, m_record.strDate);
    text(2, QString::fromStdString(CCommonUtil::GetLocalTimeString3(r.uTime)));
    text(3, QString::fromStdString(r.strDoorName));
    text(4, strDir);
    auto* pCell = new QWidget;
    auto* pLayout = new QHBoxLayout(pCell);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setAlignment(Qt::AlignCenter);
    auto* pPic = new PictureEnlarge(pCell);
    QPixmap pix;
    if (!LoadPicture(pix, r.baCapturedPhoto) || pix.width() <= 0) {
        pix = FilePixmap(QLatin1String(kNoFacePic));
        // Enlarging is turned off for the placeholder, which holds no captured detail.
        pPic->SetEnlargeEnabled(false);
    }
    pPic->SetPixMapFixedWidth(pix, 80);
    pLayout->addWidget(pPic);
    m_pTable->setCellWidget(row, 5, pCell);
}
