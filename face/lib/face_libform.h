#pragma once
// "Face Library Management": the library tree on the left, the members of
// the chosen library on the right, one page at a time, as a table or as
// picture tiles, filtered by name, ID number and gender. Edits, deletes and
// removes members and deletes libraries; follows the service's notices.
// With SetManageMode(false) it is the member picker of the monitoring
// tasks: no editing controls, and a guard before checked members are
// dropped.

#include "recognition/lib/lib_paging.h"
#include "recognition/common/face_texts.h"
#include "framework/waitingdlg.h"
#include "svc/face/beans_face.h"
#include "svc/observer.h"

#include <QList>
#include <QModelIndex>

#include <list>

class CustomCheck;
class CustomDownloadNetWork;
class ExportFaceInfoThread;
class ProgressBarDialog;
class CustomEdit;
class CustomIconBtn;
class FaceCustomProperty;
class FaceLibList;
class FaceLibMemberDelegate;
class FaceLibMemberViewEx;
class FaceLibMemeberModel;
class PicTableWidget;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What Update() hands to the GUI thread, by value (a notice still queued
// when the page goes is freed with the queue). Codes 90 and 91 carry their
// id list along.
struct FaceLibFormNotice
{
    CEventBean oEvent;
    std::list<qint64> lstIds;
};
Q_DECLARE_METATYPE(FaceLibFormNotice)

class FaceLibForm : public WaitTaskWidget, public IObserver<CEventBean>, public FaceLibTexts
{
    Q_OBJECT
public:
    enum { PIC_COLUMNS = 8 };

    explicit FaceLibForm(QWidget* parent = nullptr);
    ~FaceLibForm() override;

    void SetManageMode(bool bManage);
    bool IsManageMode() const { return m_bManage; }
    // Back to no library, page 1 of 1, "Total 0"; the attributes seeded, the
    // tree and the attribute panel reloaded.
    void ResetPage();
    void GetCheckedMembers(QList<CFaceInfo>& lstOut) const;
    void UncheckAll();

    // The conditions of a query for the shown library and the filters.
    CAlarmQueryCond BuildQueryCond(int nPageSize, int nStart) const;

    void Update(CEventBean* pEvent) override;

    // State the tests and the dialogs of later pages read.
    COMMON_ID CurrentLibId() const { return m_lCurLibId; }
    int TotalNum() const { return m_nTotalNum; }
    int PageCount() const { return m_oPaging.PageCount(); }
    int CurrentPage() const { return m_oPaging.CurPage(); }
    const QList<CFaceInfo>& Members() const { return m_listMember; }
    bool IsPictureMode() const;
    FaceLibList* LibList() const { return m_pLibList; }
    FaceCustomProperty* PropertyPanel() const { return m_pProperty; }
    FaceLibMemeberModel* MemberModel() const { return m_pModel; }
    FaceLibMemberViewEx* MemberView() const { return m_pTableView; }
    PicTableWidget* PicTable() const { return m_pPicTable; }

signals:
    void report_event(const FaceLibFormNotice& oNotice);

public slots:
    void OnQueryLib(COMMON_ID lLibId);
    void on_btnQuery_clicked();
    void on_btnReset_clicked();
    void on_perPageNumberCombo_activated(int nIndex);
    void on_homeBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void OnCurrentPageChanged();
    void on_btnTable_clicked();
    void on_btnPic_clicked();
    void OnAllChkChanged();
    void OnPicCheckStateChanged();
    void OnCheckAll(int nColumn);
    void mouseEnterEncView(QModelIndex index);
    void OnoTitleclicked(bool bChecked);
    void OnRefreshLater(bool bLater, bool bRefresh);
    void OnReportEvent(const FaceLibFormNotice& oNotice);

    // Member and library operations.
    void OnEditMember(int nRow);
    void slot_OnEditFaceInfo(COMMON_ID lFaceId);
    void OnDelMember(int nRow);
    void slot_OnDelFaceInfo(COMMON_ID lFaceId);
    void on_btnDel_clicked();
    void on_btnRemove_clicked();
    void slot_OnDelLib(COMMON_ID lLibId);
    void on_btnImport_clicked();
    void on_btnBatchAdd_clicked();
    void on_btnWipeIn_clicked();
    void slot_OnWipeFaceLib(QList<COMMON_ID>& lstMembers, QList<COMMON_ID>& lstLibs);
    void on_btnBatchExport_clicked();
    void on_btnDownload_clicked();
    void slotTemplateDownloadComplete(QString strDownloadFileName);
    void slotTemplateDownloadFail();
    void OnExportFinished(QString strFile, QString strPath, QString strConvertPath, int nResult);

public:
    // Starts the member export of the shown library into strFile (the
    // page's conditions); false while one runs.
    bool StartExport(const QString& strFile);
    // The template's address for the logged-in user and the language.
    static QString GetTemplateUrl();
    // The save dialog, then the download of strUrl into the chosen file.
    void DownloadTemplate(const QString& strUrl);
    CustomDownloadNetWork* Downloader() const { return m_pDownload; }
    ExportFaceInfoThread* ExportThread() const { return m_pExportThread; }
    ProgressBarDialog* ExportDialog() const { return m_pExportDlg; }

private:
    void InitForm();
    void InitConnect();
    void BuildLeftPanel(QWidget* pPanel);
    QWidget* BuildRightPart();
    void GetCheckedIds(QList<COMMON_ID>& lstIds) const;
    void RefreshMembers();
    void QueryMemberPage();
    void UpdatePageCtrl();
    // A paging button: the page it leads to, after the selection guard.
    void GoTo(LibPaging::Nav nav);
    void ShowMembers();
    void BuildPicTable();
    void UpdateButtons();
    bool ConfirmDropSelection();
    bool IsMemberOnPage(qint64 lFaceId) const;
    int PageSize() const;
    int PageEditNumber() const;
    void EditMember(const CFaceInfo& face);
    // Asks (in-use question, then the confirmation) and deletes one member.
    void DeleteOne(qint64 lFaceId);
    void DeleteMembers(const std::list<qint64>& lstIds);
    // Shows an action button unless it belongs to a later page.
    void ShowAction(QWidget* pButton, bool bShow);

    FaceLibMemeberModel* m_pModel = nullptr;
    bool m_bManage = true;
    bool m_bRefreshLater = false;
    int m_nTotalNum = 0;
    LibPaging m_oPaging;
    COMMON_ID m_lCurLibId = -1;
    QList<CFaceInfo> m_listMember;

    QFrame* m_pLeftPanel = nullptr;
    QPushButton* m_pLibTitle = nullptr;
    FaceLibList* m_pLibList = nullptr;
    QFrame* m_pAttrFrame = nullptr;
    QPushButton* m_pAttrTitle = nullptr;
    FaceCustomProperty* m_pProperty = nullptr;
    QLineEdit* m_pNameEdit = nullptr;
    QLineEdit* m_pIdEdit = nullptr;
    QButtonGroup* m_pGenderGroup = nullptr;
    QRadioButton* m_pGenderAll = nullptr;
    QRadioButton* m_pGenderMale = nullptr;
    QRadioButton* m_pGenderFemale = nullptr;
    QRadioButton* m_pGenderUnidentified = nullptr;
    QPushButton* m_pBtnQuery = nullptr;
    QPushButton* m_pBtnReset = nullptr;
    CustomCheck* m_pAllChk = nullptr;
    QFrame* m_pActionFrame = nullptr;
    CustomIconBtn* m_pBtnBatchAdd = nullptr;
    CustomIconBtn* m_pBtnDel = nullptr;
    CustomIconBtn* m_pBtnWipeIn = nullptr;
    CustomIconBtn* m_pBtnRemove = nullptr;
    CustomIconBtn* m_pBtnImport = nullptr;
    CustomIconBtn* m_pBtnExport = nullptr;
    CustomIconBtn* m_pBtnDownload = nullptr;
    QList<QWidget*> m_lstLaterActions;
    QPushButton* m_pBtnTable = nullptr;
    QPushButton* m_pBtnPic = nullptr;
    PicTableWidget* m_pPicTable = nullptr;
    FaceLibMemberViewEx* m_pTableView = nullptr;
    FaceLibMemberDelegate* m_pDelegate = nullptr;
    QLabel* m_pLabelTotal = nullptr;
    QComboBox* m_pPerPage = nullptr;
    QPushButton* m_pHomeBtn = nullptr;
    QPushButton* m_pPrevBtn = nullptr;
    QPushButton* m_pNextBtn = nullptr;
    QPushButton* m_pLastBtn = nullptr;
    CustomEdit* m_pPageEdit = nullptr;
    ExportFaceInfoThread* m_pExportThread = nullptr;
    CustomDownloadNetWork* m_pDownload = nullptr;
    QList<COMMON_ID> m_lstWipeIds; // the members checked when Assign was pressed
    ProgressBarDialog* m_pExportDlg = nullptr;
    QLabel* m_pTotalPages = nullptr;
};
