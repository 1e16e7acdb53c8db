// The weekly screen switch plan: showing a day, the copy-to choice, the
// checks before sending (equal on and off times, compared as times), the
// copying and what reaches the service.

#include "wall/screen/wall_switchscreen.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"

#include "tests/notices_capture.h"
#include "../wall_test_util.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QTimeEdit>
#include <QtTest>

using namespace wall_test;

namespace {

const qint64 kLargeWall = 2;

// Builds the record of one day. The times are kept as the text given, so a test can hold the same
// time in two spellings.
CVideoWallTimingSwitchInfo day(int on, int off, const char* onTime, const char* offTime)
{
    CVideoWallTimingSwitchInfo d;
    d.nOnEnable = on;
    d.nOffEnable = off;
    d.strOnTime = onTime;
    d.strOffTime = offTime;
    return d;
}

} // namespace

// The dialog is given a pointer to m_plan and edits that record directly, so the tests look into
// m_plan for its effects and ask the service separately for what was sent.
class tst_WallSwitchScreen : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensOnMonday();
    void otherDayClearsCopyChoice();
    void chooseAll();
    void switchFlagsAndTimes();
    void okRefusedForEqualTimes_data();
    void okRefusedForEqualTimes();
    void copyToHolidayAndSend();
    void missingDaysAddedOnOk();
    void refusedSendingKeepsDialogOpen();

private:
    QCheckBox* Chk(const char* name) { return m_pDlg->findChild<QCheckBox*>(QLatin1String(name)); }
    QTimeEdit* Edit(const char* name) { return m_pDlg->findChild<QTimeEdit*>(QLatin1String(name)); }
    QPushButton* Btn(const char* name) { return m_pDlg->findChild<QPushButton*>(QLatin1String(name)); }
    // Call it after m_plan has been prepared, since the dialog loads its first day on opening.
    void Open();
    int CheckedCopyDays();

    DemoService m_svc;
    // Must outlive the dialog, which works on it through a pointer.
    CVideoWallTimingSwitchPlanInfo m_plan;
    // Owned by the test object: the dialog has no parent, and cleanup() deletes it. It stays alive
    // after OK, so result() can still be read.
    WallSwitchScreen* m_pDlg = nullptr;
};

void tst_WallSwitchScreen::init()
{
    QCOMPARE(m_svc.Start(), 0);
    // One object serves all tests, so the edits of the previous test have to be wiped first.
    m_plan = CVideoWallTimingSwitchPlanInfo();
    m_plan.bWeekPlan = true;
    // The days are made to differ so that a copy can be recognised: day 1 switches on and off, day
    // 2 only off and with an on time of its own, and days 3 to 8 do neither.
    m_plan.mapWeekInfo[1] = day(1, 1, "7:00:00", "22:00:00");
    m_plan.mapWeekInfo[2] = day(0, 1, "8:15:00", "18:00:00");
    for (int n = 3; n <= 8; ++n)
        m_plan.mapWeekInfo[n] = day(0, 0, "7:00:00", "12:00:00");
}

void tst_WallSwitchScreen::cleanup()
{
    // Deleting null does nothing, so this also holds for a test that ended before Open().
    delete m_pDlg;
    m_pDlg = nullptr;
    m_svc.Stop();
}

void tst_WallSwitchScreen::Open()
{
    m_pDlg = new WallSwitchScreen(kLargeWall, &m_plan, nullptr);
    m_pDlg->show();
}

// Counts the ticked copy-to boxes of days 1 to 8. The shown day's own box is always ticked, so 1
// means that no other day is chosen.
int tst_WallSwitchScreen::CheckedCopyDays()
{
    int n = 0;
    for (int d = 1; d <= 8; ++d)
        n += m_pDlg->GetDayChk(d)->isChecked() ? 1 : 0;
    return n;
}

void tst_WallSwitchScreen::opensOnMonday()
{
    Open();
    QCOMPARE(m_pDlg->GetCurDay(), 1);
    QVERIFY(m_pDlg->GetDayGroup()->button(1)->isChecked());
    QCOMPARE(m_pDlg->GetDayGroup()->button(1)->objectName(), QStringLiteral("WeekdayBtn"));
    QVERIFY(m_pDlg->GetDayChk(1)->isChecked());
    // The shown day is ticked and locked, as it cannot be left out of its own settings.
    QVERIFY(!m_pDlg->GetDayChk(1)->isEnabled());
    QCOMPARE(CheckedCopyDays(), 1);
    QVERIFY(!Chk("cbxChoseAll")->isChecked());
    QVERIFY(Chk("cbxOnTime")->isChecked());
    QCOMPARE(Edit("timeEditOn")->time(), QTime(7, 0));
    QCOMPARE(Edit("timeEditOff")->time(), QTime(22, 0));
    // Loading wrote nothing but the dialog's own form of the same times.
    QCOMPARE(m_plan.mapWeekInfo[1].strOffTime, std::string("22:00:00"));
}

