// The live pane grid with real panes against the service library: which
// pane a single play goes to, channel groups, lists, default and custom
// views, sequences, the two sequence displays, the multi-pane sequence
// status and alarm marks. Pane states are read back from the panes once
// their sessions report (QTRY).

#include "video/custom_videoseqdisplay.h"
#include "video/default_videoseqdisplay.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "video/video_playstatusbean.h"
#include "video/video_seqdisplay.h"

#include "video/layout_manager.h"

#include "tst_live_video_manager_site.h"
#include "tests/stays_still.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace video_test;

namespace {

// The same index goes into Init() and into the last-state queries. If the two differed,
// LastViewId() would read another screen's state than the one the grid writes.
const int SCREEN = 0;

// "1 2 - 4": per pane below nCount the site channel it plays live, "-" for
// a pane that plays nothing, "x" for a pane not created.
QString Playing(const LiveVideoManager& oGrid, int nCount)
{
    // Ids go through SeqSite::Numbers, so a channel outside the site shows as "?id" and cannot
    // pass for a site number. Pane 0 on channel 9 and pane 1 idle give "9 -" for nCount 2.
    QStringList lst;
    for (int i = 0; i < nCount; ++i)
    {
        VideoPlay* pPane = oGrid.GetPane(i);
        if (!pPane)
            lst << QStringLiteral("x");
        else if (pPane->GetPlayStatus().nPlayType != VIDEO_PLAY_LIVE)
            lst << QStringLiteral("-");
        else
            lst << SeqSite::Numbers(QList<CHN_ID>{pPane->GetPlayStatus().lChnId});
    }
    return lst.join(QLatin1Char(' '));
}

// The same form from a description of what panes play, "1 - 3".
std::list<CHN_ID> Channels(const QString& strNumbers)
{
    // SkipEmptyParts makes an empty string give an empty list. Without it, split() would return
    // one empty entry, which toInt() turns into channel number 0.
    std::list<CHN_ID> lst;
    for (const QString& strNo : strNumbers.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        lst.push_back(SeqSite::Channel(strNo.toInt()));
    return lst;
}

// Indices of the panes whose alarm timer is running, such as "0 2", or an empty string when there
// are none. The mark ends with the timer, so read this straight after the alarm is reported.
QString AlarmMarks(const LiveVideoManager& oGrid, int nCount)
{
    QStringList lst;
    for (int i = 0; i < nCount; ++i)
    {
        VideoPlay* pPane = oGrid.GetPane(i);
        if (pPane && pPane->GetAlarmTimer()->isActive())
            lst << QString::number(i);
    }
    return lst.join(QLatin1Char(' '));
}

// The window map stays empty here; callers fill mapRes by window index, and an index without an
// entry stands for a window with no resource.
CViewBean CustomView(COMMON_ID lId, int nLayout)
{
    CViewBean oView;
    oView.lViewId = lId;
    oView.nLayout = nLayout;
    oView.nKind = VIEW_KIND_CUSTOM;
    return oView;
}

// The site's default view: id 1, four windows.
CViewBean DefaultView()
{
    // Id and layout repeat the default view that SeqSite::Site() writes into the site file, so
    // change both places together.
    CViewBean oView;
    oView.lViewId = 1;
    oView.nLayout = 3;
    oView.nKind = VIEW_KIND_DEFAULT;
    return oView;
}

// The view the service keeps as the screen's last one.
qint64 LastViewId()
{
    // No test expects view id 0, so a query that fills nothing in makes the caller's comparison
    // fail instead of passing by chance.
    tagVideoLayout eLayout = static_cast<tagVideoLayout>(0);
    qint64 lViewId = 0;
    CServiceManager::GetInstance()->GetLastScreenState(SCREEN, eLayout, lViewId);
    return lViewId;
}

CViewRes ChannelRes(CHN_ID lChnId, int nStream)
{
    CViewRes oRes;
    oRes.nResType = VIEWRES_CHANNEL;
    oRes.oChnRes.lChnId = lChnId;
    oRes.oChnRes.nStream = nStream;
    return oRes;
}

} // namespace

// QtTest runs the private slots in the order declared here and calls a test once for each row of
// its _data slot. cleanup() follows each of these runs, so every row starts from a new site and a
// new grid. The two helpers return bool because QVERIFY only leaves the function it stands in;
// tests wrap the helper calls in QVERIFY to stop at a failed setup.
class tst_LiveVideoManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void singlePlayPaneChoice_data();
    void singlePlayPaneChoice();
    void historyAndDropPlays();
    void groupFillsLayoutAndStopsTheRest_data();
    void groupFillsLayoutAndStopsTheRest();
    void emptyGroupChangesNothing();
    void channelListTakes64BitIds_data();
    void channelListTakes64BitIds();
    void defaultViewSkipsChannelsWithoutLiveRight_data();
    void defaultViewSkipsChannelsWithoutLiveRight();
    void customViewStopsEmptyWindows();
    void patrolStartsInPlayPane();
    void defaultSequencePagesThroughPanes();
    void customSequenceShowsChosenViews();
    void resetStopsRunningSequence();
    void multiSeqStatus_data();
    void multiSeqStatus();
    void paneAsksSequenceStatus();
    void reportAlarm_data();
    void reportAlarm();
    void sparePanesComeAfterTheShow_data();
    void sparePanesComeAfterTheShow();
    void promisedPanesServeCallers();

private:
    // Starts the grid with 4 panes (layout 3) on the site.
    bool StartGrid(const QString& strGroups, const QString& strNoLive, const QString& strCustomViews);
    // Plays the site channels in the panes ("1 - 3": pane 1 stays as it is)
    // and waits until they report.
    bool PlayInPanes(const QString& strNumbers);

