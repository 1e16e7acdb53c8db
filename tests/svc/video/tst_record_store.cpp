// Recordings: made once per channel, source and day and kept; month
// overview; smart search from the motion intervals; tags and locks.

#include "tests/svc/demosite_fixture.h"

#include "svc/resultcode.h"
#include "svc/video/motion.h"
#include "svc/video/video_testseam.h"

#include <QDateTime>
#include <QtTest>

#include <algorithm>
#include <set>

namespace {

const CHN_ID kChn = MakeChnId(1, 101);
// A channel on another device. The tests use it where results of kChn must not show up, and as the
// camera without demo marks.
const CHN_ID kChn2 = MakeChnId(3, 102);
// "B Entrance": the demo site gives its centre recordings tags and locks.
const CHN_ID kMarked = MakeChnId(1, 102);
// The manual clock is set to noon of this day in init(), so "today" and the days counted back from
// it are the same on each run.
const QDate kToday(2026, 12, 10);

// Midnight is that of the local zone. A day on which the clocks change is not 86400 seconds long,
// so the exact last second of a day is dayBegin() of the next day minus 1.
N_TIME_T dayBegin(const QDate& d)
{
    return QDateTime(d, QTime(0, 0)).toSecsSinceEpoch();
}

// Turns each record into one line, "start-end/type/run key/source", so two answers can be compared
// as string lists. The order counts, and a failure shows the first line that differs.
QStringList describe(const RECORD_LIST& list)
{
    QStringList out;
    for (const CRecordBean& r : list)
        out << QStringLiteral("%1-%2/%3/%4/%5").arg(r.nStartTime).arg(r.nEndTime).arg(r.nRecordType).arg(r.nRunKey)
                   .arg(r.nRecordSrc);
    return out;
}

} // namespace

class tst_RecordStore : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void searchTimeOrderAndBounds_data();
    void searchTimeOrderAndBounds();
    void sameAnswerTwiceAndAfterRestart();
    void someDaysEmpty();
    void todayUpToNowOnly();
    void typeFilter_data();
    void typeFilter();
    void searchErrors_data();
    void searchErrors();
    void monthStatusMatchesSearches_data();
    void monthStatusMatchesSearches();
    void smartSearchFromMotion();
    void smartSearchRegion();
    void tagsCrud();
    void tagsPerChannelAndKeyWords();
    void tagsSurviveRestart();
    void locksCrud();
    void demoMarksInCentreRecordings();
    void lockErrors_data();
    void lockErrors();

private:
    void restart();
};

void tst_RecordStore::init()
{
    QVERIFY(UseDemoSite());
    svc_test::ResetVideo();
    // The clock is set before the service starts, so that from the start nothing depends on the
    // real date.
    svc_test::UseManualClock(QDateTime(kToday, QTime(12, 0)).toSecsSinceEpoch());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
}

void tst_RecordStore::cleanup()
{
    svc_test::ResetVideo();
    LeaveDemoSite();
}

// Stops and starts the service without leaving the demo site, so the answers after it can only
// rest on what was stored, not on what the service held in memory.
void tst_RecordStore::restart()
{
    m_svc->CleanupService();
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
}

void tst_RecordStore::searchTimeOrderAndBounds_data()
{
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("days");

    QTest::newRow("device, one day") << int(RECSRC_DEVICE) << 1;
    QTest::newRow("centre, three days") << int(RECSRC_CENTER) << 3;
    QTest::newRow("backup, a week") << int(RECSRC_BACKUP) << 7;
    // Sources are bits and can be joined in one search. The records that come back must still name
    // a single source each, which the test checks at its end.
    QTest::newRow("centre and device") << int(RECSRC_CENTER | RECSRC_DEVICE) << 2;
}

