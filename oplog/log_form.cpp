#include "log_form.h"

#include "log_export_thread.h"
#include "log_model.h"
#include "logdetailinfo_dlg.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/progressbardialog.h"
#include "framework/tableviewex.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/dialogs/file_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QCheckBox* newFilterCheck(QWidget* parent, const char* name)
{
    auto* pCheck = new QCheckBox(parent);
    pCheck->setObjectName(QLatin1String(name));
    return pCheck;
}

QString quoted(QString strText)
{
    strText.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + strText + QLatin1Char('\'');
}

} // namespace

LogForm::LogForm(QWidget* parent) : PageForm(parent)
{
    auto* pPageLayout = new QVBoxLayout(this);
    pPageLayout->setContentsMargins(0, 0, 0, 0);
    auto* pTop = new QFrame(this);
    pTop->setObjectName(QStringLiteral("logTopFrame"));
    pPageLayout->addWidget(pTop);
    auto* pLayout = new QVBoxLayout(pTop);

    auto* pFilters = new QGridLayout;
    // A filter cell: the check box (unless it shows in another cell), the
    // label and the field, which is enabled while the box is checked.
    auto addFilter = [&](int row, int col, QCheckBox* pCheck, const QString& strLabel, QWidget* pField,
                         bool bShowCheck = true) {
        auto* pCell = new QHBoxLayout;
        if (bShowCheck)
            pCell->addWidget(pCheck);
        auto* pLabel = new QLabel(strLabel, pTop);
        pLabel->setMinimumWidth(80);
        pCell->addWidget(pLabel);
        pCell->addWidget(pField, 1);
        pFilters->addLayout(pCell, row, col);
        pField->setEnabled(false);
        connect(pCheck, &QCheckBox::toggled, pField, &QWidget::setEnabled);
    };
    m_pUserCheck = newFilterCheck(pTop, "userCheckBox");
    m_pUserEdit = new CustomEdit(pTop);
    m_pUserEdit->setObjectName(QStringLiteral("editUser"));
    addFilter(0, 0, m_pUserCheck, tr("Username"), m_pUserEdit);
    m_pSubjectCheck = newFilterCheck(pTop, "subjectCheckBox");
    m_pSubject = new QComboBox(pTop);
    m_pSubject->setObjectName(QStringLiteral("cbxSubject"));
    addFilter(0, 1, m_pSubjectCheck, tr("Object"), m_pSubject);
    m_pDevNameCheck = newFilterCheck(pTop, "devNameCheckBox");
    m_pDevNameEdit = new CustomEdit(pTop);
    m_pDevNameEdit->setObjectName(QStringLiteral("editDevName"));
    addFilter(0, 2, m_pDevNameCheck, tr("Device Name"), m_pDevNameEdit);
    m_pOpCheck = newFilterCheck(pTop, "OpCheckBox");
    m_pOper = new QComboBox(pTop);
    m_pOper->setObjectName(QStringLiteral("cbxOper"));
    addFilter(1, 0, m_pOpCheck, tr("Operation"), m_pOper);
    m_pResultCheck = newFilterCheck(pTop, "ResultCheckBox");
    m_pResult = new QComboBox(pTop);
    m_pResult->setObjectName(QStringLiteral("cbxResult"));
    addFilter(1, 1, m_pResultCheck, tr("Result"), m_pResult);
    m_pTimeCheck = newFilterCheck(pTop, "timeCheckBox");
    m_pStartTime = new QDateTimeEdit(pTop);
    m_pStartTime->setObjectName(QStringLiteral("startTimeEdit"));
    m_pEndTime = new QDateTimeEdit(pTop);
    m_pEndTime->setObjectName(QStringLiteral("endTimeEdit"));
    addFilter(2, 0, m_pTimeCheck, tr("Start Time"), m_pStartTime);
    addFilter(2, 1, m_pTimeCheck, tr("End Time"), m_pEndTime, false);
    auto* pQueryCell = new QHBoxLayout;
    pQueryCell->addStretch();
    auto* pQuery = new QPushButton(tr("Query"), pTop);
    auto* pReset = new QPushButton(tr("Reset"), pTop);
    pQueryCell->addWidget(pQuery);
    pQueryCell->addWidget(pReset);
    pFilters->addLayout(pQueryCell, 2, 2);
    pLayout->addLayout(pFilters);

    auto* pLine = new QFrame(pTop);
    pLine->setFrameShape(QFrame::HLine);
    pLayout->addWidget(pLine);
    auto* pTools = new QHBoxLayout;
    auto* pDetail = new CustomIconBtn(pTop);
    pDetail->setObjectName(QStringLiteral("detailInfoBtn"));
    pDetail->setText(tr("Details"));
    pDetail->SetIconFiles(QStringLiteral(":/pic/button/detail_normal.png"), QString(), QString());
    auto* pExport = new CustomIconBtn(pTop);
    pExport->setObjectName(QStringLiteral("exportBtn"));
    pExport->setText(tr("Export"));
    pExport->SetIconFiles(QStringLiteral(":/pic/button/export_normal.png"),
                          QStringLiteral(":/pic/button/export_active.png"), QString());
    pTools->addWidget(pDetail);
    pTools->addWidget(pExport);
    pTools->addStretch();
    pLayout->addLayout(pTools);

    m_pTable = new TableViewEx(pTop);
    m_pTable->setObjectName(QStringLiteral("logTableView"));
    pLayout->addWidget(m_pTable, 1);

    auto* pPaging = new QHBoxLayout;
    m_pPageBox = new QComboBox(pTop);
    m_pPageBox->setObjectName(QStringLiteral("cbxPage"));
    m_pPageBox->setFixedSize(50, 20);
    pPaging->addWidget(m_pPageBox);
    pPaging->addWidget(new QLabel(tr("Per Page"), pTop));
    QPushButton* arrPage[4];
    const char* arrNames[4] = {"FirstPage", "PrevPage", "NextPage", "LastPage"};
    const char* arrTexts[4] = {"|<", "<", ">", ">|"};
    for (int i = 0; i < 4; ++i) {
        arrPage[i] = new QPushButton(QLatin1String(arrTexts[i]), pTop);
        arrPage[i]->setObjectName(QLatin1String(arrNames[i]));
        pPaging->addWidget(arrPage[i]);
    }
    auto* pRefresh = new QPushButton(pTop);
    pRefresh->setObjectName(QStringLiteral("IconToolBtn_Refresh"));
    pPaging->addWidget(pRefresh);
    m_pPageEdit = new CustomEdit(pTop);
    m_pPageEdit->setObjectName(QStringLiteral("pageEdit"));
    m_pPageEdit->setFixedWidth(50);
    pPaging->addWidget(m_pPageEdit);
    m_pPageLabel = new QLabel(QStringLiteral("/"), pTop);
    m_pPageLabel->setObjectName(QStringLiteral("pageLabel"));
    pPaging->addWidget(m_pPageLabel);
    pPaging->addStretch();
    pLayout->addLayout(pPaging);

    connect(pQuery, &QPushButton::clicked, this, &LogForm::on_queryBtn_clicked);
    connect(pReset, &QPushButton::clicked, this, &LogForm::on_resetBtn_clicked);
    connect(pDetail, &QPushButton::clicked, this, &LogForm::on_detailInfoBtn_clicked);
    connect(pExport, &QPushButton::clicked, this, &LogForm::on_exportBtn_clicked);
    connect(arrPage[0], &QPushButton::clicked, this, &LogForm::on_firstPageBtn_clicked);
    connect(arrPage[1], &QPushButton::clicked, this, &LogForm::on_prevBtn_clicked);
    connect(arrPage[2], &QPushButton::clicked, this, &LogForm::on_nextBtn_clicked);
    connect(arrPage[3], &QPushButton::clicked, this, &LogForm::on_lastBtn_clicked);
    connect(pRefresh, &QPushButton::clicked, this, &LogForm::on_refeshBtn_clicked);

    m_pStartTime->setDisplayFormat(QStringLiteral("yyyy/MM/ dd hh:mm"));
    m_pEndTime->setDisplayFormat(QStringLiteral("yyyy/MM/dd hh:mm"));
    pTop->setObjectName(QStringLiteral("PanelBackgroud"));
    setObjectName(QStringLiteral("PanelBackgroud1"));
    pRefresh->setObjectName(QStringLiteral("IconToolBtn_Refresh"));
    pQuery->setObjectName(QStringLiteral("btnFirst"));
    pReset->setObjectName(QStringLiteral("btnFour"));
    pLine->setObjectName(QStringLiteral("HorLine"));
    for (QComboBox* pBox : {m_pSubject, m_pOper, m_pResult, m_pPageBox})
        pBox->setView(new QListView(pBox));
    m_pUserEdit->SetInputLimit(1, 32, 0);
    m_pDevNameEdit->SetInputLimit(1, 32, 0);

    InitFilters();
    m_pLogModel = new LogModel(m_pTable, &m_lstLog, this);
    m_pTable->setModel(m_pLogModel);
    m_pTable->setColumnWidth(0, 200);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    connect(m_pTable, &QAbstractItemView::doubleClicked, this, &LogForm::readTableData_slot);
    connect(m_pPageEdit, &QLineEdit::editingFinished, this, &LogForm::setCurrentPage);
    connect(m_pTable, &QAbstractItemView::entered, this, &LogForm::mouseEnterLogView);
    connect(this, &LogForm::sigReset, this, &LogForm::on_resetBtn_clicked, Qt::QueuedConnection);
    QueryLog(QString());
    connect(m_pPageBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { on_cbxPage_currentIndexChanged(); });
    m_pPageBox->setCurrentIndex(1);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pPageEdit->setValidator(new QIntValidator(m_pPageEdit));

    m_pExport = new LogExportThread;
    m_pProgress = new ProgressBarDialog(this);
    m_pProgress->hide();
    connect(m_pExport, &SuperExportThread::sig_progress, m_pProgress, &ProgressBarDialog::OnChangeProgressByCurrentPosV1,
            Qt::QueuedConnection);
    connect(m_pProgress, &ProgressBarDialog::sig_stop, m_pExport, [this] { m_pExport->OnSetExportStop(true); },
            Qt::DirectConnection);
    connect(m_pExport, QOverload<int>::of(&SuperExportThread::sig_ShowErrMsg), this, &LogForm::ShowError,
            Qt::QueuedConnection);
    connect(m_pExport, QOverload<PopMsg::Kind, QString>::of(&SuperExportThread::sig_ShowErrMsg), this,
            [](PopMsg::Kind eKind, const QString& strMsg) { PopInfo::GetInstance()->ShowMsg(PopMsg(eKind, strMsg)); },
            Qt::QueuedConnection);
    connect(m_pExport, &SuperExportThread::sig_exprotfinished, this, &LogForm::OnExportFinished, Qt::QueuedConnection);

    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_OPERATION_LOG);
}

