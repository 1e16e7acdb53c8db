// The wall client's configuration dialog on the demo service: load, the
// checks of OK, the save order 4, 16, 0 stopping at the first failure, a
// failed load that writes nothing back, hidden stream rows and unknown streams.
#include "sysconfig/tksysconfigdlg.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/session/session_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/inputs/customedit.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

template <class T> T* child(QWidget& w, const char* name)
{
    return w.findChild<T*>(QLatin1String(name));
}

std::string opened(const std::string& sealed)
{
    std::string plain;
    return CCommonUtil::ClearTextDecrypt(sealed, plain) == 0 ? plain : std::string("<does not open>");
}

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

} // namespace

class tst_TKSysConfigDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void storedRecordsShown();
    void windowsAccountKeptWhenUnchecked();
    void checksOfOk_data();
    void checksOfOk();
    void saveOrderStopsAtFirstFailure_data();
    void saveOrderStopsAtFirstFailure();
    void failedLoadWritesNothing();
    void streamTypes_data();
    void streamTypes();
    void cancelWritesNothing();

private:
    void storeVideo(int nStream, int nProto);
    QTemporaryDir m_oDir;
};

void tst_TKSysConfigDlg::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QCOMPARE(demo_service::StartOnDemoSite(m_oDir.path()), 0);
    QCOMPARE(demo_service::LoginAdmin(), 0);
}

void tst_TKSysConfigDlg::init()
{
    for (int type : {SYSCFG_STARTUP, SYSCFG_WALL, SYSCFG_VIDEO})
        QCOMPARE(svc()->ResetSysConfig(type), 0);
}

void tst_TKSysConfigDlg::cleanup()
{
    svc_test::ClearFailures();
    svc_test::SetWallAutoStream(false);
}

void tst_TKSysConfigDlg::cleanupTestCase()
{
    demo_service::Drop();
}

void tst_TKSysConfigDlg::storeVideo(int nStream, int nProto)
{
    CVideoParam oVideo;
    QCOMPARE(svc()->GetSysConfig(SYSCFG_VIDEO, oVideo), 0);
    oVideo.nStreamType = nStream;
    oVideo.nTransProtocol = nProto;
    QCOMPARE(svc()->SetSysConfig(SYSCFG_VIDEO, oVideo), 0);
}

void tst_TKSysConfigDlg::storedRecordsShown()
{
    CStartupParam oStartup;
    QCOMPARE(svc()->GetSysConfig(SYSCFG_STARTUP, oStartup), 0);
    oStartup.nAutoLogin = 1;
    oStartup.bWinAutoLogin = 1;
    oStartup.strWinUser = "winuser";
    oStartup.strWinPassword = "Win-Pass-1";
    QCOMPARE(svc()->SetSysConfig(SYSCFG_STARTUP, oStartup), 0);
    CWallParam oWall;
    oWall.bSelWndOnTop = 1;
    QCOMPARE(svc()->SetSysConfig(SYSCFG_WALL, oWall), 0);
    storeVideo(1, 1);

    TKSysConfigDlg oDlg;
    QVERIFY(child<CustomCheck>(oDlg, "cbAutoLoginClient")->isChecked());
    QVERIFY(child<CustomCheck>(oDlg, "cbAutoLoginWindows")->isChecked());
    QCOMPARE(child<CustomEdit>(oDlg, "edUser")->text(), QStringLiteral("winuser"));
    // The sealed password shows opened.
    QCOMPARE(child<CustomEdit>(oDlg, "edPasswd")->text(), QStringLiteral("Win-Pass-1"));
    QVERIFY(child<CustomCheck>(oDlg, "cbUpsetWindow")->isChecked());
    QVERIFY(child<QRadioButton>(oDlg, "radDefaultStream")->isChecked());
    QCOMPARE(child<QComboBox>(oDlg, "cbxStreamtype")->currentData().toInt(), 1);
    QCOMPARE(child<QComboBox>(oDlg, "cbxProto")->currentText(), QStringLiteral("TCP"));
    QCOMPARE(oDlg.windowTitle(), QStringLiteral("Client Config"));
    QVERIFY(child<QPushButton>(oDlg, "btnOk"));
    QCOMPARE(oDlg.findChildren<QWidget*>(QStringLiteral("FarmBackGround")).size(), 4);

    // OK without changes stores the same and keeps the password.
    QMetaObject::invokeMethod(&oDlg, "on_btnOK_clicked");
    QCOMPARE(oDlg.result(), int(QDialog::Accepted));
    CStartupParam oRead;
    QCOMPARE(svc()->GetSysConfig(SYSCFG_STARTUP, oRead), 0);
    QCOMPARE(opened(oRead.strWinPassword), std::string("Win-Pass-1"));
    QCOMPARE(oRead.strServerIp, oStartup.strServerIp);
}

