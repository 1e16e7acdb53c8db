/*
 * Builds one tab of the page bar, styles it by state and turns mouse input into signals that carry
 * its page or a position. RefreshStyle works out the states of this tab and its visible neighbours
 * through the container, compares them with the cached ones and restyles only on a change.
 * SetContainer has to come before it, since without a container there is no state to draw. Hover
 * changes run through SetHover, which refreshes the neighbours too. Press, move and release share
 * m_bPressed and m_bMoved to tell a reorder from a drag out of the strip.
 */
#include "maintabbutton.h"

#include "customtabwidget.h"
#include "app/home/page_factory.h"
#include "svc/servicemanager.h"
#include "widgets/buttons/module_btn.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QThread>

namespace {

const char* const kSource = "maintabbutton";

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, kSource, nLine,
                            strText);
}

const QString& SeparatorStyle()
{
    static const QString s = QStringLiteral(
        "QFrame{max-height:18px;max-width:1px;min-height:18px;min-width:1px;background-color:#292F35;}");
    return s;
}

// A style sheet set again restyles the widget and its children even when it
// is the same text: only a changed one is set.
void setSheet(QWidget* pWidget, const QString& strSheet)
{
    if (pWidget->styleSheet() != strSheet)
        pWidget->setStyleSheet(strSheet);
}

// Hover and normal share the dark background and differ in the label colour; current pairs a
// lighter background with the same blue text as hover. Any other state yields an empty string,
// which RefreshStyle does not apply because it skips kStateNone.
QString MiddleStyle(int nState)
{
    switch (nState) {
    case MainTabButton::kStateHover:
        return QStringLiteral("QFrame{background-color: #1B1C24;}QLabel{color:#398DFF;}");
    case MainTabButton::kStateCurrent:
        return QStringLiteral("QFrame{background-color:#363846;}QLabel{background-color:#363846; color:#398DFF;}");
    case MainTabButton::kStateNormal:
        return QStringLiteral("QFrame{background-color: #1B1C24;}QLabel{background-color: #1B1C24;color:#FFFFFF;}");
    default:
        return QString();
    }
}

struct IconEntry
{
    int nPage;
    const char* pszNormal;
    const char* pszCurrent;
    const char* pszCurrentBg;
};

// A page without a row here has no icon: IconStyleOf finds nothing for it and RefreshStyle hides
// the icon button. The colour column counts only in the current state.
const IconEntry kIcons[] = {
    {TAB_PAGE_WALL_OPERATE, "wall.png", "wall_selected.png", "#363846"},
    {TAB_PAGE_WALL_CONFIG, "screen_control.png", "screen_control_selected.png", "#363846"},
    {TAB_PAGE_PATROL, "round_resource.png", "round_resource_selected.png", "#292A35"},
    {TAB_PAGE_DEV_MANAGE, "device_management.png", "device_management_selected.png", "#363846"},
    {TAB_PAGE_USER_MANAGE, "user_ctrl.png", "user_ctrl_select.png", "#363846"},
    {TAB_PAGE_RES_ORDER, "resorder_unsel.png", "resorder_sel.png", "#363846"},
    {TAB_PAGE_KVM_WALL, "operator_ctrl.png", "operator_ctrl_select.png", "#363846"},
    {TAB_PAGE_CENTRAL_CONTROL, "env_ctrl.png", "env_ctrl_sel.png", "#363846"},
};

} // namespace

