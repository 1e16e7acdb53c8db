// The full client configuration dialog: tree entries to pages, the save
// order up to the first failure with one notice, the checks before any
// save, OK against Apply, a Default that Cancel does not undo, and a page
// whose record cannot be read left out of the save.
#include "sysconfig/sysconfigdlg.h"

#include "sysconfig/pages/sysconfig_log.h"
#include "sysconfig/pages/sysconfig_service.h"
#include "sysconfig/pages/sysconfig_security.h"
#include "sysconfig/pages/sysconfig_rec.h"
#include "sysconfig/pages/sysconfig_pic.h"
#include "sysconfig/pages/sysconfig_audio.h"
#include "sysconfig/pages/sysconfig_alarm.h"
#include "sysconfig/pages/sysconfig_mail.h"
#include "sysconfig/pages/sysconfig_start.h"
#include "sysconfig/pages/sysconfig_video.h"
#include "tests/notices_capture.h"
#include "tests/sysconfig/sysconfig_fixture.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/inputs/customedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace sysconfig_test;

namespace {

// The records in the order the dialog saves their pages.
const int kOrder[] = {0, 2, 3, 4, 9, 5, 1, 7, 10, 11};

// A field of the record that ChangeEveryPage changes, as stored now.
int ChangedField(int type)
{
    switch (type) {
    case 0: return Read<CVideoParam>(type).bShortPtzCtrl;
    case 1: return Read<CAudioParam>(type).nAudioCodec;
    case 2: return Read<CSnapshotParam>(type).nSnapMode;
    case 3: return Read<CRecordCfgParam>(type).nLocalRecFormat;
    case 4: return Read<CStartupParam>(type).nAutoLogin;
    case 5: return Read<CLockAppParam>(type).bLockApp;
    case 7: return Read<CLogParam>(type).nOpLogRetention;
    case 9: return Read<CAlarmParam>(type).nRepeatTimes;
    case 10: return Read<CServiceParam>(type).nSyncInterval;
    default: return static_cast<int>(Read<CEmailParam>(type).strReceiver2.size());
    }
}

} // namespace

class tst_SysConfigDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensOnPage();
    void treeEntryShowsPage_data();
    void treeEntryShowsPage();
    void nothingChangedMakesNoCall();
    void saveStopsAtFirstFailure_data();
    void saveStopsAtFirstFailure();
    void checksBeforeSaving_data();
    void checksBeforeSaving();
    void okClosesApplyStays();
    void defaultSurvivesCancel();
    void failedLoadLeftOut();

private:
    // Changes one field on every page (ChangedField reads it back).
    void ChangeEveryPage(SysConfigDlg& dlg);
    QTemporaryDir m_oDir;
    QMap<int, int> m_mapDefaults;
};

void tst_SysConfigDlg::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(demo_service::StartOnDemoSite(m_oDir.path()), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

// The service stops before its data folder goes: it writes there until then.
void tst_SysConfigDlg::cleanupTestCase()
{
    demo_service::Drop();
}

void tst_SysConfigDlg::init()
{
    for (int type : kOrder) {
        QCOMPARE(svc()->ResetSysConfig(type), 0);
        m_mapDefaults[type] = ChangedField(type);
    }
}

void tst_SysConfigDlg::cleanup()
{
    svc_test::ClearFailures();
}

void tst_SysConfigDlg::opensOnPage()
{
    SysConfigDlg dlg(SysConfigDlg::PageStartup);
    QCOMPARE(dlg.Stack()->currentWidget(), static_cast<QWidget*>(dlg.m_pStart));
    QVERIFY(dlg.Tree()->selectedItems().isEmpty());
    QCOMPARE(dlg.Stack()->count(), 11);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("All Settings"));
}