LogForm::~LogForm()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_OPERATION_LOG);
    m_pExport->OnSetExportStop(true);
    m_pExport->wait();
    delete m_pExport;
}

QString LogForm::TypeText(int nType)
{
    switch (nType) {
    case 0: return tr("Login/Logout");
    case 1: return tr("Configuration");
    case 2: return tr("Operation");
    default: return QString();
    }
}

QString LogForm::ModuleText(int nModule)
{
    switch (nModule) {
    case 0: return tr("Video Playing");
    case 1: return tr("Device Management");
    case 2: return tr("Storage");
    case 3: return tr("Alarm");
    case 4: return tr("User Management");
    case 5: return tr("System Configuration");
    case 6: return tr("Log Management");
    case 7: return tr("Login/Logout");
    case 8: return tr("PTZ");
    case 9: return tr("Video Wall");
    case 10: return tr("E-map");
    default: return QString();
    }
}

void LogForm::InitFilters()
{
    for (int i = 0; i <= 2; ++i)
        m_pSubject->addItem(TypeText(i), i);
    for (int i = 0; i <= 10; ++i)
        m_pOper->addItem(ModuleText(i), i);
    m_pResult->addItem(tr("Succeeded"), 1);
    m_pResult->addItem(tr("Failed"), 0);
    for (int n : {10, 20, 30})
        m_pPageBox->addItem(QString::number(n), n);
    m_pPageBox->setCurrentIndex(0);
    m_pStartTime->setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    m_pEndTime->setDateTime(QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)));
}

