/*
 * Looks the tiles up through the cell widgets on each call instead of keeping a list, so replacing
 * a cell's widget needs no bookkeeping here. TileAt turns bad positions and other widgets into
 * null, and the scans and slots rely on that. Clicks go out as picClicked, while a change of the
 * current cell moves the selected state from one tile to another.
 */
#include "pictablewidget.h"

#include <QHeaderView>

PicTableWidget::PicTableWidget(QWidget* parent)
    : QTableWidget(parent)
{
    setMouseTracking(true);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The current cell still changes without selection, and that is what OnCurrentCellChanged uses
    // to mark a tile.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->hide();
    connect(this, &QTableWidget::cellClicked, this, &PicTableWidget::OnCellClicked);
    connect(this, &QTableWidget::currentCellChanged, this, &PicTableWidget::OnCurrentCellChanged);
}

PicTableTile* PicTableWidget::TileAt(int nRow, int nColumn) const
{
    // Qt reports a missing previous or current cell as -1, which ends here as null.
    if (nRow < 0 || nColumn < 0 || nRow >= rowCount() || nColumn >= columnCount())
        return nullptr;
    return qobject_cast<PicTableTile*>(cellWidget(nRow, nColumn));
}

QList<PicTableTile*> PicTableWidget::Tiles() const
{
    QList<PicTableTile*> lstTiles;
    const int nRows = rowCount();
    const int nColumns = columnCount();
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < nColumns; ++c) {
            if (PicTableTile* pTile = TileAt(r, c))
                lstTiles.append(pTile);
        }
    }
    return lstTiles;
}

void PicTableWidget::CheckAll(bool bChecked)
{
    for (PicTableTile* pTile : Tiles())
        pTile->SetChecked(bChecked);
}

void PicTableWidget::GetCheckedIds(QList<COMMON_ID>& lstIds) const
{
    for (PicTableTile* pTile : Tiles()) {
        if (pTile->IsChecked())
            lstIds.append(pTile->GetId());
    }
}

void PicTableWidget::SetCheckedIds(const QList<COMMON_ID>& lstIds)
{
    if (lstIds.isEmpty())
        return;
    for (PicTableTile* pTile : Tiles()) {
        if (lstIds.contains(pTile->GetId()))
            pTile->SetChecked(true);
    }
}

bool PicTableWidget::IsAllChecked() const
{
    for (PicTableTile* pTile : Tiles()) {
        if (!pTile->IsChecked())
            return false;
    }
    return true;
}

void PicTableWidget::SetCurrentId(COMMON_ID id)
{
    const int nRows = rowCount();
    const int nColumns = columnCount();
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < nColumns; ++c) {
            PicTableTile* pTile = TileAt(r, c);
            if (pTile && pTile->GetId() == id) {
                setCurrentCell(r, 0);
                // Leaves only the scan of this row: with the id in rows 1 and 4, both become
                // current in turn and row 4 stays so.
                break;
            }
        }
    }
}

void PicTableWidget::OnCellClicked(int nRow, int nColumn)
{
    if (PicTableTile* pTile = TileAt(nRow, nColumn))
        emit picClicked(pTile->GetId());
}

void PicTableWidget::OnCurrentCellChanged(int nCurrentRow, int nCurrentColumn, int nPreviousRow, int nPreviousColumn)
{
    // The old tile may be gone by now, or there may have been none; TileAt then gives null and
    // only the new tile is marked.
    if (PicTableTile* pPrevious = TileAt(nPreviousRow, nPreviousColumn))
        pPrevious->SetSelected(false);
    if (PicTableTile* pCurrent = TileAt(nCurrentRow, nCurrentColumn))
        pCurrent->SetSelected(true);
}
