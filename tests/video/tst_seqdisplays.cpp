// The two sequence displays of the live grid: paging through the channels
// of the channel groups and cycling custom views, driven by their timer
// slot, against the service library on a small site of the test's own.

#include "video/custom_videoseqdisplay.h"
#include "video/default_videoseqdisplay.h"

#include "tst_live_video_manager_site.h"

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include <QtTest>

using namespace video_test;

namespace {

// Steps written as letters: N Next, P Prev, T a timer tick, S TogglePause.
void RunSteps(SeqDisplayBase& oDisplay, const QString& strSteps)
{
    // The steps run synchronously in the order written, and "T" calls the timer slot directly, so
    // no test has to wait for an interval to pass. An unknown letter fails the test, but QFAIL
    // returns from this helper only.
    for (const QString& strStep : strSteps.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    {
        if (strStep == QLatin1String("N"))
            oDisplay.Next();
        else if (strStep == QLatin1String("P"))
            oDisplay.Prev();
        else if (strStep == QLatin1String("T"))
            oDisplay.OnTimeout();
        else if (strStep == QLatin1String("S"))
            oDisplay.TogglePause();
        else
            QFAIL(qPrintable(QStringLiteral("unknown step %1").arg(strStep)));
    }
}

CViewBean DefaultView(int nLayout)
{
    CViewBean oView;
    oView.lViewId = 1;
    // The layout number decides how many windows a page has. In the rows below 3 gives four
    // windows, 11 gives nine and 0 gives one.
    oView.nLayout = nLayout;
    oView.nKind = VIEW_KIND_DEFAULT;
    return oView;
}

// Either display, started on the site's first default view or on every
// custom view, with what it showed: channel numbers of a page or a view id.
class EitherDisplay
{
public:
    // Both displays exist in either case, and the flag picks the one that is used. The signals are
    // connected here, before Start(), because the first page or view is shown during Start()
    // itself. The lambdas keep a pointer to this object, so it has to stay in place.
    explicit EitherDisplay(bool bDefault)
        : m_bDefault(bDefault)
    {
        QObject::connect(&m_oDefault, &DefaultVideoSeqDisplay::defalutseq_play_chnlist,
                         [this](CViewBean, std::list<CHN_ID> lstChn) { lstShown << SeqSite::Numbers(lstChn); });
        QObject::connect(&m_oCustom, &CustomVideoSeqDisplay::customseq_play_view,
                         [this](CViewBean oView) { lstShown << QString::number(oView.lViewId); });
    }

    // Steps and state queries go through the common base, so a test body can be the same for both
    // displays.
    SeqDisplayBase& Display()
    {
        if (m_bDefault)
            return m_oDefault;
        return m_oCustom;
    }

    void Start(int nInterval)
    {
        // The two Start() calls take different arguments and so cannot go through the base. The
        // default display gets four windows, the custom one an empty id list, which selects every
        // custom view.
        if (m_bDefault)
        {
            CViewBean oView = DefaultView(3);
            m_oDefault.Start(oView, nInterval);
        }
        else
        {
            m_oCustom.Start(QList<COMMON_ID>(), nInterval);
        }
    }

    // One entry for each page or view shown, such as "1 2 3 4" or "21". It is declared before the
    // displays and is therefore destroyed after them, so their lambdas never write into a dead
    // list.
    QStringList lstShown;

private:
    bool m_bDefault = true;
    DefaultVideoSeqDisplay m_oDefault;
    CustomVideoSeqDisplay m_oCustom;
};

bool HasLogLine(int nLevel, const QString& strText)
{
    // Level, source and the whole text must match, including the double and trailing blanks in the
    // start messages.
    for (const svc_test::LogLine& oLine : svc_test::CapturedLog())
    {
        if (oLine.level == nLevel && oLine.source == QLatin1String("video_manager") && oLine.text == strText)
            return true;
    }
    return false;
}

} // namespace

class tst_SeqDisplays : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void defaultPages_data();
    void defaultPages();
    void defaultWithoutChannelsRunsButShowsNothing();
    void defaultDropsChannelWhoseLiveRightIsWithdrawn();
    void customViews_data();
    void customViews();
    void customWithoutViewsRunsButShowsNothing();
    void togglePauseTwiceGivesFullInterval_data();
    void togglePauseTwiceGivesFullInterval();
    void pausedStepsKeepTimerStopped_data();
    void pausedStepsKeepTimerStopped();
    void intervalBelowOneSecondCountsAsOne_data();
    void intervalBelowOneSecondCountsAsOne();
    void stopOnIdleOnlyLogs_data();
    void stopOnIdleOnlyLogs();
    void stopEndsRunningDisplay_data();
    void stopEndsRunningDisplay();

private:
    // The column bDefault with a row for each display.
    static void AddKinds();

