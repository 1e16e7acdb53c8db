/*
 * Serves rows from m_vecRows to a view through ModelEx and lets a test look at what came back.
 * data() reads the vector directly, setData() changes nothing but the check mark of column 0, and
 * the changePos signal swaps two rows in place when the constructor connected it. SetRows and
 * SetColumnTexts replace the whole vector inside a model reset, while ColumnTexts and CheckedRows
 * read it back in row order. The two counters tell how many swaps and accepted check changes have
 * happened.
 */
#pragma once
// A list model on ModelEx for the model and view tests: each row has a
// number of display texts, a qint64 under Qt::UserRole (every column) and a
// check state in column 0.

#include "framework/modelex.h"

#include <QStringList>
#include <QVector>

#include <utility>

struct TestRow
{
    // May hold fewer texts than the model has columns; data() then gives an empty text for the
    // rest.
    QStringList lstText;
    qint64 llUser = 0;
    bool bChecked = false;
};

class TestTableModel : public ModelEx
{
public:
    TestTableModel(QAbstractItemView* pView, int nColumns, bool bConnectSwap = true)
        : ModelEx(pView)
        , m_nColumns(nColumns)
    {
        for (int c = 0; c < nColumns; ++c)
            m_lstHeader << QStringLiteral("H%1").arg(c);
        // Without the connection changePos moves no row here and m_nSwaps stays 0.
        if (bConnectSwap) {
            connect(this, &ModelEx::changePos, this, [this](int lRow1, int lRow2) {
                ++m_nSwaps;
                std::swap(m_vecRows[lRow1], m_vecRows[lRow2]);
            });
        }
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A valid parent has no children, which keeps the model a flat list.
        return parent.isValid() ? 0 : m_vecRows.size();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_nColumns;
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid())
            return QVariant();
        const TestRow& row = m_vecRows.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return row.lstText.value(index.column());
        case Qt::UserRole:
            return row.llUser;
        case Qt::CheckStateRole:
            if (index.column() == 0)
                return row.bChecked ? Qt::Checked : Qt::Unchecked;
            return QVariant();
        default:
            return ModelEx::data(index, role);
        }
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole)
            return false;
        // Counts each accepted call, also one that leaves the state as it was; refused calls
        // return before it.
        ++m_nSetChecks;
        // Qt::PartiallyChecked is stored as unchecked, since it differs from Qt::Checked.
        m_vecRows[index.row()].bChecked = value.toInt() == Qt::Checked;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }

    void SetRows(const QVector<TestRow>& vecRows)
    {
        beginResetModel();
        m_vecRows = vecRows;
        endResetModel();
    }
    // One row per text, in column iColumn; other columns get "r<i>".
    void SetColumnTexts(int iColumn, const QStringList& lstText)
    {
        QVector<TestRow> vecRows;
        for (int i = 0; i < lstText.size(); ++i) {
            TestRow row;
            // With three columns, iColumn 1 and the texts "x" and "y", the rows become r0, x, r0
            // and r1, y, r1.
            for (int c = 0; c < m_nColumns; ++c)
                row.lstText << (c == iColumn ? lstText.at(i) : QStringLiteral("r%1").arg(i));
            vecRows << row;
        }
        beginResetModel();
        m_vecRows = vecRows;
        endResetModel();
    }

    QStringList ColumnTexts(int iColumn) const
    {
        QStringList lst;
        for (const TestRow& row : m_vecRows)
            lst << row.lstText.value(iColumn);
        return lst;
    }
    QVector<int> CheckedRows() const
    {
        QVector<int> vec;
        for (int r = 0; r < m_vecRows.size(); ++r) {
            if (m_vecRows.at(r).bChecked)
                vec << r;
        }
        return vec;
    }

    QVector<TestRow> m_vecRows;
    int m_nColumns;
    int m_nSwaps = 0;
    int m_nSetChecks = 0;
};
