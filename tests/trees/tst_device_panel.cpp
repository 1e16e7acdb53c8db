/*
 * Runs DevicePanel subclasses against a real service started on the demo site or on small
 * hand-made ones, and checks the trees, signals, notices and build counts that result. TestPanel
 * has its tree ready when a call such as ResetTree returns; AsyncPanel builds on a worker and can
 * be held at the start of a build, which lets a test act while one is running. Change reports
 * travel from InjectBurst through the service to the panel, which marks itself pending, waits and
 * rebuilds once, ending in tree_refresh. Most tests keep their panel as a local, so it is gone
 * before cleanup deletes the service.
 */
#include "device_panel_test_util.h"

#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/resultcode.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/device_panel.h"
#include "trees/refresh_device_thread.h"
#include "trees/searchedit.h"
#include "trees/treeviewex.h"
#include "tests/chinese_texts.h"
#include "tests/stays_still.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSemaphore>
#include <QtTest>

#include <atomic>

using namespace panel_test;

namespace {

// A panel as the modules derive them, with counters and a few hooks.
class TestPanel : public DevicePanel
{
public:
    // The panel already builds in here, with the hook fields below at their defaults. A test that
    // sets a hook afterwards has to call ResetTree to see its effect, and one that counts builds
    // has to compare with the count taken after construction.
    explicit TestPanel(const QSet<tagChannelType>& setTypes = {CHANNEL_TYPE_VIDEO}, bool bCheckable = false)
    {
        InitTree(bCheckable, false, false, false);
        SetChnTypes(setTypes, 0);
    }

    int nBuilds = 0;
    // The two device sets work in opposite directions: a rejected device is left out with its
    // channels, a forced one keeps its node where the tree rules would drop it.
    QSet<qint64> setRejectDev;
    QSet<qint64> setForceDev;
    QSet<QString> setRejectChn;
    QString strStatusIconFor;
    bool bButtons = false;

    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* View() const { return findChild<TreeViewEx*>(); }
    QPushButton* ExpandButton() const { return findChild<QPushButton*>(QStringLiteral("ExpandBtn")); }
    int ExpandState() const { return m_nExpandState; }
    bool Pending() const { return m_bNeedRefresh.load(); }

protected:
    void BuildTree() override
    {
        // Counted before the base runs, so a build whose queries fail counts as well.
        ++nBuilds;
        DevicePanel::BuildTree();
    }
    bool FilterDevice(const CDeviceBean& oDev, bool& bShowDevNode) override
    {
        // The base's verdict is not used; both answers come from the test's sets. A false
        // bShowDevNode does not remove a node, it leaves the choice to the panel's rules: a
        // recorder of kind 1 keeps its node without being in setForceDev.
        DevicePanel::FilterDevice(oDev, bShowDevNode);
        bShowDevNode = setForceDev.contains(oDev.lDevId);
        return !setRejectDev.contains(oDev.lDevId);
    }
    bool FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon) override
    {
        // The name decides both answers, so channels of the same name on different devices are
        // treated alike, and so are the copies of one channel under a domain and under its device.
        const QString strName = QString::fromStdString(oChn.strName);
        if (strName == strStatusIconFor)
            lstStatusIcon << QStringLiteral(":/pic/status/playing_sign.png");
        return !setRejectChn.contains(strName);
    }
    bool GetChnButtons(const CChannelBean&, QList<QPair<int, QString>>& lstBtn, QStringList& lstBtnIcon) override
    {
        if (!bButtons)
            return false;
        // A button is a pair of its number and its normal icon; the icon for hovering goes into
        // the second list. The numbers are those click_left_button reports, 0 for adding a
        // favourite and 2 for refreshing.
        lstBtn << qMakePair(0, QStringLiteral(":/pic/tree/add_normal.png"));
        lstBtnIcon << QStringLiteral(":/pic/tree/add_active.png");
        return true;
    }
    bool GetDevButtons(const CDeviceBean&, QList<QPair<int, QString>>& lstBtn, QStringList& lstBtnIcon) override
    {
        if (!bButtons)
            return false;
        lstBtn << qMakePair(2, QStringLiteral(":/pic/tree/menu_normal.png"));
        lstBtnIcon << QStringLiteral(":/pic/tree/menu_active.png");
        return true;
    }
};

// A panel that builds on a worker thread, as the live page's. While bHold is
// set a build waits at its start (until released or stopped) and reports
// that it waits through semHeld.
class AsyncPanel : public DevicePanel
{
public:
    AsyncPanel()
    {
        // Must come before InitTree, which already asks for a build; that first build is then made
        // on the worker too. The members below are initialised before this body runs, so the
        // worker finds them ready.
        SetAsyncBuild(true);
        InitTree(true, false, false, false);
        SetChnTypes({CHANNEL_TYPE_VIDEO}, 0);
    }
    // Once this destructor has finished, the counters, the semaphore and the overrides no longer
    // exist, while the base's destructor has yet to run. A worker still inside BuildTree at that
    // point would use destroyed members, so it has to be stopped here and not left to the base.
    ~AsyncPanel() override
    {
        // The hooks below go with this class.
        StopBuild();
    }

    // Atomic because the worker writes the counters while the test thread reads them. nBuilds
    // counts starts and nDone counts ends, also the ends of stopped builds.
    std::atomic<int> nBuilds{0};
    std::atomic<int> nStopped{0}; // builds that saw the stop request
    std::atomic<int> nDone{0};
    std::atomic<bool> bHold{false};
    // One permit for each build that was held. WaitHeld takes the permit, so a second call waits
    // for another build and does not see the same one again.
    QSemaphore semHeld;
    // Read by a hook on the worker (set before the panel builds).
    QSet<QString> setRejectChn{QStringLiteral("none such")};

    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* View() const { return findChild<TreeViewEx*>(); }
    bool Pending() const { return m_bNeedRefresh.load(); }

protected:
    void BuildTree() override
    {
        ++nBuilds;
        if (bHold.load()) {
            semHeld.release();
            // Checking for the stop request as well as bHold lets a held build end when the panel
            // is destroyed or a newer request arrives. Without it, whoever waits for the worker to
            // end would wait for a release that the same thread can no longer give.
            while (bHold.load() && !BuildCancelled())
                QThread::msleep(1);
        }
        // Looked at once, after the hold: a stop request that arrives later, inside the base's
        // build, is not counted. A stopped build still goes through the base, which is left to
        // notice the request itself.
        if (BuildCancelled())
            ++nStopped;
        DevicePanel::BuildTree();
        ++nDone;
    }
    bool FilterChannel(const CChannelBean& oChn, QStringList&) override
    {
        return !setRejectChn.contains(QString::fromStdString(oChn.strName));
    }
};

// An asynchronous panel with the base hooks only: its build is stopped by
// the base's destructor.
class BareAsyncPanel : public DevicePanel
{
public:
    // InitTree alone starts the build here, with no SetChnTypes after it. With no overrides or
    // members of its own, the class needs no destructor that stops the worker.
    BareAsyncPanel()
    {
        SetAsyncBuild(true);
        InitTree(false, false, false, false);
    }
};

// Serves events until a build of the panel waits at its start.
bool WaitHeld(AsyncPanel& panel)
{
    // Polls with tryAcquire while events are served. A blocking acquire would stop the event loop,
    // and a rebuild that starts from a timer, as after RefreshTree, would then never reach its
    // hold.
    return QTest::qWaitFor([&] { return panel.semHeld.tryAcquire(); }, 10000);
}

// Shows the panel and waits until it is on the screen; false when it is not.
bool ShowExposed(QWidget& panel)
{
    panel.show();
    return QTest::qWaitForWindowExposed(&panel);
}

// Expands the node of that text in the view and marks it expanded, as the
// operator's click does.
void ExpandAsOperator(AsyncPanel& panel, const char* pszNode)
{
    // The view's expansion and the item's own flag are separate, and both are set here. The text
    // has to be the complete one with its counts, and the node has to exist, since the result of
    // FindText is used unchecked.
    TreeModel& model = *panel.Model();
    panel.View()->expand(model.IndexOf(FindText(model, QString::fromUtf8(pszNode))));
    FindText(model, QString::fromUtf8(pszNode))->SetExpanded(true);
}

// Marks camera channels as playing, as the live pages' model does.
class PlayingModel : public TreeModel
{
public:
    using TreeModel::TreeModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The index is tested before ItemOf is asked for its item. Other roles, other node types
        // and invalid indexes go on to the base model.
        if (role == TreeItemDelegate_PlayingRole && index.isValid()
            && ItemOf(index)->GetBean().lNodeType == TREE_NODE_CAMERA)
            return true;
        return TreeModel::data(index, role);
    }
    static constexpr int TreeItemDelegate_PlayingRole = Qt::UserRole + 1;
};

