#pragma once
// Input through the X server for tests in a real X server: key presses and
// clicks reach the program as a user's would (focus and stacking decided by
// the server and the window manager), and the window stack read from the
// server. Link X11 and Xtst.

#include <QCoreApplication>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTest>
#include <QVector>
#include <QWidget>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

namespace x11_input {

class Connection
{
public:
    Connection()
        : m_pDisplay(XOpenDisplay(nullptr))
    {
    }
    ~Connection()
    {
        if (m_pDisplay)
            XCloseDisplay(m_pDisplay);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool IsOpen() const { return m_pDisplay != nullptr; }

    // One key press and release of a Latin-1 character (upper case with
    // Shift), or of a key symbol such as XK_BackSpace; then the program is
    // given time to take it in.
    void TypeChar(QChar ch)
    {
        const bool bUpper = ch.isUpper();
        KeySym sym = ch == QLatin1Char(' ') ? XK_space : KeySym(ch.toLower().unicode());
        if (ch == QLatin1Char('\''))
            sym = XK_apostrophe;
        TypeKey(sym, bUpper);
    }
    void TypeText(const QString& strText)
    {
        for (const QChar ch : strText)
            TypeChar(ch);
    }
    void TypeKey(KeySym sym, bool bShift = false)
    {
        const KeyCode shift = XKeysymToKeycode(m_pDisplay, XK_Shift_L);
        const KeyCode code = XKeysymToKeycode(m_pDisplay, sym);
        if (bShift)
            XTestFakeKeyEvent(m_pDisplay, shift, True, CurrentTime);
        XTestFakeKeyEvent(m_pDisplay, code, True, CurrentTime);
        XTestFakeKeyEvent(m_pDisplay, code, False, CurrentTime);
        if (bShift)
            XTestFakeKeyEvent(m_pDisplay, shift, False, CurrentTime);
        Settle();
    }

    // A left click at a global position.
    void Click(const QPoint& ptGlobal)
    {
        XTestFakeMotionEvent(m_pDisplay, -1, ptGlobal.x(), ptGlobal.y(), CurrentTime);
        XTestFakeButtonEvent(m_pDisplay, 1, True, CurrentTime);
        XTestFakeButtonEvent(m_pDisplay, 1, False, CurrentTime);
        Settle();
    }

    // Presses and releases a mouse button (1 left, 3 right) nCount times
    // at a global position, quick enough for a double click.
    void Press(const QPoint& ptGlobal, unsigned int nButton, int nCount = 1)
    {
        XTestFakeMotionEvent(m_pDisplay, -1, ptGlobal.x(), ptGlobal.y(), CurrentTime);
        for (int i = 0; i < nCount; ++i) {
            XTestFakeButtonEvent(m_pDisplay, nButton, True, CurrentTime);
            XTestFakeButtonEvent(m_pDisplay, nButton, False, CurrentTime);
        }
        Settle();
    }

    // The top-level X windows of the screen, bottom first (the frames of the
    // window manager stand for the windows they hold).
    QVector<unsigned long> Stack()
    {
        QVector<unsigned long> vec;
        Window root = 0, parent = 0;
        Window* pChildren = nullptr;
        unsigned int nCount = 0;
        if (XQueryTree(m_pDisplay, DefaultRootWindow(m_pDisplay), &root, &parent, &pChildren, &nCount)) {
            for (unsigned int i = 0; i < nCount; ++i)
                vec.append(pChildren[i]);
            XFree(pChildren);
        }
        return vec;
    }
    // Position in Stack() of the top-level window that holds wid (-1: none).
    int StackIndex(unsigned long wid)
    {
        const QVector<unsigned long> vec = Stack();
        Window w = wid;
        for (;;) {
            const int n = vec.indexOf(w);
            if (n >= 0)
                return n;
            Window root = 0, parent = 0;
            Window* pChildren = nullptr;
            unsigned int nCount = 0;
            if (!XQueryTree(m_pDisplay, w, &root, &parent, &pChildren, &nCount))
                return -1;
            if (pChildren)
                XFree(pChildren);
            if (parent == 0 || parent == root)
                return -1;
            w = parent;
        }
    }
    int StackIndex(const QWidget* pWnd) { return StackIndex(pWnd->window()->winId()); }
    // Where the server shows the window wid, in screen coordinates, its
    // border included (empty when it has none).
    QRect Geometry(unsigned long wid)
    {
        Window root = 0, child = 0;
        int nX = 0, nY = 0;
        unsigned int nWidth = 0, nHeight = 0, nBorder = 0, nDepth = 0;
        if (!XGetGeometry(m_pDisplay, wid, &root, &nX, &nY, &nWidth, &nHeight, &nBorder, &nDepth))
            return QRect();
        if (!XTranslateCoordinates(m_pDisplay, wid, root, 0, 0, &nX, &nY, &child))
            return QRect();
        const int nB = int(nBorder);
        return QRect(nX - nB, nY - nB, int(nWidth) + 2 * nB, int(nHeight) + 2 * nB);
    }
    // Where the server shows the window of pWnd: its own area, and with
    // the frame of the window manager that holds it (its top-level window).
    QRect Geometry(const QWidget* pWnd) { return Geometry(pWnd->window()->winId()); }
    QRect FrameGeometry(const QWidget* pWnd)
    {
        Window w = pWnd->window()->winId();
        for (;;) {
            Window root = 0, parent = 0;
            Window* pChildren = nullptr;
            unsigned int nCount = 0;
            if (!XQueryTree(m_pDisplay, w, &root, &parent, &pChildren, &nCount))
                return QRect();
            if (pChildren)
                XFree(pChildren);
            if (parent == 0 || parent == root)
                return Geometry(w);
            w = parent;
        }
    }
    // The window is mapped and so are all its ancestors.
    bool IsShown(const QWidget* pWnd)
    {
        XWindowAttributes attrs;
        return XGetWindowAttributes(m_pDisplay, pWnd->window()->winId(), &attrs) && attrs.map_state == IsViewable;
    }
    // Both are on screen and the first stands above the second.
    bool IsAbove(const QWidget* pUpper, const QWidget* pLower)
    {
        const int nUpper = StackIndex(pUpper), nLower = StackIndex(pLower);
        return IsShown(pUpper) && IsShown(pLower) && nUpper >= 0 && nLower >= 0 && nUpper > nLower;
    }
    // The window that has the keyboard focus.
    unsigned long FocusWindow()
    {
        Window w = 0;
        int nRevert = 0;
        XGetInputFocus(m_pDisplay, &w, &nRevert);
        return w;
    }

private:
    void Settle()
    {
        XSync(m_pDisplay, False);
        // The server has sent the events; the program reads them.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QTest::qWait(4); // the events the server sent arrive on the socket without a signal
        }
    }

    Display* m_pDisplay;
};

} // namespace x11_input
