/*
 * Draws one window of the view editor and turns mouse and drop actions into signals. m_oRes holds
 * the resource; UpdateCaption derives the caption and the bound flag from it, and UpdateStyle
 * colours the window by the bound and selected flags. The window changes no tree or list itself:
 * it emits del_res for the resource it gives up and bind_res for the new one, and the receiver
 * does the rest.
 */
#include "viewconfig_pane.h"

#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"
#include "svc/sequence/beans_sequence.h"
#include "trees/tree_node_type.h"
#include "wall/canvas/wall_panestatus.h"
#include "wall/config/wall_grid.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Values of the drag's "type" property: a single tree node, or the checked channels carried in
// "idList".
const int kDragNode = 1002;
const int kDragChecked = 1004;

} // namespace

ViewConfigPane::ViewConfigPane(QWidget* parent) : QWidget(parent)
{
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new WallGrid(this);
    m_pFrame->setFrameShape(QFrame::Box);
    m_pFrame->setFrameShadow(QFrame::Plain);
    m_pFrame->setLineWidth(2);
    pOuter->addWidget(m_pFrame);
    auto* pInner = new QVBoxLayout(m_pFrame);
    pInner->setSpacing(6);
    pInner->setContentsMargins(9, 9, 9, 9);
    pInner->addStretch(1);
    m_pLabel = new QLabel(m_pFrame);
    m_pLabel->setObjectName(QStringLiteral("label_textcolor"));
    m_pLabel->setMinimumSize(20, 20);
    m_pLabel->setFrameShape(QFrame::NoFrame);
    m_pLabel->setAlignment(Qt::AlignCenter);
    pInner->addWidget(m_pLabel);
    pInner->addStretch(1);
    setMinimumSize(20, 20);

    m_nIndex = 0;
    setAcceptDrops(true);
    m_pStatus = new WallPaneStatus(this);
    connect(m_pStatus->GetCloseButton(), &QPushButton::clicked, this, &ViewConfigPane::OnClose);
    // The button is a child of the status strip, so it appears only while the strip is shown by
    // enterEvent.
    m_pStatus->GetCloseButton()->show();
    m_pStatus->hide();
    PlaceStatus();
    UpdateStyle();
}

ViewConfigPane::~ViewConfigPane() = default;

void ViewConfigPane::SetRes(const CViewRes& oRes)
{
    m_oRes = oRes;
    // The caption comes first, because it sets the bound flag that UpdateStyle reads.
    UpdateCaption();
    UpdateStyle();
}

void ViewConfigPane::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    UpdateStyle();
}

void ViewConfigPane::UpdateStyle()
{
    // The WallGrid selector matches the frame by its class name. A frame of another class would
    // lose both border and background.
    setStyleSheet(QStringLiteral("QWidget{background-color:transparent;}WallGrid{%1 %2}")
                      .arg(m_bSelected ? QStringLiteral("border: 2px solid #FF9933;")
                                       : QStringLiteral("border: 1px solid #000000;"),
                           m_bBound ? QStringLiteral("background-color: #1A1A1A;")
                                    : QStringLiteral("background-color: #292929;")));
}

void ViewConfigPane::UpdateCaption()
{
    m_strCaption.clear();
    // Only a channel resource with an id of 0 or less counts as unbound. A sequence or channel
    // that the service cannot find stays bound with an empty caption, so it can still be closed.
    m_bBound = true;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (m_oRes.nResType != VIEWRES_CHANNEL) {
        CPatrolBean oPatrol;
        if (pSvc->PatrolGetElement(m_oRes.nPatrolId, oPatrol) == 0)
            m_strCaption = tr("Sequence: %1").arg(QString::fromStdString(oPatrol.strName));
    } else if (m_oRes.oChnRes.lChnId <= 0) {
        m_bBound = false;
    } else {
        CChannelBean oChn;
        if (pSvc->GetChnInfo(m_oRes.oChnRes.lChnId, oChn) == 0)
            m_strCaption = tr("Live: %1").arg(QString::fromStdString(oChn.strName));
    }
    ElideCaption();
}

