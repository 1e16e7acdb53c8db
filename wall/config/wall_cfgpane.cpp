/*
 * Implements one screen cell of the wall editor's grid: it takes a decoder output by drop, keeps
 * its id in m_lChnId and shows its name and state. Binding and unbinding both go through
 * SetBindChannel, which asks the parent WallWnd for the wall-wide checks and then announces the
 * change. Swaps and splices are not done here; the pane only reports positions and requests by
 * signal. Service notices arrive on a library thread and are passed by queued signal to
 * OnReportEvent, which refreshes the text.
 */
#include "wall_cfgpane.h"

#include "ui_wall_cfgpane.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"
#include "svc/encode/beans_encode.h"
#include "trees/tree_node_type.h"
#include "trees/treeviewex.h"
#include "video/video_types.h"
#include "wall/wall_log.h"
#include "wall/canvas/wall_panestatus.h"
#include "wall_wnd.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const char* const kSource = "wall_cfgpane";

void Warn(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText));
}

// The drag's kind travels as dynamic properties on the mime object. A drag without them, for
// example from another program, reads as 0.
int DragType(const QMimeData* pMime)
{
    return pMime ? pMime->property("type").toInt() : 0;
}

int DragNodeType(const QMimeData* pMime)
{
    return pMime ? pMime->property("lNodeType").toInt() : TREE_NODE_NONE;
}

} // namespace

WallCfgPane::WallCfgPane(int nRow, int nCol, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallCfgPane)
    , m_nRow(nRow)
    , m_nCol(nCol)
{
    // report_event is delivered through a queued connection, which has to copy its argument and so
    // needs the type registered.
    qRegisterMetaType<CEventBean>("CEventBean");
    ui->setupUi(this);
    ui->label->setObjectName(QStringLiteral("label_textcolor"));
    setAcceptDrops(true);

    m_pStatus = new WallPaneStatus(this);
    connect(m_pStatus->GetCloseButton(), &QPushButton::clicked, this, &WallCfgPane::OnClose);
    m_pStatus->GetCloseButton()->show();
    m_pStatus->hide();
    UpdateStatusPos();
    UpdateStyle();
    setMinimumSize(24, 24);

    connect(this, &WallCfgPane::report_event, this, &WallCfgPane::OnReportEvent, Qt::QueuedConnection);
    // Attached last, when the widgets and the report_event connection that a notice depends on
    // exist.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DECODER);
}

WallCfgPane::~WallCfgPane()
{
    // Waits for a callback in flight; none arrives afterwards.
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DECODER);
    delete ui;
}

// Null when the parent is missing or is not a WallWnd; callers have to check.
WallWnd* WallCfgPane::Grid() const
{
    return qobject_cast<WallWnd*>(parentWidget());
}

// A bind must pass four checks in turn: a grid exists, the adjacent screens are bound, a
// resolution is known, and the output is not bound elsewhere. A failed check returns before
// m_lChnId is touched and without a signal, so the earlier binding stays. An unbind with an id
// other than the pane's own is ignored.
void WallCfgPane::SetBindChannel(bool bBind, CHN_ID lChnId)
{
    if (bBind)
    {
        WallWnd* pWnd = Grid();
        if (!pWnd)
        {
            WallLog(kSource, 4, __LINE__, QStringLiteral("pWnd is null"));
            return;
        }
        if (!pWnd->IsAdjacentBound(m_lScreenNo))
        {
            Warn(tr("Please bind adjacent windows first."));
            return;
        }
        // A resolution given by SetScreenInfo is used first; only without one is the grid asked.
        if (m_nResolution == VIDEO_FMT_NONE)
        {
            m_nResolution = pWnd->GetWallResolution();
            if (m_nResolution == VIDEO_FMT_NONE)
            {
                Warn(tr("Please select resolution."));
                return;
            }
        }
        qint32 lStatus = 0;
        pWnd->GetChannelStatus(lChnId, lStatus);
        if (lStatus == 1)
        {
            Warn(tr("This channel has been bound to a screen."));
            return;
        }
        m_lChnId = lChnId;
    }
    else
    {
        if (lChnId != m_lChnId)
            return;
        m_lChnId = -1;
    }
    // Cleared after each successful change, so the next bind asks the grid for the wall's current
    // resolution unless SetScreenInfo supplies one.
    m_nResolution = VIDEO_FMT_NONE;
    // m_lChnId must already hold its new value here, because GetBindText builds the text from it.
    SetBindState(bBind, GetBindText());
    emit bind_status_changed();
}