MainTabButton::MainTabButton(TAB_PAGE_E ePage, QWidget* parent)
    : QWidget(parent)
    , m_ePage(ePage)
{
    resize(152, 37);
    setFixedHeight(37);
    // The bar sizes each tab to its contents; a tab never takes the strip's
    // spare room.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);

    m_pLeft = new QFrame(this);
    m_pLeft->setObjectName(QStringLiteral("left"));
    m_pLeft->resize(20, 27);
    m_pLeft->setLineWidth(0);
    m_pMiddle = new QFrame(this);
    m_pMiddle->setObjectName(QStringLiteral("middle"));
    m_pMiddle->setFrameShape(QFrame::NoFrame);
    m_pMiddle->setFrameShadow(QFrame::Plain);
    m_pMiddle->setMinimumWidth(112);
    m_pRight = new QFrame(this);
    m_pRight->setObjectName(QStringLiteral("right"));
    m_pRight->resize(20, 27);
    m_pRight->setLineWidth(0);
    pLayout->addWidget(m_pLeft);
    pLayout->addWidget(m_pMiddle, 1);
    pLayout->addWidget(m_pRight);

    auto* pMid = new QHBoxLayout(m_pMiddle);
    pMid->setSpacing(0);
    pMid->setContentsMargins(0, 0, 0, 0);
    // This spacer and its twin behind the label share the spare width equally, so icon and label
    // stay together in the middle while the close button keeps to the right end.
    pMid->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnIcon = new QPushButton(m_pMiddle);
    m_pBtnIcon->setObjectName(QStringLiteral("btnIcon"));
    m_pBtnIcon->setFixedSize(24, 24);
    m_pBtnIcon->setFocusPolicy(Qt::NoFocus);
    pMid->addWidget(m_pBtnIcon);
    auto* pCol = new QVBoxLayout;
    pCol->setContentsMargins(5, 0, 5, 0);
    m_pLabel = new QLabel(m_pMiddle);
    m_pLabel->setObjectName(QStringLiteral("label"));
    m_pLabel->setAlignment(Qt::AlignCenter);
    pCol->addWidget(m_pLabel);
    pMid->addLayout(pCol);
    pMid->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnClose = new QPushButton(m_pMiddle);
    m_pBtnClose->setObjectName(QStringLiteral("btnClose"));
    m_pBtnClose->setFixedSize(16, 16);
    m_pBtnClose->setFocusPolicy(Qt::NoFocus);
    m_pBtnClose->setToolTip(tr("Close"));
    m_pBtnClose->setStyleSheet(QStringLiteral(
        "QPushButton{border:0px; background-color: transparent; image: url(:/pic/tab/maintab_close_hover.png);}"));
    pMid->addWidget(m_pBtnClose);

    m_pLabel->setStyleSheet(QStringLiteral("font:Source Han Sans CN; font-size:16px;"));
    // The home page stays; every other page can be closed from its tab.
    m_pBtnClose->setVisible(ePage != TAB_PAGE_HOME);
    connect(m_pBtnClose, &QPushButton::clicked, this, &MainTabButton::OnClose);
    // A left press on the icon is taken by the button and does not reach mousePressEvent, so its
    // click is passed on separately.
    connect(m_pBtnIcon, &QPushButton::clicked, this, &MainTabButton::OnIconClick);
    m_pLabel->setText(TitleOf(ePage));
}

QString MainTabButton::TitleOf(TAB_PAGE_E ePage)
{
    // A page this build lacks is not asked for a title it has none of (that
    // would log a warning at every login); a built page always is.
    if (!ModuleBtn::HasPageText(ePage) && !PageFactory::HasPage(ePage))
        return QString();
    return ModuleBtn::GetPageText(ePage);
}

MainTabButton::~MainTabButton() = default;

QString MainTabButton::GetTitle() const
{
    return m_pLabel->text();
}

void MainTabButton::OnIconClick()
{
    emit clicked(m_ePage);
}

void MainTabButton::OnClose()
{
    emit closeClicked(m_ePage);
}

// Hover uses the normal picture, so only the current state changes the icon. For
// TAB_PAGE_WALL_OPERATE, kStateCurrent gives wall_selected.png on #363846, while kStateHover and
// kStateNormal both give wall.png on #1B1C24.
QString MainTabButton::IconStyleOf(TAB_PAGE_E ePage, int nState)
{
    for (const IconEntry& e : kIcons) {
        if (e.nPage != ePage)
            continue;
        const bool bCur = nState == kStateCurrent;
        return QStringLiteral("QPushButton{background-color: %1; background-image: url(:/pic/tab/%2);border:0px;}")
            .arg(bCur ? QLatin1String(e.pszCurrentBg) : QLatin1String("#1B1C24"),
                 QLatin1String(bCur ? e.pszCurrent : e.pszNormal));
    }
    return QString();
}

QString MainTabButton::GetIconStyle(int nState) const
{
    return IconStyleOf(m_ePage, nState);
}

int MainTabButton::GetTabState(const MainTabButton* pTab) const
{
    if (!m_pContainer) {
        Log(4, __LINE__, QStringLiteral("pContainer is null"));
        return kStateNone;
    }
    if (!pTab)
        return kStateNone;
    // Tested before hover, so a current tab under the mouse still counts as current.
    if (pTab == m_pContainer->GetTab(m_pContainer->GetCurrentPage()))
        return kStateCurrent;
    return pTab->IsHovered() ? kStateHover : kStateNormal;
}

