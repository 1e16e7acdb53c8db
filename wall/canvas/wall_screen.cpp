/*
 * Shows one wall window as a widget built around its own copy of the window record, and turns
 * operator actions into signals for the canvas. Records enter through SetWndBean or TakeSceneWnd
 * and lead either to a rebuild of the panes or to a pending state, in which Panes() or operator
 * input builds them later. The record and the pane list share the state: per-sub-window changes go
 * to the panes first, and CollectWndBean brings them back into the record. Title bar, lock icon
 * and the fixed flag are derived from the record together with the wall's roaming capability and
 * the KVM flag.
 */
#include "wall_screen.h"
#include "wall/wall_log.h"

#include "ui_wall_screen.h"
#include "svc/servicemanager.h"
#include "wall_pane.h"
#include "wall_scene.h"
#include "wall_screenstatus.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <cmath>

namespace {

// Moves below this many position units on every edge are not sent.
const double kMinMove = 100.0;

// Input by which the operator acts on a window (hovering does not).
bool IsOperatorInput(QEvent::Type enType)
{
    switch (enType)
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::KeyPress:
        return true;
    default:
        return false;
    }
}

}  // namespace

WallScreen::WallScreen(const qint64* pMaxXPos, const qint64* pMaxYPos, qint64 lWallId, CVideoWallSceneWndBean& oBean,
                       CRXCCapability* pCap, tagVideoWallType enWallType, int nSceneMode, QWidget* parent,
                       bool bDeferPanes)
    : WallPaneBase(pMaxXPos, pMaxYPos, parent)
    , ui(new Ui::WallScreen)
    , m_nSceneMode(nSceneMode)
    , m_lWallId(lWallId)
    , m_oWndBean(oBean)
    , m_pCapability(pCap)
    , m_nWallType(enWallType)
{
    ui->setupUi(this);
    WallScreenStatus* pTitle = ui->oTitle;
    pTitle->GetLockButton()->setToolTip(tr("Locked"));
    pTitle->GetCloseButton()->setToolTip(tr("Close"));
    pTitle->GetEditButton()->setToolTip(tr("Edit"));

    pTitle->installEventFilter(this);
    pTitle->GetFrame()->installEventFilter(this);
    pTitle->GetCloseButton()->installEventFilter(this);

    UpdateCoord();

    connect(pTitle->GetCloseButton(), &QPushButton::clicked, this, &WallScreen::OnClose);
    connect(pTitle->GetEditButton(), &QPushButton::clicked, this, &WallScreen::OnEdit);

    ui->frame->setObjectName(QStringLiteral("WallScreenFrame"));
    // The panes follow the frame's size (see PlacePanes); the frame takes
    // the room the title bar leaves.
    ui->frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The filter calls PlacePanes on each resize of the frame, so the panes follow it without a
    // layout of their own.
    ui->frame->installEventFilter(this);
    // In the alarm task editor the canvas shows through the window (its
    // empty panes too): the output names under it stay readable.
    if (m_nSceneMode == 2)
        ui->frame->setStyleSheet(QStringLiteral("QFrame#WallScreenFrame{background-color: transparent;}"));
    pTitle->hide();

    // On decoder walls the label, check box and alarm button stay null, which is why the methods
    // below test them before use.
    if (m_nWallType != VIDEOWALL_TYPE_DECODER)
    {
        m_pLabelWndNo = new QLabel(this);
        m_pLabelWndNo->setObjectName(QStringLiteral("labelWndNo"));
        m_pLabelWndNo->setMouseTracking(true);
        m_pLabelWndNo->installEventFilter(this);
        // Gives the label its first text and size. It must follow the label's creation, because
        // SetShowWndCode returns at once without a label.
        SetShowWndCode(false);
        m_pCheckBox = new QCheckBox(this);
        m_pCheckBox->setObjectName(QStringLiteral("ScreenCheckBox"));
        m_pCheckBox->hide();
        m_pBtnAlarm = new QPushButton(this);
        m_pBtnAlarm->setObjectName(QStringLiteral("AlarmChannel"));
        m_pBtnAlarm->hide();
    }

    if (bDeferPanes)
        DeferPanes();
    else
        RefreshLayout();

    // Qt sets tracking per widget, and without it a widget gets move events only while a button is
    // held. So the title and the frames need it as well as the window.
    setMouseTracking(true);
    ui->frame->setMouseTracking(true);
    pTitle->setMouseTracking(true);
    pTitle->GetFrame()->setMouseTracking(true);

    // Entries the window adds to its sub-windows' context menus; owned by the window.
    m_pActBottom = new QAction(tr("Bottom"), this);
    m_pActTop = new QAction(tr("Top"), this);
    m_pActLock = new QAction(tr("Lock"), this);
    m_pActLock->setCheckable(true);
    m_pActFull = new QAction(tr("Full"), this);
    m_pActFull->setCheckable(true);
    connect(m_pActTop, &QAction::triggered, this, &WallScreen::OnSetTop);
    connect(m_pActBottom, &QAction::triggered, this, &WallScreen::OnSetBottom);
    connect(m_pActLock, &QAction::triggered, this, &WallScreen::OnSetLock);
    connect(m_pActFull, &QAction::triggered, this, &WallScreen::MaxScreen);

    connect(this, &WallPaneBase::pane_moved, this, &WallScreen::OnScreenMoved);
}

