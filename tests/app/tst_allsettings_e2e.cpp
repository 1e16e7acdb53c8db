// The full client configuration in the whole program, in a real X server:
// "All Settings" under the title bar's settings button opens it on "Video";
// a value is changed on every page and stored by Apply; reopening shows them;
// a test mail reaches a local SMTP server; a page's Default resets at once
// and Cancel does not undo it; Maintenance exports and imports the
// configuration, in force after the next login. The operator gets neither
// "All Settings" nor the mail route, and the service refuses the mail. With
// WC_SHOT_DIR set it saves a picture of every page.
//
//   WC_SHOT_DIR=/work/shots/settings xvfb-run -a tst_allsettings_e2e

#include "app/login/checkinput_thread.h"
#include "app/frame/frame.h"
#include "app/frame/frametitle.h"
#include "app/login/login_dlg.h"

#include "platform/alarm_sound.h"
#include "platform/idle_time.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/mail/beans_mail.h"
#include "sysconfig/pages/page_record.h"
#include "sysconfig/pages/sysconfig_alarm.h"
#include "sysconfig/pages/sysconfig_audio.h"
#include "sysconfig/pages/sysconfig_log.h"
#include "sysconfig/pages/sysconfig_mail.h"
#include "sysconfig/pages/sysconfig_maintenance.h"
#include "sysconfig/pages/sysconfig_pic.h"
#include "sysconfig/pages/sysconfig_rec.h"
#include "sysconfig/pages/sysconfig_security.h"
#include "sysconfig/pages/sysconfig_service.h"
#include "sysconfig/pages/sysconfig_start.h"
#include "sysconfig/pages/sysconfig_video.h"
#include "sysconfig/sysconfigdlg.h"
#include "framework/user_rights.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/inputs/customedit.h"
#include "widgets/dialogs/file_dialogs.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/notices_capture.h"
#include "tests/svc/local_smtp_server.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {

// A sound player that makes no sound: it appends the requested file to a list that belongs to its
// creator, so the record stays readable after the player and its parent are gone.
class CountingPlayer : public ISoundPlayer
{
public:
    CountingPlayer(QStringList* pPlayed, QObject* parent) : ISoundPlayer(parent), m_pPlayed(pPlayed) {}
    void Play(const QString& strFile) override
    {
        *m_pPlayed << strFile;
        // The end of playback is reported from the event loop, once Play() has returned, so the
        // caller never gets finished() in the middle of its own call. With this as context the
        // call is dropped if the player is deleted first.
        QTimer::singleShot(0, this, &ISoundPlayer::finished);
    }
    void Stop() override {}

private:
    // Not owned; the list must outlive the player. Here it is a member of the test object.
    QStringList* m_pPlayed;
};

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Rec cannot be deduced and must fit the type number, as in read<CLogParam>(SYSCFG_LOG). The
// return code is dropped, so a failed read can only show through the values that the caller
// compares.
template <class Rec> Rec read(int type)
{
    Rec r{};
    svc()->GetSysConfig(type, r);
    return r;
}

} // namespace

// Qt Test runs the slots in the order declared, and here they build on each other:
// everyPageSetAndApplied() stores the values, and the later slots read them back, mail through
// them, export them and finally lock by them. Moving a slot, or running one alone, takes away what
// it relies on.
class tst_AllSettingsE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void menuEntry();
    void everyPageSetAndApplied();
    void reopenedShowsThem();
    void testMailReachesTheSink();
    void defaultSurvivesCancel();
    void exportImportAtNextLogin();
    void operatorWithoutRights();
    void idleLockAfterTheMinutes();

private:
    // Gives a null pointer when the menu has no such entry, which is the expected result for the
    // operator.
    QAction* AllSettings() const;
    // Runs fnInside on the dialog once it shows modal; fnInside closes it.
    bool WithDialog(const std::function<void(SysConfigDlg&)>& fnInside);
    void ShowPage(SysConfigDlg& dlg, const QString& strEntry, const QString& strShot);

    // The answer of the file dialog hook. It is read at the moment a dialog is asked for, so set
    // it before clicking a button that asks for a file or folder.
    QStringList m_lstChosen;
    // Files the program asked to play, over all players made by the factory.
    QStringList m_lstPlayed;
    QString m_strSnapDir;
    QString m_strWav;
    // Full name with ".zip"; the export test picks the same path without the suffix.
    QString m_strArchive;
    std::unique_ptr<LocalSmtpServer> m_pSmtp;
};

