#pragma once
// Page 16, door access control: "Manual Control" (right 16), "Records
// Search" (right 18), "Visitor Management" (right 17) and "Visitor Config" (right 19), rebuilt from the
// user's rights at every InitPage.

#include "framework/pageform.h"

#include <QWidget>

class AccessCtrlChnForm;
class AccessctrlVisitorCfg;
class AccessCtrlVisitorInfo;
class CAccessCtrlAttendance;
class AccessCtrlInoutRecord;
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
    AccessCtrlChnForm* ChnForm() const { return m_pChnForm; }
    AccessCtrlRecordForm* RecordForm() const { return m_pRecordForm; }
    AccessctrlVisitorCfg* VisitorCfg() const { return m_pVisitorCfg; }
    AccessCtrlVisitorInfo* VisitorInfo() const { return m_pVisitorInfo; }
private:
    void ResetTabs();
    QTabWidget* m_pTabs = nullptr;
    AccessCtrlChnForm* m_pChnForm = nullptr;
    AccessCtrlRecordForm* m_pRecordForm = nullptr;
    AccessctrlVisitorCfg* m_pVisitorCfg = nullptr;
    AccessCtrlVisitorInfo* m_pVisitorInfo = nullptr;
};
