// The favourites panel: its tree, default folder names, new folder and
// rename with the in-place editor, refresh after notices (also after an
// editor closed without a commit), delete with check boxes, notices.

#include "favourites/collect_panel.h"

#include "tests/message_box_watcher.h"
#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "tests/stays_still.h"

#include "svc/resultcode.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "video/preview_widget.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

namespace {

// Ids in the demo favourites tree: the root "My Favorites", its two folders "Entrances" and
// "Server Rooms", and a channel filed directly under the root.
const ORG_ID kRoot = 1030;
const ORG_ID kEntrances = 1031;
const ORG_ID kServerRooms = 1032;
const CHN_ID kLobby = MakeChnId(1, 201);

QStringList childTexts(const TreeItem* pItem)
{
    QStringList out;
    for (const TreeItem* pChild : pItem->Children())
        out << pChild->GetText();
    return out;
}

// The model's own root item is invisible; the favourites root is its first child. Null when the
// tree is empty, so callers check it before use.
TreeItem* rootNode(CollectPanel& panel)
{
    const TreeItem* pInvisible = panel.GetModel()->GetRootItem();
    return pInvisible->ChildCount() ? pInvisible->Child(0) : nullptr;
}

// The hover previews alive (each is a window of its own).
QList<PreviewWidget*> previews()
{
    // Searched among the application's top-level windows, so a preview is counted whether or not
    // the panel gives access to it.
    QList<PreviewWidget*> lst;
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        if (auto* pPreview = qobject_cast<PreviewWidget*>(pWidget))
            lst << pPreview;
    }
    return lst;
}

// Asks the library and not the panel's tree, so a test can see what was stored even when the tree
// has not been reloaded yet.
std::list<COrgBean> subFolders(ORG_ID id)
{
    std::list<COrgBean> lst;
    CServiceManager::GetInstance()->OrgGetSubOrgList(id, lst, ORG_TYPE_FAVORITE);
    return lst;
}

} // namespace

// Most tests here work the panel without showing it, because asking for its model is enough to
// read the tree. Those that need a real window, for the in-place editor or the first show, wait
// until it is exposed.
class tst_CollectPanel : public QObject
{
    Q_OBJECT

private slots:
    void init() { QCOMPARE(m_site.Start(), 0); }
    void cleanup() { m_site.Stop(); }

    void tree()
    {
        CollectPanel panel;
        TreeItem* pRoot = rootNode(panel);
        QVERIFY(pRoot);
        QCOMPARE(pRoot->GetText(), QStringLiteral("My Favorites"));
        QCOMPARE(pRoot->Record().varId.toLongLong(), kRoot);
        // Folders before channels; the root's own channel below them.
        QCOMPARE(childTexts(pRoot).mid(0, 2), (QStringList{QStringLiteral("Entrances"), QStringLiteral("Server Rooms")}));
        // Index 2 follows the two folders, which come first.
        QCOMPARE(pRoot->Child(2)->Record().varId.toLongLong(), kLobby);
        // The root has one button and a folder two. Button 0 of a folder is the one the tests
        // below press for a new folder.
        QCOMPARE(pRoot->GetButtons().size(), 1);
        QCOMPARE(pRoot->Child(0)->GetButtons().size(), 2);
        QCOMPARE(pRoot->Child(0)->ChildCount(), 5);
        // Folders below the root are edited in place; the root and channels not.
        QAbstractItemModel* pModel = panel.GetModel();
        const QModelIndex idxRoot = pModel->index(0, 0);
        QVERIFY(!(pModel->flags(idxRoot) & Qt::ItemIsEditable));
        QVERIFY(pModel->flags(pModel->index(0, 0, idxRoot)) & Qt::ItemIsEditable);
        QVERIFY(!(pModel->flags(pModel->index(2, 0, idxRoot)) & Qt::ItemIsEditable));
    }

