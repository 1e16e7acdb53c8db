#pragma once
// Generated members in bulk (tests, benchmarks, the site generator).

#include <QString>
#include <QtGlobal>

class QSqlDatabase;

namespace FaceSeed {

constexpr int kPoolSize = 500;

// Writes count members into lib (and the root) inside the caller's
// transaction; pictures from the pool of generated portraits. A library
// that does not exist is an error.
bool InsertMembers(QSqlDatabase& db, qint64 lib, int count, quint64 seed, QString& error);

} // namespace FaceSeed
