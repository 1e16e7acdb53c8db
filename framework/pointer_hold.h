#pragma once
// Holds a live list still while the pointer is over it: the page asks
// Held() before it moves the list's entries, keeps what arrives meanwhile
// and adds it on released(), once the pointer has left. HeldQueue keeps
// those entries for the page.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

class PointerHold : public QObject
{
    Q_OBJECT
public:
    // Held while the pointer is over any of these.
    explicit PointerHold(const QList<QWidget*>& watched, QObject* parent = nullptr);

    // The pointer is over a shown widget. A true answer starts watching
    // for the pointer to leave.
    bool Held();

signals:
    void released();

private:
    bool Over() const;
    void Check();

    QList<QPointer<QWidget>> m_lstWatched;
    QTimer m_oTimer;
};

// What arrives for a held list, in order: Keep() takes an entry while the
// list is held (the oldest go beyond nCap, 0: no cap); once the pointer has
// left, each is handed to deliver, which files it as if it had just come.
template <typename T>
class HeldQueue
{
public:
    HeldQueue(const QList<QWidget*>& watched, int nCap, std::function<void(const T&)> deliver)
        : m_pHold(new PointerHold(watched))
        , m_nCap(nCap)
        , m_deliver(std::move(deliver))
    {
        QObject::connect(m_pHold.get(), &PointerHold::released, m_pHold.get(), [this] { Release(); });
    }
    HeldQueue(const HeldQueue&) = delete;
    HeldQueue& operator=(const HeldQueue&) = delete;

    // True when the entry waits: the page leaves its list as it is.
    bool Keep(const T& value)
    {
        if (!m_pHold->Held())
            return false;
        m_lstHeld.append(value);
        while (m_nCap > 0 && m_lstHeld.size() > m_nCap)
            m_lstHeld.removeFirst();
        return true;
    }
    int Count() const { return m_lstHeld.size(); }
    void Clear() { m_lstHeld.clear(); }

private:
    void Release()
    {
        const QList<T> held = std::move(m_lstHeld);
        m_lstHeld.clear();
        for (const T& value : held)
            m_deliver(value);
    }

    std::unique_ptr<PointerHold> m_pHold;
    int m_nCap = 0;
    std::function<void(const T&)> m_deliver;
    QList<T> m_lstHeld;
};
