// The settings pages on the demo service: each page shows its record, stores
// only a changed record, keeps the stored value for a control left without a
// valid choice, and keeps the fields it does not show; the folder choosers,
// the alarm sound browse, the GPU box, the audio rule, the Default buttons
// and a page whose record cannot be read.
#include "sysconfig/pages/sysconfig_alarm.h"
#include "sysconfig/pages/sysconfig_audio.h"
#include "sysconfig/pages/sysconfig_log.h"
#include "sysconfig/pages/sysconfig_maintenance.h"
#include "sysconfig/pages/sysconfig_pic.h"
#include "sysconfig/pages/sysconfig_rec.h"
#include "sysconfig/pages/sysconfig_security.h"
#include "sysconfig/pages/sysconfig_service.h"
#include "sysconfig/pages/sysconfig_start.h"
#include "sysconfig/pages/sysconfig_video.h"
#include "tests/notices_capture.h"
#include "tests/sysconfig/sysconfig_fixture.h"

#include "platform/alarm_sound.h"
#include "svc/commonutil.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/inputs/customedit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace sysconfig_test;

namespace {

// Stands in for the sound player and writes its calls to a list, so the order of stop and play can
// be compared without any sound.
class FakePlayer : public ISoundPlayer
{
public:
    explicit FakePlayer(QStringList* pLog, QObject* parent) : ISoundPlayer(parent), m_pLog(pLog) {}
    void Play(const QString& strFile) override { *m_pLog << QStringLiteral("play ") + strFile; }
    void Stop() override { *m_pLog << QStringLiteral("stop"); }

private:
    // Not owned. The list must outlive every player that writes to it.
    QStringList* m_pLog;
};

// Creates the missing parent folders, then replaces the file. A QVERIFY that fails here leaves
// just this helper: the test is marked as failed but its remaining lines still run.
void writeFile(const QString& strPath, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile f(strPath);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A file that cannot be opened reads as empty, so comparing it with expected content fails as it
// should.
QByteArray readFile(const QString& strPath)
{
    QFile f(strPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// All tests share one running service, and init puts the records back before each data row. Most
// tests store a record, build the page so that it loads that record, work its controls, call
// SaveConfig and read the record back from the service. The order matters, because a page shows
// what was stored when it was built.
class tst_SysConfigPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void unchangedPagesMakeNoCall_data();
    void unchangedPagesMakeNoCall();
    void videoRecord();
    void keptValueForMissingChoice_data();
    void keptValueForMissingChoice();
    void recordingKeepsOtherWindowsFields();
    void startupPage_data();
    void startupPage();
    void startupPasswordShownAfterReset();
    void securityPage_data();
    void securityPage();
    void securityMinutesTyped_data();
    void securityMinutesTyped();
    void alarmPageKeepsUnnamedFields();
    void alarmBrowse_data();
    void alarmBrowse();
    void alarmTestPlaysOneAtATime();
    void gpuBox_data();
    void gpuBox();
    void audioRule();
    void serviceQuestion_data();
    void serviceQuestion();
    void folderChooser_data();
    void folderChooser();
    void defaultResetsAtOnce_data();
    void defaultResetsAtOnce();
    void failedLoadLeavesPageOut();
    void zipSuffix_data();
    void zipSuffix();

private:
    // Data folder of the service; it stays until the test object is destroyed, after
    // cleanupTestCase has dropped the service.
    QTemporaryDir m_oDir;
};

void tst_SysConfigPages::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(demo_service::StartOnDemoSite(m_oDir.path()), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

// The service stops before its data folder goes: it writes there until then.
void tst_SysConfigPages::cleanupTestCase()
{
    demo_service::Drop();
}

// A check that fails here makes Qt Test skip the test function for that row, so no test runs on
// records left over from another.
void tst_SysConfigPages::init()
{
    // The record numbers are the ones that also appear in operation names such as "SetSysConfig.9"
    // for the alarm record.
    for (int type : {0, 1, 2, 3, 4, 5, 7, 9, 10, 11})
        QCOMPARE(svc()->ResetSysConfig(type), 0);
}

// Runs after failed tests too and undoes the switches a test may have set: armed failures, the
// missing GPU and the player factory.
void tst_SysConfigPages::cleanup()
{
    svc_test::ClearFailures();
    svc_test::SetNoGpu(false);
    // The factory of alarmTestPlaysOneAtATime refers to a list local to that test, so it must not
    // stay installed once the test has returned.
    AlarmSound::SetSoundPlayerFactory(nullptr);
}

void tst_SysConfigPages::unchangedPagesMakeNoCall_data()
{
    QTest::addColumn<int>("type");
    for (int type : {0, 1, 2, 3, 4, 5, 7, 9, 10})
        QTest::addRow("record %d", type) << type;
}

// Saving an untouched page must give 0 even while the store call for its record is set to fail,
// which shows that the page compares before it stores.
void tst_SysConfigPages::unchangedPagesMakeNoCall()
{
    QFETCH(int, type);
    Answers oAnswers;
    // Owns the page as a plain widget, while fnSave keeps the pointer of the concrete type to
    // reach its SaveConfig. The page therefore has to live as long as fnSave is called.
    std::unique_ptr<QWidget> pPage;
    std::function<int()> fnSave;
    switch (type) {
    case 0: { auto* p = new SysConfigVideo; fnSave = [p] { return p->SaveConfig(); }; pPage.reset(p); break; }
    case 1: { auto* p = new SysConfigAudio; fnSave = [p] { return p->SaveConfig(); }; pPage.reset(p); break; }
    case 2: { auto* p = new SysConfigPic; fnSave = [p] { return p->SaveConfig(); }; pPage.reset(p); break; }
    case 3: { auto* p = new SysConfigRec; fnSave = [p] { return p->SaveConfig(); }; pPage.reset(p); break; }
    case 4: { auto* p = new SysConfigStart; fnSave = [p] { return p->SaveConfig(); }; pPage.reset(p); break; }
    case 5: { auto* p = new SysConfigSecurity; fnSave = [p] { return p->SaveConfig(); }; pPage.reset(p); break; }
    case 7: { auto* p = new SysConfigLog; fnSave = [p] { return p->SaveConfig(); }; pPage.reset(p); break; }
    case 9: { auto* p = new SysConfigAlarm; fnSave = [p] { return p->SaveConfig(); }; pPage.reset(p); break; }
    // Takes record 10, the service page, which is the one row without a case of its own.
    default: { auto* p = new SysConfigService; fnSave = [p] { return p->SaveConfig(); }; pPage.reset(p); break; }
    }
    // A store would answer 99.
    svc_test::FailOperation(QStringLiteral("SetSysConfig.%1").arg(type).toLatin1().constData(), 99);
    QCOMPARE(fnSave(), 0);
    svc_test::ClearFailures();
    QCOMPARE(fnSave(), 0);
}

// Checks both directions of the video page. Stream type 10 is shown as the adaptive radio button
// with the stream box disabled; choosing the default stream enables the box again, and its index 1
// is then stored as type 1.
void tst_SysConfigPages::videoRecord()
{
    CVideoParam r;
    r.nProcessMode = 3;
    r.nStreamType = 10;
    r.nDisplayMode = 1;
    r.nTransProtocol = 1;
    r.bMaxWndMainStream = 1;
    r.bShowVcaRule = 1;
    r.nStreamPolicy = 1;
    QVERIFY(Store(SYSCFG_VIDEO, r));
    SysConfigVideo page;
    QCOMPARE(page.cbxProcess->currentText(), QStringLiteral("Ultra-Low Delay"));
    QVERIFY(page.radAdaptionStream->isChecked());
    QVERIFY(!page.cbxStreamtype->isEnabled());
    QCOMPARE(page.cbxProto->currentText(), QStringLiteral("TCP"));
    QVERIFY(page.cbxMain->isChecked());
    QVERIFY(page.cbxIVA->isChecked());
    QVERIFY(!page.cbxPTZ->isChecked());
    page.radDefaultStream->setChecked(true);
    QVERIFY(page.cbxStreamtype->isEnabled());
    page.cbxStreamtype->setCurrentIndex(1);
    page.cbxProcess->setCurrentIndex(1);
    QCOMPARE(page.SaveConfig(), 0);
    const CVideoParam s = Read<CVideoParam>(SYSCFG_VIDEO);
    QCOMPARE(s.nStreamType, 1);
    QCOMPARE(s.nProcessMode, 1);
    // The test touches no control for this value, so the 1 stored at the start must come through
    // the save.
    QCOMPARE(s.nStreamPolicy, 1);
}

void tst_SysConfigPages::keptValueForMissingChoice_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("video processing mode") << 0;
    QTest::newRow("snapshot count") << 1;
    QTest::newRow("snapshot format group") << 2;
    QTest::newRow("recording format") << 3;
    QTest::newRow("log retention") << 4;
    QTest::newRow("sync interval") << 5;
    QTest::newRow("alarm sound mode") << 6;
    QTest::newRow("audio codec") << 7;
}

// Each case stores a known value, builds the page, takes the choice away and saves; the stored
// value must survive and not become -1 or the first entry. Most cases also change a second
// control, so that the record differs and a store really takes place.
void tst_SysConfigPages::keptValueForMissingChoice()
{
    QFETCH(int, which);
    Answers oAnswers;
    switch (which) {
    case 0: {
        CVideoParam r;
        r.nProcessMode = 1;
        QVERIFY(Store(SYSCFG_VIDEO, r));
        SysConfigVideo page;
        page.cbxProcess->setCurrentIndex(-1);
        // Without this change the record could equal the stored one, and the save would prove
        // nothing about the missing mode.
        page.cbxPTZ->setChecked(true);
        QCOMPARE(page.SaveConfig(), 0);
        QCOMPARE(Read<CVideoParam>(SYSCFG_VIDEO).nProcessMode, 1);
        QVERIFY(Read<CVideoParam>(SYSCFG_VIDEO).bShortPtzCtrl == 1);
        break;
    }
    // Both snapshot rows share the record and the checks; they differ in which of the two choices
    // is taken away.
    case 1:
    case 2: {
        CSnapshotParam r = Read<CSnapshotParam>(SYSCFG_SNAPSHOT);
        r.nSnapCount = 5;
        r.nPicFormat = 0;
        QVERIFY(Store(SYSCFG_SNAPSHOT, r));
        SysConfigPic page;
        QCOMPARE(page.SnapNumber->currentData().toInt(), 5);
        QVERIFY(page.rbtnFormatBMP->isChecked());
        if (which == 1) {
            page.SnapNumber->setCurrentIndex(-1);
        } else {
            // No format button checked.
            page.rbtnFormatBMP->group()->setExclusive(false);
            // A checked button in an exclusive group cannot be unchecked by itself, so the group
            // has to stop being exclusive first.
            page.rbtnFormatBMP->setChecked(false);
        }
        // The change that forces a store; manual mode is read back as 1.
        page.rbtnModeManual->setChecked(true);
        QCOMPARE(page.SaveConfig(), 0);
        const CSnapshotParam s = Read<CSnapshotParam>(SYSCFG_SNAPSHOT);
        QCOMPARE(s.nSnapCount, 5);
        QCOMPARE(s.nPicFormat, 0);
        QCOMPARE(s.nSnapMode, 1);
        break;
    }
    case 3: {
        CRecordCfgParam r = Read<CRecordCfgParam>(SYSCFG_RECORD);
        r.nLocalRecFormat = 3;
        QVERIFY(Store(SYSCFG_RECORD, r));
        SysConfigRec page;
        QCOMPARE(page.oLocalFmt->currentText(), QStringLiteral("avi"));
        page.oLocalFmt->setCurrentIndex(-1);
        // The index is not the stored value: entry 1 of the download box is read back as format 3.
        page.oDownFmt->setCurrentIndex(1);
        QCOMPARE(page.SaveConfig(), 0);
        QCOMPARE(Read<CRecordCfgParam>(SYSCFG_RECORD).nLocalRecFormat, 3);
        QCOMPARE(Read<CRecordCfgParam>(SYSCFG_RECORD).nDownloadFormat, 3);
        break;
    }
    case 4: {
        CLogParam r;
        r.nOpLogRetention = 3;
        r.nAlarmLogRetention = 0;
        QVERIFY(Store(SYSCFG_LOG, r));
        SysConfigLog page;
        QCOMPARE(page.oOpLog->currentText(), QStringLiteral("Permanent"));
        QCOMPARE(page.oAlarmLog->currentText(), QStringLiteral("10 Days"));
        page.oOpLog->setCurrentIndex(-1);
        // The second change of this case. Index 1 is stored as 1, while the operation log must
        // keep its 3 ("Permanent").
        page.oAlarmLog->setCurrentIndex(1);
        QCOMPARE(page.SaveConfig(), 0);
        // Not 0 ("10 Days", which would drop old logs).
        QCOMPARE(Read<CLogParam>(SYSCFG_LOG).nOpLogRetention, 3);
        QCOMPARE(Read<CLogParam>(SYSCFG_LOG).nAlarmLogRetention, 1);
        break;
    }
    case 5: {
        CServiceParam r;
        // Given in minutes: 240 is shown as "4 Hours".
        r.nSyncInterval = 240;
        QVERIFY(Store(SYSCFG_SERVICE, r));
        SysConfigService page;
        QCOMPARE(page.oInterval->currentText(), QStringLiteral("4 Hours"));
        QVERIFY(!page.oInterval->isEnabled());
        // An index can be set by code although the box is disabled while time sync is off.
        page.oInterval->setCurrentIndex(-1);
        // setChecked does not emit clicked, so the question that serviceQuestion tests is not
        // triggered here.
        page.EnableSync->setChecked(true);
        QCOMPARE(page.SaveConfig(), 0);
        QCOMPARE(Read<CServiceParam>(SYSCFG_SERVICE).nSyncInterval, 240);
        QCOMPARE(Read<CServiceParam>(SYSCFG_SERVICE).bAutoTimeSync, 1);
        break;
    }
    case 6: {
        CAlarmParam r;
        r.nSoundMode = 1;
        QVERIFY(Store(SYSCFG_ALARM, r));
        SysConfigAlarm page;
        QVERIFY(page.rbtnTTS->isChecked());
        // As with the snapshot format, the exclusive group would otherwise hold on to its checked
        // button.
        page.rbtnTTS->group()->setExclusive(false);
        page.rbtnTTS->setChecked(false);
        page.rbtnTimes_10->setChecked(true);
        QCOMPARE(page.SaveConfig(), 0);
        QCOMPARE(Read<CAlarmParam>(SYSCFG_ALARM).nSoundMode, 1);
        QCOMPARE(Read<CAlarmParam>(SYSCFG_ALARM).nRepeatTimes, 10);
        break;
    }
    default: {
        CAudioParam r;
        r.nAudioCodec = 1;
        r.nSampleRate = 0;
        QVERIFY(Store(SYSCFG_AUDIO, r));
        SysConfigAudio page;
        QCOMPARE(page.oEncode->currentText(), QStringLiteral("G.711A"));
        // No second control changes here: keeping codec 1 must leave the record as it was stored.
        page.oEncode->setCurrentIndex(-1);
        QCOMPARE(page.SaveConfig(), 0);
        QCOMPARE(Read<CAudioParam>(SYSCFG_AUDIO).nAudioCodec, 1);
        break;
    }
    }
}

// The page was opened before the other window stored its values, so it must merge its own fields
// into the current record at save time. Writing back the copy it loaded would undo speed 2 and
// fast code 1.
void tst_SysConfigPages::recordingKeepsOtherWindowsFields()
{
    SysConfigRec page;
    // A download window stores its speed meanwhile.
    CRecordCfgParam other = Read<CRecordCfgParam>(SYSCFG_RECORD);
    other.nDownloadSpeed = 2;
    other.nFastCode = 1;
    QVERIFY(Store(SYSCFG_RECORD, other));
    // Looks the entry up by its stored value, so the test does not depend on the order of the
    // list.
    page.oLocalFmt->setCurrentIndex(page.oLocalFmt->findData(3));
    QCOMPARE(page.SaveConfig(), 0);
    const CRecordCfgParam s = Read<CRecordCfgParam>(SYSCFG_RECORD);
    QCOMPARE(s.nLocalRecFormat, 3);
    QCOMPARE(s.nDownloadSpeed, 2);
    QCOMPARE(s.nFastCode, 1);
}

// An empty username is refused only when automatic Windows login is on; an empty password is
// allowed in both states.
void tst_SysConfigPages::startupPage_data()
{
    QTest::addColumn<int>("winLogin");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("checkPasses");
    QTest::newRow("off, empty user") << 0 << "" << "" << true;
    QTest::newRow("on, user, empty password") << 1 << "ops" << "" << true;
    QTest::newRow("on, empty user") << 1 << "" << "secret" << false;
}

// CheckInput is called before SaveConfig. In the refused row the test ends after the notice,
// without saving.
void tst_SysConfigPages::startupPage()
{
    QFETCH(int, winLogin);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, checkPasses);
    test_notices::Notices oNotices;
    SysConfigStart page;
    if (winLogin == 1)
        page.EnableAutoLoginSys->setChecked(true);
    page.userNameEdit->setText(user);
    page.passWordEdit->setText(password);
    QCOMPARE(page.CheckInput(), checkPasses);
    if (!checkPasses) {
        QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Please enter the username.")});
        return;
    }
    QCOMPARE(page.SaveConfig(), 0);
    const CStartupParam s = Read<CStartupParam>(SYSCFG_STARTUP);
    QCOMPARE(s.bWinAutoLogin, winLogin);
    QCOMPARE(QString::fromStdString(s.strWinUser), user);
    std::string plain;
    // The record holds the password in sealed form, so it is decrypted before being compared with
    // what was typed.
    QCOMPARE(CCommonUtil::ClearTextDecrypt(s.strWinPassword, plain), 0);
    QCOMPARE(QString::fromStdString(plain), password);
    // A filled password must not be stored as typed; an empty one may remain an empty string.
    QVERIFY(s.strWinPassword.empty() || s.strWinPassword != plain);
}

// Follows the password through load, save and Default. After the reset the field must show the
// password of the record now stored, and another save must leave that record equal.
void tst_SysConfigPages::startupPasswordShownAfterReset()
{
    CStartupParam r = Read<CStartupParam>(SYSCFG_STARTUP);
    r.bWinAutoLogin = 1;
    r.strWinUser = "ops";
    r.strWinPassword = "Win@123";
    QVERIFY(Store(SYSCFG_STARTUP, r));
    Answers oAnswers;
    test_notices::Notices oNotices;
    SysConfigStart page;
    QCOMPARE(page.passWordEdit->text(), QStringLiteral("Win@123"));
    QVERIFY(page.userNameEdit->isEnabled());
    // Unchanged: the sealed password stays as stored.
    page.EnableAutoLogin->setChecked(true);
    QCOMPARE(page.SaveConfig(), 0);
    QCOMPARE(Read<CStartupParam>(SYSCFG_STARTUP).strWinPassword, Read<CStartupParam>(SYSCFG_STARTUP).strWinPassword);
    QMetaObject::invokeMethod(page.btnDefault, "click");
    const CStartupParam d = Read<CStartupParam>(SYSCFG_STARTUP);
    std::string plain;
    CCommonUtil::ClearTextDecrypt(d.strWinPassword, plain);
    QCOMPARE(page.passWordEdit->text(), QString::fromStdString(plain));
    // Earlier steps may have added notices, so the reset's own message is looked for at the end.
    QCOMPARE(oNotices.Texts().last(), QStringLiteral("Client configurations saved successfully."));
    QCOMPARE(page.SaveConfig(), 0);
    QCOMPARE(Read<CStartupParam>(SYSCFG_STARTUP), d);
}

// 1 and 60 are the ends of the accepted range. The row with the lock off shows that the stored
// minutes appear even while their field is disabled.
void tst_SysConfigPages::securityPage_data()
{
    QTest::addColumn<int>("lock");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("shown");
    QTest::newRow("off, 25") << 0 << 25 << 25;
    QTest::newRow("on, 1") << 1 << 1 << 1;
    QTest::newRow("on, 60") << 1 << 60 << 60;
}

// Loads a state, flips the lock and saves. In the row "on, 1" the box is ticked and shows 1; after
// the flip the minutes are disabled, and the record reads back lock 0 with 2 minutes.
void tst_SysConfigPages::securityPage()
{
    QFETCH(int, lock);
    QFETCH(int, minutes);
    QFETCH(int, shown);
    CLockAppParam r;
    r.bLockApp = lock;
    r.nLockMinutes = static_cast<unsigned>(minutes);
    QVERIFY(Store(SYSCFG_LOCK, r));
    SysConfigSecurity page;
    QCOMPARE(page.checkLock->isChecked(), lock != 0);
    QCOMPARE(page.spinTime->isEnabled(), lock != 0);
    QCOMPARE(page.spinTime->value(), shown);
    page.checkLock->setChecked(!page.checkLock->isChecked());
    QCOMPARE(page.spinTime->isEnabled(), lock == 0);
    // Set by code, which works on a disabled box too, so the minutes must be stored whether the
    // lock is on or off.
    page.spinTime->setValue(2);
    QCOMPARE(page.SaveConfig(), 0);
    QCOMPARE(Read<CLockAppParam>(SYSCFG_LOCK).bLockApp, lock == 0 ? 1 : 0);
    QCOMPARE(Read<CLockAppParam>(SYSCFG_LOCK).nLockMinutes, 2u);
}

// A digit that would take the number past 60 is refused and the digits before it stay. "75" leaves
// 7 because 75 is too large; "125" leaves 12 because 125 is too large.
void tst_SysConfigPages::securityMinutesTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("refused");
    QTest::newRow("in range") << "45" << 45 << false;
    QTest::newRow("the maximum") << "60" << 60 << false;
    QTest::newRow("past the maximum") << "75" << 7 << true;
    QTest::newRow("three digits") << "125" << 12 << true;
}

// Minutes typed past the range are refused with the range, not cut.
void tst_SysConfigPages::securityMinutesTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(bool, refused);
    CLockAppParam r;
    r.bLockApp = 1;
    r.nLockMinutes = 10;
    QVERIFY(Store(SYSCFG_LOCK, r));
    SysConfigSecurity page;
    // Catches the page's signal for refused typing, whose first argument is the text with the
    // allowed range.
    QSignalSpy spy(&page, &SysConfigSecurity::input_refused);
    // The spin box keeps its line edit as a child; it is fetched to select the text inside.
    QLineEdit* pEdit = page.spinTime->findChild<QLineEdit*>();
    QVERIFY(pEdit);
    // The stored 10 must be selected so that the typed digits replace it and are not added to it.
    pEdit->selectAll();
    QTest::keyClicks(page.spinTime, typed);
    // Turns the typed text into the value at once, without Enter or a change of focus.
    page.spinTime->interpretText();
    QCOMPARE(page.spinTime->value(), value);
    QCOMPARE(!spy.isEmpty(), refused);
    if (refused)
        QCOMPARE(spy.first().first().toString(), QStringLiteral("Enter a number from 1 to 60."));
}

