#pragma once
// The modal editor of one video wall: kind, name, rows and columns, output
// format (or custom timing), LED pixel sizes, and which decoder output drives
// which screen. The decoder output tree sits on the left, the screen grid with
// its binding bar on the right. OK stores the record (VideoWallAddWall or
// VideoWallEditWall) and opens the wall's windows over the bound screens; the
// opener reads the stored record with GetWallInfo after an accepted exec().

#include "framework/dialogex.h"
#include "svc/encode/beans_encode.h"
#include "svc/wall/beans_wall.h"

#include <list>

class WallScene;
class WallCustomFmt;
class QButtonGroup;
class QKeyEvent;

namespace Ui {
class WallConfigDlg;
}

class WallConfigDlg : public DialogEx
{
    Q_OBJECT

public:
    // lWallId -1 adds a wall of kind nWallType; any other id edits that wall,
    // whose canvas pScene may be (null when adding).
    WallConfigDlg(int nWallType, WallScene* pScene, WALL_ID lWallId, QWidget* parent = nullptr);
    ~WallConfigDlg() override;

    CVideoWallInfo GetWallInfo() const { return m_wallInfo; }
    bool IsAdd() const { return bAdd; }

    // "Video Wall <n>" / "Operator Wall <n>" with the first number no wall
    // has as its name.
    void MakeDefaultName();
    // Adds the organisations of type 8 under the parent, depth first.
    void FillGroups(qint64 lParentId);
    // Fills the group list and selects the wall's own group when editing,
    // else the first entry.
    void InitOperatorGroups();
    void UpdateLedButton();
    // The shown outputs of the tree, in tree order, to the grid's free cells.
    void AutoBind();

public slots:
    void OnCloseWindow() override;
    void OnEditWall();
    void OnUnbindAll();
    void OnBindAll();
    void DeletedAllWndAndLed();
    void OnSetRow(QString text);
    void OnSetColumn(QString text);
    // Output locating: id 0 (ON) switches on, 1 (OFF) off.
    void setDisplayLine(int oState);
    void setSetOsdContentInfo(bool bOutput);
    // Output format choice.
    void OnRXCDevChanged(DEV_ID lDevId);
    void OnResolutionChanged(int nIndex);
    void addDCResolution();

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetOutputLocatingVisible(bool bVisible);
    void SetOsdCapability(const tagOsdCapabilities& stCap);
    void SetOsdContent(const tagOsdContent& stContent);
    void FillRxcResolutions(DEV_ID lDevId);
    // Fills the format list from the formats the outputs of the devices offer.
    void FillFormatList(const std::list<qint64>& lstDevId);
    void RestoreStoredFormat();
    void SelectFormatSilently(int nIndex);
    int FindFormat(int nFormat) const;
    int SelectedFormat() const;
    void SetScreenSize(int nWidth, int nHeight);
    void RebindChannels(const std::list<CHN_ID>& lstPrevious);
    void RebuildGrid();
    // Rows and columns are within the kind's limits.
    bool SizeWithinLimits(int nRows, int nCols) const;
    void ApplySize(bool bRows, int nValue);
    static bool SplitCustomFormat(const std::string& strFormat, int& nWidth, int& nHeight, int& nRate);
    QString CustomText(int nWidth, int nHeight, int nRate) const;

    Ui::WallConfigDlg* ui;
    bool bAdd = false;
    WALL_ID m_lWallId = -1;
    CVideoWallInfo m_wallInfo;
    WallScene* m_pScene = nullptr;
    int nPrevFmtIndex = -1;
    WallCustomFmt* m_pCustomFmt = nullptr;
    CVideoWallCustomOutputInfo stCustomEdit;
    int nCustomResult = 1;
    tagVideoModeInfo stCustomMode;
    int nMaxScreens = 0;
    int nRowLimit = 0;
    int nColLimit = 0;
    int bInitDone = 0;
    bool bOsdSupported = false;
    // The KVM group an edited operator wall is filed in (0 none).
    qint64 m_lStoredGroup = 0;
    // Operator walls: columns of the editing grid.
    int m_nGridCols = 0;
    bool m_bSizing = false;
    QButtonGroup* m_pOutputGroup = nullptr;
};
