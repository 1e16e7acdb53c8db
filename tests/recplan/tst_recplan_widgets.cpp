// The recording schedule widgets on the demo service: the period editor, the
// grid's mouse rules, holiday dates, the template dialog's flows, the copy
// dialog's cameras and the page's save questions.
#include "recplan/addholiday_dlg.h"
#include "recplan/plan_grid.h"
#include "recplan/recplan_copypanel.h"
#include "recplan/recplan_copyto.h"
#include "recplan/recplan_edit.h"
#include "recplan/recplan_form.h"
#include "recplan/recplan_tableviewex.h"
#include "recplan/recplan_template_rename.h"
#include "recplan/recplan_timesection.h"
#include "recplan/template_dlg.h"
#include "recplan/timesection.h"
#include "recplan/recplan_copywatch.h"
#include "svc/recplan/recplancopy.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "trees/tree_node_type.h"
#include "trees/treemodel.h"

#include "tests/demo_service.h"
#include "tests/message_box_watcher.h"
#include "tests/notices_capture.h"
#include "tests/shot_util.h"
#include "tests/wall/page/modal_answer.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const CHN_ID kChnA = MakeChnId(1, 101);
const CHN_ID kChnB = MakeChnId(2, 101);
// The second target of a copy to two cameras, where B fails and C succeeds.
const CHN_ID kChnC = MakeChnId(3, 101);

// The press point of a slot on a row's bar.
QPoint slotPoint(RecPlanTableViewEx* pGrid, int nRow, double dSlot)
{
    // dSlot may be a fraction: 4.5 is the middle of slot 4, and -0.5 lies half a slot left of the
    // bar, over the day names.
    return QPoint(pGrid->columnWidth(0) + static_cast<int>(dSlot * pGrid->columnWidth(1) / 96.0),
                  pGrid->rowViewportPosition(nRow) + 10);
}

// The name as the service has it, so the tests don't depend on how the demo site calls its
// cameras.
QString chnName(CHN_ID chnId)
{
    CChannelBean chn;
    CServiceManager::GetInstance()->GetChnInfo(chnId, chn);
    return QString::fromStdString(chn.strName);
}

// Monday is day 1. Empty slots are left out and the seconds kept, so a free day gives an empty
// string and one period reads "01:00:00-02:00:00".
QString mondayText(const CPlanBean& plan)
{
    QStringList parts;
    for (const CTimeSectBean& t : plan.arrDayPlan[1].arrTimeSect) {
        if (!PlanGrid::IsEmpty(t))
            parts << QString::fromStdString(t.strStartTime + "-" + t.strEndTime);
    }
    return parts.join(QLatin1Char(','));
}

} // namespace

// All tests share one demo service, and what one stores stays for the next.
// templateModeReadOnlyBuiltIns must come before failedYesKeepsTemplateEdits, which names template
// 3, and userSwitchDuringCopy before pageClosedDuringCopy, which leaves the copied schedule on
// camera B.
class tst_RecPlanWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void timeTexts_data();
    void timeTexts();
    void periodEditorChecksBeforeSaving();
    void periodFieldsShowTwoDigits_data();
    void periodFieldsShowTwoDigits();
    void holidayDate();
    void gridPressRules();
    void holidayDatesKeptWithoutSupport();
    void renameRefusesEmptyName();
    void templateModeReadOnlyBuiltIns();
    void failedYesKeepsTemplateEdits();
    void templateDialogAsksOnClose();
    void copyOffersCamerasWithoutParentDevice();
    void pageKeepsEditsWhenSaveFails();
    void pageShowsCopyResult();
    void pageCopiesInBackground();
    void userSwitchDuringCopy();
    void pageClosedDuringCopy();
    void userSwitchDropsEdits();

private:
    // The page on camera A with its plan switched on and Monday 01:00-02:00.
    void PrepareChangedPage(RecPlanForm& page);
    // "Copy To" on the page with the cameras checked in the dialog.
    void CopyThroughDialog(RecPlanForm& page, const QList<qint64>& lstChn);

    // Holds the files of the demo site and is deleted with the test object, after cleanupTestCase
    // has dropped the service.
    QTemporaryDir m_oDir;
};

