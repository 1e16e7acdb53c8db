// The geographic map view against a fake page: what it sends on start-up and
// on announcements, and what the page's commands change, by mode and right.
#include "emap/customwebview.h"
#include "emap/gismessages.h"
#include "emap/map_calls.h"
#include "emap/map_sellist.h"
#include "emap/mapalarmdlg.h"
#include "emap/mapplaybackdlg.h"
#include "framework/popinfo.h"
#include "framework/txt_errcode.h"
#include "app/home/map_hooks_install.h"
#include "video/widget_form.h"
#include "wall/page/wall_select.h"
#include "svc/commonutil.h"

#include "emap_test_util.h"
#include "tests/notices_capture.h"
#include "tests/wall/page/modal_answer.h"

#include <QJsonArray>
#include <algorithm>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

using namespace emap_test;

namespace {

// Records every message the view sends to the page.
class FakePage : public QObject
{
public:
    // The page is observed at the view's outgoing signal, so no real web page has to answer. Only
    // messages sent after this constructor are recorded; a case builds its FakePage before the
    // calls it wants to see. With this object as the connection's context, the recording ends when
    // the FakePage goes, and it is declared after the view and so destroyed first.
    explicit FakePage(CustomWebView* pView)
    {
        pView->SetSendAlways(true);
        connect(pView, &CustomWebView::sigSendMsgToJavaScript, this,
                [this](QWebEnginePage*, const QString& s) {
                    QJsonObject o;
                    // A message that is not a JSON object fails the running case here. QVERIFY
                    // leaves just this lambda, so the case itself goes on with that message absent
                    // from the list.
                    QVERIFY(GisMessages::Parse(s, o));
                    lst << o;
                });
    }
    // Commands keep their name and replies get a leading "=", so one list shows both kinds in the
    // order sent. A delete answered with {"Response":"DeleteHotspot"} reads "=DeleteHotspot".
    QStringList Cmds() const
    {
        QStringList l;
        for (const QJsonObject& o : lst)
            l << (o.contains("Cmd") ? o.value("Cmd").toString() : "=" + o.value("Response").toString());
        return l;
    }
    QList<QJsonObject> lst;
};

QString msg(const QJsonObject& o)
{
    return GisMessages::Serialise(o);
}

// The message is written as text, so the ID stands there as plain digits. dblClick(101, 10, 50)
// gives Type 0, ID 101, PosX 10, PosY 50. Type 0 is used for spots; zoneDoubleClick writes its own
// messages with Type 1.
QString dblClick(qint64 lId, int x, int y, int nType = 0)
{
    return QStringLiteral("{\"Cmd\":\"DoubleClick\",\"Type\":%1,\"ID\":%2,\"PosX\":%3,\"PosY\":%4}")
        .arg(nType)
        .arg(lId)
        .arg(x)
        .arg(y);
}

// Type true goes with an Action number, whose effects menuActions lists. The same command with
// Type false carries a Style instead and changes a spot's colour, as editCommands shows.
QString menu(int nAction, qint64 lId)
{
    return QStringLiteral("{\"Cmd\":\"RightClickMenu\",\"Type\":true,\"Action\":%1,\"ID\":%2,\"PosX\":5,"
                          "\"PosY\":6}")
        .arg(nAction)
        .arg(lId);
}

// Builds the answer to a rubber band. Each listed id gets the same position, since these cases
// look at the ids and the mode. Mode 0 is the one that brings up the list; selectionWithoutList
// covers mode 1.
QString select(const QList<qint64>& lstIds, int nMode = 0)
{
    QJsonArray arr;
    for (qint64 lId : lstIds)
        arr << QJsonObject{{"ID", double(lId)}, {"PosX", 10}, {"PosY", 20}};
    return GisMessages::Serialise(QJsonObject{{"Cmd", "Select"}, {"Mode", nMode}, {"PointList", arr}});
}

// Presses the button of that text in the next MapSelList.
ModalAnswer* answerList(const QString& strButton)
{
    // The text is captured by value because the lambda runs long after answerList has returned.
    // The caller owns the returned object and creates it before sending the Select message, so
    // that it is already waiting when the dialog comes up. Shown() then tells how often that
    // happened.
    return new ModalAnswer("MapSelList", [strButton](QDialog* pDlg) {
        for (QPushButton* p : pDlg->findChildren<QPushButton*>())
            if (p->text() == strButton)
                p->click();
    });
}

// The notice is compared as a whole text, so a changed wording in the view has to be changed here
// as well.
const char* kLimit = "Up to 4 channels of live video are allowed.";

} // namespace

// Each case drives its own view from two sides: the slots that announce map elements, and
// slotRecvMsgFromJavaScript for what the page would say. The outcome is read from the recorded
// messages, from the service or from the view's windows. Site and map are new for each data row,
// so stored spots do not carry over between cases.
class tst_CustomWebView : public QObject
{
    Q_OBJECT
private:
    Site* m_pSite = nullptr;
    // Set by init() for each row. The _data functions run before init(), so they must not use this
    // id or m_pSite.
    qint64 m_lMap = -1;

