// Device discovery in the whole program, in a real X server (xvfb-run): the
// administrator opens page 20 from its home page tile, runs "Auto Search"
// on the camera and recorder list (devices already added marked "Yes",
// devices of other segments not found), filters by type, adds two found
// cameras in a batch (they turn "Added", join the list and reach the live
// page's channel panel), searches one address range, and finds decoders
// from the decoder list. With WC_SHOT_DIR set it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/h45 xvfb-run -a tst_devsearch_e2e_xvfb

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "devmgr/batchaddinfo.h"
#include "devmgr/devdecoder.h"
#include "devmgr/devmanage_form.h"
#include "devmgr/devmanage_tk_form.h"
#include "devmgr/discovery/devsearch_tkform.h"
#include "devmgr/discovery/devsearch_tkmodel.h"
#include "devmgr/discovery/devsearch_tkview.h"
#include "live/live_form.h"
#include "live/live_videochn_panel.h"
#include "svc/servicemanager.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/tree_node_type.h"
#include "trees/treemodel.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/inputs/ipaddress.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/wall/page/modal_answer.h"
#include "tests/xcb_errors.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Drives one running program through six cases that build on each other, in the order Qt Test
// calls the slots, so a later case can't run alone. The first case logs in and leaves the search
// dialog open, the filter case leaves it narrowed to cameras not yet added, and the batch case
// picks from that list, keeps the new ids in m_lstAdded and closes the dialog. The live page case
// reads those ids. Page() and Dialog() look the widgets up afresh at each call, and RowOf() turns
// an address into a row of what a dialog shows.
class tst_DevSearchE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this after each case, a failed one included, so window system errors are
    // looked at while the case that ran is still the current one.
    void cleanup() { xcb_errors::VerifyNone(m_pDlg->GetFrame()); }
    void adminSearchesFromPage20();
    void typeFilterNarrows();
    void batchAddsTwoCameras();
    void addedCamerasReachTheLivePage();
    void rangeReachesAnotherSegment();
    void decoderListFindsDecoders();

private:
    DevManageForm* Page() const;
    // Has no null check: call it only once page 20 has been opened, as adminSearchesFromPage20()
    // does.
    DevSearchTKForm* Dialog() const { return Page()->TKPage()->SearchDialog(); }
    int RowOf(DevSearchTKForm* pDlg, const char* ip) const;

    // Device ids of the two cameras, filled by batchAddsTwoCameras() and read by
    // addedCamerasReachTheLivePage().
    QList<qint64> m_lstAdded;
};

void tst_DevSearchE2e::initTestCase()
{
    // A skip in initTestCase() skips all the cases, not just this function.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    // Installed before the program starts, so errors written during startup are captured too.
    xcb_errors::Install();
    QVERIFY(m_oDir.isValid());
    // The probe's answers come without waiting out their times.
    svc_test::SetDiscoveryWait([](int) {});
    svc_test::SetDevConnectDelay(0);
    QVERIFY(StartProgram());
}

void tst_DevSearchE2e::cleanupTestCase()
{
    // The program ends first, while the test's settings still hold, and the capture is removed
    // last so that errors written during shutdown still reach it.
    EndProgram();
    svc_test::SetDiscoveryWait(nullptr);
    svc_test::SetDevConnectDelay(-1);
    xcb_errors::Uninstall();
}

// Gives null while there is no frame or the frame has no such page, which lets callers poll it
// with QTRY_VERIFY(Page() && ...).
DevManageForm* tst_DevSearchE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<DevManageForm*>(pFrame->GetPage(TAB_PAGE_DEV_MANAGE)) : nullptr;
}

// Searches the shown rows only, so -1 means either not found or hidden by a filter. The index also
// serves as the model's row.
int tst_DevSearchE2e::RowOf(DevSearchTKForm* pDlg, const char* ip) const
{
    for (int i = 0; i < pDlg->Shown().size(); ++i) {
        if (pDlg->Shown().at(i).oBean.strIp == ip)
            return i;
    }
    return -1;
}

