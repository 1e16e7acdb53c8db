#pragma once
// The table model of the history alarm results: eleven columns over the
// results part's page of records (not copied) and the checked records by
// id, in the order they were checked. Type texts are kept once made: a
// paint asks nothing of the service.

#include "framework/modelex.h"
#include "svc/alarm/beans_alarm.h"

#include <QHash>
#include <QList>

class ALarmHistoryModelEx : public ModelEx
{
    Q_OBJECT
public:
    enum
    {
        kColumns = 11,
        kPreviewColumn = 10
    };

    ALarmHistoryModelEx(QAbstractItemView* pView, QList<CAlarmBean>* pList);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    bool HasPicture(int nRow) const;
    // Unchecks all when every record of the page is checked, else checks
    // every row the view shows, in row order.
    void ToggleCheckAll();
    const QList<qint64>& CheckedIds() const { return m_listCheckedIds; }
    void ClearChecked() { m_listCheckedIds.clear(); }
    void SetChecked(const QList<qint64>& lstIds) { m_listCheckedIds = lstIds; }

signals:
    void open_history_pic(qint64 lSourceId, N_TIME_T time, int type, int subType);

public slots:
    void OnGetAlarmInfoSlot(int nRow);

private slots:
    void OnChangePos(int nRow1, int nRow2);

private:
    QString TypeText(const CAlarmBean& alarm) const;

    QList<qint64> m_listCheckedIds;
    mutable QHash<quint64, QString> m_mapTypeText;
    QList<CAlarmBean>* m_pAlarmList = nullptr;
};