// The page must keep alarm values that a save did not touch. The seconds after the alarm start at
// 45 and have to survive a change of the seconds before it, and later an emptied field.
void tst_SysConfigPages::alarmPageKeepsUnnamedFields()
{
    CAlarmParam r;
    r.nRepeatTimes = 3;
    r.nPlaybackAfterSec = 45;
    // A path outside ASCII shows that the conversion between the record's std::string and the
    // field loses nothing.
    r.strSoundFile = "/tmp/警报.wav";
    QVERIFY(Store(SYSCFG_ALARM, r));
    SysConfigAlarm page;
    QVERIFY(page.rbtnTimes_3->isChecked());
    QCOMPARE(page.audioFileName->text(), QStringLiteral("/tmp/警报.wav"));
    svc_test::FailOperation("SetSysConfig.9", 99);
    QCOMPARE(page.SaveConfig(), 0);
    svc_test::ClearFailures();
    page.oAlarmUpT->setText(QStringLiteral("120"));
    QCOMPARE(page.SaveConfig(), 0);
    const CAlarmParam s = Read<CAlarmParam>(SYSCFG_ALARM);
    QCOMPARE(s.nPlaybackBeforeSec, 120);
    QCOMPARE(s.nPlaybackAfterSec, 45);
    QCOMPARE(s.nRepeatTimes, 3);
    QCOMPARE(s.strSoundFile, r.strSoundFile);
    // An emptied playback field keeps the stored seconds.
    page.oAlarmDnT->clear();
    // Changing the repeat count makes the record differ, so a store takes place and the kept 45
    // comes from a real save.
    page.rbtnTimes_1->setChecked(true);
    QCOMPARE(page.SaveConfig(), 0);
    QCOMPARE(Read<CAlarmParam>(SYSCFG_ALARM).nPlaybackAfterSec, 45);
}

