#pragma once
// The result view of the device search: the checks follow the selection,
// and a click on a row's add button (column 8, rows not yet added) emits
// sigDevAdd. Button rectangles and hover states are kept per row for the
// first 1024 rows; rows beyond are not tracked and get no button.

#include "framework/nofocusdelegate.h"
#include "framework/tableviewex.h"

#include <QRect>

class DevSearchTKView : public TableViewEx
{
    Q_OBJECT
public:
    enum { kTrackedRows = 1024, kBtnSize = 24, kBtnHover = 4 };

    explicit DevSearchTKView(QWidget* parent = nullptr);

    void SetBtnRect(QModelIndex index, QRect rc);
    QRect BtnRect(int nRow) const;
    int BtnState(int nRow) const;
    QString GetBtnIcon(int nRow) const;
    bool IsRowAdded(int nRow);
    void ResetBtnState();

signals:
    void sigDevAdd();
    void sigIsAdded(int nRow, bool& bAdded);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    static bool Tracked(int nRow) { return nRow >= 0 && nRow < kTrackedRows; }
    void ChecksFollowSelection();
    bool OnButton(int nRow, int x) const;

    QRect m_rcBtn[kTrackedRows];
    int m_nBtnState[kTrackedRows] = {};
    int m_nHoverRow = 0;
};

// Paints the add button of the rows not yet added.
class DevServerDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    explicit DevServerDelegate(DevSearchTKView* pView);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    DevSearchTKView* m_pView;
};
