#include "alarmconfig_wallmodel.h"

#include <QTableView>

AlarmConfigWallModel::AlarmConfigWallModel(QAbstractItemView* view, QList<CVideoWallSceneInfo>* tasks, QObject* parent)
    : ModelEx(view, parent), m_pTasks(tasks)
{
    m_lstHeader << QStringLiteral("√") << tr("Name") << tr("Video Wall");
    connect(this, &ModelEx::changePos, this, &AlarmConfigWallModel::OnChangePos);
}

int AlarmConfigWallModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pTasks->size();
}

int AlarmConfigWallModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant AlarmConfigWallModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pTasks->size())
        return QVariant();
    const CVideoWallSceneInfo& oTask = m_pTasks->at(index.row());
    if (role == Qt::CheckStateRole && index.column() == 0)
        return m_lstChecked.contains(oTask.m_lSceneId) ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole)
        return ModelEx::data(index, role);
    switch (index.column()) {
    case 0:
        return QString();
    case 1:
        return QString::fromStdString(oTask.m_strName);
    case 2:
        return m_mapWall.value(oTask.m_lWallId);
    default:
        return QVariant();
    }
}

bool AlarmConfigWallModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_pTasks->size())
        return false;
    if (role != Qt::CheckStateRole || index.column() != 0)
        return true;
    const qint64 lId = m_pTasks->at(index.row()).m_lSceneId;
    if (value.toInt() == 0)
        m_lstChecked.removeOne(lId);
    else
        m_lstChecked.append(lId);
    emit dataChanged(index, index);
    return true;
}

void AlarmConfigWallModel::CheckAll()
{
    if (m_lstChecked.size() == m_pTasks->size()) {
        m_lstChecked.clear();
    } else {
        m_lstChecked.clear();
        auto* pTable = qobject_cast<QTableView*>(GetView());
        for (int row = 0; row < m_pTasks->size(); ++row) {
            if (!pTable || !pTable->isRowHidden(row))
                m_lstChecked.append(m_pTasks->at(row).m_lSceneId);
        }
    }
    Refresh();
}

void AlarmConfigWallModel::OnChangePos(int nFrom, int nTo)
{
    if (nFrom < m_pTasks->size() && nTo < m_pTasks->size())
        m_pTasks->swapItemsAt(nFrom, nTo);
}
