#pragma once
// Base of the table views of every list: whole-row extended selection
// without grid or edit triggers, 40-pixel rows, a NoFocusDelegate, sorting
// by header click, and check boxes in column 0 that follow the row selection
// after each click outside that column.

#include <QTableView>

class TableViewEx : public QTableView
{
    Q_OBJECT
public:
    explicit TableViewEx(QWidget* parent = nullptr);
    ~TableViewEx() override;

    // Column 0 is a check column. Also enables sorting by header click,
    // with the sort indicator hidden until a column is clicked.
    void SetCheckable(bool bCheckable);
    bool IsCheckable() const { return m_bCheckable; }

signals:
    // The pointer has left the rows or the view.
    void mouse_over_reset();
    // A press on a cell outside the check column has set the check boxes.
    void sigMousePressChange();

public slots:
    void onHeaderClicked(int lColumn);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // The model colours the whole current row: repaint all of it.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // After a left or right click at pos: no cell clears the current index;
    // a cell outside column 0 checks exactly the selected rows. True in the
    // second case.
    bool FollowClick(const QPoint& pos);
    void CheckSelectedRows();

    bool m_bCheckable = true;
};
