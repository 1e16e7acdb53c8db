// The alarm-linked wall window store: "AlarmLinkGh.ini", group by group.

#include "wall/canvas/alarm_ghwall_ini.h"

#include "svc/commonutil.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Tests the store through real files: a store is built on a path, its public records are changed,
// WriteCfg() saves a section, and a second store on the same path shows what reached the file.
// describe() flattens the records into one line, so a single comparison also catches a change in a
// section that should have been left alone; a pane whose map key differs from its id is marked.
// fill() and kFilled are a pair and must change together. Raw QSettings reads check key names and
// stored text that the store's own reading would hide. Each test gets a new folder, which is also
// the library's data folder.
QString describe(const CAlarmGHWallIni& s)
{
    QStringList panes;
    for (const auto& e : s.m_mapPaneParm) {
        const CVideoWallSceneSubWndInfo& r = e.second;
        QString text = QStringLiteral("%1:%2:%3:%4:%5")
                           .arg(r.nSubWndId)
                           .arg(r.nPlayType)
                           .arg(r.lChnId)
                           .arg(r.nChnType)
                           .arg(r.nStream);
        if (e.first != r.nSubWndId)
            text += QStringLiteral("(key %1)").arg(e.first);
        panes << text;
    }
    return QStringLiteral("alarm=%1 task=%2 wall=%3 wnd=%4 layout=%5 group=%6 panes=[%7]")
        .arg(s.m_oAlarmInfo.bIsAlarming ? 1 : 0)
        .arg(s.m_oAlarmInfo.nTaskNo)
        .arg(s.m_oWndInfo.lTVWallId)
        .arg(s.m_oWndInfo.lWndId)
        .arg(s.m_oWndInfo.nPaneLayout)
        .arg(s.m_nGroupId)
        .arg(panes.join(QLatin1Char(' ')));
}

// The session id gets a value other than 0 so that it would show if it were ever stored;
// paneKeysByPosition() expects 0 after reading.
CVideoWallSceneSubWndInfo pane(int id, int playType, qint64 chn, int chnType, int stream)
{
    CVideoWallSceneSubWndInfo r;
    r.nSubWndId = id;
    r.nPlayType = playType;
    r.lChnId = chn;
    r.nChnType = chnType;
    r.nStream = stream;
    r.nSessionId = 99; // not stored
    return r;
}

// Fills every record of a store with values unlike the initial ones.
void fill(CAlarmGHWallIni& s)
{
    s.m_oAlarmInfo.bIsAlarming = true;
    s.m_oAlarmInfo.nTaskNo = 7;
    s.m_oWndInfo.lTVWallId = 3;
    s.m_oWndInfo.lWndId = 12;
    s.m_oWndInfo.nPaneLayout = 2;
    s.m_nGroupId = 5;
    s.m_mapPaneParm.clear();
    // The keys leave a gap, so position and id differ: the pane with id 4 is third and goes into
    // the file as Pane2.
    s.m_mapPaneParm[0] = pane(0, 2, 101, 0, 1);
    s.m_mapPaneParm[1] = pane(1, 0, 0, 0, 0);
    // Cut to 32 bits this channel would become 301, so a narrowing on the way to the file or back
    // shows up.
    s.m_mapPaneParm[4] = pane(4, 11, 863288426797, 10, 0); // a 64-bit channel id
}

// The initial state as a store reads it back from its own new file: the
// -1 wall id reads as 0.
const char kInitialRead[] = "alarm=0 task=-1 wall=0 wnd=-1 layout=0 group=-1 panes=[]";
// What describe() gives for a store after fill().
const char kFilled[] = "alarm=1 task=7 wall=3 wnd=12 layout=2 group=5 panes=[0:2:101:0:1 1:0:0:0:0 "
                       "4:11:863288426797:10:0]";

// False also for a short write. No text mode, so the bytes, control characters included, land as
// given; the file is closed on return.
bool writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// The number of entries and the declared PaneNum are separate, so that a file can contradict
// itself. Entry 2 has id 2, play type 2 and channel 1002.
QByteArray panesText(int count, int declared)
{
    QByteArray text = "[PaneParm]\n";
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("Pane%1Id=%1\nPane%1PlayType=2\nPane%1ChnId=%2\nPane%1ChnType=0\nPane%1Stream=1\n")
                    .arg(i)
                    .arg(1000 + i)
                    .toUtf8();
    text += "PaneNum=" + QByteArray::number(declared) + "\n";
    return text;
}

} // namespace

