/*
 * Implements one device list, with tool bar, table and row menu, in four variants picked by Kind:
 * two for the page and two for the details window. Devices enter through SetDevList, from the page
 * or from the list's own query in Refresh, and the model reads them from the member lists. Checks
 * are kept in the model by device id, and the commands act on these checks. Most commands call the
 * service directly and then refresh; taking devices into or out of management is only signalled to
 * the owner, and time sync runs in a thread of its own.
 */
#include "devcloud_list.h"

#include "cloud_delegates.h"
#include "cloud_models.h"
#include "decode_manager_viewex.h"
#include "devcloud_info.h"
#include "devcloud_shareinfo.h"
#include "devcloud_sharelist.h"
#include "devcloud_threads.h"
#include "devmgr/encode/devencodecfg.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/tableviewex.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "widgets/buttons/customiconbtn.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

// Builds the tool bar first and the table second. eKind decides the buttons, the filter control,
// the model and the delegate, and it stays fixed for the widget's life.
DevCloudList::DevCloudList(Kind eKind, QWidget* parent)
    : QWidget(parent)
    , m_eKind(eKind)
{
    auto* pMain = new QVBoxLayout(this);
    pMain->setObjectName(QStringLiteral("verticalLayout"));
    pMain->setContentsMargins(0, 0, 0, 0);
    pMain->setSpacing(0);

    m_pTools = new QFrame(this);
    m_pTools->setObjectName(QStringLiteral("ToolPanel"));
    // Must be installed on m_pTools before the first button, because AddButton appends to
    // m_pTools->layout().
    auto* pRow = new QHBoxLayout(m_pTools);
    pRow->setObjectName(QStringLiteral("horizontalLayout"));
    pRow->setSpacing(6);
    pRow->setContentsMargins(0, 0, ManageList() ? 10 : 0, 0);
    auto* pNumRow = new QHBoxLayout;
    pNumRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    pNumRow->setSpacing(0);
    pNumRow->setContentsMargins(20, 0, 10, 0);
    m_pNum = new QLabel(m_pTools);
    m_pNum->setObjectName(QStringLiteral("lblNum"));
    m_pNum->setAlignment(Qt::AlignCenter);
    m_pNum->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    pNumRow->addWidget(m_pNum);
    pRow->addLayout(pNumRow);
    pMain->addWidget(m_pTools);

    const QString strPic = QStringLiteral(":/pic/button/");
    // A null active picture becomes an empty string, for buttons that have just one picture.
    auto add = [&](const char* name, const QString& strText, const char* normal, const char* active) {
        return AddButton(name, strText, strPic + QLatin1String(normal),
                         active ? strPic + QLatin1String(active) : QString());
    };
    switch (eKind) {
    case kMine:
        add("oCancelManageBtn", tr("Cancel"), "relieve_manage.png", nullptr);
        // The hidden buttons are built and connected all the same, so Button() finds them by name.
        add("oAddBtn", tr("Add"), "add_normal.png", "add_active.png")->hide();
        add("oModifyBtn", tr("Edit"), "edit_normal.png", "edit_active.png")->hide();
        add("oDelBtn", tr("Delete"), "del_normal.png", "del_active.png")->hide();
        add("btnTimeSync", tr("Time Sync"), "time_sync_normal.png", nullptr);
        add("oShareBtn", tr("Share"), "share_normal.png", nullptr)->hide();
        add("oRecordBtn", tr("Sharing Records"), "share_records_normal.png", nullptr)->hide();
        break;
    case kShare:
        add("oCancelManageBtn", tr("Cancel"), "relieve_manage.png", nullptr);
        add("oRenameBtn", tr("Edit"), "edit_normal.png", "edit_active.png")->hide();
        add("btnTimeSync", tr("Time Sync"), "time_sync_normal.png", nullptr);
        add("oCancelShareBtn", tr("Cancel Sharing"), "share_cancel_normal.png", nullptr)->hide();
        break;
    case kMineManage:
        add("oBatchManageBtn", tr("Add Manage"), "config.png", nullptr);
        add("oCancelManageBtn", tr("Cancel"), "relieve_manage.png", nullptr);
        add("oAddBtn", tr("Add"), "add_normal.png", "add_active.png");
        add("oModifyBtn", tr("Edit"), "edit_normal.png", "edit_active.png");
        add("oDelBtn", tr("Delete"), "del_normal.png", "del_active.png");
        add("oShareBtn", tr("Share"), "share_normal.png", nullptr);
        add("oRecordBtn", tr("Sharing Records"), "share_records_normal.png", nullptr);
        break;
    case kShareManage:
        add("oBatchManageBtn", tr("Add Manage"), "config.png", nullptr);
        add("oCancelManageBtn", tr("Cancel"), "relieve_manage.png", nullptr);
        add("oRenameBtn", tr("Edit"), "edit_normal.png", "edit_active.png");
        add("oCancelShareBtn", tr("Cancel Sharing"), "share_cancel_normal.png", nullptr);
        break;
    }
    pRow->addStretch();
    if (ManageList()) {
        auto* pLabel = new QLabel(tr("Status"), m_pTools);
        pLabel->setObjectName(QStringLiteral("label"));
        pRow->addWidget(pLabel);
        m_pFilter = new QComboBox(m_pTools);
        m_pFilter->setObjectName(QStringLiteral("filterBox"));
        m_pFilter->setMinimumWidth(80);
        m_pFilter->setView(new QListView(m_pFilter));
        m_pFilter->addItems({tr("All"), tr("Online"), tr("Offline")});
        pRow->addWidget(m_pFilter);
        // Connected after the items are in: adding the first item changes the current text, and
        // onFilter would then use m_pModel before BuildTable has created it.
        connect(m_pFilter, &QComboBox::currentTextChanged, this, &DevCloudList::onFilter);
    } else {
        m_pSearch = new SearchEdit(m_pTools);
        m_pSearch->setObjectName(QStringLiteral("oSearchWidget"));
        m_pSearch->setFixedWidth(180);
        pRow->addWidget(m_pSearch);
        connect(m_pSearch, &SearchEdit::input_changed, this, &DevCloudList::onFilter);
    }

    BuildTable();
    pMain->addWidget(m_pTable, 1);

    // A press on a shared list's tool bar acts as a click on its title; see eventFilter.
    if (Shared())
        m_pTools->installEventFilter(this);
    if (!ManageList()) {
        // Created without a parent, so the destructor has to delete it. The details window's lists
        // get no such thread, which is why its users test the pointer.
        m_pTimeSyncThread = new CloudTimeSyncThread;
        connect(m_pTimeSyncThread, &QThread::finished, this, &DevCloudList::TimeSyncfinished, Qt::QueuedConnection);
    }
}

