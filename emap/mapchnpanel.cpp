/*
 * Narrows the inherited device and channel tree to chosen device kinds and channel kinds.
 * SetTypeFilter stores both filters and starts the rebuild; the overridden filter and query
 * methods read them from the members. The service is asked once per channel kind, and the answers
 * are joined in the order of m_lstChnType.
 */
#include "mapchnpanel.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

namespace {

// Video channels are asked with the live and playback abilities.
uint maskOf(CHN_TYPE_E eType)
{
    return eType == CHN_TYPE_VIDEO ? 3u : 0u;
}

} // namespace

// Both filters are empty until SetTypeFilter is called, and until then FilterDevice and
// FilterChannel refuse everything.
MapChnPanel::MapChnPanel(QWidget* parent) : LogicDevicePanel(parent)
{
    InitTree(false, true, true, true);
}

void MapChnPanel::SetTypeFilter(const QSet<int>& setDevType, QList<CHN_TYPE_E>& lstChnType)
{
    // The members must be set before SetChnTypes, since the rebuild reads them. The set passed on
    // has no order; m_lstChnType keeps it.
    m_setDevType = setDevType;
    m_lstChnType = lstChnType;
    QSet<tagChannelType> setType;
    for (CHN_TYPE_E eType : qAsConst(m_lstChnType))
        setType.insert(tagChannelType(eType));
    // Rebuilds from scratch.
    SetChnTypes(setType, 0);
}

void MapChnPanel::BuildTree()
{
    // One video entry is enough: a list that mixes video with other kinds also takes the logical
    // tree.
    if (m_lstChnType.contains(CHN_TYPE_VIDEO))
        LogicDevicePanel::BuildTree();
    else
        DevicePanel::BuildTree();
}

void MapChnPanel::SetDragEnabled(bool b)
{
    InitTree(false, b, b, b);
}

bool MapChnPanel::FilterDevice(const CDeviceBean& oDev, bool& bShowDevNode)
{
    // A device has to pass both tests, the kind here and then the base class's own.
    if (!m_setDevType.contains(oDev.nDevType))
        return false;
    return DevicePanel::FilterDevice(oDev, bShowDevNode);
}

bool MapChnPanel::FilterChannel(const CChannelBean& oChn, QStringList& lstStatusIcon)
{
    // Cleared first, so a refused channel leaves no icons behind from an earlier call.
    lstStatusIcon.clear();
    if (!m_lstChnType.contains(CHN_TYPE_E(oChn.nChnType)))
        return false;
    return DevicePanel::FilterChannel(oChn, lstStatusIcon);
}

void MapChnPanel::GetOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn)
{
    lstChn.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (CHN_TYPE_E eType : qAsConst(m_lstChnType)) {
        std::list<CChannelBean> lstOfType;
        pSvc->OrgGetExtChnList(lOrgId, tagChannelType(eType), maskOf(eType), lstOfType);
        // splice moves the nodes without copying the channels, and leaves lstOfType empty.
        lstChn.splice(lstChn.end(), lstOfType);
    }
}

void MapChnPanel::GetLogicOrgChannels(qint64 lOrgId, std::list<CChannelBean>& lstChn)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (CHN_TYPE_E eType : qAsConst(m_lstChnType)) {
        std::list<CChannelBean> lstOfType;
        pSvc->OrgGetLogicChnList(lOrgId, tagChannelType(eType), maskOf(eType), lstOfType);
        lstChn.splice(lstChn.end(), lstOfType);
    }
}

void MapChnPanel::GetDevChannels(const QSet<qint64>& setDevId, std::map<qint64, std::list<CChannelBean>>& mapChn)
{
    mapChn.clear();
    if (setDevId.isEmpty())
        return;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (CHN_TYPE_E eType : qAsConst(m_lstChnType)) {
        std::map<qint64, std::list<CChannelBean>> mapOfType;
        // A kind that fails is reported to the user, and the loop goes on with the next kind.
        const int nRet = pSvc->DevGetChannelList(setDevId, tagChannelType(eType), maskOf(eType), mapOfType);
        if (nRet != 0)
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet), QString(), -1,
                                                   QString()));
        for (auto& entry : mapOfType) {
            // Creates the device's list at its first kind; later kinds are appended, so a device
            // with video and door channels ends up with one list holding both.
            std::list<CChannelBean>& lstDev = mapChn[entry.first];
            lstDev.splice(lstDev.end(), entry.second);
        }
    }
}
