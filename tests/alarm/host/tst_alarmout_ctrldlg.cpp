// The alarm output dialog of a video pane: the outputs related to the
// pane's channel with their states and row buttons, triggering and clearing
// one or all of them (the table read again from the service), offline
// outputs, a channel without outputs, and refused commands.

#include "alarm/host/alarmout_ctrldlg.h"
#include "tests/demo_service.h"
#include "tests/notices_capture.h"

#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/face/beans_face.h"
#include "svc/mixed/beans_mixed.h"
#include "svc/vehicle/beans_vehicle.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "video/pane_dialogs.h"
#include "widgets/buttons/customiconbtn.h"

#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using test_notices::Notices;

namespace {

// The recorder with both outputs. Its online status is switched by several tests, and init puts it
// back.
const DEV_ID kRecorder = 102;   // B Siren (11) and B Strobe (12)
// Channel 1 of the same recorder, so taking the recorder offline takes its outputs 11 and 12
// offline too.
const CHN_ID kCamera = MakeChnId(1, kRecorder);

// Column 2 holds one widget per row with the buttons inside, found by object name. Null means the
// cell has no widget or no child of that name. The callers use the result at once, so they pass
// only rows and names the table has.
QPushButton* RowButton(QTableWidget* pTable, int nRow, const char* szName)
{
    QWidget* pCell = pTable->cellWidget(nRow, 2);
    return pCell ? pCell->findChild<QPushButton*>(QLatin1String(szName)) : nullptr;
}

// Reads the state from the service and not from the dialog, so a test can compare what the table
// says with what really happened. An output missing from the camera's related channels gives -1,
// as does a query that leaves the list empty.
int OutputState(CHN_ID lOut)
{
    std::list<CChannelBean> lst;
    CServiceManager::GetInstance()->GetRelatedChnList(kCamera, CHANNEL_TYPE_ALARM_OUT, lst);
    for (const CChannelBean& o : lst) {
        if (o.lChnId == lOut)
            return o.nAlarmOutState;
    }
    return -1;
}

} // namespace

// One service runs for all tests, so device status, injected failures and output states outlive a
// test. Each test relies on init to start from an online recorder with both outputs cleared.
class tst_AlarmOutCtrlDlg : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void listsRelatedOutputs();
    void rowCommands_data();
    void rowCommands();
    void allCommands_data();
    void allCommands();
    void offlineOutputs();
    void noOutputs();
    void refusedCommand();
    void partlyFailed();
    void enterCloses();
    void paneHook();
    void serviceChecks();

private:
    demo_service::Fixture m_oSvc;
};

// The login needs a running service. If either check fails, QtTest runs none of the tests.
void tst_AlarmOutCtrlDlg::initTestCase()
{
    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_AlarmOutCtrlDlg::cleanupTestCase()
{
    m_oSvc.Stop();
}

// The order matters. An injected failure of AlarmOutTrigger would refuse the clear command below,
// and an offline recorder would refuse each output, so both are put right first. The 0 from the
// call covers the batch as a whole; results per output are in nResult.
void tst_AlarmOutCtrlDlg::init()
{
    svc_test::ClearFailures();
    QCOMPARE(svc_test::SetDeviceStatus(kRecorder, 1), 0);
    // Both outputs cleared.
    std::list<CBatchTaskResult> lst(2);
    lst.front().lId = MakeChnId(11, kRecorder);
    lst.back().lId = MakeChnId(12, kRecorder);
    QCOMPARE(CServiceManager::GetInstance()->AlarmOutTrigger(ALARM_OUT_CLEAR, lst), 0);
}

// The dialog is never shown here, so isVisible would be false for every button. isVisibleTo tells
// what would be seen if the dialog were open.
void tst_AlarmOutCtrlDlg::listsRelatedOutputs()
{
    AlarmOutCtrlDlg oDlg(kCamera);
    QTableWidget* pTable = oDlg.Table();
    QCOMPARE(oDlg.windowTitle(), QStringLiteral("Alarm Output Control"));
    QCOMPARE(pTable->rowCount(), 2);
    QCOMPARE(pTable->item(0, 0)->text(), QStringLiteral("B Siren"));
    // The name cell carries the channel id under UserRole. The other tests read it from there to
    // ask the service about the same output.
    QCOMPARE(pTable->item(0, 0)->data(Qt::UserRole).toLongLong(), qint64(MakeChnId(11, kRecorder)));
    QCOMPARE(pTable->item(1, 0)->text(), QStringLiteral("B Strobe"));
    QCOMPARE(pTable->item(0, 1)->text(), QStringLiteral("Cleared"));
    // A cleared output offers only "Trigger".
    QVERIFY(RowButton(pTable, 0, "Action_Trigger")->isVisibleTo(&oDlg));
    QVERIFY(!RowButton(pTable, 0, "Action_Clear")->isVisibleTo(&oDlg));
    QCOMPARE(oDlg.OnlineOutputs().size(), 2);
    QVERIFY(oDlg.TriggerAllButton()->isEnabled());
    QVERIFY(oDlg.ClearAllButton()->isEnabled());
}

void tst_AlarmOutCtrlDlg::rowCommands_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("siren") << 0;
    QTest::newRow("strobe") << 1;
}

