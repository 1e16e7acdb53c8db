// Favourite folders: the root, adding, renaming and deleting folders with
// their refusals, filing and unfiling channels, module masks, notices.

#include "tests/svc/notices_fixture.h"

#include "svc/resultcode.h"

#include <QtTest>

namespace {

// Ids from the demo site's data. Folders that the tests add themselves get their ids from
// AddOrgInfo.
const ORG_ID kRoot = 1030;
const ORG_ID kEntrances = 1031;
const ORG_ID kServerRooms = 1032;
const ORG_ID kBuildingA = 1002;     // a logical organisation outside the favourites
const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kA7 = MakeChnId(7, 101);
const CHN_ID kLobby = MakeChnId(1, 201);
const CHN_ID kLocalInput = MakeChnId(101, 301);     // type 8: live only

// lOrgId is not set here: AddOrgInfo fills it in on success, and addRefused() checks that it is
// still 0 after a refusal.
COrgBean folderOf(ORG_ID parent, const char* name)
{
    COrgBean o;
    o.lParentId = parent;
    o.nOrgType = ORG_TYPE_FAVORITE;
    o.strName = name;
    return o;
}

// Keeps the order of the list, so comparing the result with expected names checks the service's
// sorting as well.
QStringList namesOf(const std::list<COrgBean>& lst)
{
    QStringList out;
    for (const COrgBean& o : lst)
        out << QString::fromStdString(o.strName);
    return out;
}

} // namespace

// QObject comes first among the bases because moc requires it. init() and cleanup() surround each
// data row too, so each row begins with the two demo folders and with no folder left from the row
// before.
class tst_Favourites : public QObject, private NoticesFixture
{
    Q_OBJECT

private slots:
    void init() { StartListening(EVENT_GROUP_DEVICE); }
    void cleanup() { StopListening(); }

    void demoFolders()
    {
        qint64 root = 0;
        QCOMPARE(m_svc->GetCollectRoot(root), 0);
        QCOMPARE(root, kRoot);
        std::list<COrgBean> sub;
        // Only the direct children of the root are expected here, which other tests use as the
        // sign that nothing was added or lost.
        QCOMPARE(m_svc->OrgGetSubOrgList(kRoot, sub, ORG_TYPE_FAVORITE), 0);
        QCOMPARE(namesOf(sub), (QStringList{QStringLiteral("Entrances"), QStringLiteral("Server Rooms")}));
        std::list<CChannelBean> chn;
        QCOMPARE(m_svc->OrgGetLogicChnList(kServerRooms, CHANNEL_TYPE_VIDEO, 1, chn), 0);
        QCOMPARE(ChnIdsOf(chn), (QList<qint64>{kA7, MakeChnId(6, 105)}));
    }

    void addRenameDelete()
    {
        // The blanks around the name are deliberate: the service trims them and writes the trimmed
        // name back into the bean, together with the new id.
        COrgBean o = folderOf(kEntrances, "  Gate  ");
        QCOMPARE(m_svc->AddOrgInfo(o), 0);
        QVERIFY(o.lOrgId > 0);
        QCOMPARE(o.strName, std::string("Gate"));
        COrgBean read;
        QCOMPARE(m_svc->OrgGetLogicOrgBean(o.lOrgId, read), 0);
        QCOMPARE(read.lParentId, kEntrances);
        QCOMPARE(read.nOrgType, int(ORG_TYPE_FAVORITE));
        QVERIFY(svc_test::WaitForEvents());
        // The notices are not cleared in this test, so the counts add up: one now and four at the
        // end, for adding, renaming, filing a channel and deleting.
        QCOMPARE(m_events.Of(EVENT_ORGS_CHANGED).size(), 1);

        read.strName = "Gate 2";
        QCOMPARE(m_svc->ModifyOrgInfo(read), 0);
        QCOMPARE(m_svc->OrgGetLogicOrgBean(o.lOrgId, read), 0);
        QCOMPARE(read.strName, std::string("Gate 2"));

        // A channel is filed first to show that a folder with channels can be deleted, unlike one
        // that holds another folder.
        QCOMPARE(m_svc->AvAddChnsByOrg(o.lOrgId, QSet<qint64>{kLobby}), 0);
        QCOMPARE(m_svc->BatchDeleteOrgInfo({o.lOrgId}), 0);
        QCOMPARE(m_svc->OrgGetLogicOrgBean(o.lOrgId, read), int(SVC_ERR_NOT_FOUND));
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(m_events.Of(EVENT_ORGS_CHANGED).size(), 4);
    }

