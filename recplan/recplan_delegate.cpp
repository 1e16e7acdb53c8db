/*
 * Draws each grid cell by hand from the plan behind m_pPlanBean; the model supplies only the text
 * of column 0. The paint code finds the periods of a row through rowSects and scales them to the
 * cell width. Its fixed offsets assume rows 22 pixels high.
 */
#include "recplan_delegate.h"

#include "plan_grid.h"

#include "svc/recplan/beans_recplan.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

// Rows 0 to 7 map to arrDayPlan through DayOfRow. Later rows are found by number, not by list
// position: row 8 shows the entry with nIndex 1. Without a match the result is null and no bars
// are drawn.
const std::array<CTimeSectBean, 8>* rowSects(const CPlanBean* pPlan, int nRow)
{
    if (!pPlan || nRow < 0)
        return nullptr;
    if (nRow < 8)
        return &pPlan->arrDayPlan[PlanGrid::DayOfRow(nRow)].arrTimeSect;
    for (const CExPlanBean& ex : pPlan->lstExPlan) {
        if (ex.nIndex == nRow - 7)
            return &ex.arrTimeSect;
    }
    return nullptr;
}

} // namespace

RecPlanDelegate::RecPlanDelegate(QObject* parent) : QItemDelegate(parent) {}

void RecPlanDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect rc = option.rect;
    const int row = index.row();
    painter->save();
    if (row > 7)
        painter->fillRect(rc, QColor(0x15, 0x21, 0x32));
    const QColor grid(0x4d, 0x57, 0x66);
    if (index.column() == 1) {
        if (const auto* pSects = rowSects(m_pPlanBean, row)) {
            for (const CTimeSectBean& t : *pSects) {
                const int s = PlanGrid::Secs(t.strStartTime), e = PlanGrid::Secs(t.strEndTime);
                // A period with both ends at 0 is an empty slot.
                if (s == 0 && e == 0)
                    continue;
                // Seconds of the day scale to pixels: in a cell 960 wide, 21600 to 43200 becomes
                // 240 to 480.
                const int x0 = static_cast<int>(s / 86400.0 * rc.width());
                const int x1 = static_cast<int>(e / 86400.0 * rc.width());
                QRect bar(rc.left() + x0, rc.top() + 3, x1 - x0, 16);
                painter->fillRect(bar, QColor(0x8a, 0xc9, 0xe5));
            }
        }
        painter->setPen(grid);
        // The day has 96 quarter hours, so a step of 4 gives one line per hour.
        for (int i = 4; i <= 96; i += 4) {
            const int x = static_cast<int>(rc.left() + rc.width() * i / 96.0);
            painter->drawLine(x, rc.top() + 22, x, rc.top());
        }
    }
    painter->setPen(grid);
    painter->drawLine(rc.left(), rc.bottom(), rc.right(), rc.bottom());
    painter->drawLine(rc.right(), rc.top() + 22, rc.right(), rc.top());
    if (row == m_nCurRow)
        painter->drawLine(rc.left(), rc.top() + 22, rc.right(), rc.top() + 22);
    if (index.column() == 0) {
        painter->setPen(QColor(0xff, 0xff, 0xff));
        const QRect text(rc.left() + 20, rc.top(), rc.width() - 20, 22);
        QApplication::style()->drawItemText(painter, text, Qt::AlignLeft | Qt::AlignVCenter, QApplication::palette(),
                                            true, index.data(Qt::DisplayRole).toString(), QPalette::NoRole);
    }
    painter->restore();
}
