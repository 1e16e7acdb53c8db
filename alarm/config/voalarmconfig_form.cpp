#include "voalarmconfig_form.h"

#include "alarm/plan/alarmconfig_form.h"

#include "alarmcfg_camerapanel.h"
#include "alarmcfg_devicepanel.h"
#include "alarmconfig_linkcfg.h"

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

    m_pGroupPanel = new AlarmCfgCameraPanel(this);
    m_pGroupPanel->setObjectName(QStringLiteral("oGroupPanel"));
    m_pCameraLinkCfg = new AlarmConfigLinkCfg(this);
    m_pDevicePanel = new AlarmCfgDevicePanel(this);
    m_pDevicePanel->setObjectName(QStringLiteral("oDevicePanel"));
    m_pDeviceLinkCfg = new AlarmConfigLinkCfg(this);
    m_pTabWidget->addTab(makeTab(m_pTabWidget, tr("Camera"), m_pGroupPanel, m_pCameraLinkCfg), tr("Camera Alarm"));
    m_pTabWidget->addTab(makeTab(m_pTabWidget, tr("Device"), m_pDevicePanel, m_pDeviceLinkCfg), tr("Device Alarm"));
    m_pPlanForm = new AlarmConfigForm(m_pTabWidget);
    m_pTabWidget->addTab(m_pPlanForm, tr("Alarm Plan"));
    m_pTabWidget->setCurrentIndex(0);

    connect(m_pGroupPanel, &AlarmCfgCameraPanel::select_chn, m_pCameraLinkCfg, &AlarmConfigLinkCfg::OnSelCamera);
    connect(m_pDevicePanel, &AlarmCfgDevicePanel::select_chn, m_pDeviceLinkCfg, &AlarmConfigLinkCfg::OnSelDevice);
}

VoAlarmConfigForm::~VoAlarmConfigForm() = default;

void VoAlarmConfigForm::InitPage()
{
    m_pCameraLinkCfg->ClearSelection();
    m_pDeviceLinkCfg->ClearSelection();
    m_pGroupPanel->RefreshTree();
    m_pDevicePanel->RefreshTree();
    m_pPlanForm->InitPage();
}