void tst_WallSwitchScreen::otherDayClearsCopyChoice()
{
    Open();
    // A real mouse click, because setChecked() would change the box without emitting clicked().
    QTest::mouseClick(m_pDlg->GetDayChk(4), Qt::LeftButton);
    QVERIFY(m_pDlg->GetDayChk(4)->isChecked());
    // The shown day's button changes nothing.
    m_pDlg->GetDayGroup()->button(1)->click();
    QVERIFY(m_pDlg->GetDayChk(4)->isChecked());
    m_pDlg->GetDayGroup()->button(2)->click();
    QCOMPARE(m_pDlg->GetCurDay(), 2);
    // The tick on day 4 is gone. What is left is day 2, which is now the shown day, while day 1
    // can be chosen again.
    QCOMPARE(CheckedCopyDays(), 1);
    QVERIFY(m_pDlg->GetDayChk(2)->isChecked());
    QVERIFY(!m_pDlg->GetDayChk(2)->isEnabled());
    QVERIFY(m_pDlg->GetDayChk(1)->isEnabled());
    QVERIFY(!Chk("cbxOnTime")->isChecked());
    QVERIFY(!Edit("timeEditOn")->isEnabled());
    // The edit is disabled because day 2 does not switch on, yet it shows the time stored for that
    // day.
    QCOMPARE(Edit("timeEditOn")->time(), QTime(8, 15));
}

// The "all" box and the day boxes follow each other both ways: dropping day 5 unticks "all", and
// choosing it again completes the set and ticks "all".
void tst_WallSwitchScreen::chooseAll()
{
    Open();
    QCheckBox* pAll = Chk("cbxChoseAll");
    QTest::mouseClick(pAll, Qt::LeftButton);
    QCOMPARE(CheckedCopyDays(), 8);
    QTest::mouseClick(m_pDlg->GetDayChk(5), Qt::LeftButton);
    QVERIFY(!pAll->isChecked());
    QTest::mouseClick(m_pDlg->GetDayChk(5), Qt::LeftButton);
    QVERIFY(pAll->isChecked());
    QTest::mouseClick(pAll, Qt::LeftButton);
    // Unticking "all" clears the other seven days and leaves the locked shown day.
    QCOMPARE(CheckedCopyDays(), 1);
}

// Changes go into the plan at once, before OK. Unticking a switch clears its flag but keeps its
// time, so ticking it again brings the old time back.
void tst_WallSwitchScreen::switchFlagsAndTimes()
{
    Open();
    Chk("cbxOnTime")->setChecked(false);
    QVERIFY(!Edit("timeEditOn")->isEnabled());
    QCOMPARE(m_plan.mapWeekInfo[1].nOnEnable, 0);
    QCOMPARE(m_plan.mapWeekInfo[1].strOnTime, std::string("7:00:00"));
    Chk("cbxOnTime")->setChecked(true);
    Edit("timeEditOn")->setTime(QTime(6, 30));
    QCOMPARE(m_plan.mapWeekInfo[1].nOnEnable, 1);
    // The dialog writes the hour without a leading zero, unlike the panel's daily mode, which
    // stores "06:05:00".
    QCOMPARE(m_plan.mapWeekInfo[1].strOnTime, std::string("6:30:00"));
}

void tst_WallSwitchScreen::okRefusedForEqualTimes_data()
{
    QTest::addColumn<int>("dayNo");
    QTest::addColumn<QString>("onTime");
    QTest::addColumn<QString>("offTime");
    QTest::addColumn<bool>("copyMonday");
    // The check must cover all days, not just the shown one: day 8 is wrong here while day 1 is on
    // view.
    QTest::newRow("holiday never shown") << 8 << "9:00:00" << "9:00:00" << false;
    // The two texts differ but mean the same time, so a plain comparison of strings would let this
    // day through.
    QTest::newRow("same time, other text") << 3 << "7:00:00" << "07:00:00" << false;
    // The check comes before the copy that would have mended the day.
    QTest::newRow("day mended by the copy") << 6 << "10:00:00" << "10:00:00" << true;
}

