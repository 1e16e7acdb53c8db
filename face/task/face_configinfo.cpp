#include "face/task/face_configinfo.h"

#include "recognition/common/face_notice.h"
#include "face/task/face_configselface.h"
#include "face/common/face_configsellib.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/mulitlineedit.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

FaceConfigInfo::FaceConfigInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceConfigInfo"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(20, 20, 20, 10);
    auto* pGrid = new QGridLayout;
    pGrid->setHorizontalSpacing(4);
    pGrid->setVerticalSpacing(10);
    auto star = [this]() {
        auto* l = new QLabel(this);
        l->setText(QStringLiteral("<img src=\":/pic/status/star.png\"/>"));
        return l;
    };
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->SetInputLimit(1, 64, 0);
    pGrid->addWidget(star(), 0, 0);
    pGrid->addWidget(new QLabel(tr("Task Name"), this), 0, 1);
    pGrid->addWidget(m_pName, 0, 2);
    m_pRemarks = new MulitLineEdit(this);
    m_pRemarks->setObjectName(QStringLiteral("discript_textEdit"));
    m_pRemarks->SetLimit(128, 0);
    m_pRemarks->setFixedHeight(80);
    pGrid->addWidget(new QLabel(tr("Remarks"), this), 1, 1, Qt::AlignLeft | Qt::AlignTop);
    pGrid->addWidget(m_pRemarks, 1, 2);
    QHBoxLayout* pType = MonitorTypeRow(this, m_pMatch, m_pNoMatch);
    pGrid->addWidget(star(), 2, 0);
    pGrid->addWidget(new QLabel(tr("Monitoring Type"), this), 2, 1);
    pGrid->addLayout(pType, 2, 2);
    auto* pObject = new QHBoxLayout;
    pObject->setSpacing(30);
    m_pLib = new QRadioButton(tr("Face Library"), this);
    m_pLib->setObjectName(QStringLiteral("radioLib"));
    m_pFace = new QRadioButton(tr("Face"), this);
    m_pFace->setObjectName(QStringLiteral("radioFace"));
    auto* pObjectGroup = new QButtonGroup(this);
    pObjectGroup->addButton(m_pLib);
    pObjectGroup->addButton(m_pFace);
    m_pLib->setChecked(true);
    pObject->addWidget(m_pLib);
    pObject->addWidget(m_pFace);
    pObject->addStretch();
    pGrid->addWidget(star(), 3, 0);
    pGrid->addWidget(new QLabel(tr("Monitoring Object"), this), 3, 1);
    pGrid->addLayout(pObject, 3, 2);
    pLayout->addLayout(pGrid);
    m_pStack = new QStackedWidget(this);
    m_pStack->setObjectName(QStringLiteral("stackedWidget"));
    m_pSelLib = new FaceConfigSelLib(false, m_pStack);
    m_pSelFace = new FaceConfigSelFace(m_pStack);
    m_pStack->addWidget(m_pSelLib);
    m_pStack->addWidget(m_pSelFace);
    pLayout->addWidget(m_pStack, 1);
    connect(m_pLib, &QRadioButton::clicked, this, [this]() {
        m_pStack->setCurrentIndex(0);
        m_pSelLib->RefreshLibList();
    });
    connect(m_pFace, &QRadioButton::clicked, this, [this]() { m_pStack->setCurrentIndex(1); });
}

QRadioButton* FaceConfigInfo::Radio(const char* name) const
{
    return findChild<QRadioButton*>(QLatin1String(name));
}

QHBoxLayout* FaceConfigInfo::MonitorTypeRow(QWidget* owner, QRadioButton*& pMatch, QRadioButton*& pNoMatch)
{
    auto* pType = new QHBoxLayout;
    pType->setSpacing(30);
    pMatch = new QRadioButton(tr("Match Alarm"), owner);
    pMatch->setObjectName(QStringLiteral("RadioMatch"));
    pNoMatch = new QRadioButton(tr("Not Match Alarm"), owner);
    pNoMatch->setObjectName(QStringLiteral("RadioNoMatch"));
    auto* pHelp = new QPushButton(owner);
    pHelp->setObjectName(QStringLiteral("Help"));
    pHelp->setToolTip(tr("Match Alarm: Alarm when a match is found for the snapshot.") + QLatin1Char('\n')
                      + tr("Not Match Alarm: Alarm when no matches are found for the snapshot."));
    pType->addWidget(pMatch);
    pType->addWidget(pNoMatch);
    pType->addWidget(pHelp);
    pType->addStretch();
    auto* pTypeGroup = new QButtonGroup(owner);
    pTypeGroup->addButton(pMatch);
    pTypeGroup->addButton(pNoMatch);
    pMatch->setChecked(true);
    return pType;
}

int FaceConfigInfo::PeriodStart()
{
    return static_cast<int>(
        QDateTime::fromString(QStringLiteral("2001-01-01 00:00:00"), QStringLiteral("yyyy-MM-dd HH:mm:ss")).toTime_t());
}

int FaceConfigInfo::PeriodEnd()
{
    return static_cast<int>(
        QDateTime::fromString(QStringLiteral("2036-12-31 23:59:59"), QStringLiteral("yyyy-MM-dd HH:mm:ss")).toTime_t());
}

bool FaceConfigInfo::GetTaskInfo(CFaceTaskInfo& task) const
{
    if (m_pName->text().isEmpty()) {
        FaceNotice::Warn(tr("Please enter a task name."));
        return false;
    }
    task.m_lTaskId = -1;
    task.m_nAlarmType = m_pNoMatch->isChecked() ? 1 : 0;
    task.m_nStatus = 1;
    task.m_nStartTime = PeriodStart();
    task.m_nEndTime = PeriodEnd();
    task.m_strTaskName = m_pName->text().toStdString();
    task.m_strRemarks = m_pRemarks->toPlainText().toStdString();
    task.m_lLibId = 0;
    task.m_mapFace.clear();
    if (m_pLib->isChecked())
        m_pSelLib->GetTaskInfo(task);
    else
        m_pSelFace->GetTaskInfo(task);
    if (task.m_mapFace.empty() && task.m_lLibId <= 0) {
        FaceNotice::Warn(tr("Please select at least one face library or one face."));
        return false;
    }
    return true;
}

void FaceConfigInfo::GetFaceCount(int& count) const
{
    if (m_pLib->isChecked())
        m_pSelLib->GetFaceCount(count);
    else
        m_pSelFace->GetFaceCount(count);
}
