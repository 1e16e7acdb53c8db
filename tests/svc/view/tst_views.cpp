// Views, custom layouts and the window counts of layouts.

#include "tests/svc/video/av_test_util.h"
#include "tests/svc/demosite_fixture.h"

#include "svc/commonutil.h"
#include "svc/resultcode.h"
#include "svc/core/schema.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>


namespace {

// Exercises the service's view and custom layout calls against a demo site, with init and cleanup
// giving each test or data row its own started service. Most tests build a bean or layout with the
// small helpers, pass it to the service, read it back through a second call and compare both as
// text or cell lists. One event recorder is shared by the tests, so init clears it and tests wait
// for events before they read its count. Expected window counts come from a separate walk over the
// cells, not from the stored number. The last test leaves the service aside and drives the schema
// migration directly.
const CHN_ID kLobbyPtz = MakeChnId(1, 201);
const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kA2 = MakeChnId(2, 101);
const CHN_ID kDecoderOut = MakeChnId(1, 301);

// Panes the layout engine places for a custom record: the window walk.
int walkCount(const CCustomLayout& l)
{
    // Works on a row by row cell list. A -1 cell is a pane of its own, and equal values side by
    // side or stacked form one joined pane, counted at its first row. For 2 rows of 3 with {0, 0,
    // -1, 0, 0, -1}, row 0 gives the join and a single pane, row 1 skips both 0 cells and adds a
    // single pane, so the result is 3. A record without rows gives 0. The list must hold nRows *
    // nCols cells, as at() asserts on its index.
    int count = 0;
    for (int r = 0; r < l.nRows; ++r) {
        for (int c = 0; c < l.nCols;) {
            const int v = l.lstElems.at(r * l.nCols + c);
            if (v == -1) {
                ++count;
                ++c;
            } else if (r > 0 && l.lstElems.at((r - 1) * l.nCols + c) == v) {
                // The cell continues a join from the row above, which was counted there. Only one
                // column is passed, because the next cell may belong to another pane.
                ++c;
            } else {
                // The first pass always matches the cell itself, so the span is at least 1 and the
                // column loop moves on.
                int span = 0;
                while (c + span < l.nCols && l.lstElems.at(r * l.nCols + c + span) == v)
                    ++span;
                ++count;
                c += span;
            }
        }
    }
    return count;
}

CCustomLayout layoutOf(int id, int rows, int cols, const QList<int>& cells)
{
    // Does no checking, so that tests can build malformed records too. nWndNum is left at its
    // default, and the service has to work out the count.
    CCustomLayout l;
    l.nId = static_cast<unsigned>(id);
    l.nRows = rows;
    l.nCols = cols;
    l.lstElems = cells;
    return l;
}

CViewBean customView(const char* name)
{
    // Builds a view the service accepts, so a refusal test can spoil a single field. It mixes a
    // plain channel, a channel with a preset and a sequence; lViewId is not set, because adding
    // the view fills it in.
    CViewBean v;
    v.strName = name;
    v.nKind = VIEW_KIND_CUSTOM;
    v.nLayout = VLAYOUT_4;
    v.mapRes[0].oChnRes.lChnId = kA1;
    v.mapRes[0].oChnRes.nStream = 1;
    v.mapRes[1].oChnRes.lChnId = kLobbyPtz;
    v.mapRes[1].oChnRes.nPreset = 2;
    v.mapRes[2].nResType = VIEWRES_SEQUENCE;
    v.mapRes[2].nPatrolId = 1;
    return v;
}

QString describe(const CViewBean& v)
{
    // Flattens a view into one string, so a single QCOMPARE covers its fields and windows and a
    // failure prints both sides. A field added to the beans escapes these tests until it is added
    // here.
    QStringList parts;
    parts << QStringLiteral("%1|%2|%3|%4|%5")
                 .arg(v.lViewId)
                 .arg(QString::fromStdString(v.strName))
                 .arg(v.nKind)
                 .arg(v.nLayout)
                 .arg(QString::fromStdString(v.strDesc));
    // Each window becomes its number, then resource kind, patrol, channel, stream and preset. A
    // missing or extra window therefore changes the text as well.
    for (const auto& w : v.mapRes) {
        const CViewRes& r = w.second;
        parts << QStringLiteral("%1:%2/%3/%4/%5/%6")
                     .arg(w.first)
                     .arg(r.nResType)
                     .arg(r.nPatrolId)
                     .arg(r.oChnRes.lChnId)
                     .arg(r.oChnRes.nStream)
                     .arg(r.oChnRes.nPreset);
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

// The private fixture base supplies the service pointer, the temporary directory and Restart(),
// which the tests use as if they were their own members.
class tst_Views : public QObject, private DemoSiteFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void demoViews();
    void getUnknown();
    void addModifyDelete();
    // QtTest runs the slot ending in _data first, then the slot of the same name once per row,
    // with init and cleanup around each row. The two names must stay in step.
    void addRefused_data();
    void addRefused();
    void modifyUnknownOrTakenName();
    void deleteBatchResults();
    void failureInjected_data();
    void failureInjected();
    void survivesRestart();
    void checkLinkChannel_data();
    void checkLinkChannel();

    void demoCustomLayouts();
    void customLayoutById_data();
    void customLayoutById();
    void setCustomLayouts();
    void setCustomLayoutsRefused_data();
    void setCustomLayoutsRefused();
    void customLayoutsSurviveRestart();

    void wndCountByLayout_data();
    void wndCountByLayout();
    void wndCountCustomFollowsStore();
    void beforeStart();
    void upgradeAddsFreeSlots();

private:
    PlayEventRecorder m_views;
};

void tst_Views::init()
{
    // QtTest skips the test function when a check in here fails, so no test runs against a half
    // started service.
    QVERIFY(UseDemoSite());
    QCOMPARE(m_svc->StartupService(), int(SVC_OK));
    QCOMPARE(m_svc->AttachServiceEvent(&m_views, EVENT_GROUP_VIEW), 0);
    // Drops whatever was recorded up to here, so the event counts in the tests start from 0.
    m_views.Clear();
}

void tst_Views::cleanup()
{
    // The recorder belongs to the test object and outlives the service, so it is detached before
    // the site is taken down. The check on m_svc lets cleanup run when there is no service.
    if (m_svc)
        m_svc->DetachServiceEvent(&m_views, EVENT_GROUP_VIEW);
    LeaveDemoSite();
}

void tst_Views::demoViews()
{
    std::list<CViewBean> views;
    QCOMPARE(m_svc->ViewQueryElement(views, 1), int(SVC_OK));
    QCOMPARE(int(views.size()), 6);
    // Default views first, each kind in stored order.
    QStringList names;
    QList<int> kinds;
    for (const CViewBean& v : views) {
        names << QString::fromStdString(v.strName);
        kinds << v.nKind;
    }
    // Nothing is sorted here, so the order in which the service returns the views is part of the
    // check.
    QCOMPARE(names, QStringList({"4-Split", "9-Split", "16-Split", "Lobby Overview", "Parking Watch",
                                 QString::fromUtf8("北京分部")}));
    QCOMPARE(kinds, QList<int>({0, 0, 0, 1, 1, 1}));

    CViewBean lobby;
    QCOMPARE(m_svc->ViewGetElement(11, lobby), int(SVC_OK));
    QCOMPARE(lobby.nLayout, int(VLAYOUT_4));
    QCOMPARE(int(lobby.mapRes.size()), 4);
    QCOMPARE(lobby.mapRes[0].oChnRes.lChnId, kLobbyPtz);
    QCOMPARE(lobby.mapRes[0].oChnRes.nPreset, 1);
    QCOMPARE(lobby.mapRes[1].oChnRes.nStream, 1);
    QCOMPARE(lobby.mapRes[3].nResType, int(VIEWRES_SEQUENCE));
    QCOMPARE(lobby.mapRes[3].nPatrolId, qint64(1));
    // The query carries the same windows as the single read.
    for (const CViewBean& v : views) {
        if (v.lViewId == 11)
            QCOMPARE(describe(v), describe(lobby));
    }
}

void tst_Views::getUnknown()
{
    // The bean is filled beforehand to show that a failed read resets it to defaults and does not
    // leave the caller with old data.
    CViewBean view = customView("left over");
    view.lViewId = 5;
    QCOMPARE(m_svc->ViewGetElement(9999, view), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(describe(view), describe(CViewBean()));
    QCOMPARE(m_svc->ViewGetElement(-1, view), int(SVC_ERR_NOT_FOUND));
}

void tst_Views::addModifyDelete()
{
    CViewBean view = customView("Night Shift");
    QCOMPARE(m_svc->ViewAddElement(view), int(SVC_OK));
    // The add call writes the new id into the caller's bean, and the later reads, the change and
    // the delete all use it.
    QVERIFY(view.lViewId > 0);
    // Notices may arrive after the call has returned, so the count is read only after this wait.
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_views.Count(EVENT_VIEWS_CHANGED), 1);

    CViewBean stored;
    QCOMPARE(m_svc->ViewGetElement(view.lViewId, stored), int(SVC_OK));
    QCOMPARE(describe(stored), describe(view));

    // A new view comes last among the custom ones.
    std::list<CViewBean> views;
    QCOMPARE(m_svc->ViewQueryElement(views, 1), int(SVC_OK));
    QCOMPARE(views.back().lViewId, view.lViewId);

    // Renames the view, moves it to the first custom layout, drops window 2 and adds window 5. The
    // store must therefore remove old windows as well as write new ones, or the comparison below
    // differs.
    stored.strName = "Night Shift 2";
    stored.nLayout = 22;
    stored.mapRes.erase(2);
    stored.mapRes[5].oChnRes.lChnId = kA2;
    stored.mapRes[5].oChnRes.nStream = 10;
    QCOMPARE(m_svc->ViewModifyElement(stored), int(SVC_OK));
    CViewBean again;
    QCOMPARE(m_svc->ViewGetElement(view.lViewId, again), int(SVC_OK));
    QCOMPARE(describe(again), describe(stored));
    QVERIFY(svc_test::WaitForEvents());
    // The recorder is not cleared between steps, so the count adds up: 1 for the add, 2 after the
    // change, 3 after the delete.
    QCOMPARE(m_views.Count(EVENT_VIEWS_CHANGED), 2);

    std::list<CBatchTaskResult> items(1);
    items.front().lId = view.lViewId;
    QCOMPARE(m_svc->ViewDelElements(items), int(SVC_OK));
    QCOMPARE(items.front().nResult, int(SVC_OK));
    QCOMPARE(m_svc->ViewGetElement(view.lViewId, again), int(SVC_ERR_NOT_FOUND));
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_views.Count(EVENT_VIEWS_CHANGED), 3);
}

void tst_Views::addRefused_data()
{
    // The fault number selects the case in addRefused() that spoils the view, so rows and cases
    // must be kept in line. Layout 30 is one past the last custom slot, 29.
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty name") << 0 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("blank name") << 1 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("kind 2") << 2 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("layout 30") << 3 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("layout -1") << 4 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("window 64") << 5 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("resource kind 2") << 6 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("stream 3") << 7 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("preset 256") << 8 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("name of a stored view") << 9 << int(SVC_ERR_NAME_EXISTS);
}

void tst_Views::addRefused()
{
    QFETCH(int, fault);
    QFETCH(int, expected);
    // Starts from a view that is accepted as it stands, so the error code can only stem from the
    // one field changed below.
    CViewBean view = customView("Refused");
    switch (fault) {
    case 0: view.strName.clear(); break;
    case 1: view.strName = "   "; break;
    case 2: view.nKind = 2; break;
    case 3: view.nLayout = 30; break;
    case 4: view.nLayout = -1; break;
    case 5: view.mapRes[64] = CViewRes(); break;
    case 6: view.mapRes[0].nResType = 2; break;
    case 7: view.mapRes[0].oChnRes.nStream = 3; break;
    case 8: view.mapRes[1].oChnRes.nPreset = 256; break;
    default: view.strName = "Parking Watch"; break;
    }
    std::list<CViewBean> before, after;
    QCOMPARE(m_svc->ViewQueryElement(before, 1), int(SVC_OK));
    QCOMPARE(m_svc->ViewAddElement(view), expected);
    // A refused add must not hand out an id.
    QCOMPARE(view.lViewId, qint64(-1));
    QCOMPARE(m_svc->ViewQueryElement(after, 1), int(SVC_OK));
    QCOMPARE(after.size(), before.size());
    // Waiting matters for an expected 0 too: without it a wrongly sent notice could arrive after
    // the check and go unseen.
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_views.Count(EVENT_VIEWS_CHANGED), 0);
}

