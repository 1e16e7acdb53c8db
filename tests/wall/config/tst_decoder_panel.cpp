// The decoder output tree on a site with its own decoders: which devices each
// wall kind lists, output filtering by format and by custom size, grouping by
// name, bound marks, the RXC unit combo, notices and the tree's own drag.

#include "wall/config/decoder_panel.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "trees/treeviewex_testseam.h"
#include "wall/config/decoder_panel_testseam.h"

#include "tests/demo_service.h"
#include "tests/stays_still.h"

#include <QComboBox>
#include <QDrag>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <set>

// Starts one service on a site file written to a temporary folder and drives a fresh panel against
// it for each test and data row. Tests set the format, wall type, capability or unit, then read
// the result back from the tree model, the unit combo and the panel's signals. Bound outputs come
// from a set in the test object, which the panel queries through a signal. Service notices are
// injected and arrive through the event loop, so those tests wait for model resets before
// checking. Walls, hooks, failures and drag runners outlive a panel, so cleanup takes them back
// after each test.
Q_DECLARE_METATYPE(std::set<qint64>)

namespace {

// Devices of the test site. The demo decoders 301 and 302 are offline here.
const DEV_ID kAlpha = 401;  // decoder; outputs named for grouping
// The three cards have the same kind and one output each. What sets them apart is the wall
// TestSite gives them: none, type 2 or type 0.
const DEV_ID kCardA = 403;  // decoding card, no wall
const DEV_ID kCardB = 404;  // decoding card carrying a decoding-card wall
const DEV_ID kCardC = 405;  // decoding card carrying a decoder wall
// R and S both have kind 132. R is full from the start, because TestSite gives it maxWall 1 and
// one wall; S can still take two.
const DEV_ID kUnitR = 406;  // RXC unit at its wall limit (1 of 1)
const DEV_ID kUnitS = 407;  // RXC unit, 0 of 2 walls, outputs with size limits
const DEV_ID kOffline = 301;

// Takes the device first and the output number second, the reverse of MakeChnId. Expected ids are
// built here, so no test depends on how the two are packed.
CHN_ID Out(DEV_ID lDev, int nNo)
{
    return MakeChnId(nNo, lDev);
}

// Builds one entry of a device's "channels" list. An output is connected unless nStatus is 0. The
// format list decides which format filters let it through, and an empty list keeps it out of the
// tree under each of them.
QJsonObject Output(int nNo, const QString& strName, const QJsonArray& lstFmt, int nStatus = 1)
{
    return QJsonObject{{QStringLiteral("no"), nNo},
                       {QStringLiteral("type"), 1},
                       {QStringLiteral("name"), strName},
                       {QStringLiteral("status"), nStatus},
                       {QStringLiteral("formats"), lstFmt}};
}

// An output with inclusive size limits for the custom size tests. It lists format 20 alone, so
// switching to that standard format brings all such outputs back whatever their limits. maxPixels
// is the product of the two maxima, so a size within both never fails on the pixel count.
QJsonObject SizedOutput(int nNo, const QString& strName, int nMinW, int nMinH, int nMaxW, int nMaxH)
{
    QJsonObject o = Output(nNo, strName, QJsonArray{20});
    o[QStringLiteral("outCap")] = QJsonObject{{QStringLiteral("minWidth"), nMinW},
                                              {QStringLiteral("minHeight"), nMinH},
                                              {QStringLiteral("maxWidth"), nMaxW},
                                              {QStringLiteral("maxHeight"), nMaxH},
                                              {QStringLiteral("maxPixels"), nMaxW * nMaxH},
                                              {QStringLiteral("maxBandwidth"), 0x7fffffff}};
    return o;
}

// Builds an online device. The last part of its address and its serial come from the id: 401 gives
// 101 and T401, so ids must lie between 300 and 555 to give a valid address. The device itself
// offers OSD kind 30 and not 29; the tests switch grouping on through the panel's SetOsdCapability
// instead.
QJsonObject Device(DEV_ID lId, const QString& strName, int nKind, const QJsonArray& lstChn)
{
    return QJsonObject{{QStringLiteral("id"), int(lId)},
                       {QStringLiteral("org"), 8},
                       {QStringLiteral("name"), strName},
                       {QStringLiteral("kind"), nKind},
                       {QStringLiteral("class"), 1},
                       {QStringLiteral("protocol"), 1},
                       {QStringLiteral("ip"), QStringLiteral("192.0.2.%1").arg(lId - 300)},
                       {QStringLiteral("serial"), QStringLiteral("T%1").arg(lId)},
                       {QStringLiteral("status"), 1},
                       {QStringLiteral("osd"), QJsonObject{{QStringLiteral("support"), 1},
                                                           {QStringLiteral("kinds"), QJsonArray{30}}}},
                       {QStringLiteral("channels"), lstChn}};
}

// A wall of one row and one column bound to a device. The tests rely on its type and device, which
// decide where that device may still be offered and count against a unit's wall limit.
QJsonObject Wall(int nId, const QString& strName, int nType, DEV_ID lDev)
{
    return QJsonObject{{QStringLiteral("id"), nId},
                       {QStringLiteral("name"), strName},
                       {QStringLiteral("type"), nType},
                       {QStringLiteral("device"), int(lDev)},
                       {QStringLiteral("rows"), 1},
                       {QStringLiteral("columns"), 1},
                       {QStringLiteral("format"), 20}};
}

// Extends the demo site instead of replacing it, so the demo decoders and walls stay part of the
// expected lists. The order in which devices are appended matters too, because the tests compare
// the top-level nodes in order.
QJsonObject TestSite()
{
    QJsonObject oSite = demo_service::SiteJson();
    QJsonArray lstDev;
    for (const QJsonValue& v : oSite.value(QStringLiteral("devices")).toArray()) {
        // toObject() returns a copy, so the changed device has to be appended to the new list. The
        // finished list is put back into the site further down.
        QJsonObject o = v.toObject();
        const int nId = o.value(QStringLiteral("id")).toInt();
        if (nId == 301 || nId == 302)
            o[QStringLiteral("status")] = 0;
        lstDev.append(o);
    }
    // Each output of Alpha covers one case: output 2 is not connected, Beta_1 splits the Alpha
    // names into two runs, Solo has no underscore, and Empty lists no format. With format 20 the
    // outputs 1, 2, 3 and 5 remain; with 14 only 1 and 4.
    lstDev.append(Device(kAlpha, QStringLiteral("Alpha"), 4,
                         QJsonArray{Output(1, QStringLiteral("Alpha_1"), {14, 20}),
                                    Output(2, QStringLiteral("Alpha_2"), {20}, 0),
                                    Output(3, QStringLiteral("Beta_1"), {20, 25}),
                                    Output(4, QStringLiteral("Alpha_3"), {14}),
                                    Output(5, QStringLiteral("Solo"), {20}),
                                    Output(6, QStringLiteral("Empty"), {})}));
    lstDev.append(Device(kCardA, QStringLiteral("Card A"), 512,
                         QJsonArray{Output(1, QStringLiteral("Card A Out 1"), {20})}));
    lstDev.append(Device(kCardB, QStringLiteral("Card B"), 512,
                         QJsonArray{Output(1, QStringLiteral("Card B Out 1"), {20})}));
    lstDev.append(Device(kCardC, QStringLiteral("Card C"), 512,
                         QJsonArray{Output(1, QStringLiteral("Card C Out 1"), {20})}));
    QJsonObject oUnitR = Device(kUnitR, QStringLiteral("Unit R"), 132,
                                QJsonArray{Output(1, QStringLiteral("R Out 1"), {20}),
                                           Output(2, QStringLiteral("R Out 2"), {20})});
    // The limit is 1, and the wall with id 13 below uses it up. Tests that need a full unit rely
    // on this pair, so change both together.
    oUnitR[QStringLiteral("wallCap")] = QJsonObject{{QStringLiteral("maxWall"), 1}};
    lstDev.append(oUnitR);
    // The three ranges overlap on purpose: 1920 x 1080 is the upper edge of the first, lies inside
    // the second and falls below the third. The rows of customSizeFilter are worked out from these
    // numbers.
    QJsonObject oUnitS = Device(kUnitS, QStringLiteral("Unit S"), 132,
                                QJsonArray{SizedOutput(1, QStringLiteral("S Out 1"), 640, 480, 1920, 1080),
                                           SizedOutput(2, QStringLiteral("S Out 2"), 1280, 720, 3840, 2160),
                                           SizedOutput(3, QStringLiteral("S Out 3"), 2000, 1200, 3840, 2160)});
    oUnitS[QStringLiteral("wallCap")] = QJsonObject{{QStringLiteral("maxWall"), 2}};
    lstDev.append(oUnitS);
    oSite[QStringLiteral("devices")] = lstDev;

    QJsonArray lstWall = oSite.value(QStringLiteral("walls")).toArray();
    // Type 2 is a card wall, 0 a decoder wall and 1 an RXC wall. Card B therefore drops out of
    // decoder walls and card C out of card walls, while card A is offered on both.
    lstWall.append(Wall(11, QStringLiteral("Card B Wall"), 2, kCardB));
    lstWall.append(Wall(12, QStringLiteral("Card C Wall"), 0, kCardC));
    lstWall.append(Wall(13, QStringLiteral("Unit R Wall"), 1, kUnitR));
    oSite[QStringLiteral("walls")] = lstWall;
    return oSite;
}

// Values of the top-level nodes, in tree order.
QList<qint64> TopIds(const TreeModel& model)
{
    QList<qint64> lst;
    for (const TreeItem* p : model.GetRootItem()->Children())
        lst << p->Record().varId.toLongLong();
    return lst;
}

// Finds a top-level node by its value, or returns null if the device is not listed. The pointer
// holds only until the next rebuild, so tests look the node up again after each change.
TreeItem* Top(const TreeModel& model, qint64 lId)
{
    for (TreeItem* p : model.GetRootItem()->Children()) {
        if (p->Record().varId.toLongLong() == lId)
            return p;
    }
    return nullptr;
}

// "text:type" of a node's children, in order.
QStringList ChildTexts(const TreeItem* pParent)
{
    // A missing parent gives an empty list, the same as a parent without children. A test that
    // expects no children must check separately that the node exists.
    QStringList lst;
    if (!pParent)
        return lst;
    for (const TreeItem* p : pParent->Children())
        lst << QStringLiteral("%1:%2").arg(p->GetText()).arg(p->Record().lNodeType);
    return lst;
}

// Asks the panel itself rather than walking the model, so the result respects the keyword filter
// and leaves out device and group nodes. The ids come in tree order, which under grouping differs
// from the order of output numbers.
QList<qint64> ShownIds(const DecoderPanel& panel)
{
    std::list<CHN_ID> lst;
    panel.GetShownChannelIds(lst);
    return QList<qint64>(lst.begin(), lst.end());
}

// The shown outputs of one device.
QList<qint64> ShownIdsOf(const DecoderPanel& panel, DEV_ID lDevId)
{
    QList<qint64> lst;
    for (qint64 lId : ShownIds(panel)) {
        if (DevIdOfChn(lId) == lDevId)
            lst << lId;
    }
    return lst;
}

// Fills the kinds and sets the count to match; the list must fit into arrOsdKind. A test that
// wants entries beyond the count lowers nOsdKindCount afterwards.
tagOsdCapabilities OsdCap(int nSupport, const QList<int>& lstKind)
{
    tagOsdCapabilities cap;
    cap.nOsdSupport = nSupport;
    cap.nOsdKindCount = unsigned(lstKind.size());
    for (int i = 0; i < lstKind.size(); ++i)
        cap.arrOsdKind[i] = lstKind.at(i);
    return cap;
}

} // namespace

