// The display power panel of a wall: ports and protocols offered, saving
// (weekly and daily mode), switching now, the ordered switch-off with its
// countdown, the weekly plan's radio and dialog, and an invalid wall.

#include "wall/screen/wall_contral.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/wall/wall_testseam.h"
#include "widgets/inputs/customedit.h"

#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "tests/wall/page/modal_answer.h"
#include "../wall_test_util.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace wall_test;

namespace {

const qint64 kLargeWall = 2;

// Stores port and protocol through the service, past the panel. Call it before Panel(), because
// the panel picks its settings up when it is built.
void StoreCtrl(int port, const char* protocol)
{
    CVideoWallScreenCtrlInfo info;
    info.nComPort = port;
    info.strProtocol = protocol;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallSetScreenCtrlInfo(kLargeWall, info), 0);
}

// Reads the service and not the panel, so the tests see what was really saved. The result code is
// ignored: if nothing is stored the port stays 0, which saveWithoutPortKeepsStored() relies on.
CVideoWallScreenCtrlInfo StoredCtrl()
{
    CVideoWallScreenCtrlInfo info;
    CServiceManager::GetInstance()->VideoWallGetScreenCtrlInfo(kLargeWall, info);
    return info;
}

// Asks the service anew on each call and returns a copy, so changing the result does not touch the
// stored plan.
CVideoWallTimingSwitchPlanInfo StoredPlan()
{
    CVideoWallTimingSwitchPlanInfo plan;
    CServiceManager::GetInstance()->VideoWallGetTimingSwitchInfo(kLargeWall, plan);
    return plan;
}

} // namespace

// The tests share one order: put settings or a plan into the service, build the panel with
// Panel(), then work it through its child widgets and compare the notices and the service's
// records. Settings stored after Panel() would come too late for the panel to start with them.
class tst_WallContral : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void portsAndProtocols();
    void storedSettingsSelected();
    void weeklySaveWritesPortOnly();
    void saveWithoutPortKeepsStored();
    void dailyTimesRead();
    void dailySave_data();
    void dailySave();
    void switchNow();
    void countdown_data();
    void countdown();
    void emptyMinutesRefused();
    void cancelCountdown();
    void weeklyRadio();
    void weeklyDialogCancelled();
    void invalidWall();
    void controlsFollowRights_data();
    void controlsFollowRights();

private:
    WallContral* Panel(qint64 lWallId = kLargeWall);
    QAbstractButton* Button(const QString& strText);
    // Finds a child by type and object name, and gives null if there is none. The object names in
    // the panel are therefore part of what these tests depend on, odd spellings included.
    template <class T>
    T* Child(const char* name)
    {
        return m_pPanel->findChild<T*>(QLatin1String(name));
    }
    // Lets one minute of the countdown pass without waiting for it. The slot is called by name, so
    // OnDelayTimeOut must remain invokable through the meta-object; otherwise invokeMethod()
    // returns false and the check fails.
    void Tick() { QVERIFY(QMetaObject::invokeMethod(m_pPanel.get(), "OnDelayTimeOut")); }

    DemoService m_svc;
    std::unique_ptr<WallContral> m_pPanel;
};

void tst_WallContral::init()
{
    QCOMPARE(m_svc.Start(), 0);
    // The list of sent commands is held outside this object. Without clearing it, commands of an
    // earlier test would spoil the checks for an empty list and for exact counts.
    svc_test::ClearScreenCommands();
}

void tst_WallContral::cleanup()
{
    m_pPanel.reset();
    svc_test::ClearScreenCommands();
    // Done here and not in invalidWall(), which starts the capture, because a failed check leaves
    // a test at once and would skip a stop at its end.
    svc_test::StopLogCapture();
    m_svc.Stop();
}

// Replaces the panel and keeps ownership; the returned pointer is for use only. Widgets fetched
// from the previous panel are gone after this call.
WallContral* tst_WallContral::Panel(qint64 lWallId)
{
    m_pPanel.reset(new WallContral(lWallId, nullptr));
    m_pPanel->show();
    return m_pPanel.get();
}

