// The cloud device forms on the demo installation: the twin lists (checks
// through sorting and reloads, each action's refusal), the management limit,
// the page's coalesced refresh and the dropped id of a deleted device, the
// login dialog's checks and settings, the name dialog, the share dialog's
// helpers and the time sync thread.
#include "devmgr/cloud/devcloud.h"
#include "devmgr/cloud/devcloud_info.h"
#include "devmgr/cloud/devcloud_list.h"
#include "devmgr/cloud/devcloud_login.h"
#include "devmgr/cloud/devcloud_sharedlg.h"
#include "devmgr/cloud/devcloud_threads.h"
#include "svc/servicemanager.h"
#include "svc/svc_testseam.h"

#include "tests/demo_service.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <ctime>

namespace {

constexpr qint64 kLobby = 7700000001;     // managed
constexpr qint64 kYard = 7700000002;      // managed
constexpr qint64 kKiosk = 7700000003;
constexpr qint64 kDock = 7700000004;
constexpr qint64 kOffice = 7700000005;
constexpr qint64 kGarage = 7700000006;
constexpr qint64 kShop = 7700000101;        // the partner's, shared

void clickOkLater(QDialog* pDlg)
{
    QTimer::singleShot(0, pDlg, [pDlg] {
        pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        if (pDlg->isVisible())
            pDlg->reject();
    });
}

} // namespace

