/*
 * Carries a wall record into a framed table and back. The constructor derives the output size,
 * gives the model its counts and then its sizes, and attaches the delegate to the border rows and
 * columns. Edits stay in the model and the two LED fields until GetWallInfo reads the shown border
 * cells back into the record. The output size serves as upper bound and as fallback, so it has to
 * be known before the model is filled. Two timers repeat the table layout after the window or the
 * model has changed.
 */
#include "wall_info.h"

#include "ui_wall_info.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "wall/wall_log.h"
#include "wall_tablemodel.h"
#include "wall_tableviewdelegate.h"
#include "widgets/inputs/customedit.h"

#include <QCursor>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTimer>
#include <QToolTip>

namespace {

const char kSource[] = "wall_info";
const int kBorderWidth = 40;
const int kBorderHeight = 20;
const int kLayoutDelayMs = 200;
const int kStateDelayMs = 100;
const int kApplyDelayMs = 100;

QList<int> Copies(int nCount, int nValue)
{
    QList<int> lst;
    lst.reserve(qMax(0, nCount));
    for (int i = 0; i < nCount; ++i)
        lst << nValue;
    return lst;
}

// A stored size as the table shows it: a missing or unusable entry takes the
// output size, a larger one is brought down to it.
int ShownStoredSize(const QList<int>& lst, int nIndex, int nMax)
{
    // value() with a default covers an index past the end of a short list. With nMax 1920, a
    // missing entry or a stored 0 shows as 1920, 2500 shows as 1920 and 960 stays.
    const int nValue = lst.value(nIndex, 0);
    if (nValue < 1)
        return nMax;
    return qMin(nValue, nMax);
}

void EvenNumberNotice()
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, WallInfo::tr("Please enter an even number.")));
}

} // namespace

void WallInfo::OutputPixelSize(const CVideoWallInfo& stWallInfo, int& nWidth, int& nHeight)
{
    nWidth = 0;
    nHeight = 0;
    if (stWallInfo.nVideoFmt == VIDEO_FMT_CUSTOM) {
        // "1920x1080@60": the first piece is the width, the second the height.
        static const QRegularExpression reNonDigit(QStringLiteral("[^0-9]"));
        const QStringList lstPart = QString::fromStdString(stWallInfo.stCustom.strFormat).split(reNonDigit);
        // A missing piece is an empty text, and toInt() gives 0 for empty or overflowing digits,
        // so both end in the fallback below. The 60 of the example is the third piece and is not
        // read.
        nWidth = qMax(0, lstPart.value(0).toInt());
        nHeight = qMax(0, lstPart.value(1).toInt());
    } else {
        CCommonUtil::GetRealPixel(stWallInfo.nVideoFmt, nWidth, nHeight);
    }
    // A text too short or a format without a size: no bound of its own.
    if (nWidth <= 0)
        nWidth = stWallInfo.szScreen.width() > 0 ? stWallInfo.szScreen.width() : int(WallTableViewDelegate::kEditMax);
    // Width and height fall back separately: a text of "1920" keeps its width and takes the height
    // from the record's screen.
    if (nHeight <= 0)
        nHeight = stWallInfo.szScreen.height() > 0 ? stWallInfo.szScreen.height()
                                                   : int(WallTableViewDelegate::kEditMax);
}

