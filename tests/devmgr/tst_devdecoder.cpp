// The decoder list page: its load and count, the keyword filter across
// reloads, rights by permission 32, and a delete that fails and then works.

#include "devmgr/decoder_devmodelex.h"
#include "devmgr/devdecoder.h"
#include "devmgr/devmanage_form.h"
#include "devmgr/devmanage_tk_form.h"

#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "widgets/buttons/customiconbtn.h"

#include "tests/demo_service.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "tests/wall/page/modal_answer.h"
#include "tests/stays_still.h"

#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QtTest>

// Builds the decoder page, and in the last slot its host form, against a demo service and checks
// how each follows that service. Qt Test runs init() before each test slot and cleanup() after it,
// so every slot has its own service start and administrator login. The slots then change things
// through the service or its test seams and read the result from the page's device list, model,
// view and count label. Changes that come as events are waited for with retries, because the page
// reloads after the call that caused them. The expected counts rest on the demo data holding two
// decoders.
class tst_DevDecoder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loadsDecoders();
    void filterStaysAfterReload();
    void failedLoadEmptiesTable();
    void rightsFromSession();
    void deleteFailsThenWorks();
    void hostStack();

private:
    demo_service::Fixture m_oSvc;
};

void tst_DevDecoder::init()
{
    // The login needs a running service, so the start comes first. If either check fails, Qt Test
    // does not run the test slot.
    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_DevDecoder::cleanup()
{
    m_oSvc.Stop();
}

void tst_DevDecoder::loadsDecoders()
{
    DevDecoder page;
    QCOMPARE(page.Devices().size(), 2);
    QCOMPARE(page.CountLabel()->text(), QStringLiteral("Managed Device(2)"));
    for (const CDeviceBean& dev : page.Devices())
        QCOMPARE(dev.bDecoder, 1);
}

void tst_DevDecoder::filterStaysAfterReload()
{
    DevDecoder page;
    // The filter hides rows and leaves Devices() whole: the loops below still go over both devices
    // and count one visible row. They take row i as device i.
    page.onFilter(QStringLiteral("decoder 2"));
    QTableView* pView = reinterpret_cast<QTableView*>(page.View());
    int nShown = 0;
    for (int i = 0; i < page.Devices().size(); ++i)
        nShown += pView->isRowHidden(i) ? 0 : 1;
    QCOMPARE(nShown, 1);
    // Taken before the event, so the wait below can tell the new load from the one already done.
    // Without that wait the second row count could still see the old table.
    const int nLoads = page.LoadCount();
    svc_test::InjectEvent(CEventBean(EVENT_DEVICES_CHANGED, 0, 0, 0), EVENT_GROUP_DEVICE);
    QVERIFY(svc_test::WaitForEvents());
    QTRY_COMPARE(page.LoadCount(), nLoads + 1);
    nShown = 0;
    for (int i = 0; i < page.Devices().size(); ++i)
        nShown += pView->isRowHidden(i) ? 0 : 1;
    QCOMPARE(nShown, 1);
}

void tst_DevDecoder::failedLoadEmptiesTable()
{
    test_notices::Notices oNotices;
    DevDecoder page;
    QCOMPARE(page.Model()->rowCount(), 2);
    // Set after the page has loaded its two rows, so only the explicit LoadDevices() meets error
    // 1001. The final 1 limits the failure to one call; deleteFailsThenWorks() relies on this too.
    svc_test::FailOperation("DevGetDeviceList", 1001, 1);
    page.LoadDevices();
    QCOMPARE(page.Model()->rowCount(), 0);
    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(1001)});
    // The label keeps the count of the last load that worked, so it still says 2 over an empty
    // table.
    QCOMPARE(page.CountLabel()->text(), QStringLiteral("Managed Device(2)"));
}

