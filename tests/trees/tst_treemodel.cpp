/*
 * Drives TreeModel through its public calls and checks its records and keys, the index structure,
 * check states, keyword filter, sort order and what survives a rebuild. Each test begins with an
 * empty model attached to a small view and fills it with Build() or by hand between BeginReload()
 * and EndReload(). Check states are compared through FlaggedIds() and, in several tests, also
 * SetIds(), so that the nodes and the model's checked set cannot drift apart. A rebuild replaces
 * the nodes, so they are looked up by id again afterwards.
 */
#include "tree_test_util.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/treeitem.h"
#include "trees/treeitembean.h"
#include "trees/treeitemkey.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tree_test;

// Lets a list of node specs be a data column of sortOrder(). The macro has to stand outside any
// namespace and before the first use of the type with addColumn() or QFETCH.
Q_DECLARE_METATYPE(std::vector<tree_test::NodeSpec>)

namespace {

// Nodes not hidden in the view, themselves or through an ancestor.
QList<qint64> VisibleIds(const TreeModel& model)
{
    QList<TreeItem*> all;
    model.GetAllItems(all);
    QList<qint64> ids;
    for (const TreeItem* p : qAsConst(all)) {
        bool bVisible = true;
        // Climbs until it reaches the node without a parent. That invisible root is not tested for
        // being hidden.
        for (const TreeItem* q = p; q && q->Parent(); q = q->Parent())
            bVisible = bVisible && !model.IsHidden(q);
        if (bVisible)
            ids << p->GetBean().varId.toLongLong();
    }
    // Sorted by id, so the expected lists do not depend on the order in which the tree is walked.
    std::sort(ids.begin(), ids.end());
    return ids;
}

QList<qint64> ChildIds(const TreeItem* pParent)
{
    // Kept in row order on purpose, because the removal and sorting tests compare the order
    // itself.
    QList<qint64> ids;
    for (const TreeItem* p : pParent->Children())
        ids << p->GetBean().varId.toLongLong();
    return ids;
}

void SetCheck(TreeModel& model, qint64 id, bool bChecked)
{
    TreeItem* pItem = Find(model, id);
    // A failed check leaves this helper alone, not the calling test. The test is marked as failed
    // and goes on, but setData() is not reached with a null item.
    QVERIFY2(pItem, qPrintable(QString::number(id)));
    // Takes the same way as a click in a view, through setData() with the check role, so
    // propagation and the signal are part of what is tested.
    model.setData(model.IndexOf(pItem), int(bChecked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
}

// Added to a small id, this changes nothing in the low 32 bits. Code that cuts ids to 32 bits
// would then confuse two nodes.
constexpr qint64 k2p32 = qint64(1) << 32;

} // namespace

class tst_TreeModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void beanCopyCopiesEveryField();
    void beanEquality_data();
    void beanEquality();
    void keyOfNodeAndHash();

    void indexesAndRowsStayConsistent();
    void dataAndFlags_data();
    void dataAndFlags();

    void checkPropagation_data();
    void checkPropagation();
    void sameCheckValueDoesNotVisitChildren();
    void uncheckAll();
    void checkedIds_data();
    void checkedIds();
    void setCheckedIds_data();
    void setCheckedIds();

    void filter_data();
    void filter();
    void filteredCheckLeavesHiddenChildren();
    void filterDoesNotCheckParentsOfHiddenChildren();
    void filterTopLevelOrganisationByServiceName_data();
    void filterTopLevelOrganisationByServiceName();

    void sortOrder_data();
    void sortOrder();

    void stateKeptAcrossRebuild();
    void nodeThatMovedIsNotRestored();
    void textIdsKeptApartAcrossRebuild();
    void shownIdsSkipHiddenAndRxc();
    void lookups();
    void removeItemForgetsNode();

private:
    // Owned here because a Qt view does not own the model set on it.
    std::unique_ptr<TreeViewEx> m_view;
    std::unique_ptr<TreeModel> m_model;
};

void tst_TreeModel::initTestCase()
{
    // The pinyin readings are unpacked beside the program, not the tests.
    svc_test::SetModulePath(QStringLiteral(WC_MODULE_DIR));
    // Stops the run early if the readings were not loaded. Without them the pinyin checks would
    // fail in ways that are hard to trace back.
    QVERIFY(PinyinManager::GetInstance()->ReadingCount() > 20000);
    svc_test::SetModulePath(QString());
}

void tst_TreeModel::init()
{
    m_view.reset(new TreeViewEx);
    m_model.reset(new TreeModel(m_view.get(), true));
    m_view->setModel(m_model.get());
    // Kept low so that the long tree in stateKeptAcrossRebuild() does not fit and has to scroll.
    m_view->resize(300, 200);
}

void tst_TreeModel::cleanup()
{
    // The view is destroyed before the model it shows.
    m_view.reset();
    m_model.reset();
}

// ------------------------------------------------------------------ records

void tst_TreeModel::beanCopyCopiesEveryField()
{
    CTreeItemBean src;
    // The fields get values that differ from those of a new record, so a field forgotten by the
    // copy shows up. This id also needs more than 32 bits.
    src.varId = k2p32 + 7;
    src.strText = QStringLiteral("北京 Gate");
    PinyinManager::GetInstance()->GetPinyin(src.strText, src.lstPinyin);
    src.nState = 1;
    src.nState2 = 5;
    src.lstExtra = QStringList{QStringLiteral("x"), QStringLiteral("y")};
    src.lNodeType = TREE_NODE_CAMERA;
    src.nKind = 4;
    src.nPermission = 3;
    src.varExtra = QStringLiteral("192.0.2.11");

    // Used for both the copied and the assigned record. The pinyin list is compared by its length
    // and the reading of its first unit.
    const auto same = [&src](const CTreeItemBean& b) {
        QCOMPARE(b.varId, src.varId);
        QCOMPARE(b.strText, src.strText);
        QCOMPARE(b.lstPinyin.size(), src.lstPinyin.size());
        QCOMPARE(b.lstPinyin.first().strText, QStringLiteral("bei"));
        QCOMPARE(b.nState, src.nState);
        QCOMPARE(b.nState2, src.nState2);
        QCOMPARE(b.lstExtra, src.lstExtra);
        QCOMPARE(b.lNodeType, src.lNodeType);
        QCOMPARE(b.nKind, src.nKind);
        QCOMPARE(b.nPermission, src.nPermission);
        QCOMPARE(b.varExtra, src.varExtra);
    };
    const CTreeItemBean copied(src);
    // Copy construction and assignment are separate functions, so each one is checked.
    same(copied);
    CTreeItemBean assigned;
    assigned = src; // the organisation kind travels too
    same(assigned);

    const CTreeItemBean fresh;
    QCOMPARE(fresh.varId.toLongLong(), 0);
    // The default id is a real 0 and not a null variant. toLongLong() gives 0 for both, so the
    // line above could not tell them apart.
    QVERIFY(!fresh.varId.isNull());
    QCOMPARE(fresh.lNodeType, int(TREE_NODE_NONE));
    QCOMPARE(fresh.nKind, 0);
    QCOMPARE(fresh.nPermission, 0);
    QCOMPARE(fresh.varExtra.toLongLong(), 0);
}

void tst_TreeModel::beanEquality_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("equal");
    // Each row changes one field. Kind, permission and pinyin do not take part in the comparison,
    // so records that differ in those alone count as equal.
    QTest::newRow("varId") << "varId" << false;
    QTest::newRow("varExtra") << "varExtra" << false;
    QTest::newRow("strText") << "strText" << false;
    QTest::newRow("nState") << "nState" << false;
    QTest::newRow("nState2") << "nState2" << false;
    QTest::newRow("lstExtra") << "lstExtra" << false;
    QTest::newRow("lNodeType") << "lNodeType" << false;
    QTest::newRow("nKind ignored") << "nKind" << true;
    QTest::newRow("nPermission ignored") << "nPermission" << true;
    QTest::newRow("pinyin ignored") << "lstPinyin" << true;
}

