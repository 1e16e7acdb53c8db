// The favourites dialogs: Select Favorites files one channel into the
// current folder (or the current channel's folder); Select Channels hands
// the ticked cameras over, or says that none is ticked.

#include "favourites/addchannel_dialog.h"
#include "favourites/channelcollect_dialog.h"
#include "favourites/collchn_panel.h"
#include "favourites/collect_panel.h"

#include "tests/demo_service.h"
#include "tests/notices_capture.h"

#include "trees/treemodel.h"

#include <QtTest>

namespace {

const ORG_ID kRoot = 1030;
const ORG_ID kServerRooms = 1032;
// Not filed in the root or in Server Rooms at the start, so finding it there proves that a dialog
// or the panel added it.
const CHN_ID kB2 = MakeChnId(2, 102);

// Channel ids of a folder in the library's order, repeats included, so that a channel filed twice
// would be noticed.
QList<qint64> channelsOf(ORG_ID orgId)
{
    std::list<CChannelBean> lst;
    CServiceManager::GetInstance()->OrgGetLogicChnList(orgId, CHANNEL_TYPE_VIDEO, 0, lst);
    QList<qint64> out;
    for (const CChannelBean& c : lst)
        out << c.lChnId;
    return out;
}

} // namespace

class tst_FavouriteDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init() { QCOMPARE(m_site.Start(), 0); }
    void cleanup() { m_site.Stop(); }

    void selectFavorites_data()
    {
        QTest::addColumn<qint64>("current");
        QTest::addColumn<int>("type");
        QTest::addColumn<qint64>("folder");
        QTest::newRow("root") << qint64(kRoot) << int(TREE_NODE_FOLDER) << qint64(kRoot);
        QTest::newRow("folder") << qint64(kServerRooms) << int(TREE_NODE_FOLDER) << qint64(kServerRooms);
        // A channel cannot hold another one, so the folder around it is used: channel (7, 101)
        // lies in Server Rooms.
        QTest::newRow("channel") << qint64(MakeChnId(7, 101)) << int(TREE_NODE_CAMERA) << qint64(kServerRooms);
    }
    void selectFavorites()
    {
        QFETCH(qint64, current);
        QFETCH(int, type);
        QFETCH(qint64, folder);
        // Takes the channel to file and the module type, which is passed on to the panel inside,
        // as the next line checks.
        ChannelCollectDialog dlg(kB2, 2);
        QCOMPARE(dlg.GetCollectPanel()->GetModuleType(), 2);
        QVERIFY(dlg.GetCollectPanel()->GetModel()->SetCurrentItem(QVariant(current), type));
        dlg.OnAddItem();
        QCOMPARE(dlg.result(), 1);
        QVERIFY(channelsOf(folder).contains(kB2));
    }

    void selectFavoritesCancel()
    {
        ChannelCollectDialog dlg(kB2, 1);
        dlg.OnCancel();
        QCOMPARE(dlg.result(), 0);
        // The root is the place to look because it is a valid target, as the "root" row above
        // shows.
        QVERIFY(!channelsOf(kRoot).contains(kB2));
    }

    void selectChannels()
    {
        test_notices::Notices notices;
        AddChannelDialog dlg(kServerRooms, 4);
        QList<QPair<ORG_ID, QList<CHN_ID>>> handed;
        // The list comes as a reference to the sender's own, so a copy is kept for the checks
        // after the signal.
        connect(&dlg, &AddChannelDialog::add_channels,
                [&handed](ORG_ID lOrgId, QList<CHN_ID>& lst) { handed.append({lOrgId, lst}); });
        // Shown so that the visibility check below means something: pressing OK with nothing
        // ticked has to leave the dialog open.
        dlg.show();
        dlg.OnAddItem();
        QCOMPARE(notices.Texts(), QStringList{QStringLiteral("Please select at least one item.")});
        QVERIFY(handed.isEmpty());
        QVERIFY(dlg.isVisible());
        QList<qint64> lstTick{kB2};
        dlg.GetChannelPanel()->SetCheckedIds(lstTick, TREE_NODE_CAMERA);
        dlg.OnAddItem();
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed.front().first, kServerRooms);
        // Tested with contains, as the hand-over may carry more than the one id.
        QVERIFY(handed.front().second.contains(kB2));
        QCOMPARE(dlg.result(), 1);
    }

    // The panel files what the picker hands over, repeats merged.
    void panelAddsPicked()
    {
        CollectPanel panel;
        // The same channel twice, as the panel's list of ticked ids can hold it when it is filed
        // in two folders.
        QList<CHN_ID> lst{kB2, kB2};
        panel.OnMultiAddChns(kServerRooms, lst);
        QCOMPARE(channelsOf(kServerRooms).count(kB2), 1);
        QList<CHN_ID> none;
        panel.OnMultiAddChns(kServerRooms, none);
        // Two channels were there at the start and B2 makes three; the empty list added nothing
        // and removed nothing.
        QCOMPARE(channelsOf(kServerRooms).size(), 3);
    }

private:
    demo_service::Fixture m_site;
};

QTEST_MAIN(tst_FavouriteDialogs)
#include "tst_favourite_dialogs.moc"
