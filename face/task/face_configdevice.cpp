/*
 * Shows the device choice of a monitoring task and moves it between the tree panel and a
 * CFaceTaskInfo. Outside the edit form the constructor starts one capacity query on a worker
 * thread, and its answer reaches the tree through SlotGetCapacityFinished(). SetTaskInfo() decides
 * whether the devices can be chosen or are fixed, and GetTaskInfo() follows that decision through
 * m_bSelectable: a fixed list is written back as it came, a choice is read from the tree's check
 * boxes.
 */
#include "face/task/face_configdevice.h"

#include "recognition/common/face_notice.h"
#include "face/task/devmonitorcapacitythread.h"
#include "face/task/face_configchnpanel.h"
#include "trees/tree_node_type.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

FaceConfigDevice::FaceConfigDevice(bool bEdit, QWidget* parent) : QWidget(parent), m_bEdit(bEdit)
{
    setObjectName(QStringLiteral("FaceConfigDevice"));
    resize(445, 421);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(10);
    pLayout->setContentsMargins(0, 0, 0, 0);
    auto* pTop = new QHBoxLayout;
    pTop->setObjectName(QStringLiteral("horizontalLayout"));
    pTop->setSpacing(0);
    m_pWarning = new QLabel(this);
    m_pWarning->setObjectName(QStringLiteral("lblWarning"));
    m_pFaceNum = new QLabel(this);
    m_pFaceNum->setObjectName(QStringLiteral("labelFaceNum"));
    m_pSpacer = new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
    auto* pTip = new QLabel(tr("(Please ensure sufficient remaining capacity on device)"), this);
    pTip->setObjectName(QStringLiteral("lblTip"));
    // The count apart from its caption, the row apart from the dialog's edge.
    pTop->setContentsMargins(kRowIndent, 0, 0, 0);
    pTop->addWidget(m_pWarning);
    pTop->addSpacing(kCountGap);
    pTop->addWidget(m_pFaceNum);
    pTop->addItem(m_pSpacer);
    pTop->addWidget(pTip);
    pTop->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pLayout->addLayout(pTop);

    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    pFrame->setFrameShape(QFrame::NoFrame);
    auto* pFrameLayout = new QVBoxLayout(pFrame);
    pFrameLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    pFrameLayout->setSpacing(0);
    pFrameLayout->setContentsMargins(0, 0, 0, 0);
    m_pHeader = new QPushButton(tr("Select Monitoring Device"), pFrame);
    m_pHeader->setObjectName(QStringLiteral("pushButton"));
    m_pPanel = new FaceConfigChnPanel(pFrame);
    m_pPanel->setObjectName(QStringLiteral("olistPanel"));
    m_pPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    pFrameLayout->addWidget(m_pHeader);
    pFrameLayout->addWidget(m_pPanel);
    pLayout->addWidget(pFrame, 1);

    // Style names.
    pFrame->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    m_pHeader->setObjectName(QStringLiteral("PanelCtrl"));
    m_pFaceNum->setObjectName(QStringLiteral("LabelFaceNum"));

    std::list<qint64> lstTreeDevId;
    m_pPanel->GetDevIds(lstTreeDevId);
    // The edit form shows neither count nor capacities, so no thread is started.
    if (m_bEdit) {
        HideFaceCount();
        return;
    }
    auto* pThread = new DevMonitorCapacityThread(lstTreeDevId);
    m_pCapThread = pThread;
    // The pointer is cleared first, so the destructor can't touch a thread that is about to be
    // deleted. With this widget as context, the slot no longer runs once the widget is gone.
    connect(pThread, &TaskThread::sig_Ended, this, [this, pThread]() {
        m_pCapThread = nullptr;
        SlotGetCapacityFinished(pThread->Result());
        pThread->deleteLater();
    });
    pThread->start();
}

// Needed only while the capacity query is still running; a finished one has already cleared the
// pointer.
FaceConfigDevice::~FaceConfigDevice()
{
    if (m_pCapThread)
        m_pCapThread->Abandon();
}

// Hiding the labels leaves the fixed spacer's gap, so it is shrunk to nothing. A spacer's new size
// takes effect only once the layout is invalidated.
void FaceConfigDevice::HideFaceCount()
{
    m_pWarning->hide();
    m_pFaceNum->hide();
    m_pSpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (layout())
        layout()->invalidate();
}

void FaceConfigDevice::SlotGetCapacityFinished(const std::list<CDevMonitorCapacityInfo>& lstCapacity)
{
    m_pPanel->SetCapacityList(lstCapacity);
}

void FaceConfigDevice::SetFaceCount(int nCount)
{
    if (nCount == -1)
        HideFaceCount();
    m_pWarning->setText(tr("Face(s) selected:"));
    m_pFaceNum->setText(QStringLiteral("%1").arg(nCount));
}

TreeItem* FaceConfigDevice::DeviceItem(qint64 devId) const
{
    return m_pPanel->DeviceItem(devId);
}

void FaceConfigDevice::SetChecked(qint64 devId, bool bChecked)
{
    m_pPanel->SetDeviceChecked(devId, bChecked);
}

// A task without devices changes nothing. The list is fixed if the task's status is 0, or if it
// has no faces in the edit form; otherwise its devices are checked in the tree.
void FaceConfigDevice::SetTaskInfo(const CFaceTaskInfo& task)
{
    if (task.m_listDevId.empty())
        return;
    m_lstDevId = task.m_listDevId;
    if ((task.m_mapFace.empty() && m_bEdit) || task.m_nStatus == 0) {
        m_bSelectable = false;
        m_pHeader->setText(tr("Selected Device"));
        // The filter goes in first, because SetCheckable() sets the tree up anew and has to find
        // it.
        m_pPanel->SetDevFilter(m_lstDevId);
        m_pPanel->SetCheckable(false);
        return;
    }
    m_bSelectable = true;
    m_pPanel->SetCheckedIds(QList<qint64>(m_lstDevId.begin(), m_lstDevId.end()), TREE_NODE_DEVICE);
}

// A fixed list replaces the record's devices, while a choice is appended to them. The devices
// already in the record count towards the limit: 2 there and 4 checked make 6, which is refused.
bool FaceConfigDevice::GetTaskInfo(CFaceTaskInfo& task) const
{
    if (!m_bSelectable) {
        task.m_listDevId = m_lstDevId;
        return true;
    }
    QList<qint64> ids;
    if (!m_pPanel->GetCheckedDevIds(ids, true))
        return false;
    // The record is left as it was when the count is refused.
    if (task.m_listDevId.size() + size_t(ids.size()) > size_t(kMaxDevices)) {
        FaceNotice::Warn(tr("Up to %1 devices allowed.").arg(int(kMaxDevices)));
        return false;
    }
    for (qint64 id : ids)
        task.m_listDevId.push_back(id);
    return true;
}
