/*
 * Turns the "walls" and "devices" lists of a site's JSON object into checked Site records, then
 * writes such records into the database. ParseSite touches no database: it builds a map of channel
 * types from the same JSON, walks walls, windows and sub-windows, then reads the decoder keys of
 * the devices, and stops at the first bad value with an error that names its path. InsertSite
 * takes the finished Site and runs prepared statements on the caller's connection. The wall and
 * channel rows must already be there, because it updates the former and copies values from the
 * latter.
 */
#include "wallstore.h"

#include "screenpowerstore.h"

#include "svc/commonutil.h"
#include "svc/core/jsonitems.h"
#include "svc/core/queryrun.h"
#include "svc/resultcode.h"
#include "svc/core/store.h"
#include "svc/view/viewstore.h"
#include "svc/core/svcconfig.h"
#include "wall_layouts.h"
#include "wallseqstore.h"
#include "wallaudiostore.h"
#include "wallpicturestore.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include "wallstore_p.h"

using namespace wallstore_p;

// ---- site file ------------------------------------------------------------------------

namespace {

// A list of whole numbers min..max with exactly count entries.
bool pixelList(const QJsonObject& o, const char* key, const QString& path, int count, QList<int>& out, QString& error)
{
    // An empty list passes and leaves out empty, meaning that no sizes were given. ParseSite
    // refuses that later only when sizeSet is 1.
    QJsonArray list;
    if (!JsonList(o, key, path, false, list, error))
        return false;
    out.clear();
    if (list.isEmpty())
        return true;
    // count is the wall's number of columns or rows, so a wall of 3 columns takes exactly 3
    // columnWidths or none.
    if (list.size() != count)
        return JsonFail(error, QStringLiteral("%1.%2 must list %3 entries").arg(path, QLatin1String(key)).arg(count));
    for (const QJsonValue& v : list) {
        qint64 n = 0;
        if (!JsonWhole(v, 1, 16384, n))
            return JsonFail(error, QStringLiteral("%1.%2 must hold whole numbers from 1 to 16384")
                                       .arg(path, QLatin1String(key)));
        out << static_cast<int>(n);
    }
    return true;
}

// Reads one sub-window entry. The file names its source by device and channel number; the pair
// becomes one channel id, and the type comes from the channels map rather than from the entry
// itself. On failure s may be half filled, and parseWindow drops it.
bool parseSubWnd(const QJsonObject& obj, const QString& path, int count, qint64 decoder,
                 const QHash<qint64, int>& channels, CWallStore::SiteSubWnd& s, QString& error)
{
    qint64 device = 0, no = 0;
    // index must lie within the window's layout: with count 5 it runs from 0 to 4. The qMax keeps
    // the upper limit from falling to -1 when count is 0.
    if (!JsonInt(obj, "index", path, 0, qMax(0, count - 1), true, 0, s.index, error)
        || !JsonInt(obj, "device", path, qint64(1), kMaxId, true, qint64(0), device, error)
        || !JsonInt(obj, "no", path, qint64(1), kMaxId, true, qint64(0), no, error)
        || !JsonInt(obj, "stream", path, 0, STREAM_TYPE_AUTO, false, 0, s.stream, error))
        return false;
    // The range check above accepts one unbroken span, so this second test is what refuses the
    // numbers between 2 and the automatic stream.
    if (!wallValidStream(s.stream))
        return JsonFail(error, QStringLiteral("%1.stream must be 0, 1, 2 or 10").arg(path));
    s.chnId = MakeChnId(no, device);
    const auto it = channels.constFind(s.chnId);
    if (it == channels.constEnd())
        return JsonFail(error, QStringLiteral("%1: device %2 has no channel %3").arg(path).arg(device).arg(no));
    s.chnType = it.value();
    // A local input is accepted only from the decoder that drives this wall. Its stream is forced
    // to 0 whatever valid number the file gave.
    if (isLocalInput(s.chnType)) {
        if (device != decoder)
            return JsonFail(error, QStringLiteral("%1: a local input must be one of the wall's decoder").arg(path));
        s.stream = 0;
    } else if (s.chnType != CHANNEL_TYPE_VIDEO) {
        return JsonFail(error,
                        QStringLiteral("%1: channel %2 of device %3 is neither a video channel nor a local input")
                            .arg(path)
                            .arg(no)
                            .arg(device));
    }
    return true;
}

// Reads one window and its sub-windows into w. Layouts stop below VLAYOUT_CUSTOM_FIRST, since
// counting the sub-windows of a custom layout needs a CStore and the parser has none.
bool parseWindow(const QJsonObject& obj, const QString& path, int rows, int columns, qint64 decoder,
                 const QHash<qint64, int>& channels, CWallStore::SiteWnd& w, QString& error)
{
    QJsonArray area, subs;
    if (!JsonInt(obj, "id", path, 1, 0x7fffffff, true, 0, w.id, error)
        || !JsonInt(obj, "no", path, 0, 0x7fffffff, false, 0, w.no, error)
        || !JsonInt(obj, "layout", path, 0, VLAYOUT_CUSTOM_FIRST - 1, false, 0, w.layout, error)
        || !JsonInt(obj, "layer", path, 0, 0x7fffffff, false, 0, w.layer, error)
        || !JsonInt(obj, "locked", path, 0, 1, false, 0, w.locked, error)
        || !JsonList(obj, "area", path, false, area, error)
        || !JsonList(obj, "subWindows", path, false, subs, error))
        return false;
    // A missing number and an explicit 0 mean the same: a window with id 7 and no "no" gets number
    // 7.
    if (w.no == 0)
        w.no = w.id;
    // Columns give the width and rows the height: 2 rows and 3 columns make a wall 3 *
    // WALL_POS_UNITS wide and 2 * WALL_POS_UNITS high. Both limits serve the error text here;
    // areaOnWall does the test.
    const double maxX = double(columns) * WALL_POS_UNITS, maxY = double(rows) * WALL_POS_UNITS;
    double v[4] = {0, 0, 0, 0};
    bool ok = area.size() == 4;
    // ok starts false unless there are four entries, so area.at(i) is never read past the end. The
    // loop also stops at the first entry that is not a number, and then areaOnWall is not called.
    for (int i = 0; ok && i < 4; ++i) {
        ok = area.at(i).isDouble();
        v[i] = area.at(i).toDouble();
    }
    ok = ok && areaOnWall(QRectF(v[0], v[1], v[2], v[3]), columns, rows);
    if (!ok)
        return JsonFail(error, QStringLiteral("%1.area must be [x, y, width, height] inside the wall (%2 x %3 units)")
                                   .arg(path)
                                   .arg(maxX)
                                   .arg(maxY));
    w.x = v[0];
    w.y = v[1];
    w.w = v[2];
    w.h = v[3];
    const int count = CWallStore::BuiltInSubWindowCount(w.layout);
    QSet<int> used;
    for (int s = 0; s < subs.size(); ++s) {
        const QString spath = QStringLiteral("%1.subWindows[%2]").arg(path).arg(s);
        QJsonObject sobj;
        CWallStore::SiteSubWnd sub;
        if (!JsonObjectAt(subs, s, spath, sobj, error) || !parseSubWnd(sobj, spath, count, decoder, channels, sub, error))
            return false;
        // Two entries for one index would ask InsertSite for two rows of the same sub-window, so
        // the second is refused.
        if (used.contains(sub.index))
            return JsonFail(error, QStringLiteral("%1.index %2 is listed twice").arg(spath).arg(sub.index));
        used.insert(sub.index);
        w.subWnds.push_back(sub);
    }
    return true;
}

// A list of whole numbers from min to max, each once.
bool numberList(const QJsonObject& o, const char* key, const QString& path, int min, int max, QList<int>& out,
                QString& error)
{
    // Unlike pixelList this takes a list of any length but no repeats: 1, 2 passes and 1, 1 fails.
    // The out.contains test runs only after JsonWhole has set n.
    QJsonArray list;
    if (!JsonList(o, key, path, false, list, error))
        return false;
    out.clear();
    for (const QJsonValue& v : list) {
        qint64 n = 0;
        if (!JsonWhole(v, min, max, n) || out.contains(static_cast<int>(n)))
            return JsonFail(error, QStringLiteral("%1.%2 must list different whole numbers from %3 to %4")
                                       .arg(path, QLatin1String(key))
                                       .arg(min)
                                       .arg(max));
        out << static_cast<int>(n);
    }
    return true;
}

// The keys "wallLayouts" (the split layouts the decoder's windows offer, of
// the wall layouts) and "osd" ({"support", "kinds", "windowCode"}) of a
// decoder; false with error on a bad value or on another kind of device.
bool parseDecoder(const QJsonObject& obj, const QString& path, CWallStore::SiteDecoder& d, bool& present,
                  QString& error)
{
    // present is separate from the return value: a device with neither key returns true with
    // present false, and ParseSite then stores no decoder record for it.
    d.hasLayouts = obj.contains(QLatin1String("wallLayouts"));
    d.hasOsd = obj.contains(QLatin1String("osd"));
    present = d.hasLayouts || d.hasOsd;
    if (!present)
        return true;
    // The default -1 lies outside the accepted 0 to 1000, so it marks a missing "class". A class
    // that is given decides alone; kind counts only without one. With no class, kind 128 passes as
    // a decoder; with another device class, kind 128 is refused.
    int devClass = -1, kind = 0;
    if (!JsonInt(obj, "id", path, qint64(1), kMaxId, true, qint64(0), d.id, error)
        || !JsonInt(obj, "kind", path, 0, 0x7fffffff, false, 0, kind, error)
        || !JsonInt(obj, "class", path, 0, 1000, false, -1, devClass, error))
        return false;
    const bool decoder = devClass == DEVICE_TYPE_DECODER
                         || (devClass < 0 && (kind == 4 || kind == 128 || kind == 132 || kind == 136 || kind == 512));
    if (!decoder)
        return JsonFail(error, QStringLiteral("%1: wallLayouts and osd belong to decoders only").arg(path));
    if (d.hasLayouts) {
        if (!numberList(obj, "wallLayouts", path, 0, VLAYOUT_CUSTOM_FIRST - 1, d.layouts, error))
            return false;
        // numberList checked only the range, and not each number in it has to be a layout that a
        // wall window offers. Each one is therefore looked up in WallLayoutItems.
        const std::list<tagVideoLayout> items = WallLayoutItems();
        for (int layout : qAsConst(d.layouts)) {
            if (std::find(items.begin(), items.end(), static_cast<tagVideoLayout>(layout)) == items.end())
                return JsonFail(error, QStringLiteral("%1.wallLayouts: %2 is no layout of a wall window")
                                           .arg(path)
                                           .arg(layout));
        }
    }
    if (d.hasOsd) {
        // The key is known to exist here, so a null or a plain number under "osd" is an error and
        // not the same as leaving the key out.
        const QJsonValue value = obj.value(QLatin1String("osd"));
        if (!value.isObject())
            return JsonFail(error, QStringLiteral("%1.osd must be an object").arg(path));
        const QJsonObject osd = value.toObject();
        const QString osdPath = path + QStringLiteral(".osd");
        if (!JsonInt(osd, "support", osdPath, 0, 1, true, 0, d.osdSupport, error)
            || !JsonInt(osd, "windowCode", osdPath, 0, 1, false, 0, d.wndCode, error)
            || !numberList(osd, "kinds", osdPath, 1, 255, d.osdKinds, error))
            return false;
        if (d.osdKinds.size() > tagOsdCapabilities::MAX_KINDS)
            return JsonFail(error, QStringLiteral("%1.kinds may list at most %2 kinds")
                                       .arg(osdPath)
                                       .arg(int(tagOsdCapabilities::MAX_KINDS)));
    }
    return true;
}

} // namespace

