#pragma once
// Paints the cells of the video-wall numbering list: no focus frame, the
// row's own text colour when selected, a dark line under every cell and the
// edit icon in the "Operation" column.

#include <QPixmap>
#include <QStyledItemDelegate>

class WallResViewEx;

class WallResDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // pView: the view painted for (its icon zone matches what is drawn here).
    explicit WallResDelegate(WallResViewEx* pView, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPixmap m_oEditIcon;
};
