// Screen control and the KVM wall page reached from the home page after a
// real login to the demo installation, in a real X server (xvfb-run): the
// administrator switches the displays of the 3 x 3 wall off and on from
// "Screen Control" and the wall's canvas shows them dark while they are
// off; the KVM wall page shows the demo operator wall; the demo operator
// reaches both pages but may not switch displays.
//
//   WC_SHOT_DIR=/work/shots/h35 xvfb-run -a tst_screen_kvm_e2e_xvfb

#include "app/frame/customform.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/login/login_dlg.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "svc/vehicle/vehicle_testseam.h"
#include "svc/wall/wall_testseam.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "wall/canvas/wall_scene.h"
#include "wall/config/wall_wnd.h"
#include "wall/kvm/kvm_walloperateform.h"
#include "wall/page/wall_addwallbtn.h"
#include "wall/page/wall_area.h"
#include "wall/page/wall_operateform.h"
#include "wall/page/wall_videowall.h"
#include "wall/screen/wall_configform.h"
#include "wall/screen/wall_contral.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/notices_capture.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const qint64 kLargeWall = 2;    // 3 x 3, its top right screen holds no window
const qint64 kOperatorWall = 3;

// Asks the service rather than a page, so the tests check what was really stored. A failed lookup
// gives -1, which matches neither state: the clicks below show that 1 is off and 0 is on.
int ScreenPower(qint64 lWallId)
{
    CVideoWallInfo oWall;
    return CServiceManager::GetInstance()->VideoWallGetWall(lWallId, oWall) == 0 ? oWall.nScreenPower : -1;
}

// Searches all descendants for the exact caption and passes over hidden matches. A button counts
// as visible only while its parents are shown too, so the page must be in front before the call.
// Disabled buttons are found as well, which the operator's test relies on.
QAbstractButton* VisibleButton(QWidget* pIn, const QString& strText)
{
    for (QAbstractButton* pBtn : pIn->findChildren<QAbstractButton*>()) {
        if (pBtn->text() == strText && pBtn->isVisible())
            return pBtn;
    }
    return nullptr;
}

} // namespace

// Drives one running program through all its tests: the login dialog and its frame outlive each
// slot, and LoginAs changes the user between them. Qt Test runs the slots in the order declared
// here, and that order matters: the operator's test expects the displays on, the state in which
// the first test leaves them.
class tst_ScreenKvmE2e : public QObject, private app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void adminSwitchesScreensOffAndOn();
    void adminSeesOperatorWall();
    void operatorSeesPagesWithoutPowerRight();

private:
    Frame* LoginAs(const QString& strUser, const QString& strPassword);
    // The page of the module button, opened with the home page's tile.
    PageForm* OpenFromHome(Frame* pFrame, PAGE_BTN_E eBtn, TAB_PAGE_E ePage);
    // The colour of the canvas of the wall in the middle of the top right
    // screen's upper left quarter (clear of the label).
    QColor TopRightScreenColour(WallOperateForm* pPage);
};

void tst_ScreenKvmE2e::initTestCase()
{
    // A skip in initTestCase skips the test functions as well, so the run doesn't fail on the
    // offscreen platform.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
}

void tst_ScreenKvmE2e::cleanupTestCase()
{
    EndProgram();
}

// Gives the frame of a fresh login, or null when the logout or the login fails.
Frame* tst_ScreenKvmE2e::LoginAs(const QString& strUser, const QString& strPassword)
{
    Frame* pFrame = m_pDlg->GetFrame();
    // A visible frame means an earlier test's user is still logged in, and that user has to be
    // logged out before the dialog can take the next one.
    if (pFrame && pFrame->isVisible()) {
        if (!app_test::LogoutWhenIdle(m_pDlg))
            return nullptr;
    }
    // The frame is fetched again after the login, as the pointer read above may have been null.
    return app_test::LoginThroughDialog(m_pDlg, strUser, strPassword) ? m_pDlg->GetFrame() : nullptr;
}