// Compares the whole text, case included, and gives null if no button has it. The countdown button
// changes its text while it runs, so finding "Turn on" or the "Cancel(...)" text also tells
// whether a countdown is on.
QAbstractButton* tst_WallContral::Button(const QString& strText)
{
    for (QAbstractButton* pBtn : m_pPanel->findChildren<QAbstractButton*>()) {
        if (pBtn->text() == strText)
            return pBtn;
    }
    return nullptr;
}

void tst_WallContral::portsAndProtocols()
{
    Panel();
    auto* pCom = Child<QComboBox>("oCOM");
    QCOMPARE(pCom->count(), 2);
    QCOMPARE(pCom->itemText(0), QStringLiteral("RS232_1"));
    // The item data is the port number that gets stored, and it is not the position: the item at 0
    // carries 1, the item at 1 carries 2.
    QCOMPARE(pCom->itemData(0).toInt(), 1);
    QCOMPARE(pCom->itemText(1), QStringLiteral("RS485_1"));
    QCOMPARE(pCom->itemData(1).toInt(), 2);
    auto* pProtocol = Child<QComboBox>("oProtocal");
    QStringList lstIds;
    for (int i = 0; i < pProtocol->count(); ++i)
        lstIds << pProtocol->itemData(i).toString();
    // The order counts as well as the contents, since the position in this list is saved too:
    // MODBUS at 2 is stored with nProtocolIndex 2 in weeklySaveWritesPortOnly().
    QCOMPARE(lstIds, QStringList({"ZE", "ZE-A", "MODBUS", "HIKVISION", "DAHUA", "LG"}));
    QCOMPARE(m_pPanel->GetProtocolText("ZE"), QStringLiteral("ZE"));
    // An id that is not in the list comes back unchanged instead of as an empty text.
    QCOMPARE(m_pPanel->GetProtocolText("Customize1"), QStringLiteral("Customize1"));
}

void tst_WallContral::storedSettingsSelected()
{
    StoreCtrl(2, "HIKVISION");
    Panel();
    QCOMPARE(Child<QComboBox>("oCOM")->currentData().toInt(), 2);
    QCOMPARE(Child<QComboBox>("oProtocal")->currentData().toString(), QStringLiteral("HIKVISION"));
    QVERIFY(m_pPanel->IsWeekMode());
    // In weekly mode the daily controls are hidden; dailyTimesRead() checks the reverse.
    QVERIFY(!Child<QWidget>("oOnChk")->isVisible());
}

void tst_WallContral::weeklySaveWritesPortOnly()
{
    test_notices::Notices notices;
    Panel();
    Child<QComboBox>("oCOM")->setCurrentIndex(1);
    Child<QComboBox>("oProtocal")->setCurrentIndex(2);
    // Several buttons share this object name; the first one found is the one that saves.
    m_pPanel->findChildren<QAbstractButton*>(QStringLiteral("btnWallContral")).front()->click();
    QCOMPARE(notices.Texts(), QStringList(QStringLiteral("Operation succeeded.")));
    // Position 1 in the port box stands for port 2, and position 2 in the protocol box for MODBUS.
    QCOMPARE(StoredCtrl().nComPort, 2);
    QCOMPARE(StoredCtrl().strProtocol, std::string("MODBUS"));
    QCOMPARE(StoredCtrl().nProtocolIndex, 2);
    // Saving in weekly mode must not create day entries; the weekly plan is written through its
    // own dialog.
    QVERIFY(StoredPlan().mapWeekInfo.empty());
}

// A save without a chosen port is refused if the service has none either. If it has one, that port
// is kept and the newly chosen protocol is still saved.
void tst_WallContral::saveWithoutPortKeepsStored()
{
    {
        // Nothing stored and no port chosen: refused, nothing reported done.
        test_notices::Notices notices;
        Panel();
        // Index -1 leaves the box with no current item, so there is no port number to read from
        // it.
        Child<QComboBox>("oCOM")->setCurrentIndex(-1);
        Button(QStringLiteral("Save"))->click();
        const QList<PopMsg> lstShown = notices.All();
        QCOMPARE(lstShown.size(), 1);
        QCOMPARE(lstShown.front().lType, 0);
        QCOMPARE(StoredCtrl().nComPort, 0);
    }
    StoreCtrl(2, "ZE");
    // A fresh capture: the first one ended with its block, so its refusal does not count here.
    test_notices::Notices notices;
    Panel();
    Child<QComboBox>("oCOM")->setCurrentIndex(-1);
    Child<QComboBox>("oProtocal")->setCurrentIndex(1);
    Button(QStringLiteral("Save"))->click();
    QCOMPARE(notices.Texts(), QStringList(QStringLiteral("Operation succeeded.")));
    QCOMPARE(StoredCtrl().nComPort, 2);
    QCOMPARE(StoredCtrl().strProtocol, std::string("ZE-A"));
}

