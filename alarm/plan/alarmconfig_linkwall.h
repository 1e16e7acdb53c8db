#pragma once
// "Alarm to Video Wall", the fourth trigger action tab: the tasks an alarm
// of the shown source puts on their walls (one per wall, picked in the task
// tree) and one play time in seconds for them.

#include "svc/alarm/beans_alarm.h"

#include <QWidget>

#include <list>

class AlarmTaskPanel;
class CustomEdit;

class AlarmConfigLinkWall : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkWall(QWidget* parent = nullptr);

    void SetLinkActions(const std::list<CLinkWallBean>& lstAction);
    void GetLinkActions(std::list<CLinkWallBean>& lstAction);

    AlarmTaskPanel* TaskPanel() const { return m_pTaskPanel; }
    CustomEdit* TimeEdit() const { return m_pTime; }

signals:
    void link_wall_changed(qint32& lOtherActionCount);

private:
    AlarmTaskPanel* m_pTaskPanel = nullptr;
    CustomEdit* m_pTime = nullptr;
};
