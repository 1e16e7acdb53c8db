/*
 * Runs exports on a real worker thread and checks their signals, end result and file on disk.
 * Small subclasses of SuperExportThread supply the export body: one writes numbered rows and can
 * fail or be stopped at a chosen page, one blocks until stopped, one reports a single progress
 * value. A test names the file with SetExportFile() before each run, then usually calls
 * RunExport(), which starts the thread, waits for it and gathers the queued signals. The static
 * helpers for the end notice and for CSV lines are tested without a thread.
 */
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/superexportthread.h"

#include "svc/commonutil.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

// An export of m_nRows numbered records fetched in pages, following the
// export body's contract, with switches for each way it can go wrong.
class FakeExport : public SuperExportThread
{
public:
    quint32 m_nRows = 0;
    // Must be above 0, or the page loop would never advance.
    quint32 m_nPageSize = 200;
    int m_nCountResult = 0; // code of the record count query
    // Pages count from 0, so -1 matches none and switches the failure off; m_nStopDuringPage works
    // the same way.
    int m_nFailPage = -1;   // this page's query fails with m_nFailCode
    int m_nFailCode = 0;
    int m_nStopDuringPage = -1; // the operator stops while this page is written
    // Atomic because the worker counts while the test thread may read. The run count adds up over
    // the object's life, but the page count restarts with each run.
    std::atomic<int> m_nRuns{0};
    std::atomic<int> m_nPagesWritten{0};

protected:
    void DoExport() override
    {
        ++m_nRuns;
        m_nPagesWritten = 0;
        if (m_nCountResult != 0) {
            // The body reports the error and returns; it sends no end signal itself. The tests
            // expect the base class to end the run as failed.
            emit sig_ShowErrMsg(m_nCountResult);
            return;
        }
        // Needed before the first ReportProgress(), which relates its value to this total. With 0
        // records nothing is sent from here, so such a run shows just the final 100.
        m_ulTotal = m_nRows;
        if (!OpenExportFile())
            return;
        WriteCsvLine({QStringLiteral("No."), QStringLiteral("Name")});
        ReportProgress(0);

        quint32 ulRequested = 0;
        for (int nPage = 0; ulRequested < m_ulTotal; ++nPage) {
            // The stop is looked at only before a page. A stop during the last page therefore goes
            // unseen, as the loop ends before asking again.
            if (IsExportStop())
                return;
            if (nPage == m_nFailPage) {
                emit sig_ShowErrMsg(m_nFailCode);
                return;
            }
            // Cuts the last page to the records left: 450 rows in pages of 200 give 0 to 199, 200
            // to 399 and 400 to 449.
            const quint32 ulEnd = qMin(ulRequested + m_nPageSize, m_ulTotal);
            // The comma inside the name forces CsvLine() to quote the field, so each record
            // exercises the quoting. ExpectedCsv() must build the same rows.
            for (quint32 i = ulRequested; i < ulEnd; ++i)
                WriteCsvLine({QString::number(i + 1), QStringLiteral("rec,%1").arg(i)});
            if (nPage == m_nStopDuringPage)
                OnSetExportStop(true); // as the GUI thread would
            // Advances by a full page even when the last one was shorter, so the final report may
            // exceed the total: 600 of 450. ReportProgress() sends nothing then, and the 100 comes
            // from the successful end of the run.
            ulRequested += m_nPageSize;
            ++m_nPagesWritten;
            ReportProgress(ulRequested);
        }
    }
};

// What one run sent, in order of arrival. The end signals are counted, so that a missing or
// doubled one is noticed.
struct RunResult
{
    QList<int> lstProgress;
    int nFinished = 0;
    QString strFile;
    QString strPath;
    QString strConvertPath;
    int lResult = -1;
    QList<int> lstErrCode;
    QList<QPair<PopMsg::Kind, QString>> lstNotice;
};

