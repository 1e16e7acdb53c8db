#include "face/task/faceconfig_dialog.h"

#include "recognition/common/face_notice.h"
#include "face/task/face_configdevice.h"
#include "face/task/face_configinfo.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

FaceConfigDialog::FaceConfigDialog(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("FaceConfigDialog"));
    resize(606, 707);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(10);
    pLayout->setContentsMargins(0, kTitleHeight, 0, 0);
    m_pStack = new QStackedWidget(this);
    m_pStack->setObjectName(QStringLiteral("stackedWidget"));
    pLayout->addWidget(m_pStack, 1);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("PanelBackgroud8"));
    auto* pButtons = new QHBoxLayout(pFrame);
    pButtons->setContentsMargins(10, 10, 10, 10);
    pButtons->addStretch();
    m_pPre = new QPushButton(tr("Previous"), pFrame);
    m_pNext = new QPushButton(tr("Next"), pFrame);
    m_pOk = new QPushButton(tr("OK"), pFrame);
    m_pCancel = new QPushButton(tr("Cancel"), pFrame);
    m_pPre->setObjectName(QStringLiteral("btnStep"));
    m_pNext->setObjectName(QStringLiteral("btnStep"));
    m_pOk->setObjectName(QStringLiteral("btnOk"));
    m_pCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* b : {m_pPre, m_pNext, m_pOk, m_pCancel})
        pButtons->addWidget(b);
    pLayout->addWidget(pFrame);
    connect(m_pPre, &QPushButton::clicked, this, &FaceConfigDialog::on_btnPre_clicked);
    connect(m_pNext, &QPushButton::clicked, this, &FaceConfigDialog::on_btnNext_clicked);
    connect(m_pOk, &QPushButton::clicked, this, &FaceConfigDialog::on_btnOK_clicked);
    connect(m_pCancel, &QPushButton::clicked, this, &FaceConfigDialog::on_btnCancel_clicked);

    m_pPre->hide();
    SetTitle(tr("Add Monitoring Task"));
    TxtRc::SetDefaultButton(m_pNext);
    m_pOk->hide();
    m_pInfo = new FaceConfigInfo(this);
    m_pStack->insertWidget(0, m_pInfo);
    m_pDevice = new FaceConfigDevice(false, this);
    m_pStack->insertWidget(1, m_pDevice);
    m_pStack->setCurrentIndex(0);
}

FaceConfigDialog::~FaceConfigDialog()
{
    delete m_pDevice;
    delete m_pInfo;
}

QPushButton* FaceConfigDialog::Button(const char* name) const
{
    const QString n = QLatin1String(name);
    if (n == QLatin1String("btnPre"))
        return m_pPre;
    if (n == QLatin1String("btnNext"))
        return m_pNext;
    if (n == QLatin1String("btnOK"))
        return m_pOk;
    return n == QLatin1String("btnCancel") ? m_pCancel : nullptr;
}

void FaceConfigDialog::on_btnNext_clicked()
{
    if (!m_pInfo)
        return;
    CFaceTaskInfo scratch;
    if (!m_pInfo->GetTaskInfo(scratch))
        return;
    int count = -1;
    m_pInfo->GetFaceCount(count);
    m_pDevice->SetFaceCount(count);
    m_pStack->setCurrentIndex(1);
    m_pPre->show();
    m_pNext->hide();
    m_pOk->show();
    TxtRc::SetDefaultButton(m_pOk);
}

void FaceConfigDialog::on_btnPre_clicked()
{
    m_pStack->setCurrentIndex(0);
    m_pPre->hide();
    m_pOk->hide();
    m_pNext->show();
    TxtRc::SetDefaultButton(m_pNext);
}

void FaceConfigDialog::on_btnOK_clicked()
{
    CFaceTaskInfo task;
    if (!m_pInfo->GetTaskInfo(task) || !m_pDevice->GetTaskInfo(task))
        return;
    const int rc = CServiceManager::GetInstance()->FaceAddTaskInfo(task);
    if (rc != 0) {
        FaceNotice::Error(rc);
        return;
    }
    accept();
    emit task_start(QString::fromStdString(task.m_strTaskName), task.m_lTaskId);
}

void FaceConfigDialog::on_btnCancel_clicked()
{
    reject();
}