WallInfo::WallInfo(CVideoWallInfo& stWallInfo, CRXCCapability& /*stCapability*/, bool /*bAdd*/, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallInfo)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMaximizeButtonHint));
    SetTitle(tr("Small Pixel Pitch LED"));
    const QString strGrey = QStringLiteral("QLabel{color: #666666;}");
    ui->label_7->setStyleSheet(strGrey);
    ui->label_11->setStyleSheet(strGrey);
    // The border cells are the white area the hint names, whatever the
    // application's theme gives tables.
    ui->tableView->setStyleSheet(
        QStringLiteral("QTableView{background-color: #FFFFFF; color: #000000; gridline-color: #8C8C8C;}"));

    // Both timers are single-shot, and starting one that runs restarts its wait, so changes close
    // together lead to one layout.
    m_pLayoutTimer = new QTimer(this);
    m_pLayoutTimer->setObjectName(QStringLiteral("m_pLayoutTimer"));
    m_pLayoutTimer->setSingleShot(true);
    m_pApplyTimer = new QTimer(this);
    m_pApplyTimer->setObjectName(QStringLiteral("m_pApplyTimer"));
    m_pApplyTimer->setSingleShot(true);

    // At least 1, because setTableAllSize divides by both counts.
    m_nColumns = qBound(1, stWallInfo.nColumns, int(kMaxCount));
    m_nRows = qBound(1, stWallInfo.nRows, int(kMaxCount));
    m_pModel = new WallTableModel(this);
    m_pDelegate = new WallTableViewDelegate(this);
    // The delegate finds the corners from the counts in its record, so it gets the bounded counts
    // the model is built with. With raw counts, a wall of 2000 columns would have its last corner
    // sought at column 2001 while the table ends at 1025.
    CVideoWallInfo stCopy = stWallInfo;
    stCopy.nColumns = m_nColumns;
    stCopy.nRows = m_nRows;
    m_pDelegate->SetWallInfo(stCopy);
    ui->tableView->setModel(m_pModel);
    // Without mouse tracking the view emits entered() only while a button is held, and
    // slot_tooltip would not run on plain hovering.
    ui->tableView->setMouseTracking(true);
    // The border rows are thinner than the font would make a row.
    ui->tableView->verticalHeader()->setMinimumSectionSize(1);
    ui->tableView->horizontalHeader()->setMinimumSectionSize(1);

    connect(ui->pushButton_5, &QPushButton::clicked, this, &WallInfo::on_btnSetLedSize_clicked);
    connect(m_pLayoutTimer, &QTimer::timeout, this, &WallInfo::setTableAllSize);
    connect(m_pApplyTimer, &QTimer::timeout, this, &WallInfo::setTableAllSize);
    connect(ui->tableView, &QAbstractItemView::entered, this, &WallInfo::slot_tooltip);
    ui->btnOk->setText(tr("OK"));
    TxtRc::SetDefaultButton(ui->btnOk);
    ui->pushButton_5->setObjectName(QStringLiteral("btnLEDApply"));
    // At most 80 wide unless its text needs more.
    ui->pushButton_5->setMaximumWidth(qMax(80, ui->pushButton_5->sizeHint().width()));
    for (QPushButton* pButton : {ui->btnOk, ui->btnCancel, ui->pushButton_5})
        pButton->installEventFilter(this);

    // Has to come before the count calls, which fill the model with copies of this size.
    OutputPixelSize(stWallInfo, m_nPixelWidth, m_nPixelHeight);

    OnRowChanged(QString());
    OnColChanged(QString());
    OnLedCheckToggled(stWallInfo.nSizeSet != 0);

    ui->oLedWidth->SetNumRange(quint64(m_nPixelWidth), WallTableModel::kMinSize, nullptr);
    ui->oLedHeight->SetNumRange(quint64(m_nPixelHeight), WallTableModel::kMinSize, nullptr);

    // The record's own counts are bounded from 0 here, so a wall without columns gets an empty
    // list although the table shows one.
    if (stWallInfo.nSizeSet == 0) {
        stWallInfo.lstColWidth = Copies(qBound(0, stWallInfo.nColumns, int(kMaxCount)), m_nPixelWidth);
        stWallInfo.lstRowHeight = Copies(qBound(0, stWallInfo.nRows, int(kMaxCount)), m_nPixelHeight);
    }
    QList<int> lstWidth, lstHeight;
    for (int c = 0; c < m_nColumns; ++c)
        lstWidth << ShownStoredSize(stWallInfo.lstColWidth, c, m_nPixelWidth);
    for (int r = 0; r < m_nRows; ++r)
        lstHeight << ShownStoredSize(stWallInfo.lstRowHeight, r, m_nPixelHeight);
    m_pModel->SetSizeList(lstWidth, lstHeight);
    ui->tableView->setRowHidden(0, false);
    ui->tableView->setColumnHidden(0, false);
    // The table may not have its final size before the dialog is shown, so the layout is done now
    // and once more after the delay.
    m_pLayoutTimer->start(kLayoutDelayMs);
    setTableAllSize();
}

WallInfo::~WallInfo()
{
    delete ui;
}

int WallInfo::LedValue(const QString& strText, int nMax)
{
    const QString strValue = strText.trimmed();
    if (strValue.isEmpty())
        return 0;
    // A sign, a decimal point or a letter makes the whole entry count as not set, like an empty
    // one.
    for (const QChar ch : strValue) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return 0;
    }
    return int(CustomEdit::ClampNumber(strValue, WallTableModel::kMinSize, quint64(qMax(0, nMax))));
}

