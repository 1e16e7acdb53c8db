// Channel groups (organisations of type 2) in the service: the fixed ids of
// the default organisations and their migration in an existing store, new
// groups and their level limit, deletion of whole subtrees only, the
// permission check, membership notices, and the cameras of camera groups.

#include "tests/svc/notices_fixture.h"

#include "svc/resultcode.h"
#include "svc/view/beans_view.h"
#include "svc/wall/beans_wall.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

// The tests below depend on the numbers themselves: the store migration has to bring these
// organisations back to exactly these ids, so they are written out here instead of being read from
// the service.
const ORG_ID kSignalSource = 1;
const ORG_ID kIpc = 2;
const ORG_ID kInputNode = 3;
const ORG_ID kDefaultGroup = 5;
const ORG_ID kHeadquarters = 13;
const ORG_ID kBuildingA = 1002;     // a channel group under "Signal Source"
// The second argument of MakeChnId is a device id: kRoof carries 204, the device that
// DevGetElement(204) fetches in the migration test, and kA1 and kA2 are two channels of device
// 101.
const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kA2 = MakeChnId(2, 101);
const CHN_ID kRoof = MakeChnId(1, 204);

// Leaves lOrgId untouched, because AddOrgInfo writes the new id into the bean it is given. Callers
// therefore keep the bean in a variable and read lOrgId from it after a successful add.
COrgBean groupOf(ORG_ID parent, const char* name)
{
    COrgBean o;
    o.lParentId = parent;
    o.nOrgType = ORG_TYPE_CHANNEL_GROUP;
    o.strName = name;
    return o;
}

} // namespace

// QObject has to stay the first base class, since moc requires it there. The fixture supplies
// m_svc, m_dir and m_events. QtTest runs init() and cleanup() around each test function and each
// data row, so a row can add, delete or log in as another user without tidying up after itself.
class tst_ChannelGroups : public QObject, private NoticesFixture
{
    Q_OBJECT

private slots:
    void init() { StartListening(EVENT_GROUP_DEVICE); }
    void cleanup() { StopListening(); }

    // Reads the four fixed ids one by one, then the top level as a whole, so that both a wrong
    // record and an additional top-level group show up.
    void defaultOrganisations()
    {
        COrgBean o;
        QCOMPARE(m_svc->OrgGetOrgBean(kSignalSource, o), 0);
        QCOMPARE(QString::fromStdString(o.strName), QStringLiteral("Signal Source"));
        QCOMPARE(o.nOrgType, int(ORG_TYPE_CHANNEL_GROUP));
        QCOMPARE(m_svc->OrgGetOrgBean(kIpc, o), 0);
        QCOMPARE(QString::fromStdString(o.strName), QStringLiteral("IPC"));
        QCOMPARE(m_svc->OrgGetOrgBean(kInputNode, o), 0);
        QCOMPARE(QString::fromStdString(o.strCode), QStringLiteral("$$ORG_KVMIN"));
        QCOMPARE(m_svc->OrgGetOrgBean(kDefaultGroup, o), 0);
        QCOMPARE(QString::fromStdString(o.strName), QStringLiteral("Default Group"));
        std::list<COrgBean> groups;
        QCOMPARE(m_svc->OrgGetSubOrgList(0, groups, ORG_TYPE_CHANNEL_GROUP), 0);
        QList<qint64> ids;
        for (const COrgBean& g : groups)
            ids << g.lOrgId;
        // The comparison covers the order as well as the ids. The default group (5) is absent
        // because the list is filtered by type: it is an organisation of type ORG_TYPE_KVM, as the
        // migration test checks.
        QCOMPARE(ids, (QList<qint64>{kSignalSource, kIpc, kInputNode}));
    }