void tst_TreeModel::beanEquality()
{
    QFETCH(QString, field);
    QFETCH(bool, equal);
    CTreeItemBean a;
    a.varId = qint64(5);
    a.strText = QStringLiteral("Gate");
    CTreeItemBean b = a;
    QVERIFY(a == b);
    // The column holds the field's name, and exactly one of these lines applies to each row.
    if (field == "varId") b.varId = qint64(6);
    if (field == "varExtra") b.varExtra = QStringLiteral("1.2.3.4");
    if (field == "strText") b.strText = QStringLiteral("Gate2");
    if (field == "nState") b.nState = 1;
    if (field == "nState2") b.nState2 = 1;
    if (field == "lstExtra") b.lstExtra << QStringLiteral("e");
    if (field == "lNodeType") b.lNodeType = TREE_NODE_CAMERA;
    if (field == "nKind") b.nKind = 4;
    if (field == "nPermission") b.nPermission = 2;
    if (field == "lstPinyin") b.lstPinyin.append(PinyinUnit{true, QStringLiteral("zhong")});
    QCOMPARE(a == b, equal);
    // The unequal operator is tested as well, since it must be the exact opposite for each field.
    QCOMPARE(a != b, !equal);
}

void tst_TreeModel::keyOfNodeAndHash()
{
    Build(*m_model, SampleTree());
    // The key is made of parent id, own id, own type and parent type. A top-level node hangs under
    // the invisible root, which gives 0 as parent id and 29 as parent type.
    QCOMPARE(TreeItemKey::Of(Find(*m_model, 1)), TreeItemKey(0, 1, TREE_NODE_ORG, 29));
    QCOMPARE(TreeItemKey::Of(Find(*m_model, 100)), TreeItemKey(10, 100, TREE_NODE_CAMERA, TREE_NODE_DEVICE));
    QVERIFY(TreeItemKey::Of(nullptr).IsEmpty());
    // The empty key uses -1 for both ids, so it differs from the key of a node with the default id
    // 0.
    QCOMPARE(TreeItemKey(), TreeItemKey(-1, -1, 29, 29));

    // Channel ids carry their device in the low 32 bits: the keys of one
    // device's channels must still spread over the hash.
    QSet<uint> hashes;
    for (qint64 no = 1; no <= 64; ++no)
        hashes.insert(qHash(TreeItemKey(7, MakeChnId(no, 7), TREE_NODE_CAMERA, TREE_NODE_DEVICE)));
    QVERIFY2(hashes.size() > 60, qPrintable(QString::number(hashes.size())));
}

// --------------------------------------------------------------- structure

void tst_TreeModel::indexesAndRowsStayConsistent()
{
    Build(*m_model, SampleTree());
    QList<TreeItem*> all;
    m_model->GetAllItems(all);
    // Organisations 1 and 2, devices 10 and 11, and channels 100, 101, 110, 120 and 200.
    QCOMPARE(all.size(), 9);
    for (TreeItem* p : qAsConst(all)) {
        const QModelIndex idx = m_model->IndexOf(p);
        // Goes from node to index and back, then through parent() and index(), and finally through
        // the node's own row number. All three ways must agree.
        QCOMPARE(TreeModel::ItemOf(idx), p);
        QCOMPARE(m_model->index(idx.row(), 0, m_model->parent(idx)), idx);
        QCOMPARE(p->Parent()->Child(p->Row()), p);
    }
    QCOMPARE(m_model->rowCount(), 2);
    QCOMPARE(m_model->rowCount(m_model->IndexOf(Find(*m_model, 1))), 3);
    // Children hang under column 0 only, so the same node seen through column 1 has none.
    QCOMPARE(m_model->rowCount(m_model->IndexOf(Find(*m_model, 1), 1)), 0);
    QVERIFY(!m_model->index(5, 0).isValid());

    // Removing renumbers the following siblings.
    TreeItem* pOrg = Find(*m_model, 1);
    // Nodes are removed between BeginReload() and EndReload(). The second argument is false here
    // so that the existing tree is kept, unlike in sortOrder(), where the tree is filled anew.
    m_model->BeginReload(false, false);
    m_model->RemoveItem(Find(*m_model, 10), pOrg);
    m_model->EndReload(false, false);
    // Device 11 and channel 120 move up from rows 1 and 2 to rows 0 and 1. A stale row number
    // would make index() and IndexOf() disagree.
    QCOMPARE(ChildIds(pOrg), (QList<qint64>{11, 120}));
    QCOMPARE(Find(*m_model, 11)->Row(), 0);
    QCOMPARE(Find(*m_model, 120)->Row(), 1);
    QCOMPARE(m_model->index(1, 0, m_model->IndexOf(pOrg)).internalPointer(), static_cast<void*>(Find(*m_model, 120)));
}