void tst_RecPlanWidgets::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(demo_service::StartOnDemoSite(m_oDir.path()), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_RecPlanWidgets::cleanupTestCase()
{
    demo_service::Drop();
}

// Runs before each test and each data row. A test that stops halfway may leave a planned failure
// or held copies behind, and either would spoil the tests after it.
void tst_RecPlanWidgets::init()
{
    svc_test::ClearFailures();
    CRecPlanCopyTasks::SetStepDelay(0);
    CRecPlanCopyTasks::Hold(false);
}

// Each row gives the stored start time, whether the hour field is typed into, the typed text and
// the start time saved back.
void tst_RecPlanWidgets::timeTexts_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("typedHour");
    QTest::addColumn<QString>("saved");
    // "typed" is a column of its own because typing an empty text is a case too and differs from
    // not typing at all.
    QTest::newRow("as stored") << "08:30:00" << false << QString() << "08:30:00";
    // 23:59:59 stands for the end of the day in the editor and goes back to the plan as 24:00:00.
    QTest::newRow("23:59:59 is 24:00") << "23:59:59" << false << QString() << "24:00:00";
    QTest::newRow("no colon reads 00:00") << "" << false << QString() << "00:00:00";
    QTest::newRow("5 becomes 05") << "08:30:00" << true << "5" << "05:30:00";
    QTest::newRow("empty becomes 00") << "08:30:00" << true << "" << "00:30:00";
    // There is no 24:30, so the hour 24 also resets the 30 minutes already in the other field.
    QTest::newRow("24 sets minutes 00") << "08:30:00" << true << "24" << "24:00:00";
}

void tst_RecPlanWidgets::timeTexts()
{
    QFETCH(QString, stored);
    QFETCH(bool, typed);
    QFETCH(QString, typedHour);
    QFETCH(QString, saved);
    TimeSection section;
    CTimeSectBean t;
    t.strStartTime = stored.toStdString();
    t.strEndTime = "00:00:00";
    section.LoadPeriod(t);
    if (typed) {
        // The first line edit among the children is the hour of the start time.
        auto* pHour = section.findChildren<QLineEdit*>().value(0);
        pHour->setText(typedHour);
        // setText doesn't emit editingFinished, so the handler that completes the hour is called
        // by name.
        QMetaObject::invokeMethod(&section, "OnStartHEditFinished");
    }
    CTimeSectBean out;
    section.SavePeriod(out);
    QCOMPARE(QString::fromStdString(out.strStartTime), saved);
}

void tst_RecPlanWidgets::periodEditorChecksBeforeSaving()
{
    test_notices::Notices notices;
    RecPlanTimeSection editor;
    // The signal tells the owner of the editor to take the periods over; for refused periods it
    // must not come.
    QSignalSpy spy(&editor, &RecPlanTimeSection::edit_timesection);
    std::array<CTimeSectBean, 8> sects;
    sects[0].strStartTime = "08:00:00";
    sects[0].strEndTime = "12:00:00";
    // Starts at the very minute the first period ends, which already counts as an overlap.
    sects[1].strStartTime = "12:00:00";
    sects[1].strEndTime = "18:00:00";
    editor.LoadPeriods(sects);
    editor.OnTimeEdited();
    QCOMPARE(spy.count(), 0);
    // The text counts periods from 1, while Period() below counts from 0.
    QCOMPARE(notices.Texts(), QStringList{QStringLiteral("The 1 time period and the 2 time period overlap.")});
    QVERIFY(editor.Period(0)->property("periodError").toBool());
    // One minute later the pair passes. The count of 1 further down is this edit's signal, as the
    // refused one sent none.
    sects[1].strStartTime = "12:01:00";
    editor.LoadPeriods(sects);
    editor.OnTimeEdited();
    QCOMPARE(spy.count(), 1);
    // Loading corrected periods and checking again has to take the error mark away.
    QVERIFY(!editor.Period(1)->property("periodError").toBool());
}

