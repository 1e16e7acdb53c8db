#pragma once
// The "Vehicle" search of the detection records: stored vehicle records by
// channel text, time, plate, makes and six code lists, five cards a row. A
// click on a card shows it in the detail panel at the right (folded by its
// toggle); a double click opens "Details".

#include "mixdetection_recordframe.h"
#include "svc/mixed/beans_mixed.h"

#include <QList>

class MixDectectionVehDetail;
class VehicleCarLogo;
class VehiclePlate;

class MixDetectionVehicle : public MixDetectionRecordFrame
{
    Q_OBJECT
public:
    explicit MixDetectionVehicle(QWidget* parent = nullptr);
    ~MixDetectionVehicle() override;

    int RecordCount() const override { return m_lstRecord.size(); }
    N_TIME_T NewestTime() const override { return m_lstRecord.front().snapTime; }
    const QList<CStructVehicleRecordLogInfo>& Records() const { return m_lstRecord; }

    VehiclePlate* Plate() const { return m_pPlate; }
    VehicleCarLogo* Brand() const { return m_pBrand; }
    MixDectectionVehDetail* Panel() const { return m_pPanel; }
    QFrame* PanelFrame() const { return m_pPanelFrame; }
    QPushButton* PanelToggle() const { return m_pToggle; }

public slots:
    // A click on a card shows its record in the panel.
    void OnCellClicked(int row, int column);

private slots:
    void on_btnShow_clicked();

protected:
    void LeadItems(std::list<CAlarmQueryCondItem>& lst) const override;
    void TrailItems(std::list<CAlarmQueryCondItem>& lst) const override;
    void ResetFilters() override;
    int QueryRecords(const CAlarmQueryCond& cond, int& nTotal) override;
    void ClearRecords() override;
    QWidget* NewCard(int nIndex, QWidget* parent) const override;
    void FillDetail(MixDetectionNoVehDetail* pDetail, int nIndex, bool bHasNext, bool bHasPrevious) override;
    void PageReplaced() override;

private:
    void HidePanel();

    QList<CStructVehicleRecordLogInfo> m_lstRecord;
    VehiclePlate* m_pPlate = nullptr;
    VehicleCarLogo* m_pBrand = nullptr;
    QWidget* m_pSide = nullptr;
    QPushButton* m_pToggle = nullptr;
    QFrame* m_pPanelFrame = nullptr;
    MixDectectionVehDetail* m_pPanel = nullptr;
};
