// In a real X server: a pane inside a page keeps the native window of its
// video area, and with it its session, when the page moves into another
// top-level window (as an auxiliary screen window takes a page) and back;
// when that window is re-created, the live session follows the new window,
// and a session stopped just before stays stopped.

#include "video/video_play.h"

#include "video_svc_fixture.h"

#include "svc/video/video_testseam.h"
#include "tests/stays_still.h"

#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace video_test;

namespace {

// A top-level window whose page area is a stack, like the main and the
// auxiliary windows.
struct TopWindow
{
    TopWindow()
    {
        QVBoxLayout* pLayout = new QVBoxLayout(&oWindow);
        pStack = new QStackedWidget(&oWindow);
        pLayout->addWidget(pStack);
        oWindow.resize(640, 480);
    }
    QWidget oWindow;
    QStackedWidget* pStack = nullptr;
};

// A pane on a page of a top-level window, shown.
struct PaneOnPage
{
    PaneOnPage()
        : pPage(new QWidget)
    {
        QVBoxLayout* pPageLayout = new QVBoxLayout(pPage);
        pPane = new VideoPlay(true, 0, 0, pPage, 4);
        pPageLayout->addWidget(pPane);
        oMain.pStack->addWidget(pPage);
        oMain.oWindow.show();
    }
    ~PaneOnPage() { delete pPage; }
    TopWindow oMain;
    QWidget* pPage;
    VideoPlay* pPane = nullptr;
};

bool Playing(N_HWND hWnd)
{
    CPlayStatusBean oStatus;
    return svc_test::SessionState(hWnd, oStatus) && oStatus.nPlayType == PLAYTYPE_LIVE;
}

bool HasSession(N_HWND hWnd)
{
    CPlayStatusBean oStatus;
    return svc_test::SessionState(hWnd, oStatus);
}

N_HWND AreaHandle(VideoPlay* pPane)
{
    return reinterpret_cast<N_HWND>(pPane->GetVideoArea()->internalWinId());
}

// What the screen shows of the pane's video area.
QImage ShownArea(VideoPlay* pPane)
{
    QWidget* pArea = pPane->GetVideoArea();
    const QPoint ptTopLeft = pArea->mapToGlobal(QPoint(0, 0));
    return pArea->screen()->grabWindow(0, ptTopLeft.x(), ptTopLeft.y(), pArea->width(), pArea->height()).toImage();
}

int DistinctColours(const QImage& oImage)
{
    QSet<QRgb> setColours;
    for (int y = 0; y < oImage.height(); y += 4)
    {
        for (int x = 0; x < oImage.width(); x += 4)
            setColours.insert(oImage.pixel(x, y));
    }
    return setColours.size();
}

// Gives a test the widget's own native window calls, through pointers to
// QWidget's members (no cast of the widget to a type it is not).
class NativeWidget : public QWidget
{
public:
    static void Recreate(QWidget* pWidget)
    {
        void (QWidget::*pDestroy)(bool, bool) = &NativeWidget::destroy;
        void (QWidget::*pCreate)(WId, bool, bool) = &NativeWidget::create;
        (pWidget->*pDestroy)(true, true);
        (pWidget->*pCreate)(0, true, true);
    }
};

} // namespace

class tst_VideoPlayWinId : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pageMovesBetweenTopLevelWindows();
    void liveGoesOnInRecreatedWindow_data();
    void liveGoesOnInRecreatedWindow();
    void stoppedLiveStaysStoppedInRecreatedWindow();

private:
    SvcFixture m_oSvc;
};

void tst_VideoPlayWinId::initTestCase()
{
    QVERIFY(m_oSvc.Start());
}

void tst_VideoPlayWinId::cleanupTestCase()
{
    svc_test::ResetVideo();
    m_oSvc.Stop();
}

void tst_VideoPlayWinId::pageMovesBetweenTopLevelWindows()
{
    TopWindow oMain;
    TopWindow oAux;
    QWidget* pPage = new QWidget;
    QVBoxLayout* pPageLayout = new QVBoxLayout(pPage);
    VideoPlay* pPane = new VideoPlay(true, 0, 0, pPage, 4);
    pPageLayout->addWidget(pPane);
    oMain.pStack->addWidget(pPage);
    oMain.oWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oMain.oWindow));

    const N_HWND hWnd = pPane->GetHwnd();
    QCOMPARE(reinterpret_cast<N_HWND>(pPane->GetVideoArea()->winId()), hWnd);
    QSignalSpy oChanged(pPane, &VideoPlay::hwnd_changed);
    pPane->PlayLive(DemoChannel(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(Playing(hWnd), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(hWnd), 5000);

    // Into the auxiliary window.
    oAux.pStack->addWidget(pPage);
    oAux.pStack->setCurrentWidget(pPage);
    oAux.oWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&oAux.oWindow));
    QCoreApplication::processEvents();
    QCOMPARE(pPane->window(), &oAux.oWindow);
    QCOMPARE(reinterpret_cast<N_HWND>(pPane->GetVideoArea()->winId()), hWnd);
    QCOMPARE(pPane->GetHwnd(), hWnd);
    QCOMPARE(oChanged.count(), 0);
    QVERIFY(Playing(hWnd));
    QVERIFY(svc_test::HasSurface(hWnd));

    // Back into the main window, as a closing auxiliary window returns it.
    pPage->setParent(&oMain.oWindow);
    oMain.pStack->addWidget(pPage);
    oMain.pStack->setCurrentWidget(pPage);
    oAux.oWindow.hide();
    QCoreApplication::processEvents();
    QCOMPARE(pPane->window(), &oMain.oWindow);
    QCOMPARE(reinterpret_cast<N_HWND>(pPane->GetVideoArea()->winId()), hWnd);
    QCOMPARE(oChanged.count(), 0);
    QVERIFY(Playing(hWnd));
    QVERIFY(svc_test::HasSurface(hWnd));

    // The session still answers to the pane.
    pPane->StopPlay();
    QTRY_COMPARE_WITH_TIMEOUT(pPane->GetPlayStatus().nPlayType, int(PLAYTYPE_NONE), 5000);
    delete pPage;
}

