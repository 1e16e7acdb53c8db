#pragma once
// Reading the items of a list in a site file.

class QJsonArray;
class QJsonObject;
class QString;

// The item i of list as an object; else error says "<itemPath> must be an
// object" and false comes back.
bool JsonObjectAt(const QJsonArray& list, int i, const QString& itemPath, QJsonObject& out, QString& error);