void tst_WallContral::dailyTimesRead()
{
    // Puts the wall into daily mode. It has to come before Panel(), which decides by the mode
    // which controls to show.
    QCOMPARE(svc_test::SetWallWeekPlan(false), 0);
    CVideoWallTimingSwitchPlanInfo plan;
    plan.stDailyInfo.nOnEnable = 1;
    plan.stDailyInfo.nOffEnable = 1;
    // An hour without a leading zero must be understood as well: "7:00:00" becomes 7:00 in the
    // edit.
    plan.stDailyInfo.strOnTime = "7:00:00";
    plan.stDailyInfo.strOffTime = "22:30:00";
    QCOMPARE(CServiceManager::GetInstance()->VideoWallSetTimingSwitchInfo(kLargeWall, plan), 0);
    Panel();
    QVERIFY(!m_pPanel->IsWeekMode());
    QVERIFY(!Child<QWidget>("radioOnScreen")->isVisible());
    QVERIFY(Child<QCheckBox>("oOnChk")->isChecked());
    QCOMPARE(Child<QTimeEdit>("openTimeEdit")->time(), QTime(7, 0));
    QCOMPARE(Child<QTimeEdit>("closeTimeEdit")->time(), QTime(22, 30));
    QVERIFY(Child<QTimeEdit>("openTimeEdit")->isEnabled());
}

// An empty storedOn marks a row whose save must be refused with nothing written.
void tst_WallContral::dailySave_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QTime>("onTime");
    QTest::addColumn<QTime>("offTime");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("storedOn");
    QTest::addColumn<QString>("storedOff");
    QTest::newRow("equal times") << true << QTime(8, 0) << QTime(8, 0)
                                 << "The turn on/off times must be different." << "" << "";
    // Switch-on is unticked, so the 6:00 set in its edit must not be written and the stored on
    // time reads 8:00:00.
    QTest::newRow("switch-off only") << false << QTime(6, 0) << QTime(22, 30) << "Operation succeeded."
                                     << "8:00:00" << "22:30:00";
    // The panel writes hours with two digits, so 6:05 is stored as "06:05:00".
    QTest::newRow("both") << true << QTime(6, 5) << QTime(22, 30) << "Operation succeeded." << "06:05:00"
                          << "22:30:00";
}

void tst_WallContral::dailySave()
{
    QFETCH(bool, on);
    QFETCH(QTime, onTime);
    QFETCH(QTime, offTime);
    QFETCH(QString, notice);
    QFETCH(QString, storedOn);
    QFETCH(QString, storedOff);
    QCOMPARE(svc_test::SetWallWeekPlan(false), 0);
    // Port 1 is stored and port 2 is chosen further down, so the stored port tells whether the
    // save wrote anything at all.
    StoreCtrl(1, "ZE");
    Panel();
    Child<QCheckBox>("oOnChk")->setChecked(on);
    Child<QCheckBox>("oOffChk")->setChecked(true);
    Child<QTimeEdit>("openTimeEdit")->setTime(onTime);
    Child<QTimeEdit>("closeTimeEdit")->setTime(offTime);
    Child<QComboBox>("oCOM")->setCurrentIndex(1);
    test_notices::Notices notices;
    Button(QStringLiteral("Save"))->click();
    // Looks for the expected text among the notices and does not insist that it is the only one.
    QVERIFY(notices.Texts().contains(notice));
    const CVideoWallTimingSwitchPlanInfo plan = StoredPlan();
    if (storedOn.isEmpty()) {
        // Nothing written, the port neither.
        QCOMPARE(StoredCtrl().nComPort, 1);
        QCOMPARE(plan.stDailyInfo.nOffEnable, 0);
        return;
    }
    QCOMPARE(StoredCtrl().nComPort, 2);
    // The tick and the time are stored separately: with switch-on unticked the flag is 0 while a
    // time is still there.
    QCOMPARE(plan.stDailyInfo.nOnEnable, on ? 1 : 0);
    QCOMPARE(plan.stDailyInfo.nOffEnable, 1);
    QCOMPARE(QString::fromStdString(plan.stDailyInfo.strOnTime), storedOn);
    QCOMPARE(QString::fromStdString(plan.stDailyInfo.strOffTime), storedOff);
}

