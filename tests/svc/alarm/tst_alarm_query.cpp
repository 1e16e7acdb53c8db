// The stored alarm search: every key and operator of the condition, values
// bound and checked against the key table, counts and windows in a stable
// newest-first order, the retention limit and alarms kept across restarts.

#include "tests/demo_service.h"

#include "svc/commonutil.h"
#include "svc/resultcode.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Camera numbers 1 and 2 of device 101. The demo site names them "A Entrance" and "A Lobby", which
// the name searches below rely on.
const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kA2 = MakeChnId(2, 101);
const N_TIME_T kDay = 1797000000; // a fixed instant of the test's clock

// Keys and operators are the plain numbers of the search interface. As the rows below use them,
// key 5 is the time, 6 the type, 7 the source name, 8 the level and 9 the acknowledged state;
// operator 0 compares for equality, 3 and 4 bound a range, 5 looks for a part of a text and 9
// takes a comma-separated list.
CAlarmQueryCondItem Item(int nKey, int nOperator, const QString& strValue)
{
    CAlarmQueryCondItem item;
    item.nKey = nKey;
    item.nOperator = nOperator;
    item.strValue = strValue.toStdString();
    return item;
}

// With nCount left at 0 the condition suits the counting call, which ignores the window; a page
// asked for with it comes back empty.
CAlarmQueryCond Cond(std::initializer_list<CAlarmQueryCondItem> items, quint32 nStart = 0, quint32 nCount = 0)
{
    CAlarmQueryCond cond;
    cond.lstItem = items;
    cond.nStart = nStart;
    cond.nCount = nCount;
    return cond;
}

// The store's LIKE: ASCII letters match either case, others only exactly.
QString AsciiLower(QString text)
{
    // The text is a copy, so it can be changed in place. 'A' (65) becomes 'a' (97), while U+00C4
    // stays as it is. QString::toLower() would fold that letter too and make the expected result
    // differ from the store's.
    for (QChar& c : text)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return text;
}

// Keeps the order of the alarms, so comparing two of these lists checks the sorting as well as the
// contents.
QList<qint64> Ids(const std::list<CAlarmBean>& alarms)
{
    QList<qint64> ids;
    for (const CAlarmBean& a : alarms)
        ids << a.lAlarmId;
    return ids;
}

} // namespace

// Lets QTest::addColumn and QFETCH carry the condition in a QVariant. It has to stand at global
// scope, before the first use in a data function.
Q_DECLARE_METATYPE(CAlarmQueryCond)

class tst_AlarmQuery : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each test function and, for a data-driven one, around
    // each row. A row may therefore rename cameras or delete alarms without touching the next one.
    void init();
    void cleanup();
    void countsByCondition_data();
    void countsByCondition();
    void refusesUnsafeOrUnknown_data();
    void refusesUnsafeOrUnknown();
    void windowsAreStableNewestFirst();
    void retentionDropsOldest();
    void keptAcrossRestart();
    void sourceNameMatchesScan_data();
    void sourceNameMatchesScan();
    void sourceNamesFilledOnUpgrade();

private:
    qint64 Fire(int nType, int nLevel, CHN_ID lSource, N_TIME_T t);
    void Rename(CHN_ID lChn, const QString& strName);
    // Owned from init to cleanup. The restart and upgrade tests start the service again on the
    // same path to find the same store.
    QTemporaryDir* m_pDir = nullptr;
    // What the service's clock returns. It moves only when Fire sets it, and the first Fire of
    // init puts it back to kDay.
    N_TIME_T m_now = kDay;
};

// Sets the clock first, because the service stamps the alarm with the clock's time and not with a
// value of the spec. Returns the new id, or 0 on failure, so callers wrap the call in QVERIFY; the
// macro can't be used in here, as it returns without a value.
qint64 tst_AlarmQuery::Fire(int nType, int nLevel, CHN_ID lSource, N_TIME_T t)
{
    m_now = t;
    svc_test::AlarmSpec spec;
    spec.nAlarmType = nType;
    spec.nLevel = nLevel;
    spec.lSourceId = lSource;
    spec.bLinkLive = false;
    spec.bLinkSound = false;
    qint64 id = 0;
    if (svc_test::FireAlarm(spec, &id) != 0)
        return 0;
    return id;
}