// Builds the text from the service's current data: "Not Bound" without an output, empty when the
// query fails, "Channel Offline", or the name. The name reads "Dec1:Out1", or just "Out1" when the
// device's output-locating capability is on. Texts of spliced members follow, as in
// "Dec1:Out1+Dec1:Out2".
QString WallCfgPane::GetBindText()
{
    QString strText;
    if (m_lChnId == -1)
    {
        strText = tr("Not Bound");
    }
    else
    {
        CServiceManager* pSvc = CServiceManager::GetInstance();
        CChannelBean oChn;
        oChn.nChnType = CHANNEL_TYPE_DECODER_OUTPUT;
        if (pSvc->GetChnInfo(m_lChnId, oChn) != 0)
        {
            strText.clear();
        }
        else if (oChn.nStatus != 1)
        {
            strText = tr("Channel Offline");
        }
        else
        {
            CDeviceBean oDev;
            pSvc->DevGetElement(oChn.nDevId, oDev);
            m_bNameOnly = 0;
            tagOsdCapabilities oCap;
            // HasKind reads no further than the array, whatever count is reported.
            if (pSvc->GetOsdCapability(oChn.nDevId, oCap) == 0 && oCap.HasKind(OSD_KIND_OUTPUT_LOCATING))
                m_bNameOnly = oCap.nOsdSupport;
            const QString strChn = QString::fromStdString(oChn.strName);
            if (m_bNameOnly)
                strText = QStringLiteral("%1").arg(strChn);
            else
                strText = QStringLiteral("%1:%2").arg(QString::fromStdString(oDev.strName), strChn);
        }
    }
    for (WallCfgPane* pMember : qAsConst(m_lstSplice))
    {
        // Each member adds its own members in turn, so a splice list must not lead back to this
        // pane or the recursion would not end.
        if (pMember)
            strText += QLatin1Char('+') + pMember->GetBindText();
    }
    return strText;
}

void WallCfgPane::SetBindState(bool bBound, const QString& strText)
{
    m_bBound = bBound;
    m_strText = strText;
    UpdateStyle();
}

void WallCfgPane::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    UpdateStyle();
}

// Only stores the values. The displayed text and the bound look stay as they are until
// SetBindState is called.
void WallCfgPane::SetScreenInfo(qint64 lScreenNo, CHN_ID lChnId, int nResolution)
{
    m_lScreenNo = lScreenNo;
    m_lChnId = lChnId;
    m_nResolution = nResolution;
}

void WallCfgPane::SetPos(int nRow, int nCol)
{
    m_nRow = nRow;
    m_nCol = nCol;
}

void WallCfgPane::HideCloseButton()
{
    m_bCloseHidden = true;
    m_pStatus->GetCloseButton()->hide();
}

void WallCfgPane::Update(CEventBean* pData)
{
    // Library thread: copy and hand on, nothing else.
    if (!pData || pData->nType != EVENT_DECODER_CHANNELS_CHANGED)
        return;
    emit report_event(*pData);
}

void WallCfgPane::OnReportEvent(const CEventBean& oEvent)
{
    // The bound flag is passed through unchanged: a notice can alter the text, for example to
    // "Channel Offline", but does not unbind the pane.
    if (oEvent.nType == EVENT_DECODER_CHANNELS_CHANGED)
        SetBindState(m_bBound, GetBindText());
}