void tst_Views::modifyUnknownOrTakenName()
{
    CViewBean view = customView("Ghost");
    view.lViewId = 4242;
    QCOMPARE(m_svc->ViewModifyElement(view), int(SVC_ERR_NOT_FOUND));

    CViewBean parking;
    QCOMPARE(m_svc->ViewGetElement(12, parking), int(SVC_OK));
    // Keeps the stored state as text, so the read after the refused rename can prove that nothing
    // was written.
    const QString original = describe(parking);
    parking.strName = "Lobby Overview";
    QCOMPARE(m_svc->ViewModifyElement(parking), int(SVC_ERR_NAME_EXISTS));
    // Keeping its own name is no clash.
    CViewBean same;
    QCOMPARE(m_svc->ViewGetElement(12, same), int(SVC_OK));
    QCOMPARE(describe(same), original);
    same.strDesc = "kept name";
    QCOMPARE(m_svc->ViewModifyElement(same), int(SVC_OK));
    QVERIFY(svc_test::WaitForEvents());
    // Of the three modify calls only the last succeeds, and only that one sends a notice.
    QCOMPARE(m_views.Count(EVENT_VIEWS_CHANGED), 1);
}

void tst_Views::deleteBatchResults()
{
    std::list<CBatchTaskResult> items(3);
    auto it = items.begin();
    // The unknown id sits between two stored ones, to show that a failing item does not stop those
    // after it.
    it->lIndex = 0;
    it->lId = 11;
    (++it)->lIndex = 1;
    it->lId = 777;
    (++it)->lIndex = 2;
    it->lId = 12;
    // The call as a whole reports the failure although two views were deleted. Callers must look
    // at each item's nResult to learn which ones went.
    QCOMPARE(m_svc->ViewDelElements(items), int(SVC_ERR_NOT_FOUND));
    QList<int> results;
    QList<qint64> indexes;
    for (const CBatchTaskResult& r : items) {
        results << r.nResult;
        indexes << r.lIndex;
    }
    QCOMPARE(results, QList<int>({0, int(SVC_ERR_NOT_FOUND), 0}));
    QCOMPARE(indexes, QList<qint64>({0, 1, 2}));
    CViewBean v;
    QCOMPARE(m_svc->ViewGetElement(11, v), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(m_svc->ViewGetElement(12, v), int(SVC_ERR_NOT_FOUND));
    QVERIFY(svc_test::WaitForEvents());
    // One notice for each view deleted, none for the unknown id.
    QCOMPARE(m_views.Count(EVENT_VIEWS_CHANGED), 2);

    std::list<CBatchTaskResult> none;
    // An empty batch counts as an error, not as a success with nothing to do.
    QVERIFY(m_svc->ViewDelElements(none) != SVC_OK);
}

void tst_Views::failureInjected_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("query") << "ViewQueryElement";
    QTest::newRow("get") << "ViewGetElement";
    QTest::newRow("add") << "ViewAddElement";
    QTest::newRow("modify") << "ViewModifyElement";
    QTest::newRow("delete") << "ViewDelElements";
}