// The slot order is the run order. init and cleanup wrap each data row as well as each plain test,
// so no row sees the panel or the bound set of the row before.
class tst_DecoderPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void devicesPerWallType_data();
    void devicesPerWallType();
    void deviceIcons_data();
    void deviceIcons();
    void formatFilter_data();
    void formatFilter();
    void grouping();
    void groupingNeedsOutputLocating_data();
    void groupingNeedsOutputLocating();
    void groupNodesAreNoOutputs();
    void customSizeFilter_data();
    void customSizeFilter();
    void keywordSurvivesRebuild();
    void boundMarksAndFreeCount();
    void failingDeviceList();
    void unitComboFirstFill_data();
    void unitComboFirstFill();
    void unitComboOperatorChoice();
    void noticeKeepsChosenUnit();
    void chosenUnitFullFallsBack();
    void setDeviceKeepsUnit();
    void splicingAndOperatorNodes();
    void noticesCoalesce_data();
    void noticesCoalesce();
    void rebuildWaitsForOwnDrag();
    void destroyWhileKeywordBoxHasFocus();

private:
    void MakePanel();
    void AddRxcWall(DEV_ID lDev, const QString& strName);
    // Presses on the node of that value and moves with the button held.
    void DragNode(qint64 lId, int nType);

    // Holds the site file and the service's data path, so it must exist from before the service
    // starts until the service has been dropped.
    std::unique_ptr<QTemporaryDir> m_pDir;
    std::unique_ptr<DecoderPanel> m_pPanel;
    // Ids of the outputs reported as bound. Changing the set does not touch the tree; the marks
    // follow when the panel rebuilds, for example through OnChnStatusChanged.
    std::set<qint64> m_setBound;
    // Walls created by AddRxcWall during the current test. They live in the shared service, so
    // cleanup deletes them; otherwise unit S would stay full for the tests that follow.
    QList<WALL_ID> m_lstAddedWalls;
};

