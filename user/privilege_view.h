#pragma once
// The rights table of the user editor: a click switches to the row (and,
// on a check box, reports the check after it changed).

#include <QModelIndex>
#include <QTableView>

class PrivilegeView : public QTableView
{
    Q_OBJECT
public:
    explicit PrivilegeView(QWidget* parent = nullptr);
    ~PrivilegeView() override;

signals:
    void switch_row(QModelIndex index);
    void click_check(QModelIndex index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_bCheckable = true;
};
