#pragma once
// The library's diagnostics file: <data>/log/svc_yyyyMMdd.log, one line per
// entry. Thread-safe; usable before anything else of the library is set up.

#include <QList>
#include <QString>

class CSvcLog
{
public:
    struct Entry
    {
        int level = 0;
        QString source;
        int line = 0;
        QString text;
    };

    static void Write(qint64 processId, void* threadId, int level, const char* sourceFile, int line,
                      const QString& text);

    // Keeps every entry in memory from now on (tests).
    static void StartCapture();
    static QList<Entry> Captured();
    static void StopCapture();

    static int ClampLevel(int level);
};
