// The face record search over the demo back-catalogue and generated stores:
// the criteria each page sends, totals independent of the page, newest
// first, refused keys and values, bound texts, rights 23 and 24.

#include "tests/demo_service.h"
#include "tests/svc/demosite_fixture.h"

#include "svc/recognition/recognition_testseam.h"
#include "svc/resultcode.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include "svc/site/sitefile.h"
#include "svc/site/sitegenerator.h"

#include <QImage>
#include <QJsonObject>
#include <QSet>
#include <QtTest>

namespace {

// The fixed present of these tests, in seconds. It lies below 0x7fffffff, the value to which the
// search limits times, so a start limited to that value is later than the records.
constexpr N_TIME_T kNow = 1800000000;
constexpr N_TIME_T kDay = 86400;

// One search criterion as a page sends it: a key, an operator and the value as text.
struct Item
{
    // The keys used here are 1 for the name, 5 the time, 6 the kind of alarm, 7 the source, 15 the
    // ID number and 16 the gender.
    int key;
    // 0 asks for equal, 3 for from, 4 for until and 5 for contains. 7 goes with key 5 and an empty
    // value as the closing item.
    int op;
    QString value;
};

// The default window of 100000 is far larger than the demo's 400 records, so without a start and
// count the page is the whole result. With close false the caller can leave the closing item out
// or give one of its own.
CAlarmQueryCond condOf(const QList<Item>& items, quint32 start = 0, quint32 count = 100000, bool close = true)
{
    CAlarmQueryCond c;
    c.nStart = start;
    c.nCount = count;
    for (const Item& i : items)
        c.lstItem.push_back({i.key, i.op, i.value.toStdString()});
    if (close)
        c.lstItem.push_back({5, 7, std::string()});
    return c;
}

// What the criteria ask, applied to a record read back without criteria.
bool matches(const CFaceRecordLogInfo& r, int type, const QList<Item>& items)
{
    // Remembers whether a kind was asked for, since an alarm search without one has to leave out
    // the records of type 2 at the end.
    bool kindGiven = false;
    for (const Item& i : items) {
        const QString v = i.value;
        // Used for equal as well as contains, as the operator is not looked at for texts. The row
        // with an equal name therefore gives the full name.
        auto contains = [&](const std::string& text) {
            return QString::fromStdString(text).contains(v, Qt::CaseInsensitive);
        };
        switch (i.key) {
        case 6:
            kindGiven = true;
            // "911" stands for the matches, type 0. The other value the rows use, "909", stands
            // for type 1.
            if (r.nRecordType != (v == QLatin1String("911") ? 0 : 1))
                return false;
            break;
        case 5:
            // Limits the value as the search is expected to: 99999999999 becomes 2147483647. As a
            // start that excludes the records, as an end it excludes none.
            if (i.op == 3 && qint64(r.nTime) < std::min<qint64>(v.toLongLong(), 0x7fffffff))
                return false;
            if (i.op == 4 && qint64(r.nTime) > std::min<qint64>(v.toLongLong(), 0x7fffffff))
                return false;
            break;
        case 1:
            // An empty text is no criterion, so it must not drop records, not even those that have
            // no name.
            if (v.isEmpty())
                break;
            // Names belong to matches, so a name criterion drops the other types even when no kind
            // was given.
            if (r.nRecordType != 0 || !contains(r.strName))
                return false;
            break;
        case 15:
            if (v.isEmpty())
                break;
            if (r.nRecordType != 0 || !contains(r.strIdNo))
                return false;
            break;
        case 7:
            if (!v.isEmpty() && !contains(r.strAlarmSource))
                return false;
            break;
        case 16: {
            // The criterion and the record count differently: "0" asks for the stored 1 and "1"
            // for the stored 2.
            const int g = v == QLatin1String("0") ? 1 : v == QLatin1String("1") ? 2 : 0;
            if (r.nGender != g)
                return false;
            break;
        }
        default:
            return false;
        }
    }
    // The pass search keeps every type. In an alarm search a given kind was already checked in the
    // loop, and without one types 0 and 1 remain.
    return type == FACE_RECORD_PASS || kindGiven || r.nRecordType == 0 || r.nRecordType == 1;
}

// Keeps the order of the records, so comparing two of these lists checks the sorting as well as
// the content.
QList<qint64> idsOf(const std::list<CFaceRecordLogInfo>& records)
{
    QList<qint64> ids;
    for (const CFaceRecordLogInfo& r : records)
        ids << r.lId;
    return ids;
}

} // namespace

// Lets QtTest carry a list of criteria as a column of the data tables.
Q_DECLARE_METATYPE(QList<Item>)