// The selection and the placed list only point at panes that the two pane lists own, so they are
// dropped before the panes are deleted. Deleting ui frees just the generated struct; the widgets
// it names, like the alarm button, are children of the window and go with QWidget's destructor.
WallScreen::~WallScreen()
{
    m_pSelPane = nullptr;
    m_lstPlaced.clear();
    qDeleteAll(m_lstPane);
    m_lstPane.clear();
    qDeleteAll(m_lstSparePane);
    m_lstSparePane.clear();
    delete m_pLabelWndNo;
    m_pLabelWndNo = nullptr;
    delete m_pCheckBox;
    m_pCheckBox = nullptr;
    delete ui;
    ui = nullptr;
}

// ---- record ------------------------------------------------------------------

void WallScreen::SetWndBean(CVideoWallSceneWndBean& oBean)
{
    // An equal record ends here, with no rebuild and no ScreenSelected signal.
    if (oBean == m_oWndBean)
        return;
    const bool bFull = m_oWndBean.m_nFull != 0;
    const bool bLocked = m_oWndBean.m_nLocked != 0;
    // Keeps the sub-window picked last in onPaneSelected, unless the new record maximises one
    // sub-window and so names it itself. This writes into the caller's record.
    if (oBean.m_nMaxState != WALL_MAX_SUB_WND)
        oBean.m_nSplitIndex = m_oWndBean.m_nSplitIndex;
    m_oWndBean = oBean;
    // The copy above replaced both flags, so the window's own values, read beforehand, are put
    // back as 0 or 1.
    m_oWndBean.m_nFull = bFull ? 1 : 0;
    m_oWndBean.m_nLocked = bLocked ? 1 : 0;
    SetShowWndCode(m_bShowWndCode);
    RefreshLayout();
    emit ScreenSelected(this, false);
}

bool WallScreen::TakeSceneWnd(const CVideoWallSceneWndBean& oBean, int nSceneMode, bool bDeferPanes,
                              bool bOtherWnd)
{
    // A window an alarm holds, or recovered from one, starts anew.
    if (m_bAlarmScreen || m_bAlarmTakeover || nSceneMode != m_nSceneMode)
        return false;
    // Every refusal comes before the first change, so a false result leaves the window as it was.
    // New checks belong above SetSelected(false).
    const bool bSameWnd = oBean.m_nWndId == m_oWndBean.m_nWndId;
    if (oBean.m_nWndId <= 0 || (!bSameWnd && !bOtherWnd) || oBean.m_nFull != m_oWndBean.m_nFull
        || oBean.m_nLocked != m_oWndBean.m_nLocked || oBean.m_nMaxState != m_oWndBean.m_nMaxState)
        return false;
    // The two maximise states are already known to be equal here, so testing the new record's
    // state covers both.
    if (oBean.m_nMaxState == WALL_MAX_SUB_WND && oBean.m_nSplitIndex != m_oWndBean.m_nSplitIndex)
        return false;
    if (!bSameWnd)
    {
        // What runs in a pane belongs to the old window.
        for (WallPane* pPane : qAsConst(m_lstPane))
        {
            if (pPane->IsTaskRunning() || pPane->IsPreviewVisible())
                return false;
        }
    }
    // As a new screen: no sub-window selected.
    SetSelected(false);
    // UpdateSubWnd hands records straight to the panes, so the window's own sub-window map may be
    // behind. It is refreshed first so that the comparison below is with what the panes hold.
    CollectWndBean();
    if (oBean == m_oWndBean)
        return true;
    if (!bSameWnd)
    {
        // A sequence stop deferred for the old window is dropped.
        ++m_nPatrolStarts;
        for (WallPane* pPane : qAsConst(m_lstPane))
            pPane->SetWndId(oBean.m_nWndId);
        // Spare panes take the new id too, since a bigger layout may bring them back into use.
        for (WallPane* pPane : qAsConst(m_lstSparePane))
            pPane->SetWndId(oBean.m_nWndId);
    }
    m_oWndBean = oBean;
    SetShowWndCode(m_bShowWndCode);
    if (bDeferPanes)
        DeferPanes();
    else
        RefreshLayout();
    return true;
}

