#include "treecache.h"

#include "svc/resultcode.h"
#include "store.h"

#include <QMutexLocker>

std::shared_ptr<const CTreeSnapshot> CTreeCache::Get(CStore& store, int& rc)
{
    // Without a commit since the last look the copy holds; the store is
    // asked at least once a second for writers outside the process.
    const quint64 commits = CStore::Commits();
    {
        QMutexLocker lock(&m_mutex);
        if (m_snapshot && m_checked && commits == m_checkedCommits && m_checkedAt.elapsed() < 1000) {
            rc = SVC_OK;
            return m_snapshot;
        }
    }
    qint64 version = -1;
    rc = store.TreeVersion(version);
    if (rc != SVC_OK)
        return nullptr;
    QMutexLocker lock(&m_mutex);
    if (m_snapshot && m_snapshot->version == version) {
        m_checked = true;
        m_checkedCommits = commits;
        m_checkedAt.start();
        return m_snapshot;
    }
    // Loaded under the lock: concurrent callers wait for one load.
    auto snapshot = std::make_shared<CTreeSnapshot>();
    rc = store.LoadTreeSnapshot(*snapshot);
    if (rc != SVC_OK)
        return nullptr;
    m_snapshot = snapshot;
    m_checked = true;
    m_checkedCommits = commits;
    m_checkedAt.start();
    return m_snapshot;
}

void CTreeCache::Clear()
{
    QMutexLocker lock(&m_mutex);
    m_snapshot.reset();
    m_checked = false;
}