    void addRefused_data()
    {
        QTest::addColumn<qint64>("parent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("sibling's name") << qint64(kRoot) << QStringLiteral("Entrances") << int(SVC_ERR_NAME_EXISTS);
        QTest::newRow("empty") << qint64(kRoot) << QString() << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("blank") << qint64(kRoot) << QStringLiteral("   ") << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("65 characters") << qint64(kRoot) << QString(65, QLatin1Char('x')) << int(SVC_ERR_INVALID_PARAM);
        // Both wrong parents give SVC_ERR_INVALID_PARAM, whether the organisation exists outside
        // the favourites or not at all. For channel groups an unknown parent gives
        // SVC_ERR_NOT_FOUND instead.
        QTest::newRow("below no favourite") << qint64(kBuildingA) << QStringLiteral("X") << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("below nothing") << qint64(99999) << QStringLiteral("X") << int(SVC_ERR_INVALID_PARAM);
    }
    void addRefused()
    {
        QFETCH(qint64, parent);
        QFETCH(QString, name);
        QFETCH(int, code);
        // The temporary byte array lives until the end of this statement, long enough for folderOf
        // to copy the text into the bean.
        COrgBean o = folderOf(parent, name.toUtf8().constData());
        QCOMPARE(m_svc->AddOrgInfo(o), code);
        QCOMPARE(o.lOrgId, ORG_ID(0));
        std::list<COrgBean> sub;
        QCOMPARE(m_svc->OrgGetSubOrgList(kRoot, sub, ORG_TYPE_FAVORITE), 0);
        // Still the two demo folders: a refusal must leave neither a record nor, as checked next,
        // a notice.
        QCOMPARE(int(sub.size()), 2);
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(m_events.Of(EVENT_ORGS_CHANGED).size(), 0);
    }

    // The root is level 1: folders reach level 10 and no further.
    void levelLimit()
    {
        ORG_ID parent = kEntrances;     // level 2
        // Adds eight folders, levels 3 to 10, each below the last. They can share one name because
        // names only have to differ between siblings.
        for (int level = 3; level <= 10; ++level) {
            COrgBean o = folderOf(parent, "Level");
            QCOMPARE(m_svc->AddOrgInfo(o), 0);
            parent = o.lOrgId;
        }
        // The parent is now the folder of level 10, so this one would be level 11 and is refused.
        COrgBean o = folderOf(parent, "Level");
        QCOMPARE(m_svc->AddOrgInfo(o), 14);
    }

    void renameRefused()
    {
        COrgBean o;
        QCOMPARE(m_svc->OrgGetLogicOrgBean(kServerRooms, o), 0);
        o.strName = "Entrances";
        QCOMPARE(m_svc->ModifyOrgInfo(o), int(SVC_ERR_NAME_EXISTS));
        // Differs from the sibling "Entrances" only in case and is accepted, so from here on the
        // folder is stored under this name.
        o.strName = "entrances";       // names compare exactly
        QCOMPARE(m_svc->ModifyOrgInfo(o), 0);
        o.strName = "";
        QCOMPARE(m_svc->ModifyOrgInfo(o), int(SVC_ERR_INVALID_PARAM));
        o.lOrgId = 99999;
        // The name is made valid again so that the unknown id is the only thing left to refuse.
        o.strName = "X";
        QCOMPARE(m_svc->ModifyOrgInfo(o), int(SVC_ERR_NOT_FOUND));
        // A physical organisation has no logical record.
        QCOMPARE(m_svc->OrgGetLogicOrgBean(13, o), int(SVC_ERR_NOT_FOUND));
    }

    void deleteRefused_data()
    {
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<int>("code");
        // Each row puts Server Rooms first, a folder that could be deleted by itself. If the
        // service deleted as it went along, that folder would be gone by the time it reached the
        // bad id.
        QTest::newRow("root") << QList<qint64>{kServerRooms, kRoot} << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("holds a folder") << QList<qint64>{kServerRooms, kEntrances} << int(SVC_ERR_INVALID_PARAM);
        QTest::newRow("unknown") << QList<qint64>{kServerRooms, 99999} << int(SVC_ERR_NOT_FOUND);
        // An id given twice counts as not found the second time, and this too refuses the whole
        // request.
        QTest::newRow("twice") << QList<qint64>{kServerRooms, kServerRooms} << int(SVC_ERR_NOT_FOUND);
    }
    void deleteRefused()
    {
        QFETCH(QList<qint64>, ids);
        QFETCH(int, code);
        // Gives Entrances a sub-folder, which is what the row "holds a folder" depends on. The
        // other rows are not affected by it.
        COrgBean sub = folderOf(kEntrances, "Sub");
        QCOMPARE(m_svc->AddOrgInfo(sub), 0);
        QCOMPARE(m_svc->BatchDeleteOrgInfo(std::list<qint64>(ids.begin(), ids.end())), code);
        // All or nothing: Server Rooms stays.
        COrgBean read;
        QCOMPARE(m_svc->OrgGetLogicOrgBean(kServerRooms, read), 0);
    }

    void unfile()
    {
        // Server Rooms now holds A7, channel 6 of device 105 and A1, in that order. Taking out A7
        // leaves the last two, the list expected below.
        QCOMPARE(m_svc->AvAddChnsByOrg(kServerRooms, QSet<qint64>{kA1}), 0);
        QVERIFY(svc_test::WaitForEvents());
        m_events.Clear();
        // From one folder; a channel not filed there is skipped.
        QCOMPARE(m_svc->AvDelChnsByOrg(kServerRooms, QSet<qint64>{kA7, kLobby}), 0);
        std::list<CChannelBean> chn;
        QCOMPARE(m_svc->OrgGetLogicChnList(kServerRooms, CHANNEL_TYPE_VIDEO, 1, chn), 0);
        QCOMPARE(ChnIdsOf(chn), (QList<qint64>{MakeChnId(6, 105), kA1}));
        // An absent channel is skipped, but an unknown folder is an error.
        QCOMPARE(m_svc->AvDelChnsByOrg(99999, QSet<qint64>{kA1}), int(SVC_ERR_NOT_FOUND));
        // From every favourite folder (A1 is in Entrances and Server Rooms),
        // not from other organisations (Building A).
        QCOMPARE(m_svc->AvDelOneChn(kA1), 0);
        QCOMPARE(m_svc->OrgGetLogicChnList(kServerRooms, CHANNEL_TYPE_VIDEO, 1, chn), 0);
        QCOMPARE(ChnIdsOf(chn), (QList<qint64>{MakeChnId(6, 105)}));
        QCOMPARE(m_svc->OrgGetLogicChnList(kEntrances, CHANNEL_TYPE_VIDEO, 1, chn), 0);
        QVERIFY(!ChnIdsOf(chn).contains(kA1));
        // Building A is a logical organisation too, so this shows that the removal goes by
        // favourite folders and not by all memberships.
        QCOMPARE(m_svc->OrgGetLogicChnList(kBuildingA, CHANNEL_TYPE_VIDEO, 0, chn), 0);
        QVERIFY(ChnIdsOf(chn).contains(kA1));
        // A1 is still in Building A at this point, yet the call answers "not found": only the
        // favourite folders count.
        QCOMPARE(m_svc->AvDelOneChn(kA1), int(SVC_ERR_NOT_FOUND));
        QVERIFY(svc_test::WaitForEvents());
        // One notice for the removal from Server Rooms and one for AvDelOneChn, although that call
        // emptied A1 out of two folders. The two calls that failed add none.
        QCOMPARE(m_events.Of(EVENT_ORGS_CHANGED).size(), 2);
    }

    // Filing and unfiling channels is told as a change of the organisation
    // (35) and of the channels (34): the logical trees hear only the
    // latter. Folder changes without channels are 35 alone.
    void channelNotices_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("orgs");
        QTest::addColumn<int>("channels");
        QTest::newRow("file") << QStringLiteral("file") << 1 << 1;
        // A call that changes nothing still returns 0 but sends no notice: A7 is already in Server
        // Rooms, and in "unfile absent" the lobby camera is not.
        QTest::newRow("file again") << QStringLiteral("file again") << 0 << 0;
        QTest::newRow("unfile") << QStringLiteral("unfile") << 1 << 1;
        QTest::newRow("unfile absent") << QStringLiteral("unfile absent") << 0 << 0;
        QTest::newRow("unfile everywhere") << QStringLiteral("unfile everywhere") << 1 << 1;
        // Deleting a folder also unfiles what it held, so the channels' notice is due as well. The
        // empty folder in the next row has nothing to unfile.
        QTest::newRow("delete folder with channels") << QStringLiteral("delete filled") << 1 << 1;
        QTest::newRow("delete empty folder") << QStringLiteral("delete empty") << 1 << 0;
        QTest::newRow("add folder") << QStringLiteral("add") << 1 << 0;
        QTest::newRow("rename folder") << QStringLiteral("rename") << 1 << 0;
    }
    void channelNotices()
    {
        QFETCH(QString, op);
        QFETCH(int, orgs);
        QFETCH(int, channels);
        // Added for all rows, though only "delete empty" and "rename" use it. Its own notice is
        // awaited and cleared before the operation, so it is not counted.
        COrgBean empty = folderOf(kRoot, "Empty");
        QCOMPARE(m_svc->AddOrgInfo(empty), 0);
        QVERIFY(svc_test::WaitForEvents());
        m_events.Clear();
        // Starts as a failure, so an operation name that matches no branch below is caught by the
        // check for 0.
        int rc = -1;
        if (op == QLatin1String("file"))
            rc = m_svc->AvAddChnsByOrg(kServerRooms, QSet<qint64>{kLobby});
        else if (op == QLatin1String("file again"))
            rc = m_svc->AvAddChnsByOrg(kServerRooms, QSet<qint64>{kA7});
        else if (op == QLatin1String("unfile"))
            rc = m_svc->AvDelChnsByOrg(kServerRooms, QSet<qint64>{kA7});
        else if (op == QLatin1String("unfile absent"))
            rc = m_svc->AvDelChnsByOrg(kServerRooms, QSet<qint64>{kLobby});
        else if (op == QLatin1String("unfile everywhere"))
            rc = m_svc->AvDelOneChn(kA7);
        else if (op == QLatin1String("delete filled"))
            rc = m_svc->BatchDeleteOrgInfo({kServerRooms});
        else if (op == QLatin1String("delete empty"))
            rc = m_svc->BatchDeleteOrgInfo({empty.lOrgId});
        else if (op == QLatin1String("add")) {
            COrgBean o = folderOf(kRoot, "Another");
            rc = m_svc->AddOrgInfo(o);
        } else if (op == QLatin1String("rename")) {
            empty.strName = "Renamed";
            rc = m_svc->ModifyOrgInfo(empty);
        }
        QCOMPARE(rc, 0);
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(int(m_events.Of(EVENT_ORGS_CHANGED).size()), orgs);
        QCOMPARE(int(m_events.Of(EVENT_CHANNELS_CHANGED).size()), channels);
    }