void tst_RecordStore::searchTimeOrderAndBounds()
{
    QFETCH(int, src);
    QFETCH(int, days);

    // The span ends on the latest past day on which the sources recorded:
    // which days those are follows the zone's midnights.
    QDate lastDay = kToday.addDays(-2);
    // Goes back day by day from two days ago until the sources have something. Days may be empty,
    // so a fixed date would not do. The end of a search is inclusive, hence the minus 1, which
    // keeps the next midnight out.
    for (RECORD_LIST day; lastDay > kToday.addDays(-60); lastDay = lastDay.addDays(-1)) {
        QCOMPARE(m_svc->AvSearchRecord(kChn, static_cast<tagRecordSrc>(src), RECTYPE_ALL, dayBegin(lastDay),
                                       dayBegin(lastDay.addDays(1)) - 1, day),
                 int(SVC_OK));
        if (!day.empty())
            break;
    }
    // Cuts one hour off both ends of the span. With three days and 8 December as the last one, the
    // range runs from 6 December 01:00 to 8 December 23:00. A recording may reach over either
    // limit, so the loop asks for overlap and not for containment.
    const N_TIME_T begin = dayBegin(lastDay.addDays(1 - days)) + 3600;
    const N_TIME_T end = dayBegin(lastDay.addDays(1)) - 3600;
    RECORD_LIST list;
    QCOMPARE(m_svc->AvSearchRecord(kChn, static_cast<tagRecordSrc>(src), RECTYPE_ALL, begin, end, list), int(SVC_OK));
    QVERIFY(!list.empty());
    N_TIME_T last = 0;
    std::set<int> sources;
    for (const CRecordBean& r : list) {
        QVERIFY(r.nStartTime >= last);              // time order
        last = r.nStartTime;
        QVERIFY(r.nEndTime >= r.nStartTime);
        QVERIFY(r.nEndTime >= begin && r.nStartTime <= end);    // overlaps the range
        QCOMPARE(r.lChnId, kChn);
        // The record's source has to be one of those asked for; the loop after this one checks
        // that it is not a mixture of several.
        QVERIFY(r.nRecordSrc & src);
        sources.insert(r.nRecordSrc);
        // Never across midnight.
        QCOMPARE(QDateTime::fromSecsSinceEpoch(r.nStartTime).date(), QDateTime::fromSecsSinceEpoch(r.nEndTime).date());
    }
    for (int s : sources)
        QVERIFY(s == RECSRC_CENTER || s == RECSRC_DEVICE || s == RECSRC_BACKUP);
}

void tst_RecordStore::sameAnswerTwiceAndAfterRestart()
{
    // Covers the four whole days from 5 to 8 December, up to the last second of the 8th. They all
    // lie in the past, so the running day plays no part.
    const N_TIME_T begin = dayBegin(kToday.addDays(-5));
    const N_TIME_T end = dayBegin(kToday.addDays(-1)) - 1;
    RECORD_LIST first, second;
    QCOMPARE(m_svc->AvSearchRecord(kChn, RECSRC_DEVICE, RECTYPE_ALL, begin, end, first), int(SVC_OK));
    QVERIFY(!first.empty());
    const qint64 stored = svc_test::StoredRecordSegments();
    // The count is for the whole store, so it may be larger than this one answer. What matters is
    // that it does not grow when the same range is asked for again.
    QVERIFY(stored >= qint64(first.size()));
    QCOMPARE(m_svc->AvSearchRecord(kChn, RECSRC_DEVICE, RECTYPE_ALL, begin, end, second), int(SVC_OK));
    QCOMPARE(describe(second), describe(first));
    QCOMPARE(svc_test::StoredRecordSegments(), stored);         // made once

    // After a restart the answer comes from the store: with making days
    // switched off it is still the same.
    restart();
    // With making switched off, days missing from the store would come back empty instead of being
    // made again unnoticed.
    svc_test::SetRecordGeneration(false);
    RECORD_LIST third;
    QCOMPARE(m_svc->AvSearchRecord(kChn, RECSRC_DEVICE, RECTYPE_ALL, begin, end, third), int(SVC_OK));
    QCOMPARE(describe(third), describe(first));
    // A day never asked for has nothing while making is off.
    RECORD_LIST other;
    // The counterpart to the check above: the same days of a channel not searched before give
    // nothing, which proves that the switch works. The search itself still succeeds.
    QCOMPARE(m_svc->AvSearchRecord(kChn2, RECSRC_DEVICE, RECTYPE_ALL, begin, end, other), int(SVC_OK));
    QVERIFY(other.empty());
}

void tst_RecordStore::someDaysEmpty()
{
    int empty = 0, full = 0;
    for (int back = 1; back <= 40; ++back) {
        const N_TIME_T b = dayBegin(kToday.addDays(-back));
        RECORD_LIST list;
        QCOMPARE(m_svc->AvSearchRecord(kChn, RECSRC_DEVICE, RECTYPE_ALL, b, b + 86399, list), int(SVC_OK));
        (list.empty() ? empty : full)++;
    }
    // Both kinds of day have to occur, and days with recordings must be the larger part: of the 40
    // days, at least 21.
    QVERIFY2(empty > 0 && full > empty, qPrintable(QStringLiteral("%1 empty, %2 with recordings").arg(empty).arg(full)));
}

