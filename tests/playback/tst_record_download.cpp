// The recording download dialog: tabs and tables by the page's search kind,
// the rows each kind downloads (channel, source, type, span, speed), every
// checked row checked before the first start, the tally of starts and
// failures, and the dialog staying open when nothing started.

#include "playback/record_download.h"
#include "tests/notices_capture.h"
#include "task_watch.h"

#include "framework/txt_errcode.h"
#include "svc/download/downloadtasks.h"
#include "widgets/tables/customtablewdt.h"

#include "../video/video_svc_fixture.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace video_test;
using test_notices::Notices;

namespace {

// Reads the whole record configuration first and changes one field, so that writing it back leaves
// the other settings as they were. A failed check ends this helper but not the test that called
// it.
void StoreSpeed(int nSpeed)
{
    CRecordCfgParam oCfg;
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, oCfg), 0);
    oCfg.nDownloadSpeed = nSpeed;
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_RECORD, oCfg), 0);
}

int StoredSpeed()
{
    CRecordCfgParam oCfg;
    // Preset so that a read that fills in nothing yields -1 and not the default of the field.
    oCfg.nDownloadSpeed = -1;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, oCfg);
    return oCfg.nDownloadSpeed;
}

// Column 0 holds a check box as a cell widget, so the row is ticked through that widget and not
// through a table item.
void CheckRow(CustomTableWdt* pTable, int nRow)
{
    auto* pBox = qobject_cast<QCheckBox*>(pTable->cellWidget(nRow, 0));
    QVERIFY(pBox);
    pBox->setChecked(true);
}

} // namespace

// The tests share one service, one recorded day and one stored speed. init() puts the speed and
// the injected failures back, so the tests do not depend on their order.
class tst_RecordDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void tabsByPlaybackType_data();
    void tabsByPlaybackType();
    void checkedRowsDownload_data();
    void checkedRowsDownload();
    void allRowsCheckedBeforeAnyStart();
    void nothingCheckedStaysOpen_data();
    void nothingCheckedStaysOpen();
    void startsTallied();
    void allRefusedStaysOpen();
    void hiddenTopSpeed();
    void timeRowsAddAndDelete();

private:
    // A dialog over two recordings and a tag and a lock of the demo channel
    // within the fully recorded day.
    std::unique_ptr<RecordDownload> MakeDialog(int nPlaybackType);

    SvcFixture m_oSvc;
    // Local midnight of the recorded day in seconds since the epoch. The tests add offsets to it,
    // such as 9 * 3600 for nine o'clock.
    N_TIME_T m_lDay = 0;
};

void tst_RecordDownload::initTestCase()
{
    QVERIFY(m_oSvc.Start());
    // Asked for after the start of the service; without a fully recorded day the whole run ends
    // here, as the downloads need real recordings behind their spans.
    const QDate oDay = SvcFixture::FullDay(DemoChannel());
    QVERIFY(oDay.isValid());
    m_lDay = QDateTime(oDay, QTime(0, 0)).toSecsSinceEpoch();
}

void tst_RecordDownload::cleanupTestCase()
{
    m_oSvc.Stop();
}

void tst_RecordDownload::init()
{
    // The tasks of the test before have ended and told so.
    QVERIFY(CDownloadTasks::Instance().WaitIdle(10000));
    QVERIFY(svc_test::WaitForEvents());
    // An injected refusal may outlive the test that set it, as in allRefusedStaysOpen(), which
    // gives no count.
    svc_test::ClearFailures();
    // The known starting value: tests that expect the stored speed to stay compare with HIGH, and
    // tests that expect it to change choose NORMAL.
    StoreSpeed(DOWNLOAD_SPEED_HIGH);
}

