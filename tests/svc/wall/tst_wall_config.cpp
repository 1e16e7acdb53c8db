// Wall configuration in the service: adding and editing walls with their
// checks (name, size limit, formats, custom timing, bindings), an edit that
// fails leaving the wall as it was, deleting walls, decoder capabilities,
// output capabilities and timings, channel binding state, output locating,
// operator wall groups, the notices of each change and what survives a
// restart.

#include "tests/svc/demosite_fixture.h"

#include "svc/observer.h"
#include "svc/servicemanager.h"
#include "svc/wall/beans_wall.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QtTest>

#include <cstring>
#include <mutex>

namespace {

// "group/code/p1/p2" of every notice seen.
class Recorder : public IObserver<CEventBean>
{
public:
    // The group is a label put in front of each text; it selects nothing. Which events arrive is
    // settled by the group given to AttachServiceEvent, so a recorder has to be attached to the
    // same group it was built with, or its texts start with the wrong number.
    explicit Recorder(tagEventGroup group) : m_group(group) {}
    // Turns the event into text on the spot and keeps nothing else of it, so neither the event nor
    // a list it points to is needed once the call returns.
    void Update(CEventBean* e) override
    {
        // Code 49 carries its windows' ids in a list.
        QString first = QString::number(e->lParam1);
        // For this type lParam1 is a pointer to the list, cast to a number. The cast back is valid
        // for this type alone, hence the test on nType first; a zero pointer is not followed and
        // stays "0". Windows 2 and 3 of wall 2 become "2@2+3@2".
        if (e->nType == EVENT_WALL_WNDS_CHANGED && e->lParam1 != 0) {
            QStringList ids;
            for (const CEventRes& r : *reinterpret_cast<const std::list<CEventRes>*>(e->lParam1))
                ids << QStringLiteral("%1@%2").arg(r.lId).arg(r.lWallId);
            first = ids.join(QLatin1Char('+'));
        }
        // The lock is taken after the id text is ready and guards m_seen alone. Ids joined with
        // '@' and '+' hold no '%', so the later arg() calls cannot mistake a part of them for a
        // placeholder.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen << QStringLiteral("%1/%2/%3/%4").arg(m_group).arg(e->nType).arg(first).arg(e->lParam2);
    }
    // Gives back a copy, so the caller compares it without holding the lock. The wait comes before
    // the lock because Update needs the same mutex: waiting with it held could block the very
    // notice that is waited for.
    QStringList Seen()
    {
        svc_test::WaitForEvents();
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }
    // Waits first for the same reason as Seen(), and so that a notice still on its way is not
    // recorded after the list was emptied and counted for the next step.
    void Clear()
    {
        svc_test::WaitForEvents();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.clear();
    }
    // Printed as a number: 7 for walls and 2 for decoders in the texts the tests expect.
    tagEventGroup m_group;

private:
    // Guards m_seen, which Update fills while the test reads or clears it.
    std::mutex m_mutex;
    QStringList m_seen;
};

// Builds the id of a decoder output from its number and its device. It does not look the output
// up, so Out(77, 301) serves as an output the site does not know.
CHN_ID Out(int no, DEV_ID dev)
{
    return MakeChnId(no, dev);
}

// Sets the channel and leaves lDevId at its default. Text() prints lDevId too, so a test that
// compares a sent wall with a stored one also requires both to agree on the device of each
// binding.
CVideoWallBindInfo Bind(CHN_ID chn)
{
    CVideoWallBindInfo b;
    b.lChnId = chn;
    return b;
}

// A 1 x 2 decoder wall on outputs 1 and 2 of decoder 301 at 1080p60.
CVideoWallInfo BaseWall()
{
    CVideoWallInfo w;
    // Stands for "not stored yet". A successful add writes the new id into the same object, which
    // is why the tests read w.lWallId after the call.
    w.lWallId = -1;
    w.nType = VIDEOWALL_TYPE_DECODER;
    w.strName = "Lobby Wall";
    w.nRows = 1;
    w.nColumns = 2;
    w.nVideoFmt = 20;
    // The keys are screen numbers counted from 1 up to rows x columns, here 1 and 2. No lDevId is
    // set for the wall; the service takes the decoder from the bindings.
    w.mapBind[1] = Bind(Out(1, 301));
    w.mapBind[2] = Bind(Out(2, 301));
    return w;
}

// An RXC wall of rows x columns on decoder 302 without bindings.
CVideoWallInfo RxcWall(int rows, int columns)
{
    // Names its unit in lDevId since there are no bindings to tell it. Decoder 302 has limits of
    // its own: three walls and 16 screens a wall, see decoderCapability_data().
    CVideoWallInfo w;
    w.nType = VIDEOWALL_TYPE_RXC;
    w.lDevId = 302;
    w.strName = "Unit Wall";
    w.nRows = rows;
    w.nColumns = columns;
    w.nVideoFmt = 20;
    return w;
}

// A single screen without a binding, so the format text is judged by the rules for custom formats
// and not by the limits of some output. Tests that want those limits add a binding to the result.
CVideoWallInfo CustomWall(const char* format)
{
    CVideoWallInfo w = RxcWall(1, 1);
    w.nVideoFmt = VIDEO_FMT_CUSTOM;
    w.stCustom.strFormat = format;
    return w;
}

// The smallest totals that hold these parts are 1920 + 48 + 32 = 2000 across and 1080 + 3 + 5 =
// 1088 down. The pixel clock is hTotal x vTotal x 60, so the two parameters steer both the check
// of the sums and that of the clock.
CVideoWallInfo AdvancedWall(int hTotal, int vTotal)
{
    CVideoWallInfo w = CustomWall("1920x1080@60");
    w.stCustom.nAdvanced = 1;
    w.stCustom.nHTotal = hTotal;
    w.stCustom.nVTotal = vTotal;
    w.stCustom.nHFrontPorch = 48;
    w.stCustom.nHSyncWidth = 32;
    w.stCustom.nVFrontPorch = 3;
    w.stCustom.nVSyncWidth = 5;
    w.stCustom.nHSyncPolarity = 1;
    return w;
}

// The fields a stored wall keeps, as one text.
QString Text(const CVideoWallInfo& w)
{
    // Used to compare walls: a difference shows up in the test log as two readable lines. A new
    // field of a stored wall has to be added here, or the add, edit and restart tests will not
    // notice when it is lost.
    QStringList binds;
    for (const auto& b : w.mapBind)
        binds << QStringLiteral("%1=%2/%3").arg(b.first).arg(b.second.lChnId).arg(b.second.lDevId);
    QStringList fmts;
    for (const auto& f : w.mapScreenFmt)
        fmts << QStringLiteral("%1=%2").arg(f.first).arg(f.second);
    const CVideoWallCustomOutputInfo& c = w.stCustom;
    // Each arg() fills the lowest numbered placeholder left, so the order of the calls below is
    // the order of the numbers. Column widths and row heights enter by their count, not by their
    // values: {1920, 1280} and {1280, 1920} give the same text.
    return QStringLiteral("%1|%2|%3|%4|%5x%6|%7|%8|%9|[%10] adv %11 %12,%13,%14,%15,%16,%17,%18,%19|%20x%21 %22x%23|%24|%25")
        .arg(w.lWallId)
        .arg(w.nType)
        .arg(w.lDevId)
        .arg(QString::fromStdString(w.strName))
        .arg(w.nRows)
        .arg(w.nColumns)
        .arg(w.nVideoFmt)
        .arg(binds.join(QLatin1Char(',')))
        .arg(fmts.join(QLatin1Char(',')))
        .arg(QString::fromStdString(c.strFormat))
        .arg(c.nAdvanced)
        .arg(c.nHTotal)
        .arg(c.nHFrontPorch)
        .arg(c.nHSyncWidth)
        .arg(c.nHSyncPolarity)
        .arg(c.nVTotal)
        .arg(c.nVFrontPorch)
        .arg(c.nVSyncWidth)
        .arg(c.nVSyncPolarity)
        .arg(w.szScreen.width())
        .arg(w.szScreen.height())
        .arg(w.szScreenLast.width())
        .arg(w.szScreenLast.height())
        .arg(w.nSizeSet)
        .arg(QStringLiteral("%1/%2").arg(w.lstColWidth.size()).arg(w.lstRowHeight.size()));
}

// One entry with the text "PAVONA"; nOsdCount says how many entries of the array count. The
// parameter switches the entry on or off, and outputLocating() uses that to tell a stored entry
// from a refused one.
tagOsdContent LocatingContent(int enable)
{
    tagOsdContent c;
    c.nOsdCount = 1;
    c.arrItem[0].nOsdEnable = enable;
    c.arrItem[0].nItemFlag = 1;
    c.arrItem[0].nOsdKind = OSD_KIND_OUTPUT_LOCATING;
    std::strcpy(c.arrItem[0].szOsdText, "PAVONA");
    return c;
}

} // namespace

