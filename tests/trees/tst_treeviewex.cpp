/*
 * Drives a TreeViewEx over a TreeModel with synthetic mouse events and checks the signals, item
 * state, tooltips and drag payloads that result. Every test starts from the same expanded sample
 * tree, which init() builds and shows, because the tests aim at rows by their on-screen
 * rectangles. Press and MoveHeld send events straight to the viewport, so their effects can be
 * compared on the next line. Drags do not reach the platform by default: init() installs a runner
 * that records the drag in m_seen and returns m_eDropResult, so a test sets that result before it
 * moves the mouse. cleanup() removes the runner and deletes the view and model.
 */
#include "tree_test_util.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/treeviewex.h"
#include "trees/treeviewex_testseam.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace tree_test;

namespace {

// What a drop target sees of a drag.
struct DragSeen
{
    // Counts runner calls since init(), so a test with several drags compares running totals.
    int nDrags = 0;
    QVariantMap props;
    QList<qint64> lstAddressed; // read through the "id" address while the drag ran
    bool bHasPixmap = false;
};

// Copies the dynamic properties by value, because the mime data belongs to the QDrag and the
// result is compared after the drag has ended.
QVariantMap Properties(const QMimeData* pMime)
{
    QVariantMap map;
    for (const QByteArray& name : pMime->dynamicPropertyNames())
        map.insert(QString::fromLatin1(name), pMime->property(name.constData()));
    return map;
}

} // namespace

// QtTest runs the private slots in declaration order and calls init() and cleanup() around each
// test, and again for each row of a matching _data slot. No state set on the view, model or m_seen
// therefore carries over between rows.
class tst_TreeViewEx : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void construction();
    void buttonHitTest_data();
    void buttonHitTest();
    void rightPress();
    void pressOnNodeWithoutIdDoesNothing();
    void expandableToggles();
    void expandedFlagsFollowTheView();
    void toolTips_data();
    void toolTips();
    void hoverButtonAndPreview();
    void doubleClick_data();
    void doubleClick();

    void dragPayload_data();
    void dragPayload();
    void checkedDragUncheckOnlyWhenAccepted_data();
    void checkedDragUncheckOnlyWhenAccepted();
    void refusedPlatformDragKeepsChecks();
    void dragNeedsTreeModel();
    void dragTakesPressedRow_data();
    void dragTakesPressedRow();
    void oneDragPerPress();

private:
    // A negative x selects the default spot, 30 px right of the row's left edge; other values are
    // taken as viewport coordinates.
    QPoint RowPoint(qint64 id, int x = -1) const;
    void Mouse(QEvent::Type type, const QPoint& pt, Qt::MouseButton button, Qt::MouseButtons buttons);
    void Press(qint64 id, int x = -1);
    void MoveHeld(const QPoint& pt);

    std::unique_ptr<TreeViewEx> m_view;
    std::unique_ptr<TreeModel> m_model;
    DragSeen m_seen;
    // Returned by the drag runner in place of the platform's answer; Qt::IgnoreAction plays a
    // refused drop.
    Qt::DropAction m_eDropResult = Qt::MoveAction;
};

void tst_TreeViewEx::initTestCase()
{
    // The module path is in force only while the PinyinManager singleton is first fetched, before
    // any tree is built, and is replaced straight afterwards.
    svc_test::SetModulePath(QStringLiteral(WC_MODULE_DIR));
    PinyinManager::GetInstance();
    svc_test::SetModulePath(QString());
}