    // A store written before the fixed ids: the physical organisations held
    // 1 to 4, the folders 1001, 1010 and 1020, all of type 0.
    void storeWithOldIdsMigrates()
    {
        // The service is shut down before its database file is edited, so that the next
        // StartupService() reads the edited file from the start. The recorder is not attached
        // again, as this test looks at stored data and not at notices.
        m_svc->DetachServiceEvent(&m_events, EVENT_GROUP_DEVICE);
        m_svc->CleanupService();
        const QString connection = QStringLiteral("tst_channel_groups_raw");
        {
            // A connection name of its own keeps this raw access apart from other connections in
            // the process. The inner block ends the life of db and q before removeDatabase(),
            // which must not be called while a database object or query still uses the connection.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_dir->filePath(QStringLiteral("wallclient.db")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            // Foreign keys are off on this connection: ids move freely.
            const QList<QPair<int, int>> moves{{1, 1001}, {2, 1010}, {3, 1020}, {13, 1}, {14, 2}, {15, 3}, {16, 4}};
            for (const auto& m : moves) {
                // An organisation's id is held in four places: its own row, the parent of its
                // children, its devices and its channel memberships. With foreign keys off nothing
                // cascades, so each pair has to update all four or the store would hold references
                // to the wrong organisation.
                for (const QString& sql :
                     {QStringLiteral("UPDATE organisations SET id = ? WHERE id = ?"),
                      QStringLiteral("UPDATE organisations SET parent_id = ? WHERE parent_id = ?"),
                      QStringLiteral("UPDATE devices SET org_id = ? WHERE org_id = ?"),
                      QStringLiteral("UPDATE org_channels SET org_id = ? WHERE org_id = ?")}) {
                    QVERIFY(q.prepare(sql));
                    // Values bind in the order of the question marks: the new id for SET first,
                    // then the old id for WHERE.
                    q.addBindValue(m.second);
                    q.addBindValue(m.first);
                    QVERIFY2(q.exec(), qPrintable(sql));
                }
            }
            // Runs on the type and not on ids, so the favourites and the KVM group keep their
            // types, and the checks after the start can tell that the migration left those alone.
            QVERIFY(q.exec(QStringLiteral("UPDATE organisations SET org_type = 0 WHERE org_type = 2")));
            // user_version is the integer SQLite keeps in the file for the application's own
            // schema number. The edited tables and this number together make up the old store.
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 55")));
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);

        // The migration happens within this start; everything below reads its result through the
        // ordinary service calls.
        QCOMPARE(m_svc->StartupService(), 0);
        COrgBean o;
        QCOMPARE(m_svc->OrgGetOrgBean(kSignalSource, o), 0);
        QCOMPARE(QString::fromStdString(o.strName), QStringLiteral("Signal Source"));
        QCOMPARE(o.nOrgType, int(ORG_TYPE_CHANNEL_GROUP));
        std::list<CChannelBean> chns;
        QCOMPARE(m_svc->OrgGetLogicChnList(kSignalSource, CHANNEL_TYPE_VIDEO, 0, chns), 0);
        // These memberships were moved to 1001 by the edit above, so finding them under id 1 shows
        // that org_channels was renumbered along with the organisation.
        QCOMPARE(ChnIdsOf(chns), (QList<qint64>{kRoof, MakeChnId(1, 201)}));
        QCOMPARE(m_svc->OrgGetOrgBean(kIpc, o), 0);
        QCOMPARE(QString::fromStdString(o.strName), QStringLiteral("IPC"));
        QCOMPARE(m_svc->OrgGetOrgBean(kInputNode, o), 0);
        QCOMPARE(QString::fromStdString(o.strCode), QStringLiteral("$$ORG_KVMIN"));
        QCOMPARE(m_svc->OrgGetOrgBean(kDefaultGroup, o), 0);
        QCOMPARE(o.nOrgType, int(ORG_TYPE_KVM));
        // Its sub-groups follow "Signal Source" and became channel groups.
        std::list<COrgBean> subs;
        // In the edited store these groups had parent 1001. Their own ids were not touched, which
        // is why Building A is still expected at 1002, and first in the list.
        QCOMPARE(m_svc->OrgGetSubOrgList(kSignalSource, subs, ORG_TYPE_CHANNEL_GROUP), 0);
        QCOMPARE(subs.size(), size_t(5));
        QCOMPARE(subs.front().lOrgId, kBuildingA);
        // The favourites keep their type.
        QCOMPARE(m_svc->OrgGetOrgBean(1031, o), 0);
        QCOMPARE(o.nOrgType, int(ORG_TYPE_FAVORITE));
        // Headquarters moved past the highest id, with its devices and
        // sub-organisations.
        std::list<COrgBean> top;
        QCOMPARE(m_svc->OrgGetOrgList(0, top), 0);
        // Headquarters is looked up by name because its new id is chosen during the migration. If
        // the name is missing, hq stays 0 and the check for an id above 1040 fails with "0" as its
        // message.
        qint64 hq = 0;
        for (const COrgBean& t : top) {
            if (t.strName == "Headquarters")
                hq = t.lOrgId;
        }
        QVERIFY2(hq > 1040, qPrintable(QString::number(hq)));
        CDeviceBean roofCam;
        QCOMPARE(m_svc->DevGetElement(204, roofCam), 0);
        QCOMPARE(roofCam.lOrgId, hq);
        std::list<COrgBean> hqSubs;
        QCOMPARE(m_svc->OrgGetOrgList(hq, hqSubs), 0);
        QStringList names;
        for (const COrgBean& s : hqSubs)
            names << QString::fromStdString(s.strName);
        // This has to come before the loop below, which would otherwise pass without checking
        // anything if no sub-organisation were called Building A. It is the physical organisation
        // of that name, not the channel group 1002.
        QVERIFY2(names.contains(QStringLiteral("Building A")) && names.contains(QStringLiteral("Parking")),
                 qPrintable(names.join(QLatin1Char(','))));
        for (const COrgBean& s : hqSubs) {
            if (s.strName != "Building A")
                continue;
            CDeviceBean nvr;
            QCOMPARE(m_svc->DevGetElement(101, nvr), 0);
            QCOMPARE(nvr.lOrgId, s.lOrgId);
            // The physical organisations held 1 to 4 in the old store, so an id above 5 shows that
            // this one, too, has made way for the fixed ids.
            QVERIFY(s.lOrgId > 5);
        }
        // The KVM group keeps its wall.
        std::list<CVideoWallInfo> walls;
        QCOMPARE(m_svc->OrgGetKVMWallList(kDefaultGroup, walls), 0);
        QCOMPARE(walls.size(), size_t(1));
    }

