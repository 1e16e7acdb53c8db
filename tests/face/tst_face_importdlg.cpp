// The face import dialog closed by Escape during a run: the worker stops
// after its row, the dialog is finished and the page is asked to reload
// once, as "Close" does; no row is added after the dialog is gone.

#include "face/lib/face_importdlg.h"

#include "recognition/common/face_texts.h"

#include "tests/face/face_test_site.h"
#include "tests/notices_capture.h"

#include <QFile>
#include <QProgressBar>
#include <QSignalSpy>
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
        QTest::qWait(100);
        QCOMPARE(MemberIds(lLib).size(), nAdded);
        // A stopped run ends without the finished notice.
        for (const QString& strText : notices.Texts())
            QVERIFY2(!strText.startsWith(QStringLiteral("Import finished.")), qPrintable(strText));
        site.Stop();
    }
};

QTEST_MAIN(tst_FaceImportDlg)
#include "tst_face_importdlg.moc"