    // Declared before the grid because members are destroyed in reverse order: the grid goes
    // first, while the site still exists.
    SeqSite m_oSite;
    std::unique_ptr<LiveVideoManager> m_pGrid;
};

void tst_LiveVideoManager::initTestCase()
{
    // Runs once, before the first test, so the registration is in place before a grid or pane
    // exists.
    RegisterVideoMetaTypes();
}

// The grid goes before the site so that its panes end while the service they play from is still
// up. QtTest calls this after failed runs too, which keeps a failure from leaking panes or service
// state into the next row.
void tst_LiveVideoManager::cleanup()
{
    m_pGrid.reset();
    m_oSite.Stop();
}

// The service has to be up before the grid is created and initialised on it. The grid is sized but
// not shown, so tests built on this check pane states, not visibility. The final count check
// guards the pane indices 0 to 3 that the tests dereference without asking.
bool tst_LiveVideoManager::StartGrid(const QString& strGroups, const QString& strNoLive,
                                     const QString& strCustomViews)
{
    if (!m_oSite.Start(strGroups, strNoLive, strCustomViews))
        return false;
    m_pGrid.reset(new LiveVideoManager);
    m_pGrid->resize(800, 600);
    m_pGrid->Init(SCREEN, true, 0);
    return m_pGrid->GetPaneCount() == 4;
}

bool tst_LiveVideoManager::PlayInPanes(const QString& strNumbers)
{
    const QStringList lst = strNumbers.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // All plays are started before the first wait, so the sessions come up side by side. An
    // entry's position is its pane index: "- 2" touches pane 1 only. Each pane named by a number
    // must exist already, because the result of GetPane() is used unchecked.
    for (int i = 0; i < lst.size(); ++i)
    {
        if (lst.at(i) != QLatin1String("-"))
            m_pGrid->GetPane(i)->StopAndPlayLive(SeqSite::Channel(lst.at(i).toInt()), VIDEO_STREAM_SUB);
    }
    for (int i = 0; i < lst.size(); ++i)
    {
        if (lst.at(i) == QLatin1String("-"))
            continue;
        VideoPlay* pPane = m_pGrid->GetPane(i);
        const CHN_ID lChnId = SeqSite::Channel(lst.at(i).toInt());
        // qWaitFor() keeps the event loop running, which the sessions need in order to report.
        // Both play type and channel are checked, since a pane that already played something else
        // would satisfy the type alone.
        const bool bPlays = QTest::qWaitFor([&]() {
            return pPane->GetPlayStatus().nPlayType == VIDEO_PLAY_LIVE && pPane->GetPlayStatus().lChnId == lChnId;
        });
        if (!bPlays)
            return false;
    }
    return true;
}

void tst_LiveVideoManager::singlePlayPaneChoice_data()
{
    // A value of -1 in nSelect or nMaximize makes the test skip that step. Channel 9 is the one
    // played and appears in no strPlaying, so its place in strAfter shows which pane was chosen.
    QTest::addColumn<QString>("strPlaying");
    QTest::addColumn<int>("nSelect");
    QTest::addColumn<int>("nMaximize");
    QTest::addColumn<QString>("strAfter");

    QTest::newRow("the selected pane when it is free") << "1 - - 4" << 2 << -1 << "1 - 9 4";
    // Pane 1 is selected but plays 2. Panes 0 and 2 are free, and the lower index wins, so 9 lands
    // in pane 0.
    QTest::newRow("selected busy: the first free pane") << "- 2 - 4" << 1 << -1 << "9 2 - 4";
    QTest::newRow("next free pane once pane 0 plays") << "1 2 - 4" << 1 << -1 << "1 2 9 4";
    QTest::newRow("all busy: the selected pane is replaced") << "1 2 3 4" << 1 << -1 << "1 9 3 4";
    QTest::newRow("no selection, all busy: pane 0") << "1 2 3 4" << -1 << -1 << "9 2 3 4";
    QTest::newRow("no selection: the first free pane") << "1 2 - -" << -1 << -1 << "1 2 9 -";
    // Panes 0 to 2 are free, yet the maximised pane comes before the search for a free one: 9
    // replaces 4 in pane 3.
    QTest::newRow("maximised pane is replaced in place") << "- - - 4" << -1 << 3 << "- - - 9";
    QTest::newRow("maximised free pane is used") << "1 2 - -" << -1 << 3 << "1 2 - 9";
}

void tst_LiveVideoManager::singlePlayPaneChoice()
{
    QFETCH(QString, strPlaying);
    QFETCH(int, nSelect);
    QFETCH(int, nMaximize);
    QFETCH(QString, strAfter);

    QVERIFY(StartGrid(QString(), QString(), QString()));
    QVERIFY(PlayInPanes(strPlaying));
    if (nSelect >= 0)
        m_pGrid->SetSelPane(nSelect);
    if (nMaximize >= 0)
        m_pGrid->OnDoubleClickPane(nMaximize);
    // Read after the double click, so that a selection change made by maximising is not blamed on
    // the play below.
    const int nSelBefore = m_pGrid->GetSelPaneIndex();

    QStringList lstHistory;
    connect(m_pGrid.get(), &LiveVideoManager::record_history,
            [&](std::list<CHN_ID>& lst) { lstHistory << SeqSite::Numbers(lst); });
    m_pGrid->OnPlayStream(SeqSite::Channel(9), VIDEO_STREAM_SUB);

    QTRY_COMPARE(Playing(*m_pGrid, 4), strAfter);
    // Exactly one report with exactly the played channel; a second emission would add another
    // entry and fail the comparison.
    QCOMPARE(lstHistory, QStringList{QStringLiteral("9")});
    // Playing does not move the selection nor leave the maximised state.
    QCOMPARE(m_pGrid->GetSelPaneIndex(), nSelBefore);
    QCOMPARE(m_pGrid->IsMaxPane(), nMaximize >= 0);
}

