/*
 * Turns the map part of a site description into database rows in two passes. ParseSite collects
 * the channels, plans and icons that may be referred to and checks the whole tree against them
 * before it hands out a Site. InsertSite then writes pictures, settings and elements through
 * Writer, which remembers new row ids by key so that later rows can link to earlier ones. The
 * second pass relies on the checks of the first, so it needs a Site that ParseSite accepted. Both
 * stop at the first error and pass its text back.
 */
#include "emapsite.h"

#include "emapplan.h"
#include "svc/emap/beans_emap.h"
#include "svc/core/beans_core.h"
#include "svc/core/queryrun.h"

#include <QHash>
#include <QRectF>
#include <QJsonDocument>
#include <QList>
#include <QPair>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>

namespace {

// What a reference may point at. ParseSite fills it from devices, maps and icons and checks the
// elements last, so the order of the sections in the JSON does not matter but the order of these
// steps does.
struct Refs
{
    QHash<QString, QSize> maps;             // key -> picture size
    QHash<QString, int> icons;              // key -> kind
    QSet<qint64> channels;                  // channel ids of the site
};

// Gives false, so that a check can set the error and leave in one return statement.
bool fail(QString& error, const QString& text)
{
    error = text;
    return false;
}

// Takes exactly two finite numbers. When the shape is wrong a and b stay as the caller set them,
// so callers start them at 0.
bool readPair(const QJsonValue& v, double& a, double& b)
{
    const QJsonArray arr = v.toArray();
    if (arr.size() != 2 || !arr[0].isDouble() || !arr[1].isDouble())
        return false;
    a = arr[0].toDouble();
    b = arr[1].toDouble();
    return std::isfinite(a) && std::isfinite(b);
}

// A missing name passes only where it is optional; a name that is present must hold more than
// spaces even there. The length is counted before trimming, so outer spaces use up the limit.
bool checkName(const QJsonObject& o, const QString& path, bool required, QString& error)
{
    const QJsonValue v = o.value(QStringLiteral("name"));
    if (v.isUndefined() && !required)
        return true;
    const QString name = v.toString();
    if (!v.isString() || name.trimmed().isEmpty() || name.size() > EMAP_MAX_NAME)
        return fail(error, QStringLiteral("%1.name must be a text of 1 to %2 characters").arg(path).arg(EMAP_MAX_NAME));
    return true;
}

// A missing or non-boolean entry reads as false, and such an element needs a plan.
bool isGis(const QJsonObject& m)
{
    return m.value(QStringLiteral("gis")).toBool();
}

// Both entries are optional. An icon that is not a text reads as an empty key, which ParseSite
// never registers, so it is refused like an unknown one.
bool checkLook(const QJsonObject& o, const QString& path, const Refs& refs, QString& error)
{
    const QJsonValue color = o.value(QStringLiteral("color"));
    if (!color.isUndefined() && (!color.isDouble() || color.toInt() < 0 || color.toInt() > EMAP_MAX_COLOR))
        return fail(error, QStringLiteral("%1.color must be 0..%2").arg(path).arg(EMAP_MAX_COLOR));
    const QJsonValue icon = o.value(QStringLiteral("icon"));
    if (!icon.isUndefined() && !refs.icons.contains(icon.toString()))
        return fail(error, QStringLiteral("%1.icon names no icon of emap.icons").arg(path));
    return true;
}

// Checks one map and, through its zones, the tree below it. The depth is tested first, so nested
// input cannot drive the recursion more than one step past the limit. path grows on the way down,
// for example to emap.elements[0].zones[2].spots[1], and so the error names the exact entry.
bool checkMap(const QJsonObject& m, const QString& path, int depth, const Refs& refs, QString& error)
{
    if (depth > EMAP_MAX_LEVEL)
        return fail(error, QStringLiteral("%1 lies deeper than %2 levels").arg(path).arg(EMAP_MAX_LEVEL));
    if (!checkName(m, path, true, error) || !checkLook(m, path, refs, error))
        return false;
    // The geographic map: a top-level element without a plan, positions in
    // degrees of longitude and latitude.
    const bool gis = isGis(m);
    if (gis && depth > 0)
        return fail(error, QStringLiteral("%1: only a top-level element can be the geographic map").arg(path));
    const QString key = m.value(QStringLiteral("map")).toString();
    if (!gis && !refs.maps.contains(key))
        return fail(error, QStringLiteral("%1.map names no plan of maps").arg(path));
    const QSize size = refs.maps.value(key);
    // The edges count as inside: on a plan of 800 by 600 pixels [0, 0] and [800, 600] pass, [801,
    // 600] does not.
    const QRectF bounds = gis ? QRectF(-180, -90, 360, 180) : QRectF(0, 0, size.width(), size.height());
    auto inside = [&bounds](double x, double y) {
        return x >= bounds.left() && y >= bounds.top() && x <= bounds.right() && y <= bounds.bottom();
    };
    const QJsonValue view = m.value(QStringLiteral("view"));
    if (!view.isUndefined()) {
        const QJsonArray a = view.toArray();
        // toInt gives 0 for a number with a fraction, so a zoom of 350.5 falls below 300 and is
        // refused.
        if (a.size() != 3 || !a[0].isDouble() || !a[1].isDouble() || !a[2].isDouble() || a[2].toInt() < 300
            || a[2].toInt() > 450)
            return fail(error, QStringLiteral("%1.view must be [x, y, zoom] with a zoom of 300..450").arg(path));
    }
    // A top-level element lies on nothing and needs no position. Whether a zone's position falls
    // on the plan is tested by its parent, in the zone loop below.
    if (depth > 0) {
        double x = 0, y = 0;
        if (!readPair(m.value(QStringLiteral("pos")), x, y))
            return fail(error, QStringLiteral("%1.pos must be [x, y]").arg(path));
    }
    // Held for this map alone: a channel may stand on several maps, but once on each.
    QSet<qint64> placed;
    const QJsonArray spots = m.value(QStringLiteral("spots")).toArray();
    for (int i = 0; i < spots.size(); ++i) {
        const QJsonObject s = spots[i].toObject();
        const QString sp = QStringLiteral("%1.spots[%2]").arg(path).arg(i);
        // Going through QVariant keeps ids beyond the range of int, which toInt would turn into 0.
        const qint64 dev = s.value(QStringLiteral("device")).toVariant().toLongLong();
        const qint64 no = s.value(QStringLiteral("no")).toVariant().toLongLong();
        const qint64 chn = MakeChnId(no, dev);
        if (!refs.channels.contains(chn))
            return fail(error, QStringLiteral("%1 names no channel of devices").arg(sp));
        if (placed.contains(chn))
            return fail(error, QStringLiteral("%1: the channel is on this map already").arg(sp));
        placed.insert(chn);
        double x = 0, y = 0;
        if (!readPair(s.value(QStringLiteral("pos")), x, y) || !inside(x, y))
            return fail(error, QStringLiteral("%1.pos must be [x, y] on the plan").arg(sp));
        if (!checkName(s, sp, false, error) || !checkLook(s, sp, refs, error))
            return false;
    }
    const QJsonArray zones = m.value(QStringLiteral("zones")).toArray();
    for (int i = 0; i < zones.size(); ++i) {
        const QString zp = QStringLiteral("%1.zones[%2]").arg(path).arg(i);
        const QJsonObject z = zones[i].toObject();
        double x = 0, y = 0;
        // A position that cannot be read is passed over here, since the checkMap call below
        // reports it with a text of its own.
        if (readPair(z.value(QStringLiteral("pos")), x, y) && !inside(x, y))
            return fail(error, QStringLiteral("%1.pos must be [x, y] on the plan").arg(zp));
        if (!checkMap(z, zp, depth + 1, refs, error))
            return false;
    }
    return true;
}

// Carries the state of one InsertSite call. db and error refer to the caller's objects, so a
// Writer must not outlive that call. The id and size tables have to be filled before Element runs,
// because it looks keys up without reporting a missing one.
struct Writer
{
    QSqlDatabase& db;
    QString& error;
    QHash<QString, qint64> mapIds;
    QHash<QString, qint64> iconIds;
    QHash<QString, QSize> sizes;
    QHash<qint64, QString> channelNames;

