#pragma once
// The panel of the five custom member attributes: one row each, with an
// Edit button (rename) and an Enable or Disable button. Reloads on the
// service's attribute notice (89) and when the member page is reset.

#include "svc/core/beans_core.h"
#include "svc/observer.h"

#include <QModelIndex>
#include <QWidget>

class CustomTreeModel;
class TreeItemDelegate;
class TreeViewEx;

class FaceCustomProperty : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum { BTN_EDIT = 0, BTN_ENABLE = 1, BTN_DISABLE = 2 };

    explicit FaceCustomProperty(QWidget* parent = nullptr);
    ~FaceCustomProperty() override;

    void Refresh();
    void Update(CEventBean* pEvent) override;

    CustomTreeModel* Model() const { return m_pModel; }
    TreeViewEx* View() const { return m_pTree; }

signals:
    void report_event(const CEventBean& oEvent);

public slots:
    void OnReportEvent(const CEventBean& oEvent);
    void on_pushTreeItemButton(long nBtn, QModelIndex& index);
    void OnMouseOverTreeButton(int nBtn);

private:
    void LoadProperties();

    TreeViewEx* m_pTree = nullptr;
    CustomTreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
};