// Runs one row through trigger and clear with real mouse clicks, which is why the window must be
// exposed first.
void tst_AlarmOutCtrlDlg::rowCommands()
{
    QFETCH(int, row);
    Notices oNotices;
    AlarmOutCtrlDlg oDlg(kCamera);
    oDlg.resize(600, 400);
    oDlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oDlg));
    QTableWidget* pTable = oDlg.Table();
    // Taken before the first click, because each command rebuilds the rows and may replace the
    // items.
    const CHN_ID lOut = pTable->item(row, 0)->data(Qt::UserRole).toLongLong();
    QTest::mouseClick(RowButton(pTable, row, "Action_Trigger"), Qt::LeftButton);
    QCOMPARE(OutputState(lOut), int(ALARM_OUT_TRIGGER));
    // 1 - row is the other row (0 gives 1, 1 gives 0): a row command must leave its neighbour
    // alone.
    QCOMPARE(OutputState(pTable->item(1 - row, 0)->data(Qt::UserRole).toLongLong()), int(ALARM_OUT_CLEAR));
    // The row is rebuilt from the service's answer.
    QCOMPARE(pTable->item(row, 1)->text(), QStringLiteral("Triggered"));
    // The buttons are looked up again after each command, since a pointer kept from before may
    // belong to a row that is gone.
    QVERIFY(!RowButton(pTable, row, "Action_Trigger")->isVisibleTo(&oDlg));
    QVERIFY(RowButton(pTable, row, "Action_Clear")->isVisibleTo(&oDlg));
    QTest::mouseClick(RowButton(pTable, row, "Action_Clear"), Qt::LeftButton);
    QCOMPARE(OutputState(lOut), int(ALARM_OUT_CLEAR));
    QCOMPARE(pTable->item(row, 1)->text(), QStringLiteral("Cleared"));
    QCOMPARE(oNotices.Texts(), (QStringList{"Operation succeeded.", "Operation succeeded."}));
}

void tst_AlarmOutCtrlDlg::allCommands_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("text");
    QTest::newRow("trigger all") << int(ALARM_OUT_TRIGGER) << QStringLiteral("Triggered");
    QTest::newRow("clear all") << int(ALARM_OUT_CLEAR) << QStringLiteral("Cleared");
}