void tst_TreeViewEx::init()
{
    m_view.reset(new TreeViewEx);
    m_model.reset(new TreeModel(m_view.get(), false));
    m_view->setModel(m_model.get());
    m_view->resize(400, 400);
    auto tree = SampleTree();
    // This is channel 100, and children[1] below is channel 101. The extra values of 100 and 130
    // are what toolTips() expects on the second line of the tip.
    tree[0].children[0].children[0].extra = QStringLiteral("192.0.2.11");
    tree[0].children[0].children[1].state = 0; // A Roof is offline
    tree[0].children.push_back({130, TREE_NODE_LOCAL_INPUT, QStringLiteral("HDMI 1")});
    tree[0].children.back().extra = QStringLiteral("192.0.2.50");
    Build(*m_model, tree);
    // Rows under a collapsed parent have an empty visualRect, so RowPoint would give a useless
    // position without this. A test that calls Build again has to expand again too.
    m_view->expandAll();
    m_view->show();
    // Waits for the window to appear so that geometry is settled before positions are computed; a
    // failure here makes QtTest skip the test body.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));

    m_seen = DragSeen();
    m_eDropResult = Qt::MoveAction;
    // Stands in for QDrag::exec. Whatever a test wants to know about the drag must be copied here,
    // since the QDrag and its mime data are only examined while the runner is active.
    trees_test::SetDragRunner([this](QDrag* pDrag) {
        ++m_seen.nDrags;
        m_seen.props = Properties(pDrag->mimeData());
        m_seen.bHasPixmap = !pDrag->pixmap().isNull();
        if (m_seen.props.value("type").toInt() == TreeViewEx::DRAG_TYPE_CHECKED) {
            // For a checked drag "id" holds the address of a list of ids and not an id. The list
            // is copied while the drag is running, because the address is not relied on
            // afterwards.
            const auto* pList =
                reinterpret_cast<const QList<qint64>*>(quintptr(m_seen.props.value("id").toLongLong()));
            m_seen.lstAddressed = *pList;
        }
        return m_eDropResult;
    });
}

void tst_TreeViewEx::cleanup()
{
    // The runner captures this and refers to the current test's members, so it is removed before
    // they are torn down.
    trees_test::SetDragRunner(nullptr);
    // The tooltip text is global to the application; hiding it keeps one row's tip from being read
    // by the next.
    QToolTip::hideText();
    m_view.reset();
    m_model.reset();
}

// Returns the vertical centre of the node's row, in viewport coordinates. The node has to exist
// and be visible: RowPoint(100, 160) gives x 160 exactly, while RowPoint(100) gives the row's left
// edge plus 30.
QPoint tst_TreeViewEx::RowPoint(qint64 id, int x) const
{
    const QRect rc = m_view->visualRect(m_model->IndexOf(Find(*m_model, id)));
    return QPoint(x < 0 ? rc.left() + 30 : x, rc.center().y());
}

// button is the one that changed and buttons are those held down, as in QMouseEvent. sendEvent
// delivers before it returns, so no event loop turn comes between the action and the checks.
void tst_TreeViewEx::Mouse(QEvent::Type type, const QPoint& pt, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, pt, m_view->viewport()->mapToGlobal(pt), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &ev);
}

void tst_TreeViewEx::Press(qint64 id, int x)
{
    Mouse(QEvent::MouseButtonPress, RowPoint(id, x), Qt::LeftButton, Qt::LeftButton);
}

// A move has no changed button, so the left button appears only in the held set; that is what
// makes it a drag move and not a hover.
void tst_TreeViewEx::MoveHeld(const QPoint& pt)
{
    Mouse(QEvent::MouseMove, pt, Qt::NoButton, Qt::LeftButton);
}

void tst_TreeViewEx::construction()
{
    QVERIFY(m_view->isHeaderHidden());
    QVERIFY(m_view->hasMouseTracking());
    QVERIFY(!m_view->hasAutoScroll());
    QCOMPARE(m_view->editTriggers(), QAbstractItemView::AllEditTriggers);
    QCOMPARE(m_view->dragDropMode(), QAbstractItemView::NoDragDrop);
    // Turning dragging on is what switches the mode from NoDragDrop to DragDrop.
    m_view->SetDragEnabled(true, false, false, true);
    QCOMPARE(m_view->dragDropMode(), QAbstractItemView::DragDrop);
    QVERIFY(!m_view->IsExpandAll());
    m_view->SetExpandAll(true);
    QVERIFY(m_view->IsExpandAll());
}

