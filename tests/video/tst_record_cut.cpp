// The clip dialog: its presets (channel name, span, stored download speed),
// "OK" starting one download of the chosen span and speed and storing the
// speed, the time-order check, and a download the service refuses.

#include "video/record_cut.h"
#include "tests/notices_capture.h"
#include "tests/playback/task_watch.h"

#include "framework/popinfo.h"
#include "framework/txt_errcode.h"

#include "tests/video/video_svc_fixture.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace video_test;

namespace {

using test_notices::Notices;

// The field starts at -1, a value no test here stores, so a read that leaves oCfg untouched cannot
// pass for one of the speeds 0, 1 or 2.
int StoredSpeed()
{
    CRecordCfgParam oCfg;
    oCfg.nDownloadSpeed = -1;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, oCfg);
    return oCfg.nDownloadSpeed;
}

void StoreSpeed(int nSpeed)
{
    // The whole record setting is read first and written back with one field changed, so its other
    // values survive. A failing QCOMPARE returns from this helper only: the test is marked as
    // failed, but the caller runs on.
    CRecordCfgParam oCfg;
    QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYSCFG_RECORD, oCfg), 0);
    oCfg.nDownloadSpeed = nSpeed;
    QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYSCFG_RECORD, oCfg), 0);
}

QDateTimeEdit* TimeEdit(RecordCut& oDlg, int nIndex)
{
    // Both time fields of the dialog carry the same object name, so they are told apart by their
    // position among the children: 0 is the begin, 1 the end. An index past the last one yields a
    // null pointer.
    const QList<QDateTimeEdit*> lst = oDlg.findChildren<QDateTimeEdit*>(QStringLiteral("PopupDateTimeEdit"));
    return lst.value(nIndex);
}

} // namespace

// The service runs once for the whole case, while each test builds its own dialog and stores the
// speed it starts from. The dialogs are opened with show() or not at all, never with exec(), so a
// test can read the result and the visibility right after a click.
class tst_RecordCut : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void presets_data();
    void presets();
    void okStartsDownload_data();
    void okStartsDownload();
    void timeOrderRefused_data();
    void timeOrderRefused();
    void refusedDownloadShown();
    void cancelStartsNothing();

private:
    SvcFixture m_oSvc;
    // Set once in initTestCase from the running service. The tests place their spans around
    // 10:00:00 of this day.
    QDate m_oDay;
};

void tst_RecordCut::initTestCase()
{
    QVERIFY(m_oSvc.Start());
    m_oDay = SvcFixture::FullDay(DemoChannel());
    QVERIFY(m_oDay.isValid());
}

void tst_RecordCut::cleanupTestCase()
{
    m_oSvc.Stop();
}

void tst_RecordCut::init()
{
    // Runs before every test row, so a failure set up by a test that broke off early does not
    // reach the next one.
    svc_test::ClearFailures();
}

void tst_RecordCut::presets_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("checked");
    QTest::newRow("normal") << 0 << QStringLiteral("oLow");
    QTest::newRow("high") << 1 << QStringLiteral("oHigh");
    QTest::newRow("top checks the hidden radio") << 2 << QStringLiteral("oInstant");
}

