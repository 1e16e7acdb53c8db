/*
 * Drives the scene plan page as a bare widget and reads its labels and table back, with neither
 * canvas nor control panel involved. The service is started once, gets three scenes for wall 1,
 * and its scene list is read into m_scenes, from which the plan tests take their scene ids and
 * expected names. Each test builds its own page, so label texts and table columns do not carry
 * over, while the service and the scene list do. The plan tests set the wall id before they hand
 * over the plan.
 */
#include "wall/page/wall_ctrlsceneplan.h"

#include "sequence/patrol_planlist.h"
#include "svc/servicemanager.h"
#include "svc/wall/beans_wall.h"

#include "tests/demo_service.h"

#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// The scene plan page of the wall control panel.
class tst_WallCtrlScenePlan : public QObject
{
    Q_OBJECT

private:
    // The value label of a caption row (0 plan, 1 sequencing, 2 interval,
    // 3 scene): every label carries the same style name, so find them by
    // their order in the form.
    static QList<QLabel*> Labels(WallCtrlScenePlan& page)
    {
        // Captions and values alternate in the list, so the value of row r is at 2 * r + 1: the
        // interval, row 2, is labels[5] and the current scene, row 3, is labels[7].
        return page.findChildren<QLabel*>(QStringLiteral("ScenePlanlabel"));
    }
    static QTableWidget* Table(WallCtrlScenePlan& page)
    {
        return page.findChild<QTableWidget*>(QStringLiteral("WallScenePlanTableWidget"));
    }
    static QStringList Column(QTableWidget* pTable, int nCol)
    {
        // A cell without an item becomes an empty string, so the list has one entry per row and a
        // missing item fails the comparison instead of crashing the test.
        QStringList lst;
        for (int r = 0; r < pTable->rowCount(); ++r)
            lst << (pTable->item(r, nCol) ? pTable->item(r, nCol)->text() : QString());
        return lst;
    }

    // Removed from disk with the test object, after cleanupTestCase() has dropped the service that
    // was started on it.
    QTemporaryDir m_dir;
    std::list<CVideoWallSceneInfo> m_scenes;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void freshPage();
    void intervalPlan();
    void timetableThenInterval();
    void sceneName_data();
    void sceneName();
};

void tst_WallCtrlScenePlan::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(demo_service::StartOnDemoSite(m_dir.path()), 0);
    // No scene id is set here; the ids the plans need are read back with the list below.
    for (const char* name : {"Scene One", "Scene Two", "Scene Three"}) {
        CVideoWallSceneInfo scene;
        scene.m_lWallId = 1;
        scene.m_strName = name;
        QCOMPARE(CServiceManager::GetInstance()->VideoWallAddScene(1, scene), 0);
    }
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetSceneList(1, m_scenes), 0);
    // A lower bound, so scenes the wall already has do no harm.
    QVERIFY(m_scenes.size() >= 3);
}

void tst_WallCtrlScenePlan::cleanupTestCase()
{
    demo_service::Drop();
}

void tst_WallCtrlScenePlan::freshPage()
{
    WallCtrlScenePlan page;
    const QList<QLabel*> labels = Labels(page);
    QCOMPARE(labels.size(), 8);
    QStringList captions, values;
    for (int i = 0; i < labels.size(); i += 2) {
        captions << labels[i]->text();
        values << labels[i + 1]->text();
    }
    QCOMPARE(captions, (QStringList{"Current Plan:", "Sequence By:", "Interval:", "Current Scene:"}));
    QCOMPARE(values, (QStringList{"", "", "", ""}));
    QVERIFY(page.findChild<QFrame*>(QStringLiteral("FrameCtrlScenePlan")));
    QVERIFY(page.findChild<QWidget*>(QStringLiteral("WidgitCtrlScenePlan")));
    QTableWidget* pTable = Table(page);
    QVERIFY(pTable);
    QCOMPARE(pTable->rowCount(), 0);
    // No check-box column: the name column is the only one.
    QCOMPARE(pTable->columnCount(), 1);
    QCOMPARE(pTable->horizontalHeaderItem(0)->text(), QStringLiteral("Scene Name"));
}

