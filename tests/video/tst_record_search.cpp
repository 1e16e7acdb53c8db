// Record searches over several sources: which sources a mask names, the
// merged answer when sources fail, the first source with a record of a day,
// the month overview, the alarm record search and the search the instant
// playback waits for.

#include "video/record_search.h"

#include "video_svc_fixture.h"

#include <QtTest>

using namespace video_test;

namespace {

// "src:begin~end,begin~end|src:..." ("src:" alone for an empty list).
SrcRecordMap SourceMap(const QString& strText)
{
    // Empty parts are skipped, so an empty text gives a map without any source, while "1:" gives
    // source 1 with an empty list. The tests rely on that difference.
    SrcRecordMap mapResult;
    for (const QString& strPart : strText.split(QLatin1Char('|'), Qt::SkipEmptyParts))
    {
        // Times contain colons as well, so only the first one separates the source.
        // "2:10:00:00~10:10:00" splits at index 1 into source 2 and "10:00:00~10:10:00".
        const int nColon = strPart.indexOf(QLatin1Char(':'));
        const RECORD_SRC_E enSrc = static_cast<RECORD_SRC_E>(strPart.left(nColon).toInt());
        QString strSegs = strPart.mid(nColon + 1);
        // Segments() is handed its list with semicolons between the entries, while the rows here
        // write commas.
        strSegs.replace(QLatin1Char(','), QLatin1Char(';'));
        mapResult.insert(enSrc, Segments(strSegs));
    }
    return mapResult;
}

QList<int> Keys(const SrcRecordMap& mapResult)
{
    // Plain integers let QCOMPARE print the lists when they differ. The expected lists are written
    // in ascending source order.
    QList<int> lstKeys;
    for (RECORD_SRC_E enSrc : mapResult.keys())
        lstKeys << int(enSrc);
    return lstKeys;
}

bool SameRecords(const RECORD_LIST& a, const RECORD_LIST& b)
{
    // The order of the records counts as well as their content.
    return a == b;
}

} // namespace

// Some tests call pure functions and need no service, others start it themselves through
// StartSvc(). It is therefore started per test row, and cleanup() stops it again.
class tst_RecordSearch : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void sourcesOf_data();
    void sourcesOf();
    void firstSourceWithRecord_data();
    void firstSourceWithRecord();
    void mergeMonth_data();
    void mergeMonth();
    void mergeMonthWithoutSources();

    void searchSources_data();
    void searchSources();
    void emptyChannelListIsLogged();
    void searchSync_data();
    void searchSync();
    void searchSyncNothingFoundLeavesOutput();
    void alarmSearchPerChannelAndSource();
    void monthStatusOverSources();

private:
    bool StartSvc();
    SvcFixture m_oSvc;
    // Tells cleanup() whether there is a service to stop. It stays false for tests such as
    // sourcesOf that never start one.
    bool m_bStarted = false;
};

bool tst_RecordSearch::StartSvc()
{
    // The result of Start() is kept, so a start that failed is not followed by a stop.
    m_bStarted = m_oSvc.Start();
    return m_bStarted;
}

void tst_RecordSearch::cleanup()
{
    // Runs after every row, also when a check made the test return early.
    if (m_bStarted)
        m_oSvc.Stop();
    m_bStarted = false;
}

void tst_RecordSearch::sourcesOf_data()
{
    QTest::addColumn<uint>("mask");
    QTest::addColumn<QList<int>>("sources");

    // The mask is a sum of source values: 6 is 2 + 4, so it names sources 2 and 4. Bit 8 and the
    // higher bits name nothing that is searched, which is why 0xffff gives the same list as 7.
    QTest::newRow("none") << 0u << QList<int>();
    QTest::newRow("centre") << 1u << QList<int>{1};
    QTest::newRow("device and backup") << 6u << QList<int>{2, 4};
    QTest::newRow("all three in order") << 7u << QList<int>{1, 2, 4};
    QTest::newRow("local alone is ignored") << 8u << QList<int>();
    QTest::newRow("every bit") << 0xffffu << QList<int>{1, 2, 4};
}

