// Sequences (channel patrols): list, read, add, modify, delete.

#include "tests/svc/video/av_test_util.h"
#include "tests/svc/demosite_fixture.h"

#include "svc/resultcode.h"
#include "svc/sequence/beans_sequence.h"

#include <QtTest>


namespace {

const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kB2 = MakeChnId(2, 102);
const CHN_ID kLobbyPtz = MakeChnId(1, 201);

CPatrolBean patrolOf(const char* name, int stay)
{
    CPatrolBean p;
    p.strName = name;
    p.nInterval = stay;
    p.bEnable = 1;
    CPatrolRes a;
    a.lChnId = kA1;
    CPatrolRes b;
    b.lChnId = kLobbyPtz;
    b.nStream = 1;
    b.nPreset = 10;
    p.vecRes = {a, b};
    return p;
}

QString describe(const CPatrolBean& p)
{
    QStringList parts;
    parts << QStringLiteral("%1|%2|%3|%4|%5|%6")
                 .arg(p.lId)
                 .arg(QString::fromStdString(p.strName))
                 .arg(QString::fromStdString(p.strDesc))
                 .arg(p.bEnable)
                 .arg(p.nInterval)
                 .arg(p.nResId);
    for (const CPatrolRes& s : p.vecRes)
        parts << QStringLiteral("%1/%2/%3/%4").arg(s.lChnId).arg(s.nStream).arg(s.nPreset).arg(s.nPlayMode);
    return parts.join(QLatin1Char(' '));
}

// (code, id, kind) of the sequence notices seen.
QList<QList<qint64>> seen(const PlayEventRecorder& n)
{
    QList<QList<qint64>> out;
    for (const CEventBean& e : n.Of(EVENT_SEQUENCES_CHANGED))
        out << QList<qint64>{e.lParam1, e.lParam2};
    return out;
}

} // namespace

class tst_Patrols : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void demoSequences();
    void getUnknown();
    void addModifyDelete();
    void addRefused_data();
    void addRefused();
    void modifyRefused();
    void deleteBatchResults();
    void failureInjected_data();
    void failureInjected();
    void survivesRestart();
    void viewLinkFollowsSequence();
    void enable();
    void resourceNumber();

private:
    PlayEventRecorder m_sequences; // group 11
    PlayEventRecorder m_walls;     // group 7
};

void tst_Patrols::init()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    QCOMPARE(m_svc->AttachServiceEvent(&m_sequences, EVENT_GROUP_SEQUENCE), 0);
    QCOMPARE(m_svc->AttachServiceEvent(&m_walls, EVENT_GROUP_WALL), 0);
}

void tst_Patrols::cleanup()
{
    if (m_svc) {
        m_svc->DetachServiceEvent(&m_sequences, EVENT_GROUP_SEQUENCE);
        m_svc->DetachServiceEvent(&m_walls, EVENT_GROUP_WALL);
    }
    m_sequences.Clear();
    m_walls.Clear();
    LeaveDemoSite();
}

void tst_Patrols::demoSequences()
{
    std::list<CPatrolBean> list;
    QCOMPARE(m_svc->PatrolQueryElement(list, 1), int(SVC_OK));
    QStringList names;
    QList<int> enabled;
    for (const CPatrolBean& p : list) {
        names << QString::fromStdString(p.strName);
        enabled << p.bEnable;
        QVERIFY(p.nInterval >= 5 && p.nInterval <= 300);
        QVERIFY(!p.vecRes.empty());
    }
    QCOMPARE(names, QStringList({"Entrance Tour", "Parking Round", "Night Watch"}));
    QCOMPARE(enabled, QList<int>({1, 1, 0}));     // disabled ones are listed too

    CPatrolBean tour;
    QCOMPARE(m_svc->PatrolGetElement(list.front().lId, tour), int(SVC_OK));
    QCOMPARE(describe(tour), describe(list.front()));
    QCOMPARE(int(tour.vecRes.size()), 4);
    QCOMPARE(tour.vecRes[0].lChnId, kA1);
    QCOMPARE(tour.vecRes[2].nStream, 1);
    QCOMPARE(tour.vecRes[3].lChnId, kLobbyPtz);
    QCOMPARE(tour.vecRes[3].nPreset, 2);
    QCOMPARE(std::next(list.begin())->nResId, 2);
}

