// The face import dialog closed by Escape during a run: the worker stops
// after its row, the dialog is finished and the page is asked to reload
// once, as "Close" does; no row is added after the dialog is gone. The
// failed items show a date of birth as the pages show it.

#include "face/lib/face_importdlg.h"

#include "recognition/common/face_texts.h"

#include "tests/face/face_test_site.h"
#include "tests/notices_capture.h"
#include "tests/stays_still.h"

#include <QFile>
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
        const QString strFile = dir.filePath(QStringLiteral("big.csv"));
        {
            QFile file(strFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QStringList lstHeader;
            for (int i = 0; i < 9; ++i)
                lstHeader << FaceLibTexts::TemplateColumnText(i);
            file.write((lstHeader.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8());
            for (int i = 0; i < 3000; ++i)
                file.write(QStringLiteral("Member%1,Male,,,,,Passport,E%1,\r\n").arg(i).toUtf8());
        }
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

    void failedItemsShowDates()
    {
        FaceImportDlg dlg(7);
        FaceImportFailure read, refused;
        read.oFace.m_strName = "A";
        read.oFace.m_strBirthday = "19840518";
        refused.oFace.m_strName = "B";
        refused.oFace.m_strBirthday = "5.1.1990";
        dlg.OnShowFailedRows({read, refused});
        QCOMPARE(dlg.FailedTable()->rowCount(), 2);
        QCOMPARE(dlg.FailedTable()->item(0, 2)->text(), QStringLiteral("1984/05/18"));
        QCOMPARE(dlg.FailedTable()->item(1, 2)->text(), QStringLiteral("5.1.1990"));
    }
};

QTEST_MAIN(tst_FaceImportDlg)
#include "tst_face_importdlg.moc"