    // Module numbers as masks: live view 1, playback 2 and 6, wall 3,
    // download 4. A local input plays live only.
    void moduleMasks_data()
    {
        // The masks work bit by bit. The local input has only the live bit 1, so it passes for 1
        // and for 3 (1 + 2), but not for 2, 4 or 6 (2 + 4). The camera passes for each of them.
        QTest::addColumn<unsigned>("module");
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("localInput");
        QTest::newRow("live view") << 1u << true << true;
        QTest::newRow("playback dialog") << 2u << true << false;
        QTest::newRow("wall") << 3u << true << true;
        QTest::newRow("download") << 4u << true << false;
        QTest::newRow("playback page") << 6u << true << false;
    }
    void moduleMasks()
    {
        QFETCH(unsigned, module);
        QFETCH(bool, camera);
        QFETCH(bool, localInput);
        QCOMPARE(m_svc->AvAddChnsByOrg(kServerRooms, QSet<qint64>{kLocalInput}), 0);
        std::list<CChannelBean> chn;
        // The two channels are of different types and the list is asked for one type at a time,
        // hence two queries with the same mask.
        QCOMPARE(m_svc->OrgGetLogicChnList(kServerRooms, CHANNEL_TYPE_VIDEO, module, chn), 0);
        QCOMPARE(ChnIdsOf(chn).contains(kA7), camera);
        QCOMPARE(m_svc->OrgGetLogicChnList(kServerRooms, CHANNEL_TYPE_LOCAL_INPUT, module, chn), 0);
        QCOMPARE(ChnIdsOf(chn).contains(kLocalInput), localInput);
    }

