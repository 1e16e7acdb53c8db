// The device search dialog on the demo service: the type list per search,
// the status and type filters, the hidden input nodes, the address range
// and its refusal, the rows checked for an add, the header's check-all, the
// add dialog that fits the search, and the outcome of a batch add (added
// rows turn "Added"; a refused batch says why and changes nothing).

#include "devmgr/batchaddinfo.h"
#include "devmgr/devdecoder_info.h"
#include "devmgr/devencode_info.h"
#include "devmgr/discovery/devsearch_tkform.h"
#include "devmgr/discovery/devsearch_tkmodel.h"
#include "devmgr/discovery/devsearch_tkview.h"

#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/inputs/ipaddress.h"

#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "tests/wall/page/modal_answer.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QtTest>

namespace {

// The list keeps row order, so comparing it with a fixed list checks the order of the rows as well
// as which ones are there.
QStringList ShownIps(const DevSearchTKForm& dlg)
{
    QStringList out;
    for (const COnLineDevItem& item : dlg.Shown())
        out << QString::fromStdString(item.oBean.strIp);
    return out;
}

QStringList Texts(const QComboBox* pBox)
{
    QStringList out;
    for (int i = 0; i < pBox->count(); ++i)
        out << pBox->itemText(i);
    return out;
}

// Returns the index within Shown() of the first row with this address, or -1 if the search or the
// filters left it out. The index holds only until the rows change, so the tests look it up afresh
// each time.
int RowOf(const DevSearchTKForm& dlg, const char* ip)
{
    for (int i = 0; i < dlg.Shown().size(); ++i) {
        if (dlg.Shown().at(i).oBean.strIp == ip)
            return i;
    }
    return -1;
}

// Answers the batch add dialog with the demo devices' login and OK.
void AnswerBatchLogin(QDialog* pDlg)
{
    // The cast is unchecked, so this function may only be handed to a ModalAnswer made for
    // "BatchAddInFo", as both uses below do.
    auto* pBatch = static_cast<BatchAddInFo*>(pDlg);
    pBatch->Fields().pUser->setText(QStringLiteral("admin"));
    pBatch->Fields().pPassword->setText(QStringLiteral("Admin@123"));
    // click() runs the connected slots at once, so both fields have to be filled before it.
    pBatch->OkButton()->click();
}

} // namespace

// Qt calls init() and cleanup() around each test and around each row of a data table, so every row
// starts with a new login and a new dialog. A slot ending in _data fills the table for the slot of
// the same name without that ending.
class tst_DevSearchTKForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void typeListPerSearch_data();
    void typeListPerSearch();
    void searchAgainKeepsType();
    void filters_data();
    void filters();
    void inputNodesHidden();
    void rangeSearch_data();
    void rangeSearch();
    void addressesShareSegment();
    void checkedRowsSkipAdded();
    void nothingCheckedSaysSo();
    void headerChecksAllInTurn();
    void batchOpensFittingDialog_data();
    void batchOpensFittingDialog();
    void batchAddTurnsRowsAdded();
    void refusedBatchSaysWhy();
    void enterDoesNotClose();

private:
    // Searches and waits until the worker has ended.
    void Search(int nClass, int nMask);
    void Check(const char* ip);

    // Declared before the dialog because members are destroyed in reverse order: the dialog goes
    // first even if cleanup() did not run.
    demo_service::Fixture m_oSvc;
    std::unique_ptr<DevSearchTKForm> m_pDlg;
};

// A failed QCOMPARE leaves init() early, and Qt then skips the test function, so the tests can
// take m_pDlg as set. The dialog is made last, once the service runs and the admin is logged in.
void tst_DevSearchTKForm::init()
{
    // These settings are made through free functions, not through the fixture, so cleanup() has to
    // undo them itself.
    svc_test::SetDiscoveryWait([](int) {});
    svc_test::SetDevConnectDelay(0);
    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    m_pDlg.reset(new DevSearchTKForm);
}

void tst_DevSearchTKForm::cleanup()
{
    // The dialog has to go before the service stops, since it searches and adds through that
    // service.
    m_pDlg.reset();
    m_oSvc.Stop();
    svc_test::SetDiscoveryWait(nullptr);
    svc_test::SetDevConnectDelay(-1);
}

