// Permission groups in the service: the checks of a saved group (name,
// template, doors), 64-bit ids through read, modify and delete, the time
// templates offered, notice 86 after each change only, and the rights.

#include "tests/svc/notices_fixture.h"

#include "svc/resultcode.h"
#include "svc/access/beans_access.h"
#include "svc/access/access_testseam.h"
#include "svc/alarm/beans_alarm.h"

#include <QtTest>

namespace {

// The first group id a test gets, 2^32 + 11. No group has the id 11 after init(), so a lookup that
// drops the high bits ends in SVC_ERR_NOT_FOUND.
constexpr qint64 kBig = (qint64(1) << 32) + 11;
// kMain and kLobby differ only in the first argument, kMain and kBDoor only in the second, so code
// that compares just one part of a door id would mix two of them up.
const CHN_ID kMain = MakeChnId(1, 601);
const CHN_ID kLobby = MakeChnId(2, 601);
const CHN_ID kBDoor = MakeChnId(1, 602);

// Leaves lGroupId at its default; a caller that wants to change a stored group has to fill in the
// id itself.
CAcsPermissionGroupInfo group(const QString& name, qint64 tpl, const QList<qint64>& doors)
{
    CAcsPermissionGroupInfo g;
    g.strGroupName = name;
    g.uTemplateId = tpl;
    g.lstChnId = doors;
    return g;
}

} // namespace

