#pragma once
// The view of the task page's detail table: hover feedback on the
// operation buttons and the signals of a press on the fold icon, the
// details button and the activate button. Its per-row state grows with the
// model; every access is bounds-checked.

#include "framework/tableviewex.h"

#include <QRect>
#include <QVector>

class TaskConInfoTableView : public TableViewEx
{
    Q_OBJECT
public:
    enum
    {
        kBtnNone = 0,
        kBtnDetail = 1,
        kBtnActivate = 2,
    };
    explicit TaskConInfoTableView(QWidget* parent = nullptr);

    // Rectangles of the two buttons inside an operation cell.
    static QRect DetailRect(const QRect& cell);
    static QRect ActivateRect(const QRect& cell);
    // The button under pos (strict bounds) in a cell, by what the row shows.
    static int HitButton(const QRect& cell, const QPoint& pos, bool hasDetail, bool hasActivate);

    int BtnState(int row) const;
    void SetOperRect(int row, const QRect& rect, bool noDetailBtn);
    QRect OperRect(int row) const;
    int HoverRow() const { return m_nHoverRow; }

signals:
    void expand_row(int row);
    void show_member(int row);
    void start_monitor(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct RowState
    {
        int nBtnState = kBtnNone;
        bool bNoDetailBtn = false;
        QRect rcOper;
    };
    RowState* State(int row);
    const RowState* State(int row) const;
    // Whether the row shows the button (device rows: no details; active rows: no activate).
    bool RowHas(int row, int button) const;

    QVector<RowState> m_vecRows;
    int m_nHoverRow = -1;
};