void tst_LiveVideoManager::historyAndDropPlays()
{
    QVERIFY(StartGrid(QString(), QString(), QString()));
    QVERIFY(PlayInPanes("1 2 3 4"));
    // All four panes are busy, so the single-play choice falls on the selected pane 2, whose
    // channel 3 becomes 7.
    m_pGrid->SetSelPane(2);
    QStringList lstHistory;
    connect(m_pGrid.get(), &LiveVideoManager::record_history,
            [&](std::list<CHN_ID>& lst) { lstHistory << SeqSite::Numbers(lst); });

    // History: the single-play pane, nothing reported back.
    m_pGrid->OnPlayHistory(SeqSite::Channel(7));
    QTRY_COMPARE(Playing(*m_pGrid, 4), QStringLiteral("1 2 7 4"));
    QVERIFY(lstHistory.isEmpty());
    // OnPlayHistory() is given no stream type, so the pane must be left with its automatic stream
    // flag set.
    QVERIFY(m_pGrid->GetPane(2)->GetPlayStatus().bAutoStream != 0);

    // A drop goes to the pane it was dropped on, through the pane's signal.
    emit m_pGrid->GetPane(0)->play_videochn(0, SeqSite::Channel(8));
    // Pane 2 is still selected, but the signal carries pane index 0 and that decides: 1 becomes 8
    // and pane 2 keeps 7. Unlike the history play, this one is reported.
    QTRY_COMPARE(Playing(*m_pGrid, 4), QStringLiteral("8 2 7 4"));
    QCOMPARE(lstHistory, QStringList{QStringLiteral("8")});

    // A drop on a pane that does not exist plays nothing and reports nothing.
    m_pGrid->OnPlayDragVideoChn(40, SeqSite::Channel(9));
    // Together with index 40 this covers both sides of the valid range 0 to 3.
    m_pGrid->OnPlayDragVideoChn(-1, SeqSite::Channel(9));
    QCOMPARE(lstHistory, QStringList{QStringLiteral("8")});
    // QTRY cannot wait for something that must not happen. This pause gives a wrongly started play
    // time to show up before the states are compared.
    test_wait::StaysStill(50);
    QCOMPARE(Playing(*m_pGrid, 4), QStringLiteral("8 2 7 4"));
}

void tst_LiveVideoManager::groupFillsLayoutAndStopsTheRest_data()
{
    QTest::addColumn<int>("nMaxPanes");
    QTest::addColumn<QString>("strAfter");

    // Panes 0..15 exist (a 16-window layout was shown before); the layout
    // is 4 windows and pane 5 played channel 16.
    QTest::newRow("all panes") << 64 << "1 2 3 4 - - - -";
    // The cap of 2 is lower than the layout's 4 windows, so only panes 0 and 1 are filled. Panes
    // beyond the cap are not stopped either: 2 and 3 keep 14 and 15, and pane 5 keeps 16. In the
    // row above, the cap of 64 does not bite, and pane 5 is stopped although the layout does not
    // show it.
    QTest::newRow("at most 2 panes") << 2 << "1 2 14 15 - 16 - -";
}

void tst_LiveVideoManager::groupFillsLayoutAndStopsTheRest()
{
    QFETCH(int, nMaxPanes);
    QFETCH(QString, strAfter);

    QVERIFY(StartGrid(QString(), QString(), QString()));
    // The large layout comes first because PlayInPanes() dereferences pane 5, which a 4-window
    // grid does not have. Going back to 4 windows keeps the extra panes, which is why the expected
    // strings show "-" and not "x" for panes 4 to 7.
    m_pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(15));
    QVERIFY(PlayInPanes("- - 14 15 - 16"));
    m_pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(3));
    m_pGrid->SetMaxPaneNum(nMaxPanes);
    QStringList lstHistory;
    connect(m_pGrid.get(), &LiveVideoManager::record_history,
            [&](std::list<CHN_ID>& lst) { lstHistory << SeqSite::Numbers(lst); });

    std::list<CHN_ID> lstChn = Channels("1 2 3 4 5 6 7 8 9 10");
    // Pane 1 sends the group, but the filling starts at pane 0: the sender's position does not
    // matter.
    emit m_pGrid->GetPane(1)->play_group(lstChn);

    QTRY_COMPARE(Playing(*m_pGrid, 8), strAfter);
    // History receives the whole group, including the channels that found no pane.
    QCOMPARE(lstHistory, QStringList{QStringLiteral("1 2 3 4 5 6 7 8 9 10")});
    QCOMPARE(m_pGrid->GetLayout(), 3);
}