void tst_DevSearchE2e::adminSearchesFromPage20()
{
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    QAbstractButton* pTile = app_test::HomeTile(m_pDlg->GetFrame(), PAGE_BTN_DEV_MANAGE);
    QVERIFY(pTile);
    pTile->click();
    QTRY_VERIFY(Page() && Page()->TKPage()->isVisible());
    // The starting count that batchAddsTwoCameras() builds on: 9 devices here, 11 after two are
    // added.
    QCOMPARE(Page()->TKPage()->Devices().size(), 9);
    CustomIconBtn* pAuto = Page()->TKPage()->AutoSearchButton();
    QCOMPARE(pAuto->text(), QStringLiteral("Auto Search"));
    Shot(m_pDlg->GetFrame(), QStringLiteral("h45_1_page20.png"));
    // The search dialog is modal but doesn't hold up this click: the call returns and the case
    // goes on with the dialog open. No search button is pressed, as opening the dialog starts the
    // first search.
    pAuto->click();
    QTRY_VERIFY(Dialog()->isVisible());
    QVERIFY(Dialog()->isModal());
    // Both conditions are needed: "not running" is also true before the search has begun, and rows
    // may appear before it has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!Dialog()->IsTaskRunning() && !Dialog()->Shown().isEmpty(), 10000);
    // The local segment's encoder-side devices; the other segment stays silent.
    QCOMPARE(RowOf(Dialog(), "198.51.100.11"), -1);
    for (const char* ip : {"192.0.2.11", "192.0.2.21", "192.0.2.41", "192.0.2.42", "192.0.2.43", "192.0.2.51"})
        QVERIFY2(RowOf(Dialog(), ip) >= 0, ip);
    OnLineDevTKModel* pModel = Dialog()->Model();
    // Column 1 tells whether the device is already added, column 4 its type.
    QCOMPARE(pModel->index(RowOf(Dialog(), "192.0.2.11"), 1).data().toString(), QStringLiteral("Yes"));
    QCOMPARE(pModel->index(RowOf(Dialog(), "192.0.2.21"), 1).data().toString(), QStringLiteral("Yes"));
    QCOMPARE(pModel->index(RowOf(Dialog(), "192.0.2.41"), 1).data().toString(), QStringLiteral("No"));
    QCOMPARE(pModel->index(RowOf(Dialog(), "192.0.2.41"), 4).data().toString(), QStringLiteral("IPC"));
    QCOMPARE(pModel->index(RowOf(Dialog(), "192.0.2.51"), 4).data().toString(), QStringLiteral("NVR"));
    QVERIFY(Dialog()->View()->isColumnHidden(OnLineDevTKModel::kVersionColumn));
    Shot(Dialog(), QStringLiteral("h45_2_found.png"));
}

void tst_DevSearchE2e::typeFilterNarrows()
{
    QComboBox* pType = Dialog()->TypeBox();
    QCOMPARE(pType->count(), 3);
    // Entries are chosen by their data, not their position, so reordering the box doesn't break
    // the case.
    pType->setCurrentIndex(pType->findData(DEV_SUBTYPE_IPC));
    // Without this check an empty list would let the loop below pass with nothing compared.
    QVERIFY(!Dialog()->Shown().isEmpty());
    for (const COnLineDevItem& item : Dialog()->Shown())
        QCOMPARE(item.oBean.nDevSubType, int(DEV_SUBTYPE_IPC));
    QComboBox* pStatus = Dialog()->StatusBox();
    pStatus->setCurrentIndex(pStatus->findData(0));
    for (const COnLineDevItem& item : Dialog()->Shown())
        QVERIFY(!item.bAdded);
    // This address was marked "Yes" in the case before, so the not-added filter has to drop it.
    QCOMPARE(RowOf(Dialog(), "192.0.2.21"), -1);
    Shot(Dialog(), QStringLiteral("h45_3_not_added_ipc.png"));
}

