// The cloud device entry of device management in the whole program in a
// real X server, as admin: login with "Auto Login", the account bar and the
// two managed lists, the details window (management, the status filter, add
// by register code, rename with sync, share and the sharing records), time
// sync on the page, the managed devices among the installation's encoders,
// and the automatic login of a new page. With WC_SHOT_DIR set: cloud_*.png.

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "devmgr/cloud/cloud_models.h"
#include "devmgr/cloud/devcloud.h"
#include "devmgr/cloud/devcloud_detail.h"
#include "devmgr/cloud/devcloud_info.h"
#include "devmgr/cloud/devcloud_list.h"
#include "devmgr/cloud/devcloud_login.h"
#include "devmgr/cloud/devcloud_shareinfo.h"
#include "devmgr/cloud/devcloud_sharelist.h"
#include "devmgr/cloud/devcloud_threads.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/inputs/mulitlineedit.h"
#include "devmgr/devmanage_form.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/tab_page.h"
#include "trees/searchedit.h"
#include "widgets/buttons/module_btn.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/cloud/cloud_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/wall/page/modal_answer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

namespace {

// The cloud ids the tests use to find devices, so no check depends on a row position. At first
// login the Lobby is managed, while the Dock, the Office and the Kiosk are not; detailsWindow
// changes that, and the later tests build on its result.
constexpr qint64 kLobby = 7700000001;
constexpr qint64 kDock = 7700000004;
constexpr qint64 kOffice = 7700000005;
constexpr qint64 kKiosk = 7700000003;     // offline

// Answers a message box by clicking its btnOk. The result of findChild is used directly, so the
// dialog must contain a button with that object name.
void yes(QDialog* pDlg)
{
    pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
}

// Counts the rows the table really shows. Filters hide rows and leave them in the list, so
// GetDevCount alone would not show their effect. Table row r and DeviceAt(r) are taken to be the
// same device.
int visibleRows(DevCloudList* pList)
{
    int n = 0;
    for (int r = 0; r < pList->GetDevCount(); ++r)
        n += pList->Table()->isRowHidden(r) ? 0 : 1;
    return n;
}

// Looks the device up by id and reads its nManaged mark. An id that is not in the list gives false
// too, the same as a listed device that is not managed.
bool managed(DevCloudList* pList, qint64 id)
{
    for (int r = 0; r < pList->GetDevCount(); ++r) {
        if (pList->DeviceAt(r)->lDevId == id)
            return pList->DeviceAt(r)->nManaged != 0;
    }
    return false;
}

// Presses the confirming button of a cloud dialog. The page's own login button has the same object
// name, so the search must start at the dialog and not at a common parent.
void clickOk(QDialog* pDlg)
{
    pDlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
}

} // namespace

