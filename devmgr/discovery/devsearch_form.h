#pragma once
// The online device list: the devices that answer a discovery, probed again
// every 15 seconds while the list is shown (devices that answer join, those
// that stop answering leave, devices already in the system are marked), a
// keyword filter, and the clicked device handed to the container
// (sigTableCurrentChange). Decoder search (mode 1, the start) lists one
// device sub type; encoder search (mode 0) leaves out the wall decoding
// units and offers "Add", "Add to Group...", an address change and its own
// discovery settings. Discovery answers arrive on a library thread and
// reach the list through a queued signal.

#include "onlinedev_item.h"

#include "framework/waitingdlg.h"
#include "svc/device/beans_device.h"
#include "svc/observer.h"

#include <QList>
#include <QModelIndex>

class CustomIconBtn;
class OnLineDevDelegate;
class OnLineDevModelEx;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class SearchEdit;
class TableViewEx;

// What one probe task runs: the plain discovery (bAuto) or the one over an
// address range (bSection).
struct SendProbeParam
{
    int bAuto = 1;
    int bSection = 0;
    QString strStart;
    QString strEnd;
};

class DevSearchForm : public WaitTaskWidget, public IObserver<CDiscoveryBean>
{
    Q_OBJECT
public:
    enum { kRefreshMs = 15000 };

    explicit DevSearchForm(QWidget* parent = nullptr);
    ~DevSearchForm() override;

    void SetDevSubType(int nSubType);
    int GetDevSubType() const { return m_nDevSubType; }
    void SetSearchMode(int nMode);
    int GetSearchMode() const { return m_nSearchMode; }
    // The first checked row as a device record (completed from what the
    // system stores at its address); a notice when no row is checked.
    void GetSelectedDevice(QList<CDeviceBean>& lstDev, bool& bAdded);
    // "Add", "Refresh" and "Search Config" by permission 32.
    void ApplyRights();
    void ShowList(bool bShow);
    bool IsListVisible() const;

    // Library thread: one discovery answer.
    void Update(CDiscoveryBean* pBean) override;

    // The probe the stored settings of a mode ask for.
    static SendProbeParam ProbeOf(int nMode);
    // The subnet mask proposed for an address: by the class of its first octet.
    static QString ProposedMask(const QString& strIp);

    TableViewEx* Table() const { return m_pTable; }
    OnLineDevModelEx* Model() const { return m_pModel; }
    const QList<COnLineDevItem>& OnlineRows() const { return m_lstOnline; }
    // The answers collected since the last timer tick.
    const QList<COnLineDevItem>& ProbeRows() const { return m_lstProbe; }
    QList<CDiscoveryBean> ShownDevices() const;
    QLabel* InfoLabel() const { return m_pLblInfo; }
    CustomIconBtn* AddButton() const { return m_pBtnAdd; }
    CustomIconBtn* RefreshButton() const { return m_pBtnRefresh; }
    CustomIconBtn* ConfigButton() const { return m_pBtnConfig; }
    QMenu* AddMenu() const { return m_pAddMenu; }
    QAction* WebAction() const { return m_pWebAction; }
    QTimer* RefreshTimer() const { return m_pRefreshTimer; }
    SearchEdit* KeywordBox() const { return m_pKeyword; }

signals:
    void updateDate_sig(CDiscoveryBean oBean);
    void sigTableCurrentChange(QList<CDeviceBean>& oList, bool bAdded);
    void click_title();

public slots:
    void on_btnRefresh_clicked();
    void onLineDevUpdate_slot(CDiscoveryBean oBean);
    void mouseEnterOnlineView(QModelIndex index);
    void onOnlineTableViewHeaderClicked(int column);
    void show_OnlineViewContextMenu(QPoint pos);
    void onLineDevFilter(QString str);
    void doEditNetworkAddress();
    void doBrowseWebPage();
    void addToDefaultGroup_slot();
    void addToGroup_slot();
    void OnTimeOut();
    void on_btnConfig_clicked();
    void slot_tooltip(QModelIndex index);

protected:
    bool eventFilter(QObject* pObj, QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    // The context menu; the test seam runs it without blocking.
    virtual void RunMenu(QMenu* pMenu, const QPoint& ptGlobal);

private:
    void StartProbe();
    static void ProbeTask(void* lpParam);
    void UpdateTitle();
    void RefreshAdded();
    bool IsAddedDevice(const std::string& strIp, int nPort) const;

    bool m_bShown = false;
    bool m_bFirstProbe = false;
    int m_nSearchMode = 1;
    int m_nDevSubType = DEV_SUBTYPE_DECODER;
    OnLineDevModelEx* m_pModel = nullptr;
    OnLineDevDelegate* m_pDelegate = nullptr;
    QList<COnLineDevItem> m_lstOnline;
    QList<COnLineDevItem> m_lstProbe;
    QAction* m_pWebAction = nullptr;
    QAction* m_pEditAddrAction = nullptr;
    QTimer* m_pRefreshTimer = nullptr;
    QFrame* m_pToolPanel = nullptr;
    QLabel* m_pLblInfo = nullptr;
    CustomIconBtn* m_pBtnAdd = nullptr;
    CustomIconBtn* m_pBtnRefresh = nullptr;
    CustomIconBtn* m_pBtnConfig = nullptr;
    QMenu* m_pAddMenu = nullptr;
    SearchEdit* m_pKeyword = nullptr;
    TableViewEx* m_pTable = nullptr;
};