void tst_RecordStore::todayUpToNowOnly()
{
    // The same noon that init() gives the clock. The search asks for the whole day, yet no
    // recording may end after this moment; an empty day passes as well.
    const N_TIME_T now = QDateTime(kToday, QTime(12, 0)).toSecsSinceEpoch();
    RECORD_LIST list;
    QCOMPARE(m_svc->AvSearchRecord(kChn, RECSRC_DEVICE, RECTYPE_ALL, dayBegin(kToday), dayBegin(kToday) + 86399, list),
             int(SVC_OK));
    for (const CRecordBean& r : list)
        QVERIFY(r.nEndTime <= now);
    // Days that have not begun are a valid question with an empty answer, not an error.
    RECORD_LIST future;
    QCOMPARE(m_svc->AvSearchRecord(kChn, RECSRC_DEVICE, RECTYPE_ALL, dayBegin(kToday.addDays(1)),
                                   dayBegin(kToday.addDays(3)), future),
             int(SVC_OK));
    QVERIFY(future.empty());
}

void tst_RecordStore::typeFilter_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("normal") << int(RECTYPE_NORMAL);
    QTest::newRow("event") << int(RECTYPE_EVENT);
    QTest::newRow("smart") << int(RECTYPE_SMART);
    QTest::newRow("analysis kinds") << int(RECTYPE_VCA);
}

void tst_RecordStore::typeFilter()
{
    QFETCH(int, type);
    // Thirty whole days, from 10 November up to the last second of 9 December, so that even the
    // rarer types turn up.
    const N_TIME_T begin = dayBegin(kToday.addDays(-30));
    const N_TIME_T end = dayBegin(kToday) - 1;
    RECORD_LIST all, some;
    QCOMPARE(m_svc->AvSearchRecord(kChn, RECSRC_DEVICE, RECTYPE_ALL, begin, end, all), int(SVC_OK));
    QCOMPARE(m_svc->AvSearchRecord(kChn, RECSRC_DEVICE, static_cast<tagRecordType>(type), begin, end, some),
             int(SVC_OK));
    // Counts in the full answer what the filtered one should hold. RECTYPE_VCA stands for a group,
    // the types 10 to 19, so a record of type 12 counts for it; the other types must match
    // exactly.
    int expected = 0;
    for (const CRecordBean& r : all)
        expected += (type == RECTYPE_VCA ? (r.nRecordType >= 10 && r.nRecordType <= 19) : r.nRecordType == type) ? 1 : 0;
    // Without this, a type that does not occur would let a filter that returns nothing pass.
    QVERIFY(expected > 0);
    QCOMPARE(int(some.size()), expected);
}

void tst_RecordStore::searchErrors_data()
{
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("shift");     // end = begin + shift
    QTest::addColumn<int>("result");

    QTest::newRow("unknown channel") << qint64(MakeChnId(50, 101)) << int(RECSRC_DEVICE) << 100 << 2019;
    // One second before the begin is the smallest difference that makes a range invalid.
    QTest::newRow("end before begin") << qint64(kChn) << int(RECSRC_DEVICE) << -1 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("no source") << qint64(kChn) << 0 << 100 << int(SVC_ERR_INVALID_PARAM);
}

void tst_RecordStore::searchErrors()
{
    QFETCH(qint64, chn);
    QFETCH(int, src);
    QFETCH(int, shift);
    QFETCH(int, result);
    const N_TIME_T begin = dayBegin(kToday.addDays(-3));
    // The list starts with one record in it, so the check for an empty list shows that a failed
    // search clears what the caller passed in.
    RECORD_LIST list{CRecordBean()};
    QCOMPARE(m_svc->AvSearchRecord(chn, static_cast<tagRecordSrc>(src), RECTYPE_ALL, begin, begin + shift, list), result);
    QVERIFY(list.empty());

    // The call below has valid arguments, so its error can only come from the injected failure.
    // The list was emptied above and needs a record again for the check to mean anything.
    svc_test::FailOperation("AvSearchRecord", 1001, 1);
    list.push_back(CRecordBean());
    QCOMPARE(m_svc->AvSearchRecord(kChn, RECSRC_DEVICE, RECTYPE_ALL, begin, begin + 86399, list), 1001);
    QVERIFY(list.empty());
}

