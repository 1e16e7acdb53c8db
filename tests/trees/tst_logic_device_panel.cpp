/*
 * Checks the tree that LogicDevicePanel builds from the organisations and channels of a service.
 * Every test starts the service with a site, then constructs a TestLogicPanel, which fills its
 * tree at once, and reads the result from the model, usually as a text dump. The failure tests go
 * on to make service operations fail, call ResetTree and look at the new tree and the notices.
 * That order matters: an error set before the panel exists would hit the first build instead of
 * the rebuild.
 */
#include "device_panel_test_util.h"

#include "framework/txt_errcode.h"
#include "svc/resultcode.h"
#include "trees/logic_device_panel.h"

#include <QRegularExpression>
#include "svc/site/sitefile.h"
#include "svc/ptz/ptz_testseam.h"

#include <QtTest>

using namespace panel_test;

namespace {

class TestLogicPanel : public LogicDevicePanel
{
public:
    explicit TestLogicPanel(const QSet<QString>& setReject = {})
        : m_setReject(setReject)
    {
        // Both calls stand in the derived constructor's body, where m_setReject is filled and
        // virtual calls already reach the FilterChannel below. The tests read the tree straight
        // after construction, so it has to be complete when these calls return.
        InitTree(false, false, false, false);
        SetChnType(CHANNEL_TYPE_VIDEO, 0);
    }
    TreeModel* Model() const { return m_pModel; }

protected:
    // True keeps the channel. The match is on the exact name, case included, so one entry hides
    // the channel in whichever folder it is filed.
    bool FilterChannel(const CChannelBean& oChn, QStringList&) override
    {
        return !m_setReject.contains(QString::fromStdString(oChn.strName));
    }

private:
    QSet<QString> m_setReject;
};

// Two spaces, "Lobby PTZ" and 3 give "  Lobby PTZ [3]". arg() works on the suffix alone, so a
// percent sign in a name stays as it is.
QStringList Lines(const QString& strIndent, const QStringList& lstNames, int nNodeType)
{
    QStringList lst;
    for (const QString& str : lstNames)
        lst << strIndent + str + QStringLiteral(" [%1]").arg(nNodeType);
    return lst;
}

QStringList NodeTypes(const TreeItem* pParent)
{
    QStringList lst;
    for (const TreeItem* p : pParent->Children())
        lst << QString::number(p->GetBean().lNodeType);
    return lst;
}

} // namespace

class tst_LogicDevicePanel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function and each data row, so every site
    // meets a new Service.
    void init();
    void cleanup();

    void demoLogicalTree();
    void logicalTree_data();
    void logicalTree();
    void everyChannelTypeAsked();
    void physicalTreeWithoutLogicalOrganisations();

    void failingTypeQueriesGiveOneNotice();
    void oneFailingTypeKeepsTheOthers();
    void failingRootListEmptiesTree_data();
    void failingRootListEmptiesTree();

private:
    std::unique_ptr<Service> m_svc;
};

void tst_LogicDevicePanel::init()
{
    m_svc.reset(new Service);
}

void tst_LogicDevicePanel::cleanup()
{
    m_svc.reset();
}

