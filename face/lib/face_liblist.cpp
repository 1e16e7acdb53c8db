#include "face/lib/face_liblist.h"

#include "recognition/common/face_libdlg.h"
#include "recognition/common/face_notice.h"
#include "svc/servicemanager.h"
#include "svc/face/beans_face.h"
#include "trees/treeitem.h"
#include "trees/treeviewex.h"

namespace {

const char* const kButtonTips[4] = {QT_TRANSLATE_NOOP("FaceLibList", "Edit"),
                                    QT_TRANSLATE_NOOP("FaceLibList", "New Library"),
                                    QT_TRANSLATE_NOOP("FaceLibList", "Clear All"),
                                    QT_TRANSLATE_NOOP("FaceLibList", "Delete")};

} // namespace

FaceLibList::FaceLibList(QWidget* parent)
    : LibTreeList(QStringLiteral("FaceLibList"), FaceNotice::kRootLibId, {88, 91, 95}, parent)
{
    m_pTree->SetExpandAll(true);
    std::list<tagEventGroup> groups{EVENT_GROUP_FACE_LIB, EVENT_GROUP_FACE_TASK};
    CServiceManager::GetInstance()->AttachServiceEvent(this, groups);
}

FaceLibList::~FaceLibList()
{
    std::list<tagEventGroup> groups{EVENT_GROUP_FACE_LIB, EVENT_GROUP_FACE_TASK};
    CServiceManager::GetInstance()->DetachServiceEvent(this, groups);
}

void FaceLibList::InitLibList()
{
    ResetTree();
}

void FaceLibList::SetManageMode(bool bManage)
{
    if (m_bManage == bManage)
        return;
    m_bManage = bManage;
    RefreshTree(true);
}

QString FaceLibList::GetNewLibName(const TreeItem* pNode)
{
    const QString strBase = tr("New Library");
    return pNode ? pNode->FreeChildName(strBase) : strBase + QLatin1Char('1');
}

std::vector<LibTreeList::LibNode> FaceLibList::LoadLibs() const
{
    std::list<CFaceLibInfo> lstLib;
    CServiceManager::GetInstance()->FaceGetAllLib(lstLib);
    std::vector<LibNode> vecLib;
    vecLib.reserve(lstLib.size());
    for (const CFaceLibInfo& lib : lstLib) {
        const bool bRoot = lib.m_lLibId == FaceNotice::kRootLibId;
        vecLib.push_back({lib.m_lLibId, bRoot ? tr("Root Library") : lib.m_strLibName, lib.m_nFaceCount,
                          lib.m_bMonitor});
    }
    return vecLib;
}

QString FaceLibList::ButtonTip(int nBtn) const
{
    return tr(kButtonTips[nBtn]);
}

void FaceLibList::OnLibNotice()
{
    RefreshAfterNotice();
}

void FaceLibList::AddLib(const TreeItem* pNode)
{
    CFaceLibInfo lib;
    lib.m_strLibName = GetNewLibName(pNode);
    const int nRet = CServiceManager::GetInstance()->FaceAddLib(lib);
    if (nRet != 0)
        FaceNotice::Error(nRet);
}

void FaceLibList::EditLib()
{
    CFaceLibInfo lib;
    int nRet = CServiceManager::GetInstance()->FaceGetLibInfo(m_lCurLibId, lib);
    if (nRet != 0) {
        FaceNotice::Error(nRet);
        return;
    }
    FaceLibDlg dlg(false, lib.m_strLibName, this);
    if (dlg.exec() != 1)
        return;
    lib.m_strLibName = dlg.GetName();
    nRet = CServiceManager::GetInstance()->FaceEditLib(lib);
    if (nRet != 0)
        FaceNotice::Error(nRet);
}

void FaceLibList::ClearLib()
{
    CFaceLibInfo lib;
    CServiceManager::GetInstance()->FaceGetLibInfo(m_lCurLibId, lib);
    if (lib.m_nFaceCount == 0)
        return;
    // Clearing the root deletes members of every library: ask about the
    // libraries in use first.
    std::list<CFaceLibInfo> lstLib;
    CServiceManager::GetInstance()->FaceGetAllLib(lstLib);
    for (const CFaceLibInfo& other : lstLib) {
        if (other.m_bMonitor) {
            if (!FaceNotice::ConfirmInUse(other.m_lLibId))
                return;
            break;
        }
    }
    if (FaceNotice::Ask(tr("Clear all the faces in the library?")))
        emit sig_del_lib(m_lCurLibId);
}

void FaceLibList::DelLib()
{
    if (CServiceManager::GetInstance()->isFaceLibMonitor(m_lCurLibId)) {
        FaceNotice::Refuse(tr("This face library is in use for monitoring and cannot be edited."));
        return;
    }
    if (FaceNotice::Ask(tr("Are you sure you want to delete it?")))
        emit sig_del_lib(m_lCurLibId);
}
