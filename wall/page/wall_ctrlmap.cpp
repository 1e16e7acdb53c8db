/*
 * Lists the background picture records in a table, shows one thumbnail beside it and sends the
 * operator's actions on as signals. SetBaseMapList stores the records and rebuilds the rows in the
 * same order, so row n stands for entry n; the preview and the double click rely on this. The
 * button slots take another path: GetSenderRowId goes from the button to its row and to the id in
 * column 0, and FindBaseMap goes from the id to the record. No slot changes a record, so a new
 * state appears with the next SetBaseMapList.
 */
#include "wall/page/wall_ctrlmap.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/core/picturegate.h"
#include "wall/canvas/wall_scene.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Used twice in ShowPreview: as a size handed to the decoder and as the exact size the picture is
// stretched to.
const QSize kZoomSize(174, 120);

// Both places of %1 get the same icon name, so "disable" uses disable_normal.png and
// disable_active.png. The toggle is styled here because its icon depends on the record; the edit
// and delete buttons just get object names for a style sheet to match.
QString ToggleStyle(const char* pszIcon)
{
    return QStringLiteral("QPushButton{min-width:24px;max-width:24px;min-height:24px;max-height:24px;"
                          "background-image:url(:/pic/button/%1_normal.png);background-position:center;"
                          "background-repeat:no-repeat;border:none;}"
                          "QPushButton:hover{background-color:#5498E6;"
                          "background-image:url(:/pic/button/%1_active.png);}"
                          "QPushButton:pressed{background-color:#3C7DC7;}")
        .arg(QLatin1String(pszIcon));
}

} // namespace

WallMapDelegate::WallMapDelegate(QObject* parent)
    : NoFocusDelegate(parent)
{
}

void WallMapDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The option comes in as const, so the changes below are made on a copy.
    QStyleOptionViewItem oOption(option);
    // Without the focus state the style draws no focus rectangle around the current cell.
    oOption.state &= ~QStyle::State_HasFocus;
    // An item with a foreground colour of its own keeps that colour when its row is selected;
    // without this the palette's highlighted text colour would replace it.
    const QVariant varColor = index.data(Qt::ForegroundRole);
    if (varColor.isValid())
        oOption.palette.setColor(QPalette::All, QPalette::HighlightedText, varColor.value<QColor>());
    // The painter is shared by the cells that follow, so the pen is put back once the separator
    // line is drawn.
    const QPen oPen = painter->pen();
    painter->setPen(QColor(QStringLiteral("#3E3E3E")));
    painter->drawLine(oOption.rect.bottomLeft(), oOption.rect.bottomRight());
    painter->setPen(oPen);
    // The qualified call goes straight to QStyledItemDelegate and passes over any paint of the
    // nearer base class.
    QStyledItemDelegate::paint(painter, oOption, index);
}

