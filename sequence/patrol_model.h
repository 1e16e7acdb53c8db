#pragma once
// Table model of the sequence page: check mark, name and remarks of every
// sequence; the rows are the page's list.

#include "framework/name_remarks_model.h"
#include "svc/sequence/beans_sequence.h"

#include <QList>

class PatrolModel : public NameRemarksModel
{
    Q_OBJECT

public:
    PatrolModel(QAbstractItemView* pView, QList<CPatrolBean>* pList, QObject* parent = nullptr);

    // All shown rows checked: uncheck them; otherwise check every shown
    // row (rows hidden by the keyword stay unchecked).
    void ToggleCheckAll();

protected:
    int RecordCount() const override { return m_pList->size(); }
    qint64 RecordId(int nRow) const override { return m_pList->at(nRow).lId; }
    QString RecordName(int nRow) const override { return QString::fromStdString(m_pList->at(nRow).strName); }
    QString RecordRemarks(int nRow) const override { return QString::fromStdString(m_pList->at(nRow).strDesc); }
    void SwapRecords(int nFrom, int nTo) override { m_pList->swapItemsAt(nFrom, nTo); }

private:
    QList<CPatrolBean>* m_pList;
};