// Writes the site and starts the service on it. The order matters: the file is closed so that its
// buffered text is on disk, both paths are set, and only then does the service start. If a check
// fails here, Qt Test skips all the tests.
void tst_DecoderPanel::initTestCase()
{
    m_pDir.reset(new QTemporaryDir);
    QVERIFY(m_pDir->isValid());
    const QString strSite = m_pDir->filePath(QStringLiteral("site.json"));
    QFile oFile(strSite);
    QVERIFY(oFile.open(QIODevice::WriteOnly));
    QVERIFY(oFile.write(QJsonDocument(TestSite()).toJson()) > 0);
    oFile.close();
    svc_test::SetDataPath(m_pDir->path() + QLatin1Char('/'));
    svc_test::SetSiteFile(strSite);
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
}

void tst_DecoderPanel::cleanupTestCase()
{
    // The service goes first, because its data path lies in the directory that the next line
    // deletes.
    demo_service::Drop();
    m_pDir.reset();
}

void tst_DecoderPanel::init()
{
    m_setBound.clear();
    MakePanel();
}

// Qt Test runs this after a failed check too, so restoring shared state belongs here and not at
// the end of a test.
void tst_DecoderPanel::cleanup()
{
    // Drag runners capture local variables of the test by reference. Those are gone by now, so the
    // runner must be removed before another drag can call it.
    trees_test::SetDragRunner(nullptr);
    wallcfg_test::SetDecoderPanelHooks(nullptr, nullptr);
    svc_test::ClearFailures();
    // The panel goes before the walls are deleted, so it cannot react to those deletions.
    m_pPanel.reset();
    if (!m_lstAddedWalls.isEmpty()) {
        std::list<CBatchTaskResult> lst;
        for (WALL_ID lId : qAsConst(m_lstAddedWalls)) {
            CBatchTaskResult r;
            r.lId = lId;
            lst.push_back(r);
        }
        CServiceManager::GetInstance()->VideoWallDelWall(lst);
        m_lstAddedWalls.clear();
    }
    // Lets notices already on their way arrive while no panel exists. Left pending, they could
    // reach the next test's panel and add a reload to its counts.
    svc_test::WaitForEvents();
    QCoreApplication::processEvents();
}

void tst_DecoderPanel::MakePanel()
{
    m_pPanel.reset(new DecoderPanel);
    m_pPanel->resize(400, 600);
    // The slot answers through the reference argument, which works because the connection is
    // direct: sender and receiver live in one thread, so nStatus is written before the emit
    // returns. An output in m_setBound gives 1, any other 0.
    connect(m_pPanel.get(), &DecoderPanel::get_decchn_status, this,
            [this](CHN_ID lChnId, qint32& nStatus) { nStatus = m_setBound.count(lChnId) ? 1 : 0; });
}

// Adds a wall to the shared service, which raises the unit's wall count. It does not refresh the
// panel; the caller injects a notice for that. A failed QCOMPARE leaves only this helper, so
// nothing is recorded for cleanup and the calling test carries on.
void tst_DecoderPanel::AddRxcWall(DEV_ID lDev, const QString& strName)
{
    CVideoWallInfo oWall;
    oWall.nType = VIDEOWALL_TYPE_RXC;
    oWall.lDevId = lDev;
    oWall.strName = strName.toStdString();
    oWall.nRows = 1;
    oWall.nColumns = 1;
    oWall.nVideoFmt = VIDEO_FMT_NONE;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallAddWall(oWall), 0);
    // The id is read only after the call has succeeded, because the new wall has none before that.
    m_lstAddedWalls << oWall.lWallId;
}

// The panel must be shown first, since visualRect gives no valid rectangle for a row that is not
// laid out. The events are sent synchronously, so the drag runner has finished when this returns.
// A failed check leaves only this helper; callers notice it because their runner was not called.
void tst_DecoderPanel::DragNode(qint64 lId, int nType)
{
    TreeViewEx* pView = m_pPanel->GetTreeView();
    TreeModel* pModel = m_pPanel->GetModel();
    TreeItem* pItem = pModel->FindItem(QVariant::fromValue<qint64>(lId), nType);
    QVERIFY(pItem);
    const QRect rc = pView->visualRect(pModel->IndexOf(pItem));
    QVERIFY(rc.isValid());
    // A point 30 pixels into the row at half its height, so that the press lands on the node
    // itself.
    const QPoint pt(rc.left() + 30, rc.center().y());
    QMouseEvent press(QEvent::MouseButtonPress, pt, pView->viewport()->mapToGlobal(pt), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pView->viewport(), &press);
    const QPoint pt2 = pt + QPoint(5, 0);
    // For a move event Qt expects no changed button. The held left button belongs in the button
    // state, and without it the view would see a plain hover.
    QMouseEvent move(QEvent::MouseMove, pt2, pView->viewport()->mapToGlobal(pt2), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(pView->viewport(), &move);
}

// ---- which devices ------------------------------------------------------------------

void tst_DecoderPanel::devicesPerWallType_data()
{
    // The offline decoders 301 and 302 belong in the decoder wall list: being offline costs a
    // device its outputs but not its place. The expected ids follow the order of the site's device
    // list.
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<qint64>>("devices");

    // Decoder and RXC walls leave out the card that carries a card wall; card
    // walls take only cards without a decoder wall; no operator nodes here.
    QTest::newRow("decoder wall") << 0 << QList<qint64>{301, 302, kAlpha, kCardA, kCardC, kUnitR, kUnitS};
    QTest::newRow("card wall") << 2 << QList<qint64>{kCardA, kCardB};
    QTest::newRow("operator wall") << 3 << QList<qint64>{};
}

void tst_DecoderPanel::devicesPerWallType()
{
    QFETCH(int, type);
    QFETCH(QList<qint64>, devices);

    m_pPanel->SetResolution(VIDEO_FMT_NONE);
    // The flag asks for full units to be left out, yet the full unit R is expected on a decoder
    // wall. The limit matters only for the unit list of RXC walls.
    m_pPanel->SetWallType(type, true);
    QCOMPARE(TopIds(*m_pPanel->GetModel()), devices);
    // isHidden, not isVisible: the panel is not shown in this test, so isVisible would be false
    // for any child and prove nothing.
    QCOMPARE(m_pPanel->GetDeviceCombo()->isHidden(), true);
    for (const TreeItem* p : m_pPanel->GetModel()->GetRootItem()->Children())
        QCOMPARE(p->Record().lNodeType, int(TREE_NODE_DEVICE));
}

void tst_DecoderPanel::deviceIcons_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("device");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("outputs");

    // Alpha has six outputs but counts five, because the one without formats is left out. The
    // offline decoder keeps its node with another icon and has no children.
    QTest::newRow("decoder") << 0 << qint64(kAlpha) << ":/pic/tree_node/dev_dc.png" << 5;
    QTest::newRow("offline decoder, no outputs") << 0 << qint64(kOffline) << ":/pic/tree_node/dev_dc_offline.png" << 0;
    QTest::newRow("other kind") << 0 << qint64(kUnitR) << ":/pic/tree_node/dev_RXC.png" << 2;
    QTest::newRow("card on a card wall") << 2 << qint64(kCardA) << ":/pic/tree_node/dev_decard.png" << 1;
}

