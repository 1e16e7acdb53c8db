/*
 * Shows an icon with a text and changes its look as the pointer enters, leaves or presses its
 * frame. Each look goes through SetState, which remembers the last one, while m_bChecked
 * separately decides whether the pointer may still change it. A press changes only the look here;
 * the flag follows from the owner through SetCheckedFlag.
 */
#include "wall/page/sidebar_item.h"
#include "widgets/pictures/picture_decode.h"
#include "ui_sidebar_item.h"

#include <QEvent>
#include <QPixmap>
#include <QStyle>

SidebarItem::SidebarItem(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::SidebarItem)
{
    m_pUi->setupUi(this);
    m_pUi->barItemFrame->setObjectName(QStringLiteral("SidebarItem"));
    // Styled as normal while still unpolished (cheap), so that the bar's
    // first selection restyles only the item it checks.
    SetState("normal");
    m_pUi->barItemFrame->installEventFilter(this);
}

SidebarItem::~SidebarItem()
{
    delete m_pUi;
}

void SidebarItem::SetItem(const QString& strText, const QString& strIcon)
{
    const QPixmap oPix = FilePixmap(strIcon);
    m_pUi->itemBtn->setPixmap(oPix);
    // A null pixmap has size 0 x 0, which would shrink the icon label to nothing.
    if (!oPix.isNull())
        m_pUi->itemBtn->resize(oPix.size());
    m_pUi->itemLbl->setText(strText);
}

void SidebarItem::SetTextVisible(bool bVisible)
{
    m_pUi->itemLbl->setVisible(bVisible);
}

void SidebarItem::SetNormal()
{
    // With the flag cleared, hover can restyle the item again.
    m_bChecked = false;
    SetState("normal");
}

void SidebarItem::SetChecked()
{
    m_bChecked = true;
    SetState("checked");
}

void SidebarItem::SetCheckedFlag(bool bChecked)
{
    m_bChecked = bChecked;
}

QString SidebarItem::State() const
{
    return m_pUi->barItemFrame->property("state").toString();
}

void SidebarItem::SetState(const char* szState)
{
    const QString strState = QLatin1String(szState);
    // A restyle costs: none for the state shown already.
    if (strState == m_strState)
        return;
    m_strState = strState;
    // the labels' colour of each state
    if (strState == QLatin1String("enter"))
        setStyleSheet(QStringLiteral("QLabel{background-color: #363A40;}"));
    else if (strState == QLatin1String("checked"))
        setStyleSheet(QStringLiteral("QLabel{background-color: #14151B;}"));
    else
        setStyleSheet(QStringLiteral("QLabel{background-color: #292A35;}"));
    // Qt does not evaluate style sheet rules again when a dynamic property changes; unpolish and
    // polish make the frame take up the new state.
    QFrame* pFrame = m_pUi->barItemFrame;
    pFrame->setProperty("state", strState);
    pFrame->style()->unpolish(pFrame);
    pFrame->style()->polish(pFrame);
}

bool SidebarItem::eventFilter(QObject* watched, QEvent* event)
{
    // A checked item ignores the pointer: after enter, press and the flag being set, the following
    // Leave is skipped and the look stays "checked".
    if (watched == m_pUi->barItemFrame && !m_bChecked)
    {
        switch (event->type())
        {
        case QEvent::Enter:
            SetState("enter");
            break;
        case QEvent::Leave:
            SetState("leave");
            break;
        case QEvent::MouseButtonPress:
            // the flag is set by the bar that receives the press next
            SetState("checked");
            break;
        default:
            break;
        }
    }
    // The event is not consumed, so a press can travel on from the frame to this item, where the
    // bar's filter picks it up.
    return QWidget::eventFilter(watched, event);
}
