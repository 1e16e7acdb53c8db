#include "accessctrl_visitorinfo.h"
#include "accessctrl_listpane.h"

#include "accessctrl_visitorappoint.h"
#include "accessctrl_visitorpermission.h"
#include "accessctrl_visitorpermissionstatusdisplay.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "widgets/tables/commonpagecontrolwdt.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/tables/customtablewdt.h"
#include "widgets/dialogs/file_dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <tuple>

namespace {

void errorNotice(int rc)
{
    PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(rc));
}

void sysLog(int line, const char* text)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "accessctrl_visitorinfo",
                            line, text);
}

} // namespace

QStringList VisitorRecordExportThread::HeaderFields() const
{
    return {tr("Visitor's Name"), tr("Organization"), tr("Phone No."), tr("Person to Visit"), tr("Department")};
}

QStringList VisitorRecordExportThread::RecordFields(const CAcsPersonRegisterRecord& r)
{
    return {QString::fromStdString(r.strName), QString::fromStdString(r.strOrganization),
            QString::fromStdString(r.strPhone), QString::fromStdString(r.strIntervieweeName),
            QString::fromStdString(r.strDepartment)};
}

int VisitorRecordExportThread::QueryPage(const CAlarmQueryCond& cond, QList<QStringList>& rows, unsigned& total)
{
    std::list<CAcsPersonRegisterRecord> lst;
    const int rc = CServiceManager::GetInstance()->AcsFindPersonRegisterRecord(cond, lst, total);
    if (rc == 0) {
        for (const CAcsPersonRegisterRecord& r : lst)
            rows << RecordFields(r);
    }
    return rc;
}

