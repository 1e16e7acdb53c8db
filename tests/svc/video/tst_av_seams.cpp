// The test seams other tests build on: the screens' window handles as the
// play engine got them, and a channel's privilege word changed at run time.

#include "av_test_util.h"
#include "tests/svc/demosite_fixture.h"

#include "svc/resultcode.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/video/video_testseam.h"

#include <QtTest>

namespace {

const CHN_ID kChn = MakeChnId(1, 101);

// The tests only hand these pointers on and compare them, so small distinct numbers are enough to
// tell the windows apart.
void* handle(quintptr n)
{
    return reinterpret_cast<void*>(n);
}

} // namespace

class tst_AvSeams : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void screenWndsPerScreen();
    void channelPrivilege_data();
    void channelPrivilege();
    void channelPrivilegeUnknownChannel();
};

void tst_AvSeams::init()
{
    // Resetting here as well as in cleanup means a test starts with no stored windows and a call
    // count of 0, which screenWndsPerScreen checks first.
    QVERIFY(UseDemoSite());
    svc_test::ResetVideo();
}

void tst_AvSeams::cleanup()
{
    svc_test::ResetVideo();
    LeaveDemoSite();
}

void tst_AvSeams::screenWndsPerScreen()
{
    QVERIFY(svc_test::LastScreenWnds(3).isEmpty());
    QCOMPARE(svc_test::ScreenWndCalls(3), 0);

    // The first array fills places 0 and 63, the second only place 1. The expected array has null
    // at 0 and 63, which proves that a later call replaces the whole array and does not merge with
    // the earlier one.
    void* first[64] = {};
    first[0] = handle(0x10);
    first[63] = handle(0x1f);
    m_svc->AvSetScreenWnd(3, first);
    void* second[64] = {};
    second[1] = handle(0x21);
    m_svc->AvSetScreenWnd(3, second);
    void* other[64] = {};
    other[0] = handle(0x30);
    m_svc->AvSetScreenWnd(4, other);

    // The latest array of each screen, all 64 places in order.
    QVector<void*> expected(64, nullptr);
    expected[1] = handle(0x21);
    QCOMPARE(svc_test::LastScreenWnds(3), expected);
    QCOMPARE(svc_test::ScreenWndCalls(3), 2);
    QCOMPARE(svc_test::LastScreenWnds(4).at(0), handle(0x30));
    QCOMPARE(svc_test::ScreenWndCalls(4), 1);

    svc_test::ResetVideo();
    QVERIFY(svc_test::LastScreenWnds(3).isEmpty());
    QCOMPARE(svc_test::ScreenWndCalls(3), 0);
}

void tst_AvSeams::channelPrivilege_data()
{
    QTest::addColumn<int>("privilege");

    QTest::newRow("live withdrawn") << 2;
    QTest::newRow("none") << 0;
    QTest::newRow("all") << 0xff;
}

void tst_AvSeams::channelPrivilege()
{
    QFETCH(int, privilege);

    QCOMPARE(svc_test::SetChannelPrivilege(kChn, privilege), int(SVC_ERR_FAILED));     // not started
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    CChannelBean neighbour;
    // Read before the change, so that the last comparison has a reference for the untouched
    // channel.
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(1, 102), neighbour), int(SVC_OK));
    GroupEventRecorder device;
    QCOMPARE(m_svc->AttachServiceEvent(&device, EVENT_GROUP_DEVICE), int(SVC_OK));

    QCOMPARE(svc_test::SetChannelPrivilege(kChn, privilege), int(SVC_OK));
    CChannelBean chn;
    QCOMPARE(m_svc->GetChnInfo(kChn, chn), int(SVC_OK));
    QCOMPARE(chn.nPrivilege, privilege);
    // The notice is delivered apart from the call, so wait for it before detaching the recorder,
    // or the count could miss it.
    QVERIFY(svc_test::WaitForEvents());
    m_svc->DetachServiceEvent(&device, EVENT_GROUP_DEVICE);
    int changed = 0;
    // Other notices of the device group may be recorded too, so only the channel change is
    // counted, and it must come exactly once.
    for (const CEventBean& e : device.Events())
        changed += e.nType == EVENT_CHANNELS_CHANGED ? 1 : 0;
    QCOMPARE(changed, 1);

    // Other channels keep their word.
    CChannelBean after;
    QCOMPARE(m_svc->GetChnInfo(MakeChnId(1, 102), after), int(SVC_OK));
    QCOMPARE(after.nPrivilege, neighbour.nPrivilege);
}

void tst_AvSeams::channelPrivilegeUnknownChannel()
{
    // Without a started service the seam answers SVC_ERR_FAILED, as channelPrivilege shows. The
    // service runs here so that the two lookups, an unknown channel and an unknown device, reach
    // SVC_ERR_NOT_FOUND.
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    QCOMPARE(svc_test::SetChannelPrivilege(MakeChnId(1, 999), 1), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(svc_test::SetChannelPrivilege(MakeChnId(9999, 101), 1), int(SVC_ERR_NOT_FOUND));
}

QTEST_MAIN(tst_AvSeams)
#include "tst_av_seams.moc"