void tst_AllSettingsE2e::initTestCase()
{
    // A skip in initTestCase() skips all the test functions. cleanupTestCase() has to cope with
    // the members that were not set up by then.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    // Answers any question of the pages with 1 at once, whatever its text, so that no box waits
    // for a click.
    PageUi::SetAskHook([](const QString&) { return 1; });
    FileDialogs::SetHook([this](const FileDialogs::Request&) { return m_lstChosen; });
    // This hook and the file dialog hook capture this, so both must be taken out again before the
    // test object goes.
    AlarmSound::SetSoundPlayerFactory(
        [this](QObject* parent) -> ISoundPlayer* { return new CountingPlayer(&m_lstPlayed, parent); });
    m_strSnapDir = m_oDir.path() + QStringLiteral("/snaps");
    QVERIFY(QDir().mkpath(m_strSnapDir));
    m_strWav = m_oDir.path() + QStringLiteral("/pick/siren.wav");
    QVERIFY(QDir().mkpath(QFileInfo(m_strWav).absolutePath()));
    QFile oWav(m_strWav);
    QVERIFY(oWav.open(QIODevice::WriteOnly));
    // Sixteen bytes are enough, because CountingPlayer only notes the file name and never opens
    // the file.
    oWav.write("RIFF....WAVEfmt ");
    oWav.close();
    m_strArchive = m_oDir.path() + QStringLiteral("/config_data.zip");
    m_pSmtp.reset(new LocalSmtpServer);
}

void tst_AllSettingsE2e::cleanupTestCase()
{
    // An empty function takes the hook out again.
    PageUi::SetAskHook(PageUi::AskHook());
    FileDialogs::SetHook(FileDialogs::Hook());
    AlarmSound::SetSoundPlayerFactory(nullptr);
    m_pSmtp.reset();
    EndProgram();
}

// The menu is searched afresh on each call and by its visible text, because its entries depend on
// who is logged in.
QAction* tst_AllSettingsE2e::AllSettings() const
{
    FrameTitle* pTitle = m_pDlg->GetFrame()->GetTitle();
    const QList<QAction*> lst = pTitle->SettingsMenu()->actions();
    for (QAction* pAction : lst) {
        if (pAction->text() == QStringLiteral("All Settings"))
            return pAction;
    }
    return nullptr;
}

// The dialog blocks inside trigger(), so the work has to come from a timer that fires in the
// dialog's own event loop. The lambda uses locals by reference, which holds only while trigger()
// has not returned. Without the menu entry nothing is triggered and the result is false.
bool tst_AllSettingsE2e::WithDialog(const std::function<void(SysConfigDlg&)>& fnInside)
{
    bool bSeen = false;
    QTimer oPoll;
    oPoll.setInterval(50);
    connect(&oPoll, &QTimer::timeout, this, [&] {
        auto* pDlg = qobject_cast<SysConfigDlg*>(QApplication::activeModalWidget());
        if (!pDlg || bSeen || !pDlg->isVisible())
            return;
        // Set before the wait below, which runs the event loop: another timeout arriving there
        // must not start fnInside a second time.
        bSeen = true;
        oPoll.stop();
        QTest::qWait(200); // the dialog finishes opening before it is used; no signal says so
        fnInside(*pDlg);
        // Closes the dialog if fnInside left it open, either on purpose after Apply or because a
        // failed check returned early. Without this trigger() would never return and the test
        // would hang.
        if (pDlg->isVisible())
            pDlg->CancelButton()->click();
    });
    oPoll.start();
    QAction* pAction = AllSettings();
    if (pAction)
        pAction->trigger();
    return bSeen;
}

// A failed QVERIFY in here leaves only this function; the caller's lambda goes on with the page
// that was showing.
void tst_AllSettingsE2e::ShowPage(SysConfigDlg& dlg, const QString& strEntry, const QString& strShot)
{
    QTreeWidgetItem* pItem = dlg.ItemOf(strEntry);
    QVERIFY(pItem);
    dlg.Tree()->setCurrentItem(pItem);
    // setCurrentItem() moves the selection but emits no itemClicked, which a real click would, so
    // the signal is sent by hand.
    emit dlg.Tree()->itemClicked(pItem, 0);
    Shot(&dlg, strShot, 50);
}

