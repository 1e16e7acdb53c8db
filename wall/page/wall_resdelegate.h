#pragma once
// Paints the cells of the video-wall numbering list as every list does (no
// focus frame, selected rows keep their text colour, a line under each
// cell) and the edit icon in the "Operation" column.

#include "framework/nofocusdelegate.h"

#include <QPixmap>

class WallResViewEx;

class WallResDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    // pView: the view painted for (its icon zone matches what is drawn here).
    explicit WallResDelegate(WallResViewEx* pView, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPixmap m_oEditIcon;
};