// Starts the export and collects every signal it sends until it ends.
RunResult RunExport(SuperExportThread& thread)
{
    RunResult result;
    // Lives in the calling thread, so signals from the worker are queued and the lambdas run here,
    // without locking. Its destruction cuts the connections, which lets a test run the same thread
    // object again without filling an old result. Declared after result, it goes first.
    QObject guard;
    QObject::connect(&thread, &SuperExportThread::sig_progress, &guard,
                     [&](int lPercent) { result.lstProgress << lPercent; });
    QObject::connect(&thread, &SuperExportThread::sig_exprotfinished, &guard,
                     [&](QString strFile, QString strPath, QString strConvert, int lResult) {
                         ++result.nFinished;
                         result.strFile = strFile;
                         result.strPath = strPath;
                         result.strConvertPath = strConvert;
                         result.lResult = lResult;
                     });
    QObject::connect(&thread, qOverload<int>(&SuperExportThread::sig_ShowErrMsg), &guard,
                     [&](int lCode) { result.lstErrCode << lCode; });
    QObject::connect(&thread, qOverload<PopMsg::Kind, QString>(&SuperExportThread::sig_ShowErrMsg), &guard,
                     [&](PopMsg::Kind eKind, QString strMsg) { result.lstNotice.append({eKind, strMsg}); });
    thread.start(QThread::InheritPriority);
    // Blocks without handling events, so the signals pile up until processEvents() below delivers
    // them. After 10 s there is only a warning; the incomplete result then fails the caller's
    // comparisons.
    if (!thread.wait(10000))
        qWarning("export did not end");
    QCoreApplication::processEvents(); // the queued signals
    return result;
}

// Writes the expected bytes by hand instead of calling CsvLine(), so an error there cannot hide
// itself. One row gives, after the heading, 1,"rec,0" and a line end of CR LF.
QByteArray ExpectedCsv(quint32 nRows)
{
    // Every export starts with the byte order mark.
    QByteArray data("\xEF\xBB\xBFNo.,Name\r\n");
    for (quint32 i = 0; i < nRows; ++i)
        data += QByteArray::number(i + 1) + ",\"rec," + QByteArray::number(i) + "\"\r\n";
    return data;
}

QByteArray ReadFile(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

} // namespace

class tst_SuperExportThread : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void succeeds_data();
    void succeeds();
    void fails_data();
    void fails();
    void failureKeepsOlderFile();
    void openFailureWritesNothing();
    void stopDuringSecondPage();
    void stopOnLastPageIsTooLate();
    void stopBeforeStartIsKept();
    void newExportClearsOldStop();
    void emptyPathSendsNothing();
    void threadIsReused();
    void setFileRefusedWhileRunning();
    void newExportRightAfterTheNotice();
    void progressValues_data();
    void progressValues();
    void finishedNotice_data();
    void finishedNotice();
    void csvLine_data();
    void csvLine();

private:
    QString Target() const { return m_dir.filePath(QStringLiteral("out.csv")); }
    // Hidden files are listed too, so a temporary file left behind by an export is seen.
    QStringList FilesInDir() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir m_dir;
};

// Runs before each test and each data row. The tests rely on an empty folder: they check that
// Target() is absent after a failure, or the only file after a success.
void tst_SuperExportThread::init()
{
    QVERIFY(m_dir.isValid());
    for (const QString& strName : FilesInDir())
        QVERIFY(QFile::remove(m_dir.filePath(strName)));
}

void tst_SuperExportThread::succeeds_data()
{
    QTest::addColumn<quint32>("rows");
    QTest::addColumn<quint32>("pageSize");
    QTest::addColumn<QList<int>>("progress");

    // 200 of 450 is 44.4 and 400 of 450 is 88.8, both cut down; the third page passes the total,
    // and 100 follows at the end.
    QTest::newRow("450 in pages of 200") << 450u << 200u << QList<int>{0, 44, 88, 100};
    QTest::newRow("no records") << 0u << 200u << QList<int>{100};
    // The full page reaches the total, which sends nothing by itself, so 100 appears once and not
    // twice.
    QTest::newRow("exactly one page") << 200u << 200u << QList<int>{0, 100};
    QTest::newRow("1000 in pages of 300") << 1000u << 300u << QList<int>{0, 30, 60, 90, 100};
}