// Reads the whole record first, so that saving it changes nothing but the name. Alarms stored
// earlier keep the name they were raised under. A failing QCOMPARE leaves only this helper: the
// test is marked as failed but runs on.
void tst_AlarmQuery::Rename(CHN_ID lChn, const QString& strName)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean chn;
    QCOMPARE(pSvc->GetChnInfo(lChn, chn), 0);
    chn.strName = strName.toStdString();
    QCOMPARE(pSvc->ModifyChnInfo(chn), 0);
}

void tst_AlarmQuery::init()
{
    m_pDir = new QTemporaryDir;
    QVERIFY(m_pDir->isValid());
    // Rate and clock are set before the service starts. A generated alarm would upset the exact
    // totals, and the real time would upset the order.
    svc_test::SetAlarmRate(0);
    svc_test::SetClock([this] { return m_now; });
    QCOMPARE(demo_service::StartOnDemoSite(m_pDir->path()), 0);
    // The session is needed for the AlarmCheck at the end, which records its user: the row
    // "acknowledged by admin" finds the alarm by that name.
    QCOMPARE(demo_service::LoginAdmin(), 0);
    // Five alarms: two on A1 an hour apart, three on A2.
    QVERIFY(Fire(ALARM_TYPE_MOTION_START, 0, kA1, kDay));
    QVERIFY(Fire(ALARM_TYPE_INTRUSION, 2, kA1, kDay + 3600));
    QVERIFY(Fire(ALARM_TYPE_MOTION_START, 4, kA2, kDay + 7200));
    // Has the same second as the alarm before it, so time alone can't order the two. The window
    // test depends on this pair.
    QVERIFY(Fire(ALARM_TYPE_TAMPER_START, 2, kA2, kDay + 7200));
    // The newest alarm, and the one that gets acknowledged. That leaves four open ones, which is
    // where the totals 4 and 1 for key 9 come from.
    const qint64 last = Fire(ALARM_TYPE_CROSS_LINE, 1, kA2, kDay + 10800);
    QVERIFY(last);
    std::list<qint64> ids{last};
    QCOMPARE(CServiceManager::GetInstance()->AlarmCheck(ids, "seen"), 0);
}

// The order matters: the service is dropped while its clock and directory still exist, since the
// clock function reads a member of this object and the store lies in the directory. The retention
// limit and the rate are set back because they would outlast the service.
void tst_AlarmQuery::cleanup()
{
    svc_test::SetAlarmRetention(0);
    demo_service::Drop();
    svc_test::SetClock(nullptr);
    svc_test::SetAlarmRate(-1);
    delete m_pDir;
    m_pDir = nullptr;
}

// Totals refer to the five alarms of init, with the levels 0, 2, 2, 4 and 1. None of the rows sets
// a window, as the test adds its own.
void tst_AlarmQuery::countsByCondition_data()
{
    QTest::addColumn<CAlarmQueryCond>("cond");
    QTest::addColumn<int>("total");
    const QString from = QString::number(kDay);
    const QString to = QString::number(kDay + 7200);
    QTest::newRow("nothing") << Cond({}) << 5;
    // Both ends belong to the range: kDay, kDay + 3600 and the two at kDay + 7200 make 4. The
    // third item, with operator 7, takes nothing away from them.
    QTest::newRow("time range, closing item") << Cond({Item(5, 3, from), Item(5, 4, to), Item(5, 7, to)}) << 4;
    QTest::newRow("one type") << Cond({Item(6, 0, QStringLiteral("501"))}) << 2;
    QTest::newRow("type list") << Cond({Item(6, 9, QStringLiteral("501,503"))}) << 3;
    QTest::newRow("source contains") << Cond({Item(7, 5, QStringLiteral("Entrance"))}) << 2;
    // No name of the five contains a percent sign. Taken as a LIKE wildcard it would match them
    // all and give 5.
    QTest::newRow("source wildcard is literal") << Cond({Item(7, 5, QStringLiteral("%"))}) << 0;
    QTest::newRow("level list") << Cond({Item(8, 9, QStringLiteral("2,4"))}) << 3;
    // An empty list matches nothing, whereas a condition without items, as in the first row,
    // matches everything.
    QTest::newRow("no level chosen") << Cond({Item(8, 9, QString())}) << 0;
    QTest::newRow("not acknowledged") << Cond({Item(9, 0, QStringLiteral("0"))}) << 4;
    QTest::newRow("acknowledged") << Cond({Item(9, 0, QStringLiteral("1"))}) << 1;
    QTest::newRow("acknowledged by admin") << Cond({Item(10, 0, QStringLiteral("admin"))}) << 1;
    QTest::newRow("acknowledged by nobody") << Cond({Item(10, 0, QStringLiteral("operator"))}) << 0;
    QTest::newRow("server alarms") << Cond({Item(0, 0, QStringLiteral("1"))}) << 0;
    QTest::newRow("sub-type") << Cond({Item(14, 9, QStringLiteral("0"))}) << 5;
    // Items are joined by AND. "Entrance" leaves the two alarms of A1, and level 2 leaves the
    // intrusion an hour after kDay, which is also of a listed type, open and within the range.
    QTest::newRow("all together")
        << Cond({Item(7, 5, QStringLiteral("Entrance")), Item(6, 9, QStringLiteral("501,904")),
                 Item(9, 0, QStringLiteral("0")), Item(8, 9, QStringLiteral("2")), Item(5, 3, from),
                 Item(5, 4, to)})
        << 1;
}