// Gives the lines Dump prints for cameras: "A Roof" at depth 3 with an empty prefix becomes six
// spaces followed by "A Roof [3]".
QStringList Cameras(const QString& strPrefix, const QStringList& lstNames, int nDepth)
{
    QStringList lst;
    for (const QString& str : lstNames)
        lst << QString(nDepth * 2, QLatin1Char(' ')) + strPrefix + str + QStringLiteral(" [3]");
    return lst;
}

// The expected dump of the demo site for video channels, in tree order. The counts add up from the
// branches: online 8 + 8 + 1 + 8 + 7 + 4 and Roof Overview make 37, and in total 9 + 8 + 9 + 9 + 8
// + 4 and that one camera make 48. A change to the demo site needs the matching change here.
QStringList DemoVideoTree()
{
    const QStringList a{"A Entrance", "A Lobby", "A Corridor 1F", "A Corridor 2F", "A Stairs", "A Elevator Hall",
                        "A Server Room", "A Roof"};
    const QStringList b{"B Entrance", "B Reception", "B Meeting Room", "B Corridor", "B Loading Bay", "B Warehouse",
                        "B Back Door", "B Canteen"};
    const QStringList p{"Parking Gate In", "Parking Gate Out", "Parking Level -1 North", "Parking Level -1 South",
                        "Parking Level -2 North", "Parking Level -2 South", "Parking Ramp", "Parking Pay Station"};
    const QStringList bj{QStringLiteral("大门"), QStringLiteral("前台"), QStringLiteral("办公区一"),
                         QStringLiteral("办公区二"), QStringLiteral("会议室"), QStringLiteral("走廊"),
                         QStringLiteral("仓库"), QStringLiteral("后门")};
    const QStringList sh{QStringLiteral("上海大门"), QStringLiteral("上海大厅"), QStringLiteral("展厅"),
                         QStringLiteral("走廊东"), QStringLiteral("走廊西"), QStringLiteral("机房"),
                         QStringLiteral("停车场入口"), QStringLiteral("周界")};
    QStringList lst;
    lst << "Headquarters(37/48)"
        << "  Building A(8/9)" << "    Lobby(1/1)" << "      Lobby PTZ [3]" << "    NVR Building A(7/8) [2]";
    lst << Cameras(QString(), a, 3);
    lst << "  Building B(8/8)" << "    NVR Building B(8/8) [2]";
    lst << Cameras(QString(), b, 3);
    lst << "  Parking(1/9)" << "    NVR Parking(0/8) [2]";
    lst << Cameras(QString(), p, 3);
    lst << "    Parking Barrier [3]";
    lst << QStringLiteral("  北京分部(8/9)") << QStringLiteral("    朝阳办公区(0/1)") << QStringLiteral("      朝阳前门 [3]")
        << QStringLiteral("    北京录像机(8/8) [2]");
    lst << Cameras(QString(), bj, 3);
    lst << QStringLiteral("  上海分部(7/8)") << QStringLiteral("    上海录像机(7/8) [2]");
    lst << Cameras(QString(), sh, 3);
    // The domain holds its counting cameras directly.
    lst << "  Remote Domain(4/4)";
    // These four cameras also stand under their recorders above, so they are counted twice in the
    // 48.
    lst << "    A Entrance [3]" << "    B Entrance [3]" << "    B Back Door [3]" << QStringLiteral("    大门 [3]");
    lst << "  Roof Overview [3]";
    return lst;
}

// Collects the cameras an operator could reach under the current search filter. Collapsed nodes
// still count as visible; only the model's hidden state matters.
QList<qint64> VisibleCameraIds(const TreeModel& model)
{
    QList<TreeItem*> all;
    model.GetAllItems(all);
    QList<qint64> ids;
    for (const TreeItem* p : qAsConst(all)) {
        // A camera is visible when neither it nor a node above it is hidden. The climb ends at the
        // root item, which has no parent and is not asked. For other node types bVisible starts
        // out false and the climb is skipped.
        bool bVisible = p->GetBean().lNodeType == TREE_NODE_CAMERA;
        for (const TreeItem* q = p; bVisible && q->Parent(); q = q->Parent())
            bVisible = !model.IsHidden(q);
        if (bVisible)
            ids << p->GetBean().varId.toLongLong();
    }
    // Sorted so that the comparison does not depend on the place of a node in the tree. A camera
    // that appears twice gives its id twice.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Reports nCount changes with one event code. With a gap, qWait serves events between the reports,
// so the panel's timers run during the burst; with a gap of 0 the reports follow each other
// directly.
void InjectBurst(int nCount, int nCode, int nGapMs)
{
    for (int i = 0; i < nCount; ++i) {
        svc_test::InjectEvent(CEventBean(nCode, 0, 0, 0), EVENT_GROUP_DEVICE);
        if (nGapMs > 0)
            QTest::qWait(nGapMs); // the reports are spread over time
    }
    // QVERIFY returns from this helper alone; Qt Test records the failure for the test function
    // that called it.
    QVERIFY(svc_test::WaitForEvents());
}

} // namespace

using SiteRows = QJsonArray;

// Qt Test calls init and cleanup around each test function and around each row of a data-driven
// one, so a row never sees the service, the data folder or the forced failures of the row before
// it.
class tst_DevicePanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void demoTree();
    void demoNamesInChinese();
    void demoTreeWithOutputsAndInputs();
    void treeRules_data();
    void treeRules();
    void hooks();
    void channelIconsAndAddresses();
    void failingDeviceLookupLeavesAddressEmpty();
    void chainAsDeepAsASiteAllows();

    void burstCausesOneRebuild();
    void otherCodesChangeNothing();
    void hiddenPanelRebuildsOnShow();
    void refreshTreeCoalesces();
    void serviceChangeReachesTree();
    void keywordSurvivesRebuild();

    void failingQueriesGiveOneNotice();
    void oneFailingQueryShowsItsText();
    void refreshAllFailureShown();
    void refreshAllNeedsConsent();
    void refreshThreadAnswersServiceCode();

    void setModel();
    void clicks_data();
    void clicks();
    void doubleClick();
    void expandButton();
    void checkedIds();
    void currentNode();

    void asyncBuildSwapsInOneTree();
    void asyncPanelDestroyed_data();
    void asyncPanelDestroyed();
    void newerRequestSupersedesRunningBuild();
    void noticesDuringBuildEndInOneRebuild();
    void stateSurvivesAsyncRebuild();
    void keywordTypedDuringBuildApplies();
    void serviceCleanupStopsBuilds();

    void screenshot();

private:
    // Held by pointer so that a test can delete the service early, to check what a panel or its
    // worker leaves behind; cleanup then finds it empty and does nothing.
    std::unique_ptr<Service> m_svc;
};

void tst_DevicePanel::init()
{
    // Creates the holder only. Each test calls Start itself, since it chooses the demo site or a
    // site of its own.
    m_svc.reset(new Service);
}

void tst_DevicePanel::cleanup()
{
    // Runs after the test function has returned, when its local panels have been destroyed and no
    // longer need the service.
    m_svc.reset();
}

// ------------------------------------------------------------------ tree

void tst_DevicePanel::demoTree()
{
    QVERIFY(m_svc->Start());
    TestPanel panel;
    // Decoders (no video channels), the empty domain and the logical
    // folders (no devices) do not appear.
    QCOMPARE(Dump(*panel.Model()), DemoVideoTree());
    // A reset expands the top level only.
    TreeItem* pRoot = panel.Model()->GetRootItem()->Child(0);
    // Child(0) is Headquarters, the only top-level node of the demo tree. It is open, while
    // Building A below it stays closed.
    QVERIFY(panel.View()->isExpanded(panel.Model()->IndexOf(pRoot)));
    QVERIFY(!panel.View()->isExpanded(panel.Model()->IndexOf(pRoot->Child(0))));
}

// Under the Chinese translation the demo's domain shows its Chinese name;
// names the site gives in Chinese or that are not demo names stay as stored.
void tst_DevicePanel::demoNamesInChinese()
{
    // Installed before the service and the panel, so the node texts are made under the
    // translation. As the first local it is also destroyed last.
    test_lang::Chinese oChinese;
    QVERIFY(oChinese.Installed());
    QVERIFY(m_svc->Start());
    TestPanel panel;
    const QStringList lst = Dump(*panel.Model());
    QVERIFY2(lst.contains(QStringLiteral("  远程域(4/4)")), qPrintable(lst.join(QLatin1Char('\n'))));
    // The English name must be gone altogether, not stand beside the translated one.
    QVERIFY(lst.filter(QStringLiteral("Remote Domain")).isEmpty());
    QVERIFY(lst.contains(QStringLiteral("  北京分部(8/9)")));
    QVERIFY(lst.contains(QStringLiteral("      Parking Gate In [3]")));
}

