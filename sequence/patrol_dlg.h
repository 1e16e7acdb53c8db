#pragma once
// Adds or edits one sequence: name, interval, remarks and the channel
// steps picked from the camera tree. OK stores it through the service and
// closes; a refused save stays open with the operator's input.

#include "framework/dialogex.h"
#include "svc/sequence/beans_sequence.h"
#include "svc/wall/beans_wall.h"

class CustomEdit;
class MulitLineEdit;
class PatrolChnPanel;
class PatrolList;
class QFrame;
class QPushButton;

class PatrolDlg : public DialogEx
{
    Q_OBJECT
public:
    // pBean null: add a new sequence.
    explicit PatrolDlg(const CPatrolBean* pBean, QWidget* parent = nullptr);
    ~PatrolDlg() override;

    // The form, for the owners' tests.
    CustomEdit* NameEdit() const { return oNameEdit; }
    CustomEdit* IntervalEdit() const { return oInterval; }
    MulitLineEdit* DescEdit() const { return oDescEdit; }
    PatrolList* List() const { return oList; }
    PatrolChnPanel* ChnPanel() const { return oChn; }
    const CPatrolBean& PatrolInfo() const { return m_patrolInfo; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnAdd_clicked();
    void on_DbClickTreeItemButton(CHN_ID lChnId);

private:
    void ShowPatrolInfo();
    bool SavePatrolInfo();
    bool CheckStream();

    CustomEdit* oNameEdit = nullptr;
    CustomEdit* oInterval = nullptr;
    MulitLineEdit* oDescEdit = nullptr;
    PatrolChnPanel* oChn = nullptr;
    PatrolList* oList = nullptr;
    QFrame* frame = nullptr;
    QFrame* frame_2 = nullptr;
    QPushButton* btnVideoChannel = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    bool m_bAdd = true;
    CPatrolBean m_patrolInfo;
    CRXCCapability m_capability;
};
