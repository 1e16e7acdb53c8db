/*
 * Turns pointer events on a window's native handle into edge resizing. The filter on the widget
 * keeps track of the current native window and cancels a drag on hide or state change; the filter
 * on the native window sends mouse events to OnMouse. Hovering picks the zone and its cursor, a
 * left press in that zone starts the drag, moves set the geometry and the release ends it. SetZone
 * is the one place that touches the application's override cursor.
 */
#include "framework/window_edge_resizer.h"

#include "framework/dialog_geometry.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowEdgeResizer::WindowEdgeResizer(QWidget* pWindow, std::function<bool()> fnEnabled)
    : QObject(pWindow)
    , m_pWindow(pWindow)
    , m_fnEnabled(std::move(fnEnabled))
{
    pWindow->installEventFilter(this);
    // The native window may exist already, in which case no later Show is needed to find it.
    WatchHandle();
}

WindowEdgeResizer::~WindowEdgeResizer()
{
    // The override cursor is application-wide and would outlive the resizer if left set.
    SetZone(DialogGeometry::ZoneNone);
}

void WindowEdgeResizer::WatchHandle()
{
    // The native window is made at the first show and again when the
    // window flags change.
    QWindow* pHandle = m_pWindow->windowHandle();
    if (pHandle == m_pHandle)
        return;
    if (m_pHandle)
        m_pHandle->removeEventFilter(this);
    m_pHandle = pHandle;
    if (pHandle)
        pHandle->installEventFilter(this);
}

// A window whose minimum and maximum sizes are equal has nothing to resize. An empty m_fnEnabled
// counts as yes.
bool WindowEdgeResizer::Enabled() const
{
    return m_pWindow->isVisible() && m_pWindow->minimumSize() != m_pWindow->maximumSize()
           && !(m_pWindow->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
           && (!m_fnEnabled || m_fnEnabled());
}

// Override cursors form a stack, and m_bCursorSet keeps this object to one entry on it. Going from
// none to an edge, to a corner and back to none makes one set, one change and one restore; a
// second set would leave a cursor behind.
void WindowEdgeResizer::SetZone(int nZone)
{
    m_nZone = nZone;
    if (nZone == DialogGeometry::ZoneNone) {
        if (m_bCursorSet) {
            QGuiApplication::restoreOverrideCursor();
            m_bCursorSet = false;
        }
        return;
    }
    // An override cursor: the widgets under the edge set their own cursors.
    const QCursor cursor(DialogGeometry::CursorOf(static_cast<DialogGeometry::Zone>(nZone)));
    if (m_bCursorSet) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        m_bCursorSet = true;
    }
}

bool WindowEdgeResizer::OnMouse(QEvent* pEvent)
{
    auto* pMouse = static_cast<QMouseEvent*>(pEvent);
    // Global, because window coordinates shift under the pointer while the left or top edge is
    // dragged.
    const QPoint ptGlobal = pMouse->globalPos();
    switch (pEvent->type()) {
    case QEvent::MouseMove:
        if (m_bDragging) {
            const QRect rc = DialogGeometry::DraggedGeometry(m_pWindow->geometry(),
                                                             static_cast<DialogGeometry::Zone>(m_nZone), ptGlobal,
                                                             m_pWindow->minimumSize(), m_pWindow->maximumSize());
            if (rc != m_pWindow->geometry())
                m_pWindow->setGeometry(rc);
            return true;
        }
        // With a button held the pointer may be in a child's own drag, so the zone stays as it is.
        // The move is passed on either way.
        if (pMouse->buttons() == Qt::NoButton)
            SetZone(DialogGeometry::ZoneAt(m_pWindow->geometry(), ptGlobal, Enabled()));
        return false;
    case QEvent::MouseButtonPress:
    // Taken like a press, or the widget under the edge would get the double click.
    case QEvent::MouseButtonDblClick:
        if (pMouse->button() != Qt::LeftButton || m_nZone == DialogGeometry::ZoneNone || !Enabled())
            return false;
        // The zone of the press itself, not only of the last hover.
        if (DialogGeometry::ZoneAt(m_pWindow->geometry(), ptGlobal, true) != m_nZone)
            return false;
        m_bDragging = true;
        return true;
    case QEvent::MouseButtonRelease:
        if (!m_bDragging || pMouse->button() != Qt::LeftButton)
            return false;
        m_bDragging = false;
        // Size limits can stop the edge while the pointer goes on, so the zone is worked out
        // again.
        SetZone(DialogGeometry::ZoneAt(m_pWindow->geometry(), ptGlobal, Enabled()));
        return true;
    default:
        return false;
    }
}

bool WindowEdgeResizer::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pWindow) {
        switch (pEvent->type()) {
        case QEvent::Show:
        case QEvent::WinIdChange:
            WatchHandle();
            break;
        case QEvent::Hide:
        // The release may not arrive after these, so the drag ends here.
        case QEvent::WindowStateChange:
            m_bDragging = false;
            SetZone(DialogGeometry::ZoneNone);
            break;
        default:
            break;
        }
        return false;
    }
    if (pWatched != m_pHandle)
        return false;
    switch (pEvent->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return OnMouse(pEvent);
    case QEvent::Leave:
        // The pointer can outrun the edge during a drag; the zone must hold until the release.
        if (!m_bDragging)
            SetZone(DialogGeometry::ZoneNone);
        return false;
    default:
        return false;
    }
}
