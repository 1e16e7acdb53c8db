// The online device list on the demo service: the add/remove cycle of the
// probes (first cycle at once, later ones at the timer tick), answers while
// hidden, duplicates, the sub-type and wall-unit filters, the "Added" marks
// and the title, the Add menu with "Add to Group..." (the group picker), the
// context menu with the address change, the proposed masks, and the
// discovery settings choosing the probe.

#include "devmgr/devencode_info.h"
#include "devmgr/devmodify_ipaddress_dlg.h"
#include "devmgr/discovery/devsearch_form.h"
#include "devmgr/discovery/devselect_groupdlg.h"
#include "devmgr/discovery/discovery_settings.h"
#include "devmgr/discovery/onlinedev_modelex.h"

#include "framework/tableviewex.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/view/beans_view.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "trees/treeviewex.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/inputs/ipaddress.h"

#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "tests/wall/page/modal_answer.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

// Records the context menu's entries instead of running it; runs one.
class MenuForm : public DevSearchForm
{
public:
    QStringList lstShown;
    QString strRun;
    int nMenus = 0;

protected:
    // Stands in for the blocking popup. lstShown holds the entries of the latest menu only, while
    // nMenus counts every call, so a test can also prove that no menu came up.
    void RunMenu(QMenu* pMenu, const QPoint&) override
    {
        ++nMenus;
        lstShown.clear();
        for (QAction* pAction : pMenu->actions()) {
            lstShown << pAction->text();
            // trigger() runs the connected slot before it returns. A dialog opened by the entry
            // therefore has to have its ModalAnswer in place before the menu is requested.
            if (pAction->text() == strRun)
                pAction->trigger();
        }
    }
};

// Keeps the row order of the list, so a test that does not care about order has to sort the
// result.
QStringList Ips(const DevSearchForm& form)
{
    QStringList out;
    for (const COnLineDevItem& item : form.OnlineRows())
        out << QString::fromStdString(item.oBean.strIp);
    return out;
}

// Gives -1 when the address is not listed. Look the row up again after a refresh or a tick, as
// positions can shift.
int RowOf(const DevSearchForm& form, const char* ip)
{
    for (int i = 0; i < form.OnlineRows().size(); ++i) {
        if (form.OnlineRows().at(i).oBean.strIp == ip)
            return i;
    }
    return -1;
}

// Sends a real mouse event to column 1, because a click in column 0 reports nothing. The form must
// be shown and the row in view, since the click position comes from visualRect().
void ClickRow(DevSearchForm& form, int nRow)
{
    TableViewEx* pTable = form.Table();
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier,
                      pTable->visualRect(form.Model()->index(nRow, 1)).center());
}

// Builds a probe answer by hand, so that a test can feed the form a device the demo service does
// not have. The sub type and the type string are what the search mode filters look at.
CDiscoveryBean Answer(const char* ip, int nSubType, const char* type = "")
{
    CDiscoveryBean b;
    b.strIp = ip;
    b.nPort = 80;
    b.strModel = "M";
    b.nDevSubType = nSubType;
    b.strDevType = type;
    return b;
}

} // namespace

class tst_DevSearchForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstCycleListsAtOnce();
    void laterCyclesChangeAtTheTick();
    void hiddenDropsAnswers();
    void answerFromWorkerReachesGuiThread();
    void sameDeviceListedOnce();
    void filtersBySearchMode();
    void clickReportsFirstChecked();
    void addMenuPerMode();
    void addToGroupUsesThePicker();
    void contextMenu();
    void addressChange();
    void addressChangeRefused();
    void proposedMask_data();
    void proposedMask();
    void settingsChooseProbe_data();
    void settingsChooseProbe();

private:
    // A shown form; waits until the first probe's answers are listed.
    void Show(MenuForm& form, int nCount);
    // A shown form, for the tests that then wait for a row of their own
    // (the count of the first listing does not matter to them).
    void Show(MenuForm& form);

    demo_service::Fixture m_oSvc;
};

