#pragma once
// Draws the rows of the disk distribution table: the disk's name, its
// capacity as a bar (used elsewhere red, assigned to the row blue, the
// amount being added green, with an arrow under the end of the added part)
// and the assigned plus added amount.

#include <QList>
#include <QStyledItemDelegate>
#include <string>

struct CDiskDistributeBean
{
    std::string strName;    // UTF-8
    int nTotal = 0;
    int nRemain = 0;
    int nAssigned = 0;
};

class DiskDistributeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit DiskDistributeDelegate(QObject* parent = nullptr);

    void SetDiskData(QList<CDiskDistributeBean>* pDiskList, QList<uint>* pAddList);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Whether both lists hold the row and its amounts can be drawn: a total
    // above 0, assigned and free amounts of 0 or more that fit in it.
    static bool RowUsable(const QList<CDiskDistributeBean>* pDiskList, const QList<uint>* pAddList, int nRow);

private:
    QList<CDiskDistributeBean>* m_pDiskList = nullptr;
    QList<uint>* m_pAddList = nullptr;
};
