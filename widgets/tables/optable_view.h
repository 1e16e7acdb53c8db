#pragma once
// A member table's view with an Operation column of Edit and Delete icons:
// follows the pointer over them and turns clicks on them into signals. The
// per-row stores (the Operation cell as last painted, the hover state)
// grow with the model's rows, whatever the page size.

#include "framework/tableviewex.h"

#include <QRect>
#include <QVector>

class OpTableViewEx : public TableViewEx
{
    Q_OBJECT
public:
    enum { HOVER_NONE = 0, HOVER_EDIT = 1, HOVER_DEL = 2 };
    enum { ICON_SIZE = 24 };

    OpTableViewEx(int nOpColumn, QWidget* parent = nullptr);
    int OpColumn() const { return m_nOpColumn; }

    // The Operation cell of the index's row as painted.
    void SetOperationRect(const QModelIndex& index, const QRect& rc);
    QRect OperationRect(int nRow) const;
    int HoverState(int nRow) const;

    // The icons of a cell: Edit and Delete, 24 x 24 pixels, 4 apart, the
    // pair centred.
    static QRect EditIconRect(const QRect& rcCell);
    static QRect DelIconRect(const QRect& rcCell);
    // Which icon the point is strictly inside: HOVER_EDIT, HOVER_DEL or
    // HOVER_NONE.
    static int HitIcon(const QRect& rcCell, const QPoint& pt);

signals:
    void signalEdit(int nRow);
    void signalDel(int nRow);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void SetHover(int nRow, int nState);

    QVector<int> m_vecHover;
    QVector<QRect> m_vecRect;
    int m_nHoverRow = -1;
    int m_nOpColumn;
};
