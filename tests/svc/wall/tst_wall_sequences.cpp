/*
 * Drives the wall service with a clock set by hand, so that a sequence bound to windows moves by
 * seconds or hours without waiting. A test binds windows through start(), moves m_now with
 * setClock(), and reads back what the windows show and which bindings the wall lists. With n
 * windows, the window at place p shows entry (step * n + p) modulo the number of entries, where
 * the step grows by one per stay time. Notices are compared as texts made of kind:window@wall, so
 * a test clears them before the action it wants to observe. The clock function reads a member of
 * the test object and must be removed before that object goes away.
 */
#include "wall_site_fixture.h"

#include "svc/resultcode.h"
#include "svc/sequence/beans_sequence.h"

#include <QtTest>

// Sequences bound to windows of the RXC wall: bindings, stepping by the
// library's clock, play control, window pause and stop, the sequence going
// or changing, the whole-wall sequence, and their notices.
class tst_WallSequences : public QObject, private WallSiteFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void stepsFollowTheClock_data();
    void stepsFollowTheClock();
    void pauseStopsTheSteps_data();
    void pauseStopsTheSteps();
    void previousNextAndPlay();
    void modifyReplacesTheWindows();
    void deleteUnbinds();
    void refused_data();
    void refused();
    void windowInOneBindingOnly();
    void bindingLimitPerWall();
    void stopAndDeleteKeepBindingsWhole();
    void shrunkWallKeepsBindingsWhole();
    void noticesListChangedWindows();
    void sequenceGoneOrChanged();
    void idsAboveThirtyTwoBits();
    void groupSequence();
    void groupStatus_data();
    void groupStatus();
    void groupStatusOfUnknownWall();
    void deletedWallTakesItsRecords();
    void sceneSwitchEndsBindings();

private:
    // Binds the windows in the order given. A stay of 0 asks for the sequence's own stay time,
    // which the service writes back into bind together with the new binding id.
    int start(const QList<int>& wnds, CPatrolSceneWndsBindInfo& bind, qint64 seqId = 1, int stay = 0);
    CVideoWallSceneWndBean wnd(int wndId);
    // The entry of the tour window wndId shows (-1 when it shows none).
    int entryOf(int wndId);
    QList<int> entries(const QList<int>& wnds);
    // The wall's bindings as "id:seq:stay:state:count:wnds" texts.
    QStringList bindings();
    void setClock(N_TIME_T t) { m_now = t; }

    // The service's clock reads this on each call through the function set in init(), so setClock
    // takes effect at the next read without telling the service.
    N_TIME_T m_now = 0;
};

namespace {

const qint64 kWall = 2;
const N_TIME_T kT0 = 1800000000;
const qint64 kTour = 1;         // "Entrance Tour": 4 entries, stay 10
const int kTourStay = 10;
// Listed in the order of the sequence's entries, because entryOf turns a channel into an entry
// number by its index here.
const QList<CHN_ID> kTourChns = {MakeChnId(1, 101), MakeChnId(1, 102), MakeChnId(1, 103), MakeChnId(1, 201)};
const qint64 kParking = 2;      // "Parking Round": 4 entries, stay 15

} // namespace

void tst_WallSequences::init()
{
    StartWallSite();
    // Set before the clock function is installed, so that the first read through it gives kT0 and
    // not the 0 of the member.
    m_now = kT0;
    svc_test::SetClock([this] { return m_now; });
}

void tst_WallSequences::cleanup()
{
    // The function captures this, so it is taken out before the site is closed and the test object
    // can be destroyed.
    svc_test::SetClock(nullptr);
    LeaveWallSite();
}

int tst_WallSequences::start(const QList<int>& wnds, CPatrolSceneWndsBindInfo& bind, qint64 seqId, int stay)
{
    // Reset first, so that an id or window list left from an earlier call does not go into the new
    // request. The count must equal the length of the list, or the service refuses the binding.
    bind = CPatrolSceneWndsBindInfo();
    bind.lSeqId = seqId;
    bind.nStayTime = stay;
    for (int id : wnds)
        bind.lstWndId.push_back(id);
    bind.nWndCount = wnds.size();
    return m_svc->VideoWallStartPatrolToScene(kWall, bind);
}

CVideoWallSceneWndBean tst_WallSequences::wnd(int wndId)
{
    // A failed read leaves what the service put into a fresh record. Callers therefore compare
    // concrete fields and do not take the returned record as proof that the window exists.
    CVideoWallSceneWndBean w;
    m_svc->VideoWallGetSceneWnd(kWall, wndId, w);
    return w;
}

int tst_WallSequences::entryOf(int wndId)
{
    const CVideoWallSceneWndBean w = wnd(wndId);
    // Only sub-window 0 is looked at. The result is -1 for a window that plays something other
    // than live video, and also for a live channel that is not in kTourChns, because indexOf gives
    // -1 for it.
    const auto sub = w.m_mapSubWnd.find(0);
    if (sub == w.m_mapSubWnd.end() || sub->second.nPlayType != WALL_PLAY_LIVE)
        return -1;
    return kTourChns.indexOf(sub->second.lChnId);
}

QList<int> tst_WallSequences::entries(const QList<int>& wnds)
{
    QList<int> out;
    for (int id : wnds)
        out << entryOf(id);
    return out;
}

QStringList tst_WallSequences::bindings()
{
    CVideoWallScene scene;
    // A failed read becomes an entry of its own, so it cannot pass for a wall without bindings.
    // The same holds for a patrol count that differs from the list: it adds a text that no
    // expected list contains.
    if (m_svc->VideoWallGetCurScene(kWall, VIDEOWALL_TYPE_RXC, scene) != 0)
        return QStringList(QStringLiteral("no scene"));
    QStringList out;
    for (const CPatrolSceneWndsBindInfo& b : scene.m_lstPatrol) {
        QStringList wnds;
        for (int id : b.lstWndId)
            wnds << QString::number(id);
        // For example "7:1:10:1:2:2,3" is binding 7 of sequence 1 with a stay of 10 s, playing,
        // with two windows, 2 and 3.
        out << QStringLiteral("%1:%2:%3:%4:%5:%6")
                   .arg(b.lBindId)
                   .arg(b.lSeqId)
                   .arg(b.nStayTime)
                   .arg(b.nPlayState)
                   .arg(b.nWndCount)
                   .arg(wnds.join(QLatin1Char(',')));
    }
    if (scene.m_nPatrolCount != out.size())
        out << QStringLiteral("count %1").arg(scene.m_nPatrolCount);
    return out;
}

