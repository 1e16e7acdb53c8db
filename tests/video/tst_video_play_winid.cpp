// In a real X server: a pane inside a page keeps the native window of its
// video area, and with it its session, when the page moves into another
// top-level window (as an auxiliary screen window takes a page) and back.

#include "video/video_play.h"

#include "video_svc_fixture.h"

#include "svc/video/video_testseam.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>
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

bool Playing(N_HWND hWnd)
{
    CPlayStatusBean oStatus;
    return svc_test::SessionState(hWnd, oStatus) && oStatus.nPlayType == PLAYTYPE_LIVE;
}

} // namespace

class tst_VideoPlayWinId : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pageMovesBetweenTopLevelWindows();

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

QTEST_MAIN(tst_VideoPlayWinId)
#include "tst_video_play_winid.moc"
