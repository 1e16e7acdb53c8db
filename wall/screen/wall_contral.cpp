/*
 * Builds and runs the control panel for one wall's displays: serial port and protocol, manual
 * power, a switch-off countdown, and a daily or weekly on/off plan. The constructor fills the
 * lists with InitSerialParam first, since LoadScreenCtrlCfg then selects stored values in them,
 * and ApplyRights comes last so that the earlier steps do not enable a control again.
 * m_screenCtrlInfo and m_planInfo hold the settings between calls; the save slots copy the form
 * into them and send them to the service. Whether the daily or the weekly controls show depends on
 * the capability read while loading.
 */
#include "wall_contral.h"
#include "framework/window_front.h"

#include "wall_switchscreen.h"

#include "section_title.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "wall/page/wall_rights.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QThread>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// One countdown step: a minute in milliseconds, matching m_nDelayMin, which counts minutes.
const int kDelayTickMs = 60000;
const int kMinDelay = 1;
const int kMaxDelay = 720;
// Values of nComType; ports of another type get no entry in the list.
const int kComRs232 = 0;
const int kComRs485 = 2;
const char* const kDailyFormat = "hh:mm:ss";
// Reads stored times with or without a leading zero in the hour.
const char* const kReadFormat = "h:mm:ss";

// Identifiers shown through translation, in this order.
const char* const kProtocolTexts[] = {
    QT_TRANSLATE_NOOP("WallContral", "RSKANGGUAN"),  QT_TRANSLATE_NOOP("WallContral", "SBL"),
    QT_TRANSLATE_NOOP("WallContral", "YHANS"),       QT_TRANSLATE_NOOP("WallContral", "FLOWVIA"),
    QT_TRANSLATE_NOOP("WallContral", "KINGWINGTAT"), QT_TRANSLATE_NOOP("WallContral", "SUNVIEW"),
    QT_TRANSLATE_NOOP("WallContral", "XKCQ"),        QT_TRANSLATE_NOOP("WallContral", "HIKVISION"),
    QT_TRANSLATE_NOOP("WallContral", "DAHUA"),       QT_TRANSLATE_NOOP("WallContral", "LG"),
    QT_TRANSLATE_NOOP("WallContral", "DAHUAFS"),     QT_TRANSLATE_NOOP("WallContral", "Customize1"),
    QT_TRANSLATE_NOOP("WallContral", "Customize2"),
};

void ShowInfo(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, strText));
}

void ShowError(int nRet)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
}

CustomIconBtn* PanelButton(const QString& strText, const char* name, QWidget* parent)
{
    auto* pBtn = new CustomIconBtn(parent);
    pBtn->setObjectName(QLatin1String(name));
    pBtn->setText(strText);
    pBtn->setMinimumSize(120, 30);
    return pBtn;
}


} // namespace

WallContral::WallContral(qint64 wallId, QWidget* parent)
    : QWidget(parent)
    , m_lWallId(wallId)
{
    SetupForm();
    m_nDelayMin = 0;
    // Made without a parent, so the destructor has to delete it.
    m_pDelayTimer = new QTimer(nullptr);
    connect(m_pDelayTimer, &QTimer::timeout, this, &WallContral::OnDelayTimeOut);

    InitSerialParam();

    m_pFrame->setObjectName(QStringLiteral("PanelBackgroud"));
    m_pDailyWidget->setObjectName(QStringLiteral("FarmBackGround"));
    m_pWeekWidget->setObjectName(QStringLiteral("FarmBackGround"));
    // Replaces the names given in SetupForm, so the six buttons share one object name and a lookup
    // by the earlier names finds none of them.
    for (CustomIconBtn* pBtn : {m_pSaveButton1, m_pOpenAll, m_pCloseAll, m_pDelaySet, m_pSaveButton, m_pBtnConfig})
        pBtn->setObjectName(QStringLiteral("btnWallContral"));

    m_pDelayTime->SetNumRange(kMaxDelay, kMinDelay, nullptr);
    m_pDelayTime->setText(QStringLiteral("10"));

    connect(m_pOnChk, &QCheckBox::stateChanged, this, &WallContral::OnTimingOnChkChanged);
    connect(m_pOffChk, &QCheckBox::stateChanged, this, &WallContral::OnTimingOffChkChanged);
    connect(m_pSaveButton, &QPushButton::clicked, this, &WallContral::OnSaveConfig);
    connect(m_pSaveButton1, &QPushButton::clicked, this, &WallContral::OnSaveConfig);
    connect(m_pOpenAll, &QPushButton::clicked, this, &WallContral::OnSwitchOnAll);
    connect(m_pCloseAll, &QPushButton::clicked, this, &WallContral::OnSwitchOffAll);
    connect(m_pDelaySet, &QPushButton::clicked, this, &WallContral::onDelaySetBtn);
    connect(m_pBtnConfig, &QPushButton::clicked, this, &WallContral::slotBtnConfigClicled);

    LoadScreenCtrlCfg();
    // stateChanged is sent only when a box changes. A box that loading leaves unticked sends
    // nothing, so both time fields are matched to their boxes here.
    OnTimingOnChkChanged();
    OnTimingOffChkChanged();
    ApplyRights();
}

