#pragma once
// A list view whose operation column shows row icons 24 pixels wide, 32
// pixels apart from the cell's left edge. The delegate reports each row's
// operation cell as it paints it (kept for every row, however many); the
// view finds the icon under the pointer and shows the pointing hand there.

#include "framework/tableviewex.h"

#include <QVector>

class QPainter;

class IconTableView : public TableViewEx
{
    Q_OBJECT
public:
    IconTableView(int nOperColumn, int nIcons, QWidget* parent = nullptr);
    ~IconTableView() override;

    void SetIconRect(int nRow, const QRect& rc);
    QRect IconRect(int nRow) const;
    // The icon slot (0, 1, ...) of the row's operation cell under pos, -1
    // for none (bounds exclusive).
    int IconAt(int nRow, const QPoint& pos) const;
    int OperColumn() const { return m_nOperColumn; }

    // Draws the image at its own size in slot nSlot of the cell.
    static void DrawIcon(QPainter* painter, const QRect& rcCell, int nSlot, const QString& strPath);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    // Whether the row draws its icons (the pointing hand shows only there).
    virtual bool RowShowsIcons(int nRow) const;
    void ResetHover();

private:
    int m_nOperColumn;
    int m_nIcons;
    QVector<QRect> m_vecIconRect;
};
