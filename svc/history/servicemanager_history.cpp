// The live view history of the logged-in user.

#include "historystore.h"
#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

namespace {

// The logged-in user's name: false without a session.
bool historyUser(const CServiceManagerPrivate& d, QString& user)
{
    CUserBean oUser;
    if (!d.session.LoggedIn() || d.session.QueryUserInfo(oUser) != SVC_OK || oUser.strUserName.empty())
        return false;
    user = QString::fromStdString(oUser.strUserName);
    return true;
}

int historyLogged(int rc, int line, const char* operation)
{
    return LogOperationResult(rc, "servicemanager_history", line, operation);
}

} // namespace

int CServiceManager::HisGetHistoryList(std::list<qint64>& lstChnId)
{
    lstChnId.clear();
    SVC_CALL("HisGetHistoryList");
    QString user;
    if (!historyUser(*d, user))
        return SVC_ERR_FAILED;
    return CHistoryStore::List(*d->store, user, lstChnId);
}

int CServiceManager::HisAddHistoryItems(std::list<qint64> lstChnId)
{
    SVC_CALL("HisAddHistoryItems");
    QString user;
    if (!historyUser(*d, user))
        return historyLogged(SVC_ERR_FAILED, __LINE__, "HisAddHistoryItems");
    const int rc = CHistoryStore::Add(*d->store, user, lstChnId);
    return rc == SVC_OK ? rc : historyLogged(rc, __LINE__, "HisAddHistoryItems");
}

int CServiceManager::HisDelHistoryItem(const QSet<qint64>& setChnId)
{
    SVC_CALL("HisDelHistoryItem");
    QString user;
    if (!historyUser(*d, user))
        return SVC_ERR_FAILED;
    return CHistoryStore::Remove(*d->store, user, setChnId);
}

int CServiceManager::HisDelHistoryAllItems()
{
    SVC_CALL("HisDelHistoryAllItems");
    QString user;
    if (!historyUser(*d, user))
        return SVC_ERR_FAILED;
    return CHistoryStore::RemoveAll(*d->store, user);
}
