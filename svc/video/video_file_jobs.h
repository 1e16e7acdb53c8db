#pragma once
// Video files being written: names taken by writes still running, and the
// worker that writes local recordings after they stop (off the caller's
// thread: encoding a long recording takes seconds).

#include "video_file.h"

#include <QString>

#include <functional>

class CVideoFileJobs
{
public:
    static CVideoFileJobs& Instance();

    // folder + base + "." + ext, or with "_1", "_2", ... before the
    // extension: a name that no file and no running write has. Taken until
    // Release.
    QString Reserve(const QString& folder, const QString& base, const QString& ext);
    void Release(const QString& path);

    // Writes the file on the worker, then calls done(result, size) there
    // and releases the path (reserved by the caller).
    void Start(const QString& path, const CVideoFileSpec& spec, std::function<void(int, qint64)> done);
    // Waits up to ms for the writes; those still running then are stopped.
    // Waits for all of them to end.
    void StopAll(int ms);
    // Waits up to ms until no write runs.
    bool WaitIdle(int ms);

private:
    CVideoFileJobs();
    ~CVideoFileJobs();
    struct Data;
    Data* d;
};
