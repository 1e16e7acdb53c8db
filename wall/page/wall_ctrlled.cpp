/*
 * Turns a list of LED records into table rows and turns clicks on the row buttons back into
 * signals that carry an LED id. SetLedList replaces the stored copy and rebuilds the whole table
 * through FillTable and FillRow. FillRow keeps the LED's id in the item of column 0, and
 * SenderLedId reads it back by finding the row under the clicked button. The click slots leave
 * both the copy and the table alone, so a row shows a new state only after the next SetLedList.
 */
#include "wall_ctrlled.h"

#include "wall_leddelegate.h"

#include "wall/canvas/wall_ledpane.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

WallCtrlLed::WallCtrlLed(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WallCtrlLed"));
    resize(491, 233);
    QVBoxLayout* pMain = new QVBoxLayout(this);
    pMain->setSpacing(0);
    pMain->setContentsMargins(0, 0, 0, 0);
    QFrame* pFrame3 = new QFrame(this);
    pFrame3->setObjectName(QStringLiteral("frame_3"));
    pFrame3->setMinimumHeight(40);
    pFrame3->setFrameShape(QFrame::NoFrame);
    pFrame3->setFrameShadow(QFrame::Raised);
    pMain->addWidget(pFrame3);
    QVBoxLayout* pInner = new QVBoxLayout(pFrame3);
    pInner->setSpacing(0);
    pInner->setContentsMargins(0, 0, 0, 0);

    QFrame* pHeader = new QFrame(pFrame3);
    pHeader->setFrameShape(QFrame::NoFrame);
    pHeader->setFrameShadow(QFrame::Raised);
    QHBoxLayout* pHeaderRow = new QHBoxLayout(pHeader);
    pHeaderRow->setSpacing(12);
    pHeaderRow->setContentsMargins(10, 0, 0, 0);
    QLabel* pLabel = new QLabel(tr("Virtual LED"), pHeader);
    m_pBtnAdd = new QPushButton(pHeader);
    m_pBtnAdd->setToolTip(tr("Add Virtual LED"));
    pHeaderRow->addWidget(pLabel);
    pHeaderRow->addWidget(m_pBtnAdd);
    pHeaderRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pInner->addWidget(pHeader);

    QHBoxLayout* pTableRow = new QHBoxLayout;
    m_pTable = new QTableWidget(pFrame3);
    m_pTable->setFrameShape(QFrame::NoFrame);
    pTableRow->addWidget(m_pTable);
    pInner->addLayout(pTableRow);

    m_pBtnAdd->setObjectName(QStringLiteral("LEDadd"));
    pHeader->setObjectName(QStringLiteral("Ledframe1"));
    pLabel->setObjectName(QStringLiteral("Ledlabel"));
    m_pTable->setObjectName(QStringLiteral("WallLEDTableWidget"));
    m_pTable->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));

    m_pTable->setColumnCount(2);
    m_pTable->setColumnWidth(0, 400);
    m_pTable->setColumnWidth(1, 150);
    // The last column takes whatever width is left beside column 0, so the 150 set above is only a
    // starting value.
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->horizontalHeader()->hide();
    m_pTable->horizontalHeader()->setHighlightSections(false);
    m_pTable->setShowGrid(true);
    // With tracking on, the table gets mouse moves while no button is held.
    m_pTable->setMouseTracking(true);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_pTable->setItemDelegate(new WallLedDelegate(m_pTable));
    m_pTable->setStyleSheet(QStringLiteral(
        "QHeaderView::section{background-color:#3E3E3E;color:#FFFFFF;border:none;"
        "border-bottom:1px solid #555555;border-right:1px solid #555555;}"
        "QTableWidget{background-color:#353535;gridline-color:#3E3E3E;color:#FFFFFF;border:none;"
        "border-left:1px solid #000000;}"
        "QTableWidget QWidget{background-color:#353535;}"));

    connect(m_pBtnAdd, &QPushButton::clicked, this, &WallCtrlLed::sig_AddLed);
}

// Gives the text of column 0 and of its tooltip. For type 0 a carriage return becomes a line feed,
// so "A\rB" is shown as two lines. For type 1 the date and the time are joined by one space. Other
// types yield an empty text, but their row still gets its buttons.
QString WallCtrlLed::Description(const CVideoWallLEDBean& oLed)
{
    if (oLed.nLedType == 0)
        return QString::fromStdString(oLed.strText).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (oLed.nLedType == 1)
        return WallLedPane::DateText(oLed.oClockStyle) + QLatin1Char(' ') + WallLedPane::TimeText(oLed.oClockStyle);
    return QString();
}

void WallCtrlLed::SetLedList(const std::list<CVideoWallLEDBean>& lstLed)
{
    // The copy must be stored before FillTable, which reads its rows from it; OnClickEnable also
    // looks up the current state there.
    m_lstLed = lstLed;
    FillTable();
}