void tst_LogicDevicePanel::demoLogicalTree()
{
    QVERIFY(m_svc->Start());
    TestLogicPanel panel;
    const QStringList a{"A Entrance", "A Lobby", "A Corridor 1F", "A Corridor 2F", "A Stairs", "A Elevator Hall",
                        "A Server Room", "A Roof"};
    const QStringList b{"B Entrance", "B Reception", "B Meeting Room", "B Corridor", "B Loading Bay", "B Warehouse",
                        "B Back Door", "B Canteen"};
    const QStringList p{"Parking Gate In", "Parking Gate Out", "Parking Level -1 North", "Parking Level -1 South",
                        "Parking Level -2 North", "Parking Level -2 South", "Parking Ramp", "Parking Pay Station",
                        "Parking Barrier"};
    const QStringList bj{QStringLiteral("大门"), QStringLiteral("前台"), QStringLiteral("办公区一"),
                         QStringLiteral("办公区二"), QStringLiteral("会议室"), QStringLiteral("走廊"),
                         QStringLiteral("仓库"), QStringLiteral("后门"), QStringLiteral("朝阳前门")};
    const QStringList sh{QStringLiteral("上海大门"), QStringLiteral("上海大厅"), QStringLiteral("展厅"),
                         QStringLiteral("走廊东"), QStringLiteral("走廊西"), QStringLiteral("机房"),
                         QStringLiteral("停车场入口"), QStringLiteral("周界")};
    QStringList outputs;
    for (int i = 1; i <= 4; ++i)
        outputs << QStringLiteral("Decoder 1 Output %1").arg(i);
    for (int i = 1; i <= 9; ++i)
        outputs << QStringLiteral("Decoder 2 Output %1").arg(i);

    // Channels directly under their folders, no device nodes; the folders of
    // the physical tree have no channels of their own and do not appear.
    QStringList expected;
    // Counts are online/total and include sub-folders: 7+8+1+8+7 and the two channels directly
    // below make 33, 8+8+9+9+8 and the same two make 44. Organisation lines carry no node type in
    // brackets.
    expected << "Signal Source(33/44)" << "  Building A(7/8)" << Lines("    ", a, 3) << "  Building B(8/8)"
             << Lines("    ", b, 3) << "  Parking(1/9)" << Lines("    ", p, 3) << QStringLiteral("  北京分部(8/9)")
             << Lines("    ", bj, 3) << QStringLiteral("  上海分部(7/8)") << Lines("    ", sh, 3)
             << "  Roof Overview [3]" << "  Lobby PTZ [3]";
    expected << "IPC(3/4)" << Lines("  ", {"Lobby PTZ", "Parking Barrier", QStringLiteral("朝阳前门"), "Roof Overview"}, 3);
    // The offline input without signal counts but is not shown.
    expected << "Input Node(2/4)" << Lines("  ", {"Decoder 1 Input HDMI", "Decoder 1 Input VGA", "Decoder 2 Input SDI"}, 18);
    // The sub-folders' 4/5 and 1/2 and the online PTZ add up to 6/8. A channel counts again in
    // each folder where it is filed.
    expected << "Favorites(6/8)" << "  Entrances(4/5)"
             << Lines("    ", {"A Entrance", "B Entrance", "Parking Gate In", QStringLiteral("大门"), QStringLiteral("上海大门")}, 3)
             << "  Server Rooms(1/2)" << Lines("    ", {"A Server Room", QStringLiteral("机房")}, 3) << "  Lobby PTZ [3]";
    expected << "TVWall(13/13)" << Lines("  ", outputs, 4);
    QCOMPARE(Dump(*panel.Model()), expected);

    // Logical organisations are organisation nodes with the folder icon.
    const TreeItem* pTop = panel.Model()->GetRootItem()->Child(0);
    QCOMPARE(pTop->GetBean().lNodeType, int(TREE_NODE_ORG));
    QCOMPARE(pTop->GetBean().varId.toLongLong(), qint64(1));
    QCOMPARE(pTop->GetIcon(), QStringLiteral(":/pic/tree_node/group_new_normal.png"));
}