// Buttons are 24 px wide. Left aligned from 200, they cover 201 to 271, with both 200 and 272
// outside (200 + 3 * 24 = 272). Right aligned, they are counted from the right edge: 376 to 399 is
// the first, 352 to 375 the second, 328 to 351 the third, so the order on screen is reversed. An
// id of -1 means no button.
void tst_TreeViewEx::buttonHitTest_data()
{
    QTest::addColumn<bool>("alignRight");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("id");
    // Buttons (7, 8, 9) start at x 200 (left aligned); the row ends at 399.
    QTest::newRow("beside the buttons") << false << 150 << -1;
    QTest::newRow("on the button start") << false << 200 << -1;
    QTest::newRow("first button") << false << 201 << 7;
    QTest::newRow("second button") << false << 230 << 8;
    QTest::newRow("third button end") << false << 271 << 9;
    QTest::newRow("past the buttons") << false << 272 << -1;
    QTest::newRow("right: rightmost 24 px") << true << 376 << 7;
    QTest::newRow("right: near the right edge") << true << 395 << 7;
    QTest::newRow("right: second from right") << true << 375 << 8;
    QTest::newRow("right: third") << true << 330 << 9;
    QTest::newRow("right: far left") << true << 300 << -1;
}

void tst_TreeViewEx::buttonHitTest()
{
    QFETCH(bool, alignRight);
    QFETCH(int, x);
    QFETCH(int, id);
    m_view->SetButtonAlignRight(alignRight);
    TreeItem* pItem = Find(*m_model, 100);
    // Button and row geometry are set by hand, so the test does not depend on painting. The press
    // is sent directly, so no queued repaint can come in between.
    pItem->SetButtons({{7, QString()}, {8, QString()}, {9, QString()}});
    pItem->SetButtonX(200);
    const QRect rcRow = m_view->visualRect(m_model->IndexOf(pItem));
    // A width of 400 minus the left edge puts the last pixel of the row at 399, which the
    // right-aligned rows of the table count from.
    pItem->SetRowRect(QRect(rcRow.left(), rcRow.top(), 400 - rcRow.left(), rcRow.height()));

    QList<long> clicked;
    connect(m_view.get(), &TreeViewEx::click_left_button, this,
            [&clicked, pItem](long nBtn, QModelIndex& index) {
                // A mismatch returns from the lambda only, before the id is recorded, so the
                // comparison of clicked fails as well.
                QCOMPARE(TreeModel::ItemOf(index), pItem);
                clicked << nBtn;
            });
    QSignalSpy expandedSpy(m_view.get(), &TreeViewEx::check_expanded);
    Press(100, x);
    // A press that misses the buttons still emits the signal, once, with -1.
    QCOMPARE(clicked, QList<long>{id});
    QCOMPARE(expandedSpy.count(), 1);
    // Checks the hit test directly too: ButtonPosAt turns x into a position, and ButtonIdAt turns
    // the position into the button's id.
    QCOMPARE(TreeViewEx::ButtonIdAt(pItem, m_view->ButtonPosAt(pItem, x)), id);
    QCOMPARE(m_model->GetCurrentItem(), pItem);
}

// The signal carries the node id, its type and the pointer position in global coordinates, so the
// expected point is mapped from the viewport. A right press must not also count as a left click.
void tst_TreeViewEx::rightPress()
{
    QList<QVariantList> seen;
    connect(m_view.get(), &TreeViewEx::click_right_button, this,
            [&seen](QVariant id, TREE_NODE_TYPE_E eType, QPoint pos) { seen << QVariantList{id, int(eType), pos}; });
    QList<long> left;
    connect(m_view.get(), &TreeViewEx::click_left_button, this, [&left](long n, QModelIndex&) { left << n; });
    const QPoint pt = RowPoint(11);
    Mouse(QEvent::MouseButtonPress, pt, Qt::RightButton, Qt::RightButton);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0][0].toLongLong(), qint64(11));
    QCOMPARE(seen[0][1].toInt(), int(TREE_NODE_DEVICE));
    QCOMPARE(seen[0][2].toPoint(), m_view->viewport()->mapToGlobal(pt));
    QVERIFY(left.isEmpty());
}

void tst_TreeViewEx::pressOnNodeWithoutIdDoesNothing()
{
    Build(*m_model, {{0, TREE_NODE_FOLDER, QStringLiteral("no id")}});
    TreeItem* pItem = m_model->GetRootItem()->Child(0);
    // Build was given id 0, which is still a valid QVariant, so the bean is written back with an
    // invalid one to get a node without an id.
    CTreeItemBean bean = pItem->GetBean();
    bean.varId = QVariant();
    pItem->SetBean(bean);
    // check_expanded serves as the witness because an ordinary left press emits it once, as
    // buttonHitTest() shows.
    QSignalSpy spy(m_view.get(), &TreeViewEx::check_expanded);
    const QRect rc = m_view->visualRect(m_model->index(0, 0));
    Mouse(QEvent::MouseButtonPress, rc.center(), Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonPress, QPoint(10, 390), Qt::LeftButton, Qt::LeftButton); // empty space
    QCOMPARE(spy.count(), 0);
}

