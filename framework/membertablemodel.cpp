/*
 * Answers a view's cells from a list that the derived class supplies through virtual methods, and
 * keeps the checked ids itself. Checks are held by member id, not by row, so they stay with their
 * members when a sort exchanges rows. Sorting runs in the base class, which asks for each exchange
 * through changePos. Roles not handled here go on to the base class.
 */
#include "framework/membertablemodel.h"

#include <QPixmap>
#include <QTableView>

MemberTableModel::MemberTableModel(QAbstractItemView* pView, int nStatusCol, int nColCount, QObject* parent)
    : ModelEx(pView, parent)
    , m_nStatusCol(nStatusCol)
    , m_nColCount(nColCount)
{
    // Without this connection the base class skips the sort, as nothing would move the rows.
    connect(this, &ModelEx::changePos, this, &MemberTableModel::OnChangePos);
}

int MemberTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !HasMembers())
        return 0;
    return MemberCount();
}

int MemberTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_nColCount;
}

QVariant MemberTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !HasMembers() || index.row() < 0 || index.row() >= MemberCount())
        return QVariant();
    const int nRow = index.row();
    const bool bInUse = MemberInUse(nRow);
    if (role == Qt::UserRole)
        return QVariant::fromValue<qlonglong>(MemberId(nRow));
    // An in-use status cell gets no alignment from here and falls through to the base class, which
    // leaves it to the view's default.
    if (role == Qt::TextAlignmentRole && !(index.column() == m_nStatusCol && bInUse))
        return static_cast<int>(Qt::AlignHCenter | Qt::AlignVCenter);
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_lstChecked.contains(MemberId(nRow)) ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DecorationRole && index.column() == m_nStatusCol && bInUse) {
        static const QPixmap s_arm(QStringLiteral(":/pic/button/arm_normal.png"));
        return s_arm;
    }
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    // The check column has no text, so a filter keyword never matches on it.
    if (index.column() == 0)
        return QString();
    return MemberText(nRow, index.column());
}

bool MemberTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0 && HasMembers() && index.row() < MemberCount()) {
        const qint64 lId = MemberId(index.row());
        // Any state other than unchecked counts as checked, and an id is added only once, which
        // keeps the size comparison in CheckAll meaningful.
        if (value.toInt() == Qt::Unchecked)
            m_lstChecked.removeOne(lId);
        else if (!m_lstChecked.contains(lId))
            m_lstChecked.append(lId);
        emit dataChanged(index, index);
    }
    return true;
}

void MemberTableModel::CheckAll()
{
    const int nMembers = HasMembers() ? MemberCount() : 0;
    // Counts are compared, hidden rows included: with 10 members and 4 filtered out, the toggle
    // checks 6, and a second one finds 6 against 10 and checks the same 6 again.
    const bool bAllChecked = m_lstChecked.size() == nMembers;
    m_lstChecked.clear();
    if (!bAllChecked) {
        auto* pTable = qobject_cast<QTableView*>(m_pView.data());
        for (int i = 0; i < nMembers; ++i) {
            if (!pTable || !pTable->isRowHidden(i))
                m_lstChecked.append(MemberId(i));
        }
    }
    // The reset makes the view read every check box again; Refresh then restores sort and filter.
    Refresh();
}

void MemberTableModel::OnChangePos(int i, int j)
{
    if (HasMembers() && i >= 0 && j >= 0 && i < MemberCount() && j < MemberCount())
        SwapMembers(i, j);
}
