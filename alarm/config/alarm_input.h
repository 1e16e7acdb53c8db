#pragma once
// The settings of a device's alarm inputs: for the input chosen in the combo
// box its name, alarm id, contact type and whether it is enabled. The
// linkage editor tells it when to load and when to save; it has no buttons
// of its own. Edits are kept per input while the operator switches among
// them, and a save stores every input that was changed.

#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"

#include <QWidget>

#include <list>

class CustomEdit;
class QCheckBox;
class QComboBox;

class AlarmInput : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmInput(QWidget* parent = nullptr);
    ~AlarmInput() override;

    // 0 when the device's inputs and their settings are shown; 1 when the
    // device has no input or no settings; else the service's code.
    int LoadConfig(int nDevId);
    // Stores the inputs whose settings were changed since the load: 0, or
    // the code of the first that failed (the ones before it are stored).
    int SaveConfig(int nDevId);
    // Whether an input's settings differ from the loaded ones.
    bool IsModified();

    QComboBox* SwitchInCombo() const { return m_pSwitchInIdCombo; }
    CustomEdit* NameEdit() const { return m_pAlarmNameEdit; }
    CustomEdit* AlarmIdEdit() const { return m_pAlarmIdEdit; }
    QComboBox* StatusCombo() const { return m_pStatusCombo; }
    QCheckBox* EnableCheck() const { return m_pEnableCheck; }

signals:
    void showInputNumberSig(std::list<CResourceBean> oList);

public slots:
    void changeBySwitchId();

private:
    void InitStatusCombo();
    // The entry of an input in a list, or null.
    static tagAlarmInputParam* Find(std::list<tagAlarmInputParam>& lst, qint64 lInputId);
    // The form into the edited entry of the input shown.
    void ReadForm();
    void ShowParam(const tagAlarmInputParam& oParam);

    QComboBox* m_pSwitchInIdCombo = nullptr;
    CustomEdit* m_pAlarmNameEdit = nullptr;
    CustomEdit* m_pAlarmIdEdit = nullptr;
    QComboBox* m_pStatusCombo = nullptr;
    QCheckBox* m_pEnableCheck = nullptr;

    std::list<tagAlarmInputParam> m_lstLoaded;  // as the last load read them
    std::list<tagAlarmInputParam> m_lstParam;   // with the edits, per input
    qint64 m_lShown = -1;                       // the input shown, -1 none
};