PageForm* tst_ScreenKvmE2e::OpenFromHome(Frame* pFrame, PAGE_BTN_E eBtn, TAB_PAGE_E ePage)
{
    auto* pHome = qobject_cast<CustomForm*>(pFrame->GetPage(TAB_PAGE_HOME));
    // Anything but 1 from the access check ends in null, so a missing module right shows up as a
    // failed QVERIFY in the caller.
    if (!pHome || Frame::CheckModuleAccess(eBtn) != 1)
        return nullptr;
    // The tile sits on the home page, while an earlier step may have left another page in front.
    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_HOME);
    return app_test::OpenFromHome<PageForm>(pFrame, eBtn, ePage);
}

QColor tst_ScreenKvmE2e::TopRightScreenColour(WallOperateForm* pPage)
{
    auto* pArea = pPage->findChild<WallArea*>(QStringLiteral("oWallArea"));
    WallVideoWall* pWall = pArea ? pArea->FindVideoWall(kLargeWall) : nullptr;
    if (!pWall)
        return QColor();
    WallScene* pScene = pWall->GetWallScene();
    // Each screen measures 10080 x 10080 scene units, so the third column starts at 2 x 10080 =
    // 20160 and the top row at 0.
    const QRectF rc = pScene->PosToScreenRect(QRectF(20160, 0, 10080, 10080));
    const QImage img = pScene->grab().toImage();
    // For a screen drawn 200 x 120 pixels, this reads the pixel 50 right of and 30 below its top
    // left corner.
    return img.pixelColor(QPointF(rc.left() + rc.width() / 4, rc.top() + rc.height() / 4).toPoint());
}

void tst_ScreenKvmE2e::adminSwitchesScreensOffAndOn()
{
    Frame* pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    // The recorded commands add up until cleared; the counts of 1 and 2 below hold only from an
    // empty list.
    svc_test::ClearScreenCommands();

    // The wall page first: its canvas of the wall with the displays on.
    auto* pWallPage = qobject_cast<WallOperateForm*>(OpenFromHome(pFrame, PAGE_BTN_WALL, TAB_PAGE_WALL_OPERATE));
    QVERIFY(pWallPage);
    // Emits the wall button's own signal with the info it holds, which selects the wall without a
    // mouse click.
    emit pWallPage->GetWallBtn(kLargeWall)->sig_SelWall(pWallPage->GetWallBtn(kLargeWall)->GetWallInfo());
    QTRY_COMPARE(pWallPage->GetCurWallId(), kLargeWall);
    // The reference for both later checks, so it must be taken before the displays go off.
    const QColor oOn = TopRightScreenColour(pWallPage);
    QVERIFY(oOn.isValid());

    auto* pPage = qobject_cast<WallConfigForm*>(OpenFromHome(pFrame, PAGE_BTN_SCREEN_CTRL, TAB_PAGE_WALL_CONFIG));
    QVERIFY(pPage);
    WallContral* pPanel = pPage->GetPowerPanel(kLargeWall);
    QVERIFY(pPanel);
    QTRY_VERIFY(pPanel->isVisible());
    QVERIFY(pPage->GetGrid(kLargeWall)->isVisible());
    auto* pCom = pPanel->findChild<QComboBox*>(QStringLiteral("oCOM"));
    pCom->setCurrentIndex(1);
    auto* pProtocol = pPanel->findChild<QComboBox*>(QStringLiteral("oProtocal"));
    // The entry is found by its data, not its caption; the same string begins the frame checked
    // below.
    pProtocol->setCurrentIndex(pProtocol->findData(QStringLiteral("HIKVISION")));
    // Must exist before the first click, since it has to catch two notices, one for Save and one
    // for the switch.
    test_notices::Notices notices;
    QAbstractButton* pSave = VisibleButton(pPanel, QStringLiteral("Save"));
    QVERIFY(pSave);
    pSave->click();
    QAbstractButton* pOff = VisibleButton(pPanel, QStringLiteral("Turn Off Screen"));
    QVERIFY(pOff);
    pOff->click();
    QCOMPARE(notices.Texts(), QStringList({"Operation succeeded.", "Operation succeeded."}));
    QCOMPARE(ScreenPower(kLargeWall), 1);
    const QList<svc_test::ScreenCommand> lstSent = svc_test::ScreenCommands();
    // One command goes out for the whole wall, not one for each of its nine screens.
    QCOMPARE(lstSent.size(), 1);
    QCOMPARE(lstSent.front().nComPort, 2);
    QCOMPARE(lstSent.front().frame, QByteArray("HIKVISION:POWER OFF\r\n"));
    Shot(QStringLiteral("screen_control_off.png"));

    // The wall's canvas shows the switched-off displays dark.
    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_WALL_OPERATE);
    QTRY_VERIFY(pWallPage->isVisible());
    // The macro evaluates the expression anew on each try, so the canvas is grabbed again until it
    // has changed. With a lightness of 60 before, it must fall below 50.
    QTRY_VERIFY_WITH_TIMEOUT(TopRightScreenColour(pWallPage).lightness() < oOn.lightness() - 10, 5000);
    Shot(QStringLiteral("wall_canvas_screens_off.png"));

    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_WALL_CONFIG);
    QTRY_VERIFY(pPanel->isVisible());
    QAbstractButton* pOn = VisibleButton(pPanel, QStringLiteral("Turn On Screen"));
    QVERIFY(pOn);
    pOn->click();
    QCOMPARE(ScreenPower(kLargeWall), 0);
    // The list still holds the command for switching off, hence 2.
    QCOMPARE(svc_test::ScreenCommands().size(), 2);
    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_WALL_OPERATE);
    QTRY_VERIFY(pWallPage->isVisible());
    // An exact match is possible because no window covers this screen, so no picture can alter the
    // sampled pixel.
    QTRY_COMPARE_WITH_TIMEOUT(TopRightScreenColour(pWallPage), oOn, 5000);
    Shot(QStringLiteral("wall_canvas_screens_on.png"));
}

