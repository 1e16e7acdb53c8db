// The recording schedule and operation log pages reached from the home page
// after a real login to the demo installation, in a real X server: the
// administrator draws a weekly schedule for a camera, saves it and copies it
// to another camera; the log page then lists these operations. With
// WC_SHOT_DIR set it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/h49 xvfb-run -a tst_recplan_e2e_xvfb

#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "framework/tableviewex.h"
#include "oplog/log_form.h"
#include "oplog/log_model.h"
#include "recplan/plan_grid.h"
#include "recplan/recplan_chnpanel.h"
#include "recplan/recplan_copypanel.h"
#include "recplan/recplan_copywatch.h"
#include "recplan/recplan_copyto.h"
#include "recplan/recplan_edit.h"
#include "recplan/recplan_form.h"
#include "recplan/recplan_tableviewex.h"
#include "recplan/recplan_timesection.h"
#include "recplan/template_dlg.h"
#include "recplan/timesection.h"
#include "svc/servicemanager.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/wall/page/modal_answer.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The schedule is drawn for camera A and copied to camera B.
const CHN_ID kChnA = MakeChnId(1, 101);
const CHN_ID kChnB = MakeChnId(2, 101);

} // namespace

// One program run and one login serve the whole class. Qt Test calls the slots in the order they
// are declared, and each builds on what the ones before left behind, so they can be neither
// reordered nor run singly.
class tst_RecPlanE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void opensScheduleFromHome();
    void drawsAndSavesWeek();
    void periodEditorSitsUnderTheBar();
    void copiesToAnotherCamera();
    void editsATemplate();
    void logListsTheOperations();

private:
    RecPlanForm* Page() const;
    // Presses on the bar of a row at the start of slot 'from' and drags to
    // slot 'to' (both included).
    void Draw(RecPlanTableViewEx* pGrid, int nRow, int nFrom, int nTo);

    // The week as the editor returned it in drawsAndSavesWeek. The stored plan and the copy on the
    // other camera are compared with it later.
    CPlanBean m_oDrawn;
};

void tst_RecPlanE2e::initTestCase()
{
    // A skip here leaves out all tests of the class.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_RecPlanE2e::cleanupTestCase()
{
    EndProgram();
}

// Looks the page up anew on each call; null before the login has made a frame, or when the tab
// doesn't hold a RecPlanForm.
RecPlanForm* tst_RecPlanE2e::Page() const
{
    Frame* pFrame = m_pDlg->GetFrame();
    return pFrame ? qobject_cast<RecPlanForm*>(pFrame->GetPage(TAB_PAGE_REC_PLAN)) : nullptr;
}

void tst_RecPlanE2e::Draw(RecPlanTableViewEx* pGrid, int nRow, int nFrom, int nTo)
{
    QWidget* pPort = pGrid->viewport();
    const int w0 = pGrid->columnWidth(0), w1 = pGrid->columnWidth(1);
    // Aims at the middle of a slot, so rounding can't end up in its neighbour: with a bar 960
    // pixels wide, slot 32 is 325 pixels from the left end of the bar.
    auto at = [&](int nSlot) {
        return QPoint(w0 + static_cast<int>((nSlot + 0.5) * w1 / 96.0), pGrid->rowViewportPosition(nRow) + 10);
    };
    // The first press makes the row current; the second draws.
    if (pGrid->CurrentRow() != nRow) {
        // Without this extra click the press below would merely select the row and the drag would
        // draw nothing.
        QTest::mouseClick(pPort, Qt::LeftButton, Qt::NoModifier, at(nFrom));
        QTRY_COMPARE(pGrid->CurrentRow(), nRow);
    }
    QTest::mousePress(pPort, Qt::LeftButton, Qt::NoModifier, at(nFrom));
    // Built by hand so that it carries the left button as held down. A single move jumps to the
    // last slot; the checks on Monday's periods show that the slots between are filled too.
    QMouseEvent move(QEvent::MouseMove, at(nTo), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pPort, &move);
    QTest::mouseRelease(pPort, Qt::LeftButton, Qt::NoModifier, at(nTo));
}

void tst_RecPlanE2e::opensScheduleFromHome()
{
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_REC_PLAN), 1);
    QVERIFY(app_test::OpenFromHome<RecPlanForm>(pFrame, PAGE_BTN_REC_PLAN, TAB_PAGE_REC_PLAN));
    TreeModel* pModel = Page()->Tree()->GetModel();
    // The cameras may reach the tree after the page has opened, so this waits for camera A.
    QTRY_VERIFY(pModel->FindItem(QVariant(kChnA), TREE_NODE_CAMERA));
    // Items in closed folders have no rectangle on screen; the next test needs one to click the
    // camera.
    Page()->Tree()->findChild<TreeViewEx*>()->expandAll();
}

