// The alarm control panel page on the demo installation: its tabs by the
// user's permissions, the panels' tree, the rows of partitions and zones
// with their states and row buttons, row and batch commands and the states
// shown after them.

#include "alarm/host/alarmhost_chnform.h"
#include "alarm/host/alarmhost_ctrlpanel.h"
#include "alarm/host/alarmhost_form.h"
#include "alarm/host/alarmhost_groupform.h"
#include "framework/txt_errcode.h"
#include "svc/resultcode.h"
#include "svc/session/beans_session.h"
#include "widgets/buttons/customiconbtn.h"

#include "tests/alarm/alarm_test_util.h"
#include "tests/alarm/config/alarmcfg_test_util.h"
#include "tests/notices_capture.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

// The alarm panel of the demo installation. Its partitions and zones are addressed by their number
// together with this id, through MakeChnId().
const DEV_ID kHost = 480;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Replaces the administrator's session with one of fewer rights; 0 means success. cleanup() logs
// the administrator in again.
int loginOperator()
{
    return svc()->SessionLogin("127.0.0.1", 9000, "operator", "Operator@123", LOGIN_FORM_SERVER, std::string());
}

QStringList tabTexts(QTabWidget* pTabs)
{
    QStringList lst;
    for (int i = 0; i < pTabs->count(); ++i)
        lst << pTabs->tabText(i);
    return lst;
}

void resetPoints()
{
    // The states the table rows further down expect: partitions 1 and 2 disarmed and armed, zones
    // 3 and 4 unbypassed and bypassed.
    const std::pair<int, tagAlarmPointAction> kStates[] = {
        {1, ALARM_POINT_DISARM}, {2, ALARM_POINT_ARM}, {3, ALARM_POINT_UNBYPASS}, {4, ALARM_POINT_BYPASS}};
    for (const auto& s : kStates) {
        // One command goes to one list of points. Each point here needs a different command, so
        // each gets a list of its own.
        std::list<CBatchTaskResult> lst(1);
        lst.front().lId = MakeChnId(s.first, kHost);
        svc()->AlarmPointSetCommand(s.second, lst);
    }
}

} // namespace

class tst_AlarmHostForm : public QObject
{
    Q_OBJECT
private slots:
    // The service runs once for all the tests, so states changed by one test would reach the next.
    // cleanup() puts them back.
    void initTestCase() { QVERIFY(m_oService.Start()); }
    void cleanupTestCase() { m_oService.Stop(); }
    void cleanup()
    {
        // The login comes first: a test may have ended as the operator, who may not bypass zones,
        // and the reset would then be refused.
        QCOMPARE(demo_service::LoginAdmin(), 0);
        resetPoints();
    }

    void tabsFollowThePermissions()
    {
        AlarmHostForm oPage;
        oPage.InitPage();
        QCOMPARE(tabTexts(oPage.TabWidget()), (QStringList{QStringLiteral("Partition"), QStringLiteral("Zone")}));
        // The operator holds 14 but not 15.
        QCOMPARE(loginOperator(), 0);
        // The same page object is set up again, so the tab for zones must be taken away, not just
        // left out of a new page.
        oPage.InitPage();
        QCOMPARE(tabTexts(oPage.TabWidget()), QStringList{QStringLiteral("Partition")});
        QCOMPARE(oPage.TabWidget()->currentIndex(), 0);
    }

    void treeHoldsTheAlarmPanelsOnly()
    {
        AlarmHostGroupForm oForm;
        QCOMPARE(alarmcfg_test::NodeIds(oForm.DevicePanel(), TREE_NODE_DEVICE), QList<qint64>{kHost});
        QVERIFY(alarmcfg_test::NodeIds(oForm.DevicePanel(), TREE_NODE_CAMERA).isEmpty());
    }

    void rowsShowStatesAndTheCommandThatChangesThem_data()
    {
        QTest::addColumn<bool>("bPartition");
        QTest::addColumn<int>("nRow");
        QTest::addColumn<QString>("strState");
        QTest::addColumn<bool>("bFirstShown");
        QTest::addColumn<bool>("bSecondShown");
        // The state in force (armed, bypassed) has the filled mark, the other a ring.
        QTest::addColumn<bool>("bFilled");
        // Only the command that changes the state is offered: a disarmed partition shows the first
        // button (arm) and hides the second (disarm).
        QTest::newRow("disarmed partition") << true << 0 << "Disarmed" << true << false << false;
        QTest::newRow("armed partition") << true << 1 << "Armed" << false << true << true;
        QTest::newRow("unbypassed zone") << false << 0 << "Unbypassed" << true << false << false;
        QTest::newRow("bypassed zone") << false << 1 << "Bypassed" << false << true << true;
    }
    void rowsShowStatesAndTheCommandThatChangesThem()
    {
        QFETCH(bool, bPartition);
        QFETCH(int, nRow);
        QFETCH(QString, strState);
        QFETCH(bool, bFirstShown);
        QFETCH(bool, bSecondShown);
        AlarmHostGroupForm oGroup;
        AlarmHostChnForm oChn;
        // The two forms are different classes, so one side is cast to the shared base to give the
        // expression a single type.
        AlarmHostTabForm* pForm = bPartition ? static_cast<AlarmHostTabForm*>(&oGroup) : &oChn;
        pForm->ShowDevice(kHost);
        QCOMPARE(pForm->Table()->rowCount(), bPartition ? 2 : 3);
        QCOMPARE(pForm->Table()->item(nRow, AlarmHostTabForm::ColDevice)->text(), QStringLiteral("Alarm Host"));
        QCOMPARE(pForm->StateButton(nRow)->text(), strState);
        // isHidden() tells whether the button itself was hidden. isVisible() would be false for
        // each button, because the form is never shown.
        QCOMPARE(!pForm->RowButton(nRow, true)->isHidden(), bFirstShown);
        QCOMPARE(!pForm->RowButton(nRow, false)->isHidden(), bSecondShown);
        QFETCH(bool, bFilled);
        const QImage mark = pForm->StateButton(nRow)->icon().pixmap(16, 16).toImage();
        // Checked before single pixels are read, so the positions below lie inside the image.
        QCOMPARE(mark.size(), QSize(16, 16));
        // The centre (8,8) is opaque only in a filled mark. The point (8,2) near the top lies on
        // the outline, which both kinds of mark have.
        QCOMPARE(qAlpha(mark.pixel(8, 8)) > 200, bFilled);
        QVERIFY(qAlpha(mark.pixel(8, 2)) > 200);
    }

