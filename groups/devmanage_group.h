#pragma once
// The channel-group tree of the device management page: the channel groups
// (organisations of type 2) with their sub-groups, and buttons to add a
// group under the chosen one, rename it and delete it with everything below
// it. A click on a group reports its id. The tree follows the service's
// organisation and channel notices, a burst of them once.

#include "svc/device/beans_device.h"
#include "svc/observer.h"

#include <QWidget>

class CustomIconBtn;
class QModelIndex;
class QTimer;
class TreeItem;
class TreeModel;
class TreeViewEx;

class DevManageGroup : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum
    {
        kRefreshDelayMs = 500
    };

    explicit DevManageGroup(QWidget* parent = nullptr);
    ~DevManageGroup() override;

    void Update(CEventBean* pEvent) override;

    // Add, edit and delete follow permission 32; then the tree is read again.
    void UpdatePermission();

    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* Tree() const { return m_pTree; }
    CustomIconBtn* AddButton() const { return m_pBtnAdd; }
    CustomIconBtn* EditButton() const { return m_pBtnEdit; }
    CustomIconBtn* DeleteButton() const { return m_pBtnDel; }
    // The group last clicked, -1 before any.
    qint64 CurrentGroup() const { return m_lCurrent; }

signals:
    void sendGroupId(ORG_ID lOrgId);
    void report_event();

private slots:
    void OnItemClicked(long nBtn, QModelIndex& index);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void LoadTree();

private:
    void AddGroupNode(const COrgBean& org, TreeItem* pParent, int nDepth);
    void UpdateButtons();

    TreeModel* m_pModel = nullptr;
    TreeViewEx* m_pTree = nullptr;
    CustomIconBtn* m_pBtnAdd = nullptr;
    CustomIconBtn* m_pBtnEdit = nullptr;
    CustomIconBtn* m_pBtnDel = nullptr;
    QTimer* m_pRefreshTimer = nullptr;
    bool m_bMayEdit = false;
    qint64 m_lCurrent = -1;
};
