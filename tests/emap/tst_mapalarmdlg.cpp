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
        oDlg.StartRefresh();
        QVERIFY(oDlg.IsRefreshing());
    }
};

QTEST_MAIN(tst_MapAlarmDlg)
#include "tst_mapalarmdlg.moc"
