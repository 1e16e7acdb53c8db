// A video window shown where it was placed stays counted there by Qt, also
// when the window manager takes it into a frame and places that frame only
// after Qt has read the window's first move. A small manager of the test's
// own plays that slow manager: it frames a mapped window at the screen's
// corner, and places and shows the frame when the test says so, without a
// word to the window (as a loaded manager was seen to leave it).

#include "video/widget_form.h"

#include "video_svc_fixture.h"

#include <QtTest>

#include <xcb/xcb.h>

#include <atomic>
#include <cstdlib>
#include <thread>

using namespace video_test;

namespace {

class SlowManager
{
public:
    // False when the display has a manager already.
    bool Start()
    {
        m_pConn = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_pConn))
            return false;
        m_nRoot = xcb_setup_roots_iterator(xcb_get_setup(m_pConn)).data->root;
        const uint32_t nMask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_generic_error_t* pError =
            xcb_request_check(m_pConn, xcb_change_window_attributes_checked(m_pConn, m_nRoot, XCB_CW_EVENT_MASK, &nMask));
        if (pError) {
            std::free(pError);
            return false;
        }
        m_oThread = std::thread([this] { Run(); });
        return true;
    }
    void Stop()
    {
        m_bStop = true;
        if (m_oThread.joinable())
            m_oThread.join();
        if (m_pConn)
            xcb_disconnect(m_pConn);
        m_pConn = nullptr;
    }
    bool Framed() const { return m_bFramed; }
    bool Placed() const { return m_bPlaced; }
    void Place() { m_bPlaceNow = true; }

private:
    void Run()
    {
        while (!m_bStop) {
            xcb_generic_event_t* pEvent = xcb_poll_for_event(m_pConn);
            if (!pEvent) {
                if (m_bPlaceNow && m_nFrame && !m_bPlaced) {
                    const uint32_t xy[] = {uint32_t(m_nX), uint32_t(m_nY)};
                    xcb_configure_window(m_pConn, m_nFrame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, xy);
                    xcb_map_window(m_pConn, m_nFrame);
                    xcb_aux_sync();
                    m_bPlaced = true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                continue;
            }
            switch (pEvent->response_type & 0x7f) {
            case XCB_CONFIGURE_REQUEST: {
                auto* e = reinterpret_cast<xcb_configure_request_event_t*>(pEvent);
                if (m_nFrame && e->window == m_nClient) {
                    Reconfigure(e);
                    break;
                }
                // not managed yet: as asked
                uint32_t values[7];
                int n = 0;
                const uint16_t nMask = e->value_mask
                                       & (XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                          | XCB_CONFIG_WINDOW_HEIGHT);
                if (nMask & XCB_CONFIG_WINDOW_X)
                    values[n++] = uint32_t(e->x);
                if (nMask & XCB_CONFIG_WINDOW_Y)
                    values[n++] = uint32_t(e->y);
                if (nMask & XCB_CONFIG_WINDOW_WIDTH)
                    values[n++] = e->width;
                if (nMask & XCB_CONFIG_WINDOW_HEIGHT)
                    values[n++] = e->height;
                xcb_configure_window(m_pConn, e->window, nMask, values);
                xcb_flush(m_pConn);
                break;
            }
            case XCB_MAP_REQUEST: {
                auto* e = reinterpret_cast<xcb_map_request_event_t*>(pEvent);
                if (m_nFrame) { // one window is managed; others as asked
                    xcb_map_window(m_pConn, e->window);
                    xcb_flush(m_pConn);
                    break;
                }
                xcb_get_geometry_reply_t* g =
                    xcb_get_geometry_reply(m_pConn, xcb_get_geometry(m_pConn, e->window), nullptr);
                if (!g)
                    break;
                m_nX = g->x;
                m_nY = g->y;
                m_nFrame = xcb_generate_id(m_pConn);
                xcb_create_window(m_pConn, XCB_COPY_FROM_PARENT, m_nFrame, m_nRoot, 0, 0, g->width, g->height, 0,
                                  XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
                std::free(g);
                // the frame hears the window's own moves and sizes
                const uint32_t nFrameMask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
                xcb_change_window_attributes(m_pConn, m_nFrame, XCB_CW_EVENT_MASK, &nFrameMask);
                m_nClient = e->window;
                xcb_reparent_window(m_pConn, e->window, m_nFrame, 0, 0);
                // the frame is shown once placed
                xcb_map_window(m_pConn, e->window);
                xcb_aux_sync();
                m_bFramed = true;
                break;
            }
            default:
                break;
            }
            std::free(pEvent);
        }
    }
    // A managed window's own move goes to its frame, and the window hears
    // where it is now, as from any manager.
    void Reconfigure(const xcb_configure_request_event_t* e)
    {
        if (e->value_mask & XCB_CONFIG_WINDOW_X)
            m_nX = e->x;
        if (e->value_mask & XCB_CONFIG_WINDOW_Y)
            m_nY = e->y;
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(m_pConn, xcb_get_geometry(m_pConn, m_nClient), nullptr);
        if (!g)
            return;
        const uint16_t w = (e->value_mask & XCB_CONFIG_WINDOW_WIDTH) ? e->width : g->width;
        const uint16_t h = (e->value_mask & XCB_CONFIG_WINDOW_HEIGHT) ? e->height : g->height;
        std::free(g);
        const uint32_t size[] = {w, h};
        xcb_configure_window(m_pConn, m_nClient, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
        if (m_bPlaced) {
            const uint32_t frame[] = {uint32_t(m_nX), uint32_t(m_nY), w, h};
            xcb_configure_window(m_pConn, m_nFrame,
                                 XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                     | XCB_CONFIG_WINDOW_HEIGHT,
                                 frame);
        }
        xcb_configure_notify_event_t n = {};
        n.response_type = XCB_CONFIGURE_NOTIFY;
        n.event = m_nClient;
        n.window = m_nClient;
        n.x = int16_t(m_bPlaced ? m_nX : 0);
        n.y = int16_t(m_bPlaced ? m_nY : 0);
        n.width = w;
        n.height = h;
        xcb_send_event(m_pConn, 0, m_nClient, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&n));
        xcb_flush(m_pConn);
    }
    void xcb_aux_sync() { std::free(xcb_get_input_focus_reply(m_pConn, xcb_get_input_focus(m_pConn), nullptr)); }

    xcb_connection_t* m_pConn = nullptr;
    xcb_window_t m_nRoot = 0;
    xcb_window_t m_nFrame = 0;
    xcb_window_t m_nClient = 0;
    int m_nX = 0;
    int m_nY = 0;
    std::thread m_oThread;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bFramed{false};
    std::atomic<bool> m_bPlaceNow{false};
    std::atomic<bool> m_bPlaced{false};
};

} // namespace