    // Makes an element that exists only in memory, under an id the case chooses; the service knows
    // nothing of it. Cases that check stored data use Site::AddSpot instead. X is the longitude
    // and Y the latitude.
    CEmapPointBean Spot(qint64 lId, CHN_ID lChn, double x = 116.4, double y = 39.9)
    {
        CEmapPointBean o;
        o.lId = lId;
        o.lParentId = m_lMap;
        o.lLinkId = lChn;
        o.dPosX = x;
        o.dPosY = y;
        o.strName = "spot";
        return o;
    }
    // Starts from a spot and replaces the link, because a zone links to a map and not to a
    // channel. The link 77 differs from the ids used for zones, so mixing up the two would show.
    CEmapPointBean Zone(qint64 lId)
    {
        CEmapPointBean o = Spot(lId, 0);
        o.bMap = 1;
        o.lLinkId = 77;
        return o;
    }
    // Starts a drop only. The view asks the page for the coordinates of this point, and a spot is
    // stored when the page's DropPoint message comes back.
    void drop(CustomWebView& v, CHN_ID lChn, QPointF pt)
    {
        v.DropChannel(lChn, pt);
    }

private slots:
    void initTestCase()
    {
        // zoneDoubleClick needs this: QSignalSpy can record the signal's argument, and
        // value<COMMON_ID>() can read it back, only if the type is known to Qt's meta-type system
        // by then.
        qRegisterMetaType<COMMON_ID>("COMMON_ID");
        MapHooksInstall::Install();
    }
    void init()
    {
        m_pSite = new Site;
        QVERIFY(m_pSite->IsOk());
        // A map needs a picture, so the picture is stored first and its id passed on. Parent 0
        // puts the map at the top level.
        m_lMap = m_pSite->AddMap(0, "geo test", m_pSite->AddPicture(400, 300));
        QVERIFY(m_lMap > 0);
    }
    void cleanup()
    {
        delete m_pSite;
        m_pSite = nullptr;
    }

    void startUpOrder()
    {
        CustomWebView v;
        FakePage page(&v);
        CEmapConfigBean c;
        c.nMapType = 1;
        c.dCenterLon = 116.3974;
        c.dCenterLat = 39.9087;
        c.nInitLevel = 4;
        v.SetConfig(c);
        // A failed page load must leave the view silent. The three start-up messages belong to the
        // successful load that follows.
        v.slotLoadMap(false);
        QVERIFY(page.lst.isEmpty());
        v.slotLoadMap(true);
        QCOMPARE(page.Cmds(), (QStringList{"LoadMap", "ModeSwitch", "InitMarkers"}));
        // Coordinates of LoadMap travel as text with twelve decimals: 116.3974 becomes
        // "116.397400000000".
        QCOMPARE(page.lst.at(0).value("Lon").toString(), QStringLiteral("116.397400000000"));
        // The default true makes a missing Type fail the comparison; a plain toBool() would take a
        // missing field for false.
        QCOMPARE(page.lst.at(1).value("Type").toBool(true), false);
        QVERIFY(!v.IsReviewMode());
    }

    void announcedAgain()
    {
        CustomWebView v;
        FakePage page(&v);
        // The id is 2^32 + 1. Cut to 32 bits anywhere on the way to the page, it would arrive as 1
        // and fail the check below.
        CEmapPointBean o = Spot(Q_INT64_C(4294967297), Camera(1));
        v.slotAddHotspot(o);
        QCOMPARE(page.Cmds(), QStringList{"AddHotspot"});
        QCOMPARE(GisMessages::ReadId(page.lst.at(0).value("ID")), Q_INT64_C(4294967297));
        QCOMPARE(page.lst.at(0).value("MarkerType").toInt(), 0);
        page.lst.clear();
        // Same id with a new longitude: the view finds it already held and sends the whole marker
        // list again, where a new id gets a single AddHotspot.
        o.dPosX = 1.0;
        v.slotAddHotspot(o);
        QCOMPARE(page.Cmds(), (QStringList{"InitMarkers", "UpdateRedPoint"}));
        QCOMPARE(page.lst.at(0).value("IPC").toArray().at(0).toObject().value("Lon").toString(),
                 QStringLiteral("1.000000000000"));
    }

