/*
 * Shows download tasks as a table with two-line cells, icon buttons and progress bars, and reports
 * presses on those buttons. Model and delegate hold only pointers to the window's task list, so
 * the list must outlive both, and they check a row against its size before reading it. The
 * delegate reads each task straight from the list, while the model adds the set of checked task
 * ids. The view tracks the hovered cell, which the delegate asks for to pick the highlighted icon.
 * After the list changes, Reload has to run to bring checks and view back in step.
 */
#include "download_taskmodel.h"
#include "widgets/pictures/picture_decode.h"

#include "svc/commonutil.h"

#include <QApplication>
#include <QHash>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionProgressBar>
#include <QToolTip>

namespace {

const int kIconSize = 32;
const QColor kTaskRowLine(0xB6, 0xBA, 0xBD);

QString TimeText(N_TIME_T t)
{
    return QString::fromStdString(CCommonUtil::GetLocalTimeString(t));
}

// The icons at their drawn size, loaded and scaled once.
const QPixmap& Icon(const QString& strPath)
{
    // Lives for the whole run, so a picture is loaded and smoothly scaled once and not at each
    // repaint. The returned reference points into this hash, which later calls extend, so use it
    // at once and do not keep it.
    static QHash<QString, QPixmap> s_icons;
    auto it = s_icons.find(strPath);
    if (it == s_icons.end())
        it = s_icons.insert(strPath, FilePixmap(strPath).scaled(kIconSize, kIconSize, Qt::KeepAspectRatio,
                                                               Qt::SmoothTransformation));
    return it.value();
}

} // namespace

// ---- delegate ------------------------------------------------------------------

RecordDownloadDelegate::RecordDownloadDelegate(const QList<CDownloadTaskItem>* pListTask, QAbstractItemView* pView,
                                               QObject* parent)
    : QStyledItemDelegate(parent)
    , m_pListTask(pListTask)
    , m_pView(pView)
    , m_pBar(new QProgressBar)
{
    m_pBar->setRange(0, 100);
    m_pBar->setTextVisible(true);
}

RecordDownloadDelegate::~RecordDownloadDelegate() = default;

QString RecordDownloadDelegate::StateText(int nState)
{
    switch (nState) {
    case DOWNLOAD_STATE_RUNNING:
        return tr("Downloading");
    case DOWNLOAD_STATE_FINISHED:
        return tr("Finished");
    case DOWNLOAD_STATE_STOPPED:
        return tr("Stopped");
    case DOWNLOAD_STATE_WAITING:
        return tr("Waiting");
    case DOWNLOAD_STATE_NO_RECORD:
        return tr("No Recording");
    default:
        return QString();
    }
}

QString RecordDownloadDelegate::IconOf(int nColumn, int nState, bool bHover)
{
    // A stopped task has two buttons: play in its own column and reload in the action column. A
    // finished task plays from the action column, a running or waiting one stops there, and one
    // without a recording has neither. Hovering a running task's action cell gives
    // ":/pic/bigbtn/download_stop_active.png".
    const char* szName = nullptr;
    switch (nColumn) {
    case DL_COL_PLAY:
        if (nState == DOWNLOAD_STATE_STOPPED)
            szName = bHover ? "download_play_active" : "download_play_normal";
        break;
    case DL_COL_ACTION:
        if (nState == DOWNLOAD_STATE_RUNNING || nState == DOWNLOAD_STATE_WAITING)
            szName = bHover ? "download_stop_active" : "download_stop_normal";
        else if (nState == DOWNLOAD_STATE_FINISHED)
            szName = bHover ? "download_play_active" : "download_play_normal";
        else if (nState == DOWNLOAD_STATE_STOPPED)
            szName = bHover ? "reload_hover" : "reload";
        break;
    case DL_COL_FOLDER:
        szName = bHover ? "open_folder_active" : "open_folder_normal";
        break;
    case DL_COL_DELETE:
        szName = bHover ? "download_del_active" : "download_del_normal";
        break;
    default:
        break;
    }
    return szName ? QStringLiteral(":/pic/bigbtn/%1.png").arg(QLatin1String(szName)) : QString();
}

