#include "facetaskstore.h"

#include "face_detector.h"
#include "face_rng.h"
#include "svc/core/nametext.h"
#include "svc/core/queryrun.h"
#include "svc/core/store.h"
#include "svc/resultcode.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

const char* const kSource = "facetaskstore";

constexpr qint64 kFirstTaskId = (qint64(1) << 31) + 1;

bool run(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line, const char* what)
{
    return RunLoggedSql(db, q, sql, values, kSource, line, what);
}

bool count(QSqlDatabase& db, const QString& sql, const QVariantList& values, qint64& out, int line)
{
    QSqlQuery q(db);
    if (!run(db, q, sql, values, line, "face task count") || !q.next())
        return false;
    out = q.value(0).toLongLong();
    return true;
}

// One member on one device of the running deployment.
struct Item
{
    qint64 member = 0;
    qint64 dev = 0;
    std::string name;
    bool poor = false;
    bool faceless = false;      // a photo of the user's in which no face is found
    bool withdraw = false;
};

// The states written on a worker thread from the start of a deployment, so
// that no poll of the GUI thread waits for them.
struct Work
{
    std::thread thread;
    std::atomic<bool> done{false};
    int rc = 0;
    std::map<qint64, CFaceTaskDevResultInfo> byDev;
    ~Work()
    {
        if (thread.joinable())
            thread.join();
    }
};

struct Deployment
{
    std::shared_ptr<Work> work;
    bool running = false;
    qint64 taskId = -1;
    qint64 start = 0;
    quint64 seed = 0;
    std::vector<qint64> devices;            // result order
    std::vector<Item> items;
    std::list<CFaceTaskDevResultInfo> done; // results known at the start
    CFaceTaskStore::WorkEnded ended;        // work of another module
};

Deployment g_run;
std::list<CFaceTaskDevResultInfo> g_last;

void launch(CStore& store);
quint64 g_started = 0;

// A task's monitored members by id: its library's now, or its own faces.
bool taskMembers(QSqlDatabase& db, const CFaceTaskInfo& task, std::vector<Item>& out)
{
    QString sql;
    QVariantList values;
    if (task.m_lLibId == 1) {
        sql = QStringLiteral("SELECT m.id, m.name, m.poor_picture, %1 FROM face_members m ORDER BY m.id");
    } else if (task.m_lLibId > 0) {
        sql = QStringLiteral("SELECT m.id, m.name, m.poor_picture, %1 FROM face_lib_members l"
                             " JOIN face_members m ON m.id = l.member_id WHERE l.lib_id = ? ORDER BY m.id");
        values << task.m_lLibId;
    } else {
        sql = QStringLiteral("SELECT m.id, m.name, m.poor_picture, %1 FROM face_task_faces f"
                             " JOIN face_members m ON m.id = f.member_id WHERE f.task_id = ? ORDER BY m.id");
        values << task.m_lTaskId;
    }
    // A generated portrait is drawn so that the detector finds its face;
    // a photo of the user's (stored before the check, perhaps) is looked at,
    // once per picture.
    sql = sql.arg(QStringLiteral("(SELECT p.digest FROM face_pictures p WHERE p.id = m.pic_id"
                                 " AND length(p.data) > 0 AND COALESCE(p.identity, 0) = 0)"));
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!run(db, q, sql, values, __LINE__, "face task members"))
        return false;
    while (q.next()) {
        Item item;
        item.member = q.value(0).toLongLong();
        item.name = q.value(1).toString().toStdString();
        item.poor = q.value(2).toInt() != 0;
        const QByteArray digest = q.value(3).toByteArray();
        item.faceless = !digest.isEmpty() && !FaceDetector::FindsInStored(digest, [&db, &digest] {
            QSqlQuery p(db);
            p.prepare(QStringLiteral("SELECT data FROM face_pictures WHERE digest = ?"));
            p.addBindValue(digest);
            return p.exec() && p.next() ? p.value(0).toByteArray() : QByteArray();
        });
        out.push_back(item);
    }
    return true;
}

