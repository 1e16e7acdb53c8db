#pragma once
// Carries the service's wall notices from the library's threads to the GUI
// thread: the callback copies the notice (and the change list that 47, 49,
// 50 and 53 point to) into a WallNotice value and emits it queued; nothing
// else runs on the library thread. With a wall set, only notices naming that
// wall first (45, 46, 48) or listing it (47, 49, 50, 53) go on.

#include "svc/core/beans_core.h"
#include "svc/observer.h"

#include <QMetaType>
#include <QObject>

#include <atomic>
#include <list>

// A notice as the GUI thread receives it; entries: the copied change list.
struct WallNotice
{
    CEventBean oEvent;
    std::list<CEventRes> lstEntries;
    // WallNoticeRelay::Heard() once the relay took the notice (0: not
    // through a relay).
    quint64 nHeard = 0;

    int Code() const { return oEvent.nType; }
    // The kind: the low 32 bits of lParam2.
    int Kind() const { return static_cast<qint32>(oEvent.lParam2 & 0xffffffff); }
};
Q_DECLARE_METATYPE(WallNotice)

class WallNoticeRelay : public QObject, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    // Registers for the groups; unregisters in the destructor.
    explicit WallNoticeRelay(const std::list<tagEventGroup>& lstGroups, QObject* parent = nullptr);
    ~WallNoticeRelay() override;

    // Only notices of this wall (-1: every wall). GUI thread.
    void SetWallId(WALL_ID lWallId) { m_lWallId.store(lWallId); }
    WALL_ID GetWallId() const { return m_lWallId.load(); }

    // Whether a notice code carries a change list in lParam1.
    static bool HasEntryList(int nCode);
    // Notices the relays of this process have handed on so far. The
    // service sends a notice after its change: a read begun once the
    // count has reached a notice's nHeard has the notice's change in it.
    static quint64 Heard();

    // Library thread.
    void Update(CEventBean* pData) override;

signals:
    void report_event(WallNotice oNotice);

private:
    std::list<tagEventGroup> m_lstGroups;
    std::atomic<qint64> m_lWallId{-1};
};
