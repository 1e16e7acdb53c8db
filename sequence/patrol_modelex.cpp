/*
 * Serves the step table's cells straight from the owner's item list and edits the stream column
 * through a combo box. A pick in the combo runs OnCommitStream, which emits commitData; the view
 * answers with setModelData, and setData writes the step and emits sigStreamChanged. The delegate
 * doesn't know the list: it reads the channel id through Qt::UserRole and the edit mode through
 * Qt::UserRole + 1. The model holds no copy either, so code that changes the list directly has to
 * call Reset for the views to follow.
 */
#include "patrol_modelex.h"

#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"
#include "svc/wall/beans_wall.h"
#include "widgets/inputs/presetcombobox.h"

#include <QComboBox>
#include <QEvent>
#include <QListView>
#include <QPainter>
#include <QScrollBar>

namespace {

// These are the model's column numbers; a further column also needs the 4 in columnCount raised.
enum { kColCheck = 0, kColNo = 1, kColName = 2, kColStream = 3 };

bool autoStreamAllowed()
{
    CVideoWallInfo oWall;
    CRXCCapability oCap;
    CServiceManager::GetInstance()->VideoWallGetCap(oWall, oCap);
    return oCap.bAutoStream != 0;
}

} // namespace

PatrolModelEx::PatrolModelEx(QList<PatrolItem>* pItems, QObject* parent)
    : QAbstractTableModel(parent), m_pItems(pItems)
{
}

int PatrolModelEx::rowCount(const QModelIndex& parent) const
{
    // Table cells have no children, so a valid parent must give 0 rows.
    return parent.isValid() ? 0 : m_pItems->size();
}

int PatrolModelEx::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant PatrolModelEx::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        switch (section) {
        case kColCheck:
            return QStringLiteral("√");
        case kColNo:
            return tr("No.");
        case kColName:
            return tr("Channel Name");
        case kColStream:
            return tr("Stream");
        default:
            break;
        }
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVariant PatrolModelEx::data(const QModelIndex& index, int role) const
{
    // An index kept from before the list shrank can lie past its end; it gets an empty value
    // instead of an out-of-range read.
    if (!index.isValid() || index.row() >= m_pItems->size())
        return QVariant();
    const PatrolItem& item = m_pItems->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case kColNo:
            // The number is the current position plus one, so row 0 shows 1 and a moved step is
            // renumbered by itself.
            return index.row() + 1;
        case kColName:
            return item.strName;
        case kColStream:
            return PatrolList::StreamTypeName(item.nStream);
        default:
            return QString();
        }
    case Qt::CheckStateRole:
        if (index.column() == kColCheck)
            return item.bCheck ? Qt::Checked : Qt::Unchecked;
        return QVariant();
    case Qt::UserRole:
        return item.lChnId;
    case Qt::UserRole + 1:
        return m_bEdit;
    default:
        return QVariant();
    }
}

bool PatrolModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !value.isValid() || index.row() >= m_pItems->size())
        return false;
    PatrolItem& item = (*m_pItems)[index.row()];
    if (role == Qt::CheckStateRole && index.column() == kColCheck) {
        // Qt::Unchecked is 0 and Qt::Checked is 2; a partial state of 1 leaves the step as it is,
        // though the call still returns true.
        const int nState = value.toInt();
        if (nState == Qt::Unchecked || nState == Qt::Checked) {
            item.bCheck = nState == Qt::Checked;
            emit dataChanged(index, index);
        }
    } else if (role == Qt::EditRole && index.column() == kColStream) {
        const int nStream = value.toInt();
        // The editor may commit again when it closes after a pick. Going from 0 to 1 signals once;
        // a second commit of 1 finds no difference and stays silent.
        if (nStream != item.nStream) {
            // Stored before the signals go out, so that their receivers already read the new
            // stream from the list.
            item.nStream = nStream;
            emit dataChanged(index, index);
            emit sigStreamChanged(index.row());
        }
    }
    return true;
}

Qt::ItemFlags PatrolModelEx::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The stream cell needs m_bStreamEnable, plus either edit mode or a table that isn't a
    // sequence. With m_bEdit false and m_bPatrol true it stays locked, and paint then draws no
    // drop-down picture, as it tests the same flag.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == kColCheck)
        f |= Qt::ItemIsUserCheckable;
    else if (index.column() == kColStream && (m_bEdit || !m_bPatrol) && m_bStreamEnable)
        f |= Qt::ItemIsEditable;
    return f;
}

