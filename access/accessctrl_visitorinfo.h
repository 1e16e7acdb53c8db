#pragma once
// The "Visitor Management" tab of page 16: the visitor registrations searched
// by name and person to visit, page by page; sign-in and edit through the
// registration wizard, the delivery state, the permissions (double click),
// sign-out and the CSV export. Person ids stay 64-bit.

#include "access/accessctrl_export.h"
#include "svc/access/beans_access.h"

#include <QWidget>

class CommonPageControlWdt;
class CustomEdit;
class CustomIconBtn;
class CustomTableWdt;
class QPushButton;
class QTableWidgetItem;

class VisitorRecordExportThread : public AccessExportThread
{
    Q_OBJECT
public:
    QStringList HeaderFields() const override;
    static QStringList RecordFields(const CAcsPersonRegisterRecord& record);

protected:
    int QueryPage(const CAlarmQueryCond& cond, QList<QStringList>& rows, unsigned& total) override;
    const char* SourceFile() const override { return "accessctrl_visitorinfo"; }
};

class AccessCtrlVisitorInfo : public QWidget
{
    Q_OBJECT
public:
    enum Purpose { PurposeEdit, PurposeSignOut };
    explicit AccessCtrlVisitorInfo(QWidget* parent = nullptr);
    ~AccessCtrlVisitorInfo() override;

    // Fields, table and paging bar emptied.
    void ResetPage();

    CustomEdit* NameEdit() const { return m_pName; }
    CustomEdit* IntervieweeEdit() const { return m_pInterviewee; }
    CustomTableWdt* Table() const { return m_pTable; }
    CommonPageControlWdt* PageBar() const { return m_pPageBar; }
    CustomIconBtn* EntryButton() const { return m_pBtnEntry; }
    CustomIconBtn* SignoutButton() const { return m_pBtnSignout; }
    CustomIconBtn* ExportButton() const { return m_pBtnExport; }
    QPushButton* SearchButton() const { return m_pBtnSearch; }
    AccessExportRunner* Exporter() const { return m_pExport; }
    const CAlarmQueryCond& QueryCond() const { return m_queryCond; }
    // The person id of a row (0 without one).
    qint64 RowPersonId(int row) const;
    // The row buttons of a row.
    QPushButton* EditButton(int row) const;
    QPushButton* StatusButton(int row) const;

    void StartExport(const QString& strFile);

public slots:
    void OnBtnSearch();
    void OnResetCond();
    void OnVisitorEntry();
    void OnBtnSignout();
    void OnExportVisitorRecord();
    void OnPageChangeSearch(uint ulStartNum, uint ulPageNumber);
    void OnBtnEditVisitorInfo();
    void slotDisVisPerStatus();
    // The read-only permissions of a row's visitor.
    void ShowPermissions(int row);

private:
    void BuildQueryCond();
    void QueryRecords();
    void ClearTable();
    void FillTable(const std::list<CAcsPersonRegisterRecord>& lst);
    void AddRecordRow(const CAcsPersonRegisterRecord& record);
    int SenderRow() const;
    void OpenVisitor(qint64 lPersonId, Purpose ePurpose);

    CustomEdit* m_pName = nullptr;
    CustomEdit* m_pInterviewee = nullptr;
    QPushButton* m_pBtnSearch = nullptr;
    QPushButton* m_pBtnReset = nullptr;
    CustomIconBtn* m_pBtnEntry = nullptr;
    CustomIconBtn* m_pBtnSignout = nullptr;
    CustomIconBtn* m_pBtnExport = nullptr;
    CustomTableWdt* m_pTable = nullptr;
    CommonPageControlWdt* m_pPageBar = nullptr;
    AccessExportRunner* m_pExport = nullptr;
    CAlarmQueryCond m_queryCond;
};