void tst_RecordCut::presets()
{
    QFETCH(int, stored);
    QFETCH(QString, checked);
    // The speed has to be stored before the dialog is built, because the checks below look at what
    // the constructor preset.
    StoreSpeed(stored);
    const N_TIME_T lBegin = QDateTime(m_oDay, QTime(10, 0, 0)).toSecsSinceEpoch();
    const N_TIME_T lEnd = lBegin + 300;
    RecordCut oDlg(DemoChannel(), lBegin, lEnd, RECSRC_DEVICE, RECTYPE_ALL);

    CChannelBean oChannel;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(DemoChannel(), oChannel), 0);
    auto* pName = oDlg.findChild<QLineEdit*>(QStringLiteral("oCameraName"));
    QVERIFY(pName);
    QVERIFY(pName->isReadOnly());
    QCOMPARE(pName->text(), QString::fromStdString(oChannel.strName));
    QCOMPARE(TimeEdit(oDlg, 0)->dateTime().toSecsSinceEpoch(), lBegin);
    QCOMPARE(TimeEdit(oDlg, 1)->dateTime().toSecsSinceEpoch(), lEnd);
    QCOMPARE(TimeEdit(oDlg, 0)->displayFormat(), QStringLiteral("yyyy/M/d H:mm:ss"));
    QVERIFY(oDlg.findChild<QRadioButton*>(QStringLiteral("oInstant"))->isHidden());
    for (const char* pszRadio : {"oLow", "oHigh", "oInstant"})
    {
        auto* pRadio = oDlg.findChild<QRadioButton*>(QLatin1String(pszRadio));
        QVERIFY(pRadio);
        // Comparing all three radios with the expected name proves that the right one is checked
        // and also that the other two are not.
        QCOMPARE(pRadio->isChecked(), checked == QLatin1String(pszRadio));
    }
    QCOMPARE(oDlg.SelectedSpeed(), stored);
    QVERIFY(oDlg.findChild<QPushButton*>(QStringLiteral("btnOk"))->isDefault());
}

void tst_RecordCut::okStartsDownload_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<int>("speed");
    // In the first two rows the chosen speed differs from the stored one, so the later
    // StoredSpeed() check can only pass if OK wrote the setting. The last row touches no radio and
    // expects the preset 2 to reach the task.
    QTest::newRow("choose normal") << 1 << QStringLiteral("oLow") << 0;
    QTest::newRow("choose high") << 0 << QStringLiteral("oHigh") << 1;
    QTest::newRow("stored top kept") << 2 << QString() << 2;
}

void tst_RecordCut::okStartsDownload()
{
    QFETCH(int, stored);
    QFETCH(QString, choose);
    QFETCH(int, speed);
    StoreSpeed(stored);
    TaskWatch oWatch;
    Notices oNotices;

    const N_TIME_T lBegin = QDateTime(m_oDay, QTime(10, 0, 0)).toSecsSinceEpoch();
    const N_TIME_T lEnd = lBegin + 300;
    // The dialog opens on 09:50:00 to 10:15:00, wider than the span 10:00:00 to 10:05:00 set
    // below. A task built from the constructor's times instead of the edited fields could then
    // break the bounds checked at the end.
    RecordCut oDlg(DemoChannel(), lBegin - 600, lEnd + 600, RECSRC_DEVICE, RECTYPE_ALL);
    oDlg.show();
    // The operator narrows the span and picks a speed.
    TimeEdit(oDlg, 0)->setDateTime(QDateTime::fromSecsSinceEpoch(lBegin));
    TimeEdit(oDlg, 1)->setDateTime(QDateTime::fromSecsSinceEpoch(lEnd));
    if (!choose.isEmpty())
        oDlg.findChild<QRadioButton*>(choose)->setChecked(true);
    // The click is delivered synchronously, so the dialog has handled it when this call returns.
    QTest::mouseClick(oDlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);

    QCOMPARE(oDlg.result(), int(QDialog::Accepted));
    QVERIFY(!oDlg.isVisible());
    const QList<CDownloadTaskBean> lstTasks = oWatch.Tasks();
    QCOMPARE(lstTasks.size(), 1);
    const CDownloadTaskBean& oTask = lstTasks.first();
    QCOMPARE(oTask.lChnId, DemoChannel());
    QCOMPARE(oTask.nSpeed, speed);
    QCOMPARE(oTask.nRecordSrc, int(RECSRC_DEVICE));
    QCOMPARE(oTask.nRecordType, int(RECTYPE_ALL));
    // The clip covers the recorded part of the chosen span.
    const RECORD_LIST lstRecorded = SvcFixture::Search(DemoChannel(), RECSRC_DEVICE, lBegin, lEnd);
    // Both sides are truth values: the task must be in the no-record state exactly when a direct
    // search of the same span finds nothing.
    QCOMPARE(oTask.nState == DOWNLOAD_STATE_NO_RECORD, lstRecorded.empty());
    // Bounds rather than equal times, since a recording may begin after 10:00:00 or end before
    // 10:05:00.
    QVERIFY(oTask.nStartTime >= lBegin);
    QVERIFY(oTask.nEndTime <= lEnd);
    QCOMPARE(StoredSpeed(), speed);
    QVERIFY(oNotices.Texts().isEmpty());
}

