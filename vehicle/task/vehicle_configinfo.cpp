#include "vehicle_configinfo.h"

#include "recognition/common/face_notice.h"
#include "vehicle_configsellib.h"
#include "vehicle_configselvehicle.h"
#include "widgets/time/customdatetimeedit.h"
#include "widgets/inputs/customedit.h"
#include "widgets/inputs/mulitlineedit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const char kStar[] = "<html><head/><body><p><img src=\":/pic/status/star.png\"/></p></body></html>";

const char* const kReasons[] = {
    QT_TRANSLATE_NOOP("VehicleConfigInfo", "Robbed Vehicle"),
    QT_TRANSLATE_NOOP("VehicleConfigInfo", "Stolen Vehicle"),
    QT_TRANSLATE_NOOP("VehicleConfigInfo", "Suspect Vehicle"),
    QT_TRANSLATE_NOOP("VehicleConfigInfo", "Traffic Violation"),
    QT_TRANSLATE_NOOP("VehicleConfigInfo", "Emergency Control"),
};

QLabel* star(QWidget* parent)
{
    auto* pLabel = new QLabel(parent);
    pLabel->setText(QString::fromLatin1(kStar));
    return pLabel;
}

N_TIME_T localSeconds(const char* pszText)
{
    return QDateTime::fromString(QString::fromLatin1(pszText), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        .toSecsSinceEpoch();
}

} // namespace

