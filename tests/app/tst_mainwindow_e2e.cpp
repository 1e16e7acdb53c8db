// The whole main window after a real login through the login dialog to the
// demo installation, in a real X server (xvfb-run). With WC_SHOT_DIR set it
// also saves the picture of the window as main_window.png.
#include "app/auxiliarymonitorform.h"
#include "app/auxiliarytitleform.h"
#include "app/customform.h"
#include "app/customtabwidget.h"
#include "app/frame.h"
#include "app/framestatue.h"
#include "app/frametitle.h"
#include "app/login_dlg.h"
#include "app/startup.h"

#include "framework/mymessagbox.h"
#include "framework/pageform.h"
#include "svc/servicemanager.h"
#include "svc/svc_testseam.h"

#include "app_test_env.h"
#include "dialog_login.h"

#include <algorithm>
#include <QDir>
#include <QLabel>
#include <QMovie>
#include <QSettings>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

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
    void closedAuxWindowGivesPageBack();
    void logoutHidesAndReloginShowsSameWindow();
    void layoutRestoredAtNextLogin();

private:
    // Logs in through the dialog; false when the main window does not show.
    bool LoginAs(const QString& strUser, const QString& strPassword);
    // The shown main window: logged in as the administrator when none shows
    // (each step can run on its own).
    Frame* MainWindow();
    // Saves a picture of the whole screen as strName under WC_SHOT_DIR.
    void Shot(const QString& strName);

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
    // The home page is built, open and current; of the module pages only
    // the playback, wall operation, screen control, sequence, resource number and KVM
    // wall pages exist, opened behind it.
    PageForm* pHome = pFrame->GetPage(TAB_PAGE_HOME);
    QVERIFY(pHome);
    QVERIFY(qobject_cast<CustomForm*>(pHome));
    QVERIFY(pHome->isVisible());
    QCOMPARE(pFrame->GetTabWidget()->GetCurrentPage(), 0);
    QCOMPARE(pFrame->GetTabWidget()->GetOpenPages(), (QList<int>{0, 1, 2, 3, 4, TAB_PAGE_PLAYBACK, TAB_PAGE_WALL_OPERATE, TAB_PAGE_WALL_CONFIG, TAB_PAGE_VIEW_CONFIG, TAB_PAGE_ALARM_CONFIG, TAB_PAGE_ALARM_RECORD, TAB_PAGE_PATROL, TAB_PAGE_ALARM_HOST, TAB_PAGE_DEV_MANAGE, TAB_PAGE_USER_MANAGE, TAB_PAGE_REC_PLAN, TAB_PAGE_LOG, TAB_PAGE_RES_ORDER, TAB_PAGE_KVM_WALL}));
    for (int nPage = 1; nPage < TAB_PAGE_COUNT; ++nPage) {
        if (nPage != TAB_PAGE_PATROL && nPage != TAB_PAGE_WALL_OPERATE && nPage != TAB_PAGE_RES_ORDER
            && nPage != TAB_PAGE_WALL_CONFIG && nPage != TAB_PAGE_KVM_WALL && nPage != TAB_PAGE_VIEW_CONFIG && nPage != TAB_PAGE_ALARM_RECORD && nPage != TAB_PAGE_ALARM_CONFIG && nPage != TAB_PAGE_ALARM_HOST && nPage != TAB_PAGE_DEV_MANAGE && nPage != TAB_PAGE_USER_MANAGE
            && nPage != TAB_PAGE_REC_PLAN && nPage != TAB_PAGE_LOG && nPage != TAB_PAGE_PLAYBACK
            && (nPage < TAB_PAGE_LIVE1 || nPage > TAB_PAGE_LIVE4))
            QVERIFY(!pFrame->GetPage(nPage));
    }
    QVERIFY(pFrame->GetPage(TAB_PAGE_PATROL));
    // A module without its page is not offered; the home page is.
    QCOMPARE(Frame::CheckModuleAccess(PAGE_BTN_EMAP), 0);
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
        QTest::qWait(400);
        QScreen* pScreen = pFrame->windowHandle()->screen();
        const QPixmap pix = pScreen->grabWindow(pFrame->winId());
        QVERIFY(!pix.isNull());
        QVERIFY(pix.save(QDir(strShots).filePath(QStringLiteral("main_window.png"))));
    }
}

