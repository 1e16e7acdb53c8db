// Channel groups, views, custom layouts and sequences.

#include "svc/servicemanager.h"

#include "svc/resultcode.h"
#include "svc/core/servicemanager_p.h"
#include "svc/session/optable.h"
#include "svc/session/rightcheck.h"
#include "svc/core/store.h"
#include "viewstore.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

// A macro and not a function, so that __LINE__ names the line of the caller.
#define VIEW_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "servicemanager_view", __LINE__, text)

namespace {

// Flags of the list queries: 0 and 1 both list everything.
bool validListFlag(int flag)
{
    return flag == 0 || flag == 1;
}

// Runs op on the items one by one: per-item results, overall the first
// failure; done lists the ids it succeeded for.
template <class Op>
int runBatch(std::list<CBatchTaskResult>& items, Op op, std::list<qint64>& done)
{
    // A failed item does not stop the batch: op runs on the remaining items too. For the results
    // SVC_OK, SVC_ERR_NOT_FOUND, SVC_ERR_DB_OPERATE the overall code is SVC_ERR_NOT_FOUND and done
    // gets the first id. items is taken by reference, so the caller's list carries the result of
    // each item. An empty list would give SVC_OK, so the callers refuse it beforehand.
    int overall = SVC_OK;
    for (CBatchTaskResult& item : items) {
        item.nResult = op(item.lId);
        if (item.nResult == SVC_OK)
            done.push_back(item.lId);
        else if (overall == SVC_OK)
            overall = item.nResult;
    }
    return overall;
}

} // namespace

// ---- channel groups -----------------------------------------------------------------

int CServiceManager::GroupQueryElement(std::list<CGroupBean>& lstGroup, int flag)
{
    // Emptied before anything can return, so a caller who ignores the return code finds no groups
    // instead of old ones. The other queries below reset their output first in the same way.
    lstGroup.clear();
    SVC_CALL("GroupQueryElement");
    if (!validListFlag(flag))
        return SVC_ERR_INVALID_PARAM;
    return CViewStore::Groups(*d->store, lstGroup);
}

int CServiceManager::GroupGetElement(qint64 groupId, CGroupBean& group)
{
    group = CGroupBean();
    SVC_CALL("GroupGetElement");
    return CViewStore::Group(*d->store, groupId, group);
}

// ---- views --------------------------------------------------------------------------

int CServiceManager::ViewQueryElement(std::list<CViewBean>& lstView, int flag)
{
    lstView.clear();
    SVC_CALL("ViewQueryElement");
    if (!validListFlag(flag))
        return SVC_ERR_INVALID_PARAM;
    return CViewStore::Views(*d->store, lstView);
}

int CServiceManager::ViewGetElement(qint64 viewId, CViewBean& view)
{
    view = CViewBean();
    SVC_CALL("ViewGetElement");
    return CViewStore::View(*d->store, viewId, view);
}

namespace {

// The names of the views or sequences of a batch, read before a deletion.
QString batchNames(CServiceManagerPrivate& d, const std::list<CBatchTaskResult>& items, bool views)
{
    QStringList names;
    // Opens a call of its own, because the deleting methods ask for the names before their own
    // SVC_CALL_ITEMS. If this call is refused, the log gets an empty string for the names.
    CServiceManagerPrivate::Call call(d, "OpLog");
    if (call.rc)
        return QString();
    for (const CBatchTaskResult& item : items) {
        std::string name;
        if (views) {
            CViewBean v;
            if (CViewStore::View(*d.store, item.lId, v) == SVC_OK)
                name = v.strName;
        } else {
            CPatrolBean p;
            if (CViewStore::Patrol(*d.store, item.lId, p) == SVC_OK)
                name = p.strName;
        }
        // A record that cannot be read, or has an empty name, appears by its id, so the text has
        // one part per item, as in "Entrance,17,Yard".
        names << (name.empty() ? QString::number(item.lId) : QString::fromStdString(name));
    }
    return names.join(QLatin1Char(','));
}

} // namespace

int CServiceManager::ViewAddElement(CViewBean& view)
{
    // The returns inside end just the lambda, so a failed add is passed to SvcOps::Logged below
    // like a successful one. The modifying and deleting methods are built the same way.
    const int result = [&]() -> int {
        SVC_CALL("ViewAddElement");
        const int rc = CViewStore::AddView(*d->store, view);
        if (rc != SVC_OK) {
            VIEW_LOG(3, QStringLiteral("View [%1] not added: %2").arg(QString::fromStdString(view.strName)).arg(rc));
            return rc;
        }
        // AddView writes the new id into view on success, so the event must come after it; before
        // that, lViewId would still be the caller's value, such as -1.
        d->Emit(EVENT_VIEWS_CHANGED, EVENT_GROUP_VIEW, view.lViewId);
        return SVC_OK;
    }();
    return SvcOps::Logged(*d, "ViewAddElement", result, QString::fromStdString(view.strName));

}

