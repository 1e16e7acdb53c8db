// The history panel: reloads from the service, drops only channels that no
// longer exist, keeps the keyword filter, clears, and plays on double click.

#include "live/history_panel.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "tests/demo_service.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Checks a HistoryPanel by comparing the camera ids in its tree with the history list the demo
// service holds. The service's list is the source: AddHistoryItems() writes to it and refreshes
// the tree, while a test that fills the list directly calls Reload() to bring the panel up to
// date. The service is started and the admin logged in anew for each test, so every test begins
// with its own history.
const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kA2 = MakeChnId(2, 101);
const CHN_ID kB1 = MakeChnId(1, 102);
// An id that no channel in the demo service has; it stands for a camera deleted after it was
// played.
const CHN_ID kGone = MakeChnId(9, 999);

// Collects camera nodes from the root down, so the "History" folder is not in the result. Cameras
// filtered out by a keyword are missing too, which the keyword test relies on.
QList<qint64> shownIds(TreeModel* pModel)
{
    QList<qint64> lst;
    pModel->GetShownIds(QModelIndex(), TREE_NODE_CAMERA, lst);
    return lst;
}

QList<qint64> serviceHistory()
{
    std::list<qint64> lst;
    CServiceManager::GetInstance()->HisGetHistoryList(lst);
    return QList<qint64>(lst.begin(), lst.end());
}

} // namespace