void tst_LiveVideoManager::emptyGroupChangesNothing()
{
    // The group needs at least four channels, otherwise the default display could not fill the
    // four windows without starting over.
    QVERIFY(StartGrid(QStringLiteral("1 2 3 4 5 6"), QString(), QString()));
    QVERIFY(PlayInPanes("- 2"));
    CViewBean oView = DefaultView();
    m_pGrid->OnPlayDefaultViewSeq(oView, 5);
    QTRY_COMPARE(Playing(*m_pGrid, 4), QStringLiteral("1 2 3 4"));
    // Created after the sequence has started and settled, so refreshes caused by the start are not
    // counted.
    QSignalSpy oRefresh(m_pGrid.get(), &LiveVideoManager::sel_pane_refresh);
    int nHistory = 0;
    connect(m_pGrid.get(), &LiveVideoManager::record_history, [&]() { ++nHistory; });

    std::list<CHN_ID> lstEmpty;
    m_pGrid->OnPlayGroup(lstEmpty);

    // The running display is the witness: if the grid were reset before the list is found empty,
    // the sequence would have stopped here.
    QVERIFY(m_pGrid->IsSeqRunning());
    QCOMPARE(nHistory, 0);
    QCOMPARE(oRefresh.count(), 0);
    QCOMPARE(Playing(*m_pGrid, 4), QStringLiteral("1 2 3 4"));
}

void tst_LiveVideoManager::channelListTakes64BitIds_data()
{
    QTest::addColumn<QString>("strList");
    QTest::addColumn<int>("nMaxPanes");
    QTest::addColumn<QString>("strAfter");

    QTest::newRow("fewer channels than panes") << "9 10" << 64 << "9 10 - -";
    QTest::newRow("more channels than panes") << "9 10 11 12 13" << 64 << "9 10 11 12";
    // Panes 2 and 3 lie beyond the cap and keep 3 and 4. Without the cap, as in the first row,
    // panes left over after the list are stopped.
    QTest::newRow("limited to 2 panes") << "9 10 11" << 2 << "9 10 3 4";
    QTest::newRow("empty list stops the panes") << "" << 64 << "- - - -";
}

void tst_LiveVideoManager::channelListTakes64BitIds()
{
    QFETCH(QString, strList);
    QFETCH(int, nMaxPanes);
    QFETCH(QString, strAfter);

    QVERIFY(StartGrid(QString(), QString(), QString()));
    QVERIFY(PlayInPanes("1 2 3 4"));
    m_pGrid->SetMaxPaneNum(nMaxPanes);
    QList<CHN_ID> lstChn;
    // An id cut to 32 bits would lose its channel number, so this check makes sure that the ids
    // really exercise the full width.
    for (const CHN_ID lChnId : Channels(strList))
    {
        // The channel number sits in the high 32 bits.
        QVERIFY(lChnId > Q_INT64_C(0xffffffff));
        lstChn << lChnId;
    }
    m_pGrid->PlayChannelList(lstChn);
    QTRY_COMPARE(Playing(*m_pGrid, 4), strAfter);
}

void tst_LiveVideoManager::defaultViewSkipsChannelsWithoutLiveRight_data()
{
    QTest::addColumn<QString>("strGroups");
    QTest::addColumn<QString>("strNoLive");
    QTest::addColumn<QString>("strAfter");

    // Leaving out 11 and 12 gives ten live channels in group order, 1 to 10. The nine windows take
    // 1 to 9 without gaps where the skipped ones stood, and 10 finds no window.
    QTest::newRow("first nine live channels")
        << "1 11 2 12|3 4 5 6 7 8 9 10" << "11 12" << "1 2 3 4 5 6 7 8 9";
    QTest::newRow("fewer live channels than windows: the rest stop")
        << "11 1|12 2" << "11 12" << "1 2 - - - - - - -";
    // Channels are collected group by group and not merged, so channel 2 comes once from each
    // group and is shown in windows 1 and 2.
    QTest::newRow("a channel in two groups fills two windows") << "1 2|2 3" << "" << "1 2 2 3 - - - - -";
}

void tst_LiveVideoManager::defaultViewSkipsChannelsWithoutLiveRight()
{
    QFETCH(QString, strGroups);
    QFETCH(QString, strNoLive);
    QFETCH(QString, strAfter);

    QVERIFY(StartGrid(strGroups, strNoLive, QString()));
    // These channels are in none of the rows' groups. A "-" in panes 0 to 3 afterwards therefore
    // means that the view stopped the pane, not that it had been idle.
    QVERIFY(PlayInPanes("13 14 15 16"));
    int nCurView = 0;
    connect(m_pGrid.get(), &LiveVideoManager::setCurPlayView, [&]() { ++nCurView; });
    int nHistory = 0;
    connect(m_pGrid.get(), &LiveVideoManager::record_history, [&]() { ++nHistory; });

    CViewBean oView;
    // The site file holds no view 2. The grid plays from the bean it is handed and stores that
    // bean's id and layout as the screen's last state.
    oView.lViewId = 2;
    oView.nLayout = 11;
    oView.nKind = VIEW_KIND_DEFAULT;
    m_pGrid->OnPlayView(oView);

    QCOMPARE(m_pGrid->GetLayout(), 11);
    QTRY_COMPARE(Playing(*m_pGrid, 9), strAfter);
    // Asked directly and not through LastViewId(), because the stored layout is checked here as
    // well.
    tagVideoLayout eLayout = static_cast<tagVideoLayout>(0);
    qint64 lViewId = 0;
    CServiceManager::GetInstance()->GetLastScreenState(SCREEN, eLayout, lViewId);
    QCOMPARE(int(eLayout), 11);
    QCOMPARE(lViewId, qint64(2));
    QCOMPARE(nHistory, 0);
    QCOMPARE(nCurView, 0);
}

