#include "smartsubscriptions.h"

#include <algorithm>

int CSmartSubscriptions::Subscribe(int kind, qint64 chnId, const void* hwnd)
{
    if (!ValidKind(kind) || !hwnd)
        return 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (Entry& e : m_entries) {
        if (e.kind == kind && e.hwnd == hwnd) {
            if (e.chnId == chnId)
                return 0;
            e.chnId = chnId;
            return 1;
        }
    }
    m_entries.push_back({kind, hwnd, chnId});
    return 1;
}

bool CSmartSubscriptions::Unsubscribe(int kind, const void* hwnd)
{
    if (!ValidKind(kind) || !hwnd)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const Entry& e) { return e.kind == kind && e.hwnd == hwnd; });
    if (it == m_entries.end())
        return false;
    m_entries.erase(it);
    return true;
}

std::list<qint64> CSmartSubscriptions::List(int kind) const
{
    std::list<qint64> out;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Entry& e : m_entries) {
        if (e.kind == kind)
            out.push_back(e.chnId);
    }
    return out;
}

std::set<qint64> CSmartSubscriptions::Channels(int kind) const
{
    std::set<qint64> out;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Entry& e : m_entries) {
        if (e.kind == kind)
            out.insert(e.chnId);
    }
    return out;
}

bool CSmartSubscriptions::IsSubscribed(int kind, qint64 chnId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const Entry& e) { return e.kind == kind && e.chnId == chnId; });
}

bool CSmartSubscriptions::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool any = !m_entries.empty();
    m_entries.clear();
    return any;
}