QString RecordDownloadDelegate::ToolTipOf(int nColumn, int nState)
{
    // Asking IconOf first keeps tips and icons in step. It also narrows the action column to
    // running, waiting, finished and stopped, which is why the branch below can answer Stop for
    // whatever is left.
    if (IconOf(nColumn, nState, false).isEmpty())
        return QString();
    switch (nColumn) {
    case DL_COL_PLAY:
        return tr("Play");
    case DL_COL_ACTION:
        if (nState == DOWNLOAD_STATE_FINISHED)
            return tr("Play");
        return nState == DOWNLOAD_STATE_STOPPED ? tr("Resume") : tr("Stop");
    case DL_COL_FOLDER:
        return tr("Open Folder");
    case DL_COL_DELETE:
        return tr("Delete");
    default:
        return QString();
    }
}

bool RecordDownloadDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                       const QModelIndex& index)
{
    if (event->type() == QEvent::ToolTip && index.isValid() && index.row() < m_pListTask->size()) {
        const QString strTip = ToolTipOf(index.column(), m_pListTask->at(index.row()).nState);
        if (!strTip.isEmpty()) {
            QToolTip::showText(event->globalPos(), strTip, view);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void RecordDownloadDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= m_pListTask->size())
        return;
    const CDownloadTaskItem& oTask = m_pListTask->at(index.row());
    // The base paint lays down background, selection and check box, so it has to come before the
    // custom drawing. Its copy of the option loses the focus flag, so no focus frame appears, and
    // takes the model's foreground colour as HighlightedText, so selecting a row does not recolour
    // its text.
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    opt.palette.setColor(QPalette::HighlightedText, index.data(Qt::ForegroundRole).value<QColor>());
    QStyledItemDelegate::paint(painter, opt, index);

    const QRect rc = option.rect;
    auto* pTable = qobject_cast<RecDownloadTableView*>(m_pView);
    // The view's hover index marks a single cell; in another kind of view the style's mouse-over
    // flag stands in for it.
    const bool bHover = pTable ? pTable->HoverIndex() == index : bool(option.state & QStyle::State_MouseOver);

    painter->save();
    painter->setPen(Qt::white);
    // The lower line gets what the upper one leaves: in a 50-pixel row that is 50 - 25 = 25
    // pixels.
    const QRect rcUpper(rc.left(), rc.top() + 5, rc.width(), 20);
    const QRect rcLower(rc.left(), rc.top() + 25, rc.width(), rc.height() - 25);
    const auto drawIcon = [&](const QString& strPath, int nLeft) {
        if (strPath.isEmpty())
            return;
        const QPixmap& pix = Icon(strPath);
        // Scaling keeps the aspect ratio, so a picture can be narrower or lower than 32 pixels and
        // is centred in the square: one of 16 by 32 moves right by 8.
        painter->drawPixmap(nLeft + (kIconSize - pix.width()) / 2, rc.top() + (rc.height() - pix.height()) / 2, pix);
    };
    const int nCentredLeft = rc.left() + (rc.width() - kIconSize) / 2;
    switch (index.column()) {
    case DL_COL_FILE: {
        painter->drawText(rcUpper, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          QString::fromStdString(oTask.strChnName));
        const QString strFile = QApplication::fontMetrics().elidedText(QString::fromStdString(oTask.strFileName),
                                                                       Qt::ElideRight, rcLower.width() - 10);
        painter->drawText(rcLower, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, strFile);
        break;
    }
    case DL_COL_TIME:
        painter->drawText(rcUpper, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          tr("Start Time:") + TimeText(oTask.nStartTime));
        painter->drawText(rcLower, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          tr("End Time:") + TimeText(oTask.nEndTime));
        break;
    case DL_COL_PROGRESS: {
        const QRect rcBar(rc.left(), rc.top() + 5, rc.width(), 18);
        // The range relies on the numeric order of the DOWNLOAD_STATE values: a state added
        // between running and waiting would get a bar too.
        if (oTask.nState >= DOWNLOAD_STATE_RUNNING && oTask.nState <= DOWNLOAD_STATE_WAITING) {
            QStyleOptionProgressBar bar;
            bar.initFrom(m_pBar.get());
            // Has to follow initFrom, which sets the option's rectangle to that of the widget.
            bar.rect = rcBar;
            bar.minimum = 0;
            bar.maximum = 100;
            // Keeps the bar and its text within range: -1 shows as 0% and 130 as 100%.
            bar.progress = qBound(0, oTask.nProgress, 100);
            bar.text = QString::number(bar.progress) + QLatin1Char('%');
            bar.textAlignment = Qt::AlignCenter;
            bar.textVisible = true;
            bar.palette.setColor(QPalette::Text, Qt::white);
            bar.palette.setColor(QPalette::HighlightedText, Qt::white);
            QStyle* pStyle = m_pBar->style();
            pStyle->drawControl(QStyle::CE_ProgressBar, &bar, painter, m_pBar.get());
            painter->setPen(Qt::white);
            // The bar's last pixel row is top + 22, so in a 50-pixel row the state text gets the
            // 25 pixels from top + 24 down.
            painter->drawText(QRect(rc.left(), rcBar.bottom() + 2, rc.width(), rc.bottom() - rcBar.bottom() - 2),
                              Qt::AlignCenter | Qt::TextSingleLine, StateText(oTask.nState));
        } else if (oTask.nState == DOWNLOAD_STATE_NO_RECORD) {
            // With no bar to clear, the text area starts higher, at top + 12, which brings the
            // text nearer the middle of the row.
            painter->drawText(QRect(rc.left(), rcBar.bottom() - 10, rc.width(), rc.bottom() - rcBar.bottom() + 10),
                              Qt::AlignCenter | Qt::TextSingleLine, StateText(oTask.nState));
        }
        break;
    }
    case DL_COL_PLAY:
        drawIcon(IconOf(DL_COL_PLAY, oTask.nState, bHover), nCentredLeft + 5);
        break;
    case DL_COL_ACTION:
    case DL_COL_FOLDER:
        drawIcon(IconOf(index.column(), oTask.nState, bHover), nCentredLeft);
        break;
    case DL_COL_DELETE:
        drawIcon(IconOf(DL_COL_DELETE, oTask.nState, bHover), rc.left() + 8);
        break;
    default:
        break;
    }
    painter->setPen(kTaskRowLine);
    painter->drawLine(rc.bottomLeft(), rc.bottomRight());
    painter->restore();
}

// ---- model ------------------------------------------------------------------------

DownloadInfoModel::DownloadInfoModel(QAbstractItemView* pView, QList<CDownloadTaskItem>* pListTask)
    : ModelEx(pView, nullptr)
    , m_pListTask(pListTask)
{
    // Parented to the model because setItemDelegate does not take ownership.
    m_pDelegate = new RecordDownloadDelegate(pListTask, pView, this);
    if (pView)
        pView->setItemDelegate(m_pDelegate);
    for (int i = 0; i < DL_COL_COUNT; ++i)
        m_lstHeader << QString();
}

int DownloadInfoModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_pListTask->size();
}

int DownloadInfoModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : DL_COL_COUNT;
}

QVariant DownloadInfoModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_pListTask->size())
        return QVariant();
    // Checks are kept by task id and not by row, so they stay with their task when the list is
    // reordered. The other columns answer this role with an empty variant, which keeps the
    // delegate from painting a box there.
    if (role == Qt::CheckStateRole) {
        if (index.column() != DL_COL_CHECK)
            return QVariant();
        return m_setCheckedId.contains(m_pListTask->at(index.row()).nTaskId) ? Qt::Checked : Qt::Unchecked;
    }
    return ModelEx::data(index, role);
}

bool DownloadInfoModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_pListTask->size())
        return false;
    if (role == Qt::CheckStateRole && index.column() == DL_COL_CHECK) {
        const qint64 nId = m_pListTask->at(index.row()).nTaskId;
        const int nValue = value.toInt();
        // A partly checked value changes nothing and sends no signal, yet still counts as handled.
        if (nValue == Qt::Unchecked)
            m_setCheckedId.remove(nId);
        else if (nValue == Qt::Checked)
            m_setCheckedId.insert(nId);
        else
            return true;
        emit dataChanged(index, index, {Qt::CheckStateRole});
    }
    return true;
}

void DownloadInfoModel::CheckAll()
{
    // Decides by count: with 2 of 5 tasks checked it goes on to check them, with 5 of 5 it clears
    // them.
    if (m_setCheckedId.size() != m_pListTask->size()) {
        // Clearing first also drops checks on rows that are hidden by now, as the loop adds back
        // visible rows only. Without a table view each row counts as visible.
        m_setCheckedId.clear();
        for (int i = 0; i < m_pListTask->size(); ++i) {
            auto* pTable = qobject_cast<QTableView*>(GetView());
            if (!pTable || !pTable->isRowHidden(i))
                m_setCheckedId.insert(m_pListTask->at(i).nTaskId);
        }
    } else {
        m_setCheckedId.clear();
    }
    Refresh();
}