void tst_RecordSearch::sourcesOf()
{
    QFETCH(uint, mask);
    QFETCH(QList<int>, sources);
    QList<int> lstActual;
    for (RECORD_SRC_E enSrc : RecordSearch::SourcesOf(mask))
        lstActual << int(enSrc);
    QCOMPARE(lstActual, sources);
}

void tst_RecordSearch::firstSourceWithRecord_data()
{
    QTest::addColumn<QString>("map");
    QTest::addColumn<int>("first");

    // An expected 0 stands for no source. Rows with several sources show that the order of the
    // sources decides and not the time: source 1 wins with a record at 11:00:00 although source 2
    // has one at 10:00:00.
    QTest::newRow("nothing") << "" << 0;
    QTest::newRow("centre empty, device has one") << "1:|2:10:00:00~10:10:00" << 2;
    QTest::newRow("centre before device") << "1:11:00:00~11:10:00|2:10:00:00~10:10:00" << 1;
    QTest::newRow("backup only") << "4:10:00:00~10:10:00" << 4;
    QTest::newRow("only the day before") << "1:-1 10:00:00~-1 23:59:59|2:" << 0;
    // Both ends of the day are inclusive. A record that ends exactly at 00:00:00 still counts, and
    // so does one that begins at 23:59:59, while one that begins a second later, at 00:00:00 of
    // the next day, does not.
    QTest::newRow("ends at 00:00:00 of the day") << "2:-1 23:00:00~00:00:00" << 2;
    QTest::newRow("begins at 23:59:59 of the day") << "4:23:59:59~+1 00:30:00" << 4;
    QTest::newRow("only the day after") << "1:+1 00:00:00~+1 01:00:00" << 0;
}

void tst_RecordSearch::firstSourceWithRecord()
{
    QFETCH(QString, map);
    QFETCH(int, first);
    QCOMPARE(int(RecordSearch::FirstSourceWithRecord(SourceMap(map), Day())), first);
}

void tst_RecordSearch::mergeMonth_data()
{
    QTest::addColumn<QList<int>>("states");  // the same day in each answer
    QTest::addColumn<int>("merged");

    // For one day 1 wins over 2, and 2 wins over 0, whatever the order of the answers. A value
    // outside these, such as 7, is treated like 0.
    QTest::newRow("2 and 1: 1") << QList<int>{2, 1} << 1;
    QTest::newRow("1 and 2: 1") << QList<int>{1, 2} << 1;
    QTest::newRow("0 and 2: 2") << QList<int>{0, 2} << 2;
    QTest::newRow("0 and 0: 0") << QList<int>{0, 0} << 0;
    QTest::newRow("unknown value: no mark") << QList<int>{7, 0} << 0;
    QTest::newRow("three answers") << QList<int>{0, 2, 1} << 1;
    QTest::newRow("one answer") << QList<int>{2} << 2;
}

void tst_RecordSearch::mergeMonth()
{
    QFETCH(QList<int>, states);
    QFETCH(int, merged);

    CRecMonthInfo oQuery;
    oQuery.lstChnId = {42};
    oQuery.nYear = 2026;
    oQuery.nMonth = 12;
    QList<CRecMonthResult> lstAnswers;
    for (int i = 0; i < states.size(); ++i)
    {
        CRecMonthResult oAnswer;
        // The answers get the requesters 10, 11, 12 and the sources 1, 2, 4, so the merged header
        // shows which answer it was taken from.
        oAnswer.nRequester = 10 + i;
        oAnswer.oMonthInfo = oQuery;
        oAnswer.oMonthInfo.nRecordSrc = 1 << i;
        // The array is indexed by day minus one, so index 4 is day 5 and index 30 is day 31.
        oAnswer.arrDayStatus[4] = states.at(i);     // day 5
        oAnswer.arrDayStatus[30] = i == 0 ? 1 : 0;  // day 31 only in the first
        lstAnswers << oAnswer;
    }
    CRecMonthResult oMerged;
    oMerged.arrDayStatus[0] = 9;    // overwritten
    // Day 31 is marked in the first answer alone and must survive the zeros of the others. The 9
    // preset at index 0 must vanish, which shows that the output is rebuilt and not merged into.
    RecordSearch::MergeMonthStatus(lstAnswers, oQuery, oMerged);
    QCOMPARE(oMerged.arrDayStatus[4], merged);
    QCOMPARE(oMerged.arrDayStatus[30], 1);
    QCOMPARE(oMerged.arrDayStatus[0], 0);
    // Leading integer and query from the first answer.
    QCOMPARE(oMerged.nRequester, 10);
    // The query above sets no source, so this 1 is the first answer's 1 << 0.
    QCOMPARE(oMerged.oMonthInfo.nRecordSrc, 1);
    QCOMPARE(oMerged.oMonthInfo.nMonth, 12);
}

