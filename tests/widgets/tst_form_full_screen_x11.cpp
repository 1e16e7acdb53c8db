// A form's own full screen in a real X server under a window manager: left
// again before the program has handled the manager's map of its window.

#include "widgets/panels/form_full_screen.h"

#include "../wm_pause.h"
#include "../xcb_errors.h"

#include <QGuiApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

// Waits, on a connection of its own and without handling any of the
// program's events, until the window is viewable (mapped by the manager).
bool WaitViewable(quintptr wid, int nTimeoutMs)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    bool bViewable = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(nTimeoutMs);
    while (!bViewable && std::chrono::steady_clock::now() < end) {
        xcb_get_window_attributes_reply_t* pReply = xcb_get_window_attributes_reply(
            c, xcb_get_window_attributes(c, static_cast<xcb_window_t>(wid)), nullptr);
        bViewable = pReply && pReply->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(pReply);
        if (!bViewable)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    xcb_disconnect(c);
    return bViewable;
}

} // namespace

class tst_FormFullScreenX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void leftBeforeItsMapWasHandled_data();
    void leftBeforeItsMapWasHandled();
    void activatedOnceShown();
};

void tst_FormFullScreenX11::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a real X server (xvfb-run)");
    xcb_errors::Install();
}

void tst_FormFullScreenX11::cleanupTestCase()
{
    xcb_errors::Uninstall();
}

void tst_FormFullScreenX11::leftBeforeItsMapWasHandled_data()
{
    QTest::addColumn<bool>("bTakenOut");
    QTest::addColumn<bool>("bMapped");
    // As when the tab of a page in full screen is closed: the page is put
    // under the main window at once, still waiting for the manager.
    QTest::newRow("taken out of its page") << true << true;
    QTest::newRow("back into its page") << false << true;
    QTest::newRow("taken out before the manager mapped it") << true << false;
    QTest::newRow("back before the manager mapped it") << false << false;
}

// A page with native video surfaces has a native window of its own. The
// manager maps its full screen window; before the program has handled that
// map, the form leaves full screen while the manager is stopped. No request
// of the program may then fail (the focus asked for a window that is no
// longer mapped is BadMatch).
void tst_FormFullScreenX11::leftBeforeItsMapWasHandled()
{
    QFETCH(bool, bTakenOut);
    QFETCH(bool, bMapped);
    const pid_t wm = wm_pause::ManagerPid();
    if (wm <= 0)
        QSKIP("needs a window manager (xvfb_run.sh --wm)");
    QWidget host;
    host.setGeometry(50, 50, 400, 300);
    auto* pLayout = new QVBoxLayout(&host);
    auto* pForm = new QWidget;
    pForm->setAttribute(Qt::WA_NativeWindow);
    pLayout->addWidget(pForm);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    xcb_errors::TakeOwn(&host);

    FormFullScreen::Enter(pForm);
    FormFullScreen::ShowOverScreen(pForm);
    QVERIFY(pForm->isWindow() && pForm->isVisible());
    // The map request goes out; the map notice that follows stays queued.
    QCoreApplication::processEvents();
    if (bMapped)
        QVERIFY(WaitViewable(pForm->internalWinId(), 5000));

    bool bBack = false;
    {
        wm_pause::Stopped stopped(wm);
        FormFullScreen::Leave(pForm, [&bBack] { bBack = true; });
        if (bTakenOut)
            pForm->setParent(&host);
        // The queued notices are handled while the manager stands still.
        QTest::qWait(300);
    }
    QTRY_VERIFY(bBack);
    QVERIFY(!pForm->isWindow());
    if (bTakenOut) {
        // Shown again in its page later.
        pLayout->addWidget(pForm);
        pForm->show();
    }
    QTRY_VERIFY(pForm->isVisible());
    const QStringList lst = xcb_errors::TakeOwn(&host);
    QVERIFY2(lst.isEmpty(), qPrintable(lst.mid(0, 5).join(QLatin1Char('\n'))));
}

// Shown and left alone, the full screen form is the active window.
void tst_FormFullScreenX11::activatedOnceShown()
{
    if (wm_pause::ManagerPid() <= 0)
        QSKIP("needs a window manager (xvfb_run.sh --wm)");
    QWidget host;
    host.setGeometry(50, 50, 400, 300);
    auto* pLayout = new QVBoxLayout(&host);
    auto* pForm = new QWidget;
    pLayout->addWidget(pForm);
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    FormFullScreen::Enter(pForm);
    FormFullScreen::ShowOverScreen(pForm);
    QTRY_VERIFY_WITH_TIMEOUT(pForm->isActiveWindow(), 5000);
    bool bBack = false;
    FormFullScreen::Leave(pForm, [&bBack] { bBack = true; });
    QTRY_VERIFY(bBack);
    QVERIFY(!pForm->isWindow());
    const QStringList lst = xcb_errors::TakeOwn(&host);
    QVERIFY2(lst.isEmpty(), qPrintable(lst.mid(0, 5).join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_FormFullScreenX11)
#include "tst_form_full_screen_x11.moc"
