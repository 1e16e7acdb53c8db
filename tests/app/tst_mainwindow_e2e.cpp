// The whole main window after a real login through the login dialog to the
// demo installation, in a real X server (xvfb-run). With WC_SHOT_DIR set it
// also saves the picture of the window as main_window.png.
#include "app/frame/auxiliarymonitorform.h"
#include "app/frame/auxiliarytitleform.h"
#include "app/frame/customform.h"
#include "app/frame/customtabwidget.h"
#include "app/frame/dropframe.h"
#include "app/frame/frame.h"
#include "app/frame/framestatue.h"
#include "app/frame/frametitle.h"
#include "app/login/login_dlg.h"
#include "app/frame/maintabbutton.h"
#include "app/frame/menuwdt.h"
#include "app/home/module_tile.h"
#include "app/home/module_access.h"
#include "app/startup/startup.h"

#include "framework/mymessagbox.h"
#include "framework/pageform.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/video/video_testseam.h"
#include "widgets/buttons/iconbtn.h"

#include "app_test_env.h"
#include "dialog_login.h"

#include <algorithm>
#include <QDir>
#include <QLabel>
#include <QMovie>
#include <QSettings>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

// Page numbers as the layout file joins them ("0_5_7").
QString JoinedPages(const QList<int>& lst)
{
    QStringList parts;
    for (int n : lst)
        parts << QString::number(n);
    return parts.join(QLatin1Char('_'));
}

// No shown tile of the home page reaches past its right edge.
bool TilesInside(CustomForm* pCustom)
{
    for (int nBtn = 1; nBtn < PAGE_BTN_COUNT; ++nBtn) {
        for (QWidget* pTile :
             {static_cast<QWidget*>(pCustom->GetTile(nBtn)), static_cast<QWidget*>(pCustom->GetSmallTile(nBtn))}) {
            if (!pTile->isHidden() && pTile->mapTo(pCustom, QPoint(pTile->width(), 0)).x() > pCustom->width())
                return false;
        }
    }
    return true;
}

} // namespace

class tst_MainWindowE2e : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void adminLogsInAndSeesMainWindow();
    void idleWindowRunsNoHiddenAnimation();
    void mainWindowResizesByItsEdges();
    void messageBoxOverMainWindow();
    void everyPageOpensFromHomeOrMenu();
    void tabsComeBackInOrderWithCurrentPage();
    void closedAuxWindowGivesPageBack();
    void logoutHidesAndReloginShowsSameWindow();
    void layoutRestoredAtNextLogin();
    void homePageMaximised();

private:
    // Logs in through the dialog; false when the main window does not show.
    bool LoginAs(const QString& strUser, const QString& strPassword);
    // The shown main window: logged in as the administrator when none shows
    // (each step can run on its own).
    Frame* MainWindow();
    // Saves a picture of the whole screen as strName under WC_SHOT_DIR.
    void Shot(const QString& strName);
    // Saves a picture of the main window as strName under WC_SHOT_DIR.
    void SaveFrameShot(Frame* pFrame, const QString& strName);

    QTemporaryDir m_oDir;
    LoginDlg* m_pDlg = nullptr;
    // Who logged in last, for a login again as the same user.
    QString m_strUser;
    QString m_strPassword;
};

void tst_MainWindowE2e::initTestCase()
{
    QVERIFY(m_oDir.isValid());
    QVERIFY(app_test::StartProgramTest(m_oDir.path(), m_pDlg));
}

void tst_MainWindowE2e::cleanupTestCase()
{
    if (m_pDlg)
        m_pDlg->Logout(true);
    // The pages, web views among them, go while the application still runs.
    if (m_pDlg)
        delete m_pDlg->GetFrame();
    CServiceManager::GetInstance()->CleanupService();
}

