/*
 * Converts alarm tasks between CVideoWallScene and JSON text, and keeps them in the table
 * alarm_tasks with that text as the body. Wall id and name are stored a second time as columns, so
 * AllTasks lists tasks without parsing a body, while Task rebuilds the whole scene from it. Store
 * and Delete run in a write transaction of their own. ParseSite reads a different JSON layout with
 * its own key names and checks it in full before InsertSite gets a list to write.
 */
#include "alarmtaskstore.h"

#include "svc/core/jsonitems.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSqlQuery>

namespace {

bool taskExec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "alarmtaskstore", line, "alarm task query");
}

// Ids are written as strings because a JSON number is read back as a double, exact only up to
// 2^53: 9007199254740993 would return as 9007199254740992.
QString idText(qint64 id)
{
    return QString::number(id);
}

// Takes an id written as text or as a number. The fallback stands in only for a missing key or
// another JSON type; text that is no number gives 0.
qint64 idOf(const QJsonObject& o, const char* key, qint64 fallback = 0)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString().toLongLong() : (v.isDouble() ? qint64(v.toDouble()) : fallback);
}

QJsonArray rectJson(const QRectF& r)
{
    return QJsonArray{r.x(), r.y(), r.width(), r.height()};
}

// A missing value, a non-array or a wrong length gives the empty rectangle, which ParseSite relies
// on to refuse a window without a usable area.
QRectF rectOf(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    if (a.size() != 4)
        return QRectF();
    return QRectF(a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble(), a.at(3).toDouble());
}

QJsonObject subJson(const CVideoWallSceneSubWndInfo& s)
{
    return {{QStringLiteral("idx"), s.nSubWndId},       {QStringLiteral("chn"), idText(s.lChnId)},
            {QStringLiteral("ctype"), s.nChnType},      {QStringLiteral("stream"), s.nStream},
            {QStringLiteral("ptype"), s.nPlayType},     {QStringLiteral("preset"), s.nPreset}};
}

CVideoWallSceneSubWndInfo subOf(const QJsonObject& o)
{
    CVideoWallSceneSubWndInfo s;
    s.nSubWndId = o.value(QLatin1String("idx")).toInt();
    s.lChnId = idOf(o, "chn");
    s.nChnType = o.value(QLatin1String("ctype")).toInt();
    s.nStream = o.value(QLatin1String("stream")).toInt();
    s.nPlayType = o.value(QLatin1String("ptype")).toInt();
    s.nPreset = o.value(QLatin1String("preset")).toInt();
    return s;
}

QJsonObject wndJson(const CVideoWallSceneWndBean& w)
{
    // The map goes out as a plain array, since each entry carries its index as idx; wndOf builds
    // the map again from that.
    QJsonArray subs;
    for (const auto& s : w.m_mapSubWnd)
        subs.append(subJson(s.second));
    return {{QStringLiteral("id"), w.m_nWndId},         {QStringLiteral("no"), w.m_nWndNo},
            {QStringLiteral("locked"), w.m_nLocked},    {QStringLiteral("layout"), w.m_nLayout},
            {QStringLiteral("layer"), w.m_nLayer},      {QStringLiteral("area"), rectJson(w.m_rcWnd)},
            {QStringLiteral("dev"), idText(w.m_lDevId)}, {QStringLiteral("full"), w.m_nFull},
            {QStringLiteral("max"), w.m_nMaxState},     {QStringLiteral("split"), w.m_nSplitIndex},
            {QStringLiteral("seq"), idText(w.m_lSeqId)}, {QStringLiteral("seqPaused"), w.m_bSeqPaused},
            {QStringLiteral("subs"), subs}};
}

// The keys must match those of wndJson. An absent key reads as 0, or as -1 for seq, and an absent
// area as an empty rectangle. With the same idx twice the later sub-window wins.
CVideoWallSceneWndBean wndOf(const QJsonObject& o)
{
    CVideoWallSceneWndBean w;
    w.m_nWndId = o.value(QLatin1String("id")).toInt();
    w.m_nWndNo = o.value(QLatin1String("no")).toInt();
    w.m_nLocked = o.value(QLatin1String("locked")).toInt();
    w.m_nLayout = o.value(QLatin1String("layout")).toInt();
    w.m_nLayer = o.value(QLatin1String("layer")).toInt();
    w.m_rcWnd = rectOf(o.value(QLatin1String("area")));
    w.m_lDevId = idOf(o, "dev");
    w.m_nFull = o.value(QLatin1String("full")).toInt();
    w.m_nMaxState = o.value(QLatin1String("max")).toInt();
    w.m_nSplitIndex = o.value(QLatin1String("split")).toInt();
    w.m_lSeqId = idOf(o, "seq", -1);
    w.m_bSeqPaused = o.value(QLatin1String("seqPaused")).toInt();
    for (const QJsonValue& v : o.value(QLatin1String("subs")).toArray()) {
        const CVideoWallSceneSubWndInfo s = subOf(v.toObject());
        w.m_mapSubWnd[s.nSubWndId] = s;
    }
    return w;
}