void tst_RecordSearch::mergeMonthWithoutSources()
{
    CRecMonthInfo oQuery;
    oQuery.nYear = 2026;
    oQuery.nMonth = 11;
    oQuery.nRequester = 1;
    CRecMonthResult oMerged;
    oMerged.arrDayStatus[3] = 2;
    // With no answers there is no first header to copy, so requester and month must come from the
    // query itself. The 2 preset for day 4 has to be cleared.
    RecordSearch::MergeMonthStatus({}, oQuery, oMerged);
    for (int nState : oMerged.arrDayStatus)
        QCOMPARE(nState, 0);
    QCOMPARE(oMerged.nRequester, 1);
    QCOMPARE(oMerged.oMonthInfo.nMonth, 11);

    // Mask 8 names no searchable source. The call must return the query's month with no marks, and
    // it does so here without a started service.
    const CRecMonthResult oResult = RecordSearch::QueryMonthStatus(oQuery, 8);
    QCOMPARE(oResult.oMonthInfo.nYear, 2026);
    QCOMPARE(oResult.arrDayStatus[0], 0);
}

void tst_RecordSearch::searchSources_data()
{
    QTest::addColumn<uint>("mask");
    // 0 means that no source is made to fail.
    QTest::addColumn<int>("failingSrc");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("someFailed");

    QTest::newRow("all three answer") << 7u << 0 << QList<int>{1, 2, 4} << false;
    QTest::newRow("device fails") << 7u << 2 << QList<int>{1, 4} << true;
    // An empty result has two meanings, and the flag separates them: with mask 8 nothing was
    // searched and nothing failed, while in the last row the one source asked did fail.
    QTest::newRow("local only: nothing searched") << 8u << 0 << QList<int>() << false;
    QTest::newRow("device fails, backup answers") << 6u << 2 << QList<int>{4} << true;
    QTest::newRow("the one source fails") << 1u << 1 << QList<int>() << true;
}

void tst_RecordSearch::searchSources()
{
    QFETCH(uint, mask);
    QFETCH(int, failingSrc);
    QFETCH(QList<int>, keys);
    QFETCH(bool, someFailed);
    QVERIFY(StartSvc());

    const QDate oDate = SvcFixture::FullDay(DemoChannel());
    QVERIFY(oDate.isValid());
    if (failingSrc)
        svc_test::FailSource(failingSrc, 2041);

    CSearchRecordInfo oRequest;
    oRequest.lstChnId = {DemoChannel()};
    oRequest.nRecordSrc = 2;    // ignored: the mask decides
    oRequest.nRecordType = RECTYPE_ALL;
    // Fills both times of the request with the bounds of the chosen day.
    RecordSearch::DayRange(oDate, oRequest.nBeginTime, oRequest.nEndTime);
    const CMultiSourceResult oMerged = RecordSearch::SearchSources(oRequest, mask);
    // A failed source is missing from the map altogether. Mask 7 with source 2 failing leaves the
    // keys 1 and 4.
    QCOMPARE(Keys(oMerged.mapResult), keys);
    QCOMPARE(oMerged.bSomeFailed, someFailed);
    // Each source's records are that source's own.
    for (int nSrc : keys)
    {
        const RECORD_LIST lstDirect = SvcFixture::Search(DemoChannel(), nSrc, oRequest.nBeginTime, oRequest.nEndTime);
        // Without this check two empty lists would compare as equal and prove nothing.
        QVERIFY(!lstDirect.empty());
        QVERIFY(SameRecords(oMerged.mapResult.value(static_cast<RECORD_SRC_E>(nSrc)), lstDirect));
    }
}

