#include "face/task/faceconfig_modify.h"

#include "recognition/common/face_notice.h"
#include "face/task/face_configdevice.h"
#include "face/task/face_configinfo.h"
#include "face/task/face_configselface.h"
#include "face/common/face_configsellib.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/mulitlineedit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const char* const kNoIndicator = "QRadioButton::indicator{image: none; width: 0px;}";

} // namespace

FaceConfigModify::FaceConfigModify(COMMON_ID taskId, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("FaceConfigModify"));
    resize(942, 660);
    SetTitle(tr("Edit Monitoring Task"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(20);
    pOuter->setContentsMargins(0, kTitleHeight, 0, 0);
    auto* pColumns = new QHBoxLayout;
    pColumns->setSpacing(10);
    pColumns->setContentsMargins(20, 20, 20, 0);
    auto* pLeft = new QVBoxLayout;
    pLeft->setSpacing(31);
    auto* pGrid = new QGridLayout;
    pGrid->setHorizontalSpacing(4);
    pGrid->setVerticalSpacing(10);
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->SetInputLimit(1, 64, 0);
    pGrid->addWidget(new QLabel(tr("Task Name"), this), 0, 1);
    pGrid->addWidget(m_pName, 0, 2);
    QHBoxLayout* pType = FaceConfigInfo::MonitorTypeRow(this, m_pMatch, m_pNoMatch);
    pGrid->addWidget(new QLabel(tr("Monitoring Type"), this), 1, 1);
    pGrid->addLayout(pType, 1, 2);
    auto* pObject = new QHBoxLayout;
    pObject->setSpacing(30);
    m_pLib = new QRadioButton(tr("Face Library"), this);
    m_pLib->setObjectName(QStringLiteral("radioLib"));
    m_pFace = new QRadioButton(tr("Face"), this);
    m_pFace->setObjectName(QStringLiteral("radioFace"));
    pObject->addWidget(m_pLib);
    pObject->addWidget(m_pFace);
    pObject->addStretch();
    pGrid->addWidget(new QLabel(tr("Monitoring Object"), this), 2, 1);
    pGrid->addLayout(pObject, 2, 2);
    pLeft->addLayout(pGrid);
    m_pStack = new QStackedWidget(this);
    m_pSelLib = new FaceConfigSelLib(false, this);
    m_pSelFace = new FaceConfigSelFace(this);
    m_pStack->addWidget(m_pSelLib);
    m_pStack->addWidget(m_pSelFace);
    pLeft->addWidget(m_pStack, 1);
    pColumns->addLayout(pLeft);
    auto* pRight = new QVBoxLayout;
    pRight->setSpacing(10);
    auto* pRemarksRow = new QHBoxLayout;
    pRemarksRow->addWidget(new QLabel(tr("Remarks"), this), 0, Qt::AlignLeft | Qt::AlignTop);
    m_pRemarks = new MulitLineEdit(this);
    m_pRemarks->setObjectName(QStringLiteral("discript_textEdit"));
    m_pRemarks->SetLimit(128, 0);
    m_pRemarks->setFixedHeight(80);
    pRemarksRow->addWidget(m_pRemarks, 1);
    pRight->addLayout(pRemarksRow);
    m_pDevice = new FaceConfigDevice(true, this);
    pRight->addWidget(m_pDevice, 1);
    pColumns->addLayout(pRight, 1);
    pOuter->addLayout(pColumns, 1);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("PanelBackgroud8"));
    auto* pButtons = new QHBoxLayout(pFrame);
    pButtons->setContentsMargins(10, 10, 10, 10);
    pButtons->addStretch();
    auto* pOk = new QPushButton(tr("OK"), pFrame);
    pOk->setObjectName(QStringLiteral("btnOk"));
    auto* pCancel = new QPushButton(tr("Cancel"), pFrame);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pOuter->addWidget(pFrame);
    TxtRc::SetDefaultButton(pOk);
    connect(pOk, &QPushButton::clicked, this, &FaceConfigModify::on_btnok_clicked);
    connect(pCancel, &QPushButton::clicked, this, &FaceConfigModify::on_btncancel_clicked);
    m_pLib->setChecked(true);

    CFaceTaskInfo task;
    const int rc = CServiceManager::GetInstance()->FaceGetTaskInfo(taskId, task);
    if (rc != 0) {
        // A default record would save over nothing: the dialog is not shown.
        FaceNotice::Error(rc);
        return;
    }
    m_bLoaded = true;
    setTaskInfo(task);
}