// The order matters: ask the thread to stop, wait until it has ended, then delete it. Destroying a
// QThread that is still running aborts the program.
DevCloudList::~DevCloudList()
{
    if (m_pTimeSyncThread) {
        m_pTimeSyncThread->Stop();
        m_pTimeSyncThread->wait();
        delete m_pTimeSyncThread;
    }
}

// Creates a tool bar button and ties it to its handler by name, so the object name is part of the
// wiring and not just a label for style sheets.
CustomIconBtn* DevCloudList::AddButton(const char* name, const QString& strText, const QString& strNormal,
                                       const QString& strActive)
{
    auto* pBtn = new CustomIconBtn(m_pTools);
    pBtn->setObjectName(QLatin1String(name));
    pBtn->setText(strText);
    pBtn->setMinimumHeight(30);
    pBtn->setIconSize(QSize(24, 24));
    pBtn->SetIconFiles(strNormal, strActive, QString());
    m_pTools->layout()->addWidget(pBtn);
    // The handler of the same name.
    const QByteArray slot = QByteArray("1on_") + name + "_clicked()";
    // The leading "1" is what Qt's SLOT() macro puts before a signature; "oAddBtn" gives
    // "1on_oAddBtn_clicked()". The match happens at run time, so renaming a button or its handler
    // alone still compiles but leaves the button dead.
    connect(pBtn, SIGNAL(clicked()), this, slot.constData());
    return pBtn;
}