// Runs before every test and data row. The connect delay is set to 0 before the service starts, so
// that devices do not hold up the waits in the tests.
void tst_DevSearchForm::init()
{
    svc_test::SetDevConnectDelay(0);
    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

// Undoes init() in reverse: the service stops first, then the delay override is set to -1.
void tst_DevSearchForm::cleanup()
{
    m_oSvc.Stop();
    svc_test::SetDevConnectDelay(-1);
}

// OnlineRows() is what the list shows, ProbeRows() what the running cycle has collected so far.
// Waiting for both means that a test calling OnTimeOut() next works on a complete cycle and not on
// half of its answers.
void tst_DevSearchForm::Show(MenuForm& form, int nCount)
{
    form.resize(300, 400);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE_WITH_TIMEOUT(form.OnlineRows().size(), nCount, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(form.ProbeRows().size(), nCount, 5000);
}

void tst_DevSearchForm::Show(MenuForm& form)
{
    form.resize(300, 400);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

void tst_DevSearchForm::firstCycleListsAtOnce()
{
    MenuForm form;
    QCOMPARE(form.GetSearchMode(), 1);
    Show(form, 2);
    // The online decoders; Hall A is a login device already.
    QStringList lstIps = Ips(form);
    // Sorted because added devices stand first; the order itself is checked separately below.
    lstIps.sort();
    QCOMPARE(lstIps, (QStringList{"192.168.10.21", "192.168.10.23"}));
    QVERIFY(form.OnlineRows().at(RowOf(form, "192.168.10.21")).bAdded);
    QVERIFY(!form.OnlineRows().at(RowOf(form, "192.168.10.23")).bAdded);
    // Added devices stand first.
    QCOMPARE(RowOf(form, "192.168.10.21"), 0);
    QCOMPARE(form.InfoLabel()->text(), QStringLiteral("Online Device (2)"));
    QVERIFY(form.RefreshTimer()->isActive());
    QCOMPARE(form.RefreshTimer()->interval(), int(DevSearchForm::kRefreshMs));
    // A refresh empties the list and starts again.
    form.on_btnRefresh_clicked();
    // No events run between the refresh and this line, so the count of 0 is seen before new
    // answers can arrive.
    QCOMPARE(form.InfoLabel()->text(), QStringLiteral("Online Device (0)"));
    QTRY_COMPARE_WITH_TIMEOUT(form.OnlineRows().size(), 2, 5000);
}

// Each tick does two things: it puts the answers of the finished cycle into the list and starts
// the next probe. A change in the network is therefore visible in ProbeRows() first and in
// OnlineRows() one tick later. The test calls OnTimeOut() itself instead of waiting for the timer.
void tst_DevSearchForm::laterCyclesChangeAtTheTick()
{
    MenuForm form;
    Show(form, 2);
    // The lobby decoder stops answering: it leaves at the next tick but one.
    QCOMPARE(svc_test::SetLoginDevStatus("192.168.10.23", 80, 0), 0);
    // This tick applies the cycle collected before the decoder went offline, so two rows remain.
    // The probe it starts finds one device.
    form.OnTimeOut();
    QCOMPARE(form.OnlineRows().size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(form.ProbeRows().size(), 1, 5000);
    QCOMPARE(form.OnlineRows().size(), 2);
    // Now the cycle with one answer is applied and the row disappears.
    form.OnTimeOut();
    QCOMPARE(Ips(form), QStringList{"192.168.10.21"});
    QCOMPARE(form.InfoLabel()->text(), QStringLiteral("Online Device (1)"));
    // Back: it joins at the tick after it answered, the kept row keeps its mark.
    QTRY_COMPARE_WITH_TIMEOUT(form.ProbeRows().size(), 1, 5000);
    // Changed only after the running probe has its single answer, as wait above ensures; otherwise
    // the decoder could still join that cycle and appear one tick early.
    QCOMPARE(svc_test::SetLoginDevStatus("192.168.10.23", 80, 1), 0);
    form.OnTimeOut();
    QCOMPARE(form.OnlineRows().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(form.ProbeRows().size(), 2, 5000);
    QCOMPARE(form.OnlineRows().size(), 1);
    // The rows go 1, 1, 2: the tick after coming back still applies the old cycle, and this one
    // applies the cycle in which the decoder answered.
    form.OnTimeOut();
    QCOMPARE(Ips(form), (QStringList{"192.168.10.21", "192.168.10.23"}));
    QVERIFY(form.OnlineRows().at(0).bAdded);
}

void tst_DevSearchForm::hiddenDropsAnswers()
{
    // The form is never shown, which is the state under test.
    DevSearchForm form;
    CDiscoveryBean b = Answer("192.168.10.99", DEV_SUBTYPE_DECODER);
    QSignalSpy spy(&form, &DevSearchForm::updateDate_sig);
    form.Update(&b);
    // The signal that hands an answer over is not even emitted, so the answer is dropped inside
    // Update(). The event loop run below would reveal one that had been queued after all.
    QCOMPARE(spy.count(), 0);
    QCoreApplication::processEvents();
    QVERIFY(form.OnlineRows().isEmpty());
}

void tst_DevSearchForm::answerFromWorkerReachesGuiThread()
{
    MenuForm form;
    Show(form, 2);
    // A refresh opens a new first cycle, in which an answer is listed as it arrives. Without it
    // the extra device would wait for a timer tick.
    form.on_btnRefresh_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(form.OnlineRows().size(), 2, 5000);
    CDiscoveryBean b = Answer("192.168.10.97", DEV_SUBTYPE_DECODER);
    std::unique_ptr<QThread> pWorker(QThread::create([&form, &b] { form.Update(&b); }));
    pWorker->start();
    // Waiting for the thread keeps form and b alive while the worker uses them by reference.
    // wait() does not run the GUI event loop, so the handed-over answer is still pending at the
    // next check.
    QVERIFY(pWorker->wait(5000));
    // Handed over, not handled on the worker: listed once the GUI thread runs.
    QCOMPARE(RowOf(form, "192.168.10.97"), -1);
    QTRY_VERIFY(RowOf(form, "192.168.10.97") >= 0);
}

void tst_DevSearchForm::sameDeviceListedOnce()
{
    MenuForm form;
    Show(form, 2);
    form.on_btnRefresh_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(form.OnlineRows().size(), 2, 5000);
    const CDiscoveryBean b = Answer("192.168.10.99", DEV_SUBTYPE_DECODER);
    // The slot is called directly, so both answers are handled before the next line. Two devices
    // from the service plus this one make 3 rows; a duplicate would make 4.
    form.onLineDevUpdate_slot(b);
    form.onLineDevUpdate_slot(b);
    QCOMPARE(RowOf(form, "192.168.10.99") >= 0, true);
    QCOMPARE(form.OnlineRows().size(), 3);
}

void tst_DevSearchForm::filtersBySearchMode()
{
    MenuForm form;
    Show(form, 2);
    form.on_btnRefresh_clicked();
    QTRY_COMPARE_WITH_TIMEOUT(form.OnlineRows().size(), 2, 5000);
    // Decoder search: only the sub type asked for.
    form.onLineDevUpdate_slot(Answer("192.168.10.98", DEV_SUBTYPE_WALL_CONTROLLER));
    QCOMPARE(RowOf(form, "192.168.10.98"), -1);
    // Encoder search: anything but a wall decoding unit.
    form.SetSearchMode(0);
    form.on_btnRefresh_clicked();
    // Two answers that differ in sub type and type string: the decoder of type "RXC" is filtered
    // out, the IPC is listed.
    form.onLineDevUpdate_slot(Answer("192.0.2.98", DEV_SUBTYPE_DECODER, "RXC"));
    form.onLineDevUpdate_slot(Answer("192.0.2.97", DEV_SUBTYPE_IPC));
    QCOMPARE(RowOf(form, "192.0.2.98"), -1);
    QVERIFY(RowOf(form, "192.0.2.97") >= 0);
    // The network's encoders; those already managed are marked.
    QTRY_VERIFY_WITH_TIMEOUT(RowOf(form, "192.0.2.41") >= 0 && RowOf(form, "192.0.2.21") >= 0, 5000);
    QVERIFY(form.OnlineRows().at(RowOf(form, "192.0.2.21")).bAdded);
    QVERIFY(!form.OnlineRows().at(RowOf(form, "192.0.2.41")).bAdded);
}

// Follows the signal that tells the outside which device is chosen. The list arrives by reference,
// so the lambda copies it for the checks that run after the emission.
void tst_DevSearchForm::clickReportsFirstChecked()
{
    MenuForm form;
    Show(form, 2);
    QList<CDeviceBean> lstGot;
    bool bGotAdded = false;
    int nReports = 0;
    connect(&form, &DevSearchForm::sigTableCurrentChange, this, [&](QList<CDeviceBean>& lst, bool bAdded) {
        lstGot = lst;
        bGotAdded = bAdded;
        ++nReports;
    });
    // Column 0 reports nothing.
    TableViewEx* pTable = form.Table();
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier,
                      pTable->visualRect(form.Model()->index(0, 0)).center());
    QCOMPARE(nReports, 0);
    // This device is already managed, so the report says added and carries the user name of its
    // login, which a bare probe answer made by Answer() does not have.
    ClickRow(form, RowOf(form, "192.168.10.21"));
    QCOMPARE(nReports, 1);
    QVERIFY(bGotAdded);
    QCOMPARE(QString::fromStdString(lstGot.first().strUser), QStringLiteral("admin"));
    QCOMPARE(lstGot.first().nDevSubType, int(DEV_SUBTYPE_DECODER));
    // With nothing checked: a notice and no report.
    form.Model()->setData(form.Model()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    test_notices::Notices oNotices;
    form.addToDefaultGroup_slot();
    QCOMPARE(nReports, 1);
    QCOMPARE(oNotices.Texts(), QStringList{"Please select the desired device to add."});
}

// The menu is rebuilt by SetSearchMode(), so the form need not be shown. Grouping is offered for
// encoders (mode 0) and not for decoders (mode 1).
void tst_DevSearchForm::addMenuPerMode()
{
    DevSearchForm form;
    form.SetSearchMode(1);
    QStringList lst;
    for (QAction* pAction : form.AddMenu()->actions())
        lst << pAction->text();
    QCOMPARE(lst, QStringList{"Add"});
    form.SetSearchMode(0);
    lst.clear();
    for (QAction* pAction : form.AddMenu()->actions())
        lst << pAction->text();
    QCOMPARE(lst, (QStringList{"Add", "Add to Group..."}));
    // The mode's group exists now with its defaults.
    QCOMPARE(DiscoverySettings::Read(0, false).bAuto, true);
    QCOMPARE(DiscoverySettings::Read(0, false).strEnd, QStringLiteral("192.168.0.255"));
}

void tst_DevSearchForm::addToGroupUsesThePicker()
{
    CGroupBean group;
    group.strName = "Found";
    // After this call group.lGroupId identifies the new group; the check at the end reads the
    // group back by that id.
    QCOMPARE(CServiceManager::GetInstance()->GroupAddElement(group), 0);
    MenuForm form;
    form.SetSearchMode(0);
    Show(form);
    QTRY_VERIFY_WITH_TIMEOUT(RowOf(form, "192.0.2.41") >= 0, 5000);
    ClickRow(form, RowOf(form, "192.0.2.41"));
    int nPicked = 0;
    // Both answers are installed before the menu entry is triggered, because the dialogs are modal
    // and block the test until something closes them.
    ModalAnswer oPick("DevSelectGroupDlg", [&](QDialog* pDlg) {
        auto* pPicker = static_cast<DevSelectGroupDlg*>(pDlg);
        QAbstractItemModel* pModel = pPicker->Tree()->model();
        // Takes the last top-level row, where the group created above stands. If another group
        // were picked, the channel check at the end would fail.
        pPicker->Tree()->setCurrentIndex(pModel->index(pModel->rowCount() - 1, 0));
        ++nPicked;
        pPicker->OkButton()->click();
    });
    ModalAnswer oEncoder("DevEncodeInfo", [](QDialog* pDlg) {
        auto* pInfo = static_cast<DevEncodeInfo*>(pDlg);
        QCOMPARE(pInfo->OkButton()->text(), QStringLiteral("Add to Group"));
        pInfo->Fields().pUser->setText(QStringLiteral("admin"));
        pInfo->Fields().pPassword->setText(QStringLiteral("Admin@123"));
        pInfo->OkButton()->click();
    });
    // The whole chain of picker and device dialog runs inside trigger(), so the counts can be
    // checked right after the loop without waiting.
    for (QAction* pAction : form.AddMenu()->actions()) {
        if (pAction->text() == QLatin1String("Add to Group..."))
            pAction->trigger();
    }
    QCOMPARE(oEncoder.Shown(), 1);
    QCOMPARE(nPicked, 1);
    CGroupBean stored;
    QCOMPARE(CServiceManager::GetInstance()->GroupGetElement(group.lGroupId, stored), 0);
    // Adding to a group stores the channels of the new device in it. The row in the list has to
    // carry the "Added" mark by then as well.
    QVERIFY(!stored.lstChnId.empty());
    QVERIFY(form.OnlineRows().at(RowOf(form, "192.0.2.41")).bAdded);
}

void tst_DevSearchForm::contextMenu()
{
    MenuForm form;
    Show(form, 2);
    // Without a current row there is no device to act on, so RunMenu() must not be reached at all.
    form.Table()->setCurrentIndex(QModelIndex());
    form.show_OnlineViewContextMenu(QPoint());
    QCOMPARE(form.nMenus, 0);
    form.Table()->setCurrentIndex(form.Model()->index(0, 1));
    form.show_OnlineViewContextMenu(QPoint());
    QCOMPARE(form.lstShown, QStringList{"Access Web Page"});
    // No row is selected again after the mode change: the current row has to survive it for the
    // second menu to appear.
    form.SetSearchMode(0);
    form.show_OnlineViewContextMenu(QPoint());
    QCOMPARE(form.lstShown, (QStringList{"Access Web Page", "Modify IP Address"}));
}

void tst_DevSearchForm::addressChange()
{
    MenuForm form;
    // Set before the form is shown, so that the very first probe already looks for encoders.
    form.SetSearchMode(0);
    Show(form);
    QTRY_VERIFY_WITH_TIMEOUT(RowOf(form, "192.0.2.43") >= 0, 5000);
    // The address change works on the current row, not on the checked ones.
    form.Table()->setCurrentIndex(form.Model()->index(RowOf(form, "192.0.2.43"), 1));
    QString strMask;
    ModalAnswer oAnswer("DevModifyIpAddressDlg", [&strMask](QDialog* pDlg) {
        auto* pAddr = static_cast<DevModifyIpAddressDlg*>(pDlg);
        strMask = pAddr->GetMask();
        pAddr->IpEdit()->setText(QStringLiteral("192.0.2.143"));
        pAddr->GatewayEdit()->setText(QStringLiteral("192.0.2.1"));
        pAddr->UserEdit()->setText(QStringLiteral("admin"));
        pAddr->PasswordEdit()->setText(QStringLiteral("Admin@123"));
        pAddr->OkButton()->click();
    });
    test_notices::Notices oNotices;
    // Makes RunMenu() trigger this entry, so the dialog is opened and answered within the next
    // call.
    form.strRun = QStringLiteral("Modify IP Address");
    form.show_OnlineViewContextMenu(QPoint());
    QCOMPARE(oAnswer.Shown(), 1);
    QCOMPARE(strMask, QStringLiteral("255.255.255.0"));
    QCOMPARE(oNotices.Texts(), QStringList{"Configuration succeeded"});
    // Refreshed: the device answers at its new address.
    QTRY_VERIFY_WITH_TIMEOUT(RowOf(form, "192.0.2.143") >= 0, 5000);
    // Checked only after the new address is listed, when the refreshed list has replaced the old
    // one.
    QCOMPARE(RowOf(form, "192.0.2.43"), -1);
}

void tst_DevSearchForm::addressChangeRefused()
{
    MenuForm form;
    form.SetSearchMode(0);
    Show(form);
    QTRY_VERIFY_WITH_TIMEOUT(RowOf(form, "192.0.2.43") >= 0, 5000);
    form.Table()->setCurrentIndex(form.Model()->index(RowOf(form, "192.0.2.43"), 1));
    ModalAnswer oAnswer("DevModifyIpAddressDlg", [](QDialog* pDlg) {
        auto* pAddr = static_cast<DevModifyIpAddressDlg*>(pDlg);
        pAddr->IpEdit()->setText(QStringLiteral("192.0.2.143"));
        pAddr->GatewayEdit()->setText(QStringLiteral("192.0.2.1"));
        pAddr->UserEdit()->setText(QStringLiteral("admin"));
        // Only the password differs from the accepted case, so the refusal can be put down to it.
        pAddr->PasswordEdit()->setText(QStringLiteral("wrong"));
        pAddr->OkButton()->click();
    });
    test_notices::Notices oNotices;
    // Calls the handler directly, without the context menu, whose path addressChange() covers.
    form.doEditNetworkAddress();
    QCOMPARE(oAnswer.Shown(), 1);
    // The expected text is looked up by its error code, so the test does not depend on the
    // wording.
    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(5013)});
    QVERIFY(RowOf(form, "192.0.2.43") >= 0);
}

void tst_DevSearchForm::proposedMask_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mask");
    QTest::newRow("class A") << "10.1.2.3" << "255.0.0.0";
    QTest::newRow("class B") << "172.16.0.5" << "255.255.0.0";
    QTest::newRow("loopback") << "127.0.0.1" << "255.255.255.0";
    QTest::newRow("class C") << "192.168.1.5" << "255.255.255.0";
}

void tst_DevSearchForm::proposedMask()
{
    QFETCH(QString, ip);
    QFETCH(QString, mask);
    QCOMPARE(DevSearchForm::ProposedMask(ip), mask);
}

// The columns plain and section hold the expected probe flags, and in each row exactly one of them
// is 1.
void tst_DevSearchForm::settingsChooseProbe_data()
{
    QTest::addColumn<bool>("bAuto");
    QTest::addColumn<bool>("bSection");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("plain");
    QTest::addColumn<int>("section");
    QTest::newRow("auto") << true << false << "192.168.0.1" << "192.168.0.255" << 1 << 0;
    QTest::newRow("segment") << false << true << "10.0.0.1" << "10.0.0.9" << 0 << 1;
    // A segment that cannot be searched does not stop discovery: with the start after the end, or
    // with an invalid address as in the next row, the plain probe is used instead.
    QTest::newRow("segment, start after end") << false << true << "10.0.0.9" << "10.0.0.1" << 1 << 0;
    QTest::newRow("segment, bad address") << false << true << "0.0.0.0" << "0.0.0.0" << 1 << 0;
}

void tst_DevSearchForm::settingsChooseProbe()
{
    QFETCH(bool, bAuto);
    QFETCH(bool, bSection);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, plain);
    QFETCH(int, section);
    DiscoverySettings oSet;
    oSet.bAuto = bAuto;
    oSet.bSection = bSection;
    oSet.strStart = start;
    oSet.strEnd = end;
    // ProbeOf() takes only a mode and reads the stored settings itself, so they must be written
    // first, and for the same mode 0.
    oSet.Write(0);
    const SendProbeParam oParam = DevSearchForm::ProbeOf(0);
    QCOMPARE(oParam.bAuto, plain);
    QCOMPARE(oParam.bSection, section);
    // The start address is passed on unchanged even when the plain probe is chosen.
    QCOMPARE(oParam.strStart, start);
}

QTEST_MAIN(tst_DevSearchForm)
#include "tst_devsearch_form.moc"
