#include "trees/libtreelist.h"

#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QCursor>
#include <QItemSelectionModel>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

LibTreeList::LibTreeList(const QString& strObjectName, COMMON_ID lRootLibId,
                         std::initializer_list<int> codes, QWidget* parent)
    : QWidget(parent)
    , m_lRootLibId(lRootLibId)
    , m_vecCodes(codes)
{
    setObjectName(strObjectName);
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

    m_pModel = new TreeModel(m_pTree, false);
    m_pTree->setModel(m_pModel);
    m_pTree->setItemDelegate(new TreeItemDelegate(false, true, this));

    connect(m_pTree, &TreeViewEx::click_left_button, this, &LibTreeList::on_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_over_button, this, &LibTreeList::OnMouseOverTreeButton);
    connect(m_pSearch, &SearchEdit::input_changed, this, &LibTreeList::onFilter);
    qRegisterMetaType<CEventBean>("CEventBean");
    connect(this, &LibTreeList::report_event, this, &LibTreeList::OnReportEvent, Qt::QueuedConnection);
}

LibTreeList::~LibTreeList()
{
    m_pTree->setModel(nullptr);
    delete m_pModel;
}

void LibTreeList::RefreshTree(bool bKeepState)
{
    m_pModel->BeginReload(bKeepState, true);
    const std::vector<LibNode> vecLib = LoadLibs();
    const bool bButtons = ButtonsShown();
    TreeItem* pRootNode = nullptr;
    for (const LibNode& lib : vecLib) {
        const bool bRoot = lib.lLibId == m_lRootLibId;
        CTreeItemBean bean;
        bean.varId = QVariant::fromValue<qlonglong>(lib.lLibId);
        bean.strText = QStringLiteral("%1(%2)").arg(lib.strName, QString::number(lib.nCount));
        TreeItem proto;
        proto.SetBean(bean);
        proto.SetIcon(QStringLiteral(":/pic/widget/folder_unexpand.png"));
        if (lib.bMonitor)
            proto.SetOverlayIcons({QStringLiteral(":/pic/status/monitor_sign.png")});
        if (bButtons) {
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

void LibTreeList::ResetTree()
{
    RefreshTree(false);
    m_lCurLibId = -1;
    if (m_pTree->selectionModel())
        m_pTree->selectionModel()->clear();
}

void LibTreeList::RefreshAfterNotice()
{
    RefreshTree(true);
    if (m_lCurLibId == -1 && m_pTree->selectionModel())
        m_pTree->selectionModel()->clear();
}

void LibTreeList::on_pushTreeItemButton(long nBtn, QModelIndex& index)
{
    TreeItem* pNode = TreeModel::ItemOf(index);
    if (!index.isValid() || !pNode || m_pModel->IsRootItem(pNode))
        return;
    const COMMON_ID lLibId = pNode->Record().varId.toLongLong();
    if (lLibId != m_lCurLibId) {
        m_lCurLibId = lLibId;
        emit query_lib(lLibId);
    }
    if (!ButtonsShown())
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

void LibTreeList::OnMouseOverTreeButton(int nBtn)
{
    if (ButtonsShown() && nBtn >= 0 && nBtn < 4)
        QToolTip::showText(QCursor::pos(), ButtonTip(nBtn));
}

void LibTreeList::onFilter(QString strText)
{
    m_pModel->FilterItems(strText);
}

void LibTreeList::Update(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    // Only the code and the two values are read later; a pointer payload is
    // never followed. By value: a notice still queued when the list goes is
    // freed with the queue.
    if (std::find(m_vecCodes.begin(), m_vecCodes.end(), pEvent->nType) != m_vecCodes.end())
        emit report_event(*pEvent);
}

void LibTreeList::OnReportEvent(const CEventBean& oEvent)
{
    if (!m_vecCodes.empty() && oEvent.nType == m_vecCodes.front() && oEvent.lParam2 == 1) {
        if (oEvent.lParam1 == m_lRootLibId) {
            emit query_lib(m_lCurLibId);
        } else if (oEvent.lParam1 == m_lCurLibId) {
            m_lCurLibId = -1;
            emit query_lib(-1);
        }
    }
    OnLibNotice();
}