void tst_DecoderPanel::deviceIcons()
{
    QFETCH(int, type);
    QFETCH(qint64, device);
    QFETCH(QString, icon);
    QFETCH(int, outputs);

    m_pPanel->SetResolution(VIDEO_FMT_NONE);
    m_pPanel->SetWallType(type, true);
    TreeItem* pDev = Top(*m_pPanel->GetModel(), device);
    QVERIFY(pDev);
    QCOMPARE(pDev->GetIcon(), icon);
    QCOMPARE(pDev->ChildCount(), outputs);
}

// ---- filters ----------------------------------------------------------------------

void tst_DecoderPanel::formatFilter_data()
{
    // These numbers are video formats. The 29 in the grouping tests is an OSD kind and has nothing
    // to do with the 29 here.
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("outputs");

    // Output 6 lists no format: never shown, not even for 29.
    QTest::newRow("any format") << 29
                                << QStringList{"Alpha_1:4", "Alpha_2:4", "Beta_1:4", "Alpha_3:4", "Solo:4"};
    QTest::newRow("20") << 20 << QStringList{"Alpha_1:4", "Alpha_2:4", "Beta_1:4", "Solo:4"};
    QTest::newRow("14") << 14 << QStringList{"Alpha_1:4", "Alpha_3:4"};
    QTest::newRow("25") << 25 << QStringList{"Beta_1:4"};
    QTest::newRow("none listed") << 7 << QStringList{};
}

void tst_DecoderPanel::formatFilter()
{
    QFETCH(int, format);
    QFETCH(QStringList, outputs);

    // Here the wall type comes first and the format second, the reverse of most tests. The tree
    // must come out right either way, so SetResolution has to refresh a tree that is already
    // filled.
    m_pPanel->SetWallType(0, true);
    m_pPanel->SetResolution(format);
    // A missing device would also give an empty list and so pass the row that expects no outputs.
    // That is why the node itself is checked next.
    QCOMPARE(ChildTexts(Top(*m_pPanel->GetModel(), kAlpha)), outputs);
    // An online device with nothing left is still listed.
    QVERIFY(Top(*m_pPanel->GetModel(), kAlpha));
}

void tst_DecoderPanel::grouping()
{
    // Kind 29 stands second in the list, so the panel has to search all the counted kinds and not
    // just the first.
    m_pPanel->SetOsdCapability(OsdCap(1, {30, 29}));
    m_pPanel->SetResolution(VIDEO_FMT_NONE);
    m_pPanel->SetWallType(0, true);

    TreeItem* pDev = Top(*m_pPanel->GetModel(), kAlpha);
    QVERIFY(pDev);
    // The device's own run (Alpha_1, Alpha_2 and, after Beta, Alpha_3) under
    // the device once each; then a group per other prefix; a name without
    // "_" is its own group and keeps its name; "Empty" lists no format.
    QCOMPARE(ChildTexts(pDev), (QStringList{"1:4", "2:4", "3:4", "Beta:19", "Solo:19", "Empty:19"}));
    // Beta_1 loses its prefix inside the group and shows as "1", while Solo, having no prefix,
    // keeps its full name one line below.
    QCOMPARE(ChildTexts(pDev->Child(3)), QStringList{"1:4"});
    QCOMPARE(ChildTexts(pDev->Child(4)), QStringList{"Solo:4"});
    // The group exists although its only output is filtered out: groups are formed from the names
    // of all outputs, and the format filter decides only what is listed inside them.
    QCOMPARE(pDev->Child(5)->ChildCount(), 0);

    // Group ids: one past the last output of the list filtered before them.
    QCOMPARE(pDev->Child(3)->Record().varId.toLongLong(), Out(kAlpha, 4) + 1);
    // Traced for Alpha: the device's own run ends with output 4, so Beta gets the id after it.
    // Beta's list ends with output 3, which gives Solo its id, and Solo's with output 5, which
    // gives Empty its id.
    QCOMPARE(pDev->Child(4)->Record().varId.toLongLong(), Out(kAlpha, 3) + 1);
    QCOMPARE(pDev->Child(5)->Record().varId.toLongLong(), Out(kAlpha, 5) + 1);
    // Outputs keep their ids; every output is listed once.
    QCOMPARE(ShownIdsOf(*m_pPanel, kAlpha),
             (QList<qint64>{Out(kAlpha, 1), Out(kAlpha, 2), Out(kAlpha, 4), Out(kAlpha, 3), Out(kAlpha, 5)}));
    // A group takes the device's icon by the state of its last output.
    QCOMPARE(pDev->Child(3)->GetIcon(), QStringLiteral(":/pic/tree_node/dev_dc.png"));
}

// Grouping needs both the support flag and kind 29 among the counted kinds. The last row stores 29
// in second place but counts one entry, so it must be ignored.
void tst_DecoderPanel::groupingNeedsOutputLocating_data()
{
    QTest::addColumn<int>("support");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<int>("count"); // nOsdKindCount
    QTest::addColumn<bool>("grouped");

    QTest::newRow("locating offered") << 1 << QList<int>{29} << 1 << true;
    QTest::newRow("locating switched off") << 0 << QList<int>{29} << 1 << false;
    QTest::newRow("other kinds only") << 1 << QList<int>{30} << 1 << false;
    QTest::newRow("29 beyond the count") << 1 << QList<int>{30, 29} << 1 << false;
}

void tst_DecoderPanel::groupingNeedsOutputLocating()
{
    QFETCH(int, support);
    QFETCH(QList<int>, kinds);
    QFETCH(int, count);
    QFETCH(bool, grouped);

    tagOsdCapabilities cap = OsdCap(support, kinds);
    // Replaces the count that OsdCap derived from the list, which is what puts 29 out of reach in
    // the last row.
    cap.nOsdKindCount = unsigned(count);
    m_pPanel->SetOsdCapability(cap);
    m_pPanel->SetResolution(VIDEO_FMT_NONE);
    m_pPanel->SetWallType(0, true);
    const QStringList lst = ChildTexts(Top(*m_pPanel->GetModel(), kAlpha));
    // The two checks exclude each other: output 3 appears either inside a group node of type 19 or
    // directly under the device as an output of type 4.
    QCOMPARE(lst.contains(QStringLiteral("Beta:19")), grouped);
    QCOMPARE(lst.contains(QStringLiteral("Beta_1:4")), !grouped);

    // A capability without kind 29 leaves the switch as it was.
    m_pPanel->SetOsdCapability(OsdCap(1, {30}));
    m_pPanel->SetResolution(VIDEO_FMT_NONE);
    QCOMPARE(ChildTexts(Top(*m_pPanel->GetModel(), kAlpha)), lst);
}

