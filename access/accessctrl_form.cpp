#include "accessctrl_form.h"

#include "accessctrl_attendance.h"
#include "accessctrl_chnform.h"
#include "accessctrl_inoutrecord.h"
#include "accessctrl_visitorinfo.h"
#include "accessctrl_visitorcfg.h"

#include "svc/servicemanager.h"
#include "svc/session/optable.h"

#include <QTabWidget>
#include <QVBoxLayout>

AccessCtrlRecordForm::AccessCtrlRecordForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessCtrlRecordForm"));
    auto* pLayout = new QVBoxLayout(this);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    pLayout->addWidget(m_pTabs);
    m_pInout = new AccessCtrlInoutRecord(m_pTabs);
    m_pTabs->addTab(m_pInout, tr("Entry/Exit Records"));
    m_pAttendance = new CAccessCtrlAttendance(m_pTabs);
    m_pTabs->addTab(m_pAttendance, tr("Attendance Statistics"));
    m_pTabs->setCurrentIndex(0);
}

void AccessCtrlRecordForm::ResetData()
{
    m_pInout->ResetSearch();
    m_pAttendance->ResetPage();
    m_pTabs->setCurrentIndex(0);
}

AccessCtrlForm::AccessCtrlForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("AccessCtrlForm"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(5, 5, 5, 5);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    pLayout->addWidget(m_pTabs);
    m_pChnForm = new AccessCtrlChnForm(m_pTabs);
    m_pRecordForm = new AccessCtrlRecordForm(m_pTabs);
    m_pVisitorCfg = new AccessctrlVisitorCfg(m_pTabs);
    m_pVisitorInfo = new AccessCtrlVisitorInfo(m_pTabs);
    m_pVisitorInfo->hide();
    m_pChnForm->hide();
    m_pRecordForm->hide();
    m_pVisitorCfg->hide();
}

AccessCtrlForm::~AccessCtrlForm()
{
    delete m_pChnForm;
    delete m_pRecordForm;
    delete m_pVisitorCfg;
    delete m_pVisitorInfo;
}

void AccessCtrlForm::ResetTabs()
{
    m_pRecordForm->ResetData();
    m_pVisitorCfg->ResetData();
    m_pVisitorInfo->ResetPage();
}

void AccessCtrlForm::InitPage()
{
    ResetTabs();
    m_pTabs->clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const bool bRecords = pSvc->SessionQueryUserPermission(SvcOps::kAcsRecords) != 0;
    const bool bManual = pSvc->SessionQueryUserPermission(SvcOps::kDoorControl) != 0;
    const bool bVisitorCfg = pSvc->SessionQueryUserPermission(SvcOps::kVisitorConfig) != 0;
    const bool bVisitors = pSvc->SessionQueryUserPermission(SvcOps::kVisitor) != 0;
    struct Tab
    {
        bool granted;
        QWidget* widget;
        QString text;
    };
    const Tab tabs[] = {{bManual, m_pChnForm, tr("Manual Control")},
                        {bRecords, m_pRecordForm, tr("Records Search")},
                        {bVisitors, m_pVisitorInfo, tr("Visitor Management")},
                        {bVisitorCfg, m_pVisitorCfg, tr("Visitor Config")}};
    // A granted tab is shown by the tab widget as it becomes current: shown
    // before it moves into the tab widget it would be styled twice.
    for (const Tab& t : tabs) {
        if (t.granted)
            m_pTabs->addTab(t.widget, t.text);
        else
            t.widget->hide();
    }
    m_pTabs->setCurrentIndex(0);
}
