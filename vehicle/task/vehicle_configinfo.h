#pragma once
// The monitoring task editor: name, alarm type with its cause, remarks and
// the watched object (one library, or up to 32 single vehicles). The add
// dialog starts it empty; the modify dialog fills it from the task read
// and keeps every field of that record that the editor does not show.

#include "svc/vehicle/beans_vehicle.h"

#include <QWidget>

class CustomDateTimeEdit;
class CustomEdit;
class MulitLineEdit;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class VehicleConfigSelLib;
class VehicleConfigSelVehicle;

class VehicleConfigInfo : public QWidget
{
    Q_OBJECT
public:
    // bModify: the modify dialog's wording ("Match Alarm", "Not Match Alarm").
    explicit VehicleConfigInfo(QWidget* parent = nullptr, bool bModify = false);
    ~VehicleConfigInfo() override;

    // A new task: validated input over a default record, id -1, in use,
    // the period 2001-01-01 00:00:00 to 2036-12-31 23:59:59 local time.
    // False after a warning notice.
    bool GetTaskInfo(CVehicleTaskInfo& task);
    // The edited task: the record read with the editor's fields written
    // over it; false after a warning notice.
    bool GetEditedTask(CVehicleTaskInfo& task);
    // Fills the form and the pickers from a task and keeps the record.
    void SetTaskInfo(const CVehicleTaskInfo& task);

    static int ToMonitorReason(int nData);
    // The fixed validity period of new tasks, local time.
    static N_TIME_T PeriodStart();
    static N_TIME_T PeriodEnd();

    CustomEdit* NameEdit() const { return oNameEdit; }
    MulitLineEdit* RemarksEdit() const { return discript_textEdit; }
    QRadioButton* MatchRadio() const { return RadioMatch; }
    QRadioButton* NoMatchRadio() const { return RadioNoMatch; }
    QRadioButton* LibRadio() const { return radioLib; }
    QRadioButton* VehicleRadio() const { return radioVehicle; }
    QComboBox* ReasonBox() const { return reasonBox; }
    QLabel* ReasonLabel() const { return label_8; }
    QStackedWidget* Stack() const { return stackedWidget; }
    VehicleConfigSelLib* SelLib() const { return m_pSelLib; }
    VehicleConfigSelVehicle* SelVehicle() const { return m_pSelVehicle; }

public slots:
    void OnRefreshStack();

private:
    // Writes the editor's fields into task; false after a notice.
    bool WriteFields(CVehicleTaskInfo& task);

    CustomEdit* oNameEdit = nullptr;
    CustomDateTimeEdit* dateTimeEdit_start = nullptr;
    CustomDateTimeEdit* dateTimeEdit_end = nullptr;
    QRadioButton* RadioMatch = nullptr;
    QRadioButton* RadioNoMatch = nullptr;
    QPushButton* btnExplain = nullptr;
    QLabel* label_8 = nullptr;
    QComboBox* reasonBox = nullptr;
    MulitLineEdit* discript_textEdit = nullptr;
    QRadioButton* radioLib = nullptr;
    QRadioButton* radioVehicle = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    VehicleConfigSelLib* m_pSelLib = nullptr;
    VehicleConfigSelVehicle* m_pSelVehicle = nullptr;
    QButtonGroup* m_pAlarmTypeGroup = nullptr;
    CVehicleTaskInfo m_oTask;   // the record read (modify)
};
