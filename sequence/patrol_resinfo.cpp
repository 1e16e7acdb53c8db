/*
 * Keeps one list of sequences and shows it as a table with ticks, a filter and an edit icon per
 * row. The tab owns the list and the model reads it by pointer, so a model row is also the index
 * into the list. RefreshList fills the list at construction and after each relevant event; Update
 * only emits a queued signal, so the reload runs later from the tab's event loop. A press on the
 * icon travels from the view as a row number to the tab, which hands that sequence to the editor.
 */
#include "patrol_resinfo.h"

#include "favourites/chnlres_edit.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Offset of the edit icon from the left edge of its cell. The delegate draws with it and
// HitEditIcon tests with it, so the clickable area follows the picture only while both use this
// value.
const int kResIconLeft = 100;
const int kResIconSize = 16;

PatrolResInfo::EditRunner s_pfnResEditRunner = nullptr;

int resInfoRunEditor(const CPatrolBean& oPatrol, const QList<CPatrolBean>& lstAll, QWidget* parent)
{
    if (s_pfnResEditRunner)
        return s_pfnResEditRunner(oPatrol, lstAll, parent);
    ChnlResEdit dlg(ChnlResEdit::kKindPatrol, parent, 0);
    dlg.SetPatrolInfo(oPatrol, lstAll);
    return dlg.exec();
}

} // namespace

// ---- model -------------------------------------------------------------------------

PatrolResModelEx::PatrolResModelEx(QAbstractItemView* pView, QList<CPatrolBean>* pList, QObject* parent)
    : ModelEx(pView, parent), m_pListPatrol(pList)
{
    // The order of the headers fixes the column numbers used in data, setData, the view and the
    // delegate: 0 tick, 1 number, 2 name, 3 edit icon.
    m_lstHeader << QStringLiteral("√") << tr("ID") << tr("Sequence Resource") << tr("Operation");
    // Numbers sort as numbers: 9 before 10.
    SetNumberColumn(1);
    connect(this, &ModelEx::changePos, this, &PatrolResModelEx::OnChangePos);
}

int PatrolResModelEx::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invalid root index has rows, and a cell has no children.
    return parent.isValid() ? 0 : m_pListPatrol->size();
}

int PatrolResModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant PatrolResModelEx::data(const QModelIndex& index, int role) const
{
    // RefreshList empties the list before the model is refreshed, so an index made earlier can lie
    // past the end.
    if (!index.isValid() || index.row() >= m_pListPatrol->size())
        return QVariant();
    const CPatrolBean& p = m_pListPatrol->at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 1:
            return p.nResId;
        case 2:
            return QString::fromStdString(p.strName);
        default:
            return QString();
        }
    }
    if (role == Qt::CheckStateRole) {
        // Ticks are kept by the low 32 bits of lId, not by row, so they stay with their sequence
        // when rows are swapped. setData and ToggleCheckAll must cut the id in the same way, or a
        // tick would not be found here.
        if (index.column() == 0)
            return m_listCheckedId.contains(int(p.lId & 0xffffffff)) ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    }
    // Tells the delegate to draw the edit icon in this cell.
    if (role == Qt::UserRole && index.column() == 3)
        return true;
    return ModelEx::data(index, role);
}

bool PatrolResModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_pListPatrol->size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const int nId = int(m_pListPatrol->at(index.row()).lId & 0xffffffff);
        const int nState = value.toInt();
        // A partially checked state is ignored. The contains test keeps an id in the list once, so
        // a single removeOne is enough to untick it.
        if (nState == Qt::Unchecked || nState == Qt::Checked) {
            if (nState == Qt::Unchecked)
                m_listCheckedId.removeOne(nId);
            else if (!m_listCheckedId.contains(nId))
                m_listCheckedId.append(nId);
            emit dataChanged(index, index);
        }
    }
    return true;
}

// Collects the ids of the rows not hidden in the table and compares them with the ticks. With rows
// A, B and C, where C is hidden and only A is ticked, the first call ticks A and B and the second
// clears both. A tick on a hidden row is dropped in either case, because the list is cleared
// first. With no shown row the result is an empty list.
void PatrolResModelEx::ToggleCheckAll()
{
    auto* pTable = qobject_cast<QTableView*>(m_pView.data());
    QList<int> lstShown;
    for (int i = 0; i < m_pListPatrol->size(); ++i) {
        if (!pTable || !pTable->isRowHidden(i))
            lstShown.append(int(m_pListPatrol->at(i).lId & 0xffffffff));
    }
    bool bAllShownChecked = !lstShown.isEmpty();
    for (int nId : lstShown)
        bAllShownChecked = bAllShownChecked && m_listCheckedId.contains(nId);
    m_listCheckedId.clear();
    if (!bAllShownChecked)
        m_listCheckedId = lstShown;
    Refresh();
}