    // An error text that is already set is kept; when there is none, for example after a failed
    // prepare, the query's own text is taken. id is written only on success.
    bool Run(const QString& sql, const QVariantList& values, qint64* id = nullptr)
    {
        QSqlQuery q(db);
        if (!q.prepare(sql) || !RunWithValues(q, values, error)) {
            if (error.isEmpty())
                error = q.lastError().text();
            return false;
        }
        if (id)
            *id = q.lastInsertId().toLongLong();
        return true;
    }

    // -1 stands for no icon, the value CEmapStore stores for it too.
    qint64 Icon(const QJsonObject& o) const
    {
        const QString key = o.value(QStringLiteral("icon")).toString();
        return iconIds.value(key, -1);
    }

    // Positions in the file are picture pixels from the top left; the
    // store keeps scene units, origin at the picture's centre.
    // On the geographic map (no picture, link 0) positions stay degrees.
    // A known id: the element's row is there already, only its contents
    // are written.
    bool Element(const QJsonObject& m, qint64 parent, const QSize& parentSize, bool parentGis = false,
                 qint64 known = 0)
    {
        const QString key = m.value(QStringLiteral("map")).toString();
        const bool gis = isGis(m);
        double x = 0, y = 0;
        // readPair has to run before parentGis is tested: on the geographic map it still fills x
        // and y with degrees, and only the shift is left out. On a plan of 800 by 600 a position
        // of [100, 50] becomes -300, -250.
        if (parent != 0 && readPair(m.value(QStringLiteral("pos")), x, y) && !parentGis) {
            x -= parentSize.width() / 2.0;
            y -= parentSize.height() / 2.0;
        }
        const QJsonArray view = m.value(QStringLiteral("view")).toArray();
        qint64 id = known;
        // A known id skips the INSERT through the short circuit. A missing view is stored as three
        // zeros, since at() past the end gives an undefined value and toInt turns that into 0.
        if (id == 0
            && !Run(QStringLiteral("INSERT INTO emap_elements (parent_id, name, is_map, link_id, pos_x, pos_y, icon_id,"
                                " color, cloud, view_x, view_y, view_zoom) VALUES (?, ?, 1, ?, ?, ?, ?, ?, 0, ?, ?, ?)"),
                 {parent, m.value(QStringLiteral("name")).toString(), gis ? 0 : mapIds.value(key), x, y, Icon(m),
                  m.value(QStringLiteral("color")).toInt(), view.at(0).toInt(), view.at(1).toInt(),
                  view.at(2).toInt()},
                 &id))
            return false;
        // What lies on this map is shifted by half of this map's size, not by that of its parent.
        const QSize size = gis ? QSize() : sizes.value(key);
        const double ox = gis ? 0.0 : size.width() / 2.0;
        const double oy = gis ? 0.0 : size.height() / 2.0;
        // Hot spots before the zones: the plan's own cameras come first.
        for (const QJsonValue& v : m.value(QStringLiteral("spots")).toArray()) {
            const QJsonObject s = v.toObject();
            const qint64 chn = MakeChnId(s.value(QStringLiteral("no")).toVariant().toLongLong(),
                                         s.value(QStringLiteral("device")).toVariant().toLongLong());
            QString name = s.value(QStringLiteral("name")).toString();
            // The spot's own name comes first, then the channel's cut to the limit, then the
            // channel id as digits, so the row does not get an empty name.
            if (name.isEmpty())
                name = channelNames.value(chn).left(EMAP_MAX_NAME);
            if (name.isEmpty())
                name = QString::number(chn);
            double sx = 0, sy = 0;
            // The result is not looked at, because ParseSite refuses a spot without a readable
            // position.
            readPair(s.value(QStringLiteral("pos")), sx, sy);
            if (!Run(QStringLiteral("INSERT INTO emap_elements (parent_id, name, is_map, link_id, pos_x, pos_y,"
                                    " icon_id, color, cloud) VALUES (?, ?, 0, ?, ?, ?, ?, ?, 0)"),
                     {id, name, chn, sx - ox, sy - oy, Icon(s),
                      s.value(QStringLiteral("color")).toInt()}))
                return false;
        }
        for (const QJsonValue& v : m.value(QStringLiteral("zones")).toArray()) {
            if (!Element(v.toObject(), id, size, gis))
                return false;
        }
        return true;
    }
};

} // namespace

