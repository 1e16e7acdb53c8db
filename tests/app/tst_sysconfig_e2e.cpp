// The wall client's configuration dialog in the whole program, in a real X
// server: opened from the home tile as the demo administrator, the options
// set and stored, reopened, opened again from a pane's entry; then the
// operator without permission 36 finds no tile and no pane entry and the
// service refuses the configuration export and import. With WC_SHOT_DIR set
// it saves pictures.
//
//   WC_SHOT_DIR=/work/shots/clientcfg xvfb-run -a tst_sysconfig_e2e

#include "app/frame/frame.h"
#include "app/login/login_dlg.h"
#include "app/home/module_access.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "sysconfig/tksysconfigdlg.h"
#include "video/grid_panels.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>

// Works the client configuration dialog inside the running program and compares what it shows with
// what the service has stored. The slots build on each other in declaration order: setAndStored
// saves the options as the administrator, the next two find them again and cancel, and
// operatorWithoutRights comes last because it changes the user. Each opening of the dialog goes
// through WithDialog, since the call that opens it does not return until the dialog closes.
class tst_SysConfigE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void setAndStored();
    void reopenedShowsThem();
    void openedFromAPane();
    void operatorWithoutRights();

private:
    // Runs inside on the dialog once it shows modal, then closes it with
    // OK (true) or Cancel; false when no dialog showed.
    bool WithDialog(const std::function<void()>& fnOpen, const std::function<void(TKSysConfigDlg&)>& fnInside,
                    bool bOk);
};

void tst_SysConfigE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    // Provides the pane entry that openedFromAPane calls and that operatorWithoutRights expects to
    // be withheld; both ask GridPanels for it.
    ModuleAccess::InstallSysConfigPaneHook();
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
}

void tst_SysConfigE2e::cleanupTestCase()
{
    GridPanels::Reset();
    EndProgram();
}

// fnOpen blocks while the modal dialog is up, so the work is done by a timer that fires in the
// dialog's own event loop. If no dialog appears, fnOpen returns at once, fnInside never runs and
// the result is false.
bool tst_SysConfigE2e::WithDialog(const std::function<void()>& fnOpen,
                                  const std::function<void(TKSysConfigDlg&)>& fnInside, bool bOk)
{
    bool bSeen = false;
    QTimer oPoll;
    oPoll.setInterval(50);
    connect(&oPoll, &QTimer::timeout, this, [&] {
        auto* pDlg = qobject_cast<TKSysConfigDlg*>(QApplication::activeModalWidget());
        if (!pDlg || bSeen || !pDlg->isVisible())
            return;
        // Set, and the timer stopped, before the wait below, which runs the event loop and could
        // otherwise bring a second pass in here.
        bSeen = true;
        oPoll.stop();
        QTest::qWait(200); // the dialog finishes opening before it is used; no signal says so
        // A failed check in fnInside returns only from that function, so the button below is still
        // clicked and the dialog does not stay open.
        fnInside(*pDlg);
        // Closing the dialog ends its modal loop and lets fnOpen return to WithDialog.
        pDlg->findChild<QPushButton*>(QLatin1String(bOk ? "btnOk" : "btnCancel"))->click();
    });
    oPoll.start();
    fnOpen();
    return bSeen;
}

void tst_SysConfigE2e::setAndStored()
{
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_CLIENT_CONFIG), 1);
    QAbstractButton* pTile = app_test::HomeTile(pFrame, PAGE_BTN_CLIENT_CONFIG);
    QVERIFY(pTile && !pTile->isHidden());
    Shot(QStringLiteral("clientcfg_1_home.png"));
    // Only the pointer is captured; the click returns after the dialog has been closed with OK.
    const bool bSeen = WithDialog([pTile] { pTile->click(); },
                                  [this](TKSysConfigDlg& oDlg) {
                                      QCOMPARE(oDlg.windowTitle(), QStringLiteral("Client Config"));
                                      oDlg.findChild<CustomCheck*>(QStringLiteral("cbAutoLoginClient"))->setChecked(true);
                                      oDlg.findChild<CustomCheck*>(QStringLiteral("cbAutoLoginWindows"))->setChecked(true);
                                      oDlg.findChild<CustomEdit*>(QStringLiteral("edUser"))->setText(QStringLiteral("wall"));
                                      oDlg.findChild<CustomEdit*>(QStringLiteral("edPasswd"))->setText(QStringLiteral("Wall-Pass-9"));
                                      oDlg.findChild<CustomCheck*>(QStringLiteral("cbUpsetWindow"))->setChecked(true);
                                      // click() is used rather than setChecked() so that the
                                      // button also emits clicked, as it does for a user.
                                      oDlg.findChild<QRadioButton*>(QStringLiteral("radDefaultStream"))->click();
                                      auto* pStream = oDlg.findChild<QComboBox*>(QStringLiteral("cbxStreamtype"));
                                      // Selects by the value attached to the item, not by its
                                      // position, so the order of the list does not matter. The
                                      // same 1 is expected in nStreamType below.
                                      pStream->setCurrentIndex(pStream->findData(1));
                                      auto* pProto = oDlg.findChild<QComboBox*>(QStringLiteral("cbxProto"));
                                      pProto->setCurrentIndex(pProto->findData(1));
                                      Shot(&oDlg, QStringLiteral("clientcfg_2_dialog_set.png"));
                                  },
                                  true);
    // The checks inside the dialog run only if it opened, so without this line a tile that does
    // nothing could go unnoticed until the stored values are compared.
    QVERIFY(bSeen);
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CStartupParam oStartup;
    CWallParam oWall;
    CVideoParam oVideo;
    // Reads the values back from the service, not from the widgets, to prove that OK stored them.
    QCOMPARE(pSvc->GetSysConfig(SYSCFG_STARTUP, oStartup), 0);
    QCOMPARE(pSvc->GetSysConfig(SYSCFG_WALL, oWall), 0);
    QCOMPARE(pSvc->GetSysConfig(SYSCFG_VIDEO, oVideo), 0);
    QCOMPARE(oStartup.nAutoLogin, 1);
    QCOMPARE(oStartup.bWinAutoLogin, 1);
    QCOMPARE(oStartup.strWinUser, std::string("wall"));
    // The password must not be stored as typed, yet it must decrypt to exactly what was typed.
    // Either check alone would miss one way of getting this wrong.
    QVERIFY(oStartup.strWinPassword != "Wall-Pass-9");
    std::string strPlain;
    QCOMPARE(CCommonUtil::ClearTextDecrypt(oStartup.strWinPassword, strPlain), 0);
    QCOMPARE(strPlain, std::string("Wall-Pass-9"));
    QCOMPARE(oWall.bSelWndOnTop, 1);
    QCOMPARE(oVideo.nStreamType, 1);
    QCOMPARE(oVideo.nTransProtocol, 1);
}