void tst_AllSettingsE2e::menuEntry()
{
    FrameTitle* pTitle = m_pDlg->GetFrame()->GetTitle();
    const QList<QAction*> lst = pTitle->SettingsMenu()->actions();
    const int nClient = lst.indexOf(pTitle->ModuleAction(PAGE_BTN_CLIENT_CONFIG));
    // indexOf() gives -1 for a missing action, and nClient + 1 would then quietly point at the
    // first entry of the menu.
    QVERIFY(nClient >= 0);
    QCOMPARE(lst.value(nClient + 1), AllSettings());
    // The counterpart is in operatorWithoutRights(), where the same call must be refused.
    QVERIFY(UserRights::MayCall("SendMail"));
}

// The lambda only fills in the widgets and presses Apply. The comparisons come after the dialog
// has closed and read through the service, so they prove what was stored and not what a widget
// still shows.
void tst_AllSettingsE2e::everyPageSetAndApplied()
{
    // "Chs" stays stored until operatorWithoutRights() sets "Eng"; the texts compared in between
    // are English all the same.
    std::string strLanguage = "Chs";
    QCOMPARE(svc()->SetSysConfig(SYSCFG_LANGUAGE, strLanguage), 0);
    test_notices::Notices oNotices;
    const bool bSeen = WithDialog([this](SysConfigDlg& dlg) {
        QCOMPARE(dlg.Stack()->currentWidget(), static_cast<QWidget*>(dlg.m_pVideo));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("All Settings"));
        ShowPage(dlg, QStringLiteral("Video"), QStringLiteral("settings_01_video.png"));
        // Choices are made by their data and not by their position. If a value is missing,
        // findData() gives -1, the box loses its selection, and the comparison after Apply is what
        // notices.
        dlg.m_pVideo->cbxProcess->setCurrentIndex(dlg.m_pVideo->cbxProcess->findData(1));

        // The folder is handed over without a final slash, yet it must be stored with one:
        // ".../snaps" becomes ".../snaps/".
        m_lstChosen = QStringList{m_strSnapDir};
        dlg.m_pPic->btnImgBrowse->click();
        dlg.m_pPic->SnapNumber->setCurrentIndex(dlg.m_pPic->SnapNumber->findData(5));
        ShowPage(dlg, QStringLiteral("Snapshot"), QStringLiteral("settings_02_snapshot.png"));

        dlg.m_pRec->oLocalFmt->setCurrentIndex(dlg.m_pRec->oLocalFmt->findData(3));
        ShowPage(dlg, QStringLiteral("Recording"), QStringLiteral("settings_03_recording.png"));

        dlg.m_pStart->EnableAutoLoginSys->setChecked(true);
        // setChecked() does not emit clicked, so the signal is raised by hand for whatever the
        // page ties to a click.
        QMetaObject::invokeMethod(dlg.m_pStart->EnableAutoLoginSys, "clicked");
        dlg.m_pStart->userNameEdit->setText(QStringLiteral("wallops"));
        dlg.m_pStart->passWordEdit->setText(QStringLiteral("Win-Pass-1"));
        ShowPage(dlg, QStringLiteral("Startup"), QStringLiteral("settings_04_startup.png"));

        dlg.m_pSecurity->checkLock->setChecked(true);
        // These two minutes are used again later: they are exported, brought back by the import,
        // and set the limit of 120000 in the idle test.
        dlg.m_pSecurity->spinTime->setValue(2);
        ShowPage(dlg, QStringLiteral("Security"), QStringLiteral("settings_05_security.png"));

        dlg.m_pAlarm->rbtnLocalSound->setChecked(true);
        m_lstChosen = QStringList{m_strWav};
        dlg.m_pAlarm->btnGetWav->click();
        // Plays the file just picked through the factory's player, which leaves the single entry
        // expected in m_lstPlayed.
        dlg.m_pAlarm->btnTest->click();
        ShowPage(dlg, QStringLiteral("Alarm"), QStringLiteral("settings_06_alarm.png"));

        // A failure here leaves the lambda before Apply; WithDialog() then cancels, and the
        // comparisons on stored values fail as well.
        QVERIFY(dlg.m_pAudio->oEncode->findData(6) >= 0);
        dlg.m_pAudio->oEncode->setCurrentIndex(dlg.m_pAudio->oEncode->findData(6));
        // setCurrentIndex() does not emit activated, which stands for a choice by the user, so it
        // is invoked with the new index. The sample rate is set afterwards, so that nothing done
        // in response to the codec can undo it.
        QMetaObject::invokeMethod(dlg.m_pAudio->oEncode, "activated", Q_ARG(int, dlg.m_pAudio->oEncode->currentIndex()));
        dlg.m_pAudio->oSample->setCurrentIndex(1);
        ShowPage(dlg, QStringLiteral("Audio"), QStringLiteral("settings_07_audio.png"));

        dlg.m_pLog->oOpLog->setCurrentIndex(dlg.m_pLog->oOpLog->findData(1));
        ShowPage(dlg, QStringLiteral("Log"), QStringLiteral("settings_08_log.png"));

        dlg.m_pService->EnableSync->setChecked(true);
        QMetaObject::invokeMethod(dlg.m_pService->EnableSync, "clicked");
        dlg.m_pService->oInterval->setCurrentIndex(dlg.m_pService->oInterval->findData(15));
        ShowPage(dlg, QStringLiteral("Service"), QStringLiteral("settings_09_service.png"));

        // The port of the local server has to be stored here, because testMailReachesTheSink()
        // sends with these settings.
        dlg.m_pMail->Port->setText(QString::number(m_pSmtp->Port()));
        dlg.m_pMail->Receiver2->setText(QStringLiteral("guard@demo.local"));
        ShowPage(dlg, QStringLiteral("E-mail"), QStringLiteral("settings_10_email.png"));
        ShowPage(dlg, QStringLiteral("Maintenance"), QStringLiteral("settings_11_maintenance.png"));

        // One click stores the changes of all the pages visited above, and the dialog must stay
        // open after it.
        dlg.ApplyButton()->click();
        QVERIFY(dlg.isVisible());
    });
    QVERIFY(bSeen);
    QVERIFY(oNotices.Texts().contains(QStringLiteral("Client configurations saved successfully.")));
    QCOMPARE(read<CVideoParam>(SYSCFG_VIDEO).nProcessMode, 1);
    QCOMPARE(read<CSnapshotParam>(SYSCFG_SNAPSHOT).strSavePath, m_strSnapDir + QLatin1Char('/'));
    QCOMPARE(read<CSnapshotParam>(SYSCFG_SNAPSHOT).nSnapCount, 5);
    QCOMPARE(read<CRecordCfgParam>(SYSCFG_RECORD).nLocalRecFormat, 3);
    QCOMPARE(read<CStartupParam>(SYSCFG_STARTUP).bWinAutoLogin, 1);
    QCOMPARE(read<CStartupParam>(SYSCFG_STARTUP).strWinUser, std::string("wallops"));
    QCOMPARE(read<CLockAppParam>(SYSCFG_LOCK).bLockApp, 1);
    // QCOMPARE needs the same type on both sides, hence the unsigned literal here and the int()
    // around the port below.
    QCOMPARE(read<CLockAppParam>(SYSCFG_LOCK).nLockMinutes, 2u);
    const CAlarmParam a = read<CAlarmParam>(SYSCFG_ALARM);
    QCOMPARE(a.nSoundMode, 0);
    // Only the file name is compared, so the stored folder may differ from the one picked.
    QCOMPARE(QFileInfo(QString::fromStdString(a.strSoundFile)).fileName(), QStringLiteral("siren.wav"));
    QCOMPARE(m_lstPlayed.size(), 1);
    QCOMPARE(read<CAudioParam>(SYSCFG_AUDIO).nAudioCodec, 6);
    QCOMPARE(read<CAudioParam>(SYSCFG_AUDIO).nSampleRate, 1);
    QCOMPARE(read<CLogParam>(SYSCFG_LOG).nOpLogRetention, 1);
    QCOMPARE(read<CServiceParam>(SYSCFG_SERVICE).bAutoTimeSync, 1);
    QCOMPARE(read<CServiceParam>(SYSCFG_SERVICE).nSyncInterval, 15);
    QCOMPARE(read<CEmailParam>(SYSCFG_EMAIL).nSmtpPort, int(m_pSmtp->Port()));
}