void tst_AlarmQuery::countsByCondition()
{
    QFETCH(CAlarmQueryCond, cond);
    QFETCH(int, total);
    // A value no row expects, so a call that returned 0 without writing the count would fail the
    // next comparison.
    unsigned int n = 99;
    QCOMPARE(CServiceManager::GetInstance()->AlarmQueryElement(cond, n), 0);
    QCOMPARE(int(n), total);
    // The type of the second argument picks the call: a number gets the count, a list gets the
    // window. 100 is far above five, so one page holds the whole result and its size must equal
    // the count.
    cond.nCount = 100;
    std::list<CAlarmBean> page;
    QCOMPARE(CServiceManager::GetInstance()->AlarmQueryElement(cond, page), 0);
    QCOMPARE(int(page.size()), total);
}

// Each row is wrong in a single point, so a refusal can have no other cause. The long list, for
// example, repeats 501, a valid type, 600 times.
void tst_AlarmQuery::refusesUnsafeOrUnknown_data()
{
    QTest::addColumn<CAlarmQueryCond>("cond");
    QTest::newRow("unknown key") << Cond({Item(99, 0, QStringLiteral("1"))});
    QTest::newRow("operator not for the key") << Cond({Item(9, 5, QStringLiteral("1"))});
    QTest::newRow("statement in a number") << Cond({Item(6, 9, QStringLiteral("501) OR (1=1"))});
    QTest::newRow("statement in a time") << Cond({Item(5, 3, QStringLiteral("0; DROP TABLE alarms"))});
    QTest::newRow("level out of range") << Cond({Item(8, 0, QStringLiteral("5"))});
    QTest::newRow("state not 0/1") << Cond({Item(9, 0, QStringLiteral("2"))});
    QTest::newRow("text too long") << Cond({Item(7, 5, QString(300, QLatin1Char('a')))});
    QStringList many;
    for (int i = 0; i < 600; ++i)
        many << QString::number(501);
    QTest::newRow("list too long") << Cond({Item(6, 9, many.join(QLatin1Char(',')))});
    // The one row with a window of its own. Its condition has no items, so the size of the window
    // is what gets refused.
    QTest::newRow("window too large") << Cond({}, 0, 5001);
}

