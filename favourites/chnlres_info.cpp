/*
 * Shows the numbered channel streams in a table and lets the user add, delete, search and edit
 * them. The widget owns the entry list, while the model reads and reorders that same list through
 * a pointer and keeps check marks by nIndex and names by channel id beside it, so a change to the
 * list has to be followed by a model refresh. Service events come in through Update, are queued to
 * the widget and lead, after a delay that restarts with each event, to a full reload. The view
 * turns a press on the painted icon into an edit request; the edit dialog saves by itself, and the
 * row here changes only through a reload.
 */
#include "favourites/chnlres_info.h"

#include "favourites/chnlres_dlg.h"
#include "favourites/chnlres_edit.h"
#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "trees/searchedit.h"

#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char kChnlResEditIcon[] = ":/pic/button/edit_normal.png";

} // namespace

// ---- model ------------------------------------------------------------------------

ChnlResModelEx::ChnlResModelEx(QAbstractItemView* pView, QList<CChnlOrderInfo>* pEntries, QObject* parent)
    : ModelEx(pView, parent), m_pEntries(pEntries)
{
    InitHeader();
    connect(this, &ModelEx::changePos, this, &ChnlResModelEx::OnChangePos);
}

void ChnlResModelEx::InitHeader()
{
    // The order and number of these titles must agree with columnCount, with the column numbers
    // used in data, the view and the delegate, and with the widths set in ChnlResInfo.
    m_lstHeader = QStringList{QStringLiteral("\u221a"), tr("ID"), tr("Signal Source"), tr("Stream Type"), tr("Operation")};
}

int ChnlResModelEx::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_pEntries ? 0 : m_pEntries->size();
}

int ChnlResModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

// Asks the service once per distinct channel, so two streams of one channel share a lookup. A
// failed lookup is stored as an empty name, which keeps data from asking again at each repaint.
// Run it whenever entries were added or replaced.
void ChnlResModelEx::LoadNames()
{
    m_mapName.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    for (const CChnlOrderInfo& oEntry : qAsConst(*m_pEntries)) {
        if (m_mapName.contains(oEntry.nChnId))
            continue;
        CChannelBean oChn;
        m_mapName.insert(oEntry.nChnId,
                         pSvc->GetChnInfo(oEntry.nChnId, oChn) == 0 ? QString::fromStdString(oChn.strName) : QString());
    }
}

QVariant ChnlResModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pEntries || index.row() >= m_pEntries->size())
        return QVariant();
    const CChnlOrderInfo& oEntry = m_pEntries->at(index.row());
    switch (role) {
    case Qt::CheckStateRole:
        // Marks are looked up by nIndex and not by row, so they stay with their entry when sorting
        // moves it.
        if (index.column() == 0)
            return int(m_setChecked.contains(oEntry.nIndex) ? Qt::Checked : Qt::Unchecked);
        return QVariant();
    case Qt::UserRole:
        return index.column() == 4 ? QVariant(true) : QVariant();
    case Qt::DisplayRole:
        switch (index.column()) {
        case 1: return QString::number(oEntry.nResId);
        case 2: {
            // A cached name is shown, a cached empty name gives a blank cell, and a channel
            // missing from the cache is read from the service on the spot.
            const auto it = m_mapName.constFind(oEntry.nChnId);
            if (it != m_mapName.constEnd())
                return it.value().isEmpty() ? QVariant() : QVariant(it.value());
            CChannelBean oChn;
            if (CServiceManager::GetInstance()->GetChnInfo(oEntry.nChnId, oChn) != 0)
                return QVariant();
            return QString::fromStdString(oChn.strName);
        }
        case 3: return ChnlResInfo::StreamTypeName(oEntry.nStream);
        default: return QVariant();
        }
    case Qt::TextAlignmentRole:
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    default:
        return ModelEx::data(index, role);
    }
}

