#include "recognition/lib/task_table.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>

namespace TaskTable {

QTableWidgetItem* SetText(QTableWidget* pTable, int nRow, int nColumn, const QString& strText, bool bToolTip)
{
    auto* pItem = new QTableWidgetItem(strText);
    pItem->setTextAlignment(Qt::AlignCenter);
    if (bToolTip)
        pItem->setToolTip(strText);
    pTable->setItem(nRow, nColumn, pItem);
    return pItem;
}

Buttons AddButtons(QTableWidget* pTable, int nRow, int nColumn, const QString& strEdit, const QString& strDelete,
                   const QString& strEnableTip)
{
    auto* pCell = new QWidget(pTable);
    auto* pCellLayout = new QHBoxLayout(pCell);
    pCellLayout->setContentsMargins(0, 0, 0, 0);
    pCellLayout->setAlignment(Qt::AlignCenter);
    Buttons buttons{new QPushButton(pCell), new QPushButton(pCell), new QPushButton(pCell)};
    buttons.pEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    buttons.pEdit->setToolTip(strEdit);
    buttons.pDelete->setObjectName(QStringLiteral("ScenebtnDel"));
    buttons.pDelete->setToolTip(strDelete);
    buttons.pEnable->setObjectName(QStringLiteral("btnEnable"));
    buttons.pEnable->setToolTip(strEnableTip);
    for (QPushButton* pButton : {buttons.pEdit, buttons.pDelete, buttons.pEnable})
        pCellLayout->addWidget(pButton);
    pTable->setCellWidget(nRow, nColumn, pCell);
    return buttons;
}

int RowOfButton(const QTableWidget* pTable, int nColumn, const QObject* pButton)
{
    const auto* pWidget = qobject_cast<const QWidget*>(pButton);
    const QWidget* pCell = pWidget ? pWidget->parentWidget() : nullptr;
    if (!pCell)
        return -1;
    for (int nRow = 0; nRow < pTable->rowCount(); ++nRow) {
        if (pTable->cellWidget(nRow, nColumn) == pCell)
            return nRow;
    }
    return -1;
}

} // namespace TaskTable
