#pragma once
// A visitor's permissions: the validity period and the installation's
// permission groups as check boxes (the second step of the registration
// wizard), and the dialog that shows a visitor's permissions.

#include "framework/dialogex.h"
#include "svc/access/beans_access.h"
#include "svc/observer.h"

#include <QWidget>

class CommonDateTimeEdit;
class QFrame;
class QLineEdit;
class QPushButton;
class SearchEdit;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

// The group list follows the service's group notice (group 16, code 86).
class AccessCtrlVisitorPermissionInfo : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum { kGroupNode = 20 };
    explicit AccessCtrlVisitorPermissionInfo(QWidget* parent = nullptr);
    ~AccessCtrlVisitorPermissionInfo() override;

    void SetName(const QString& strName);
    // Validity and exactly the record's groups checked.
    void SetPermission(const CAcsPersonPermissionInfo& permission);
    // Writes the validity and appends the checked groups (hidden ones too).
    void GetPermission(CAcsPersonPermissionInfo& permission) const;
    // Start before end, then at least one group; shows the reason.
    bool CheckValid();
    void ResetData();
    void SetReadOnly();
    // Reloads the group list, the checks kept by id.
    void ReloadGroups();
    // Library thread: hands a copy of the notice to the GUI thread.
    void Update(CEventBean* pEvent) override;

    CommonDateTimeEdit* BeginEdit() const { return m_pBegin; }
    CommonDateTimeEdit* EndEdit() const { return m_pEnd; }
    QLineEdit* NameEdit() const { return m_pName; }
    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* Tree() const { return m_pTree; }
    SearchEdit* Search() const { return m_pSearch; }
    QFrame* TopFrame() const { return m_pTop; }

signals:
    void report_event(const CEventBean& oEvent);

public slots:
    void on_Filter(QString str);
    void OnReportEvent(const CEventBean& oEvent);

private:
    void SetDefaultValidity();

    QFrame* m_pTop = nullptr;
    QLineEdit* m_pName = nullptr;
    CommonDateTimeEdit* m_pBegin = nullptr;
    CommonDateTimeEdit* m_pEnd = nullptr;
    SearchEdit* m_pSearch = nullptr;
    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
};

class AccessCtrlVisitorPermissionDisplay : public DialogEx
{
    Q_OBJECT
public:
    explicit AccessCtrlVisitorPermissionDisplay(QWidget* parent = nullptr);
    void SetName(const QString& strName);
    void SetPermission(const CAcsPersonPermissionInfo& permission);
    AccessCtrlVisitorPermissionInfo* PermissionInfo() const { return m_pInfo; }
    QPushButton* OkButton() const { return m_pBtnOk; }

public slots:
    void OnBtnOkClicked();

private:
    AccessCtrlVisitorPermissionInfo* m_pInfo = nullptr;
    QPushButton* m_pBtnOk = nullptr;
};
