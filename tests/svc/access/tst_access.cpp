// Door access control in the service: the demo's controllers, doors and
// people; door commands with ids beyond 32 bits and offline doors; the key
// table of the passage search with injection attempts; attendance derived
// from a small fixture; departments; rights and log lines; the quick ranges.

#include "tests/svc/notices_fixture.h"

#include "svc/access/accessstore.h"
#include "svc/commonutil.h"
#include "svc/face/face_feature.h"
#include "svc/site/sitegenerator.h"
#include "svc/resultcode.h"
#include "svc/access/access_testseam.h"

#include <QImage>
#include <QJsonDocument>
#include <QtTest>

namespace {

// A door id joins the door's number on its controller to the controller's id. It is larger than 32
// bits hold, and cutting it leaves only the controller's id: kMain would become 601. The constants
// must therefore stay CHN_ID and never pass through an int. The states noted here are the demo's
// starting states, which the rows of doorCommand_data() build on.
const CHN_ID kMain = MakeChnId(1, 601);     // "Main Entrance", open
const CHN_ID kLobby = MakeChnId(2, 601);    // "Lobby Gate", closed
const CHN_ID kServer = MakeChnId(3, 601);   // "Server Room", state 5
const CHN_ID kStaff = MakeChnId(4, 601);    // "Staff Exit", offline
const CHN_ID kBDoor = MakeChnId(1, 602);    // door of the offline controller B

using Items = QList<QStringList>;   // {key, operator, value}

// Builds a query condition from short text triples, kept in the order given. {"5", "3", "100"}
// becomes key 5, operator 3, value "100". A triple needs its three entries, since at() does not
// check the range in release builds. The default count of 100 is above the fixture's ten passages,
// so a query that gives no count gets them in one page.
CAlarmQueryCond condOf(const Items& items, quint32 count = 100, quint32 start = 0)
{
    CAlarmQueryCond cond;
    cond.nCount = count;
    cond.nStart = start;
    for (const QStringList& i : items) {
        CAlarmQueryCondItem item;
        item.nKey = i.at(0).toInt();
        item.nOperator = i.at(1).toInt();
        item.strValue = i.at(2).toStdString();
        cond.lstItem.push_back(item);
    }
    return cond;
}

// Day 0 is 1 March 2026, so at(1, 8, 0) is Monday 2 March, 08:00. The time is local, as are the
// texts expected by the attendance and quick range tests, so the results do not hang on the time
// zone of the machine.
N_TIME_T at(int day, int h, int m)
{
    return QDateTime(QDate(2026, 3, 1 + day), QTime(h, m)).toSecsSinceEpoch();
}

// Condition values travel as text, so times are written out in seconds before they go into an
// Items triple.
QString num(N_TIME_T t)
{
    return QString::number(t);
}

// The fixture: two days (Monday 2 and Tuesday 3 March 2026).
std::list<svc_test::AcsPassage> fixture()
{
    // Rows are time, door, direction (0 in, 1 out) and person number. The expected totals below
    // are counted from these ten: eight on day 1 and two on day 2, four of them outward, five of
    // E0001. A row added or changed here shifts those numbers. The rows are not in time order, so
    // the order of a result comes from the service.
    return {
        {at(1, 8, 0), kMain, 0, QStringLiteral("E0001")},
        {at(1, 12, 0), kLobby, 0, QStringLiteral("E0001")},   // a second entry
        {at(1, 17, 30), kStaff, 1, QStringLiteral("E0001")},
        {at(1, 9, 0), kLobby, 0, QStringLiteral("E0002")},    // no exit
        {at(1, 18, 0), kMain, 1, QStringLiteral("E0012")},    // no entry; "O'Neil, Sam"
        {at(1, 10, 0), kLobby, 0, QString()},                  // unidentified
        {at(1, 11, 0), kMain, 0, QStringLiteral("V0001")},    // visitor
        {at(1, 11, 30), kMain, 1, QStringLiteral("V0001")},
        {at(2, 7, 45), kLobby, 0, QStringLiteral("E0001")},
        {at(2, 16, 45), kMain, 1, QStringLiteral("E0001")},
    };
}

// Makes one line of text per record, so that a whole result can be compared at once and a failure
// shows the differing row. The six texts are filled in by one arg() call, so a percent sign in one
// of them is not taken for a place marker; %7 is left for the duration. An empty door leaves two
// spaces in a row.
QStringList attendanceRows(const std::list<CAttendanceRecord>& lst)
{
    QStringList out;
    for (const CAttendanceRecord& r : lst)
        out << QStringLiteral("%1 %2 %3 %4 %5-%6 %7")
                   .arg(r.strDate, r.strPersonId, r.strDepartment, r.strDoor, r.strFirstIn, r.strLastOut)
                   .arg(r.nDuration);
    return out;
}

} // namespace

// Lets QTest carry Items in a data column. The macro has to stand in the global namespace, and
// before the first addColumn<Items>() or QFETCH of that type.
Q_DECLARE_METATYPE(Items)

