#pragma once
// "Group Management": maintains the organisation groups that gather
// channels (type 2) or operator walls (type 8, KVM groups) and fills them.
// The source tree on the left lists what can be filed (devices with their
// channels, or the operator walls), the group tree on the right the groups
// with their members and row buttons. Every change goes to the service at
// once; both trees are rebuilt from the service's notices (codes 34 and
// 35), a burst of them once, 500 ms after the last.

#include "groups/group_org_ops.h"
#include "framework/dialogex.h"
#include "svc/device/beans_device.h"
#include "svc/wall/beans_wall.h"
#include "svc/observer.h"

#include <QSet>
#include <list>

class QLabel;
class QModelIndex;
class QPushButton;
class QTimer;
class SearchEdit;
class TreeItem;
class TreeModel;
class TreeViewEx;

class GroupTkImport : public DialogEx, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum
    {
        kOrgTypeChannel = GroupOrgOps::kOrgTypeChannel,
        kOrgTypeKvm = GroupOrgOps::kOrgTypeKvm,
        kMaxLevel = GroupOrgOps::kMaxLevel,
        kLastDefaultOrgId = GroupOrgOps::kLastDefaultOrgId,
        kRefreshDelayMs = 500
    };

    GroupTkImport(QWidget* parent, int orgType);
    ~GroupTkImport() override;

    void Update(CEventBean* pEvent) override;

    int GetOrgType() const { return m_nOrgType; }
    TreeModel* EncModel() const { return m_pEncModel; }
    TreeModel* GroupModel() const { return m_pGroupModel; }
    TreeViewEx* EncTree() const { return m_pEncTree; }
    TreeViewEx* GroupTree() const { return m_pGroupTree; }
    // Both trees refilled so far (construction counts once).
    int RefillCount() const { return m_nRefills; }

    // The display name of a type-2 group.
    static QString GetOrgName(const COrgBean& org);

signals:
    void report_event();

private slots:
    void on_btnAddOrg_clicked();
    void on_btnImportAll_clicked();
    void on_btnImportSel_clicked();
    void OnMouseOverTreeButton(int nBtn);
    void onFilterEnc(QString str);
    void onFilterGroup(QString str);
    void on_pushTreeItemButton(long nBtn, QModelIndex& index);
    void OnReportEvent();
    void OnRefresh();

private:
    void BuildForm();
    void InitEncTree();
    void InitGroupTree();
    void BuildGroupTree();
    void InitWallTree();
    void InitKvmGroupTree();
    // nDepth: the level of org; nothing below level kMaxLevel is read, so
    // a parent cycle in the service's answers ends there.
    TreeItem* AddOrgNode(const COrgBean& org, TreeItem* pParent, int& nOnline, int& nTotal, int nDepth = 1);
    TreeItem* AddChnNode(const CChannelBean& channel, TreeItem* pParent, qint64 lGroupId);
    TreeItem* AddKvmOrgNode(const COrgBean& org, TreeItem* pParent, TreeModel* pModel, int nDepth = 1);
    TreeItem* AddKvmWallNode(const CVideoWallInfo& wall, TreeItem* pParent, TreeModel* pModel);
    void GetOrgChannels(qint64 orgId, std::list<CChannelBean>& channels);
    void SetOrgButtons(const COrgBean& org, TreeItem& item);
    // Appends the folder row of org, named strText, with its buttons.
    TreeItem* AppendOrgItem(const COrgBean& org, const QString& strText, TreeItem* pParent, TreeModel* pModel);
    // The signal sources of an organisation, each channel once per category.
    void AppendSignalSources(qint64 orgId, TreeItem* pParent, QSet<qint64>& setListed);
    void ImportChannels(QSet<qint64>& ids);
    // The group a row stands for: the row itself, or the group of a member row.
    TreeItem* GroupOfRow(TreeItem* pItem) const;
    bool MayEdit();
    void ReportFailure(int nRet);
    void ReapplyFilters();

    TreeModel* m_pEncModel = nullptr;
    TreeModel* m_pGroupModel = nullptr;
    int m_nOrgType = kOrgTypeChannel;
    TreeViewEx* m_pEncTree = nullptr;
    TreeViewEx* m_pGroupTree = nullptr;
    SearchEdit* m_pEncFilter = nullptr;
    SearchEdit* m_pGroupFilter = nullptr;
    QPushButton* m_pBtnImportSel = nullptr;
    QPushButton* m_pBtnImportAll = nullptr;
    QPushButton* m_pBtnAddOrg = nullptr;
    QTimer* m_pRefreshTimer = nullptr;
    // The first failure of a refill, shown once when the refill ends.
    int m_nRefillFailure = 0;
    bool m_bRefilling = false;
    int m_nRefills = 0;
    bool m_bMayEdit = true;
};