// init leaves both outputs cleared, so "clear all" alone would pass even if the button did
// nothing. The opposite command is therefore run first, by slot name, and then the button under
// test is clicked.
void tst_AlarmOutCtrlDlg::allCommands()
{
    QFETCH(int, action);
    QFETCH(QString, text);
    Notices oNotices;
    AlarmOutCtrlDlg oDlg(kCamera);
    // From the opposite state.
    QMetaObject::invokeMethod(&oDlg, action == ALARM_OUT_TRIGGER ? "on_btnClearAll_clicked" : "on_btnTriggerAll_clicked");
    (action == ALARM_OUT_TRIGGER ? oDlg.TriggerAllButton() : oDlg.ClearAllButton())->click();
    for (int nRow = 0; nRow < 2; ++nRow) {
        QCOMPARE(oDlg.Table()->item(nRow, 1)->text(), text);
        QCOMPARE(OutputState(oDlg.Table()->item(nRow, 0)->data(Qt::UserRole).toLongLong()), action);
    }
    // Only the last notice counts, as the preparing command can raise one of its own.
    QCOMPARE(oNotices.Texts().last(), QStringLiteral("Operation succeeded."));
}

// The recorder goes offline before the dialog is built, so the first load must already show it.
// The rows stay listed, with their buttons disabled.
void tst_AlarmOutCtrlDlg::offlineOutputs()
{
    QCOMPARE(svc_test::SetDeviceStatus(kRecorder, 0), 0);
    Notices oNotices;
    AlarmOutCtrlDlg oDlg(kCamera);
    QTableWidget* pTable = oDlg.Table();
    QCOMPARE(pTable->rowCount(), 2);
    for (int nRow = 0; nRow < 2; ++nRow) {
        QVERIFY(!RowButton(pTable, nRow, "Action_Trigger")->isEnabled());
        QVERIFY(!RowButton(pTable, nRow, "Action_Clear")->isEnabled());
    }
    // Nothing online to act on: no "all" command that could only report success.
    QVERIFY(oDlg.OnlineOutputs().isEmpty());
    QVERIFY(!oDlg.TriggerAllButton()->isEnabled());
    QVERIFY(!oDlg.ClearAllButton()->isEnabled());
    // The service itself refuses an offline output.
    std::list<CBatchTaskResult> lst(1);
    lst.front().lId = MakeChnId(11, kRecorder);
    // The call returns 0 although nothing was triggered; the refusal is only in the entry's
    // nResult.
    QCOMPARE(CServiceManager::GetInstance()->AlarmOutTrigger(ALARM_OUT_TRIGGER, lst), 0);
    QCOMPARE(lst.front().nResult, 2035);
}

// A known channel without outputs and an unknown channel must both give an empty table. For the
// unknown one the service returns 8, as serviceChecks shows.
void tst_AlarmOutCtrlDlg::noOutputs()
{
    AlarmOutCtrlDlg oDlg(MakeChnId(1, 101));
    QCOMPARE(oDlg.Table()->rowCount(), 0);
    QVERIFY(!oDlg.TriggerAllButton()->isEnabled());
    QVERIFY(!oDlg.ClearAllButton()->isEnabled());
    AlarmOutCtrlDlg oUnknown(MakeChnId(99, 999));
    QCOMPARE(oUnknown.Table()->rowCount(), 0);
}

// Here the command as a whole is refused, so the notice is the plain error text and not the
// counted summary of partlyFailed.
void tst_AlarmOutCtrlDlg::refusedCommand()
{
    Notices oNotices;
    AlarmOutCtrlDlg oDlg(kCamera);
    const int nCode = 2035;
    svc_test::FailOperation("AlarmOutTrigger", nCode, 1);
    oDlg.TriggerAllButton()->click();
    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(nCode)});
    QCOMPARE(oNotices.All().first().lType, 0);
    QCOMPARE(oDlg.Table()->item(0, 1)->text(), QStringLiteral("Cleared"));
}

