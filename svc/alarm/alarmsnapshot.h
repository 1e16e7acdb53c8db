#pragma once
// The camera's picture at an alarm, as the simulated devices deliver it.

#include "svc/alarm/beans_alarm.h"

#include <QByteArray>
#include <QImage>

namespace AlarmSnapshot {

// Snapshot pos (0-based) of the alarm: a drawn scene (no fonts: the library
// may run without a GUI application) with the alarm's data as the
// picture's comment.
QImage Draw(const CAlarmBean& alarm, int pos);
// Draw encoded as JPEG (quality 85); empty when encoding fails.
QByteArray Jpeg(const CAlarmBean& alarm, int pos);

} // namespace AlarmSnapshot
