/*
 * Shows the video walls in a searchable table and opens an edit dialog for a row. The model works
 * directly on m_lstWall, so LoadWalls changes that list and then has the model refresh. Service
 * events enter through Update, are sent on as a queued signal and end in another LoadWalls.
 */
#include "wall_resinfo.h"

#include "wall_resdelegate.h"
#include "wall_resmodelex.h"
#include "wall_resviewex.h"

#include "favourites/chnlres_edit.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Asked both before an event is queued and when it is handled, so other events of the two
// subscribed groups cause no reload.
bool wallResReloads(int nCode)
{
    return nCode == EVENT_WALL_CHANGED || nCode == EVENT_WALL_NUMBERS_CHANGED;
}

} // namespace

WallResInfo::WallResInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WallResInfo"));
    resize(1008, 560);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setObjectName(QStringLiteral("verticalLayout_2"));
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    pFrame->setFrameShape(QFrame::StyledPanel);
    pFrame->setFrameShadow(QFrame::Raised);
    auto* pFrameLayout = new QVBoxLayout(pFrame);
    pFrameLayout->setObjectName(QStringLiteral("verticalLayout"));
    pFrameLayout->setContentsMargins(0, 0, 0, 0);
    auto* pRow = new QHBoxLayout;
    pRow->setObjectName(QStringLiteral("horizontalLayout"));
    pRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    oSearchEdit = new SearchEdit(pFrame);
    oSearchEdit->setObjectName(QStringLiteral("oSearchEdit"));
    oSearchEdit->setMinimumWidth(280);
    pRow->addWidget(oSearchEdit);
    pFrameLayout->addLayout(pRow);
    pOuter->addWidget(pFrame);
    latestTableView = new WallResViewEx(this);
    latestTableView->setObjectName(QStringLiteral("latestTableView"));
    latestTableView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    latestTableView->setFrameShape(QFrame::NoFrame);
    pOuter->addWidget(latestTableView);
    // The style sheet paints the panel by this name.
    setObjectName(QStringLiteral("PanelBackgroud1"));

    // The model gets the address of the list, not a copy, so m_lstWall has to outlive it. It has
    // no parent and is deleted by hand in the destructor.
    m_pModel = new WallResModelEx(latestTableView, &m_lstWall, nullptr);
    latestTableView->setModel(m_pModel);
    latestTableView->setItemDelegate(new WallResDelegate(latestTableView, this));
    const int aWidths[WallResModelEx::kColCount] = {20, 100, 100, 200};
    for (int i = 0; i < WallResModelEx::kColCount; ++i)
        latestTableView->setColumnWidth(i, aWidths[i]);
    // These columns share the free width, so the widths set above last only for columns before
    // kColId.
    for (int i = WallResModelEx::kColId; i < WallResModelEx::kColCount; ++i)
        latestTableView->horizontalHeader()->setSectionResizeMode(i, QHeaderView::Stretch);
    latestTableView->verticalHeader()->setDefaultSectionSize(36);
    // Stored as the order of every later load.
    m_pModel->sort(WallResModelEx::kColId, Qt::AscendingOrder);

    connect(oSearchEdit, &SearchEdit::input_changed, this, &WallResInfo::on_Filter);
    connect(latestTableView, &WallResViewEx::editWallInfo, this, &WallResInfo::OnEditWallInfo);
    connect(latestTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &WallResInfo::onViewHeaderClicked);
    connect(latestTableView, &QAbstractItemView::entered, this, &WallResInfo::mouseEnterTableView);
    // Queued, so the reload runs later from this widget's event loop and not inside the service's
    // call to Update.
    connect(this, &WallResInfo::report_event, this, &WallResInfo::OnEventReport, Qt::QueuedConnection);

    LoadWalls();
    // Kept in a member so that the destructor detaches from exactly the groups attached here.
    m_lstGroups = {EVENT_GROUP_WALL, EVENT_GROUP_RES_NUMBER};
    CServiceManager::GetInstance()->AttachServiceEvent(this, m_lstGroups);
}

WallResInfo::~WallResInfo()
{
    // Comes first, so that events stop before the parts that handle them are taken down.
    CServiceManager::GetInstance()->DetachServiceEvent(this, m_lstGroups);
    // The children outlive this body: a keyword box losing its focus while
    // they go must not reach the model deleted here.
    disconnect(oSearchEdit, nullptr, this, nullptr);
    disconnect(latestTableView, nullptr, this, nullptr);
    disconnect(latestTableView->horizontalHeader(), nullptr, this, nullptr);
    // The view lets go of the model before it is deleted, as the view itself lives until the base
    // class destroys its children.
    latestTableView->setModel(nullptr);
    delete m_pModel;
}

void WallResInfo::Update(CEventBean* pData)
{
    // The queued connection stores a copy of the event, so pData need not outlive this call.
    if (pData && wallResReloads(pData->nType))
        emit report_event(*pData);
}

void WallResInfo::OnEventReport(const CEventBean& oEvent)
{
    if (wallResReloads(oEvent.nType))
        LoadWalls();
}

// Between clearing the list and Refresh the model's rows and m_lstWall do not match, so nothing in
// between may return to the event loop. Ticks do not survive a reload.
void WallResInfo::LoadWalls()
{
    m_lstWall.clear();
    m_pModel->ClearChecks();
    std::list<CVideoWallInfo> lstWall;
    const int nRet = CServiceManager::GetInstance()->VideoWallGetList(lstWall);
    if (nRet == 0) {
        for (const CVideoWallInfo& oWall : lstWall)
            m_lstWall.append(oWall);
    }
    // Refreshed after a failed read too, so the table shows no rows instead of old ones that are
    // gone from the list. The message follows once the table is consistent.
    m_pModel->Refresh();
    if (nRet != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
}

// The view's row is used directly as an index into m_lstWall, so that list has to stay in the
// order the rows are shown. A row outside it is ignored.
void WallResInfo::OnEditWallInfo(int row)
{
    if (row < 0 || row >= m_lstWall.size())
        return;
    // Copies: a reload while the dialog is open does not disturb it.
    const CVideoWallInfo oWall = m_lstWall.at(row);
    const QList<CVideoWallInfo> lstWall = m_lstWall;
    ChnlResEdit dlg(ChnlResEdit::kKindWall, this, 0);
    dlg.SetWallInfo(oWall, lstWall);
    dlg.exec();
}

void WallResInfo::on_Filter(QString str)
{
    m_pModel->Filter(str);
}

void WallResInfo::onViewHeaderClicked(int column)
{
    // Pressing the header of the tick column acts on all rows; the other headers do nothing here.
    if (column == WallResModelEx::kColCheck)
        m_pModel->CheckAll();
}

void WallResInfo::mouseEnterTableView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}
