#pragma once
// The module menu under the title bar's menu button: a small tile for every
// usable module, the stored "Common" group first, then the "Basic" group, in
// three columns. Clicks reach the main window through the button group.

#include "widgets/buttons/module_btn.h"

#include <QList>
#include <QWidget>

class QButtonGroup;
class IconBtn;

namespace Ui {
class MenuWdt;
}

class MenuWdt : public QWidget
{
    Q_OBJECT
public:
    explicit MenuWdt(QWidget* parent = nullptr);
    ~MenuWdt() override;

    void Reload();
    void ReadBtnGroups();
    void LayoutTiles();

    QButtonGroup* GetButtonGroup() const { return m_pBtnGroup; }
    const QList<int>& GetCommonList() const { return m_lstCommon; }
    const QList<int>& GetBasicList() const { return m_lstBasic; }
    IconBtn* GetTile(int nModule) const;
    // The module of each grid cell, row by row (-1 for an empty cell).
    QList<int> GridOrder() const;

private:
    Ui::MenuWdt* m_pUi = nullptr;
    IconBtn* m_arrTile[PAGE_BTN_COUNT] = {};
    QButtonGroup* m_pBtnGroup = nullptr;
    QList<int> m_lstCommon;
    QList<int> m_lstBasic;
    int m_nTileWidth = 104;
    int m_nTileHeight = 114;
    int m_nColumns = 3;
};
