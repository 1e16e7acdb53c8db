#include "vehicle/lib/vehicle_liblist.h"

#include "face/lib/face_libdlg.h"
#include "face/lib/face_notice.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QCursor>
#include <QTimer>
#include <QItemSelectionModel>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

const char* const kButtonTips[4] = {QT_TRANSLATE_NOOP("VehicleLibList", "Edit"),
                                    QT_TRANSLATE_NOOP("VehicleLibList", "New Library"),
                                    QT_TRANSLATE_NOOP("VehicleLibList", "Clear All"),
                                    QT_TRANSLATE_NOOP("VehicleLibList", "Delete")};

} // namespace

VehicleLibList::VehicleLibList(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("VehicleLibList"));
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
    pLayout->addWidget(m_pTree);

    m_pTreeModel = new TreeModel(m_pTree, false);
    m_pTree->setModel(m_pTreeModel);
    m_pTree->setItemDelegate(new TreeItemDelegate(false, true, this));

    m_pRebuild = new QTimer(this);
    m_pRebuild->setSingleShot(true);
    m_pRebuild->setInterval(kRebuildDelay);
    connect(m_pRebuild, &QTimer::timeout, this, [this] {
        BuildTree(true);
        if (m_lCurLibId == -1 && m_pTree->selectionModel())
            m_pTree->selectionModel()->clear();
    });
    qRegisterMetaType<CEventBean>("CEventBean");
    connect(this, &VehicleLibList::report_event, this, &VehicleLibList::OnReportEvent, Qt::QueuedConnection);
    connect(m_pTree, &TreeViewEx::click_left_button, this, &VehicleLibList::on_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_over_button, this, &VehicleLibList::OnMouseOverTreeButton);
    connect(m_pSearch, &SearchEdit::input_changed, this, &VehicleLibList::onFilter);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_VEHICLE_LIB);
}

VehicleLibList::~VehicleLibList()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_VEHICLE_LIB);
    m_pTree->setModel(nullptr);
    delete m_pTreeModel;
}

bool VehicleLibList::IsRebuildPending() const
{
    return m_pRebuild->isActive();
}

void VehicleLibList::Reload()
{
    m_pRebuild->stop();
    BuildTree(false);
    m_lCurLibId = -1;
    if (m_pTree->selectionModel())
        m_pTree->selectionModel()->clear();
}

QString VehicleLibList::MakeNewLibName(const TreeItem* pParent)
{
    const QString strBase = tr("New Library");
    return pParent ? pParent->FreeChildName(strBase) : strBase + QLatin1Char('1');
}

void VehicleLibList::BuildTree(bool bKeepState)
{
    m_pTreeModel->BeginReload(bKeepState, true);
    std::list<CVehicleLibInfo> lstLib;
    CServiceManager::GetInstance()->VehicleGetAllLib(lstLib);
    TreeItem* pRootNode = nullptr;
    for (const CVehicleLibInfo& lib : lstLib) {
        const bool bRoot = lib.lLibId == kRootLibId;
        CTreeItemBean bean;
        bean.varId = QVariant::fromValue<qlonglong>(lib.lLibId);
        bean.strText = QStringLiteral("%1(%2)")
                           .arg(bRoot ? tr("Root Library") : QString::fromStdString(lib.strLibName))
                           .arg(lib.nVehicleCount);
        TreeItem proto;
        proto.SetBean(bean);
        proto.SetIcon(QStringLiteral(":/pic/widget/folder_unexpand.png"));
        if (lib.nMonitor != 0)
            proto.SetOverlayIcons({QStringLiteral(":/pic/status/monitor_sign.png")});
        if (bRoot) {
            proto.SetButtons({{BTN_ADD, QStringLiteral(":/pic/button/add_3_normal.png")},
                              {BTN_CLEAR, QStringLiteral(":/pic/button/empty_nomal.png")}});
            proto.SetHoverIcons({QStringLiteral(":/pic/button/add_3_active.png"),
                                 QStringLiteral(":/pic/button/empty_active.png")});
            pRootNode = m_pTreeModel->AppendItem(&proto, nullptr);
        } else {
            proto.SetButtons({{BTN_EDIT, QStringLiteral(":/pic/button/edit_normal.png")},
                              {BTN_DELETE, QStringLiteral(":/pic/button/del_normal.png")}});
            proto.SetHoverIcons({QStringLiteral(":/pic/button/edit_active.png"),
                                 QStringLiteral(":/pic/button/del_active.png")});
            m_pTreeModel->AppendItem(&proto, pRootNode);
        }
    }
    m_pTreeModel->EndReload(false, bKeepState);
}

void VehicleLibList::on_pushTreeItemButton(long nBtn, QModelIndex& index)
{
    TreeItem* pNode = TreeModel::ItemOf(index);
    if (!index.isValid() || !pNode || m_pTreeModel->IsRootItem(pNode))
        return;
    const COMMON_ID lLibId = pNode->Record().varId.toLongLong();
    if (lLibId != m_lCurLibId) {
        m_lCurLibId = lLibId;
        emit query_lib(lLibId);
    }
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

void VehicleLibList::OnMouseOverTreeButton(int nBtn)
{
    if (nBtn >= 0 && nBtn < 4)
        QToolTip::showText(QCursor::pos(), tr(kButtonTips[nBtn]));
}

void VehicleLibList::onFilter(QString strText)
{
    if (m_pTreeModel)
        m_pTreeModel->FilterItems(strText);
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

void VehicleLibList::Update(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    switch (pEvent->nType) {
    case 92:
    case 94:
    case 100:
        // Only the code and the two values are read later; the pointer of
        // 94 is never followed. By value: a notice still queued when the
        // list goes is freed with the queue.
        emit report_event(*pEvent);
        break;
    default:
        break;
    }
}

void VehicleLibList::OnReportEvent(const CEventBean& oEvent)
{
    if (oEvent.nType == 92 && oEvent.lParam2 == 1) {
        if (oEvent.lParam1 == kRootLibId) {
            emit query_lib(m_lCurLibId);
        } else if (oEvent.lParam1 == m_lCurLibId) {
            m_lCurLibId = -1;
            emit query_lib(-1);
        }
    }
    if (!m_pRebuild->isActive())
        m_pRebuild->start();
}
