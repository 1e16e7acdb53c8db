// The network keyboard in the service: the demo's entries, numbering with
// gaps reused and range ends, refusals of the whole list, the look-up key of
// a modify, the stream check, removal with a deleted channel or wall, the
// lParam3 of each change, the rights and the log lines.

#include "tests/svc/notices_fixture.h"

#include "svc/resultcode.h"
#include "svc/netkb/beans_netkb.h"
#include "svc/view/beans_view.h"
#include "svc/wall/beans_wall.h"

#include <QtTest>

#include <functional>

namespace {

// MakeChnId takes the channel's number first and the device's id second: removedWithChannelAndWall
// deletes device 201 and loses the entry of MakeChnId(1, 201). The digit in a name such as kA4 is
// one less than the number passed, here 5.
const CHN_ID kA1 = MakeChnId(2, 101);        // keyboard 1, "A Lobby"
const CHN_ID kA3 = MakeChnId(4, 101);        // keyboard 3
const CHN_ID kA4 = MakeChnId(5, 101);        // not on the keyboard
const CHN_ID kA5 = MakeChnId(6, 101);
const CHN_ID kB3 = MakeChnId(4, 102);
const CHN_ID kBDoor = MakeChnId(9, 102);     // an alarm input
const CHN_ID kDecOut = MakeChnId(1, 301);    // a decoder output

// "number:camera/stream" of each camera entry, ascending number.
QStringList cameras(CServiceManager* svc)
{
    std::list<CNetKBCameraInfo> lst;
    // The list is taken in the order the service gives it, with no sorting here. Comparing the
    // whole result, as demoEntries does, therefore checks the order as well as the content.
    svc->NetKBGetCamera(lst);
    QStringList out;
    for (const CNetKBCameraInfo& e : lst)
        out << QStringLiteral("%1:%2/%3").arg(e.nKeyboardNo).arg(e.lCameraId).arg(e.nStream);
    return out;
}

// Builds the text that cameras() produces for one entry, so both must keep the same pattern.
// cam(9, kA1, 1) gives "9:", the id of kA1 and "/1"; leaving out the stream means stream 0.
QString cam(int no, qint64 id, int stream = 0)
{
    return QStringLiteral("%1:%2/%3").arg(no).arg(id).arg(stream);
}

// The wall counterpart of cameras(): number first, then wall id, so "1:3" is wall 3 on number 1. A
// wall entry has no stream part.
QStringList walls(CServiceManager* svc)
{
    std::list<CNetKBTKWallInfo> lst;
    svc->NetKBGetTKWall(lst);
    QStringList out;
    for (const CNetKBTKWallInfo& e : lst)
        out << QStringLiteral("%1:%2").arg(e.nKeyboardNo).arg(e.lWallId);
    return out;
}

// Takes the id before the number, while cam() takes the number first. Both are integers, so the
// compiler need not catch a swap.
CNetKBCameraInfo camEntry(qint64 id, int no, int stream)
{
    CNetKBCameraInfo e;
    e.lCameraId = id;
    e.nKeyboardNo = no;
    e.nStream = stream;
    return e;
}

CNetKBTKWallInfo wallEntry(qint64 id, int no)
{
    CNetKBTKWallInfo e;
    e.lWallId = id;
    e.nKeyboardNo = no;
    return e;
}

QList<int> repeated(int n, int value)
{
    QList<int> out;
    for (int i = 0; i < n; ++i)
        out << value;
    return out;
}

using Op = std::function<int(CServiceManager*)>;

} // namespace

// Lets a std::function travel through a test data column and QFETCH. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace, and before the first use of Op as a
// column type.
Q_DECLARE_METATYPE(Op)

