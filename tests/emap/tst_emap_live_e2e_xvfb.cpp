// The whole program in a real X server: live video opened from a floor plan
// plays in its small window (its picture moves) and the window system
// reports no error when the window closes, from a double click, the spot's
// menu and a rubber band's "Select" list.
#include "emap/map_sellist.h"
#include "emap/mapform.h"
#include "emap/mapgraphicsitem.h"
#include "emap/mapwidget.h"

#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/startup/startup.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/emap/emap_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "video/widget_form.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "live_window_check.h"
#include "map_mouse.h"

#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace live_check;

class tst_EmapLiveE2e : public QObject, public app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void livePlays_data();
    void livePlays();

private:
    MapForm* Page();
    MapForm* m_pPage = nullptr;
};

void tst_EmapLiveE2e::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    StartXcbCapture();
    QVERIFY(m_oDir.isValid());
    QVERIFY(StartProgram());
    // pictures in Chinese on request
    if (qgetenv("WC_SHOT_LANG") == "Chs")
        QVERIFY(LoadTranslator(QStringLiteral("Chs")));
    QCOMPARE(svc_test::SetEmapConfig(CEmapConfigBean()), 0);
    QVERIFY(Page());
}

void tst_EmapLiveE2e::cleanupTestCase()
{
    EndProgram();
    StopXcbCapture();
}

void tst_EmapLiveE2e::init()
{
    ClearXcbErrors();
}

MapForm* tst_EmapLiveE2e::Page()
{
    if (!m_pPage) {
        Frame* pFrame = m_pDlg->GetFrame();
        if (!pFrame || !pFrame->isVisible())
            pFrame = app_test::LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456"))
                         ? m_pDlg->GetFrame()
                         : nullptr;
        if (!pFrame)
            return nullptr;
        m_pPage = app_test::OpenFromHome<MapForm>(pFrame, PAGE_BTN_EMAP, TAB_PAGE_EMAP);
    }
    return m_pPage;
}

void tst_EmapLiveE2e::livePlays_data()
{
    QTest::addColumn<QString>("strHow");
    QTest::newRow("double click") << QStringLiteral("double click");
    QTest::newRow("spot menu") << QStringLiteral("menu");
    QTest::newRow("select list") << QStringLiteral("select");
}

void tst_EmapLiveE2e::livePlays()
{
    QFETCH(QString, strHow);
    MapForm* pPage = Page();
    QVERIFY(pPage);
    pPage->ReviewButton()->click();
    MapWidget* pView = pPage->MapView();
    CEmapPointBean oSpot;
    QCOMPARE(CServiceManager::GetInstance()->EmapGetRelatedPoint(MakeChnId(1, 101), oSpot), 0);
    pView->goToSelfMap(oSpot.lParentId);
    pView->ResetButton()->click();
    MapGraphicsItem* pCam = pView->ItemOf(oSpot.lId);
    QVERIFY(pCam);
    QVERIFY(!pCam->HasLiveWnd());
    pView->FindItem(pCam->GetId());
    const QPoint pt = emap_test::ViewPosOf(pView, pCam);
    if (strHow == QLatin1String("double click")) {
        emap_test::DoubleClick(pView->viewport(), pt);
    } else if (strHow == QLatin1String("menu")) {
        QAction* pLive = nullptr;
        for (QAction* a : pCam->ReviewMenu()->actions()) {
            if (a->text() == QCoreApplication::translate("MapGraphicsItem", "Live View"))
                pLive = a;
        }
        QVERIFY(pLive);
        pLive->trigger();
    } else {
        pPage->SelectButton()->click();
        auto* pTimer = new QTimer(this);
        pTimer->setInterval(20);
        connect(pTimer, &QTimer::timeout, this, [pTimer] {
            // answered as an operator does, once the list is on the screen
            auto* pList = qobject_cast<MapSelList*>(QApplication::activeModalWidget());
            if (!pList || !pList->windowHandle() || !pList->windowHandle()->isExposed()
                || QGuiApplication::focusWindow() != pList->windowHandle())
                return;
            for (QPushButton* pBtn : pList->findChildren<QPushButton*>()) {
                if (pBtn->text() == QCoreApplication::translate("MapSelList", "Live View")) {
                    pBtn->click();
                    pTimer->deleteLater();
                    return;
                }
            }
        });
        pTimer->start();
        emap_test::Drag(pView->viewport(), pt - QPoint(20, 20), pt + QPoint(20, 20));
    }
    QTRY_VERIFY_WITH_TIMEOUT(pCam->HasLiveWnd(), 3000);
    WidgetForm* pWnd = pCam->LiveWnd();
    QTRY_VERIFY_WITH_TIMEOUT(pWnd->isVisible(), 3000);
    QVERIFY(QTest::qWaitForWindowExposed(pWnd));
    // The picture comes and moves.
    QVERIFY(PictureMoves(pWnd));
    if (!m_strShots.isEmpty()) {
        const QRect rc(pWnd->mapToGlobal(QPoint(-60, -60)), pWnd->size() + QSize(120, 120));
        QGuiApplication::primaryScreen()
            ->grabWindow(0, rc.x(), rc.y(), rc.width(), rc.height())
            .save(QDir(m_strShots).filePath(QStringLiteral("live_%1.png").arg(QTest::currentDataTag())));
    }
    // Closed by its own title button: no window system error.
    pWnd->close();
    QTRY_VERIFY_WITH_TIMEOUT(!pCam->HasLiveWnd(), 3000);
    QTest::qWait(300); // late X errors about the closed window arrive within this
    QCOMPARE(xcbErrors(), QStringList());
}

QTEST_MAIN(tst_EmapLiveE2e)
#include "tst_emap_live_e2e_xvfb.moc"
