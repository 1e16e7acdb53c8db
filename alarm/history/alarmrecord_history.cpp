/*
 * Builds the search form and turns its controls into a query condition for the results widget
 * below it. The main type decides which type controls are visible and which types the grid offers,
 * so each change of it goes through OnChangeAlarmType. A search runs from queryBtn_slot through
 * GetQueryCond to QueryAlarms; a reset restores the controls first and then takes the same path.
 * RefreshPage restores the controls too, but empties the results instead of searching.
 */
#include "alarmrecord_history.h"

#include "alarm_subtype.h"
#include "alarm_usercombobox.h"
#include "alarmhistory_cond.h"
#include "alarmrecord_historyrecordinfo.h"

#include "alarm/alarm_notice.h"
#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_level.h"

#include "svc/servicemanager.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/buttons/customcheck_manager.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

using namespace AlarmHistoryCond;


AlarmRecordHistory::AlarmRecordHistory(QWidget* parent) : QWidget(parent)
{
    resize(1332, 655);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(10, 10, 10, 10);
    pLayout->setSpacing(10);

    auto* pTop = new QFrame(this);
    pTop->setObjectName(QStringLiteral("frameTop"));
    auto* pGrid = new QGridLayout(pTop);
    pGrid->setContentsMargins(0, 0, 0, 0);
    pGrid->setHorizontalSpacing(10);
    pGrid->setVerticalSpacing(8);
    pGrid->addWidget(new QLabel(tr("Alarm Source"), pTop), 0, 0);
    m_pDevNameEdit = new CustomEdit(pTop);
    m_pDevNameEdit->setObjectName(QStringLiteral("devNameEdit"));
    m_pDevNameEdit->setFixedWidth(160);
    pGrid->addWidget(m_pDevNameEdit, 0, 1);
    // TimeRow hands back the two time edits and the three quick buttons through its arguments;
    // they are used from here on.
    QPushButton* quick[3] = {};
    QHBoxLayout* pTimeRow = TimeRow(pTop, m_pStartEdit, m_pEndEdit, quick);
    pTimeRow->insertSpacing(0, 20);
    m_pBtnToday = quick[0];
    m_pBtnLast3 = quick[1];
    m_pBtnLast7 = quick[2];
    pGrid->addLayout(pTimeRow, 0, 2);

    pGrid->addWidget(new QLabel(tr("Alarm Main Type"), pTop), 1, 0);
    m_pMainType = new QComboBox(pTop);
    m_pMainType->setObjectName(QStringLiteral("cbx_alarmMainType"));
    m_pMainType->setFixedWidth(160);
    pGrid->addWidget(m_pMainType, 1, 1);
    auto* pTypeRow = new QHBoxLayout;
    pTypeRow->setSpacing(0);
    m_pCheckAll = new CustomCheck(pTop);
    m_pCheckAll->setObjectName(QStringLiteral("check_all"));
    m_pCheckAll->setMinimumWidth(20);
    m_pBtnSubType = new CustomIconBtn(pTop);
    m_pBtnSubType->setText(tr("Alarm Sub Type"));
    m_pBtnSubType->setObjectName(QStringLiteral("btnIcon"));
    pTypeRow->addSpacing(20);
    pTypeRow->addWidget(m_pCheckAll);
    pTypeRow->addWidget(m_pBtnSubType);
    pTypeRow->addStretch(1);
    pGrid->addLayout(pTypeRow, 1, 2);
    m_pTypeGrid = new CustomCheckManager(pTop);
    m_pTypeGrid->setObjectName(QStringLiteral("wdt_alarmAuxType"));
    pGrid->addWidget(m_pTypeGrid, 2, 0, 1, 3);

    auto* pStatusRow = new QHBoxLayout;
    pStatusRow->setSpacing(10);
    pStatusRow->addWidget(new QLabel(tr("Alarm Status"), pTop));
    m_pStatusCombo = new QComboBox(pTop);
    m_pStatusCombo->setObjectName(QStringLiteral("alarmStatusCombo"));
    m_pStatusCombo->setFixedWidth(160);
    pStatusRow->addWidget(m_pStatusCombo);
    pStatusRow->addSpacing(20);
    m_pFrameUserAck = new QFrame(pTop);
    m_pFrameUserAck->setObjectName(QStringLiteral("frameUserAck"));
    auto* pUserRow = new QHBoxLayout(m_pFrameUserAck);
    pUserRow->setContentsMargins(0, 0, 0, 0);
    pUserRow->setSpacing(10);
    pUserRow->addWidget(new QLabel(tr("Acknowledged By"), m_pFrameUserAck));
    m_pUserCombo = new UserComboBox(m_pFrameUserAck);
    m_pUserCombo->setObjectName(QStringLiteral("configUserCombo"));
    m_pUserCombo->setFixedWidth(160);
    pUserRow->addWidget(m_pUserCombo);
    pStatusRow->addWidget(m_pFrameUserAck);
    pStatusRow->addStretch(1);
    pGrid->addLayout(pStatusRow, 3, 0, 1, 3);
    // On a line of its own: beside the status and user boxes it would not
    // fit a narrow window.
    auto* pLevelRow = new QHBoxLayout;
    pLevelRow->setSpacing(10);
    pLevelRow->addWidget(new QLabel(tr("Alarm Level Filter"), pTop));
    m_pLevel = new AlarmRecordLevel(pTop);
    m_pLevel->setObjectName(QStringLiteral("wdt_level"));
    // Keeps the layout from squeezing the level filter below the width it asks for.
    m_pLevel->setMinimumWidth(m_pLevel->sizeHint().width());
    pLevelRow->addWidget(m_pLevel);
    pLevelRow->addStretch(1);
    pGrid->addLayout(pLevelRow, 4, 0, 1, 3);
    pLayout->addWidget(pTop);

    // Creates the results widget and both buttons. InitControls and the connections below need
    // them.
    m_pResults = AddSearchTail(pLayout, this, m_pQueryBtn, m_pResetBtn);
    setObjectName(QStringLiteral("PanelBackgroud1"));

    // Needs the time edits and the quick buttons, so it comes after TimeRow.
    m_pQuick = new QuickRanges(m_pBtnToday, m_pBtnLast3, m_pBtnLast7, m_pStartEdit, m_pEndEdit, this);
    // Runs before the connections are made, so filling the main type box does not call
    // OnChangeAlarmType for every step; InitControls calls it once itself.
    InitControls();
    connect(m_pQueryBtn, &QPushButton::clicked, this, &AlarmRecordHistory::queryBtn_slot);
    connect(m_pResetBtn, &QPushButton::clicked, this, &AlarmRecordHistory::resetBtn_slot);
    connect(m_pBtnSubType, &QPushButton::clicked, this, &AlarmRecordHistory::subTypeBtn_slot);
    connect(m_pMainType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AlarmRecordHistory::OnChangeAlarmType);
    // The check box drives the grid directly, without a slot of this class.
    connect(m_pCheckAll, &CustomCheck::toggled, m_pTypeGrid, &CustomCheckManager::OnCheckAllAlarmType);
}

