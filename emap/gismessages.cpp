#include "emap/gismessages.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <limits>

namespace GisMessages {

QString JsLiteral(const QString& strText)
{
    QString s;
    s.reserve(strText.size() + 8);
    s += QLatin1Char('\'');
    for (int i = 0; i < strText.size(); ++i) {
        const QChar c = strText.at(i);
        switch (c.unicode()) {
        case '\\': s += QLatin1String("\\\\"); break;
        case '\'': s += QLatin1String("\\'"); break;
        case '"': s += QLatin1String("\\\""); break;
        case '\r': s += QLatin1String("\\r"); break;
        case '\n': s += QLatin1String("\\n"); break;
        case 0x2028: s += QLatin1String("\\u2028"); break;
        case 0x2029: s += QLatin1String("\\u2029"); break;
        case '/':
            // "</" would end an inline script element
            if (i > 0 && strText.at(i - 1) == QLatin1Char('<'))
                s += QLatin1String("\\/");
            else
                s += c;
            break;
        default: s += c;
        }
    }
    s += QLatin1Char('\'');
    return s;
}

QString RecvMessageScript(const QString& strMsg)
{
    return QStringLiteral("recvMessage(") + JsLiteral(strMsg) + QStringLiteral(");");
}

QString NumberText(double dValue)
{
    if (!std::isfinite(dValue))
        dValue = 0.0;
    return QString::number(dValue, 'f', 12);
}

qint64 ReadId(const QJsonValue& v)
{
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > double(kMaxExactId))
        return 0;
    return qint64(d);
}

double ReadNumber(const QJsonValue& v)
{
    if (!v.isDouble())
        return 0.0;
    const double d = v.toDouble();
    return std::isfinite(d) ? d : 0.0;
}

int ReadInt(const QJsonValue& v)
{
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d || d > std::numeric_limits<int>::max()
        || d < std::numeric_limits<int>::min())
        return 0;
    return int(d);
}

bool ReadBool(const QJsonValue& v)
{
    return v.isBool() && v.toBool();
}

QString ReadText(const QJsonValue& v)
{
    return v.isString() ? v.toString() : QString();
}

QList<qint64> ReadIdList(const QJsonValue& v, bool* pIsArray)
{
    QList<qint64> lst;
    if (pIsArray)
        *pIsArray = v.isArray();
    if (!v.isArray())
        return lst;
    const QJsonArray a = v.toArray();
    for (const QJsonValue& e : a)
        lst << ReadId(e);
    return lst;
}