// Each test function and data row begins with admin signed in, no groups and no notices counted,
// because init() runs before every one of them. Tests can therefore expect exact ids, list sizes
// and notice counts.
class tst_AcsGroups : public QObject, private NoticesFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        StartListening(EVENT_GROUP_ACCESS);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        // Makes kBig the id of the next group. The groups deleted below must not pull the counter
        // back, or the exact id checks in add() would fail.
        QCOMPARE(svc_test::SetAcsLastId(QStringLiteral("acs_groups"), kBig - 1), 0);
        QList<CAcsPermissionGroupInfo> lst;
        m_svc->AcsGetPermissionGroupList(lst);
        std::list<CBatchTaskResult> items;
        for (const CAcsPermissionGroupInfo& g : lst) {
            CBatchTaskResult r;
            r.lId = g.lGroupId;
            items.push_back(r);
        }
        if (!items.empty())
            QCOMPARE(m_svc->AcsDeleteAcsPermissionGroup(items), 0);
        // Notices of the cleaning up are awaited and then dropped, so that a test counts only
        // those of its own calls.
        QVERIFY(svc_test::WaitForEvents());
        m_events.Clear();
    }
    void cleanup() { StopListening(); }

    void templates()
    {
        std::list<CPlanTemplateInfo> lst;
        m_svc->GetAllAcsTemplate(lst);
        QVERIFY(lst.size() >= 2);
        QCOMPARE(lst.front().m_lId, qint64(1));
        QCOMPARE(QString::fromStdString(lst.front().m_strName), QStringLiteral("All Day"));
        QCOMPARE(QString::fromStdString(std::next(lst.begin())->m_strName), QStringLiteral("Work Day"));
        // Only templates with a name are offered. add_data() has the counterpart: a group that
        // refers to the unnamed template 9 is refused.
        for (const CPlanTemplateInfo& t : lst)
            QVERIFY(!t.m_strName.empty());
    }

    // stored and storedDoors hold what the list should return after a successful add. Refused rows
    // leave both empty, as add() stops before comparing them.
    void add_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("tpl");
        QTest::addColumn<QList<qint64>>("doors");
        QTest::addColumn<int>("rc");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<qint64>>("storedDoors");
        // The stored list is compared element by element, so the doors must also come back in the
        // order given, lobby first.
        const QList<qint64> two{kLobby, kMain};
        QTest::newRow("two doors") << "Lobby" << qint64(2) << two << 0 << "Lobby" << two;
        QTest::newRow("name trimmed") << "  Lobby " << qint64(1) << two << 0 << "Lobby" << two;
        // kMain, kBDoor, kMain is stored as kMain, kBDoor: the repeat is dropped and the first
        // occurrences keep their places.
        QTest::newRow("door twice once") << "L" << qint64(1) << QList<qint64>{kMain, kBDoor, kMain} << 0 << "L"
                                         << QList<qint64>{kMain, kBDoor};
        // The longest name accepted; the next row, one character longer, is refused and not
        // shortened.
        QTest::newRow("64 characters") << QString(64, 'g') << qint64(1) << two << 0 << QString(64, 'g') << two;
        QTest::newRow("65 characters") << QString(65, 'g') << qint64(1) << two << int(SVC_ERR_INVALID_PARAM) << "" << QList<qint64>{};
        QTest::newRow("empty name") << " " << qint64(1) << two << int(SVC_ERR_INVALID_PARAM) << "" << QList<qint64>{};
        QTest::newRow("no door") << "Lobby" << qint64(1) << QList<qint64>{} << int(SVC_ERR_INVALID_PARAM) << "" << QList<qint64>{};
        QTest::newRow("template 0") << "Lobby" << qint64(0) << two << int(SVC_ERR_INVALID_PARAM) << "" << QList<qint64>{};
        QTest::newRow("unnamed template") << "Lobby" << qint64(9) << two << int(SVC_ERR_INVALID_PARAM) << "" << QList<qint64>{};
        QTest::newRow("no such template") << "Lobby" << qint64(77) << two << int(SVC_ERR_INVALID_PARAM) << "" << QList<qint64>{};
        QTest::newRow("a camera, not a door") << "Lobby" << qint64(1) << QList<qint64>{MakeChnId(1, 1)}
                                              << int(SVC_ERR_INVALID_PARAM) << "" << QList<qint64>{};
        // quint32 cuts the door id to its low 32 bits and qint64 widens it again without restoring
        // the rest. The service must refuse such an id, not guess the door.
        QTest::newRow("narrowed door id") << "Lobby" << qint64(1) << QList<qint64>{qint64(quint32(kMain))}
                                          << int(SVC_ERR_INVALID_PARAM) << "" << QList<qint64>{};
    }
    void add()
    {
        QFETCH(QString, name);
        QFETCH(qint64, tpl);
        QFETCH(QList<qint64>, doors);
        QFETCH(int, rc);
        QFETCH(QString, stored);
        QFETCH(QList<qint64>, storedDoors);
        CAcsPermissionGroupInfo g = group(name, tpl, doors);
        g.lGroupId = 3; // ignored on add
        QCOMPARE(m_svc->AcsAddPermissionGroup(g), rc);
        QList<CAcsPermissionGroupInfo> lst;
        m_svc->AcsGetPermissionGroupList(lst);
        QVERIFY(svc_test::WaitForEvents());
        // init() left no groups, so an empty list proves that the refused group was not stored
        // even in part.
        if (rc != 0) {
            QVERIFY(lst.isEmpty());
            QCOMPARE(m_events.Count(ACS_EVENT_GROUPS_CHANGED), 0);
            return;
        }
        QCOMPARE(g.lGroupId, kBig);
        QCOMPARE(lst.size(), 1);
        QCOMPARE(lst.first().lGroupId, kBig);
        QCOMPARE(lst.first().strGroupName, stored);
        QCOMPARE(lst.first().uTemplateId, tpl);
        QCOMPARE(lst.first().lstChnId, storedDoors);
        QCOMPARE(m_events.Count(ACS_EVENT_GROUPS_CHANGED), 1);
    }

    void modifyAndDelete()
    {
        CAcsPermissionGroupInfo a = group("Staff", 2, {kMain});
        CAcsPermissionGroupInfo b = group("Visitors", 1, {kLobby});
        QCOMPARE(m_svc->AcsAddPermissionGroup(a), 0);
        QCOMPARE(m_svc->AcsAddPermissionGroup(b), 0);
        QCOMPARE(b.lGroupId, a.lGroupId + 1);
        // Trimming comes before the comparison, so " Staff" collides with "Staff". The different
        // template and door don't help: the name alone must be unique.
        CAcsPermissionGroupInfo same = group(" Staff", 1, {kLobby});
        QCOMPARE(m_svc->AcsAddPermissionGroup(same), int(SVC_ERR_NAME_EXISTS));
        QVERIFY(svc_test::WaitForEvents());
        m_events.Clear();

        CAcsPermissionGroupInfo read;
        QCOMPARE(m_svc->AcsGetPermissionGroupInfo(b.lGroupId, read), 0);
        QCOMPARE(read.strGroupName, QStringLiteral("Visitors"));
        // b has the id 2^32 + 12, so the mask leaves 12, which is no group.
        QCOMPARE(m_svc->AcsGetPermissionGroupInfo(b.lGroupId & 0xFFFFFFFF, read), int(SVC_ERR_NOT_FOUND));

        CAcsPermissionGroupInfo change = group("Visitors", 2, {kMain, kLobby});
        change.lGroupId = b.lGroupId;
        // The group keeps its own name here, which must not count as a conflict with itself;
        // template and doors are replaced as a whole.
        QCOMPARE(m_svc->AcsModifyPermissionGroup(change), 0);
        QCOMPARE(m_svc->AcsGetPermissionGroupInfo(b.lGroupId, read), 0);
        QCOMPARE(read.uTemplateId, qint64(2));
        QCOMPARE(read.lstChnId, (QList<qint64>{kMain, kLobby}));
        change.strGroupName = "Staff";
        QCOMPARE(m_svc->AcsModifyPermissionGroup(change), int(SVC_ERR_NAME_EXISTS));
        change.strGroupName = "Visitors";
        change.uTemplateId = 0;
        QCOMPARE(m_svc->AcsModifyPermissionGroup(change), int(SVC_ERR_INVALID_PARAM));
        // The template is made valid again so that the narrowed id, 12, is the only thing left to
        // refuse.
        change.uTemplateId = 1;
        change.lGroupId = qint32(b.lGroupId);
        QCOMPARE(m_svc->AcsModifyPermissionGroup(change), int(SVC_ERR_NOT_FOUND));
        QVERIFY(svc_test::WaitForEvents());
        // One of the four changes succeeded, and only that one raised a notice.
        QCOMPARE(m_events.Count(ACS_EVENT_GROUPS_CHANGED), 1);
        m_events.Clear();

        std::list<CBatchTaskResult> items(2);
        items.front().lId = qint32(a.lGroupId);
        items.back().lId = a.lGroupId;
        // The call answers 0 even though the first item, narrowed to 11, finds no group; the
        // failure shows only in that item's nResult.
        QCOMPARE(m_svc->AcsDeleteAcsPermissionGroup(items), 0);
        QCOMPARE(items.front().nResult, int(SVC_ERR_NOT_FOUND));
        QCOMPARE(items.back().nResult, 0);
        QList<CAcsPermissionGroupInfo> lst;
        m_svc->AcsGetPermissionGroupList(lst);
        QCOMPARE(lst.size(), 1);
        QCOMPARE(lst.first().lGroupId, b.lGroupId);
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(m_events.Count(ACS_EVENT_GROUPS_CHANGED), 1);
        // Both kinds of notice belong to the group listened to, so this shows that deleting a
        // permission group does not announce a blacklist change as well.
        QCOMPARE(m_events.Count(ACS_EVENT_BLACKLIST_CHANGED), 0);
    }

    void rights()
    {
        CAcsPermissionGroupInfo kept = group("Staff", 2, {kMain});
        QCOMPARE(m_svc->AcsAddPermissionGroup(kept), 0);
        QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
        QList<CAcsPermissionGroupInfo> lst;
        m_svc->AcsGetPermissionGroupList(lst);
        QVERIFY(lst.isEmpty());
        std::list<CPlanTemplateInfo> templates;
        m_svc->GetAllAcsTemplate(templates);
        // Without the right the templates are withheld too, although the same call gives admin at
        // least two.
        QVERIFY(templates.empty());
        CAcsPermissionGroupInfo read;
        QCOMPARE(m_svc->AcsGetPermissionGroupInfo(kept.lGroupId, read), int(SVC_ERR_NO_PERMISSION));
        CAcsPermissionGroupInfo g = group("Other", 1, {kLobby});
        QCOMPARE(m_svc->AcsAddPermissionGroup(g), int(SVC_ERR_NO_PERMISSION));
        // An existing id, so that the change is refused for the missing right and not as an
        // unknown group.
        g.lGroupId = kept.lGroupId;
        QCOMPARE(m_svc->AcsModifyPermissionGroup(g), int(SVC_ERR_NO_PERMISSION));
        std::list<CBatchTaskResult> items(1);
        items.front().lId = kept.lGroupId;
        QCOMPARE(m_svc->AcsDeleteAcsPermissionGroup(items), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(demo_service::Relogin("admin", "123456"), 0);
        m_svc->AcsGetPermissionGroupList(lst);
        QCOMPARE(lst.size(), 1);
        // One group, still called "Staff": the operator's add, change and delete all left the
        // store alone.
        QCOMPARE(lst.first().strGroupName, QStringLiteral("Staff"));
    }
};

QTEST_MAIN(tst_AcsGroups)
#include "tst_acs_groups.moc"