void ViewConfigPane::ElideCaption()
{
    const QFontMetrics fm(QApplication::font());
    // Ten pixels are kept free: a window 200 wide gives the text 190. The tooltip carries the full
    // caption.
    m_pLabel->setText(fm.elidedText(m_strCaption, Qt::ElideMiddle, width() - 10));
    m_pLabel->setToolTip(m_strCaption);
}

void ViewConfigPane::PlaceStatus()
{
    m_pStatus->resize(16, 16);
    // The strip is 16 wide and ends one pixel before the right edge: at width 100 it covers x 83
    // to 98.
    m_pStatus->move(width() - 17, 1);
}

void ViewConfigPane::mousePressEvent(QMouseEvent* /*event*/)
{
    emit sel_pane(this);
}

void ViewConfigPane::enterEvent(QEvent* /*event*/)
{
    if (m_bBound) {
        m_pStatus->show();
        m_pStatus->raise();
    }
}

void ViewConfigPane::leaveEvent(QEvent* /*event*/)
{
    m_pStatus->hide();
}

void ViewConfigPane::moveEvent(QMoveEvent* /*event*/)
{
    PlaceStatus();
}

void ViewConfigPane::resizeEvent(QResizeEvent* event)
{
    // Both depend on the width: the strip sticks to the right edge, and the caption is shortened
    // again from its full text.
    PlaceStatus();
    ElideCaption();
    QWidget::resizeEvent(event);
}

void ViewConfigPane::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* pMime = event->mimeData();
    const int nType = pMime->property("type").toInt();
    const int nNodeType = pMime->property("lNodeType").toInt();
    // A single node is accepted only if it is a camera or a sequence. Checked channels pass
    // without a look at the node type.
    const bool bAccept = (nType == kDragNode && (nNodeType == TREE_NODE_CAMERA || nNodeType == TREE_NODE_SEQUENCE))
        || nType == kDragChecked;
    if (!bAccept) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ViewConfigPane::dropEvent(QDropEvent* event)
{
    const QMimeData* pMime = event->mimeData();
    const int nNodeType = pMime->property("lNodeType").toInt();
    // The branch depends on the node type alone, since dragEnterEvent has already refused other
    // drags. Checked channels reach the last branch only if their drag carries neither of these
    // two types.
    if (nNodeType == TREE_NODE_CAMERA) {
        // Sent while m_oRes still holds the old resource, so that the receiver can remove the
        // right mark.
        if (m_bBound)
            emit del_res(m_oRes);
        m_oRes.nResType = VIEWRES_CHANNEL;
        m_oRes.oChnRes.lChnId = pMime->property("id").toLongLong();
        m_oRes.oChnRes.nPreset = 0;
        m_oRes.oChnRes.nStream = VIDEO_STREAM_ADAPT;
        emit bind_res(this, m_oRes);
    } else if (nNodeType == TREE_NODE_SEQUENCE) {
        if (m_bBound)
            emit del_res(m_oRes);
        // The channel fields of a sequence window are cleared, so that no
        // stale camera is checked or stored with it.
        m_oRes.nResType = VIEWRES_SEQUENCE;
        m_oRes.nPatrolId = pMime->property("id").toLongLong();
        m_oRes.oChnRes = CPatrolRes();
        emit bind_res(this, m_oRes);
    } else {
        // The checked channels travel by value ("idList"); the address in
        // "id" is not followed.
        QList<CHN_ID> lstChn = pMime->property("idList").value<QList<qint64>>();
        // The receiver gets this local list by reference, so the connection must be direct and the
        // list must not be kept after the call.
        emit batch_add(lstChn, 10, m_nIndex);
    }
    m_bSelected = true;
    m_bBound = true;
    UpdateStyle();
    UpdateCaption();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void ViewConfigPane::OnClose()
{
    // Must come before the fields are cleared, or the old resource's mark could not be found.
    emit del_res(m_oRes);
    m_bSelected = true;
    // Setting the type matters for sequences: with the id alone cleared, UpdateCaption would still
    // treat the window as bound.
    m_oRes.nResType = VIEWRES_CHANNEL;
    m_oRes.oChnRes.lChnId = 0;
    UpdateCaption();
    UpdateStyle();
    // The pointer is still over the window after the click, so no leaveEvent has hidden the strip
    // yet.
    m_pStatus->hide();
    // Makes the editor select this window and reload the resource list for the emptied resource.
    emit bind_res(this, m_oRes);
}