void WallCfgPane::OnClose()
{
    if (IsSpliced())
    {
        // A spliced pane keeps its binding here; the close button only asks for the splice to be
        // undone.
        emit unsplice_window(this);
        return;
    }
    SetSelected(true);
    // Hidden by hand because the pointer is still over the pane, and enterEvent, which shows the
    // overlay for bound panes only, will not run again until it leaves.
    m_pStatus->hide();
    emit pane_selected(this, false);
    SetBindChannel(false, m_lChnId);
}

void WallCfgPane::mousePressEvent(QMouseEvent* event)
{
    SetSelected(true);
    emit sig_startpos(m_nRow, m_nCol);
    // The modifiers must be exactly Ctrl; Ctrl+Shift counts as a plain selection.
    const bool bMulti = event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier;
    emit pane_selected(this, bMulti);
}

void WallCfgPane::enterEvent(QEvent* event)
{
    if (IsBound())
        m_pStatus->show();
    QWidget::enterEvent(event);
}

void WallCfgPane::leaveEvent(QEvent* event)
{
    m_pStatus->hide();
    QWidget::leaveEvent(event);
}

void WallCfgPane::moveEvent(QMoveEvent* event)
{
    UpdateStatusPos();
    QWidget::moveEvent(event);
}

void WallCfgPane::resizeEvent(QResizeEvent* event)
{
    UpdateStatusPos();
    QWidget::resizeEvent(event);
}

void WallCfgPane::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* pMime = event->mimeData();
    const int nType = DragType(pMime);
    // Qt delivers a drop only where the drag was accepted, so this test decides what can reach
    // dropEvent: decoder outputs from the tree and other panes.
    if ((nType == TreeViewEx::DRAG_TYPE_NODE && DragNodeType(pMime) == TREE_NODE_DECODER_OUTPUT)
        || nType == TreeViewEx::DRAG_TYPE_PANE)
    {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void WallCfgPane::dropEvent(QDropEvent* event)
{
    const QMimeData* pMime = event->mimeData();
    event->setDropAction(Qt::MoveAction);
    event->accept();
    if (DragType(pMime) == TreeViewEx::DRAG_TYPE_PANE)
    {
        // Completes the pair begun by sig_startpos in the mouse press of the pane where the drag
        // started. Nothing is bound or selected on this path.
        emit sig_endpos(m_nRow, m_nCol);
        return;
    }
    SetSelected(true);
    // The event is already accepted, so a refused bind only shows its warning, and the pane is
    // still selected.
    if (DragNodeType(pMime) == TREE_NODE_DECODER_OUTPUT)
        SetBindChannel(true, pMime->property("id").toLongLong());
    emit pane_selected(this, false);
}

void WallCfgPane::UpdateStyle()
{
    const QString strBorder =
        m_bSelected ? QStringLiteral("border: 2px solid #FF9933;") : QStringLiteral("border: 1px solid #000000;");
    QString strBack =
        m_bBound ? QStringLiteral("background-color: #1A1A1A;") : QStringLiteral("background-color: #292929;");
    QString strLabel;
    // A switched-off screen overrides the bound and unbound backgrounds, while the selection
    // border stays visible.
    if (m_bScreenOff) {
        strBack = QStringLiteral("background-color: #050505;");
        strLabel = QStringLiteral("QLabel{color:#5A5A5A;}");
    }
    ui->frame->setStyleSheet(
        QStringLiteral("QWidget{background-color:transparent;}WallGrid{%1 %2}%3").arg(strBorder, strBack, strLabel));
    m_pStatus->GetAlarmingLabel()->hide();
    m_pStatus->GetAlarmButton()->hide();
    ui->label->setText(m_strText);
    ui->label->setToolTip(m_strText);
}

void WallCfgPane::SetScreenOff(bool bOff)
{
    if (m_bScreenOff == bOff)
        return;
    m_bScreenOff = bOff;
    UpdateStyle();
}

void WallCfgPane::UpdateStatusPos()
{
    m_pStatus->resize(16, 16);
    // Keeps the 16 pixel overlay in the top right corner with one pixel free on each side: in a
    // pane 100 wide it starts at x = 83 and covers 83 to 98.
    m_pStatus->move(width() - 17, 1);
}
