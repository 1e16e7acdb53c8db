#pragma once
// Reading the values of a site file. Each refusal names the path of the value
// ("walls[0].windows[2].layout"); error keeps only the first one.

#include <QHash>
#include <QtGlobal>

class QJsonArray;
class QJsonObject;
class QJsonValue;
class QString;

// Keeps text as the error unless one is held already; false.
bool JsonFail(QString& error, const QString& text);

// The item i of list as an object; else error says "<itemPath> must be an
// object" and false comes back.
bool JsonObjectAt(const QJsonArray& list, int i, const QString& itemPath, QJsonObject& out, QString& error);

// Whether v is a whole number from min to max; out takes it when it is.
bool JsonWhole(const QJsonValue& v, qint64 min, qint64 max, qint64& out);

// The whole number o[key] from min to max. A missing (or null) value is def,
// or "<path>.<key> is missing" when required.
bool JsonInt(const QJsonObject& o, const char* key, const QString& path, qint64 min, qint64 max, bool required,
             qint64 def, qint64& out, QString& error);
bool JsonInt(const QJsonObject& o, const char* key, const QString& path, int min, int max, bool required, int def,
             int& out, QString& error);

// The text o[key]; a missing (or null) one is empty, or refused when
// required. nonEmpty refuses a text of blanks.
bool JsonText(const QJsonObject& o, const char* key, const QString& path, bool required, bool nonEmpty, QString& out,
              QString& error);

// The list o[key]; a missing (or null) one is empty, or refused when required.
bool JsonList(const QJsonObject& o, const char* key, const QString& path, bool required, QJsonArray& out,
              QString& error);

// The channels of the site's devices: channel id -> channel type.
QHash<qint64, int> SiteChannelTypes(const QJsonObject& root);
