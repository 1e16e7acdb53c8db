#pragma once
// The search page the two face record tabs share: the time range with its
// quick ranges, Search and Reset, Export, the tile grid with its paging
// bar, and the detail panel at the right with its show/hide button. The
// searches run on a worker thread; a page request's total and condition
// replace the page's own only when it succeeds.

#include "framework/popmsg.h"
#include "framework/progressbardialog.h"
#include "recognition/record/recognition_recordpage.h"
#include "svc/recognition/beans_recognition.h"

#include <QDateTime>
#include <QList>
#include <QPointer>

#include <functional>

class CustomEdit;
class CustomIconBtn;
class FaceRecordExportThread;
class PicTableWidget;
class QComboBox;
class QDateTimeEdit;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class TaskThread;

class FaceRecordPage : public RecognitionRecordPage
{
    Q_OBJECT
public:
    explicit FaceRecordPage(tagFaceRecordType type, QWidget* parent = nullptr);
    ~FaceRecordPage() override;

    // Called whenever the module page rebuilds its tabs; does not search.
    virtual void ResetPage();

    // Today, for the quick ranges and the reset; tests fix it.
    using TodayFn = std::function<QDate()>;
    static void SetTodayFunction(TodayFn fn);

    quint32 Total() const { return m_nTotal; }
    const QList<CFaceRecordLogInfo>& Records() const { return m_listRecord; }
    const CAlarmQueryCond& Condition() const { return m_cond; }
    bool IsSearching() const { return m_pSearch != nullptr; }
    PicTableWidget* Table() const { return tableWidget; }
    QFrame* DetailFrame() const { return frameDetail; }
    FaceRecordExportThread* ExportThread() const { return m_pExportThread; }
    ProgressBarDialog* ProgressDialog() const { return m_pProgressDlg; }

    // Starts the export to strFile; false when one runs (tests, Export).
    bool StartExport(const QString& strFile);

signals:
    // A page request has ended with rc (0: the page shows its answer).
    void sig_searchDone(int rc);
    // An export has ended (SuperExportThread::EXPORT_RESULT_E).
    void sig_exportDone(int lResult);

public slots:
    void OnCellClicked(COMMON_ID id);
    void OnStopExport();
    void OnExprotFinished(QString strFile, QString strPath, QString strConvertPath, int lResult);
    void on_btnShow_clicked();
    void on_btnToday_clicked();
    void on_btnLast7Days_clicked();
    void on_btnLast1Month_clicked();
    void on_queryBtn_clicked();
    void on_resetBtn_clicked();
    void on_exportBtn_clicked();
    void slot_ShowErrMsg(int lCode);
    void slot_ShowErrMsg(PopMsg::Kind eKind, QString strMsg);

protected:
    // Builds the shared widgets; the derived page then fills the condition
    // grid (ConditionGrid) and the detail frame, then calls FinishSetup.
    void FinishSetup();
    QGridLayout* ConditionGrid() const { return m_pCondGrid; }
    QHBoxLayout* DetailLayout() const { return m_pDetailLayout; }

    // The condition of the inputs as they are now (page 1).
    virtual CAlarmQueryCond BuildCondition() const = 0;
    // The page's own inputs back to their defaults.
    virtual void ResetOwnConditions() {}
    // The condition of a search has been accepted (its first page arrived).
    virtual void SearchAccepted() {}
    virtual int Columns() const = 0;
    virtual QWidget* MakeTile(const CFaceRecordLogInfo& record) = 0;
    virtual void ShowDetail(const CFaceRecordLogInfo& record) = 0;
    virtual FaceRecordExportThread* CreateExportThread() const = 0;
    virtual QString ExportName() const = 0;
    virtual QString ExportFilter() const = 0;
    virtual QString ExportTitle() const = 0;

    int PageSize() const;
    void FillTable();
    void QuickRange(int nRange);
    void resizeEvent(QResizeEvent* event) override;

    QFrame* oSearchPanel = nullptr;
    QDateTimeEdit* oStartTimeEdit = nullptr;
    QDateTimeEdit* oEndTimeEdit = nullptr;
    QPushButton* btnToday = nullptr;
    QPushButton* btnLast7Days = nullptr;
    QPushButton* btnLast1Month = nullptr;
    QPushButton* queryBtn = nullptr;
    QPushButton* resetBtn = nullptr;
    QHBoxLayout* m_pButtonRow = nullptr;
    CustomIconBtn* exportBtn = nullptr;
    PicTableWidget* tableWidget = nullptr;
    QFrame* downframe = nullptr;
    QLabel* labelTotal = nullptr;
    QComboBox* perPageNumberCombo = nullptr;
    QPushButton* homeBtn = nullptr;
    QPushButton* prevBtn = nullptr;
    QPushButton* nextBtn = nullptr;
    QPushButton* lastBtn = nullptr;
    CustomEdit* pageEdit = nullptr;
    QLabel* totalNumberLable = nullptr;
    QFrame* frame = nullptr;
    QPushButton* btnShow = nullptr;
    QFrame* frameDetail = nullptr;

private:
    void ResetConditions();
    void Search();
    // Requests page nPage of cond's criteria; bNewSearch: cond is a new
    // search's, kept only when its answer arrives.
    void QueryPage(const CAlarmQueryCond& cond, int nPage, bool bNewSearch);
    void OnSearchFinished();
    void UpdatePaging();
    void GoToPage(int nPage) override;

    tagFaceRecordType m_type;
    quint32 m_nTotal = 0;
    QList<CFaceRecordLogInfo> m_listRecord;
    CAlarmQueryCond m_cond;
    bool m_bAutoShowDetail = true;
    COMMON_ID m_lSelectedId = -1;

    struct Request
    {
        CAlarmQueryCond cond;
        int nPage = 1;
        bool bNewSearch = false;
    };
    TaskThread* m_pSearch = nullptr;
    Request m_oRunning;
    bool m_bPending = false;
    Request m_oPending;

    FaceRecordExportThread* m_pExportThread = nullptr;
    // Parented to the page's parent, which may delete it first.
    QPointer<ProgressBarDialog> m_pProgressDlg;
    QGridLayout* m_pCondGrid = nullptr;
    QHBoxLayout* m_pDetailLayout = nullptr;
};