    void offlinePointHasNoStateButIsSent()
    {
        test_notices::Notices oNotices;
        AlarmHostChnForm oForm;
        oForm.ShowDevice(kHost);
        const int nRow = 2;   // Zone 3, offline
        // An offline zone has no state button, so the text is read from whatever widget fills the
        // cell, through its "text" property.
        QCOMPARE(oForm.Table()->cellWidget(nRow, AlarmHostTabForm::ColStatus)->property("text").toString(),
                 QStringLiteral("Offline"));
        QVERIFY(!oForm.StateButton(nRow));
        QVERIFY(!oForm.RowButton(nRow, true));
        // The row can still be checked and the command is sent. The service then reports the
        // failure, and the summary counts it.
        oForm.SetRowChecked(nRow, true);
        oForm.on_btnBypass_clicked();
        // The summary says why the zone failed.
        const QString strReason = TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NETWORK);
        QCOMPARE(oNotices.Texts(),
                 QStringList{QStringLiteral("Result: 0 succeeded, 1 failed.\nZone 3 Glass Break: %1").arg(strReason)});
        QCOMPARE(oNotices.All().first().lType, 0);
    }

    void rowCommandShowsTheNewState()
    {
        AlarmHostGroupForm oForm;
        oForm.ShowDevice(kHost);
        oForm.RowButton(0, true)->click();   // arm Partition 1
        // No waiting is needed: the row already shows the new state when click() returns.
        QCOMPARE(oForm.StateButton(0)->text(), QStringLiteral("Armed"));
        QVERIFY(oForm.RowButton(0, true)->isHidden());
        QVERIFY(!oForm.RowButton(0, false)->isHidden());
        CChannelBean c;
        // The service is asked as well, to prove that the command arrived and not only the button
        // text changed.
        QCOMPARE(svc()->GetChnInfo(MakeChnId(1, kHost), c), 0);
        QCOMPARE(c.nPointState, int(ALARM_POINT_ARM));
    }

    void batchCommandsOnCheckedRows()
    {
        test_notices::Notices oNotices;
        AlarmHostGroupForm oForm;
        oForm.ShowDevice(kHost);
        oForm.on_btnDisarm_clicked();
        // With no row checked the command stops at this notice.
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please select at least one item.")});
        // checkAll() toggles: this call checks both rows, the second call below clears them.
        oForm.checkAll(0);
        oForm.on_btnDisarm_clicked();
        QCOMPARE(oForm.StateButton(0)->text(), QStringLiteral("Disarmed"));
        // Partition 2 was armed and is now disarmed. Partition 1 was disarmed already, which does
        // not count as a failure.
        QCOMPARE(oForm.StateButton(1)->text(), QStringLiteral("Disarmed"));
        // The checks stay for the next command.
        QVERIFY(oForm.IsAllChecked());
        oForm.checkAll(0);
        QVERIFY(!oForm.IsRowChecked(0));
        // Only the notice from the start: a batch that succeeds in full reports nothing.
        QCOMPARE(oNotices.Count(), 1);
    }

    void refusedCommandSaysWhy()
    {
        test_notices::Notices oNotices;
        QCOMPARE(loginOperator(), 0);
        AlarmHostChnForm oForm;
        oForm.ShowDevice(kHost);
        oForm.RowButton(0, true)->click();   // bypass Zone 1: not the operator's right
        QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NO_PERMISSION)});
        // After the refusal the row keeps the state in force instead of the one asked for.
        QCOMPARE(oForm.StateButton(0)->text(), QStringLiteral("Unbypassed"));
    }

    void noDeviceEmptiesTheTable()
    {
        AlarmHostGroupForm oForm;
        oForm.ShowDevice(kHost);
        QVERIFY(oForm.FirstButton()->isEnabled());
        // -1 stands for no device. It must take away the rows of the panel shown before and switch
        // off both batch buttons, which would have nothing to act on.
        oForm.ShowDevice(-1);
        QCOMPARE(oForm.Table()->rowCount(), 0);
        QVERIFY(!oForm.FirstButton()->isEnabled());
        QVERIFY(!oForm.SecondButton()->isEnabled());
    }

private:
    alarm_test::DemoService m_oService;
};

QTEST_MAIN(tst_AlarmHostForm)
#include "tst_alarmhost_form.moc"
