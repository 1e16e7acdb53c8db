#pragma once
// What the three record searches of the "Detection Records" tab share: the
// channel text, the time range with its quick buttons, Search and Reset,
// the table of cards, the paging bar and the detail dialog that steps
// through the page on show. A search adds its attribute boxes, the items
// they give, its service call, its card and its dialog fill.
//
// Searches run on the GUI thread (short indexed queries). The page, the
// paging bar and the stored condition change only when a query succeeds;
// paging does nothing before the first successful Search.

#include "svc/core/beans_core.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <list>
#include <vector>

class CommonPageControlWdt;
class CustomDateTimeEdit;
class CustomIconBtn;
class MixDetectionNoVehDetail;
class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QuickRangeButtons;
class QVBoxLayout;

class MixDetectionRecordFrame : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kMaxSpan = 604800, // one week, in seconds
        kMaxText = 64
    };

    // One attribute box: its place in the condition grid, the item key it
    // gives and its codes 0..nLastCode with their texts.
    struct BoxSpec
    {
        const char* pszName;
        QString strCaption;
        const char* pszCaptionName;
        int nRow;
        int nColumn;
        int nKey;
        int nLastCode;
        QString (*fnText)(int);
    };

    ~MixDetectionRecordFrame() override;

    // Empties the table and the page, resets the conditions and the paging
    // bar, hides the detail dialog.
    void ResetPage();

    // The notice text for a refused range; empty when start..end may be
    // searched (start before end, at most nMaxSpan seconds apart).
    static QString TimeRangeError(N_TIME_T nStart, N_TIME_T nEnd, N_TIME_T nMaxSpan);
    // TimeRangeError with its notice (kind 1) shown; true when accepted.
    static bool CheckTimeRange(N_TIME_T nStart, N_TIME_T nEnd, N_TIME_T nMaxSpan);
    // Rows of a table of nRecords cards nColumns wide: one more than the
    // full rows.
    static int RowCount(int nRecords, int nColumns) { return nRecords / nColumns + 1; }
    // The service's present as local date and time (the service clock).
    static QDateTime Now();

    // The items the conditions on show would give now.
    std::list<CAlarmQueryCondItem> BuildItems() const;
    const CAlarmQueryCond& Condition() const { return m_oCond; }
    bool HasSearched() const { return m_bSearched; }
    int RecordIndex() const { return m_nRecordIndex; }
    int Columns() const { return m_nColumns; }
    virtual int RecordCount() const = 0;
    // The snapshot time of the first (newest) record; RecordCount() > 0.
    virtual N_TIME_T NewestTime() const = 0;

    QLineEdit* ChannelEdit() const { return m_pChnEdit; }
    CustomDateTimeEdit* StartEdit() const { return m_pStartEdit; }
    CustomDateTimeEdit* EndEdit() const { return m_pEndEdit; }
    QPushButton* QuickButton(int nDays) const;
    QPushButton* QueryButton() const { return m_pQueryBtn; }
    QPushButton* ResetButton() const { return m_pResetBtn; }
    QTableWidget* Table() const { return m_pTable; }
    CommonPageControlWdt* PageControl() const { return m_pPage; }
    // Null until the first detail.
    MixDetectionNoVehDetail* Detail() const { return m_pDetail; }
    QComboBox* Box(const char* pszName) const;
    const std::vector<QComboBox*>& Boxes() const { return m_vecBoxes; }

signals:
    // A query has ended with nRet (0 success).
    void sigQueried(int nRet);

protected slots:
    void on_btnToday_clicked();
    void on_btnLast3Days_clicked();
    void on_btnLast7Days_clicked();
    void on_queryBtn_clicked();
    void on_resetBtn_clicked();
    void ItemDoubleClicked(int row, int column);
    void OnNextClicked();
    void OnLastClicked();
    void PageSearch(uint start, uint count);

protected:
    // nColumns cards a row; szDetail the size the dialog opens at; the
    // boxes in grid order and the order (by key) of their items.
    MixDetectionRecordFrame(int nColumns, QSize szDetail, QWidget* parent);

    // Builds the widgets; the tab calls it from its constructor once its
    // members exist, then lays the widgets out (LayOut) and fills the boxes.
    void InitForm(const std::vector<BoxSpec>& vecBoxes, const std::vector<int>& vecItemOrder);
    // The default form: the condition grid (Channel and the time row in row
    // 0, the boxes, the buttons in nButtonRow, column 7), the export area,
    // the table with the paging bar beside pResultSide (may be null).
    void LayOut(int nButtonRow, QWidget* pResultSide = nullptr);
    // Adds a caption and a field of the tab's own to the condition grid.
    void AddField(const QString& strCaption, const char* pszCaptionName, QWidget* pField, int nRow, int nColumn);
    void InitConnect();
    void ResetCondition();

    // Tab hooks.
    virtual void LeadItems(std::list<CAlarmQueryCondItem>&) const {}
    virtual void TrailItems(std::list<CAlarmQueryCondItem>&) const {}
    virtual void ResetFilters() {}
    // Runs the tab's search; on 0 the answer replaces the page.
    virtual int QueryRecords(const CAlarmQueryCond& cond, int& nTotal) = 0;
    virtual void ClearRecords() = 0;
    virtual QWidget* NewCard(int nIndex, QWidget* parent) const = 0;
    virtual void FillDetail(MixDetectionNoVehDetail* pDetail, int nIndex, bool bHasNext, bool bHasPrevious) = 0;
    // After the table was refilled.
    virtual void PageReplaced() {}

    void FillTable();
    void ShowDetail();
    // Runs cond; on success it becomes the stored condition and the page.
    bool RunQuery(const CAlarmQueryCond& cond, bool bNewSearch);
    void SetQuickRange(int nDays);

    static void AppendItem(std::list<CAlarmQueryCondItem>& lst, int nKey, int nOp, const std::string& strValue);

    QGridLayout* m_pGrid = nullptr;
    QVBoxLayout* m_pMain = nullptr;
    QHBoxLayout* m_pTimeRow = nullptr;
    QHBoxLayout* m_pButtonRow = nullptr;
    QLineEdit* m_pChnEdit = nullptr;
    CustomDateTimeEdit* m_pStartEdit = nullptr;
    CustomDateTimeEdit* m_pEndEdit = nullptr;
    QWidget* m_pTimeBox = nullptr;
    QuickRangeButtons* m_pQuick = nullptr;
    QPushButton* m_pQueryBtn = nullptr;
    QPushButton* m_pResetBtn = nullptr;
    QFrame* m_pExportFrame = nullptr;
    CustomIconBtn* m_pExportBtn = nullptr;
    QTableWidget* m_pTable = nullptr;
    CommonPageControlWdt* m_pPage = nullptr;
    QLabel* m_pChnLabel = nullptr;
    QLabel* m_pTimeLabel = nullptr;

    std::vector<QComboBox*> m_vecBoxes;      // grid order
    std::vector<BoxSpec> m_vecSpecs;
    std::vector<int> m_vecItemOrder;         // keys, in item order

    int m_nColumns = 4;
    QSize m_szDetail;
    int m_nRecordIndex = 0;
    CAlarmQueryCond m_oCond;
    bool m_bSearched = false;
    MixDetectionNoVehDetail* m_pDetail = nullptr;
};