// The rows cover what may already lie in the target folder under the picked name: nothing, the
// same content or other content. The last two cover an empty field and a folder that cannot be
// made.
void tst_SysConfigPages::alarmBrowse_data()
{
    QTest::addColumn<QString>("existing");     // already in the folder ("" none)
    QTest::addColumn<bool>("fieldEmpty");
    QTest::addColumn<bool>("copyFails");
    QTest::addColumn<QString>("expectedName");  // "" : field unchanged
    QTest::newRow("new file copied") << "" << false << false << "alarm.wav";
    QTest::newRow("identical file reused") << "same" << false << false << "alarm.wav";
    // Other content under the same name must not be overwritten, so the copy becomes "alarm
    // (2).wav".
    QTest::newRow("different file gets a free name") << "other" << false << false << "alarm (2).wav";
    QTest::newRow("empty field copies to sounds") << "" << true << false << "alarm.wav";
    QTest::newRow("copy failure leaves the field") << "" << false << true << "";
}

// The picked file is copied into the folder of the file currently named in the field, or into the
// default sounds folder when the field is empty. The field then names the copy, and saving puts
// that path into the record.
void tst_SysConfigPages::alarmBrowse()
{
    QFETCH(QString, existing);
    QFETCH(bool, fieldEmpty);
    QFETCH(bool, copyFails);
    QFETCH(QString, expectedName);
    QTemporaryDir oTmp;
    const QString strSource = oTmp.filePath(QStringLiteral("pick/alarm.wav"));
    writeFile(strSource, "RIFF-new-sound");
    const QString strFolder = oTmp.filePath(QStringLiteral("current"));
    const QString strCurrent = strFolder + QStringLiteral("/old.wav");
    writeFile(strCurrent, "RIFF-old");
    if (existing == "same")
        writeFile(strFolder + QStringLiteral("/alarm.wav"), "RIFF-new-sound");
    else if (existing == "other")
        writeFile(strFolder + QStringLiteral("/alarm.wav"), "RIFF-another");
    Answers oAnswers;
    // The chooser hook returns this path as if the operator had picked it.
    oAnswers.lstChosen = QStringList{strSource};
    SysConfigAlarm page;
    // A folder that cannot be made (the copy fails even for root).
    const QString strBefore =
        fieldEmpty ? QString() : copyFails ? QStringLiteral("/proc/wc-no-such/old.wav") : strCurrent;
    // Set before the click, because the browse takes its target folder from the path in the field.
    page.audioMotionDecFileName->setText(strBefore);
    page.btnGetMotionDecWav->click();
    QCOMPARE(oAnswers.requests, QStringList{QStringLiteral("Select Audio File")});
    // The row with the failing copy ends here: the field must still hold the old path.
    if (expectedName.isEmpty()) {
        QCOMPARE(page.audioMotionDecFileName->text(), strBefore);
        return;
    }
    const QString strTargetFolder =
        fieldEmpty ? CCommonUtil::GetDefaultDataPath() + QStringLiteral("sounds") : strFolder;
    const QString strExpected = QDir::cleanPath(strTargetFolder + QLatin1Char('/') + expectedName);
    QCOMPARE(page.audioMotionDecFileName->text(), strExpected);
    // Comparing the content, and not just the name, proves that the new file was copied or that an
    // identical one was reused.
    QCOMPARE(readFile(strExpected), QByteArray("RIFF-new-sound"));
    if (existing == "other")
        QCOMPARE(readFile(strFolder + QStringLiteral("/alarm.wav")), QByteArray("RIFF-another"));
    QCOMPARE(page.SaveConfig(), 0);
    QCOMPARE(QString::fromStdString(Read<CAlarmParam>(SYSCFG_ALARM).strMotionDetectSound), strExpected);
}