void tst_MainWindowE2e::Shot(const QString& strName)
{
    const QString strShots = qEnvironmentVariable("WC_SHOT_DIR");
    if (strShots.isEmpty())
        return;
    QVERIFY(QDir().mkpath(strShots));
    QTest::qWait(400);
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

// The home page dragged into its own window comes back when that window is
// closed, and the layout file follows.
void tst_MainWindowE2e::closedAuxWindowGivesPageBack()
{
    Frame* pFrame = MainWindow();
    QVERIFY(pFrame);
    pFrame->OnDragTabOut(TAB_PAGE_HOME);
    QCOMPARE(pFrame->GetAuxWindows().size(), 1);
    AuxiliaryMonitorForm* pAux = pFrame->GetAuxWindows().first();
    QVERIFY(QTest::qWaitForWindowExposed(pAux, 10000));
    QCOMPARE(pFrame->GetTabWidget()->GetOpenPages(), (QList<int>{1, 2, 3, 4, TAB_PAGE_PLAYBACK, TAB_PAGE_WALL_OPERATE, TAB_PAGE_WALL_CONFIG, TAB_PAGE_VIEW_CONFIG, TAB_PAGE_ALARM_CONFIG, TAB_PAGE_ALARM_RECORD, TAB_PAGE_PATROL, TAB_PAGE_ALARM_HOST, TAB_PAGE_DEV_MANAGE, TAB_PAGE_USER_MANAGE, TAB_PAGE_REC_PLAN, TAB_PAGE_LOG, TAB_PAGE_RES_ORDER, TAB_PAGE_KVM_WALL}));
    const QString strConfig = m_oDir.path() + QStringLiteral("/config.ini");
    auto stored = [&] {
        QSettings settings(strConfig, QSettings::IniFormat);
        return settings.value(Frame::UserGroup() + QStringLiteral("/LastOpenPage")).toString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(stored(), QStringLiteral("1_2_3_4_5_7_8_9_10_11_12_15_20_21_22_23_25_26%0"), 5000);
    Shot(QStringLiteral("win_aux_window.png"));

    QTest::mouseClick(pAux->GetTitle()->CloseButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(pFrame->GetAuxWindows().isEmpty(), 5000);
    QCOMPARE(pFrame->GetTabWidget()->GetOpenPages(), (QList<int>{0, 1, 2, 3, 4, TAB_PAGE_PLAYBACK, TAB_PAGE_WALL_OPERATE, TAB_PAGE_WALL_CONFIG, TAB_PAGE_VIEW_CONFIG, TAB_PAGE_ALARM_CONFIG, TAB_PAGE_ALARM_RECORD, TAB_PAGE_PATROL, TAB_PAGE_ALARM_HOST, TAB_PAGE_DEV_MANAGE, TAB_PAGE_USER_MANAGE, TAB_PAGE_REC_PLAN, TAB_PAGE_LOG, TAB_PAGE_RES_ORDER, TAB_PAGE_KVM_WALL}));
    // The main window keeps showing its own current page.
    QVERIFY(pFrame->GetTabWidget()->GetCurrentPage() != TAB_PAGE_HOME);
    QTRY_VERIFY_WITH_TIMEOUT(pFrame->GetPage(pFrame->GetTabWidget()->GetCurrentPage())->isVisible(), 5000);
    QVERIFY(!pFrame->GetPage(TAB_PAGE_HOME)->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(stored(), QStringLiteral("0_1_2_3_4_5_7_8_9_10_11_12_15_20_21_22_23_25_26"), 5000);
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
    // The window keeps the pages the earlier steps left open.
    QCOMPARE(pFrame->GetTabWidget()->GetOpenPages(), (QList<int>{0, 1, 2, 3, 4, TAB_PAGE_PLAYBACK, TAB_PAGE_WALL_OPERATE, TAB_PAGE_WALL_CONFIG, TAB_PAGE_VIEW_CONFIG, TAB_PAGE_ALARM_RECORD, TAB_PAGE_PATROL, TAB_PAGE_ALARM_HOST, TAB_PAGE_REC_PLAN, TAB_PAGE_LOG, TAB_PAGE_RES_ORDER, TAB_PAGE_KVM_WALL}));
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
    QCOMPARE(settings.value(strGroup + QStringLiteral("/LastOpenPage")).toString(), QStringLiteral("1_2_3_4_5_7_8_9_11_12_15_22_23_25_26%0"));
    QCOMPARE(settings.value(strGroup + QStringLiteral("/LastScreenPos")).toString().section(QLatin1Char('%'), 1),
             QStringLiteral("0_300_200_0"));

    // The same user again: the layout is saved per user.
    QVERIFY(LoginAs(m_strUser, m_strPassword));
    QCOMPARE(pFrame->GetAuxWindows().size(), 1);
    pAux = pFrame->GetAuxWindows().first();
    QCOMPARE(pAux->GetOpenPages(), QList<int>{0});
    // The same pages; a tab that does not fit the bar moves behind the others.
    const QList<int> lstOrder = pFrame->GetTabWidget()->GetOpenPages();
    QList<int> lstRestored = lstOrder;
    QCOMPARE(lstRestored.value(0), int(TAB_PAGE_LIVE1));
    std::sort(lstRestored.begin(), lstRestored.end());
    QCOMPARE(lstRestored, (QList<int>{1, 2, 3, 4, TAB_PAGE_PLAYBACK, TAB_PAGE_WALL_OPERATE, TAB_PAGE_WALL_CONFIG, TAB_PAGE_VIEW_CONFIG, TAB_PAGE_ALARM_RECORD, TAB_PAGE_PATROL, TAB_PAGE_ALARM_HOST, TAB_PAGE_REC_PLAN, TAB_PAGE_LOG, TAB_PAGE_RES_ORDER, TAB_PAGE_KVM_WALL}));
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