// A slot with a _data partner runs once per row, with init() and cleanup() around each, so every
// row starts in an empty folder.
class tst_AlarmGHWallIni : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartCreatesFile();
    void roundTrip_data();
    void roundTrip();
    void paneKeysByPosition();
    void shrunkPaneMapLeavesNoKeys();
    void readsFile_data();
    void readsFile();
    void damagedFileIsRewrittenSound();
    void sectionsWrittenByTurns();
    void readReplacesOnlyItsSection();
    void unknownSectionWritesNothing();
    void reset();
    void processWideStore();
    void processWideStoreFollowsTheDataFolder();

private:
    // Valid between init() and cleanup() while the folder exists; the last test gives the folder
    // up midway and must not call this afterwards.
    QString path(const char* name = "AlarmLinkGh.ini") const { return m_dir->filePath(QLatin1String(name)); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_AlarmGHWallIni::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // The slash at the end is needed because file names are appended to the data path directly, as
    // processWideStore() does.
    svc_test::SetDataPath(m_dir->path() + QStringLiteral("/"));
}

void tst_AlarmGHWallIni::cleanup()
{
    // The library is taken off the folder before the folder is deleted.
    svc_test::SetDataPath(QString());
    m_dir.reset();
}

// The constructor alone must create the file with all the initial values.
void tst_AlarmGHWallIni::firstStartCreatesFile()
{
    QVERIFY(!QFile::exists(path()));
    CAlarmGHWallIni store(path());
    QVERIFY(QFile::exists(path()));
    QCOMPARE(describe(store), QStringLiteral("alarm=0 task=-1 wall=-1 wnd=-1 layout=0 group=-1 panes=[]"));

    // Read without the store, because the store would turn the wall id -1 into 0 and hide what is
    // really in the file.
    QSettings raw(path(), QSettings::IniFormat);
    QCOMPARE(raw.value(QStringLiteral("Alarm/IsAlarming")).toString(), QStringLiteral("false"));
    QCOMPARE(raw.value(QStringLiteral("Alarm/TaskNo")).toString(), QStringLiteral("-1"));
    QCOMPARE(raw.value(QStringLiteral("WallInfo/TVWallId")).toString(), QStringLiteral("-1"));
    QCOMPARE(raw.value(QStringLiteral("WallInfo/WndId")).toString(), QStringLiteral("-1"));
    QCOMPARE(raw.value(QStringLiteral("WallInfo/PaneLayout")).toString(), QStringLiteral("0"));
    QCOMPARE(raw.value(QStringLiteral("PatrolInfo/GroupId")).toString(), QStringLiteral("-1"));
    QCOMPARE(raw.value(QStringLiteral("PaneParm/PaneNum")).toString(), QStringLiteral("0"));
}

void tst_AlarmGHWallIni::roundTrip_data()
{
    // The sections are given as plain numbers, which pins the numbering itself. Where the window
    // section isn't written, the file still has the wall id -1 from its creation, and it is
    // expected as 0.
    QTest::addColumn<int>("section");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0 alarm") << 0 << QStringLiteral("alarm=1 task=7 wall=0 wnd=-1 layout=0 group=-1 panes=[]");
    QTest::newRow("1 window") << 1 << QStringLiteral("alarm=0 task=-1 wall=3 wnd=12 layout=2 group=-1 panes=[]");
    QTest::newRow("2 sequence") << 2 << QStringLiteral("alarm=0 task=-1 wall=0 wnd=-1 layout=0 group=5 panes=[]");
    QTest::newRow("3 panes") << 3
                             << QStringLiteral("alarm=0 task=-1 wall=0 wnd=-1 layout=0 group=-1 panes=[0:2:101:0:1 "
                                               "1:0:0:0:0 4:11:863288426797:10:0]");
    QTest::newRow("4 all") << 4 << QString::fromLatin1(kFilled);
}

