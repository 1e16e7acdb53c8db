/*
 * Edits what an alarm sets off. A selected device or camera gives the source and the menu of alarm
 * types, OnActionTriggered sets the type, and LoadLinkCfg fetches the linkage into m_oLinkCfg,
 * which ShowLinkCfg draws as table rows. GetLinkCfg reads the rows back, and a difference from
 * m_oLinkCfg counts as an unsaved edit. Saving takes its target from the members for source, type
 * and input, so CheckModified has to run before these change. Service events about the current
 * source arrive through a queued signal and cause a reload.
 */
#include "alarmconfig_linkcfg.h"

#include "addalarmsource_dlg.h"
#include "alarm_input.h"
#include "alarm_presetcombobox.h"
#include "alarm_switchcombobox.h"
#include "copyalarmcfg_dlg.h"

#include "alarm/alarmrecord_form.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "framework/user_rights.h"
#include "sysconfig/sysconfigdlg.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/inputs/customedit.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Ability bits tested at the end of LoadLinkCfg, one for a device as source and one for a camera.
// Without the bit the linkage is shown but cannot be edited.
const quint32 kDeviceLinkage = 0x4000;
const quint32 kCameraLinkage = 0x2000;

// The alarm types for which OnActionTriggered opens the parameters tab; for the others that tab is
// disabled.
bool hasParameters(int nType)
{
    static const int kTypes[] = {22, 23, 24, 501, 502, 503, 504, 601, 602, 901, 902};
    return std::find(std::begin(kTypes), std::end(kTypes), nType) != std::end(kTypes);
}

// Types that belong to one alarm input, so they need the input box and are kept with the device
// even when a camera is selected.
bool isInputType(int nType)
{
    return nType == 601 || nType == 602;
}

// Types that LinkId files under the device, or under its related id, instead of the camera.
bool isOnlineType(int nType)
{
    return nType == 18 || nType == 19;
}

// Device kinds whose online alarms are filed under lRelateId; see LinkId.
bool relatesOnline(int nKind)
{
    return nKind == 36866 || nKind == 36870;
}

// Kinds whose table row gets no live view times, no preset box and a disabled wall check box.
bool withoutLive(int nKind)
{
    return nKind == 1 || nKind == 36869;
}

// Minutes are used only for whole ones: 30 gives "30 Second(s)", 90 gives "90 Second(s)", 60 gives
// "1 Minute" and 300 gives "5 Minute(s)". A negative value, no live view, gives a blank.
QString liveText(int nSeconds)
{
    if (nSeconds < 0)
        return QStringLiteral(" ");
    if (nSeconds < 60 || nSeconds % 60 != 0)
        return AlarmConfigLinkCfg::tr("%1 Second(s)").arg(nSeconds);
    return nSeconds == 60 ? AlarmConfigLinkCfg::tr("%1 Minute").arg(1)
                          : AlarmConfigLinkCfg::tr("%1 Minute(s)").arg(nSeconds / 60);
}

// Null for an empty cell or a widget of another type, so a caller tests the result unless
// AddLinkRow fills that cell in every row.
template <class T>
T* cellWidget(const QTableWidget* pTable, int nRow, int nCol)
{
    return pTable ? qobject_cast<T*>(pTable->cellWidget(nRow, nCol)) : nullptr;
}

} // namespace

// BuildForm comes first because the rest works on its widgets, and the service is attached last,
// when the form is ready to take events.
AlarmConfigLinkCfg::AlarmConfigLinkCfg(QWidget* parent) : QWidget(parent)
{
    qRegisterMetaType<CEventBean*>("CEventBean*");
    qRegisterMetaType<std::list<CResourceBean>>("std::list<CResourceBean>");
    BuildForm();

    m_pActionGroup = new QActionGroup(this);
    // Action i stands for ALARM_CAPABILITY_SET[i]. FindAction and OnActionTriggered translate
    // between type and action by this shared index, so the two must keep the same order.
    for (int i = 0; i < ALARM_CAPABILITY_COUNT; ++i) {
        auto* pAction = new QAction(AlarmRecordForm::GetAlarmTypeText(true, ALARM_CAPABILITY_SET[i], 0), this);
        m_pActionGroup->addAction(pAction);
        m_pActions.append(pAction);
    }
    connect(m_pActionGroup, &QActionGroup::triggered, this, &AlarmConfigLinkCfg::OnActionTriggered);

    m_pAlarmInput = new AlarmInput(this);
    m_pWallGroup = new QButtonGroup(this);
    // An exclusive group would not let the user uncheck the last checked box; onAlarmGHWallClicked
    // keeps it to one at most and still allows none.
    m_pWallGroup->setExclusive(false);
    connect(m_pWallGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &AlarmConfigLinkCfg::onAlarmGHWallClicked);
    connect(m_pAlarmInput, &AlarmInput::showInputNumberSig, this, &AlarmConfigLinkCfg::showInputNumberSlot);
    // Puts the input form into the same layout as the Configuration button, so that
    // showByEventType can show one in place of the other.
    m_pConfigurationWidget->parentWidget()->layout()->addWidget(m_pAlarmInput);

    m_pAlarmTabWgt->setTabEnabled(0, false);
    m_pAlarmTabWgt->setEnabled(false);
    m_pAlarmInput->hide();

    connect(this, &AlarmConfigLinkCfg::eventType, this, &AlarmConfigLinkCfg::showByEventType);
    connect(m_pAlarmTabWgt, &QTabWidget::currentChanged, this, &AlarmConfigLinkCfg::showTabByIndex);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionClicked, this, &AlarmConfigLinkCfg::checkAll);
    connect(m_pTable, &QTableWidget::cellClicked, this, &AlarmConfigLinkCfg::on_tableWidget_cellClicked);

    m_pSwitchInCombo->setView(new QListView(this));
    m_pSwitchInCombo->setObjectName(QStringLiteral("PatrolComboBoxInPtz"));

    LoadLinkCfg();
    m_pBtnCopy->hide();
    ShowSwitchIn(false);

    connect(m_pSwitchInCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AlarmConfigLinkCfg::changeBySwitchId);
    // Queued, so that onEventReport runs from this widget's event loop whichever thread calls
    // Update.
    connect(this, &AlarmConfigLinkCfg::report_event, this, &AlarmConfigLinkCfg::onEventReport, Qt::QueuedConnection);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
}