VehicleConfigInfo::VehicleConfigInfo(QWidget* parent, bool bModify) : QWidget(parent)
{
    resize(599, 446);
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setContentsMargins(0, 0, 0, 0);
    auto* pGrid = new QGridLayout;
    pGrid->setContentsMargins(20, 10, 20, 10);
    pGrid->setHorizontalSpacing(8);
    pGrid->setVerticalSpacing(12);

    auto* label_taskname = new QLabel(tr("Task Name"), this);
    label_taskname->setObjectName(QStringLiteral("label_taskname"));
    oNameEdit = new CustomEdit(this);
    oNameEdit->setObjectName(QStringLiteral("oNameEdit"));
    pGrid->addWidget(star(this), 0, 0);
    pGrid->addWidget(label_taskname, 0, 1);
    pGrid->addWidget(oNameEdit, 0, 2);

    // The period is not edited: every task gets the fixed one.
    auto* pStarTime = star(this);
    auto* label_validtime = new QLabel(tr("Monitoring Time"), this);
    label_validtime->setObjectName(QStringLiteral("label_validtime"));
    auto* pTimeRow = new QHBoxLayout;
    dateTimeEdit_start = new CustomDateTimeEdit(this);
    dateTimeEdit_end = new CustomDateTimeEdit(this);
    auto* label_4 = new QLabel(QStringLiteral("~"), this);
    pTimeRow->addWidget(dateTimeEdit_start);
    pTimeRow->addWidget(label_4);
    pTimeRow->addWidget(dateTimeEdit_end);
    pGrid->addWidget(pStarTime, 1, 0);
    pGrid->addWidget(label_validtime, 1, 1);
    pGrid->addLayout(pTimeRow, 1, 2);
    const QDate today = QDate::currentDate();
    for (CustomDateTimeEdit* pEdit : {dateTimeEdit_start, dateTimeEdit_end}) {
        pEdit->SetPopupAbove(false);
        pEdit->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
        pEdit->SetCalendarMode(2);
        pEdit->SetTimeFormat(0);
        pEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        pEdit->setCalendarPopup(true);
        pEdit->hide();
    }
    dateTimeEdit_start->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    dateTimeEdit_end->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    for (QWidget* pWidget : {static_cast<QWidget*>(pStarTime), static_cast<QWidget*>(label_validtime),
                             static_cast<QWidget*>(label_4)})
        pWidget->hide();

    auto* label_3 = new QLabel(tr("Monitoring Type"), this);
    label_3->setObjectName(QStringLiteral("label_3"));
    RadioMatch = new QRadioButton(bModify ? tr("Match Alarm") : tr("Match"), this);
    RadioMatch->setObjectName(QStringLiteral("RadioMatch"));
    RadioNoMatch = new QRadioButton(bModify ? tr("Not Match Alarm") : tr("Not Match"), this);
    RadioNoMatch->setObjectName(QStringLiteral("RadioNoMatch"));
    btnExplain = new QPushButton(this);
    btnExplain->setObjectName(QStringLiteral("Help"));
    btnExplain->setToolTip(tr("Match Alarm: Alarm when a match is found for the snapshot.") + QLatin1Char('\n')
                           + tr("Not Match Alarm: Alarm when no matches are found for the snapshot."));
    auto* pTypeRow = new QHBoxLayout;
    pTypeRow->addWidget(RadioMatch);
    pTypeRow->addWidget(RadioNoMatch);
    pTypeRow->addStretch();
    pTypeRow->addWidget(btnExplain);
    pGrid->addWidget(star(this), 2, 0);
    pGrid->addWidget(label_3, 2, 1);
    pGrid->addLayout(pTypeRow, 2, 2);

    label_8 = new QLabel(tr("Cause"), this);
    label_8->setObjectName(QStringLiteral("label_8"));
    reasonBox = new QComboBox(this);
    reasonBox->setObjectName(QStringLiteral("reasonBox"));
    pGrid->addWidget(label_8, 3, 1);
    pGrid->addWidget(reasonBox, 3, 2);

    auto* label_configReason = new QLabel(tr("Remarks"), this);
    label_configReason->setObjectName(QStringLiteral("label_configReason"));
    discript_textEdit = new MulitLineEdit(this);
    discript_textEdit->setObjectName(QStringLiteral("discript_textEdit"));
    discript_textEdit->setMaximumHeight(40);
    pGrid->addWidget(label_configReason, 4, 1);
    pGrid->addWidget(discript_textEdit, 4, 2);

    auto* label_5 = new QLabel(tr("Monitoring Object"), this);
    label_5->setObjectName(QStringLiteral("label_5"));
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto* pObjRow = new QHBoxLayout(frame);
    pObjRow->setContentsMargins(0, 0, 0, 0);
    radioLib = new QRadioButton(tr("Vehicle Library"), frame);
    radioLib->setObjectName(QStringLiteral("radioLib"));
    radioVehicle = new QRadioButton(tr("Vehicle"), frame);
    radioVehicle->setObjectName(QStringLiteral("radioVehicle"));
    pObjRow->addWidget(radioLib);
    pObjRow->addWidget(radioVehicle);
    pObjRow->addStretch();
    pGrid->addWidget(star(this), 5, 0);
    pGrid->addWidget(label_5, 5, 1);
    pGrid->addWidget(frame, 5, 2);
    pGrid->setColumnStretch(2, 1);
    pRoot->addLayout(pGrid);
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    pRoot->addWidget(stackedWidget, 1);

    oNameEdit->SetInputLimit(1, 64, 0);
    discript_textEdit->SetLimit(128, 0);
    m_pSelLib = new VehicleConfigSelLib(this);
    m_pSelVehicle = new VehicleConfigSelVehicle(this);
    RadioMatch->setChecked(true);
    stackedWidget->insertWidget(0, m_pSelLib);
    stackedWidget->insertWidget(1, m_pSelVehicle);
    radioLib->setChecked(true);
    stackedWidget->setCurrentIndex(0);
    m_pAlarmTypeGroup = new QButtonGroup(this);
    m_pAlarmTypeGroup->setExclusive(true);
    m_pAlarmTypeGroup->addButton(RadioMatch);
    m_pAlarmTypeGroup->addButton(RadioNoMatch);
    RadioMatch->setChecked(true);
    for (int i = 0; i < 5; ++i)
        reasonBox->addItem(tr(kReasons[i]), i + 1);
    reasonBox->setCurrentIndex(0);
    connect(radioLib, &QRadioButton::clicked, this, &VehicleConfigInfo::OnRefreshStack);
    connect(radioVehicle, &QRadioButton::clicked, this, &VehicleConfigInfo::OnRefreshStack);
    connect(m_pAlarmTypeGroup, &QButtonGroup::idClicked, this,
            &VehicleConfigInfo::OnRefreshStack);
}