void tst_WallSequences::stepsFollowTheClock_data()
{
    QTest::addColumn<QList<int>>("wnds");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<QList<int>>("expected");   // entry shown per window

    QTest::newRow("start") << QList<int>{2, 3} << 0 << QList<int>{0, 1};
    QTest::newRow("end of the first step") << QList<int>{2, 3} << kTourStay - 1 << QList<int>{0, 1};
    QTest::newRow("second step") << QList<int>{2, 3} << kTourStay << QList<int>{2, 3};
    QTest::newRow("third step wraps") << QList<int>{2, 3} << 2 * kTourStay << QList<int>{0, 1};
    // 10013 s at 10 s a step is step 1001. With two windows that starts at 2002, and 2002 modulo 4
    // is 2, so entries 2 and 3 show.
    QTest::newRow("far step") << QList<int>{2, 3} << 1001 * kTourStay + 3 << QList<int>{2, 3};
    // Step 1 with three windows starts at entry 3. The next two places are 4 and 5, which wrap to
    // 0 and 1 in a sequence of four, so one step can cross the end of the sequence.
    QTest::newRow("three windows, second step") << QList<int>{3, 1, 2} << kTourStay << QList<int>{3, 0, 1};
    QTest::newRow("binding order, not id order") << QList<int>{3, 2} << 0 << QList<int>{0, 1};
    // A clock behind the start counts as step 0. Dividing -50 by 10 would give step -5, whose
    // first entry is -10 modulo 4, that is 2, and the windows would show 2 and 3.
    QTest::newRow("clock before the start") << QList<int>{2, 3} << -50 << QList<int>{0, 1};
}

void tst_WallSequences::stepsFollowTheClock()
{
    QFETCH(QList<int>, wnds);
    QFETCH(int, elapsed);
    QFETCH(QList<int>, expected);

    CPatrolSceneWndsBindInfo bind;
    QCOMPARE(start(wnds, bind), 0);
    QVERIFY(bind.lBindId > 0);
    QCOMPARE(bind.nStayTime, kTourStay);    // taken from the sequence
    QCOMPARE(bind.nPlayState, 1);
    // The binding began at kT0, so elapsed is measured from there. Nothing is waited for: the read
    // that follows has to work out the step from the new time.
    setClock(kT0 + elapsed);
    QCOMPARE(entries(wnds), expected);
    for (int id : wnds) {
        const CVideoWallSceneWndBean w = wnd(id);
        QCOMPARE(w.m_lSeqId, bind.lBindId);
        QCOMPARE(w.m_bSeqPaused, 0);
        const CVideoWallSceneSubWndInfo& s = w.m_mapSubWnd.at(0);
        // Entry 2 of the tour is the one with stream 1 and entry 3 the one with preset 2; the
        // others have 0 in both. This shows that the whole entry reaches the window and not just
        // its channel.
        const int e = expected.at(wnds.indexOf(id));
        // The entry's stream and preset come with its channel.
        QCOMPARE(s.nStream, e == 2 ? 1 : 0);
        QCOMPARE(s.nPreset, e == 3 ? 2 : 0);
    }
    // The scene's list of windows agrees with the window reads.
    CVideoWallScene scene;
    QCOMPARE(m_svc->VideoWallGetCurScene(kWall, VIDEOWALL_TYPE_RXC, scene), 0);
    for (const CVideoWallSceneWndBean& w : scene.m_lstWnd) {
        if (wnds.contains(w.m_nWndId))
            QCOMPARE(kTourChns.indexOf(w.m_mapSubWnd.at(0).lChnId), expected.at(wnds.indexOf(w.m_nWndId)));
    }
}

void tst_WallSequences::pauseStopsTheSteps_data()
{
    QTest::addColumn<bool>("byWindow");     // window pause/resume instead of the binding's commands

    QTest::newRow("binding commands") << false;
    QTest::newRow("window pause and resume") << true;
}

void tst_WallSequences::pauseStopsTheSteps()
{
    QFETCH(bool, byWindow);

    CPatrolSceneWndsBindInfo bind;
    QCOMPARE(start({2, 3}, bind), 0);
    // Window 3 alone is addressed in one row and the binding in the other, and both must act on
    // the whole binding. Play control takes 1 for play, 2 for pause, 3 for resume, 4 for previous
    // and 5 for next.
    auto pause = [&](bool on) {
        if (byWindow)
            return on ? m_svc->VideoWallPauseSeqDisplay(kWall, 3, RESOURCE_TYPE_WINDOW)
                      : m_svc->VideoWallResumeSeqDisplay(kWall, 3, RESOURCE_TYPE_WINDOW);
        return m_svc->VideoWallPatrolPlayControl(kWall, bind.lBindId, on ? 2 : 3);
    };
    setClock(kT0 + 4);
    QCOMPARE(pause(true), 0);
    QCOMPARE(wnd(2).m_bSeqPaused, 1);
    QCOMPARE(wnd(3).m_bSeqPaused, 1);
    // The fourth field is the play state, which keeps the last of these commands: 2 after a pause
    // and 3 after a resume, not 1 again. Code that asks whether a binding runs has to accept both
    // 1 and 3.
    QCOMPARE(bindings().value(0).section(':', 3, 3), QStringLiteral("2"));
    // Pausing again changes nothing.
    QCOMPARE(pause(true), 0);
    setClock(kT0 + 500);
    QCOMPARE(entries({2, 3}), (QList<int>{0, 1}));
    QCOMPARE(pause(false), 0);
    QCOMPARE(wnd(2).m_bSeqPaused, 0);
    QCOMPARE(bindings().value(0).section(':', 3, 3), QStringLiteral("3"));
    // 4 s of the step were shown before the pause: 6 remain.
    setClock(kT0 + 505);
    QCOMPARE(entries({2, 3}), (QList<int>{0, 1}));
    setClock(kT0 + 506);
    QCOMPARE(entries({2, 3}), (QList<int>{2, 3}));
}