// Lets a CVideoWallInfo be a column of a data table and be fetched with QFETCH. It has to stand at
// global scope, after the type is complete and before its first use in addColumn.
Q_DECLARE_METATYPE(CVideoWallInfo)

class tst_WallConfig : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function, and around each row of one
    // that has a _data() slot. So a test can add, edit or delete walls without the next row seeing
    // it.
    void init();
    void cleanup();

    void addWall_data();
    void addWall();
    void addWallNotices();
    void unitWallLimit();
    void editWall_data();
    void editWall();
    void editDropsWindowsOffTheWall();
    void editKeepsOperatorWallGroup();
    void editFollowsTheBoundDecoder();
    void deleteWalls();
    void deletedWallIdNotReused();
    void checkWallExist_data();
    void checkWallExist();
    void channelStatus_data();
    void channelStatus();
    void wallsOfDevices();
    void decoderCapability_data();
    void decoderCapability();
    void outputCapsAndTiming();
    void outputLocating();
    void operatorGroups();
    void survivesRestart();
    void storeFromBeforeWallConfigMigrates();
    void siteFileDecoderKeys_data();
    void siteFileDecoderKeys();

private:
    // Members of the test object, which lives through the whole run: what one test recorded is
    // still there when the next begins. A test that wants notices attaches them itself, after the
    // start.
    Recorder m_wallNotices{EVENT_GROUP_WALL};
    Recorder m_decoderNotices{EVENT_GROUP_DECODER};
};

// Starts the service on the demo site for each test. The recorders are emptied here because they
// still hold the notices of the test before.
void tst_WallConfig::init()
{
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), 0);
    m_wallNotices.Clear();
    m_decoderNotices.Clear();
}

void tst_WallConfig::cleanup()
{
    // Detaches both recorders whether or not the test attached them, so a test that ends early on
    // a failed check leaves no observer behind. The results are ignored for that reason. It comes
    // before LeaveDemoSite(), while the service is still there to detach from.
    if (m_svc) {
        m_svc->DetachServiceEvent(&m_wallNotices, EVENT_GROUP_WALL);
        m_svc->DetachServiceEvent(&m_decoderNotices, EVENT_GROUP_DECODER);
    }
    LeaveDemoSite();
}

