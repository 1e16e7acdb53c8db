#pragma once
// The grid of one wall's screens in the wall configuration views: one cell
// (WallCfgPane) per screen. It keeps which decoder output is bound to which
// screen while the operator edits, selects cells by click, Ctrl+click or a
// dragged rectangle, exchanges two cells' bindings by dragging one onto the
// other, and splices rectangles of bound screens into one area, which the
// device keeps as windows of the wall's scene (10080 position units per
// screen).
//
// Binding mode (SetBindEditable(true), the wall editor): cells carry a close
// button and a cell drag exchanges bindings. Selection mode (false, the
// splice dialog and the screen-control page): no close buttons and a cell
// drag selects the bound cells of a rectangle. Every service call is made
// synchronously on the GUI thread.

#include "framework/waitingdlg.h"
#include "svc/wall/beans_wall.h"

#include <QList>

#include <list>
#include <map>

class WallCfgPane;

namespace Ui {
class WallWnd;
}

class WallWnd : public WaitTaskWidget
{
    Q_OBJECT

public:
    // The fixed editing grid of operator walls; larger walls get a larger
    // grid (OperatorGridSize).
    enum { OPERATOR_GRID_ROWS = 4, OPERATOR_GRID_COLS = 5 };

    explicit WallWnd(QWidget* parent = nullptr);
    ~WallWnd() override;

    // Rebuilds every cell from the record (bindings, per-screen formats,
    // stretch); selection and splices go, the capability is read again. New
    // cells show their close button: selection mode is set afterwards.
    void SetWallInfo(const CVideoWallInfo& oWall);
    // As SetWallInfo for the record's size, formats and pixel sizes, but the
    // bindings and per-screen formats the cells hold now stay at their row
    // and column (renumbered for the new column count); those outside the
    // new size are dropped, and so are splices that no longer fit or that
    // lost a member.
    void ResizeWall(const CVideoWallInfo& oWall);
    // The kept record; bindings made since SetWallInfo are in GetBindInfo.
    CVideoWallInfo GetWallInfo() const { return m_wallInfo; }
    const CRXCCapability& GetCapability() const { return m_capability; }
    void SetBindEditable(bool bEditable);
    bool IsBindEditable() const { return m_bBindEditable; }

    // Bind: to the one selected cell ("Please select one screen." when
    // several are). Unbind: wherever the channel is bound; a splice holding
    // it is undone first.
    void BindChannel(bool bBind, CHN_ID lChnId);
    // The channels free on the service, in order, to the cells row by row.
    void AutoBind(const std::list<CHN_ID>& lstChn);
    void UnbindAll();
    std::list<CHN_ID> GetBoundChannels() const;
    // The bindings to store, and nRows / nCols raised to the bound extent;
    // an operator wall with a gap gets a warning and an empty map.
    void GetBindInfo(std::map<qint64, CVideoWallBindInfo>& mapBind, int& nRows, int& nCols);
    int GetWallResolution() const { return m_wallInfo.nVideoFmt; }
    void SetOutputFormat(int nFormat) { m_wallInfo.nVideoFmt = nFormat; }
    // Operator walls fill from the top left: a screen may be bound only
    // after the screens to its left and above it.
    bool IsAdjacentBound(qint64 lScreenNo) const;

    // The cell at a position inside the grid, null elsewhere.
    WallCfgPane* GetPane(int nRow, int nCol) const;
    QList<WallCfgPane*> GetSelected() const { return m_lstSelected; }
    void ClearSelection();

    // ---- splicing ----
    // Splices the selection when it is a full rectangle of bound cells that
    // are not spliced; otherwise a warning and nothing changes.
    void SpliceScreens();
    // Undoes the splice of the one selected cell.
    void UnspliceScreen();
    void GetSpliceState(bool* pbSupport, bool* pbUnsplice, bool* pbEnable) const;
    // Merges the rectangle into its top-left cell; false, changing nothing,
    // when a cell of it is missing, spliced or hidden by a splice already.
    bool SpliceCells(int nRow, int nCol, int nColSpan, int nRowSpan);
    // Reads the wall's windows, nothing else.
    void LoadSceneWindows();
    // Reads the wall's windows (or takes the given ones) and shows the
    // windows over several screens as splices; nothing on a roaming wall.
    void LoadSplices();
    void LoadSplicesFrom(const std::list<CVideoWallSceneWndBean>& lstWnd);
    // Settles one window per shown bound cell (a splice origin covers its
    // area) against the windows read last; unless nMode is 2 deletes the
    // windows that no longer match and adds the new ones. The service's
    // code (0 when nothing was written), shown as a warning when not 0.
    int OpenBoundWindows(WALL_ID lWallId, int nMode);
    // The settled windows, or the read ones when none were settled.
    std::list<CVideoWallSceneWndInfo> GetSpliceWnds() const;