void tst_MainWindowE2e::adminLogsInAndSeesMainWindow()
{
    QVERIFY(LoginAs(QStringLiteral("admin"), QStringLiteral("123456")));
    Frame* pFrame = m_pDlg->GetFrame();

    // Title bar on top, status bar at the bottom, the page area between.
    QVERIFY(pFrame->GetTitle()->isVisible());
    QVERIFY(pFrame->GetStatus()->isVisible());
    QCOMPARE(pFrame->GetTitle()->height(), 69);
    QCOMPARE(pFrame->GetStatus()->height(), 40);
    QVERIFY(pFrame->GetTitle()->geometry().bottom() < pFrame->GetStatus()->geometry().top());
    // The first start opens the home page alone, built and current; the
    // module pages are offered but built only when first shown.
    PageForm* pHome = pFrame->FindPage(TAB_PAGE_HOME);
    QVERIFY(pHome);
    QVERIFY(qobject_cast<CustomForm*>(pHome));
    QVERIFY(pHome->isVisible());
    QCOMPARE(pFrame->GetTabWidget()->GetCurrentPage(), 0);
    QCOMPARE(pFrame->GetTabWidget()->GetOpenPages(), QList<int>{0});
    for (int nPage : {1, 2, 3, 4, int(TAB_PAGE_PLAYBACK), int(TAB_PAGE_WALL_OPERATE), int(TAB_PAGE_PATROL)}) {
        QVERIFY2(pFrame->IsPageAvailable(nPage), qPrintable(QString::number(nPage)));
        QVERIFY2(!pFrame->FindPage(nPage), qPrintable(QString::number(nPage)));
    }
    // The alarm records page hands every new alarm on: built from the start.
    QVERIFY(pFrame->FindPage(TAB_PAGE_ALARM_RECORD));
    // The mixed-traffic page is offered and built when first shown.
    QVERIFY(pFrame->IsPageAvailable(TAB_PAGE_MIX_DETECTION));
    QVERIFY(!pFrame->FindPage(TAB_PAGE_MIX_DETECTION));
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_MIX_DETECTION), 1);
    // The home page is offered, and so is the e-map now that its page is built.
    QVERIFY(pFrame->IsPageAvailable(TAB_PAGE_EMAP));
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_EMAP), 1);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_PLAYBACK), 1);
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_CONTROL_PANEL), 1);
    // The first showing puts the window in the middle of the screen.
    const QRect rcAvailable = pFrame->screen()->availableGeometry();
    QTRY_VERIFY_WITH_TIMEOUT((pFrame->frameGeometry().center() - rcAvailable.center()).manhattanLength() <= 2, 5000);
    Shot(QStringLiteral("win_main_centred.png"));

    const QString strShots = qEnvironmentVariable("WC_SHOT_DIR");
    if (!strShots.isEmpty()) {
        QVERIFY(QDir().mkpath(strShots));
        pFrame->raise();
        QTest::qWait(400); // the picture reaches the screen; no signal says so
        QScreen* pScreen = pFrame->windowHandle()->screen();
        const QPixmap pix = pScreen->grabWindow(pFrame->winId());
        QVERIFY(!pix.isNull());
        QVERIFY(pix.save(QDir(strShots).filePath(QStringLiteral("main_window.png"))));
    }
    // The home page fits its tiles to the window: at the first size no tile
    // is cut at the right edge.
    auto* pCustom = qobject_cast<CustomForm*>(pHome);
    QCOMPARE(pFrame->size(), QSize(1078, 768));
    QTRY_VERIFY_WITH_TIMEOUT(TilesInside(pCustom), 5000);
    QVERIFY(!pCustom->GetBasicFrame()->isHidden());
    SaveFrameShot(pFrame, QStringLiteral("home_1078x768.png"));
}

// Maximised, the home page takes more columns and still cuts no tile.
void tst_MainWindowE2e::homePageMaximised()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_HOME);
    auto* pCustom = qobject_cast<CustomForm*>(pFrame->FindPage(TAB_PAGE_HOME));
    QVERIFY(pCustom);
    if (!pFrame->IsMaxState())
        pFrame->GetTitle()->Button("maxBtn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(pFrame->IsMaxState() && pFrame->width() > 1078, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(pCustom->isVisible() && TilesInside(pCustom), 5000);
    QCOMPARE(pCustom->GetShownColumns(), 4);
    SaveFrameShot(pFrame, QStringLiteral("home_maximised.png"));
}

void tst_MainWindowE2e::SaveFrameShot(Frame* pFrame, const QString& strName)
{
    const QString strShots = qEnvironmentVariable("WC_SHOT_DIR");
    if (strShots.isEmpty())
        return;
    QVERIFY(QDir().mkpath(strShots));
    pFrame->raise();
    QTest::qWait(500); // the picture reaches the screen; no signal says so
    const QPixmap pix = pFrame->windowHandle()->screen()->grabWindow(pFrame->winId());
    QVERIFY(!pix.isNull());
    QVERIFY(pix.save(QDir(strShots).filePath(strName)));
}

