// The wall channel panel with its tool strip in a real X server with the
// program's style sheet: the strip's play buttons, the tree with cameras and
// local inputs and the node buttons of the selected channel show. With
// WC_SHOT_DIR set it saves wall_chnpanel.png there.
//
//   WC_SHOT_DIR=/work/shots xvfb-run -a tst_wall_chnpanel_shot_xvfb

#include "wall/page/wall_channelpanel.h"
#include "wall/page/wall_chnpanel.h"

#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include "tests/shot_util.h"
#include "tests/wall/page/chnpanel_site.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TstWallChnPanelShot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void channelPanel();

private:
    QTemporaryDir m_dir;
};

void TstWallChnPanelShot::initTestCase()
{
    if (shot_test::Offscreen())
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(shot_test::LoadAppStyleSheet());
    QVERIFY(m_dir.isValid());
    QCOMPARE(chnpanel_site::Start(m_dir), 0);
}

void TstWallChnPanelShot::cleanupTestCase()
{
    demo_service::Drop();
}

void TstWallChnPanelShot::channelPanel()
{
    WallChnPanel oFrame;
    oFrame.resize(340, 620);
    oFrame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oFrame));
    WallChannelPanel* pTree = oFrame.GetChannelPanel();
    auto* pView = pTree->findChild<TreeViewEx*>(QStringLiteral("TreeShowLine"));
    QVERIFY(pView);
    TreeModel* pModel = pTree->GetModel();
    // Open the folders an operator looks into: the cameras of one building,
    // the favourites and the decoders' inputs.
    QList<TreeItem*> lstAll;
    pModel->GetAllItems(lstAll);
    for (TreeItem* pItem : lstAll) {
        const QString strText = pItem->GetText();
        if (pItem->GetBean().lNodeType == TREE_NODE_ORG
            && (strText.startsWith(QLatin1String("Signal Source")) || strText.startsWith(QLatin1String("Building A"))
                || strText.startsWith(QLatin1String("Input Node")) || strText.startsWith(QLatin1String("Favorites"))))
            pView->expand(pModel->IndexOf(pItem));
        else if (pItem->GetBean().lNodeType == TREE_NODE_ORG && pItem->HasChildren())
            pView->collapse(pModel->IndexOf(pItem));
    }
    // The selected camera shows its node buttons.
    pTree->SetSelectChn(chnpanel_site::Chn(2, 101));
    QTRY_VERIFY_WITH_TIMEOUT(oFrame.findChild<QPushButton*>(QStringLiteral("btnPlayToScreen"))->isVisible(), 5000);
    QVERIFY(oFrame.findChild<QPushButton*>(QStringLiteral("btnPlayToScreen"))->isVisible());
    QVERIFY(oFrame.findChild<QPushButton*>(QStringLiteral("btnPlayToWall"))->isVisible());

    const QImage oShot = oFrame.screen()->grabWindow(oFrame.winId()).toImage();
    QVERIFY(!oShot.isNull());
    // The strip's pictures and the tree's icons show.
    QVERIFY(shot_test::DistinctColours(oShot.copy(0, 0, oShot.width(), 32), 1, 12) > 4);
    QVERIFY(shot_test::DistinctColours(oShot.copy(0, 32, oShot.width(), oShot.height() - 32), 1, 40) > 20);
    QVERIFY(shot_test::SaveShotIfAsked(oShot, QStringLiteral("wall_chnpanel.png")));
}

QTEST_MAIN(TstWallChnPanelShot)
#include "tst_wall_chnpanel_shot_xvfb.moc"