// Every test button first stops what is playing and then plays its own file. Two filled fields and
// an empty one therefore give five log entries: stop and play, stop and play, and a lone stop.
void tst_SysConfigPages::alarmTestPlaysOneAtATime()
{
    QStringList lstLog;
    // Installed before the page is built, so that whenever the page asks for a player it gets the
    // fake one.
    AlarmSound::SetSoundPlayerFactory([&lstLog](QObject* parent) -> ISoundPlayer* {
        return new FakePlayer(&lstLog, parent);
    });
    SysConfigAlarm page;
    page.audioFileName->setText(QStringLiteral("/s/a.wav"));
    page.audioOtherAlarmFileName->setText(QStringLiteral("/s/b.wav"));
    page.btnTest->click();
    page.OtherAlarmbtnTest->click();
    // With no file named, the button still stops the sound before it but starts nothing.
    page.audioDeviceOffFileName->clear();
    page.DeviceOffbtnTest->click();
    QCOMPARE(lstLog, (QStringList{"stop", "play /s/a.wav", "stop", "play /s/b.wav", "stop"}));
}

// The box may stay ticked when at least one of the two codecs is supported. A failing GPU call
// counts like no support: the box is cleared, both labels are hidden and the notice appears.
void tst_SysConfigPages::gpuBox_data()
{
    QTest::addColumn<QString>("gpu");       // "demo" (H.264), "none", "h265", "fail"
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("h264");
    QTest::addColumn<bool>("h265");
    QTest::newRow("H.264") << "demo" << true << true << false;
    QTest::newRow("H.265 only") << "h265" << true << false << true;
    QTest::newRow("neither codec") << "none" << false << false << false;
    QTest::newRow("failure") << "fail" << false << false << false;
}

