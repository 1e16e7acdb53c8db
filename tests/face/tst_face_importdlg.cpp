// The face import dialog closed by Escape during a run: the worker stops
// after its row, the dialog is finished and the page is asked to reload
// once, as "Close" does; no row is added after the dialog is gone. The
// failed items show the record read from each row, in the table's texts.

#include "face/lib/face_importdlg.h"

#include "framework/txt_errcode.h"

#include "tests/face/face_test_site.h"
#include "tests/face/member_file.h"
#include "tests/notices_capture.h"
#include "tests/stays_still.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace face_test;

class tst_FaceImportDlg : public QObject
{
    Q_OBJECT
private slots:
    void escapeStopsAndReloads()
    {
        Site site;
        QCOMPARE(site.Start(), 0);
        const qint64 lLib = AddLib(QStringLiteral("Imports"));
        QVERIFY(lLib > 1);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QByteArray baRows;
        for (int i = 0; i < 3000; ++i)
            baRows += QStringLiteral("Member%1,Male,,,,,Passport,E%1,\r\n").arg(i).toUtf8();
        const QString strFile = MemberFile(dir, QStringLiteral("big.csv"), baRows);
        QVERIFY(!strFile.isEmpty());
        FaceImportDlg dlg(lLib);
        QSignalSpy refresh(&dlg, &FaceImportDlg::RefreshLater);
        test_notices::Notices notices;
        dlg.show();
        dlg.SetFilePath(strFile);
        dlg.on_btnUpload_clicked();
        QTRY_VERIFY(!MemberIds(lLib).isEmpty());
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(!dlg.isVisible());
        QVERIFY(dlg.IsFinished());
        QCOMPARE(refresh.last(), (QList<QVariant>{false, true}));
        const int nAdded = MemberIds(lLib).size();
        QVERIFY(nAdded < 3000);
        test_wait::StaysStill(100);
        QCOMPARE(MemberIds(lLib).size(), nAdded);
        // A stopped run ends without the finished notice.
        for (const QString& strText : notices.Texts())
            QVERIFY2(!strText.startsWith(QStringLiteral("Import finished.")), qPrintable(strText));
        site.Stop();
    }

    // A refused row shows the record read from it: the gender and ID type by
    // their names, the date of birth as stored, the native place of three
    // parts; a row cut at an open quote the fields read so far.
    void failedItemsShowTheRecords()
    {
        Site site;
        QCOMPARE(site.Start(), 0);
        const qint64 lLib = AddLib(QStringLiteral("Imports"));
        QVERIFY(lLib > 1);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString strFile = MemberFile(
            dir, QStringLiteral("bad.csv"),
            "Ann,,19840518,,,,,,\r\n\"Bob,Male\r\nCy,Female,1990/1/2,CN,ZJ,HZ,Passport,E12,\r\n"
            "Di,Female,1990-1-2,CN,ZJ,HZ,Passport,,\r\n");
        QVERIFY(!strFile.isEmpty());
        FaceImportDlg dlg(lLib);
        test_notices::Notices notices;
        dlg.SetFilePath(strFile);
        dlg.on_btnUpload_clicked();
        QTRY_VERIFY(dlg.IsFinished());
        QTRY_COMPARE(notices.Texts(), QStringList{"Import finished. 1 added, 3 refused."});
        QTableWidget* pTable = dlg.FailedTable();
        QTRY_COMPARE(pTable->rowCount(), 3);
        QList<QStringList> lstRows;
        for (int r = 0; r < pTable->rowCount(); ++r) {
            QStringList lst;
            for (int c = 0; c < pTable->columnCount(); ++c)
                lst << (pTable->item(r, c) ? pTable->item(r, c)->text() : QStringLiteral("(none)"));
            lstRows << lst;
        }
        QStringList lstHeaders;
        for (int c = 0; c < pTable->columnCount(); ++c)
            lstHeaders << pTable->horizontalHeaderItem(c)->text();
        QCOMPARE(lstHeaders, (QStringList{"Name", "Gender", "Date of Birth", "Native Place", "ID Type", "ID No.",
                                          "Error Info"}));
        const QString strNoId = TxtErrCode::GetInstance()->GetErrText(2106);
        QCOMPARE(lstRows.at(0), (QStringList{"Ann", "Unidentified", "19840518", "  ", "Other", "", strNoId}));
        QCOMPARE(lstRows.at(1),
                 (QStringList{"Bob,Male", "Unidentified", "", "  ", "Other", "",
                              QStringLiteral("The quote opened on line 3 is not closed: the row ends at that line.")}));
        QCOMPARE(lstRows.at(2), (QStringList{"Di", "Female", "19900102", "CN ZJ HZ", "Passport", "", strNoId}));
        QCOMPARE(MemberIds(lLib).size(), 1);
        site.Stop();
    }
};

QTEST_MAIN(tst_FaceImportDlg)
#include "tst_face_importdlg.moc"