void tst_Views::failureInjected()
{
    QFETCH(QString, operation);
    const QByteArray op = operation.toLatin1();
    // The last argument limits the fault to one call, so the checks at the end can use the same
    // operation again and see it succeed.
    svc_test::FailOperation(op.constData(), int(SVC_ERR_SERVER_BUSY), 1);

    std::list<CViewBean> views(1, customView("left over"));
    CViewBean view = customView("left over");
    CViewBean lobby;
    // This read runs for each row. In the "get" row it uses up the injected fault and the test
    // ends there; in the others it must succeed, as it supplies the view for the modify call.
    QCOMPARE(m_svc->ViewGetElement(11, lobby), op == "ViewGetElement" ? int(SVC_ERR_SERVER_BUSY) : int(SVC_OK));
    if (op == "ViewGetElement") {
        QCOMPARE(describe(lobby), describe(CViewBean()));
        return;
    }
    // If the failed modify were stored after all, the name check at the end would find this text.
    lobby.strName = "Changed";
    std::list<CBatchTaskResult> items(1);
    items.front().lId = 12;
    int rc = 0;
    if (op == "ViewQueryElement")
        rc = m_svc->ViewQueryElement(views, 1);
    else if (op == "ViewAddElement")
        rc = m_svc->ViewAddElement(view);
    else if (op == "ViewModifyElement")
        rc = m_svc->ViewModifyElement(lobby);
    else
        rc = m_svc->ViewDelElements(items);
    QCOMPARE(rc, int(SVC_ERR_SERVER_BUSY));
    if (op == "ViewQueryElement")
        QVERIFY(views.empty());

    // Nothing changed, no notice.
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_views.Count(EVENT_VIEWS_CHANGED), 0);
    std::list<CViewBean> after;
    QCOMPARE(m_svc->ViewQueryElement(after, 1), int(SVC_OK));
    // Still the six demo views: a failed add would have made seven, a failed delete five.
    QCOMPARE(int(after.size()), 6);
    CViewBean check;
    QCOMPARE(m_svc->ViewGetElement(11, check), int(SVC_OK));
    QCOMPARE(check.strName, std::string("Lobby Overview"));
}