bool ChnlResModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_pEntries || index.row() >= m_pEntries->size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const int nKey = m_pEntries->at(index.row()).nIndex;
        // Any other value, such as a partial check, leaves the mark as it was.
        if (value.toInt() == Qt::Checked)
            m_setChecked.insert(nKey);
        else if (value.toInt() == Qt::Unchecked)
            m_setChecked.remove(nKey);
        emit dataChanged(index, index, {Qt::CheckStateRole});
    }
    return true;
}

// Marks everything unless everything is marked already, in which case it clears. With 5 visible
// entries and 2 marked, the first call marks all 5 and the next leaves none. The decision has to
// be taken before the marks are cleared.
void ChnlResModelEx::ToggleCheckAll()
{
    const bool bAllChecked = !m_pEntries->isEmpty() && m_setChecked.size() == m_pEntries->size();
    m_setChecked.clear();
    if (!bAllChecked) {
        const auto* pTable = qobject_cast<const QTableView*>(GetView());
        for (int nRow = 0; nRow < m_pEntries->size(); ++nRow) {
            // Hidden rows are passed over, so that under a filter only the displayed entries get
            // marked. If the view is no table, every row is taken.
            if (!pTable || !pTable->isRowHidden(nRow))
                m_setChecked.insert(m_pEntries->at(nRow).nIndex);
        }
    }
    Refresh();
}

// Returns copies in the current row order. Marks alone decide, so a marked entry is included even
// while its row is hidden.
QList<CChnlOrderInfo> ChnlResModelEx::CheckedEntries() const
{
    QList<CChnlOrderInfo> lst;
    for (const CChnlOrderInfo& oEntry : qAsConst(*m_pEntries)) {
        if (m_setChecked.contains(oEntry.nIndex))
            lst << oEntry;
    }
    return lst;
}

// Swaps the entries in the shared list itself. Row numbers therefore stay valid as positions in
// m_lstEntry, which OnEditChnlInfo relies on. Positions outside the list are ignored.
void ChnlResModelEx::OnChangePos(int nRow1, int nRow2)
{
    if (nRow1 >= 0 && nRow2 >= 0 && nRow1 < m_pEntries->size() && nRow2 < m_pEntries->size())
        m_pEntries->swapItemsAt(nRow1, nRow2);
}

// ---- view -------------------------------------------------------------------------

ChnlResViewEx::ChnlResViewEx(QWidget* parent) : TableViewEx(parent) {}

// The icon is only painted, so a hit is worked out from the same offset and size that the delegate
// draws with. Horizontally the edges are excluded: with a cell starting at 700, an offset of 10
// and a size of 16, x from 711 to 725 counts. Vertically nearly the whole cell height counts, not
// just the icon. Returns -1 for a miss.
int ChnlResViewEx::EditButtonRowAt(const QPoint& pos) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid() || index.column() != 4)
        return -1;
    const QRect rc = visualRect(index);
    const int nLeft = rc.left() + ChnlResInfo::kEditIconOffset;
    const bool bInside = pos.x() > nLeft && pos.x() < nLeft + ChnlResInfo::kEditIconSize && pos.y() > rc.top()
                         && pos.y() < rc.bottom();
    return bInside ? index.row() : -1;
}

void ChnlResViewEx::mousePressEvent(QMouseEvent* event)
{
    // The base class handles the press first, because the signal below opens a modal dialog and
    // returns only once that is closed.
    TableViewEx::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const int nRow = EditButtonRowAt(event->pos());
    if (nRow >= 0)
        emit editChnlInfo(nRow);
}

