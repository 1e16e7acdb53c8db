#pragma once
// Generated members in bulk (tests, benchmarks, the site generator).

#include <QJsonObject>
#include <QString>
#include <QtGlobal>

class QSqlDatabase;

namespace FaceSeed {

constexpr int kPoolSize = 500;

// Writes count members into lib (and the root) inside the caller's
// transaction; pictures from the pool of generated portraits. A library
// that does not exist is an error.
bool InsertMembers(QSqlDatabase& db, qint64 lib, int count, quint64 seed, QString& error);

// The "faces" section of a generated site: count members in libraries of
// at most 100,000 ("Generated 1", ...), portraits from the pool drawn when
// the site is seeded.
constexpr int kMaxSiteMembers = 300000;
QJsonObject SiteSection(int count, quint32 seed);

} // namespace FaceSeed
