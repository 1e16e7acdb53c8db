/*
 * Shows live face records in two tables, one for match alarms and one for no-match alarms, both
 * reading a list owned by the caller. FaceLiveRecordModel counts the rows and takes in new records
 * at the top, holding the list to a cap. The derived models add their columns; their data() first
 * asks sharedRole, then handles the display text, and leaves other roles to ModelEx.
 */
#include "face_livealarmmodel.h"

#include "svc/commonutil.h"

namespace {

// The cell roles both models share; an invalid QVariant means "not mine".
bool sharedRole(const QList<CFaceRecordLogInfo>* pRecords, const QModelIndex& index, int role, QVariant& out)
{
    // Returning true with an empty value ends the caller's data() here, so its later at() never
    // sees a null list or a row past the end.
    if (!index.isValid() || !pRecords || index.row() >= pRecords->size()) {
        out = QVariant();
        return true;
    }
    if (role == Qt::UserRole) {
        // Lets users of the view get the record's id from a cell in any column.
        out = QVariant::fromValue<qint64>(pRecords->at(index.row()).lId);
        return true;
    }
    if (role == Qt::TextAlignmentRole) {
        out = int(Qt::AlignCenter);
        return true;
    }
    return false;
}

QString timeText(const CFaceRecordLogInfo& record)
{
    return QString::fromStdString(CCommonUtil::GetLocalTimeString(record.nTime));
}

} // namespace

FaceLiveRecordModel::FaceLiveRecordModel(QAbstractItemView* view, QList<CFaceRecordLogInfo>* records, QObject* parent)
    : ModelEx(view, parent), m_pRecords(records)
{
}

int FaceLiveRecordModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() || !m_pRecords ? 0 : m_pRecords->size();
}

// New records must come in through here, so that the view is told of each change. nCap must not be
// negative.
void FaceLiveRecordModel::PrependRecord(const CFaceRecordLogInfo& record, int nCap)
{
    if (!m_pRecords)
        return;
    // Under a sort or filter the new record need not appear in row 0, so no single row insertion
    // is announced; the whole model is refreshed after the list is changed and cut.
    if (GetSortColumn() >= 0 || !GetFilter().isEmpty()) {
        m_pRecords->prepend(record);
        while (m_pRecords->size() > nCap)
            m_pRecords->removeLast();
        Refresh();
        return;
    }
    beginInsertRows(QModelIndex(), 0, 0);
    m_pRecords->prepend(record);
    endInsertRows();
    const int n = m_pRecords->size();
    if (n > nCap) {
        // The cut is announced as a change of its own, after the insertion has ended. With nCap
        // 100 and 101 records, row 100 goes; a list further over the cap loses all its extra rows
        // at once.
        beginRemoveRows(QModelIndex(), nCap, n - 1);
        m_pRecords->erase(m_pRecords->begin() + nCap, m_pRecords->end());
        endRemoveRows();
    }
}

FaceMatchAlarmRecordModel::FaceMatchAlarmRecordModel(QAbstractItemView* view, QList<CFaceRecordLogInfo>* records,
                                                     QObject* parent)
    : FaceLiveRecordModel(view, records, parent)
{
    // The titles, the count in columnCount() and the cases in data() describe the same five
    // columns and must change together.
    m_lstHeader << tr("Alarm Time") << tr("Name") << tr("ID No.") << tr("Match") << tr("Alarm Source");
    SetCheckable(false);
}

int FaceMatchAlarmRecordModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant FaceMatchAlarmRecordModel::data(const QModelIndex& index, int role) const
{
    QVariant shared;
    if (sharedRole(m_pRecords, index, role, shared))
        return shared;
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const CFaceRecordLogInfo& record = m_pRecords->at(index.row());
    switch (index.column()) {
    case 0:
        return timeText(record);
    case 1:
        return QString::fromStdString(record.strName);
    case 2:
        return QString::fromStdString(record.strIdNo);
    case 3:
        // The last percent sign is literal: a similarity of 87 reads "87%".
        return QStringLiteral("%1%").arg(record.nSimilarity);
    case 4:
        return QString::fromStdString(record.strAlarmSource);
    default:
        return QVariant();
    }
}

FaceNoMatchAlarmRecordModel::FaceNoMatchAlarmRecordModel(QAbstractItemView* view, QList<CFaceRecordLogInfo>* records,
                                                         QObject* parent)
    : FaceLiveRecordModel(view, records, parent)
{
    // Without a matched member there are only the time and the source, so column 1 is the alarm
    // source here but the name in the match table.
    m_lstHeader << tr("Alarm Time") << tr("Alarm Source");
    SetCheckable(false);
}

int FaceNoMatchAlarmRecordModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant FaceNoMatchAlarmRecordModel::data(const QModelIndex& index, int role) const
{
    QVariant shared;
    if (sharedRole(m_pRecords, index, role, shared))
        return shared;
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    const CFaceRecordLogInfo& record = m_pRecords->at(index.row());
    switch (index.column()) {
    case 0:
        return timeText(record);
    case 1:
        return QString::fromStdString(record.strAlarmSource);
    default:
        return QVariant();
    }
}
