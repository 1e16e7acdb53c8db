#pragma once
// "Visitor Config" of page 16: the permission groups and the blacklist as
// inner tabs, each reloaded when the service reports a change of it (group
// 16: code 86 the groups, 87 the blacklist).

#include "svc/core/beans_core.h"
#include "svc/observer.h"

#include <QWidget>

class AccessctrlBlackListInfo;
class AccessctrlPermissionGroupInfo;
class QTabWidget;

class AccessctrlVisitorCfg : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit AccessctrlVisitorCfg(QWidget* parent = nullptr);
    ~AccessctrlVisitorCfg() override;
    // Library thread: hands a copy of the notice to the GUI thread.
    void Update(CEventBean* pEvent) override;
    // Inner lists reloaded, keywords cleared, first inner tab current.
    void ResetData();
    AccessctrlPermissionGroupInfo* Groups() const { return m_pGroups; }
    AccessctrlBlackListInfo* BlackList() const { return m_pBlackList; }
    QTabWidget* Tabs() const { return m_pTabs; }

signals:
    void report_event(const CEventBean& oEvent);

public slots:
    void OnReportEvent(const CEventBean& oEvent);

private:
    QTabWidget* m_pTabs = nullptr;
    AccessctrlPermissionGroupInfo* m_pGroups = nullptr;
    AccessctrlBlackListInfo* m_pBlackList = nullptr;
};