void WallContral::ApplyRights()
{
    // Every control here changes the wall's displays or settings.
    if (WallRights::MayControlScreens())
        return;
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             m_pSaveButton1, m_pOpenAll, m_pCloseAll, m_pDelaySet, m_pSaveButton, m_pBtnConfig, m_pRadioOn,
             m_pRadioOff, m_pCom, m_pProtocal, m_pDelayTime, m_pOnChk, m_pOffChk})
        TxtRc::SetRightsEnabled(pWidget, false);
    // The time fields follow their check boxes through the two timing slots. With the boxes
    // disabled as well, no click can enable the times again.
    m_pOpenTime->setEnabled(false);
    m_pCloseTime->setEnabled(false);
}

WallContral::~WallContral()
{
    delete m_pDelayTimer;
}

// Creates the widgets and their layout only; signals are connected afterwards in the constructor,
// so setting start values here runs no slot. Both the daily and the weekly controls are made, and
// for a valid wall LoadScreenCtrlCfg hides one set.
void WallContral::SetupForm()
{
    setObjectName(QStringLiteral("WallContral"));
    resize(350, 685);
    auto* pTop = new QVBoxLayout(this);
    pTop->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("frame"));
    pTop->addWidget(m_pFrame);
    auto* pGrid = new QGridLayout(m_pFrame);

    // NewSectionTitle returns a layout without an owner; addLayout makes the grid take it.
    pGrid->addLayout(NewSectionTitle(m_pFrame, "line", "label_5", tr("Parameter Config")), 0, 0, 1, 2);
    auto* pComLabel = new QLabel(tr("Serial Port"), m_pFrame);
    pComLabel->setObjectName(QStringLiteral("label"));
    m_pCom = new QComboBox(m_pFrame);
    m_pCom->setObjectName(QStringLiteral("oCOM"));
    m_pCom->setMinimumWidth(160);
    pGrid->addWidget(pComLabel, 1, 0);
    pGrid->addWidget(m_pCom, 1, 1);
    auto* pProtocolLabel = new QLabel(tr("Protocol"), m_pFrame);
    pProtocolLabel->setObjectName(QStringLiteral("label_2"));
    m_pProtocal = new QComboBox(m_pFrame);
    m_pProtocal->setObjectName(QStringLiteral("oProtocal"));
    m_pProtocal->setMinimumWidth(160);
    pGrid->addWidget(pProtocolLabel, 2, 0);
    pGrid->addWidget(m_pProtocal, 2, 1);
    m_pSaveButton1 = PanelButton(tr("Save"), "saveButton_1", m_pFrame);
    pGrid->addWidget(m_pSaveButton1, 3, 1, Qt::AlignLeft);

    pGrid->addLayout(NewSectionTitle(m_pFrame, "line_2", "label_3", tr("Turn On/Off Screen")), 4, 0, 1, 2);
    auto* pSwitchRow = new QHBoxLayout;
    m_pOpenAll = PanelButton(tr("Turn On Screen"), "openAllButton", m_pFrame);
    m_pCloseAll = PanelButton(tr("Turn Off Screen"), "closeAllButton_2", m_pFrame);
    pSwitchRow->addWidget(m_pOpenAll);
    pSwitchRow->addWidget(m_pCloseAll);
    pSwitchRow->addStretch(1);
    pGrid->addLayout(pSwitchRow, 5, 0, 1, 2);

    auto* pDelay = new QVBoxLayout;
    pDelay->addLayout(NewSectionTitle(m_pFrame, "line_4", "label_7", tr("Turn Off Screen Automatically")));
    auto* pMinutes = new QHBoxLayout;
    auto* pDelayLab = new QLabel(tr("Turn Off In"), m_pFrame);
    pDelayLab->setObjectName(QStringLiteral("delayLab"));
    m_pDelayTime = new CustomEdit(m_pFrame);
    m_pDelayTime->setObjectName(QStringLiteral("oDelayTime"));
    m_pDelayTime->setFixedWidth(40);
    auto* pMinLabel = new QLabel(tr("min(s)"), m_pFrame);
    pMinLabel->setObjectName(QStringLiteral("label_4"));
    pMinutes->addWidget(pDelayLab);
    pMinutes->addWidget(m_pDelayTime);
    pMinutes->addWidget(pMinLabel);
    pMinutes->addStretch(1);
    pDelay->addLayout(pMinutes);
    m_pDelaySet = PanelButton(tr("Turn on"), "delaySetBtn", m_pFrame);
    pDelay->addWidget(m_pDelaySet, 0, Qt::AlignLeft);
    pGrid->addLayout(pDelay, 7, 0, 1, 2);

    pGrid->addLayout(NewSectionTitle(m_pFrame, "line_3", "label_6", tr("Turn On/Off Screen Automatically")), 8, 0, 1, 2);
    m_pDailyWidget = new QWidget(m_pFrame);
    m_pDailyWidget->setObjectName(QStringLiteral("widget"));
    auto* pDaily = new QGridLayout(m_pDailyWidget);
    pDaily->setVerticalSpacing(12);
    m_pOnChk = new QCheckBox(tr("Turn On At"), m_pDailyWidget);
    m_pOnChk->setObjectName(QStringLiteral("oOnChk"));
    m_pOpenTime = new QTimeEdit(QTime(10, 0), m_pDailyWidget);
    m_pOpenTime->setObjectName(QStringLiteral("openTimeEdit"));
    m_pOpenTime->setDisplayFormat(QStringLiteral("H:mm"));
    m_pOffChk = new QCheckBox(tr("Turn Off At"), m_pDailyWidget);
    m_pOffChk->setObjectName(QStringLiteral("oOffChk"));
    m_pCloseTime = new QTimeEdit(QTime(10, 0), m_pDailyWidget);
    m_pCloseTime->setObjectName(QStringLiteral("closeTimeEdit"));
    m_pCloseTime->setDisplayFormat(QStringLiteral("H:mm"));
    pDaily->addWidget(m_pOnChk, 1, 0);
    pDaily->addWidget(m_pOpenTime, 1, 1);
    pDaily->addWidget(m_pOffChk, 2, 0);
    pDaily->addWidget(m_pCloseTime, 2, 1);
    pGrid->addWidget(m_pDailyWidget, 9, 0, 1, 2);
    m_pSaveButton = PanelButton(tr("Save"), "saveButton", m_pFrame);
    pGrid->addWidget(m_pSaveButton, 10, 1, Qt::AlignLeft);

    m_pWeekWidget = new QWidget(m_pFrame);
    m_pWeekWidget->setObjectName(QStringLiteral("horizontalWidget"));
    auto* pRadios = new QHBoxLayout(m_pWeekWidget);
    m_pRadioOn = new QRadioButton(tr("On"), m_pWeekWidget);
    m_pRadioOn->setObjectName(QStringLiteral("radioOnScreen"));
    m_pRadioOff = new QRadioButton(tr("Off"), m_pWeekWidget);
    m_pRadioOff->setObjectName(QStringLiteral("radioOffScreen"));
    pRadios->addWidget(m_pRadioOn);
    pRadios->addWidget(m_pRadioOff);
    pRadios->addStretch(1);
    pGrid->addWidget(m_pWeekWidget, 11, 0, 1, 2);
    m_pBtnConfig = new CustomIconBtn(m_pFrame);
    m_pBtnConfig->setObjectName(QStringLiteral("btnConfig"));
    m_pBtnConfig->setText(tr("Configure Time"));
    m_pBtnConfig->setMinimumHeight(30);
    pGrid->addWidget(m_pBtnConfig, 12, 1, Qt::AlignLeft);
    pGrid->setRowStretch(13, 1);
}