class tst_FaceRecords : public QObject, private DemoSiteFixture
{
    Q_OBJECT

    std::list<CFaceRecordLogInfo> all(tagFaceRecordType type)
    {
        unsigned total = 0;
        std::list<CFaceRecordLogInfo> out;
        const int rc = m_svc->FaceAlarmGetElement(condOf({}), type, total, out);
        // A failed search gives an empty list, which the count of 400 in backCatalogue and the
        // someFound check in conditions would notice.
        return rc == 0 ? out : std::list<CFaceRecordLogInfo>();
    }

private slots:
    void init()
    {
        // Set before the site is loaded and the service started, so the demo records get their
        // times relative to kNow and the limits of the tests hold on whatever day they run.
        svc_test::SetClock([] { return kNow; });
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup()
    {
        LeaveDemoSite();
        svc_test::SetClock(nullptr);
    }

    // The demo's back-catalogue: 400 records of the last 30 days, of every kind.
    void backCatalogue()
    {
        const std::list<CFaceRecordLogInfo> pass = all(FACE_RECORD_PASS);
        QCOMPARE(int(pass.size()), 400);
        // The count in the store equals the size of the search result, so a pass search without
        // criteria leaves no record out.
        QCOMPARE(svc_test::FaceRecordCount(), qint64(400));
        int kinds[3] = {0, 0, 0};
        int libPictures = 0;
        // One second after the latest time allowed, so the first record passes the order check by
        // its time alone and lastId needs no real value yet.
        N_TIME_T last = kNow + 1;
        qint64 lastId = 0;
        for (const CFaceRecordLogInfo& r : pass) {
            QVERIFY(r.nTime >= kNow - 30 * kDay && r.nTime <= kNow);
            // Newest first, the larger id first on equal times.
            QVERIFY(r.nTime < last || (r.nTime == last && r.lId < lastId));
            last = r.nTime;
            lastId = r.lId;
            QVERIFY(r.nRecordType >= 0 && r.nRecordType <= 2);
            ++kinds[r.nRecordType];
            QVERIFY(!r.strAlarmSource.empty());
            // The search result comes without the scene picture, while the face picture is there
            // and decodes.
            QVERIFY(r.oScenePic.baData.isNull());
            QVERIFY(!QImage::fromData(r.oFacePic.baData).isNull());
            if (r.nRecordType == 0) {
                QVERIFY(!r.strName.empty());
                QVERIFY(r.nSimilarity >= 80 && r.nSimilarity <= 99);
                // A match may lack the library picture. The check after the loop asks that more
                // than half of the matches have one.
                if (!r.oLibPic.baData.isNull()) {
                    QVERIFY(!QImage::fromData(r.oLibPic.baData).isNull());
                    ++libPictures;
                }
            } else {
                QVERIFY(r.strName.empty());
                QVERIFY(r.oLibPic.baData.isNull());
            }
        }
        // Lower bounds, not exact numbers, so the mix of kinds may shift a little while each stays
        // common enough for the searches below.
        QVERIFY(kinds[0] > 50 && kinds[1] > 30 && kinds[2] > 100);
        QVERIFY(libPictures > kinds[0] / 2);
        QCOMPARE(int(all(FACE_RECORD_ALARM).size()), kinds[0] + kinds[1]);
        // Some match records carry the member's attribute values.
        bool custom = false;
        for (const CFaceRecordLogInfo& r : pass)
            custom = custom || !r.mapCustomProperty.empty();
        QVERIFY(custom);
    }

    // The demo's times spread over the minute, not all at one second.
    void secondsSpread()
    {
        QSet<int> seconds;
        for (const CFaceRecordLogInfo& r : all(FACE_RECORD_ALARM))
            seconds.insert(int(r.nTime % 60));
        QVERIFY2(seconds.size() >= 30, qPrintable(QString::number(seconds.size())));
    }

    // Type 0 is the pass search and 1 the alarm search. someFound states whether the row must find
    // records, so a row can't pass because both sides happen to be empty.
    void conditions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<Item>>("items");
        QTest::addColumn<bool>("someFound");
        const QString week = QString::number(kNow - 7 * kDay);
        const QString month = QString::number(kNow - 30 * kDay);
        const QString now = QString::number(kNow);
        QTest::newRow("match, last 7 days") << 1 << QList<Item>{{6, 0, "911"}, {5, 3, week}, {5, 4, now}} << true;
        QTest::newRow("no match, last 30 days") << 1 << QList<Item>{{6, 0, "909"}, {5, 3, month}, {5, 4, now}} << true;
        QTest::newRow("name part") << 1 << QList<Item>{{6, 0, "911"}, {5, 3, month}, {5, 4, now}, {1, 5, "an"}} << true;
        QTest::newRow("name other case") << 1 << QList<Item>{{6, 0, "911"}, {1, 5, "ADRIAN"}} << true;
        QTest::newRow("name equal") << 1 << QList<Item>{{6, 0, "911"}, {1, 0, "Adrian Testwood"}} << true;
        QTest::newRow("empty name ignored") << 1 << QList<Item>{{6, 0, "911"}, {1, 5, ""}} << true;
        QTest::newRow("male") << 1 << QList<Item>{{6, 0, "911"}, {16, 0, "0"}} << true;
        QTest::newRow("female") << 1 << QList<Item>{{6, 0, "911"}, {16, 0, "1"}} << true;
        QTest::newRow("ID number part") << 1 << QList<Item>{{6, 0, "911"}, {15, 5, "TEST0001"}} << true;
        QTest::newRow("source") << 1 << QList<Item>{{6, 0, "911"}, {7, 5, "Entrance"}} << true;
        QTest::newRow("no match by source") << 1 << QList<Item>{{6, 0, "909"}, {7, 5, "Lobby"}} << true;
        QTest::newRow("pass by source") << 0 << QList<Item>{{5, 3, month}, {5, 4, now}, {7, 5, "A Entrance"}} << true;
        QTest::newRow("pass, last 7 days") << 0 << QList<Item>{{5, 3, week}, {5, 4, now}} << true;
        QTest::newRow("alarm without kind") << 1 << QList<Item>{{5, 3, month}} << true;
        QTest::newRow("everything") << 0 << QList<Item>{} << true;
        QTest::newRow("end beyond 2038 clamped") << 0 << QList<Item>{{5, 4, "99999999999"}} << true;
        QTest::newRow("start beyond 2038") << 0 << QList<Item>{{5, 3, "99999999999"}} << false;
        QTest::newRow("start after end") << 0 << QList<Item>{{5, 3, now}, {5, 4, week}} << false;
        // Taken as a wildcard, "%" would match every name. As plain text it is found in none, and
        // the same goes for "_" in the sources.
        QTest::newRow("percent literal") << 1 << QList<Item>{{6, 0, "911"}, {1, 5, "%"}} << false;
        QTest::newRow("underscore literal") << 0 << QList<Item>{{7, 5, "_"}} << false;
        // The value is looked for as text, quote included. Were it joined into the statement, the
        // row would find records or fail with an error instead of finding nothing.
        QTest::newRow("quote injection") << 1 << QList<Item>{{6, 0, "911"}, {1, 5, "' OR 1=1 --"}} << false;
        QTest::newRow("source injection") << 0 << QList<Item>{{7, 5, "x') OR ('1'='1"}} << false;
        QTest::newRow("unknown name") << 1 << QList<Item>{{6, 0, "911"}, {1, 5, "Nobody At All"}} << false;
    }
    void conditions()
    {
        QFETCH(int, type);
        QFETCH(QList<Item>, items);
        QFETCH(bool, someFound);
        const tagFaceRecordType t = tagFaceRecordType(type);
        QList<qint64> expected;
        // The expected ids come from the unfiltered list, put through matches in the order the
        // service gave. The filter of the service is thus compared with a second one written apart
        // from it.
        for (const CFaceRecordLogInfo& r : all(FACE_RECORD_PASS))
            if (matches(r, type, items))
                expected << r.lId;
        QCOMPARE(!expected.isEmpty(), someFound);
        unsigned total = 0;
        std::list<CFaceRecordLogInfo> page;
        QCOMPARE(m_svc->FaceAlarmGetElement(condOf(items), t, total, page), 0);
        QCOMPARE(int(total), expected.size());
        QCOMPARE(idsOf(page), expected);
        // The total stays whatever the page; the page is its window.
        QCOMPARE(m_svc->FaceAlarmGetElement(condOf(items, 3, 5), t, total, page), 0);
        QCOMPARE(int(total), expected.size());
        QCOMPARE(idsOf(page), expected.mid(3, 5));
        // A start beyond the end: the total, no records.
        QCOMPARE(m_svc->FaceAlarmGetElement(condOf(items, quint32(expected.size()), 32), t, total, page), 0);
        QCOMPARE(int(total), expected.size());
        QVERIFY(page.empty());
    }

