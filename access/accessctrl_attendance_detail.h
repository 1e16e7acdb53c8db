#pragma once
// "In & Out Details": one attendance row's person and the passages of that
// person on that day, page by page with their captured photos.

#include "framework/dialogex.h"
#include "svc/access/beans_access.h"

#include <list>

class CommonPageControlWdt;
class PictureEnlarge;
class QLabel;
class QTableWidget;

class CAccessctrlAttendanceDetail : public DialogEx
{
    Q_OBJECT
public:
    CAccessctrlAttendanceDetail(const CAttendanceRecord& record, QWidget* parent = nullptr);

    // The criteria for a day and a person number: (5,3) and (5,4) the
    // local day, (25,0) the number, (5,6) oldest first. False for a day
    // that is not yyyy-MM-dd.
    static bool BuildCondition(const CAttendanceRecord& record, CAlarmQueryCond& cond);

    const CAlarmQueryCond& Condition() const { return m_cond; }
    QTableWidget* Table() const { return m_pTable; }
    CommonPageControlWdt* PageBar() const { return m_pPageBar; }
    PictureEnlarge* Photo() const { return m_pPhoto; }
    QString ShownName() const;
    QString ShownNumber() const;
    QString ShownDepartment() const;

public slots:
    void OnPageChangeSearch(uint ulStartNum, uint ulPageNumber);

private:
    void InitTable();
    void InitQuery();
    void SearchRecords();
    void ShowRecords();
    void FillRow(int row, const CAcsPersonInoutRrecord& record);

    CAttendanceRecord m_record;
    CAlarmQueryCond m_cond;
    bool m_bValid = false;
    std::list<CAcsPersonInoutRrecord> m_listRecords;
    PictureEnlarge* m_pPhoto = nullptr;
    QLabel* m_pName = nullptr;
    QLabel* m_pNo = nullptr;
    QLabel* m_pDep = nullptr;
    QTableWidget* m_pTable = nullptr;
    CommonPageControlWdt* m_pPageBar = nullptr;
};