    // Each test starts the site with its own three lists: the channel groups, the channels without
    // the live right and the ids of the custom views. cleanup() stops it again.
    SeqSite m_oSite;
};

void tst_SeqDisplays::cleanup()
{
    // Called after every test, also after those that captured nothing, so a check that fails
    // halfway does not leave the capture running.
    svc_test::StopLogCapture();
    m_oSite.Stop();
}

void tst_SeqDisplays::defaultPages_data()
{
    QTest::addColumn<QString>("strGroups");
    QTest::addColumn<QString>("strNoLive");
    QTest::addColumn<int>("nLayout");
    QTest::addColumn<QString>("strSteps");
    QTest::addColumn<QString>("strPages");

    // The bar separates two channel groups. The display pages through them as one list of ten.
    const QString strTen = QStringLiteral("1 2 3 4 5 6|7 8 9 10");
    QTest::newRow("start shows the first page")
        << strTen << QString() << 3 << QString() << QStringLiteral("1 2 3 4");
    // Each step adds the window count and wraps at the channel count: with four windows and ten
    // channels the start runs 0, 4, 8, then 12 - 10 = 2, 6 and 10 - 10 = 0. A page that reaches
    // the end is filled up from the front, as in "9 10 1 2".
    QTest::newRow("next pages wrap: starts 0 4 8 2 6 0")
        << strTen << QString() << 3 << QStringLiteral("N N N N N")
        << QStringLiteral("1 2 3 4|5 6 7 8|9 10 1 2|3 4 5 6|7 8 9 10|1 2 3 4");
    QTest::newRow("timer ticks page on") << strTen << QString() << 3 << QStringLiteral("T T")
                                          << QStringLiteral("1 2 3 4|5 6 7 8|9 10 1 2");
    // Going back from 0 gives 0 - 4 + 10 = 6, so the page starts at channel 7. The next step back
    // starts at 2.
    QTest::newRow("prev from the first page goes to start 6")
        << strTen << QString() << 3 << QStringLiteral("P P") << QStringLiteral("1 2 3 4|7 8 9 10|3 4 5 6");
    QTest::newRow("next then prev returns") << strTen << QString() << 3 << QStringLiteral("N P")
                                             << QStringLiteral("1 2 3 4|5 6 7 8|1 2 3 4");
    QTest::newRow("nine windows") << strTen << QString() << 11 << QStringLiteral("N")
                                  << QStringLiteral("1 2 3 4 5 6 7 8 9|10 1 2 3 4 5 6 7 8");
    // When all channels fit on one page, the list is not repeated to fill the free window, and no
    // step shows the page again.
    QTest::newRow("3 channels on 4 windows: shown once, ticks change nothing")
        << QStringLiteral("1 2 3") << QString() << 3 << QStringLiteral("T T N P") << QStringLiteral("1 2 3");
    // Without 11 and 12 five channels remain. The second page starts at index 4 with channel 5 and
    // wraps to 1 2 3.
    QTest::newRow("channels without the live bit are skipped")
        << QStringLiteral("1 11 2 12|3 4 5") << QStringLiteral("11 12") << 3 << QStringLiteral("N")
        << QStringLiteral("1 2 3 4|5 1 2 3");
    // The list is 1 2 3 3 4 with five places, so it takes five steps with one window to come back
    // to channel 1.
    QTest::newRow("a channel in two groups counts twice")
        << QStringLiteral("1 2 3|3 4") << QString() << 0 << QStringLiteral("N N N N N")
        << QStringLiteral("1|2|3|3|4|1");
}

