// Channel groups in the whole program, in a real X server (xvfb-run): the
// administrator logs in through the login dialog, opens page 20's channel
// groups, adds a group, imports cameras into it through the group
// management dialog, sees them listed, and finds the group with its cameras
// in the live view's channel panel. With WC_SHOT_DIR set it saves pictures
// of the steps.
//
//   WC_SHOT_DIR=/work/shots/h46 xvfb-run -a tst_channelgroup_e2e_xvfb

#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "devmgr/devmanage_form.h"
#include "framework/popinfo.h"
#include "groups/devmanage_group.h"
#include "groups/groupchn_manage.h"
#include "groups/groupshow_dev.h"
#include "groups/group_tk_import.h"
#include "live/live_form.h"
#include "live/live_videochn_panel.h"
#include "svc/servicemanager.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/buttons/customiconbtn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/wall/page/modal_answer.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const CHN_ID kEntrance = MakeChnId(1, 101);
const CHN_ID kLobbyPtz = MakeChnId(1, 201);

} // namespace

class tst_ChannelGroupE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void adminOpensChannelGroups();
    void adminAddsGroup();
    void adminImportsCameras();
    void groupInLiveChannelPanel();

private:
    DevManageForm* Page() const;
    GroupChnManage* Groups() const { return Page()->GroupPage(); }

    ORG_ID m_lGroup = 0;
};

void tst_ChannelGroupE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_ChannelGroupE2e::cleanupTestCase()
{
    EndProgram();
}

DevManageForm* tst_ChannelGroupE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<DevManageForm*>(pFrame->GetPage(TAB_PAGE_DEV_MANAGE)) : nullptr;
}

void tst_ChannelGroupE2e::adminOpensChannelGroups()
{
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(app_test::OpenFromHome<DevManageForm>(pFrame, PAGE_BTN_DEV_MANAGE, TAB_PAGE_DEV_MANAGE));
    QListWidget* pKinds = Page()->KindList();
    QCOMPARE(pKinds->item(2)->text(), QStringLiteral("Channel Group"));
    pKinds->setCurrentRow(2);
    QTRY_VERIFY(Groups()->isVisible());
    // Organisation 1 is listed before any click.
    QCOMPARE(Groups()->ChannelTable()->OrgId(), ORG_ID(1));
    QCOMPARE(Groups()->ChannelTable()->Channels().size(), 2);
    QVERIFY(Groups()->GroupTree()->AddButton()->isEnabled());
    Shot(pFrame, QStringLiteral("h46_1_channel_groups.png"), 200);
}

void tst_ChannelGroupE2e::adminAddsGroup()
{
    DevManageGroup* pTree = Groups()->GroupTree();
    pTree->Tree()->setCurrentIndex(QModelIndex());
    ModalAnswer oAnswer("GroupInfo", [](QDialog* pDlg) {
        pDlg->findChild<QLineEdit*>(QStringLiteral("oGroupInfoAddEdit"))->setText(QStringLiteral("Gate Cameras"));
        pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    pTree->AddButton()->click();
    QCOMPARE(oAnswer.Shown(), 1);
    TreeItem* pItem = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        QList<TreeItem*> lst;
        pTree->Model()->GetAllItems(lst);
        for (TreeItem* p : lst) {
            if (p->GetText() == QLatin1String("Gate Cameras"))
                pItem = p;
        }
        return pItem != nullptr;
    }(), 5000);
    m_lGroup = pItem->Record().varId.toLongLong();
    QVERIFY(m_lGroup > 5);
    pTree->Tree()->setCurrentIndex(pTree->Model()->IndexOf(pItem));
    QModelIndex index = pTree->Tree()->currentIndex();
    const QRect rc = pTree->Tree()->visualRect(index);
    QTest::mouseClick(pTree->Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, rc.center());
    QTRY_COMPARE(Groups()->ChannelTable()->OrgId(), m_lGroup);
    QVERIFY(Groups()->ChannelTable()->Channels().isEmpty());
}

