#include "vehicle/lib/vehicle_wipeindlg.h"

#include "recognition/common/face_notice.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

VehicleWipeInDlg::VehicleWipeInDlg(COMMON_ID lCurLibId, QWidget* parent)
    : DialogEx(parent), m_lCurLibId(lCurLibId)
{
    setObjectName(QStringLiteral("VehicleWipeInDlg"));
    resize(362, 417);
    SetTitle(tr("Assign"));
    auto* pMain = new QVBoxLayout(this);
    pMain->setObjectName(QStringLiteral("verticalLayout"));
    pMain->setSpacing(0);
    pMain->setContentsMargins(0, kTitleHeight, 0, 0);
    auto* pInner = new QVBoxLayout;
    pInner->setSpacing(0);
    pInner->setContentsMargins(20, 20, 20, 20);
    auto* pHeader = new QPushButton(tr("Select Library"), this);
    pHeader->setObjectName(QStringLiteral("PanelCtrl"));
    pInner->addWidget(pHeader);
    m_pTree = new TreeViewEx(this);
    m_pTree->setObjectName(QStringLiteral("treeView"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    pInner->addWidget(m_pTree, 1);
    pMain->addLayout(pInner, 1);
    auto* pBottom = new QFrame(this);
    pBottom->setObjectName(QStringLiteral("PanelBackgroud8"));
    auto* pButtons = new QHBoxLayout(pBottom);
    pButtons->setSpacing(6);
    pButtons->setContentsMargins(10, 10, 10, 10);
    pButtons->addStretch(1);
    auto* pOk = new QPushButton(tr("OK"), pBottom);
    pOk->setObjectName(QStringLiteral("btnOk"));
    auto* pCancel = new QPushButton(tr("Cancel"), pBottom);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pMain->addWidget(pBottom);
    TxtRc::SetDefaultButton(pOk);

    m_pTreeModel = new TreeModel(m_pTree, true);
    m_pTree->setModel(m_pTreeModel);
    m_pTree->setItemDelegate(new TreeItemDelegate(false, true, this));
    connect(pOk, &QPushButton::clicked, this, &VehicleWipeInDlg::on_btnOK_clicked);
    connect(pCancel, &QPushButton::clicked, this, &VehicleWipeInDlg::on_btnCancel_clicked);
    BuildTree();
}

VehicleWipeInDlg::~VehicleWipeInDlg()
{
    m_pTree->setModel(nullptr);
    delete m_pTreeModel;
}

void VehicleWipeInDlg::BuildTree()
{
    m_pTreeModel->BeginReload(false, true);
    std::list<CVehicleLibInfo> lstLib;
    CServiceManager::GetInstance()->VehicleGetAllLib(lstLib);
    for (const CVehicleLibInfo& lib : lstLib) {
        if (lib.lLibId == 1 || lib.lLibId == m_lCurLibId)
            continue;
        CTreeItemBean bean;
        bean.varId = QVariant::fromValue<qlonglong>(lib.lLibId);
        bean.strText = QString::fromStdString(lib.strLibName);
        TreeItem proto;
        proto.SetBean(bean);
        proto.SetIcon(QStringLiteral(":/pic/widget/folder_unexpand.png"));
        m_pTreeModel->AppendItem(&proto, nullptr);
    }
    m_pTreeModel->EndReload(false, false);
}

QString VehicleWipeInDlg::InUseQuestion(const QStringList& lstNames)
{
    const QString strNames = lstNames.join(QStringLiteral(", "));
    if (lstNames.size() == 1)
        return tr("%1 is already in use for monitoring, and the assign operation will affect the related "
                  "monitoring task(s). Continue?")
            .arg(strNames);
    return tr("%1 are already in use for monitoring, and the assign operation will affect the related "
              "monitoring task(s). Continue?")
        .arg(strNames);
}

void VehicleWipeInDlg::on_btnOK_clicked()
{
    QList<qint64> lstIds;
    m_pTreeModel->GetCheckedIds(lstIds, TREE_NODE_NONE, false, true);
    if (lstIds.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select at least one item."), QString(), -1, QString()));
        return;
    }
    QStringList lstNames;
    for (const qint64 lId : lstIds) {
        CVehicleLibInfo lib;
        if (CServiceManager::GetInstance()->VehicleGetLibInfo(lId, lib) == 0 && lib.nMonitor == 1)
            lstNames << QString::fromStdString(lib.strLibName);
    }
    if (!lstNames.isEmpty() && !FaceNotice::Ask(InUseQuestion(lstNames)))
        return;
    QList<COMMON_ID> lstVehicle;
    QList<COMMON_ID> lstLib(lstIds.begin(), lstIds.end());
    emit sig_BatchWipeIn(lstVehicle, lstLib);
    accept();
}

void VehicleWipeInDlg::on_btnCancel_clicked()
{
    reject();
}
