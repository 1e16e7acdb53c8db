/*
 * Keeps a loaded and an edited copy of a template and lets the grid work directly on the edited
 * one. Choosing a menu entry runs OnActionTriggered and LoadTemplate, which fill both copies; in
 * page mode they take over only the schedule. RefreshRows must follow whenever the plan is
 * replaced or its holiday list changes, because the row list, the copy targets and the holiday
 * button are derived from it. Template mode saves through click_ok, and the receiver's answer
 * decides whether the edited copy becomes the new loaded one.
 */
#include "recplan_edit.h"

#include "addholiday_dlg.h"
#include "plan_grid.h"
#include "recplan_delegate.h"
#include "recplan_tableviewex.h"
#include "recplan_template_rename.h"
#include "recplan_timesection.h"
#include "template_dlg.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "widgets/buttons/customiconbtn.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

RecPlanEdit::RecPlanEdit(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RecPlanEdit"));
    setMinimumWidth(1000);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pTop = new QHBoxLayout;
    auto* pLabel = new QLabel(tr("Template"), this);
    pLabel->setMinimumWidth(70);
    pTop->addWidget(pLabel);
    m_pSelBtn = new QPushButton(tr("Select"), this);
    m_pSelBtn->setObjectName(QStringLiteral("btnSelTemp"));
    m_pSelBtn->setMinimumSize(150, 23);
    m_pSelBtn->setFixedHeight(23);
    pTop->addWidget(m_pSelBtn);
    m_pRenameBtn = new QPushButton(tr("Rename"), this);
    m_pRenameBtn->setObjectName(QStringLiteral("oRenameBtn"));
    pTop->addWidget(m_pRenameBtn);
    m_pEditTempBtn = new QPushButton(tr("Edit Template"), this);
    m_pEditTempBtn->setObjectName(QStringLiteral("oEditTemp"));
    pTop->addWidget(m_pEditTempBtn);
    pTop->addStretch();
    m_pClearBtn = new CustomIconBtn(this);
    m_pClearBtn->setObjectName(QStringLiteral("oClearBtn"));
    m_pClearBtn->setFixedSize(40, 25);
    m_pClearBtn->setToolTip(tr("Clear"));
    m_pClearBtn->setCursor(Qt::PointingHandCursor);
    m_pClearBtn->SetIconFiles(QStringLiteral(":/picwhite/button/clear_normal.png"),
                              QStringLiteral(":/picwhite/button/clear_active.png"),
                              QStringLiteral(":/picwhite/button/clear_disable.png"));
    pTop->addWidget(m_pClearBtn);
    pLayout->addLayout(pTop);
    m_pGrid = new RecPlanTableViewEx(this);
    m_pGrid->setObjectName(QStringLiteral("templateTableView"));
    m_pGrid->setFrameShape(QFrame::NoFrame);
    pLayout->addWidget(m_pGrid);
    auto* pBottom = new QHBoxLayout;
    m_pHolidayBtn = new QPushButton(tr("Holiday"), this);
    m_pHolidayBtn->setObjectName(QStringLiteral("oAddHolidayBtn"));
    pBottom->addWidget(m_pHolidayBtn);
    m_pStartPlan = new QCheckBox(tr("Enable Plan"), this);
    m_pStartPlan->setObjectName(QStringLiteral("checkStartPlan"));
    m_pStartPlan->hide();
    pBottom->addWidget(m_pStartPlan);
    pBottom->addStretch();
    m_pSaveBtn = new QPushButton(tr("Save"), this);
    m_pSaveBtn->setObjectName(QStringLiteral("oSaveBtn"));
    pBottom->addWidget(m_pSaveBtn);
    pLayout->addLayout(pBottom);

    connect(m_pHolidayBtn, &QPushButton::clicked, this, &RecPlanEdit::on_oAddHolidayBtn_clicked);
    connect(m_pRenameBtn, &QPushButton::clicked, this, &RecPlanEdit::on_oRenameBtn_clicked);
    connect(m_pClearBtn, &QPushButton::clicked, this, &RecPlanEdit::on_oClearBtn_clicked);
    connect(m_pEditTempBtn, &QPushButton::clicked, this, &RecPlanEdit::on_oEditTemp_clicked);
    connect(m_pSaveBtn, &QPushButton::clicked, this, &RecPlanEdit::on_oSaveBtn_clicked);

    // These names replace the ones given above, and four buttons now share btnPublic. A lookup by
    // object name can therefore no longer tell those four apart.
    m_pEditTempBtn->setObjectName(QStringLiteral("CommandLinkBtn"));
    m_pEditTempBtn->setCursor(Qt::PointingHandCursor);
    m_pClearBtn->setObjectName(QStringLiteral("ClearBtn"));
    for (QPushButton* pBtn : {m_pHolidayBtn, m_pSaveBtn, m_pRenameBtn, m_pSelBtn})
        pBtn->setObjectName(QStringLiteral("btnPublic"));
    m_pHolidayBtn->hide();

    // The grid and its delegate hold pointers into m_editTemplate. A new plan must be assigned in
    // place, as the methods below do; the address has to stay the same.
    m_pGrid->m_pPlanBean = &m_editTemplate.oPlan;
    m_pGrid->m_pDelegate->m_pPlanBean = &m_editTemplate.oPlan;
    m_pActionGroup = new QActionGroup(this);
    m_pActionGroup->setExclusive(true);
    connect(m_pActionGroup, &QActionGroup::triggered, this, &RecPlanEdit::OnActionTriggered);
    SetMode(0);
    LoadTemplateMenu();
    // The model reads m_lstRows through a pointer. It has to be set on the view before the column
    // width and the row heights, which apply only to columns and rows that exist.
    m_pModel = new PlanModel(m_pGrid, &m_lstRows, this);
    m_pGrid->setModel(m_pModel);
    m_pGrid->setColumnWidth(0, 100);
    RefreshRows();
    connect(m_pGrid, &RecPlanTableViewEx::del_row, this, &RecPlanEdit::OnDelRow);
}

