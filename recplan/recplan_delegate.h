#pragma once
// Paints the cells of the weekly grid: the row names and, in column 1, the
// day's periods as bars over the hour lines.

#include <QItemDelegate>
#include "svc/recplan/beans_recplan.h"

struct CPlanBean;

class RecPlanDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit RecPlanDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void SetCurrentRow(int nRow) { m_nCurRow = nRow; }

    CPlanBean* m_pPlanBean = nullptr;
    int m_nCurRow = -1;
};