bool CWallStore::ParseSite(const QJsonObject& root, Site& out, QString& error)
{
    // out is emptied first and filled only by the move at the end, so a failed parse leaves an
    // empty Site and never a partial one. The channel types are gathered before the walls because
    // the sub-windows are checked against them.
    out = Site();
    const QHash<qint64, int> channels = SiteChannelTypes(root);
    QJsonArray walls;
    if (!JsonList(root, "walls", QStringLiteral("site"), false, walls, error))
        return false;
    Site site;
    for (int i = 0; i < walls.size(); ++i) {
        const QString path = QStringLiteral("walls[%1]").arg(i);
        QJsonObject obj;
        if (!JsonObjectAt(walls, i, path, obj, error))
            return false;
        SiteWall w;
        int rows = 0, columns = 0;
        qint64 decoder = 0;
        QJsonArray size, windows;
        // The order in this chain matters: it runs left to right and stops at the first failure,
        // so rows and columns are already read when the two pixelList calls use them as the wanted
        // lengths.
        if (!JsonInt(obj, "id", path, qint64(1), kMaxId, true, qint64(0), w.id, error)
            || !JsonInt(obj, "rows", path, 1, 64, true, 0, rows, error)
            || !JsonInt(obj, "columns", path, 1, 64, true, 0, columns, error)
            || !JsonInt(obj, "device", path, qint64(1), kMaxId, true, qint64(0), decoder, error)
            || !JsonInt(obj, "sizeSet", path, 0, 1, false, 0, w.sizeSet, error)
            || !JsonInt(obj, "loginState", path, 0, 255, false, 0, w.loginState, error)
            || !JsonList(obj, "screenSize", path, false, size, error)
            || !pixelList(obj, "columnWidths", path, columns, w.colWidths, error)
            || !pixelList(obj, "rowHeights", path, rows, w.rowHeights, error)
            || !JsonList(obj, "windows", path, false, windows, error))
            return false;
        // A missing or null customFormat becomes a null text, which InsertSite stores as an empty
        // one. A number or an object is refused rather than silently read as empty.
        const QJsonValue custom = obj.value(QLatin1String("customFormat"));
        if (!custom.isUndefined() && !custom.isNull() && !custom.isString())
            return JsonFail(error, QStringLiteral("%1.customFormat must be a text").arg(path));
        w.customFmt = custom.toString();
        // Without a screenSize the record keeps its default width and height. The length is tested
        // before the entries, so size.at(1) is not reached on a shorter list.
        if (!size.isEmpty()) {
            qint64 sw = 0;
            qint64 sh = 0;
            if (size.size() != 2 || !JsonWhole(size.at(0), 1, 16384, sw) || !JsonWhole(size.at(1), 1, 16384, sh))
                return JsonFail(error, QStringLiteral("%1.screenSize must be [width, height] in pixels").arg(path));
            w.screenWidth = static_cast<int>(sw);
            w.screenHeight = static_cast<int>(sh);
        }
        if (w.sizeSet == 1 && (w.colWidths.isEmpty() || w.rowHeights.isEmpty()))
            return JsonFail(error, QStringLiteral("%1: sizeSet 1 needs columnWidths and rowHeights").arg(path));
        // Window ids need to be unique within one wall only; the set starts afresh for the next
        // wall.
        QSet<int> ids;
        for (int k = 0; k < windows.size(); ++k) {
            const QString wpath = QStringLiteral("%1.windows[%2]").arg(path).arg(k);
            QJsonObject wobj;
            SiteWnd wnd;
            if (!JsonObjectAt(windows, k, wpath, wobj, error)
                || !parseWindow(wobj, wpath, rows, columns, decoder, channels, wnd, error))
                return false;
            if (ids.contains(wnd.id))
                return JsonFail(error, QStringLiteral("%1.id %2 is used twice").arg(wpath).arg(wnd.id));
            ids.insert(wnd.id);
            w.windows.push_back(wnd);
        }
        site.walls.push_back(w);
    }
    QJsonArray devices;
    if (!JsonList(root, "devices", QStringLiteral("site"), false, devices, error))
        return false;
    for (int i = 0; i < devices.size(); ++i) {
        const QString path = QStringLiteral("devices[%1]").arg(i);
        QJsonObject obj;
        SiteDecoder d;
        bool present = false;
        if (!JsonObjectAt(devices, i, path, obj, error) || !parseDecoder(obj, path, d, present, error))
            return false;
        if (present)
            site.decoders.push_back(d);
    }
    out = std::move(site);
    return true;
}

