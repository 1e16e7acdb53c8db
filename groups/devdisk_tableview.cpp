/*
 * Shows disks as table rows and lets the operator drag in column 1 to choose how much of a disk's
 * free space to take. The disk list and the list of amounts belong to the caller, are matched by
 * row and are shared with the delegate. A drag writes the amount for its row, then emits
 * data_changed.
 */
#include "devdisk_tableview.h"

#include <QHeaderView>
#include <QMouseEvent>

DevDiskTableView::DevDiskTableView(QWidget* parent)
    : QTableView(parent)
    , m_pDelegate(new DiskDistributeDelegate)
{
    setItemDelegate(m_pDelegate);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
}

DevDiskTableView::~DevDiskTableView()
{
    // setItemDelegate takes no ownership, so the view detaches the delegate and deletes it itself.
    setItemDelegate(nullptr);
    delete m_pDelegate;
}

void DevDiskTableView::SetDiskData(QList<CDiskDistributeBean>* pDiskList, QList<uint>* pAddList)
{
    // Only the pointers are kept: both lists must outlive their use here.
    m_pDiskList = pDiskList;
    m_pAddList = pAddList;
    m_pDelegate->SetDiskData(pDiskList, pAddList);
}

void DevDiskTableView::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
}

void DevDiskTableView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
}

void DevDiskTableView::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseMoveEvent(event);
    if (event->buttons() == Qt::NoButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    if (index.column() == 1 && DiskDistributeDelegate::RowUsable(m_pDiskList, m_pAddList, index.row())) {
        const CDiskDistributeBean& oDisk = m_pDiskList->at(index.row());
        const int x = event->pos().x();
        const int c0 = columnWidth(0);
        const int c1 = columnWidth(1) - 1;
        if (c1 > 0) {
            const double dTotal = oDisk.nTotal;
            // Width of the used part. With c0 = 100, c1 = 200, a total of 1000 and 400 free, s is
            // 200 * 600 / 1000 = 120. A drag to x = 260 is 40 pixels past it and gives 1000 * 40 /
            // 200 = 200; from x = 300 on the amount stays at 400.
            const int s = int(c1 * (dTotal - oDisk.nRemain) / dTotal);
            if (x > c0 + s) {
                // Never more than the free amount, however far the drag goes.
                const double dAmount = double(uint(oDisk.nTotal)) * (x - c0 - s) / c1;
                const uint nAmount = qMin<uint>(uint(qMax(0.0, dAmount)), uint(oDisk.nRemain));
                (*m_pAddList)[index.row()] = nAmount;
                emit data_changed(index);
            }
        }
    }
    // Writing to the list sends no model signal, so the repaint is asked for here.
    viewport()->update();
}