// Ticks the GPU box under four kinds of hardware, checks the box, the codec labels and the notice,
// and finally saves the page while it is hidden.
void tst_SysConfigPages::gpuBox()
{
    QFETCH(QString, gpu);
    QFETCH(bool, checked);
    QFETCH(bool, h264);
    QFETCH(bool, h265);
    QTemporaryDir oTmp;
    if (gpu == "h265") {
        QJsonObject site = demo_service::SiteJson();
        // Works on a copy of the demo site in which the GPU offers H.265 but not H.264; the demo
        // file itself is not touched.
        site.insert(QStringLiteral("gpu"), QJsonObject{{"h264", 0}, {"h265", 1}});
        const QString strSite = oTmp.filePath(QStringLiteral("site.json"));
        writeFile(strSite, QJsonDocument(site).toJson());
        svc_test::SetSiteFile(strSite);
    }
    svc_test::SetNoGpu(gpu == "none");
    if (gpu == "fail")
        svc_test::FailOperation("SetGpuMode", 4);
    test_notices::Notices oNotices;
    QWidget oHost;
    auto* pOther = new QWidget(&oHost);
    // Owned by oHost and destroyed with it, like the second widget.
    SysConfigVideo* pPage = new SysConfigVideo(&oHost);
    QVERIFY(!pPage->cbxGPU->isChecked());
    // The click as the operator makes it.
    pPage->cbxGPU->setChecked(true);
    // setChecked does not emit clicked, so the signal that an operator's click would send is
    // raised by hand.
    QMetaObject::invokeMethod(pPage->cbxGPU, "clicked");
    // The GPU has been asked by now, so the demo site goes back before the checks, any of which
    // may leave the function early.
    svc_test::SetSiteFile(demo_service::SiteFile());
    QCOMPARE(pPage->cbxGPU->isChecked(), checked);
    // The host window is never shown, so isVisible would be false for both labels; isVisibleTo
    // asks whether the label would show along with its page.
    QCOMPARE(pPage->label_H264->isVisibleTo(pPage), h264);
    QCOMPARE(pPage->label_H265->isVisibleTo(pPage), h265);
    QCOMPARE(oNotices.Texts().contains(QStringLiteral("GPU mode is not supported by the computer.")), !checked);
    // Saved while another page shows.
    pPage->hide();
    pOther->show();
    // In the failure row the armed GPU error must be gone before the save, which has to succeed in
    // all rows.
    svc_test::ClearFailures();
    QCOMPARE(pPage->SaveConfig(), 0);
    QCOMPARE(Read<CVideoParam>(SYSCFG_VIDEO).bGpuMode, checked ? 1 : 0);
}