RecPlanEdit::~RecPlanEdit() = default;

// Ids 1 and 2 have fixed, translated names whatever name is stored with them. An unnamed template
// is numbered from id 3 on, so id 3 becomes "Template 1".
QString RecPlanEdit::TemplateText(const CPlanTemplateBean& tpl)
{
    if (tpl.lTemplateId == 1)
        return tr("All Day");
    if (tpl.lTemplateId == 2)
        return tr("Work Day");
    if (!tpl.strTemplateName.empty())
        return QString::fromStdString(tpl.strTemplateName);
    return tr("Template %1").arg(tpl.lTemplateId - 2);
}

void RecPlanEdit::ShowError(int nCode)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nCode)));
}

// The mode is stored first because triggering the action runs OnActionTriggered and LoadTemplate,
// and both depend on it. Template mode thus opens with template 1 loaded, provided the menu has an
// entry for it.
void RecPlanEdit::SetMode(int nMode)
{
    m_nMode = nMode;
    const bool bTemplate = nMode == 1;
    m_pRenameBtn->setVisible(bTemplate);
    m_pEditTempBtn->setVisible(!bTemplate);
    m_pSaveBtn->setVisible(bTemplate);
    m_pSaveBtn->setEnabled(UserRights::MayCall("TempModifyElement"));
    m_pStartPlan->hide();
    if (bTemplate) {
        m_pHolidayBtn->hide();
        if (QAction* pAction = m_arrAction[1])
            pAction->trigger();
    }
}

void RecPlanEdit::LoadTemplateMenu()
{
    // The actions belong to the action group, not to the menu, so deleting a menu would leave them
    // alive. They are deleted here, and the slots are cleared so that no dangling pointer stays
    // behind.
    for (QAction*& pAction : m_arrAction) {
        if (pAction) {
            m_pActionGroup->removeAction(pAction);
            delete pAction;
            pAction = nullptr;
        }
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<qint64> lstId;
    if (const int rc = pSvc->TempQueryElement(lstId)) {
        ShowError(rc);
        return;
    }
    QMenu* pOld = m_pSelBtn->menu();
    auto* pMenu = new QMenu(this);
    for (qint64 lId : lstId) {
        CPlanTemplateBean tpl;
        if (const int rc = pSvc->TempGetElement(lId, tpl)) {
            ShowError(rc);
            delete pMenu;
            return;
        }
        // The id is used as the index into m_arrAction, so only 0 to 19 fit. Other templates are
        // logged and left out of the menu.
        if (tpl.lTemplateId < 0 || tpl.lTemplateId >= MAX_TEMPLATE_NUM) {
            CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3, "recplan_edit",
                                    __LINE__, QStringLiteral("Invalid template id: %1").arg(tpl.lTemplateId));
            continue;
        }
        auto* pAction = new QAction(TemplateText(tpl), m_pActionGroup);
        pAction->setCheckable(true);
        m_arrAction[tpl.lTemplateId] = pAction;
        pMenu->addAction(pAction);
    }
    // setChecked does not emit the group's triggered signal, so the mark returns without loading
    // the template again and edits in progress are kept.
    if (m_nCurAction >= 0 && m_arrAction[m_nCurAction] && m_nMode == 1)
        m_arrAction[m_nCurAction]->setChecked(true);
    // The button does not own its menu. The new one is set before the old one is deleted, so the
    // button is not left without a menu in between.
    m_pSelBtn->setMenu(pMenu);
    delete pOld;
}

