#pragma once
// "Entry/Exit Records": passages searched by time range, door, name,
// direction and person type, page by page with the captured and registered
// photos.

#include "svc/access/beans_access.h"

#include <QWidget>

class AccessExportRunner;
class CommonDateTimeEdit;
class CommonPageControlWdt;
class CustomIconBtn;
class CustomTableWdt;
class QButtonGroup;
class QLineEdit;
class QPushButton;
class QuickRangeButtons;

// "In", "Out", "Unknown" / "Visitor", "Employee", "Unidentified".
void GetDirectionText(int nDirection, QString& strText);
void GetPersonTypeText(int nType, QString& strText);

class AccessCtrlInoutRecord : public QWidget
{
    Q_OBJECT

public:
    explicit AccessCtrlInoutRecord(QWidget* parent = nullptr);
    ~AccessCtrlInoutRecord() override;

    // Conditions back to their defaults, results emptied.
    void ResetSearch();
    // The criteria of the form: (5,3) and (5,4) for valid times, (4,5) door,
    // (1,5) name, (28,0) direction, (26,0) type, (5,7) closing; nCount from
    // the paging bar, nStart 0.
    void BuildQueryCond(CAlarmQueryCond& cond) const;
    const CAlarmQueryCond& QueryCond() const { return m_queryCond; }
    CustomTableWdt* Table() const { return m_pTable; }
    CommonPageControlWdt* PageBar() const { return m_pPageBar; }
    CommonDateTimeEdit* StartEdit() const { return m_pStart; }
    CommonDateTimeEdit* EndEdit() const { return m_pEnd; }
    QLineEdit* NameEdit() const { return m_pName; }
    QLineEdit* DoorEdit() const { return m_pDoor; }
    QButtonGroup* DirectionGroup() const { return m_pDirectionGroup; }
    QButtonGroup* PersonTypeGroup() const { return m_pPersonTypeGroup; }
    QWidget* MorePanel() const { return m_pMorePanel; }
    QPushButton* MoreButton() const { return m_pBtnMore; }
    QPushButton* ShrinkButton() const { return m_pBtnShrink; }
    QuickRangeButtons* RangeButtons() const { return m_pRanges; }
    AccessExportRunner* Exporter() const { return m_pExport; }

public slots:
    void on_btnQuery_clicked();
    void on_btnReset_clicked();
    void OnPageChangeSearch(uint ulStartNum, uint ulPageNumber);
    void slotBtnTodayClicked();
    void slotbtnLastSevenClicked();
    void slotbtnLastThirtyClicked();
    void on_btnExport_clicked();
    void OnBtnMoreCondClicked();
    void OnBtnShrinkClicked();
    // The export of the last search's records to strFile.
    void StartExport(const QString& strFile);

private:
    void QuickRange(int nDays);
    void QueryRecords();
    void AddRecordRow(int nRow, const CAcsPersonInoutRrecord& record);

    CAlarmQueryCond m_queryCond;
    CommonDateTimeEdit* m_pStart = nullptr;
    CommonDateTimeEdit* m_pEnd = nullptr;
    QuickRangeButtons* m_pRanges = nullptr;
    QLineEdit* m_pDoor = nullptr;
    QLineEdit* m_pName = nullptr;
    QButtonGroup* m_pDirectionGroup = nullptr;
    QButtonGroup* m_pPersonTypeGroup = nullptr;
    CustomTableWdt* m_pTable = nullptr;
    CommonPageControlWdt* m_pPageBar = nullptr;
    CustomIconBtn* m_pBtnExport = nullptr;
    QWidget* m_pMorePanel = nullptr;
    QPushButton* m_pBtnMore = nullptr;
    QPushButton* m_pBtnShrink = nullptr;
    AccessExportRunner* m_pExport = nullptr;
};
