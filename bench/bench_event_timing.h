#pragma once
// The GUI-thread event timing of the live page benchmarks: the longest
// outermost event, and the events delivered to one watched object (the
// filing of a result), also inside nested loops.

#include "bench_timing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <map>

namespace bench {

// Times the GUI thread's events: every one (the longest gap) and those
// delivered to one object (the filing of a result).
class TimingApp : public QApplication
{
public:
    TimingApp(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        // A result is timed wherever it is delivered (also inside a nested
        // loop); the gap only for the outermost events.
        const bool bFiling = receiver == pWatched && event->type() == QEvent::MetaCall;
        if (m_nDepth > 0) {
            QElapsedTimer timer;
            timer.start();
            ++m_nDepth;
            const bool b = QApplication::notify(receiver, event);
            --m_nDepth;
            if (bFiling)
                filing.Add(timer.nsecsElapsed() / 1e6);
            return b;
        }
        // Taken before: the event may delete its receiver (DeferredDelete).
        const char* pszClass = receiver->metaObject()->className();
        const int nType = int(event->type());
        QElapsedTimer timer;
        timer.start();
        ++m_nDepth;
        const bool b = QApplication::notify(receiver, event);
        --m_nDepth;
        const double ms = timer.nsecsElapsed() / 1e6;
        m_dLongest = std::max(m_dLongest, ms);
        if (ms >= 5)
            NoteStall(pszClass, nType, ms);
        if (bFiling)
            filing.Add(ms);
        return b;
    }

    void Reset()
    {
        m_dLongest = 0;
        filing = bench::Figures();
        stalls.clear();
    }

    // Events of 5 ms or more, by receiver class and event type: where the
    // long gaps come from.
    struct Stall
    {
        int count = 0;
        double worst = 0;
        double total = 0;
    };
    std::map<QString, Stall> stalls;

    void NoteStall(const char* pszClass, int nType, double ms)
    {
        const QString key = QStringLiteral("%1/%2").arg(QString::fromLatin1(pszClass)).arg(nType);
        Stall& stall = stalls[key];
        ++stall.count;
        stall.worst = std::max(stall.worst, ms);
        stall.total += ms;
    }
    double Longest() const { return m_dLongest; }

    QObject* pWatched = nullptr;
    bench::Figures filing;

private:
    int m_nDepth = 0;
    double m_dLongest = 0;
};

// The figures of one streaming run of a live benchmark.
struct LiveRun
{
    double longest = 0;
    double median = 0;
    double worst = 0;
    int filed = 0;
    int raised = 0;
    long kbMinute = -1;
    long kbEnd = -1;
};

// Runs source (a QThread with bStop and nRaised) for seconds while the GUI
// thread turns its events; the memory after the first minute (or half the
// run) and at the end, and the stalls printed.
template <class Source>
LiveRun StreamFor(TimingApp& app, Source& source, int seconds)
{
    app.Reset();
    source.start();
    QElapsedTimer timer;
    timer.start();
    LiveRun run;
    while (timer.elapsed() < seconds * 1000LL) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
        if (run.kbMinute < 0 && timer.elapsed() >= std::min(60, seconds / 2) * 1000LL)
            run.kbMinute = ResidentKb();
    }
    source.bStop = true;
    source.wait();
    Drain();
    run.longest = app.Longest();
    run.median = app.filing.Median();
    run.worst = app.filing.Worst();
    run.filed = int(app.filing.values.size());
    run.raised = source.nRaised;
    run.kbEnd = ResidentKb();
    for (const auto& it : app.stalls)
        std::printf("  stall %-40s %5d x, worst %7.2f ms, total %8.1f ms\n", qPrintable(it.first), it.second.count,
                    it.second.worst, it.second.total);
    return run;
}

} // namespace bench