void tst_SeqDisplays::defaultPages()
{
    QFETCH(QString, strGroups);
    QFETCH(QString, strNoLive);
    QFETCH(int, nLayout);
    QFETCH(QString, strSteps);
    QFETCH(QString, strPages);

    QVERIFY(m_oSite.Start(strGroups, strNoLive, QString()));
    DefaultVideoSeqDisplay oDisplay;
    QStringList lstPages;
    QList<COMMON_ID> lstViewIds;
    // The signal arrives by a direct call in the same thread, so both lists are complete as soon
    // as RunSteps() returns.
    connect(&oDisplay, &DefaultVideoSeqDisplay::defalutseq_play_chnlist,
            [&](CViewBean oView, std::list<CHN_ID> lstChn) {
                lstPages << SeqSite::Numbers(lstChn);
                lstViewIds << oView.lViewId;
            });

    // Capturing must begin before Start(), which writes the line checked below.
    svc_test::StartLogCapture();
    CViewBean oView = DefaultView(nLayout);
    // The interval is five seconds, but no event loop runs in this test, so the pages come from
    // Start() and the written steps alone.
    oDisplay.Start(oView, 5);
    QVERIFY(HasLogLine(2, QStringLiteral("Start  default seq display ")));
    QVERIFY(oDisplay.IsRunning());
    QVERIFY(oDisplay.IsTimerActive());
    RunSteps(oDisplay, strSteps);

    QCOMPARE(lstPages.join(QLatin1Char('|')), strPages);
    for (const COMMON_ID lViewId : lstViewIds)
        QCOMPARE(lViewId, COMMON_ID(1));
    // The timer keeps running on its own even when everything fits one page.
    QVERIFY(oDisplay.IsTimerActive());
}

void tst_SeqDisplays::defaultWithoutChannelsRunsButShowsNothing()
{
    // Both channels lack the live right, so the display has nothing to page through.
    QVERIFY(m_oSite.Start(QStringLiteral("11 12"), QStringLiteral("11 12"), QString()));
    DefaultVideoSeqDisplay oDisplay;
    int nPages = 0;
    connect(&oDisplay, &DefaultVideoSeqDisplay::defalutseq_play_chnlist, [&]() { ++nPages; });

    CViewBean oView = DefaultView(3);
    oDisplay.Start(oView, 5);
    RunSteps(oDisplay, QStringLiteral("N P T"));

    QCOMPARE(nPages, 0);
    QVERIFY(oDisplay.IsRunning());
    QVERIFY(!oDisplay.IsPaused());
    // Unlike a display whose channels fit on one page, a display without channels leaves its timer
    // off, and the tick run by hand does not switch it on.
    QVERIFY(!oDisplay.IsTimerActive());
}