// Each kind of entry has its own hour, so a task's span tells which entry it came from: recordings
// at 8:00 and 9:00, the tag at 10:00, the lock at 11:00. All are passed in whatever the type, and
// the dialog has to pick the ones that belong to it.
std::unique_ptr<RecordDownload> tst_RecordDownload::MakeDialog(int nPlaybackType)
{
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> mapFiles;
    for (int i = 0; i < 2; ++i) {
        CRecordBean oRec;
        oRec.lChnId = DemoChannel();
        // Each recording lasts ten minutes: i = 1 gives 9:00:00 to 9:10:00, which is row 1 of the
        // file table.
        oRec.nStartTime = m_lDay + 3600 * (8 + i);
        oRec.nEndTime = oRec.nStartTime + 600;
        // The source is given twice in different constants: RECSRC_DEVICE in the record, which the
        // download task is expected to carry, and RECORD_SRC_DEVICE as the map key.
        oRec.nRecordSrc = RECSRC_DEVICE;
        oRec.nRecordType = RECTYPE_NORMAL;
        mapFiles[DemoChannel()][RECORD_SRC_DEVICE].push_back(oRec);
    }
    std::map<CHN_ID, RECORDTAG_LIST> mapTags;
    CPlaybackTagInfo oTag;
    // The tag lies on the second channel, unlike the other entries, so a task with a wrong channel
    // shows up.
    oTag.lChnId = DemoChannel2();
    oTag.lTagTime = m_lDay + 3600 * 10;
    oTag.strTagName = "door";
    mapTags[DemoChannel2()].push_back(oTag);
    std::map<CHN_ID, RECORDLOCK_LIST> mapLocks;
    CPlaybackLockInfo oLock;
    oLock.lChnId = DemoChannel();
    oLock.nStartTime = m_lDay + 3600 * 11;
    oLock.nEndTime = oLock.nStartTime + 120;
    oLock.strRemarks = "kept";
    mapLocks[DemoChannel()].push_back(oLock);
    // The span 9:00 to 9:05 becomes the first row of the time table, and its start is also the
    // start of a row added later.
    CRecordBean oCurrent;
    oCurrent.lChnId = DemoChannel();
    oCurrent.nRecordType = RECTYPE_ALL;
    oCurrent.nStartTime = m_lDay + 3600 * 9;
    oCurrent.nEndTime = m_lDay + 3600 * 9 + 300;
    auto pDlg = std::make_unique<RecordDownload>(mapFiles, oCurrent, mapTags, mapLocks, nPlaybackType);
    // Shown without running its own event loop, so the tests can click and then check whether it
    // is still visible.
    pDlg->show();
    return pDlg;
}

void tst_RecordDownload::tabsByPlaybackType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<bool>>("shown");     // file, time, tag, lock
    QTest::addColumn<int>("checked");           // -1 none
    QTest::addColumn<QList<int>>("rows");       // rows of the four tables
    QTest::newRow("recordings") << 0 << QList<bool>{true, true, false, false} << 0 << QList<int>{2, 1, 0, 0};
    QTest::newRow("tags") << 100 << QList<bool>{false, false, true, false} << 2 << QList<int>{0, 0, 1, 0};
    QTest::newRow("locks") << 200 << QList<bool>{false, false, false, true} << 3 << QList<int>{0, 0, 0, 1};
    // Types 1000 and 3000 offer the file tab alone, and no time row is made for them.
    QTest::newRow("events") << 1000 << QList<bool>{true, false, false, false} << 0 << QList<int>{2, 0, 0, 0};
    QTest::newRow("vca") << 3000 << QList<bool>{true, false, false, false} << 0 << QList<int>{2, 0, 0, 0};
    // A type outside the known kinds shows all four tabs with none checked, and its tables stay
    // empty although recordings, a tag and a lock were passed in.
    QTest::newRow("other") << 300 << QList<bool>{true, true, true, true} << -1 << QList<int>{0, 0, 0, 0};
}