// Checks the way back from stored number to shown text: recording format 3 reads "avi", codec 6
// "AAC-LC", sample rate 1 "16", log retention 1 "30 Days".
void tst_AllSettingsE2e::reopenedShowsThem()
{
    const bool bSeen = WithDialog([this](SysConfigDlg& dlg) {
        QCOMPARE(dlg.m_pVideo->cbxProcess->currentData().toInt(), 1);
        QCOMPARE(dlg.m_pPic->oImgPath->text(), m_strSnapDir + QLatin1Char('/'));
        QCOMPARE(dlg.m_pPic->SnapNumber->currentData().toInt(), 5);
        QCOMPARE(dlg.m_pRec->oLocalFmt->currentText(), QStringLiteral("avi"));
        QCOMPARE(dlg.m_pStart->userNameEdit->text(), QStringLiteral("wallops"));
        QCOMPARE(dlg.m_pStart->passWordEdit->text(), QStringLiteral("Win-Pass-1"));
        QCOMPARE(dlg.m_pSecurity->spinTime->value(), 2);
        QVERIFY(dlg.m_pAlarm->rbtnLocalSound->isChecked());
        QCOMPARE(dlg.m_pAudio->oEncode->currentText(), QStringLiteral("AAC-LC"));
        QCOMPARE(dlg.m_pAudio->oSample->currentText(), QStringLiteral("16"));
        QCOMPARE(dlg.m_pLog->oOpLog->currentText(), QStringLiteral("30 Days"));
        QCOMPARE(dlg.m_pService->oInterval->currentText(), QStringLiteral("15 Minutes"));
        QCOMPARE(dlg.m_pMail->Receiver2->text(), QStringLiteral("guard@demo.local"));
    });
    QVERIFY(bSeen);
}

