// The views side panel: listing, filter, play, delete, the edit right, and
// Add and Edit through the editor a higher folder installs.

#include "video/views/view_panel.h"

#include "svc/servicemanager.h"
#include "tests/demo_service.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "tests/tree_rows.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QAction>
#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Drives a real ViewPanel against a service that is started, with the administrator logged in,
// before each test and stopped after it. A test builds its own panel, acts on it through calls,
// the tree, buttons or the filter, and then checks the tree model, the emitted signals or the
// calls that reached the editor. The editor is set on the class, not on a panel, so it outlives
// the panels and has to be taken off between tests. Row counts start from the three views the
// service lists.
class tst_ViewPanel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QCOMPARE(m_oService.Start(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    // Qt Test runs this after a failed test too. The editors installed below capture locals of the
    // test by reference, so they must be gone before another panel could call them.
    void cleanup()
    {
        ViewPanel::SetEditor(nullptr);
        m_oService.Stop();
    }

    void viewPanelListsOperatorViewsOnly()
    {
        ViewPanel oPanel;
        // The base for the later counts: two added views make 5, one deleted view makes 2.
        QCOMPARE(tree_rows::Texts(oPanel.Model()).size(), 3);
        QVERIFY(tree_rows::Texts(oPanel.Model()).contains(QStringLiteral("Lobby Overview")));
        QVERIFY(!tree_rows::Texts(oPanel.Model()).contains(QStringLiteral("4-Split")));
        TreeItem* pItem = TreeModel::ItemOf(tree_rows::Find(oPanel.Model(), QStringLiteral("Parking Watch")));
        QVERIFY(pItem);
        QCOMPARE(pItem->GetBean().varId.toLongLong(), qint64(12));
    }

    // A view added while a keyword is set is listed only when it matches.
    void reloadKeepsTheKeyword()
    {
        ViewPanel oPanel;
        oPanel.on_Filter(QStringLiteral("Lobby"));
        CViewBean oView;
        oView.strName = "Lobby Night";
        oView.nKind = VIEW_KIND_CUSTOM;
        QCOMPARE(CServiceManager::GetInstance()->ViewAddElement(oView), 0);
        // The bean is used twice; with the id back at -1 no id from the first add can go along
        // with the second.
        oView.lViewId = -1;
        oView.strName = "Garage";
        QCOMPARE(CServiceManager::GetInstance()->ViewAddElement(oView), 0);
        // The filter keeps the matching rows in the model only.
        QTRY_COMPARE(tree_rows::Texts(oPanel.Model()), (QStringList{QStringLiteral("Lobby Night"), QStringLiteral("Lobby Overview")}));
        // An empty keyword lifts the filter: the 3 views from the start plus the 2 added, "Garage"
        // included.
        oPanel.on_Filter(QString());
        QCOMPARE(oPanel.Model()->rowCount(), 5);
    }

    void playByIdAndDelete()
    {
        ViewPanel oPanel;
        QSignalSpy spyPlay(&oPanel, &ViewPanel::play_view);
        QSignalSpy spyDel(&oPanel, &ViewPanel::delete_view);
        oPanel.PlayViewById(12);
        QCOMPARE(spyPlay.count(), 1);
        // An id that no view has emits nothing, so the count stays at 1.
        oPanel.PlayViewById(777);
        QCOMPARE(spyPlay.count(), 1);
        oPanel.Tree()->setCurrentIndex(tree_rows::Find(oPanel.Model(), QStringLiteral("Parking Watch")));
        QCOMPARE(oPanel.GetSelViewId(), qint64(12));
        {
            // The refused question. The block ends this watcher before the one that agrees is
            // made, so the two never wait for the same box.
            MessageBoxWatcher no(false);
            oPanel.OnDelete();
        }
        QCOMPARE(spyDel.count(), 0);
        MessageBoxWatcher yes(true);
        oPanel.OnDelete();
        QCOMPARE(spyDel.count(), 1);
        QCOMPARE(spyDel.first().first().toLongLong(), qint64(12));
        // The row may go after the signal was sent, hence the retrying comparison; 3 views less 1
        // leave 2.
        QTRY_COMPARE(oPanel.Model()->rowCount(), 2);
    }

    void editRightHidesButtonsAndActions()
    {
        ViewPanel oPanel;
        // isVisible() is false for a child of a hidden panel, so without show() the first check
        // would prove nothing and the later one would fail.
        oPanel.show();
        oPanel.SetEditVisible(false);
        QVERIFY(!oPanel.ButtonFrame()->isVisible());
        QVERIFY(!oPanel.RenameAction()->isEnabled());
        QVERIFY(!oPanel.DeleteAction()->isEnabled());
        oPanel.SetEditVisible(true);
        QVERIFY(oPanel.ButtonFrame()->isVisible());
        QVERIFY(oPanel.DeleteAction()->isEnabled());
    }

    // Without an editor Add and Edit are hidden; with one, Add opens it for a
    // new view and Edit for the current row's view, read again from the
    // service.
    void addAndEditOpenTheInstalledEditor()
    {
        {
            ViewPanel oPanel;
            oPanel.show();
            // With the edit right given, the missing editor is what remains to hide the buttons.
            oPanel.SetEditVisible(true);
            QVERIFY(!oPanel.AddButton()->isVisible());
            QVERIFY(!oPanel.EditButton()->isVisible());
        }
        int nCalls = 0;
        bool bNew = false;
        qint64 lViewId = -1;
        QString strName;
        QWidget* pParent = nullptr;
        // A null view stands for Add. The values are copied out during the call, so the checks
        // don't depend on how long the bean lives.
        ViewPanel::SetEditor([&](CViewBean* pView, QWidget* pOn) {
            ++nCalls;
            bNew = pView == nullptr;
            lViewId = pView ? qint64(pView->lViewId) : -1;
            strName = pView ? QString::fromStdString(pView->strName) : QString();
            pParent = pOn;
        });
        ViewPanel oPanel;
        oPanel.show();
        oPanel.SetEditVisible(true);
        QVERIFY(oPanel.AddButton()->isVisible());
        QVERIFY(oPanel.EditButton()->isVisible());
        oPanel.AddButton()->click();
        QCOMPARE(nCalls, 1);
        QVERIFY(bNew);
        // The panel hands itself over as the parent for the editor's window.
        QCOMPARE(pParent, static_cast<QWidget*>(&oPanel));
        oPanel.Tree()->setCurrentIndex(tree_rows::Find(oPanel.Model(), QStringLiteral("Parking Watch")));
        oPanel.EditButton()->click();
        QCOMPARE(nCalls, 2);
        QVERIFY(!bNew);
        QCOMPARE(lViewId, qint64(12));
        QCOMPARE(strName, QStringLiteral("Parking Watch"));
    }

    // Edit without a current row says so and opens nothing.
    void editWithoutARowOpensNothing()
    {
        int nCalls = 0;
        ViewPanel::SetEditor([&](CViewBean*, QWidget*) { ++nCalls; });
        ViewPanel oPanel;
        // An invalid index clears the current row, whatever the panel selected by itself.
        oPanel.Tree()->setCurrentIndex(QModelIndex());
        // Made before the click, so that the notice is caught.
        test_notices::Notices oNotices;
        oPanel.EditButton()->click();
        QCOMPARE(nCalls, 0);
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please select one item.")});
    }

private:
    demo_service::Fixture m_oService;
};

// Widgets need the full QApplication that this main creates.
QTEST_MAIN(tst_ViewPanel)
#include "tst_view_panel.moc"