void tst_TreeModel::dataAndFlags_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("flags");

    const int es = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A read-only checkable node loses the enabled flag but stays selectable and checkable. In
    // column 1 the read-only model just drops the editable flag, and other node types are not
    // editable there at all.
    QTest::newRow("checkable column 0") << true << true << 3 << 0 << (es | Qt::ItemIsUserCheckable);
    QTest::newRow("checkable read-only column 0") << true << false << 3 << 0
                                                  << int(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    QTest::newRow("plain column 0") << false << true << 3 << 0 << es;
    QTest::newRow("permission column 1") << true << true << 26 << 1 << (es | Qt::ItemIsEditable);
    QTest::newRow("permission read-only") << true << false << 26 << 1 << es;
    QTest::newRow("other type column 1") << true << true << 3 << 1 << es;
}

void tst_TreeModel::dataAndFlags()
{
    QFETCH(bool, checkable);
    QFETCH(bool, editable);
    QFETCH(int, type);
    QFETCH(int, column);
    QFETCH(int, flags);
    m_model->SetCheckable(checkable);
    m_model->SetEditable(editable);
    m_model->SetColumnCount(2);
    Build(*m_model, {{5, type, QStringLiteral("Cam")}});
    // Taken after Build(), because an index holds a pointer to its node and does not outlive a
    // rebuild.
    QModelIndex idx = m_model->index(0, column);
    // A node without children tells the view so; one with children does not.
    QCOMPARE(int(m_model->flags(idx)), flags | Qt::ItemNeverHasChildren);
    Build(*m_model, {{1, TREE_NODE_ORG, QStringLiteral("Org"), {{5, type, QStringLiteral("Cam")}}}});
    QVERIFY(!(m_model->flags(m_model->index(0, column)) & Qt::ItemNeverHasChildren));
    // The same node must give the same flags below an organisation as at the top level.
    QCOMPARE(int(m_model->flags(m_model->index(0, column, m_model->index(0, 0)))), flags | Qt::ItemNeverHasChildren);
    Build(*m_model, {{5, type, QStringLiteral("Cam")}});
    // The rebuild made new nodes; the old index points at a deleted one.
    idx = m_model->index(0, column);
    // The text colour is the same for both columns and for nodes that are disabled.
    QCOMPARE(m_model->data(idx, Qt::ForegroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0xFF));
    // The model supplies neither icon nor tooltip through the standard roles.
    QCOMPARE(m_model->data(idx, Qt::DecorationRole), QVariant());
    QCOMPARE(m_model->data(idx, Qt::ToolTipRole), QVariant());
    if (column == 0) {
        QCOMPARE(m_model->data(idx).toString(), QStringLiteral("Cam"));
        QCOMPARE(m_model->data(idx, Qt::CheckStateRole).toInt(), 0);
    } else {
        // Column 1 shows the name of the permission level, and a new node has level 0.
        QCOMPARE(m_model->data(idx).toString(), QStringLiteral("Invisible"));
        QCOMPARE(m_model->data(idx, Qt::CheckStateRole), QVariant());
        // Succeeds in the read-only row and for the other node type too. What keeps a view from
        // editing there is flags(), not setData().
        QVERIFY(m_model->setData(idx, 3, Qt::EditRole));
        QCOMPARE(m_model->data(idx).toString(), QStringLiteral("Fully Controllable"));
        QCOMPARE(TreeModel::ItemOf(idx)->GetBean().nPermission, 3);
    }
}

// ------------------------------------------------------------------ checks

void tst_TreeModel::checkPropagation_data()
{
    QTest::addColumn<QStringList>("actions"); // "+id" checks, "-id" unchecks
    QTest::addColumn<QList<qint64>>("checked");

    // A check goes down to all descendants, then the ancestors are worked out again: a parent is
    // checked when all its children are.
    QTest::newRow("top level checks all below") << QStringList{"+1"}
                                                << QList<qint64>{1, 10, 11, 100, 101, 110, 120};
    QTest::newRow("device checks its channels") << QStringList{"+10"} << QList<qint64>{10, 100, 101};
    QTest::newRow("unchecking a channel unchecks its ancestors")
        << QStringList{"+1", "-100"} << QList<qint64>{11, 101, 110, 120};
    QTest::newRow("last channel checks the ancestors again")
        << QStringList{"+1", "-100", "+100"} << QList<qint64>{1, 10, 11, 100, 101, 110, 120};
    // Channel 101 completes device 10 and channel 110 completes device 11. Organisation 1 stays
    // unchecked because channel 120 is missing.
    QTest::newRow("channels one by one") << QStringList{"+100", "+101", "+110"}
                                         << QList<qint64>{10, 11, 100, 101, 110};
    QTest::newRow("all channels check the organisation")
        << QStringList{"+100", "+101", "+110", "+120"} << QList<qint64>{1, 10, 11, 100, 101, 110, 120};
    QTest::newRow("unchecking a device") << QStringList{"+1", "-10"} << QList<qint64>{11, 110, 120};
    QTest::newRow("other organisation untouched") << QStringList{"+200"} << QList<qint64>{2, 200};
}

