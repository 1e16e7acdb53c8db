// The live channel panels: hover buttons, device filter, the playing-channel
// registry and its marks, double clicks, the stream menu and renaming.

#include "video/live_tree_model.h"
#include "live/live_videochn_panel.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/cloud/beans_cloud.h"
#include "svc/view/beans_view.h"
#include "svc/core/core_testseam.h"
#include "svc/cloud/cloud_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "tests/demo_service.h"
#include "tests/wall/page/modal_answer.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treeviewex.h"
#include "video/playing_channels.h"
#include "widgets/panels/groupinfo.h"

#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

// Drives the live channel panel and its static registry of playing windows against a demo service
// that is started and logged in once for the whole run. Some tests call the panel's hooks directly
// with hand-filled beans. Others let the panel build its tree, which happens asynchronously, so
// they wait for a node or for tree_refresh before touching it. Registry and service are shared by
// the tests: cleanup() empties the registry of the handles used here and lifts injected failures,
// while tests that change stored data allow for it themselves. Dialog tests arm their answer
// before the call that opens the dialog.
Q_DECLARE_METATYPE(std::list<CHN_ID>)

namespace {

// Both ids are made with 101, the id that renameCamera() later reads as a device, so the two
// cameras differ only in the first number.
const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kA2 = MakeChnId(2, 101);
// The handle is only a key for the registry; no real window stands behind it. Tests use the
// numbers 1 to 8, which is the range cleanup() removes.
N_HWND wnd(quintptr n)
{
    return reinterpret_cast<N_HWND>(n);
}

// The type is part of the lookup because nodes of different kinds may carry the same id value.
// Callers test the result for null, which is how they poll for a tree still being built.
TreeItem* findNode(TreeModel* pModel, qint64 lId, int nType)
{
    return pModel->FindItem(QVariant(lId), nType);
}

} // namespace

