// The latest alarms: the cap of 300 and the coalesced refresh with alarms
// from a foreign thread, the notifier's copies, the level filter, check all
// with filtered rows, acknowledgement paths and the sound switch.

#include "alarm/alarm_levelcheck.h"
#include "alarm/alarmrecord_confirmdlg.h"
#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_latest.h"
#include "alarm/alarmrecord_model.h"
#include "alarm/alarmrecord_view.h"
#include "alarm/history/alarmrecord_history.h"
#include "alarm/history/alarmrecord_server.h"
#include "framework/csubject.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/inputs/mulitlineedit.h"

#include "alarm_test_util.h"
#include "tests/wall/page/modal_answer.h"
#include "svc/settings/beans_settings.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace alarm_test;

namespace {

// Checks the list of latest alarms and the page around it, with alarms that come from the demo
// service or are handed in directly through OnAlarmReport() and Update(). An alarm first enters
// the held list, Alarms(); a refresh, coalesced by a timer, then brings it into the shown rows and
// the model. The alarm subject passes the news on to its observers, and NotifierProbe records
// copies of it while it is attached, which is for its own lifetime. A probe sees just what is sent
// after its creation, so tests create it right before the steps they judge.
class NotifierProbe : public IObserver<CAlarmBean>
{
public:
    NotifierProbe() { GetAlarmSubject()->Attach(this); }
    ~NotifierProbe() override { GetAlarmSubject()->Detach(this); }
    void Update(CAlarmBean* pAlarm) override { lst << *pAlarm; }
    QList<CAlarmBean> lst;
};

} // namespace