CVideoWallSceneWndBean* WallScreen::CollectWndBean()
{
    // Example: a layout of 4 panes and a record with sub-windows 0, 1 and 5 gives 0 and 1 as
    // recorded, empty ones for 2 and 3, and drops 5. The panes themselves are not built by this.
    if (m_bPanesPending)
    {
        // What the panes will hold once built: the record's sub-window, or
        // an empty one, per pane.
        const int nCount = PaneCountOf(m_oWndBean.m_nLayout);
        std::map<int, CVideoWallSceneSubWndInfo> mapSub;
        for (int i = 0; i < nCount; ++i)
        {
            auto it = m_oWndBean.m_mapSubWnd.find(i);
            if (it != m_oWndBean.m_mapSubWnd.end())
            {
                mapSub.insert(std::make_pair(it->second.nSubWndId, it->second));
            }
            else
            {
                CVideoWallSceneSubWndInfo oEmpty;
                oEmpty.nSubWndId = i;
                mapSub.insert(std::make_pair(i, oEmpty));
            }
        }
        // The new map is filled from the old one, so it replaces it only when complete.
        m_oWndBean.m_mapSubWnd.swap(mapSub);
        return &m_oWndBean;
    }
    m_oWndBean.m_mapSubWnd.clear();
    for (WallPane* pPane : qAsConst(m_lstPane))
        m_oWndBean.m_mapSubWnd.insert(std::make_pair(pPane->GetSubWndIndex(), pPane->GetSubWndInfo()));
    return &m_oWndBean;
}

int WallScreen::GetWndId() const
{
    return m_oWndBean.m_nWndId;
}

VIDEO_LAYOUT_E WallScreen::GetLayout() const
{
    return static_cast<VIDEO_LAYOUT_E>(m_oWndBean.m_nLayout);
}

int WallScreen::GetLayer() const
{
    return m_oWndBean.m_nLayer;
}

int WallScreen::GetWndNo() const
{
    return m_oWndBean.m_nWndNo;
}

bool WallScreen::IsInPatrol() const
{
    // A binding id of 0 or below means that no sequence is bound.
    return m_oWndBean.m_lSeqId > 0;
}

qint64 WallScreen::GetPatrolId() const
{
    // The whole binding id: ids above 32 bits must reach the sequence calls intact.
    return m_oWndBean.m_lSeqId;
}

void WallScreen::UpdateSubWnd(CVideoWallSceneSubWndInfo* pInfo, int lErr)
{
    if (!pInfo)
    {
        WallLog("wall_screen", 3, __LINE__, QStringLiteral("Invalid sub wnd info"));
        return;
    }
    const int i = pInfo->nSubWndId;
    // Called for its effect: pending panes are built first, so the range check below runs against
    // the list for the current layout. The sub-window id is used as the position in that list.
    Panes();
    if (i < 0 || i >= m_lstPane.size())
    {
        WallLog("wall_screen", 3, __LINE__, QStringLiteral("Invalid sub wnd [%1]").arg(i));
        return;
    }
    m_lstPane.at(i)->SetSubWndInfo(pInfo);
    m_lstPane.at(i)->SetErrCode(lErr);
}

void WallScreen::RefreshLayout()
{
    ArrangePanes(static_cast<VIDEO_LAYOUT_E>(m_oWndBean.m_nLayout));
}

// ---- geometry and display ----------------------------------------------------------

void WallScreen::SetWndArea(const QRectF& oArea, bool bStore)
{
    // Without bStore only the widget moves. The record keeps its area, which UpdateCoord displays
    // and OnScreenMoved compares with.
    if (bStore)
        m_oWndBean.m_rcWnd = oArea;
    SetArea(oArea);
}