// Organisations as deep as a site may nest them, built without recursion: a
// camera at the top and a device at the bottom, an empty organisation beside
// the second level; counts add up the chain.
void tst_DevicePanel::chainAsDeepAsASiteAllows()
{
    // The depth comes from the site file's own limit, so the test keeps using the deepest chain
    // allowed when that limit changes.
    const int nLevels = CSiteFile::kMaxOrgDepth;
    QJsonArray orgs;
    // Level i has the id 100 + i and the level above as its parent: level 2 is 102 below 101, and
    // level 1 has parent 0, which puts it at the top.
    for (int i = 1; i <= nLevels; ++i)
        orgs << Org(100 + i, i == 1 ? 0 : 100 + i - 1, QStringLiteral("Level %1").arg(i));
    // Hangs below level 1, next to level 2. Having no devices, it must be missing from the
    // expected lines.
    orgs << Org(99, 101, "Empty beside");
    const QJsonArray devices{Dev(20, 100 + nLevels, "Deep NVR", 1, {Chn(1, "Deep on"), Chn(2, "Deep off", 0, 0)}),
                             Dev(21, 101, "Top IPC", 2, {Chn(1, "Top cam")})};
    QVERIFY(m_svc->Start(Site(orgs, devices)));
    TestPanel panel;
    QStringList lstExpected;
    // From level 2 down the sole device is Deep NVR with one of two channels online, hence 1/2.
    // Level 1 adds the single online channel of Top IPC: 1/2 and 1/1 make 2/3.
    for (int i = 1; i <= nLevels; ++i)
        lstExpected << QString((i - 1) * 2, QLatin1Char(' '))
                           + (i == 1 ? QStringLiteral("Level 1(2/3)") : QStringLiteral("Level %1(1/2)").arg(i));
    // The recorder keeps its node; the camera's channel stands alone.
    const QString strBottom(nLevels * 2, QLatin1Char(' '));
    lstExpected << strBottom + QStringLiteral("Deep NVR(1/2) [2]") << strBottom + QStringLiteral("  Deep on [3]")
                << strBottom + QStringLiteral("  Deep off [3]");
    // A direct child of level 1 and yet the last line, because sub-organisations are listed before
    // the devices beside them.
    lstExpected << QStringLiteral("  Top cam [3]");
    QCOMPARE(Dump(*panel.Model()), lstExpected);
}

void tst_DevicePanel::demoTreeWithOutputsAndInputs()
{
    QVERIFY(m_svc->Start());
    TestPanel panel({CHANNEL_TYPE_VIDEO, CHANNEL_TYPE_DECODER_OUTPUT, CHANNEL_TYPE_LOCAL_INPUT_2});
    const TreeModel& model = *panel.Model();
    // The control room's 15/16 comes on top of the 37/48 of the video tree, which gives 52/64. Its
    // own figure is the sum of the two decoders below, 5/6 and 10/10.
    QVERIFY(FindText(model, "Headquarters(52/64)"));
    QVERIFY(FindText(model, "Control Room(15/16)"));
    // The offline input with no signal state is left out and not counted.
    TreeItem* pDec1 = FindText(model, "Decoder 1(5/6)");
    TreeItem* pDec2 = FindText(model, "Decoder 2(10/10)");
    QVERIFY(pDec1 && pDec2);
    QVERIFY(FindText(model, "Decoder 1 Input VGA"));
    QVERIFY(!FindText(model, "Decoder 2 Input DVI"));
    QCOMPARE(FindText(model, "Decoder 2 Input SDI")->GetBean().lNodeType, int(TREE_NODE_LOCAL_INPUT));
    QCOMPARE(FindText(model, "Decoder 1 Output 3")->GetBean().lNodeType, int(TREE_NODE_DECODER_OUTPUT));
    // Channels of all kinds of a device gather under it.
    QCOMPARE(pDec1->ChildCount(), 6);
    // The offline type-8 inputs have no node type: never shown.
    QVERIFY(!FindText(model, "Decoder 1 HDMI In 1"));
}

// Each row pairs a site with the complete dump expected of it. The panel in treeRules shows video
// channels and one kind of local input, so a row may use either.
void tst_DevicePanel::treeRules_data()
{
    QTest::addColumn<QJsonObject>("site");
    QTest::addColumn<QStringList>("tree");

    // A single organisation with an id other than 1, since 1 is shown as "root" whatever its
    // stored name.
    const QJsonArray one{Org(5, 0, "Site")};
    QTest::newRow("kind 2 with one camera hangs under its organisation")
        << Site(one, {Dev(20, 5, "IPC", 2, {Chn(1, "Cam")})}) << QStringList{"Site(1/1)", "  Cam [3]"};
    QTest::newRow("kind 2 with two cameras gets a device node")
        << Site(one, {Dev(20, 5, "IPC", 2, {Chn(1, "C1"), Chn(2, "C2")})})
        << QStringList{"Site(2/2)", "  IPC(2/2) [2]", "    C1 [3]", "    C2 [3]"};
    QTest::newRow("kind 1 with one channel keeps its node")
        << Site(one, {Dev(20, 5, "NVR", 1, {Chn(1, "C1")})})
        << QStringList{"Site(1/1)", "  NVR(1/1) [2]", "    C1 [3]"};
    QTest::newRow("cloud device with one channel keeps its node")
        << Site(one, {Dev(20, 5, "Cloud", 36869, {Chn(1, "C1")})})
        << QStringList{"Site(1/1)", "  Cloud(1/1) [2]", "    C1 [3]"};
    // The emptiness passes upwards: the recorder has no channels, so Leaf holds nothing, then Mid,
    // then Top, and no line is left.
    QTest::newRow("device without channels and empty organisations vanish")
        << Site({Org(5, 0, "Top"), Org(6, 5, "Mid"), Org(7, 6, "Leaf")}, {Dev(20, 7, "NVR", 1, {})})
        << QStringList{};
    QTest::newRow("organisation 1 reads root")
        << Site({Org(1, 0, "Headquarters")}, {Dev(20, 1, "IPC", 2, {Chn(1, "Cam")})})
        << QStringList{"root(1/1)", "  Cam [3]"};
    // The three inputs differ in status and signal. A is offline with signal 0 and is dropped from
    // the lines and the count; B is offline but has signal 2 and stays; C is online and stays with
    // signal 0. One online of two shown gives 1/2.
    QTest::newRow("offline inputs: without signal state absent, with one present")
        << Site(one, {Dev(20, 5, "Dec", 4,
                          {Chn(201, "A", 10, 0, 0), Chn(202, "B", 10, 0, 2), Chn(203, "C", 10, 1, 0)})})
        << QStringList{"Site(1/2)", "  Dec(1/2) [2]", "    B [18]", "    C [18]"};
    QTest::newRow("two of three online")
        << Site(one, {Dev(20, 5, "NVR", 1, {Chn(1, "C1"), Chn(2, "C2", 0, 0), Chn(3, "C3")})})
        << QStringList{"Site(2/3)", "  NVR(2/3) [2]", "    C1 [3]", "    C2 [3]", "    C3 [3]"};
    // Both channels are stored with status 1, but the device's status 0 outweighs it, so the count
    // is 0/2.
    QTest::newRow("offline device: its channels are offline")
        << Site(one, {Dev(20, 5, "NVR", 1, {Chn(1, "C1"), Chn(2, "C2")}, 0)})
        << QStringList{"Site(0/2)", "  NVR(0/2) [2]", "    C1 [3]", "    C2 [3]"};
    // The domain follows the order of its own list, which names channel 2 first, so C2 precedes C1
    // there while the recorder shows them by number. Both places count the same pair, each as 1/2.
    QTest::newRow("domain lists its channels without devices")
        << Site({Org(5, 0, "Domain", ORG_TYPE_DOMAIN, false, {Filed(20, 2), Filed(20, 1)}), Org(6, 0, "Store")},
                {Dev(20, 6, "NVR", 1, {Chn(1, "C1"), Chn(2, "C2", 0, 0)})})
        << QStringList{"Domain(1/2)", "  C2 [3]", "  C1 [3]", "Store(1/2)", "  NVR(1/2) [2]", "    C1 [3]",
                       "    C2 [3]"};
    // The device of Top is given first in the site, yet Sub comes first in the tree. Top's 2/3 is
    // the 1/2 of Sub and the 1/1 of its own camera.
    QTest::newRow("sub-organisations before devices, counts add up")
        << Site({Org(5, 0, "Top"), Org(6, 5, "Sub")},
                {Dev(20, 5, "IPC", 2, {Chn(1, "Own")}), Dev(21, 6, "NVR", 1, {Chn(1, "S1"), Chn(2, "S2", 0, 0)})})
        << QStringList{"Top(2/3)", "  Sub(1/2)", "    NVR(1/2) [2]", "      S1 [3]", "      S2 [3]", "  Own [3]"};
}

