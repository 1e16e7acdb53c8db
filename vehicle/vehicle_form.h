#pragma once
// The vehicle module (page 18, "LPR"): a tab widget holding the vehicle
// tabs this build has, each at its place in the fixed order and shown only
// to a user with its permission. The attribute code texts are VehicleTexts.

#include "framework/pageform.h"
#include "recognition/common/vehicle_texts.h"

#include <QString>

#include <vector>

class QTabWidget;
class VehicleConfigForm;
class VehicleLiveForm;
class VehicleLibForm;
class VehicleRecordAlarm;
class VehicleRecordPassing;

class VehicleForm : public PageForm, public VehicleTexts
{
    Q_OBJECT

public:
    explicit VehicleForm(QWidget* parent = nullptr);
    ~VehicleForm() override;

    void InitPage() override;
    void OnPageClose() override;

    QTabWidget* TabWidget() const { return m_pTabWidget; }
    VehicleRecordAlarm* AlarmPage() const { return m_pAlarm; }
    VehicleRecordPassing* PassingPage() const { return m_pPassing; }
    VehicleLiveForm* LivePage() const { return m_pLive; }
    VehicleConfigForm* TaskPage() const { return m_pTask; }
    VehicleLibForm* LibPage() const { return m_pLib; }

private:
    struct Tab
    {
        int nPermission;
        QWidget* pPage;        // null: not in this build
        void (*fnReset)(QWidget*);
        const char* pszTitle;
    };

    QTabWidget* m_pTabWidget = nullptr;
    VehicleRecordAlarm* m_pAlarm = nullptr;
    VehicleRecordPassing* m_pPassing = nullptr;
    VehicleLiveForm* m_pLive = nullptr;
    VehicleConfigForm* m_pTask = nullptr;
    VehicleLibForm* m_pLib = nullptr;
    std::vector<Tab> m_vecTabs; // in tab order
};
