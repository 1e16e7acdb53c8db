/*
 * Takes a plan through three stacked pages and sends it to the service when OK is pressed. The
 * step buttons and Previous and Next all go through ShowStep, which checks the input and hands the
 * chosen sources to the action page before it switches. The pages work on their own copies, so
 * m_oPlan gets the edits back in the OK handler, which then verifies the template and adds or
 * modifies the plan. When the plan to edit can't be read, no pages are created, and a null m_pInfo
 * with a nonzero m_nLoadResult stops navigation and saving.
 */
#include "alarmconfig_dialog.h"

#include "alarmconfig_linkaction.h"
#include "alarmconfig_linkinfo.h"
#include "alarmconfig_source.h"
#include "plan_notice.h"

#include "framework/mymessagbox.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Indexed by step. Each name is both the button's object name, matched to its on_..._clicked slot,
// and the selector in the style sheets below, so a rename must cover both.
const char* const kStepName[] = {"btnGlobal", "btnSrc", "btnLink"};

// The picture number is the step plus one: step 1 gives "#btnSrc" with 2_active.png.
QString activeSheet(int step)
{
    return QStringLiteral("QPushButton#%1{background-image:url(:/pic/wizard/%2_active.png);border:none;"
                          "background-color:transparent;padding:0px;}")
        .arg(QLatin1String(kStepName[step]))
        .arg(step + 1);
}

QString normalSheet(int step)
{
    return QStringLiteral("QPushButton#%1{background-image:url(:/pic/wizard/%2_normal.png);border:none;"
                          "background-color:transparent;padding:0px;}    "
                          "#%1:hover{background-image:url(:/pic/wizard/%2_active.png);border:none;}")
        .arg(QLatin1String(kStepName[step]))
        .arg(step + 1);
}

} // namespace