void tst_RecPlanWidgets::periodFieldsShowTwoDigits_data()
{
    // The fields must be wide enough both with and without the program's style sheet, since that
    // sheet changes margins and padding.
    QTest::addColumn<bool>("bAppSheet");
    QTest::newRow("plain style") << false;
    QTest::newRow("program style sheet") << true;
}

// 08:00~18:15 reads so in every field of the editor, at its usual width.
void tst_RecPlanWidgets::periodFieldsShowTwoDigits()
{
    QFETCH(bool, bAppSheet);
    // The style sheet belongs to the whole application, so it is kept here and put back for the
    // tests that follow.
    const QString strBefore = qApp->styleSheet();
    if (bAppSheet)
        QVERIFY(shot_test::LoadAppStyleSheet());
    {
        // The editor lives in an inner block and is gone before the style sheet changes back.
        RecPlanTimeSection editor;
        std::array<CTimeSectBean, 8> sects;
        sects[0].strStartTime = "08:00:00";
        sects[0].strEndTime = "18:15:00";
        editor.LoadPeriods(sects);
        editor.resize(1000, 60);
        editor.show();
        // The layout gives the fields their final widths when the window is shown; measured
        // earlier they would mean nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        const QList<QLineEdit*> lstEdits = editor.Period(0)->findChildren<QLineEdit*>();
        // Hour and minute of the start, then hour and minute of the end, in the order of
        // lstWanted.
        QCOMPARE(lstEdits.size(), 4);
        const QStringList lstWanted{"08", "00", "18", "15"};
        for (int i = 0; i < lstEdits.size(); ++i) {
            QLineEdit* pEdit = lstEdits.at(i);
            QCOMPARE(pEdit->text(), lstWanted.at(i));
            // Both digits fit between the field's margins, frame and padding
            // (what its size hint adds to the width of 17 'x').
            const QFontMetrics oMetrics = pEdit->fontMetrics();
            // Example: a size hint of 140 with an 'x' 7 pixels wide leaves 140 - 119 = 21 for the
            // surroundings, so a field 40 pixels wide has 19 for its two digits.
            const int nChrome = pEdit->sizeHint().width() - 17 * oMetrics.horizontalAdvance(QLatin1Char('x'));
            QVERIFY2(pEdit->width() - nChrome >= oMetrics.horizontalAdvance(pEdit->text()),
                     qPrintable(QStringLiteral("field %1: %2 px").arg(i).arg(pEdit->width() - nChrome)));
        }
    }
    qApp->setStyleSheet(strBefore);
}

void tst_RecPlanWidgets::holidayDate()
{
    // Today, read before and after: midnight may pass in between.
    const QString strBefore = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    AddHolidayDlg dlg;
    const QString strAfter = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    QVERIFY2(dlg.GetDate() == strBefore || dlg.GetDate() == strAfter, qPrintable(dlg.GetDate()));
    // Month and day are filled up to two digits, the form in which holiday dates are stored and
    // sorted.
    QCOMPARE(dlg.FormatDate(QDate(2024, 3, 7)), QStringLiteral("2024-03-07"));
    dlg.Calendar()->setSelectedDate(QDate(2025, 11, 2));
    // Takes the calendar's selected day over into the date that GetDate returns.
    dlg.setDate_slot();
    QCOMPARE(dlg.GetDate(), QStringLiteral("2025-11-02"));
}