WallCtrlMap::WallCtrlMap(QWidget* parent)
    : QWidget(parent)
{
    // Registering the type by name lets the signals that carry a whole record be delivered through
    // queued connections too.
    qRegisterMetaType<CVideoWallBaseMapStatus>("CVideoWallBaseMapStatus");
    setObjectName(QStringLiteral("WallCtrlMap"));
    resize(690, 325);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Mapframe"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* verticalLayout_4 = new QVBoxLayout(frame);
    verticalLayout_4->setSpacing(0);
    verticalLayout_4->setContentsMargins(0, 0, 0, 0);
    auto* frame_3 = new QFrame(frame);
    frame_3->setObjectName(QStringLiteral("Ledframe1"));
    frame_3->setFrameShape(QFrame::StyledPanel);
    auto* verticalLayout_3 = new QVBoxLayout(frame_3);
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    auto* horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setSpacing(0);
    auto* label = new QLabel(tr("Background Image"), frame_3);
    label->setObjectName(QStringLiteral("Ledlabel"));
    label->setBaseSize(0, 35);
    m_pBtnAdd = new QPushButton(frame_3);
    m_pBtnAdd->setObjectName(QStringLiteral("LEDadd"));
    m_pBtnAdd->setToolTip(tr("Add"));
    horizontalLayout_2->addWidget(label);
    horizontalLayout_2->addWidget(m_pBtnAdd);
    horizontalLayout_2->addStretch();
    verticalLayout_3->addLayout(horizontalLayout_2);
    verticalLayout_4->addWidget(frame_3);

    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(0);
    m_pTable = new QTableWidget(frame);
    m_pTable->setObjectName(QStringLiteral("WallMAPTableWidget"));
    auto* frame_4 = new QFrame(frame);
    frame_4->setObjectName(QStringLiteral("frame_4"));
    frame_4->setFrameShape(QFrame::StyledPanel);
    auto* verticalLayout_2 = new QVBoxLayout(frame_4);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    auto* horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setSpacing(6);
    m_pLabZoom = new QLabel(frame_4);
    m_pLabZoom->setObjectName(QStringLiteral("labzoom"));
    horizontalLayout_3->addWidget(m_pLabZoom, 1);
    horizontalLayout_3->addSpacing(60);
    verticalLayout_2->addLayout(horizontalLayout_3);
    horizontalLayout->addWidget(m_pTable, 1);
    horizontalLayout->addWidget(frame_4, 1);
    verticalLayout_4->addLayout(horizontalLayout);
    verticalLayout->addWidget(frame);
    connect(m_pBtnAdd, &QPushButton::clicked, this, &WallCtrlMap::sig_AddBaseMap);

    m_pTable->setColumnCount(2);
    m_pTable->setColumnWidth(0, 400);
    m_pTable->setColumnWidth(1, 150);
    // The row buttons stay in view however narrow the panel is.
    m_pTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_pTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    // This width replaces the 150 set above, and the 400 of column 0 gives way to the stretch
    // mode. Three buttons of 24 pixels need 72, which leaves 28 for the gaps between them.
    m_pTable->setColumnWidth(1, 100);
    m_pTable->verticalHeader()->hide();
    m_pTable->horizontalHeader()->setVisible(false);
    m_pTable->horizontalHeader()->setHighlightSections(false);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->setShowGrid(false);
    m_pTable->setMouseTracking(true);
    // A click selects the whole row. Only column 0 holds an item, so selectedItems() returns one
    // entry per selected row.
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view does not take ownership of its delegate, so the table is passed as the parent that
    // deletes it.
    m_pTable->setItemDelegate(new WallMapDelegate(m_pTable));
    m_pTable->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    m_pTable->setStyleSheet(QStringLiteral(
        "QHeaderView::section{background-color:#3E3E3E;color:#FFFFFF;border-bottom:1px solid #555555;"
        "border-right:1px solid #555555;}"
        "QTableWidget{background-color:#353535;gridline-color:#3E3E3E;color:#FFFFFF;border:none;"
        "border-left:1px solid #000000;}"
        "QTableWidget QWidget{background-color:#353535;}"));
    // The slot hangs on cellClicked, so the preview changes when the click is completed, not when
    // the button goes down. Moving the selection by keyboard does not change it.
    connect(m_pTable, &QTableWidget::cellClicked, this, &WallCtrlMap::OnCellPressed);
    connect(m_pTable, &QTableWidget::cellDoubleClicked, this, &WallCtrlMap::OnCellDoubleClicked);
}

WallCtrlMap::~WallCtrlMap() = default;

void WallCtrlMap::SetBaseMapList(const QList<CVideoWallBaseMapStatus>& lstBaseMap)
{
    // The picture shown may not be in the new list, so the preview is emptied until a row is
    // clicked again.
    m_pLabZoom->clear();
    m_lstBaseMap = lstBaseMap;
    FillTable();
}

void WallCtrlMap::FillTable()
{
    m_pTable->clearContents();
    // This also removes the old cell widgets, so a button can't outlive the record it was made
    // for.
    m_pTable->setRowCount(0);
    for (int i = 0; i < m_lstBaseMap.size(); ++i) {
        m_pTable->setRowCount(i + 1);
        AddRow(i, m_lstBaseMap.at(i));
    }
}