void tst_WallSequences::previousNextAndPlay()
{
    CPatrolSceneWndsBindInfo bind;
    QCOMPARE(start({2, 3}, bind), 0);
    // Next is given 3 s into step 0. Step 1 therefore runs from second 3 to second 13 and not to
    // second 20, where the old rhythm would have ended it.
    setClock(kT0 + 3);
    QCOMPARE(m_svc->VideoWallPatrolPlayControl(kWall, bind.lBindId, 5), 0);
    QCOMPARE(entries({2, 3}), (QList<int>{2, 3}));
    // The new step lasts a whole stay time from the command.
    setClock(kT0 + 12);
    QCOMPARE(entries({2, 3}), (QList<int>{2, 3}));
    setClock(kT0 + 13);
    QCOMPARE(entries({2, 3}), (QList<int>{0, 1}));
    // The binding stands at step 2, so three commands back lead to step -1. Its first entry is -2,
    // which must wrap to 2 in a sequence of four. The % of C++ would give -2 itself, which is not
    // an entry.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m_svc->VideoWallPatrolPlayControl(kWall, bind.lBindId, 4), 0);
    // Before the first step: the entries count backwards.
    QCOMPARE(entries({2, 3}), (QList<int>{2, 3}));
    // Play restarts the current step.
    setClock(kT0 + 20);
    // The previous commands came at second 13, so the step would have ended at second 23. Play at
    // second 20 starts its stay again, and it holds until second 30.
    QCOMPARE(m_svc->VideoWallPatrolPlayControl(kWall, bind.lBindId, 1), 0);
    setClock(kT0 + 29);
    QCOMPARE(entries({2, 3}), (QList<int>{2, 3}));
    setClock(kT0 + 30);
    QCOMPARE(entries({2, 3}), (QList<int>{0, 1}));

    // Next while paused moves the paused binding one step, still paused.
    QCOMPARE(m_svc->VideoWallPatrolPlayControl(kWall, bind.lBindId, 2), 0);
    // The binding is paused at step 0, and next moves it to step 1, which starts at entry 2. It
    // stays there up to second 300 because a step command does not end the pause.
    QCOMPARE(m_svc->VideoWallPatrolPlayControl(kWall, bind.lBindId, 5), 0);
    setClock(kT0 + 300);
    QCOMPARE(entries({2, 3}), (QList<int>{2, 3}));
    QCOMPARE(wnd(2).m_bSeqPaused, 1);
    // Play from a pause plays on.
    QCOMPARE(m_svc->VideoWallPatrolPlayControl(kWall, bind.lBindId, 1), 0);
    QCOMPARE(wnd(2).m_bSeqPaused, 0);
    // Play was given at second 300 and grants step 1 a full stay of 10 s. Step 2 begins at second
    // 310 and wraps to entries 0 and 1.
    setClock(kT0 + 310);
    QCOMPARE(entries({2, 3}), (QList<int>{0, 1}));
}

void tst_WallSequences::modifyReplacesTheWindows()
{
    CPatrolSceneWndsBindInfo bind;
    QCOMPARE(start({1, 2, 3}, bind), 0);
    setClock(kT0 + 10);
    QVERIFY(ClearNotices());
    // The copy carries the binding id, which tells the service which binding to change. The id
    // stays the same afterwards, so a client can go on using it.
    CPatrolSceneWndsBindInfo changed = bind;
    changed.lstWndId = {3};
    changed.nWndCount = 1;
    changed.nStayTime = 5;
    QCOMPARE(m_svc->VideoWallModifyPatrolToScene(kWall, changed), 0);
    QCOMPARE(changed.lBindId, bind.lBindId);
    // -1 marks a window that belongs to no binding. Windows 1 and 2 are no longer in the list, so
    // they must be released and not just skipped when stepping.
    QCOMPARE(wnd(1).m_lSeqId, qint64(-1));
    QCOMPARE(wnd(2).m_lSeqId, qint64(-1));
    QCOMPARE(wnd(3).m_lSeqId, bind.lBindId);
    QCOMPARE(bindings(), QStringList{QStringLiteral("%1:1:5:1:1:3").arg(bind.lBindId)});
    // The step shown stays (step 1, one window: entry 1), then the new stay time counts.
    QCOMPARE(entryOf(3), 1);
    setClock(kT0 + 14);
    QCOMPARE(entryOf(3), 1);
    setClock(kT0 + 15);
    QCOMPARE(entryOf(3), 2);
    // The windows that left are named together with the one that stayed, all in one notice,
    // because the display of each may have changed.
    QCOMPARE(WndNoticeTexts(), QStringList{"2:1@2,2@2,3@2"});

    // Another sequence; a stay time <= 0 takes the new sequence's.
    changed.lSeqId = kParking;
    changed.nStayTime = 0;
    QCOMPARE(m_svc->VideoWallModifyPatrolToScene(kWall, changed), 0);
    QCOMPARE(changed.nStayTime, 15);
    QCOMPARE(wnd(3).m_mapSubWnd.at(0).lChnId, MakeChnId(3, 103));
}

