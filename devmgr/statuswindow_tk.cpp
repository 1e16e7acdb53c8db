/*
 * Builds the device status window and keeps its table in step with the service. LoadDevStatus
 * fills m_lstAll with a flat list of devices, each followed by its cameras, and ResetShowList
 * copies the device rows to m_lstShow, which the table model is given by pointer. OnExpandRow then
 * inserts or removes camera rows in m_lstShow alone. Any change to m_lstShow has to be followed by
 * the model's Refresh.
 */
#include "statuswindow_tk.h"

#include "framework/txt_rc.h"
#include "svc/servicemanager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

StatusWindowTK::StatusWindowTK(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("StatusWindowTK"));
    setFixedSize(895, 562);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(11, 11, 11, 11);
    pOuter->addSpacing(35);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    auto* pFrameLayout = new QVBoxLayout(pFrame);
    pFrameLayout->setContentsMargins(2, 2, 2, 2);
    m_pView = new DevStatusTKTableView(pFrame);
    m_pView->setObjectName(QStringLiteral("tableView"));
    m_pView->setFrameShape(QFrame::NoFrame);
    pFrameLayout->addWidget(m_pView);
    pOuter->addWidget(pFrame);
    pOuter->addSpacing(5);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(m_pBtnCancel);
    pOuter->addLayout(pButtons);

    m_pModel = new DevStatusTKModel(m_pView, &m_lstShow);
    m_pView->setModel(m_pModel);
    const int aWidth[] = {260, 150, 170, 150};
    for (int i = 0; i < 4; ++i)
        m_pView->setColumnWidth(i, aWidth[i]);
    m_pView->setItemDelegate(&m_oDelegate);
    m_pView->setSortingEnabled(false);

    setWindowTitle(tr("Status"));
    SetCanMaximize(false);
    TxtRc::SetDefaultButton(m_pBtnCancel);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &StatusWindowTK::OnClickBtnCancel);
    connect(m_pView, &DevStatusTKTableView::expand_row, this, &StatusWindowTK::OnExpandRow);
    connect(m_pView, &QAbstractItemView::entered, this, &StatusWindowTK::mouseEnterDevView);
    // Queued, so the reload runs from the event loop after Update has returned to the service, not
    // inside its notification.
    connect(this, &StatusWindowTK::refresh, this, &StatusWindowTK::Refresh, Qt::QueuedConnection);
    LoadDevStatus();
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
}

StatusWindowTK::~StatusWindowTK()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    // The view lets go of the model before it is deleted. Both happen in the destructor body
    // because m_lstShow, which the model points to, is destroyed right after it.
    m_pView->setModel(nullptr);
    delete m_pModel;
}

void StatusWindowTK::Update(CEventBean* pEvent)
{
    if (pEvent && pEvent->nType == EVENT_CHANNELS_CHANGED)
        emit refresh();
}

void StatusWindowTK::Refresh()
{
    LoadDevStatus();
}

void StatusWindowTK::LoadDevStatus()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    m_mapDevCameras.clear();
    if (pSvc->DevGetAllDevAndCameraMap(m_mapDevCameras) != 0)
        return;
    // Cleared only once the query has succeeded, so a failed one leaves the rows on screen as they
    // were.
    m_lstAll.clear();
    for (const auto& entry : m_mapDevCameras) {
        CDevStatusBeanTK oDev;
        if (pSvc->DevGetElement(entry.first, oDev.oDevice) != 0)
            continue;
        oDev.bDevice = 1;
        oDev.bHasChild = !entry.second.empty();
        // Only types 1 and 2 get a row of their own. Cameras are appended regardless, but they
        // become visible only through a parent row.
        if (oDev.oDevice.nDevType == 1 || oDev.oDevice.nDevType == 2)
            m_lstAll.append(oDev);
        for (const CCameraInfo& cam : entry.second) {
            CDevStatusBeanTK oCam;
            oCam.oCamera = cam;
            oCam.bDevice = 0;
            oCam.lParentDevId = entry.first;
            m_lstAll.append(oCam);
        }
    }
    ResetShowList();
}

void StatusWindowTK::ResetShowList()
{
    // The expanded flag is toggled only in the m_lstShow copies, so rebuilding from m_lstAll
    // forgets which devices were open.
    m_lstShow.clear();
    for (const CDevStatusBeanTK& r : m_lstAll) {
        if (r.bDevice)
            m_lstShow.append(r);
    }
    m_pModel->Refresh();
}

void StatusWindowTK::OnExpandRow(int nRow)
{
    if (nRow < 0 || nRow >= m_lstShow.size())
        return;
    m_lstShow[nRow].bExpanded = !m_lstShow[nRow].bExpanded;
    // A copy, because the inserts and removals below can move the list's elements.
    const CDevStatusBeanTK oRow = m_lstShow.at(nRow);
    if (!oRow.bDevice)
        return;
    const qint64 lDevId = oRow.oDevice.lDevId;
    if (oRow.bExpanded) {
        // With rows A, B and row 0 expanded, cameras a1 and a2 go in at 1 and 2, giving A, a1, a2,
        // B in m_lstAll order.
        int nAt = nRow + 1;
        for (const CDevStatusBeanTK& r : m_lstAll) {
            if (!r.bDevice && r.lParentDevId == lDevId)
                m_lstShow.insert(nAt++, r);
        }
    } else {
        // The index stays put after a removal, since the next row has moved into its place.
        for (int i = 0; i < m_lstShow.size();) {
            if (!m_lstShow.at(i).bDevice && m_lstShow.at(i).lParentDevId == lDevId)
                m_lstShow.removeAt(i);
            else
                ++i;
        }
    }
    m_pModel->Refresh();
}

void StatusWindowTK::mouseEnterDevView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
    QToolTip::hideText();
}

void StatusWindowTK::OnClickBtnCancel()
{
    close();
}
