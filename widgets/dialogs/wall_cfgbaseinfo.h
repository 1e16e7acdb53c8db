#pragma once
// The timing dialog of a decoder's local input: adaptive, or a custom input
// resolution and frame rate with optional advanced timing values (totals,
// sync widths, front porches), checked against the input's limits and the
// timing rules and written with VideoWallEditConfig. Closing only hides it;
// SetInputInfo loads it for the next input.
#include "framework/dialogex.h"
#include "framework/popmsg.h"
#include "svc/wall/beans_wall.h"

class CustomEdit;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QRegularExpressionValidator;
class TaskThread;
class WaitWidget;

class WallCfgBaseInfo : public DialogEx
{
    Q_OBJECT
public:
    // Width and height must both be multiples of this (check and hint).
    static const int kResolutionStep = 4;

    explicit WallCfgBaseInfo(QWidget* parent = nullptr);
    ~WallCfgBaseInfo() override;

    void SetChnId(CHN_ID nChnId);
    void SetInputInfo(CChnInCapInfo cap, CImgInModeInfo mode);

    // The working record (what a save sends).
    const CImgInModeInfo& ModeInfo() const { return m_modeInfo; }
    // True while a save runs.
    bool IsSaving() const { return m_pSaveTask != nullptr; }

    // The frame rates the list offers for a size under a pixel-rate limit:
    // 25 and 30 always, 50 and 60 when width x height x rate (64 bits) stays
    // within nMaxPixelRate and both sizes are non-zero.
    static QList<int> OfferedFrameRates(qint64 nWidth, qint64 nHeight, qint64 nMaxPixelRate);

private slots:
    void on_btnFinish_2_clicked();
    void on_btnCancel_2_clicked();
    void OnCurIndexChanged(int nIndex);
    void OnTextChanged();
    void OnFraneRateChanged(int nIndex);
    void OnAdvancedFaramShow(bool bShowFlag);
    void OnradioBtnOnClicked(bool checked);
    void OnradioBtnOffClicked(bool checked);
    void OnSaveFinished();

private:
    void BuildForm();
    int CheckResolution();
    int CheckAdvancedParam();
    void ShowAdvancedParam(const CImgInModeInfo& mode);
    void ClearInputs();
    void FillFrameRates();
    void AttachFrameBox(bool bAttach);
    // Fetches the timing of the current resolution into the edits; false
    // (after a notice) when the resolution or the fetch failed.
    bool FetchAdvancedParam(bool bResolutionErrorNotice);
    void Notice(PopMsg::Kind nKind, const QString& strText);
    bool IsCustom() const;

    CImgInModeInfo m_modeInfo;
    CChnInCapInfo m_capInfo;
    TaskThread* m_pSaveTask = nullptr;
    WaitWidget* m_pWait = nullptr;

    QLabel* lResolutionType_2 = nullptr;
    QComboBox* TypeBox = nullptr;
    QFrame* framCustomFaram = nullptr;
    QLabel* lResolution_2 = nullptr;
    CustomEdit* lWidth_2 = nullptr;
    QLabel* labelX2_2 = nullptr;
    CustomEdit* lHeight_2 = nullptr;
    QLabel* lFrame_2 = nullptr;
    QComboBox* Framebox = nullptr;
    QLabel* lblAdvancedParm = nullptr;
    QRadioButton* radioButtonON = nullptr;
    QRadioButton* radioButtonOff = nullptr;
    QFrame* frameAdvancedParam = nullptr;
    QLabel* lblHEffectPixels = nullptr;
    CustomEdit* editHEffectPixels = nullptr;
    QLabel* lblVEffectPixel = nullptr;
    CustomEdit* editVEffectPixels = nullptr;
    QLabel* lblTotalHPixel = nullptr;
    CustomEdit* editTotalHPixel = nullptr;
    QLabel* lblTotalVPixel = nullptr;
    CustomEdit* editTotalVPixel = nullptr;
    QLabel* lblHSyncWidth = nullptr;
    CustomEdit* eidtHSyncWidth = nullptr;
    QLabel* lblVSyncWidth = nullptr;
    CustomEdit* editVSyncWidth = nullptr;
    QLabel* lblHSyncFront = nullptr;
    CustomEdit* editHSyncFront = nullptr;
    QLabel* lblVSyncFront = nullptr;
    CustomEdit* editVSyncFront = nullptr;
    QPushButton* btnFinish_2 = nullptr;
    QPushButton* btnCancel_2 = nullptr;
    QRegularExpressionValidator* m_pTimingValidator = nullptr;
};