void tst_SuperExportThread::succeeds()
{
    QFETCH(quint32, rows);
    QFETCH(quint32, pageSize);
    QFETCH(QList<int>, progress);

    FakeExport thread;
    thread.m_nRows = rows;
    thread.m_nPageSize = pageSize;
    QVERIFY(thread.SetExportFile(Target()));
    const RunResult result = RunExport(thread);

    QCOMPARE(result.lstProgress, progress);
    QCOMPARE(result.nFinished, 1);
    QCOMPARE(result.lResult, int(SuperExportThread::EXPORT_SUCCEEDED));
    QCOMPARE(result.strFile, Target());
    QCOMPARE(result.strPath, m_dir.path());
    QString strConvert;
    // The expected value comes from the same helper, so this checks that the signal carries the
    // converted path, not how the conversion works.
    CCommonUtil::ConvertFolderPath(Target(), strConvert);
    QCOMPARE(result.strConvertPath, strConvert);
    QVERIFY(result.lstErrCode.isEmpty());
    QVERIFY(result.lstNotice.isEmpty());
    QCOMPARE(ReadFile(Target()), ExpectedCsv(rows));
    QCOMPARE(FilesInDir(), QStringList{QStringLiteral("out.csv")});
}

void tst_SuperExportThread::fails_data()
{
    QTest::addColumn<int>("countResult");
    QTest::addColumn<int>("failPage");
    QTest::addColumn<QList<int>>("progress");

    // Fails before the total is set or the file opened, hence no progress, not even 0.
    QTest::newRow("count query fails") << 17 << -1 << QList<int>{};
    QTest::newRow("first page fails") << 0 << 0 << QList<int>{0};
    QTest::newRow("third page fails") << 0 << 2 << QList<int>{0, 44, 88};
}

// An error ends the run as failed: no 100 %, no file.
void tst_SuperExportThread::fails()
{
    QFETCH(int, countResult);
    QFETCH(int, failPage);
    QFETCH(QList<int>, progress);

    FakeExport thread;
    thread.m_nRows = 450;
    thread.m_nCountResult = countResult;
    thread.m_nFailPage = failPage;
    thread.m_nFailCode = 2033;
    QVERIFY(thread.SetExportFile(Target()));
    const RunResult result = RunExport(thread);

    QCOMPARE(result.lstProgress, progress);
    QCOMPARE(result.nFinished, 1);
    QCOMPARE(result.lResult, int(SuperExportThread::EXPORT_FAILED));
    // A failing count query reports its own code 17; the page failures report 2033.
    QCOMPARE(result.lstErrCode, QList<int>{countResult ? countResult : 2033});
    QVERIFY(!QFile::exists(Target()));
    QCOMPARE(FilesInDir(), QStringList());
}

void tst_SuperExportThread::failureKeepsOlderFile()
{
    {
        // The inner braces close the file, and so write its text to disk, before the export uses
        // the same path.
        QFile older(Target());
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older export\n");
    }
    FakeExport thread;
    thread.m_nRows = 450;
    // The second page fails, so new rows have already been written. The older file must survive
    // that, which means they may not go straight into it.
    thread.m_nFailPage = 1;
    thread.m_nFailCode = 5;
    QVERIFY(thread.SetExportFile(Target()));
    const RunResult result = RunExport(thread);

    QCOMPARE(result.lResult, int(SuperExportThread::EXPORT_FAILED));
    QCOMPARE(ReadFile(Target()), QByteArray("older export\n"));
    QCOMPARE(FilesInDir(), QStringList{QStringLiteral("out.csv")});

    // A successful export replaces it.
    thread.m_nFailPage = -1;
    QVERIFY(thread.SetExportFile(Target()));
    QCOMPARE(RunExport(thread).lResult, int(SuperExportThread::EXPORT_SUCCEEDED));
    QCOMPARE(ReadFile(Target()), ExpectedCsv(450));
}

