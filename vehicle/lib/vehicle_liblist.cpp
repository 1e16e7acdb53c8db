#include "vehicle/lib/vehicle_liblist.h"

#include "recognition/common/face_libdlg.h"
#include "recognition/common/face_notice.h"
#include "svc/servicemanager.h"
#include "svc/vehicle/beans_vehicle.h"
#include "trees/treeitem.h"

#include <QTimer>

namespace {

const char* const kButtonTips[4] = {QT_TRANSLATE_NOOP("VehicleLibList", "Edit"),
                                    QT_TRANSLATE_NOOP("VehicleLibList", "New Library"),
                                    QT_TRANSLATE_NOOP("VehicleLibList", "Clear All"),
                                    QT_TRANSLATE_NOOP("VehicleLibList", "Delete")};

} // namespace

VehicleLibList::VehicleLibList(QWidget* parent)
    : LibTreeList(QStringLiteral("VehicleLibList"), kRootLibId, {92, 94, 100}, parent)
{
    m_pRebuild = new QTimer(this);
    m_pRebuild->setSingleShot(true);
    m_pRebuild->setInterval(kRebuildDelay);
    connect(m_pRebuild, &QTimer::timeout, this, [this] { RefreshAfterNotice(); });
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_VEHICLE_LIB);
}

VehicleLibList::~VehicleLibList()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_VEHICLE_LIB);
}

bool VehicleLibList::IsRebuildPending() const
{
    return m_pRebuild->isActive();
}

void VehicleLibList::Reload()
{
    m_pRebuild->stop();
    ResetTree();
}

QString VehicleLibList::MakeNewLibName(const TreeItem* pParent)
{
    const QString strBase = tr("New Library");
    return pParent ? pParent->FreeChildName(strBase) : strBase + QLatin1Char('1');
}

std::vector<LibTreeList::LibNode> VehicleLibList::LoadLibs() const
{
    std::list<CVehicleLibInfo> lstLib;
    CServiceManager::GetInstance()->VehicleGetAllLib(lstLib);
    std::vector<LibNode> vecLib;
    vecLib.reserve(lstLib.size());
    for (const CVehicleLibInfo& lib : lstLib) {
        const bool bRoot = lib.lLibId == kRootLibId;
        vecLib.push_back({lib.lLibId, bRoot ? tr("Root Library") : QString::fromStdString(lib.strLibName),
                          lib.nVehicleCount, lib.nMonitor != 0});
    }
    return vecLib;
}

QString VehicleLibList::ButtonTip(int nBtn) const
{
    return tr(kButtonTips[nBtn]);
}

void VehicleLibList::OnLibNotice()
{
    if (!m_pRebuild->isActive())
        m_pRebuild->start();
}

void VehicleLibList::AddLib(const TreeItem* pRoot)
{
    CVehicleLibInfo lib;
    lib.strLibName = MakeNewLibName(pRoot).toStdString();
    if (const int nRet = CServiceManager::GetInstance()->VehicleAddLib(lib))
        FaceNotice::Error(nRet);
}

void VehicleLibList::EditLib()
{
    CVehicleLibInfo lib;
    int nRet = CServiceManager::GetInstance()->VehicleGetLibInfo(m_lCurLibId, lib);
    if (nRet != 0) {
        FaceNotice::Error(nRet);
        return;
    }
    FaceLibDlg dlg(true, QString::fromStdString(lib.strLibName), this);
    if (dlg.exec() != 1)
        return;
    lib.strLibName = dlg.GetName().toStdString();
    nRet = CServiceManager::GetInstance()->VehicleEditLib(lib);
    if (nRet != 0)
        FaceNotice::Error(nRet);
}

void VehicleLibList::ClearLib()
{
    CVehicleLibInfo lib;
    CServiceManager::GetInstance()->VehicleGetLibInfo(m_lCurLibId, lib);
    if (lib.nVehicleCount == 0)
        return;
    if (FaceNotice::Ask(tr("Clear all the plates in the library?")))
        emit sig_del_lib(m_lCurLibId);
}

void VehicleLibList::DelLib()
{
    if (CServiceManager::GetInstance()->isVehicleLibMonitor(m_lCurLibId)) {
        FaceNotice::Refuse(tr("This vehicle library is in use for monitoring and cannot be deleted."));
        return;
    }
    if (FaceNotice::Ask(tr("Are you sure you want to delete it?")))
        emit sig_del_lib(m_lCurLibId);
}