// The order matters: the wall record gives the decoder id, that id fills the ports and protocols,
// and the stored settings must be there before SelectProtocol picks from the list. The port itself
// is selected later, in LoadScreenCtrlCfg.
void WallContral::InitSerialParam()
{
    m_pCom->setView(new QListView(m_pCom));
    m_pProtocal->setView(new QListView(m_pProtocal));
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallInfo oWall;
    pSvc->VideoWallGetWall(m_lWallId, oWall);
    m_lDevId = oWall.lDevId;
    FillPorts();
    pSvc->VideoWallGetScreenCtrlInfo(m_lWallId, m_screenCtrlInfo);
    InitProtocolList(m_lDevId);
    SelectProtocol();
}

// Numbers the ports per type in the order the service lists them, RS232 before RS485, and keeps
// the real port number as item data. Ports 3 (RS232), 4 (RS485) and 5 (RS232) become RS232_1 with
// 3, RS232_2 with 5 and RS485_1 with 4, so a label does not tell the port number. If the service
// fails, the list stays empty.
void WallContral::FillPorts()
{
    m_pCom->clear();
    std::list<CVideoWallComCfgInfo> lstCom;
    if (CServiceManager::GetInstance()->VideoWallGetComInfoList(m_lDevId, lstCom) != 0)
        return;
    int n232 = 0;
    int n485 = 0;
    for (const CVideoWallComCfgInfo& oCom : lstCom) {
        if (oCom.nComType == kComRs232)
            m_pCom->addItem(QStringLiteral("RS232_%1").arg(++n232), uint(oCom.nComPort));
    }
    for (const CVideoWallComCfgInfo& oCom : lstCom) {
        if (oCom.nComType == kComRs485)
            m_pCom->addItem(QStringLiteral("RS485_%1").arg(++n485), uint(oCom.nComPort));
    }
}