    // The tree is read once, when the panel is first shown: not when it is
    // made nor when its settings change before; the drag setting holds.
    void treeReadOnceWhenFirstShown()
    {
        CollectPanel panel;
        // Found as a child widget on purpose: panel.GetModel() would itself read the tree and
        // spoil what is tested here.
        auto* pView = panel.findChild<TreeViewEx*>();
        QVERIFY(pView);
        QAbstractItemModel* pModel = pView->model();
        // A read ends in a model reset, so the number of resets is the number of reads.
        QSignalSpy spyReads(pModel, &QAbstractItemModel::modelReset);
        QSignalSpy spyChecks(&panel, &CollectPanel::check_changed);
        panel.SetModuleType(6);
        panel.SetCheckable(true);
        panel.SetDragEnabled(true, false, false);
        panel.HideButtonBar();
        // Four settings changed and still nothing read: before the first show they are just
        // remembered.
        QVERIFY(!panel.IsModelRead());
        QCOMPARE(spyReads.count(), 0);
        QCOMPARE(pModel->rowCount(), 0);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVERIFY(panel.IsModelRead());
        QCOMPARE(spyReads.count(), 1);
        // One check_changed for the one read; the settings made earlier sent none.
        QCOMPARE(spyChecks.count(), 1);
        TreeItem* pRoot = rootNode(panel);
        QVERIFY(pRoot);
        QCOMPARE(childTexts(pRoot).mid(0, 2), (QStringList{QStringLiteral("Entrances"), QStringLiteral("Server Rooms")}));
        QCOMPARE(pRoot->Child(2)->Record().varId.toLongLong(), kLobby);
        // The drag setting made before the tree was read has to be in force after it.
        QCOMPARE(pView->dragDropMode(), QAbstractItemView::DragDrop);
        // Once read, a change of settings reads it again.
        panel.SetDragEnabled(false, false, false);
        // The second read happens within the call, with no event loop needed.
        QCOMPARE(spyReads.count(), 2);
        QCOMPARE(pView->dragDropMode(), QAbstractItemView::NoDragDrop);
    }

    // A question before the first show reads the tree (checked ids kept).
    void treeReadOnFirstQuestion()
    {
        CollectPanel panel;
        panel.SetCheckable(true);
        QList<CHN_ID> lstIds{kLobby};
        // Ticks need nodes to sit on, so this call has to read the tree first.
        panel.SetCheckedIds(lstIds, TREE_NODE_CAMERA);
        QVERIFY(panel.IsModelRead());
        QList<CHN_ID> lstOut;
        QVERIFY(panel.GetCheckedChnIds(lstOut, false));
        QCOMPARE(lstOut, lstIds);
        // The first show comes after the tree was read. Reading it again here would build new
        // nodes, and the tick on Lobby has to be there afterwards.
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVERIFY(panel.GetCheckedChnIds(lstOut, false));
        QCOMPARE(lstOut, lstIds);
    }

    void noRootEmptyTree()
    {
        // Set before the panel is built, so that its first read meets the failure.
        svc_test::FailOperation("GetCollectRoot", SVC_ERR_NOT_FOUND);
        test_notices::Notices notices;
        CollectPanel panel;
        QCOMPARE(panel.GetModel()->GetRootItem()->ChildCount(), 0);
        // A missing favourites root gives an empty tree, not a message to the user.
        QCOMPARE(notices.Count(), 0);
    }

    // The default name never repeats a child's name, whatever their order.
    void defaultFolderName_data()
    {
        QTest::addColumn<QStringList>("children");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << QStringList() << QStringLiteral("My Favorites1");
        QTest::newRow("1, 2") << QStringList{QStringLiteral("My Favorites1"), QStringLiteral("My Favorites2")}
                              << QStringLiteral("My Favorites3");
        // A single pass in child order would go wrong here: starting at 1, it passes "2", meets
        // "1", moves on to 2 and stops at a name the first child has.
        QTest::newRow("2, 1") << QStringList{QStringLiteral("My Favorites2"), QStringLiteral("My Favorites1")}
                              << QStringLiteral("My Favorites3");
        // The lowest free number is taken, so with 3 and 1 in use the answer is 2, not 4.
        QTest::newRow("gap") << QStringList{QStringLiteral("My Favorites3"), QStringLiteral("My Favorites1")}
                             << QStringLiteral("My Favorites2");
    }
    void defaultFolderName()
    {
        QFETCH(QStringList, children);
        QFETCH(QString, name);
        CollectPanel panel;
        // A loose node outside the panel's model is enough, since the name is worked out from the
        // children of the node passed in.
        TreeItem parent;
        for (const QString& strText : qAsConst(children)) {
            CTreeItemBean bean;
            bean.strText = strText;
            bean.lNodeType = TREE_NODE_FOLDER;
            auto* pChild = new TreeItem(&parent);
            pChild->SetBean(bean);
            parent.AppendChild(pChild);
        }
        QCOMPARE(panel.DefaultFolderName(&parent), name);
    }

