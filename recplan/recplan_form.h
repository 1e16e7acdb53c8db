#pragma once
// The recording schedule page (page 22): the camera tree on the left, the
// selected camera's local recording plan on the right, saved to the camera
// and copied to other cameras. Leaving a changed plan asks first.

#include "framework/pageform.h"
#include "svc/recplan/beans_recplan.h"

class QLabel;
class QProgressBar;
class QPushButton;
class CustomCheck;
class RecPlanChnPanel;
class RecPlanCopyWatch;
class RecPlanEdit;
struct RecPlanCopyResult;

class RecPlanForm : public PageForm
{
    Q_OBJECT
public:
    explicit RecPlanForm(QWidget* parent = nullptr);
    ~RecPlanForm() override;

    // Restored for a (new) session: a previous user's unsaved edits are
    // dropped, not offered for saving under this session, and the copies
    // the previous user started are no longer followed.
    void InitPage() override;

    qint64 CurrentCamera() const { return m_lChnId; }
    RecPlanChnPanel* Tree() const { return m_pTree; }
    RecPlanEdit* Editor() const { return m_pEdit; }
    const CLocalRecordPlanBean& LoadedPlan() const { return m_oPlan; }
    RecPlanCopyWatch* CopyWatch() const { return m_pCopyWatch; }
    // The copy line under the editor: progress while copies run, then the
    // last copy's result.
    QString CopyStatusText() const;

    // Loads a camera (-1: none); bAsk offers to save a changed plan first.
    // False when the operator's save failed: the page stays on its camera
    // with the edits.
    bool LoadCamera(qint64 lChnId, bool bAsk = true);

public slots:
    void OnSelChanged();
    void on_openCheckBox_clicked();
    void on_localStorageBtn_clicked();
    void on_oLocalSaveBtn_clicked();
    void on_oLocalCopyBtn_clicked();
    void OnCopyProgress(int nDone, int nTotal);
    void OnCopyFinished(const RecPlanCopyResult& oResult);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EnableControls(bool bEnable);
    // Save, the plan's switch and Copy To, as the user's rights allow.
    void EnableSaveRow();
    // False when the operator chose to save and the save failed.
    bool AskSaveChanges();
    bool IsChanged();
    void ShowError(int nCode);

    CLocalRecordPlanBean m_oPlan;
    CLocalRecordPlanBean m_oEditPlan;
    qint64 m_lChnId = -1;
    qint64 m_lDevId = -1;

    RecPlanChnPanel* m_pTree = nullptr;
    CustomCheck* m_pOpenCheck = nullptr;
    QPushButton* m_pStorageBtn = nullptr;
    RecPlanEdit* m_pEdit = nullptr;
    QPushButton* m_pSaveBtn = nullptr;
    QPushButton* m_pCopyBtn = nullptr;
    QLabel* m_pCopyStatus = nullptr;
    QProgressBar* m_pCopyProgress = nullptr;
    RecPlanCopyWatch* m_pCopyWatch = nullptr;
};