void ChnlResViewEx::mouseMoveEvent(QMouseEvent* event)
{
    // Calls the handler of QAbstractItemView directly, passing over TableViewEx. It emits entered,
    // which drives the hover row through mouseEnterTableView.
    QAbstractItemView::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    viewport()->setCursor(EditButtonRowAt(event->pos()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// ---- delegate -----------------------------------------------------------------------

void ChnlResDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem oOption(option);
    // Without this flag the style draws no focus frame around the current cell.
    oOption.state &= ~QStyle::State_HasFocus;
    const QVariant vForeground = index.data(Qt::ForegroundRole);
    // Selected cells are drawn with the highlighted text colour, so the model's own colour is put
    // there to remain visible under the selection.
    if (vForeground.canConvert<QBrush>())
        oOption.palette.setBrush(QPalette::HighlightedText, vForeground.value<QBrush>());
    QStyledItemDelegate::paint(painter, oOption, index);
    // The painter is shared by all cells, so the pen changed for the separator line is put back
    // afterwards.
    const QPen oldPen = painter->pen();
    painter->setPen(QColor(0x2f, 0x36, 0x3c));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->setPen(oldPen);
    if (index.column() == 4) {
        // Loaded at the first paint and then kept, since a QPixmap needs the running GUI
        // application.
        static const QPixmap s_icon{QString::fromLatin1(kChnlResEditIcon)};
        painter->drawPixmap(option.rect.left() + ChnlResInfo::kEditIconOffset,
                            option.rect.top() + (option.rect.height() - ChnlResInfo::kEditIconSize) / 2, s_icon);
    }
}

// ---- the list -------------------------------------------------------------------------

ChnlResInfo::ChnlResInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChnlResInfo"));
    resize(838, 628);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    pLayout->setContentsMargins(9, 9, 9, 9);
    auto* pToolFrame = new QFrame(this);
    pToolFrame->setObjectName(QStringLiteral("frame_2"));
    auto* pToolLayout = new QVBoxLayout(pToolFrame);
    pToolLayout->setContentsMargins(0, 0, 0, 0);
    auto* pTools = new QHBoxLayout();
    pTools->setSpacing(15);
    m_pBtnAdd = new QPushButton(tr("Add"), pToolFrame);
    pTools->addWidget(m_pBtnAdd);
    m_pBtnDel = new QPushButton(tr("Delete"), pToolFrame);
    pTools->addWidget(m_pBtnDel);
    pTools->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pSearchEdit = new SearchEdit(pToolFrame);
    m_pSearchEdit->setObjectName(QStringLiteral("oSearchEdit"));
    m_pSearchEdit->setMinimumWidth(280);
    pTools->addWidget(m_pSearchEdit);
    pToolLayout->addLayout(pTools);
    pLayout->addWidget(pToolFrame);
    auto* pTableFrame = new QFrame(this);
    pTableFrame->setObjectName(QStringLiteral("frame"));
    auto* pTableLayout = new QHBoxLayout(pTableFrame);
    pTableLayout->setSpacing(0);
    pTableLayout->setContentsMargins(0, 0, 0, 0);
    m_pView = new ChnlResViewEx(pTableFrame);
    m_pView->setObjectName(QStringLiteral("tableView"));
    m_pView->setFrameShape(QFrame::NoFrame);
    pTableLayout->addWidget(m_pView);
    pLayout->addWidget(pTableFrame, 1);
    m_pBtnAdd->setObjectName(QStringLiteral("btnPublic"));
    m_pBtnDel->setObjectName(QStringLiteral("btnPublic"));

    m_pModel = new ChnlResModelEx(m_pView, &m_lstEntry);
    m_pView->setModel(m_pModel);
    m_pDelegate = new ChnlResDelegate(this);
    m_pView->setItemDelegate(m_pDelegate);
    const int anWidths[] = {20, 150, 300, 300, 300};
    for (int nColumn = 0; nColumn < 5; ++nColumn)
        m_pView->setColumnWidth(nColumn, anWidths[nColumn]);
    m_pView->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    // The last column takes the remaining width, so its 300 from the table above does not last.
    m_pView->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    m_pView->verticalHeader()->setDefaultSectionSize(36);
    m_pView->setSortingEnabled(true);
    m_pView->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    m_pModel->SetNumberColumn(1);
    m_pModel->sort(1, Qt::AscendingOrder);

    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(true);
    UserRights::Guard(m_pBtnAdd, "ChnlResAddElement");
    UserRights::Guard(m_pBtnDel, "ChnlResDeleteElement");
    connect(m_pBtnAdd, &QPushButton::clicked, this, &ChnlResInfo::slotBtnAdd);
    connect(m_pBtnDel, &QPushButton::clicked, this, &ChnlResInfo::slotBtnDel);
    connect(m_pSearchEdit, &SearchEdit::input_changed, this, &ChnlResInfo::on_Filter);
    connect(m_pView, &ChnlResViewEx::editChnlInfo, this, &ChnlResInfo::OnEditChnlInfo);
    connect(m_pView->horizontalHeader(), &QHeaderView::sectionPressed, this, &ChnlResInfo::onViewHeaderClicked);
    connect(m_pView, &QAbstractItemView::entered, this, &ChnlResInfo::mouseEnterTableView);
    // Queued, so that OnEventReport runs in the widget's thread whichever thread calls Update; a
    // QTimer may only be started from its own thread.
    connect(this, &ChnlResInfo::report_event, this, &ChnlResInfo::OnEventReport, Qt::QueuedConnection);
    connect(m_pTimer, &QTimer::timeout, this, &ChnlResInfo::OnReport_Event, Qt::QueuedConnection);

    RefreshList();
    m_lstGroups = {EVENT_GROUP_RES_NUMBER, EVENT_GROUP_DEVICE};
    // Attached last, as an event may come in from here on and needs the timer, model and
    // connections in place. The groups are kept in a member so that the destructor detaches the
    // same ones.
    CServiceManager::GetInstance()->AttachServiceEvent(this, m_lstGroups);
}

ChnlResInfo::~ChnlResInfo()
{
    // Detaching comes first so that no event reaches a widget being taken down. The view then lets
    // go of the model before it is deleted, and the model goes while the list it points to still
    // exists.
    CServiceManager::GetInstance()->DetachServiceEvent(this, m_lstGroups);
    m_pView->setModel(nullptr);
    delete m_pModel;
}

// The reference is to one string shared by all calls and overwritten by the next, so a caller must
// copy the text before asking again; data does so by putting it in a QVariant. Unknown streams
// give an empty text.
const QString& ChnlResInfo::StreamTypeName(int nStream)
{
    static QString s_strName;
    switch (nStream) {
    case 0: s_strName = tr("Main"); break;
    case 1: s_strName = tr("Sub"); break;
    case 2: s_strName = tr("Third"); break;
    default: s_strName.clear(); break;
    }
    return s_strName;
}

void ChnlResInfo::Update(CEventBean* pData)
{
    if (!pData)
        return;
    if (pData->nType == EVENT_CHANNEL_NUMBERS_CHANGED || pData->nType == EVENT_CHANNELS_CHANGED
        || pData->nType == EVENT_DEVICES_CHANGED)
        emit report_event(*pData);
}

void ChnlResInfo::OnEventReport()
{
    // Each event starts the wait anew, so a burst ends in one reload, kReloadDelayMs after its
    // last event.
    m_pTimer->stop();
    m_pTimer->start(kReloadDelayMs);
}

void ChnlResInfo::OnReport_Event()
{
    RefreshList();
}

void ChnlResInfo::RefreshList()
{
    // Emptied before the read, so a failure leaves an empty table next to the notice instead of
    // outdated rows.
    m_lstEntry.clear();
    std::list<CChnlOrderInfo> lstEntry;
    const int nRet = CServiceManager::GetInstance()->ChnlResGetList(lstEntry);
    if (nRet != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
        m_pModel->Refresh();
        return;
    }
    for (const CChnlOrderInfo& oEntry : lstEntry)
        m_lstEntry << oEntry;
    // The marks belong to the replaced entries and must not carry over to new ones. Names are
    // loaded before the refresh so that painting finds them cached.
    m_pModel->ClearChecks();
    m_pModel->LoadNames();
    m_pModel->Refresh();
    // Each reload goes back to ascending IDs, whatever column the user had sorted by.
    m_pView->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    m_pModel->sort(1, Qt::AscendingOrder);
}

void ChnlResInfo::slotBtnAdd()
{
    QList<CChnlOrderInfo> lstPicked;
    {
        // The inner block destroys the dialog before AddPicked talks to the service and possibly
        // shows a notice.
        ChnlResDlg oDlg(this);
        if (oDlg.exec() != QDialog::Accepted)
            return;
        oDlg.GetSelected(lstPicked);
    }
    AddPicked(lstPicked);
}

void ChnlResInfo::AddPicked(const QList<CChnlOrderInfo>& lstPicked)
{
    std::list<CChnlOrderInfo> lstAdd(lstPicked.begin(), lstPicked.end());
    const int nRet = CServiceManager::GetInstance()->ChnlResAddElement(lstAdd);
    if (nRet != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return;
    }
    // Rows are taken from lstAdd as it stands after the service call, not from lstPicked, whose
    // nIndex merely counts the picks from 0. An nIndex already listed is skipped: with 4 and 5
    // known, 5 and 6 add only 6. New rows go to the end without a sort, and existing marks stay.
    QSet<int> setKnown;
    for (const CChnlOrderInfo& oEntry : qAsConst(m_lstEntry))
        setKnown.insert(oEntry.nIndex);
    for (const CChnlOrderInfo& oEntry : lstAdd) {
        if (setKnown.contains(oEntry.nIndex))
            continue;
        setKnown.insert(oEntry.nIndex);
        m_lstEntry << oEntry;
    }
    m_pModel->LoadNames();
    m_pModel->Refresh();
}

void ChnlResInfo::slotBtnDel()
{
    // Copied before the question is asked, so the same entries are deleted from the service and
    // from the list even if a reload clears the marks meanwhile.
    const QList<CChnlOrderInfo> lstChecked = m_pModel->CheckedEntries();
    if (lstChecked.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Please select at least one item.")));
        return;
    }
    if (MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, tr("Are you sure you want to delete it?")) != 1)
        return;
    std::list<CChnlOrderInfo> lstDelete(lstChecked.begin(), lstChecked.end());
    const int nRet = CServiceManager::GetInstance()->ChnlResDeleteElement(lstDelete);
    if (nRet != 0) {
        // Nothing was removed: the list and its marks stay for another try.
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet)));
        return;
    }
    QSet<int> setGone;
    for (const CChnlOrderInfo& oEntry : lstChecked)
        setGone.insert(oEntry.nIndex);
    // Runs backwards because removeAt moves later rows up. Going forwards, removing row 1 would
    // put the old row 2 in its place and the loop would step over it.
    for (int i = m_lstEntry.size() - 1; i >= 0; --i) {
        if (setGone.contains(m_lstEntry.at(i).nIndex))
            m_lstEntry.removeAt(i);
    }
    m_pModel->ClearChecks();
    m_pModel->Refresh();
}

void ChnlResInfo::OnEditChnlInfo(int nRow)
{
    if (nRow < 0 || nRow >= m_lstEntry.size())
        return;
    // A copy and not a reference, since a reload can rebuild m_lstEntry while the dialog's event
    // loop runs. Nothing is written back after exec.
    const CChnlOrderInfo oEntry = m_lstEntry.at(nRow);
    ChnlResEdit oDlg(ChnlResEdit::kKindChannel, this, oEntry.nStream);
    oDlg.SetChnlInfo(oEntry, m_lstEntry);
    oDlg.exec();
}

void ChnlResInfo::on_Filter(QString strKey)
{
    m_pModel->Filter(strKey);
}

void ChnlResInfo::onViewHeaderClicked(int nSection)
{
    // The header of the check column serves as the check-all switch.
    if (nSection == 0)
        m_pModel->ToggleCheckAll();
}

void ChnlResInfo::mouseEnterTableView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.isValid() ? index.row() : -1);
}