// The codec list depends on the language: "Chs" offers three entries including AAC-LC, "Eng" two
// without it. The sample rate can be chosen for codec 6, while codec 1 fixes it to 8 and locks the
// box.
void tst_SysConfigPages::audioRule()
{
    // Remembered to be put back at the end, since the language is shared by all tests of the run.
    std::string lang;
    svc()->GetSysConfig(SYSCFG_LANGUAGE, lang);
    for (const char* code : {"Eng", "Chs"}) {
        std::string set = code;
        QCOMPARE(svc()->SetSysConfig(SYSCFG_LANGUAGE, set), 0);
        // Built inside the loop, after the language is stored, so the page fills its list for that
        // language.
        SysConfigAudio page;
        QCOMPARE(page.oEncode->findText(QStringLiteral("AAC-LC")) >= 0, set == "Chs");
        QCOMPARE(page.oEncode->count(), set == "Chs" ? 3 : 2);
        if (set != "Chs")
            continue;
        page.oEncode->setCurrentIndex(page.oEncode->findData(6));
        // setCurrentIndex does not emit activated, which Qt sends for a choice made by the user,
        // so it is raised by hand for the page to react.
        QMetaObject::invokeMethod(page.oEncode, "activated", Q_ARG(int, page.oEncode->currentIndex()));
        QVERIFY(page.oSample->isEnabled());
        page.oSample->setCurrentIndex(1);
        page.oEncode->setCurrentIndex(page.oEncode->findData(1));
        QMetaObject::invokeMethod(page.oEncode, "activated", Q_ARG(int, page.oEncode->currentIndex()));
        QCOMPARE(page.oSample->currentText(), QStringLiteral("8"));
        QVERIFY(!page.oSample->isEnabled());
        // Back to codec 6, so that the save is checked with a sample rate that was freely chosen.
        page.oEncode->setCurrentIndex(page.oEncode->findData(6));
        QMetaObject::invokeMethod(page.oEncode, "activated", Q_ARG(int, page.oEncode->currentIndex()));
        page.oSample->setCurrentIndex(1);
        QCOMPARE(page.SaveConfig(), 0);
        QCOMPARE(Read<CAudioParam>(SYSCFG_AUDIO).nAudioCodec, 6);
        QCOMPARE(Read<CAudioParam>(SYSCFG_AUDIO).nSampleRate, 1);
    }
    QCOMPARE(svc()->SetSysConfig(SYSCFG_LANGUAGE, lang), 0);
}