AccessCtrlVisitorInfo::AccessCtrlVisitorInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessCtrlVisitorInfo"));
    auto* pMain = new QVBoxLayout(this);
    pMain->setSpacing(10);
    pMain->setContentsMargins(10, 10, 10, 0);

    auto* pSearchFrame = new QFrame(this);
    pSearchFrame->setFrameShape(QFrame::NoFrame);
    auto* pSearchRow = new QHBoxLayout(pSearchFrame);
    pSearchRow->setSpacing(10);
    pSearchRow->setContentsMargins(0, 0, 0, 0);
    m_pName = new CustomEdit(pSearchFrame);
    m_pName->setObjectName(QStringLiteral("lineEditName"));
    m_pInterviewee = new CustomEdit(pSearchFrame);
    m_pInterviewee->setObjectName(QStringLiteral("lineEditIntervieweeName"));
    for (CustomEdit* p : {m_pName, m_pInterviewee}) {
        p->setMinimumWidth(200);
        p->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        p->SetInputLimit(1, 20, 0);
    }
    pSearchRow->addWidget(new QLabel(tr("Visitor's Name"), pSearchFrame));
    pSearchRow->addWidget(m_pName);
    pSearchRow->addWidget(new QLabel(tr("Person to Visit"), pSearchFrame));
    pSearchRow->addWidget(m_pInterviewee);
    pSearchRow->addStretch();
    m_pBtnSearch = new QPushButton(tr("Search"), pSearchFrame);
    m_pBtnReset = new QPushButton(tr("Reset"), pSearchFrame);
    pSearchRow->addWidget(m_pBtnSearch);
    pSearchRow->addWidget(m_pBtnReset);
    pMain->addWidget(pSearchFrame);

    auto* pLine = new QFrame(this);
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);
    pMain->addWidget(pLine);

    auto* pBtnRow = new QHBoxLayout;
    pBtnRow->setSpacing(10);
    auto iconBtn = [this, pBtnRow](const QString& text, const char* icon) {
        auto* p = new CustomIconBtn(this);
        p->setText(text);
        p->SetIconFiles(QStringLiteral(":/pic/button/%1_normal.png").arg(QLatin1String(icon)),
                        QStringLiteral(":/pic/button/%1_active.png").arg(QLatin1String(icon)), QString());
        p->setIconSize(QSize(24, 24));
        p->setFixedHeight(30);
        pBtnRow->addWidget(p);
        return p;
    };
    m_pBtnEntry = iconBtn(tr("Sign In"), "visitor_entry");
    m_pBtnSignout = iconBtn(tr("Sign Out"), "visitor_sigout");
    m_pBtnExport = iconBtn(tr("Export"), "export");
    pBtnRow->addStretch();
    pMain->addLayout(pBtnRow);

    m_pTable = new CustomTableWdt(this);
    m_pTable->setObjectName(QStringLiteral("tableWdtVistorRecord"));
    pMain->addWidget(m_pTable, 1);
    m_pPageBar = new CommonPageControlWdt(this);
    m_pPageBar->setObjectName(QStringLiteral("wdt_bottom"));
    QMap<QString, uint> perPage;
    perPage.insert(QStringLiteral("20"), 20);
    perPage.insert(QStringLiteral("30"), 30);
    perPage.insert(QStringLiteral("50"), 50);
    m_pPageBar->SetPerPageItems(perPage);
    pMain->addWidget(m_pPageBar);

    m_pBtnSearch->setObjectName(QStringLiteral("btnFirst"));
    m_pBtnReset->setObjectName(QStringLiteral("btnFour"));
    for (CustomIconBtn* p : {m_pBtnEntry, m_pBtnSignout, m_pBtnExport})
        p->setObjectName(QStringLiteral("btnIcon"));

    m_pExport = new AccessExportRunner(this, [] { return new VisitorRecordExportThread; }, tr("Export Visitor Info"));

    connect(m_pBtnSearch, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::OnBtnSearch);
    connect(m_pBtnReset, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::OnResetCond);
    connect(m_pBtnEntry, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::OnVisitorEntry);
    connect(m_pBtnSignout, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::OnBtnSignout);
    connect(m_pBtnExport, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::OnExportVisitorRecord);
    connect(m_pPageBar, &CommonPageControlWdt::page_search, this, &AccessCtrlVisitorInfo::OnPageChangeSearch);
    connect(m_pTable, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ShowPermissions(row); });

    m_pTable->setColumnCount(7);
    m_pTable->setHorizontalHeaderLabels({QStringLiteral("\u221a"), tr("Visitor's Name"), tr("Organization"),
                                         tr("Phone No."), tr("Person to Visit"), tr("Department"), tr("Operation")});
    const int widths[] = {20, 160, 200, 160, 160, 200, 120};
    for (int i = 0; i < 7; ++i)
        m_pTable->setColumnWidth(i, widths[i]);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->horizontalHeader()->setHighlightSections(false);
    m_pTable->verticalHeader()->hide();
}

AccessCtrlVisitorInfo::~AccessCtrlVisitorInfo()
{
    delete m_pExport;
}

void AccessCtrlVisitorInfo::ResetPage()
{
    m_pName->clear();
    m_pInterviewee->clear();
    ClearTable();
}

void AccessCtrlVisitorInfo::BuildQueryCond()
{
    m_queryCond.lstItem.clear();
    if (!m_pName->text().isEmpty()) {
        CAlarmQueryCondItem item;
        item.nKey = ACS_KEY_NAME;
        item.nOperator = ACS_OP_CONTAINS;
        item.strValue = m_pName->text().toStdString();
        m_queryCond.lstItem.push_back(item);
    }
    if (!m_pInterviewee->text().isEmpty()) {
        CAlarmQueryCondItem item;
        item.nKey = ACS_KEY_INTERVIEWEE;
        item.nOperator = ACS_OP_CONTAINS;
        item.strValue = m_pInterviewee->text().toStdString();
        m_queryCond.lstItem.push_back(item);
    }
    m_queryCond.nStart = 0;
    m_queryCond.nCount = m_pPageBar->GetPerPageNum();
}

void AccessCtrlVisitorInfo::QueryRecords()
{
    std::list<CAcsPersonRegisterRecord> lst;
    unsigned total = 0;
    const int rc = CServiceManager::GetInstance()->AcsFindPersonRegisterRecord(m_queryCond, lst, total);
    if (rc != 0) {
        ClearTable();
        errorNotice(rc);
        return;
    }
    FillTable(lst);
    m_pPageBar->SetPageInfo(m_queryCond.nStart, uint(lst.size()), total);
}

