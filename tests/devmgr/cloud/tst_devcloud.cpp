// The cloud device forms on the demo installation: the four lists (their
// buttons, labels, status texts and filters, checks through sorting and
// reloads, each action's refusal and limits), the page's coalesced refresh
// and the dropped id of a deleted device, the details window, the login
// dialog's checks and settings, the name dialog, the share dialog, the
// sharing records and the time sync thread.
#include "devmgr/cloud/cloud_models.h"
#include "devmgr/cloud/devcloud.h"
#include "devmgr/cloud/devcloud_detail.h"
#include "devmgr/cloud/devcloud_info.h"
#include "devmgr/cloud/devcloud_list.h"
#include "devmgr/cloud/devcloud_login.h"
#include "devmgr/cloud/devcloud_shareinfo.h"
#include "devmgr/cloud/devcloud_sharelist.h"
#include "devmgr/cloud/devcloud_threads.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "svc/counting/beans_counting.h"
#include "svc/core/core_testseam.h"
#include "svc/cloud/cloud_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/time/customdatetimeedit.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"

#include "tests/demo_service.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "tests/stays_still.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// The first six ids are the login's own devices, and the last three are shared by the partner.
// They rise in the order written, which the expected lists rely on: statusFilter sorts what it
// finds by id before comparing, and headerToggle expects the checks of the shown rows in this same
// order.
constexpr qint64 kLobby = 7700000001;     // managed, time sync bit
constexpr qint64 kYard = 7700000002;      // managed
constexpr qint64 kKiosk = 7700000003;     // offline on the cloud
constexpr qint64 kDock = 7700000004;
constexpr qint64 kOffice = 7700000005;
constexpr qint64 kGarage = 7700000006;
constexpr qint64 kShop = 7700000101;      // the partner's, shared
constexpr qint64 kDepot = 7700000102;     // the partner's, shared
constexpr qint64 kGate = 7700000103;      // the partner's, shared, offline

// The wording tells what an action accepts. kNone answers an empty selection for actions that take
// several devices. kOne answers those that need exactly one, so it is expected both for no checked
// device and for two.
const QString kNone = QStringLiteral("Please select one or more devices.");
const QString kOne = QStringLiteral("Please select a device.");

// The list comes back without a parent and is owned by the caller, so it goes at the end of the
// test function together with its checks. What it changed in the service stays. Any value other
// than the first three kinds gives the shared list of the details window.
std::unique_ptr<DevCloudList> makeList(int nKind)
{
    switch (nKind) {
    case DevCloudList::kMine:
        return std::make_unique<DevCloudMine>();
    case DevCloudList::kShare:
        return std::make_unique<DevCloudShare>();
    case DevCloudList::kMineManage:
        return std::make_unique<DevCloudMineManage>();
    default:
        return std::make_unique<DevCloudShareManage>();
    }
}

// The kind is used directly as the array index, so the strings must stay in the order of the
// DevCloudList values. A new kind needs a string here before it is used in a row name, or the read
// runs past the array.
QByteArray kindName(int nKind)
{
    static const char* kNames[] = {"mine", "share", "mine manage", "share manage"};
    return kNames[nKind];
}

// Asks the service anew at each call, so a test can compare a list with the present state after an
// action. The service's answer code is dropped; a caller that needs devices has to check for an
// empty result itself, as countLabel does.
std::list<CDeviceBean> cloudSet(tagDevCloudType type)
{
    std::list<CDeviceBean> lst;
    CServiceManager::GetInstance()->DevGetCloudDeviceList(type, lst);
    return lst;
}

// Closes the next modal dialog of the given class (rejects it) and keeps
// its class name.
void rejectNextDialog(QString* pSeen)
{
    // The zero timer fires once an event loop runs, which here is the loop of the dialog opened by
    // the following click. The call must therefore come before that click, and the string must
    // live until the dialog has closed.
    QTimer::singleShot(0, [pSeen] {
        // A time-out leaves just this lambda, not the test function. The caller's string then
        // stays empty, and its own comparison of the class name fails as well.
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        auto* pDlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!pDlg)
            return;
        *pSeen = QString::fromLatin1(pDlg->metaObject()->className());
        // Rejecting ends the dialog's own loop, so the click that opened it returns and the test
        // goes on.
        pDlg->reject();
    });
}

} // namespace