void tst_AlarmGHWallIni::roundTrip()
{
    QFETCH(int, section);
    QFETCH(QString, expected);
    {
        // The writer is gone before the reader is made, so what the reader shows has come from the
        // file.
        CAlarmGHWallIni writer(path());
        fill(writer);
        writer.WriteCfg(section);
    }
    // A new store (a restart) reads the file.
    CAlarmGHWallIni reader(path());
    QCOMPARE(describe(reader), expected);
    // ...and reading the section again into changed records restores them.
    fill(reader);
    reader.m_mapPaneParm.clear();
    // fill() leaves 7 here, which is also what the alarm rows expect; 1234 matches no row, so the
    // read has to set it. The emptied panes do the same for the pane rows.
    reader.m_oAlarmInfo.nTaskNo = 1234;
    reader.ReadCfg(4);
    QCOMPARE(describe(reader), expected);
}

// The entries are numbered by their place in the map, not by pane id. Twelve entries reach
// positions with two digits, where sorting the names as text would put Pane10 before Pane2.
void tst_AlarmGHWallIni::paneKeysByPosition()
{
    CAlarmGHWallIni store(path());
    // Eleven and more entries with ids that are not their positions.
    for (int i = 0; i < 12; ++i)
        store.m_mapPaneParm[i * 3 + 1] = pane(i * 3 + 1, 2, 500 + i, 0, i % 3);
    store.WriteCfg(CAlarmGHWallIni::SECTION_PANES);

    QSettings raw(path(), QSettings::IniFormat);
    raw.beginGroup(QStringLiteral("PaneParm"));
    QCOMPARE(raw.value(QStringLiteral("PaneNum")).toInt(), 12);
    QCOMPARE(raw.value(QStringLiteral("Pane0Id")).toInt(), 1);
    // Position 10 holds id 10 * 3 + 1 = 31, position 11 id 34 with channel 500 + 11 = 511 and
    // stream 11 % 3 = 2.
    QCOMPARE(raw.value(QStringLiteral("Pane10Id")).toInt(), 31);
    QCOMPARE(raw.value(QStringLiteral("Pane11Id")).toInt(), 34);
    QCOMPARE(raw.value(QStringLiteral("Pane11ChnId")).toLongLong(), qint64(511));
    QCOMPARE(raw.value(QStringLiteral("Pane11Stream")).toInt(), 2);
    // This key would exist if the id were used in the name.
    QVERIFY(!raw.contains(QStringLiteral("Pane34Id")));
    raw.endGroup();

    CAlarmGHWallIni reader(path());
    QCOMPARE(reader.m_mapPaneParm.size(), size_t(12));
    // Reading goes back to the id as the map key, so at(34) finds what the file calls Pane11.
    QCOMPARE(reader.m_mapPaneParm.at(34).lChnId, qint64(511));
    QCOMPARE(reader.m_mapPaneParm.at(34).nSessionId, 0); // not stored
}

// Saving fewer panes must remove the keys of the old ones, or they would stay in the file after
// PaneNum has dropped.
void tst_AlarmGHWallIni::shrunkPaneMapLeavesNoKeys()
{
    CAlarmGHWallIni store(path());
    fill(store);
    store.WriteCfg(CAlarmGHWallIni::SECTION_ALL);
    // The pane with id 4 is left and moves from Pane2 to Pane0. Of 3 * 5 + 1 = 16 keys, 5 + 1 = 6
    // remain.
    store.m_mapPaneParm.erase(0);
    store.m_mapPaneParm.erase(1);
    store.WriteCfg(CAlarmGHWallIni::SECTION_PANES);

    QSettings raw(path(), QSettings::IniFormat);
    raw.beginGroup(QStringLiteral("PaneParm"));
    QStringList keys = raw.childKeys();
    // Sorted so that the comparison doesn't depend on the order in which QSettings lists keys.
    keys.sort();
    QCOMPARE(keys,
             QStringList({QStringLiteral("Pane0ChnId"), QStringLiteral("Pane0ChnType"), QStringLiteral("Pane0Id"),
                          QStringLiteral("Pane0PlayType"), QStringLiteral("Pane0Stream"), QStringLiteral("PaneNum")}));
    QCOMPARE(raw.value(QStringLiteral("PaneNum")).toInt(), 1);
    QCOMPARE(raw.value(QStringLiteral("Pane0Id")).toInt(), 4);
    // The group must be closed first; otherwise the full names below would be looked up inside
    // PaneParm.
    raw.endGroup();
    // The other groups are as they were.
    QCOMPARE(raw.value(QStringLiteral("Alarm/TaskNo")).toInt(), 7);
    QCOMPARE(raw.value(QStringLiteral("PatrolInfo/GroupId")).toInt(), 5);
}