class tst_AlarmRecordLatest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_oService.Start()); }
    void cleanupTestCase() { m_oService.Stop(); }

    void capAndCoalescedRefreshFromAForeignThread()
    {
        AlarmRecordLatest oList;
        oList.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oList));
        NotifierProbe probe;
        const int nRefreshes = oList.RefreshCount();
        // 310 alarms from a library-like thread, through the observer.
        QThread* pThread = QThread::create([&oList] {
            for (qint64 i = 1; i <= 310; ++i) {
                // The alarm lives for one pass of the loop, while the list handles it later on the
                // GUI thread, so Update() has to take its own copy before it returns.
                CAlarmBean a = Alarm(i);
                static_cast<IObserver<CAlarmBean>&>(oList).Update(&a);
            }
        });
        pThread->start();
        // Waiting here blocks the GUI thread without running its event loop, so the queued alarms
        // are handled only in the QTRY_COMPARE below.
        QVERIFY(pThread->wait(10000));
        delete pThread;
        QTRY_COMPARE(probe.lst.size(), 310);
        QCOMPARE(oList.Alarms().size(), 300);
        // The newest alarm comes first. With ids 1 to 310 and a cap of 300 the ten oldest fall
        // out, which leaves 310 down to 11.
        QCOMPARE(oList.Alarms().first().lAlarmId, qint64(310));
        QCOMPARE(oList.Alarms().last().lAlarmId, qint64(11));
        // The count sent along is the size of the held list after the alarm was added: 1 for the
        // first, 300 for the 300th, and still 300 for the 310th, as the cap has been reached by
        // then.
        QCOMPARE(probe.lst.at(0).nAlarmCount, 1);
        QCOMPARE(probe.lst.at(299).nAlarmCount, 300);
        QCOMPARE(probe.lst.last().nAlarmCount, 300);
        QCOMPARE(probe.lst.last().lAlarmId, qint64(310));
        // One refresh is waiting, none has run yet.
        QVERIFY(oList.RefreshTimer()->isActive());
        QCOMPARE(oList.RefreshTimer()->interval(), 1000);
        // This holds only while less than the timer's 1000 ms have passed since the first alarm
        // was handled, so no slow step or wait belongs between the delivery and these checks.
        QCOMPARE(oList.RefreshCount(), nRefreshes);
        QVERIFY(oList.ShownAlarms().isEmpty());
        // The refresh is run by hand instead of waiting for the timer. It also has to stop the
        // timer, or a second, needless refresh would follow.
        oList.OnRefreshAllDelay();
        QCOMPARE(oList.RefreshCount(), nRefreshes + 1);
        QCOMPARE(oList.Model()->rowCount(), 300);
        QCOMPARE(oList.Model()->index(0, 1).data().toString(),
                 QString::fromStdString(Alarm(310).strAlarmTime));
        QVERIFY(!oList.RefreshTimer()->isActive());
    }

    void hiddenListCatchesUpWhenShown()
    {
        AlarmRecordLatest oList;
        for (qint64 i = 1; i <= 3; ++i)
            oList.OnAlarmReport(Alarm(i));
        // A hidden list keeps the alarms but starts no timer and leaves the model empty. show()
        // then fills the model before it returns, so no event loop is needed for the checks after
        // it.
        QVERIFY(!oList.RefreshTimer()->isActive());
        QCOMPARE(oList.Model()->rowCount(), 0);
        oList.show();
        QCOMPARE(oList.Model()->rowCount(), 3);
        QCOMPARE(oList.ShownAlarms().first().lAlarmId, qint64(3));
    }

    void levelFilterAndCheckAll()
    {
        AlarmRecordLatest oList;
        oList.show();
        for (qint64 i = 1; i <= 10; ++i)
            oList.OnAlarmReport(Alarm(i, int(i % 5)));
        oList.OnRefreshAllDelay();
        // Levels 0 and 4 off: "Select All" goes off, their rows hide.
        oList.LevelCheck(0)->setChecked(false);
        oList.LevelCheck(4)->setChecked(false);
        // The slot is called once both boxes are set, so the rows are hidden for the final choice
        // of levels.
        oList.OnSelectLevel();
        QVERIFY(!oList.CheckAll()->isChecked());
        int nHidden = 0;
        for (int r = 0; r < oList.Model()->rowCount(); ++r) {
            const int nLevel = oList.ShownAlarms().at(r).nLevel;
            QCOMPARE(oList.View()->isRowHidden(r), nLevel == 0 || nLevel == 4);
            nHidden += oList.View()->isRowHidden(r) ? 1 : 0;
        }
        // Ten alarms with level i % 5 make two of each level. Levels 0 and 4 hide ids 5, 10, 4 and
        // 9, so four rows are hidden and six stay visible.
        QCOMPARE(nHidden, 4);
        // The header's check column: the visible rows, then none.
        oList.onLateViewHeaderClicked(0);
        QCOMPARE(oList.Model()->CheckedCount(), 6);
        for (qint64 lId : oList.Model()->CheckedIds()) {
            // The alarms were built with level id % 5, so the level can be worked out from the id
            // alone, without looking up the row.
            const int nLevel = int(lId % 5);
            QVERIFY(nLevel != 0 && nLevel != 4);
        }
        oList.onLateViewHeaderClicked(0);
        // The header click toggles: with all visible rows checked it clears them, and the next
        // click checks the same six again.
        QCOMPARE(oList.Model()->CheckedCount(), 0);
        oList.onLateViewHeaderClicked(0);
        QCOMPARE(oList.Model()->CheckedCount(), 6);
        // The same row checked twice counts once.
        int nVisible = 0;
        // Ends within the table because six rows are known to be visible. The row it finds was
        // already checked by the header click, so both setData() calls repeat a state and the
        // count has to stay at 6.
        while (oList.View()->isRowHidden(nVisible))
            ++nVisible;
        oList.Model()->setData(oList.Model()->index(nVisible, 0), Qt::Checked, Qt::CheckStateRole);
        oList.Model()->setData(oList.Model()->index(nVisible, 0), Qt::Checked, Qt::CheckStateRole);
        QCOMPARE(oList.Model()->CheckedCount(), 6);
        // "Select All" brings every level back.
        oList.CheckAll()->setChecked(true);
        oList.OnSelectLevelAll();
        for (int r = 0; r < oList.Model()->rowCount(); ++r)
            QVERIFY(!oList.View()->isRowHidden(r));
    }

    void acknowledgeNothingCheckedShowsNotice()
    {
        AlarmRecordLatest oList;
        oList.OnAlarmReport(Alarm(1));
        NoticeLog log;
        // No dialog is expected. The answer is armed all the same, so that one that did open would
        // be rejected and counted by Shown() instead of blocking the test in its modal loop.
        ModalAnswer answer("AlarmRecordConfirmDlg", [](QDialog* pDlg) { pDlg->reject(); });
        oList.latestConfirmBtn_slot();
        QCoreApplication::processEvents();
        QCOMPARE(answer.Shown(), 0);
        QCOMPARE(log.lstText, QStringList{QStringLiteral("Please select at least one record.")});
        // Kind 1 marks this notice, unlike the kind 0 that the dialog's own tests expect for a
        // failed call.
        QCOMPARE(log.lstKind, QList<int>{1});
    }

    void acknowledgeCheckedRemovesThem()
    {
        AlarmRecordLatest oList;
        oList.show();
        QList<qint64> lstIds;
        for (int i = 0; i < 3; ++i) {
            svc_test::AlarmSpec spec;
            spec.lSourceId = kA1;
            qint64 lId = 0;
            // These alarms are raised in the service, not built with Alarm(), because the
            // acknowledgement has to find them stored there.
            QCOMPARE(svc_test::FireAlarm(spec, &lId), 0);
            lstIds << lId;
        }
        QTRY_COMPARE(oList.Alarms().size(), 3);
        oList.OnRefreshAllDelay();
        // Created after the three arrivals, so that it records just what the acknowledgement
        // sends.
        NotifierProbe probe;
        // Check the two older ones, then acknowledge with a remark.
        for (int r = 0; r < 3; ++r) {
            // Rows are picked by id and not by position, so the choice does not depend on how the
            // list is sorted.
            if (oList.ShownAlarms().at(r).lAlarmId != lstIds.last())
                oList.Model()->setData(oList.Model()->index(r, 0), Qt::Checked, Qt::CheckStateRole);
        }
        ModalAnswer answer("AlarmRecordConfirmDlg", [](QDialog* pDlg) {
            auto* pConfirm = static_cast<AlarmRecordConfirmDlg*>(pDlg);
            pConfirm->DescriptionEdit()->setPlainText(QStringLiteral("patrol sent"));
            pConfirm->OkButton()->click();
        });
        // Returns after the dialog has been answered and closed, so the results can be checked at
        // once.
        oList.latestConfirmBtn_slot();
        QCOMPARE(answer.Shown(), 1);
        QCOMPARE(oList.Alarms().size(), 1);
        QCOMPARE(oList.Alarms().first().lAlarmId, lstIds.last());
        QCOMPARE(oList.Model()->CheckedCount(), 0);
        // Two alarms leave but one message is sent: the newest alarm left, with the new count of
        // 1.
        QCOMPARE(probe.lst.size(), 1);
        QCOMPARE(probe.lst.first().lAlarmId, lstIds.last());
        QCOMPARE(probe.lst.first().nAlarmCount, 1);
        CAlarmBean oStored;
        QCOMPARE(CServiceManager::GetInstance()->AlarmGetElement(lstIds.first(), oStored), 0);
        QVERIFY(oStored.bConfirmed);
        QCOMPARE(oStored.strConfirmUser, std::string("admin"));
        QCOMPARE(oStored.strConfirmDesc, std::string("patrol sent"));

        // The last one by double click: the notifier then gets an empty record.
        ModalAnswer again("AlarmRecordConfirmDlg",
                          [](QDialog* pDlg) { static_cast<AlarmRecordConfirmDlg*>(pDlg)->OkButton()->click(); });
        oList.doubleClickedLatest_slot(oList.Model()->index(0, 2));
        QCOMPARE(again.Shown(), 1);
        QVERIFY(oList.Alarms().isEmpty());
        QCOMPARE(probe.lst.last().lAlarmId, qint64(0));
        QCOMPARE(probe.lst.last().nAlarmCount, 0);
    }

    // Acknowledged elsewhere (the pop-up view, the history): the alarm
    // leaves the list and the notifier gets the newest one left, or none.
    void acknowledgedElsewhereLeaves()
    {
        AlarmRecordLatest oList;
        oList.show();
        qint64 lOld = 0, lNew = 0;
        svc_test::AlarmSpec spec;
        spec.lSourceId = kA1;
        QCOMPARE(svc_test::FireAlarm(spec, &lOld), 0);
        QCOMPARE(svc_test::FireAlarm(spec, &lNew), 0);
        QTRY_COMPARE(oList.Alarms().size(), 2);
        NotifierProbe probe;
        std::list<qint64> lstIds{lNew};
        // Goes straight to the service, past the list and its dialog. The list learns of it
        // through an event, hence the QTRY checks.
        QCOMPARE(CServiceManager::GetInstance()->AlarmCheck(lstIds, ""), 0);
        QTRY_COMPARE(oList.Alarms().size(), 1);
        // Compared without a wait: the shown rows agree with the held list as soon as the alarm
        // has left it.
        QCOMPARE(oList.ShownAlarms().size(), 1);
        QCOMPARE(probe.lst.size(), 1);
        QCOMPARE(probe.lst.last().lAlarmId, lOld);
        QCOMPARE(probe.lst.last().nAlarmCount, 1);
        lstIds = {lOld};
        QCOMPARE(CServiceManager::GetInstance()->AlarmCheck(lstIds, ""), 0);
        QTRY_VERIFY(oList.Alarms().isEmpty());
        QCOMPARE(probe.lst.size(), 2);
        QCOMPARE(probe.lst.last().lAlarmId, qint64(0));
        QCOMPARE(probe.lst.last().nAlarmCount, 0);
        // An id it does not hold changes nothing.
        oList.OnAlarmChecked(lOld);
        // No message may be sent for an unknown id, or observers would be told of a change that
        // did not happen.
        QCOMPARE(probe.lst.size(), 2);
    }

    void rejectedAcknowledgementKeepsTheList()
    {
        AlarmRecordLatest oList;
        oList.show();
        // An alarm that exists in the list alone is enough here, since the dialog is cancelled
        // before anything is acknowledged.
        oList.OnAlarmReport(Alarm(77));
        oList.OnRefreshAllDelay();
        ModalAnswer answer("AlarmRecordConfirmDlg",
                           [](QDialog* pDlg) { static_cast<AlarmRecordConfirmDlg*>(pDlg)->CancelButton()->click(); });
        oList.doubleClickedLatest_slot(oList.Model()->index(0, 1));
        QCOMPARE(answer.Shown(), 1);
        QCOMPARE(oList.Alarms().size(), 1);
    }

    void soundSwitchFollowsTheService()
    {
        AlarmRecordLatest oList;
        QVERIFY(oList.IsSoundOn());
        oList.OnClickAlarmSound();
        // The look changes only when the service reports the new state.
        QTRY_VERIFY(!oList.IsSoundOn());
        QTRY_VERIFY(oList.SoundButton()->styleSheet().contains(QStringLiteral("sound_off_normal")));
        CAlarmParam oParam;
        CServiceManager::GetInstance()->GetSysConfig(SYSCFG_ALARM, oParam);
        // The service has stored the new state, so the button's look and the setting agree.
        QCOMPARE(oParam.bEnableSound, 0);
        oList.OnClickAlarmSound();
        QTRY_VERIFY(oList.IsSoundOn());
    }

    void pageResetAndTabs()
    {
        AlarmRecordForm oPage;
        AlarmRecordLatest* pList = oPage.GetLatestForm();
        pList->OnAlarmReport(Alarm(5));
        pList->LevelCheck(1)->setChecked(false);
        pList->OnSelectLevel();
        oPage.InitPage();
        // InitPage() undoes both changes made above: the alarm is dropped, and all five levels are
        // selected again although level 1 had been switched off.
        QVERIFY(pList->Alarms().isEmpty());
        QVERIFY(pList->CheckAll()->isChecked());
        QCOMPARE(pList->Model()->Levels().size(), 5);
        QCOMPARE(oPage.GetTabWidget()->currentIndex(), 0);
        oPage.SetCurrentTab(2);
        QCOMPARE(oPage.GetTabWidget()->currentIndex(), 0);
        // The link box: only the operator's later changes reach the page.
        QSignalSpy spy(&oPage, &AlarmRecordForm::sigShowAlarmLive);
        QVERIFY(pList->LinkViewCheck()->isChecked());
        pList->LinkViewCheck()->setChecked(false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toBool(), false);
    }

    // The history tabs are built when first shown (or asked for), each once,
    // in their own tab; the page opens on the latest alarms without them.
    void historyTabsBuiltWhenShown()
    {
        AlarmRecordForm oPage;
        QTabWidget* pTabs = oPage.GetTabWidget();
        QCOMPARE(pTabs->count(), 3);
        QCOMPARE(pTabs->tabText(1), AlarmRecordForm::tr("Device History Alarm"));
        QCOMPARE(pTabs->tabText(2), AlarmRecordForm::tr("System History Alarm"));
        oPage.InitPage();
        oPage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oPage));
        // Searched with findChildren() because GetHistoryForm() and GetServerForm() would build
        // the form that must not exist yet.
        QVERIFY(pTabs->widget(1)->findChildren<AlarmRecordHistory*>().isEmpty());
        QVERIFY(pTabs->widget(2)->findChildren<AlarmRecordServer*>().isEmpty());
        pTabs->setCurrentIndex(2);
        const QList<AlarmRecordServer*> lstServer = pTabs->widget(2)->findChildren<AlarmRecordServer*>();
        QCOMPARE(lstServer.size(), 1);
        QTRY_VERIFY(lstServer.first()->isVisible());
        QVERIFY(pTabs->widget(1)->findChildren<AlarmRecordHistory*>().isEmpty());
        AlarmRecordHistory* pHistory = oPage.GetHistoryForm();
        QVERIFY(pHistory);
        // Asked for while the system tab is in front, the device history is still built inside its
        // own tab, and selecting that tab later shows this same object.
        QCOMPARE(pHistory->parentWidget(), pTabs->widget(1));
        pTabs->setCurrentIndex(1);
        QTRY_VERIFY(pHistory->isVisible());
        QCOMPARE(oPage.GetHistoryForm(), pHistory);
        QCOMPARE(oPage.GetServerForm(), lstServer.first());
        QCOMPARE(pTabs->widget(1)->findChildren<AlarmRecordHistory*>().size(), 1);
        oPage.InitPage();
        QCOMPARE(pTabs->currentIndex(), 0);
    }

    // Alarms still queued from a library thread when the shown list with
    // checked rows is destroyed: the copies go with the queue, and the table
    // closing with the list reads no freed rows (sanitizer build).
    void destroyedWithAlarmsQueued()
    {
        // On the heap, so that the list can be destroyed in the middle of the test while its
        // alarms are still queued.
        auto* pList = new AlarmRecordLatest;
        pList->show();
        QVERIFY(QTest::qWaitForWindowExposed(pList));
        pList->OnAlarmReport(Alarm(1));
        pList->OnAlarmReport(Alarm(2));
        pList->OnRefreshAllDelay();
        QCOMPARE(pList->Model()->rowCount(), 2);
        pList->Model()->setData(pList->Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        QScopedPointer<QThread> pThread(QThread::create([pList] {
            for (qint64 i = 3; i <= 5; ++i) {
                CAlarmBean a = Alarm(i);
                static_cast<IObserver<CAlarmBean>*>(pList)->Update(&a);
            }
        }));
        pThread->start();
        QVERIFY(pThread->wait(10000));
        // Still 2: the thread has handed over ids 3 to 5, but the GUI thread has not run its event
        // loop since.
        QCOMPARE(pList->Alarms().size(), 2);
        delete pList;
        NotifierProbe probe;
        // Delivers whatever is still posted. An alarm that had outlived its list would reach the
        // probe here.
        QCoreApplication::sendPostedEvents();
        QVERIFY(probe.lst.isEmpty());
    }

private:
    // One service for the whole run, so what a test stores or switches is still there for the
    // tests after it. That is why the sound test turns the sound on again at its end.
    DemoService m_oService;
};

QTEST_MAIN(tst_AlarmRecordLatest)
#include "tst_alarmrecord_latest.moc"