void tst_Views::survivesRestart()
{
    CViewBean view = customView("Kept");
    // The non-ASCII text shows that the description comes back unchanged from the database.
    view.strDesc = "über alles";
    QCOMPARE(m_svc->ViewAddElement(view), int(SVC_OK));
    QCOMPARE(Restart(), int(SVC_OK));
    CViewBean stored;
    QCOMPARE(m_svc->ViewGetElement(view.lViewId, stored), int(SVC_OK));
    QCOMPARE(describe(stored), describe(view));
}

void tst_Views::checkLinkChannel_data()
{
    // The id column is a channel id or a sequence id depending on kind. The values are cast to
    // qint64 because QFETCH needs the exact type of the column.
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("expected");
    QTest::newRow("camera") << int(VIEWRES_CHANNEL) << qint64(kA1) << 1;
    QTest::newRow("unknown channel") << int(VIEWRES_CHANNEL) << qint64(MakeChnId(9, 101)) << 0;
    QTest::newRow("empty window") << int(VIEWRES_CHANNEL) << qint64(0) << 0;
    QTest::newRow("decoder output") << int(VIEWRES_CHANNEL) << qint64(kDecoderOut) << 0;
    QTest::newRow("sequence") << int(VIEWRES_SEQUENCE) << qint64(1) << 1;
    QTest::newRow("unknown sequence") << int(VIEWRES_SEQUENCE) << qint64(999) << 0;
}

