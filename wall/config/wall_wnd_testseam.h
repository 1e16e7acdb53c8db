#pragma once
// Seam into WallWnd for tests only. Never included by the program.

#include <QtGlobal>
#include <functional>

class QDrag;

namespace wallcfg_test {

// Runs the grid's cell drags through the function instead of QDrag::exec;
// the drag answers what it answers. An empty function restores QDrag::exec.
void SetCellDragRunner(std::function<Qt::DropAction(QDrag*)> runner);

} // namespace wallcfg_test