void WallCtrlMap::AddRow(int nRow, const CVideoWallBaseMapStatus& oBaseMap)
{
    QString strName = oBaseMap.strName;
    // Only the shown text is changed. The record keeps its name as it came, and that is the name
    // the delete question and the signals use.
    strName.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    auto* pItem = new QTableWidgetItem(strName);
    pItem->setToolTip(strName);
    pItem->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The id that GetSelectedId and GetSenderRowId return; both expect it in column 0 under this
    // role.
    pItem->setData(Qt::UserRole, qint64(oBaseMap.lId));
    m_pTable->setItem(nRow, 0, pItem);

    auto* pCell = new QWidget(m_pTable);
    auto* pLayout = new QHBoxLayout(pCell);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setAlignment(Qt::AlignCenter);
    auto* pEnable = new QPushButton(pCell);
    // Any value other than 0 counts as enabled here, and OnClickEnable tests in the same way, so
    // the icon and the request sent agree.
    const bool bEnabled = oBaseMap.nEnable != 0;
    pEnable->setStyleSheet(ToggleStyle(bEnabled ? "disable" : "enable"));
    pEnable->setToolTip(bEnabled ? tr("Disable") : tr("Enable"));
    auto* pEdit = new QPushButton(pCell);
    pEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    pEdit->setToolTip(tr("Edit"));
    auto* pDelete = new QPushButton(pCell);
    pDelete->setObjectName(QStringLiteral("ScenebtnDel"));
    pDelete->setToolTip(tr("Delete"));
    // The order in this list is the layout order, and RowButton counts by it. Moving a button here
    // changes what its index means.
    for (QPushButton* pBtn : {pEnable, pEdit, pDelete}) {
        pBtn->setFixedSize(24, 24);
        pLayout->addWidget(pBtn);
    }
    connect(pEnable, &QPushButton::clicked, this, &WallCtrlMap::OnClickEnable);
    connect(pEdit, &QPushButton::clicked, this, &WallCtrlMap::OnClickEdit);
    connect(pDelete, &QPushButton::clicked, this, &WallCtrlMap::OnClickDelete);
    m_pTable->setCellWidget(nRow, 1, pCell);
}

// Finds a button by its place in the cell's layout. RowButton(0, 2) is the delete button of the
// first row; index 3 gives null because the layout holds three entries. A row without a cell
// widget gives null as well.
QPushButton* WallCtrlMap::RowButton(int nRow, int nButton) const
{
    QWidget* pCell = m_pTable->cellWidget(nRow, 1);
    if (!pCell || !pCell->layout() || nButton < 0 || nButton >= pCell->layout()->count())
        return nullptr;
    return qobject_cast<QPushButton*>(pCell->layout()->itemAt(nButton)->widget());
}

qint64 WallCtrlMap::GetSelectedId() const
{
    const QList<QTableWidgetItem*> lstSel = m_pTable->selectedItems();
    if (lstSel.isEmpty())
        return -1;
    const QTableWidgetItem* pItem = m_pTable->item(lstSel.first()->row(), 0);
    return pItem ? pItem->data(Qt::UserRole).toLongLong() : -1;
}

// More than a lookup: it also selects the row and shows its thumbnail. A click on a button inside
// a cell widget does not reach the table as a cell click, so neither would happen by itself. It
// must run in a slot started by the button, since it depends on sender().
qint64 WallCtrlMap::GetSenderRowId()
{
    auto* pBtn = qobject_cast<QPushButton*>(sender());
    QWidget* pCell = pBtn ? pBtn->parentWidget() : nullptr;
    if (!pCell)
        return -1;
    // The row whose cell widget holds the button.
    int nRow = -1;
    for (int i = 0; i < m_pTable->rowCount(); ++i) {
        // The cell widgets are compared by pointer, so scrolling and row heights play no part.
        if (m_pTable->cellWidget(i, 1) == pCell) {
            nRow = i;
            break;
        }
    }
    if (nRow < 0)
        return -1;
    m_pTable->selectRow(nRow);
    ShowPreview(nRow);
    const QTableWidgetItem* pItem = m_pTable->item(nRow, 0);
    return pItem ? pItem->data(Qt::UserRole).toLongLong() : -1;
}