VehicleConfigInfo::~VehicleConfigInfo() = default;

int VehicleConfigInfo::ToMonitorReason(int nData)
{
    return nData >= 1 && nData <= 5 ? nData : 65535;
}

N_TIME_T VehicleConfigInfo::PeriodStart()
{
    return localSeconds("2001-01-01 00:00:00");
}

N_TIME_T VehicleConfigInfo::PeriodEnd()
{
    return localSeconds("2036-12-31 23:59:59");
}

void VehicleConfigInfo::OnRefreshStack()
{
    if (radioLib->isChecked()) {
        m_pSelLib->RefreshLibList();
        radioLib->setChecked(true);
        stackedWidget->setCurrentIndex(0);
    } else {
        radioVehicle->setChecked(true);
        stackedWidget->setCurrentIndex(1);
    }
    label_8->setVisible(RadioMatch->isChecked());
    reasonBox->setVisible(RadioMatch->isChecked());
}

bool VehicleConfigInfo::WriteFields(CVehicleTaskInfo& task)
{
    if (oNameEdit->text().isEmpty()) {
        FaceNotice::Warn(tr("Please enter a task name."));
        return false;
    }
    task.nAlarmType = RadioMatch->isChecked() ? 0 : 1;
    // One object only: the other one's fields go back to none.
    if (radioLib->isChecked()) {
        task.mapVehicles.clear();
        task.nVehicleCount = 0;
        task.lLibId = -1;
        m_pSelLib->GetSelectList(task);
    } else {
        task.mapVehicles.clear();
        m_pSelVehicle->GetSelectList(task);
    }
    if (task.mapVehicles.empty() && task.lLibId <= 0) {
        FaceNotice::Warn(tr("Please select at least one vehicle library or one vehicle."));
        return false;
    }
    if (!reasonBox->isHidden())
        task.nMonitorReason = ToMonitorReason(reasonBox->currentIndex() < 0 ? 0 : reasonBox->currentData().toInt());
    task.strTaskName = oNameEdit->text().toStdString();
    task.strRemarks = discript_textEdit->toPlainText().toStdString();
    return true;
}

bool VehicleConfigInfo::GetTaskInfo(CVehicleTaskInfo& task)
{
    CVehicleTaskInfo fresh;
    fresh.lTaskId = -1;
    fresh.nEnable = 1;
    fresh.nStartTime = PeriodStart();
    fresh.nEndTime = PeriodEnd();
    if (!WriteFields(fresh))
        return false;
    task = fresh;
    return true;
}

bool VehicleConfigInfo::GetEditedTask(CVehicleTaskInfo& task)
{
    CVehicleTaskInfo edited = m_oTask;
    if (!WriteFields(edited))
        return false;
    task = edited;
    return true;
}

void VehicleConfigInfo::SetTaskInfo(const CVehicleTaskInfo& task)
{
    m_oTask = task;
    oNameEdit->setText(QString::fromStdString(task.strTaskName));
    discript_textEdit->setPlainText(QString::fromStdString(task.strRemarks));
    reasonBox->setCurrentIndex(reasonBox->findData(task.nMonitorReason));
    const bool bMatch = task.nAlarmType == 0;
    (bMatch ? RadioMatch : RadioNoMatch)->setChecked(true);
    label_8->setVisible(bMatch);
    reasonBox->setVisible(bMatch);
    if (task.lLibId > 0) {
        radioLib->setChecked(true);
        stackedWidget->setCurrentIndex(0);
        m_pSelLib->SetSelectLib(task.lLibId);
    } else {
        radioVehicle->setChecked(true);
        stackedWidget->setCurrentIndex(1);
        m_pSelVehicle->SetSelectList(task.mapVehicles);
    }
}