void tst_RecPlanWidgets::gridPressRules()
{
    RecPlanEdit edit;
    // Size and exposure come first: the press points are computed from the column widths and row
    // positions of the laid-out grid.
    edit.resize(1200, 500);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    edit.SetPlan(CPlanBean());
    edit.EnableEdit(true);
    RecPlanTableViewEx* pGrid = edit.Grid();
    QWidget* pPort = pGrid->viewport();
    // The first press makes Monday current, without drawing.
    QTest::mouseClick(pPort, Qt::LeftButton, Qt::NoModifier, slotPoint(pGrid, 0, 4.5));
    QCOMPARE(pGrid->CurrentRow(), 0);
    CPlanBean plan;
    edit.GetPlan(plan);
    QCOMPARE(mondayText(plan), QString());
    // A press just left of the bar is no slot.
    QTest::mouseClick(pPort, Qt::LeftButton, Qt::NoModifier, slotPoint(pGrid, 0, -0.5));
    edit.GetPlan(plan);
    QCOMPARE(mondayText(plan), QString());
    // The same point as the first press, now on the current row: slot 4 starts 4 * 15 minutes
    // after midnight, at 01:00.
    QTest::mouseClick(pPort, Qt::LeftButton, Qt::NoModifier, slotPoint(pGrid, 0, 4.5));
    edit.GetPlan(plan);
    QCOMPARE(mondayText(plan), QStringLiteral("01:00:00-01:15:00"));
    // Not editable: presses change nothing.
    edit.EnableEdit(false);
    // Slot 10 is 02:30. Had the press been taken, a second period would appear in the text.
    QTest::mouseClick(pPort, Qt::LeftButton, Qt::NoModifier, slotPoint(pGrid, 0, 10.5));
    edit.GetPlan(plan);
    QCOMPARE(mondayText(plan), QStringLiteral("01:00:00-01:15:00"));
}

void tst_RecPlanWidgets::holidayDatesKeptWithoutSupport()
{
    RecPlanEdit edit;
    CPlanBean plan;
    plan.lstExPlan.push_back(PlanGrid::NewHoliday(QStringLiteral("2025-12-25")));
    // With holiday support off, the editor still has to hand back the dates it was given;
    // otherwise saving the result of GetPlan would erase them from the camera's plan.
    edit.SetHolidaySupport(false);
    edit.SetPlan(plan);
    CPlanBean back;
    edit.GetPlan(back);
    // The number of dates is compared first, so that a lost date shows up as such and not just as
    // a differing plan.
    QCOMPARE(back.lstExPlan.size(), size_t(1));
    QVERIFY(!(back != plan));
}

