#pragma once
// The people counting page (page 14): the real-time and the report tab.

#include "framework/pageform.h"

class PassengerReal;
class PassengerReport;
class QTabWidget;

class PassengerForm : public PageForm
{
    Q_OBJECT
public:
    explicit PassengerForm(QWidget* parent = nullptr);

    void InitPage() override;
    void OnPageClose() override;

    PassengerReal* Real() const { return m_pReal; }
    // The report tab is built when it is first made current, or here when
    // asked for first.
    PassengerReport* Report() const;
    QTabWidget* Tabs() const { return tabWidget; }

private:
    QTabWidget* tabWidget = nullptr;
    PassengerReal* m_pReal = nullptr;
    PassengerReport* m_pReport = nullptr;
    bool m_bInitialised = false;

    void BuildReport();
};