class tst_HistoryPanel : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy can record an argument only if its type is known to the meta-type system, so this
    // has to run before doubleClick() spies on play_live.
    void initTestCase() { qRegisterMetaType<CHN_ID>("CHN_ID"); }
    void init()
    {
        QCOMPARE(m_oService.Start(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup() { m_oService.Stop(); }

    void addShowsNewestFirst()
    {
        HistoryPanel oPanel;
        std::list<CHN_ID> lst{kA1, kA2};
        oPanel.AddHistoryItems(lst);
        TreeModel* pModel = oPanel.GetModel();
        QCOMPARE(pModel->GetRootItem()->Children().size(), 1);
        TreeItem* pFolder = pModel->GetRootItem()->Children().first();
        QCOMPARE(pFolder->GetBean().strText, QStringLiteral("History"));
        QCOMPARE(pFolder->GetBean().lNodeType, int(TREE_NODE_FOLDER));
        QCOMPARE(pFolder->GetBean().nState, 0);
        // Within one call the order given is kept: kA1 comes first in the list and first in the
        // tree.
        QCOMPARE(shownIds(pModel), (QList<qint64>{kA1, kA2}));
        CChannelBean oChn;
        CServiceManager::GetInstance()->GetChnInfo(kA1, oChn);
        QCOMPARE(pFolder->Children().first()->GetBean().strText, QString::fromStdString(oChn.strName));
        QCOMPARE(pFolder->Children().first()->GetBean().nState, oChn.nStatus);
    }

    void failedAddLeavesTree()
    {
        HistoryPanel oPanel;
        std::list<CHN_ID> lst{kA1};
        oPanel.AddHistoryItems(lst);
        // From here the service refuses the add, so kB1 must not appear. The later Reload() with
        // the failure cleared shows that it was not stored either, and not merely left out of the
        // tree.
        svc_test::FailOperation("HisAddHistoryItems", 1);
        std::list<CHN_ID> lstMore{kB1};
        oPanel.AddHistoryItems(lstMore);
        QCOMPARE(shownIds(oPanel.GetModel()), QList<qint64>{kA1});
        svc_test::ClearFailures();
        oPanel.Reload();
        QCOMPARE(shownIds(oPanel.GetModel()), QList<qint64>{kA1});
    }

    // Only a channel the service no longer has leaves the history; a
    // channel that cannot be read just now stays for the next reload.
    void dropsOnlyChannelsThatAreGone()
    {
        QCOMPARE(CServiceManager::GetInstance()->HisAddHistoryItems({kA1, kGone, kA2}), 0);
        HistoryPanel oPanel;
        // Limited to one call, the failure hits the first channel read, kA1. That leaves kA2 alone
        // in the tree, while kGone is removed from the service's list and kA1 stays in it. The
        // second reload reads kA1 normally and shows both.
        svc_test::FailOperation("GetChnInfo", SVC_ERR_DB_OPERATE, 1);
        oPanel.Reload();
        QCOMPARE(shownIds(oPanel.GetModel()), QList<qint64>{kA2});
        QCOMPARE(serviceHistory(), (QList<qint64>{kA1, kA2}));
        oPanel.Reload();
        QCOMPARE(shownIds(oPanel.GetModel()), (QList<qint64>{kA1, kA2}));
    }

    void clearLeavesTheFolder()
    {
        QCOMPARE(CServiceManager::GetInstance()->HisAddHistoryItems({kA1, kA2}), 0);
        HistoryPanel oPanel;
        oPanel.Reload();
        oPanel.GetClearButton()->click();
        QVERIFY(serviceHistory().isEmpty());
        TreeModel* pModel = oPanel.GetModel();
        // Clearing empties the service's list and the folder, but the folder node itself stays.
        QCOMPARE(pModel->GetRootItem()->Children().size(), 1);
        QVERIFY(pModel->GetRootItem()->Children().first()->Children().isEmpty());
    }

    // A reload after a new channel was played keeps the keyword in force.
    void reloadKeepsKeyword()
    {
        QCOMPARE(CServiceManager::GetInstance()->HisAddHistoryItems({kA1, kB1}), 0);
        HistoryPanel oPanel;
        oPanel.Reload();
        CChannelBean oB1;
        CServiceManager::GetInstance()->GetChnInfo(kB1, oB1);
        // Uses kB1's own name as the keyword, so it is the one camera left visible.
        oPanel.OnFilter(QString::fromStdString(oB1.strName));
        QCOMPARE(shownIds(oPanel.GetModel()), QList<qint64>{kB1});
        std::list<CHN_ID> lst{kA2};
        oPanel.AddHistoryItems(lst);
        QCOMPARE(shownIds(oPanel.GetModel()), QList<qint64>{kB1});
        oPanel.OnFilter(QString());
        // Removing the keyword reveals that kA2 was added all along, and ahead of the older
        // entries: newest first gives kA2, kA1, kB1.
        QCOMPARE(shownIds(oPanel.GetModel()), (QList<qint64>{kA2, kA1, kB1}));
    }

    void doubleClick()
    {
        QCOMPARE(CServiceManager::GetInstance()->HisAddHistoryItems({kA1}), 0);
        HistoryPanel oPanel;
        oPanel.Reload();
        TreeModel* pModel = oPanel.GetModel();
        QSignalSpy oPlay(&oPanel, &HistoryPanel::play_live);
        // Capture starts before the clicks, because the folder and the invalid index can be told
        // apart only by the lines they log.
        svc_test::StartLogCapture();
        QModelIndex folder = pModel->IndexOf(pModel->GetRootItem()->Children().first());
        // The folder's state is 0, so the panel takes it for an offline node, logs that and plays
        // nothing.
        oPanel.OnTreeItemDoubleClicked(folder);
        QModelIndex invalid;
        oPanel.OnTreeItemDoubleClicked(invalid);
        QModelIndex camera = pModel->IndexOf(pModel->FindItem(QVariant(kA1), TREE_NODE_CAMERA));
        oPanel.OnTreeItemDoubleClicked(camera);
        const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
        svc_test::StopLogCapture();
        // Three double clicks, one signal: just the camera is played.
        QCOMPARE(oPlay.count(), 1);
        QCOMPARE(oPlay.at(0).at(0).toLongLong(), kA1);
        bool bFolderLine = false, bIndexLine = false;
        for (const svc_test::LogLine& oLine : lstLog) {
            // Other parts of the program may log during the capture, so lines from other sources
            // are skipped.
            if (oLine.source != QLatin1String("history_panel"))
                continue;
            bFolderLine |= oLine.level == 2 && oLine.text == QStringLiteral("Node [History] status is offline ");
            bIndexLine |= oLine.level == 3 && oLine.text == QStringLiteral("Invalid index");
        }
        QVERIFY(bFolderLine);
        QVERIFY(bIndexLine);
    }

private:
    demo_service::Fixture m_oService;
};

QTEST_MAIN(tst_HistoryPanel)
#include "tst_history_panel.moc"