void tst_Patrols::getUnknown()
{
    CPatrolBean p = patrolOf("left over", 10);
    p.lId = 3;
    QCOMPARE(m_svc->PatrolGetElement(4711, p), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(describe(p), describe(CPatrolBean()));
    QCOMPARE(m_svc->PatrolGetElement(-1, p), int(SVC_ERR_NOT_FOUND));
}

void tst_Patrols::addModifyDelete()
{
    CPatrolBean p = patrolOf("Gate Round", 20);
    p.strDesc = "all gates";
    p.nResId = 7;
    QCOMPARE(m_svc->PatrolAddElement(p), int(SVC_OK));
    QVERIFY(p.lId > 0);
    CPatrolBean stored;
    QCOMPARE(m_svc->PatrolGetElement(p.lId, stored), int(SVC_OK));
    QCOMPARE(describe(stored), describe(p));

    stored.strName = "Gate Round (night)";
    stored.nInterval = 300;
    stored.bEnable = 0;
    CPatrolRes extra;
    extra.lChnId = kB2;
    extra.nStream = 10;
    stored.vecRes.insert(stored.vecRes.begin(), extra);
    QCOMPARE(m_svc->PatrolModifyElement(stored), int(SVC_OK));
    CPatrolBean again;
    QCOMPARE(m_svc->PatrolGetElement(p.lId, again), int(SVC_OK));
    QCOMPARE(describe(again), describe(stored));

    std::list<CBatchTaskResult> items(1);
    items.front().lId = p.lId;
    QCOMPARE(m_svc->PatrolDelElements(items), int(SVC_OK));
    QCOMPARE(m_svc->PatrolGetElement(p.lId, again), int(SVC_ERR_NOT_FOUND));

    // Code 64 after every change, in the sequence group and the wall group.
    QVERIFY(svc_test::WaitForEvents());
    const QList<QList<qint64>> expected{{p.lId, 0}, {p.lId, 2}, {p.lId, 1}};
    QCOMPARE(seen(m_sequences), expected);
    QCOMPARE(seen(m_walls), expected);
}

void tst_Patrols::addRefused_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty name") << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("stay 4 s") << 1 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("stay 301 s") << 2 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("stream 3") << 3 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("preset 256") << 4 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("negative number") << 5 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("257 steps") << 6 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("unknown channel") << 7 << 2019;
    QTest::newRow("decoder output") << 8 << 2019;
    QTest::newRow("name of a stored sequence") << 9 << int(SVC_ERR_NAME_EXISTS);
}

void tst_Patrols::addRefused()
{
    QFETCH(int, fault);
    QFETCH(int, expected);
    CPatrolBean p = patrolOf("Refused", 10);
    switch (fault) {
    case 0: p.strName.clear(); break;
    case 1: p.nInterval = 4; break;
    case 2: p.nInterval = 301; break;
    case 3: p.vecRes[0].nStream = 3; break;
    case 4: p.vecRes[1].nPreset = 256; break;
    case 5: p.nResId = -1; break;
    case 6: p.vecRes.assign(257, p.vecRes[0]); break;
    case 7: p.vecRes[1].lChnId = MakeChnId(77, 101); break;
    case 8: p.vecRes[1].lChnId = MakeChnId(1, 301); break;
    default: p.strName = "Night Watch"; break;
    }
    QCOMPARE(m_svc->PatrolAddElement(p), expected);
    QCOMPARE(p.lId, qint64(-1));
    std::list<CPatrolBean> list;
    QCOMPARE(m_svc->PatrolQueryElement(list, 1), int(SVC_OK));
    QCOMPARE(int(list.size()), 3);
    QVERIFY(svc_test::WaitForEvents());
    QVERIFY(seen(m_sequences).isEmpty());
}