void LogForm::Update(CEventBean* pEvent)
{
    // Library thread: only hand the reset over.
    if (pEvent && pEvent->nType == EVENT_OPERATION_LOG_PURGED)
        emit sigReset();
}

void LogForm::ShowError(int nCode)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nCode)));
}

QString LogForm::FilterCondition() const
{
    QString strWhere;
    if (m_pSubjectCheck->isChecked() && m_pSubject->currentIndex() >= 0)
        TxtRc::AppendIntEqual(QStringLiteral("fl_log_type"), m_pSubject->currentData().toInt(), strWhere);
    if (m_pOpCheck->isChecked() && m_pOper->currentIndex() >= 0)
        TxtRc::AppendIntEqual(QStringLiteral("fl_log_module"), m_pOper->currentData().toInt(), strWhere);
    if (m_pUserCheck->isChecked() && !m_pUserEdit->text().isEmpty())
        TxtRc::AppendLike(QStringLiteral("fl_log_user"), m_pUserEdit->text(), strWhere);
    if (m_pResultCheck->isChecked() && m_pResult->currentIndex() >= 0)
        TxtRc::AppendIntCondition(m_pResult->currentData().toInt() == 1, QStringLiteral("fl_log_result"), 0, strWhere);
    if (m_pDevNameCheck->isChecked() && !m_pDevNameEdit->text().isEmpty())
        TxtRc::AppendLike(QStringLiteral("fl_log_devname"), m_pDevNameEdit->text(), strWhere);
    if (m_pTimeCheck->isChecked())
        TxtRc::AppendTimeRange(QStringLiteral("fl_log_time"), m_pStartTime->dateTime(), m_pEndTime->dateTime(), strWhere);
    return strWhere;
}

