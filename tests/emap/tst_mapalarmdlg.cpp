// The map alarm pop-up: ten lines whatever the number of alarms, the
// newest first, a refresh that does not grow the text, no polling while
// hidden or closed, and the refresh back on show.
#include "alarm/alarmrecord_form.h"
#include "app/home/map_hooks_install.h"
#include "emap/mapalarmdlg.h"

#include "emap_test_util.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

using namespace emap_test;

namespace {

// Raises alarms on cameras of a shared Site and reads back what the pop-up writes in its text
// document, one string per text block. The tests on the text place a spot for their camera, fire
// the alarms, hand the spot to the dialog and call setAlarmTxt themselves, so they need not wait
// for a refresh. The Site and its map live from initTestCase to cleanupTestCase. For the order by
// time, a replaced service clock sets when each alarm is raised.
QStringList textLines(MapAlarmDlg& oDlg)
{
    QStringList lst;
    for (QTextBlock b = oDlg.AlarmText()->document()->begin(); b.isValid(); b = b.next())
        lst << b.text();
    return lst;
}

} // namespace

class tst_MapAlarmDlg : public QObject
{
    Q_OBJECT
private:
    Site* m_pSite = nullptr;
    qint64 m_lMap = -1;

private slots:
    void initTestCase()
    {
        // The dialog gets its words for the alarm types through this hook, so it has to be in
        // place before lines() compares them.
        MapHooksInstall::Install();
        m_pSite = new Site();
        QVERIFY(m_pSite->IsOk());
        m_lMap = m_pSite->AddMap(0, "Alarms", m_pSite->AddPicture(400, 300));
        QVERIFY(m_lMap > 0);
    }
    void cleanupTestCase() { delete m_pSite; }