QRadioButton* FaceConfigModify::Radio(const char* name) const
{
    return findChild<QRadioButton*>(QLatin1String(name));
}

void FaceConfigModify::setTaskInfo(CFaceTaskInfo oTaskInfo)
{
    m_pName->setText(QString::fromStdString(oTaskInfo.m_strTaskName));
    m_pRemarks->setPlainText(QString::fromStdString(oTaskInfo.m_strRemarks));
    QRadioButton* pType = oTaskInfo.m_nAlarmType != 0 ? m_pNoMatch : m_pMatch;
    QRadioButton* pOther = oTaskInfo.m_nAlarmType != 0 ? m_pMatch : m_pNoMatch;
    pType->setChecked(true);
    pType->setStyleSheet(QLatin1String(kNoIndicator));
    pOther->hide();
    int count = 0;
    if (oTaskInfo.m_lLibId > 0) {
        m_pLib->setChecked(true);
        m_pLib->setStyleSheet(QLatin1String(kNoIndicator));
        m_pFace->hide();
        m_pStack->setCurrentIndex(0);
        m_pSelLib->SetLibId(oTaskInfo.m_lLibId);
        m_pSelLib->GetFaceCount(count);
    } else {
        m_pFace->setChecked(true);
        m_pFace->setStyleSheet(QLatin1String(kNoIndicator));
        m_pLib->hide();
        m_pStack->setCurrentIndex(1);
        m_pSelFace->SetEditable(oTaskInfo.m_nStatus != 0);
        m_pSelFace->SetTaskFaces(oTaskInfo.m_mapFace);
        m_pSelFace->GetFaceCount(count);
    }
    m_pDevice->SetTaskInfo(oTaskInfo);
    m_pDevice->SetFaceCount(count);
    m_bStatus = oTaskInfo.m_nStatus != 0;
    m_nAlarmType = oTaskInfo.m_nAlarmType;
    m_lTaskId = oTaskInfo.m_lTaskId;
}

void FaceConfigModify::on_btnok_clicked()
{
    if (!m_bLoaded)
        return;
    if (m_pName->text().isEmpty()) {
        FaceNotice::Warn(tr("Please enter a task name."));
        return;
    }
    CFaceTaskInfo task;
    task.m_lTaskId = m_lTaskId;
    task.m_nAlarmType = m_nAlarmType;
    task.m_nStatus = m_bStatus ? 1 : 0;
    task.m_nStartTime = FaceConfigInfo::PeriodStart();
    task.m_nEndTime = FaceConfigInfo::PeriodEnd();
    task.m_strTaskName = m_pName->text().toStdString();
    task.m_strRemarks = m_pRemarks->toPlainText().toStdString();
    task.m_lLibId = 0;
    if (m_pLib->isChecked())
        m_pSelLib->GetTaskInfo(task);
    else
        m_pSelFace->GetTaskInfo(task);
    if (task.m_mapFace.empty() && task.m_lLibId <= 0) {
        FaceNotice::Warn(tr("Please select at least one face library or one face."));
        return;
    }
    if (!m_pDevice->GetTaskInfo(task))
        return;
    const int rc = CServiceManager::GetInstance()->FaceModifyTaskInfo(task);
    if (rc != 0) {
        FaceNotice::Error(rc);
        return;
    }
    accept();
    emit task_start(QString::fromStdString(task.m_strTaskName), task.m_lTaskId);
}

void FaceConfigModify::on_btncancel_clicked()
{
    reject();
}