void LogForm::on_queryBtn_clicked()
{
    if (m_pTimeCheck->isChecked() && m_pStartTime->dateTime() >= m_pEndTime->dateTime()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("The start time should be earlier than the end time.")));
        return;
    }
    QueryLog(FilterCondition());
}

QString LogForm::UserRestriction(const CUserBean& user, const std::list<CUserBean>& lstUsers, QString strWhere)
{
    if (user.nUserLevel == 0)
        return strWhere;
    const QString strOwn = QString::fromStdString(user.strUserName);
    if (user.nUserLevel == 2) {
        TxtRc::AppendTextCondition(true, QStringLiteral("fl_log_user"), strOwn, strWhere);
        return strWhere;
    }
    QStringList lstNames;
    for (const CUserBean& u : lstUsers) {
        if (u.strUserName == user.strUserName || u.nUserLevel == 2)
            lstNames << quoted(QString::fromStdString(u.strUserName));
    }
    if (lstNames.isEmpty()) {
        // The user list could not be read: the own records at least.
        TxtRc::AppendTextCondition(true, QStringLiteral("fl_log_user"), strOwn, strWhere);
        return strWhere;
    }
    if (!strWhere.isEmpty())
        strWhere += QStringLiteral("AND ");
    strWhere += QStringLiteral("fl_log_user IN (") + lstNames.join(QLatin1Char(',')) + QStringLiteral(") ");
    return strWhere;
}

void LogForm::QueryLog(QString strCondition)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CUserBean user;
    pSvc->SessionQueryUserInfo(user);
    std::list<CUserBean> lstUsers;
    if (user.nUserLevel != 0 && user.nUserLevel != 2)
        pSvc->UserQueryNames(lstUsers);
    strCondition = UserRestriction(user, lstUsers, strCondition);
    m_uTotalCount = 0;
    unsigned uCount = 0;
    if (const int rc = pSvc->LogQueryElement(strCondition.toUtf8().constData(), &uCount)) {
        ShowError(rc);
        return;
    }
    m_uTotalCount = uCount;
    on_cbxPage_currentIndexChanged();
}

void LogForm::on_cbxPage_currentIndexChanged(const QString&)
{
    m_nPageSize = qMax(1, m_pPageBox->currentData().toInt());
    const quint32 uSize = static_cast<quint32>(m_nPageSize);
    m_uPageCount = m_uTotalCount / uSize + (m_uTotalCount % uSize ? 1 : 0);
    m_uCurPage = 0;
    on_refeshBtn_clicked();
}