// The tests use three pairs: class 1 with mask 8 for decoders, 0 with -1 for IPC and NVR, and 0
// with 16 for encoders.
void tst_DevSearchTKForm::Search(int nClass, int nMask)
{
    m_pDlg->StartSearch(nClass, nMask);
    // The macro keeps the event loop turning while it polls, so signals from the worker still
    // reach the dialog during the wait.
    QTRY_VERIFY_WITH_TIMEOUT(!m_pDlg->IsTaskRunning(), 10000);
    // One more pass takes in events that may have been queued just as the worker ended, before the
    // caller reads the rows.
    QCoreApplication::processEvents();
}

void tst_DevSearchTKForm::Check(const char* ip)
{
    const int nRow = RowOf(*m_pDlg, ip);
    QVERIFY2(nRow >= 0, ip);
    // Goes through the model as a check box in the view would. The result of setData() is not
    // looked at, because some tests call this on an added row on purpose.
    m_pDlg->Model()->setData(m_pDlg->Model()->index(nRow, 0), Qt::Checked, Qt::CheckStateRole);
}

void tst_DevSearchTKForm::typeListPerSearch_data()
{
    QTest::addColumn<int>("devClass");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<bool>("versionShown");
    // Only the decoder search has device class 1 and shows the version column. The other two share
    // class 0 and differ in the mask, which decides whether NVR and IPC appear as types.
    QTest::newRow("decoders") << 1 << 8 << QStringList{"All"} << true;
    QTest::newRow("IPC and NVR") << 0 << -1 << QStringList{"All", "NVR", "IPC"} << false;
    QTest::newRow("encoders") << 0 << 16 << QStringList{"All"} << false;
}

void tst_DevSearchTKForm::typeListPerSearch()
{
    QFETCH(int, devClass);
    QFETCH(int, mask);
    QFETCH(QStringList, types);
    QFETCH(bool, versionShown);
    Search(devClass, mask);
    QCOMPARE(Texts(m_pDlg->TypeBox()), types);
    QCOMPARE(!m_pDlg->View()->isColumnHidden(OnLineDevTKModel::kVersionColumn), versionShown);
    for (const COnLineDevItem& item : m_pDlg->Shown())
        QCOMPARE(item.oBean.nDevClass, devClass);
    // The loop above also passes on an empty list, so this makes sure there were rows to look at.
    QVERIFY(!m_pDlg->Shown().isEmpty());
}

void tst_DevSearchTKForm::searchAgainKeepsType()
{
    Search(0, -1);
    // The entry is looked up by its data, since its position depends on the list the last search
    // built.
    m_pDlg->TypeBox()->setCurrentIndex(m_pDlg->TypeBox()->findData(DEV_SUBTYPE_NVR));
    Search(0, -1);
    QCOMPARE(m_pDlg->TypeBox()->currentData().toInt(), int(DEV_SUBTYPE_NVR));
    // Checking the rows too shows that the kept type is still applied to the new results, not
    // merely displayed in the box.
    QCOMPARE(ShownIps(*m_pDlg), (QStringList{"192.0.2.11", "192.0.2.51"}));
    // The encoder search has no NVR entry: back to "All".
    Search(0, 16);
    QCOMPARE(m_pDlg->TypeBox()->currentData().toInt(), 0);
}

void tst_DevSearchTKForm::filters_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("ips");
    // This is the order in which the dialog lists the rows, not address order: .41 comes before
    // .11. The expected lists below keep it.
    const QStringList all{"192.0.2.21", "192.0.2.41", "192.0.2.11", "192.0.2.42",
                          "192.0.2.43", "192.0.2.51", "192.0.2.61", "192.0.2.71"};
    QTest::newRow("all") << 2 << 0 << all;
    QTest::newRow("added") << 1 << 0 << QStringList{"192.0.2.21", "192.0.2.11"};
    QTest::newRow("not added") << 0 << 0
                               << QStringList{"192.0.2.41", "192.0.2.42", "192.0.2.43", "192.0.2.51", "192.0.2.61",
                                              "192.0.2.71"};
    // Type 2 gives five rows and the two NVRs are .11 and .51. The eighth device, .61, is an
    // encoder and shows up under "All" only.
    QTest::newRow("IPC") << 2 << 2 << QStringList{"192.0.2.21", "192.0.2.41", "192.0.2.42", "192.0.2.43", "192.0.2.71"};
    QTest::newRow("IPC not added") << 0 << 2 << QStringList{"192.0.2.41", "192.0.2.42", "192.0.2.43", "192.0.2.71"};
    QTest::newRow("NVR added") << 1 << 1 << QStringList{"192.0.2.11"};
}