void tst_TreeModel::checkPropagation()
{
    QFETCH(QStringList, actions);
    QFETCH(QList<qint64>, checked);
    Build(*m_model, SampleTree());
    QSignalSpy spy(m_model.get(), &TreeModel::check_changed);
    for (const QString& a : qAsConst(actions))
        SetCheck(*m_model, a.mid(1).toLongLong(), a.startsWith('+'));
    QCOMPARE(FlaggedIds(*m_model), checked);
    QCOMPARE(SetIds(*m_model), checked);
    // One action gives one signal, however many nodes it changes.
    QCOMPARE(spy.count(), actions.size());
    // The value a view receives is 2, Qt::Checked, for parents just as for channels.
    for (qint64 id : checked)
        QCOMPARE(m_model->data(m_model->IndexOf(Find(*m_model, id)), Qt::CheckStateRole).toInt(), 2);
}

void tst_TreeModel::sameCheckValueDoesNotVisitChildren()
{
    Build(*m_model, SampleTree());
    // Checks one of the two channels of device 10, so the device itself stays unchecked.
    SetCheck(*m_model, 100, true);
    QSignalSpy spy(m_model.get(), &TreeModel::check_changed);
    // Device 10 is unchecked already: its checked child stays checked.
    SetCheck(*m_model, 10, false);
    QCOMPARE(FlaggedIds(*m_model), (QList<qint64>{100}));
    // The signal is sent even though no check state changed.
    QCOMPARE(spy.count(), 1);
}

void tst_TreeModel::uncheckAll()
{
    Build(*m_model, SampleTree());
    // Both organisations are fully checked before the spy is created, so it counts the signals of
    // UncheckAll() alone.
    SetCheck(*m_model, 1, true);
    SetCheck(*m_model, 200, true);
    QSignalSpy spy(m_model.get(), &TreeModel::check_changed);
    m_model->UncheckAll();
    QCOMPARE(FlaggedIds(*m_model), QList<qint64>());
    QVERIFY(m_model->GetCheckedSet()->isEmpty());
    // Nine nodes are cleared with a single signal.
    QCOMPARE(spy.count(), 1);
    m_model->UncheckAll(); // nothing checked: no signal
    QCOMPARE(spy.count(), 1);
}

void tst_TreeModel::checkedIds_data()
{
    QTest::addColumn<bool>("unique");
    QTest::addColumn<QList<qint64>>("expected");
    // Channel 300 appears under both organisations, channel 301 twice in a row.
    QTest::newRow("tree order") << false << QList<qint64>{300, 301, 301, 302, 300};
    QTest::newRow("unique keeps the first of each") << true << QList<qint64>{300, 301, 302};
}

void tst_TreeModel::checkedIds()
{
    QFETCH(bool, unique);
    QFETCH(QList<qint64>, expected);
    // Equals 12884902188, whose low 32 bits are 300. Cut to 32 bits, the device would come back
    // with the id of a channel.
    const qint64 big = 3 * k2p32 + 300; // above 2^32: must come back whole
    Build(*m_model, {{1, TREE_NODE_ORG, QStringLiteral("A"),
                      {{300, TREE_NODE_CAMERA, QStringLiteral("c300")},
                       {301, TREE_NODE_CAMERA, QStringLiteral("c301")},
                       {301, TREE_NODE_CAMERA, QStringLiteral("c301 again")},
                       {302, TREE_NODE_CAMERA, QStringLiteral("c302")},
                       {big, TREE_NODE_DEVICE, QStringLiteral("dev")}}},
                     {2, TREE_NODE_ORG, QStringLiteral("B"), {{300, TREE_NODE_CAMERA, QStringLiteral("c300 in B")}}}});
    SetCheck(*m_model, 1, true);
    SetCheck(*m_model, 2, true);

    // Starts with a stray entry to prove that GetCheckedIds() replaces the contents of the list.
    QList<qint64> ids{-1};
    m_model->GetCheckedIds(ids, TREE_NODE_CAMERA, true, unique);
    QCOMPARE(ids, expected);

    QList<qint64> hashOrder;
    // With the third argument false the order is not fixed, so both lists are sorted before they
    // are compared. Repeats still have to match.
    m_model->GetCheckedIds(hashOrder, TREE_NODE_CAMERA, false, unique);
    std::sort(hashOrder.begin(), hashOrder.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(hashOrder, expected);

    m_model->GetCheckedIds(ids, TREE_NODE_DEVICE, true, unique);
    QCOMPARE(ids, QList<qint64>{big});
    // For the id lists TREE_NODE_NONE is a type like any other. In GetCheckedItems() below, the
    // same value selects nodes of all types.
    m_model->GetCheckedIds(ids, TREE_NODE_NONE, true, unique); // exact type: none has 29
    QVERIFY(ids.isEmpty());

    QStringList texts;
    m_model->GetCheckedTexts(texts, TREE_NODE_DEVICE, unique);
    QCOMPARE(texts, QStringList{QString::number(big)});
    m_model->GetCheckedTexts(texts, TREE_NODE_CAMERA, unique);
    QCOMPARE(texts.size(), unique ? 3 : 5);

    QList<TreeItem*> items;
    m_model->GetCheckedItems(items, TREE_NODE_NONE);
    // Two organisations, the five nodes under the first and the one under the second.
    QCOMPARE(items.size(), 8);
    m_model->GetCheckedItems(items, TREE_NODE_ORG);
    QCOMPARE(items.size(), 2);
    // GetCheckedItems() replaced the list, as 8 was followed by 2 without a clear. Before
    // CollectCheckedItems() the test empties it by hand.
    items.clear();
    // The last argument limits the search to organisation 2, so just its own copy of channel 300
    // is found.
    m_model->CollectCheckedItems(items, TREE_NODE_CAMERA, Find(*m_model, 2));
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->GetBean().strText, QStringLiteral("c300 in B"));

    m_model->UncheckAll();
    m_model->GetCheckedIds(ids, TREE_NODE_CAMERA, true, unique);
    QVERIFY(ids.isEmpty());
}

