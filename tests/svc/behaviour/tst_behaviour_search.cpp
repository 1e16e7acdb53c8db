// The behaviour searches of the service: the analysing devices and
// channels, the seeded history, the asynchronous search engine (progress,
// pages, stopped handles, the limit per login, logout) and parallel fetches.

#include "../demosite_fixture.h"
#include "svc/behaviour/beans_behaviour.h"
#include "svc/behaviour/behaviour_testseam.h"
#include "svc/alarm/beans_alarm.h"

#include <QImage>
#include <QSet>
#include <QtTest>

#include <thread>
#include <vector>

namespace {

const N_TIME_T kNow = 1800000000;
const N_TIME_T kWeek = 7 * 86400;

QList<qint64> buildingA()
{
    return {MakeChnId(1, 101), MakeChnId(2, 101), MakeChnId(3, 101), MakeChnId(4, 101)};
}

CBehaviorStartCond cond(const QList<qint64>& chns, N_TIME_T from, N_TIME_T to)
{
    CBehaviorStartCond c;
    c.lstChnId = chns;
    c.nChnCount = chns.size();
    c.nStartTime = from;
    c.nEndTime = to;
    return c;
}

// Polls until 100; the answers seen.
int pollDone(CServiceManager* svc, tagAlarmType type, unsigned handle, QList<unsigned>* seen = nullptr)
{
    for (int i = 0; i < 500; ++i) {
        unsigned progress = 0;
        const int rc = svc->BehaviorGetSearchPro(type, handle, progress);
        if (rc != 0)
            return rc;
        if (seen)
            seen->append(progress);
        if (progress == 100)
            return 0;
        QThread::msleep(2);
    }
    return -1;
}

} // namespace

