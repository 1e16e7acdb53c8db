/*
 * Checks which audio output of a decoder carries the sound of which sub-window, and who is told
 * when that changes. The tests assign outputs through the service and compare the complete list as
 * short texts, so an entry too many shows up as well as a missing one. An output serves one
 * sub-window at a time, even across walls that share a decoder, and a sub-window takes one output.
 * Later tests edit the stopped store or the site file and start the service on the result. A last
 * test covers the alarm notice.
 */
#include "wall_notices.h"
#include "wall_site_fixture.h"

#include "svc/resultcode.h"
#include "svc/site/sitefile.h"
#include "svc/video/beans_video.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <algorithm>

// Audio outputs of the walls' decoders and the sub-windows whose sound goes
// to them, with their notices; the alarm notice of the alarm window.
class tst_WallAudio : public QObject, private WallSiteFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void outputLists_data();
    void outputLists();
    void portFlagInCapability_data();
    void portFlagInCapability();
    void outputNames_data();
    void outputNames();
    void setOutput_data();
    void setOutput();
    void deleteOutput();
    void outputMovesBetweenWalls();
    void outputMovesWithinWall();
    void infoListShapeAndOrder();
    void survivesRestart();
    void upgradedStoreGetsSiteOutputs();
    void goesWithItsSubWindow_data();
    void goesWithItsSubWindow();
    void injectedFailure_data();
    void injectedFailure();
    void siteKeysRefused_data();
    void siteKeysRefused();
    void siteOutputsAsGiven();
    void outputsOfScreenDecoders();
    void wallAlarmNotice_data();
    void wallAlarmNotice();

private:
    QStringList outputs();
    QList<qint64> audioNoticeWalls();
    bool startOnSite(const QJsonObject& site);
    CAudioOutInfo subAudio(qint64 wallId, int wndId, int subWnd);
    // The defaults explain the many expected texts that end in 50,0: volume 50, not muted.
    int set(qint64 wallId, int wndId, int subWnd, qint64 chn, int volume = 50, int mute = 0);
};

namespace {

const qint64 kMainWall = 1;         // decoder 301, no windows
const qint64 kLargeWall = 2;        // decoder 302 (ports); windows 1 (layout 3), 2 (empty), 3 (local input)
const qint64 kOperatorWall = 3;     // decoder 301; window 1 plays "B" live in sub-window 0
// Outputs of decoder 301 are named by a channel id that combines output number and decoder. Those
// of decoder 302 are named by the bare port number. The two forms are not interchangeable, and
// several tests mix them on purpose to see them refused.
const qint64 kOut1 = MakeChnId(1, 301);
const qint64 kOut2 = MakeChnId(2, 301);
// The decoder lists port 3 before port 1, so a list sorted by number would not match the expected
// order.
const qint64 kPortA = 3;
const qint64 kPortB = 1;

// Writes wall:window/sub-window=output,volume,mute. Port 3 at volume 60 on sub-window 0 of window
// 1 of wall 2 becomes 2:1/0=3,60,0. Chaining arg() is sound here because the values are numbers
// and cannot bring in new place markers.
QString describe(const CVideoWallAudioOut& a)
{
    return QStringLiteral("%1:%2/%3=%4,%5,%6")
        .arg(a.lWallId)
        .arg(a.nWndId)
        .arg(a.nSubWndId)
        .arg(a.oAudioOut.lChnId)
        .arg(a.oAudioOut.nVolume)
        .arg(a.oAudioOut.nMute);
}

// The short form without the place, for comparing two records of the same sub-window.
QString describe(const CAudioOutInfo& a)
{
    return QStringLiteral("%1,%2,%3").arg(a.lChnId).arg(a.nVolume).arg(a.nMute);
}

// The demo site with extra keys on the device of devId.
QJsonObject siteWithDevice(qint64 devId, const QJsonObject& keys)
{
    // Qt's JSON classes hand out copies. The changed device must therefore be put back into the
    // array and the array back into the site, or the keys would be lost.
    QJsonObject site = demo_service::SiteJson();
    QJsonArray devices = site.value(QStringLiteral("devices")).toArray();
    for (int i = 0; i < devices.size(); ++i) {
        QJsonObject d = devices.at(i).toObject();
        if (d.value(QStringLiteral("id")).toInt() != devId)
            continue;
        // insert() replaces a key that is already there, so a row can override what the demo site
        // gives the device as well as add to it.
        for (auto it = keys.begin(); it != keys.end(); ++it)
            d.insert(it.key(), it.value());
        devices.replace(i, d);
    }
    site.insert(QStringLiteral("devices"), devices);
    return site;
}

QJsonObject output(qint64 no, const QString& name = QString())
{
    // The number is stored as a double, which holds whole numbers of this size exactly, including
    // 4294967296 from the refused rows.
    QJsonObject o{{"no", double(no)}};
    // A null name leaves the key out, while a blank one is written. That keeps "no name given"
    // apart from "blank name", and the site check treats them differently.
    if (!name.isNull())
        o.insert(QStringLiteral("name"), name);
    return o;
}

} // namespace

void tst_WallAudio::init()
{
    StartWallSite();
}

void tst_WallAudio::cleanup()
{
    LeaveWallSite();
}

// Every wall's sub-window outputs as "wall:wnd/sub=chn,volume,mute".
QStringList tst_WallAudio::outputs()
{
    std::map<qint64, std::list<CVideoWallAudioOut>> all;
    // A failed call returns a text that no expected list contains; an empty list would look like a
    // wall without sound.
    if (m_svc->VideoWallGetAudioOutInfoList(all) != 0)
        return QStringList(QStringLiteral("list failed"));
    QStringList out;
    // The map runs through the walls in ascending order of id. Within a wall the order is the
    // service's own, which infoListShapeAndOrder pins down.
    for (const auto& wall : all) {
        for (const CVideoWallAudioOut& a : wall.second)
            out << describe(a);
    }
    return out;
}