void tst_RecordStore::monthStatusMatchesSearches_data()
{
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("monthsBack");
    QTest::newRow("device, last month") << int(RECSRC_DEVICE) << 1;
    QTest::newRow("centre, this month") << int(RECSRC_CENTER) << 0;
    QTest::newRow("backup, two months ago") << int(RECSRC_BACKUP) << 2;
}

void tst_RecordStore::monthStatusMatchesSearches()
{
    QFETCH(int, src);
    QFETCH(int, monthsBack);
    // Goes to the first of the month before counting months back, so the day exists in any month:
    // two months back from 10 December gives 1 October.
    const QDate first = QDate(kToday.year(), kToday.month(), 1).addMonths(-monthsBack);
    CRecMonthInfo info;
    info.lstChnId = {kChn, kChn2};
    info.nRecordSrc = src;
    info.nYear = first.year();
    info.nMonth = first.month();
    // A number of the caller's own that has to come back unchanged in the result.
    info.nRequester = 1;
    CRecMonthResult result;
    QCOMPARE(m_svc->AvQureryRecordMonthStatus(info, result), int(SVC_OK));
    QCOMPARE(result.nRequester, 1);
    QCOMPARE(result.oMonthInfo.nMonth, first.month());
    int marked = 0;
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        const N_TIME_T b = dayBegin(QDate(first.year(), first.month(), day));
        // Builds the day's status from plain searches over both channels: 0 without recordings, 2
        // with normal ones only, 1 as soon as one of another type is found. Once it is 1 it stays
        // so: normal, event, normal gives 2, 1, 1.
        int expected = 0;
        for (CHN_ID chn : {kChn, kChn2}) {
            RECORD_LIST list;
            QCOMPARE(m_svc->AvSearchRecord(chn, static_cast<tagRecordSrc>(src), RECTYPE_ALL, b, b + 86399, list),
                     int(SVC_OK));
            for (const CRecordBean& r : list)
                expected = (r.nRecordType != RECTYPE_NORMAL || expected == 1) ? 1 : 2;
        }
        QCOMPARE(result.arrDayStatus[day - 1], expected);
        marked += expected ? 1 : 0;
    }
    // The array is longer than the month. For November, with 30 days, the entries 30 and 31 have
    // no day and must stay 0.
    for (int day = first.daysInMonth(); day < 32; ++day)
        QCOMPARE(result.arrDayStatus[day], 0);
    // Only months that are over have to show a recorded day; the current one has reached just its
    // tenth day.
    if (monthsBack > 0)
        QVERIFY(marked > 0);

    // The result still holds the month queried above, so the zero checked below shows that a
    // refused query clears it.
    info.nMonth = 13;
    QCOMPARE(m_svc->AvQureryRecordMonthStatus(info, result), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(result.arrDayStatus[0], 0);
}

void tst_RecordStore::smartSearchFromMotion()
{
    // A recorded day: every hit lies in a motion interval and in a recording.
    for (int back = 1; back < 20; ++back) {
        const N_TIME_T b = dayBegin(kToday.addDays(-back));
        RECORD_LIST rec;
        QCOMPARE(m_svc->AvSearchRecord(kChn, RECSRC_DEVICE, RECTYPE_ALL, b, b + 86399, rec), int(SVC_OK));
        // Nothing can be hit on a day without recordings, so it proves nothing and the next one is
        // tried.
        if (rec.empty())
            continue;
        RECORD_LIST hits;
        // A null region means the whole picture and 100 leaves out no movement, so the hits can be
        // counted against all motion intervals.
        QCOMPARE(m_svc->AvSmartRecordSearch(kChn, RECSRC_DEVICE, b, b + 86399, nullptr, 100, hits), int(SVC_OK));
        const std::vector<CMotionInterval> motion = CMotion::Intervals(kChn, b);
        // Counts pairs of a movement and a recording that share at least one second. A movement
        // from 100 to 200 with recordings from 50 to 150 and from 160 to 300 gives two hits, each
        // cut to lie inside both, as the loop below demands.
        int expected = 0;
        for (const CMotionInterval& m : motion) {
            for (const CRecordBean& r : rec)
                expected += (r.nEndTime >= m.begin && r.nStartTime <= m.end) ? 1 : 0;
        }
        QCOMPARE(int(hits.size()), expected);
        for (const CRecordBean& h : hits) {
            QCOMPARE(h.nRecordType, int(RECTYPE_SMART));
            bool inMotion = false, inRecording = false;
            for (const CMotionInterval& m : motion)
                inMotion = inMotion || (h.nStartTime >= m.begin && h.nEndTime <= m.end);
            for (const CRecordBean& r : rec)
                inRecording = inRecording || (h.nStartTime >= r.nStartTime && h.nEndTime <= r.nEndTime);
            QVERIFY(inMotion);
            QVERIFY(inRecording);
            // The picture's mark moves at the hit's time.
            bool moving = false;
            // MarkAt takes milliseconds. The extra 500 looks at the middle of the hit's first
            // second instead of its edge.
            CMotion::MarkAt(kChn, h.nStartTime * 1000 + 500, &moving);
            QVERIFY(moving);
        }
        // Stops at the first day that really had hits. A day with none has passed the comparison
        // as well, but without reaching the checks on a single hit.
        if (expected > 0)
            return;
    }
    QFAIL("no recorded day with motion found");
}

