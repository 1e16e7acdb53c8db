/*
 * Creates one tile per module button up front and afterwards only shows, hides and places them.
 * The constructor and Reload take the same path: ReadBtnGroups fills the common and basic lists,
 * then LayoutTiles arranges the grid from them, common modules first. Module numbers serve as tile
 * indexes and as button group ids alike.
 */
#include "menuwdt.h"

#include "customform.h"
#include "ui_menuwdt.h"
#include "widgets/buttons/iconbtn.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>

MenuWdt::MenuWdt(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::MenuWdt)
{
    m_pUi->setupUi(this);
    m_pUi->gridLayout->setHorizontalSpacing(14);
    m_pUi->gridLayout->setVerticalSpacing(14);
    setObjectName(QStringLiteral("MenuWidgetFrame"));

    m_pBtnGroup = new QButtonGroup(this);
    // Numbering starts at 1; slot 0 gets no tile, and GetTile returns null for it.
    for (int i = 1; i < PAGE_BTN_COUNT; ++i) {
        m_arrTile[i] = new IconBtn(static_cast<PAGE_BTN_E>(i), this);
        m_arrTile[i]->hide();
        m_pBtnGroup->addButton(m_arrTile[i], i);
        // Long names take a second line in the narrow menu tiles.
        if (auto* pName = m_arrTile[i]->findChild<QLabel*>(QStringLiteral("lblName"))) {
            pName->setWordWrap(true);
            pName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
    }
    m_pUi->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // LayoutTiles reads these three values, so they must be set before it runs.
    m_nTileWidth = 104;
    m_nTileHeight = 114;
    m_nColumns = 3;
    ReadBtnGroups();
    LayoutTiles();
}

MenuWdt::~MenuWdt()
{
    delete m_pUi;
}

IconBtn* MenuWdt::GetTile(int nModule) const
{
    return (nModule > 0 && nModule < PAGE_BTN_COUNT) ? m_arrTile[nModule] : nullptr;
}

void MenuWdt::Reload()
{
    ReadBtnGroups();
    LayoutTiles();
}

void MenuWdt::ReadBtnGroups()
{
    CustomForm::ReadOfferedGroups(m_lstCommon, m_lstBasic);
}

void MenuWdt::LayoutTiles()
{
    // Clearing the whole grid first leaves modules that are no longer listed hidden and out of the
    // layout.
    for (int i = 1; i < PAGE_BTN_COUNT; ++i) {
        m_arrTile[i]->hide();
        m_pUi->gridLayout->removeWidget(m_arrTile[i]);
    }
    int k = 0;
    for (const QList<int>* pList : {&m_lstCommon, &m_lstBasic}) {
        for (int n : *pList) {
            IconBtn* pTile = m_arrTile[n];
            // The counter runs on across both lists, so the basic modules follow without a gap:
            // with 3 columns, k = 4 lands in row 1, column 1.
            m_pUi->gridLayout->addWidget(pTile, k / m_nColumns, k % m_nColumns);
            // The style sheet's button sizes apply when the tile is polished
            // in its new parent: polish first, so that the tile keeps its size.
            pTile->ensurePolished();
            pTile->setFixedSize(m_nTileWidth, m_nTileHeight);
            pTile->show();
            ++k;
        }
    }
    m_pUi->gridLayout->activate();
}

// Reads the modules back cell by cell, with -1 for an empty cell. Four tiles in three columns span
// six cells; the last two are trimmed, leaving four entries. Rows left empty by an earlier, longer
// layout are trimmed the same way.
QList<int> MenuWdt::GridOrder() const
{
    QList<int> lst;
    QGridLayout* pGrid = m_pUi->gridLayout;
    for (int r = 0; r < pGrid->rowCount(); ++r) {
        for (int c = 0; c < m_nColumns; ++c) {
            QLayoutItem* pItem = pGrid->itemAtPosition(r, c);
            int nModule = -1;
            if (pItem && pItem->widget()) {
                for (int i = 1; i < PAGE_BTN_COUNT; ++i) {
                    if (m_arrTile[i] == pItem->widget())
                        nModule = i;
                }
            }
            lst.append(nModule);
        }
    }
    // Trailing empty cells of the last row say nothing.
    while (!lst.isEmpty() && lst.last() == -1)
        lst.removeLast();
    return lst;
}