// Inserts a new task for a negative id and updates the existing row for any other, 0 included.
int writeTask(QSqlDatabase& db, qint64& taskId, const CVideoWallScene& task)
{
    QSqlQuery q;
    if (taskId < 0) {
        // The body names the task's own id, which exists only after the insert, so the row starts
        // with an empty body and the UPDATE below fills it: id -1 may become 7, and the body then
        // says "id":"7".
        if (!taskExec(db, q, QStringLiteral("INSERT INTO alarm_tasks (wall_id, name, body) VALUES (?, ?, '')"),
                      {task.m_lWallId, QString::fromStdString(task.m_strName)}, __LINE__))
            return SVC_ERR_DB_OPERATE;
        taskId = q.lastInsertId().toLongLong();
    } else {
        // An UPDATE that matches no row is no SQL error, so the row is looked up first to catch an
        // unknown id.
        const bool ran = taskExec(db, q, QStringLiteral("SELECT 1 FROM alarm_tasks WHERE id = ?"), {taskId}, __LINE__);
        if (const int rc = FirstRow(ran, q))
            return rc;
    }
    CVideoWallScene stored = task;
    stored.m_lSceneId = taskId;
    if (!taskExec(db, q, QStringLiteral("UPDATE alarm_tasks SET wall_id = ?, name = ?, body = ? WHERE id = ?"),
                  {stored.m_lWallId, QString::fromStdString(stored.m_strName), CAlarmTaskStore::ToText(stored), taskId},
                  __LINE__))
        return SVC_ERR_DB_OPERATE;
    return SVC_OK;
}

} // namespace

// Only what is listed here survives a save; a new scene member has to be added here and in
// FromText under the same key. Of the group window just the id and the area are kept.
QString CAlarmTaskStore::ToText(const CVideoWallScene& t)
{
    QJsonArray wnds;
    for (const CVideoWallSceneWndBean& w : t.m_lstWnd)
        wnds.append(wndJson(w));
    const QJsonObject o{{QStringLiteral("id"), idText(t.m_lSceneId)},
                        {QStringLiteral("wall"), idText(t.m_lWallId)},
                        {QStringLiteral("name"), QString::fromStdString(t.m_strName)},
                        {QStringLiteral("desc"), QString::fromStdString(t.m_strDesc)},
                        {QStringLiteral("text"), t.m_strAlarmText},
                        {QStringLiteral("font"), t.m_nFontSize},
                        {QStringLiteral("pos"), t.m_nTextPos},
                        {QStringLiteral("groupWnd"), t.m_oGroupWnd.m_nWndId},
                        {QStringLiteral("groupArea"), rectJson(t.m_oGroupWnd.m_rcWnd)},
                        {QStringLiteral("windows"), wnds}};
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// t is touched only when the text is a JSON object. Missing keys then give 0 or empty values,
// apart from the group window's id, which becomes -1.
bool CAlarmTaskStore::FromText(const QString& text, CVideoWallScene& t)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    t = CVideoWallScene();
    t.m_lSceneId = idOf(o, "id");
    t.m_lWallId = idOf(o, "wall");
    t.m_strName = o.value(QLatin1String("name")).toString().toStdString();
    t.m_strDesc = o.value(QLatin1String("desc")).toString().toStdString();
    t.m_strAlarmText = o.value(QLatin1String("text")).toString();
    t.m_nFontSize = o.value(QLatin1String("font")).toInt();
    t.m_nTextPos = o.value(QLatin1String("pos")).toInt();
    t.m_oGroupWnd.m_nWndId = o.value(QLatin1String("groupWnd")).toInt(-1);
    t.m_oGroupWnd.m_rcWnd = rectOf(o.value(QLatin1String("groupArea")));
    for (const QJsonValue& v : o.value(QLatin1String("windows")).toArray())
        t.m_lstWnd.push_back(wndOf(v.toObject()));
    return true;
}