void tst_TreeViewEx::expandableToggles()
{
    // This call switches off Qt's own itemsExpandable; from then on a press anywhere on a parent
    // row toggles it. The view's state and the item's IsExpanded flag have to change together.
    m_view->SetExpandable(true);
    QVERIFY(!m_view->itemsExpandable());
    const QModelIndex idx = m_model->IndexOf(Find(*m_model, 10));
    QVERIFY(m_view->isExpanded(idx));
    Press(10);
    QVERIFY(!m_view->isExpanded(idx));
    QVERIFY(!Find(*m_model, 10)->IsExpanded());
    Press(10);
    QVERIFY(m_view->isExpanded(idx));
    QVERIFY(Find(*m_model, 10)->IsExpanded());
    Press(100); // a leaf: nothing to toggle
    QVERIFY(m_view->isExpanded(idx));
}

// Here the view is expanded and collapsed by code and not by a press, and the item flags must
// still follow.
void tst_TreeViewEx::expandedFlagsFollowTheView()
{
    TreeItem* pDev = Find(*m_model, 11);
    m_view->collapse(m_model->IndexOf(pDev));
    QVERIFY(!pDev->IsExpanded());
    m_view->expand(m_model->IndexOf(pDev));
    QVERIFY(pDev->IsExpanded());
    m_view->expand(m_model->IndexOf(Find(*m_model, 110))); // a leaf keeps its flag clear
    QVERIFY(!Find(*m_model, 110)->IsExpanded());
}

void tst_TreeViewEx::toolTips_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("tip");
    QTest::newRow("camera channel with address") << qint64(100) << "A Lobby\r\n IP:192.0.2.11";
    QTest::newRow("local input with address") << qint64(130) << "HDMI 1\r\n IP:192.0.2.50";
    QTest::newRow("device: text only") << qint64(10) << "NVR_192.0.2.11";
    QTest::newRow("organisation: text only") << qint64(1) << "Headquarters";
}

void tst_TreeViewEx::toolTips()
{
    QFETCH(qint64, id);
    QFETCH(QString, tip);
    QSignalSpy leave(m_view.get(), &TreeViewEx::sigMouseLeaveBtn);
    // Starts from a stale hover position, so the -1 below proves that a move off the buttons
    // resets it.
    Find(*m_model, id)->SetHoverButton(2);
    Mouse(QEvent::MouseMove, RowPoint(id), Qt::NoButton, Qt::NoButton);
    QCOMPARE(QToolTip::text(), tip);
    QCOMPARE(Find(*m_model, id)->GetHoverButton(), -1);
    QCOMPARE(leave.count(), 1);
    QCOMPARE(m_view->viewport()->cursor().shape(), Qt::ArrowCursor);
}