// Without a stored port the command is refused with one notice and nothing is sent. With port and
// protocol stored, both commands go out at once and in the order of the clicks.
void tst_WallContral::switchNow()
{
    {
        test_notices::Notices notices;
        Panel();
        Button(QStringLiteral("Turn Off Screen"))->click();
        QCOMPARE(notices.All().size(), 1);
        QCOMPARE(notices.All().front().lType, 0);
        QVERIFY(svc_test::ScreenCommands().isEmpty());
    }
    StoreCtrl(2, "MODBUS");
    test_notices::Notices notices;
    Panel();
    Button(QStringLiteral("Turn Off Screen"))->click();
    Button(QStringLiteral("Turn On Screen"))->click();
    QCOMPARE(notices.Texts(), QStringList({"Operation succeeded.", "Operation succeeded."}));
    const QList<svc_test::ScreenCommand> lstSent = svc_test::ScreenCommands();
    QCOMPARE(lstSent.size(), 2);
    // Switching off is recorded as type 1 and switching on as type 0, which is easy to read the
    // wrong way round.
    QCOMPARE(lstSent.at(0).nSwitchType, 1);
    QCOMPARE(lstSent.at(0).nComPort, 2);
    QCOMPARE(lstSent.at(0).protocol, QStringLiteral("MODBUS"));
    QCOMPARE(lstSent.at(1).nSwitchType, 0);
}

// The minutes are held within 1 to 720: "0" is raised to 1 and "999" is lowered to 720, while "10"
// is taken as it stands.
void tst_WallContral::countdown_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("minutes");
    QTest::newRow("ten") << "10" << 10;
    QTest::newRow("zero counts as one") << "0" << 1;
    QTest::newRow("above the range") << "999" << 720;
}

void tst_WallContral::countdown()
{
    QFETCH(QString, entry);
    QFETCH(int, minutes);
    StoreCtrl(1, "ZE");
    Panel();
    auto* pEdit = Child<CustomEdit>("oDelayTime");
    QCOMPARE(pEdit->text(), QStringLiteral("10"));
    pEdit->setText(entry);
    Button(QStringLiteral("Turn on"))->click();
    // The corrected number is written back into the edit, so the user sees the time that really
    // applies.
    QCOMPARE(pEdit->text(), QString::number(minutes));
    QCOMPARE(m_pPanel->GetDelayMin(), minutes);
    QVERIFY(m_pPanel->GetDelayTimer()->isActive());
    // 60000 ms is one minute, so each timeout takes one from the remaining minutes. Tick() below
    // stands in for these timeouts.
    QCOMPARE(m_pPanel->GetDelayTimer()->interval(), 60000);
    QVERIFY(Button(QStringLiteral("Cancel(%1 minutes to turn off the screen)").arg(minutes)));
    Tick();
    // With one minute the tick above has already ended the countdown, and there is no "Cancel"
    // text left to find.
    if (minutes > 1)
        QVERIFY(Button(QStringLiteral("Cancel(%1 minutes to turn off the screen)").arg(minutes - 1)));
    // The remaining ticks, as one was made above: 9 more for 10 minutes, 719 more for 720, none
    // for 1.
    for (int i = 1; i < minutes; ++i)
        Tick();
    QCOMPARE(m_pPanel->GetDelayMin(), 0);
    QVERIFY(!m_pPanel->GetDelayTimer()->isActive());
    QVERIFY(Button(QStringLiteral("Turn on")));
    // A tick after the end counts nothing further.
    Tick();
    QCOMPARE(m_pPanel->GetDelayMin(), 0);
    QVERIFY(Button(QStringLiteral("Turn on")));
    // The service holds the order for that many minutes.
    QVERIFY(svc_test::ScreenCommands().isEmpty());
}

