#pragma once
// The table model of the task list: name and wall per task, and the checked
// tasks (by their 64-bit ids, in checking order). The wall names are read
// once per refresh of the list.

#include "checkedlist_model.h"
#include "svc/wall/beans_wall.h"

#include <QHash>
#include <QList>

class AlarmConfigWallModel : public CheckedListModel
{
    Q_OBJECT
public:
    AlarmConfigWallModel(QAbstractItemView* view, QList<CVideoWallSceneInfo>* tasks, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    void SetWallNames(const QHash<qint64, QString>& mapName) { m_mapWall = mapName; }

protected:
    int RowCount() const override { return m_pTasks->size(); }
    qint64 RowId(int nRow) const override { return m_pTasks->at(nRow).m_lSceneId; }
    void SwapRows(int nFrom, int nTo) override { m_pTasks->swapItemsAt(nFrom, nTo); }
    QVariant DisplayText(int nRow, int nColumn) const override;

private:
    QList<CVideoWallSceneInfo>* m_pTasks = nullptr;
    QHash<qint64, QString> m_mapWall;
};
