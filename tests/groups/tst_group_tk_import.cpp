// The group management dialog on the demo installation: both trees, the
// imports of checked and of all channels and their targets, new groups and
// their level limit, names refused, group deletion all or nothing (also on
// a parent cycle), channel renames that keep the stored record, and the
// refill after a burst of notices.

#include "groups/group_org_ops.h"
#include "groups/group_tk_import.h"

#include "framework/txt_errcode.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/inputs/customedit.h"

#include "tests/demo_service.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "tests/wall/page/modal_answer.h"
#include "tests/stays_still.h"

#include "renamed_channel.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Cameras 1 and 2 of recorder 101, and the one camera of IPC device 201.
const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kA2 = MakeChnId(2, 101);
const CHN_ID kLobby = MakeChnId(1, 201);

// Returns the first row with this ID and type, or null; TREE_NODE_NONE accepts any type. The type
// matters because groups, devices and channels are numbered separately. For a channel in a certain
// group use FindUnder(), as the first match may lie in another group.
TreeItem* Find(TreeModel& model, qint64 lId, int nType)
{
    QList<TreeItem*> lst;
    model.GetAllItems(lst);
    for (TreeItem* p : lst) {
        if (p->Record().varId.toLongLong() == lId && (nType == TREE_NODE_NONE || p->Record().lNodeType == nType))
            return p;
    }
    return nullptr;
}

// The member row of a group (a channel may be filed in several groups).
TreeItem* FindUnder(TreeModel& model, ORG_ID lGroup, qint64 lId)
{
    TreeItem* pGroup = Find(model, lGroup, TREE_NODE_ORG);
    if (!pGroup)
        return nullptr;
    // Looks at direct children only. Sub-groups are among them, so rows of type TREE_NODE_ORG are
    // passed over, lest a sub-group's ID be taken for a channel's.
    for (TreeItem* p : pGroup->Children()) {
        if (p->Record().varId.toLongLong() == lId && p->Record().lNodeType != TREE_NODE_ORG)
            return p;
    }
    return nullptr;
}

QModelIndex IndexOf(TreeModel& model, TreeItem* pItem)
{
    return model.IndexOf(pItem);
}

// The channels stored for the group, read from the service and not from the tree. Callers that
// compare whole lists sort them first, so nothing depends on the order.
QList<qint64> Members(ORG_ID org)
{
    std::list<CChannelBean> lst;
    CServiceManager::GetInstance()->OrgGetLogicChnList(org, CHANNEL_TYPE_VIDEO, 0, lst);
    QList<qint64> out;
    for (const CChannelBean& c : lst)
        out << c.lChnId;
    return out;
}

// Any result other than 0 counts as absent.
bool Exists(ORG_ID org)
{
    COrgBean o;
    return CServiceManager::GetInstance()->OrgGetOrgBean(org, o) == 0;
}

// Answers the next name dialog with the text and OK.
std::unique_ptr<ModalAnswer> AnswerName(const QString& strName)
{
    // The text is captured by value because the answer runs after AnswerName() has returned. The
    // caller must keep the returned object until the dialog has been shown. Leaving a refused
    // dialog matters as much as filling it in: while it stays open its modal loop runs on, and the
    // slot that opened it never returns.
    return std::make_unique<ModalAnswer>("GroupInfo", [strName](QDialog* pDlg) {
        pDlg->findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"))->setText(strName);
        pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        // A refused name keeps the dialog open: leave it.
        if (pDlg->isVisible())
            pDlg->reject();
    });
}

QString ErrText(int nCode)
{
    return TxtErrCode::GetInstance()->GetErrText(nCode);
}

} // namespace