void tst_RecordDownload::tabsByPlaybackType()
{
    QFETCH(int, type);
    QFETCH(QList<bool>, shown);
    QFETCH(int, checked);
    QFETCH(QList<int>, rows);
    auto pDlg = MakeDialog(type);
    for (int i = 0; i < 4; ++i) {
        // isHidden() tells whether the button itself was hidden, whereas isVisible() would also
        // depend on its parents.
        QCOMPARE(!pDlg->TabButton(i)->isHidden(), shown.at(i));
        QCOMPARE(pDlg->TabButton(i)->isChecked(), i == checked);
        QCOMPARE(pDlg->Table(i)->rowCount(), rows.at(i));
    }
    QCOMPARE(pDlg->Table(0)->columnCount(), 7);
    // The channel name comes from the service.
    if (rows.at(0) > 0)
        QCOMPARE(pDlg->Table(0)->item(0, 1)->text(), QStringLiteral("A Entrance"));
    QVERIFY(pDlg->DiskSpaceText().endsWith(QLatin1String("GB")));
    // The free space differs between machines, so the test asks for the unit and a value other
    // than zero.
    QVERIFY(pDlg->DiskSpaceText() != QLatin1String("0.0GB"));
}

void tst_RecordDownload::checkedRowsDownload_data()
{
    QTest::addColumn<int>("playbackType");
    QTest::addColumn<int>("downloadType");
    QTest::addColumn<int>("row");
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("recordType");
    QTest::addColumn<int>("begin");     // seconds into the day
    QTest::addColumn<int>("end");
    QTest::newRow("second file") << 0 << 0 << 1 << qint64(DemoChannel()) << int(RECSRC_DEVICE) << int(RECTYPE_NORMAL)
                                 << 9 * 3600 << 9 * 3600 + 600;
    QTest::newRow("time row") << 0 << 1 << 0 << qint64(DemoChannel()) << int(RECSRC_DEVICE) << int(RECTYPE_ALL)
                              << 9 * 3600 << 9 * 3600 + 300;
    // A tag is a moment, so its download reaches 30 seconds to both sides: 10:00:00 is 36000
    // seconds into the day, which gives 35970 to 36030. A lock brings its own span, 39600 to
    // 39720.
    QTest::newRow("tag 30 s around") << 100 << 2 << 0 << qint64(DemoChannel2()) << int(RECSRC_CENTER)
                                     << int(RECTYPE_ALL) << 10 * 3600 - 30 << 10 * 3600 + 30;
    QTest::newRow("lock") << 200 << 3 << 0 << qint64(DemoChannel()) << int(RECSRC_CENTER) << int(RECTYPE_ALL)
                          << 11 * 3600 << 11 * 3600 + 120;
}

void tst_RecordDownload::checkedRowsDownload()
{
    QFETCH(int, playbackType);
    QFETCH(int, downloadType);
    QFETCH(int, row);
    QFETCH(qint64, chn);
    QFETCH(int, source);
    QFETCH(int, recordType);
    QFETCH(int, begin);
    QFETCH(int, end);
    // The watch and the notices are set up before the dialog, so that they are in place when the
    // click starts a task.
    TaskWatch oWatch;
    Notices oNotices;
    auto pDlg = MakeDialog(playbackType);
    // For types 100 and 200 this tab is checked from the start; the click matters for the time
    // row, as type 0 opens on the files.
    pDlg->TabButton(downloadType)->click();
    QCOMPARE(pDlg->CurrentType(), downloadType);
    CheckRow(pDlg->Table(downloadType), row);
    // Differs from the HIGH stored by init(), so both the task and the stored setting show that
    // the choice was taken over.
    pDlg->SpeedRadio(DOWNLOAD_SPEED_NORMAL)->setChecked(true);
    QTest::mouseClick(pDlg->DownloadButton(), Qt::LeftButton);

    QCOMPARE(pDlg->result(), int(QDialog::Accepted));
    // Kept in a local list because oTask below refers to an element of it.
    const QList<CDownloadTaskBean> lstTasks = oWatch.Tasks();
    QCOMPARE(lstTasks.size(), 1);
    const CDownloadTaskBean& oTask = lstTasks.first();
    QCOMPARE(qint64(oTask.lChnId), chn);
    QCOMPARE(oTask.nRecordSrc, source);
    QCOMPARE(oTask.nRecordType, recordType);
    QCOMPARE(oTask.nSpeed, int(DOWNLOAD_SPEED_NORMAL));
    // The clip covers the recorded part of the span asked for.
    QVERIFY(oTask.nStartTime >= m_lDay + begin);
    QVERIFY(oTask.nEndTime <= m_lDay + end);
    QVERIFY(oTask.nEndTime > oTask.nStartTime);
    QCOMPARE(StoredSpeed(), int(DOWNLOAD_SPEED_NORMAL));
    QCOMPARE(oNotices.Texts(), QStringList{"Result: 1 succeeded, 0 failed."});
}