class tst_DevCloud : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(m_oSvc.Start(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        svc_test::SetMyCloudDelays(0, 0);
        QCOMPARE(CServiceManager::GetInstance()->MyCloudLogin("demo@cloud.example", "Cloud@123"), 0);
    }

    void actionRefusals_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<qint64>>("checked");
        QTest::addColumn<QString>("message");
        const QString none = QStringLiteral("Please select at least one device.");
        const QString one = QStringLiteral("Please select only one device.");
        for (int kind : {int(DevCloudList::kAllOwn), int(DevCloudList::kAllShared)}) {
            const QByteArray tag = kind == DevCloudList::kAllOwn ? "own " : "shared ";
            QTest::newRow(tag + "manage, none") << kind << "btnManage" << QList<qint64>{} << none;
            QTest::newRow(tag + "release, none") << kind << "btnRelease" << QList<qint64>{} << none;
        }
        QTest::newRow("own manage, managed ones") << int(DevCloudList::kAllOwn) << "btnManage"
                                                  << QList<qint64>{kLobby, kYard}
                                                  << QStringLiteral("The selected devices are already managed.");
        QTest::newRow("own release, unmanaged") << int(DevCloudList::kAllOwn) << "btnRelease"
                                                << QList<qint64>{kDock}
                                                << QStringLiteral("The selected devices are not managed.");
        QTest::newRow("own edit, none") << int(DevCloudList::kAllOwn) << "btnEdit" << QList<qint64>{} << none;
        QTest::newRow("own edit, two") << int(DevCloudList::kAllOwn) << "btnEdit" << QList<qint64>{kDock, kOffice} << one;
        QTest::newRow("own share, two") << int(DevCloudList::kAllOwn) << "btnShare" << QList<qint64>{kDock, kOffice}
                                        << one;
        QTest::newRow("own delete, none") << int(DevCloudList::kAllOwn) << "btnDelete" << QList<qint64>{} << none;
        QTest::newRow("mine time sync, none") << int(DevCloudList::kMine) << "btnTimeSync" << QList<qint64>{} << none;
        QTest::newRow("shared unshare, none") << int(DevCloudList::kAllShared) << "btnCancelShare" << QList<qint64>{}
                                              << none;
    }
    void actionRefusals()
    {
        QFETCH(int, kind);
        QFETCH(QString, button);
        QFETCH(QList<qint64>, checked);
        QFETCH(QString, message);
        test_notices::Notices oNotices;
        DevCloudList oList{DevCloudList::Kind(kind)};
        oList.Refresh();
        for (qint64 id : checked)
            oList.SetChecked(id, true);
        int nAsks = 0;
        connect(&oList, &DevCloudList::devManage_sig, this, [&nAsks] { ++nAsks; });
        oList.Button(button)->click();
        QCOMPARE(oNotices.Texts(), QStringList{message});
        QCOMPARE(nAsks, 0);
    }

    // Checks are ids in checking order: sorting and a reload keep them, a
    // reload without the device drops it, the deleted id leaves.
    void checksSurvive()
    {
        DevCloudList oList(DevCloudList::kAllOwn);
        oList.Refresh();
        oList.SetChecked(kOffice, true);
        oList.SetChecked(kDock, true);
        QCOMPARE(oList.CheckedIds(), (QList<DEV_ID>{kOffice, kDock}));
        oList.Table()->sortByColumn(1, Qt::DescendingOrder);
        QCOMPARE(oList.CheckedIds(), (QList<DEV_ID>{kOffice, kDock}));
        std::list<CDeviceBean> lst = oList.Devices();
        oList.SetDevList(lst, false);
        QCOMPARE(oList.CheckedIds(), (QList<DEV_ID>{kOffice, kDock}));
        lst.remove_if([](const CDeviceBean& d) { return d.lDevId == kOffice; });
        oList.SetDevList(lst, false);
        QCOMPARE(oList.CheckedIds(), (QList<DEV_ID>{kDock}));
        oList.upateCheckedList(kDock);
        QVERIFY(oList.CheckedIds().isEmpty());
        // The status filter hides rows, not checks.
        oList.SetChecked(kKiosk, true);
        oList.SetStatusFilter(1);
        QCOMPARE(oList.Proxy()->rowCount(), 4);     // the Office left above, the Kiosk offline
        QCOMPARE(oList.CheckedIds(), (QList<DEV_ID>{kKiosk}));
        oList.Refresh();
        QVERIFY(oList.CheckedIds().isEmpty());
    }

    // Header section 0: with every shown row checked it clears the checks,
    // otherwise exactly the shown rows are checked; rows hidden by the status
    // filter are never checked, and a second click under a filter clears.
    // The sort stays as it was.
    void headerToggle_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QList<qint64>>("before");
        QTest::addColumn<QList<qint64>>("first");
        QTest::addColumn<QList<qint64>>("second");
        const QList<qint64> all{kLobby, kYard, kKiosk, kDock, kOffice, kGarage};
        const QList<qint64> online{kLobby, kYard, kDock, kOffice, kGarage};
        QTest::newRow("none checked") << 0 << QList<qint64>{} << all << QList<qint64>{};
        QTest::newRow("some checked") << 0 << QList<qint64>{kOffice, kDock} << all << QList<qint64>{};
        QTest::newRow("all checked") << 0 << all << QList<qint64>{} << all;
        QTest::newRow("online filter") << 1 << QList<qint64>{} << online << QList<qint64>{};
        QTest::newRow("online filter, hidden one checked") << 1 << QList<qint64>{kKiosk} << online << QList<qint64>{};
        QTest::newRow("online filter, shown ones checked") << 1 << online << QList<qint64>{} << online;
        QTest::newRow("offline filter") << 2 << QList<qint64>{kDock} << QList<qint64>{kKiosk} << QList<qint64>{};
    }
    void headerToggle()
    {
        QFETCH(int, filter);
        QFETCH(QList<qint64>, before);
        QFETCH(QList<qint64>, first);
        QFETCH(QList<qint64>, second);
        DevCloudList oList(DevCloudList::kAllOwn);
        oList.resize(1000, 500);
        oList.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oList));
        oList.Refresh();
        QCOMPARE(int(oList.Devices().size()), 6);
        oList.Table()->sortByColumn(1, Qt::DescendingOrder);
        oList.SetStatusFilter(filter);
        for (qint64 id : before)
            oList.SetChecked(id, true);
        QHeaderView* pHeader = oList.Table()->horizontalHeader();
        const QPoint at(pHeader->sectionViewportPosition(0) + pHeader->sectionSize(0) / 2, pHeader->height() / 2);
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(oList.CheckedIds(), first);
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(oList.CheckedIds(), second);
        QCOMPARE(pHeader->sortIndicatorSection(), 1);
        QCOMPARE(pHeader->sortIndicatorOrder(), Qt::DescendingOrder);
        // Another section sorts and leaves the checks.
        const QPoint atName(pHeader->sectionViewportPosition(1) + 10, pHeader->height() / 2);
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, atName);
        QCOMPARE(pHeader->sortIndicatorSection(), 1);
        QCOMPARE(pHeader->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(oList.CheckedIds(), second);
    }

    // The right-click menu of an online managed row: the page's lists add
    // "Channel Configuration"; each entry reaches its action.
    void rowMenu_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("choose");
        const QStringList page{"Configuration", "Restart", "Channel Configuration"};
        const QStringList details{"Configuration", "Restart"};
        QTest::newRow("mine, configuration") << int(DevCloudList::kMine) << kLobby << page << "Configuration";
        QTest::newRow("mine, restart") << int(DevCloudList::kMine) << kYard << page << "Restart";
        QTest::newRow("mine, channels") << int(DevCloudList::kMine) << kLobby << page << "Channel Configuration";
        QTest::newRow("share, channels") << int(DevCloudList::kShare) << kShop << page << "Channel Configuration";
        QTest::newRow("all own, restart") << int(DevCloudList::kAllOwn) << kLobby << details << "Restart";
        QTest::newRow("all shared, configuration") << int(DevCloudList::kAllShared) << kShop << details
                                                   << "Configuration";
        QTest::newRow("all own, offline") << int(DevCloudList::kAllOwn) << kKiosk << QStringList{} << "";
        QTest::newRow("all own, not managed") << int(DevCloudList::kAllOwn) << kDock << QStringList{} << "";
    }
    void rowMenu()
    {
        QFETCH(int, kind);
        QFETCH(qint64, id);
        QFETCH(QStringList, entries);
        QFETCH(QString, choose);
        CServiceManager* pSvc = CServiceManager::GetInstance();
        std::list<qint64> lstShop{kShop};
        QCOMPARE(pSvc->DevUpdateManageState(lstShop, 1), 0);
        struct Release
        {
            ~Release()
            {
                std::list<qint64> lst{kShop};
                CServiceManager::GetInstance()->DevUpdateManageState(lst, 0);
                svc_test::SetUrlOpener(nullptr);
            }
        } release;
        QList<QUrl> lstUrls;
        svc_test::SetUrlOpener([&lstUrls](const QUrl& url) {
            lstUrls << url;
            return true;
        });
        DevCloudList oList{DevCloudList::Kind(kind)};
        oList.resize(1000, 500);
        oList.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oList));
        oList.Refresh();
        const CDeviceBean* pDev = nullptr;
        for (const CDeviceBean& d : oList.Devices())
            pDev = d.lDevId == id ? &d : pDev;
        QVERIFY(pDev);
        int nRow = -1;
        for (int r = 0; r < oList.Proxy()->rowCount(); ++r) {
            if (oList.Proxy()->index(r, 0).data(Qt::UserRole + 1).toLongLong() == id)
                nRow = r;
        }
        QVERIFY(nRow >= 0);
        const QPoint at = oList.Table()->visualRect(oList.Proxy()->index(nRow, 1)).center();

        QStringList lstShown;
        QString strModal;
        QTimer oAnswer;
        oAnswer.setInterval(10);
        connect(&oAnswer, &QTimer::timeout, this, [&] {
            if (auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* pAct : pMenu->actions())
                    lstShown << pAct->text();
                QAction* pPick = nullptr;
                for (QAction* pAct : pMenu->actions())
                    pPick = pAct->text() == choose ? pAct : pPick;
                if (pPick) {
                    pMenu->setActiveAction(pPick);
                    QTest::keyClick(pMenu, Qt::Key_Return);
                } else {
                    pMenu->close();
                }
            } else if (auto* pDlg = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                strModal = QString::fromLatin1(pDlg->metaObject()->className());
                if (pDlg->inherits("MyMessagBox")) {
                    if (auto* pLabel = pDlg->findChild<QLabel*>(QStringLiteral("Poplabel")))
                        strModal += QStringLiteral(": ") + pLabel->text();
                }
                pDlg->reject();
            }
        });
        oAnswer.start();
        emit oList.Table()->customContextMenuRequested(at);
        oAnswer.stop();
        QCOMPARE(lstShown, entries);
        if (choose == QLatin1String("Configuration")) {
            QCOMPARE(lstUrls.size(), 1);
            CDeviceBean inst;
            QCOMPARE(pSvc->DevGetElement(pDev->lRelateId, inst), 0);
            QCOMPARE(lstUrls.front().host(), QString::fromStdString(inst.strIp));
        } else {
            QVERIFY(lstUrls.isEmpty());
        }
        if (choose == QLatin1String("Restart"))
            QCOMPARE(strModal, QStringLiteral("MyMessagBox: Restart the device now?"));
        else if (choose == QLatin1String("Channel Configuration"))
            QCOMPARE(strModal, QStringLiteral("CDevEncodeCfg"));
        else
            QVERIFY(strModal.isEmpty());
    }

    void manageLimit_data()
    {
        QTest::addColumn<int>("managed");
        QTest::addColumn<int>("checked");
        QTest::addColumn<bool>("asked");
        QTest::newRow("60 + 4") << 60 << 4 << true;
        QTest::newRow("60 + 5") << 60 << 5 << false;
        QTest::newRow("managed rows do not count") << 62 << 2 << true;
    }
    void manageLimit()
    {
        QFETCH(int, managed);
        QFETCH(int, checked);
        QFETCH(bool, asked);
        static bool s_bSeeded = false;
        if (!s_bSeeded)
            QCOMPARE(svc_test::SeedMyCloudDevices("demo@cloud.example", 4, 0), 0);
        s_bSeeded = true;
        test_notices::Notices oNotices;
        DevCloudList oList(DevCloudList::kAllOwn);
        oList.Refresh();
        oList.SetManagedCount(managed);
        oList.SetChecked(kLobby, true);     // managed: not counted
        int n = 0;
        for (const CDeviceBean& d : oList.Devices()) {
            if (!d.nManaged && n < checked) {
                oList.SetChecked(d.lDevId, true);
                ++n;
            }
        }
        QList<int> asks;
        connect(&oList, &DevCloudList::devManage_sig, this,
                [&asks](std::list<DEV_ID> lstId, bool) { asks << int(lstId.size()); });
        oList.Button(QStringLiteral("btnManage"))->click();
        QCOMPARE(asks, asked ? QList<int>{checked} : QList<int>{});
        if (!asked)
            QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Up to 64 devices can be managed.")});
    }

    // Ten notices within 500 ms reload once; 33 with lParam2 1 drops the id.
    void pageNotices()
    {
        DevCloud oPage;
        QTRY_VERIFY(oPage.IsRegistered() || !oPage.IsTaskRunning());
        QMetaObject::invokeMethod(&oPage, "on_btnRefresh_clicked");
        QTRY_VERIFY(!oPage.IsTaskRunning());
        // Logged in already: registered after the refresh path shows it.
        DevCloudList* pMine = oPage.MineList();
        pMine->SetDevList([] {
            std::list<CDeviceBean> l;
            CServiceManager::GetInstance()->DevGetCloudDeviceList(DEV_CLOUD_MANAGED, l);
            return l;
        }(), true);
        pMine->SetChecked(kLobby, true);
        pMine->SetChecked(kYard, true);
        QSignalSpy oReloads(pMine->Model(), &QAbstractItemModel::rowsRemoved);
        CEventBean e;
        for (int i = 0; i < 10; ++i) {
            e.nType = i % 2 ? 2 : 0;
            oPage.Update(&e);
        }
        e.nType = 33;
        e.lParam1 = kLobby;
        e.lParam2 = 1;
        oPage.Update(&e);
        e.nType = 34;
        oPage.Update(&e);
        QTest::qWait(200);
        QCOMPARE(oReloads.count(), 0);
        QTRY_COMPARE(oReloads.count(), 1);
        QTest::qWait(700);
        QCOMPARE(oReloads.count(), 1);
        QCOMPARE(pMine->CheckedIds(), (QList<DEV_ID>{kYard}));
    }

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
        QVERIFY(!oDlg.IsTaskRunning());
        QCOMPARE(oNotices.Texts(), QStringList{message});
        QCOMPARE(oDlg.NameEdit()->maxLength(), 64);
        QCOMPARE(oDlg.PasswordEdit()->maxLength(), 20);
    }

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
            QTimer::singleShot(0, &oDlg, [&oDlg] { oDlg.LoginButton()->click(); });
            QTimer::singleShot(5000, &oDlg, &QDialog::reject);
            QCOMPARE(oDlg.exec(), int(QDialog::Accepted));
        }
        QFile oFile(DevCloudLogin::SettingsFile());
        QVERIFY(oFile.open(QIODevice::ReadOnly));
        QVERIFY(!oFile.readAll().contains("Cloud@123"));
        QSettings oSet(DevCloudLogin::SettingsFile(), QSettings::IniFormat);
        QCOMPARE(oSet.value(QStringLiteral("DevCloudUser/RememberPassword")).toBool(), remember);
        QCOMPARE(oSet.value(QStringLiteral("DevCloudUser/Password")).toString().isEmpty(), !remember);
        DevCloudLogin oAgain;
        QCOMPARE(oAgain.NameEdit()->text(), QStringLiteral("demo@cloud.example"));
        QCOMPARE(oAgain.PasswordEdit()->text(), remember ? QStringLiteral("Cloud@123") : QString());
        QCOMPARE(oAgain.RememberCheck()->isChecked(), remember);
        // A new page logs in by itself only when remembered.
        CServiceManager::GetInstance()->MyCloudLogout();
        DevCloud oPage;
        QTRY_VERIFY(!oPage.IsTaskRunning());
        QCOMPARE(oPage.IsRegistered(), remember);
        if (!remember)
            QCOMPARE(CServiceManager::GetInstance()->MyCloudLogin("demo@cloud.example", "Cloud@123"), 0);
    }

    void nameDialog_data()
    {
        QTest::addColumn<bool>("add");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("sync");
        QTest::addColumn<QString>("message");     // empty: accepted
        QTest::newRow("add without code") << true << "Porch" << "" << false << "Please enter the register code.";
        QTest::newRow("add without name") << true << "" << "CLDNEW000202" << false << "Please enter the device name.";
        QTest::newRow("add unknown code") << true << "Porch" << "NOPE" << false << "The register code does not exist.";
        QTest::newRow("rename, no code needed") << false << QString(64, QLatin1Char('n')) << "" << false << "";
        QTest::newRow("rename with sync") << false << "Dock West" << "" << true << "";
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
        std::list<CDeviceBean> all;
        CServiceManager::GetInstance()->DevGetCloudDeviceList(DEV_CLOUD_ALL, all);
        for (const CDeviceBean& d : all) {
            if (d.lDevId == kDock)
                dock = d;
        }
        dock.strRegCode.clear();               // a device without one is renamed all the same
        oDlg.SetDevice(add ? nullptr : &dock);
        QCOMPARE(oDlg.CodeEdit()->isEnabled(), add);
        QCOMPARE(oDlg.CodeEdit()->maxLength(), 30);
        QCOMPARE(oDlg.NameEdit()->maxLength(), 64);
        oDlg.NameEdit()->setText(name);
        oDlg.CodeEdit()->setText(code);
        oDlg.SyncCheck()->setChecked(sync);
        clickOkLater(&oDlg);
        const int nResult = oDlg.exec();
        QCOMPARE(nResult == QDialog::Accepted, message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(oNotices.Texts(), QStringList{message});
            return;
        }
        QCOMPARE(QString::fromStdString(CServiceManager::GetInstance()->MyCloudGetAlias(kDock)), name);
        CServiceManager::GetInstance()->DevGetCloudDeviceList(DEV_CLOUD_ALL, all);
        for (const CDeviceBean& d : all) {
            if (d.lDevId == kDock)
                QCOMPARE(QString::fromStdString(d.strName) == name, sync);
        }
    }

    void shareHelpers_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("trailing ;") << "Live View;Playback;PTZ;" << QStringList{"Live View", "Playback", "PTZ"};
        QTest::newRow("empty entries") << ";;Live View;" << QStringList{"Live View"};
        QTest::newRow("none") << "" << QStringList{};
    }
    void shareHelpers()
    {
        QFETCH(QString, rights);
        QFETCH(QStringList, entries);
        QCOMPARE(DevCloudShareDlg::SplitRights(rights), entries);
        const QDateTime jan31(QDate(2027, 1, 31), QTime(10, 0), Qt::UTC);
        QCOMPARE(DevCloudShareDlg::DefaultEnd(jan31), QDateTime(QDate(2027, 2, 28), QTime(10, 0), Qt::UTC));
        CDeviceBean dev;
        dev.lDevId = kDock;
        dev.strName = "Dock";
        dev.strShareRights = rights.toStdString();
        DevCloudShareDlg oDlg(dev);
        oDlg.SetEnd(jan31);
        QCOMPARE(oDlg.Record().nValidUntil, N_TIME_T(jan31.toSecsSinceEpoch()));
        QCOMPARE(oDlg.RightsBox()->count(), entries.size());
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
        const QDateTime springDay(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC);
        QTest::newRow("Berlin, winter, UTC") << QByteArray("Europe/Berlin") << winter << int(Qt::UTC)
                                             << "2027-01-31 11:00:00";
        QTest::newRow("Berlin, summer, UTC") << QByteArray("Europe/Berlin") << summer << int(Qt::UTC)
                                             << "2027-07-15 12:00:00";
        QTest::newRow("Berlin, day summer time starts") << QByteArray("Europe/Berlin") << springDay << int(Qt::UTC)
                                                        << "2026-03-29 03:30:00";
        QTest::newRow("Berlin, summer, local") << QByteArray("Europe/Berlin") << summer << int(Qt::LocalTime)
                                               << "2027-07-15 12:00:00";
        QTest::newRow("New York, winter, UTC") << QByteArray("America/New_York") << winter << int(Qt::UTC)
                                               << "2027-01-31 05:00:00";
        QTest::newRow("New York, summer, offset") << QByteArray("America/New_York") << summer
                                                  << int(Qt::OffsetFromUTC) << "2027-07-15 06:00:00";
        QTest::newRow("Shanghai, summer, local") << QByteArray("Asia/Shanghai") << summer << int(Qt::LocalTime)
                                                 << "2027-07-15 18:00:00";
        QTest::newRow("UTC, winter") << QByteArray("UTC") << winter << int(Qt::UTC) << "2027-01-31 10:00:00";
    }
    void shareEndUtc()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, utc);
        QFETCH(int, zoneKind);
        QFETCH(QString, shown);
        const QByteArray oldZone = qgetenv("TZ");
        const bool hadZone = qEnvironmentVariableIsSet("TZ");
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
        tzset();
        QDateTime end = utc;
        if (zoneKind == Qt::LocalTime)
            end = QDateTime::fromSecsSinceEpoch(utc.toSecsSinceEpoch());
        else if (zoneKind == Qt::OffsetFromUTC)
            end = utc.toOffsetFromUtc(8 * 3600);

        CDeviceBean dev;
        dev.lDevId = kDock;
        dev.strName = "Dock";
        dev.strShareRights = "PTZ;";
        DevCloudShareDlg oDlg(dev);
        oDlg.SetEnd(end);
        QCOMPARE(oDlg.EndEdit()->text(), shown);
        QCOMPARE(oDlg.End(), N_TIME_T(utc.toSecsSinceEpoch()));
        QCOMPARE(oDlg.Record().nValidUntil, N_TIME_T(utc.toSecsSinceEpoch()));
    }

    // Every tool button of each list shows a picture that exists.
    void buttonPictures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("mine") << int(DevCloudList::kMine);
        QTest::newRow("share") << int(DevCloudList::kShare);
        QTest::newRow("all own") << int(DevCloudList::kAllOwn);
        QTest::newRow("all shared") << int(DevCloudList::kAllShared);
    }
    void buttonPictures()
    {
        QFETCH(int, kind);
        DevCloudList oList{DevCloudList::Kind(kind)};
        const QList<QPushButton*> lstBtn = oList.findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^btn")));
        QVERIFY(!lstBtn.isEmpty());
        for (QPushButton* pBtn : lstBtn) {
            const QString strIcon = DevCloudList::ButtonIcon(pBtn->objectName());
            QVERIFY2(!strIcon.isEmpty(), qPrintable(pBtn->objectName()));
            QVERIFY2(!QPixmap(strIcon).isNull(), qPrintable(strIcon));
            QVERIFY2(!pBtn->icon().isNull(), qPrintable(pBtn->objectName()));
        }
    }

    void statusTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << 1 << "Online" << true;
        QTest::newRow("server mode") << 2014 << "Online(server mode)" << true;
        QTest::newRow("bind alarm fail") << 5095 << "Online(bind alarm fail)" << true;
        QTest::newRow("offline") << 2035 << "Offline" << false;
        QTest::newRow("never connected") << 0 << "Offline" << false;
    }
    void statusTexts()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(bool, online);
        CDeviceBean dev;
        dev.nStatus = status;
        QCOMPARE(DevCloudList::StatusText(dev), text);
        QCOMPARE(DevCloudList::IsOnline(status), online);
    }

    // Only online devices whose own record has the time synchronisation bit
    // are asked about; the checks are cleared either way.
    void timeSyncPicks_data()
    {
        QTest::addColumn<QList<qint64>>("checked");
        QTest::addColumn<QList<qint64>>("synced");
        QTest::newRow("with and without the bit") << QList<qint64>{kYard, kLobby} << QList<qint64>{kLobby};
        QTest::newRow("without the bit") << QList<qint64>{kYard} << QList<qint64>{};
        QTest::newRow("with the bit") << QList<qint64>{kLobby} << QList<qint64>{kLobby};
    }
    void timeSyncPicks()
    {
        QFETCH(QList<qint64>, checked);
        QFETCH(QList<qint64>, synced);
        DevCloudList oList(DevCloudList::kMine);
        oList.Refresh();
        for (qint64 id : checked)
            oList.SetChecked(id, true);
        QCOMPARE(oList.CheckedIds(), checked);
        QList<QList<qint64>> lstRuns;
        connect(&oList, &DevCloudList::timeSync_sig, this, [&lstRuns](std::list<DEV_ID> lstId) {
            lstRuns << QList<qint64>(lstId.begin(), lstId.end());
        });
        MessageBoxWatcher oBoxes;
        oList.Button(QStringLiteral("btnTimeSync"))->click();
        QCOMPARE(oBoxes.texts.size(), synced.isEmpty() ? 0 : 1);
        QCOMPARE(lstRuns, synced.isEmpty() ? QList<QList<qint64>>{} : QList<QList<qint64>>{synced});
        QVERIFY(oList.CheckedIds().isEmpty());
    }

    // Failures are counted; a stop between devices ends the run.
    void timeSyncThread()
    {
        CloudTimeSyncThread oRun({kLobby, kYard, kKiosk});
        oRun.start();
        QVERIFY(oRun.wait(5000));
        QCOMPARE(oRun.Succeeded(), 1);
        QCOMPARE(oRun.Failed(), 2);
        CloudTimeSyncThread oStopped({kLobby, kLobby});
        oStopped.OnSetStop(true);
        oStopped.start();
        QVERIFY(oStopped.wait(5000));
        QCOMPARE(oStopped.Succeeded() + oStopped.Failed(), 0);
    }

private:
    demo_service::Fixture m_oSvc;
};

QTEST_MAIN(tst_DevCloud)
#include "tst_devcloud.moc"