void tst_DevDecoder::rightsFromSession()
{
    DevDecoder page;
    page.UpdateRights();
    QVERIFY(page.AddBtn()->isEnabled());
    CServiceManager::GetInstance()->SessionLogout();
    QCOMPARE(CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, "operator", "Operator@123",
                                                          LOGIN_FORM_SERVER, std::string()),
             0);
    // The page was built under the administrator, so the rights are read again for the new session
    // before the buttons are checked.
    page.UpdateRights();
    QVERIFY(!page.AddBtn()->isEnabled());
    QVERIFY(!page.DelBtn()->isEnabled());
    QCOMPARE(page.DelBtn()->toolTip(), QStringLiteral("No Rights"));
    // Neither the edit nor the delete opens anything.
    page.Model()->setData(page.Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    // Both watchers must exist before the handlers run. If a dialog did open, this one would
    // reject it, and the slot would fail on the count instead of hanging in a modal loop.
    ModalAnswer oAnswer("DevDecoderInfo", [](QDialog* pDlg) { pDlg->reject(); });
    MessageBoxWatcher oBoxes(true);
    // The slots are called directly because a click on a disabled button does nothing, which would
    // leave the handlers' own refusal untested.
    page.on_btnEdit_clicked();
    page.on_btnDel_clicked();
    // Gives a dialog that opens late time to show up before the zero counts are taken.
    test_wait::StaysStill(50);
    QCOMPARE(oAnswer.Shown(), 0);
    QVERIFY(oBoxes.texts.isEmpty());
}

void tst_DevDecoder::deleteFailsThenWorks()
{
    test_notices::Notices oNotices;
    MessageBoxWatcher oYes(true);
    DevDecoder page;
    page.UpdateRights();
    // A decoder that drives no wall.
    std::list<CDeviceBean> lst(1);
    lst.front().strName = "Spare";
    lst.front().strIp = "192.0.2.40";
    lst.front().nPort = 6000;
    lst.front().bDecoder = 1;
    // The add must write the new id back into lst; the row search below compares with it.
    QCOMPARE(CServiceManager::GetInstance()->DevAddElement(lst), 0);
    QVERIFY(svc_test::WaitForEvents());
    QTRY_COMPARE(page.Devices().size(), 3);
    // The row is looked up by id, as the place of a new device in the list is not assumed. Left at
    // -1 it would give an invalid index, and nothing would be checked for the delete.
    int nRow = -1;
    for (int i = 0; i < page.Devices().size(); ++i) {
        if (page.Devices().at(i).lDevId == lst.front().lDevId)
            nRow = i;
    }
    page.Model()->setData(page.Model()->index(nRow, 0), Qt::Checked, Qt::CheckStateRole);
    svc_test::FailOperation("DevDelElements", 1001, 1);
    page.on_btnDel_clicked();
    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(1001)});
    // The failed delete keeps the row checked, so the second call needs no new selection.
    QCOMPARE(page.Model()->CheckedIds().size(), 1);
    page.on_btnDel_clicked();
    QVERIFY(page.Model()->CheckedIds().isEmpty());
    QVERIFY(svc_test::WaitForEvents());
    QTRY_COMPARE(page.Devices().size(), 2);
}

void tst_DevDecoder::hostStack()
{
    DevManageForm host;
    QCOMPARE(host.TKPage()->objectName(), QStringLiteral("oPageIPCNVR"));
    QCOMPARE(host.DecoderPage()->objectName(), QStringLiteral("oPageDecode"));
    // QCOMPARE wants both sides of one type, hence the casts to QWidget*.
    QCOMPARE(host.Stack()->currentWidget(), static_cast<QWidget*>(host.TKPage()));
    host.KindList()->setCurrentRow(1);
    QCOMPARE(host.Stack()->currentWidget(), static_cast<QWidget*>(host.DecoderPage()));
    QCOMPARE(host.KindList()->item(1)->text(), QStringLiteral("Output Node"));
    host.InitPage();
    QVERIFY(host.DecoderPage()->AddBtn()->isEnabled());
}

QTEST_MAIN(tst_DevDecoder)
#include "tst_devdecoder.moc"