void tst_LogicDevicePanel::logicalTree_data()
{
    QTest::addColumn<QJsonObject>("site");
    QTest::addColumn<QStringList>("reject");
    QTest::addColumn<QStringList>("tree");

    const QJsonArray six{Chn(1, "C1"), Chn(2, "C2"), Chn(3, "C3"), Chn(4, "C4"), Chn(5, "C5"), Chn(6, "C6")};
    const QJsonObject phys = Org(10, 0, "Phys");
    // Ids 1 and 2 and the three codes decide the name shown, so stored texts such as "Sources" or
    // "k" do not appear; organisation 6 has neither and keeps "Plain". The device belongs to phys,
    // which files no channels itself and is absent from the expected tree.
    QTest::newRow("names by id and code, whatever is stored")
        << Site({phys, Org(1, 0, "Sources", 0, true, {Filed(20, 1)}), Org(2, 0, "Cams", 0, true, {Filed(20, 2)}),
                 Org(3, 0, "k", 0, true, {Filed(20, 3)}, "$$ORG_KVMIN"),
                 Org(4, 0, "f", 0, true, {Filed(20, 4)}, "$$ORG_Favorite"),
                 Org(5, 0, "t", 0, true, {Filed(20, 5)}, "$$ORG_TVWall"), Org(6, 0, "Plain", 0, true, {Filed(20, 6)})},
                {Dev(20, 10, "NVR", 1, six)})
        << QStringList{}
        << QStringList{"Signal Source(1/1)", "  C1 [3]", "IPC(1/1)", "  C2 [3]", "Input Node(1/1)", "  C3 [3]",
                       "Favorites(1/1)", "  C4 [3]", "TVWall(1/1)", "  C5 [3]", "Plain(1/1)", "  C6 [3]"};
    // Filtering does not touch the counts: On2 has no row but is still one of the three channels
    // and one of the two online.
    QTest::newRow("every listed channel counts, shown or not")
        << Site({phys, Org(7, 0, "Folder", 0, true, {Filed(20, 1), Filed(20, 2), Filed(20, 3)})},
                {Dev(20, 10, "NVR", 1, {Chn(1, "On1"), Chn(2, "On2"), Chn(3, "Off", 0, 0)})})
        << QStringList{"On2"} << QStringList{"Folder(2/3)", "  On1 [3]", "  Off [3]"};
    // Organisation 7 has a channel to count but no row left below it, and its sub-folder is empty,
    // so both go. Rows decide, not counts.
    QTest::newRow("a folder whose channels are all rejected disappears")
        << Site({phys, Org(7, 0, "Gone", 0, true, {Filed(20, 1)}), Org(8, 7, "Empty sub", 0, true),
                 Org(9, 0, "Kept", 0, true, {Filed(20, 2)})},
                {Dev(20, 10, "NVR", 1, {Chn(1, "Rejected"), Chn(2, "Shown")})})
        << QStringList{"Rejected"} << QStringList{"Kept(1/1)", "  Shown [3]"};
    QTest::newRow("sub-folders first, their counts added")
        << Site({phys, Org(7, 0, "Top", 0, true, {Filed(20, 1)}), Org(8, 7, "Sub", 0, true, {Filed(20, 2), Filed(20, 3)})},
                {Dev(20, 10, "NVR", 1, {Chn(1, "Own"), Chn(2, "S1"), Chn(3, "S2", 0, 0)})})
        << QStringList{} << QStringList{"Top(2/3)", "  Sub(1/2)", "    S1 [3]", "    S2 [3]", "  Own [3]"};

    // Folders as deep as a site may nest them, built without recursion: a
    // channel at the top and one at the bottom, an empty folder beside the
    // second level.
    QJsonArray orgs{phys};
    QStringList lstDeep;
    const int nLevels = CSiteFile::kMaxOrgDepth;
    for (int i = 1; i <= nLevels; ++i) {
        QJsonArray filed;
        if (i == 1)
            filed << Filed(20, 1);
        if (i == nLevels)
            filed << Filed(20, 2);
        orgs << Org(100 + i, i == 1 ? 0 : 100 + i - 1, QStringLiteral("Level %1").arg(i), 0, true, filed);
        // Level 1 has both channels in its subtree, each deeper level just the bottom one.
        const int nOnline = i == 1 ? 2 : 1;
        // The first arg() replaces %1, the second both places of %2, so level 1 reads "Level
        // 1(2/2)".
        lstDeep << QString((i - 1) * 2, QLatin1Char(' ')) + QStringLiteral("Level %1(%2/%2)").arg(i).arg(nOnline);
    }
    orgs << Org(99, 101, "Empty beside", 0, true);
    // The bottom channel sits one step below the last level. The channel of level 1 comes after
    // the whole chain, because sub-folders precede a folder's own channels.
    lstDeep << QString(nLevels * 2, QLatin1Char(' ')) + QStringLiteral("Bottom [3]");
    lstDeep << QStringLiteral("  Top own [3]");
    QTest::newRow("a chain as deep as a site may be")
        << Site(orgs, {Dev(20, 10, "NVR", 1, {Chn(1, "Top own"), Chn(2, "Bottom")})}) << QStringList{} << lstDeep;
}

void tst_LogicDevicePanel::logicalTree()
{
    QFETCH(QJsonObject, site);
    QFETCH(QStringList, reject);
    QFETCH(QStringList, tree);
    QVERIFY(m_svc->Start(site));
    TestLogicPanel panel(QSet<QString>(reject.begin(), reject.end()));
    QCOMPARE(Dump(*panel.Model()), tree);
}

void tst_LogicDevicePanel::everyChannelTypeAsked()
{
    QJsonArray chans;
    for (int nType = 0; nType <= 10; ++nType)
        chans << Chn(nType + 1, QStringLiteral("T%1").arg(nType), nType);
    chans << Chn(12, "Input off", 10, 0, 0);
    QJsonArray filed;
    // Filed from the highest number down, so ascending types in the result cannot come from the
    // filing order.
    for (int no = 12; no >= 1; --no)
        filed << Filed(20, no);
    QVERIFY(m_svc->Start(Site({Org(10, 0, "Phys"), Org(7, 0, "All", 0, true, filed)}, {Dev(20, 10, "Box", 16, chans)})));
    // The panel asked for video only; the logical tree takes every type, in
    // type order, and drops the types without a node type (5 and 8) and the
    // offline input without signal.
    TestLogicPanel panel;
    const TreeItem* pFolder = panel.Model()->GetRootItem()->Child(0);
    QVERIFY(pFolder);
    // These are types 0 to 4, 6, 7, 9 and 10; types 2 and 9 share node type 5. The parentheses are
    // needed because the macro would otherwise split its arguments at the commas inside the
    // braces.
    QCOMPARE(NodeTypes(pFolder), (QStringList{"3", "4", "5", "6", "10", "8", "9", "5", "18"}));
    QCOMPARE(pFolder->GetBean().strText, QStringLiteral("All(11/12)"));
}

