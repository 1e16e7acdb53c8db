#pragma once
// The grid of picture tiles, four to a row, over the page's record list.
// OnLinkSlot turns a record index into its tile's cell and clicks it,
// wrapping before the first and past the last record.

#include "behavior_common.h"

#include <QList>
#include <QTableWidget>

class BehaviorFormPicTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit BehaviorFormPicTableWidget(QWidget* parent = nullptr);

    void SetDataList(QList<CBehaviorBean>* pList) { m_pList = pList; }
    // The cell of record lRow of n records (wrapped), as OnLinkSlot picks it.
    static void CellOf(int lRow, int n, int& row, int& column);

public slots:
    void OnLinkSlot(int lRow);

private:
    QList<CBehaviorBean>* m_pList = nullptr;
};
