/*
 * Serves the report rows to the table straight from the caller's list, without a copy. Rows are
 * flat and have five columns, whose order in the header texts and in data() must stay the same.
 */
#include "passenger_model.h"

CPassengerModelEx::CPassengerModelEx(QAbstractItemView* pView, const QList<CPassengerInfo>* pRows, QObject* parent)
    : ModelEx(pView, parent), m_pRows(pRows)
{
    InitHeader();
    SetCheckable(true);
}

void CPassengerModelEx::InitHeader()
{
    m_lstHeader = QStringList{tr("Channel Name"), tr("Statistics Time"), tr("People Entered"), tr("People Left"),
                              tr("Result")};
}

int CPassengerModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pRows->size();
}

int CPassengerModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant CPassengerModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pRows->size())
        return QVariant();
    if (role == Qt::DisplayRole) {
        const CPassengerInfo& r = m_pRows->at(index.row());
        const std::string* fields[] = {&r.strChnName, &r.strStatTime, &r.strEnterNum, &r.strLeftNum, &r.strResult};
        return index.column() >= 0 && index.column() < 5 ? QString::fromStdString(*fields[index.column()]) : QVariant();
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return ModelEx::data(index, role);
}

bool CPassengerModelEx::setData(const QModelIndex& index, const QVariant&, int)
{
    return index.isValid();
}

// The view calls this when sorting is enabled, but the order comes from the report tab, which
// rebuilds the list by channel or by time.
void CPassengerModelEx::sort(int, Qt::SortOrder) {}
