/*
 * Stores the configuration of video walls and what belongs to it: decoder capabilities, output
 * limits, OSD texts, folder and KVM group membership, and the matching keys of the site file. A
 * wall record passes through checkWall, which validates it and fills in missing devices, and then
 * through writeWall, both inside one CWriteTx of AddWall or EditWall. These work on copies and
 * hand the new state to the caller after the commit. Capability checks read rows that InsertSite
 * wrote, where a null column means the default. InsertSite in turn needs the channels and
 * organisations rows in place.
 */
#include "wallcfgstore.h"

#include "svc/core/jsonitems.h"
#include "svc/core/nametext.h"
#include "svc/core/queryrun.h"
#include "svc/resultcode.h"
#include "svc/core/store.h"
#include "wallseqstore.h"
#include "wallstore.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <map>

namespace {

// Compared with QString::size(), so it counts UTF-16 units: a character outside the basic plane
// takes two of the 20.
const int kMaxNameChars = 20;
const int kFmtLast = 28;                // the numbered formats run 0..28
// Limits in hertz, both inclusive, for the clock that CheckCustomOutput computes as frame rate
// times total pixels per line times total lines.
const qint64 kMinPixelClock = 25000000;
const qint64 kMaxPixelClock = 165000000;
const qint64 kMaxId = 2147483647;
// The highest wall id handed out so far.
const QString kLastWallIdKey = QStringLiteral("walls.last_id");

// Prepares sql on db, binds values in order and runs it (logged on failure).
bool exec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "wallcfgstore", line, "wall configuration query");
}

// Text columns take no null: an empty text stays empty.
QString notNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

bool isStandardFmt(int fmt)
{
    return fmt >= 0 && fmt <= kFmtLast;
}

// The output record of a channel: its device and type; false when unknown.
struct Output
{
    CHN_ID id = 0;
    DEV_ID device = 0;
    int type = -1;
    std::list<int> formats;
};