void tst_TreeViewEx::hoverButtonAndPreview()
{
    // Channels 100 (online) and 120 (online), 101 (offline): a preview button
    // (id 4) and a favourite button (id 0) each, starting at x 150.
    for (qint64 id : {100, 101, 120}) {
        TreeItem* p = Find(*m_model, id);
        p->SetButtons({{4, QString()}, {0, QString()}});
        p->SetButtonX(150);
    }
    // One shared list for three signals, so their relative order is checked as well as their
    // number.
    QStringList events;
    connect(m_view.get(), &TreeViewEx::sigMouseLeaveBtn, this, [&events] { events << "leave"; });
    connect(m_view.get(), &TreeViewEx::sigPreviewChange, this, [&events](QPoint, QModelIndex& idx) {
        events << QStringLiteral("preview %1").arg(TreeModel::ItemOf(idx)->GetBean().varId.toLongLong());
    });
    connect(m_view.get(), &TreeViewEx::mouse_over_button, this,
            [&events](int n) { events << QStringLiteral("button %1").arg(n); });
    QList<int> overItem;
    connect(m_view.get(), &TreeViewEx::mouse_over_item, this, [&overItem](int n, QModelIndex&) { overItem << n; });

    // With buttons from x 150, x 160 falls in the first one (151 to 173) and x 180 in the second
    // (174 to 197).
    Mouse(QEvent::MouseMove, RowPoint(100, 160), Qt::NoButton, Qt::NoButton);
    QCOMPARE(events, (QStringList{"leave", "preview 100", "button 4"}));
    // The hover button is a position, not an id: the first button has position 0 and id 4, and the
    // second has position 1 and id 0.
    QCOMPARE(Find(*m_model, 100)->GetHoverButton(), 0);
    QCOMPARE(m_view->viewport()->cursor().shape(), Qt::PointingHandCursor);

    events.clear();
    Mouse(QEvent::MouseMove, RowPoint(120, 160), Qt::NoButton, Qt::NoButton);
    QCOMPARE(events, (QStringList{"leave", "preview 120", "button 4"}));

    events.clear();
    // An offline channel still reports the button but gives no preview, so 120 remains the last
    // previewed row. That is why the next move, on the second button, yields a second "leave".
    Mouse(QEvent::MouseMove, RowPoint(101, 160), Qt::NoButton, Qt::NoButton); // offline
    QCOMPARE(events, (QStringList{"leave", "button 4"}));

    events.clear();
    Mouse(QEvent::MouseMove, RowPoint(101, 180), Qt::NoButton, Qt::NoButton); // second button
    // Another row than the last preview, and not the preview button.
    QCOMPARE(events, (QStringList{"leave", "leave", "button 0"}));
    QCOMPARE(Find(*m_model, 101)->GetHoverButton(), 1);
    // mouse_over_item is emitted once for each of the four moves and carries the button id.
    QCOMPARE(overItem, (QList<int>{4, 4, 4, 0}));

    // Left of the buttons counts as button 0 while a row-hover flag is set.
    events.clear();
    m_view->SetHoverWholeRow(true);
    Mouse(QEvent::MouseMove, RowPoint(101, 100), Qt::NoButton, Qt::NoButton);
    QCOMPARE(events, (QStringList{"leave", "leave", "button 0"}));
    // Although button 0 is reported, the pointer is on no button, so the stored position stays -1.
    QCOMPARE(Find(*m_model, 101)->GetHoverButton(), -1);

    events.clear();
    QEvent leaveEvent(QEvent::Leave);
    // The leave event goes to the view itself, unlike the mouse events, which go to the viewport.
    QApplication::sendEvent(m_view.get(), &leaveEvent);
    QCOMPARE(events, QStringList{"leave"});
}

// The node's hit area is its icon plus its text: icon 40 to 63 and text 64 to 123 accept x 45 and
// 90 but not 300. Without an icon the text alone counts, and with neither rectangle set the whole
// row does.
void tst_TreeViewEx::doubleClick_data()
{
    QTest::addColumn<QRect>("icon");
    QTest::addColumn<QRect>("text");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("onNode");
    QTest::newRow("on the text") << QRect(40, 0, 24, 24) << QRect(64, 0, 60, 28) << 90 << true;
    QTest::newRow("on the icon") << QRect(40, 0, 24, 24) << QRect(64, 0, 60, 28) << 45 << true;
    QTest::newRow("far right of the text") << QRect(40, 0, 24, 24) << QRect(64, 0, 60, 28) << 300 << false;
    QTest::newRow("text only") << QRect() << QRect(40, 0, 60, 28) << 50 << true;
    QTest::newRow("text only, outside") << QRect() << QRect(40, 0, 60, 28) << 120 << false;
    QTest::newRow("nothing measured: anywhere") << QRect() << QRect() << 300 << true;
}

