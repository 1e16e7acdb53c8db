#pragma once
// The "Monitoring Task" tab of the vehicle page: one row per task with its
// edit, delete and enable buttons, "Add" and "Delete" for the checked
// rows. Every accepted change is followed in the modal progress dialog
// until the service's work is done (or makes no progress for 120 polls),
// then 92 and 100 are published so that the task and library lists reload.

#include "recognition/lib/task_progress.h"
#include "svc/vehicle/beans_vehicle.h"
#include "svc/observer.h"

#include <QWidget>

class CustomIconBtn;
class ProgressBarDialog;
class QTableWidget;
class QTimer;

class VehicleConfigForm : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum
    {
        kColCheck = 0,
        kColName = 1,
        kColStart = 2,
        kColEnd = 3,
        kColRemarks = 4,
        kColAlarmType = 5,
        kColStatus = 6,
        kColOperation = 7,
        // Polls without a change of the percentage before the follow-up
        // gives up (120 s at one poll a second).
        kStallPolls = 120,
    };

    explicit VehicleConfigForm(QWidget* parent = nullptr);
    ~VehicleConfigForm() override;

    void ResetPage();
    void Update(CEventBean* pEvent) override;

    // The poll interval of the progress follow-up (tests shorten it).
    static void SetPollInterval(int ms);

    QTableWidget* Table() const { return tableWidget; }
    CustomIconBtn* AddButton() const { return btnAdd; }
    CustomIconBtn* DeleteButton() const { return btnDel; }
    ProgressBarDialog* ProgressDialog() const { return m_pProgressDlg; }
    // How the last follow-up ended: 0 none yet, 1 done, 2 the poll failed,
    // 3 no progress in time, 4 the dialog was closed otherwise.
    int LastFollowEnd() const { return m_nLastEnd; }
    // The task id of a row (column 1, 64-bit), -1 when none.
    COMMON_ID RowTaskId(int row) const;

signals:
    // A value: a notice still queued when the page goes leaks nothing.
    void report_event(CEventBean oEvent);
    void task_start(QString strTaskName, COMMON_ID lTaskId);

public slots:
    void OnReportEvent(CEventBean oEvent);
    void OnClickEdit();
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void OnClickDelete();
    void OnClickEnable();
    void checkAll(int col);
    void RefreshTaskList();
    void OnStartProgress(QString strTaskName, COMMON_ID lTaskId);
    void OnRefreshProgress();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddTaskRow(int row, const CVehicleTaskInfo& task);
    int SenderRow() const;
    void DeleteTasks(std::list<CBatchTaskResult>& lstTask);
    void EndFollow(int nEnd);
    static void PublishEnd();

    QTableWidget* tableWidget = nullptr;
    CustomIconBtn* btnAdd = nullptr;
    CustomIconBtn* btnDel = nullptr;
    QTimer* m_pTimer = nullptr;
    ProgressBarDialog* m_pProgressDlg = nullptr;
    TaskProgressPoll m_oPoll{kStallPolls};
    int m_nFollowEnd = 0;
    int m_nLastEnd = 0;
    bool m_bAttached = false;
};
