// The member import frame with a kind of its own: which notice a file that
// cannot be read gives, what reaches the kind's rows, stops asked before and
// during a run, the failed-items rows, the end of a run and Escape during one.

#include "recognition/lib/member_importdlg.h"

#include "framework/csv_reader.h"

#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"

#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace {

// Reads every record; "wait" makes a run hold until a stop is asked.
class FakeWorker : public MemberImportWorker
{
public:
    FakeWorker() : MemberImportWorker("tst_member_importdlg", nullptr) {}

    QStringList lstHeader;
    QList<QStringList> lstRows;
    QString strCsvDir;
    qint64 nSize = 0;
    std::atomic<int> nResets{0};
    std::atomic<bool> bWaiting{false};
    bool bBlankIsEmpty = false;

    bool TakeStop() { return StopAsked(); }
    void Forget() { ClearStop(); }

protected:
    Texts FileTexts() const override { return {QStringLiteral("invalid"), QStringLiteral("empty")}; }
    void Reset() override { ++nResets; }
    bool IsBlankHeader(const QStringList& lst) const override
    {
        return bBlankIsEmpty && lst.join(QString()).trimmed().isEmpty();
    }
    void Import(CsvReader& reader, const QStringList& lstHead, qint64 nFileSize, const QString& strDir) override
    {
        lstHeader = lstHead;
        nSize = nFileSize;
        strCsvDir = strDir;
        QStringList lst;
        while (reader.ReadRecord(lst)) {
            if (lst == QStringList{QStringLiteral("wait")}) {
                bWaiting = true;
                while (!StopAsked())
                    QThread::msleep(1);
                bWaiting = false;
                return;
            }
            lstRows << lst;
            emit set_progress(50);
        }
        End(QStringLiteral("done"));
    }
};

class FakeDlg : public MemberImportDlg
{
public:
    explicit FakeDlg(FakeWorker* pWorker) : MemberImportDlg(MakeSetup(), pWorker, nullptr) {}
    FakeWorker* Fake() const { return static_cast<FakeWorker*>(Worker()); }
    void Fail(const QStringList& lst) { AddFailedRow(lst); }
    QPushButton* Button(const char* pszText) const
    {
        for (QPushButton* p : findChildren<QPushButton*>()) {
            if (p->text() == QLatin1String(pszText))
                return p;
        }
        return nullptr;
    }

private:
    static Setup MakeSetup()
    {
        Setup setup;
        setup.pszObjectName = "FakeImportDlg";
        setup.oSize = QSize(600, 400);
        setup.oForm.strTip = QStringLiteral("tip");
        setup.oForm.lstHeaders = QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Error Info")};
        setup.oForm.lstWidths = {80, 80};
        setup.oNames = MemberImportForm::Names{"path", "progress", "table"};
        setup.strCloseQuestion = QStringLiteral("stop?");
        setup.strFinished = QStringLiteral("done");
        return setup;
    }
};

} // namespace

