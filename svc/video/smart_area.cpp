/*
 * Keeps one record per window handle in a process-wide map behind a single mutex, which each
 * public method holds for its whole body. The setters create a missing record, so they can come in
 * any order, while reading an unknown handle creates nothing. Get hands out copies, so no caller
 * keeps a reference into the map.
 */
#include "smart_area.h"

#include <QMutex>
#include <QMutexLocker>

#include <map>

namespace {

struct Area
{
    QRect rect;
    // A new record counts all 396 cells (22 x 18) as selected until SetGrid replaces them.
    std::vector<int> grid = std::vector<int>(CSmartArea::Cells, 1);
    bool drawing = false;
};

QMutex& lock()
{
    static QMutex s_lock;
    return s_lock;
}

std::map<void*, Area>& areas()
{
    static std::map<void*, Area> s_areas;
    return s_areas;
}

} // namespace

void CSmartArea::SetPaneRect(void* hwnd, const QRect& rect)
{
    QMutexLocker guard(&lock());
    areas()[hwnd].rect = rect;
}

void CSmartArea::SetGrid(void* hwnd, const int* grid)
{
    QMutexLocker guard(&lock());
    Area& a = areas()[hwnd];
    for (int i = 0; i < Cells; ++i)
        a.grid[i] = grid[i] ? 1 : 0;
}

void CSmartArea::SetDrawing(void* hwnd, bool on)
{
    QMutexLocker guard(&lock());
    areas()[hwnd].drawing = on;
}

bool CSmartArea::Get(void* hwnd, QRect& rect, std::vector<int>& grid, bool& drawing)
{
    QMutexLocker guard(&lock());
    const auto it = areas().find(hwnd);
    if (it == areas().end()) {
        rect = QRect();
        grid.clear();
        drawing = false;
        return false;
    }
    rect = it->second.rect;
    grid = it->second.grid;
    drawing = it->second.drawing;
    return true;
}

void CSmartArea::Forget(void* hwnd)
{
    QMutexLocker guard(&lock());
    areas().erase(hwnd);
}

void CSmartArea::Reset()
{
    QMutexLocker guard(&lock());
    areas().clear();
}