// A group node carries an id of its own, built like an output's. Code that goes by the id alone
// could take it for an output, so the count, the list and the drag are each checked.
void tst_DecoderPanel::groupNodesAreNoOutputs()
{
    m_pPanel->SetOsdCapability(OsdCap(1, {29}));
    m_pPanel->SetResolution(VIDEO_FMT_NONE);
    m_pPanel->SetWallType(0, true);
    m_pPanel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pPanel.get()));

    // Not counted as outputs.
    const QList<qint64> lstShown = ShownIds(*m_pPanel);
    const qint64 lEmptyGroup = Out(kAlpha, 5) + 1;
    QVERIFY(!lstShown.contains(lEmptyGroup));
    // Nothing is bound in this test, so the free count must equal the number of shown outputs. A
    // counted group node would make it larger.
    QCOMPARE(m_pPanel->GetFreeChannelCount(), lstShown.size());

    // The childless group node (online) can be dragged, but not as an output.
    QList<QVariantMap> lstDrag;
    // Stands in for the real drag loop, which would block the test. The properties are copied out
    // during the call, because the mime data belongs to the drag and goes away with it.
    trees_test::SetDragRunner([&lstDrag](QDrag* pDrag) {
        QVariantMap map;
        for (const char* key : {"type", "id", "lNodeType"})
            map.insert(QLatin1String(key), pDrag->mimeData()->property(key));
        lstDrag << map;
        return Qt::IgnoreAction;
    });
    DragNode(lEmptyGroup, TREE_NODE_CHN_CONTAINER);
    QCOMPARE(lstDrag.size(), 1);
    QCOMPARE(lstDrag.at(0).value("lNodeType").toInt(), int(TREE_NODE_CHN_CONTAINER));
    // An output drags as an output.
    DragNode(Out(kAlpha, 5), TREE_NODE_DECODER_OUTPUT);
    QCOMPARE(lstDrag.size(), 2);
    QCOMPARE(lstDrag.at(1).value("lNodeType").toInt(), int(TREE_NODE_DECODER_OUTPUT));
    QCOMPARE(lstDrag.at(1).value("id").toLongLong(), Out(kAlpha, 5));
}

void tst_DecoderPanel::customSizeFilter_data()
{
    QTest::addColumn<uint>("width");
    QTest::addColumn<uint>("height");
    QTest::addColumn<QList<qint64>>("outputs");

    // Limits are inclusive and both dimensions must fit. At 1920 x 1080 output 1 is at its maximum
    // and output 3 is too wide at its minimum of 2000. One line more, 1081, rules out output 1 and
    // leaves only output 2.
    QTest::newRow("full HD") << 1920u << 1080u << QList<qint64>{Out(kUnitS, 1), Out(kUnitS, 2)};
    QTest::newRow("lower edges") << 640u << 480u << QList<qint64>{Out(kUnitS, 1)};
    QTest::newRow("upper edges") << 3840u << 2160u << QList<qint64>{Out(kUnitS, 2), Out(kUnitS, 3)};
    QTest::newRow("width fits, height not") << 1920u << 1081u << QList<qint64>{Out(kUnitS, 2)};
    QTest::newRow("no output admits it") << 100u << 100u << QList<qint64>{};
    QTest::newRow("beyond every maximum") << 0xffffffffu << 1080u << QList<qint64>{};
}

void tst_DecoderPanel::customSizeFilter()
{
    QFETCH(uint, width);
    QFETCH(uint, height);
    QFETCH(QList<qint64>, outputs);

    m_pPanel->SetWallType(VIDEOWALL_TYPE_RXC, false);
    // Fixes the tree to unit S. Otherwise the result would depend on which unit the combo chose by
    // itself.
    m_pPanel->SetDevice(kUnitS);
    m_pPanel->SetCustomResolution(width, height, 60);
    // The unit stays listed even in the rows where none of its outputs admits the size.
    QCOMPARE(TopIds(*m_pPanel->GetModel()), QList<qint64>{kUnitS});
    QCOMPARE(ShownIds(*m_pPanel), outputs);
    // Back to a standard format: the format filter again.
    m_pPanel->SetResolution(20);
    QCOMPARE(ShownIds(*m_pPanel), (QList<qint64>{Out(kUnitS, 1), Out(kUnitS, 2), Out(kUnitS, 3)}));
}

// The keyword must still apply after a format change and after a status refresh, both of which
// rebuild the tree. The lower-case "card a" has to match "Card A", so case is ignored. An empty
// keyword lifts the filter.
void tst_DecoderPanel::keywordSurvivesRebuild()
{
    m_pPanel->SetResolution(VIDEO_FMT_NONE);
    m_pPanel->SetWallType(0, true);
    m_pPanel->on_Filter(QStringLiteral("card a"));
    const QList<qint64> lstExpected{Out(kCardA, 1)};
    QCOMPARE(ShownIds(*m_pPanel), lstExpected);
    m_pPanel->SetResolution(20);
    QCOMPARE(ShownIds(*m_pPanel), lstExpected);
    m_setBound.insert(Out(kAlpha, 1));
    m_pPanel->OnChnStatusChanged();
    QCOMPARE(ShownIds(*m_pPanel), lstExpected);
    m_pPanel->on_Filter(QString());
    QVERIFY(ShownIds(*m_pPanel).size() > 1);
}

void tst_DecoderPanel::boundMarksAndFreeCount()
{
    m_pPanel->SetResolution(20);
    m_pPanel->SetWallType(0, true);
    // The model object stays the same across rebuilds and only its nodes are replaced. It can be
    // kept for the whole test, while node pointers are looked up after each refresh.
    TreeModel* pModel = m_pPanel->GetModel();
    const int nShown = ShownIds(*m_pPanel).size();
    // With format 20 Alpha gives 4, the two cards 1 each, unit R 2 and unit S 3, so 11 in all.
    // Card B is missing because of its card wall, and the offline demo decoders list no outputs.
    QCOMPARE(nShown, 4 + 2 + 2 + 3); // Alpha, cards A and C, units R and S
    QCOMPARE(m_pPanel->GetFreeChannelCount(), nShown);
    for (TreeItem* p : Top(*pModel, kAlpha)->Children())
        QVERIFY(p->GetOverlayIcons().isEmpty());

    // Output 2 of Alpha is not connected: the offline forms of the icons.
    m_setBound = {Out(kAlpha, 1), Out(kAlpha, 2)};
    m_pPanel->OnChnStatusChanged();
    const TreeItem* p1 = pModel->FindItem(QVariant::fromValue<qint64>(Out(kAlpha, 1)), TREE_NODE_DECODER_OUTPUT);
    const TreeItem* p2 = pModel->FindItem(QVariant::fromValue<qint64>(Out(kAlpha, 2)), TREE_NODE_DECODER_OUTPUT);
    const TreeItem* p3 = pModel->FindItem(QVariant::fromValue<qint64>(Out(kAlpha, 3)), TREE_NODE_DECODER_OUTPUT);
    QVERIFY(p1 && p2 && p3);
    // Output 1 is connected and bound: it keeps its normal icon and gets the bound overlay. Output
    // 2 is bound but not connected, so both its icon and its overlay take another form.
    QCOMPARE(p1->GetOverlayIcons(), QStringList{":/pic/status/res_bind.png"});
    QCOMPARE(p1->GetIcon(), QStringLiteral(":/pic/tree_node/chn_dc.png"));
    QCOMPARE(p2->GetOverlayIcons(), QStringList{":/pic/tree_node/chn_dc_rele_offline.png"});
    QCOMPARE(p2->GetIcon(), QStringLiteral(":/pic/tree_node/chn_dc_offline.png"));
    QVERIFY(p3->GetOverlayIcons().isEmpty());
    // Every output can be dragged, connected or not.
    QCOMPARE(p2->Record().nState, 1);
    // 11 shown outputs less the 2 bound ones leaves 9. An unconnected output counts like any
    // other.
    QCOMPARE(m_pPanel->GetFreeChannelCount(), nShown - 2);

    // Unconnected: nothing is bound.
    DecoderPanel oBare;
    // This panel has no slot on get_decchn_status, so nobody answers its query. Its free count
    // must be the full 11 although m_setBound still holds two outputs.
    oBare.SetResolution(20);
    oBare.SetWallType(0, true);
    QCOMPARE(oBare.GetFreeChannelCount(), nShown);
}