void tst_LiveVideoManager::customViewStopsEmptyWindows()
{
    QVERIFY(StartGrid(QString(), QString(), QString()));
    QVERIFY(PlayInPanes("1 2 3 4"));
    // One counter serves both signals, since playing a custom view must raise neither of them.
    int nSignals = 0;
    connect(m_pGrid.get(), &LiveVideoManager::setCurPlayView, [&]() { ++nSignals; });
    connect(m_pGrid.get(), &LiveVideoManager::record_history, [&]() { ++nSignals; });
    CViewBean oView = CustomView(30, 11);
    // Main stream here and sub stream in window 1, so the checks below can tell that each window's
    // own stream type reaches its pane.
    oView.mapRes[0] = ChannelRes(SeqSite::Channel(9), VIDEO_STREAM_MAIN);
    oView.mapRes[1] = ChannelRes(SeqSite::Channel(10), VIDEO_STREAM_SUB);
    // A channel resource with id 0 counts as an empty window: pane 2 played 3 and must end up
    // stopped, just like window 3 without an entry.
    oView.mapRes[2] = ChannelRes(0, VIDEO_STREAM_SUB);
    // Window 3 has no resource; window 4 runs sequence 1 (channels 5, 6);
    // window 12 lies beyond the layout's nine.
    CViewRes oSeq;
    oSeq.nResType = VIEWRES_SEQUENCE;
    oSeq.nPatrolId = 1;
    oView.mapRes[4] = oSeq;
    oView.mapRes[12] = ChannelRes(SeqSite::Channel(11), VIDEO_STREAM_SUB);

    m_pGrid->OnPlayView(oView);

    QCOMPARE(m_pGrid->GetLayout(), 11);
    QCOMPARE(m_pGrid->GetPaneCount(), 9);
    // Window 4 shows 5, the first step of sequence 1. The entry for window 12 has no effect, as
    // the pane count of 9 above already shows.
    QTRY_COMPARE(Playing(*m_pGrid, 9), QStringLiteral("9 10 - - 5 - - - -"));
    QCOMPARE(m_pGrid->GetPane(0)->GetPlayStatus().nStream, int(VIDEO_STREAM_MAIN));
    QCOMPARE(m_pGrid->GetPane(1)->GetPlayStatus().nStream, int(VIDEO_STREAM_SUB));
    QCOMPARE(m_pGrid->GetPane(4)->GetSeqDisplay()->GetPatrolId(), qint64(1));
    QCOMPARE(nSignals, 0);
    QCOMPARE(LastViewId(), qint64(30));
}

void tst_LiveVideoManager::patrolStartsInPlayPane()
{
    QVERIFY(StartGrid(QStringLiteral("1 2 3 4 5 6"), QString(), QString()));
    QVERIFY(PlayInPanes("1 2 - 4"));
    CViewBean oView = DefaultView();
    m_pGrid->OnPlayDefaultViewSeq(oView, 5);
    QVERIFY(m_pGrid->IsSeqRunning());
    QTRY_COMPARE(Playing(*m_pGrid, 4), QStringLiteral("1 2 3 4"));
    // The default display had filled all four panes. Stopping one by hand leaves pane 2 as the
    // single free pane, so the place where the sequence must start is known.
    m_pGrid->GetPane(2)->StopPlay();
    QTRY_COMPARE(Playing(*m_pGrid, 4), QStringLiteral("1 2 - 4"));

    // Sequence 1 is the one SeqSite always writes, with steps 5 and 6. The reset ends the default
    // display but not what the panes play: 1, 2 and 4 stay, and 5 appears in pane 2.
    m_pGrid->OnPlayPatrol(COMMON_ID(1));

    // The reset stopped the default display; the free pane 2 runs the sequence.
    QVERIFY(!m_pGrid->IsSeqRunning());
    QCOMPARE(m_pGrid->GetPane(2)->GetSeqDisplay()->GetPatrolId(), qint64(1));
    QTRY_COMPARE(Playing(*m_pGrid, 4), QStringLiteral("1 2 5 4"));
}

void tst_LiveVideoManager::defaultSequencePagesThroughPanes()
{
    QVERIFY(StartGrid(QStringLiteral("1 2 3|4 5 6"), QString(), QString()));
    // Starts from another layout, so that layout 3 further down can only come from the view being
    // played.
    m_pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(0));
    QSignalSpy oRefresh(m_pGrid.get(), &LiveVideoManager::sel_pane_refresh);
    CViewBean oView = DefaultView();
    m_pGrid->OnPlayDefaultViewSeq(oView, 5);

    QVERIFY(m_pGrid->IsSeqRunning());
    QVERIFY(oRefresh.count() >= 1);
    QCOMPARE(m_pGrid->GetLayout(), 3);
    QTRY_COMPARE(Playing(*m_pGrid, 4), QStringLiteral("1 2 3 4"));

    // A timer tick shows the next page: it runs past the last channel.
    m_pGrid->GetDefaultSeqDisplay()->OnTimeout();
    QTRY_COMPARE(Playing(*m_pGrid, 4), QStringLiteral("5 6 1 2"));
    m_pGrid->PrevSeq();
    QTRY_COMPARE(Playing(*m_pGrid, 4), QStringLiteral("1 2 3 4"));

    // A single play leaves the display running; its next page replaces it.
    m_pGrid->SetSelPane(1);
    m_pGrid->OnPlayStream(SeqSite::Channel(12), VIDEO_STREAM_SUB);
    QTRY_COMPARE(Playing(*m_pGrid, 4), QStringLiteral("1 12 3 4"));
    QVERIFY(m_pGrid->IsSeqRunning());
    // The single play did not move the page position: the next page still begins at 5, and it
    // overwrites 12 in pane 1.
    m_pGrid->NextSeq();
    QTRY_COMPARE(Playing(*m_pGrid, 4), QStringLiteral("5 6 1 2"));
    QCOMPARE(LastViewId(), qint64(1));

    m_pGrid->StopSeqDisplays();
    QVERIFY(!m_pGrid->IsSeqRunning());
    // Checked apart from the running flag, because a timer left active would go on turning pages
    // after the stop.
    QVERIFY(!m_pGrid->GetDefaultSeqDisplay()->IsTimerActive());
}

