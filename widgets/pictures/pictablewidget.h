#pragma once
// The picture grid of the face pages: a table whose cells hold picture
// tiles (PicTableTile), each with a 64-bit id and, in the library views, a
// check box. Checks all tiles, reads and sets the checked ids, makes a tile
// current by its id, frames the current tile and reports clicked tiles.
// Every scan runs row by row from row 0, each row from column 0; empty
// cells and cells holding other widgets are skipped.

#include "svc/core/beans_core.h"

#include <QList>
#include <QTableWidget>
#include <QWidget>

// A tile of the grid. The face picture tile derives from it.
class PicTableTile : public QWidget
{
    Q_OBJECT
public:
    explicit PicTableTile(QWidget* parent = nullptr) : QWidget(parent) {}

    virtual COMMON_ID GetId() const = 0;
    // False for a tile without a check box.
    virtual bool IsChecked() const = 0;
    // Nothing for a tile without a check box.
    virtual void SetChecked(bool bChecked) = 0;
    virtual void SetSelected(bool bSelected) = 0;
};

class PicTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit PicTableWidget(QWidget* parent = nullptr);

    void CheckAll(bool bChecked);
    // Appends the ids of the checked tiles (the list is not cleared).
    void GetCheckedIds(QList<COMMON_ID>& lstIds) const;
    // Checks the tiles whose ids are listed; others keep their state; an
    // empty list changes nothing.
    void SetCheckedIds(const QList<COMMON_ID>& lstIds);
    // False as soon as one tile is unchecked; true without tiles.
    bool IsAllChecked() const;
    // Makes current the first cell of each row whose tile has the id (with
    // repeated ids the last such row wins).
    void SetCurrentId(COMMON_ID id);
    // The tile of a cell, null for an empty cell or another widget.
    PicTableTile* TileAt(int nRow, int nColumn) const;
    QList<PicTableTile*> Tiles() const;

signals:
    void picClicked(COMMON_ID id);

private slots:
    void OnCellClicked(int nRow, int nColumn);
    void OnCurrentCellChanged(int nCurrentRow, int nCurrentColumn, int nPreviousRow, int nPreviousColumn);
};