void tst_TreeViewEx::doubleClick()
{
    QFETCH(QRect, icon);
    QFETCH(QRect, text);
    QFETCH(int, x);
    QFETCH(bool, onNode);
    TreeItem* pItem = Find(*m_model, 110);
    // The table gives rectangles with top 0, so they are shifted to the row's real top. A null
    // QRect stays null when translated, which keeps the "nothing measured" case intact.
    const int nTop = m_view->visualRect(m_model->IndexOf(pItem)).top();
    pItem->SetIconRect(icon.translated(0, nTop));
    pItem->SetTextRect(text.translated(0, nTop));
    int nMouse = 0, nItem = 0;
    connect(m_view.get(), &TreeViewEx::mouse_double_click, this, [&nMouse](QModelIndex&) { ++nMouse; });
    connect(m_view.get(), &TreeViewEx::item_double_click, this, [&nItem](QModelIndex&) { ++nItem; });
    const QModelIndex idx = m_model->IndexOf(Find(*m_model, 11));
    Mouse(QEvent::MouseButtonDblClick, RowPoint(110, x), Qt::LeftButton, Qt::LeftButton);
    // mouse_double_click needs a hit on the node, while item_double_click fires anywhere on the
    // row.
    QCOMPARE(nMouse, onNode ? 1 : 0);
    QCOMPARE(nItem, 1);
    QVERIFY(m_view->isExpanded(idx)); // the base handler does not run
    Mouse(QEvent::MouseButtonDblClick, QPoint(5, 395), Qt::LeftButton, Qt::LeftButton); // empty space
    QCOMPARE(nItem, 1);
}

// ------------------------------------------------------------------- drags

void tst_TreeViewEx::dragPayload_data()
{
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<qint64>("pressed");
    QTest::addColumn<QVariantMap>("props");

    // Wraps the ids in the exact list type that dragPayload() reads back from the variant.
    const auto ids = [](const QList<qint64>& l) { return QVariant::fromValue(l); };
    QVariantList chn10{qint64(100), qint64(101)};
    QVariantList chnAll{qint64(100), qint64(101), qint64(110), qint64(120)};
    QTest::newRow("camera channel")
        << false << QStringList{} << qint64(100)
        << QVariantMap{{"type", 1002}, {"id", qint64(100)}, {"nCount", 0}, {"lNodeType", 3}, {"chnList", QVariantList{}}};
    // A single-node drag lists the channels below the node and not the node itself: device 10
    // gives 100 and 101, so nCount is 2. A channel gives an empty list and 0. Organisation 1 gives
    // 4, because its local input 130 is not counted.
    QTest::newRow("device with its channels")
        << false << QStringList{} << qint64(10)
        << QVariantMap{{"type", 1002}, {"id", qint64(10)}, {"nCount", 2}, {"lNodeType", 2}, {"chnList", chn10}};
    QTest::newRow("organisation")
        << false << QStringList{} << qint64(1)
        << QVariantMap{{"type", 1002}, {"id", qint64(1)}, {"nCount", 4}, {"lNodeType", 0}, {"chnList", chnAll}};
    QTest::newRow("checkable, nothing checked: the current node")
        << true << QStringList{} << qint64(120)
        << QVariantMap{{"type", 1002}, {"id", qint64(120)}, {"nCount", 0}, {"lNodeType", 3}, {"chnList", QVariantList{}}};
    // The checked nodes win over the pressed node 200. Device 10 contributes its channels 100 and
    // 101 but not its own id, and input 130 goes last although it was checked first.
    QTest::newRow("checked channels, then local inputs")
        << true << QStringList{"130", "10", "120"} << qint64(200)
        << QVariantMap{{"type", 1004}, {"idList", ids({100, 101, 120, 130})}, {"nCount", 4}, {"lNodeType", 29}};
    // Checking organisation 1200 also checks its copy of channel 120; the id is sent once and
    // nCount is 1.
    QTest::newRow("a channel shown twice goes once")
        << true << QStringList{"120", "1200"} << qint64(100)
        << QVariantMap{{"type", 1004}, {"idList", ids({120})}, {"nCount", 1}, {"lNodeType", 29}};
}