// This dialog follows the service by notices, so the tests add groups while it is open and wait
// with QTRY_VERIFY for the rows to appear. A refill can replace rows, so a TreeItem pointer is to
// be looked up again after every such wait.
class tst_GroupTkImport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void sourceTreeListsEachCameraOnce();
    void groupTreeCountsAndButtons();
    void importSelected();
    void importTargets_data();
    void importTargets();
    void importAllTakesHiddenRows();
    void addGroupLevels_data();
    void addGroupLevels();
    void addUnderMemberRowUsesItsGroup();
    void addUnderDefaultGroupRefused();
    void namesRefused_data();
    void namesRefused();
    void deleteGroupWithSubgroups();
    void deleteAbortsWhenSubgroupsUnreadable();
    void parentCycleEnds();
    void renameChannelKeepsRecord();
    void noticeBurstRefillsOnceKeepingKeyword();
    void failingRefillNoticedOnce();
    void operatorWithoutRight();

private:
    void Press(int nBtn, TreeItem* pItem);
    void Select(TreeItem* pItem);

    // Declared before the dialog, so the directory with the database is the last to go.
    std::unique_ptr<QTemporaryDir> m_pDir;
    std::unique_ptr<GroupTkImport> m_pDlg;
};

void tst_GroupTkImport::init()
{
    // Each test, and each data row, gets a database of its own in a fresh directory.
    m_pDir.reset(new QTemporaryDir);
    QCOMPARE(demo_service::StartOnDemoSite(m_pDir->path()), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    m_pDlg.reset(new GroupTkImport(nullptr, GroupTkImport::kOrgTypeChannel));
}

// The order is the reverse of init(): the dialog first, while the service still runs, and the
// directory last, after the service that keeps its database there has been dropped. Clearing the
// failures here also covers a test that returned early from a failed check with a failure still
// set.
void tst_GroupTkImport::cleanup()
{
    m_pDlg.reset();
    svc_test::ClearFailures();
    demo_service::Drop();
    m_pDir.reset();
}

// On a null row the check marks the test as failed and leaves this helper only, not the test that
// called it.
void tst_GroupTkImport::Select(TreeItem* pItem)
{
    QVERIFY(pItem);
    m_pDlg->GroupTree()->setCurrentIndex(IndexOf(*m_pDlg->GroupModel(), pItem));
}

// Makes the row current before emitting, as a click on one of its buttons would. In this dialog
// the tests use 101 to delete a group and 102 to rename a channel.
void tst_GroupTkImport::Press(int nBtn, TreeItem* pItem)
{
    Select(pItem);
    QModelIndex index = IndexOf(*m_pDlg->GroupModel(), pItem);
    emit m_pDlg->GroupTree()->click_left_button(nBtn, index);
}

// Walks the flat list of rows once, counting how often each camera and each input occurs and
// checking the parent of each on the way. The counts are compared afterwards, when all rows have
// been seen.
void tst_GroupTkImport::sourceTreeListsEachCameraOnce()
{
    TreeModel& model = *m_pDlg->EncModel();
    QList<TreeItem*> lst;
    model.GetAllItems(lst);
    QStringList top;
    QHash<qint64, int> seen;
    QHash<qint64, int> inputs;
    for (TreeItem* p : lst) {
        // Collects the top-level rows in tree order. Only the first two have a fixed place.
        if (model.IsRootItem(p->Parent()))
            top << p->GetText();
        if (p->Record().lNodeType == TREE_NODE_LOCAL_INPUT) {
            // Without the input-node capability the input nodes join the
            // signal sources, once.
            QCOMPARE(p->Parent()->Record().varId.toLongLong(), qint64(1));
            ++inputs[p->Record().varId.toLongLong()];
        }
        if (p->Record().lNodeType != TREE_NODE_CAMERA)
            continue;
        const qint64 lChn = p->Record().varId.toLongLong();
        ++seen[lChn];
        // Under "IPC" the IPC cameras, else the row of the camera's own device.
        TreeItem* pParent = p->Parent();
        // Devices 201 to 204 are the IPC cameras, and their rows hang directly under "IPC", which
        // has ID 2. So kLobby needs parent 2, while kA1 needs parent 101, its recorder.
        if (DevIdOfChn(lChn) >= 201 && DevIdOfChn(lChn) <= 204)
            QCOMPARE(pParent->Record().varId.toLongLong(), qint64(2));
        else
            QCOMPARE(pParent->Record().varId.toLongLong(), qint64(DevIdOfChn(lChn)));
    }
    QCOMPARE(top.mid(0, 2), (QStringList{"Signal Source", "IPC"}));
    QVERIFY(top.contains(QStringLiteral("NVR Building A")));
    // Five recorders of eight cameras and four IPC cameras, each once.
    QCOMPARE(seen.size(), 44);
    // A size of 44 alone would not show a camera listed twice, as the hash holds it under one key.
    // The message names the channel.
    for (auto it = seen.constBegin(); it != seen.constEnd(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(QString::number(it.key())));
    QVERIFY(Find(model, kLobby, TREE_NODE_CAMERA));
    // The decoders' seven local inputs.
    QCOMPARE(inputs.size(), 7);
    for (auto it = inputs.constBegin(); it != inputs.constEnd(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(QString::number(it.key())));
}

void tst_GroupTkImport::groupTreeCountsAndButtons()
{
    const ORG_ID lTop = demo_service::AddChannelGroup(0, "Gate");
    const ORG_ID lSub = demo_service::AddChannelGroup(lTop, "Gate Inner");
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QCOMPARE(pSvc->AvAddChnsByOrg(lSub, {kA1, kA2}), 0);
    QCOMPARE(pSvc->AvAddChnsByOrg(lTop, {kLobby}), 0);
    // Takes recorder 101 offline and with it kA1 and kA2. Of the three channels in "Gate" and its
    // sub-group only kLobby stays online, which gives "Gate(1/3)" below.
    QCOMPARE(svc_test::SetDeviceStatus(101, 0), 0);
    QTRY_VERIFY(Find(*m_pDlg->GroupModel(), lSub, TREE_NODE_ORG));
    TreeModel& model = *m_pDlg->GroupModel();
    TreeItem* pTop = Find(model, lTop, TREE_NODE_ORG);
    // The row is searched again at each try, because a refill in between may have replaced it and
    // an older pointer would dangle. The text is reached only when both the members and the status
    // change have arrived.
    QTRY_COMPARE((pTop = Find(model, lTop, TREE_NODE_ORG)) ? pTop->GetText() : QString(), QStringLiteral("Gate(1/3)"));
    // The sub-group shows its name without counts; its two channels are counted in the row of the
    // top group.
    QCOMPARE(Find(model, lSub, TREE_NODE_ORG)->GetText(), QStringLiteral("Gate Inner"));
    QCOMPARE(pTop->GetButtons().size(), 2);
    TreeItem* pSignal = Find(model, 1, TREE_NODE_ORG);
    QVERIFY(pSignal);
    QVERIFY(pSignal->GetText().startsWith(QStringLiteral("Signal Source(")));
    QVERIFY(pSignal->GetButtons().isEmpty());
    // Members of "Signal Source" carry no remove button, those of a group do.
    for (TreeItem* pChild : pSignal->Children()) {
        if (pChild->Record().lNodeType != TREE_NODE_ORG)
            QCOMPARE(pChild->GetButtons().size(), 1);
    }
    // One button more than the members of "Signal Source" have, the one for removal.
    for (TreeItem* pChild : Find(model, lSub, TREE_NODE_ORG)->Children())
        QCOMPARE(pChild->GetButtons().size(), 2);
    // The KVM default group and the physical organisations are no channel groups.
    QVERIFY(!Find(model, 5, TREE_NODE_ORG));
    QVERIFY(!Find(model, 13, TREE_NODE_ORG));
}

void tst_GroupTkImport::importSelected()
{
    const ORG_ID lGate = demo_service::AddChannelGroup(0, "Gate");
    QTRY_VERIFY(Find(*m_pDlg->GroupModel(), lGate, TREE_NODE_ORG));
    test_notices::Notices oNotices;
    TreeModel& enc = *m_pDlg->EncModel();
    for (qint64 lChn : {kA1, kLobby}) {
        TreeItem* pItem = Find(enc, lChn, TREE_NODE_CAMERA);
        QVERIFY(pItem);
        QVERIFY(enc.setData(IndexOf(enc, pItem), Qt::Checked, Qt::CheckStateRole));
    }
    // The target is chosen after the checks. Changing the current row of the group tree must not
    // touch the checks in the source tree.
    Select(Find(*m_pDlg->GroupModel(), lGate, TREE_NODE_ORG));
    QVERIFY(QMetaObject::invokeMethod(m_pDlg.get(), "on_btnImportSel_clicked"));
    QCOMPARE(oNotices.Texts(), QStringList{"Imported successfully."});
    QList<qint64> members = Members(lGate);
    // Both lists are sorted, so the test does not depend on the order in which the service returns
    // the members.
    std::sort(members.begin(), members.end());
    QList<qint64> expected{kA1, kLobby};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(members, expected);
    QVERIFY(enc.GetCheckedSet()->isEmpty());
}

// Each refused row breaks one condition only, so its notice can be traced to that condition: a
// forbidden target, no target, or nothing checked.
void tst_GroupTkImport::importTargets_data()
{
    QTest::addColumn<QString>("target");   // "group", "member", "signal", "none"
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("imported");
    QTest::newRow("the group row") << "group" << true << "Imported successfully." << true;
    QTest::newRow("a member row: its group") << "member" << true << "Imported successfully." << true;
    QTest::newRow("Signal Source") << "signal" << true << "Cannot import to the Signal Source and IPC groups." << false;
    QTest::newRow("no group") << "none" << true << "Please select a group." << false;
    QTest::newRow("nothing checked") << "group" << false << "Please select a channel." << false;
}

void tst_GroupTkImport::importTargets()
{
    QFETCH(QString, target);
    QFETCH(bool, checked);
    QFETCH(QString, notice);
    QFETCH(bool, imported);
    const ORG_ID lGate = demo_service::AddChannelGroup(0, "Gate");
    // kA2 is filed beforehand to give the group a member row that can be selected. The import is
    // then judged by kA1, which is not in the group yet.
    QCOMPARE(CServiceManager::GetInstance()->AvAddChnsByOrg(lGate, {kA2}), 0);
    TreeModel& groups = *m_pDlg->GroupModel();
    QTRY_VERIFY(FindUnder(groups, lGate, kA2));
    // The "none" case sets an invalid index, which clears the current row.
    if (target == QLatin1String("group"))
        Select(Find(groups, lGate, TREE_NODE_ORG));
    else if (target == QLatin1String("member"))
        Select(FindUnder(groups, lGate, kA2));
    else if (target == QLatin1String("signal"))
        Select(Find(groups, 1, TREE_NODE_ORG));
    else
        m_pDlg->GroupTree()->setCurrentIndex(QModelIndex());
    TreeModel& enc = *m_pDlg->EncModel();
    if (checked)
        QVERIFY(enc.setData(IndexOf(enc, Find(enc, kA1, TREE_NODE_CAMERA)), Qt::Checked, Qt::CheckStateRole));
    test_notices::Notices oNotices;
    QVERIFY(QMetaObject::invokeMethod(m_pDlg.get(), "on_btnImportSel_clicked"));
    QCOMPARE(oNotices.Texts(), QStringList{notice});
    // For "signal" and "none" as well it is "Gate" that is looked at: a refused import must not
    // fall back to some other group.
    QCOMPARE(Members(lGate).contains(kA1), imported);
    // A refused import clears the checks as well.
    QVERIFY(enc.GetCheckedSet()->isEmpty());
}

void tst_GroupTkImport::importAllTakesHiddenRows()
{
    const ORG_ID lGate = demo_service::AddChannelGroup(0, "Gate");
    QTRY_VERIFY(Find(*m_pDlg->GroupModel(), lGate, TREE_NODE_ORG));
    // Hides the rows that do not match the keyword. Importing all still has to take all 44
    // cameras, the number sourceTreeListsEachCameraOnce() finds; an import of the visible rows
    // would bring only a few.
    m_pDlg->EncModel()->FilterItems(QStringLiteral("Lobby"));
    Select(Find(*m_pDlg->GroupModel(), lGate, TREE_NODE_ORG));
    test_notices::Notices oNotices;
    QVERIFY(QMetaObject::invokeMethod(m_pDlg.get(), "on_btnImportAll_clicked"));
    QCOMPARE(oNotices.Texts(), QStringList{"Imported successfully."});
    QCOMPARE(Members(lGate).size(), 44);
}

void tst_GroupTkImport::addGroupLevels_data()
{
    // The number of nested groups that exist already. The new one lands a level deeper: under 4 it
    // becomes level 5, the last allowed, and under 5 it would be level 6.
    QTest::addColumn<int>("levels");
    QTest::addColumn<bool>("added");
    QTest::newRow("top level") << 0 << true;
    QTest::newRow("under level 4") << 4 << true;
    QTest::newRow("under level 5") << 5 << false;
}

void tst_GroupTkImport::addGroupLevels()
{
    QFETCH(int, levels);
    QFETCH(bool, added);
    // Parent 0 stands for the top level. Each pass makes the group just added the parent of the
    // next, so three passes would give L1, L2 and L3 inside one another.
    ORG_ID lParent = 0;
    for (int i = 0; i < levels; ++i)
        lParent = demo_service::AddChannelGroup(lParent, qPrintable(QStringLiteral("L%1").arg(i + 1)));
    // With no levels built there is no row to wait for or to select, and the dialog adds at the
    // top level.
    if (lParent > 0)
        QTRY_VERIFY(Find(*m_pDlg->GroupModel(), lParent, TREE_NODE_ORG));
    if (lParent > 0)
        Select(Find(*m_pDlg->GroupModel(), lParent, TREE_NODE_ORG));
    test_notices::Notices oNotices;
    auto pAnswer = AnswerName(QStringLiteral("Newest"));
    QVERIFY(QMetaObject::invokeMethod(m_pDlg.get(), "on_btnAddOrg_clicked"));
    // The name is asked for in the refused case too, so the limit is checked only after the dialog
    // has been answered.
    QCOMPARE(pAnswer->Shown(), 1);
    std::list<COrgBean> subs;
    QCOMPARE(CServiceManager::GetInstance()->OrgGetSubOrgList(lParent, subs, ORG_TYPE_CHANNEL_GROUP), 0);
    bool bFound = false;
    for (const COrgBean& s : subs)
        bFound = bFound || s.strName == "Newest";
    QCOMPARE(bFound, added);
    // A successful add gives no notice.
    QCOMPARE(oNotices.Texts(),
             added ? QStringList() : QStringList{"The number of group levels reached the upper limit."});
}

void tst_GroupTkImport::addUnderMemberRowUsesItsGroup()
{
    const ORG_ID lGate = demo_service::AddChannelGroup(0, "Gate");
    QCOMPARE(CServiceManager::GetInstance()->AvAddChnsByOrg(lGate, {kA1}), 0);
    QTRY_VERIFY(FindUnder(*m_pDlg->GroupModel(), lGate, kA1));
    // The current row is a channel, which cannot hold groups, so the dialog has to go up to the
    // group around it.
    Select(FindUnder(*m_pDlg->GroupModel(), lGate, kA1));
    auto pAnswer = AnswerName(QStringLiteral("Inner"));
    QVERIFY(QMetaObject::invokeMethod(m_pDlg.get(), "on_btnAddOrg_clicked"));
    std::list<COrgBean> subs;
    QCOMPARE(CServiceManager::GetInstance()->OrgGetSubOrgList(lGate, subs, ORG_TYPE_CHANNEL_GROUP), 0);
    // The group had no sub-groups before, so exactly one proves both the place and that it was
    // added once.
    QCOMPARE(subs.size(), size_t(1));
    QCOMPARE(subs.front().strName, std::string("Inner"));
}

// The dialog adds no group under the default organisations, which the
// organisation tree of device management does.
void tst_GroupTkImport::addUnderDefaultGroupRefused()
{
    TreeItem* pSignal = Find(*m_pDlg->GroupModel(), 1, TREE_NODE_ORG);
    QVERIFY(pSignal);
    Select(pSignal);
    test_notices::Notices oNotices;
    auto pAnswer = AnswerName(QStringLiteral("Gate"));
    QVERIFY(QMetaObject::invokeMethod(m_pDlg.get(), "on_btnAddOrg_clicked"));
    // As with the level limit, the refusal comes after the name has been entered.
    QCOMPARE(pAnswer->Shown(), 1);
    QCOMPARE(oNotices.Texts(), QStringList{"Cannot add groups under the default group."});
    std::list<COrgBean> subs;
    QCOMPARE(CServiceManager::GetInstance()->OrgGetSubOrgList(1, subs, ORG_TYPE_CHANNEL_GROUP), 0);
    for (const COrgBean& s : subs)
        QVERIFY(s.strName != "Gate");
}

void tst_GroupTkImport::namesRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notice");
    // Qt Test runs the _data functions before init(), so ErrText() is called here while no service
    // has been started for this test.
    QTest::newRow("IPC in another case") << "ipc" << ErrText(SVC_ERR_NAME_EXISTS);
    // Matches the reserved name only once the outer spaces are dropped and case is ignored. The
    // blank name below is likewise empty only after trimming.
    QTest::newRow("Signal Source with spaces") << " SIGNAL source " << ErrText(SVC_ERR_NAME_EXISTS);
    QTest::newRow("blank") << "   " << "The name cannot be empty.";
}

void tst_GroupTkImport::namesRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, notice);
    std::list<COrgBean> before;
    QCOMPARE(CServiceManager::GetInstance()->OrgGetSubOrgList(0, before, ORG_TYPE_CHANNEL_GROUP), 0);
    test_notices::Notices oNotices;
    auto pAnswer = AnswerName(name);
    // Without a current row the group would go to the top level, so the notice can come only from
    // the name and not from the row selected.
    m_pDlg->GroupTree()->setCurrentIndex(QModelIndex());
    QVERIFY(QMetaObject::invokeMethod(m_pDlg.get(), "on_btnAddOrg_clicked"));
    // One notice and no more, although the dialog stays open after the refusal until the answer
    // leaves it.
    QCOMPARE(oNotices.Texts(), QStringList{notice});
    std::list<COrgBean> after;
    QCOMPARE(CServiceManager::GetInstance()->OrgGetSubOrgList(0, after, ORG_TYPE_CHANNEL_GROUP), 0);
    QCOMPARE(after.size(), before.size());
}

