#pragma once
// The live preview of the encoder dialog's OSD tab. The service draws the
// channel's video into the widget's native window and the labels of up to 8
// OSD areas over it, reading the areas' shared records (m_stAreas). Areas
// are dragged with the left button; the final place (0..9999 across and
// down) is reported once at the release. A double click or the context menu
// switches to full screen and back; the native window made anew by the
// switch is handed to the service again.

#include "svc/video/beans_video.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

class QAction;
class QMenu;

class CVideoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CVideoWidget(QWidget* parent = nullptr);
    ~CVideoWidget() override;

    int PlayLive(qint64 lChnId, void* hwnd);
    void StopPlay(void* hwnd);
    void SetOsdArea(int n, QPoint pos, const QString& strLabel, int nShow);
    void MoveOsdArea(int n, QPoint pos);

    // The native window handle the service draws into.
    static void* HwndOf(QWidget* pWidget);
    // Unit and pixel positions (rounded half away from zero).
    static int UnitsToPixels(int u, int span);
    static int PixelsToUnits(int px, int span);

    // For tests and hosts that look inside.
    bool IsNormal() const { return m_bNormal; }
    const COSDArea& Area(int n) const { return m_stAreas[n]; }
    QPoint AreaPos(int n) const { return m_ptAreaPos[n]; }
    void* PlayingWindow() const { return m_pPlayHwnd; }

signals:
    void sigAreaPosChanged(ulong index, QPoint pos);

public slots:
    void m_FullScreen_slot();
    void m_RestoreScreen_slot();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // After a change of window flags: the video and the areas go to the
    // new native window when it differs from the one playing.
    void HandOverWindow();

    bool m_bNormal = true;
    QAction* m_pFullScreenAct = nullptr;
    QAction* m_pRestoreAct = nullptr;
    QMenu* m_pMenu = nullptr;
    QRect m_rcFrame;
    QPoint m_ptPress;
    int m_nDragArea = -1;
    QPoint m_ptAreaPos[8];
    COSDArea m_stAreas[8];
    qint64 m_lChnId = 0;
    void* m_pPlayHwnd = nullptr;
    QSize m_szFixed;            // the embedded fixed size, kept while full screen
};
