/*
 * Lists a visitor's permission groups in a tree and pages through the delivery states of the
 * current group. Loading a visitor, clicking a group and turning a page all end in Query, which
 * sends m_lGroupId and m_queryCond to the service and puts the answer in the table. The first two
 * go through NewSearch, which rebuilds the condition and starts at the first record, while paging
 * keeps the condition and moves the window. m_bHasGroup guards the request: as long as it is
 * false, Query just empties the table.
 */
#include "accessctrl_visitorpermissionstatusdisplay.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treeitemdelegate.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"
#include "widgets/tables/commonpagecontrolwdt.h"
#include "widgets/tables/customtablewdt.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

// Builds the window and wires it up without asking the service; the table stays empty until
// SetPermission starts the first search.
AccessCtrlVisPerStaDisplay::AccessCtrlVisPerStaDisplay(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("AccessCtrlVisPerStaDisplay"));
    // The children are placed by absolute coordinates that fit this size: the table area ends at
    // 250 + 671 = 921 and the Close button at 800 + 120 = 920. A new size means moving them too.
    setFixedSize(936, 670);
    SetCanMaximize(false);
    SetTitle(tr("Permission Status"));

    auto* pLeft = new QFrame(this);
    pLeft->setObjectName(QStringLiteral("frame_left"));
    pLeft->setGeometry(0, 40, 227, 581);
    auto* pLeftLayout = new QVBoxLayout(pLeft);
    pLeftLayout->setSpacing(5);
    pLeftLayout->setContentsMargins(5, 0, 0, 0);
    auto* pCaptionRow = new QHBoxLayout;
    pCaptionRow->setContentsMargins(10, 0, 0, 0);
    auto* pCaption = new QLabel(tr("Permission Group"), pLeft);
    pCaption->setObjectName(QStringLiteral("Lab_PermissionGroup"));
    pCaptionRow->addWidget(pCaption);
    pCaptionRow->addStretch();
    pLeftLayout->addLayout(pCaptionRow);
    m_pSearch = new SearchEdit(pLeft);
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    pLeftLayout->addWidget(m_pSearch);
    m_pTree = new TreeViewEx(pLeft);
    m_pTree->setObjectName(QStringLiteral("tree_GroupPermission"));
    m_pTree->setFrameShape(QFrame::NoFrame);
    pLeftLayout->addWidget(m_pTree);

    auto* pLine = new QFrame(this);
    pLine->setObjectName(QStringLiteral("line"));
    pLine->setGeometry(230, 30, 20, 591);
    pLine->setFrameShape(QFrame::VLine);
    pLine->setFrameShadow(QFrame::Sunken);

    auto* pRight = new QWidget(this);
    pRight->setObjectName(QStringLiteral("layoutWidget"));
    pRight->setGeometry(250, 40, 671, 571);
    auto* pRightLayout = new QVBoxLayout(pRight);
    pRightLayout->setSpacing(6);
    pRightLayout->setContentsMargins(0, 0, 0, 0);
    m_pTable = new CustomTableWdt(pRight);
    m_pTable->setObjectName(QStringLiteral("oTablePermissionStatus"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    // FillTable writes the channel name to column 0, so the columns have to start with the data
    // and not with check boxes.
    m_pTable->SetCheckColumn(false);
    pRightLayout->addWidget(m_pTable);
    auto* pBarRow = new QHBoxLayout;
    m_pPageBar = new CommonPageControlWdt(pRight);
    m_pPageBar->setObjectName(QStringLiteral("wdt_bottom"));
    pBarRow->addWidget(m_pPageBar);
    pBarRow->addItem(new QSpacerItem(48, 18, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pRightLayout->addLayout(pBarRow);

    auto* pLine2 = new QFrame(this);
    pLine2->setObjectName(QStringLiteral("line_2"));
    pLine2->setGeometry(0, 610, 941, 20);
    pLine2->setFrameShape(QFrame::HLine);
    pLine2->setFrameShadow(QFrame::Sunken);
    m_pBtnOk = new QPushButton(tr("Close"), this);
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    m_pBtnOk->setGeometry(800, 630, 120, 30);

    m_pModel = new TreeModel(m_pTree, false);
    m_pTree->setModel(m_pModel);
    m_pTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pDelegate = new TreeItemDelegate(true, false, this);
    m_pTree->setItemDelegate(m_pDelegate);
    m_pTree->SetExpandAll(true);
    TxtRc::SetDefaultButton(m_pBtnOk);
    // QMap sorts its keys as text. "12", "20" and "30" come out in numeric order, but a key such
    // as "100" would land before "12".
    QMap<QString, uint> perPage;
    perPage.insert(QStringLiteral("12"), 12);
    perPage.insert(QStringLiteral("20"), 20);
    perPage.insert(QStringLiteral("30"), 30);
    // The sizes are set before page_search is connected below, so filling the bar cannot start a
    // query.
    m_pPageBar->SetPerPageItems(perPage);
    connect(m_pBtnOk, &QPushButton::clicked, this, &AccessCtrlVisPerStaDisplay::slotBtnOkClicked);
    connect(m_pSearch, &SearchEdit::input_changed, this, &AccessCtrlVisPerStaDisplay::slotFilter);
    connect(m_pTree, &TreeViewEx::click_left_button, this, &AccessCtrlVisPerStaDisplay::slotLeftButtonClick);
    connect(m_pPageBar, &CommonPageControlWdt::page_search, this, &AccessCtrlVisPerStaDisplay::slotPageChangeSearch);

    m_pTable->setColumnCount(3);
    m_pTable->setHorizontalHeaderLabels({tr("Channel Name"), tr("Device"), tr("Config Status")});
    m_pTable->setColumnWidth(0, 160);
    m_pTable->setColumnWidth(1, 160);
    m_pTable->setColumnWidth(2, 200);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->horizontalHeader()->setSectionsClickable(false);
    m_pTable->horizontalHeader()->setHighlightSections(false);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->verticalHeader()->hide();
}

AccessCtrlVisPerStaDisplay::~AccessCtrlVisPerStaDisplay()
{
    // The tree is a child widget and is destroyed later by the base class, so it has to let go of
    // the model before the model is deleted here.
    m_pTree->setModel(nullptr);
    delete m_pModel;
}

// Two states have a text of their own; whatever else the service sends counts as a failure.
// StatusProperty, FailureReason and the reason label in FillTable split the values the same way
// and have to change together with this.
QString AccessCtrlVisPerStaDisplay::StatusText(int nStatus)
{
    if (nStatus == ACS_DELIVERY_DONE)
        return tr("Succeeded");
    if (nStatus == ACS_DELIVERY_SENDING)
        return tr("Configuring");
    return tr("Failed");
}

// The result becomes the propertyStatus property of the state label, so a style rule that selects
// on it must use exactly this spelling.
QString AccessCtrlVisPerStaDisplay::StatusProperty(int nStatus)
{
    if (nStatus == ACS_DELIVERY_DONE)
        return QStringLiteral("successed");
    if (nStatus == ACS_DELIVERY_SENDING)
        return QStringLiteral("sending");
    return QStringLiteral("failed");
}

// Empty for the two states that are not failures. A code without a case here, 2 or 3 for instance,
// gives the default text, so a new code still shows a reason.
QString AccessCtrlVisPerStaDisplay::FailureReason(int nStatus)
{
    switch (nStatus) {
    case ACS_DELIVERY_DONE:
    case ACS_DELIVERY_SENDING: return QString();
    case 1: return tr("General execute failed.");
    case 4: return tr("Initialization algorithm failed.");
    case 5: return tr("Face detection failed.");
    case 6: return tr("No face detected in the image.");
    case 7: return tr("Failed to decode JPEG image.");
    case 8: return tr("Low image quality.");
    case 9: return tr("Failed to resize image.");
    case 10: return tr("Intelligent function is not enabled.");
    case 11: return tr("The imported image is too small.");
    case 12: return tr("The imported image is too large.");
    case 13: return tr("The resolution of an imported image exceeds 1920*1080.");
    case 14: return tr("Image not exist.");
    case 15: return tr("The total number of faces has reached the upper limit.");
    case 16: return tr("The smart bar version does not match the device.");
    case 17: return tr("Invalid ID number for imported face library member.");
    case 18: return tr("Invalid image format for imported face library member.");
    default: return tr("Unknown Error.");
    }
}

// Stores the visitor id first, because NewSearch builds the condition from it, and makes the first
// group current without waiting for a click in the tree.
void AccessCtrlVisPerStaDisplay::SetPermission(qint64 lVisitorId, const CAcsPersonPermissionInfo& permission)
{
    m_lVisitorId = lVisitorId;
    if (!permission.listGroups.isEmpty()) {
        m_lGroupId = permission.listGroups.first().lGroupId;
        m_bHasGroup = true;
        m_pModel->BeginReload(false, true);
        for (const CAcsPermissionGroup& g : permission.listGroups) {
            TreeItem proto;
            CTreeItemBean bean;
            // The id is stored as qlonglong in varId, and slotLeftButtonClick reads it back from
            // there; the text is for display.
            bean.varId = qlonglong(g.lGroupId);
            bean.strText = g.strGroupName;
            bean.lNodeType = kGroupNode;
            proto.SetBean(bean);
            m_pModel->AppendItem(&proto, nullptr);
        }
        m_pModel->EndReload(false, false);
    }
    NewSearch();
}

// Starts over for the current visitor and group. With visitor id 0 no condition is added, and the
// request is then narrowed by the group alone.
void AccessCtrlVisPerStaDisplay::NewSearch()
{
    m_queryCond.lstItem.clear();
    if (m_lVisitorId != 0) {
        CAlarmQueryCondItem item;
        item.nKey = ACS_KEY_VISITOR;
        item.nOperator = ACS_OP_EQUAL;
        item.strValue = std::to_string(m_lVisitorId);
        m_queryCond.lstItem.push_back(item);
    }
    m_queryCond.nStart = 0;
    // The page size is read before ClearTable resets the page bar.
    m_queryCond.nCount = m_pPageBar->GetPerPageNum();
    ClearTable();
    Query();
}

// Clears the rows and the page bar together, so that the bar does not go on showing the totals of
// a result that is gone. The column headers stay.
void AccessCtrlVisPerStaDisplay::ClearTable()
{
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    m_pPageBar->Reset();
}

// Sends the stored condition as it is, so callers set the start and count beforehand.
void AccessCtrlVisPerStaDisplay::Query()
{
    // No group: nothing to ask, "Total 0".
    if (!m_bHasGroup) {
        ClearTable();
        return;
    }
    std::list<CAcsVisitorPermissionStatus> lst;
    unsigned total = 0;
    const int rc = CServiceManager::GetInstance()->AcsSearchVisitorPermissionStatus(m_lGroupId, m_queryCond, lst, total);
    if (rc != 0) {
        // Rows of the group or page shown before must not remain under the new choice, so a failed
        // request also leaves an empty table.
        ClearTable();
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    FillTable(lst);
    // The bar gets the start, the number of rows received and the total, for example 24, 6 and 30
    // when the last page of 12 has 6 rows left.
    m_pPageBar->SetPageInfo(m_queryCond.nStart, uint(lst.size()), total);
}

// Replaces the rows in the order of the list. It leaves the page bar alone, since Query sets that
// right after.
void AccessCtrlVisPerStaDisplay::FillTable(const std::list<CAcsVisitorPermissionStatus>& lst)
{
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    for (const CAcsVisitorPermissionStatus& s : lst) {
        const int row = m_pTable->rowCount();
        m_pTable->insertRow(row);
        auto* pName = new QTableWidgetItem(s.strChannelName);
        pName->setData(Qt::UserRole, qlonglong(s.lChannelId));
        pName->setTextAlignment(Qt::AlignCenter);
        m_pTable->setItem(row, 0, pName);
        auto* pDev = new QTableWidgetItem(s.strDeviceName);
        pDev->setTextAlignment(Qt::AlignCenter);
        m_pTable->setItem(row, 1, pDev);
        // The state is a widget and not a plain item because it holds up to two labels, which are
        // styled separately by their object names.
        auto* pCell = new QWidget(m_pTable);
        auto* pLayout = new QHBoxLayout(pCell);
        pLayout->setSpacing(10);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setAlignment(Qt::AlignCenter);
        auto* pState = new QLabel(StatusText(s.nStatus), pCell);
        pState->setObjectName(QStringLiteral("Lab_PermissionStatusColor"));
        // Set before the label is first shown, so a style sheet sees the value when it is first
        // applied and no restyling is needed.
        pState->setProperty("propertyStatus", StatusProperty(s.nStatus));
        pLayout->addWidget(pState);
        // A failure gets its reason in brackets: status 8 reads "Failed" followed by "(Low image
        // quality.)".
        if (s.nStatus != ACS_DELIVERY_DONE && s.nStatus != ACS_DELIVERY_SENDING) {
            auto* pReason = new QLabel(tr("(") + FailureReason(s.nStatus) + tr(")"), pCell);
            pReason->setObjectName(QStringLiteral("Lab_PermissionReason"));
            pLayout->addWidget(pReason);
        }
        // The table takes ownership of the cell widget, so the labels go when the row is removed.
        m_pTable->setCellWidget(row, 2, pCell);
    }
}

void AccessCtrlVisPerStaDisplay::slotBtnOkClicked()
{
    close();
}

// Narrows the tree alone; the current group and its table stay as they are.
void AccessCtrlVisPerStaDisplay::slotFilter(QString str)
{
    m_pModel->FilterItems(str);
}

// Makes the clicked group current and searches from the first record. Clicking the current group
// again therefore refreshes it.
void AccessCtrlVisPerStaDisplay::slotLeftButtonClick(long lBtnId, QModelIndex& index)
{
    Q_UNUSED(lBtnId);
    // A click that hits no item keeps the present group and table.
    if (!index.isValid())
        return;
    const TreeItem* pItem = TreeModel::ItemOf(index);
    if (!pItem) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4,
                                "accessctrl_visitorpermissionstatusdisplay.cpp", __LINE__, "pItem is null");
        return;
    }
    m_lGroupId = pItem->Record().varId.toLongLong();
    m_bHasGroup = true;
    NewSearch();
}

// Despite its name, ulPageNumber is used as the number of records per page: the third page of 30
// arrives as start 60 and count 30. The visitor condition from the last NewSearch still applies.
void AccessCtrlVisPerStaDisplay::slotPageChangeSearch(quint32 ulStartNum, quint32 ulPageNumber)
{
    m_queryCond.nCount = ulPageNumber;
    m_queryCond.nStart = ulStartNum;
    Query();
}
