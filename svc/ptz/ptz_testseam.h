#pragma once
// Seams into the ptz domain for tests and benchmarks only.

#include "svc/core/beans_core.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <list>

namespace svc_test {

// PTZ: every PTZ operation called (name, channel, its number: the command,
// speed, preset or route), in order, failed ones too.
struct PtzCall
{
    CHN_ID lChnId = 0;
    QString op;
    int nValue = 0;
};
QList<PtzCall> PtzCalls();
void ClearPtzCalls();

// Where the simulated camera of the channel points now.
bool PtzPosition(CHN_ID chnId, double& pan, double& tilt, double& zoom);

// Replaces the clock (ms) that moves the cameras; null: the play engine's.
void SetPtzClock(std::function<qint64()> clock);

// Cameras back to their rest positions, the call list emptied.
void ResetPtz();

} // namespace svc_test
