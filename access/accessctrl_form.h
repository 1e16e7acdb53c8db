#pragma once
// Page 16, door access control: "Manual Control" (right 16), "Records
// Search" (right 18), "Visitor Management" (right 17) and "Visitor Config" (right 19), rebuilt from the
// user's rights at every InitPage. A tab's page is built when its tab is
// first shown or the page is asked for.

#include "framework/pageform.h"

#include <QWidget>

class AccessCtrlChnForm;
class AccessctrlVisitorCfg;
class AccessCtrlVisitorInfo;
class CAccessCtrlAttendance;
class AccessCtrlInoutRecord;
class LazyTabs;
class QTabWidget;

class AccessCtrlRecordForm : public QWidget
{
    Q_OBJECT
public:
    explicit AccessCtrlRecordForm(QWidget* parent = nullptr);
    void ResetData();
    AccessCtrlInoutRecord* InoutRecord() const { return m_pInout; }
    CAccessCtrlAttendance* Attendance() const { return m_pAttendance; }
    QTabWidget* Tabs() const { return m_pTabs; }
private:
    QTabWidget* m_pTabs = nullptr;
    AccessCtrlInoutRecord* m_pInout = nullptr;
    CAccessCtrlAttendance* m_pAttendance = nullptr;
};

class AccessCtrlForm : public PageForm
{
    Q_OBJECT
public:
    explicit AccessCtrlForm(QWidget* parent = nullptr);
    ~AccessCtrlForm() override;
    void InitPage() override;
    QTabWidget* Tabs() const { return m_pTabs; }
    // The tabs' pages, built now when they are not yet.
    AccessCtrlChnForm* ChnForm() const;
    AccessCtrlRecordForm* RecordForm() const;
    AccessctrlVisitorCfg* VisitorCfg() const;
    AccessCtrlVisitorInfo* VisitorInfo() const;
private:
    enum Row
    {
        kChnRow,
        kRecordRow,
        kVisitorInfoRow,
        kVisitorCfgRow,
    };
    void ResetTabs();
    QTabWidget* m_pTabs = nullptr;
    LazyTabs* m_pLazy = nullptr;
    bool m_bInitialised = false;
};
