#pragma once
// "Details" of a stored record of the three record searches: the scene the
// service fetches, the record's own pictures, the camera, the time and the
// attributes as texts. One fill operation per record kind; "Previous" and
// "Next" only ask the owner (sig_last, sig_next), which fills again. Not
// modal; Close hides it.

#include "framework/dialogex.h"
#include "svc/mixed/beans_mixed.h"

#include <QColor>
#include <QSize>

class CustomElidedText;
class PictureEnlarge;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class MixDetectionNoVehDetail : public DialogEx
{
    Q_OBJECT
public:
    explicit MixDetectionNoVehDetail(QWidget* parent = nullptr);
    ~MixDetectionNoVehDetail() override;

    void SetFaceRecord(const CStructFaceRecordLogInfo& record, bool hasNext, bool hasPrevious);
    void SetNonMotorRecord(const CStructNoMotorVheicleRecordLogInfo& record, bool hasNext, bool hasPrevious);
    void SetVehicleRecord(const CStructVehicleRecordLogInfo& record, bool hasNext, bool hasPrevious);
    // "Next" shown exactly when hasNext, "Previous" when hasPrevious.
    void SetStepButtons(bool hasNext, bool hasPrevious);

    // Size of a face or person picture: 137 high, the width in proportion
    // (truncated); invalid for a picture without height.
    static QSize PersonPictureSize(const QSize& szPicture);
    // The vehicle picture, whatever its size.
    static QSize VehiclePictureSize() { return QSize(140, 180); }

    PictureEnlarge* Panorama() const { return m_pPano; }
    QLabel* FacePicture() const { return m_pFacePic; }
    QLabel* PersonPicture() const { return m_pPersonPic; }
    QLabel* VehiclePicture() const { return m_pVehiclePic; }
    QLabel* PlatePicture() const { return m_pPlatePic; }
    QFrame* VehicleArea() const { return m_pMotorVehicleWig; }
    QFrame* FaceArea() const { return m_pFacewig; }
    QFrame* PersonArea() const { return m_pPersonWig; }
    QLineEdit* SourceEdit() const { return m_pAlarmSource; }
    QLineEdit* TimeEdit() const { return m_pTime; }
    QPushButton* NextButton() const { return m_pNextBtn; }
    QPushButton* LastButton() const { return m_pLastBtn; }
    QPushButton* CloseButton() const { return m_pCloseBtn; }
    // A value field by its object name (null when there is none).
    CustomElidedText* Value(const char* pszName) const;
    QLabel* Caption(const char* pszName) const;

signals:
    void sig_next();
    void sig_last();

private slots:
    void on_LastBtn_clicked();
    void on_NextBtn_clicked();
    void on_CloseBtn_clicked();

private:
    void SetLabelBackground(QLabel* pLabel, const QColor& color);
    void ShowPanorama(const CAlarmSnapshotPic& scene, const char* pszPlaceholder);
    void ShowPersonPicture(QLabel* pLabel, const QByteArray& baPicture, const char* pszPlaceholder);
    void ShowSourceAndTime(const QString& strCamera, N_TIME_T nSnapTime);
    void ShowRider(const PersonAttr& rider);
    void ClearRider();
    void SetMotionRowsVisible(bool bVisible);
    void SetText(const char* pszName, const QString& strText);

    PictureEnlarge* m_pPano = nullptr;
    QLineEdit* m_pAlarmSource = nullptr;
    QLineEdit* m_pTime = nullptr;
    QFrame* m_pMotorVehicleWig = nullptr;
    QFrame* m_pFacewig = nullptr;
    QFrame* m_pPersonWig = nullptr;
    QLabel* m_pVehiclePic = nullptr;
    QLabel* m_pPlatePic = nullptr;
    QLabel* m_pFacePic = nullptr;
    QLabel* m_pPersonPic = nullptr;
    QPushButton* m_pLastBtn = nullptr;
    QPushButton* m_pNextBtn = nullptr;
    QPushButton* m_pCloseBtn = nullptr;
};