void tst_SysConfigDlg::treeEntryShowsPage_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("page");
    QTest::newRow("Audio & Video") << "Audio & Video" << 0;
    QTest::newRow("Video") << "Video" << 0;
    QTest::newRow("Audio") << "Audio" << 6;
    QTest::newRow("Snapshot") << "Snapshot" << 1;
    QTest::newRow("Recording") << "Recording" << 2;
    QTest::newRow("System") << "System" << 3;
    QTest::newRow("Startup") << "Startup" << 3;
    QTest::newRow("Security") << "Security" << 5;
    QTest::newRow("Service") << "Service" << 8;
    QTest::newRow("Log") << "Log" << 7;
    QTest::newRow("Maintenance") << "Maintenance" << 10;
    QTest::newRow("Operation") << "Operation" << 4;
    QTest::newRow("Alarm") << "Alarm" << 4;
    QTest::newRow("E-mail") << "E-mail" << 9;
}

void tst_SysConfigDlg::treeEntryShowsPage()
{
    QFETCH(QString, entry);
    QFETCH(int, page);
    SysConfigDlg dlg(SysConfigDlg::PageMaintenance);
    QTreeWidgetItem* pItem = dlg.ItemOf(entry);
    QVERIFY(pItem);
    emit dlg.Tree()->itemClicked(pItem, 0);
    QCOMPARE(dlg.Stack()->currentIndex(), page);
    // A text of no entry changes nothing.
    QTreeWidgetItem oOther(QStringList{QStringLiteral("Elsewhere")});
    dlg.showSelectedView(&oOther, 0);
    QCOMPARE(dlg.Stack()->currentIndex(), page);
}

void tst_SysConfigDlg::nothingChangedMakesNoCall()
{
    test_notices::Notices oNotices;
    SysConfigDlg dlg(0);
    svc_test::FailOperation("SetSysConfig", 99);
    for (int type : kOrder)
        svc_test::FailOperation(QStringLiteral("SetSysConfig.%1").arg(type).toLatin1().constData(), 99);
    dlg.ApplyButton()->click();
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Client configurations saved successfully.")});
}

void tst_SysConfigDlg::ChangeEveryPage(SysConfigDlg& dlg)
{
    auto other = [](QComboBox* pCombo) {
        pCombo->setCurrentIndex(pCombo->currentIndex() == 0 ? 1 : 0);
    };
    dlg.m_pVideo->cbxPTZ->setChecked(!dlg.m_pVideo->cbxPTZ->isChecked());
    dlg.m_pAudio->oEncode->setCurrentIndex(dlg.m_pAudio->oEncode->findData(
        dlg.m_pAudio->oEncode->currentData().toInt() == 1 ? 2 : 1));
    (dlg.m_pPic->rbtnModeAuto->isChecked() ? dlg.m_pPic->rbtnModeManual : dlg.m_pPic->rbtnModeAuto)->setChecked(true);
    other(dlg.m_pRec->oLocalFmt);
    dlg.m_pStart->EnableAutoLogin->setChecked(!dlg.m_pStart->EnableAutoLogin->isChecked());
    dlg.m_pSecurity->checkLock->setChecked(!dlg.m_pSecurity->checkLock->isChecked());
    other(dlg.m_pLog->oOpLog);
    (dlg.m_pAlarm->rbtnTimes_10->isChecked() ? dlg.m_pAlarm->rbtnTimes_3 : dlg.m_pAlarm->rbtnTimes_10)->setChecked(true);
    other(dlg.m_pService->oInterval);
    dlg.m_pMail->Receiver2->setText(QStringLiteral("second@demo.local"));
}

void tst_SysConfigDlg::saveStopsAtFirstFailure_data()
{
    QTest::addColumn<int>("failing");
    for (int type : kOrder)
        QTest::addRow("record %d fails", type) << type;
}

void tst_SysConfigDlg::saveStopsAtFirstFailure()
{
    QFETCH(int, failing);
    test_notices::Notices oNotices;
    SysConfigDlg dlg(0);
    ChangeEveryPage(dlg);
    svc_test::FailOperation(QStringLiteral("SetSysConfig.%1").arg(failing).toLatin1().constData(), 99);
    dlg.ApplyButton()->click();
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Failed to save client configurations.")});
    // The pages before the failing one are stored, it and those after not.
    bool bBefore = true;
    for (int type : kOrder) {
        if (type == failing)
            bBefore = false;
        QVERIFY2((ChangedField(type) != m_mapDefaults.value(type)) == bBefore,
                 qPrintable(QStringLiteral("record %1").arg(type)));
    }
}