    // A reload (another client deleted or changed elements): the page gets
    // one whole list, which drops what is gone, instead of one message each.
    void reloadSendsWholeList_data()
    {
        // Each number serves as both the element's id and its camera number. The "after" lists
        // must be in ascending order, since they are compared with the sorted ids from the page.
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>("after");
        QTest::addColumn<bool>("review");
        QTest::addColumn<QStringList>("cmds");
        QTest::newRow("one deleted") << QList<int>{1, 2, 3} << QList<int>{1, 3} << false
                                     << QStringList{"InitMarkers"};
        QTest::newRow("all deleted") << QList<int>{1, 2} << QList<int>{} << false << QStringList{"InitMarkers"};
        QTest::newRow("one added") << QList<int>{1} << QList<int>{1, 2} << false << QStringList{"InitMarkers"};
        // Review mode adds one message: once the markers are replaced, the dots have to be sent
        // again for the new list.
        QTest::newRow("review: dots follow") << QList<int>{1, 2, 3} << QList<int>{2} << true
                                             << QStringList{"InitMarkers", "UpdateRedPoint"};
    }
    void reloadSendsWholeList()
    {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, after);
        QFETCH(bool, review);
        QFETCH(QStringList, cmds);
        CustomWebView v;
        FakePage page(&v);
        // The mode is set before the recording is cleared below, so its own messages do not count
        // as part of the reload.
        v.slotSwitchMode(review);
        for (int n : before) {
            CEmapPointBean o = Spot(n, Camera(n));
            v.slotAddHotspot(o);
        }
        page.lst.clear();
        // From here to slotPointsLoaded() announcements are collected and not sent. For 1, 2, 3
        // reloaded as 1, 3 the page hears nothing during the loop, then gets one InitMarkers with
        // 1 and 3, and id 2 is no longer held.
        v.slotClearPoints();
        for (int n : after) {
            CEmapPointBean o = Spot(n, Camera(n));
            v.slotAddHotspot(o);
        }
        // nothing per element while the list is read
        QVERIFY(page.lst.isEmpty());
        v.slotPointsLoaded();
        QCOMPARE(page.Cmds(), cmds);
        QList<int> ids;
        for (const QJsonValue& m : page.lst.at(0).value("IPC").toArray())
            ids << int(GisMessages::ReadId(m.toObject().value("ID")));
        // The order inside the message is not part of what is checked, so the ids are sorted
        // first.
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, after);
        QCOMPARE(v.HeldCount(), after.size());
        for (int n : before)
            QCOMPARE(v.Holds(n), after.contains(n));
        // a second end of the same reload sends nothing more
        page.lst.clear();
        v.slotPointsLoaded();
        QVERIFY(page.lst.isEmpty());
        // announcements after the reload are single messages again
        CEmapPointBean o = Spot(50, Camera(5));
        v.slotAddHotspot(o);
        QCOMPARE(page.Cmds(), QStringList{"AddHotspot"});
    }

    void alarmPointIsDrawn()
    {
        CustomWebView v;
        FakePage page(&v);
        CEmapPointBean o = Spot(5, kAlarmInput);
        v.slotAddHotspot(o);
        v.slotRefreshMarkers();
        // An alarm input travels in the "Alarm" array, apart from the cameras, which other cases
        // read from "IPC".
        QCOMPARE(page.lst.last().value("Alarm").toArray().size(), 1);
    }

    void unreadableChannelSkipped()
    {
        CustomWebView v;
        FakePage page(&v);
        // A spot whose channel cannot be read is dropped at its announcement. It is neither sent
        // nor held, so a later command with its id finds nothing.
        CEmapPointBean o = Spot(5, MakeChnId(999, 999));
        v.slotAddHotspot(o);
        QVERIFY(page.lst.isEmpty());
        QVERIFY(!v.Holds(5));
    }

    void duplicateDrop()
    {
        CustomWebView v;
        FakePage page(&v);
        v.SetMapId(m_lMap);
        v.slotSwitchMode(false);
        // This spot is held by the view but not stored. Camera 2 therefore counts as placed by
        // what the view holds, even though the service's list does not contain it.
        CEmapPointBean o = Spot(9, Camera(2));
        v.slotAddHotspot(o);
        page.lst.clear();
        drop(v, Camera(2), QPointF(10, 20));
        QCOMPARE(page.Cmds(), QStringList{"DropPoint"});
        QCOMPARE(page.lst.at(0).value("XCoordinate").toDouble(), 10.0);
        page.lst.clear();
        std::list<CEmapPointBean> before;
        CServiceManager::GetInstance()->EmapGetHotZone(m_lMap, before);
        // The answer arrives here under "Response" and in dropStoresSpot under "Cmd"; the view
        // takes both. As camera 2 is already on the map, the view points the page to spot 9 at its
        // old longitude 116.4, not at the dropped 121.5.
        v.slotRecvMsgFromJavaScript("{\"Response\":\"DropPoint\",\"Lon\":121.5,\"Lat\":31.2}");
        QCOMPARE(page.Cmds(), QStringList{"Locate"});
        QCOMPARE(GisMessages::ReadId(page.lst.at(0).value("PointId")), qint64(9));
        QCOMPARE(page.lst.at(0).value("Lon").toDouble(), 116.4);
        std::list<CEmapPointBean> after;
        CServiceManager::GetInstance()->EmapGetHotZone(m_lMap, after);
        // The list read before the answer is the reference: a second spot for the camera would
        // make it one longer.
        QCOMPARE(after.size(), before.size());
    }

    void dropStoresSpot()
    {
        CustomWebView v;
        FakePage page(&v);
        v.SetMapId(m_lMap);
        v.slotSwitchMode(false);
        drop(v, Camera(7), QPointF(5, 6));
        v.slotRecvMsgFromJavaScript("{\"Cmd\":\"DropPoint\",\"Lon\":121.5,\"Lat\":31.25}");
        // Reads the service anew at each call, so it can be used before and after the repeated
        // answer. Zones are left out because their link is a map id that could equal a channel
        // number.
        auto spotsOf = [this](CHN_ID lChn) {
            std::list<CEmapPointBean> lst;
            CServiceManager::GetInstance()->EmapGetHotZone(m_lMap, lst);
            QList<CEmapPointBean> out;
            for (const CEmapPointBean& o : lst)
                if (!o.bMap && o.lLinkId == lChn)
                    out << o;
            return out;
        };
        QList<CEmapPointBean> lst = spotsOf(Camera(7));
        QCOMPARE(lst.size(), 1);
        // The stored position is the longitude and latitude from the page's answer, not the widget
        // point (5, 6) of the drop.
        QCOMPARE(lst.at(0).dPosX, 121.5);
        QCOMPARE(lst.at(0).dPosY, 31.25);
        // the same answer again stores nothing more
        v.slotRecvMsgFromJavaScript("{\"Cmd\":\"DropPoint\",\"Lon\":1,\"Lat\":1}");
        QCOMPARE(spotsOf(Camera(7)).size(), 1);
    }

    void editCommands_data()
    {
        // A command acts only when both conditions hold: edit mode, and an element the view holds.
        // The second row has the spot stored but never announced, so the service would find it
        // while the view must not touch it.
        QTest::addColumn<bool>("review");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("acts");
        QTest::newRow("edit, held") << false << true << true;
        QTest::newRow("edit, not held") << false << false << false;
        QTest::newRow("review, held") << true << true << false;
    }
    void editCommands()
    {
        QFETCH(bool, review);
        QFETCH(bool, held);
        QFETCH(bool, acts);
        // Counts the calls that reach the service, which shows a refused command was stopped in
        // the view and did not merely fail later.
        CallCounter calls;
        CustomWebView v;
        FakePage page(&v);
        const qint64 lSpot = m_pSite->AddSpot(m_lMap, Camera(4), 10, 10);
        QVERIFY(lSpot > 0);
        if (held) {
            CEmapPointBean o;
            QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(lSpot, o), 0);
            v.slotAddHotspot(o);
        }
        v.slotSwitchMode(review);
        const QString strId = QString::number(lSpot);
        // The message carries a new position and also the name "x". With Move set only the
        // position may change, which the name check further down proves.
        v.slotRecvMsgFromJavaScript("{\"Cmd\":\"ModifyPoints\",\"ID\":" + strId
                                    + ",\"Type\":0,\"Lon\":100.5,\"Lat\":20.5,\"Move\":true,\"Name\":\"x\"}");
        v.slotRecvMsgFromJavaScript("{\"Cmd\":\"RightClickMenu\",\"ID\":" + strId + ",\"Type\":false,\"Style\":2}");
        // Two calls when the commands act: one for the move and one for the colour from Style 2.
        QCOMPARE(calls.nModify, acts ? 2 : 0);
        CEmapPointBean o;
        QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(lSpot, o), 0);
        QCOMPARE(o.dPosX, acts ? 100.5 : 10.0);
        QCOMPARE(o.nColor, acts ? 2 : 0);
        // a move changes the position only
        QCOMPARE(o.strName, std::string("spot"));
        page.lst.clear();
        v.slotRecvMsgFromJavaScript("{\"Cmd\":\"DeleteHotspot\",\"PointIDs\":[" + strId + "]}");
        // a deleted marker also leaves the page
        const QStringList lstReplies{"=DeleteHotspot", "=DeleteHotspot"};
        // A delete is answered twice whether or not anything was deleted. Only the marker's
        // removal depends on the row, and it comes before the replies.
        QCOMPARE(page.Cmds(), acts ? QStringList{"DeleteMarker"} + lstReplies : lstReplies);
        QCOMPARE(calls.lstPointCalls, acts ? QList<int>{1} : QList<int>{});
        QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(lSpot, o) == 0, !acts);
        // With a DeleteMarker in front, the first reply sits at index 1, otherwise at 0. Result is
        // false only in review mode; in edit mode an id that is not held counts as done, with no
        // service call.
        QCOMPARE(page.lst.at(acts ? 1 : 0).value("Result").toBool(), acts || !review);
    }

    void operatorCannotEdit()
    {
        CallCounter calls;
        const qint64 lSpot = m_pSite->AddSpot(m_lMap, Camera(5), 10, 10);
        CEmapPointBean o;
        // Read while the administrator is still signed in, so the view can be given the real
        // stored element after the change of user.
        QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(lSpot, o), 0);
        QCOMPARE(demo_service::Relogin("operator", "Operator@123"), 0);
        CustomWebView v;
        FakePage page(&v);
        v.slotAddHotspot(o);
        // Edit mode is requested on purpose: the missing right alone, not the mode, has to stop
        // the two commands below.
        v.slotSwitchMode(false);
        const QString strId = QString::number(lSpot);
        v.slotRecvMsgFromJavaScript("{\"Cmd\":\"ModifyPoints\",\"ID\":" + strId + ",\"Type\":0,\"Lon\":1,\"Lat\":1,\"Move\":true}");
        v.slotRecvMsgFromJavaScript("{\"Cmd\":\"DeleteHotspot\",\"PointIDs\":[" + strId + "]}");
        QCOMPARE(calls.nModify, 0);
        QCOMPARE(calls.lstPointCalls, QList<int>{});
        // The default true makes a reply without a Result fail here.
        QCOMPARE(page.lst.last().value("Result").toBool(true), false);
        QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(lSpot, o), 0);
        QCOMPARE(o.dPosX, 10.0);
    }

    void deleteReplies_data()
    {
        QTest::addColumn<QString>("ids");
        QTest::addColumn<int>("replies");
        // An empty array is still a valid request and gets both replies, one for spots and one for
        // zones, each with no data and Result true. Anything that is not an array gets no reply at
        // all.
        QTest::newRow("empty array") << "[]" << 2;
        QTest::newRow("not array") << "5" << 0;
        QTest::newRow("text") << "\"1,2\"" << 0;
    }
    void deleteReplies()
    {
        QFETCH(QString, ids);
        QFETCH(int, replies);
        CustomWebView v;
        FakePage page(&v);
        v.slotSwitchMode(false);
        page.lst.clear();
        v.slotRecvMsgFromJavaScript("{\"Cmd\":\"DeleteHotspot\",\"PointIDs\":" + ids + "}");
        QCOMPARE(page.lst.size(), replies);
        for (const QJsonObject& o : page.lst) {
            QCOMPARE(o.value("Data").toArray().size(), 0);
            QCOMPARE(o.value("Result").toBool(), true);
        }
    }

    void spotsBeforeZones()
    {
        CallCounter calls;
        CustomWebView v;
        FakePage page(&v);
        const qint64 lSpot = m_pSite->AddSpot(m_lMap, Camera(6), 1, 1);
        const qint64 lZone = m_pSite->AddMap(m_lMap, "zone", m_pSite->AddPicture(200, 100));
        // Both elements are read back from the service, because the deletions below must really
        // take place there.
        for (qint64 l : {lSpot, lZone}) {
            CEmapPointBean o;
            QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(l, o), 0);
            v.slotAddHotspot(o);
        }
        v.slotSwitchMode(false);
        page.lst.clear();
        // The zone is named first, yet the spot must go first: the view sorts the ids into two
        // batches and calls the service once for each.
        v.slotRecvMsgFromJavaScript(msg(QJsonObject{{"Cmd", "DeleteHotspot"},
                                                    {"PointIDs", QJsonArray{double(lZone), double(lSpot)}}}));
        QCOMPARE(calls.lstPointCalls, QList<int>{1});
        QCOMPARE(calls.lstZoneCalls, QList<int>{1});
        // each deleted marker leaves the page, then the batch's reply
        QCOMPARE(page.Cmds(), (QStringList{"DeleteMarker", "=DeleteHotspot", "DeleteMarker", "=DeleteHotspot"}));
        // The positions follow from the order of messages: index 0 removes the spot's marker,
        // index 2 the zone's, with a reply after each.
        QCOMPARE(GisMessages::ReadId(page.lst.at(0).value("ID")), lSpot);
        QCOMPARE(GisMessages::ReadId(page.lst.at(2).value("ID")), lZone);
        QVERIFY(!v.Holds(lSpot));
        QVERIFY(!v.Holds(lZone));
    }

    void ignoredMessages_data()
    {
        QTest::addColumn<QString>("text");
        // Apart from the first, each row resembles a delete with an empty id list, which a correct
        // message would get two replies to. Silence therefore proves the message was not taken.
        QTest::newRow("not json") << "{oops";
        QTest::newRow("array") << "[{\"Cmd\":\"DeleteHotspot\",\"PointIDs\":[]}]";
        QTest::newRow("number cmd") << "{\"Cmd\":7,\"PointIDs\":[]}";
        // Command names are compared with their case, so this spelling is unknown.
        QTest::newRow("unknown cmd") << "{\"Cmd\":\"deletehotspot\",\"PointIDs\":[]}";
        // "Response" is accepted for DropPoint, as duplicateDrop shows, but it does not turn a
        // reply into a delete command.
        QTest::newRow("other response") << "{\"Response\":\"DeleteHotspot\",\"PointIDs\":[]}";
    }
    void ignoredMessages()
    {
        QFETCH(QString, text);
        CustomWebView v;
        FakePage page(&v);
        v.slotSwitchMode(false);
        page.lst.clear();
        v.slotRecvMsgFromJavaScript(text);
        QVERIFY(page.lst.isEmpty());
    }

    void dotsOnlyInReview()
    {
        CustomWebView v;
        FakePage page(&v);
        const qint64 lSpot = m_pSite->AddSpot(m_lMap, Camera(1), 1, 1);
        CEmapPointBean o;
        QCOMPARE(CServiceManager::GetInstance()->EmapGetElement(lSpot, o), 0);
        v.slotAddHotspot(o);
        // The alarm is raised while no mode has been chosen, so the same alarm is there for both
        // halves of the case.
        QCOMPARE(m_pSite->FireAlarm(Camera(1)), 0);
        v.slotSwitchMode(false);
        QVERIFY(!v.DotTimerActive());
        page.lst.clear();
        // Called directly so that the case need not wait for the timer. In edit mode a message
        // still goes out, with an empty list, although the camera has an alarm.
        v.slotShowHideDot();
        QCOMPARE(page.lst.last().value("IPC").toArray().size(), 0);
        v.slotSwitchMode(true);
        QVERIFY(v.DotTimerActive());
        v.slotShowHideDot();
        QCOMPARE(page.lst.last().value("IPC").toArray().size(), 1);
        // the page's "Clear Alarm" clears it
        v.slotRecvMsgFromJavaScript("{\"Cmd\":\"ClearAlarm\",\"PointIDs\":[" + QString::number(lSpot) + "]}");
        v.slotShowHideDot();
        QCOMPARE(page.lst.last().value("IPC").toArray().size(), 0);
    }

    void zoomCenterKept_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("lon");
        QTest::newRow("stored") << 7 << "121.470000000000";
        // Zoom 0 is written to the file but not used on loading: the next view falls back to the
        // configured centre 116.3974 and level 4. With 7 it starts at 121.47 and level 7.
        QTest::newRow("zoom 0 ignored") << 0 << "116.397400000000";
    }
    void zoomCenterKept()
    {
        QFETCH(int, zoom);
        QFETCH(QString, lon);
        CEmapConfigBean c;
        c.nMapType = 1;
        c.dCenterLon = 116.3974;
        c.nInitLevel = 4;
        {
            // This view is gone before the second one is built, so what the second one shows can
            // only come from the settings file.
            CustomWebView v;
            v.SetConfig(c);
            v.slotRecvMsgFromJavaScript(
                msg(QJsonObject{{"Cmd", "SaveZoomCenter"}, {"Lon", 121.47}, {"Lat", 31.23}, {"Zoom", zoom}}));
        }
        QSettings oSet(CustomWebView::ConfigFile(), QSettings::IniFormat);
        oSet.beginGroup(CustomWebView::ConfigGroup());
        QCOMPARE(oSet.value("ZoomLevel").toInt(), zoom);
        // The group name ends with the user's name, which keeps one user's last position apart
        // from another's.
        QVERIFY(CustomWebView::ConfigGroup().endsWith("_admin"));
        CustomWebView v;
        FakePage page(&v);
        v.SetConfig(c);
        v.slotLoadMap(true);
        QCOMPARE(page.lst.at(0).value("Lon").toString(), lon);
        QCOMPARE(page.lst.at(0).value("InitLevel").toInt(), zoom ? zoom : 4);
    }

    void liveWindowsUpToFourWithReuse()
    {
        CustomWebView v;
        v.slotSwitchMode(true);
        // Five spots, ids 101 to 105 on cameras 1 to 5: one more than may be open at once.
        for (int n = 1; n <= 5; ++n) {
            CEmapPointBean o = Spot(100 + n, Camera(n));
            v.slotAddHotspot(o);
        }
        test_notices::Notices oNotices;
        for (int n = 1; n <= 4; ++n)
            v.slotRecvMsgFromJavaScript(dblClick(100 + n, 10 * n, 50));
        QCOMPARE(v.LiveWindows().size(), 4);
        // Kept to compare identity later. After close() below the pointer is not used again, as
        // the view then forgets the window.
        WidgetForm* pFirst = v.LiveWindows().value(Camera(1));
        QVERIFY(pFirst && pFirst->isVisible());
        // the same channel again: the same window, moved to the new place
        v.slotRecvMsgFromJavaScript(dblClick(101, 200, 100));
        QCOMPARE(v.LiveWindows().size(), 4);
        QCOMPARE(v.LiveWindows().value(Camera(1)), pFirst);
        // The page's point is moved to screen coordinates and shifted by (30, -20). For (200, 100)
        // the window stands at (230, 80) from the view's top left corner.
        QCOMPARE(pFirst->pos(), QPoint(200, 100) + v.mapToGlobal(QPoint(0, 0)) + QPoint(30, -20));
        QVERIFY(oNotices.Texts().isEmpty());
        // a fifth channel is refused
        v.slotRecvMsgFromJavaScript(dblClick(105, 10, 10));
        // The limit turns the new window away; none of the four open ones is closed to make room.
        QCOMPARE(v.LiveWindows().size(), 4);
        QVERIFY(!v.LiveWindows().contains(Camera(5)));
        QCOMPARE(oNotices.Texts(), QStringList{kLimit});
        // a window closed by its operator is forgotten
        pFirst->close();
        // Waits because the closed window may leave the list only after events have been
        // processed.
        QTRY_COMPARE(v.LiveWindows().size(), 3);
        v.slotRecvMsgFromJavaScript(QStringLiteral("{\"Cmd\":\"CloseAllPanes\"}"));
        QVERIFY(v.LiveWindows().isEmpty());
    }

    void liveWindowRefused_data()
    {
        QTest::addColumn<bool>("review");
        QTest::addColumn<qint64>("channel");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("notice");
        QTest::newRow("edit mode") << false << qint64(Camera(1)) << qint64(101) << QString();
        // The one row with a notice. An offline camera is explained to the user, while the other
        // refusals are silent.
        QTest::newRow("offline") << true << qint64(kOfflineCamera) << qint64(101)
                                 << TxtErrCode::GetInstance()->GetErrText(2020);
        QTest::newRow("alarm input") << true << qint64(kAlarmInput) << qint64(101) << QString();
        QTest::newRow("not held") << true << qint64(Camera(1)) << qint64(999) << QString();
    }
    void liveWindowRefused()
    {
        QFETCH(bool, review);
        QFETCH(qint64, channel);
        QFETCH(qint64, id);
        QFETCH(QString, notice);
        CustomWebView v;
        v.slotSwitchMode(review);
        // The spot always has id 101. The "not held" row asks for 999 instead, so its request
        // finds no spot although a good camera is present.
        CEmapPointBean o = Spot(101, channel);
        v.slotAddHotspot(o);
        test_notices::Notices oNotices;
        v.slotRecvMsgFromJavaScript(dblClick(id, 10, 10));
        // The menu's live action must refuse in the same way as the double click, so a notice is
        // expected twice.
        v.slotRecvMsgFromJavaScript(menu(0, id));
        QVERIFY(v.LiveWindows().isEmpty());
        QStringList lstExpected;
        if (!notice.isEmpty())
            lstExpected << notice << notice;
        QCOMPARE(oNotices.Texts(), lstExpected);
    }

    void menuActions_data()
    {
        // The columns from "live" on give the whole state expected after one menu command, so a
        // row also shows that nothing else opened.
        QTest::addColumn<int>("action");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("review");
        QTest::addColumn<int>("live");
        QTest::addColumn<bool>("playback");
        QTest::addColumn<bool>("wall");
        QTest::addColumn<bool>("alarm");
        QTest::newRow("live") << 0 << qint64(101) << true << 1 << false << false << false;
        QTest::newRow("playback") << 1 << qint64(101) << true << 0 << true << false << false;
        QTest::newRow("wall") << 2 << qint64(101) << true << 0 << false << true << false;
        QTest::newRow("alarm info") << 3 << qint64(101) << true << 0 << false << false << true;
        QTest::newRow("unknown action") << 4 << qint64(101) << true << 0 << false << false << false;
        // nothing to play: no dialog, no picker
        QTest::newRow("playback not held") << 1 << qint64(999) << true << 0 << false << false << false;
        QTest::newRow("wall not held") << 2 << qint64(999) << true << 0 << false << false << false;
        // Zone 200 is held by the view but has no channel to play, so being held is not enough for
        // playback.
        QTest::newRow("playback of a zone") << 1 << qint64(200) << true << 0 << false << false << false;
        QTest::newRow("edit mode") << 1 << qint64(101) << false << 0 << false << false << false;
    }
    void menuActions()
    {
        QFETCH(int, action);
        QFETCH(qint64, id);
        QFETCH(bool, review);
        QFETCH(int, live);
        QFETCH(bool, playback);
        QFETCH(bool, wall);
        QFETCH(bool, alarm);
        CustomWebView v;
        v.resize(800, 600);
        // The view is shown because Qt reports a child widget as visible only while its parents
        // are.
        v.show();
        v.slotSwitchMode(review);
        CEmapPointBean o = Spot(101, Camera(1));
        v.slotAddHotspot(o);
        CEmapPointBean z = Zone(200);
        v.slotAddHotspot(z);
        v.slotRecvMsgFromJavaScript(menu(action, id));
        QCOMPARE(v.LiveWindows().size(), live);
        QCOMPARE(v.PlaybackDlg()->isVisible(), playback);
        auto* pPicker = qobject_cast<WallSelect*>(v.WallPicker());
        QVERIFY(pPicker);
        QCOMPARE(pPicker->isVisible(), wall);
        QCOMPARE(v.AlarmDlg()->isVisible(), alarm);
        if (wall) {
            // One camera from the menu opens the picker in mode 0; selectionToWall shows mode 1
            // for a list.
            QCOMPARE(pPicker->GetMode(), 0);
            QCOMPARE(pPicker->GetChnList(), QList<CHN_ID>{Camera(1)});
        }
        if (alarm) {
            QCOMPARE(v.AlarmDlg()->GetPointId(), COMMON_ID(101));
            QVERIFY(v.AlarmDlg()->IsRefreshing());
        }
        if (playback) {
            v.slotClosePlayback();
            QVERIFY(!v.PlaybackDlg()->isVisible());
        }
    }

    void alarmPopupKeptByFirstPress()
    {
        CustomWebView v;
        v.resize(800, 600);
        v.show();
        v.slotSwitchMode(true);
        CEmapPointBean o = Spot(101, Camera(1));
        v.slotAddHotspot(o);
        v.slotRecvMsgFromJavaScript(menu(3, 101));
        QVERIFY(v.AlarmDlg()->isVisible());
        // The first press after opening leaves the pop-up and its polling alone; the second closes
        // it. Without that exception the pop-up could vanish at once by the very click that
        // belongs to its opening.
        QTest::mousePress(&v, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QVERIFY(v.AlarmDlg()->isVisible());
        QVERIFY(v.AlarmDlg()->IsRefreshing());
        QTest::mousePress(&v, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        QVERIFY(!v.AlarmDlg()->isVisible());
        // hidden, it polls no more
        QVERIFY(!v.AlarmDlg()->IsRefreshing());
    }

    void selectionOpensUpToTheLimit()
    {
        CustomWebView v;
        v.slotSwitchMode(true);
        for (int n = 1; n <= 6; ++n) {
            CEmapPointBean o = Spot(100 + n, Camera(n));
            v.slotAddHotspot(o);
        }
        // Three windows are opened first, which leaves room for one of the three cameras selected
        // below.
        for (int n = 1; n <= 3; ++n)
            v.slotRecvMsgFromJavaScript(dblClick(100 + n, 0, 0));
        QCOMPARE(v.LiveWindows().size(), 3);
        test_notices::Notices oNotices;
        QScopedPointer<ModalAnswer> pAnswer(answerList(QStringLiteral("Live View")));
        v.slotRecvMsgFromJavaScript(select({104, 105, 106}));
        QCOMPARE(pAnswer->Shown(), 1);
        QCOMPARE(v.LiveWindows().size(), 4);
        QVERIFY(v.LiveWindows().contains(Camera(4)));
        // Camera 4 takes the last place and camera 5 meets the limit. There is one notice, not one
        // for each camera left over.
        QCOMPARE(oNotices.Texts(), QStringList{kLimit});
    }

    void selectionToWall()
    {
        CustomWebView v;
        v.resize(800, 600);
        v.show();
        v.slotSwitchMode(true);
        for (int n = 1; n <= 2; ++n) {
            CEmapPointBean o = Spot(100 + n, Camera(n));
            v.slotAddHotspot(o);
        }
        QScopedPointer<ModalAnswer> pAnswer(answerList(QStringLiteral("Play To Video Wall")));
        // Id 999 is not held and 101 comes twice. The picker gets cameras 1 and 2: unknown ids
        // fall out, repeats count once and the order stays.
        v.slotRecvMsgFromJavaScript(select({101, 999, 102, 101}));
        QCOMPARE(pAnswer->Shown(), 1);
        auto* pPicker = qobject_cast<WallSelect*>(v.WallPicker());
        QVERIFY(pPicker);
        QVERIFY(pPicker->isVisible());
        QCOMPARE(pPicker->GetMode(), 1);
        QCOMPARE(pPicker->GetChnList(), (QList<CHN_ID>{Camera(1), Camera(2)}));
    }

    void selectionWithoutList_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("review");
        QTest::newRow("mode 1") << 1 << qint64(101) << true;
        QTest::newRow("only ids not held") << 0 << qint64(999) << true;
        QTest::newRow("edit mode") << 0 << qint64(101) << false;
    }
    void selectionWithoutList()
    {
        QFETCH(int, mode);
        QFETCH(qint64, id);
        QFETCH(bool, review);
        CustomWebView v;
        v.slotSwitchMode(review);
        CEmapPointBean o = Spot(101, Camera(1));
        v.slotAddHotspot(o);
        // The answer stands ready although no list is expected. Should one appear, Shown() would
        // count it.
        QScopedPointer<ModalAnswer> pAnswer(answerList(QStringLiteral("Live View")));
        v.slotRecvMsgFromJavaScript(select({id}, mode));
        QCOMPARE(pAnswer->Shown(), 0);
        QVERIFY(v.LiveWindows().isEmpty());
    }

    void zoneDoubleClick()
    {
        CustomWebView v;
        QSignalSpy zone(&v, &CustomWebView::sigDbClickHotZone);
        // Ids 2^32 + 1 and 2^32 + 2 show that zones are found by the full 64-bit id. The second
        // one is not held and must not raise the signal.
        CEmapPointBean z = Zone(Q_INT64_C(4294967297));
        v.slotAddHotspot(z);
        v.slotRecvMsgFromJavaScript("{\"Cmd\":\"DoubleClick\",\"Type\":1,\"ID\":4294967298}");
        QCOMPARE(zone.count(), 0);
        v.slotRecvMsgFromJavaScript("{\"Cmd\":\"DoubleClick\",\"Type\":1,\"ID\":4294967297}");
        QCOMPARE(zone.count(), 1);
        // The signal carries the zone's own id, not the map it links to, which is 77 here.
        QCOMPARE(zone.at(0).at(0).value<COMMON_ID>(), Q_INT64_C(4294967297));
    }
};

QTEST_MAIN(tst_CustomWebView)
#include "tst_customwebview.moc"