QString Serialise(const QJsonObject& o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

bool Parse(const QString& strText, QJsonObject& o)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(strText.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    o = doc.object();
    return true;
}

QString CommandOf(const QJsonObject& o)
{
    if (o.contains(QLatin1String("Cmd"))) {
        const QJsonValue v = o.value(QLatin1String("Cmd"));
        return v.isString() ? v.toString() : QString();
    }
    const QJsonValue r = o.value(QLatin1String("Response"));
    if (r.isString() && r.toString() == QLatin1String("DropPoint"))
        return QStringLiteral("DropPoint");
    return QString();
}

int MarkerTypeOf(bool bMap, int nChnType)
{
    if (bMap)
        return 3;
    switch (nChnType) {
    case 0: return 0;
    case 2:
    case 6: return 1;
    case 7: return 2;
    default: return 3;
    }
}

QJsonObject MarkerRecord(const Marker& m)
{
    QJsonObject o;
    o.insert(QStringLiteral("ID"), double(m.lId));
    o.insert(QStringLiteral("PID"), double(m.lParentId));
    o.insert(QStringLiteral("Type"), m.bMap ? 1 : 0);
    o.insert(QStringLiteral("LinkID"), double(m.lLinkId));
    o.insert(QStringLiteral("Style"), m.nStyle);
    o.insert(QStringLiteral("PicUrl"), m.strPicUrl);
    o.insert(QStringLiteral("Lon"), NumberText(m.dLon));
    o.insert(QStringLiteral("Lat"), NumberText(m.dLat));
    o.insert(QStringLiteral("Name"), m.strName);
    o.insert(QStringLiteral("MarkerType"), m.nMarkerType);
    return o;
}

QJsonObject AlarmDotRecord(const Marker& m)
{
    QJsonObject o;
    o.insert(QStringLiteral("ID"), double(m.lId));
    o.insert(QStringLiteral("Lon"), NumberText(m.dLon));
    o.insert(QStringLiteral("Lat"), NumberText(m.dLat));
    o.insert(QStringLiteral("MarkerType"), m.nMarkerType);
    return o;
}

QJsonObject LoadMap(int nType, double dLon, double dLat, int nInitLevel, int nPointLevel)
{
    QJsonObject o;
    o.insert(QStringLiteral("Cmd"), QStringLiteral("LoadMap"));
    o.insert(QStringLiteral("Type"), nType);
    o.insert(QStringLiteral("Language"), (nType == 2 || nType == 4) ? 1 : 2);
    o.insert(QStringLiteral("Lon"), NumberText(dLon));
    o.insert(QStringLiteral("Lat"), NumberText(dLat));
    o.insert(QStringLiteral("InitLevel"), nInitLevel);
    o.insert(QStringLiteral("PointLevel"), nPointLevel);
    return o;
}

QJsonObject ModeSwitch(bool bReview)
{
    QJsonObject o;
    o.insert(QStringLiteral("Cmd"), QStringLiteral("ModeSwitch"));
    o.insert(QStringLiteral("Type"), bReview);
    return o;
}

namespace {
const char* const kGroups[4] = {"IPC", "Alarm", "Door", "HotZone"};

QJsonObject Grouped(const QString& strCmd, const QList<Marker>& lst, QJsonObject (*record)(const Marker&))
{
    QJsonArray a[4];
    for (const Marker& m : lst) {
        const int n = (m.nMarkerType >= 0 && m.nMarkerType <= 3) ? m.nMarkerType : 3;
        a[n].append(record(m));
    }
    QJsonObject o;
    o.insert(QStringLiteral("Cmd"), strCmd);
    for (int i = 0; i < 4; ++i)
        o.insert(QLatin1String(kGroups[i]), a[i]);
    return o;
}
} // namespace

QJsonObject InitMarkers(const QList<Marker>& lstMarkers)
{
    return Grouped(QStringLiteral("InitMarkers"), lstMarkers, &MarkerRecord);
}

QJsonObject AddHotspot(const Marker& m)
{
    QJsonObject o = MarkerRecord(m);
    o.insert(QStringLiteral("Cmd"), QStringLiteral("AddHotspot"));
    return o;
}

QJsonObject UpdateRedPoint(const QList<Marker>& lstAlarmed)
{
    return Grouped(QStringLiteral("UpdateRedPoint"), lstAlarmed, &AlarmDotRecord);
}

QJsonObject Locate(qint64 lId, bool bHasPic, const QString& strPicUrl, const Marker* pMarker)
{
    QJsonObject o;
    o.insert(QStringLiteral("Cmd"), QStringLiteral("Locate"));
    o.insert(QStringLiteral("PointId"), double(lId));
    if (bHasPic)
        o.insert(QStringLiteral("PicUrl"), strPicUrl);
    if (pMarker) {
        o.insert(QStringLiteral("Type"), pMarker->bMap ? 1 : 0);
        o.insert(QStringLiteral("Lon"), std::isfinite(pMarker->dLon) ? pMarker->dLon : 0.0);
        o.insert(QStringLiteral("Lat"), std::isfinite(pMarker->dLat) ? pMarker->dLat : 0.0);
        o.insert(QStringLiteral("MarkerType"), pMarker->nMarkerType);
    }
    return o;
}

QJsonObject DeleteMarker(qint64 lId)
{
    QJsonObject o;
    o.insert(QStringLiteral("Cmd"), QStringLiteral("DeleteMarker"));
    o.insert(QStringLiteral("ID"), double(lId));
    return o;
}

QJsonObject ChannelTypeSwitch(const QList<int>& lstTypes)
{
    QJsonArray a;
    for (int n : lstTypes)
        a.append(n);
    QJsonObject o;
    o.insert(QStringLiteral("Cmd"), QStringLiteral("ChannelTypeSwitch"));
    o.insert(QStringLiteral("Type"), a);
    return o;
}

QJsonObject Simple(const QString& strCmd)
{
    QJsonObject o;
    o.insert(QStringLiteral("Cmd"), strCmd);
    return o;
}

QJsonObject DropPoint(double dX, double dY)
{
    QJsonObject o;
    o.insert(QStringLiteral("Cmd"), QStringLiteral("DropPoint"));
    o.insert(QStringLiteral("XCoordinate"), dX);
    o.insert(QStringLiteral("YCoordinate"), dY);
    return o;
}

QJsonObject DeleteHotspotReply(int nCode, const QJsonValue& data)
{
    QJsonObject o;
    o.insert(QStringLiteral("Response"), QStringLiteral("DeleteHotspot"));
    o.insert(QStringLiteral("Result"), nCode == 0);
    o.insert(QStringLiteral("Code"), nCode);
    o.insert(QStringLiteral("Data"), data);
    return o;
}

ModifyPoints ReadModifyPoints(const QJsonObject& o)
{
    ModifyPoints m;
    m.lId = ReadId(o.value(QLatin1String("ID")));
    m.lParentId = ReadId(o.value(QLatin1String("PID")));
    m.nType = ReadInt(o.value(QLatin1String("Type")));
    m.lLinkId = ReadId(o.value(QLatin1String("LinkID")));
    m.nStyle = ReadInt(o.value(QLatin1String("Style")));
    m.strPicUrl = ReadText(o.value(QLatin1String("PicUrl")));
    m.dLon = ReadNumber(o.value(QLatin1String("Lon")));
    m.dLat = ReadNumber(o.value(QLatin1String("Lat")));
    m.strName = ReadText(o.value(QLatin1String("Name")));
    m.bMove = ReadBool(o.value(QLatin1String("Move")));
    return m;
}

QList<SelectedPoint> ReadPointList(const QJsonValue& v)
{
    QList<SelectedPoint> lst;
    const QJsonArray a = v.toArray();
    for (const QJsonValue& e : a) {
        if (!e.isObject())
            continue;
        const QJsonObject p = e.toObject();
        SelectedPoint s;
        s.lId = ReadId(p.value(QLatin1String("ID")));
        s.nPosX = ReadInt(p.value(QLatin1String("PosX")));
        s.nPosY = ReadInt(p.value(QLatin1String("PosY")));
        lst << s;
    }
    return lst;
}

ZoomCenter ReadZoomCenter(const QJsonObject& o)
{
    ZoomCenter z;
    z.dLon = ReadNumber(o.value(QLatin1String("Lon")));
    z.dLat = ReadNumber(o.value(QLatin1String("Lat")));
    z.nZoom = ReadInt(o.value(QLatin1String("Zoom")));
    return z;
}

} // namespace GisMessages
