// The CSV exports of the entry/exit records and of the attendance, as one
// suite over both tabs: 45 rows fetched in batches of 20 with progress,
// RFC 4180 quoting of a name with a comma, as many values as titles, and
// a failed count or page, a stop, or no search giving no file.

#include "access/accessctrl_attendance.h"
#include "access/accessctrl_export.h"
#include "access/accessctrl_inoutrecord.h"

#include "framework/progressbardialog.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/access/access_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "tests/csv_rows.h"
#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "widgets/time/commondatetimeedit.h"
#include "widgets/tables/commonpagecontrolwdt.h"
#include "widgets/time/customdatetimeedit.h"

#include <QFile>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const CHN_ID kMain = MakeChnId(1, 601);
const CHN_ID kLobby = MakeChnId(2, 601);
// The seeded passages fall on this day and the next, and the search range, the seeding loop and
// recordFields all count from it.
const QDate kDay(2026, 3, 2);

// One of the two tabs with its search and export.
struct Tab
{
    // Owns the page. The callbacks below hold a raw pointer to the same page, so they are valid
    // only while this Tab lives; moving the Tab leaves the page where it is and keeps them valid.
    std::unique_ptr<QWidget> widget;
    AccessExportRunner* runner = nullptr;
    const char* operation = nullptr;     // the count
    const char* pageOperation = nullptr; // the batches
    // The batch size the tab's thread must start with. The attendance tab keeps this default and
    // the entry/exit tab replaces it in Make.
    unsigned batch = AccessExportThread::kPageSize;
    std::function<void()> search;
    std::function<void()> exportClicked;
    std::function<void(const QString&)> start;
    std::function<unsigned()> total;
    QStringList header;
    int nameColumn = 0;

    // Builds the page for "inout"; any other kind gives the attendance page. The two pages share
    // no interface here, so the differences are folded into callbacks and the tests can run the
    // same steps on both.
    static Tab Make(const QString& kind)
    {
        Tab t;
        // Two whole days, from midnight of 2 March to midnight of 4 March, so the passages of both
        // seeded days are found.
        const QDateTime from(kDay, QTime(0, 0)), to(kDay.addDays(2), QTime(0, 0));
        if (kind == QLatin1String("inout")) {
            auto* p = new AccessCtrlInoutRecord;
            t.widget.reset(p);
            t.runner = p->Exporter();
            t.operation = "AcsFindInoutRecord";
            t.pageOperation = "AcsFindInoutRecordAfter";
            t.batch = InoutRecordExportThread::kBatchSize;
            t.search = [p, from, to] {
                p->StartEdit()->setDateTime(from);
                p->EndEdit()->setDateTime(to);
                p->on_btnQuery_clicked();
            };
            t.exportClicked = [p] { p->on_btnExport_clicked(); };
            t.start = [p](const QString& f) { p->StartExport(f); };
            t.total = [p] { return p->PageBar()->GetTotalNum(); };
            t.header = QStringList{"Door", "Direction", "Name", "Type", "Entry/Exit Time", "Phone No.", "Department"};
            t.nameColumn = 2;
        } else {
            auto* p = new CAccessCtrlAttendance;
            t.widget.reset(p);
            t.runner = p->Exporter();
            t.operation = "AcsQueryAttendanceRecord";
            // Count and batches go through one operation here, so a failure meant for a batch must
            // be set after the count has run, or it would hit the count instead.
            t.pageOperation = t.operation;
            t.search = [p, from, to] {
                p->BeginEdit()->setDateTime(from);
                p->EndEdit()->setDateTime(to);
                p->OnQueryClicked();
            };
            t.exportClicked = [p] { p->OnExportClicked(); };
            t.start = [p](const QString& f) { p->StartExport(f); };
            t.total = [p] { return p->PageBar()->GetTotalNum(); };
            t.header = QStringList{"Date", "Name", "Person ID", "Department", "Door", "First In", "Last Out", "Duration"};
            t.nameColumn = 1;
        }
        return t;
    }
};

} // namespace

