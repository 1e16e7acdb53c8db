#pragma once
// What the X server says of the program's top-level windows: their order in
// the root window's stack (a window manager's frame stands for its client)
// and whether they are on screen. A connection of its own, so the answers
// are the server's, not Qt's idea of them.

#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace x_stacking {

class Connection
{
public:
    Connection() : m_pConn(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_pConn) == 0)
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_pConn)).data->root;
    }
    ~Connection() { xcb_disconnect(m_pConn); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool IsValid() const { return m_root != 0; }

    // The child of the root that holds the window (itself, or the frame the
    // window manager put it in); 0 when not found.
    xcb_window_t TopOf(xcb_window_t wnd) const
    {
        while (wnd != 0 && IsValid()) {
            xcb_query_tree_reply_t* pReply = xcb_query_tree_reply(m_pConn, xcb_query_tree(m_pConn, wnd), nullptr);
            if (!pReply)
                return 0;
            const xcb_window_t parent = pReply->parent;
            free(pReply);
            if (parent == m_root)
                return wnd;
            wnd = parent;
        }
        return 0;
    }

    // Place of the window in the root's stack, 0 at the bottom; -1 when the
    // server does not know it.
    int StackIndex(const QWidget* pWnd) const
    {
        const xcb_window_t top = TopOf(static_cast<xcb_window_t>(pWnd->window()->winId()));
        if (top == 0)
            return -1;
        xcb_query_tree_reply_t* pReply = xcb_query_tree_reply(m_pConn, xcb_query_tree(m_pConn, m_root), nullptr);
        if (!pReply)
            return -1;
        const xcb_window_t* pChildren = xcb_query_tree_children(pReply);
        const int nCount = xcb_query_tree_children_length(pReply);
        int nIndex = -1;
        for (int i = 0; i < nCount; ++i) {
            if (pChildren[i] == top)
                nIndex = i;
        }
        free(pReply);
        return nIndex;
    }

    // The window is mapped and so are all its ancestors.
    bool IsViewable(const QWidget* pWnd) const
    {
        const xcb_window_t wnd = static_cast<xcb_window_t>(pWnd->window()->winId());
        xcb_get_window_attributes_reply_t* pReply =
            xcb_get_window_attributes_reply(m_pConn, xcb_get_window_attributes(m_pConn, wnd), nullptr);
        if (!pReply)
            return false;
        const bool bViewable = pReply->map_state == XCB_MAP_STATE_VIEWABLE;
        free(pReply);
        return bViewable;
    }

    // Both are on screen and the first stands above the second.
    bool IsAbove(const QWidget* pUpper, const QWidget* pLower) const
    {
        const int nUpper = StackIndex(pUpper), nLower = StackIndex(pLower);
        return IsViewable(pUpper) && IsViewable(pLower) && nUpper >= 0 && nLower >= 0 && nUpper > nLower;
    }

private:
    xcb_connection_t* m_pConn = nullptr;
    xcb_window_t m_root = 0;
};

} // namespace x_stacking