void tst_LiveVideoManager::customSequenceShowsChosenViews()
{
    QVERIFY(StartGrid(QString(), QString(), QStringLiteral("21 22 23")));
    // Pane 3 plays 4 beforehand, so the expected "3 - - -" also proves that the view stops windows
    // it has no resource for.
    QVERIFY(PlayInPanes("- - - 4"));
    QList<COMMON_ID> lstShown;
    connect(m_pGrid.get(), &LiveVideoManager::setCurPlayView,
            [&](CViewBean oView) { lstShown << oView.lViewId; });

    // The order is deliberately not ascending and view 22 is left out, so the shown ids prove that
    // the display follows this list and not the order of the site's views.
    QList<COMMON_ID> lstIds{23, 21};
    m_pGrid->OnPlayCustomViewSeq(lstIds, 5);
    QVERIFY(m_pGrid->IsSeqRunning());
    // View 23 shows channel 3 in window 0; the other windows have nothing.
    QTRY_COMPARE(Playing(*m_pGrid, 4), QStringLiteral("3 - - -"));
    m_pGrid->NextSeq();
    QTRY_COMPARE(Playing(*m_pGrid, 4), QStringLiteral("1 - - -"));
    m_pGrid->NextSeq();
    QTRY_COMPARE(Playing(*m_pGrid, 4), QStringLiteral("3 - - -"));
    // Two views and two steps forward lead back to the first one, hence 23, 21, 23. The extra
    // parentheses are needed because the preprocessor would split the braced list at its commas
    // into further macro arguments.
    QCOMPARE(lstShown, (QList<COMMON_ID>{23, 21, 23}));
    QCOMPARE(LastViewId(), qint64(23));
}

void tst_LiveVideoManager::resetStopsRunningSequence()
{
    QVERIFY(StartGrid(QStringLiteral("1 2 3 4 5 6"), QString(), QStringLiteral("21 22")));
    // The list stays empty: the custom display must run without any view ids chosen.
    QList<COMMON_ID> lstIds;
    m_pGrid->OnPlayCustomViewSeq(lstIds, 5);
    QVERIFY(m_pGrid->GetCustomSeqDisplay()->IsRunning());

    // Starting the default display stops the custom one first.
    CViewBean oView = DefaultView();
    m_pGrid->OnPlayDefaultViewSeq(oView, 5);
    QVERIFY(!m_pGrid->GetCustomSeqDisplay()->IsRunning());
    QVERIFY(m_pGrid->GetDefaultSeqDisplay()->IsRunning());
    QTRY_COMPARE(Playing(*m_pGrid, 4), QStringLiteral("1 2 3 4"));

    // Close all stops it too.
    m_pGrid->OnCloseAllInThread();
    // The running flag must drop before the call returns, whereas the panes are waited for because
    // their sessions end later.
    QVERIFY(!m_pGrid->IsSeqRunning());
    QTRY_COMPARE(Playing(*m_pGrid, 4), QStringLiteral("- - - -"));
}

void tst_LiveVideoManager::multiSeqStatus_data()
{
    QTest::addColumn<bool>("bDefault");
    QTest::addColumn<bool>("bStartPaused");
    QTest::addColumn<int>("nRun");
    QTest::addColumn<int>("nPause");
    QTest::addColumn<bool>("bRunning");
    QTest::addColumn<bool>("bPaused");

    // nRun and nPause are what the pane requests, bRunning and bPaused what must hold afterwards.
    // A stop request wins over everything: with nRun 0 the display ends and the pause is cleared,
    // even if nPause is 1.
    QTest::newRow("default: stop") << true << false << 0 << 0 << false << false;
    QTest::newRow("default: pause") << true << false << 1 << 1 << true << true;
    QTest::newRow("default: pause again while paused") << true << true << 1 << 1 << true << true;
    // Through this signal a pause can be set but not lifted: a request of 1 and 0 leaves a paused
    // display paused.
    QTest::newRow("default: resume request changes nothing") << true << true << 1 << 0 << true << true;
    QTest::newRow("default: keep running") << true << false << 1 << 0 << true << false;
    QTest::newRow("custom: stop while paused") << false << true << 0 << 1 << false << false;
    QTest::newRow("custom: pause") << false << false << 1 << 1 << true << true;
}

