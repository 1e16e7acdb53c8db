#pragma once
// The "Monitoring Task" tab of the face page: the task list with per-row
// edit, delete and enable buttons; a detail panel that pages the selected
// task's members, unfolds them into their devices and re-deploys inactive
// ones; and the follow-up of every deployment behind a progress dialog,
// ending in the result dialog.

#include "recognition/lib/task_progress.h"
#include "svc/face/beans_face.h"
#include "svc/observer.h"

#include <QList>
#include <QWidget>
#include <list>

class ProgressBarDialog;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class TaskConInfoModelEx;
class TaskConInfoTableView;

class FaceConfigForm : public QWidget, public IObserver<CEventBean>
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
        kColStatus = 5,
        kColOperation = 6,
        // Ticks of one second without a change after which the follow-up ends.
        kStallTicks = 120,
    };
    explicit FaceConfigForm(QWidget* parent = nullptr);
    ~FaceConfigForm() override;

    void ResetPage();
    // The follow-up's poll interval (1000 ms; tests shorten it).
    static void SetPollInterval(int ms);
    void Update(CEventBean* pEvent) override;

    // For tests and the page's owner.
    QTableWidget* TaskTable() const { return m_pTable; }
    TaskConInfoTableView* DetailTable() const { return m_pDetails; }
    QFrame* DetailPanel() const { return m_pFrameRight; }
    QLabel* TotalLabel() const { return m_pLabelTotal; }
    QLabel* PageCountLabel() const { return m_pTotalPages; }
    QLineEdit* PageEdit() const { return m_pPageEdit; }
    QComboBox* PerPageCombo() const { return m_pPerPage; }
    QPushButton* Button(const char* name) const;
    ProgressBarDialog* ProgressDialog() const { return m_pProgressDlg; }
    QTimer* ProgressTimer() const { return m_pTimer; }
    const QList<CFaceTaskConfigShowInfo>& Rows() const { return m_listShowInfo; }
    COMMON_ID CurrentTask() const { return m_lCurTaskId; }
    int ResultDialogsShown() const { return m_nResultShown; }

signals:
    void report_event(const CEventBean& oEvent);
    void task_start(QString strTaskName, COMMON_ID lTaskId);
    // A result dialog is about to run (tests close it).
    void result_dialog(QWidget* pDialog);

public slots:
    void OnReportEvent(const CEventBean& oEvent);
    void checkAll(int column);
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void OnClickEdit();
    void OnClickDelete();
    void OnClickEnable();
    void RefreshTaskList();
    void OnSetTableDetails(int row, int column = 1);
    void OnStartProgress(QString strTaskName, COMMON_ID lTaskId);
    void OnRefreshProgress();
    void setCurrentPage();
    void OnPerPageChanged(int index);
    void on_homeBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void on_btnShowHide_clicked();
    void OnExpandRow(int row);
    void OnShowMember(int row);
    void OnGetMonitor(int row);
    void OnMonitorFailedList(COMMON_ID lTaskId, std::list<CFaceTaskConfigMemberInfo>& oList);

private:
    void BuildForm();
    void AddTaskRow(int row, const CFaceTaskInfo& task);
    int RowOfSender() const;
    qint64 TaskIdOfRow(int row, bool* ok = nullptr) const;
    void ShowTaskDetail();
    void QueryMemberPage();
    void UpdatePageCtrl();
    void BuildMemberRows();
    int PerPage() const;
    void DeleteTasks(std::list<CBatchTaskResult>& list);
    void PublishEnd();
    void ForgetTask();

    QTableWidget* m_pTable = nullptr;
    QFrame* m_pFrameRight = nullptr;
    QPushButton* m_pShowHide = nullptr;
    QPushButton* m_pTitle = nullptr;
    TaskConInfoTableView* m_pDetails = nullptr;
    TaskConInfoModelEx* m_pModel = nullptr;
    QLabel* m_pLabelTotal = nullptr;
    QLabel* m_pTotalPages = nullptr;
    QComboBox* m_pPerPage = nullptr;
    QLineEdit* m_pPageEdit = nullptr;
    QList<QPushButton*> m_lstButtons;

    ProgressBarDialog* m_pProgressDlg = nullptr;
    QTimer* m_pTimer = nullptr;
    TaskProgressPoll m_oPoll{kStallTicks};
    // How the running follow-up ended: 0 not yet, 1 at 100, 2 failed or given up.
    int m_nFollowEnd = 0;
    int m_nResultShown = 0;

    COMMON_ID m_lCurTaskId = -1;
    int m_nTotalNum = 0;
    int m_nPageCount = 1;
    int m_nCurPage = 1;
    bool m_bDetailSet = false;
    QList<CFaceTaskConfigMemberInfo> m_listMember;
    QList<CFaceTaskConfigShowInfo> m_listShowInfo;
};