void tst_AlarmQuery::refusesUnsafeOrUnknown()
{
    QFETCH(CAlarmQueryCond, cond);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CAlarmBean> page;
    // Rows without a window go through the counting call too. The count starts at 7 and must be 0
    // afterwards: a refusal also clears the output. Then a valid window of 20 is set, so that the
    // second refusal comes from the item again.
    if (cond.nCount == 0) {
        unsigned int n = 7;
        QCOMPARE(pSvc->AlarmQueryElement(cond, n), int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(n, 0u);
        cond.nCount = 20;
    }
    QCOMPARE(pSvc->AlarmQueryElement(cond, page), int(SVC_ERR_INVALID_PARAM));
    QVERIFY(page.empty());
    // The table is still there with every alarm.
    unsigned int all = 0;
    QCOMPARE(pSvc->AlarmQueryElement(CAlarmQueryCond(), all), 0);
    QCOMPARE(all, 5u);
    // A quoted name is only a name.
    QCOMPARE(pSvc->AlarmQueryElement(Cond({Item(7, 0, QStringLiteral("x' OR '1'='1"))}), all), 0);
    QCOMPARE(all, 0u);
}

void tst_AlarmQuery::windowsAreStableNewestFirst()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Windows of two over the five: the concatenation is the whole result.
    QList<qint64> ids;
    QList<QString> times;
    // Starts at 0, 2 and 4, which gives pages of 2, 2 and 1 alarms. An alarm returned twice or
    // skipped between two pages would show in the sizes or in the order checked below.
    for (quint32 start = 0; start < 6; start += 2) {
        std::list<CAlarmBean> page;
        QCOMPARE(pSvc->AlarmQueryElement(Cond({}, start, 2), page), 0);
        QCOMPARE(int(page.size()), start < 4 ? 2 : 1);
        for (const CAlarmBean& a : page) {
            ids << a.lAlarmId;
            times << QString::fromStdString(a.strAlarmTime);
        }
    }
    QCOMPARE(ids.size(), 5);
    for (int i = 1; i < ids.size(); ++i) {
        // The time text runs from year to second with fixed widths, so comparing strings compares
        // times.
        QVERIFY(times[i - 1] >= times[i]);
        if (times[i - 1] == times[i])
            QVERIFY(ids[i - 1] > ids[i]); // the two alarms of one second by id
    }
    // A window beyond the end is empty, a zero window too.
    std::list<CAlarmBean> page;
    // The five alarms have the positions 0 to 4, so a start of 5 is the first one beyond the end.
    // It is a valid request with an empty answer, not an error.
    QCOMPARE(pSvc->AlarmQueryElement(Cond({}, 5, 20), page), 0);
    QVERIFY(page.empty());
    QCOMPARE(pSvc->AlarmQueryElement(Cond({}, 0, 0), page), 0);
    QVERIFY(page.empty());
    // The acknowledged alarm carries its acknowledgement.
    QCOMPARE(pSvc->AlarmQueryElement(Cond({Item(9, 0, QStringLiteral("1"))}, 0, 5), page), 0);
    QCOMPARE(page.front().strConfirmUser, std::string("admin"));
    QCOMPARE(page.front().strConfirmDesc, std::string("seen"));
}

void tst_AlarmQuery::retentionDropsOldest()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Five alarms are stored at this point. The limit takes effect when the next one arrives: six
    // alarms cut to four lose those at kDay and kDay + 3600.
    svc_test::SetAlarmRetention(4);
    const qint64 newest = Fire(ALARM_TYPE_MOTION_START, 0, kA1, kDay + 20000);
    QVERIFY(newest);
    unsigned int total = 0;
    QCOMPARE(pSvc->AlarmQueryElement(CAlarmQueryCond(), total), 0);
    QCOMPARE(total, 4u);
    std::list<CAlarmBean> page;
    QCOMPARE(pSvc->AlarmQueryElement(Cond({}, 0, 10), page), 0);
    QCOMPARE(page.front().lAlarmId, newest);
    // The two oldest (at kDay and kDay + 3600) are gone.
    for (const CAlarmBean& a : page)
        QVERIFY(a.strAlarmTime > CCommonUtil::GetLocalTimeString(kDay + 3600));
    // A bulk store keeps the limit as well.
    QCOMPARE(svc_test::StoreAlarms(10, kDay, kDay + 100), 0);
    QCOMPARE(pSvc->AlarmQueryElement(CAlarmQueryCond(), total), 0);
    QCOMPARE(total, 4u);
}