// One service and one cloud login serve the whole class, so changes made by a test are seen by
// those declared after it, and the order of the slots matters. cancelSharing takes kDepot and
// kGate away for good, so the tests that expect them stand before it. nameDialogAdds adds an own
// device, so headerToggle with its six devices comes earlier. loginSettings logs out and comes
// last. A new test that changes devices must undo it or be placed with care.
class tst_DevCloud : public QObject
{
    Q_OBJECT
private slots:
    // The later slots rely on these steps in this order: the service runs on the demo site, the
    // administrator is logged in, then the cloud user. A failure here makes Qt Test skip the
    // remaining test functions. The delays are set to zero before the cloud login, so that login
    // already runs with them.
    void initTestCase()
    {
        QCOMPARE(m_oSvc.Start(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        svc_test::SetMyCloudDelays(0, 0);
        QCOMPARE(CServiceManager::GetInstance()->MyCloudLogin("demo@cloud.example", "Cloud@123"), 0);
    }

    // The tool buttons each list shows and hides, with their pictures.
    void buttons_data()
    {
        // Both name lists are looked up in the widget, so a name under "hidden" means a button
        // that exists but is not shown. A button the list does not have at all would fail the
        // test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("mine") << int(DevCloudList::kMine) << QStringList{"oCancelManageBtn", "btnTimeSync"}
                              << QStringList{"oAddBtn", "oModifyBtn", "oDelBtn", "oShareBtn", "oRecordBtn"};
        QTest::newRow("share") << int(DevCloudList::kShare) << QStringList{"oCancelManageBtn", "btnTimeSync"}
                               << QStringList{"oRenameBtn", "oCancelShareBtn"};
        QTest::newRow("mine manage") << int(DevCloudList::kMineManage)
                                     << QStringList{"oBatchManageBtn", "oCancelManageBtn", "oAddBtn", "oModifyBtn",
                                                    "oDelBtn", "oShareBtn", "oRecordBtn"}
                                     << QStringList{};
        QTest::newRow("share manage") << int(DevCloudList::kShareManage)
                                      << QStringList{"oBatchManageBtn", "oCancelManageBtn", "oRenameBtn",
                                                     "oCancelShareBtn"}
                                      << QStringList{};
    }
    void buttons()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        auto pList = makeList(kind);
        pList->resize(1000, 400);
        pList->show();
        // isVisible() is true only when the parent window is shown too, so the list has to be on
        // screen before the visibility of its buttons says anything.
        QVERIFY(QTest::qWaitForWindowExposed(pList.get()));
        for (const QString& strName : shown + hidden) {
            CustomIconBtn* pBtn = pList->Button(strName);
            QVERIFY2(pBtn, qPrintable(strName));
            QCOMPARE(pBtn->isVisible(), shown.contains(strName));
            QVERIFY2(!pBtn->icon().isNull(), qPrintable(strName));
        }
        // The keyword box on the page, the status box in the details window.
        const bool bManage = kind >= DevCloudList::kMineManage;
        // The two kinds of list differ in their filter as well. Comparing the kinds by >= relies
        // on both details window kinds having higher values than the two page kinds.
        QCOMPARE(pList->findChild<QWidget*>(QStringLiteral("oSearchWidget")) != nullptr, !bManage);
        auto* pBox = pList->findChild<QComboBox*>(QStringLiteral("filterBox"));
        QCOMPARE(pBox != nullptr, bManage);
        if (pBox)
            QCOMPARE(pBox->count(), 3);
    }

    // The count label after the page's refresh and after the list's own.
    void countLabel_data()
    {
        // "set" is the service's device set that the list is expected to load on its own
        // Refresh(). The two texts are templates: the test fills %1 with the number of devices
        // handed in for "fromPage", and with the list's own count for "own".
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("fromPage");
        QTest::addColumn<QString>("own");
        QTest::newRow("mine") << int(DevCloudList::kMine) << int(DEV_CLOUD_MANAGED)
                              << "My Cloud Device(Added %1)" << "My Cloud Device(%1)";
        QTest::newRow("share") << int(DevCloudList::kShare) << int(DEV_CLOUD_SHARED_MANAGED)
                               << "Shared Cloud Device(Added %1)" << "Shared Cloud Device(%1)";
        QTest::newRow("mine manage") << int(DevCloudList::kMineManage) << int(DEV_CLOUD_ALL)
                                     << "My Cloud Device(%1)" << "My Cloud Device(%1)";
        QTest::newRow("share manage") << int(DevCloudList::kShareManage) << int(DEV_CLOUD_SHARED)
                                      << "Shared Cloud Device(%1)" << "Shared Cloud Device(%1)";
    }
    void countLabel()
    {
        QFETCH(int, kind);
        QFETCH(int, set);
        QFETCH(QString, fromPage);
        QFETCH(QString, own);
        // One shared device under management for the page's shared list.
        std::list<qint64> lstShop{kShop};
        // The page's shared list shows shared devices under management, so kShop is put under
        // management for this row to have something to list. The end of the test takes it out
        // again, because later tests expect the shared devices as they were.
        if (set == DEV_CLOUD_SHARED_MANAGED)
            QCOMPARE(CServiceManager::GetInstance()->DevUpdateManageState(lstShop, 1), 0);
        auto pList = makeList(kind);
        std::list<CDeviceBean> lst = cloudSet(tagDevCloudType(set));
        QVERIFY(!lst.empty());
        // At most three devices are handed in, so the label must follow the given list and not the
        // service. With the six own devices the details window's list first says "My Cloud
        // Device(3)", and after Refresh() it says "My Cloud Device(6)".
        lst.resize(std::min<size_t>(lst.size(), 3));
        pList->SetDevList(lst, false);
        QCOMPARE(pList->CountLabel()->text(), fromPage.arg(lst.size()));
        pList->Refresh();
        QCOMPARE(pList->CountLabel()->text(), own.arg(pList->GetDevCount()));
        QCOMPARE(pList->GetDevCount(), int(cloudSet(tagDevCloudType(set)).size()));
        // The way back for kShop: without it the page's shared list would hold a managed device in
        // the tests that follow.
        if (set == DEV_CLOUD_SHARED_MANAGED)
            QCOMPARE(CServiceManager::GetInstance()->DevUpdateManageState(lstShop, 0), 0);
    }

    // Status texts and colours: the page lists show the connection status
    // (the own list reads code 4 as 5023), the details window the cloud's.
    void statusTexts_data()
    {
        // The two status fields mostly contradict each other on purpose. "mine online" has status
        // 1 with the cloud at 0, and "mine manage, cloud offline" has the same values but expects
        // "Offline". A list that reads the wrong field therefore shows the wrong text.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("cloudOnline");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("white");
        QTest::newRow("mine online") << int(DevCloudList::kMine) << 1 << 0 << "Online" << true;
        // The own list reads code 4 as 5023 (a time-out), the shared one not.
        const QString timedOut = TxtErrCode::GetInstance()->GetErrTextInSentence(5023);
        const QString code4 = TxtErrCode::GetInstance()->GetErrTextInSentence(4);
        // If both codes had the same text, the "mine code 4" and "share code 4" rows could not
        // tell whether the code was translated. The check makes such a change of texts show up
        // here.
        QVERIFY(timedOut != code4);
        QTest::newRow("mine code 4") << int(DevCloudList::kMine) << 4 << 1 << "Offline(" + timedOut + ")" << false;
        QTest::newRow("mine offline") << int(DevCloudList::kMine) << 2035 << 1
                                      << "Offline(" + TxtErrCode::GetInstance()->GetErrTextInSentence(2035) + ")"
                                      << false;
        QTest::newRow("share code 4") << int(DevCloudList::kShare) << 4 << 1 << "Offline(" + code4 + ")" << false;
        QTest::newRow("share online") << int(DevCloudList::kShare) << 1 << 0 << "Online" << true;
        QTest::newRow("mine manage, cloud online") << int(DevCloudList::kMineManage) << 0 << 1 << "Online" << true;
        QTest::newRow("mine manage, cloud offline") << int(DevCloudList::kMineManage) << 1 << 0 << "Offline" << false;
        QTest::newRow("share manage, cloud online") << int(DevCloudList::kShareManage) << 4 << 1 << "Online" << true;
        QTest::newRow("share manage, cloud offline") << int(DevCloudList::kShareManage) << 1 << 0 << "Offline"
                                                     << false;
    }
    void statusTexts()
    {
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(int, cloudOnline);
        QFETCH(QString, text);
        QFETCH(bool, white);
        auto pList = makeList(kind);
        // A device made by hand, not one from the service, so that status and cloud state can be
        // combined freely. It is given straight to the list and no Refresh() follows, as that
        // would replace it.
        CDeviceBean dev;
        dev.lDevId = kDock;
        dev.strName = "Dock";
        dev.nStatus = status;
        dev.nCloudOnline = cloudOnline;
        pList->SetDevList({dev}, true);
        CloudCheckModel* pModel = pList->Model();
        // The status column is 6 in the page's own list and 5 in its shared list; in both details
        // window lists it is the last one. A column added to a page list before its status needs a
        // new number here.
        const int nStatusColumn = kind == DevCloudList::kMine ? 6 : kind == DevCloudList::kShare ? 5
                                                                  : pModel->columnCount() - 1;
        QCOMPARE(pModel->index(0, nStatusColumn).data().toString(), text);
        // The colour is read from column 1 and not from the status column, because an offline
        // device greys more than its status text. White stands for online and the grey 0x66 for
        // offline.
        const QColor c = pModel->index(0, 1).data(Qt::ForegroundRole).value<QColor>();
        QCOMPARE(c, white ? QColor(0xFF, 0xFF, 0xFF) : QColor(0x66, 0x66, 0x66));
        // Column 0 must give no display text; its place belongs to the check.
        QCOMPARE(pModel->index(0, 0).data().isValid(), false);
    }

    // Each action's refusal before anything reaches the service.
    void actionRefusals_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<qint64>>("checked");
        QTest::addColumn<QString>("message");
        // Both own lists give the same refusals, so the rows are made in a loop and the kind's
        // name keeps the row names distinct. The rows with two devices prove that edit and share
        // refuse a surplus as well as an empty selection.
        for (int kind : {int(DevCloudList::kMine), int(DevCloudList::kMineManage)}) {
            const QByteArray tag = kindName(kind) + ", ";
            QTest::newRow(tag + "cancel, none") << kind << "oCancelManageBtn" << QList<qint64>{} << kNone;
            QTest::newRow(tag + "edit, none") << kind << "oModifyBtn" << QList<qint64>{} << kOne;
            QTest::newRow(tag + "edit, two") << kind << "oModifyBtn" << QList<qint64>{kLobby, kYard} << kOne;
            QTest::newRow(tag + "share, two") << kind << "oShareBtn" << QList<qint64>{kLobby, kYard} << kOne;
            QTest::newRow(tag + "delete, none") << kind << "oDelBtn" << QList<qint64>{} << kNone;
        }
        QTest::newRow("mine, time sync, none") << int(DevCloudList::kMine) << "btnTimeSync" << QList<qint64>{}
                                               << kNone;
        QTest::newRow("mine manage, add manage, none") << int(DevCloudList::kMineManage) << "oBatchManageBtn"
                                                       << QList<qint64>{} << kNone;
        for (int kind : {int(DevCloudList::kShare), int(DevCloudList::kShareManage)}) {
            const QByteArray tag = kindName(kind) + ", ";
            QTest::newRow(tag + "cancel, none") << kind << "oCancelManageBtn" << QList<qint64>{} << kNone;
            QTest::newRow(tag + "rename, none") << kind << "oRenameBtn" << QList<qint64>{} << kOne;
        }
        QTest::newRow("share, cancel sharing, none") << int(DevCloudList::kShare) << "oCancelShareBtn"
                                                     << QList<qint64>{} << kNone;
        // The same button has two rules. The page's shared list withdraws several shares at once
        // and so complains only about an empty selection. The details window's list takes one
        // share at a time, so two checked devices are refused just like none.
        QTest::newRow("share manage, cancel sharing, two") << int(DevCloudList::kShareManage) << "oCancelShareBtn"
                                                           << QList<qint64>{kShop, kDepot} << kOne;
        QTest::newRow("share manage, cancel sharing, none") << int(DevCloudList::kShareManage) << "oCancelShareBtn"
                                                            << QList<qint64>{} << kOne;
    }
    void actionRefusals()
    {
        QFETCH(int, kind);
        QFETCH(QString, button);
        QFETCH(QList<qint64>, checked);
        QFETCH(QString, message);
        test_notices::Notices oNotices;
        auto pList = makeList(kind);
        pList->Refresh();
        for (qint64 id : checked)
            pList->SetChecked(id, true);
        // Confirms that the checks took hold before the click. Without it, a device missing from
        // the list would turn a "two" row into a "one" row unnoticed.
        QCOMPARE(pList->CheckedIds(), checked);
        int nAsks = 0;
        connect(pList.get(), &DevCloudList::devManage_sig, this, [&nAsks] { ++nAsks; });
        MessageBoxWatcher oBoxes(false);
        // click() works on an enabled button whether it is shown or not. The list is never shown
        // here, and some rows use a button the list hides, such as oModifyBtn of the page's own
        // list.
        pList->Button(button)->click();
        // The refusal must be the one notice and nothing else: no management request leaves the
        // list, and no question box opens before the selection has been judged.
        QCOMPARE(oNotices.Texts(), QStringList{message});
        QCOMPARE(nAsks, 0);
        QVERIFY(oBoxes.texts.isEmpty());
    }

