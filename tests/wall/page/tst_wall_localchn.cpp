/*
 * Tests the panel that shows, for a chosen wall, the decoders behind its screens and their local
 * inputs, against a demo service started once for the whole run. The tree tests build a fresh
 * panel, pick a wall with SetWall and read the model back as text or node by node. Others make
 * service calls fail, change a decoder's status or inject events, and then check whether and how
 * the tree changed. The service and the drag runner are shared by all tests, so a test that
 * changes them has to put them back.
 */
#include "wall/page/wall_localchn.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "trees/treeviewex_testseam.h"

#include "tests/wall/page/chnpanel_site.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using chnpanel_site::Chn;

namespace {

// The tree as text: "decoder[input,input]" per decoder, in tree order.
QStringList Dump(const TreeModel& model)
{
    // Reads the model itself, so rows hidden by the keyword are included. A decoder without inputs
    // would appear as its name with empty brackets, and an empty tree gives an empty list.
    QStringList lst;
    for (const TreeItem* pDev : model.GetRootItem()->Children()) {
        QStringList lstIn;
        for (const TreeItem* pIn : pDev->Children())
            lstIn << pIn->GetText();
        lst << QStringLiteral("%1[%2]").arg(pDev->GetText(), lstIn.join(QLatin1Char(',')));
    }
    return lst;
}

// The rows the view shows (keyword filter applied), by text.
QStringList Shown(const TreeModel& model)
{
    // Decoders and inputs come out in one flat list. Only the filter counts here: an input under a
    // collapsed decoder is still listed.
    QStringList lst;
    QList<TreeItem*> lstAll;
    model.GetAllItems(lstAll);
    for (const TreeItem* pItem : lstAll) {
        if (!model.IsHidden(pItem))
            lst << pItem->GetText();
    }
    return lst;
}

// The panel passes its drag data as dynamic properties of the mime object. They are copied out
// while the drag runs, because the mime object belongs to the QDrag and should not be used after
// it.
QVariantMap Properties(const QMimeData* pMime)
{
    QVariantMap map;
    for (const QByteArray& name : pMime->dynamicPropertyNames())
        map.insert(QString::fromLatin1(name), pMime->property(name.constData()));
    return map;
}

// Sorted by name.
const QString kDec1 = QStringLiteral("Decoder 1[Decoder 1 Fibre In 4,Decoder 1 HDMI In 1,Decoder 1 HDMI In 2,"
                                     "Decoder 1 VGA In 3]");
const QString kDec2 = QStringLiteral("Decoder 2[Decoder 2 HDMI In 1]");

} // namespace

class tst_WallLocalChn : public QObject
{
    Q_OBJECT

private:
    // Handed to the demo service at the start. As a member it outlives cleanupTestCase, so the
    // directory is removed only after the service has been dropped.
    QTemporaryDir m_dir;

    // Notices delivered and their queued reloads run.
    static void Deliver()
    {
        // A failing QVERIFY leaves only this helper, not the calling test, though the failure is
        // still recorded.
        QVERIFY(svc_test::WaitForEvents());
        // Two passes, so that a reload queued while the first one handles a notice still gets its
        // turn before the caller checks.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Looks up by id and node type together and gives null when there is no such node, which
    // nodes() uses to show that an input is not listed.
    static TreeItem* Node(WallLocalChn& panel, qint64 id, int nType)
    {
        return panel.GetModel()->FindItem(QVariant(id), nType);
    }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void construction();
    void treePerWall_data();
    void treePerWall();
    void failuresLeaveDecodersOut_data();
    void failuresLeaveDecodersOut();
    void offlineDecoderNotListed();
    void nodes();
    void inputIcons_data();
    void inputIcons();
    void dragging_data();
    void dragging();
    void notices_data();
    void notices();
    void keywordAndExpansionSurviveReload();
};

void tst_WallLocalChn::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Started once, so a status changed in one test is still changed in the next unless it is
    // restored.
    QCOMPARE(chnpanel_site::Start(m_dir), 0);
}

void tst_WallLocalChn::init()
{
    // QtTest runs this before each test and each data row, so a failure armed by one row cannot
    // reach the next.
    svc_test::ClearFailures();
}

void tst_WallLocalChn::cleanupTestCase()
{
    // A check that fails inside dragging() returns before its own reset and would leave a runner
    // that refers to locals already gone.
    trees_test::SetDragRunner(nullptr);
    svc_test::ClearFailures();
    demo_service::Drop();
}

