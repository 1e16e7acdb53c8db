#pragma once
// Live mixed-traffic reports of the simulated installation: for every
// channel with a kind-2 subscription that reports structured snapshots, a
// batch every 2 to 6 s (the site file's rate; the interval seeded per
// channel). Each batch is stored and sent to group 26 as code 104.

#include "svc/device/beans_device.h"
#include "svc/mixed/beans_mixed.h"
#include "svc/recognition/livegenerator.h"

#include <QtGlobal>

class CServiceManagerPrivate;

class CMixedLive : public CLiveGenerator
{
public:
    static CMixedLive& Instance();

    void Start();
    void Stop();

    // Whether the session may subscribe the channel for reports: its live
    // privilege and a channel its role sees (one log line when not).
    static bool MaySubscribe(CServiceManagerPrivate& d, const CChannelBean& chn);
    // Sends payload as the report of chnId when the session may receive
    // it; store: its snapshots are stored first (their ids written).
    static int Send(CServiceManagerPrivate& d, CHN_ID chnId, CStructDataInfo& payload, bool store);
    // The generator's n-th report of a channel, with its pictures.
    static int Make(CServiceManagerPrivate& d, CHN_ID chnId, quint64 n, CStructDataInfo& out);
    // The demo history reaches the present at the first use after a start.
    static void FillDemo(CServiceManagerPrivate& d);

    static int HeldReports();

private:
    CMixedLive();
    ~CMixedLive() override;
    int IntervalOf(qint64 chn, quint64 n) const override;
    int RaiseDue(CServiceManagerPrivate& d, qint64 chn, quint64 n) override;
    void BeforeFollow(const std::set<qint64>& channels) override;

    bool m_rateRead = false;
    int m_minMs = 2000;
    int m_maxMs = 6000;
};