// The index found is also the template id, since LoadTemplateMenu files each action under its id.
// An action that is not in the array gives -1.
int RecPlanEdit::GetActionIndex(QAction* pAction) const
{
    for (int i = 0; i < MAX_TEMPLATE_NUM; ++i) {
        if (m_arrAction[i] == pAction)
            return i;
    }
    return -1;
}

// The exclusive group has already moved the check mark when this runs, so each failure path has to
// put it back on m_nCurAction. That index changes only after a successful load.
void RecPlanEdit::OnActionTriggered(QAction* pAction)
{
    const int nIndex = GetActionIndex(pAction);
    if (nIndex < 0)
        return;
    if (m_nMode == 1 && IsTemplateChanged()) {
        // Only the answer 1 saves. With any other answer the edits are dropped, because
        // LoadTemplate overwrites both copies.
        if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo,
                                 tr("The recording schedule has been changed. Save the settings?"))
                == 1
            && !SaveTemplate()) {
            // The save failed: the edits stay, and so does the template.
            if (QAction* pCur = m_arrAction[m_nCurAction])
                pCur->setChecked(true);
            return;
        }
    }
    if (!LoadTemplate(nIndex)) {
        if (QAction* pCur = m_arrAction[m_nCurAction])
            pCur->setChecked(true);
        return;
    }
    m_nCurAction = nIndex;
    if (m_nMode == 1)
        m_pSelBtn->setText(pAction->text());
}

// On a service error nothing has been changed yet, so the template on screen stays complete and
// the caller only has to restore the check mark.
bool RecPlanEdit::LoadTemplate(qint64 lId)
{
    CPlanTemplateBean tpl;
    if (const int rc = CServiceManager::GetInstance()->TempGetElement(lId, tpl)) {
        ShowError(rc);
        return false;
    }
    if (m_nMode == 1) {
        m_curTemplate = tpl;
        m_editTemplate = tpl;
    } else {
        // Page mode: only the schedule; the page compares with its own copy.
        m_curTemplate.oPlan = tpl.oPlan;
        m_editTemplate.oPlan = tpl.oPlan;
    }
    RefreshRows();
    // Templates 1 and 2 can be viewed but not changed in template mode. In page mode they are only
    // a source for the camera's schedule, so the result stays editable.
    const bool bWritable = m_nMode != 1 || (lId != 1 && lId != 2);
    m_pSaveBtn->setEnabled(bWritable);
    m_pClearBtn->setEnabled(bWritable);
    m_pRenameBtn->setEnabled(bWritable);
    m_pGrid->setEnabled(bWritable);
    m_pGrid->m_pTimeSection->SetCopyEnabled(bWritable);
    m_pGrid->SetEditable(bWritable);
    // This comes after the Clear button is set, because UpdateHolidayBtn reads that button's
    // state. The call inside RefreshRows still saw the state of the previous template.
    UpdateHolidayBtn(bWritable);
    m_pModel->Refresh();
    return true;
}

// Replaces the schedule in both copies, so it counts as unchanged here. Template id and name are
// not touched, and controls that are locked stay locked until EnableEdit is called.
void RecPlanEdit::SetPlan(const CPlanBean& plan)
{
    m_curTemplate.oPlan = plan;
    m_editTemplate.oPlan = plan;
    m_pGrid->SetCurrentRow(-1);
    RefreshRows();
    m_pModel->Refresh();
}

void RecPlanEdit::GetPlan(CPlanBean& plan) const
{
    plan = m_editTemplate.oPlan;
}

// Locks the controls and empties both copies. GetPlan then returns an empty schedule until SetPlan
// or a template brings a new one.
void RecPlanEdit::ResetPlan()
{
    m_pGrid->SetEditable(false);
    EnableEdit(false);
    m_curTemplate.oPlan = CPlanBean();
    m_editTemplate.oPlan = CPlanBean();
    RefreshRows();
}

void RecPlanEdit::EnableEdit(bool bEnable)
{
    m_pSelBtn->setEnabled(bEnable);
    m_pClearBtn->setEnabled(bEnable);
    m_pEditTempBtn->setEnabled(bEnable && UserRights::MayCall("TempModifyElement"));
    m_pGrid->setEnabled(bEnable);
    m_pGrid->m_pTimeSection->SetCopyEnabled(bEnable);
    m_pGrid->SetEditable(bEnable);
    // Must stay behind the change to the Clear button, whose state decides whether the holiday
    // button may be enabled.
    UpdateHolidayBtn(bEnable);
}

