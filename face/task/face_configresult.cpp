#include "face/task/face_configresult.h"

#include "face/task/taskresultinfo_model.h"
#include "face/task/taskresultinfo_view.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"

#include <QFrame>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kStatusStyle = "QPushButton{border-image: url(%1);border: 0px;}";

} // namespace

FaceConfigResult::FaceConfigResult(COMMON_ID taskId, QWidget* parent) : DialogEx(parent), m_lTaskId(taskId)
{
    setObjectName(QStringLiteral("FaceConfigResult"));
    resize(760, 450);
    SetTitle(tr("Result"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, kTitleHeight, 0, 0);
    pOuter->setSpacing(0);
    auto* pBody = new QWidget(this);
    auto* pBodyLayout = new QVBoxLayout(pBody);
    pBodyLayout->setContentsMargins(20, 20, 20, 20);
    pBodyLayout->setSpacing(10);
    auto* pRow = new QHBoxLayout;
    m_pBtnStatus = new QPushButton(pBody);
    m_pBtnStatus->setObjectName(QStringLiteral("btnStatus"));
    m_pBtnStatus->setFixedSize(40, 40);
    m_pLabel = new QLabel(tr("Success"), pBody);
    m_pLabel->setObjectName(QStringLiteral("labelResult"));
    pRow->addWidget(m_pBtnStatus);
    pRow->addWidget(m_pLabel);
    pRow->addStretch();
    pBodyLayout->addLayout(pRow);
    m_pFrameDown = new QFrame(pBody);
    m_pFrameDown->setObjectName(QStringLiteral("frameDown"));
    auto* pDown = new QVBoxLayout(m_pFrameDown);
    pDown->setContentsMargins(0, 0, 0, 0);
    auto* pCaption = new QLabel(tr("Failure Records"), m_pFrameDown);
    pCaption->setMargin(5);
    m_pTable = new TaskResultInfoTableView(m_pFrameDown);
    m_pTable->setObjectName(QStringLiteral("tableView"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    pDown->addWidget(pCaption);
    pDown->addWidget(m_pTable);
    pBodyLayout->addWidget(m_pFrameDown, 1);
    pOuter->addWidget(pBody, 1);
    auto* pButtons = new QFrame(this);
    pButtons->setObjectName(QStringLiteral("PanelBackgroud8"));
    auto* pBtnLayout = new QHBoxLayout(pButtons);
    pBtnLayout->setContentsMargins(10, 10, 10, 10);
    pBtnLayout->addStretch();
    m_pBtnReMonitor = new QPushButton(tr("Retry"), pButtons);
    m_pBtnReMonitor->setObjectName(QStringLiteral("btnStep"));
    m_pBtnOk = new QPushButton(tr("OK"), pButtons);
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    pBtnLayout->addWidget(m_pBtnReMonitor);
    pBtnLayout->addWidget(m_pBtnOk);
    pOuter->addWidget(pButtons);
    connect(m_pBtnOk, &QPushButton::clicked, this, &FaceConfigResult::on_btnOk_clicked);
    connect(m_pBtnReMonitor, &QPushButton::clicked, this, &FaceConfigResult::on_btnReMonitor_clicked);
    if (m_lTaskId == -1)
        m_pBtnReMonitor->hide();
    m_pFrameDown->hide();
    m_pBtnStatus->setStyleSheet(QString::fromLatin1(kStatusStyle).arg(QStringLiteral(":/pic/status/warning.png")));
    TxtRc::SetDefaultButton(m_pBtnOk);

    m_pModel = new TaskResultInfoModelEx(m_pTable, &m_listShowInfo, this);
    m_pTable->setModel(m_pModel);
    m_pTable->setItemDelegate(new TaskResultInfoViewDelegate(m_pTable));
    m_pTable->setColumnWidth(0, 30);
    m_pTable->setColumnWidth(1, 150);
    m_pTable->setColumnWidth(2, 100);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setSortingEnabled(false);

    std::list<CFaceTaskDevResultInfo> results;
    const int rc = CServiceManager::GetInstance()->FaceGetTaskResult(results);
    if (rc != 0) {
        // Not "Success": the reason the result is unknown, nothing to retry.
        m_pLabel->setText(TxtErrCode::GetInstance()->GetErrText(rc));
        m_pBtnReMonitor->hide();
        return;
    }
    for (const CFaceTaskDevResultInfo& dev : results) {
        CFaceTaskDevResultInfo failed;
        failed.m_lDevId = dev.m_lDevId;
        failed.m_nResult = dev.m_nResult;
        for (const CBatchTaskResult& r : dev.m_listResult) {
            if (r.nResult != 0)
                failed.m_listResult.push_back(r);
        }
        if (!failed.m_listResult.empty())
            m_listDevResult.push_back(failed);
    }
    if (m_listDevResult.empty()) {
        m_pLabel->setText(tr("Operation succeeded."));
        m_pBtnStatus->setStyleSheet(QString::fromLatin1(kStatusStyle).arg(QStringLiteral(":/pic/status/success.png")));
        m_pFrameDown->hide();
        m_pBtnReMonitor->hide();
        setFixedSize(400, 200);
    } else {
        m_pLabel->setText(tr("Operations to the following devices failed."));
        m_pFrameDown->show();
    }
    RefreshRows();
    connect(m_pTable, &TaskResultInfoTableView::expand_row, this, &FaceConfigResult::OnExpandRow);
}

FaceConfigResult::~FaceConfigResult() = default;

void FaceConfigResult::RefreshRows()
{
    m_listShowInfo.clear();
    m_listShowInfo.reserve(static_cast<int>(m_listDevResult.size()));
    for (const CFaceTaskDevResultInfo& dev : m_listDevResult) {
        CFaceTaskConfigShowInfo row;
        row.m_lDevId = dev.m_lDevId;
        CDeviceBean bean;
        CServiceManager::GetInstance()->DevGetElement(dev.m_lDevId, bean);
        row.m_strDevName = bean.strName;
        m_listShowInfo.append(row);
    }
    m_pModel->Refresh();
    m_pTable->viewport()->update();
}

void FaceConfigResult::OnExpandRow(int nRow)
{
    if (nRow < 0 || nRow >= m_listShowInfo.size() || m_listShowInfo.at(nRow).m_bMemberRow != 0)
        return;
    CFaceTaskConfigShowInfo& row = m_listShowInfo[nRow];
    row.m_bExpand = row.m_bExpand ? 0 : 1;
    const qint64 devId = row.m_lDevId;
    if (row.m_bExpand) {
        QList<CFaceTaskConfigShowInfo> children;
        for (const CFaceTaskDevResultInfo& dev : m_listDevResult) {
            if (dev.m_lDevId != devId)
                continue;
            for (const CBatchTaskResult& r : dev.m_listResult) {
                CFaceTaskConfigShowInfo child;
                child.m_bMemberRow = 1;
                child.m_lDevId = devId;
                child.m_lMemberId = r.lId;
                child.m_strMemberName = r.strName;
                child.m_nResult = r.nResult;
                child.m_strErrInfo = TxtErrCode::GetInstance()->GetErrText(r.nResult).toStdString();
                children.append(child);
            }
        }
        // One splice: the rows after the device move once.
        QList<CFaceTaskConfigShowInfo> rows = m_listShowInfo.mid(0, nRow + 1);
        rows.append(children);
        rows.append(m_listShowInfo.mid(nRow + 1));
        m_listShowInfo.swap(rows);
    } else {
        int end = nRow + 1;
        while (end < m_listShowInfo.size() && m_listShowInfo.at(end).m_bMemberRow != 0)
            ++end;
        m_listShowInfo.erase(m_listShowInfo.begin() + nRow + 1, m_listShowInfo.begin() + end);
    }
    m_pModel->Refresh();
    m_pTable->viewport()->update();
}

std::list<CFaceTaskConfigMemberInfo> FaceConfigResult::FailedList() const
{
    std::list<CFaceTaskConfigMemberInfo> out;
    for (const CFaceTaskDevResultInfo& dev : m_listDevResult) {
        for (const CBatchTaskResult& r : dev.m_listResult) {
            CFaceTaskConfigMemberInfo m;
            m.m_lMemberId = r.lId;
            CFaceTaskConfigDevInfo d;
            d.m_lDevId = dev.m_lDevId;
            m.m_listDevInfo.push_back(d);
            out.push_back(m);
        }
    }
    return out;
}

void FaceConfigResult::on_btnOk_clicked()
{
    accept();
}

void FaceConfigResult::on_btnReMonitor_clicked()
{
    std::list<CFaceTaskConfigMemberInfo> list = FailedList();
    accept();
    if (m_lTaskId != -1)
        emit sig_MonitorFaliedList(m_lTaskId, list);
}