void tst_GroupTkImport::deleteGroupWithSubgroups()
{
    const ORG_ID lTop = demo_service::AddChannelGroup(0, "Gate");
    const ORG_ID lSub = demo_service::AddChannelGroup(lTop, "Inner");
    const ORG_ID lLeaf = demo_service::AddChannelGroup(lSub, "Leaf");
    // The channel sits in the deepest group, so the deletion must also cope with a group that
    // still has members.
    QCOMPARE(CServiceManager::GetInstance()->AvAddChnsByOrg(lLeaf, {kA1}), 0);
    QTRY_VERIFY(Find(*m_pDlg->GroupModel(), lLeaf, TREE_NODE_ORG));
    test_notices::Notices oNotices;
    MessageBoxWatcher oYes(true);
    Press(101, Find(*m_pDlg->GroupModel(), lTop, TREE_NODE_ORG));
    // A single notice for the three groups deleted, not one for each.
    QCOMPARE(oNotices.Texts(), QStringList{"Deleted successfully."});
    QVERIFY(!Exists(lTop));
    QVERIFY(!Exists(lSub));
    QVERIFY(!Exists(lLeaf));
    // The service has dropped the groups by now, but the tree follows with its next refill, hence
    // the wait.
    QTRY_VERIFY(!Find(*m_pDlg->GroupModel(), lTop, TREE_NODE_ORG));
}

