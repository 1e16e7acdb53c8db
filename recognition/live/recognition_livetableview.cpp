/*
 * Turns a selection change, by mouse, keyboard or code, into one row number for the owner.
 */
#include "recognition/live/recognition_livetableview.h"

RecognitionLiveTableView::RecognitionLiveTableView(QWidget* parent) : TableViewEx(parent)
{
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

void RecognitionLiveTableView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    TableViewEx::selectionChanged(selected, deselected);
    const int row = currentIndex().row();
    // Without a current index the row is -1, and nothing is reported.
    if (row != -1)
        emit rowSelectChanged(row);
}