// out is emptied first and filled at the very end, so it holds nothing after an error. A
// description with neither section is accepted and gives an empty Site, which InsertSite passes
// over.
bool CEmapSite::ParseSite(const QJsonObject& root, Site& out, QString& error)
{
    out = Site();
    const QJsonValue mapsValue = root.value(QStringLiteral("maps"));
    const QJsonValue emapValue = root.value(QStringLiteral("emap"));
    if (mapsValue.isUndefined() && emapValue.isUndefined())
        return true;
    if (!mapsValue.isUndefined() && !mapsValue.isArray())
        return fail(error, QStringLiteral("site.maps must be a list"));
    if (!emapValue.isUndefined() && !emapValue.isObject())
        return fail(error, QStringLiteral("site.emap must be an object"));
    Refs refs;
    // The ids are built by the same MakeChnId call as in checkMap and Writer; otherwise no spot
    // would find its channel.
    for (const QJsonValue& d : root.value(QStringLiteral("devices")).toArray()) {
        const QJsonObject o = d.toObject();
        const qint64 dev = o.value(QStringLiteral("id")).toVariant().toLongLong();
        for (const QJsonValue& c : o.value(QStringLiteral("channels")).toArray())
            refs.channels.insert(MakeChnId(c.toObject().value(QStringLiteral("no")).toVariant().toLongLong(), dev));
    }
    const QJsonArray maps = mapsValue.toArray();
    for (int i = 0; i < maps.size(); ++i) {
        const QString path = QStringLiteral("maps[%1]").arg(i);
        const QJsonObject m = maps[i].toObject();
        const QString key = m.value(QStringLiteral("key")).toString();
        if (key.isEmpty() || refs.maps.contains(key))
            return fail(error, QStringLiteral("%1.key must be a text used once").arg(path));
        if (!checkName(m, path, true, error) || !CEmapPlan::Validate(m, PIC_TYPE_MAP, path, error))
            return false;
        const QJsonArray size = m.value(QStringLiteral("size")).toArray();
        // The size becomes the bounds for positions on this plan, so the plan is registered after
        // its own checks have passed.
        refs.maps.insert(key, QSize(size[0].toInt(), size[1].toInt()));
    }
    const QJsonObject emap = emapValue.toObject();
    const QJsonValue settings = emap.value(QStringLiteral("settings"));
    if (!settings.isUndefined()) {
        const QJsonObject s = settings.toObject();
        // The defaults lie outside the ranges tested below, so a missing or wrongly typed entry
        // fails with the same error as a bad value.
        const double lon = s.value(QStringLiteral("centerLon")).toDouble(1000);
        const double lat = s.value(QStringLiteral("centerLat")).toDouble(1000);
        const int type = s.value(QStringLiteral("mapType")).toInt(-1);
        if (!settings.isObject() || lon < -180 || lon > 180 || lat < -90 || lat > 90 || type < 0 || type > 1)
            return fail(error, QStringLiteral("emap.settings needs mapType 0 or 1, centerLon -180..180 and"
                                              " centerLat -90..90"));
    }
    const QJsonArray icons = emap.value(QStringLiteral("icons")).toArray();
    for (int i = 0; i < icons.size(); ++i) {
        const QString path = QStringLiteral("emap.icons[%1]").arg(i);
        const QJsonObject ic = icons[i].toObject();
        const QString key = ic.value(QStringLiteral("key")).toString();
        const int kind = ic.value(QStringLiteral("kind")).toInt(-1);
        if (key.isEmpty() || refs.icons.contains(key))
            return fail(error, QStringLiteral("%1.key must be a text used once").arg(path));
        // A missing kind was read as -1 and fails here, and so does 0, the kind of a map picture.
        if (kind < PIC_TYPE_HOTZONE || kind > PIC_TYPE_ACCESS)
            return fail(error, QStringLiteral("%1.kind must be 1..5").arg(path));
        if (!checkName(ic, path, true, error))
            return false;
        refs.icons.insert(key, kind);
    }
    const QJsonArray elements = emap.value(QStringLiteral("elements")).toArray();
    int gisCount = 0;
    for (int i = 0; i < elements.size(); ++i) {
        if (!checkMap(elements[i].toObject(), QStringLiteral("emap.elements[%1]").arg(i), 0, refs, error))
            return false;
        // Counting the top level is enough, as checkMap refuses a geographic map further down.
        if (isGis(elements[i].toObject()) && ++gisCount > 1)
            return fail(error, QStringLiteral("emap.elements[%1]: there is one geographic map only").arg(i));
    }
    out.maps = maps;
    out.emap = emap;
    return true;
}

