// The alarm pop-up view: alarms from group 4, repeated reports ignored, 300
// at most, one coalesced refresh that plays the linked channels with their
// whole 64-bit ids, play times counted down by the tick (not while the view
// waits to pop up), the live view lock, and the map location of a channel or
// a device alarm.

#include "alarm/alarm_viewwidget.h"
#include "framework/tableviewex.h"
#include "framework/widget_title.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "widgets/buttons/customcheck.h"

#include "alarm_test_util.h"
#include "tests/stays_still.h"
#include "svc/video/video_testseam.h"

#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace alarm_test;

namespace {

const CHN_ID kA3 = MakeChnId(3, 101);

QList<CLinkLiveBean> links(const QList<QPair<CHN_ID, int>>& lst)
{
    QList<CLinkLiveBean> out;
    for (const auto& p : lst) {
        CLinkLiveBean b;
        b.m_lChnId = p.first;
        b.m_nPlayTime = p.second;
        out << b;
    }
    return out;
}

CHN_ID paneChannel(AlarmViewWidget& oView, int nPane)
{
    VideoPlay* pPane = oView.VideoGrid()->GetPane(nPane);
    return pPane ? pPane->GetPlayStatus().lChnId : -1;
}

} // namespace

class tst_AlarmViewWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_oService.Start()); }
    void cleanupTestCase() { m_oService.Stop(); }

    void alarmFromTheServicePopsUp()
    {
        AlarmViewWidget oView(5);
        QSignalSpy spyShow(&oView, &AlarmViewWidget::show_alarm_view);
        svc_test::AlarmSpec spec;
        spec.lSourceId = kA1;
        qint64 lId = 0;
        QCOMPARE(svc_test::FireAlarm(spec, &lId), 0);
        QTRY_COMPARE(oView.Alarms().size(), 1);
        QCOMPARE(spyShow.count(), 1);
        QCOMPARE(oView.Alarms().first().lAlarmId, lId);
        QCOMPARE(oView.CurrentAlarm().lAlarmId, lId);
        QVERIFY(oView.IsRefreshPending());
        oView.OnRefresh();
        // Channel ids stay whole: cut to 32 bits they would name the device.
        QCOMPARE(oView.LinkedChannels(), (QList<CHN_ID>{kA1, kA2}));
        QCOMPARE(oView.PlayTimes(), (QList<int>{30, 20}));
        QTRY_COMPARE(paneChannel(oView, 0), kA1);
        QTRY_COMPARE(paneChannel(oView, 1), kA2);
        QCOMPARE(oView.LinkTable()->model()->index(0, 1).data().toString(), QStringLiteral("A Entrance"));
        QCOMPARE(oView.LinkTable()->model()->index(1, 0).data().toInt(), 2);
    }

    void repeatsIgnoredAndCapped()
    {
        AlarmViewWidget oView(5);
        const QList<CLinkLiveBean> lst = links({{kA1, 30}});
        oView.AddAlarm(Alarm(1), lst);
        oView.AddAlarm(Alarm(1), lst);
        QCOMPARE(oView.Alarms().size(), 1);
        for (qint64 i = 2; i <= 305; ++i)
            oView.AddAlarm(Alarm(i), lst);
        QCOMPARE(oView.Alarms().size(), 300);
        QCOMPARE(oView.Alarms().first().lAlarmId, qint64(305));
        QCOMPARE(oView.Alarms().last().lAlarmId, qint64(6));
        // The one dropped can come again; the burst is one refresh.
        oView.AddAlarm(Alarm(1), lst);
        QCOMPARE(oView.Alarms().first().lAlarmId, qint64(1));
        QVERIFY(oView.IsRefreshPending());
        oView.OnRefresh();
        QVERIFY(!oView.IsRefreshPending());
    }

    void playTimesRunDown()
    {
        AlarmViewWidget oView(5);
        oView.AddAlarm(Alarm(1), links({{kA1, 3}, {kA2, 1}, {kA3, 0}}));
        oView.OnRefresh();
        QTRY_COMPARE(paneChannel(oView, 2), kA3);
        QVERIFY(oView.Tick()->isActive());
        oView.OnTimeout();
        QTRY_COMPARE(paneChannel(oView, 0), kA1);
        QTRY_VERIFY(paneChannel(oView, 1) <= 0);
        oView.OnTimeout();
        oView.OnTimeout();
        QTRY_VERIFY(paneChannel(oView, 0) <= 0);
        // A play time of 0 never runs out; the tick stops after the longest.
        QTRY_COMPARE(paneChannel(oView, 2), kA3);
        QVERIFY(!oView.Tick()->isActive());
        QCOMPARE(oView.Elapsed(), 0);
    }

    void lockedViewKeepsPlaying()
    {
        AlarmViewWidget oView(5);
        oView.AddAlarm(Alarm(1), links({{kA1, 2}}));
        oView.OnRefresh();
        oView.LockViewCheck()->setChecked(true);
        QVERIFY(!oView.IsAutoMode());
        QVERIFY(!oView.Tick()->isActive());
        oView.AddAlarm(Alarm(2), links({{kA3, 30}}));
        oView.OnRefresh();
        QCOMPARE(oView.Alarms().size(), 2);
        QCOMPARE(oView.CurrentAlarm().lAlarmId, qint64(1));
        QTRY_COMPARE(paneChannel(oView, 0), kA1);
        oView.OnTimeout();
        oView.OnTimeout();
        QTRY_COMPARE(paneChannel(oView, 0), kA1);
        // Choosing an alarm plays it even while locked.
        oView.RefreshWindow(oView.AlarmTable()->model()->index(0, 0));
        QCOMPARE(oView.CurrentAlarm().lAlarmId, qint64(2));
        QTRY_COMPARE(paneChannel(oView, 0), kA3);
    }

    void hiddenByTheMainWindowDoesNotRefresh()
    {
        AlarmViewWidget oView(5);
        oView.m_bShowView = false;
        oView.AddAlarm(Alarm(1), links({{kA1, 30}}));
        QCOMPARE(oView.Alarms().size(), 1);
        QVERIFY(!oView.IsRefreshPending());
    }

    void locateOnMap()
    {
        AlarmViewWidget oView(5);
        QSignalSpy spy(&oView, &AlarmViewWidget::locate_chn_on_map);
        oView.on_btnGotoMap_clicked();
        QCOMPARE(spy.count(), 0);
        oView.AddAlarm(Alarm(1, 0, ALARM_TYPE_MOTION_START, kA3), links({{kA3, 30}}));
        oView.on_btnGotoMap_clicked();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toLongLong(), qint64(kA3));
        NoticeLog log;
        oView.AddAlarm(Alarm(2, 0, ALARM_TYPE_DEVICE_OFFLINE, 101), {});
        oView.on_btnGotoMap_clicked();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(log.lstText, QStringList{QStringLiteral("Cannot locate device on map.")});
    }

    // A tool window that never takes the focus from the page below.
    void toolWindowWithoutActivation()
    {
        AlarmViewWidget oView(5);
        QVERIFY(oView.windowFlags() & Qt::Tool);
        QVERIFY((oView.windowFlags() & Qt::WindowType_Mask) != Qt::Dialog);
        QVERIFY(oView.testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(oView.focusPolicy(), Qt::NoFocus);
    }

    // Minimised, the frameless tool window folds to its title bar where it
    // was; its minimise button, a click on the bar or closing open it whole
    // again. A new alarm leaves it folded.
    void minimiseFoldsToTheTitleBar()
    {
        AlarmViewWidget oView(5);
        oView.SetBusyCheck([] { return false; });
        oView.move(40, 30);
        oView.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oView));
        const QRect rcWhole = oView.geometry();
        QPushButton* pMin = oView.Title()->GetMinBtn();
        QVERIFY(pMin && pMin->isVisible());
        QVERIFY(pMin != oView.Title()->GetMaxBtn());

        auto fold = [&] {
            pMin->click();
            QVERIFY(oView.IsCollapsed());
            QVERIFY(oView.isVisible());
            QVERIFY(!oView.VideoGrid()->isVisible());
            QCOMPARE(oView.geometry().topLeft(), rcWhole.topLeft());
            QCOMPARE(oView.height(), oView.Title()->height() + 2);
            QVERIFY(oView.width() < rcWhole.width());
        };
        auto isWhole = [&] {
            return !oView.IsCollapsed() && oView.VideoGrid()->isVisible() && oView.geometry() == rcWhole;
        };

        fold();
        pMin->click();
        QVERIFY(isWhole());

        fold();
        QTest::mouseClick(oView.Title(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 12));
        QTRY_VERIFY(isWhole());

        fold();
        QSignalSpy spyShow(&oView, &AlarmViewWidget::show_alarm_view);
        oView.RequestPopUp();
        QCOMPARE(spyShow.count(), 0);
        QVERIFY(oView.IsCollapsed());
        QVERIFY(!oView.VideoGrid()->isVisible());
        pMin->click();
        QVERIFY(isWhole());

        fold();
        QMetaObject::invokeMethod(oView.Title(), "closeWdtSig");
        QVERIFY(oView.isHidden());
        QVERIFY(!oView.IsCollapsed());
        QCOMPARE(oView.geometry(), rcWhole);
    }

    // While a button is down (a click or drag on the page) the view waits.
    void waitsWhileTheOperatorPresses()
    {
        AlarmViewWidget oView(5);
        bool bBusy = true;
        oView.SetBusyCheck([&bBusy] { return bBusy; });
        QSignalSpy spyShow(&oView, &AlarmViewWidget::show_alarm_view);
        svc_test::AlarmSpec spec;
        spec.lSourceId = kA1;
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        QTRY_COMPARE(oView.Alarms().size(), 1);
        test_wait::StaysStill(3 * AlarmViewWidget::kPopUpRetryMs);
        QCOMPARE(spyShow.count(), 0);
        bBusy = false;
        QTRY_COMPARE(spyShow.count(), 1);
    }

    // Held back from popping up (by a press, or a modal dialog such as a
    // running import), nobody sees the linked video: its play times wait,
    // and run whole from when the view pops up.
    void playTimesWaitWhileHeldBack()
    {
        AlarmViewWidget oView(5);
        bool bBusy = true;
        oView.SetBusyCheck([&bBusy] { return bBusy; });
        QSignalSpy spyShow(&oView, &AlarmViewWidget::show_alarm_view);
        // The seconds are counted by hand.
        oView.Tick()->setInterval(3600 * 1000);
        svc_test::AlarmSpec spec;
        spec.lSourceId = kA1;
        for (const CLinkLiveBean& oLink : links({{kA1, 2}, {kA2, 1}}))
            spec.lstLive.push_back(oLink);
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        QTRY_COMPARE(oView.Alarms().size(), 1);
        QTRY_COMPARE(paneChannel(oView, 0), kA1);
        QTRY_COMPARE(paneChannel(oView, 1), kA2);
        for (int i = 0; i < 5; ++i)
            oView.OnTimeout();
        QCOMPARE(oView.Elapsed(), 0);
        QVERIFY(test_wait::StaysStill([&] { return paneChannel(oView, 0) == kA1 && paneChannel(oView, 1) == kA2; },
                                      3 * AlarmViewWidget::kPopUpRetryMs));
        QCOMPARE(spyShow.count(), 0);
        bBusy = false;
        QTRY_COMPARE(spyShow.count(), 1);
        oView.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oView));
        // Then the plan's times: the second pane after 1 s, the first after 2.
        oView.OnTimeout();
        QTRY_VERIFY(paneChannel(oView, 1) <= 0);
        QCOMPARE(paneChannel(oView, 0), kA1);
        oView.OnTimeout();
        QTRY_VERIFY(paneChannel(oView, 0) <= 0);
    }

    // The next alarm of a plan whose play times have just stopped its panes
    // plays them again, also before the panes have heard of their stop.
    void nextAlarmPlaysAfterThePlayTimesEnd()
    {
        AlarmViewWidget oView(5);
        oView.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oView));
        oView.Tick()->setInterval(3600 * 1000);
        const QList<CLinkLiveBean> lstLinks = links({{kA1, 2}, {kA2, 2}});
        oView.AddAlarm(Alarm(1), lstLinks);
        QTRY_COMPARE(paneChannel(oView, 0), kA1);
        QTRY_COMPARE(paneChannel(oView, 1), kA2);
        const N_HWND arrWnd[] = {oView.VideoGrid()->GetPane(0)->GetHwnd(), oView.VideoGrid()->GetPane(1)->GetHwnd()};
        svc_test::ClearCallJournal();
        // The play times end; in the same turn the next alarm comes.
        oView.OnTimeout();
        oView.OnTimeout();
        oView.AddAlarm(Alarm(2), lstLinks);
        oView.OnRefresh();
        QCOMPARE(oView.CurrentAlarm().lAlarmId, qint64(2));
        // Each pane is stopped, then plays its channel again.
        for (N_HWND hWnd : arrWnd) {
            const QString strWnd = QString::number(reinterpret_cast<quintptr>(hWnd));
            const QString strStop = QLatin1String("AvStopPlay ") + strWnd;
            const QString strPlay = QLatin1String("AvPlayLive ") + strWnd;
            QTRY_VERIFY(svc_test::CallJournal().lastIndexOf(strPlay) > svc_test::CallJournal().indexOf(strStop));
        }
        for (int i = 0; i < 2; ++i) {
            CPlayStatusBean oStatus;
            QTRY_VERIFY(svc_test::SessionState(arrWnd[i], oStatus) && oStatus.lChnId == lstLinks.at(i).m_lChnId);
            QTRY_COMPARE(paneChannel(oView, i), lstLinks.at(i).m_lChnId);
        }
        QCOMPARE(oView.Elapsed(), 0);
    }

    // The current alarm's own video plays at once, and an alarm without
    // video leaves nothing of the previous one.
    void currentAlarmsVideoAtOnce()
    {
        AlarmViewWidget oView(5);
        oView.AddAlarm(Alarm(1), links({{kA1, 30}}));
        QCOMPARE(oView.LinkedChannels(), QList<CHN_ID>{kA1});
        oView.OnRefresh();
        oView.AddAlarm(Alarm(2, 0, ALARM_TYPE_MOTION_START, kA3), links({{kA3, 30}}));
        QCOMPARE(oView.CurrentAlarm().lAlarmId, qint64(2));
        QCOMPARE(oView.LinkedChannels(), QList<CHN_ID>{kA3});
        QTRY_COMPARE(paneChannel(oView, 0), kA3);
        oView.OnRefresh();
        oView.AddAlarm(Alarm(3, 0, ALARM_TYPE_DEVICE_OFFLINE, 101), {});
        QVERIFY(oView.LinkedChannels().isEmpty());
        QTRY_VERIFY(paneChannel(oView, 0) <= 0);
        // A burst ends in one refresh that plays the newest.
        oView.OnRefresh();
        oView.AddAlarm(Alarm(4), links({{kA1, 30}}));
        oView.AddAlarm(Alarm(5), links({{kA2, 30}}));
        QCOMPARE(oView.LinkedChannels(), QList<CHN_ID>{kA1});
        oView.OnRefresh();
        QCOMPARE(oView.LinkedChannels(), QList<CHN_ID>{kA2});
    }

    // Acknowledged anywhere, an alarm leaves the view; the newest left
    // becomes current with its video.
    void acknowledgedAlarmsLeave()
    {
        AlarmViewWidget oView(5);
        svc_test::AlarmSpec spec;
        spec.lSourceId = kA1;
        qint64 lFirst = 0, lSecond = 0;
        QCOMPARE(svc_test::FireAlarm(spec, &lFirst), 0);
        spec.lSourceId = kA3;
        QCOMPARE(svc_test::FireAlarm(spec, &lSecond), 0);
        QTRY_COMPARE(oView.Alarms().size(), 2);
        QCOMPARE(oView.CurrentAlarm().lAlarmId, lSecond);
        std::list<qint64> lstIds{lSecond};
        QCOMPARE(CServiceManager::GetInstance()->AlarmCheck(lstIds, "seen"), 0);
        QTRY_COMPARE(oView.Alarms().size(), 1);
        QCOMPARE(oView.Alarms().first().lAlarmId, lFirst);
        QCOMPARE(oView.CurrentAlarm().lAlarmId, lFirst);
        QCOMPARE(oView.LinkedChannels().first(), kA1);

        // Its own button acknowledges the current one.
        std::list<qint64> lstAsked;
        oView.SetConfirmHandler([&lstAsked](const std::list<qint64>& lst) {
            lstAsked = lst;
            return CServiceManager::GetInstance()->AlarmCheck(lstAsked, "") == 0;
        });
        oView.ConfirmButton()->click();
        QCOMPARE(lstAsked, std::list<qint64>{lFirst});
        QVERIFY(oView.Alarms().isEmpty());
        QVERIFY(!(oView.CurrentAlarm().lAlarmId > 0));
        QVERIFY(oView.LinkedChannels().isEmpty());
        // Nothing current: a hint, no dialog.
        NoticeLog log;
        lstAsked.clear();
        oView.ConfirmButton()->click();
        QVERIFY(lstAsked.empty());
        QTRY_COMPARE(log.lstText, QStringList{QStringLiteral("Please select at least one record.")});
    }

    // Whatever the rate of alarms, the highlighted row is the alarm whose
    // channels the linked list and the panes show, and a click on a row
    // plays that row's alarm even when newer alarms came meanwhile.
    void highlightedRowOwnsTheLinkedChannels_data()
    {
        QTest::addColumn<bool>("bRefreshBetween");
        QTest::newRow("burst") << false;
        QTest::newRow("spaced") << true;
    }
    void highlightedRowOwnsTheLinkedChannels()
    {
        QFETCH(bool, bRefreshBetween);
        AlarmViewWidget oView(5);
        const CHN_ID lstChn[] = {kA1, kA2, kA3};
        auto check = [&oView, &lstChn](const char* pWhen) {
            const QModelIndexList lstSel = oView.AlarmTable()->selectionModel()->selectedRows();
            QVERIFY2(lstSel.size() == 1, pWhen);
            // The row as the operator reads it: its time tells the alarm.
            const QString strTime = lstSel.first().sibling(lstSel.first().row(), 2).data().toString();
            const qint64 lId = strTime.right(2).toLongLong();
            QVERIFY2(lId > 0, pWhen);
            QVERIFY2(oView.LinkedChannels() == QList<CHN_ID>{lstChn[lId % 3]}, pWhen);
        };
        for (qint64 i = 1; i <= 7; ++i) {
            oView.AddAlarm(Alarm(i), links({{lstChn[i % 3], 30}}));
            check("after an alarm");
            if (bRefreshBetween || i % 3 == 0) {
                oView.OnRefresh();
                check("after the refresh");
            }
        }
        oView.OnRefresh();
        check("at the end");
        QCOMPARE(oView.CurrentAlarm().lAlarmId, qint64(7));
        // Locked, with newer alarms coming in: a click plays the row as shown.
        oView.LockViewCheck()->setChecked(true);
        oView.AddAlarm(Alarm(8), links({{kA2, 30}}));
        oView.AddAlarm(Alarm(9), links({{kA3, 30}}));
        check("locked");
        const QModelIndex idxThird = oView.AlarmTable()->model()->index(2, 0);
        const qint64 lClicked = idxThird.sibling(2, 2).data().toString().right(2).toLongLong();
        QVERIFY(lClicked > 0 && lClicked != oView.CurrentAlarm().lAlarmId);
        oView.RefreshWindow(idxThird);
        QCOMPARE(oView.CurrentAlarm().lAlarmId, lClicked);
        check("after a click");
        QTRY_COMPARE(paneChannel(oView, 0), lstChn[lClicked % 3]);
    }

    // After a quiet second an alarm shows at once; within a burst the
    // table follows once a second, as long as alarms keep coming.
    void burstRefreshesOnceASecond()
    {
        AlarmViewWidget oView(5);
        oView.AddAlarm(Alarm(1), links({{kA1, 30}}));
        QCOMPARE(oView.ShownAlarms().size(), 1);
        QVERIFY(oView.IsRefreshPending());
        oView.AddAlarm(Alarm(2), links({{kA2, 30}}));
        oView.AddAlarm(Alarm(3), links({{kA3, 30}}));
        QCOMPARE(oView.ShownAlarms().size(), 1);
        QCOMPARE(oView.LinkedChannels(), QList<CHN_ID>{kA1});
        oView.OnRefreshDue();
        QCOMPARE(oView.ShownAlarms().size(), 3);
        QCOMPARE(oView.LinkedChannels(), QList<CHN_ID>{kA3});
        QVERIFY(oView.IsRefreshPending());
        oView.AddAlarm(Alarm(4), links({{kA1, 30}}));
        QCOMPARE(oView.ShownAlarms().size(), 3);
        oView.OnRefreshDue();
        QCOMPARE(oView.ShownAlarms().size(), 4);
        // A second without alarms: the next one shows at once.
        oView.OnRefreshDue();
        QVERIFY(!oView.IsRefreshPending());
        oView.AddAlarm(Alarm(5), links({{kA2, 30}}));
        QCOMPARE(oView.ShownAlarms().size(), 5);
        QCOMPARE(oView.LinkedChannels(), QList<CHN_ID>{kA2});
    }

    // Folded, nothing is seen and the play times wait; opened, they run on.
    void playTimesWaitWhileFolded()
    {
        AlarmViewWidget oView(5);
        oView.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oView));
        oView.AddAlarm(Alarm(1), links({{kA1, 2}}));
        QTRY_COMPARE(paneChannel(oView, 0), kA1);
        oView.OnTimeout();
        oView.Fold();
        for (int i = 0; i < 4; ++i)
            oView.OnTimeout();
        QCOMPARE(oView.Elapsed(), 1);
        QCOMPARE(paneChannel(oView, 0), kA1);
        oView.Expand();
        oView.OnTimeout();
        QTRY_VERIFY(paneChannel(oView, 0) <= 0);
    }

    // The operator's steps on the alarm: opened again from its folded bar,
    // the play times run whole from then; while the acknowledging dialog is
    // open they wait, and left without acknowledging they run whole again.
    void playTimesRunWholeAfterTheOperatorsSteps()
    {
        AlarmViewWidget oView(5);
        oView.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oView));
        // The seconds are counted by hand here, also while the panes start.
        oView.Tick()->setInterval(3600 * 1000);
        oView.AddAlarm(Alarm(1), links({{kA1, 3}, {kA2, 2}}));
        // both playing before the steps (each pane's play is answered apart)
        QTRY_COMPARE(paneChannel(oView, 0), kA1);
        QTRY_COMPARE(paneChannel(oView, 1), kA2);
        oView.OnTimeout();
        QCOMPARE(oView.Elapsed(), 1);
        oView.Fold();
        oView.Expand();
        QCOMPARE(oView.Elapsed(), 0);
        oView.OnTimeout();
        int nDuring = -1;
        oView.SetConfirmHandler([&](const std::list<qint64>&) {
            for (int i = 0; i < 5; ++i)
                oView.OnTimeout();
            nDuring = oView.Elapsed();
            return false;
        });
        oView.ConfirmButton()->click();
        QCOMPARE(nDuring, 1);
        QCOMPARE(oView.Elapsed(), 0);
        QCOMPARE(paneChannel(oView, 0), kA1);
        QCOMPARE(paneChannel(oView, 1), kA2);
        // Then the plan's times: the second pane after 2 s, the first after 3.
        oView.OnTimeout();
        oView.OnTimeout();
        QTRY_VERIFY(paneChannel(oView, 1) <= 0);
        QCOMPARE(paneChannel(oView, 0), kA1);
        oView.OnTimeout();
        QTRY_VERIFY(paneChannel(oView, 0) <= 0);
    }

    // Acknowledged to the last, the view closes.
    void closesWhenNothingIsLeft()
    {
        AlarmViewWidget oView(5);
        oView.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oView));
        QSignalSpy spyHidden(&oView, &AlarmViewWidget::sigHidden);
        oView.AddAlarm(Alarm(1), links({{kA1, 30}}));
        oView.AddAlarm(Alarm(2), links({{kA2, 30}}));
        oView.RemoveAlarms({2});
        QVERIFY(oView.isVisible());
        QCOMPARE(oView.LinkedChannels(), QList<CHN_ID>{kA1});
        oView.Fold();
        QVERIFY(oView.IsCollapsed());
        oView.RemoveAlarms({1});
        QVERIFY(oView.isHidden());
        QVERIFY(!oView.IsCollapsed());
        QVERIFY(oView.LinkedChannels().isEmpty());
        QCOMPARE(spyHidden.count(), 1);
        // Hidden, it does not fold (it would open folded).
        oView.Fold();
        QVERIFY(!oView.IsCollapsed());
    }

    // Without a session the view hears nothing, plays nothing and stays
    // hidden; the next session hears alarms again.
    void sessionEndStopsEverything()
    {
        AlarmViewWidget oView(5);
        oView.SetBusyCheck([] { return false; });
        QSignalSpy spyShow(&oView, &AlarmViewWidget::show_alarm_view);
        svc_test::AlarmSpec spec;
        spec.lSourceId = kA1;
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        QTRY_COMPARE(oView.Alarms().size(), 1);
        oView.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oView));
        QTRY_COMPARE(paneChannel(oView, 0), kA1);

        oView.SetActive(false);
        QVERIFY(oView.isHidden());
        QVERIFY(oView.Alarms().isEmpty());
        QVERIFY(oView.LinkedChannels().isEmpty());
        QTRY_VERIFY(paneChannel(oView, 0) <= 0);
        QVERIFY(!oView.Tick()->isActive());
        spyShow.clear();
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        test_wait::StaysStill(300);
        QVERIFY(oView.Alarms().isEmpty());
        QCOMPARE(spyShow.count(), 0);
        oView.RequestPopUp();
        QCOMPARE(spyShow.count(), 0);

        oView.SetActive(true);
        QCOMPARE(svc_test::FireAlarm(spec), 0);
        QTRY_COMPARE(oView.Alarms().size(), 1);
        QCOMPARE(spyShow.count(), 1);
        QTRY_COMPARE(paneChannel(oView, 0), kA1);
    }

    // A modal dialog of the program stays in front: the view comes when it
    // has closed; its own dialogs do not hold it back.
    void waitsForAModalDialog()
    {
        AlarmViewWidget oView(5);
        QSignalSpy spyShow(&oView, &AlarmViewWidget::show_alarm_view);
        QDialog oModal;
        oModal.setModal(true);
        oModal.show();
        QTRY_VERIFY(QApplication::activeModalWidget() == &oModal);
        oView.RequestPopUp();
        test_wait::StaysStill(3 * AlarmViewWidget::kPopUpRetryMs);
        QCOMPARE(spyShow.count(), 0);
        oModal.hide();
        QTRY_COMPARE(spyShow.count(), 1);
        spyShow.clear();
        QDialog oOwn(&oView);
        oOwn.setModal(true);
        oOwn.show();
        QTRY_VERIFY(QApplication::activeModalWidget() == &oOwn);
        oView.RequestPopUp();
        QCOMPARE(spyShow.count(), 1);
        oOwn.hide();
    }

private:
    DemoService m_oService;
};

QTEST_MAIN(tst_AlarmViewWidget)
#include "tst_alarm_viewwidget.moc"
