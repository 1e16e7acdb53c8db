/*
 * Maps record indexes to cells of a borderless tile grid and turns a jump to a record into a click
 * on its tile.
 */
#include "behaviorformpictablewidget.h"

#include <QHeaderView>

BehaviorFormPicTableWidget::BehaviorFormPicTableWidget(QWidget* parent) : QTableWidget(parent)
{
    setMouseTracking(true);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->setVisible(false);
    verticalHeader()->setVisible(false);
}

void BehaviorFormPicTableWidget::CellOf(int lRow, int n, int& row, int& column)
{
    const int cols = Behavior::kColumns;
    // With four columns and n = 10, index -1 gives row 2, column 1, which is record 9; with n = 8
    // it gives row 1, column 3. Index 10 of 10 goes back to cell 0, 0. n must be above zero, which
    // OnLinkSlot checks.
    if (lRow < 0) {
        if (n % cols != 0) {
            row = n / cols;
            column = n % cols - 1;
        } else {
            row = n / cols - 1;
            column = cols - 1;
        }
    } else if (lRow >= n) {
        row = 0;
        column = 0;
    } else {
        row = lRow / cols;
        column = lRow % cols;
    }
}

void BehaviorFormPicTableWidget::OnLinkSlot(int lRow)
{
    const int n = m_pList ? m_pList->size() : 0;
    if (n == 0)
        return;
    int row = 0, column = 0;
    CellOf(lRow, n, row, column);
    setCurrentCell(row, column);
    // Moving the current cell does not emit cellClicked, so it is sent by hand.
    emit cellClicked(row, column);
}