void AlarmRecordHistory::InitControls()
{
    m_pStatusCombo->setView(new QListView(m_pStatusCombo));
    m_pUserCombo->setView(new QListView(m_pUserCombo));
    // Index 0 stands for no user filter: GetQueryCond adds the user only for an index above 0.
    // This entry must therefore stay first.
    m_pUserCombo->addItem(tr("All"));
    m_pUserCombo->setCurrentIndex(0);
    m_pResults->SetServerAlarm(false);
    m_pFrameUserAck->show();
    m_pDevNameEdit->SetInputLimit(1, 64, 0);
    const QDate today = Today();
    m_pStartEdit->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pEndEdit->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    m_pCheckAll->setText(tr("Select All"));
    m_pMainType->clear();
    // The type value travels as item data, so the position in the box is independent of the enum:
    // MAIN_TYPE_ALL has the value 6 but sits at index 0. Read the type with currentData, not with
    // currentIndex.
    for (int nType : {MAIN_TYPE_ALL, MAIN_TYPE_DEVICE, MAIN_TYPE_VCA, MAIN_TYPE_EVENT})
        m_pMainType->addItem(GetMainTypeText(nType), nType);
    m_pMainType->setCurrentIndex(0);
    // The slot is not connected yet, so the grid and the visibility of the type controls are set
    // up by hand.
    OnChangeAlarmType(0);
    FillStatus(m_pStatusCombo);
}