    // ---- screen numbers ----
    static qint64 ScreenNo(int nRow, int nCol, int nColumns)
    {
        return qint64(nRow) * nColumns + nCol + 1;
    }
    // A per-screen map renumbered from nFromCols columns to a grid of
    // nToRows x nToCols, each screen keeping its row and column; screens
    // that fall outside it (or have no position) are dropped.
    template <typename T>
    static std::map<qint64, T> RemapScreens(const std::map<qint64, T>& mapIn, int nFromCols, int nToRows,
                                            int nToCols)
    {
        std::map<qint64, T> mapOut;
        if (nFromCols <= 0 || nToRows <= 0 || nToCols <= 0)
            return mapOut;
        for (const auto& entry : mapIn)
        {
            if (entry.first < 1)
                continue;
            const qint64 lRow = (entry.first - 1) / nFromCols;
            const qint64 lCol = (entry.first - 1) % nFromCols;
            if (lRow < nToRows && lCol < nToCols)
                mapOut[lRow * nToCols + lCol + 1] = entry.second;
        }
        return mapOut;
    }
    // The editing grid of an operator wall of nRows x nCols: the fixed 4 x 5,
    // enlarged where the wall is larger so that no screen is cut off.
    static void OperatorGridSize(int nRows, int nCols, int& nGridRows, int& nGridCols)
    {
        nGridRows = nRows > OPERATOR_GRID_ROWS ? nRows : int(OPERATOR_GRID_ROWS);
        nGridCols = nCols > OPERATOR_GRID_COLS ? nCols : int(OPERATOR_GRID_COLS);
    }

public slots:
    // 1 when the service or a cell of the grid has the channel bound.
    void GetChannelStatus(CHN_ID lChlId, qint32& lChlStatus);
    void OnCfgPaneSelected(WallCfgPane* pScreen, bool bMultiSel);
    void OnStartPos(int nRow, int nCol);
    void OnEndPos(int nRow, int nCol);
    void RestoreSplicedScreen(WallCfgPane* pScreen);

signals:
    void select_changed();
    void bind_status_changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void BuildPanes(const std::map<qint64, CVideoWallBindInfo>& mapBind, const std::map<qint64, int>& mapFmt);
    void ClearPanes();
    // Every cell's own per-screen format other than none, by screen number.
    std::map<qint64, int> GetScreenFormats() const;
    void UpdateStretch();
    bool IsInside(int nRow, int nCol) const;
    QList<WallCfgPane*> PanesInOrder() const;
    void StartDrag();
    void OnDragEnd(int nRow, int nCol);
    void SwapScreens(int nRow1, int nCol1, int nRow2, int nCol2);
    void QuerySceneWnds(WALL_ID lWallId);
    void ApplySpliceWnds(const std::list<CVideoWallSceneWndBean>& lstWnd);
    static void InsertSorted(std::map<int, QList<int>>& mapSorted, int nKey, int nValue);
    static bool IsMatrix(const std::map<int, QList<int>>& mapSorted, int& nCount);

    Ui::WallWnd* ui;
    std::map<int, std::map<int, WallCfgPane*>> m_mapPanes; // row -> column -> cell
    QList<WallCfgPane*> m_lstSelected;
    CVideoWallInfo m_wallInfo;
    CRXCCapability m_capability;
    std::list<CVideoWallSceneWndBean> m_lstSceneWnd;
    std::list<CVideoWallSceneWndInfo> m_lstSpliceWnd;
    int m_nStretchRows = 1;
    int m_nStretchCols = 1;
    bool m_bDragging = false;
    bool m_bBindEditable = false;
    int m_nStartRow = -1;
    int m_nStartCol = -1;
    int m_nEndRow = -1;
    int m_nEndCol = -1;
};