void LogForm::on_resetBtn_clicked()
{
    for (QCheckBox* pCheck : {m_pUserCheck, m_pSubjectCheck, m_pDevNameCheck, m_pOpCheck, m_pResultCheck, m_pTimeCheck})
        pCheck->setChecked(false);
    on_queryBtn_clicked();
}

void LogForm::on_detailInfoBtn_clicked()
{
    const int nRow = m_pTable->currentIndex().row();
    if (nRow < 0 || nRow >= m_lstLog.size()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please select a record.")));
        return;
    }
    LogDetailInfoDlg dlg(this);
    dlg.SetInfo(m_pLogModel->index(nRow, 0).data().toString(), m_pLogModel->index(nRow, 1).data().toString(),
                m_pLogModel->index(nRow, 2).data().toString());
    dlg.exec();
}

void LogForm::readTableData_slot(const QModelIndex&)
{
    on_detailInfoBtn_clicked();
}

void LogForm::on_firstPageBtn_clicked()
{
    m_uCurPage = 0;
    on_refeshBtn_clicked();
}

void LogForm::on_prevBtn_clicked()
{
    if (m_uCurPage == 0)
        return;
    --m_uCurPage;
    on_refeshBtn_clicked();
}

void LogForm::on_nextBtn_clicked()
{
    if (m_uCurPage + 1 >= m_uPageCount)
        return;
    ++m_uCurPage;
    on_refeshBtn_clicked();
}

void LogForm::on_lastBtn_clicked()
{
    if (m_uPageCount == 0)
        return;
    m_uCurPage = m_uPageCount - 1;
    on_refeshBtn_clicked();
}

void LogForm::setCurrentPage()
{
    bool ok = false;
    qint64 nPage = m_pPageEdit->text().toLongLong(&ok);
    if (!ok)
        nPage = 0;
    if (nPage < 1) {
        nPage = 1;
        m_pPageEdit->setText(QStringLiteral("1"));
    }
    if (nPage > qint64(m_uPageCount)) {
        nPage = m_uPageCount;
        m_pPageEdit->setText(QString::number(m_uPageCount));
    }
    // No pages: page 0, never one below it.
    m_uCurPage = nPage > 0 ? static_cast<quint32>(nPage - 1) : 0;
    on_refeshBtn_clicked();
}

void LogForm::on_refeshBtn_clicked()
{
    m_lstLog.clear();
    if (m_uTotalCount == 0) {
        m_pPageLabel->setText(QStringLiteral("/1"));
        m_pLogModel->Refresh();
        return;
    }
    std::list<CLogBean> lstPage;
    const int rc = CServiceManager::GetInstance()->LogGetElement(static_cast<int>(m_uCurPage * quint32(m_nPageSize)),
                                                                 static_cast<unsigned>(m_nPageSize), lstPage);
    if (rc != 0) {
        ShowError(rc);
        m_pLogModel->Refresh();
        return;
    }
    for (const CLogBean& rec : lstPage)
        m_lstLog << rec;
    if (m_pPageEdit->text().toUInt() != m_uCurPage + 1)
        m_pPageEdit->setText(QString::number(m_uCurPage + 1));
    m_pPageLabel->setText(QStringLiteral("/%1").arg(m_uPageCount));
    m_pLogModel->Refresh();
}

void LogForm::on_exportBtn_clicked()
{
    const QString strFile = FileDialogs::SaveFile(this, tr("Export Log"), QStringLiteral("Log File"),
                                                  FileDialogs::Documents, tr("log (*.csv)"));
    if (strFile.isEmpty())
        return;
    ExportTo(strFile);
}

bool LogForm::IsExporting() const
{
    return m_pExport->IsExporting();
}

bool LogForm::ExportTo(const QString& strFile)
{
    if (!m_pExport->SetExportFile(strFile))
        return false;
    m_pExport->SetTotal(m_uTotalCount);
    m_pProgress->ResetProgress(100, true);
    m_pProgress->show();
    m_pExport->start();
    return true;
}

void LogForm::OnExportFinished(QString, QString, QString, int nResult)
{
    m_pProgress->hide();
    if (nResult == SuperExportThread::EXPORT_SUCCEEDED)
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Logs exported successfully.")));
    emit sigExportFinished(nResult);
}

void LogForm::mouseEnterLogView(const QModelIndex& index)
{
    m_pLogModel->SetHoverRow(index.row());
}
