#pragma once
// Seams into the wall domain for tests and benchmarks only.

#include "svc/core/beans_core.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <list>

namespace svc_test {

// Scene plans: switches the walls whose running plan is due another scene at
// the clock's present time, as the library does each second. 0, 1 before
// start-up.
int StepScenePlans();

// Simulation: the scene control value of an operator wall as its server
// reports it (1 scenes may not be changed from the client, 2 only started).
// 0, 1 before start-up, 8 for an unknown wall.
int SetWallSceneCtrl(WALL_ID wallId, int value);

// Display power: carries out the ordered switchings due at the clock's
// present time, as the library does each second (0, 1 before start-up);
// what the simulated decoders received over their serial ports, in order.
struct ScreenCommand
{
    WALL_ID lWallId = 0;
    DEV_ID lDevId = 0;
    int nComPort = 0;
    QString protocol;
    int nSwitchType = 0;
    QByteArray frame;
};
int StepScreenPower();
QList<ScreenCommand> ScreenCommands();
void ClearScreenCommands();

// Simulation: whether the wall decoders switch displays by a weekly plan
// (VideoWallGetCap's bWeekPlan, the default) or by a daily pair of times.
// 0, 1 before start-up.
int SetWallWeekPlan(bool week);

// Simulation: the KVM control of an operator wall goes on (its nKvmState 2)
// or off (1) as its KVM system reports it: group 7 code 45 kind 3 or 4.
// 0, 1 before start-up, 8 unknown wall, 2 another wall type.
int SetWallKvmControl(WALL_ID wallId, bool on);

} // namespace svc_test