int readTask(QSqlDatabase& db, qint64 taskId, CFaceTaskInfo& out)
{
    QSqlQuery q(db);
    if (!run(db, q,
             QStringLiteral("SELECT id, name, status, alarm_type, lib_id FROM face_tasks WHERE id = ?"), {taskId},
             __LINE__, "face task"))
        return SVC_ERR_DB_OPERATE;
    if (!q.next())
        return SVC_ERR_TASK_NOT_FOUND;
    out = CFaceTaskInfo();
    out.m_lTaskId = q.value(0).toLongLong();
    out.m_strTaskName = q.value(1).toString().toStdString();
    out.m_nStatus = q.value(2).toInt();
    out.m_nAlarmType = q.value(3).toInt();
    out.m_lLibId = q.value(4).toLongLong();
    QSqlQuery devs(db);
    if (!run(db, devs, QStringLiteral("SELECT dev_id FROM face_task_devices WHERE task_id = ? ORDER BY sort_order, dev_id"),
             {taskId}, __LINE__, "face task devices"))
        return SVC_ERR_DB_OPERATE;
    while (devs.next())
        out.m_listDevId.push_back(devs.value(0).toLongLong());
    return SVC_OK;
}

// The checks of a task record; name gets the trimmed name.
int checkTask(QSqlDatabase& db, const CFaceTaskInfo& task, qint64 selfId, QString& name)
{
    if (const int rc = SvcNames::Check(task.m_strTaskName, "m_strTaskName"))
        return rc;
    name = QString::fromStdString(task.m_strTaskName).trimmed();
    if (name.isEmpty() || name.size() > CFaceTaskStore::kMaxTaskNameLength)
        return SVC_ERR_INVALID_PARAM;
    if ((task.m_nAlarmType != 0 && task.m_nAlarmType != 1) || (task.m_nStatus != 0 && task.m_nStatus != 1))
        return SVC_ERR_INVALID_PARAM;
    qint64 n = 0;
    if (!count(db, QStringLiteral("SELECT COUNT(*) FROM face_tasks WHERE name = ? AND id <> ?"), {name, selfId}, n,
               __LINE__))
        return SVC_ERR_DB_OPERATE;
    if (n > 0)
        return SVC_ERR_NAME_EXISTS;
    const bool library = task.m_lLibId > 0;
    if (library == !task.m_mapFace.empty() || task.m_lLibId < 0)
        return SVC_ERR_INVALID_PARAM;
    if (library) {
        const QString sql = task.m_lLibId == 1
                                ? QStringLiteral("SELECT COUNT(*) FROM face_members WHERE ? = 1")
                                : QStringLiteral("SELECT COUNT(*) FROM face_lib_members WHERE lib_id = ?");
        if (!count(db, sql, {task.m_lLibId}, n, __LINE__))
            return SVC_ERR_DB_OPERATE;
        if (n == 0)
            return SVC_ERR_INVALID_PARAM;
    } else {
        if (task.m_mapFace.size() > size_t(CFaceTaskStore::kMaxFaces))
            return SVC_ERR_INVALID_PARAM;
        for (const auto& face : task.m_mapFace) {
            if (!count(db, QStringLiteral("SELECT COUNT(*) FROM face_members WHERE id = ?"), {face.first}, n, __LINE__))
                return SVC_ERR_DB_OPERATE;
            if (n == 0)
                return SVC_ERR_NOT_FOUND;
        }
    }
    const std::set<qint64> unique(task.m_listDevId.begin(), task.m_listDevId.end());
    if (task.m_listDevId.empty() || task.m_listDevId.size() > size_t(CFaceTaskStore::kMaxDevices)
        || unique.size() != task.m_listDevId.size())
        return SVC_ERR_INVALID_PARAM;
    for (qint64 dev : task.m_listDevId) {
        QSqlQuery q(db);
        if (!run(db, q, QStringLiteral("SELECT COALESCE(a.ability, 0) FROM devices d"
                                                " LEFT JOIN device_abilities a ON a.dev_id = d.id WHERE d.id = ?"), {dev}, __LINE__, "face task device"))
            return SVC_ERR_DB_OPERATE;
        if (!q.next() || !(q.value(0).toLongLong() & CFaceTaskStore::kAbilityFaceMonitor))
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

int writeParts(QSqlDatabase& db, const CFaceTaskInfo& task)
{
    QSqlQuery q(db);
    if (!run(db, q, QStringLiteral("DELETE FROM face_task_faces WHERE task_id = ?"), {task.m_lTaskId}, __LINE__,
             "face task faces")
        || !run(db, q, QStringLiteral("DELETE FROM face_task_devices WHERE task_id = ?"), {task.m_lTaskId}, __LINE__,
                "face task devices"))
        return SVC_ERR_DB_OPERATE;
    for (const auto& face : task.m_mapFace) {
        if (!run(db, q, QStringLiteral("INSERT INTO face_task_faces (task_id, member_id) VALUES (?, ?)"),
                 {task.m_lTaskId, face.first}, __LINE__, "face task face"))
            return SVC_ERR_DB_OPERATE;
    }
    int order = 0;
    for (qint64 dev : task.m_listDevId) {
        if (!run(db, q, QStringLiteral("INSERT INTO face_task_devices (task_id, dev_id, sort_order) VALUES (?, ?, ?)"),
                 {task.m_lTaskId, dev, order++}, __LINE__, "face task device"))
            return SVC_ERR_DB_OPERATE;
    }
    return SVC_OK;
}

void begin(qint64 taskId, qint64 now, std::vector<qint64> devices, std::vector<Item> items)
{
    g_run = Deployment();
    g_run.running = true;
    g_run.taskId = taskId;
    g_run.start = now;
    g_run.seed = CFaceRng::Mix(quint64(taskId) ^ (++g_started << 40));
    g_run.devices = std::move(devices);
    g_run.items = std::move(items);
}

} // namespace

QMutex& CFaceTaskStore::Lock()
{
    static QMutex mutex(QMutex::Recursive);
    return mutex;
}

int CFaceTaskStore::AddTask(CStore& store, CFaceTaskInfo& task)
{
    qint64 newId = 0;
    QString name;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        int check = checkTask(db, task, 0, name);
        if (check != SVC_OK)
            return check;
        qint64 n = 0, top = 0;
        if (!count(db, QStringLiteral("SELECT COUNT(*) FROM face_tasks"), {}, n, __LINE__)
            || !count(db, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM face_tasks"), {}, top, __LINE__))
            return int(SVC_ERR_DB_OPERATE);
        if (n >= kMaxTasks)
            return int(SVC_ERR_TASKS_FULL);
        newId = std::max(top + 1, kFirstTaskId);
        QSqlQuery q(db);
        if (!run(db, q,
                 QStringLiteral("INSERT INTO face_tasks (id, name, remarks, status, alarm_type, start_time, end_time,"
                                " lib_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {newId, name, QString::fromStdString(task.m_strRemarks), task.m_nStatus, task.m_nAlarmType,
                  task.m_nStartTime, task.m_nEndTime, task.m_lLibId},
                 __LINE__, "face task add"))
            return int(SVC_ERR_DB_OPERATE);
        CFaceTaskInfo stored = task;
        stored.m_lTaskId = newId;
        return writeParts(db, stored);
    });
    if (rc == SVC_OK) {
        task.m_lTaskId = newId;
        task.m_strTaskName = name.toStdString();
    }
    return rc;
}

int CFaceTaskStore::ModifyTask(CStore& store, CFaceTaskInfo& task, CFaceTaskInfo& before)
{
    QString name;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        int check = readTask(db, task.m_lTaskId, before);
        if (check != SVC_OK)
            return check;
        // The kind of alarm is fixed once the task exists.
        if (task.m_nAlarmType != before.m_nAlarmType)
            return int(SVC_ERR_INVALID_PARAM);
        check = checkTask(db, task, task.m_lTaskId, name);
        if (check != SVC_OK)
            return check;
        QSqlQuery q(db);
        if (!run(db, q,
                 QStringLiteral("UPDATE face_tasks SET name = ?, remarks = ?, status = ?, start_time = ?, end_time = ?,"
                                " lib_id = ? WHERE id = ?"),
                 {name, QString::fromStdString(task.m_strRemarks), task.m_nStatus, task.m_nStartTime, task.m_nEndTime,
                  task.m_lLibId, task.m_lTaskId},
                 __LINE__, "face task modify"))
            return int(SVC_ERR_DB_OPERATE);
        return writeParts(db, task);
    });
    if (rc == SVC_OK)
        task.m_strTaskName = name.toStdString();
    return rc;
}