// Adds up the cost of a text: 3 for each UTF-16 unit, and a fixed 50, 20 or 38 for ${0}, ${1} or
// ${2}. "Hi ${0}" costs 3 * 3 + 50 = 59. The result is -1 when "${" starts anything else, while a
// lone $ is ordinary text.
int CAlarmTaskStore::TextCost(const QString& text)
{
    static const int kCost[] = {50, 20, 38};
    int cost = 0;
    int pos = 0;
    while (pos < text.size()) {
        if (text.midRef(pos, 2) == QLatin1String("${")) {
            // The length test comes first, so a cut-off "${1" gives -1 rather than a read past the
            // end.
            if (pos + 3 < text.size() && text.at(pos + 2) >= QLatin1Char('0') && text.at(pos + 2) <= QLatin1Char('2')
                && text.at(pos + 3) == QLatin1Char('}')) {
                cost += kCost[text.at(pos + 2).unicode() - '0'];
                pos += 4;
                continue;
            }
            return -1;
        }
        cost += 3;
        ++pos;
    }
    return cost;
}

int CAlarmTaskStore::AllTasks(CStore& store, std::list<CVideoWallSceneInfo>& out)
{
    out.clear();
    QSqlQuery q;
    if (const int rc = RunStoreQuery(store, q, QStringLiteral("SELECT id, wall_id, name FROM alarm_tasks ORDER BY id"), {}))
        return rc;
    while (q.next()) {
        CVideoWallSceneInfo info;
        info.m_lSceneId = q.value(0).toLongLong();
        info.m_lWallId = q.value(1).toLongLong();
        info.m_strName = q.value(2).toString().toStdString();
        out.push_back(info);
    }
    return SVC_OK;
}

int CAlarmTaskStore::Task(CStore& store, qint64 taskId, CVideoWallScene& out)
{
    // Cleared first, so out is an empty scene after any failure.
    out = CVideoWallScene();
    QSqlQuery q;
    if (const int rc = RunStoreQuery(store, q, QStringLiteral("SELECT body FROM alarm_tasks WHERE id = ?"), {taskId}))
        return rc;
    if (!q.next())
        return SVC_ERR_NOT_FOUND;
    CVideoWallScene t;
    if (!FromText(q.value(0).toString(), t))
        return SVC_ERR_DB_OPERATE;
    // The row's id wins over the one in the body.
    t.m_lSceneId = taskId;
    out = t;
    return SVC_OK;
}

int CAlarmTaskStore::Store(CStore& store, qint64& taskId, const CVideoWallScene& task)
{
    // Works on a copy of the id: if the write fails after the insert, the caller still holds the
    // old negative value and a retry inserts anew.
    qint64 id = taskId;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) { return writeTask(db, id, task); });
    if (rc == SVC_OK)
        taskId = id;
    return rc;
}

int CAlarmTaskStore::Delete(CStore& store, qint64 taskId, std::string& name)
{
    name.clear();
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        QSqlQuery q;
        // The name has to be read before the row goes; doing both in one transaction makes it the
        // name of the row deleted.
        const bool ran = taskExec(db, q, QStringLiteral("SELECT name FROM alarm_tasks WHERE id = ?"), {taskId}, __LINE__);
        if (const int rc = FirstRow(ran, q))
            return rc;
        name = q.value(0).toString().toStdString();
        if (!taskExec(db, q, QStringLiteral("DELETE FROM alarm_tasks WHERE id = ?"), {taskId}, __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        return int(SVC_OK);
    });
}