void RecPlanEdit::SetHolidaySupport(bool bSupport)
{
    // Dates the camera cannot use are kept as they are: nothing is dropped
    // behind the operator's back, and the comparison stays honest.
    m_bHoliday = bSupport;
    m_pHolidayBtn->setVisible(bSupport && m_nMode == 0);
}

// Rebuilds the eight fixed rows and one row per holiday date from the edited plan. It can also be
// called while the controls are locked, since it does not unlock them.
void RecPlanEdit::RefreshRows()
{
    m_lstRows.clear();
    for (int r = 0; r < 8; ++r)
        m_lstRows << PlanRow{RecPlanTableViewEx::DayName(r), QString()};
    // The delegate finds a holiday by nIndex while the names below are listed by position. Both
    // must agree, or a date would show the periods of another: row 8 belongs to nIndex 1.
    PlanGrid::Renumber(m_editTemplate.oPlan.lstExPlan);
    for (const CExPlanBean& ex : m_editTemplate.oPlan.lstExPlan)
        m_lstRows << PlanRow{QString::fromStdString(ex.strDate), QString()};
    if (m_pModel)
        m_pModel->Refresh();
    for (int r = 0; r < m_lstRows.size(); ++r)
        m_pGrid->setRowHeight(r, 22);
    // The row being edited may be gone or may now stand for another date, so the period editor is
    // closed and the row mark removed.
    m_pGrid->m_pTimeSection->hide();
    m_pGrid->m_pDelegate->m_nCurRow = -1;
    // "All" takes entry 0, so every row is shifted by one: entry 1 is row 0 and entry 9 is the
    // first holiday.
    QStringList lstTargets{tr("All")};
    for (const PlanRow& row : m_lstRows)
        lstTargets << row.strName;
    m_pGrid->m_pTimeSection->SetCopyTargets(lstTargets);
    UpdateHolidayBtn(true);
}

// The Clear button stands for "the schedule is editable". That is why RefreshRows can pass true:
// on a locked page the holiday button stays off. It is also off once 16 dates are in the list.
void RecPlanEdit::UpdateHolidayBtn(bool bFlag)
{
    m_pHolidayBtn->setEnabled(m_pClearBtn->isEnabled() && bFlag && m_bHoliday
                              && m_editTemplate.oPlan.lstExPlan.size() < size_t(MAX_HOLIDAY_NUM));
}

void RecPlanEdit::on_oAddHolidayBtn_clicked()
{
    AddHolidayDlg dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    CExPlanBean ex = PlanGrid::NewHoliday(dlg.GetDate());
    // With two holidays there are ten rows, so the new date starts with index 2. This value is
    // provisional, as RefreshRows numbers the list again after the insertion.
    ex.nIndex = m_lstRows.size() - 8;
    if (!PlanGrid::InsertHoliday(m_editTemplate.oPlan.lstExPlan, ex)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("The date already exists.")));
        return;
    }
    RefreshRows();
}

// The new name goes into the button, the menu entry and m_editTemplate. It leaves this widget only
// when the template is saved through click_ok.
void RecPlanEdit::on_oRenameBtn_clicked()
{
    RecPlanTemplateRename dlg(this);
    dlg.SetName(m_pSelBtn->text());
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QString strName = dlg.GetName();
    m_pSelBtn->setText(strName);
    if (QAction* pAction = m_arrAction[m_nCurAction])
        pAction->setText(strName);
    m_editTemplate.strTemplateName = strName.toStdString();
}

void RecPlanEdit::on_oClearBtn_clicked()
{
    // The whole plan is replaced, so the holiday dates go along with the weekly periods.
    // m_curTemplate keeps the loaded state, and the template's id and name remain.
    m_editTemplate.oPlan = CPlanBean();
    RefreshRows();
}

void RecPlanEdit::OnDelRow()
{
    m_pGrid->m_pDelegate->m_nCurRow = -1;
    RefreshRows();
}

void RecPlanEdit::on_oEditTemp_clicked()
{
    {
        // The inner block destroys the dialog before the menu is read again, so the entries show
        // what was stored while it was open.
        TemplateDlg dlg(this);
        dlg.exec();
    }
    LoadTemplateMenu();
}

bool RecPlanEdit::SaveTemplate()
{
    bool bResult = false;
    // The answer comes back through the reference, which requires a receiver connected directly.
    // Without a receiver bResult stays false and the template still counts as unsaved.
    emit click_ok(bResult);
    if (bResult)
        m_curTemplate = m_editTemplate;
    return bResult;
}

void RecPlanEdit::on_oSaveBtn_clicked()
{
    SaveTemplate();
}

void RecPlanEdit::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // In page mode the default button is left to the surrounding page, which sets its own Save
    // button.
    if (m_nMode == 1)
        TxtRc::SetDefaultButton(m_pSaveBtn);
}
