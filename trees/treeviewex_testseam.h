#pragma once
// Seam into TreeViewEx for tests only. Never included by the program.

#include <QtGlobal>
#include <functional>

class QDrag;

namespace trees_test {

// Runs tree drags through the function instead of QDrag::exec; the drag
// answers what it answers. An empty function restores QDrag::exec.
void SetDragRunner(std::function<Qt::DropAction(QDrag*)> runner);

} // namespace trees_test