int CFaceTaskStore::TakeStates(CStore& store, qint64 taskId, std::list<CFaceTaskDevResultInfo>& withdrawn)
{
    withdrawn.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    CFaceTaskInfo task;
    int rc = readTask(db, taskId, task);
    if (rc != SVC_OK)
        return rc;
    QSqlQuery q(db);
    if (!run(db, q,
             QStringLiteral("SELECT s.dev_id, s.member_id, COALESCE(m.name, '') FROM face_task_states s"
                            " LEFT JOIN face_members m ON m.id = s.member_id WHERE s.task_id = ? AND s.status = 1"
                            " ORDER BY s.dev_id, s.member_id"),
             {taskId}, __LINE__, "face task states"))
        return SVC_ERR_DB_OPERATE;
    std::map<qint64, CFaceTaskDevResultInfo> byDev;
    while (q.next()) {
        CFaceTaskDevResultInfo& dev = byDev[q.value(0).toLongLong()];
        dev.m_lDevId = q.value(0).toLongLong();
        CBatchTaskResult r;
        r.lId = q.value(1).toLongLong();
        r.strName = q.value(2).toString().toStdString();
        dev.m_listResult.push_back(r);
    }
    for (auto& dev : byDev)
        withdrawn.push_back(dev.second);
    return SVC_OK;
}