// The walls of the notices 48 delivered so far, in order.
QList<qint64> tst_WallAudio::audioNoticeWalls()
{
    // Waiting first makes an empty result mean that nothing was sent. If the wait fails, -1 stands
    // in the list so that tests expecting no notice fail too.
    if (!svc_test::WaitForEvents())
        return QList<qint64>{-1};
    QList<qint64> walls;
    for (const wall_test::SeenNotice& e : m_notices.Of(EVENT_WALL_AUDIO_CHANGED))
        walls << e.p1;
    return walls;
}

// Starts a service of its own on site instead of the demo site.
bool tst_WallAudio::startOnSite(const QJsonObject& site)
{
    // The site started by init() has to be left before another can be set up. The site file must
    // be written and named before StartupService(). m_notices is not attached here, so a test that
    // needs notices attaches it itself.
    LeaveWallSite();
    if (!UseDemoSite())
        return false;
    const QString file = m_dir->filePath(QStringLiteral("site.json"));
    QString error;
    if (!CSiteFile::Save(site, file, error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    svc_test::SetSiteFile(file);
    return m_svc->StartupService() == 0;
}

CAudioOutInfo tst_WallAudio::subAudio(qint64 wallId, int wndId, int subWnd)
{
    CVideoWallSceneWndBean wnd;
    // An unknown window or sub-window gives output -1, so it cannot pass for a sub-window that
    // merely has no sound.
    if (m_svc->VideoWallGetSceneWnd(wallId, wndId, wnd) != 0 || !wnd.m_mapSubWnd.count(subWnd)) {
        CAudioOutInfo none;
        none.lChnId = -1;
        return none;
    }
    return wnd.m_mapSubWnd.at(subWnd).oAudioOut;
}

// Returns the service's result code unchanged, so that tests can use it for refusals as well.
int tst_WallAudio::set(qint64 wallId, int wndId, int subWnd, qint64 chn, int volume, int mute)
{
    CAudioOutInfo info;
    info.lChnId = chn;
    info.nVolume = volume;
    info.nMute = mute;
    return m_svc->VideoWallSetSubWndAudioOut(wallId, wndId, subWnd, info);
}

// Two calls list outputs, one for decoders with channel ids and one for decoders with ports.
// Asking the wrong one is an invalid parameter and not an empty result, and walls 1 and 3 get the
// same list because they share decoder 301.
void tst_WallAudio::outputLists_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<bool>("ports");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("expected");

    // Channel ids with their names; ports in the decoder's order.
    const QStringList decoder1{QStringLiteral("%1 Audio Out 1").arg(kOut1), QStringLiteral("%1 Audio Out 2").arg(kOut2)};
    QTest::newRow("decoder wall, channel ids") << kMainWall << false << 0 << decoder1;
    QTest::newRow("operator wall shares its decoder") << kOperatorWall << false << 0 << decoder1;
    QTest::newRow("RXC wall, named ports") << kLargeWall << true << 0
                                           << QStringList{"3 Line Out A", "1 Line Out B"};
    QTest::newRow("ports asked of a channel-id decoder") << kMainWall << true << int(SVC_ERR_INVALID_PARAM)
                                                         << QStringList();
    QTest::newRow("channel ids asked of a port decoder") << kLargeWall << false << int(SVC_ERR_INVALID_PARAM)
                                                         << QStringList();
    QTest::newRow("unknown wall, ids") << qint64(77) << false << int(SVC_ERR_NOT_FOUND) << QStringList();
    QTest::newRow("unknown wall, ports") << qint64(77) << true << int(SVC_ERR_NOT_FOUND) << QStringList();
    QTest::newRow("wall 0") << qint64(0) << false << int(SVC_ERR_NOT_FOUND) << QStringList();
}

// Turns either kind of list into "number name" texts, so that one expected list serves both calls.
void tst_WallAudio::outputLists()
{
    QFETCH(qint64, wallId);
    QFETCH(bool, ports);
    QFETCH(int, result);
    QFETCH(QStringList, expected);

    QStringList seen;
    if (ports) {
        std::list<CAudioPortInfo> list(1);      // replaced, not appended to
        QCOMPARE(m_svc->VideoWallGetAudioOutChnInfoList(wallId, list), result);
        for (const CAudioPortInfo& p : list)
            seen << QStringLiteral("%1 %2").arg(p.nPortId).arg(QString::fromStdString(p.strName));
    } else {
        // The 99 must be gone afterwards, on failure as well, where an empty list is expected.
        std::list<qint64> list{99};
        QCOMPARE(m_svc->VideoWallGetAudioOutChnlList(wallId, list), result);
        for (qint64 id : list) {
            std::string name;
            // Each listed id must also be accepted by the call that gives the name, so the two
            // calls have to agree on the ids of a wall.
            QCOMPARE(m_svc->GetTkAudioChnName(wallId, id, name), 0);
            seen << QStringLiteral("%1 %2").arg(id).arg(QString::fromStdString(name));
        }
    }
    QCOMPARE(seen, expected);
}

void tst_WallAudio::portFlagInCapability_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("flag");

    QTest::newRow("decoder wall") << kMainWall << 0;
    QTest::newRow("RXC wall on the port decoder") << kLargeWall << 1;
    QTest::newRow("operator wall") << kOperatorWall << 0;
    // Wall id 0 stands for no particular wall. The flag is then 0, although one decoder of the
    // site does have ports.
    QTest::newRow("the installation") << qint64(0) << 0;
}

void tst_WallAudio::portFlagInCapability()
{
    QFETCH(qint64, wallId);
    QFETCH(int, flag);

    CVideoWallInfo wall;
    wall.lWallId = wallId;
    CRXCCapability cap;
    // Filled with 7, a value that is never expected, so that a flag left unwritten is noticed.
    cap.bAudioPort = 7;
    QCOMPARE(m_svc->VideoWallGetCap(wall, cap), 0);
    QCOMPARE(int(cap.bAudioPort), flag);
}

