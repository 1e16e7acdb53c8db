// The library tree: node texts and buttons, the name of a new library, the
// notices it follows, the manage flag, and the name dialog.
#include "recognition/common/face_libdlg.h"
#include "face/lib/face_liblist.h"

#include "framework/dialogtitle.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/inputs/customedit.h"

#include "tests/face/face_test_site.h"
#include "tests/message_box_watcher.h"
#include "tests/stays_still.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace face_test;

namespace {

// Hangs a child with the given text under pParent. The parent goes to the constructor and the
// child is also passed to AppendChild, so that it stands in the parent's child list.
TreeItem* node(TreeItem* pParent, const QString& strText)
{
    auto* pNode = new TreeItem(pParent);
    CTreeItemBean bean;
    bean.strText = strText;
    pNode->SetBean(bean);
    pParent->AppendChild(pNode);
    return pNode;
}

} // namespace

// Qt Test runs init and cleanup around each test function and around each row of a data-driven
// one, so no test sees libraries, faces or a current node left by another.
class tst_FaceLibList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newLibName_data();
    void newLibName();
    void treeShowsLibraries();
    void addButtonAddsNewLibrary();
    void pressMakesLibraryCurrent();
    void notices_data();
    void notices();
    void otherCodesDoNothing();
    void selectionModeHasNoButtons();
    void clearAllOnEmptyRootAsksNothing();
    void clearAllAsksInUseFirst();
    void deleteAsksThenSignals();
    void dialogTitles_data();
    void dialogTitles();
    void dialogRefusesEmptyNameKeepsBlanks();

private:
    QModelIndex IndexOfLib(qint64 lLibId) const;

    Site m_site;
    // Made in init and deleted in cleanup; null between tests.
    FaceLibList* m_pList = nullptr;
};

void tst_FaceLibList::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariant, so the id type has to be known to the
    // meta-type system before the first spy on query_lib or sig_del_lib is made.
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
}

void tst_FaceLibList::init()
{
    // The site has to be up before the list is built, because InitLibList fills the tree from its
    // libraries.
    QCOMPARE(m_site.Start(), 0);
    m_pList = new FaceLibList;
    m_pList->InitLibList();
}

void tst_FaceLibList::cleanup()
{
    // The list goes first, while the site it follows is still running. Nulling the pointer keeps a
    // later cleanup harmless if init stops before making a new list.
    delete m_pList;
    m_pList = nullptr;
    m_site.Stop();
}

// Finds a library's node by id and gives an invalid index when the tree has none. The tests call
// it again before each press, since a notice may rebuild the tree and an older QModelIndex would
// then no longer hold.
QModelIndex tst_FaceLibList::IndexOfLib(qint64 lLibId) const
{
    TreeItem* pItem = m_pList->Model()->FindItem(QVariant::fromValue<qlonglong>(lLibId), TREE_NODE_NONE);
    return pItem ? m_pList->Model()->IndexOf(pItem) : QModelIndex();
}

void tst_FaceLibList::newLibName_data()
{
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<QString>("name");
    QTest::newRow("none") << QStringList() << "New Library1";
    // The lowest free number is taken, not the highest plus one: with 1 and 3 in use the answer is
    // 2, not 4.
    QTest::newRow("1 and 3 taken") << QStringList{"New Library1(0)", "New Library3(12)"} << "New Library2";
    // The order of the children does not matter: 2 comes before 1 here and the answer is still 3.
    QTest::newRow("1 and 2 taken") << QStringList{"New Library2(5)", "New Library1(1)"} << "New Library3";
    // Neither text blocks number 1: "New Library(3)" reduces to "New Library", and the 3 is its
    // face count, not part of the name.
    QTest::newRow("count text ignored") << QStringList{"Staff(12)", "New Library(3)"} << "New Library1";
    QTest::newRow("name without count") << QStringList{"New Library1"} << "New Library2";
    // Only the last parenthesis is cut off as the count. "New Library1(a)(4)" stands for the name
    // "New Library1(a)", which differs from "New Library1", so 1 is still free.
    QTest::newRow("last parenthesis") << QStringList{"New Library1(a)(4)"} << "New Library1";
}

void tst_FaceLibList::newLibName()
{
    QFETCH(QStringList, children);
    QFETCH(QString, name);
    TreeItem root;
    for (const QString& strText : children)
        node(&root, strText);
    QCOMPARE(FaceLibList::GetNewLibName(&root), name);
    // Without a parent node there are no names to avoid, so the first number is given.
    QCOMPARE(FaceLibList::GetNewLibName(nullptr), QStringLiteral("New Library1"));
}

