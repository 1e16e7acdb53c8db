#pragma once
// The weekly schedule grid: one row per weekday, the holiday schedule and
// each holiday date; periods are drawn and erased with the mouse in
// quarter hours on the current row, and the period editor lies over the
// lower part of that row. The grid edits its host's CPlanBean in place.

#include <QDateTime>
#include <QTableView>

#include <array>
#include "svc/recplan/beans_recplan.h"

struct CPlanBean;
struct CTimeSectBean;
class RecPlanDelegate;
class RecPlanTimeSection;
class RecPlanViewHeader;

enum PLAN_EDIT_MODE_E {
    PLAN_EDIT_ADD = 0,
    PLAN_EDIT_ERASE = 1,
    PLAN_EDIT_NONE = 2
};

class RecPlanTableViewEx : public QTableView
{
    Q_OBJECT
public:
    explicit RecPlanTableViewEx(QWidget* parent = nullptr);

    void SetCurrentRow(int nRow);
    void SetEditable(bool bEditable);
    bool IsEditable() const { return m_bEditable; }
    void SetResourceMode(bool bOn) { m_bResourceMode = bOn; }
    int CurrentRow() const { return m_nCurRow; }
    PLAN_EDIT_MODE_E EditMode() const { return m_nEditMode; }
    static QString DayName(int nRow);

    int m_nLastSlot = -1;
    QDateTime m_tLastLimitMsg;
    CPlanBean* m_pPlanBean = nullptr;
    RecPlanViewHeader* m_pHeader = nullptr;
    RecPlanDelegate* m_pDelegate = nullptr;
    RecPlanTimeSection* m_pTimeSection = nullptr;

signals:
    void del_row();

public slots:
    void sendDeleteSignal();
    void copyTo(int index);
    void checkCombox(bool& bResult);
    void setTimeSectionResource(int nIndex);
    void OnTimeEdited();
    void AdjustTimeSectionPos(int = 0);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::array<CTimeSectBean, 8>* RowSects(int nRow);
    void ApplySlot(int nSlot);
    void ReloadEditor();
    void UpdateCursor(const QPoint& pos);
    bool OnBand(int nRow, int y) const;

    int m_nCurRow = -1;
    PLAN_EDIT_MODE_E m_nEditMode = PLAN_EDIT_NONE;
    int m_nExpandedRow = -1;
    bool m_bEditable = true;
    bool m_bResourceMode = false;
};