// Detaches with the same group as the constructor attached, so that no event is sent to an editor
// that is gone.
AlarmConfigLinkCfg::~AlarmConfigLinkCfg()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
}

void AlarmConfigLinkCfg::BuildForm()
{
    setObjectName(QStringLiteral("AlarmConfigLinkCfg"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("PanelBackgroud1"));
    pOuter->addWidget(pFrame);
    auto* pMain = new QVBoxLayout(pFrame);

    auto* pHead = new QHBoxLayout;
    m_pAlarmTypeLbl = new QLabel(tr("Alarm Type"), pFrame);
    m_pAlarmTypeBtn = new QPushButton(pFrame);
    m_pAlarmTypeBtn->setObjectName(QStringLiteral("btnPublic"));
    m_pAlarmTypeBtn->setMinimumWidth(180);
    m_pAlarmInputNameLbl = new QLabel(tr("Alarm Input No."), pFrame);
    m_pSwitchInCombo = new QComboBox(pFrame);
    m_pSwitchInCombo->setFixedWidth(150);
    pHead->addWidget(m_pAlarmTypeLbl);
    pHead->addWidget(m_pAlarmTypeBtn);
    pHead->addSpacing(20);
    pHead->addWidget(m_pAlarmInputNameLbl);
    pHead->addWidget(m_pSwitchInCombo);
    pHead->addStretch(1);
    pMain->addLayout(pHead);

    m_pAlarmTabWgt = new QTabWidget(pFrame);
    m_pAlarmTabWgt->setObjectName(QStringLiteral("oAlarmTabWgt"));
    m_pScrollArea = new QScrollArea(m_pAlarmTabWgt);
    m_pScrollArea->setWidgetResizable(true);
    auto* pContent = new QWidget(m_pScrollArea);
    // The constructor reaches this layout again through m_pConfigurationWidget's parent to add the
    // input form.
    auto* pParaLayout = new QVBoxLayout(pContent);
    pParaLayout->setObjectName(QStringLiteral("oAlarmParaLayout"));
    m_pConfigurationWidget = new QWidget(pContent);
    auto* pConfigLayout = new QHBoxLayout(m_pConfigurationWidget);
    m_pAlarmParaBtn = new QPushButton(tr("Configuration"), m_pConfigurationWidget);
    m_pAlarmParaBtn->setObjectName(QStringLiteral("CommandLinkBtn"));
    pConfigLayout->addWidget(m_pAlarmParaBtn);
    pConfigLayout->addStretch(1);
    pParaLayout->addWidget(m_pConfigurationWidget);
    m_pScrollArea->setWidget(pContent);
    // The page's background shows through.
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pScrollArea->viewport()->setAutoFillBackground(false);
    pContent->setAutoFillBackground(false);
    m_pAlarmTabWgt->addTab(m_pScrollArea, tr("Alarm Parameters"));

    auto* pActions = new QWidget(m_pAlarmTabWgt);
    auto* pActionsLayout = new QVBoxLayout(pActions);
    auto* pBar = new QHBoxLayout;
    m_pAddBtn = new CustomIconBtn(pActions);
    m_pAddBtn->setText(tr("Add"));
    m_pAddBtn->SetIconFiles(QStringLiteral(":/pic/button/add_normal.png"), QStringLiteral(":/pic/button/add_active.png"),
                            QStringLiteral(":/pic/button/add_disabled.png"));
    m_pDeleteBtn = new CustomIconBtn(pActions);
    m_pDeleteBtn->setText(tr("Delete"));
    m_pDeleteBtn->SetIconFiles(QStringLiteral(":/pic/button/del_normal.png"),
                               QStringLiteral(":/pic/button/del_active.png"),
                               QStringLiteral(":/pic/button/del_disabled.png"));
    m_pCheckSendMail = new QCheckBox(tr("Send Email"), pActions);
    m_pBtnMail = new QPushButton(tr("Email Parameters"), pActions);
    m_pBtnMail->setObjectName(QStringLiteral("CommandLinkBtn"));
    m_pBtnMail->setIcon(QIcon(QStringLiteral(":pic/button/email_normal.png")));
    pBar->addWidget(m_pAddBtn);
    pBar->addWidget(m_pDeleteBtn);
    pBar->addSpacing(20);
    pBar->addWidget(m_pCheckSendMail);
    pBar->addWidget(m_pBtnMail);
    pBar->addStretch(1);
    pActionsLayout->addLayout(pBar);
    m_pTable = new QTableWidget(pActions);
    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    pActionsLayout->addWidget(m_pTable);
    m_pAlarmTabWgt->addTab(pActions, tr("Trigger Actions"));
    m_pAlarmTabWgt->setCurrentIndex(0);
    pMain->addWidget(m_pAlarmTabWgt, 1);

    auto* pFoot = new QHBoxLayout;
    pFoot->addStretch(1);
    m_pSaveBtn = new QPushButton(tr("Save"), pFrame);
    m_pSaveBtn->setObjectName(QStringLiteral("btnPublic"));
    m_pBtnCopy = new QPushButton(tr("Copy To"), pFrame);
    m_pBtnCopy->setObjectName(QStringLiteral("IconToolBtn"));
    m_pBtnCopy->setIcon(QIcon(QStringLiteral(":/pic/plan/copy.png")));
    pFoot->addWidget(m_pSaveBtn);
    pFoot->addWidget(m_pBtnCopy);
    pMain->addLayout(pFoot);

    // The trigger-action table.
    m_pTable->setColumnCount(ColCount);
    m_pTable->setHorizontalHeaderLabels({tr("√"), tr("Triggered Camera"), tr("Live View"), tr("Goto Preset"),
                                         tr("Alarm Output"), tr("To GH Video Wall")});
    // In the order of the column constants. The last section stretches, so its 100 is only a
    // starting width.
    const int kWidths[ColCount] = {30, 200, 120, 120, 200, 100};
    for (int i = 0; i < ColCount; ++i)
        m_pTable->setColumnWidth(i, kWidths[i]);
    m_pTable->setMouseTracking(true);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->verticalHeader()->setDefaultSectionSize(36);
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setStretchLastSection(true);

    connect(m_pSaveBtn, &QPushButton::clicked, this, &AlarmConfigLinkCfg::on_oSaveBtn_clicked);
    connect(m_pBtnCopy, &QPushButton::clicked, this, &AlarmConfigLinkCfg::on_btnCopy_clicked);
    connect(m_pAlarmParaBtn, &QPushButton::clicked, this, &AlarmConfigLinkCfg::on_oAlarmParaBtn_clicked);
    connect(m_pAddBtn, &QPushButton::clicked, this, &AlarmConfigLinkCfg::on_oAddBtn_clicked);
    connect(m_pDeleteBtn, &QPushButton::clicked, this, &AlarmConfigLinkCfg::on_oDeleteBtn_clicked);
    connect(m_pBtnMail, &QPushButton::clicked, this, &AlarmConfigLinkCfg::on_btnMail_clicked);
}

// Takes the place of the message box in CheckModified: the answer 1 saves, any other puts the
// stored linkage back. An empty function brings the box back.
void AlarmConfigLinkCfg::SetAskHandler(std::function<int(const QString&)> fnAsk)
{
    m_fnAsk = std::move(fnAsk);
}

void AlarmConfigLinkCfg::Notice(PopMsg::Kind nKind, const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(nKind, strText, QString(), -1, QString()));
}

