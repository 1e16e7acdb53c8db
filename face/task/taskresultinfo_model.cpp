/*
 * Serves the result table straight from a row list that it neither copies nor owns. Devices are
 * the top level here and members their children, the reverse of the detail table, so the fold
 * state is read from rows whose m_bMemberRow is 0. That flag also selects which half of the shared
 * row record is shown: the device's name and id, or the member's with its error text.
 */
#include "face/task/taskresultinfo_model.h"

#include "face/task/task_rowpaint.h"

TaskResultInfoModelEx::TaskResultInfoModelEx(QAbstractItemView* view, QList<CFaceTaskConfigShowInfo>* rows,
                                             QObject* parent)
    : ModelEx(view, parent), m_pRows(rows)
{
    SetCheckable(false);
    m_lstHeader << QString() << tr("Name") << tr("Error Info");
}

int TaskResultInfoModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pRows ? 0 : m_pRows->size();
}

int TaskResultInfoModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

bool TaskResultInfoModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Reports success for a valid index but stores nothing: value and role are dropped, the row
    // list stays as it is and no dataChanged is emitted here.
    Q_UNUSED(value);
    Q_UNUSED(role);
    return index.isValid();
}

QVariant TaskResultInfoModelEx::data(const QModelIndex& index, int role) const
{
    // An index can be older than the list, so its row is checked against the list's present size.
    if (!index.isValid() || !m_pRows || index.row() >= m_pRows->size())
        return QVariant();
    const CFaceTaskConfigShowInfo& row = m_pRows->at(index.row());
    // Top level: devices (m_bMemberRow 0); their children: members.
    const bool device = row.m_bMemberRow == 0;
    switch (role) {
    case Qt::UserRole:
        if (index.column() == 0)
            return device ? (row.m_bExpand ? 2 : 1) : 0;
        if (index.column() == 1)
            return QVariant::fromValue<qlonglong>(device ? row.m_lDevId : row.m_lMemberId);
        break;
    case kDeviceRowRole:
        return device;
    case Qt::BackgroundRole:
        return device ? TaskRowPaint::DeviceRow() : TaskRowPaint::MemberRow();
    case Qt::ToolTipRole:
        // The whole text of a cell that may be cut.
        if (index.column() == 1)
            return QString::fromStdString(device ? row.m_strDevName : row.m_strMemberName);
        if (index.column() == 2 && !device)
            return QString::fromStdString(row.m_strErrInfo);
        return QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::DisplayRole:
        if (index.column() == 1)
            return QString::fromStdString(device ? row.m_strDevName : row.m_strMemberName);
        // A device row shows no error itself; the errors stand on its members.
        if (index.column() == 2)
            return device ? QString() : QString::fromStdString(row.m_strErrInfo);
        return QVariant();
    default:
        break;
    }
    return ModelEx::data(index, role);
}
