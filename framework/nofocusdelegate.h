#pragma once
// Item delegate of the lists: no focus frame, selected rows keep their text
// colour, and a thin line under each cell.

#include <QStyledItemDelegate>

class NoFocusDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit NoFocusDelegate(QObject* parent = nullptr);
    ~NoFocusDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The cell's width and m_lRowHeight.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void SetRowHeight(int nHeight) { m_lRowHeight = nHeight; }

protected:
    int m_lRowHeight = 100;
};
