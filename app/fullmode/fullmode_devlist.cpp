/*
 * Fills a table with the login devices of one sub type and turns a marked row into a login
 * request. Two paths refill m_lstDev: RefreshDevList reads the service directly, while
 * StartRefresh goes through a timer, OnRefresh and the worker to slotRefreshDevListFinish. The
 * model works on m_lstDev through a pointer, so each refill is followed by its Refresh(). Marks
 * live in the model; the click slots copy the marked record into m_oSelDev, which sigFullModeLogin
 * then carries. Notices come in through Update(), which only queues a signal, so the list and
 * widgets are touched on the GUI thread.
 */
#include "fullmode_devlist.h"

#include "fullmode_devinfo.h"
#include "fullmode_notice.h"
#include "fullmode_refreshthread.h"
#include "fullmode_types.h"
#include "app/login/login_devtable_delegate.h"
#include "app/login/login_devtable_model.h"
#include "app/login/login_devtable_view.h"

#include "framework/txt_errcode.h"
#include "framework/waitwidget.h"
#include "svc/servicemanager.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

FullModeDevListForm::FullModeDevListForm(QWidget* parent)
    : QWidget(parent)
{
    // Must be done before the worker can emit: a queued signal can carry the device list only if
    // its type is registered.
    RegisterFullModeTypes();
    BuildForm();
    // Replaces the name btnLogin given in BuildForm, so style rules and findChild must use this
    // one.
    m_pBtnLogin->setObjectName(QStringLiteral("btnFulModeLogin"));
    m_bRefresh = false;
    m_nDevSubType = -1;
    // The model gets the address of m_lstDev, not a copy.
    m_pModel = new LoginDevModelEx(m_pView, &m_lstDev);
    m_pView->setModel(m_pModel);
    // Without tracking, Qt emits entered() only while a mouse button is down, and hover row and
    // tooltip would not follow the pointer.
    m_pView->setMouseTracking(true);
    m_pDelegate = new LoginDevItemDelegate(m_pView, this);
    m_pView->setItemDelegate(m_pDelegate);
    m_pView->horizontalHeader()->hide();
    // Indexed by column number. SetSwitchMode sets three of these columns again.
    const int widths[5] = {24, 24, 220, 24, 60};
    for (int nCol = 0; nCol < 5; ++nCol)
        m_pView->setColumnWidth(nCol, widths[nCol]);
    m_pView->setColumnHidden(LoginDevModelEx::ColIcon, true);
    m_pView->setColumnHidden(LoginDevModelEx::ColCurrent, true);
    m_nMode = 0;
    // No parent: the destructor deletes the worker itself, after waiting for a run to end.
    m_pRefreshThread = new RefreshDevListThread;
    m_pWaitWidget = new WaitWidget(false);
    m_pWaitWidget->AttachTo(this);
    m_pWaitWidget->hide();
    m_pRefreshTimer = new QTimer(this);
    m_pRefreshTimer->setSingleShot(true);
    m_pRefreshTimer->setInterval(kRefreshDelayMs);

    // Emitted on the worker's thread. Queuing moves the slot to the GUI thread and gives it its
    // own copy of the list.
    connect(m_pRefreshThread, &RefreshDevListThread::sigGetLoginDevFinished, this,
            &FullModeDevListForm::slotRefreshDevListFinish, Qt::QueuedConnection);
    // Update() emits on the library's thread; queuing runs the reload on the GUI thread.
    connect(this, &FullModeDevListForm::update_signal, this, &FullModeDevListForm::RefreshDevList,
            Qt::QueuedConnection);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &FullModeDevListForm::OnRefresh);
    connect(m_pView, &QAbstractItemView::entered, this, &FullModeDevListForm::mouseEnterRecView);
    connect(m_pView, &QAbstractItemView::entered, this, &FullModeDevListForm::slot_tooltip);
    connect(m_pView, &LoginDevViewEx::sigDevEdit, this, &FullModeDevListForm::on_btnEdit_clicked);
    connect(m_pView, &LoginDevViewEx::sigDelDlg, this, &FullModeDevListForm::on_btnDel_clicked);
    connect(m_pView, &LoginDevViewEx::sigClick, this, &FullModeDevListForm::onTableClickChanged);
    connect(m_pView, &LoginDevViewEx::sigDoubleClick, this, &FullModeDevListForm::onFullModeLogin,
            Qt::DirectConnection);
    connect(m_pBtnLogin, &QPushButton::clicked, this, &FullModeDevListForm::on_btnLogin_clicked);
    // Attached last, because a notice may arrive as soon as this is done and needs the model and
    // the connection above.
    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_DEVICE);
}

