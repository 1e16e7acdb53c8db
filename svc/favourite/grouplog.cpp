#include "grouplog.h"

#include "svc/core/servicemanager_p.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"
#include "svc/session/optable.h"
#include "svc/wall/wallstore.h"

#include <QStringList>

#include <algorithm>

namespace GroupLog {

bool LoggedType(int orgType)
{
    return orgType == ORG_TYPE_CHANNEL_GROUP || orgType == ORG_TYPE_KVM;
}

int TypeOf(CServiceManagerPrivate& d, qint64 orgId)
{
    COrgBean org;
    return d.store && d.store->OrgBean(orgId, org) == SVC_OK ? org.nOrgType : -1;
}

QString NameOf(CServiceManagerPrivate& d, qint64 orgId)
{
    COrgBean org;
    if (d.store && d.store->OrgBean(orgId, org) == SVC_OK && !org.strName.empty())
        return QString::fromStdString(org.strName);
    return QString::number(orgId);
}

QString MemberNames(CServiceManagerPrivate& d, int orgType, const QSet<qint64>& ids)
{
    QList<qint64> sorted = ids.values();
    std::sort(sorted.begin(), sorted.end());
    QStringList names;
    for (qint64 id : qAsConst(sorted)) {
        if (orgType == ORG_TYPE_KVM) {
            CVideoWallInfo wall;
            names << (d.store && CWallStore::Wall(*d.store, id, wall) == SVC_OK && !wall.strName.empty()
                          ? QString::fromStdString(wall.strName)
                          : QString::number(id));
        } else {
            names << SvcOps::ChannelName(d, id);
        }
    }
    return names.join(QLatin1Char(','));
}

int Write(CServiceManagerPrivate& d, const char* op, int orgType, int rc, const QString& param1, const QString& param2)
{
    if (!LoggedType(orgType))
        return rc;
    return SvcOps::Logged(d, op, rc, param1, param2);
}

} // namespace GroupLog