// Needs the values saved by setAndStored. It leaves with Cancel, so the stored settings stay as
// they are for openedFromAPane.
void tst_SysConfigE2e::reopenedShowsThem()
{
    Frame* pFrame = m_pDlg->GetFrame();
    QAbstractButton* pTile = app_test::HomeTile(pFrame, PAGE_BTN_CLIENT_CONFIG);
    QVERIFY(pTile);
    const bool bSeen = WithDialog([pTile] { pTile->click(); },
                                  [this](TKSysConfigDlg& oDlg) {
                                      QVERIFY(oDlg.findChild<CustomCheck*>(QStringLiteral("cbAutoLoginClient"))->isChecked());
                                      QCOMPARE(oDlg.findChild<CustomEdit*>(QStringLiteral("edUser"))->text(), QStringLiteral("wall"));
                                      // The field shows the plain password again although the
                                      // store holds it encrypted, so the dialog has to decrypt it
                                      // while loading.
                                      QCOMPARE(oDlg.findChild<CustomEdit*>(QStringLiteral("edPasswd"))->text(),
                                               QStringLiteral("Wall-Pass-9"));
                                      QVERIFY(oDlg.findChild<CustomCheck*>(QStringLiteral("cbUpsetWindow"))->isChecked());
                                      // The item chosen by its value 1 in setAndStored is checked
                                      // here by the text the user sees.
                                      QCOMPARE(oDlg.findChild<QComboBox*>(QStringLiteral("cbxStreamtype"))->currentText(),
                                               QStringLiteral("Sub"));
                                      QCOMPARE(oDlg.findChild<QComboBox*>(QStringLiteral("cbxProto"))->currentText(),
                                               QStringLiteral("TCP"));
                                      Shot(&oDlg, QStringLiteral("clientcfg_3_dialog_reopened.png"));
                                  },
                                  false);
    QVERIFY(bSeen);
}

void tst_SysConfigE2e::openedFromAPane()
{
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(GridPanels::SysConfigOffered());
    // SysConfig() returns a callable, which is run here with the frame as its argument; this takes
    // the pane's route to the dialog without needing a pane.
    const bool bSeen = WithDialog([pFrame] { GridPanels::SysConfig()(pFrame); },
                                  [this](TKSysConfigDlg& oDlg) {
                                      // One option that differs from an untouched dialog's purpose
                                      // is enough here: it was ticked through the home tile, so
                                      // both routes must show the same stored settings.
                                      QVERIFY(oDlg.findChild<CustomCheck*>(QStringLiteral("cbUpsetWindow"))->isChecked());
                                      Shot(&oDlg, QStringLiteral("clientcfg_4_from_pane.png"));
                                  },
                                  false);
    QVERIFY(bSeen);
}

void tst_SysConfigE2e::operatorWithoutRights()
{
    QVERIFY(app_test::LogoutWhenIdle(m_pDlg));
    QVERIFY(app_test::LoginThroughDialog(m_pDlg, QStringLiteral("operator"), QStringLiteral("Operator@123")));
    // Asked for again after the second login instead of relying on a pointer from the
    // administrator's session.
    Frame* pFrame = m_pDlg->GetFrame();
    QVERIFY(pFrame);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_CLIENT_CONFIG), 0);
    QAbstractButton* pTile = app_test::HomeTile(pFrame, PAGE_BTN_CLIENT_CONFIG);
    // A missing, hidden or disabled tile all count as not offered. The null test comes first
    // because the other two use the pointer.
    QVERIFY(!pTile || pTile->isHidden() || !pTile->isEnabled());
    QVERIFY(!GridPanels::SysConfigOffered());
    Shot(QStringLiteral("clientcfg_5_operator_home.png"));
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const QString strFile = m_oDir.path() + QStringLiteral("/op.zip");
    QCOMPARE(pSvc->ExportSysConfig(strFile), 5070);
    // The export was refused, so strFile does not exist. The code must still be the same refusal,
    // which shows that the right is checked before the file is looked for.
    QCOMPARE(pSvc->ImportSysConfig(strFile), 5070);
    // The refused export must not leave even an empty archive behind.
    QVERIFY(!QFileInfo::exists(strFile));
}

QTEST_MAIN(tst_SysConfigE2e)
#include "tst_sysconfig_e2e.moc"