void tst_FaceLibList::treeShowsLibraries()
{
    const qint64 lLib = AddLib(QStringLiteral("Guests"));
    // Id 1 belongs to the root library, so an added one has to lie above it.
    QVERIFY(lLib > 1);
    QCOMPARE(svc_test::SeedFaceMembers(lLib, 3, 11), 0);
    // Reads the libraries again so that the node text carries the three faces just seeded.
    m_pList->InitLibList();
    TreeModel* pModel = m_pList->Model();
    QCOMPARE(pModel->rowCount(), 1);
    TreeItem* pRoot = TreeModel::ItemOf(pModel->index(0, 0));
    QCOMPARE(pRoot->Record().varId.toLongLong(), qint64(1));
    // The expected count is read from the service, so the check does not depend on how many faces
    // the site starts with.
    QCOMPARE(pRoot->GetText(), QStringLiteral("Root Library(%1)").arg(LibInfo(1).m_nFaceCount));
    QCOMPARE(pRoot->GetButtons().size(), 2);
    QCOMPARE(pRoot->GetButtons().at(0).first, int(FaceLibList::BTN_ADD));
    QCOMPARE(pRoot->GetButtons().at(1).first, int(FaceLibList::BTN_CLEAR));
    TreeItem* pGuests = pModel->FindItem(QVariant::fromValue<qlonglong>(lLib), TREE_NODE_NONE);
    QVERIFY(pGuests);
    QCOMPARE(pGuests->Parent(), pRoot);
    QCOMPARE(pGuests->GetText(), QStringLiteral("Guests(3)"));
    QCOMPARE(pGuests->Record().varId.toLongLong(), lLib); // above 2^31, whole
    QCOMPARE(pGuests->GetButtons().at(0).first, int(FaceLibList::BTN_EDIT));
    QCOMPARE(pGuests->GetButtons().at(1).first, int(FaceLibList::BTN_DELETE));
    QCOMPARE(pGuests->GetIcon(), QStringLiteral(":/pic/widget/folder_unexpand.png"));
    // A name holding a placeholder is shown as it is.
    const qint64 lMarked = AddLib(QStringLiteral("Gate%1"));
    QVERIFY(lMarked > 1);
    m_pList->InitLibList();
    TreeItem* pMarked = m_pList->Model()->FindItem(QVariant::fromValue<qlonglong>(lMarked), TREE_NODE_NONE);
    QVERIFY(pMarked);
    // Filling name and count in two chained arg() calls would fail here: "%1(%2)" becomes
    // "Gate%1(%2)", and the second call would then put the 0 into the name, giving "Gate0(%2)".
    QCOMPARE(pMarked->GetText(), QStringLiteral("Gate%1(0)"));
}

void tst_FaceLibList::addButtonAddsNewLibrary()
{
    QModelIndex root = IndexOfLib(1);
    QSignalSpy spy(m_pList, &FaceLibList::query_lib);
    m_pList->on_pushTreeItemButton(FaceLibList::BTN_ADD, root);
    // A button press also makes its node current, hence one query_lib for the root besides the new
    // library.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<COMMON_ID>(), COMMON_ID(1));
    Settle(); // the library's notice rebuilds the tree
    TreeItem* pRoot = TreeModel::ItemOf(IndexOfLib(1));
    QStringList texts;
    for (const TreeItem* pChild : pRoot->Children())
        texts << pChild->GetText();
    QVERIFY2(texts.contains(QStringLiteral("New Library1(0)")), qPrintable(texts.join(',')));
    QCOMPARE(m_pList->CurrentLibId(), COMMON_ID(1)); // the new one is not made current
    // The index is looked up afresh because the first addition rebuilt the tree.
    root = IndexOfLib(1);
    m_pList->on_pushTreeItemButton(FaceLibList::BTN_ADD, root);
    Settle();
    texts.clear();
    for (const TreeItem* pChild : TreeModel::ItemOf(IndexOfLib(1))->Children())
        texts << pChild->GetText();
    // The second press sees "New Library1(0)" among the children and moves on to number 2.
    QVERIFY(texts.contains(QStringLiteral("New Library2(0)")));
}

