#pragma once
// The smart-search (motion) area of each window: the pane rectangle, the
// 22 x 18 grid of selected macro blocks and whether the area is being drawn,
// as the client last handed them to the library. The smart recording search
// takes the grid it is given; this keeps what a window shows.

#include <QRect>

#include <vector>

class CSmartArea
{
public:
    enum { Cols = 22, Rows = 18, Cells = Cols * Rows };

    static void SetPaneRect(void* hwnd, const QRect& rect);
    // grid: Cells ints, row-major; non-zero = selected.
    static void SetGrid(void* hwnd, const int* grid);
    static void SetDrawing(void* hwnd, bool on);
    // False when the window never got an area.
    static bool Get(void* hwnd, QRect& rect, std::vector<int>& grid, bool& drawing);
    static void Forget(void* hwnd);
    static void Reset();
};
