#include "jsonitems.h"

#include "svc/core/beans_core.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cmath>

namespace {

bool missing(const QJsonValue& v)
{
    return v.isUndefined() || v.isNull();
}

QString keyPath(const QString& path, const char* key)
{
    return QStringLiteral("%1.%2").arg(path, QLatin1String(key));
}

} // namespace

bool JsonFail(QString& error, const QString& text)
{
    if (error.isEmpty())
        error = text;
    return false;
}

bool JsonObjectAt(const QJsonArray& list, int i, const QString& itemPath, QJsonObject& out, QString& error)
{
    if (!list.at(i).isObject()) {
        error = QStringLiteral("%1 must be an object").arg(itemPath);
        return false;
    }
    out = list.at(i).toObject();
    return true;
}

bool JsonWhole(const QJsonValue& v, qint64 min, qint64 max, qint64& out)
{
    const double d = v.toDouble(std::nan(""));
    if (!v.isDouble() || std::isnan(d) || std::floor(d) != d || d < double(min) || d > double(max))
        return false;
    out = static_cast<qint64>(d);
    return true;
}

bool JsonInt(const QJsonObject& o, const char* key, const QString& path, qint64 min, qint64 max, bool required,
             qint64 def, qint64& out, QString& error)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (missing(v)) {
        out = def;
        return required ? JsonFail(error, QStringLiteral("%1 is missing").arg(keyPath(path, key))) : true;
    }
    if (!JsonWhole(v, min, max, out))
        return JsonFail(error, QStringLiteral("%1 must be a whole number from %2 to %3")
                                   .arg(keyPath(path, key))
                                   .arg(min)
                                   .arg(max));
    return true;
}

bool JsonInt(const QJsonObject& o, const char* key, const QString& path, int min, int max, bool required, int def,
             int& out, QString& error)
{
    qint64 v = 0;
    if (!JsonInt(o, key, path, qint64(min), qint64(max), required, qint64(def), v, error))
        return false;
    out = static_cast<int>(v);
    return true;
}

bool JsonText(const QJsonObject& o, const char* key, const QString& path, bool required, bool nonEmpty, QString& out,
              QString& error)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (missing(v)) {
        out.clear();
        return required ? JsonFail(error, QStringLiteral("%1 is missing").arg(keyPath(path, key))) : true;
    }
    if (!v.isString())
        return JsonFail(error, QStringLiteral("%1 must be a text").arg(keyPath(path, key)));
    out = v.toString();
    if (nonEmpty && out.trimmed().isEmpty())
        return JsonFail(error, QStringLiteral("%1 must not be empty").arg(keyPath(path, key)));
    return true;
}

bool JsonList(const QJsonObject& o, const char* key, const QString& path, bool required, QJsonArray& out,
              QString& error)
{
    const QJsonValue v = o.value(QLatin1String(key));
    out = QJsonArray();
    if (missing(v))
        return required ? JsonFail(error, QStringLiteral("%1 is missing").arg(keyPath(path, key))) : true;
    if (!v.isArray())
        return JsonFail(error, QStringLiteral("%1 must be a list").arg(keyPath(path, key)));
    out = v.toArray();
    return true;
}

QHash<qint64, int> SiteChannelTypes(const QJsonObject& root)
{
    QHash<qint64, int> channels;
    for (const QJsonValue& dv : root.value(QLatin1String("devices")).toArray()) {
        const QJsonObject dev = dv.toObject();
        const qint64 devId = static_cast<qint64>(dev.value(QLatin1String("id")).toDouble());
        for (const QJsonValue& cv : dev.value(QLatin1String("channels")).toArray()) {
            const QJsonObject chn = cv.toObject();
            const qint64 no = static_cast<qint64>(chn.value(QLatin1String("no")).toDouble());
            channels.insert(MakeChnId(no, devId), chn.value(QLatin1String("type")).toInt(0));
        }
    }
    return channels;
}