// If the device list cannot be read, the combo keeps just its fixed first entry and the tree is
// empty. The failure must not stick: once it is cleared, the next SetWallType fills the tree
// again.
void tst_DecoderPanel::failingDeviceList()
{
    svc_test::FailOperation("DevGetDeviceList", 1);
    m_pPanel->SetWallType(VIDEOWALL_TYPE_RXC, true);
    QComboBox* pCombo = m_pPanel->GetDeviceCombo();
    QCOMPARE(pCombo->count(), 1);
    QCOMPARE(pCombo->itemText(0), QStringLiteral("Splicing Node"));
    QCOMPARE(m_pPanel->GetModel()->GetRootItem()->ChildCount(), 0);
    svc_test::ClearFailures();
    m_pPanel->SetWallType(0, true);
    QVERIFY(m_pPanel->GetModel()->GetRootItem()->ChildCount() > 0);
}

// ---- the unit combo of RXC walls ------------------------------------------------

void tst_DecoderPanel::unitComboFirstFill_data()
{
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("unitRListed");

    QTest::newRow("adding: full units left out") << true << false;
    QTest::newRow("editing: every unit") << false << true;
}

void tst_DecoderPanel::unitComboFirstFill()
{
    QFETCH(bool, check);
    QFETCH(bool, unitRListed);

    svc_test::StartLogCapture();
    // The spy and the log capture must be in place before SetWallType, because the unit is chosen
    // and reported during that call.
    QSignalSpy spy(m_pPanel.get(), &DecoderPanel::rxc_changed);
    m_pPanel->SetResolution(VIDEO_FMT_NONE);
    m_pPanel->SetWallType(VIDEOWALL_TYPE_RXC, check);
    const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
    svc_test::StopLogCapture();

    QComboBox* pCombo = m_pPanel->GetDeviceCombo();
    QVERIFY(!pCombo->isHidden());
    QCOMPARE(pCombo->itemText(0), QStringLiteral("Splicing Node"));
    // The fixed first entry stands for the splicing nodes and carries -1. The same value appears
    // in rxc_changed and in GetShownDevice.
    QCOMPARE(pCombo->itemData(0).toLongLong(), qint64(-1));
    QCOMPARE(pCombo->findData(QVariant::fromValue<qint64>(kUnitR)) >= 0, unitRListed);
    QVERIFY(pCombo->findData(QVariant::fromValue<qint64>(kUnitS)) >= 0);
    // The last unit listed is chosen and reported, also when another unit
    // is full.
    QCOMPARE(pCombo->currentData().toLongLong(), qint64(kUnitS));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toLongLong(), qint64(kUnitS));
    QCOMPARE(TopIds(*m_pPanel->GetModel()), QList<qint64>{kUnitS});

    bool bLogged = false;
    for (const svc_test::LogLine& line : lstLog) {
        // Only the check for full units writes this line, so it must appear for unit R when adding
        // and be absent when editing. Unit S has no wall yet and does not matter here.
        if (line.source == QLatin1String("decoder_panel")
            && line.text == QStringLiteral("Rxc %1 reach max wall 1").arg(kUnitR)) {
            QCOMPARE(line.level, 1);
            bLogged = true;
        }
    }
    QCOMPARE(bLogged, check);
}

void tst_DecoderPanel::unitComboOperatorChoice()
{
    m_pPanel->SetResolution(VIDEO_FMT_NONE);
    m_pPanel->SetWallType(VIDEOWALL_TYPE_RXC, false);
    QSignalSpy spy(m_pPanel.get(), &DecoderPanel::rxc_changed);
    QComboBox* pCombo = m_pPanel->GetDeviceCombo();

    // Setting the index from code does not make the choice, so the handler is called by hand.
    // Together the two steps must give exactly one rxc_changed.
    pCombo->setCurrentIndex(pCombo->findData(QVariant::fromValue<qint64>(kUnitR)));
    m_pPanel->OnRxcChanged(pCombo->currentIndex());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toLongLong(), qint64(kUnitR));
    QCOMPARE(TopIds(*m_pPanel->GetModel()), QList<qint64>{kUnitR});

    // The splicing nodes: none on this site, an empty tree.
    pCombo->setCurrentIndex(0);
    m_pPanel->OnRxcChanged(0);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toLongLong(), qint64(-1));
    QCOMPARE(m_pPanel->GetModel()->GetRootItem()->ChildCount(), 0);
    // Splicing nodes chosen: no grouping even where offered.
    QCOMPARE(m_pPanel->GetShownDevice(), qint64(-1));
}

// A reload refills the combo, which at first fill picks the last unit and reports it. Here the
// earlier choice must be restored silently, or an open editor would be told of a change nobody
// made.
void tst_DecoderPanel::noticeKeepsChosenUnit()
{
    m_pPanel->SetResolution(VIDEO_FMT_NONE);
    m_pPanel->SetWallType(VIDEOWALL_TYPE_RXC, true); // unit R is full
    QComboBox* pCombo = m_pPanel->GetDeviceCombo();
    QCOMPARE(pCombo->currentData().toLongLong(), qint64(kUnitS));
    QSignalSpy spy(m_pPanel.get(), &DecoderPanel::rxc_changed);

    svc_test::InjectEvent(CEventBean(EVENT_DECODER_CHANNELS_CHANGED, 0, 0, 0), EVENT_GROUP_DECODER);
    QVERIFY(svc_test::WaitForEvents());
    // Created after the notice was delivered, yet it must still count one reset. This relies on
    // the reload being pending at this point and running once QTRY_COMPARE turns the event loop.
    QSignalSpy reload(m_pPanel->GetModel(), &QAbstractItemModel::modelReset);
    QTRY_COMPARE_WITH_TIMEOUT(reload.count(), 1, 2000);
    // Reloaded, still on unit S, and the editor is not told of a new unit.
    QCOMPARE(pCombo->currentData().toLongLong(), qint64(kUnitS));
    QCOMPARE(TopIds(*m_pPanel->GetModel()), QList<qint64>{kUnitS});
    QCOMPARE(spy.count(), 0);

    // Likewise with the splicing nodes chosen.
    pCombo->setCurrentIndex(0);
    m_pPanel->OnRxcChanged(0);
    // Drops the report caused by choosing the entry by hand, so that the final count covers the
    // reload alone.
    spy.clear();
    svc_test::InjectEvent(CEventBean(EVENT_DECODER_CHANNELS_CHANGED_2, 0, 0, 0), EVENT_GROUP_DECODER);
    QVERIFY(svc_test::WaitForEvents());
    QTRY_COMPARE_WITH_TIMEOUT(reload.count(), 3, 2000); // OnRxcChanged's rebuild and the reload
    QCOMPARE(pCombo->currentIndex(), 0);
    QCOMPARE(spy.count(), 0);
}

