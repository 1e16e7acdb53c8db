#pragma once
// Arranges a fixed list of pane widgets in a grid layout by layout number:
// the built-in split layouts 0..21, the custom layouts 22..29 kept by the
// service, one pane maximised over the whole grid, and exchanging the cells
// of two panes. The owner creates and deletes the panes.

#include <QList>
#include <functional>
#include "svc/view/beans_view.h"

struct CCustomLayout;
class QGridLayout;
class QWidget;

class LayoutManager
{
public:
    // Where custom layout records come from (the service by default):
    // (layout number, record out) -> 0 on success.
    using CustomLayoutSource = std::function<int(int, CCustomLayout&)>;

    // The grid's place of one pane.
    struct Cell
    {
        int nRow = 0;
        int nCol = 0;
        int nRowSpan = 1;
        int nColSpan = 1;
    };

    explicit LayoutManager(QGridLayout* pContainer);

    // The panes in index order: pane i takes cell i of every layout.
    void SetPanes(const QList<QWidget*>& lstPanes);
    const QList<QWidget*>& GetPanes() const { return m_lstPanes; }

    // Arranges the panes. A built-in layout equal to the current one is
    // left alone unless bForce; a custom layout is read and rebuilt always.
    void SetLayout(int nLayout, bool bForce = false);
    // Shows pane nPane alone over the whole grid; the layout number stays.
    void MaximizePane(int nPane);
    // Rebuilds the current layout (also ends a maximised pane).
    void Refresh();
    // Exchanges the cells of two panes and their places in the pane list.
    void SwapPane(QWidget* src, QWidget* des);

    // Smallest built-in layout that holds nWndNum windows; -1 for 0 or less.
    static int GetLayoutByNum(int nWndNum);
    // Cells of a built-in layout (any number outside 0..29 and 3, 5, 6, 21
    // give the 2 x 2 arrangement) and its stretched rows and columns;
    // false for the custom numbers 22..29.
    static bool BuiltInCells(int nLayout, QList<Cell>& lstCells, int& nRows, int& nCols);

    int GetLayout() const { return m_nLayout; }
    int GetWndNum() const { return m_nWndNum; }
    QGridLayout* GetContainer() const { return m_pContainer; }

    void SetCustomLayoutSource(CustomLayoutSource source);

private:
    // Cells of a custom layout; false when the record cannot be had or
    // cannot be laid out.
    bool CustomCells(int nLayout, QList<Cell>& lstCells, int& nRows, int& nCols, int& nWndNum);
    void RemoveAll();
    void ApplyStretch(int nRows, int nCols);

    int m_nLayout = -1;
    QList<QWidget*> m_lstPanes;
    QGridLayout* m_pContainer = nullptr;
    int m_nWndNum = 0;
    CustomLayoutSource m_customSource;
};