void tst_TKSysConfigDlg::windowsAccountKeptWhenUnchecked()
{
    CStartupParam oStartup;
    QCOMPARE(svc()->GetSysConfig(SYSCFG_STARTUP, oStartup), 0);
    oStartup.strWinUser = "kept";
    oStartup.strWinPassword = "Kept-1";
    QCOMPARE(svc()->SetSysConfig(SYSCFG_STARTUP, oStartup), 0);
    TKSysConfigDlg oDlg;
    QVERIFY(child<CustomEdit>(oDlg, "edUser")->text().isEmpty());
    QVERIFY(child<CustomEdit>(oDlg, "edPasswd")->text().isEmpty());
    child<CustomEdit>(oDlg, "edUser")->setText(QStringLiteral("typed"));
    child<CustomCheck>(oDlg, "cbAutoLoginClient")->setChecked(true);
    QMetaObject::invokeMethod(&oDlg, "on_btnOK_clicked");
    CStartupParam oRead;
    QCOMPARE(svc()->GetSysConfig(SYSCFG_STARTUP, oRead), 0);
    QCOMPARE(oRead.nAutoLogin, 1);
    QCOMPARE(oRead.strWinUser, std::string("kept"));
    QCOMPARE(opened(oRead.strWinPassword), std::string("Kept-1"));
}

void tst_TKSysConfigDlg::checksOfOk_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("notices");
    QTest::newRow("no user") << QString() << QStringLiteral("pw")
                             << QStringList{QStringLiteral("Please enter the username."),
                                            QStringLiteral("Save config failed.")};
    QTest::newRow("no password") << QStringLiteral("u") << QString()
                                 << QStringList{QStringLiteral("Please enter the password."),
                                                QStringLiteral("Save config failed.")};
}

void tst_TKSysConfigDlg::checksOfOk()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QStringList, notices);
    const QByteArray before = svc_test::StoreFingerprint();
    test_notices::Notices oNotices;
    TKSysConfigDlg oDlg;
    child<CustomCheck>(oDlg, "cbAutoLoginWindows")->setChecked(true);
    child<CustomCheck>(oDlg, "cbUpsetWindow")->setChecked(true);
    child<CustomEdit>(oDlg, "edUser")->setText(user);
    child<CustomEdit>(oDlg, "edPasswd")->setText(password);
    QMetaObject::invokeMethod(&oDlg, "on_btnOK_clicked");
    QCOMPARE(oNotices.Texts(), notices);
    QCOMPARE(oDlg.result(), int(QDialog::Rejected));
    QCOMPARE(svc_test::StoreFingerprint(), before);
}

void tst_TKSysConfigDlg::saveOrderStopsAtFirstFailure_data()
{
    QTest::addColumn<int>("failing");
    QTest::addColumn<bool>("startupWritten");
    QTest::addColumn<bool>("wallWritten");
    QTest::addColumn<bool>("videoWritten");
    QTest::newRow("start-up fails") << int(SYSCFG_STARTUP) << false << false << false;
    QTest::newRow("wall fails") << int(SYSCFG_WALL) << true << false << false;
    QTest::newRow("video fails") << int(SYSCFG_VIDEO) << true << true << false;
    QTest::newRow("none fails") << -1 << true << true << true;
}