void tst_LogicDevicePanel::physicalTreeWithoutLogicalOrganisations()
{
    // No organisation here is logical, so the panel falls back to the physical tree, which has a
    // device level (node type 2) above the channels.
    QVERIFY(m_svc->Start(Site({Org(5, 0, "Site")}, {Dev(20, 5, "IPC", 2, {Chn(1, "C1"), Chn(2, "C2")})})));
    TestLogicPanel panel;
    QCOMPARE(Dump(*panel.Model()), (QStringList{"Site(2/2)", "  IPC(2/2) [2]", "    C1 [3]", "    C2 [3]"}));
}

void tst_LogicDevicePanel::failingTypeQueriesGiveOneNotice()
{
    QVERIFY(m_svc->Start());
    TestLogicPanel panel;
    Notices notices;
    // Set after the panel is built, so only the rebuild is hit. Without a count as third argument
    // the failure lasts through all the queries.
    svc_test::FailOperation("OrgGetLogicChnList", SVC_ERR_SERVER_BUSY);
    panel.ResetTree();
    // Eleven failing queries per organisation, one notice for the rebuild.
    QVERIFY(Dump(*panel.Model()).isEmpty());
    QCOMPARE(notices.Count(), 1);
    const QRegularExpression rx(QStringLiteral("^(\\d+) queries failed: (.*)$"));
    const QRegularExpressionMatch match = rx.match(notices.Shown().value(0));
    QVERIFY2(match.hasMatch(), qPrintable(notices.Shown().value(0)));
    // The demo tree shows twelve organisations, sub-folders included, so at least 132 queries must
    // fail. Organisations that are not shown may add more, hence a lower bound.
    QVERIFY(match.captured(1).toInt() >= 11 * 12);
    // A multiple of eleven shows that a failed type does not stop the panel from asking for the
    // organisation's remaining types.
    QCOMPARE(match.captured(1).toInt() % 11, 0);
    QCOMPARE(match.captured(2), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_SERVER_BUSY));
}

void tst_LogicDevicePanel::oneFailingTypeKeepsTheOthers()
{
    // The folder is the only organisation: its video query is the first one.
    QVERIFY(m_svc->Start(Site({Org(7, 0, "Folder", 0, true, {Filed(20, 1), Filed(20, 2)})},
                              {Dev(20, 7, "Dec", 4, {Chn(1, "Video"), Chn(2, "Output", 1)})})));
    TestLogicPanel panel;
    QCOMPARE(Dump(*panel.Model()), (QStringList{"Folder(2/2)", "  Video [3]", "  Output [4]"}));
    Notices notices;
    // The 1 limits the failure to a single query, so the output query that follows succeeds.
    svc_test::FailOperation("OrgGetLogicChnList", SVC_ERR_TIMEOUT, 1);
    panel.ResetTree();
    // The channel of the failed query is missing from the count as well as from the rows.
    QCOMPARE(Dump(*panel.Model()), (QStringList{"Folder(1/1)", "  Output [4]"}));
    QCOMPARE(notices.Count(), 1);
    // A single failure is reported as the bare error text, without the "queries failed" prefix
    // used for several.
    QCOMPARE(notices.Shown().value(0), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_TIMEOUT));
}

void tst_LogicDevicePanel::failingRootListEmptiesTree_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("root list") << "OrgGetRootOrgList";
    QTest::newRow("top-level organisations") << "OrgGetOrgList";
}

void tst_LogicDevicePanel::failingRootListEmptiesTree()
{
    QFETCH(QString, operation);
    QVERIFY(m_svc->Start());
    TestLogicPanel panel;
    // Proves that there is a tree to lose; otherwise the check for an empty one after ResetTree
    // would say nothing.
    QVERIFY(!Dump(*panel.Model()).isEmpty());
    Notices notices;
    svc_test::FailOperation(operation.toLatin1().constData(), SVC_ERR_NOT_SUPPORTED, 1);
    panel.ResetTree();
    QVERIFY(Dump(*panel.Model()).isEmpty());
    QCOMPARE(notices.Count(), 1);
    QCOMPARE(notices.Shown().value(0), TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NOT_SUPPORTED));
}

QTEST_MAIN(tst_LogicDevicePanel)
#include "tst_logic_device_panel.moc"
