/*
 * Lists the permission groups in a table and starts the editor or the delete call for them.
 * RefreshList rebuilds all rows from the service, and the id kept in column 0 is what editing and
 * deleting work from. Work started from a row runs inside HoldingReloads, because a rebuild during
 * a dialog or a service call would destroy the button that was clicked. A successful add, edit or
 * delete does not touch the table itself; the rows change with the next RefreshList.
 */
#include "accessctrl_permissiongroup.h"

#include "accessctrl_permissiongroup_detail.h"
#include "accessctrl_listpane.h"

#include "framework/batchofids.h"
#include "framework/fn_task.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/alarm/beans_alarm.h"
#include "trees/searchedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/tables/customtablewdt.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

namespace {

void notice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, text));
}

QTableWidgetItem* centred(const QString& text)
{
    auto* pItem = new QTableWidgetItem(text);
    pItem->setTextAlignment(Qt::AlignCenter);
    return pItem;
}

} // namespace

AccessctrlPermissionGroupInfo::AccessctrlPermissionGroupInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessctrlPermissionGroupInfo"));
    resize(865, 521);
    auto* pMain = new QVBoxLayout(this);
    const AcsListPane pane = BuildAcsListPane(this, pMain, {tr("Name"), tr("Template"), tr("Operator")});
    m_pBtnAdd = pane.pAdd;
    m_pBtnDel = pane.pDel;
    m_pSearch = pane.pSearch;
    m_pTable = pane.pTable;
    connect(m_pBtnAdd, &QAbstractButton::clicked, this, &AccessctrlPermissionGroupInfo::OnBtnAddPermissionGroup);
    connect(m_pBtnDel, &QAbstractButton::clicked, this, &AccessctrlPermissionGroupInfo::OnBtnDelPermissionGroups);
    connect(m_pSearch, &SearchEdit::input_changed, this, &AccessctrlPermissionGroupInfo::OnFilterSlot);
}

void AccessctrlPermissionGroupInfo::ResetList()
{
    m_pSearch->ClearText();
    RefreshList();
}

void AccessctrlPermissionGroupInfo::RefreshList()
{
    // While reloads are held only a flag is set, so several requests in that time end in a single
    // reload.
    if (m_bHoldReload) {
        m_bReloadPending = true;
        return;
    }
    // Read before the rows go, since emptying the table loses the scroll position.
    const int scroll = m_pTable->verticalScrollBar()->value();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QList<CAcsPermissionGroupInfo> lstGroup;
    pSvc->AcsGetPermissionGroupList(lstGroup);
    std::list<CPlanTemplateInfo> lstTemplate;
    pSvc->GetAllAcsTemplate(lstTemplate);
    QHash<qint64, QString> templateName;
    for (const CPlanTemplateInfo& tpl : lstTemplate)
        templateName.insert(tpl.m_lId, QString::fromStdString(tpl.m_strName));
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    for (const CAcsPermissionGroupInfo& group : lstGroup) {
        const int row = m_pTable->rowCount();
        m_pTable->insertRow(row);
        m_pTable->setCellWidget(row, 0, new QCheckBox(m_pTable));
        auto* pId = new QTableWidgetItem;
        // The id sits under UserRole on the item behind the check box, as a 64-bit value;
        // RowGroupId reads it back from there.
        pId->setData(Qt::UserRole, qlonglong(group.lGroupId));
        m_pTable->setItem(row, 0, pId);
        m_pTable->setItem(row, 1, centred(group.strGroupName));
        const auto it = templateName.constFind(group.uTemplateId);
        // A group whose template id is not in the list gets no item in column 2, so that cell
        // stays blank.
        if (it != templateName.constEnd())
            m_pTable->setItem(row, 2, centred(it.value()));
        QPushButton *pEdit, *pDel;
        std::tie(pEdit, pDel) =
            AddRowButtons(m_pTable, row, 3, "IconToolBtn_Edit", tr("Edit"), "IconOperatorBtn_Cancel", tr("Cancel"));
        // The row is looked up from the button at click time, so no row number is stored in the
        // connection.
        connect(pEdit, &QPushButton::clicked, this, [this, pEdit] { EditRow(RowOf(pEdit)); });
        // The guard becomes null if the button is destroyed while the question is open; the
        // handler then deletes nothing.
        QPointer<QPushButton> pGuard(pDel);
        connect(pDel, &QPushButton::clicked, this, [this, pGuard] {
            HoldingReloads([this, pGuard] {
                if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1
                    || !pGuard)
                    return 0;
                const qint64 id = RowGroupId(RowOf(pGuard));
                return id != 0 ? Delete({id}) : 0;
            });
        });
    }
    // New rows start out visible, so the current keyword is applied again; the scroll position
    // follows once the hidden rows are settled.
    OnFilterSlot(m_pSearch->GetText());
    m_pTable->verticalScrollBar()->setValue(scroll);
}