// Creates view, model and delegate for the kind. pOpView stays null for the details window's
// lists; the page's delegates receive it because their view also reports clicks on the row's
// operations.
void DevCloudList::BuildTable()
{
    DecodeManagerViewEx* pOpView = nullptr;
    if (ManageList()) {
        m_pTable = new TableViewEx(this);
        m_pTable->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_pTable, &QWidget::customContextMenuRequested, this, &DevCloudList::show_ViewContextMenu);
    } else {
        pOpView = new DecodeManagerViewEx(this);
        m_pTable = pOpView;
        connect(pOpView, &DevOpTableView::sigRemote, this, &DevCloudList::doRemoteConfig);
        // The page lists have no picture at the second position: sigDelDlg
        // stays unconnected.
        connect(pOpView, &DevOpTableView::sigDevEdit, this, &DevCloudList::Rename);
        // Restart and the encoder configuration from the row's menu.
        m_pTable->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_pTable, &QWidget::customContextMenuRequested, this, &DevCloudList::show_ViewContextMenu);
    }
    m_pTable->setObjectName(QStringLiteral("oTableView"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->setLineWidth(0);
    // Without tracking, the view emits entered() only while a mouse button is down, and the hover
    // row would not follow the pointer.
    m_pTable->setMouseTracking(true);
    switch (m_eKind) {
    case kMine:
        // The model gets the address of the member list, so SetDevList can refill that list in
        // place and only has to call the model's Refresh.
        m_pModel = new CloudDevModelEx(m_pTable, &m_lstDev, this);
        m_pDelegate = new DecodeCloudDelegate(pOpView, this);
        break;
    case kShare:
        m_pModel = new CloudShareDevModelEx(m_pTable, &m_lstShareDev, this);
        m_pDelegate = new DecodeCloudShareDelegate(pOpView, this);
        break;
    case kMineManage:
        m_pModel = new CloudDevManageModelEx(m_pTable, &m_lstDev, this);
        m_pDelegate = new CloudManageDelegate(this);
        break;
    case kShareManage:
        m_pModel = new CloudShareDevManageModelEx(m_pTable, &m_lstShareDev, this);
        m_pDelegate = new CloudShareManageDelegate(this);
        break;
    }
    m_pTable->setModel(m_pModel);
    m_pTable->setItemDelegate(m_pDelegate);
    // The last column takes the width left over by the others.
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    using Widths = QList<QPair<int, int>>;
    // Pairs of column and width in pixels; a column not named, such as 4 and 6 of kMine, keeps the
    // header's default. Column 0 holds the check box.
    Widths widths;
    switch (m_eKind) {
    case kMine:
        widths = Widths{{0, 25}, {1, 150}, {2, 150}, {3, 150}, {5, 120}, {7, 120}};
        break;
    case kShare:
        widths = Widths{{0, 25}, {1, 120}, {2, 120}, {4, 120}, {5, 120}, {6, 100}, {7, 150}, {8, 120}};
        break;
    case kMineManage:
        widths = Widths{{0, 25}, {1, 80}, {2, 150}, {3, 150}, {4, 150}, {5, 120}};
        break;
    case kShareManage:
        widths = Widths{{0, 25}, {1, 80}, {2, 120}, {3, 120}, {4, 120}, {5, 100}, {6, 120}};
        break;
    }
    for (const auto& w : widths)
        m_pTable->setColumnWidth(w.first, w.second);
    if (!ManageList())
        m_pTable->verticalHeader()->setDefaultSectionSize(36);
    connect(m_pTable, &QAbstractItemView::entered, this, &DevCloudList::mouseEnterView);
    connect(m_pTable, &QAbstractItemView::doubleClicked, this, &DevCloudList::on_oTableView_doubleClicked);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this, &DevCloudList::onTableViewHeaderClicked);
    // The first menu action differs by kind: the details window opens the device's web page, the
    // page opens the channel configuration. Both actions belong to this widget and are reused by
    // every menu.
    if (ManageList()) {
        m_pActConfig = new QAction(tr("Configuration"), this);
        m_pActRestart = new QAction(tr("Restart"), this);
        connect(m_pActConfig, &QAction::triggered, this, &DevCloudList::doRemoteConfig);
    } else {
        m_pActConfig = new QAction(tr("Channel Configuration"), this);
        m_pActRestart = new QAction(tr("Restart"), this);
        connect(m_pActConfig, &QAction::triggered, this, &DevCloudList::doConfig);
    }
    connect(m_pActRestart, &QAction::triggered, this, &DevCloudList::doRestart);
}

