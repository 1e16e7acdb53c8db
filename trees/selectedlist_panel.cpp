/*
 * Builds the panel's widgets and fills its flat tree from the rows a subclass passes to ShowRows.
 * Each row's id travels in the node's record, so a press on the delete button can be traced back
 * to the item and handed to RemoveId. When that reports a change, a queued Rebuild lets the
 * subclass show its items again.
 */
#include "selectedlist_panel.h"

#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QCursor>
#include <QFrame>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

SelectedListPanel::SelectedListPanel(QWidget* parent) : QWidget(parent)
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
    connect(treeView, &TreeViewEx::click_left_button, this, &SelectedListPanel::on_pushTreeItemButton);
    connect(treeView, &TreeViewEx::mouse_over_button, this, &SelectedListPanel::OnMouseOverTreeButton);
}

SelectedListPanel::~SelectedListPanel()
{
    // The view is a child widget, destroyed only after this body has run, so it must let go of the
    // model before the model is deleted.
    treeView->setModel(nullptr);
    delete m_pModel;
}

void SelectedListPanel::ShowRows(const QList<Row>& lstRows, const QString& strIcon, bool bEditable)
{
    // Earlier rows go first, so an empty list leaves an empty panel.
    m_pModel->ClearItems(false);
    for (const Row& row : lstRows) {
        CTreeItemBean bean;
        bean.varId = QVariant::fromValue<qint64>(row.lId);
        bean.strText = row.strText;
        TreeItem proto(nullptr);
        proto.SetBean(bean);
        proto.SetIcon(strIcon);
        if (bEditable) {
            // Button id 0 is the one both slots below test for. The hover picture belongs to the
            // button by position, so the two lists must stay in step.
            proto.SetButtons({qMakePair(0, QStringLiteral(":/pic/button/del_normal.png"))});
            proto.SetHoverIcons({QStringLiteral(":/pic/button/del_active.png")});
        }
        m_pModel->AppendItem(&proto, nullptr);
    }
    m_pModel->ResetAndExpand();
}

void SelectedListPanel::on_pushTreeItemButton(long nButton, QModelIndex& index)
{
    if (nButton != 0)
        return;
    const TreeItem* pItem = TreeModel::ItemOf(index);
    // The id was stored as a qint64 in ShowRows and is read back as one. When RemoveId returns
    // false the rows stay as they are and no rebuild is queued.
    if (!pItem || !RemoveId(pItem->GetBean().varId.toLongLong()))
        return;
    // Rebuilt once the view's own press has ended.
    QMetaObject::invokeMethod(this, [this]() { Rebuild(); }, Qt::QueuedConnection);
}

void SelectedListPanel::OnMouseOverTreeButton(qint32 nButton)
{
    if (nButton == 0)
        QToolTip::showText(QCursor::pos(), tr("Delete"));
}
