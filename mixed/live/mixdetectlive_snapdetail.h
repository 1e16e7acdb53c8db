#pragma once
// "Details" of the live tab: one face, person, non-motor vehicle or vehicle
// snapshot with its scene (fetched from the service, enlargeable), its
// small pictures, camera, time and attributes. Keeps no record, only the
// kind it shows, which "Previous" and "Next" hand back to the live tab.

#include "framework/dialogex.h"
#include "mixed/mix_snapitem.h"

class PictureEnlarge;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class MixDetectLiveFormSnapDetail : public DialogEx
{
    Q_OBJECT
public:
    enum
    {
        kNoKind = 255,
        kGridRows = 7
    };

    explicit MixDetectLiveFormSnapDetail(QWidget* parent = nullptr);
    ~MixDetectLiveFormSnapDetail() override;

    // By the item's kind: person, face or non-motor vehicle; any other kind
    // changes nothing.
    void SetSnapInfo(const CMixSnapItem& item, bool bHasPre, bool bHasNext);
    void SetFaceInfo(const CStructFaceInfo& face, bool bHasPre, bool bHasNext);
    void SetPersonInfo(const CStructPersonInfo& person, bool bHasPre, bool bHasNext);
    void SetNonMotorVehicleInfo(const CStructNonMotorVehicleInfo& nonMotor, bool bHasPre, bool bHasNext);
    void SetVehicleInfo(const CStructVehicleInfo& vehicle, bool bHasPre, bool bHasNext);

    int ShowType() const { return m_eShowType; }
    PictureEnlarge* SceneView() const { return widget; }
    QLineEdit* SourceEdit() const { return AlarmSourceEdit; }
    QLineEdit* SnapTimeEdit() const { return TimeEdit; }
    QFrame* SnapInfoFrame() const { return frameSnapInfo; }
    QFrame* NonMotorFrame() const { return NonMotorVehicleWig; }
    QFrame* VehicleFrame() const { return MotorVehicleWig; }
    QLabel* InfoCaption() const { return label_littleInfo; }
    QLabel* FacePicture() const { return label_littlePicFace; }
    QLabel* PersonPicture() const { return label_littlePicPerson; }
    QLabel* NonMotorPicture() const { return label_littlePicNonMotorVehicle; }
    QLabel* VehiclePicture() const { return label_PicMotorVehicle; }
    QLabel* PlatePicture() const { return label_PicMotorVehiclePlate; }
    // Face and person grid, rows 0 to 6.
    QLabel* SnapCaption(int nRow) const { return m_pSnapCaptions[nRow]; }
    QLineEdit* SnapValue(int nRow) const { return m_pSnapValues[nRow]; }
    // Non-motor grid rows 0 to 5, vehicle grid rows 0 to 6.
    QLineEdit* NonMotorValue(int nRow) const { return m_pNonMotorValues[nRow]; }
    QLineEdit* VehicleValue(int nRow) const { return m_pVehicleValues[nRow]; }
    QPushButton* PreButton() const { return btnPre; }
    QPushButton* NextButton() const { return btnNext; }
    QPushButton* CloseButton() const { return btnCancel; }

signals:
    void show_pre(MIXDETECTION_TYPE_E eType);
    void show_next(MIXDETECTION_TYPE_E eType);

private slots:
    void on_btnPre_clicked();
    void on_btnNext_clicked();
    void on_btnCancel_clicked();

private:
    void ShowScene(const CAlarmSnapshotPic& scene, const char* pszPlaceholder);
    void ShowSmallPicture(QLabel* pLabel, const QByteArray& baData, const char* pszPlaceholder);
    void ShowCameraAndTime(const QString& strCamera, N_TIME_T snapTime);
    void SetButtons(bool bHasPre, bool bHasNext);
    static void SetLabelBackground(QLabel* pLabel, const QColor& color);
    static QString TimeText(N_TIME_T snapTime);

    int m_eShowType = kNoKind;
    PictureEnlarge* widget = nullptr;
    QLineEdit* AlarmSourceEdit = nullptr;
    QLineEdit* TimeEdit = nullptr;
    QFrame* MotorVehicleWig = nullptr;
    QFrame* NonMotorVehicleWig = nullptr;
    QFrame* frameSnapInfo = nullptr;
    QLabel* label_littleInfo = nullptr;
    QLabel* label_littlePicFace = nullptr;
    QLabel* label_littlePicPerson = nullptr;
    QLabel* label_littlePicNonMotorVehicle = nullptr;
    QLabel* label_PicMotorVehicle = nullptr;
    QLabel* label_PicMotorVehiclePlate = nullptr;
    QLabel* m_pSnapCaptions[kGridRows] = {};
    QLineEdit* m_pSnapValues[kGridRows] = {};
    QLineEdit* m_pNonMotorValues[6] = {};
    QLineEdit* m_pVehicleValues[kGridRows] = {};
    QPushButton* btnPre = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnCancel = nullptr;
};