// An unknown type gives a null string.
QString AlarmRecordHistory::GetMainTypeText(int nType)
{
    switch (nType) {
    case MAIN_TYPE_DEVICE:
        return tr("Device");
    case MAIN_TYPE_CHANNEL:
        return tr("Video Channel");
    case MAIN_TYPE_VCA:
        return tr("VCA");
    case MAIN_TYPE_ALARM_INPUT:
        return tr("Alarm Input");
    case MAIN_TYPE_DETECTOR:
        return tr("Detector/Access Control");
    case MAIN_TYPE_EVENT:
        return tr("Event");
    case MAIN_TYPE_ALL:
        return tr("All");
    default:
        return QString();
    }
}

// Maps a main type to the group the service lists alarm types by. 0 means there is no such group;
// this holds for MAIN_TYPE_ALL, MAIN_TYPE_DETECTOR and unknown values.
int AlarmRecordHistory::TypeGroupOf(int nMainType)
{
    switch (nMainType) {
    case MAIN_TYPE_DEVICE:
        return ALARM_GROUP_DEVICE;
    case MAIN_TYPE_CHANNEL:
        return ALARM_GROUP_CHANNEL;
    case MAIN_TYPE_VCA:
        return ALARM_GROUP_VCA;
    case MAIN_TYPE_ALARM_INPUT:
        return ALARM_GROUP_ALARM_INPUT;
    case MAIN_TYPE_EVENT:
        return ALARM_GROUP_EVENT;
    default:
        return 0;
    }
}

// Fills the list with pairs of type code and display text. It is cleared first, so a main type
// without a group gives an empty list and the service is not asked.
void AlarmRecordHistory::GetAlarmTypes(int nMainType, QList<QPair<int, QString>>& lstTypes)
{
    lstTypes.clear();
    const int nGroup = TypeGroupOf(nMainType);
    if (nGroup == 0)
        return;
    std::list<qint64> lstCode;
    CServiceManager::GetInstance()->GetAlarmType(nGroup, lstCode);
    for (qint64 code : lstCode)
        lstTypes << qMakePair(int(code), AlarmRecordForm::GetAlarmTypeText(false, int(code), -1));
}

// Ignores the index it is given and reads the type from the current item, so it can be called
// directly as well as by the signal.
void AlarmRecordHistory::OnChangeAlarmType(int)
{
    const int nMainType = m_pMainType->currentData().toInt();
    UpdateCheckAllStatus(nMainType);
    QList<QPair<int, QString>> lstTypes;
    GetAlarmTypes(nMainType, lstTypes);
    // Replaces the entries of the previous main type, also with an empty list when the grid is
    // hidden.
    m_pTypeGrid->SetCheckList(lstTypes);
}

// Chooses one of three layouts: the sub type button alone for the detector type, nothing for all
// types, and the check box with the grid for the rest.
void AlarmRecordHistory::UpdateCheckAllStatus(int nMainType)
{
    if (nMainType == MAIN_TYPE_DETECTOR) {
        m_pCheckAll->hide();
        m_pTypeGrid->hide();
        m_pBtnSubType->show();
    } else if (nMainType == MAIN_TYPE_ALL) {
        m_pCheckAll->hide();
        m_pTypeGrid->hide();
        m_pBtnSubType->hide();
    } else {
        m_pCheckAll->show();
        // A new main type starts with the box unchecked, so that it does not claim a selection for
        // the entries about to be loaded.
        m_pCheckAll->setChecked(false);
        m_pTypeGrid->show();
        m_pBtnSubType->hide();
        // The picked sub types apply to the detector type only and are dropped here. The picker is
        // null until its button was pressed once.
        if (m_pSubType)
            m_pSubType->Reset();
    }
}

