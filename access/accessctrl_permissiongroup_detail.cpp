/*
 * Edits the name, time template and doors of one permission group and saves them with a single add
 * or modify call. Both pickers hold the same set of door ids and differ only in show mode, so each
 * change goes to both sets before RefreshPanels redraws the trees. The dialog starts in add mode
 * with m_lEditId 0, and SetGroupInfo switches it to editing before it is run. OK takes the doors
 * from the right picker and closes the dialog only after the service call returned 0.
 */
#include "accessctrl_permissiongroup_detail.h"

#include "accessctrl_permissiongroup_panel.h"

#include "framework/fn_task.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/alarm/beans_alarm.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/pictures/picture_decode.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

void notice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, text));
}

QSet<qint64> toSet(const QList<qint64>& lst)
{
    return QSet<qint64>(lst.begin(), lst.end());
}

// One door side: its caption above the picker, in a framed column.
QFrame* sideFrame(QWidget* parent, const QString& caption, AccessCtrlPermissionGroupPanel*& pPanel)
{
    auto* pFrame = new QFrame(parent);
    pFrame->setObjectName(QStringLiteral("TableViewframe"));
    pFrame->setMinimumWidth(280);
    pFrame->setMaximumWidth(330);
    auto* pLayout = new QVBoxLayout(pFrame);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pCaption = new QPushButton(caption, pFrame);
    pCaption->setObjectName(QStringLiteral("PanelCtrl"));
    pLayout->addWidget(pCaption);
    // pPanel is a reference to the caller's pointer, so this line sets the dialog's oChnLeft or
    // oChnRight.
    pPanel = new AccessCtrlPermissionGroupPanel(pFrame);
    pLayout->addWidget(pPanel);
    return pFrame;
}

QPushButton* transferButton(QWidget* parent, const char* icon)
{
    auto* pBtn = new QPushButton(parent);
    pBtn->setObjectName(QStringLiteral("btnSelect"));
    pBtn->setIcon(FileIcon(QString::fromLatin1(icon)));
    pBtn->setIconSize(QSize(60, 24));
    pBtn->setFixedWidth(80);
    return pBtn;
}

} // namespace

AccessctrlPermissionGroupDetail::AccessctrlPermissionGroupDetail(QWidget* parent) : DialogEx(parent)
{
    // Has to run first, because the rest of the constructor uses the widgets it creates.
    BuildForm();
    SetTitle(tr("Add Permission Group"));
    checkGroup->setText(tr("Copy From"));
    m_lEditId = 0;
    comboBoxGroup->hide();
    // The modes are opposite: with both sets still empty, the left picker offers the doors and the
    // right one shows none.
    oChnLeft->SetShowMode(false);
    oChnRight->SetShowMode(true);

    std::list<CPlanTemplateInfo> lstTemplate;
    QList<CAcsPermissionGroupInfo> lstGroup;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The lists are read right after this call, so it must not return before the lambda has
    // finished. The lambda returns 0 whatever the two service calls give; a list left empty shows
    // only as an empty combo box.
    RunFnTask([pSvc, &lstTemplate, &lstGroup] {
        pSvc->GetAllAcsTemplate(lstTemplate);
        pSvc->AcsGetPermissionGroupList(lstGroup);
        return 0;
    });
    for (const CPlanTemplateInfo& tpl : lstTemplate)
        comboBoxTemplate->addItem(QString::fromStdString(tpl.m_strName), qlonglong(tpl.m_lId));
    // The first template is preselected; without templates the index is -1, which OnBtnOkClicked
    // refuses.
    comboBoxTemplate->setCurrentIndex(comboBoxTemplate->count() > 0 ? 0 : -1);
    for (const CAcsPermissionGroupInfo& group : lstGroup)
        comboBoxGroup->addItem(group.strGroupName, qlonglong(group.lGroupId));
    if (comboBoxGroup->count() > 0)
        comboBoxGroup->setCurrentIndex(0);
    else
        checkGroup->setEnabled(false);

    connect(checkGroup, QOverload<bool>::of(&CustomCheck::clicked), this,
            &AccessctrlPermissionGroupDetail::OnReuseTemplateCheck);
    // Connected only after the box is filled and index 0 chosen; otherwise that would already copy
    // the doors of the first group into the new one.
    connect(comboBoxGroup, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AccessctrlPermissionGroupDetail::slotGroupCurrentIndexChanged);
    connect(btnAdd, &QPushButton::clicked, this, &AccessctrlPermissionGroupDetail::OnBtnAddChns);
    connect(btnDel, &QPushButton::clicked, this, &AccessctrlPermissionGroupDetail::OnBtnDelChns);
    connect(btnOk, &QPushButton::clicked, this, &AccessctrlPermissionGroupDetail::OnBtnOkClicked);
    connect(btnCancel, &QPushButton::clicked, this, &AccessctrlPermissionGroupDetail::OnBtnCancelClicked);
}

