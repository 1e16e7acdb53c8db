#include "face_recordpage.h"

#include "face_recordexport.h"
#include "face_recordquery.h"
#include "framework/popinfo.h"
#include "framework/progressbardialog.h"
#include "framework/query_timebound.h"
#include "framework/taskthread.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/dialogs/file_dialogs.h"
#include "widgets/pictures/pictablewidget.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

using namespace FaceRecordQuery;

namespace {

FaceRecordPage::TodayFn& todayFn()
{
    static FaceRecordPage::TodayFn s_fn;
    return s_fn;
}

QDate today()
{
    return todayFn() ? todayFn()() : QDate::currentDate();
}

// One page of records.
class FaceRecordSearchTask : public TaskThread
{
public:
    FaceRecordSearchTask(const CAlarmQueryCond& cond, tagFaceRecordType type) : m_cond(cond), m_type(type) {}
    CAlarmQueryCond m_cond;
    tagFaceRecordType m_type;
    unsigned int m_nTotal = 0;
    std::list<CFaceRecordLogInfo> m_lstRecords;

protected:
    int DoTask() override
    {
        return CServiceManager::GetInstance()->FaceAlarmGetElement(m_cond, m_type, m_nTotal, m_lstRecords);
    }
};

QPushButton* button(const QString& text, const char* pszName, QWidget* parent)
{
    auto* pBtn = new QPushButton(text, parent);
    pBtn->setObjectName(QString::fromLatin1(pszName));
    return pBtn;
}

} // namespace

void FaceRecordPage::SetTodayFunction(TodayFn fn)
{
    todayFn() = std::move(fn);
}