void tst_WallLocalChn::construction()
{
    WallLocalChn panel;
    QCOMPARE(panel.objectName(), QStringLiteral("WallLocalChn"));
    QVERIFY(panel.findChild<TreeViewEx*>(QStringLiteral("TreeShowLine")));
    QVERIFY(panel.findChild<SearchEdit*>(QStringLiteral("oSearchEdit")));
    // -1 stands for no wall chosen. The "no wall yet" row of notices() relies on a panel in this
    // state.
    QCOMPARE(panel.GetWall(), qint64(-1));
    QVERIFY(!panel.GetModel()->IsCheckable());
    // Nothing until a wall is set.
    QCOMPARE(panel.GetModel()->rowCount(), 0);
}

void tst_WallLocalChn::treePerWall_data()
{
    QTest::addColumn<qint64>("wall");
    QTest::addColumn<QStringList>("tree");

    // Four screens on outputs of Decoder 1: the decoder once.
    QTest::newRow("Main Wall") << qint64(1) << QStringList{kDec1};
    QTest::newRow("Large Wall") << qint64(2) << QStringList{kDec2};
    // No bound screen.
    QTest::newRow("Operator Wall") << qint64(3) << QStringList();
    // An id without a wall gives an empty tree, just like a wall without bound screens.
    QTest::newRow("unknown wall") << qint64(99) << QStringList();
}

void tst_WallLocalChn::treePerWall()
{
    QFETCH(qint64, wall);
    QFETCH(QStringList, tree);
    WallLocalChn panel;
    panel.SetWall(wall);
    QCOMPARE(panel.GetWall(), wall);
    QCOMPARE(Dump(*panel.GetModel()), tree);
    // Switching walls replaces the tree.
    panel.SetWall(wall == 2 ? 1 : 2);
    // Wall 2 switches to wall 1 and expects Decoder 1; rows 1, 3 and 99 switch to wall 2 and
    // expect Decoder 2. Rows 3 and 99 therefore also show that an empty tree can be filled
    // afterwards.
    QCOMPARE(Dump(*panel.GetModel()), QStringList{wall == 2 ? kDec1 : kDec2});
}

void tst_WallLocalChn::failuresLeaveDecodersOut_data()
{
    QTest::addColumn<QByteArray>("operation");

    // The rows follow the reads that lead to the tree: the wall, the outputs its screens are bound
    // to, the decoder, then its inputs. A break at any of them must leave the decoder out.
    QTest::newRow("wall read") << QByteArray("VideoWallGetWall");
    QTest::newRow("output read") << QByteArray("GetChnInfo");
    QTest::newRow("decoder read") << QByteArray("DevGetElement");
    QTest::newRow("input query") << QByteArray("DevGetChannelList");
}

void tst_WallLocalChn::failuresLeaveDecodersOut()
{
    QFETCH(QByteArray, operation);
    WallLocalChn panel;
    panel.SetWall(1);
    // The good load comes first, so the empty result below proves that the old tree was dropped
    // and not that it was never there.
    QCOMPARE(Dump(*panel.GetModel()), QStringList{kDec1});
    svc_test::FailOperation(operation.constData(), 1);
    // Setting the wall that is already shown has to read everything again; the offline test
    // depends on this too.
    panel.SetWall(1);
    QCOMPARE(Dump(*panel.GetModel()), QStringList());
}

void tst_WallLocalChn::offlineDecoderNotListed()
{
    WallLocalChn panel;
    panel.SetWall(1);
    QCOMPARE(svc_test::SetDeviceStatus(301, 0), 0);
    panel.SetWall(1);
    QCOMPARE(Dump(*panel.GetModel()), QStringList());
    // Besides checking that the decoder returns, this restores the shared service: later tests
    // expect decoder 301 to be online.
    QCOMPARE(svc_test::SetDeviceStatus(301, 1), 0);
    panel.SetWall(1);
    QCOMPARE(Dump(*panel.GetModel()), QStringList{kDec1});
}

