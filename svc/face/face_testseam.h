#pragma once
// Seams into the face libraries for tests and benchmarks only.

#include <QtGlobal>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <list>

namespace svc_test {

// Writes count generated members into library lib (and the root) in one
// transaction, straight into the store: names, genders, ID numbers
// ("SEED<seed>N<n>") and pictures from a pool of 500 generated portraits,
// drawn from the seed; no notice is sent. 0, 1 before start-up, 2 for a
// negative count, 8 for an unknown library, 1001 when writing failed.
int SeedFaceMembers(qint64 lib, int count, quint64 seed);

// The member limits: per library (default 100,000) and in all (300,000);
// 0 or less restores the default.
void SetFaceLimits(qint64 perLibrary, qint64 total);

} // namespace svc_test

namespace svc_test {

// Simulation: a monitoring task goes in use (1) or out of use (0) as a
// deployment would leave it; group 21 hears code 95. 0, 1 before start-up,
// 8 for an unknown task.
int SetFaceTaskStatus(qint64 taskId, int status);

} // namespace svc_test

namespace svc_test {

// Fixture: gives a device the face monitoring capability (0x40000, kept
// beside its other capability bits) and room for capacity faces, or with
// a negative capacity takes the capability away; the device group hears
// code 33. 0, 1 before start-up, 8 for an unknown device.
int SetDeviceFaceAbility(qint64 devId, int capacity);
// The port the face template responder listens on at the next login: -1
// (the default) the session's server port, 0 any free port, else that port.
void SetFaceTemplatePort(int port);
// The port it listens on now, 0 when off.
int FaceTemplatePort();

// Face monitoring tasks: ends the running deployment at once, as if its
// time were over (its states, results and notices). 0, 1 before start-up.
int CompleteFaceDeployment();

} // namespace svc_test