void tst_LiveVideoManager::multiSeqStatus()
{
    QFETCH(bool, bDefault);
    QFETCH(bool, bStartPaused);
    QFETCH(int, nRun);
    QFETCH(int, nPause);
    QFETCH(bool, bRunning);
    QFETCH(bool, bPaused);

    QVERIFY(StartGrid(QStringLiteral("1 2 3 4 5 6"), QString(), QStringLiteral("21 22")));
    CViewBean oView = DefaultView();
    QList<COMMON_ID> lstIds;
    if (bDefault)
        m_pGrid->OnPlayDefaultViewSeq(oView, 5);
    else
        m_pGrid->OnPlayCustomViewSeq(lstIds, 5);
    if (bStartPaused)
        m_pGrid->TogglePauseSeq();
    QCOMPARE(m_pGrid->IsSeqPaused(), bStartPaused);
    // Created after the start and the optional pause, so only refreshes that follow the pane's
    // request are counted.
    QSignalSpy oRefresh(m_pGrid.get(), &LiveVideoManager::sel_pane_refresh);

    // As the pane's instant playback asks it.
    emit m_pGrid->GetPane(0)->sigSetMultiSeqStatus(nRun, nPause);

    QCOMPARE(m_pGrid->IsSeqRunning(), bRunning);
    QCOMPARE(m_pGrid->IsSeqPaused(), bPaused);
    QVERIFY(oRefresh.count() >= 1);
    const bool bTimer = bDefault ? m_pGrid->GetDefaultSeqDisplay()->IsTimerActive()
                                 : m_pGrid->GetCustomSeqDisplay()->IsTimerActive();
    // The timer may only run while pages are due: running and paused gives no timer, and neither
    // does stopped.
    QCOMPARE(bTimer, bRunning && !bPaused);
}

void tst_LiveVideoManager::paneAsksSequenceStatus()
{
    QVERIFY(StartGrid(QStringLiteral("1 2 3 4 5 6"), QString(), QString()));
    // -1 is neither of the two possible answers, so a signal that nobody answers is noticed. The
    // values come back through the signal's arguments and are read right after the emit, which
    // works only with a direct connection.
    N_BOOL bRunning = -1;
    N_BOOL bPaused = -1;
    emit m_pGrid->GetPane(3)->sigGetMultiSeqStatus(bRunning, bPaused);
    QCOMPARE(bRunning, 0);
    QCOMPARE(bPaused, 0);

    CViewBean oView = DefaultView();
    m_pGrid->OnPlayDefaultViewSeq(oView, 5);
    m_pGrid->TogglePauseSeq();
    emit m_pGrid->GetPane(3)->sigGetMultiSeqStatus(bRunning, bPaused);
    QCOMPARE(bRunning, 1);
    QCOMPARE(bPaused, 1);

    // A sequence display without channels still counts as running.
    m_pGrid.reset();
    m_oSite.Stop();
    QVERIFY(StartGrid(QString(), QString(), QString()));
    m_pGrid->OnPlayDefaultViewSeq(oView, 5);
    emit m_pGrid->GetPane(0)->sigGetMultiSeqStatus(bRunning, bPaused);
    QCOMPARE(bRunning, 1);
    QCOMPARE(bPaused, 0);
}

void tst_LiveVideoManager::reportAlarm_data()
{
    QTest::addColumn<QString>("strPlaying");
    QTest::addColumn<int>("nMaximize");
    QTest::addColumn<int>("nAlarmChannel");
    QTest::addColumn<QString>("strMarked");

    QTest::newRow("alarm without channel marks nothing") << "1 2 3 4" << -1 << -1 << "";
    QTest::newRow("the pane playing the channel") << "1 2 3 4" << -1 << 3 << "2";
    // Channel 5 plays in panes 0 and 2, so the search must not end at the first match.
    QTest::newRow("every pane playing the channel") << "5 2 5 -" << -1 << 5 << "0 2";
    QTest::newRow("a channel no pane plays") << "1 2 3 4" << -1 << 9 << "";
    QTest::newRow("maximised: the shown pane") << "1 2 3 4" << 3 << 4 << "3";
    // Channel 1 plays in pane 0, which is hidden while pane 3 is maximised, so no mark is set
    // anywhere.
    QTest::newRow("maximised: panes not shown stay unmarked") << "1 2 3 4" << 3 << 1 << "";
}

void tst_LiveVideoManager::reportAlarm()
{
    QFETCH(QString, strPlaying);
    QFETCH(int, nMaximize);
    QFETCH(int, nAlarmChannel);
    QFETCH(QString, strMarked);

    QVERIFY(StartGrid(QString(), QString(), QString()));
    QVERIFY(PlayInPanes(strPlaying));
    if (nMaximize >= 0)
    {
        m_pGrid->OnDoubleClickPane(nMaximize);
        // Confirms that the double click really maximised the pane; otherwise the two maximised
        // rows would test the plain grid.
        QCOMPARE(m_pGrid->GetLayoutManager()->GetWndNum(), 1);
    }
    CAlarmBean oAlarm;
    oAlarm.lChnId = nAlarmChannel < 0 ? -1 : SeqSite::Channel(nAlarmChannel);

    m_pGrid->ReportAlarm(&oAlarm);
    // A null alarm must be accepted and must leave the marks of the call before it as they are.
    m_pGrid->ReportAlarm(nullptr);

    QCOMPARE(AlarmMarks(*m_pGrid, 4), strMarked);
    for (int i = 0; i < 4; ++i)
    {
        // The mark lasts 5000 milliseconds, so the comparison above has to come within that time
        // of the report.
        if (m_pGrid->GetPane(i)->GetAlarmTimer()->isActive())
            QCOMPARE(m_pGrid->GetPane(i)->GetAlarmTimer()->interval(), 5000);
    }
}