// The order matters: first no more notices, then the view lets go of the model, then the model
// goes, and the worker goes last, once it has stopped.
FullModeDevListForm::~FullModeDevListForm()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_DEVICE);
    m_pView->setModel(nullptr);
    delete m_pModel;
    delete m_pWaitWidget;
    // Destroying a running QThread aborts the program. The wait blocks the GUI thread until the
    // current service call returns.
    if (m_pRefreshThread->isRunning())
        m_pRefreshThread->wait();
    delete m_pRefreshThread;
}

// Stacks a strip, the table, a strip, the button row and a strip. The table alone has a stretch
// factor, so it takes the spare height.
void FullModeDevListForm::BuildForm()
{
    setObjectName(QStringLiteral("FullModeDevListForm"));
    resize(544, 419);
    QVBoxLayout* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pStrips[0] = new QWidget(this);
    m_pStrips[0]->setObjectName(QStringLiteral("widget_4"));
    m_pStrips[0]->setFixedHeight(10);
    m_pView = new LoginDevViewEx(this);
    m_pView->setObjectName(QStringLiteral("tableView"));
    m_pStrips[1] = new QWidget(this);
    m_pStrips[1]->setObjectName(QStringLiteral("widget"));
    m_pStrips[1]->setFixedHeight(36);
    m_pStrips[2] = new QWidget(this);
    m_pStrips[2]->setObjectName(QStringLiteral("widget_3"));
    QHBoxLayout* pButtonRow = new QHBoxLayout(m_pStrips[2]);
    pButtonRow->setObjectName(QStringLiteral("horizontalLayout"));
    pButtonRow->setSpacing(0);
    pButtonRow->setContentsMargins(0, 0, 0, 0);
    m_pBtnLogin = new QPushButton(tr("Enter system"), m_pStrips[2]);
    m_pBtnLogin->setObjectName(QStringLiteral("btnLogin"));
    // At least 256 wide: the button grows with the chosen device's address.
    m_pBtnLogin->setMinimumWidth(256);
    m_pBtnLogin->setFixedHeight(36);
    // Fixed makes the button as wide as its size hint, so the text sets the width once it needs
    // more than the minimum. The stretches on both sides keep it centred.
    m_pBtnLogin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pButtonRow->addStretch();
    pButtonRow->addWidget(m_pBtnLogin);
    pButtonRow->addStretch();
    m_pStrips[3] = new QWidget(this);
    m_pStrips[3]->setObjectName(QStringLiteral("widget_2"));
    m_pStrips[3]->setFixedHeight(30);
    pLayout->addWidget(m_pStrips[0]);
    pLayout->addWidget(m_pView, 1);
    pLayout->addWidget(m_pStrips[1]);
    pLayout->addWidget(m_pStrips[2]);
    pLayout->addWidget(m_pStrips[3]);
}

// Only status 1 counts as online; any other value is treated as offline.
bool FullModeDevListForm::IsOnline(const CDeviceBean& oDevice)
{
    return oDevice.nStatus == 1;
}

void FullModeDevListForm::SetDevSubType(int nDevSubType)
{
    m_nDevSubType = nDevSubType;
    RefreshDevList();
}