// Each row is a wall and the code its add returns: 0 stored, 2 invalid value, 14 over a limit,
// 2033 name taken. One variable w runs through the rows and keeps its changes until it is assigned
// afresh, so moving a row can change what the rows after it test.
void tst_WallConfig::addWall_data()
{
    QTest::addColumn<CVideoWallInfo>("wall");
    QTest::addColumn<int>("code");

    QTest::newRow("decoder wall") << BaseWall() << 0;
    CVideoWallInfo w = BaseWall();
    w.strName = "";
    QTest::newRow("empty name") << w << 2;
    w.strName = "   ";
    QTest::newRow("blank name") << w << 2;
    w.strName = std::string(20, 'a');
    QTest::newRow("name of 20") << w << 0;
    w.strName = std::string(21, 'a');
    QTest::newRow("name of 21") << w << 2;
    // The name of wall 1 of the demo site. A taken name has its own code, apart from the 2 of a
    // name that is blank or too long.
    w.strName = "Main Wall";
    QTest::newRow("name taken") << w << 2033;
    w = BaseWall();
    w.nType = 4;
    QTest::newRow("unknown kind") << w << 2;
    w = BaseWall();
    w.nRows = 0;
    QTest::newRow("no rows") << w << 2;
    // Takes the size from the unit helper but clears the device, as a decoder wall does not have
    // to name one. The add must then choose it: addWall() asks for lDevId > 0.
    w = RxcWall(8, 8);
    w.nType = VIDEOWALL_TYPE_DECODER;
    w.lDevId = 0;
    QTest::newRow("8 x 8 at the limit") << w << 0;
    // The limit here is 8 rows and 8 columns. The limit on screens is 0 for the installation and
    // does not count, or the 64 screens of the row before would be refused.
    w.nRows = 9;
    QTest::newRow("9 rows beyond the limit") << w << 14;
    QTest::newRow("unit: 4 x 4 of 16 screens") << RxcWall(4, 4) << 0;
    QTest::newRow("unit: 4 x 5 beyond 16 screens") << RxcWall(4, 5) << 14;
    // 302 reports at most 8 columns, yet 16 in a row pass: for a unit with a limit on screens the
    // product decides. 1 x 16 is 16 screens and fits, 1 x 17 is one too many.
    QTest::newRow("unit: 1 x 16") << RxcWall(1, 16) << 0;
    QTest::newRow("unit: 1 x 17") << RxcWall(1, 17) << 14;
    // Device 101 has cameras and is no decoder, which is an invalid value (2), not a missing
    // object (8).
    w = RxcWall(1, 1);
    w.lDevId = 101;
    QTest::newRow("unit that is no decoder") << w << 2;
    w = BaseWall();
    // The decoders of the site offer 14, 18 and 20, and 302 also 25; 7 is in none of these lists.
    w.nVideoFmt = 7;
    QTest::newRow("format not offered") << w << 2;
    w.nVideoFmt = VIDEO_FMT_NONE;
    QTest::newRow("no format") << w << 0;
    // Custom formats depend on the capability for the wall, not on the text alone: the same text
    // is taken a row later on an RXC wall of unit 302.
    w.nVideoFmt = VIDEO_FMT_CUSTOM;
    w.stCustom.strFormat = "1920x1080@60";
    QTest::newRow("custom where the decoder has none") << w << 2;
    QTest::newRow("custom") << CustomWall("1920x1080@60") << 0;
    QTest::newRow("custom written W*H/R") << CustomWall("1280*720/30") << 0;
    // 1922 / 4 leaves a remainder of 2, so the width is refused although it lies within the size
    // limits.
    QTest::newRow("custom not a multiple of 4") << CustomWall("1922x1080@60") << 2;
    QTest::newRow("custom rate 24") << CustomWall("1920x1080@24") << 2;
    QTest::newRow("custom text cut short") << CustomWall("1920x1080") << 2;
    QTest::newRow("custom text empty") << CustomWall("") << 2;
    // The number does not fit 32 bits. It must be refused as it stands and not be wrapped into
    // some smaller width that might pass.
    QTest::newRow("custom digits beyond 32 bits") << CustomWall("99999999999x1080@60") << 2;
    // Output 9 of decoder 302 takes a width of 1920 and a bandwidth of 138240000, as
    // outputCapsAndTiming() checks. 2560 x 1440 x 30 is 110592000 and would fit the bandwidth; the
    // width of 2560 is what fails.
    w = CustomWall("2560x1440@30");
    w.mapBind[1] = Bind(Out(9, 302));
    QTest::newRow("custom beyond the bound output") << w << 2;
    // 1920 x 1200 x 60 is 138240000, exactly the bandwidth of the output, and 1920 is exactly its
    // width. Both limits are inclusive.
    w.stCustom.strFormat = "1920x1200@60";
    QTest::newRow("custom at the bound output's limits") << w << 0;
    // 2500 x 1100 x 60 is 165000000, the highest clock allowed. One more line makes it 165150000,
    // and the next row is refused.
    QTest::newRow("timing 165 MHz exactly") << AdvancedWall(2500, 1100) << 0;
    QTest::newRow("timing above 165 MHz") << AdvancedWall(2500, 1101) << 2;
    // The clock is 1999 x 1375 x 60 = 164917500 and passes, so this row fails through the sums
    // alone: 1999 is one less than the 2000 that the picture, front porch and sync need.
    QTest::newRow("timing sums above the totals") << AdvancedWall(1999, 1375) << 2;
    // 60 x 2000 x 36625 is 100032704 (inside the clock range) in 32 bits.
    QTest::newRow("timing wrapping 32 bits") << AdvancedWall(2000, 36625) << 2;
    // A wall of 1 x 2 has screens 1 and 2, so a binding for screen 3 has no place on it.
    w = BaseWall();
    w.mapBind[3] = Bind(Out(3, 301));
    QTest::newRow("binding off the wall") << w << 2;
    w = BaseWall();
    w.mapBind[2] = Bind(MakeChnId(1, 101));
    QTest::newRow("binding a camera") << w << 2;
    // An output may appear once within a wall. Between walls it may be shared: BaseWall() itself
    // uses output 1 of decoder 301, which wall 1 of the site already binds, and is still added.
    w = BaseWall();
    w.mapBind[2] = Bind(Out(1, 301));
    QTest::newRow("one output twice") << w << 2;
    w = BaseWall();
    w.mapBind[2] = Bind(Out(77, 301));
    QTest::newRow("unknown output") << w << 2;
    // An RXC wall belongs to the unit in lDevId, here 302, and can be bound to outputs of that
    // unit only.
    w = RxcWall(1, 2);
    w.mapBind[1] = Bind(Out(1, 301));
    QTest::newRow("unit wall on another decoder's output") << w << 2;
    // Output 4 of decoder 301 offers 14 and 20 but not 18. The wall's format counts for each
    // screen that has none of its own, so one such output is enough to refuse the wall.
    w = BaseWall();
    w.nVideoFmt = 18;
    w.mapBind[2] = Bind(Out(4, 301));
    QTest::newRow("output that cannot drive the format") << w << 2;
    // The screen's own format goes before the wall's. Screen 2 now runs at 20, which output 4 can
    // drive, while screen 1 stays at 18.
    w.mapScreenFmt[2] = 20;
    QTest::newRow("screen format the output drives") << w << 0;
    w.mapScreenFmt[3] = 20;
    QTest::newRow("screen format off the wall") << w << 2;
    w = BaseWall();
    w.mapScreenFmt[1] = 100;
    QTest::newRow("screen format not in the table") << w << 2;
    w = BaseWall();
    // A list of widths needs one entry per column, none of them 0; two columns with one width are
    // refused. The last row fits: two widths for two columns and one height for one row.
    w.lstColWidth = {1920};
    QTest::newRow("column widths short") << w << 2;
    w.lstColWidth = {1920, 0};
    QTest::newRow("column width 0") << w << 2;
    w.lstColWidth = {1920, 1920};
    w.lstRowHeight = {1080};
    w.nSizeSet = 1;
    QTest::newRow("pixel sizes") << w << 0;
}

void tst_WallConfig::addWall()
{
    QFETCH(CVideoWallInfo, wall);
    QFETCH(int, code);
    std::list<CVideoWallInfo> before;
    QCOMPARE(m_svc->VideoWallGetList(before), 0);
    // The add writes into its argument, so a copy is sent and the fetched wall stays as the
    // reference.
    CVideoWallInfo sent = wall;
    QCOMPARE(m_svc->VideoWallAddWall(sent), code);
    std::list<CVideoWallInfo> after;
    QCOMPARE(m_svc->VideoWallGetList(after), 0);
    // A refused add must leave no trace on either side: the list keeps its length and the caller's
    // object comes back unchanged, without an id or a device filled in.
    if (code != 0) {
        QCOMPARE(after.size(), before.size());
        QCOMPARE(Text(sent), Text(wall));
        return;
    }
    QCOMPARE(after.size(), before.size() + 1);
    // The site brings walls 1 to 3. The device must be set even in rows that sent none, such as
    // the 8 x 8 decoder wall.
    QVERIFY(sent.lWallId > 3);
    QVERIFY(sent.lDevId > 0);
    CVideoWallInfo stored;
    QCOMPARE(m_svc->VideoWallGetWall(sent.lWallId, stored), 0);
    QCOMPARE(Text(stored), Text(sent));
    // The list gives the new wall last.
    QCOMPARE(after.back().lWallId, sent.lWallId);
}

void tst_WallConfig::addWallNotices()
{
    QCOMPARE(m_svc->AttachServiceEvent(&m_wallNotices, EVENT_GROUP_WALL), 0);
    QCOMPARE(m_svc->AttachServiceEvent(&m_decoderNotices, EVENT_GROUP_DECODER), 0);
    CVideoWallInfo w = BaseWall();
    QCOMPARE(m_svc->VideoWallAddWall(w), 0);
    // The last number tells the change: 0 added, 1 deleted, 2 edited. The same code 45 is expected
    // with 1 in deleteWalls() and with 2 in editWall().
    QCOMPARE(m_wallNotices.Seen(), QStringList{QStringLiteral("7/45/%1/0").arg(w.lWallId)});
    // One notice for decoder 301, although two of its outputs were bound.
    QCOMPARE(m_decoderNotices.Seen(), QStringList{QStringLiteral("2/40/301/0")});
    // A refused add tells nobody.
    CVideoWallInfo bad = BaseWall();
    // Same name as the wall just added, hence 2033. The counts after it stay at one because Seen()
    // has waited for late notices.
    QCOMPARE(m_svc->VideoWallAddWall(bad), 2033);
    QCOMPARE(m_wallNotices.Seen().size(), 1);
    QCOMPARE(m_decoderNotices.Seen().size(), 1);
}