void tst_DevicePanel::treeRules()
{
    QFETCH(QJsonObject, site);
    QFETCH(QStringList, tree);
    QVERIFY(m_svc->Start(site));
    TestPanel panel({CHANNEL_TYPE_VIDEO, CHANNEL_TYPE_LOCAL_INPUT_2});
    QCOMPARE(Dump(*panel.Model()), tree);
}

void tst_DevicePanel::hooks()
{
    // Four devices, each for one case of the hooks: 20 loses a channel, 21 would normally show its
    // camera without a node, 22 is rejected, and 23 has no channels and would normally vanish.
    const QJsonObject site = Site(
        {Org(5, 0, "Domain", ORG_TYPE_DOMAIN, false, {Filed(20, 1), Filed(20, 2), Filed(20, 3), Filed(20, 4)}),
         Org(6, 0, "Store")},
        {Dev(20, 6, "NVR", 1, {Chn(1, "C1"), Chn(2, "C2"), Chn(3, "C3"), Chn(4, "C4", 0, 0)}),
         Dev(21, 6, "Cam", 2, {Chn(1, "Solo")}), Dev(22, 6, "Gone", 1, {Chn(1, "G1")}),
         Dev(23, 6, "Empty", 16, {})});
    QVERIFY(m_svc->Start(site));
    TestPanel panel;
    panel.setRejectDev = {22};
    panel.setForceDev = {21, 23};
    panel.setRejectChn = {QStringLiteral("C2")};
    panel.strStatusIconFor = QStringLiteral("C3");
    panel.bButtons = true;
    // The constructor's build ran with empty hooks, so the tree is built again now that they are
    // set.
    panel.ResetTree();
    // The domain counts every channel of its list, also the rejected one; a
    // device counts the channels it shows. A forced device keeps its node,
    // also without channels.
    QCOMPARE(Dump(*panel.Model()), (QStringList{"Domain(3/4)", "  C1 [3]", "  C3 [3]", "  C4 [3]", "Store(3/4)",
                                                "  NVR(2/3) [2]", "    C1 [3]", "    C3 [3]", "    C4 [3]",
                                                "  Cam(1/1) [2]", "    Solo [3]", "  Empty(0/0) [2]"}));
    // C3 stands under the domain and under the recorder. Whichever node is found went through the
    // same hooks, so either one serves for the checks.
    const TreeItem* pC3 = FindText(*panel.Model(), "C3");
    QCOMPARE(pC3->GetOverlayIcons(), QStringList{":/pic/status/playing_sign.png"});
    QCOMPARE(pC3->GetButtons(), (QList<QPair<int, QString>>{{0, ":/pic/tree/add_normal.png"}}));
    QCOMPARE(pC3->GetHoverIcons(), QStringList{":/pic/tree/add_active.png"});
    const TreeItem* pNvr = FindText(*panel.Model(), "NVR(2/3)");
    QCOMPARE(pNvr->GetButtons(), (QList<QPair<int, QString>>{{2, ":/pic/tree/menu_normal.png"}}));
    // A device node carries the plain device id from the site, where a camera node carries a
    // channel id made by MakeChnId.
    QCOMPARE(pNvr->GetBean().varId.toLongLong(), qint64(20));
    QCOMPARE(pNvr->GetIcon(), QStringLiteral(":/pic/tree_node/dev_nvr.png"));
    QCOMPARE(FindText(*panel.Model(), "Empty(0/0)")->GetIcon(), QStringLiteral(":/pic/tree_node/dev_ec.png"));
    QCOMPARE(FindText(*panel.Model(), "Domain(3/4)")->GetIcon(), QStringLiteral(":/pic/tree_node/group_new_domain.png"));
    QCOMPARE(FindText(*panel.Model(), "Domain(3/4)")->GetBean().nKind, int(ORG_TYPE_DOMAIN));
}

void tst_DevicePanel::channelIconsAndAddresses()
{
    QVERIFY(m_svc->Start());
    TestPanel panel;
    QList<TreeItem*> all;
    panel.Model()->GetAllItems(all);
    // Checked after the loop, so that a tree without cameras cannot pass by comparing nothing.
    int nChannels = 0;
    for (const TreeItem* p : qAsConst(all)) {
        if (p->GetBean().lNodeType != TREE_NODE_CAMERA)
            continue;
        ++nChannels;
        // The icon and address the service gives for that very channel.
        CChannelBean chn;
        // The service is asked again by the id stored in the node, which also checks that the id
        // leads back to the right channel.
        QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(p->GetBean().varId.toLongLong(), chn), 0);
        QCOMPARE(p->GetIcon(), TxtRc::ResourceIconPath(chn));
        CDeviceBean dev;
        QCOMPARE(CServiceManager::GetInstance()->DevGetElement(chn.nDevId, dev), 0);
        QCOMPARE(p->GetBean().varExtra.toString(), QString::fromStdString(dev.strIp));
        QCOMPARE(p->GetBean().nState, chn.nStatus);
    }
    QCOMPARE(nChannels, 48); // 4 of them twice: the domain holds them too
    // Offline and PTZ channels have icons of their own.
    QCOMPARE(FindText(*panel.Model(), "A Roof")->GetIcon(), QStringLiteral(":/pic/tree_node/chn_video_offline.png"));
    QCOMPARE(FindText(*panel.Model(), "A Entrance")->GetIcon(), QStringLiteral(":/pic/tree_node/chn_video_ptz.png"));
    QCOMPARE(FindText(*panel.Model(), "NVR Parking(0/8)")->GetIcon(),
             QStringLiteral(":/pic/tree_node/dev_nvr_offline.png"));
}

void tst_DevicePanel::failingDeviceLookupLeavesAddressEmpty()
{
    // The domain comes first: its channels' device has not been seen yet.
    QVERIFY(m_svc->Start(Site({Org(5, 0, "Domain", ORG_TYPE_DOMAIN, false, {Filed(20, 1)}), Org(6, 0, "Store")},
                              {Dev(20, 6, "NVR", 1, {Chn(1, "C1"), Chn(2, "C2")})})));
    TestPanel panel;
    QCOMPARE(FindText(*panel.Model(), "C1")->GetBean().varExtra.toString(), QStringLiteral("192.0.2.20"));
    // Given without a count, so every DevGetElement call fails until the failures are cleared,
    // here by the destructor of Service.
    svc_test::FailOperation("DevGetElement", SVC_ERR_TIMEOUT);
    panel.ResetTree();
    // Not reported, not fatal: the address is simply missing.
    QCOMPARE(Dump(*panel.Model()), (QStringList{"Domain(1/1)", "  C1 [3]", "Store(2/2)", "  NVR(2/2) [2]",
                                                "    C1 [3]", "    C2 [3]"}));
    QVERIFY(FindText(*panel.Model(), "C1")->GetBean().varExtra.toString().isEmpty());
}

// -------------------------------------------------------------- refreshes

void tst_DevicePanel::burstCausesOneRebuild()
{
    QVERIFY(m_svc->Start());
    TestPanel panel;
    QVERIFY(ShowExposed(panel));
    QTest::qWait(30); // the show's own check finds nothing pending
    // The panel has already built during construction, so only the difference from here on counts.
    const int nBefore = panel.nBuilds;
    QSignalSpy spy(&panel, &DevicePanel::tree_refresh);

    // Twenty reports within 300 ms.
    InjectBurst(10, EVENT_DEVICES_CHANGED, 15);
    InjectBurst(10, EVENT_CHANNELS_CHANGED, 15);
    // Started after the last 15 ms gap, so the measured time can be slightly shorter than the two
    // delays of 500 ms together. The limit of 900 ms leaves room for that.
    QElapsedTimer sinceLast;
    sinceLast.start();
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 4000);
    // 500 ms after the last report, then the 500 ms of the refresh.
    QVERIFY2(sinceLast.elapsed() >= 900, qPrintable(QString::number(sinceLast.elapsed())));
    // Longer than one 500 ms refresh delay, so a second rebuild that had already been asked for
    // would show up.
    test_wait::StaysStill(700);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(panel.nBuilds, nBefore + 1);
    QVERIFY(!panel.Pending());
}

void tst_DevicePanel::otherCodesChangeNothing()
{
    QVERIFY(m_svc->Start());
    TestPanel panel;
    QVERIFY(ShowExposed(panel));
    QTest::qWait(30); // the show's own check runs first and finds nothing pending
    const int nBefore = panel.nBuilds;
    for (int nCode : {int(EVENT_DEVICE_STATUS), int(EVENT_ORGS_CHANGED), int(EVENT_DEVICE_LINKAGE_CHANGED), 119})
        InjectBurst(1, nCode, 0);
    // A report leads to a rebuild after about 1000 ms, two delays of 500 ms, so waiting 1200 ms is
    // enough to catch one that should not happen.
    test_wait::StaysStill(1200);
    QCOMPARE(panel.nBuilds, nBefore);
    QVERIFY(!panel.Pending());
}

