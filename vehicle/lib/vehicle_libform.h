#pragma once
// "Vehicle Library Management": the library tree on the left, the members
// of the chosen library on the right, one page at a time, filtered by plate
// and colours, with the bar of member operations (add, delete, assign,
// remove, import, export, template). Follows the service's vehicle notices.
// With SetManageMode(false) it is the member picker of the monitoring
// tasks: no operation bar, and a guard before checked members are dropped.

#include "framework/waitingdlg.h"
#include "recognition/lib/lib_paging.h"
#include "svc/vehicle/beans_vehicle.h"
#include "svc/observer.h"

#include <QList>
#include <QMetaType>

#include <functional>
#include <list>

class CustomEdit;
class CustomIconBtn;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class VehicleImportDlg;
class VehicleLibList;
class VehicleLibMemberViewEx;
class VehicleLibMemeberModel;

// What Update() hands to the GUI thread, by value (a notice still queued
// when the page goes is freed with the queue). Codes 93 and 94 carry their
// id list along.
struct VehicleLibNotice
{
    CEventBean oEvent;
    QList<qint64> lstIds;
};
Q_DECLARE_METATYPE(VehicleLibNotice)

class VehicleLibForm : public WaitTaskWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    static constexpr COMMON_ID kRootLibId = 1;

    explicit VehicleLibForm(QWidget* parent = nullptr);
    ~VehicleLibForm() override;

    void ResetPage();
    void SetManageMode(bool bManage);
    bool IsManageMode() const { return m_bManageMode; }
    void GetCheckedMembers(QList<CVehicleInfo>& lstOut) const;
    void UncheckAll();

    // The header text of a member file column (0 to 5).
    static QString GetTemplateColName(int nCol);
    // The import dialog for the shown library, connected to this page.
    VehicleImportDlg* MakeImportDlg();
    // The criteria of the condition widgets.
    void BuildQueryCond(CAlarmQueryCond& cond) const;

    void Update(CEventBean* pEvent) override;

    // State, for tests and the picker.
    COMMON_ID LibId() const { return m_lLibId; }
    int Total() const { return m_nTotal; }
    int PageCount() const { return m_oPaging.PageCount(); }
    int CurPage() const { return m_oPaging.CurPage(); }
    bool IsRefreshLater() const { return m_bRefreshLater; }
    const QList<CVehicleInfo>& Members() const { return m_listMembers; }
    VehicleLibList* LibList() const { return m_pLibList; }
    VehicleLibMemberViewEx* Table() const { return m_pTable; }
    VehicleLibMemeberModel* MemberModel() const { return m_pModel; }
    QComboBox* ProvinceCombo() const { return m_pCombProvince; }
    QLineEdit* PlateEdit() const { return m_pEditPlate; }
    QComboBox* PlateTypeCombo() const { return m_pCombPlateType; }
    QComboBox* PlateColorCombo() const { return m_pCombPlateColor; }
    QComboBox* VehicleColorCombo() const { return m_pCombVehColor; }
    QComboBox* VehicleTypeCombo() const { return m_pCombVehType; }
    QComboBox* PageSizeCombo() const { return m_pPerPage; }
    CustomEdit* PageEdit() const { return m_pPageEdit; }
    QLabel* TotalLabel() const { return m_pLabelTotal; }
    QLabel* PageCountLabel() const { return m_pLabelPages; }
    QPushButton* FirstButton() const { return m_pBtnHome; }
    QPushButton* PrevButton() const { return m_pBtnPrev; }
    QPushButton* NextButton() const { return m_pBtnNext; }
    QPushButton* LastButton() const { return m_pBtnLast; }
    CustomIconBtn* RemoveButton() const { return m_pBtnRemove; }
    CustomIconBtn* AssignButton() const { return m_pBtnWipeIn; }
    QFrame* ButtonBar() const { return m_pFrameBar; }
    QWidget* Bar(const char* pszName) const;

signals:
    void report_event(VehicleLibNotice oNotice);

