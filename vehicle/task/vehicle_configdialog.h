#pragma once
// "Add Monitoring Task": the task editor with OK and Cancel; OK adds the
// task and, once the service took it, emits task_start.

#include "framework/dialogex.h"
#include "svc/vehicle/beans_vehicle.h"

class QPushButton;
class VehicleConfigInfo;

class VehicleConfigDialog : public DialogEx
{
    Q_OBJECT
public:
    explicit VehicleConfigDialog(QWidget* parent = nullptr);
    ~VehicleConfigDialog() override;

    VehicleConfigInfo* Editor() const { return m_pInfo; }
    QPushButton* OkButton() const { return btnOK; }

signals:
    void task_start(QString strTaskName, COMMON_ID lTaskId);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    VehicleConfigInfo* m_pInfo = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};

// "Edit Monitoring Task": the editor filled from the task read; OK writes
// the task back whole. A task that cannot be read shows the code's notice
// and the dialog closes at once: it never writes a task of no id.
class VehicleConfigModifyDlg : public DialogEx
{
    Q_OBJECT
public:
    VehicleConfigModifyDlg(COMMON_ID taskId, QWidget* parent = nullptr);
    ~VehicleConfigModifyDlg() override;

    int exec() override;

    VehicleConfigInfo* Editor() const { return m_pInfo; }
    QPushButton* OkButton() const { return btnok; }
    COMMON_ID TaskId() const { return m_lTaskId; }
    bool IsRead() const { return m_bRead; }

signals:
    void task_start(QString strTaskName, COMMON_ID lTaskId);

public slots:
    void setTaskInfo(CVehicleTaskInfo oTaskInfo);
    void OnRefreshStack();
    void on_btnok_clicked();
    void on_btncancel_clicked();

private:
    VehicleConfigInfo* m_pInfo = nullptr;
    QPushButton* btnok = nullptr;
    QPushButton* btncancel = nullptr;
    COMMON_ID m_lTaskId = -1;
    int m_nEnable = 0;
    bool m_bRead = false;
};