void tst_Views::checkLinkChannel()
{
    QFETCH(int, kind);
    QFETCH(qint64, id);
    QFETCH(int, expected);
    CViewRes res;
    res.nResType = kind;
    if (kind == VIEWRES_SEQUENCE)
        res.nPatrolId = id;
    else
        res.oChnRes.lChnId = id;
    // The answer is 1 or 0, not a result code, so it must not be compared with SVC_OK.
    QCOMPARE(m_svc->ViewCheckLinkChannel(res), expected);
}

void tst_Views::demoCustomLayouts()
{
    QList<CCustomLayout> layouts;
    QCOMPARE(m_svc->CustomLayoutGetElement(layouts), int(SVC_OK));
    QCOMPARE(layouts.size(), 8);
    for (int i = 0; i < layouts.size(); ++i) {
        const CCustomLayout& l = layouts.at(i);
        // The list holds the eight slots 22 to 29 in order, free ones included. Other tests rely
        // on this when they index it, for example layouts[2] for slot 24.
        QCOMPARE(l.nId, unsigned(22 + i));
        QCOMPARE(l.lstElems.size(), l.nRows * l.nCols);
        QCOMPARE(l.nWndNum, walkCount(l));
    }
    // Only slots 22 and 23 are filled in the demo site, the six others are free and have no
    // windows.
    QVERIFY(layouts.at(0).nWndNum > 0);
    QVERIFY(layouts.at(1).nWndNum > 0);
    for (int i = 2; i < 8; ++i)
        QCOMPARE(layouts.at(i).nWndNum, 0);
}

void tst_Views::customLayoutById_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("expected");
    QTest::newRow("22") << 22 << int(SVC_OK);
    QTest::newRow("23") << 23 << int(SVC_OK);
    // A free slot is a valid number without a layout and gives "not found", while a number outside
    // 22 to 29 is an invalid parameter.
    QTest::newRow("free slot 24") << 24 << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("free slot 29") << 29 << int(SVC_ERR_NOT_FOUND);
    QTest::newRow("built in 21") << 21 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("30") << 30 << int(SVC_ERR_INVALID_PARAM);
    QTest::newRow("negative") << -3 << int(SVC_ERR_INVALID_PARAM);
}