    void lines_data()
    {
        QTest::addColumn<CHN_ID>("channel");
        QTest::addColumn<int>("alarms");
        QTest::addColumn<int>("filled");
        // Each row has a camera of its own, here and in newestByTime_data (1 to 7 together), as
        // alarms stay in the shared Site and would add to another row's count.
        QTest::newRow("none") << Camera(1) << 0 << 0;
        QTest::newRow("3 alarms") << Camera(2) << 3 << 3;
        QTest::newRow("12 alarms") << Camera(3) << 12 << 10;
    }
    void lines()
    {
        QFETCH(CHN_ID, channel);
        QFETCH(int, alarms);
        QFETCH(int, filled);
        const qint64 lSpot = m_pSite->AddSpot(m_lMap, channel, 0, 0);
        QVERIFY(lSpot > 0);
        for (int i = 0; i < alarms; ++i)
            QCOMPARE(m_pSite->FireAlarm(channel), 0);
        std::list<qint64> lstIds;
        CServiceManager::GetInstance()->EmapGetRelatedAlarm(lSpot, lstIds);
        // All 12 alarms of the last row come back from the service; the cut to ten lines is the
        // dialog's own.
        QCOMPARE(int(lstIds.size()), alarms);

        MapAlarmDlg oDlg;
        oDlg.SetPointId(lSpot);
        oDlg.setAlarmTxt();
        QStringList lst = textLines(oDlg);
        QCOMPARE(lst.size(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(lst[i].isEmpty(), i >= filled);
        if (filled > 0) {
            CAlarmBean oNewest;
            QCOMPARE(CServiceManager::GetInstance()->AlarmGetElement(lstIds.front(), oNewest), 0);
            QVERIFY2(lst[0].startsWith(QString::fromStdString(oNewest.strAlarmTime) + QStringLiteral("  ")),
                     qPrintable(lst[0]));
            QVERIFY(lst[0].length() > int(oNewest.strAlarmTime.size()) + 2);
            // The type in the alarm records' words, through the map's hook.
            QCOMPARE(lst[0], QString::fromStdString(oNewest.strAlarmTime) + QStringLiteral("  ")
                                 + AlarmRecordForm::GetAlarmTypeText(false, oNewest.nAlarmType, oNewest.nSubType));
        }
        // Refreshing again shows the same ten lines.
        oDlg.setAlarmTxt();
        QCOMPARE(textLines(oDlg), lst);
    }

    // The newest alarm by its time heads the list, whatever order the
    // alarms were stored in; within one second the later stored.
    void newestByTime_data()
    {
        QTest::addColumn<CHN_ID>("channel");
        QTest::addColumn<QList<int>>("offsets"); // seconds after the base time, in the order raised
        QTest::addColumn<int>("newest");          // index of the alarm that must head the list
        // Eleven alarms, one more than there are lines, with the latest stored first: a list of
        // the last ten stored would drop it.
        QTest::newRow("latest raised first") << Camera(4) << (QList<int>{60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) << 0;
        QTest::newRow("latest raised in between") << Camera(5) << (QList<int>{0, 5, 0, 59, 1, 1, 1, 1, 1, 1, 1, 1}) << 3;
        QTest::newRow("latest raised last") << Camera(6) << (QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 60}) << 10;
        QTest::newRow("one second") << Camera(7) << (QList<int>{0, 0, 0}) << 2;
    }
    void newestByTime()
    {
        QFETCH(CHN_ID, channel);
        QFETCH(QList<int>, offsets);
        QFETCH(int, newest);
        const qint64 lSpot = m_pSite->AddSpot(m_lMap, channel, 0, 0);
        QVERIFY(lSpot > 0);
        const N_TIME_T lBase = 1767225600; // 2026-01-01 00:00:00 UTC
        N_TIME_T lNow = lBase;
        // The lambda holds a reference to the local lNow, so this clock must be taken out before
        // the function returns.
        svc_test::SetClock([&lNow] { return lNow; });
        QList<qint64> lstRaised;
        for (int nOffset : offsets) {
            lNow = lBase + nOffset;
            qint64 lAlarm = -1;
            const int nRet = m_pSite->FireAlarm(channel, ALARM_TYPE_MOTION_START, &lAlarm);
            // QCOMPARE returns from the function when it fails, so the clock is reset ahead of it;
            // otherwise the clock would go on reading lNow after its lifetime.
            if (nRet != 0)
                svc_test::SetClock(nullptr);
            QCOMPARE(nRet, 0);
            lstRaised << lAlarm;
        }
        svc_test::SetClock(nullptr);
        std::list<qint64> lstIds;
        CServiceManager::GetInstance()->EmapGetRelatedAlarm(lSpot, lstIds);
        QCOMPARE(int(lstIds.size()), offsets.size());
        // With offsets 0, 5, 0, 59, 1 and so on, the alarm at index 3 must be in front; with three
        // equal times it is the last stored, index 2.
        QCOMPARE(lstIds.front(), lstRaised[newest]);

        CAlarmBean oNewest;
        QCOMPARE(CServiceManager::GetInstance()->AlarmGetElement(lstRaised[newest], oNewest), 0);
        MapAlarmDlg oDlg;
        oDlg.SetPointId(lSpot);
        oDlg.setAlarmTxt();
        const QStringList lst = textLines(oDlg);
        QVERIFY2(lst[0].startsWith(QString::fromStdString(oNewest.strAlarmTime) + QStringLiteral("  ")),
                 qPrintable(lst[0]));
        // each line no newer than the one above it
        for (int i = 1; i < lst.size() && !lst[i].isEmpty(); ++i)
            QVERIFY2(lst[i].left(19) <= lst[i - 1].left(19), qPrintable(lst[i - 1] + QLatin1String(" / ") + lst[i]));
    }

    void pollingFollowsVisibility()
    {
        MapAlarmDlg oDlg;
        oDlg.show();
        oDlg.SetPointId(12345);
        QVERIFY(oDlg.IsRefreshing());
        oDlg.hide();
        QVERIFY(!oDlg.IsRefreshing());
        oDlg.show();
        QVERIFY(oDlg.IsRefreshing());
        oDlg.close();
        QVERIFY(!oDlg.IsRefreshing());
        // Refreshing can also be started without show(): the dialog is still closed here.
        oDlg.StartRefresh();
        QVERIFY(oDlg.IsRefreshing());
    }
};

QTEST_MAIN(tst_MapAlarmDlg)
#include "tst_mapalarmdlg.moc"
