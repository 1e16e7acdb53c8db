/*
 * Keeps two things in the database: which audio outputs decoders have, and which of them carries
 * the sound of a wall sub-window. Site file data goes through ParseSite into a Site and through
 * InsertSite into decoder_audio and decoder_audio_outputs, and readWallOutputs later picks from
 * those tables what a wall may use. SetSubWndAudio and DeleteSubWndAudio share loadSlot and
 * writeAudio, work inside one CWriteTx and report the affected walls after the commit. The audio
 * fields share their wall_subwindows row with other sub-window state, so clearing the sound must
 * not remove a row that still holds something else.
 */
#include "wallaudiostore.h"

#include "svc/core/jsonitems.h"
#include "svc/core/queryrun.h"
#include "svc/resultcode.h"
#include "svc/core/store.h"
#include "wallstore.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

// Bounds device ids and output numbers in channel form, as both are packed into one 64-bit id. A
// named port is its own id and may use the full 32 bits of kMaxPort.
const qint64 kMaxNo = 2147483647;
const qint64 kMaxPort = 0xffffffffLL;
const int kMaxVolume = 100;

// Prepares sql on db, binds values in order and runs it (logged on failure).
bool exec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "wallaudiostore", line, "wall audio query");
}

// The wall's own decoder (0 and devId), 8 for an unknown wall.
int wallDecoder(QSqlDatabase& db, WALL_ID wallId, DEV_ID& devId)
{
    if (wallId <= 0)
        return SVC_ERR_NOT_FOUND;
    QSqlQuery q;
    const bool ran = exec(db, q, QStringLiteral("SELECT device_id FROM walls WHERE id = ?"), {wallId}, __LINE__);
    // A zero result leaves q on its first row, so the value below is read without another next().
    if (const int rc = FirstRow(ran, q))
        return rc;
    devId = q.value(0).toLongLong();
    return SVC_OK;
}

// A decoder without a decoder_audio row and a failed query both answer false, the same as channel
// form.
bool portForm(QSqlDatabase& db, DEV_ID devId)
{
    QSqlQuery q;
    return exec(db, q, QStringLiteral("SELECT port_form FROM decoder_audio WHERE device_id = ?"), {devId}, __LINE__)
           && q.next() && q.value(0).toInt() == 1;
}