void tst_ScreenKvmE2e::adminSeesOperatorWall()
{
    Frame* pFrame = LoginAs(QStringLiteral("admin"), QStringLiteral("123456"));
    QVERIFY(pFrame);
    auto* pPage = qobject_cast<KVM_WallOperateForm*>(OpenFromHome(pFrame, PAGE_BTN_KVM, TAB_PAGE_KVM_WALL));
    QVERIFY(pPage);
    QCOMPARE(pPage->GetWallArea()->GetWallCount(), 1);
    QCOMPARE(pPage->GetCurWallId(), kOperatorWall);
    QVERIFY(pPage->GetWallArea()->isVisible());
    QCOMPARE(pPage->GetWallMenuBtn()->GetWallInfo().strName, std::string("Operator Wall"));
    TreeItem* pRoot = pPage->GetKvmModel()->GetRootItem();
    QCOMPARE(pRoot->ChildCount(), 1);
    QCOMPARE(pRoot->Child(0)->GetBean().strText, QStringLiteral("Default Group"));
    Shot(QStringLiteral("kvm_wall_page.png"));
}

void tst_ScreenKvmE2e::operatorSeesPagesWithoutPowerRight()
{
    Frame* pFrame = LoginAs(QStringLiteral("operator"), QStringLiteral("Operator@123"));
    QVERIFY(pFrame);
    auto* pKvm = qobject_cast<KVM_WallOperateForm*>(OpenFromHome(pFrame, PAGE_BTN_KVM, TAB_PAGE_KVM_WALL));
    QVERIFY(pKvm);
    QCOMPARE(pKvm->GetCurWallId(), kOperatorWall);
    QVERIFY(!pKvm->IsEditable());
    Shot(QStringLiteral("kvm_wall_page_operator.png"));

    auto* pPage = qobject_cast<WallConfigForm*>(OpenFromHome(pFrame, PAGE_BTN_SCREEN_CTRL, TAB_PAGE_WALL_CONFIG));
    QVERIFY(pPage);
    WallContral* pPanel = pPage->GetPowerPanel(kLargeWall);
    QVERIFY(pPanel);
    // The controls the service would refuse are disabled, and say why.
    test_notices::Notices notices;
    QAbstractButton* pOff = VisibleButton(pPanel, QStringLiteral("Turn Off Screen"));
    QVERIFY(pOff);
    QVERIFY(!pOff->isEnabled());
    QCOMPARE(pOff->toolTip(), QStringLiteral("No Rights"));
    // Qt ignores click() on a disabled button, so neither a notice nor a change of the stored
    // state may follow.
    pOff->click();
    QVERIFY(notices.Texts().isEmpty());
    QCOMPARE(ScreenPower(kLargeWall), 0);
}

// Creates the QApplication the widgets need. The moc include after it is required because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_ScreenKvmE2e)
#include "tst_screen_kvm_e2e_xvfb.moc"
