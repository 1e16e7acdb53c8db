#include "alarmrecord_server.h"

#include "alarmhistory_cond.h"
#include "alarmrecord_historyrecordinfo.h"

#include "alarm/alarm_notice.h"
#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_level.h"

#include "svc/servicemanager.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/buttons/customcheck_manager.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace AlarmHistoryCond;

AlarmRecordServer::AlarmRecordServer(QWidget* parent) : QWidget(parent)
{
    resize(946, 545);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(10, 10, 10, 10);
    pLayout->setSpacing(10);

    auto* pTimeFrame = new QFrame(this);
    pTimeFrame->setObjectName(QStringLiteral("frameTop_Top"));
    QPushButton* quick[3] = {};
    QHBoxLayout* pTimeRow = TimeRow(pTimeFrame, m_pStartEdit, m_pEndEdit, quick);
    pTimeRow->setContentsMargins(0, 0, 0, 0);
    pTimeFrame->setLayout(pTimeRow);
    m_pBtnToday = quick[0];
    m_pBtnLast3 = quick[1];
    m_pBtnLast7 = quick[2];
    pLayout->addWidget(pTimeFrame);

    auto* pTypeFrame = new QFrame(this);
    pTypeFrame->setObjectName(QStringLiteral("frameTop_Center"));
    auto* pTypeRow = new QHBoxLayout(pTypeFrame);
    pTypeRow->setContentsMargins(0, 0, 0, 0);
    pTypeRow->addWidget(new QLabel(tr("Alarm Type"), pTypeFrame), 0, Qt::AlignTop);
    m_pSelectAll = new CustomCheck(pTypeFrame);
    m_pSelectAll->setObjectName(QStringLiteral("select_all"));
    pTypeRow->addWidget(m_pSelectAll, 0, Qt::AlignTop);
    m_pTypeGrid = new CustomCheckManager(pTypeFrame);
    m_pTypeGrid->setObjectName(QStringLiteral("wdt_serveralarm"));
    m_pTypeGrid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    pTypeRow->addWidget(m_pTypeGrid, 1, Qt::AlignTop);
    pLayout->addWidget(pTypeFrame);

    auto* pStatusFrame = new QFrame(this);
    pStatusFrame->setObjectName(QStringLiteral("frameTop_bottom"));
    auto* pStatusRow = new QHBoxLayout(pStatusFrame);
    pStatusRow->setContentsMargins(0, 0, 0, 0);
    pStatusRow->setSpacing(10);
    pStatusRow->addWidget(new QLabel(tr("Alarm Status"), pStatusFrame));
    m_pStatusCombo = new QComboBox(pStatusFrame);
    m_pStatusCombo->setObjectName(QStringLiteral("alarmStatusCombo"));
    m_pStatusCombo->setFixedWidth(160);
    pStatusRow->addWidget(m_pStatusCombo);
    pStatusRow->addSpacing(20);
    pStatusRow->addWidget(new QLabel(tr("Alarm Level Filter"), pStatusFrame));
    m_pLevel = new AlarmRecordLevel(pStatusFrame);
    m_pLevel->setObjectName(QStringLiteral("wdt_level"));
    m_pLevel->setMinimumWidth(m_pLevel->sizeHint().width());
    pStatusRow->addWidget(m_pLevel);
    pStatusRow->addStretch(1);
    pLayout->addWidget(pStatusFrame);

    m_pResults = AddSearchTail(pLayout, this, m_pQueryBtn, m_pResetBtn);

    m_pResults->SetServerAlarm(true);
    m_pQuick = new QuickRanges(m_pBtnToday, m_pBtnLast3, m_pBtnLast7, m_pStartEdit, m_pEndEdit, this);
    InitControls();
    connect(m_pSelectAll, &CustomCheck::toggled, m_pTypeGrid, &CustomCheckManager::OnCheckAllAlarmType);
    connect(m_pQueryBtn, &QPushButton::clicked, this, &AlarmRecordServer::OnQueryServerAlarmLogs);
    connect(m_pResetBtn, &QPushButton::clicked, this, &AlarmRecordServer::OnResetQuery);
}

void AlarmRecordServer::InitControls()
{
    for (QDateTimeEdit* pEdit : {m_pStartEdit, m_pEndEdit})
        pEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    const QDate today = Today();
    m_pStartEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pEndEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    m_pSelectAll->setText(tr("Select All"));
    m_pSelectAll->setChecked(false);
    LoadTypes();
    FillStatus(m_pStatusCombo);
    m_pResults->HideLinkInfo();
}

void AlarmRecordServer::LoadTypes()
{
    std::list<qint64> lstCode;
    CServiceManager::GetInstance()->GetAlarmType(ALARM_GROUP_SYSTEM, lstCode);
    QList<QPair<int, QString>> lstTypes;
    for (qint64 code : lstCode)
        lstTypes << qMakePair(int(code), AlarmRecordForm::GetAlarmTypeText(false, int(code), -1));
    m_pTypeGrid->SetCheckList(lstTypes);
}

bool AlarmRecordServer::GetQueryCond(CAlarmQueryCond& cond)
{
    if (m_pStartEdit->dateTime() >= m_pEndEdit->dateTime()) {
        AlarmNotice::ShowWarning(tr("The start time should be earlier than the end time."));
        return false;
    }
    Append(cond, AlarmKey::kServer, CondOp::kEqual, QStringLiteral("1"));
    QString strTypes;
    m_pTypeGrid->GetCheckedIds(strTypes);
    if (!strTypes.isEmpty())
        Append(cond, AlarmKey::kType, CondOp::kInList, strTypes);
    AppendTail(cond, m_pStatusCombo, m_pLevel, m_pStartEdit, m_pEndEdit);
    return true;
}

void AlarmRecordServer::OnQueryServerAlarmLogs()
{
    CAlarmQueryCond cond;
    if (GetQueryCond(cond))
        m_pResults->QueryAlarms(cond);
}

void AlarmRecordServer::ResetCondition()
{
    for (QDateTimeEdit* pEdit : {m_pStartEdit, m_pEndEdit})
        pEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    const QDate today = Today();
    m_pStartEdit->setDate(today);
    m_pEndEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    m_pQuick->UncheckAll();
    m_pSelectAll->setChecked(true);
    m_pTypeGrid->OnCheckAllAlarmType(true);
    m_pLevel->Reset();
    m_pStatusCombo->setCurrentIndex(0);
}

void AlarmRecordServer::OnResetQuery()
{
    ResetCondition();
    OnQueryServerAlarmLogs();
}

void AlarmRecordServer::RefreshPage()
{
    LoadTypes();
    ResetCondition();
    m_pResults->ClearRecords();
}
