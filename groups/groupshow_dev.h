#pragma once
// The channel table of the channel-group page: the channels filed under one
// channel group with their device's address and state, a keyword filter,
// check boxes, rename, removal from the group, the import dialog and the
// channel configuration. It reloads its group 500 ms after the last of a
// burst of channel notices.

#include "svc/device/beans_device.h"
#include "svc/observer.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>

class CustomIconBtn;
class GroupDevModelEx;
class QAction;
class QTimer;
class SearchEdit;
class TableViewEx;

class GroupShowDev : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    enum
    {
        kRefreshDelayMs = 500
    };

    explicit GroupShowDev(QWidget* parent = nullptr);
    ~GroupShowDev() override;

    void Update(CEventBean* pEvent) override;

    void InitMenu();
    void GetLogicOrgChannels(ORG_ID lOrgId, std::list<CChannelBean>& lstChn);

    GroupDevModelEx* Model() const { return m_pModel; }
    TableViewEx* View() const { return m_pView; }
    SearchEdit* SearchBox() const { return m_pSearch; }
    const QList<CChannelBean>& Channels() const { return m_lstChannel; }
    ORG_ID OrgId() const { return m_lOrgId; }
    int LoadCount() const { return m_nLoads; }

signals:
    void report_event(const CEventBean& oEvent);
    // "Configuration" with one online channel checked.
    void config_channel(CHN_ID lChnId);

public slots:
    void showCamera(ORG_ID lOrgId);

private slots:
    void on_oGroupConfigBtn_clicked();
    void on_oGroupAddBtn_clicked();
    void mouseEnterGroupDevView(QModelIndex index);
    void onGroupTableViewHeaderClicked(int nSection);
    void on_oGroupModifyBtn_clicked();
    void on_oGroupDelBtn_clicked();
    void onFilter(QString str);
    void showGroupViewContextMenu();
    void on_remoteCfg();
    void OnEventReport(const CEventBean& oEvent);
    void on_oGroupTableView_doubleClicked(QModelIndex index);
    void OnRefreshAllCamera();

private:
    GroupDevModelEx* m_pModel = nullptr;
    QList<CChannelBean> m_lstChannel;
    QAction* m_pActConfig = nullptr;
    ORG_ID m_lOrgId = 1;
    QTimer* m_pRefreshTimer = nullptr;
    TableViewEx* m_pView = nullptr;
    SearchEdit* m_pSearch = nullptr;
    CustomIconBtn* m_pBtnAdd = nullptr;
    CustomIconBtn* m_pBtnModify = nullptr;
    CustomIconBtn* m_pBtnDel = nullptr;
    CustomIconBtn* m_pBtnConfig = nullptr;
    int m_nLoads = 0;
};