// Carries a swap of two rows over to the shared list, so that row and list index stay the same.
// Positions outside the list are ignored.
void PatrolResModelEx::OnChangePos(int a, int b)
{
    if (a >= 0 && b >= 0 && a < m_pListPatrol->size() && b < m_pListPatrol->size())
        m_pListPatrol->swapItemsAt(a, b);
}

// ---- view --------------------------------------------------------------------------

PatrolResViewEx::PatrolResViewEx(QWidget* parent) : TableViewEx(parent)
{
    // Without tracking, move events arrive only while a button is held, and neither the hand
    // cursor nor the entered signal used for the hover row would follow the mouse.
    setMouseTracking(true);
}

bool PatrolResViewEx::HitEditIcon(const QPoint& pos, int* pRow) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid() || index.column() != 3)
        return false;
    // The icon's area of this very row, wherever the row was painted last.
    const QRect rc = visualRect(index);
    // The bounds are exclusive: in a cell starting at x = 300 the icon answers from 401 to 415.
    // Vertically nearly the full cell height counts, not just the 16 pixels of the picture.
    const bool bHit = pos.x() > rc.left() + kResIconLeft && pos.x() < rc.left() + kResIconLeft + kResIconSize
                      && pos.y() > rc.top() && pos.y() < rc.bottom();
    if (bHit && pRow)
        *pRow = index.row();
    return bHit;
}

void PatrolResViewEx::mousePressEvent(QMouseEvent* event)
{
    // The base class handles the press first, because the signal may open a modal editor and
    // return only after it is closed.
    TableViewEx::mousePressEvent(event);
    int nRow = -1;
    if (event->button() == Qt::LeftButton && HitEditIcon(event->pos(), &nRow))
        emit editPatrolInfo(nRow);
}

void PatrolResViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && index.column() == 3) {
        setCursor(HitEditIcon(event->pos(), nullptr) ? Qt::PointingHandCursor : Qt::ArrowCursor);
        viewport()->update(visualRect(index));
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

// ---- delegate ----------------------------------------------------------------------

PatrolResDelegate::PatrolResDelegate(PatrolResViewEx* /*pView*/, QList<CPatrolBean>* /*pList*/, QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void PatrolResDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    // A selected row is painted with the highlighted text colour; setting it to the cell's own
    // foreground keeps the text colour unchanged by selection.
    opt.palette.setColor(QPalette::HighlightedText, index.data(Qt::ForegroundRole).value<QColor>());
    QStyledItemDelegate::paint(painter, opt, index);
    // The separator line comes after the base painting, which would otherwise cover it. The
    // painter is shared with the other cells, so its pen is put back.
    const QPen oldPen = painter->pen();
    painter->setPen(QColor(0x2F, 0x36, 0x3C));
    painter->drawLine(opt.rect.bottomLeft(), opt.rect.bottomRight());
    painter->setPen(oldPen);
    if (index.column() == 3 && index.data(Qt::UserRole).toBool()) {
        // Centred vertically: in a cell 36 pixels high the icon starts (36 - 16) / 2 = 10 pixels
        // below the top.
        painter->drawPixmap(opt.rect.left() + kResIconLeft, opt.rect.top() + (opt.rect.height() - kResIconSize) / 2,
                            QPixmap(QStringLiteral(":/pic/button/edit_normal.png")));
    }
}

// ---- tab ---------------------------------------------------------------------------

PatrolResInfo::PatrolResInfo(QWidget* parent) : QWidget(parent)
{
    // 1. The form.
    setObjectName(QStringLiteral("PatrolResInfo"));
    resize(1008, 560);
    auto* pLayout = new QVBoxLayout(this);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("frame"));
    pFrame->setFrameShape(QFrame::StyledPanel);
    pFrame->setFrameShadow(QFrame::Raised);
    auto* pFrameLayout = new QVBoxLayout(pFrame);
    pFrameLayout->setContentsMargins(0, 0, 0, 0);
    auto* pRow = new QHBoxLayout;
    pRow->addStretch();
    oSearchEdit = new SearchEdit(pFrame);
    oSearchEdit->setObjectName(QStringLiteral("oSearchEdit"));
    oSearchEdit->setMinimumWidth(280);
    pRow->addWidget(oSearchEdit);
    pFrameLayout->addLayout(pRow);
    pLayout->addWidget(pFrame);
    latestTableView = new PatrolResViewEx(this);
    latestTableView->setObjectName(QStringLiteral("latestTableView"));
    latestTableView->setFrameShape(QFrame::NoFrame);
    latestTableView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pLayout->addWidget(latestTableView);

    // 2.
    m_pModel = new PatrolResModelEx(latestTableView, &m_listPatrol, nullptr);
    // The model must be set before the widths and resize modes below, since the header has no
    // sections without it. The model gets no parent, so the destructor deletes it.
    latestTableView->setModel(m_pModel);
    latestTableView->setItemDelegate(new PatrolResDelegate(latestTableView, &m_listPatrol, this));
    latestTableView->SetCheckable(true);
    // 3.
    const int aWidths[] = {20, 100, 100, 200};
    // Columns 1 to 3 are switched to stretch further down, so of these widths only the 20 pixels
    // of the tick column last.
    for (int i = 0; i < 4; ++i)
        latestTableView->setColumnWidth(i, aWidths[i]);
    m_pModel->sort(1, Qt::AscendingOrder);
    for (int i = 1; i <= 3; ++i)
        latestTableView->horizontalHeader()->setSectionResizeMode(i, QHeaderView::Stretch);
    latestTableView->verticalHeader()->setDefaultSectionSize(36);
    // 4.
    connect(oSearchEdit, &SearchEdit::input_changed, this, &PatrolResInfo::on_Filter);
    connect(latestTableView, &PatrolResViewEx::editPatrolInfo, this, &PatrolResInfo::OnEditPatrolInfo);
    connect(latestTableView->horizontalHeader(), &QHeaderView::sectionPressed, this, &PatrolResInfo::onViewHeaderClicked);
    connect(latestTableView, &QAbstractItemView::entered, this, &PatrolResInfo::mouseEnterTableView);
    // Queued, so the event is copied and handled from the tab's event loop instead of inside the
    // service's call to Update.
    connect(this, &PatrolResInfo::report_event, this, &PatrolResInfo::OnEventReport, Qt::QueuedConnection);
    // 5., 6.
    RefreshList();
    // Kept as a member because the destructor detaches with the same groups.
    m_listEventGroup = {EVENT_GROUP_SEQUENCE, EVENT_GROUP_RES_NUMBER};
    CServiceManager::GetInstance()->AttachServiceEvent(this, m_listEventGroup);
}

