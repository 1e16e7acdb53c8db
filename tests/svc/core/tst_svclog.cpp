/*
 * Checks the service's log writer by sending messages through CServiceManager::SysLog and reading
 * them back two ways: from the daily files on disk and from the in-memory capture. Before each
 * test, and before each row of a data-driven one, the data path is pointed at a new temporary
 * directory and capture is started, so line counts begin at zero. Afterwards capture is stopped
 * and the path reset. The tests cover line layout, the level range, escaping of control
 * characters, parallel writers and the end of capture.
 */
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <thread>
#include <vector>

class tst_SvcLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lineFormat();
    void levelIsClamped_data();
    void levelIsClamped();
    void textStaysOnOneLine();
    void controlCharactersAreWrittenVisibly_data();
    void controlCharactersAreWrittenVisibly();
    void concurrentWritersKeepLinesWhole();
    void captureStops();

private:
    // The lines of every day's log file, oldest day first (midnight may
    // pass between two lines).
    QStringList fileLines() const;
    // Owns the current test's directory. It outlives cleanup() and is deleted when the next init()
    // replaces it or when the test object is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_SvcLog::init()
{
    m_dir.reset(new QTemporaryDir);
    // A failure here makes Qt Test skip the test function, so nothing is logged to an unusable
    // path.
    QVERIFY(m_dir->isValid());
    // The path is passed with its trailing slash; the files are then expected in its log
    // subdirectory.
    svc_test::SetDataPath(m_dir->path() + QStringLiteral("/"));
    svc_test::StartLogCapture();
}

void tst_SvcLog::cleanup()
{
    svc_test::StopLogCapture();
    svc_test::SetDataPath(QString());
}

QStringList tst_SvcLog::fileLines() const
{
    const QDir oLogDir(m_dir->path() + QStringLiteral("/log"));
    QStringList lines;
    // Name order equals date order because the names carry year, month and day in that order with
    // fixed widths.
    for (const QString& name : oLogDir.entryList({QStringLiteral("svc_*.log")}, QDir::Files, QDir::Name)) {
        QFile f(oLogDir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            lines += QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    return lines;
}

void tst_SvcLog::lineFormat()
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "wall_scene.cpp", 42,
                            QStringLiteral("Invalid pane [%1]").arg(7));
    const QStringList lines = fileLines();
    QCOMPARE(lines.size(), 1);
    // Groups 1 to 3 are the date, 4 the process id and 5 the thread id.
    const QRegularExpression re(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2}) \\d{2}:\\d{2}:\\d{2}\\.\\d{3} \\[4\\] wall_scene\\.cpp:42 (\\d+) (\\d+) Invalid pane \\[7\\]$"));
    const QRegularExpressionMatch m = re.match(lines.first());
    QVERIFY2(m.hasMatch(), qPrintable(lines.first()));
    QCOMPARE(m.captured(4).toLongLong(), QCoreApplication::applicationPid());
    QCOMPARE(m.captured(5).toULongLong(), quint64(reinterpret_cast<quintptr>(QThread::currentThreadId())));
    // In the file of the line's day.
    QVERIFY(QFile::exists(m_dir->path() + QStringLiteral("/log/svc_%1%2%3.log")
                                              .arg(m.captured(1), m.captured(2), m.captured(3))));

    const QList<svc_test::LogLine> captured = svc_test::CapturedLog();
    QCOMPARE(captured.size(), 1);
    QCOMPARE(captured.first().level, 4);
    QCOMPARE(captured.first().source, QStringLiteral("wall_scene.cpp"));
    QCOMPARE(captured.first().line, 42);
    QCOMPARE(captured.first().text, QStringLiteral("Invalid pane [7]"));
}

void tst_SvcLog::levelIsClamped_data()
{
    // Column names and types must match the QFETCH calls in levelIsClamped(). Levels run from 1 to
    // 5: -3 and 0 become 1, 9 becomes 5.
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("written");
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -3 << 1;
    QTest::newRow("normal") << 1 << 1;
    QTest::newRow("middle") << 3 << 3;
    QTest::newRow("start-up failure") << 5 << 5;
    QTest::newRow("too high") << 9 << 5;
}

void tst_SvcLog::levelIsClamped()
{
    QFETCH(int, given);
    QFETCH(int, written);
    CServiceManager::SysLog(1, nullptr, given, "src", 1, QStringLiteral("x"));
    QCOMPARE(svc_test::CapturedLog().last().level, written);
    QVERIFY(fileLines().last().contains(QStringLiteral(" [%1] src:1 ").arg(written)));
}

void tst_SvcLog::textStaysOnOneLine()
{
    CServiceManager::SysLog(1, nullptr, 2, "src", 5, QStringLiteral("first\nsecond\r\nthird"));
    const QStringList lines = fileLines();
    QCOMPARE(lines.size(), 1);
    // Each line break character becomes one space, so the CR LF pair leaves two spaces before
    // "third".
    QVERIFY(lines.first().endsWith(QStringLiteral("first second  third")));
}

