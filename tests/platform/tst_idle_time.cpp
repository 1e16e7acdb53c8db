/*
 * Checks the idle time first as plain arithmetic on two 32-bit tick values, then through a
 * replaced source, and last, where no X server supplies it, through input events sent to the
 * application.
 */
#include "platform/idle_time.h"

#include <QCoreApplication>
#include <QEvent>
#include <QtTest>

class tst_IdleTime : public QObject
{
    Q_OBJECT
private slots:
    void unsignedDifference_data();
    void unsignedDifference();
    void replacedSource();
    void inputResetsIdleTime_data();
    void inputResetsIdleTime();
};

void tst_IdleTime::unsignedDifference_data()
{
    QTest::addColumn<quint32>("tick");
    QTest::addColumn<quint32>("last");
    QTest::addColumn<quint32>("idle");
    QTest::newRow("plain") << 5000u << 2000u << 3000u;
    QTest::newRow("no idle") << 7u << 7u << 0u;
    // The tick counter has passed its end: 5 - 0xFFFFFFF0 modulo 2^32 is 16 + 5 = 21.
    QTest::newRow("wrapped") << 5u << 0xFFFFFFF0u << 21u;
    QTest::newRow("wrapped far") << 299999u << 0xFFFFFFFFu << 300000u;
}

void tst_IdleTime::unsignedDifference()
{
    QFETCH(quint32, tick);
    QFETCH(quint32, last);
    QFETCH(quint32, idle);
    QCOMPARE(IdleTime::IdleMs(IdleTime::Sample{tick, last}), idle);
}

void tst_IdleTime::replacedSource()
{
    IdleTime::SetSource([] { return IdleTime::Sample{10u, 0xFFFFFFFEu}; });
    QCOMPARE(IdleTime::IdleMs(), 12u);
    // The source is shared by the whole process; left in place, its constant 12 would reach the
    // later tests.
    IdleTime::SetSource(nullptr);
    QVERIFY(IdleTime::IdleMs() != 12u || IdleTime::HasX11Idle());
}

void tst_IdleTime::inputResetsIdleTime_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("key press") << int(QEvent::KeyPress);
    QTest::newRow("mouse move") << int(QEvent::MouseMove);
    QTest::newRow("wheel") << int(QEvent::Wheel);
}

// Without X11 the application's own input events tell the idle time.
void tst_IdleTime::inputResetsIdleTime()
{
    if (IdleTime::HasX11Idle())
        QSKIP("the X server tells the idle time here");
    QFETCH(int, type);
    IdleTime::InstallInputFilter();
    QObject target;
    QEvent input(static_cast<QEvent::Type>(type));
    QCoreApplication::sendEvent(&target, &input);
    // Waits 20 ms more than the 100 checked below, as a margin for coarse timers.
    QTest::qWait(120); // the idle time itself is what grows meanwhile
    const quint32 nIdle = IdleTime::IdleMs();
    QVERIFY2(nIdle >= 100, qPrintable(QString::number(nIdle)));
    // A non-input event leaves the idle time running.
    QEvent other(QEvent::User);
    // Were this event counted as input, the idle time would drop below 100 at once.
    QCoreApplication::sendEvent(&target, &other);
    QVERIFY(IdleTime::IdleMs() >= 100);
    QCoreApplication::sendEvent(&target, &input);
    QVERIFY(IdleTime::IdleMs() < 100);
}

QTEST_GUILESS_MAIN(tst_IdleTime)
#include "tst_idle_time.moc"