void tst_RecordSearch::emptyChannelListIsLogged()
{
    QVERIFY(StartSvc());
    svc_test::StartLogCapture();
    CSearchRecordInfo oRequest;
    oRequest.nRecordType = RECTYPE_ALL;
    // Mask 5 is 1 + 4, so two sources are searched. The channel list of the request is left empty
    // on purpose.
    const CMultiSourceResult oMerged = RecordSearch::SearchSources(oRequest, 5);
    const QList<svc_test::LogLine> lstLog = svc_test::CapturedLog();
    svc_test::StopLogCapture();

    // Each source yields result 0 and no records.
    QCOMPARE(Keys(oMerged.mapResult), (QList<int>{1, 4}));
    QVERIFY(oMerged.mapResult.value(RECORD_SRC_CENTER).empty());
    QVERIFY(!oMerged.bSomeFailed);
    QStringList lstTexts;
    for (const svc_test::LogLine& oLine : lstLog)
    {
        // Lines from other log sources may be captured in between and are passed over.
        if (oLine.source == QLatin1String("video_background"))
        {
            QCOMPARE(oLine.level, 4);
            lstTexts << oLine.text;
        }
    }
    // Sorting keeps the check independent of which source logs first.
    lstTexts.sort();
    QCOMPARE(lstTexts, (QStringList{"Channel list is empty, src[1]", "Channel list is empty, src[4]"}));
}

void tst_RecordSearch::searchSync_data()
{
    QTest::addColumn<uint>("mask");
    QTest::addColumn<QList<int>>("failing");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("foundSrc");

    // The result is 0 as soon as one named source answers, and the found source is the first to do
    // so in the order 1, 2, 4. If all named sources fail, or the mask names none, the result is 1
    // and the found source 0.
    QTest::newRow("every bit, centre fails: device's records") << 0xffffu << QList<int>{1} << 0 << 2;
    QTest::newRow("every bit: centre's records") << 0xffffu << QList<int>() << 0 << 1;
    QTest::newRow("centre and device fail: backup") << 7u << QList<int>{1, 2} << 0 << 4;
    QTest::newRow("every named source fails") << 3u << QList<int>{1, 2} << 1 << 0;
    QTest::newRow("no source named") << 0u << QList<int>() << 1 << 0;
    QTest::newRow("local only") << 8u << QList<int>() << 1 << 0;
}

void tst_RecordSearch::searchSync()
{
    QFETCH(uint, mask);
    QFETCH(QList<int>, failing);
    QFETCH(int, result);
    QFETCH(int, foundSrc);
    QVERIFY(StartSvc());

    const DaySpan oDay = SvcFixture::FullDaySpan(DemoChannel());
    QVERIFY(oDay.oDate.isValid());
    for (int nSrc : failing)
        svc_test::FailSource(nSrc, 2041);

    RECORD_LIST lstOut;
    RECORD_SRC_E enFound = RECORD_SRC_ALL;
    QCOMPARE(RecordSearch::SearchSync(DemoChannel(), oDay.lBegin, oDay.lEnd, mask, &lstOut, &enFound), result);
    QCOMPARE(int(enFound), foundSrc);
    if (foundSrc)
    {
        svc_test::FailSource(foundSrc, 0);
        QVERIFY(!lstOut.empty());
        // The records must be those of the found source alone, so they are compared with a direct
        // search of that source.
        QVERIFY(SameRecords(lstOut, SvcFixture::Search(DemoChannel(), foundSrc, oDay.lBegin, oDay.lEnd)));
    }
    else
    {
        QVERIFY(lstOut.empty());
    }
}