void PatrolModelEx::Reset()
{
    // The list was already changed by its owner; this empty pair only makes the views read
    // everything again. Selection and open editors are lost, so a caller that wants a row selected
    // has to select it afterwards.
    beginResetModel();
    endResetModel();
}

// ---- delegate ----------------------------------------------------------------------

PatrolItemDelegate::PatrolItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void PatrolItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The picture goes down before the base class paints, which puts the cell's text on top of it.
    if (index.column() == kColStream && (index.flags() & Qt::ItemIsEditable)) {
        const QRect rc = option.rect;
        if (index.data(Qt::UserRole + 1).toBool()) {
            // Centred vertically at the right edge: in a row 40 high the picture starts (40 - 24)
            // / 2 = 8 below the top.
            painter->drawPixmap(QRect(rc.right() - 24, rc.top() + (rc.height() - 24) / 2, 24, 24),
                                QPixmap(QStringLiteral(":/pic/widget/combox_normal.png")));
        } else {
            painter->fillRect(rc, QColor(0x24, 0x24, 0x24));
            painter->drawPixmap(QRect(rc.right() - 16, rc.top() + (rc.height() - 16) / 2, 16, 16),
                                QPixmap(QStringLiteral(":/pic/minibtn/menu.png")));
        }
    }
    QStyledItemDelegate::paint(painter, option, index);
}

QWidget* PatrolItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    if (index.column() != kColStream)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* pCombo = new QComboBox(parent);
    pCombo->setView(new QListView(pCombo));
    CChannelBean oChn;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    pSvc->GetChnInfo(index.data(Qt::UserRole).toLongLong(), oChn);
    pSvc->ReserveSupportStream(oChn);
    // Without streams the combo stays empty, its index is -1, and setModelData then leaves the
    // step untouched.
    if (!oChn.lstStream.empty()) {
        for (const auto& oStream : oChn.lstStream) {
            const int nStream = oStream.nStreamType;
            if (nStream == STREAM_TYPE_MAIN || nStream == STREAM_TYPE_SUB || nStream == STREAM_TYPE_THIRD)
                pCombo->addItem(PatrolList::StreamTypeName(nStream), nStream);
        }
        if (autoStreamAllowed())
            pCombo->addItem(PatrolList::StreamTypeName(STREAM_TYPE_AUTO), STREAM_TYPE_AUTO);
    }
    // The entry is found by its shown name, not its number; if the current stream isn't offered,
    // findText gives -1 and nothing is preselected.
    pCombo->setCurrentIndex(pCombo->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    if (!index.data(Qt::UserRole + 1).toBool()) {
        pCombo->setObjectName(QStringLiteral("PatrolComboBoxInPtz"));
        pCombo->view()->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    }
    // Connected after the preselection above, which would otherwise count as a pick and commit
    // while the editor is still being built.
    connect(pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PatrolItemDelegate::OnCommitStream);
    return pCombo;
}

void PatrolItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* pCombo = qobject_cast<QComboBox*>(editor);
    if (!pCombo || index.column() != kColStream) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // Loading the model's value also changes the index; unblocked, it would run OnCommitStream and
    // write the value straight back.
    const QSignalBlocker block(pCombo);
    pCombo->setCurrentIndex(pCombo->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void PatrolItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* pCombo = qobject_cast<QComboBox*>(editor);
    if (!pCombo || index.column() != kColStream) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // The item data is the stream number given to addItem, which is what setData expects.
    if (pCombo->currentIndex() >= 0)
        model->setData(index, pCombo->currentData(), Qt::EditRole);
}

void PatrolItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex& /*index*/) const
{
    editor->setGeometry(option.rect);
}

void PatrolItemDelegate::OnCommitStream()
{
    // The combo is taken from sender(), so one slot serves whichever editor is open.
    if (auto* pCombo = qobject_cast<QComboBox*>(sender()))
        emit commitData(pCombo);
}

void PatrolItemDelegate::OnCommitPreset()
{
    if (auto* pCombo = qobject_cast<PresetComboBox*>(sender()))
        emit commitData(pCombo);
}

bool PatrolItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                     const QModelIndex& index)
{
    if (index.column() == kColStream) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // Press and release each emit, so a single click arrives twice and receivers must bear
            // the repetition. The event still goes on to the base class.
            emit sigClickedItem(index);
            break;
        default:
            break;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
