/*
 * Answers questions about a window's parent and position by asking the X server over a separate
 * xcb connection, waiting for each reply. Not being on X11, having no connection and getting an
 * error reply all end as false.
 */
#include "wm_frame.h"

#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>

#ifdef WC_HAVE_XCB
#include <xcb/xcb.h>
#include <cstdlib>
#endif

namespace WmFrame {

#ifdef WC_HAVE_XCB
namespace {

// A connection of its own: Qt's is private to its platform plugin. Opened
// on first use, kept for the process.
xcb_connection_t* Connection()
{
    static QMutex oMutex;
    static xcb_connection_t* pConn = nullptr;
    // Remembers a failed attempt as well, so later calls return null without connecting again.
    static bool bTried = false;
    QMutexLocker lock(&oMutex);
    if (!bTried) {
        bTried = true;
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        // xcb_connect() does not return null on failure; the failed connection object must still
        // be released with xcb_disconnect().
        if (xcb_connection_has_error(c))
            xcb_disconnect(c);
        else
            pConn = c;
    }
    return pConn;
}

// The connection when wid may be asked about: a window on X11.
xcb_connection_t* ConnectionFor(quintptr wid)
{
    if (!wid || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return Connection();
}

} // namespace
#endif

bool IsFramed(quintptr wid)
{
#ifdef WC_HAVE_XCB
    xcb_connection_t* c = ConnectionFor(wid);
    if (!c)
        return false;
    xcb_generic_error_t* pError = nullptr;
    xcb_query_tree_reply_t* pReply =
        xcb_query_tree_reply(c, xcb_query_tree(c, static_cast<xcb_window_t>(wid)), &pError);
    // Error and reply are heap blocks owned by the caller; free() accepts null, so no test is
    // needed.
    std::free(pError);
    if (!pReply)
        return false;
    // A parent equal to the root means no frame; the root itself has no parent.
    const bool bFramed = pReply->parent != XCB_NONE && pReply->parent != pReply->root;
    std::free(pReply);
    return bFramed;
#else
    Q_UNUSED(wid);
    return false;
#endif
}

bool RootPosition(quintptr wid, QPoint& pt)
{
#ifdef WC_HAVE_XCB
    xcb_connection_t* c = ConnectionFor(wid);
    if (!c)
        return false;
    const xcb_screen_t* pScreen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!pScreen)
        return false;
    xcb_generic_error_t* pError = nullptr;
    // Translates the window's own point (0, 0) to the root; pt is written only on success.
    xcb_translate_coordinates_reply_t* pReply = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, static_cast<xcb_window_t>(wid), pScreen->root, 0, 0), &pError);
    std::free(pError);
    if (!pReply)
        return false;
    pt = QPoint(pReply->dst_x, pReply->dst_y);
    std::free(pReply);
    return true;
#else
    Q_UNUSED(wid);
    Q_UNUSED(pt);
    return false;
#endif
}

} // namespace WmFrame