// One way: nothing here returns to mode 0. From now on a single click in the table asks for the
// login.
void FullModeDevListForm::SetSwitchMode()
{
    m_nMode = 1;
    m_pView->setColumnWidth(LoginDevModelEx::ColIcon, 24);
    m_pView->setColumnWidth(LoginDevModelEx::ColName, 100);
    m_pView->setColumnWidth(LoginDevModelEx::ColCurrent, 24);
    // Name and address each on a line of their own, elided only when too long.
    m_pView->setWordWrap(false);
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setColumnHidden(LoginDevModelEx::ColIcon, false);
    m_pView->setColumnHidden(LoginDevModelEx::ColCurrent, false);
    m_pView->setColumnHidden(LoginDevModelEx::ColState, true);
    m_pView->setColumnHidden(LoginDevModelEx::ColOperation, true);
    // The third strip holds the login button, so the button disappears with it.
    for (QWidget* pStrip : m_pStrips)
        pStrip->hide();
}

// Runs outside the GUI thread, so it touches no widget or list and only emits. A null event is
// ignored.
void FullModeDevListForm::Update(CEventBean* pEvent)
{
    if (pEvent && (pEvent->nType == EVENT_DEVICE_STATUS || pEvent->nType == EVENT_LOGIN_DEVICES_CHANGED))
        emit update_signal();
}

void FullModeDevListForm::RefreshDevList()
{
    m_lstDev.clear();
    std::list<CDeviceBean> lstDev;
    // The worker passes true and its forced flag as the last two arguments; here both are false.
    CServiceManager::GetInstance()->GetLoginDevList(static_cast<tagDevSubType>(m_nDevSubType), lstDev, false,
                                                    false);
    for (const CDeviceBean& oDevice : lstDev)
        m_lstDev.append(oDevice);
    m_pModel->Refresh();
    // A device deleted elsewhere must not stay chosen.
    m_pModel->PruneChecked();
    // Comes after the pruning, since the number of marks decides the text. It also copies the
    // marked record again, so on_btnLogin_clicked tests the new status.
    UpdateLoginButtonText();
}

// Each call restarts the delay, so a burst ends in one reload: calls at 0 ms and 200 ms give one
// timeout at 500 ms, with the flag of the second call.
void FullModeDevListForm::StartRefresh(bool bForce)
{
    m_bRefresh = bForce;
    m_pRefreshTimer->stop();
    m_pRefreshTimer->start();
}

void FullModeDevListForm::OnRefresh()
{
    // Sized at each show, so that it covers the form at its present size.
    m_pWaitWidget->setGeometry(0, 0, width(), height());
    m_pWaitWidget->show();
    m_pWaitWidget->raise();
    // A running reload is not restarted; its result is shown when it comes.
    if (m_pRefreshThread->isRunning())
        return;
    // Only reached while the worker is idle. DoTask holds the worker's mutex during the whole
    // service call, so SetParam would block the GUI during a run.
    m_pRefreshThread->SetParam(m_nDevSubType, m_bRefresh);
    m_pRefreshThread->start(QThread::InheritPriority);
}

void FullModeDevListForm::slotRefreshDevListFinish(DEV_LOGINCOMMDEVICES& lstDev)
{
    m_lstDev.clear();
    for (const CDeviceBean& oDevice : lstDev)
        m_lstDev.append(oDevice);
    m_pModel->ClearChecked();
    m_pModel->Refresh();
    // With the marks gone no device is chosen, so the old copy must not remain either.
    m_oSelDev = CDeviceBean();
    UpdateLoginButtonText();
    m_bRefresh = false;
    m_pWaitWidget->hide();
}

// Marks are matched by device id, not by row, so they fit a list that was refilled or reordered.
// On false m_oSelDev keeps its former value.
bool FullModeDevListForm::TakeMarkedDevice()
{
    for (const CDeviceBean& oDevice : m_lstDev) {
        if (m_pModel->IsChecked(oDevice.lDevId)) {
            m_oSelDev = oDevice;
            return true;
        }
    }
    return false;
}

// Shows the address only when exactly one device is marked. If that mark matches no listed device,
// the text stays as it was.
void FullModeDevListForm::UpdateLoginButtonText()
{
    if (m_pModel->CheckedCount() != 1) {
        m_pBtnLogin->setText(tr("Enter system"));
        return;
    }
    if (TakeMarkedDevice())
        m_pBtnLogin->setText(tr("Enter system (selected: ") + QString::fromStdString(m_oSelDev.strIp) + ")");
}

