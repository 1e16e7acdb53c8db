#pragma once
// The hour scale above the bars of the weekly grid.

#include <QHeaderView>

class RecPlanViewHeader : public QHeaderView
{
    Q_OBJECT
public:
    explicit RecPlanViewHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};