// The dialog was filled while the recorder was online, so "Trigger All" is still enabled and sends
// both outputs. Each is refused on its own.
void tst_AlarmOutCtrlDlg::partlyFailed()
{
    Notices oNotices;
    AlarmOutCtrlDlg oDlg(kCamera);
    // The strobe's device goes away while the dialog is open.
    QCOMPARE(svc_test::SetDeviceStatus(kRecorder, 0), 0);
    oDlg.TriggerAllButton()->click();
    QCOMPARE(oNotices.Texts().size(), 1);
    const QStringList lstLines = oNotices.Texts().first().split(QLatin1Char('\n'));
    // One summary line and one line for each of the two refused outputs. Each of these must have
    // text after its colon.
    QCOMPARE(lstLines.size(), 3);
    QCOMPARE(lstLines.first(), QStringLiteral("Result: 0 succeeded, 2 failed."));
    // Each failed output with the service's reason.
    for (const QString& strLine : lstLines.mid(1))
        QVERIFY2(strLine.contains(QStringLiteral(": ")) && !strLine.endsWith(QStringLiteral(": ")), qPrintable(strLine));
    QCOMPARE(oNotices.All().first().lType, 0);
    // Reloaded: now offline.
    QVERIFY(!oDlg.TriggerAllButton()->isEnabled());
    QVERIFY(!RowButton(oDlg.Table(), 0, "Action_Trigger")->isEnabled());
}

// Return presses the default button, which is Close, so the dialog ends as rejected.
void tst_AlarmOutCtrlDlg::enterCloses()
{
    AlarmOutCtrlDlg oDlg(kCamera);
    oDlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oDlg));
    QVERIFY(oDlg.CloseButton()->isDefault());
    QCOMPARE(oDlg.CloseButton()->objectName(), QStringLiteral("btnFirst"));
    QTest::keyClick(&oDlg, Qt::Key_Return);
    QVERIFY(!oDlg.isVisible());
    QCOMPARE(oDlg.result(), int(QDialog::Rejected));
}

// The hook table is shared state, so it is emptied before and after the test.
void tst_AlarmOutCtrlDlg::paneHook()
{
    PaneDialogs::Reset();
    QVERIFY(!PaneDialogs::HasAlarmOut());
    AlarmOutCtrlDlg::InstallPaneHook();
    QVERIFY(PaneDialogs::HasAlarmOut());
    // The hook runs the dialog modally for the channel.
    QTimer::singleShot(0, [] {
        // Runs inside the dialog's own event loop. The hook call below returns only once the
        // dialog is closed, so the timer has to be set before it.
        auto* pDlg = qobject_cast<AlarmOutCtrlDlg*>(QApplication::activeModalWidget());
        QVERIFY(pDlg);
        QCOMPARE(pDlg->Table()->rowCount(), 2);
        pDlg->CloseButton()->click();
    });
    QWidget oPane;
    PaneDialogs::AlarmOut()(&oPane, kCamera);
    PaneDialogs::Reset();
}

// Separates the two levels of refusal: an unknown channel type or action fails the whole call with
// 2, while a wrong channel id leaves the call at 0 and puts 8 into its entry. An empty batch
// succeeds.
void tst_AlarmOutCtrlDlg::serviceChecks()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CChannelBean> lst;
    QCOMPARE(pSvc->GetRelatedChnList(MakeChnId(99, 999), CHANNEL_TYPE_ALARM_OUT, lst), 8);
    QVERIFY(lst.empty());
    QCOMPARE(pSvc->GetRelatedChnList(kCamera, static_cast<tagChannelType>(42), lst), 2);
    std::list<CBatchTaskResult> lstCmd(1);
    lstCmd.front().lId = kCamera;   // a camera is no alarm output
    QCOMPARE(pSvc->AlarmOutTrigger(ALARM_OUT_TRIGGER, lstCmd), 0);
    QCOMPARE(lstCmd.front().nResult, 8);
    QCOMPARE(pSvc->AlarmOutTrigger(static_cast<tagAlarmOutAction>(5), lstCmd), 2);
    std::list<CBatchTaskResult> lstEmpty;
    QCOMPARE(pSvc->AlarmOutTrigger(ALARM_OUT_CLEAR, lstEmpty), 0);
}

QTEST_MAIN(tst_AlarmOutCtrlDlg)
#include "tst_alarmout_ctrldlg.moc"
