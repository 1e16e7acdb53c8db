#pragma once
// The library's copy of the organisation tree: organisations, their devices
// and the devices' channels, read from the store in one go and answered
// from memory while the store's tree version stays the same. Any change of
// those tables counts the version up (triggers of the store), so a copy is
// never used after a change, whichever operation made it.

#include "svc/device/beans_device.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <memory>
#include <vector>

class CStore;

struct CTreeSnapshot
{
    qint64 version = -1;
    // Every organisation and its type.
    QHash<ORG_ID, int> orgType;
    // Children shown in the tree by parent (0: the top): ordinary and domain
    // organisations, then logical ones, each in stored order.
    QHash<ORG_ID, std::vector<COrgBean>> children;
    // Devices by organisation, in stored order (no PTZ channel lists).
    QHash<ORG_ID, std::vector<CDeviceBean>> devices;
    // Channels by device, by type and then in display order.
    QHash<DEV_ID, std::vector<CChannelBean>> channels;
};

class CTreeCache
{
public:
    // The copy for the store's current version, loaded when that changed.
    // Null (and rc set) when the store cannot be read.
    std::shared_ptr<const CTreeSnapshot> Get(CStore& store, int& rc);
    // Forgets the copy (another store, or none).
    void Clear();

private:
    QMutex m_mutex;
    std::shared_ptr<const CTreeSnapshot> m_snapshot;
    // When the copy was last found current, and the commits by then.
    bool m_checked = false;
    quint64 m_checkedCommits = 0;
    QElapsedTimer m_checkedAt;
};