void tst_WallSequences::deleteUnbinds()
{
    CPatrolSceneWndsBindInfo bind;
    QCOMPARE(start({2, 3}, bind), 0);
    QVERIFY(ClearNotices());
    QCOMPARE(m_svc->VideoWallDeletePatrolToScene(kWall, bind.lBindId), 0);
    QCOMPARE(wnd(2).m_lSeqId, qint64(-1));
    QCOMPARE(wnd(3).m_lSeqId, qint64(-1));
    QCOMPARE(bindings(), QStringList());
    // Kind 2 means changed: the windows remain on the wall and only lose the sequence. One notice
    // names both.
    QCOMPARE(WndNoticeTexts(), QStringList{"2:2@2,3@2"});
    // Window 3 shows its own input again.
    QCOMPARE(wnd(3).m_mapSubWnd.at(0).nPlayType, int(WALL_PLAY_LOCAL_INPUT));
    QCOMPARE(m_svc->VideoWallDeletePatrolToScene(kWall, bind.lBindId), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(m_svc->VideoWallPatrolPlayControl(kWall, bind.lBindId, 1), int(SVC_ERR_NOT_FOUND));
}

void tst_WallSequences::refused_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<qint64>("wall");
    // Holds the sequence for start and modify, the window or group id for pause, resume, stop,
    // status and group-start, and is not used by delete and play. The group rows pass the wall's
    // own id, which is also the id of its group.
    QTest::addColumn<qint64>("seq");        // or the window id / group id
    QTest::addColumn<QList<int>>("wnds");
    QTest::addColumn<int>("count");         // -1: the list's length
    QTest::addColumn<int>("arg");           // command, resource type or stay time
    QTest::addColumn<int>("expected");

    const int notFound = SVC_ERR_NOT_FOUND, invalid = SVC_ERR_INVALID_PARAM;
    QTest::newRow("start: unknown wall") << "start" << qint64(99) << kTour << QList<int>{2} << -1 << 0 << notFound;
    QTest::newRow("start: unknown sequence") << "start" << kWall << qint64(999) << QList<int>{2} << -1 << 0 << notFound;
    QTest::newRow("start: count above the list") << "start" << kWall << kTour << QList<int>{2, 3} << 3 << 0 << invalid;
    QTest::newRow("start: count below the list") << "start" << kWall << kTour << QList<int>{2, 3} << 1 << 0 << invalid;
    QTest::newRow("start: no window") << "start" << kWall << kTour << QList<int>{} << -1 << 0 << invalid;
    QTest::newRow("start: window twice") << "start" << kWall << kTour << QList<int>{2, 2} << -1 << 0 << invalid;
    QTest::newRow("start: no such window") << "start" << kWall << kTour << QList<int>{2, 7} << -1 << 0 << notFound;
    QTest::newRow("start: window of another wall") << "start" << qint64(1) << kTour << QList<int>{2} << -1 << 0
                                                   << notFound;
    // A day has 86400 s, so this is the first value above the limit.
    QTest::newRow("start: stay above a day") << "start" << kWall << kTour << QList<int>{2} << -1 << 86401 << invalid;
    // Sequence 0 is a signal to refused(), which then sends an id 100 above the existing binding.
    // All other modify rows address the binding that exists.
    QTest::newRow("modify: unknown binding") << "modify" << kWall << qint64(0) << QList<int>{2} << -1 << 0 << notFound;
    QTest::newRow("modify: count mismatch") << "modify" << kWall << kTour << QList<int>{2} << 2 << 0 << invalid;
    QTest::newRow("modify: no such window") << "modify" << kWall << kTour << QList<int>{9} << -1 << 0 << notFound;
    QTest::newRow("modify: unknown sequence") << "modify" << kWall << qint64(999) << QList<int>{2} << -1 << 0
                                              << notFound;
    // The binding id is real here, but the call names another wall. A binding is found only by
    // wall and id together, and the delete row below relies on the same rule.
    QTest::newRow("modify: other wall") << "modify" << qint64(3) << kTour << QList<int>{1} << -1 << 0 << notFound;
    QTest::newRow("delete: other wall") << "delete" << qint64(1) << kTour << QList<int>{} << -1 << 0 << notFound;
    QTest::newRow("play: command 0") << "play" << kWall << kTour << QList<int>{} << -1 << 0 << invalid;
    QTest::newRow("play: command 6") << "play" << kWall << kTour << QList<int>{} << -1 << 6 << invalid;
    QTest::newRow("play: unknown binding") << "play-unknown" << kWall << kTour << QList<int>{} << -1 << 1 << notFound;
    QTest::newRow("pause: unbound window") << "pause" << kWall << qint64(1) << QList<int>{} << -1 << 0 << notFound;
    // The shift comes before the or, so the id is 4294967298. Its low 32 bits are 2, a window that
    // is bound, so an id cut to 32 bits would pause it.
    QTest::newRow("pause: window id beyond 32 bits") << "pause" << kWall << (qint64(1) << 32 | 2) << QList<int>{} << -1
                                                     << 0 << notFound;
    QTest::newRow("pause: other type") << "pause" << kWall << qint64(2) << QList<int>{} << -1 << 5 << invalid;
    QTest::newRow("resume: unbound window") << "resume" << kWall << qint64(1) << QList<int>{} << -1 << 0 << notFound;
    QTest::newRow("group status: other group") << "status" << kWall << qint64(1) << QList<int>{} << -1 << 1
                                               << notFound;
    QTest::newRow("group status: unknown wall") << "status" << qint64(99) << qint64(99) << QList<int>{} << -1 << 1
                                                << notFound;
    QTest::newRow("group status: value 2") << "status" << kWall << kWall << QList<int>{} << -1 << 2 << invalid;
    // Status has not been switched on for the group in this test, so the start gets a result of
    // its own instead of the not-found one. Resource type 1 addresses the group, as the type in
    // groupSequence does.
    QTest::newRow("group start: status off") << "group-start" << kWall << kWall << QList<int>{} << -1 << 1
                                             << int(SVC_ERR_NOT_SUPPORTED);
    QTest::newRow("group start: other type") << "group-start" << kWall << kWall << QList<int>{} << -1 << 3 << invalid;
    QTest::newRow("group pause: none runs") << "pause" << kWall << kWall << QList<int>{} << -1 << 1 << notFound;
    QTest::newRow("group stop: other group") << "stop" << kWall << qint64(7) << QList<int>{} << -1 << 1 << notFound;
}

void tst_WallSequences::refused()
{
    QFETCH(QString, op);
    QFETCH(qint64, wall);
    QFETCH(qint64, seq);
    QFETCH(QList<int>, wnds);
    QFETCH(int, count);
    QFETCH(int, arg);
    QFETCH(int, expected);

    // A binding of window 2 and 3 is there to be addressed.
    CPatrolSceneWndsBindInfo existing;
    QCOMPARE(start({2, 3}, existing), 0);
    const QStringList before = bindings();
    QVERIFY(ClearNotices());

    CPatrolSceneWndsBindInfo req;
    req.lSeqId = seq;
    for (int id : wnds)
        req.lstWndId.push_back(id);
    req.nWndCount = count < 0 ? wnds.size() : count;
    req.nStayTime = arg;
    // 100 is added so that the id cannot match the only binding there is.
    req.lBindId = op == "modify" && seq == 0 ? existing.lBindId + 100 : existing.lBindId;
    const CPatrolSceneWndsBindInfo sent = req;
    // Starts at -1, which no row expects, so an op text that matches no branch fails at the
    // comparison below.
    int rc = -1;
    const tagResourceType type = static_cast<tagResourceType>(arg);
    if (op == "start") {
        // Preset to -1 so that a refused start is seen not to hand out an id. A caller can
        // therefore send the same record again.
        req.lBindId = -1;
        rc = m_svc->VideoWallStartPatrolToScene(wall, req);
        QCOMPARE(req.lBindId, qint64(-1));      // the request is left as sent
    } else if (op == "modify") {
        req.nStayTime = 0;
        rc = m_svc->VideoWallModifyPatrolToScene(wall, req);
        QCOMPARE(req.lstWndId, sent.lstWndId);
    } else if (op == "delete") {
        rc = m_svc->VideoWallDeletePatrolToScene(wall, existing.lBindId);
    } else if (op == "play") {
        rc = m_svc->VideoWallPatrolPlayControl(wall, existing.lBindId, arg);
    } else if (op == "play-unknown") {
        rc = m_svc->VideoWallPatrolPlayControl(wall, existing.lBindId + 1, arg);
    } else if (op == "pause") {
        rc = m_svc->VideoWallPauseSeqDisplay(wall, seq, type);
    } else if (op == "resume") {
        rc = m_svc->VideoWallResumeSeqDisplay(wall, seq, type);
    } else if (op == "status") {
        rc = m_svc->VideoWallSetGroupPatrolStatus(wall, seq, arg);
    } else if (op == "group-start") {
        rc = m_svc->VideoWallStartSeqDisplay(wall, seq, kTour, type);
    } else if (op == "stop") {
        rc = m_svc->VideoWallStopSeqDisplay(wall, seq, type);
    }
    QCOMPARE(rc, expected);
    // Nothing changed and nothing was told.
    QCOMPARE(bindings(), before);
    // The start of the existing binding sent a notice of its own, which was cleared above. An
    // empty list here means that the refused call sent none.
    QCOMPARE(WndNoticeTexts(), QStringList());
    QCOMPARE(wnd(2).m_lSeqId, existing.lBindId);
    QCOMPARE(wnd(2).m_bSeqPaused, 0);
}

