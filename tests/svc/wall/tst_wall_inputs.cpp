/*
 * Checks how the service lists the local inputs of the decoders, and how it accepts, refuses,
 * stores and announces their modes. The demo site is started before each data row and left after
 * it, so a row can count on inputs that still have their default mode. Edits go in through
 * VideoWallEditConfig and are read back through GetAllImgInModeList, which shows both that an
 * accepted mode is kept and that a refused one changes nothing. The timing that the service
 * proposes for a size is held to the same blanking and clock rules as an edit.
 */
#include "tests/svc/demosite_fixture.h"

#include "svc/observer.h"
#include "svc/resultcode.h"
#include "svc/wall/beans_wall.h"

#include <QtTest>
#include <mutex>

// Input limits and input modes of the decoders' local inputs.
class tst_WallInputs : public QObject, private DemoSiteFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void listsEveryLocalInput();
    void editConfig_data();
    void editConfig();
    void storedModeSurvivesRestartAndIsAnnounced();
    void advanceParam_data();
    void advanceParam();
    void failureInjection();
};

namespace {

// Codes and first parameters of the decoder notices seen.
class DecoderNotices : public IObserver<CEventBean>
{
public:
    // Notices may be delivered on another thread than the one that reads them, so both sides take
    // the mutex. Each one is kept as type/parameter, for example 41/ followed by a channel id.
    void Update(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen << QStringLiteral("%1/%2").arg(e->nType).arg(e->lParam1);
    }
    QStringList Seen()
    {
        // The wait has to come before the lock: with the mutex held, a pending Update() would
        // block and its notice could not arrive.
        svc_test::WaitForEvents();
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }

private:
    std::mutex m_mutex;
    QStringList m_seen;
};

CHN_ID input(int no, DEV_ID dev)
{
    return MakeChnId(no, dev);
}

// A custom 1920 x 1080 mode at 60 with sound timing.
CImgInModeInfo customMode()
{
    // Every rule is met with room to spare: 1920 + 88 + 44 = 2052 is below 2200, 1080 + 4 + 5 =
    // 1089 is below 1125, and 2200 x 1125 x 60 is 148.5 MHz. The rows of editConfig_data can
    // therefore break one rule at a time.
    CImgInModeInfo m;
    m.nChnId = input(201, 301);
    m.nMode = 1;
    m.nWidth = 1920;
    m.nHeight = 1080;
    m.nFrameRate = 60;
    m.nAdvanced = 1;
    m.nHTotal = 2200;
    m.nHFrontPorch = 88;
    m.nHSyncWidth = 44;
    m.nVTotal = 1125;
    m.nVFrontPorch = 4;
    m.nVSyncWidth = 5;
    return m;
}

} // namespace

// Needed for the test data column of this type. The macro specializes a Qt template, so it must
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(CImgInModeInfo)

void tst_WallInputs::init()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), 0);
}

void tst_WallInputs::cleanup()
{
    // A test that stops at a failed check would otherwise hand its injected failures on to the
    // next one.
    svc_test::ClearFailures();
    LeaveDemoSite();
}

void tst_WallInputs::listsEveryLocalInput()
{
    // The order counts too: by device, and by channel number within each device.
    const QList<CHN_ID> expected{input(101, 301), input(102, 301), input(201, 301), input(202, 301),
                                 input(101, 302), input(201, 302), input(202, 302)};
    // The list starts with one element, so the comparison fails if the call appends instead of
    // replacing.
    std::list<CChnInCapInfo> caps{CChnInCapInfo()};
    QCOMPARE(m_svc->GetChnInputCap(caps), 0);
    QList<CHN_ID> capIds;
    for (const CChnInCapInfo& c : caps) {
        capIds << c.nChnId;
        QVERIFY(c.nMinWidth > 0 && c.nMinWidth <= c.nMaxWidth);
        QVERIFY(c.nMinHeight > 0 && c.nMinHeight <= c.nMaxHeight);
        QVERIFY(c.nMaxPixels > 0 && c.nMaxPixelRate > 0);
    }
    QCOMPARE(capIds, expected);

    std::list<CImgInModeInfo> modes{CImgInModeInfo()};
    QCOMPARE(m_svc->GetAllImgInModeList(modes), 0);
    QList<CHN_ID> modeIds;
    for (const CImgInModeInfo& m : modes) {
        modeIds << m.nChnId;
        // An input that was never edited must equal a default record in everything but its
        // channel.
        CImgInModeInfo adaptive;
        adaptive.nChnId = m.nChnId;
        QVERIFY(m == adaptive);
    }
    QCOMPARE(modeIds, expected);
}