// Reads a channel of any type. The caller has to compare out.type, as checkWall does, before
// treating it as a decoder output.
int readOutput(QSqlDatabase& db, CHN_ID chnId, Output& out)
{
    QSqlQuery q;
    const bool ran = exec(db, q, QStringLiteral("SELECT device_id, chn_type, out_formats FROM channels WHERE id = ?"),
                          {chnId}, __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    out.id = chnId;
    out.device = q.value(0).toLongLong();
    out.type = q.value(1).toInt();
    out.formats = CWallCfgStore::OutputFormats(q.value(2));
    return SVC_OK;
}

// Starts from the default limits and replaces all six when the output has a decoder_outputs row;
// having no row is no error.
int outputCap(QSqlDatabase& db, CHN_ID chnId, CChnOutCapInfo& out)
{
    out = CWallCfgStore::DefaultOutputCap(chnId);
    QSqlQuery q;
    if (!exec(db, q,
              QStringLiteral("SELECT min_width, min_height, max_width, max_height, max_pixels, max_bandwidth"
                             " FROM decoder_outputs WHERE chn_id = ?"),
              {chnId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (q.next()) {
        out.nMinWidth = q.value(0).toInt();
        out.nMinHeight = q.value(1).toInt();
        out.nMaxWidth = q.value(2).toInt();
        out.nMaxHeight = q.value(3).toInt();
        out.nMaxPixels = q.value(4).toInt();
        out.nMaxBandwidth = q.value(5).toInt();
    }
    return SVC_OK;
}

// False has two meanings, told apart by rc: SVC_ERR_NOT_FOUND for a device that is unknown or no
// decoder, SVC_ERR_DB_OPERATE for a failed query. devType may be null and is written only on
// success.
bool isDecoder(QSqlDatabase& db, DEV_ID devId, int* devType, int& rc)
{
    QSqlQuery q;
    rc = SVC_OK;
    if (!exec(db, q, QStringLiteral("SELECT is_decoder, dev_type FROM devices WHERE id = ?"), {devId}, __LINE__)) {
        rc = SVC_ERR_DB_OPERATE;
        return false;
    }
    if (!q.next() || q.value(0).toInt() == 0) {
        rc = SVC_ERR_NOT_FOUND;
        return false;
    }
    if (devType)
        *devType = q.value(1).toInt();
    return true;
}

// Builds a decoder's capability in layers: the defaults of its type, the automatic stream setting
// of the general capability, then each value stored for this decoder. Device 0 asks for the
// general capability itself.
int decoderCapability(CStore& store, QSqlDatabase& db, DEV_ID devId, CRXCCapability& out)
{
    out = CRXCCapability();
    if (devId == 0)
        return CWallStore::Capability(store, 0, out);
    int devType = 0, rc = SVC_OK;
    if (!isDecoder(db, devId, &devType, rc))
        return rc;
    CRXCCapability general;
    rc = CWallStore::Capability(store, 0, general);
    if (rc != SVC_OK)
        return rc;
    const int kind = devType == 512 ? VIDEOWALL_TYPE_CARD : VIDEOWALL_TYPE_RXC;
    CRXCCapability cap = CWallStore::CapabilityOfType(kind, 0);
    cap.bAutoStream = general.bAutoStream;
    QSqlQuery q;
    // The splice flag lives in a table of its own but is read through the decoder_wall_caps row,
    // so it has an effect only for a decoder that has such a row.
    if (!exec(db, q,
              QStringLiteral("SELECT max_wall, max_rows, max_columns, max_screens, default_fmt, formats, custom_fmt,"
                             " (SELECT splice FROM decoder_splice WHERE device_id = c.device_id)"
                             " FROM decoder_wall_caps c WHERE c.device_id = ?"),
              {devId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // Each column is tested for null on its own: a site that gives just maxRows changes nMaxRows
    // and leaves the other values at the type's defaults.
    if (q.next()) {
        if (!q.value(0).isNull())
            cap.nMaxWall = q.value(0).toInt();
        if (!q.value(1).isNull())
            cap.nMaxRows = q.value(1).toInt();
        if (!q.value(2).isNull())
            cap.nMaxColumns = q.value(2).toInt();
        if (!q.value(3).isNull())
            cap.nMaxScreens = q.value(3).toInt();
        if (!q.value(4).isNull())
            cap.nDefaultFmt = q.value(4).toInt();
        if (!q.value(5).isNull())
            cap.lstFmt = CWallStore::ParseList(q.value(5).toString());
        if (!q.value(6).isNull())
            cap.bCustomFmt = q.value(6).toInt() ? 1 : 0;
        if (!q.value(7).isNull())
            cap.bSplice = q.value(7).toInt() ? 1 : 0;
    }
    out = cap;
    return SVC_OK;
}

// The decoder a new wall without one is put on: the first bound output's,
// else the first decoder of the installation; 0 when there is none.
DEV_ID chooseDevice(QSqlDatabase& db, const CVideoWallInfo& wall, const std::map<qint64, Output>& outputs, int& rc)
{
    // A result of 0 with rc SVC_OK means that the installation has no decoder; 0 with another rc
    // means that the query failed. The caller checks rc first.
    rc = SVC_OK;
    for (const auto& bind : wall.mapBind) {
        auto it = outputs.find(bind.first);
        if (it != outputs.end())
            return it->second.device;
    }
    QSqlQuery q;
    if (!exec(db, q, QStringLiteral("SELECT id FROM devices WHERE is_decoder <> 0 ORDER BY id LIMIT 1"), {}, __LINE__)) {
        rc = SVC_ERR_DB_OPERATE;
        return 0;
    }
    return q.next() ? q.value(0).toLongLong() : 0;
}

// Checks a wall record to be stored (wallId: the edited wall, 0 when
// adding); completes the device, the bindings' devices and the custom
// record. The outputs of the bindings come back by screen number.
int checkWall(CStore& store, QSqlDatabase& db, CVideoWallInfo& wall, WALL_ID wallId,
              std::map<qint64, Output>& outputs)
{
    outputs.clear();
    if (wall.nType < VIDEOWALL_TYPE_DECODER || wall.nType > VIDEOWALL_TYPE_KVM)
        return SVC_ERR_INVALID_PARAM;
    const QString name = QString::fromStdString(wall.strName);
    // The name is checked first by the rules shared with other names, then by the limits of walls.
    // Blanks alone do not make a name, yet the length is taken before trimming, so surrounding
    // blanks count towards the 20.
    if (const int rc = SvcNames::Check(name, "strName"))
        return rc;
    if (name.trimmed().isEmpty() || name.size() > kMaxNameChars)
        return SVC_ERR_INVALID_PARAM;
    if (wall.nRows < 1 || wall.nColumns < 1)
        return SVC_ERR_INVALID_PARAM;
    QSqlQuery q;
    // Leaving out the edited wall's own id lets it keep its name. When adding, wallId is 0 and
    // excludes nothing, since wall ids start at 1.
    if (!exec(db, q, QStringLiteral("SELECT 1 FROM walls WHERE name = ? AND id <> ?"), {name, wallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (q.next())
        return SVC_ERR_NAME_EXISTS;

    int rc = SVC_OK;
    if (wall.lDevId < 0)
        return SVC_ERR_INVALID_PARAM;
    // A device that is missing or no decoder becomes a bad parameter, because SVC_ERR_NOT_FOUND
    // from this path would read as an unknown wall. Database errors pass unchanged.
    if (wall.lDevId > 0 && !isDecoder(db, wall.lDevId, nullptr, rc))
        return rc == SVC_ERR_NOT_FOUND ? int(SVC_ERR_INVALID_PARAM) : rc;

    CRXCCapability cap;
    // Only an RXC wall with a named unit is measured against that unit. Other walls, and an RXC
    // wall whose unit is still to be chosen, use the general capability.
    const bool unit = wall.nType == VIDEOWALL_TYPE_RXC && wall.lDevId > 0;
    rc = unit ? decoderCapability(store, db, wall.lDevId, cap) : CWallStore::Capability(store, 0, cap);
    if (rc != SVC_OK)
        return rc;
    rc = CWallCfgStore::CheckSize(cap, wall.nRows, wall.nColumns);
    if (rc != SVC_OK)
        return rc;
    // Screens are numbered from 1 across the wall, so 2 rows by 3 columns allow the numbers 1 to 6
    // in bindings and screen formats.
    const qint64 screens = qint64(wall.nRows) * wall.nColumns;

    // Bindings: decoder outputs, each once, on screens of the wall.
    QSet<CHN_ID> used;
    for (auto& bind : wall.mapBind) {
        if (bind.first < 1 || bind.first > screens)
            return SVC_ERR_INVALID_PARAM;
        const CHN_ID chnId = bind.second.lChnId;
        Output out;
        rc = readOutput(db, chnId, out);
        if (rc == SVC_ERR_NOT_FOUND || (rc == SVC_OK && out.type != CHANNEL_TYPE_DECODER_OUTPUT))
            return SVC_ERR_INVALID_PARAM;
        if (rc != SVC_OK)
            return rc;
        // An output drives one screen of the wall. On an RXC wall with a named unit it must also
        // belong to that unit.
        if (used.contains(chnId) || (unit && out.device != wall.lDevId))
            return SVC_ERR_INVALID_PARAM;
        used.insert(chnId);
        // The device comes from the channel record and replaces what the caller sent. addDevices
        // and the choice of decoder in EditWall depend on it.
        bind.second.lDevId = out.device;
        outputs[bind.first] = out;
    }
    for (const auto& fmt : wall.mapScreenFmt) {
        if (fmt.first < 1 || fmt.first > screens || !(isStandardFmt(fmt.second) || fmt.second == VIDEO_FMT_NONE))
            return SVC_ERR_INVALID_PARAM;
    }

    // Format: one the decoder offers, none, or a sound custom timing.
    if (wall.nVideoFmt == VIDEO_FMT_CUSTOM) {
        if (!cap.bCustomFmt)
            return SVC_ERR_INVALID_PARAM;
        // A custom timing must suit each bound output, so their limits are gathered first. Without
        // bindings the list is empty and just the general rules of CheckCustomOutput apply.
        std::list<CChnOutCapInfo> caps;
        for (const auto& o : outputs) {
            CChnOutCapInfo c;
            rc = outputCap(db, o.second.id, c);
            if (rc != SVC_OK)
                return rc;
            caps.push_back(c);
        }
        rc = CWallCfgStore::CheckCustomOutput(wall.stCustom, caps);
        if (rc != SVC_OK)
            return rc;
        // Without advanced timing the porch, sync and total values carry no meaning, so the record
        // is rebuilt with its format text alone and stray numbers from the caller are not stored.
        if (wall.stCustom.nAdvanced == 0) {
            const std::string text = wall.stCustom.strFormat;
            wall.stCustom = CVideoWallCustomOutputInfo();
            wall.stCustom.strFormat = text;
        }
    } else {
        if (wall.nVideoFmt != VIDEO_FMT_NONE && !(isStandardFmt(wall.nVideoFmt) && cap.lstFmt.contains(wall.nVideoFmt)))
            return SVC_ERR_INVALID_PARAM;
        // A standard format or none clears the custom record, so an earlier custom timing does not
        // survive the switch.
        wall.stCustom = CVideoWallCustomOutputInfo();
    }
    wall.strCustomFmt = wall.stCustom.strFormat;
    // Each bound output must drive its screen's format.
    for (const auto& o : outputs) {
        // A screen's own format wins over the wall's. With wall format 5 and format 7 on screen 2,
        // the output bound to screen 2 must list 7 and the others 5. Custom and no format are not
        // in the numbered range and skip this test.
        auto own = wall.mapScreenFmt.find(o.first);
        const int fmt = own != wall.mapScreenFmt.end() && own->second != VIDEO_FMT_NONE ? own->second : wall.nVideoFmt;
        if (isStandardFmt(fmt)
            && std::find(o.second.formats.begin(), o.second.formats.end(), fmt) == o.second.formats.end())
            return SVC_ERR_INVALID_PARAM;
    }

    if (wall.nSizeSet != 0 && wall.nSizeSet != 1)
        return SVC_ERR_INVALID_PARAM;
    // An empty list is accepted; otherwise there must be exactly one width per column and one
    // height per row, all above zero.
    if ((!wall.lstColWidth.isEmpty() && wall.lstColWidth.size() != wall.nColumns)
        || (!wall.lstRowHeight.isEmpty() && wall.lstRowHeight.size() != wall.nRows))
        return SVC_ERR_INVALID_PARAM;
    for (int v : qAsConst(wall.lstColWidth))
        if (v <= 0)
            return SVC_ERR_INVALID_PARAM;
    for (int v : qAsConst(wall.lstRowHeight))
        if (v <= 0)
            return SVC_ERR_INVALID_PARAM;
    // A null size (QSize()) stands for none.
    for (QSize* size : {&wall.szScreen, &wall.szScreenLast}) {
        // QSize() is -1 by -1, so it has to become 0 by 0 before the test for negative sides,
        // which would refuse it.
        if (size->isNull() || *size == QSize())
            *size = QSize(0, 0);
        if (size->width() < 0 || size->height() < 0)
            return SVC_ERR_INVALID_PARAM;
    }

    // The choice is made last because it needs the outputs read above. An installation without a
    // decoder cannot take a wall, hence the error for 0.
    if (wall.lDevId == 0) {
        wall.lDevId = chooseDevice(db, wall, outputs, rc);
        if (rc != SVC_OK)
            return rc;
        if (wall.lDevId == 0)
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

// Packs eight numbers into one text column, horizontal values before vertical ones. The order is
// the format of custom_timing, so whatever reads the column must use the same one.
QString timingText(const CVideoWallCustomOutputInfo& c)
{
    if (!c.nAdvanced)
        return QString();
    return CWallStore::ListText({c.nHTotal, c.nHFrontPorch, c.nHSyncWidth, c.nHSyncPolarity, c.nVTotal,
                                 c.nVFrontPorch, c.nVSyncWidth, c.nVSyncPolarity});
}

// Writes the wall's own columns and its screens (rows for bound screens and
// screens with a format of their own).
bool writeWall(QSqlDatabase& db, const CVideoWallInfo& wall, bool insert, int line)
{
    QSqlQuery q;
    // One value list serves both statements below. The id stands last because it is the WHERE
    // value of the UPDATE, and the INSERT lists its columns to match; a new column has to be
    // placed alike in all three.
    const QVariantList values{QString::fromStdString(wall.strName), wall.nType, wall.lDevId, wall.nRows,
                              wall.nColumns, wall.nVideoFmt, notNull(QString::fromStdString(wall.stCustom.strFormat)),
                              wall.nSizeSet, wall.szScreen.width(), wall.szScreen.height(),
                              notNull(CWallStore::ListText(wall.lstColWidth)),
                              notNull(CWallStore::ListText(wall.lstRowHeight)),
                              wall.stCustom.nAdvanced, notNull(timingText(wall.stCustom)), wall.szScreenLast.width(),
                              wall.szScreenLast.height(), wall.lWallId};
    // A new wall is sorted behind all others by MAX(sort_order) + 1, which gives 1 for the first
    // wall. The UPDATE does not touch sort_order, so an edited wall keeps its place.
    const QString sql = insert
                            ? QStringLiteral("INSERT INTO walls (name, wall_type, device_id, row_count, column_count,"
                                             " video_fmt, custom_fmt, size_set, screen_width, screen_height, col_widths,"
                                             " row_heights, custom_advanced, custom_timing, screen_last_width,"
                                             " screen_last_height, id, sort_order) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                                             " ?, ?, ?, ?, ?, ?, ?, (SELECT COALESCE(MAX(sort_order), 0) + 1 FROM walls))")
                            : QStringLiteral("UPDATE walls SET name = ?, wall_type = ?, device_id = ?, row_count = ?,"
                                             " column_count = ?, video_fmt = ?, custom_fmt = ?, size_set = ?,"
                                             " screen_width = ?, screen_height = ?, col_widths = ?, row_heights = ?,"
                                             " custom_advanced = ?, custom_timing = ?, screen_last_width = ?,"
                                             " screen_last_height = ? WHERE id = ?");
    if (!exec(db, q, sql, values, line))
        return false;
    // Screens are replaced as a whole: the old rows go first, so bindings and formats that the new
    // record no longer has do not linger.
    if (!exec(db, q, QStringLiteral("DELETE FROM wall_screens WHERE wall_id = ?"), {wall.lWallId}, line))
        return false;
    // Joins the two maps into one row per screen. Output 5 on screen 1 with formats 7 for screens
    // 1 and 3 gives row 1 with output 5 and format 7, and row 3 with a null output and format 7.
    std::map<qint64, std::pair<QVariant, int>> rows;
    for (const auto& bind : wall.mapBind)
        rows[bind.first] = {QVariant(bind.second.lChnId), VIDEO_FMT_NONE};
    for (const auto& fmt : wall.mapScreenFmt) {
        // No format on an unbound screen would be a row without content, so it is left out; a
        // bound screen has VIDEO_FMT_NONE from the loop above already.
        if (fmt.second == VIDEO_FMT_NONE)
            continue;
        auto it = rows.find(fmt.first);
        if (it == rows.end())
            rows[fmt.first] = {QVariant(QVariant::LongLong), fmt.second};
        else
            it->second.second = fmt.second;
    }
    for (const auto& row : rows) {
        if (!exec(db, q,
                  QStringLiteral("INSERT INTO wall_screens (wall_id, screen_no, output_chn_id, screen_fmt)"
                                 " VALUES (?, ?, ?, ?)"),
                  {wall.lWallId, row.first, row.second.first, row.second.second}, line))
            return false;
    }
    return true;
}

// The decoders a change of wall touches: those its screens are bound to,
// and an RXC unit, whose count of walls changes even without bindings.
void addDevices(const CVideoWallInfo& wall, QSet<DEV_ID>& devices)
{
    for (const auto& bind : wall.mapBind)
        devices.insert(bind.second.lDevId);
    if (wall.nType == VIDEOWALL_TYPE_RXC && wall.lDevId > 0)
        devices.insert(wall.lDevId);
}

// Reads the text of an OSD entry; false without a terminating zero.
bool osdText(const tagOsdContentItem& item, QByteArray& out)
{
    // The search stops at the end of the array, so a text without a terminating zero is refused
    // and not read past its field. The copied length leaves the zero out.
    const void* end = std::memchr(item.szOsdText, 0, sizeof(item.szOsdText));
    if (!end)
        return false;
    out = QByteArray(item.szOsdText, int(static_cast<const char*>(end) - item.szOsdText));
    return true;
}

int osdOwner(CStore& store, QSqlDatabase& db, qint64 id)
{
    Q_UNUSED(store);
    // Id 0 is accepted without a lookup, as its contents belong to no particular decoder; any
    // other id must be one.
    if (id == 0)
        return SVC_OK;
    int rc = SVC_OK;
    return isDecoder(db, id, nullptr, rc) ? int(SVC_OK) : rc;
}

bool optionalInt(const QJsonObject& o, const char* key, const QString& path, int min, int max, QVariant& out,
                 QString& error)
{
    // An absent key gives a null QVariant, which InsertSite stores as NULL and decoderCapability
    // later skips. Once the key is present it is passed on as required, so a wrong type or range
    // is an error and not a fallback.
    if (!o.contains(QLatin1String(key))) {
        out = QVariant();
        return true;
    }
    int v = 0;
    if (!JsonInt(o, key, path, min, max, true, 0, v, error))
        return false;
    out = v;
    return true;
}

bool formatList(const QJsonObject& o, const char* key, const QString& path, QVariant& out, QString& error)
{
    if (!o.contains(QLatin1String(key))) {
        out = QVariant();
        return true;
    }
    QJsonArray list;
    if (!JsonList(o, key, path, true, list, error))
        return false;
    QList<int> values;
    for (const QJsonValue& v : list) {
        qint64 n = 0;
        // The range test runs first, so the cast to int in the duplicate test sees only values
        // from 0 to 28.
        if (!JsonWhole(v, 0, kFmtLast, n) || values.contains(int(n)))
            return JsonFail(error, QStringLiteral("%1.%2 must list different formats from 0 to %3")
                                       .arg(path, QLatin1String(key))
                                       .arg(kFmtLast));
        values << int(n);
    }
    // An empty list stays an empty text: no format (null means the defaults).
    out = notNull(CWallStore::ListText(values));
    return true;
}

} // namespace

// ---- pure checks ----------------------------------------------------------------

QList<int> CWallCfgStore::DefaultFormats()
{
    // Taken from the capability record, so the default format list is kept in one place and not
    // repeated here.
    return CWallStore::CapabilityOfType(-1, 0).lstFmt;
}

std::list<int> CWallCfgStore::OutputFormats(const QVariant& stored)
{
    // Null means that the site gave no list and yields the defaults. A stored text, even an empty
    // one, is taken as the output's own list.
    const QList<int> list = stored.isNull() ? DefaultFormats() : CWallStore::ParseList(stored.toString());
    return std::list<int>(list.begin(), list.end());
}

CChnOutCapInfo CWallCfgStore::DefaultOutputCap(CHN_ID chnId)
{
    CChnOutCapInfo c;
    c.nChnId = chnId;
    c.nMinWidth = 640;
    c.nMinHeight = 480;
    c.nMaxWidth = 3840;
    c.nMaxHeight = 2160;
    // The pixel limit is 8294400, and the bandwidth limit is that times 30, or 248832000. So
    // 3840x2160 passes at 30 frames but not at 60 (497664000), while 1920x1080 at 60 needs just
    // 124416000.
    c.nMaxPixels = 3840 * 2160;
    c.nMaxBandwidth = 3840 * 2160 * 30;
    return c;
}

int CWallCfgStore::CheckSize(const CRXCCapability& cap, int rows, int columns)
{
    if (rows < 1 || columns < 1)
        return SVC_ERR_INVALID_PARAM;
    // A screen limit replaces the row and column limits altogether. With nMaxScreens 16, walls of
    // 4 by 4 and 2 by 8 pass and 5 by 4 (20) is out of range. Zero means no such limit, and rows
    // and columns are then checked one by one.
    if (cap.nMaxScreens != 0) {
        if (rows > cap.nMaxScreens || columns > cap.nMaxScreens || qint64(rows) * columns > cap.nMaxScreens)
            return SVC_ERR_RANGE;
        return SVC_OK;
    }
    return rows > cap.nMaxRows || columns > cap.nMaxColumns ? SVC_ERR_RANGE : int(SVC_OK);
}

bool CWallCfgStore::ParseCustomFormat(const std::string& text, int& width, int& height, int& rate)
{
    width = height = rate = 0;
    // Accepts texts such as "1920x1080@60" and "1920 * 1080 / 60 Hz". At most nine digits per
    // number keep toInt() within the range of int.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,9})\\s*[x*X]\\s*(\\d{1,9})\\s*[@/]\\s*(\\d{1,9})"
                                                      "\\s*(?:Hz)?\\s*$"));
    const QRegularExpressionMatch m = re.match(QString::fromStdString(text));
    if (!m.hasMatch())
        return false;
    const int w = m.captured(1).toInt(), h = m.captured(2).toInt(), r = m.captured(3).toInt();
    // The pattern lets zeros through, so they are refused here. After any failure the three
    // results are 0.
    if (w <= 0 || h <= 0 || r <= 0)
        return false;
    width = w;
    height = h;
    rate = r;
    return true;
}

int CWallCfgStore::CheckCustomOutput(const CVideoWallCustomOutputInfo& info, const std::list<CChnOutCapInfo>& caps)
{
    int w = 0, h = 0, r = 0;
    if (!ParseCustomFormat(info.strFormat, w, h, r))
        return SVC_ERR_INVALID_PARAM;
    // Both sides must be multiples of 4 and the rate one of four: 1366x768@60 fails, since 1366
    // leaves a remainder of 2.
    if (w % 4 != 0 || h % 4 != 0 || !(r == 25 || r == 30 || r == 50 || r == 60))
        return SVC_ERR_INVALID_PARAM;
    const qint64 pixels = qint64(w) * h;
    const qint64 bandwidth = pixels * r;
    // One output that cannot carry the picture is enough to refuse it, because all bound outputs
    // share the wall's format. The limits themselves are still permitted values.
    for (const CChnOutCapInfo& c : caps) {
        if (w < c.nMinWidth || w > c.nMaxWidth || h < c.nMinHeight || h > c.nMaxHeight || pixels > c.nMaxPixels
            || bandwidth > c.nMaxBandwidth)
            return SVC_ERR_INVALID_PARAM;
    }
    // Without advanced timing the remaining fields are not looked at, so values left in them do no
    // harm; checkWall clears them afterwards.
    if (info.nAdvanced == 0)
        return SVC_OK;
    if (info.nAdvanced != 1)
        return SVC_ERR_INVALID_PARAM;
    // The polarities are missing from this list because 0 is a valid polarity; they are tested
    // separately below.
    const int values[] = {info.nHTotal, info.nHFrontPorch, info.nHSyncWidth, info.nVTotal, info.nVFrontPorch,
                          info.nVSyncWidth};
    for (int v : values)
        if (v <= 0)
            return SVC_ERR_INVALID_PARAM;
    if ((info.nHSyncPolarity != 0 && info.nHSyncPolarity != 1) || (info.nVSyncPolarity != 0 && info.nVSyncPolarity != 1))
        return SVC_ERR_INVALID_PARAM;
    // With the totals of DefaultTiming, 1920x1080 at 60 gives 60 * 2080 * 1116 = 139276800, which
    // lies within the limits. 3840x2160 at 30 gives 30 * 4000 * 2232 = 267840000 and is refused.
    const qint64 clock = qint64(r) * info.nHTotal * info.nVTotal;
    if (clock < kMinPixelClock || clock > kMaxPixelClock)
        return SVC_ERR_INVALID_PARAM;
    // Picture, front porch and sync must fit into the total, and what remains is the back porch.
    // For a 1920 pixel line of 2080 that is 2080 - 1920 - 48 - 32 = 80.
    if (qint64(w) + info.nHFrontPorch + info.nHSyncWidth > info.nHTotal
        || qint64(h) + info.nVFrontPorch + info.nVSyncWidth > info.nVTotal)
        return SVC_ERR_INVALID_PARAM;
    return SVC_OK;
}

bool CWallCfgStore::DefaultTiming(const tagVideoModeInfo& mode, CVideoWallCustomOutputInfo& info)
{
    info = CVideoWallCustomOutputInfo();
    // On a refused mode info is left cleared. On success only the timing values are filled in; the
    // format text and nAdvanced keep their defaults.
    if (mode.nWidth == 0 || mode.nHeight == 0 || mode.nFrameRate <= 0 || mode.nWidth > 65535 || mode.nHeight > 65535)
        return false;
    const int w = int(mode.nWidth), h = int(mode.nHeight);
    // Reduced blanking: 160 pixels per line, at least 23 lines (or 1/30 of the height).
    info.nHFrontPorch = 48;
    info.nHSyncWidth = 32;
    info.nHTotal = w + 160;
    info.nHSyncPolarity = 1;
    info.nVFrontPorch = 3;
    info.nVSyncWidth = 5;
    // Adding 29 rounds the thirtieth up: 1080 lines give 1109 / 30 = 36 extra and a total of 1116,
    // while 480 lines would give 16 and take the minimum of 23, a total of 503.
    info.nVTotal = h + std::max(23, (h + 29) / 30);
    info.nVSyncPolarity = 0;
    return true;
}

// ---- capabilities ---------------------------------------------------------------

int CWallCfgStore::DecoderCapability(CStore& store, DEV_ID devId, CRXCCapability& out)
{
    out = CRXCCapability();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    return decoderCapability(store, db, devId, out);
}

int CWallCfgStore::OutputCaps(CStore& store, std::list<CChnOutCapInfo>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    // The left join keeps decoder outputs that have no limits of their own; the loop gives those
    // the same defaults as outputCap, so the list and the check in checkWall agree.
    if (!exec(db, q,
              QStringLiteral("SELECT c.id, o.min_width, o.min_height, o.max_width, o.max_height, o.max_pixels,"
                             " o.max_bandwidth FROM channels c LEFT JOIN decoder_outputs o ON o.chn_id = c.id"
                             " WHERE c.chn_type = ? ORDER BY c.device_id, c.sort_order, c.id"),
              {int(CHANNEL_TYPE_DECODER_OUTPUT)}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::list<CChnOutCapInfo> caps;
    while (q.next()) {
        CChnOutCapInfo c = DefaultOutputCap(q.value(0).toLongLong());
        // One column is enough to tell whether a limits row was joined, as InsertSite writes all
        // six values together.
        if (!q.value(1).isNull()) {
            c.nMinWidth = q.value(1).toInt();
            c.nMinHeight = q.value(2).toInt();
            c.nMaxWidth = q.value(3).toInt();
            c.nMaxHeight = q.value(4).toInt();
            c.nMaxPixels = q.value(5).toInt();
            c.nMaxBandwidth = q.value(6).toInt();
        }
        caps.push_back(c);
    }
    out.swap(caps);
    return SVC_OK;
}

// ---- walls ----------------------------------------------------------------------

int CWallCfgStore::AddWall(CStore& store, CVideoWallInfo& wall, QSet<DEV_ID>& devices)
{
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    // All checks and completions go into a copy. If a step fails, the caller's record has no
    // half-completed device or binding.
    CVideoWallInfo next = wall;
    std::map<qint64, Output> outputs;
    int rc = checkWall(store, tx.Db(), next, 0, outputs);
    if (rc != SVC_OK)
        return rc;
    if (next.nType == VIDEOWALL_TYPE_RXC) {
        // The unit may carry only so many walls.
        CRXCCapability cap;
        // The capability is read for next.lDevId after checkWall, since the unit may have been
        // chosen there and not named by the caller.
        rc = decoderCapability(store, tx.Db(), next.lDevId, cap);
        if (rc != SVC_OK)
            return rc;
        QSqlQuery q;
        // Counts walls of any type on the device, not just RXC walls. With nMaxWall 4 the fourth
        // wall still finds a count of 3 and is added; the fifth is refused.
        if (!exec(tx.Db(), q, QStringLiteral("SELECT COUNT(*) FROM walls WHERE device_id = ?"), {next.lDevId}, __LINE__)
            || !q.next())
            return SVC_ERR_DB_OPERATE;
        if (q.value(0).toInt() >= cap.nMaxWall)
            return SVC_ERR_RANGE;
    }
    // A deleted wall's id is not handed out again: the client keeps things
    // of a wall under its id (alarm window, screen settings).
    QSqlQuery q;
    // Takes the larger of the highest existing id and the recorded one, plus 1. If walls 1 to 3
    // exist and 5 was handed out before, the new id is 6; with neither present it is 1.
    if (!exec(tx.Db(), q,
              QStringLiteral("SELECT MAX(COALESCE((SELECT MAX(id) FROM walls), 0),"
                             " COALESCE((SELECT CAST(value AS INTEGER) FROM settings WHERE key = ?), 0)) + 1"),
              {kLastWallIdKey}, __LINE__)
        || !q.next())
        return SVC_ERR_DB_OPERATE;
    next.lWallId = q.value(0).toLongLong();
    if (next.lWallId > kMaxId)
        return SVC_ERR_RANGE;
    // The wall and the record of its id are committed together. A wall stored without that record
    // could have its id handed out again after its deletion.
    if (!writeWall(tx.Db(), next, true, __LINE__)
        || !exec(tx.Db(), q, QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"),
                 {kLastWallIdKey, QString::number(next.lWallId)}, __LINE__)
        || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    addDevices(next, devices);
    wall = next;
    return SVC_OK;
}

// Answers whether the wall exists and has the stated type. Another type is a bad parameter, in
// line with EditWall, which does not change the type.
int CWallCfgStore::CheckWallExists(CStore& store, const CVideoWallInfo& wall)
{
    CVideoWallInfo stored;
    const int rc = CWallStore::Wall(store, wall.lWallId, stored);
    if (rc != SVC_OK)
        return rc;
    return stored.nType == wall.nType ? int(SVC_OK) : int(SVC_ERR_INVALID_PARAM);
}

int CWallCfgStore::EditWall(CStore& store, CVideoWallInfo& wall, std::list<int>& dropped, QSet<DEV_ID>& devices)
{
    dropped.clear();
    if (wall.lWallId <= 0)
        return SVC_ERR_NOT_FOUND;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    CVideoWallInfo stored;
    int rc = CWallStore::Wall(store, wall.lWallId, stored);
    if (rc != SVC_OK)
        return rc;
    if (stored.nType != wall.nType)
        return SVC_ERR_INVALID_PARAM;
    CVideoWallInfo next = wall;
    // Kind and RXC unit stay; a wall on a decoder keeps its decoder unless named.
    if (next.nType == VIDEOWALL_TYPE_RXC || next.lDevId == 0)
        next.lDevId = stored.lDevId;
    // writeWall has no columns for these three. They are copied so that the record returned to the
    // caller carries the stored values and not whatever it sent.
    next.nResId = stored.nResId;
    next.nLoginState = stored.nLoginState;
    next.nSceneCtrl = stored.nSceneCtrl;
    std::map<qint64, Output> outputs;
    rc = checkWall(store, tx.Db(), next, next.lWallId, outputs);
    if (rc != SVC_OK)
        return rc;
    // A wall on decoders follows its bindings: a decoder that drives none of
    // them gives way to the first bound screen's.
    if (next.nType != VIDEOWALL_TYPE_RXC && !next.mapBind.empty()
        && std::none_of(next.mapBind.begin(), next.mapBind.end(),
                        [&next](const std::pair<const qint64, CVideoWallBindInfo>& b) {
                            return b.second.lDevId == next.lDevId;
                        }))
        next.lDevId = next.mapBind.begin()->second.lDevId;
    if (!writeWall(tx.Db(), next, false, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // Windows that lie off the edited wall go (a far edge may pass it by a unit).
    QSqlQuery q;
    // Window positions are measured in WALL_POS_UNITS per screen. A wall cut from 4 to 3 columns
    // drops each window whose right edge lies beyond 3 * WALL_POS_UNITS + 1, even if most of it is
    // still on the wall.
    const double maxX = double(next.nColumns) * WALL_POS_UNITS + 1, maxY = double(next.nRows) * WALL_POS_UNITS + 1;
    if (!exec(tx.Db(), q,
              QStringLiteral("SELECT wnd_id FROM wall_windows WHERE wall_id = ? AND (x + width > ? OR y + height > ?)"
                             " ORDER BY wnd_id"),
              {next.lWallId, maxX, maxY}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // The ids are copied out first, because q runs the DELETE statements in the loop below and
    // would lose its result.
    std::list<int> off;
    while (q.next())
        off.push_back(q.value(0).toInt());
    for (int id : off) {
        // A binding left without windows goes with them.
        if (CWallSeqStore::LeaveBinding(tx.Db(), next.lWallId, id) != SVC_OK
            || !exec(tx.Db(), q, QStringLiteral("DELETE FROM wall_windows WHERE wall_id = ? AND wnd_id = ?"),
                     {next.lWallId, id}, __LINE__))
            return SVC_ERR_DB_OPERATE;
    }
    if (!tx.Commit())
        return SVC_ERR_DB_OPERATE;
    // Both states count: a decoder that has lost its last screen of the wall is touched by the
    // edit just like one that has gained a screen.
    addDevices(stored, devices);
    addDevices(next, devices);
    dropped = off;
    wall = next;
    return SVC_OK;
}

int CWallCfgStore::DeleteWalls(CStore& store, std::list<CBatchTaskResult>& items, std::list<WALL_ID>& deleted,
                               QSet<DEV_ID>& devices)
{
    deleted.clear();
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    // Results are gathered in copies. When a database error ends the batch, the caller's items are
    // unchanged and no wall is reported as deleted.
    std::list<CBatchTaskResult> result = items;
    std::list<WALL_ID> gone;
    QSet<DEV_ID> touched;
    qint64 index = 0;
    for (CBatchTaskResult& item : result) {
        item.lIndex = index++;
        CVideoWallInfo wall;
        // The record is read before the row goes, because its name and its bindings are needed
        // afterwards for the result and for addDevices.
        const int rc = CWallStore::Wall(store, item.lId, wall);
        // Database errors end the whole batch. An unknown wall only marks its own item as not
        // found, and the rest are still deleted.
        if (rc == SVC_ERR_DB_OPERATE || rc == SVC_ERR_DB_CONNECT)
            return rc;
        if (item.lId <= 0 || rc != SVC_OK) {
            item.nResult = SVC_ERR_NOT_FOUND;
            continue;
        }
        QSqlQuery q;
        if (!exec(tx.Db(), q, QStringLiteral("DELETE FROM walls WHERE id = ?"), {item.lId}, __LINE__))
            return SVC_ERR_DB_OPERATE;
        item.nResult = SVC_OK;
        item.strName = wall.strName;
        gone.push_back(item.lId);
        addDevices(wall, touched);
    }
    // A batch in which no wall was found has nothing to commit and still answers SVC_OK; the
    // results per item tell the caller.
    if (!gone.empty() && !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    items.swap(result);
    deleted.swap(gone);
    devices += touched;
    return SVC_OK;
}

int CWallCfgStore::DeviceWallCount(CStore& store, DEV_ID devId, int wallType, int& count)
{
    count = 0;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    // A negative type counts the walls of all types on the device.
    const bool any = wallType < 0;
    if (!exec(db, q,
              any ? QStringLiteral("SELECT COUNT(*) FROM walls WHERE device_id = ?")
                  : QStringLiteral("SELECT COUNT(*) FROM walls WHERE device_id = ? AND wall_type = ?"),
              any ? QVariantList{devId} : QVariantList{devId, wallType}, __LINE__)
        || !q.next())
        return SVC_ERR_DB_OPERATE;
    count = q.value(0).toInt();
    return SVC_OK;
}

int CWallCfgStore::ChannelStatus(CStore& store, CHN_ID chnId, WALL_ID wallId, int& status)
{
    status = 0;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    // An unknown channel is reported as such; otherwise it would look like a free output with
    // status 0.
    const bool ran = exec(db, q, QStringLiteral("SELECT 1 FROM channels WHERE id = ?"), {chnId}, __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    // The wall's own screens do not count: its editor rearranges them.
    if (!exec(db, q, QStringLiteral("SELECT 1 FROM wall_screens WHERE output_chn_id = ? AND wall_id <> ? LIMIT 1"),
              {chnId, wallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // Status 1 means that a screen of another wall uses the output. If it is bound to wall 3,
    // asking for wall 3 gives 0 and asking for wall 4 gives 1.
    status = q.next() ? 1 : 0;
    return SVC_OK;
}

// ---- output locating ------------------------------------------------------------

int CWallCfgStore::OsdContent(CStore& store, qint64 id, tagOsdContent& out)
{
    // out carries the request as well as the answer: the kind to query is saved before the record
    // is cleared, and put back into the result.
    const int query = out.nQueryType;
    out = tagOsdContent();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    int rc = osdOwner(store, db, id);
    if (rc != SVC_OK)
        return rc;
    QSqlQuery q;
    // A query type of 0 reads all kinds. The condition and the value list below must change
    // together, or the number of placeholders would not match.
    const QString where = query != 0 ? QStringLiteral(" AND kind = ?") : QString();
    if (!exec(db, q,
              QStringLiteral("SELECT enabled, item_flag, pos_x, pos_y, kind, text FROM osd_contents WHERE device_id = ?%1"
                             " ORDER BY item_no")
                  .arg(where),
              query != 0 ? QVariantList{id, query} : QVariantList{id}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    tagOsdContent content;
    content.nQueryType = query;
    // Entries beyond MAX_ITEMS are left out, since arrItem has a fixed size.
    while (q.next() && content.nOsdCount < tagOsdContent::MAX_ITEMS) {
        tagOsdContentItem& item = content.arrItem[content.nOsdCount++];
        item.nOsdEnable = q.value(0).toInt();
        item.nItemFlag = q.value(1).toInt();
        item.nPosX = q.value(2).toInt();
        item.nPosY = q.value(3).toInt();
        item.nOsdKind = q.value(4).toInt();
        // Cuts the text to leave the last byte of the field for the terminating zero, without
        // which osdText would refuse the item when it is sent back.
        const QByteArray text = q.value(5).toByteArray().left(tagOsdContentItem::TEXT_SIZE - 1);
        std::memcpy(item.szOsdText, text.constData(), size_t(text.size()));
    }
    out = content;
    return SVC_OK;
}

int CWallCfgStore::CheckOsdContent(const tagOsdContent& content, std::vector<QByteArray>* pTexts)
{
    // The count is checked before the loop because it is used as an index into the fixed array.
    if (content.nOsdCount < 0 || content.nOsdCount > tagOsdContent::MAX_ITEMS)
        return SVC_ERR_INVALID_PARAM;
    for (int i = 0; i < content.nOsdCount; ++i) {
        const tagOsdContentItem& item = content.arrItem[i];
        QByteArray text;
        if (item.nOsdKind < 0 || item.nOsdKind > 255 || (item.nOsdEnable != 0 && item.nOsdEnable != 1)
            || !osdText(item, text))
            return SVC_ERR_INVALID_PARAM;
        // Texts are added in item order, one per item, so SetOsdContent can use the same index for
        // both. After an error the vector may hold the texts of the items before the bad one.
        if (pTexts)
            pTexts->push_back(text);
    }
    return SVC_OK;
}

int CWallCfgStore::SetOsdContent(CStore& store, qint64 id, const tagOsdContent& content)
{
    std::vector<QByteArray> texts;
    // The content is checked before the transaction opens, so a bad record costs no write lock and
    // leaves the stored entries alone.
    if (const int rc = CheckOsdContent(content, &texts))
        return rc;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    int rc = osdOwner(store, tx.Db(), id);
    if (rc != SVC_OK)
        return rc;
    QSqlQuery q;
    // The new content replaces all entries of the id, of whatever kind. A count of 0 therefore
    // clears them.
    if (!exec(tx.Db(), q, QStringLiteral("DELETE FROM osd_contents WHERE device_id = ?"), {id}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    for (int i = 0; i < content.nOsdCount; ++i) {
        const tagOsdContentItem& item = content.arrItem[i];
        // The array index becomes item_no, and OsdContent sorts by it, so entries come back in the
        // order they were set.
        if (!exec(tx.Db(), q,
                  QStringLiteral("INSERT INTO osd_contents (device_id, item_no, enabled, item_flag, pos_x, pos_y, kind,"
                                 " text) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {id, i, item.nOsdEnable, item.nItemFlag, item.nPosX, item.nPosY, item.nOsdKind,
                   texts[size_t(i)]},
                  __LINE__))
            return SVC_ERR_DB_OPERATE;
    }
    return tx.Commit() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATE);
}

int CWallCfgStore::OsdDecoder(CStore& store, DEV_ID& devId)
{
    devId = 0;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    // The comparison is 0 for decoders with OSD support and 1 for those without, so the former
    // come first, each group by ascending id.
    if (!exec(db, q, QStringLiteral("SELECT device_id, osd_kinds FROM decoder_caps ORDER BY osd_support = 0, device_id"), {}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        // The first decoder that lists the output locating kind is taken. If none does, devId
        // stays 0 and the answer is still SVC_OK, so callers have to test devId.
        if (CWallStore::ParseList(q.value(1).toString()).contains(OSD_KIND_OUTPUT_LOCATING)) {
            devId = q.value(0).toLongLong();
            break;
        }
    }
    return SVC_OK;
}

// ---- folders and KVM groups -----------------------------------------------------

int CWallCfgStore::FileIntoOrg(CStore& store, ORG_ID orgId, const QSet<qint64>& ids, std::list<WALL_ID>& filedWalls,
                               bool& filedChannels)
{
    filedWalls.clear();
    filedChannels = false;
    CWriteTx tx(store.Connection());
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    const bool ran =
        exec(tx.Db(), q, QStringLiteral("SELECT org_type FROM organisations WHERE id = ?"), {orgId}, __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    // The type of the folder decides what the ids mean: walls for a KVM group, channels for any
    // other folder.
    const bool kvm = q.value(0).toInt() == ORG_TYPE_KVM;
    // Sorting gives the set a fixed order, so several new members are appended by ascending id and
    // not in the changing order of a hash.
    QList<qint64> sorted = ids.values();
    std::sort(sorted.begin(), sorted.end());
    // All or nothing: every id first.
    for (qint64 id : qAsConst(sorted)) {
        const bool ran = exec(tx.Db(), q,
                              kvm ? QStringLiteral("SELECT 1 FROM walls WHERE id = ? AND wall_type = 3")
                                  : QStringLiteral("SELECT 1 FROM channels WHERE id = ?"),
                              {id}, __LINE__);
        // A missing member is a bad parameter here, which keeps it apart from the not found answer
        // for the folder itself.
        if (const int rc = FirstRow(ran, q, SVC_ERR_INVALID_PARAM))
            return rc;
    }
    std::list<WALL_ID> walls;
    bool channels = false;
    for (qint64 id : qAsConst(sorted)) {
        if (kvm) {
            if (!exec(tx.Db(), q, QStringLiteral("SELECT org_id FROM kvm_group_walls WHERE wall_id = ?"), {id}, __LINE__))
                return SVC_ERR_DB_OPERATE;
            // A wall already in this group keeps its place and is not listed in filedWalls. One
            // from another group is moved, as the statement below replaces its row and puts it at
            // the end.
            if (q.next() && q.value(0).toLongLong() == orgId)
                continue;
            if (!exec(tx.Db(), q,
                      QStringLiteral("INSERT OR REPLACE INTO kvm_group_walls (wall_id, org_id, sort_order) VALUES (?, ?,"
                                     " (SELECT COALESCE(MAX(sort_order), 0) + 1 FROM kvm_group_walls WHERE org_id = ?))"),
                      {id, orgId, orgId}, __LINE__))
                return SVC_ERR_DB_OPERATE;
            walls.push_back(id);
        } else {
            // The test is on the pair of folder and channel, so a channel can be in several
            // folders, unlike a wall, which has one group.
            if (!exec(tx.Db(), q, QStringLiteral("SELECT 1 FROM org_channels WHERE org_id = ? AND chn_id = ?"),
                      {orgId, id}, __LINE__))
                return SVC_ERR_DB_OPERATE;
            if (q.next())
                continue;
            if (!exec(tx.Db(), q,
                      QStringLiteral("INSERT INTO org_channels (org_id, chn_id, sort_order) VALUES (?, ?,"
                                     " (SELECT COALESCE(MAX(sort_order), 0) + 1 FROM org_channels WHERE org_id = ?))"),
                      {orgId, id, orgId}, __LINE__))
                return SVC_ERR_DB_OPERATE;
            channels = true;
        }
    }
    if (!tx.Commit())
        return SVC_ERR_DB_OPERATE;
    // The results are set after the commit. When all ids were filed already, the call succeeds
    // with an empty list and filedChannels false.
    filedWalls.swap(walls);
    filedChannels = channels;
    return SVC_OK;
}

int CWallCfgStore::KvmWalls(CStore& store, ORG_ID orgId, std::list<CVideoWallInfo>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    // This lookup tells an unknown group, which is an error, from a group without walls, which
    // gives an empty list.
    const bool ran = exec(db, q, QStringLiteral("SELECT 1 FROM organisations WHERE id = ?"), {orgId}, __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    if (!exec(db, q, QStringLiteral("SELECT wall_id FROM kvm_group_walls WHERE org_id = ? ORDER BY sort_order, wall_id"),
              {orgId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // Ids are collected first and the full records then read one by one through CWallStore::Wall.
    // If one cannot be read, the call ends with that error and out stays empty.
    std::list<WALL_ID> ids;
    while (q.next())
        ids.push_back(q.value(0).toLongLong());
    std::list<CVideoWallInfo> walls;
    for (WALL_ID id : ids) {
        CVideoWallInfo w;
        const int rc = CWallStore::Wall(store, id, w);
        if (rc != SVC_OK)
            return rc;
        walls.push_back(w);
    }
    out.swap(walls);
    return SVC_OK;
}

int CWallCfgStore::KvmGroupOf(CStore& store, WALL_ID wallId, ORG_ID& orgId)
{
    orgId = 0;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    const bool ran =
        exec(db, q, QStringLiteral("SELECT org_id FROM kvm_group_walls WHERE wall_id = ?"), {wallId}, __LINE__);
    // A wall in no group has no row, so it answers not found with orgId 0, the same as an unknown
    // wall.
    if (const int rc = FirstRow(ran, q))
        return rc;
    orgId = q.value(0).toLongLong();
    return SVC_OK;
}

// ---- site file ------------------------------------------------------------------

bool CWallCfgStore::ParseSite(const QJsonObject& root, Site& out, QString& error)
{
    out = Site();
    Site site;
    // toArray() and toObject() give empty values for anything of another shape, so this pass
    // reports errors only about the keys it handles itself.
    const QJsonArray devices = root.value(QLatin1String("devices")).toArray();
    for (int i = 0; i < devices.size(); ++i) {
        const QString path = QStringLiteral("devices[%1]").arg(i);
        const QJsonObject dev = devices.at(i).toObject();
        const qint64 devId = static_cast<qint64>(dev.value(QLatin1String("id")).toDouble());
        if (dev.contains(QLatin1String("wallCap"))) {
            const QJsonValue v = dev.value(QLatin1String("wallCap"));
            if (!v.isObject())
                return JsonFail(error, QStringLiteral("%1.wallCap must be an object").arg(path));
            const QJsonObject cap = v.toObject();
            const QString cpath = path + QStringLiteral(".wallCap");
            SiteUnit u;
            u.id = devId;
            // The ranges match how the values are used: 0 is allowed for maxScreens, where
            // CheckSize takes it as no limit on screens, but not for rows and columns, where no
            // wall would fit.
            if (!optionalInt(cap, "maxWall", cpath, 0, 1024, u.maxWall, error)
                || !optionalInt(cap, "maxRows", cpath, 1, 64, u.maxRows, error)
                || !optionalInt(cap, "maxColumns", cpath, 1, 64, u.maxColumns, error)
                || !optionalInt(cap, "maxScreens", cpath, 0, 4096, u.maxScreens, error)
                || !optionalInt(cap, "defaultFormat", cpath, 0, VIDEO_FMT_NONE, u.defaultFmt, error)
                || !optionalInt(cap, "customFormat", cpath, 0, 1, u.customFmt, error)
                || !optionalInt(cap, "splice", cpath, 0, 1, u.splice, error)
                || !formatList(cap, "formats", cpath, u.formats, error))
                return false;
            site.units.push_back(u);
        }
        const QJsonArray channels = dev.value(QLatin1String("channels")).toArray();
        for (int k = 0; k < channels.size(); ++k) {
            const QJsonObject chn = channels.at(k).toObject();
            const bool hasFormats = chn.contains(QLatin1String("formats"));
            const bool hasCap = chn.contains(QLatin1String("outCap"));
            // Channels without either key need no row or update and keep the defaults.
            if (!hasFormats && !hasCap)
                continue;
            const QString cpath = QStringLiteral("%1.channels[%2]").arg(path).arg(k);
            if (chn.value(QLatin1String("type")).toInt(0) != CHANNEL_TYPE_DECODER_OUTPUT)
                return JsonFail(error, QStringLiteral("%1: formats and outCap belong to decoder outputs").arg(cpath));
            SiteOutput o;
            o.device = devId;
            o.no = static_cast<qint64>(chn.value(QLatin1String("no")).toDouble());
            if (!formatList(chn, "formats", cpath, o.formats, error))
                return false;
            if (hasCap) {
                const QJsonValue v = chn.value(QLatin1String("outCap"));
                if (!v.isObject())
                    return JsonFail(error, QStringLiteral("%1.outCap must be an object").arg(cpath));
                const QJsonObject cap = v.toObject();
                const QString opath = cpath + QStringLiteral(".outCap");
                const int big = 0x7fffffff;
                // All six limits are required once outCap is given. OutputCaps relies on that when
                // it tests a single column for the whole row.
                if (!JsonInt(cap, "minWidth", opath, 1, 65535, true, 0, o.minWidth, error)
                    || !JsonInt(cap, "minHeight", opath, 1, 65535, true, 0, o.minHeight, error)
                    || !JsonInt(cap, "maxWidth", opath, 1, 65535, true, 0, o.maxWidth, error)
                    || !JsonInt(cap, "maxHeight", opath, 1, 65535, true, 0, o.maxHeight, error)
                    || !JsonInt(cap, "maxPixels", opath, 1, big, true, 0, o.maxPixels, error)
                    || !JsonInt(cap, "maxBandwidth", opath, 1, big, true, 0, o.maxBandwidth, error))
                    return false;
                if (o.minWidth > o.maxWidth || o.minHeight > o.maxHeight)
                    return JsonFail(error, QStringLiteral("%1: a minimum lies above its maximum").arg(opath));
                // Tells InsertSite to write a limits row. An output that gives formats alone has
                // zeros in these fields, which must not be stored as limits.
                o.hasCap = true;
            }
            site.outputs.push_back(o);
        }
    }
    const QJsonArray walls = root.value(QLatin1String("walls")).toArray();
    for (int i = 0; i < walls.size(); ++i) {
        const QJsonObject w = walls.at(i).toObject();
        if (!w.contains(QLatin1String("group")))
            continue;
        const QString path = QStringLiteral("walls[%1]").arg(i);
        SiteGroup g;
        g.wall = static_cast<qint64>(w.value(QLatin1String("id")).toDouble());
        // Only the number is checked here; whether the group exists and is a KVM group is known to
        // the database, and InsertSite tests it.
        if (!JsonInt(w, "group", path, qint64(1), kMaxId, true, qint64(0), g.org, error))
            return false;
        if (w.value(QLatin1String("type")).toInt(0) != VIDEOWALL_TYPE_KVM)
            return JsonFail(error, QStringLiteral("%1.group belongs to operator walls").arg(path));
        site.groups.push_back(g);
    }
    out = std::move(site);
    return true;
}

bool CWallCfgStore::InsertSite(QSqlDatabase& db, const Site& site, QString& error)
{
    QSqlQuery unit(db), formats(db), cap(db), group(db), kind(db);
    QSqlQuery splice(db);
    // Statements are prepared once and run for each entry. A failure here is reported before any
    // row is written.
    if (!unit.prepare(QStringLiteral("INSERT INTO decoder_wall_caps (device_id, max_wall, max_rows, max_columns,"
                                     " max_screens, default_fmt, formats, custom_fmt) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"))
        || !splice.prepare(QStringLiteral("INSERT INTO decoder_splice (device_id, splice) VALUES (?, ?)"))
        || !formats.prepare(QStringLiteral("UPDATE channels SET out_formats = ? WHERE id = ?"))
        || !cap.prepare(QStringLiteral("INSERT INTO decoder_outputs (chn_id, min_width, min_height, max_width,"
                                       " max_height, max_pixels, max_bandwidth) VALUES (?, ?, ?, ?, ?, ?, ?)"))
        || !group.prepare(QStringLiteral("INSERT INTO kvm_group_walls (wall_id, org_id, sort_order) VALUES (?, ?, ?)"))
        || !kind.prepare(QStringLiteral("SELECT org_type FROM organisations WHERE id = ?"))) {
        error = db.lastError().text();
        return false;
    }
    for (const SiteUnit& u : site.units) {
        // Values the site left out are null and go in as NULL, which decoderCapability takes as
        // the type's default.
        if (!RunWithValues(unit, {u.id, u.maxWall, u.maxRows, u.maxColumns, u.maxScreens, u.defaultFmt, u.formats,
                                  u.customFmt},
                           error))
            return false;
        // Written after the unit's decoder_wall_caps row and only when given, so an absent splice
        // stays distinct from 0.
        if (!u.splice.isNull() && !RunWithValues(splice, {u.id, u.splice}, error))
            return false;
    }
    for (const SiteOutput& o : site.outputs) {
        const CHN_ID chnId = MakeChnId(o.no, o.device);
        // This is an UPDATE, so the channel row must be there already. A null list is skipped and
        // leaves out_formats as it is.
        if (!o.formats.isNull() && !RunWithValues(formats, {o.formats, chnId}, error))
            return false;
        if (o.hasCap
            && !RunWithValues(cap, {chnId, o.minWidth, o.minHeight, o.maxWidth, o.maxHeight, o.maxPixels, o.maxBandwidth},
                              error))
            return false;
    }
    // One counter runs over all groups. Walls filed into groups 1, 2 and 1 get 1, 2 and 3: the
    // numbers in group 1 have a gap, but their order is that of the site file, which is all
    // KvmWalls needs.
    int order = 0;
    for (const SiteGroup& g : site.groups) {
        if (!RunWithValues(kind, {g.org}, error))
            return false;
        if (!kind.next() || kind.value(0).toInt() != ORG_TYPE_KVM) {
            error = QStringLiteral("wall %1: group %2 is no KVM group").arg(g.wall).arg(g.org);
            return false;
        }
        // Ends the lookup so that the prepared SELECT holds no open result while the INSERT runs
        // and can be used again for the next wall.
        kind.finish();
        if (!RunWithValues(group, {g.wall, g.org, ++order}, error))
            return false;
    }
    return true;
}
