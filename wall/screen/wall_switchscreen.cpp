/*
 * Edits a weekly on/off plan one day at a time through a single pair of check boxes and time
 * editors. ShowDay loads a day's record into those widgets, and each change in them goes through a
 * slot straight into the record of m_nCurDay, so there is no separate store step. m_nCurDay
 * therefore decides where input lands and must be switched before the widgets are filled. The
 * copy-to boxes are mere marks until slotBtnOkClicked copies the shown day to the ticked ones and
 * sends the plan. SetupForm has to run first, because the constructor looks widgets up by object
 * name.
 */
#include "wall_switchscreen.h"

#include "section_title.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Days run from 1 to 8 without gaps; they are the button ids, the keys of m_mapDayChk and of the
// plan's mapWeekInfo, and one more than the index into kDays.
const int kFirstDay = 1;
const int kLastDay = 8;     // holidays
const char* const kTimeFormat = "h:mm:ss";

struct DayNames
{
    const char* btn;
    const char* chk;
    const char* text;
};

// The row order fixes the day numbers: day 1 reads row 0 (Mon) and day 8 reads row 7 (Holiday).
// Moving a row would attach its button and box to another day's record.
const DayNames kDays[kLastDay] = {
    {"btnDayMon", "cbxDayMon", QT_TRANSLATE_NOOP("WallSwitchScreen", "Mon")},
    {"btnDayTue", "cbxDayTue", QT_TRANSLATE_NOOP("WallSwitchScreen", "Tue")},
    {"btnDayWeb", "cbxDayWeb", QT_TRANSLATE_NOOP("WallSwitchScreen", "Web")},
    {"btnDayThu", "cbxDayThu", QT_TRANSLATE_NOOP("WallSwitchScreen", "Thu")},
    {"btnDayFri", "cbxDayFri", QT_TRANSLATE_NOOP("WallSwitchScreen", "Fri")},
    {"btnDaySat", "cbxDaySat", QT_TRANSLATE_NOOP("WallSwitchScreen", "Sat")},
    {"btnDaySun", "cbxDaySun", QT_TRANSLATE_NOOP("WallSwitchScreen", "Sun")},
    {"btnDayOff", "cbxDayOff", QT_TRANSLATE_NOOP("WallSwitchScreen", "Holiday")},
};


} // namespace

WallSwitchScreen::WallSwitchScreen(qint64 wallId, CVideoWallTimingSwitchPlanInfo* plan, QWidget* parent)
    : DialogEx(parent)
    , m_lWallId(wallId)
    , m_nCurDay(kLastDay)
    , m_pPlanInfo(plan)
{
    SetupForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_pWeekBtnGroup = new QButtonGroup(this);
    for (int nDay = kFirstDay; nDay <= kLastDay; ++nDay) {
        // Found by the names SetupForm gave; this must come before the buttons are all renamed to
        // WeekdayBtn below, after which the day names no longer exist.
        auto* pBtn = findChild<QPushButton*>(QLatin1String(kDays[nDay - 1].btn));
        pBtn->setCheckable(true);
        m_pWeekBtnGroup->addButton(pBtn, nDay);
        m_mapDayChk[nDay] = findChild<QCheckBox*>(QLatin1String(kDays[nDay - 1].chk));
    }
    // The style sheet shows them as tabs.
    for (QAbstractButton* pBtn : m_pWeekBtnGroup->buttons())
        pBtn->setObjectName(QStringLiteral("WeekdayBtn"));
    // Only marks the tab: idClicked is not sent for setChecked, so the day is loaded by the
    // ShowDay call at the end.
    m_pWeekBtnGroup->button(kFirstDay)->setChecked(true);

    connect(m_pWeekBtnGroup, &QButtonGroup::idClicked, this, &WallSwitchScreen::slotWeekBtnClicked);
    connect(m_pCbxOnTime, &QCheckBox::toggled, this, &WallSwitchScreen::slotCbxOnClicked);
    connect(m_pCbxOffTime, &QCheckBox::toggled, this, &WallSwitchScreen::slotCbxOffClicked);
    connect(m_pTimeEditOn, &QTimeEdit::userTimeChanged, this, &WallSwitchScreen::slotTimeEditOnChanged);
    connect(m_pTimeEditOff, &QTimeEdit::userTimeChanged, this, &WallSwitchScreen::slotTimeEditOffChanged);
    // clicked, unlike toggled, reacts to the user only, so setting these boxes from code starts
    // neither slot; ShowDay and slotCbxChoseClicked depend on that.
    connect(m_pCbxChoseAll, &QCheckBox::clicked, this, &WallSwitchScreen::slotCbxChoseAllClicked);
    connect(m_pBtnOk, &QPushButton::clicked, this, &WallSwitchScreen::slotBtnOkClicked);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &WallSwitchScreen::slotBtnCancelClicked);
    for (const auto& entry : m_mapDayChk)
        connect(entry.second, &QCheckBox::clicked, this, &WallSwitchScreen::slotCbxChoseClicked);

    ShowDay(kFirstDay);
}

WallSwitchScreen::~WallSwitchScreen() = default;