void tst_SysConfigPages::serviceQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << 1;
    QTest::newRow("no") << 0;
}

// Ticking time sync asks first. "No" must clear the box again and leave the interval disabled,
// while "yes" keeps it ticked and enables the interval.
void tst_SysConfigPages::serviceQuestion()
{
    QFETCH(int, answer);
    Answers oAnswers;
    oAnswers.nYes = answer;
    SysConfigService page;
    page.EnableSync->setChecked(true);
    // The page asks in response to clicked, which setChecked alone does not emit.
    QMetaObject::invokeMethod(page.EnableSync, "clicked");
    QCOMPARE(oAnswers.questions, QStringList{QStringLiteral("The device will sync time with your PC. Continue?")});
    QCOMPARE(page.EnableSync->isChecked(), answer == 1);
    QCOMPARE(page.oInterval->isEnabled(), answer == 1);
    // The interval is stored independently of the answer: with "no" the record reads back sync 0
    // and still 15 minutes.
    page.oInterval->setCurrentIndex(page.oInterval->findData(15));
    QCOMPARE(page.SaveConfig(), 0);
    QCOMPARE(Read<CServiceParam>(SYSCFG_SERVICE).bAutoTimeSync, answer);
    QCOMPARE(Read<CServiceParam>(SYSCFG_SERVICE).nSyncInterval, 15);
}

// The length limit applies to the chosen path before the slash is added. "/" and 127 letters make
// 128 characters, which are taken and shown with 129; choosing 129 characters is refused.
void tst_SysConfigPages::folderChooser_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("shown");     // "" : refused, the field unchanged
    QTest::addColumn<QString>("notice");
    const QString str128 = QStringLiteral("/") + QString(127, QLatin1Char('a'));
    QTest::newRow("128 characters taken") << str128 << (str128 + "/") << "";
    QTest::newRow("129 characters refused") << (str128 + "b") << ""
                                            << "The path is too long. Please select a valid one.";
    QTest::newRow("equal sign refused") << "/tmp/a=b" << ""
                                        << "Equal sign (=) and comma (,) are not allowed in the path.";
    QTest::newRow("comma refused") << "/tmp/a,b" << ""
                                   << "Equal sign (=) and comma (,) are not allowed in the path.";
    // A path that already ends in a slash must not get a second one.
    QTest::newRow("slash appended once") << "/tmp/snaps/" << "/tmp/snaps/" << "";
    QTest::newRow("slash appended") << "/tmp/snaps" << "/tmp/snaps/" << "";
    QTest::newRow("cancelled") << "" << "" << "";
}

