// The crash handler in a real crash: the test runs itself as a child that
// arms the handler and dies of a signal; the parent checks the dump, the
// marker and the child's end.

#include "platform/crash_handler.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Shared by main() and the tests that start a child, so both sides agree on the word that turns
// this program into the crashing child.
const char kChildArg[] = "--crash-child";

} // namespace

// Kept out of line and exported, so that the backtrace names it. The null
// write is meant: the sanitizers leave it to the handler under test.
extern "C" Q_DECL_EXPORT Q_NEVER_INLINE __attribute__((no_sanitize("address", "undefined"))) void
wc_crash_child_fault(const char* szHow)
{
    if (std::strcmp(szHow, "segv") == 0) {
        // The address is read from a volatile, so the compiler cannot know that it is null and
        // drop the store or put a trap in its place, which could end in a signal other than
        // SIGSEGV.
        volatile std::uintptr_t addr = 0;
        *reinterpret_cast<volatile int*>(addr) = 1;
    } else if (std::strcmp(szHow, "abort") == 0) {
        std::abort();
    } else if (std::strcmp(szHow, "fpe") == 0) {
        // Raised rather than provoked: an integer division by zero is undefined in C++ and does
        // not trap on every processor.
        std::raise(SIGFPE);
    } else if (std::strcmp(szHow, "bus") == 0) {
        std::raise(SIGBUS);
    } else if (std::strcmp(szHow, "ill") == 0) {
        std::raise(SIGILL);
    }
}

namespace {

// Runs in the child only. 3 (handler not installed) and 4 (no signal ended the process, as with an
// unknown szHow) are normal exits, so the parent's check for CrashExit tells both from a death by
// signal.
int RunCrashChild(const char* szDir, const char* szHow)
{
    if (!CrashHandler::Install(QString::fromLocal8Bit(szDir)))
        return 3;
    wc_crash_child_fault(szHow);
    return 4; // not reached when the handler re-raises
}

// Gives bare file names, sorted. The wildcard is looser than the real name rule, so crash() still
// puts the name it finds through IsDumpFileName().
QStringList DumpFiles(const QString& strDir)
{
    return QDir(strDir).entryList({QStringLiteral("dump_*.dmp")}, QDir::Files, QDir::Name);
}

} // namespace

class tst_CrashHandler : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs each slot with the one of the same name plus _data and runs it once per row of
    // that table.
    void baseName_data();
    void baseName();
    void dumpFileName_data();
    void dumpFileName();
    void crash_data();
    void crash();
    void pendingReportOnce();
    void pendingReportRejectsForeignMarker_data();
    void pendingReportRejectsForeignMarker();
    void installRejectsUnusableFolder();
};

// Each row is a UTC time in milliseconds and an offset from UTC in seconds; the name must show the
// shifted time.
void tst_CrashHandler::baseName_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<int>("offset");
    QTest::newRow("epoch") << qint64(0) << 0;
    QTest::newRow("ms kept") << qint64(1715769012123) << 0;
    QTest::newRow("east offset") << qint64(1715769012005) << 8 * 3600;
    // Midnight UTC of 15 May 2024 plus 999 ms, moved back five hours: dump_20240514190000999, so
    // the day changes too.
    QTest::newRow("west offset crosses day") << qint64(1715731200999) << -5 * 3600;
    QTest::newRow("leap day") << qint64(1709208000000) << 0;
    QTest::newRow("new year by offset") << qint64(1704067199500) << 3600;
    QTest::newRow("half-hour offset") << qint64(1700000000321) << 5 * 3600 + 1800;
    // 2100 is no leap year, so this is noon-free midnight of 1 March; a plain every-fourth-year
    // rule would give 29 February.
    QTest::newRow("year 2100") << qint64(4107542400000) << 0;
    // One millisecond before 31 December 1969, so 19691230235959999. Division that rounds towards
    // zero would get the second and the milliseconds wrong here; it has to round down.
    QTest::newRow("before 1970") << qint64(-86400000 - 1) << 0;
}

// QDateTime serves as the independent reference. The base name carries no extension.
void tst_CrashHandler::baseName()
{
    QFETCH(qint64, ms);
    QFETCH(int, offset);
    const QString strExpected = QStringLiteral("dump_")
        + QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offset).toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    QCOMPARE(CrashHandler::DumpBaseName(ms, offset), strExpected);
}

