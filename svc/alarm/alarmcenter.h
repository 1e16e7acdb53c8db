#pragma once
// The library's alarms: the observers of every new alarm and of the alarm
// sound switch, the generator that raises alarms at a configurable rate
// on its own thread, and the raising of one alarm (stored, delivered, its
// linked live video and sound announced in groups 4 and 5).

#include "svc/alarm/beans_alarm.h"
#include "svc/observer.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QString>

class QJsonObject;

class CServiceManagerPrivate;

class CAlarmCenter
{
public:
    static CAlarmCenter& Instance();

    // With the service: the delivery threads and the generator.
    void Start();
    void Stop();

    int AttachAlarm(IObserver<CAlarmBean>* pObserver);
    int DetachAlarm(IObserver<CAlarmBean>* pObserver);
    int AttachSound(IObserver<int>* pObserver);
    int DetachSound(IObserver<int>* pObserver);

    // Raises one alarm on the running service (its lifecycle lock held).
    int Raise(CServiceManagerPrivate& d, const svc_test::AlarmSpec& spec, qint64* pAlarmId);
    int RaiseRandom(CServiceManagerPrivate& d, qint64* pAlarmId);
    // Settings record 9 was stored: the sound observers hear the switch,
    // group 5 code 44 follows.
    void SettingsChanged(CServiceManagerPrivate& d, int bEnableSound);

    void SetRate(double perMinute);
    double Rate() const;
    // The generator's rate a site file sets, in alarms per minute (0 off):
    // "alarmsPerHour" (0..3600), or the older "alarmsPerMinute" (0..60);
    // false with the error for a value out of range, not a number, or both
    // keys.
    static bool SiteRate(const QJsonObject& root, double& perMinute, QString& error);
    // Microseconds between two generated alarms: at least a second, at
    // most a day, whatever the rate.
    static qint64 WaitMicroseconds(double perMinute);

    // The default alarm sound (a short WAV in the data folder, written when
    // missing).
    static QString DefaultSoundFile();

private:
    CAlarmCenter();
    ~CAlarmCenter();
    struct Impl;
    Impl* m;
};
