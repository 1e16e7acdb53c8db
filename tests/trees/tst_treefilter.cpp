// The keyword filter of TreeModel: filtered-out rows leave the model itself
// (rowCount, index and parent cover the shown rows), one layout change per
// keystroke, narrowing keystrokes, clearing, checks and rebuilds under a
// filter.

#include "tree_test_util.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/pinyin_manager.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace tree_test;

namespace {

// The rows as the model gives them to a view: "text" indented by depth.
void DumpRows(const QAbstractItemModel& model, const QModelIndex& parent, int nDepth, QStringList& lst)
{
    const int nRows = model.rowCount(parent);
    for (int r = 0; r < nRows; ++r) {
        const QModelIndex idx = model.index(r, 0, parent);
        lst << QString(nDepth * 2, QLatin1Char(' ')) + idx.data().toString();
        DumpRows(model, idx, nDepth + 1, lst);
    }
}

QStringList Rows(const QAbstractItemModel& model)
{
    QStringList lst;
    DumpRows(model, QModelIndex(), 0, lst);
    return lst;
}

// The sample tree plus a second channel under "Remote" and a deeper folder.
std::vector<NodeSpec> FilterTree()
{
    auto tree = SampleTree();
    tree[0].type = TREE_NODE_NONE; // top-level rows matched by their own text
    tree[1].type = TREE_NODE_NONE;
    tree[1].children.push_back({201, TREE_NODE_CAMERA, QStringLiteral("Remote Lobby")});
    tree[1].children.push_back(
        {30, TREE_NODE_FOLDER, QStringLiteral("Yard"), {{300, TREE_NODE_CAMERA, QStringLiteral("Yard Gate")}}});
    return tree;
}

const QStringList kAllRows{
    QStringLiteral("Headquarters"),      QStringLiteral("  NVR_192.0.2.11"), QStringLiteral("    A Lobby"),
    QStringLiteral("    A Roof"),        QStringLiteral("  NVR_192.0.2.12"), QStringLiteral("    B Entrance"),
    QStringLiteral("  Gate"),            QStringLiteral("Remote"),           QStringLiteral("  Remote Cam"),
    QStringLiteral("  Remote Lobby"),    QStringLiteral("  Yard"),           QStringLiteral("    Yard Gate"),
};

} // namespace

class tst_TreeFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsLeaveTheModel_data();
    void rowsLeaveTheModel();
    void oneLayoutChangePerKeystroke();
    void typingMatchesOneShot_data();
    void typingMatchesOneShot();
    void persistentIndexesFollowRows();
    void clearingRestoresRowsAndExpansion();
    void checksUnderFilter();
    void rebuildUnderFilter();
    void rowsAnnouncedUnderFilter();

private:
    std::unique_ptr<TreeViewEx> m_view;
    std::unique_ptr<TreeModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void tst_TreeFilter::initTestCase()
{
    svc_test::SetModulePath(QStringLiteral(WC_MODULE_DIR));
    QVERIFY(PinyinManager::GetInstance()->ReadingCount() > 20000);
    svc_test::SetModulePath(QString());
}

void tst_TreeFilter::init()
{
    m_view.reset(new TreeViewEx);
    m_model.reset(new TreeModel(m_view.get(), true));
    m_view->setModel(m_model.get());
    m_view->resize(300, 400);
    // Checks every answer of the model against the others after each change.
    m_tester.reset(new QAbstractItemModelTester(m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest));
    Build(*m_model, FilterTree());
}

void tst_TreeFilter::cleanup()
{
    m_tester.reset();
    m_view.reset();
    m_model.reset();
}