void tst_GroupTkImport::deleteAbortsWhenSubgroupsUnreadable()
{
    const ORG_ID lTop = demo_service::AddChannelGroup(0, "Gate");
    const ORG_ID lSub = demo_service::AddChannelGroup(lTop, "Inner");
    QTRY_VERIFY(Find(*m_pDlg->GroupModel(), lSub, TREE_NODE_ORG));
    test_notices::Notices oNotices;
    MessageBoxWatcher oYes(true);
    // Makes the row current before the failure is set. The selection inside Press() then changes
    // nothing and only the deletion itself meets the failure.
    Select(Find(*m_pDlg->GroupModel(), lTop, TREE_NODE_ORG));
    // The sub-groups of the group cannot be read: nothing is deleted.
    svc_test::FailOperation("OrgGetSubOrgList", 1001, 1);
    Press(101, Find(*m_pDlg->GroupModel(), lTop, TREE_NODE_ORG));
    QCOMPARE(oNotices.Texts(), QStringList{ErrText(1001)});
    // The question was answered with yes, yet the top group stays too: the sub-groups are read
    // before anything is deleted.
    QVERIFY(Exists(lTop));
    QVERIFY(Exists(lSub));
}

// Makes "Gate" a child of its own sub-group, so that "Gate" and "Inner" are each other's parent. A
// walk up never reaches parent 0 and a walk down never reaches a leaf; both must stop on their own
// and report failure.
void tst_GroupTkImport::parentCycleEnds()
{
    const ORG_ID lTop = demo_service::AddChannelGroup(0, "Gate");
    const ORG_ID lSub = demo_service::AddChannelGroup(lTop, "Inner");
    {
        // The inner block ends the lifetime of the database and query objects before
        // removeDatabase(), which requires that none still uses the connection.
        const QString strConnection = QStringLiteral("tst_group_tk_import_raw");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strConnection);
            db.setDatabaseName(m_pDir->filePath(QStringLiteral("wallclient.db")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.prepare(QStringLiteral("UPDATE organisations SET parent_id = ? WHERE id = ?")));
            // The values fill the placeholders in order: first the new parent, then the group to
            // change.
            q.addBindValue(lSub);
            q.addBindValue(lTop);
            QVERIFY(q.exec());
            db.close();
        }
        QSqlDatabase::removeDatabase(strConnection);
    }
    COrgBean o;
    QCOMPARE(CServiceManager::GetInstance()->OrgGetOrgBean(lTop, o), 0);
    // Confirms that the service sees the value written behind its back. Otherwise the checks below
    // would run on an intact tree.
    QCOMPARE(o.lParentId, lSub);
    int nDepth = 0;
    // Walks upwards. It comes before the notices are captured, so the one notice expected below
    // belongs to CollectSubOrgIds(), which walks downwards.
    QVERIFY(!GroupOrgOps::GroupDepth(lSub, nDepth));
    test_notices::Notices oNotices;
    std::list<qint64> ids;
    QVERIFY(!GroupOrgOps::CollectSubOrgIds(lTop, GroupOrgOps::kOrgTypeChannel, ids));
    QCOMPARE(oNotices.Texts(), QStringList{"The number of group levels reached the upper limit."});
}