void tst_TreeModel::setCheckedIds_data()
{
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<qint64>>("checked");
    QTest::newRow("empty list clears") << QList<qint64>{} << 3 << QList<qint64>{};
    // Channels 100 and 101 complete device 10, and channel 200 completes organisation 2.
    // Organisation 1 still lacks 110 and 120.
    QTest::newRow("channels and full parents") << QList<qint64>{100, 101, 200} << 3 << QList<qint64>{2, 10, 100, 101, 200};
    // The ids belong to channels but type 2 is asked for, so no node matches and the earlier
    // checks are gone as well.
    QTest::newRow("type must match") << QList<qint64>{100, 101} << 2 << QList<qint64>{};
    QTest::newRow("all channels") << QList<qint64>{100, 101, 110, 120} << 3
                                  << QList<qint64>{1, 10, 11, 100, 101, 110, 120};
}

void tst_TreeModel::setCheckedIds()
{
    QFETCH(QList<qint64>, ids);
    QFETCH(int, type);
    QFETCH(QList<qint64>, checked);
    Build(*m_model, SampleTree());
    // Also checks channel 110, so both would remain in the result if the call added to the old
    // state.
    SetCheck(*m_model, 11, true); // replaced by the call
    QSignalSpy spy(m_model.get(), &TreeModel::check_changed);
    m_model->SetCheckedIds(ids, type);
    QCOMPARE(FlaggedIds(*m_model), checked);
    QCOMPARE(SetIds(*m_model), checked);
    // Setting the checks from code is silent, in contrast to a change made through setData().
    QCOMPARE(spy.count(), 0);
    QList<qint64> out;
    m_model->GetCheckedIds(out, TREE_NODE_CAMERA, true, false);
    // Channels come back just when some were asked for and the type was right.
    QCOMPARE(out.isEmpty(), ids.isEmpty() || type != TREE_NODE_CAMERA);

    QStringList texts;
    for (qint64 id : ids)
        texts << QString::number(id);
    // The text version must lead to the same state as the numeric one. It starts from the result
    // of the first call, so it also has to replace it.
    m_model->SetCheckedTexts(texts, type);
    QCOMPARE(FlaggedIds(*m_model), checked);
}

// ------------------------------------------------------------------ filter

void tst_TreeModel::filter_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<qint64>>("visible");
    QTest::addColumn<bool>("expandsAll");

    // Ten ids, because the test adds channel 201 to the nine nodes of the sample tree.
    const QList<qint64> all{1, 2, 10, 11, 100, 101, 110, 120, 200, 201};
    QTest::newRow("empty key shows everything") << QString() << all << false;
    // A match keeps its ancestors visible but not its siblings: channel 100 brings device 10 and
    // organisation 1, while channel 101 is hidden.
    QTest::newRow("channel, ignoring case") << "lobby" << QList<qint64>{1, 10, 100} << true;
    // A match on a device works downwards too and keeps its channel 110 visible, although the
    // channel's own text does not match.
    QTest::newRow("device shows its channels") << "192.0.2.12" << QList<qint64>{1, 11, 110} << true;
    QTest::newRow("several matches") << "a " << QList<qint64>{1, 10, 100, 101} << true;
    QTest::newRow("chinese text") << "北京" << QList<qint64>{2, 201} << true;
    // Pinyin is used for sorting, so a spelled-out reading must not find the Chinese name, just as
    // an id must not find its node.
    QTest::newRow("never the pinyin") << "beijing" << QList<qint64>{} << true;
    QTest::newRow("never the id") << "110" << QList<qint64>{} << true;
    QTest::newRow("no match hides all") << "zzz" << QList<qint64>{} << true;
}

void tst_TreeModel::filter()
{
    QFETCH(QString, key);
    QFETCH(QList<qint64>, visible);
    QFETCH(bool, expandsAll);
    // Top-level rows of type 29 are matched by their own text.
    auto tree = SampleTree();
    // Organisation rows are matched through the service instead, which is not running in this
    // test; see filterTopLevelOrganisationByServiceName().
    tree[0].type = TREE_NODE_NONE;
    tree[1].type = TREE_NODE_NONE;
    tree[1].children.push_back({201, TREE_NODE_CAMERA, QStringLiteral("北京大门")});
    Build(*m_model, tree);
    m_model->FilterItems(key);
    QCOMPARE(VisibleIds(*m_model), visible);
    // A keyword opens every visible node; the empty key opens nothing.
    for (qint64 id : {qint64(10), qint64(11)}) {
        TreeItem* pDev = Find(*m_model, id);
        // A hidden device has no expected state, so it is passed over.
        if (!visible.contains(id))
            continue;
        QCOMPARE(m_view->isExpanded(m_model->IndexOf(pDev)), expandsAll);
        // The view and the node each keep the expanded state, and both must have followed the
        // filter.
        QCOMPARE(pDev->IsExpanded(), expandsAll);
    }
    // Clearing the keyword shows everything again.
    m_model->FilterItems(QString());
    QCOMPARE(VisibleIds(*m_model).size(), 10);
}

void tst_TreeModel::filteredCheckLeavesHiddenChildren()
{
    Build(*m_model, SampleTree());
    // Leaves organisation 1, device 10 and channel 100 visible.
    m_model->FilterItems(QStringLiteral("lobby"));
    SetCheck(*m_model, 10, true);
    // 101 is hidden and keeps its state; the device counts as fully checked,
    // and so does the organisation, whose other children are hidden.
    QCOMPARE(FlaggedIds(*m_model), (QList<qint64>{1, 10, 100}));
    // A new filter also works out the parents' checks again, since they depend on which children
    // are visible.
    m_model->FilterItems(QString());
    // With everything shown again the device is no longer fully checked.
    QCOMPARE(FlaggedIds(*m_model), (QList<qint64>{100}));
    QCOMPARE(SetIds(*m_model), (QList<qint64>{100}));
}