// An empty entry is not the same as "0": it is refused with a notice, where "0" would start a
// countdown of one minute.
void tst_WallContral::emptyMinutesRefused()
{
    StoreCtrl(1, "ZE");
    test_notices::Notices notices;
    Panel();
    Child<CustomEdit>("oDelayTime")->clear();
    Button(QStringLiteral("Turn on"))->click();
    QCOMPARE(notices.Texts(), QStringList(QStringLiteral("Please set a timer to turn off the screen.")));
    QCOMPARE(notices.All().front().lType, 0);
    QCOMPARE(m_pPanel->GetDelayMin(), 0);
}

// A cancel counts only once the service has accepted it. If the panel stopped its countdown after
// a refusal, it would look cancelled while the service still held the order.
void tst_WallContral::cancelCountdown()
{
    StoreCtrl(1, "ZE");
    Panel();
    Button(QStringLiteral("Turn on"))->click();
    QCOMPARE(m_pPanel->GetDelayMin(), 10);
    svc_test::FailOperation("VideoWallDelDelaySwitchPower", SVC_ERR_NOT_SUPPORTED, 1);
    Button(QStringLiteral("Cancel(10 minutes to turn off the screen)"))->click();
    QCOMPARE(m_pPanel->GetDelayMin(), 10);
    QVERIFY(m_pPanel->GetDelayTimer()->isActive());
    // The failure was set for one call, so the same button now gets through and the countdown
    // ends.
    Button(QStringLiteral("Cancel(10 minutes to turn off the screen)"))->click();
    QCOMPARE(m_pPanel->GetDelayMin(), 0);
    QVERIFY(!m_pPanel->GetDelayTimer()->isActive());
    QVERIFY(Button(QStringLiteral("Turn on")));
}

// The weekly plan counts as on in the panel only with both automatic flags. Here just bAutoOn is
// set, so the "off" radio is chosen and the button for the times is hidden.
void tst_WallContral::weeklyRadio()
{
    CVideoWallTimingSwitchPlanInfo plan;
    plan.bAutoOn = true;
    QCOMPARE(CServiceManager::GetInstance()->VideoWallSetTimingSwitchInfo(kLargeWall, plan), 0);
    // Captured from before the panel is built, to catch a save set off by the panel's own choosing
    // of the radio.
    test_notices::Notices notices;
    Panel();
    QVERIFY(Child<QRadioButton>("radioOffScreen")->isChecked());
    // isHidden() asks about the button itself, whatever its parents' state, where isVisible()
    // would also depend on them.
    QVERIFY(Button(QStringLiteral("Configure Time"))->isHidden());
    QCOMPARE(notices.Count(), 0);
    Child<QRadioButton>("radioOnScreen")->setChecked(true);
    QVERIFY(!Button(QStringLiteral("Configure Time"))->isHidden());
    QCOMPARE(notices.Texts(), QStringList(QStringLiteral("Configuration succeeded")));
    QVERIFY(StoredPlan().bAutoOn);
    // Choosing "on" saves at once, without the Save button, and sets the missing flag as well.
    QVERIFY(StoredPlan().bAutoOff);
}

// The cancelled dialog must leave the panel's plan alone even though a time was changed in it: day
// 1 stays at 6:00:00 and does not become 9:45.
void tst_WallContral::weeklyDialogCancelled()
{
    CVideoWallTimingSwitchPlanInfo plan;
    plan.bAutoOn = plan.bAutoOff = true;
    plan.mapWeekInfo[1].nOnEnable = 1;
    plan.mapWeekInfo[1].strOnTime = "6:00:00";
    QCOMPARE(CServiceManager::GetInstance()->VideoWallSetTimingSwitchInfo(kLargeWall, plan), 0);
    Panel();
    QVERIFY(Child<QRadioButton>("radioOnScreen")->isChecked());
    // Set up before the click, because the click opens a modal dialog and returns only after that
    // has been closed.
    ModalAnswer oAnswer("WallSwitchScreen", [](QDialog* pDlg) {
        pDlg->findChild<QTimeEdit*>(QStringLiteral("timeEditOn"))->setTime(QTime(9, 45));
        pDlg->reject();
    });
    Button(QStringLiteral("Configure Time"))->click();
    QCOMPARE(oAnswer.Shown(), 1);
    QCOMPARE(m_pPanel->GetPlanInfo().mapWeekInfo.at(1).strOnTime, std::string("6:00:00"));
    // A plan the service cannot give: the dialog opens on the default days.
    svc_test::FailOperation("VideoWallGetTimingSwitchInfo", SVC_ERR_NOT_SUPPORTED, 1);
    ModalAnswer oAccept("WallSwitchScreen", [](QDialog* pDlg) {
        pDlg->findChild<QAbstractButton*>(QStringLiteral("btnOk"))->click();
    });
    Button(QStringLiteral("Configure Time"))->click();
    QCOMPARE(oAccept.Shown(), 1);
    // OK stores all eight days, numbers 1 to 8, although the service had been given day 1 alone.
    QCOMPARE(int(StoredPlan().mapWeekInfo.size()), 8);
    // [] works on the returned copy. If day 5 were missing it would give an empty text, and the
    // comparison would fail.
    QCOMPARE(StoredPlan().mapWeekInfo[5].strOffTime, std::string("12:00:00"));
}