void tst_WallConfig::unitWallLimit()
{
    QCOMPARE(m_svc->AttachServiceEvent(&m_decoderNotices, EVENT_GROUP_DECODER), 0);
    // Decoder 302 carries wall 2 and takes three.
    CVideoWallInfo w = RxcWall(1, 1);
    QCOMPARE(m_svc->VideoWallAddWall(w), 0);
    // The unit's count of walls changed, although the wall binds no screen.
    QCOMPARE(m_decoderNotices.Seen(), QStringList{QStringLiteral("2/40/302/0")});
    // w is replaced for the next wall, so the id is kept here for the delete at the end.
    const qint64 first = w.lWallId;
    w = RxcWall(1, 1);
    w.strName = "Unit Wall 2";
    QCOMPARE(m_svc->VideoWallAddWall(w), 0);
    QCOMPARE(m_svc->VideoWallGetDevWallNum(302), 3);
    w = RxcWall(1, 1);
    w.strName = "Unit Wall 3";
    // The limit on walls of a unit uses the same code 14 as the limit on size. The refused add
    // neither raises the count nor sends a decoder notice.
    QCOMPARE(m_svc->VideoWallAddWall(w), 14);
    QCOMPARE(m_svc->VideoWallGetDevWallNum(302), 3);
    QCOMPARE(m_decoderNotices.Seen().size(), 2);
    // Deleting one frees the unit again, and says so.
    std::list<CBatchTaskResult> items(1);
    items.front().lId = first;
    QCOMPARE(m_svc->VideoWallDelWall(items), 0);
    QCOMPARE(m_svc->VideoWallGetDevWallNum(302), 2);
    QCOMPARE(m_decoderNotices.Seen().size(), 3);
    QCOMPARE(m_decoderNotices.Seen().last(), QStringLiteral("2/40/302/0"));
}

// "change" is a keyword that editWall() turns into a change of the wall read from the service. A
// new keyword needs its branch there, or the wall is sent back as it was.
void tst_WallConfig::editWall_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("code");
    QTest::newRow("rename") << qint64(1) << "name" << 0;
    QTest::newRow("rebind and screen format") << qint64(1) << "rebind" << 0;
    QTest::newRow("unknown wall") << qint64(99) << "name" << 8;
    QTest::newRow("another kind") << qint64(1) << "kind" << 2;
    QTest::newRow("size beyond the limit") << qint64(1) << "size" << 14;
    QTest::newRow("binding a camera") << qint64(1) << "camera" << 2;
    QTest::newRow("name of another wall") << qint64(1) << "taken" << 2033;
    QTest::newRow("unit stays") << qint64(2) << "unit" << 0;
}

void tst_WallConfig::editWall()
{
    QFETCH(qint64, wallId);
    QFETCH(QString, change);
    QFETCH(int, code);
    CVideoWallInfo before;
    // The result is not checked, because wall 99 does not exist and the read is meant to fail for
    // it. Its id and kind are filled in below so that the edit is refused for the unknown id.
    m_svc->VideoWallGetWall(wallId, before);
    CVideoWallInfo w = before;
    w.lWallId = wallId;
    w.nType = wallId == 99 ? 0 : before.nType;
    if (change == QLatin1String("name") || change == QLatin1String("unit"))
        w.strName = "Renamed";
    if (change == QLatin1String("unit"))
        w.lDevId = 301;
    if (change == QLatin1String("rebind")) {
        // Outputs 1 and 4 are set on screens 4 and 1 within one edit, since the wall is checked as
        // a whole and an output on two of its screens is refused. The format for screen 3 goes in
        // with the same edit.
        w.mapBind.erase(4);
        w.mapBind[1] = Bind(Out(4, 301));
        w.mapBind[4] = Bind(Out(1, 301));
        w.mapScreenFmt[3] = 18;
    }
    if (change == QLatin1String("kind"))
        w.nType = VIDEOWALL_TYPE_KVM;
    // Nine columns are one more than the decoder wall may have, which gives the code 14 of a limit
    // and not 2.
    if (change == QLatin1String("size"))
        w.nColumns = 9;
    if (change == QLatin1String("camera"))
        w.mapBind[2] = Bind(MakeChnId(2, 101));
    if (change == QLatin1String("taken"))
        w.strName = "Large Wall";
    // Attached just before the edit, so whatever is recorded comes from the edit itself.
    QCOMPARE(m_svc->AttachServiceEvent(&m_wallNotices, EVENT_GROUP_WALL), 0);
    std::list<CVideoWallSceneWndBean> wndsBefore;
    m_svc->VideoWallGetSceneWndList(wallId, wndsBefore);
    QCOMPARE(m_svc->VideoWallEditWall(w), code);
    CVideoWallInfo after;
    const int read = m_svc->VideoWallGetWall(wallId, after);
    if (code != 0) {
        // A refused edit leaves the wall (and its windows) as they were.
        QCOMPARE(read, wallId == 99 ? 8 : 0);
        // For wall 99 neither read finds a wall, so this compares two walls that were never
        // filled.
        QCOMPARE(Text(after), Text(before));
        QVERIFY(m_wallNotices.Seen().isEmpty());
        return;
    }
    // The edit also writes back into w. In the "unit" row w went in with device 301 and the stored
    // wall has 302; the texts agree only because w was corrected to 302.
    QCOMPARE(Text(after), Text(w));
    QCOMPARE(after.strName, change == QLatin1String("rebind") ? before.strName : std::string("Renamed"));
    if (change == QLatin1String("unit"))
        QCOMPARE(after.lDevId, DEV_ID(302));
    if (change == QLatin1String("rebind")) {
        QCOMPARE(after.mapBind.at(1).lChnId, Out(4, 301));
        QCOMPARE(after.mapBind.count(4), size_t(1));
        QCOMPARE(after.mapScreenFmt.at(3), 18);
    }
    std::list<CVideoWallSceneWndBean> wndsAfter;
    m_svc->VideoWallGetSceneWndList(wallId, wndsAfter);
    // None of the successful rows changes the size of the wall, so no window may get lost.
    QCOMPARE(wndsAfter.size(), wndsBefore.size());
    QCOMPARE(m_wallNotices.Seen(), QStringList{QStringLiteral("7/45/%1/2").arg(wallId)});
}

void tst_WallConfig::editDropsWindowsOffTheWall()
{
    // The 3 x 3 wall 2 shrinks to 2 x 2: windows 2 and 3 lie off it.
    CVideoWallInfo w;
    QCOMPARE(m_svc->VideoWallGetWall(2, w), 0);
    w.nRows = 2;
    w.nColumns = 2;
    // With 2 x 2 the wall has four screens. Bindings left on 5 to 9 would lie off it and the edit
    // would be refused with 2.
    for (qint64 screen = 5; screen <= 9; ++screen)
        w.mapBind.erase(screen);
    QCOMPARE(m_svc->AttachServiceEvent(&m_wallNotices, EVENT_GROUP_WALL), 0);
    QCOMPARE(m_svc->VideoWallEditWall(w), 0);
    std::list<CVideoWallSceneWndBean> wnds;
    QCOMPARE(m_svc->VideoWallGetSceneWndList(2, wnds), 0);
    QCOMPARE(wnds.size(), size_t(1));
    QCOMPARE(wnds.front().m_nWndId, 1);
    // The windows' notice comes first, then the wall's, and the order is part of the check. The
    // first names windows 2 and 3, each with its wall; both removals share one notice.
    QCOMPARE(m_wallNotices.Seen(), (QStringList{QStringLiteral("7/49/2@2+3@2/1"), QStringLiteral("7/45/2/2")}));
}

// A wall's group is set through AvAddChnsByOrg(), as operatorGroups() does. Writing the wall again
// under a new name must not take it out of group 5.
void tst_WallConfig::editKeepsOperatorWallGroup()
{
    qint64 group = 0;
    QCOMPARE(m_svc->VideoWallGetKVMGroup(3, group), 0);
    QCOMPARE(group, qint64(5));
    CVideoWallInfo w;
    QCOMPARE(m_svc->VideoWallGetWall(3, w), 0);
    w.strName = "Operator Wall B";
    QCOMPARE(m_svc->VideoWallEditWall(w), 0);
    QCOMPARE(m_svc->VideoWallGetKVMGroup(3, group), 0);
    QCOMPARE(group, qint64(5));
}

