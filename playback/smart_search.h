#pragma once
// The area of the picture in which the smart (motion) search of recordings
// looks for motion: 22 columns by 18 rows of cells over one playback pane,
// each selected or not. The operator draws it with the mouse on the pane (a
// press toggles the cell under the mouse, a drag sets or clears a rectangle
// of cells); the grid goes to the service for display each time it changes
// and, with the bar's sensitivity, to the smart recording search.

#include "video/pane_smartsearch.h"

#include <QObject>
#include <QPoint>
#include <QRect>

class CSmartSearch : public QObject, public PaneSmartSearch
{
    Q_OBJECT

public:
    enum { COLS = 22, ROWS = 18, CELLS = COLS * ROWS };

    explicit CSmartSearch(QObject* parent = nullptr);
    ~CSmartSearch() override;

    void SetPlayWnd(VideoPlayStatusBean* pStatus, N_HWND hWnd);
    void SetRect(const QRect& rc) override;
    QRect GetRect() const { return m_rcPane; }
    void SendPaneRect();
    void SendAreaGrid();
    // The 396 cells, row-major.
    N_BOOL* GetAreaGrid() { return &m_nArea[0][0]; }
    void SetAllCells(bool bOn);
    // Drawing on or off: when on the grid is shown again; smartarea_draw
    // follows when the mode changes.
    void SetDrawing(bool bOn) override;
    bool IsDrawing() const override { return m_bDrawing; }
    unsigned CellWidth() const { return m_nCellWidth; }
    unsigned CellHeight() const { return m_nCellHeight; }
    bool IsCellOn(int nRow, int nCol) const { return m_nArea[nRow][nCol] != 0; }

    void MousePress(int x, int y) override;
    void MouseRelease(int x, int y) override;
    void MouseMove(int x, int y) override;
    void ShowDrawRect(const QPoint& p);
    static void ClampToRect(const QRect& rc, QPoint* p);

signals:
    void smartarea_draw(bool bOn);

private:
    void SetPane(VideoPlayStatusBean* pStatus, N_HWND hWnd) override { SetPlayWnd(pStatus, hWnd); }
    bool PaneZoomed() const;

    bool m_bDrawing = false;
    QRect m_rcPane;
    unsigned m_nCellWidth = 1;
    unsigned m_nCellHeight = 1;
    QPoint m_ptPress;
    QPoint m_ptMove;
    N_BOOL m_nArea[ROWS][COLS];
    N_HWND m_hWnd = nullptr;
    VideoPlayStatusBean* m_pStatus = nullptr;
    // Whether the last press was taken (the pane showed a channel and
    // played); a release after a refused press changes nothing.
    bool m_bPressTaken = false;
};