void AlarmConfigLinkCfg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    TxtRc::SetDefaultButton(m_pSaveBtn);
}

void AlarmConfigLinkCfg::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
}

// Does not ask about unsaved edits: LoadLinkCfg clears the stored copy and empties the table.
void AlarmConfigLinkCfg::ClearSelection()
{
    m_lDevId = -1;
    LoadLinkCfg();
}

// Null when the type is not in the capability set; the menus then simply leave it out.
QAction* AlarmConfigLinkCfg::FindAction(int nAlarmType) const
{
    for (int i = 0; i < ALARM_CAPABILITY_COUNT && i < m_pActions.size(); ++i) {
        if (ALARM_CAPABILITY_SET[i] == nAlarmType)
            return m_pActions.at(i);
    }
    return nullptr;
}

// The button gets the new menu before the old one is deleted, so it never refers to a dead menu.
// The actions belong to this editor, not to the menu, and outlive it for use in the next one. Null
// leaves the button without a menu.
void AlarmConfigLinkCfg::ReplaceMenu(QMenu* pMenu)
{
    m_pAlarmTypeBtn->setMenu(pMenu);
    delete m_pMenu;
    m_pMenu = pMenu;
}

// ---------------------------------------------------------------- sources

void AlarmConfigLinkCfg::OnSelDevice(DEV_ID lDevId)
{
    // Asked while the members still name the old source; later, a save would store the edits under
    // the new one.
    CheckModified();
    m_lDevId = lDevId;
    m_bDevice = true;
    if (lDevId == -1) {
        m_pAlarmTypeBtn->setEnabled(false);
        m_pSwitchInCombo->setEnabled(false);
        m_pAlarmTabWgt->setEnabled(false);
        LoadLinkCfg();
        return;
    }
    m_pAlarmTypeBtn->setEnabled(true);
    m_pSwitchInCombo->setEnabled(true);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CDeviceBean oDev;
    if (pSvc->DevGetElement(lDevId, oDev) != 0) {
        // A device that cannot be read is treated as no selection.
        m_lDevId = -1;
        LoadLinkCfg();
        return;
    }
    const int nKind = oDev.nDevType;
    // For a device of the same kind the menu and the chosen type stay, and only the linkage is
    // loaded. Kind 1 is excepted because its menu depends on the single device: 601 and 602 appear
    // only if it has alarm inputs.
    if (nKind == m_nLastDevKind && nKind != 1) {
        LoadLinkCfg();
        return;
    }
    m_nLastDevKind = nKind;
    QList<int> lstCodes;
    int nDefault = 0;
    if (nKind == 1 || nKind == 36869) {
        lstCodes = {18, 19, 16, 1, 5, 7, 9, 12, 14};
        std::list<CResourceBean> lstInput;
        // A failed query counts as a device without inputs.
        if (pSvc->DevGetSwitchInList(lDevId, lstInput) == 0 && !lstInput.empty())
            lstCodes << 601 << 602;
        nDefault = 18;
    } else if (nKind == 2 || nKind == 36868) {
        lstCodes = {22, 23, 24, 18, 19};
        nDefault = 22;
    } else {
        // No linkage of its own: forgotten, and the next device builds anew.
        m_lDevId = -1;
        m_nLastDevKind = -1;
        ReplaceMenu(nullptr);
        LoadLinkCfg();
        return;
    }
    auto* pMenu = new QMenu(this);
    for (int nCode : lstCodes) {
        if (QAction* pAction = FindAction(nCode))
            pMenu->addAction(pAction);
    }
    ReplaceMenu(pMenu);
    // Sets the type, button text and tabs as if the user had chosen the default from the menu.
    OnActionTriggered(FindAction(nDefault));
    LoadLinkCfg();
}