class tst_Access : public QObject, private NoticesFixture
{
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row, so a door opened by one row
    // is back in its starting state for the next. The clock is set first because the demo's
    // passages reach up to it and the quick ranges count back from it: Tuesday 3 March 2026,
    // 20:00.
    void init()
    {
        svc_test::SetClock([] { return at(2, 20, 0); });
        svc_test::StartLogCapture();
        StartListening(EVENT_GROUP_DEVICE);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup()
    {
        // The captured log is printed only for a failed test, and before the capture is stopped
        // below.
        if (QTest::currentTestFailed()) {
            for (const auto& l : svc_test::CapturedLog())
                qWarning("%s", qPrintable(l.text));
        }
        svc_test::StopLogCapture();
        StopListening();
        // The real clock comes back last, once the listening has ended, so that the fixed time
        // holds during the whole teardown.
        svc_test::SetClock({});
    }

    // Door photos show faces, as the face pages do: the face check finds one
    // in a registered portrait and in a door camera's frame; one person keeps
    // one face, another looks different.
    void doorPhotosShowFaces()
    {
        FaceFeature::Vector v;
        const QByteArray portrait = AcsPhotos::Portrait(QStringLiteral("Alice Wang"), 3);
        QCOMPARE(QImage::fromData(portrait).size(), QSize(120, 150));
        QCOMPARE(FaceFeature::Examine(portrait, v), int(SVC_OK));
        const QByteArray frame = AcsPhotos::Captured(7, QStringLiteral("Alice Wang"), QStringLiteral("Lobby"), 1800000000);
        QCOMPARE(QImage::fromData(frame).size(), QSize(160, 120));
        // The same name and number must give the same bytes again, so the encoded pictures are
        // compared directly, without decoding.
        QCOMPARE(AcsPhotos::Portrait(QStringLiteral("Alice Wang"), 3), portrait);
        QVERIFY(AcsPhotos::Portrait(QStringLiteral("Bruno Huang"), 3) != portrait);
        // Compares the middle of the 160 x 120 frame with a point near its left edge in the same
        // row; an evenly filled picture would fail here.
        QVERIFY(QImage::fromData(frame).pixelColor(80, 60) != QImage::fromData(frame).pixelColor(5, 60));
    }

    void demoSite()
    {
        std::list<qint64> devs;
        QCOMPARE(m_svc->DevGetDeviceList(tagDeviceType(7), devs), 0);
        // The comparison includes the order, so the controllers must come as 601, then 602. The
        // offline controller is listed too.
        QCOMPARE(QList<qint64>(devs.begin(), devs.end()), (QList<qint64>{601, 602}));
        std::list<CChannelBean> doors;
        QCOMPARE(m_svc->DevGetChannelList(601, CHANNEL_TYPE_DOOR, 0, doors), 0);
        // Each door is noted as name, status, door state. "Staff Exit 0 1" is offline and closed,
        // so a door keeps a state while it cannot be reached.
        QStringList seen;
        for (const CChannelBean& c : doors)
            seen << QStringLiteral("%1 %2 %3").arg(QString::fromStdString(c.strName)).arg(c.nStatus).arg(c.nDoorState);
        QCOMPARE(seen, (QStringList{"Main Entrance 1 0", "Lobby Gate 1 1", "Server Room 1 5", "Staff Exit 0 1"}));
        // Makes sure the ids used here really need more than 32 bits; with smaller ones the door
        // command tests would not notice a cut id.
        QVERIFY(kMain > (qint64(1) << 32));

        COrgBean root;
        QCOMPARE(m_svc->GetDeptRoot(root), 0);
        QCOMPARE(QString::fromStdString(root.strName), QStringLiteral("Company"));
        QCOMPARE(root.nOrgType, int(ORG_TYPE_DEPARTMENT));
        std::list<COrgBean> subs;
        QCOMPARE(m_svc->GetSubDeptOrgList(root.lOrgId, ORG_TYPE_DEPARTMENT, subs), 0);
        QStringList names;
        for (const COrgBean& o : subs)
            names << QString::fromStdString(o.strName);
        QCOMPARE(names, (QStringList{"R&D", "Administration", "Security"}));
        // The department tree answers for departments only; another organisation type is an error
        // and not an empty list.
        QCOMPARE(m_svc->GetSubDeptOrgList(root.lOrgId, ORG_TYPE_NORMAL, subs), int(SVC_ERR_INVALID_PARAM));

        // 60 days of passages up to the clock, newest first, with photos.
        std::list<CAcsPersonInoutRrecord> lst;
        // The total counts the matching passages, not the rows of the page: more than 1200 here,
        // while the list holds the 20 asked for.
        unsigned total = 0;
        QCOMPARE(m_svc->AcsFindInoutRecord(condOf({}, 20), lst, total), 0);
        QVERIFY2(total > 40 * 30, qPrintable(QString::number(total)));
        QCOMPARE(int(lst.size()), 20);
        QVERIFY(lst.front().uTime <= at(2, 20, 0));
        QVERIFY(lst.front().uTime >= lst.back().uTime);
        // The newest passages may include visitors or people not identified, so an employee is
        // looked for before the registered photo is checked.
        const auto known = std::find_if(lst.begin(), lst.end(), [](const CAcsPersonInoutRrecord& r) {
            return r.nPersonType == ACS_PERSON_EMPLOYEE;
        });
        QVERIFY(known != lst.end());
        QVERIFY(!QImage::fromData(known->baRegisteredPhoto).isNull());
        QVERIFY(!QImage::fromData(known->baCapturedPhoto).isNull());
        // The same seed and clock give the same passages.
        std::list<CAcsPersonInoutRrecord> again;
        unsigned total2 = 0;
        // Only the totals before and after the restart are compared, which is enough to notice
        // passages added a second time or made up differently.
        QCOMPARE(Restart(), 0);
        QCOMPARE(m_svc->AcsFindInoutRecord(condOf({}, 20), again, total2), 0);
        QCOMPARE(total2, total);
    }

    // The demo's employees are told apart by their names.
    void demoEmployeesHaveOwnNames()
    {
        std::list<CAcsPersonBasicInfo> lst;
        unsigned total = 0;
        // The count of 1000 is well above the 40 employees, so one page holds them and the check
        // for repeated names sees the whole set.
        QCOMPARE(m_svc->AcsFindPersonList(condOf({{QString::number(ACS_KEY_PERSON_TYPE), QString::number(ACS_OP_EQUAL),
                                                   QString::number(ACS_PERSON_EMPLOYEE)}},
                                                 1000),
                                          total, lst),
                 0);
        QCOMPARE(total, 40u);
        QCOMPARE(int(lst.size()), 40);
        QSet<QString> names;
        for (const CAcsPersonBasicInfo& p : lst) {
            const QString name = QString::fromStdString(p.strName);
            // The name is the failure message, so a failing run tells which one came twice.
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
        }
    }

    void doorCommand_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QList<int>>("results");
        // The states are those of controller 601 only, in channel order. Each row starts from {0,
        // 1, 5, 1}, as init() has set the demo up afresh.
        QTest::addColumn<QList<int>>("states");   // Main, Lobby, Server, Staff afterwards
        // Action 1 closes and 0 opens. Main Entrance goes from 0 to 1; Lobby Gate is closed
        // already, and closing it again still counts as success.
        QTest::newRow("close two") << 1 << QList<qint64>{kMain, kLobby} << QList<int>{0, 0} << QList<int>{1, 1, 5, 1};
        QTest::newRow("open two") << 0 << QList<qint64>{kLobby, kServer} << QList<int>{0, 0} << QList<int>{0, 0, 0, 1};
        // One door that fails does not stop the batch: Staff Exit gives 2035 and keeps state 1,
        // while Lobby Gate after it goes from 1 to 0.
        QTest::newRow("offline door fails") << 0 << QList<qint64>{kStaff, kLobby} << QList<int>{2035, 0}
                                            << QList<int>{0, 0, 5, 1};
        QTest::newRow("door of an offline controller") << 1 << QList<qint64>{kBDoor} << QList<int>{2035}
                                                       << QList<int>{0, 1, 5, 1};
        // The device's own id (what a cut id becomes) and ids of no door.
        QTest::newRow("cut id, camera, unknown") << 1 << QList<qint64>{601, MakeChnId(1, 101), MakeChnId(9, 601)}
                                                  << QList<int>{8, 8, 8} << QList<int>{0, 1, 5, 1};
    }
    void doorCommand()
    {
        QFETCH(int, action);
        QFETCH(QList<qint64>, ids);
        QFETCH(QList<int>, results);
        QFETCH(QList<int>, states);
        std::list<CBatchTaskResult> items;
        for (qint64 id : ids) {
            CBatchTaskResult r;
            r.lId = id;
            items.push_back(r);
        }
        // Drops the notices that came before the command, so that the count below belongs to this
        // command alone.
        m_events.Clear();
        // The call returns 0 even when doors in it fail. The outcome for a door stands in its
        // item's nResult, so a caller has to read the items as well.
        QCOMPARE(m_svc->DoorSetCommand(tagDoorAction(action), items), 0);
        QList<int> got;
        for (const CBatchTaskResult& r : items)
            got << r.nResult;
        QCOMPARE(got, results);
        std::list<CChannelBean> doors;
        QCOMPARE(m_svc->DevGetChannelList(601, CHANNEL_TYPE_DOOR, 0, doors), 0);
        QList<int> now;
        for (const CChannelBean& c : doors)
            now << c.nDoorState;
        QCOMPARE(now, states);
        // One door that succeeded is enough for a notice: {2035, 0} expects one, {8, 8, 8} expects
        // none.
        const bool changed = results.contains(0) && QTest::currentDataTag() != QByteArray("door of an offline controller");
        // The events are waited for before counting; otherwise a row that expects no notice could
        // pass merely because the notice was still on its way.
        QVERIFY(svc_test::WaitForEvents());
        QCOMPARE(m_events.Count(EVENT_CHANNELS_CHANGED) > 0, changed);
        // An unknown action is refused for the call as a whole, unlike a bad door id, which fails
        // only its own item.
        QCOMPARE(m_svc->DoorSetCommand(tagDoorAction(5), items), int(SVC_ERR_INVALID_PARAM));
    }

