#include "face/lib/face_liblist.h"

#include "face/lib/face_libdlg.h"
#include "face/lib/face_notice.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QCursor>
#include <QItemSelectionModel>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

const char* const kButtonTips[4] = {QT_TRANSLATE_NOOP("FaceLibList", "Edit"),
                                    QT_TRANSLATE_NOOP("FaceLibList", "New Library"),
                                    QT_TRANSLATE_NOOP("FaceLibList", "Clear All"),
                                    QT_TRANSLATE_NOOP("FaceLibList", "Delete")};

} // namespace

FaceLibList::FaceLibList(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceLibList"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(6);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pSearch = new SearchEdit(this);
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    pLayout->addWidget(m_pSearch);
    m_pTree = new TreeViewEx(this);
    m_pTree->setObjectName(QStringLiteral("treeView"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->SetExpandAll(true);
    pLayout->addWidget(m_pTree);

    m_pModel = new TreeModel(m_pTree, false);
    m_pTree->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(false, true, this);
    m_pTree->setItemDelegate(m_pDelegate);

    connect(m_pTree, &TreeViewEx::click_left_button, this, &FaceLibList::on_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_over_button, this, &FaceLibList::OnMouseOverTreeButton);
    connect(m_pSearch, &SearchEdit::input_changed, this, &FaceLibList::onFilter);
    qRegisterMetaType<CEventBean>("CEventBean");
    connect(this, &FaceLibList::report_event, this, &FaceLibList::OnReportEvent, Qt::QueuedConnection);
    std::list<tagEventGroup> groups{EVENT_GROUP_FACE_LIB, EVENT_GROUP_FACE_TASK};
    CServiceManager::GetInstance()->AttachServiceEvent(this, groups);
}

FaceLibList::~FaceLibList()
{
    std::list<tagEventGroup> groups{EVENT_GROUP_FACE_LIB, EVENT_GROUP_FACE_TASK};
    CServiceManager::GetInstance()->DetachServiceEvent(this, groups);
    m_pTree->setModel(nullptr);
    delete m_pModel;
}

void FaceLibList::InitLibList()
{
    RefreshLibList(false);
    m_lCurLibId = -1;
    if (m_pTree->selectionModel())
        m_pTree->selectionModel()->clear();
}

void FaceLibList::SetManageMode(bool bManage)
{
    if (m_bManage == bManage)
        return;
    m_bManage = bManage;
    RefreshLibList(true);
}

QString FaceLibList::GetNewLibName(const TreeItem* pNode)
{
    const QString strBase = tr("New Library");
    return pNode ? pNode->FreeChildName(strBase) : strBase + QLatin1Char('1');
}

void FaceLibList::RefreshLibList(bool bKeepState)
{
    m_pModel->BeginReload(bKeepState, true);
    std::list<CFaceLibInfo> lstLib;
    CServiceManager::GetInstance()->FaceGetAllLib(lstLib);
    TreeItem* pRootNode = nullptr;
    for (const CFaceLibInfo& lib : lstLib) {
        const bool bRoot = lib.m_lLibId == FaceNotice::kRootLibId;
        CTreeItemBean bean;
        bean.varId = QVariant::fromValue<qlonglong>(lib.m_lLibId);
        bean.strText = bRoot ? QStringLiteral("%1(%2)").arg(tr("Root Library")).arg(lib.m_nFaceCount)
                             : QStringLiteral("%1(%2)").arg(lib.m_strLibName).arg(lib.m_nFaceCount);
        TreeItem proto;
        proto.SetBean(bean);
        proto.SetIcon(QStringLiteral(":/pic/widget/folder_unexpand.png"));
        if (lib.m_bMonitor)
            proto.SetOverlayIcons({QStringLiteral(":/pic/status/monitor_sign.png")});
        if (m_bManage) {
            if (bRoot) {
                proto.SetButtons({{BTN_ADD, QStringLiteral(":/pic/button/add_3_normal.png")},
                                  {BTN_CLEAR, QStringLiteral(":/pic/button/empty_nomal.png")}});
                proto.SetHoverIcons({QStringLiteral(":/pic/button/add_3_active.png"),
                                     QStringLiteral(":/pic/button/empty_active.png")});
            } else {
                proto.SetButtons({{BTN_EDIT, QStringLiteral(":/pic/button/edit_normal.png")},
                                  {BTN_DELETE, QStringLiteral(":/pic/button/del_normal.png")}});
                proto.SetHoverIcons({QStringLiteral(":/pic/button/edit_active.png"),
                                     QStringLiteral(":/pic/button/del_active.png")});
            }
        }
        if (bRoot)
            pRootNode = m_pModel->AppendItem(&proto, nullptr);
        else
            m_pModel->AppendItem(&proto, pRootNode);
    }
    m_pModel->EndReload(false, bKeepState);
}

void FaceLibList::on_pushTreeItemButton(long nBtn, QModelIndex& index)
{
    TreeItem* pNode = TreeModel::ItemOf(index);
    if (!index.isValid() || !pNode || m_pModel->IsRootItem(pNode))
        return;
    const COMMON_ID lLibId = pNode->Record().varId.toLongLong();
    if (lLibId != m_lCurLibId) {
        m_lCurLibId = lLibId;
        emit query_lib(lLibId);
    }
    if (!m_bManage)
        return;
    switch (nBtn) {
    case BTN_EDIT:
        EditLib();
        break;
    case BTN_ADD:
        AddLib(pNode);
        break;
    case BTN_CLEAR:
        ClearLib();
        break;
    case BTN_DELETE:
        DelLib();
        break;
    default:
        break;
    }
}

void FaceLibList::OnMouseOverTreeButton(int nBtn)
{
    if (m_bManage && nBtn >= 0 && nBtn < 4)
        QToolTip::showText(QCursor::pos(), tr(kButtonTips[nBtn]));
}

void FaceLibList::onFilter(QString strText)
{
    m_pModel->FilterItems(strText);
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

void FaceLibList::Update(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    switch (pEvent->nType) {
    case 88:
    case 91:
    case 95:
        // Only the code and the first two values are read later; a pointer
        // payload is never followed. By value: a notice still queued when the
        // list goes is freed with the queue.
        emit report_event(*pEvent);
        break;
    default:
        break;
    }
}

void FaceLibList::OnReportEvent(const CEventBean& oEvent)
{
    if (oEvent.nType == 88 && oEvent.lParam2 == 1) {
        if (oEvent.lParam1 == FaceNotice::kRootLibId) {
            emit query_lib(m_lCurLibId);
        } else if (oEvent.lParam1 == m_lCurLibId) {
            m_lCurLibId = -1;
            emit query_lib(-1);
        }
    }
    RefreshLibList(true);
    // With no library current, no node looks current either.
    if (m_lCurLibId == -1 && m_pTree->selectionModel())
        m_pTree->selectionModel()->clear();
}