void WallSwitchScreen::SetupForm()
{
    setObjectName(QStringLiteral("WallSwitchScreen"));
    resize(669, 396);
    SetTitle(tr("Configure Time"));

    auto* pTop = new QVBoxLayout(this);
    pTop->setContentsMargins(20, kTitleHeight, 20, 16);
    pTop->setSpacing(12);

    auto* pDays = new QWidget(this);
    pDays->setObjectName(QStringLiteral("widgetSwutchDat"));
    auto* pDayRow = new QHBoxLayout(pDays);
    pDayRow->setSpacing(0);
    pDayRow->setContentsMargins(0, 0, 0, 0);
    for (const DayNames& day : kDays) {
        auto* pBtn = new QPushButton(tr(day.text), pDays);
        pBtn->setObjectName(QLatin1String(day.btn));
        pDayRow->addWidget(pBtn);
    }
    pTop->addWidget(pDays);

    pTop->addLayout(NewSectionTitle(this, "line", "label_3", tr("Screen On/Off Time")));
    auto* pGrid = new QGridLayout;
    m_pCbxOnTime = new QCheckBox(tr("Turn On At"), this);
    m_pCbxOnTime->setObjectName(QStringLiteral("cbxOnTime"));
    auto* pOpenTime = new QWidget(this);
    pOpenTime->setObjectName(QStringLiteral("widgetOpenScreenTime"));
    m_pTimeEditOn = new QTimeEdit(QTime(10, 0), pOpenTime);
    m_pTimeEditOn->setObjectName(QStringLiteral("timeEditOn"));
    m_pTimeEditOn->setDisplayFormat(QStringLiteral("H:mm"));
    (new QHBoxLayout(pOpenTime))->addWidget(m_pTimeEditOn);
    m_pCbxOffTime = new QCheckBox(tr("Turn Off At"), this);
    m_pCbxOffTime->setObjectName(QStringLiteral("cbxOffTime"));
    auto* pCloseTime = new QWidget(this);
    pCloseTime->setObjectName(QStringLiteral("widgetCloseScreenTime"));
    pCloseTime->setMinimumWidth(100);
    m_pTimeEditOff = new QTimeEdit(QTime(10, 0), pCloseTime);
    m_pTimeEditOff->setObjectName(QStringLiteral("timeEditOff"));
    m_pTimeEditOff->setDisplayFormat(QStringLiteral("H:mm"));
    (new QHBoxLayout(pCloseTime))->addWidget(m_pTimeEditOff);
    pGrid->addWidget(m_pCbxOnTime, 0, 0);
    pGrid->addWidget(pOpenTime, 0, 1);
    pGrid->addWidget(m_pCbxOffTime, 1, 0);
    pGrid->addWidget(pCloseTime, 1, 1);
    pGrid->setColumnStretch(2, 1);
    pTop->addLayout(pGrid);

    pTop->addLayout(NewSectionTitle(this, "line_2", "label_2", tr("Copy to")));
    auto* pCopyRow = new QHBoxLayout;
    m_pCbxChoseAll = new QCheckBox(tr("All"), this);
    m_pCbxChoseAll->setObjectName(QStringLiteral("cbxChoseAll"));
    pCopyRow->addWidget(m_pCbxChoseAll);
    for (const DayNames& day : kDays) {
        auto* pChk = new QCheckBox(tr(day.text), this);
        pChk->setObjectName(QLatin1String(day.chk));
        pCopyRow->addWidget(pChk);
    }
    pCopyRow->addStretch(1);
    pTop->addLayout(pCopyRow);
    auto* pNote = new QLabel(tr("Please configure holidays on the device's Web interface."), this);
    pNote->setObjectName(QStringLiteral("label"));
    pTop->addWidget(pNote);
    pTop->addStretch(1);

    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(m_pBtnOk);
    pButtons->addWidget(m_pBtnCancel);
    pTop->addLayout(pButtons);
}

QCheckBox* WallSwitchScreen::GetDayChk(int nDay) const
{
    const auto it = m_mapDayChk.find(nDay);
    return it == m_mapDayChk.end() ? nullptr : it->second;
}

QTime WallSwitchScreen::ParseTime(const std::string& strTime)
{
    return QTime::fromString(QString::fromStdString(strTime), QLatin1String(kTimeFormat));
}

bool WallSwitchScreen::SameTimes(const CVideoWallTimingSwitchInfo& oDay)
{
    // A conflict needs both switches on; a day with one of them off passes whatever its times are.
    if (oDay.nOnEnable != 1 || oDay.nOffEnable != 1)
        return false;
    const QTime oOn = ParseTime(oDay.strOnTime);
    const QTime oOff = ParseTime(oDay.strOffTime);
    // Texts that name no time are compared as they stand.
    if (!oOn.isValid() || !oOff.isValid())
        return oDay.strOnTime == oDay.strOffTime;
    // Comparing times instead of texts makes "8:00:00" and "08:00:00" equal.
    return oOn == oOff;
}

CVideoWallTimingSwitchInfo& WallSwitchScreen::Day(int nDay)
{
    // A missing day is added as a default record.
    return m_pPlanInfo->mapWeekInfo[nDay];
}