void WallScreen::SetDrawing(bool bDrawing)
{
    m_bDrawing = bDrawing;
    // Walks the list directly, not through Panes(), so switching the drawing state does not build
    // pending panes.
    for (WallPane* pPane : qAsConst(m_lstPane))
        pPane->SetDrawing(bDrawing);
}

void WallScreen::UpdateCoord()
{
    WallScreenStatus* pTitle = ui->oTitle;
    if (m_bShowCoord)
    {
        QRectF oPixel;
        // The receiver fills oPixel during the emit, so the connection has to be direct. With no
        // receiver the rectangle stays empty and the label shows zeros.
        emit convert_pos_2_pixel(m_oWndBean.m_rcWnd, oPixel);
        const int nX1 = qRound(oPixel.left());
        const int nY1 = qRound(oPixel.top());
        // The sum is rounded, not its parts: left 10.4 and width 200.3 give X1 = 10 and X2 = 211,
        // where rounding each part would give 210.
        const int nX2 = qRound(oPixel.left() + oPixel.width());
        const int nY2 = qRound(oPixel.top() + oPixel.height());
        pTitle->GetLabel()->setText(
            tr("(X1:%1,Y1:%2),(X2:%3,Y2:%4)").arg(nX1).arg(nY1).arg(nX2).arg(nY2));
        pTitle->GetLabel()->show();
        pTitle->GetCloseButton()->hide();
        pTitle->GetEditButton()->hide();
        pTitle->GetLockButton()->hide();
        pTitle->show();
        return;
    }
    // The title is hidden when no pane is selected, but it is not shown here otherwise; that is
    // left to SetSelected and onPaneSelected.
    if (!m_pSelPane)
        pTitle->hide();
    bool bChecked = false;
    bool bEnabled = false;
    GetLockState(bChecked, bEnabled);
    SetLockIcon(bChecked);
    pTitle->GetCloseButton()->show();
    pTitle->GetEditButton()->setVisible(m_oWndBean.m_nFull == 0);
    pTitle->GetLabel()->hide();
}

void WallScreen::SetShowWndCode(bool bShow)
{
    if (!m_pLabelWndNo)
        return;
    m_bShowWndCode = bShow;
    m_pLabelWndNo->setText(QString::number(bShow ? m_oWndBean.m_nWndId : m_oWndBean.m_nWndNo));
    // The label's width is what ShowCheckBox and PlaceLabelIcons measure from, so it has to fit
    // the new number.
    m_pLabelWndNo->adjustSize();
}

void WallScreen::SetSelected(bool bSel)
{
    if (bSel)
    {
        // Panes() builds pending panes, so selecting a window always costs the build. A pane that
        // is already selected stays so; otherwise the first one is taken, without changing the
        // record's split index or sending a signal.
        if (!Panes().isEmpty() && !m_pSelPane)
        {
            m_pSelPane = m_lstPane.first();
            m_pSelPane->SetSelected(true);
        }
        ShowTitle(IsRoaming() && !m_bKvmMode);
    }
    else
    {
        if (m_pSelPane)
        {
            m_pSelPane->SetSelected(false);
            m_pSelPane = nullptr;
        }
        ShowTitle(false);
    }
}

void WallScreen::SetKvmMode(bool bKvm)
{
    // Set before GetLockState is asked, because that reads the flag.
    m_bKvmMode = bKvm;
    // The fixed flag follows at once, so a KVM window is never dragged.
    bool bChecked = false;
    bool bEnabled = false;
    GetLockState(bChecked, bEnabled);
    SetFixed(bChecked);
}

void WallScreen::GetLockState(bool& bChecked, bool& bEnabled)
{
    // The window counts as locked for any of three reasons: its own flag, a wall without roaming,
    // or KVM mode. Only a full window has the lock entry disabled.
    bChecked = m_oWndBean.m_nLocked != 0 || !IsRoaming() || m_bKvmMode;
    bEnabled = m_oWndBean.m_nFull == 0;
}