// Drop ends the service, and the second start opens the store in the same directory. The total of
// 5 shows that a start neither clears the alarms nor adds any.
void tst_AlarmQuery::keptAcrossRestart()
{
    demo_service::Drop();
    QCOMPARE(demo_service::StartOnDemoSite(m_pDir->path()), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    unsigned int total = 0;
    QCOMPARE(CServiceManager::GetInstance()->AlarmQueryElement(CAlarmQueryCond(), total), 0);
    QCOMPARE(total, 5u);
}

// Totals count the eleven alarms that exist once the test has fired its own: "A Entrance" 2, "A
// Lobby" 3, "50%_off 'Gate'" 2, "lobby ÄÖ" 1, "Hall" 1 and "xLOBBYx Gate\2" 2. The term "obb"
// occurs in 3 + 1 + 2 = 6 of them.
void tst_AlarmQuery::sourceNameMatchesScan_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("inRange"); // with a time range as well
    QTest::addColumn<int>("keep");     // the retention limit, 0 none
    QTest::addColumn<bool>("bulk");    // alarms of a new name stored in bulk as well
    QTest::addColumn<int>("total");    // -1: some, as many as bulk drew
    QTest::newRow("middle") << "obb" << false << 0 << false << 6;
    QTest::newRow("start") << "A L" << false << 0 << false << 3;
    QTest::newRow("ASCII either case") << "LoBbY" << false << 0 << false << 6;
    QTest::newRow("other letters exactly") << QStringLiteral("\u00c4\u00d6") << false << 0 << false << 1;
    QTest::newRow("other letters not folded") << QStringLiteral("\u00e4\u00f6") << false << 0 << false << 0;
    QTest::newRow("percent is literal") << "%" << false << 0 << false << 2;
    QTest::newRow("underscore is literal") << "_" << false << 0 << false << 2;
    QTest::newRow("percent underscore") << "0%_o" << false << 0 << false << 2;
    // The name has "%_o", so the literal text "%o" isn't in it. With "%" as a wildcard this row
    // would find alarms.
    QTest::newRow("wildcards not next to each other") << "%o" << false << 0 << false << 0;
    QTest::newRow("quote") << "'Gate'" << false << 0 << false << 2;
    QTest::newRow("backslash is literal") << "e\\2" << false << 0 << false << 2;
    QTest::newRow("whole name") << "A Entrance" << false << 0 << false << 2;
    QTest::newRow("empty term matches all") << "" << false << 0 << false << 11;
    QTest::newRow("no such name") << "zzz" << false << 0 << false << 0;
    QTest::newRow("old name after a rename") << "A Lobby" << false << 0 << false << 3;
    QTest::newRow("new name after a rename") << "Hall" << false << 0 << false << 1;
    QTest::newRow("within a time range") << "obb" << true << 0 << false << 4;
    // With a limit of 5 the newest alarms stay: one at kDay + 24000, two at 23000, one at 22000
    // and one at 21000. The one at 22000 is called "Hall", which leaves 4.
    QTest::newRow("oldest alarms deleted") << "obb" << false << 5 << false << 4;
    QTest::newRow("every alarm of a name deleted") << "A L" << false << 5 << false << 0;
    QTest::newRow("stored in bulk") << "ulk ga" << false << 0 << true << -1;
}

// Names stored over time (renames included) searched by a part of the
// name: the count and every window equal the plain scan of all alarms.
void tst_AlarmQuery::sourceNameMatchesScan()
{
    QFETCH(QString, term);
    QFETCH(bool, inRange);
    QFETCH(int, keep);
    QFETCH(bool, bulk);
    QFETCH(int, total);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const CHN_ID kB1 = MakeChnId(1, 102);
    // Besides the five of init (A1 "A Entrance", A2 "A Lobby").
    Rename(kA2, QStringLiteral("50%_off 'Gate'"));
    QVERIFY(Fire(ALARM_TYPE_MOTION_START, 0, kA2, kDay + 20000));
    QVERIFY(Fire(ALARM_TYPE_INTRUSION, 1, kA2, kDay + 20000));
    Rename(kA2, QStringLiteral("lobby \u00c4\u00d6"));
    QVERIFY(Fire(ALARM_TYPE_MOTION_START, 3, kA2, kDay + 21000));
    Rename(kA2, QStringLiteral("Hall"));
    QVERIFY(Fire(ALARM_TYPE_MOTION_START, 3, kA2, kDay + 22000));
    Rename(kB1, QStringLiteral("xLOBBYx Gate\\2"));
    QVERIFY(Fire(ALARM_TYPE_TAMPER_START, 2, kB1, kDay + 23000));
    QVERIFY(Fire(ALARM_TYPE_TAMPER_START, 2, kB1, kDay + 23000));
    if (bulk) {
        // The demo cameras drawn at random, B1 among them by this seed.
        Rename(kB1, QStringLiteral("Bulk Gate"));
        // The new name lasts just for this call, so "ulk ga" can match nothing but bulk alarms.
        // Their times lie after the fired ones.
        QCOMPARE(svc_test::StoreAlarms(120, kDay + 23500, kDay + 23900, 3), 0);
        Rename(kB1, QStringLiteral("xLOBBYx Gate\\2"));
    }
    if (keep > 0) {
        // The retention limit applies with the next alarm.
        svc_test::SetAlarmRetention(keep);
        QVERIFY(Fire(ALARM_TYPE_MOTION_START, 0, kB1, kDay + 24000));
    }

    CAlarmQueryCond range;
    if (inRange) {
        const QString from = QString::number(kDay + 7200);
        const QString to = QString::number(kDay + 21000);
        // Both ends fall on alarms: the two "A Lobby" at kDay + 7200 and the "lobby" at kDay +
        // 21000 count, and with the one at 10800 they make the row's 4.
        range = Cond({Item(5, 3, from), Item(5, 4, to)});
    }
    // The plain scan: every alarm in the range, the name compared here.
    CAlarmQueryCond all = range;
    // Large enough for everything: at most 11 fired and 120 bulk alarms exist here. A smaller
    // window would cut the list the search is measured against.
    all.nCount = 1000;
    std::list<CAlarmBean> every;
    QCOMPARE(pSvc->AlarmQueryElement(all, every), 0);
    QList<qint64> expected;
    for (const CAlarmBean& a : every)
        if (AsciiLower(QString::fromStdString(a.strSource)).contains(AsciiLower(term)))
            expected << a.lAlarmId;
    if (total < 0)
        QVERIFY(!expected.isEmpty());
    else
        QCOMPARE(expected.size(), total);

    CAlarmQueryCond cond = range;
    cond.lstItem.push_front(Item(7, 5, term));
    unsigned int n = 99;
    QCOMPARE(pSvc->AlarmQueryElement(cond, n), 0);
    QCOMPARE(int(n), expected.size());
    // Windows of two in sequence, then one window jumped to.
    QList<qint64> paged;
    // Running two past the size asks for one window beyond the end as well: six hits give the
    // starts 0, 2, 4 and 6, the last one empty. Without hits the loop still runs once.
    for (quint32 start = 0; start < quint32(expected.size()) + 2; start += 2) {
        cond.nStart = start;
        cond.nCount = 2;
        std::list<CAlarmBean> page;
        QCOMPARE(pSvc->AlarmQueryElement(cond, page), 0);
        paged << Ids(page);
    }
    QCOMPARE(paged, expected);
    // An odd start that doesn't follow on from the window before it. mid() shortens its result
    // near the end just as the search does, so the comparison also holds for fewer than four hits.
    cond.nStart = 1;
    cond.nCount = 3;
    std::list<CAlarmBean> page;
    QCOMPARE(pSvc->AlarmQueryElement(cond, page), 0);
    QCOMPARE(Ids(page), expected.mid(1, 3));
}

