// The vehicle import dialog on the demo service: an empty path, a run to its
// end (information notice, one reload request after it, the failed lines
// cleared by the next run), the failed lines as the vehicles read from them,
// and Escape during a run (the worker stops, the page is asked to reload).

#include "vehicle/lib/vehicle_importdlg.h"
#include "vehicle/lib/vehicle_membercsv.h"

#include "framework/csv_writer.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "tests/demo_service.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "tests/stays_still.h"

#include <QFile>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The add call hands back only a status here, so the id is found by reading the whole library list
// again and comparing names. Returns -1 both when the service refuses the library and when the
// name is not in the list. With a name present twice the first entry wins.
qint64 AddLib(const char* pszName)
{
    CVehicleLibInfo lib;
    lib.strLibName = pszName;
    if (CServiceManager::GetInstance()->VehicleAddLib(lib) != 0)
        return -1;
    std::list<CVehicleLibInfo> lst;
    CServiceManager::GetInstance()->VehicleGetAllLib(lst);
    for (const CVehicleLibInfo& l : lst) {
        if (l.strLibName == pszName)
            return l.lLibId;
    }
    return -1;
}

// A failed lookup gives -1, so it cannot be mistaken for an empty library, which gives 0.
int CountOf(qint64 lLibId)
{
    CVehicleLibInfo lib;
    return CServiceManager::GetInstance()->VehicleGetLibInfo(lLibId, lib) == 0 ? lib.nVehicleCount : -1;
}

// nLines vehicles with plates of the prefix and their number.
QString WriteMembers(const QString& strPath, int nLines, bool bBadFirst, const QString& strPrefix = "IMPD")
{
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(CsvWriter::Bom() + CsvWriter::Line(VehicleMemberCsv::ExportHeader()));
    // The first field is the plate. Leaving it empty makes this the one line the import must
    // refuse.
    if (bBadFirst)
        file.write(",Blue,,,,\r\n");
    for (int i = 0; i < nLines; ++i)
        file.write(QStringLiteral("%1%2,Blue,,,,\r\n").arg(strPrefix).arg(i).toUtf8());
    return strPath;
}

} // namespace