void tst_FaceLibList::pressMakesLibraryCurrent()
{
    const qint64 lLib = AddLib(QStringLiteral("Guests"));
    Settle();
    QSignalSpy spy(m_pList, &FaceLibList::query_lib);
    QModelIndex index = IndexOfLib(lLib);
    // Button -1 stands for a press on the node itself, outside its buttons.
    m_pList->on_pushTreeItemButton(-1, index);
    index = IndexOfLib(lLib);
    m_pList->on_pushTreeItemButton(-1, index); // same library: no second signal
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<COMMON_ID>(), lLib);
    QCOMPARE(m_pList->CurrentLibId(), lLib);
}

void tst_FaceLibList::notices_data()
{
    // current: which library is current; the notice; the query_lib signals.
    QTest::addColumn<int>("current");   // 0 root, 1 the library, 2 another
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("p1");        // 0 root, 1 the library, 2 another
    QTest::addColumn<qint64>("p2");
    QTest::addColumn<QList<int>>("queries"); // -1 none, 0 root, 1 the library
    using L = QList<int>;
    // Code 88 covers several changes, told apart by p2: 1 in the removed and emptied rows, 2 in
    // the renamed one. Losing the current library is reported as id -1.
    QTest::newRow("current removed: none shown") << 1 << 88 << 1 << qint64(1) << L{-1};
    QTest::newRow("another removed: tree only") << 1 << 88 << 2 << qint64(1) << L{};
    // The same notice as a removal, but for the root it means that members are gone while the
    // libraries stay. The current library is therefore signalled again, so that its faces can be
    // queried anew.
    QTest::newRow("root emptied: current again") << 1 << 88 << 0 << qint64(1) << L{1};
    QTest::newRow("root emptied while root current") << 0 << 88 << 0 << qint64(1) << L{0};
    QTest::newRow("current renamed: tree only") << 1 << 88 << 1 << qint64(2) << L{};
    QTest::newRow("members changed: tree only") << 1 << 91 << 1 << qint64(0) << L{};
    QTest::newRow("tasks changed: tree only") << 1 << 95 << 1 << qint64(0) << L{};
}

void tst_FaceLibList::notices()
{
    QFETCH(int, current);
    QFETCH(int, code);
    QFETCH(int, p1);
    QFETCH(qint64, p2);
    QFETCH(QList<int>, queries);
    const qint64 lLib = AddLib(QStringLiteral("Guests"));
    const qint64 lOther = AddLib(QStringLiteral("Others"));
    // Lets the notices of the two additions run out before the node is pressed and the spy starts
    // counting.
    Settle();
    const qint64 ids[3] = {1, lLib, lOther};
    QModelIndex index = IndexOfLib(ids[current]);
    m_pList->on_pushTreeItemButton(-1, index);
    QVERIFY(IndexOfLib(lLib).isValid());
    // Made after the press, so the query_lib from choosing the current library is not counted.
    QSignalSpy spy(m_pList, &FaceLibList::query_lib);
    // Code 91 carries the address of an id list in its first value, the other codes the id itself.
    // The list is a local of the whole function, so it outlives the Settle call in which the
    // notice is handled.
    std::list<qint64> payload{ids[p1]};
    const qint64 lValue1 = code == 91 ? reinterpret_cast<qint64>(&payload) : ids[p1];
    svc_test::InjectEvent(CEventBean(code, lValue1, p2, 0), EVENT_GROUP_FACE_LIB);
    Settle();
    QList<int> got;
    for (const QList<QVariant>& args : spy) {
        const qint64 id = args.at(0).value<COMMON_ID>();
        // Turns ids back into the table's numbers: -1 stays -1, the root's 1 becomes 0, the added
        // library becomes 1 and anything else 2.
        got << (id == -1 ? -1 : id == 1 ? 0 : id == lLib ? 1 : 2);
    }
    QCOMPARE(got, queries);
    if (queries == QList<int>{-1}) {
        QCOMPARE(m_pList->CurrentLibId(), COMMON_ID(-1));
        // The view has to drop its highlight too, or it would show a library the list no longer
        // holds as current.
        QVERIFY(!m_pList->View()->currentIndex().isValid());
    }
}