// Returns null when this kind has no button of that name, for example "oBatchManageBtn" on the
// page's lists.
CustomIconBtn* DevCloudList::Button(const QString& strName) const
{
    return m_pTools->findChild<CustomIconBtn*>(strName);
}

const CDeviceBean* DevCloudList::DeviceAt(int nRow) const
{
    return m_pModel->Device(nRow);
}

// Counts the member list that SetDevList filled, not the rows of the model.
int DevCloudList::GetDevCount() const
{
    return Shared() ? m_lstShareDev.size() : m_lstDev.size();
}

// Returns a copy, whereas the model's own CheckedIds() gives access to the live list, which other
// methods clear or assign.
QList<DEV_ID> DevCloudList::CheckedIds() const
{
    return m_pModel->CheckedIds();
}

// Goes through setData as a click on the check box column would; an id without a row in the model
// is ignored.
void DevCloudList::SetChecked(DEV_ID id, bool bChecked)
{
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        if (m_pModel->Device(r)->lDevId == id)
            m_pModel->setData(m_pModel->index(r, 0), bChecked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
}

// Three states count as online here. Time sync, channel configuration and the row menu are
// stricter and accept only 1.
bool DevCloudList::IsOnline(int nStatus)
{
    return nStatus == 1 || nStatus == 2014 || nStatus == 5095;
}

// Answers false for a device that is not in state 1 or has no related installation device, before
// asking the service at all. A failed channel lookup counts as no support as well.
bool DevCloudList::SupportsTimeSync(const CDeviceBean& dev)
{
    // The channel record belongs to the installation's device of the cloud
    // device, read with its whole 64-bit id.
    if (dev.nStatus != 1 || dev.lRelateId <= 0)
        return false;
    CChannelBean chn;
    if (CServiceManager::GetInstance()->GetChnInfo(CHN_ID(dev.lRelateId), chn) != 0)
        return false;
    return (chn.nCapability & CLOUD_CAP_TIME_SYNC) != 0;
}

// Replaces the content of the list. With bClearChecks false the checks survive the refill, because
// they are ids and do not depend on row positions.
void DevCloudList::SetDevList(const std::list<CDeviceBean>& lstDev, bool bClearChecks)
{
    m_lstDev.clear();
    m_lstShareDev.clear();
    if (bClearChecks)
        m_pModel->CheckedIds().clear();
    for (const CDeviceBean& dev : lstDev) {
        if (Shared())
            m_lstShareDev.append(MakeCloudShareDevInfo(dev));
        else
            m_lstDev.append(dev);
    }
    // Has to follow the refill: the model reads the member lists directly and learns of the change
    // only here.
    m_pModel->Refresh();
    ShowCount(true);
}

// Queries the service for this kind's own set of devices and drops all checks.
void DevCloudList::Refresh()
{
    // Indexed by m_eKind, so the entries must stay in the order of the Kind values; a new kind
    // needs its entry here.
    static const tagDevCloudType kSets[] = {DEV_CLOUD_MANAGED, DEV_CLOUD_SHARED_MANAGED, DEV_CLOUD_ALL,
                                            DEV_CLOUD_SHARED};
    std::list<CDeviceBean> lst;
    CServiceManager::GetInstance()->DevGetCloudDeviceList(kSets[m_eKind], lst);
    SetDevList(lst, true);
    // SetDevList has just written the page's caption, so this call must come after it to replace
    // the text.
    ShowCount(false);
}

// For three devices, kMine shows "My Cloud Device(Added 3)" when the page supplied them and "My
// Cloud Device(3)" after its own query. The details window's captions are the same in both cases.
void DevCloudList::ShowCount(bool bFromPage)
{
    const int n = GetDevCount();
    switch (m_eKind) {
    case kMine:
        m_pNum->setText(bFromPage ? tr("My Cloud Device(Added %1)").arg(n) : tr("My Cloud Device(%1)").arg(n));
        break;
    case kShare:
        m_pNum->setText(bFromPage ? tr("Shared Cloud Device(Added %1)").arg(n)
                                  : tr("Shared Cloud Device(%1)").arg(n));
        break;
    case kMineManage:
        m_pNum->setText(tr("My Cloud Device(%1)").arg(n));
        break;
    case kShareManage:
        m_pNum->setText(tr("Shared Cloud Device(%1)").arg(n));
        break;
    }
}

// Hides the table only; the tool bar stays, so the user can still click it to bring the table
// back.
void DevCloudList::SetTableVisible(bool bShow)
{
    m_pTable->setVisible(bShow);
}

bool DevCloudList::IsTableVisible() const
{
    // isHidden() tells whether the table itself was hidden. isVisible() would also be false while
    // the window is not shown yet, and a toggle would then go the wrong way.
    return !m_pTable->isHidden();
}

bool DevCloudList::eventFilter(QObject* pObj, QEvent* pEvent)
{
    if (pObj == m_pTools && pEvent->type() == QEvent::MouseButtonPress)
        emit click_title();
    // The press is reported but not consumed, so normal handling goes on.
    return QWidget::eventFilter(pObj, pEvent);
}

void DevCloudList::Warn(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText));
}