void tst_RecPlanE2e::drawsAndSavesWeek()
{
    RecPlanForm* pPage = Page();
    QVERIFY(pPage);
    TreeModel* pModel = pPage->Tree()->GetModel();
    TreeViewEx* pTree = pPage->Tree()->findChild<TreeViewEx*>();
    TreeItem* pCam = pModel->FindItem(QVariant(kChnA), TREE_NODE_CAMERA);
    QVERIFY(pCam);
    // The camera is picked with a real click on its row, so the way from the tree's selection to
    // the page is covered as well.
    const QRect rc = pTree->visualRect(pModel->IndexOf(pCam));
    QVERIFY(rc.isValid());
    QTest::mouseClick(pTree->viewport(), Qt::LeftButton, Qt::NoModifier, rc.center());
    QTRY_COMPARE(pPage->CurrentCamera(), kChnA);
    // The demo cameras start without a plan: switch it on (the default
    // plan, all day), clear it and draw the week.
    auto* pEnable = pPage->findChild<CustomCheck*>(QStringLiteral("openCheckBox"));
    QVERIFY(pEnable && pEnable->isEnabled());
    // CustomCheck is a widget around a QCheckBox; the click has to go to the inner box.
    pEnable->findChild<QCheckBox*>()->click();
    QTRY_VERIFY(pEnable->isChecked());
    RecPlanEdit* pEdit = pPage->Editor();
    // The default plan covers all day, so anything drawn on it would merge into it and leave no
    // separate periods.
    pEdit->findChild<QPushButton*>(QStringLiteral("ClearBtn"))->click();
    RecPlanTableViewEx* pGrid = pEdit->Grid();
    QVERIFY(pGrid->IsEditable());
    // Monday to Friday 08:00 to 12:00 and 13:00 to 18:00, Saturday 09:00 to 13:00.
    for (int nRow = 0; nRow < 5; ++nRow) {
        // Slots are quarter hours and the last one is included: 32 starts at 08:00, and 47 ends at
        // 12:00. Likewise 52 to 71 is 13:00 to 18:00.
        Draw(pGrid, nRow, 32, 47);
        Draw(pGrid, nRow, 52, 71);
    }
    Draw(pGrid, 5, 36, 51);
    pEdit->GetPlan(m_oDrawn);
    // Days are numbered from Monday as 1, while the grid's rows start at 0: row 0 was drawn and
    // day 1 is read.
    const auto& monday = m_oDrawn.arrDayPlan[1].arrTimeSect;
    QCOMPARE(monday[0].strStartTime, std::string("08:00:00"));
    QCOMPARE(monday[0].strEndTime, std::string("12:00:00"));
    QCOMPARE(monday[1].strStartTime, std::string("13:00:00"));
    QCOMPARE(monday[1].strEndTime, std::string("18:00:00"));
    // Sunday, the row left undrawn, must still be empty after the clearing.
    QVERIFY(PlanGrid::IsEmpty(m_oDrawn.arrDayPlan[7].arrTimeSect[0]));
    Shot(m_pDlg->GetFrame(), QStringLiteral("recplan_1_week_drawn.png"));
    pPage->findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
    CLocalRecordPlanBean stored;
    // Asks the service directly after the click, so the save has to be finished when the button's
    // handler returns.
    QCOMPARE(CServiceManager::GetInstance()->CameraGetLocalRecordPlan(kChnA, stored), 0);
    QCOMPARE(stored.nEnable, 1);
    // Negating != asks for equal plans without needing an operator== for them.
    QVERIFY(!(stored.oPlan != m_oDrawn));
}

