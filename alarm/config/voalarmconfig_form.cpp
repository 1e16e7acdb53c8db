#include "voalarmconfig_form.h"

#include "alarm/plan/alarmconfig_form.h"

#include "alarmcfg_camerapanel.h"
#include "alarmcfg_devicepanel.h"
#include "alarmconfig_linkcfg.h"

#include "framework/lazy_tabs.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One tab: a header button over the tree on the left, the editor on the right.
QWidget* makeTab(QWidget* pParent, const QString& strHeader, QWidget* pTree, QWidget* pEditor)
{
    auto* pTab = new QWidget(pParent);
    auto* pTabLayout = new QHBoxLayout(pTab);
    pTabLayout->setContentsMargins(0, 0, 0, 0);
    auto* pSplitter = new QSplitter(Qt::Horizontal, pTab);
    pSplitter->setObjectName(QStringLiteral("PanelBackgroud"));
    auto* pLeft = new QFrame(pSplitter);
    auto* pLeftLayout = new QVBoxLayout(pLeft);
    pLeftLayout->setSpacing(0);
    pLeftLayout->setContentsMargins(1, 1, 1, 1);
    auto* pHeader = new QPushButton(strHeader, pLeft);
    pHeader->setObjectName(QStringLiteral("PanelCtrl"));
    pLeftLayout->addWidget(pHeader);
    pTree->setParent(pLeft);
    pLeftLayout->addWidget(pTree);
    pSplitter->addWidget(pLeft);
    pEditor->setParent(pSplitter);
    pSplitter->addWidget(pEditor);
    pSplitter->setStretchFactor(0, 0);
    pSplitter->setStretchFactor(1, 1);
    pSplitter->setSizes({260, 640});
    pTabLayout->addWidget(pSplitter);
    return pTab;
}

} // namespace

VoAlarmConfigForm::VoAlarmConfigForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("VoAlarmConfigForm"));
    resize(904, 713);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("tabWidget"));
    pLayout->addWidget(m_pTabWidget);

    // The device and plan tabs are built when first shown or asked for;
    // built after InitPage, they start as it leaves them.
    m_pLazy = new LazyTabs(m_pTabWidget);
    m_pLazy->Add([this](QWidget* pParent) -> QWidget* {
        m_pGroupPanel = new AlarmCfgCameraPanel(this);
        m_pGroupPanel->setObjectName(QStringLiteral("oGroupPanel"));
        m_pCameraLinkCfg = new AlarmConfigLinkCfg(this);
        connect(m_pGroupPanel, &AlarmCfgCameraPanel::select_chn, m_pCameraLinkCfg, &AlarmConfigLinkCfg::OnSelCamera);
        return makeTab(pParent, tr("Camera"), m_pGroupPanel, m_pCameraLinkCfg);
    });
    m_pLazy->Add([this](QWidget* pParent) -> QWidget* {
        m_pDevicePanel = new AlarmCfgDevicePanel(this);
        m_pDevicePanel->setObjectName(QStringLiteral("oDevicePanel"));
        m_pDeviceLinkCfg = new AlarmConfigLinkCfg(this);
        connect(m_pDevicePanel, &AlarmCfgDevicePanel::select_chn, m_pDeviceLinkCfg, &AlarmConfigLinkCfg::OnSelDevice);
        QWidget* pTab = makeTab(pParent, tr("Device"), m_pDevicePanel, m_pDeviceLinkCfg);
        if (m_bInitialised)
            m_pDevicePanel->RefreshTree();
        return pTab;
    });
    m_pLazy->Add([this](QWidget* pParent) -> QWidget* {
        m_pPlanForm = new AlarmConfigForm(pParent);
        if (m_bInitialised)
            m_pPlanForm->InitPage();
        return m_pPlanForm;
    });
    m_pLazy->Page(kCameraRow);
    m_pLazy->Lay({{kCameraRow, tr("Camera Alarm")}, {kDeviceRow, tr("Device Alarm")}, {kPlanRow, tr("Alarm Plan")}});
}

VoAlarmConfigForm::~VoAlarmConfigForm() = default;

AlarmCfgDevicePanel* VoAlarmConfigForm::DevicePanel() const
{
    m_pLazy->Page(kDeviceRow);
    return m_pDevicePanel;
}

AlarmConfigLinkCfg* VoAlarmConfigForm::DeviceLinkCfg() const
{
    m_pLazy->Page(kDeviceRow);
    return m_pDeviceLinkCfg;
}

AlarmConfigForm* VoAlarmConfigForm::PlanForm() const
{
    m_pLazy->Page(kPlanRow);
    return m_pPlanForm;
}

void VoAlarmConfigForm::InitPage()
{
    m_bInitialised = true;
    m_pCameraLinkCfg->ClearSelection();
    if (m_pDeviceLinkCfg)
        m_pDeviceLinkCfg->ClearSelection();
    m_pGroupPanel->RefreshTree();
    if (m_pDevicePanel)
        m_pDevicePanel->RefreshTree();
    if (m_pPlanForm)
        m_pPlanForm->InitPage();
}