// The order matters: widgets get their names, slots are connected by those names, then the plan is
// read, and the pages are built last because they are filled from it.
AlarmConfigDialog::AlarmConfigDialog(qint64 lPlanId, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("AlarmConfigDialog"));
    resize(1200, 698);
    setWindowTitle(tr("Alarm Plan"));
    SetTitle(tr("Alarm Plan"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(10, 70, 10, 20);
    auto* pHeader = new QHBoxLayout;
    pHeader->setSpacing(0);
    pHeader->addStretch(1);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    pFrame->setFixedSize(680, 63);
    auto* pSteps = new QHBoxLayout(pFrame);
    pSteps->setSpacing(0);
    pSteps->setContentsMargins(0, 3, 0, 0);
    const QString kLabels[] = {tr("Basic Info"), tr("Alarm Source"), tr("Trigger Actions")};
    for (int i = 0; i < 3; ++i) {
        auto* pCell = new QVBoxLayout;
        pCell->setSpacing(0);
        m_pStepBtn[i] = new QPushButton(pFrame);
        m_pStepBtn[i]->setObjectName(QLatin1String(kStepName[i]));
        m_pStepBtn[i]->setFixedSize(33, 33);
        m_pStepBtn[i]->setAutoDefault(false);
        m_pStepLabel[i] = new QLabel(kLabels[i], pFrame);
        m_pStepLabel[i]->setAlignment(Qt::AlignCenter);
        pCell->addWidget(m_pStepBtn[i], 0, Qt::AlignHCenter);
        pCell->addWidget(m_pStepLabel[i]);
        if (i > 0)
            pSteps->addStretch(1);
        pSteps->addLayout(pCell);
    }
    pHeader->addWidget(pFrame);
    pHeader->addStretch(1);
    pLayout->addLayout(pHeader);
    m_pStack = new QStackedWidget(this);
    m_pStack->setObjectName(QStringLiteral("stackedWidget"));
    pLayout->addWidget(m_pStack, 1);
    auto* pButtons = new QHBoxLayout;
    pButtons->setSpacing(10);
    pButtons->setContentsMargins(40, 0, 40, 0);
    m_pPrev = new QPushButton(tr("Previous"), this);
    m_pPrev->setObjectName(QStringLiteral("btnPrev"));
    m_pNext = new QPushButton(tr("Next"), this);
    m_pNext->setObjectName(QStringLiteral("btnNext"));
    m_pOk = new QPushButton(tr("OK"), this);
    m_pOk->setObjectName(QStringLiteral("btnOK"));
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    // Push buttons in a dialog are auto-default, so Enter would press whichever has the focus;
    // ShowStep picks the default button instead.
    for (QPushButton* p : {m_pPrev, m_pNext, m_pOk, pCancel})
        p->setAutoDefault(false);
    pButtons->addWidget(m_pPrev);
    pButtons->addStretch(1);
    pButtons->addWidget(m_pNext);
    pButtons->addWidget(m_pOk);
    pButtons->addWidget(pCancel);
    pLayout->addLayout(pButtons);
    // Connects on_<name>_clicked to the child of that name, so it has to run after the buttons are
    // named and before some of them are renamed below; otherwise their slots would stay
    // unconnected.
    QMetaObject::connectSlotsByName(this);

    m_pPrev->setObjectName(QStringLiteral("btnStep"));
    m_pNext->setObjectName(QStringLiteral("btnStep"));
    m_pOk->setObjectName(QStringLiteral("btnOk"));
    pFrame->setObjectName(QStringLiteral("AlarmCfgFrameTitle"));
    TxtRc::SetDefaultButton(m_pNext);

    // Chooses between AlarmAddPlan and AlarmModifyPlan on OK.
    m_bAdd = lPlanId == -1;
    if (!m_bAdd) {
        m_nLoadResult = CServiceManager::GetInstance()->AlarmGetPlan(lPlanId, m_oPlan);
        if (m_nLoadResult != 0) {
            // Returning here leaves the page pointers null. Cancel still works, as its slot needs
            // no page.
            m_pNext->setEnabled(false);
            m_pOk->setEnabled(false);
            return;
        }
    }
    m_pInfo = new AlarmConfigLinkInfo(m_pStack);
    m_pInfo->LoadPlan(m_oPlan);
    m_pStack->insertWidget(0, m_pInfo);
    m_pSource = new AlarmConfigSource(m_pStack);
    // The source and action pages are both filled from the same rule list; later changes on the
    // source page reach the action page through CollectSources.
    m_pSource->SetAlarmRules(m_oPlan.m_lstLinkRule);
    m_pStack->insertWidget(1, m_pSource);
    m_pAction = new AlarmConfigLinkAction(m_pStack);
    m_pAction->SetLinkRules(m_oPlan.m_lstLinkRule);
    m_pStack->insertWidget(2, m_pAction);
    ShowStep(0);
}

int AlarmConfigDialog::CurrentStep() const
{
    return m_pStack->currentIndex();
}

// Returns true only if the requested page is shown. Steps 1 and 2 need a name that is filled in
// and accepted by the service, also when going back from 2 to 1; step 0 has no such condition.
// Steps outside 0 to 2 are refused.
bool AlarmConfigDialog::ShowStep(int step)
{
    if (m_nLoadResult != 0 || !m_pInfo)
        return false;
    if (step > 0 && (!m_pInfo->CheckInput() || m_pInfo->IsNameUsed(m_oPlan.m_lPlanId)))
        return false;
    // Without sources there is nothing to attach actions to, so the user lands on the source page.
    // The result is still false, because step 2 was not reached.
    if (step == 2 && !CollectSources()) {
        ShowStep(1);
        return false;
    }
    if (step < 0 || step > 2)
        return false;
    m_pPrev->setVisible(step != 0);
    m_pNext->setVisible(step != 2);
    // OK is offered from step 1 on, so a plan can be saved without opening the action page.
    m_pOk->setVisible(step != 0);
    if (step == 1)
        TxtRc::SetDefaultButton(m_pNext);
    else if (step == 2)
        TxtRc::SetDefaultButton(m_pOk);
    for (int i = 0; i < 3; ++i) {
        m_pStepBtn[i]->setStyleSheet(i == step ? activeSheet(i) : normalSheet(i));
        m_pStepLabel[i]->setStyleSheet(i == step ? QStringLiteral("QLabel{color:#FF9933;}")
                                                 : QStringLiteral("QLabel{color:#C8CDD4;}"));
    }
    m_pStack->setCurrentIndex(step);
    return true;
}

// Gives the action page the current sources, so that it has one rule for each of them; false,
// after a warning, if there are none. It uses the pages, so they must exist: ShowStep and the OK
// handler check that first.
bool AlarmConfigDialog::CollectSources()
{
    QList<CAlarmSrcBean> lstSrc;
    m_pSource->GetAlarmSrcList(lstSrc);
    if (lstSrc.isEmpty()) {
        PlanNotice::Warn(tr("Please add at least one alarm source."));
        return false;
    }
    m_pAction->SyncAlarmSrcs(lstSrc);
    return true;
}

void AlarmConfigDialog::on_btnGlobal_clicked()
{
    ShowStep(0);
}

void AlarmConfigDialog::on_btnSrc_clicked()
{
    ShowStep(1);
}

void AlarmConfigDialog::on_btnLink_clicked()
{
    ShowStep(2);
}

void AlarmConfigDialog::on_btnPrev_clicked()
{
    ShowStep(CurrentStep() - 1);
}

void AlarmConfigDialog::on_btnNext_clicked()
{
    if (!m_pInfo)
        return;
    // Asked here and not in ShowStep, so the step buttons at the top switch pages without this
    // question. OK compares the saved template id with the service's list in any case.
    if (m_pInfo->GetTemplateIndex() < 0) {
        MyMessagBox::ShowMsg(MyMessagBox::KindOk, tr("Please select one time template."));
        return;
    }
    ShowStep(CurrentStep() + 1);
}

// A failure at any point leaves the dialog open with the pages intact, so OK can be pressed again;
// accept() is reached only after the service took the plan.
void AlarmConfigDialog::on_btnOK_clicked()
{
    if (!m_pInfo)
        return;
    // Needed again although ShowStep(2) does it: OK may be pressed on the source page, when the
    // action page hasn't seen the latest sources.
    if (!CollectSources()) {
        ShowStep(1);
        return;
    }
    // Must come before the template check, which reads the id stored here and, if it fails,
    // refills the page from m_oPlan; what the user typed survives that way.
    m_pInfo->SavePlan(m_oPlan);
    m_pAction->GetLinkRules(m_oPlan.m_lstLinkRule);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CPlanTemplateInfo> lstTemplate;
    if (const int nRet = pSvc->TemplateGetAll(lstTemplate)) {
        PlanNotice::WarnCode(nRet);
        return;
    }
    // The template may have been deleted since the page loaded its list, so the id is looked up in
    // a fresh one.
    const bool bFound = std::any_of(lstTemplate.begin(), lstTemplate.end(),
                                    [&](const CPlanTemplateInfo& t) { return t.m_lId == m_oPlan.m_lTemplateId; });
    if (!bFound) {
        m_oPlan.m_lTemplateId = -1;
        // Reloads the combo box without the deleted template. The user returns to the first page
        // with no template chosen, and Next then asks for one.
        m_pInfo->LoadPlan(m_oPlan);
        ShowStep(0);
        m_pInfo->ClearTemplate();
        MyMessagBox::ShowMsg(MyMessagBox::KindOk, tr("The time template has been deleted."));
        return;
    }
    const int nRet = m_bAdd ? pSvc->AlarmAddPlan(m_oPlan) : pSvc->AlarmModifyPlan(m_oPlan.m_lPlanId, m_oPlan);
    if (nRet != 0) {
        PlanNotice::WarnCode(nRet);
        return;
    }
    accept();
}

void AlarmConfigDialog::on_btnCancel_clicked()
{
    reject();
}