void DevCloudList::Inform(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, strText));
}

// Shows the hint itself, so callers simply return on false.
bool DevCloudList::AnyChecked() const
{
    if (!m_pModel->CheckedIds().isEmpty())
        return true;
    Warn(tr("Please select one or more devices."));
    return false;
}

// Demands exactly one check; the current row plays no part. Should the model find no device for
// the checked id, the result is false too, but without a message.
bool DevCloudList::OneChecked(const CDeviceBean** ppDev) const
{
    if (m_pModel->CheckedIds().size() != 1) {
        Warn(tr("Please select a device."));
        return false;
    }
    *ppDev = m_pModel->FirstChecked();
    return *ppDev != nullptr;
}

void DevCloudList::ClearChecks()
{
    m_pModel->CheckedIds().clear();
    m_pModel->Refresh();
}

// Takes one id out of the checks and refreshes the model only if it was checked.
void DevCloudList::upateCheckedList(CHN_ID id)
{
    if (m_pModel->CheckedIds().removeOne(id))
        m_pModel->Refresh();
}

void DevCloudList::mouseEnterView(const QModelIndex& index)
{
    m_pModel->SetHoverRow(index.row());
}

// Only the header of the check box column reacts, by passing the press to the model's CheckAll.
void DevCloudList::onTableViewHeaderClicked(int column)
{
    if (column == 0)
        m_pModel->CheckAll();
}