void WallSwitchScreen::ShowDay(int lIndex)
{
    if (lIndex <= 0 || !m_pPlanInfo)
        return;
    if (QCheckBox* pOld = GetDayChk(m_nCurDay)) {
        pOld->setChecked(false);
        pOld->setEnabled(true);
    }
    m_pCbxChoseAll->setChecked(false);
    // Called by hand because setChecked does not send clicked. It skips the box of m_nCurDay,
    // still the previous day here, which is why that one was cleared just above.
    slotCbxChoseAllClicked();
    // Must precede the widget updates: they fire toggled and userTimeChanged, whose slots write to
    // Day(m_nCurDay). With the old value, going from Mon to Tue would write Tue's settings into
    // Mon.
    m_nCurDay = lIndex;
    // A copy, so that the values read below stay those loaded even though the slots write to the
    // record meanwhile.
    const CVideoWallTimingSwitchInfo oDay = Day(lIndex);

    m_pCbxOnTime->setChecked(oDay.nOnEnable != 0);
    m_pTimeEditOn->setEnabled(true);
    const QTime oOn = ParseTime(oDay.strOnTime);
    if (oOn.isValid())
        m_pTimeEditOn->setTime(oOn);
    m_pTimeEditOn->setEnabled(oDay.nOnEnable != 0);

    m_pCbxOffTime->setChecked(oDay.nOffEnable != 0);
    m_pTimeEditOff->setEnabled(true);
    const QTime oOff = ParseTime(oDay.strOffTime);
    if (oOff.isValid())
        m_pTimeEditOff->setTime(oOff);
    m_pTimeEditOff->setEnabled(oDay.nOffEnable != 0);

    if (QCheckBox* pChk = GetDayChk(lIndex)) {
        // The shown day is ticked but locked: it cannot be chosen as its own copy target, yet
        // counts as ticked when slotCbxChoseClicked tests for all.
        pChk->setChecked(true);
        pChk->setEnabled(false);
    }
}

void WallSwitchScreen::slotWeekBtnClicked(int lIndex)
{
    // Clicking the tab already shown would otherwise reload the day and wipe the copy marks.
    if (lIndex != m_nCurDay)
        ShowDay(lIndex);
}

void WallSwitchScreen::slotCbxOnClicked()
{
    const bool bOn = m_pCbxOnTime->isChecked();
    m_pTimeEditOn->setEnabled(bOn);
    Day(m_nCurDay).nOnEnable = bOn ? 1 : 0;
}

void WallSwitchScreen::slotCbxOffClicked()
{
    const bool bOn = m_pCbxOffTime->isChecked();
    m_pTimeEditOff->setEnabled(bOn);
    Day(m_nCurDay).nOffEnable = bOn ? 1 : 0;
}

void WallSwitchScreen::slotTimeEditOnChanged()
{
    // The editor has no seconds, so 8:05 is stored as 8:05:00, the form ParseTime reads back.
    Day(m_nCurDay).strOnTime = (m_pTimeEditOn->text() + QStringLiteral(":00")).toStdString();
}

void WallSwitchScreen::slotTimeEditOffChanged()
{
    Day(m_nCurDay).strOffTime = (m_pTimeEditOff->text() + QStringLiteral(":00")).toStdString();
}

void WallSwitchScreen::slotCbxChoseAllClicked()
{
    const bool bAll = m_pCbxChoseAll->isChecked();
    for (const auto& entry : m_mapDayChk) {
        if (entry.first != m_nCurDay)
            entry.second->setChecked(bAll);
    }
}

void WallSwitchScreen::slotCbxChoseClicked()
{
    bool bAll = true;
    // The locked box of the shown day is ticked, so All turns on once the other seven are.
    // Unticking one turns only All off; the remaining boxes stay, as setChecked does not start
    // slotCbxChoseAllClicked.
    for (const auto& entry : m_mapDayChk)
        bAll = bAll && entry.second->isChecked();
    m_pCbxChoseAll->setChecked(bAll);
}

void WallSwitchScreen::slotBtnOkClicked()
{
    // Runs over all eight days before anything is copied or sent; Day adds records for missing
    // days on the way, so the plan sent holds all eight. The shown day has passed here, so its
    // copies need no check of their own.
    for (int nDay = kFirstDay; nDay <= kLastDay; ++nDay) {
        if (SameTimes(Day(nDay))) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("The turn on/off times must be different.")));
            return;
        }
    }
    const CVideoWallTimingSwitchInfo oShown = Day(m_nCurDay);
    for (const auto& entry : m_mapDayChk) {
        if (entry.first != m_nCurDay && entry.second->isChecked())
            Day(entry.first) = oShown;
    }
    const int nRet = CServiceManager::GetInstance()->VideoWallSetTimingSwitchInfo(m_lWallId, *m_pPlanInfo);
    if (nRet != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Configuration succeeded")));
    accept();
}

void WallSwitchScreen::slotBtnCancelClicked()
{
    // Nothing is rolled back: the slots have already written to the caller's record, and exec()
    // ends without Accepted.
    close();
}