class tst_MemberImportDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void unreadableFile_data()
    {
        QTest::addColumn<QByteArray>("content");   // "-": no file at all
        QTest::addColumn<bool>("blankIsEmpty");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no file") << QByteArray("-") << false << "invalid";
        QTest::newRow("no bytes") << QByteArray() << false << "empty";
        QTest::newRow("header alone") << QByteArray("A,B\r\n") << false << "empty";
        QTest::newRow("blank header, kind reads it empty") << QByteArray(" , \r\nx,y\r\n") << true << "empty";
        QTest::newRow("blank header, kind reads it") << QByteArray(" , \r\nx,y\r\n") << false << "done";
    }
    void unreadableFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, blankIsEmpty);
        QFETCH(QString, notice);
        const QString strPath = m_dir.filePath(QStringLiteral("%1.csv").arg(QTest::currentDataTag()));
        if (content != "-")
            QVERIFY(Write(strPath, content));
        FakeWorker worker;
        worker.bBlankIsEmpty = blankIsEmpty;
        QSignalSpy spyMsg(&worker, &MemberImportWorker::show_error_msg);
        QSignalSpy spyProgress(&worker, &MemberImportWorker::set_progress);
        worker.OnImportFile(strPath);
        QCOMPARE(worker.nResets.load(), 1);
        QCOMPARE(spyMsg.size(), 1);
        QCOMPARE(spyMsg.at(0).at(0).toString(), notice);
        // The bar is full before the notice comes.
        QVERIFY(!spyProgress.isEmpty());
        QCOMPARE(spyProgress.last().at(0).toInt(), 100);
        QCOMPARE(worker.lstRows.isEmpty(), notice != QLatin1String("done"));
    }

    void rowsReachTheKind()
    {
        const QByteArray content("Name,Note\r\n\"a, b\",1\r\nc,\"two\r\nlines\"\r\n");
        const QString strPath = m_dir.filePath(QStringLiteral("rows.csv"));
        QVERIFY(Write(strPath, content));
        FakeWorker worker;
        worker.OnImportFile(strPath);
        QCOMPARE(worker.lstHeader, (QStringList{"Name", "Note"}));
        QCOMPARE(worker.lstRows.size(), 2);
        QCOMPARE(worker.lstRows.at(0), (QStringList{"a, b", "1"}));
        QCOMPARE(worker.lstRows.at(1), (QStringList{"c", "two\r\nlines"}));
        QCOMPARE(worker.strCsvDir, m_dir.path());
        QCOMPARE(worker.nSize, qint64(content.size()));
    }

    void stopsAreTakenOnce()
    {
        FakeWorker worker;
        QVERIFY(!worker.TakeStop());
        worker.OnStopImport();
        worker.OnStopImport();
        QVERIFY(worker.TakeStop());
        QVERIFY(worker.TakeStop());
        QVERIFY(!worker.TakeStop());
        worker.OnStopImport();
        worker.OnStopImport();
        worker.Forget();
        QVERIFY(!worker.TakeStop());
    }

    void ownTexts()
    {
        // The buttons and title are the frame's; the kind's tip and columns stay.
        FakeDlg dlg(new FakeWorker);
        for (const char* psz : {"Download Template", "Browse...", "Import", "Close"})
            QVERIFY2(dlg.Button(psz), psz);
        QCOMPARE(dlg.FailedTable()->horizontalHeaderItem(0)->text(), QStringLiteral("A"));
        QCOMPARE(dlg.objectName(), QStringLiteral("FakeImportDlg"));
    }

    void failedRowsKeepTheirCells()
    {
        FakeDlg dlg(new FakeWorker);
        dlg.Fail({"one", "two", "why"});
        dlg.Fail({"three", "", "because"});
        QTableWidget* pTable = dlg.FailedTable();
        QCOMPARE(pTable->rowCount(), 2);
        QCOMPARE(pTable->columnCount(), 3);
        QCOMPARE(pTable->item(0, 0)->text(), QStringLiteral("one"));
        QCOMPARE(pTable->item(0, 2)->text(), QStringLiteral("why"));
        QCOMPARE(pTable->item(0, 2)->toolTip(), QStringLiteral("why"));
        QCOMPARE(pTable->item(1, 0)->text(), QStringLiteral("three"));
        QCOMPARE(pTable->item(1, 2)->toolTip(), QStringLiteral("because"));
    }

    void noFileAsksForOne()
    {
        FakeDlg dlg(new FakeWorker);
        QSignalSpy refresh(&dlg, &MemberImportDlg::RefreshLater);
        MessageBoxWatcher ok(true);
        dlg.on_btnUpload_clicked();
        QCOMPARE(ok.texts, QStringList{"Please select the file to import."});
        QVERIFY(dlg.IsFinished());
        QCOMPARE(refresh.size(), 0);
    }

    void runToItsEnd()
    {
        const QString strPath = m_dir.filePath(QStringLiteral("end.csv"));
        QVERIFY(Write(strPath, "A,B\r\nx,y\r\n"));
        FakeDlg dlg(new FakeWorker);
        QSignalSpy refresh(&dlg, &MemberImportDlg::RefreshLater);
        test_notices::Notices notices;
        dlg.Fail({"old", "", ""});
        dlg.SetFilePath(strPath);
        dlg.on_btnUpload_clicked();
        QVERIFY(!dlg.IsFinished());
        // The previous run's failed items go; the buttons wait for the end.
        QCOMPARE(dlg.FailedTable()->rowCount(), 0);
        QVERIFY(!dlg.Button("Import")->isEnabled());
        QTRY_VERIFY(dlg.IsFinished());
        QVERIFY(dlg.Button("Import")->isEnabled());
        QVERIFY(dlg.Button("Browse...")->isEnabled());
        QCOMPARE(dlg.ProgressBar()->value(), 100);
        QCOMPARE(refresh.size(), 2);
        QCOMPARE(refresh.at(0), (QList<QVariant>{true, true}));
        QCOMPARE(refresh.at(1), (QList<QVariant>{false, true}));
        // The kind's closing notice is information.
        QTRY_COMPARE(notices.Count(), 1);
        const QList<PopMsg> lst = notices.All();
        QCOMPARE(lst.at(0).strMsg, QStringLiteral("done"));
        QCOMPARE(lst.at(0).lType, 1);
    }

    void otherNoticesAreErrors()
    {
        FakeDlg dlg(new FakeWorker);
        test_notices::Notices notices;
        dlg.OnShowImportMsg(QStringLiteral("empty"));
        const QList<PopMsg> lst = notices.All();
        QCOMPARE(lst.size(), 1);
        QCOMPARE(lst.at(0).lType, 0);
    }

    void closeDuringRun_data()
    {
        QTest::addColumn<int>("how");      // 0 Escape, 1 "Close" answered Yes, 2 "Close" answered No
        QTest::newRow("Escape") << 0;
        QTest::newRow("Close, Yes") << 1;
        QTest::newRow("Close, No") << 2;
    }
    void closeDuringRun()
    {
        QFETCH(int, how);
        const QString strPath = m_dir.filePath(QStringLiteral("wait.csv"));
        QVERIFY(Write(strPath, "A,B\r\nx,y\r\nwait\r\nz,w\r\n"));
        FakeDlg dlg(new FakeWorker);
        QSignalSpy refresh(&dlg, &MemberImportDlg::RefreshLater);
        test_notices::Notices notices;
        dlg.show();
        dlg.SetFilePath(strPath);
        dlg.on_btnUpload_clicked();
        QTRY_VERIFY(dlg.Fake()->bWaiting.load());
        if (how == 0) {
            QTest::keyClick(&dlg, Qt::Key_Escape);
        } else {
            MessageBoxWatcher answer(how == 1);
            dlg.Button("Close")->click();
            QCOMPARE(answer.texts, QStringList{"stop?"});
        }
        if (how == 2) {
            QVERIFY(dlg.isVisible());
            QVERIFY(!dlg.IsFinished());
            QVERIFY(dlg.Fake()->bWaiting.load());
            dlg.Fake()->OnStopImport();
            return;
        }
        // The worker has returned: the row after the stop is never read.
        QVERIFY(dlg.IsFinished());
        QVERIFY(!dlg.isVisible());
        QVERIFY(!dlg.Fake()->bWaiting.load());
        QCOMPARE(dlg.Fake()->lstRows.size(), 1);
        QCOMPARE(refresh.last(), (QList<QVariant>{false, true}));
        QVERIFY(!notices.Texts().contains(QStringLiteral("done")));
    }

private:
    static bool Write(const QString& strPath, const QByteArray& content)
    {
        QFile file(strPath);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }

    QTemporaryDir m_dir;
};

QTEST_MAIN(tst_MemberImportDlg)
#include "tst_member_importdlg.moc"