void tst_DevSearchTKForm::filters()
{
    QFETCH(int, status);
    QFETCH(int, type);
    QFETCH(QStringList, ips);
    Search(0, -1);
    // A row has to pass both filters. For status 0 with type 2, .21 and .11 drop out as added,
    // then .51 and .61 as not IPC, which leaves four of the eight.
    m_pDlg->StatusBox()->setCurrentIndex(m_pDlg->StatusBox()->findData(status));
    m_pDlg->TypeBox()->setCurrentIndex(m_pDlg->TypeBox()->findData(type));
    QCOMPARE(ShownIps(*m_pDlg), ips);
    // The model and Shown() must agree on the row count, because the tests use an index from one
    // to address the other.
    QCOMPARE(m_pDlg->Model()->rowCount(), ips.size());
    for (const COnLineDevItem& item : m_pDlg->Shown())
        QVERIFY(!item.bCheck);
}

void tst_DevSearchTKForm::inputNodesHidden()
{
    // Set before the search, so the rows are built with the encoders already left out.
    m_pDlg->SetShowEncoders(false);
    Search(0, -1);
    QCOMPARE(RowOf(*m_pDlg, "192.0.2.61"), -1);
    // Status 0 is one that .61 would match, so a rebuild of the list from everything found could
    // bring it back here.
    m_pDlg->StatusBox()->setCurrentIndex(m_pDlg->StatusBox()->findData(0));
    QCOMPARE(RowOf(*m_pDlg, "192.0.2.61"), -1);
    // It was found all the same.
    bool bFound = false;
    // All() holds the search result before the filters, which is why the hidden node can still be
    // found in it.
    for (const CDiscoveryBean& b : m_pDlg->All())
        bFound = bFound || b.strIp == "192.0.2.61";
    QVERIFY(bFound);
}

void tst_DevSearchTKForm::rangeSearch_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QStringList>("ips");
    QTest::newRow("no range") << "0.0.0.0" << "0.0.0.0" << ""
                              << QStringList{"192.0.2.31", "192.0.2.35", "192.0.2.37"};
    // The search without a range does not list this device, so a range does more than narrow the
    // usual result: it reaches another segment.
    QTest::newRow("other segment") << "198.51.100.1" << "198.51.100.254" << "" << QStringList{"198.51.100.31"};
    QTest::newRow("one address") << "192.0.2.35" << "192.0.2.35" << "" << QStringList{"192.0.2.35"};
    QTest::newRow("start after end") << "192.0.2.200" << "192.0.2.10" << "Start IP should be less than end IP."
                                     << QStringList{"192.0.2.31", "192.0.2.35", "192.0.2.37"};
    QTest::newRow("zero first octet") << "0.0.2.1" << "0.0.2.9" << "Invalid IP."
                                      << QStringList{"192.0.2.31", "192.0.2.35", "192.0.2.37"};
}

void tst_DevSearchTKForm::rangeSearch()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, notice);
    QFETCH(QStringList, ips);
    // The click further down passes no class or mask, so this first search also settles what kind
    // of device is looked for. It gives a refused range some rows to leave in place as well.
    Search(1, 8);
    // The two fields mirror their first three parts. In each data row both addresses share those
    // parts, so filling one field cannot spoil the other.
    m_pDlg->StartEdit()->setText(start);
    m_pDlg->EndEdit()->setText(end);
    // Created after the first search, so it captures only what the button's search reports.
    test_notices::Notices oNotices;
    m_pDlg->SearchButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!m_pDlg->IsTaskRunning(), 10000);
    QCoreApplication::processEvents();
    // No notice means an empty list, not a list holding one empty text.
    QCOMPARE(oNotices.Texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
    QCOMPARE(ShownIps(*m_pDlg), ips);
}

// Parts count from 0. Parts 0 to 2 are mirrored in both directions, while part 3 belongs to each
// field alone.
void tst_DevSearchTKForm::addressesShareSegment()
{
    m_pDlg->StartEdit()->SetPartText(QStringLiteral("10"), 0);
    m_pDlg->StartEdit()->SetPartText(QStringLiteral("1"), 1);
    m_pDlg->StartEdit()->SetPartText(QStringLiteral("2"), 2);
    QCOMPARE(m_pDlg->EndEdit()->GetPartText(0), QStringLiteral("10"));
    QCOMPARE(m_pDlg->EndEdit()->GetPartText(1), QStringLiteral("1"));
    QCOMPARE(m_pDlg->EndEdit()->GetPartText(2), QStringLiteral("2"));
    m_pDlg->EndEdit()->SetPartText(QStringLiteral("30"), 1);
    QCOMPARE(m_pDlg->StartEdit()->GetPartText(1), QStringLiteral("30"));
    m_pDlg->EndEdit()->SetPartText(QStringLiteral("99"), 3);
    // Nothing in this test writes the start field's last part, so it stays empty unless the 99 was
    // mirrored by mistake.
    QVERIFY(m_pDlg->StartEdit()->GetPartText(3).isEmpty());
}

