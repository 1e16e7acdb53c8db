#pragma once
// The table model of the task list: name and wall per task, and the checked
// tasks (by their 64-bit ids, in checking order). The wall names are read
// once per refresh of the list.

#include "framework/modelex.h"
#include "svc/beans.h"

#include <QHash>
#include <QList>

class AlarmConfigWallModel : public ModelEx
{
    Q_OBJECT
public:
    AlarmConfigWallModel(QAbstractItemView* view, QList<CVideoWallSceneInfo>* tasks, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void CheckAll();
    QList<qint64>& Checked() { return m_lstChecked; }
    void SetWallNames(const QHash<qint64, QString>& mapName) { m_mapWall = mapName; }

public slots:
    void OnChangePos(int nFrom, int nTo);

private:
    QList<qint64> m_lstChecked;
    QList<CVideoWallSceneInfo>* m_pTasks = nullptr;
    QHash<qint64, QString> m_mapWall;
};