    void addGroup_data()
    {
        QTest::addColumn<int>("levelsAbove");   // groups added first, each under the last
        QTest::addColumn<qint64>("parent");     // -1: the last added
        QTest::addColumn<int>("code");
        QTest::newRow("top level") << 0 << qint64(0) << 0;
        // Four groups are added first, Level 1 to Level 4, so the new one becomes level 5 and is
        // accepted. In the next row it would be level 6, which gives SVC_ERR_RANGE.
        QTest::newRow("under a group of level 4") << 4 << qint64(-1) << 0;
        QTest::newRow("under a group of level 5") << 5 << qint64(-1) << int(SVC_ERR_RANGE);
        // The default channel groups take groups of their own.
        QTest::newRow("under Signal Source") << 0 << qint64(kSignalSource) << 0;
        QTest::newRow("under IPC") << 0 << qint64(kIpc) << 0;
        QTest::newRow("under Input Node") << 0 << qint64(kInputNode) << 0;
        // An existing parent of the wrong type and a parent that does not exist are told apart:
        // the first gives SVC_ERR_INVALID_PARAM, the second SVC_ERR_NOT_FOUND.
        QTest::newRow("under the default group") << 0 << qint64(kDefaultGroup) << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("under a favourite folder") << 0 << qint64(1031) << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("unknown parent") << 0 << qint64(99999) << int(SVC_ERR_NOT_FOUND);
    }
    void addGroup()
    {
        QFETCH(int, levelsAbove);
        QFETCH(qint64, parent);
        QFETCH(int, code);
        // Parent 0 is the top level, so the first group of the chain lands there and each later
        // one goes below the id just returned. With levelsAbove 0 the loop is skipped and the
        // row's own parent is used.
        ORG_ID last = 0;
        for (int i = 0; i < levelsAbove; ++i) {
            COrgBean g = groupOf(last, qPrintable(QStringLiteral("Level %1").arg(i + 1)));
            QCOMPARE(m_svc->AddOrgInfo(g), 0);
            last = g.lOrgId;
        }
        COrgBean g = groupOf(parent < 0 ? last : parent, "New");
        QCOMPARE(m_svc->AddOrgInfo(g), code);
        // A refused group has no id to file channels under, so those rows end here.
        if (code != 0)
            return;
        // A channel group gathers channels.
        QCOMPARE(m_svc->AvAddChnsByOrg(g.lOrgId, {kA1}), 0);
        std::list<CChannelBean> chns;
        QCOMPARE(m_svc->OrgGetLogicChnList(g.lOrgId, CHANNEL_TYPE_VIDEO, 0, chns), 0);
        QCOMPARE(ChnIdsOf(chns), QList<qint64>{kA1});
    }