void WallCtrlLed::FillTable()
{
    m_pTable->clearContents();
    // Dropping to zero rows removes the old cell widgets with their buttons as well as the items,
    // so no button of the former list stays behind.
    m_pTable->setRowCount(0);
    int nRow = 0;
    for (const CVideoWallLEDBean& oLed : m_lstLed) {
        // The row has to exist before FillRow puts an item and a widget into it. For the first LED
        // the count becomes 1 and row 0 is filled.
        m_pTable->setRowCount(nRow + 1);
        FillRow(nRow++, oLed);
    }
}

// Makes a button without a parent; FillRow's layout gives it one. The single arg call fills both
// places of %1, so "edit" yields edit_normal.png at rest and edit_active.png under the mouse.
QPushButton* WallCtrlLed::RowButton(const QString& strTip, const QString& strPicture)
{
    QPushButton* pBtn = new QPushButton;
    pBtn->setToolTip(strTip);
    pBtn->setFixedSize(24, 24);
    pBtn->setStyleSheet(QStringLiteral("QPushButton{min-width:24px;max-width:24px;min-height:24px;max-height:24px;"
                                       "border:none;background-image:url(:/pic/button/%1_normal.png);"
                                       "background-position:center;background-repeat:no-repeat;}"
                                       "QPushButton:hover{background-color:#5498E6;"
                                       "background-image:url(:/pic/button/%1_active.png);}"
                                       "QPushButton:pressed{background-color:#3C7DC7;}")
                            .arg(strPicture));
    return pBtn;
}

void WallCtrlLed::FillRow(int nRow, const CVideoWallLEDBean& oLed)
{
    const QString strText = Description(oLed);
    QTableWidgetItem* pItem = new QTableWidgetItem(strText);
    // SenderLedId reads this value back, so the role and the column must stay the same in both
    // methods.
    pItem->setData(Qt::UserRole, QVariant::fromValue<qint64>(oLed.lId));
    pItem->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pItem->setToolTip(strText);
    m_pTable->setItem(nRow, 0, pItem);

    QWidget* pCell = new QWidget;
    QHBoxLayout* pLayout = new QHBoxLayout(pCell);
    pLayout->setAlignment(Qt::AlignCenter);
    pLayout->setContentsMargins(0, 0, 0, 0);
    QPushButton* pEdit = RowButton(tr("Edit"), QStringLiteral("edit"));
    QPushButton* pDelete = RowButton(tr("Delete"), QStringLiteral("del"));
    // Only the value 1 counts as enabled. The toggle shows the action it offers, not the present
    // state: an enabled LED gets the "Disable" button.
    const bool bEnabled = oLed.nEnable == 1;
    QPushButton* pToggle = bEnabled ? RowButton(tr("Disable"), QStringLiteral("disable"))
                                    : RowButton(tr("Enable"), QStringLiteral("enable"));
    // Adding the buttons to the layout makes pCell their parent widget, and SenderLedId depends on
    // that to get from the button to its cell.
    for (QPushButton* pBtn : {pEdit, pDelete, pToggle})
        pLayout->addWidget(pBtn);
    connect(pEdit, &QPushButton::clicked, this, &WallCtrlLed::OnClickEdit);
    connect(pDelete, &QPushButton::clicked, this, &WallCtrlLed::OnClickDelete);
    connect(pToggle, &QPushButton::clicked, this, &WallCtrlLed::OnClickEnable);
    // The table takes ownership of the cell widget and deletes it when the row goes.
    m_pTable->setCellWidget(nRow, 1, pCell);
}

// Works only inside a slot started by a button's signal, because sender() is null otherwise and
// the result is then -1.
COMMON_ID WallCtrlLed::SenderLedId() const
{
    const QWidget* pBtn = qobject_cast<const QWidget*>(sender());
    const QWidget* pCell = pBtn ? pBtn->parentWidget() : nullptr;
    if (!pCell)
        return -1;
    // The cell widget's geometry is in viewport coordinates, which is what indexAt expects, so the
    // row is right for a scrolled table too.
    const int nRow = m_pTable->indexAt(pCell->frameGeometry().topLeft()).row();
    const QTableWidgetItem* pItem = nRow >= 0 ? m_pTable->item(nRow, 0) : nullptr;
    return pItem ? pItem->data(Qt::UserRole).toLongLong() : -1;
}

void WallCtrlLed::OnClickEdit()
{
    const COMMON_ID lId = SenderLedId();
    if (lId != -1)
        emit sig_EditLed(lId);
}

void WallCtrlLed::OnClickDelete()
{
    // The canvas asks the operator before it deletes.
    const COMMON_ID lId = SenderLedId();
    if (lId != -1)
        emit sig_DelLed(lId);
}

void WallCtrlLed::OnClickEnable()
{
    const COMMON_ID lId = SenderLedId();
    if (lId == -1)
        return;
    // The wanted state is the opposite of the one in the last list: nEnable 1 asks for false, 0
    // asks for true. The test is the same as in FillRow, so the request matches the button's
    // tooltip. An id that is no longer in the list sends nothing.
    for (const CVideoWallLEDBean& oLed : m_lstLed) {
        if (oLed.lId == lId) {
            emit sig_EnableLed(lId, oLed.nEnable != 1);
            return;
        }
    }
}