FaceRecordPage::FaceRecordPage(tagFaceRecordType type, QWidget* parent) : RecognitionRecordPage(parent), m_type(type)
{
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setContentsMargins(10, 0, 0, 0);
    pRoot->setSpacing(0);

    oSearchPanel = new QFrame(this);
    oSearchPanel->setObjectName(QStringLiteral("oSearchPanel"));
    auto* pSearch = new QHBoxLayout(oSearchPanel);
    pSearch->setContentsMargins(10, 10, 10, 10);
    m_pCondGrid = new QGridLayout;
    m_pCondGrid->setHorizontalSpacing(10);
    m_pCondGrid->setVerticalSpacing(15);
    pSearch->addLayout(m_pCondGrid, 1);
    pRoot->addWidget(oSearchPanel);

    oStartTimeEdit = new QDateTimeEdit(oSearchPanel);
    oStartTimeEdit->setObjectName(QStringLiteral("oStartTimeEdit"));
    oEndTimeEdit = new QDateTimeEdit(oSearchPanel);
    oEndTimeEdit->setObjectName(QStringLiteral("oEndTimeEdit"));
    for (QDateTimeEdit* pEdit : {oStartTimeEdit, oEndTimeEdit}) {
        pEdit->setMinimumWidth(160);
        pEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        pEdit->setCalendarPopup(true);
    }
    btnToday = button(tr("Today"), "btnToday", oSearchPanel);
    btnLast7Days = button(tr("Last 7 days"), "btnLast7Days", oSearchPanel);
    btnLast1Month = button(tr("Last 30 days"), "btnLast1Month", oSearchPanel);
    for (QPushButton* pBtn : {btnToday, btnLast7Days, btnLast1Month})
        pBtn->setCheckable(true);

    m_pButtonRow = new QHBoxLayout;
    m_pButtonRow->setSpacing(6);
    m_pButtonRow->addStretch();
    queryBtn = button(tr("Search"), "queryBtn", this);
    resetBtn = button(tr("Reset"), "resetBtn", this);
    m_pButtonRow->addWidget(queryBtn);
    m_pButtonRow->addWidget(resetBtn);
    m_pButtonRow->setContentsMargins(0, 0, 10, 4);
    pRoot->addLayout(m_pButtonRow);
    auto* pLine = new QFrame(this);
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);
    pRoot->addWidget(pLine);

    auto* pResult = new QHBoxLayout;
    pResult->setSpacing(0);
    auto* pColumn = new QVBoxLayout;
    pColumn->setSpacing(0);
    auto* pExportRow = new QHBoxLayout;
    pExportRow->setContentsMargins(0, 4, 0, 10);
    exportBtn = new CustomIconBtn(this);
    exportBtn->setObjectName(QStringLiteral("exportBtn"));
    exportBtn->setText(tr("Export"));
    exportBtn->setIconSize(QSize(24, 24));
    exportBtn->SetIconFiles(QStringLiteral(":/pic/button/export_normal.png"),
                            QStringLiteral(":/pic/button/export_active.png"), QString());
    pExportRow->addWidget(exportBtn);
    pExportRow->addStretch();
    pColumn->addLayout(pExportRow);
    tableWidget = new PicTableWidget(this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setFrameShape(QFrame::NoFrame);
    tableWidget->setAutoScrollMargin(60);
    tableWidget->verticalHeader()->hide();
    pColumn->addWidget(tableWidget, 1);

    downframe = new QFrame(this);
    auto* pPaging = new QHBoxLayout(downframe);
    pPaging->addStretch();
    labelTotal = new QLabel(tr("Total 0"), downframe);
    labelTotal->setObjectName(QStringLiteral("labelTotal"));
    pPaging->addWidget(labelTotal);
    pPaging->addSpacing(40);
    perPageNumberCombo = new QComboBox(downframe);
    perPageNumberCombo->setObjectName(QStringLiteral("perPageNumberCombo"));
    perPageNumberCombo->setMaximumWidth(50);
    perPageNumberCombo->addItems({QStringLiteral("16"), QStringLiteral("24"), QStringLiteral("32")});
    pPaging->addWidget(perPageNumberCombo);
    pPaging->addWidget(new QLabel(tr("Per Page"), downframe));
    pPaging->addSpacing(15);
    homeBtn = button(QString(), "homeBtn", downframe);
    prevBtn = button(QString(), "prevBtn", downframe);
    nextBtn = button(QString(), "nextBtn", downframe);
    lastBtn = button(QString(), "lastBtn", downframe);
    for (QPushButton* pBtn : {homeBtn, prevBtn, nextBtn, lastBtn})
        pPaging->addWidget(pBtn);
    pageEdit = new CustomEdit(downframe);
    pageEdit->setObjectName(QStringLiteral("pageEdit"));
    // 40 pixels hold a four-digit page number.
    pageEdit->setMinimumWidth(40);
    pageEdit->setMaximumWidth(60);
    pageEdit->setValidator(new QIntValidator(pageEdit));
    pageEdit->setText(QStringLiteral("1"));
    pPaging->addWidget(pageEdit);
    totalNumberLable = new QLabel(QStringLiteral("/1"), downframe);
    totalNumberLable->setObjectName(QStringLiteral("totalNumberLable"));
    totalNumberLable->setMinimumWidth(30);
    pPaging->addWidget(totalNumberLable);
    pPaging->addSpacing(20);
    SetPagingBar(pageEdit, totalNumberLable, homeBtn, prevBtn, nextBtn, lastBtn);
    pColumn->addWidget(downframe);
    pResult->addLayout(pColumn, 1);

    frame = new QFrame(this);
    auto* pShow = new QVBoxLayout(frame);
    pShow->setContentsMargins(0, 0, 0, 0);
    btnShow = button(QString(), "btnShow", frame);
    btnShow->setCheckable(true);
    pShow->addWidget(btnShow);
    pResult->addWidget(frame);
    frameDetail = new QFrame(this);
    frameDetail->setObjectName(QStringLiteral("frameDetail"));
    m_pDetailLayout = new QHBoxLayout(frameDetail);
    m_pDetailLayout->setContentsMargins(0, 0, 0, 0);
    pResult->addWidget(frameDetail);
    pRoot->addLayout(pResult, 1);
}