void tst_Patrols::modifyRefused()
{
    CPatrolBean ghost = patrolOf("Ghost", 10);
    ghost.lId = 999;
    QCOMPARE(m_svc->PatrolModifyElement(ghost), int(SVC_ERR_NOT_FOUND));

    CPatrolBean round;
    QCOMPARE(m_svc->PatrolGetElement(2, round), int(SVC_OK));
    const QString original = describe(round);
    round.strName = "Entrance Tour";
    QCOMPARE(m_svc->PatrolModifyElement(round), int(SVC_ERR_NAME_EXISTS));
    round.strName = "Parking Round";
    round.vecRes[0].lChnId = MakeChnId(99, 103);
    QCOMPARE(m_svc->PatrolModifyElement(round), 2019);
    CPatrolBean check;
    QCOMPARE(m_svc->PatrolGetElement(2, check), int(SVC_OK));
    QCOMPARE(describe(check), original);
    QVERIFY(svc_test::WaitForEvents());
    QVERIFY(seen(m_sequences).isEmpty());
}

void tst_Patrols::deleteBatchResults()
{
    std::list<CBatchTaskResult> items(2);
    items.front().lId = 555;
    items.back().lId = 3;
    QCOMPARE(m_svc->PatrolDelElements(items), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(items.front().nResult, int(SVC_ERR_NOT_FOUND));
    QCOMPARE(items.back().nResult, int(SVC_OK));
    std::list<CPatrolBean> list;
    QCOMPARE(m_svc->PatrolQueryElement(list, 1), int(SVC_OK));
    QCOMPARE(int(list.size()), 2);
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(seen(m_sequences), QList<QList<qint64>>({{3, 1}}));
}

void tst_Patrols::failureInjected_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("query") << "PatrolQueryElement";
    QTest::newRow("get") << "PatrolGetElement";
    QTest::newRow("add") << "PatrolAddElement";
    QTest::newRow("modify") << "PatrolModifyElement";
    QTest::newRow("delete") << "PatrolDelElements";
    QTest::newRow("enable") << "PatrolEnable";
    QTest::newRow("resource number") << "PatrolResModifylement";
}

void tst_Patrols::failureInjected()
{
    QFETCH(QString, operation);
    const QByteArray op = operation.toLatin1();
    CPatrolBean tour;
    QCOMPARE(m_svc->PatrolGetElement(1, tour), int(SVC_OK));
    const QString original = describe(tour);
    svc_test::FailOperation(op.constData(), int(SVC_ERR_SERVER_BUSY), 1);

    std::list<CPatrolBean> list(1, tour);
    CPatrolBean added = patrolOf("Injected", 10);
    CPatrolBean changed = tour;
    changed.strName = "Changed";
    CPatrolBean read = tour;
    std::list<CBatchTaskResult> items(1);
    items.front().lId = 1;
    int rc = 0;
    if (op == "PatrolQueryElement")
        rc = m_svc->PatrolQueryElement(list, 1);
    else if (op == "PatrolGetElement")
        rc = m_svc->PatrolGetElement(1, read);
    else if (op == "PatrolAddElement")
        rc = m_svc->PatrolAddElement(added);
    else if (op == "PatrolModifyElement")
        rc = m_svc->PatrolModifyElement(changed);
    else if (op == "PatrolEnable")
        rc = m_svc->PatrolEnable(0, items);
    else if (op == "PatrolResModifylement")
        rc = m_svc->PatrolResModifylement(changed);
    else
        rc = m_svc->PatrolDelElements(items);
    QCOMPARE(rc, int(SVC_ERR_SERVER_BUSY));
    if (op == "PatrolQueryElement")
        QVERIFY(list.empty());
    if (op == "PatrolGetElement")
        QCOMPARE(describe(read), describe(CPatrolBean()));

    QCOMPARE(m_svc->PatrolQueryElement(list, 1), int(SVC_OK));
    QCOMPARE(int(list.size()), 3);
    QCOMPARE(describe(list.front()), original);
    QVERIFY(svc_test::WaitForEvents());
    QVERIFY(seen(m_sequences).isEmpty());
}