void tst_RecordDownload::allRowsCheckedBeforeAnyStart()
{
    TaskWatch oWatch;
    Notices oNotices;
    auto pDlg = MakeDialog(0);
    pDlg->TabButton(RecordDownload::TYPE_TIME)->click();
    // The second row comes from the button, since the dialog brings just one.
    pDlg->AddButton()->click();
    CustomTableWdt* pTable = pDlg->Table(RecordDownload::TYPE_TIME);
    QCOMPARE(pTable->rowCount(), 2);
    CheckRow(pTable, 0);
    CheckRow(pTable, 1);
    // The second row ends where it begins.
    auto* pEnd = qobject_cast<QDateTimeEdit*>(pTable->cellWidget(1, 2));
    auto* pBegin = qobject_cast<QDateTimeEdit*>(pTable->cellWidget(1, 1));
    // An end equal to the begin is already refused, so the begin has to be strictly earlier. Row 0
    // is valid and comes first, yet it must not start either.
    pEnd->setDateTime(pBegin->dateTime());
    QTest::mouseClick(pDlg->DownloadButton(), Qt::LeftButton);

    QCOMPARE(oNotices.Texts(), QStringList{"The start time should be earlier than the end time."});
    QVERIFY(oWatch.Tasks().isEmpty());
    QVERIFY(pDlg->isVisible());
    QVERIFY(pDlg->result() != QDialog::Accepted);
    // A refused check leaves the stored speed alone as well.
    QCOMPARE(StoredSpeed(), int(DOWNLOAD_SPEED_HIGH));
}

void tst_RecordDownload::nothingCheckedStaysOpen_data()
{
    QTest::addColumn<int>("playbackType");
    QTest::newRow("files") << 0;
    QTest::newRow("tags") << 100;
    QTest::newRow("locks") << 200;
    // With this type no tab is checked, so the click also covers a dialog without a chosen tab.
    QTest::newRow("other kind walks the empty lock table") << 300;
}

void tst_RecordDownload::nothingCheckedStaysOpen()
{
    QFETCH(int, playbackType);
    TaskWatch oWatch;
    Notices oNotices;
    auto pDlg = MakeDialog(playbackType);
    QTest::mouseClick(pDlg->DownloadButton(), Qt::LeftButton);
    QCOMPARE(oNotices.Texts(), QStringList{"Please select at least one item."});
    QVERIFY(pDlg->isVisible());
    QVERIFY(oWatch.Tasks().isEmpty());
}

void tst_RecordDownload::startsTallied()
{
    TaskWatch oWatch;
    Notices oNotices;
    const int nCode = 2019;
    // The count of 1 refuses the first start and lets the second pass, which gives one success and
    // one failure.
    svc_test::FailOperation("AvRecordStartDownload", nCode, 1);
    auto pDlg = MakeDialog(0);
    CheckRow(pDlg->Table(0), 0);
    CheckRow(pDlg->Table(0), 1);
    QTest::mouseClick(pDlg->DownloadButton(), Qt::LeftButton);

    // The reason is looked up by its code, so the test follows the error table and not a fixed
    // wording.
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Result: 1 succeeded, 1 failed. ")
                                           + TxtErrCode::GetInstance()->GetErrText(nCode)});
    QCOMPARE(oWatch.Tasks().size(), 1);
    // One started download is enough for the dialog to close as accepted.
    QCOMPARE(pDlg->result(), int(QDialog::Accepted));
}

