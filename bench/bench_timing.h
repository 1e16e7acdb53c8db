#pragma once
// For the page benchmarks: an application that times every event the GUI
// thread handles from its event loop (the longest is what the operator
// waits for), median and worst of repeated figures, and draining the queue.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <vector>

namespace bench {

class BenchApp : public QApplication
{
public:
    BenchApp(int& argc, char** argv)
        : QApplication(argc, argv)
    {
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        // Only the GUI thread's events are timed (worker threads with event
        // loops come through here too).
        if (QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        if (event->type() == QEvent::Paint)
            ++m_nPaints;
        if (m_nDepth++ > 0) {
            const bool bRet = QApplication::notify(receiver, event);
            --m_nDepth;
            return bRet;
        }
        QElapsedTimer timer;
        timer.start();
        const bool bRet = QApplication::notify(receiver, event);
        const double dMs = timer.nsecsElapsed() / 1e6;
        --m_nDepth;
        m_dLongest = std::max(m_dLongest, dMs);
        return bRet;
    }

    void ResetLongest() { m_dLongest = 0; }
    // Paint events the GUI thread has handled.
    long Paints() const { return m_nPaints; }
    double Longest() const { return m_dLongest; }

private:
    int m_nDepth = 0;
    double m_dLongest = 0;
    long m_nPaints = 0;
};

inline BenchApp* App()
{
    return static_cast<BenchApp*>(QCoreApplication::instance());
}

struct Figures
{
    std::vector<double> values;
    void Add(double d) { values.push_back(d); }
    double Median() const
    {
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        if (n == 0)
            return 0;
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    double Worst() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
};

// Lets everything queued run: posted events, zero-time timers, paints.
inline void Drain()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Resident memory of this process in KiB (-1 when unknown).
inline long ResidentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

inline double MsSince(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace bench
