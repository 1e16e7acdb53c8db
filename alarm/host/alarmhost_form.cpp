#include "alarmhost_form.h"

#include "alarmhost_chnform.h"
#include "alarmhost_groupform.h"

#include "framework/user_rights.h"
#include "svc/session/optable.h"

#include <QTabWidget>
#include <QVBoxLayout>

AlarmHostForm::AlarmHostForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("AlarmHostForm"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setContentsMargins(5, 5, 5, 5);
    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("tabWidget"));
    pLayout->addWidget(m_pTabWidget);
    m_pGroupForm = new AlarmHostGroupForm(m_pTabWidget);
    m_pChnForm = new AlarmHostChnForm(m_pTabWidget);
    m_pGroupForm->hide();
    m_pChnForm->hide();
}

AlarmHostForm::~AlarmHostForm()
{
    delete m_pGroupForm;
    delete m_pChnForm;
}

void AlarmHostForm::InitPage()
{
    m_pTabWidget->clear();
    // Arming and disarming ask the partition right, bypasses the zone right.
    const bool bPartition = UserRights::Holds(SvcOps::kPartition);
    const bool bZone = UserRights::Holds(SvcOps::kZone);
    m_pGroupForm->setVisible(bPartition);
    if (bPartition)
        m_pTabWidget->addTab(m_pGroupForm, tr("Partition"));
    m_pChnForm->setVisible(bZone);
    if (bZone)
        m_pTabWidget->addTab(m_pChnForm, tr("Zone"));
    m_pTabWidget->setCurrentIndex(0);
}