void tst_TreeViewEx::dragPayload()
{
    QFETCH(bool, checkable);
    QFETCH(QStringList, checked);
    QFETCH(qint64, pressed);
    QFETCH(QVariantMap, props);
    m_model->SetCheckable(checkable);
    auto tree = SampleTree();
    tree[0].children.push_back({130, TREE_NODE_LOCAL_INPUT, QStringLiteral("HDMI 1")});
    tree[1].children.push_back({1200, TREE_NODE_ORG, QStringLiteral("Mirror"), {{120, TREE_NODE_CAMERA, QStringLiteral("Gate")}}});
    Build(*m_model, tree);
    // Build replaced the rows, so they are expanded again before RowPoint is used.
    m_view->expandAll();
    for (const QString& id : qAsConst(checked))
        m_model->setData(m_model->IndexOf(Find(*m_model, id.toLongLong())), int(Qt::Checked), Qt::CheckStateRole);
    // With the last argument false, the one-pixel move below is enough to start the drag.
    m_view->SetDragEnabled(true, true, true, false);

    QSignalSpy leave(m_view.get(), &TreeViewEx::sigMouseLeaveBtn);
    Press(pressed);
    MoveHeld(RowPoint(pressed) + QPoint(1, 0));
    QCOMPARE(m_seen.nDrags, 1);
    QVERIFY(leave.count() >= 1);

    QVariantMap seen = m_seen.props;
    // The address in "id" differs from run to run, so only its presence is checked. idList is
    // compared as a typed list, then both keys are removed so that the final comparison covers
    // plain values only.
    if (props.value("type").toInt() == TreeViewEx::DRAG_TYPE_CHECKED) {
        QVERIFY(m_seen.bHasPixmap); // the channel picture
        QCOMPARE(m_seen.lstAddressed, props.value("idList").value<QList<qint64>>());
        QVERIFY(seen.contains("id"));
        seen.remove("id");
        QCOMPARE(seen.value("idList").value<QList<qint64>>(), props.value("idList").value<QList<qint64>>());
        // Drop targets may also read the ids as a plain list.
        QCOMPARE(seen.value("idList").value<QVariantList>().size(), props.value("nCount").toInt());
        seen.remove("idList");
        props.remove("idList");
    }
    QCOMPARE(seen, props);
}

void tst_TreeViewEx::dragTakesPressedRow_data()
{
    QTest::addColumn<qint64>("pressed");
    QTest::addColumn<qint64>("crossedOver");
    QTest::addColumn<bool>("bDistance");
    QTest::newRow("fast move down, system distance") << qint64(100) << qint64(101) << true;
    QTest::newRow("fast move up, system distance") << qint64(110) << qint64(11) << true;
    QTest::newRow("two rows down, one pixel") << qint64(100) << qint64(11) << false;
}

// A fast pointer can be over another row by the time the drag starts. The payload must come from
// the row that was pressed, not from the one under the pointer.
void tst_TreeViewEx::dragTakesPressedRow()
{
    QFETCH(qint64, pressed);
    QFETCH(qint64, crossedOver);
    QFETCH(bool, bDistance);
    m_view->SetDragEnabled(true, true, true, bDistance);
    Press(pressed);
    // The first move that passes the threshold is already over another row.
    MoveHeld(RowPoint(crossedOver));
    QCOMPARE(m_seen.nDrags, 1);
    QCOMPARE(m_seen.props.value("id").toLongLong(), pressed);
}

void tst_TreeViewEx::checkedDragUncheckOnlyWhenAccepted_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("unchecked");
    QTest::newRow("accepted as move") << int(Qt::MoveAction) << true;
    QTest::newRow("accepted as copy") << int(Qt::CopyAction) << true;
    QTest::newRow("refused") << int(Qt::IgnoreAction) << false;
}

// Checking device 10 flags 10, 100 and 101. An accepted drop, as move or copy, clears the checked
// set with one check_changed; a refused one leaves all three flags and emits nothing.
void tst_TreeViewEx::checkedDragUncheckOnlyWhenAccepted()
{
    QFETCH(int, result);
    QFETCH(bool, unchecked);
    m_model->SetCheckable(true);
    Build(*m_model, SampleTree());
    m_view->expandAll();
    m_model->setData(m_model->IndexOf(Find(*m_model, 10)), int(Qt::Checked), Qt::CheckStateRole);
    m_view->SetDragEnabled(true, false, false, false);
    m_eDropResult = Qt::DropAction(result);
    // Created after the setData call, so it counts only the change made by the drag.
    QSignalSpy checkSpy(m_model.get(), &TreeModel::check_changed);
    Press(110);
    MoveHeld(RowPoint(110) + QPoint(0, 2));
    QCOMPARE(m_seen.nDrags, 1);
    QCOMPARE(m_seen.props.value("type").toInt(), int(TreeViewEx::DRAG_TYPE_CHECKED));
    QCOMPARE(m_model->GetCheckedSet()->isEmpty(), unchecked);
    QCOMPARE(checkSpy.count(), unchecked ? 1 : 0);
    if (!unchecked)
        QCOMPARE(FlaggedIds(*m_model), (QList<qint64>{10, 100, 101}));
}

