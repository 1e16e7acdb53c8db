#include "face/lib/face_wipeindlg.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treeitembean.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FaceWipeInDlg::FaceWipeInDlg(qint64 lLibId, QWidget* parent)
    : DialogEx(parent), m_lLibId(lLibId)
{
    setObjectName(QStringLiteral("FaceWipeInDlg"));
    resize(378, 430);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    SetTitle(tr("Assign"));
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(9, kTitleHeight + 9, 9, 0);
    auto* pPanel = new QFrame(this);
    pPanel->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    auto* pPanelLayout = new QVBoxLayout(pPanel);
    pPanelLayout->setContentsMargins(0, 0, 0, 0);
    auto* pHeader = new QPushButton(tr("Select Library"), pPanel);
    pHeader->setObjectName(QStringLiteral("PanelCtrl"));
    pPanelLayout->addWidget(pHeader);
    m_pTree = new TreeViewEx(pPanel);
    m_pTree->setObjectName(QStringLiteral("treeView"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->setItemDelegate(new TreeItemDelegate(false, true, m_pTree));
    m_pModel = new TreeModel(m_pTree, true);
    m_pTree->setModel(m_pModel);
    pPanelLayout->addWidget(m_pTree, 1);
    pMain->addWidget(pPanel, 1);
    auto* pBottom = new QFrame(this);
    pBottom->setObjectName(QStringLiteral("PanelBackgroud8"));
    auto* pButtons = new QHBoxLayout(pBottom);
    pButtons->addStretch(1);
    auto* pOk = new QPushButton(tr("OK"), pBottom);
    pOk->setObjectName(QStringLiteral("btnOk"));
    auto* pCancel = new QPushButton(tr("Cancel"), pBottom);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    pMain->addWidget(pBottom);
    TxtRc::SetDefaultButton(pOk);
    connect(pOk, &QPushButton::clicked, this, &FaceWipeInDlg::on_btnOK_clicked);
    connect(pCancel, &QPushButton::clicked, this, &FaceWipeInDlg::on_btnCancel_clicked);

    // Every library but the root and the page's own, in the service's order.
    m_pModel->BeginReload(false, true);
    std::list<CFaceLibInfo> lstLib;
    CServiceManager::GetInstance()->FaceGetAllLib(lstLib);
    for (const CFaceLibInfo& lib : lstLib) {
        if (lib.m_lLibId == 1 || lib.m_lLibId == m_lLibId)
            continue;
        TreeItem proto;
        CTreeItemBean bean;
        bean.varId = QVariant::fromValue<qint64>(lib.m_lLibId);
        bean.strText = lib.m_strLibName;
        bean.lNodeType = TREE_NODE_NONE;
        proto.SetBean(bean);
        proto.SetIcon(QStringLiteral(":/pic/widget/folder_unexpand.png"));
        m_pModel->AppendItem(&proto, nullptr);
    }
    m_pModel->EndReload(false, false);
}

FaceWipeInDlg::~FaceWipeInDlg()
{
    m_pTree->setModel(nullptr);
    delete m_pModel;
}

QString FaceWipeInDlg::InUseQuestion(const QStringList& lstNames)
{
    const QString strNames = lstNames.join(QStringLiteral(", "));
    if (lstNames.size() == 1)
        return tr("%1 is already in use for monitoring, and the assign operation will be synced to the library on "
                  "the monitoring device and affect the related monitoring task(s). Continue?")
            .arg(strNames);
    return tr("%1 are already in use for monitoring, and the assign operation will be synced to the libraries on "
              "the monitoring device(s) and affect the related monitoring task(s). Continue?")
        .arg(strNames);
}

void FaceWipeInDlg::on_btnOK_clicked()
{
    QList<COMMON_ID> lstLibs;
    m_pModel->GetCheckedIds(lstLibs, TREE_NODE_NONE, false, true);
    if (lstLibs.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please select at least one item.")));
        return;
    }
    QStringList lstNames;
    for (COMMON_ID lLib : lstLibs) {
        CFaceLibInfo info;
        if (CServiceManager::GetInstance()->FaceGetLibInfo(lLib, info) == 0 && info.m_bMonitor)
            lstNames << info.m_strLibName;
    }
    if (!lstNames.isEmpty() && MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, InUseQuestion(lstNames)) != 1)
        return;
    QList<COMMON_ID> lstMembers;
    emit sig_BatchWipeIn(lstMembers, lstLibs);
    accept();
}

void FaceWipeInDlg::on_btnCancel_clicked()
{
    reject();
}