// Serves both the status box and the search edit. The word "All" is special only in the details
// window; typed into the page's search field it is an ordinary search text.
void DevCloudList::onFilter(const QString& str)
{
    // The status box's "All" shows every row.
    m_pModel->Filter(ManageList() && str == tr("All") ? QString() : str);
}

// The index is tested only for validity; Rename picks the device by its check.
void DevCloudList::on_oTableView_doubleClicked(const QModelIndex& index)
{
    if (index.isValid())
        Rename();
}

void DevCloudList::on_oModifyBtn_clicked()
{
    Rename();
}

void DevCloudList::on_oRenameBtn_clicked()
{
    Rename();
}

// DevCloudInfo carries out the rename itself, so after Accepted the list only needs to be queried
// again.
void DevCloudList::Rename()
{
    const CDeviceBean* pDev = nullptr;
    if (!OneChecked(&pDev))
        return;
    DevCloudInfo oDlg(this);
    oDlg.SetDevice(pDev);
    if (oDlg.exec() == QDialog::Accepted)
        Refresh();
}

// The page's list leaves adding to whoever handles click_AddBtn; the details window's list opens
// the dialog here.
void DevCloudList::on_oAddBtn_clicked()
{
    if (m_eKind != kMineManage) {
        emit click_AddBtn();
        return;
    }
    // This kind lists all own devices, managed or not, so its count can be held against the
    // account's limit. Reaching the limit already blocks the next one.
    if (GetDevCount() >= kMaxCloudDevices) {
        Inform(tr("The number of cloud devices reached the upper limit."));
        return;
    }
    DevCloudInfo oDlg(this);
    oDlg.SetDevice(nullptr);
    if (oDlg.exec() == QDialog::Accepted)
        Refresh();
}

void DevCloudList::on_oDelBtn_clicked()
{
    if (!AnyChecked())
        return;
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Deleting the device may affect existing services. Continue?"))
        != 1)
        return;
    const QList<DEV_ID> lstChecked = m_pModel->CheckedIds();
    std::list<qint64> lstId(lstChecked.begin(), lstChecked.end());
    // All checked devices go in one call. On failure the list and its checks stay as they are, so
    // the user can try again.
    const int nRet = CServiceManager::GetInstance()->DevDelElements(lstId);
    if (nRet != 0) {
        Warn(TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    Refresh();
}

void DevCloudList::on_oShareBtn_clicked()
{
    const CDeviceBean* pDev = nullptr;
    if (!OneChecked(&pDev))
        return;
    DevCloudShareInfo oDlg(this);
    oDlg.SetDevice(pDev);
    if (oDlg.exec() == QDialog::Accepted)
        Refresh();
}

void DevCloudList::on_oRecordBtn_clicked()
{
    DevCloudShareList oDlg(this);
    oDlg.exec();
}

// Asks the owner to take the checked devices into management, provided the limit allows it.
void DevCloudList::on_oBatchManageBtn_clicked()
{
    if (!AnyChecked())
        return;
    const QList<DEV_ID> lstChecked = m_pModel->CheckedIds();
    // Devices managed already take no new place.
    int nNew = 0;
    for (DEV_ID id : lstChecked) {
        const CDeviceBean* pDev = nullptr;
        for (int r = 0; r < m_pModel->rowCount() && !pDev; ++r) {
            if (m_pModel->Device(r)->lDevId == id)
                pDev = m_pModel->Device(r);
        }
        // An id without a row counts as new, so the estimate is never too low on its account. With
        // three devices checked and one of them managed already, nNew is 2.
        if (!pDev || !pDev->nManaged)
            ++nNew;
    }
    // m_nManagedCount covers own and shared devices together, so the limit holds for the sum;
    // reaching kMaxManaged exactly is still allowed.
    if (m_nManagedCount + nNew > kMaxManaged) {
        Inform(tr("The number of managed cloud devices reached the upper limit."));
        return;
    }
    emit devManage_sig(std::list<DEV_ID>(lstChecked.begin(), lstChecked.end()), true);
    ClearChecks();
}

// Needs no limit check, since it only frees places. As with adding, the signal's receiver does the
// work.
void DevCloudList::on_oCancelManageBtn_clicked()
{
    if (!AnyChecked())
        return;
    const QList<DEV_ID> lstChecked = m_pModel->CheckedIds();
    emit devManage_sig(std::list<DEV_ID>(lstChecked.begin(), lstChecked.end()), false);
    // The details window's lists start afresh; the page's keep their checks.
    if (ManageList())
        ClearChecks();
}

// The details window cancels one share, the page any number. Both ask for confirmation first.
void DevCloudList::on_oCancelShareBtn_clicked()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (m_eKind == kShareManage) {
        // One share at a time, and its failure is told.
        const CDeviceBean* pDev = nullptr;
        if (!OneChecked(&pDev))
            return;
        if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Cancel sharing the device?")) != 1)
            return;
        const int nRet = pSvc->MyCloudUnShareDevice(pDev->lDevId);
        if (nRet != 0) {
            Warn(TxtErrCode::GetInstance()->GetErrText(nRet));
            return;
        }
        Refresh();
        return;
    }
    if (!AnyChecked())
        return;
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Cancel sharing the device?")) != 1)
        return;
    // A copy, because Refresh below clears the model's checks while the result message still needs
    // the count.
    const QList<DEV_ID> lstChecked = m_pModel->CheckedIds();
    int nFailed = 0;
    int nLast = 0;
    // A failure does not end the loop; the remaining shares are still tried, and nLast keeps the
    // latest error code.
    for (DEV_ID id : lstChecked) {
        const int nRet = pSvc->MyCloudUnShareDevice(id);
        if (nRet != 0) {
            ++nFailed;
            nLast = nRet;
        }
    }
    Refresh();
    // A share the service kept stays listed; say why.
    if (nFailed == 1 && lstChecked.size() == 1)
        Warn(TxtErrCode::GetInstance()->GetErrText(nLast));
    else if (nFailed > 0)
        Warn(tr("Result: %1 succeeded, %2 failed.").arg(lstChecked.size() - nFailed).arg(nFailed));
}