// The period row of the current day starts under its bar, not under the day
// names, and its periods stand apart.
void tst_RecPlanE2e::periodEditorSitsUnderTheBar()
{
    RecPlanTableViewEx* pGrid = Page()->Editor()->Grid();
    // Relies on the drawing test, which left a row current; the period row belongs to that row.
    QVERIFY(pGrid->CurrentRow() >= 0);
    RecPlanTimeSection* pEditor = pGrid->m_pTimeSection;
    QTRY_VERIFY(pEditor->isVisible());
    // Column 1 holds the bar. Its position is given in the viewport, while the editor's geometry
    // is compared in the grid's coordinates, hence the mapping.
    const int nBarLeft = pGrid->viewport()->mapTo(pGrid, QPoint(pGrid->columnViewportPosition(1), 0)).x();
    QVERIFY2(pEditor->geometry().left() >= nBarLeft,
             qPrintable(QStringLiteral("%1 < %2").arg(pEditor->geometry().left()).arg(nBarLeft)));
    for (int i = 1; i < 8; ++i) {
        const QRect rcPrev = pEditor->Period(i - 1)->geometry(), rc = pEditor->Period(i)->geometry();
        // QRect::right() is the last pixel inside, so more than 6 means at least six free pixels:
        // a period ending at 99 needs the next to start at 106 or later.
        QVERIFY2(rc.left() - rcPrev.right() > 6, qPrintable(QStringLiteral("period %1").arg(i)));
    }
    Shot(m_pDlg->GetFrame(), QStringLiteral("recplan_1b_period_row.png"));
}

