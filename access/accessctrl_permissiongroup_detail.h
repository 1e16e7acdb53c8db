#pragma once
// The permission group editor: name, time template and doors, moved between
// two door pickers (the doors not chosen on the left, the group's on the
// right); "Copy From" takes the doors of another group. Group ids stay
// 64-bit; the service calls run on a worker thread.

#include "framework/dialogex.h"
#include "svc/access/beans_access.h"

class AccessCtrlPermissionGroupPanel;
class CustomCheck;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class AccessctrlPermissionGroupDetail : public DialogEx
{
    Q_OBJECT
public:
    enum { kMaxName = 64 };
    explicit AccessctrlPermissionGroupDetail(QWidget* parent = nullptr);
    // Edit mode for the group: its name, template (none current when no
    // entry has its id) and doors.
    void SetGroupInfo(const CAcsPermissionGroupInfo& info);

    qint64 EditId() const { return m_lEditId; }
    QLineEdit* NameEdit() const { return lineEditName; }
    QComboBox* TemplateBox() const { return comboBoxTemplate; }
    QComboBox* GroupBox() const { return comboBoxGroup; }
    CustomCheck* CopyCheck() const { return checkGroup; }
    AccessCtrlPermissionGroupPanel* LeftPanel() const { return oChnLeft; }
    AccessCtrlPermissionGroupPanel* RightPanel() const { return oChnRight; }
    QPushButton* AddButton() const { return btnAdd; }
    QPushButton* DelButton() const { return btnDel; }
    QPushButton* OkButton() const { return btnOk; }

public slots:
    void OnReuseTemplateCheck(bool bChecked);
    void slotGroupCurrentIndexChanged(int index);
    void OnBtnAddChns();
    void OnBtnDelChns();
    void OnBtnOkClicked();
    void OnBtnCancelClicked();

private:
    void BuildForm();
    // Moves the checked doors of pFrom into (bAdd) or out of the chosen set.
    void MoveChecked(AccessCtrlPermissionGroupPanel* pFrom, bool bAdd);
    void RefreshPanels();

    QLabel* labelStar = nullptr;
    QLabel* labelName = nullptr;
    QLineEdit* lineEditName = nullptr;
    CustomCheck* checkGroup = nullptr;
    QComboBox* comboBoxGroup = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* comboBoxTemplate = nullptr;
    AccessCtrlPermissionGroupPanel* oChnLeft = nullptr;
    AccessCtrlPermissionGroupPanel* oChnRight = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDel = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    qint64 m_lEditId = 0;
};