// Picks the checked devices that support time sync, asks once and starts the worker thread.
// TimeSyncfinished reports the outcome.
void DevCloudList::on_btnTimeSync_clicked()
{
    if (!m_pTimeSyncThread)
        return;
    if (!AnyChecked())
        return;
    // One run at a time: the thread's device list is replaced only while it is idle. The checks
    // stay in this case.
    if (m_pTimeSyncThread->isRunning()) {
        Warn(tr("Time sync is in progress."));
        return;
    }
    QList<DEV_ID> lstKeep;
    for (DEV_ID id : m_pModel->CheckedIds()) {
        for (int r = 0; r < m_pModel->rowCount(); ++r) {
            const CDeviceBean* pDev = m_pModel->Device(r);
            if (pDev->lDevId == id && SupportsTimeSync(*pDev))
                lstKeep.append(id);
        }
    }
    // If no checked device supports time sync, there is neither a question nor a message.
    if (!lstKeep.isEmpty()
        && MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("The device will sync time with your PC. Continue?")) == 1) {
        m_pTimeSyncThread->SetDevList(lstKeep);
        m_pTimeSyncThread->start(QThread::InheritPriority);
    }
    // Reached after a start, after a "no" and when nothing could be synced, so the checks are
    // dropped in all three cases.
    ClearChecks();
}

// Arrives through a queued connection, so the message is shown from this widget's thread and the
// counters are read after the run has ended.
void DevCloudList::TimeSyncfinished()
{
    const int nFailed = m_pTimeSyncThread ? m_pTimeSyncThread->Failed() : 0;
    if (nFailed == 0) {
        Inform(tr("Time sync completed."));
        return;
    }
    Warn(tr("Time sync completed.") + QLatin1Char(' ')
         + tr("Result: %1 succeeded, %2 failed.").arg(m_pTimeSyncThread->Succeeded()).arg(nFailed));
}

