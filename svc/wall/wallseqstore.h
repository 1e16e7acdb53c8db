#pragma once
// Sequences bound to windows of a wall's scene (bindings) and the walls'
// whole-wall (group) sequences, in the store.
//
// A binding names a sequence and an ordered list of windows of one wall; a
// window belongs to one binding at most, and a binding's window count is
// always the length of its list (a binding left without windows is deleted).
// Binding ids come from one id space for the installation, are never used
// twice and are 64-bit.
//
// Stepping, computed when a window is read (no timer): a playing binding
// shows step = base + floor((now - start) / stay), where base and start are
// set by the last play command, previous/next step or change; a paused
// binding stays at the step of the moment it was paused, and the paused time
// does not count once it resumes. Window i (0-based, in the binding's order)
// of a binding with k windows shows in its sub-window 0 the sequence entry
// (step * k + i) mod n of its n entries, live (play type 2) with the entry's
// channel, stream and preset. A sequence without entries, or one that no
// longer exists, shows nothing (play type 0), also once a new sequence is
// given the old id. A sequence's new entries show
// at the next read.
//
// Every change runs in one write transaction and answers 0 or a result code,
// changing nothing on failure; changedWnds lists (ascending) the windows of
// the wall whose record reads differently afterwards, together with the
// windows of the binding addressed.

#include "svc/wall/beans_wall.h"

#include <list>

#include <functional>

class CServiceManagerPrivate;
class CStore;
class QSqlDatabase;

class CWallSeqStore
{
public:
    // ---- bindings ----
    // 8 for an unknown wall or sequence, or for a window id that names no
    // window of the wall; 2 when the window count differs from the list's
    // length, the list is empty or names a window twice, or the stay time is
    // above a day; 14 beyond the wall's binding limit. A stay time <= 0
    // takes the sequence's. Windows bound elsewhere leave their binding.
    // Fills bind's id and play state (1), and its count from the list.
    static int Start(CStore& store, WALL_ID wallId, CPatrolSceneWndsBindInfo& bind, N_TIME_T now,
                     std::list<int>& changedWnds);
    // Replaces the windows, stay time and sequence of bind.lBindId (8 when
    // the wall has no such binding), with the checks of Start; the sequence
    // must exist only when it changes (a stay time <= 0 then keeps the
    // binding's own when the sequence is gone). The step shown stays.
    static int Modify(CStore& store, WALL_ID wallId, CPatrolSceneWndsBindInfo& bind, N_TIME_T now,
                      std::list<int>& changedWnds);
    // 8 when the wall has no such binding.
    static int Delete(CStore& store, WALL_ID wallId, qint64 bindId, N_TIME_T now, std::list<int>& changedWnds);
    // 1 play from the start of the current step, 2 pause, 3 resume,
    // 4 previous step, 5 next step (a paused binding stays paused on the new
    // step). 8 for an unknown binding, 2 for another command.
    static int PlayControl(CStore& store, WALL_ID wallId, qint64 bindId, int command, N_TIME_T now,
                           std::list<int>& changedWnds);
    // Pauses or resumes the binding of window wndId (8 when it has none).
    static int PauseWindow(CStore& store, WALL_ID wallId, int wndId, bool pause, N_TIME_T now,
                           std::list<int>& changedWnds);
    // The wall's bindings in id order (none for an unknown wall).
    static int Bindings(CStore& store, WALL_ID wallId, std::list<CPatrolSceneWndsBindInfo>& out);
    // The other windows of wndId's binding (none when it has none).
    static int Partners(CStore& store, WALL_ID wallId, int wndId, std::list<int>& out);
    // The windows of bindings that stay bound once the windows gone have
    // left them (ascending, each once): they show differently afterwards.
    static std::list<int> Partners(const std::list<CPatrolSceneWndsBindInfo>& bindings, const std::list<int>& gone);

    // ---- inside a window change of the wall store (its transaction's db) ----
    // Takes the window out of its binding, deleting a binding left empty.
    static int LeaveBinding(QSqlDatabase& db, WALL_ID wallId, int wndId);
    // LeaveBinding for every window the wall has now, in one statement.
    static int LeaveBindingsOfWindows(QSqlDatabase& db, WALL_ID wallId);
    // Gives the bound windows of wnds the binding id, the pause flag and, in
    // sub-window 0, what their sequence shows at now (see above).
    static int ShowSequences(CStore& store, WALL_ID wallId, N_TIME_T now, std::list<CVideoWallSceneWndBean>& wnds);

    // ---- whole-wall (group) sequence ----
    // The group id of a wall's scene: the wall id.
    static qint64 GroupIdOfWall(WALL_ID wallId) { return wallId; }
    // Each answers 8 for an unknown wall or a group id not the wall's.
    // Status 1 on, 0 off (which also stops the sequence); 2 otherwise.
    static int SetGroupStatus(CStore& store, WALL_ID wallId, qint64 groupId, int status);
    // 4 while the status is off, 8 for an unknown sequence.
    static int StartGroup(CStore& store, WALL_ID wallId, qint64 groupId, qint64 seqId);
    // 8 when no group sequence runs; pausing a paused one or resuming a
    // playing one changes nothing.
    static int PauseGroup(CStore& store, WALL_ID wallId, qint64 groupId, bool pause);
    // count 1 while a sequence runs (status 1 playing, 2 paused), else 0
    // and status untouched.
    static int GroupState(CStore& store, WALL_ID wallId, int& count, int& status);
    // 0 also when none runs.
    static int StopGroup(CStore& store, WALL_ID wallId, qint64 groupId);

    // ---- the stepping rule (pure) ----
    struct Timing
    {
        int stay = 1;               // seconds per step, > 0
        int playState = 1;          // 1 playing, 2 paused, 3 resumed
        qint64 base = 0;            // step at start
        N_TIME_T start = 0;
        N_TIME_T pausedAt = 0;      // while paused
    };
    // The step shown at now (a clock before start counts as start).
    static qint64 StepAt(const Timing& timing, N_TIME_T now);
    // The entry window i of k shows at step of a sequence of n entries; -1
    // when n is 0 or i is outside 0..k-1.
    static int EntryOf(qint64 step, int k, int i, int n);
};

// Runs a change of the wall's whole-wall sequence (its result code passed
// on) and emits 47 kind 2 for the wall when the change started, paused,
// resumed or ended it (servicemanager_wallseq.cpp).
int RunWallGroupChange(CServiceManagerPrivate& d, WALL_ID wallId, const std::function<int()>& change);