FaceRecordPage::~FaceRecordPage()
{
    // A running page request deletes itself when it returns.
    if (m_pSearch) {
        disconnect(m_pSearch, nullptr, this, nullptr);
        m_pSearch->Abandon();
        m_pSearch = nullptr;
    }
    // The export stops before its next block; the thread's own destructor
    // waits for that block only.
    if (m_pExportThread) {
        disconnect(m_pExportThread, nullptr, this, nullptr);
        m_pExportThread->OnSetExportStop(true);
        delete m_pExportThread;
    }
    delete m_pProgressDlg;
}

void FaceRecordPage::FinishSetup()
{
    QMetaObject::connectSlotsByName(this);
    // Style names after the slots are bound by the designer names.
    queryBtn->setObjectName(QStringLiteral("btnFirst"));
    resetBtn->setObjectName(QStringLiteral("btnFour"));
    homeBtn->setObjectName(QStringLiteral("FirstPage"));
    prevBtn->setObjectName(QStringLiteral("PrevPage"));
    nextBtn->setObjectName(QStringLiteral("NextPage"));
    lastBtn->setObjectName(QStringLiteral("LastPage"));
    downframe->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    for (QPushButton* pBtn : {btnToday, btnLast7Days, btnLast1Month})
        pBtn->setObjectName(QStringLiteral("QuickSearchBtn"));
    btnShow->setObjectName(QStringLiteral("btnHideVertical"));
    frame->setObjectName(QStringLiteral("PanelFrame5_1"));
    frameDetail->setObjectName(QStringLiteral("PanelFrame5_1"));

    connect(tableWidget, &PicTableWidget::picClicked, this, &FaceRecordPage::OnCellClicked);
    connect(pageEdit, &QLineEdit::editingFinished, this, &FaceRecordPage::setCurrentPage);
    connect(perPageNumberCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FaceRecordPage::OnPerPageChanged);
    connect(btnToday, &QPushButton::pressed, this, [this]() { QuickRange(kToday); });
    connect(btnLast7Days, &QPushButton::pressed, this, [this]() { QuickRange(kLast7Days); });
    connect(btnLast1Month, &QPushButton::pressed, this, [this]() { QuickRange(kLast30Days); });

    const QDate day = today();
    oStartTimeEdit->setDateTime(QDateTime(day, QTime(0, 0, 0)));
    oEndTimeEdit->setDateTime(QDateTime(day, QTime(23, 59, 59)));
    frameDetail->hide();
    btnShow->setChecked(false);
    btnShow->hide();
    UpdatePaging();
}

int FaceRecordPage::PageSize() const
{
    return qMax(1, perPageNumberCombo->currentText().toInt());
}

void FaceRecordPage::ResetPage()
{
    ResetConditions();
    m_listRecord.clear();
    tableWidget->clear();
    tableWidget->setRowCount(0);
    m_lSelectedId = -1;
    frameDetail->hide();
    m_bAutoShowDetail = true;
    btnShow->setChecked(false);
    btnShow->hide();
}

void FaceRecordPage::ResetConditions()
{
    ResetOwnConditions();
    const QDate day = today();
    oStartTimeEdit->setDate(day);
    oEndTimeEdit->setDateTime(QDateTime(day, QTime(23, 59, 59)));
    SetEditPage(1);
    totalNumberLable->setText(QStringLiteral("/1"));
    labelTotal->setText(tr("Total 0"));
    for (QPushButton* pBtn : {btnToday, btnLast7Days, btnLast1Month})
        pBtn->setChecked(false);
}

void FaceRecordPage::QuickRange(int nRange)
{
    QDateTime start, end;
    RangeOf(FaceRecordQuery::QuickRange(nRange), today(), start, end);
    oStartTimeEdit->setDateTime(start);
    oEndTimeEdit->setDateTime(end);
}

void FaceRecordPage::on_btnToday_clicked()
{
    btnToday->setChecked(true);
    btnLast7Days->setChecked(false);
    btnLast1Month->setChecked(false);
}

