#pragma once
// "Task Management": the recording downloads and the batch configuration
// tasks that the service runs for the client, as the service's task
// notices (group 14, code 74) report them. The status bar makes it once,
// hidden, and toggles it; the main window asks whether downloads run and
// stops them before it closes or changes the session.

#include "download_taskmodel.h"
#include "task_treemodel.h"

#include "framework/dialogex.h"
#include "framework/popmsg.h"
#include "svc/download/beans_download.h"
#include "svc/recplan/beans_recplan.h"
#include "svc/observer.h"

#include <QList>
#include <QMetaType>
#include <QSet>

class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

// A task notice copied off the service's thread.
struct CTaskNotice
{
    int nKind = 0;                  // lParam3: 1 download, 2 configuration start, 3 device result
    CDownloadTaskBean oTask;        // kind 1
    int nConfigTaskId = 0;          // kind 2
    QList<qint64> lstIds;           // kind 2
    CNewSubRecplanBean oResult;     // kind 3
};
Q_DECLARE_METATYPE(CTaskNotice)

class TaskWindow : public DialogEx, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit TaskWindow(QWidget* parent = nullptr);
    ~TaskWindow() override;

    // 1 the download page, 2 the configuration page; others nothing.
    void ShowTab(int nType);
    bool IsDownloading() const;
    // Stops every waiting or running download; the number of rows.
    int StopAllDownloads();

    // Service thread.
    void Update(CEventBean* pEvent) override;

    const QList<CDownloadTaskItem>& Tasks() const { return m_listTask; }
    DownloadInfoModel* DownloadModel() const { return m_pDownloadModel; }
    TaskTreeModel* TreeModel() const { return m_pTaskTreeModel; }
    RecDownloadTableView* DownloadTable() const { return m_pTable; }
    TaskTreeViewEx* TreeView() const { return m_pTree; }
    QPushButton* ConfigTabButton() const { return m_pBtnConfig; }
    QPushButton* DownloadTabButton() const { return m_pBtnDownload; }
    QPushButton* StopButton() const { return m_pBtnStopAll; }
    QPushButton* ClearFinishedButton() const { return m_pBtnClean; }
    QPushButton* CheckAllButton() const { return m_pBtnCheck; }
    // The line shown when no program opens a played file, and its button.
    QWidget* NoProgramBar() const { return m_pNoProgramBar; }
    QPushButton* NoProgramFolderButton() const { return m_pBtnNoProgramFolder; }
    bool IsDownloadPageShown() const;

    // The folder a task's files go to, made when missing; the local path.
    static QString PrepareFolder(const QString& strSavePath);
    // Makes the folder and its parents; the path.
    static QString CreateFolderPath(const QString& strPath);

signals:
    void report_event(const CTaskNotice& oNotice);
    void check_event();
    void update_status();

public slots:
    void onEventReport(const CTaskNotice& oNotice);
    void OnShowConfigTab();
    void OnShowDownloadTab();
    void OnSelectAll();
    void on_tableView_RecDownload_entered(const QModelIndex& index);
    void OnMouseLeaveView();
    void OnBtnOpeartor(int nRow, int nColumn);
    void OnBtnOpenFolderAndDel(int nRow, int nColumn);
    void on_pushButtonStopAll_clicked();
    void on_pushButton_CleanFinishedTask_clicked();
    void on_pushButtonClose_clicked();

private:
    void BuildForm();
    void OnDownloadReport(const CDownloadTaskBean& oTask);
    void AddConfigTask(int nTaskId, const QList<qint64>& lstIds);
    void UpdateConfigResult(int nTaskId, qint64 lDevId, int nResult);
    void ShowTaskFile(const CDownloadTaskItem& oTask);
    void OpenTaskFolder(const CDownloadTaskItem& oTask);
    bool OpenLocalPath(const QString& strPath);
    // Opens a downloaded file with the desktop's program for it; without
    // one the window says so and offers its folder.
    void PlayFile(const QString& strPath);
    void OnNoProgramFolder();
    // Clears the task in the service and drops its row; the caller reloads the table.
    void RemoveTask(int nRow);
    void FlushRows();
    static void Notice(PopMsg::Kind nKind, const QString& strText, int nNumber);

    QList<CDownloadTaskItem> m_listTask;
    DownloadInfoModel* m_pDownloadModel = nullptr;
    TaskTreeModel* m_pTaskTreeModel = nullptr;
    QButtonGroup* m_pTabGroup = nullptr;

    QPushButton* m_pBtnConfig = nullptr;
    QPushButton* m_pBtnDownload = nullptr;
    QWidget* m_pTabDownload = nullptr;
    QWidget* m_pTabConfig = nullptr;
    QPushButton* m_pBtnStopAll = nullptr;
    QPushButton* m_pBtnClean = nullptr;
    QPushButton* m_pBtnCheck = nullptr;
    QWidget* m_pNoProgramBar = nullptr;
    QPushButton* m_pBtnNoProgramFolder = nullptr;
    QString m_strNoProgramFile;
    RecDownloadTableView* m_pTable = nullptr;
    TaskTreeViewEx* m_pTree = nullptr;
    QPushButton* m_pBtnClose = nullptr;

    // Rows changed since the last repaint: one repaint per burst of reports.
    QSet<qint64> m_setDirty;
    bool m_bNamesDirty = false;
    QTimer* m_pFlush = nullptr;
};