// The outputs of the wall whose own decoder is own.
int readWallOutputs(QSqlDatabase& db, WALL_ID wallId, DEV_ID own, bool& ports, std::vector<CWallAudioStore::Output>& out)
{
    out.clear();
    ports = false;
    // The form of the wall's own decoder decides for the whole list: decoders behind bound screens
    // that report in the other form are filtered out by port_form.
    const bool ownPorts = portForm(db, own);
    QSqlQuery q;
    // The first sort key is 0 for the own decoder and 1 for others, which puts it in front. With
    // own decoder 5 and bound decoders 3 and 9 the order is 5, 3, 9. The join leaves out decoders
    // that have no decoder_audio row.
    if (!exec(db, q,
              QStringLiteral("SELECT o.chn_id, o.device_id, o.out_no, o.name FROM decoder_audio_outputs o"
                             " JOIN decoder_audio a ON a.device_id = o.device_id"
                             " WHERE a.port_form = ? AND (o.device_id = ? OR o.device_id IN"
                             " (SELECT c.device_id FROM wall_screens s JOIN channels c ON c.id = s.output_chn_id"
                             " WHERE s.wall_id = ?))"
                             " ORDER BY o.device_id <> ?, o.device_id, o.sort_order, o.out_no"),
              {ownPorts ? 1 : 0, own, wallId, own}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::vector<CWallAudioStore::Output> found;
    while (q.next()) {
        CWallAudioStore::Output o;
        o.chnId = q.value(0).toLongLong();
        o.devId = q.value(1).toLongLong();
        o.no = q.value(2).toLongLong();
        o.name = q.value(3).toString();
        found.push_back(o);
    }
    ports = ownPorts;
    out.swap(found);
    return SVC_OK;
}

// The addressed sub-window's output and the wall's own decoder, read in
// tx: 8 for an unknown wall or window, 2 for an index beyond the window's
// layout.
int loadSlot(CStore& store, CWriteTx& tx, WALL_ID wallId, int wndId, int subWnd, CAudioOutInfo& cur, DEV_ID& own)
{
    cur = CAudioOutInfo();
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlDatabase& db = tx.Db();
    int rc = wallDecoder(db, wallId, own);
    if (rc != SVC_OK)
        return rc;
    QSqlQuery q;
    const bool ran = exec(db, q, QStringLiteral("SELECT layout FROM wall_windows WHERE wall_id = ? AND wnd_id = ?"),
                          {wallId, wndId}, __LINE__);
    if (const int rc = FirstRow(ran, q))
        return rc;
    // Sub-window indexes count from 0, so a layout of 4 sub-windows takes 0 to 3.
    if (subWnd < 0 || subWnd >= CWallStore::SubWindowCount(store, q.value(0).toInt()))
        return SVC_ERR_INVALID_PARAM;
    if (!exec(db, q,
              QStringLiteral("SELECT audio_chn_id, audio_volume, audio_mute FROM wall_subwindows"
                             " WHERE wall_id = ? AND wnd_id = ? AND sub_wnd = ?"),
              {wallId, wndId, subWnd}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // Having no row is no error: cur keeps its default state, which callers read as a sub-window
    // without an output.
    if (q.next()) {
        cur.lChnId = q.value(0).toLongLong();
        cur.nVolume = q.value(1).toInt();
        cur.nMute = q.value(2).toInt();
    }
    return SVC_OK;
}

// Writes the sub-window's audio fields; a row left with nothing in it goes
// (only sub-windows with something bound keep a row).
bool writeAudio(QSqlDatabase& db, WALL_ID wallId, int wndId, int subWnd, const CAudioOutInfo& a)
{
    QSqlQuery q;
    // The upsert names just the three audio columns, so an existing row keeps its channel, stream
    // and other state.
    if (!exec(db, q,
              QStringLiteral("INSERT INTO wall_subwindows (wall_id, wnd_id, sub_wnd, audio_chn_id, audio_volume, audio_mute)"
                             " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (wall_id, wnd_id, sub_wnd) DO UPDATE SET"
                             " audio_chn_id = excluded.audio_chn_id, audio_volume = excluded.audio_volume,"
                             " audio_mute = excluded.audio_mute"),
              {wallId, wndId, subWnd, a.lChnId, a.nVolume, a.nMute}, __LINE__))
        return false;
    // Each column that can hold state is tested here. A new column of wall_subwindows has to join
    // this list, or a row using nothing else would be deleted with its data.
    return exec(db, q,
                QStringLiteral("DELETE FROM wall_subwindows WHERE wall_id = ? AND wnd_id = ? AND sub_wnd = ?"
                               " AND chn_id = 0 AND chn_type = 0 AND stream = 0 AND play_type = 0 AND session_id = 0"
                               " AND preset = 0 AND signal_state = 0 AND input_state = 0 AND audio_chn_id = 0"
                               " AND audio_volume = 0 AND audio_mute = 0"),
                {wallId, wndId, subWnd}, __LINE__);
}

bool validInfo(const CAudioOutInfo& info)
{
    return info.lChnId > 0 && info.nVolume >= 0 && info.nVolume <= kMaxVolume && (info.nMute == 0 || info.nMute == 1);
}

// A class given in the site file decides alone. The kind numbers count only when the class is
// absent, which ParseSite passes as -1.
bool isDecoderKind(int devClass, int kind)
{
    return devClass == DEVICE_TYPE_DECODER
           || (devClass < 0 && (kind == 4 || kind == 128 || kind == 132 || kind == 136 || kind == 512));
}

} // namespace

// Output 2 of device 7 becomes (2 << 32) | 7 = 8589934599 in channel form, while named port 2 is
// simply 2. ParseSite checks uniqueness on this value and InsertSite stores it, so both must go
// through here.
qint64 CWallAudioStore::OutputId(bool ports, qint64 no, DEV_ID devId)
{
    return ports ? no : MakeChnId(no, devId);
}

int CWallAudioStore::WallOutputs(CStore& store, WALL_ID wallId, bool& ports, std::vector<Output>& out)
{
    out.clear();
    ports = false;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    DEV_ID own = 0;
    const int rc = wallDecoder(db, wallId, own);
    if (rc != SVC_OK)
        return rc;
    return readWallOutputs(db, wallId, own, ports, out);
}

// A closed database answers false as well, so the result does not tell channel form from a
// failure.
bool CWallAudioStore::ReportsPorts(CStore& store, DEV_ID devId)
{
    QSqlDatabase db = store.Connection();
    return db.isOpen() && portForm(db, devId);
}

int CWallAudioStore::SetSubWndAudio(CStore& store, WALL_ID wallId, int wndId, int subWnd, const CAudioOutInfo& info,
                                    std::set<WALL_ID>& changedWalls)
{
    changedWalls.clear();
    CWriteTx tx(store.Connection());
    CAudioOutInfo cur;
    DEV_ID own = 0;
    // The address is checked before info: an unknown wall or window answers 8 even when info is
    // bad too.
    int rc = loadSlot(store, tx, wallId, wndId, subWnd, cur, own);
    if (rc != SVC_OK)
        return rc;
    if (!validInfo(info))
        return SVC_ERR_INVALID_PARAM;
    bool ports = false;
    std::vector<Output> outputs;
    rc = readWallOutputs(tx.Db(), wallId, own, ports, outputs);
    if (rc != SVC_OK)
        return rc;
    // The output must be one this wall can see. This also refuses an id in the form its own
    // decoder does not use.
    if (std::none_of(outputs.begin(), outputs.end(), [&](const Output& o) { return o.chnId == info.lChnId; }))
        return SVC_ERR_INVALID_PARAM;

    std::set<WALL_ID> changed;
    // The output leaves whichever other sub-window carried it.
    QSqlQuery q;
    // The search covers all walls, since an output serves one sub-window in the installation. The
    // addressed sub-window is excluded, or it would be cleared first and then counted as changed.
    if (!exec(tx.Db(), q,
              QStringLiteral("SELECT wall_id, wnd_id, sub_wnd FROM wall_subwindows WHERE audio_chn_id = ?"
                             " AND NOT (wall_id = ? AND wnd_id = ? AND sub_wnd = ?)"),
              {info.lChnId, wallId, wndId, subWnd}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    struct Holder
    {
        WALL_ID wall;
        int wnd;
        int sub;
    };
    // The holders are collected before any write, because writeAudio may update or delete the very
    // rows this query is reading.
    std::vector<Holder> holders;
    while (q.next())
        holders.push_back({q.value(0).toLongLong(), q.value(1).toInt(), q.value(2).toInt()});
    for (const Holder& h : holders) {
        if (!writeAudio(tx.Db(), h.wall, h.wnd, h.sub, CAudioOutInfo()))
            return SVC_ERR_DB_OPERATE;
        changed.insert(h.wall);
    }
    // Repeating the current setting writes nothing. If no other sub-window held the output either,
    // changed stays empty and the commit is skipped.
    if (info != cur) {
        if (!writeAudio(tx.Db(), wallId, wndId, subWnd, info))
            return SVC_ERR_DB_OPERATE;
        changed.insert(wallId);
    }
    if (!changed.empty() && !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    // Moving an output from wall 1 to wall 2 reports both walls; a move between two sub-windows of
    // wall 1 reports wall 1 once. The set is handed over after the commit, so a failure reports no
    // change.
    changedWalls.swap(changed);
    return SVC_OK;
}

int CWallAudioStore::DeleteSubWndAudio(CStore& store, WALL_ID wallId, int wndId, int subWnd,
                                       const CAudioOutInfo& info, std::set<WALL_ID>& changedWalls)
{
    changedWalls.clear();
    CWriteTx tx(store.Connection());
    CAudioOutInfo cur;
    DEV_ID own = 0;
    const int rc = loadSlot(store, tx, wallId, wndId, subWnd, cur, own);
    if (rc != SVC_OK)
        return rc;
    // With output 5 set, an info naming 6 changes nothing and still answers 0, while an info
    // naming 5, or no output at all, removes it.
    if (cur.lChnId <= 0 || (info.lChnId > 0 && info.lChnId != cur.lChnId))
        return SVC_OK;
    if (!writeAudio(tx.Db(), wallId, wndId, subWnd, CAudioOutInfo()) || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    changedWalls.insert(wallId);
    return SVC_OK;
}

int CWallAudioStore::AllAudioOuts(CStore& store, std::map<qint64, std::list<CVideoWallAudioOut>>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    QSqlQuery q;
    if (!exec(db, q,
              QStringLiteral("SELECT wall_id, wnd_id, sub_wnd, audio_chn_id, audio_volume, audio_mute"
                             " FROM wall_subwindows WHERE audio_chn_id > 0 ORDER BY wall_id, wnd_id, sub_wnd"),
              {}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // Rows arrive sorted by window and sub-window, and push_back keeps that order within a wall. A
    // wall without an output gets no key.
    std::map<qint64, std::list<CVideoWallAudioOut>> found;
    while (q.next()) {
        CVideoWallAudioOut a;
        a.lWallId = q.value(0).toLongLong();
        a.nWndId = q.value(1).toInt();
        a.nSubWndId = q.value(2).toInt();
        a.oAudioOut.lChnId = q.value(3).toLongLong();
        a.oAudioOut.nVolume = q.value(4).toInt();
        a.oAudioOut.nMute = q.value(5).toInt();
        found[a.lWallId].push_back(a);
    }
    out.swap(found);
    return SVC_OK;
}

// ---- site file ------------------------------------------------------------------------

bool CWallAudioStore::ParseSite(const QJsonObject& root, Site& out, QString& error)
{
    out = Site();
    QJsonArray devices;
    if (!JsonList(root, "devices", QStringLiteral("site"), false, devices, error))
        return false;
    Site site;
    // Output ids seen in the whole site. Ids in channel form contain the device id, so two
    // decoders may both have output 1, but two decoders with named ports cannot both have port 1.
    QSet<qint64> ids;
    for (int i = 0; i < devices.size(); ++i) {
        const QString path = QStringLiteral("devices[%1]").arg(i);
        QJsonObject obj;
        if (!JsonObjectAt(devices, i, path, obj, error))
            return false;
        const bool hasOutputs = obj.contains(QLatin1String("audioOutputs"));
        const bool hasPorts = obj.contains(QLatin1String("audioPorts"));
        // Devices with neither key are passed over before their id, kind or class is looked at
        // here.
        if (!hasOutputs && !hasPorts)
            continue;
        SiteDecoder d;
        // The class starts at -1 so that isDecoderKind can tell an absent class from a given one.
        int devClass = -1, kind = 0;
        if (!JsonInt(obj, "id", path, qint64(1), kMaxNo, true, qint64(0), d.id, error)
            || !JsonInt(obj, "kind", path, 0, 0x7fffffff, false, 0, kind, error)
            || !JsonInt(obj, "class", path, 0, 1000, false, -1, devClass, error))
            return false;
        if (!isDecoderKind(devClass, kind))
            return JsonFail(error, QStringLiteral("%1: audioOutputs and audioPorts belong to decoders only").arg(path));
        if (hasPorts) {
            const QJsonValue v = obj.value(QLatin1String("audioPorts"));
            if (!v.isBool())
                return JsonFail(error, QStringLiteral("%1.audioPorts must be true or false").arg(path));
            d.ports = v.toBool();
        }
        QJsonArray list;
        if (!JsonList(obj, "audioOutputs", path, false, list, error))
            return false;
        // The permitted range depends on the form, so audioPorts has to be read before the
        // outputs.
        const qint64 maxNo = d.ports ? kMaxPort : kMaxNo;
        QSet<qint64> numbers;
        for (int k = 0; k < list.size(); ++k) {
            const QString opath = QStringLiteral("%1.audioOutputs[%2]").arg(path).arg(k);
            QJsonObject o;
            SiteOutput s;
            if (!JsonObjectAt(list, k, opath, o, error) || !JsonInt(o, "no", opath, qint64(1), maxNo, true, qint64(0), s.no, error)
                || !JsonText(o, "name", opath, false, true, s.name, error))
                return false;
            // The check within the device comes before the one over the site, so a number repeated
            // in one decoder is not reported as belonging to another.
            if (numbers.contains(s.no))
                return JsonFail(error, QStringLiteral("%1.no %2 is used twice in the device").arg(opath).arg(s.no));
            numbers.insert(s.no);
            const qint64 id = OutputId(d.ports, s.no, d.id);
            if (ids.contains(id))
                return JsonFail(error, QStringLiteral("%1: port %2 belongs to another decoder already").arg(opath).arg(s.no));
            ids.insert(id);
            if (s.name.isEmpty())
                s.name = QStringLiteral("Audio Out %1").arg(s.no);
            d.outputs.push_back(s);
        }
        // A decoder with an empty output list is kept too, since its row records the form that
        // readWallOutputs and ReportsPorts look up.
        site.decoders.push_back(d);
    }
    // The result is moved out at the very end; after an error out stays an empty Site.
    out = std::move(site);
    return true;
}

// Writes the decoder row first and then its outputs. No transaction is opened here, so after a
// false result it is the caller who must discard the rows already inserted.
bool CWallAudioStore::InsertSite(QSqlDatabase& db, const Site& site, QString& error)
{
    QSqlQuery decoder(db), output(db);
    if (!decoder.prepare(QStringLiteral("INSERT INTO decoder_audio (device_id, port_form) VALUES (?, ?)"))
        || !output.prepare(QStringLiteral("INSERT INTO decoder_audio_outputs (chn_id, device_id, out_no, name, sort_order)"
                                          " VALUES (?, ?, ?, ?, ?)"))) {
        error = db.lastError().text();
        return false;
    }
    for (const SiteDecoder& d : site.decoders) {
        if (!RunWithValues(decoder, {d.id, d.ports ? 1 : 0}, error))
            return false;
        // The position in the site file becomes sort_order, starting again at 0 for each decoder;
        // readWallOutputs sorts by it.
        int order = 0;
        for (const SiteOutput& o : d.outputs) {
            if (!RunWithValues(output, {OutputId(d.ports, o.no, d.id), d.id, o.no, o.name, order++}, error))
                return false;
        }
    }
    return true;
}