void tst_WallConfig::editFollowsTheBoundDecoder()
{
    // Added without bindings, the wall sits on the first decoder (301).
    CVideoWallInfo w = BaseWall();
    w.mapBind.clear();
    QCOMPARE(m_svc->VideoWallAddWall(w), 0);
    QCOMPARE(w.lDevId, DEV_ID(301));
    // The count before the edit: wall 2 alone is on decoder 302. After the edit it must be two,
    // which shows that the wall moved in the service's count and not just in the returned object.
    QCOMPARE(m_svc->VideoWallGetDevWallNum(302), 1);
    // Bound to outputs of decoder 302 only, it is 302's wall.
    w.mapBind[1] = Bind(Out(5, 302));
    w.mapBind[2] = Bind(Out(6, 302));
    QCOMPARE(m_svc->VideoWallEditWall(w), 0);
    QCOMPARE(w.lDevId, DEV_ID(302));
    // The edit corrected w; reading the wall again shows that the store has the new decoder as
    // well. This copy then carries on with the next edit.
    CVideoWallInfo stored;
    QCOMPARE(m_svc->VideoWallGetWall(w.lWallId, stored), 0);
    QCOMPARE(stored.lDevId, DEV_ID(302));
    QCOMPARE(m_svc->VideoWallGetDevWallNum(302), 2);
    // A decoder that still drives one of the screens stays.
    stored.mapBind[2] = Bind(Out(3, 301));
    QCOMPARE(m_svc->VideoWallEditWall(stored), 0);
    QCOMPARE(stored.lDevId, DEV_ID(302));
}

void tst_WallConfig::deleteWalls()
{
    QCOMPARE(m_svc->AttachServiceEvent(&m_wallNotices, EVENT_GROUP_WALL), 0);
    QCOMPARE(m_svc->AttachServiceEvent(&m_decoderNotices, EVENT_GROUP_DECODER), 0);
    // Three items with one id unknown and one given twice. They are handled in order: the first
    // takes wall 1 away, so the third finds nothing and gets the same 8 as the unknown id.
    std::list<CBatchTaskResult> items(3);
    auto it = items.begin();
    (it++)->lId = 1;
    (it++)->lId = 99;
    it->lId = 1;
    // The call returns 0 even when items fail. What became of each wall is in its nResult, so a
    // caller has to look there.
    QCOMPARE(m_svc->VideoWallDelWall(items), 0);
    QList<int> codes;
    for (const CBatchTaskResult& i : items)
        codes << i.nResult;
    QCOMPARE(codes, (QList<int>{0, 8, 8}));
    CVideoWallInfo gone;
    QCOMPARE(m_svc->VideoWallGetWall(1, gone), 8);
    // Starts at -1 so that a 0 must have been written by the call. The output was taken by wall 1
    // and is free once that wall is gone.
    int status = -1;
    QCOMPARE(m_svc->DevGetChannelStatus(Out(1, 301), 0, status), 0);
    QCOMPARE(status, 0);
    QCOMPARE(m_svc->VideoWallGetDevWallNum(301), 1);
    // One notice for the one wall that went; the two failed items add none. The decoder is told
    // too, as it now carries one wall less.
    QCOMPARE(m_wallNotices.Seen(), QStringList{QStringLiteral("7/45/1/1")});
    QCOMPARE(m_decoderNotices.Seen(), QStringList{QStringLiteral("2/40/301/0")});
    // Deleting nothing known changes nothing.
    std::list<CBatchTaskResult> none(1);
    none.front().lId = 1;
    QCOMPARE(m_svc->VideoWallDelWall(none), 0);
    QCOMPARE(none.front().nResult, 8);
    QCOMPARE(m_wallNotices.Seen().size(), 1);
}

// Deletes the newest wall each time before adding again. An id worked out as the highest stored
// one plus 1 would come out the same again, whereas the ids expected here are first, first + 1
// and, across a restart, first + 2.
void tst_WallConfig::deletedWallIdNotReused()
{
    CVideoWallInfo w = BaseWall();
    QCOMPARE(m_svc->VideoWallAddWall(w), 0);
    const qint64 first = w.lWallId;
    std::list<CBatchTaskResult> items(1);
    items.front().lId = first;
    QCOMPARE(m_svc->VideoWallDelWall(items), 0);
    QCOMPARE(items.front().nResult, 0);

    w = BaseWall();
    QCOMPARE(m_svc->VideoWallAddWall(w), 0);
    QCOMPARE(w.lWallId, first + 1);
    items.front().lId = w.lWallId;
    QCOMPARE(m_svc->VideoWallDelWall(items), 0);
    // Also not after a restart.
    QCOMPARE(Restart(), 0);
    w = BaseWall();
    QCOMPARE(m_svc->VideoWallAddWall(w), 0);
    QCOMPARE(w.lWallId, first + 2);
}

// Code 8 means there is no such wall, 2 that the wall exists but is of another kind. The id -1 of
// a wall not yet stored counts as no wall.
void tst_WallConfig::checkWallExist_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::newRow("decoder wall") << qint64(1) << 0 << 0;
    QTest::newRow("operator wall") << qint64(3) << 3 << 0;
    QTest::newRow("wrong kind") << qint64(1) << 1 << 2;
    QTest::newRow("unknown") << qint64(99) << 0 << 8;
    QTest::newRow("no wall") << qint64(-1) << 0 << 8;
}

void tst_WallConfig::checkWallExist()
{
    QFETCH(qint64, wallId);
    QFETCH(int, type);
    QFETCH(int, code);
    CVideoWallInfo w;
    w.lWallId = wallId;
    w.nType = type;
    QCOMPARE(m_svc->VideoWallCheckWallExist(w), code);
}

// The status is 1 when the output is taken by a wall other than the one asked about: an output on
// its own wall is free for it. Wall id 0 leaves no wall out, and -1 asks for a wall still to be
// added, so both see a binding on an existing wall.
void tst_WallConfig::channelStatus_data()
{
    QTest::addColumn<qint64>("channel");
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("status");
    QTest::newRow("on its own wall") << Out(1, 301) << qint64(1) << 0 << 0;
    QTest::newRow("on another wall") << Out(1, 301) << qint64(2) << 0 << 1;
    QTest::newRow("on any wall") << Out(1, 301) << qint64(0) << 0 << 1;
    QTest::newRow("for a new wall") << Out(5, 302) << qint64(-1) << 0 << 1;
    QTest::newRow("camera") << MakeChnId(1, 101) << qint64(0) << 0 << 0;
    QTest::newRow("unknown channel") << Out(77, 301) << qint64(0) << 8 << 0;
}

void tst_WallConfig::channelStatus()
{
    QFETCH(qint64, channel);
    QFETCH(qint64, wallId);
    QFETCH(int, code);
    QFETCH(int, status);
    // Starts at -1, so the row with the unknown channel also proves that a failed call sets the
    // status to 0.
    int seen = -1;
    QCOMPARE(m_svc->DevGetChannelStatus(channel, wallId, seen), code);
    QCOMPARE(seen, status);
}

