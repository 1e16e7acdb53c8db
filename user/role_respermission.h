#pragma once
// The "Resource Permission" tab of the role editor: every input-node
// channel, camera, video wall and operator wall in a checkable tree on the
// left, the role's selection in a second tree on the right (moved with two
// shuttle buttons), the level of input-node channels, and the three
// resource maps of a role collected from the selection.

#include "svc/core/beans_core.h"
#include "svc/session/beans_session.h"
#include "svc/observer.h"

#include <QWidget>

class CustomIconBtn;
class QComboBox;
class SearchEdit;
class TreeItem;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class CRoleResPermission : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit CRoleResPermission(QWidget* parent = nullptr);
    ~CRoleResPermission() override;

    void SetRoleBean(CRoleBean role);
    // Overwrites *out with the tab's record: every resource of the tree with
    // its level (0 when not selected).
    void GetRoleBean(CRoleBean* out);
    void SetEditable(bool bEditable);
    void Update(CEventBean* pEvent) override;

    TreeModel* ResModel() const { return m_pResModel; }
    TreeModel* SelModel() const { return m_pSelModel; }
    QComboBox* LevelCombo() const { return m_pLevel; }

signals:
    void report_event();

private slots:
    void OnReportEvent();
    void on_btnImport_clicked();
    void on_btnExport_clicked();
    void on_btnClear_clicked();
    void onFilterResResource(QString str);
    void onFilterSelResource(QString str);

private:
    void BuildResourceTree();
    TreeItem* AddToSelected(TreeItem* pItem);

    TreeViewEx* m_pTreeRes = nullptr;
    TreeViewEx* m_pTreeSel = nullptr;
    SearchEdit* m_pSearchRes = nullptr;
    SearchEdit* m_pSearchSel = nullptr;
    QComboBox* m_pLevel = nullptr;
    CustomIconBtn* m_pBtnImport = nullptr;
    CustomIconBtn* m_pBtnExport = nullptr;
    CustomIconBtn* m_pBtnClear = nullptr;
    TreeModel* m_pResModel = nullptr;
    TreeModel* m_pSelModel = nullptr;
    TreeItemDelegate* m_pResDelegate = nullptr;
    TreeItemDelegate* m_pSelDelegate = nullptr;
    CRoleBean m_roleBean;
};