// Serves the operation in the page's rows and the menu of the details window. A device without a
// related installation device is opened by its cloud id instead.
void DevCloudList::doRemoteConfig()
{
    const CDeviceBean* pDev = nullptr;
    if (!OneChecked(&pDev))
        return;
    // The web page of the installation's device of the cloud device.
    const int nRet = pDev->lRelateId > 0 ? CServiceManager::GetInstance()->DevGotoRemoteConfig(pDev->lRelateId, 0)
                                         : CServiceManager::GetInstance()->DevGotoRemoteConfig(pDev->lDevId, 0);
    if (nRet != 0)
        Warn(TxtErrCode::GetInstance()->GetErrText(nRet));
}

// Uses the cloud device's own id, unlike the two configuration commands, which go by lRelateId.
void DevCloudList::doRestart()
{
    const CDeviceBean* pDev = nullptr;
    if (!OneChecked(&pDev))
        return;
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Restart the device now?")) != 1)
        return;
    const int nRet = CServiceManager::GetInstance()->DevRebootSystem(pDev->lDevId);
    if (nRet != 0)
        Warn(TxtErrCode::GetInstance()->GetErrText(nRet));
}

void DevCloudList::doConfig()
{
    const CDeviceBean* pDev = nullptr;
    if (!OneChecked(&pDev))
        return;
    // Checked before the lookup, so an offline device gets a clear message and no configuration
    // window.
    if (pDev->nStatus != 1) {
        Warn(tr("The device is offline."));
        return;
    }
    // The encoder configuration works on the installation's record.
    CDeviceBean inst;
    const int nRet = CServiceManager::GetInstance()->DevGetElement(pDev->lRelateId, inst);
    if (nRet != 0) {
        Warn(TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    CDevEncodeCfg oDlg(nullptr);
    oDlg.SetDevice(inst);
    oDlg.exec();
}

// Shows the menu for the current row, and only if its device is in state 1. With no current row
// the index is -1, and the test relies on Device() giving null for it.
void DevCloudList::show_ViewContextMenu(const QPoint& pos)
{
    const int nRow = m_pTable->currentIndex().row();
    const CDeviceBean* pDev = m_pModel->Device(nRow);
    if (!pDev || pDev->nStatus != 1)
        return;
    // The page's view leaves the checks to a right press: the row under the
    // pointer becomes the one the menu acts on.
    const QModelIndex at = m_pTable->indexAt(pos);
    // Applies only when the pointer is on the current row and outside the check box column; a
    // press on the check box keeps the checks as they are. The assignment leaves this device as
    // the only one checked, as OneChecked in the menu's handlers demands.
    if (!ManageList() && at.isValid() && at.row() == nRow && at.column() != 0) {
        m_pModel->CheckedIds() = {pDev->lDevId};
        m_pModel->Refresh();
    }
    QMenu* pMenu = new QMenu;
    pMenu->addAction(m_pActConfig);
    pMenu->addAction(m_pActRestart);
    // Blocks until the menu closes. Deleting the menu afterwards leaves the two actions alive,
    // because they belong to this widget.
    pMenu->exec(QCursor::pos());
    delete pMenu;
}

// The four constructors from here on pass nothing but their Kind; the behaviour that differs sits
// in the base class, in the branches on m_eKind.
DevCloudMine::DevCloudMine(QWidget* parent)
    : DevCloudList(kMine, parent)
{
}

DevCloudShare::DevCloudShare(QWidget* parent)
    : DevCloudList(kShare, parent)
{
}

DevCloudMineManage::DevCloudMineManage(QWidget* parent)
    : DevCloudList(kMineManage, parent)
{
}

DevCloudShareManage::DevCloudShareManage(QWidget* parent)
    : DevCloudList(kShareManage, parent)
{
}