class tst_WidgetFormPlace : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void countedWhereShownAfterSlowFraming();

private:
    SvcFixture m_oSvc;
    SlowManager m_oWm;
};

void tst_WidgetFormPlace::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("needs a real X server (xvfb-run)");
    if (!m_oWm.Start())
        QSKIP("the display has a window manager of its own");
    QVERIFY(m_oSvc.Start());
}

void tst_WidgetFormPlace::cleanupTestCase()
{
    m_oWm.Stop();
    m_oSvc.Stop();
}

void tst_WidgetFormPlace::countedWhereShownAfterSlowFraming()
{
    const QPoint ptWanted(466, 417);
    // made before it is placed, as the map makes its live windows
    auto* pForm = new WidgetForm(true, nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    pForm->setAttribute(Qt::WA_ShowWithoutActivating);
    pForm->winId();
    pForm->move(ptWanted);
    pForm->show();
    // Qt reads its move's answer only once the manager holds the window in
    // its frame at the corner (no events are handled until then).
    QDeadlineTimer oDeadline(5000);
    while (!m_oWm.Framed() && !oDeadline.hasExpired())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    QVERIFY(m_oWm.Framed());
    QTest::qWait(200); // Qt reads the move's answer meanwhile, before the frame is placed
    m_oWm.Place();
    QTRY_VERIFY_WITH_TIMEOUT(m_oWm.Placed(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(pForm->pos(), ptWanted, 5000);
    QCOMPARE(pForm->mapToGlobal(QPoint(0, 0)), ptWanted);
    QCOMPARE(pForm->windowHandle()->geometry().topLeft(), ptWanted);
    delete pForm;
}

QTEST_MAIN(tst_WidgetFormPlace)
#include "tst_widget_form_place.moc"
