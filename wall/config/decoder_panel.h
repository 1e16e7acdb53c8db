#pragma once
// The decoder output tree beside the wall editor's grid: the output devices
// that suit the edited wall's kind, each with the outputs that can show the
// wall's output resolution, marked when bound. Outputs are dragged from it
// onto the grid's screens. For RXC-unit walls a combo box above the tree
// picks the unit (or all splicing nodes); the other kinds get a keyword box.
//
// Reads everything from the service; reloads on the service's decoder
// notices (coalesced: one reload per burst) and, when the grid's bindings or
// the resolution change, refreshes. A reload or refresh asked for while the
// tree's own drag runs waits until the drag has ended.

#include "svc/device/beans_device.h"
#include "svc/encode/beans_encode.h"
#include "svc/wall/beans_wall.h"
#include "svc/observer.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>
#include <list>
#include <map>

class TreeItem;
class TreeModel;
class TreeViewEx;
class QComboBox;

namespace Ui {
class DecoderPanel;
}

class DecoderPanel : public QWidget, public IObserver<CEventBean>
{
    Q_OBJECT

public:
    // The outputs of one group of a device: outputs whose names share the
    // part before the first "_" (carried under the part after it).
    struct CChannelBeanInfo
    {
        std::list<CChannelBean> lstChannel;
        QString strName;
    };

    explicit DecoderPanel(QWidget* parent = nullptr);
    ~DecoderPanel() override;

    // Service notices (library thread): codes 40 and 41 of group 2 ask for
    // one reload on the GUI thread (update_signal).
    void Update(CEventBean* pData) override;

    // Groups outputs by name when the capability offers the output-locating
    // kind (29): on when its nOsdSupport is not 0. Takes effect at the next build.
    void SetOsdCapability(tagOsdCapabilities cap);
    // Outputs that list the format (29: any output that lists one); refreshes.
    void SetResolution(int nFormat);
    // Outputs whose size limits admit the size; refreshes. The rate is kept.
    void SetCustomResolution(unsigned nWidth, unsigned nHeight, int nFrameRate);
    void SetCustomResolution(const tagVideoModeInfo& mode);
    // Wall kind (tagVideoWallType) and whether units at their wall limit are
    // left out of the unit combo; reloads the devices and rebuilds.
    void SetWallType(int nWallType, bool bCheckWallNum);
    // Edited RXC-unit wall: shows that unit's tree (-1: the splicing nodes)
    // and locks the combo. Emits nothing.
    void SetDevice(DEV_ID lDevId);
    // Appends the ids of the shown output nodes, in tree order.
    void GetShownChannelIds(std::list<CHN_ID>& lstChnId) const;
    // How many shown outputs get_decchn_status does not report bound.
    int GetFreeChannelCount();

    // Keyword filter; kept across rebuilds until the keyword box changes.
    // (Connected by pointer; not a slot so that the form's automatic
    // connection by name leaves it alone.)
    void on_Filter(QString str);

    // For the editor and tests.
    TreeModel* GetModel() const { return m_pModel; }
    TreeViewEx* GetTreeView() const;
    QComboBox* GetDeviceCombo() const;
    int GetWallType() const { return m_nWallType; }
    // The unit whose tree an RXC-unit wall shows (-1 splicing nodes, 0 none).
    DEV_ID GetShownDevice() const { return m_lShownDev; }

signals:
    void update_signal();
    void rxc_changed(DEV_ID lDevId);
    // Answered synchronously (direct connection): 1 when the output is bound.
    void get_decchn_status(CHN_ID lChnId, qint32& nStatus);

public slots:
    // The grid's bindings changed: refresh, keeping the tree's state.
    void OnChnStatusChanged();
    // The unit combo's activated(int).
    void OnRxcChanged(int nIndex);
    // Queued answer to update_signal: reload devices and tree.
    void OnUpdate();

private slots:
    void OnDragFinished();

private:
    enum PendingWork {
        kPendingNone = 0,
        kPendingRefresh = 1,
        kPendingReload = 2
    };

    void LoadDevices();
    void Refresh(bool bKeepState);
    void BuildTree(bool bKeepState);
    void RefreshTree(DEV_ID lDevId, bool bKeepState);
    // Rebuilds the tree from the devices that pass the test.
    void ReloadTree(const std::function<bool(const CDeviceBean&)>& admit, bool bKeepState);
    bool AdmitForWall(const CDeviceBean& oDev) const;
    void AddDeviceNode(CDeviceBean oDev, std::list<CChannelBean>& lstChn);
    TreeItem* AddDevItem(const CDeviceBean& oDev, TreeItem* pParent, int nNodeType);
    void AddChnItem(const CChannelBean& oChn, TreeItem* pParent);
    void GroupChannels(const QString& strDevName, std::list<CChannelBean> lstChn);
    void GetGroupChannels(const QString& strName, std::list<CChannelBean>& lstChn) const;
    void FillDeviceCombo(bool bCheckWallNum);
    // Whether the unit combo's current entry is the splicing nodes.
    bool SplicingNodesChosen() const;
    // While the tree's drag runs: remembers the work and answers true.
    bool DeferWhileDragging(PendingWork eWork);

    Ui::DecoderPanel* ui = nullptr;
    TreeModel* m_pModel = nullptr;

    int m_nWallType = 0;
    bool m_bCheckWallNum = true;
    int m_nFormat = VIDEO_FMT_NONE;
    bool m_bCustom = false;
    unsigned int m_nCustomWidth = 0;
    unsigned int m_nCustomHeight = 0;
    int m_nCustomRate = 0;
    std::map<qint64, CDeviceBean> m_mapDevice;
    QString m_strFilter;
    std::list<CChnOutCapInfo> m_lstOutCap;
    QStringList m_lstGroupName;
    CChannelBeanInfo m_oGroup;
    std::list<CChannelBeanInfo> m_lstGroup;
    qint64 m_lGroupId = 0;
    bool m_bGroupOutputs = false;

    // RXC-unit walls: the unit shown (-1 splicing nodes, 0 none chosen yet).
    DEV_ID m_lShownDev = 0;
    // SetDevice locked the unit (an edited wall).
    bool m_bDeviceFixed = false;
    // One update_signal per burst of notices.
    std::atomic<bool> m_bUpdatePending{false};
    int m_nPendingWork = kPendingNone;
};