void MainTabButton::RefreshStyle()
{
    if (!m_pContainer) {
        Log(3, __LINE__, QStringLiteral("pContainer is null"));
        return;
    }
    const QList<MainTabButton*>& lstTabs = m_pContainer->GetVisibleTabs();
    // The index is -1 when the tab is not among the visible ones; both neighbour states then stay
    // kStateNone. The same value stands for a missing neighbour at either end of the strip.
    const int i = lstTabs.indexOf(this);
    const int n = lstTabs.size();
    const int nLeft = i > 0 ? GetTabState(lstTabs.at(i - 1)) : kStateNone;
    const int nOwn = GetTabState(this);
    const int nRight = (i >= 0 && i < n - 1) ? GetTabState(lstTabs.at(i + 1)) : kStateNone;

    // Only the first visible tab can show a left separator; between two tabs the right one of the
    // earlier tab does the job, which avoids a double line.
    if (i != 0) {
        m_pLeft->hide();
    } else {
        m_pLeft->show();
        if (nLeft != m_nLeftState || nOwn != m_nOwnState)
            setSheet(m_pLeft, SeparatorStyle());
        // The current tab has no line at its left edge, even as the first one.
        if (nOwn == kStateCurrent)
            m_pLeft->hide();
    }
    // The icon and middle sheets depend on the tab's own state alone, so a change in a neighbour
    // leaves them untouched.
    if (nOwn != m_nOwnState) {
        setSheet(m_pBtnIcon, GetIconStyle(nOwn));
        m_pBtnIcon->setVisible(!IconStyleOf(m_ePage, nOwn).isEmpty());
        if (nOwn != kStateNone)
            setSheet(m_pMiddle, MiddleStyle(nOwn));
    }
    if (nRight != m_nRightState || nOwn != m_nOwnState)
        setSheet(m_pRight, SeparatorStyle());

    // Stored only after all comparisons above, which need the states of the previous refresh. They
    // start at 0 (kStateNone), so the first refresh with a container sees a changed own state and
    // sets the sheets.
    m_nLeftState = nLeft;
    m_nOwnState = nOwn;
    m_nRightState = nRight;
    // Showing or hiding the icon or the left separator changes the width the tab needs.
    adjustSize();
}

// The neighbours cache this tab's state as their right or left state, so they are refreshed as
// well. The flag must be set first, because GetTabState reads it through IsHovered().
void MainTabButton::SetHover(bool bHover)
{
    m_bHover = bHover;
    RefreshStyle();
    if (!m_pContainer)
        return;
    const QList<MainTabButton*>& lstTabs = m_pContainer->GetVisibleTabs();
    const int i = lstTabs.indexOf(this);
    if (i > 0)
        lstTabs.at(i - 1)->RefreshStyle();
    if (i >= 0 && i < lstTabs.size() - 1)
        lstTabs.at(i + 1)->RefreshStyle();
}

void MainTabButton::mousePressEvent(QMouseEvent* event)
{
    raise();
    if (event->button() == Qt::LeftButton) {
        m_ptPress = event->pos();
        m_bPressed = true;
        m_bMoved = false;
    }
    event->accept();
    // Sent on the press, whichever button it was, and therefore also at the start of a drag; only
    // the left button arms the gesture above.
    emit clicked(m_ePage);
}

void MainTabButton::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_bPressed || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pt = event->pos();
    // Leaving the strip upwards or downwards takes the page away.
    if (pt.y() < 0 || pt.y() >= height()) {
        // Disarmed before the signal, so one press starts at most one page drag and the later
        // release reports no reorder.
        m_bPressed = false;
        m_bMoved = false;
        emit drag_start(m_ePage);
        return;
    }
    // Once set, the flag lasts until the gesture ends: moving back to the starting point still
    // counts as a reorder.
    if (qAbs(pt.x() - m_ptPress.x()) >= QApplication::startDragDistance())
        m_bMoved = true;
}

void MainTabButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Taken before the flags are cleared, so the gesture is already over when the signal goes out.
    const bool bReorder = m_bPressed && m_bMoved && event->button() == Qt::LeftButton;
    m_bPressed = false;
    m_bMoved = false;
    // The event position is relative to the tab, the reported one to its parent: with the tab at x
    // 152, a release at 200 inside it reports 352.
    if (bReorder)
        emit drag_completed(mapToParent(event->pos()).x());
}

void MainTabButton::enterEvent(QEvent* event)
{
    SetHover(true);
    QWidget::enterEvent(event);
}

void MainTabButton::leaveEvent(QEvent* event)
{
    SetHover(false);
    QWidget::leaveEvent(event);
}