// The panel is in adding mode, so a unit that becomes full must leave the combo. If it was the
// chosen one, the panel falls back to the first entry and does report it, with -1, because here
// the choice really changed.
void tst_DecoderPanel::chosenUnitFullFallsBack()
{
    m_pPanel->SetResolution(VIDEO_FMT_NONE);
    m_pPanel->SetWallType(VIDEOWALL_TYPE_RXC, true);
    QComboBox* pCombo = m_pPanel->GetDeviceCombo();
    QCOMPARE(pCombo->currentData().toLongLong(), qint64(kUnitS));
    QSignalSpy spy(m_pPanel.get(), &DecoderPanel::rxc_changed);

    // Unit S reaches its limit of 2 walls.
    AddRxcWall(kUnitS, QStringLiteral("S Wall 1"));
    AddRxcWall(kUnitS, QStringLiteral("S Wall 2"));
    svc_test::InjectEvent(CEventBean(EVENT_DECODER_CHANNELS_CHANGED, 0, 0, 0), EVENT_GROUP_DECODER);
    QVERIFY(svc_test::WaitForEvents());
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 2000);
    QCOMPARE(spy.at(0).at(0).toLongLong(), qint64(-1));
    QCOMPARE(pCombo->currentIndex(), 0);
    QCOMPARE(pCombo->findData(QVariant::fromValue<qint64>(kUnitS)), -1);
    QCOMPARE(m_pPanel->GetShownDevice(), qint64(-1));
}

void tst_DecoderPanel::setDeviceKeepsUnit()
{
    m_pPanel->SetResolution(VIDEO_FMT_NONE);
    m_pPanel->SetWallType(VIDEOWALL_TYPE_RXC, true); // unit R is full: not listed
    QSignalSpy spy(m_pPanel.get(), &DecoderPanel::rxc_changed);
    QComboBox* pCombo = m_pPanel->GetDeviceCombo();

    // An explicit device wins over the combo. Unit R has no entry there, so the index becomes -1
    // and the combo is disabled, while the tree shows R with both its outputs.
    m_pPanel->SetDevice(kUnitR);
    QCOMPARE(pCombo->currentIndex(), -1);
    QVERIFY(!pCombo->isEnabled());
    QCOMPARE(TopIds(*m_pPanel->GetModel()), QList<qint64>{kUnitR});
    QCOMPARE(ShownIds(*m_pPanel), (QList<qint64>{Out(kUnitR, 1), Out(kUnitR, 2)}));

    // Refreshes and reloads stay on that unit and report nothing.
    m_pPanel->SetResolution(20);
    m_pPanel->OnChnStatusChanged();
    QCOMPARE(TopIds(*m_pPanel->GetModel()), QList<qint64>{kUnitR});
    svc_test::InjectEvent(CEventBean(EVENT_DECODER_CHANNELS_CHANGED, 0, 0, 0), EVENT_GROUP_DECODER);
    QVERIFY(svc_test::WaitForEvents());
    QSignalSpy reload(m_pPanel->GetModel(), &QAbstractItemModel::modelReset);
    QTRY_COMPARE_WITH_TIMEOUT(reload.count(), 1, 2000);
    QCOMPARE(TopIds(*m_pPanel->GetModel()), QList<qint64>{kUnitR});
    QCOMPARE(pCombo->currentIndex(), -1);
    QCOMPARE(spy.count(), 0);

    // A listed unit becomes the current entry.
    m_pPanel->SetDevice(kUnitS);
    QCOMPARE(pCombo->currentData().toLongLong(), qint64(kUnitS));
    QCOMPARE(TopIds(*m_pPanel->GetModel()), QList<qint64>{kUnitS});
    // The same spy has run through the whole test, so neither SetDevice call nor the refreshes
    // between them may emit rxc_changed.
    QCOMPARE(spy.count(), 0);
}

void tst_DecoderPanel::splicingAndOperatorNodes()
{
    // Unit R stands for a splicing node, card C for an operator node.
    wallcfg_test::SetDecoderPanelHooks(
        [](CDeviceBean& oDev) {
            // Sets both flags on each device: unit R becomes a node, card C a node that is also an
            // operator node, and the rest become neither. The hooks are installed before the first
            // SetWallType so that its device list already shows the change.
            oDev.bNodeDev = oDev.lDevId == kUnitR || oDev.lDevId == kCardC ? 1 : 0;
            oDev.bOperatorNode = oDev.lDevId == kCardC ? 1 : 0;
        },
        [](CChannelBean& oChn) { oChn.nChnExtra = int(ChnNoOfChn(oChn.lChnId)) + 10; });
    // Grouping is offered from the start, so the ungrouped outputs of the splicing node below come
    // from the choice of entry and not from a missing capability.
    m_pPanel->SetOsdCapability(OsdCap(1, {29}));
    m_pPanel->SetResolution(VIDEO_FMT_NONE);

    // Operator walls: operator nodes only, always the decoder icon.
    m_pPanel->SetWallType(VIDEOWALL_TYPE_KVM, true);
    QCOMPARE(TopIds(*m_pPanel->GetModel()), QList<qint64>{kCardC});
    QCOMPARE(Top(*m_pPanel->GetModel(), kCardC)->GetIcon(), QStringLiteral(":/pic/tree_node/decoder.png"));

    // RXC walls: nodes are no units; the splicing entry lists the splicing
    // nodes, their outputs ungrouped.
    m_pPanel->SetWallType(VIDEOWALL_TYPE_RXC, false);
    QComboBox* pCombo = m_pPanel->GetDeviceCombo();
    QCOMPARE(pCombo->findData(QVariant::fromValue<qint64>(kUnitR)), -1);
    QCOMPARE(pCombo->findData(QVariant::fromValue<qint64>(kCardC)), -1);
    pCombo->setCurrentIndex(0);
    m_pPanel->OnRxcChanged(0);
    // Card C is a node as well, but an operator node, so the splicing entry must leave it out.
    // Unit R is listed although its wall limit is reached.
    QCOMPARE(TopIds(*m_pPanel->GetModel()), QList<qint64>{kUnitR});
    TreeItem* pDev = Top(*m_pPanel->GetModel(), kUnitR);
    // With grouping in force these names have no underscore and would each become a group of type
    // 19. Type 4 shows that it was not applied.
    QCOMPARE(ChildTexts(pDev), (QStringList{"R Out 1:4", "R Out 2:4"}));
    // The output's extra word reaches the node's second status word.
    QCOMPARE(pDev->Child(1)->Record().nState2, 12);

    // A unit chosen: grouping applies (names without "_" group by themselves).
    pCombo->setCurrentIndex(pCombo->findData(QVariant::fromValue<qint64>(kUnitS)));
    m_pPanel->OnRxcChanged(pCombo->currentIndex());
    // The same capability now takes effect, because a real unit is chosen instead of the splicing
    // entry.
    QCOMPARE(ChildTexts(Top(*m_pPanel->GetModel(), kUnitS)), (QStringList{"S Out 1:19", "S Out 2:19", "S Out 3:19"}));
}

