#pragma once
// Face records drawn from a seed: the demo back-catalogue and the large
// stores of tests and benchmarks. Pictures stay seeds; no picture is drawn.

#include <QString>
#include <QtGlobal>

class QSqlDatabase;

namespace FaceRecordSeed {

// Writes records first .. first + count - 1 of a run of total records spread
// evenly over the days before now, oldest first, across the cameras with
// face capability: matches of the stored members, no-matches and plain
// passes. A store without face cameras gets none. Runs in the caller's
// transaction; false with error on a failed write.
bool Insert(QSqlDatabase& db, qint64 first, qint64 count, qint64 total, quint64 seed, qint64 now, int days,
            QString& error);

} // namespace FaceRecordSeed
