// The channel-group page on the demo installation: the first group listed
// before any click, a click on the tree lists its group, the tree's buttons
// by right, channel renames that keep the stored record, removal with the
// ids taken before the question, check-all and the reload after a burst of
// channel notices.

#include "groups/devmanage_group.h"
#include "groups/group_devmodelex.h"
#include "groups/groupchn_manage.h"
#include "groups/groupshow_dev.h"

#include "framework/tableviewex.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/buttons/customiconbtn.h"

#include "tests/demo_service.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "tests/wall/page/modal_answer.h"
#include "tests/stays_still.h"

#include "renamed_channel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// kA1 and kA2 are put by hand into the "Gate" group that several tests create. kLobby already
// belongs to group 1 of the demo site, so tests that use it need no setup.
const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kA2 = MakeChnId(2, 101);
const CHN_ID kLobby = MakeChnId(1, 201);

// Keeps the order of the list, so a comparison checks the order of the rows as well as which
// channels are there. Check() also relies on it to turn an id into a row.
QList<qint64> Ids(const QList<CChannelBean>& lst)
{
    QList<qint64> out;
    for (const CChannelBean& c : lst)
        out << c.lChnId;
    return out;
}

} // namespace

// QtTest runs init() before and cleanup() after each test and each data row, so a group added or a
// user switched in one test does not reach the next. The tests act on the page through its tree,
// buttons and slots, then ask the service as well where the stored result matters.
class tst_GroupChnManage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstGroupBeforeAnyClick();
    void treeClickShowsGroup();
    void treeButtonsFollowRight();
    void addUnderSelectedGroup_data();
    void addUnderSelectedGroup();
    void renameKeepsRecord();
    void removeTakesIdsBeforeQuestion();
    void checkAllToggles();
    void noticeBurstReloadsOnce();
    void deletedGroupLeavesQuietly();

private:
    void Click(ORG_ID lOrgId);
    void Check(CHN_ID lChnId);

    // Declared before the page because members are destroyed in reverse order: the page goes first
    // even if cleanup() has not released it.
    demo_service::Fixture m_oSvc;
    std::unique_ptr<GroupChnManage> m_pPage;
};

