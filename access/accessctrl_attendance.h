#pragma once
// "Attendance Statistics": the service's attendance rows searched by days,
// departments, name and person number, page by page; column 8 opens the
// in-and-out detail of a row, "Export" writes every row of the last search.

#include "framework/modelex.h"
#include "framework/tableviewex.h"
#include "svc/access/beans_access.h"
#include "svc/observer.h"

#include <QList>
#include <QStyledItemDelegate>
#include <QVector>
#include <QWidget>

class AccessExportRunner;
class CAccessctrlAttendanceDep;
class CommonPageControlWdt;
class CustomDateTimeEdit;
class CustomIconBtn;
class QLineEdit;
class QPushButton;
class QuickRangeButtons;

class CAttendanceModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum { kColDate, kColName, kColPersonId, kColDept, kColDoor, kColFirstIn, kColLastOut, kColDuration, kColDetail,
           kColCount };
    CAttendanceModelEx(QAbstractItemView* pView, const QList<CAttendanceRecord>* pRecords, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The texts of one row in column order, the detail column left out.
    static QStringList RowTexts(const CAttendanceRecord& record);

private:
    const QList<CAttendanceRecord>* m_pRecords;
};

class CAttendanceTableView : public TableViewEx
{
    Q_OBJECT
public:
    explicit CAttendanceTableView(QWidget* parent = nullptr);
    // Where the delegate drew the detail icon of a row.
    void SetButtonRect(const QModelIndex& index, const QRect& rect);

signals:
    void show_detail(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QVector<QRect> m_listBtnRect;
};

class CAttendanceDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    CAttendanceDelegate(CAttendanceTableView* pView, QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CAttendanceTableView* m_pView;
};

class CAccessCtrlAttendance : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit CAccessCtrlAttendance(QWidget* parent = nullptr);
    ~CAccessCtrlAttendance() override;

    // Criteria back to their defaults and the results emptied.
    void ResetPage();
    // (5,3), (5,4), then (2,9) departments, (1,5) name, (25,5) person
    // number when given; nCount from the paging bar, nStart 0.
    void BuildQueryCond(CAlarmQueryCond& cond) const;

    void Update(CEventBean* pData) override;

    const CAlarmQueryCond& QueryCond() const { return m_queryCond; }
    const QList<CAttendanceRecord>& Records() const { return m_listRecord; }
    CAccessctrlAttendanceDep* DeptPicker() const { return m_pDep; }
    CAttendanceTableView* View() const { return m_pView; }
    CAttendanceModelEx* Model() const { return m_pModel; }
    CommonPageControlWdt* PageBar() const { return m_pPageBar; }
    CustomDateTimeEdit* BeginEdit() const { return m_pBegin; }
    CustomDateTimeEdit* EndEdit() const { return m_pEnd; }
    QLineEdit* NameEdit() const { return m_pName; }
    QLineEdit* PersonIdEdit() const { return m_pPersonId; }
    AccessExportRunner* Exporter() const { return m_pExport; }

signals:
    void report_event();

public slots:
    void OnQueryClicked();
    void OnResetClicked();
    void OnPageChangeSearch(uint ulStartNum, uint ulPageNumber);
    void OnShowDetail(int row);
    void OnReportEvent();
    void slotBtnTodayClicked();
    void slotbtnLastSevenClicked();
    void slotbtnLastThirtyClicked();
    void OnExportClicked();
    // The export of the last search's rows to strFile.
    void StartExport(const QString& strFile);

private:
    void QuickRange(int nDays);
    void QueryRecord();
    void ClearResult();
    void ResetCondition();

    CAttendanceModelEx* m_pModel = nullptr;
    QList<CAttendanceRecord> m_listRecord;
    CAlarmQueryCond m_queryCond;
    unsigned m_uTotal = 0;
    CAccessctrlAttendanceDep* m_pDep = nullptr;
    CustomDateTimeEdit* m_pBegin = nullptr;
    CustomDateTimeEdit* m_pEnd = nullptr;
    QuickRangeButtons* m_pRanges = nullptr;
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pPersonId = nullptr;
    CustomIconBtn* m_pBtnExport = nullptr;
    CAttendanceTableView* m_pView = nullptr;
    CommonPageControlWdt* m_pPageBar = nullptr;
    AccessExportRunner* m_pExport = nullptr;
};