void AlarmConfigLinkCfg::OnSelCamera(CHN_ID lChnId)
{
    CheckModified();
    m_lChnId = lChnId;
    // The lower 32 bits are the device id: camera 0x100000005 gives device 5. The signed cast
    // keeps a negative device id negative instead of making it a large positive number.
    m_lDevId = lChnId == -1 ? -1 : qint64(static_cast<qint32>(lChnId & 0xffffffff));
    m_bDevice = false;
    if (lChnId == -1) {
        m_pAlarmTypeBtn->setEnabled(false);
        m_pSwitchInCombo->setEnabled(false);
        m_pAlarmTabWgt->setCurrentIndex(1);
        m_pAlarmTabWgt->setEnabled(false);
        LoadLinkCfg();
        showByEventType(m_nAlarmType);
        return;
    }
    m_pAlarmTypeBtn->setEnabled(true);
    m_pSwitchInCombo->setEnabled(true);
    m_pAlarmTabWgt->setEnabled(true);
    CDeviceBean oDev;
    CServiceManager::GetInstance()->DevGetElement(m_lDevId, oDev);
    const bool bRecorder = oDev.nDevType == 1;
    auto* pMenu = new QMenu(this);
    // Adds one submenu. It is a child of pMenu, so ReplaceMenu deletes it together with the menu.
    auto addSub = [&](const QString& strTitle, const QList<int>& lstCodes) {
        QMenu* pSub = pMenu->addMenu(strTitle);
        for (int nCode : lstCodes) {
            if (QAction* pAction = FindAction(nCode))
                pSub->addAction(pAction);
        }
    };
    // A camera of a device of type 1 is offered only 19, and the default further down follows: 19
    // there, 18 for the others.
    QList<int> lstOnline;
    if (!bRecorder)
        lstOnline << 18;
    lstOnline << 19;
    // 901 and 902 are listed once, under "VCA" for a camera of a type 1 device and under "Event"
    // for any other.
    QList<int> lstVca = {904, 905, 903, 906, 908, 915, 916};
    QList<int> lstEvent = {501, 502, 503, 504, 601, 602, 1200};
    (bRecorder ? lstVca : lstEvent) << 901 << 902;
    addSub(tr("Online/Offline"), lstOnline);
    addSub(tr("VCA"), lstVca);
    addSub(tr("Event"), lstEvent);
    ReplaceMenu(pMenu);
    OnActionTriggered(FindAction(bRecorder ? 19 : 18));
    LoadLinkCfg();
    showByEventType(m_nAlarmType);
}

// Also called directly with a default action. Null, or an action not in m_pActions, leaves the
// type at kNoAlarmType, for which LoadLinkCfg disables the controls.
void AlarmConfigLinkCfg::OnActionTriggered(QAction* pAction)
{
    // Runs before m_nAlarmType changes, since a save files the edits under the current type.
    CheckModified();
    m_nAlarmType = kNoAlarmType;
    const int nIndex = pAction ? m_pActions.indexOf(pAction) : -1;
    if (nIndex >= 0) {
        m_nAlarmType = ALARM_CAPABILITY_SET[nIndex];
        m_pAlarmTypeBtn->setText(AlarmRecordForm::GetAlarmTypeText(true, m_nAlarmType, 0));
    }
    if (hasParameters(m_nAlarmType)) {
        m_pConfigurationWidget->show();
        m_pAlarmTabWgt->setTabEnabled(0, true);
        m_pAlarmTabWgt->setCurrentIndex(0);
    } else {
        m_pConfigurationWidget->hide();
        m_pAlarmTabWgt->setTabEnabled(0, false);
        m_pAlarmTabWgt->setCurrentIndex(1);
    }
    // The order of these three steps matters. The flag is set first because eventType runs
    // showByEventType at once, and for 601 and 602 that can clear it again when the device has no
    // inputs. It also fills the input box, from which LoadLinkCfg then takes the input's name.
    m_bCanSave = true;
    emit eventType(m_nAlarmType);
    LoadLinkCfg();
}

// For 601 and 602 the input form takes the place of the Configuration button if the device's input
// settings can be loaded; if not, the button stays. Other types hide the form and the input box.
void AlarmConfigLinkCfg::showByEventType(int lEventType)
{
    m_pAlarmInput->hide();
    if (lEventType == 501) {
        m_pConfigurationWidget->show();
        ShowSwitchIn(false);
    } else if (isInputType(lEventType)) {
        ShowSwitchIn(true);
        // Also emits showInputNumberSig, so m_pSwitchInCombo is filled before this call returns,
        // even when it returns an error.
        if (m_pAlarmInput->LoadConfig(static_cast<int>(m_lDevId)) == 0) {
            m_pConfigurationWidget->hide();
            m_pAlarmInput->show();
        } else {
            m_pConfigurationWidget->show();
            m_pAlarmInput->hide();
        }
    } else {
        ShowSwitchIn(false);
    }
}

void AlarmConfigLinkCfg::showTabByIndex(int lIndex)
{
    // Sends the user back from the disabled parameters tab. setCurrentIndex leads here once more,
    // but with index 1, so it ends there.
    if (lIndex == 0 && !m_pAlarmTabWgt->isTabEnabled(0))
        m_pAlarmTabWgt->setCurrentIndex(1);
}

