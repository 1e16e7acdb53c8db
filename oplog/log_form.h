#pragma once
// The operation log page (page 23): filters, the records found page by
// page, one record in full and the CSV export of every record found. What
// a user sees follows the user's level (the service limits it too).

#include "framework/pageform.h"
#include "svc/core/beans_core.h"
#include "svc/oplog/beans_oplog.h"
#include "svc/session/beans_session.h"
#include "svc/observer.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QModelIndex;
class QPushButton;
class CustomEdit;
class CustomIconBtn;
class LogExportThread;
class LogModel;
class ProgressBarDialog;
class TableViewEx;

class LogForm : public PageForm, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit LogForm(QWidget* parent = nullptr);
    ~LogForm() override;

    void InitPage() override {}
    void Update(CEventBean* pEvent) override;

    static QString TypeText(int nType);
    static QString ModuleText(int nModule);
    // The condition the page sends for the filters and the user (level and
    // name; for administrators the names of the users from the service).
    static QString UserRestriction(const CUserBean& user, const std::list<CUserBean>& lstUsers, QString strWhere);

    // Writes every record found to the file on the worker thread.
    bool ExportTo(const QString& strFile);
    bool IsExporting() const;

    const QList<CLogBean>& Records() const { return m_lstLog; }
    quint32 PageCount() const { return m_uPageCount; }
    quint32 CurrentPage() const { return m_uCurPage; }
    quint32 TotalCount() const { return m_uTotalCount; }
    TableViewEx* Table() const { return m_pTable; }
    LogExportThread* ExportThread() const { return m_pExport; }

    // The condition of the filters as "Query" builds it (no user limit).
    QString FilterCondition() const;

signals:
    void sigReset();
    void sigExportFinished(int nResult);

public slots:
    void on_queryBtn_clicked();
    void on_resetBtn_clicked();
    void on_detailInfoBtn_clicked();
    void readTableData_slot(const QModelIndex& index);
    void on_firstPageBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void on_refeshBtn_clicked();
    void on_exportBtn_clicked();
    void setCurrentPage();
    void on_cbxPage_currentIndexChanged(const QString& = QString());
    void mouseEnterLogView(const QModelIndex& index);

private slots:
    void OnExportFinished(QString strFile, QString strPath, QString strConvertPath, int nResult);

private:
    void InitFilters();
    void QueryLog(QString strCondition);
    void ShowError(int nCode);

    LogModel* m_pLogModel = nullptr;
    QList<CLogBean> m_lstLog;
    quint32 m_uPageCount = 0;
    quint32 m_uCurPage = 0;
    quint32 m_uTotalCount = 0;
    int m_nPageSize = 10;

    QCheckBox* m_pUserCheck = nullptr;
    QCheckBox* m_pSubjectCheck = nullptr;
    QCheckBox* m_pDevNameCheck = nullptr;
    QCheckBox* m_pOpCheck = nullptr;
    QCheckBox* m_pResultCheck = nullptr;
    QCheckBox* m_pTimeCheck = nullptr;
    CustomEdit* m_pUserEdit = nullptr;
    CustomEdit* m_pDevNameEdit = nullptr;
    QComboBox* m_pSubject = nullptr;
    QComboBox* m_pOper = nullptr;
    QComboBox* m_pResult = nullptr;
    QDateTimeEdit* m_pStartTime = nullptr;
    QDateTimeEdit* m_pEndTime = nullptr;
    QComboBox* m_pPageBox = nullptr;
    CustomEdit* m_pPageEdit = nullptr;
    QLabel* m_pPageLabel = nullptr;
    TableViewEx* m_pTable = nullptr;
    LogExportThread* m_pExport = nullptr;
    ProgressBarDialog* m_pProgress = nullptr;
};