void tst_WallInputs::editConfig_data()
{
    QTest::addColumn<CImgInModeInfo>("mode");
    QTest::addColumn<int>("result");

    // Rows that do not begin with m = good build on the row before them, so moving or removing a
    // row can change the ones below.
    const CImgInModeInfo good = customMode();
    QTest::newRow("custom with timing") << good << 0;
    CImgInModeInfo m = good;
    // Totals of 0 would fail the blanking rule, so this row passes only because the timing is not
    // looked at while nAdvanced is 0.
    m.nAdvanced = 0;
    m.nHTotal = m.nVTotal = 0;
    QTest::newRow("custom without timing ignores it") << m << 0;
    m = CImgInModeInfo();
    m.nChnId = input(101, 302);
    QTest::newRow("adaptive on a first-kind input") << m << 0;
    m = good;
    m.nChnId = MakeChnId(1, 301);
    QTest::newRow("a decoder output") << m << int(SVC_ERR_NOT_FOUND);
    m.nChnId = input(999, 301);
    QTest::newRow("unknown channel") << m << int(SVC_ERR_NOT_FOUND);
    m = good;
    m.nMode = 2;
    QTest::newRow("mode 2") << m << int(SVC_ERR_INVALID_PARAM);
    m = good;
    m.nAdvanced = 2;
    QTest::newRow("advanced 2") << m << int(SVC_ERR_INVALID_PARAM);
    m = good;
    // 1082 leaves 2 when divided by 4. The lines still fit, as 1082 + 4 + 5 = 1091 is below 1130,
    // so no other rule can be the cause of the refusal.
    m.nHeight = 1082;
    m.nVTotal = 1130;
    QTest::newRow("height not a multiple of 4") << m << int(SVC_ERR_INVALID_PARAM);
    m = good;
    m.nFrameRate = 24;
    QTest::newRow("rate 24") << m << int(SVC_ERR_INVALID_PARAM);
    // The limits: 3840 x 2160 x 30 pixels per second, 3840 x 2160 pixels.
    m = good;
    // 2560 x 1620 x 60 is 248,832,000, the same as 3840 x 2160 x 30. The timing is switched off
    // because the total of 2200 would be too short for this width.
    m.nWidth = 2560;
    m.nHeight = 1620;
    m.nAdvanced = 0;
    QTest::newRow("pixel rate at the limit") << m << 0;
    // 1624 is the next height that divides by 4, so only the pixel rate can refuse it.
    m.nHeight = 1624;
    QTest::newRow("pixel rate one line above the limit") << m << int(SVC_ERR_INVALID_PARAM);
    m.nWidth = 4096;
    m.nHeight = 2024;
    // At 25 the pixel rate stays below its limit, which leaves the pixel count to decide: 4096 x
    // 2024 = 8,290,304 is under 8,294,400, and 4096 x 2028 = 8,306,688 is over it.
    m.nFrameRate = 25;
    QTest::newRow("pixel count below the limit") << m << 0;
    m.nHeight = 2028;
    QTest::newRow("pixel count above the limit") << m << int(SVC_ERR_INVALID_PARAM);
    m.nWidth = 4100;
    m.nHeight = 1080;
    QTest::newRow("width above the largest") << m << int(SVC_ERR_INVALID_PARAM);
    m.nWidth = 636;
    QTest::newRow("width below the smallest") << m << int(SVC_ERR_INVALID_PARAM);
    m = good;
    // The total must be larger than picture, front porch and sync together: 2052 is refused and
    // 2053 passes.
    m.nHTotal = 1920 + 88 + 44;
    QTest::newRow("horizontal blanking exactly used up") << m << int(SVC_ERR_INVALID_PARAM);
    m.nHTotal += 1;
    QTest::newRow("horizontal blanking one pixel to spare") << m << 0;
    m = good;
    m.nVTotal = 1080 + 4 + 5;
    QTest::newRow("vertical blanking exactly used up") << m << int(SVC_ERR_INVALID_PARAM);
    m = good;
    // The sum would still fit, so it is the 0 itself that is refused.
    m.nVSyncWidth = 0;
    QTest::newRow("sync width 0") << m << int(SVC_ERR_INVALID_PARAM);
    // 2000 x 500 x 25 is exactly 25 MHz: refused; 2004 passes.
    m = good;
    m.nWidth = 1024;
    m.nHeight = 480;
    m.nFrameRate = 25;
    // The blanking fits in both directions, 1156 below 2000 and 489 below 500, so the clock alone
    // decides these rows.
    m.nHTotal = 2000;
    m.nVTotal = 500;
    QTest::newRow("pixel clock exactly 25 MHz") << m << int(SVC_ERR_INVALID_PARAM);
    m.nHTotal = 2004;
    QTest::newRow("pixel clock above 25 MHz") << m << 0;
    // 65536 x 65536 wraps to 0 in 32 bits; in 64 bits it is far above 25 MHz.
    m.nHTotal = 65536;
    m.nVTotal = 65536;
    QTest::newRow("totals whose product overflows 32 bits") << m << 0;
}

