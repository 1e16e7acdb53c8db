#pragma once
// How a visitor's permissions reached the doors: the visitor's groups on the
// left; for the group clicked, one row per door with its device and the
// delivery state (succeeded, configuring, or failed with the reason).

#include "framework/dialogex.h"
#include "svc/access/beans_access.h"

#include <QModelIndex>

class CommonPageControlWdt;
class CustomTableWdt;
class QPushButton;
class SearchEdit;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class AccessCtrlVisPerStaDisplay : public DialogEx
{
    Q_OBJECT
public:
    enum { kGroupNode = 20 };
    explicit AccessCtrlVisPerStaDisplay(QWidget* parent = nullptr);
    ~AccessCtrlVisPerStaDisplay() override;

    // The visitor's groups listed, the first one current and searched. A
    // visitor without groups asks the service for nothing.
    void SetPermission(qint64 lVisitorId, const CAcsPersonPermissionInfo& permission);

    // The state text, the style property and (failures only) the reason.
    static QString StatusText(int nStatus);
    static QString StatusProperty(int nStatus);
    static QString FailureReason(int nStatus);

    qint64 CurrentGroup() const { return m_lGroupId; }
    bool HasGroup() const { return m_bHasGroup; }
    CustomTableWdt* Table() const { return m_pTable; }
    CommonPageControlWdt* PageBar() const { return m_pPageBar; }
    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* Tree() const { return m_pTree; }
    QPushButton* OkButton() const { return m_pBtnOk; }
    const CAlarmQueryCond& QueryCond() const { return m_queryCond; }

public slots:
    void slotBtnOkClicked();
    void slotFilter(QString str);
    void slotLeftButtonClick(long lBtnId, QModelIndex& index);
    void slotPageChangeSearch(quint32 ulStartNum, quint32 ulPageNumber);

private:
    void NewSearch();
    void Query();
    void ClearTable();
    void FillTable(const std::list<CAcsVisitorPermissionStatus>& lst);

    TreeViewEx* m_pTree = nullptr;
    TreeModel* m_pModel = nullptr;
    TreeItemDelegate* m_pDelegate = nullptr;
    SearchEdit* m_pSearch = nullptr;
    CustomTableWdt* m_pTable = nullptr;
    CommonPageControlWdt* m_pPageBar = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    CAlarmQueryCond m_queryCond;
    qint64 m_lVisitorId = 0;
    qint64 m_lGroupId = 0;
    bool m_bHasGroup = false;
};
