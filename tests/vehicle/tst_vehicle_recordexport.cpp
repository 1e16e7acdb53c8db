// Both vehicle record exports as one table: counts around the block of
// 200, awkward camera and picture names, a failed block, a stop, and the
// owner-only file and folder. The blocks come from a fake search.

#include "vehicle/record/vehicle_recordexport.h"

#include "framework/csv_reader.h"
#include "framework/csv_writer.h"
#include "svc/servicemanager.h"
#include "tests/demo_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Record ids start above 32 bits, so an id cut to an int anywhere on the way would change the
// picture names.
constexpr qint64 kBase = qint64(1) << 32;

// Replaces just the fetching of blocks; the paging, the CSV and the picture files come from the
// real base class. FetchBlock runs while the export runs, so the public fields are set before
// start(), and starts is read after the thread has ended.
class FakeExport : public VehicleRecordExportThread
{
public:
    // failAt is the start offset of the window that fails, not a block number: 200 fails the
    // second block. With -1 no window matches.
    FakeExport(tagVehicleRecordType type, int count, int failAt) : VehicleRecordExportThread(type), m_count(count), m_failAt(failAt) {}

    QStringList cameras;        // cycled over the records
    QStringList picNames;       // cycled; empty: "<id>_plate.jpg"
    QList<int> starts;          // the windows asked for
    QList<int>* pSeen = nullptr; // a copy of starts that outlives the thread
    int nDelayMs = 0;           // per block

protected:
    int FetchBlock(const CAlarmQueryCond& cond, unsigned int& total, std::list<CVehicleRecordLogInfo>& block) override
    {
        // Recorded before the failure check, so a window that fails is listed too: failing at 200
        // gives {0, 200}.
        starts << int(cond.nStart);
        if (pSeen)
            *pSeen << int(cond.nStart);
        if (nDelayMs > 0)
            QThread::msleep(nDelayMs);
        // Returns before total and block are touched, as a request without an answer would.
        if (int(cond.nStart) == m_failAt)
            return 2;
        total = unsigned(m_count);
        // The window is cut off at the end of the records: with 450 of them, the window at 400
        // yields 50.
        for (int i = int(cond.nStart); i < qMin(m_count, int(cond.nStart + cond.nCount)); ++i) {
            CVehicleRecordLogInfo r;
            r.lRecordId = kBase + 1 + i;
            r.nSnapTime = 1700000000 - i;
            // The number in the plate rises with the record index, which lets the test see from
            // the CSV that rows are neither lost, doubled nor reordered.
            r.strPlateNo = "京A" + std::to_string(10000 + i);
            r.strChnName = cameras.isEmpty() ? "Gate In" : cameras.at(i % cameras.size()).toStdString();
            r.strSmallPicName = picNames.isEmpty() ? QStringLiteral("%1_plate.jpg").arg(r.lRecordId)
                                                   : picNames.at(i % picNames.size());
            // Not a real JPEG, but never empty, so each record has bytes that can be written to a
            // picture file.
            r.baSmallPicData = QByteArray("jpeg-") + QByteArray::number(i);
            r.fSpeed = 60;
            r.nMonitorReason = 2;
            block.push_back(r);
        }
        return 0;
    }

private:
    int m_count;
    int m_failAt;
};

} // namespace