// A stored protocol name wins over the stored index, because the index is only a place in the list
// and the list can differ between decoders. A name the list does not hold gives -1 from findText
// and clears the selection.
void WallContral::SelectProtocol()
{
    if (!m_screenCtrlInfo.strProtocol.empty())
        m_pProtocal->setCurrentIndex(m_pProtocal->findText(GetProtocolText(m_screenCtrlInfo.strProtocol)));
    else
        m_pProtocal->setCurrentIndex(m_screenCtrlInfo.nProtocolIndex);
}

// Offers the decoder's own protocols only if they include ZE, else a fixed three. A decoder
// reporting ZE and LG gets those two; one reporting only LG gets ZE, ZE-A and MODBUS. Each item
// shows the display text and keeps the plain identifier as data, which is what OnSaveConfig
// stores. The first item becomes current by itself, so SelectProtocol has to follow.
void WallContral::InitProtocolList(qint64 lDevId)
{
    m_pProtocal->clear();
    CRXCCapability oCap;
    CServiceManager::GetInstance()->GhDevGetCap(lDevId, oCap);
    const auto& lst = oCap.lstDisplayProtocol;
    if (std::find(lst.begin(), lst.end(), std::string("ZE")) != lst.end()) {
        for (const std::string& strId : lst)
            m_pProtocal->addItem(GetProtocolText(strId), QString::fromStdString(strId));
        return;
    }
    for (const char* id : {"ZE", "ZE-A", "MODBUS"})
        m_pProtocal->addItem(QLatin1String(id), QLatin1String(id));
}