int WallInfo::ShownSize(int nRow, int nCol) const
{
    const QModelIndex index = m_pModel->index(nRow, nCol);
    // ReadSize takes both forms the model shows, heights as numbers and widths as text. A corner
    // has no value and reads as 0, like a cell that does not exist.
    qint64 lValue = 0;
    if (!index.isValid() || !WallTableModel::ReadSize(index.data(Qt::DisplayRole), lValue))
        return 0;
    return int(qBound<qint64>(0, lValue, WallTableViewDelegate::kEditMax));
}

void WallInfo::GetWallInfo(CVideoWallInfo& stWallInfo)
{
    stWallInfo.nSizeSet = 1;
    const int nLedWidth = LedValue(ui->oLedWidth->text(), m_nPixelWidth);
    const int nLedHeight = LedValue(ui->oLedHeight->text(), m_nPixelHeight);
    stWallInfo.szScreen = QSize(nLedWidth != 0 ? nLedWidth : m_nPixelWidth,
                                nLedHeight != 0 ? nLedHeight : m_nPixelHeight);
    // This stands in the end only for a dimension whose list is empty; otherwise the last list
    // entry replaces it below.
    if (stWallInfo.szScreenLast.width() <= 0)
        stWallInfo.szScreenLast.setWidth(stWallInfo.szScreen.width());
    if (stWallInfo.szScreenLast.height() <= 0)
        stWallInfo.szScreenLast.setHeight(stWallInfo.szScreen.height());

    stWallInfo.lstRowHeight.clear();
    const int nRows = qBound(0, stWallInfo.nRows, int(kMaxCount));
    // Row 0 is the border, so table row r is screen row r and becomes list entry r - 1. A row the
    // table lacks reads as 0 and takes the output height.
    for (int r = 1; r <= nRows; ++r) {
        const int nSize = ShownSize(r, 0);
        stWallInfo.lstRowHeight << (nSize > 0 ? nSize : m_nPixelHeight);
    }
    stWallInfo.lstColWidth.clear();
    const int nColumns = qBound(0, stWallInfo.nColumns, int(kMaxCount));
    for (int c = 1; c <= nColumns; ++c) {
        const int nSize = ShownSize(0, c);
        stWallInfo.lstColWidth << (nSize > 0 ? nSize : m_nPixelWidth);
    }
    // The size of the last screen: the width of the last column and the
    // height of the last row.
    if (!stWallInfo.lstColWidth.isEmpty())
        stWallInfo.szScreenLast.setWidth(stWallInfo.lstColWidth.last());
    if (!stWallInfo.lstRowHeight.isEmpty())
        stWallInfo.szScreenLast.setHeight(stWallInfo.lstRowHeight.last());
}

void WallInfo::on_btnOk_clicked()
{
    if (!CustomEdit::CheckEntries(this))
        return;
    // The value is tested after bounding: at an output width of 1920, "31" passes as 64 while
    // "961" is refused. An empty field gives 0 and passes, and GetWallInfo then takes the output
    // width.
    if (LedValue(ui->oLedWidth->text(), m_nPixelWidth) % 2 != 0) {
        EvenNumberNotice();
        return;
    }
    accept();
}

void WallInfo::on_btnCancel_clicked()
{
    reject();
}

void WallInfo::on_btnSetLedSize_clicked()
{
    const int nWidth = LedValue(ui->oLedWidth->text(), m_nPixelWidth);
    const int nHeight = LedValue(ui->oLedHeight->text(), m_nPixelHeight);
    if (nWidth % 2 != 0) {
        EvenNumberNotice();
        return;
    }
    // Both fields are needed; if one is missing the table stays as it is, without a notice. The
    // height may be odd.
    if (nWidth == 0 || nHeight == 0)
        return;
    SetRowCount(m_nRows);
    SetColCount(m_nColumns);
    m_pModel->SetSizeList(Copies(m_nColumns + 1, nWidth), Copies(m_nRows + 1, nHeight));
    m_pApplyTimer->start(kApplyDelayMs);
}