void tst_TreeViewEx::refusedPlatformDragKeepsChecks()
{
    // The real QDrag::exec: nothing accepts the drop here.
    trees_test::SetDragRunner(nullptr);
    m_model->SetCheckable(true);
    Build(*m_model, SampleTree());
    m_view->expandAll();
    m_model->setData(m_model->IndexOf(Find(*m_model, 100)), int(Qt::Checked), Qt::CheckStateRole);
    m_view->SetDragEnabled(true, false, false, false);
    Press(100);
    MoveHeld(RowPoint(100) + QPoint(3, 0));
    QCOMPARE(FlaggedIds(*m_model), QList<qint64>{100});
}

// SetDragEnabled takes, in order: dragging on or off, whether offline nodes may be dragged,
// whether parent nodes may be, and whether the system start distance applies. With the first
// argument false the others have no effect. nDrags is a running total, so an unchanged 1 means
// that no further drag started.
void tst_TreeViewEx::dragNeedsTreeModel()
{
    // Offline and parent nodes are not dragged unless allowed.
    m_view->SetDragEnabled(true, false, false, false);
    Press(101); // offline
    MoveHeld(RowPoint(101) + QPoint(2, 0));
    Press(10); // has children
    MoveHeld(RowPoint(10) + QPoint(2, 0));
    QCOMPARE(m_seen.nDrags, 0);
    m_view->SetDragEnabled(true, true, false, false);
    Press(101);
    MoveHeld(RowPoint(101) + QPoint(2, 0));
    QCOMPARE(m_seen.nDrags, 1);
    m_view->SetDragEnabled(false, true, true, false);
    Press(10);
    MoveHeld(RowPoint(10) + QPoint(2, 0));
    QCOMPARE(m_seen.nDrags, 1);

    // A view over another model logs and drags nothing.
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("x")));
    m_view->setModel(&other);
    m_view->SetDragEnabled(true, true, true, false);
    svc_test::StartLogCapture();
    const QPoint pt = m_view->visualRect(other.index(0, 0)).center();
    Mouse(QEvent::MouseButtonPress, pt, Qt::LeftButton, Qt::LeftButton);
    MoveHeld(pt + QPoint(2, 0));
    // The log is copied and the capture stopped before any comparison, because a failing QCOMPARE
    // returns at once and would leave the capture running.
    const QList<svc_test::LogLine> log = svc_test::CapturedLog();
    svc_test::StopLogCapture();
    QCOMPARE(m_seen.nDrags, 1);
    QCOMPARE(log.size(), 1);
    QCOMPARE(log[0].level, 4);
    QCOMPARE(log[0].source, QStringLiteral("treeviewex"));
    // The expected source line is a fixed number, so a change to the line being logged has to be
    // repeated here.
    QCOMPARE(log[0].line, 947);
    QCOMPARE(log[0].text, QStringLiteral("pModel is null"));
    // Puts the tree model back before the local model goes out of scope.
    m_view->setModel(m_model.get());
}

void tst_TreeViewEx::oneDragPerPress()
{
    m_view->SetDragEnabled(true, true, true, true);
    Press(100);
    // Fixed once, so all moves are measured from the same press point.
    const QPoint start = RowPoint(100);
    MoveHeld(start + QPoint(1, 0)); // below the start-drag distance
    QCOMPARE(m_seen.nDrags, 0);
    // Exactly the start distance is enough. Further moves with the button held start nothing more
    // until a new press arms the drag again.
    MoveHeld(start + QPoint(QApplication::startDragDistance(), 0));
    QCOMPARE(m_seen.nDrags, 1);
    MoveHeld(start + QPoint(QApplication::startDragDistance() + 5, 0));
    QCOMPARE(m_seen.nDrags, 1);
    Press(100);
    MoveHeld(start + QPoint(QApplication::startDragDistance() + 5, 0));
    QCOMPARE(m_seen.nDrags, 2);
}

// Supplies main() with a QApplication, which widgets need. The moc output is included because the
// Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_TreeViewEx)
#include "tst_treeviewex.moc"