// Identifiers in kProtocolTexts are translated, others such as ZE come back unchanged. A lookup by
// findText must pass the stored name through here, since the list holds the translated text.
QString WallContral::GetProtocolText(const std::string& strProtocol) const
{
    for (const char* id : kProtocolTexts) {
        if (strProtocol == id)
            return QCoreApplication::translate("WallContral", id);
    }
    return QString::fromStdString(strProtocol);
}

// Puts the stored settings into the form. When the screen settings or the plan cannot be read, the
// load ends there and the remaining fields keep what SetupForm and InitSerialParam gave them.
void WallContral::LoadScreenCtrlCfg()
{
    if (m_lWallId == -1) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "wall_contral",
                                __LINE__, QStringLiteral("Invalid wall"));
        // No wall to command.
        for (CustomIconBtn* pBtn :
             {m_pSaveButton1, m_pOpenAll, m_pCloseAll, m_pDelaySet, m_pSaveButton, m_pBtnConfig})
            pBtn->setEnabled(false);
        return;
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CVideoWallInfo oAnyWall;
    CRXCCapability oCap;
    pSvc->VideoWallGetCap(oAnyWall, oCap);
    // Decides the panel's shape: a week plan shows the radio buttons and the configure button, a
    // daily plan the check boxes, times and second Save button. The first Save button stays in
    // both.
    m_planInfo.bWeekPlan = oCap.bWeekPlan != 0;
    if (m_planInfo.bWeekPlan) {
        m_pDailyWidget->hide();
        m_pSaveButton->hide();
    } else {
        m_pWeekWidget->hide();
        m_pBtnConfig->hide();
    }
    if (pSvc->VideoWallGetScreenCtrlInfo(m_lWallId, m_screenCtrlInfo) != 0)
        return;
    // findData gives -1 for a port that is not offered; the box is then blank and OnSaveConfig
    // keeps the stored port.
    m_pCom->setCurrentIndex(m_pCom->findData(uint(m_screenCtrlInfo.nComPort)));
    const int nProtocol = m_pProtocal->findText(GetProtocolText(m_screenCtrlInfo.strProtocol));
    // A name that is not found leaves the choice made by SelectProtocol.
    if (nProtocol >= 0)
        m_pProtocal->setCurrentIndex(nProtocol);
    if (pSvc->VideoWallGetTimingSwitchInfo(m_lWallId, m_planInfo) != 0)
        return;
    if (m_planInfo.bWeekPlan) {
        // On needs both a plan entry and an automatic switch: with three on-entries but bAutoOn
        // and bAutoOff both false, the panel shows Off and hides the configure button.
        const bool bOn = (m_planInfo.nOnPlanNum > 0 || m_planInfo.nOffPlanNum > 0)
                         && (m_planInfo.bAutoOn || m_planInfo.bAutoOff);
        if (bOn) {
            m_pRadioOn->setChecked(true);
        } else {
            m_pRadioOff->setChecked(true);
            m_pBtnConfig->hide();
        }
        // Connected only now: setting the radio above saves nothing.
        connect(m_pRadioOn, &QRadioButton::toggled, this, &WallContral::slotRadioScreenChange);
        return;
    }
    const CVideoWallTimingSwitchInfo& oDaily = m_planInfo.stDailyInfo;
    m_pOnChk->setChecked(oDaily.nOnEnable != 0);
    m_pOffChk->setChecked(oDaily.nOffEnable != 0);
    const QTime oOn = QTime::fromString(QString::fromStdString(oDaily.strOnTime), QLatin1String(kReadFormat));
    // A time that cannot be read leaves the 10:00 set in SetupForm.
    if (oOn.isValid())
        m_pOpenTime->setTime(oOn);
    const QTime oOff = QTime::fromString(QString::fromStdString(oDaily.strOffTime), QLatin1String(kReadFormat));
    if (oOff.isValid())
        m_pCloseTime->setTime(oOff);
}