void tst_WallInputs::editConfig()
{
    QFETCH(CImgInModeInfo, mode);
    QFETCH(int, result);

    // The service gets a copy, so the comparison below uses the values of the row even if the call
    // writes to its argument.
    CImgInModeInfo sent = mode;
    QCOMPARE(m_svc->VideoWallEditConfig(sent), result);
    std::list<CImgInModeInfo> modes;
    QCOMPARE(m_svc->GetAllImgInModeList(modes), 0);
    bool found = false;
    for (const CImgInModeInfo& m : modes) {
        if (m.nChnId != mode.nChnId)
            continue;
        found = true;
        if (result == 0) {
            QVERIFY(m == mode);
        } else {
            // No earlier edit can have touched this input, so after a refusal it must still hold
            // the default mode.
            CImgInModeInfo untouched;
            untouched.nChnId = m.nChnId;
            QVERIFY(m == untouched);
        }
    }
    // A mode refused as invalid names a real input, which must still be listed. A channel that was
    // not found must not have been added by the attempt.
    QCOMPARE(found, result != int(SVC_ERR_NOT_FOUND));
}

void tst_WallInputs::storedModeSurvivesRestartAndIsAnnounced()
{
    DecoderNotices notices;
    QCOMPARE(m_svc->AttachServiceEvent(&notices, EVENT_GROUP_DECODER), 0);
    CImgInModeInfo mode = customMode();
    QCOMPARE(m_svc->VideoWallEditConfig(mode), 0);
    QCOMPARE(notices.Seen(), QStringList{QStringLiteral("41/%1").arg(mode.nChnId)});
    CImgInModeInfo refused = mode;
    // 1922 leaves 2 when divided by 4. The refused edit must not raise a second notice.
    refused.nWidth = 1922;
    QCOMPARE(m_svc->VideoWallEditConfig(refused), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(notices.Seen().size(), 1);
    // The observer is a local object that the service knows by its address, so it is detached
    // before the restart.
    QCOMPARE(m_svc->DetachServiceEvent(&notices, EVENT_GROUP_DECODER), 0);

    QCOMPARE(Restart(), 0);
    std::list<CImgInModeInfo> modes;
    QCOMPARE(m_svc->GetAllImgInModeList(modes), 0);
    int custom = 0;
    for (const CImgInModeInfo& m : modes) {
        if (m.nMode == 1) {
            ++custom;
            QVERIFY(m == mode);
        }
    }
    // Exactly one custom mode shows that the edit was kept and did not spread to other inputs.
    QCOMPARE(custom, 1);
}

void tst_WallInputs::advanceParam_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("result");

    QTest::newRow("1080p60") << 1920 << 1080 << 60 << 0;
    // At 25 frames a second the totals must multiply to more than 1,000,000, while the picture has
    // only 307,200 pixels. Most of the frame must therefore be blanking.
    QTest::newRow("VGA at 25, widened to pass 25 MHz") << 640 << 480 << 25 << 0;
    // This size lies far above what editConfig accepts: the proposal only requires that each side
    // is from 1 to 65535.
    QTest::newRow("largest size") << 65535 << 65535 << 60 << 0;
    QTest::newRow("rate 24") << 1920 << 1080 << 24 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("no width") << 0 << 1080 << 25 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("negative height") << 1920 << -4 << 25 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("beyond 16 bits") << 65536 << 1080 << 25 << int(SVC_ERR_INVALID_PARAM);
}