int CServiceManager::ViewModifyElement(CViewBean& view)
{
    const int result = [&]() -> int {
        SVC_CALL("ViewModifyElement");
        const int rc = CViewStore::ModifyView(*d->store, view);
        if (rc != SVC_OK) {
            VIEW_LOG(3, QStringLiteral("View [%1] not modified: %2").arg(view.lViewId).arg(rc));
            return rc;
        }
        d->Emit(EVENT_VIEWS_CHANGED, EVENT_GROUP_VIEW, view.lViewId);
        return SVC_OK;
    }();
    return SvcOps::Logged(*d, "ViewModifyElement", result, QString::fromStdString(view.strName));

}

int CServiceManager::ViewDelElements(std::list<CBatchTaskResult>& lstItem)
{
    // Must run before the deletion; afterwards the names could not be read and the log would show
    // bare ids.
    const QString names = batchNames(*d, lstItem, true);
    const int result = [&]() -> int {
        SVC_CALL_ITEMS("ViewDelElements", lstItem);
        if (lstItem.empty())
            return SVC_ERR_INVALID_PARAM;
        std::list<qint64> deleted;
        const int rc = runBatch(lstItem, [this](qint64 id) { return CViewStore::DeleteView(*d->store, id); }, deleted);
        // Announces the views that were really deleted, even if rc reports the failure of another
        // item. With ids 3, 4 and 5 where 4 is unknown, events go out for 3 and 5 and the caller
        // gets SVC_ERR_NOT_FOUND.
        for (qint64 id : deleted)
            d->Emit(EVENT_VIEWS_CHANGED, EVENT_GROUP_VIEW, id);
        return rc;
    }();
    return SvcOps::Logged(*d, "ViewDelElements", result, names);

}

int CServiceManager::ViewCheckLinkChannel(CViewRes& res)
{
    // call.rc is tested by hand because this method answers 1 or 0 and not with a result code. A
    // refused call, a failed query and a missing resource give the same 0, so 0 does not prove
    // that the resource is gone.
    CServiceManagerPrivate::Call call(*d, "ViewCheckLinkChannel");
    if (call.rc)
        return 0;
    bool exists = false;
    if (CViewStore::ResourceExists(*d->store, res, exists) != SVC_OK)
        return 0;
    return exists ? 1 : 0;
}

// ---- custom layouts -----------------------------------------------------------------

int CServiceManager::CustomLayoutGetElement(QList<CCustomLayout>& lstLayout)
{
    lstLayout.clear();
    SVC_CALL("CustomLayoutGetElement");
    return CViewStore::CustomLayouts(*d->store, lstLayout);
}

int CServiceManager::CustomLayoutSetElement(QList<CCustomLayout>& lstLayout)
{
    SVC_CALL("CustomLayoutSetElement");
    const int rc = CViewStore::SetCustomLayouts(*d->store, lstLayout);
    if (rc != SVC_OK) {
        VIEW_LOG(3, QStringLiteral("Custom layouts not stored: %1").arg(rc));
        return rc;
    }
    // The records now carry the window counts the store computed.
    QList<CCustomLayout> stored;
    // If this read fails, the new layouts are stored all the same: the records keep the counts the
    // caller passed, and the method still reports success. Otherwise the records are matched by
    // nId and not by position, since the stored list runs through 22..29 while the caller's may be
    // shorter or in another order.
    if (CViewStore::CustomLayouts(*d->store, stored) == SVC_OK) {
        for (CCustomLayout& l : lstLayout) {
            for (const CCustomLayout& s : stored) {
                if (s.nId == l.nId)
                    l.nWndNum = s.nWndNum;
            }
        }
    }
    // Carries no id, unlike the view events, as one call may change several layouts.
    d->Emit(EVENT_VIEWS_CHANGED, EVENT_GROUP_VIEW);
    return SVC_OK;
}

int CServiceManager::CustomLayoutGetById(int layoutId, CCustomLayout& layout)
{
    layout = CCustomLayout();
    SVC_CALL("CustomLayoutGetById");
    return CViewStore::CustomLayout(*d->store, layoutId, layout);
}

// ---- sequences ----------------------------------------------------------------------