void tst_WallLocalChn::nodes()
{
    WallLocalChn panel;
    panel.SetWall(1);
    const TreeItem* pDev = Node(panel, 301, TREE_NODE_DEVICE);
    QVERIFY(pDev);
    QCOMPARE(pDev->GetBean().nState, 1);
    QCOMPARE(pDev->GetIcon(), QStringLiteral(":/pic/tree_node/dev_dc.png"));
    const TreeItem* pIn = Node(panel, Chn(101, 301), TREE_NODE_LOCAL_INPUT);
    QVERIFY(pIn);
    QCOMPARE(pIn->GetBean().varId.toLongLong(), Chn(101, 301));
    QCOMPARE(pIn->GetBean().nState, 1);
    QCOMPARE(pIn->GetIcon(), QStringLiteral(":/pic/tree_node/BNC.png"));
    QVERIFY(pIn->GetButtons().isEmpty());
    // An offline input stays in the tree with state 0 and its own picture, unlike an offline
    // decoder, which is left out altogether.
    const TreeItem* pOff = Node(panel, Chn(103, 301), TREE_NODE_LOCAL_INPUT);
    QVERIFY(pOff);
    QCOMPARE(pOff->GetBean().nState, 0);
    QCOMPARE(pOff->GetIcon(), QStringLiteral(":/pic/tree_node/VGA_offline.png"));
    // An interface kind without a picture: listed, no icon.
    const TreeItem* pUnknown = Node(panel, Chn(104, 301), TREE_NODE_LOCAL_INPUT);
    QVERIFY(pUnknown);
    QVERIFY(pUnknown->GetIcon().isEmpty());
    // Local inputs of the other kind (10) belong to the channel tree.
    QVERIFY(!Node(panel, chnpanel_site::kInputOnline, TREE_NODE_LOCAL_INPUT));
}

void tst_WallLocalChn::inputIcons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("icon");

    // The position in this array is the interface kind, so the order matters: index 2 with status
    // 0 expects ":/pic/tree_node/HDMI_offline.png". The loop limit has to match the number of
    // names.
    const char* const names[] = {"BNC", "VGA", "HDMI", "DVI_D", "DVI_I", "DP", "SDI"};
    for (int kind = 0; kind < 7; ++kind) {
        const QString base = QStringLiteral(":/pic/tree_node/%1").arg(QLatin1String(names[kind]));
        QTest::addRow("%s online", names[kind]) << kind << 1 << base + QStringLiteral(".png");
        QTest::addRow("%s offline", names[kind]) << kind << 0 << base + QStringLiteral("_offline.png");
    }
    // The values just beyond either end of the known kinds must give an empty name, even when
    // online.
    QTest::newRow("kind 7") << 7 << 1 << QString();
    QTest::newRow("kind -1") << -1 << 1 << QString();
}

void tst_WallLocalChn::inputIcons()
{
    QFETCH(int, kind);
    QFETCH(int, status);
    QFETCH(QString, icon);
    QCOMPARE(WallLocalChn::InputIcon(kind, status), icon);
    // Every picture named is in the program's resources.
    if (!icon.isEmpty())
        QVERIFY2(QFile::exists(icon), qPrintable(icon));
}

void tst_WallLocalChn::dragging_data()
{
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("drags");

    // The casts are needed because QtTest wants each value to have exactly the type of its column,
    // and a bare enum is not an int.
    QTest::newRow("online input") << Chn(102, 301) << int(TREE_NODE_LOCAL_INPUT) << true;
    QTest::newRow("offline input") << Chn(103, 301) << int(TREE_NODE_LOCAL_INPUT) << false;
    QTest::newRow("decoder") << qint64(301) << int(TREE_NODE_DEVICE) << false;
}

