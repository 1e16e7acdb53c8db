#pragma once
// A table for distributing disk capacity: one disk per row, its capacity as
// a bar in column 1 along which the operator drags out an amount to add to
// the row; column 2 shows the assigned plus the added amount. The caller
// owns the model (three columns) and the two lists behind the rows.

#include "diskdistribute_delegate.h"

#include <QTableView>

class DevDiskTableView : public QTableView
{
    Q_OBJECT
public:
    explicit DevDiskTableView(QWidget* parent = nullptr);
    ~DevDiskTableView() override;

    void SetDiskData(QList<CDiskDistributeBean>* pDiskList, QList<uint>* pAddList);
    DiskDistributeDelegate* Delegate() const { return m_pDelegate; }

signals:
    void data_changed(QModelIndex index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QList<CDiskDistributeBean>* m_pDiskList = nullptr;
    DiskDistributeDelegate* m_pDelegate = nullptr;
    QList<uint>* m_pAddList = nullptr;
};