void tst_WallConfig::wallsOfDevices()
{
    QCOMPARE(m_svc->VideoWallGetDevWallNum(301), 2);
    QCOMPARE(m_svc->VideoWallGetDevWallNum(302), 1);
    // A device without decoder walls, here one with cameras, counts 0 and is not an error.
    QCOMPARE(m_svc->VideoWallGetDevWallNum(101), 0);
    // Returns 7 when the decoder has a wall of that kind and 0 when it has none, so here 0 means
    // "free" and not "found".
    QCOMPARE(m_svc->CheckDecDevWallExist(301, VIDEOWALL_TYPE_KVM), 7);
    QCOMPARE(m_svc->CheckDecDevWallExist(301, VIDEOWALL_TYPE_RXC), 0);
    QCOMPARE(m_svc->CheckDecDevWallExist(302, VIDEOWALL_TYPE_RXC), 7);
    QCOMPARE(m_svc->GetCardVideoWallCount(), 0);
}

void tst_WallConfig::decoderCapability_data()
{
    QTest::addColumn<qint64>("device");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("limits");   // maxWall rows columns screens default custom [formats]
    // Device 0 stands for the whole installation. A 0 for screens sets no limit of its own. The
    // two rows with code 8 also fix what the record holds after a failure: zeros, format 29 and no
    // list of formats.
    QTest::newRow("installation") << qint64(0) << 0 << "4 8 8 0 20 0 [14,18,20]";
    QTest::newRow("unit with its own limits") << qint64(302) << 0 << "3 8 8 16 20 1 [14,18,20,25]";
    QTest::newRow("unit with the defaults") << qint64(301) << 0 << "4 8 8 0 20 1 [14,18,20]";
    QTest::newRow("no decoder") << qint64(101) << 8 << "0 0 0 0 29 0 []";
    QTest::newRow("unknown") << qint64(999) << 8 << "0 0 0 0 29 0 []";
}

void tst_WallConfig::decoderCapability()
{
    QFETCH(qint64, device);
    QFETCH(int, code);
    QFETCH(QString, limits);
    CRXCCapability cap;
    QCOMPARE(m_svc->GhDevGetCap(device, cap), code);
    QStringList fmts;
    for (int f : qAsConst(cap.lstFmt))
        fmts << QString::number(f);
    QCOMPARE(QStringLiteral("%1 %2 %3 %4 %5 %6 [%7]")
                 .arg(cap.nMaxWall)
                 .arg(cap.nMaxRows)
                 .arg(cap.nMaxColumns)
                 .arg(cap.nMaxScreens)
                 .arg(cap.nDefaultFmt)
                 .arg(cap.bCustomFmt)
                 .arg(fmts.join(QLatin1Char(','))),
             limits);
}

void tst_WallConfig::outputCapsAndTiming()
{
    std::list<CChnOutCapInfo> caps;
    QCOMPARE(m_svc->GetChnOutputCap(caps), 0);
    // Four outputs of decoder 301 and nine of 302. The set of ids below shows that none is listed
    // twice, and the first and last entry fix the order, 301 before 302.
    QCOMPARE(caps.size(), size_t(4 + 9));
    QSet<qint64> ids;
    for (const CChnOutCapInfo& c : caps)
        ids.insert(c.nChnId);
    QCOMPARE(ids.size(), 13);
    QCOMPARE(caps.back().nChnId, Out(9, 302));
    QCOMPARE(caps.back().nMaxWidth, 1920);
    // Width x height x rate, here 1920 x 1200 x 60. The rows on custom formats in addWall_data()
    // are built on this number and on the width of 1920.
    QCOMPARE(caps.back().nMaxBandwidth, 138240000);
    QCOMPARE(caps.front().nMaxWidth, 3840);
    // Decoder outputs carry their formats.
    CChannelBean chn;
    QCOMPARE(m_svc->GetChnInfo(Out(4, 301), chn), 0);
    // Output 4 lacks format 18 while output 1 has it. The rows of addWall_data() on screen formats
    // need this difference.
    QCOMPARE(chn.lstOutFmt, (std::list<int>{14, 20}));
    QCOMPARE(m_svc->GetChnInfo(Out(1, 301), chn), 0);
    QCOMPARE(chn.lstOutFmt, (std::list<int>{14, 18, 20}));

    tagVideoModeInfo mode;
    mode.nWidth = 1920;
    mode.nHeight = 1080;
    mode.nFrameRate = 60;
    CVideoWallCustomOutputInfo timing;
    QCOMPARE(m_svc->GetAdvancedResoPara(mode, timing), 0);
    // "Greater than the sum less 1" is the same as "at least the sum" in whole numbers, so this is
    // the rule of the next line for the horizontal side.
    QVERIFY(timing.nHTotal > 1920 + timing.nHFrontPorch + timing.nHSyncWidth - 1);
    QVERIFY(timing.nVTotal >= 1080 + timing.nVFrontPorch + timing.nVSyncWidth);
    // The service's own timing passes its own check.
    CVideoWallInfo w = CustomWall("1920x1080@60");
    w.stCustom = timing;
    w.stCustom.strFormat = "1920x1080@60";
    // Without this flag the timing would not be taken as given by the caller, and the add would
    // not show that the service accepts its own numbers.
    w.stCustom.nAdvanced = 1;
    QCOMPARE(m_svc->VideoWallAddWall(w), 0);
    mode.nWidth = 0;
    // timing still holds the values of the call before. The 0 expected next shows that a refused
    // request clears them, so old numbers cannot be taken for an answer.
    QCOMPARE(m_svc->GetAdvancedResoPara(mode, timing), 2);
    QCOMPARE(timing.nHTotal, 0);
}

void tst_WallConfig::outputLocating()
{
    tagOsdCapabilities cap;
    QCOMPARE(m_svc->DecGetOsdCapability(0, cap), 0);
    QCOMPARE(cap.nOsdSupport, 1);
    QVERIFY(cap.HasKind(OSD_KIND_OUTPUT_LOCATING));
    QCOMPARE(m_svc->DecGetOsdCapability(101, cap), 8);

    QCOMPARE(m_svc->AttachServiceEvent(&m_decoderNotices, EVENT_GROUP_DECODER), 0);
    tagOsdContent on = LocatingContent(1);
    QCOMPARE(m_svc->DevSetOsdContentInfo(0, on), 0);
    QCOMPARE(m_decoderNotices.Seen(), QStringList{QStringLiteral("2/41/0/0")});
    tagOsdContent query;
    query.nOsdCount = 1;
    query.nQueryType = OSD_KIND_OUTPUT_LOCATING;
    QCOMPARE(m_svc->DevGetOsdContentInfo(0, query), 0);
    QCOMPARE(query.nOsdCount, 1);
    QCOMPARE(query.arrItem[0].nOsdEnable, 1);
    QCOMPARE(QByteArray(query.arrItem[0].szOsdText), QByteArray("PAVONA"));
    // Asking for a kind that has no content stored is no error: the call returns 0 with a count of
    // 0.
    tagOsdContent other;
    other.nQueryType = OSD_KIND_WND_CODE;
    QCOMPARE(m_svc->DevGetOsdContentInfo(0, other), 0);
    QCOMPARE(other.nOsdCount, 0);

    // Bad entries change nothing.
    tagOsdContent bad = LocatingContent(0);
    bad.nOsdCount = 33;
    QCOMPARE(m_svc->DevSetOsdContentInfo(0, bad), 2);
    bad = LocatingContent(0);
    // Fills the whole field and leaves no room for the closing zero. Such a text has no end and
    // must be refused before it is read as a string.
    std::memset(bad.arrItem[0].szOsdText, 'A', sizeof(bad.arrItem[0].szOsdText));
    QCOMPARE(m_svc->DevSetOsdContentInfo(0, bad), 2);
    bad = LocatingContent(0);
    bad.nOsdCount = -1;
    QCOMPARE(m_svc->DevSetOsdContentInfo(0, bad), 2);
    QCOMPARE(m_svc->DevSetOsdContentInfo(101, on), 8);
    QCOMPARE(Restart(), 0);
    query = tagOsdContent();
    QCOMPARE(m_svc->DevGetOsdContentInfo(0, query), 0);
    QCOMPARE(query.nOsdCount, 1);
    // The refused entries were all sent switched off. Reading a 1 after the restart therefore
    // shows two things: the good entry was stored, and none of the bad ones got over it.
    QCOMPARE(query.arrItem[0].nOsdEnable, 1);
}