// A name is found only for an output of the wall's own decoder and in that decoder's form. On the
// main wall the plain number 1 finds nothing, although output 1 exists there under its full id.
void tst_WallAudio::outputNames_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("name");

    QTest::newRow("channel id") << kOperatorWall << kOut2 << 0 << "Audio Out 2";
    QTest::newRow("port") << kLargeWall << kPortA << 0 << "Line Out A";
    QTest::newRow("port id on a channel-id wall") << kMainWall << kPortA << int(SVC_ERR_NOT_FOUND) << "";
    QTest::newRow("another decoder's output") << kLargeWall << kOut1 << int(SVC_ERR_NOT_FOUND) << "";
    QTest::newRow("output number without its decoder") << kMainWall << qint64(1) << int(SVC_ERR_NOT_FOUND) << "";
    QTest::newRow("unknown wall") << qint64(77) << kOut1 << int(SVC_ERR_NOT_FOUND) << "";
}

void tst_WallAudio::outputNames()
{
    QFETCH(qint64, wallId);
    QFETCH(qint64, chn);
    QFETCH(int, result);
    QFETCH(QString, name);

    // The old text must not survive: on failure the name is expected to be empty.
    std::string seen = "stale";
    QCOMPARE(m_svc->GetTkAudioChnName(wallId, chn, seen), result);
    QCOMPARE(QString::fromStdString(seen), name);
}

// The accepted rows sit on the limits: volume 0 and 100, mute 0 and 1, and sub-window 3 of a
// window with four. The refused rows go one step beyond: -1, 101, 2 and sub-window 4. A place that
// does not exist gives "not found"; a bad value or an output of another decoder gives "invalid
// parameter".
void tst_WallAudio::setOutput_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<int>("wndId");
    QTest::addColumn<int>("subWnd");
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<int>("volume");
    QTest::addColumn<int>("mute");
    QTest::addColumn<int>("result");

    QTest::newRow("port on a playing sub-window") << kLargeWall << 1 << 0 << kPortA << 60 << 0 << 0;
    QTest::newRow("port on an empty sub-window, muted") << kLargeWall << 2 << 0 << kPortB << 0 << 1 << 0;
    QTest::newRow("last sub-window of the layout") << kLargeWall << 1 << 3 << kPortB << 100 << 0 << 0;
    QTest::newRow("channel id on the operator wall") << kOperatorWall << 1 << 0 << kOut1 << 30 << 0 << 0;
    QTest::newRow("sub-window beyond the layout") << kLargeWall << 1 << 4 << kPortA << 50 << 0
                                                  << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("negative sub-window") << kLargeWall << 1 << -1 << kPortA << 50 << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("unknown window") << kLargeWall << 9 << 0 << kPortA << 50 << 0 << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("unknown wall") << qint64(77) << 1 << 0 << kPortA << 50 << 0 << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("wall without windows") << kMainWall << 1 << 0 << kOut1 << 50 << 0 << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("another decoder's output") << kLargeWall << 1 << 0 << kOut1 << 50 << 0
                                              << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("port the decoder lacks") << kLargeWall << 1 << 0 << qint64(2) << 50 << 0
                                            << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("port id on a channel-id wall") << kOperatorWall << 1 << 0 << kPortA << 50 << 0
                                                  << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("no output") << kLargeWall << 1 << 0 << qint64(0) << 50 << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("volume above 100") << kLargeWall << 1 << 0 << kPortA << 101 << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("negative volume") << kLargeWall << 1 << 0 << kPortA << -1 << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("mute 2") << kLargeWall << 1 << 0 << kPortA << 50 << 2 << int(SVC_ERR_INVALID_PARAM);
}

// Each row is checked in full. A refusal must leave no output and send no notice; a success must
// show in the list, in the window's record and in one notice.
void tst_WallAudio::setOutput()
{
    QFETCH(qint64, wallId);
    QFETCH(int, wndId);
    QFETCH(int, subWnd);
    QFETCH(qint64, chn);
    QFETCH(int, volume);
    QFETCH(int, mute);
    QFETCH(int, result);

    CVideoWallSceneWndBean before;
    // Kept as a flag and not checked here, because rows with an unknown wall or window are meant
    // to have no record to read.
    const bool hasWindow = m_svc->VideoWallGetSceneWnd(wallId, wndId, before) == 0;
    CAudioOutInfo info;
    info.lChnId = chn;
    info.nVolume = volume;
    info.nMute = mute;
    const CAudioOutInfo sent = info;
    QCOMPARE(m_svc->VideoWallSetSubWndAudioOut(wallId, wndId, subWnd, info), result);
    // The record passed in must come back unchanged, whatever the result.
    QCOMPARE(describe(info), describe(sent));

    if (result != 0) {
        QCOMPARE(outputs(), QStringList());
        QCOMPARE(audioNoticeWalls(), QList<qint64>());
        return;
    }
    QCOMPARE(outputs(), QStringList(QStringLiteral("%1:%2/%3=%4,%5,%6")
                                        .arg(wallId)
                                        .arg(wndId)
                                        .arg(subWnd)
                                        .arg(chn)
                                        .arg(volume)
                                        .arg(mute)));
    QCOMPARE(audioNoticeWalls(), QList<qint64>{wallId});
    // The window's record carries it; what the sub-window plays stays.
    QVERIFY(hasWindow);
    CVideoWallSceneWndBean after;
    QCOMPARE(m_svc->VideoWallGetSceneWnd(wallId, wndId, after), 0);
    QCOMPARE(describe(after.m_mapSubWnd.at(subWnd).oAudioOut), describe(sent));
    CVideoWallSceneSubWndInfo played = after.m_mapSubWnd.at(subWnd);
    // The sound is blanked out of the copy so that the comparison covers the rest of the record.
    // It works because the demo site starts without sound on these sub-windows.
    played.oAudioOut = CAudioOutInfo();
    QVERIFY(played == before.m_mapSubWnd.at(subWnd));

    // The same values again change nothing and tell no one.
    QVERIFY(ClearNotices());
    // The notice depends on a change in the stored values and not on the call, so repeating the
    // assignment returns 0 in silence.
    QCOMPARE(set(wallId, wndId, subWnd, chn, volume, mute), 0);
    QCOMPARE(audioNoticeWalls(), QList<qint64>());
}

