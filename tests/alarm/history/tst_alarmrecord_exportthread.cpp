// The alarm export: fields quoted as RFC 4180 and never run as spreadsheet
// formulas, the whole result written page by page with progress, and an
// export that fails or is stopped leaving no file and no "Export
// finished.".

#include "alarm/history/alarmrecord_exportthread.h"
#include "alarm/history/alarmrecord_historyrecordinfo.h"

#include "framework/progressbardialog.h"

#include "tests/alarm/alarm_test_util.h"
#include "tests/csv_rows.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Passed to the service as its clock and used as the end of the hour in which alarms are stored,
// so results do not depend on the real date.
const N_TIME_T kNoon = 1797076800;

} // namespace

// Two tests check single lines by writing a record and reading it back with a CSV reader. The
// others run the real path: store alarms, search, wait for the search to end, then let Export()
// start the worker and wait for its result. The service and the result list are renewed for each
// test, while the folder is shared, so the file names differ from case to case.
class tst_AlarmRecordExportThread : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void safeField_data();
    void safeField();
    void recordLineReadsBack();
    void wholeResultExported_data();
    void wholeResultExported();
    void failuresLeaveNoFile_data();
    void failuresLeaveNoFile();
    void exportBeforeSearch();

private:
    int Export(const QString& strFile, std::function<void()> fnAtFirstProgress = nullptr);

    alarm_test::ClockedService m_oService{kNoon};
    AlarmRecordHistoryRecordInfo* m_pInfo = nullptr;
    QTemporaryDir m_oDir;
};

void tst_AlarmRecordExportThread::initTestCase()
{
    m_oService.StartCase();
}

void tst_AlarmRecordExportThread::cleanupTestCase()
{
    m_oService.StopCase();
}

void tst_AlarmRecordExportThread::init()
{
    QVERIFY(m_oService.Start());
    m_pInfo = new AlarmRecordHistoryRecordInfo;
}

void tst_AlarmRecordExportThread::cleanup()
{
    // The progress window of an export goes with the result list.
    QPointer<ProgressBarDialog> pProgress = m_pInfo->ProgressDialog();
    // The list goes before the service it queries.
    delete m_pInfo;
    m_pInfo = nullptr;
    m_oService.Stop();
    QVERIFY(pProgress.isNull());
}

// A leading =, +, - or @ gets an apostrophe in front, even for a plain "-2". The same character
// further inside, as in "a=b" or a date, changes nothing.
void tst_AlarmRecordExportThread::safeField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("written");
    QTest::newRow("formula") << "=HYPERLINK(\"x\")" << "'=HYPERLINK(\"x\")";
    QTest::newRow("plus") << "+1+1" << "'+1+1";
    QTest::newRow("minus") << "-2" << "'-2";
    QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
    QTest::newRow("inside is kept") << "a=b" << "a=b";
    QTest::newRow("time") << "2026-12-18 10:00:00" << "2026-12-18 10:00:00";
    QTest::newRow("empty") << "" << "";
}

void tst_AlarmRecordExportThread::safeField()
{
    QFETCH(QString, field);
    QFETCH(QString, written);
    CAlarmBean a = alarm_test::Alarm(7, 2);
    // The description is the last of the eight fields, index 7. Reading the line back removes the
    // CSV quoting, so what is left to compare is the apostrophe alone.
    a.strConfirmDesc = field.toStdString();
    const QByteArray line = SuperExportThread::CsvLine(AlarmRecordExportThread::RecordFields(a));
    const QList<QStringList> rows = test_csv::Rows(QString::fromUtf8(line));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value(7), written);
}

void tst_AlarmRecordExportThread::recordLineReadsBack()
{
    CAlarmBean a = alarm_test::Alarm(7, 2);
    // Comma, quotes and a line break in one field: a single row of eight fields shows that none of
    // them was taken for a separator.
    a.strSource = "Gate, \"North\"\nentrance";
    a.bConfirmed = true;
    a.strConfirmUser = "admin";
    a.strConfirmDesc = "=cmd|' /C calc'!A0";
    const QByteArray line = SuperExportThread::CsvLine(AlarmRecordExportThread::RecordFields(a));
    const QList<QStringList> rows = test_csv::Rows(QString::fromUtf8(line));
    QCOMPARE(rows.size(), 1);
    const QStringList fields = rows.first();
    QCOMPARE(fields.size(), 8);
    QCOMPARE(fields.at(1), QStringLiteral("Gate, \"North\"\nentrance"));
    QCOMPARE(fields.at(2), QStringLiteral("Motion Detection Started"));
    QCOMPARE(fields.at(3), QStringLiteral("Level 3"));
    QCOMPARE(fields.at(4), QStringLiteral("Acknowledged"));
    QCOMPARE(fields.at(7), QStringLiteral("'=cmd|' /C calc'!A0"));
}

// Runs one export to its end and returns the result code carried by the signal, or -1 if none
// comes within 20 seconds. fnAtFirstProgress lets a test step in while the worker is running.
int tst_AlarmRecordExportThread::Export(const QString& strFile, std::function<void()> fnAtFirstProgress)
{
    // The spy is set up before the start, so that an export ending early is not missed.
    QSignalSpy spy(m_pInfo, &AlarmRecordHistoryRecordInfo::sigExportFinished);
    m_pInfo->StartExport(strFile);
    if (fnAtFirstProgress) {
        // On the worker, before its first page. The flag is shared: a later
        // progress report may come after this function has returned.
        auto pDone = std::make_shared<std::atomic<bool>>(false);
        // The direct connection runs the lambda on the thread that emits. A queued one would wait
        // for an event loop while the worker read on, and the failure or stop could come too late.
        connect(
            m_pInfo->ExportThread(), &SuperExportThread::sig_progress, m_pInfo->ExportThread(),
            [pDone, fnAtFirstProgress](int) {
                // exchange() returns the previous value, so the first report alone finds false and
                // calls the function.
                if (!pDone->exchange(true))
                    fnAtFirstProgress();
            },
            Qt::DirectConnection);
    }
    if (!spy.wait(20000))
        return -1;
    // Drops the connection made above, whose receiver is the thread object itself, so a late
    // report cannot reach the test's function. The thread may already be gone, hence the check.
    if (m_pInfo->ExportThread())
        m_pInfo->ExportThread()->disconnect(m_pInfo->ExportThread());
    return spy.first().first().toInt();
}