void tst_DevSearchTKForm::checkedRowsSkipAdded()
{
    Search(0, -1);
    Check("192.0.2.21"); // added: no check box
    // Checked in the reverse of row order, so the order of the result below cannot come from the
    // order of checking.
    Check("192.0.2.71");
    Check("192.0.2.41");
    // An added row shows no check box.
    QVERIFY(!m_pDlg->Model()->index(RowOf(*m_pDlg, "192.0.2.21"), 0).data(Qt::CheckStateRole).isValid());
    std::list<CDeviceBean> lst;
    test_notices::Notices oNotices;
    m_pDlg->GetCheckedDevices(lst);
    QVERIFY(oNotices.Texts().isEmpty());
    // Three rows were checked but only two come back, as the added one is left out.
    QCOMPARE(int(lst.size()), 2);
    // In row order: the camera at .41 answered before the GB28181 one.
    const CDeviceBean& ipc = lst.front();
    QCOMPARE(QString::fromStdString(ipc.strIp), QStringLiteral("192.0.2.41"));
    // The name ends in the address after an underscore.
    QCOMPARE(QString::fromStdString(ipc.strName), QStringLiteral("IPC-DOME-4M_192.0.2.41"));
    QCOMPARE(ipc.nDevType, int(DEV_SUBTYPE_IPC));
    QCOMPARE(ipc.bDecoder, 0);
    const CDeviceBean& gb = lst.back();
    // The GB28181 device is told apart by its protocol value and carries its 20-digit device id.
    // 5060 is the standard port of SIP, on which GB28181 signalling runs.
    QCOMPARE(gb.nProtocol, 2);
    QCOMPARE(QString::fromStdString(gb.strDevId), QStringLiteral("34020000001320000071"));
    QCOMPARE(gb.nPort, 5060);
}

void tst_DevSearchTKForm::nothingCheckedSaysSo()
{
    Search(0, -1);
    // Checking only an added row has to count as checking nothing.
    Check("192.0.2.21");
    // Stands ready to reject a dialog that should not come up, since a modal one would otherwise
    // block the click. Shown() being 0 afterwards proves that none opened.
    ModalAnswer oAnswer("QDialog", [](QDialog* pDlg) { pDlg->reject(); });
    test_notices::Notices oNotices;
    m_pDlg->BatchAddButton()->click();
    QCOMPARE(oNotices.Texts(), QStringList{"Please select one or more devices."});
    QCOMPARE(oAnswer.Shown(), 0);
}

void tst_DevSearchTKForm::headerChecksAllInTurn()
{
    Search(0, -1);
    // Counts the flag in the items, not visible check boxes, so added rows count as well and the
    // total can reach the full row count.
    auto nChecked = [this] {
        int n = 0;
        for (const COnLineDevItem& item : m_pDlg->Shown())
            n += item.bCheck ? 1 : 0;
        return n;
    };
    const int nRows = m_pDlg->Shown().size();
    m_pDlg->onOnlineTableViewHeaderClicked(0);
    QCOMPARE(nChecked(), nRows);
    m_pDlg->onOnlineTableViewHeaderClicked(0);
    QCOMPARE(nChecked(), 0);
    m_pDlg->onOnlineTableViewHeaderClicked(0);
    QCOMPARE(nChecked(), nRows);
    // Only column 0 toggles. All rows are checked at this point, so a toggle by column 3 would
    // show as a count of 0.
    m_pDlg->onOnlineTableViewHeaderClicked(3);
    QCOMPARE(nChecked(), nRows);
}

void tst_DevSearchTKForm::batchOpensFittingDialog_data()
{
    QTest::addColumn<int>("devClass");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("decoders") << 1 << 8 << "192.0.2.35" << "DevDecoderInfo";
    QTest::newRow("IPC and NVR") << 0 << -1 << "192.0.2.41" << "BatchAddInFo";
    QTest::newRow("encoders") << 0 << 16 << "192.0.2.61" << "DevEncodeInfo";
}