void AlarmConfigLinkCfg::ShowSwitchIn(bool b)
{
    // Emptied as well as hidden: LoadLinkCfg takes the input name from currentText(), and an old
    // name must not go along with a type that has no input.
    if (!b)
        m_pSwitchInCombo->clear();
    m_pSwitchInCombo->setVisible(b);
    m_pAlarmInputNameLbl->setVisible(b);
}

void AlarmConfigLinkCfg::showInputNumberSlot(std::list<CResourceBean> oList)
{
    // Emptying a filled box and adding the first item both change the current index, so
    // changeBySwitchId runs during the refill and loads the linkage of the first input.
    m_pSwitchInCombo->clear();
    if (oList.empty()) {
        // Read by LoadLinkCfg, which then disables the Save button and the tabs even after a
        // successful fetch. OnActionTriggered sets it again.
        m_bCanSave = false;
        return;
    }
    for (const CResourceBean& oIn : oList)
        m_pSwitchInCombo->addItem(QString::fromStdString(oIn.strName), int(oIn.lId));
}

void AlarmConfigLinkCfg::changeBySwitchId()
{
    // The box already shows the new input, but a save here still goes to m_strSwitchIn, the input
    // of the last load.
    CheckModified();
    LoadLinkCfg();
}

void AlarmConfigLinkCfg::onAlarmConfigLinkCfgMove()
{
    // Settles unsaved edits before the signal is passed on, as a receiver may change what is
    // shown.
    CheckModified();
    emit alarmConfigLinkCfgMove();
}

// ------------------------------------------------------------ load, save

qint64 AlarmConfigLinkCfg::LinkId()
{
    // A camera keeps its own camera alarms; its device keeps the online
    // states and the alarm inputs.
    if (!m_bDevice && m_lChnId != -1 && !isOnlineType(m_nAlarmType) && !isInputType(m_nAlarmType))
        return m_lChnId;
    // For camera 0x300000007, type 904 has returned the camera's id above, and type 601 returns
    // device 7 here.
    if (!isOnlineType(m_nAlarmType))
        return m_lDevId;
    // Online types are filed under the device, or under lRelateId for the kinds in relatesOnline.
    // The device is read at each call, so the current relation counts.
    CDeviceBean oDev;
    CServiceManager::GetInstance()->DevGetElement(m_lDevId, oDev);
    return relatesOnline(oDev.nDevType) ? oDev.lRelateId : m_lDevId;
}

