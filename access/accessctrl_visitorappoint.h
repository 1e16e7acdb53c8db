#pragma once
// Visitor registration: the two-step wizard (basic information, then
// permissions) that adds or modifies a visitor and stores the permissions
// on a worker thread, and the sign-out dialog that shows a visitor read-only.

#include "framework/dialogex.h"
#include "framework/taskthread.h"
#include "svc/access/beans_access.h"

class AccessCtrlVisitorBasicInfo;
class AccessCtrlVisitorPermissionInfo;
class QFrame;
class QLabel;
class QPushButton;

// Adds (id 0) or modifies the person, then sets the permissions. Stops at
// the first failure; the id of a person added stays in Person().
class VisitorRegisterThread : public TaskThread
{
    Q_OBJECT
public:
    enum Stage { StagePerson, StagePermission, StageDone };
    VisitorRegisterThread(const CAcsPersonInfo& info, const CAcsPersonPermissionInfo& permission);
    const CAcsPersonInfo& Person() const { return m_info; }
    Stage FailedAt() const { return m_eStage; }
    bool Added() const { return m_bAdded; }

protected:
    int DoTask() override;

private:
    CAcsPersonInfo m_info;
    CAcsPersonPermissionInfo m_permission;
    Stage m_eStage = StagePerson;
    bool m_bAdded = false;
};

class AccessCtrlVisitorAppointDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit AccessCtrlVisitorAppointDetail(QWidget* parent = nullptr);
    ~AccessCtrlVisitorAppointDetail() override;

    void SetMode(int nMode);
    void SetData(const CAcsPersonInfo& info, const CAcsPersonPermissionInfo& permission);

    AccessCtrlVisitorBasicInfo* BasicInfo() const { return m_pBasic; }
    AccessCtrlVisitorPermissionInfo* PermissionInfo() const { return m_pPermission; }
    QPushButton* FirstStepButton() const { return m_pBtnFirst; }
    QPushButton* SecondStepButton() const { return m_pBtnSecond; }
    QPushButton* ResetButton() const { return m_pBtnReset; }
    QPushButton* PreviousButton() const { return m_pBtnPre; }
    QPushButton* NextButton() const { return m_pBtnNext; }
    QPushButton* OkButton() const { return m_pBtnOk; }
    QPushButton* CancelButton() const { return m_pBtnCancel; }
    // A save is running on its worker thread.
    bool IsSaving() const { return m_pThread != nullptr; }
    // The result code of the last save (0 after success).
    int LastResult() const { return m_nLastResult; }

public slots:
    void OnPreBtnClicked();
    void OnNextBtnClicked();
    void OnBtnOkClicked();
    void OnCancelBtnClicked();
    void OnRestData();
    void OnCloseWindow() override;
    void reject() override;

private slots:
    void OnSaveFinished();

private:
    void MarkStep(int nStep);

    QFrame* m_pTop = nullptr;
    QPushButton* m_pBtnFirst = nullptr;
    QPushButton* m_pBtnSecond = nullptr;
    QLabel* m_pLabelFirst = nullptr;
    QLabel* m_pLabelSecond = nullptr;
    AccessCtrlVisitorBasicInfo* m_pBasic = nullptr;
    AccessCtrlVisitorPermissionInfo* m_pPermission = nullptr;
    QPushButton* m_pBtnReset = nullptr;
    QPushButton* m_pBtnPre = nullptr;
    QPushButton* m_pBtnNext = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
    VisitorRegisterThread* m_pThread = nullptr;
    int m_nLastResult = 0;
};

// Shows a visitor read-only; "Sign Out" deletes the visitor's person record
// (the passages stay). "Cancel" is the default button: Enter does not sign out.
class AccessctrlVisitorBasicInfoDisplay : public DialogEx
{
    Q_OBJECT
public:
    explicit AccessctrlVisitorBasicInfoDisplay(QWidget* parent = nullptr);
    void SetVisitorInfo(const CAcsPersonInfo& info);
    AccessCtrlVisitorBasicInfo* BasicInfo() const { return m_pBasic; }
    QPushButton* OkButton() const { return m_pBtnOk; }
    QPushButton* CancelButton() const { return m_pBtnCancel; }

public slots:
    void OnBtnOkClicked();
    void OnBtnCancelClicked();

private:
    CAcsPersonInfo m_personInfo;
    AccessCtrlVisitorBasicInfo* m_pBasic = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};