    // The pages of 32 put together are the whole result, once each.
    void pagesCoverTheResult()
    {
        const QList<qint64> expected = idsOf(all(FACE_RECORD_PASS));
        QList<qint64> got;
        unsigned total = 0;
        for (quint32 start = 0; start < 400; start += 32) {
            std::list<CFaceRecordLogInfo> page;
            QCOMPARE(m_svc->FaceAlarmGetElement(condOf({}, start, 32), FACE_RECORD_PASS, total, page), 0);
            QCOMPARE(total, 400u);
            // Starts run from 0 to 384 in 13 pages. The last one holds 400 - 384 = 16 records.
            QCOMPARE(int(page.size()), std::min(32, 400 - int(start)));
            got << idsOf(page);
        }
        // Comparing the joined ids in order catches a record repeated or lost where two pages
        // meet, which could happen if records of equal time had no fixed order.
        QCOMPARE(got, expected);
    }

    // Result 1 is for a key, or an operator with its key, that the search doesn't take. Result 2
    // is for a value out of range or unreadable, and for an unknown record type.
    void refused_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<Item>>("items");
        QTest::addColumn<bool>("close");
        QTest::addColumn<int>("rc");
        QTest::newRow("unknown key") << 1 << QList<Item>{{99, 0, "1"}} << true << 1;
        QTest::newRow("key of another search") << 1 << QList<Item>{{8, 0, "1"}} << true << 1;
        QTest::newRow("comma list operator") << 1 << QList<Item>{{6, 9, "911,909"}} << true << 1;
        QTest::newRow("time equal") << 0 << QList<Item>{{5, 0, "1"}} << true << 1;
        // close is false because the row brings its own closing item, here with a value that makes
        // it invalid.
        QTest::newRow("closing with a value") << 0 << QList<Item>{{5, 7, "1"}} << false << 1;
        QTest::newRow("text from operator") << 0 << QList<Item>{{7, 3, "A"}} << true << 1;
        QTest::newRow("gender contains") << 1 << QList<Item>{{16, 5, "0"}} << true << 1;
        QTest::newRow("alarm kind 912") << 1 << QList<Item>{{6, 0, "912"}} << true << 2;
        QTest::newRow("time not a number") << 0 << QList<Item>{{5, 3, "1e9"}} << true << 2;
        QTest::newRow("gender 3") << 1 << QList<Item>{{16, 0, "3"}} << true << 2;
        QTest::newRow("record type 2") << 2 << QList<Item>{} << true << 2;
    }
    void refused()
    {
        QFETCH(int, type);
        QFETCH(QList<Item>, items);
        QFETCH(bool, close);
        QFETCH(int, rc);
        // Filled with a wrong total and one record beforehand, so the checks below prove that a
        // refusal clears both.
        unsigned total = 77;
        std::list<CFaceRecordLogInfo> page(1);
        QCOMPARE(m_svc->FaceAlarmGetElement(condOf(items, 0, 32, close), tagFaceRecordType(type), total, page), rc);
        QCOMPARE(total, 0u);
        QVERIFY(page.empty());
    }

    // Without the closing item the search runs the same.
    void closingItemOptional()
    {
        unsigned a = 0, b = 0;
        std::list<CFaceRecordLogInfo> pa, pb;
        QCOMPARE(m_svc->FaceAlarmGetElement(condOf({{6, 0, "909"}}, 0, 10, true), FACE_RECORD_ALARM, a, pa), 0);
        QCOMPARE(m_svc->FaceAlarmGetElement(condOf({{6, 0, "909"}}, 0, 10, false), FACE_RECORD_ALARM, b, pb), 0);
        // Without this, two searches that find nothing would count as the same.
        QVERIFY(a > 0);
        QCOMPARE(a, b);
        QCOMPARE(idsOf(pa), idsOf(pb));
    }

    // Right 23 opens the alarm records and 24 the pass-thru records. Neither implies the other,
    // and rights 20 and 22 open neither.
    void rights_data()
    {
        QTest::addColumn<QList<int>>("permissions");
        QTest::addColumn<int>("alarm");
        QTest::addColumn<int>("pass");
        QTest::newRow("alarm records") << QList<int>{23} << 0 << int(SVC_ERR_NO_PERMISSION);
        QTest::newRow("pass-thru records") << QList<int>{24} << int(SVC_ERR_NO_PERMISSION) << 0;
        QTest::newRow("both") << QList<int>{23, 24} << 0 << 0;
        QTest::newRow("live only") << QList<int>{22} << int(SVC_ERR_NO_PERMISSION) << int(SVC_ERR_NO_PERMISSION);
        QTest::newRow("libraries only") << QList<int>{20} << int(SVC_ERR_NO_PERMISSION) << int(SVC_ERR_NO_PERMISSION);
    }
    void rights()
    {
        QFETCH(QList<int>, permissions);
        QFETCH(int, alarm);
        QFETCH(int, pass);
        // The rights are changed while the administrator is logged in, and then the operator logs
        // in with the new set.
        QCOMPARE(svc_test::SetRolePermissions(2, std::list<int>(permissions.begin(), permissions.end())), 0);
        QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
        unsigned total = 0;
        std::list<CFaceRecordLogInfo> page;
        QCOMPARE(m_svc->FaceAlarmGetElement(condOf({}, 0, 32), FACE_RECORD_ALARM, total, page), alarm);
        QCOMPARE(page.empty(), alarm != 0);
        QCOMPARE(m_svc->FaceAlarmGetElement(condOf({}, 0, 32), FACE_RECORD_PASS, total, page), pass);
        // total and page are shared by both searches. With right 23 alone the first search fills
        // the page, so the refused second one has to empty it.
        QCOMPARE(page.empty(), pass != 0);
    }

    // The site's back-catalogue size: up to the store's cap of 2,000,000.
    void siteRecordCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("valid");
        QTest::newRow("none") << 0 << true;
        QTest::newRow("beyond the old 100,000") << 1000000 << true;
        QTest::newRow("the cap") << 2000000 << true;
        QTest::newRow("over the cap") << 2000001 << false;
        QTest::newRow("negative") << -1 << false;
    }
    void siteRecordCount()
    {
        QFETCH(int, count);
        QFETCH(bool, valid);
        // A generated site serves as the base and its faceRecords entry is replaced, so the count
        // is what decides between valid and refused.
        QJsonObject site = CSiteGenerator::Generate(10, 4, 1);
        site.insert(QStringLiteral("faceRecords"),
                    QJsonObject{{QStringLiteral("count"), count}, {QStringLiteral("days"), 30}});
        QString error;
        QCOMPARE(CSiteFile::Validate(site, error), valid);
        // The error text is set exactly when the site is refused.
        QCOMPARE(error.isEmpty(), valid);
    }

    // Generated records: counted, in the last 30 days, the same for a seed.
    void seededRecords()
    {
        QCOMPARE(svc_test::SeedFaceRecords(-1, 1), int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(svc_test::SeedFaceRecords(25000, 7), 0);
        // The demo's 400 and the 25000 generated ones. The refused call with -1 before has added
        // nothing.
        QCOMPARE(svc_test::FaceRecordCount(), qint64(25400));
        unsigned total = 0;
        std::list<CFaceRecordLogInfo> page;
        QCOMPARE(m_svc->FaceAlarmGetElement(condOf({{5, 3, QString::number(kNow - 30 * kDay)}}, 0, 32),
                                            FACE_RECORD_PASS, total, page),
                 0);
        // The same number as in the store, though the search starts 30 days back: none of the
        // generated records is older.
        QCOMPARE(total, 25400u);
        QCOMPARE(int(page.size()), 32);
        // The same seed writes the same records.
        auto window = [this](quint32 start) {
            unsigned n = 0;
            std::list<CFaceRecordLogInfo> out;
            // The result code is not looked at here. A failed search would give fewer than 16
            // records, which the size check below catches.
            m_svc->FaceAlarmGetElement(condOf({}, start, 16), FACE_RECORD_PASS, n, out);
            return out;
        };
        // Read before the site is torn down. One window covers the newest records and one lies
        // deep in the list, so a difference that starts late also shows.
        const std::list<CFaceRecordLogInfo> first = window(0), deep = window(20000);
        LeaveDemoSite();
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QCOMPARE(svc_test::SeedFaceRecords(25000, 7), 0);
        // The first of each pair was read from the old store, the second is read now from the new
        // one.
        for (const auto& pair : {std::make_pair(first, window(0)), std::make_pair(deep, window(20000))}) {
            QCOMPARE(pair.second.size(), size_t(16));
            QCOMPARE(pair.first.size(), pair.second.size());
            auto a = pair.first.begin();
            for (auto b = pair.second.begin(); b != pair.second.end(); ++a, ++b) {
                // Equal ids at equal places mean that the records were also written in the same
                // order, not merely with the same content.
                QCOMPARE(a->lId, b->lId);
                QCOMPARE(a->nTime, b->nTime);
                QCOMPARE(a->strName, b->strName);
                QCOMPARE(a->lChannelId, b->lChannelId);
                QCOMPARE(a->oFacePic.baData, b->oFacePic.baData);
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_FaceRecords)
#include "tst_face_records.moc"