// Gives the type filter as a comma-separated list. An empty result means that no type condition is
// added, which is how MAIN_TYPE_ALL searches everything.
void AlarmRecordHistory::GetAlarmTypeCond(int nMainType, QString& strTypes) const
{
    strTypes.clear();
    // The detector type has no check grid; it stands for two fixed alarm types, which the sub
    // types can narrow further.
    if (nMainType == MAIN_TYPE_DETECTOR)
        strTypes = QStringLiteral("%1,%2").arg(int(ALARM_TYPE_ALARM_PANEL)).arg(int(ALARM_TYPE_DOOR_ACCESS));
    else if (nMainType != MAIN_TYPE_ALL)
        m_pTypeGrid->GetCheckedIds(strTypes); // the event types too
}

// Adds one condition for each control that restricts the search and skips those left empty. The
// passed condition is not cleared here, so callers give a fresh one.
bool AlarmRecordHistory::GetQueryCond(CAlarmQueryCond& cond)
{
    // Equal times are refused as well: from 10:00:00 to 10:00:00 shows the notice.
    if (m_pStartEdit->dateTime() >= m_pEndEdit->dateTime()) {
        AlarmNotice::ShowWarning(tr("The start time should be earlier than the end time."));
        return false;
    }
    const int nMainType = m_pMainType->currentData().toInt();
    const QString strSource = m_pDevNameEdit->text();
    if (!strSource.isEmpty())
        Append(cond, AlarmKey::kSourceName, CondOp::kContains, strSource);
    QString strTypes;
    GetAlarmTypeCond(nMainType, strTypes);
    if (!strTypes.isEmpty())
        Append(cond, AlarmKey::kType, CondOp::kInList, strTypes);
    // Without an opened picker, or with nothing picked in it, the two detector types are searched
    // with all their sub types.
    if (nMainType == MAIN_TYPE_DETECTOR && m_pSubType) {
        QString strSubTypes;
        m_pSubType->GetSelectedSubTypes(strSubTypes);
        if (!strSubTypes.isEmpty())
            Append(cond, AlarmKey::kSubType, CondOp::kInList, strSubTypes);
    }
    // isVisibleTo asks whether the frame would show if this page did, so the user filter also
    // counts while the page itself is not on screen. isVisible would drop it then.
    if (m_pFrameUserAck->isVisibleTo(this) && m_pUserCombo->currentIndex() > 0)
        Append(cond, AlarmKey::kConfirmUser, CondOp::kEqual, m_pUserCombo->currentText());
    AppendTail(cond, m_pStatusCombo, m_pLevel, m_pStartEdit, m_pEndEdit);
    return true;
}

void AlarmRecordHistory::queryBtn_slot()
{
    CAlarmQueryCond cond;
    if (GetQueryCond(cond))
        m_pResults->QueryAlarms(cond);
}

// Puts the controls back to their defaults without searching; the callers decide whether to search
// or to clear the results.
void AlarmRecordHistory::ResetCondition()
{
    m_pDevNameEdit->clear();
    SetRange(m_pStartEdit, m_pEndEdit, 1);
    m_pQuick->UncheckAll();
    m_pMainType->setCurrentIndex(0);
    m_pLevel->Reset();
    m_pStatusCombo->setCurrentIndex(0);
    // An empty box would have no entry for index 0 to select.
    if (m_pUserCombo->count() == 0)
        m_pUserCombo->addItem(tr("All"));
    m_pUserCombo->setCurrentIndex(0);
}

void AlarmRecordHistory::resetBtn_slot()
{
    ResetCondition();
    queryBtn_slot();
}

void AlarmRecordHistory::RefreshPage()
{
    ResetCondition();
    // setCurrentIndex signals only a real change, so with the first entry already selected the
    // type controls would not be loaded again without this call.
    OnChangeAlarmType(m_pMainType->currentIndex());
    m_pResults->ClearRecords();
}

// The picker is created on the first press and then reused. It stays alive after closing because
// GetQueryCond reads the picked sub types from it later.
void AlarmRecordHistory::subTypeBtn_slot()
{
    if (!m_pSubType)
        m_pSubType = new AlarmSubType(this);
    m_pSubType->exec();
}