class TestBehaviourSearch : public QObject, public DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        svc_test::SetClock([] { return kNow; });
        svc_test::SeedVcaHistory(true);
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
    }
    void cleanup()
    {
        LeaveDemoSite();
        svc_test::SeedVcaHistory(false);
        svc_test::SetClock(nullptr);
    }

    void devicesByClassAndKind()
    {
        QList<CDeviceBean> lst;
        QCOMPARE(m_svc->DevQueryListByType({static_cast<tagDeviceType>(0)},
                                           {static_cast<tagDevSubType>(1), static_cast<tagDevSubType>(36869)}, lst),
                 0);
        QStringList names;
        for (const CDeviceBean& d : lst) {
            QCOMPARE(d.nDevType, 1);
            names << QString::fromStdString(d.strName);
        }
        QVERIFY(names.contains(QStringLiteral("NVR Building A")));
        QVERIFY(names.contains(QStringLiteral("NVR Parking")));
        for (int i = 1; i < lst.size(); ++i)
            QVERIFY(lst[i - 1].lDevId < lst[i].lDevId);
        // Decoders are of class 1.
        QCOMPARE(m_svc->DevQueryListByType({static_cast<tagDeviceType>(1)}, {static_cast<tagDevSubType>(1)}, lst), 0);
        QVERIFY(lst.isEmpty());
    }

    void analysingChannels()
    {
        std::list<CChannelBean> chns;
        QCOMPARE(m_svc->DevGetChannelList(101, static_cast<tagChannelType>(0), 3, chns), 0);
        QList<qint64> vca;
        for (const CChannelBean& c : chns)
            if (c.nVcaAbilityA != 0 || c.nVcaAbilityB != 0)
                vca << c.lChnId;
        QCOMPARE(vca, buildingA());
    }

    void searchPagesInTimeOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("intrusion") << 904;
        QTest::newRow("line crossing") << 905;
    }
    void searchPagesInTimeOrder()
    {
        QFETCH(int, type);
        const auto t = static_cast<tagAlarmType>(type);
        unsigned handle = 0;
        QCOMPARE(m_svc->BehaviorSearchStart(t, cond(buildingA(), kNow - kWeek, kNow), handle), 0);
        QList<unsigned> seen;
        QCOMPARE(pollDone(m_svc, t, handle, &seen), 0);
        QVERIFY(seen.size() >= 2);
        QVERIFY(seen.first() < 100);
        // Seeded: 16 a day of each type on each of the four cameras.
        CBehaviorSearchResult res;
        QCOMPARE(m_svc->BehaviorGetSearchData(t, CBehaviorSearchInfo(handle, 12, 0), res), 0);
        QCOMPARE(res.nTotal, 4 * 7 * 16);
        QCOMPARE(int(res.lstPicData.size()), 12);
        N_TIME_T last = 0;
        for (const CBehaviorPicData& pic : res.lstPicData) {
            QVERIFY(buildingA().contains(pic.lChnId));
            QVERIFY(pic.nAlarmTime >= kNow - kWeek && pic.nAlarmTime <= kNow);
            QVERIFY(pic.nAlarmTime >= last);
            last = pic.nAlarmTime;
            QVERIFY(!pic.strPicName.isEmpty());
            QImage img;
            QVERIFY(img.loadFromData(pic.baPicData, "JPG"));
            QCOMPARE(img.size(), QSize(640, 360));
        }
        // The last page is partial; past the end nothing, with the total.
        QCOMPARE(m_svc->BehaviorGetSearchData(t, CBehaviorSearchInfo(handle, 12, 444), res), 0);
        QCOMPARE(int(res.lstPicData.size()), 4);
        QCOMPARE(m_svc->BehaviorGetSearchData(t, CBehaviorSearchInfo(handle, 12, 448), res), 0);
        QCOMPARE(int(res.lstPicData.size()), 0);
        QCOMPARE(res.nTotal, 448);
        // Another type on the handle is refused.
        QCOMPARE(m_svc->BehaviorGetSearchData(static_cast<tagAlarmType>(type == 904 ? 905 : 904),
                                              CBehaviorSearchInfo(handle, 12, 0), res),
                 2);
        QCOMPARE(m_svc->BehaviorSearchStop(t, handle), 0);
    }

    // Each picture shows the scene, the rule (the zone's red border or the
    // yellow line) and a person at it; no two of a page alike.
    void picturesShowRuleAndPerson_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("intrusion") << 904;
        QTest::newRow("line crossing") << 905;
    }
    void picturesShowRuleAndPerson()
    {
        QFETCH(int, type);
        const auto t = static_cast<tagAlarmType>(type);
        unsigned handle = 0;
        QCOMPARE(m_svc->BehaviorSearchStart(t, cond(buildingA(), kNow - kWeek, kNow), handle), 0);
        QCOMPARE(pollDone(m_svc, t, handle), 0);
        CBehaviorSearchResult res;
        QCOMPARE(m_svc->BehaviorGetSearchData(t, CBehaviorSearchInfo(handle, 12, 0), res), 0);
        QCOMPARE(int(res.lstPicData.size()), 12);
        QSet<QByteArray> distinct;
        for (const CBehaviorPicData& pic : res.lstPicData) {
            QImage img;
            QVERIFY(img.loadFromData(pic.baPicData, "JPG"));
            int rule = 0, skin = 0;
            QSet<QRgb> colours;
            for (int y = 0; y < img.height(); ++y) {
                for (int x = 0; x < img.width(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    if (type == 905 ? (c.red() > 200 && c.green() > 170 && c.blue() < 110)
                                    : (c.red() > 180 && c.green() < 90 && c.blue() < 90))
                        ++rule;
                    if (c.red() > 150 && c.red() > c.green() + 15 && c.green() > c.blue() + 15 && c.blue() > 60
                        && c.green() > 100)
                        ++skin;
                    if (x % 4 == 0 && y % 4 == 0)
                        colours.insert(c.rgb() & 0xf0f0f0);
                }
            }
            QVERIFY2(rule >= 100, qPrintable(QString::number(rule)));
            QVERIFY2(skin >= 20, qPrintable(QString::number(skin)));
            QVERIFY2(colours.size() >= 20, qPrintable(QString::number(colours.size())));
            distinct.insert(pic.baPicData);
        }
        QVERIFY(distinct.size() >= 10);
        QCOMPARE(m_svc->BehaviorSearchStop(t, handle), 0);
    }

    void badConditions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channels");
        QTest::addColumn<qint64>("span");
        QTest::newRow("another type") << 906 << 4 << qint64(kWeek);
        QTest::newRow("no channel") << 904 << 0 << qint64(kWeek);
        QTest::newRow("reversed range") << 904 << 4 << qint64(-1);
        QTest::newRow("too many channels") << 904 << 513 << qint64(kWeek);
    }
    void badConditions()
    {
        QFETCH(int, type);
        QFETCH(int, channels);
        QFETCH(qint64, span);
        QList<qint64> chns;
        for (int i = 0; i < channels; ++i)
            chns << buildingA().value(i % 4);
        unsigned handle = 7;
        QCOMPARE(m_svc->BehaviorSearchStart(static_cast<tagAlarmType>(type), cond(chns, kNow - qMax<qint64>(span, 0),
                                                                                   kNow - qMax<qint64>(span, 0) + span),
                                            handle),
                 2);
        QCOMPARE(handle, 0u);
    }

    void stoppedHandlesAnswer8AndAreNotReused()
    {
        const auto t = static_cast<tagAlarmType>(904);
        unsigned first = 0;
        QCOMPARE(m_svc->BehaviorSearchStart(t, cond(buildingA(), kNow - 86400, kNow), first), 0);
        QCOMPARE(pollDone(m_svc, t, first), 0);
        QCOMPARE(m_svc->BehaviorSearchStop(t, first), 0);
        unsigned progress = 5;
        QCOMPARE(m_svc->BehaviorGetSearchPro(t, first, progress), 8);
        QCOMPARE(progress, 0u);
        CBehaviorSearchResult res;
        QCOMPARE(m_svc->BehaviorGetSearchData(t, CBehaviorSearchInfo(first, 12, 0), res), 8);
        QCOMPARE(m_svc->BehaviorSearchStop(t, first), 8);
        QCOMPARE(m_svc->BehaviorSearchStop(t, 424242), 8);
        unsigned second = 0;
        QCOMPARE(m_svc->BehaviorSearchStart(t, cond(buildingA(), kNow - 86400, kNow), second), 0);
        QVERIFY(second != first);
    }

    void sixteenOpenSearchesPerLogin()
    {
        const auto t = static_cast<tagAlarmType>(905);
        QList<unsigned> handles;
        for (int i = 0; i < 16; ++i) {
            unsigned h = 0;
            QCOMPARE(m_svc->BehaviorSearchStart(t, cond(buildingA(), kNow - 3600, kNow), h), 0);
            handles << h;
        }
        unsigned extra = 0;
        QCOMPARE(m_svc->BehaviorSearchStart(t, cond(buildingA(), kNow - 3600, kNow), extra), 14);
        QCOMPARE(m_svc->BehaviorSearchStop(t, handles.takeFirst()), 0);
        QCOMPARE(m_svc->BehaviorSearchStart(t, cond(buildingA(), kNow - 3600, kNow), extra), 0);
    }

    void logoutEndsItsSearches()
    {
        const auto t = static_cast<tagAlarmType>(904);
        unsigned handle = 0;
        QCOMPARE(m_svc->BehaviorSearchStart(t, cond(buildingA(), kNow - 86400, kNow), handle), 0);
        QCOMPARE(pollDone(m_svc, t, handle), 0);
        QCOMPARE(demo_service::Relogin("admin", "123456"), 0);
        unsigned progress = 0;
        QCOMPARE(m_svc->BehaviorGetSearchPro(t, handle, progress), 8);
    }

    void refusedWithoutPermission38()
    {
        QCOMPARE(svc_test::SetRolePermissions(2, {0, 1}), 0);
        QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
        unsigned handle = 0;
        QCOMPARE(m_svc->BehaviorSearchStart(static_cast<tagAlarmType>(904), cond(buildingA(), kNow - 86400, kNow),
                                            handle),
                 5070);
        CBehaviorSearchResult res;
        QCOMPARE(m_svc->BehaviorGetSearchData(static_cast<tagAlarmType>(904), CBehaviorSearchInfo(1, 12, 0), res),
                 5070);
    }

    // The GUI thread, the global pool and the export thread fetch at once.
    void parallelFetchesFromThreeThreads()
    {
        const auto t = static_cast<tagAlarmType>(905);
        unsigned handle = 0;
        QCOMPARE(m_svc->BehaviorSearchStart(t, cond(buildingA(), kNow - kWeek, kNow), handle), 0);
        QCOMPARE(pollDone(m_svc, t, handle), 0);
        CBehaviorSearchResult whole;
        QCOMPARE(m_svc->BehaviorGetSearchData(t, CBehaviorSearchInfo(handle, 448, 0), whole), 0);
        std::vector<std::pair<CHN_ID, N_TIME_T>> expected;
        for (const CBehaviorPicData& p : whole.lstPicData)
            expected.emplace_back(p.lChnId, p.nAlarmTime);
        std::atomic<int> failures{0};
        auto fetcher = [&](int offset) {
            for (int page = offset; page < 37; page += 3) {
                CBehaviorSearchResult res;
                if (m_svc->BehaviorGetSearchData(t, CBehaviorSearchInfo(handle, 12, page * 12), res) != 0
                    || res.nTotal != 448) {
                    ++failures;
                    continue;
                }
                int i = page * 12;
                for (const CBehaviorPicData& p : res.lstPicData) {
                    CChannelBean chn;
                    if (expected[i].first != p.lChnId || expected[i].second != p.nAlarmTime
                        || m_svc->GetChnInfo(p.lChnId, chn) != 0)
                        ++failures;
                    ++i;
                }
            }
        };
        std::thread a(fetcher, 0), b(fetcher, 1), c(fetcher, 2);
        a.join();
        b.join();
        c.join();
        QCOMPARE(failures.load(), 0);
    }
};

QTEST_GUILESS_MAIN(TestBehaviourSearch)
#include "tst_behaviour_search.moc"