void tst_TreeFilter::rowsLeaveTheModel_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("empty key: every row") << QString() << kAllRows;
    QTest::newRow("channel with its ancestors, ignoring case")
        << "LOBBY"
        << QStringList{"Headquarters", "  NVR_192.0.2.11", "    A Lobby", "Remote", "  Remote Lobby"};
    QTest::newRow("matching device keeps its channels")
        << "192.0.2.12" << QStringList{"Headquarters", "  NVR_192.0.2.12", "    B Entrance"};
    QTest::newRow("matching top-level row keeps its subtree")
        << "remote"
        << QStringList{"Remote", "  Remote Cam", "  Remote Lobby", "  Yard", "    Yard Gate"};
    QTest::newRow("deep match keeps folder and top") << "yard g" << QStringList{"Remote", "  Yard", "    Yard Gate"};
    QTest::newRow("several branches") << "gate" << QStringList{"Headquarters", "  Gate", "Remote", "  Yard", "    Yard Gate"};
    QTest::newRow("no match: no rows") << "zzz" << QStringList{};
    QTest::newRow("key longer than any text") << "Headquarters and more" << QStringList{};
}

void tst_TreeFilter::rowsLeaveTheModel()
{
    QFETCH(QString, key);
    QFETCH(QStringList, rows);
    m_model->FilterItems(key);
    QCOMPARE(Rows(*m_model), rows);
    // The view hides nothing itself: it only has fewer rows.
    for (int r = 0; r < m_model->rowCount(); ++r)
        QVERIFY(!m_view->isRowHidden(r, QModelIndex()));
    // Every node the model leaves out is hidden, every other one is not.
    QList<TreeItem*> all;
    m_model->GetAllItems(all);
    for (const TreeItem* p : qAsConst(all))
        QCOMPARE(m_model->IsHidden(p), !m_model->IndexOf(p).isValid());
    QCOMPARE(m_model->FilterKey(), key);
}

void tst_TreeFilter::oneLayoutChangePerKeystroke()
{
    QSignalSpy layout(m_model.get(), &QAbstractItemModel::layoutChanged);
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
    const QStringList keys{"l", "lo", "lob", "lo", "", "gate", ""};
    for (int i = 0; i < keys.size(); ++i) {
        m_model->FilterItems(keys.at(i));
        QCOMPARE(layout.count(), i + 1);
    }
    QCOMPARE(reset.count(), 0);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(Rows(*m_model), kAllRows);
}

void tst_TreeFilter::typingMatchesOneShot_data()
{
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("typing a word") << QStringList{"l", "lo", "lob", "lobb", "lobby"};
    QTest::newRow("word into a second word") << QStringList{"a", "a ", "a r", "a ro"};
    QTest::newRow("matched parent, then only its child") << QStringList{"remote", "remote ", "remote l"};
    QTest::newRow("device address narrowed") << QStringList{"nvr_192.0.2.1", "nvr_192.0.2.12"};
    QTest::newRow("back to a shorter key") << QStringList{"lobby", "lob", "l"};
    QTest::newRow("another word") << QStringList{"lobby", "gate"};
    QTest::newRow("narrowed to nothing and back") << QStringList{"gate", "gatex", "gate"};
    QTest::newRow("case changes while typing") << QStringList{"Y", "Ya", "YARD G"};
}

void tst_TreeFilter::typingMatchesOneShot()
{
    QFETCH(QStringList, keys);
    for (const QString& key : qAsConst(keys))
        m_model->FilterItems(key);

    // The same last key on a fresh model, in one go.
    TreeViewEx view;
    TreeModel fresh(&view, true);
    view.setModel(&fresh);
    Build(fresh, FilterTree());
    fresh.FilterItems(keys.last());
    QVERIFY(!Rows(fresh).isEmpty());
    QCOMPARE(Rows(*m_model), Rows(fresh));
}