    void deleteWholeSubtreesOnly_data()
    {
        // The picks are positions and not ids, because the ids exist only once the test body has
        // added the three groups.
        QTest::addColumn<QList<int>>("picks");   // indexes into [top, child, grandchild]
        QTest::addColumn<int>("code");
        QTest::newRow("the whole subtree") << QList<int>{0, 1, 2} << 0;
        QTest::newRow("a leaf") << QList<int>{2} << 0;
        // Deleting Top and Child would leave Grandchild without its parent. The whole request is
        // refused, and the two groups that were named stay as well.
        QTest::newRow("the top without its grandchild") << QList<int>{0, 1} << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("the top alone") << QList<int>{0} << int(SVC_ERR_INVALID_PARAM);
    }
    void deleteWholeSubtreesOnly()
    {
        QFETCH(QList<int>, picks);
        QFETCH(int, code);
        QList<ORG_ID> chain;
        ORG_ID parent = 0;
        for (const char* name : {"Top", "Child", "Grandchild"}) {
            COrgBean g = groupOf(parent, name);
            QCOMPARE(m_svc->AddOrgInfo(g), 0);
            // Each group holds a channel, so the accepted rows also show that filed channels do
            // not stand in the way of a deletion.
            QCOMPARE(m_svc->AvAddChnsByOrg(g.lOrgId, {kA2}), 0);
            chain << g.lOrgId;
            parent = g.lOrgId;
        }
        std::list<qint64> ids;
        for (int i : picks)
            ids.push_back(chain.at(i));
        QCOMPARE(m_svc->BatchDeleteOrgInfo(ids), code);
        for (int i = 0; i < chain.size(); ++i) {
            COrgBean o;
            // Only an accepted request removes anything, and only what it names. For "a leaf",
            // position 2 must be gone while 0 and 1 remain; in the refused rows all three must
            // still be readable.
            const bool gone = code == 0 && picks.contains(i);
            QCOMPARE(m_svc->OrgGetOrgBean(chain.at(i), o), gone ? int(SVC_ERR_NOT_FOUND) : 0);
        }
    }

    void defaultOrganisationsStay_data()
    {
        QTest::addColumn<qint64>("id");
        for (qint64 id : {kSignalSource, kIpc, kInputNode, kDefaultGroup})
            QTest::newRow(qPrintable(QString::number(id))) << id;
    }
    void defaultOrganisationsStay()
    {
        QFETCH(qint64, id);
        std::list<qint64> ids{id};
        std::list<COrgBean> subs;
        // The direct sub-organisations join the request, so that the refusal is not merely owed to
        // their being left out. A default organisation without any sends just its own id.
        m_svc->OrgGetOrgList(id, subs);
        for (const COrgBean& s : subs)
            ids.push_back(s.lOrgId);
        QCOMPARE(m_svc->BatchDeleteOrgInfo(ids), int(SVC_ERR_INVALID_PARAM));
        COrgBean o;
        QCOMPARE(m_svc->OrgGetOrgBean(id, o), 0);
    }

    void membershipNotices()
    {
        COrgBean g = groupOf(0, "Gate");
        QCOMPARE(m_svc->AddOrgInfo(g), 0);
        // Notices arrive after the call that caused them. Without this wait, the one for adding
        // the group could come in after Clear() and be counted with the filing below.
        QVERIFY(svc_test::WaitForEvents());
        m_events.Clear();
        QCOMPARE(m_svc->AvAddChnsByOrg(g.lOrgId, {kA1, kA2}), 0);
        QVERIFY(svc_test::WaitForEvents());
        // Two channels filed in one call make one notice of each kind, not one for each channel.
        QCOMPARE(m_events.Count(EVENT_CHANNELS_CHANGED), 1);
        QCOMPARE(m_events.Count(EVENT_ORGS_CHANGED), 1);
        m_events.Clear();
        QCOMPARE(m_svc->AvDelChnsByOrg(g.lOrgId, {kA1}), 0);
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(m_events.Count(EVENT_CHANNELS_CHANGED), 1);
        QCOMPARE(m_events.Count(EVENT_ORGS_CHANGED), 1);
        std::list<CChannelBean> chns;
        QCOMPARE(m_svc->OrgGetLogicChnList(g.lOrgId, CHANNEL_TYPE_VIDEO, 0, chns), 0);
        QCOMPARE(ChnIdsOf(chns), QList<qint64>{kA2});
    }