void AccessCtrlVisitorInfo::ClearTable()
{
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    m_pPageBar->Reset();
}

void AccessCtrlVisitorInfo::FillTable(const std::list<CAcsPersonRegisterRecord>& lst)
{
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    for (const CAcsPersonRegisterRecord& r : lst)
        AddRecordRow(r);
}

void AccessCtrlVisitorInfo::AddRecordRow(const CAcsPersonRegisterRecord& record)
{
    const int row = m_pTable->rowCount();
    m_pTable->insertRow(row);
    m_pTable->setCellWidget(row, 0, new QCheckBox(m_pTable));
    auto* pCheck = new QTableWidgetItem;
    pCheck->setData(Qt::UserRole, qlonglong(record.nPersonId));
    m_pTable->setItem(row, 0, pCheck);
    const std::string* texts[] = {&record.strName, &record.strOrganization, &record.strPhone,
                                  &record.strIntervieweeName, &record.strDepartment};
    for (int i = 0; i < 5; ++i) {
        auto* pItem = new QTableWidgetItem(QString::fromStdString(*texts[i]));
        pItem->setTextAlignment(Qt::AlignCenter);
        if (i == 0)
            pItem->setData(Qt::UserRole, qlonglong(record.nPersonId));
        m_pTable->setItem(row, i + 1, pItem);
    }
    QPushButton *pEdit, *pStatus;
    std::tie(pEdit, pStatus) = AddRowButtons(m_pTable, row, 6, "IconBtn_Detail", tr("Edit"),
                                             "IconBtn_SearchPermissionStatus", tr("View Status"));
    connect(pEdit, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::OnBtnEditVisitorInfo);
    connect(pStatus, &QPushButton::clicked, this, &AccessCtrlVisitorInfo::slotDisVisPerStatus);
}

qint64 AccessCtrlVisitorInfo::RowPersonId(int row) const
{
    const QTableWidgetItem* pItem = m_pTable->item(row, 1);
    return pItem ? pItem->data(Qt::UserRole).toLongLong() : 0;
}

QPushButton* AccessCtrlVisitorInfo::EditButton(int row) const
{
    QWidget* pCell = m_pTable->cellWidget(row, 6);
    return pCell ? pCell->findChild<QPushButton*>(QStringLiteral("IconBtn_Detail")) : nullptr;
}

QPushButton* AccessCtrlVisitorInfo::StatusButton(int row) const
{
    QWidget* pCell = m_pTable->cellWidget(row, 6);
    return pCell ? pCell->findChild<QPushButton*>(QStringLiteral("IconBtn_SearchPermissionStatus")) : nullptr;
}

int AccessCtrlVisitorInfo::SenderRow() const
{
    auto* pBtn = qobject_cast<QPushButton*>(sender());
    if (!pBtn || !pBtn->parentWidget())
        return -1;
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        if (m_pTable->cellWidget(row, 6) == pBtn->parentWidget())
            return row;
    }
    return -1;
}

void AccessCtrlVisitorInfo::OnBtnSearch()
{
    BuildQueryCond();
    ClearTable();
    QueryRecords();
}

void AccessCtrlVisitorInfo::OnResetCond()
{
    m_pName->clear();
    m_pInterviewee->clear();
}

void AccessCtrlVisitorInfo::OnVisitorEntry()
{
    AccessCtrlVisitorAppointDetail dlg(window());
    dlg.SetMode(0);
    if (dlg.exec() == QDialog::Accepted)
        OnBtnSearch();
}

void AccessCtrlVisitorInfo::OnBtnSignout()
{
    if (m_pTable->rowCount() == 0) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select one item."));
        return;
    }
    int nChecked = 0;
    int nRow = -1;
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        // Rows are never hidden here, yet only what the operator sees counts.
        if (m_pTable->isRowHidden(row) || !m_pTable->IsRowChecked(row))
            continue;
        if (!m_pTable->item(row, 1)) {
            sysLog(__LINE__, "pItem is null");
            return;
        }
        ++nChecked;
        nRow = row;
    }
    if (nChecked != 1) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select one item."));
        return;
    }
    OpenVisitor(RowPersonId(nRow), PurposeSignOut);
}