    void failureInjected_data()
    {
        // The text serves twice: as the operation name given to FailOperation and as the choice of
        // the call made. A new row needs both a matching name and a branch below, since the last
        // branch takes any other text.
        QTest::addColumn<QString>("op");
        QTest::newRow("add") << QStringLiteral("AddOrgInfo");
        QTest::newRow("rename") << QStringLiteral("ModifyOrgInfo");
        QTest::newRow("delete") << QStringLiteral("BatchDeleteOrgInfo");
        QTest::newRow("unfile") << QStringLiteral("AvDelChnsByOrg");
        QTest::newRow("unfile everywhere") << QStringLiteral("AvDelOneChn");
        QTest::newRow("record") << QStringLiteral("OrgGetLogicOrgBean");
    }
    void failureInjected()
    {
        QFETCH(QString, op);
        const QByteArray name = op.toLatin1();
        // Has to be set before the call under test. The name is kept in a local variable so that
        // the pointer stays valid for the rest of the function.
        svc_test::FailOperation(name.constData(), SVC_ERR_DB_OPERATE, 1);
        COrgBean o = folderOf(kRoot, "New");
        COrgBean rec;
        int rc = 0;
        if (op == QLatin1String("AddOrgInfo"))
            rc = m_svc->AddOrgInfo(o);
        else if (op == QLatin1String("ModifyOrgInfo")) {
            // The bean still carries the name "New", so a rename that went through despite the
            // failure would show in the folder names checked below.
            o.lOrgId = kServerRooms;
            rc = m_svc->ModifyOrgInfo(o);
        } else if (op == QLatin1String("BatchDeleteOrgInfo"))
            rc = m_svc->BatchDeleteOrgInfo({kServerRooms});
        else if (op == QLatin1String("AvDelChnsByOrg"))
            rc = m_svc->AvDelChnsByOrg(kServerRooms, QSet<qint64>{kA7});
        else if (op == QLatin1String("AvDelOneChn"))
            rc = m_svc->AvDelOneChn(kA7);
        else
            rc = m_svc->OrgGetLogicOrgBean(kServerRooms, rec);
        QCOMPARE(rc, int(SVC_ERR_DB_OPERATE));
        // Matters for the row "record", where a failed read must leave the caller's bean as it
        // was.
        QCOMPARE(rec.lOrgId, ORG_ID(0));
        // Nothing changed.
        std::list<COrgBean> sub;
        QCOMPARE(m_svc->OrgGetSubOrgList(kRoot, sub, ORG_TYPE_FAVORITE), 0);
        QCOMPARE(namesOf(sub), (QStringList{QStringLiteral("Entrances"), QStringLiteral("Server Rooms")}));
        std::list<CChannelBean> chn;
        QCOMPARE(m_svc->OrgGetLogicChnList(kServerRooms, CHANNEL_TYPE_VIDEO, 0, chn), 0);
        // The two demo channels of Server Rooms. One fewer would mean that a failed removal had
        // still taken effect.
        QCOMPARE(int(chn.size()), 2);
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(m_events.Of(EVENT_ORGS_CHANGED).size(), 0);
    }
};

// Provides a QCoreApplication without any GUI for the tests.
QTEST_GUILESS_MAIN(tst_Favourites)
#include "tst_favourites.moc"
