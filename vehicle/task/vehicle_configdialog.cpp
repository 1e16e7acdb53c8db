#include "vehicle_configdialog.h"

#include "recognition/common/face_notice.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "vehicle_configinfo.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The button frame of both dialogs.
QFrame* buttonFrame(QWidget* parent, QPushButton*& pOk, QPushButton*& pCancel)
{
    auto* oFrameButton = new QFrame(parent);
    oFrameButton->setObjectName(QStringLiteral("PanelBackgroud8"));
    auto* pRow = new QHBoxLayout(oFrameButton);
    pRow->setSpacing(6);
    pRow->setContentsMargins(10, 10, 10, 10);
    pRow->addStretch();
    pOk = new QPushButton(QCoreApplication::translate("VehicleConfigDialog", "OK"), oFrameButton);
    pOk->setObjectName(QStringLiteral("btnOk"));
    pCancel = new QPushButton(QCoreApplication::translate("VehicleConfigDialog", "Cancel"), oFrameButton);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pCancel->setAutoDefault(false);
    pRow->addWidget(pOk);
    pRow->addWidget(pCancel);
    return oFrameButton;
}

} // namespace

VehicleConfigDialog::VehicleConfigDialog(QWidget* parent) : DialogEx(parent)
{
    resize(712, 518);
    SetTitle(tr("Add Monitoring Task"));
    setWindowTitle(tr("Add Monitoring Task"));
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setSpacing(0);
    pRoot->setContentsMargins(0, 40, 0, 0);
    auto* stackedWidget = new QStackedWidget(this);
    pRoot->addWidget(stackedWidget, 1);
    pRoot->addWidget(buttonFrame(this, btnOK, btnCancel));
    connect(btnOK, &QPushButton::clicked, this, &VehicleConfigDialog::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &VehicleConfigDialog::on_btnCancel_clicked);
    TxtRc::SetDefaultButton(btnOK);
    m_pInfo = new VehicleConfigInfo(this);
    stackedWidget->insertWidget(0, m_pInfo);
    stackedWidget->setCurrentIndex(0);
}

VehicleConfigDialog::~VehicleConfigDialog() = default;

void VehicleConfigDialog::on_btnOK_clicked()
{
    CVehicleTaskInfo task;
    if (!m_pInfo->GetTaskInfo(task))
        return;
    const int nRet = CServiceManager::GetInstance()->VehicleAddTaskInfo(task);
    if (nRet != 0) {
        FaceNotice::Error(nRet);
        return;
    }
    accept();
    emit task_start(QString::fromStdString(task.strTaskName), task.lTaskId);
}

void VehicleConfigDialog::on_btnCancel_clicked()
{
    reject();
}

VehicleConfigModifyDlg::VehicleConfigModifyDlg(COMMON_ID taskId, QWidget* parent) : DialogEx(parent)
{
    resize(500, 682);
    SetTitle(tr("Edit Monitoring Task"));
    setWindowTitle(tr("Edit Monitoring Task"));
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setSpacing(0);
    pRoot->setContentsMargins(0, 40, 0, 0);
    m_pInfo = new VehicleConfigInfo(this, true);
    pRoot->addWidget(m_pInfo, 1);
    pRoot->addWidget(buttonFrame(this, btnok, btncancel));
    connect(btnok, &QPushButton::clicked, this, &VehicleConfigModifyDlg::on_btnok_clicked);
    connect(btncancel, &QPushButton::clicked, this, &VehicleConfigModifyDlg::on_btncancel_clicked);
    TxtRc::SetDefaultButton(btnok);

    CVehicleTaskInfo task;
    const int nRet = CServiceManager::GetInstance()->VehicleGetTaskInfo(taskId, task);
    if (nRet != 0) {
        m_lTaskId = -1;
        FaceNotice::Error(nRet);
        return;
    }
    setTaskInfo(task);
}

VehicleConfigModifyDlg::~VehicleConfigModifyDlg() = default;

int VehicleConfigModifyDlg::exec()
{
    // Nothing to edit: the notice has been shown, the dialog closes.
    if (!m_bRead)
        return QDialog::Rejected;
    return DialogEx::exec();
}

void VehicleConfigModifyDlg::setTaskInfo(CVehicleTaskInfo oTaskInfo)
{
    m_pInfo->SetTaskInfo(oTaskInfo);
    m_nEnable = oTaskInfo.nEnable;
    m_lTaskId = oTaskInfo.lTaskId;
    m_bRead = true;
}

void VehicleConfigModifyDlg::OnRefreshStack()
{
    m_pInfo->OnRefreshStack();
}

void VehicleConfigModifyDlg::on_btnok_clicked()
{
    if (!m_bRead || m_lTaskId <= 0) {
        reject();
        return;
    }
    CVehicleTaskInfo task;
    if (!m_pInfo->GetEditedTask(task))
        return;
    task.lTaskId = m_lTaskId;
    task.nEnable = m_nEnable;
    const int nRet = CServiceManager::GetInstance()->VehicleModifyTaskInfo(task);
    if (nRet != 0) {
        FaceNotice::Error(nRet);
        return;
    }
    accept();
    emit task_start(QString::fromStdString(task.strTaskName), m_lTaskId);
}

void VehicleConfigModifyDlg::on_btncancel_clicked()
{
    reject();
}