void tst_RecPlanWidgets::renameRefusesEmptyName()
{
    test_notices::Notices notices;
    RecPlanTemplateRename dlg;
    dlg.SetName(QString());
    dlg.show();
    dlg.on_oOkBtn_clicked();
    // A dialog's result is 0 before it ends and also after a rejection, so the visibility check is
    // needed to show that it stayed open.
    QCOMPARE(dlg.result(), 0);
    QVERIFY(dlg.isVisible());
    QCOMPARE(notices.Texts(), QStringList{QStringLiteral("Please enter a template name.")});
    dlg.SetName(QStringLiteral("Nights"));
    dlg.on_oOkBtn_clicked();
    // With a name given, the same handler accepts the dialog.
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void tst_RecPlanWidgets::templateModeReadOnlyBuiltIns()
{
    TemplateDlg dlg;
    RecPlanEdit* pEdit = dlg.Editor();
    // The dialog opens on template 1, one of the built-in ones that can't be changed.
    QCOMPARE(pEdit->m_curTemplate.lTemplateId, qint64(1));
    QCOMPARE(pEdit->SelectButton()->text(), QStringLiteral("All Day"));
    QPushButton* pSave = nullptr;
    // Several buttons carry the object name btnPublic, so the text decides which one is Save.
    for (QPushButton* pBtn : pEdit->findChildren<QPushButton*>(QStringLiteral("btnPublic"))) {
        if (pBtn->text() == QLatin1String("Save"))
            pSave = pBtn;
    }
    QVERIFY(pSave && !pSave->isEnabled());
    QVERIFY(!pEdit->Grid()->IsEditable());
    pEdit->TemplateAction(3)->trigger();
    QCOMPARE(pEdit->m_curTemplate.lTemplateId, qint64(3));
    QVERIFY(pEdit->Grid()->IsEditable());
    // Template 3 has no name of its own yet and shows this default. Once a test has named it, this
    // comparison would fail.
    QCOMPARE(pEdit->SelectButton()->text(), QStringLiteral("Template 1"));
}

void tst_RecPlanWidgets::failedYesKeepsTemplateEdits()
{
    test_notices::Notices notices;
    TemplateDlg dlg;
    RecPlanEdit* pEdit = dlg.Editor();
    // Template 3 is editable but still unnamed, which is what makes the save fail further down.
    pEdit->TemplateAction(3)->trigger();
    // An edit of the unnamed template 3: the service refuses it unnamed.
    pEdit->m_editTemplate.oPlan.arrDayPlan[1].arrTimeSect[0].strStartTime = "01:00:00";
    pEdit->m_editTemplate.oPlan.arrDayPlan[1].arrTimeSect[0].strEndTime = "02:00:00";
    {
        // Answers the question with yes. It lives in this block alone, so its texts hold just the
        // one question and the next block starts with a fresh watcher.
        MessageBoxWatcher yes(true);
        pEdit->TemplateAction(4)->trigger();
        QCOMPARE(yes.texts, QStringList{QStringLiteral("The recording schedule has been changed. Save the settings?")});
    }
    // Moving to template 4 was called off, since the failed save would otherwise have cost the
    // edits.
    QCOMPARE(pEdit->m_curTemplate.lTemplateId, qint64(3));
    QCOMPARE(mondayText(pEdit->m_editTemplate.oPlan), QStringLiteral("01:00:00-02:00:00"));
    // The menu must mark the template still being edited, although the action of template 4 was
    // the one triggered.
    QVERIFY(pEdit->TemplateAction(3)->isChecked());
    QVERIFY(notices.Texts().size() == 1);
    // Named, the same answer saves and moves on.
    pEdit->m_editTemplate.strTemplateName = "Nights";
    {
        MessageBoxWatcher yes(true);
        pEdit->TemplateAction(4)->trigger();
    }
    QCOMPARE(pEdit->m_curTemplate.lTemplateId, qint64(4));
    CPlanTemplateBean stored;
    // Read from the service, so it proves the save itself and not just the dialog's own copy.
    QCOMPARE(CServiceManager::GetInstance()->TempGetElement(3, stored), 0);
    QCOMPARE(stored.strTemplateName, std::string("Nights"));
    QCOMPARE(mondayText(stored.oPlan), QStringLiteral("01:00:00-02:00:00"));
}

void tst_RecPlanWidgets::templateDialogAsksOnClose()
{
    TemplateDlg dlg;
    RecPlanEdit* pEdit = dlg.Editor();
    pEdit->TemplateAction(5)->trigger();
    dlg.show();
    pEdit->m_editTemplate.oPlan.arrDayPlan[2].arrTimeSect[0].strStartTime = "03:00:00";
    pEdit->m_editTemplate.oPlan.arrDayPlan[2].arrTimeSect[0].strEndTime = "04:00:00";
    // Answers the save question with no: the dialog closes and the change to Tuesday is dropped.
    MessageBoxWatcher no(false);
    dlg.OnCloseWindow();
    QCOMPARE(no.texts.size(), 1);
    QVERIFY(!dlg.isVisible());
    CPlanTemplateBean stored;
    QCOMPARE(CServiceManager::GetInstance()->TempGetElement(5, stored), 0);
    // Nothing may have reached the service, so the first period of day 2 is still empty there.
    QVERIFY(PlanGrid::IsEmpty(stored.oPlan.arrDayPlan[2].arrTimeSect[0]));
}

void tst_RecPlanWidgets::copyOffersCamerasWithoutParentDevice()
{
    CDeviceBean dev;
    QCOMPARE(CServiceManager::GetInstance()->DevGetElement(101, dev), 0);
    // Makes sure the demo device really has no parent; with one, the test would not cover the case
    // it is for.
    QVERIFY(dev.lParentDevId <= 0);
    RecPlanCopyTo dlg(QList<qint64>{101});
    TreeModel* pModel = dlg.Panel()->GetModel();
    // The tree may fill after the dialog is built, hence the waiting check for the first camera;
    // the second can then be looked up at once.
    QTRY_VERIFY(pModel->FindItem(QVariant(kChnB), TREE_NODE_CAMERA));
    QVERIFY(pModel->FindItem(QVariant(kChnA), TREE_NODE_CAMERA));
    // Checked twice (two folders) it comes back once.
    pModel->setData(pModel->IndexOf(pModel->FindItem(QVariant(kChnB), TREE_NODE_CAMERA)), Qt::Checked,
                    Qt::CheckStateRole);
    QList<qint64> ids;
    dlg.GetSelectedChnIds(ids);
    QCOMPARE(ids, QList<qint64>{kChnB});
}

void tst_RecPlanWidgets::PrepareChangedPage(RecPlanForm& page)
{
    QVERIFY(page.LoadCamera(kChnA, false));
    QCOMPARE(page.CurrentCamera(), kChnA);
    // Calls the handler of the check box by name, which switches the plan on as a click would.
    QMetaObject::invokeMethod(&page, "on_openCheckBox_clicked");
    CPlanBean plan;
    plan.arrDayPlan[1].arrTimeSect[0].strStartTime = "01:00:00";
    plan.arrDayPlan[1].arrTimeSect[0].strEndTime = "02:00:00";
    // The period goes into the editor alone. Nothing is stored, so the page now holds unsaved
    // edits, the starting point of the tests that use this helper.
    page.Editor()->SetPlan(plan);
}

void tst_RecPlanWidgets::pageKeepsEditsWhenSaveFails()
{
    test_notices::Notices notices;
    RecPlanForm page;
    PrepareChangedPage(page);
    // Makes the next save fail once; the one after it works again, which the second half of the
    // test needs.
    svc_test::FailOperation("CameraSetLocalRecordPlan", 1001, 1);
    {
        MessageBoxWatcher yes(true);
        // Yes to the question, a failed save, and so LoadCamera answers false and stays on camera
        // A.
        QVERIFY(!page.LoadCamera(kChnB));
        QCOMPARE(yes.texts.size(), 1);
    }
    QCOMPARE(page.CurrentCamera(), kChnA);
    CPlanBean plan;
    page.Editor()->GetPlan(plan);
    // The edits must still be in the editor; loading camera B would have replaced them.
    QCOMPARE(mondayText(plan), QStringLiteral("01:00:00-02:00:00"));
    // The failure is reported once and not repeated by the steps around it.
    QCOMPARE(notices.Texts().size(), 1);
    // Asked again, the save now works and the page moves on.
    {
        MessageBoxWatcher yes(true);
        QVERIFY(page.LoadCamera(kChnB));
    }
    QCOMPARE(page.CurrentCamera(), kChnB);
    CLocalRecordPlanBean stored;
    // Camera A is no longer on the page, so its plan is read from the service to show that the
    // second save arrived.
    QCOMPARE(CServiceManager::GetInstance()->CameraGetLocalRecordPlan(kChnA, stored), 0);
    QCOMPARE(mondayText(stored.oPlan), QStringLiteral("01:00:00-02:00:00"));
}

void tst_RecPlanWidgets::pageShowsCopyResult()
{
    test_notices::Notices notices;
    RecPlanForm page;
    QVERIFY(page.LoadCamera(kChnA, false));
    // Here the call that starts the copy is refused as a whole, so the page reports the error
    // itself. Failures of single cameras come later, in the result of the copy.
    svc_test::FailOperation("CopyRecplan", 5070, 1);
    ModalAnswer answer("RecPlanCopyTo", [](QDialog* pDlg) {
        auto* pCopy = qobject_cast<RecPlanCopyTo*>(pDlg);
        TreeModel* pModel = pCopy->Panel()->GetModel();
        QTRY_VERIFY(pModel->FindItem(QVariant(kChnB), TREE_NODE_CAMERA));
        pModel->setData(pModel->IndexOf(pModel->FindItem(QVariant(kChnB), TREE_NODE_CAMERA)), Qt::Checked,
                        Qt::CheckStateRole);
        pDlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    page.on_oLocalCopyBtn_clicked();
    // Shows that the dialog did open and was answered; otherwise a missing message could have
    // other causes.
    QCOMPARE(answer.Shown(), 1);
    QCOMPARE(notices.Texts(), QStringList{QStringLiteral("You do not have permission.")});
}

void tst_RecPlanWidgets::CopyThroughDialog(RecPlanForm& page, const QList<qint64>& lstChn)
{
    // Must exist before the copy button is pressed, because the handler returns after the dialog
    // has closed.
    ModalAnswer answer("RecPlanCopyTo", [&](QDialog* pDlg) {
        TreeModel* pModel = qobject_cast<RecPlanCopyTo*>(pDlg)->Panel()->GetModel();
        for (qint64 lChn : lstChn) {
            // Waits for each camera to appear in the tree before ticking it.
            QTRY_VERIFY(pModel->FindItem(QVariant(lChn), TREE_NODE_CAMERA));
            pModel->setData(pModel->IndexOf(pModel->FindItem(QVariant(lChn), TREE_NODE_CAMERA)), Qt::Checked,
                            Qt::CheckStateRole);
        }
        pDlg->findChild<QPushButton*>(QStringLiteral("btnPublic"))->click();
    });
    page.on_oLocalCopyBtn_clicked();
    QCOMPARE(answer.Shown(), 1);
}

void tst_RecPlanWidgets::pageCopiesInBackground()
{
    test_notices::Notices notices;
    RecPlanForm page;
    PrepareChangedPage(page);
    CLocalRecordPlanBean before;
    QCOMPARE(CServiceManager::GetInstance()->CameraGetLocalRecordPlan(kChnC, before), 0);
    // If camera C already had this Monday, the final comparison would pass without any copying.
    QVERIFY(mondayText(before.oPlan) != QStringLiteral("01:00:00-02:00:00"));
    // The first camera refuses, the second takes the schedule.
    CRecPlanCopyTasks::Hold(true);
    // Planned for one call: camera B is copied first and uses the failure up, so camera C
    // succeeds.
    svc_test::FailOperation("CameraSetLocalRecordPlan", 1001, 1);
    CopyThroughDialog(page, {kChnB, kChnC});
    // The call has answered with nothing configured: the page shows the
    // copy running and stays usable.
    QVERIFY(page.CopyWatch()->IsRunning());
    QCOMPARE(page.CopyStatusText(), QStringLiteral("Copying the recording schedule: 0 of 2 cameras done."));
    auto* pBar = page.findChild<QProgressBar*>(QStringLiteral("copyProgressBar"));
    // isHidden() and not isVisible(): the page is never shown here, so isVisible() would be false
    // in either case.
    QVERIFY(pBar && !pBar->isHidden());
    QCOMPARE(pBar->maximum(), 2);
    QCOMPARE(pBar->value(), 0);
    {
        // The edits were copied but not saved for camera A, so loading it again may ask; the
        // answer is no.
        MessageBoxWatcher no(false);
        QVERIFY(page.LoadCamera(kChnA));
    }
    QCOMPARE(page.CurrentCamera(), kChnA);
    CLocalRecordPlanBean stored;
    QCOMPARE(CServiceManager::GetInstance()->CameraGetLocalRecordPlan(kChnC, stored), 0);
    // While the copies are held, camera C must keep the schedule it had before.
    QVERIFY(!(stored.oPlan != before.oPlan));
    QCOMPARE(notices.Count(), 0);

    // Lets the waiting copies run; the page learns of the end through the event loop, which the
    // next check keeps turning.
    CRecPlanCopyTasks::Hold(false);
    QTRY_VERIFY(!page.CopyWatch()->IsRunning());
    QVERIFY(pBar->isHidden());
    const QList<PopMsg> shown = notices.All();
    // One notice for the whole copy, not one for each camera.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].strMsg, QStringLiteral("Result: 1 succeeded, 1 failed."));
    QCOMPARE(shown[0].lType, 0);
    // The line names the camera that failed and why.
    const QString strStatus = page.CopyStatusText();
    QVERIFY2(strStatus.contains(QStringLiteral("Result: 1 succeeded, 1 failed.")), qPrintable(strStatus));
    QVERIFY2(strStatus.contains(chnName(kChnB) + QStringLiteral(" (Failed to operate database.)")), qPrintable(strStatus));
    // The camera that took the schedule must not appear in the list of failures.
    QVERIFY2(!strStatus.contains(chnName(kChnC)), qPrintable(strStatus));
    QCOMPARE(CServiceManager::GetInstance()->CameraGetLocalRecordPlan(kChnC, stored), 0);
    QCOMPARE(mondayText(stored.oPlan), QStringLiteral("01:00:00-02:00:00"));
}

void tst_RecPlanWidgets::userSwitchDuringCopy()
{
    test_notices::Notices notices;
    RecPlanForm page;
    PrepareChangedPage(page);
    CLocalRecordPlanBean before;
    QCOMPARE(CServiceManager::GetInstance()->CameraGetLocalRecordPlan(kChnB, before), 0);
    // Keeps the copy waiting, so the change of user surely falls into the time it runs.
    CRecPlanCopyTasks::Hold(true);
    CopyThroughDialog(page, {kChnB});
    QVERIFY(page.CopyWatch()->IsRunning());
    // Another login: the page is set up for it while the copy waits.
    QCOMPARE(CServiceManager::GetInstance()->SessionLogout(), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
    page.InitPage();
    // InitPage has to stop watching at once, although the copy itself is still being held.
    QVERIFY(!page.CopyWatch()->IsRunning());
    QCOMPARE(page.CopyStatusText(), QString());
    CRecPlanCopyTasks::Hold(false);
    // Three waits in this order: until the copy tasks are idle, until the service's events are
    // delivered, and until the calls queued for the page have run. Without them the checks for
    // silence could pass simply by coming too early.
    QVERIFY(CRecPlanCopyTasks::Instance().WaitIdle(5000));
    QVERIFY(svc_test::WaitForEvents());
    QCoreApplication::processEvents();
    // The ended session's copy changed nothing and tells the new user nothing.
    QCOMPARE(notices.Count(), 0);
    QCOMPARE(page.CopyStatusText(), QString());
    CLocalRecordPlanBean after;
    QCOMPARE(CServiceManager::GetInstance()->CameraGetLocalRecordPlan(kChnB, after), 0);
    // The copy was asked for under the old login, so camera B must keep both its schedule and its
    // switch.
    QVERIFY(!(after.oPlan != before.oPlan));
    QCOMPARE(after.nEnable, before.nEnable);
}

void tst_RecPlanWidgets::pageClosedDuringCopy()
{
    test_notices::Notices notices;
    // On the heap, because the page has to be destroyed in the middle of the test.
    auto* pPage = new RecPlanForm;
    PrepareChangedPage(*pPage);
    CopyThroughDialog(*pPage, {kChnB});
    // The copy's notices are queued for the page when it closes.
    QVERIFY(CRecPlanCopyTasks::Instance().WaitIdle(5000));
    QVERIFY(svc_test::WaitForEvents());
    // Deleted before the events are processed: Qt drops what is queued for a destroyed object, so
    // nothing may be shown and nothing may touch the page afterwards.
    delete pPage;
    QCoreApplication::processEvents();
    QCOMPARE(notices.Count(), 0);
    CLocalRecordPlanBean stored;
    QCOMPARE(CServiceManager::GetInstance()->CameraGetLocalRecordPlan(kChnB, stored), 0);
    // Closing the page doesn't undo or stop the copy; camera B has the schedule.
    QCOMPARE(mondayText(stored.oPlan), QStringLiteral("01:00:00-02:00:00"));
}

void tst_RecPlanWidgets::userSwitchDropsEdits()
{
    RecPlanForm page;
    PrepareChangedPage(page);
    CLocalRecordPlanBean before;
    QCOMPARE(CServiceManager::GetInstance()->CameraGetLocalRecordPlan(kChnA, before), 0);
    // Would answer yes to a save question. One that wrongly appeared would show in its texts.
    MessageBoxWatcher yes(true);
    page.InitPage();
    QCOMPARE(yes.texts, QStringList());
    // -1 means that no camera is loaded after the page was set up anew.
    QCOMPARE(page.CurrentCamera(), qint64(-1));
    CLocalRecordPlanBean after;
    QCOMPARE(CServiceManager::GetInstance()->CameraGetLocalRecordPlan(kChnA, after), 0);
    // The edits belonged to the former user and are dropped without asking, so camera A's stored
    // plan stays the same.
    QVERIFY(!(after.oPlan != before.oPlan));
}

QTEST_MAIN(tst_RecPlanWidgets)
#include "tst_recplan_widgets.moc"