    // Checks are ids in checking order: sorting, a filter and a reload with
    // the checks kept leave them, also for a device that left the list; the
    // list's own reload and the deleted id clear them.
    void checksSurvive()
    {
        DevCloudMineManage oList;
        oList.Refresh();
        // kOffice is checked before kDock although its id is higher and its row comes later. An
        // implementation that collected the checks row by row would give them back in the other
        // order.
        oList.SetChecked(kOffice, true);
        oList.SetChecked(kDock, true);
        QCOMPARE(oList.CheckedIds(), (QList<DEV_ID>{kOffice, kDock}));
        oList.Model()->sort(2, Qt::DescendingOrder);
        QCOMPARE(oList.CheckedIds(), (QList<DEV_ID>{kOffice, kDock}));
        // Shows that the sort really moved rows; otherwise the unchanged checks would prove
        // nothing.
        QVERIFY(oList.DeviceAt(0)->strName > oList.DeviceAt(1)->strName);
        std::list<CDeviceBean> lst = cloudSet(DEV_CLOUD_ALL);
        lst.remove_if([](const CDeviceBean& d) { return d.lDevId == kOffice; });
        // kOffice is missing from this reload, yet its check has to stay, since false keeps the
        // checks. The 3 is the managed count given by the caller, which the list stores as it is
        // without counting its rows.
        oList.SetDevList(lst, 3, false);
        QCOMPARE(oList.CheckedIds(), (QList<DEV_ID>{kOffice, kDock}));
        QCOMPARE(oList.GetManagedCount(), 3);
        oList.onFilter(QStringLiteral("Offline"));
        QCOMPARE(oList.CheckedIds(), (QList<DEV_ID>{kOffice, kDock}));
        // Drops the one id from the checks and leaves the others, as is needed when a single
        // device has been deleted.
        oList.upateCheckedList(kDock);
        QCOMPARE(oList.CheckedIds(), (QList<DEV_ID>{kOffice}));
        // Refresh() is the list's own reload and clears the checks, unlike the reload above. The
        // managed count given earlier outlives it.
        oList.Refresh();
        QVERIFY(oList.CheckedIds().isEmpty());
        QCOMPARE(oList.GetManagedCount(), 3);
    }

