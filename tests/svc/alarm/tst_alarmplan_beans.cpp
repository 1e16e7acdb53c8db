// The records of alarm plans: defaults, copies that keep the service's
// fields, destruction through the base, source equality and the actions'
// text form in the store.

#include "svc/alarm/alarmplanstore.h"
#include "svc/alarm/beans_alarm.h"

#include <QtTest>

#include <memory>

// Checks the plain records behind alarm plans without starting a service: what a new one holds,
// what a copy and an assignment carry over, how it is deleted through its base, when two sources
// count as equal, and whether a rule's actions survive the way to text and back. Each test makes
// its own records, so their order does not matter.
class tst_AlarmPlanBeans : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const CLinkLiveBean live;
        const CLinkPresetBean preset;
        const CLinkSwitchBean out;
        // The casts give the three addresses one common type; without them the braced list would
        // have no single element type to loop over.
        for (const CLinkActBean* p : {static_cast<const CLinkActBean*>(&live), static_cast<const CLinkActBean*>(&preset),
                                      static_cast<const CLinkActBean*>(&out)}) {
            QCOMPARE(p->m_lKey1, qint64(-1));
            QCOMPARE(p->m_lKey2, qint64(-1));
            QCOMPARE(p->m_lKey3, qint64(-1));
            QCOMPARE(p->m_nValue, 0);
            QVERIFY(p->m_strText.empty());
        }
        QCOMPARE(live.m_lChnId, qint64(0));
        QCOMPARE(live.m_nPlayTime, 30);
        QCOMPARE(preset.m_nPresetNo, 0);
        QVERIFY(preset.m_strPresetText.empty());
        QCOMPARE(out.m_nSwitchValue, -1);
        const CAlarmLinkRule rule;
        QCOMPARE(rule.m_lRuleId, qint64(-1));
        QVERIFY(rule.m_lstLinkLive.empty() && rule.m_lstLinkPreset.empty() && rule.m_lstLinkSwitch.empty()
                && rule.m_lstLinkWall.empty());
        QVERIFY(!rule.m_bLinkAlarmSrc);
    }

    void copiesKeepTheServicesFields()
    {
        CLinkPresetBean preset;
        // The keys and text of the base are set along with the preset's own text, so a copy
        // constructor that handled only its own class's fields would fail here.
        preset.m_lKey1 = 11;
        preset.m_lKey2 = 12;
        preset.m_lKey3 = 13;
        preset.m_nValue = 7;
        preset.m_strText = "base";
        preset.m_strPresetText = "own";
        const CLinkPresetBean copy(preset);
        QCOMPARE(copy.m_lKey3, qint64(13));
        QCOMPARE(copy.m_strText, std::string("base"));
        QCOMPARE(copy.m_strPresetText, std::string("own"));
        CLinkSwitchBean out;
        out.m_nSwitchValue = 3;
        out.m_strSwitchText = "siren";
        CLinkSwitchBean assigned;
        // Assigns to an object that already exists, which uses operator= and not the copy
        // constructor tested above.
        assigned = out;
        QCOMPARE(assigned.m_nSwitchValue, 3);
        QCOMPARE(assigned.m_strSwitchText, std::string("siren"));
    }

    // Under the sanitizer script a leak of the derived text shows here.
    void deleteThroughTheBase()
    {
        std::unique_ptr<CLinkActBean> p(new CLinkSwitchBean);
        // 200 characters are too many for a string's built-in buffer, so the text takes heap
        // memory that is freed only when the derived destructor runs.
        static_cast<CLinkSwitchBean*>(p.get())->m_strSwitchText = std::string(200, 'x');
        p.reset(new CLinkPresetBean);
        static_cast<CLinkPresetBean*>(p.get())->m_strPresetText = std::string(200, 'y');
        p.reset();
        QVERIFY(!p);
    }

    void sourceEquality_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("subType");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << 701 << 3 << qint64(42) << true;
        QTest::newRow("other type") << 801 << 3 << qint64(42) << false;
        QTest::newRow("other sub-type") << 701 << 4 << qint64(42) << false;
        // The id is 4294967338, whose low 32 bits are 42: a comparison cut down to 32 bits would
        // call the two equal.
        QTest::newRow("other id") << 701 << 3 << (qint64(1) << 32 | 42) << false;
    }

    void sourceEquality()
    {
        QFETCH(int, type);
        QFETCH(int, subType);
        QFETCH(qint64, id);
        QFETCH(bool, equal);
        CAlarmSrcBean a, b;
        a.nAlarmType = 701;
        a.nSubType = 3;
        a.lSrcId = 42;
        b.nAlarmType = type;
        b.nSubType = subType;
        b.lSrcId = id;
        QCOMPARE(a == b, equal);
        QCOMPARE(a != b, !equal);
    }

    void actionsTextRoundTrip()
    {
        CAlarmLinkRule rule;
        CLinkLiveBean live;
        live.m_lChnId = (qint64(3) << 32) | 101;
        live.m_nPlayTime = -1;
        live.m_lKey2 = 0x7fffffffffffLL;
        rule.m_lstLinkLive.push_back(live);
        CLinkWallBean wall;
        // 4294967301 would shrink to 5 in 32 bits. Like the channel id and the key above, it shows
        // that the text keeps values beyond 32 bits whole.
        wall.m_nTaskId = 0x100000005LL;
        wall.m_nPlayTime = 60;
        rule.m_lstLinkWall.push_back(wall);
        CAlarmLinkRule back;
        QVERIFY(CAlarmPlanStore::ActsFromText(CAlarmPlanStore::ActsToText(rule), back));
        QCOMPARE(back.m_lstLinkLive.front().m_lChnId, live.m_lChnId);
        QCOMPARE(back.m_lstLinkLive.front().m_nPlayTime, -1);
        QCOMPARE(back.m_lstLinkLive.front().m_lKey2, 0x7fffffffffffLL);
        QCOMPARE(back.m_lstLinkWall.front().m_nTaskId, 0x100000005LL);
        QVERIFY(!CAlarmPlanStore::ActsFromText(QStringLiteral("not json"), back));
    }
};

QTEST_APPLESS_MAIN(tst_AlarmPlanBeans)
#include "tst_alarmplan_beans.moc"
