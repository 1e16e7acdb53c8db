/*
 * Serves the detail table live from the page's row list, which it neither copies nor owns. The
 * table is flat: unfolding means more rows in that list, and the expand flag just selects the
 * arrow. Whoever changes the list must tell the model, since nothing here watches it.
 */
#include "face/task/taskconinfo_model.h"

#include "face/task/task_rowpaint.h"

TaskConInfoModelEx::TaskConInfoModelEx(QAbstractItemView* view, QList<CFaceTaskConfigShowInfo>* rows, QObject* parent)
    : ModelEx(view, parent), m_pRows(rows)
{
    SetCheckable(false);
    // The order matches the column numbers used in data(), the delegate and the view: fold, name,
    // status, operation.
    m_lstHeader << QString() << tr("Name") << tr("Status") << tr("Operation");
}

int TaskConInfoModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pRows ? 0 : m_pRows->size();
}

int TaskConInfoModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant TaskConInfoModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pRows || index.row() >= m_pRows->size())
        return QVariant();
    const CFaceTaskConfigShowInfo& row = m_pRows->at(index.row());
    const bool member = row.m_bMemberRow != 0;
    switch (role) {
    case Qt::UserRole:
        if (index.column() == 0)
            return member ? (row.m_bExpand ? 2 : 1) : 0;
        if (index.column() == 1)
            return QVariant::fromValue<qlonglong>(member ? row.m_lMemberId : row.m_lDevId);
        break;
    case kDeviceRowRole:
        return !member;
    case Qt::BackgroundRole:
        return member ? TaskRowPaint::MemberRow() : TaskRowPaint::DeviceRow();
    case Qt::DisplayRole:
        if (index.column() == 1)
            return QString::fromStdString(member ? row.m_strMemberName : row.m_strDevName);
        // Status and operation share this number: column 2 makes its text from it, column 3
        // decides on the activate button.
        if (index.column() >= 2)
            return row.m_nStatus;
        return QVariant();
    default:
        break;
    }
    return ModelEx::data(index, role);
}
