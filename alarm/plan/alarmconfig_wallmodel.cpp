#include "alarmconfig_wallmodel.h"

AlarmConfigWallModel::AlarmConfigWallModel(QAbstractItemView* view, QList<CVideoWallSceneInfo>* tasks, QObject* parent)
    : CheckedListModel(view, parent), m_pTasks(tasks)
{
    m_lstHeader << QStringLiteral("√") << tr("Name") << tr("Video Wall");
    FollowMoves();
}

int AlarmConfigWallModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant AlarmConfigWallModel::DisplayText(int nRow, int nColumn) const
{
    const CVideoWallSceneInfo& oTask = m_pTasks->at(nRow);
    switch (nColumn) {
    case 1:
        return QString::fromStdString(oTask.m_strName);
    case 2:
        return m_mapWall.value(oTask.m_lWallId);
    default:
        return QVariant();
    }
}