void tst_DevicePanel::hiddenPanelRebuildsOnShow()
{
    QVERIFY(m_svc->Start());
    TestPanel panel;
    const int nBefore = panel.nBuilds;
    // The panel has not been shown yet, so the reports can only mark it.
    InjectBurst(5, EVENT_DEVICES_CHANGED, 0);
    test_wait::StaysStill(50);
    // Marked, but no service query while hidden.
    QVERIFY(panel.Pending());
    QCOMPARE(panel.nBuilds, nBefore);

    // Showing the panel turns the five reports into a single rebuild and clears the mark.
    panel.show();
    QTRY_COMPARE_WITH_TIMEOUT(panel.nBuilds, nBefore + 1, 1000);
    QVERIFY(!panel.Pending());
    // Hidden and shown again with nothing pending: no rebuild.
    panel.hide();
    panel.show();
    test_wait::StaysStill(100);
    QCOMPARE(panel.nBuilds, nBefore + 1);
}

void tst_DevicePanel::refreshTreeCoalesces()
{
    QVERIFY(m_svc->Start());
    TestPanel panel;
    const int nBefore = panel.nBuilds;
    // Unlike a change report, RefreshTree leads to a rebuild even while the panel is hidden, as it
    // is throughout this test. Three calls within one delay end in one build.
    panel.RefreshTree();
    panel.RefreshTree();
    panel.RefreshTree();
    QVERIFY(panel.Pending());
    QTRY_COMPARE_WITH_TIMEOUT(panel.nBuilds, nBefore + 1, 2000);
    // Beyond the 500 ms delay of a refresh, so a build for the second or third call would have
    // appeared by now.
    test_wait::StaysStill(600);
    QCOMPARE(panel.nBuilds, nBefore + 1);
}

void tst_DevicePanel::serviceChangeReachesTree()
{
    QVERIFY(m_svc->Start());
    TestPanel panel;
    // The panel has to be on the screen: a hidden one would only note the change and keep its old
    // tree.
    QVERIFY(ShowExposed(panel));
    QVERIFY(FindText(*panel.Model(), "NVR Parking(0/8)"));
    // The parking recorder comes online: the library reports 33 and 34.
    QCOMPARE(svc_test::SetDeviceStatus(103, 1), 0);
    // The counts are part of a node's text, so finding the new text proves the rebuild. All eight
    // channels come online with the recorder, which lifts Headquarters from 37 to 45.
    QTRY_VERIFY_WITH_TIMEOUT(FindText(*panel.Model(), "NVR Parking(8/8)"), 4000);
    QVERIFY(FindText(*panel.Model(), "Headquarters(45/48)"));
    QCOMPARE(FindText(*panel.Model(), "NVR Parking(8/8)")->GetIcon(), QStringLiteral(":/pic/tree_node/dev_nvr.png"));
}

void tst_DevicePanel::keywordSurvivesRebuild()
{
    QVERIFY(m_svc->Start());
    TestPanel panel;
    panel.show();
    // Key events need a line edit with the focus, and a widget gets the focus only in an active
    // window.
    QApplication::setActiveWindow(&panel);
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    auto* pEdit = panel.findChild<SearchEdit*>()->findChild<QLineEdit*>();
    pEdit->setFocus();
    QTest::keyClicks(pEdit, QStringLiteral("lobby"));
    QCOMPARE(panel.findChild<SearchEdit*>()->GetText(), QStringLiteral("lobby"));
    // MakeChnId takes the channel number first and the device second: these are Lobby PTZ, channel
    // 1 of device 201, and A Lobby, channel 2 of device 101. The lower-case keyword finds both.
    const QList<qint64> lobby{MakeChnId(1, 201), MakeChnId(2, 101)}; // ascending
    QCOMPARE(VisibleCameraIds(*panel.Model()), lobby);

    // A rebuild after a report keeps the keyword and its filter.
    InjectBurst(1, EVENT_CHANNELS_CHANGED, 0);
    // Created after the report and still in time, because the rebuild follows only when the delays
    // have passed in the event loop.
    QSignalSpy spy(&panel, &DevicePanel::tree_refresh);
    QVERIFY(spy.wait(3000));
    QCOMPARE(VisibleCameraIds(*panel.Model()), lobby);
    QCOMPARE(panel.findChild<SearchEdit*>()->GetText(), QStringLiteral("lobby"));

    // New channel kinds start afresh: empty box, whole tree.
    panel.SetChnType(CHANNEL_TYPE_VIDEO, 0);
    QVERIFY(panel.findChild<SearchEdit*>()->GetText().isEmpty());
    // All 48 camera nodes are visible again, among them the four that the domain repeats.
    QCOMPARE(VisibleCameraIds(*panel.Model()).size(), 48);
}

// ---------------------------------------------------------------- failures

void tst_DevicePanel::failingQueriesGiveOneNotice()
{
    QVERIFY(m_svc->Start());
    TestPanel panel;
    Notices notices;
    svc_test::FailOperation("OrgGetDevList", SVC_ERR_SERVER_BUSY);
    panel.ResetTree();
    // Every top-level organisation failed (Headquarters and the five
    // logical folders): each is left out, and one notice says so.
    QVERIFY(Dump(*panel.Model()).isEmpty());
    QCOMPARE(notices.Count(), 1);
    QCOMPARE(notices.Shown().value(0),
             QStringLiteral("6 queries failed: %1").arg(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_BUSY)));

    // The next rebuild that works shows the tree and no further notice.
    svc_test::ClearFailures();
    // The failures are counted for each build, so a build without any starts from zero and stays
    // quiet.
    panel.ResetTree();
    QCOMPARE(Dump(*panel.Model()), DemoVideoTree());
    QCOMPARE(notices.Count(), 1);
}

void tst_DevicePanel::oneFailingQueryShowsItsText()
{
    QVERIFY(m_svc->Start());
    TestPanel panel;
    Notices notices;
    // The top-level query fails: the tree stays empty.
    svc_test::FailOperation("OrgGetOrgList", SVC_ERR_TIMEOUT, 1);
    // The failure was set with a count of 1 and is used up by this build. A single failure is
    // shown with its plain text, without the "queries failed" wording that several get.
    panel.ResetTree();
    QVERIFY(Dump(*panel.Model()).isEmpty());
    QCOMPARE(notices.Count(), 1);
    QCOMPARE(notices.Shown().value(0), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT));

    // Channel queries fail silently: the devices then have no channels.
    svc_test::FailOperation("DevGetChannelList", SVC_ERR_TIMEOUT);
    svc_test::FailOperation("OrgGetExtChnList", SVC_ERR_TIMEOUT); // the domain's own channels
    panel.ResetTree();
    // A device without channels gets no node and an organisation without devices none either, so
    // failing channel queries empty the whole tree. The notice count stays at the one from before.
    QVERIFY(Dump(*panel.Model()).isEmpty());
    QCOMPARE(notices.Count(), 1);
}

void tst_DevicePanel::refreshAllFailureShown()
{
    QVERIFY(m_svc->Start());
    TestPanel panel;
    panel.show();
    Notices notices;
    svc_test::FailOperation("DevRefreshAll", SVC_ERR_SERVER_BUSY);
    // Arranged before the click, because the slot opens a modal box and does not return until it
    // is answered.
    AnswerNextBox(true);
    QVERIFY(QMetaObject::invokeMethod(&panel, "slotClickRefresh"));
    // The refresh runs as a task beside the event loop, so its failure arrives some time after the
    // slot has returned.
    QTRY_COMPARE_WITH_TIMEOUT(notices.Count(), 1, 3000);
    QCOMPARE(notices.Shown().value(0), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_BUSY));
    // Waits for the task to end before the panel, a local, is destroyed.
    QTRY_VERIFY(!panel.IsTaskRunning());
}

void tst_DevicePanel::refreshAllNeedsConsent()
{
    QVERIFY(m_svc->Start());
    TestPanel panel;
    panel.show();
    Notices notices;
    // Used as a probe: exactly one call will fail. Had the panel called the service, that failure
    // would be spent and the direct call at the end would not get it.
    svc_test::FailOperation("DevRefreshAll", SVC_ERR_SERVER_BUSY, 1);
    AnswerNextBox(false);
    QVERIFY(QMetaObject::invokeMethod(&panel, "slotClickRefresh"));
    // Checked as soon as the slot returns: after a refusal no task may have been started.
    QVERIFY(!panel.IsTaskRunning());
    test_wait::StaysStill(50);
    QCOMPARE(notices.Count(), 0);
    // The service was not asked: the one forced failure is still there.
    QCOMPARE(CServiceManager::GetInstance()->DevRefreshAll(), int(SVC_ERR_SERVER_BUSY));
}