void tst_WallCtrlScenePlan::intervalPlan()
{
    WallCtrlScenePlan page;
    page.SetWallId(1);
    CPatrolPlanInfo plan;
    // The three escaped bytes are one character in UTF-8, so a page that converted the name as
    // Latin-1 would show three and fail.
    plan.strPlanName = "Morning \xe6\x97\xa9";
    plan.nPlanMode = PLAN_MODE_INTERVAL;
    plan.intervalInfo.nInterval = 30;
    // Scenes go in backwards, so the table passes only if it follows the order of the plan's ids
    // and not that of the service's list.
    for (auto it = m_scenes.rbegin(); it != m_scenes.rend(); ++it)
        plan.intervalInfo.lstResId.push_back(it->m_lSceneId);
    page.SetPlanInfo(plan);
    const QList<QLabel*> labels = Labels(page);
    QCOMPARE(labels[1]->text(), QString::fromUtf8("Morning \xe6\x97\xa9"));
    QCOMPARE(page.PlanName(), QString::fromUtf8("Morning \xe6\x97\xa9"));
    QCOMPARE(labels[3]->text(), QStringLiteral("Interval"));
    QCOMPARE(labels[5]->text(), QStringLiteral("30s"));
    QStringList expected;
    for (auto it = m_scenes.rbegin(); it != m_scenes.rend(); ++it)
        expected << QString::fromStdString(it->m_strName);
    QCOMPARE(Column(Table(page), 0), expected);
}

void tst_WallCtrlScenePlan::timetableThenInterval()
{
    WallCtrlScenePlan page;
    // isVisible() is false for each child of a page that is not shown, so without this the hidden
    // checks would prove nothing and the later visible ones would fail.
    page.show();
    page.SetWallId(1);
    page.SetCurSceneName(QStringLiteral("Scene A"));
    CPatrolPlanInfo plan;
    plan.strPlanName = "Day";
    plan.nPlanMode = PLAN_MODE_24H;
    for (const char* t : {"08:00:00", "20:00:00"}) {
        CPatrolTimeTableInfo e;
        // Both entries name the same scene, so the table must keep one row per time and not merge
        // equal scenes.
        e.lResId = m_scenes.front().m_lSceneId;
        e.strStartTime = t;
        plan.timeTableInfo.lstTimeTable.push_back(e);
    }
    page.SetPlanInfo(plan);
    QList<QLabel*> labels = Labels(page);
    QCOMPARE(labels[3]->text(), QStringLiteral("24H Plan"));
    QVERIFY(!labels[4]->isVisible());
    QVERIFY(!labels[5]->isVisible());
    QTableWidget* pTable = Table(page);
    QCOMPARE(pTable->columnCount(), 2);
    // Times as text, not as editors.
    QCOMPARE(Column(pTable, 1), (QStringList{"08:00:00", "20:00:00"}));
    QVERIFY(!pTable->cellWidget(0, 1));

    CPatrolPlanInfo interval;
    // nPlanMode is left at its default, which has to be the interval mode for the checks below to
    // hold.
    interval.strPlanName = "Loop";
    interval.intervalInfo.nInterval = 45;
    interval.intervalInfo.lstResId.push_back(m_scenes.front().m_lSceneId);
    page.SetPlanInfo(interval);
    // The label and table pointers were taken before the second plan, so the page has to update
    // its widgets in place and not rebuild them.
    QVERIFY(labels[4]->isVisible());
    QVERIFY(labels[5]->isVisible());
    QCOMPARE(labels[5]->text(), QStringLiteral("45s"));
    QCOMPARE(pTable->columnCount(), 1);
    QCOMPARE(Column(pTable, 0), QStringList{QString::fromStdString(m_scenes.front().m_strName)});
    // The scene name stays until it is set again.
    QCOMPARE(labels[7]->text(), QStringLiteral("Scene A"));
}

void tst_WallCtrlScenePlan::sceneName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("a name") << "Scene 2";
    QTest::newRow("empty") << QString();
}

void tst_WallCtrlScenePlan::sceneName()
{
    QFETCH(QString, name);
    WallCtrlScenePlan page;
    // A new page already shows an empty scene name, so the "empty" row proves something only after
    // another name was set.
    page.SetCurSceneName(QStringLiteral("before"));
    page.SetCurSceneName(name);
    QCOMPARE(Labels(page)[7]->text(), name);
}

QTEST_MAIN(tst_WallCtrlScenePlan)
#include "tst_wall_ctrlsceneplan.moc"
