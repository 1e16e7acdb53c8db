#pragma once
// Checkpoints of the stores' write-ahead logs on a thread of their own: a
// commit asks for one and goes on, the copy into the database file and its
// syncs happen beside the next writes. Each store (by its generation) gets a
// connection of its own here, opened at its first checkpoint.

#include <QtGlobal>

struct sqlite3;

namespace WalCheckpointer {

// Frames in the log from which a commit asks for a checkpoint, and from
// which the committing thread checkpoints itself: by then the thread has
// copied most frames, the rest is quick, and the next write transaction
// starts the log over (a log checkpointed only beside ongoing writes is
// never complete, and would grow).
struct Frames
{
    int request = 1000;
    int inlineCheckpoint = 24000;
};
Frames Limits();
// Zero values put back the defaults (tests).
void SetLimits(const Frames& frames);

// A checkpoint of file for the store owner; returns at once.
void Request(unsigned owner, const char* file);
// The committing connection's own checkpoint of name after any of owner's
// under way on the thread (and in place of those asked).
void Finish(unsigned owner, sqlite3* db, const char* name);
// Waits for a checkpoint of owner's under way, drops its requests and
// closes its connection; requests are ignored until Allow.
void Forget(unsigned owner);
void Allow(unsigned owner);

// Checkpoints made on the thread so far (any store).
quint64 Done();

} // namespace WalCheckpointer