// In a file that already exists, a missing key reads as 0, while a store that creates its file
// starts most ids at -1. That is why the rows here expect 0 for everything they don't mention.
void tst_AlarmGHWallIni::readsFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");
    const QByteArray wall = "[WallInfo]\nTVWallId=3\nWndId=12\nPaneLayout=2\n";
    QTest::newRow("example")
        << QByteArray("[Alarm]\nIsAlarming=true\nTaskNo=7\n") + wall
               + "[PatrolInfo]\nGroupId=-1\n[PaneParm]\nPane0Id=0\nPane0PlayType=2\nPane0ChnId=101\n"
                 "Pane0ChnType=0\nPane0Stream=1\nPane1Id=1\nPane1PlayType=0\nPane1ChnId=0\n"
                 "Pane1ChnType=0\nPane1Stream=0\nPaneNum=2\n"
        << QStringLiteral("alarm=1 task=7 wall=3 wnd=12 layout=2 group=-1 panes=[0:2:101:0:1 1:0:0:0:0]");
    // Booleans: empty, 0 and false in any case are false; other text true.
    QTest::newRow("IsAlarming=1") << QByteArray("[Alarm]\nIsAlarming=1\nTaskNo=3\n")
                                  << QStringLiteral("alarm=1 task=3 wall=0 wnd=0 layout=0 group=0 panes=[]");
    QTest::newRow("IsAlarming=FALSE") << QByteArray("[Alarm]\nIsAlarming=FALSE\n")
                                      << QStringLiteral("alarm=0 task=0 wall=0 wnd=0 layout=0 group=0 panes=[]");
    QTest::newRow("IsAlarming=0") << QByteArray("[Alarm]\nIsAlarming=0\n")
                                  << QStringLiteral("alarm=0 task=0 wall=0 wnd=0 layout=0 group=0 panes=[]");
    QTest::newRow("IsAlarming empty") << QByteArray("[Alarm]\nIsAlarming=\n")
                                      << QStringLiteral("alarm=0 task=0 wall=0 wnd=0 layout=0 group=0 panes=[]");
    QTest::newRow("IsAlarming=yes") << QByteArray("[Alarm]\nIsAlarming=yes\n")
                                    << QStringLiteral("alarm=1 task=0 wall=0 wnd=0 layout=0 group=0 panes=[]");
    // Ids: the wall id is never negative; the window id is 32-bit.
    QTest::newRow("TVWallId=-1") << QByteArray("[WallInfo]\nTVWallId=-1\nWndId=-1\n")
                                 << QStringLiteral("alarm=0 task=0 wall=0 wnd=-1 layout=0 group=0 panes=[]");
    // 8589934593 is 2 * 2^32 + 1, so a 32-bit reading would give 1.
    QTest::newRow("64-bit wall id") << QByteArray("[WallInfo]\nTVWallId=8589934593\n")
                                    << QStringLiteral("alarm=0 task=0 wall=8589934593 wnd=0 layout=0 group=0 panes=[]");
    // 2^64 - 1 doesn't fit a signed 64-bit number and must give 0, neither -1 nor the largest
    // value.
    QTest::newRow("wall id beyond the signed range")
        << QByteArray("[WallInfo]\nTVWallId=18446744073709551615\n")
        << QStringLiteral("alarm=0 task=0 wall=0 wnd=0 layout=0 group=0 panes=[]");
    // 4294967297 is 2^32 + 1; it must be refused as 0, not cut down to 1.
    QTest::newRow("window id beyond 32 bits")
        << QByteArray("[WallInfo]\nWndId=4294967297\n")
        << QStringLiteral("alarm=0 task=0 wall=0 wnd=0 layout=0 group=0 panes=[]");
    // Digits followed by other text don't count either: "3x" gives 0, not 3.
    QTest::newRow("not numbers") << QByteArray("[Alarm]\nTaskNo=seven\n[WallInfo]\nTVWallId=abc\nPaneLayout=3x\n"
                                               "[PatrolInfo]\nGroupId=\n")
                                 << QStringLiteral("alarm=0 task=0 wall=0 wnd=0 layout=0 group=0 panes=[]");
    QTest::newRow("empty file") << QByteArray()
                                << QStringLiteral("alarm=0 task=0 wall=0 wnd=0 layout=0 group=0 panes=[]");
    // Broken lines must not stop the reading: the sound group after them still delivers its 4.
    QTest::newRow("garbage") << QByteArray(
        "\x01\x02\xff\xfe garbage\n[Alarm\nIsAlarming\n=5\n[PatrolInfo]\nGroupId=4\n")
                             << QStringLiteral("alarm=0 task=0 wall=0 wnd=0 layout=0 group=4 panes=[]");
    // Pane entries.
    QString sixtyFour;
    // Builds the line describe() gives for panesText(): entry 3 is "3:2:1003:0:1", with a blank
    // before each entry but the first.
    for (int i = 0; i < 64; ++i)
        sixtyFour += QStringLiteral("%1%2:2:%3:0:1").arg(i ? QStringLiteral(" ") : QString()).arg(i).arg(1000 + i);
    QTest::newRow("64 panes") << panesText(
        64, 64) << QStringLiteral("alarm=0 task=0 wall=0 wnd=0 layout=0 group=0 panes=[%1]").arg(sixtyFour);
    // 64 is the largest count accepted. One more gives no panes at all, not the first 64.
    QTest::newRow("65 panes") << panesText(65, 65)
                              << QStringLiteral("alarm=0 task=0 wall=0 wnd=0 layout=0 group=0 panes=[]");
    // PaneNum decides: the third entry is in the file but isn't read.
    QTest::newRow("count below entries") << panesText(3, 2)
                                         << QStringLiteral("alarm=0 task=0 wall=0 wnd=0 layout=0 group=0 "
                                                           "panes=[0:2:1000:0:1 1:2:1001:0:1]");
    QTest::newRow("negative count") << panesText(2, -2)
                                    << QStringLiteral("alarm=0 task=0 wall=0 wnd=0 layout=0 group=0 panes=[]");
    // The first entry with an id wins, so the channel is 1, not 2.
    QTest::newRow("same id twice") << QByteArray("[PaneParm]\nPane0Id=5\nPane0ChnId=1\nPane1Id=5\nPane1ChnId=2\n"
                                                 "PaneNum=2\n")
                                   << QStringLiteral("alarm=0 task=0 wall=0 wnd=0 layout=0 group=0 panes=[5:0:1:0:0]");
    // Both entries lack an id and read as id 0. The second is then a repeat and is dropped, which
    // leaves one pane with stream 1.
    QTest::newRow("pane keys missing") << QByteArray("[PaneParm]\nPane0Stream=1\nPaneNum=2\n")
                                       << QStringLiteral(
                                              "alarm=0 task=0 wall=0 wnd=0 layout=0 group=0 panes=[0:0:0:0:1]");
    QTest::newRow("negative channel id") << QByteArray("[PaneParm]\nPane0Id=2\nPane0ChnId=-1\nPaneNum=1\n")
                                         << QStringLiteral(
                                                "alarm=0 task=0 wall=0 wnd=0 layout=0 group=0 panes=[2:0:0:0:0]");
}