    // New folder opens the editor; an editor closed without a commit ends
    // the edit state, and the next notice reloads the tree.
    void newFolderEditorClosedWithoutCommit()
    {
        // Shown, because the editor opens inside the tree view and has to take the keyboard focus
        // to be found below.
        CollectPanel panel;
        panel.resize(300, 400);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Two folders with the default names exist in the reverse order.
        for (const char* name : {"My Favorites2", "My Favorites1"}) {
            COrgBean o;
            o.lParentId = kEntrances;
            o.nOrgType = ORG_TYPE_FAVORITE;
            o.strName = name;
            QCOMPARE(CServiceManager::GetInstance()->AddOrgInfo(o), 0);
        }
        // Reads the tree at once, without waiting for the notices of the two adds.
        panel.ResetModel();
        TreeItem* pEntrances = panel.GetModel()->FindItem(QVariant(qint64(kEntrances)), TREE_NODE_FOLDER);
        QVERIFY(pEntrances);
        QModelIndex idx = panel.GetModel()->IndexOf(pEntrances);
        // Button 0 stores the new folder under its default name first and then opens the editor on
        // it, so the folder exists even if the user types nothing.
        panel.OnLeftButtonClieck(0, idx);
        QStringList names;
        for (const COrgBean& o : subFolders(kEntrances))
            names << QString::fromStdString(o.strName);
        QCOMPARE(names, (QStringList{QStringLiteral("My Favorites2"), QStringLiteral("My Favorites1"),
                                      QStringLiteral("My Favorites3")}));
        // Editing and owing a reload at the same time: a model reset would close the open editor,
        // so the reload is held back until editing ends.
        QVERIFY(panel.IsEditing());
        QVERIFY(panel.IsRefreshPending());
        auto* pEditor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(pEditor);
        // Escape closes the editor without writing to the model. The edit state therefore has to
        // end with the closing of the editor; if it waited for a commit, reloads would stay held
        // back.
        QTest::keyClick(pEditor, Qt::Key_Escape);
        QTRY_VERIFY(!panel.IsEditing());
        // The notice of the new folder came while the editor was open: the
        // reload it asked for runs now.
        QTRY_VERIFY(!panel.IsRefreshPending());
        // A folder added elsewhere shows after the notice.
        COrgBean o;
        o.lParentId = kServerRooms;
        o.nOrgType = ORG_TYPE_FAVORITE;
        o.strName = "Elsewhere";
        // Fills in o.lOrgId, which the next line looks for in the tree.
        QCOMPARE(CServiceManager::GetInstance()->AddOrgInfo(o), 0);
        QTRY_VERIFY(panel.GetModel()->FindItem(QVariant(qint64(o.lOrgId)), TREE_NODE_FOLDER));
    }

