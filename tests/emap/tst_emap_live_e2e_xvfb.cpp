// The whole program in a real X server: live video opened from a floor plan
// plays in its small window (its picture moves) and the window system
// reports no error when the window closes, from a double click, the spot's
// menu and a rubber band's "Select" list; it leaves the screen with its page
// and comes back with it.
#include "emap/map_sellist.h"
#include "emap/mapform.h"
#include "emap/mapgraphicsitem.h"
#include "emap/mapwidget.h"

#include "app/frame/customtabwidget.h"
#include "app/frame/frame.h"
#include "app/startup/startup.h"
#include "live/live_form.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/emap/emap_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "framework/widget_title.h"
#include "video/video_play.h"
#include "video/widget_form.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/buttons/module_btn.h"

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "live_window_check.h"
#include "map_mouse.h"
#include "tests/stays_still.h"
#include "tests/x11_input.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace live_check;

namespace emap_live {

// Tells that a widget has painted.
struct PaintSeen : QObject
{
    bool bSeen = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            bSeen = true;
        return false;
    }
};

} // namespace emap_live

class tst_EmapLiveE2e : public QObject, public app_test::ProgramTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    // first: the program's first live window is among its cases
    void titleFromFirstFrame_data();
    void titleFromFirstFrame();
    void livePlays_data();
    void livePlays();
    void liveWindowGoesWithThePage();

private:
    MapForm* Page();
    // The spot of the channel on its plan, shown and centred in the view;
    // null when there is none.
    static MapGraphicsItem* SpotInView(MapWidget* pView, CHN_ID lChnId);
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

