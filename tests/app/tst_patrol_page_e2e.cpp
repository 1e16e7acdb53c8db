// The sequence page reached from the home page after a real login to the
// demo installation, in a real X server (xvfb-run); with WC_SHOT_DIR set it
// saves the page, the sequence dialog and the plan dialog as seq_page.png,
// seq_dialog.png and seq_plan.png.
#include "app/frame/customform.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "framework/tableviewex.h"
#include "sequence/patrol_dlg.h"
#include "sequence/patrol_form.h"
#include "sequence/patrol_list.h"
#include "sequence/patrol_model.h"
#include "sequence/patrol_plancheckpanel.h"
#include "sequence/patrol_plandlg.h"
#include "sequence/patrol_planlist.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/treemodel.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/module_btn.h"

#include "app_test_env.h"
#include "dialog_login.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

// Each test function gets the main window through MainWindow(), so none relies on an earlier one
// having logged in. The service and its data are shared, though: a sequence or scene added by one
// stays for the next.
class tst_PatrolPageE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void adminReachesSequencePage();
    void sequenceDialogShot();
    void planDialogShot();

private:
    // The shown main window, the administrator logged in.
    Frame* MainWindow() { return app_test::ShownMainWindow(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")); }
};

void tst_PatrolPageE2e::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_PatrolPageE2e::cleanupTestCase()
{
    // The dialog is null when the program did not start. The logout comes before the service is
    // taken down.
    if (m_pDlg)
        m_pDlg->Logout(true);
    CServiceManager::GetInstance()->CleanupService();
}

void tst_PatrolPageE2e::adminReachesSequencePage()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);

    // The home page offers the module; its tile is the way in.
    auto* pHome = qobject_cast<CustomForm*>(pFrame->GetPage(TAB_PAGE_HOME));
    QVERIFY(pHome);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_PATROL), 1);
    // The home page may show no tile for the module, in which case the null pointer leads to the
    // call the tile would make.
    QAbstractButton* pTile = app_test::HomeTile(pFrame, PAGE_BTN_PATROL);
    if (pTile)
        pTile->click();
    else
        pFrame->showTab_slot(PAGE_BTN_PATROL);   // the tile's own route
    auto* pPage = qobject_cast<PatrolForm*>(pFrame->GetPage(TAB_PAGE_PATROL));
    QVERIFY(pPage);
    QTRY_COMPARE(pFrame->GetTabWidget()->GetCurrentPage(), int(TAB_PAGE_PATROL));
    QTRY_VERIFY(pPage->isVisible());
    // It lists the demo's sequences and follows a change made elsewhere.
    QCOMPARE(pPage->Patrols().size(), 3);
    // The sequence is added through the service and not on the page, so the count can go from 3 to
    // 4 only if the page follows the change by itself.
    CPatrolBean p;
    p.strName = "Added while open";
    p.nInterval = 15;
    CPatrolRes r;
    r.lChnId = MakeChnId(1, 101);
    p.vecRes = {r};
    QCOMPARE(CServiceManager::GetInstance()->PatrolAddElement(p), 0);
    QTRY_COMPARE(pPage->Patrols().size(), 4);
    // The shot directory is empty unless pictures were asked for; the second row is ticked just
    // for the picture.
    if (!m_strShots.isEmpty()) {
        pPage->Model()->setData(pPage->Model()->index(1, 0), Qt::Checked, Qt::CheckStateRole);
        QVERIFY(app_test::SaveWindowShot(pFrame, m_strShots, QStringLiteral("seq_page.png")));
    }
}

void tst_PatrolPageE2e::sequenceDialogShot()
{
    QVERIFY(MainWindow());
    std::list<CPatrolBean> all;
    QCOMPARE(CServiceManager::GetInstance()->PatrolQueryElement(all, 1), 0);
    // The dialog is given a pointer into the list, so the list has to outlive it; declared
    // earlier, it is destroyed later.
    PatrolDlg dlg(&all.front(), m_pDlg->GetFrame());
    QVERIFY(dlg.List()->Items().size() >= 2);
    if (!m_strShots.isEmpty())
        QVERIFY(app_test::SaveWindowShot(&dlg, m_strShots, QStringLiteral("seq_dialog.png")));
}

void tst_PatrolPageE2e::planDialogShot()
{
    QVERIFY(MainWindow());
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CVideoWallInfo> walls;
    QCOMPARE(pSvc->VideoWallGetList(walls), 0);
    const qint64 lWall = walls.front().lWallId;
    // Five scenes are added to the first wall. The picker is expected to show exactly 5 rows
    // below, which holds only while the demo wall has no scenes of its own.
    for (const char* name : {"1 Morning", "2 Noon", "3 Evening", "4 Night", "5 Weekend"}) {
        CVideoWallSceneInfo s;
        s.m_strName = name;
        QCOMPARE(pSvc->VideoWallAddScene(lWall, s), 0);
    }
    // The dialog is never run modally: the test sets its fields and calls its slots directly, so
    // no helper is needed to close it.
    PatrolPlanDlg dlg(nullptr, lWall, nullptr, m_pDlg->GetFrame());
    dlg.NameEdit()->setText(QStringLiteral("Shift plan"));
    dlg.PlanRadio()->click();
    TreeModel* pModel = dlg.Picker()->Model();
    QCOMPARE(pModel->rowCount(), 5);
    // Four of the five scenes are ticked, so a list of 4 shows that Add takes the ticked ones and
    // not the whole picker.
    for (int i = 0; i < 4; ++i)
        pModel->setData(pModel->index(i, 0), Qt::Checked, Qt::CheckStateRole);
    dlg.on_btnAdd_clicked();
    QCOMPARE(dlg.List()->RowCount(), 4);
    if (!m_strShots.isEmpty())
        QVERIFY(app_test::SaveWindowShot(&dlg, m_strShots, QStringLiteral("seq_plan.png")));
}

QTEST_MAIN(tst_PatrolPageE2e)
#include "tst_patrol_page_e2e.moc"
