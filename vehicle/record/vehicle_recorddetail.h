#pragma once
// The detail panels of the vehicle record pages: the scene snapshot, which
// enlarges full screen, and the record's texts; the alarm panel adds the
// cause and, for a match alarm, the matched vehicle ("Monitoring Info").
// The scene and the member are fetched and decoded on a worker thread; the
// panel shows the texts at once and the pictures when they arrive.

#include "svc/vehicle/beans_vehicle.h"

#include <QWidget>

#include <memory>

class PictureEnlarge;
class QImage;
class QFrame;
class QLabel;
class TaskThread;

class VehicleRecordDetail : public QWidget
{
    Q_OBJECT
public:
    VehicleRecordDetail(bool bAlarm, QWidget* parent);
    ~VehicleRecordDetail() override;

    // Shows the record; the fetched scene is written into record itself,
    // which must outlive the fetch (the page's stored list does) or be
    // cleared with clearDetailInfo first.
    void setDetailInfo(CVehicleRecordLogInfo& record);
    void clearDetailInfo();
    // The record handed to setDetailInfo is going away: a running fetch
    // keeps its scene to itself.
    void ForgetRecord() { m_pRecord = nullptr; }

    bool IsFetching() const { return m_pTask != nullptr; }
    PictureEnlarge* SnapView() const { return m_pSnap; }
    PictureEnlarge* MemberView() const { return m_pMember; }
    QFrame* MonitorFrame() const { return m_pMonitorFrame; }
    QLabel* MemberCaption() const { return m_pMemberCaption; }
    // The value label of a row: "time", "camera", "plate", "plateColor",
    // "plateType", "vehicleType", "vehicleColor", "cause", "speed".
    QLabel* Value(const char* pszRow) const;

private slots:
    void OnFetched();

private:
    // The decoded scene, or the failure picture when it is null.
    void ShowSnapshot(QPixmap pix);
    void AddRow(const char* pszCaption, const char* pszRow);

    const bool m_bAlarm;
    PictureEnlarge* m_pSnap = nullptr;
    PictureEnlarge* m_pMember = nullptr;
    QFrame* m_pMonitorFrame = nullptr;
    QLabel* m_pMemberCaption = nullptr;
    class QGridLayout* m_pGrid = nullptr;
    TaskThread* m_pTask = nullptr;
    CVehicleRecordLogInfo* m_pRecord = nullptr; // the record being fetched for
public:
    struct Fetch;

private:
    std::shared_ptr<Fetch> m_pFetchHold;
};

class VehicleRecordPassingDetail : public VehicleRecordDetail
{
    Q_OBJECT
public:
    explicit VehicleRecordPassingDetail(QWidget* parent = nullptr) : VehicleRecordDetail(false, parent) {}
};

class VehicleRecordAlarmDetail : public VehicleRecordDetail
{
    Q_OBJECT
public:
    explicit VehicleRecordAlarmDetail(QWidget* parent = nullptr) : VehicleRecordDetail(true, parent) {}
};