void tst_TreeFilter::persistentIndexesFollowRows()
{
    TreeItem* pRoof = Find(*m_model, 101);
    TreeItem* pLobby = Find(*m_model, 201);
    const QPersistentModelIndex idxRoof(m_model->IndexOf(pRoof));
    const QPersistentModelIndex idxLobby(m_model->IndexOf(pLobby));
    QCOMPARE(idxLobby.row(), 1);

    // "Remote Cam" goes: "Remote Lobby" moves up to row 0.
    m_model->FilterItems(QStringLiteral("lobby"));
    QVERIFY(!idxRoof.isValid());
    QVERIFY(idxLobby.isValid());
    QCOMPARE(TreeModel::ItemOf(idxLobby), pLobby);
    QCOMPARE(idxLobby.row(), 0);
    QCOMPARE(QModelIndex(idxLobby), m_model->index(0, 0, m_model->IndexOf(Find(*m_model, 2))));

    m_model->FilterItems(QString());
    QCOMPARE(idxLobby.row(), 1);
    QCOMPARE(TreeModel::ItemOf(idxLobby), pLobby);
}

void tst_TreeFilter::clearingRestoresRowsAndExpansion()
{
    TreeItem* pDev11 = Find(*m_model, 11);
    TreeItem* pYard = Find(*m_model, 30);
    m_view->expand(m_model->IndexOf(pDev11)); // the operator opened it
    QVERIFY(!pYard->IsExpanded());
    QVERIFY(!Find(*m_model, 10)->IsExpanded());

    m_model->FilterItems(QStringLiteral("lobby"));
    QVERIFY(m_model->IsHidden(pDev11));
    QVERIFY(m_view->isExpanded(m_model->IndexOf(Find(*m_model, 10)))); // a keyword opens what it shows
    m_model->FilterItems(QStringLiteral("lobby c")); // nothing
    QCOMPARE(m_model->rowCount(), 0);

    m_model->FilterItems(QString());
    QCOMPARE(Rows(*m_model), kAllRows);
    // The node the operator opened comes back open; one the filter never
    // showed comes back closed.
    QVERIFY(m_view->isExpanded(m_model->IndexOf(pDev11)));
    QVERIFY(pDev11->IsExpanded());
    QVERIFY(!m_view->isExpanded(m_model->IndexOf(pYard)));
    QVERIFY(!pYard->IsExpanded());
    // One the filter opened and then hid comes back closed, flag included.
    TreeItem* pDev10 = Find(*m_model, 10);
    QVERIFY(!m_view->isExpanded(m_model->IndexOf(pDev10)));
    QVERIFY(!pDev10->IsExpanded());
}

void tst_TreeFilter::checksUnderFilter()
{
    QSignalSpy changed(m_model.get(), &TreeModel::check_changed);
    m_model->setData(m_model->IndexOf(Find(*m_model, 101)), int(Qt::Checked), Qt::CheckStateRole);
    m_model->FilterItems(QStringLiteral("lobby"));
    // The hidden checked channel stays checked and in the checked set.
    QVERIFY(Find(*m_model, 101)->IsChecked());
    QCOMPARE(SetIds(*m_model), QList<qint64>{101});

    // Checking the visible top row checks the visible rows below it only.
    m_model->setData(m_model->IndexOf(Find(*m_model, 2)), int(Qt::Checked), Qt::CheckStateRole);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(FlaggedIds(*m_model), (QList<qint64>{2, 101, 201}));
    QList<qint64> ids;
    m_model->GetCheckedIds(ids, TREE_NODE_CAMERA, true, true);
    QCOMPARE(ids, (QList<qint64>{101, 201}));
    QCOMPARE(m_model->data(m_model->IndexOf(Find(*m_model, 201)), Qt::CheckStateRole).toInt(), int(Qt::Checked));

    // Narrowing to "a lobby": "Remote Lobby" leaves, "Remote" with it.
    m_model->FilterItems(QStringLiteral("a lobby"));
    QCOMPARE(Rows(*m_model), (QStringList{"Headquarters", "  NVR_192.0.2.11", "    A Lobby"}));
    m_model->setData(m_model->IndexOf(Find(*m_model, 100)), int(Qt::Checked), Qt::CheckStateRole);
    // Both visible channels of the device are checked: so are the device and
    // (its only shown child) the organisation.
    QCOMPARE(FlaggedIds(*m_model), (QList<qint64>{1, 2, 10, 100, 101, 201}));

    m_model->UncheckAll();
    QCOMPARE(FlaggedIds(*m_model), QList<qint64>{});
    QVERIFY(m_model->GetCheckedSet()->isEmpty());

    // Clearing the checks resets the model; the keyword stays applied.
    m_model->SetCheckedIds({}, TREE_NODE_CAMERA);
    QCOMPARE(m_model->FilterKey(), QStringLiteral("a lobby"));
    QCOMPARE(Rows(*m_model), (QStringList{"Headquarters", "  NVR_192.0.2.11", "    A Lobby"}));
}

