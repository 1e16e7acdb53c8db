/*
 * Arranges wall buttons in a row that must fit the bar's width and moves the rest into a drop-down
 * menu. Two lists of guarded pointers hold the state, shown and overflow, and a button the bar
 * knows is in one of them. Adding, removing, resizing and picking a menu entry all change the
 * lists and then run FitRow, which moves buttons between them until the row fits. RebuildMenu
 * keeps the menu entries index for index with the overflow list. Choices leave as signals; the
 * current wall changes only through SetCurWall.
 */
#include "wall/page/wall_custommenu.h"
#include "ui_wall_custommenu.h"

#include "wall/page/wall_addwallbtn.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QResizeEvent>

WallCustomMenu::WallCustomMenu(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::WallCustomMenu)
{
    m_pUi->setupUi(this);
    m_pUi->frameWalloperate->setObjectName(QStringLiteral("frameWallOperateground"));
    m_pUi->btnAddWall->setObjectName(QStringLiteral("btnAddWallgroud"));
    m_pUi->btnHideMenu->setObjectName(QStringLiteral("btnWallHideMenuGround"));
    connect(m_pUi->AllCheck, &QCheckBox::clicked, this, &WallCustomMenu::OnCheckAll);
    connect(m_pUi->btnAddWall, &QPushButton::clicked, this, &WallCustomMenu::add_wall_gh);
    m_pUi->AllCheck->hide();
    m_pUi->btnHideMenu->hide();
    m_pMenu = new QMenu(this);
    m_pMenu->setObjectName(QStringLiteral("WallChangeMenu"));
    m_nWidth = width();
    // The group has no parent, so the destructor has to delete it; the menu goes with the widget.
    m_pGroup = new QActionGroup(nullptr);
}

WallCustomMenu::~WallCustomMenu()
{
    delete m_pUi;
    // the entries outlive the group (the menu deletes them): let them forget it
    for (QAction* pAction : m_pGroup->actions())
        m_pGroup->removeAction(pAction);
    delete m_pGroup;
}

QList<WallAddWallBtn*> WallCustomMenu::ShownBtns() const
{
    QList<WallAddWallBtn*> lst;
    for (const QPointer<WallAddWallBtn>& pBtn : m_lstShown)
        if (pBtn)
            lst << pBtn.data();
    return lst;
}

QList<WallAddWallBtn*> WallCustomMenu::OverflowBtns() const
{
    QList<WallAddWallBtn*> lst;
    for (const QPointer<WallAddWallBtn>& pBtn : m_lstOverflow)
        if (pBtn)
            lst << pBtn.data();
    return lst;
}

QList<QAction*> WallCustomMenu::MenuEntries() const
{
    return m_pMenu->actions();
}

// A null or already listed button is ignored. The layout appends the widget while the list
// prepends it, so list order is not layout order: the newest button is first in the list and the
// oldest is the first candidate for overflow.
void WallCustomMenu::AddWallBtn(WallAddWallBtn* pBtn)
{
    if (!pBtn)
        return;
    DropDeletedBtns();
    if (m_lstShown.contains(pBtn) || m_lstOverflow.contains(pBtn))
        return;
    m_pUi->Wallbtnlayout->addWidget(pBtn);
    pBtn->show();
    m_lstShown.prepend(pBtn);
    FitRow();
}

// The button must still be alive, because its wall id is read after it has left the lists.
void WallCustomMenu::RemoveWallBtn(WallAddWallBtn* pBtn)
{
    if (!pBtn)
        return;
    m_pUi->Wallbtnlayout->removeWidget(pBtn);
    if (m_lstShown.removeOne(pBtn))
    {
    }
    else if (m_lstOverflow.removeOne(pBtn))
    {
        RebuildMenu();
    }
    // Refitting comes before the choice of a successor, so an overflow button that moves into the
    // freed space can be chosen. With no button in the row, no switch is signalled.
    FitRow();
    const QList<WallAddWallBtn*> lstShown = ShownBtns();
    if (!lstShown.isEmpty() && pBtn->GetWallId() == m_lCurWallId)
        emit sig_swichwall(lstShown.first()->GetWallInfo());
}

void WallCustomMenu::RemoveBtnWidget(QWidget* pWidget)
{
    if (pWidget)
        m_pUi->Wallbtnlayout->removeWidget(pWidget);
}

// Only forgets the buttons: they are neither deleted nor hidden, nor taken out of the layout.
void WallCustomMenu::ClearBtns()
{
    m_lstShown.clear();
    m_lstOverflow.clear();
    RebuildMenu();
    m_pUi->btnHideMenu->hide();
}

void WallCustomMenu::RefreshBtns()
{
    DropDeletedBtns();
    RebuildMenu();
    FitRow();
}

// Only stores the id; FitRow uses it to spare that wall's button, RemoveWallBtn to detect that the
// current wall went.
void WallCustomMenu::SetCurWall(WALL_ID lWallId)
{
    m_lCurWallId = lWallId;
}

void WallCustomMenu::SetAddBtnVisible(bool bVisible)
{
    m_pUi->btnAddWall->setVisible(bVisible);
}

void WallCustomMenu::HideAddBtn()
{
    m_pUi->btnAddWall->hide();
}

void WallCustomMenu::SetAddMode(bool bAdd)
{
    m_pUi->btnAddWall->setVisible(bAdd);
    m_pUi->AllCheck->setVisible(!bAdd);
    // setChecked does not emit clicked, so this reset sends no sig_check_all.
    m_pUi->AllCheck->setChecked(false);
}

