#pragma once
// The home page (page 0): a tile per usable module in two groups, the
// "Common" group of large tiles and below it the "Basic" group of small
// tiles, both in grids that wrap to the page's width. Tiles are arranged by dragging; the
// arrangement is kept per server and user in "config.ini".

#include "framework/pageform.h"
#include "widgets/buttons/module_btn.h"

#include <QList>
#include <functional>

class QButtonGroup;
class QGridLayout;
class QScrollArea;
class ModuleTile;
class IconBtn;
class DropFrame;

namespace Ui {
class CustomForm;
}

class CustomForm : public PageForm
{
    Q_OBJECT
public:
    enum
    {
        kSmallTileWidth = 104,
        kSmallTileHeight = 114,
        kLeastTileWidth = 220 // of a large tile narrowed to fit the page
    };

    explicit CustomForm(QWidget* parent = nullptr);
    ~CustomForm() override;

    // Whether a module is offered (tile, menu entry, menu action): non-zero
    // when the user may use it and its page or dialog exists. The main
    // window installs its access check; without one nothing is offered.
    using AccessCheck = std::function<int(PAGE_BTN_E)>;
    static void SetAccessCheck(AccessCheck fnCheck);
    static int IsModuleOffered(PAGE_BTN_E enBtn);

    // The default arrangement and the completion of a stored one.
    static void InitDefaultBtn(QList<int>& lstCommon, QList<int>& lstBasic);
    static void AddMissingBtn(QList<int>& lstCommon, QList<int>& lstBasic);
    // The numbers of a stored group text ("4_24_16"): parts that are no
    // number read as 0. Used by the home page and the module menu.
    static QList<int> SplitBtnText(const QString& strText);
    // The settings group of a login: address "_" user.
    static QString GroupName(const QString& strAddress, const QString& strUser);
    // The group of the current login in "config.ini".
    static QString StoredGroupName();
    // The stored arrangement of the current login: read, defaulted or
    // completed, and cut down to the offered modules.
    static void ReadOfferedGroups(QList<int>& lstCommon, QList<int>& lstBasic);

    // Reads the stored arrangement into both lists and lays the tiles out
    // (also run by InitPage).
    void InitPage() override;
    void LoadBtnGroups();
    // Writes both lists for the logged-in user; false when the settings
    // file could not be written.
    bool SaveBtnGroups();
    void FitToWidth(bool bFull, int nWidth, int nHeight);
    void LayoutTiles();

    const QList<int>& GetCommonList() const { return m_lstCommon; }
    const QList<int>& GetBasicList() const { return m_lstBasic; }
    void SetLists(const QList<int>& lstCommon, const QList<int>& lstBasic);
    // The most columns of the Common grid, and the columns it shows: no
    // more than fit the page's width.
    int GetColumns() const { return m_nColumns; }
    int GetShownColumns() const;
    // The width of the Common group's tiles at the page's width.
    int GetShownTileWidth() const;
    // The columns of the Basic grid at the page's width.
    int GetBasicColumns() const;
    QSize GetTileSize() const;
    ModuleTile* GetTile(int nModule) const;
    IconBtn* GetSmallTile(int nModule) const;
    DropFrame* GetCommonFrame() const;
    DropFrame* GetBasicFrame() const;
    QButtonGroup* GetCommonGroup() const { return m_pCommonGroup; }
    QButtonGroup* GetBasicGroup() const { return m_pBasicGroup; }

    // The drops with an explicit point in the frame's coordinates (the
    // slots take the pointer position).
    void AddToCommonAt(int nModule, const QPoint& ptFrame);
    void AddToBasicAt(int nModule, const QPoint& ptFrame);
    void MoveInCommonAt(int nModule, const QPoint& ptFrame);
    void MoveInBasicAt(int nModule, const QPoint& ptFrame);

public slots:
    void OnAddBtnToNormalFrame(PAGE_BTN_E enId);
    void OnAddBtnToBaseFrame(PAGE_BTN_E enId);
    void changeNormalBtnPos(PAGE_BTN_E enId);
    void changeBaseBtnPos(PAGE_BTN_E enId);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    int TileRoom() const;
    QPoint CursorInFrame(QWidget* pFrame) const;
    static int IndexAt(QGridLayout* pGrid, const QPoint& pt);

    Ui::CustomForm* m_pUi = nullptr;
    ModuleTile* m_arrTile[PAGE_BTN_COUNT] = {};
    IconBtn* m_arrSmallTile[PAGE_BTN_COUNT] = {};
    QButtonGroup* m_pCommonGroup = nullptr;
    QButtonGroup* m_pBasicGroup = nullptr;
    QList<int> m_lstCommon;
    QList<int> m_lstBasic;
    int m_nTileWidth = 244;
    int m_nTileHeight = 186;
    int m_nColumns = 4;
    QScrollArea* m_pScroll = nullptr;
    int m_nLaidCommon = 0;
    int m_nLaidBasic = 0;
    int m_nLaidWidth = 0;
};