void tst_TKSysConfigDlg::saveOrderStopsAtFirstFailure()
{
    QFETCH(int, failing);
    QFETCH(bool, startupWritten);
    QFETCH(bool, wallWritten);
    QFETCH(bool, videoWritten);
    test_notices::Notices oNotices;
    TKSysConfigDlg oDlg;
    child<CustomCheck>(oDlg, "cbAutoLoginClient")->setChecked(true);
    child<CustomCheck>(oDlg, "cbUpsetWindow")->setChecked(true);
    child<QRadioButton>(oDlg, "radDefaultStream")->click();
    child<QComboBox>(oDlg, "cbxStreamtype")->setCurrentIndex(1);
    child<QComboBox>(oDlg, "cbxProto")->setCurrentIndex(0);
    if (failing >= 0)
        svc_test::FailOperation(QStringLiteral("SetSysConfig.%1").arg(failing).toLatin1().constData(), 1);
    QMetaObject::invokeMethod(&oDlg, "on_btnOK_clicked");
    CStartupParam oStartup;
    CWallParam oWall;
    CVideoParam oVideo;
    QCOMPARE(svc()->GetSysConfig(SYSCFG_STARTUP, oStartup), 0);
    QCOMPARE(svc()->GetSysConfig(SYSCFG_WALL, oWall), 0);
    QCOMPARE(svc()->GetSysConfig(SYSCFG_VIDEO, oVideo), 0);
    QCOMPARE(oStartup.nAutoLogin == 1, startupWritten);
    QCOMPARE(oWall.bSelWndOnTop == 1, wallWritten);
    QCOMPARE(oVideo.nStreamType == 1 && oVideo.nTransProtocol == 0, videoWritten);
    QCOMPARE(oDlg.result(), int(failing < 0 ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(oNotices.Texts(), failing < 0 ? QStringList() : QStringList{QStringLiteral("Save config failed.")});
}

void tst_TKSysConfigDlg::failedLoadWritesNothing()
{
    CStartupParam oStartup;
    QCOMPARE(svc()->GetSysConfig(SYSCFG_STARTUP, oStartup), 0);
    oStartup.strServerIp = "10.1.2.3";
    oStartup.strUser = "someone";
    oStartup.strPassword = "Server-Pass";
    QCOMPARE(svc()->SetSysConfig(SYSCFG_STARTUP, oStartup), 0);
    test_notices::Notices oNotices;
    svc_test::FailOperation("GetSysConfig.4", 1);
    TKSysConfigDlg oDlg;
    svc_test::ClearFailures();
    QCOMPARE(oNotices.Texts(), QStringList{QStringLiteral("Failed to read client configurations.")});
    child<CustomCheck>(oDlg, "cbAutoLoginClient")->setChecked(true);
    child<CustomCheck>(oDlg, "cbUpsetWindow")->setChecked(true);
    QMetaObject::invokeMethod(&oDlg, "on_btnOK_clicked");
    CStartupParam oRead;
    QCOMPARE(svc()->GetSysConfig(SYSCFG_STARTUP, oRead), 0);
    QCOMPARE(oRead.strServerIp, std::string("10.1.2.3"));
    QCOMPARE(oRead.strUser, std::string("someone"));
    QCOMPARE(opened(oRead.strPassword), std::string("Server-Pass"));
    QCOMPARE(oRead.nAutoLogin, 0);
    // The records that were read are still written.
    CWallParam oWall;
    QCOMPARE(svc()->GetSysConfig(SYSCFG_WALL, oWall), 0);
    QCOMPARE(oWall.bSelWndOnTop, 1);
}

void tst_TKSysConfigDlg::streamTypes_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("hidden");      // the decoders choose the stream
    QTest::addColumn<int>("pick");         // -2 nothing, -1 adapt, else a combo row
    QTest::addColumn<int>("written");
    QTest::newRow("adapt kept") << 10 << false << -2 << 10;
    QTest::newRow("adapt to main") << 10 << false << 0 << 0;
    QTest::newRow("sub to adapt") << 1 << false << -1 << 10;
    QTest::newRow("third kept") << 2 << false << -2 << 2;
    QTest::newRow("hidden keeps adapt") << 10 << true << -2 << 10;
    QTest::newRow("hidden keeps sub") << 1 << true << -2 << 1;
}

void tst_TKSysConfigDlg::streamTypes()
{
    QFETCH(int, stored);
    QFETCH(bool, hidden);
    QFETCH(int, pick);
    QFETCH(int, written);
    storeVideo(stored, 1);
    QCOMPARE(svc_test::SetWallAutoStream(hidden), 0);
    TKSysConfigDlg oDlg;
    oDlg.show();
    auto* pCombo = child<QComboBox>(oDlg, "cbxStreamtype");
    QCOMPARE(pCombo->isVisible(), !hidden);
    QCOMPARE(child<QRadioButton>(oDlg, "radAdaptionStream")->isVisible(), !hidden);
    QCOMPARE(pCombo->isEnabled(), stored != 10);
    if (pick == -1) {
        child<QRadioButton>(oDlg, "radAdaptionStream")->click();
        QVERIFY(!pCombo->isEnabled());
    } else if (pick >= 0) {
        child<QRadioButton>(oDlg, "radDefaultStream")->click();
        QVERIFY(pCombo->isEnabled());
        pCombo->setCurrentIndex(pick);
    }
    QMetaObject::invokeMethod(&oDlg, "on_btnOK_clicked");
    CVideoParam oVideo;
    QCOMPARE(svc()->GetSysConfig(SYSCFG_VIDEO, oVideo), 0);
    QCOMPARE(oVideo.nStreamType, written);
    QCOMPARE(oVideo.nTransProtocol, 1);
}

void tst_TKSysConfigDlg::cancelWritesNothing()
{
    const QByteArray before = svc_test::StoreFingerprint();
    TKSysConfigDlg oDlg;
    child<CustomCheck>(oDlg, "cbUpsetWindow")->setChecked(true);
    QMetaObject::invokeMethod(&oDlg, "on_btnCancel_clicked");
    QCOMPARE(oDlg.result(), int(QDialog::Rejected));
    QCOMPARE(svc_test::StoreFingerprint(), before);
}

QTEST_MAIN(tst_TKSysConfigDlg)
#include "tst_tksysconfigdlg.moc"