void tst_Views::customLayoutById()
{
    QFETCH(int, id);
    QFETCH(int, expected);
    // Passes in a filled record, so the checks for 0 rows and no cells prove that a failed read
    // clears it.
    CCustomLayout l = layoutOf(25, 2, 2, {-1, -1, -1, -1});
    QCOMPARE(m_svc->CustomLayoutGetById(id, l), expected);
    if (expected != SVC_OK) {
        QCOMPARE(l.nRows, 0);
        QCOMPARE(l.nWndNum, 0);
        QVERIFY(l.lstElems.isEmpty());
        return;
    }
    QCOMPARE(l.nId, unsigned(id));
    QVERIFY(l.nRows >= 1 && l.nCols >= 1);
    QCOMPARE(l.nWndNum, walkCount(l));
}

void tst_Views::setCustomLayouts()
{
    QList<CCustomLayout> layouts;
    QCOMPARE(m_svc->CustomLayoutGetElement(layouts), int(SVC_OK));
    // Fill 24 (a wrong count is corrected), free 22.
    layouts[2] = layoutOf(24, 2, 3, {0, 0, -1, 0, 0, -1});
    layouts[2].nWndNum = 99;
    // No rows, no columns and no cells is the form that frees a slot.
    layouts[0] = layoutOf(22, 0, 0, {});
    QCOMPARE(m_svc->CustomLayoutSetElement(layouts), int(SVC_OK));
    // The count is corrected in the caller's list too, not only in the store: one join of four
    // cells and two single panes make 3, not 99.
    QCOMPARE(layouts[2].nWndNum, 3);
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_views.Count(EVENT_VIEWS_CHANGED), 1);

    CCustomLayout l;
    QCOMPARE(m_svc->CustomLayoutGetById(24, l), int(SVC_OK));
    QCOMPARE(l.nWndNum, 3);
    QCOMPARE(l.lstElems, QList<int>({0, 0, -1, 0, 0, -1}));
    QCOMPARE(m_svc->CustomLayoutGetById(22, l), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(l.nRows, 0);
    // The static helper takes no service argument, yet it must already reflect the change just
    // stored.
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(24)), 3);
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(22)), 0);

    // A partial list changes only the records it holds.
    QList<CCustomLayout> one{layoutOf(29, 1, 1, {-1})};
    QCOMPARE(m_svc->CustomLayoutSetElement(one), int(SVC_OK));
    QList<CCustomLayout> all;
    QCOMPARE(m_svc->CustomLayoutGetElement(all), int(SVC_OK));
    QCOMPARE(all.size(), 8);
    // Index 7 is slot 29, just written, and index 2 is slot 24 from the first call, which the
    // one-record list must leave alone.
    QCOMPARE(all.at(7).nWndNum, 1);
    QCOMPARE(all.at(2).nWndNum, 3);
}

void tst_Views::setCustomLayoutsRefused_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("number 21") << 0;
    QTest::newRow("number 30") << 1;
    QTest::newRow("number twice") << 2;
    QTest::newRow("9 rows") << 3;
    QTest::newRow("too few cells") << 4;
    QTest::newRow("cell -2") << 5;
    QTest::newRow("cell 64") << 6;
    QTest::newRow("L-shaped join") << 7;
    QTest::newRow("join split in two") << 8;
    QTest::newRow("rows without columns") << 9;
    QTest::newRow("free slot with cells") << 10;
}