    // Header section 0: n checked ids are forgotten, and when n is not the
    // number of listed devices every shown row is checked; a filter's hidden
    // rows are never checked.
    void headerToggle_data()
    {
        // "first" and "second" are the checks after one and after two clicks on the header. With
        // "some checked", 2 of 6 are checked, so the first click checks all six; then 6 equals 6
        // and the second click leaves none.
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<qint64>>("before");
        QTest::addColumn<QList<qint64>>("first");
        QTest::addColumn<QList<qint64>>("second");
        const QList<qint64> all{kLobby, kYard, kKiosk, kDock, kOffice, kGarage};
        const QList<qint64> online{kLobby, kYard, kDock, kOffice, kGarage};
        QTest::newRow("none checked") << "All" << QList<qint64>{} << all << QList<qint64>{};
        QTest::newRow("some checked") << "All" << QList<qint64>{kOffice, kDock} << all << QList<qint64>{};
        QTest::newRow("all checked") << "All" << all << QList<qint64>{} << all;
        // Five of six checked is not all: the shown rows are checked again.
        QTest::newRow("online filter") << "Online" << QList<qint64>{} << online << online;
        QTest::newRow("online filter, shown ones checked") << "Online" << online << online << online;
        // kDock is online and so hidden by this filter, but it can still hold a check. The click
        // forgets it and checks the single shown row, kKiosk. The second click finds 1 of 6
        // checked and ends with the same row again.
        QTest::newRow("offline filter") << "Offline" << QList<qint64>{kDock} << QList<qint64>{kKiosk}
                                        << QList<qint64>{kKiosk};
    }
    void headerToggle()
    {
        QFETCH(QString, filter);
        QFETCH(QList<qint64>, before);
        QFETCH(QList<qint64>, first);
        QFETCH(QList<qint64>, second);
        DevCloudMineManage oList;
        oList.resize(1000, 500);
        oList.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oList));
        oList.Refresh();
        QCOMPARE(oList.GetDevCount(), 6);
        // The filter is set before the checks, so a check can be put on a row that is already
        // hidden, as the offline row needs.
        oList.findChild<QComboBox*>(QStringLiteral("filterBox"))->setCurrentText(filter);
        for (qint64 id : before)
            oList.SetChecked(id, true);
        QHeaderView* pHeader = oList.Table()->horizontalHeader();
        // The middle of section 0 in the coordinates of the header's viewport. It depends on the
        // laid-out widths, which is why the list is shown first.
        const QPoint at(pHeader->sectionViewportPosition(0) + pHeader->sectionSize(0) / 2, pHeader->height() / 2);
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(oList.CheckedIds(), first);
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(oList.CheckedIds(), second);
    }

    // The status filter of the details window reads the cloud status and is
    // applied again after a reload.
    void statusFilter_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<qint64>>("shown");
        QTest::newRow("own, all") << int(DevCloudList::kMineManage) << "All"
                                  << QList<qint64>{kLobby, kYard, kKiosk, kDock, kOffice, kGarage};
        QTest::newRow("own, offline") << int(DevCloudList::kMineManage) << "Offline" << QList<qint64>{kKiosk};
        QTest::newRow("shared, online") << int(DevCloudList::kShareManage) << "Online"
                                        << QList<qint64>{kShop, kDepot};
        QTest::newRow("shared, offline") << int(DevCloudList::kShareManage) << "Offline" << QList<qint64>{kGate};
    }
    void statusFilter()
    {
        QFETCH(int, kind);
        QFETCH(QString, filter);
        QFETCH(QList<qint64>, shown);
        auto pList = makeList(kind);
        pList->Refresh();
        pList->findChild<QComboBox*>(QStringLiteral("filterBox"))->setCurrentText(filter);
        // The first pass tests the filter as it was chosen, the second after the Refresh() at the
        // end of the first. The combo box is not touched in between, so the list itself must hide
        // the rows again.
        for (int pass = 0; pass < 2; ++pass) {
            QList<qint64> lstShown;
            for (int r = 0; r < pList->GetDevCount(); ++r) {
                // Filtered rows are hidden, not removed: GetDevCount() still counts them, and the
                // row numbers stay those of the full list.
                if (!pList->Table()->isRowHidden(r))
                    lstShown << pList->DeviceAt(r)->lDevId;
            }
            std::sort(lstShown.begin(), lstShown.end());
            QCOMPARE(lstShown, shown);
            pList->Refresh();
        }
    }

    // "Add Manage": the managed count plus the checked devices not managed
    // yet may reach 64; the checks are cleared after the request.
    void manageLimit_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("managed");
        QTest::addColumn<QList<qint64>>("checked");
        QTest::addColumn<bool>("asked");
        const int own = DevCloudList::kMineManage;
        // 60 managed and 4 new devices make exactly 64, which is allowed; 61 and 4 make 65 and are
        // refused. In the third row kLobby and kYard are managed already, so only kDock and
        // kOffice count: 62 + 2 = 64.
        QTest::newRow("own, 60 + 4") << own << 60 << QList<qint64>{kKiosk, kDock, kOffice, kGarage} << true;
        QTest::newRow("own, 61 + 4") << own << 61 << QList<qint64>{kKiosk, kDock, kOffice, kGarage} << false;
        QTest::newRow("own, managed rows do not count") << own << 62 << QList<qint64>{kLobby, kYard, kDock, kOffice}
                                                        << true;
        const int shared = DevCloudList::kShareManage;
        QTest::newRow("shared, 63 + 1") << shared << 63 << QList<qint64>{kShop} << true;
        QTest::newRow("shared, 63 + 2") << shared << 63 << QList<qint64>{kShop, kGate} << false;
    }
    void manageLimit()
    {
        QFETCH(int, kind);
        QFETCH(int, managed);
        QFETCH(QList<qint64>, checked);
        QFETCH(bool, asked);
        test_notices::Notices oNotices;
        auto pList = makeList(kind);
        pList->Refresh();
        // Sets the count directly, so the limit can be reached with the few devices of the demo
        // site.
        pList->SetManagedCount(managed);
        for (qint64 id : checked)
            pList->SetChecked(id, true);
        QList<QList<qint64>> asks;
        // Records each request with its ids. A failed check inside the lambda leaves the lambda
        // before the ids are stored, so the comparison after the click fails too.
        connect(pList.get(), &DevCloudList::devManage_sig, this, [&asks](std::list<DEV_ID> lstId, bool bManage) {
            QVERIFY(bManage);
            asks << QList<qint64>(lstId.begin(), lstId.end());
        });
        pList->Button(QStringLiteral("oBatchManageBtn"))->click();
        // An accepted request carries the checked ids in checking order, including those already
        // managed; they are left out of the count but not of the request.
        QCOMPARE(asks, asked ? QList<QList<qint64>>{checked} : QList<QList<qint64>>{});
        // The checks go only when the request was sent. After a refusal they stay, so the user can
        // uncheck some devices and try again.
        QCOMPARE(pList->CheckedIds().isEmpty(), asked);
        if (!asked)
            QCOMPARE(oNotices.Texts(),
                     QStringList{QStringLiteral("The number of managed cloud devices reached the upper limit.")});
    }

    // "Cancel" releases the checked devices: the page's lists keep the
    // checks, the details window's clear them.
    void cancelManage_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("kept");
        QTest::newRow("mine") << int(DevCloudList::kMine) << true;
        QTest::newRow("mine manage") << int(DevCloudList::kMineManage) << false;
        QTest::newRow("share manage") << int(DevCloudList::kShareManage) << false;
    }
    void cancelManage()
    {
        QFETCH(int, kind);
        QFETCH(bool, kept);
        auto pList = makeList(kind);
        pList->Refresh();
        // Takes whatever device stands in the first row, because the three lists load different
        // sets and share no id that fits them all.
        const QList<qint64> checked{pList->DeviceAt(0)->lDevId};
        pList->SetChecked(checked.front(), true);
        QList<QList<qint64>> asks;
        connect(pList.get(), &DevCloudList::devManage_sig, this, [&asks](std::list<DEV_ID> lstId, bool bManage) {
            // The same signal serves adding and releasing; false asks for the release.
            QVERIFY(!bManage);
            asks << QList<qint64>(lstId.begin(), lstId.end());
        });
        pList->Button(QStringLiteral("oCancelManageBtn"))->click();
        QCOMPARE(asks, QList<QList<qint64>>{checked});
        // Keeping the checks is the rule for the page's list, clearing them the rule for the
        // details window's lists, and the request itself is the same in both.
        QCOMPARE(pList->CheckedIds(), kept ? checked : QList<qint64>{});
    }

    // "Add" in the details window: up to 1,023 listed devices open the name
    // dialog, 1,024 give the limit notice.
    void addLimit_data()
    {
        QTest::addColumn<int>("listed");
        QTest::addColumn<bool>("opened");
        // The limit is 1,024 listed devices: with 1,023 there is room for one more, so the dialog
        // may open.
        QTest::newRow("1023") << 1023 << true;
        QTest::newRow("1024") << 1024 << false;
    }
    void addLimit()
    {
        QFETCH(int, listed);
        QFETCH(bool, opened);
        test_notices::Notices oNotices;
        DevCloudMineManage oList;
        std::list<CDeviceBean> lst;
        for (int i = 0; i < listed; ++i) {
            CDeviceBean dev;
            // The ids start well above those of the demo site, so no made-up device can be
            // mistaken for a real one.
            dev.lDevId = 8800000000 + i;
            dev.strName = "Cloud " + std::to_string(i);
            lst.push_back(dev);
        }
        // Filled by hand and never refreshed, as the service could not supply this many devices.
        oList.SetDevList(lst, 0, true);
        QString strSeen;
        if (opened)
            rejectNextDialog(&strSeen);
        // With the dialog open, click() does not return until it is closed, so the closing had to
        // be arranged before. With the limit reached no dialog comes and strSeen stays empty.
        oList.Button(QStringLiteral("oAddBtn"))->click();
        QCOMPARE(strSeen, opened ? QStringLiteral("DevCloudInfo") : QString());
        QCOMPARE(oNotices.Texts(), opened ? QStringList{}
                                          : QStringList{QStringLiteral("The number of cloud devices reached the upper limit.")});
    }

    // The row menu: the details window's lists offer the remote
    // configuration and a restart for a device connected here, the page's
    // lists the encoder configuration and a restart; none for other rows.
    void rowMenu_data()
    {
        // "choose" is the entry to pick, and an empty one closes the menu. "modal" is the class of
        // the dialog that follows, with its message after a colon if it has one. "Configuration"
        // in the details window opens a web address and no dialog, so its "modal" is empty.
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("choose");
        QTest::addColumn<QString>("modal");
        const QStringList details{"Configuration", "Restart"};
        const QStringList page{"Channel Configuration", "Restart"};
        QTest::newRow("mine manage, configuration") << int(DevCloudList::kMineManage) << kLobby << details
                                                    << "Configuration" << "";
        QTest::newRow("mine manage, restart") << int(DevCloudList::kMineManage) << kLobby << details << "Restart"
                                              << "MyMessagBox: Restart the device now?";
        QTest::newRow("mine manage, not connected") << int(DevCloudList::kMineManage) << kKiosk << QStringList{} << ""
                                                    << "";
        QTest::newRow("mine, channels") << int(DevCloudList::kMine) << kLobby << page << "Channel Configuration"
                                        << "CDevEncodeCfg";
        QTest::newRow("mine, restart") << int(DevCloudList::kMine) << kYard << page << "Restart"
                                       << "MyMessagBox: Restart the device now?";
    }
    void rowMenu()
    {
        QFETCH(int, kind);
        QFETCH(qint64, id);
        QFETCH(QStringList, entries);
        QFETCH(QString, choose);
        QFETCH(QString, modal);
        QList<QUrl> lstUrls;
        // Takes the place of the real opener, so that no browser starts and the address can be
        // counted. It answers true, as a successful opening would.
        svc_test::SetUrlOpener([&lstUrls](const QUrl& url) {
            lstUrls << url;
            return true;
        });
        auto pList = makeList(kind);
        pList->resize(1000, 500);
        pList->show();
        QVERIFY(QTest::qWaitForWindowExposed(pList.get()));
        pList->Refresh();
        int nRow = -1;
        // The rows may be in any order, so the row is searched by id; -1 means the device is not
        // listed.
        for (int r = 0; r < pList->GetDevCount(); ++r)
            nRow = pList->DeviceAt(r)->lDevId == id ? r : nRow;
        QVERIFY(nRow >= 0);
        const QRect rc = pList->Table()->visualRect(pList->Model()->index(nRow, 1));
        QStringList lstShown;
        QString strModal;
        // The menu and the dialogs each run an event loop of their own, and the line that opens
        // them does not return before they close. A repeating timer goes on firing inside those
        // loops and can answer whichever is open.
        QTimer oAnswer;
        oAnswer.setInterval(10);
        connect(&oAnswer, &QTimer::timeout, this, [&] {
            if (auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                QAction* pPick = nullptr;
                for (QAction* pAct : pMenu->actions()) {
                    lstShown << pAct->text();
                    pPick = pAct->text() == choose ? pAct : pPick;
                }
                if (pPick) {
                    // From a slot of its own: the entry may open a modal box,
                    // which this timer must be free to answer.
                    QTimer::singleShot(0, pMenu, [pMenu, pPick] {
                        // The entry is made active first, so that Return triggers this one and not
                        // another.
                        pMenu->setActiveAction(pPick);
                        QTest::keyClick(pMenu, Qt::Key_Return);
                    });
                } else {
                    pMenu->close();
                }
            } else if (auto* pDlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                strModal = QString::fromLatin1(pDlg->metaObject()->className());
                // The text is added only if the dialog has this label. The restart question gives
                // "MyMessagBox: Restart the device now?", while the encoder configuration gives
                // its bare class name.
                if (auto* pLabel = pDlg->findChild<QLabel*>(QStringLiteral("Poplabel")))
                    strModal += QStringLiteral(": ") + pLabel->text();
                pDlg->reject();
            }
        });
        oAnswer.start();
        QTest::mouseClick(pList->Table()->viewport(), Qt::RightButton, {}, rc.center());
        // The mouse events Qt Test sends to a widget do not produce a context menu event, so it is
        // made by hand. The position goes in twice, relative to the viewport and on the screen.
        QContextMenuEvent oMenuEvent(QContextMenuEvent::Mouse, rc.center(),
                                     pList->Table()->viewport()->mapToGlobal(rc.center()));
        QApplication::sendEvent(pList->Table()->viewport(), &oMenuEvent);
        oAnswer.stop();
        // Puts the normal opener back before the comparisons, as a failed one leaves the function
        // and the lambda refers to a local list.
        svc_test::SetUrlOpener(nullptr);
        QCOMPARE(lstShown, entries);
        QCOMPARE(strModal, modal);
        QCOMPARE(lstUrls.size(), choose == QLatin1String("Configuration") ? 1 : 0);
    }

    // The page's own list takes its operation pictures from their painted
    // places: rename at the first, nothing at the empty second place.
    void operationColumn_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<bool>("renames");
        QTest::newRow("inside rename") << 12 << true;
        // The first picture ends before offset 24, so 24 is the first pixel that must not rename
        // while 12 lies well inside.
        QTest::newRow("edge 24") << 24 << false;
        QTest::newRow("empty second place") << 44 << false;
    }
    void operationColumn()
    {
        QFETCH(int, dx);
        QFETCH(bool, renames);
        DevCloudMine oList;
        oList.resize(1200, 400);
        oList.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oList));
        oList.Refresh();
        QVERIFY(oList.GetDevCount() > 0);
        // Column 7 holds the operations and follows the status in column 6.
        const QModelIndex idx = oList.Model()->index(0, 7);
        QTRY_VERIFY(oList.Table()->visualRect(idx).isValid());
        const QRect rc = oList.Table()->visualRect(idx);
        oList.Table()->viewport()->update();
        QTest::qWait(20); // the repaint of the table has no signal
        QString strSeen;
        if (renames)
            rejectNextDialog(&strSeen);
        QTest::mouseClick(oList.Table()->viewport(), Qt::LeftButton, {}, QPoint(rc.left() + dx, rc.center().y()));
        QCOMPARE(strSeen, renames ? QStringLiteral("DevCloudInfo") : QString());
        // The click checks its row wherever it lands in the cell, on the picture or beside it.
        QCOMPARE(oList.CheckedIds(), QList<qint64>{oList.DeviceAt(0)->lDevId});
    }

    // "Cancel Sharing": the page's list withdraws every checked share and
    // reloads; the details window's one share at a time.
    void cancelSharing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("id");
        QTest::newRow("share") << int(DevCloudList::kShare) << kDepot;
        QTest::newRow("share manage") << int(DevCloudList::kShareManage) << kGate;
    }
    void cancelSharing()
    {
        QFETCH(int, kind);
        QFETCH(qint64, id);
        CServiceManager* pSvc = CServiceManager::GetInstance();
        // The page's shared list holds only shared devices under management, so kDepot must be put
        // there before it can be checked and withdrawn. The details window lists kGate without
        // this.
        if (kind == DevCloudList::kShare) {
            std::list<qint64> lstId{id};
            QCOMPARE(pSvc->DevUpdateManageState(lstId, 1), 0);
        }
        auto pList = makeList(kind);
        pList->Refresh();
        pList->SetChecked(id, true);
        MessageBoxWatcher oBoxes;
        pList->Button(QStringLiteral("oCancelShareBtn"))->click();
        QCOMPARE(oBoxes.texts, QStringList{QStringLiteral("Cancel sharing the device?")});
        QVERIFY(pList->CheckedIds().isEmpty());
        // The row must be gone from the list, which proves the reload, and below also from the
        // service's set, which proves the withdrawal. Looking at one of them alone could miss a
        // list that just drops the row.
        for (int r = 0; r < pList->GetDevCount(); ++r)
            QVERIFY(pList->DeviceAt(r)->lDevId != id);
        for (const CDeviceBean& d : cloudSet(DEV_CLOUD_SHARED))
            QVERIFY(d.lDevId != id);
    }

    // A refused withdrawal in the details window: the reason, the row stays.
    void cancelSharingRefused()
    {
        test_notices::Notices oNotices;
        DevCloudShareManage oList;
        oList.Refresh();
        const int nCount = oList.GetDevCount();
        oList.SetChecked(kShop, true);
        // Forces the withdrawal to answer 5010 so the failing path is taken. The forced failure is
        // cleared right after the click, so later tests do not meet it.
        svc_test::FailOperation("MyCloudUnShareDevice", 5010, 1);
        MessageBoxWatcher oBoxes;
        oList.Button(QStringLiteral("oCancelShareBtn"))->click();
        svc_test::ClearFailures();
        QCOMPARE(oNotices.Texts().size(), 1);
        QCOMPARE(oList.GetDevCount(), nCount);
        // The check stays with the row, so the user can try again without selecting the device
        // anew.
        QCOMPARE(oList.CheckedIds(), QList<qint64>{kShop});
    }

    // Ten notices within 500 ms reload once; 33 with lParam2 1 drops the id.
    void pageNotices()
    {
        DevCloud oPage;
        // A new page starts a task of its own. The test waits for its end, since a reload coming
        // from it would be counted with those of the notices.
        QTRY_VERIFY(!oPage.IsTaskRunning());
        DevCloudList* pMine = oPage.MineList();
        pMine->SetDevList(cloudSet(DEV_CLOUD_MANAGED), true);
        pMine->SetChecked(kLobby, true);
        pMine->SetChecked(kYard, true);
        // A reload of the list resets its model, so the number of resets stands for the number of
        // reloads.
        QSignalSpy oReloads(pMine->Model(), &QAbstractItemModel::modelReset);
        CEventBean e;
        // The ten calls follow one another without the event loop running in between, so they fall
        // into one coalescing window. The types 0 and 2 alternate to show that both share it.
        for (int i = 0; i < 10; ++i) {
            e.nType = i % 2 ? 2 : 0;
            oPage.Update(&e);
        }
        e.nType = 33;
        e.lParam1 = kLobby;
        e.lParam2 = 1;
        oPage.Update(&e);
        // Only the type changes here; the id and the 1 from the notice before are still in the
        // event. This notice, too, must not cause a reload of its own.
        e.nType = 34;
        oPage.Update(&e);
        QTest::qWait(200); // the dropped id's repaint, if any, comes first
        // 200 ms lie inside the 500 ms window, so the count up to here can only come from the
        // dropped id: 0 or 1. The coalesced reload is then expected as exactly one more.
        const int nDrop = oReloads.count();     // the dropped id repaints once
        QVERIFY(nDrop <= 1);
        QTRY_COMPARE(oReloads.count(), nDrop + 1);
        // Waits longer than one window of 500 ms, so that a second reload, if one were pending,
        // would show in the count.
        test_wait::StaysStill(700);
        QCOMPARE(oReloads.count(), nDrop + 1);
        // The check on kYard outlives the reload, and kLobby has gone by the notice about its
        // deletion. A page reload therefore keeps checks, unlike the list's own Refresh().
        QCOMPARE(pMine->CheckedIds(), (QList<DEV_ID>{kYard}));
        QCOMPARE(pMine->CountLabel()->text(), QStringLiteral("My Cloud Device(Added %1)").arg(pMine->GetDevCount()));
    }

    // The details window: maximise and back, the divider and the shared
    // list's title panel toggle its table with the "up" and "down" sheets.
    void detailWindow()
    {
        DevCloudDetail oDlg;
        oDlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oDlg));
        QVERIFY(!oDlg.IsMax());
        oDlg.showMax();
        QVERIFY(oDlg.IsMax());
        // IsMax() changes with the call, while the window system may take a moment to enlarge the
        // window, so only the latter is polled.
        QTRY_VERIFY(oDlg.isMaximized());
        oDlg.showMax();
        QVERIFY(!oDlg.IsMax());
        QVERIFY(oDlg.ShareList()->IsTableVisible());
        // The arrow tells what a click would do: "down" while the table is open, "up" once it is
        // folded away.
        QVERIFY(oDlg.DividerButton()->styleSheet().contains(QStringLiteral("divider_down_normal")));
        oDlg.DividerButton()->click();
        QVERIFY(!oDlg.ShareList()->IsTableVisible());
        QVERIFY(oDlg.DividerButton()->styleSheet().contains(QStringLiteral("divider_up_normal")));
        auto* pPanel = oDlg.ShareList()->findChild<QWidget*>(QStringLiteral("ToolPanel"));
        // A press alone on the title panel is enough, and it opens the table that the divider has
        // just folded. Both ways share one state, so the divider's arrow must follow.
        QTest::mousePress(pPanel, Qt::LeftButton, {}, QPoint(pPanel->width() / 2, pPanel->height() / 2));
        QVERIFY(oDlg.ShareList()->IsTableVisible());
        QVERIFY(oDlg.DividerButton()->styleSheet().contains(QStringLiteral("divider_down_normal")));
        // The page's refresh while hidden keeps the checks.
        oDlg.hide();
        // The check is set after this Refresh(), which would clear it. The lists handed in
        // afterwards while the window is hidden must leave it alone, and the managed count of 5
        // reaches both lists.
        oDlg.Refresh();
        oDlg.MineList()->SetChecked(kDock, true);
        oDlg.SetDevLists(cloudSet(DEV_CLOUD_ALL), cloudSet(DEV_CLOUD_SHARED), 5);
        QCOMPARE(oDlg.MineList()->CheckedIds(), QList<qint64>{kDock});
        QCOMPARE(oDlg.MineList()->GetManagedCount(), 5);
        QCOMPARE(oDlg.ShareList()->GetManagedCount(), 5);
    }

    // The name dialog's checks in their order, and what reaches the service.
    void nameDialog_data()
    {
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<QString>("message");     // empty: accepted
        const QString empty = QStringLiteral("The device name cannot be empty.");
        const QString tooLong = QStringLiteral("The device name too long.");
        const QString noCode = QStringLiteral("Please enter the register code.");
        // Name and code are both wrong here, and the name's message must come, which fixes the
        // order of the two checks.
        QTest::newRow("add, empty name and code") << true << "" << "" << false << empty;
        // The edit accepts up to 64 characters while a name may have 63, so a name that is too
        // long can be typed and is then refused with a message instead of being cut silently.
        QTest::newRow("add, 64 characters") << true << QString(64, QLatin1Char('n')) << "CLDNEW000202" << false
                                            << tooLong;
        QTest::newRow("add, no code") << true << "Porch" << "" << false << noCode;
        QTest::newRow("add, unknown code") << true << "Porch" << "NOPE" << false
                                           << "The register code does not exist.";
        QTest::newRow("rename, no code on record") << false << "Dock West" << "" << true << noCode;
        QTest::newRow("rename, 63 characters") << false << QString(63, QLatin1Char('n')) << "CLD8A1F0004" << false
                                               << "";
        QTest::newRow("rename with sync") << false << "Dock East" << "CLD8A1F0004" << true << "";
    }
    void nameDialog()
    {
        QFETCH(bool, add);
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(bool, sync);
        QFETCH(QString, message);
        test_notices::Notices oNotices;
        DevCloudInfo oDlg;
        CDeviceBean dock;
        for (const CDeviceBean& d : cloudSet(DEV_CLOUD_ALL))
            dock = d.lDevId == kDock ? d : dock;
        // Replaces the device's own register code in this copy, so the rename rows can also play a
        // device without a code on record. The device in the service is unchanged.
        dock.strRegCode = code.toStdString();
        // A null device opens the dialog for adding, a real one for renaming it. The code field is
        // shown for the former and the sync check for the latter.
        oDlg.SetDevice(add ? nullptr : &dock);
        QVERIFY(oDlg.SyncCheck()->isChecked());
        QCOMPARE(oDlg.CodeEdit()->isHidden(), !add);
        QCOMPARE(oDlg.SyncCheck()->isHidden(), add);
        QCOMPARE(oDlg.NameEdit()->maxLength(), 64);
        oDlg.NameEdit()->setText(name);
        if (add)
            oDlg.CodeEdit()->setText(code);
        oDlg.SyncCheck()->setChecked(sync);
        QSignalSpy oAccepted(&oDlg, &QDialog::accepted);
        // Calls the button's slot directly. The dialog never runs its own loop, so acceptance is
        // seen through the signal.
        oDlg.on_oAddOk_clicked();
        QCOMPARE(oAccepted.count() == 1, message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(oNotices.Texts(), QStringList{message});
            return;
        }
        // A rename reaches the cloud's alias in any case. The accepted rows are all renames of
        // kDock, so its id can be used here.
        QCOMPARE(QString::fromStdString(CServiceManager::GetInstance()->MyCloudGetAlias(kDock)), name);
        for (const CDeviceBean& d : cloudSet(DEV_CLOUD_ALL)) {
            // The name in the installation changes only with the sync check. The row with 63
            // characters leaves it as it was, the row "Dock East" changes it.
            if (d.lDevId == kDock)
                QCOMPARE(QString::fromStdString(d.strName) == name, sync);
        }
    }

    // An accepted add names the record as a cloud device.
    void nameDialogAdds()
    {
        DevCloudInfo oDlg;
        oDlg.SetDevice(nullptr);
        oDlg.NameEdit()->setText(QStringLiteral("Porch"));
        // The same code stood in the refused row with 64 characters. That row never reached the
        // service, so the code is still free to be used here.
        oDlg.CodeEdit()->setText(QStringLiteral("CLDNEW000202"));
        QSignalSpy oAccepted(&oDlg, &QDialog::accepted);
        oDlg.on_oAddOk_clicked();
        QCOMPARE(oAccepted.count(), 1);
        QCOMPARE(oDlg.Record().nDevType, 36867);
        QCOMPARE(oDlg.Record().nDevClass, 0);
        bool bListed = false;
        // The new device is looked up by its register code, because its id is not known to the
        // test.
        for (const CDeviceBean& d : cloudSet(DEV_CLOUD_ALL))
            bListed = bListed || d.strRegCode == "CLDNEW000202";
        QVERIFY(bListed);
    }

    // The share dialog: rights entries with the empty ones kept, its checks
    // in order, the default end (the day's 00:00 a month later) on the
    // service's clock.
    void shareDialog_data()
    {
        // The rights text is split at each semicolon: "Live View;Playback;" gives three entries,
        // the last one empty, and an empty text gives a single empty entry. Picking an empty entry
        // counts as choosing no right.
        QTest::addColumn<QString>("rights");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("endFromNow");      // seconds
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("message");     // empty: accepted
        QTest::newRow("empty account and rights") << "" << 0 << "" << 3600 << 1
                                                  << "Please enter the username to share with.";
        QTest::newRow("no rights") << "" << 0 << "partner@cloud.example" << 3600 << 1
                                   << "Please select the user rights.";
        QTest::newRow("trailing ;, last entry") << "Live View;Playback;" << 2 << "partner@cloud.example" << 3600 << 3
                                                << "Please select the user rights.";
        QTest::newRow("end now") << "Live View;Playback;PTZ" << 0 << "partner@cloud.example" << 0 << 3
                                 << "The time when the sharing expires cannot be earlier than the current time.";
        QTest::newRow("shared") << "Live View;Playback;PTZ" << 1 << "partner@cloud.example" << 120 << 3 << "";
    }
    void shareDialog()
    {
        QFETCH(QString, rights);
        QFETCH(int, pick);
        QFETCH(QString, to);
        QFETCH(int, endFromNow);
        QFETCH(int, entries);
        QFETCH(QString, message);
        // 31 January shows how a month is added when the next one is shorter: the default end
        // becomes 28 February, at 00:00 and not at 15:20.
        const N_TIME_T now = N_TIME_T(QDateTime(QDate(2027, 1, 31), QTime(15, 20)).toSecsSinceEpoch());
        svc_test::SetClock([now] { return now; });
        test_notices::Notices oNotices;
        DevCloudShareInfo oDlg;
        // The fixed clock is needed while the dialog is built, as the default end is computed
        // then. It is set again around the OK click, where the end is compared with the current
        // time.
        svc_test::SetClock(nullptr);
        QCOMPARE(oDlg.EndEdit()->dateTime(), QDateTime(QDate(2027, 2, 28), QTime(0, 0)));
        QCOMPARE(oDlg.EndEdit()->displayFormat(), QStringLiteral("yyyy/M/d H:mm"));
        CDeviceBean dev;
        for (const CDeviceBean& d : cloudSet(DEV_CLOUD_ALL))
            dev = d.lDevId == kGarage ? d : dev;
        dev.strShareRights = rights.toStdString();
        oDlg.SetDevice(&dev);
        QCOMPARE(oDlg.RightsBox()->count(), entries);
        QCOMPARE(oDlg.NameEdit()->text(), QString::fromStdString(dev.strName));
        oDlg.RightsBox()->setCurrentIndex(pick);
        oDlg.ShareToEdit()->setText(to);
        // The end is put on a full minute because the edit shows no seconds, and one minute is
        // added. With now at 15:20 and 120 seconds the end is 15:23, with 3600 it is 16:21.
        oDlg.SetEnd(QDateTime::fromSecsSinceEpoch(now + endFromNow - now % 60 + 60));
        // For the "end now" row the end is exactly 15:20, the clock's own time. It must be
        // refused, so the end has to lie after the current time and not merely at it.
        if (endFromNow == 0)
            oDlg.SetEnd(QDateTime::fromSecsSinceEpoch(now - now % 60));
        svc_test::SetClock([now] { return now; });
        QSignalSpy oAccepted(&oDlg, &QDialog::accepted);
        oDlg.on_btnOk_clicked();
        svc_test::SetClock(nullptr);
        QCOMPARE(oAccepted.count() == 1, message.isEmpty());
        QCOMPARE(oNotices.Texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (!message.isEmpty())
            return;
        std::list<CShareDevInfo> lstShare;
        QCOMPARE(CServiceManager::GetInstance()->MyCloudGetShareList(lstShare), 0);
        bool bFound = false;
        // Entry 1 of the box was picked, so the record holds "Playback" alone and not the full
        // rights text of the device.
        for (const CShareDevInfo& s : lstShare)
            bFound = bFound || (s.lDevId == kGarage && s.strRights == "Playback");
        QVERIFY(bFound);
    }

    // The end is shown in local time and sent as the same instant in UTC
    // seconds, in any zone, in summer and winter time, whatever zone kind the value carries.
    void shareEndUtc_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("utc");
        QTest::addColumn<int>("zoneKind"); // Qt::UTC, LocalTime or OffsetFromUTC (+8 h)
        QTest::addColumn<QString>("shown");
        const QDateTime winter(QDate(2027, 1, 31), QTime(10, 0), Qt::UTC);
        const QDateTime summer(QDate(2027, 7, 15), QTime(10, 0), Qt::UTC);
        // On this day Berlin moves from 2:00 to 3:00 at 1:00 UTC. 1:30 UTC is therefore already
        // summer time and shows as 3:30; with the winter offset it would wrongly be 2:30.
        const QDateTime springDay(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC);
        QTest::newRow("Berlin, winter, UTC") << QByteArray("Europe/Berlin") << winter << int(Qt::UTC)
                                             << "2027/1/31 11:00";
        QTest::newRow("Berlin, summer, UTC") << QByteArray("Europe/Berlin") << summer << int(Qt::UTC)
                                             << "2027/7/15 12:00";
        QTest::newRow("Berlin, day summer time starts") << QByteArray("Europe/Berlin") << springDay << int(Qt::UTC)
                                                        << "2026/3/29 3:30";
        QTest::newRow("Berlin, summer, local") << QByteArray("Europe/Berlin") << summer << int(Qt::LocalTime)
                                               << "2027/7/15 12:00";
        QTest::newRow("New York, winter, UTC") << QByteArray("America/New_York") << winter << int(Qt::UTC)
                                               << "2027/1/31 5:00";
        // The value carries +8 hours and reads 18:00 itself. It must still be shown in New York's
        // summer time, as 6:00, because the instant is what counts.
        QTest::newRow("New York, summer, offset") << QByteArray("America/New_York") << summer
                                                  << int(Qt::OffsetFromUTC) << "2027/7/15 6:00";
        QTest::newRow("Shanghai, summer, local") << QByteArray("Asia/Shanghai") << summer << int(Qt::LocalTime)
                                                 << "2027/7/15 18:00";
        QTest::newRow("UTC, winter") << QByteArray("UTC") << winter << int(Qt::UTC) << "2027/1/31 10:00";
    }
    void shareEndUtc()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, utc);
        QFETCH(int, zoneKind);
        QFETCH(QString, shown);
        const QByteArray oldZone = qgetenv("TZ");
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
        // A failed comparison leaves the function at once, so the old zone is put back by a
        // destructor. A variable that was not set before is removed again rather than set to an
        // empty text.
        struct RestoreZone
        {
            QByteArray zone;
            bool had;
            ~RestoreZone()
            {
                if (had)
                    qputenv("TZ", zone);
                else
                    qunsetenv("TZ");
                tzset();
            }
        } restore{oldZone, hadZone};
        qputenv("TZ", zone);
        // Makes the C library take up the changed variable; it has to run before the first local
        // time is computed.
        tzset();
        QDateTime end = utc;
        // Built after the change of zone, so that the local value means the zone under test. All
        // three kinds describe the same instant.
        if (zoneKind == Qt::LocalTime)
            end = QDateTime::fromSecsSinceEpoch(utc.toSecsSinceEpoch());
        else if (zoneKind == Qt::OffsetFromUTC)
            end = utc.toOffsetFromUtc(8 * 3600);

        CDeviceBean dev;
        dev.lDevId = kDock;
        dev.strName = "Dock";
        dev.strShareRights = "PTZ;";
        DevCloudShareInfo oDlg;
        oDlg.SetDevice(&dev);
        oDlg.SetEnd(end);
        QCOMPARE(oDlg.EndEdit()->text(), shown);
        // Whatever was shown, the seconds must be those of the original UTC time, both from the
        // edit and in the record that is sent.
        QCOMPARE(oDlg.End(), N_TIME_T(utc.toSecsSinceEpoch()));
        QCOMPARE(oDlg.Record().nValidUntil, N_TIME_T(utc.toSecsSinceEpoch()));
    }

    // The sharing records: a click on "Cancel Sharing" withdraws at once and
    // reloads; other columns do nothing; a refused withdrawal keeps the row.
    void shareList()
    {
        test_notices::Notices oNotices;
        DevCloudShareList oDlg;
        QTableWidget* pTable = oDlg.Table();
        QCOMPARE(pTable->columnCount(), 6);
        // The dialog loads its records while it is built. At least one is needed, as the first row
        // is the one withdrawn.
        const int nRows = pTable->rowCount();
        QVERIFY(nRows >= 1);
        QCOMPARE(pTable->item(0, 5)->text(), QStringLiteral("Cancel Sharing"));
        QCOMPARE(pTable->item(0, 5)->foreground().color(), QColor(0x33, 0x66, 0xCC));
        MessageBoxWatcher oBoxes;
        // Column 4 is the neighbour of the "Cancel Sharing" column 5, so a click beside the link
        // must leave the records alone.
        oDlg.on_tableWidget_cellClicked(0, 4);
        QCOMPARE(pTable->rowCount(), nRows);
        svc_test::FailOperation("MyCloudUnShareDevice", 5010, 1);
        // The forced failure gives one notice and the row stays; the same click without it,
        // further down, takes the row away.
        oDlg.on_tableWidget_cellClicked(0, 5);
        svc_test::ClearFailures();
        QCOMPARE(pTable->rowCount(), nRows);
        QCOMPARE(oNotices.Texts().size(), 1);
        const QString strFirst = pTable->item(0, 0)->text();
        oDlg.on_tableWidget_cellClicked(0, 5);
        QCOMPARE(pTable->rowCount(), nRows - 1);
        // No question box came up for either click on the link: this dialog withdraws without
        // asking, unlike the button of the device lists.
        QVERIFY(oBoxes.texts.isEmpty());
        std::list<CShareDevInfo> lstShare;
        CServiceManager::GetInstance()->MyCloudGetShareList(lstShare);
        QCOMPARE(int(lstShare.size()), nRows - 1);
        Q_UNUSED(strFirst);
    }

    // Only online devices whose installation record has the time
    // synchronisation bit are asked about; the checks are cleared either
    // way; the end says "Time sync completed.".
    void timeSyncPicks_data()
    {
        QTest::addColumn<QList<qint64>>("checked");
        QTest::addColumn<bool>("asked");
        // kLobby has the time sync bit and kYard does not. With both checked the question comes
        // and one device is synchronised; with kYard alone there is neither a question nor a
        // thread.
        QTest::newRow("with and without the bit") << QList<qint64>{kYard, kLobby} << true;
        QTest::newRow("without the bit") << QList<qint64>{kYard} << false;
    }
    void timeSyncPicks()
    {
        QFETCH(QList<qint64>, checked);
        QFETCH(bool, asked);
        test_notices::Notices oNotices;
        DevCloudMine oList;
        oList.Refresh();
        for (qint64 id : checked)
            oList.SetChecked(id, true);
        MessageBoxWatcher oBoxes;
        oList.Button(QStringLiteral("btnTimeSync"))->click();
        QCOMPARE(oBoxes.texts, asked ? QStringList{QStringLiteral("The device will sync time with your PC. Continue?")}
                                     : QStringList{});
        // Checked before the outcome is looked at, as the checks are cleared even if no device
        // qualifies.
        QVERIFY(oList.CheckedIds().isEmpty());
        if (!asked) {
            QVERIFY(!oList.TimeSyncThread()->isRunning());
            return;
        }
        // The notice comes from the end of the thread, so the test polls for it. After it the
        // count of successes is final: kLobby is the one device that was sent.
        QTRY_COMPARE(oNotices.Texts(), QStringList{QStringLiteral("Time sync completed.")});
        QCOMPARE(oList.TimeSyncThread()->Succeeded(), 1);
    }

    // Failures are counted and told; a stop ends the walk.
    void timeSyncThread()
    {
        CloudTimeSyncThread oRun;
        // The thread takes the list as given and does not pick devices itself. kLobby succeeds,
        // while kYard and the offline kKiosk are counted as failures, and the walk goes on after a
        // failure.
        oRun.SetDevList({kLobby, kYard, kKiosk});
        oRun.start();
        QVERIFY(oRun.wait(5000));
        QCOMPARE(oRun.Succeeded(), 1);
        QCOMPARE(oRun.Failed(), 2);
        CloudTimeSyncThread oStopped;
        oStopped.SetDevList({kLobby, kLobby});
        // The stop is asked for before the start, so the run must not forget it when it begins.
        // With no device visited, both counts stay 0.
        oStopped.Stop();
        oStopped.start();
        QVERIFY(oStopped.wait(5000));
        QCOMPARE(oStopped.Succeeded() + oStopped.Failed(), 0);
    }

    // With both fields empty only the username's message may appear, so the checks stop at the
    // first one that fails.
    void loginChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("both empty") << "" << "" << "Please enter the username.";
        QTest::newRow("no password") << "demo@cloud.example" << "" << "Please enter the password.";
    }
    void loginChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, message);
        test_notices::Notices oNotices;
        DevCloudLogin oDlg;
        oDlg.NameEdit()->setText(name);
        oDlg.PasswordEdit()->setText(password);
        oDlg.LoginButton()->click();
        // The refusal comes before the login task is started, so nothing is sent with an
        // incomplete entry.
        QVERIFY(!oDlg.IsTaskRunning());
        QCOMPARE(oNotices.Texts(), QStringList{message});
        QCOMPARE(oDlg.NameEdit()->maxLength(), 64);
        QCOMPARE(oDlg.PasswordEdit()->maxLength(), 20);
    }

    // The two rows run one after the other on the same settings file, so the second also shows
    // that a password remembered earlier is removed.
    void loginSettings_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("auto login") << true;
        QTest::newRow("no auto login") << false;
    }
    void loginSettings()
    {
        QFETCH(bool, remember);
        {
            DevCloudLogin oDlg;
            oDlg.NameEdit()->setText(QStringLiteral("demo@cloud.example"));
            oDlg.PasswordEdit()->setText(QStringLiteral("Cloud@123"));
            oDlg.RememberCheck()->setChecked(remember);
            // exec() blocks, so the click has to be queued before it and happens once the dialog's
            // loop runs. The second timer rejects the dialog after 5 seconds, so a login that
            // never ends fails the test instead of hanging it.
            QTimer::singleShot(0, &oDlg, [&oDlg] { oDlg.LoginButton()->click(); });
            QTimer::singleShot(5000, &oDlg, &QDialog::reject);
            QCOMPARE(oDlg.exec(), int(QDialog::Accepted));
        }
        QFile oFile(DevCloudLogin::SettingsFile());
        QVERIFY(oFile.open(QIODevice::ReadOnly));
        // The password must not stand in the file in plain text, even when it is remembered.
        QVERIFY(!oFile.readAll().contains("Cloud@123"));
        QSettings oSet(DevCloudLogin::SettingsFile(), QSettings::IniFormat);
        QCOMPARE(oSet.value(QStringLiteral("DevCloudUser/RememberPassword")).toBool(), remember);
        // A stored password exists exactly when it is to be remembered. Its form in the file is
        // not compared; that it can be read back is shown by the next dialog.
        QCOMPARE(oSet.value(QStringLiteral("DevCloudUser/Password")).toString().isEmpty(), !remember);
        DevCloudLogin oAgain;
        // The username is kept in both cases; only the password depends on the choice.
        QCOMPARE(oAgain.NameEdit()->text(), QStringLiteral("demo@cloud.example"));
        QCOMPARE(oAgain.PasswordEdit()->text(), remember ? QStringLiteral("Cloud@123") : QString());
        QCOMPARE(oAgain.RememberCheck()->isChecked(), remember);
        // A new page logs in by itself only when remembered.
        CServiceManager::GetInstance()->MyCloudLogout();
        DevCloud oPage;
        QTRY_VERIFY(!oPage.IsTaskRunning());
        QCOMPARE(oPage.IsRegistered(), remember);
        // Without the automatic login the cloud user is still logged out here, so the login of
        // initTestCase is restored by hand.
        if (!remember)
            QCOMPARE(CServiceManager::GetInstance()->MyCloudLogin("demo@cloud.example", "Cloud@123"), 0);
    }

private:
    // Holds the temporary data folder of the service, so it has to live as long as the tests run.
    demo_service::Fixture m_oSvc;
};

QTEST_MAIN(tst_DevCloud)
#include "tst_devcloud.moc"
