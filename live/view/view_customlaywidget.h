#pragma once
// The drawing grid of the custom layout editor: a grid of 1..8 rows by 1..8
// columns whose cells are windows of their own (-1) or parts of a joined
// window (a group number 0..63 shared by a filled rectangle of cells). A
// mouse drag selects single windows or one joined window; Combine joins the
// selection into one window and Undo splits it again. Windows are numbered
// by a walk row by row from their top-left cells.

#include "svc/view/beans_view.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QWidget>

class ViewCustomLayWidget : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kMaxCells = 64
    };

    explicit ViewCustomLayWidget(QWidget* parent = nullptr);

    // The windows of a record in walk order, each as its rectangle of cells
    // (x column, y row); the count is their number. A record with fewer
    // cells than rows x columns has none.
    static QList<QRect> WindowCells(const CCustomLayout& oLayout);
    // Draws the outlines of the record's windows into its 36 x 36 icon.
    static void DrawIcon(CCustomLayout& oLayout);

    void SetCustomLayout(CCustomLayout& oLayout);
    const CCustomLayout& GetCustomLayout() const { return m_oLayout; }
    void SetSpinLock(bool bLock) { m_bSpinLock = bLock; }
    bool IsSpinLocked() const { return m_bSpinLock; }
    void ResetSelection();
    void JoinSelection(bool bJoin);
    // Outlines the windows (with a painter) and stores the window count.
    void DrawWindows(unsigned int nRow, unsigned int nCol);

    // The selection bounds (all -1 without a selection) and flags.
    QRect Selection() const;
    bool IsCellSelected(int nIndex) const { return nIndex >= 0 && nIndex < kMaxCells && m_arrSel[nIndex] != 0; }
    bool IsGroupUsed(int nGroup) const { return nGroup >= 0 && nGroup < kMaxCells && m_arrGroup[nGroup] != 0; }
    // The cell under a point of the widget (clamped to the grid).
    QPoint CellAt(const QPoint& pt) const;
    // The rectangle of cell (row, column) in widget coordinates.
    QRect CellRect(int nRow, int nCol) const;

signals:
    void current_layoutchange(CCustomLayout& oLayout);

public slots:
    void OnChangeRowSlots(int iRow);
    void OnChangeColSlots(int iCol);
    void OnJoinSlots();
    void OnCancelJoinSlots();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Geometry
    {
        int cw = 0, ch = 0, rw = 0, rh = 0;
        bool valid = false;
    };
    Geometry Geo() const;
    int LineX(const Geometry& g, int k) const;
    int LineY(const Geometry& g, int k) const;
    void ClearBounds();
    void ClearSelFlags();
    void Select(const QPoint& ptA, const QPoint& ptB);
    void Refill(int nRows, int nCols);
    // Recounts the windows and repaints.
    void Changed();

    CCustomLayout m_oLayout;
    unsigned char m_arrSel[kMaxCells] = {};
    bool m_bSpinLock = false;
    bool m_bDragging = false;
    QPoint m_ptPress;
    QPoint m_ptDrag;
    int m_nStartRow = -1;
    int m_nStartCol = -1;
    int m_nEndRow = -1;
    int m_nEndCol = -1;
    unsigned char m_arrGroup[kMaxCells] = {};
    int m_nWalk = 0;
};