// With the same decoder nothing is refilled, so a port or protocol picked but not yet saved
// survives a mere rename of the wall. With another decoder both lists are rebuilt and the settings
// held in m_screenCtrlInfo are selected again, without reading them anew from the service.
void WallContral::OnDecoderChanged(DEV_ID lDevId)
{
    if (lDevId == m_lDevId)
        return;
    m_lDevId = lDevId;
    FillPorts();
    InitProtocolList(m_lDevId);
    SelectProtocol();
    m_pCom->setCurrentIndex(m_pCom->findData(uint(m_screenCtrlInfo.nComPort)));
}

void WallContral::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    WindowFront::Activate(this);
    TxtRc::SetDefaultButton(m_pSaveButton);
}

void WallContral::OnTimingOnChkChanged()
{
    m_pOpenTime->setEnabled(m_pOnChk->isChecked());
}

void WallContral::OnTimingOffChkChanged()
{
    m_pCloseTime->setEnabled(m_pOffChk->isChecked());
}

// Serves both Save buttons and stores the serial settings, then the daily plan where the wall uses
// one. The checks on the form come first, so a rejected entry sends nothing.
void WallContral::OnSaveConfig()
{
    if (!CustomEdit::CheckEntries(this))
        return;
    // Equal times matter only when both boxes are ticked: on at 8:00 and off at 8:00 is refused,
    // but with one box unticked its time is not used.
    if (m_pOnChk->isChecked() && m_pOffChk->isChecked() && m_pOpenTime->time() == m_pCloseTime->time()) {
        ShowInfo(tr("The turn on/off times must be different."));
        return;
    }
    // Without a chosen port the stored one stays (the service refuses none).
    if (m_pCom->currentIndex() >= 0)
        m_screenCtrlInfo.nComPort = m_pCom->currentData().toInt();
    m_screenCtrlInfo.strProtocol = m_pProtocal->currentData().toString().toStdString();
    m_screenCtrlInfo.nProtocolIndex = m_pProtocal->currentIndex();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const int nRet = pSvc->VideoWallSetScreenCtrlInfo(m_lWallId, m_screenCtrlInfo);
    // A refusal here does not stop the daily plan below; each call reports its own result. For a
    // week plan this is the only call, so success is told at once.
    if (nRet != 0)
        ShowError(nRet);
    if (m_planInfo.bWeekPlan) {
        if (nRet == 0)
            ShowInfo(tr("Operation succeeded."));
        return;
    }
    CVideoWallTimingSwitchInfo& oDaily = m_planInfo.stDailyInfo;
    oDaily.nOnEnable = m_pOnChk->isChecked() ? 1 : 0;
    oDaily.nOffEnable = m_pOffChk->isChecked() ? 1 : 0;
    // The time of an unticked box is not copied from the form; the plan goes back with the time it
    // already held.
    if (oDaily.nOnEnable == 1)
        oDaily.strOnTime = m_pOpenTime->time().toString(QLatin1String(kDailyFormat)).toStdString();
    if (oDaily.nOffEnable == 1)
        oDaily.strOffTime = m_pCloseTime->time().toString(QLatin1String(kDailyFormat)).toStdString();
    const int nPlanRet = pSvc->VideoWallSetTimingSwitchInfo(m_lWallId, m_planInfo);
    if (nPlanRet != 0)
        ShowError(nPlanRet);
    else
        ShowInfo(tr("Operation succeeded."));
}

void WallContral::SwitchAll(tagScreenSwitchType eType)
{
    const int nRet = CServiceManager::GetInstance()->VideoWallManualSwitchPower(m_lWallId, eType);
    if (nRet != 0)
        ShowError(nRet);
    else
        ShowInfo(tr("Operation succeeded."));
}

void WallContral::OnSwitchOnAll()
{
    SwitchAll(SCREEN_SWITCH_ON);
}

void WallContral::OnSwitchOffAll()
{
    SwitchAll(SCREEN_SWITCH_OFF);
}

