#pragma once
// A table whose column 0 carries a check box per row, with a check-all click
// on the header of column 0.
//
// Column 0 of a row holds a cell widget that is the check button itself or a
// container whose second child object is the button (CustomCenterCheck);
// rows that carry data also hold an item in column 0 whose Qt::UserRole data
// is the row's id. A row without such a button reads as unchecked.

#include <QList>
#include <QTableWidget>

class QAbstractButton;

class CustomTableWdt : public QTableWidget
{
    Q_OBJECT

public:
    explicit CustomTableWdt(QWidget* parent = nullptr);

    // Off: header clicks check nothing and GetCheckedRowData adds nothing.
    void SetCheckColumn(bool on);

    bool IsRowChecked(int row) const;
    void SetRowChecked(int row, bool checked);
    // True also for a table without rows.
    bool IsAllRowsChecked() const;
    // Appends the ids of the checked rows that have an item in column 0;
    // the list is not cleared first.
    void GetCheckedRowData(QList<quint32>& ids) const;
    // The 64-bit ids of the checked rows that are shown (rows hidden by a
    // filter are left out), appended in row order.
    void GetCheckedRowData(QList<qint64>& ids) const;

public slots:
    // Column 0: all shown rows checked -> those unchecked, otherwise those
    // checked; hidden rows keep their state.
    void CheckAllTableRow(int col);

private:
    QAbstractButton* RowButton(int row) const;

    bool m_checkColumn = true;
};