void tst_AlarmGHWallIni::readsFile()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    // The file has to be there before the store is made, so that the constructor reads it and
    // doesn't create one.
    QVERIFY(writeFile(path(), text));
    CAlarmGHWallIni store(path());
    QCOMPARE(describe(store), expected);
}

void tst_AlarmGHWallIni::damagedFileIsRewrittenSound()
{
    static const char damaged[] = "[Alarm\nTaskNo\n\x00\x01[PaneParm]\nPaneNum=3\nPane0Id=1\n";
    // The length is passed because the text contains a zero byte, at which a plain C string would
    // end; the 1 taken off is the terminator.
    QVERIFY(writeFile(path(), QByteArray(damaged, int(sizeof(damaged)) - 1)));
    {
        CAlarmGHWallIni store(path());
        fill(store);
        store.WriteCfg(CAlarmGHWallIni::SECTION_ALL);
    }
    CAlarmGHWallIni reader(path());
    QCOMPARE(describe(reader), QString::fromLatin1(kFilled));
    // The file holds only what the store writes.
    QFile f(path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray written = f.readAll();
    // A failure prints the file's content.
    QVERIFY2(!written.contains('\x01') && !written.contains("[Alarm\n"), written.constData());
}

// Two stores stay open on one file, each with outdated copies of the other's records. Saving a
// section must therefore leave the other groups in the file alone.
void tst_AlarmGHWallIni::sectionsWrittenByTurns()
{
    CAlarmGHWallIni first(path());
    CAlarmGHWallIni second(path());
    first.m_oAlarmInfo.bIsAlarming = true;
    first.m_oAlarmInfo.nTaskNo = 9;
    first.WriteCfg(CAlarmGHWallIni::SECTION_ALARM);
    second.m_oWndInfo.lTVWallId = 2;
    second.m_oWndInfo.lWndId = 3;
    // In memory this store still has the task number -1; if it wrote more than its section, the 9
    // just saved would be lost.
    second.WriteCfg(CAlarmGHWallIni::SECTION_WALL_INFO);
    first.m_nGroupId = 8;
    first.WriteCfg(CAlarmGHWallIni::SECTION_PATROL);
    second.m_mapPaneParm[0] = pane(0, 10, 55, 0, 0);
    second.WriteCfg(CAlarmGHWallIni::SECTION_PANES);

    // Each writer's groups survive the other's writes.
    CAlarmGHWallIni reader(path());
    QCOMPARE(describe(reader), QStringLiteral("alarm=1 task=9 wall=2 wnd=3 layout=0 group=8 panes=[0:10:55:0:0]"));
    // A store sees the other's changes when it reads the section again, not by itself: until here
    // the wall id is still -1.
    first.ReadCfg(CAlarmGHWallIni::SECTION_WALL_INFO);
    QCOMPARE(first.m_oWndInfo.lTVWallId, qint64(2));
    second.ReadCfg(CAlarmGHWallIni::SECTION_ALARM);
    QCOMPARE(second.m_oAlarmInfo.nTaskNo, 9);
}

void tst_AlarmGHWallIni::readReplacesOnlyItsSection()
{
    CAlarmGHWallIni store(path());
    fill(store);
    store.WriteCfg(CAlarmGHWallIni::SECTION_ALL);
    // Now every record in memory differs from the file, so the comparison shows which ones the
    // read touched: the group returns to 5, while 100, 11 and the empty panes stay.
    store.m_oAlarmInfo.nTaskNo = 100;
    store.m_oWndInfo.nPaneLayout = 11;
    store.m_nGroupId = 44;
    store.m_mapPaneParm.clear();
    store.ReadCfg(CAlarmGHWallIni::SECTION_PATROL);
    QCOMPARE(describe(store), QStringLiteral("alarm=1 task=100 wall=3 wnd=12 layout=11 group=5 panes=[]"));
    store.ReadCfg(CAlarmGHWallIni::SECTION_PANES);
    QCOMPARE(store.m_mapPaneParm.size(), size_t(3));
    QCOMPARE(store.m_oAlarmInfo.nTaskNo, 100);
}

// Numbers on both sides of the valid range are tried. Writing leaves the file as created, and
// reading leaves the records in memory as filled.
void tst_AlarmGHWallIni::unknownSectionWritesNothing()
{
    CAlarmGHWallIni store(path());
    fill(store);
    store.WriteCfg(7);
    store.WriteCfg(-1);
    CAlarmGHWallIni reader(path());
    QCOMPARE(describe(reader), QString::fromLatin1(kInitialRead));
    store.ReadCfg(7);
    QCOMPARE(describe(store), QString::fromLatin1(kFilled));
}

// Reset() works on memory and file at once, with no WriteCfg() after it. The wall id is -1 in
// memory but 0 when read back.
void tst_AlarmGHWallIni::reset()
{
    CAlarmGHWallIni store(path());
    fill(store);
    store.WriteCfg(CAlarmGHWallIni::SECTION_ALL);
    store.Reset();
    QCOMPARE(describe(store), QStringLiteral("alarm=0 task=-1 wall=-1 wnd=-1 layout=0 group=-1 panes=[]"));
    CAlarmGHWallIni reader(path());
    QCOMPARE(describe(reader), QString::fromLatin1(kInitialRead));
    QSettings raw(path(), QSettings::IniFormat);
    QCOMPARE(raw.value(QStringLiteral("PaneParm/PaneNum")).toInt(), 0);
    // The old pane entries must go as well, not just the count.
    QVERIFY(!raw.contains(QStringLiteral("PaneParm/Pane0Id")));
}

void tst_AlarmGHWallIni::processWideStore()
{
    CAlarmGHWallIni* store = CAlarmGHWallIni::GetInstance();
    QVERIFY(store);
    QCOMPARE(CAlarmGHWallIni::GetInstance(), store);
    // Both paths are normalised so that a doubled or different separator doesn't matter.
    QCOMPARE(QDir::cleanPath(store->GetCfgFile()),
             QDir::cleanPath(CCommonUtil::GetDefaultDataPath() + QStringLiteral("AlarmLinkGh.ini")));
    QVERIFY(QFile::exists(store->GetCfgFile()));
    // Checks that the shared store saves to the file it names, by reading that file with a store
    // of its own.
    store->m_oWndInfo.lTVWallId = 6;
    store->WriteCfg(CAlarmGHWallIni::SECTION_WALL_INFO);
    CAlarmGHWallIni reader(store->GetCfgFile());
    QCOMPARE(reader.m_oWndInfo.lTVWallId, qint64(6));
}

// Another data folder: the process-wide store reads that folder's file and
// writes there; the folder it left, gone, is not made again.
void tst_AlarmGHWallIni::processWideStoreFollowsTheDataFolder()
{
    CAlarmGHWallIni* store = CAlarmGHWallIni::GetInstance();
    fill(*store);
    store->WriteCfg(CAlarmGHWallIni::SECTION_ALL);
    // Kept as text, since the folder object is destroyed before the path is checked.
    const QString strLeft = m_dir->path();

    QTemporaryDir oNext;
    QVERIFY(oNext.isValid());
    const QString strNextFile = oNext.filePath(CAlarmGHWallIni::FileName());
    {
        // Gives the next folder's file a wall id of 9, which differs from the 3 in the shared
        // store, so it shows whose values are loaded after the change.
        CAlarmGHWallIni other(strNextFile);
        other.m_oWndInfo.lTVWallId = 9;
        other.WriteCfg(CAlarmGHWallIni::SECTION_WALL_INFO);
    }
    // Deletes the old folder while the store still belongs to it. Anything saved there during the
    // change would bring the folder back, and the check below would find it.
    m_dir.reset();
    svc_test::SetDataPath(oNext.path() + QStringLiteral("/"));

    // The object stays the same, so pointers obtained earlier remain usable after the change of
    // folder.
    QCOMPARE(CAlarmGHWallIni::GetInstance(), store);
    QCOMPARE(store->GetCfgFile(), strNextFile);
    // Nothing from fill() may carry over: the new file replaces all the records, not just the wall
    // id.
    QCOMPARE(describe(*store), QStringLiteral("alarm=0 task=-1 wall=9 wnd=-1 layout=0 group=-1 panes=[]"));
    store->m_oAlarmInfo.bIsAlarming = true;
    store->WriteCfg(CAlarmGHWallIni::SECTION_ALARM);
    QVERIFY2(!QFileInfo::exists(strLeft), qPrintable(strLeft));
    // The alarm flag has reached the new file, and the 9 written there earlier has survived it.
    CAlarmGHWallIni reader(strNextFile);
    QVERIFY(reader.m_oAlarmInfo.bIsAlarming);
    QCOMPARE(reader.m_oWndInfo.lTVWallId, qint64(9));
}

// No widgets are used, so the test runs without a window system.
QTEST_GUILESS_MAIN(tst_AlarmGHWallIni)
#include "tst_alarm_ghwall_ini.moc"
