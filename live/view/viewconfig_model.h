#pragma once
// Table model of the view management page: check mark, name and remarks of
// every listed view; the rows are the page's list. Checks are kept as a set
// of whole 64-bit view ids.

#include "framework/modelex.h"
#include "svc/beans.h"

#include <QList>
#include <QSet>

class ViewConfigModel : public ModelEx
{
    Q_OBJECT
public:
    ViewConfigModel(QAbstractItemView* pView, QList<CViewBean>* pViews);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Every view checked: uncheck all; otherwise check exactly the rows the
    // keyword shows.
    void CheckAll();

    QSet<qint64> m_setCheck;

public slots:
    void OnChangePos(int a, int b);

private:
    QList<CViewBean>* m_pViews;
};
