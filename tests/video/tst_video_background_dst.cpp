// The pane's session worker in a zone with daylight saving (Europe/Berlin,
// set before the application starts): a day's tag and lock searches cover
// the whole local day, 25 hours long when summer time ends.

#include "video/record_search.h"
#include "video/video_background.h"

#include "video_svc_fixture.h"

#include <QApplication>
#include <QtTest>

#include <ctime>

using namespace video_test;

namespace {

// Summer time ends at 03:00 CEST: 02:00-03:00 comes twice.
const QDate kLongDay(2026, 10, 25);

} // namespace

class tst_VideoBackgroundDst : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dayRangeSpansTheLocalDay_data();
    void dayRangeSpansTheLocalDay();
    void tagAndLockInTheLastHourOfTheLongDay();

private:
    SvcFixture m_oSvc;
};

void tst_VideoBackgroundDst::initTestCase()
{
    RegisterVideoMetaTypes();
    // The zone is in effect: the long day has 25 hours.
    QCOMPARE(kLongDay.startOfDay().secsTo(kLongDay.addDays(1).startOfDay()), qint64(25 * 3600));
}

void tst_VideoBackgroundDst::init()
{
    QVERIFY(m_oSvc.Start());
}

void tst_VideoBackgroundDst::cleanup()
{
    m_oSvc.Stop();
}

void tst_VideoBackgroundDst::dayRangeSpansTheLocalDay_data()
{
    QTest::addColumn<QDate>("oDate");
    QTest::addColumn<int>("nHours");
    QTest::newRow("summer time begins") << QDate(2026, 3, 29) << 23;
    QTest::newRow("summer time ends") << kLongDay << 25;
    QTest::newRow("winter day") << Day() << 24;
}

void tst_VideoBackgroundDst::dayRangeSpansTheLocalDay()
{
    QFETCH(QDate, oDate);
    QFETCH(int, nHours);
    N_TIME_T lBegin = 0;
    N_TIME_T lEnd = 0;
    RecordSearch::DayRange(oDate, lBegin, lEnd);
    QCOMPARE(lBegin, N_TIME_T(QDateTime(oDate, QTime(0, 0)).toSecsSinceEpoch()));
    QCOMPARE(lEnd - lBegin + 1, N_TIME_T(nHours) * 3600);
    QCOMPARE(RecordSearch::DateOf(lEnd), oDate);
    QCOMPARE(RecordSearch::DateOf(lEnd + 1), oDate.addDays(1));
}

void tst_VideoBackgroundDst::tagAndLockInTheLastHourOfTheLongDay()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const CHN_ID lChnId = DemoChannel();
    // 23:30 CET, in the day's last hour.
    const N_TIME_T lLate = QDateTime(kLongDay, QTime(23, 30)).toSecsSinceEpoch();
    CPlaybackTagInfo oTag;
    oTag.lChnId = lChnId;
    oTag.lTagTime = lLate;
    oTag.strTagName = "late";
    std::string strTagId;
    QCOMPARE(pSvc->AvAddChnTag(oTag, RECSRC_CENTER, strTagId), 0);
    CPlaybackLockInfo oLock;
    oLock.lChnId = lChnId;
    oLock.nStartTime = lLate;
    oLock.nEndTime = lLate + 60;
    QCOMPARE(pSvc->AvAddRecordLock(oLock), 0);
    // Past 23:00 CET, after the day's first 24 hours.
    QVERIFY(oTag.lTagTime - QDateTime(kLongDay, QTime(0, 0)).toSecsSinceEpoch() > 86400);

    // "<day> tags|locks <result> <ids>" per answer.
    QStringList lstAnswers;
    auto ids = [](const auto& lst, auto id) {
        QStringList lstIds;
        for (const auto& o : lst)
            lstIds << QString::fromStdString(o.*id);
        return lstIds.join(QLatin1Char(','));
    };
    VideoBackground oWorker;
    connect(&oWorker, QOverload<int, QDate, const RECORDTAG_LIST&>::of(&VideoBackground::finish_tagsearch), this,
            [&](int nRet, QDate oDate, const RECORDTAG_LIST& lst) {
                lstAnswers << QStringLiteral("%1 tags %2 %3")
                                  .arg(oDate.day())
                                  .arg(nRet)
                                  .arg(ids(lst, &CPlaybackTagInfo::strTagId));
            });
    connect(&oWorker, QOverload<int, QDate, const RECORDLOCK_LIST&>::of(&VideoBackground::finish_locksearch), this,
            [&](int nRet, QDate oDate, const RECORDLOCK_LIST& lst) {
                lstAnswers << QStringLiteral("%1 locks %2 %3")
                                  .arg(oDate.day())
                                  .arg(nRet)
                                  .arg(ids(lst, &CPlaybackLockInfo::strLockId));
            });
    for (const QDate& oDate : {kLongDay, kLongDay.addDays(1)})
    {
        oWorker.OnSearchOneChnIdTag(lChnId, oDate, RECORD_SRC_CENTER);
        oWorker.OnSearchOneChnLock(lChnId, oDate, RECORD_SRC_CENTER);
    }
    const QString strTag = QString::fromStdString(strTagId);
    const QString strLock = QString::fromStdString(oLock.strLockId);
    QCOMPARE(lstAnswers, (QStringList{"25 tags 0 " + strTag, "25 locks 0 " + strLock, "26 tags 0 ", "26 locks 0 "}));
}

int main(int argc, char** argv)
{
    // Before anything reads the local zone.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QApplication app(argc, argv);
    tst_VideoBackgroundDst tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_video_background_dst.moc"
