#pragma once
// "Video Settings": brightness, saturation, contrast and sharpness of a
// channel, each sent at once. The sends run one after another on one
// worker, in the order they were made, so the last value set is the one
// that stays; the sends still queued when the application's event loop ends
// are finished then, before the service is cleaned up.

#include "framework/dialogex.h"
#include "svc/video/beans_video.h"

class ImageSlider;
class QLineEdit;
class QPushButton;

class ImageEnhance : public DialogEx
{
    Q_OBJECT
public:
    ImageEnhance(CHN_ID nChnId, QWidget* parent = nullptr);

    // Blocks until every send made so far has run.
    static void WaitForSends();
    const CImageEnhanceInfo& Info() const { return m_oInfo; }

    ImageSlider *BrightnessSlider, *SaturationSlider, *ContrastSlider, *SharpnessSlider;
    QLineEdit *Brightness_value, *Saturation_value, *Contrast_value, *Sharpness_value;
    QPushButton* btndefaultvalue = nullptr;
    QPushButton* btnClose = nullptr;

public slots:
    void SetImageEnhanceInfo();
    void SetImageValue();
    void SetToolTip();
    void ClearFocus();
    void on_btndefaultvalue_clicked();
    void on_btnClose_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void SendImageEnhanceInfo(CHN_ID nChnId, CImageEnhanceInfo oInfo);
    void Send();
    void Connect(bool bOn);

    CHN_ID m_nChnId = -1;
    CImageEnhanceInfo m_oInfo;
};