// In mode 0 a click only fills m_oSelDev and the button text; in mode 1 it goes on to the online
// test and the login request.
void FullModeDevListForm::onTableClickChanged()
{
    if (m_pModel->CheckedCount() != 1) {
        FullModeNotice::Notice(PopMsg::Kind::Failure, tr("Please select one device."));
        return;
    }
    if (!TakeMarkedDevice())
        return;
    if (m_nMode == 0) {
        m_pBtnLogin->setText(tr("Enter system (selected: ") + QString::fromStdString(m_oSelDev.strIp) + ")");
        return;
    }
    if (!IsOnline(m_oSelDev)) {
        FullModeNotice::Ask(MyMessagBox::KindOk, tr("The selected device is offline."));
        return;
    }
    emit sigFullModeLogin(true, m_oSelDev);
}

void FullModeDevListForm::on_btnLogin_clicked()
{
    if (m_pModel->CheckedCount() != 1) {
        FullModeNotice::Notice(PopMsg::Kind::Failure, tr("Please select one device."));
        return;
    }
    // Uses m_oSelDev as the last click or reload left it. Code that changes marks in another way
    // must call UpdateLoginButtonText first.
    if (!IsOnline(m_oSelDev)) {
        FullModeNotice::Ask(MyMessagBox::KindOk, tr("The selected device is offline."));
        return;
    }
    emit sigFullModeLogin(false, m_oSelDev);
}

// Does not count the marks: with the third and fifth devices marked, the third is taken. The flag
// follows the mode, so both uses of the form share this slot.
void FullModeDevListForm::onFullModeLogin()
{
    if (!TakeMarkedDevice())
        return;
    if (!IsOnline(m_oSelDev)) {
        FullModeNotice::Ask(MyMessagBox::KindOk, tr("The selected device is offline."));
        return;
    }
    emit sigFullModeLogin(m_nMode == 1, m_oSelDev);
}

void FullModeDevListForm::on_btnEdit_clicked()
{
    if (m_pModel->CheckedCount() != 1) {
        FullModeNotice::Notice(PopMsg::Kind::Failure, tr("Please select one device."));
        return;
    }
    if (!TakeMarkedDevice())
        return;
    // The dialog works on a copy of the record. Nothing is reloaded afterwards; a change shows
    // with the next notice or reload.
    FullModeDevInfo dlg(this);
    dlg.SetDevSubType(m_nDevSubType);
    dlg.SetDevice(m_oSelDev);
    dlg.exec();
}

void FullModeDevListForm::on_btnDel_clicked()
{
    if (m_pModel->CheckedCount() != 1) {
        FullModeNotice::Notice(PopMsg::Kind::Failure, tr("Please select one device."));
        return;
    }
    // A local copy, so a reload or click that changes m_oSelDev while the question is open cannot
    // change which device is deleted.
    CDeviceBean oDevice;
    bool bFound = false;
    for (const CDeviceBean& dev : m_lstDev) {
        if (m_pModel->IsChecked(dev.lDevId)) {
            oDevice = dev;
            bFound = true;
            break;
        }
    }
    if (!bFound)
        return;
    // Any answer but 1 cancels.
    if (FullModeNotice::Ask(MyMessagBox::KindYesNo, tr("Deleting the device may affect existing services. Continue?"))
        != 1)
        return;
    const int nResult = CServiceManager::GetInstance()->DelLoginDev(oDevice.lDevId);
    if (nResult != 0) {
        FullModeNotice::Notice(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nResult));
        return;
    }
    // Reached only on success; after an error the mark stays for another try. The row itself goes
    // with the next reload.
    m_pModel->ClearChecked();
}

void FullModeDevListForm::mouseEnterRecView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void FullModeDevListForm::slot_tooltip(QModelIndex index)
{
    // Qt hides the tooltip when the text is empty, so a cell without text also removes the
    // previous cell's tip.
    QToolTip::showText(QCursor::pos(), index.data().toString());
}
