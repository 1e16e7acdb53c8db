#include "vehicle_monitorlist.h"

#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QCursor>
#include <QFrame>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

VehicleMonitorList::VehicleMonitorList(QWidget* parent) : QWidget(parent)
{
    resize(400, 300);
    auto* verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PanelFrame5"));
    auto* verticalLayout = new QVBoxLayout(frame);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto* pushButton = new QPushButton(tr("Selected"), frame);
    pushButton->setObjectName(QStringLiteral("PanelCtrl"));
    treeView = new TreeViewEx(frame);
    treeView->setObjectName(QStringLiteral("treeView"));
    treeView->setFrameShape(QFrame::NoFrame);
    treeView->setFrameShadow(QFrame::Plain);
    verticalLayout->addWidget(pushButton);
    verticalLayout->addWidget(treeView, 1);
    verticalLayout_2->addWidget(frame);

    m_pModel = new TreeModel(treeView, false);
    treeView->setModel(m_pModel);
    treeView->setItemDelegate(new TreeItemDelegate(false, true, treeView));
    connect(treeView, &TreeViewEx::click_left_button, this, &VehicleMonitorList::on_pushTreeItemButton);
    connect(treeView, &TreeViewEx::mouse_over_button, this, &VehicleMonitorList::OnMouseOverTreeButton);
}

VehicleMonitorList::~VehicleMonitorList()
{
    treeView->setModel(nullptr);
    delete m_pModel;
}

void VehicleMonitorList::SetList(const QList<CVehicleInfo>& lstVehicle)
{
    m_listVehicle = lstVehicle;
    Rebuild();
}

void VehicleMonitorList::GetList(QList<CVehicleInfo>& lstOut) const
{
    lstOut = m_listVehicle;
}

void VehicleMonitorList::Rebuild()
{
    m_pModel->ClearItems(false);
    for (const CVehicleInfo& vehicle : qAsConst(m_listVehicle)) {
        CTreeItemBean bean;
        bean.varId = QVariant::fromValue<qint64>(vehicle.lMemberId);
        bean.strText = QString::fromStdString(vehicle.strPlateNo);
        TreeItem proto(nullptr);
        proto.SetBean(bean);
        proto.SetIcon(QStringLiteral(":/pic/tree_node/vehicle.png"));
        proto.SetButtons({qMakePair(0, QStringLiteral(":/pic/button/del_normal.png"))});
        proto.SetHoverIcons({QStringLiteral(":/pic/button/del_active.png")});
        m_pModel->AppendItem(&proto, nullptr);
    }
    m_pModel->ResetAndExpand();
}

void VehicleMonitorList::on_pushTreeItemButton(long nButton, QModelIndex& index)
{
    if (nButton != 0)
        return;
    const TreeItem* pItem = TreeModel::ItemOf(index);
    if (!pItem)
        return;
    const qint64 id = pItem->GetBean().varId.toLongLong();
    for (int i = 0; i < m_listVehicle.size(); ++i) {
        if (m_listVehicle.at(i).lMemberId == id) {
            m_listVehicle.removeAt(i);
            // Rebuilt once the view's own press has ended.
            QMetaObject::invokeMethod(this, [this]() { Rebuild(); }, Qt::QueuedConnection);
            return;
        }
    }
}

void VehicleMonitorList::OnMouseOverTreeButton(qint32 nButton)
{
    if (nButton == 0)
        QToolTip::showText(QCursor::pos(), tr("Delete"));
}
