#pragma once
// Table view of the video-wall numbering list. The "Operation" cell of every
// row carries an edit icon; the pointer turns into a hand over it and a left
// press on it asks for that row's number editor. Every row is hit-tested by
// its own cell rectangle, however long the list.

#include "framework/tableviewex.h"

#include <QRect>

class WallResViewEx : public TableViewEx
{
    Q_OBJECT
public:
    enum
    {
        kIconLeft = 100,   // icon offset from the cell's left edge
        kIconSize = 16
    };

    explicit WallResViewEx(QWidget* parent = nullptr);

    // Whether pos (viewport coordinates) lies strictly inside the edit icon
    // zone of the cell rectangle rcCell.
    static bool InIconZone(const QRect& rcCell, const QPoint& pos);
    // The row whose edit icon is under pos, -1 for none.
    int EditIconRowAt(const QPoint& pos) const;

signals:
    void editWallInfo(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