void tst_RecordStore::smartSearchRegion()
{
    const N_TIME_T b = dayBegin(kToday.addDays(-2));
    const std::vector<CMotionInterval> motion = CMotion::Intervals(kChn, b);
    QVERIFY(!motion.empty());
    // Select only the cells of the first interval's region.
    int grid[396] = {};
    // The grid has 396 cells, 18 rows of 22, stored row by row: row 2, column 3 is index 2 * 22 +
    // 3 = 47. The bottom() and right() of a QRect still belong to it, so both loops run up to and
    // including them.
    const QRect cells = motion.front().cells;
    for (int r = cells.top(); r <= cells.bottom(); ++r)
        for (int c = cells.left(); c <= cells.right(); ++c)
            grid[r * 22 + c] = 1;
    const std::vector<CMotionInterval> hits = CMotion::Hits(kChn, b, b + 86399, grid, 100);
    QVERIFY(!hits.empty());
    for (const CMotionInterval& h : hits)
        QVERIFY(h.cells.intersects(cells));
    // At sensitivity 100 the region alone decides, so the hits must be all intervals less those
    // that do not touch the chosen cells.
    int outside = 0;
    for (const CMotionInterval& m : motion)
        outside += m.cells.intersects(cells) ? 0 : 1;
    QCOMPARE(int(hits.size()), int(motion.size()) - outside);
    // Low sensitivity drops short movements.
    QVERIFY(CMotion::Hits(kChn, b, b + 86399, nullptr, 0).size() <= CMotion::Hits(kChn, b, b + 86399, nullptr, 100).size());
}