void tst_DevSearchE2e::batchAddsTwoCameras()
{
    DevSearchTKView* pView = Dialog()->View();
    const int n41 = RowOf(Dialog(), "192.0.2.41");
    const int n42 = RowOf(Dialog(), "192.0.2.42");
    QVERIFY(n41 >= 0 && n42 >= 0);
    // visualRect() is in viewport coordinates, so the clicks go to the viewport and not to the
    // view. The plain click picks the first row and the Ctrl click adds the second to it.
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier,
                      pView->visualRect(Dialog()->Model()->index(n41, 2)).center());
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      pView->visualRect(Dialog()->Model()->index(n42, 2)).center());
    int nChecked = 0;
    for (const COnLineDevItem& item : Dialog()->Shown())
        nChecked += item.bCheck ? 1 : 0;
    // Exactly two checked rows, together with the next check that they are these two, proves that
    // no other row was taken along.
    QCOMPARE(nChecked, 2);
    QVERIFY(Dialog()->Shown().at(n41).bCheck && Dialog()->Shown().at(n42).bCheck);
    Shot(Dialog(), QStringLiteral("h45_4_two_checked.png"));

    int nListed = 0;
    // Must exist before the click below, because the batch dialog blocks that click until it is
    // answered. The device count is carried out in nListed and compared afterwards, since a
    // failing QCOMPARE in here would only leave the lambda, not the case.
    ModalAnswer oAnswer("BatchAddInFo", [this, &nListed](QDialog* pDlg) {
        auto* pBatch = static_cast<BatchAddInFo*>(pDlg);
        nListed = pBatch->DeviceCount();
        pBatch->Fields().pUser->setText(QStringLiteral("admin"));
        pBatch->Fields().pPassword->setText(QStringLiteral("Admin@123"));
        Shot(pBatch, QStringLiteral("h45_5_batch_dialog.png"));
        pBatch->OkButton()->click();
    });
    Dialog()->BatchAddButton()->click();
    QCOMPARE(oAnswer.Shown(), 1);
    QCOMPARE(nListed, 2);
    // The device notice marks both rows 500 ms later; the page lists them.
    QTRY_VERIFY_WITH_TIMEOUT(Dialog()->Shown().at(RowOf(Dialog(), "192.0.2.41")).bAdded
                                 && Dialog()->Shown().at(RowOf(Dialog(), "192.0.2.42")).bAdded,
                             10000);
    QTRY_COMPARE_WITH_TIMEOUT(Page()->TKPage()->Devices().size(), 11, 10000);
    for (const CDeviceBean& dev : Page()->TKPage()->Devices()) {
        if (dev.strIp == "192.0.2.41" || dev.strIp == "192.0.2.42") {
            m_lstAdded << dev.lDevId;
            // The batch gives each camera a name that ends in its address.
            QVERIFY(QString::fromStdString(dev.strName).endsWith(QString::fromStdString(dev.strIp)));
        }
    }
    QCOMPARE(m_lstAdded.size(), 2);
    // Puts both boxes back on their first entry, undoing the choices of typeFilterNarrows().
    Dialog()->StatusBox()->setCurrentIndex(0);
    Dialog()->TypeBox()->setCurrentIndex(0);
    Shot(Dialog(), QStringLiteral("h45_6_added.png"));
    // The dialog is modal, so it has to be gone before the next case uses the home page.
    Dialog()->CloseButton()->click();
    QTRY_VERIFY(!Dialog()->isVisible());
    Shot(m_pDlg->GetFrame(), QStringLiteral("h45_7_page20_after.png"));
}

