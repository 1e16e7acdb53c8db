/*
 * Binds windows of a wall to sequences and works out from the clock which sequence entry each
 * bound window shows. No running position is stored: a binding holds a base step, the time that
 * step began and a stay time, from which StepAt derives the present step and EntryOf the entry of
 * each window. Binding changes run through BindingTx, where Begin notes what the windows show, the
 * caller writes, and Finish compares, commits and lists the windows that changed. Bindings,
 * Partners and ShowSequences read without a write transaction. The whole-wall sequence is
 * separate: one row per wall with an on/off status, a sequence and a play state.
 */
#include "wallseqstore.h"

#include "svc/core/queryrun.h"
#include "svc/resultcode.h"
#include "svc/core/store.h"
#include "svc/view/viewstore.h"
#include "wallstore.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

// Longest stay time a request may carry, in seconds: 86400 passes, 86401 is refused.
const int kMaxStay = 86400;


// Prepares sql on db, binds values in order and runs it (logged on failure).
bool exec(QSqlDatabase& db, QSqlQuery& q, const QString& sql, const QVariantList& values, int line)
{
    return RunLoggedSql(db, q, sql, values, "wallseqstore", line, "wall sequence store query");
}

// One row of wall_seq_bindings together with its windows. An id of 0 marks a binding not stored
// yet, which writeBinding inserts. The order of wnds matters: a window's place in it decides which
// entry of a step the window shows.
struct Binding
{
    qint64 id = 0;
    qint64 seqId = 0;
    bool seqGone = false;       // its sequence was deleted (the id may be given again)
    CWallSeqStore::Timing timing;
    std::vector<int> wnds;      // in the binding's order
};

