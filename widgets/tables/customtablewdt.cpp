#include "customtablewdt.h"

#include "framework/nofocusdelegate.h"

#include <QAbstractButton>
#include <QHeaderView>

CustomTableWdt::CustomTableWdt(QWidget* parent)
    : QTableWidget(parent)
{
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    setShowGrid(false);
    setItemDelegate(new NoFocusDelegate(this));

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CustomTableWdt::CheckAllTableRow);
}

void CustomTableWdt::SetCheckColumn(bool on)
{
    m_checkColumn = on;
}

QAbstractButton* CustomTableWdt::RowButton(int row) const
{
    QWidget* cell = cellWidget(row, 0);
    if (!cell)
        return nullptr;
    if (auto* button = qobject_cast<QAbstractButton*>(cell))
        return button;
    const QObjectList& children = cell->children();
    if (children.size() < 2)
        return nullptr;
    return qobject_cast<QAbstractButton*>(children.at(1));
}

bool CustomTableWdt::IsRowChecked(int row) const
{
    const QAbstractButton* button = RowButton(row);
    return button && button->isChecked();
}

void CustomTableWdt::SetRowChecked(int row, bool checked)
{
    if (QAbstractButton* button = RowButton(row))
        button->setChecked(checked);
}

bool CustomTableWdt::IsAllRowsChecked() const
{
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        if (!IsRowChecked(row))
            return false;
    }
    return true;
}

void CustomTableWdt::GetCheckedRowData(QList<quint32>& ids) const
{
    if (!m_checkColumn)
        return;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        if (!IsRowChecked(row))
            continue;
        if (const QTableWidgetItem* cell = item(row, 0))
            ids.append(cell->data(Qt::UserRole).toUInt());
    }
}

void CustomTableWdt::GetCheckedRowData(QList<qint64>& ids) const
{
    if (!m_checkColumn)
        return;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        if (isRowHidden(row) || !IsRowChecked(row))
            continue;
        if (const QTableWidgetItem* cell = item(row, 0))
            ids.append(cell->data(Qt::UserRole).toLongLong());
    }
}

void CustomTableWdt::CheckAllTableRow(int col)
{
    if (!m_checkColumn || col != 0)
        return;
    const int rows = rowCount();
    bool allShownChecked = true;
    for (int row = 0; row < rows && allShownChecked; ++row)
        allShownChecked = isRowHidden(row) || IsRowChecked(row);
    for (int row = 0; row < rows; ++row) {
        if (!isRowHidden(row))
            SetRowChecked(row, !allShownChecked);
    }
}