// Deleting takes an output that acts as a condition: the assignment goes if it names the
// sub-window's output or names none, and stays if it names another.
void tst_WallAudio::deleteOutput()
{
    QCOMPARE(set(kLargeWall, 2, 0, kPortA, 40, 1), 0);
    QCOMPARE(set(kLargeWall, 1, 0, kPortB, 70, 0), 0);
    QVERIFY(ClearNotices());

    // Naming another output than the sub-window's leaves it.
    CAudioOutInfo other;
    other.lChnId = kPortB;
    // Port B is in use on window 1, but it is window 2 that is addressed, so neither assignment
    // may go. The call still returns 0.
    QCOMPARE(m_svc->VideoWallDeleteSubWndAudioOut(kLargeWall, 2, 0, other), 0);
    QCOMPARE(outputs(), (QStringList{"2:1/0=1,70,0", "2:2/0=3,40,1"}));

    CAudioOutInfo own;
    own.lChnId = kPortA;
    QCOMPARE(m_svc->VideoWallDeleteSubWndAudioOut(kLargeWall, 2, 0, own), 0);
    QCOMPARE(outputs(), QStringList{"2:1/0=1,70,0"});
    // Two deletes ran since the notices were cleared, the one that matched nothing and this one. A
    // single notice shows that the first was silent.
    QCOMPARE(audioNoticeWalls(), QList<qint64>{kLargeWall});
    // The sub-window that had nothing else is empty again.
    CVideoWallSceneWndBean wnd;
    QCOMPARE(m_svc->VideoWallGetSceneWnd(kLargeWall, 2, wnd), 0);
    CVideoWallSceneSubWndInfo empty;
    QVERIFY(wnd.m_mapSubWnd.at(0) == empty);

    // Without a named output whatever the sub-window has goes; the live
    // channel stays.
    CAudioOutInfo any;
    QCOMPARE(m_svc->VideoWallDeleteSubWndAudioOut(kLargeWall, 1, 0, any), 0);
    QCOMPARE(outputs(), QStringList());
    QCOMPARE(m_svc->VideoWallGetSceneWnd(kLargeWall, 1, wnd), 0);
    QCOMPARE(wnd.m_mapSubWnd.at(0).lChnId, MakeChnId(1, 101));
    QCOMPARE(wnd.m_mapSubWnd.at(0).nPlayType, int(WALL_PLAY_LIVE));

    // Nothing left to delete: 0, no notice.
    QVERIFY(ClearNotices());
    // The sub-window has no sound any more, so naming port A matches nothing; this is treated as
    // done and not as an error.
    QCOMPARE(m_svc->VideoWallDeleteSubWndAudioOut(kLargeWall, 1, 0, own), 0);
    QCOMPARE(audioNoticeWalls(), QList<qint64>());

    CAudioOutInfo none;
    QCOMPARE(m_svc->VideoWallDeleteSubWndAudioOut(kLargeWall, 9, 0, none), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(m_svc->VideoWallDeleteSubWndAudioOut(77, 1, 0, none), int(SVC_ERR_NOT_FOUND));
    // Window 1 has sub-windows 0 to 3, so 4 is out of range. This is checked even though there
    // would be nothing to delete.
    QCOMPARE(m_svc->VideoWallDeleteSubWndAudioOut(kLargeWall, 1, 4, none), int(SVC_ERR_INVALID_PARAM));
}

// Walls 1 and 3 share decoder 301, so assigning its output on one wall takes it away from the
// other.
void tst_WallAudio::outputMovesBetweenWalls()
{
    QCOMPARE(set(kOperatorWall, 1, 0, kOut1, 20, 0), 0);
    // The same output again, but with volume 25 in place of 20. A changed volume alone is enough
    // for a notice, hence two in the list below.
    QCOMPARE(set(kOperatorWall, 1, 0, kOut1, 25, 0), 0);
    QCOMPARE(audioNoticeWalls(), (QList<qint64>{kOperatorWall, kOperatorWall}));
    QVERIFY(ClearNotices());

    CVideoWallSceneWndInfo wnd;
    wnd.m_rcWnd = QRectF(0, 0, 10080, 10080);
    // The main wall has no windows to begin with. The call fills in m_nWndId, which the following
    // steps use in place of a fixed number.
    QCOMPARE(m_svc->VideoWallAddSceneWnd(kMainWall, wnd), 0);
    QCOMPARE(set(kMainWall, wnd.m_nWndId, 0, kOut1, 80, 1), 0);

    // The output left the operator wall: both walls hear of it.
    QCOMPARE(outputs(), QStringList(QStringLiteral("1:%1/0=%2,80,1").arg(wnd.m_nWndId).arg(kOut1)));
    QList<qint64> walls = audioNoticeWalls();
    // Sorted because the test does not depend on which of the two walls is told first.
    std::sort(walls.begin(), walls.end());
    QCOMPARE(walls, (QList<qint64>{kMainWall, kOperatorWall}));
    QCOMPARE(describe(subAudio(kOperatorWall, 1, 0)), describe(CAudioOutInfo()));
    QCOMPARE(describe(subAudio(kMainWall, wnd.m_nWndId, 0)), QStringLiteral("%1,80,1").arg(kOut1));
    // The operator wall's live channel stays where it was.
    CVideoWallSceneWndBean op;
    QCOMPARE(m_svc->VideoWallGetSceneWnd(kOperatorWall, 1, op), 0);
    QCOMPARE(op.m_mapSubWnd.at(0).lChnId, MakeChnId(1, 102));

    // The other output of the shared decoder goes to the operator wall
    // without touching the first.
    QVERIFY(ClearNotices());
    QCOMPARE(set(kOperatorWall, 1, 0, kOut2), 0);
    QCOMPARE(outputs(), (QStringList{QStringLiteral("1:%1/0=%2,80,1").arg(wnd.m_nWndId).arg(kOut1),
                                     QStringLiteral("3:1/0=%1,50,0").arg(kOut2)}));
    QCOMPARE(audioNoticeWalls(), QList<qint64>{kOperatorWall});
}

// Both rules within one wall: an output belongs to one sub-window, and a sub-window has one
// output.
void tst_WallAudio::outputMovesWithinWall()
{
    QCOMPARE(set(kLargeWall, 1, 0, kPortA), 0);
    QCOMPARE(set(kLargeWall, 3, 0, kPortB), 0);
    QVERIFY(ClearNotices());

    // Port A moves to sub-window 2; a sub-window takes one output at a
    // time, so window 3 gives up port B when it takes port A.
    QCOMPARE(set(kLargeWall, 1, 2, kPortA), 0);
    QCOMPARE(outputs(), (QStringList{"2:1/2=3,50,0", "2:3/0=1,50,0"}));
    // Two changes in one call: window 1 loses port A and window 3 loses port B, which is then
    // unused. One entry is left.
    QCOMPARE(set(kLargeWall, 3, 0, kPortA, 10, 0), 0);
    QCOMPARE(outputs(), QStringList{"2:3/0=3,10,0"});
    // Two calls, two notices. The second call changed two sub-windows of the wall, but the wall is
    // told once.
    QCOMPARE(audioNoticeWalls(), (QList<qint64>{kLargeWall, kLargeWall}));
    // Window 3's local input plays on.
    CVideoWallSceneWndBean wnd;
    QCOMPARE(m_svc->VideoWallGetSceneWnd(kLargeWall, 3, wnd), 0);
    QCOMPARE(wnd.m_mapSubWnd.at(0).nPlayType, int(WALL_PLAY_LOCAL_INPUT));
}

void tst_WallAudio::infoListShapeAndOrder()
{
    QCOMPARE(set(kOperatorWall, 1, 0, kOut2, 5, 0), 0);
    QCOMPARE(set(kLargeWall, 3, 0, kPortB, 6, 1), 0);
    QCOMPARE(set(kLargeWall, 1, 2, kPortA, 7, 0), 0);

    std::map<qint64, std::list<CVideoWallAudioOut>> all;
    // Wall 5 is put in beforehand. If the service merged into the map, its entry would appear in
    // the result.
    all[5].push_back(CVideoWallAudioOut());     // replaced, not merged
    QCOMPARE(m_svc->VideoWallGetAudioOutInfoList(all), 0);
    QStringList seen;
    for (const auto& wall : all) {
        for (const CVideoWallAudioOut& a : wall.second) {
            // The wall id is in the record as well as in the map key, and the two must agree.
            QCOMPARE(a.lWallId, wall.first);
            seen << describe(a);
        }
    }
    // Walls ascending, then windows and sub-windows, whatever the order set.
    QCOMPARE(seen, (QStringList{"2:1/2=3,7,0", "2:3/0=1,6,1", QStringLiteral("3:1/0=%1,5,0").arg(kOut2)}));
}

// A data folder from before decoders had audio outputs: after the upgrade
// its walls list the site's outputs, once.
void tst_WallAudio::upgradedStoreGetsSiteOutputs()
{
    // The store may only be edited while the service is stopped.
    m_svc->CleanupService();
    // What an older store holds once the migration added the audio tables:
    // no outputs, no sub-window using one, no mark that the site was read.
    for (const char* sql : {"UPDATE wall_subwindows SET audio_chn_id = 0, audio_volume = 0, audio_mute = 0",
                            "DELETE FROM decoder_audio_outputs", "DELETE FROM decoder_audio",
                            "DELETE FROM settings WHERE key = 'site_audio_checked'"})
        QVERIFY2(RunOnStoppedStore(QLatin1String(sql)) >= 0, sql);
    QCOMPARE(m_svc->StartupService(), 0);

    // The first round sees the outputs taken from the site. The second, after a restart, must see
    // the same two and not each one twice.
    for (int round = 0; round < 2; ++round) {
        std::list<qint64> chns;
        QCOMPARE(m_svc->VideoWallGetAudioOutChnlList(kMainWall, chns), 0);
        QCOMPARE(QList<qint64>(chns.begin(), chns.end()), (QList<qint64>{kOut1, kOut2}));
        std::list<CAudioPortInfo> ports;
        QCOMPARE(m_svc->VideoWallGetAudioOutChnInfoList(kLargeWall, ports), 0);
        QCOMPARE(int(ports.size()), 2);
        // The outputs must be usable and not merely listed. In the second round the assignment is
        // already stored, and setting it again is still accepted.
        QCOMPARE(set(kOperatorWall, 1, 0, kOut1, 44, 0), 0);
        QCOMPARE(Restart(), 0);
    }

    // Taken once: outputs removed later are not read from the site again.
    m_svc->CleanupService();
    // The mark in the settings is left alone this time. It is what keeps the next start from
    // reading the site again.
    for (const char* sql : {"DELETE FROM decoder_audio_outputs", "DELETE FROM decoder_audio"})
        QVERIFY2(RunOnStoppedStore(QLatin1String(sql)) >= 0, sql);
    QCOMPARE(m_svc->StartupService(), 0);
    std::list<qint64> chns;
    m_svc->VideoWallGetAudioOutChnlList(kMainWall, chns);  // the code depends on what is left of the decoder
    QVERIFY(chns.empty());
}

// Assignments are stored with their volume and mute, so the whole list must be the same after a
// restart.
void tst_WallAudio::survivesRestart()
{
    QCOMPARE(set(kLargeWall, 2, 0, kPortA, 33, 1), 0);
    QCOMPARE(set(kOperatorWall, 1, 0, kOut1, 44, 0), 0);
    const QStringList before = outputs();
    QCOMPARE(before.size(), 2);

    QCOMPARE(Restart(), 0);
    QCOMPARE(outputs(), before);
    QCOMPARE(describe(subAudio(kLargeWall, 2, 0)), QStringLiteral("3,33,1"));
    // Still one sub-window per output after the restart.
    QCOMPARE(set(kLargeWall, 1, 1, kPortA), 0);
    QCOMPARE(outputs(), (QStringList{"2:1/1=3,50,0", QStringLiteral("3:1/0=%1,44,0").arg(kOut1)}));
}

// Port B is on sub-window 0 and port A on sub-window 3. Deleting the window removes both;
// shrinking to one sub-window keeps number 0, and port B with it.
void tst_WallAudio::goesWithItsSubWindow_data()
{
    QTest::addColumn<bool>("deleteWindow");
    QTest::addColumn<QStringList>("left");

    QTest::newRow("window deleted") << true << QStringList();
    QTest::newRow("layout shrinks to one") << false << QStringList{"2:1/0=1,50,0"};
}

void tst_WallAudio::goesWithItsSubWindow()
{
    QFETCH(bool, deleteWindow);
    QFETCH(QStringList, left);

    QCOMPARE(set(kLargeWall, 1, 0, kPortB), 0);
    QCOMPARE(set(kLargeWall, 1, 3, kPortA), 0);
    QCOMPARE(outputs(), (QStringList{"2:1/0=1,50,0", "2:1/3=3,50,0"}));

    if (deleteWindow) {
        // The list goes both ways: lId names the window to delete, and nResult gives the outcome
        // for that window. The call's own result does not replace it.
        std::list<CBatchTaskResult> items(1);
        items.front().lId = 1;
        QCOMPARE(m_svc->VideoWallDelSceneWnd(kLargeWall, items), 0);
        QCOMPARE(items.front().nResult, 0);
    } else {
        QCOMPARE(m_svc->VideoWallSetLayout(kLargeWall, 1, VLAYOUT_1), 0);
    }
    QCOMPARE(outputs(), left);

    if (!deleteWindow) {
        // Split again: the dropped sub-windows come back without sound.
        QCOMPARE(m_svc->VideoWallSetLayout(kLargeWall, 1, VLAYOUT_4), 0);
        QCOMPARE(describe(subAudio(kLargeWall, 1, 3)), describe(CAudioOutInfo()));
        QCOMPARE(outputs(), left);
    }
    // The freed port serves another sub-window alone.
    QCOMPARE(set(kLargeWall, 3, 0, kPortA), 0);
    QCOMPARE(outputs(), left + QStringList{"2:3/0=3,50,0"});
}

// One row for each operation on audio outputs that the test can make fail, with different codes to
// show that the given code is passed through.
void tst_WallAudio::injectedFailure_data()
{
    QTest::addColumn<QByteArray>("operation");
    QTest::addColumn<int>("code");

    QTest::newRow("channel ids") << QByteArray("VideoWallGetAudioOutChnlList") << int(SVC_ERR_TIMEOUT);
    QTest::newRow("ports") << QByteArray("VideoWallGetAudioOutChnInfoList") << int(SVC_ERR_FAILED);
    QTest::newRow("all outputs") << QByteArray("VideoWallGetAudioOutInfoList") << int(SVC_ERR_TIMEOUT);
    QTest::newRow("set") << QByteArray("VideoWallSetSubWndAudioOut") << int(SVC_ERR_SERVER_BUSY);
    QTest::newRow("delete") << QByteArray("VideoWallDeleteSubWndAudioOut") << int(SVC_ERR_TIMEOUT);
    QTest::newRow("name") << QByteArray("GetTkAudioChnName") << int(SVC_ERR_FAILED);
}

// The forced failure must have no effect: the list is the same, no notice is sent, and output
// arguments are emptied. The same call right after it must succeed, so its arguments are valid for
// the site as it stands.
void tst_WallAudio::injectedFailure()
{
    QFETCH(QByteArray, operation);
    QFETCH(int, code);

    QCOMPARE(set(kLargeWall, 1, 0, kPortA, 60, 0), 0);
    const QStringList before = outputs();
    QVERIFY(ClearNotices());

    // Runs the row's operation. For calls that fill an argument, a failure that leaves old content
    // in it is reported as -1, which matches none of the expected codes.
    auto call = [&]() {
        CAudioOutInfo info;
        info.lChnId = kPortB;
        if (operation == "VideoWallGetAudioOutChnlList") {
            std::list<qint64> l{1};
            const int rc = m_svc->VideoWallGetAudioOutChnlList(kMainWall, l);
            return rc == 0 || l.empty() ? rc : -1;
        }
        if (operation == "VideoWallGetAudioOutChnInfoList") {
            std::list<CAudioPortInfo> l(1);
            const int rc = m_svc->VideoWallGetAudioOutChnInfoList(kLargeWall, l);
            return rc == 0 || l.empty() ? rc : -1;
        }
        if (operation == "VideoWallGetAudioOutInfoList") {
            std::map<qint64, std::list<CVideoWallAudioOut>> m;
            const int rc = m_svc->VideoWallGetAudioOutInfoList(m);
            return rc == 0 || m.empty() ? rc : -1;
        }
        if (operation == "VideoWallSetSubWndAudioOut")
            return m_svc->VideoWallSetSubWndAudioOut(kLargeWall, 1, 1, info);
        if (operation == "VideoWallDeleteSubWndAudioOut") {
            CAudioOutInfo any;
            return m_svc->VideoWallDeleteSubWndAudioOut(kLargeWall, 1, 0, any);
        }
        std::string name = "stale";
        const int rc = m_svc->GetTkAudioChnName(kLargeWall, kPortA, name);
        return rc == 0 || name.empty() ? rc : -1;
    };

    svc_test::FailOperation(operation.constData(), code, 1);
    QCOMPARE(call(), code);
    QCOMPARE(outputs(), before);
    QCOMPARE(audioNoticeWalls(), QList<qint64>());
    // One call only.
    QCOMPARE(call(), 0);
}

// The limit depends on the kind of decoder. Output numbers that become part of a channel id end at
// 2147483647, so 2147483648 is refused for decoder 301. Port numbers use the full 32 bits, so for
// decoder 302 the first refused number is 4294967296.
void tst_WallAudio::siteKeysRefused_data()
{
    QTest::addColumn<qint64>("device");
    QTest::addColumn<QJsonObject>("keys");
    QTest::addColumn<QString>("message");

    QTest::newRow("outputs of a camera recorder")
        << qint64(101) << QJsonObject{{"audioOutputs", QJsonArray{output(1)}}}
        << "audioOutputs and audioPorts belong to decoders only";
    QTest::newRow("output number 0") << qint64(301) << QJsonObject{{"audioOutputs", QJsonArray{output(0)}}}
                                     << "audioOutputs[0].no must be a whole number from 1 to 2147483647";
    QTest::newRow("channel-id output beyond 31 bits")
        << qint64(301) << QJsonObject{{"audioOutputs", QJsonArray{output(2147483648LL)}}}
        << "audioOutputs[0].no must be a whole number from 1 to 2147483647";
    QTest::newRow("port beyond 32 bits") << qint64(302)
                                         << QJsonObject{{"audioOutputs", QJsonArray{output(4294967296LL)}}}
                                         << "audioOutputs[0].no must be a whole number from 1 to 4294967295";
    QTest::newRow("number twice") << qint64(301)
                                  << QJsonObject{{"audioOutputs", QJsonArray{output(1), output(2), output(1)}}}
                                  << "audioOutputs[2].no 1 is used twice in the device";
    // 7 is free, so the refusal comes from 3, which decoder 302 has in the demo site. Port numbers
    // must be unique across decoders, not just within one.
    QTest::newRow("port of another decoder")
        << qint64(301) << QJsonObject{{"audioPorts", true}, {"audioOutputs", QJsonArray{output(7), output(3)}}}
        << "port 3 belongs to another decoder already";
    QTest::newRow("flag not a boolean") << qint64(301) << QJsonObject{{"audioPorts", 1}}
                                        << "audioPorts must be true or false";
    QTest::newRow("blank name") << qint64(301) << QJsonObject{{"audioOutputs", QJsonArray{output(1, "  ")}}}
                                << "audioOutputs[0].name must not be empty";
    QTest::newRow("outputs not a list") << qint64(301) << QJsonObject{{"audioOutputs", output(1)}}
                                        << "audioOutputs must be a list";
}

void tst_WallAudio::siteKeysRefused()
{
    QFETCH(qint64, device);
    QFETCH(QJsonObject, keys);
    QFETCH(QString, message);

    QString error;
    // The demo site itself must pass, otherwise the refusal that follows could have another cause
    // than the added keys.
    QVERIFY2(CSiteFile::Validate(demo_service::SiteJson(), error), qPrintable(error));
    QVERIFY(!CSiteFile::Validate(siteWithDevice(device, keys), error));
    // Only part of the message is compared, so the check may add where in the site the error lies.
    QVERIFY2(error.contains(message), qPrintable(error));
}

// Values at the edge are taken over as they stand, and an output without a name gets one made from
// its number.
void tst_WallAudio::siteOutputsAsGiven()
{
    // A site whose port decoder has one port at the top of the 32 bits and
    // whose other decoder names no output.
    QJsonObject site = siteWithDevice(302, QJsonObject{{"audioOutputs", QJsonArray{output(4294967295LL, "Top")}}});
    // The second decoder is changed by hand, because siteWithDevice() starts from the demo site
    // every time and a second call would lose the first change.
    QJsonArray devices = site.value(QStringLiteral("devices")).toArray();
    for (int i = 0; i < devices.size(); ++i) {
        QJsonObject d = devices.at(i).toObject();
        if (d.value(QStringLiteral("id")).toInt() == 301)
            d.insert(QStringLiteral("audioOutputs"), QJsonArray{output(7)});
        devices.replace(i, d);
    }
    site.insert(QStringLiteral("devices"), devices);
    QVERIFY(startOnSite(site));

    std::list<qint64> ids;
    QCOMPARE(m_svc->VideoWallGetAudioOutChnlList(kMainWall, ids), 0);
    QCOMPARE(QList<qint64>(ids.begin(), ids.end()), QList<qint64>{MakeChnId(7, 301)});
    std::string name;
    QCOMPARE(m_svc->GetTkAudioChnName(kMainWall, MakeChnId(7, 301), name), 0);
    QCOMPARE(QString::fromStdString(name), QStringLiteral("Audio Out 7"));

    std::list<CAudioPortInfo> ports;
    QCOMPARE(m_svc->VideoWallGetAudioOutChnInfoList(kLargeWall, ports), 0);
    QCOMPARE(int(ports.size()), 1);
    QCOMPARE(ports.front().nPortId, quint32(0xffffffffu));
    QCOMPARE(ports.front().strName, std::string("Top"));
    // The port id widened without sign names the output.
    QCOMPARE(set(kLargeWall, 1, 0, qint64(quint32(ports.front().nPortId))), 0);
    QCOMPARE(set(kLargeWall, 1, 1, qint64(qint32(ports.front().nPortId))), int(SVC_ERR_INVALID_PARAM));
    QCOMPARE(outputs(), QStringList{"2:1/0=4294967295,50,0"});
}

// A wall can use the outputs of its own decoder and also those of a decoder that drives one of its
// screens. The screen's assignment is edited in the stopped store, and one changed row confirms
// that it was there.
void tst_WallAudio::outputsOfScreenDecoders()
{
    // Decoder 302 names its outputs by channel id here; a screen of the
    // decoder wall is moved onto one of its outputs behind the service's back.
    const qint64 out5 = MakeChnId(5, 302);
    QVERIFY(startOnSite(siteWithDevice(302, QJsonObject{{"audioPorts", false},
                                                        {"audioOutputs", QJsonArray{output(5, "Far Out")}}})));
    m_svc->CleanupService();
    QCOMPARE(RunOnStoppedStore(QStringLiteral("UPDATE wall_screens SET output_chn_id = ? WHERE wall_id = ? AND screen_no = 4"),
                               {MakeChnId(1, 302), kMainWall}),
             1);
    QCOMPARE(m_svc->StartupService(), 0);

    auto list = [this](qint64 wallId) {
        std::list<qint64> ids;
        const int rc = m_svc->VideoWallGetAudioOutChnlList(wallId, ids);
        // An error comes back as a list with the negated code, so that it shows in the comparison
        // and is not taken for an empty list.
        return rc == 0 ? QList<qint64>(ids.begin(), ids.end()) : QList<qint64>{-rc};
    };
    // Its own decoder's outputs first.
    QCOMPARE(list(kMainWall), (QList<qint64>{kOut1, kOut2, out5}));
    // The operator wall shares decoder 301 with the main wall but has no screen on decoder 302, so
    // sharing a decoder does not pass on the extra output.
    QCOMPARE(list(kOperatorWall), (QList<qint64>{kOut1, kOut2}));
    QCOMPARE(list(kLargeWall), QList<qint64>{out5});
    std::string name;
    QCOMPARE(m_svc->GetTkAudioChnName(kMainWall, out5, name), 0);
    QCOMPARE(QString::fromStdString(name), QStringLiteral("Far Out"));

    // The shared output moves from the RXC wall to the decoder wall.
    QCOMPARE(m_svc->AttachServiceEvent(&m_notices, EVENT_GROUP_WALL), 0);
    QCOMPARE(set(kLargeWall, 1, 0, out5), 0);
    CVideoWallSceneWndInfo wnd;
    wnd.m_rcWnd = QRectF(10080, 10080, 10080, 10080);
    QCOMPARE(m_svc->VideoWallAddSceneWnd(kMainWall, wnd), 0);
    // Drops the notices of the first assignment and of the new window. What follows then belongs
    // to the move alone.
    QVERIFY(ClearNotices());
    QCOMPARE(set(kMainWall, wnd.m_nWndId, 0, out5), 0);
    QCOMPARE(outputs(), QStringList(QStringLiteral("1:%1/0=%2,50,0").arg(wnd.m_nWndId).arg(out5)));
    QList<qint64> walls = audioNoticeWalls();
    std::sort(walls.begin(), walls.end());
    // The wall that loses the output is told as well as the one that gets it, although their own
    // decoders differ.
    QCOMPARE(walls, (QList<qint64>{kMainWall, kLargeWall}));
    // The operator wall does not see it.
    QCOMPARE(set(kOperatorWall, 1, 0, out5), int(SVC_ERR_INVALID_PARAM));
}

// The second row uses a channel and a device number near the top of 31 bits, where a cut or a sign
// error in splitting the id would show.
void tst_WallAudio::wallAlarmNotice_data()
{
    QTest::addColumn<qint64>("wallId");
    QTest::addColumn<qint64>("chn");
    QTest::addColumn<int>("result");

    QTest::newRow("channel of a recorder") << kLargeWall << MakeChnId(1, 101) << 0;
    QTest::newRow("high channel number") << kMainWall << MakeChnId(0x7ffffffe, 0x7fffffff) << 0;
    QTest::newRow("unknown wall") << qint64(77) << MakeChnId(1, 101) << int(SVC_ERR_NOT_FOUND);
}

// A channel id has 64 bits and is sent in two halves: the lower 32 bits in p1 and the channel
// number in kind, with the wall in p3. An unknown wall gives an error and no notice.
void tst_WallAudio::wallAlarmNotice()
{
    QFETCH(qint64, wallId);
    QFETCH(qint64, chn);
    QFETCH(int, result);

    QCOMPARE(svc_test::RaiseWallAlarm(wallId, chn), result);
    QVERIFY(svc_test::WaitForEvents());
    const std::vector<wall_test::SeenNotice> seen = m_notices.Of(EVENT_WALL_ALARM_PLAY);
    if (result != 0) {
        QCOMPARE(int(seen.size()), 0);
        return;
    }
    QCOMPARE(int(seen.size()), 1);
    const wall_test::SeenNotice& e = seen.front();
    // The cast to quint32 cuts off the upper half, and widening the result keeps it positive.
    QCOMPARE(e.p1, qint64(quint32(quint64(chn))));
    QCOMPARE(e.kind, ChnNoOfChn(chn));
    QCOMPARE(e.p3, wallId);
    // The client puts the id together again.
    QCOMPARE(qint64((quint64(quint32(e.kind)) << 32) | quint32(e.p1)), chn);
}

QTEST_GUILESS_MAIN(tst_WallAudio)
#include "tst_wall_audio_svc.moc"
