#pragma once
// The "Detection Records" tab of the mixed-traffic page: the vehicle, person
// and face searches on one stack, chosen by "Person", "Vehicle" and "Face";
// exactly the button of the search on show is checked.

#include <QWidget>

class CustomIconBtn;
class MixDetectionFace;
class MixDetectionPerson;
class MixDetectionVehicle;
class QStackedWidget;

class MixDetectionVideoStructForm : public QWidget
{
    Q_OBJECT
public:
    explicit MixDetectionVideoStructForm(QWidget* parent = nullptr);
    ~MixDetectionVideoStructForm() override;

    // Resets the three searches; the search on show stays.
    void ResetPage();

    QStackedWidget* Stack() const { return m_pStack; }
    CustomIconBtn* PersonButton() const { return m_pBtnPerson; }
    CustomIconBtn* VehicleButton() const { return m_pBtnVehicle; }
    CustomIconBtn* FaceButton() const { return m_pBtnFace; }
    MixDetectionVehicle* VehiclePage() const { return m_pVehicle; }
    MixDetectionPerson* PersonPage() const { return m_pPerson; }
    MixDetectionFace* FacePage() const { return m_pFace; }

private slots:
    void on_btnPerson_clicked();
    void on_btnVehicle_clicked();
    void on_btnFace_clicked();

private:
    void Choose(int nPage, CustomIconBtn* pOwn);

    QStackedWidget* m_pStack = nullptr;
    CustomIconBtn* m_pBtnPerson = nullptr;
    CustomIconBtn* m_pBtnVehicle = nullptr;
    CustomIconBtn* m_pBtnFace = nullptr;
    MixDetectionVehicle* m_pVehicle = nullptr;
    MixDetectionPerson* m_pPerson = nullptr;
    MixDetectionFace* m_pFace = nullptr;
};