void AccessCtrlVisitorInfo::OpenVisitor(qint64 lPersonId, Purpose ePurpose)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CAcsPersonInfo info;
    info.lPersonId = lPersonId;
    int rc = pSvc->AcsGetPersonInfo(info);
    if (rc != 0) {
        errorNotice(rc);
        return;
    }
    if (ePurpose == PurposeEdit) {
        CAcsPersonPermissionInfo permission;
        rc = pSvc->AcsGetPersonPermission(lPersonId, permission);
        if (rc != 0) {
            errorNotice(rc);
            return;
        }
        AccessCtrlVisitorAppointDetail dlg(window());
        dlg.SetMode(0);
        dlg.SetData(info, permission);
        if (dlg.exec() == QDialog::Accepted)
            OnBtnSearch();
        return;
    }
    AccessctrlVisitorBasicInfoDisplay dlg(this);
    dlg.SetVisitorInfo(info);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The page is read again, so that rows and pager count the visitors
    // left; a page emptied by the sign-out gives way to the one before.
    QueryRecords();
    if (m_pTable->rowCount() == 0 && m_queryCond.nStart > 0) {
        m_queryCond.nStart = m_queryCond.nStart > m_queryCond.nCount ? m_queryCond.nStart - m_queryCond.nCount : 0;
        QueryRecords();
    }
}

void AccessCtrlVisitorInfo::OnPageChangeSearch(uint ulStartNum, uint ulPageNumber)
{
    m_queryCond.nCount = ulPageNumber;
    m_queryCond.nStart = ulStartNum;
    QueryRecords();
}

void AccessCtrlVisitorInfo::OnBtnEditVisitorInfo()
{
    const int row = SenderRow();
    if (row < 0)
        return;
    if (!m_pTable->item(row, 1)) {
        sysLog(__LINE__, "Item is null");
        return;
    }
    OpenVisitor(RowPersonId(row), PurposeEdit);
}

void AccessCtrlVisitorInfo::slotDisVisPerStatus()
{
    const int row = SenderRow();
    if (row < 0)
        return;
    if (!m_pTable->item(row, 1)) {
        sysLog(__LINE__, "Item is null");
        return;
    }
    const qint64 id = RowPersonId(row);
    CAcsPersonPermissionInfo permission;
    const int rc = CServiceManager::GetInstance()->AcsGetPersonPermission(id, permission);
    if (rc != 0) {
        sysLog(__LINE__, "Error exit");
        errorNotice(rc);
        return;
    }
    AccessCtrlVisPerStaDisplay dlg(window());
    dlg.SetPermission(id, permission);
    dlg.exec();
}

void AccessCtrlVisitorInfo::ShowPermissions(int row)
{
    const QTableWidgetItem* pItem = m_pTable->item(row, 1);
    if (!pItem)
        return;
    CAcsPersonPermissionInfo permission;
    const int rc = CServiceManager::GetInstance()->AcsGetPersonPermission(RowPersonId(row), permission);
    if (rc != 0) {
        errorNotice(rc);
        return;
    }
    AccessCtrlVisitorPermissionDisplay dlg(window());
    dlg.SetName(pItem->text());
    dlg.SetPermission(permission);
    dlg.exec();
}

void AccessCtrlVisitorInfo::OnExportVisitorRecord()
{
    if (m_pPageBar->GetTotalNum() == 0) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("Please search first."));
        return;
    }
    const QString strFile =
        FileDialogs::SaveFile(this, tr("Export To"), tr("Visitor Info"), FileDialogs::Documents, tr("*.csv"));
    if (!strFile.isEmpty())
        StartExport(strFile);
}

void AccessCtrlVisitorInfo::StartExport(const QString& strFile)
{
    m_pExport->Start(strFile, m_queryCond);
}