void tst_WallConfig::operatorGroups()
{
    std::list<COrgBean> groups;
    QCOMPARE(m_svc->OrgGetSubOrgList(0, groups, ORG_TYPE_KVM), 0);
    QCOMPARE(groups.size(), size_t(1));
    QCOMPARE(groups.front().lOrgId, qint64(5));
    std::list<CVideoWallInfo> walls;
    QCOMPARE(m_svc->OrgGetKVMWallList(5, walls), 0);
    QCOMPARE(walls.size(), size_t(1));

    QCOMPARE(m_svc->AttachServiceEvent(&m_wallNotices, EVENT_GROUP_WALL), 0);
    // The call takes wall ids for an operator group and channel ids for a folder; the kind of the
    // target decides how the numbers are read. Wall 3 leaves group 5 by this, as a wall is in one
    // group at a time.
    QCOMPARE(m_svc->AvAddChnsByOrg(12, QSet<qint64>{3}), 0);
    qint64 group = 0;
    QCOMPARE(m_svc->VideoWallGetKVMGroup(3, group), 0);
    QCOMPARE(group, qint64(12));
    QCOMPARE(m_svc->OrgGetKVMWallList(5, walls), 0);
    QVERIFY(walls.empty());
    QCOMPARE(m_svc->OrgGetKVMWallList(12, walls), 0);
    QCOMPARE(walls.front().lWallId, qint64(3));
    // Moving a wall to another group is told as an edit of the wall, with the same 2 at the end.
    QCOMPARE(m_wallNotices.Seen(), QStringList{QStringLiteral("7/45/3/2")});
    // Filing it again changes nothing.
    QCOMPARE(m_svc->AvAddChnsByOrg(12, QSet<qint64>{3}), 0);
    QCOMPARE(m_wallNotices.Seen().size(), 1);
    // Only operator walls go into groups; all or nothing.
    QCOMPARE(m_svc->AvAddChnsByOrg(5, QSet<qint64>{3, 1}), 2);
    // Wall 1 is a decoder wall and spoils the whole call. Wall 3 in the same set would have been
    // allowed, but it must still be in group 12.
    QCOMPARE(m_svc->VideoWallGetKVMGroup(3, group), 0);
    QCOMPARE(group, qint64(12));
    QCOMPARE(m_svc->AvAddChnsByOrg(999, QSet<qint64>{3}), 8);
    // A wall that is in no group gives 8, not 0 with an empty group.
    QCOMPARE(m_svc->VideoWallGetKVMGroup(1, group), 8);
    // Channels go into folders.
    QCOMPARE(m_svc->AvAddChnsByOrg(1030, QSet<qint64>{MakeChnId(2, 101)}), 0);
    std::list<CChannelBean> filed;
    QCOMPARE(m_svc->OrgGetLogicChnList(1030, CHANNEL_TYPE_VIDEO, 0, filed), 0);
    QCOMPARE(filed.size(), size_t(2));
    QCOMPARE(Restart(), 0);
    QCOMPARE(m_svc->VideoWallGetKVMGroup(3, group), 0);
    QCOMPARE(group, qint64(12));
}

void tst_WallConfig::survivesRestart()
{
    // Starts from the one screen wall and widens it to 1 x 2 below, with an output on screen 1
    // alone. Screen 2 has a format but no binding, which is allowed.
    CVideoWallInfo w = AdvancedWall(2500, 1100);
    w.mapBind[1] = Bind(Out(9, 302));
    w.nColumns = 2;
    w.mapScreenFmt[2] = 18;
    w.szScreen = QSize(1920, 1080);
    w.szScreenLast = QSize(1280, 720);
    w.lstColWidth = {1920, 1280};
    w.lstRowHeight = {1080};
    w.nSizeSet = 1;
    QCOMPARE(m_svc->VideoWallAddWall(w), 0);
    CVideoWallInfo edited = w;
    // The one field that differs between the add and the edit. The comparison after the restart is
    // with this copy, so it fails if the edit was kept in memory only.
    edited.stCustom.nVSyncPolarity = 1;
    QCOMPARE(m_svc->VideoWallEditWall(edited), 0);
    QCOMPARE(Restart(), 0);
    CVideoWallInfo stored;
    QCOMPARE(m_svc->VideoWallGetWall(w.lWallId, stored), 0);
    QCOMPARE(Text(stored), Text(edited));
    // Leaving the custom format empties the timing.
    stored.nVideoFmt = 20;
    QCOMPARE(m_svc->VideoWallEditWall(stored), 0);
    QCOMPARE(m_svc->VideoWallGetWall(w.lWallId, stored), 0);
    QVERIFY(stored.stCustom.strFormat.empty());
    QCOMPARE(stored.stCustom.nAdvanced, 0);
    QCOMPARE(stored.stCustom.nHTotal, 0);
}

