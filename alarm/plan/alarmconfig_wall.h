#pragma once
// The task list of "Alarm to Video Wall Task": every alarm-to-wall task with
// its wall; add and edit through the task editor, delete the checked tasks
// in one call.

#include "svc/wall/beans_wall.h"

#include "alarmconfig_listpage.h"

#include <QList>

class AlarmConfigWallModel;

class AlarmConfigWall : public AlarmConfigListPage
{
    Q_OBJECT
public:
    explicit AlarmConfigWall(QWidget* parent = nullptr);
    void Refresh() override;
    void Init() {}

    const QList<CVideoWallSceneInfo>& Tasks() const { return m_lstTask; }
    AlarmConfigWallModel* Model() const { return m_pModel; }

public slots:
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

private:
    // Runs the editor for a task (-1 a new one); refreshes when accepted.
    void OpenEditor(qint64 lTaskId);

    QList<CVideoWallSceneInfo> m_lstTask;
    AlarmConfigWallModel* m_pModel = nullptr;
};