// A store written before source names were kept: its alarms are found by
// name after the upgrade, and new alarms too.
void tst_AlarmQuery::sourceNamesFilledOnUpgrade()
{
    // The service has to let go of the store before the test opens the file through a connection
    // of its own.
    demo_service::Drop();
    {
        const QString connection = QStringLiteral("tst_alarm_query_raw");
        {
            // The inner block destroys the query and the database object first.
            // QSqlDatabase::removeDatabase must not be called while either still uses the
            // connection.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_pDir->filePath(QStringLiteral("wallclient.db")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            // Takes the store back to the older form: the name index and table go, one alarm is
            // added straight into the alarms table, and user_version, the number SQLite keeps in
            // the file for its application, is set back. The next start then has names to fill in.
            for (const char* sql :
                 {"DROP INDEX idx_alarms_source_name", "DROP TABLE alarm_source_names",
                  "INSERT INTO alarms (alarm_type, level, source_id, alarm_time, source_name)"
                  " VALUES (501, 0, 7, 1797000100, 'Old 100% Door')",
                  "PRAGMA user_version = 53"})
                QVERIFY2(q.exec(QLatin1String(sql)), sql);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
    QCOMPARE(demo_service::StartOnDemoSite(m_pDir->path()), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    unsigned int n = 0;
    // One hit, the alarm inserted by hand. It never went through the service's own storing, so its
    // name can only have been picked up at the start.
    QCOMPARE(pSvc->AlarmQueryElement(Cond({Item(7, 5, QStringLiteral("100%"))}), n), 0);
    QCOMPARE(n, 1u);
    QCOMPARE(pSvc->AlarmQueryElement(Cond({Item(7, 5, QStringLiteral("entrance"))}), n), 0);
    QCOMPARE(n, 2u);
    Rename(kA1, QStringLiteral("Side Door"));
    QVERIFY(Fire(ALARM_TYPE_MOTION_START, 0, kA1, kDay + 30000));
    // One hit from before the upgrade, "Old 100% Door", and one stored after it, "Side Door".
    QCOMPARE(pSvc->AlarmQueryElement(Cond({Item(7, 5, QStringLiteral("door"))}), n), 0);
    QCOMPARE(n, 2u);
}

QTEST_GUILESS_MAIN(tst_AlarmQuery)
#include "tst_alarm_query.moc"