void tst_Views::setCustomLayoutsRefused()
{
    QFETCH(int, fault);
    QList<CCustomLayout> before;
    QCOMPARE(m_svc->CustomLayoutGetElement(before), int(SVC_OK));
    // A valid change next to the faulty record is not stored either.
    QList<CCustomLayout> list{layoutOf(25, 1, 2, {-1, -1})};
    // The list already holds a valid slot 25, and each case adds one faulty record after it.
    switch (fault) {
    case 0: list << layoutOf(21, 1, 1, {-1}); break;
    case 1: list << layoutOf(30, 1, 1, {-1}); break;
    // Valid taken alone, but slot 25 is already in the list.
    case 2: list << layoutOf(25, 1, 1, {-1}); break;
    // Nine cells match 9 rows of 1, so the row count alone is at fault; 8 rows are accepted in
    // wndCountCustomFollowsStore().
    case 3: list << layoutOf(26, 9, 1, QList<int>({-1, -1, -1, -1, -1, -1, -1, -1, -1})); break;
    case 4: list << layoutOf(26, 2, 2, {-1, -1, -1}); break;
    case 5: list << layoutOf(26, 1, 2, {-1, -2}); break;
    // Both cells carry 64, which would make a proper join, so only the value is out of range.
    case 6: list << layoutOf(26, 1, 2, {64, 64}); break;
    // The three 0 cells do not fill a rectangle, as the fourth cell of their 2 by 2 block is -1.
    case 7: list << layoutOf(26, 2, 2, {0, 0, 0, -1}); break;
    // The same value on both sides of another pane would make one join in two pieces.
    case 8: list << layoutOf(26, 1, 3, {0, -1, 0}); break;
    // A free slot needs rows, columns and cells all empty, and this case and the next each break
    // that rule in one way.
    case 9: list << layoutOf(26, 2, 0, {}); break;
    default: list << layoutOf(26, 0, 0, {-1}); break;
    }
    QCOMPARE(m_svc->CustomLayoutSetElement(list), int(SVC_ERR_INVALID_PARAM));
    QList<CCustomLayout> after;
    QCOMPARE(m_svc->CustomLayoutGetElement(after), int(SVC_OK));
    QCOMPARE(after.size(), before.size());
    // Slot 25 was free before, so a list stored in part would show up here as a changed count and
    // changed cells.
    for (int i = 0; i < after.size(); ++i) {
        QCOMPARE(after.at(i).nWndNum, before.at(i).nWndNum);
        QCOMPARE(after.at(i).lstElems, before.at(i).lstElems);
    }
    QVERIFY(svc_test::WaitForEvents());
    QCOMPARE(m_views.Count(EVENT_VIEWS_CHANGED), 0);
}

void tst_Views::customLayoutsSurviveRestart()
{
    QList<CCustomLayout> list{layoutOf(27, 3, 2, {-1, -1, 5, 5, 5, 5})};
    QCOMPARE(m_svc->CustomLayoutSetElement(list), int(SVC_OK));
    QCOMPARE(Restart(), int(SVC_OK));
    CCustomLayout l;
    QCOMPARE(m_svc->CustomLayoutGetById(27, l), int(SVC_OK));
    QCOMPARE(l.nRows, 3);
    QCOMPARE(l.nCols, 2);
    QCOMPARE(l.lstElems, QList<int>({-1, -1, 5, 5, 5, 5}));
    // Row 0 has two single panes, and the four cells with 5 are one join over rows 1 and 2, which
    // makes 3.
    QCOMPARE(l.nWndNum, 3);

    svc_test::FailOperation("CustomLayoutGetById", int(SVC_ERR_SERVER_BUSY), 1);
    QCOMPARE(m_svc->CustomLayoutGetById(27, l), int(SVC_ERR_SERVER_BUSY));
    // The slot does exist, but the record is cleared on a busy error just as on "not found".
    QCOMPARE(l.nRows, 0);
    svc_test::FailOperation("CustomLayoutSetElement", int(SVC_ERR_SERVER_BUSY), 1);
    QList<CCustomLayout> other{layoutOf(27, 1, 1, {-1})};
    QCOMPARE(m_svc->CustomLayoutSetElement(other), int(SVC_ERR_SERVER_BUSY));
    QCOMPARE(m_svc->CustomLayoutGetById(27, l), int(SVC_OK));
    // Still 3 and not 1, so the failed set left the stored layout as it was.
    QCOMPARE(l.nWndNum, 3);
}

void tst_Views::wndCountByLayout_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("count");
    // What the pane layout engine places for each built-in layout.
    const int builtIn[22] = {1, 2, 3, 4, 4, 4, 4, 5, 6, 7, 8, 9, 10, 10, 13, 16, 17, 25, 32, 36, 64, 4};
    for (int layout = 0; layout < 22; ++layout)
        QTest::addRow("layout %d", layout) << layout << builtIn[layout];
    // Custom layouts: the demo's 22 and 23, free slots 24..29.
    for (int layout = 22; layout < 30; ++layout)
        QTest::addRow("custom %d", layout) << layout << -1;
    // Numbers outside 0 to 29 give 0 windows. The -1 here is the layout; in the count column -1 is
    // a marker, resolved in the test.
    QTest::newRow("30") << 30 << 0;
    QTest::newRow("-1") << -1 << 0;
}