// A grid that builds its default layout's spare panes after the show: the
// panes the first layout shows are there at the show, the others follow in
// later turns; the pane count and the layout are those of a grid built at
// once all along.
void tst_LiveVideoManager::sparePanesComeAfterTheShow_data()
{
    QTest::addColumn<int>("nLayout"); // set before the show, -1: none
    QTest::addColumn<int>("nShown");
    QTest::addColumn<int>("nBuiltBefore");
    QTest::addColumn<int>("nPanes");
    // One pane exists after Init(), the show brings it to the four that the layout needs, and none
    // are left for later. In the next row only one window is shown, so three of the four panes
    // follow after the show.
    QTest::newRow("default layout") << -1 << 4 << 1 << 4;
    QTest::newRow("restored one-pane view") << 0 << 1 << 1 << 4;
    QTest::newRow("restored nine-pane view") << 11 << 9 << 9 << 9;
}

void tst_LiveVideoManager::sparePanesComeAfterTheShow()
{
    QFETCH(int, nLayout);
    QFETCH(int, nShown);
    QFETCH(int, nBuiltBefore);
    QFETCH(int, nPanes);
    QVERIFY(m_oSite.Start(QString(), QString(), QString()));
    m_pGrid.reset(new LiveVideoManager);
    m_pGrid->resize(800, 600);
    m_pGrid->Init(SCREEN, true, 0, true);
    if (nLayout >= 0)
        m_pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(nLayout));
    // Counts the pane objects that exist as children. GetPaneCount() also counts panes that are
    // only promised, and asking by index would have them built.
    const auto built = [this]() { return m_pGrid->findChildren<VideoPlay*>().size(); };
    QCOMPARE(built(), nBuiltBefore);
    QCOMPARE(m_pGrid->GetLayout(), nLayout >= 0 ? nLayout : 3);
    QCOMPARE(m_pGrid->GetLayoutManager()->GetWndNum(), nShown);

    m_pGrid->show();
    // Every pane the layout shows is a real pane, shown, at the show.
    QCOMPARE(built(), std::max(nShown, nBuiltBefore));
    int nVisible = 0;
    for (VideoPlay* pPane : m_pGrid->findChildren<VideoPlay*>())
        nVisible += pPane->isVisible() ? 1 : 0;
    QCOMPARE(nVisible, nShown);
    // The wait lets the event loop turn, and the spare panes are built in those turns. The loop
    // below asks by index only after this, so it cannot be what builds them.
    QTRY_COMPARE(built(), nPanes);
    QCOMPARE(m_pGrid->GetPaneCount(), nPanes);
    QCOMPARE(m_pGrid->GetLayoutManager()->GetWndNum(), nShown);
    for (int i = 0; i < nPanes; ++i)
        QCOMPARE(m_pGrid->GetPane(i)->isVisible(), i < nShown);
}

// Before they are built, the promised panes are there for whoever asks:
// by index, for lists that play beyond the layout, with the states set on
// the grid meanwhile.
void tst_LiveVideoManager::promisedPanesServeCallers()
{
    // Set up by hand and not through StartGrid(), because Init() needs its fourth argument to put
    // off the spare panes. The grid is not shown, so here the panes must come from being asked
    // for.
    QVERIFY(m_oSite.Start(QString(), QString(), QString()));
    m_pGrid.reset(new LiveVideoManager);
    m_pGrid->resize(800, 600);
    m_pGrid->Init(SCREEN, true, 0, true);
    m_pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(0));
    QCOMPARE(m_pGrid->GetPaneCount(), 4);
    // Set while three of the four panes may still be promises. The check further down proves that
    // panes built later take over the state as well.
    m_pGrid->SetFullScreen(true);
    // Three channels in a one-window layout: the list is not limited to the visible window, and
    // pane 3 is stopped or idle but present.
    m_pGrid->PlayChannelList({SeqSite::Channel(1), SeqSite::Channel(2), SeqSite::Channel(3)});
    QTRY_COMPARE(Playing(*m_pGrid, 4), QStringLiteral("1 2 3 -"));
    m_pGrid->SetSelPane(3);
    QCOMPARE(m_pGrid->GetSelPaneIndex(), 3);
    for (int i = 0; i < 4; ++i)
        QVERIFY(m_pGrid->GetPane(i)->GetStatusBean()->m_bFullScreen);
    // Index 4 is one past the promised count and must give null, not build a further pane.
    QVERIFY(!m_pGrid->GetPane(4));
    // Swapping a built pane with one never asked for before.
    m_pGrid.reset(new LiveVideoManager);
    m_pGrid->resize(800, 600);
    m_pGrid->Init(SCREEN, true, 0, true);
    VideoPlay* pFirst = m_pGrid->GetPane(0);
    m_pGrid->OnSwapWnd(0, 2);
    // The grid's own index and the layout manager's list must both name the moved pane at position
    // 2; if only one were updated, later calls would address the wrong window.
    QCOMPARE(m_pGrid->GetPane(2), pFirst);
    QCOMPARE(m_pGrid->GetLayoutManager()->GetPanes().at(2), pFirst);
}

// The test class is declared in a source file, so its generated meta-object code has to be
// included at the end, after the class definition.
QTEST_MAIN(tst_LiveVideoManager)
#include "tst_live_video_manager.moc"
