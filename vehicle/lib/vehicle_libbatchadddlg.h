#pragma once
// "Vehicle Info": one vehicle of a library, added (with "Next" for the
// following one) or edited: plate, plate type, plate colour, vehicle colour
// and an optional photo of at most 2 MiB. An adding run ends with the
// counts of the vehicles added and of those refused and never saved.

#include "framework/dialogex.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QSet>
#include <QString>

class ClickedLabel;
class MapPicAdd;
class QComboBox;
class QLabel;
class QPushButton;
class VehiclePlate;

class VehicleLibBatchAddDlg : public DialogEx
{
    Q_OBJECT
public:
    VehicleLibBatchAddDlg(const CVehicleInfo& info, bool bAdd, COMMON_ID lLibId, QWidget* parent = nullptr);

    // The record the form holds now (no check of the plate).
    CVehicleInfo Collected() const;
    const CPicFile& Photo() const { return m_oPic; }
    // Takes the file as the photo, as the add tile does; false when refused.
    bool LoadPhoto(const QString& strFile);

    VehiclePlate* Plate() const { return m_pPlate; }
    QComboBox* PlateTypeCombo() const { return m_pPlateType; }
    QComboBox* PlateColorCombo() const { return m_pPlateColor; }
    QComboBox* VehicleTypeCombo() const { return m_pVehType; }
    QComboBox* VehicleColorCombo() const { return m_pVehColor; }
    ClickedLabel* PhotoLabel() const { return m_pPicLabel; }
    MapPicAdd* AddTile() const { return m_pAddTile; }
    QPushButton* NextButton() const { return m_pBtnNext; }
    QLabel* TipLabel() const { return m_pTip; }

public slots:
    void on_btnNext_clicked();
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_picBrower_clicked();
    void OnClearPic();

    // Adding: the vehicles saved so far, and the plates the library refused
    // that were not saved afterwards.
    int AddedCount() const { return m_nAdded; }
    int RefusedCount() const { return m_setRefused.size(); }
    void done(int nResult) override;

protected:
    // One record into the service; false (with its notice) when refused.
    bool Save();
    virtual int AddVehicle(std::list<CVehicleInfo>& lstInfo, std::list<CBatchTaskResult>& lstResult);
    virtual int EditVehicle(CVehicleInfo& info);

private:
    void ShowPhoto(const QByteArray& baData);
    static void SelectCode(QComboBox* pCombo, int nCode);

    CPicFile m_oPic;
    bool m_bAdd;
    int m_nAdded = 0;
    QSet<QString> m_setRefused;
    COMMON_ID m_lMemberId = -1;
    COMMON_ID m_lLibId;
    CVehicleInfo m_oOriginal;   // edit mode: the codes a combo cannot show stay
    VehiclePlate* m_pPlate = nullptr;
    QComboBox* m_pPlateType = nullptr;
    QComboBox* m_pPlateColor = nullptr;
    QComboBox* m_pVehType = nullptr;
    QComboBox* m_pVehColor = nullptr;
    ClickedLabel* m_pPicLabel = nullptr;
    MapPicAdd* m_pAddTile = nullptr;
    QLabel* m_pTip = nullptr;
    QPushButton* m_pBtnNext = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};