void tst_WallContral::invalidWall()
{
    // Started before the panel is built, since the message is logged during construction.
    svc_test::StartLogCapture();
    Panel(-1);
    bool bLogged = false;
    for (const svc_test::LogLine& oLine : svc_test::CapturedLog())
        bLogged = bLogged || (oLine.text == QLatin1String("Invalid wall") && oLine.level == 4);
    // Both the text and the level must match in the same log line; other lines may be present.
    QVERIFY(bLogged);
    for (QAbstractButton* pBtn : m_pPanel->findChildren<QAbstractButton*>(QStringLiteral("btnWallContral")))
        QVERIFY2(!pBtn->isEnabled(), qPrintable(pBtn->text()));
    // For an invalid wall neither the daily nor the weekly controls are hidden, unlike for a real
    // wall, where one of the two sets is.
    QVERIFY(Child<QWidget>("oOnChk")->isVisible());
    QVERIFY(Child<QWidget>("radioOnScreen")->isVisible());
}

void tst_WallContral::controlsFollowRights_data()
{
    QTest::addColumn<QString>("strUser");
    QTest::addColumn<QString>("strPassword");
    QTest::addColumn<bool>("bEnabled");
    QTest::newRow("administrator") << QStringLiteral("admin") << QStringLiteral("123456") << true;
    QTest::newRow("operator without screen control") << QStringLiteral("operator") << QStringLiteral("Operator@123")
                                                     << false;
}

void tst_WallContral::controlsFollowRights()
{
    QFETCH(QString, strUser);
    QFETCH(QString, strPassword);
    QFETCH(bool, bEnabled);
    // The login comes before Panel(), so the panel is built under the rights of that user.
    QCOMPARE(demo_service::Login(strUser.toUtf8().constData(), strPassword.toUtf8().constData()), 0);
    Panel();
    // Every button, radio, box and edit of the panel changes the wall.
    QList<QWidget*> lstControls;
    // QAbstractButton takes in push buttons, radio buttons and check boxes alike.
    for (QAbstractButton* pBtn : m_pPanel->findChildren<QAbstractButton*>())
        lstControls << pBtn;
    for (QComboBox* pBox : m_pPanel->findChildren<QComboBox*>())
        lstControls << pBox;
    lstControls << Child<CustomEdit>("oDelayTime");
    // A lower bound, so that the loop below cannot pass just because the search found next to
    // nothing.
    QVERIFY(lstControls.size() >= 12);
    for (QWidget* pWidget : lstControls)
        QVERIFY2(pWidget && pWidget->isEnabled() == bEnabled, pWidget ? qPrintable(pWidget->objectName()) : "");
    QAbstractButton* pOn = Button(QStringLiteral("Turn On Screen"));
    QVERIFY(pOn);
    QCOMPARE(pOn->isEnabled(), bEnabled);
    if (!bEnabled) {
        // The tooltip tells the user why the button is greyed out.
        QCOMPARE(pOn->toolTip(), QStringLiteral("No Rights"));
        // Nothing reaches the service from a disabled control.
        pOn->click();
        QVERIFY(svc_test::ScreenCommands().isEmpty());
    }
    // Ends the login made above before cleanup() stops the service.
    CServiceManager::GetInstance()->SessionLogout();
}

QTEST_MAIN(tst_WallContral)
#include "tst_wall_contral.moc"
