#include "face/lib/face_customproperty.h"

#include "recognition/common/face_texts.h"
#include "face/lib/customtreemodel.h"
#include "face/lib/face_custompropertydlg.h"
#include "recognition/common/face_notice.h"
#include "svc/servicemanager.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treeviewex.h"

#include <QCursor>
#include <QToolTip>
#include <QVBoxLayout>

FaceCustomProperty::FaceCustomProperty(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceCustomProperty"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pTree = new TreeViewEx(this);
    m_pTree->setObjectName(QStringLiteral("treeView"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->setFrameShadow(QFrame::Raised);
    pLayout->addWidget(m_pTree);
    m_pModel = new CustomTreeModel(m_pTree);
    m_pTree->setModel(m_pModel);
    m_pDelegate = new TreeItemDelegate(false, true, this);
    m_pTree->setItemDelegate(m_pDelegate);
    LoadProperties();
    connect(m_pTree, &TreeViewEx::click_left_button, this, &FaceCustomProperty::on_pushTreeItemButton);
    connect(m_pTree, &TreeViewEx::mouse_over_button, this, &FaceCustomProperty::OnMouseOverTreeButton);
    qRegisterMetaType<CEventBean>("CEventBean");
    connect(this, &FaceCustomProperty::report_event, this, &FaceCustomProperty::OnReportEvent, Qt::QueuedConnection);
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_FACE_LIB);
}

FaceCustomProperty::~FaceCustomProperty()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_FACE_LIB);
    m_pTree->setModel(nullptr);
    delete m_pModel;
}

void FaceCustomProperty::Refresh()
{
    LoadProperties();
}

void FaceCustomProperty::LoadProperties()
{
    m_pModel->ClearItems(false);
    std::list<CCustomProperty> lstProperty;
    CServiceManager::GetInstance()->GetAllCustomProperty(lstProperty);
    for (const CCustomProperty& property : lstProperty) {
        CTreeItemBean bean;
        bean.varId = QVariant::fromValue<qlonglong>(property.m_lPropertyId);
        bean.strText = FaceLibTexts::CustomAttributeText(QString::fromStdString(property.m_strName));
        bean.nState = property.m_nEnable;
        TreeItem proto;
        proto.SetBean(bean);
        if (property.m_nEnable != 0) {
            proto.SetButtons({{BTN_EDIT, QStringLiteral(":/pic/button/edit_normal.png")},
                              {BTN_DISABLE, QStringLiteral(":/pic/button/disable_normal.png")}});
            proto.SetHoverIcons({QStringLiteral(":/pic/button/edit_active.png"),
                                 QStringLiteral(":/pic/button/disable_active.png")});
        } else {
            proto.SetButtons({{BTN_EDIT, QStringLiteral(":/pic/button/edit_normal.png")},
                              {BTN_ENABLE, QStringLiteral(":/pic/button/enable_normal.png")}});
            proto.SetHoverIcons({QStringLiteral(":/pic/button/edit_active.png"),
                                 QStringLiteral(":/pic/button/enable_active.png")});
        }
        m_pModel->AppendItem(&proto, nullptr);
    }
    m_pModel->ResetAndExpand();
}

void FaceCustomProperty::on_pushTreeItemButton(long nBtn, QModelIndex& index)
{
    const TreeItem* pItem = TreeModel::ItemOf(index);
    if (!index.isValid() || !pItem || m_pModel->IsRootItem(pItem))
        return;
    const qint64 lId = pItem->Record().varId.toLongLong();
    CCustomProperty property;
    int nRet = CServiceManager::GetInstance()->FaceGetPropertyInfo(lId, property);
    if (nRet != 0) {
        FaceNotice::Error(nRet);
        return;
    }
    if (nBtn == BTN_EDIT) {
        FaceCustomPropertyDlg dlg(&property, this);
        dlg.exec();
        return;
    }
    if (nBtn != BTN_ENABLE && nBtn != BTN_DISABLE)
        return;
    property.m_nEnable = nBtn == BTN_ENABLE ? 1 : 0;
    nRet = CServiceManager::GetInstance()->FaceEditProperty(property);
    if (nRet != 0)
        FaceNotice::Error(nRet);
}

void FaceCustomProperty::OnMouseOverTreeButton(int nBtn)
{
    switch (nBtn) {
    case BTN_EDIT:
        QToolTip::showText(QCursor::pos(), tr("Edit"));
        break;
    case BTN_ENABLE:
        QToolTip::showText(QCursor::pos(), tr("Enable"));
        break;
    case BTN_DISABLE:
        QToolTip::showText(QCursor::pos(), tr("Disable"));
        break;
    default:
        break;
    }
}

void FaceCustomProperty::Update(CEventBean* pEvent)
{
    if (pEvent && pEvent->nType == 89)
        emit report_event(*pEvent); // by value: freed with the queue if the panel goes first
}

void FaceCustomProperty::OnReportEvent(const CEventBean&)
{
    LoadProperties();
}