void WallContral::ShowCountdown()
{
    if (m_nDelayMin > 0)
        m_pDelaySet->setText(tr("Cancel(%1 minutes to turn off the screen)").arg(m_nDelayMin));
    else
        m_pDelaySet->setText(tr("Turn on"));
}

// One button with two jobs, told apart by m_nDelayMin: above zero the click cancels the running
// countdown, at zero it starts one. The count and timer change only after the service has
// accepted, so a refused cancel leaves them and the button text as they were.
void WallContral::onDelaySetBtn()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (m_nDelayMin != 0) {
        const int nRet = pSvc->VideoWallDelDelaySwitchPower(m_lWallId);
        if (nRet != 0) {
            ShowError(nRet);
            return;
        }
        ShowInfo(tr("Operation succeeded."));
        m_pDelayTimer->stop();
        m_nDelayMin = 0;
        ShowCountdown();
        return;
    }
    if (m_pDelayTime->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Please set a timer to turn off the screen.")));
        return;
    }
    // The entry may not have been finished: it counts within 1..720.
    const int nMinutes = int(CustomEdit::ClampNumber(m_pDelayTime->text(), kMinDelay, kMaxDelay));
    // Written back so that the field shows what is sent: an entry of 900 becomes 720, the upper
    // limit.
    m_pDelayTime->setText(QString::number(nMinutes));
    CVideoWallDelaySwitchInfo oInfo;
    oInfo.nSwitchType = SCREEN_SWITCH_OFF;
    oInfo.nDelayMin = nMinutes;
    const int nRet = pSvc->VideoWallDelaySwitchPower(m_lWallId, oInfo);
    if (nRet != 0) {
        ShowError(nRet);
        return;
    }
    m_nDelayMin = nMinutes;
    m_pDelayTimer->start(kDelayTickMs);
    ShowCountdown();
}

// Only the display counts here. Starting from 10, the tenth tick brings the count to 0, stops the
// timer and gives the button its first text back, so the next click starts a new countdown.
void WallContral::OnDelayTimeOut()
{
    if (m_nDelayMin > 0)
        --m_nDelayMin;
    if (m_nDelayMin <= 0) {
        // The service switches the displays off by itself.
        m_nDelayMin = 0;
        m_pDelayTimer->stop();
    }
    ShowCountdown();
}

void WallContral::slotBtnConfigClicled()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    m_planInfo.bWeekPlan = true;
    if (pSvc->VideoWallGetTimingSwitchInfo(m_lWallId, m_planInfo) != 0) {
        m_planInfo.bWeekPlan = true;
        CVideoWallTimingSwitchInfo oDefault;
        oDefault.strOnTime = "7:00:00";
        oDefault.strOffTime = "12:00:00";
        // Without a readable plan the dialog starts from equal entries under the keys 1 to 8, on
        // at 7:00 and off at 12:00.
        for (int nDay = 1; nDay <= 8; ++nDay)
            m_planInfo.mapWeekInfo[nDay] = oDefault;
    }
    // The dialog gets a pointer to m_planInfo and can change it while open. The copy is taken
    // after loading, so cancelling returns to the plan just read, or to the defaults, and not to
    // what was held before the click.
    const CVideoWallTimingSwitchPlanInfo oCopy = m_planInfo;
    WallSwitchScreen oDlg(m_lWallId, &m_planInfo, nullptr);
    if (oDlg.exec() != QDialog::Accepted)
        m_planInfo = oCopy;
}

// Runs once per change of the radio pair, as only the On button is connected. Either choice sets
// both automatic flags alike and sends the whole plan; the plan entries in m_planInfo are not
// touched, so switching to On again sends the same times.
void WallContral::slotRadioScreenChange()
{
    const bool bOn = m_pRadioOn->isChecked();
    m_pBtnConfig->setVisible(bOn);
    m_planInfo.bAutoOn = bOn;
    m_planInfo.bAutoOff = bOn;
    const int nRet = CServiceManager::GetInstance()->VideoWallSetTimingSwitchInfo(m_lWallId, m_planInfo);
    if (nRet != 0)
        ShowError(nRet);
    else
        ShowInfo(tr("Configuration succeeded"));
}