void tst_Views::wndCountByLayout()
{
    QFETCH(int, layout);
    QFETCH(int, count);
    // The rows are built before init has started the service, so the count of a custom layout
    // cannot be read there and is worked out here.
    if (count < 0) {
        // The stored record's count, which is what its window walk places.
        CCustomLayout l;
        const int rc = m_svc->CustomLayoutGetById(layout, l);
        count = rc == SVC_OK ? walkCount(l) : 0;
        // Makes sure the read fails just for the free slots; otherwise an unexpected error would
        // pass as a count of 0.
        QCOMPARE(rc == SVC_OK, layout == 22 || layout == 23);
    }
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(layout)), count);
}

void tst_Views::wndCountCustomFollowsStore()
{
    const int before = CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(22));
    QVERIFY(before > 0);
    QList<CCustomLayout> list{layoutOf(22, 8, 8, QList<int>())};
    // Each of the 64 cells is a pane of its own, so 8 by 8 gives 64 windows.
    for (int i = 0; i < 64; ++i)
        list[0].lstElems << -1;
    QCOMPARE(m_svc->CustomLayoutSetElement(list), int(SVC_OK));
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(22)), 64);
    // Once the service is stopped, custom layouts count 0 windows while the built-in layout 11
    // still gives 9, so built-in counts do not depend on the store.
    m_svc->CleanupService();
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(22)), 0);
    QCOMPARE(CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(11)), 9);
}

void tst_Views::beforeStart()
{
    // init has already started the service, so it is stopped first. The lists below are filled
    // beforehand to show that a failing query empties them.
    m_svc->CleanupService();
    std::list<CViewBean> views(1, customView("x"));
    QCOMPARE(m_svc->ViewQueryElement(views, 1), int(SVC_ERR_FAILED));
    QVERIFY(views.empty());
    CViewRes res;
    res.oChnRes.lChnId = kA1;
    // The same camera gives 1 in checkLinkChannel() while the service runs.
    QCOMPARE(m_svc->ViewCheckLinkChannel(res), 0);
    QList<CCustomLayout> layouts{layoutOf(22, 1, 1, {-1})};
    QCOMPARE(m_svc->CustomLayoutGetElement(layouts), int(SVC_ERR_FAILED));
    QVERIFY(layouts.isEmpty());
}

void tst_Views::upgradeAddsFreeSlots()
{
    // A database of the version before views existed gets the tables and the
    // eight free custom layout slots, and keeps its rows.
    const QString file = m_dir->path() + QStringLiteral("/old.db");
    const QString name = QStringLiteral("tst_views_upgrade");
    {
        // The block makes the database handle and the query go out of scope before
        // removeDatabase() is called; Qt warns about a connection still in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery q(db);
        int previous = 0;
        // Rebuilds the old database by running the schema steps up to, but not including, the one
        // that creates the views table.
        for (const CSchema::Step& step : CSchema::Steps()) {
            bool hasViews = false;
            for (const QString& st : step.statements)
                hasViews = hasViews || st.startsWith(QLatin1String("CREATE TABLE views"));
            if (hasViews)
                break;
            for (const QString& st : step.statements)
                QVERIFY2(q.exec(st), qPrintable(st));
            previous = step.version;
        }
        // Guards the setup: there must be at least one older step, and at least one left for the
        // migration to run. It fails, for example, when the text looked for above no longer
        // matches a statement and the loop runs to the end.
        QVERIFY(previous > 0 && previous < CSchema::LatestVersion());
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = %1").arg(previous)));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO settings (key, value) VALUES ('kept', 'yes')")));

        QString error;
        QVERIFY2(CSchema::Migrate(db, error), qPrintable(error));
        QCOMPARE(CSchema::Version(db), CSchema::LatestVersion());
        // Eight rows with ids from 22 to 29 cover the custom slots, and a sum of 0 windows shows
        // that they are free.
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*), MIN(id), MAX(id), SUM(wnd_count) FROM custom_layouts")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 8);
        QCOMPARE(q.value(1).toInt(), 22);
        QCOMPARE(q.value(2).toInt(), 29);
        QCOMPARE(q.value(3).toInt(), 0);
        QVERIFY(q.exec(QStringLiteral("SELECT value FROM settings WHERE key = 'kept'")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("yes"));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_Views)
#include "tst_views.moc"
