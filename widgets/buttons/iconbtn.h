#pragma once
// One module tile: the module's icon on a rounded square in the module
// colour, with the module name under it, on a background that follows the
// pointer (normal, hover, pressed). Dragging the tile out through its top or
// bottom edge with the left button carries the module number ("id") and the
// object name of the tile's parent ("type") as properties of the drag data.

#include "module_drag_tile.h"

namespace Ui {
class IconBtn;
}

class IconBtn : public ModuleDragTile
{
    Q_OBJECT
public:
    explicit IconBtn(PAGE_BTN_E enModule, QWidget* parent = nullptr);
    ~IconBtn() override;

protected:
    QWidget* IconFrame() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    Ui::IconBtn* m_pUi = nullptr;
};
