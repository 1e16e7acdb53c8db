#pragma once
// The task list of "Alarm to Video Wall Task": every alarm-to-wall task with
// its wall; add and edit through the task editor, delete the checked tasks
// in one call.

#include "svc/wall/beans_wall.h"

#include <QList>
#include <QWidget>

class AlarmConfigWallModel;
class CustomIconBtn;
class QModelIndex;
class SearchEdit;
class TableViewEx;

class AlarmConfigWall : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigWall(QWidget* parent = nullptr);
    ~AlarmConfigWall() override;

    void Refresh();
    void Init() {}

    const QList<CVideoWallSceneInfo>& Tasks() const { return m_lstTask; }
    AlarmConfigWallModel* Model() const { return m_pModel; }
    TableViewEx* Table() const { return m_pTable; }
    CustomIconBtn* Button(const char* name) const;

public slots:
    void onAlarmTableViewHeaderClicked(int column);
    void mouseEnterEncView(QModelIndex index);
    void onFilter(QString str);
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();

private:
    // Runs the editor for a task (-1 a new one); refreshes when accepted.
    void OpenEditor(qint64 lTaskId);

    QList<CVideoWallSceneInfo> m_lstTask;
    AlarmConfigWallModel* m_pModel = nullptr;
    TableViewEx* m_pTable = nullptr;
    SearchEdit* m_pSearch = nullptr;
};