// A valid name is "dump_", exactly 17 digits (8 for the date, 6 for the time, 3 for the
// milliseconds) and ".dmp". "short time" has 16 digits, while "letters" has the right length but
// one character that is no digit.
void tst_CrashHandler::dumpFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ours") << QStringLiteral("dump_20240515103012123.dmp") << true;
    QTest::newRow("short time") << QStringLiteral("dump_2024051510301212.dmp") << false;
    QTest::newRow("other extension") << QStringLiteral("dump_20240515103012123.txt") << false;
    QTest::newRow("folder part") << QStringLiteral("../dump_20240515103012123.dmp") << false;
    QTest::newRow("letters") << QStringLiteral("dump_2024051510301212x.dmp") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_CrashHandler::dumpFileName()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(CrashHandler::IsDumpFileName(name), valid);
}

// The words in "how" must match those that wc_crash_child_fault() compares; with any other word
// the child returns 4 and the row fails.
void tst_CrashHandler::crash_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("signalName");
    QTest::newRow("null write") << QStringLiteral("segv") << int(SIGSEGV) << QStringLiteral("SIGSEGV");
    QTest::newRow("abort") << QStringLiteral("abort") << int(SIGABRT) << QStringLiteral("SIGABRT");
    QTest::newRow("fpe") << QStringLiteral("fpe") << int(SIGFPE) << QStringLiteral("SIGFPE");
    QTest::newRow("bus") << QStringLiteral("bus") << int(SIGBUS) << QStringLiteral("SIGBUS");
    QTest::newRow("ill") << QStringLiteral("ill") << int(SIGILL) << QStringLiteral("SIGILL");
}

void tst_CrashHandler::crash()
{
    QFETCH(QString, how);
    QFETCH(int, signal);
    QFETCH(QString, signalName);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString strLogDir = tmp.filePath(QStringLiteral("log"));
    // An older dump stays untouched.
    QVERIFY(QDir().mkpath(strLogDir));
    // This name fits the dump pattern as well, so DumpFiles() lists it and it has to be taken out
    // by name before the new dumps are counted.
    const QString strOld = QDir(strLogDir).filePath(QStringLiteral("dump_20200101000000000.dmp"));
    {
        QFile old(strOld);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }

    // Taken before the child starts, as strAfter is taken after its end, so the two enclose the
    // moment of the crash. The format has a fixed width with the largest unit first, so comparing
    // the strings compares the times.
    const QString strBefore = QStringLiteral("dump_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildArg), strLogDir, how});
    QVERIFY(child.waitForStarted(5000));
    // Read before waitForFinished(), since QProcess reports 0 once the process has ended; the
    // dump's pid line is checked against it below.
    const qint64 nPid = child.processId();
    QVERIFY(child.waitForFinished(10000));
    const QString strAfter = QStringLiteral("dump_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"));

    // The child died of the signal itself: the handler re-raised it.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // For a child killed by a signal, QProcess on Unix gives the signal number as the exit code.
    QCOMPARE(child.exitCode(), signal);

    QStringList lstDumps = DumpFiles(strLogDir);
    lstDumps.removeOne(QFileInfo(strOld).fileName());
    QCOMPARE(lstDumps.size(), 1);
    const QString strName = lstDumps.first();
    QVERIFY2(CrashHandler::IsDumpFileName(strName), qPrintable(strName));
    // Named after the local time of the crash.
    const QString strBase = strName.left(strName.size() - 4);
    QVERIFY2(strBefore <= strBase && strBase <= strAfter, qPrintable(strBefore + " " + strBase + " " + strAfter));

    QFile dump(QDir(strLogDir).filePath(strName));
    QVERIFY(dump.open(QIODevice::ReadOnly));
    const QString strText = QString::fromLocal8Bit(dump.readAll());
    QVERIFY(strText.startsWith(QStringLiteral("wallclient crash report\n")));
    QVERIFY2(strText.contains(QStringLiteral("signal: %1 (%2)\n").arg(signal).arg(signalName)), qPrintable(strText));
    QVERIFY(strText.contains(QStringLiteral("pid: %1\n").arg(nPid)));
    QVERIFY(strText.contains(QStringLiteral("name: ") + strName + QLatin1Char('\n')));
    const int nTrace = strText.indexOf(QStringLiteral("\nbacktrace:\n"));
    // indexOf() gives -1 when the heading is missing; 0 cannot occur because the report starts
    // with its title line.
    QVERIFY(nTrace > 0);
    const QString strTrace = strText.mid(nTrace);
    // The faulting function by name (raise and abort calls may be tail
    // calls, so only the real fault is sure to keep its frame), and frames of
    // the program itself.
    if (how == QLatin1String("segv"))
        QVERIFY2(strTrace.contains(QStringLiteral("(wc_crash_child_fault+0x")), qPrintable(strTrace));
    QVERIFY2(strTrace.contains(QStringLiteral("(main+0x")), qPrintable(strTrace));
    QVERIFY(strTrace.count(QStringLiteral("[0x")) >= 3);

    // The old dump is as it was; the marker names the new one.
    QFile old(strOld);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    // The marker must lead to the new dump even though an older one lies in the same folder, and
    // the answer is a full path, not a bare name.
    QCOMPARE(CrashHandler::TakePendingReport(strLogDir), QDir(strLogDir).filePath(strName));
}

