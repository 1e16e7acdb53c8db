#pragma once
// The modal "Custom" dialog of a wall's custom output resolution: width,
// height and refresh rate within the limits of the wall's decoder outputs
// and, when wanted, the advanced timing of that mode. A cancelled run puts
// back what the dialog held when it was opened.

#include "framework/dialogex.h"
#include "svc/wall/beans_wall.h"

#include <QString>
#include <list>

namespace Ui {
class WallCustomFmt;
}
class QButtonGroup;
class QRegExpValidator;

class WallCustomFmt : public DialogEx
{
    Q_OBJECT

public:
    explicit WallCustomFmt(QWidget* parent = nullptr);
    ~WallCustomFmt() override;

    // The outputs bound to the wall (empty: none); takes the limits of the
    // largest output among them.
    void SetOutputChannels(std::list<CHN_ID> lstChannel);
    // Shows a stored custom output.
    void SetCustomOutput(tagVideoModeInfo stMode, CVideoWallCustomOutputInfo stInfo);
    // Empties width and height and selects the rate 60.
    void ClearInput();
    // 0 and the output once an OK passed every check, else 1 (info kept);
    // the mode always takes width, height and rate.
    int GetCustomOutput(CVideoWallCustomOutputInfo& stInfo, tagVideoModeInfo& stMode);

    int exec() override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void onChangeAdvanced(int nId, bool bChecked);
    void onWidthEdited();
    void onHeightEdited();
    void onFrameChanged(const QString& strText);

private:
    // What the controls hold, to put back after a cancelled run.
    struct Controls
    {
        QString strWidth, strHeight, strHEPixel, strVEPixel;
        QString strTiming[6];
        int nRate = 0;
        int nHPolarity = 0;
        int nVPolarity = 0;
        bool bAdvanced = false;
    };

    int CheckResolution();
    int CheckAdvanced();
    void QueryAdvanced();
    // Fills the timing fields (a polarity other than 1 shows as 0).
    void ShowTiming(const CVideoWallCustomOutputInfo& stInfo);
    void ShowAdvanced();
    void HideAdvanced();
    // The failure notice of a refused resolution.
    void ShowFailed();
    Controls SaveControls() const;
    void RestoreControls(const Controls& oControls);

    Ui::WallCustomFmt* ui;
    QButtonGroup* m_pAdvancedGroup = nullptr;
    QRegExpValidator* m_pTimingValidator = nullptr;
    CChnOutCapInfo m_oOutCap;
    bool m_bAccepted = false;
};