// The wall's bindings in id order with their windows.
int readBindings(QSqlDatabase& db, WALL_ID wallId, std::vector<Binding>& out)
{
    out.clear();
    QSqlQuery q;
    if (!exec(db, q,
              QStringLiteral("SELECT id, seq_id, stay_time, play_state, step_base, step_start, paused_at,"
                             " seq_gone FROM wall_seq_bindings WHERE wall_id = ? ORDER BY id"),
              {wallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    std::vector<Binding> found;
    // Maps a binding id to its place in found, for handing out the windows read by the second
    // query. Places are kept instead of pointers because push_back may move the elements.
    std::map<qint64, size_t> index;
    while (q.next()) {
        Binding b;
        b.id = q.value(0).toLongLong();
        b.seqId = q.value(1).toLongLong();
        b.timing.stay = q.value(2).toInt();
        b.timing.playState = q.value(3).toInt();
        b.timing.base = q.value(4).toLongLong();
        b.timing.start = q.value(5).toLongLong();
        b.timing.pausedAt = q.value(6).toLongLong();
        b.seqGone = q.value(7).toInt() != 0;
        index[b.id] = found.size();
        found.push_back(b);
    }
    if (!exec(db, q,
              QStringLiteral("SELECT bind_id, wnd_id FROM wall_seq_binding_wnds WHERE wall_id = ?"
                             " ORDER BY bind_id, position"),
              {wallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    while (q.next()) {
        const auto it = index.find(q.value(0).toLongLong());
        // Sorting by position restores the order of the windows; a window row whose binding was
        // not read above is passed over.
        if (it != index.end())
            found[it->second].wnds.push_back(q.value(1).toInt());
    }
    out.swap(found);
    return SVC_OK;
}

// The wall's bindings, read outside a transaction.
int readBindings(CStore& store, WALL_ID wallId, std::vector<Binding>& out)
{
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    return readBindings(db, wallId, out);
}

// The pointer leads into the given vector and holds only until that vector changes.
Binding* findBinding(std::vector<Binding>& bindings, qint64 id)
{
    for (Binding& b : bindings) {
        if (b.id == id)
            return &b;
    }
    return nullptr;
}

// writeBinding takes a window out of every other binding before storing it, so the first match is
// enough.
Binding* bindingOfWnd(std::vector<Binding>& bindings, int wndId)
{
    for (Binding& b : bindings) {
        if (std::find(b.wnds.begin(), b.wnds.end(), wndId) != b.wnds.end())
            return &b;
    }
    return nullptr;
}

// What a bound window shows: its binding, pause flag and sub-window 0.
struct Shown
{
    qint64 bindId = -1;
    int paused = 0;
    CVideoWallSceneSubWndInfo sub;

    // This comparison decides whether a window is reported as changed; a field added to the struct
    // has to be added here as well.
    bool operator==(const Shown& o) const { return bindId == o.bindId && paused == o.paused && sub == o.sub; }
};

// Fills sub with the entry's channel, live, and the channel's input state.
int showEntry(QSqlDatabase& db, const CPatrolRes& entry, CVideoWallSceneSubWndInfo& sub)
{
    sub.lChnId = entry.lChnId;
    sub.nChnType = CHANNEL_TYPE_VIDEO;
    sub.nStream = entry.nStream;
    sub.nPreset = entry.nPreset;
    sub.nPlayType = WALL_PLAY_LIVE;
    sub.nSessionId = 0;
    QSqlQuery q;
    if (!exec(db, q, QStringLiteral("SELECT status, signal_state, interface_type FROM channels WHERE id = ?"),
              {entry.lChnId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // A channel without a row stays bound to the sub-window, with both states 0.
    sub.nSignalState = 0;
    sub.nInputState = 0;
    if (q.next()) {
        // The signal state is 1 only for a channel with status 1 and signal_state 0; a status of 1
        // with a signal_state of 2 gives 0.
        sub.nSignalState = q.value(0).toInt() == 1 && q.value(1).toInt() == 0 ? 1 : 0;
        sub.nInputState = q.value(2).toInt();
    }
    return SVC_OK;
}

// What every window of bindings shows at now, by window id.
int shownWnds(CStore& store, QSqlDatabase& db, const std::vector<Binding>& bindings, N_TIME_T now,
              std::map<int, Shown>& out)
{
    out.clear();
    int rc = SVC_OK;
    // Entries by sequence id, so that bindings sharing a sequence read it once.
    std::map<qint64, std::vector<CPatrolRes>> entries;
    std::map<int, Shown> shown;
    const std::vector<CPatrolRes> none;
    for (const Binding& b : bindings) {
        auto seq = entries.find(b.seqId);
        // The stored id must not be looked up here, since it may now belong to another sequence.
        // The key -1 holds an empty list, and emplace returns the existing element when a second
        // binding of this kind comes along.
        if (b.seqGone) {
            seq = entries.emplace(-1, none).first;
        } else if (seq == entries.end()) {
            CPatrolBean patrol;
            rc = CViewStore::Patrol(store, b.seqId, patrol);
            // A sequence that is gone shows nothing.
            if (rc != SVC_OK && rc != SVC_ERR_NOT_FOUND)
                return rc;
            seq = entries.emplace(b.seqId, patrol.vecRes).first;
        }
        // The windows of a binding share one step and differ only by their index i.
        const qint64 step = CWallSeqStore::StepAt(b.timing, now);
        const int k = static_cast<int>(b.wnds.size());
        for (int i = 0; i < k; ++i) {
            Shown s;
            s.bindId = b.id;
            s.paused = b.timing.playState == PATROL_STATE_PAUSED ? 1 : 0;
            // With an empty sequence EntryOf gives -1; the window is still recorded with its
            // binding and pause flag, and its sub-window keeps the default values.
            const int e = CWallSeqStore::EntryOf(step, k, i, static_cast<int>(seq->second.size()));
            if (e >= 0) {
                rc = showEntry(db, seq->second[size_t(e)], s.sub);
                if (rc != SVC_OK)
                    return rc;
            }
            shown[b.wnds[size_t(i)]] = s;
        }
    }
    out.swap(shown);
    return SVC_OK;
}

// The windows whose shown state differs between before and after, plus
// extra, ascending and each once.
std::list<int> changedWnds(const std::map<int, Shown>& before, const std::map<int, Shown>& after,
                           const std::vector<int>& extra)
{
    // The extra ids are listed whether or not their state differs, and the set removes doubles and
    // sorts.
    std::set<int> ids(extra.begin(), extra.end());
    // Finds windows that left their binding or show something else; the loop after it adds the
    // newly bound ones. With 1 and 2 bound before, 2 and 3 after, and 2 unchanged, the result is
    // 1, 3.
    for (const auto& b : before) {
        const auto a = after.find(b.first);
        if (a == after.end() || !(a->second == b.second))
            ids.insert(b.first);
    }
    for (const auto& a : after) {
        if (before.find(a.first) == before.end())
            ids.insert(a.first);
    }
    return std::list<int>(ids.begin(), ids.end());
}

// The list of a request: its count equal to its length, at least one window,
// none twice, and a stay time up to a day.
int checkRequest(const CPatrolSceneWndsBindInfo& bind)
{
    // A stay time of 0 or less passes: it asks for the interval of the sequence, which Start and
    // Modify fill in.
    if (bind.lstWndId.empty() || bind.nWndCount != static_cast<int>(bind.lstWndId.size()) || bind.nStayTime > kMaxStay)
        return SVC_ERR_INVALID_PARAM;
    std::set<int> seen;
    for (int id : bind.lstWndId) {
        if (!seen.insert(id).second)
            return SVC_ERR_INVALID_PARAM;
    }
    return SVC_OK;
}

// 8 unless every window of the list is a window of the wall.
int checkWindows(QSqlDatabase& db, WALL_ID wallId, const std::list<int>& wnds)
{
    QSqlQuery q;
    for (int id : wnds) {
        // Such ids are answered without a query.
        if (id <= 0)
            return SVC_ERR_NOT_FOUND;
        const bool ran = exec(db, q, QStringLiteral("SELECT 1 FROM wall_windows WHERE wall_id = ? AND wnd_id = ?"),
                              {wallId, id}, __LINE__);
        if (const int rc = FirstRow(ran, q))
            return rc;
    }
    return SVC_OK;
}

// Deletes the wall's bindings that have no window left.
bool purgeEmpty(QSqlDatabase& db, WALL_ID wallId)
{
    QSqlQuery q;
    return exec(db, q,
                QStringLiteral("DELETE FROM wall_seq_bindings WHERE wall_id = ? AND id NOT IN"
                               " (SELECT bind_id FROM wall_seq_binding_wnds WHERE wall_id = ?)"),
                {wallId, wallId}, __LINE__);
}

// Stores b (a new row when b.id is 0, filling it) with its windows, after
// taking them out of any other binding.
bool writeBinding(QSqlDatabase& db, WALL_ID wallId, Binding& b)
{
    QSqlQuery q;
    // For a new binding b.id is still 0, so the condition on bind_id spares none of the stored
    // bindings. Without this step a window would belong to two bindings at once.
    for (int wnd : b.wnds) {
        if (!exec(db, q, QStringLiteral("DELETE FROM wall_seq_binding_wnds WHERE wall_id = ? AND wnd_id = ? AND bind_id <> ?"),
                  {wallId, wnd, b.id}, __LINE__))
            return false;
    }
    const CWallSeqStore::Timing& t = b.timing;
    if (b.id == 0) {
        if (!exec(db, q,
                  QStringLiteral("INSERT INTO wall_seq_bindings (wall_id, seq_id, stay_time, play_state, step_base,"
                                 " step_start, paused_at, seq_gone) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                  {wallId, b.seqId, t.stay, t.playState, t.base, t.start, t.pausedAt, b.seqGone ? 1 : 0}, __LINE__))
            return false;
        // The window rows written below need this id, and the caller reports it.
        b.id = q.lastInsertId().toLongLong();
        if (b.id <= 0)
            return false;
    } else if (!exec(db, q,
                     QStringLiteral("UPDATE wall_seq_bindings SET seq_id = ?, stay_time = ?, play_state = ?,"
                                    " step_base = ?, step_start = ?, paused_at = ?, seq_gone = ? WHERE id = ? AND wall_id = ?"),
                     {b.seqId, t.stay, t.playState, t.base, t.start, t.pausedAt, b.seqGone ? 1 : 0, b.id, wallId},
                     __LINE__)) {
        return false;
    }
    // The windows are rewritten as a whole, with positions from 0 in the order of b.wnds, which
    // covers added, removed and reordered windows alike.
    if (!exec(db, q, QStringLiteral("DELETE FROM wall_seq_binding_wnds WHERE bind_id = ?"), {b.id}, __LINE__))
        return false;
    for (size_t i = 0; i < b.wnds.size(); ++i) {
        if (!exec(db, q,
                  QStringLiteral("INSERT INTO wall_seq_binding_wnds (bind_id, wall_id, wnd_id, position)"
                                 " VALUES (?, ?, ?, ?)"),
                  {b.id, wallId, b.wnds[i], qint64(i)}, __LINE__))
            return false;
    }
    // Has to come last: a new binding has no windows until the loop above and would be deleted as
    // empty. What goes here are other bindings that lost their last window to this one.
    return purgeEmpty(db, wallId);
}

// Restarts the timing at step (now), keeping a pause on the new step.
void rebase(CWallSeqStore::Timing& t, qint64 step, N_TIME_T now)
{
    // The given step begins anew and lasts a full stay time. With stay 10, a rebase to step 2 at
    // time 125 shows step 2 up to 134 and step 3 from 135. A paused binding gets the same time as
    // its pause time, so no time has elapsed and it stands still on the new step.
    t.base = step;
    t.start = now;
    if (t.playState == PATROL_STATE_PAUSED)
        t.pausedAt = now;
}

void applyCommand(CWallSeqStore::Timing& t, int command, N_TIME_T now)
{
    // Taken before anything changes, because StepAt depends on the state and the times the
    // commands alter.
    const qint64 step = CWallSeqStore::StepAt(t, now);
    switch (command) {
    case PATROL_CMD_PLAY:
        // The state is set before rebase, which would otherwise still treat the binding as paused.
        // The step shown during a pause is kept and starts over.
        t.playState = PATROL_STATE_PLAYING;
        rebase(t, step, now);
        break;
    case PATROL_CMD_PAUSE:
        // A second pause leaves pausedAt alone; moving it would count the time since the first
        // pause and could jump to a later step.
        if (t.playState != PATROL_STATE_PAUSED) {
            t.playState = PATROL_STATE_PAUSED;
            t.pausedAt = now;
        }
        break;
    case PATROL_CMD_RESUME:
        // Example with stay 10: started at 100, paused at 125 and resumed at 160, start moves by
        // 35 to 135. The elapsed time is then 25 as at the pause, so step 2 goes on with 5 seconds
        // left. A clock that was set back moves nothing.
        if (t.playState == PATROL_STATE_PAUSED) {
            // The paused time does not count.
            t.start += std::max<N_TIME_T>(0, now - t.pausedAt);
            t.pausedAt = 0;
            t.playState = PATROL_STATE_RESUMED;
        }
        break;
    // The step may become negative; EntryOf wraps it to the end of the sequence.
    case PATROL_CMD_PREVIOUS:
        rebase(t, step - 1, now);
        break;
    case PATROL_CMD_NEXT:
        rebase(t, step + 1, now);
        break;
    default:
        break;
    }
}

// The transaction of a binding change: the wall checked, its bindings and
// what its windows show read before the change. Clears the list of changed
// windows that Finish fills.
struct BindingTx
{
    // The transaction is opened here, but whether that worked is asked in Begin. As changed is a
    // reference and is cleared at once, a call that fails later leaves the caller an empty list.
    BindingTx(CStore& s, std::list<int>& changedWnds)
        : store(s)
        , tx(s.Connection())
        , changed(changedWnds)
    {
        changed.clear();
    }

    int Begin(WALL_ID wall, N_TIME_T at)
    {
        wallId = wall;
        // The same moment is used for the state before and after, so steps that pass while the
        // call runs are not mistaken for changes.
        now = at;
        if (!tx.IsOpen())
            return SVC_ERR_DB_CONNECT;
        int rc = CWallStore::Wall(store, wallId, info);
        if (rc == SVC_OK)
            rc = readBindings(tx.Db(), wallId, bindings);
        if (rc == SVC_OK)
            rc = shownWnds(store, tx.Db(), bindings, now, before);
        return rc;
    }

    // Commits and lists the changed windows (with extra).
    int Finish(const std::vector<int>& extra)
    {
        // Read back from the tables instead of using the bindings in memory, since a write may
        // also have taken windows from other bindings or deleted some.
        std::vector<Binding> written;
        std::map<int, Shown> after;
        int rc = readBindings(tx.Db(), wallId, written);
        if (rc == SVC_OK)
            rc = shownWnds(store, tx.Db(), written, now, after);
        if (rc != SVC_OK)
            return rc;
        // The commit follows the last read that can fail, and the list is filled only after it, so
        // windows are reported only for a stored change.
        if (!tx.Commit())
            return SVC_ERR_DB_OPERATE;
        changed = changedWnds(before, after, extra);
        return SVC_OK;
    }

    CStore& store;
    CWriteTx tx;
    std::list<int>& changed;
    WALL_ID wallId = 0;
    CVideoWallInfo info;
    N_TIME_T now = 0;
    std::vector<Binding> bindings;
    std::map<int, Shown> before;
};

// Returns the binding as stored, not as asked: a request with stay 0 on a sequence with interval
// 15 comes back with 15.
void fillRequest(const Binding& b, CPatrolSceneWndsBindInfo& bind)
{
    bind.lBindId = b.id;
    bind.lSeqId = b.seqId;
    bind.nStayTime = b.timing.stay;
    bind.nPlayState = b.timing.playState;
    bind.nWndCount = static_cast<int>(b.wnds.size());
    bind.lstWndId.assign(b.wnds.begin(), b.wnds.end());
}

// Commits a started or modified binding: b written, the wall within its
// binding limit, and bind filled from b.
int storeBinding(BindingTx& t, Binding& b, CPatrolSceneWndsBindInfo& bind)
{
    if (!writeBinding(t.tx.Db(), t.wallId, b))
        return SVC_ERR_DB_OPERATE;
    // The limit does not depend on the wall's screens.
    const int maxBindings = CWallStore::CapabilityOfType(t.info.nType, 0).nMaxPatrol;
    QSqlQuery q;
    // Counted after the write, so bindings emptied by it no longer count. With a limit of 4 and 4
    // bindings stored, a new one that takes all windows of an old one still makes 4 and passes.
    if (!exec(t.tx.Db(), q, QStringLiteral("SELECT COUNT(*) FROM wall_seq_bindings WHERE wall_id = ?"), {t.wallId},
              __LINE__)
        || !q.next())
        return SVC_ERR_DB_OPERATE;
    // A limit of 0 or less means none. Leaving here without a commit drops the binding just
    // written.
    if (maxBindings > 0 && q.value(0).toInt() > maxBindings)
        return SVC_ERR_RANGE;
    // All windows of the binding are passed as extra and so are reported even if they show the
    // same as before.
    const int rc = t.Finish(b.wnds);
    if (rc == SVC_OK)
        fillRequest(b, bind);
    return rc;
}

int controlBinding(BindingTx& t, Binding& b, int command)
{
    // Changing the binding in place does not disturb the comparison, because Begin has already
    // worked out what its windows showed.
    applyCommand(b.timing, command, t.now);
    if (!writeBinding(t.tx.Db(), t.wallId, b))
        return SVC_ERR_DB_OPERATE;
    return t.Finish(b.wnds);
}

} // namespace

// ---- bindings ----------------------------------------------------------------------

int CWallSeqStore::Start(CStore& store, WALL_ID wallId, CPatrolSceneWndsBindInfo& bind, N_TIME_T now,
                         std::list<int>& changed)
{
    BindingTx t(store, changed);
    int rc = t.Begin(wallId, now);
    if (rc != SVC_OK)
        return rc;
    // Comes after Begin, so an unknown wall is reported ahead of a malformed request.
    rc = checkRequest(bind);
    if (rc == SVC_OK)
        rc = checkWindows(t.tx.Db(), wallId, bind.lstWndId);
    CPatrolBean seq;
    if (rc == SVC_OK)
        rc = CViewStore::Patrol(store, bind.lSeqId, seq);
    if (rc != SVC_OK)
        return rc;
    Binding b;
    b.seqId = seq.lId;
    // The request's stay time wins; otherwise the interval of the sequence is taken, at least 1.
    // Request 0 with interval 0 gives 1.
    b.timing.stay = bind.nStayTime > 0 ? bind.nStayTime : std::max(1, seq.nInterval);
    b.timing.playState = PATROL_STATE_PLAYING;
    // The base stays 0, so the first window begins with the first entry. The id stays 0 too, which
    // makes storeBinding insert a row.
    b.timing.start = now;
    b.wnds.assign(bind.lstWndId.begin(), bind.lstWndId.end());
    return storeBinding(t, b, bind);
}

int CWallSeqStore::Modify(CStore& store, WALL_ID wallId, CPatrolSceneWndsBindInfo& bind, N_TIME_T now,
                          std::list<int>& changed)
{
    BindingTx t(store, changed);
    int rc = t.Begin(wallId, now);
    if (rc != SVC_OK)
        return rc;
    Binding* found = findBinding(t.bindings, bind.lBindId);
    if (!found)
        return SVC_ERR_NOT_FOUND;
    rc = checkRequest(bind);
    if (rc == SVC_OK)
        rc = checkWindows(t.tx.Db(), wallId, bind.lstWndId);
    if (rc != SVC_OK)
        return rc;
    CPatrolBean seq;
    // The request names the sequence the binding already has, and that one is marked as deleted.
    // It is not looked up, as the id may have passed to another sequence that this binding must
    // not pick up.
    const bool keepsGone = found->seqGone && bind.lSeqId == found->seqId;
    rc = keepsGone ? int(SVC_ERR_NOT_FOUND) : CViewStore::Patrol(store, bind.lSeqId, seq);
    // The binding may keep a sequence that has gone, not take one.
    if (rc != SVC_OK && (rc != SVC_ERR_NOT_FOUND || bind.lSeqId != found->seqId))
        return rc;
    Binding b = *found;
    // Worked out with the old stay time, before it is replaced. After 60 seconds at stay 10 this
    // is step 6; with a new stay of 20 set first it would fall back to 3.
    const qint64 step = StepAt(b.timing, now);
    // A non-zero rc at this point can only mean that the kept sequence was not found. Choosing a
    // sequence that exists clears the mark.
    b.seqGone = keepsGone || rc != SVC_OK;
    b.seqId = bind.lSeqId;
    // Without a stay time in the request and without a sequence to ask, the stored stay time
    // remains.
    if (bind.nStayTime > 0)
        b.timing.stay = bind.nStayTime;
    else if (rc == SVC_OK)
        b.timing.stay = std::max(1, seq.nInterval);
    rebase(b.timing, step, now);
    b.wnds.assign(bind.lstWndId.begin(), bind.lstWndId.end());
    return storeBinding(t, b, bind);
}

int CWallSeqStore::Delete(CStore& store, WALL_ID wallId, qint64 bindId, N_TIME_T now, std::list<int>& changed)
{
    BindingTx t(store, changed);
    int rc = t.Begin(wallId, now);
    if (rc != SVC_OK)
        return rc;
    // Also proves that the binding belongs to this wall, which the first DELETE below relies on,
    // as it goes by bind_id alone.
    if (!findBinding(t.bindings, bindId))
        return SVC_ERR_NOT_FOUND;
    QSqlQuery q;
    if (!exec(t.tx.Db(), q, QStringLiteral("DELETE FROM wall_seq_binding_wnds WHERE bind_id = ?"), {bindId}, __LINE__)
        || !exec(t.tx.Db(), q, QStringLiteral("DELETE FROM wall_seq_bindings WHERE id = ? AND wall_id = ?"),
                 {bindId, wallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // No extra windows are needed: those of the deleted binding are in the state before and not in
    // the one after, so the comparison finds them.
    return t.Finish({});
}

int CWallSeqStore::PlayControl(CStore& store, WALL_ID wallId, qint64 bindId, int command, N_TIME_T now,
                               std::list<int>& changed)
{
    // Cleared here as well, because the range check returns before BindingTx would do it.
    changed.clear();
    if (command < PATROL_CMD_PLAY || command > PATROL_CMD_NEXT)
        return SVC_ERR_INVALID_PARAM;
    BindingTx t(store, changed);
    const int rc = t.Begin(wallId, now);
    if (rc != SVC_OK)
        return rc;
    Binding* b = findBinding(t.bindings, bindId);
    if (!b)
        return SVC_ERR_NOT_FOUND;
    return controlBinding(t, *b, command);
}

int CWallSeqStore::PauseWindow(CStore& store, WALL_ID wallId, int wndId, bool pause, N_TIME_T now,
                               std::list<int>& changed)
{
    BindingTx t(store, changed);
    const int rc = t.Begin(wallId, now);
    if (rc != SVC_OK)
        return rc;
    // The pause belongs to the binding, so pausing one window holds all windows bound together
    // with it.
    Binding* b = bindingOfWnd(t.bindings, wndId);
    if (!b)
        return SVC_ERR_NOT_FOUND;
    return controlBinding(t, *b, pause ? PATROL_CMD_PAUSE : PATROL_CMD_RESUME);
}

int CWallSeqStore::Bindings(CStore& store, WALL_ID wallId, std::list<CPatrolSceneWndsBindInfo>& out)
{
    out.clear();
    std::vector<Binding> bindings;
    // The wall itself is not looked up; without stored bindings the list is empty and the result
    // SVC_OK.
    const int rc = readBindings(store, wallId, bindings);
    if (rc != SVC_OK)
        return rc;
    for (const Binding& b : bindings) {
        CPatrolSceneWndsBindInfo info;
        fillRequest(b, info);
        out.push_back(info);
    }
    return SVC_OK;
}

int CWallSeqStore::Partners(CStore& store, WALL_ID wallId, int wndId, std::list<int>& out)
{
    out.clear();
    std::vector<Binding> bindings;
    const int rc = readBindings(store, wallId, bindings);
    if (rc != SVC_OK)
        return rc;
    // A window in no binding has no partners, which is an empty list and not an error.
    if (const Binding* b = bindingOfWnd(bindings, wndId)) {
        for (int id : b->wnds) {
            if (id != wndId)
                out.push_back(id);
        }
    }
    return SVC_OK;
}

// Works on bindings already in hand instead of the store, so a caller can pass a list read before
// the windows went. It gives the remaining windows of each binding that loses one: for bindings 1,
// 2, 3 and 4, 5 with 2 gone, the result is 1, 3.
std::list<int> CWallSeqStore::Partners(const std::list<CPatrolSceneWndsBindInfo>& bindings, const std::list<int>& gone)
{
    // Holds the windows that go away, not those that remain.
    const std::set<int> left(gone.begin(), gone.end());
    std::set<int> out;
    for (const CPatrolSceneWndsBindInfo& b : bindings) {
        if (std::none_of(b.lstWndId.begin(), b.lstWndId.end(), [&](int id) { return left.count(id) != 0; }))
            continue;
        for (int id : b.lstWndId) {
            if (!left.count(id))
                out.insert(id);
        }
    }
    return std::list<int>(out.begin(), out.end());
}

// Runs in the caller's transaction and leaves the commit to it. The remaining positions may have a
// gap, which does no harm, as readBindings uses only their order; the remaining windows are then
// spread over the entries by their new number.
int CWallSeqStore::LeaveBinding(QSqlDatabase& db, WALL_ID wallId, int wndId)
{
    QSqlQuery q;
    if (!exec(db, q, QStringLiteral("DELETE FROM wall_seq_binding_wnds WHERE wall_id = ? AND wnd_id = ?"),
              {wallId, wndId}, __LINE__)
        || !purgeEmpty(db, wallId))
        return SVC_ERR_DB_OPERATE;
    return SVC_OK;
}

// Needs the rows of wall_windows to be present still, since they name the windows to take out.
// Like LeaveBinding it does not commit.
int CWallSeqStore::LeaveBindingsOfWindows(QSqlDatabase& db, WALL_ID wallId)
{
    QSqlQuery q;
    if (!exec(db, q,
              QStringLiteral("DELETE FROM wall_seq_binding_wnds WHERE wall_id = ? AND wnd_id IN"
                             " (SELECT wnd_id FROM wall_windows WHERE wall_id = ?)"),
              {wallId, wallId}, __LINE__)
        || !purgeEmpty(db, wallId))
        return SVC_ERR_DB_OPERATE;
    return SVC_OK;
}

// Lays the state of the sequences over windows the caller has already filled; nothing is stored.
int CWallSeqStore::ShowSequences(CStore& store, WALL_ID wallId, N_TIME_T now, std::list<CVideoWallSceneWndBean>& wnds)
{
    QSqlDatabase db = store.Connection();
    if (!db.isOpen())
        return SVC_ERR_DB_CONNECT;
    std::vector<Binding> bindings;
    std::map<int, Shown> shown;
    int rc = readBindings(db, wallId, bindings);
    if (rc == SVC_OK)
        rc = shownWnds(store, db, bindings, now, shown);
    if (rc != SVC_OK)
        return rc;
    for (CVideoWallSceneWndBean& w : wnds) {
        const auto it = shown.find(w.m_nWndId);
        // Windows in no binding stay as the caller filled them.
        if (it == shown.end())
            continue;
        w.m_lSeqId = it->second.bindId;
        w.m_bSeqPaused = it->second.paused;
        CVideoWallSceneSubWndInfo sub = it->second.sub;
        // Sub-window 0 is replaced as a whole, except for its audio output, which does not come
        // from the sequence and is carried over from the caller's data.
        const auto cur = w.m_mapSubWnd.find(0);
        if (cur != w.m_mapSubWnd.end())
            sub.oAudioOut = cur->second.oAudioOut;
        w.m_mapSubWnd[0] = sub;
    }
    return SVC_OK;
}

// ---- whole-wall sequence -------------------------------------------------------------

namespace {

// The stored group row of a wall (off and stopped without one).
struct Group
{
    // 1 when the whole-wall sequence is switched on, else 0. StartGroup requires 1.
    int status = 0;
    qint64 seqId = 0;
    int state = PATROL_STATE_STOPPED;
};

// Opens the transaction of a group change: the wall known, groupId its
// group, and its stored row read.
int beginGroup(CStore& store, CWriteTx& tx, WALL_ID wallId, qint64 groupId, Group& group)
{
    if (!tx.IsOpen())
        return SVC_ERR_DB_CONNECT;
    CVideoWallInfo wall;
    const int rc = CWallStore::Wall(store, wallId, wall);
    if (rc != SVC_OK)
        return rc;
    // A wall has a single group whose id follows from the wall id, so a comparison is enough and
    // no query is needed.
    if (groupId != CWallSeqStore::GroupIdOfWall(wallId))
        return SVC_ERR_NOT_FOUND;
    QSqlQuery q;
    if (!exec(tx.Db(), q, QStringLiteral("SELECT status, seq_id, play_state FROM wall_group_seqs WHERE wall_id = ?"),
              {wallId}, __LINE__))
        return SVC_ERR_DB_OPERATE;
    // Set to the defaults first, so that a wall without a row reads as off and stopped.
    group = Group();
    if (q.next()) {
        group.status = q.value(0).toInt();
        group.seqId = q.value(1).toLongLong();
        group.state = q.value(2).toInt();
    }
    return SVC_OK;
}

// Writes the whole row and commits, so it has to be the last step of a change.
int writeGroup(CWriteTx& tx, WALL_ID wallId, const Group& group)
{
    QSqlQuery q;
    if (!exec(tx.Db(), q,
              QStringLiteral("INSERT OR REPLACE INTO wall_group_seqs (wall_id, status, seq_id, play_state)"
                             " VALUES (?, ?, ?, ?)"),
              {wallId, group.status, group.seqId, group.state}, __LINE__)
        || !tx.Commit())
        return SVC_ERR_DB_OPERATE;
    return SVC_OK;
}

} // namespace

int CWallSeqStore::SetGroupStatus(CStore& store, WALL_ID wallId, qint64 groupId, int status)
{
    CWriteTx tx(store.Connection());
    Group group;
    const int rc = beginGroup(store, tx, wallId, groupId, group);
    if (rc != SVC_OK)
        return rc;
    if (status != 0 && status != 1)
        return SVC_ERR_INVALID_PARAM;
    // Switching off also forgets the sequence and its state. Switching on keeps them, so sending 1
    // again does not stop a running sequence.
    if (status == 0)
        group = Group();
    group.status = status;
    return writeGroup(tx, wallId, group);
}

int CWallSeqStore::StartGroup(CStore& store, WALL_ID wallId, qint64 groupId, qint64 seqId)
{
    CWriteTx tx(store.Connection());
    Group group;
    int rc = beginGroup(store, tx, wallId, groupId, group);
    if (rc != SVC_OK)
        return rc;
    if (group.status != 1)
        return SVC_ERR_NOT_SUPPORTED;
    CPatrolBean seq;
    rc = CViewStore::Patrol(store, seqId, seq);
    if (rc != SVC_OK)
        return rc;
    group.seqId = seqId;
    group.state = PATROL_STATE_PLAYING;
    return writeGroup(tx, wallId, group);
}

int CWallSeqStore::GroupState(CStore& store, WALL_ID wallId, int& count, int& status)
{
    CWriteTx tx(store.Connection());
    Group group;
    const int rc = beginGroup(store, tx, wallId, GroupIdOfWall(wallId), group);
    if (rc != SVC_OK)
        return rc;
    count = 0;
    // Without a running sequence count is 0 and status is left untouched; callers have to look at
    // count first.
    if (group.state == PATROL_STATE_STOPPED || group.seqId == 0)
        return SVC_OK;
    count = 1;
    // Playing and resumed both report 1, paused reports 2.
    status = group.state == PATROL_STATE_PAUSED ? 2 : 1;
    return SVC_OK;
}

int CWallSeqStore::PauseGroup(CStore& store, WALL_ID wallId, qint64 groupId, bool pause)
{
    CWriteTx tx(store.Connection());
    Group group;
    const int rc = beginGroup(store, tx, wallId, groupId, group);
    if (rc != SVC_OK)
        return rc;
    if (group.state == PATROL_STATE_STOPPED)
        return SVC_ERR_NOT_FOUND;
    // Resuming a sequence that is not paused leaves the state as it is and still succeeds.
    if (pause)
        group.state = PATROL_STATE_PAUSED;
    else if (group.state == PATROL_STATE_PAUSED)
        group.state = PATROL_STATE_RESUMED;
    return writeGroup(tx, wallId, group);
}

int CWallSeqStore::StopGroup(CStore& store, WALL_ID wallId, qint64 groupId)
{
    CWriteTx tx(store.Connection());
    Group group;
    const int rc = beginGroup(store, tx, wallId, groupId, group);
    if (rc != SVC_OK)
        return rc;
    // The status stays on, so StartGroup can follow without switching the group on again.
    group.seqId = 0;
    group.state = PATROL_STATE_STOPPED;
    return writeGroup(tx, wallId, group);
}

// ---- stepping ----------------------------------------------------------------------

qint64 CWallSeqStore::StepAt(const Timing& timing, N_TIME_T now)
{
    // During a pause the clock stands at pausedAt, which freezes the step.
    const N_TIME_T at = timing.playState == PATROL_STATE_PAUSED ? timing.pausedAt : now;
    const N_TIME_T elapsed = std::max<N_TIME_T>(0, at - timing.start);
    // Whole stays only: base 4, start 100, stay 10 and now 125 give 4 + 2 = 6. A time before start
    // counts as no time elapsed, and a stay below 1 is taken as 1, which prevents a division by
    // zero.
    return timing.base + elapsed / std::max(1, timing.stay);
}

int CWallSeqStore::EntryOf(qint64 step, int k, int i, int n)
{
    // The answer -1 means there is nothing to show, and shownWnds tests for it before indexing.
    if (n <= 0 || k <= 0 || i < 0 || i >= k)
        return -1;
    // Reduced first, so that a far step cannot overflow.
    const qint64 s = ((step % n) + n) % n;
    // Each step moves on by k entries, so the windows show neighbouring ones. With 5 entries and 2
    // windows, step 0 shows 0 and 1, step 1 shows 2 and 3, step 2 shows 4 and 0, and step -1,
    // reduced to 4, shows 3 and 4. With fewer entries than windows, some windows show the same
    // one.
    return static_cast<int>((s * k + i) % n);
}