void tst_MainWindowE2e::Shot(const QString& strName)
{
    const QString strShots = qEnvironmentVariable("WC_SHOT_DIR");
    if (strShots.isEmpty())
        return;
    QVERIFY(QDir().mkpath(strShots));
    QTest::qWait(400); // the picture reaches the screen; no signal says so
    const QPixmap pix = QGuiApplication::primaryScreen()->grabWindow(0);
    QVERIFY(!pix.isNull());
    QVERIFY(pix.save(QDir(strShots).filePath(strName)));
}

// After login nothing animates behind the operator's back.
void tst_MainWindowE2e::idleWindowRunsNoHiddenAnimation()
{
    QVERIFY(MainWindow());
    int nLabels = 0;
    for (QWidget* pWidget : QApplication::allWidgets()) {
        auto* pLabel = qobject_cast<QLabel*>(pWidget);
        if (!pLabel || !pLabel->movie())
            continue;
        ++nLabels;
        if (pLabel->movie()->state() == QMovie::Running)
            QVERIFY2(pLabel->isVisible(), qPrintable(pLabel->movie()->fileName()));
    }
    QVERIFY(nLabels > 0); // the overlays and the status bar's sign exist
}

// The frameless main window resizes from its bottom-right corner and its
// left edge.
void tst_MainWindowE2e::mainWindowResizesByItsEdges()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    QWindow* pHandle = pFrame->windowHandle();
    const QRect rcBefore = pFrame->geometry();
    const QPoint pt(rcBefore.width() - 2, rcBefore.height() - 2);
    QTest::mouseMove(pHandle, pt);
    QTest::mousePress(pHandle, Qt::LeftButton, Qt::NoModifier, pt);
    QTest::mouseMove(pHandle, pt + QPoint(60, 40));
    QTest::mouseRelease(pHandle, Qt::LeftButton, Qt::NoModifier, pt + QPoint(60, 40));
    QTRY_COMPARE_WITH_TIMEOUT(pFrame->geometry(), rcBefore.adjusted(0, 0, 60, 40), 5000);
    Shot(QStringLiteral("win_main_resized.png"));
    // And back from its left edge.
    const QPoint ptLeft(1, pFrame->height() / 2);
    QTest::mouseMove(pHandle, ptLeft);
    QTest::mousePress(pHandle, Qt::LeftButton, Qt::NoModifier, ptLeft);
    const QPoint ptTarget = pHandle->mapToGlobal(ptLeft + QPoint(30, 0));
    QTest::mouseMove(pHandle, ptLeft + QPoint(30, 0));
    QTest::mouseRelease(pHandle, Qt::LeftButton, Qt::NoModifier, ptTarget - pFrame->geometry().topLeft());
    QTRY_COMPARE_WITH_TIMEOUT(pFrame->geometry(), rcBefore.adjusted(30, 0, 60, 40), 5000);
    QTest::mouseMove(pHandle, QPoint(pFrame->width() / 2, pFrame->height() / 2));
    pFrame->setGeometry(rcBefore);
}

// A question asked from the main window opens over it, centred and on top.
void tst_MainWindowE2e::messageBoxOverMainWindow()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    pFrame->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(pFrame->isActiveWindow(), 10000);
    bool bChecked = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<MyMessagBox*>(QApplication::activeModalWidget()), 10000);
        auto* pBox = qobject_cast<MyMessagBox*>(QApplication::activeModalWidget());
        QCOMPARE(pBox->parentWidget(), pFrame);
        QTRY_VERIFY_WITH_TIMEOUT(
            (pBox->frameGeometry().center() - pFrame->frameGeometry().center()).manhattanLength() <= 2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(pBox->isActiveWindow(), 5000);
        Shot(QStringLiteral("win_message_box.png"));
        bChecked = true;
        pBox->reject();
    });
    QCOMPARE(MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, QStringLiteral("Are you sure you want to log out?")), 0);
    QVERIFY(bChecked);
}

