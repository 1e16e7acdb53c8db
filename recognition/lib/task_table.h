#pragma once
// The cells of a monitoring task row that the face and vehicle task tabs
// share: centred texts and the operation cell ("Edit", "Delete", the
// enable switch).

#include <QString>

class QObject;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace TaskTable {

// A centred text cell; with bToolTip the text is its tooltip too.
QTableWidgetItem* SetText(QTableWidget* pTable, int nRow, int nColumn, const QString& strText, bool bToolTip);

struct Buttons
{
    QPushButton* pEdit;
    QPushButton* pDelete;
    QPushButton* pEnable;
};
// The operation cell of a row, its buttons centred in this order; the
// caller styles the enable switch and connects them.
Buttons AddButtons(QTableWidget* pTable, int nRow, int nColumn, const QString& strEdit, const QString& strDelete,
                   const QString& strEnableTip);

// The row whose cell widget in nColumn holds pButton (found by the cell
// itself, not by a point a header or a scroll may shift); -1 when none.
int RowOfButton(const QTableWidget* pTable, int nColumn, const QObject* pButton);

} // namespace TaskTable