void DownloadInfoModel::Reload()
{
    // With tasks 1, 2 and 3 listed and ids 1, 2 and 9 checked, the intersection leaves 1 and 2. If
    // 9 stayed, CheckAll would count three checks for three tasks and clear them instead of
    // checking task 3.
    QSet<qint64> setPresent;
    for (const CDownloadTaskItem& oTask : *m_pListTask)
        setPresent.insert(oTask.nTaskId);
    m_setCheckedId.intersect(setPresent);
    Refresh();
}

// ---- view ----------------------------------------------------------------------------

RecDownloadTableView::RecDownloadTableView(QWidget* parent)
    : TableViewEx(parent)
{
    // Without tracking, move events arrive only while a button is held, and the icons would not
    // light up on hover.
    setMouseTracking(true);
}

void RecDownloadTableView::SetHover(const QModelIndex& index)
{
    if (index == m_oHover)
        return;
    // The old index is kept before it is overwritten, because both cells need a repaint: one loses
    // the highlight, the other gains it.
    const QModelIndex old = m_oHover;
    m_oHover = index;
    if (old.isValid())
        update(old);
    if (index.isValid())
        update(index);
}

void RecDownloadTableView::mouseMoveEvent(QMouseEvent* event)
{
    TableViewEx::mouseMoveEvent(event);
    SetHover(indexAt(event->pos()));
}

void RecDownloadTableView::leaveEvent(QEvent* event)
{
    TableViewEx::leaveEvent(event);
    // No move event follows once the mouse is outside, so the last icon would stay lit without
    // this.
    SetHover(QModelIndex());
}

void RecDownloadTableView::mousePressEvent(QMouseEvent* event)
{
    // Runs first so that the selection is up to date when a receiver of the signals below looks at
    // it.
    TableViewEx::mousePressEvent(event);
    // Only the left button presses a cell's button.
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    // The signals go out whatever the task's state, even for a cell in which IconOf gives no icon,
    // so the receiver has to check the state itself.
    switch (index.column()) {
    case DL_COL_PLAY:
    case DL_COL_ACTION:
        emit btn_operator(index.row(), index.column());
        break;
    case DL_COL_FOLDER:
    case DL_COL_DELETE:
        emit btn_openfolder_del(index.row(), index.column());
        break;
    default:
        break;
    }
}
