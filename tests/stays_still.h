#pragma once
// The one way a test lets time pass on purpose: to see that nothing happens
// (a notice not shown, a count unchanged, a timer that must not fire). Any
// wait for something to happen waits for its condition instead (QTRY_VERIFY,
// QSignalSpy::wait, QTest::qWaitFor).

#include <QDeadlineTimer>
#include <QTest>

namespace test_wait {

// Nothing is expected to happen for this long; the events go on being
// handled meanwhile, so that whatever would happen does.
inline void StaysStill(int nMs)
{
    QTest::qWait(nMs); // the stillness itself is what the caller checks
}

// As above, and the predicate must hold all along: false as soon as it
// stops holding (events handled meanwhile), true when it held throughout.
// QVERIFY(test_wait::StaysStill([&] { return rows() == 6; }, 200));
template <typename Predicate>
bool StaysStill(Predicate pred, int nMs)
{
    if (!pred())
        return false;
    QDeadlineTimer deadline(nMs);
    while (!deadline.hasExpired()) {
        const int nLeft = int(deadline.remainingTime());
        QTest::qWait(nLeft < 10 ? nLeft : 10); // a slice of the stillness
        if (!pred())
            return false;
    }
    return true;
}

} // namespace test_wait