void tst_SysConfigDlg::checksBeforeSaving_data()
{
    QTest::addColumn<bool>("winLoginWithoutUser");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("notice");
    QTest::newRow("Windows log-on without user") << true << "25" << "Please enter the username.";
    QTest::newRow("empty port") << false << "" << "Please enter a port from 1 to 65535.";
    QTest::newRow("port 0") << false << "0" << "Please enter a port from 1 to 65535.";
    QTest::newRow("port 65535") << false << "65535" << "Client configurations saved successfully.";
}

void tst_SysConfigDlg::checksBeforeSaving()
{
    QFETCH(bool, winLoginWithoutUser);
    QFETCH(QString, port);
    QFETCH(QString, notice);
    test_notices::Notices oNotices;
    SysConfigDlg dlg(0);
    dlg.m_pVideo->cbxPTZ->setChecked(true);
    if (winLoginWithoutUser) {
        dlg.m_pStart->EnableAutoLoginSys->setChecked(true);
        dlg.m_pStart->userNameEdit->clear();
    }
    dlg.m_pMail->Port->setText(port);
    dlg.ApplyButton()->click();
    QCOMPARE(oNotices.Texts(), QStringList{notice});
    const bool bSaved = notice.startsWith("Client");
    QCOMPARE(Read<CVideoParam>(SYSCFG_VIDEO).bShortPtzCtrl, bSaved ? 1 : 0);
    if (bSaved)
        QCOMPARE(Read<CEmailParam>(SYSCFG_EMAIL).nSmtpPort, port.toInt());
}

void tst_SysConfigDlg::okClosesApplyStays()
{
    test_notices::Notices oNotices;
    SysConfigDlg dlg(0);
    dlg.show();
    dlg.m_pSecurity->spinTime->setValue(2);
    dlg.m_pSecurity->checkLock->setChecked(true);
    dlg.ApplyButton()->click();
    QVERIFY(dlg.isVisible());
    QCOMPARE(Read<CLockAppParam>(SYSCFG_LOCK).nLockMinutes, 2u);
    dlg.m_pSecurity->spinTime->setValue(3);
    dlg.OkButton()->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(Read<CLockAppParam>(SYSCFG_LOCK).nLockMinutes, 3u);
    QCOMPARE(oNotices.Texts(), (QStringList{"Client configurations saved successfully.",
                                            "Client configurations saved successfully."}));
}

void tst_SysConfigDlg::defaultSurvivesCancel()
{
    CLogParam r;
    r.nOpLogRetention = 1;
    QVERIFY(Store(SYSCFG_LOG, r));
    Answers oAnswers;
    test_notices::Notices oNotices;
    SysConfigDlg dlg(SysConfigDlg::PageLog);
    dlg.show();
    dlg.m_pLog->btnDefault->click();
    dlg.m_pVideo->cbxPTZ->setChecked(true);
    dlg.CancelButton()->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(Read<CLogParam>(SYSCFG_LOG), CLogParam());
    QCOMPARE(Read<CVideoParam>(SYSCFG_VIDEO).bShortPtzCtrl, 0);
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("System configurations saved successfully.")});
}

void tst_SysConfigDlg::failedLoadLeftOut()
{
    test_notices::Notices oNotices;
    svc_test::FailOperation("GetSysConfig.4", 4);
    SysConfigDlg dlg(0);
    svc_test::ClearFailures();
    QVERIFY(!dlg.m_pStart->IsLoaded());
    QVERIFY(!dlg.m_pStart->isEnabled());
    const CStartupParam before = Read<CStartupParam>(SYSCFG_STARTUP);
    dlg.m_pStart->EnableAutoLogin->setChecked(true);
    dlg.m_pAlarm->rbtntTimes_5->setChecked(true);
    dlg.ApplyButton()->click();
    QCOMPARE(oNotices.Texts(), (QStringList{"Failed to read client configurations.",
                                            "Client configurations saved successfully."}));
    QCOMPARE(Read<CStartupParam>(SYSCFG_STARTUP), before);
    QCOMPARE(Read<CAlarmParam>(SYSCFG_ALARM).nRepeatTimes, 5);
}

QTEST_MAIN(tst_SysConfigDlg)
#include "tst_sysconfigdlg.moc"