void FaceRecordPage::on_btnLast7Days_clicked()
{
    btnToday->setChecked(false);
    btnLast7Days->setChecked(true);
    btnLast1Month->setChecked(false);
}

void FaceRecordPage::on_btnLast1Month_clicked()
{
    btnToday->setChecked(false);
    btnLast7Days->setChecked(false);
    btnLast1Month->setChecked(true);
}

void FaceRecordPage::Search()
{
    if (!RangeValid(oStartTimeEdit->dateTime(), oEndTimeEdit->dateTime())) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("The start time should be earlier than the end time.")));
        return;
    }
    QueryPage(BuildCondition(), 1, true);
}

void FaceRecordPage::on_queryBtn_clicked()
{
    Search();
}

void FaceRecordPage::on_resetBtn_clicked()
{
    ResetConditions();
    Search();
}

void FaceRecordPage::QueryPage(const CAlarmQueryCond& cond, int nPage, bool bNewSearch)
{
    Request req;
    req.cond = cond;
    req.nPage = qMax(1, nPage);
    req.bNewSearch = bNewSearch;
    const quint32 size = quint32(PageSize());
    req.cond.nCount = size;
    req.cond.nStart = quint32(qMin<quint64>(quint64(req.nPage - 1) * size, 0xFFFFFFFFu));
    if (m_pSearch) {
        // The newest request runs once the one under way has returned.
        m_bPending = true;
        m_oPending = req;
        return;
    }
    m_oRunning = req;
    auto* pTask = new FaceRecordSearchTask(req.cond, m_type);
    m_pSearch = pTask;
    connect(pTask, &TaskThread::sig_Ended, this, &FaceRecordPage::OnSearchFinished, Qt::QueuedConnection);
    pTask->start();
}

void FaceRecordPage::OnSearchFinished()
{
    auto* pTask = static_cast<FaceRecordSearchTask*>(m_pSearch);
    m_pSearch = nullptr;
    if (!pTask)
        return;
    pTask->wait();
    const int rc = pTask->GetResult();
    const Request req = m_oRunning;
    const unsigned int total = pTask->m_nTotal;
    std::list<CFaceRecordLogInfo> records;
    records.swap(pTask->m_lstRecords);
    pTask->deleteLater();

    if (m_bPending) {
        m_bPending = false;
        const Request next = m_oPending;
        QueryPage(next.cond, next.nPage, next.bNewSearch);
        return;
    }
    if (rc != 0) {
        // The tiles, the total and the kept condition stay as they were.
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(rc)));
        UpdatePaging();
        emit sig_searchDone(rc);
        return;
    }
    m_cond = req.cond;
    if (req.bNewSearch && !records.empty())
        QueryTimeBound::CloseAt(m_cond, records.front().nTime);
    m_nTotal = total;
    if (req.bNewSearch)
        SearchAccepted();
    m_listRecord.clear();
    for (const CFaceRecordLogInfo& r : records)
        m_listRecord.append(r);
    SetEditPage(req.nPage);
    labelTotal->setText(RangeText(req.cond.nStart, m_listRecord.size(), m_nTotal));
    m_lSelectedId = -1;
    frameDetail->hide();
    btnShow->setChecked(false);
    btnShow->hide();
    UpdatePaging();
    FillTable();
    emit sig_searchDone(0);
}

void FaceRecordPage::UpdatePaging()
{
    RecognitionRecordPage::UpdatePaging(m_nTotal, PageSize());
}

void FaceRecordPage::GoToPage(int nPage)
{
    QueryPage(m_cond, nPage, false);
}

void FaceRecordPage::FillTable()
{
    tableWidget->clear();
    tableWidget->setRowCount(0);
    const int columns = Columns();
    tableWidget->setColumnCount(columns);
    int row = -1;
    for (int i = 0; i < m_listRecord.size(); ++i) {
        const int column = i % columns;
        if (column == 0) {
            ++row;
            tableWidget->insertRow(row);
        }
        QWidget* pTile = MakeTile(m_listRecord.at(i));
        tableWidget->setCellWidget(row, column, pTile);
        tableWidget->setColumnWidth(column, pTile->width() + 10);
        tableWidget->setRowHeight(row, pTile->height() + 10);
    }
    tableWidget->setRowCount(row + 1);
    if (m_lSelectedId != -1)
        tableWidget->SetCurrentId(m_lSelectedId);
}

void FaceRecordPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only a grid whose columns depend on the width is rebuilt.
    if (!m_listRecord.isEmpty() && tableWidget->columnCount() != Columns())
        FillTable();
}

void FaceRecordPage::OnCellClicked(COMMON_ID id)
{
    for (const CFaceRecordLogInfo& record : m_listRecord) {
        if (record.lId != id)
            continue;
        m_lSelectedId = id;
        ShowDetail(record);
        btnShow->show();
        if (m_bAutoShowDetail) {
            frameDetail->show();
            btnShow->setChecked(true);
        }
        return;
    }
}

void FaceRecordPage::on_btnShow_clicked()
{
    m_bAutoShowDetail = false;
    frameDetail->setVisible(!frameDetail->isVisible());
    btnShow->setChecked(frameDetail->isVisible());
}

void FaceRecordPage::on_exportBtn_clicked()
{
    if (m_nTotal == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please search first.")));
        return;
    }
    const QString strFile =
        FileDialogs::SaveFile(this, tr("Export To"), ExportName(), FileDialogs::Documents, ExportFilter());
    if (strFile.isEmpty())
        return;
    StartExport(strFile);
}

bool FaceRecordPage::StartExport(const QString& strFile)
{
    if (!m_pExportThread) {
        m_pExportThread = CreateExportThread();
        connect(m_pExportThread, &SuperExportThread::sig_exprotfinished, this, &FaceRecordPage::OnExprotFinished,
                Qt::QueuedConnection);
        connect(m_pExportThread, qOverload<int>(&SuperExportThread::sig_ShowErrMsg), this,
                qOverload<int>(&FaceRecordPage::slot_ShowErrMsg), Qt::QueuedConnection);
        connect(m_pExportThread, qOverload<PopMsg::Kind, QString>(&SuperExportThread::sig_ShowErrMsg), this,
                qOverload<PopMsg::Kind, QString>(&FaceRecordPage::slot_ShowErrMsg), Qt::QueuedConnection);
    }
    if (!m_pExportThread->SetExportFile(strFile))
        return false;
    m_pExportThread->SetCondition(m_cond);
    if (!m_pProgressDlg) {
        m_pProgressDlg = new ProgressBarDialog(parentWidget() ? parentWidget() : this, 100);
        m_pProgressDlg->SetTitle(ExportTitle());
        connect(m_pExportThread, &SuperExportThread::sig_progress, m_pProgressDlg,
                &ProgressBarDialog::OnChangeProgressByCurrentPos, Qt::QueuedConnection);
        connect(m_pProgressDlg, &ProgressBarDialog::sig_stop, this, &FaceRecordPage::OnStopExport,
                Qt::DirectConnection);
    }
    m_pProgressDlg->ResetProgress(100, true);
    m_pProgressDlg->setWindowModality(Qt::ApplicationModal);
    m_pProgressDlg->show();
    m_pExportThread->start();
    return true;
}

void FaceRecordPage::OnStopExport()
{
    if (m_pExportThread)
        m_pExportThread->OnSetExportStop(true);
}

void FaceRecordPage::OnExprotFinished(QString strFile, QString strPath, QString strConvertPath, int lResult)
{
    if (m_pProgressDlg)
        m_pProgressDlg->hide();
    SuperExportThread::ShowFinishedNotice(strFile, strPath, strConvertPath, lResult);
    emit sig_exportDone(lResult);
}

void FaceRecordPage::slot_ShowErrMsg(int lCode)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(lCode)));
}

void FaceRecordPage::slot_ShowErrMsg(PopMsg::Kind eKind, QString strMsg)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(eKind, strMsg));
}