void WallScreen::GetFullState(bool& bChecked, bool& bEnabled)
{
    bChecked = m_oWndBean.m_nFull != 0;
    // The lock flag matters for layout 0 only. A locked roaming window with layout 0 cannot
    // switch, while one with another layout and no sequence depends solely on the wall's type.
    if (m_oWndBean.m_nLayout == 0)
    {
        if (!IsRoaming() || m_bKvmMode)
            bEnabled = false;
        else
            bEnabled = m_oWndBean.m_nLocked == 0;
        return;
    }
    if (IsInPatrol())
    {
        bEnabled = false;
        return;
    }
    CVideoWallInfo oWall;
    CServiceManager::GetInstance()->VideoWallGetWall(m_lWallId, oWall);
    bEnabled = oWall.GetType() == VIDEOWALL_TYPE_RXC;
}

void WallScreen::SetLockIcon(bool bLocked)
{
    WallScreenStatus* pTitle = ui->oTitle;
    pTitle->GetLockButton()->setVisible(bLocked);
    pTitle->GetEditButton()->setVisible(m_oWndBean.m_nFull == 0);
    // Roaming and KVM are tested again, so a caller passing false cannot make a window movable
    // that must stay fixed. The record's lock flag is not touched.
    SetFixed(bLocked || !IsRoaming() || m_bKvmMode);
}

WallScene* WallScreen::GetScene() const
{
    // Null when the window has no parent or the parent is not a WallScene, so callers have to test
    // the result.
    return qobject_cast<WallScene*>(parentWidget());
}

bool WallScreen::IsRoaming() const
{
    // A missing capability counts as no roaming.
    return m_pCapability && m_pCapability->IsRoaming() != 0;
}

void WallScreen::ShowTitle(bool bShow)
{
    ui->oTitle->setVisible(bShow);
}

// ---- check box and alarm icon ----------------------------------------------------

void WallScreen::ShowCheckBox()
{
    if (!m_pCheckBox || !m_pLabelWndNo)
        return;
    m_pCheckBox->setChecked(false);
    // The box sits right of the number and, on an alarm window, right of the icon: widths 24 and
    // 16 put it at x = 40, or at 24 without an alarm.
    int nX = m_pLabelWndNo->width();
    if (m_bAlarmScreen && m_pBtnAlarm)
        nX += m_pBtnAlarm->width();
    m_pCheckBox->move(nX, 0);
    m_pCheckBox->show();
}

void WallScreen::HideCheckBox()
{
    if (m_pCheckBox)
        m_pCheckBox->hide();
}

void WallScreen::ClearCheck()
{
    if (m_pCheckBox && m_pCheckBox->isChecked())
        m_pCheckBox->setChecked(false);
}

void WallScreen::SetChecked(bool bChecked)
{
    if (m_pCheckBox)
        m_pCheckBox->setChecked(bChecked);
}

bool WallScreen::IsChecked() const
{
    return m_pCheckBox && m_pCheckBox->isChecked();
}

void WallScreen::PlaceLabelIcons()
{
    if (!m_pLabelWndNo || !m_pCheckBox || !m_pBtnAlarm)
        return;
    const int nLabelWidth = m_pLabelWndNo->width();
    if (m_bAlarmScreen)
    {
        m_pBtnAlarm->move(nLabelWidth, 0);
        m_pBtnAlarm->show();
        // isHidden tells whether the box itself was hidden; isVisible would also be false while
        // the window is not on screen.
        if (!m_pCheckBox->isHidden())
            m_pCheckBox->move(nLabelWidth + m_pBtnAlarm->width(), 0);
    }
    else
    {
        m_pBtnAlarm->hide();
        m_pCheckBox->move(nLabelWidth, 0);
    }
}

void WallScreen::Update(CEventBean* pData)
{
    // Never attached: the canvas hands every change to the window.
    Q_UNUSED(pData);
}

// ---- slots -------------------------------------------------------------------------------

void WallScreen::onPaneSelected(WallPane* pPane, bool bMultiSel)
{
    if (!pPane)
        return;
    if (IsRoaming() && m_nSceneMode != 0 && !m_bKvmMode)
        ShowTitle(true);
    // Each selection flips the mark, even while the box is hidden. ShowCheckBox clears it before
    // the box appears.
    if (m_pCheckBox)
        m_pCheckBox->setChecked(!m_pCheckBox->isChecked());
    // Picking the selected pane again changes no style, but the signals below are still sent.
    if (pPane != m_pSelPane)
    {
        if (m_pSelPane)
            m_pSelPane->SetSelected(false);
        m_pSelPane = pPane;
        m_pSelPane->SetSelected(true);
    }
    // Stored before the signal, so that receivers find the picked sub-window in the record.
    m_oWndBean.m_nSplitIndex = m_pSelPane->GetSubWndIndex();
    emit ScreenSelected(this, bMultiSel);

    if (IsSelWndOnTop())
        emit wnd_to_top(this);
}

