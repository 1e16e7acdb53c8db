#pragma once
// The live recognition pages' feed: subscribes the panes that play live for
// one kind of result, keeps the subscribed channel list, and hands each
// result of its event code to the GUI thread as a copy that is freed after
// filing. Copies still queued when the feed goes are freed with it.

#include "svc/recognition/beans_recognition.h"
#include "svc/observer.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>

#include <functional>

class SmartLiveFeed : public QObject, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    ~SmartLiveFeed() override;

    // A pane's play state (2 live, 0 nothing; others ignored). True when
    // the service's subscriptions changed and the list was read again.
    bool OnPlayChange(int nState, CHN_ID lChnId, N_HWND hWnd);
    const QList<qint64>& SubscribedChannels() const { return m_lstSubscribedChn; }
    // Ends the subscriptions of the windows this feed subscribed, leaving
    // those of other pages; true when any ended.
    bool UnsubscribeOwn();
    int OwnWindowCount() const { return m_setOwnWnds.size(); }
    tagSmartSubscribeInfo Kind() const { return m_eKind; }
    int ResultCode() const { return m_nResultCode; }

    // Library thread: copies the event (and its record) and queues it.
    void Update(CEventBean* pEvent) override;

    // Copies alive now (events and records), for tests.
    static int LiveCopies();

signals:
    void report_event(CEventBean* pEvent);

protected:
    SmartLiveFeed(tagSmartSubscribeInfo eKind, tagEventGroup eGroup, int nResultCode, QObject* parent);
    // The derived feed's constructor attaches, its destructor detaches
    // first: no callback reaches a half-built or half-gone feed.
    void Start();
    void Shutdown();

    virtual qint64 CopyRecord(qint64 lParam2) const = 0;
    virtual void FreeRecord(qint64 lParam2) const = 0;
    virtual void FileRecord(qint64 lParam2) = 0;

private slots:
    void OnReportEvent(CEventBean* pEvent);

private:
    void FreeCopy(CEventBean* pEvent);
    void ReadSubscribedChannels();

    tagSmartSubscribeInfo m_eKind;
    tagEventGroup m_eGroup;
    int m_nResultCode;
    bool m_bAttached = false;
    QList<qint64> m_lstSubscribedChn;
    QSet<N_HWND> m_setOwnWnds;
    QMutex m_mutex;
    QSet<CEventBean*> m_setQueued;
};

// The feed of one record type; fnFile gets each record on the GUI thread.
template <class Record>
class SmartLiveFeedOf : public SmartLiveFeed
{
public:
    using FileFn = std::function<void(const Record&)>;
    SmartLiveFeedOf(tagSmartSubscribeInfo eKind, tagEventGroup eGroup, int nResultCode, FileFn fnFile,
                    QObject* parent = nullptr)
        : SmartLiveFeed(eKind, eGroup, nResultCode, parent), m_fnFile(std::move(fnFile))
    {
        Start();
    }
    ~SmartLiveFeedOf() override { Shutdown(); }

protected:
    qint64 CopyRecord(qint64 lParam2) const override
    {
        auto* pCopy = new Record;
        *pCopy = *reinterpret_cast<const Record*>(lParam2);
        return reinterpret_cast<qint64>(pCopy);
    }
    void FreeRecord(qint64 lParam2) const override { delete reinterpret_cast<Record*>(lParam2); }
    void FileRecord(qint64 lParam2) override
    {
        if (m_fnFile)
            m_fnFile(*reinterpret_cast<const Record*>(lParam2));
    }

private:
    FileFn m_fnFile;
};
