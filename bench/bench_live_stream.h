#pragma once
// The harness of the realtime monitoring benchmarks (face and vehicle live):
// the paced stream of results raised from a thread of its own, the demo
// site logged in with the wall's style sheet, and the table of the baseline
// against the page.

#include "bench_demo_site.h"
#include "bench_event_timing.h"

#include "svc/servicemanager.h"
#include "svc/session/beans_session.h"
#include "video/smart_live_feed.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <functional>

namespace bench {

// Calls raise(n) for n = 0, 1, ... one every 50 ms until stopped; counts
// the raises that returned 0.
class PacedStream : public QThread
{
public:
    explicit PacedStream(std::function<int(int)> raise) : m_raise(std::move(raise)) {}

    std::atomic<bool> bStop{false};
    std::atomic<int> nRaised{0};

protected:
    void run() override
    {
        int n = 0;
        QElapsedTimer clock;
        clock.start();
        while (!bStop) {
            if (m_raise(n) == 0)
                ++nRaised;
            ++n;
            const qint64 wait = qint64(n) * 50 - clock.elapsed();
            if (wait > 0)
                QThread::msleep(static_cast<unsigned long>(wait));
        }
    }

private:
    std::function<int(int)> m_raise;
};

// One streaming run of raise for seconds.
inline LiveRun StreamRaises(TimingApp& app, std::function<int(int)> raise, int seconds)
{
    PacedStream source(std::move(raise));
    return StreamFor(app, source, seconds);
}

// The wall's style sheet, the demo site in dir and admin logged in; false
// (with the reason printed) when the service does not start or log in.
inline bool StartLiveDemo(TimingApp& app, const QTemporaryDir& dir, const QString& strSiteFile)
{
    QFile oSheet(QCoreApplication::applicationDirPath() + QStringLiteral("/res/style_wall.qss"));
    if (oSheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(oSheet.readAll()));
    svc_test::SetSiteFile(strSiteFile);
    if (!dir.isValid() || !StartService(dir.path()))
        return false;
    if (CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "admin", "123456", LOGIN_FORM_SERVER,
                                                     std::string())
        != 0) {
        std::fprintf(stderr, "login failed\n");
        return false;
    }
    return true;
}

// The figures of the baseline and the page, what names the results
// ("results", "plates").
inline void PrintLiveRuns(const char* what, const LiveRun& base, const LiveRun& page, int seconds)
{
    const QByteArray raised = QByteArray(what) + " raised";
    const QByteArray handled = QByteArray(what) + " handled";
    std::printf("stream: 20 %s/s for %d s\n", what, seconds);
    std::printf("%-28s %12s %12s\n", "", "baseline", "page");
    std::printf("%-28s %12d %12d\n", raised.constData(), base.raised, page.raised);
    std::printf("%-28s %12d %12d\n", handled.constData(), base.filed, page.filed);
    std::printf("%-28s %12.2f %12.2f\n", "longest loop gap (ms)", base.longest, page.longest);
    std::printf("%-28s %12.3f %12.3f\n", "filing median (ms)", base.median, page.median);
    std::printf("%-28s %12.3f %12.3f\n", "filing worst (ms)", base.worst, page.worst);
    std::printf("%-28s %12ld %12ld\n", "RSS after first minute (KiB)", base.kbMinute, page.kbMinute);
    std::printf("%-28s %12ld %12ld\n", "RSS at end (KiB)", base.kbEnd, page.kbEnd);
}

// The ratios of the page against the baseline.
inline void PrintLiveRatios(const LiveRun& base, const LiveRun& page)
{
    std::printf("ratios page/baseline: gap %.2f, filing median %.2f; memory growth after minute one %+ld KiB\n",
                base.longest > 0 ? page.longest / base.longest : 0, base.median > 0 ? page.median / base.median : 0,
                page.kbEnd - page.kbMinute);
}

// Shows form in four panes playing the four channels and waits for their
// subscriptions; false (printed) when they do not all subscribe.
template <class Form>
bool PlayFourPanes(Form& form, const CHN_ID (&channels)[4])
{
    form.resize(1600, 1000);
    form.show();
    form.on_btnLayout04_clicked();
    for (int i = 0; i < 4; ++i) {
        form.Video()->SetSelPane(i);
        form.Video()->OnPlayStream(channels[i], 0);
    }
    Drain();
    RunFor(1000);
    if (form.SubscribedChannels().size() < 4) {
        std::fprintf(stderr, "the panes did not subscribe (%d)\n", int(form.SubscribedChannels().size()));
        return false;
    }
    return true;
}

// The targets both pages share: every raise filed, no gap of 50 ms, filing
// under 2 ms at the median, no live copy left.
inline bool LiveTargetsMet(const LiveRun& page)
{
    return page.filed == page.raised && page.raised > 0 && page.longest < 50 && page.median < 2
           && SmartLiveFeed::LiveCopies() == 0;
}

} // namespace bench
