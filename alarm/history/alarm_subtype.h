#pragma once
// "Alarm Sub Type": at most 16 alarm control panel and door access sub-types
// picked from two lists as a search filter; the selection follows every
// check at once, so closing either way keeps it.

#include "framework/dialogex.h"

#include <QList>

class QLabel;
class QPushButton;
class SearchEdit;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

class AlarmSubType : public DialogEx
{
    Q_OBJECT
public:
    enum
    {
        kMaxSelected = 16
    };

    explicit AlarmSubType(QWidget* parent = nullptr);
    ~AlarmSubType() override;

    // Comma-separated codes (panel ones first), "" for none.
    void GetSelectedSubTypes(QString& strOut) const;
    void Reset();
    static bool IsDoorSubType(qint64 code) { return code >= 100400 && code <= 100999; }

    TreeModel* PanelModel() const { return m_pPanelModel; }
    TreeModel* DoorModel() const { return m_pDoorModel; }
    const QList<qint64>& PanelIds() const { return m_listPanelIds; }
    const QList<qint64>& DoorIds() const { return m_listDoorIds; }

public slots:
    void on_FilterAlarm(QString str);
    void on_FilterDoor(QString str);
    void on_btnOK_clicked();
    void OnAlarmPanelCheckChange();
    void OnAlarmDoorCheckChange();
    void OnBtnResetClicked();

private:
    void LoadSubTypes(TreeModel* pModel, bool bDoor);
    void UpdateSelection(TreeModel* pModel, QList<qint64>& lstOwn, const QList<qint64>& lstOther);

    TreeModel* m_pPanelModel = nullptr;
    TreeModel* m_pDoorModel = nullptr;
    TreeViewEx* m_pPanelTree = nullptr;
    TreeViewEx* m_pDoorTree = nullptr;
    SearchEdit* m_pPanelSearch = nullptr;
    SearchEdit* m_pDoorSearch = nullptr;
    QList<qint64> m_listPanelIds;
    QList<qint64> m_listDoorIds;
    bool m_bUndoing = false;
};
