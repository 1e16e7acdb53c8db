#pragma once
// The results of the two alarm history searches: the matching records
// counted and shown a page at a time in an eleven-column table, with
// details, acknowledgement, the linked pictures of a record beside the
// table and the export of the whole result to CSV.
//
// Every request (a new search, a page, a recount after an acknowledgement)
// runs on a worker through one path: the answer names the page actually
// shown, brought into range of the count; a failed request leaves the page
// shown as it was, with its number and buttons.

#include "framework/popmsg.h"
#include "svc/alarm/beans_alarm.h"

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QWidget>

class ALarmHistoryModelEx;
class AlarmHistoryDelegate;
class AlarmHistoryQueryTask;
class AlarmRecordExportThread;
class AlarmRecordHistoryViewEx;
class AlarmRecordLinkAction;
class CustomEdit;
class CustomIconBtn;
class ProgressBarDialog;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class AlarmRecordHistoryRecordInfo : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordHistoryRecordInfo(QWidget* parent = nullptr);
    ~AlarmRecordHistoryRecordInfo() override;

    void SetServerAlarm(bool bServer) { m_bServerAlarm = bServer; }
    bool IsServerAlarm() const { return m_bServerAlarm; }
    // The server alarm tab: no link panel and no preview column.
    void HideLinkInfo();
    // A new search from page 1 with 20 per page.
    void QueryAlarms(CAlarmQueryCond& cond);
    void ClearRecords();
    void ShowLinkPanel(bool bShow);
    // The export of the current result to the file.
    void StartExport(const QString& strFile);

    bool IsQuerying() const { return m_pTask != nullptr; }
    unsigned int Total() const { return m_nTotal; }
    int PageCount() const { return m_nPageCount; }
    int ShownPage() const { return m_nShownPage; }
    const CAlarmQueryCond& Cond() const { return m_cond; }
    const QList<CAlarmBean>& Alarms() const { return m_listAlarm; }
    int RequestCount() const { return m_nRequests; }

    ALarmHistoryModelEx* Model() const { return m_pModel; }
    AlarmRecordHistoryViewEx* View() const { return m_pView; }
    AlarmRecordLinkAction* LinkAction() const { return m_pLinkAction; }
    QFrame* LinkFrame() const { return m_pFrmLink; }
    QPushButton* HomeButton() const { return m_pHomeBtn; }
    QPushButton* PrevButton() const { return m_pPrevBtn; }
    QPushButton* NextButton() const { return m_pNextBtn; }
    QPushButton* LastButton() const { return m_pLastBtn; }
    CustomEdit* PageEdit() const { return m_pPageEdit; }
    QLabel* TotalLabel() const { return m_pTotalLabel; }
    QComboBox* PerPageCombo() const { return m_pPerPageCombo; }
    CustomIconBtn* DetailButton() const { return m_pDetailBtn; }
    CustomIconBtn* ConfirmButton() const { return m_pConfirmBtn; }
    CustomIconBtn* ExportButton() const { return m_pExportBtn; }
    AlarmRecordExportThread* ExportThread() const { return m_pExportThread; }
    ProgressBarDialog* ProgressDialog() const;

signals:
    void sig_resetpic();
    void getAlarmInfoSignal(int nRow);
    // A request has been answered (0 or the failure's code).
    void sigQueryFinished(int nResult);
    // An export has ended with its SuperExportThread::EXPORT_RESULT_E.
    void sigExportFinished(int nResult);

public slots:
    void OnHistoryDetailBtnClick();
    void OnHistoryConfirmBtnClick();
    void OnSetCurrentPage(QString str);
    void OnExportFileBtnClick();
    void OnDoubleClickRecord(QModelIndex index);
    void perPageChangedResetBtn_slot(int nIndex);
    void homBtnClicked();
    void prevBtnClicked();
    void nextBtnClicked();
    void lastBtnClicked();
    void onHistoryViewHeaderClicked(int nColumn);
    void mouseEnterHitoryTableView(QModelIndex index);
    void on_btnDivider_clicked();
    void OnStopExport();
    void OnExprotFinished(QString strFile, QString strPath, QString strConvertPath, int nResult);
    void OnGetAlarmInfoSlot(int nRow);
    void OnPressAlarmInfoSlot(int nRow);
    void slot_ShowErrMsg(int nRet);
    void slot_ShowErrMsg(PopMsg::Kind eKind, QString strMsg);

private slots:
    void OnTaskFinished();

private:
    void ResetRecords();
    int PerPage() const;
    // The single request path.
    void Request(int nPage, bool bRecount);
    void GoToPage(int nPage);
    void SetPageText(int nPage);
    void UpdatePageControls();
    void OpenDetails(const CAlarmBean& alarm);

    ALarmHistoryModelEx* m_pModel = nullptr;
    AlarmRecordHistoryViewEx* m_pView = nullptr;
    AlarmHistoryDelegate* m_pDelegate = nullptr;
    AlarmRecordLinkAction* m_pLinkAction = nullptr;
    QList<CAlarmBean> m_listAlarm;
    CAlarmQueryCond m_cond;
    int m_nPageCount = 1;
    unsigned int m_nTotal = 0;
    int m_nShownPage = 1;
    int m_nPicRow = 0;
    bool m_bServerAlarm = false;
    bool m_bSettingPage = false;
    int m_nRequests = 0;
    int m_nGeneration = 0;
    AlarmHistoryQueryTask* m_pTask = nullptr;
    bool m_bPending = false;
    int m_nPendingPage = 1;
    bool m_bPendingRecount = false;
    AlarmRecordExportThread* m_pExportThread = nullptr;
    // A window of its own beside this widget; it goes with this widget.
    QPointer<ProgressBarDialog> m_pProgressDlg;

    CustomIconBtn* m_pDetailBtn = nullptr;
    CustomIconBtn* m_pConfirmBtn = nullptr;
    CustomIconBtn* m_pExportBtn = nullptr;
    QFrame* m_pFrmDivider = nullptr;
    QFrame* m_pFrmLink = nullptr;
    QPushButton* m_pDividerBtn = nullptr;
    QComboBox* m_pPerPageCombo = nullptr;
    QPushButton* m_pHomeBtn = nullptr;
    QPushButton* m_pPrevBtn = nullptr;
    QPushButton* m_pNextBtn = nullptr;
    QPushButton* m_pLastBtn = nullptr;
    CustomEdit* m_pPageEdit = nullptr;
    QLabel* m_pTotalLabel = nullptr;
};