// Pictures and icons go first because elements store their row ids. Nothing is undone here, so on
// false the caller has to roll back the rows already written.
bool CEmapSite::InsertSite(QSqlDatabase& db, const Site& site, QString& error)
{
    if (site.maps.isEmpty() && site.emap.isEmpty())
        return true;
    Writer w{db, error, {}, {}, {}, {}};
    for (const QJsonValue& v : site.maps) {
        const QJsonObject m = v.toObject();
        const QString key = m.value(QStringLiteral("key")).toString();
        QJsonObject plan = m;
        // The key only links entries within the description and is not stored. The row gets a plan
        // but no image data; CEmapStore::Picture draws it when the file is needed.
        plan.remove(QStringLiteral("key"));
        qint64 id = 0;
        if (!w.Run(QStringLiteral("INSERT INTO emap_pictures (kind, name, system, plan) VALUES (0, ?, 0, ?)"),
                   {m.value(QStringLiteral("name")).toString(),
                    QString::fromUtf8(QJsonDocument(plan).toJson(QJsonDocument::Compact))},
                   &id))
            return false;
        w.mapIds.insert(key, id);
        const QJsonArray size = m.value(QStringLiteral("size")).toArray();
        w.sizes.insert(key, QSize(size[0].toInt(), size[1].toInt()));
    }
    for (const QJsonValue& v : site.emap.value(QStringLiteral("icons")).toArray()) {
        const QJsonObject ic = v.toObject();
        QJsonObject look = ic;
        look.remove(QStringLiteral("key"));
        qint64 id = 0;
        // system is 1 for these, and CEmapStore::DeletePicture refuses to delete such pictures.
        if (!w.Run(QStringLiteral("INSERT INTO emap_pictures (kind, name, system, plan) VALUES (?, ?, 1, ?)"),
                   {ic.value(QStringLiteral("kind")).toInt(), ic.value(QStringLiteral("name")).toString(),
                    QString::fromUtf8(QJsonDocument(look).toJson(QJsonDocument::Compact))},
                   &id))
            return false;
        w.iconIds.insert(ic.value(QStringLiteral("key")).toString(), id);
    }
    const QJsonValue settings = site.emap.value(QStringLiteral("settings"));
    if (settings.isObject()) {
        const QJsonObject s = settings.toObject();
        // Needs the row with id 1 to exist, as an UPDATE without a match changes nothing and is no
        // error. Missing levels are stored as 0.
        if (!w.Run(QStringLiteral("UPDATE emap_config SET map_type = ?, center_lat = ?, center_lon = ?,"
                                  " init_level = ?, point_level = ? WHERE id = 1"),
                   {s.value(QStringLiteral("mapType")).toInt(), s.value(QStringLiteral("centerLat")).toDouble(),
                    s.value(QStringLiteral("centerLon")).toDouble(), s.value(QStringLiteral("initLevel")).toInt(),
                    s.value(QStringLiteral("pointLevel")).toInt()}))
            return false;
    }
    // Channel names for spots that carry none.
    QSqlQuery names(db);
    // The channels must be in their table by now, or the nameless spots get their channel ids as
    // names.
    if (!names.exec(QStringLiteral("SELECT id, name FROM channels"))) {
        error = names.lastError().text();
        return false;
    }
    while (names.next())
        w.channelNames.insert(names.value(0).toLongLong(), names.value(1).toString());
    // The geographic map's element comes first (lowest id), its contents
    // last: a channel also placed on a plan is found there first.
    const QJsonArray elements = site.emap.value(QStringLiteral("elements")).toArray();
    // Example: the geographic element gets id 1, the plans and their contents 2 to 20, its own
    // spots 21 and up. CEmapStore::SpotOfChannel takes the lowest spot id, so a channel with spots
    // 7 and 25 is found at 7, on the plan.
    QList<QPair<QJsonObject, qint64>> gisElements;
    for (const QJsonValue& v : elements) {
        const QJsonObject m = v.toObject();
        if (!isGis(m))
            continue;
        qint64 id = 0;
        if (!w.Run(QStringLiteral("INSERT INTO emap_elements (parent_id, name, is_map, link_id, pos_x, pos_y,"
                                  " icon_id, color, cloud) VALUES (0, ?, 1, 0, 0, 0, ?, ?, 0)"),
                   {m.value(QStringLiteral("name")).toString(), w.Icon(m), m.value(QStringLiteral("color")).toInt()},
                   &id))
            return false;
        gisElements.append({m, id});
    }
    for (const QJsonValue& v : elements) {
        if (!isGis(v.toObject()) && !w.Element(v.toObject(), 0, QSize()))
            return false;
    }
    for (const auto& g : gisElements) {
        if (!w.Element(g.first, 0, QSize(), false, g.second))
            return false;
    }
    return true;
}