void tst_TreeFilter::rebuildUnderFilter()
{
    m_view->setCurrentIndex(QModelIndex());
    m_model->FilterItems(QStringLiteral("lobby"));
    m_view->setCurrentIndex(m_model->IndexOf(Find(*m_model, 100)));

    // A rebuild keeping state (as after a status notice) shows every row
    // again; the panel applies its keyword once more.
    auto tree = FilterTree();
    tree[0].children[0].text = QStringLiteral("NVR_192.0.2.11 offline");
    tree[0].children[0].children[0].state = 0;
    Build(*m_model, tree, true);
    QCOMPARE(m_model->FilterKey(), QString());
    QCOMPARE(Rows(*m_model).size(), kAllRows.size());
    m_model->FilterItems(QStringLiteral("lobby"));
    QCOMPARE(Rows(*m_model),
             (QStringList{"Headquarters", "  NVR_192.0.2.11 offline", "    A Lobby", "Remote", "  Remote Lobby"}));
    TreeItem* pLobby = Find(*m_model, 100);
    QCOMPARE(pLobby->GetBean().nState, 0);
    QCOMPARE(m_model->GetCurrentItem(), pLobby);
    QVERIFY(m_view->isExpanded(m_model->IndexOf(pLobby->Parent())));

    // A filter that hides the current node clears nothing else: lookups
    // still find it and making it current does nothing while it is hidden.
    m_model->FilterItems(QStringLiteral("remote"));
    QVERIFY(!m_model->IndexOf(pLobby).isValid());
    QVERIFY(m_model->SetCurrentItem(qint64(100), TREE_NODE_CAMERA));
    QVERIFY(m_model->GetCurrentItem() != pLobby);
    QVERIFY(m_model->SetCurrentItem(qint64(201), TREE_NODE_CAMERA));
    QCOMPARE(m_model->GetCurrentItem(), Find(*m_model, 201));
}

void tst_TreeFilter::rowsAnnouncedUnderFilter()
{
    m_model->FilterItems(QStringLiteral("lobby"));
    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
    const auto append = [this](qint64 id, qint64 parentId) {
        TreeItem proto;
        CTreeItemBean bean;
        bean.varId = id;
        bean.strText = QStringLiteral("New %1").arg(id);
        bean.lNodeType = TREE_NODE_CAMERA;
        proto.SetBean(bean);
        TreeItem* pParent = Find(*m_model, parentId);
        m_model->AppendItem(&proto, pParent);
        m_model->insertRows(pParent->ChildCount() - 1, 1, m_model->IndexOf(pParent));
    };

    // Under a shown parent the new row follows its shown rows.
    append(202, 2);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 1);
    QCOMPARE(Rows(*m_model),
             (QStringList{"Headquarters", "  NVR_192.0.2.11", "    A Lobby", "Remote", "  Remote Lobby", "  New 202"}));

    // Under a parent the filter hides, the row stays hidden with it.
    append(111, 11);
    QCOMPARE(inserted.count(), 1);
    QVERIFY(m_model->IsHidden(Find(*m_model, 111)));

    // Clearing the keyword shows both where they were appended.
    m_model->FilterItems(QString());
    QStringList all = kAllRows;
    all.insert(all.indexOf(QStringLiteral("    B Entrance")) + 1, QStringLiteral("    New 111"));
    all.append(QStringLiteral("  New 202"));
    QCOMPARE(Rows(*m_model), all);
}

QTEST_MAIN(tst_TreeFilter)
#include "tst_treefilter.moc"