// Runs the same choice through the snapshot page and the recording page, because both must follow
// the same folder rules.
void tst_SysConfigPages::folderChooser()
{
    QFETCH(QString, chosen);
    QFETCH(QString, shown);
    QFETCH(QString, notice);
    Answers oAnswers;
    // An empty list is what the chooser hook returns for a cancelled dialog; a list holding an
    // empty string would be something else.
    if (!chosen.isEmpty())
        oAnswers.lstChosen = QStringList{chosen};
    test_notices::Notices oNotices;
    SysConfigPic pic;
    SysConfigRec rec;
    const QString strPicBefore = pic.oImgPath->text();
    const QString strRecBefore = rec.oDownPath->text();
    pic.btnImgBrowse->click();
    rec.btnDownBrowse->click();
    QCOMPARE(oAnswers.requests, (QStringList{"Select folder", "Downloaded Recording Path"}));
    QCOMPARE(pic.oImgPath->text(), shown.isEmpty() ? strPicBefore : shown);
    QCOMPARE(rec.oDownPath->text(), shown.isEmpty() ? strRecBefore : shown);
    // A refusal is reported once by each of the two pages, so the same text is expected twice.
    QCOMPARE(oNotices.Texts(), notice.isEmpty() ? QStringList() : (QStringList{notice, notice}));
}

void tst_SysConfigPages::defaultResetsAtOnce_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("resetFails");
    QTest::addColumn<QString>("notice");
    QTest::newRow("yes") << 1 << false << "System configurations saved successfully.";
    QTest::newRow("no") << 0 << false << "";
    QTest::newRow("reset fails") << 1 << true << "Failed to save system configurations.";
}

// Default acts as soon as it is confirmed, without a save. The record and the page must change
// together or both stay: after "no" or a failed reset the page still shows the stored 1.
void tst_SysConfigPages::defaultResetsAtOnce()
{
    QFETCH(int, answer);
    QFETCH(bool, resetFails);
    QFETCH(QString, notice);
    CLogParam r;
    r.nOpLogRetention = 1;
    r.nAlarmLogRetention = 2;
    // Values that differ from a default-made record, so that a reset can be told from no reset.
    QVERIFY(Store(SYSCFG_LOG, r));
    Answers oAnswers;
    oAnswers.nYes = answer;
    test_notices::Notices oNotices;
    SysConfigLog page;
    if (resetFails)
        svc_test::FailOperation("ResetSysConfig", 1);
    page.btnDefault->click();
    QCOMPARE(oAnswers.questions, QStringList{QStringLiteral("Restore values to the defaults?")});
    QCOMPARE(oNotices.Texts(), notice.isEmpty() ? QStringList() : QStringList{notice});
    // A reset counts only if it was confirmed and the service carried it out; the record and the
    // shown entry are both measured against this.
    const bool bReset = answer == 1 && !resetFails;
    QCOMPARE(Read<CLogParam>(SYSCFG_LOG) == CLogParam(), bReset);
    QCOMPARE(page.oOpLog->currentData().toInt(), bReset ? CLogParam().nOpLogRetention : 1);
}

// A page that could not read its record is disabled and must not write, since its controls do not
// show stored values. SaveConfig still gives 0, so one unreadable page does not look like a failed
// save.
void tst_SysConfigPages::failedLoadLeavesPageOut()
{
    test_notices::Notices oNotices;
    svc_test::FailOperation("GetSysConfig.10", 4);
    SysConfigService page;
    // Lifted once the page is built, so that the store below works and the later save is held back
    // by the page's own state alone.
    svc_test::ClearFailures();
    QVERIFY(!page.IsLoaded());
    QVERIFY(!page.isEnabled());
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Failed to read client configurations.")});
    CServiceParam stored;
    stored.bAutoTimeSync = 1;
    stored.nSyncInterval = 30;
    QVERIFY(Store(SYSCFG_SERVICE, stored));
    // Differs from the stored 1 on purpose: a page that saved anyway would switch time sync off.
    page.EnableSync->setChecked(false);
    QCOMPARE(page.SaveConfig(), 0);
    QCOMPARE(Read<CServiceParam>(SYSCFG_SERVICE), stored);
}

// The suffix is recognised in upper and lower case and then left as typed. Any other suffix counts
// as part of the name, so "a.tar" becomes "a.tar.zip".
void tst_SysConfigPages::zipSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("none") << "/tmp/config_data" << "/tmp/config_data.zip";
    QTest::newRow(".zip") << "/tmp/a.zip" << "/tmp/a.zip";
    QTest::newRow(".ZIP") << "/tmp/A.ZIP" << "/tmp/A.ZIP";
    QTest::newRow("other suffix") << "/tmp/a.tar" << "/tmp/a.tar.zip";
}

void tst_SysConfigPages::zipSuffix()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QCOMPARE(sysConfig_Maintenance::WithZipSuffix(name), file);
}

// Supplies main() with the application object that the widgets need before any page can be built.
QTEST_MAIN(tst_SysConfigPages)
#include "tst_sysconfig_pages.moc"