// Matches the button's parent with the cell widget AddRowButtons placed in column 3. The result is
// -1 when no row holds it, which RowGroupId turns into id 0.
int AccessctrlPermissionGroupInfo::RowOf(const QWidget* pBtn) const
{
    if (!pBtn || !pBtn->parentWidget())
        return -1;
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        if (m_pTable->cellWidget(row, 3) == pBtn->parentWidget())
            return row;
    }
    return -1;
}

qint64 AccessctrlPermissionGroupInfo::RowGroupId(int row) const
{
    if (row < 0 || row >= m_pTable->rowCount())
        return 0;
    const QTableWidgetItem* pId = m_pTable->item(row, 0);
    return pId ? pId->data(Qt::UserRole).toLongLong() : 0;
}

// Calls may nest, and only the outermost one releases the hold. When a row's delete button is
// used, the click handler sets the flag, Delete enters again with bOuter false and leaves the flag
// alone, and the handler clears it at the end. The result of fnWork is passed through.
int AccessctrlPermissionGroupInfo::HoldingReloads(const std::function<int()>& fnWork)
{
    const bool bOuter = !m_bHoldReload;
    m_bHoldReload = true;
    const int rc = fnWork();
    if (bOuter) {
        m_bHoldReload = false;
        if (m_bReloadPending) {
            m_bReloadPending = false;
            // The zero timer puts the reload off until control is back in the event loop, after
            // the click handler of a button that the reload will delete has returned.
            QTimer::singleShot(0, this, &AccessctrlPermissionGroupInfo::RefreshList);
        }
    }
    return rc;
}

void AccessctrlPermissionGroupInfo::EditRow(int row)
{
    const qint64 id = RowGroupId(row);
    if (id == 0)
        return;
    HoldingReloads([this, id] {
        CAcsPermissionGroupInfo info;
        CServiceManager* pSvc = CServiceManager::GetInstance();
        // The group is fetched again by its id; a nonzero result ends the work before an editor is
        // built.
        const int rc = RunFnTask([pSvc, id, &info] { return pSvc->AcsGetPermissionGroupInfo(id, info); }, this);
        if (rc != 0)
            return rc;
        AccessctrlPermissionGroupDetail dlg(window());
        dlg.SetGroupInfo(info);
        dlg.exec();
        return 0;
    });
}

void AccessctrlPermissionGroupInfo::DeleteRow(int row)
{
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1)
        return;
    const qint64 id = RowGroupId(row);
    if (id != 0)
        Delete({id});
}

int AccessctrlPermissionGroupInfo::Delete(const QList<qint64>& ids)
{
    // The list is declared outside both lambdas because the service call works on it by reference.
    std::list<CBatchTaskResult> lst = BatchOfIds(ids);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const int rc = HoldingReloads(
        [this, pSvc, &lst] { return RunFnTask([pSvc, &lst] { return pSvc->AcsDeleteAcsPermissionGroup(lst); }, this); });
    if (rc != 0)
        notice(TxtErrCode::GetInstance()->GetErrText(rc));
    return rc;
}

void AccessctrlPermissionGroupInfo::OnBtnAddPermissionGroup()
{
    AccessctrlPermissionGroupDetail dlg(window());
    dlg.exec();
}

void AccessctrlPermissionGroupInfo::OnBtnDelPermissionGroups()
{
    const QList<qint64> ids = ConfirmedCheckedIds(m_pTable);
    if (!ids.isEmpty())
        Delete(ids);
}

// Matches any part of the name without regard to case: "lob" keeps "Main Lobby". An empty keyword
// shows all rows, and a row without a name item is hidden as soon as there is a keyword.
void AccessctrlPermissionGroupInfo::OnFilterSlot(QString strKeyword)
{
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        const QTableWidgetItem* pName = m_pTable->item(row, 1);
        const bool shown =
            strKeyword.isEmpty() || (pName && pName->text().contains(strKeyword, Qt::CaseInsensitive));
        m_pTable->setRowHidden(row, !shown);
    }
}
