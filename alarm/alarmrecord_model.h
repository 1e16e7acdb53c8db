#pragma once
// The table model of the latest alarms: seven columns over the widget's
// shown list (not copied), the checked alarms by id and the level filter.

#include "framework/modelex.h"
#include "svc/alarm/beans_alarm.h"

#include <QList>
#include <list>
#include <set>

class ALarmRecordModelEx : public ModelEx
{
    Q_OBJECT
public:
    ALarmRecordModelEx(QAbstractItemView* pView, QList<CAlarmBean>* pListShow, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Hides the rows whose level is not filtered in (whatever the text).
    void Filter(QString strKey) override;

    bool HasPicture(int nRow) const;
    // Checks every visible row, or unchecks them all when each visible row
    // is checked already; rows hidden by the level filter stay unchecked.
    void ToggleCheckAll();
    // The checked ids, ascending, each once.
    std::list<qint64> CheckedIds() const;
    int CheckedCount() const { return static_cast<int>(m_setChecked.size()); }
    void ClearChecked() { m_setChecked.clear(); }
    void SetLevels(const QList<int>& lstLevel) { m_listLevel = lstLevel; }
    const QList<int>& Levels() const { return m_listLevel; }
    bool IsRowShown(int nRow) const;

public slots:
    void OnChangePos(int nRow1, int nRow2);

private:
    QList<CAlarmBean>* m_pListShow = nullptr;
    std::set<qint64> m_setChecked;
    QList<int> m_listLevel;
};