// Follows the marker through its whole life: no report before a crash, the dump's path on the
// first call after it, nothing on the second. Taking the report removes the marker but not the
// dump.
void tst_CrashHandler::pendingReportOnce()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString strLogDir = tmp.filePath(QStringLiteral("log"));
    QVERIFY(QDir().mkpath(strLogDir));
    QCOMPARE(CrashHandler::TakePendingReport(strLogDir), QString());

    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildArg), strLogDir,
                                                          QStringLiteral("segv")});
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    const QStringList lstDumps = DumpFiles(strLogDir);
    QCOMPARE(lstDumps.size(), 1);
    QVERIFY(QFileInfo::exists(QDir(strLogDir).filePath(CrashHandler::MarkerFileName())));

    QCOMPARE(CrashHandler::TakePendingReport(strLogDir), QDir(strLogDir).filePath(lstDumps.first()));
    QVERIFY(!QFileInfo::exists(QDir(strLogDir).filePath(CrashHandler::MarkerFileName())));
    QCOMPARE(CrashHandler::TakePendingReport(strLogDir), QString());
    // The dump itself stays.
    QVERIFY(QFileInfo::exists(QDir(strLogDir).filePath(lstDumps.first())));
}

// Each row is refused for a reason of its own. For "notes.txt" the file is created, so only its
// name can rule it out; "dump gone" has a valid name, so only the missing file can.
void tst_CrashHandler::pendingReportRejectsForeignMarker_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("createDump");
    QTest::newRow("path outside") << QByteArray("../../etc/passwd") << false;
    QTest::newRow("other file") << QByteArray("notes.txt") << true;
    QTest::newRow("dump gone") << QByteArray("dump_20240515103012123.dmp") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void tst_CrashHandler::pendingReportRejectsForeignMarker()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, createDump);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir dir(tmp.path());
    if (createDump) {
        QFile file(dir.filePath(QString::fromLatin1(content)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QFile marker(dir.filePath(CrashHandler::MarkerFileName()));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.write(content);
    // Closed before the call, because QFile buffers what is written and the marker would otherwise
    // still look empty on disk.
    marker.close();
    QCOMPARE(CrashHandler::TakePendingReport(tmp.path()), QString());
    // Taken away all the same, so it is not read again at every start.
    QVERIFY(!marker.exists());
}

void tst_CrashHandler::installRejectsUnusableFolder()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QFile file(tmp.filePath(QStringLiteral("plain")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // A file where the folder should be.
    QVERIFY(!CrashHandler::Install(tmp.filePath(QStringLiteral("plain/log"))));
    // A folder that exists but leaves no room for a dump name in the buffer.
    QString strDeep = tmp.path();
    // Adds folders of at most 200 characters, short enough for the usual limit of 255 per name,
    // until the path is 4040 to 4080 long. From 4039, for example, the next part gets 4079 - 4039
    // = 40 characters and the path ends at 4080. It stays below Linux's path limit of 4096, so
    // mkpath() can still create it.
    while (strDeep.size() < 4040)
        strDeep += QLatin1Char('/') + QString(qMin(200, 4079 - strDeep.size()), QLatin1Char('d'));
    QVERIFY(QDir().mkpath(strDeep));
    QVERIFY(!CrashHandler::Install(strDeep));
    // Holds for the whole test process: both attempts above are refused, and the crashing tests
    // install the handler in their children only.
    QVERIFY(!CrashHandler::IsInstalled());
}

// The child's branch comes before QCoreApplication and Qt Test, which would otherwise take the
// child's words for test options. Four arguments are the program, the marker word, the folder and
// the kind of crash.
int main(int argc, char* argv[])
{
    if (argc == 4 && std::strcmp(argv[1], kChildArg) == 0)
        return RunCrashChild(argv[2], argv[3]);
    QCoreApplication app(argc, argv);
    tst_CrashHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crash_handler.moc"
