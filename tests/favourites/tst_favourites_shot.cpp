// The favourites panel as the operator sees it, under a real X server: the
// folder under the pointer shows its New Folder and Rename buttons. Saves
// fav_panel.png into WC_SHOT_DIR. The number list's channel picker with
// three channels picked: fav_chnlresdlg.png.

#include "favourites/chnlres_dlg.h"
#include "favourites/collect_panel.h"

#include "tests/demo_service.h"
#include "tests/shot_util.h"

#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_FavouritesShot : public QObject
{
    Q_OBJECT

private slots:
    void panelWithHoverButtons()
    {
        WC_SHOT_DIR_OR_SKIP(strDir);
        QTemporaryDir dir;
        QCOMPARE(demo_service::StartOnDemoSite(dir.path()), 0);
        QVERIFY(shot_test::LoadAppStyleSheet());
        {
            CollectPanel panel;
            panel.resize(320, 420);
            panel.show();
            QVERIFY(QTest::qWaitForWindowExposed(&panel));
            TreeModel* pModel = panel.GetModel();
            pModel->SetExpandAll(true);
            QTest::qWait(50); // the expanded rows are laid out; no signal says so
            TreeItem* pFolder = pModel->FindItem(QVariant(qint64(1031)), TREE_NODE_FOLDER);
            QVERIFY(pFolder);
            TreeViewEx* pView = panel.GetTreeView();
            const QRect rc = pView->visualRect(pModel->IndexOf(pFolder));
            QVERIFY(rc.isValid());
            pView->setCurrentIndex(pModel->IndexOf(pFolder));
            QTest::mouseMove(pView->viewport(), rc.center());
            QTest::qWait(300); // the picture reaches the screen; no signal says so
            const QImage shot = shot_test::ScreenOf(&panel);
            QVERIFY(shot_test::DistinctColours(shot) > 20);
            QVERIFY(shot_test::SaveShotIfAsked(shot, QStringLiteral("fav_panel.png")));
        }
        demo_service::Drop();
    }

    void channelPickerWithPicks()
    {
        WC_SHOT_DIR_OR_SKIP(strDir);
        QTemporaryDir dir;
        QCOMPARE(demo_service::StartOnDemoSite(dir.path()), 0);
        QVERIFY(shot_test::LoadAppStyleSheet());
        {
            ChnlResDlg dlg;
            dlg.EncModel()->SetExpandAll(true);
            for (const CHN_ID lId : {MakeChnId(1, 101), MakeChnId(1, 201), MakeChnId(101, 301)})
            {
                TreeItem* pItem = dlg.EncModel()->FindItem(QVariant(qint64(lId)), TREE_NODE_NONE);
                QVERIFY(pItem);
                QVERIFY(dlg.EncModel()->setData(dlg.EncModel()->IndexOf(pItem), int(Qt::Checked), Qt::CheckStateRole));
            }
            dlg.on_btnImportSel_clicked();
            QCOMPARE(dlg.Selected().size(), 3);
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            QTest::qWait(200); // the picture reaches the screen; no signal says so
            const QImage shot = shot_test::ScreenOf(&dlg);
            QVERIFY(shot_test::DistinctColours(shot) > 20);
            QVERIFY(shot_test::SaveShotIfAsked(shot, QStringLiteral("fav_chnlresdlg.png")));
        }
        demo_service::Drop();
    }
};

QTEST_MAIN(tst_FavouritesShot)
#include "tst_favourites_shot.moc"