    void rename_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("notice");
        QTest::newRow("new name") << QStringLiteral("Doors") << QStringLiteral("Doors") << QString();
        // 25 letters typed, a to y, are cut to the first 20, a to t, without a notice.
        QTest::newRow("25 characters") << QStringLiteral("abcdefghijklmnopqrstuvwxy")
                                       << QStringLiteral("abcdefghijklmnopqrst") << QString();
        QTest::newRow("unchanged") << QStringLiteral("Entrances") << QStringLiteral("Entrances") << QString();
        QTest::newRow("sibling's name") << QStringLiteral("Server Rooms") << QStringLiteral("Entrances")
                                        << QStringLiteral("The folder already exists. Please try another one.");
        // The check against siblings minds the case: "server rooms" may stand beside "Server
        // Rooms".
        QTest::newRow("other case") << QStringLiteral("server rooms") << QStringLiteral("server rooms") << QString();
        QTest::newRow("empty") << QString() << QStringLiteral("Entrances") << QStringLiteral("The name cannot be empty.");
    }
    // Writes through the model with the edit role, the way an item delegate commits an editor, so
    // no window or key presses are needed.
    void rename()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, notice);
        test_notices::Notices notices;
        CollectPanel panel;
        const QModelIndex idx =
            panel.GetModel()->IndexOf(panel.GetModel()->FindItem(QVariant(qint64(kEntrances)), TREE_NODE_FOLDER));
        QVERIFY(panel.GetModel()->setData(idx, typed, Qt::EditRole));
        // A rename that was stored can ask for a reload; it has to be finished before the library
        // and the notices are compared.
        QTRY_VERIFY(!panel.IsRefreshPending());
        COrgBean o;
        QCOMPARE(CServiceManager::GetInstance()->OrgGetLogicOrgBean(kEntrances, o), 0);
        // For a refused name the old one has to be in the library still, so "stored" is
        // "Entrances" in those rows.
        QCOMPARE(QString::fromStdString(o.strName), stored);
        QCOMPARE(notices.Texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
    }

    void levelLimit()
    {
        test_notices::Notices notices;
        ORG_ID parent = kEntrances;
        // The root is level 1 and Entrances level 2, so the first folder added is level 3. Eight
        // folders, each inside the one before, bring the deepest to level 10.
        for (int level = 3; level <= 10; ++level) {
            COrgBean o;
            o.lParentId = parent;
            o.nOrgType = ORG_TYPE_FAVORITE;
            o.strName = "L";
            QCOMPARE(CServiceManager::GetInstance()->AddOrgInfo(o), 0);
            // The id comes back from AddOrgInfo, so the next round files its folder inside this
            // one.
            parent = o.lOrgId;
        }
        CollectPanel panel;
        TreeItem* pDeepest = panel.GetModel()->FindItem(QVariant(qint64(parent)), TREE_NODE_FOLDER);
        QCOMPARE(CollectPanel::NodeLevel(pDeepest), 10);
        QModelIndex idx = panel.GetModel()->IndexOf(pDeepest);
        panel.OnLeftButtonClieck(0, idx);
        QCOMPARE(notices.Texts(), QStringList{QStringLiteral("The level of folders reached the upper limit.")});
        // Refused before anything was stored: the deepest folder has no child.
        QVERIFY(subFolders(parent).empty());
    }

    // A checked folder holding a checked folder: the inner one goes, the
    // outer one stays with the notice; checked channels are unfiled.
    void deleteChecked()
    {
        COrgBean inner;
        inner.lParentId = kEntrances;
        inner.nOrgType = ORG_TYPE_FAVORITE;
        inner.strName = "Inner";
        QCOMPARE(CServiceManager::GetInstance()->AddOrgInfo(inner), 0);
        test_notices::Notices notices;
        MessageBoxWatcher watcher;
        CollectPanel panel;
        panel.SetCheckable(true);
        panel.ResetModel();
        const QModelIndex idxEntrances =
            panel.GetModel()->IndexOf(panel.GetModel()->FindItem(QVariant(qint64(kEntrances)), TREE_NODE_FOLDER));
        // Entrances alone is ticked here, yet the folder and the channels inside it are handled
        // below as well: a tick on a folder spreads to what it holds.
        QVERIFY(panel.GetModel()->setData(idxEntrances, int(Qt::Checked), Qt::CheckStateRole));
        panel.OnMutiDeleteCollection();
        QCOMPARE(watcher.texts, QStringList{QStringLiteral("Are you sure you want to delete it?")});
        // Entrances is refused for holding Inner although Inner goes in the same run, and this
        // gives one notice, not one per item.
        QCOMPARE(notices.Texts(),
                 QStringList{QStringLiteral("The organization contains other organization(s) and cannot be deleted.")});
        QCOMPARE(int(subFolders(kEntrances).size()), 0);
        std::list<CChannelBean> lstChn;
        CServiceManager::GetInstance()->OrgGetLogicChnList(kEntrances, CHANNEL_TYPE_VIDEO, 0, lstChn);
        QVERIFY(lstChn.empty());
        COrgBean o;
        // The lookup succeeds, so the outer folder is still stored, now without subfolder or
        // channels.
        QCOMPARE(CServiceManager::GetInstance()->OrgGetLogicOrgBean(kEntrances, o), 0);
    }

    void notices_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("channels") << 34 << true;
        QTest::newRow("organisations") << 35 << true;
        QTest::newRow("devices") << 33 << false;
    }
    void notices()
    {
        QFETCH(int, code);
        QFETCH(bool, reloads);
        CollectPanel panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Made after the first show, whose own read also sends check_changed and would otherwise
        // be counted.
        QSignalSpy spy(&panel, &CollectPanel::check_changed);
        // Ten notices in a row, to see that a burst is gathered into one reload.
        for (int i = 0; i < 10; ++i)
            svc_test::InjectEvent(CEventBean(code, 0, 0, 0), EVENT_GROUP_DEVICE);
        QVERIFY(svc_test::WaitForEvents());
        QCoreApplication::processEvents();
        // The reload is marked as pending but has not run: it is delayed, so that later notices
        // can join it.
        QCOMPARE(panel.IsRefreshPending(), reloads);
        // Has to last longer than the reload's delay, and for a code that is ignored it gives an
        // unwanted reload time to show itself.
        test_wait::StaysStill(700);
        // One reload for the burst (a reload ends with check_changed).
        QCOMPARE(spy.count(), reloads ? 1 : 0);
        QVERIFY(!panel.IsRefreshPending());
    }

    void checkedChannelIds()
    {
        // Channel (1, 101) is in Entrances already; filing it in Server Rooms too gives one id two
        // nodes in the tree.
        QCOMPARE(CServiceManager::GetInstance()->AvAddChnsByOrg(kServerRooms, QSet<qint64>{MakeChnId(1, 101)}), 0);
        CollectPanel panel;
        panel.SetCheckable(true);
        panel.ResetModel();
        test_notices::Notices notices;
        QList<CHN_ID> lstIds;
        // Nothing ticked: the call returns false and, asked with true, tells the user.
        QVERIFY(!panel.GetCheckedChnIds(lstIds, true));
        QCOMPARE(notices.Texts(), QStringList{QStringLiteral("Please select at least one channel.")});
        QList<CHN_ID> lstCheck{MakeChnId(1, 101)};
        // Ticks by id, so both nodes of the channel are ticked.
        panel.SetCheckedIds(lstCheck, TREE_NODE_CAMERA);
        QVERIFY(panel.GetCheckedChnIds(lstIds, false));
        QList<TreeItem*> lstAll;
        panel.GetModel()->GetAllItems(lstAll);
        // Checked in two folders with nothing checked between: once.
        QCOMPARE(lstIds, (QList<CHN_ID>{MakeChnId(1, 101)}));
        lstCheck << kLobby << MakeChnId(1, 102);
        panel.SetCheckedIds(lstCheck, TREE_NODE_CAMERA);
        QVERIFY(panel.GetCheckedChnIds(lstIds, false));
        // Repeats are merged just when they are neighbours in tree order. With (1, 102) ticked
        // between its two nodes, (1, 101) is listed twice; callers that need single ids have to
        // merge them.
        QCOMPARE(lstIds, (QList<CHN_ID>{MakeChnId(1, 101), MakeChnId(1, 102), MakeChnId(1, 101), kLobby}));
        // No node is current yet, which is given as -1.
        QCOMPARE(panel.GetCurrentId(TREE_NODE_CAMERA), qint64(-1));
    }

    void previewRect_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QRect>("rect");
        // Below the pointer the preview would run from 850 to 1010, which counts as too low even
        // for a height of 1080. It goes above instead, from 830 - 160 = 670, with its lower edge
        // at the pointer.
        QTest::newRow("near the bottom") << QPoint(500, 830) << QRect(520, 670, 280, 160);
        // 20 pixels right of and below the pointer: from (520, 820) the 160 pixels end at 980,
        // which fits.
        QTest::newRow("room below") << QPoint(500, 800) << QRect(520, 820, 280, 160);
    }
    void previewRect()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QRect, rect);
        QCOMPARE(CollectPanel::PreviewRect(pointer, 1080), rect);
    }

    // The hover preview and its live pane are made when the pointer first
    // rests on a channel, not with the panel; one serves every channel after.
    void previewMadeOnFirstHover()
    {
        CollectPanel panel;
        // Building the panel must not build a preview, as that would bring a live pane with it.
        QVERIFY(previews().isEmpty());
        TreeViewEx* pTree = panel.GetTreeView();
        emit pTree->sigMouseLeaveBtn(); // nothing to hide yet
        QVERIFY(previews().isEmpty());
        QModelIndex idxLobby = panel.GetModel()->index(2, 0, panel.GetModel()->index(0, 0));
        QCOMPARE(TreeModel::ItemOf(idxLobby)->Record().varId.toLongLong(), kLobby);
        // The tree's signal is sent by hand, which spares the test a real pointer at rest and its
        // delay.
        emit pTree->sigPreviewChange(QPoint(500, 300), idxLobby);
        QCOMPARE(previews().size(), 1);
        PreviewWidget* pPreview = previews().first();
        QVERIFY(!pPreview->IsClosed());
        emit pTree->sigMouseLeaveBtn();
        // Leaving closes and hides the preview but does not delete it, so the next hover can use
        // it again.
        QVERIFY(pPreview->IsClosed());
        QVERIFY(!pPreview->isVisible());
        QModelIndex idxFolder = panel.GetModel()->index(0, 0, panel.GetModel()->index(0, 0));
        QModelIndex idxChannel = panel.GetModel()->index(0, 0, idxFolder);
        emit pTree->sigPreviewChange(QPoint(500, 300), idxChannel);
        // Same pointer as before: the second channel reopened the first preview and made no new
        // one.
        QCOMPARE(previews(), QList<PreviewWidget*>{pPreview});
        QVERIFY(!pPreview->IsClosed());
    }

    void addOneChnAndDeleteOne()
    {
        CollectPanel panel;
        // The current node is a channel, not a folder; it is filed in Server Rooms, so that is
        // where the add has to go.
        panel.GetModel()->SetCurrentItem(QVariant(qint64(MakeChnId(7, 101))), TREE_NODE_CAMERA);
        panel.OnAddOneChn(kLobby);      // into the channel's folder
        std::list<CChannelBean> lstChn;
        CServiceManager::GetInstance()->OrgGetLogicChnList(kServerRooms, CHANNEL_TYPE_VIDEO, 0, lstChn);
        // A newly filed channel comes last in its folder.
        QCOMPARE(lstChn.back().lChnId, kLobby);
        panel.OnDeleteOneChn(kLobby);
        CServiceManager::GetInstance()->OrgGetLogicChnList(kServerRooms, CHANNEL_TYPE_VIDEO, 0, lstChn);
        QVERIFY(lstChn.back().lChnId != kLobby);
        test_notices::Notices notices;
        panel.OnDeleteOneChn(kLobby);   // no longer a favourite anywhere
        QCOMPARE(notices.Count(), 1);
        // -1, the value for "no channel", is ignored without a notice, unlike a real channel that
        // is not filed, so the count stays at 1.
        panel.OnDeleteOneChn(-1);
        QCOMPARE(notices.Count(), 1);
    }

private:
    demo_service::Fixture m_site;
};

QTEST_MAIN(tst_CollectPanel)
#include "tst_collect_panel.moc"