class tst_VehicleImportDlg : public QObject
{
    Q_OBJECT
private slots:
    // Order matters: the service must run before the login, and the login must stand before a
    // library is added. Id 1 is the root library, so "> 1" rejects both the root and the -1 of a
    // failed AddLib.
    void init()
    {
        QVERIFY(m_dir.isValid());
        QCOMPARE(m_fixture.Start(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        m_lLib = AddLib("Imports");
        QVERIFY(m_lLib > 1);
    }
    void cleanup() { m_fixture.Stop(); }

    void emptyPath()
    {
        VehicleImportDlg dlg(m_lLib);
        QSignalSpy refresh(&dlg, &VehicleImportDlg::RefreshLater);
        // The watcher has to exist before the click, as it records the box's text and answers it.
        MessageBoxWatcher ok(true);
        dlg.on_btnUpload_clicked();
        QCOMPARE(ok.texts, QStringList{"Please select the file to import."});
        QVERIFY(dlg.IsFinished());
        QCOMPARE(refresh.size(), 0);
    }

    void runToTheEnd()
    {
        // Plates of their own each run: a library holds a plate once.
        const QStringList lstFiles{WriteMembers(m_dir.filePath(QStringLiteral("small.csv")), 3, true),
                                   WriteMembers(m_dir.filePath(QStringLiteral("small2.csv")), 3, true, "IMPE")};
        VehicleImportDlg dlg(m_lLib);
        QSignalSpy refresh(&dlg, &VehicleImportDlg::RefreshLater);
        QList<COMMON_ID> lstAssigned;
        // The connection is direct, so the lambda runs on the emitting worker's thread and is done
        // before the worker goes on. lstAssigned is read only after IsFinished().
        connect(&dlg, &VehicleImportDlg::sig_BatchWipeIn, this,
                [&](QList<COMMON_ID>& lstVehicle, QList<COMMON_ID>& lstLib) {
                    // A failing QCOMPARE returns from the lambda alone, not from the test. The ids
                    // are then not collected, so the size check after the runs fails as well.
                    QCOMPARE(lstLib, QList<COMMON_ID>{m_lLib});
                    lstAssigned += lstVehicle;
                    // What the member page does, on the worker's thread.
                    std::list<qint64> ids(lstVehicle.begin(), lstVehicle.end());
                    // One result slot for each vehicle handed over.
                    std::list<CBatchTaskResult> res(ids.size());
                    CServiceManager::GetInstance()->VehicleWipeVehicleInfo(ids, m_lLib, res);
                },
                Qt::DirectConnection);
        test_notices::Notices notices;
        for (int nRun = 0; nRun < 2; ++nRun) {
            dlg.SetFilePath(lstFiles.at(nRun));
            dlg.on_btnUpload_clicked();
            // The click only starts the run. It must return while the worker is still busy, and
            // the next line runs the event loop until the end.
            QVERIFY(!dlg.IsFinished());
            QTRY_VERIFY_WITH_TIMEOUT(dlg.IsFinished(), 10000);
            // The next run starts with an empty failed list.
            QCOMPARE(dlg.FailedTable()->rowCount(), 1);
        }
        // Two runs with three good lines each: 2 x 3 = 6. The line without a plate is never
        // offered for assignment.
        QCOMPARE(lstAssigned.size(), 6);
        QCOMPARE(CountOf(m_lLib), 6);
        // Each run: defer, then exactly one reload.
        QCOMPARE(refresh.size(), 4);
        // The first argument switches the deferral on or off. (true, true) opens it at the start
        // of a run; (false, true) closes it and asks for the reload.
        QCOMPARE(refresh.at(0), (QList<QVariant>{true, true}));
        QCOMPARE(refresh.at(1), (QList<QVariant>{false, true}));
        const QList<PopMsg> lst = notices.All();
        QCOMPARE(lst.size(), 2);
        QCOMPARE(lst.at(0).strMsg, QStringLiteral("Import finished. 3 added, 1 refused."));
        QCOMPARE(lst.at(0).lType, 1);
    }

    // A failed line shows the vehicle read from it: its names of colours and
    // types, the default vehicle type where the file has none; a line cut at
    // an open quote the fields read so far.
    void failedItemsShowTheRecords()
    {
        const QString strFile = m_dir.filePath(QStringLiteral("failed.csv"));
        {
            QFile file(strFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(CsvWriter::Bom() + CsvWriter::Line(VehicleMemberCsv::ExportHeader()));
            file.write(",Blue,Police Vehicle Plate,Red,,\r\nOQ2,Yellow,\"Other\r\nIMPX1,Blue,,,,\r\n");
        }
        VehicleImportDlg dlg(m_lLib);
        test_notices::Notices notices;
        dlg.SetFilePath(strFile);
        dlg.on_btnUpload_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(dlg.IsFinished(), 10000);
        // Polled, because the notice may come later than the moment the dialog reports itself
        // finished.
        QTRY_COMPARE(notices.Texts(), QStringList{"Import finished. 1 added, 2 refused."});
        QTableWidget* pTable = dlg.FailedTable();
        QStringList lstHeaders;
        for (int c = 0; c < pTable->columnCount(); ++c)
            lstHeaders << pTable->horizontalHeaderItem(c)->text();
        QCOMPARE(lstHeaders, (QStringList{"Plate No.", "Plate Color", "Plate Type", "Vehicle Type", "Vehicle Color",
                                          "Error Info"}));
        QList<QStringList> lstRows;
        for (int r = 0; r < pTable->rowCount(); ++r) {
            QStringList lst;
            // A cell without an item shows as "(none)", which keeps it apart from a cell whose
            // text is empty, such as the missing plate.
            for (int c = 0; c < pTable->columnCount(); ++c)
                lst << (pTable->item(r, c) ? pTable->item(r, c)->text() : QStringLiteral("(none)"));
            lstRows << lst;
        }
        const QString strOpen = QStringLiteral("The quote opened on line %1 is not closed: the row ends at that line.");
        // Row two was cut in its third field, so its "Black" is not from the file but the value a
        // vehicle has when no colour was read.
        QCOMPARE(lstRows, (QList<QStringList>{
                              {"", "Blue", "Police Vehicle Plate", "3-Wheel Vehicle", "Red",
                               "The vehicle plate number must not be empty."},
                              {"OQ2", "Yellow", "Other", "3-Wheel Vehicle", "Black", strOpen.arg(3)}}));
        QCOMPARE(CountOf(m_lLib), 1);
    }

    void escapeStopsAndReloads()
    {
        const QString strFile = WriteMembers(m_dir.filePath(QStringLiteral("big.csv")), 3000, false);
        VehicleImportDlg dlg(m_lLib);
        QSignalSpy refresh(&dlg, &VehicleImportDlg::RefreshLater);
        test_notices::Notices notices;
        // A baseline, so that vehicles already in the root library do not count as progress.
        const int nRoot = CountOf(1);
        dlg.show();
        dlg.SetFilePath(strFile);
        dlg.on_btnUpload_clicked();
        // Escape must hit a worker that is already storing, so wait for the first new vehicle.
        // With 3000 lines the run is meant to be far from its end by then.
        QTRY_VERIFY(CountOf(1) > nRoot);
        QTest::keyClick(&dlg, Qt::Key_Escape);
        // Checked without waiting: the worker has to be stopped by the time the key press has been
        // handled.
        QVERIFY(dlg.IsFinished());
        QVERIFY(!dlg.isVisible());
        QCOMPARE(refresh.last(), (QList<QVariant>{false, true}));
        // Taken after the stop. A worker still running would raise the count during the 100 ms
        // below.
        const int nAdded = CountOf(1);
        QVERIFY(nAdded - nRoot < 3000);
        test_wait::StaysStill(100);
        QCOMPARE(CountOf(1), nAdded);
        // A run broken off must not announce itself as finished.
        for (const QString& strText : notices.Texts())
            QVERIFY2(!strText.startsWith(QStringLiteral("Import finished.")), qPrintable(strText));
    }

private:
    demo_service::Fixture m_fixture;
    // Lives as long as the test object, so all tests share the folder and each uses file names of
    // its own.
    QTemporaryDir m_dir;
    qint64 m_lLib = -1;
};

// Makes a main() with an application object, which the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_VehicleImportDlg)
#include "tst_vehicle_importdlg.moc"