void tst_DevicePanel::refreshThreadAnswersServiceCode()
{
    QVERIFY(m_svc->Start());
    {
        RefreshDeviceThread thread(0);
        thread.start();
        QVERIFY(thread.wait(3000));
        QCOMPARE(thread.GetResult(), 0);
    }
    {
        svc_test::FailOperation("DevRefreshAll", SVC_ERR_TIMEOUT);
        RefreshDeviceThread thread; // no pause after a refusal
        QElapsedTimer timer;
        timer.start();
        thread.start();
        QVERIFY(thread.wait(3000));
        QCOMPARE(thread.GetResult(), int(SVC_ERR_TIMEOUT));
        // Finishing sooner than the pause lasts shows that the pause was left out.
        QVERIFY(timer.elapsed() < RefreshDeviceThread::kPauseMs);
    }
    {
        // A stop request cuts the pause short.
        svc_test::ClearFailures();
        RefreshDeviceThread thread;
        // start returns at once, so the stop request may come before the thread has reached its
        // pause. The test expects a quick end with the service's 0 in either case.
        thread.start();
        thread.OnSetStop(true);
        QVERIFY(thread.wait(1000));
        QCOMPARE(thread.GetResult(), 0);
    }
}

// ------------------------------------------------------------ interaction

void tst_DevicePanel::setModel()
{
    QVERIFY(m_svc->Start());
    TestPanel panel;
    // A QPointer turns null when its object is deleted, which shows below that SetModel deletes
    // the model it replaces.
    QPointer<TreeModel> pOld = panel.Model();
    // A null model is ignored and the current one stays in place.
    panel.SetModel(nullptr);
    QCOMPARE(panel.Model(), pOld.data());

    // Created without a parent. The test never deletes it, since the panel takes it over in
    // SetModel.
    auto* pNew = new PlayingModel(nullptr, false);
    panel.SetModel(pNew);
    QVERIFY(pOld.isNull());
    QCOMPARE(panel.Model(), static_cast<TreeModel*>(pNew));
    QCOMPARE(panel.View()->model(), static_cast<QAbstractItemModel*>(pNew));
    QCOMPARE(pNew->GetView(), static_cast<QTreeView*>(panel.View()));

    // A new model starts without nodes; the panel fills it on the next build.
    panel.ResetTree();
    QCOMPARE(Dump(*pNew), DemoVideoTree());
    const QModelIndex idx = pNew->IndexOf(FindText(*pNew, "A Lobby"));
    QCOMPARE(panel.View()->model()->data(idx, PlayingModel::TreeItemDelegate_PlayingRole).toBool(), true);

    QSignalSpy spy(&panel, &DevicePanel::check_changed);
    // Changing a check state must reach check_changed through the new model, so SetModel has to
    // connect the signals again as well.
    pNew->setData(idx, int(Qt::Checked), Qt::CheckStateRole);
    QCOMPARE(spy.count(), 1);
}

void tst_DevicePanel::clicks_data()
{
    // The button is the number the view reports with a click. The signal names must equal the keys
    // of the map in clicks(), which picks the spy by name.
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("signal"); // the one expected, empty for none

    QTest::newRow("add favourite") << 0 << "open_collect_dialog";
    QTest::newRow("delete favourite") << 1 << "del_collect_chn";
    QTest::newRow("refresh") << 2 << "refresh_device_chn";
    QTest::newRow("refreshing") << 3 << "";
    QTest::newRow("more") << 5 << "sigEditMoreChange";
    QTest::newRow("beside the buttons") << -1 << "";
}

void tst_DevicePanel::clicks()
{
    QFETCH(int, button);
    QFETCH(QString, signal);
    QVERIFY(m_svc->Start());
    TestPanel panel;
    QSignalSpy open(&panel, &DevicePanel::open_collect_dialog);
    QSignalSpy del(&panel, &DevicePanel::del_collect_chn);
    QSignalSpy refresh(&panel, &DevicePanel::refresh_device_chn);
    QSignalSpy more(&panel, &DevicePanel::sigEditMoreChange);
    QSignalSpy sel(&panel, &DevicePanel::sel_changed);
    QSignalSpy selOrg(&panel, &DevicePanel::sigSelChanged);

    QModelIndex idx = panel.Model()->IndexOf(FindText(*panel.Model(), "A Lobby"));
    // The view's signal is emitted directly, so the test needs no mouse position and covers
    // numbers without a drawn button, such as -1.
    emit panel.View()->click_left_button(button, idx);
    const qint64 lId = MakeChnId(2, 101);
    const QMap<QString, QSignalSpy*> spies{
        {"open_collect_dialog", &open}, {"del_collect_chn", &del}, {"refresh_device_chn", &refresh},
        {"sigEditMoreChange", &more}};
    // Goes through all four spies, not just the named one: the expected signal must come once and
    // the other three not at all. With an empty name none may come.
    for (auto it = spies.begin(); it != spies.end(); ++it) {
        QCOMPARE(it.value()->count(), it.key() == signal ? 1 : 0);
        if (it.key() == signal)
            QCOMPARE(it.value()->at(0).at(0).toLongLong(), lId);
    }
    if (signal == QLatin1String("sigEditMoreChange"))
        QCOMPARE(more.at(0).at(1).toString(), QStringLiteral("A Lobby"));
    // Selection is reported whatever the button was, also for a click beside the buttons.
    QCOMPARE(sel.count(), 1);
    QCOMPARE(selOrg.count(), 1);
    QCOMPARE(selOrg.at(0).at(0).toLongLong(), lId);

    // No node behind the index: nothing at all.
    QModelIndex none;
    emit panel.View()->click_left_button(button, none);
    QCOMPARE(sel.count(), 1);
}

void tst_DevicePanel::doubleClick()
{
    QVERIFY(m_svc->Start());
    TestPanel panel;
    QSignalSpy play(&panel, &DevicePanel::sigDoublePlayToSelScreen);
    QSignalSpy sel(&panel, &DevicePanel::sel_changed);
    QModelIndex idxCam = panel.Model()->IndexOf(FindText(*panel.Model(), "B Canteen"));
    QModelIndex idxDev = panel.Model()->IndexOf(FindText(*panel.Model(), "NVR Building B(8/8)"));
    // Both nodes count as selected, but only the camera asks to be played: two sel_changed and one
    // play signal. B Canteen is the eighth channel of device 102.
    emit panel.View()->mouse_double_click(idxCam);
    emit panel.View()->mouse_double_click(idxDev);
    QCOMPARE(play.count(), 1);
    QCOMPARE(play.at(0).at(0).toLongLong(), MakeChnId(8, 102));
    QCOMPARE(sel.count(), 2);
}

void tst_DevicePanel::expandButton()
{
    QVERIFY(m_svc->Start());
    TestPanel panel;
    panel.show();
    TreeModel& model = *panel.Model();
    TreeItem* pRoot = model.GetRootItem()->Child(0);
    TreeItem* pNvr = FindText(model, "NVR Building A(7/8)");
    // The state is 2 after a reset, neither all collapsed (0) nor all expanded (1). The button
    // shows as checked in this mixed state, so its first click collapses.
    QCOMPARE(panel.ExpandState(), 2);
    QVERIFY(panel.ExpandButton()->isChecked());

    panel.ExpandButton()->click(); // collapse all
    QCOMPARE(panel.ExpandState(), 0);
    QVERIFY(!panel.View()->isExpanded(model.IndexOf(pRoot)));
    panel.ExpandButton()->click(); // expand all
    QCOMPARE(panel.ExpandState(), 1);
    QVERIFY(panel.View()->isExpanded(model.IndexOf(pNvr)));
    QVERIFY(pNvr->IsExpanded());

    // The user collapses the only top-level node: the button follows
    // without collapsing anything else.
    panel.View()->collapse(model.IndexOf(pRoot));
    // collapse() called from code is not an operator's click, so the view's signal is sent by hand
    // to make the panel look at the top-level nodes again.
    emit panel.View()->check_expanded();
    QCOMPARE(panel.ExpandState(), 0);
    QVERIFY(!panel.ExpandButton()->isChecked());
    // The recorder is still expanded beneath its collapsed ancestor, which shows that the panel
    // only changed its button and did not run a collapse of its own.
    QVERIFY(panel.View()->isExpanded(model.IndexOf(pNvr)));

    // A rebuild keeps an all-collapsed tree collapsed.
    panel.ExpandButton()->click();
    // The state was 0, so the first click expands everything and this one collapses it again. Now
    // the tree is fully collapsed, not just at its top.
    panel.ExpandButton()->click();
    QCOMPARE(panel.ExpandState(), 0);
    QSignalSpy spy(&panel, &DevicePanel::tree_refresh);
    panel.RefreshTree();
    QVERIFY(spy.wait(2000));
    // The top node is fetched anew, because the rebuild replaced the items and pRoot belongs to
    // the old tree.
    QVERIFY(!panel.View()->isExpanded(model.IndexOf(model.GetRootItem()->Child(0))));
}