void tst_RecordStore::tagsCrud()
{
    const N_TIME_T b = dayBegin(kToday.addDays(-1));
    CPlaybackTagInfo tag;
    tag.lChnId = kChn;
    tag.lTagTime = b + 3600;
    tag.strTagName = "Door opened";
    std::string id;
    QCOMPARE(m_svc->AvAddChnTag(tag, RECSRC_CENTER, id), int(SVC_OK));
    QVERIFY(!id.empty());
    // The new id is written into the tag as well as into the separate string. Renaming and
    // deleting further down use this tag and need it there.
    QCOMPARE(tag.strTagId, id);

    std::string none;
    RECORDTAG_LIST list;
    QCOMPARE(m_svc->AvSearchRecordTags(kChn, RECSRC_CENTER, b, b + 86399, none, list), int(SVC_OK));
    QCOMPARE(int(list.size()), 1);
    QCOMPARE(list.front().strTagId, id);
    QCOMPARE(list.front().strTagName, std::string("Door opened"));
    QCOMPARE(list.front().lTagTime, b + 3600);
    QCOMPARE(list.front().nRecordSrc, int(RECSRC_CENTER));
    // Filed under its source: the device source has none.
    QCOMPARE(m_svc->AvSearchRecordTags(kChn, RECSRC_DEVICE, b, b + 86399, none, list), int(SVC_OK));
    // The list held the centre's tag before this call, so being empty also shows that a search
    // replaces its content.
    QVERIFY(list.empty());

    tag.strTagName = "Door closed";
    QCOMPARE(m_svc->AvModifyTagName(tag, RECSRC_CENTER), int(SVC_OK));
    QCOMPARE(m_svc->AvSearchRecordTags(kChn, RECSRC_CENTER, b, b + 86399, none, list), int(SVC_OK));
    QCOMPARE(list.front().strTagName, std::string("Door closed"));

    QCOMPARE(m_svc->AvDeleteTag(tag, RECSRC_CENTER), int(SVC_OK));
    QCOMPARE(m_svc->AvSearchRecordTags(kChn, RECSRC_CENTER, b, b + 86399, none, list), int(SVC_OK));
    QVERIFY(list.empty());
    // The tag still carries its old id, but nothing is stored under it any more, so both deleting
    // and renaming report that it is not found.
    QCOMPARE(m_svc->AvDeleteTag(tag, RECSRC_CENTER), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(m_svc->AvModifyTagName(tag, RECSRC_CENTER), int(SVC_ERR_NOT_FOUND));

    // Bad input is refused and stores nothing.
    CPlaybackTagInfo bad = tag;
    bad.lChnId = MakeChnId(60, 101);
    QCOMPARE(m_svc->AvAddChnTag(bad, RECSRC_CENTER, id), 2019);
    // The string still had the id of the first tag, so a failed add has to clear it rather than
    // leave an id that belongs to nothing.
    QVERIFY(id.empty());
    bad = tag;
    bad.lTagTime = 0;
    QCOMPARE(m_svc->AvAddChnTag(bad, RECSRC_CENTER, id), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(m_svc->AvAddChnTag(tag, static_cast<tagRecordSrc>(3), id), int(SVC_ERR_INVALID_PARAM));
    // SQL text in a name is kept as text.
    tag.strTagName = "x'); DROP TABLE rec_tags; --";
    QCOMPARE(m_svc->AvAddChnTag(tag, RECSRC_CENTER, id), int(SVC_OK));
    QCOMPARE(m_svc->AvSearchRecordTags(kChn, RECSRC_CENTER, b, b + 86399, none, list), int(SVC_OK));
    QCOMPARE(int(list.size()), 1);
    QCOMPARE(list.front().strTagName, tag.strTagName);
}

void tst_RecordStore::tagsPerChannelAndKeyWords()
{
    const N_TIME_T b = dayBegin(kToday.addDays(-1));
    std::string id;
    // The later offset stands first for kChn, so the answer is in time order only if the search
    // sorts. An offset of 90000 seconds is 25 hours and falls outside the searched day.
    const struct { CHN_ID chn; int offset; const char* name; } tags[] = {
        {kChn, 100, "Truck at gate"}, {kChn, 50, "truck leaves"}, {kChn2, 70, "Visitor"}, {kChn, 90000, "next day"}};
    for (const auto& t : tags) {
        CPlaybackTagInfo tag;
        tag.lChnId = t.chn;
        tag.lTagTime = b + t.offset;
        tag.strTagName = t.name;
        QCOMPARE(m_svc->AvAddChnTag(tag, RECSRC_CENTER, id), int(SVC_OK));
    }
    std::map<qint64, RECORDTAG_LIST> map;
    const CHN_ID quiet = MakeChnId(4, 101);
    QCOMPARE(m_svc->AvSearchChnsRecTags({kChn, kChn2, quiet}, RECSRC_CENTER, b, b + 86399, "TRUCK", map), int(SVC_OK));
    // The key word matches regardless of case and anywhere in the name, so it finds both trucks of
    // kChn. Channels without a match get no entry at all. The size is checked before map[kChn] is
    // used, since that would itself add a missing entry.
    QCOMPARE(int(map.size()), 1);
    QCOMPARE(int(map[kChn].size()), 2);
    QCOMPARE(map[kChn].front().strTagName, std::string("truck leaves"));     // time order
    QCOMPARE(m_svc->AvSearchChnsRecTags({kChn, kChn2, quiet}, RECSRC_CENTER, b, b + 86399, "", map), int(SVC_OK));
    QCOMPARE(int(map.size()), 2);
    QCOMPARE(int(map[kChn2].size()), 1);
    // Begin and end are swapped. The map is still filled from the search before, so it has to be
    // emptied on this error too.
    QCOMPARE(m_svc->AvSearchChnsRecTags({kChn}, RECSRC_CENTER, b + 86399, b, "", map), int(SVC_ERR_INVALID_PARAM));
    QVERIFY(map.empty());
}

void tst_RecordStore::tagsSurviveRestart()
{
    CPlaybackTagInfo tag;
    tag.lChnId = kChn;
    tag.lTagTime = dayBegin(kToday.addDays(-3)) + 10;
    tag.strTagName = "kept";
    std::string id;
    QCOMPARE(m_svc->AvAddChnTag(tag, RECSRC_DEVICE, id), int(SVC_OK));
    CPlaybackLockInfo lock;
    lock.lChnId = kChn;
    lock.nStartTime = tag.lTagTime;
    lock.nEndTime = tag.lTagTime + 60;
    QCOMPARE(m_svc->AvAddRecordLock(lock), int(SVC_OK));
    restart();
    std::string none;
    RECORDTAG_LIST list;
    // Begin and end are both the tag's own second, which finds it only because the two limits are
    // inclusive.
    QCOMPARE(m_svc->AvSearchRecordTags(kChn, RECSRC_DEVICE, tag.lTagTime, tag.lTagTime, none, list), int(SVC_OK));
    QCOMPARE(int(list.size()), 1);
    QCOMPARE(list.front().strTagId, id);
    RECORDLOCK_LIST locks;
    QCOMPARE(m_svc->AvSearchLockedRecord(kChn, lock.nStartTime, lock.nEndTime, RECSRC_CENTER, locks), int(SVC_OK));
    QCOMPARE(int(locks.size()), 1);
    QVERIFY(locks.front() == lock);
}

void tst_RecordStore::locksCrud()
{
    const N_TIME_T b = dayBegin(kToday.addDays(-1));
    CPlaybackLockInfo lock;
    lock.lChnId = kChn;
    lock.nStartTime = b + 600;
    lock.nEndTime = b + 1200;
    lock.strRemarks = "evidence";
    // An id set by the caller is not kept: adding the lock replaces it with one the service
    // assigns, which the deletion below relies on.
    lock.strLockId = "caller text";
    QCOMPARE(m_svc->AvAddRecordLock(lock), int(SVC_OK));
    QVERIFY(!lock.strLockId.empty());
    QVERIFY(lock.strLockId != "caller text");

    RECORDLOCK_LIST list;
    // Overlap decides: a range touching only the lock's end finds it.
    QCOMPARE(m_svc->AvSearchLockedRecord(kChn, b + 1200, b + 5000, RECSRC_CENTER, list), int(SVC_OK));
    QCOMPARE(int(list.size()), 1);
    QVERIFY(list.front() == lock);
    QCOMPARE(list.front().strRemarks, std::string("evidence"));
    // The lock ends at second 1200 and that second still belongs to it, so a range from 1201 is
    // the first to miss it.
    QCOMPARE(m_svc->AvSearchLockedRecord(kChn, b + 1201, b + 5000, RECSRC_CENTER, list), int(SVC_OK));
    QVERIFY(list.empty());

    std::map<qint64, RECORDLOCK_LIST> map;
    // The form for several channels fills a map. As with tags, a channel without locks gets no
    // entry, so only kChn is in it.
    QCOMPARE(m_svc->AvSearchLockedRecord(std::list<qint64>{kChn, kChn2}, b, b + 86399, RECSRC_CENTER, map), int(SVC_OK));
    QCOMPARE(int(map.size()), 1);
    QCOMPARE(int(map[kChn].size()), 1);

    QCOMPARE(m_svc->AvDeleteReordLock(lock), int(SVC_OK));
    QCOMPARE(m_svc->AvSearchLockedRecord(kChn, b, b + 86399, RECSRC_CENTER, list), int(SVC_OK));
    QVERIFY(list.empty());
    QCOMPARE(m_svc->AvDeleteReordLock(lock), int(SVC_ERR_NOT_FOUND));
}

// A marked camera's past days carry a tag in every centre run and one lock
// in the first; the marks are made once, so a deleted one stays deleted,
// also after a restart. Unmarked cameras have none of them.
void tst_RecordStore::demoMarksInCentreRecordings()
{
    std::string none;
    int nDaysWithRuns = 0;
    for (int nBack = 1; nBack <= 6; ++nBack) {
        const N_TIME_T b = dayBegin(kToday.addDays(-nBack));
        RECORD_LIST centre;
        QCOMPARE(m_svc->AvSearchRecord(kMarked, RECSRC_CENTER, RECTYPE_ALL, b, b + 86399, centre), int(SVC_OK));
        // Several records may share a run key, so the set counts runs and not records: the tags
        // are expected once per run.
        std::set<int> runs;
        for (const CRecordBean& r : centre)
            runs.insert(r.nRunKey);
        RECORDTAG_LIST tags;
        QCOMPARE(m_svc->AvSearchRecordTags(kMarked, RECSRC_CENTER, b, b + 86399, none, tags), int(SVC_OK));
        RECORDLOCK_LIST locks;
        QCOMPARE(m_svc->AvSearchLockedRecord(kMarked, b, b + 86399, RECSRC_CENTER, locks), int(SVC_OK));
        QCOMPARE(int(tags.size()), int(runs.size()));
        QCOMPARE(int(locks.size()), runs.empty() ? 0 : 1);
        // True when the moment falls within one of the day's centre recordings, so a mark can be
        // played back and does not sit in a gap.
        auto inCentre = [&](N_TIME_T t) {
            return std::any_of(centre.begin(), centre.end(), [t](const CRecordBean& r) { return r.IsInRange(t); });
        };
        for (const CPlaybackTagInfo& t : tags) {
            QVERIFY(inCentre(t.lTagTime));
            QVERIFY(!t.strTagName.empty());
            QCOMPARE(t.nRecordSrc, int(RECSRC_CENTER));
        }
        for (const CPlaybackLockInfo& l : locks) {
            QVERIFY(inCentre(l.nStartTime) && inCentre(l.nEndTime));
            QVERIFY(l.nEndTime > l.nStartTime);
            QVERIFY(!l.strRemarks.empty());
        }
        RECORDTAG_LIST plain;
        QCOMPARE(m_svc->AvSearchRecordTags(kChn2, RECSRC_CENTER, b, b + 86399, none, plain), int(SVC_OK));
        QVERIFY(plain.empty());
        RECORDLOCK_LIST plainLocks;
        QCOMPARE(m_svc->AvSearchLockedRecord(kChn2, b, b + 86399, RECSRC_CENTER, plainLocks), int(SVC_OK));
        QVERIFY(plainLocks.empty());
        // Has to come before the front() calls below. Past this point there is at least one run,
        // so the sizes checked above guarantee one tag and one lock.
        if (runs.empty())
            continue;
        ++nDaysWithRuns;
        // What the operator deletes stays deleted.
        QCOMPARE(m_svc->AvDeleteTag(tags.front(), RECSRC_CENTER), int(SVC_OK));
        QCOMPARE(m_svc->AvDeleteReordLock(locks.front()), int(SVC_OK));
        restart();
        RECORDTAG_LIST after;
        QCOMPARE(m_svc->AvSearchRecordTags(kMarked, RECSRC_CENTER, b, b + 86399, none, after), int(SVC_OK));
        // With three runs there were three tags, and two must be left. Three again would mean that
        // the restart had made the deleted mark anew.
        QCOMPARE(int(after.size()), int(tags.size()) - 1);
        RECORDLOCK_LIST afterLocks;
        QCOMPARE(m_svc->AvSearchLockedRecord(kMarked, b, b + 86399, RECSRC_CENTER, afterLocks), int(SVC_OK));
        QVERIFY(afterLocks.empty());
    }
    // If all six days were empty, the loop would have compared nothing but zeros and the deletions
    // would not have been tried.
    QVERIFY(nDaysWithRuns > 0);
}

void tst_RecordStore::lockErrors_data()
{
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<int>("begin");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("result");

    QTest::newRow("end before begin") << qint64(kChn) << 500 << 400 << int(SVC_ERR_INVALID_PARAM);
    // The negative begin is only a sign for the test, which turns it into a start time of 0
    // instead of an offset from midnight.
    QTest::newRow("no begin") << qint64(kChn) << -1 << 400 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("unknown channel") << qint64(MakeChnId(77, 101)) << 100 << 400 << 2019;
}

void tst_RecordStore::lockErrors()
{
    QFETCH(qint64, chn);
    QFETCH(int, begin);
    QFETCH(int, end);
    QFETCH(int, result);
    const N_TIME_T b = dayBegin(kToday.addDays(-1));
    CPlaybackLockInfo lock;
    lock.lChnId = chn;
    lock.nStartTime = begin < 0 ? 0 : b + begin;
    lock.nEndTime = b + end;
    QCOMPARE(m_svc->AvAddRecordLock(lock), result);
    // A refused lock must not be given an id, since the caller could take it for a stored one.
    QVERIFY(lock.strLockId.empty());
    RECORDLOCK_LIST list;
    // Searches a day to either side of b, wide enough to overlap the refused locks. Unlike a
    // search for recordings, this one succeeds with an empty list even for an unknown channel.
    QCOMPARE(m_svc->AvSearchLockedRecord(chn, b - 86400, b + 86400, RECSRC_NONE, list), int(SVC_OK));
    QVERIFY(list.empty());
}

QTEST_GUILESS_MAIN(tst_RecordStore)
#include "tst_record_store.moc"
