/*
 * Fills an array of entry widgets indexed by SIDEBAR_BTN_E, and the other methods reach the
 * entries through that array. Hover and presses arrive through eventFilter, which watches the
 * bar's frame for the width and the entries for the selection. A press first reaches the entry's
 * inner frame, which styles itself, then the entry, where the filter resets the others and emits
 * sigSidebarMousePress. SelectBtn changes the selection from code without that signal.
 */
#include "wall/page/sidebar.h"
#include "ui_sidebar.h"

#include "wall/page/sidebar_item.h"

#include <QEvent>

Sidebar::Sidebar(QWidget* parent, bool bPlan)
    : QWidget(parent)
    , m_bPlan(bPlan)
{
    m_pUi = new Ui::Sidebar;
    m_pUi->setupUi(this);
    setParent(parent);
    // stays a child widget: no window type among the flags
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedWidth(kNarrowWidth);
    m_bActive = true;

    // One row per button. The thirteen rows fill slots 0 to 12, and the loops over m_arrItems call
    // through it without a null test, so a new enum value needs a row here and a widget in the
    // form.
    struct Entry
    {
        SIDEBAR_BTN_E eBtn;
        SidebarItem* pItem;
        QString strText;
        const char* szIcon;
    };
    const Entry arrEntries[] = {
        {SIDEBAR_BTN_CHANNEL, m_pUi->itemGroup, tr("Video Channel"), ":/pic/tab/video_channel_sidebar.png"},
        {SIDEBAR_BTN_FAVORITE, m_pUi->itemCollect, tr("Favorites"), ":/pic/tab/favorites_sidebar.png"},
        {SIDEBAR_BTN_HISTORY, m_pUi->itemHistory, tr("History"), ":/pic/tab/history_sidebar.png"},
        {SIDEBAR_BTN_VIEW, m_pUi->itemView, tr("View"), ":/pic/tab/view_sidebar.png"},
        {SIDEBAR_BTN_PATROL, m_pUi->itemPatrol, tr("Sequence Resource"), ":/pic/tab/sequence_resource_sidebar.png"},
        {SIDEBAR_BTN_VIEW_PLAN, m_pUi->itemViewPlan, tr("View Sequence"), ":/pic/tab/view_sequence_sidebar.png"},
        {SIDEBAR_BTN_ALARM_IN, m_pUi->itemAlarmInput, tr("Alarm Input"), ":/pic/tab/alarm_input_sidebar.png"},
        {SIDEBAR_BTN_DEVICE, m_pUi->itemDevice, tr("Device"), ":/pic/tab/alarm_device_sidebar.png"},
        {SIDEBAR_BTN_DOOR, m_pUi->itemDoor, tr("Door Access Control"), ":/pic/tab/door_access_control_sidebar.png"},
        {SIDEBAR_BTN_SIGNAL_SOURCE, m_pUi->itemSignalSource, tr("Signal Source"), ":/pic/tab/signal_source_sidebar.png"},
        {SIDEBAR_BTN_SCENE, m_pUi->itemScene, m_bPlan ? tr("Pre-arranged Planning") : tr("Scene"),
         ":/pic/tab/scene_sidebar.png"},
        {SIDEBAR_BTN_SCENE_PLAN, m_pUi->itemScenePlan, tr("Scene Sequence"), ":/pic/tab/scene_sequence_sidebar.png"},
        {SIDEBAR_BTN_ALARM_OUT, m_pUi->itemAlarmOutput, tr("Alarm Output"), ":/pic/tab/alarm_output_sidebar.png"},
    };
    for (const Entry& oEntry : arrEntries)
    {
        m_arrItems[oEntry.eBtn] = oEntry.pItem;
        oEntry.pItem->SetItem(oEntry.strText, QString::fromLatin1(oEntry.szIcon));
    }
    SetTextVisible(false);
    m_pUi->barFrame->installEventFilter(this);
    for (SidebarItem* pItem : m_arrItems)
        pItem->installEventFilter(this);
    // Entries start hidden; the owner turns on the ones it offers through SetBtnVisible.
    for (SidebarItem* pItem : m_arrItems)
        pItem->hide();
}

Sidebar::~Sidebar()
{
    // Frees only the struct of pointers; the widgets it names are children and go with the QWidget
    // base.
    delete m_pUi;
}

SidebarItem* Sidebar::Item(int nBtn) const
{
    if (nBtn < 0 || nBtn >= SIDEBAR_BTN_COUNT)
        return nullptr;
    return m_arrItems[nBtn];
}

void Sidebar::SetBtnVisible(SIDEBAR_BTN_E eBtn, bool bVisible)
{
    if (SidebarItem* pItem = Item(eBtn))
        pItem->setVisible(bVisible);
}

void Sidebar::SelectBtn(SIDEBAR_BTN_E eBtn)
{
    // A value outside the range, such as SIDEBAR_BTN_COUNT (13), leaves the present selection
    // alone instead of resetting every entry.
    if (!Item(eBtn))
        return;
    for (int i = 0; i < SIDEBAR_BTN_COUNT; ++i)
    {
        if (i == eBtn)
            m_arrItems[i]->SetChecked();
        else
            m_arrItems[i]->SetNormal();
    }
}

void Sidebar::SetActive(bool bActive)
{
    m_bActive = bActive;
}

void Sidebar::SetTextVisible(bool bVisible)
{
    for (SidebarItem* pItem : m_arrItems)
        pItem->SetTextVisible(bVisible);
}

bool Sidebar::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_bActive)
        return QWidget::eventFilter(watched, event);
    if (watched == m_pUi->barFrame)
    {
        if (event->type() == QEvent::Enter)
        {
            SetTextVisible(true);
            setFixedWidth(kWideWidth);
            // The Enter is consumed here, whereas the Leave below goes on to the frame.
            return true;
        }
        if (event->type() == QEvent::Leave)
        {
            SetTextVisible(false);
            setFixedWidth(kNarrowWidth);
        }
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress)
    {
        for (int i = 0; i < SIDEBAR_BTN_COUNT; ++i)
        {
            if (m_arrItems[i] != watched)
                continue;
            // The pressed entry is left out: its frame has already taken the checked look in
            // SidebarItem::eventFilter, so only its flag is still to be set.
            for (int j = 0; j < SIDEBAR_BTN_COUNT; ++j)
            {
                if (j != i)
                    m_arrItems[j]->SetNormal();
            }
            m_arrItems[i]->SetCheckedFlag(true);
            // Emitted last, so that a directly connected slot finds the new selection in place.
            // Pressing the entry that is already checked emits again.
            emit sigSidebarMousePress(static_cast<SIDEBAR_BTN_E>(i));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