void WallScreen::OnScreenMoved(QRect& oArea)
{
    const QRectF& rc = m_oWndBean.m_rcWnd;
    // One edge at the limit is enough: a left edge going from 1000 to 1099 is dropped, to 1100 is
    // sent. Dropped moves leave the record alone, so two moves of 60 the same way add up and the
    // second is sent. QRect::right() is left + width - 1, so an unmoved right edge already reads
    // as 1 apart.
    if (std::fabs(oArea.left() - rc.left()) < kMinMove && std::fabs(oArea.top() - rc.top()) < kMinMove
        && std::fabs(oArea.right() - rc.right()) < kMinMove && std::fabs(oArea.bottom() - rc.bottom()) < kMinMove)
        return;
    m_oWndBean.m_rcWnd = QRectF(oArea);
    // Receivers get a reference to the window's own record, already holding the new area, and not
    // a copy.
    emit screen_moved(m_oWndBean);
}

void WallScreen::OnShowCoord(bool bShow)
{
    m_bShowCoord = bShow;
    UpdateCoord();
}

void WallScreen::OnClose()
{
    // The window does not close or delete itself; that is up to the receiver of the signal.
    emit close_screen(this);
}

void WallScreen::OnEdit()
{
    emit edit_screen(m_oWndBean);
}

void WallScreen::OnBatchPlay(COMMON_ID lSubWndId, QList<CHN_ID>& oChnList, int lStream, bool bScreen)
{
    // Passes the request on with the window added, so the receiver knows where it came from; the
    // next three slots do the same.
    emit batch_play(this, lSubWndId, oChnList, lStream, bScreen);
}

void WallScreen::OnPaneDoubleClicked()
{
    emit pane_double_click(this);
}

void WallScreen::OnShowPtz(bool bShow)
{
    emit show_ptz(this, bShow);
}

void WallScreen::OnSupportPtz()
{
    emit support_ptz(this);
}

// ---- events ------------------------------------------------------------------------------

bool WallScreen::event(QEvent* e)
{
    // While the canvas draws a new window, events pass on to the canvas.
    // A pending deletion is still carried out.
    if (m_bDrawing && e->type() != QEvent::DeferredDelete)
    {
        // Qt offers an ignored mouse event to the parent widget even though true is returned.
        // Other event types end here too, so the base class sees none of them while drawing is on.
        e->ignore();
        return true;
    }
    // The operator acts on the window: its panes are built now. The old
    // panes let the pointer through, so none of them is in this event's way.
    if (m_bPanesPending && IsOperatorInput(e->type()))
        BuildPanes();
    return WallPaneBase::event(e);
}

bool WallScreen::eventFilter(QObject* watched, QEvent* e)
{
    WallScreenStatus* pTitle = ui ? ui->oTitle : nullptr;
    // The title, its frame and the number label cover part of the window. Their press, move and
    // release run the window's own mouse handlers, and returning true keeps the child from
    // handling them as well.
    const bool bHandle = watched && ((pTitle && (watched == pTitle || watched == pTitle->GetFrame()))
                                     || (m_pLabelWndNo && watched == m_pLabelWndNo));
    if (bHandle)
    {
        switch (e->type())
        {
        case QEvent::MouseButtonPress:
            ClearTopGrip();
            mousePressEvent(static_cast<QMouseEvent*>(e));
            return true;
        case QEvent::MouseButtonRelease:
            mouseReleaseEvent(static_cast<QMouseEvent*>(e));
            return true;
        case QEvent::MouseMove:
            mouseMoveEvent(static_cast<QMouseEvent*>(e));
            ClearTopGrip();
            return true;
        default:
            break;
        }
    }
    if (ui && watched == ui->frame)
    {
        if (e->type() == QEvent::Resize)
            PlacePanes();
        // False lets the frame process its own resize too.
        return false;
    }
    // Reached for the other watched objects only, as the frame's events have returned above.
    if (e->type() == QEvent::Enter)
    {
        setCursor(Qt::ArrowCursor);
        return false;
    }
    return WallPaneBase::eventFilter(watched, e);
}
