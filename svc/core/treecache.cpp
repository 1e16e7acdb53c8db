#include "treecache.h"

#include "svc/resultcode.h"
#include "store.h"

#include <QMutexLocker>

std::shared_ptr<const CTreeSnapshot> CTreeCache::Get(CStore& store, int& rc)
{
    qint64 version = -1;
    rc = store.TreeVersion(version);
    if (rc != SVC_OK)
        return nullptr;
    QMutexLocker lock(&m_mutex);
    if (m_snapshot && m_snapshot->version == version)
        return m_snapshot;
    // Loaded under the lock: concurrent callers wait for one load.
    auto snapshot = std::make_shared<CTreeSnapshot>();
    rc = store.LoadTreeSnapshot(*snapshot);
    if (rc != SVC_OK)
        return nullptr;
    m_snapshot = snapshot;
    return m_snapshot;
}

void CTreeCache::Clear()
{
    QMutexLocker lock(&m_mutex);
    m_snapshot.reset();
}
