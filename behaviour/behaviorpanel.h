#pragma once
// The channel panel of the behaviour search: the devices that can analyse
// behaviour in a combo box and the selected device with its analysing
// channels in a check-box tree. It follows the device and channel notices
// with one reload 500 ms after the first notice of a burst; the selected
// device stays selected across reloads (by id, by name when the id is gone).

#include "svc/device/beans_device.h"
#include "svc/observer.h"

#include <QList>
#include <QWidget>

#include <list>
#include <map>
#include <string>

class QComboBox;
class TreeItem;
class TreeModel;
class TreeViewEx;

class BehaviorPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT
public:
    explicit BehaviorPanel(QWidget* parent = nullptr);
    ~BehaviorPanel() override;

    void ReloadDevices();
    // The ids of the checked channels in tree order; true when any.
    bool GetCheckedChannels(QList<qint64>& lstChn);
    bool GetSelDevName(std::string& strName);
    // The selected device's connection state (1 online), 2004 with none.
    int GetSelDevState();
    qint64 GetSelDevId() const { return m_lDevId; }

    QComboBox* DeviceBox() const { return m_pCbxDevice; }
    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* Tree() const { return m_pTree; }
    int ReloadCount() const { return m_nReloads; }

    void Update(CEventBean* pEvent) override;

signals:
    void refresh_list();

public slots:
    void OnVCAChanged(int index);
    void OnRefreshDevList();
    void OnRefreshTree();

protected:
    // The service's answers; tests give their own.
    virtual int QueryDevices(QList<CDeviceBean>& lstDev);
    virtual int QueryChannels(qint64 lDevId, std::list<CChannelBean>& lstChn);

private:
    void LoadDevices();
    void FillDeviceCombo();
    void BuildChannelTree(qint64 lDevId, bool bKeepState);
    TreeItem* AppendDeviceNode(const CDeviceBean& dev, TreeItem* pParent);
    TreeItem* AppendChannelNode(const CChannelBean& chn, TreeItem* pParent);

    QComboBox* m_pCbxDevice = nullptr;
    TreeViewEx* m_pTree = nullptr;
    std::map<qint64, CDeviceBean> m_mapDevice;
    std::string m_strDevName;
    qint64 m_lDevId = 0;
    std::list<CChannelBean> m_lstChannel;
    TreeModel* m_pModel = nullptr;
    bool m_bRefreshPending = false;
    int m_nReloads = 0;
};