void tst_WallSwitchScreen::okRefusedForEqualTimes()
{
    QFETCH(int, dayNo);
    QFETCH(QString, onTime);
    QFETCH(QString, offTime);
    QFETCH(bool, copyMonday);
    test_notices::Notices notices;
    // Changed before Open(), so that the dialog starts with the faulty day already in the plan.
    m_plan.mapWeekInfo[dayNo] = day(1, 1, onTime.toUtf8().constData(), offTime.toUtf8().constData());
    Open();
    if (copyMonday)
        QTest::mouseClick(Chk("cbxChoseAll"), Qt::LeftButton);
    Btn("btnOk")->click();
    QCOMPARE(notices.Texts(), QStringList(QStringLiteral("The turn on/off times must be different.")));
    // result() is 0 before any answer and also after a rejection, so only the visibility check
    // shows that the dialog is still open.
    QCOMPARE(m_pDlg->result(), 0);
    QVERIFY(m_pDlg->isVisible());
    // In the row with the copy ticked this also proves that nothing was copied: day 6 still has
    // 10:00:00 and not Monday's 7:00:00.
    QCOMPARE(m_plan.mapWeekInfo[dayNo].strOnTime, onTime.toStdString());
    CVideoWallTimingSwitchPlanInfo stored;
    stored.bWeekPlan = true;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetTimingSwitchInfo(kLargeWall, stored), 0);
    // The refusal comes before sending, so the service holds no day at all.
    QVERIFY(stored.mapWeekInfo.empty());
}

// Copies day 1 to day 8 and sends the plan. The record in the dialog's hands and the one read back
// from the service are checked separately, as a copy could reach one and not the other.
void tst_WallSwitchScreen::copyToHolidayAndSend()
{
    test_notices::Notices notices;
    Open();
    QTest::mouseClick(m_pDlg->GetDayChk(8), Qt::LeftButton);
    Btn("btnOk")->click();
    QCOMPARE(m_pDlg->result(), int(QDialog::Accepted));
    QCOMPARE(notices.Texts(), QStringList(QStringLiteral("Configuration succeeded")));
    QCOMPARE(m_plan.mapWeekInfo[8].nOnEnable, 1);
    QCOMPARE(m_plan.mapWeekInfo[8].strOffTime, m_plan.mapWeekInfo[1].strOffTime);
    CVideoWallTimingSwitchPlanInfo stored;
    stored.bWeekPlan = true;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallGetTimingSwitchInfo(kLargeWall, stored), 0);
    QCOMPARE(int(stored.mapWeekInfo.size()), 8);
    QCOMPARE(stored.mapWeekInfo[8].nOnEnable, 1);
    QCOMPARE(stored.mapWeekInfo[8].nOffEnable, 1);
    QCOMPARE(stored.mapWeekInfo[8].strOffTime, std::string("22:00:00"));
    // Day 2 was not ticked and keeps its own times.
    QCOMPARE(stored.mapWeekInfo[2].strOnTime, std::string("8:15:00"));
    // Days 1 and 8 are the ones that switch on; day 2 only switches off and is not counted.
    QCOMPARE(stored.nOnPlanNum, 2);
}

void tst_WallSwitchScreen::missingDaysAddedOnOk()
{
    m_plan.mapWeekInfo.clear();
    Open();
    // Opening adds just the day it shows. The other seven are filled in on OK, so the service gets
    // a complete week even from an empty plan.
    QCOMPARE(int(m_plan.mapWeekInfo.size()), 1);
    Btn("btnOk")->click();
    QCOMPARE(m_pDlg->result(), int(QDialog::Accepted));
    QCOMPARE(int(m_plan.mapWeekInfo.size()), 8);
}

// The copy is made before sending, so a refusal leaves it in the plan with the dialog open. The
// failure is set for one call, and the second OK therefore succeeds without choosing the day
// again.
void tst_WallSwitchScreen::refusedSendingKeepsDialogOpen()
{
    test_notices::Notices notices;
    svc_test::FailOperation("VideoWallSetTimingSwitchInfo", SVC_ERR_NOT_SUPPORTED, 1);
    Open();
    QTest::mouseClick(m_pDlg->GetDayChk(3), Qt::LeftButton);
    Btn("btnOk")->click();
    QCOMPARE(m_pDlg->result(), 0);
    QCOMPARE(notices.All().size(), 1);
    QCOMPARE(notices.All().front().lType, 0);
    // The copy stays in the record; OK again sends it.
    QCOMPARE(m_plan.mapWeekInfo[3].nOnEnable, 1);
    Btn("btnOk")->click();
    QCOMPARE(m_pDlg->result(), int(QDialog::Accepted));
}

QTEST_MAIN(tst_WallSwitchScreen)
#include "tst_wall_switchscreen.moc"