// All or nothing: out is emptied at once and filled only after the last task has passed, so a
// false return leaves it empty. The path grows with the nesting, as in
// alarmTasks[0].windows[2].subWindows[1], so that an error can name the entry at fault.
bool CAlarmTaskStore::ParseSite(const QJsonObject& root, QList<CVideoWallScene>& out, QString& error)
{
    out.clear();
    QJsonArray tasks;
    if (!JsonList(root, "alarmTasks", QString(), false, tasks, error))
        return false;
    QList<CVideoWallScene> parsed;
    for (int i = 0; i < tasks.size(); ++i) {
        const QString path = QStringLiteral("alarmTasks[%1]").arg(i);
        QJsonObject o;
        QString name, text;
        qint64 id = 0, wall = 0;
        int font = 0, pos = 0;
        QJsonArray wnds;
        if (!JsonObjectAt(tasks, i, path, o, error) || !JsonInt(o, "id", path, qint64(1), qint64(0x7fffffff), true, 0, id, error)
            || !JsonText(o, "name", path, true, true, name, error)
            || !JsonInt(o, "wall", path, qint64(1), qint64(0x7fffffff), true, 0, wall, error)
            || !JsonText(o, "text", path, false, false, text, error)
            || !JsonInt(o, "font", path, 0, 1024, false, 0, font, error)
            || !JsonInt(o, "position", path, 0, 2, false, 0, pos, error)
            || !JsonList(o, "windows", path, true, wnds, error))
            return false;
        // Refuses a bad marker, which TextCost reports as -1, and a text above kTextBudget. The
        // first test is needed because -1 would pass the second.
        if (TextCost(text) < 0 || TextCost(text) > kTextBudget)
            return JsonFail(error, QStringLiteral("%1.text does not fit").arg(path));
        CVideoWallScene t;
        t.m_lSceneId = id;
        t.m_lWallId = wall;
        t.m_strName = name.trimmed().toStdString();
        t.m_strAlarmText = text;
        t.m_nFontSize = font;
        t.m_nTextPos = pos;
        for (int j = 0; j < wnds.size(); ++j) {
            const QString wpath = QStringLiteral("%1.windows[%2]").arg(path).arg(j);
            QJsonObject w;
            CVideoWallSceneWndBean wnd;
            QJsonArray subs;
            if (!JsonObjectAt(wnds, j, wpath, w, error) || !JsonInt(w, "no", wpath, 1, 1024, true, 0, wnd.m_nWndNo, error)
                || !JsonInt(w, "layout", wpath, 0, 29, false, 0, wnd.m_nLayout, error)
                || !JsonList(w, "subWindows", wpath, false, subs, error))
                return false;
            wnd.m_nWndId = wnd.m_nWndNo;
            // Written out by wndJson as "0", so a reload reads 0 and not the -1 of a missing key.
            wnd.m_lSeqId = 0;
            wnd.m_rcWnd = rectOf(w.value(QLatin1String("area")));
            // Also true for a width or height of 0 or less: [0, 0, 100, 0] is refused like a
            // missing area.
            if (wnd.m_rcWnd.isEmpty())
                return JsonFail(error, QStringLiteral("%1.area is not a rectangle").arg(wpath));
            for (int k = 0; k < subs.size(); ++k) {
                const QString spath = QStringLiteral("%1.subWindows[%2]").arg(wpath).arg(k);
                QJsonObject s;
                CVideoWallSceneSubWndInfo sub;
                qint64 dev = 0, no = 0;
                if (!JsonObjectAt(subs, k, spath, s, error)
                    || !JsonInt(s, "index", spath, 0, 63, true, 0, sub.nSubWndId, error)
                    || !JsonInt(s, "device", spath, qint64(1), qint64(0x7fffffff), true, 0, dev, error)
                    || !JsonInt(s, "no", spath, qint64(1), qint64(0x7fffffff), true, 0, no, error)
                    || !JsonInt(s, "stream", spath, 0, 10, false, 0, sub.nStream, error))
                    return false;
                sub.lChnId = MakeChnId(no, dev);
                wnd.m_mapSubWnd[sub.nSubWndId] = sub;
            }
            t.m_lstWnd.push_back(wnd);
        }
        parsed << t;
    }
    out = parsed;
    return true;
}

// Uses the ids of the list as they are, unlike Store, which lets the database choose one for a new
// task. It opens no transaction and stops at the first failure, so rows already inserted are the
// caller's to roll back.
bool CAlarmTaskStore::InsertSite(QSqlDatabase& db, const QList<CVideoWallScene>& tasks, QString& error)
{
    for (const CVideoWallScene& t : tasks) {
        QSqlQuery q;
        if (!taskExec(db, q, QStringLiteral("INSERT INTO alarm_tasks (id, wall_id, name, body) VALUES (?, ?, ?, ?)"),
                      {t.m_lSceneId, t.m_lWallId, QString::fromStdString(t.m_strName), ToText(t)}, __LINE__)) {
            error = QStringLiteral("alarm task %1 could not be stored").arg(QString::fromStdString(t.m_strName));
            return false;
        }
    }
    return true;
}