// The service is started and seeded once for all tests, while each data row builds its own page
// through Tab::Make. exportRuns calls StartExport with a path, and exportBeforeSearch goes through
// the button's handler.
class tst_AccessExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The clock is fixed before the service starts. At 20:00 on 3 March all seeded passages,
        // the last at 08:04 that day, lie in the past.
        svc_test::SetClock([] { return QDateTime(QDate(2026, 3, 3), QTime(20, 0)).toSecsSinceEpoch(); });
        QCOMPARE(demo_service::StartOnDemoSite(m_dir.path()), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        // 45 passages and 45 person-days: all 40 employees on the first
        // day, five of them again on the second.
        std::list<svc_test::AcsPassage> lst;
        for (int i = 0; i < 45; ++i) {
            // i / 40 picks the day and i % 40 the minute and the person: i = 39 is E0040 at 08:39
            // on 2 March, i = 40 is E0001 at 08:00 on 3 March. No person passes twice on one day,
            // so passages and person-days both come to 45.
            const QDateTime t(kDay.addDays(i / 40), QTime(8, 0).addSecs(60 * (i % 40)));
            lst.push_back({t.toSecsSinceEpoch(), i % 2 ? kLobby : kMain, 0,
                           QStringLiteral("E%1").arg(i % 40 + 1, 4, 10, QLatin1Char('0'))});
        }
        QCOMPARE(svc_test::SetAcsPassages(lst), 0);
    }
    void cleanupTestCase()
    {
        demo_service::Drop();
        svc_test::SetClock({});
    }
    // Runs after each data row, even one that ended early on a failed check, so a failure that was
    // set but not used up can't reach the next row.
    void cleanup() { svc_test::ClearFailures(); }

    void exportRuns_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        for (const char* kind : {"inout", "attendance"}) {
            // The cast matters: the column is declared as int, and QtTest checks the type of each
            // value put into a row.
            QTest::newRow(qPrintable(QStringLiteral("%1: whole result").arg(kind)))
                << kind << "whole" << int(SuperExportThread::EXPORT_SUCCEEDED);
            QTest::newRow(qPrintable(QStringLiteral("%1: count refused").arg(kind)))
                << kind << "count" << int(SuperExportThread::EXPORT_FAILED);
            QTest::newRow(qPrintable(QStringLiteral("%1: a page refused").arg(kind)))
                << kind << "page" << int(SuperExportThread::EXPORT_FAILED);
            QTest::newRow(qPrintable(QStringLiteral("%1: stopped").arg(kind)))
                << kind << "stop" << int(SuperExportThread::EXPORT_STOPPED);
            QTest::newRow(qPrintable(QStringLiteral("%1: folder missing").arg(kind)))
                << kind << "folder" << int(SuperExportThread::EXPORT_FAILED);
        }
    }
    void exportRuns()
    {
        QFETCH(QString, kind);
        QFETCH(QString, how);
        QFETCH(int, result);
        Tab tab = Tab::Make(kind);
        tab.search();
        QCOMPARE(tab.total(), 45u);
        // All rows share one temporary folder, so kind and case both go into the name to keep
        // their files apart.
        QString file = m_dir.filePath(QStringLiteral("%1_%2.csv").arg(kind, how));
        if (how == QLatin1String("folder"))
            file = m_dir.filePath(QStringLiteral("missing/%1.csv").arg(kind));
        // An older file of that name is kept unless the export succeeds.
        const QByteArray old = "older export\n";
        if (how != QLatin1String("folder")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        // Fetched before the export starts, so that the page size and the progress hook are in
        // place when the first batch is read.
        AccessExportThread* pThread = tab.runner->EnsureThread();
        QCOMPARE(pThread->PageSize(), tab.batch);
        // Batches of 20 here, so that 45 rows cross two batch ends.
        pThread->SetPageSize(AccessExportThread::kPageSize);
        // The hook holds shared copies of the list and the mutex. A failed check returns from this
        // function early with the hook still connected, and locals captured by reference would
        // then dangle.
        auto progress = std::make_shared<QList<int>>();
        auto mutex = std::make_shared<QMutex>();
        const char* op = tab.operation;
        const char* pageOp = tab.pageOperation;
        connect(
            pThread, &SuperExportThread::sig_progress, pThread,
            [=](int n) {
                QMutexLocker lock(mutex.get());
                // Only the first signal finds the list empty, so the failure or the stop is set
                // once, after the count and ahead of the batches.
                if (progress->isEmpty()) {
                    // Worker thread, before the first batch.
                    if (how == QLatin1String("page"))
                        svc_test::FailOperation(pageOp, 1001, 1);
                    else if (how == QLatin1String("stop"))
                        pThread->OnSetExportStop(true);
                }
                progress->append(n);
            },
            Qt::DirectConnection);
        // Set only now, after the search has delivered its total of 45, so that the failure meets
        // the export's count.
        if (how == QLatin1String("count"))
            svc_test::FailOperation(op, 1001, 1);
        test_notices::Notices notices;
        QSignalSpy finished(tab.runner, &AccessExportRunner::finished);
        tab.start(file);
        QVERIFY(tab.runner->Dialog()->isVisible());
        QVERIFY(finished.wait(20000));
        // Removes the progress hook, so the second export further down is not recorded.
        pThread->disconnect(pThread);
        QCOMPARE(finished.first().first().toInt(), result);
        QCoreApplication::processEvents();
        QVERIFY(!tab.runner->Dialog()->isVisible());
        const bool bShown = notices.Texts().join(QLatin1Char(' ')).contains(QStringLiteral("Export finished."));
        QCOMPARE(bShown, result == SuperExportThread::EXPORT_SUCCEEDED);
        QFile f(file);
        if (result != SuperExportThread::EXPORT_SUCCEEDED) {
            if (how == QLatin1String("folder")) {
                QVERIFY(!f.exists());
            } else {
                // The older file must still be there byte for byte, so a broken export may not
                // truncate or replace it.
                QVERIFY(f.open(QIODevice::ReadOnly));
                QCOMPARE(f.readAll(), old);
            }
            // A failure must tell the user something. For a stop, only the absence of the success
            // text is checked.
            if (result == SuperExportThread::EXPORT_FAILED)
                QVERIFY(!notices.Texts().isEmpty());
            return;
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Batches 0, 20 and 40 of 45; 100 when the file is in place.
        QCOMPARE(*progress, (QList<int>{0, 44, 88, 100}));
        QVERIFY(bytes.endsWith("\r\n"));
        // A comma before the line end would mean an extra empty value. This holds as long as the
        // last column is filled in every seeded record.
        QVERIFY(!bytes.contains(",\r\n"));
        // The name with a comma is one quoted field.
        QVERIFY(bytes.contains("\"O'Neil, Sam\""));
        // The byte order mark first; owner-only.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        // mid(3) skips the three bytes of the byte order mark checked above.
        const QList<QStringList> rows = test_csv::Rows(QString::fromUtf8(bytes.mid(3)));
        // The title line plus 45 records.
        QCOMPARE(rows.size(), 46);
        QCOMPARE(rows.first(), tab.header);
        QStringList names;
        for (const QStringList& row : rows) {
            QCOMPARE(row.size(), tab.header.size());
            names << row.at(tab.nameColumn);
        }
        QVERIFY(names.contains(QStringLiteral("O'Neil, Sam")));
        // Person numbers repeat after 40: i = 0 and i = 40 both give E0001, while E0021 comes from
        // i = 20 alone.
        QCOMPARE(names.count(QStringLiteral("Alice Wang")), 2); // E0001 twice
        QCOMPARE(names.count(QStringLiteral("Anna Schmidt")), 1); // E0021 once
        // Each record once, none lost at the ends of batches.
        QSet<QString> distinct;
        // The separator is a control character that the data doesn't hold, so "ab", "c" and "a",
        // "bc" stay different. The title line is counted on both sides of the comparison.
        for (const QStringList& row : rows)
            distinct.insert(row.join(QChar(0x1f)));
        QCOMPARE(distinct.size(), rows.size());
        // A second export after this one runs again.
        finished.clear();
        progress->clear();
        tab.start(file + QStringLiteral(".2"));
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toInt(), int(SuperExportThread::EXPORT_SUCCEEDED));
        // The name typed without ".csv" gets it.
        QVERIFY(QFile::exists(file + QStringLiteral(".2.csv")));
    }

    void exportBeforeSearch_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("inout") << "inout";
        QTest::newRow("attendance") << "attendance";
    }
    // The click must end in exactly one notice and must not even create the worker thread.
    void exportBeforeSearch()
    {
        QFETCH(QString, kind);
        Tab tab = Tab::Make(kind);
        test_notices::Notices notices;
        tab.exportClicked();
        QCOMPARE(notices.Texts(), QStringList{QStringLiteral("Please search first.")});
        QVERIFY(!tab.runner->Thread());
    }

    // Checks the conversion of one record by itself, with no page, search or export thread.
    void recordFields()
    {
        CAcsPersonInoutRrecord r;
        r.strDoorName = "Main Entrance";
        r.nDirection = 7;
        r.nPersonType = 5;
        r.strName = "=SUM(A1)";
        // Built from local time, and the text expected below is local time too, so the check
        // doesn't depend on the machine's time zone.
        r.uTime = QDateTime(kDay, QTime(8, 5, 9)).toSecsSinceEpoch();
        const QStringList fields = InoutRecordExportThread::RecordFields(r);
        QCOMPARE(fields.size(), 7);
        QCOMPARE(fields.at(1), QStringLiteral("Unknown"));
        QCOMPARE(fields.at(3), QStringLiteral("Unidentified"));
        QCOMPARE(fields.at(4), QStringLiteral("2026/03/02 08:05:09"));
        const QList<QStringList> rows = test_csv::Rows(QString::fromUtf8(SuperExportThread::CsvLine(fields)));
        // After the line is written and parsed back, the name carries a leading apostrophe, which
        // makes a spreadsheet take it as text and not as a formula.
        QCOMPARE(rows.first().at(2), QStringLiteral("'=SUM(A1)"));
    }

private:
    // Holds both the demo site and the exported files, and is deleted with the test object.
    QTemporaryDir m_dir;
};

// The class is declared in a .cpp file, so its moc output has to be included here for Q_OBJECT to
// link.
QTEST_MAIN(tst_AccessExport)
#include "tst_access_export.moc"
