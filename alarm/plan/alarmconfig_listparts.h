#pragma once
// The parts the plan list and the alarm-to-wall task list share: their tool
// row (buttons, keyword box) above a table.

#include <QStringList>
#include <cstddef>

class QWidget;
class SearchEdit;
class TableViewEx;

namespace AlarmConfigList {

struct ButtonSpec
{
    const char* name;
    const char* text;       // translated in the list's context
    const char* icon;       // ":/pic/button/<icon>_normal.png" and "_active.png"
    const char* op;         // the operation whose right shows the button
};

struct Parts
{
    SearchEdit* pSearch = nullptr;
    TableViewEx* pTable = nullptr;
};

// Lays out owner: a row of buttons (texts translated in context) and the
// keyword box, the table below. The buttons show only with their rights.
Parts Build(QWidget* owner, const char* context, const ButtonSpec* buttons, std::size_t count);

} // namespace AlarmConfigList