void tst_SuperExportThread::openFailureWritesNothing()
{
    const QString strFile = m_dir.filePath(QStringLiteral("missing/folder/out.csv"));
    FakeExport thread;
    thread.m_nRows = 10;
    // The path is accepted although its folder is missing; the failure comes up only when the run
    // tries to open the file.
    QVERIFY(thread.SetExportFile(strFile));
    const RunResult result = RunExport(thread);

    QCOMPARE(result.lstNotice.size(), 1);
    QCOMPARE(result.lstNotice.first().first, PopMsg::Kind::Failure);
    QCOMPARE(result.lstNotice.first().second, QStringLiteral("Failed to open file."));
    QCOMPARE(result.nFinished, 1);
    QCOMPARE(result.lResult, int(SuperExportThread::EXPORT_FAILED));
    QCOMPARE(result.strFile, strFile);
    QVERIFY(result.lstProgress.isEmpty());
    QVERIFY(!QFile::exists(strFile));
    QVERIFY(FilesInDir().isEmpty());
}

void tst_SuperExportThread::stopDuringSecondPage()
{
    FakeExport thread;
    thread.m_nRows = 450;
    // The page in progress is finished first: pages 0 and 1 are written and 88 is reported, then
    // the check before page 2 ends the body.
    thread.m_nStopDuringPage = 1;
    QVERIFY(thread.SetExportFile(Target()));
    const RunResult result = RunExport(thread);

    QCOMPARE(int(thread.m_nPagesWritten), 2);
    QCOMPARE(result.lstProgress, (QList<int>{0, 44, 88}));
    QCOMPARE(result.nFinished, 1);
    QCOMPARE(result.lResult, int(SuperExportThread::EXPORT_STOPPED));
    QCOMPARE(result.strFile, Target());
    QVERIFY(result.lstErrCode.isEmpty());
    QVERIFY(!QFile::exists(Target()));
    QVERIFY(FilesInDir().isEmpty());
    // The request was answered: it does not linger.
    QVERIFY(!thread.IsExportStop());
}

// A stop that arrives after the body has written the last page changes
// nothing: the file is complete.
void tst_SuperExportThread::stopOnLastPageIsTooLate()
{
    FakeExport thread;
    thread.m_nRows = 450;
    // Page 2 is the last for 450 rows, so no further check follows the stop.
    thread.m_nStopDuringPage = 2;
    QVERIFY(thread.SetExportFile(Target()));
    const RunResult result = RunExport(thread);

    QCOMPARE(result.lResult, int(SuperExportThread::EXPORT_SUCCEEDED));
    QCOMPARE(result.lstProgress.last(), 100);
    QCOMPARE(ReadFile(Target()), ExpectedCsv(450));
}

void tst_SuperExportThread::stopBeforeStartIsKept()
{
    FakeExport thread;
    thread.m_nRows = 450;
    QVERIFY(thread.SetExportFile(Target()));
    // Comes after SetExportFile(), which clears old stops. Starting the thread must not clear it
    // again, or the operator's stop would be lost.
    thread.OnSetExportStop(true); // the operator stops before the thread runs
    const RunResult result = RunExport(thread);

    QCOMPARE(int(thread.m_nPagesWritten), 0);
    QCOMPARE(result.lResult, int(SuperExportThread::EXPORT_STOPPED));
    // The body reports 0 before its first look at the stop, so this one value still arrives.
    QCOMPARE(result.lstProgress, QList<int>{0});
    QVERIFY(!QFile::exists(Target()));
}