    // The demo's passages go through doors that are online, whose
    // controller is online: none through "Staff Exit" or controller B.
    void seededPassagesThroughOnlineDoors_data()
    {
        QTest::addColumn<QString>("door");
        QTest::addColumn<bool>("passed");
        QTest::newRow("main entrance") << "Main Entrance" << true;
        QTest::newRow("lobby gate") << "Lobby Gate" << true;
        QTest::newRow("offline door") << "Staff Exit" << false;
        QTest::newRow("offline controller, entrance") << "B Entrance" << false;
        QTest::newRow("offline controller, warehouse") << "B Warehouse" << false;
    }
    void seededPassagesThroughOnlineDoors()
    {
        QFETCH(QString, door);
        QFETCH(bool, passed);
        std::list<CAcsPersonInoutRrecord> lst;
        unsigned total = 0;
        // Key 4 with operator 5 searches for a part of the door name. With the whole name as value
        // it picks the passages of that one door.
        QCOMPARE(m_svc->AcsFindInoutRecord(condOf({{QStringLiteral("4"), QStringLiteral("5"), door}}), lst, total), 0);
        QCOMPARE(total > 0, passed);
    }

    void inoutKeys_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<int>("rc");
        QTest::addColumn<int>("total");
        // With no condition the total is the whole fixture. In these rows rc is the call's return
        // code and total the number of matches, 0 wherever the query is refused.
        QTest::newRow("none") << Items{} << 0 << 10;
        // Operators 3 and 4 on key 5 are the lower and upper limit of the time. Operator 7 is
        // accepted beside them and leaves the count at the eight passages of day 1.
        QTest::newRow("day 1") << Items{{"5", "3", num(at(1, 0, 0))}, {"5", "4", num(at(1, 23, 59))},
                                        {"5", "7", num(at(1, 23, 59))}} << 0 << 8;
        // Four passages went through Lobby Gate. The one without a person is among them, as the
        // door search does not ask who passed.
        QTest::newRow("door contains") << Items{{"4", "5", "Lobby"}} << 0 << 4;
        QTest::newRow("name contains") << Items{{"1", "5", "Alice"}} << 0 << 5;
        QTest::newRow("name with quote and comma") << Items{{"1", "5", "O'Neil, S"}} << 0 << 1;
        // Taken as a pattern, "%" would match any name, and "_" in the next row any door. Both
        // must be searched as plain characters, which occur in no name here.
        QTest::newRow("wildcard literal") << Items{{"1", "5", "%"}} << 0 << 0;
        QTest::newRow("underscore literal") << Items{{"4", "5", "_"}} << 0 << 0;
        // A text key takes any value and just finds nothing, return code 0. The direction key two
        // rows below wants a number, so there the same trick is refused with 2.
        QTest::newRow("injection bound") << Items{{"1", "5", "' OR 1=1 --"}} << 0 << 0;
        QTest::newRow("direction out") << Items{{"28", "0", "1"}} << 0 << 4;
        QTest::newRow("direction injection") << Items{{"28", "0", "1 OR 1=1"}} << 2 << 0;
        // Key 26 is the kind of person: 2 finds the one passage without a number, 0 the two of the
        // visitor, and 1 stands for employees in the combined row below.
        QTest::newRow("unidentified") << Items{{"26", "0", "2"}} << 0 << 1;
        QTest::newRow("visitors") << Items{{"26", "0", "0"}} << 0 << 2;
        QTest::newRow("number exact") << Items{{"25", "0", "E0001"}} << 0 << 5;
        QTest::newRow("number exact is not contains") << Items{{"25", "0", "E000"}} << 0 << 0;
        // "E000" is part of E0001 (five passages) and E0002 (one), but not of E0012, which makes
        // six. With the exact operator in the row above it matches nobody.
        QTest::newRow("number contains") << Items{{"25", "5", "E000"}} << 0 << 6;
        // The conditions narrow each other. Alice used the main entrance at 08:00 on day 1 and at
        // 16:45 on day 2; the second was outward, so one passage is left.
        QTest::newRow("all together") << Items{{"5", "3", num(at(1, 0, 0))}, {"5", "4", num(at(2, 23, 59))},
                                               {"4", "5", "Main"}, {"1", "5", "Alice"}, {"28", "0", "0"},
                                               {"26", "0", "1"}, {"5", "7", num(at(2, 23, 59))}} << 0 << 1;
        QTest::newRow("unknown key") << Items{{"99", "0", "1"}} << 2 << 0;
        QTest::newRow("unknown operator") << Items{{"1", "0", "Alice"}} << 2 << 0;
        QTest::newRow("time operator 1") << Items{{"5", "1", "0"}} << 2 << 0;
        QTest::newRow("time not a number") << Items{{"5", "3", "1; DROP TABLE acs_passages"}} << 2 << 0;
        QTest::newRow("negative time") << Items{{"5", "3", "-5"}} << 2 << 0;
        // The value is the largest unsigned 32-bit number. Held in a signed 32-bit variable it
        // would turn into -1, which the row above refuses. As a lower time limit it is valid and
        // later than any passage, hence success with no rows.
        QTest::newRow("time beyond 32 bits") << Items{{"5", "3", "4294967295"}} << 0 << 0;
    }
    void inoutKeys()
    {
        QFETCH(Items, items);
        QFETCH(int, rc);
        QFETCH(int, total);
        QCOMPARE(svc_test::SetAcsPassages(fixture()), 0);
        std::list<CAcsPersonInoutRrecord> lst;
        // Starts at 77, a value no row expects, so a refused query must set the total to 0 itself
        // and cannot leave it untouched.
        unsigned got = 77;
        QCOMPARE(m_svc->AcsFindInoutRecord(condOf(items), lst, got), rc);
        QCOMPARE(int(got), total);
        QCOMPARE(int(lst.size()), total);
        // Still there after every attempt.
        unsigned all = 0;
        // A count of 0 asks for the total without rows. It shows that the ten passages outlived
        // the value tried before.
        QCOMPARE(m_svc->AcsFindInoutRecord(condOf({}, 0), lst, all), 0);
        QCOMPARE(all, 10u);
    }

    void inoutPaging()
    {
        QCOMPARE(svc_test::SetAcsPassages(fixture()), 0);
        std::list<CAcsPersonInoutRrecord> lst;
        unsigned total = 0;
        QCOMPARE(m_svc->AcsFindInoutRecord(condOf({}, 3, 0), lst, total), 0);
        QCOMPARE(total, 10u);
        QCOMPARE(int(lst.size()), 3);
        // Newest first without an order condition: the page opens with the last passage of day 2.
        QCOMPARE(lst.front().uTime, at(2, 16, 45));
        QCOMPARE(QString::fromStdString(lst.front().strDoorName), QStringLiteral("Main Entrance"));
        QCOMPARE(lst.front().lDoorId, kMain);
        // The start is a zero-based row offset. With ten passages, start 9 leaves one row, the
        // oldest, although three were asked for.
        QCOMPARE(m_svc->AcsFindInoutRecord(condOf({}, 3, 9), lst, total), 0);
        QCOMPARE(int(lst.size()), 1);
        QCOMPARE(lst.front().uTime, at(1, 8, 0));
        QCOMPARE(QString::fromStdString(lst.front().strPersonNo), QStringLiteral("E0001"));
        QVERIFY(!lst.front().baRegisteredPhoto.isEmpty());
        // A start just past the end is no error: the list is emptied of the earlier page's row and
        // the total still says 10.
        QCOMPARE(m_svc->AcsFindInoutRecord(condOf({}, 3, 10), lst, total), 0);
        QVERIFY(lst.empty());
        QCOMPARE(total, 10u);
        // Oldest first for the detail of one day.
        QCOMPARE(m_svc->AcsFindInoutRecord(condOf({{"25", "0", "E0001"}, {"5", "6", ""}}, 2), lst, total), 0);
        QCOMPARE(lst.front().uTime, at(1, 8, 0));
        // Operator 6 on the time key sets the order and does not filter, so a value such as "x" is
        // refused, not ignored.
        QCOMPARE(m_svc->AcsFindInoutRecord(condOf({{"5", "6", "x"}}), lst, total), int(SVC_ERR_INVALID_PARAM));
    }

    // Batches after the last passage read give the page search's rows in
    // its order, also through passages of the same second and a filter.
    void inoutAfter_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<unsigned>("batch");
        // The hardest row for the cursor: with one passage per batch, each batch border inside the
        // passages of the same second is tried.
        QTest::newRow("all, batches of 1") << Items{} << 1u;
        QTest::newRow("all, batches of 3") << Items{} << 3u;
        QTest::newRow("all, one batch") << Items{} << 100u;
        QTest::newRow("oldest first, batches of 2") << Items{{"5", "6", ""}} << 2u;
        // Eight passages match, five from the fixture and the three added ones, so four full
        // batches are followed by an empty one that ends the loop.
        QTest::newRow("main entrance, batches of 2") << Items{{"4", "5", "Main"}} << 2u;
        QTest::newRow("day 1, batches of 4") << Items{{"5", "3", num(at(1, 0, 0))}, {"5", "4", num(at(1, 23, 59))}} << 4u;
    }
    void inoutAfter()
    {
        QFETCH(Items, items);
        QFETCH(unsigned, batch);
        std::list<svc_test::AcsPassage> passages = fixture();
        // Three more at one second, which a time-only cursor would skip.
        for (int i = 0; i < 3; ++i)
            passages.push_back({at(1, 12, 0), kMain, 1, QStringLiteral("E0002")});
        QCOMPARE(svc_test::SetAcsPassages(passages), 0);
        std::list<CAcsPersonInoutRrecord> expected;
        unsigned total = 0;
        // The page search with room for 100 rows is the yardstick: its record ids, in its order,
        // are what the batches must add up to.
        QCOMPARE(m_svc->AcsFindInoutRecord(condOf(items, 100), expected, total), 0);
        QVERIFY(total > 1);
        QList<qint64> want, got;
        for (const CAcsPersonInoutRrecord& r : expected)
            want << r.lRecordId;
        // Time 0 and id 0 mean that nothing has been read yet, so the first batch starts at the
        // beginning in either order.
        N_TIME_T lastTime = 0;
        qint64 lastId = 0;
        // The limit keeps a cursor that does not move on from looping for ever. Thirteen passages
        // in batches of one need 14 calls, far below 100.
        for (int guard = 0; guard < 100; ++guard) {
            std::list<CAcsPersonInoutRrecord> lst;
            // The condition carries a count of 7 and a start of 5 on purpose. They must have no
            // effect here: the batch size and the last passage alone decide what comes next.
            QCOMPARE(m_svc->AcsFindInoutRecordAfter(condOf(items, 7, 5), lastTime, lastId, batch, lst), 0);
            QVERIFY(lst.size() <= batch);
            for (const CAcsPersonInoutRrecord& r : lst) {
                got << r.lRecordId;
                // Batches come without photos, unlike the page search; code that needs the
                // pictures has to use the latter.
                QVERIFY(r.baCapturedPhoto.isEmpty());
                QVERIFY(r.baRegisteredPhoto.isEmpty());
            }
            // A batch that is not full is the last one. When the rows divide evenly, the end shows
            // only in one more, empty batch.
            if (lst.size() < batch)
                break;
            // Time and id are carried on together from the last row. Four passages share 12:00 on
            // day 1, and only the id tells which of them were read.
            lastTime = lst.back().uTime;
            lastId = lst.back().lRecordId;
        }
        QCOMPARE(got, want);
    }
    void inoutAfterRefused()
    {
        std::list<CAcsPersonInoutRrecord> lst;
        QCOMPARE(m_svc->AcsFindInoutRecordAfter(condOf({{"5", "6", "x"}}), 0, 0, 5, lst), int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(m_svc->AcsFindInoutRecordAfter(condOf({}), 0, -1, 5, lst), int(SVC_ERR_INVALID_PARAM));
        // A batch of 0 is allowed and gives nothing, although the demo has passages to offer; a
        // negative last id in the line above is an error.
        QCOMPARE(m_svc->AcsFindInoutRecordAfter(condOf({}), 0, 0, 0, lst), 0);
        QVERIFY(lst.empty());
    }

    void attendance_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<int>("rc");
        QTest::addColumn<QStringList>("rows");
        const QString d1 = QStringLiteral("2026-03-02"), d2 = QStringLiteral("2026-03-03");
        // One row per person and day, from the first entry to the last exit, with the seconds
        // between: 07:45 to 16:45 is nine hours, 32400.
        const QString a2 = d2 + " E0001 Software Lobby Gate 07:45:00-16:45:00 32400";
        // The door is that of the first entry at 08:00. The second entry at Lobby Gate does not
        // shorten the time, and the exit through Staff Exit is not named: 9.5 hours, 34200.
        const QString a1 = d1 + " E0001 Software Main Entrance 08:00:00-17:30:00 34200";
        // A missing exit leaves its place empty and the duration 0. The row below is the reverse
        // case, where without an entry there is no door either.
        const QString b1 = d1 + " E0002 Software Lobby Gate 09:00:00- 0";
        const QString c1 = d1 + " E0012 Software  -18:00:00 0";
        // The later day comes first, and within a day the person numbers rise. The visitor and the
        // unidentified passage get no row.
        QTest::newRow("both days") << Items{{"5", "3", num(at(1, 0, 0))}, {"5", "4", num(at(2, 23, 59))}} << 0
                                   << QStringList{a2, a1, b1, c1};
        QTest::newRow("no criteria") << Items{} << 0 << QStringList{a2, a1, b1, c1};
        QTest::newRow("day 2") << Items{{"5", "3", num(at(2, 0, 0))}, {"5", "4", num(at(2, 23, 59))}} << 0
                               << QStringList{a2};
        QTest::newRow("department") << Items{{"2", "9", "Software"}} << 0 << QStringList{a2, a1, b1, c1};
        // Operator 9 takes a list of departments split at commas. This works only as long as no
        // department name has a comma, which departmentNotice() and siteRefusals() check.
        QTest::newRow("two departments") << Items{{"2", "9", "Hardware,Software"}} << 0 << QStringList{a2, a1, b1, c1};
        QTest::newRow("other department") << Items{{"2", "9", "Hardware"}} << 0 << QStringList{};
        QTest::newRow("department injection") << Items{{"2", "9", "x') OR ('1'='1"}} << 0 << QStringList{};
        QTest::newRow("name") << Items{{"1", "5", "Neil"}} << 0 << QStringList{c1};
        QTest::newRow("number") << Items{{"25", "5", "0002"}} << 0 << QStringList{b1};
        // Attendance takes the person number only as a partial match; the exact operator, valid in
        // the passage search, is refused. So is the direction below, since a row is made of both
        // directions.
        QTest::newRow("number exact refused") << Items{{"25", "0", "E0002"}} << 2 << QStringList{};
        QTest::newRow("direction refused") << Items{{"28", "0", "0"}} << 2 << QStringList{};
    }
    void attendance()
    {
        QFETCH(Items, items);
        QFETCH(int, rc);
        QFETCH(QStringList, rows);
        QCOMPARE(svc_test::SetAcsPassages(fixture()), 0);
        std::list<CAttendanceRecord> lst;
        unsigned total = 0;
        QCOMPARE(m_svc->AcsQueryAttendanceRecord(condOf(items), total, lst), rc);
        QCOMPARE(attendanceRows(lst), rows);
        QCOMPARE(int(total), rows.size());
        QCOMPARE(lst.empty() ? QString() : lst.front().strName, rows.isEmpty() ? QString() : lst.front().strName);
    }

    void attendancePaging()
    {
        QCOMPARE(svc_test::SetAcsPassages(fixture()), 0);
        std::list<CAttendanceRecord> lst;
        unsigned total = 0;
        // Two rows from offset 2 are the third and fourth of the four: E0002 and then E0012.
        QCOMPARE(m_svc->AcsQueryAttendanceRecord(condOf({}, 2, 2), total, lst), 0);
        QCOMPARE(total, 4u);
        QCOMPARE(attendanceRows(lst).size(), 2);
        QCOMPARE(lst.front().strPersonId, QStringLiteral("E0002"));
        QCOMPARE(lst.back().strName, QStringLiteral("O'Neil, Sam"));
        // Past the last row and with no row asked for: the total all the same.
        for (const auto& page : {std::make_pair(2u, 10u), std::make_pair(0u, 0u)}) { // count, start
            // Cleared in each round, so that the 4 from the call before cannot pass for a fresh
            // answer.
            total = 0;
            QCOMPARE(m_svc->AcsQueryAttendanceRecord(condOf({}, page.first, page.second), total, lst), 0);
            QCOMPARE(total, 4u);
            QVERIFY(lst.empty());
        }
    }

    // The operator holds right 16 but not 18; without 16 doors are refused too.
    void rights()
    {
        QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
        std::list<CBatchTaskResult> items(1);
        items.front().lId = kLobby;
        QCOMPARE(m_svc->DoorSetCommand(DOOR_ACTION_OPEN, items), 0);
        QCOMPARE(items.front().nResult, 0);
        std::list<CAcsPersonInoutRrecord> lst;
        std::list<CAttendanceRecord> att;
        unsigned total = 0;
        // The passage search, the attendance and the batch reading each check the right
        // themselves; a refusal leaves the lists empty.
        QCOMPARE(m_svc->AcsFindInoutRecord(condOf({}), lst, total), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(m_svc->AcsQueryAttendanceRecord(condOf({}), total, att), int(SVC_ERR_NO_PERMISSION));
        std::list<CAcsPersonInoutRrecord> after;
        QCOMPARE(m_svc->AcsFindInoutRecordAfter(condOf({}), 0, 0, 5, after), int(SVC_ERR_NO_PERMISSION));
        QVERIFY(lst.empty() && att.empty());

        QCOMPARE(demo_service::Relogin("admin", "123456"), 0);
        std::list<int> perms;
        // The present rights are read first and only 16 is taken out, so the role keeps its others
        // and the refusal below can come from nothing else. The change is made as administrator,
        // after which the operator logs in again.
        QCOMPARE(svc_test::RolePermissions(2, perms), 0);
        perms.remove(16);
        QCOMPARE(svc_test::SetRolePermissions(2, perms), 0);
        QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
        QCOMPARE(m_svc->DoorSetCommand(DOOR_ACTION_CLOSE, items), int(SVC_ERR_NO_PERMISSION));
        // The item still held 0 from the opening before, so this shows that a refused call writes
        // its error into the items too.
        QCOMPARE(items.front().nResult, int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(demo_service::Relogin("admin", "123456"), 0);
        std::list<CChannelBean> doors;
        QCOMPARE(m_svc->DevGetChannelList(601, CHANNEL_TYPE_DOOR, 0, doors), 0);
        // The second door is Lobby Gate: still open, so the refused close did not reach it.
        QCOMPARE(std::next(doors.begin())->nDoorState, int(DOOR_STATE_OPEN));
        // Open by the operator, refused close: lines 290 (0) then 291 (5070).
        QList<QPair<int, int>> lines;
        unsigned count = 0;
        // The query comes first and the lines are fetched from its result after it.
        m_svc->LogQueryElement("", &count);
        std::list<CLogBean> logs;
        m_svc->LogGetElement(0, 0, logs);
        // The log gives the newest line first; putting each in front restores the order of events.
        // Other codes, such as those of the logins, are passed over.
        for (const CLogBean& b : logs) {
            if (b.nLogCode == 290 || b.nLogCode == 291)
                lines.prepend({b.nLogCode, b.nResult});
        }
        QCOMPARE(lines, (QList<QPair<int, int>>{{290, 0}, {291, int(SVC_ERR_NO_PERMISSION)}}));
    }

    void departmentNotice()
    {
        m_events.Clear();
        QCOMPARE(svc_test::SetDepartmentName(3, QStringLiteral("Firmware")), 0);
        QVERIFY(svc_test::WaitForEvents());
        // One rename gives exactly one notice, not one for each department or person concerned.
        QCOMPARE(m_events.Count(EVENT_ORGS_CHANGED), 1);
        // A comma would split the name in the attendance search's department list. The check at
        // the end of this test shows that the refused name did not replace "Firmware".
        QCOMPARE(svc_test::SetDepartmentName(3, QStringLiteral("A,B")), int(SVC_ERR_INVALID_PARAM));
        std::list<COrgBean> subs;
        QCOMPARE(m_svc->GetSubDeptOrgList(2, ORG_TYPE_DEPARTMENT, subs), 0);
        QCOMPARE(QString::fromStdString(subs.front().strName), QStringLiteral("Firmware"));
    }

    void siteRefusals_data()
    {
        QTest::addColumn<QString>("json");
        // A part of the expected message, so the wording around it may change. An empty one marks
        // a site that must be accepted.
        QTest::addColumn<QString>("error");
        QTest::newRow("comma") << R"({"departments": [{"id": 1, "parent": 0, "name": "A,B"}]})" << "comma";
        // A department may name as parent only one listed before it. B names 3, which comes later,
        // so the cycle between B and C is refused without following the tree.
        QTest::newRow("parent later (a cycle)")
            << R"({"departments": [{"id": 1, "parent": 0, "name": "A"}, {"id": 2, "parent": 3, "name": "B"},
                   {"id": 3, "parent": 2, "name": "C"}]})" << "listed before";
        // The same rule covers a department that is its own parent: at that moment its id is not
        // yet among those listed.
        QTest::newRow("self parent") << R"({"departments": [{"id": 1, "parent": 0, "name": "A"}, {"id": 2, "parent": 2, "name": "B"}]})"
                                     << "listed before";
        // Parent 0 marks the root, and there may be only one.
        QTest::newRow("two roots") << R"({"departments": [{"id": 1, "parent": 0, "name": "A"}, {"id": 2, "parent": 0, "name": "B"}]})"
                                   << "root";
        QTest::newRow("unknown department") << R"({"departments": [{"id": 1, "parent": 0, "name": "A"}],
                                                  "persons": [{"no": "E1", "name": "X", "dept": 4}]})" << "dept";
        QTest::newRow("number twice") << R"({"departments": [{"id": 1, "parent": 0, "name": "A"}],
                                            "persons": [{"no": "E1", "name": "X", "dept": 1}, {"no": "E1", "name": "Y", "dept": 1}]})"
                                      << "twice";
        QTest::newRow("fine") << R"({"departments": [{"id": 1, "parent": 0, "name": "A"}, {"id": 2, "parent": 1, "name": "B"}]})"
                              << "";
    }
    void siteRefusals()
    {
        QFETCH(QString, json);
        QFETCH(QString, error);
        QJsonObject root;
        root.insert(QStringLiteral("access"), QJsonDocument::fromJson(json.toUtf8()).object());
        CAccessStore::Site site;
        QString got;
        QCOMPARE(CAccessStore::ParseSite(root, site, got), error.isEmpty());
        // An accepted site must leave the message empty. This is asked separately, because
        // contains() with an empty text is true for any message.
        QVERIFY2(error.isEmpty() ? got.isEmpty() : got.contains(error), qPrintable(got));
    }

    // The generator's access part is a site the service takes.
    void generatedSite()
    {
        // The access part is added to the site made here, so ParseSite() reads it from the same
        // object as the rest.
        QJsonObject site = CSiteGenerator::Generate(5, 2, 1);
        CSiteGenerator::AddAccess(site, 20, 500, 3);
        CAccessStore::Site acs;
        QString error;
        QVERIFY2(CAccessStore::ParseSite(site, acs, error), qPrintable(error));
        QCOMPARE(int(acs.persons.size()), 20);
        QCOMPARE(int(acs.doors.size()), 4);
        // 20 persons and 500 passages are passed in. The four doors and the 365 days are the
        // generator's own, so changing them there means changing them here.
        QCOMPARE(acs.passageCount, 500);
        QCOMPARE(acs.passageDays, 365);
    }

    void quickRanges_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("today") << 0 << "2026-03-03 00:00:00" << "2026-03-03 23:59:59";
        // Today counts as one of the days: 25 to 28 February are four and 1 to 3 March three,
        // which makes seven. In the same way 30 days begin on 2 February.
        QTest::newRow("7 days") << 2 << "2026-02-25 00:00:00" << "2026-03-03 23:59:59";
        QTest::newRow("30 days") << 3 << "2026-02-02 00:00:00" << "2026-03-03 23:59:59";
        // A type the function does not handle leaves both times as they were passed in.
        QTest::newRow("other type") << 1 << "2001-01-01 00:00:00" << "2001-01-01 00:00:00";
    }
    void quickRanges()
    {
        QFETCH(int, type);
        QFETCH(QString, start);
        QFETCH(QString, end);
        // Start and end begin at a date far from the fixed clock, so an untouched value cannot be
        // mistaken for a computed one.
        QDateTime s(QDate(2001, 1, 1), QTime(0, 0)), e = s;
        CCommonUtil::SetDateTimeByType(type, s, e);
        const QString fmt = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        QCOMPARE(s.toString(fmt), start);
        QCOMPARE(e.toString(fmt), end);
        QCOMPARE(QString::fromStdString(CCommonUtil::GetLocalTimeString3(at(2, 7, 45))), QStringLiteral("2026-03-03 07:45:00"));
    }
};

// Runs without a GUI application, so the test needs no display; QImage works without one. The moc
// file is included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(tst_Access)
#include "tst_access.moc"