void tst_GroupTkImport::renameChannelKeepsRecord()
{
    const ORG_ID lGate = demo_service::AddChannelGroup(0, "Gate");
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QCOMPARE(pSvc->AvAddChnsByOrg(lGate, {kLobby}), 0);
    QTRY_VERIFY(FindUnder(*m_pDlg->GroupModel(), lGate, kLobby));
    CChannelBean before;
    // Read before the button is pressed, as the reference that CompareRenamed() holds the renamed
    // record against.
    QCOMPARE(pSvc->GetChnInfo(kLobby, before), 0);
    auto pAnswer = AnswerName(QStringLiteral("Front Door"));
    Press(102, FindUnder(*m_pDlg->GroupModel(), lGate, kLobby));
    QCOMPARE(pAnswer->Shown(), 1);
    group_test::CompareRenamed(kLobby, before, "Front Door");
}

void tst_GroupTkImport::noticeBurstRefillsOnceKeepingKeyword()
{
    // The tests compare with the count at their start, so it does not matter how many fills
    // opening the dialog took.
    const int nBefore = m_pDlg->RefillCount();
    auto* pLine = m_pDlg->findChild<SearchEdit*>(QStringLiteral("oEncFilter"))->findChild<QLineEdit*>();
    QFocusEvent oFocus(QEvent::FocusIn, Qt::MouseFocusReason);
    // The event is sent directly to the inner line edit, because the dialog is never shown here
    // and could not get the focus in the usual way.
    QApplication::sendEvent(pLine, &oFocus);
    pLine->setText(QStringLiteral("Lobby"));
    TreeItem* pHidden = Find(*m_pDlg->EncModel(), kA1, TREE_NODE_CAMERA);
    // Makes sure that the keyword works before the burst; otherwise the check after the refill
    // would prove nothing.
    QVERIFY(m_pDlg->EncModel()->IsHidden(pHidden));
    for (int i = 0; i < 6; ++i)
        svc_test::InjectEvent(CEventBean(EVENT_CHANNELS_CHANGED, 0, 0, 0), EVENT_GROUP_DEVICE);
    QVERIFY(svc_test::WaitForEvents());
    QTRY_COMPARE(m_pDlg->RefillCount(), nBefore + 1);
    // QTRY_COMPARE stops at the first match and would miss a second refill that comes later. The
    // pause gives the other five notices time to cause one.
    test_wait::StaysStill(700);
    QCOMPARE(m_pDlg->RefillCount(), nBefore + 1);
    // The keyword still hides the other rows after the refill.
    TreeModel& enc = *m_pDlg->EncModel();
    // Looked up again, since the refill may have replaced the row that pHidden points to.
    TreeItem* pOther = Find(enc, kA1, TREE_NODE_CAMERA);
    TreeItem* pLobby = Find(enc, kLobby, TREE_NODE_CAMERA);
    QVERIFY(pOther && pLobby);
    QVERIFY(enc.IsHidden(pOther));
    QVERIFY(!enc.IsHidden(pLobby));
}