void tst_RecordSearch::searchSyncNothingFoundLeavesOutput()
{
    QVERIFY(StartSvc());
    // Tomorrow has no recordings yet.
    N_TIME_T lBegin = 0;
    N_TIME_T lEnd = 0;
    RecordSearch::DayRange(Day().addDays(1), lBegin, lEnd);
    // The output is seeded with one segment, so clearing or replacing it would show. Sources that
    // answer without records still give result 0, and the caller's list has to stay as it was.
    RECORD_LIST lstOut = Segments(QStringLiteral("01:00:00~02:00:00/9"));
    const RECORD_LIST lstBefore = lstOut;
    QCOMPARE(RecordSearch::SearchSync(DemoChannel(), lBegin, lEnd, 7, &lstOut), 0);
    QVERIFY(SameRecords(lstOut, lstBefore));
}

void tst_RecordSearch::alarmSearchPerChannelAndSource()
{
    QVERIFY(StartSvc());
    const QDate oDate = SvcFixture::FullDay(DemoChannel());
    QVERIFY(oDate.isValid());
    CSearchRecordInfo oRequest;
    oRequest.lstChnId = {DemoChannel(), DemoChannel2()};
    oRequest.nRecordType = RECTYPE_ALL;
    RecordSearch::DayRange(oDate, oRequest.nBeginTime, oRequest.nEndTime);
    svc_test::FailSource(4, 2041);

    // Mask 0xd is 1 + 4 + 8. Bit 8 is ignored again, which leaves sources 1 and 4 for each of the
    // two channels.
    ChnSrcRecordMap mapResult = RecordSearch::SearchAlarmRecords(oRequest, 0xd);
    QList<CHN_ID> lstBoth{DemoChannel(), DemoChannel2()};
    // The map is expected to list its channels in ascending order, while the two demo channels may
    // come in either order.
    std::sort(lstBoth.begin(), lstBoth.end());
    QCOMPARE(mapResult.keys(), lstBoth);
    for (CHN_ID lChnId : oRequest.lstChnId)
    {
        // Operator [] would insert a missing channel, but the key check above has already shown
        // that both are there.
        const SrcRecordMap& mapSrc = mapResult[lChnId];
        // A failed source is filed with no records.
        QCOMPARE(Keys(mapSrc), (QList<int>{1, 4}));
        QVERIFY(mapSrc.value(RECORD_SRC_BACKUP).empty());
        QVERIFY(SameRecords(mapSrc.value(RECORD_SRC_CENTER),
                            SvcFixture::Search(lChnId, 1, oRequest.nBeginTime, oRequest.nEndTime)));
    }
}

void tst_RecordSearch::monthStatusOverSources()
{
    QVERIFY(StartSvc());
    CRecMonthInfo oQuery;
    oQuery.lstChnId = {DemoChannel()};
    oQuery.nYear = Day().year();
    oQuery.nMonth = Day().month();

    QList<CRecMonthResult> lstAnswers;
    // Sources 1 and 2 are asked one by one and merged here. The single call with mask 3 (1 + 2)
    // must then give the same month.
    for (int nSrc : {1, 2})
    {
        CRecMonthInfo oOne = oQuery;
        oOne.nRecordSrc = nSrc;
        CRecMonthResult oAnswer;
        QCOMPARE(CServiceManager::GetInstance()->AvQureryRecordMonthStatus(oOne, oAnswer), 0);
        // The query is written into the answer by hand, so the merged header does not depend on
        // what the service fills in.
        oAnswer.oMonthInfo = oOne;
        lstAnswers << oAnswer;
    }
    CRecMonthResult oExpected;
    RecordSearch::MergeMonthStatus(lstAnswers, oQuery, oExpected);

    const CRecMonthResult oMerged = RecordSearch::QueryMonthStatus(oQuery, 3);
    int nMarked = 0;
    for (int i = 0; i < 32; ++i)
    {
        QCOMPARE(oMerged.arrDayStatus[i], oExpected.arrDayStatus[i]);
        nMarked += oMerged.arrDayStatus[i] != 0 ? 1 : 0;
    }
    // Guards against a month without any marks, where the comparison above would hold for zeros
    // alone.
    QVERIFY(nMarked > 0);
    QCOMPARE(oMerged.oMonthInfo.nRecordSrc, 1);
}

// No widgets are used, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_RecordSearch)
#include "tst_record_search.moc"