// Qt Test runs the slots in declaration order within one login, so data stored on the service by
// one test is seen by the later ones. The camera rename, for example, is not taken back.
class tst_LivePanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registers the list under its spelling with a trailing reference too. Qt looks up
        // argument types by name, and QSignalSpy can store an argument only if its type is known;
        // doubleClicks() reads such a list back from play_group.
        qRegisterMetaType<std::list<CHN_ID>>("std::list<CHN_ID>&");
        QCOMPARE(m_oService.Start(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        // Has to be read before renameCamera() overwrites the name, since that test compares the
        // dialog's text with this copy.
        m_strA2Name = ChannelName(kA2);
    }
    void cleanupTestCase() { m_oService.Stop(); }
    void cleanup()
    {
        // Runs after each test and each data row, also after a failed one. Most of these handles
        // are absent at that moment, so a removal must accept an unknown window. A test that uses
        // a number above 8 needs a higher bound here.
        for (quintptr n = 1; n <= 8; ++n)
            LiveVideoBasePanel::RemovePlayingWnd(wnd(n));
        svc_test::ClearFailures();
    }

    void chnButtons_data()
    {
        QTest::addColumn<bool>("stars");
        QTest::addColumn<int>("collect");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("icon");
        // The button number follows bCollect: 0 gives button 0 with the white star, 1 gives button
        // 1 with the orange one. In the last row -1 stands for no button, even though the channel
        // is a favourite.
        QTest::newRow("not a favourite") << true << 0 << 0 << ":/pic/button/star_white.png";
        QTest::newRow("a favourite") << true << 1 << 1 << ":/pic/button/star_orange.png";
        QTest::newRow("stars off") << false << 1 << -1 << "";
    }
    void chnButtons()
    {
        QFETCH(bool, stars);
        QFETCH(int, collect);
        QFETCH(int, button);
        QFETCH(QString, icon);
        LiveVideoChnPanel oPanel;
        oPanel.OnShowColFlag(stars);
        CChannelBean oChn;
        oChn.bCollect = static_cast<quint8>(collect);
        QList<QPair<int, QString>> lstBtn;
        QStringList lstIcon;
        // The hook returns true also when it adds nothing, so only the lists tell the cases apart.
        QVERIFY(oPanel.GetChnButtons(oChn, lstBtn, lstIcon));
        if (button < 0) {
            QVERIFY(lstBtn.isEmpty());
            QVERIFY(lstIcon.isEmpty());
            return;
        }
        QCOMPARE(lstBtn, (QList<QPair<int, QString>>{qMakePair(button, icon)}));
        QCOMPARE(lstIcon, QStringList{icon});
    }

    void devButtonsAndFilter_data()
    {
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<int>("devClass");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<int>("button");
        // A button of -1 means none is expected, 2 is the idle refresh button and 3 the one shown
        // while refreshing. With refresh on, kinds 1 and 36869 get a button and kind 2 gets none;
        // with refresh off even kind 1 gets none.
        QTest::newRow("encoder, refresh off") << false << 0 << 1 << false << true << -1;
        QTest::newRow("decoder left out") << false << 1 << 0 << false << false << -1;
        QTest::newRow("class 8 listed") << false << 8 << 0 << false << true << -1;
        QTest::newRow("refreshable kind") << true << 0 << 1 << false << true << 2;
        QTest::newRow("refreshing") << true << 0 << 36869 << true << true << 3;
        QTest::newRow("other kind") << true << 0 << 2 << false << true << -1;
    }
    void devButtonsAndFilter()
    {
        QFETCH(bool, refresh);
        QFETCH(int, devClass);
        QFETCH(int, kind);
        QFETCH(bool, busy);
        QFETCH(bool, listed);
        QFETCH(int, button);
        LiveVideoChnPanel oPanel;
        oPanel.SetDeviceRefresh(refresh);
        CDeviceBean oDev;
        oDev.lDevId = 101;
        oDev.nDevClass = devClass;
        oDev.nDevKind = kind;
        // The refreshing state is kept on the panel by device id, not in the bean, so this id has
        // to equal oDev.lDevId for the busy row to yield button 3.
        oPanel.SetDeviceRefreshing(101, busy);
        bool bShowNode = false;
        QCOMPARE(oPanel.FilterDevice(oDev, bShowNode), listed);
        // The out value is checked only where a refresh button is expected; the other rows make no
        // statement about it.
        if (listed && button >= 0)
            QVERIFY(bShowNode);
        QList<QPair<int, QString>> lstBtn;
        QStringList lstIcon;
        QVERIFY(oPanel.GetDevButtons(oDev, lstBtn, lstIcon));
        // Checked for the filtered-out decoder as well: its row expects no button.
        QCOMPARE(lstBtn.isEmpty(), button < 0);
        if (button >= 0)
            QCOMPARE(lstBtn.first().first, button);
    }

    // A channel in two panes keeps its mark until both stop; a pane that
    // switches channels moves the mark.
    void registryCounts()
    {
        LiveVideoBasePanel::AddPlayingWnd(kA1, wnd(1));
        LiveVideoBasePanel::AddPlayingWnd(kA1, wnd(2));
        QVERIFY(LiveVideoBasePanel::PlayingRegistry().contains(kA1));
        LiveVideoBasePanel::RemovePlayingWnd(wnd(1));
        QVERIFY(LiveVideoBasePanel::PlayingRegistry().contains(kA1));
        LiveVideoBasePanel::RemovePlayingWnd(wnd(2));
        QVERIFY(!LiveVideoBasePanel::PlayingRegistry().contains(kA1));

        // The removal names only the window, not the channel. It has to come before the second
        // add: adding alone would leave window 3 entered under both channels.
        LiveVideoBasePanel::AddPlayingWnd(kA1, wnd(3));
        LiveVideoBasePanel::RemovePlayingWnd(wnd(3));
        LiveVideoBasePanel::AddPlayingWnd(kA2, wnd(3));
        QVERIFY(!LiveVideoBasePanel::PlayingRegistry().contains(kA1));
        QVERIFY(LiveVideoBasePanel::PlayingRegistry().contains(kA2));
    }

    // A window left in two entries (added twice without a removal) loses
    // both marks with one removal.
    void removeClearsEveryEntry()
    {
        LiveVideoBasePanel::AddPlayingWnd(kA1, wnd(4));
        LiveVideoBasePanel::AddPlayingWnd(kA2, wnd(4));
        LiveVideoBasePanel::RemovePlayingWnd(wnd(4));
        QVERIFY(!LiveVideoBasePanel::PlayingRegistry().contains(kA1));
        QVERIFY(!LiveVideoBasePanel::PlayingRegistry().contains(kA2));
    }

    // A removal from another thread is carried out on the GUI thread.
    void removeFromWorkerThread()
    {
        LiveVideoBasePanel::AddPlayingWnd(kA1, wnd(5));
        std::unique_ptr<QThread> pThread(QThread::create([] { LiveVideoBasePanel::RemovePlayingWnd(wnd(5)); }));
        pThread->start();
        // This blocks the GUI thread until the worker ends. A removal that waited for the GUI
        // thread to carry it out would therefore run into the 5 second limit, so the hand-over
        // must not block.
        QVERIFY(pThread->wait(5000));
        // Polling runs the event loop, which lets the removal handed over by the worker take
        // place.
        QTRY_VERIFY(!LiveVideoBasePanel::PlayingRegistry().contains(kA1));
    }

    // The panes of the live screens feed the registry; other screens do not.
    void followsLivePanes()
    {
        LiveVideoBasePanel::FollowLivePanes();
        PlayingChannels* pMarks = PlayingChannels::Instance();
        // The first argument is the screen. Screen 2 counts as a live screen and reaches the
        // registry, screen 9 does not.
        pMarks->Set(2, wnd(6), kA1);
        QVERIFY(LiveVideoBasePanel::PlayingRegistry().contains(kA1));
        // A second Set for the same window replaces its channel without a Clear in between, unlike
        // two calls of AddPlayingWnd.
        pMarks->Set(2, wnd(6), kA2);
        QVERIFY(!LiveVideoBasePanel::PlayingRegistry().contains(kA1));
        QVERIFY(LiveVideoBasePanel::PlayingRegistry().contains(kA2));
        // Window 6 has moved to kA2 by now, so nothing else marks kA1 and its absence shows that
        // screen 9 was ignored.
        pMarks->Set(9, wnd(7), kA1);
        QVERIFY(!LiveVideoBasePanel::PlayingRegistry().contains(kA1));
        // Marks set through PlayingChannels are taken back through it, because cleanup() only
        // calls RemovePlayingWnd.
        pMarks->Clear(2, wnd(6));
        pMarks->Clear(9, wnd(7));
        QVERIFY(LiveVideoBasePanel::PlayingRegistry().isEmpty());
    }

    void treeMarksPlayingCameras()
    {
        LiveVideoChnPanel oPanel;
        auto* pTree = oPanel.findChild<TreeViewEx*>();
        // The model gets a pointer to the registry and reads it when asked for data. That is why
        // the mark below turns from false to true on the same index, with no rebuild of the tree.
        auto* pModel = new LiveTreeModel(pTree, &LiveVideoBasePanel::PlayingRegistry(), false, &oPanel);
        oPanel.SetModel(pModel);
        oPanel.ResetTree();
        QTRY_VERIFY(findNode(pModel, kA1, TREE_NODE_CAMERA));
        const QModelIndex index = pModel->IndexOf(findNode(pModel, kA1, TREE_NODE_CAMERA));
        QCOMPARE(pModel->data(index, TreeItemDelegate::PLAYING_ROLE).toBool(), false);
        LiveVideoBasePanel::AddPlayingWnd(kA1, wnd(8));
        QCOMPARE(pModel->data(index, TreeItemDelegate::PLAYING_ROLE).toBool(), true);
        // An organisation with the same id value is no camera.
        QCOMPARE(pModel->data(pModel->IndexOf(pModel->GetRootItem()->Children().value(0)),
                              TreeItemDelegate::PLAYING_ROLE).toBool(), false);
        // An invalid index gives an empty QVariant, not false.
        QCOMPARE(pModel->data(QModelIndex(), TreeItemDelegate::PLAYING_ROLE), QVariant());
    }

    // The cameras of the cloud devices under management carry the cloud
    // sign, others not; a device taken into management later appears with it.
    void cloudSignOnManagedCameras()
    {
        CServiceManager* pSvc = CServiceManager::GetInstance();
        // Zero delays keep the simulated cloud from slowing the waits below.
        svc_test::SetMyCloudDelays(0, 0);
        QCOMPARE(pSvc->MyCloudLogin("demo@cloud.example", "Cloud@123"), 0);
        const QString strSign = QStringLiteral(":/pic/status/cloud_sign.png");
        // The installation devices of the managed cloud devices and their cameras.
        auto cloudCameras = [pSvc] {
            QList<CHN_ID> lst;
            std::list<CDeviceBean> lstManaged;
            pSvc->DevGetCloudDeviceList(DEV_CLOUD_MANAGED, lstManaged);
            for (const CDeviceBean& d : lstManaged) {
                std::list<CChannelBean> lstChn;
                // lRelateId leads from the cloud entry to the device in the installation, and the
                // channels are listed under that id.
                pSvc->DevGetChannelList(d.lRelateId, CHANNEL_TYPE_VIDEO, 0, lstChn);
                for (const CChannelBean& c : lstChn)
                    lst << c.lChnId;
            }
            return lst;
        };
        // The lambda is called again on each poll, so the check waits until the list has settled:
        // one camera plus four gives 5.
        QTRY_COMPARE(cloudCameras().size(), 5);      // the Lobby IPC and the Yard NVR's four

        LiveVideoChnPanel oPanel;
        // The build already starts in the constructor, but its end is reported through the event
        // loop, so a spy attached here still sees it.
        QSignalSpy oReady(&oPanel, &DevicePanel::tree_refresh);
        oPanel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oPanel));
        QVERIFY(oReady.wait(10000));
        for (CHN_ID id : cloudCameras()) {
            TreeItem* pCamera = findNode(oPanel.GetModel(), id, TREE_NODE_CAMERA);
            QVERIFY(pCamera);
            QVERIFY(pCamera->GetOverlayIcons().contains(strSign));
        }
        TreeItem* pOther = findNode(oPanel.GetModel(), kA1, TREE_NODE_CAMERA);
        QVERIFY(pOther);
        QVERIFY(!pOther->GetOverlayIcons().contains(strSign));

        // Taking this one device into management adds one camera, 5 to 6. The panel stays open and
        // is not reset, so the new node has to appear through the panel's own update.
        std::list<qint64> lstDock{7700000004};
        QCOMPARE(pSvc->DevUpdateManageState(lstDock, 1), 0);
        QTRY_COMPARE(cloudCameras().size(), 6);
        const QList<CHN_ID> lstNow = cloudCameras();
        for (CHN_ID id : lstNow) {
            QTRY_VERIFY(findNode(oPanel.GetModel(), id, TREE_NODE_CAMERA));
            // The node is looked up again instead of being kept from the wait, as the tree may
            // change while events run.
            QVERIFY(findNode(oPanel.GetModel(), id, TREE_NODE_CAMERA)->GetOverlayIcons().contains(strSign));
        }
        // Puts the management state back and logs out, so that later tests find the service as it
        // was before.
        QCOMPARE(pSvc->DevUpdateManageState(lstDock, 0), 0);
        pSvc->MyCloudLogout();
    }

    // The tree is built on a worker, which calls the panel's hooks: a panel
    // deleted meanwhile waits for it, and its report is dropped.
    void channelPanelDeletedWhileBuilding()
    {
        auto* pPanel = new LiveVideoChnPanel;
        // Construction alone starts the build. The setters that follow therefore change the hooks'
        // settings while the worker may be reading them.
        QVERIFY(pPanel->IsBuilding());
        pPanel->OnShowColFlag(false);
        pPanel->SetDeviceRefresh(true);
        pPanel->SetDeviceRefreshing(101, true);
        delete pPanel;
        // Delivers what the worker posted before the panel went, so a report still aimed at the
        // deleted object would show up here and not in some later test.
        QCoreApplication::sendPostedEvents();

        // Built in full, the tree carries the hooks' buttons.
        LiveVideoChnPanel oPanel;
        QSignalSpy oReady(&oPanel, &DevicePanel::tree_refresh);
        QVERIFY(oReady.wait(10000));
        QVERIFY(!oPanel.IsBuilding());
        TreeItem* pCamera = findNode(oPanel.GetModel(), kA1, TREE_NODE_CAMERA);
        QVERIFY(pCamera);
        // No setter was called on this panel, so the single button comes from its default
        // settings.
        QCOMPARE(pCamera->GetButtons().size(), 1);
    }

    void doubleClicks()
    {
        LiveVideoChnPanel oPanel;
        oPanel.ResetTree();
        TreeModel* pModel = oPanel.GetModel();
        QTRY_VERIFY(findNode(pModel, kA1, TREE_NODE_CAMERA));
        QSignalSpy oStream(&oPanel, &LiveVideoBasePanel::play_stream);
        QSignalSpy oGroup(&oPanel, &LiveVideoBasePanel::play_group);
        QModelIndex index = pModel->IndexOf(findNode(pModel, kA1, TREE_NODE_CAMERA));
        oPanel.onTreeItemDoubleClicked(index);
        QCOMPARE(oStream.count(), 1);
        QCOMPARE(oStream.at(0).at(0).toLongLong(), kA1);
        // A double click sends 10 as the stream argument, whereas the stream menu sends the type
        // of the chosen stream.
        QCOMPARE(oStream.at(0).at(1).toInt(), 10);

        // A container plays its shown cameras only.
        TreeItem* pCamera = findNode(pModel, kA1, TREE_NODE_CAMERA);
        TreeItem* pParent = pCamera->Parent();
        QVERIFY(pParent);
        QModelIndex parentIndex = pModel->IndexOf(pParent);
        // Filtering by the name of kA2 hides kA1, though both sit under the same parent. The name
        // is read fresh from the service.
        pModel->FilterItems(QString::fromStdString(ChannelName(kA2)));
        // Filtering can change the model's rows, so the index is taken anew and the earlier one is
        // not used.
        parentIndex = pModel->IndexOf(pParent);
        oPanel.onTreeItemDoubleClicked(parentIndex);
        QCOMPARE(oGroup.count(), 1);
        const auto lstPlayed = oGroup.at(0).at(0).value<std::list<CHN_ID>>();
        QCOMPARE(QList<CHN_ID>(lstPlayed.begin(), lstPlayed.end()), QList<CHN_ID>{kA2});

        svc_test::StartLogCapture();
        QModelIndex invalid;
        oPanel.onTreeItemDoubleClicked(invalid);
        QVERIFY(hasLine(3, QStringLiteral("Invalid index")));
        svc_test::StopLogCapture();
        // Still the one signal from the camera's double click: the invalid index logged a line and
        // played nothing.
        QCOMPARE(oStream.count(), 1);
    }

    void offlineCameraNeitherPlaysNorOffersStreams()
    {
        const CHN_ID lOffline = OfflineCamera();
        QVERIFY2(lOffline > 0, "the demo site has an offline camera");
        LiveVideoChnPanel oPanel;
        oPanel.ResetTree();
        TreeModel* pModel = oPanel.GetModel();
        QTRY_VERIFY(findNode(pModel, lOffline, TREE_NODE_CAMERA));
        QSignalSpy oStream(&oPanel, &LiveVideoBasePanel::play_stream);
        QModelIndex index = pModel->IndexOf(findNode(pModel, lOffline, TREE_NODE_CAMERA));
        svc_test::StartLogCapture();
        oPanel.onTreeItemDoubleClicked(index);
        // The text is compared in full, including the space at its end.
        QVERIFY(hasLine(2, QStringLiteral("Node [%1] status is offline ").arg(QString::fromStdString(ChannelName(lOffline)))));
        svc_test::StopLogCapture();
        QCOMPARE(oStream.count(), 0);
        QVERIFY(!oPanel.BuildStreamMenu(lOffline));
    }

    void streamMenuOffersTheChannelsStreams()
    {
        LiveVideoChnPanel oPanel;
        CChannelBean oChn;
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(kA1, oChn), 0);
        // The test puts its own copy of the channel through this call before reading lstStream, so
        // that the expected entries come from the supported streams.
        CServiceManager::GetInstance()->ReserveSupportStream(oChn);
        QStringList lstExpected;
        // The stream type is the index into the names: 0 is Main, 1 is Sub, 2 is Third. Any other
        // type gives an empty text.
        for (const auto& oStream : oChn.lstStream)
            lstExpected << QStringList{QStringLiteral("Main"), QStringLiteral("Sub"), QStringLiteral("Third")}.value(oStream.nStreamType);
        // The caller owns the menu, and a null result means there is nothing to offer.
        std::unique_ptr<QMenu> pMenu(oPanel.BuildStreamMenu(kA1));
        QVERIFY(pMenu);
        QStringList lstShown;
        for (QAction* pAction : pMenu->actions())
            lstShown << pAction->text();
        QCOMPARE(lstShown, lstExpected);
        // Building the menu also selects the channel, which is the id the panel's other actions
        // then work on.
        QCOMPARE(oPanel.GetSelChnId(), kA1);
        QSignalSpy oStream(&oPanel, &LiveVideoBasePanel::play_stream);
        // The menu keeps the order of lstStream, so its last action must play the type of the last
        // stream. Triggering it needs no visible menu.
        pMenu->actions().last()->trigger();
        QCOMPARE(oStream.count(), 1);
        QCOMPARE(oStream.at(0).at(0).toLongLong(), kA1);
        QCOMPARE(oStream.at(0).at(1).toInt(), oChn.lstStream.back().nStreamType);
        // An unreadable channel offers nothing.
        svc_test::FailOperation("GetChnInfo", 1);
        QVERIFY(!oPanel.BuildStreamMenu(kA1));
    }

    // The camera rename reads the camera's device, shows the camera's name
    // and stores the new one on the camera.
    void renameCamera()
    {
        LiveVideoChnPanel oPanel;
        // OnModifyCamera() takes no argument and works on the selected id, so this has to come
        // first.
        oPanel.SetSelChnId(kA2);
        QString strShown;
        // Must exist before OnModifyCamera(), which does not return until the dialog is closed.
        // The name is copied out while the dialog is still alive.
        ModalAnswer oAnswer("GroupInfo", [&strShown](QDialog* pDlg) {
            auto* pEdit = pDlg->findChild<QLineEdit*>();
            strShown = pEdit->text();
            pEdit->setText(QStringLiteral("Lobby west"));
            pDlg->accept();
        });
        oPanel.OnModifyCamera();
        QCOMPARE(oAnswer.Shown(), 1);
        QCOMPARE(strShown, QString::fromStdString(m_strA2Name));
        CChannelBean oChn;
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(kA2, oChn), 0);
        QCOMPARE(oChn.strName, std::string("Lobby west"));
        CDeviceBean oDev;
        // Device 101 holds the camera; this makes sure the new name did not land on the device.
        QCOMPARE(CServiceManager::GetInstance()->DevGetElement(101, oDev), 0);
        QVERIFY(oDev.strName != "Lobby west");
    }

    void renameGroup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::newRow("renamed") << "Hall A" << "Hall A";
        // The odd capitals show that the default name is refused whatever its case. A refused name
        // leaves the group as Building A.
        QTest::newRow("default group name refused") << "dEFAULT gROUP" << "Building A";
        QTest::newRow("another group's name refused") << "Parking" << "Building A";
    }
    void renameGroup()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        // Every row starts from the same name. Without this the first row would leave Hall A
        // behind, and the refused rows, which expect Building A, would fail.
        CGroupBean oReset;
        oReset.lGroupId = 1;
        oReset.strName = "Building A";
        QCOMPARE(CServiceManager::GetInstance()->GroupModifyElement(oReset), 0);
        LiveVideoChnPanel oPanel;
        // The panel keeps one selected id for all node kinds; here it is a group's id.
        oPanel.SetSelChnId(1);
        ModalAnswer oAnswer("GroupInfo", [name](QDialog* pDlg) {
            pDlg->findChild<QLineEdit*>()->setText(name);
            pDlg->accept();
        });
        oPanel.OnModifyGroup();
        // The dialog appears once in the refused rows too, so the name is turned down only after
        // it was entered.
        QCOMPARE(oAnswer.Shown(), 1);
        CGroupBean oGroup;
        QCOMPARE(CServiceManager::GetInstance()->GroupGetElement(1, oGroup), 0);
        QCOMPARE(QString::fromStdString(oGroup.strName), stored);
    }

