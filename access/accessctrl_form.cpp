/*
 * Builds the door access page as a set of tabs whose contents are created on demand and shown
 * according to the user's rights. The constructor only registers one factory per row with
 * LazyTabs; InitPage resets the pages that exist and then lays out the permitted rows. A flag set
 * by InitPage tells the factories whether a page made later must be reset as well. The records tab
 * is itself a pair of tabs, both built at once.
 */
#include "accessctrl_form.h"

#include "framework/user_rights.h"
#include "accessctrl_attendance.h"
#include "accessctrl_chnform.h"
#include "accessctrl_inoutrecord.h"
#include "accessctrl_visitorinfo.h"
#include "accessctrl_visitorcfg.h"

#include "framework/lazy_tabs.h"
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
    // The Add calls follow the order of enum Row, because Page and Built are asked by those values
    // and their results are cast without a check. A new page needs its place in both.
    m_pLazy = new LazyTabs(m_pTabs);
    // A page built after the page was laid out starts as InitPage leaves
    // the built ones.
    m_pLazy->Add([](QWidget* parent) -> QWidget* { return new AccessCtrlChnForm(parent); });
    m_pLazy->Add([this](QWidget* parent) -> QWidget* {
        auto* pRecord = new AccessCtrlRecordForm(parent);
        // Read when the page is built, not when the factory is added, so it reflects whether
        // InitPage has run by then.
        if (m_bInitialised)
            pRecord->ResetData();
        return pRecord;
    });
    m_pLazy->Add([this](QWidget* parent) -> QWidget* {
        auto* pInfo = new AccessCtrlVisitorInfo(parent);
        if (m_bInitialised)
            pInfo->ResetPage();
        return pInfo;
    });
    m_pLazy->Add([this](QWidget* parent) -> QWidget* {
        auto* pCfg = new AccessctrlVisitorCfg(parent);
        if (m_bInitialised)
            pCfg->ResetData();
        return pCfg;
    });
}

AccessCtrlForm::~AccessCtrlForm()
{
    // Runs while this object's members are still alive, ahead of the child cleanup in the base
    // class. Rows never built give null, which delete accepts.
    for (int nRow : {kChnRow, kRecordRow, kVisitorCfgRow, kVisitorInfoRow})
        delete m_pLazy->Built(nRow);
}

AccessCtrlChnForm* AccessCtrlForm::ChnForm() const
{
    return static_cast<AccessCtrlChnForm*>(m_pLazy->Page(kChnRow));
}

AccessCtrlRecordForm* AccessCtrlForm::RecordForm() const
{
    return static_cast<AccessCtrlRecordForm*>(m_pLazy->Page(kRecordRow));
}

AccessctrlVisitorCfg* AccessCtrlForm::VisitorCfg() const
{
    return static_cast<AccessctrlVisitorCfg*>(m_pLazy->Page(kVisitorCfgRow));
}

AccessCtrlVisitorInfo* AccessCtrlForm::VisitorInfo() const
{
    return static_cast<AccessCtrlVisitorInfo*>(m_pLazy->Page(kVisitorInfoRow));
}

// Goes through Built rather than Page, because Page would create each page just to reset it. The
// manual control page takes no part in the reset.
void AccessCtrlForm::ResetTabs()
{
    // A page not built yet is as new.
    if (auto* pRecord = static_cast<AccessCtrlRecordForm*>(m_pLazy->Built(kRecordRow)))
        pRecord->ResetData();
    if (auto* pCfg = static_cast<AccessctrlVisitorCfg*>(m_pLazy->Built(kVisitorCfgRow)))
        pCfg->ResetData();
    if (auto* pInfo = static_cast<AccessCtrlVisitorInfo*>(m_pLazy->Built(kVisitorInfoRow)))
        pInfo->ResetPage();
}

void AccessCtrlForm::InitPage()
{
    // Set before the tabs are laid out, so that a page built from Lay onwards is reset by its
    // factory.
    m_bInitialised = true;
    ResetTabs();
    const bool bRecords = UserRights::Holds(SvcOps::kAcsRecords);
    const bool bManual = UserRights::Holds(SvcOps::kDoorControl);
    const bool bVisitorCfg = UserRights::Holds(SvcOps::kVisitorConfig);
    const bool bVisitors = UserRights::Holds(SvcOps::kVisitor);
    // Holds only the permitted rows, in tab order. A user with just the records and visitor
    // configuration rights gets kRecordRow and kVisitorCfgRow as tabs 0 and 1, so a tab index is
    // not a Row value.
    std::vector<LazyTabs::Shown> vecShown;
    if (bManual)
        vecShown.push_back({kChnRow, tr("Manual Control")});
    if (bRecords)
        vecShown.push_back({kRecordRow, tr("Records Search")});
    if (bVisitors)
        vecShown.push_back({kVisitorInfoRow, tr("Visitor Management")});
    if (bVisitorCfg)
        vecShown.push_back({kVisitorCfgRow, tr("Visitor Config")});
    m_pLazy->Lay(vecShown);
}