void tst_SeqDisplays::defaultDropsChannelWhoseLiveRightIsWithdrawn()
{
    QVERIFY(m_oSite.Start(QStringLiteral("1 2 3 4 5 6|7 8 9 10"), QString(), QString()));
    DefaultVideoSeqDisplay oDisplay;
    QStringList lstPages;
    connect(&oDisplay, &DefaultVideoSeqDisplay::defalutseq_play_chnlist,
            [&](CViewBean, std::list<CHN_ID> lstChn) { lstPages << SeqSite::Numbers(lstChn); });

    CViewBean oView = DefaultView(3);
    oDisplay.Start(oView, 5);
    // The display is not restarted. The change has to show at the next step, so the channels and
    // their rights are looked up again for each page.
    QVERIFY(m_oSite.SetLive(5, false));
    oDisplay.Next();
    QVERIFY(m_oSite.SetLive(5, true));
    // The position is kept as an index and not as a channel. Index 8 in the list of ten is channel
    // 9, so that channel appears on two pages in a row.
    oDisplay.Next();

    // Nine channels while 5 lacks the right: the page after start 0 starts
    // at 4 of 9; with 5 back, 8 of 10.
    QCOMPARE(lstPages.join(QLatin1Char('|')), QStringLiteral("1 2 3 4|6 7 8 9|9 10 1 2"));
}

void tst_SeqDisplays::customViews_data()
{
    QTest::addColumn<QString>("strIds");
    QTest::addColumn<QString>("strSteps");
    QTest::addColumn<QString>("strViews");

    // An empty id list stands for all custom views. Three steps through three views lead back to
    // the first.
    QTest::newRow("every custom view in service order") << QString() << QStringLiteral("N N N")
                                                        << QStringLiteral("21 22 23 21");
    QTest::newRow("timer ticks") << QString() << QStringLiteral("T T") << QStringLiteral("21 22 23");
    QTest::newRow("prev from the first view goes to the last")
        << QString() << QStringLiteral("P P") << QStringLiteral("21 23 22");
    // The order given by the caller is kept. With two views a step forward and a step back reach
    // the same view.
    QTest::newRow("chosen views in the chosen order")
        << QStringLiteral("23 21") << QStringLiteral("N N P") << QStringLiteral("23 21 23 21");
    // Id 1 is a default view and 99 does not exist, so 22 alone remains. It is shown again at each
    // step, whereas the default display shows a single page just once.
    QTest::newRow("default views and unknown ids take no part")
        << QStringLiteral("1 22 99") << QStringLiteral("N P") << QStringLiteral("22 22 22");
}

