#pragma once
// The live recognition subscriptions: per kind, one channel per pane window,
// in subscription order. Safe to use from any thread.

#include "svc/recognition/beans_recognition.h"

#include <QtGlobal>
#include <list>
#include <mutex>
#include <set>
#include <vector>

class CSmartSubscriptions
{
public:
    // 1: the window is new, or now holds another channel; 0: nothing changed
    // (the same channel again, a null window or an unknown kind).
    int Subscribe(int kind, qint64 chnId, const void* hwnd);
    // true when the window had a subscription of that kind.
    bool Unsubscribe(int kind, const void* hwnd);
    // The channels of a kind, once per window, in subscription order.
    std::list<qint64> List(int kind) const;
    // The distinct channels of a kind.
    std::set<qint64> Channels(int kind) const;
    bool IsSubscribed(int kind, qint64 chnId) const;
    // Ends every subscription of every kind; whether there were any.
    bool Clear();

    static bool ValidKind(int kind) { return kind >= 0 && kind < SMART_SUBSCRIBE_KIND_COUNT; }

private:
    struct Entry
    {
        int kind;
        const void* hwnd;
        qint64 chnId;
    };
    mutable std::mutex m_mutex;
    std::vector<Entry> m_entries;
};