void tst_SvcLog::controlCharactersAreWrittenVisibly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    // The NUL is appended as a QChar so that it is part of the string's length and does not end
    // the text.
    QString withNul = QStringLiteral("User a");
    withNul += QChar(0);
    withNul += QStringLiteral("b logged in");
    QTest::newRow("nul") << withNul << QStringLiteral("User a\\x00b logged in");
    QTest::newRow("escape sequence") << QStringLiteral("User a\x01\x02\x1b[31m logged in")
                                     << QStringLiteral("User a\\x01\\x02\\x1b[31m logged in");
    QTest::newRow("tab and bell") << QStringLiteral("a\tb\ac") << QStringLiteral("a\\x09b\\x07c");
    QTest::newRow("delete and C1") << QStringLiteral("a\x7f") + QChar(0x9b) + QStringLiteral("b")
                                   << QStringLiteral("a\\x7f\\x9bb");
    QTest::newRow("line and paragraph separators")
        << QStringLiteral("User a") + QChar(0x2028) + QStringLiteral("b") + QChar(0x2029) + QStringLiteral("c")
        << QStringLiteral("User a\\u2028b\\u2029c");
    QString bidi = QStringLiteral("name");
    for (ushort u : {0x202a, 0x202b, 0x202c, 0x202d, 0x202e, 0x2066, 0x2067, 0x2068, 0x2069})
        bidi += QChar(u);
    QTest::newRow("bidi controls") << bidi
                                   << QStringLiteral("name\\u202a\\u202b\\u202c\\u202d\\u202e\\u2066\\u2067"
                                                     "\\u2068\\u2069");
    // Guards against escaping too wide a range: 0x2027 sits directly before the line separator
    // 0x2028, and 0x2070 lies beyond the last bidi control, 0x2069.
    QTest::newRow("marks next to them kept") << QStringLiteral("a") + QChar(0x200e) + QChar(0x2027) + QChar(0x2070)
                                             << QStringLiteral("a") + QChar(0x200e) + QChar(0x2027) + QChar(0x2070);
    QTest::newRow("Chinese kept") << QStringLiteral("用户 张三") << QStringLiteral("用户 张三");
}

void tst_SvcLog::controlCharactersAreWrittenVisibly()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    CServiceManager::SysLog(1, nullptr, 2, "src", 5, text);
    const QStringList lines = fileLines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().endsWith(QStringLiteral(" ") + written), qPrintable(lines.first()));
    // Scans the whole line, prefix included, for any character that should have been escaped.
    for (const QChar ch : lines.first()) {
        const ushort u = ch.unicode();
        QVERIFY2(u >= 0x20 && !(u >= 0x7f && u < 0xa0) && u != 0x2028 && u != 0x2029 && !(u >= 0x202a && u <= 0x202e)
                     && !(u >= 0x2066 && u <= 0x2069),
                 qPrintable(lines.first()));
    }
    // The capture holds the escaped text, not the raw argument.
    QCOMPARE(svc_test::CapturedLog().last().text, written);
}

void tst_SvcLog::concurrentWritersKeepLinesWhole()
{
    const int threads = 8;
    const int perThread = 200;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // The worker number is captured by value because the loop changes t while earlier workers
        // may still be running.
        workers.emplace_back([t] {
            for (int i = 0; i < perThread; ++i)
                CServiceManager::SysLog(1, QThread::currentThreadId(), 2, "worker", t,
                                        QStringLiteral("thread %1 line %2 end").arg(t).arg(i));
        });
    }
    // All writers must finish before the files and the capture are read, or the counts could fall
    // short.
    for (std::thread& w : workers)
        w.join();

    const QStringList lines = fileLines();
    QCOMPARE(lines.size(), threads * perThread);
    // The worker number appears in both the source line field and the text, so a mix of two
    // messages shows up as a mismatch. Each is matched as one digit, which limits this test to ten
    // threads.
    const QRegularExpression re(QStringLiteral("^\\S+ \\S+ \\[2\\] worker:(\\d) \\d+ \\d+ thread (\\d) line (\\d+) end$"));
    QVector<int> counts(threads, 0);
    for (const QString& line : lines) {
        const QRegularExpressionMatch m = re.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        QCOMPARE(m.captured(1), m.captured(2));
        ++counts[m.captured(1).toInt()];
    }
    // The total of 8 * 200 = 1600 lines could hide one worker's loss behind another's duplicate,
    // so each worker is counted separately.
    for (int c : counts)
        QCOMPARE(c, perThread);
    QCOMPARE(svc_test::CapturedLog().size(), threads * perThread);
}

void tst_SvcLog::captureStops()
{
    CServiceManager::SysLog(1, nullptr, 1, "a", 1, QStringLiteral("kept"));
    svc_test::StopLogCapture();
    CServiceManager::SysLog(1, nullptr, 1, "a", 2, QStringLiteral("not kept"));
    // Stopping also discards what was captured earlier, including "kept". The file still receives
    // both messages, since it does not depend on capture.
    QVERIFY(svc_test::CapturedLog().isEmpty());
    QCOMPARE(fileLines().size(), 2);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_SvcLog)
#include "tst_svclog.moc"