void tst_DevSearchE2e::addedCamerasReachTheLivePage()
{
    // Guards the loop below, which would pass without checking anything if the batch case had
    // failed and left the list empty.
    QCOMPARE(m_lstAdded.size(), 2);
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pLive = app_test::OpenFromHome<LiveForm>(pFrame, PAGE_BTN_LIVE, TAB_PAGE_LIVE1);
    QVERIFY(pLive);
    TreeModel* pModel = pLive->GetChannelPanel()->GetModel();
    // The tree is asked for a channel id, not a device id: channel 1 of each new camera. The
    // search is repeated because the panel may get the node later.
    for (qint64 lDevId : qAsConst(m_lstAdded))
        QTRY_VERIFY_WITH_TIMEOUT(pModel->FindItem(QVariant(MakeChnId(1, lDevId)), TREE_NODE_CAMERA), 10000);
    Shot(pFrame, QStringLiteral("h45_8_live_panel.png"), 300);
    // Goes back to page 20, whose buttons the next case clicks.
    QVERIFY(app_test::OpenFromHome<DevManageForm>(pFrame, PAGE_BTN_DEV_MANAGE, TAB_PAGE_DEV_MANAGE));
}

void tst_DevSearchE2e::rangeReachesAnotherSegment()
{
    Page()->TKPage()->AutoSearchButton()->click();
    QTRY_VERIFY(Dialog()->isVisible());
    // Lets the search started by opening the dialog finish first, so its results can't mix with
    // those of the range.
    QTRY_VERIFY_WITH_TIMEOUT(!Dialog()->IsTaskRunning(), 10000);
    Dialog()->StartEdit()->setText(QStringLiteral("198.51.100.1"));
    QCOMPARE(Dialog()->EndEdit()->GetPartText(0), QStringLiteral("198"));
    QCOMPARE(Dialog()->EndEdit()->GetPartText(2), QStringLiteral("100"));
    Dialog()->EndEdit()->SetPartText(QStringLiteral("254"), 3);
    Dialog()->SearchButton()->click();
    // Waits for the row and not for the task to stop, which could already look true before the new
    // search begins.
    QTRY_VERIFY_WITH_TIMEOUT(RowOf(Dialog(), "198.51.100.11") >= 0, 10000);
    QTRY_VERIFY(!Dialog()->IsTaskRunning());
    // The earlier results must be replaced, not added to: this address was found in the local
    // segment but lies outside the range.
    QCOMPARE(RowOf(Dialog(), "192.0.2.41"), -1);
    QVERIFY(RowOf(Dialog(), "198.51.100.21") >= 0);
    Shot(Dialog(), QStringLiteral("h45_9_range.png"));
    Dialog()->StartEdit()->setText(QStringLiteral("0.0.0.0"));
    Dialog()->EndEdit()->setText(QStringLiteral("0.0.0.0"));
    Dialog()->CloseButton()->click();
    QTRY_VERIFY(!Dialog()->isVisible());
}

void tst_DevSearchE2e::decoderListFindsDecoders()
{
    Page()->ShowKind(1);
    DevDecoder* pDecoders = Page()->DecoderPage();
    QTRY_VERIFY(pDecoders->isVisible());
    pDecoders->AutoSearchBtn()->click();
    // The decoder list has a search dialog of its own, which is why RowOf() takes the dialog as a
    // parameter.
    DevSearchTKForm* pDlg = pDecoders->SearchDialog();
    QTRY_VERIFY(pDlg->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!pDlg->IsTaskRunning() && pDlg->Shown().size() == 3, 10000);
    // One type entry and a visible version column set this dialog apart from the camera and
    // recorder one, which has three entries and hides the column.
    QCOMPARE(pDlg->TypeBox()->count(), 1);
    QVERIFY(!pDlg->View()->isColumnHidden(OnLineDevTKModel::kVersionColumn));
    QVERIFY(pDlg->Shown().at(RowOf(pDlg, "192.0.2.31")).bAdded);
    QCOMPARE(pDlg->Model()->index(RowOf(pDlg, "192.0.2.35"), 4).data().toString(), QStringLiteral("Output Node"));
    Shot(pDlg, QStringLiteral("h45_10_decoders.png"));
    pDlg->CloseButton()->click();
    QTRY_VERIFY(!pDlg->isVisible());
}

QTEST_MAIN(tst_DevSearchE2e)
#include "tst_devsearch_e2e_xvfb.moc"