int CFaceTaskStore::DeleteTask(CStore& store, qint64 taskId, std::string& name)
{
    return RunInWriteTx(store, [&](QSqlDatabase& db) {
        CFaceTaskInfo task;
        const int rc = readTask(db, taskId, task);
        if (rc != SVC_OK)
            return rc;
        name = task.m_strTaskName;
        QSqlQuery q(db);
        for (const char* sql : {"DELETE FROM face_task_states WHERE task_id = ?", "DELETE FROM face_task_faces WHERE task_id = ?",
                                "DELETE FROM face_task_devices WHERE task_id = ?", "DELETE FROM face_tasks WHERE id = ?"}) {
            if (!run(db, q, QString::fromLatin1(sql), {taskId}, __LINE__, "face task delete"))
                return int(SVC_ERR_DB_OPERATE);
        }
        return int(SVC_OK);
    });
}

int CFaceTaskStore::StartTask(CStore& store, qint64 taskId, qint64 now)
{
    if (g_run.running)
        return SVC_ERR_TASK_DEPLOYING;
    std::vector<Item> items;
    CFaceTaskInfo task;
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        int read = readTask(db, taskId, task);
        if (read != SVC_OK)
            return read;
        std::vector<Item> members;
        if (!taskMembers(db, task, members))
            return int(SVC_ERR_DB_OPERATE);
        // States of members or devices the task no longer names are dropped.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!run(db, q, QStringLiteral("SELECT member_id, dev_id FROM face_task_states WHERE task_id = ?"), {taskId},
                 __LINE__, "face task states"))
            return int(SVC_ERR_DB_OPERATE);
        std::set<qint64> memberIds;
        for (const Item& m : members)
            memberIds.insert(m.member);
        const std::set<qint64> devIds(task.m_listDevId.begin(), task.m_listDevId.end());
        std::vector<std::pair<qint64, qint64>> stale;
        while (q.next()) {
            const qint64 member = q.value(0).toLongLong(), dev = q.value(1).toLongLong();
            if (!memberIds.count(member) || !devIds.count(dev))
                stale.emplace_back(member, dev);
        }
        q.finish();
        for (const auto& s : stale) {
            if (!run(db, q, QStringLiteral("DELETE FROM face_task_states WHERE task_id = ? AND member_id = ? AND dev_id = ?"),
                     {taskId, s.first, s.second}, __LINE__, "face task stale state"))
                return int(SVC_ERR_DB_OPERATE);
        }
        for (qint64 dev : task.m_listDevId) {
            for (const Item& m : members) {
                Item item = m;
                item.dev = dev;
                item.withdraw = task.m_nStatus == 0;
                items.push_back(item);
            }
        }
        return int(SVC_OK);
    });
    if (rc != SVC_OK)
        return rc;
    begin(taskId, now, std::vector<qint64>(task.m_listDevId.begin(), task.m_listDevId.end()), std::move(items));
    launch(store);
    return SVC_OK;
}

