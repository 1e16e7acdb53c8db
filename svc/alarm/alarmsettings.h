#pragma once
// Settings record 9 (CAlarmParam) as the settings table keeps it: JSON text.

#include "svc/alarm/beans_alarm.h"

#include <QString>

namespace AlarmSettings {

// The defaults: sound on, the library's alarm sound, played once.
CAlarmParam Defaults();
// The record from its stored text (null: none stored); fields missing or
// out of range take their defaults.
CAlarmParam Read(const QString* stored);
// The text to store; false for a record with a field out of range (mode
// 0/1, repeat 1/3/5/10, seconds 0..86400, switch 0/1).
bool Write(const CAlarmParam& param, QString& value);

} // namespace AlarmSettings
