// Service reads shared within one refresh: inside a scope a channel record
// and the audio output list are read once; outside one, and after the
// outermost scope ends, every read sees the service's present state; the
// audio list kept for later scopes is read again once cleared.

#include "wall/canvas/wall_readscope.h"

#include "svc/servicemanager.h"

#include "../wall_test_util.h"

#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

using namespace wall_test;

class tst_WallReadScope : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void channelReadOncePerScope_data();
    void channelReadOncePerScope();
    void failedReadIsKept();
    void audioListReadOncePerScope();
    void keptReadsCarryOver_data();
    void keptReadsCarryOver();
    void otherThreadsReadThrough();

private:
    DemoService m_svc;
};

void tst_WallReadScope::init()
{
    QCOMPARE(m_svc.Start(), 0);
}

void tst_WallReadScope::cleanup()
{
    m_svc.Stop();
}

void tst_WallReadScope::channelReadOncePerScope_data()
{
    QTest::addColumn<bool>("inScope");
    QTest::addColumn<bool>("nested");
    QTest::newRow("no scope") << false << false;
    QTest::newRow("scope") << true << false;
    QTest::newRow("nested scopes") << true << true;
}

void tst_WallReadScope::channelReadOncePerScope()
{
    QFETCH(bool, inScope);
    QFETCH(bool, nested);
    const CHN_ID lChn = DemoCamera(1);
    QCOMPARE(svc_test::SetChannelPrivilege(lChn, 3), 0);
    {
        std::unique_ptr<WallReadScope> pOuter(inScope ? new WallReadScope : nullptr);
        CChannelBean oFirst;
        QCOMPARE(WallReadScope::ChnInfo(lChn, oFirst), 0);
        QCOMPARE(oFirst.nPrivilege, 3);
        {
            std::unique_ptr<WallReadScope> pInner(nested ? new WallReadScope : nullptr);
            QCOMPARE(svc_test::SetChannelPrivilege(lChn, 1), 0);
        }
        // An inner scope's end keeps the outer scope's reads.
        CChannelBean oSecond;
        QCOMPARE(WallReadScope::ChnInfo(lChn, oSecond), 0);
        QCOMPARE(oSecond.nPrivilege, inScope ? 3 : 1);
        QCOMPARE(oSecond.strName, oFirst.strName);
    }
    // After the scope every read is fresh again.
    CChannelBean oAfter;
    QCOMPARE(WallReadScope::ChnInfo(lChn, oAfter), 0);
    QCOMPARE(oAfter.nPrivilege, 1);
}

void tst_WallReadScope::failedReadIsKept()
{
    // A failed read gives its code, in a scope as outside one.
    const WallReadScope oScope;
    CChannelBean oChn;
    const CHN_ID lUnknown = (CHN_ID(77) << 32) | 9999;
    const int nRet = WallReadScope::ChnInfo(lUnknown, oChn);
    QVERIFY(nRet != 0);
    CChannelBean oDirect;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(lUnknown, oDirect), nRet);
    QCOMPARE(WallReadScope::ChnInfo(lUnknown, oChn), nRet);
}

void tst_WallReadScope::audioListReadOncePerScope()
{
    std::map<qint64, std::list<CVideoWallAudioOut>> mapDirect;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetAudioOutInfoList(mapDirect), 0);
    {
        const WallReadScope oScope;
        std::map<qint64, std::list<CVideoWallAudioOut>> mapFirst;
        QCOMPARE(WallReadScope::AudioOutList(mapFirst), 0);
        QCOMPARE(mapFirst.size(), mapDirect.size());
        // A failing service is not asked again within the scope.
        svc_test::FailOperation("VideoWallGetAudioOutInfoList", 12345);
        std::map<qint64, std::list<CVideoWallAudioOut>> mapSecond;
        QCOMPARE(WallReadScope::AudioOutList(mapSecond), 0);
        QCOMPARE(mapSecond.size(), mapFirst.size());
    }
    std::map<qint64, std::list<CVideoWallAudioOut>> mapAfter;
    QCOMPARE(WallReadScope::AudioOutList(mapAfter), 12345);
    svc_test::ClearFailures();
}

void tst_WallReadScope::keptReadsCarryOver_data()
{
    QTest::addColumn<QString>("between");   // what happens between the two kept scopes
    QTest::addColumn<bool>("kept");
    QTest::newRow("nothing") << QString() << true;
    QTest::newRow("cleared") << QStringLiteral("clear") << false;
    QTest::newRow("cleared during the first") << QStringLiteral("clear inside") << false;
    QTest::newRow("first nested in a plain scope") << QStringLiteral("nested") << false;
}

void tst_WallReadScope::keptReadsCarryOver()
{
    QFETCH(QString, between);
    QFETCH(bool, kept);
    WallReadScope::Kept oKept;
    std::map<qint64, std::list<CVideoWallAudioOut>> mapOut;
    {
        std::unique_ptr<WallReadScope> pOuter;
        if (between == QLatin1String("nested"))
            pOuter.reset(new WallReadScope);
        const WallReadScope oScope(&oKept);
        QCOMPARE(WallReadScope::AudioOutList(mapOut), 0);
        if (between == QLatin1String("clear inside"))
            oKept.Clear();
    }
    if (between == QLatin1String("clear"))
        oKept.Clear();
    svc_test::FailOperation("VideoWallGetAudioOutInfoList", 12345);
    {
        const WallReadScope oScope(&oKept);
        QCOMPARE(WallReadScope::AudioOutList(mapOut), kept ? 0 : 12345);
    }
    // Outside the scopes the service is asked.
    QCOMPARE(WallReadScope::AudioOutList(mapOut), 12345);
    svc_test::ClearFailures();
}

void tst_WallReadScope::otherThreadsReadThrough()
{
    // A scope of the GUI thread does not serve another thread's reads.
    const CHN_ID lChn = DemoCamera(1);
    QCOMPARE(svc_test::SetChannelPrivilege(lChn, 3), 0);
    const WallReadScope oScope;
    CChannelBean oChn;
    QCOMPARE(WallReadScope::ChnInfo(lChn, oChn), 0);
    QCOMPARE(svc_test::SetChannelPrivilege(lChn, 1), 0);
    std::atomic<int> nPrivilege{-1};
    std::thread oWorker([&] {
        CChannelBean oOther;
        if (WallReadScope::ChnInfo(lChn, oOther) == 0)
            nPrivilege = oOther.nPrivilege;
    });
    oWorker.join();
    QCOMPARE(nPrivilege.load(), 1);
}

QTEST_MAIN(tst_WallReadScope)
#include "tst_wall_readscope.moc"