void tst_RecordCut::timeOrderRefused_data()
{
    QTest::addColumn<int>("endOffset");
    // Offset 0 shows that an empty span is refused too, so the begin must be strictly earlier.
    // Offset -60 puts the end at 09:59:00.
    QTest::newRow("equal") << 0;
    QTest::newRow("end before begin") << -60;
}

void tst_RecordCut::timeOrderRefused()
{
    QFETCH(int, endOffset);
    StoreSpeed(1);
    TaskWatch oWatch;
    Notices oNotices;
    const N_TIME_T lBegin = QDateTime(m_oDay, QTime(10, 0, 0)).toSecsSinceEpoch();
    RecordCut oDlg(DemoChannel(), lBegin, lBegin + 300, RECSRC_DEVICE, RECTYPE_ALL);
    oDlg.show();
    TimeEdit(oDlg, 1)->setDateTime(QDateTime::fromSecsSinceEpoch(lBegin + endOffset));
    // The choice differs from the stored 1, so finding 1 at the end shows that a refused OK does
    // not store the speed.
    oDlg.findChild<QRadioButton*>(QStringLiteral("oLow"))->setChecked(true);
    QTest::mouseClick(oDlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);

    QVERIFY(oDlg.isVisible());
    QVERIFY(oDlg.result() != QDialog::Accepted);
    QCOMPARE(oNotices.Texts(), QStringList{"The start time should be earlier than the end time."});
    QVERIFY(oWatch.Tasks().isEmpty());
    QCOMPARE(StoredSpeed(), 1);
}

void tst_RecordCut::refusedDownloadShown()
{
    StoreSpeed(1);
    TaskWatch oWatch;
    Notices oNotices;
    const int nCode = 2019;
    svc_test::FailOperation("AvRecordStartDownload", nCode);
    const N_TIME_T lBegin = QDateTime(m_oDay, QTime(10, 0, 0)).toSecsSinceEpoch();
    RecordCut oDlg(DemoChannel(), lBegin, lBegin + 300, RECSRC_DEVICE, RECTYPE_ALL);
    oDlg.show();
    oDlg.findChild<QRadioButton*>(QStringLiteral("oLow"))->setChecked(true);
    QTest::mouseClick(oDlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);

    // The failure is told, nothing was started and the dialog stays for a retry.
    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(nCode)});
    QVERIFY(oDlg.isVisible());
    QVERIFY(oDlg.result() != QDialog::Accepted);
    QVERIFY(oWatch.Tasks().isEmpty());
    QCOMPARE(StoredSpeed(), 1);

    svc_test::ClearFailures();
    // The same dialog is used again with "oLow" still checked. The stored speed turns from 1 to 0
    // only now, with the download that was accepted.
    QTest::mouseClick(oDlg.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    QCOMPARE(oDlg.result(), int(QDialog::Accepted));
    QCOMPARE(oWatch.Tasks().size(), 1);
    QCOMPARE(StoredSpeed(), 0);
}

void tst_RecordCut::cancelStartsNothing()
{
    StoreSpeed(1);
    TaskWatch oWatch;
    const N_TIME_T lBegin = QDateTime(m_oDay, QTime(10, 0, 0)).toSecsSinceEpoch();
    RecordCut oDlg(DemoChannel(), lBegin, lBegin + 300, RECSRC_DEVICE, RECTYPE_ALL);
    oDlg.show();
    // Picking a speed other than the stored one makes the last check meaningful: Cancel has to
    // drop the choice.
    oDlg.findChild<QRadioButton*>(QStringLiteral("oLow"))->setChecked(true);
    QTest::mouseClick(oDlg.findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    QCOMPARE(oDlg.result(), int(QDialog::Rejected));
    QVERIFY(oWatch.Tasks().isEmpty());
    QCOMPARE(StoredSpeed(), 1);
}

// Widgets need a QApplication, which this macro creates when QtWidgets is in use.
QTEST_MAIN(tst_RecordCut)
#include "tst_record_cut.moc"
