#pragma once
// Imports resources into the special organisation groups: operator walls
// into a KVM group (organisation type 8), decoder local inputs into a
// signal-source group (type 2). The operator picks the group and ticks the
// resources; OK files them with one service call and closes when it took them.

#include "framework/dialogex.h"

class QComboBox;
class QListWidget;
class QPushButton;

class GroupTkImport : public DialogEx
{
    Q_OBJECT
public:
    GroupTkImport(QWidget* parent, int orgType);
    ~GroupTkImport() override;

    int GetOrgType() const { return m_nOrgType; }
    QComboBox* GetGroupBox() const { return m_pGroups; }
    QListWidget* GetSourceList() const { return m_pSources; }

private slots:
    void OnOk();

private:
    void LoadGroups(qint64 lParentId, int nDepth);
    void LoadSources();

    int m_nOrgType = 8;
    QComboBox* m_pGroups = nullptr;
    QListWidget* m_pSources = nullptr;
    QPushButton* m_pBtnOk = nullptr;
};
