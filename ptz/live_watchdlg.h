#pragma once
// The auto guard dialog of one PTZ camera: enabled, mode (preset, patrol or
// the recorded patrol), target and idle time, read and stored through the
// service. Mode and choice belong to the dialog; a reloaded list keeps the
// chosen entry by its id.

#include "framework/dialogex.h"
#include "svc/device/beans_device.h"
#include "svc/ptz/beans_ptz.h"

#include <list>

class CustomEdit;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class WatchCmb;

class LiveWatchDlg : public DialogEx
{
    Q_OBJECT
public:
    LiveWatchDlg(CHN_ID lChnId, QWidget* parent = nullptr);

    void LoadGuard();
    int Mode() const { return m_nMode; }

    QRadioButton* radButOn = nullptr;
    QRadioButton* radButOff = nullptr;
    QComboBox* cmbMode = nullptr;
    QLabel* labPreset = nullptr;
    WatchCmb* cmbPreset = nullptr;
    CustomEdit* oTime = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnGetPresetList();
    void OnGetCruiseList();
    void OnGetModeStatus(int nIndex = -1);

private:
    void SetMode(int nMode);
    void FillChooser(int nMode, int nSelectId);

    CHN_ID m_lChnId = -1;
    QButtonGroup* m_pGroup = nullptr;
    std::list<CResourceBean> m_lstPreset;
    std::list<CCruiseBean> m_lstCruise;
    int m_nMode = -1;           // 0 preset, 1 patrol, -1 none yet
};
