#pragma once
// The twin record searches of the vehicle page: the condition window, the
// result table with the plate pictures, the paging bar, the detail panel at
// the right and the export. VehicleRecordPassing searches pass-through
// records, VehicleRecordAlarm the match and no-match alarms.
//
// A page request runs on a worker thread; its condition and total are the
// page's only once it has succeeded. Paging does nothing before a search.

#include "framework/popmsg.h"
#include "recognition/record/recognition_recordpage.h"
#include "vehicle/record/vehicle_recordcond.h"

#include <QPointer>

#include <list>
#include <memory>

class CustomEdit;
class CustomIconBtn;
class ProgressBarDialog;
class QComboBox;
class QDateTimeEdit;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TaskThread;
class VehiclePlate;
class VehicleRecordDetail;
class VehicleRecordExportThread;

class VehicleRecordPage : public RecognitionRecordPage
{
    Q_OBJECT
public:
    VehicleRecordPage(tagVehicleRecordType eType, QWidget* parent);
    ~VehicleRecordPage() override;

    // Back to the start state; forgets the last search and its total.
    void ResetPage();

    // The filter the condition window shows now.
    VehicleRecordFilter CurrentFilter() const;
    int PageSize() const;
    bool IsQuerying() const { return m_pQuery != nullptr; }
    bool HasSearched() const { return m_bSearched; }
    quint32 Total() const { return m_ulTotal; }
    const CAlarmQueryCond& Condition() const { return m_cond; }
    const std::list<CVehicleRecordLogInfo>& Records() const { return m_lstRecords; }
    VehicleRecordExportThread* ExportThread() const { return m_pExport; }

    QDateTimeEdit* StartEdit() const { return m_pStart; }
    QDateTimeEdit* EndEdit() const { return m_pEnd; }
    QLineEdit* NameEdit() const { return m_pName; }
    VehiclePlate* Plate() const { return m_pPlate; }
    QComboBox* PlateColorBox() const { return m_pPlateColor; }
    QComboBox* VehicleColorBox() const { return m_pVehicleColor; }
    QComboBox* AlarmTypeBox() const { return m_pAlarmType; }   // alarms only
    QComboBox* ReasonBox() const { return m_pReason; }         // alarms only
    QComboBox* PerPageBox() const { return m_pPerPage; }
    QTableWidget* Table() const { return m_pTable; }
    QLabel* TotalLabel() const { return m_pTotalLabel; }
    QLabel* PageCountLabel() const { return m_pPageCount; }
    CustomEdit* PageEdit() const { return m_pPageEdit; }
    QPushButton* Button(const char* pszName) const;
    QFrame* DetailFrame() const { return m_pDetailFrame; }
    VehicleRecordDetail* Detail() const { return m_pDetail; }

    // Starts the export of the last search to strFile (no dialog).
    bool StartExport(const QString& strFile);

signals:
    // A page request has ended (nRet its code).
    void sigQueried(int nRet);
    // An export has ended (SuperExportThread::EXPORT_RESULT_E).
    void sigExported(int nResult);

public slots:
    void OnCellClicked(int row, int column);
    void OnStopExport();
    void OnExprotFinished(QString strFile, QString strPath, QString strConvertPath, int lResult);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_btnToday_clicked();
    void on_btnLast7Days_clicked();
    void on_btnLast1Month_clicked();
    void on_btnShow_clicked();
    void OnResetCondition();
    void on_queryBtn_clicked();
    void on_resetBtn_clicked();
    void on_exportBtn_clicked();
    void slot_ShowErrMsg(int lCode);
    void slot_ShowErrMsg(PopMsg::Kind eKind, QString strMsg);
    void OnQueryDone();

public:
    struct Query;

private:
    void InitUi();
    void InitComboBox();
    void ResetCondition();
    void StartSearch();
    void QueryPage(const CAlarmQueryCond& cond, bool bNewSearch);
    void QueryShownCond();
    void UpdatePageCtrl();
    bool MayPage() const override { return m_bSearched; }
    void GoToPage(int nPage) override;
    void FillTable();
    void SetQuickRange(int nDays);
    void CheckQuick(QPushButton* pBtn);
    void ShowError(const QString& strText);

    const tagVehicleRecordType m_eType;
    const bool m_bAlarm;
    QDateTimeEdit* m_pStart = nullptr;
    QDateTimeEdit* m_pEnd = nullptr;
    QPushButton* m_pToday = nullptr;
    QPushButton* m_pLast7 = nullptr;
    QPushButton* m_pLast30 = nullptr;
    QLineEdit* m_pName = nullptr;
    VehiclePlate* m_pPlate = nullptr;
    QLabel* m_pVehicleTypeLabel = nullptr;
    QComboBox* m_pVehicleType = nullptr;
    QComboBox* m_pPlateColor = nullptr;
    QComboBox* m_pVehicleColor = nullptr;
    QComboBox* m_pAlarmType = nullptr;
    QLabel* m_pReasonLabel = nullptr;
    QComboBox* m_pReason = nullptr;
    CustomIconBtn* m_pExportBtn = nullptr;
    QTableWidget* m_pTable = nullptr;
    QLabel* m_pTotalLabel = nullptr;
    QComboBox* m_pPerPage = nullptr;
    CustomEdit* m_pPageEdit = nullptr;
    QLabel* m_pPageCount = nullptr;
    QPushButton* m_pBtnShow = nullptr;
    QFrame* m_pDetailFrame = nullptr;
    VehicleRecordDetail* m_pDetail = nullptr;

    quint32 m_ulTotal = 0;
    std::list<CVehicleRecordLogInfo> m_lstRecords;
    bool m_bDetailExpanded = true;
    bool m_bSearched = false;
    CAlarmQueryCond m_cond;
    TaskThread* m_pQuery = nullptr;
    std::shared_ptr<Query> m_query;
    VehicleRecordExportThread* m_pExport = nullptr;
    QPointer<ProgressBarDialog> m_pProgress; // owned by the page's parent widget too
};

class VehicleRecordPassing : public VehicleRecordPage
{
    Q_OBJECT
public:
    explicit VehicleRecordPassing(QWidget* parent = nullptr);
};

class VehicleRecordAlarm : public VehicleRecordPage
{
    Q_OBJECT
public:
    explicit VehicleRecordAlarm(QWidget* parent = nullptr);
};