int CFaceTaskStore::StartIncrement(CStore& store, qint64 taskId, const std::list<CFaceTaskConfigMemberInfo>& members,
                                   qint64 now)
{
    if (g_run.running)
        return SVC_ERR_TASK_DEPLOYING;
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    CFaceTaskInfo task;
    int rc = readTask(db, taskId, task);
    if (rc != SVC_OK)
        return rc;
    std::vector<Item> all;
    if (!taskMembers(db, task, all))
        return SVC_ERR_DB_OPERATE;
    std::map<qint64, Item> byId;
    for (const Item& m : all)
        byId[m.member] = m;
    const std::set<qint64> taskDevs(task.m_listDevId.begin(), task.m_listDevId.end());
    std::vector<Item> items;
    std::set<std::pair<qint64, qint64>> seen;
    std::vector<qint64> devices;
    for (const CFaceTaskConfigMemberInfo& m : members) {
        const auto found = byId.find(m.m_lMemberId);
        if (found == byId.end())
            continue;
        for (const CFaceTaskConfigDevInfo& d : m.m_listDevInfo) {
            if (!taskDevs.count(d.m_lDevId) || !seen.insert({m.m_lMemberId, d.m_lDevId}).second)
                continue;
            Item item = found->second;
            item.dev = d.m_lDevId;
            item.withdraw = task.m_nStatus == 0;
            items.push_back(item);
            if (std::find(devices.begin(), devices.end(), d.m_lDevId) == devices.end())
                devices.push_back(d.m_lDevId);
        }
    }
    // Result order: the task's device order.
    std::vector<qint64> ordered;
    for (qint64 dev : task.m_listDevId) {
        if (std::find(devices.begin(), devices.end(), dev) != devices.end())
            ordered.push_back(dev);
    }
    begin(taskId, now, std::move(ordered), std::move(items));
    launch(store);
    return SVC_OK;
}

void CFaceTaskStore::StartWithdrawal(const std::list<CFaceTaskDevResultInfo>& withdrawn, qint64 now)
{
    if (g_run.running) {
        // Another deletion of the same call: its devices join the results.
        for (const CFaceTaskDevResultInfo& dev : withdrawn)
            g_run.done.push_back(dev);
        return;
    }
    begin(-1, now, {}, {});
    g_run.done = withdrawn;
}

int CFaceTaskStore::StartWork(qint64 now, WorkEnded ended)
{
    if (g_run.running)
        return SVC_ERR_TASK_DEPLOYING;
    begin(-1, now, {}, {});
    g_run.ended = std::move(ended);
    return SVC_OK;
}

bool CFaceTaskStore::Running()
{
    return g_run.running;
}

int CFaceTaskStore::Progress(qint64 now)
{
    if (!g_run.running)
        return 100;
    const qint64 elapsed = std::max<qint64>(0, now - g_run.start);
    CFaceRng rng(g_run.seed);
    int done = 0;
    for (qint64 s = 0; s < elapsed && done < 100; ++s)
        done += 20 + rng.Pick(16);
    return std::min(done, 100);
}

namespace {

// Writes the members' states on the devices; the results by device.
int applyItems(CStore& store, qint64 taskId, const std::vector<Item>& items,
               std::map<qint64, CFaceTaskDevResultInfo>& byDev)
{
    const int rc = RunInWriteTx(store, [&](QSqlDatabase& db) {
        byDev.clear();
        QSqlQuery used(db), state(db), write(db);
        if (!used.prepare(QStringLiteral("SELECT COUNT(*) FROM face_task_states WHERE dev_id = ? AND status = 1"))
            || !state.prepare(QStringLiteral("SELECT status FROM face_task_states WHERE task_id = ? AND member_id = ?"
                                             " AND dev_id = ?"))
            || !write.prepare(QStringLiteral("INSERT OR REPLACE INTO face_task_states (task_id, member_id, dev_id, status,"
                                             " result) VALUES (?, ?, ?, ?, ?)")))
            return int(SVC_ERR_DB_OPERATE);
        struct Dev
        {
            bool online = false;
            qint64 max = 0;
            qint64 used = 0;
        };
        std::map<qint64, Dev> devs;
        QString error;
        for (const Item& item : items) {
            auto found = devs.find(item.dev);
            if (found == devs.end()) {
                Dev dev;
                QSqlQuery q(db);
                if (!run(db, q, QStringLiteral("SELECT d.status, COALESCE(a.face_capacity, 0) FROM devices d"
                                                " LEFT JOIN device_abilities a ON a.dev_id = d.id WHERE d.id = ?"), {item.dev},
                         __LINE__, "face task device") )
                    return int(SVC_ERR_DB_OPERATE);
                if (q.next()) {
                    dev.online = q.value(0).toInt() == 1;
                    dev.max = q.value(1).toLongLong();
                }
                if (!RunWithValues(used, {item.dev}, error) || !used.next())
                    return int(SVC_ERR_DB_OPERATE);
                dev.used = used.value(0).toLongLong();
                used.finish();
                found = devs.emplace(item.dev, dev).first;
            }
            Dev& dev = found->second;
            if (!RunWithValues(state, {taskId, item.member, item.dev}, error))
                return int(SVC_ERR_DB_OPERATE);
            const bool active = state.next() && state.value(0).toInt() != 0;
            state.finish();
            int result = SVC_OK;
            int status = 0;
            if (item.withdraw) {
                if (active)
                    --dev.used;
            } else if (active) {
                status = 1;
            } else if (!dev.online) {
                result = SVC_ERR_CAMERA_OFFLINE;
            } else if (item.faceless) {
                result = SVC_ERR_NO_FACE;
            } else if (item.poor) {
                result = SVC_ERR_LOW_QUALITY;
            } else if (dev.used + 1 > dev.max) {
                result = SVC_ERR_DEVICE_FACES_FULL;
            } else {
                status = 1;
                ++dev.used;
            }
            if (!RunWithValues(write, {taskId, item.member, item.dev, status, result}, error))
                return int(SVC_ERR_DB_OPERATE);
            CFaceTaskDevResultInfo& out = byDev[item.dev];
            out.m_lDevId = item.dev;
            CBatchTaskResult r;
            r.lId = item.member;
            r.nResult = result;
            r.strName = item.name;
            out.m_listResult.push_back(r);
        }
        return int(SVC_OK);
    });
    return rc;
}

// Starts writing the running deployment's states on a worker thread.
void launch(CStore& store)
{
    auto work = std::make_shared<Work>();
    g_run.work = work;
    const qint64 taskId = g_run.taskId;
    std::vector<Item> items = g_run.items;
    Work* w = work.get();
    w->thread = std::thread([&store, taskId, items, w]() {
        w->rc = applyItems(store, taskId, items, w->byDev);
        w->done = true;
    });
}

} // namespace