class tst_VehicleRecordExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The service is started and logged in once for all rows here; the records themselves
        // still come from FakeExport.
        QCOMPARE(m_fixture.Start(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanupTestCase() { m_fixture.Stop(); }

    void exports_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("failAt");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QStringList>("cameras");
        QTest::addColumn<QStringList>("picNames");
        QTest::addColumn<QList<int>>("starts");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("files"); // in Image; empty: every "<id>_plate.jpg"
        using L = QList<int>;
        const int ok = SuperExportThread::EXPORT_SUCCEEDED, failed = SuperExportThread::EXPORT_FAILED;
        QTest::newRow("nothing") << 0 << 0 << -1 << false << QStringList() << QStringList() << L{0} << ok
                                 << QStringList();
        // Exactly one full block must not lead to a request for an empty window at 200. One record
        // more, in the next row, does need the second request.
        QTest::newRow("200: one block") << 0 << 200 << -1 << false << QStringList() << QStringList() << L{0} << ok
                                        << QStringList();
        QTest::newRow("201: two blocks") << 1 << 201 << -1 << false << QStringList() << QStringList() << L{0, 200}
                                         << ok << QStringList();
        QTest::newRow("450 alarms") << 1 << 450 << -1 << false << QStringList() << QStringList() << L{0, 200, 400}
                                    << ok << QStringList();
        // The three names are cycled over three records. The line break has to stay inside one CSV
        // field, otherwise the record count of the reader would be off.
        QTest::newRow("comma, line break and formula in camera names")
            << 0 << 3 << -1 << false << QStringList{"Gate, West", "=cmd|' /C calc'!A0", "Line\nTwo"}
            << QStringList() << L{0} << ok << QStringList();
        // "../x.jpg" is reduced to x.jpg. The second record then asks for the same name and gets
        // its id added: 4294967296 + 1 + 1 is 4294967298. The empty name and ".." produce no
        // picture.
        QTest::newRow("picture names climbing out, equal, empty")
            << 0 << 4 << -1 << false << QStringList() << QStringList{"../x.jpg", "x.jpg", "", ".."} << L{0} << ok
            << QStringList{"x.jpg", "x_4294967298.jpg"};
        QTest::newRow("count fails") << 0 << 450 << 0 << false << QStringList() << QStringList() << L{0} << failed
                                     << QStringList();
        QTest::newRow("second block fails")
            << 0 << 450 << 200 << false << QStringList() << QStringList() << L{0, 200} << failed << QStringList();
        // The stop is set before the thread starts, yet one window is still asked for; the export
        // ends after that block with its own result, neither success nor failure.
        QTest::newRow("stopped") << 0 << 450 << -1 << true << QStringList() << QStringList() << L{0}
                                 << int(SuperExportThread::EXPORT_STOPPED) << QStringList();
    }
    void exports()
    {
        QFETCH(int, type);
        QFETCH(int, count);
        QFETCH(int, failAt);
        QFETCH(bool, stop);
        QFETCH(QStringList, cameras);
        QFETCH(QStringList, picNames);
        QFETCH(QList<int>, starts);
        QFETCH(int, result);
        QFETCH(QStringList, files);
        // Declared before the thread, so the folder is removed after the thread object is gone.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("out.csv"));
        FakeExport thread(static_cast<tagVehicleRecordType>(type), count, failAt);
        thread.cameras = cameras;
        thread.picNames = picNames;
        // The spy must exist before start(), or a short export could finish unseen.
        QSignalSpy finished(&thread, &SuperExportThread::sig_exprotfinished);
        QVERIFY(thread.SetExportFile(file));
        if (stop)
            thread.OnSetExportStop(true);
        thread.start();
        QVERIFY(finished.wait(20000));
        // The finished signal comes from a thread that is still running. Waiting for its end makes
        // it correct to read thread.starts below.
        QVERIFY(thread.wait(5000));
        QCOMPARE(finished.at(0).at(3).toInt(), result);
        QCOMPARE(thread.starts, starts);
        const QDir image(dir.filePath(QStringLiteral("Image")));
        // A failed or stopped export leaves neither the CSV nor pictures behind, including those
        // of blocks that had already succeeded, and the finished notice declines to show.
        if (result != SuperExportThread::EXPORT_SUCCEEDED) {
            QVERIFY(!QFile::exists(file));
            QVERIFY(image.entryList(QDir::Files).isEmpty());
            QVERIFY(!SuperExportThread::ShowFinishedNotice(file, dir.path(), dir.path(), result));
            return;
        }
        // The mask keeps the user, group and other bits and drops Qt's separate owner bits. What
        // remains must be read and write for the user alone, plus execute on the folder so that it
        // can be entered.
        QCOMPARE(QFileInfo(file).permissions() & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
        QCOMPARE(QFileInfo(image.path()).permissions() & 0x0777,
                 QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        // The byte order mark first, as every export: Chinese plates and
        // camera names read right in a spreadsheet.
        QCOMPARE(in.peek(3), CsvWriter::Bom());
        // peek() left the byte order mark in the stream, so the reader starts at byte 0 and has to
        // skip the mark itself; otherwise the first header name would not match.
        CsvReader reader(&in);
        QStringList fields;
        QVERIFY(reader.ReadRecord(fields));
        // Both kinds export the same nine columns: the alarm table's "Cause"
        // is not exported.
        QCOMPARE(fields, (QStringList{"Plate Image", "Plate No.", "Plate Color", "Plate Type", "Vehicle Type",
                                      "Vehicle Color", "Camera Name", "Snapshot Time", "Speed"}));
        const int columns = 9;
        QCOMPARE(fields.size(), columns);
        int lines = 0;
        QStringList pictures;
        // Counts CSV records, not text lines: a camera name with a line break spans two lines but
        // is one record.
        while (reader.ReadRecord(fields)) {
            QCOMPARE(fields.size(), columns);
            QCOMPARE(fields.at(1), QStringLiteral("京A%1").arg(10000 + lines));
            if (!cameras.isEmpty()) {
                // Names that a spreadsheet could take for a formula are stored in altered form, so
                // they are turned back before the comparison.
                QCOMPARE(CsvReader::Unneutralise(fields.at(6)), cameras.at(lines % cameras.size()));
            }
            // The picture column may be empty, as for a record without a usable picture name. If
            // filled, it holds a full path inside the Image folder.
            if (!fields.at(0).isEmpty()) {
                QVERIFY(fields.at(0).startsWith(image.path() + QLatin1Char('/')));
                pictures << QFileInfo(fields.at(0)).fileName();
            }
            QVERIFY(!fields.at(8).isEmpty());
            ++lines;
        }
        QCOMPARE(lines, count);
        // No field starts as a formula in the file itself.
        in.seek(0);
        // Reads the raw bytes again from the start, because the CSV reader hides the quoting. Both
        // a bare and a quoted field beginning with an equals sign are looked for.
        const QByteArray raw = in.readAll();
        QVERIFY(!raw.contains(",=") && !raw.contains(",\"="));
        QStringList inFolder = image.entryList(QDir::Files, QDir::Name);
        if (files.isEmpty() && picNames.isEmpty()) {
            QCOMPARE(inFolder.size(), count);
        } else {
            // The pictures from the CSV are compared in record order, so this has to come before
            // files is sorted to match the folder listing.
            QCOMPARE(pictures, files);
            std::sort(files.begin(), files.end());
            QCOMPARE(inFolder, files);
        }
        // Nothing escaped the folder.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.jpg"))));
    }

    // Deleting a running export stops it after its current block instead
    // of waiting for the whole run.
    void deleteStopsARunningExport()
    {
        QTemporaryDir dir;
        QList<int> seen;
        // 20000 records make 100 blocks, and at 20 ms each the whole run would take at least two
        // seconds, long enough to be deleted midway.
        auto* pThread = new FakeExport(VEHICLE_RECORD_PASS, 200 * 100, -1);
        // The thread's own starts list dies with it, so the windows are copied to a list of the
        // test. That list must outlive the thread.
        pThread->pSeen = &seen;
        pThread->nDelayMs = 20;
        QSignalSpy progress(pThread, &SuperExportThread::sig_progress);
        QVERIFY(pThread->SetExportFile(dir.filePath(QStringLiteral("big.csv"))));
        pThread->start();
        // Waiting for the first progress signal makes sure the export is really under way when it
        // is deleted.
        QVERIFY(progress.wait(20000));
        delete pThread;
        // Reading seen without a lock relies on delete returning after the thread has ended. Fewer
        // than 10 of the 100 windows may have been asked for.
        QVERIFY2(seen.size() < 10, qPrintable(QString::number(seen.size())));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("big.csv"))));
        QVERIFY(QDir(dir.filePath(QStringLiteral("Image"))).entryList(QDir::Files).isEmpty());
    }

private:
    demo_service::Fixture m_fixture;
};

QTEST_MAIN(tst_VehicleRecordExport)
#include "tst_vehicle_recordexport.moc"