void tst_SeqDisplays::customViews()
{
    QFETCH(QString, strIds);
    QFETCH(QString, strSteps);
    QFETCH(QString, strViews);

    QVERIFY(m_oSite.Start(QStringLiteral("1 2 3 4"), QString(), QStringLiteral("21 22 23")));
    CustomVideoSeqDisplay oDisplay;
    QStringList lstViews;
    // Collected in a flag and checked at the end, since a failing check inside the lambda would
    // return from the lambda only. Window 0 is counted before at(0) reads it, and view 21 is
    // expected to carry channel 1, view 22 channel 2.
    bool bWindowsCarried = true;
    connect(&oDisplay, &CustomVideoSeqDisplay::customseq_play_view, [&](CViewBean oView) {
        lstViews << QString::number(oView.lViewId);
        // Every site view has its own channel in window 0.
        bWindowsCarried = bWindowsCarried && oView.nKind == VIEW_KIND_CUSTOM && oView.mapRes.count(0) == 1
                          && oView.mapRes.at(0).oChnRes.lChnId == SeqSite::Channel(int(oView.lViewId - 20));
    });

    QList<COMMON_ID> lstIds;
    for (const QString& strId : strIds.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        lstIds << strId.toLongLong();
    svc_test::StartLogCapture();
    oDisplay.Start(lstIds, 5);
    QVERIFY(HasLogLine(2, QStringLiteral("Start  custom seq display ")));
    RunSteps(oDisplay, strSteps);

    QCOMPARE(lstViews.join(QLatin1Char(' ')), strViews);
    QVERIFY(bWindowsCarried);
    QVERIFY(oDisplay.IsRunning());
    QVERIFY(oDisplay.IsTimerActive());
}

void tst_SeqDisplays::customWithoutViewsRunsButShowsNothing()
{
    QVERIFY(m_oSite.Start(QStringLiteral("1 2 3 4"), QString(), QString()));
    CustomVideoSeqDisplay oDisplay;
    int nViews = 0;
    connect(&oDisplay, &CustomVideoSeqDisplay::customseq_play_view, [&]() { ++nViews; });

    // The site has no custom views at all. The display must count as running all the same.
    oDisplay.Start(QList<COMMON_ID>(), 5);
    RunSteps(oDisplay, QStringLiteral("N P T"));
    QCOMPARE(nViews, 0);
    QVERIFY(oDisplay.IsRunning());

    // Chosen ids that name no custom view behave the same.
    oDisplay.Start(QList<COMMON_ID>{1, 2}, 5);
    // Start() was called a second time without a Stop() in between, and the display must accept
    // that.
    RunSteps(oDisplay, QStringLiteral("N"));
    QCOMPARE(nViews, 0);
    QVERIFY(oDisplay.IsRunning());
}

void tst_SeqDisplays::AddKinds()
{
    // Shared by the tests that differ in nothing but the display. Tests that need a further column
    // add both columns themselves.
    QTest::addColumn<bool>("bDefault");
    QTest::newRow("default") << true;
    QTest::newRow("custom") << false;
}

void tst_SeqDisplays::togglePauseTwiceGivesFullInterval_data()
{
    AddKinds();
}

void tst_SeqDisplays::togglePauseTwiceGivesFullInterval()
{
    QFETCH(bool, bDefault);
    QVERIFY(m_oSite.Start(QStringLiteral("1 2 3 4 5 6"), QString(), QStringLiteral("21 22")));
    EitherDisplay oEither(bDefault);
    // Two seconds, so the 1700 ms awaited below mean that about 300 ms have passed.
    oEither.Start(2);

    // Let part of the interval pass, then pause and resume. Coarse timers
    // may round by 5 %.
    QTRY_VERIFY_WITH_TIMEOUT(oEither.Display().RemainingTime() < 1700, 1000);
    RunSteps(oEither.Display(), QStringLiteral("S"));
    QVERIFY(oEither.Display().IsPaused());
    QVERIFY(!oEither.Display().IsTimerActive());
    RunSteps(oEither.Display(), QStringLiteral("S"));

    QVERIFY(!oEither.Display().IsPaused());
    QVERIFY(oEither.Display().IsTimerActive());
    // Resuming with the time that was left would give less than 1700. A full interval gives about
    // 2000, or 1900 with 5 % rounding, and the limit of 1800 leaves some room for the time the
    // checks take.
    const int nRemaining = oEither.Display().RemainingTime();
    QVERIFY2(nRemaining >= 1800, qPrintable(QString::number(nRemaining)));
}

void tst_SeqDisplays::pausedStepsKeepTimerStopped_data()
{
    AddKinds();
}

void tst_SeqDisplays::pausedStepsKeepTimerStopped()
{
    QFETCH(bool, bDefault);
    QVERIFY(m_oSite.Start(QStringLiteral("1 2 3 4 5 6 7 8"), QString(), QStringLiteral("21 22")));
    EitherDisplay oEither(bDefault);
    oEither.Start(5);
    // Steps by hand still work during a pause: Start(), "N" and "P" make three entries. Eight
    // channels on four windows give two pages, so the default display really has another page to
    // show.
    RunSteps(oEither.Display(), QStringLiteral("S N P"));

    QCOMPARE(oEither.lstShown.size(), 3);
    QVERIFY(oEither.Display().IsPaused());
    QVERIFY(!oEither.Display().IsTimerActive());
}

void tst_SeqDisplays::intervalBelowOneSecondCountsAsOne_data()
{
    QTest::addColumn<bool>("bDefault");
    QTest::addColumn<int>("nInterval");
    QTest::newRow("default 0") << true << 0;
    // Negative intervals are raised to one second just like 0.
    QTest::newRow("default -3") << true << -3;
    QTest::newRow("custom 0") << false << 0;
}

void tst_SeqDisplays::intervalBelowOneSecondCountsAsOne()
{
    QFETCH(bool, bDefault);
    QFETCH(int, nInterval);
    QVERIFY(m_oSite.Start(QStringLiteral("1 2 3 4 5 6"), QString(), QStringLiteral("21 22")));
    EitherDisplay oEither(bDefault);
    oEither.Start(nInterval);

    // A zero interval would replay pages on every pass of the event loop.
    QCoreApplication::processEvents();
    // A timer with a zero interval would have fired during these passes and added entries to the
    // one from Start().
    QCoreApplication::processEvents();
    QCOMPARE(oEither.lstShown.size(), 1);
    const int nRemaining = oEither.Display().RemainingTime();
    // One second lies between 950 and 1050 ms with 5 % rounding. The wider limits allow for the
    // time already spent.
    QVERIFY2(nRemaining > 900 && nRemaining <= 1100, qPrintable(QString::number(nRemaining)));
}

void tst_SeqDisplays::stopOnIdleOnlyLogs_data()
{
    AddKinds();
}

void tst_SeqDisplays::stopOnIdleOnlyLogs()
{
    QFETCH(bool, bDefault);
    QVERIFY(m_oSite.Start(QStringLiteral("1 2 3 4 5 6"), QString(), QStringLiteral("21 22")));
    EitherDisplay oEither(bDefault);

    svc_test::StartLogCapture();
    // The display was never started, yet Stop() must still write its line.
    oEither.Display().Stop();
    QVERIFY(HasLogLine(2, bDefault ? QStringLiteral("Stop default seq display")
                                   : QStringLiteral("Stop custom seq display")));
    // Steps and toggles of an idle display do nothing either.
    RunSteps(oEither.Display(), QStringLiteral("N P T S"));
    QVERIFY(oEither.lstShown.isEmpty());
    QVERIFY(!oEither.Display().IsRunning());
    // The toggle must not leave an idle display marked as paused.
    QVERIFY(!oEither.Display().IsPaused());
    QVERIFY(!oEither.Display().IsTimerActive());
}

void tst_SeqDisplays::stopEndsRunningDisplay_data()
{
    QTest::addColumn<bool>("bDefault");
    QTest::addColumn<QString>("strShown");
    // The entries come from the first Start(), the step "N" and the second Start(). Six channels
    // on four windows make the second page "5 6 1 2". The tick after Stop() must add nothing.
    QTest::newRow("default") << true << "1 2 3 4|5 6 1 2|1 2 3 4";
    QTest::newRow("custom") << false << "21|22|21";
}

void tst_SeqDisplays::stopEndsRunningDisplay()
{
    QFETCH(bool, bDefault);
    QFETCH(QString, strShown);
    QVERIFY(m_oSite.Start(QStringLiteral("1 2 3 4 5 6"), QString(), QStringLiteral("21 22")));
    EitherDisplay oEither(bDefault);
    oEither.Start(5);
    // Leaves the display on its second page or view and paused, two states that the new start must
    // not take over.
    RunSteps(oEither.Display(), QStringLiteral("N S"));
    oEither.Display().Stop();
    // Stands for a tick that still arrives after Stop(). It may neither show anything nor start
    // the timer again.
    RunSteps(oEither.Display(), QStringLiteral("T"));
    QVERIFY(!oEither.Display().IsTimerActive());
    // A new start begins again at the first page or view, not paused.
    oEither.Start(5);

    QCOMPARE(oEither.lstShown.join(QLatin1Char('|')), strShown);
    QVERIFY(oEither.Display().IsRunning());
    QVERIFY(!oEither.Display().IsPaused());
    QVERIFY(oEither.Display().IsTimerActive());
}

// The timers need an application object, but no widgets are created, so a QCoreApplication is
// enough.
QTEST_GUILESS_MAIN(tst_SeqDisplays)
#include "tst_seqdisplays.moc"