void tst_VideoPlayWinId::liveGoesOnInRecreatedWindow_data()
{
    QTest::addColumn<bool>("bWidgetWindow");
    QTest::newRow("platform window re-created") << false;
    QTest::newRow("widget's window replaced") << true;
}

void tst_VideoPlayWinId::liveGoesOnInRecreatedWindow()
{
    QFETCH(bool, bWidgetWindow);
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    PaneOnPage oOnPage;
    TopWindow& oMain = oOnPage.oMain;
    VideoPlay* pPane = oOnPage.pPane;
    QVERIFY(QTest::qWaitForWindowExposed(&oMain.oWindow));

    const N_HWND hOld = pPane->GetHwnd();
    pPane->PlayLive(DemoChannel2(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(Playing(hOld), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(hOld), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(DistinctColours(ShownArea(pPane)) > 8, 5000);
    QSignalSpy oChanged(pPane, &VideoPlay::hwnd_changed);

    QWidget* pArea = pPane->GetVideoArea();
    if (bWidgetWindow)
    {
        NativeWidget::Recreate(pArea);
    }
    else
    {
        pArea->windowHandle()->destroy();
        pArea->windowHandle()->create();
    }
    pArea->hide();
    pArea->show();
    const N_HWND hNew = AreaHandle(pPane);
    QVERIFY(hNew && hNew != hOld);

    // The pane, its session and its picture are in the new window; nothing
    // stays on the old handle.
    QTRY_COMPARE_WITH_TIMEOUT(pPane->GetHwnd(), hNew, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(Playing(hNew), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!HasSession(hOld), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(svc_test::HasSurface(hNew), 5000);
    CPlayStatusBean oStatus;
    QVERIFY(svc_test::SessionState(hNew, oStatus));
    QCOMPARE(oStatus.lChnId, DemoChannel2());
    QCOMPARE(oStatus.nStream, 1);
    QCOMPARE(oChanged.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(pPane->GetPlayStatus().nPlayType, int(PLAYTYPE_LIVE), 5000);

    QTRY_VERIFY_WITH_TIMEOUT(DistinctColours(ShownArea(pPane)) > 8, 5000);
    const QImage oFirst = ShownArea(pPane);
    svc_test::AdvanceClock(2000);
    QTRY_VERIFY_WITH_TIMEOUT(ShownArea(pPane) != oFirst, 5000);
    QVERIFY2(DistinctColours(ShownArea(pPane)) > 8, "the pane shows no picture");
    const QString strShots = qEnvironmentVariable("WC_SHOT_DIR");
    if (!strShots.isEmpty())
    {
        const QString strName = QStringLiteral("pane_recreated_window_%1.png").arg(bWidgetWindow ? 2 : 1);
        oMain.oWindow.screen()->grabWindow(0, oMain.oWindow.x(), oMain.oWindow.y(), oMain.oWindow.frameGeometry().width(),
                                           oMain.oWindow.frameGeometry().height())
            .save(QDir(strShots).filePath(strName));
    }

    // The pane's commands reach the session in the new window.
    pPane->StopPlay();
    QTRY_VERIFY_WITH_TIMEOUT(!HasSession(hNew), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(pPane->GetPlayStatus().nPlayType, int(PLAYTYPE_NONE), 5000);
}

// Stopped, and its window re-created before the stop was answered (the
// state record still shows the session): nothing plays in either window.
void tst_VideoPlayWinId::stoppedLiveStaysStoppedInRecreatedWindow()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    PaneOnPage oOnPage;
    VideoPlay* pPane = oOnPage.pPane;
    QVERIFY(QTest::qWaitForWindowExposed(&oOnPage.oMain.oWindow));

    const N_HWND hOld = pPane->GetHwnd();
    pPane->PlayLive(DemoChannel2(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(Playing(hOld), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(pPane->GetPlayStatus().nPlayType, int(PLAYTYPE_LIVE), 5000);
    QCOMPARE(pPane->LiveChannel(), DemoChannel2());

    pPane->StopPlay();
    QCOMPARE(pPane->GetPlayStatus().nPlayType, int(PLAYTYPE_LIVE));
    QCOMPARE(pPane->LiveChannel(), CHN_ID(-1));
    NativeWidget::Recreate(pPane->GetVideoArea());
    const N_HWND hNew = AreaHandle(pPane);
    QVERIFY(hNew && hNew != hOld);
    QCOMPARE(pPane->GetHwnd(), hNew);

    QTRY_COMPARE_WITH_TIMEOUT(pPane->GetPlayStatus().nPlayType, int(PLAYTYPE_NONE), 5000);
    // The new window's record shows nothing at once; the old window's
    // session ends when the pane's worker comes to the stop.
    const auto bNoSession = [&] { return !HasSession(hNew) && !HasSession(hOld); };
    QTRY_VERIFY_WITH_TIMEOUT(bNoSession(), 5000);
    QVERIFY(svc_test::WaitForPlayEvents());
    QVERIFY(test_wait::StaysStill(bNoSession, 300));
    QCOMPARE(pPane->LiveChannel(), CHN_ID(-1));
}

QTEST_MAIN(tst_VideoPlayWinId)
#include "tst_video_play_winid.moc"