// A page holds 200 records: 450 takes 200, 200 and 50, and 500 ends with a page of 100. Exactly
// 200 tests the edge where the last page is full.
void tst_AlarmRecordExportThread::wholeResultExported_data()
{
    QTest::addColumn<int>("records");
    QTest::newRow("one page exactly") << 200;
    QTest::newRow("450: three pages") << 450;
    QTest::newRow("500") << 500;
}

void tst_AlarmRecordExportThread::wholeResultExported()
{
    QFETCH(int, records);
    QCOMPARE(svc_test::StoreAlarms(records, kNoon - 3600, kNoon), 0);
    CAlarmQueryCond cond;
    m_pInfo->QueryAlarms(cond);
    // The search runs in the background, and the export works on its result, so it has to be
    // finished first.
    QTRY_VERIFY(!m_pInfo->IsQuerying());
    alarm_test::NoticeLog log;
    const QString file = m_oDir.filePath(QStringLiteral("alarms_%1.csv").arg(records));
    QCOMPARE(Export(file), int(SuperExportThread::EXPORT_SUCCEEDED));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The byte order mark first, as every export.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    // Every line ends with CR LF (no field here holds a line break).
    QVERIFY(bytes.endsWith("\r\n"));
    // Equal counts mean that no line feed stands without a carriage return before it.
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
    const QList<QStringList> rows = test_csv::Rows(QString::fromUtf8(bytes));
    // One row more than the records, for the header: 450 alarms give 451 rows.
    QCOMPARE(rows.size(), records + 1);
    QCOMPARE(rows.first(), AlarmRecordExportThread::HeaderFields());
    for (const QStringList& row : rows)
        QCOMPARE(row.size(), 8);
    // Newest first, as the table shows them.
    QVERIFY(rows.at(1).at(0) >= rows.last().at(0));
    QTRY_VERIFY(log.lstText.join(' ').contains(QStringLiteral("Export finished.")));
    QVERIFY(!m_pInfo->ProgressDialog()->isVisible());
}

void tst_AlarmRecordExportThread::failuresLeaveNoFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("count refused") << "count" << int(SuperExportThread::EXPORT_FAILED);
    QTest::newRow("a page refused") << "page" << int(SuperExportThread::EXPORT_FAILED);
    QTest::newRow("folder missing") << "folder" << int(SuperExportThread::EXPORT_FAILED);
    QTest::newRow("stopped") << "stop" << int(SuperExportThread::EXPORT_STOPPED);
}

void tst_AlarmRecordExportThread::failuresLeaveNoFile()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    // Three pages, so there is still work left when the failure or the stop arrives.
    QCOMPARE(svc_test::StoreAlarms(450, kNoon - 3600, kNoon), 0);
    CAlarmQueryCond cond;
    m_pInfo->QueryAlarms(cond);
    QTRY_VERIFY(!m_pInfo->IsQuerying());
    QString file = m_oDir.filePath(how + QStringLiteral(".csv"));
    // Counting and reading pages use the same operation, so the moment of the failure picks the
    // case: set before the start it hits the count, set at the first progress report it hits a
    // page. For "folder" the path leads into a directory that does not exist.
    std::function<void()> fnAtFirstProgress;
    if (how == QLatin1String("count"))
        svc_test::FailOperation("AlarmQueryElement", 1001, 1);
    else if (how == QLatin1String("page"))
        fnAtFirstProgress = [] { svc_test::FailOperation("AlarmQueryElement", 1001, 1); };
    else if (how == QLatin1String("folder"))
        file = m_oDir.filePath(QStringLiteral("missing/alarms.csv"));
    else
        fnAtFirstProgress = [this] { m_pInfo->ExportThread()->OnSetExportStop(true); };
    alarm_test::NoticeLog log;
    QCOMPARE(Export(file, fnAtFirstProgress), result);
    QVERIFY(!QFile::exists(file));
    // Lets notices that are still queued arrive before their absence is checked.
    QCoreApplication::processEvents();
    QVERIFY(!log.lstText.join(' ').contains(QStringLiteral("Export finished.")));
    // A failure has to show a notice of kind 0 first; a stopped export is not held to that.
    // value(0, -1) gives -1 while the log is empty, so the check keeps waiting.
    if (result == SuperExportThread::EXPORT_FAILED)
        QTRY_COMPARE(log.lstKind.value(0, -1), 0);
    QVERIFY(!m_pInfo->ProgressDialog()->isVisible());
}

void tst_AlarmRecordExportThread::exportBeforeSearch()
{
    alarm_test::NoticeLog log;
    m_pInfo->OnExportFileBtnClick();
    QCOMPARE(log.lstText.value(0), QStringLiteral("Please search first."));
    // Refused before any worker is created, not merely ended early.
    QVERIFY(!m_pInfo->ExportThread());
}

QTEST_MAIN(tst_AlarmRecordExportThread)
#include "tst_alarmrecord_exportthread.moc"