void tst_DevSearchTKForm::batchOpensFittingDialog()
{
    QFETCH(int, devClass);
    QFETCH(int, mask);
    QFETCH(QString, ip);
    QFETCH(QString, dialog);
    Search(devClass, mask);
    Check(ip.toLatin1().constData());
    QString strShown;
    // Kept in a named variable so that the pointer passed to oAnswer stays valid: oAnswer is
    // declared later and therefore destroyed first.
    const QByteArray cls = dialog.toLatin1();
    ModalAnswer oAnswer(cls.constData(), [&strShown](QDialog* pDlg) {
        strShown = QString::fromLatin1(pDlg->metaObject()->className());
        pDlg->reject();
    });
    // The click returns only after the modal dialog has been rejected, so the results can be
    // checked straight away.
    m_pDlg->BatchAddButton()->click();
    QCOMPARE(oAnswer.Shown(), 1);
    QCOMPARE(strShown, dialog);
}

void tst_DevSearchTKForm::batchAddTurnsRowsAdded()
{
    Search(0, -1);
    Check("192.0.2.41");
    Check("192.0.2.51");
    ModalAnswer oAnswer("BatchAddInFo", AnswerBatchLogin);
    test_notices::Notices oNotices;
    m_pDlg->BatchAddButton()->click();
    QCOMPARE(oAnswer.Shown(), 1);
    // The macro evaluates this condition anew on each poll, so the rows are looked up again each
    // time and a rebuilt list does no harm.
    QTRY_VERIFY_WITH_TIMEOUT(m_pDlg->Shown().at(RowOf(*m_pDlg, "192.0.2.41")).bAdded
                                 && m_pDlg->Shown().at(RowOf(*m_pDlg, "192.0.2.51")).bAdded,
                             5000);
    // This row was never checked, so the batch must not mark it.
    QVERIFY(!m_pDlg->Shown().at(RowOf(*m_pDlg, "192.0.2.42")).bAdded);
    QVERIFY(oNotices.Texts().isEmpty());
    CDeviceBean probe;
    probe.strIp = "192.0.2.51";
    probe.nPort = 8000;
    // Address and port are enough for the lookup. 7 is the answer for a stored device; the refused
    // batch below gets 0 for one that is not stored.
    QCOMPARE(CServiceManager::GetInstance()->DevCheckExist(probe), 7);
    // The filter's source follows too: "Added" now lists them.
    m_pDlg->StatusBox()->setCurrentIndex(m_pDlg->StatusBox()->findData(1));
    QCOMPARE(ShownIps(*m_pDlg), (QStringList{"192.0.2.21", "192.0.2.41", "192.0.2.11", "192.0.2.51"}));
}

void tst_DevSearchTKForm::refusedBatchSaysWhy()
{
    Search(0, -1);
    Check("192.0.2.41");
    Check("192.0.2.42");
    // Has to be armed before the click, because the click starts the add.
    svc_test::FailOperation("DevAddElement", 2032);
    ModalAnswer oAnswer("BatchAddInFo", AnswerBatchLogin);
    test_notices::Notices oNotices;
    m_pDlg->BatchAddButton()->click();
    QCOMPARE(oAnswer.Shown(), 1);
    // The add runs as a task that may outlast the click, so the notice is read only once it has
    // ended.
    QTRY_VERIFY_WITH_TIMEOUT(!m_pDlg->IsTaskRunning(), 5000);
    QCOMPARE(oNotices.Texts(), QStringList{TxtErrCode::GetInstance()->GetErrText(2032)});
    // Lifted before the service is asked again, so the lookup below runs without the injected
    // failure.
    svc_test::ClearFailures();
    CDeviceBean probe;
    probe.strIp = "192.0.2.41";
    probe.nPort = 80;
    QCOMPARE(CServiceManager::GetInstance()->DevCheckExist(probe), 0);
    QVERIFY(!m_pDlg->Shown().at(RowOf(*m_pDlg, "192.0.2.41")).bAdded);
}

void tst_DevSearchTKForm::enterDoesNotClose()
{
    m_pDlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pDlg.get()));
    // Qt has separate codes for the main Return key and the keypad's Enter. By default QDialog
    // lets both press its default button, so both are tried.
    QTest::keyClick(m_pDlg.get(), Qt::Key_Return);
    QTest::keyClick(m_pDlg.get(), Qt::Key_Enter);
    QVERIFY(m_pDlg->isVisible());
    m_pDlg->CloseButton()->click();
    QVERIFY(!m_pDlg->isVisible());
    // The close button ends the dialog as accepted, not rejected, and result() keeps that value
    // after the window is hidden.
    QCOMPARE(m_pDlg->result(), int(QDialog::Accepted));
}

// The test class is declared in this .cpp, so moc's output has to be included here, after the
// class, or its meta-object code would be missing at link time.
QTEST_MAIN(tst_DevSearchTKForm)
#include "tst_devsearch_tkform.moc"
