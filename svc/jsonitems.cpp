#include "jsonitems.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

bool JsonObjectAt(const QJsonArray& list, int i, const QString& itemPath, QJsonObject& out, QString& error)
{
    if (!list.at(i).isObject()) {
        error = QStringLiteral("%1 must be an object").arg(itemPath);
        return false;
    }
    out = list.at(i).toObject();
    return true;
}