void AlarmConfigLinkCfg::LoadLinkCfg()
{
    // Cleared first, so that the paths below that fetch nothing end with an empty table.
    m_oLinkCfg.Clear();
    // Only a load names the alarm input that the stored copy belongs to.
    m_strSwitchIn = m_pSwitchInCombo->currentText();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (m_lDevId == -1 || m_nAlarmType == kNoAlarmType) {
        SetCtrlEnabled(false);
    } else {
        CDeviceBean oDev;
        // A device whose nStatus is not 1 is not asked for its linkage; the controls are disabled
        // without a notice.
        if (pSvc->DevGetElement(m_lDevId, oDev) != 0 || oDev.nStatus != 1) {
            SetCtrlEnabled(false);
        } else {
            const int nRet = pSvc->AlarmGetLink(LinkId(), m_nAlarmType, m_strSwitchIn.toStdString(), m_oLinkCfg);
            if (nRet != 0) {
                Notice(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
                SetCtrlEnabled(false);
            } else {
                // In this order: SetCtrlEnabled turns the Save button on regardless, and
                // SetSaveEnabled then takes it back if m_bCanSave is false.
                SetCtrlEnabled(true);
                SetSaveEnabled(m_bCanSave);
            }
        }
    }
    ShowLinkCfg();
    if (m_lDevId == -1)
        return;
    CChannelBean oInfo;
    // A camera is judged by its own record, a device by the one with zero in the upper 32 bits.
    // The test comes last because it only takes away what was enabled above. The type button and
    // the input box are left alone, so other linkages can still be looked at.
    pSvc->GetChnInfo(m_bDevice ? (m_lDevId & 0xffffffffLL) : m_lChnId, oInfo);
    if (!(oInfo.ulAbility & (m_bDevice ? kDeviceLinkage : kCameraLinkage))) {
        for (QWidget* pWidget : {static_cast<QWidget*>(m_pCheckSendMail), static_cast<QWidget*>(m_pBtnMail),
                                 static_cast<QWidget*>(m_pSaveBtn), static_cast<QWidget*>(m_pBtnCopy),
                                 static_cast<QWidget*>(m_pAddBtn), static_cast<QWidget*>(m_pDeleteBtn),
                                 static_cast<QWidget*>(m_pTable)})
            pWidget->setEnabled(false);
    }
}

// Not symmetrical: false disables both tabs, but true enables only the trigger actions. Whether
// the parameters tab is open depends on the alarm type and is decided in OnActionTriggered.
void AlarmConfigLinkCfg::SetCtrlEnabled(bool b)
{
    for (QWidget* pWidget :
         {static_cast<QWidget*>(m_pAlarmTypeLbl), static_cast<QWidget*>(m_pSaveBtn), static_cast<QWidget*>(m_pBtnCopy),
          static_cast<QWidget*>(m_pAddBtn), static_cast<QWidget*>(m_pAlarmParaBtn),
          static_cast<QWidget*>(m_pAlarmTypeBtn), static_cast<QWidget*>(m_pSwitchInCombo),
          static_cast<QWidget*>(m_pDeleteBtn), static_cast<QWidget*>(m_pTable),
          static_cast<QWidget*>(m_pCheckSendMail), static_cast<QWidget*>(m_pBtnMail)})
        pWidget->setEnabled(b);
    m_pAlarmTabWgt->setTabEnabled(1, b);
    if (!b) {
        m_pAlarmTabWgt->setCurrentIndex(1);
        m_pAlarmTabWgt->setTabEnabled(0, false);
    }
}

// Covers the whole tab widget too, so nothing can be edited that could not be saved.
void AlarmConfigLinkCfg::SetSaveEnabled(bool b)
{
    m_pAlarmTabWgt->setEnabled(b);
    m_pSaveBtn->setEnabled(b);
}

int AlarmConfigLinkCfg::SaveAlarmInput()
{
    // isVisibleTo asks whether the form is shown within its page, which stays true while the other
    // tab is in front. isVisible would be false then, and the input settings would be left out of
    // the save.
    if (isInputType(m_nAlarmType) && m_pAlarmInput->isVisibleTo(m_pScrollArea->widget()))
        return m_pAlarmInput->SaveConfig(static_cast<int>(m_lDevId));
    return 0;
}

void AlarmConfigLinkCfg::on_oSaveBtn_clicked()
{
    if (!CustomEdit::CheckEntries(this))
        return;
    SaveLinkCfg(true);
}

// With bTip a row without an action is reported and stops the save; without it such rows are
// dropped and the rest is stored. The Save button passes true, CheckModified false.
void AlarmConfigLinkCfg::SaveLinkCfg(bool bTip)
{
    CAlarmLinkActCfg oCfg;
    if (!GetLinkCfg(oCfg, bTip))
        return;
    const int nRet =
        CServiceManager::GetInstance()->AlarmSetLink(LinkId(), m_nAlarmType, m_strSwitchIn.toStdString(), oCfg);
    if (nRet != 0) {
        Notice(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    // The linkage is stored whatever happens to the input settings.
    m_oLinkCfg = oCfg;
    if (int nInput = SaveAlarmInput()) {
        Notice(PopMsg::Kind::Failure, tr("The trigger actions were saved, but the alarm input settings were not: %1")
                      .arg(TxtErrCode::GetInstance()->GetErrText(nInput)));
        return;
    }
    Notice(PopMsg::Kind::Info, tr("Configuration succeeded"));
}

// Compares the form with the stored copy and, if they differ, asks whether to save. Any answer but
// 1 draws the stored linkage again and so discards the edits.
void AlarmConfigLinkCfg::CheckModified()
{
    // The open question runs its own event loop, so a device event or a signal can lead back here;
    // the flag prevents a second question on top of the first.
    if (m_bChecking)
        return;
    CAlarmLinkActCfg oCfg;
    // Rows without an action are left out, so a camera that was added but given nothing to do
    // raises no question.
    GetLinkCfg(oCfg, false);
    if (oCfg == m_oLinkCfg)
        return;
    m_bChecking = true;
    const QString strText = tr("Settings of the current alarm-triggered action have changed. Save the settings?");
    const int nAnswer = m_fnAsk ? m_fnAsk(strText) : MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, strText);
    if (nAnswer == 1)
        SaveLinkCfg(false);
    else
        ShowLinkCfg();
    m_bChecking = false;
}

void AlarmConfigLinkCfg::on_btnCopy_clicked()
{
    CopyAlarmCfgDlg oDlg(this);
    oDlg.SetMode(m_bDevice);
    if (oDlg.exec() != QDialog::Accepted)
        return;
    QList<qint64> lstId;
    oDlg.GetSelected(lstId);
    CopyTo(lstId);
}

// Copies the form as it stands, edits not yet saved included; m_oLinkCfg is left unchanged. A row
// without an action is reported and stops the copying.
void AlarmConfigLinkCfg::CopyTo(const QList<qint64>& lstTarget)
{
    CAlarmLinkActCfg oCfg;
    if (lstTarget.isEmpty() || !GetLinkCfg(oCfg, true))
        return;
    // One result entry per target, handed to the service with the linkage. A code other than 0
    // from the call is shown alone; otherwise the entries are shown.
    std::list<CBatchTaskResult> lstResult;
    for (qint64 lId : lstTarget) {
        CBatchTaskResult oItem;
        oItem.lId = lId;
        lstResult.push_back(oItem);
    }
    const int nRet =
        CServiceManager::GetInstance()->CopyAlarmCfg(lstResult, m_nAlarmType, m_strSwitchIn.toStdString(), oCfg);
    if (nRet != 0) {
        Notice(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    PopInfo::GetInstance()->ShowErrCode(lstResult, true);
}

void AlarmConfigLinkCfg::on_oAlarmParaBtn_clicked()
{
    if (int nRet = CServiceManager::GetInstance()->DevGotoRemoteConfig(m_lDevId, 0))
        Notice(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
}

// The mail account: the client configuration's e-mail page, for a user
// who may change the client configuration.
void AlarmConfigLinkCfg::on_btnMail_clicked()
{
    if (!UserRights::MayCall("SendMail"))
        return;
    SysConfigDlg oDlg(SysConfigDlg::PageMail, window());
    oDlg.exec();
}

void AlarmConfigLinkCfg::on_tableWidget_cellClicked(int /*row*/, int /*column*/) {}

// --------------------------------------------------------------- notices

void AlarmConfigLinkCfg::Update(CEventBean* pData)
{
    // Touches no widget: events of these two types are handed on through the queued signal, and
    // the rest are dropped.
    if (!pData || (pData->nType != EVENT_DEVICE_STATUS && pData->nType != EVENT_DEVICE_LINKAGE_CHANGED))
        return;
    // By value: a notice queued for an editor that is gone is freed with the queue.
    emit report_event(*pData);
}

void AlarmConfigLinkCfg::onEventReport(const CEventBean& oEvent)
{
    // An event may name the device or the id under which the linkage is filed, such as the camera
    // or the related id. The test for -1 comes first, so LinkId is not called without a selection.
    const bool bMine = m_lDevId != -1 && (oEvent.lParam1 == m_lDevId || oEvent.lParam1 == LinkId());
    // While a question is open the switch that asked reloads afterwards.
    if (!bMine || m_bChecking)
        return;
    // The reload replaces the table, so unsaved edits are settled first.
    CheckModified();
    LoadLinkCfg();
}

// ------------------------------------------------------ trigger actions

QList<int> AlarmConfigLinkCfg::LiveTimes()
{
    // In seconds; -1, the first, stands for no live view and shows as a blank.
    return {-1, 10, 30, 60, 300, 900, 1800, 3600};
}

QString AlarmConfigLinkCfg::MakeItemText(const QString& strNo, const QString& strName)
{
    return AlarmResComboBox::MakeItemText(strNo, strName);
}

// "5[Gate]" gives "5" and "Gate". Text without exactly one "[", such as "5[Gate[2]]" with its
// three parts, leaves both results untouched.
void AlarmConfigLinkCfg::SplitItemText(const QString& strText, QString& strNo, QString& strName)
{
    const QStringList lstParts = strText.split(QLatin1Char('['));
    if (lstParts.size() != 2)
        return;
    strNo = lstParts.at(0);
    strName = lstParts.at(1).section(QLatin1Char(']'), 0, 0);
}

QCheckBox* AlarmConfigLinkCfg::RowCheck(int nRow) const
{
    return cellWidget<QCheckBox>(m_pTable, nRow, ColCheck);
}

QComboBox* AlarmConfigLinkCfg::LiveCombo(int nRow) const
{
    return cellWidget<QComboBox>(m_pTable, nRow, ColLive);
}

// Null in the rows of kinds without live view, for which AddLinkRow creates no preset box.
AlarmPresetComboBox* AlarmConfigLinkCfg::PresetCombo(int nRow) const
{
    return cellWidget<AlarmPresetComboBox>(m_pTable, nRow, ColPreset);
}

SwitchComboBox* AlarmConfigLinkCfg::OutputCombo(int nRow) const
{
    return cellWidget<SwitchComboBox>(m_pTable, nRow, ColOutput);
}

QCheckBox* AlarmConfigLinkCfg::WallCheck(int nRow) const
{
    return cellWidget<QCheckBox>(m_pTable, nRow, ColWall);
}

// The row must already exist. The id may be that of a device or a camera; the device kind decides
// which cells are usable.
void AlarmConfigLinkCfg::AddLinkRow(int nRow, qint64 lId)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    m_pTable->setRowHeight(nRow, 25);
    m_pTable->setCellWidget(nRow, ColCheck, new QCheckBox(m_pTable));
    CDeviceBean oDev;
    pSvc->DevGetElement(lId, oDev);
    auto* pItem = new QTableWidgetItem(QString::fromStdString(oDev.strName));
    // If the id as a whole yields no device name but has a channel number, the name comes from the
    // channel.
    if (oDev.strName.empty() && ChnNoOfChn(lId) != 0) {
        CChannelBean oChn;
        pSvc->GetChnInfo(lId, oChn);
        pItem->setText(QString::fromStdString(oChn.strName));
    }
    // GetLinkCfg and the Add dialog take the id from here; the text is for display only.
    pItem->setData(Qt::UserRole, lId);
    m_pTable->setItem(nRow, ColName, pItem);
    const int nKind = oDev.nDevType;

    auto* pWall = new QCheckBox(m_pTable);
    pWall->setEnabled(nKind != 36870 && nKind != 36871 && !withoutLive(nKind));
    // A destroyed button leaves its group by itself, so removing a row needs no clean-up here.
    m_pWallGroup->addButton(pWall);
    m_pTable->setCellWidget(nRow, ColWall, pWall);

    auto* pLive = new QComboBox(m_pTable);
    if (withoutLive(nKind)) {
        // The single item carries -1, so GetLinkCfg reads it as no live view.
        pLive->addItem(QStringLiteral(" "), -1);
        pLive->setEnabled(false);
    } else {
        pLive->setView(new QListView(this));
        for (int nSeconds : LiveTimes())
            pLive->addItem(liveText(nSeconds), nSeconds);
        pLive->setCurrentIndex(0);
    }
    m_pTable->setCellWidget(nRow, ColLive, pLive);

    auto* pOutput = new SwitchComboBox(m_pTable);
    pOutput->setView(new QListView(this));
    pOutput->SetDevId(lId);
    std::list<CResourceBean> lstOut;
    // Fetched only to see whether there is any output; the box fetches its items itself when its
    // pop-up opens.
    pSvc->DevGetSwitchOutList(lId, lstOut);
    pOutput->setEnabled(!lstOut.empty());
    m_pTable->setCellWidget(nRow, ColOutput, pOutput);

    if (!withoutLive(nKind)) {
        auto* pPreset = new AlarmPresetComboBox(m_pTable);
        pPreset->setView(new QListView(this));
        pPreset->SetChnId(lId);
        m_pTable->setCellWidget(nRow, ColPreset, pPreset);
    }
}

// Rebuilds the whole table from m_oLinkCfg, so whatever was changed in the rows since is lost.
void AlarmConfigLinkCfg::ShowLinkCfg()
{
    m_pCheckSendMail->setChecked(m_oLinkCfg.nSendMail == 1);
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    int nRow = 0;
    for (const auto& entry : m_oLinkCfg.mapLinkAct) {
        const CAlarmLinkActBean& b = entry.second;
        // The row has to exist before AddLinkRow can put widgets into it.
        m_pTable->setRowCount(nRow + 1);
        AddLinkRow(nRow, entry.first);
        QComboBox* pLive = LiveCombo(nRow);
        if (b.nLiveTime != -1 && pLive && pLive->isEnabled()) {
            // A duration that the list lacks is kept as an item of its own.
            if (pLive->findData(b.nLiveTime) < 0)
                pLive->addItem(liveText(b.nLiveTime), b.nLiveTime);
            pLive->setCurrentIndex(pLive->findData(b.nLiveTime));
        }
        // ShowChoice displays the stored number and name without asking the device for its list;
        // that waits until the pop-up opens.
        if (b.nPresetNo != -1) {
            if (AlarmPresetComboBox* pPreset = PresetCombo(nRow))
                pPreset->ShowChoice(b.nPresetNo, QString::fromStdString(b.strPresetName));
        }
        // Used without a test because AddLinkRow gives every row an output box; the same goes for
        // the wall check box.
        if (b.nAlarmOut != -1)
            OutputCombo(nRow)->ShowChoice(b.nAlarmOut, QString::fromStdString(b.strAlarmOutName));
        if (b.nToWall == 1)
            WallCheck(nRow)->setChecked(true);
        ++nRow;
    }
}

// The reverse of ShowLinkCfg. It returns false only with bTip, at the first row without an action;
// cfg then holds just the rows before it.
bool AlarmConfigLinkCfg::GetLinkCfg(CAlarmLinkActCfg& cfg, bool bTip)
{
    cfg.Clear();
    cfg.nSendMail = m_pCheckSendMail->isChecked() ? 1 : 0;
    for (int i = 0; i < m_pTable->rowCount(); ++i) {
        const QTableWidgetItem* pItem = m_pTable->item(i, ColName);
        if (!pItem)
            continue;
        const qint64 lId = pItem->data(Qt::UserRole).toLongLong();
        CAlarmLinkActBean b;
        if (QCheckBox* pWall = WallCheck(i))
            b.nToWall = pWall->isChecked() ? 1 : 0;
        if (QComboBox* pLive = LiveCombo(i))
            b.nLiveTime = pLive->currentIndex() < 0 ? -1 : pLive->currentData().toInt();
        if (AlarmPresetComboBox* pPreset = PresetCombo(i)) {
            b.nPresetNo = pPreset->ChosenNumber();
            if (b.nPresetNo >= 0)
                b.strPresetName = pPreset->ChosenName().toStdString();
        }
        if (SwitchComboBox* pOutput = OutputCombo(i)) {
            b.nAlarmOut = pOutput->ChosenNumber();
            if (b.nAlarmOut >= 0)
                b.strAlarmOutName = pOutput->ChosenName().toStdString();
        }
        // A bean equal to a fresh one means that nothing was chosen in the row. The message counts
        // rows from 1, so i = 0 is reported as row 1.
        if (b == CAlarmLinkActBean()) {
            if (bTip) {
                Notice(PopMsg::Kind::Failure, tr("Please select the alarm-triggered action in row %1.").arg(i + 1));
                return false;
            }
            continue;
        }
        // Set after the comparison above; with the id filled in, an empty row would no longer
        // equal a fresh bean.
        b.lChnId = lId;
        cfg.mapLinkAct.insert({lId, b});
    }
    return true;
}

// True for an empty table as well.
bool AlarmConfigLinkCfg::IsAllChecked() const
{
    for (int i = 0; i < m_pTable->rowCount(); ++i) {
        QCheckBox* pCheck = RowCheck(i);
        if (pCheck && !pCheck->isChecked())
            return false;
    }
    return true;
}

void AlarmConfigLinkCfg::checkAll(int col)
{
    if (col != ColCheck)
        return;
    // Taken once before the loop, which changes the very boxes it looks at. With two of three rows
    // checked, a click on the header checks all three, and the next click unchecks them.
    const bool bAll = IsAllChecked();
    for (int i = 0; i < m_pTable->rowCount(); ++i) {
        if (QCheckBox* pCheck = RowCheck(i))
            pCheck->setChecked(!bAll);
    }
}

void AlarmConfigLinkCfg::on_oAddBtn_clicked()
{
    QList<qint64> lstExist;
    for (int i = 0; i < m_pTable->rowCount(); ++i) {
        if (const QTableWidgetItem* pItem = m_pTable->item(i, ColName))
            lstExist << pItem->data(Qt::UserRole).toLongLong();
    }
    AddAlarmSourceDlg oDlg(lstExist, this);
    if (oDlg.exec() != QDialog::Accepted)
        return;
    QList<qint64> lstId;
    oDlg.GetSelected(lstId);
    AddLinkRows(lstId);
}

// New rows start without an action, so until one is chosen Save reports them and CheckModified
// ignores them.
void AlarmConfigLinkCfg::AddLinkRows(const QList<qint64>& lstId)
{
    for (qint64 lId : lstId) {
        const int nRow = m_pTable->rowCount();
        m_pTable->setRowCount(nRow + 1);
        AddLinkRow(nRow, lId);
    }
}

void AlarmConfigLinkCfg::on_oDeleteBtn_clicked()
{
    // From the bottom up, because removing a row moves the later ones: with rows 1 and 2 checked,
    // going down would remove 1, turn 2 into 1 and pass it by.
    for (int i = m_pTable->rowCount() - 1; i >= 0; --i) {
        QCheckBox* pCheck = RowCheck(i);
        if (pCheck && pCheck->isChecked())
            m_pTable->removeRow(i);
    }
}

// Keeps at most one row checked for the wall; unchecking a box returns early and leaves none.
// setChecked does not count as a click, so neither the loop below nor ShowLinkCfg runs this again.
void AlarmConfigLinkCfg::onAlarmGHWallClicked(QAbstractButton* pButton)
{
    if (!pButton || !pButton->isChecked())
        return;
    for (QAbstractButton* pOther : m_pWallGroup->buttons()) {
        if (pOther != pButton)
            pOther->setChecked(false);
    }
}