    void channelGroupsNeedRight32()
    {
        COrgBean g = groupOf(0, "Gate");
        QCOMPARE(m_svc->AddOrgInfo(g), 0);
        QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
        // Here 0 is the answer that the user does not hold the right, as the refusals that follow
        // bear out; it is not a success code.
        QCOMPARE(m_svc->SessionQueryUserPermission(32), 0);
        COrgBean other = groupOf(0, "Other");
        QCOMPARE(m_svc->AddOrgInfo(other), int(SVC_ERR_NO_PERMISSION));
        // A copy is changed, so g keeps the name and id the later calls and checks rely on.
        COrgBean renamed = g;
        renamed.strName = "Renamed";
        QCOMPARE(m_svc->ModifyOrgInfo(renamed), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(m_svc->AvAddChnsByOrg(g.lOrgId, {kA1}), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(m_svc->AvDelChnsByOrg(g.lOrgId, {kA1}), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(m_svc->BatchDeleteOrgInfo({g.lOrgId}), int(SVC_ERR_NO_PERMISSION));
        COrgBean read;
        // Reading needs no such right. The old name also shows that the refused change left
        // nothing behind.
        QCOMPARE(m_svc->OrgGetOrgBean(g.lOrgId, read), 0);
        QCOMPARE(read.strName, std::string("Gate"));
        // Favourite folders stay the operator's to change.
        COrgBean folder;
        folder.lParentId = 1030;
        folder.nOrgType = ORG_TYPE_FAVORITE;
        folder.strName = "Mine";
        QCOMPARE(m_svc->AddOrgInfo(folder), 0);
        QCOMPARE(demo_service::Relogin("admin", "123456"), 0);
        // The same bean that was refused above is now accepted, so the refusal came from the
        // user's rights and not from the data.
        QCOMPARE(m_svc->AddOrgInfo(other), 0);
    }

    void importAndRemoveCameras_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<qint64>>("members");
        QTest::newRow("channel ids") << QStringList{QString::number(kA1), QString::number(kA2)} << 0
                                     << QList<qint64>{kA1, kA2};
        // An entry may be a channel id in decimal or a camera's device ID. The latter is resolved
        // to the camera's channel, here MakeChnId(1, 204).
        QTest::newRow("a camera's device ID") << QStringList{QStringLiteral("IPC00000204")} << 0
                                              << QList<qint64>{kRoof};
        // The import is all or nothing: kA1 is valid, yet the group stays empty because the second
        // entry cannot be found.
        QTest::newRow("an unknown entry keeps the others out")
            << QStringList{QString::number(kA1), QStringLiteral("no such camera")} << int(SVC_ERR_NOT_FOUND)
            << QList<qint64>{};
        QTest::newRow("a blank entry") << QStringList{QStringLiteral("  ")} << int(SVC_ERR_INVALID_PARAM)
                                       << QList<qint64>{};
        QTest::newRow("nothing") << QStringList{} << int(SVC_ERR_INVALID_PARAM) << QList<qint64>{};
    }
    void importAndRemoveCameras()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, code);
        QFETCH(QList<qint64>, members);
        CGroupBean group;
        group.strName = "Imported";
        QCOMPARE(m_svc->GroupAddElement(group), 0);
        std::list<CCameraInfo> cameras;
        for (const QString& e : entries) {
            CCameraInfo c;
            c.strId = e.toStdString();
            cameras.push_back(c);
        }
        QCOMPARE(m_svc->GroupImportCamera(group.lGroupId, cameras), code);
        CGroupBean read;
        QCOMPARE(m_svc->GroupGetElement(group.lGroupId, read), 0);
        QCOMPARE(QList<qint64>(read.lstChnId.begin(), read.lstChnId.end()), members);
        // The refused rows have no member to remove. Only the two successful rows go on.
        if (members.isEmpty())
            return;
        // GroupDeleteCamera takes channel ids and no group. For the row {kA1, kA2} it removes kA1
        // and mid(1) leaves {kA2}; for the single camera mid(1) is the empty list.
        std::list<qint64> gone{members.first()};
        QCOMPARE(m_svc->GroupDeleteCamera(gone), 0);
        QCOMPARE(m_svc->GroupGetElement(group.lGroupId, read), 0);
        QCOMPARE(QList<qint64>(read.lstChnId.begin(), read.lstChnId.end()), members.mid(1));
        // Removing the same channel again finds nothing, which is reported as an error and not
        // passed over in silence.
        QCOMPARE(m_svc->GroupDeleteCamera(gone), int(SVC_ERR_NOT_FOUND));
    }
};

// Creates a QCoreApplication without any GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_ChannelGroups)
#include "tst_channel_groups.moc"