void tst_WallSequences::windowInOneBindingOnly()
{
    CPatrolSceneWndsBindInfo a, b, c;
    QCOMPARE(start({1, 2}, a), 0);
    // Window 2 belongs to a at this point. Starting b takes it over without an error, and a goes
    // on with window 1 alone.
    QCOMPARE(start({2, 3}, b, kParking), 0);
    QVERIFY(b.lBindId != a.lBindId);
    // Window 2 left the older binding, which keeps count and list equal.
    QCOMPARE(bindings(), (QStringList{QStringLiteral("%1:1:10:1:1:1").arg(a.lBindId),
                                      QStringLiteral("%1:2:15:1:2:2,3").arg(b.lBindId)}));
    QCOMPARE(wnd(1).m_lSeqId, a.lBindId);
    QCOMPARE(wnd(2).m_lSeqId, b.lBindId);
    // Taking the last window of a binding deletes it.
    QCOMPARE(start({1}, c, kParking, 7), 0);
    // c asks for a stay of 7 s, which is kept in place of the 15 s of its sequence. Binding a had
    // only window 1 left, so it disappears instead of remaining with an empty list.
    QCOMPARE(bindings(), (QStringList{QStringLiteral("%1:2:15:1:2:2,3").arg(b.lBindId),
                                      QStringLiteral("%1:2:7:1:1:1").arg(c.lBindId)}));
    QCOMPARE(m_svc->VideoWallPatrolPlayControl(kWall, a.lBindId, 1), int(SVC_ERR_NOT_FOUND));
    // Ids are not given twice, also after a delete.
    CPatrolSceneWndsBindInfo d;
    QCOMPARE(start({1}, d), 0);
    // d takes the only window of c, so c is gone when this is checked. The new id is still higher,
    // so an old id held by a client cannot come to mean another binding.
    QVERIFY(d.lBindId > c.lBindId);
}

void tst_WallSequences::bindingLimitPerWall()
{
    // 17 windows: the wall's three and fourteen more.
    std::list<CVideoWallSceneWndInfo> added(14);
    // All fourteen get the same rectangle, because only their number matters here. The service
    // writes their ids back into the list, and they are collected below.
    for (CVideoWallSceneWndInfo& w : added)
        w.m_rcWnd = QRectF(0, 2 * WALL_POS_UNITS, WALL_POS_UNITS, WALL_POS_UNITS);
    QCOMPARE(m_svc->VideoWallAddSceneWnds(kWall, added), 0);
    QList<int> ids{1, 2, 3};
    for (const CVideoWallSceneWndInfo& w : added)
        ids << w.m_nWndId;
    CVideoWallInfo wall;
    wall.lWallId = kWall;
    CRXCCapability cap;
    QCOMPARE(m_svc->VideoWallGetCap(wall, cap), 0);
    QCOMPARE(cap.nMaxPatrol, 16);
    CPatrolSceneWndsBindInfo bind;
    // One window per binding, so that no start takes a window from an earlier one and lowers the
    // count on the way to 16.
    for (int i = 0; i < cap.nMaxPatrol; ++i)
        QCOMPARE(start({ids.at(i)}, bind), 0);
    const QStringList full = bindings();
    QCOMPARE(full.size(), cap.nMaxPatrol);
    QCOMPARE(start({ids.at(16)}, bind), 14);
    QCOMPARE(bindings(), full);
    QCOMPARE(wnd(ids.at(16)).m_lSeqId, qint64(-1));
    // Bindings emptied by a start make room for it.
    QCOMPARE(start({ids.at(0), ids.at(1)}, bind), 0);
    // The start above took the only windows of two bindings and made one: 16 - 2 + 1 = 15. The
    // limit must be tested after the emptied bindings are counted out, or that start would have
    // been refused on a full wall.
    QCOMPARE(bindings().size(), cap.nMaxPatrol - 1);
    QCOMPARE(start({ids.at(16)}, bind), 0);
    QCOMPARE(bindings().size(), cap.nMaxPatrol);
}

void tst_WallSequences::stopAndDeleteKeepBindingsWhole()
{
    CPatrolSceneWndsBindInfo bind;
    QCOMPARE(start({1, 2, 3}, bind), 0);
    setClock(kT0 + 10);
    QVERIFY(ClearNotices());
    // Stopping a window's display takes it out of its binding; the others
    // step on as a binding of two.
    QCOMPARE(m_svc->VideoWallStopSeqDisplay(kWall, 2, RESOURCE_TYPE_WINDOW), 0);
    // Count and list shrink together, and the id, the stay time and the play state stay as they
    // were.
    QCOMPARE(bindings(), QStringList{QStringLiteral("%1:1:10:1:2:1,3").arg(bind.lBindId)});
    QCOMPARE(wnd(2).m_lSeqId, qint64(-1));
    QCOMPARE(wnd(2).m_mapSubWnd.at(0).nPlayType, int(WALL_PLAY_NONE));
    // It is still step 1, but with two windows the step starts at entry 2 instead of 3. Windows 1
    // and 3 go from entries 3 and 1 to 2 and 3, which is why the notice below names all three
    // windows.
    QCOMPARE(entries({1, 3}), (QList<int>{2, 3}));
    QCOMPARE(WndNoticeTexts(), QStringList{"2:1@2,2@2,3@2"});

    // Deleting a bound window drops it from the binding.
    std::list<CBatchTaskResult> items(1);
    items.front().lId = 3;
    QCOMPARE(m_svc->VideoWallDelSceneWnd(kWall, items), 0);
    QCOMPARE(items.front().nResult, 0);
    QCOMPARE(bindings(), QStringList{QStringLiteral("%1:1:10:1:1:1").arg(bind.lBindId)});
    // Window 1, alone now, shows another entry: it is named as changed.
    QCOMPARE(entries({1}), (QList<int>{1}));
    // The list has grown since the first check, as it was not cleared in between. Window 3 comes
    // with kind 1, deleted, and window 1 with kind 2, because step 1 with one window shows entry 1
    // and no longer entry 2.
    QCOMPARE(WndNoticeTexts(), (QStringList{"2:1@2,2@2,3@2", "1:3@2", "2:1@2"}));

    // The last window stopped: the binding is gone.
    QCOMPARE(m_svc->VideoWallStopSeqDisplay(kWall, 1, RESOURCE_TYPE_WINDOW), 0);
    QCOMPARE(bindings(), QStringList());
    QCOMPARE(wnd(1).m_lSeqId, qint64(-1));
    // Window 1's own sub-window records are back (stopped).
    QCOMPARE(wnd(1).m_mapSubWnd.at(0).lChnId, kTourChns.at(0));
}

