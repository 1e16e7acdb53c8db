#pragma once
// Table model of the view management page: check mark, name and remarks of
// every listed view; the rows are the page's list. Checks are kept as a set
// of whole 64-bit view ids.

#include "framework/name_remarks_model.h"
#include "svc/view/beans_view.h"

#include <QList>

class ViewConfigModel : public NameRemarksModel
{
    Q_OBJECT

public:
    ViewConfigModel(QAbstractItemView* pView, QList<CViewBean>* pViews);

    // Every view checked: uncheck all; otherwise check exactly the rows the
    // keyword shows.
    void CheckAll();

protected:
    int RecordCount() const override { return m_pViews->size(); }
    qint64 RecordId(int nRow) const override { return m_pViews->at(nRow).lViewId; }
    QString RecordName(int nRow) const override { return QString::fromStdString(m_pViews->at(nRow).strName); }
    QString RecordRemarks(int nRow) const override { return QString::fromStdString(m_pViews->at(nRow).strDesc); }
    void SwapRecords(int nFrom, int nTo) override { m_pViews->swapItemsAt(nFrom, nTo); }

private:
    QList<CViewBean>* m_pViews;
};
