// Video windows in a real X server: panes that play and then close, alone,
// in a framed video window, in a grid that changes layout and in a window
// that is deleted while it plays. None of it may make the X server answer
// with an error about one of the program's windows ("XCB error" on Qt's log).

#include "video/video_manager.h"
#include "video/video_play.h"
#include "video/video_playdlg.h"
#include "video/widget_form.h"

#include "video_svc_fixture.h"

#include "svc/video/video_testseam.h"

#include "../xcb_errors.h"

#include <QPointer>
#include <QtTest>

using namespace video_test;

namespace {

bool HasSession(N_HWND hWnd)
{
    CPlayStatusBean oStatus;
    return svc_test::SessionState(hWnd, oStatus);
}

} // namespace

class tst_VideoWindowXcb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void closedVideoWindowLeavesNoXError_data();
    void closedVideoWindowLeavesNoXError();
    void gridLayoutsLeaveNoXError();

private:
    SvcFixture m_oSvc;
};

void tst_VideoWindowXcb::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    xcb_errors::Install();
    QVERIFY(m_oSvc.Start());
}

void tst_VideoWindowXcb::cleanupTestCase()
{
    m_oSvc.Stop();
    xcb_errors::Uninstall();
}

void tst_VideoWindowXcb::cleanup()
{
    svc_test::ResetVideo();
    xcb_errors::TakeOwn(nullptr);
}

void tst_VideoWindowXcb::closedVideoWindowLeavesNoXError_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("deleteOnly");
    QTest::newRow("framed window, closed then deleted") << 0 << false;
    QTest::newRow("framed window, deleted while playing") << 0 << true;
    QTest::newRow("video dialog, closed then deleted") << 1 << false;
    QTest::newRow("video dialog, deleted while playing") << 1 << true;
    QTest::newRow("pane window, closed then deleted") << 2 << false;
    QTest::newRow("pane window, deleted while playing") << 2 << true;
}

void tst_VideoWindowXcb::closedVideoWindowLeavesNoXError()
{
    QFETCH(int, kind);
    QFETCH(bool, deleteOnly);
    xcb_errors::TakeOwn(nullptr);
    for (int nRound = 0; nRound < 3; ++nRound) {
        QWidget* pWindow = nullptr;
        VideoPlay* pPane = nullptr;
        if (kind == 0) {
            auto* pForm = new WidgetForm(true, nullptr);
            pWindow = pForm;
            pPane = pForm->findChild<VideoPlay*>();
        } else if (kind == 1) {
            auto* pDlg = new VideoPlayDlg(true, nullptr);
            pWindow = pDlg;
            pPane = pDlg->GetVideoPlay();
        } else {
            pPane = new VideoPlay(true, 0, 15, nullptr, 4);
            pWindow = pPane;
        }
        QVERIFY(pPane);
        pWindow->resize(480, 320);
        pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(pWindow));
        const N_HWND hWnd = pPane->GetHwnd();
        pPane->PlayLive(DemoChannel(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(HasSession(hWnd), 5000);
        QTest::qWait(200); // a few frames are drawn into the window before it goes
        QPointer<QWidget> pGone(pWindow);
        if (!deleteOnly) {
            pWindow->close();
            QTest::qWait(50); // the close reaches the X server before the delete
        }
        delete pWindow;
        QVERIFY(pGone.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(!HasSession(hWnd), 5000);
        // A window of this program's own connection.
        QWidget oOwn;
        oOwn.winId();
        const QStringList lstErrors = xcb_errors::TakeOwn(&oOwn);
        QVERIFY2(lstErrors.isEmpty(), qPrintable(lstErrors.join(QLatin1Char('\n'))));
    }
}

void tst_VideoWindowXcb::gridLayoutsLeaveNoXError()
{
    xcb_errors::TakeOwn(nullptr);
    auto* pGrid = new VideoManager(nullptr);
    pGrid->Init(0, true, 16);
    pGrid->resize(800, 600);
    pGrid->show();
    QVERIFY(QTest::qWaitForWindowExposed(pGrid));
    for (int nLayout : {VLAYOUT_16, VLAYOUT_4, VLAYOUT_1, VLAYOUT_9, VLAYOUT_16}) {
        pGrid->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(nLayout));
        for (int i = 0; i < pGrid->GetPaneCount() && i < 16; ++i) {
            if (VideoPlay* pPane = pGrid->GetPane(i))
                pPane->PlayLive(i % 2 ? DemoChannel2() : DemoChannel(), 1);
        }
        QTest::qWait(300); // a few frames are drawn into the windows before they go
    }
    for (int i = 0; i < pGrid->GetPaneCount(); ++i) {
        if (VideoPlay* pPane = pGrid->GetPane(i))
            pPane->StopPlay();
    }
    QTest::qWait(100); // the stops reach the X server before the grid goes
    delete pGrid;
    QWidget oOwn;
    oOwn.winId();
    const QStringList lstErrors = xcb_errors::TakeOwn(&oOwn);
    QVERIFY2(lstErrors.isEmpty(), qPrintable(lstErrors.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_VideoWindowXcb)
#include "tst_video_window_xcb.moc"