void tst_RecPlanE2e::copiesToAnotherCamera()
{
    RecPlanForm* pPage = Page();
    QVERIFY(pPage);
    bool bAnswered = false;
    // Set up before the button is pressed: the dialog is modal, and the click doesn't return until
    // the dialog has been closed from in here.
    ModalAnswer answer("RecPlanCopyTo", [&](QDialog* pDlg) {
        auto* pCopy = qobject_cast<RecPlanCopyTo*>(pDlg);
        TreeModel* pModel = pCopy->Panel()->GetModel();
        QTRY_VERIFY(pModel->FindItem(QVariant(kChnB), TREE_NODE_CAMERA));
        TreeItem* pCam = pModel->FindItem(QVariant(kChnB), TREE_NODE_CAMERA);
        pModel->setData(pModel->IndexOf(pCam), Qt::Checked, Qt::CheckStateRole);
        pCopy->Panel()->findChild<TreeViewEx*>()->expandAll();
        Shot(pDlg, QStringLiteral("recplan_2_copy_to.png"));
        // Stays false if one of the checks above fails, since a failed check leaves the lambda
        // early; the test then fails after the dialog too.
        bAnswered = true;
        pDlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    pPage->findChild<QPushButton*>(QStringLiteral("btnFour"))->click();
    QTRY_VERIFY(bAnswered);
    // The copy runs in the background; the page shows its result.
    QTRY_VERIFY(!pPage->CopyWatch()->IsRunning());
    QTRY_COMPARE(pPage->CopyStatusText(), QStringLiteral("Copy To: Result: 1 succeeded, 0 failed."));
    Shot(m_pDlg->GetFrame(), QStringLiteral("recplan_3_copy_result.png"));
    CLocalRecordPlanBean copied;
    QCOMPARE(CServiceManager::GetInstance()->CameraGetLocalRecordPlan(kChnB, copied), 0);
    QCOMPARE(copied.nEnable, 1);
    // The copy is read from the service, so it is proved by what is stored and not by the message
    // alone.
    QVERIFY(!(copied.oPlan != m_oDrawn));
    // The other camera shows the copy when selected.
    pPage->Tree()->OnSetSelectChn(kChnB);
    // Runs the page's slot by name, as if the selection in the tree had changed.
    QMetaObject::invokeMethod(pPage, "OnSelChanged");
    QTRY_COMPARE(pPage->CurrentCamera(), kChnB);
    QVERIFY(!(pPage->LoadedPlan().oPlan != m_oDrawn));
    Shot(m_pDlg->GetFrame(), QStringLiteral("recplan_4_copied_camera.png"));
}

void tst_RecPlanE2e::editsATemplate()
{
    RecPlanForm* pPage = Page();
    QVERIFY(pPage);
    bool bAnswered = false;
    ModalAnswer answer("TemplateDlg", [&](QDialog* pDlg) {
        auto* pTpl = qobject_cast<TemplateDlg*>(pDlg);
        RecPlanEdit* pEdit = pTpl->Editor();
        pEdit->TemplateAction(2)->trigger();
        Shot(pDlg, QStringLiteral("recplan_5_template_workday.png"));
        // Template 3 gets a name and the nights of the weekend.
        pEdit->TemplateAction(3)->trigger();
        // Writes into the edited template directly instead of drawing, which is why the grid has
        // to be told to repaint before the picture is taken.
        pEdit->m_editTemplate.strTemplateName = "Weekend Nights";
        // Days 6 and 7 are Saturday and Sunday; day 0 would be the holiday schedule.
        for (int day : {6, 7}) {
            pEdit->m_editTemplate.oPlan.arrDayPlan[day].arrTimeSect[0].strStartTime = "20:00:00";
            pEdit->m_editTemplate.oPlan.arrDayPlan[day].arrTimeSect[0].strEndTime = "24:00:00";
        }
        pEdit->Grid()->viewport()->update();
        QVERIFY(pEdit->SaveTemplate());
        Shot(pDlg, QStringLiteral("recplan_6_template_saved.png"));
        bAnswered = true;
        // Closed after the save, so no unsaved edits are left that the dialog would ask about.
        pTpl->OnCloseWindow();
    });
    pPage->Editor()->findChild<QPushButton*>(QStringLiteral("CommandLinkBtn"))->click();
    QTRY_VERIFY(bAnswered);
    // The page's template menu shows the new name.
    QCOMPARE(pPage->Editor()->TemplateAction(3)->text(), QStringLiteral("Weekend Nights"));
}

void tst_RecPlanE2e::logListsTheOperations()
{
    Frame* pFrame = m_pDlg->GetFrame();
    auto* pLog = app_test::OpenFromHome<LogForm>(pFrame, PAGE_BTN_LOG, TAB_PAGE_LOG);
    QVERIFY(pLog);
    // Query again: the page made its first query when it was built.
    pLog->findChild<QPushButton*>(QStringLiteral("btnFirst"))->click();
    QTRY_VERIFY(!pLog->Records().isEmpty());
    QList<int> codes;
    for (const CLogBean& rec : pLog->Records())
        codes << rec.nLogCode;
    // Newest first: the template, the copy, the save, the login.
    QVERIFY2(codes.size() >= 4, qPrintable(QString::number(codes.size())));
    // Saving and copying log the same code, 79, so the two in the middle can't be told apart by
    // code; by order the copy is the newer one. Just the first four are compared, as older records
    // may follow.
    QCOMPARE(codes.mid(0, 4), (QList<int>{82, 79, 79, 0}));
    const QString strDesc = LogModel::Description(pLog->Records().at(1));
    QVERIFY2(strDesc.startsWith(QStringLiteral("User admin configure recording plan(enabled)")), qPrintable(strDesc));
    Shot(pFrame, QStringLiteral("oplog_1_page.png"));
    // The details button needs a selected record; row 0 is the newest.
    pLog->Table()->selectRow(0);
    bool bAnswered = false;
    ModalAnswer answer("LogDetailInfoDlg", [&](QDialog* pDlg) {
        Shot(pDlg, QStringLiteral("oplog_2_details.png"));
        bAnswered = true;
        pDlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    pLog->findChild<QPushButton*>(QStringLiteral("detailInfoBtn"))->click();
    QTRY_VERIFY(bAnswered);
}

QTEST_MAIN(tst_RecPlanE2e)
#include "tst_recplan_e2e_xvfb.moc"