void tst_GroupTkImport::failingRefillNoticedOnce()
{
    const int nBefore = m_pDlg->RefillCount();
    test_notices::Notices oNotices;
    // Every channel list of every group fails.
    svc_test::FailOperation("OrgGetLogicChnList", 1001);
    // Sent after the failure has been set, so the refill it causes meets the failure from its
    // first list on.
    svc_test::InjectEvent(CEventBean(EVENT_ORGS_CHANGED, 0, 0, 0), EVENT_GROUP_DEVICE);
    QVERIFY(svc_test::WaitForEvents());
    // A refill counts even when its lists fail, so the count tells when it is over.
    QTRY_COMPARE(m_pDlg->RefillCount(), nBefore + 1);
    svc_test::ClearFailures();
    // The channel lists are read group by group and each read fails, yet the user sees the error
    // once.
    QCOMPARE(oNotices.Texts(), QStringList{ErrText(1001)});
}

void tst_GroupTkImport::operatorWithoutRight()
{
    // The dialog of the administrator's session goes before the logout, and a new one is built
    // after the operator's login, so its buttons are set up by the operator's rights.
    m_pDlg.reset();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    pSvc->SessionLogout();
    QCOMPARE(pSvc->SessionLogin("127.0.0.1", 9000, "operator", "Operator@123", LOGIN_FORM_SERVER, std::string()), 0);
    m_pDlg.reset(new GroupTkImport(nullptr, GroupTkImport::kOrgTypeChannel));
    auto* pAdd = m_pDlg->findChild<QPushButton*>(QStringLiteral("btnAddOrg"));
    QVERIFY(pAdd && !pAdd->isEnabled());
    QCOMPARE(pAdd->toolTip(), QStringLiteral("No Rights"));
    test_notices::Notices oNotices;
    // Invoking the slot bypasses the state of the button, so the slot itself has to refuse. No
    // group is selected either, so the right must be checked before the target, or the notice
    // would be "Please select a group."
    QVERIFY(QMetaObject::invokeMethod(m_pDlg.get(), "on_btnImportAll_clicked"));
    QCOMPARE(oNotices.Texts(), QStringList{ErrText(SVC_ERR_NO_PERMISSION)});
}

QTEST_MAIN(tst_GroupTkImport)
#include "tst_group_tk_import.moc"