// ---- notices and the drag ------------------------------------------------------

void tst_DecoderPanel::noticesCoalesce_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("reloads");

    // Codes 40 and 41 ask for a reload and share one pending request, so the mixed burst of six
    // still gives one. The neighbouring codes 39 and 42 must give none.
    QTest::newRow("one") << QList<int>{40} << 1;
    QTest::newRow("burst") << QList<int>{40, 41, 40, 40, 41, 40} << 1;
    QTest::newRow("other codes") << QList<int>{39, 42, 45} << 0;
}

void tst_DecoderPanel::noticesCoalesce()
{
    QFETCH(QList<int>, codes);
    QFETCH(int, reloads);

    m_pPanel->SetResolution(VIDEO_FMT_NONE);
    m_pPanel->SetWallType(0, true);
    // Both spies start after the first fill, so they count only what the notices cause: one for
    // the request, one for the rebuild.
    QSignalSpy spyUpdate(m_pPanel.get(), &DecoderPanel::update_signal);
    QSignalSpy spyReset(m_pPanel->GetModel(), &QAbstractItemModel::modelReset);

    for (int nCode : qAsConst(codes))
        svc_test::InjectEvent(CEventBean(nCode, 0, 0, 0), EVENT_GROUP_DECODER);
    QVERIFY(svc_test::WaitForEvents());
    // A fixed number of rounds instead of a wait with a timeout, because the last row expects zero
    // reloads and such a wait would succeed at once without giving a wrong reload time to show up.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(spyUpdate.count(), reloads);
    QCOMPARE(spyReset.count(), reloads);

    // Once the reload has run, the next notice asks again.
    svc_test::InjectEvent(CEventBean(41, 0, 0, 0), EVENT_GROUP_DECODER);
    QVERIFY(svc_test::WaitForEvents());
    QTRY_COMPARE_WITH_TIMEOUT(spyReset.count(), reloads + 1, 2000);
    QCOMPARE(spyUpdate.count(), reloads + 1);
}

// Rebuilding during a drag would delete the node being dragged, so the panel must put off both a
// direct refresh and a notice until the drag ends, and then catch up with a single rebuild.
void tst_DecoderPanel::rebuildWaitsForOwnDrag()
{
    m_pPanel->SetResolution(20);
    m_pPanel->SetWallType(0, true);
    m_pPanel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pPanel.get()));
    TreeModel* pModel = m_pPanel->GetModel();
    const QVariant varDragged = QVariant::fromValue<qint64>(Out(kAlpha, 1));

    // The start values are the failing ones. If the drag runner is never called, the checks after
    // DragNode fail instead of passing by accident.
    int nResetsInDrag = -1;
    bool bMarkInDrag = true;
    bool bSameNode = false;
    trees_test::SetDragRunner([&](QDrag*) {
        TreeItem* pBefore = pModel->FindItem(varDragged, TREE_NODE_DECODER_OUTPUT);
        // Counts only the resets inside the drag. The spy of the same name further down is a
        // separate one, for the whole sequence.
        QSignalSpy spyReset(pModel, &QAbstractItemModel::modelReset);
        // The drop binds the output (the grid refreshes the tree at once) and
        // a decoder notice arrives while the drag still runs.
        m_setBound.insert(Out(kAlpha, 1));
        m_pPanel->OnChnStatusChanged();
        svc_test::InjectEvent(CEventBean(EVENT_DECODER_CHANNELS_CHANGED, 0, 0, 0), EVENT_GROUP_DECODER);
        svc_test::WaitForEvents();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        nResetsInDrag = spyReset.count();
        TreeItem* pAfter = pModel->FindItem(varDragged, TREE_NODE_DECODER_OUTPUT);
        // Compares the node's address, not its value. A rebuild would create a new node with the
        // same id, which an id check could not tell apart.
        bSameNode = pBefore && pBefore == pAfter;
        bMarkInDrag = pAfter && !pAfter->GetOverlayIcons().isEmpty();
        return Qt::MoveAction;
    });
    QSignalSpy spyReset(pModel, &QAbstractItemModel::modelReset);
    DragNode(Out(kAlpha, 1), TREE_NODE_DECODER_OUTPUT);
    QCOMPARE(nResetsInDrag, 0);
    QVERIFY(bSameNode);
    QVERIFY(!bMarkInDrag);

    // After the drag: one rebuild, which shows the new binding.
    QTRY_COMPARE_WITH_TIMEOUT(spyReset.count(), 1, 2000);
    // Waits a little longer, so that a second rebuild, one for each deferred request, would be
    // caught.
    test_wait::StaysStill(50);
    QCOMPARE(spyReset.count(), 1);
    const TreeItem* pItem = pModel->FindItem(varDragged, TREE_NODE_DECODER_OUTPUT);
    QVERIFY(pItem);
    QCOMPARE(pItem->GetOverlayIcons(), QStringList{":/pic/status/res_bind.png"});

    // Without a drag the refresh is immediate.
    m_setBound.clear();
    m_pPanel->OnChnStatusChanged();
    // No event loop runs between the call and this check, so the refresh must have happened inside
    // OnChnStatusChanged.
    QCOMPARE(spyReset.count(), 2);
}

// The keyword box is a child widget, so it may still send signals while the panel is being torn
// down. A slot running then would work on a panel that is partly destroyed.
void tst_DecoderPanel::destroyWhileKeywordBoxHasFocus()
{
    m_pPanel->SetResolution(VIDEO_FMT_NONE);
    m_pPanel->SetWallType(0, true);
    m_pPanel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pPanel.get()));
    QLineEdit* pEdit = m_pPanel->findChild<QLineEdit*>();
    QVERIFY(pEdit);
    pEdit->setFocus();
    // Focus arrives only once the window is active, which takes some turns of the event loop.
    // Without it, closing would not move the focus and the case would not be reached.
    QTRY_VERIFY(pEdit->hasFocus());
    // Closing moves the focus and the empty box reports its hint: not to a
    // panel being destroyed.
    m_pPanel.reset();
    // What matters is that reset() returned without a crash. cleanup resets the pointer again,
    // which does nothing on an empty one.
    QVERIFY(!m_pPanel);
}

// Provides main() with the application object that the widgets need. The moc output is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_DecoderPanel)
#include "tst_decoder_panel.moc"