void tst_WallSequences::shrunkWallKeepsBindingsWhole()
{
    CPatrolSceneWndsBindInfo pair, off;
    QCOMPARE(start({1, 2}, pair), 0);
    QCOMPARE(start({3}, off, kParking), 0);
    setClock(kT0 + 10);
    QCOMPARE(entries({1}), (QList<int>{2}));
    QVERIFY(ClearNotices());
    // The 3 x 3 wall shrinks to 2 x 2: windows 2 and 3 lie off it and go
    // with their place in the bindings; window 1 steps on alone.
    CVideoWallInfo w;
    // The wall is read first and then edited, so that everything but the size and the bound
    // screens goes back unchanged.
    QCOMPARE(m_svc->VideoWallGetWall(kWall, w), 0);
    w.nRows = 2;
    w.nColumns = 2;
    // Four of the nine screens remain, so the entries for screens 5 to 9 are taken out to match
    // the new size.
    for (qint64 screen = 5; screen <= 9; ++screen)
        w.mapBind.erase(screen);
    QCOMPARE(m_svc->VideoWallEditWall(w), 0);
    // Binding off had only window 3 and goes with it. The pair keeps window 1, with count and list
    // both cut to one.
    QCOMPARE(bindings(), QStringList{QStringLiteral("%1:1:10:1:1:1").arg(pair.lBindId)});
    QCOMPARE(entries({1}), (QList<int>{1}));
    QCOMPARE(WndNoticeTexts(), (QStringList{"1:2@2,3@2", "2:1@2"}));
}

void tst_WallSequences::noticesListChangedWindows()
{
    CPatrolSceneWndsBindInfo a, b;
    QCOMPARE(start({2, 3}, a), 0);
    QCOMPARE(WndNoticeTexts(), QStringList{"2:2@2,3@2"});
    QVERIFY(ClearNotices());
    // Window 3 goes to another sequence; window 2, alone now, still shows
    // the first entry: only window 3 changed.
    QCOMPARE(start({3}, b, kParking), 0);
    // Window 2 is first in its binding before and after the change, and the first place of step 0
    // is entry 0 with two windows as with one. As its picture stays the same, the notice leaves it
    // out.
    QCOMPARE(entryOf(2), 0);
    QCOMPARE(WndNoticeTexts(), QStringList{"2:3@2"});
    QVERIFY(ClearNotices());
    // A play command names the windows of its binding.
    QCOMPARE(m_svc->VideoWallPatrolPlayControl(kWall, a.lBindId, 5), 0);
    QCOMPARE(entryOf(2), 1);
    QCOMPARE(WndNoticeTexts(), QStringList{"2:2@2"});
    QVERIFY(ClearNotices());
    // A window pause names every window of the binding.
    QCOMPARE(m_svc->VideoWallPauseSeqDisplay(kWall, 3, RESOURCE_TYPE_WINDOW), 0);
    // Window 3 moved to binding b, where it is alone. The pause therefore names only window 3, and
    // window 2 in binding a plays on.
    QCOMPARE(WndNoticeTexts(), QStringList{"2:3@2"});
}

void tst_WallSequences::sequenceGoneOrChanged()
{
    CPatrolBean seq;
    seq.strName = "Two Steps";
    seq.nInterval = 20;
    CPatrolRes res;
    res.lChnId = kTourChns.at(1);
    seq.vecRes.push_back(res);
    res.lChnId = kTourChns.at(2);
    seq.vecRes.push_back(res);
    QCOMPARE(m_svc->PatrolAddElement(seq), 0);
    CPatrolSceneWndsBindInfo bind;
    // The id of the new sequence was written into seq by the add. The windows show its two
    // entries, which are entries 1 and 2 when counted in the tour.
    QCOMPARE(start({2, 3}, bind, seq.lId), 0);
    QCOMPARE(entries({2, 3}), (QList<int>{1, 2}));

    // Changed: the next read shows the new entries.
    seq.vecRes.erase(seq.vecRes.begin());
    // The first entry was erased and tour entry 0 is appended, so the sequence now holds 2 and 0.
    // The binding is not touched: it refers to the sequence and does not keep a copy of the
    // entries made at the start.
    res.lChnId = kTourChns.at(0);
    seq.vecRes.push_back(res);
    QCOMPARE(m_svc->PatrolModifyElement(seq), 0);
    QCOMPARE(entries({2, 3}), (QList<int>{2, 0}));

    // Without entries: nothing shows, the binding stays.
    seq.vecRes.clear();
    QCOMPARE(m_svc->PatrolModifyElement(seq), 0);
    QCOMPARE(entries({2, 3}), (QList<int>{-1, -1}));
    QCOMPARE(wnd(2).m_lSeqId, bind.lBindId);

    // Gone: the binding stays, shows nothing, keeps its windows until the
    // client deletes it.
    std::list<CBatchTaskResult> items(1);
    items.front().lId = seq.lId;
    QCOMPARE(m_svc->PatrolDelElements(items), 0);
    QCOMPARE(bindings().size(), 1);
    QCOMPARE(wnd(3).m_lSeqId, bind.lBindId);
    // Still bound, so the window shows nothing instead of falling back to its own input, which
    // returns only when the binding is deleted.
    QCOMPARE(wnd(3).m_mapSubWnd.at(0).nPlayType, int(WALL_PLAY_NONE));
    QCOMPARE(wnd(3).m_mapSubWnd.at(0).lChnId, qint64(0));
    // A sequence added afterwards (it may be given the old id) is not shown
    // by the old binding.
    CPatrolBean later;
    later.strName = "Later Tour";
    later.nInterval = 30;
    // Uses tour entry 3, so if the old binding took up the new sequence, entryOf would give 3 and
    // not -1.
    res.lChnId = kTourChns.at(3);
    later.vecRes.push_back(res);
    QCOMPARE(m_svc->PatrolAddElement(later), 0);
    QCOMPARE(entries({2, 3}), (QList<int>{-1, -1}));
    // It can still lose a window and be controlled.
    CPatrolSceneWndsBindInfo smaller = bind;
    smaller.lstWndId = {2};
    smaller.nWndCount = 1;
    smaller.nStayTime = 0;
    QCOMPARE(m_svc->VideoWallModifyPatrolToScene(kWall, smaller), 0);
    // A stay of 0 normally takes the sequence's value, but the sequence is gone. The 20 s of the
    // deleted sequence remain, and not the 30 s of the one added later.
    QCOMPARE(smaller.nStayTime, 20);
    QCOMPARE(entries({2}), (QList<int>{-1}));
    QCOMPARE(m_svc->VideoWallPatrolPlayControl(kWall, bind.lBindId, 1), 0);
    QCOMPARE(m_svc->VideoWallDeletePatrolToScene(kWall, bind.lBindId), 0);
    QCOMPARE(bindings(), QStringList());
}