void tst_DevicePanel::checkedIds()
{
    QVERIFY(m_svc->Start());
    TestPanel panel({CHANNEL_TYPE_VIDEO}, true);
    Notices notices;
    // Starts with a stray id to show that the list is emptied even when the call finds nothing and
    // answers false.
    QList<qint64> lst{42};
    QVERIFY(!panel.GetCheckedChnIds(lst, false, true));
    QVERIFY(lst.isEmpty());
    QCOMPARE(notices.Count(), 0);
    // The second argument decides whether an empty selection is reported to the operator; with
    // false the call just above stayed quiet.
    QVERIFY(!panel.GetCheckedChnIds(lst, true, true));
    QCOMPARE(notices.Shown(), QStringList{"Please select at least one channel."});
    QVERIFY(!panel.GetCheckedDevIds(lst, true));
    QCOMPARE(notices.Count(), 2);

    // All channels of the Building B recorder and one of the Parking one.
    QList<qint64> lstWanted;
    for (int i = 1; i <= 8; ++i)
        lstWanted << MakeChnId(i, 102);
    lstWanted << MakeChnId(3, 103);
    panel.SetCheckedIds(lstWanted, TREE_NODE_CAMERA);
    QVERIFY(panel.GetCheckedChnIds(lst, true, true));
    QCOMPARE(lst, lstWanted); // tree order
    QVERIFY(panel.GetCheckedDevIds(lst, true));
    // Only the recorder with all eight channels checked counts as a checked device; 103 has one of
    // eight and is left out.
    QCOMPARE(lst, QList<qint64>{102});
    QCOMPARE(notices.Count(), 2);

    panel.UncheckAll();
    QVERIFY(!panel.GetCheckedChnIds(lst, false, true));
}

void tst_DevicePanel::currentNode()
{
    QVERIFY(m_svc->Start());
    TestPanel panel;
    QCOMPARE(panel.GetCurrentId(TREE_NODE_CAMERA), qint64(-1));
    // The id -1 selects nothing, the same value GetCurrentId gives when there is no current node.
    panel.OnSetSelectChn(-1);
    QCOMPARE(panel.GetCurrentId(TREE_NODE_CAMERA), qint64(-1));
    panel.OnSetSelectChn(MakeChnId(5, 104));
    QCOMPARE(panel.GetCurrentId(TREE_NODE_CAMERA), MakeChnId(5, 104));
    // The current node is a camera, and GetCurrentId answers only for the type asked, so for
    // devices the result is -1 again.
    QCOMPARE(panel.GetCurrentId(TREE_NODE_DEVICE), qint64(-1));
}

// ------------------------------------------------------ asynchronous build

void tst_DevicePanel::asyncBuildSwapsInOneTree()
{
    QVERIFY(m_svc->Start());
    AsyncPanel panel;
    QSignalSpy ready(&panel, &DevicePanel::tree_refresh);
    // The constructor asked twice (InitTree, SetChnTypes): the first build
    // was superseded before it could report.
    QVERIFY(panel.IsBuilding());
    // Nothing is shown in parts: the model stays empty until the finished tree is taken over in
    // the event loop, which has not run since construction.
    QVERIFY(Dump(*panel.Model()).isEmpty());
    QVERIFY(ready.wait(10000));
    QVERIFY(!panel.IsBuilding());
    QCOMPARE(Dump(*panel.Model()), DemoVideoTree());
    QCOMPARE(ready.count(), 1);
    // Both requests of the constructor reached BuildTree, but only the second produced a tree and
    // a tree_refresh.
    QCOMPARE(panel.nBuilds.load(), 2);
    // A reset expands the top level only.
    TreeItem* pRoot = panel.Model()->GetRootItem()->Child(0);
    QVERIFY(panel.View()->isExpanded(panel.Model()->IndexOf(pRoot)));
    QVERIFY(!panel.View()->isExpanded(panel.Model()->IndexOf(pRoot->Child(0))));
}

void tst_DevicePanel::asyncPanelDestroyed_data()
{
    QTest::addColumn<int>("when");
    // The numbers select the moment in asyncPanelDestroyed: values below 2 hold a second build, 2
    // uses the first one, and 3 takes the panel class without overrides.
    QTest::newRow("while its build waits") << 0;
    QTest::newRow("while its build runs") << 1;
    QTest::newRow("with its build's report queued") << 2;
    QTest::newRow("base hooks, while its build runs") << 3;
}

void tst_DevicePanel::asyncPanelDestroyed()
{
    QFETCH(int, when);
    QVERIFY(m_svc->Start());
    if (when == 3) {
        auto* pBare = new BareAsyncPanel;
        QVERIFY(pBare->IsBuilding());
        // No tree is awaited first, so the worker may be at any point of the build; the base's
        // destructor has to end it before the service goes.
        delete pBare;
        QCoreApplication::sendPostedEvents();
        m_svc.reset();
        return;
    }
    auto* pPanel = new AsyncPanel;
    QPointer<TreeModel> pModel = pPanel->Model();
    if (when < 2) {
        // The spy's scope ends before the panel is deleted. Waiting for the first tree makes sure
        // that the build held next is the one from ResetTree.
        QSignalSpy ready(pPanel, &DevicePanel::tree_refresh);
        QVERIFY(ready.wait(10000));
        pPanel->bHold = true;
        pPanel->ResetTree();
        QVERIFY(WaitHeld(*pPanel));
        // Released: the hooks run while the panel goes.
        if (when == 1)
            pPanel->bHold = false;
    } else {
        // The first build ended on the worker; its report waits in the
        // queue (the second request waits for it).
        QElapsedTimer timer;
        // Polls with msleep and not with qWait, because serving events would deliver the report
        // that has to remain queued for this case.
        timer.start();
        while (pPanel->nDone.load() < 1 && timer.elapsed() < 10000)
            QThread::msleep(1);
        QCOMPARE(pPanel->nDone.load(), 1);
    }
    delete pPanel; // returns: the worker saw the stop request
    // The model goes with the panel, so a late report would have neither of them to work on.
    QVERIFY(pModel.isNull());
    // The worker's report (queued before it ended) must not reach the
    // deleted panel.
    QCoreApplication::sendPostedEvents();
    // The service can go now: no worker uses it.
    m_svc.reset();
}

void tst_DevicePanel::newerRequestSupersedesRunningBuild()
{
    QVERIFY(m_svc->Start());
    AsyncPanel panel;
    QSignalSpy ready(&panel, &DevicePanel::tree_refresh);
    QVERIFY(ready.wait(10000));
    // Drops the signal of the first tree, so the count below covers the rebuild alone.
    ready.clear();
    const int nBefore = panel.nBuilds.load();
    const int nStoppedBefore = panel.nStopped.load();
    // Set before the request, otherwise the build could pass its start before the hold takes
    // effect.
    panel.bHold = true;
    panel.ResetTree();
    QVERIFY(WaitHeld(panel));
    // The data changes while the held build runs, and three more requests
    // come in.
    QCOMPARE(svc_test::SetDeviceStatus(103, 1), 0);
    panel.ResetTree();
    panel.ResetTree();
    panel.ResetTree();
    // Cleared before events are served again, so the build that follows is not held at its start.
    panel.bHold = false;
    QVERIFY(ready.wait(10000));
    // The held build was stopped and dropped; one build served every request.
    QCOMPARE(panel.nStopped.load(), nStoppedBefore + 1);
    // Two starts: the held build and the one that replaced it. The three requests made in between
    // share that second build, and the dropped one sends no tree_refresh, so a single signal
    // arrives.
    QCOMPARE(panel.nBuilds.load(), nBefore + 2);
    QCOMPARE(ready.count(), 1);
    QVERIFY(!panel.IsBuilding());
    QVERIFY(FindText(*panel.Model(), "NVR Parking(8/8)"));
    // The device came online after the held build had started, so 45 of 48 can only come from a
    // tree queried afterwards.
    QVERIFY(FindText(*panel.Model(), "Headquarters(45/48)"));
}

