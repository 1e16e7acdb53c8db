#pragma once
// Crash reports. Install() arms a handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL
// and SIGABRT that runs on an alternate stack and writes
//   <log folder>/dump_yyyyMMddHHmmsszzz.dmp
// (local time of the crash) holding a short header and a backtrace, then
// leaves a marker naming that file, restores the default action and raises
// the signal again, so the process still ends as it would have.
//
// The handler uses async-signal-safe calls only: the folder is kept as a
// prepared char buffer, the time comes from clock_gettime and the offset
// from UTC taken at Install(), and every number is formatted by hand.
//
// At the next start TakePendingReport() gives the dump once, for the crash
// message; it is never shown from the handler.

#include <QString>
#include <QtGlobal>

class CrashHandler
{
public:
    CrashHandler() = delete;

    // Creates the folder (with its parents) and arms the handler for the
    // whole process. False when the folder cannot be created or the path
    // does not fit the prepared buffer; the handler is not armed then.
    // Calling it again moves the reports to the new folder.
    static bool Install(const QString& strLogDir);
    static bool IsInstalled();
    // Takes the local offset from UTC again (after a daylight-saving change).
    static void RefreshUtcOffset();

    // "dump_" + the time as "yyyyMMddHHmmsszzz": the name of a dump without
    // folder and extension, for a time in ms since 1970 (UTC) and an offset
    // of local time from UTC in seconds. Same code as the handler's.
    static QString DumpBaseName(qint64 msecsSinceEpoch, int utcOffsetSecs);
    // True for "dump_" + 17 digits + ".dmp".
    static bool IsDumpFileName(const QString& strName);

    // The marker that the handler leaves beside the dump.
    static QString MarkerFileName();
    // When the marker exists in the folder: removes it and answers the full
    // path of the dump it names (empty when that dump is gone or the marker
    // is not ours). Empty when there is no marker. So each crash is
    // reported once.
    static QString TakePendingReport(const QString& strLogDir);
};