void tst_FaceLibList::otherCodesDoNothing()
{
    QSignalSpy spy(m_pList, &FaceLibList::report_event);
    svc_test::InjectEvent(CEventBean(89, 0, 0, 0), EVENT_GROUP_FACE_LIB);
    svc_test::InjectEvent(CEventBean(90, 0, 0, 0), EVENT_GROUP_FACE_LIB);
    Settle();
    QCOMPARE(spy.count(), 0);
    // The counterpart: a notice that is followed gives one report_event, which shows that the zero
    // above is not due to a dead spy or a lost injection.
    svc_test::InjectEvent(CEventBean(95, -1, 0, -1), EVENT_GROUP_FACE_TASK);
    Settle();
    QCOMPARE(spy.count(), 1);
}

void tst_FaceLibList::selectionModeHasNoButtons()
{
    // Counted before the presses, to prove below that the add button created nothing.
    const int nLibs = [] {
        std::list<CFaceLibInfo> lst;
        Svc()->FaceGetAllLib(lst);
        return int(lst.size());
    }();
    m_pList->SetManageMode(false);
    TreeItem* pRoot = TreeModel::ItemOf(IndexOfLib(1));
    QVERIFY(pRoot->GetButtons().isEmpty());
    for (const TreeItem* pChild : pRoot->Children())
        QVERIFY(pChild->GetButtons().isEmpty());
    QSignalSpy delSpy(m_pList, &FaceLibList::sig_del_lib);
    QModelIndex root = IndexOfLib(1);
    // The presses are sent straight to the slot, so the mode has to be respected there as well and
    // not only by hiding the buttons.
    m_pList->on_pushTreeItemButton(FaceLibList::BTN_ADD, root);
    root = IndexOfLib(1);
    m_pList->on_pushTreeItemButton(FaceLibList::BTN_CLEAR, root);
    Settle();
    std::list<CFaceLibInfo> lst;
    Svc()->FaceGetAllLib(lst);
    QCOMPARE(int(lst.size()), nLibs);
    QCOMPARE(delSpy.count(), 0);
    QCOMPARE(m_pList->CurrentLibId(), COMMON_ID(1)); // the press still picks the library
    m_pList->SetManageMode(true);
    QCOMPARE(TreeModel::ItemOf(IndexOfLib(1))->GetButtons().size(), 2);
}

void tst_FaceLibList::clearAllOnEmptyRootAsksNothing()
{
    QVERIFY(SetAllTasks(0)); // nothing in use: the root may be emptied
    QCOMPARE(Svc()->FaceDeleteLib(1, 1), 0);
    Settle();
    MessageBoxWatcher watcher(true);
    QSignalSpy delSpy(m_pList, &FaceLibList::sig_del_lib);
    QModelIndex root = IndexOfLib(1);
    m_pList->on_pushTreeItemButton(FaceLibList::BTN_CLEAR, root);
    // Leaves time for a late message box to show up before its absence is checked.
    test_wait::StaysStill(50);
    QVERIFY(watcher.texts.isEmpty());
    QCOMPARE(delSpy.count(), 0);
    // With faces: one question, then the request to delete them.
    QCOMPARE(svc_test::SeedFaceMembers(1, 2, 5), 0);
    root = IndexOfLib(1);
    m_pList->on_pushTreeItemButton(FaceLibList::BTN_CLEAR, root);
    // No library is in use here, so the in-use question is left out and only this one appears.
    QCOMPARE(watcher.texts, QStringList{QStringLiteral("Clear all the faces in the library?")});
    QCOMPARE(delSpy.count(), 1);
    QCOMPARE(delSpy.at(0).at(0).value<COMMON_ID>(), COMMON_ID(1));
}

