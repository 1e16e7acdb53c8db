#pragma once
// The alarm control panel page (page 15): "Partition" and "Zone" tabs, each
// shown to a user who holds its permission (14, 15).

#include "framework/pageform.h"

class AlarmHostChnForm;
class AlarmHostGroupForm;
class QTabWidget;

class AlarmHostForm : public PageForm
{
    Q_OBJECT
public:
    explicit AlarmHostForm(QWidget* parent = nullptr);
    ~AlarmHostForm() override;

    void InitPage() override;

    QTabWidget* TabWidget() const { return m_pTabWidget; }
    AlarmHostGroupForm* GroupForm() const { return m_pGroupForm; }
    AlarmHostChnForm* ChnForm() const { return m_pChnForm; }

private:
    QTabWidget* m_pTabWidget = nullptr;
    AlarmHostGroupForm* m_pGroupForm = nullptr;
    AlarmHostChnForm* m_pChnForm = nullptr;
};