void tst_WallLocalChn::dragging()
{
    QFETCH(qint64, id);
    QFETCH(int, type);
    QFETCH(bool, drags);
    QVariantMap props;
    int nDrags = 0;
    // Stands in for the real drag, which would wait for a drop. It counts the call, keeps the
    // properties and reports that nobody took the data. It captures locals by reference, so it has
    // to be removed before the test ends.
    trees_test::SetDragRunner([&](QDrag* pDrag) {
        ++nDrags;
        props = Properties(pDrag->mimeData());
        return Qt::IgnoreAction;
    });
    WallLocalChn panel;
    panel.resize(300, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.SetWall(1);
    TreeViewEx* pView = panel.GetTreeView();
    // A fresh tree is collapsed, and an input under a collapsed decoder has no valid rectangle to
    // press on.
    pView->expandAll();
    const QModelIndex index = panel.GetModel()->IndexOf(Node(panel, id, type));
    const QRect rc = pView->visualRect(index);
    QVERIFY(rc.isValid());
    const QPoint pt(rc.left() + 30, rc.center().y());
    QTest::mousePress(pView->viewport(), Qt::LeftButton, Qt::NoModifier, pt);
    // Goes two pixels past the drag threshold: with a start distance of 10 the pointer moves 12.
    // The event is built by hand so that it reports the left button as held, without which the
    // view would not start a drag.
    QMouseEvent move(QEvent::MouseMove, pt + QPoint(QApplication::startDragDistance() + 2, 0),
                     pView->viewport()->mapToGlobal(pt + QPoint(QApplication::startDragDistance() + 2, 0)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pView->viewport(), &move);
    QTest::mouseRelease(pView->viewport(), Qt::LeftButton, Qt::NoModifier, pt);
    trees_test::SetDragRunner(nullptr);
    QCOMPARE(nDrags, drags ? 1 : 0);
    // The data is checked only for the online input, as the other rows never reach the runner and
    // leave props empty.
    if (!drags)
        return;
    QCOMPARE(props.value("type").toInt(), 1002);
    QCOMPARE(props.value("id").toLongLong(), id);
    QCOMPARE(props.value("lNodeType").toInt(), int(TREE_NODE_LOCAL_INPUT));
    QCOMPARE(props.value("nCount").toInt(), 0);
}

void tst_WallLocalChn::notices_data()
{
    QTest::addColumn<bool>("wallSet");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("group");
    QTest::addColumn<qint64>("param");
    QTest::addColumn<bool>("reloads");

    // With wall 1 shown, codes 40 and 41 reload whatever the parameter, even 12345. Code 45
    // reloads only when the parameter is the shown wall, so 1 does and 2 does not. Code 49 is
    // ignored although its parameter matches, and without a wall even code 40 does nothing.
    QTest::newRow("decoder channels") << true << 40 << int(EVENT_GROUP_DECODER) << qint64(0) << true;
    QTest::newRow("input mode") << true << 41 << int(EVENT_GROUP_DECODER) << qint64(12345) << true;
    QTest::newRow("this wall") << true << 45 << int(EVENT_GROUP_WALL) << qint64(1) << true;
    QTest::newRow("another wall") << true << 45 << int(EVENT_GROUP_WALL) << qint64(2) << false;
    QTest::newRow("other code") << true << 49 << int(EVENT_GROUP_WALL) << qint64(1) << false;
    QTest::newRow("no wall yet") << false << 40 << int(EVENT_GROUP_DECODER) << qint64(0) << false;
}

void tst_WallLocalChn::notices()
{
    QFETCH(bool, wallSet);
    QFETCH(int, code);
    QFETCH(int, group);
    QFETCH(qint64, param);
    QFETCH(bool, reloads);
    WallLocalChn panel;
    if (wallSet)
        panel.SetWall(1);
    // Created after SetWall, so the reset of the first load is not counted as a reaction to the
    // event.
    QSignalSpy resets(panel.GetModel(), &QAbstractItemModel::modelReset);
    CEventBean event;
    event.nType = code;
    event.lParam1 = param;
    svc_test::InjectEvent(event, tagEventGroup(group));
    Deliver();
    // Only whether a reset happened matters; how many a reload causes is left open.
    QCOMPARE(resets.count() > 0, reloads);
}

void tst_WallLocalChn::keywordAndExpansionSurviveReload()
{
    WallLocalChn panel;
    panel.resize(300, 400);
    panel.show();
    panel.SetWall(1);
    TreeViewEx* pView = panel.GetTreeView();
    const QModelIndex dev = panel.GetModel()->IndexOf(Node(panel, 301, TREE_NODE_DEVICE));
    // First load: collapsed.
    QVERIFY(!pView->isExpanded(dev));
    // Opened by hand, so that a decoder still open after OnUpdate can only come from the panel
    // restoring it. The index is then looked up anew, since a model reset makes the old one
    // invalid.
    pView->expand(dev);
    panel.OnUpdate();
    QVERIFY(pView->isExpanded(panel.GetModel()->IndexOf(Node(panel, 301, TREE_NODE_DEVICE))));

    // Sent as the search box would send it. Upper and lower case make no difference, and the
    // decoder stays visible because one of its inputs matches.
    emit panel.GetSearchEdit()->input_changed(QStringLiteral("hdmi in 2"));
    QCOMPARE(Shown(*panel.GetModel()), (QStringList{"Decoder 1", "Decoder 1 HDMI In 2"}));
    panel.OnUpdate();
    QCOMPARE(Shown(*panel.GetModel()), (QStringList{"Decoder 1", "Decoder 1 HDMI In 2"}));
    panel.on_Filter(QString());
    // An empty keyword shows everything again: Decoder 1 and its four inputs make 5 rows.
    QCOMPARE(Shown(*panel.GetModel()).size(), 5);
}

QTEST_MAIN(tst_WallLocalChn)
#include "tst_wall_localchn.moc"
