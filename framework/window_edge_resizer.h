#pragma once
// Resizes a frameless top-level window by its edges and corners: the outer
// pixels along each edge show the resize cursor, and a left-button drag from
// there moves that edge (two for a corner) within the window's size limits.
// It watches the window's native window, so it also sees the pointer over
// the child widgets that cover the edges; works with and without a window
// manager (the window sets its own geometry).

#include <QObject>
#include <QPointer>
#include <functional>

class QMouseEvent;
class QWidget;
class QWindow;

class WindowEdgeResizer : public QObject
{
    Q_OBJECT
public:
    // pWindow: the top-level widget, also the resizer's parent. fnEnabled
    // tells whether the window may be resized now (false while maximised);
    // none: always.
    explicit WindowEdgeResizer(QWidget* pWindow, std::function<bool()> fnEnabled = nullptr);
    ~WindowEdgeResizer() override;

    // The edge zone under the pointer or being dragged (DialogGeometry::Zone).
    int Zone() const { return m_nZone; }
    bool IsDragging() const { return m_bDragging; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void WatchHandle();
    bool Enabled() const;
    void SetZone(int nZone);
    bool OnMouse(QEvent* pEvent);

    QWidget* m_pWindow;
    QPointer<QWindow> m_pHandle;
    std::function<bool()> m_fnEnabled;
    int m_nZone = 0;
    bool m_bDragging = false;
    bool m_bCursorSet = false;
};