int CServiceManager::PatrolQueryElement(std::list<CPatrolBean>& lstPatrol, int flag)
{
    lstPatrol.clear();
    SVC_CALL("PatrolQueryElement");
    if (!validListFlag(flag))
        return SVC_ERR_INVALID_PARAM;
    return CViewStore::Patrols(*d->store, lstPatrol);
}

int CServiceManager::PatrolGetElement(qint64 patrolId, CPatrolBean& patrol)
{
    patrol = CPatrolBean();
    SVC_CALL("PatrolGetElement");
    return CViewStore::Patrol(*d->store, patrolId, patrol);
}

int CServiceManager::PatrolAddElement(CPatrolBean& patrol)
{
    const int result = [&]() -> int {
        SVC_CALL("PatrolAddElement");
        const int rc = CViewStore::AddPatrol(*d->store, patrol);
        if (rc != SVC_OK) {
            VIEW_LOG(3, QStringLiteral("Sequence [%1] not added: %2").arg(QString::fromStdString(patrol.strName)).arg(rc));
            return rc;
        }
        d->Emit(EVENT_SEQUENCES_CHANGED, EVENT_GROUP_SEQUENCE, patrol.lId, 0);
        return SVC_OK;
    }();
    return SvcOps::Logged(*d, "PatrolAddElement", result, QString::fromStdString(patrol.strName));

}

int CServiceManager::PatrolModifyElement(CPatrolBean& patrol)
{
    const int result = [&]() -> int {
        SVC_CALL("PatrolModifyElement");
        const int rc = CViewStore::ModifyPatrol(*d->store, patrol);
        if (rc != SVC_OK) {
            VIEW_LOG(3, QStringLiteral("Sequence [%1] not modified: %2").arg(patrol.lId).arg(rc));
            return rc;
        }
        d->Emit(EVENT_SEQUENCES_CHANGED, EVENT_GROUP_SEQUENCE, patrol.lId, 2);
        return SVC_OK;
    }();
    return SvcOps::Logged(*d, "PatrolModifyElement", result, QString::fromStdString(patrol.strName));

}

int CServiceManager::PatrolDelElements(std::list<CBatchTaskResult>& lstItem)
{
    // false makes batchNames read sequences instead of views; as there, this has to happen before
    // the rows go.
    const QString names = batchNames(*d, lstItem, false);
    const int result = [&]() -> int {
        SVC_CALL_ITEMS("PatrolDelElements", lstItem);
        if (lstItem.empty())
            return SVC_ERR_INVALID_PARAM;
        std::list<qint64> deleted;
        const int rc =
            runBatch(lstItem, [this](qint64 id) { return CViewStore::DeletePatrol(*d->store, id); }, deleted);
        for (qint64 id : deleted)
            d->Emit(EVENT_SEQUENCES_CHANGED, EVENT_GROUP_SEQUENCE, id, 1);
        return rc;
    }();
    return SvcOps::Logged(*d, "PatrolDelElements", result, names);

}

int CServiceManager::PatrolEnable(int enable, std::list<CBatchTaskResult>& lstItem)
{
    SVC_CALL_ITEMS("PatrolEnable", lstItem);
    // enable must be exactly 0 or 1; a value like 2 is refused and not taken as "on".
    if ((enable != 0 && enable != 1) || lstItem.empty())
        return SVC_ERR_INVALID_PARAM;
    std::list<qint64> changed;
    const int rc = runBatch(lstItem,
                               [this, enable](qint64 id) { return CViewStore::EnablePatrol(*d->store, id, enable != 0); },
                               changed);
    // A sequence that already had the wanted state is announced too, because the update still
    // matches its row and counts as a success.
    for (qint64 id : changed)
        d->Emit(EVENT_SEQUENCES_CHANGED, EVENT_GROUP_SEQUENCE, id, 2);
    return rc;
}

int CServiceManager::PatrolResModifylement(CPatrolBean& patrol)
{
    SVC_CALL("PatrolResModifylement");
    // Takes lId and nResId from the record; its name, steps and other fields are not stored by
    // this call.
    const int rc = CViewStore::SetPatrolResId(*d->store, patrol.lId, patrol.nResId);
    if (rc != SVC_OK)
        return rc;
    // The new number is announced twice, once to the resource number group and once as an ordinary
    // change of the sequence (2), so receivers of either group learn of it.
    d->Emit(EVENT_SEQUENCE_NUMBERS_CHANGED, EVENT_GROUP_RES_NUMBER, patrol.lId);
    d->Emit(EVENT_SEQUENCES_CHANGED, EVENT_GROUP_SEQUENCE, patrol.lId, 2);
    return SVC_OK;
}