class tst_NetKB : public QObject, private NoticesFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every test function and every data row. The tests
    // count on this: each row expects to begin with the demo's six cameras and two walls, whatever
    // the row before it changed.
    void init() { StartListening(EVENT_GROUP_NETKB); }
    void cleanup() { StopListening(); }

    void demoEntries()
    {
        // The extra parentheses around the list are needed because the preprocessor does not see
        // braces as grouping and would split the macro's arguments at the commas.
        QCOMPARE(cameras(m_svc), (QStringList{cam(1, kA1), cam(2, MakeChnId(3, 101), 1), cam(3, kA3),
                                              cam(4, MakeChnId(2, 102), 1), cam(5, MakeChnId(3, 102)),
                                              cam(6, MakeChnId(1, 201))}));
        QCOMPARE(walls(m_svc), (QStringList{QStringLiteral("1:1"), QStringLiteral("2:2")}));
    }

    void numbering_data()
    {
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<QList<qint64>>("added");
        QTest::addColumn<QStringList>("expected");   // the entries after the demo's first three
        QTest::newRow("after the last") << QList<int>{} << QList<qint64>{kA4, kA5}
                                        << QStringList{cam(7, kA4), cam(8, kA5)};
        // Removing 2 and 4 leaves 1, 3, 5 and 6. The three new cameras take the free numbers in
        // list order: 2, then 4, then 7, the first one past the end.
        QTest::newRow("gaps first") << QList<int>{2, 4} << QList<qint64>{kA4, kA5, kB3}
                                    << QStringList{cam(2, kA4), cam(4, kA5), cam(7, kB3)};
        // kA1 already has number 1 and is passed over without an error. kA4 is listed twice but
        // takes one number, 7, so 8 stays free.
        QTest::newRow("known kept, twice once") << QList<int>{} << QList<qint64>{kA1, kA4, kA4}
                                                << QStringList{cam(7, kA4)};
    }
    void numbering()
    {
        QFETCH(QList<int>, removed);
        QFETCH(QList<qint64>, added);
        QFETCH(QStringList, expected);
        for (int no : removed)
            QCOMPARE(m_svc->NetKBRemoveCamera(no), 0);
        std::list<qint64> ids(added.begin(), added.end());
        QCOMPARE(m_svc->NetKBSetCamera(ids), 0);
        const QStringList all = cameras(m_svc);
        for (const QString& e : expected)
            QVERIFY2(all.contains(e), qPrintable(all.join(QLatin1Char(' '))));
        QVERIFY(all.contains(cam(1, kA1)));
        // The count catches entries that the contains() checks would miss, such as a second one
        // for a repeated id. "gaps first" gives 6 - 2 + 3 = 7, and "known kept, twice once" gives
        // 6 - 0 + 1 = 7.
        QCOMPARE(all.size(), 6 - removed.size() + expected.size());
    }

    void setRefusedWhole_data()
    {
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<int>("code");
        // The valid kA4 stands ahead of the bad id on purpose: a service that added entries while
        // still checking the list would leave kA4 behind, and the comparison with the earlier
        // state would fail.
        QTest::newRow("unknown channel") << QList<qint64>{kA4, MakeChnId(40, 101)} << 2019;
        QTest::newRow("alarm input") << QList<qint64>{kA4, kBDoor} << 2019;
        QTest::newRow("decoder output") << QList<qint64>{kDecOut} << 2019;
        QTest::newRow("a device id") << QList<qint64>{101} << 2019;
        QTest::newRow("empty") << QList<qint64>{} << int(SVC_ERR_INVALID_PARAM);
    }
    void setRefusedWhole()
    {
        QFETCH(QList<qint64>, ids);
        QFETCH(int, code);
        // Taken before the call, so that the refusal is measured against the full list of entries
        // and not just their count.
        const QStringList before = cameras(m_svc);
        std::list<qint64> lst(ids.begin(), ids.end());
        QCOMPARE(m_svc->NetKBSetCamera(lst), code);
        QCOMPARE(cameras(m_svc), before);
    }

    void wallNumbers()
    {
        // Wall 3 gets the smallest free number; an unknown wall refuses the list.
        QCOMPARE(m_svc->NetKBRemoveTKWall(1), 0);
        std::list<qint64> unknown{3, 99};
        QCOMPARE(m_svc->NetKBSetTKWall(unknown), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(walls(m_svc), QStringList{QStringLiteral("2:2")});
        // Only number 2 is taken at this point. Numbers follow the order of the list, so wall 3
        // gets 1 and wall 1 gets 3; wall 1 does not get its former number back.
        std::list<qint64> ids{3, 1};
        QCOMPARE(m_svc->NetKBSetTKWall(ids), 0);
        QCOMPARE(walls(m_svc), (QStringList{QStringLiteral("1:3"), QStringLiteral("2:2"), QStringLiteral("3:1")}));
        // A wall on it already keeps its number.
        std::list<qint64> again{3};
        QCOMPARE(m_svc->NetKBSetTKWall(again), 0);
        QCOMPARE(walls(m_svc).size(), 3);
    }

    void modifyCamera_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("no");
        QTest::addColumn<int>("stream");   // -2: one beyond the channel's streams
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("after");  // the entry of the id afterwards
        // The casts matter: a row's values must have exactly the type of their column, and Qt Test
        // does not convert an int to a qint64 column.
        QTest::newRow("number and stream") << qint64(kA1) << 9 << 1 << 0 << cam(9, kA1, 1);
        // An entry's own number must not count as taken, or changing the stream alone would be
        // refused with SVC_ERR_EXISTS.
        QTest::newRow("own number, stream alone") << qint64(kA1) << 1 << 1 << 0 << cam(1, kA1, 1);
        QTest::newRow("highest") << qint64(kA1) << 99999999 << 0 << 0 << cam(99999999, kA1);
        QTest::newRow("above") << qint64(kA1) << 100000000 << 0 << int(SVC_ERR_RANGE) << cam(1, kA1);
        QTest::newRow("zero") << qint64(kA1) << 0 << 0 << int(SVC_ERR_RANGE) << cam(1, kA1);
        // Number 3 belongs to kA3. Like the other refused rows for kA1, this one expects the entry
        // to remain at number 1 with stream 0.
        QTest::newRow("another's number") << qint64(kA1) << 3 << 0 << int(SVC_ERR_EXISTS) << cam(1, kA1);
        QTest::newRow("stream not offered") << qint64(kA1) << 1 << -2 << int(SVC_ERR_INVALID_PARAM) << cam(1, kA1);
        QTest::newRow("negative stream") << qint64(kA1) << 1 << -1 << int(SVC_ERR_INVALID_PARAM) << cam(1, kA1);
        // The entry is found by its camera, not by its number.
        QTest::newRow("camera not on it") << qint64(kA4) << 1 << 0 << int(SVC_ERR_NOT_FOUND) << QString();
    }
    void modifyCamera()
    {
        QFETCH(qint64, id);
        QFETCH(int, no);
        QFETCH(int, stream);
        QFETCH(int, code);
        QFETCH(QString, after);
        // Streams count from 0, so the number of streams is itself the first invalid index: with
        // two streams, 0 and 1 are valid and 2 is refused. It is asked from the service at run
        // time, so the row does not depend on how many streams the demo channel has.
        if (stream == -2) {
            int streams = 0;
            QCOMPARE(m_svc->DevGetMaxStreamNum(id, streams), 0);
            QVERIFY(streams >= 1 && streams <= 3);
            stream = streams;
        }
        QCOMPARE(m_svc->NetKBModifyCamera(camEntry(id, no, stream)), code);
        const QStringList all = cameras(m_svc);
        if (!after.isEmpty())
            QVERIFY2(all.contains(after), qPrintable(all.join(QLatin1Char(' '))));
        // A modify moves the entry and must not leave a second one under the old number, so the
        // count stays at six whether it succeeds or is refused.
        QCOMPARE(all.size(), 6);
    }

    void modifyWall_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("no");
        QTest::addColumn<int>("code");
        QTest::newRow("free number") << qint64(1) << 7 << 0;
        QTest::newRow("254") << qint64(1) << 254 << 0;
        QTest::newRow("255") << qint64(1) << 255 << int(SVC_ERR_RANGE);
        QTest::newRow("another's") << qint64(1) << 2 << int(SVC_ERR_EXISTS);
        // Wall 3 exists, as wallNumbers can add it, but it has no keyboard entry at the start. A
        // modify does not create one.
        QTest::newRow("wall not on it") << qint64(3) << 9 << int(SVC_ERR_NOT_FOUND);
    }
    void modifyWall()
    {
        QFETCH(qint64, id);
        QFETCH(int, no);
        QFETCH(int, code);
        QCOMPARE(m_svc->NetKBModifyTKWall(wallEntry(id, no)), code);
        // Checks both outcomes at once: the requested pair must be there after a success and
        // absent after a refusal. This works because no row asks for a pair that the demo already
        // has; "another's" looks for "2:1", for example.
        QCOMPARE(walls(m_svc).contains(QStringLiteral("%1:%2").arg(no).arg(id)), code == 0);
    }

    void removeUnknownNumber()
    {
        QCOMPARE(m_svc->NetKBRemoveCamera(99), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(m_svc->NetKBRemoveTKWall(99), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(cameras(m_svc).size(), 6);
    }

    // The entries of a deleted channel or wall go with it, and the tables
    // hear of it.
    void removedWithChannelAndWall()
    {
        std::list<qint64> devs{201};
        QCOMPARE(m_svc->DevDelElements(devs), 0);
        QVERIFY(!cameras(m_svc).contains(cam(6, MakeChnId(1, 201))));
        QCOMPARE(cameras(m_svc).size(), 5);
        // Creates a list with one default element, whose lId then names the wall to delete.
        std::list<CBatchTaskResult> lstWall(1);
        lstWall.front().lId = 1;
        QCOMPARE(m_svc->VideoWallDelWall(lstWall), 0);
        QCOMPARE(walls(m_svc), QStringList{QStringLiteral("2:2")});
        // Events are waited for before they are read. Both deletions come before the wait, and
        // hasParam3 then searches everything received, so their order does not matter.
        QVERIFY(svc_test::WaitForEvents());
        QVERIFY(hasParam3(NETKB_CHANGE_CAMERAS));
        QVERIFY(hasParam3(NETKB_CHANGE_WALL_NAMES));
    }

    void param3OfEachChange_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<qint64>("param3");
        // The Op(...) wrapper is required: a bare lambda has a type of its own, which would not
        // match the column.
        QTest::newRow("set camera") << Op([](CServiceManager* s) {
            std::list<qint64> ids{kA4};
            return s->NetKBSetCamera(ids);
        }) << qint64(2);
        QTest::newRow("modify camera") << Op([](CServiceManager* s) { return s->NetKBModifyCamera(camEntry(kA1, 9, 0)); })
                                       << qint64(2);
        QTest::newRow("remove camera") << Op([](CServiceManager* s) { return s->NetKBRemoveCamera(1); }) << qint64(2);
        // No keyboard call is made here. Renaming a channel that has an entry must be announced as
        // a keyboard change too.
        QTest::newRow("rename channel") << Op([](CServiceManager* s) {
            CChannelBean chn;
            chn.lChnId = kA1;
            chn.strName = "A Gate";
            return s->ModifyChnInfo(chn);
        }) << qint64(2);
        QTest::newRow("set wall") << Op([](CServiceManager* s) {
            std::list<qint64> ids{3};
            return s->NetKBSetTKWall(ids);
        }) << qint64(128);
        QTest::newRow("modify wall") << Op([](CServiceManager* s) { return s->NetKBModifyTKWall(wallEntry(1, 9)); })
                                     << qint64(128);
        QTest::newRow("remove wall") << Op([](CServiceManager* s) { return s->NetKBRemoveTKWall(2); }) << qint64(128);
        QTest::newRow("rename decoder") << Op([](CServiceManager* s) {
            CDeviceBean dev;
            // The device is read first so that the modify sends its other fields back as they
            // were, apart from the password, which is sent empty. The -1 makes the row fail at the
            // check of the result if device 301 cannot be read.
            if (s->DevGetElement(301, dev) != 0)
                return -1;
            dev.strName = "Decoder One";
            dev.strPassword.clear();
            return s->DevModifyElement(dev);
        }) << qint64(32768);
    }
    void param3OfEachChange()
    {
        QFETCH(Op, op);
        QFETCH(qint64, param3);
        QCOMPARE(op(m_svc), 0);
        QVERIFY(svc_test::WaitForEvents());
        QVERIFY(!m_events.Events().isEmpty());
        // Every event must be of the keyboard type. For 128 each one must also carry exactly that
        // value, while for 2 and 32768 it is enough that one event does, which hasParam3 checks
        // after the loop.
        for (const CEventBean& e : m_events.Events()) {
            QCOMPARE(e.nType, int(EVENT_NETKB_CHANGED));
            if (param3 == 128)
                QCOMPARE(e.lParam3, param3);   // a keyboard change says only that
        }
        QVERIFY(hasParam3(param3));
    }

    // The operator may read the keyboard, and every change is refused and
    // logged as refused; the administrator's changes write their lines.
    void rights()
    {
        QCOMPARE(demo_service::Login("operator", "Operator@123"), 0);
        std::list<CNetKBCameraInfo> lst;
        QCOMPARE(m_svc->NetKBGetCamera(lst), 0);
        QCOMPARE(int(lst.size()), 6);
        std::list<qint64> ids{kA4};
        std::list<qint64> wallIds{3};
        QCOMPARE(m_svc->NetKBSetCamera(ids), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(m_svc->NetKBModifyCamera(camEntry(kA1, 9, 0)), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(m_svc->NetKBRemoveCamera(1), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(m_svc->NetKBSetTKWall(wallIds), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(m_svc->NetKBModifyTKWall(wallEntry(1, 9)), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(m_svc->NetKBRemoveTKWall(1), int(SVC_ERR_NO_PERMISSION));
        QCOMPARE(cameras(m_svc).size(), 6);
        // One line for each refused call, in the order of the calls above. Reordering those calls
        // means reordering this list as well.
        QCOMPARE(logCodes(), (QList<int>{210, 211, 212, 213, 214, 215}));
        QCOMPARE(logResults(), repeated(6, int(SVC_ERR_NO_PERMISSION)));

        QCOMPARE(demo_service::Relogin("admin", "123456"), 0);
        // The refused calls changed nothing, so the same arguments work now. The order counts: the
        // modify moves kA1 from 1 to 9, and the remove then takes number 9. The walls follow the
        // same pattern with wall 1.
        QCOMPARE(m_svc->NetKBSetCamera(ids), 0);
        QCOMPARE(m_svc->NetKBModifyCamera(camEntry(kA1, 9, 0)), 0);
        QCOMPARE(m_svc->NetKBRemoveCamera(9), 0);
        QCOMPARE(m_svc->NetKBSetTKWall(wallIds), 0);
        QCOMPARE(m_svc->NetKBModifyTKWall(wallEntry(1, 9)), 0);
        QCOMPARE(m_svc->NetKBRemoveTKWall(9), 0);
        QCOMPARE(logCodes().mid(0, 12), (QList<int>{210, 211, 212, 213, 214, 215, 210, 211, 212, 213, 214, 215}));
        // mid(6) runs to the end of the list, so a thirteenth keyboard line would make it longer
        // than the six expected zeros and fail here, though mid(0, 12) above would not notice it.
        QCOMPARE(logResults().mid(6), repeated(6, 0));
    }

    void lookups()
    {
        CCameraBean camera;
        QCOMPARE(m_svc->GroupGetCamera(kA1, camera), 0);
        QCOMPARE(QString::fromStdString(camera.strName), QStringLiteral("A Lobby"));
        // The camera still holds "A Lobby" from the first call, so the empty name that follows
        // shows that a failed look-up clears its output. The -1 in streams and the filled wall
        // list serve the same purpose below.
        QCOMPARE(m_svc->GroupGetCamera(MakeChnId(40, 101), camera), int(SVC_ERR_NOT_FOUND));
        QVERIFY(camera.strName.empty());
        int streams = -1;
        QCOMPARE(m_svc->DevGetMaxStreamNum(MakeChnId(40, 101), streams), int(SVC_ERR_NOT_FOUND));
        QCOMPARE(streams, 0);
        std::list<CVideoWallInfo> lst;
        QCOMPARE(m_svc->VideoWallGetListOfDev(302, lst), 0);
        QCOMPARE(int(lst.size()), 1);
        QCOMPARE(lst.front().lWallId, qint64(2));
        QCOMPARE(m_svc->VideoWallGetListOfDev(999, lst), int(SVC_ERR_NOT_FOUND));
        QVERIFY(lst.empty());
    }

private:
    bool hasParam3(qint64 param3) const
    {
        for (const CEventBean& e : m_events.Events()) {
            // Compares the whole value and does not test single bits, so an event carrying 2
            // combined with another flag would not count as 2.
            if (e.lParam3 == param3)
                return true;
        }
        return false;
    }
    // The keyboard's log lines, oldest first.
    QList<CLogBean> keyboardLines()
    {
        unsigned count = 0;
        m_svc->LogQueryElement("", &count);
        std::list<CLogBean> lst;
        m_svc->LogGetElement(0, 0, lst);
        QList<CLogBean> out;
        for (const CLogBean& b : lst) {
            // Keeps the codes 210 to 219, both ends included, so other log lines do not disturb
            // the comparisons. Prepending reverses the order received: lines arriving as 212, 211,
            // 210 come out as 210, 211, 212.
            if (b.nLogCode >= 210 && b.nLogCode <= 219)
                out.prepend(b);
        }
        return out;
    }
    QList<int> logCodes()
    {
        QList<int> out;
        for (const CLogBean& b : keyboardLines())
            out << b.nLogCode;
        return out;
    }
    // Runs in step with logCodes(): the same index means the same log line, provided nothing is
    // logged between the two calls, since each reads the log afresh.
    QList<int> logResults()
    {
        QList<int> out;
        for (const CLogBean& b : keyboardLines())
            out << b.nResult;
        return out;
    }
};

// Supplies a main() with a QCoreApplication, so the test needs no display. The moc include after
// it is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_NetKB)
#include "tst_netkb.moc"