void tst_WallSequences::idsAboveThirtyTwoBits()
{
    // The id space continues above 2^32.
    const qint64 last = (qint64(1) << 32) + 5;
    // The service is stopped first because the next step writes to its store directly. SQLite
    // keeps the last id given to an AUTOINCREMENT table in sqlite_sequence, so raising that value
    // to 4294967301 makes the next binding 4294967302.
    m_svc->CleanupService();
    QCOMPARE(RunOnStoppedStore(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES ('wall_seq_bindings', ?)"),
                               {last}),
             1);
    QCOMPARE(m_svc->StartupService(), 0);

    CPatrolSceneWndsBindInfo bind;
    QCOMPARE(start({2, 3}, bind), 0);
    QCOMPARE(bind.lBindId, last + 1);
    QCOMPARE(wnd(2).m_lSeqId, last + 1);
    QCOMPARE(bindings().value(0).section(':', 0, 0), QString::number(last + 1));
    // Only the whole id names the binding.
    QCOMPARE(m_svc->VideoWallPatrolPlayControl(kWall, qint64(quint32(last + 1)), 5), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(m_svc->VideoWallPatrolPlayControl(kWall, last + 1, 5), 0);
    // The low 32 bits of the id are 6, and the command sent to 6 was refused. One step shows that
    // only the second command counted: two would have led to step 2 and entries 0 and 1.
    QCOMPARE(entries({2, 3}), (QList<int>{2, 3}));
    QCOMPARE(m_svc->VideoWallDeletePatrolToScene(kWall, last + 1), 0);
}

void tst_WallSequences::groupSequence()
{
    CVideoWallScene scene;
    QCOMPARE(m_svc->VideoWallGetCurScene(kWall, VIDEOWALL_TYPE_RXC, scene), 0);
    const qint64 group = scene.m_lGroupId;
    QVERIFY(group > 0);
    const tagResourceType type = RESOURCE_TYPE_WALL_GROUP;

    QCOMPARE(m_svc->VideoWallStartSeqDisplay(kWall, group, kTour, type), int(SVC_ERR_NOT_SUPPORTED));
    QCOMPARE(m_svc->VideoWallSetGroupPatrolStatus(kWall, group, 1), 0);
    // Switching the status on only permits a group sequence and does not start one, so there is
    // nothing to pause yet.
    QCOMPARE(m_svc->VideoWallPauseSeqDisplay(kWall, group, type), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(m_svc->VideoWallStartSeqDisplay(kWall, group, 999, type), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(m_svc->VideoWallStartSeqDisplay(kWall, group, kTour, type), 0);
    QCOMPARE(m_svc->VideoWallPauseSeqDisplay(kWall, group, type), 0);
    QCOMPARE(m_svc->VideoWallResumeSeqDisplay(kWall, group, type), 0);
    // The state is kept by the service.
    QCOMPARE(Restart(), 0);
    // The pause succeeds only when a group sequence exists, so it shows that the sequence outlived
    // the restart. The permission did too, as the start after the stop below works without
    // switching it on again.
    QCOMPARE(m_svc->VideoWallPauseSeqDisplay(kWall, group, type), 0);
    QCOMPARE(m_svc->VideoWallStopSeqDisplay(kWall, group, type), 0);
    QCOMPARE(m_svc->VideoWallResumeSeqDisplay(kWall, group, type), int(SVC_ERR_NOT_FOUND));
    // Still on: a new start works; switched off, it stops and refuses.
    QCOMPARE(m_svc->VideoWallStartSeqDisplay(kWall, group, kParking, type), 0);
    QCOMPARE(m_svc->VideoWallSetGroupPatrolStatus(kWall, group, 0), 0);
    // Switching the status off also removes the running sequence. The pause finds none, and a new
    // start is refused until the status is on again.
    QCOMPARE(m_svc->VideoWallPauseSeqDisplay(kWall, group, type), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(m_svc->VideoWallStartSeqDisplay(kWall, group, kTour, type), int(SVC_ERR_NOT_SUPPORTED));
    // Another wall's group is its own.
    CVideoWallScene main;
    QCOMPARE(m_svc->VideoWallGetCurScene(1, VIDEOWALL_TYPE_DECODER, main), 0);
    QVERIFY(main.m_lGroupId != group);
    QCOMPARE(m_svc->VideoWallSetGroupPatrolStatus(1, group, 1), int(SVC_ERR_NOT_FOUND));
}

void tst_WallSequences::groupStatus_data()
{
    // Steps on the RXC wall's group, then what GetPatrolStatus reports
    // (status -1: left as the caller preset it) and how many scene notices
    // (47 kind 2 for the wall) the last step sent.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("notices");
    QTest::newRow("nothing") << "" << 0 << -1 << 0;
    QTest::newRow("switched on, nothing runs") << "on" << 0 << -1 << 0;
    QTest::newRow("started") << "on start" << 1 << 1 << 1;
    QTest::newRow("paused") << "on start pause" << 1 << 2 << 1;
    QTest::newRow("paused again") << "on start pause pause" << 1 << 2 << 0;
    QTest::newRow("resumed") << "on start pause resume" << 1 << 1 << 1;
    QTest::newRow("resumed while playing") << "on start resume" << 1 << 1 << 0;
    // Starting another sequence over a running one leaves the count at 1 and the status at
    // playing, so no notice is due. Notices follow a change in count or status, as the repeated
    // pause and the resume while playing also show.
    QTest::newRow("another sequence started") << "on start start2" << 1 << 1 << 0;
    QTest::newRow("stopped") << "on start stop" << 0 << -1 << 1;
    QTest::newRow("switched off") << "on start off" << 0 << -1 << 1;
    QTest::newRow("start refused while off") << "start" << 0 << -1 << 0;
    QTest::newRow("stop with none") << "on stop" << 0 << -1 << 0;
}

void tst_WallSequences::groupStatus()
{
    QFETCH(QString, steps);
    QFETCH(int, count);
    QFETCH(int, status);
    QFETCH(int, notices);
    CVideoWallScene scene;
    QCOMPARE(m_svc->VideoWallGetCurScene(kWall, VIDEOWALL_TYPE_RXC, scene), 0);
    const qint64 group = scene.m_lGroupId;
    const tagResourceType type = RESOURCE_TYPE_WALL_GROUP;
    // The empty text of the first row must give no step at all; without SkipEmptyParts it would
    // give one empty step.
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Cleared before each step, so only the notices of the last one are counted. The start
        // step leaves its result unchecked because one row expects it to be refused.
        QVERIFY(ClearNotices());
        if (step == "on")
            QCOMPARE(m_svc->VideoWallSetGroupPatrolStatus(kWall, group, 1), 0);
        else if (step == "off")
            QCOMPARE(m_svc->VideoWallSetGroupPatrolStatus(kWall, group, 0), 0);
        else if (step == "start")
            m_svc->VideoWallStartSeqDisplay(kWall, group, kTour, type);
        else if (step == "start2")
            QCOMPARE(m_svc->VideoWallStartSeqDisplay(kWall, group, kParking, type), 0);
        else if (step == "pause")
            QCOMPARE(m_svc->VideoWallPauseSeqDisplay(kWall, group, type), 0);
        else if (step == "resume")
            QCOMPARE(m_svc->VideoWallResumeSeqDisplay(kWall, group, type), 0);
        else if (step == "stop")
            QCOMPARE(m_svc->VideoWallStopSeqDisplay(kWall, group, type), 0);
    }
    QVERIFY(svc_test::WaitForEvents());
    const std::vector<wall_test::SeenNotice> seen = m_notices.Of(EVENT_WALL_SCENES_CHANGED);
    QCOMPARE(int(seen.size()), notices);
    for (const wall_test::SeenNotice& n : seen) {
        QCOMPARE(n.kind, qint64(WALL_EVENT_CHANGED));
        // Each notice has one entry, with the wall's id in both places.
        QCOMPARE(n.items, (QList<QPair<qint64, qint64>>{qMakePair(kWall, kWall)}));
    }

    // Both start at -1. The count is written in every row, while the status stays -1 when no
    // sequence runs, so a caller has to look at the count before it uses the status.
    int gotCount = -1;
    tagPatrolStatus gotStatus = -1;
    QCOMPARE(m_svc->GetPatrolStatus(kWall, gotCount, gotStatus), 0);
    QCOMPARE(gotCount, count);
    QCOMPARE(int(gotStatus), status);
    // Another wall's group is untouched.
    QCOMPARE(m_svc->GetPatrolStatus(1, gotCount, gotStatus), 0);
    QCOMPARE(gotCount, 0);
}

void tst_WallSequences::groupStatusOfUnknownWall()
{
    // Preset to 7 so that the 0 below is seen to be written even though the call fails.
    int count = 7;
    tagPatrolStatus status = 255;
    QCOMPARE(m_svc->GetPatrolStatus(77, count, status), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(count, 0);
}

void tst_WallSequences::deletedWallTakesItsRecords()
{
    CPatrolSceneWndsBindInfo bind;
    QCOMPARE(start({1, 2}, bind), 0);
    QCOMPARE(m_svc->VideoWallSetGroupPatrolStatus(kWall, kWall, 1), 0);
    std::list<qint64> outputs;
    std::list<CAudioPortInfo> ports;
    m_svc->VideoWallGetAudioOutChnlList(kWall, outputs);
    m_svc->VideoWallGetAudioOutChnInfoList(kWall, ports);
    // Outputs come from two lists, and either may be the one that is filled, so both are joined
    // and the first output found is used.
    for (const CAudioPortInfo& p : ports)
        outputs.push_back(p.nPortId);
    QVERIFY(!outputs.empty());
    CAudioOutInfo audio;
    audio.lChnId = outputs.front();
    audio.nVolume = 50;
    // Window 3 is outside the binding of 1 and 2. The audio output is therefore held by a plain
    // sub-window, and its release is checked apart from that of the bindings.
    QCOMPARE(m_svc->VideoWallSetSubWndAudioOut(kWall, 3, 0, audio), 0);

    std::list<CBatchTaskResult> items(1);
    items.front().lId = kWall;
    QCOMPARE(m_svc->VideoWallDelWall(items), 0);
    QCOMPARE(items.front().nResult, 0);
    // Nothing of the wall stays behind: its bindings, group sequence,
    // windows and sub-windows (with the audio output they held) are gone.
    for (const char* table : {"wall_seq_bindings", "wall_seq_binding_wnds", "wall_group_seqs", "wall_windows",
                              "wall_subwindows", "wall_screens"}) {
        // Counted in the store itself, so that leftover rows are seen even though the wall no
        // longer exists for the service. A table name cannot be a bound value in SQL, so it is put
        // into the text from the fixed list above, while the wall id is bound.
        const QVariant rows =
            StoredValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE wall_id = ?").arg(QLatin1String(table)), {kWall});
        QCOMPARE(rows.toInt(), 0);
    }
    std::map<qint64, std::list<CVideoWallAudioOut>> held;
    QCOMPARE(m_svc->VideoWallGetAudioOutInfoList(held), 0);
    QCOMPARE(held.count(kWall), size_t(0));
}

void tst_WallSequences::sceneSwitchEndsBindings()
{
    // A scene saved without bindings, then two bindings over its windows.
    CVideoWallSceneInfo info;
    info.m_strName = "Plain";
    QCOMPARE(m_svc->VideoWallAddScene(kWall, info), 0);
    QCOMPARE(m_svc->VideoWallSaveScene(kWall, info.m_lSceneId), 0);
    CVideoWallScene saved;
    QCOMPARE(m_svc->VideoWallGetCurScene(kWall, VIDEOWALL_TYPE_RXC, saved), 0);
    // The checks below use windows 1, 2 and 3, so the saved scene must hold at least three.
    QVERIFY(saved.m_lstWnd.size() >= 3);
    CPatrolSceneWndsBindInfo a, b;
    QCOMPARE(start({1}, a), 0);
    QCOMPARE(start({2, 3}, b, kParking), 0);
    QCOMPARE(bindings().size(), 2);

    QCOMPARE(m_svc->VideoWallEnableScene(kWall, info.m_lSceneId), 0);
    // The switch brings the windows back under the same ids, yet no binding may survive on them:
    // the scene was saved without any. Both the wall's list and the -1 in each window must say so,
    // since each is read on its own.
    QCOMPARE(bindings(), QStringList());
    for (int id : {1, 2, 3})
        QCOMPARE(wnd(id).m_lSeqId, qint64(-1));
    QCOMPARE(m_svc->VideoWallPatrolPlayControl(kWall, a.lBindId, 1), int(SVC_ERR_NOT_FOUND));
    QCOMPARE(m_svc->VideoWallPatrolPlayControl(kWall, b.lBindId, 1), int(SVC_ERR_NOT_FOUND));
    // Bindings made afterwards work as before.
    CPatrolSceneWndsBindInfo c;
    // Window 2 was in a binding that ended with the switch. It can be bound again at once, and the
    // wall then lists just this one binding.
    QCOMPARE(start({2}, c), 0);
    QCOMPARE(bindings().size(), 1);
}

QTEST_MAIN(tst_WallSequences)
#include "tst_wall_sequences.moc"
