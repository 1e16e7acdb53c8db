#pragma once
// The level filter bar of the alarm searches: "Select All" and the five
// level boxes; "Select All" is checked exactly when all five are.

#include <QList>
#include <QWidget>

class AlarmLevelCheck;
class CustomCheck;
class QHBoxLayout;

class AlarmRecordLevel : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmRecordLevel(QWidget* parent = nullptr);

    bool IsSelectAll() const;
    // Empty with "Select All"; otherwise the checked levels 0..4, comma
    // separated, ascending.
    void GetSelectedLevels(QString& strOut) const;
    // Everything checked; sig_checkchange once.
    void Reset();

    CustomCheck* CheckAll() const { return m_pCheckAll; }
    AlarmLevelCheck* LevelCheck(int nLevel) const { return m_lstLevelChecks.value(nLevel); }

signals:
    void sig_checkchange();

public slots:
    void OnSelectLevelAll();
    void OnSelectLevel();

private:
    QHBoxLayout* m_pLevelLayout = nullptr;
    CustomCheck* m_pCheckAll = nullptr;
    QList<AlarmLevelCheck*> m_lstLevelChecks;
};