// Relies on the port and second receiver stored earlier; the first receiver was not entered by
// this test. Two receivers give two separate mails and two notices, in the order of the receivers.
void tst_AllSettingsE2e::testMailReachesTheSink()
{
    test_notices::Notices oNotices;
    const bool bSeen = WithDialog([this](SysConfigDlg& dlg) {
        ShowPage(dlg, QStringLiteral("E-mail"), QStringLiteral("settings_12_email_sending.png"));
        QSignalSpy spy(dlg.m_pMail, &SysConfigMail::sigTestMailDone);
        dlg.m_pMail->btnSend->click();
        // wait() counts only a signal that arrives while it runs, so the sending has to end after
        // click() has returned. It also keeps the dialog open until then, for 30 seconds at most.
        QVERIFY(spy.wait(30000));
    });
    QVERIFY(bSeen);
    QCOMPARE(oNotices.Texts(), (QStringList{"Successfully sent mail to [operator@demo.local].",
                                            "Successfully sent mail to [guard@demo.local]."}));
    QCOMPARE(m_pSmtp->Mails().size(), 2);
    QCOMPARE(m_pSmtp->Mails()[0].to, QList<QByteArray>{"operator@demo.local"});
}

void tst_AllSettingsE2e::defaultSurvivesCancel()
{
    test_notices::Notices oNotices;
    const bool bSeen = WithDialog([this](SysConfigDlg& dlg) {
        ShowPage(dlg, QStringLiteral("Log"), QStringLiteral("settings_13_log_default.png"));
        dlg.m_pLog->btnDefault->click();
        // Cancel is pressed here as part of the test; WithDialog() then finds the dialog hidden
        // and does not press it again.
        dlg.CancelButton()->click();
    });
    QVERIFY(bSeen);
    // Retention was 1 after the earlier Apply, so an equal default record shows that the button
    // stored its values without Apply.
    QCOMPARE(read<CLogParam>(SYSCFG_LOG), CLogParam());
    // The whole list is compared: one notice from Default and none from Cancel.
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("System configurations saved successfully.")});
}

