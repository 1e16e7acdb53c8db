#pragma once
// The table model of an alarm source list: number, source name and alarm
// type text per entry, and the entries checked in the order they were
// checked. Names and type texts are read once per refresh, not per paint.

#include "framework/modelex.h"
#include "svc/alarm/beans_alarm.h"

#include <QHash>
#include <QList>
#include <QString>

// One entry of an alarm source list: its number (unique in the list, the
// key of its check) and the source.
struct CAlarmSrcItem
{
    int nNo = 0;
    CAlarmSrcBean oSrc;
};

// The display name of a source: the device's name, or "device:channel".
QString GetAlarmSourceName(const CAlarmSrcBean& oSrc);

class AlarmSrcModel : public ModelEx
{
    Q_OBJECT
public:
    AlarmSrcModel(QAbstractItemView* pView, QList<CAlarmSrcItem>* pAlarmSrc, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Reads the names and type texts of every entry, then ModelEx::Refresh.
    void Reload();
    void ToggleCheckAll();
    QList<int>& Checked() { return m_lstChecked; }
    const QList<int>& Checked() const { return m_lstChecked; }

public slots:
    void OnChangePos(int nFrom, int nTo);

private:
    QList<CAlarmSrcItem>* m_pAlarmSrc = nullptr;
    QList<int> m_lstChecked;
    // nNo -> source name, alarm type text.
    QHash<int, QPair<QString, QString>> m_mapText;
};