PatrolResInfo::~PatrolResInfo()
{
    // Detaching comes first, while the tab is still whole. The view is a child widget and outlives
    // this body, so it has to let go of the model before the model is deleted.
    CServiceManager::GetInstance()->DetachServiceEvent(this, m_listEventGroup);
    latestTableView->setModel(nullptr);
    delete m_pModel;
}

void PatrolResInfo::SetEditRunner(EditRunner pfnRun)
{
    s_pfnResEditRunner = pfnRun;
}

void PatrolResInfo::Update(CEventBean* pEvent)
{
    // Events of other types are dropped here and cause no queued call.
    if (pEvent && (pEvent->nType == EVENT_SEQUENCES_CHANGED || pEvent->nType == EVENT_SEQUENCE_NUMBERS_CHANGED))
        emit report_event(*pEvent);
}

void PatrolResInfo::OnEventReport(const CEventBean& oEvent)
{
    if (oEvent.nType == EVENT_SEQUENCES_CHANGED || oEvent.nType == EVENT_SEQUENCE_NUMBERS_CHANGED)
        RefreshList();
}

void PatrolResInfo::RefreshList()
{
    // Emptied before the query, so after a failure the table is blank rather than outdated, and
    // the error text is shown once the model has been refreshed.
    m_listPatrol.clear();
    std::list<CPatrolBean> lst;
    const int nRet = CServiceManager::GetInstance()->PatrolQueryElement(lst, 1);
    if (nRet == 0) {
        for (const CPatrolBean& p : lst)
            m_listPatrol.append(p);
    }
    // A reload drops all ticks, so no id of a sequence that has since gone stays checked.
    m_pModel->m_listCheckedId.clear();
    m_pModel->Refresh();
    if (nRet != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
}

void PatrolResInfo::OnEditPatrolInfo(int nRow)
{
    if (nRow < 0 || nRow >= m_listPatrol.size())
        return;
    // The editor's result is not used; the table changes when an event leads to RefreshList.
    resInfoRunEditor(m_listPatrol[nRow], m_listPatrol, this);
}

void PatrolResInfo::on_Filter(QString str)
{
    m_pModel->Filter(str);
}

void PatrolResInfo::onViewHeaderClicked(int nColumn)
{
    if (nColumn == 0)
        m_pModel->ToggleCheckAll();
}

void PatrolResInfo::mouseEnterTableView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}