bool CFaceTaskStore::Settle(CStore& store, qint64 now, bool force, WorkEnded* ended)
{
    Q_UNUSED(store);
    if (ended)
        *ended = WorkEnded();
    if (!g_run.running || (!force && Progress(now) < 100))
        return false;
    if (ended)
        *ended = g_run.ended;
    std::shared_ptr<Work> work = g_run.work;
    if (work && work->thread.joinable())
        work->thread.join();
    const int rc = work ? work->rc : int(SVC_OK);
    std::map<qint64, CFaceTaskDevResultInfo> byDev;
    if (work)
        byDev.swap(work->byDev);
    std::list<CFaceTaskDevResultInfo> results = g_run.done;
    for (qint64 dev : g_run.devices) {
        const auto found = byDev.find(dev);
        if (found != byDev.end())
            results.push_back(found->second);
    }
    if (rc != SVC_OK) {
        // The store refused the states: every member failed.
        for (CFaceTaskDevResultInfo& dev : results)
            for (CBatchTaskResult& r : dev.m_listResult)
                r.nResult = rc;
    }
    g_last.swap(results);
    g_run = Deployment();
    return true;
}

void CFaceTaskStore::LastResult(std::list<CFaceTaskDevResultInfo>& out)
{
    out = g_last;
}

void CFaceTaskStore::Reset()
{
    if (g_run.work && g_run.work->thread.joinable())
        g_run.work->thread.join();
    g_run = Deployment();
    g_last.clear();
}

int CFaceTaskStore::Capacity(CStore& store, const std::list<qint64>& devIds, std::list<CDevMonitorCapacityInfo>& out)
{
    out.clear();
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    std::list<CDevMonitorCapacityInfo> found;
    for (qint64 dev : devIds) {
        QSqlQuery q(db);
        if (!run(db, q,
                 QStringLiteral("SELECT COALESCE(a.ability, 0), COALESCE(a.face_capacity, 0), (SELECT COUNT(*)"
                                " FROM face_task_states s WHERE s.dev_id = d.id AND s.status = 1) FROM devices d"
                                " LEFT JOIN device_abilities a ON a.dev_id = d.id WHERE d.id = ?"),
                 {dev}, __LINE__, "face capacity"))
            return SVC_ERR_DB_OPERATE;
        if (!q.next())
            continue;
        CDevMonitorCapacityInfo info;
        info.m_lDevId = dev;
        info.m_nMaxNum = (q.value(0).toLongLong() & kAbilityFaceMonitor) ? q.value(1).toInt() : 0;
        info.m_nUsedNum = q.value(2).toInt();
        found.push_back(info);
    }
    out.swap(found);
    return SVC_OK;
}
