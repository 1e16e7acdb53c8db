#pragma once
// The item table of a sequence plan: one row per scene or view in plan
// order, with a check box, the name and, in the 24-hour mode, the start
// time. Editable in the plan dialog; read-only on the wall control panel.

#include "svc/sequence/beans_sequence.h"

#include <QString>
#include <QWidget>

#include <vector>

class CustomIconBtn;
class QTableWidget;

class PatrolPlanList : public QWidget
{
    Q_OBJECT
public:
    enum
    {
        kMaxRows = 1024
    };

    explicit PatrolPlanList(QWidget* parent = nullptr);
    ~PatrolPlanList() override;

    void SetEditMode(bool bEdit);
    void SetCheckVisible(bool bVisible);
    void SetTimeEditable(bool bEditable);
    void SetPlanType(int nPlanType);
    void SetWallId(qint64 lWallId);
    void SetSequenceMode(int nMode);
    void SetTableObjectName(const QString& strName);
    void SetItems(const CPatrolIntervalInfo& oInfo);
    void SetTimeTable(const CPatrolPlanTimeTableInfo& oInfo);
    bool GetItemIds(CPatrolIntervalInfo& oInfo);
    bool GetTimeTable(CPatrolPlanTimeTableInfo& oInfo);
    void AddItem(int nId, QString strName, QString strTime, bool bWithTime);
    // Every start-time editor gets the spread time of its row.
    void SpreadStartTimes();
    // Only the rows from nFirstRow on get the spread time of their row
    // among all rows; the rows above keep theirs.
    void SpreadStartTimesFrom(int nFirstRow);
    static void MakeEvenStartTimes(unsigned n, std::vector<QString>& vecOut);
    int RowCount() const;

    // For the owners' tests.
    QTableWidget* Table() const { return tableWidget; }
    int NameColumn() const { return m_bShowCheck ? 1 : 0; }
    int TimeColumn() const { return NameColumn() + 1; }
    bool IsRowChecked(int nRow) const;
    void SetRowChecked(int nRow, bool bChecked);
    QString RowTime(int nRow) const;
    void SetRowTime(int nRow, const QString& strTime);

private slots:
    void checkAll(int nCol);
    void on_btnDel_clicked();
    void on_btnTop_clicked();
    void on_btnUp_clicked();
    void on_btnDown_clicked();
    void on_btnBottom_clicked();

private:
    void InitTableHeader();
    void InsertRow(int nId, const QString& strName, const QString& strTime, bool bWithTime);
    void FillRows(const std::vector<std::pair<qint64, QString>>& vecRows, bool bWithTime);
    int GetCheckedRow();
    void SwapRows(int a, int b);

    QWidget* widget = nullptr;
    CustomIconBtn* btnDel = nullptr;
    QTableWidget* tableWidget = nullptr;
    qint64 m_lWallId = -1;
    int m_nSequenceMode = 0;
    int m_nPlanType = 0;
    bool m_bShowCheck = true;
    bool m_bTimeEditable = true;
};