void tst_TreeModel::filterDoesNotCheckParentsOfHiddenChildren()
{
    Build(*m_model, SampleTree());
    // Channel 120 hangs directly under organisation 1, beside the two devices.
    SetCheck(*m_model, 120, true);
    // Every channel of both devices is filtered out: the devices must not
    // turn checked just because none of their children is visible.
    m_model->FilterItems(QStringLiteral("gate"));
    QList<qint64> devs;
    // A device without visible children would pass a plain test of "all visible children are
    // checked", so this case needs its own rule.
    m_model->GetCheckedIds(devs, TREE_NODE_DEVICE, true, true);
    QCOMPARE(devs, QList<qint64>());
    // The organisation's only visible child is checked: it counts as checked.
    QCOMPARE(FlaggedIds(*m_model), (QList<qint64>{1, 120}));

    // SetCheckedIds() works out the parents too and must follow the same rule while the filter is
    // on.
    m_model->SetCheckedIds({120}, TREE_NODE_CAMERA);
    QCOMPARE(FlaggedIds(*m_model), (QList<qint64>{1, 120}));
    QCOMPARE(SetIds(*m_model), (QList<qint64>{1, 120}));
    m_model->GetCheckedIds(devs, TREE_NODE_DEVICE, true, true);
    QCOMPARE(devs, QList<qint64>());
}

void tst_TreeModel::filterTopLevelOrganisationByServiceName_data()
{
    QTest::addColumn<qint64>("orgId");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("shown");
    // Demo site: organisation 1 "Signal Source", 16 "Parking".
    QTest::newRow("org 1 is Signal Source") << qint64(1) << "signal" << true;
    QTest::newRow("org 1 not by another organisation's name") << qint64(1) << "headquarters" << false;
    QTest::newRow("other org by its service name") << qint64(16) << "park" << true;
    QTest::newRow("not by the displayed text") << qint64(16) << "shown" << false;
    // The id is 4294967312, whose low 32 bits are 16. If it were cut, it would wrongly find
    // "Parking".
    QTest::newRow("64-bit id is not cut to org 16") << (k2p32 + 16) << "park" << false;
    QTest::newRow("unknown org matches nothing") << qint64(999) << "shown" << false;
}

void tst_TreeModel::filterTopLevelOrganisationByServiceName()
{
    QFETCH(qint64, orgId);
    QFETCH(QString, key);
    QFETCH(bool, shown);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Data path and site file have to be in place before the service starts. The data goes to a
    // temporary folder that is removed at the end.
    svc_test::SetDataPath(dir.path() + QLatin1Char('/'));
    svc_test::SetSiteFile(QStringLiteral(WC_DEMO_SITE));
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);

    Build(*m_model, {{orgId, TREE_NODE_ORG, QStringLiteral("Shown name"), {{50, TREE_NODE_CAMERA, QStringLiteral("cam")}}}});
    m_model->FilterItems(key);
    // The result is kept and compared after the service is shut down. A failed comparison here
    // would leave the function with the service still running for the next row.
    const bool bShown = !m_model->IsHidden(Find(*m_model, orgId));

    CServiceManager::GetInstance()->CleanupService();
    CServiceManager::DelInstance();
    svc_test::SetDataPath(QString());
    svc_test::SetSiteFile(QString());
    QCOMPARE(bShown, shown);
    // The channel's own text matches none of the keys, so it is shown or hidden together with its
    // organisation.
    QCOMPARE(!m_model->IsHidden(Find(*m_model, 50)), shown); // the whole organisation
}

// -------------------------------------------------------------------- sort

void tst_TreeModel::sortOrder_data()
{
    QTest::addColumn<std::vector<NodeSpec>>("children");
    QTest::addColumn<QList<qint64>>("order");

    // The type decides before anything else; names and ids do not matter between different types.
    QTest::newRow("types ascending") << std::vector<NodeSpec>{{1, 3, "b"}, {2, 2, "x_1.1.1.1"}, {3, 0, "z"}, {4, 29, "a"}}
                                     << QList<qint64>{3, 2, 1, 4};
    // Cut to 32 bits, the two large ids would become 1 and 0 and would land between -3 and 5.
    QTest::newRow("decoder outputs by 64-bit id")
        << std::vector<NodeSpec>{{k2p32 + 1, 4, "a"}, {5, 4, "b"}, {2 * k2p32, 4, "c"}, {-3, 4, "d"}}
        << QList<qint64>{-3, 5, k2p32 + 1, 2 * k2p32};
    // Names are ordered by number, so 2 and 3 come before 10, which a text comparison would
    // reverse. A name without a number goes first.
    QTest::newRow("scenes by leading number")
        << std::vector<NodeSpec>{{1, 17, "10 Hall"}, {2, 17, "2 Lobby"}, {3, 17, "Main"}, {4, 17, "3"}}
        << QList<qint64>{3, 2, 4, 1};
    QTest::newRow("scene plans by leading number")
        << std::vector<NodeSpec>{{1, 21, "12 Night"}, {2, 21, "9 Day"}} << QList<qint64>{2, 1};
    QTest::newRow("devices by address")
        << std::vector<NodeSpec>{{1, 2, "NVR_192.168.1.20"}, {2, 2, "NVR_192.168.1.3"}, {3, 2, "IPC_10.0.0.1"},
                                 {4, 2, "x200.1.1.1"}}
        << QList<qint64>{3, 2, 1, 4};
    // Digits and Latin letters come before Chinese names, which are ordered by reading: bei before
    // shang. The case of Abc makes no difference against zed.
    QTest::newRow("channels by pinyin")
        << std::vector<NodeSpec>{{1, 3, "上海"}, {2, 3, "北京"}, {3, 3, "zed"}, {4, 3, "Abc"}, {5, 3, "9"}}
        << QList<qint64>{5, 4, 3, 2, 1};
}

