#pragma once
// Table model of the video-wall numbering list: a check column, the wall's
// resource number ("ID", sorted as a number), its name and the edit icon
// column. The rows are the panel's wall list, which the model reorders in
// place when sorting; check marks are kept by wall id, so they follow their
// walls through sorting and filtering.

#include "framework/modelex.h"
#include "svc/wall/beans_wall.h"

#include <QList>

class WallResModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum
    {
        kColCheck = 0,
        kColId = 1,
        kColName = 2,
        kColOperation = 3,
        kColCount = 4
    };

    // pLstWall: the panel's walls in display order; not owned.
    WallResModelEx(QAbstractItemView* pView, QList<CVideoWallInfo>* pLstWall, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // The check column has no order of its own: a press on its header checks
    // rows and leaves the last sort in force for later reloads.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Every row the filter shows already checked: clears all marks;
    // otherwise checks exactly the shown rows. Then refreshes.
    void CheckAll();
    void ClearChecks() { m_lstChecked.clear(); }
    const QList<WALL_ID>& CheckedIds() const { return m_lstChecked; }

public slots:
    void OnChangePos(int a, int b);

private:
    bool IsRowShown(int nRow) const;

    QList<CVideoWallInfo>* m_pLstWall = nullptr;
    QList<WALL_ID> m_lstChecked;
};
