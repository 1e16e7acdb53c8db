#pragma once
// "Alarm Source", the second step of the alarm plan wizard: the alarm types
// by group, the devices or channels that raise the picked type, and the
// plan's sources. Alarm control panel and door access groups carry
// sub-types that are added and removed in the type tree itself.

#include "svc/alarm/beans_alarm.h"

#include <QList>
#include <QSet>
#include <QWidget>

class AlarmConfigSrcList;
class AlarmSrcPanel;
class QModelIndex;
class QPushButton;
class TreeModel;
class TreeViewEx;

class AlarmConfigSource : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kNoGroup = 5009,
        kMaxSources = 128,
        kBtnAdd = 100,
        kBtnDel = 101
    };

    explicit AlarmConfigSource(QWidget* parent = nullptr);
    ~AlarmConfigSource() override;

    void SetAlarmRules(const std::list<CAlarmLinkRule>& lstRule);
    void GetAlarmSrcList(QList<CAlarmSrcBean>& lstSrc) const;

    // The filter a group's types get: devices shown, channel type, filter.
    struct GroupFilter
    {
        QSet<int> setDevType;
        int nChnType = 11;
        int nChnFilter = 2;
        bool bDevices = false;  // Add picks devices
    };
    // False for a value that is no group of the tree (5000..5008).
    static bool FilterOfGroup(int nGroup, int nAlarmType, GroupFilter& out);
    // The source Add builds for an id of the group's type.
    static CAlarmSrcBean SourceOf(int nGroup, int nAlarmType, qint64 lId);

    int Group() const { return m_nGroup; }
    int AlarmType() const { return m_nAlarmType; }
    TreeModel* TypeModel() const { return m_pTypeModel; }
    TreeViewEx* TypeTree() const { return m_pTypeTree; }
    AlarmSrcPanel* SrcPanel() const { return m_pPanel; }
    AlarmConfigSrcList* SrcList() const { return m_pSrcList; }
    // Adds sources of the picked type for the ids, as Add does with them
    // checked: within 128 sources, listed ones skipped.
    void AddSources(const QList<qint64>& lstId);
    // Picks a type node as a press on it does.
    void PickType(int nGroup, int nAlarmType);

public slots:
    void OnClickAlarmTypeTree(long nButton, QModelIndex& index);
    void on_btnAdd_clicked();
    void OnMouseOverTreeButton(int nButton);
    void InitAlarmType();

private:
    void OnTypePressed(int nValue, bool bTypeNode, bool bHasParent, int nParent);

    TreeModel* m_pTypeModel = nullptr;
    TreeViewEx* m_pTypeTree = nullptr;
    AlarmSrcPanel* m_pPanel = nullptr;
    AlarmConfigSrcList* m_pSrcList = nullptr;
    int m_nGroup = kNoGroup;
    int m_nAlarmType = -1;
};