// Clearing the root deletes the members of every library: with a library
// in use the in-use question comes first, and "No" there ends it.
void tst_FaceLibList::clearAllAsksInUseFirst()
{
    const QString strInUse = QStringLiteral(
        "This library is already in use, and operations (add, delete, import, remove) to its member(s) will be "
        "synced to the library on the monitoring device and affect the related monitoring task(s). Continue?");
    // Precondition: the site starts with this library bound to monitoring. Without it the first
    // question would not appear.
    QVERIFY(LibInfo(LibByName(QStringLiteral("Watch List"))).m_bMonitor);
    QSignalSpy delSpy(m_pList, &FaceLibList::sig_del_lib);
    {
        // Scoped so that the watcher answering "No" is gone before the one answering "Yes" is
        // made.
        MessageBoxWatcher no(false);
        QModelIndex root = IndexOfLib(1);
        m_pList->on_pushTreeItemButton(FaceLibList::BTN_CLEAR, root);
        QCOMPARE(no.texts, QStringList{strInUse});
    }
    QCOMPARE(delSpy.count(), 0);
    MessageBoxWatcher yes(true);
    QModelIndex root = IndexOfLib(1);
    m_pList->on_pushTreeItemButton(FaceLibList::BTN_CLEAR, root);
    // Both questions, in this order; the deletion is requested only after the second "Yes".
    QCOMPARE(yes.texts, (QStringList{strInUse, QStringLiteral("Clear all the faces in the library?")}));
    QCOMPARE(delSpy.count(), 1);
    // A library in use cannot be deleted from the tree.
    const qint64 lWatch = LibByName(QStringLiteral("Watch List"));
    // The same watcher stays active, so the two earlier questions are dropped to leave only the
    // text of the next press.
    yes.texts.clear();
    QModelIndex watch = IndexOfLib(lWatch);
    m_pList->on_pushTreeItemButton(FaceLibList::BTN_DELETE, watch);
    QCOMPARE(yes.texts, QStringList{QStringLiteral("This face library is in use for monitoring and cannot be edited.")});
    // Still the one from clearing the root: the refusal sends no request, even though the watcher
    // answers "Yes".
    QCOMPARE(delSpy.count(), 1);
}

void tst_FaceLibList::deleteAsksThenSignals()
{
    const qint64 lLib = AddLib(QStringLiteral("Guests"));
    Settle();
    QSignalSpy querySpy(m_pList, &FaceLibList::query_lib);
    QSignalSpy delSpy(m_pList, &FaceLibList::sig_del_lib);
    {
        MessageBoxWatcher watcher(false);
        QModelIndex index = IndexOfLib(lLib);
        m_pList->on_pushTreeItemButton(FaceLibList::BTN_DELETE, index);
        QCOMPARE(watcher.texts, QStringList{QStringLiteral("Are you sure you want to delete it?")});
    }
    // Answering "No" stops the deletion but does not undo the choice of the library.
    QCOMPARE(querySpy.count(), 1); // made current first
    QCOMPARE(delSpy.count(), 0);
    QCOMPARE(m_pList->CurrentLibId(), lLib);
    MessageBoxWatcher watcher(true);
    QModelIndex index = IndexOfLib(lLib);
    m_pList->on_pushTreeItemButton(FaceLibList::BTN_DELETE, index);
    QCOMPARE(delSpy.count(), 1);
    QCOMPARE(delSpy.at(0).at(0).value<COMMON_ID>(), lLib);
}

void tst_FaceLibList::dialogTitles_data()
{
    QTest::addColumn<bool>("vehicle");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");
    QTest::newRow("face") << false << "Face Library" << "Library Name";
    // The vehicle label begins with a blank, and the label is compared exactly, so the blank
    // counts.
    QTest::newRow("vehicle") << true << "Vehicle Library" << " Library Name";
}

void tst_FaceLibList::dialogTitles()
{
    QFETCH(bool, vehicle);
    QFETCH(QString, title);
    QFETCH(QString, label);
    FaceLibDlg dlg(vehicle, QStringLiteral("Staff"));
    QCOMPARE(dlg.Title()->GetTitle(), title.simplified());
    QCOMPARE(dlg.NameLabel()->text(), label);
    QCOMPARE(dlg.GetName(), QStringLiteral("Staff"));
    QCOMPARE(dlg.NameEdit()->maxLength(), 20);
    QCOMPARE(dlg.size(), QSize(318, 192));
}

void tst_FaceLibList::dialogRefusesEmptyNameKeepsBlanks()
{
    FaceLibDlg dlg(false, QString());
    // exec() blocks in its own event loop. The zero timer fires once that loop runs, so the clicks
    // reach a dialog that is already open.
    QTimer::singleShot(0, &dlg, [&dlg] {
        QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
        QVERIFY(dlg.isVisible()); // refused: still open
        // Three blanks are not an empty name: this click is accepted and closes the dialog.
        dlg.NameEdit()->setText(QStringLiteral("   "));
        QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
    });
    // 1 is QDialog::Accepted, so the dialog was closed by the second click and not cancelled.
    QCOMPARE(dlg.exec(), 1);
    // The name comes back untrimmed, with all three blanks.
    QCOMPARE(dlg.GetName(), QStringLiteral("   "));
}

QTEST_MAIN(tst_FaceLibList)
#include "tst_face_liblist.moc"