private:
    // Searches the lines captured so far for one whose level, source and full text all match. It
    // has to be called after StartLogCapture(), and the tests call it before they stop the
    // capture.
    static bool hasLine(int nLevel, const QString& strText)
    {
        for (const svc_test::LogLine& oLine : svc_test::CapturedLog()) {
            if (oLine.level == nLevel && oLine.source == QLatin1String("live_form") && oLine.text == strText)
                return true;
        }
        return false;
    }
    // Asks the service on each call, so after renameCamera() it gives the new name while
    // m_strA2Name keeps the old one.
    static std::string ChannelName(CHN_ID lChnId)
    {
        CChannelBean oChn;
        CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn);
        return oChn.strName;
    }
    // Returns the first video channel of the encoders whose status is not 1, or -1 if there is
    // none. The caller checks for a positive id before building a panel.
    static CHN_ID OfflineCamera()
    {
        std::list<qint64> lstDev;
        CServiceManager::GetInstance()->DevGetDeviceList(DEVICE_TYPE_ENCODER, lstDev);
        for (qint64 lDev : lstDev) {
            std::list<CChannelBean> lstChn;
            CServiceManager::GetInstance()->DevGetChannelList(lDev, CHANNEL_TYPE_VIDEO, 1, lstChn);
            for (const CChannelBean& oChn : lstChn) {
                if (oChn.nStatus != 1)
                    return oChn.lChnId;
            }
        }
        return -1;
    }

    // A member, so that the service outlives every test; initTestCase() starts it and
    // cleanupTestCase() stops it.
    demo_service::Fixture m_oService;
    std::string m_strA2Name;
};

// Creates the QApplication that the panels, menus and dialogs need before the first test runs.
QTEST_MAIN(tst_LivePanels)
#include "tst_live_panels.moc"