void tst_TreeModel::sortOrder()
{
    QFETCH(std::vector<NodeSpec>, children);
    QFETCH(QList<qint64>, order);
    // The nodes are added by hand so that they arrive in the order of the data row and are sorted
    // by EndReload(), whose first argument asks for it.
    m_model->BeginReload(false, true);
    TreeItem* pOrg = AddNode(*m_model, nullptr, {1000, TREE_NODE_ORG, QStringLiteral("org")});
    for (const NodeSpec& s : children)
        AddNode(*m_model, pOrg, s);
    m_model->EndReload(true, false);
    QCOMPARE(ChildIds(pOrg), order);
    // Sorting moves the nodes, so their row numbers and the indexes made from them must be brought
    // into line with the new order.
    for (int i = 0; i < pOrg->ChildCount(); ++i) {
        QCOMPARE(pOrg->Child(i)->Row(), i);
        QCOMPARE(TreeModel::ItemOf(m_model->index(i, 0, m_model->IndexOf(pOrg))), pOrg->Child(i));
    }
}

// ------------------------------------------------------- rebuild and state

void tst_TreeModel::stateKeptAcrossRebuild()
{
    // Enough rows to scroll.
    auto tree = SampleTree();
    // The channels go under organisation 2, which is expanded below, so they count towards the
    // scroll range.
    for (int i = 0; i < 60; ++i)
        tree[1].children.push_back({1000 + i, TREE_NODE_CAMERA, QStringLiteral("Cam %1").arg(i)});
    Build(*m_model, tree);
    m_view->show();
    // The scroll bar gets its range from the layout of a window on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));

    SetCheck(*m_model, 10, true);
    // One channel out of 61 under organisation 2, so its parent stays unchecked.
    SetCheck(*m_model, 1030, true);
    m_view->collapse(m_model->IndexOf(Find(*m_model, 1)));
    m_view->expand(m_model->IndexOf(Find(*m_model, 2)));
    m_model->SetCurrentItem(QVariant(qint64(1040)), TREE_NODE_CAMERA);
    // Set after SetCurrentItem(), because that call scrolls to the node and would change the
    // position again.
    m_view->verticalScrollBar()->setValue(17);
    // A value outside the range would be clamped, so the starting point is confirmed before the
    // rebuild.
    QCOMPARE(m_view->verticalScrollBar()->value(), 17);
    // Collapsing and expanding in the view must have reached the nodes themselves.
    QVERIFY(!Find(*m_model, 1)->IsExpanded());
    QVERIFY(Find(*m_model, 2)->IsExpanded());

    // The last argument asks for the old state back. Pointers taken earlier are stale from here
    // on, hence a new Find() for each check.
    Build(*m_model, tree, true);

    QCOMPARE(FlaggedIds(*m_model), (QList<qint64>{10, 100, 101, 1030}));
    QCOMPARE(SetIds(*m_model), (QList<qint64>{10, 100, 101, 1030}));
    QVERIFY(!m_view->isExpanded(m_model->IndexOf(Find(*m_model, 1))));
    QVERIFY(m_view->isExpanded(m_model->IndexOf(Find(*m_model, 2))));
    QCOMPARE(m_model->GetCurrentItem(), Find(*m_model, 1040));
    QCOMPARE(m_model->GetCurrentId().toLongLong(), qint64(1040));
    QCOMPARE(m_view->verticalScrollBar()->value(), 17);

    // A rebuild without restore starts fresh, top level expanded.
    Build(*m_model, tree, false);
    QVERIFY(m_model->GetCheckedSet()->isEmpty());
    QVERIFY(m_view->isExpanded(m_model->IndexOf(Find(*m_model, 1))));
    QVERIFY(!m_view->isExpanded(m_model->IndexOf(Find(*m_model, 10))));
    // -1 stands for no current node.
    QCOMPARE(m_model->GetCurrentId().toLongLong(), qint64(-1));
}

void tst_TreeModel::nodeThatMovedIsNotRestored()
{
    Build(*m_model, SampleTree());
    // Channel 110 is the single child of device 11, so the device becomes checked with it.
    SetCheck(*m_model, 110, true);
    m_view->expand(m_model->IndexOf(Find(*m_model, 11)));
    auto moved = SampleTree();
    // Channel 110 now hangs under device 10, device 11 under organisation 2.
    NodeSpec dev11 = moved[0].children[1];
    moved[0].children[0].children.push_back(dev11.children[0]);
    // A new child replaces channel 110, which now appears once in the tree, and gives the device
    // something that could be expanded.
    dev11.children = {{111, TREE_NODE_CAMERA, QStringLiteral("B Other")}};
    moved[0].children.erase(moved[0].children.begin() + 1);
    moved[1].children.push_back(dev11);
    Build(*m_model, moved, true);
    // The saved state is looked up by key, and the key holds the parent. Channel 110 had parent 11
    // and now has 10, so the old entry no longer fits.
    QCOMPARE(FlaggedIds(*m_model), QList<qint64>());
    QVERIFY(!Find(*m_model, 11)->IsExpanded());
    QVERIFY(!m_view->isExpanded(m_model->IndexOf(Find(*m_model, 11))));
}

