#include "devsearch_tkview.h"

#include "devsearch_tkmodel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

DevSearchTKView::DevSearchTKView(QWidget* parent)
    : TableViewEx(parent)
{
    setMouseTracking(true);
}

void DevSearchTKView::SetBtnRect(QModelIndex index, QRect rc)
{
    if (index.isValid() && Tracked(index.row()))
        m_rcBtn[index.row()] = rc;
}

QRect DevSearchTKView::BtnRect(int nRow) const
{
    return Tracked(nRow) ? m_rcBtn[nRow] : QRect();
}

int DevSearchTKView::BtnState(int nRow) const
{
    return Tracked(nRow) ? m_nBtnState[nRow] : 0;
}

QString DevSearchTKView::GetBtnIcon(int nRow) const
{
    return BtnState(nRow) == kBtnHover ? QStringLiteral(":/pic/button/add_active.png")
                                       : QStringLiteral(":/pic/button/add_normal.png");
}

bool DevSearchTKView::IsRowAdded(int nRow)
{
    bool bAdded = false;
    emit sigIsAdded(nRow, bAdded);
    return bAdded;
}

void DevSearchTKView::ResetBtnState()
{
    if (Tracked(m_nHoverRow))
        m_nBtnState[m_nHoverRow] = 0;
    setCursor(Qt::ArrowCursor);
}

bool DevSearchTKView::OnButton(int nRow, int x) const
{
    if (!Tracked(nRow) || m_rcBtn[nRow].isNull())
        return false;
    const int left = m_rcBtn[nRow].left();
    return x > left && x < left + kBtnSize;
}

void DevSearchTKView::ChecksFollowSelection()
{
    QAbstractItemModel* pModel = model();
    if (!pModel)
        return;
    for (int i = 0; i < pModel->rowCount(); ++i)
        pModel->setData(pModel->index(i, 0), Qt::Unchecked, Qt::CheckStateRole);
    for (const QModelIndex& idx : selectionModel()->selectedIndexes()) {
        if (idx.column() == 0 && !isRowHidden(idx.row()))
            pModel->setData(idx, Qt::Checked, Qt::CheckStateRole);
    }
}

void DevSearchTKView::mousePressEvent(QMouseEvent* e)
{
    QAbstractItemView::mousePressEvent(e);
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton)
        return;
    const QModelIndex index = indexAt(e->pos());
    if (!index.isValid()) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    if (e->button() == Qt::RightButton || index.column() == 0)
        return;
    ChecksFollowSelection();
    if (index.column() == OnLineDevTKModel::kOperationColumn && !IsRowAdded(index.row())
        && OnButton(index.row(), e->pos().x()))
        emit sigDevAdd();
}

void DevSearchTKView::mouseReleaseEvent(QMouseEvent* e)
{
    QAbstractItemView::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton)
        return;
    const QModelIndex index = indexAt(e->pos());
    if (!index.isValid())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    else if (index.column() != 0)
        ChecksFollowSelection();
}

void DevSearchTKView::mouseMoveEvent(QMouseEvent* e)
{
    QAbstractItemView::mouseMoveEvent(e);
    const QModelIndex index = indexAt(e->pos());
    if (!currentIndex().isValid())
        ResetBtnState();
    if (!index.isValid()) {
        emit mouse_over_reset();
        return;
    }
    if (index.row() != m_nHoverRow) {
        if (Tracked(m_nHoverRow))
            m_nBtnState[m_nHoverRow] = 0;
        m_nHoverRow = index.row();
    }
    if (index.column() != OnLineDevTKModel::kOperationColumn) {
        ResetBtnState();
        return;
    }
    if (OnButton(index.row(), e->pos().x())) {
        m_nBtnState[index.row()] = kBtnHover;
        setCursor(Qt::PointingHandCursor);
        update(index);
    }
}

void DevSearchTKView::leaveEvent(QEvent* e)
{
    QTableView::leaveEvent(e);
    emit mouse_over_reset();
    viewport()->update();
}

DevServerDelegate::DevServerDelegate(DevSearchTKView* pView)
    : NoFocusDelegate(nullptr)
    , m_pView(pView)
{
}

void DevServerDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    const QVariant fg = index.data(Qt::ForegroundRole);
    if (fg.isValid())
        opt.palette.setColor(QPalette::HighlightedText, fg.value<QColor>());
    NoFocusDelegate::paint(painter, opt, index);
    if (index.column() != OnLineDevTKModel::kOperationColumn || !m_pView || m_pView->IsRowAdded(index.row()))
        return;
    if (index.row() >= DevSearchTKView::kTrackedRows)
        return;
    const QRect& rc = option.rect;
    const QRect rcBtn(rc.left() + (rc.width() - DevSearchTKView::kBtnSize) / 2,
                      rc.top() + (rc.height() - DevSearchTKView::kBtnSize) / 2, DevSearchTKView::kBtnSize,
                      DevSearchTKView::kBtnSize);
    m_pView->SetBtnRect(index, rcBtn);
    painter->drawPixmap(rcBtn.topLeft(), QPixmap(m_pView->GetBtnIcon(index.row())));
}