MapGraphicsItem* tst_EmapLiveE2e::SpotInView(MapWidget* pView, CHN_ID lChnId)
{
    CEmapPointBean oSpot;
    if (CServiceManager::GetInstance()->EmapGetRelatedPoint(lChnId, oSpot) != 0)
        return nullptr;
    pView->goToSelfMap(oSpot.lParentId);
    pView->ResetButton()->click();
    MapGraphicsItem* pCam = pView->ItemOf(oSpot.lId);
    if (pCam)
        pView->FindItem(pCam->GetId());
    return pCam;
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
    MapGraphicsItem* pCam = SpotInView(pView, MakeChnId(1, 101));
    QVERIFY(pCam);
    QVERIFY(!pCam->HasLiveWnd());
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

// A spot's live window stands over the main window; the Live View tab
// hides it at the X server and the e-map's tab brings it back.
void tst_EmapLiveE2e::liveWindowGoesWithThePage()
{
    MapForm* pPage = Page();
    QVERIFY(pPage);
    if (!pPage->MapView()->IsReviewMode())
        pPage->ReviewButton()->click();
    x11_input::Connection oX;
    QVERIFY(oX.IsOpen());
    Frame* pFrame = m_pDlg->GetFrame();
    MapWidget* pView = pPage->MapView();
    pView->closeAllLiveWdtSlot();
    MapGraphicsItem* pCam = SpotInView(pView, MakeChnId(1, 101));
    QVERIFY(pCam);
    emap_test::DoubleClick(pView->viewport(), emap_test::ViewPosOf(pView, pCam));
    QTRY_VERIFY_WITH_TIMEOUT(pCam->HasLiveWnd(), 3000);
    WidgetForm* pWnd = pCam->LiveWnd();
    QVERIFY(QTest::qWaitForWindowExposed(pWnd));
    QTRY_VERIFY(oX.IsAbove(pWnd, pFrame));

    QVERIFY(app_test::OpenFromHome<LiveForm>(pFrame, PAGE_BTN_LIVE, TAB_PAGE_LIVE1));
    QVERIFY(!pPage->isVisible());
    QTRY_VERIFY(!oX.IsShown(pWnd));
    QVERIFY(oX.IsShown(pFrame));

    pFrame->GetTabWidget()->SelectPage(TAB_PAGE_EMAP);
    QTRY_VERIFY(oX.IsAbove(pWnd, pFrame));
    QCOMPARE(pCam->LiveWnd(), pWnd);
    QVERIFY(!pCam->IsLiveWndHidden());
    QVERIFY(PictureMoves(pWnd));
    pWnd->close();
    QTRY_VERIFY_WITH_TIMEOUT(!pCam->HasLiveWnd(), 3000);
}

void tst_EmapLiveE2e::titleFromFirstFrame_data()
{
    QTest::addColumn<int>("nChn");
    QTest::newRow("A Elevator Hall") << 6;
    QTest::newRow("A Lobby") << 2;
}

// From the first picture the screen shows of a live window, its title bar
// is there (its name and buttons as the title draws them), and the window
// has one close button, also with the pointer over the video.
void tst_EmapLiveE2e::titleFromFirstFrame()
{
    QFETCH(int, nChn);
    MapForm* pPage = Page();
    QVERIFY(pPage);
    if (!pPage->MapView()->IsReviewMode())
        pPage->ReviewButton()->click();
    MapWidget* pView = pPage->MapView();
    pView->closeAllLiveWdtSlot();
    MapGraphicsItem* pCam = SpotInView(pView, MakeChnId(nChn, 101));
    QVERIFY(pCam);
    // the pointer where the operator's is: on the spot; back where it was
    // after the case
    const QPoint pt = emap_test::ViewPosOf(pView, pCam);
    const QPoint ptBefore = QCursor::pos();
    const auto restore = qScopeGuard([ptBefore] { QCursor::setPos(ptBefore); });
    QCursor::setPos(pView->viewport()->mapToGlobal(pt));
    emap_test::DoubleClick(pView->viewport(), pt);
    QVERIFY(pCam->HasLiveWnd());
    WidgetForm* pWnd = pCam->LiveWnd();
    QWidget* pTitle = pWnd->GetTitleBar();
    // Every picture of the window's title area while it opens, from the
    // title's first paint on.
    emap_live::PaintSeen oPainted;
    pTitle->installEventFilter(&oPainted);
    QList<QImage> lstShots;
    QImage imgTitle;
    QElapsedTimer oClock;
    oClock.start();
    while (oClock.elapsed() < 1500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!oPainted.bSeen || !pWnd->windowHandle() || !pWnd->windowHandle()->isExposed())
            continue;
        const QRect rc(pTitle->mapToGlobal(QPoint(0, 0)), pTitle->size());
        lstShots << QGuiApplication::primaryScreen()->grabWindow(0, rc.x(), rc.y(), rc.width(), rc.height()).toImage();
        if (imgTitle.isNull())
            imgTitle = pTitle->grab().toImage().convertToFormat(lstShots.last().format());
    }
    pTitle->removeEventFilter(&oPainted);
    QVERIFY(lstShots.size() >= 3);
    for (int i = 0; i < lstShots.size(); ++i) {
        const QImage& img = lstShots[i];
        const int nDiff = changedPixels(img, imgTitle);
        QVERIFY2(img.size() == imgTitle.size() && nDiff < img.width() * img.height() / 50,
                 qPrintable(QStringLiteral("picture %1 of %2 (%3 ms): %4 pixels unlike the title bar")
                                .arg(i + 1).arg(lstShots.size()).arg(oClock.elapsed()).arg(nDiff)));
    }

    // one close button, with the pointer over the playing video
    VideoPlay* pPane = pWnd->findChild<VideoPlay*>();
    QVERIFY(pPane);
    QVERIFY(PictureMoves(pWnd));
    QCursor::setPos(pPane->mapToGlobal(pPane->rect().center()));
    QTRY_VERIFY(pPane->underMouse());
    const auto closeButtons = [pWnd] {
        int n = 0;
        for (QPushButton* pBtn : pWnd->findChildren<QPushButton*>()) {
            const QString strName = pBtn->objectName();
            if (pBtn->isVisibleTo(pWnd) && pBtn->isVisible()
                && (strName == QLatin1String("FrameClose") || strName == QLatin1String("CloseBtn3")))
                ++n;
        }
        return n;
    };
    QVERIFY(test_wait::StaysStill([&] { return closeButtons() == 1; }, 500));
    pWnd->close();
    QTRY_VERIFY_WITH_TIMEOUT(!pCam->HasLiveWnd(), 3000);
}

QTEST_MAIN(tst_EmapLiveE2e)
#include "tst_emap_live_e2e_xvfb.moc"
