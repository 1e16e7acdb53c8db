/*
 * Lists the libraries as checkable tree items and reports the checked ones when OK is pressed. A
 * derived class supplies the libraries and the texts, and calls SetTree before the dialog is used.
 */
#include "recognition/lib/lib_wipeindlg.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "trees/tree_node_type.h"
#include "trees/treeitem.h"
#include "trees/treeitembean.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

LibWipeInDlg::LibWipeInDlg(qint64 lLibId, QWidget* parent)
    : DialogEx(parent), m_lLibId(lLibId)
{
}

LibWipeInDlg::~LibWipeInDlg()
{
    // The view lets go of the model before the model is deleted.
    if (m_pTree)
        m_pTree->setModel(nullptr);
    delete m_pModel;
}

void LibWipeInDlg::SetTree(TreeViewEx* pTree, TreeModel* pModel)
{
    m_pTree = pTree;
    m_pModel = pModel;
    m_pTree->setModel(m_pModel);
    // Every library but the root and the page's own, in the service's order.
    m_pModel->BeginReload(false, true);
    // Libraries() is pure virtual here, so SetTree cannot be called from this class's constructor.
    for (const Library& lib : Libraries()) {
        if (lib.lId == 1 || lib.lId == m_lLibId)
            continue;
        TreeItem proto;
        CTreeItemBean bean;
        bean.varId = QVariant::fromValue<qint64>(lib.lId);
        bean.strText = lib.strName;
        // on_btnOK_clicked asks for the checked ids by this same type.
        bean.lNodeType = TREE_NODE_NONE;
        proto.SetBean(bean);
        proto.SetIcon(QStringLiteral(":/pic/widget/folder_unexpand.png"));
        m_pModel->AppendItem(&proto, nullptr);
    }
    m_pModel->EndReload(false, false);
}

void LibWipeInDlg::on_btnOK_clicked()
{
    QList<COMMON_ID> lstLibs;
    m_pModel->GetCheckedIds(lstLibs, TREE_NODE_NONE, false, true);
    if (lstLibs.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, NothingChosenText()));
        return;
    }
    QStringList lstNames;
    for (const COMMON_ID lLib : lstLibs) {
        QString strName;
        if (IsMonitored(lLib, strName))
            lstNames << strName;
    }
    // Any answer but 1 leaves the dialog open with its checks unchanged.
    if (!lstNames.isEmpty() && MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, Question(lstNames)) != 1)
        return;
    QList<COMMON_ID> lstMembers;
    // Both lists are locals passed by reference; directly connected slots run before accept().
    emit sig_BatchWipeIn(lstMembers, lstLibs);
    accept();
}

void LibWipeInDlg::on_btnCancel_clicked()
{
    reject();
}
