#pragma once
// "Screen Control" (page 8): the walls on RXC units, one button each in a
// row; for the wall picked, its screen grid (read-only bindings) beside its
// display power panel. Follows the service's wall notices (code 45): walls
// added, changed or deleted elsewhere appear, change or go here.

#include "framework/pageform.h"
#include "svc/wall/beans_wall.h"
#include "wall/page/wall_noticerelay.h"

#include <map>

class QLabel;
class QTabWidget;
class WallAddWallBtn;
class WallContral;
class WallCustomMenu;
class WallWnd;

class WallConfigForm : public PageForm
{
    Q_OBJECT
public:
    explicit WallConfigForm(QWidget* parent = nullptr);
    ~WallConfigForm() override;

    void InitPage() override;

    void ReloadWalls();
    void ClearWalls();
    void AddWall(const CVideoWallInfo& oWall);
    void UpdateWall(const CVideoWallInfo& oWall);
    void RemoveWall(qint64 lWallId);
    void RefreshView();
    void OnWallChanged(qint64 lWallId, int nKind);
    void ShowByWallCount();

    WallCustomMenu* GetMenu() const { return m_pMenuPanel; }
    QTabWidget* GetWallTabs() const { return m_pWallTabWidget; }
    QTabWidget* GetCfgTabs() const { return m_pCfgTabWidget; }
    WallAddWallBtn* GetWallBtn(qint64 lWallId) const;
    WallContral* GetPowerPanel(qint64 lWallId) const;
    WallWnd* GetGrid(qint64 lWallId) const;

    // Styles of the wall buttons.
    static QString SelectedStyle();
    static QString NormalStyle();

private slots:
    void OnReportEvent(WallNotice oNotice);
    void OnSwitchWall(CVideoWallInfo oWall);

private:
    void SetStacksVisible(bool bVisible);

    WallCustomMenu* m_pMenuPanel = nullptr;
    QLabel* m_pNoWallLabel = nullptr;   // shown while there is no wall
    QTabWidget* m_pWallTabWidget = nullptr;
    QTabWidget* m_pCfgTabWidget = nullptr;
    std::map<qint64, WallAddWallBtn*> m_mapWallBtn;
    WallNoticeRelay* m_pRelay = nullptr;
};