void AccessctrlPermissionGroupDetail::BuildForm()
{
    setObjectName(QStringLiteral("AccessctrlPermissionGroupDetail"));
    resize(891, 678);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetCanMaximize(false);
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setObjectName(QStringLiteral("verticalLayout"));
    pRoot->setSpacing(20);
    pRoot->setContentsMargins(0, 50, 0, 0);

    auto* pTop = new QHBoxLayout;
    pTop->setContentsMargins(10, 0, 10, 0);
    pTop->setSpacing(0);
    labelStar = new QLabel(this);
    labelStar->setObjectName(QStringLiteral("labelStar"));
    labelStar->setPixmap(QPixmap(QStringLiteral(":/pic/status/star.png")));
    labelName = new QLabel(tr("Name"), this);
    labelName->setObjectName(QStringLiteral("labelName"));
    lineEditName = new QLineEdit(this);
    lineEditName->setObjectName(QStringLiteral("lineEditName"));
    lineEditName->setMinimumWidth(200);
    lineEditName->setMaxLength(kMaxName);
    checkGroup = new CustomCheck(this);
    checkGroup->setObjectName(QStringLiteral("checkGroup"));
    comboBoxGroup = new QComboBox(this);
    comboBoxGroup->setObjectName(QStringLiteral("comboBoxGroup"));
    comboBoxGroup->setMinimumWidth(200);
    label_2 = new QLabel(tr("Time Template"), this);
    label_2->setObjectName(QStringLiteral("label_2"));
    comboBoxTemplate = new QComboBox(this);
    comboBoxTemplate->setObjectName(QStringLiteral("comboBoxTemplate"));
    comboBoxTemplate->setMinimumWidth(200);
    pTop->addWidget(labelStar);
    pTop->addSpacing(4);
    pTop->addWidget(labelName);
    pTop->addSpacing(4);
    pTop->addWidget(lineEditName);
    pTop->addSpacing(10);
    pTop->addWidget(checkGroup);
    pTop->addWidget(comboBoxGroup);
    pTop->addStretch(1);
    pTop->addWidget(label_2);
    pTop->addSpacing(10);
    pTop->addWidget(comboBoxTemplate);
    pRoot->addLayout(pTop);

    auto* pMiddle = new QHBoxLayout;
    pMiddle->setSpacing(10);
    pMiddle->setContentsMargins(10, 0, 10, 0);
    pMiddle->addWidget(sideFrame(this, tr("Select Channel"), oChnLeft));
    auto* pArrows = new QVBoxLayout;
    pArrows->setSpacing(20);
    pArrows->addStretch(1);
    btnAdd = transferButton(this, ":/pic/button/right_transfer_normal.png");
    btnDel = transferButton(this, ":/pic/button/left_transfer_normal.png");
    pArrows->addWidget(btnAdd);
    pArrows->addWidget(btnDel);
    pArrows->addStretch(1);
    pMiddle->addLayout(pArrows);
    pMiddle->addWidget(sideFrame(this, tr("Selected Channel"), oChnRight));
    pRoot->addLayout(pMiddle, 1);

    auto* pBottom = new QFrame(this);
    pBottom->setObjectName(QStringLiteral("PanelBackgroud8"));
    pBottom->setFixedHeight(60);
    auto* pButtons = new QHBoxLayout(pBottom);
    pButtons->setSpacing(10);
    pButtons->setContentsMargins(0, 0, 20, 0);
    pButtons->addStretch(1);
    btnOk = new QPushButton(tr("OK"), pBottom);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(tr("Cancel"), pBottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(btnOk);
    pButtons->addWidget(btnCancel);
    pRoot->addWidget(pBottom);
}

void AccessctrlPermissionGroupDetail::SetGroupInfo(const CAcsPermissionGroupInfo& info)
{
    lineEditName->setText(info.strGroupName);
    // findData gives -1 for an unknown template id, which leaves no entry current, so OK asks for
    // a template before it saves.
    comboBoxTemplate->setCurrentIndex(comboBoxTemplate->findData(qlonglong(info.uTemplateId)));
    m_lEditId = info.lGroupId;
    const QSet<qint64> setDoor = toSet(info.lstChnId);
    // Adds to the sets without clearing them, so this counts on a fresh dialog whose pickers are
    // still empty.
    oChnLeft->UpdateChnIds(setDoor, true);
    oChnRight->UpdateChnIds(setDoor, true);
    RefreshPanels();
}

// The group already current sends no index change when the box appears, so its doors are loaded
// here directly. Clearing the check only hides the box; doors copied before stay chosen.
void AccessctrlPermissionGroupDetail::OnReuseTemplateCheck(bool bChecked)
{
    comboBoxGroup->setVisible(bChecked);
    if (bChecked)
        slotGroupCurrentIndexChanged(comboBoxGroup->currentIndex());
}

void AccessctrlPermissionGroupDetail::slotGroupCurrentIndexChanged(int index)
{
    if (index < 0)
        return;
    const qint64 lGroupId = comboBoxGroup->itemData(index).toLongLong();
    CAcsPermissionGroupInfo info;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // On a nonzero result the doors chosen so far stay as they are.
    if (RunFnTask([pSvc, lGroupId, &info] { return pSvc->AcsGetPermissionGroupInfo(lGroupId, info); }, this) != 0)
        return;
    const QSet<qint64> setDoor = toSet(info.lstChnId);
    // The copied doors replace the chosen ones. UpdateChnIds only unites, so the clearing must
    // come first: {1, 2} with a copied {2, 3} becomes {2, 3}, and would be {1, 2, 3} without it.
    // Name, template and edit id are not touched.
    for (AccessCtrlPermissionGroupPanel* pPanel : {oChnRight, oChnLeft}) {
        pPanel->UncheckAll();
        pPanel->ClearChnIds();
        pPanel->UpdateChnIds(setDoor, true);
    }
    RefreshPanels();
}

// Changes both sets alike, so a door leaves one tree and appears in the other. With {5} in both,
// adding a checked 7 gives {5, 7}, and 7 moves to the right; removing 5 then leaves {7}, and 5 is
// back on the left.
void AccessctrlPermissionGroupDetail::MoveChecked(AccessCtrlPermissionGroupPanel* pFrom, bool bAdd)
{
    QList<qint64> lstId;
    if (!pFrom->GetCheckedChnIds(lstId, true, true))
        return;
    const QSet<qint64> setDoor = toSet(lstId);
    oChnLeft->UpdateChnIds(setDoor, bAdd);
    oChnRight->UpdateChnIds(setDoor, bAdd);
    // The checks are dropped so that the next move does not start with doors already ticked.
    pFrom->UncheckAll();
    RefreshPanels();
}

void AccessctrlPermissionGroupDetail::RefreshPanels()
{
    oChnLeft->RefreshTree();
    oChnRight->RefreshTree();
}

void AccessctrlPermissionGroupDetail::OnBtnAddChns()
{
    MoveChecked(oChnLeft, true);
}

void AccessctrlPermissionGroupDetail::OnBtnDelChns()
{
    MoveChecked(oChnRight, false);
}

// Checks name, template and doors in this order and stops at the first one missing; the dialog
// stays open with the entries kept.
void AccessctrlPermissionGroupDetail::OnBtnOkClicked()
{
    if (lineEditName->text().isEmpty()) {
        notice(tr("Please enter the permission group name."));
        return;
    }
    CAcsPermissionGroupInfo info;
    info.strGroupName = lineEditName->text();
    info.nFlag = 1;
    // No current entry becomes id 0, so the one test below covers an empty selection too.
    info.uTemplateId = comboBoxTemplate->currentIndex() < 0 ? 0 : comboBoxTemplate->currentData().toLongLong();
    if (info.uTemplateId == 0) {
        notice(tr("Please select a time template."));
        return;
    }
    QSet<qint64> setDoor;
    // This reads the stored set and not the rows shown, so a door of the group that the tree does
    // not list is still kept when saving.
    oChnRight->GetChnIds(setDoor);
    if (setDoor.isEmpty()) {
        notice(tr("Please add at least one door channel."));
        return;
    }
    info.lstChnId = setDoor.values();
    // A QSet has no fixed order; sorting sends the ids in ascending order, {9, 2, 5} as 2, 5, 9.
    std::sort(info.lstChnId.begin(), info.lstChnId.end());
    info.lGroupId = m_lEditId;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const bool bAdd = m_lEditId == 0;
    const int rc = RunFnTask(
        [pSvc, bAdd, &info] { return bAdd ? pSvc->AcsAddPermissionGroup(info) : pSvc->AcsModifyPermissionGroup(info); },
        this);
    // A failed save leaves the dialog open, so the operator can change the entries and try again.
    if (rc != 0) {
        notice(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void AccessctrlPermissionGroupDetail::OnBtnCancelClicked()
{
    reject();
}