// Writes a parsed Site on db. It begins and commits no transaction, so after false the caller
// decides what happens to rows written before the failure.
bool CWallStore::InsertSite(QSqlDatabase& db, const Site& site, QString& error)
{
    QSqlQuery wall(db), wnd(db), sub(db);
    // Qt binds a null text as SQL NULL, and joining an empty list gives a null text; COALESCE
    // turns that into ''. A window copies device_id from its wall row. A sub-window takes its id
    // and input state from the channels row, with signal_state 1 only for status 1 and
    // signal_state 0, so a channel id without a row inserts nothing.
    if (!wall.prepare(QStringLiteral("UPDATE walls SET custom_fmt = COALESCE(?, ''), size_set = ?, screen_width = ?,"
                                     " screen_height = ?, col_widths = COALESCE(?, ''), row_heights = COALESCE(?, ''),"
                                     " login_state = ? WHERE id = ?"))
        || !wnd.prepare(QStringLiteral("INSERT INTO wall_windows (wall_id, wnd_id, wnd_no, layout, layer, x, y, width,"
                                       " height, device_id, locked) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?,"
                                       " (SELECT device_id FROM walls WHERE id = ?), ?)"))
        || !sub.prepare(QStringLiteral("INSERT INTO wall_subwindows (wall_id, wnd_id, sub_wnd, chn_id, chn_type, stream,"
                                       " play_type, signal_state, input_state)"
                                       " SELECT ?, ?, ?, id, ?, ?, ?, CASE WHEN status = 1 AND signal_state = 0 THEN 1 ELSE 0 END,"
                                       " interface_type FROM channels WHERE id = ?"))) {
        error = db.lastError().text();
        return false;
    }
    QSqlQuery decoder(db);
    if (!decoder.prepare(QStringLiteral("INSERT INTO decoder_caps (device_id, wall_layouts, osd_support, osd_kinds,"
                                        " wnd_code) VALUES (?, ?, ?, ?, ?)"))) {
        error = db.lastError().text();
        return false;
    }
    for (const SiteDecoder& d : site.decoders) {
        // No "wallLayouts": every wall layout (a null list).
        const QVariant layouts = d.hasLayouts ? QVariant(ListText(d.layouts)) : QVariant(QVariant::String);
        // An empty kinds list is an empty text (the column takes no null).
        const QString kinds = ListText(d.osdKinds);
        if (!RunWithValues(decoder, {d.id, layouts, d.osdSupport, kinds.isNull() ? QStringLiteral("") : kinds, d.wndCode},
                           error))
            return false;
    }
    // The wall is updated before its windows, and each window goes in before its sub-windows. The
    // statements were prepared once above and just get new values per row.
    for (const SiteWall& w : site.walls) {
        if (!RunWithValues(wall, {w.customFmt, w.sizeSet, w.screenWidth, w.screenHeight, ListText(w.colWidths),
                                  ListText(w.rowHeights), w.loginState, w.id},
                           error))
            return false;
        for (const SiteWnd& n : w.windows) {
            // w.id is bound twice: first as wall_id, then for the inner SELECT that fetches the
            // wall's device.
            if (!RunWithValues(wnd, {w.id, n.id, n.no, n.layout, n.layer, n.x, n.y, n.w, n.h, w.id, n.locked}, error))
                return false;
            for (const SiteSubWnd& s : n.subWnds) {
                // Either local input type is stored as CHANNEL_TYPE_LOCAL_INPUT_2 with the local
                // input play type. A video channel is stored with type 0 and as a live, so
                // imported sub-windows are recorded as already playing.
                const bool input = isLocalInput(s.chnType);
                if (!RunWithValues(sub, {w.id, n.id, s.index, input ? int(CHANNEL_TYPE_LOCAL_INPUT_2) : 0, s.stream,
                                         input ? int(WALL_PLAY_LOCAL_INPUT) : int(WALL_PLAY_LIVE), s.chnId},
                                   error))
                    return false;
            }
        }
    }
    return true;
}
