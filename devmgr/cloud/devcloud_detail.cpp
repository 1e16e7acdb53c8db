/*
 * Builds the dialog that stacks the own cloud devices above the shared ones, with a divider button
 * that folds the lower table away. Device data arrives either through SetDevLists or from each
 * list's own query in Refresh. A list never changes management itself: its devManage_sig comes to
 * OnDevManage, which hands the ids to a worker thread, and OnTaskResult receives that thread's
 * result. The divider and the shared list's tool bar drive the same toggle.
 */
#include "devcloud_detail.h"

#include "devcloud_list.h"
#include "devcloud_threads.h"
#include "framework/dialogtitle.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

QString CloudDividerSheet(bool bDown)
{
    const QString strWhich = bDown ? QStringLiteral("down") : QStringLiteral("up");
    return QStringLiteral("QPushButton{background-image:url(:/pic/widget/divider_%1_normal.png);border:0px;}"
                          "QPushButton:hover{background-image:url(:/pic/widget/divider_%1_active.png);}"
                          "QPushButton:pressed{background-image:url(:/pic/widget/divider_%1_pressed.png);}")
        .arg(strWhich);
}

DevCloudDetail::DevCloudDetail(QWidget* parent)
    : WaitTaskDialog(parent)
{
    setObjectName(QStringLiteral("DevCloudDetail"));
    // Wide enough for the upper list's tool bar in either language.
    resize(1120, 586);
    setMinimumSize(960, 550);
    auto* pMain = new QVBoxLayout(this);
    pMain->setSpacing(0);
    pMain->setContentsMargins(1, 1, 1, 1);
    m_pTitle = new DialogTitle(this);
    m_pTitle->setObjectName(QStringLiteral("widgetTitle"));
    m_pTitle->setFixedHeight(30);
    pMain->addWidget(m_pTitle);
    m_pMine = new DevCloudMineManage(this);
    m_pMine->setObjectName(QStringLiteral("oMineM"));
    // Stretch 3 here against 2 for the shared list splits the spare height 3:2.
    pMain->addWidget(m_pMine, 3);
    auto* pDivider = new QFrame(this);
    pDivider->setObjectName(QStringLiteral("Divider"));
    pDivider->setFrameShape(QFrame::NoFrame);
    pDivider->setFixedHeight(12);
    auto* pRow = new QHBoxLayout(pDivider);
    pRow->setContentsMargins(0, 1, 0, 1);
    m_pDivider = new QPushButton(pDivider);
    m_pDivider->setObjectName(QStringLiteral("pushButton"));
    m_pDivider->setFixedSize(80, 10);
    pRow->addStretch();
    pRow->addWidget(m_pDivider);
    pRow->addStretch();
    pMain->addWidget(pDivider);
    m_pShare = new DevCloudShareManage(this);
    m_pShare->setObjectName(QStringLiteral("oShareM"));
    pMain->addWidget(m_pShare, 2);
    connect(m_pDivider, &QPushButton::clicked, this, &DevCloudDetail::on_pushButton_clicked);

    pDivider->setObjectName(QStringLiteral("SearchDivider"));
    setWindowTitle(tr("Device Details"));
    m_pTitle->SetTitle(tr("Device Details"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Needs m_pShare and m_pDivider to exist already, as it sets the table's visibility and the
    // button's picture together.
    ShowShareList(true);
    connect(m_pShare, &DevCloudList::click_title, this, &DevCloudDetail::on_pushButton_clicked);
    connect(m_pMine, &DevCloudList::devManage_sig, this, &DevCloudDetail::OnDevManage);
    connect(m_pShare, &DevCloudList::devManage_sig, this, &DevCloudDetail::OnDevManage);
    connect(m_pTitle, &TitleBar::closeWdtSig, this, &QDialog::close);
    connect(m_pTitle, &TitleBar::maxWdtSig, this, &DevCloudDetail::showMax);
    m_bMax = false;
}

// Both lists get the same count because the limit on managed devices spans the two sets.
void DevCloudDetail::SetDevLists(const std::list<CDeviceBean>& lstMine, const std::list<CDeviceBean>& lstShared,
                                 int nManagedCount)
{
    m_pMine->SetDevList(lstMine, nManagedCount, false);
    m_pShare->SetDevList(lstShared, nManagedCount, false);
}

void DevCloudDetail::Refresh()
{
    m_pMine->Refresh();
    m_pShare->Refresh();
}

void DevCloudDetail::ShowShareList(bool bShow)
{
    m_pShare->SetTableVisible(bShow);
    m_pDivider->setProperty("state", bShow ? QStringLiteral("down") : QStringLiteral("up"));
    m_pDivider->setStyleSheet(CloudDividerSheet(bShow));
}

// Takes the state from the table itself, so there is no separate flag to keep in step.
void DevCloudDetail::on_pushButton_clicked()
{
    ShowShareList(!m_pShare->IsTableVisible());
}

// Runs in a worker thread so that the service call does not block the dialog; the id list is moved
// into the thread object.
void DevCloudDetail::OnDevManage(std::list<DEV_ID> oDevIdlist, bool bIsMange)
{
    StartTask(new DevCloudManageThread(std::move(oDevIdlist), bIsMange));
}

// The frameless window has no system maximize button, so the title bar's signal ends here and
// m_bMax remembers which way to switch next.
void DevCloudDetail::showMax()
{
    if (m_bMax) {
        showNormal();
        m_bMax = false;
    } else {
        showMaximized();
        m_bMax = true;
    }
    m_pTitle->SetMaximized(m_bMax);
}

// Only a failed management task raises a message; success stays silent.
void DevCloudDetail::OnTaskResult(int nRet, TaskThread* pThread)
{
    if (qobject_cast<DevCloudManageThread*>(pThread) && nRet != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
}