void tst_GroupChnManage::init()
{
    QCOMPARE(m_oSvc.Start(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    // Built only after the login, as the tree's buttons depend on the rights of the user logged
    // in.
    m_pPage.reset(new GroupChnManage);
    m_pPage->ResetPage();
}

void tst_GroupChnManage::cleanup()
{
    // The page must go while the service still runs, so its widgets do not outlive what they read
    // from.
    m_pPage.reset();
    m_oSvc.Stop();
}

// Selects the group's node, then emits the tree's click signal by hand, because setting the
// current item in code is not a mouse click.
void tst_GroupChnManage::Click(ORG_ID lOrgId)
{
    DevManageGroup* pTree = m_pPage->GroupTree();
    // Retried while events are processed, since a group added just before may reach the tree only
    // with a later notice.
    QTRY_VERIFY(pTree->Model()->SetCurrentItem(QVariant(qint64(lOrgId)), TREE_NODE_ORG));
    QModelIndex index = pTree->Tree()->currentIndex();
    emit pTree->Tree()->click_left_button(-1, index);
}

void tst_GroupChnManage::Check(CHN_ID lChnId)
{
    GroupShowDev* pTable = m_pPage->ChannelTable();
    // The position in Channels() is used as the model row, so both must keep the same order. An id
    // that is not listed gives -1 and fails on the next line.
    const int nRow = Ids(pTable->Channels()).indexOf(lChnId);
    QVERIFY(nRow >= 0);
    pTable->Model()->setData(pTable->Model()->index(nRow, 0), Qt::Checked, Qt::CheckStateRole);
}

void tst_GroupChnManage::firstGroupBeforeAnyClick()
{
    GroupShowDev* pTable = m_pPage->ChannelTable();
    QCOMPARE(pTable->OrgId(), ORG_ID(1));
    // The order matters: the lobby camera comes second, so the cells read below from row 1 are its
    // own.
    QCOMPARE(Ids(pTable->Channels()), (QList<qint64>{MakeChnId(1, 204), kLobby}));
    GroupDevModelEx* pModel = pTable->Model();
    QCOMPARE(pModel->index(1, 1).data().toString(), QStringLiteral("Lobby PTZ"));
    QCOMPARE(pModel->index(1, 3).data().toString(), QStringLiteral("Online"));
    QVERIFY(!pModel->index(1, 2).data().toString().isEmpty());
}

void tst_GroupChnManage::treeClickShowsGroup()
{
    const ORG_ID lGate = demo_service::AddChannelGroup(0, "Gate");
    QCOMPARE(CServiceManager::GetInstance()->AvAddChnsByOrg(lGate, {kA1, kA2}), 0);
    Click(lGate);
    QCOMPARE(m_pPage->ChannelTable()->OrgId(), lGate);
    QCOMPARE(Ids(m_pPage->ChannelTable()->Channels()), (QList<qint64>{kA1, kA2}));
    // The same user may edit "Gate", so the disabled buttons checked next come from the group and
    // not from a missing right.
    QVERIFY(m_pPage->GroupTree()->EditButton()->isEnabled());
    // "Signal Source" can be neither renamed nor deleted.
    Click(1);
    QVERIFY(!m_pPage->GroupTree()->EditButton()->isEnabled());
    QVERIFY(!m_pPage->GroupTree()->DeleteButton()->isEnabled());
}

void tst_GroupChnManage::treeButtonsFollowRight()
{
    QVERIFY(m_pPage->GroupTree()->AddButton()->isEnabled());
    CServiceManager* pSvc = CServiceManager::GetInstance();
    pSvc->SessionLogout();
    QCOMPARE(pSvc->SessionLogin("127.0.0.1", 9000, "operator", "Operator@123", LOGIN_FORM_SERVER, std::string()), 0);
    // The page is kept across the change of user. The buttons are judged after this second reset,
    // under the operator's rights.
    m_pPage->ResetPage();
    QVERIFY(!m_pPage->GroupTree()->AddButton()->isEnabled());
    QCOMPARE(m_pPage->GroupTree()->AddButton()->toolTip(), QStringLiteral("No Rights"));
}

void tst_GroupChnManage::addUnderSelectedGroup_data()
{
    QTest::addColumn<qint64>("parent");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notice");   // empty: added
    QTest::newRow("under Signal Source") << qint64(1) << "Gate" << "";
    QTest::newRow("under IPC") << qint64(2) << "Gate" << "";
    QTest::newRow("under Input Node") << qint64(3) << "Gate" << "";
    QTest::newRow("under a group of Signal Source") << qint64(1002) << "Gate" << "";
    // Written in mixed case on purpose: the refusal has to ignore case.
    QTest::newRow("named Default Group") << qint64(1002) << "default GROUP" << "The name already exists.";
}

// "Add" of the organisation tree adds a group under the selected one, the
// default channel groups of a fresh site too; it refuses only the name
// "Default Group".
void tst_GroupChnManage::addUnderSelectedGroup()
{
    QFETCH(qint64, parent);
    QFETCH(QString, name);
    QFETCH(QString, notice);
    DevManageGroup* pTree = m_pPage->GroupTree();
    Click(parent);
    QCOMPARE(pTree->CurrentGroup(), parent);
    test_notices::Notices oNotices;
    // Set up before the click, because a modal dialog holds click() until something ends it.
    ModalAnswer oAnswer("GroupInfo", [&name](QDialog* pDlg) {
        pDlg->findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"))->setText(name);
        pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    pTree->AddButton()->click();
    QCOMPARE(oAnswer.Shown(), 1);
    std::list<COrgBean> lstSub;
    // Asks the service, not the tree, so the check is on what was stored. lAdded stays 0 when no
    // subgroup has the name.
    QCOMPARE(CServiceManager::GetInstance()->OrgGetSubOrgList(parent, lstSub, 2), 0);
    ORG_ID lAdded = 0;
    for (const COrgBean& oSub : lstSub) {
        if (QString::fromStdString(oSub.strName).compare(name, Qt::CaseInsensitive) == 0)
            lAdded = oSub.lOrgId;
    }
    if (!notice.isEmpty()) {
        QCOMPARE(oNotices.Texts(), QStringList{notice});
        QCOMPARE(lAdded, ORG_ID(0));
        return;
    }
    QCOMPARE(oNotices.Texts(), QStringList());
    QVERIFY(lAdded > 0);
    // The tree follows: the new group under its parent.
    TreeItem* pItem = nullptr;
    // The assignment sits inside the condition so that each retry looks the item up again, and the
    // last result is left in pItem for the next line.
    QTRY_VERIFY((pItem = pTree->Model()->FindItem(QVariant(qint64(lAdded)), TREE_NODE_ORG)) != nullptr);
    QCOMPARE(pItem->Parent()->Record().varId.toLongLong(), parent);
}

void tst_GroupChnManage::renameKeepsRecord()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean before;
    // Read before the rename, as the reference against which CompareRenamed checks the record
    // afterwards.
    QCOMPARE(pSvc->GetChnInfo(kLobby, before), 0);
    Check(kLobby);
    ModalAnswer oAnswer("GroupInfo", [](QDialog* pDlg) {
        QCOMPARE(pDlg->findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"))->text(), QStringLiteral("Lobby PTZ"));
        pDlg->findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"))->setText(QStringLiteral("Hall PTZ"));
        pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    // The slot is called by name, so a renamed slot still compiles and fails here with false. The
    // call is direct and returns once the dialog has ended, so Shown() can be read at once.
    QVERIFY(QMetaObject::invokeMethod(m_pPage->ChannelTable(), "on_oGroupModifyBtn_clicked"));
    QCOMPARE(oAnswer.Shown(), 1);
    group_test::CompareRenamed(kLobby, before, "Hall PTZ");
    // A failed check inside CompareRenamed leaves that function alone, so the test has to ask
    // before it goes on.
    if (QTest::currentTestFailed())
        return;
    // Two checked: no dialog.
    test_notices::Notices oNotices;
    Check(MakeChnId(1, 204));
    QVERIFY(QMetaObject::invokeMethod(m_pPage->ChannelTable(), "on_oGroupModifyBtn_clicked"));
    QCOMPARE(oNotices.Texts(), QStringList{"Please select a record."});
}

void tst_GroupChnManage::removeTakesIdsBeforeQuestion()
{
    const ORG_ID lGate = demo_service::AddChannelGroup(0, "Gate");
    CServiceManager* pSvc = CServiceManager::GetInstance();
    QCOMPARE(pSvc->AvAddChnsByOrg(lGate, {kA1, kA2}), 0);
    Click(lGate);
    // Only one of the two channels is checked, so the one left over shows that removal follows the
    // checks and not the whole group.
    Check(kA1);
    test_notices::Notices oNotices;
    // While the question is open a reload empties the checked rows.
    ModalAnswer oAnswer("MyMessagBox", [this](QDialog* pDlg) {
        QMetaObject::invokeMethod(m_pPage->ChannelTable(), "OnRefreshAllCamera");
        pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    QVERIFY(QMetaObject::invokeMethod(m_pPage->ChannelTable(), "on_oGroupDelBtn_clicked"));
    QCOMPARE(oAnswer.Shown(), 1);
    QCOMPARE(oNotices.Texts(), QStringList{"Deleted successfully."});
    std::list<CChannelBean> left;
    QCOMPARE(pSvc->OrgGetLogicChnList(lGate, CHANNEL_TYPE_VIDEO, 0, left), 0);
    // Gate held kA1 and kA2, and the reload cleared the check on kA1 before OK was pressed. Ids
    // read after the answer would have been an empty list and left two channels; ids taken before
    // it remove kA1 and leave kA2.
    QCOMPARE(left.size(), size_t(1));
    QCOMPARE(left.front().lChnId, kA2);
}

void tst_GroupChnManage::checkAllToggles()
{
    GroupShowDev* pTable = m_pPage->ChannelTable();
    // Section 0 is the check column. Group 1 lists two channels, so the checked count goes from 0
    // to 2 with the first click and back to 0 with the second.
    QVERIFY(QMetaObject::invokeMethod(pTable, "onGroupTableViewHeaderClicked", Q_ARG(int, 0)));
    QCOMPARE(pTable->Model()->m_lstCheckedId.size(), 2);
    QVERIFY(QMetaObject::invokeMethod(pTable, "onGroupTableViewHeaderClicked", Q_ARG(int, 0)));
    QVERIFY(pTable->Model()->m_lstCheckedId.isEmpty());
}

void tst_GroupChnManage::noticeBurstReloadsOnce()
{
    GroupShowDev* pTable = m_pPage->ChannelTable();
    // Counted from here because showing the first group has already loaded the table.
    const int nLoads = pTable->LoadCount();
    for (int i = 0; i < 10; ++i)
        svc_test::InjectEvent(CEventBean(EVENT_CHANNELS_CHANGED, 0, 0, 0), EVENT_GROUP_DEVICE);
    QVERIFY(svc_test::WaitForEvents());
    QTRY_COMPARE(pTable->LoadCount(), nLoads + 1);
    // The wait above ends as soon as the count has risen by one and would miss a second reload.
    // This pause gives a late one time to show: ten notices must still make one load.
    test_wait::StaysStill(700);
    QCOMPARE(pTable->LoadCount(), nLoads + 1);
}

// The group shown is deleted: the channel notice that follows reloads it,
// and the page shows nothing without an "Object not found." notice.
void tst_GroupChnManage::deletedGroupLeavesQuietly()
{
    const ORG_ID lGate = demo_service::AddChannelGroup(0, "Gate");
    QCOMPARE(CServiceManager::GetInstance()->AvAddChnsByOrg(lGate, {kA1, kA2}), 0);
    Click(lGate);
    GroupShowDev* pTable = m_pPage->ChannelTable();
    QCOMPARE(Ids(pTable->Channels()).size(), 2);
    // Capturing starts before the deletion, so a notice raised at any point of the reload is
    // caught.
    test_notices::Notices oNotices;
    const int nLoads = pTable->LoadCount();
    std::list<qint64> lstIds{lGate};
    QCOMPARE(CServiceManager::GetInstance()->BatchDeleteOrgInfo(lstIds), 0);
    QVERIFY(svc_test::WaitForEvents());
    // Asks for at least one more load, not an exact number, as the test does not depend on how
    // many notices a deletion sends.
    QTRY_VERIFY(pTable->LoadCount() > nLoads);
    test_wait::StaysStill(300);
    QVERIFY(pTable->Channels().isEmpty());
    QCOMPARE(oNotices.Texts(), QStringList());
}

QTEST_MAIN(tst_GroupChnManage)
#include "tst_groupchn_manage.moc"
