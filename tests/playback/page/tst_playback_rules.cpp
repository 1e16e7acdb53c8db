// The playback page's plain rules: selector values as playback types and
// record type codes, the search span checks, a tag's play start and the
// download request's right filter.
#include "playback/page/playback_rules.h"

#include <QDateTime>
#include <QtTest>

using namespace PlaybackRules;

// Checks the page's free functions as plain input-to-output rules, with no service or window
// involved. Three of the tests are table driven: a _data slot fills rows and the slot of the same
// name runs once per row, so column names and types must agree between the two. The download test
// builds its maps by hand and passes the right check in as a function, so no login is needed.
class tst_PlaybackRules : public QObject
{
    Q_OBJECT
private slots:
    void selectorValues_data();
    void selectorValues();
    void searchTime_data();
    void searchTime();
    void tagPlayStart_data();
    void tagPlayStart();
    void downloadFilter();
};

void tst_PlaybackRules::selectorValues_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("recordType");
    QTest::newRow("normal") << 0 << 0 << 20;
    // Within a group the record code follows the value's offset: 1003 is 1000 + 3 and gives code
    // 4, 3006 is 3000 + 6 and gives 16. The type is the group's base value.
    QTest::newRow("smart") << 300 << 300 << 5;
    QTest::newRow("event") << 1000 << 1000 << 1;
    QTest::newRow("motion") << 1001 << 1000 << 2;
    QTest::newRow("alarm input") << 1002 << 1000 << 3;
    QTest::newRow("video loss") << 1003 << 1000 << 4;
    QTest::newRow("vca") << 3000 << 3000 << 10;
    QTest::newRow("audio detection") << 3001 << 3000 << 11;
    QTest::newRow("scene change") << 3006 << 3000 << 16;
    QTest::newRow("object removed") << 3009 << 3000 << 19;
    // Values outside the known ones fall back to the same pair as "normal", type 0 and code 20.
    QTest::newRow("unknown") << 1004 << 0 << 20;
    QTest::newRow("local type is no selector value") << 2000 << 0 << 20;
}

void tst_PlaybackRules::selectorValues()
{
    QFETCH(int, value);
    QFETCH(int, type);
    QFETCH(int, recordType);
    QCOMPARE(ToPlaybackType(value), type);
    QCOMPARE(ToRecordType(value), recordType);
}

void tst_PlaybackRules::searchTime_data()
{
    QTest::addColumn<qint64>("span");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("notice");
    const QString strOrder = QStringLiteral("The start time should be earlier than the end time.");
    const QString strWeek = QStringLiteral("The search time should not exceed one week.");
    QTest::newRow("one week") << qint64(604800) << qint64(604800) << QString();
    QTest::newRow("one week and a second") << qint64(604801) << qint64(604800) << strWeek;
    QTest::newRow("equal times") << qint64(0) << qint64(604800) << strOrder;
    QTest::newRow("end before start") << qint64(-1) << qint64(604800) << strOrder;
    // A limit of 0 switches the upper bound off, so 31 days pass. The order check still applies,
    // as the row with equal times shows.
    QTest::newRow("local: a month") << qint64(31 * 86400) << qint64(0) << QString();
    QTest::newRow("local: a second") << qint64(1) << qint64(0) << QString();
    QTest::newRow("local: equal times") << qint64(0) << qint64(0) << strOrder;
    // Beyond 2038: 64-bit times.
    QTest::newRow("far future week") << qint64(604800) << qint64(604800) << QString();
}

void tst_PlaybackRules::searchTime()
{
    QFETCH(qint64, span);
    QFETCH(qint64, limit);
    QFETCH(QString, notice);
    // Seconds since 1970 in 2040 no longer fit a signed 32-bit integer, so a narrowed time would
    // fail here.
    const N_TIME_T lStart = QString::fromLatin1(QTest::currentDataTag()).startsWith(QLatin1String("far"))
                                ? QDateTime(QDate(2040, 6, 1), QTime(0, 0)).toSecsSinceEpoch()
                                : QDateTime(QDate(2026, 3, 10), QTime(8, 0)).toSecsSinceEpoch();
    QCOMPARE(CheckSearchTime(lStart, lStart + span, limit), notice);
}

void tst_PlaybackRules::tagPlayStart_data()
{
    QTest::addColumn<QTime>("tag");
    QTest::addColumn<int>("advance");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QTime>("start");
    QTest::newRow("forward inside the day") << QTime(10, 0, 0) << 30 << true << QTime(9, 59, 30);
    // Forward play starts the advance before the tag, but not before its day: 00:00:10 less 30
    // seconds would be 23:59:40 of the previous day and is held at 00:00:00.
    QTest::newRow("forward before midnight") << QTime(0, 0, 10) << 30 << true << QTime(0, 0, 0);
    QTest::newRow("backward inside the day") << QTime(10, 0, 0) << 30 << false << QTime(10, 0, 30);
    // Backward play adds the advance instead: 23:59:50 plus 30 seconds would pass midnight and is
    // held at 23:59:59.
    QTest::newRow("backward past midnight") << QTime(23, 59, 50) << 30 << false << QTime(23, 59, 59);
}

void tst_PlaybackRules::tagPlayStart()
{
    QFETCH(QTime, tag);
    QFETCH(int, advance);
    QFETCH(bool, forward);
    QFETCH(QTime, start);
    const QDate oDay(2026, 3, 10);
    // Tag and expected start are both built as local times of one day, so the clamping is tested
    // against local midnight.
    const N_TIME_T lTag = QDateTime(oDay, tag).toSecsSinceEpoch();
    QCOMPARE(TagPlayStart(lTag, advance, forward), QDateTime(oDay, start).toSecsSinceEpoch());
}

void tst_PlaybackRules::downloadFilter()
{
    // Channel 1 may download, channel 2 may not, channel 3 has no tags.
    const RightCheck fnMay = [](CHN_ID l) { return l == 1 || l == 3; };
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST> > mapRecords;
    CRecordBean oRec;
    mapRecords[1][RECORD_SRC_CENTER] = RECORD_LIST{oRec};
    mapRecords[2][RECORD_SRC_DEVICE] = RECORD_LIST{oRec};
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST> > mapOut;
    CollectDownloadRecords(mapRecords, fnMay, mapOut);
    QCOMPARE(mapOut.keys(), QList<CHN_ID>{1});

    // Channel 2 has tags but no right, channel 3 has the right but an empty list. Both must be
    // left out, which leaves channel 1.
    std::map<CHN_ID, RECORDTAG_LIST> mapTags{{1, RECORDTAG_LIST(1)}, {2, RECORDTAG_LIST(2)}, {3, RECORDTAG_LIST()}};
    std::map<CHN_ID, RECORDTAG_LIST> mapTagsOut;
    CollectDownloadTags(mapTags, fnMay, mapTagsOut);
    QCOMPARE(int(mapTagsOut.size()), 1);
    QCOMPARE(int(mapTagsOut.at(1).size()), 1);

    std::map<CHN_ID, RECORDLOCK_LIST> mapLocks{{2, RECORDLOCK_LIST(1)}, {3, RECORDLOCK_LIST(2)}};
    std::map<CHN_ID, RECORDLOCK_LIST> mapLocksOut;
    CollectDownloadLocks(mapLocks, fnMay, mapLocksOut);
    QCOMPARE(int(mapLocksOut.size()), 1);
    QCOMPARE(int(mapLocksOut.at(3).size()), 2);
}

// The rules need no event loop or application object, so none is created.
QTEST_APPLESS_MAIN(tst_PlaybackRules)
#include "tst_playback_rules.moc"