// The progress dialog of a failed export reports a stop when the page hides
// it; that stop must not end the next export.
void tst_SuperExportThread::newExportClearsOldStop()
{
    FakeExport thread;
    thread.m_nRows = 450;
    thread.m_nFailPage = 0;
    thread.m_nFailCode = 3;
    QVERIFY(thread.SetExportFile(Target()));
    QCOMPARE(RunExport(thread).lResult, int(SuperExportThread::EXPORT_FAILED));
    // Arrives while nothing runs, so no run answers it and it stays set until SetExportFile()
    // clears it below.
    thread.OnSetExportStop(true);

    thread.m_nFailPage = -1;
    QVERIFY(thread.SetExportFile(Target()));
    QVERIFY(!thread.IsExportStop());
    const RunResult result = RunExport(thread);
    QCOMPARE(result.lResult, int(SuperExportThread::EXPORT_SUCCEEDED));
    QCOMPARE(ReadFile(Target()), ExpectedCsv(450));
}

void tst_SuperExportThread::emptyPathSendsNothing()
{
    FakeExport thread;
    thread.m_nRows = 10;
    // An empty path is accepted, but the run then skips the body and sends no end signal. A caller
    // waiting for that signal would wait in vain.
    QVERIFY(thread.SetExportFile(QString()));
    const RunResult result = RunExport(thread);
    QCOMPARE(int(thread.m_nRuns), 0);
    QVERIFY(result.lstProgress.isEmpty());
    QCOMPARE(result.nFinished, 0);
    QVERIFY(result.lstErrCode.isEmpty());
    QVERIFY(result.lstNotice.isEmpty());
}

void tst_SuperExportThread::threadIsReused()
{
    FakeExport thread;
    thread.m_nRows = 450;
    const QString strSecond = m_dir.filePath(QStringLiteral("second.csv"));

    QVERIFY(thread.SetExportFile(Target()));
    thread.m_nStopDuringPage = 0;
    QCOMPARE(RunExport(thread).lResult, int(SuperExportThread::EXPORT_STOPPED));

    // The switches are plain fields without locking; changing them is fine here because
    // RunExport() has waited for the worker to end.
    thread.m_nStopDuringPage = -1;
    thread.m_nRows = 5;
    thread.m_nPageSize = 2;
    QVERIFY(thread.SetExportFile(strSecond));
    const RunResult result = RunExport(thread);
    QCOMPARE(result.lResult, int(SuperExportThread::EXPORT_SUCCEEDED));
    // 2 of 5 is 40 and 4 of 5 is 80; the third page counts to 6 and sends nothing, then the end
    // adds 100.
    QCOMPARE(result.lstProgress, (QList<int>{0, 40, 80, 100}));
    QCOMPARE(ReadFile(strSecond), ExpectedCsv(5));
    QCOMPARE(int(thread.m_nRuns), 2);
}

namespace {

// Runs until released, so that the test can act while it runs.
class BlockedExport : public SuperExportThread
{
public:
    std::atomic<bool> m_bEntered{false};

protected:
    void DoExport() override
    {
        m_bEntered = true;
        QElapsedTimer timer;
        timer.start();
        // The time limit keeps a stop that never arrives from hanging the test program for good.
        while (!IsExportStop() && timer.elapsed() < 10000)
            QThread::msleep(1);
    }
};

} // namespace

void tst_SuperExportThread::setFileRefusedWhileRunning()
{
    // Created on the heap so that the test can delete it in the middle of a run.
    auto* pThread = new BlockedExport;
    QPointer<BlockedExport> pGuard(pThread);
    QVERIFY(pThread->SetExportFile(Target()));
    pThread->start();
    // Waits until the worker is inside the body, so the refusal below meets a run that is truly at
    // work.
    QTRY_VERIFY(pThread->m_bEntered.load());
    QVERIFY(!pThread->SetExportFile(m_dir.filePath(QStringLiteral("other.csv"))));
    // A refused call must leave the running export alone: its path stays and no stop is set.
    QCOMPARE(pThread->GetExportFile(), Target());
    QVERIFY(!pThread->IsExportStop());

    // Deleting a running export stops it and waits instead of aborting.
    delete pThread;
    QVERIFY(pGuard.isNull());
}

