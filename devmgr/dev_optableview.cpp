#include "dev_optableview.h"

#include "framework/style_table.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QToolTip>

namespace {
constexpr int kZoneStep = 32;
constexpr int kZoneWidth = 24;
} // namespace

DevOpTableView::DevOpTableView(int nZones, QWidget* parent)
    : TableViewEx(parent)
    , m_nZones(nZones)
{
    setMouseTracking(true);
}

void DevOpTableView::SetRowRect(const QModelIndex& index, const QRect& rect)
{
    if (!index.isValid())
        return;
    const int nRow = index.row();
    if (nRow >= m_vecRect.size()) {
        m_vecRect.resize(nRow + 1);
        m_vecHover.resize(nRow + 1);
    }
    m_vecRect[nRow] = rect;
    m_nOpColumn = index.column();
}

QRect DevOpTableView::RowRect(int nRow) const
{
    return nRow >= 0 && nRow < m_vecRect.size() ? m_vecRect.at(nRow) : QRect();
}

QVector<int> DevOpTableView::Buttons() const
{
    if (!m_vecButtons.isEmpty())
        return m_vecButtons;
    QVector<int> vec{0, 5, 2, 7};
    vec.resize(m_nZones);
    return vec;
}

void DevOpTableView::SetButtons(const QVector<int>& vecButtons)
{
    m_vecButtons = vecButtons;
    m_nZones = vecButtons.size();
}

QString DevOpTableView::GetBtnStyle(int /*nRow*/, int nBtn) const
{
    switch (nBtn) {
    case 0:
        return StyleTable::GetInstance()->GetStyle(15);
    case 5:
        return StyleTable::GetInstance()->GetStyle(312);
    case 2:
        return StyleTable::GetInstance()->GetStyle(403);
    case 7:
        return m_nZones > 3 ? QStringLiteral(":/pic/play_ctrl/smartarea_edit_disable.png") : QString();
    default:
        return QString();
    }
}

int DevOpTableView::ZoneAt(int nRow, int x, int y, bool bCheckY) const
{
    const QRect rc = RowRect(nRow);
    if (rc.isNull())
        return 0;
    if (bCheckY && !(rc.top() < y && y < rc.bottom()))
        return 0;
    const QVector<int> vecBtn = Buttons();
    for (int k = 0; k < m_nZones; ++k) {
        const int nLeft = rc.left() + k * kZoneStep;
        if (nLeft < x && x < nLeft + kZoneWidth)
            return k < vecBtn.size() && !GetBtnStyle(nRow, vecBtn.at(k)).isEmpty() ? k + 1 : 0;
    }
    return 0;
}

int DevOpTableView::HoverCode(int nRow) const
{
    return nRow >= 0 && nRow < m_vecHover.size() ? m_vecHover.at(nRow) : 0;
}

void DevOpTableView::ResetHover()
{
    if (m_nLastHoverRow >= 0 && m_nLastHoverRow < m_vecHover.size())
        m_vecHover[m_nLastHoverRow] = 0;
    setCursor(Qt::ArrowCursor);
}

QString DevOpTableView::ZoneTip(int /*nZone*/) const
{
    return QString();
}

void DevOpTableView::SyncChecks()
{
    QAbstractItemModel* pModel = model();
    if (!pModel)
        return;
    for (int i = 0; i < pModel->rowCount(); ++i)
        pModel->setData(pModel->index(i, 0), Qt::Unchecked, Qt::CheckStateRole);
    const QModelIndexList lstSel = selectionModel() ? selectionModel()->selectedRows(0) : QModelIndexList();
    for (const QModelIndex& idx : lstSel) {
        if (!isRowHidden(idx.row()))
            pModel->setData(idx, Qt::Checked, Qt::CheckStateRole);
    }
}

void DevOpTableView::EmitZone(int nZone)
{
    switch (nZone) {
    case 1:
        emit sigDevEdit();
        break;
    case 2:
        emit sigDelDlg();
        break;
    case 3:
        emit sigRemote();
        break;
    case 4:
        emit sigChnNameEdit();
        break;
    default:
        break;
    }
}

QModelIndex DevOpTableView::ClickedCell(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return QModelIndex();
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() && selectionModel())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    return index;
}

void DevOpTableView::mousePressEvent(QMouseEvent* event)
{
    QAbstractItemView::mousePressEvent(event);
    const QModelIndex index = ClickedCell(event);
    if (!index.isValid() || event->button() == Qt::RightButton || index.column() == 0)
        return;
    SyncChecks();
    if (index.column() == m_nOpColumn)
        EmitZone(ZoneAt(index.row(), event->pos().x(), event->pos().y(), false));
}

void DevOpTableView::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseReleaseEvent(event);
    const QModelIndex index = ClickedCell(event);
    if (index.isValid() && index.column() != 0)
        SyncChecks();
}

void DevOpTableView::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!currentIndex().isValid())
        ResetHover();
    if (!index.isValid()) {
        emit mouse_over_reset();
        return;
    }
    if (index.row() != m_nLastHoverRow) {
        if (m_nLastHoverRow >= 0 && m_nLastHoverRow < m_vecHover.size())
            m_vecHover[m_nLastHoverRow] = 0;
        m_nLastHoverRow = index.row();
    }
    const int nZone = index.column() == m_nOpColumn ? ZoneAt(index.row(), event->pos().x(), event->pos().y(), true) : 0;
    if (nZone > 0 && index.row() < m_vecHover.size()) {
        const QString strTip = ZoneTip(nZone);
        if (!strTip.isEmpty())
            QToolTip::showText(event->globalPos(), strTip, this);
        m_vecHover[index.row()] = nZone;
        setCursor(Qt::PointingHandCursor);
        emit model()->dataChanged(index, index);
        return;
    }
    ResetHover();
    QToolTip::hideText();
}

void DevOpTableView::leaveEvent(QEvent* /*event*/)
{
    emit mouse_over_reset();
    viewport()->update();
}