// Qt Test runs the slots in the order of declaration, and here that order matters. The first test
// opens the page, logs in and stores the account, detailsWindow leaves four managed devices,
// timeSyncAndInstallation works on those, and automaticLogin ends the cloud login and uses the
// stored account. Moving a slot or running one alone changes what it starts from.
class tst_CloudE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips all the test functions. The later tests need real window
        // activation and keyboard focus.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("needs a real X server (xvfb-run)");
        QVERIFY(m_oDir.isValid());
        QVERIFY(StartProgram());
        svc_test::SetAlarmRate(0);
        // The results of manage, cancel and add requests are polled for up to 5000 ms in
        // detailsWindow, so longer delays here need a look at those waits.
        svc_test::SetMyCloudDelays(100, 500);
        QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    }
    void cleanupTestCase()
    {
        EndProgram();
        svc_test::SetAlarmRate(-1);
    }

    void loginShowsManagedLists()
    {
        auto* pForm = app_test::OpenFromHome<DevManageForm>(m_pDlg->GetFrame(), PAGE_BTN_DEV_MANAGE,
                                                            TAB_PAGE_DEV_MANAGE);
        QVERIFY(pForm);
        // Confirms that row 3 is the cloud entry before it is selected by number below.
        QCOMPARE(pForm->KindList()->item(3)->text(), QStringLiteral("Cloud Device"));
        // The page is created on the first selection of its row, so the pointer is null until
        // setCurrentRow has run.
        QVERIFY(!pForm->CloudPage());
        pForm->KindList()->setCurrentRow(3);
        m_pPage = pForm->CloudPage();
        QVERIFY(m_pPage);
        QTRY_VERIFY(m_pPage->isVisible());
        QVERIFY(!m_pPage->IsRegistered());
        Shot(QStringLiteral("cloud_unregistered.png"));

        // The answer must be armed before the click that opens the dialog. The click returns after
        // the modal dialog has closed, which is why Shown() can be compared directly behind it.
        ModalAnswer oLogin("DevCloudLogin", [this](QDialog* pDlg) {
            auto* pLogin = static_cast<DevCloudLogin*>(pDlg);
            pLogin->NameEdit()->setText(QStringLiteral("demo@cloud.example"));
            pLogin->PasswordEdit()->setText(QStringLiteral("Cloud@123"));
            pLogin->RememberCheck()->setChecked(true);
            Shot(pDlg, QStringLiteral("cloud_login.png"), 100);
            pLogin->LoginButton()->click();
        });
        m_pPage->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
        QCOMPARE(oLogin.Shown(), 1);
        // The page becomes registered some time after the dialog has closed, so this is polled.
        // The checks that follow rely on it and do not wait.
        QTRY_VERIFY(m_pPage->IsRegistered());
        QCOMPARE(m_pPage->AccountLabel()->text(), QStringLiteral("demo@cloud.example"));
        QCOMPARE(visibleRows(m_pPage->MineList()), 2);
        // The account does have shared devices, three of them in the details window. The page
        // lists the managed ones, and none of the shared ones is managed yet.
        QCOMPARE(visibleRows(m_pPage->ShareList()), 0);
        // The password is kept only in its protected form.
        QSettings oSet(DevCloudLogin::SettingsFile(), QSettings::IniFormat);
        const QString strStored = oSet.value(QStringLiteral("DevCloudUser/Password")).toString();
        // An empty value would also pass the next check, so it has to be ruled out first.
        QVERIFY(!strStored.isEmpty());
        QVERIFY(!strStored.contains(QStringLiteral("Cloud@123")));
        QCOMPARE(oSet.value(QStringLiteral("DevCloudUser/RememberPassword")).toBool(), true);
        Shot(QStringLiteral("cloud_page.png"), 200);
    }

    void detailsWindow()
    {
        QVERIFY(m_pPage);
        // Everything up to pDlg->reject() runs while the details window is open, with further
        // dialogs opened inside it. A failed QCOMPARE or QVERIFY returns from the lambda it stands
        // in and not from the test function, so the steps behind it, the closing reject()
        // included, are then not reached.
        ModalAnswer oDetail("DevCloudDetail", [this](QDialog* pDlg) {
            auto* pDetail = static_cast<DevCloudDetail*>(pDlg);
            DevCloudList* pOwn = pDetail->MineList();
            QCOMPARE(visibleRows(pOwn), 6);
            QCOMPARE(visibleRows(pDetail->ShareList()), 3);
            QCOMPARE(pOwn->CountLabel()->text(), QStringLiteral("My Cloud Device(6)"));
            QCOMPARE(pDetail->ShareList()->CountLabel()->text(), QStringLiteral("Shared Cloud Device(3)"));
            // The two limits, with their own texts.
            QStringList lstNotices;
            // The lambda writes to the local lstNotices by reference, while the connection is
            // bound to the test object, which lives longer. It must therefore be disconnected
            // before the list goes out of scope.
            const auto noticeConn = connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
                                            [&lstNotices](PopMsg& m) { lstNotices << m.strMsg; });
            pOwn->SetChecked(kDock, true);
            pOwn->SetChecked(kOffice, true);
            // With 63 devices counted as managed, adding the two checked ones would make 65, which
            // is refused. Further down, three more on top of 2 are accepted.
            pOwn->SetManagedCount(63);
            pOwn->Button(QStringLiteral("oBatchManageBtn"))->click();
            QTRY_VERIFY(lstNotices.contains(QStringLiteral("The number of managed cloud devices reached the upper limit.")));
            // A refused request keeps the checks, unlike the accepted one below, which clears
            // them.
            QCOMPARE(pOwn->CheckedIds(), (QList<DEV_ID>{kDock, kOffice}));
            // 1024 blank entries stand for a full device list. No ModalAnswer is armed for the
            // click on "Add", because the notice has to come instead of the input dialog.
            std::list<CDeviceBean> lstMany(1024);
            pOwn->SetManagedCount(2);
            pOwn->SetDevList(lstMany, false);
            pOwn->Button(QStringLiteral("oAddBtn"))->click();
            QTRY_VERIFY(lstNotices.contains(QStringLiteral("The number of cloud devices reached the upper limit.")));
            disconnect(noticeConn);
            // Replaces the blank entries by the real devices. Without it the ids checked next
            // would not be in the list.
            pOwn->Refresh();
            pOwn->SetManagedCount(2);
            // "Add Manage" of two.
            pOwn->SetChecked(kDock, true);
            pOwn->SetChecked(kOffice, true);
            pOwn->SetChecked(kKiosk, true);
            QCOMPARE(pOwn->CheckedIds(), (QList<DEV_ID>{kDock, kOffice, kKiosk}));
            pOwn->Button(QStringLiteral("oBatchManageBtn"))->click();
            // The request clears the checks; the lists follow the notices.
            QVERIFY(pOwn->CheckedIds().isEmpty());
            // Waits for two of the three devices. That the Kiosk was accepted as well shows later
            // in the four rows of the page.
            QVERIFY(QTest::qWaitFor([pOwn] { return managed(pOwn, kDock) && managed(pOwn, kOffice); }, 5000));
            // "Cancel" of one.
            pOwn->SetChecked(kOffice, true);
            // The managed devices now number 2 + 3 - 1 = 4, the count the page has to show after
            // this window closes.
            pOwn->Button(QStringLiteral("oCancelManageBtn"))->click();
            QVERIFY(pOwn->CheckedIds().isEmpty());
            QVERIFY(QTest::qWaitFor([pOwn] { return !managed(pOwn, kOffice); }, 5000));
            // The status filter.
            auto* pFilter = pOwn->findChild<QComboBox*>(QStringLiteral("filterBox"));
            // Entry 2 leaves one row, entry 0 shows all again. The reset is needed because the
            // next step waits for seven visible rows, and a filter left on would hide some of
            // them.
            pFilter->setCurrentIndex(2);
            QCOMPARE(visibleRows(pOwn), 1);
            pFilter->setCurrentIndex(0);
            // "Add" by register code.
            {
                // The block limits the answer to this one dialog. "Edit" opens the same
                // DevCloudInfo class, so an answer still alive there could type the values meant
                // for "Add".
                ModalAnswer oAdd("DevCloudInfo", [](QDialog* p) {
                    auto* pInfo = static_cast<DevCloudInfo*>(p);
                    pInfo->NameEdit()->setText(QStringLiteral("Porch Cloud IPC"));
                    pInfo->CodeEdit()->setText(QStringLiteral("CLDNEW000201"));
                    clickOk(pInfo);
                });
                pOwn->Button(QStringLiteral("oAddBtn"))->click();
            }
            // The six devices from the start plus the new one.
            QVERIFY(QTest::qWaitFor([pOwn] { return visibleRows(pOwn) == 7; }, 5000));
            // "Edit" with "Sync to Cloud".
            pOwn->SetChecked(kDock, true);
            {
                ModalAnswer oEdit("DevCloudInfo", [this](QDialog* p) {
                    auto* pInfo = static_cast<DevCloudInfo*>(p);
                    // One dialog class serves both "Add" and "Edit"; with an existing device the
                    // register code cannot be entered.
                    QVERIFY(pInfo->CodeEdit()->isHidden());
                    pInfo->NameEdit()->setText(QStringLiteral("Dock East IPC"));
                    pInfo->SyncCheck()->setChecked(true);
                    Shot(p, QStringLiteral("cloud_name_dialog.png"));
                    clickOk(pInfo);
                });
                pOwn->Button(QStringLiteral("oModifyBtn"))->click();
            }
            // Asks the service and not the list, because a changed row alone would not prove that
            // the name was synced. There is no wait: the alias has to be set when the click
            // returns.
            QCOMPARE(QString::fromStdString(CServiceManager::GetInstance()->MyCloudGetAlias(kDock)),
                     QStringLiteral("Dock East IPC"));
            // "Share" to the partner.
            {
                pOwn->SetChecked(kDock, true);
                ModalAnswer oShare("DevCloudShareInfo", [this](QDialog* p) {
                    auto* pShare = static_cast<DevCloudShareInfo*>(p);
                    pShare->ShareToEdit()->setText(QStringLiteral("partner@cloud.example"));
                    pShare->RightsBox()->setCurrentText(QStringLiteral("PTZ"));
                    pShare->RemarksEdit()->setPlainText(QStringLiteral("Dock for the partner"));
                    Shot(p, QStringLiteral("cloud_share_dialog.png"));
                    clickOk(pShare);
                });
                pOwn->Button(QStringLiteral("oShareBtn"))->click();
                QCOMPARE(oShare.Shown(), 1);
            }
            // "Sharing Records" lists it and withdraws it at the click.
            {
                ModalAnswer oRecords("DevCloudShareList", [this](QDialog* p) {
                    auto* pRecords = static_cast<DevCloudShareList*>(p);
                    QTableWidget* pTable = pRecords->Table();
                    // One record existed before this test, so the new one is expected in the
                    // second row.
                    QCOMPARE(pTable->rowCount(), 2);
                    QCOMPARE(pTable->item(1, 1)->text(), QStringLiteral("partner@cloud.example"));
                    Shot(p, QStringLiteral("cloud_records.png"));
                    // visualItemRect gives viewport coordinates, so the click must go to the
                    // viewport; sent to the table itself it would be off by the headers and the
                    // frame.
                    const QRect rc = pTable->visualItemRect(pTable->item(1, 5));
                    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, {}, rc.center());
                    QCOMPARE(pTable->rowCount(), 1);
                    // Closes the records so that the click on oRecordBtn can return.
                    p->reject();
                });
                pOwn->Button(QStringLiteral("oRecordBtn"))->click();
                QCOMPARE(oRecords.Shown(), 1);
            }
            Shot(pDlg, QStringLiteral("cloud_details.png"), 600);
            pDlg->reject();
        });
        m_pPage->findChild<QPushButton*>(QStringLiteral("CommandLinkBtn"), Qt::FindChildrenRecursively);
        // Several buttons may carry this object name, so the text decides which one is clicked.
        // The click runs the whole answer above before it returns.
        for (QPushButton* p : m_pPage->findChildren<QPushButton*>(QStringLiteral("CommandLinkBtn"))) {
            if (p->text() == QStringLiteral("Device Details"))
                p->click();
        }
        QCOMPARE(oDetail.Shown(), 1);
        // The page follows: the Lobby, the Yard, the Dock and the offline
        // Kiosk are managed; the Kiosk says why it is offline.
        DevCloudList* pMine = m_pPage->MineList();
        QTRY_COMPARE(visibleRows(pMine), 4);
        QCOMPARE(pMine->CountLabel()->text(), QStringLiteral("My Cloud Device(Added 4)"));
        int nKiosk = -1;
        // Finds the row by id; -1 stays when the Kiosk is not listed.
        for (int r = 0; r < pMine->GetDevCount(); ++r)
            nKiosk = pMine->DeviceAt(r)->lDevId == kKiosk ? r : nKiosk;
        QVERIFY(nKiosk >= 0);
        // "Offline()" has 9 characters, so a size above 9 proves that there is a reason between
        // the brackets.
        const QString strStatus = pMine->Model()->index(nKiosk, 6).data().toString();
        QVERIFY2(strStatus.startsWith(QStringLiteral("Offline(")) && strStatus.size() > 9, qPrintable(strStatus));
        QCOMPARE(pMine->Model()->index(nKiosk, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(0x66, 0x66, 0x66));
        // The keyword box filters the rows.
        auto* pSearch = pMine->findChild<SearchEdit*>(QStringLiteral("oSearchWidget"));
        QVERIFY(pSearch);
        auto* pEdit = pSearch->findChild<QLineEdit*>();
        QVERIFY(pEdit);
        // A widget gets keyboard focus only in an active window. Without this and the wait for
        // hasFocus the typed keys could be lost.
        pEdit->window()->activateWindow();
        QTest::mouseClick(pEdit, Qt::LeftButton);
        QTRY_VERIFY(pEdit->hasFocus());
        // The keyword is in lower case while the device was renamed to "Dock East IPC", so the
        // match must ignore case.
        QTest::keyClicks(pEdit, QStringLiteral("dock"));
        QTRY_COMPARE(visibleRows(pMine), 1);
        Shot(QStringLiteral("cloud_page_filtered.png"), 100);
        // Empties the filter, which has to bring back all four rows for the next test too.
        pEdit->clear();
        QTRY_COMPARE(visibleRows(pMine), 4);
    }

    void timeSyncAndInstallation()
    {
        DevCloudList* pMine = m_pPage->MineList();
        pMine->SetChecked(kLobby, true);
        {
            // The time sync asks for confirmation first; the answer has to be armed before the
            // click.
            ModalAnswer oYes("MyMessagBox", yes);
            pMine->Button(QStringLiteral("btnTimeSync"))->click();
            QCOMPARE(oYes.Shown(), 1);
        }
        // The sync runs in its own thread, so its end is awaited before the checks are read.
        QTRY_VERIFY(!pMine->TimeSyncThread()->isRunning());
        QVERIFY(pMine->CheckedIds().isEmpty());
        // A managed device is an encoder of the installation with its camera.
        CServiceManager* pSvc = CServiceManager::GetInstance();
        for (int r = 0; r < pMine->GetDevCount(); ++r) {
            const CDeviceBean& d = *pMine->DeviceAt(r);
            CDeviceBean inst;
            // lRelateId is the device's id within the installation, lDevId the one in the cloud.
            // The lookup answers 0 on success and fills inst.
            QCOMPARE(pSvc->DevGetElement(d.lRelateId, inst), 0);
            QVERIFY(IsCloudDevType(inst.nDevType));
            std::list<CChannelBean> chns;
            pSvc->DevGetChannelList(d.lRelateId, CHANNEL_TYPE_VIDEO, 0, chns);
            QVERIFY(!chns.empty());
        }
    }

    // A new page logs in by itself with the remembered account.
    void automaticLogin()
    {
        // Ends the cloud login in the service, so that the new page cannot simply find the account
        // still logged in.
        CServiceManager::GetInstance()->MyCloudLogout();
        DevCloud oPage;
        oPage.resize(900, 560);
        oPage.show();
        // Nothing is typed here: the account comes from the settings that loginShowsManagedLists
        // stored with "remember" checked, so this test depends on that one.
        QTRY_VERIFY(oPage.IsRegistered());
        QCOMPARE(oPage.AccountLabel()->text(), QStringLiteral("demo@cloud.example"));
        Shot(&oPage, QStringLiteral("cloud_autologin.png"), 200);
    }

private:
    // Set by the first test and null before it. The page belongs to the device management form and
    // is not deleted here.
    DevCloud* m_pPage = nullptr;
};

QTEST_MAIN(tst_CloudE2e)
#include "tst_cloud_e2e.moc"