// The page starts the next export as soon as the queued end notice comes,
// while the worker may still be returning from run().
void tst_SuperExportThread::newExportRightAfterTheNotice()
{
    FakeExport thread;
    thread.m_nRows = 3;
    // The page's queued end notice.
    QObject page;
    int nNotices = 0;
    // Connected before the blocking slot below. Qt calls slots in the order of connection, so this
    // notice is queued before the worker is held; the other way round it would not arrive during
    // the hold.
    QObject::connect(&thread, &SuperExportThread::sig_exprotfinished, &page, [&] { ++nNotices; });
    std::atomic<bool> bHold{true};
    // Worker thread, after the end was sent: hold it inside run().
    QObject::connect(
        &thread, &SuperExportThread::sig_exprotfinished, &thread,
        [&] {
            // The direct connection runs this in the worker, inside the emit, so run() cannot
            // return while bHold is set. In the second run bHold is already false and the slot
            // passes straight through.
            QElapsedTimer timer;
            timer.start();
            while (bHold && timer.elapsed() < 10000)
                QThread::msleep(1);
        },
        Qt::DirectConnection);
    QVERIFY(thread.SetExportFile(Target()));
    thread.start();
    QTRY_COMPARE_WITH_TIMEOUT(nNotices, 1, 10000);
    // The state under test: the thread still runs, yet the export counts as ended because its end
    // signal is out.
    QVERIFY(thread.isRunning());
    QVERIFY(!thread.IsExporting());
    const QString strSecond = m_dir.filePath(QStringLiteral("right_after.csv"));
    // Accepted: it waits for the returning run, which is released here.
    std::thread release([&] {
        // SetExportFile() blocks the test thread until the old run returns, so another thread must
        // let go of the worker. The pause gives the call time to begin waiting.
        QThread::msleep(50);
        bHold = false;
    });
    const bool bAccepted = thread.SetExportFile(strSecond);
    // Joined before the result is checked: a failing QVERIFY leaves the function, and destroying a
    // thread not yet joined would end the whole program.
    release.join();
    QVERIFY(bAccepted);
    // The old run must be over by now, because QThread::start() does nothing on a thread that
    // still runs.
    QVERIFY(!thread.isRunning());
    thread.start();
    QTRY_COMPARE_WITH_TIMEOUT(nNotices, 2, 10000);
    QVERIFY(thread.wait(10000));
    QCOMPARE(ReadFile(strSecond), ExpectedCsv(3));
    QCOMPARE(int(thread.m_nRuns), 2);
}

void tst_SuperExportThread::progressValues_data()
{
    QTest::addColumn<quint32>("total");
    QTest::addColumn<double>("done");
    QTest::addColumn<int>("expected"); // -1: nothing sent during the run

    QTest::newRow("start") << 450u << 0.0 << 0;
    QTest::newRow("truncated") << 450u << 200.0 << 44;
    // 99.9 is cut to 99 and not rounded, so 100 cannot appear before the export is complete.
    // Values at or beyond the total send nothing for the same reason.
    QTest::newRow("just below the end") << 1000u << 999.0 << 99;
    QTest::newRow("reached") << 450u << 450.0 << -1;
    QTest::newRow("beyond") << 450u << 600.0 << -1;
    QTest::newRow("total 0") << 0u << 0.0 << -1;
}

namespace {

class ProgressExport : public SuperExportThread
{
public:
    quint32 m_ulSetTotal = 0;
    double m_dDone = 0;

protected:
    void DoExport() override
    {
        m_ulTotal = m_ulSetTotal;
        ReportProgress(m_dDone);
        OnSetExportStop(true); // end as stopped: the run adds no 100
        // The answer is not used, but the call matters: a stop that the body never asks about
        // changes nothing, as stopOnLastPageIsTooLate shows, and the run would then end as a
        // success with 100.
        IsExportStop();
    }
};

} // namespace

