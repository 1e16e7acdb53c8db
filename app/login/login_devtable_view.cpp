#include "login_devtable_view.h"

#include "login_devtable_model.h"

#include "framework/style_table.h"
#include "svc/servicemanager.h"

#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QTimer>

LoginDevViewEx::LoginDevViewEx(QWidget* parent)
    : TableViewEx(parent)
{
    m_pClickTimer = new QTimer;
    m_pClickTimer->setSingleShot(true);
    m_pClickTimer->setInterval(kClickDelayMs);
    connect(m_pClickTimer, &QTimer::timeout, this, &LoginDevViewEx::mouseClick);
    setMouseTracking(true);
}

LoginDevViewEx::~LoginDevViewEx()
{
    delete m_pClickTimer;
}

LoginDevModelEx* LoginDevViewEx::DevModel() const
{
    return qobject_cast<LoginDevModelEx*>(model());
}

void LoginDevViewEx::SetOperationRect(const QModelIndex& index, const QRect& rect)
{
    if (!index.isValid() || index.row() < 0)
        return;
    if (index.row() >= m_rcOperation.size())
        m_rcOperation.resize(qMax(index.row() + 1, model() ? model()->rowCount() : 0));
    m_rcOperation[index.row()] = rect;
}

QRect LoginDevViewEx::OperationRect(int nRow) const
{
    return nRow >= 0 && nRow < m_rcOperation.size() ? m_rcOperation.at(nRow) : QRect();
}

QString LoginDevViewEx::GetOperationIcon(int /*nRow*/, int nWhich) const
{
    if (nWhich == 0)
        return StyleTable::GetInstance()->GetStyle(15);
    if (nWhich == 5)
        return StyleTable::GetInstance()->GetStyle(312);
    return QString();
}

int LoginDevViewEx::HoverStateOf(int nRow) const
{
    return nRow >= 0 && nRow < m_nHoverState.size() ? m_nHoverState.at(nRow) : HoverNone;
}

void LoginDevViewEx::SetHoverState(int nRow, int nState)
{
    if (nRow < 0)
        return;
    if (nRow >= m_nHoverState.size()) {
        if (nState == HoverNone)
            return;
        m_nHoverState.resize(qMax(nRow + 1, model() ? model()->rowCount() : 0));
    }
    m_nHoverState[nRow] = nState;
}

void LoginDevViewEx::ResetHover()
{
    SetHoverState(m_nHoverRow, HoverNone);
    setCursor(Qt::ArrowCursor);
}

bool LoginDevViewEx::ReportsRow(int nRow) const
{
    LoginDevModelEx* pModel = DevModel();
    if (!pModel || !pModel->IsCurrentDevice(nRow))
        return true;
    return CServiceManager::GetInstance()->SessionGetLoginStatus() == 0;
}

void LoginDevViewEx::MarkSelectedRows()
{
    LoginDevModelEx* pModel = DevModel();
    if (!pModel)
        return;
    for (int nRow = 0; nRow < pModel->rowCount(); ++nRow)
        pModel->setData(pModel->index(nRow, LoginDevModelEx::ColState), Qt::Unchecked, Qt::CheckStateRole);
    if (!selectionModel())
        return;
    const QModelIndexList lstSelected = selectionModel()->selectedIndexes();
    for (const QModelIndex& index : lstSelected) {
        if (index.column() == LoginDevModelEx::ColState && !isRowHidden(index.row()))
            pModel->setData(index, Qt::Checked, Qt::CheckStateRole);
    }
}

void LoginDevViewEx::mousePressEvent(QMouseEvent* event)
{
    // The marking of TableViewEx does not run here: marks follow clicks only.
    QAbstractItemView::mousePressEvent(event);
    if (event->button() == Qt::RightButton)
        return;
    m_ptClick = event->pos();
    m_pClickTimer->start();
}

void LoginDevViewEx::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseReleaseEvent(event);
}

void LoginDevViewEx::mouseClick()
{
    const QModelIndex index = indexAt(m_ptClick);
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    MarkSelectedRows();
    if (ReportsRow(index.row()))
        emit sigClick();
    if (index.column() != LoginDevModelEx::ColOperation)
        return;
    const int nLeft = OperationRect(index.row()).left();
    const int x = m_ptClick.x();
    if (x > nLeft && x < nLeft + kIconSize) {
        emit sigDevEdit();
        return;
    }
    if (x > nLeft + kDeleteOffset && x < nLeft + kDeleteOffset + kIconSize)
        emit sigDelDlg();
}

void LoginDevViewEx::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_pClickTimer->stop();
    event->ignore();
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    if (event->button() == Qt::RightButton)
        return;
    MarkSelectedRows();
    if (ReportsRow(index.row()))
        emit sigDoubleClick();
}

void LoginDevViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseMoveEvent(event);
    if (!currentIndex().isValid())
        ResetHover();
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        emit mouse_over_reset();
        return;
    }
    if (index.row() != m_nHoverRow) {
        SetHoverState(m_nHoverRow, HoverNone);
        m_nHoverRow = index.row();
    }
    if (index.column() != LoginDevModelEx::ColOperation) {
        ResetHover();
        return;
    }
    const QRect rc = OperationRect(index.row());
    const int x = event->pos().x();
    const int y = event->pos().y();
    const bool bInRow = rc.top() < y && y < rc.bottom();
    int nState = HoverNone;
    if (bInRow && rc.left() < x && x < rc.left() + kIconSize)
        nState = HoverEdit;
    else if (bInRow && rc.left() + kDeleteOffset < x && x < rc.left() + kDeleteOffset + kIconSize)
        nState = HoverDelete;
    if (nState == HoverNone) {
        ResetHover();
        return;
    }
    SetHoverState(index.row(), nState);
    setCursor(Qt::PointingHandCursor);
    dataChanged(index, index);
}

void LoginDevViewEx::leaveEvent(QEvent* /*event*/)
{
    emit mouse_over_reset();
    viewport()->update();
}
