/*
 * Formats each entry as one line and appends it to a file named after the current day, and to a
 * list in memory while capturing. The open file, the capture flag and the list share one mutex.
 * Formatting and the folder lookup happen before it is taken.
 */
#include "svclog.h"

#include "svc/commonutil.h"
#include "nametext.h"
#include "privatefiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct LogState
{
    QMutex mutex;
    QFile file;
    bool capturing = false;
    QList<CSvcLog::Entry> captured;
};

// Built on first use, so logging works however early it is called.
LogState& state()
{
    static LogState s;
    return s;
}

} // namespace

int CSvcLog::ClampLevel(int level)
{
    return qBound(1, level, 5);
}

void CSvcLog::Write(qint64 processId, void* threadId, int level, const char* sourceFile, int line,
                    const QString& text)
{
    // Levels outside 1..5 are pulled to the nearest end: 0 becomes 1 and 9 becomes 5.
    level = ClampLevel(level);
    const QString source = sourceFile ? SvcNames::Visible(QString::fromUtf8(sourceFile)) : QString();
    const QString oneLine = SvcNames::Visible(text);

    const QDateTime now = QDateTime::currentDateTime();
    const QString entry = QStringLiteral("%1 [%2] %3:%4 %5 %6 %7\n")
                              .arg(now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")))
                              .arg(level)
                              .arg(source)
                              .arg(line)
                              .arg(processId)
                              .arg(reinterpret_cast<quintptr>(threadId))
                              .arg(oneLine);

    // The folder is looked up outside the lock: it may create folders.
    const QString logDir = CCommonUtil::GetDefaultDataPath() + QStringLiteral("log");
    const QString fileName = logDir + QStringLiteral("/svc_") + now.toString(QStringLiteral("yyyyMMdd"))
                             + QStringLiteral(".log");

    LogState& s = state();
    QMutexLocker lock(&s.mutex);
    // Captured before the file is touched, so an entry is kept in memory even when the file cannot
    // be opened.
    if (s.capturing)
        s.captured.append(Entry{level, source, line, oneLine});
    // The name holds the date, so the first entry after midnight closes the old file and opens the
    // next. After a failed attempt the file stays closed, and the next entry tries again.
    if (s.file.fileName() != fileName || !s.file.isOpen()) {
        s.file.close();
        if (!SvcPrivateFiles::MakeFolder(logDir) || !SvcPrivateFiles::MakeFile(fileName))
            return;
        s.file.setFileName(fileName);
        if (!s.file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            return;
    }
    s.file.write(entry.toUtf8());
    // Flushed per entry, so that a crash of the process does not lose lines already written.
    s.file.flush();
}

void CSvcLog::StartCapture()
{
    LogState& s = state();
    QMutexLocker lock(&s.mutex);
    s.capturing = true;
    // Restarting a capture drops the entries of the previous one.
    s.captured.clear();
}

QList<CSvcLog::Entry> CSvcLog::Captured()
{
    LogState& s = state();
    QMutexLocker lock(&s.mutex);
    return s.captured;
}

void CSvcLog::StopCapture()
{
    LogState& s = state();
    QMutexLocker lock(&s.mutex);
    s.capturing = false;
    s.captured.clear();
}