void WallCustomMenu::OnCheckAll()
{
    emit sig_check_all(m_pUi->AllCheck->isChecked());
}

void WallCustomMenu::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_nWidth = event->size().width();
    FitRow();
}

bool WallCustomMenu::DropDeletedBtns()
{
    const int nBefore = m_lstShown.size() + m_lstOverflow.size();
    m_lstShown.removeAll(QPointer<WallAddWallBtn>());
    const int nOverflow = m_lstOverflow.size();
    m_lstOverflow.removeAll(QPointer<WallAddWallBtn>());
    // Entries map to overflow buttons by index, so a gap closed in that list calls for new
    // entries; the shown list has none.
    if (m_lstOverflow.size() != nOverflow)
        RebuildMenu();
    return m_lstShown.size() + m_lstOverflow.size() != nBefore;
}

int WallCustomMenu::BtnWidth(WallAddWallBtn* pBtn)
{
    // shown and returning buttons are measured alike, so a button that
    // comes back fits and is not sent away again
    pBtn->adjustSize();
    return pBtn->width();
}

void WallCustomMenu::FitRow()
{
    DropDeletedBtns();
    // Example: width 500 leaves 400. Three buttons of 150 need 450, so one leaves; the remaining
    // 300 plus 150 exceeds 400 again, so it stays out and the loop ends.
    const int nRoom = m_nWidth - kReservedWidth;
    // every step moves one button one way; a button comes back only when it
    // fits, so the steps end; the bound only guards against a broken measure
    const int nMaxSteps = 2 * (m_lstShown.size() + m_lstOverflow.size()) + 2;
    for (int nStep = 0; nStep < nMaxSteps; ++nStep)
    {
        int nTotal = 0;
        for (const QPointer<WallAddWallBtn>& pBtn : m_lstShown)
            nTotal += BtnWidth(pBtn);
        const int n = m_lstShown.size();
        if (nTotal > nRoom && n > 0)
        {
            // Takes the last button that is not the current wall's: with walls 7, 5, 3 and 3
            // current, 5 leaves. Index 0 is taken regardless, so a single button wider than the
            // room goes too.
            int k = n - 1;
            while (k > 0 && m_lstShown.at(k)->GetWallId() == m_lCurWallId)
                --k;
            QPointer<WallAddWallBtn> pOut = m_lstShown.takeAt(k);
            // A hidden widget keeps its place in the layout but takes no space, so show() is
            // enough to bring it back.
            pOut->hide();
            m_lstOverflow.prepend(pOut);
            m_pUi->btnHideMenu->show();
            RebuildMenu();
            continue;
        }
        if (m_lstOverflow.isEmpty())
        {
            m_pUi->btnHideMenu->hide();
            return;
        }
        QPointer<WallAddWallBtn> pBack = m_lstOverflow.first();
        if (BtnWidth(pBack) + nTotal > nRoom)
            return;
        pBack->show();
        m_lstOverflow.removeFirst();
        m_lstShown.prepend(pBack);
        RebuildMenu();
    }
}

void WallCustomMenu::RebuildMenu()
{
    // entries go later: this may run inside one entry's triggered()
    for (QAction* pOld : m_pMenu->actions())
    {
        m_pMenu->removeAction(pOld);
        m_pGroup->removeAction(pOld);
        pOld->deleteLater();
    }
    m_arrEntries.fill(nullptr);
    // With 23 overflow buttons the first 20 get entries; the others get one only when they move up
    // the list.
    const int nEntries = qMin(m_lstOverflow.size(), int(kMaxMenuEntries));
    for (int i = 0; i < nEntries; ++i)
    {
        const QPointer<WallAddWallBtn>& pBtn = m_lstOverflow.at(i);
        auto* pAction = new QAction(QString::fromStdString(pBtn->GetWallInfo().strName), m_pMenu);
        m_pMenu->addAction(pAction);
        m_pGroup->addAction(pAction);
        m_arrEntries[i] = pAction;
    }
    // Runs on every rebuild; without UniqueConnection one click would call the slot several times.
    connect(m_pGroup, &QActionGroup::triggered, this, &WallCustomMenu::OnTriggeredAction, Qt::UniqueConnection);
    m_pUi->btnHideMenu->setMenu(m_pMenu);
}

void WallCustomMenu::OnTriggeredAction(QAction* pAction)
{
    if (!pAction)
        return;
    DropDeletedBtns();
    int i = -1;
    for (int j = 0; j < kMaxMenuEntries; ++j)
    {
        if (m_arrEntries[j] == pAction)
        {
            i = j;
            break;
        }
    }
    if (i < 0 || i >= m_lstOverflow.size())
        return;
    QPointer<WallAddWallBtn> pChosen = m_lstOverflow.takeAt(i);
    if (m_lstShown.isEmpty())
    {
        m_lstShown.prepend(pChosen);
    }
    else
    {
        // The chosen button trades places with the first shown one, which becomes the first menu
        // entry.
        QPointer<WallAddWallBtn> pFirst = m_lstShown.takeFirst();
        m_lstShown.prepend(pChosen);
        m_lstOverflow.prepend(pFirst);
        pFirst->hide();
    }
    pChosen->show();
    // Copied before the refit and the signal, so the argument stays valid even if a slot deletes
    // the button.
    const CVideoWallInfo oWall = pChosen->GetWallInfo();
    RebuildMenu();
    FitRow();
    emit sig_swichwall(oWall);
}
