// The channel tree of the e-map page: its three type buttons with their
// filter_map lists and tree filters, and showing it returns to video.
#include "emap/mapchnpanel.h"
#include "emap/maptreewdt.h"
#include "framework/color_define.h"
#include "trees/treeviewex.h"

#include "emap_test_util.h"

#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace emap_test;

// Clicks the three type buttons of the channel tree and compares what is announced through
// filter_map with what the tree itself filters by, since the two must agree. It then reads the
// tree's model to see which channels each button really lists. One site, made before the first
// test, supplies the devices. Each test makes its own panel, so the button left down by one row
// does not reach the next.
class tst_MapTreeWdt : public QObject
{
    Q_OBJECT
private:
    Site* m_pSite = nullptr;

private slots:
    void initTestCase()
    {
        m_pSite = new Site();
        QVERIFY(m_pSite->IsOk());
    }
    void cleanupTestCase() { delete m_pSite; }

    void buttons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<bool>("doorKinds");
        QTest::newRow("video") << 0 << QList<int>{0} << false;
        QTest::newRow("alarm input") << 1 << QList<int>{2, 6} << false;
        QTest::newRow("door") << 2 << QList<int>{7} << true;
    }
    void buttons()
    {
        QFETCH(int, button);
        QFETCH(QList<int>, types);
        QFETCH(bool, doorKinds);
        MapTreeWdt oTree;
        QList<QList<int>> lstEmitted;
        // The signal passes its list by reference, so the handler copies it into a list of ints
        // that outlives the call and compares directly with the data column.
        connect(&oTree, &MapTreeWdt::filter_map, this, [&](QList<CHN_TYPE_E>& lst) {
            QList<int> lstInt;
            for (CHN_TYPE_E e : lst)
                lstInt << int(e);
            lstEmitted << lstInt;
        });
        // The button column is an index into this list, so the order here must match the rows: 0
        // video, 1 alarm input, 2 door.
        QPushButton* pBtn = QList<QPushButton*>{oTree.VideoButton(), oTree.AlarmButton(), oTree.DoorButton()}[button];
        QTest::mouseClick(pBtn, Qt::LeftButton);
        QVERIFY(pBtn->isChecked());
        // Clicking the button that is down emits again.
        QTest::mouseClick(pBtn, Qt::LeftButton);
        QCOMPARE(lstEmitted, (QList<QList<int>>{types, types}));
        QList<int> lstTree;
        for (CHN_TYPE_E e : oTree.Tree()->ChnTypes())
            lstTree << int(e);
        QCOMPARE(lstTree, types);
        // Equality with a bool checks both ways: the door button must set exactly these two kinds,
        // and the other buttons must not.
        QCOMPARE(oTree.Tree()->DevTypes() == (QSet<int>{64, 8192}), doorKinds);
        if (button == 0)
            QCOMPARE(oTree.Tree()->DevTypes(), DEV_KINDS_VIDEO);
        // Showing the panel returns it to video.
        lstEmitted.clear();
        // In the video row the button is already down, and showing the panel still emits once; a
        // listener can rely on one filter_map per show.
        oTree.show();
        QVERIFY(oTree.VideoButton()->isChecked());
        QCOMPARE(lstEmitted, (QList<QList<int>>{{0}}));
        oTree.hide();
    }

    void channelsOfEachButton_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("video") << 0 << QStringList{"A Entrance", "B Canteen"} << QStringList{"Zone 1 Front Door", "Main Entrance"};
        // Building B's inputs and the alarm host's zones.
        QTest::newRow("alarm input") << 1 << QStringList{"B Door Contact", "B Window Contact", "Zone 1 Front Door",
                                                         "Zone 2 Window", "Partition 1 Lobby"}
                                     << QStringList{"Main Entrance", "A Entrance"};
        QTest::newRow("door") << 2 << QStringList{"Main Entrance", "Lobby Gate", "B Warehouse"}
                              << QStringList{"Zone 1 Front Door"};
    }
    void channelsOfEachButton()
    {
        QFETCH(int, button);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        MapTreeWdt oTree;
        QPushButton* pBtn = QList<QPushButton*>{oTree.VideoButton(), oTree.AlarmButton(), oTree.DoorButton()}[button];
        QTest::mouseClick(pBtn, Qt::LeftButton);
        QAbstractItemModel* pModel = oTree.Tree()->GetModel();
        QStringList lstTexts;
        // A std::function because the walk calls itself, which a lambda held in auto could not do
        // by name.
        std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int r = 0; r < pModel->rowCount(parent); ++r) {
                const QModelIndex idx = pModel->index(r, 0, parent);
                lstTexts << idx.data(Qt::DisplayRole).toString();
                // Channels sit below their groups and devices, so without this descent only the
                // top-level rows would be compared.
                walk(idx);
            }
        };
        walk(QModelIndex());
        for (const QString& strName : qAsConst(present))
            QVERIFY2(lstTexts.contains(strName), qPrintable(strName));
        // The names left out belong to other types on the same site, so a filter that let
        // everything through fails here.
        for (const QString& strName : qAsConst(absent))
            QVERIFY2(!lstTexts.contains(strName), qPrintable(strName));
    }

    void dragFollowsTopLevelMap()
    {
        MapTreeWdt oTree;
        // The panel gives access to its tree but not to the view inside, so the view is found by
        // type.
        auto* pView = oTree.Tree()->findChild<TreeViewEx*>();
        QVERIFY(pView);
        // Dragging is on from the start; the first call turns it off, and the second must restore
        // the full mode and not just one direction.
        QCOMPARE(pView->dragDropMode(), QAbstractItemView::DragDrop);
        oTree.SetDragEnabled(false);
        QCOMPARE(pView->dragDropMode(), QAbstractItemView::NoDragDrop);
        oTree.SetDragEnabled(true);
        QCOMPARE(pView->dragDropMode(), QAbstractItemView::DragDrop);
    }
};

QTEST_MAIN(tst_MapTreeWdt)
#include "tst_maptreewdt.moc"