// The lock time tells the states apart: 2 goes into the archive, 7 is stored afterwards, the
// import leaves 7 in force, and only the next login brings 2 back.
void tst_AllSettingsE2e::exportImportAtNextLogin()
{
    test_notices::Notices oNotices;
    bool bSeen = WithDialog([this](SysConfigDlg& dlg) {
        ShowPage(dlg, QStringLiteral("Maintenance"), QStringLiteral("settings_14_maintenance.png"));
        m_lstChosen = QStringList{m_oDir.path() + QStringLiteral("/config_data")};
        dlg.m_pMaintenance->btnExport->click();
    });
    QVERIFY(bSeen);
    // The chosen name had no suffix, so the export must have added ".zip" itself.
    QVERIFY(QFileInfo::exists(m_strArchive));
    // Changed after the export; the import brings back 2 minutes.
    CLockAppParam oLock = read<CLockAppParam>(SYSCFG_LOCK);
    oLock.nLockMinutes = 7;
    QCOMPARE(svc()->SetSysConfig(SYSCFG_LOCK, oLock), 0);
    bSeen = WithDialog([this](SysConfigDlg& dlg) {
        m_lstChosen = QStringList{m_strArchive};
        dlg.m_pMaintenance->btnImport->click();
    });
    QVERIFY(bSeen);
    QCOMPARE(oNotices.Texts(),
             (QStringList{"Configuration files exported successfully.",
                          "Configuration files imported successfully. The new configuration will take effect after "
                          "your next login."}));
    // Still the later value: the import must not touch the configuration of the running session.
    QCOMPARE(read<CLockAppParam>(SYSCFG_LOCK).nLockMinutes, 7u);
    QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
    QCOMPARE(read<CLockAppParam>(SYSCFG_LOCK).nLockMinutes, 2u);
    // Set once by Apply and not changed since; the import must not lose it.
    QCOMPARE(read<CRecordCfgParam>(SYSCFG_RECORD).nLocalRecFormat, 3);
}

void tst_AllSettingsE2e::operatorWithoutRights()
{
    QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("operator"), QStringLiteral("Operator@123")));
    QVERIFY(!AllSettings());
    QVERIFY(!UserRights::MayCall("SendMail"));
    // The operator may still read the account. The stored one, which worked for the administrator,
    // is used so that the refusal cannot be put down to bad mail settings.
    CEmailParam oAccount = read<CEmailParam>(SYSCFG_EMAIL);
    CEmailLetter oLetter;
    oLetter.strSubject = "Test Mail";
    // Counted beforehand, since the server still holds the earlier mails. An unchanged count
    // proves that nothing was sent before the refusal.
    const int nMails = m_pSmtp->Mails().size();
    QCOMPARE(svc()->SendMail(oAccount, oLetter), 5070);
    QCOMPARE(m_pSmtp->Mails().size(), nMails);
    Shot(QStringLiteral("settings_15_operator_home.png"));
    std::string strLanguage = "Eng";
    svc()->SetSysConfig(SYSCFG_LANGUAGE, strLanguage);
}

// The main window's idle check follows the stored two minutes.
void tst_AllSettingsE2e::idleLockAfterTheMinutes()
{
    // Both values come from the imported configuration; without them the limit tested below would
    // be a different one.
    QCOMPARE(read<CLockAppParam>(SYSCFG_LOCK).nLockMinutes, 2u);
    QCOMPARE(read<CLockAppParam>(SYSCFG_LOCK).bLockApp, 1);
    CCheckInputThread* pCheck = CCheckInputThread::GetInstance();
    QSignalSpy spy(pCheck, &CCheckInputThread::sigLock);
    // The two numbers lie 119999 apart, one short of 2 * 60 * 1000 = 120000, so there must be no
    // lock yet.
    IdleTime::SetSource([] { return IdleTime::Sample{500000u, 500000u - 119999u}; });
    QVERIFY(!pCheck->CheckNow());
    // Exactly 120000 apart: reaching the limit is enough, it need not be passed.
    IdleTime::SetSource([] { return IdleTime::Sample{500000u, 500000u - 120000u}; });
    QVERIFY(pCheck->CheckNow());
    // Removed before QTRY_COMPARE runs the event loop, so that no further check can see the same
    // idle time and ask for a lock again.
    IdleTime::SetSource(nullptr);
    QCOMPARE(spy.count(), 1);
    QTRY_COMPARE(m_pDlg->GetDlgMode(), int(LoginDlg::ModeLock));
    // Back out of the lock: no modal window may outlive the test.
    m_pDlg->hide();
    m_pDlg->SetDlgMode(LoginDlg::ModeLogin);
}

QTEST_MAIN(tst_AllSettingsE2e)
#include "tst_allsettings_e2e.moc"