public slots:
    void OnRefreshLater(bool bLater, bool bRefresh = true);
    void OnQueryLib(COMMON_ID lLibId);
    void slot_OnDelLib(COMMON_ID lLibId);
    void OnEditMember(int nRow);
    void OnDelMember(int nRow);
    void slot_OnWipeVehicleLib(QList<COMMON_ID>& lstVehicle, QList<COMMON_ID>& lstLib);
    void slotExportComplete(QString strFile);
    void slotExportFail();

    void on_btnBatchAdd_clicked();
    void on_btnDel_clicked();
    void on_btnWipeIn_clicked();
    void on_btnRemove_clicked();
    void on_btnImport_clicked();
    void on_btnBatchExport_clicked();
    void on_btnDownload_clicked();
    void on_btnQuery_clicked();
    void on_btnReset_clicked();
    void on_homeBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void on_perPageNumberCombo_activated(int nIndex);
    void OnCurrentPageChanged();
    void slotComboxIndexChanged(int nIndex);
    void OnCheckAll(int nColumn);
    void OnReportEvent(VehicleLibNotice oNotice);

protected:
    // The library the operations act on is guarded by monitoring tasks.
    bool ConfirmMonitored();
    bool ConfirmDropSelection();
    // A reload asked by a notice in selection use: no question, the page
    // and the checks of the members still listed are kept.
    void ReloadByNotice();
    void ResetConditions(bool bInit);
    void QueryFirstPage();
    void LoadPage();
    void UpdatePaging();
    // A paging button: the page it leads to, after the selection guard.
    void GoTo(LibPaging::Nav nav);
    void UpdateButtons();
    int PageSize() const;
    // Whether a monitoring task uses the library (isVehicleLibMonitor).
    virtual bool IsLibMonitored(COMMON_ID lLibId);
    // The page's query (VehicleQueryLib); a seam for tests.
    virtual int QueryMembers(const CAlarmQueryCond& cond, int& nTotal, std::list<CVehicleInfo>& lstMember);

private:
    void BuildForm();
    // The guarded batch call of "Delete" and "Remove" on the checked members.
    void RunOnChecked(const std::function<int(std::list<qint64>&, std::list<CBatchTaskResult>&)>& fnCall);
    void ShowPage(const CAlarmQueryCond& cond, const std::list<CVehicleInfo>& lstMember);
    // The summary of a batch call, or the code's text when every item
    // still reads success.
    static void ShowBatchFailure(int nRet, std::list<CBatchTaskResult>& lstResult);

    VehicleLibMemeberModel* m_pModel = nullptr;
    bool m_bManageMode = true;
    bool m_bRefreshLater = false;
    bool m_bOverseas = false;
    int m_nTotal = 0;
    LibPaging m_oPaging;
    COMMON_ID m_lLibId = -1;
    QList<CVehicleInfo> m_listMembers;

    QFrame* m_pLeftPanel = nullptr;
    VehicleLibList* m_pLibList = nullptr;
    QComboBox* m_pCombProvince = nullptr;
    QLineEdit* m_pEditPlate = nullptr;
    QComboBox* m_pCombPlateType = nullptr;
    QComboBox* m_pCombVehType = nullptr;
    QComboBox* m_pCombVehColor = nullptr;
    QComboBox* m_pCombPlateColor = nullptr;
    QFrame* m_pLine = nullptr;
    QFrame* m_pFrameBar = nullptr;
    CustomIconBtn* m_pBtnWipeIn = nullptr;
    CustomIconBtn* m_pBtnRemove = nullptr;
    VehicleLibMemberViewEx* m_pTable = nullptr;
    QLabel* m_pLabelTotal = nullptr;
    QComboBox* m_pPerPage = nullptr;
    QPushButton* m_pBtnHome = nullptr;
    QPushButton* m_pBtnPrev = nullptr;
    QPushButton* m_pBtnNext = nullptr;
    QPushButton* m_pBtnLast = nullptr;
    CustomEdit* m_pPageEdit = nullptr;
    QLabel* m_pLabelPages = nullptr;
};