void WallInfo::setTableAllSize()
{
    QTableView* pTable = ui->tableView;
    // 85 covers the two border columns of 40 and 5 pixels more, 45 the two border rows of 20 and 5
    // more. A table 885 wide with 4 columns gives 200 to a column, and one too narrow still gives
    // 1.
    const int nCellWidth = qMax(1, (pTable->width() - 85) / m_nColumns);
    const int nCellHeight = qMax(1, (pTable->height() - 45) / m_nRows);
    const int nLastCol = m_pModel->columnCount() - 1, nLastRow = m_pModel->rowCount() - 1;
    for (int c = 0; c <= nLastCol; ++c)
        pTable->setColumnWidth(c, c == 0 || c == nLastCol ? kBorderWidth : nCellWidth);
    for (int r = 0; r <= nLastRow; ++r)
        pTable->setRowHeight(r, r == 0 || r == nLastRow ? kBorderHeight : nCellHeight);
}

void WallInfo::slot_tooltip(const QModelIndex& index)
{
    // Inner cells give their description, border cells their size. A corner has no text, and an
    // empty text hides the tip.
    QToolTip::showText(QCursor::pos(), index.data(Qt::DisplayRole).toString(), ui->tableView);
}

void WallInfo::OnRowChanged(const QString& /*strText*/)
{
    SetRowCount(m_nRows);
}

void WallInfo::OnColChanged(const QString& /*strText*/)
{
    SetColCount(m_nColumns);
    SetRowCount(m_nRows);
}

void WallInfo::OnLedCheckToggled(bool /*bChecked*/)
{
    ui->tableView->setRowHidden(0, false);
    ui->tableView->setColumnHidden(0, false);
    ui->oLedWidth->setEnabled(true);
    ui->oLedHeight->setEnabled(true);
    ui->pushButton_5->setEnabled(true);
}

void WallInfo::SetRowCount(int nRows)
{
    nRows = qBound(0, nRows, int(kMaxCount));
    // One entry more than there are rows, from which the model makes nRows + 2 table rows: 3
    // screens give rows 0 to 4, with 0 and 4 as borders.
    m_pModel->SetRowList(Copies(nRows + 1, m_nPixelHeight));
    ui->tableView->horizontalHeader()->hide();
    // The old closing border loses its delegate before the new one is set. Going from 3 to 5 rows,
    // row 4 would otherwise still be painted as a border while it shows screens. -1 means that no
    // delegate has been set yet.
    if (m_nDelegateRows >= 0) {
        ui->tableView->setItemDelegateForRow(0, nullptr);
        ui->tableView->setItemDelegateForRow(m_nDelegateRows + 1, nullptr);
    }
    ui->tableView->setItemDelegateForRow(0, m_pDelegate);
    ui->tableView->setItemDelegateForRow(nRows + 1, m_pDelegate);
    m_nDelegateRows = nRows;
}

void WallInfo::SetColCount(int nColumns)
{
    nColumns = qBound(0, nColumns, int(kMaxCount));
    m_pModel->SetColList(Copies(nColumns + 1, m_nPixelWidth));
    ui->tableView->verticalHeader()->hide();
    // The same exchange as in SetRowCount. The view does not own delegates set this way; this one
    // belongs to the dialog.
    if (m_nDelegateCols >= 0) {
        ui->tableView->setItemDelegateForColumn(0, nullptr);
        ui->tableView->setItemDelegateForColumn(m_nDelegateCols + 1, nullptr);
    }
    ui->tableView->setItemDelegateForColumn(0, m_pDelegate);
    ui->tableView->setItemDelegateForColumn(nColumns + 1, m_pDelegate);
    m_nDelegateCols = nColumns;
}

void WallInfo::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject on Escape and press the default button on Return, so these keys must
    // not reach the base class.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Neither closes nor confirms.
        event->accept();
        break;
    default:
        event->ignore();
        break;
    }
}

bool WallInfo::eventFilter(QObject* watched, QEvent* event)
{
    // A focused button gets the key before the dialog does, so keyPressEvent alone would not stop
    // it. Returning true ends the delivery.
    if (event->type() == QEvent::KeyPress) {
        const int nKey = static_cast<QKeyEvent*>(event)->key();
        if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter)
            return true;
    }
    return DialogEx::eventFilter(watched, event);
}

void WallInfo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates state = windowState();
        // The pointer is null until the constructor has made the timer, and change events can come
        // before that. A window that is merely minimized is skipped, as its state is neither of
        // the two.
        if (m_pLayoutTimer && ((state & Qt::WindowMaximized) || state == Qt::WindowNoState))
            m_pLayoutTimer->start(kStateDelayMs);
    } else {
        WallLog(kSource, 2, __LINE__, QStringLiteral("Window Not Change"));
    }
    DialogEx::changeEvent(event);
}