// A data folder written before the wall configuration columns and tables
// existed (nor the later tables) takes them on at start and works on.
void tst_WallConfig::storeFromBeforeWallConfigMigrates()
{
    // The service has to let go of the database before another connection changes its tables.
    m_svc->CleanupService();
    {
        // A name of its own keeps this connection apart from those of the service, since Qt finds
        // connections by name within the process.
        const QString connection = QStringLiteral("tst_wall_config_raw");
        {
            // The inner block ends the life of db and q before removeDatabase() is called. Qt
            // expects that no object still uses a connection when it is removed.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(m_dir->filePath(QStringLiteral("wallclient.db")));
            QVERIFY(db.open());
            QSqlQuery q(db);
            // Takes the later tables and columns away one by one. The last statement sets
            // user_version, a number that SQLite keeps in the file for the application. A
            // statement that fails ends the test and prints its own text.
            for (const char* sql :
                 {"DROP TABLE alarm_source_names", "DROP TABLE discovery_devices", "DROP TABLE chn_encode_cfg", "DROP TABLE op_log", "DROP TABLE rec_plans", "DROP TABLE rec_templates", "DROP TABLE alarm_link_acts", "DROP TABLE alarm_links", "DROP TABLE alarm_input_cfg",
                  "DROP TABLE alarm_out_states", "DROP TABLE alarm_points", "DROP TABLE user_perms", "ALTER TABLE users DROP COLUMN perms_set", "DROP TABLE role_resources",
                  "DROP TABLE roles", "DROP TABLE alarms", "DROP TABLE view_plan_runs", "DROP TABLE live_history", "ALTER TABLE walls DROP COLUMN kvm_off", "DROP TABLE wall_switch_days",
                  "DROP TABLE wall_screen_power", "DROP TABLE wall_pictures", "DROP TABLE wall_leds",
                  "DROP TABLE role_wall_edit",
                  "ALTER TABLE wall_playbacks DROP COLUMN speed", "ALTER TABLE wall_playbacks DROP COLUMN paused",
                  "DROP TABLE scene_plan_runs", "ALTER TABLE seq_plans DROP COLUMN plan_no",
                  "ALTER TABLE wall_scenes DROP COLUMN scene_no",
                  "DROP INDEX idx_org_channels_chn", "ALTER TABLE channels DROP COLUMN input_cfg_off",
                  "ALTER TABLE channels DROP COLUMN audio_source", "DROP TABLE decoder_input_modes", "DROP TABLE wall_scene_subwindows", "DROP TABLE wall_scene_windows",
                  "ALTER TABLE walls DROP COLUMN cur_scene_id", "DROP TABLE ptz_guards", "DROP TABLE ptz_cruise_points", "DROP TABLE ptz_cruises",
                  "ALTER TABLE ptz_presets DROP COLUMN pan", "ALTER TABLE ptz_presets DROP COLUMN tilt",
                  "ALTER TABLE ptz_presets DROP COLUMN zoom", "ALTER TABLE network_devices DROP COLUMN version",
                  "DROP TABLE seq_plan_items", "DROP TABLE seq_plans", "DROP TABLE wall_scenes",
                  "DROP TABLE chn_res_numbers", "DROP TABLE wall_playbacks", "DROP TABLE kvm_group_walls", "DROP TABLE osd_contents", "DROP TABLE decoder_wall_caps",
                  "DROP TABLE decoder_outputs", "ALTER TABLE channels DROP COLUMN out_formats",
                  "ALTER TABLE wall_screens DROP COLUMN screen_fmt", "ALTER TABLE walls DROP COLUMN custom_advanced",
                  "ALTER TABLE walls DROP COLUMN custom_timing", "ALTER TABLE walls DROP COLUMN screen_last_width",
                  "ALTER TABLE walls DROP COLUMN screen_last_height", "PRAGMA user_version = 14"})
                QVERIFY2(q.exec(QLatin1String(sql)), sql);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
    QCOMPARE(m_svc->StartupService(), 0);
    std::list<CVideoWallInfo> walls;
    QCOMPARE(m_svc->VideoWallGetList(walls), 0);
    QCOMPARE(walls.size(), size_t(3));
    CVideoWallInfo w;
    QCOMPARE(m_svc->VideoWallGetWall(1, w), 0);
    QCOMPARE(w.mapBind.size(), size_t(4));
    QVERIFY(w.mapScreenFmt.empty());
    CChannelBean chn;
    QCOMPARE(m_svc->GetChnInfo(Out(4, 301), chn), 0);
    // The list of this output went with the dropped column, so it no longer reads {14, 20} as on
    // the fresh site but has the three formats of its decoder 301.
    QCOMPARE(chn.lstOutFmt, (std::list<int>{14, 18, 20}));
    w.strName = "Renamed";
    // Writes into a column that start-up has just added again; the comparison after the restart
    // shows that it is really stored.
    w.mapScreenFmt[2] = 18;
    QCOMPARE(m_svc->VideoWallEditWall(w), 0);
    CVideoWallInfo added = CustomWall("1920x1080@60");
    QCOMPARE(m_svc->VideoWallAddWall(added), 0);
    qint64 group = 0;
    // The table of group members was dropped, so wall 3 is in no group after the migration, where
    // a fresh site has it in group 5.
    QCOMPARE(m_svc->VideoWallGetKVMGroup(3, group), 8);
    tagOsdContent on = LocatingContent(1);
    QCOMPARE(m_svc->DevSetOsdContentInfo(0, on), 0);
    QCOMPARE(Restart(), 0);
    CVideoWallInfo stored;
    QCOMPARE(m_svc->VideoWallGetWall(1, stored), 0);
    QCOMPARE(Text(stored), Text(w));
    QCOMPARE(m_svc->VideoWallGetWall(added.lWallId, stored), 0);
    QCOMPARE(Text(stored), Text(added));
}

// Each row sets one key in the record of decoder 301 and says whether the service may start with
// it. A wrong type, a format outside the table or a flag other than 0 and 1 must stop the start,
// not be passed over.
void tst_WallConfig::siteFileDecoderKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("starts");
    QTest::newRow("decoder without output locating kinds")
        << "osd" << QJsonValue(QJsonObject{{QStringLiteral("support"), 1}, {QStringLiteral("kinds"), QJsonArray()}}) << true;
    QTest::newRow("wall limits") << "wallCap" << QJsonValue(QJsonObject{{QStringLiteral("maxRows"), 4}}) << true;
    QTest::newRow("wall limits not an object") << "wallCap" << QJsonValue(4) << false;
    QTest::newRow("format outside the table")
        << "wallCap" << QJsonValue(QJsonObject{{QStringLiteral("formats"), QJsonArray{20, 29}}}) << false;
    QTest::newRow("no splicing") << "wallCap" << QJsonValue(QJsonObject{{QStringLiteral("splice"), 0}}) << true;
    QTest::newRow("splicing neither 0 nor 1")
        << "wallCap" << QJsonValue(QJsonObject{{QStringLiteral("splice"), 2}}) << false;
}

void tst_WallConfig::siteFileDecoderKeys()
{
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    QFETCH(bool, starts);
    QJsonObject site = demo_service::SiteJson();
    QJsonArray devices = site.value(QStringLiteral("devices")).toArray();
    for (int i = 0; i < devices.size(); ++i) {
        QJsonObject dev = devices.at(i).toObject();
        if (dev.value(QStringLiteral("id")).toInt() == 301) {
            dev.insert(key, value);
            // The array hands out copies, so the changed object has to be put back into the array,
            // and the array into the site further down. Without either step the file would be
            // written unchanged.
            devices.replace(i, dev);
        }
    }
    site.insert(QStringLiteral("devices"), devices);
    // init() has already started the service on the normal site. Leaving and entering again gives
    // a service that has not started yet, so the file below is the first it reads.
    LeaveDemoSite();
    QVERIFY(UseDemoSite());
    const QString file = m_dir->path() + QStringLiteral("/site.json");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(site).toJson());
    // Closed before the start so that the whole text is on disk when the service reads it.
    out.close();
    svc_test::SetSiteFile(file);
    // Compares "started" with what the row expects; which error code a refused file gives is left
    // open.
    QCOMPARE(m_svc->StartupService() == 0, starts);
    if (starts && key == QLatin1String("wallCap")) {
        CRXCCapability cap;
        QCOMPARE(m_svc->GhDevGetCap(301, cap), 0);
        const QJsonObject oCap = value.toObject();
        if (oCap.contains(QStringLiteral("maxRows"))) {
            QCOMPARE(cap.nMaxRows, 4);
            // The row sets maxRows alone. A limit that is not named keeps its default, here 8, and
            // is not reset to 0.
            QCOMPARE(cap.nMaxColumns, 8);
        }
        if (oCap.contains(QStringLiteral("splice"))) {
            // The decoder's own record and its decoder wall, the Main Wall.
            QCOMPARE(cap.IsSplice(), oCap.value(QStringLiteral("splice")).toInt());
            // Asks by the wall's id. The key was set on the decoder, so the same value here shows
            // that it reaches the walls the decoder carries.
            CVideoWallInfo wall;
            wall.lWallId = 1;
            QCOMPARE(m_svc->VideoWallGetCap(wall, cap), 0);
            QCOMPARE(cap.IsSplice(), oCap.value(QStringLiteral("splice")).toInt());
        }
    }
}

// Supplies main() for the class. The include after it is needed because the Q_OBJECT class is
// declared in a .cpp file, so its moc output has to be compiled in here.
QTEST_MAIN(tst_WallConfig)
#include "tst_wall_config.moc"
