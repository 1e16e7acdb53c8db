#pragma once
// The modal "Clip" dialog: turns a marked span of one channel's recording
// into one background download. The operator may still move begin and end
// and pick the download speed, which is kept in the recording settings
// record shared with the recording download dialog.

#include "framework/dialogex.h"
#include "svc/settings/beans_settings.h"

class QDateTimeEdit;
class QPushButton;
class QRadioButton;
class CustomEdit;

class RecordCut : public DialogEx
{
    Q_OBJECT
public:
    // Download speed values of the recording settings record.
    enum Speed_E {
        SPEED_NORMAL = 0,
        SPEED_HIGH = 1,
        SPEED_TOP = 2
    };

    RecordCut(CHN_ID lChnId, N_TIME_T lBeginTime, N_TIME_T lEndTime, uint enSrc, int enType,
              QWidget* parent = nullptr);
    ~RecordCut() override;

    // The speed the radios stand for: 0 normal, 2 top, else 1.
    int SelectedSpeed() const;

private slots:
    void onBtnOkClicked();
    void onBtnCancelClicked();

private:
    struct Form
    {
        CustomEdit* oCameraName = nullptr;
        QDateTimeEdit* oStartTime = nullptr;
        QDateTimeEdit* oEndTime = nullptr;
        QRadioButton* oInstant = nullptr;
        QRadioButton* oHigh = nullptr;
        QRadioButton* oLow = nullptr;
        QPushButton* btnDownloadCut = nullptr;
        QPushButton* btnCancel = nullptr;
    };
    void SetupForm();
    void SaveSpeed(int nSpeed);

    Form* ui = nullptr;
    CHN_ID m_lChnId = -1;
    uint m_enSrc = 0;
    int m_enType = 0;
    CRecordCfgParam m_oRecordCfg;
    bool m_bRecordCfgRead = false;
};