void WallCtrlMap::ShowPreview(int nRow)
{
    // The row indexes the record list directly, so it is checked against that list and not against
    // the table.
    if (nRow < 0 || nRow >= m_lstBaseMap.size())
        return;
    // The right side of the test runs only when decoding gave nothing. If the placeholder can't be
    // loaded either, the image is still null and the grey one below takes its place.
    QImage oImage = CPictureGate::Decode(m_lstBaseMap.at(nRow).oThumbData, kZoomSize, CPictureGate::LargestWall());
    if (oImage.isNull() && !oImage.load(QStringLiteral(":/pic/bigbtn/no_facepic.png"))) {
        // Without the placeholder picture: a plain grey one.
        oImage = QImage(kZoomSize, QImage::Format_RGB32);
        oImage.fill(QColor(QStringLiteral("#555555")));
    }
    // The aspect ratio is ignored on purpose of a fixed frame: a square thumbnail also ends up 174
    // wide and 120 high.
    m_pLabZoom->setPixmap(QPixmap::fromImage(oImage.scaled(kZoomSize, Qt::IgnoreAspectRatio)));
}

// The pointer leads into m_lstBaseMap and is good only until SetBaseMapList replaces the list, so
// it must not be kept.
const CVideoWallBaseMapStatus* WallCtrlMap::FindBaseMap(qint64 lId) const
{
    for (const CVideoWallBaseMapStatus& oBaseMap : m_lstBaseMap) {
        if (oBaseMap.lId == lId)
            return &oBaseMap;
    }
    return nullptr;
}

void WallCtrlMap::OnClickEnable()
{
    const qint64 lId = GetSenderRowId();
    const CVideoWallBaseMapStatus* pBaseMap = lId == -1 ? nullptr : FindBaseMap(lId);
    if (!pBaseMap)
        return;
    // The new state is worked out before any signal goes out, because a receiver may replace the
    // list and with it the record behind pBaseMap.
    const bool bEnable = pBaseMap->nEnable == 0;
    if (bEnable) {
        // The wall shows one picture: the one shown so far is disabled first.
        for (const CVideoWallBaseMapStatus& oOther : qAsConst(m_lstBaseMap)) {
            // With A on and B off, a click on B sends (A, false) and then (B, true); a click on A
            // sends just (A, false). The loop is left right after the signal, so it does not go on
            // over a list that a receiver may have changed.
            if (oOther.lId != lId && oOther.nEnable != 0) {
                emit sig_EnableBaseMap(oOther.lId, false);
                break;
            }
        }
    }
    emit sig_EnableBaseMap(lId, bEnable);
}

void WallCtrlMap::OnClickEdit()
{
    const qint64 lId = GetSenderRowId();
    if (lId == -1) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please select an image.")));
        return;
    }
    // The signal carries the record by value, so a receiver does not depend on the list kept here.
    if (const CVideoWallBaseMapStatus* pBaseMap = FindBaseMap(lId))
        emit sig_EditBaseMap(*pBaseMap);
}

void WallCtrlMap::OnClickDelete()
{
    // The row of the pressed button, whatever row was selected before.
    const qint64 lId = GetSenderRowId();
    if (lId == -1) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please select an image.")));
        return;
    }
    const CVideoWallBaseMapStatus* pBaseMap = FindBaseMap(lId);
    // The name is copied out before the question is asked, so nothing after it needs the pointer.
    const QString strName = pBaseMap ? pBaseMap->strName : QString();
    // Any answer other than 1 leaves the picture alone.
    if (WallScene::AskYesNo(tr("Delete the background image \"%1\"?").arg(strName)) != 1)
        return;
    emit sig_DeleteBaseMap(lId);
    // GetSenderRowId put this picture's thumbnail into the preview, so it is taken away again. The
    // row itself stays until a new list arrives.
    m_pLabZoom->clear();
}

void WallCtrlMap::OnCellPressed(int nRow, int nColumn)
{
    Q_UNUSED(nColumn);
    ShowPreview(nRow);
}

void WallCtrlMap::OnCellDoubleClicked(int nRow, int nColumn)
{
    // A double click in either column sends the record of that row; the range check keeps the row
    // inside the list.
    Q_UNUSED(nColumn);
    if (nRow >= 0 && nRow < m_lstBaseMap.size())
        emit sig_ChangBaseMapName(m_lstBaseMap.at(nRow));
}