void tst_Patrols::survivesRestart()
{
    CPatrolBean p = patrolOf("Kept", 45);
    QCOMPARE(m_svc->PatrolAddElement(p), int(SVC_OK));
    std::list<CPatrolBean> before, after;
    QCOMPARE(m_svc->PatrolQueryElement(before, 1), int(SVC_OK));
    QCOMPARE(Restart(), int(SVC_OK));
    QCOMPARE(m_svc->PatrolQueryElement(after, 1), int(SVC_OK));
    QCOMPARE(after.size(), before.size());
    auto b = before.begin();
    for (const CPatrolBean& a : after)
        QCOMPARE(describe(a), describe(*b++));
    QCOMPARE(describe(after.back()), describe(p));
}

void tst_Patrols::viewLinkFollowsSequence()
{
    CViewRes res;
    res.nResType = VIEWRES_SEQUENCE;
    res.nPatrolId = 1;
    QCOMPARE(m_svc->ViewCheckLinkChannel(res), 1);
    std::list<CBatchTaskResult> items(1);
    items.front().lId = 1;
    QCOMPARE(m_svc->PatrolDelElements(items), int(SVC_OK));
    QCOMPARE(m_svc->ViewCheckLinkChannel(res), 0);
    // The view that shows it keeps the window: the link is reported as gone.
    CViewBean lobby;
    QCOMPARE(m_svc->ViewGetElement(11, lobby), int(SVC_OK));
    QCOMPARE(lobby.mapRes[3].nPatrolId, qint64(1));
}

void tst_Patrols::enable()
{
    std::list<CBatchTaskResult> items(3);
    auto it = items.begin();
    (it++)->lId = 1;
    (it++)->lId = 3;
    it->lId = 404;
    QCOMPARE(m_svc->PatrolEnable(0, items), int(SVC_ERR_NOT_FOUND));
    QList<int> results;
    for (const CBatchTaskResult& r : items)
        results << r.nResult;
    QCOMPARE(results, QList<int>({0, 0, int(SVC_ERR_NOT_FOUND)}));
    std::list<CPatrolBean> list;
    QCOMPARE(m_svc->PatrolQueryElement(list, 1), int(SVC_OK));
    QList<int> enabled;
    for (const CPatrolBean& p : list)
        enabled << p.bEnable;
    QCOMPARE(enabled, QList<int>({0, 1, 0}));

    std::list<CBatchTaskResult> one(1);
    one.front().lId = 3;
    QCOMPARE(m_svc->PatrolEnable(1, one), int(SVC_OK));
    CPatrolBean night;
    QCOMPARE(m_svc->PatrolGetElement(3, night), int(SVC_OK));
    QCOMPARE(night.bEnable, 1);
    QCOMPARE(m_svc->PatrolEnable(2, one), int(SVC_ERR_INVALID_PARAM));
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(seen(m_sequences), QList<QList<qint64>>({{1, 2}, {3, 2}, {3, 2}}));
}

void tst_Patrols::resourceNumber()
{
    PlayEventRecorder numbers;
    QCOMPARE(m_svc->AttachServiceEvent(&numbers, EVENT_GROUP_RES_NUMBER), 0);
    CPatrolBean p;
    p.lId = 1;
    p.nResId = 12;
    QCOMPARE(m_svc->PatrolResModifylement(p), int(SVC_OK));
    CPatrolBean read;
    QCOMPARE(m_svc->PatrolGetElement(1, read), int(SVC_OK));
    QCOMPARE(read.nResId, 12);
    QCOMPARE(read.strName, std::string("Entrance Tour"));     // the rest stays
    p.nResId = -3;
    QCOMPARE(m_svc->PatrolResModifylement(p), int(SVC_ERR_INVALID_PARAM));
    p.lId = 77;
    p.nResId = 5;
    QCOMPARE(m_svc->PatrolResModifylement(p), int(SVC_ERR_NOT_FOUND));
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(int(numbers.Of(EVENT_SEQUENCE_NUMBERS_CHANGED).size()), 1);
    QCOMPARE(numbers.Of(EVENT_SEQUENCE_NUMBERS_CHANGED).front().lParam1, qint64(1));
    m_svc->DetachServiceEvent(&numbers, EVENT_GROUP_RES_NUMBER);
}

QTEST_GUILESS_MAIN(tst_Patrols)
#include "tst_patrols.moc"