void tst_DevicePanel::noticesDuringBuildEndInOneRebuild()
{
    QVERIFY(m_svc->Start());
    AsyncPanel panel;
    QSignalSpy ready(&panel, &DevicePanel::tree_refresh);
    QVERIFY(ready.wait(10000));
    // Reports lead to a rebuild only while the panel is shown.
    QVERIFY(ShowExposed(panel));
    const int nBefore = panel.nBuilds.load();
    const int nStoppedBefore = panel.nStopped.load();

    // A burst starts a rebuild, which is held.
    panel.bHold = true;
    InjectBurst(50, EVENT_CHANNELS_CHANGED, 0);
    QVERIFY(WaitHeld(panel));
    // The parking recorder comes online meanwhile (the library reports 33
    // and 34), then a second burst: each ends in a rebuild request.
    QCOMPARE(svc_test::SetDeviceStatus(103, 1), 0);
    InjectBurst(50, EVENT_DEVICES_CHANGED, 0);
    // Waits for the mark to be set and then cleared. When it is cleared the rebuild request has
    // been made, so releasing the hold cannot let the first build finish as if nothing had
    // changed.
    QTRY_VERIFY_WITH_TIMEOUT(panel.Pending(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!panel.Pending(), 5000);
    panel.bHold = false;
    // The spy still holds the signal of the first tree, so 2 means exactly one more. The stopped
    // build adds to the starts but not to the signals.
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, 10000);
    QVERIFY(!panel.IsBuilding());
    QCOMPARE(panel.nBuilds.load(), nBefore + 2);
    QCOMPARE(panel.nStopped.load(), nStoppedBefore + 1);
    QVERIFY(FindText(*panel.Model(), "NVR Parking(8/8)"));
}

void tst_DevicePanel::stateSurvivesAsyncRebuild()
{
    QVERIFY(m_svc->Start());
    AsyncPanel panel;
    QSignalSpy ready(&panel, &DevicePanel::tree_refresh);
    QVERIFY(ready.wait(10000));
    QVERIFY(ShowExposed(panel));
    QList<qint64> lstWanted;
    for (int i = 1; i <= 8; ++i)
        lstWanted << MakeChnId(i, 102);
    lstWanted << MakeChnId(3, 103);
    panel.SetCheckedIds(lstWanted, TREE_NODE_CAMERA);
    TreeModel& model = *panel.Model();
    // The parent is expanded before its child, and Parking is left for later, while a build is
    // running.
    ExpandAsOperator(panel, "Building A(8/9)");
    ExpandAsOperator(panel, "NVR Building A(7/8)");
    panel.OnSetSelectChn(MakeChnId(5, 104));
    QCOMPARE(panel.GetCurrentId(TREE_NODE_CAMERA), MakeChnId(5, 104));

    // A rebuild from notices, held until the operator expanded one more node.
    panel.bHold = true;
    // RefreshTree keeps checks, expansion and the current node, where ResetTree would start from a
    // fresh tree.
    panel.RefreshTree();
    QVERIFY(WaitHeld(panel));
    // Expanded after the build began. Its survival shows that the state is taken when the new tree
    // replaces the old one, not when the build starts.
    ExpandAsOperator(panel, "Parking(1/9)");
    panel.bHold = false;
    QVERIFY(ready.wait(10000));

    QList<qint64> lst;
    QVERIFY(panel.GetCheckedChnIds(lst, false, true));
    // The ids come back in tree order, Building B before Parking, which is the order in which they
    // were collected.
    QCOMPARE(lst, lstWanted);
    for (const char* pszNode : {"Building A(8/9)", "NVR Building A(7/8)", "Parking(1/9)"})
        QVERIFY2(panel.View()->isExpanded(model.IndexOf(FindText(model, QString::fromUtf8(pszNode)))), pszNode);
    // Its cameras are checked but it was never expanded, so the rebuild must not open it.
    QVERIFY(!panel.View()->isExpanded(model.IndexOf(FindText(model, "Building B(8/8)"))));
    QCOMPARE(panel.GetCurrentId(TREE_NODE_CAMERA), MakeChnId(5, 104));
}

void tst_DevicePanel::keywordTypedDuringBuildApplies()
{
    QVERIFY(m_svc->Start());
    AsyncPanel panel;
    QSignalSpy ready(&panel, &DevicePanel::tree_refresh);
    QVERIFY(ready.wait(10000));
    panel.show();
    QApplication::setActiveWindow(&panel);
    QVERIFY(QTest::qWaitForWindowActive(&panel));

    // With the build held, the old tree is still shown and the search box can be used; the keyword
    // reaches the panel before the new tree does.
    panel.bHold = true;
    panel.RefreshTree();
    QVERIFY(WaitHeld(panel));
    auto* pEdit = panel.findChild<SearchEdit*>()->findChild<QLineEdit*>();
    pEdit->setFocus();
    QTest::keyClicks(pEdit, QStringLiteral("lobby"));
    panel.bHold = false;
    QVERIFY(ready.wait(10000));
    const QList<qint64> lobby{MakeChnId(1, 201), MakeChnId(2, 101)}; // ascending
    // The new nodes were queried without knowledge of the keyword, so it has to be applied when
    // they are taken over.
    QCOMPARE(VisibleCameraIds(*panel.Model()), lobby);
    QCOMPARE(panel.findChild<SearchEdit*>()->GetText(), QStringLiteral("lobby"));
}

void tst_DevicePanel::serviceCleanupStopsBuilds()
{
    QVERIFY(m_svc->Start());
    AsyncPanel panel;
    QSignalSpy ready(&panel, &DevicePanel::tree_refresh);
    QVERIFY(ready.wait(10000));
    // Only signals from here on matter: the build started below must not send one.
    ready.clear();
    QVERIFY(!Dump(*panel.Model()).isEmpty());
    const int nStoppedBefore = panel.nStopped.load();
    panel.bHold = true;
    panel.ResetTree();
    // A fresh tree is asked for: nothing of the old one stays shown.
    QVERIFY(Dump(*panel.Model()).isEmpty());
    QVERIFY(WaitHeld(panel));
    // The program ends: it cleans the service up and deletes it, with the
    // panel still there.
    CServiceManager::GetInstance()->CleanupService();
    // True right after CleanupService returns, so the service waits for the panel's worker before
    // it goes on.
    QVERIFY(!panel.IsBuilding());
    QCOMPARE(panel.nStopped.load(), nStoppedBefore + 1);
    // The panel outlives the service here, the reverse of the usual order, which works because no
    // build uses the service any more.
    m_svc.reset();
    // The stopped build's report (queued before it ended) is dropped.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(ready.count(), 0);
    QVERIFY(Dump(*panel.Model()).isEmpty());
}

// -------------------------------------------------------------- screenshot

void tst_DevicePanel::screenshot()
{
    // Runs only when a target folder is given through the environment; otherwise the test is
    // skipped and writes nothing.
    const QString strShotDir = qEnvironmentVariable("WC_SHOT_DIR");
    if (strShotDir.isEmpty())
        QSKIP("WC_SHOT_DIR is not set");
    QVERIFY(m_svc->Start());
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QFile qss(QStringLiteral(WC_STYLE_SHEET));
    QVERIFY(qss.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));
    QDir::setCurrent(QStringLiteral(WC_MODULE_DIR)); // "res/..." of the style sheet

    TestPanel panel({CHANNEL_TYPE_VIDEO, CHANNEL_TYPE_DECODER_OUTPUT, CHANNEL_TYPE_LOCAL_INPUT_2});
    panel.setStyleSheet(QStringLiteral("DevicePanel{background:#1B1E24;}"));
    // A plain QWidget subclass paints the background of its style sheet only with this attribute.
    panel.setAttribute(Qt::WA_StyledBackground);
    panel.resize(340, 760);
    // The picture is read from the screen below, so the window has to be exposed first.
    QVERIFY(ShowExposed(panel));
    TreeModel& model = *panel.Model();
    // Each expand opens one level, so Building A has to be named as well as the Lobby and the
    // recorder inside it.
    for (const char* pszNode : {"Building A(8/9)", "Lobby(1/1)", "NVR Building A(7/8)", "Parking(1/9)",
                                "Control Room(15/16)", "Decoder 1(5/6)"})
        panel.View()->expand(model.IndexOf(FindText(model, QString::fromUtf8(pszNode))));
    panel.OnSetSelectChn(MakeChnId(2, 101));
    QTest::qWait(200); // the paint reaches the X server's picture without a signal

    // Reads the window's pixels from the screen rather than rendering the widget again, so the
    // picture holds what was really painted.
    const QPixmap shot = panel.screen()->grabWindow(panel.winId());
    QVERIFY(!shot.isNull());
    QVERIFY(QDir().mkpath(strShotDir));
    const QString strPath = QDir(strShotDir).filePath(QStringLiteral("device_panel.png"));
    QVERIFY(shot.save(strPath));
    qInfo("wrote %s", qPrintable(strPath));
    // The style sheet belongs to the whole application and would otherwise outlast this test.
    qApp->setStyleSheet(QString());
}

// With the registry's macros in force this registers the case as "tst_device_panel", from the
// file's name, and defines no main(). The moc file is included below because the class with
// Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_DevicePanel)
#include "tst_device_panel.moc"