void tst_ChannelGroupE2e::adminImportsCameras()
{
    int nImported = 0;
    bool bRefilled = false;
    ModalAnswer oAnswer("GroupTkImport", [this, &nImported, &bRefilled](QDialog* pDlg) {
        auto* pImport = static_cast<GroupTkImport*>(pDlg);
        TreeModel* pEnc = pImport->EncModel();
        TreeModel* pGroups = pImport->GroupModel();
        pImport->EncTree()->expandAll();
        for (CHN_ID lChn : {kEntrance, kLobbyPtz}) {
            TreeItem* pItem = pEnc->FindItem(QVariant(qint64(lChn)), TREE_NODE_CAMERA);
            if (!pItem)
                pItem = pEnc->FindItem(QVariant(QString::number(lChn)), TREE_NODE_CAMERA);
            if (pItem && pEnc->setData(pEnc->IndexOf(pItem), Qt::Checked, Qt::CheckStateRole))
                ++nImported;
        }
        if (pGroups->SetCurrentItem(QVariant(qint64(m_lGroup)), TREE_NODE_ORG))
            pImport->findChild<QPushButton*>(QStringLiteral("btnTKImport"))->click();
        // The group tree follows the service's notices.
        bRefilled = QTest::qWaitFor(
            [this, pGroups] {
                TreeItem* pGroup = pGroups->FindItem(QVariant(qint64(m_lGroup)), TREE_NODE_ORG);
                return pGroup && pGroup->GetText() == QLatin1String("Gate Cameras(2/2)") && pGroup->ChildCount() == 2;
            },
            5000);
        pImport->GroupTree()->expandAll();
        pGroups->SetCurrentItem(QVariant(qint64(m_lGroup)), TREE_NODE_ORG);
        pImport->GroupTree()->expand(pImport->GroupTree()->currentIndex());
        pImport->GroupTree()->scrollToBottom();
        Shot(pImport, QStringLiteral("h46_2_import_dialog.png"), 300);
        pDlg->reject();
    });
    Groups()->ChannelTable()->findChild<QAbstractButton*>(QStringLiteral("oGroupAddBtn"))->click();
    QCOMPARE(oAnswer.Shown(), 1);
    QCOMPARE(nImported, 2);
    QVERIFY(bRefilled);
    QTRY_COMPARE_WITH_TIMEOUT(Groups()->ChannelTable()->Channels().size(), 2, 5000);
    Shot(m_pDlg->GetFrame(), QStringLiteral("h46_3_group_channels.png"), 200);
}

void tst_ChannelGroupE2e::groupInLiveChannelPanel()
{
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pLive = app_test::OpenFromHome<LiveForm>(pFrame, PAGE_BTN_LIVE, TAB_PAGE_LIVE1);
    QVERIFY(pLive);
    TreeModel* pModel = pLive->GetChannelPanel()->GetModel();
    TreeItem* pGroup = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((pGroup = pModel->FindItem(QVariant(qint64(m_lGroup)), TREE_NODE_ORG)) != nullptr, 10000);
    QVERIFY2(pGroup->GetText().startsWith(QStringLiteral("Gate Cameras")), qPrintable(pGroup->GetText()));
    QTRY_COMPARE_WITH_TIMEOUT(pGroup->ChildCount(), 2, 10000);
    QStringList lstNames;
    for (TreeItem* pChild : pGroup->Children())
        lstNames << pChild->GetText();
    QVERIFY2(lstNames.join(QLatin1Char(',')).contains(QStringLiteral("Lobby PTZ")), qPrintable(lstNames.join(',')));
    auto* pView = pLive->GetChannelPanel()->findChild<TreeViewEx*>(QStringLiteral("TreeShowLine"));
    QVERIFY(pView);
    pView->expand(pModel->IndexOf(pGroup));
    QCoreApplication::processEvents();
    pView->scrollTo(pModel->IndexOf(pGroup->Children().last()), QAbstractItemView::PositionAtBottom);
    pView->setCurrentIndex(pModel->IndexOf(pGroup));
    Shot(pFrame, QStringLiteral("h46_4_live_channel_panel.png"), 300);
}

QTEST_MAIN(tst_ChannelGroupE2e)
#include "tst_channelgroup_e2e_xvfb.moc"