void tst_RecordDownload::allRefusedStaysOpen()
{
    TaskWatch oWatch;
    Notices oNotices;
    const int nCode = 2019;
    // Without a count, the start of the one lock row is refused and nothing succeeds.
    svc_test::FailOperation("AvRecordStartDownload", nCode);
    auto pDlg = MakeDialog(200);
    CheckRow(pDlg->Table(RecordDownload::TYPE_LOCK), 0);
    // Chosen so that the last check means something: had the speed been stored despite the
    // refusal, it would now be NORMAL.
    pDlg->SpeedRadio(DOWNLOAD_SPEED_NORMAL)->setChecked(true);
    QTest::mouseClick(pDlg->DownloadButton(), Qt::LeftButton);

    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Result: 0 succeeded, 1 failed. ")
                                           + TxtErrCode::GetInstance()->GetErrText(nCode)});
    QVERIFY(oWatch.Tasks().isEmpty());
    QVERIFY(pDlg->isVisible());
    QVERIFY(pDlg->result() != QDialog::Accepted);
    // Nothing started: the stored speed stays.
    QCOMPARE(StoredSpeed(), int(DOWNLOAD_SPEED_HIGH));
}

void tst_RecordDownload::hiddenTopSpeed()
{
    // Has to be stored before the dialog is built, as the dialog shows the stored speed as its
    // first choice.
    StoreSpeed(DOWNLOAD_SPEED_TOP);
    TaskWatch oWatch;
    Notices oNotices;
    auto pDlg = MakeDialog(200);
    QRadioButton* pTop = pDlg->SpeedRadio(DOWNLOAD_SPEED_TOP);
    // The button is hidden but checked. A download without a new choice therefore runs at TOP and
    // stores TOP again, instead of falling back to a speed the user can see.
    QVERIFY(pTop->isHidden());
    QVERIFY(pTop->isChecked());
    QVERIFY(!pDlg->SpeedRadio(DOWNLOAD_SPEED_HIGH)->isChecked());
    QVERIFY(!pDlg->SpeedRadio(DOWNLOAD_SPEED_NORMAL)->isChecked());
    CheckRow(pDlg->Table(RecordDownload::TYPE_LOCK), 0);
    QTest::mouseClick(pDlg->DownloadButton(), Qt::LeftButton);
    const QList<CDownloadTaskBean> lstTasks = oWatch.Tasks();
    QCOMPARE(lstTasks.size(), 1);
    QCOMPARE(lstTasks.first().nSpeed, int(DOWNLOAD_SPEED_TOP));
    QCOMPARE(StoredSpeed(), int(DOWNLOAD_SPEED_TOP));
}

void tst_RecordDownload::timeRowsAddAndDelete()
{
    Notices oNotices;
    auto pDlg = MakeDialog(0);
    CustomTableWdt* pTable = pDlg->Table(RecordDownload::TYPE_TIME);
    pDlg->AddButton()->click();
    QCOMPARE(pTable->rowCount(), 2);
    auto* pBegin = qobject_cast<QDateTimeEdit*>(pTable->cellWidget(1, 1));
    QVERIFY(pBegin);
    // The new row begins where the current recording began, at 9:00.
    QCOMPARE(pBegin->dateTime().toSecsSinceEpoch(), m_lDay + 9 * 3600);
    // Row 0 is deleted until the table is empty, here twice, as the rows below move up. The button
    // is looked up again each time because it goes with its row.
    while (pTable->rowCount() > 0) {
        auto* pDel = pTable->cellWidget(0, 4)->findChild<QPushButton*>(QStringLiteral("IconOperatorBtn_Del"));
        QVERIFY(pDel);
        pDel->click();
    }
    // Type 0 opens on the files, so the time tab has to be chosen first. An empty table gives the
    // same notice as one with nothing ticked.
    pDlg->TabButton(RecordDownload::TYPE_TIME)->click();
    QTest::mouseClick(pDlg->DownloadButton(), Qt::LeftButton);
    QCOMPARE(oNotices.Texts(), QStringList{"Please select at least one item."});
}

QTEST_MAIN(tst_RecordDownload)
#include "tst_record_download.moc"