void tst_WallInputs::advanceParam()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, rate);
    QFETCH(int, result);

    CImgInModeInfo mode;
    mode.nChnId = input(201, 301);
    mode.nMode = 1;
    mode.nWidth = width;
    mode.nHeight = height;
    mode.nFrameRate = rate;
    QCOMPARE(m_svc->VideoWallGetResolutionAdvanceParam(mode), result);
    QCOMPARE(mode.nWidth, width);
    QCOMPARE(mode.nChnId, input(201, 301));
    if (result != 0) {
        // A refused request leaves the total at the 0 it came with.
        QCOMPARE(mode.nHTotal, 0);
        return;
    }
    // The timing meets the rules that the store applies.
    QVERIFY(mode.nHFrontPorch > 0 && mode.nHSyncWidth > 0 && mode.nVFrontPorch > 0 && mode.nVSyncWidth > 0);
    QVERIFY(qint64(mode.nHFrontPorch) + mode.nHSyncWidth + width < mode.nHTotal);
    QVERIFY(qint64(mode.nVFrontPorch) + mode.nVSyncWidth + height < mode.nVTotal);
    // The product is taken in 64 bits, because for the largest size the two totals alone exceed 32
    // bits.
    QVERIFY(qint64(mode.nHTotal) * mode.nVTotal * rate > 25000000);
}

void tst_WallInputs::failureInjection()
{
    svc_test::FailOperation("VideoWallEditConfig", 1);
    CImgInModeInfo mode = customMode();
    QCOMPARE(m_svc->VideoWallEditConfig(mode), 1);
    svc_test::FailOperation("GetAllImgInModeList", 1);
    std::list<CImgInModeInfo> modes{CImgInModeInfo()};
    QCOMPARE(m_svc->GetAllImgInModeList(modes), 1);
    QVERIFY(modes.empty());
    svc_test::FailOperation("GetChnInputCap", 1);
    std::list<CChnInCapInfo> caps{CChnInCapInfo()};
    QCOMPARE(m_svc->GetChnInputCap(caps), 1);
    QVERIFY(caps.empty());
    svc_test::FailOperation("VideoWallGetResolutionAdvanceParam", 1);
    CImgInModeInfo timing = customMode();
    // Set to 0 so that a timing filled in despite the failure would be noticed.
    timing.nHTotal = 0;
    QCOMPARE(m_svc->VideoWallGetResolutionAdvanceParam(timing), 1);
    QCOMPARE(timing.nHTotal, 0);
    // The list call was set to fail above, so the failures are cleared before it is used to show
    // that the failed edit stored nothing.
    svc_test::ClearFailures();
    QCOMPARE(m_svc->GetAllImgInModeList(modes), 0);
    for (const CImgInModeInfo& m : modes)
        QCOMPARE(m.nMode, 0);
}

QTEST_GUILESS_MAIN(tst_WallInputs)
#include "tst_wall_inputs.moc"