void tst_SuperExportThread::progressValues()
{
    QFETCH(quint32, total);
    QFETCH(double, done);
    QFETCH(int, expected);

    ProgressExport thread;
    thread.m_ulSetTotal = total;
    thread.m_dDone = done;
    QVERIFY(thread.SetExportFile(Target()));
    const RunResult result = RunExport(thread);
    QCOMPARE(result.lResult, int(SuperExportThread::EXPORT_STOPPED));
    // A negative expectation stands for an empty list; otherwise exactly one value must arrive.
    QCOMPARE(result.lstProgress, expected < 0 ? QList<int>() : QList<int>{expected});
}

void tst_SuperExportThread::finishedNotice_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("shown");

    QTest::newRow("succeeded") << int(SuperExportThread::EXPORT_SUCCEEDED) << true;
    QTest::newRow("failed") << int(SuperExportThread::EXPORT_FAILED) << false;
    QTest::newRow("stopped") << int(SuperExportThread::EXPORT_STOPPED) << false;
    QTest::newRow("unknown") << 7 << false;
}

void tst_SuperExportThread::finishedNotice()
{
    QFETCH(int, result);
    QFETCH(bool, shown);

    // Starts with a new popup object, free of messages and visibility from before. The release at
    // the end is not enough, since a failing check leaves the function early.
    PopInfo::ReleaseInstance();
    QList<PopMsg> lstShown;
    QObject guard;
    // Tied to guard, which dies with this function, so the lambda never writes to lstShown after
    // it is gone.
    connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, &guard, [&](PopMsg& msg) { lstShown << msg; });

    const QString strFile = QStringLiteral("/data/exports/alarms.csv");
    QCOMPARE(SuperExportThread::ShowFinishedNotice(strFile, QStringLiteral("/data/exports"),
                                                   QStringLiteral("/data/exports/alarms.csv"), result),
             shown);
    QCOMPARE(lstShown.size(), shown ? 1 : 0);
    if (shown) {
        QCOMPARE(lstShown.first().lType, 2);
        QCOMPARE(lstShown.first().strMsg, QStringLiteral("Export finished.\n") + strFile);
        QCOMPARE(lstShown.first().strPath, QStringLiteral("/data/exports"));
        QCOMPARE(lstShown.first().strSelectPath, strFile);
    }
    // The popup must also stay hidden for failed, stopped and unknown results, not just send no
    // message.
    QCOMPARE(PopInfo::GetInstance()->isVisible(), shown);
    PopInfo::ReleaseInstance();
}

void tst_SuperExportThread::csvLine_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("plain") << QStringList{"a", "b c", "1"} << QByteArray("a,b c,1\r\n");
    QTest::newRow("empty list") << QStringList{} << QByteArray("\r\n");
    // Two empty fields still need their separator, so the line is a single comma.
    QTest::newRow("empty fields") << QStringList{"", ""} << QByteArray(",\r\n");
    QTest::newRow("comma") << QStringList{"x,y", "z"} << QByteArray("\"x,y\",z\r\n");
    // A quote inside a field is doubled and the field is wrapped in quotes: say "hi" becomes "say
    // ""hi""".
    QTest::newRow("quote") << QStringList{"say \"hi\""} << QByteArray("\"say \"\"hi\"\"\"\r\n");
    QTest::newRow("line break") << QStringList{"two\nlines", "cr\r"} << QByteArray("\"two\nlines\",\"cr\r\"\r\n");
    // A field starting with = gets a leading apostrophe, so that a spreadsheet shows the text
    // instead of calculating it.
    QTest::newRow("formula kept as text") << QStringList{"=1+2", "a"} << QByteArray("'=1+2,a\r\n");
    QTest::newRow("chinese") << QStringList{QString::fromUtf8("北京")} << QString::fromUtf8("北京\r\n").toUtf8();
}

void tst_SuperExportThread::csvLine()
{
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, expected);
    QCOMPARE(SuperExportThread::CsvLine(fields), expected);
}

QTEST_MAIN(tst_SuperExportThread)
#include "tst_superexportthread.moc"
