// The process-wide alarm notifier: attach and detach results, one call per
// observer, observers that attach or detach while a notice is handed out,
// and a detach from another thread that waits for the callback in flight.

#include "alarm/alarmrecord_form.h"
#include "framework/csubject.h"

#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>

namespace {

// fnInside runs within the callback, which lets a test attach, detach or block while a notice is
// being handed out.
class Probe : public IObserver<CAlarmBean>
{
public:
    void Update(CAlarmBean* pAlarm) override
    {
        ++nCalls;
        // Copies the number instead of keeping the pointer, because the alarm lives on the
        // notifying caller's stack.
        nLastCount = pAlarm->nAlarmCount;
        if (fnInside)
            fnInside();
    }
    std::atomic<int> nCalls{0};
    int nLastCount = -1;
    std::function<void()> fnInside;
};

} // namespace

class tst_AlarmNotifier : public QObject
{
    Q_OBJECT
private slots:
    // The results are 0 for done, 2 for a null observer, 7 for one already attached and 8 for one
    // not attached.
    void attachAndDetachResults()
    {
        Probe a;
        QCOMPARE(AlarmRecordForm::AttachAlarmObserver(nullptr), 2);
        QCOMPARE(AlarmRecordForm::DetachAlarmObserver(nullptr), 2);
        QCOMPARE(AlarmRecordForm::DetachAlarmObserver(&a), 8);
        QCOMPARE(AlarmRecordForm::AttachAlarmObserver(&a), 0);
        QCOMPARE(AlarmRecordForm::AttachAlarmObserver(&a), 7);
        CAlarmBean oAlarm;  // on the caller's stack
        oAlarm.nAlarmCount = 12;
        GetAlarmSubject()->Notify(&oAlarm);
        // The refused second attach leaves a single entry, so one notice makes one call.
        QCOMPARE(a.nCalls.load(), 1);
        QCOMPARE(a.nLastCount, 12);
        QCOMPARE(AlarmRecordForm::DetachAlarmObserver(&a), 0);
        QCOMPARE(AlarmRecordForm::DetachAlarmObserver(&a), 8);
        GetAlarmSubject()->Notify(&oAlarm);
        QCOMPARE(a.nCalls.load(), 1);
    }

    // The first probe removes the second and then itself from inside its callback. The second is
    // skipped in the same round, while the third is still reached.
    void detachDuringNotifySkipsTheDetached()
    {
        Probe first;
        Probe second;
        Probe third;
        first.fnInside = [&] {
            AlarmRecordForm::DetachAlarmObserver(&second);
            AlarmRecordForm::DetachAlarmObserver(&first);
        };
        AlarmRecordForm::AttachAlarmObserver(&first);
        AlarmRecordForm::AttachAlarmObserver(&second);
        AlarmRecordForm::AttachAlarmObserver(&third);
        CAlarmBean oAlarm;
        GetAlarmSubject()->Notify(&oAlarm);
        QCOMPARE(first.nCalls.load(), 1);
        QCOMPARE(second.nCalls.load(), 0);
        QCOMPARE(third.nCalls.load(), 1);
        QCOMPARE(AlarmRecordForm::DetachAlarmObserver(&third), 0);
        // The subject is shared by the process and the probes are locals, so a probe left attached
        // would be called after its end by a later test.
        QCOMPARE(GetAlarmSubject()->Count(), 0);
    }

    void attachDuringNotifyWaitsForTheNext()
    {
        Probe first;
        Probe late;
        first.fnInside = [&] { AlarmRecordForm::AttachAlarmObserver(&late); };
        AlarmRecordForm::AttachAlarmObserver(&first);
        CAlarmBean oAlarm;
        GetAlarmSubject()->Notify(&oAlarm);
        QCOMPARE(late.nCalls.load(), 0);
        // Cleared so that the second notice does not try to attach the late probe again.
        first.fnInside = nullptr;
        GetAlarmSubject()->Notify(&oAlarm);
        QCOMPARE(late.nCalls.load(), 1);
        AlarmRecordForm::DetachAlarmObserver(&first);
        AlarmRecordForm::DetachAlarmObserver(&late);
    }

    void detachFromAnotherThreadWaitsForTheCallback()
    {
        Probe slow;
        QSemaphore inside;
        QSemaphore release;
        std::atomic<bool> bCallbackDone{false};
        // Reports that the callback has begun, then holds it there until the test lets it go.
        slow.fnInside = [&] {
            inside.release();
            release.acquire();
            bCallbackDone = true;
        };
        AlarmRecordForm::AttachAlarmObserver(&slow);
        QThread* pNotifier = QThread::create([] {
            CAlarmBean oAlarm;
            GetAlarmSubject()->Notify(&oAlarm);
        });
        pNotifier->start();
        // Without this the detach could come before the callback and would have nothing to wait
        // for.
        inside.acquire();
        std::atomic<bool> bDetached{false};
        bool bDoneWhenDetached = false;
        QThread* pDetacher = QThread::create([&] {
            AlarmRecordForm::DetachAlarmObserver(&slow);
            // Read right after the detach returns: it is true only if the callback had finished by
            // then.
            bDoneWhenDetached = bCallbackDone.load();
            bDetached = true;
        });
        pDetacher->start();
        // The detach cannot return while the callback runs.
        QVERIFY(!pDetacher->wait(200));
        QVERIFY(!bDetached.load());
        // Has to come before the waits below, since both threads depend on the callback ending.
        release.release();
        QVERIFY(pDetacher->wait(10000));
        QVERIFY(pNotifier->wait(10000));
        QVERIFY(bDoneWhenDetached);
        delete pDetacher;
        delete pNotifier;
    }
};

// No application object is needed, as observers are called directly on the thread that runs
// Notify().
QTEST_APPLESS_MAIN(tst_AlarmNotifier)
#include "tst_alarm_notifier.moc"