// Every page the administrator may open is a click away: a tile of the home
// page (scrolled to, as the operator does), or an entry of the module menu.
void tst_MainWindowE2e::everyPageOpensFromHomeOrMenu()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    CCustomTabWidget* pTab = pFrame->GetTabWidget();
    auto* pHome = qobject_cast<CustomForm*>(pFrame->FindPage(TAB_PAGE_HOME));
    QVERIFY(pHome);
    auto* pScroll = pHome->findChild<QScrollArea*>(QStringLiteral("HomeScroll"));
    QVERIFY(pScroll);
    QSet<int> setExpected;
    for (int nPage = 1; nPage < TAB_PAGE_COUNT; ++nPage) {
        if (pFrame->IsPageAvailable(nPage) && Frame::CheckPageAccess(static_cast<TAB_PAGE_E>(nPage)) == 1)
            setExpected << nPage;
    }
    QVERIFY(setExpected.size() >= 15);
    // Opens the shown page of a click and checks it is on screen with its tab.
    auto shownPage = [&](int nBtn) -> int {
        const int nCur = pTab->GetCurrentPage();
        PageForm* pPage = pFrame->FindPage(nCur);
        if (!pPage || !QTest::qWaitFor([pPage] { return pPage->isVisible(); }, 10000))
            return -1;
        if (!pTab->GetVisibleTabs().contains(pTab->GetTab(nCur)))
            return -1;
        if (nBtn == PAGE_BTN_LIVE)
            return nCur >= TAB_PAGE_LIVE1 && nCur <= TAB_PAGE_LIVE4 ? nCur : -1;
        return nCur == ModuleBtn::GetBtnPage(static_cast<PAGE_BTN_E>(nBtn)) ? nCur : -1;
    };
    QSet<int> setShown;
    for (int nBtn = 1; nBtn < PAGE_BTN_COUNT; ++nBtn) {
        const QString strBtn = QString::number(nBtn);
        if (Frame::CheckModuleAccess(static_cast<PAGE_BTN_E>(nBtn)) != 1) {
            QVERIFY2(pHome->GetTile(nBtn)->isHidden() && pHome->GetSmallTile(nBtn)->isHidden(), qPrintable(strBtn));
            continue;
        }
        // A module of a dialog: it opens modal and is closed again.
        if (ModuleBtn::GetBtnAction(static_cast<PAGE_BTN_E>(nBtn)) == ModuleBtn::ActionDialog) {
            bool bOpened = false;
            QTimer::singleShot(500, [&bOpened] {
                if (QWidget* pModal = QApplication::activeModalWidget()) {
                    bOpened = true;
                    QMetaObject::invokeMethod(pModal, "reject");
                }
            });
            QTest::mouseClick(pTab->GetTab(TAB_PAGE_HOME), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(pHome->isVisible(), 5000);
            QWidget* pTile = pHome->GetTile(nBtn)->isHidden() ? static_cast<QWidget*>(pHome->GetSmallTile(nBtn))
                                                             : pHome->GetTile(nBtn);
            pScroll->ensureWidgetVisible(pTile);
            QApplication::processEvents();
            QTest::mouseClick(pTile, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(bOpened, 5000);
            continue;
        }
        // Each press of Live View opens the next live view page.
        for (int k = 0; k < (nBtn == PAGE_BTN_LIVE ? 4 : 1); ++k) {
            QTest::mouseClick(pTab->GetTab(TAB_PAGE_HOME), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(pHome->isVisible(), 5000);
            QWidget* pTile = pHome->GetTile(nBtn)->isHidden() ? static_cast<QWidget*>(pHome->GetSmallTile(nBtn))
                                                             : pHome->GetTile(nBtn);
            QVERIFY2(!pTile->isHidden(), qPrintable(strBtn));
            pScroll->ensureWidgetVisible(pTile);
            QApplication::processEvents();
            QTest::mouseClick(pTile, Qt::LeftButton);
            const int nShown = shownPage(nBtn);
            QVERIFY2(nShown > 0, qPrintable(strBtn));
            setShown << nShown;
        }
    }
    QCOMPARE(setShown, setExpected);
    Shot(QStringLiteral("win_all_pages_open.png"));

    // The module menu: its entry opens the page and the menu closes.
    QPushButton* pMenuBtn = pFrame->GetTitle()->Button("menuBtn");
    QVERIFY(pMenuBtn && pMenuBtn->isVisible());
    QTest::mouseClick(pMenuBtn, Qt::LeftButton);
    MenuWdt* pMenu = pFrame->GetTitle()->GetMenuWdt();
    QTRY_VERIFY_WITH_TIMEOUT(pMenu->isVisible(), 5000);
    QAbstractButton* pEntry = pMenu->GetButtonGroup()->button(PAGE_BTN_REC_PLAN);
    QVERIFY(pEntry && pEntry->isVisible());
    QTest::mouseClick(pEntry, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!pMenu->isVisible(), 5000);
    QCOMPARE(shownPage(PAGE_BTN_REC_PLAN), int(TAB_PAGE_REC_PLAN));
}

// After logout and login the tabs come back in their order, with the same
// current page shown and its tab in the strip, even one that had to wait in
// the overflow menu.
void tst_MainWindowE2e::tabsComeBackInOrderWithCurrentPage()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    CCustomTabWidget* pTab = pFrame->GetTabWidget();
    const QList<int> lstBefore = pTab->GetOpenPages();
    QVERIFY(lstBefore.size() > 6);
    QVERIFY(!pTab->GetOverflowTabs().isEmpty());
    // A page from the overflow menu becomes current; nothing moves.
    const int nCurrent = pTab->GetOverflowTabs().first()->GetPage();
    pTab->GetAction(nCurrent)->trigger();
    QCOMPARE(pTab->GetCurrentPage(), nCurrent);
    QCOMPARE(pTab->GetOpenPages(), lstBefore);
    QVERIFY(pTab->GetVisibleTabs().contains(pTab->GetTab(nCurrent)));

    m_pDlg->Logout(true);
    QVERIFY(!pFrame->isVisible());
    // No page is left of the session that ended.
    QVERIFY(pTab->GetOpenPages().isEmpty());
    for (int nPage = 0; nPage < TAB_PAGE_COUNT; ++nPage)
        QVERIFY2(!pFrame->FindPage(nPage), qPrintable(QString::number(nPage)));
    QVERIFY(LoginAs(m_strUser, m_strPassword));
    QCOMPARE(pTab->GetOpenPages(), lstBefore);
    QCOMPARE(pTab->GetCurrentPage(), nCurrent);
    MainTabButton* pCurrentTab = pTab->GetTab(nCurrent);
    QVERIFY(pTab->GetVisibleTabs().contains(pCurrentTab));
    QTRY_VERIFY_WITH_TIMEOUT(pCurrentTab->isVisible(), 5000);
    QCOMPARE(pCurrentTab->OwnState(), int(MainTabButton::kStateCurrent));
    QTRY_VERIFY_WITH_TIMEOUT(pFrame->FindPage(nCurrent) && pFrame->FindPage(nCurrent)->isVisible(), 10000);
    Shot(QStringLiteral("win_tabs_restored.png"));
}

// The home page dragged into its own window comes back when that window is
// closed, and the layout file follows.
void tst_MainWindowE2e::closedAuxWindowGivesPageBack()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    const QList<int> lstBefore = pFrame->GetTabWidget()->GetOpenPages();
    QCOMPARE(lstBefore.value(0), int(TAB_PAGE_HOME));
    QVERIFY(lstBefore.size() > 2);
    const QList<int> lstRest = lstBefore.mid(1);
    pFrame->OnDragTabOut(TAB_PAGE_HOME);
    QCOMPARE(pFrame->GetAuxWindows().size(), 1);
    AuxiliaryMonitorForm* pAux = pFrame->GetAuxWindows().first();
    QVERIFY(QTest::qWaitForWindowExposed(pAux, 10000));
    QCOMPARE(pFrame->GetTabWidget()->GetOpenPages(), lstRest);
    const QString strConfig = m_oDir.path() + QStringLiteral("/config.ini");
    auto stored = [&] {
        QSettings settings(strConfig, QSettings::IniFormat);
        return settings.value(Frame::UserGroup() + QStringLiteral("/LastOpenPage")).toString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(stored(), JoinedPages(lstRest) + QStringLiteral("%0"), 5000);
    Shot(QStringLiteral("win_aux_window.png"));

    QTest::mouseClick(pAux->GetTitle()->CloseButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(pFrame->GetAuxWindows().isEmpty(), 5000);
    QCOMPARE(pFrame->GetTabWidget()->GetOpenPages(), lstBefore);
    // The main window keeps showing its own current page.
    QVERIFY(pFrame->GetTabWidget()->GetCurrentPage() != TAB_PAGE_HOME);
    QTRY_VERIFY_WITH_TIMEOUT(pFrame->GetPage(pFrame->GetTabWidget()->GetCurrentPage())->isVisible(), 5000);
    QVERIFY(!pFrame->GetPage(TAB_PAGE_HOME)->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(stored(), JoinedPages(lstBefore), 5000);
    pFrame->raise();
    Shot(QStringLiteral("win_aux_closed.png"));
}

void tst_MainWindowE2e::logoutHidesAndReloginShowsSameWindow()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    m_pDlg->Logout(true);
    QVERIFY(!pFrame->isVisible());
    QCOMPARE(CServiceManager::GetInstance()->SessionGetLoginStatus(), 0);
    QVERIFY(LoginAs(QStringLiteral("operator"), QStringLiteral("Operator@123")));
    QCOMPARE(m_pDlg->GetFrame(), pFrame);
    // A user without a stored layout starts on the home page, with the page
    // current at the last logout when this user may open it.
    const QList<int> lstOpen = pFrame->GetTabWidget()->GetOpenPages();
    QCOMPARE(lstOpen.value(0), int(TAB_PAGE_HOME));
    QVERIFY(lstOpen.size() <= 2);
    for (int nPage : lstOpen)
        QCOMPARE(Frame::CheckPageAccess(static_cast<TAB_PAGE_E>(nPage)), 1);
    // The operator's role holds no client configuration right.
    QCOMPARE(CServiceManager::GetInstance()->SessionQueryUserPermission(36), 0);
}

bool tst_MainWindowE2e::LoginAs(const QString& strUser, const QString& strPassword)
{
    m_strUser = strUser;
    m_strPassword = strPassword;
    return app_test::LoginThroughDialog(m_pDlg, strUser, strPassword);
}

Frame* tst_MainWindowE2e::MainWindow()
{
    Frame* pFrame = m_pDlg->GetFrame();
    if (pFrame && pFrame->isVisible())
        return pFrame;
    return LoginAs(QStringLiteral("admin"), QStringLiteral("123456")) ? m_pDlg->GetFrame() : nullptr;
}

// The operator's windows as they were at logout come back at the next login.
void tst_MainWindowE2e::layoutRestoredAtNextLogin()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    pFrame->OnDragTabOut(TAB_PAGE_HOME);
    AuxiliaryMonitorForm* pAux = pFrame->GetAuxWindows().first();
    QVERIFY(QTest::qWaitForWindowExposed(pAux, 10000));
    pAux->move(300, 200);
    QTRY_COMPARE_WITH_TIMEOUT(pAux->pos(), QPoint(300, 200), 5000);
    const QString strGroup = Frame::UserGroup();
    m_pDlg->Logout(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(pFrame->GetAuxWindows().isEmpty());
    QSettings settings(m_oDir.path() + QStringLiteral("/config.ini"), QSettings::IniFormat);
    QVERIFY(settings.value(strGroup + QStringLiteral("/LastOpenPage")).toString().endsWith(QStringLiteral("%0")));
    QCOMPARE(settings.value(strGroup + QStringLiteral("/LastScreenPos")).toString().section(QLatin1Char('%'), 1),
             QStringLiteral("0_300_200_0"));

    // The same user again: the layout is saved per user.
    QVERIFY(LoginAs(m_strUser, m_strPassword));
    QCOMPARE(pFrame->GetAuxWindows().size(), 1);
    pAux = pFrame->GetAuxWindows().first();
    QCOMPARE(pAux->GetOpenPages(), QList<int>{0});
    // The main window's pages come back in the order they were stored.
    const QList<int> lstOrder = pFrame->GetTabWidget()->GetOpenPages();
    QCOMPARE(JoinedPages(lstOrder) + QStringLiteral("%0"),
             settings.value(strGroup + QStringLiteral("/LastOpenPage")).toString());
    QVERIFY(QTest::qWaitForWindowExposed(pAux, 10000));
    // Shown beside the main window for the picture.
    pAux->move(300, 200);
    pAux->raise();
    pAux->activateWindow();
    Shot(QStringLiteral("win_layout_restored.png"));
    pAux->close_slot();
    QTRY_VERIFY_WITH_TIMEOUT(pFrame->GetAuxWindows().isEmpty(), 5000);
    // The home page comes back in front of the others, which keep their order.
    QCOMPARE(pFrame->GetTabWidget()->GetOpenPages(), QList<int>{0} + lstOrder);
}

QTEST_MAIN(tst_MainWindowE2e)
#include "tst_mainwindow_e2e.moc"