void tst_TreeModel::textIdsKeptApartAcrossRebuild()
{
    // Vehicle brands carry their name as id.
    const auto build = [this](bool bRestore) {
        // Clears the tree on each call, and on the second one also saves the state that
        // EndReload() puts back.
        m_model->BeginReload(bRestore, true);
        TreeItem* pTop = AddNode(*m_model, nullptr, {1, TREE_NODE_CATEGORY, QStringLiteral("Brands")});
        for (const char* brand : {"Audi", "BMW", "Volvo"}) {
            // Lives for one pass of the loop. The lookups happen after it is gone, so they rely on
            // AppendItem() storing a node of its own.
            TreeItem proto;
            CTreeItemBean bean;
            bean.varId = QString::fromLatin1(brand);
            bean.strText = bean.varId.toString();
            bean.lNodeType = TREE_NODE_VEHICLE_BRAND;
            proto.SetBean(bean);
            m_model->AppendItem(&proto, pTop);
        }
        m_model->EndReload(false, bRestore);
    };
    build(false);
    TreeItem* pBmw = m_model->FindItem(QStringLiteral("BMW"), TREE_NODE_VEHICLE_BRAND);
    QVERIFY(pBmw);
    // Read as numbers, all three names would be 0 and share one key. The second lookup also shows
    // that TREE_NODE_NONE accepts a node of any type.
    QVERIFY(TreeItemKey::Of(pBmw) != TreeItemKey::Of(m_model->FindItem(QStringLiteral("Audi"), TREE_NODE_NONE)));
    m_model->setData(m_model->IndexOf(pBmw), int(Qt::Checked), Qt::CheckStateRole);
    build(true);
    QStringList texts;
    m_model->GetCheckedTexts(texts, TREE_NODE_VEHICLE_BRAND, true);
    // If the keys were equal, the other brands would come back checked as well.
    QCOMPARE(texts, QStringList{QStringLiteral("BMW")});
}

void tst_TreeModel::shownIdsSkipHiddenAndRxc()
{
    auto tree = SampleTree();
    tree[0].children[0].children.push_back(
        {102, TREE_NODE_CAMERA, QStringLiteral("A Wall input"), {}, 1, QStringLiteral(":/pic/tree_node/dev_RXC.png")});
    Build(*m_model, tree);
    // The stray entry must be gone after the call.
    QList<qint64> ids{42};
    m_model->GetShownIds(m_model->IndexOf(Find(*m_model, 1)), TREE_NODE_CAMERA, ids);
    QCOMPARE(ids, (QList<qint64>{100, 101, 110, 120}));
    // An invalid index stands for the whole tree, so channel 200 of the other organisation joins
    // the list.
    m_model->GetShownIds(QModelIndex(), TREE_NODE_CAMERA, ids);
    QCOMPARE(ids, (QList<qint64>{100, 101, 110, 120, 200}));
    m_model->FilterItems(QStringLiteral("a "));
    m_model->GetShownIds(m_model->IndexOf(Find(*m_model, 1)), TREE_NODE_CAMERA, ids);
    // Node 102 matches the keyword too but is still left out, while 110 and 120 are hidden by the
    // filter.
    QCOMPARE(ids, (QList<qint64>{100, 101}));
}

void tst_TreeModel::lookups()
{
    Build(*m_model, SampleTree());
    QCOMPARE(m_model->GetCurrentId().toLongLong(), qint64(-1));
    QVERIFY(!m_model->GetCurrentItem());
    // The id exists but belongs to a channel, so asking for a device finds nothing, whereas
    // TREE_NODE_NONE accepts any type.
    QVERIFY(!m_model->FindItem(QVariant(qint64(100)), TREE_NODE_DEVICE));
    QCOMPARE(m_model->FindItem(QVariant(qint64(100)), TREE_NODE_NONE), Find(*m_model, 100));
    // The third argument limits the search to the nodes below organisation 2.
    QVERIFY(!m_model->FindItem(QVariant(qint64(100)), TREE_NODE_CAMERA, Find(*m_model, 2)));
    // An unknown id is reported as false.
    QVERIFY(!m_model->SetCurrentItem(QVariant(qint64(999)), TREE_NODE_NONE));
    QVERIFY(m_model->SetCurrentItem(QVariant(qint64(110)), TREE_NODE_CAMERA));
    QCOMPARE(m_model->GetCurrentItem(), Find(*m_model, 110));
    QVERIFY(m_view->isExpanded(m_model->IndexOf(Find(*m_model, 11)))); // scrolled to: parents opened

    TreeItem probe;
    CTreeItemBean bean = Find(*m_model, 101)->GetBean();
    bean.nKind = 9; // not part of the comparison
    probe.SetBean(bean);
    // The pointer is used in both directions: it brings in the record to look for and, on success,
    // is replaced by the node in the tree.
    TreeItem* pOut = &probe;
    QVERIFY(m_model->FindItemByBean(pOut));
    QCOMPARE(pOut, Find(*m_model, 101));
    // The state does take part in the comparison, so the search fails and the pointer must be left
    // as it was.
    bean.nState = 7;
    probe.SetBean(bean);
    pOut = &probe;
    QVERIFY(!m_model->FindItemByBean(pOut));
    QCOMPARE(pOut, &probe);

    QList<TreeItem*> items;
    m_model->GetLeafItems(items, Find(*m_model, 1));
    // Channels 100, 101, 110 and 120. The next call adds the two devices, which gives 6; the
    // starting node is not counted.
    QCOMPARE(items.size(), 4);
    // The list is passed on without being cleared, so the call has to replace its contents.
    m_model->GetAllItems(items, Find(*m_model, 1));
    QCOMPARE(items.size(), 6);
    // The parent of a top-level node is the invisible root, which has no row of its own.
    QVERIFY(m_model->IsRootItem(Find(*m_model, 1)->Parent()));
    QVERIFY(!m_model->IsRootItem(Find(*m_model, 1)));
}

void tst_TreeModel::removeItemForgetsNode()
{
    Build(*m_model, SampleTree());
    // Puts device 10 and channels 100 and 101 into the checked set, so that the removal has
    // entries to take out.
    SetCheck(*m_model, 10, true);
    m_model->BeginReload(false, false);
    m_model->RemoveItem(Find(*m_model, 10), Find(*m_model, 1));
    m_model->EndReload(false, false);
    // Removing the device takes its channels with it.
    QVERIFY(!Find(*m_model, 100));
    // The set refers to nodes, so the whole removed branch has to leave it, not just the device
    // itself.
    QCOMPARE(SetIds(*m_model), QList<qint64>());
    m_model->UncheckAll(); // must not touch the deleted nodes
    QCOMPARE(FlaggedIds(*m_model), QList<qint64>());
}

// The view needs an application object, which this main() creates.
QTEST_MAIN(tst_TreeModel)
#include "tst_treemodel.moc"
