/*
 * Checks and carries out the changes to the service's group tree: add, rename and delete, each
 * with its own dialogs and notices. The methods keep no state between calls and read the service
 * anew through CServiceManager. An add measures the parent chain with GroupDepth before it sends
 * anything, and a delete first gathers the whole subtree with CollectSubOrgIds. The operations
 * return -1 when they stop on their own, otherwise the service's code, with 0 for success.
 */
#include "group_org_ops.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"
#include "widgets/panels/groupinfo.h"

#include <QSet>
#include <QThread>

// Adds to nDepth without resetting it, so the caller passes 0. A top-level group has parent 0 and
// ends the walk at 1; id 0 itself leaves nDepth at 0.
bool GroupOrgOps::GroupDepth(qint64 orgId, int& nDepth)
{
    QSet<qint64> setVisited;
    for (qint64 lId = orgId; lId != 0;) {
        // The set catches a parent cycle at the first repeated id, and the level test bounds the
        // number of service calls on a long chain.
        if (setVisited.contains(lId) || nDepth > kMaxLevel)
            return false;
        setVisited.insert(lId);
        ++nDepth;
        COrgBean oOrg;
        if (CServiceManager::GetInstance()->OrgGetOrgBean(lId, oOrg) != 0) {
            CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4,
                                    "group_tk_import", __LINE__, "getTreeDeep Get OrgInfo info Error");
            return false;
        }
        lId = oOrg.lParentId;
    }
    return true;
}

// Walks depth first with its own stack. For group 10 with children 11 and 12, where 11 holds 13,
// ids becomes 10, 11, 13, 12. On false, ids may already hold part of the tree, so the caller must
// drop it.
bool GroupOrgOps::CollectSubOrgIds(qint64 orgId, int orgType, std::list<qint64>& ids)
{
    struct Level
    {
        qint64 lId;
        int nDepth;
    };
    QList<Level> lstStack{{orgId, 1}};
    QSet<qint64> setVisited;
    const unsigned nType = orgType == kOrgTypeKvm ? unsigned(kOrgTypeKvm) : unsigned(kOrgTypeChannel);
    while (!lstStack.isEmpty()) {
        const Level oLevel = lstStack.takeLast();
        if (setVisited.contains(oLevel.lId) || oLevel.nDepth > kMaxLevel) {
            ShowNotice(PopMsg::Kind::Failure, tr("The number of group levels reached the upper limit."));
            return false;
        }
        setVisited.insert(oLevel.lId);
        ids.push_back(oLevel.lId);
        std::list<COrgBean> lstSub;
        const int nRet = CServiceManager::GetInstance()->OrgGetSubOrgList(oLevel.lId, lstSub, nType);
        if (nRet != 0) {
            ShowNotice(PopMsg::Kind::Failure, ErrText(nRet));
            return false;
        }
        // Pushed in reverse so that the service's order comes out first.
        for (auto it = lstSub.rbegin(); it != lstSub.rend(); ++it)
            lstStack.append({it->lOrgId, oLevel.nDepth + 1});
    }
    return true;
}

bool GroupOrgOps::IsReservedName(const QString& strName)
{
    const QString strTrimmed = strName.trimmed();
    return strTrimmed.compare(tr("IPC"), Qt::CaseInsensitive) == 0
           || strTrimmed.compare(tr("Signal Source"), Qt::CaseInsensitive) == 0;
}

int GroupOrgOps::AddGroup(QWidget* parent, qint64 lParentId, int orgType, AddRule eRule)
{
    GroupInfo oDlg(parent);
    if (oDlg.exec() != QDialog::Accepted)
        return -1;
    const QString strName = oDlg.GetName().trimmed();
    const bool bReserved = eRule == AddRule::OrgTree
                               ? strName.compare(tr("Default Group"), Qt::CaseInsensitive) == 0
                               : orgType == kOrgTypeChannel && IsReservedName(strName);
    if (bReserved) {
        ShowNotice(PopMsg::Kind::Failure, ErrText(SVC_ERR_NAME_EXISTS));
        return -1;
    }
    // Id 0 lies outside the range, so a new top-level group is still allowed.
    if (eRule == AddRule::GroupDialog && lParentId >= 1 && lParentId <= kLastDefaultOrgId) {
        ShowNotice(PopMsg::Kind::Info, tr("Cannot add groups under the default group."));
        return -1;
    }
    int nDepth = 0;
    // The new group sits one level below its parent: a parent at level 4 gives level 5 and passes,
    // a parent at level 5 is refused. A chain that cannot be read gives the same notice.
    if (!GroupDepth(lParentId, nDepth) || nDepth >= kMaxLevel) {
        ShowNotice(PopMsg::Kind::Info, tr("The number of group levels reached the upper limit."));
        return -1;
    }
    COrgBean oOrg;
    oOrg.lOrgId = 0;
    oOrg.lParentId = lParentId;
    oOrg.nOrgType = orgType == kOrgTypeKvm ? kOrgTypeKvm : kOrgTypeChannel;
    oOrg.strName = strName.toStdString();
    const int nRet = CServiceManager::GetInstance()->AddOrgInfo(oOrg);
    if (nRet != 0)
        ShowNotice(PopMsg::Kind::Failure, ErrText(nRet));
    return nRet;
}

int GroupOrgOps::RenameGroup(QWidget* parent, qint64 lOrgId)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The record is read first to fill the dialog, and only its name changes, so ModifyOrgInfo
    // gets the other fields as they were read.
    COrgBean oOrg;
    int nRet = pSvc->OrgGetOrgBean(lOrgId, oOrg);
    if (nRet != 0) {
        ShowNotice(PopMsg::Kind::Failure, ErrText(nRet));
        return nRet;
    }
    GroupInfo oDlg(parent);
    oDlg.setWindowTitle(tr("Group Info"));
    oDlg.SetName(QString::fromStdString(oOrg.strName));
    if (oDlg.exec() != QDialog::Accepted)
        return -1;
    const QString strName = oDlg.GetName().trimmed();
    if (IsReservedName(strName)) {
        ShowNotice(PopMsg::Kind::Failure, ErrText(SVC_ERR_NAME_EXISTS));
        return -1;
    }
    oOrg.strName = strName.toStdString();
    nRet = pSvc->ModifyOrgInfo(oOrg);
    if (nRet != 0)
        ShowNotice(PopMsg::Kind::Failure, ErrText(nRet));
    return nRet;
}

int GroupOrgOps::DeleteGroup(qint64 lOrgId, int orgType)
{
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1)
        return -1;
    // The list starts with the group itself, and one batch call takes it whole. CollectSubOrgIds
    // shows its own notice on failure, so the early return adds none.
    std::list<qint64> lstIds;
    // A group whose sub-groups cannot all be read is not deleted at all.
    if (!CollectSubOrgIds(lOrgId, orgType, lstIds))
        return -1;
    const int nRet = CServiceManager::GetInstance()->BatchDeleteOrgInfo(lstIds);
    ShowNotice(PopMsg::Kind::Info, nRet == 0 ? tr("Deleted successfully.") : tr("Delete failed."));
    return nRet;
}

void GroupOrgOps::ShowNotice(PopMsg::Kind nKind, const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(nKind, strText));
}

QString GroupOrgOps::ErrText(int nRet)
{
    return TxtErrCode::GetInstance()->GetErrText(nRet);
}
