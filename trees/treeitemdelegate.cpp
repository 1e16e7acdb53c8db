/*
 * Paints columns 0 and 1 of a tree row itself and leaves later columns to ParentDelegate. paint
 * also records: it stores the row, icon and text rectangles and the button start in the TreeItem
 * while it computes them, so they are as fresh as the last paint of that row. paint, sizeHint and
 * editorEvent share the size constants and CheckRect, which keeps the reserved width, the drawn
 * check box and the clickable spot in step. Images come through one cache keyed by path. Edits in
 * column 1 go through a combo box whose index is the value written to the model.
 */
#include "trees/treeitemdelegate.h"
#include "svc/core/picturegate.h"

#include "framework/color_define.h"
#include "svc/servicemanager.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QThread>

namespace {

// Log filters look for these lines of "treeviewex".
constexpr int kLineNoItemPaint = 170;
constexpr int kLineNoItemSize = 500;

constexpr int kIconSize = 24;
constexpr int kButtonSize = 24;
constexpr int kCheckSize = 14;
// CheckRect leaves 3 pixels before the 14-pixel box; 3 more after it make up these 20, so that the
// icon and the text start clear of the box.
constexpr int kCheckIndent = 20;
constexpr int kRowHeight = 28;
constexpr int kTallRowHeight = 40;
const QColor kHeaderRowColor(0x30, 0x30, 0x30);

const char* const kFoldArrowOpen = ":/pic/tree/tree_unfold_node.png";
const char* const kFoldArrowClosed = ":/pic/tree/tree_fold_node.png";
const char* const kFolderOpen = ":/pic/widget/folder_expand.png";
const char* const kFolderClosed = ":/pic/widget/folder_unexpand.png";
const char* const kCheckOn = ":/pic/widget/checkbox_checked_normal.png";
const char* const kCheckOnDisabled = ":/pic/widget/checkbox_checked_disabled.png";
const char* const kCheckOff = ":/pic/widget/checkbox_unchecked_normal.png";
const char* const kCheckOffDisabled = ":/pic/widget/checkbox_unchecked_disabled.png";
const char* const kPlayingSign = ":/pic/status/playing_sign.png";
// The expanded state takes the image named fold here, while the arrow of top-level rows takes the
// one named unfold. Go by the constants, not by the file names.
const char* const kHeaderArrowOpen = ":/pic/widget/filetree_fold.png";
const char* const kHeaderArrowClosed = ":/pic/widget/filetree_unfold.png";
const char* const kComboArrow = ":/pic/widget/combox_normal.png";

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "treeviewex",
                            nLine, strText);
}

// An image as the file holds it and as it is drawn (at most 24 x 24).
struct IconEntry
{
    QPixmap pixFile;
    QPixmap pixDrawn;
};

// Images by path, loaded once; lives as long as the application object so
// that no pixmap outlives it.
class IconCache : public QObject
{
public:
    using QObject::QObject;

    IconEntry Get(const QString& strPath)
    {
        auto it = m_mapIcons.constFind(strPath);
        if (it != m_mapIcons.constEnd())
            return *it;
        IconEntry entry;
        // The entry is stored whatever the decoding gave, so a path that yields a null image is
        // cached as a null pixmap and not tried again.
        entry.pixFile = QPixmap::fromImage(CPictureGate::DecodeFile(strPath, QSize()));
        entry.pixDrawn = entry.pixFile;
        // The ratio is not kept: a 48 x 24 image is drawn squeezed to 24 x 24, while a 16 x 16 one
        // is drawn as it is.
        if (entry.pixFile.width() > kIconSize || entry.pixFile.height() > kIconSize)
            entry.pixDrawn = entry.pixFile.scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_mapIcons.insert(strPath, entry);
        return entry;
    }

private:
    QHash<QString, IconEntry> m_mapIcons;
};

IconEntry Icon(const QString& strPath)
{
    // The application object owns the cache and deletes it as its child. The QPointer then turns
    // null, where a plain static pointer would dangle.
    static QPointer<IconCache> pCache;
    if (!pCache)
        pCache = new IconCache(QCoreApplication::instance());
    return pCache->Get(strPath);
}

QPixmap Pixmap(const char* pszPath)
{
    return Icon(QString::fromLatin1(pszPath)).pixFile;
}

TreeItem* NodeOf(const QModelIndex& index)
{
    // The internal pointer is a TreeItem only in indexes made by a TreeModel. An index of another
    // model, such as a proxy, holds something else and must not be cast, so it gives null.
    if (!index.isValid() || !qobject_cast<const TreeModel*>(index.model()))
        return nullptr;
    return TreeModel::ItemOf(index);
}

// Whether the node is drawn as an enabled one: its flags and its view.
bool IsEnabled(const QModelIndex& index, const QStyleOptionViewItem& option)
{
    // A TreeModel with check boxes that is not editable leaves ItemIsEnabled out of the flags of
    // column 0, so its nodes are drawn disabled even in an enabled view.
    return (index.flags() & Qt::ItemIsEnabled) && (option.state & QStyle::State_Enabled);
}

QColor TextColor(const QModelIndex& index, const QStyleOptionViewItem& option)
{
    // This comes before the foreground role, which TreeModel answers for every valid index: asked
    // first, that role would give a disabled node the normal text colour.
    if (!IsEnabled(index, option))
        return option.palette.color(QPalette::Disabled, QPalette::Text);
    const QVariant varColor = index.data(Qt::ForegroundRole);
    if (varColor.canConvert<QColor>())
        return varColor.value<QColor>();
    if (varColor.canConvert<QBrush>())
        return varColor.value<QBrush>().color();
    return option.palette.color(QPalette::Text);
}

QRect CheckRect(const QRect& rcCell)
{
    // Centred in the height: in a 28-pixel row at top 100 the box starts at 100 + (28 - 14) / 2 =
    // 107. paint draws here and editorEvent tests clicks here, so a change moves both.
    return QRect(rcCell.left() + 3, rcCell.top() + (rcCell.height() - kCheckSize) / 2, kCheckSize, kCheckSize);
}

} // namespace

TreeItemDelegate::TreeItemDelegate(bool bDrawBranch, bool bAlwaysShowButtons, QObject* parent)
    : ParentDelegate(parent)
    , m_bDrawBranch(bDrawBranch)
    , m_bAlwaysShowButtons(bAlwaysShowButtons)
    , m_clrBackground(CLR_TREE_NORMAL)
{
}

void TreeItemDelegate::PaintBackground(QPainter* painter, const QStyleOptionViewItem& option, int nType) const
{
    QRect rc = option.rect;
    if (nType == TREE_NODE_WIDE_ROW)
        rc.setLeft(rc.left() - 20);
    // The first state that applies wins: selection, then the mouse, then the header type, then the
    // colour set for the tree. A selected header row under the mouse gets the selection colour.
    QColor clr = m_clrBackground;
    if (option.state & QStyle::State_Selected)
        clr = CLR_TREE_SELECTED;
    else if (option.state & QStyle::State_MouseOver)
        clr = CLR_TREE_HOVER;
    else if (nType == TREE_NODE_HEADER)
        clr = kHeaderRowColor;
    painter->fillRect(rc, clr);
}

void TreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& optionIn, const QModelIndex& index) const
{
    TreeItem* pItem = NodeOf(index);
    if (!pItem) {
        Log(4, kLineNoItemPaint, QStringLiteral("pTreeItem is null"));
        return;
    }
    // Later columns leave before SetRowRect, so painting them does not overwrite the rectangle
    // kept in the node.
    if (index.column() > 1) {
        ParentDelegate::paint(painter, optionIn, index);
        return;
    }
    pItem->SetRowRect(optionIn.rect);
    // A disabled node is drawn disabled: its text (TextColor) and no light
    // under the mouse.
    QStyleOptionViewItem oDisabled;
    const bool bEnabled = IsEnabled(index, optionIn);
    if (!bEnabled) {
        oDisabled = optionIn;
        oDisabled.state &= ~QStyle::State_MouseOver;
    }
    // The option is copied for disabled nodes alone; for the others this reference binds to the
    // caller's option and the copy is saved.
    const QStyleOptionViewItem& option = bEnabled ? optionIn : oDisabled;

    const QRect& rc = option.rect;
    const int L = rc.left();
    const int T = rc.top();
    const int W = rc.width();
    const int H = rc.height();
    const int nType = pItem->GetBean().lNodeType;
    const bool bSelected = option.state & QStyle::State_Selected;
    const bool bHover = option.state & QStyle::State_MouseOver;
    // Centres a 24-pixel image: 2 pixels below the top in a 28-pixel row, 8 in a 40-pixel one.
    const int nIconY = T + (H - kIconSize) / 2;

    // The view uses the same painter for other cells, so each way out below this line has to call
    // restore.
    painter->save();
    painter->setFont(option.font);

    if (index.column() == 1) {
        PaintBackground(painter, option, nType);
        // In column 1 the other node types show just their background. The text of a permission
        // node ends 24 pixels before the right edge, where the combo arrow is drawn.
        if (nType == TREE_NODE_PERMISSION_CHN) {
            QRect rcText = rc.adjusted(0, 0, -kButtonSize, 0);
            painter->setPen(TextColor(index, option));
            painter->drawText(rcText, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextWordWrap,
                              option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                            rcText.width()));
            painter->drawPixmap(L + W - kButtonSize, nIconY, Pixmap(kComboArrow));
        }
        painter->restore();
        return;
    }

    // Fold arrow left of top-level rows, in the view's indentation.
    if (m_bDrawBranch && !index.parent().isValid()) {
        const int nArrowY = nIconY - 2;
        // Clears from L - 19 to L + 19, both ends included, before the row background is painted,
        // which then covers the part from L on. In a 28-pixel row the strip starts at T.
        painter->fillRect(QRect(QPoint(L - 19, nArrowY), QPoint(L + 19, T + 23)), CLR_TREE_NORMAL);
        if (pItem->HasChildren())
            painter->drawPixmap(L - 19, nArrowY, Pixmap(pItem->IsExpanded() ? kFoldArrowOpen : kFoldArrowClosed));
    }

    PaintBackground(painter, option, nType);

    // The folder image is chosen again at each paint, so it follows the expanded state without
    // anyone setting it. It must be set before GetIcon is read below.
    if (nType == TREE_NODE_FOLDER)
        pItem->SetIcon(QString::fromLatin1(pItem->IsExpanded() ? kFolderOpen : kFolderClosed));

    // Icon with its overlays.
    const Qt::ItemFlags eFlags = index.flags();
    const bool bCheckable = eFlags & Qt::ItemIsUserCheckable;
    const int nIconX = L + (bCheckable ? kCheckIndent : 0);
    int nIconWidth = 0;
    if (!pItem->GetIcon().isEmpty()) {
        const IconEntry icon = Icon(pItem->GetIcon());
        painter->drawPixmap(nIconX, nIconY, icon.pixDrawn);
        nIconWidth = icon.pixFile.width();
    }
    // Overlays share the icon's origin and are drawn at their file size, so the widest image
    // decides how wide the icon rectangle becomes.
    for (const QString& strOverlay : pItem->GetOverlayIcons()) {
        const QPixmap pix = Icon(strOverlay).pixFile;
        painter->drawPixmap(nIconX, nIconY, pix);
        nIconWidth = qMax(nIconWidth, pix.width());
    }
    if (index.data(PLAYING_ROLE).toBool())
        painter->drawPixmap(nIconX, nIconY, Pixmap(kPlayingSign));
    // A QRect made of two corners includes both, hence the - 1: at x 20 a width of 24 covers 20 to
    // 43. With neither icon nor overlay the width is 0 and the rectangle contains no point.
    pItem->SetIconRect(QRect(QPoint(nIconX, nIconY), QPoint(nIconX + nIconWidth - 1, T + 23)));

    // Check box.
    if (bCheckable) {
        const bool bChecked = index.data(Qt::CheckStateRole).toBool();
        const bool bEnabled = eFlags & Qt::ItemIsEnabled;
        const char* pszImage = bChecked ? (bEnabled ? kCheckOn : kCheckOnDisabled)
                                        : (bEnabled ? kCheckOff : kCheckOffDisabled);
        painter->drawPixmap(CheckRect(rc).topLeft(), Pixmap(pszImage));
    }

    // Text, elided so that it never runs under the buttons of the row.
    const auto& lstButtons = pItem->GetButtons();
    const bool bShowButtons = m_bAlwaysShowButtons || bSelected || bHover;
    int nOffset = (bCheckable ? kCheckIndent : 0) + (pItem->GetIcon().isEmpty() ? 0 : kIconSize);
    QRect rcText = rc;
    // Example: a row of width 200 at L = 0 with check box, icon and two buttons, under the mouse.
    // The offset is 20 + 24 = 44 and the right edge 199 - 48 = 151, which leaves 108 pixels for
    // the text.
    rcText.setLeft(L + nOffset + (nType == TREE_NODE_HEADER ? 20 : 0));
    if (bSelected || bHover)
        rcText.setRight(rcText.right() - kButtonSize * lstButtons.size());
    const int nTextRole = pItem->GetTextRole();
    // Many buttons in a narrow row can push the right edge past the left one, so the width is held
    // at 0 or more.
    const QString strElided =
        option.fontMetrics.elidedText(index.data(nTextRole).toString(), Qt::ElideRight, qMax(0, rcText.width()));
    const int nTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextWordWrap
        | (nTextRole != 0 ? Qt::AlignAbsolute : 0);
    painter->setPen(TextColor(index, option));
    painter->drawText(rcText, nTextFlags, strElided);
    const int nTextWidth = option.fontMetrics.horizontalAdvance(strElided) + 2;
    // The rectangle spans the elided text plus 2 pixels, not the rest of the cell, so a point to
    // the right of the text lies outside it.
    pItem->SetTextRect(QRect(rcText.left(), rcText.top(), nTextWidth, rcText.height()));

    // Buttons.
    if (bShowButtons) {
        const int nButtonX = L + nOffset + nTextWidth;
        const QStringList& lstHover = pItem->GetHoverIcons();
        for (int i = 0; i < lstButtons.size(); ++i) {
            const QRect rcButton(nButtonX + kButtonSize * i, nIconY, kButtonSize, kButtonSize);
            // The hover image needs the mouse on the row, this button marked in the node and a
            // path in the hover list. That list may be shorter than the button list; the normal
            // image is used then.
            if (bHover && pItem->GetHoverButton() == i && i < lstHover.size() && !lstHover.at(i).isEmpty()) {
                painter->fillRect(rcButton, CLR_ROW_BUTTON_HOVER);
                painter->drawPixmap(rcButton.topLeft(), Icon(lstHover.at(i)).pixFile);
            } else {
                painter->drawPixmap(rcButton.topLeft(), Icon(lstButtons.at(i).second).pixFile);
            }
        }
        // Stored just when buttons are drawn. A row that shows none keeps the start of an earlier
        // paint.
        pItem->SetButtonX(nButtonX);
    }

    if (nType == TREE_NODE_HEADER)
        painter->drawPixmap(L + W - kButtonSize, nIconY,
                            Pixmap(pItem->IsExpanded() ? kHeaderArrowOpen : kHeaderArrowClosed));
    painter->restore();
}

QSize TreeItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const TreeItem* pItem = NodeOf(index);
    // A usual row size is still returned, so the view can lay out the row although there is no
    // node to measure.
    if (!pItem) {
        Log(4, kLineNoItemSize, QStringLiteral("pTreeItem is null"));
        return QSize(option.rect.width(), kRowHeight);
    }
    const int nType = pItem->GetBean().lNodeType;
    QSize size(option.rect.width(),
               nType == TREE_NODE_HEADER || nType == TREE_NODE_WIDE_ROW ? kTallRowHeight : kRowHeight);
    if (index.column() == 0) {
        const bool bCheckable = index.flags() & Qt::ItemIsUserCheckable;
        // Example: a leaf with check box, one button and a name 60 pixels wide needs 10 + 24 + 20
        // + 60 + 6 + 24 = 144 pixels; with children it needs 158.
        const int nMin = (pItem->HasChildren() ? 24 : 10) + kIconSize + (bCheckable ? kCheckIndent : 0)
            + QFontMetrics(QApplication::font()).horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 6
            + kButtonSize * pItem->GetButtons().size();
        size.setWidth(qMax(size.width(), nMin));
    }
    return size;
}

QWidget* TreeItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    if (index.column() != 1)
        return ParentDelegate::createEditor(parent, option, index);
    auto* pCombo = new QComboBox(parent);
    pCombo->setView(new QListView(pCombo));
    // The order matters: setModelData writes the index of the chosen entry, so the entries must
    // stay at 0 to 3 in step with the permission values.
    pCombo->addItem(tr("Invisible"), 0);
    pCombo->addItem(tr("Visible"), 1);
    pCombo->addItem(tr("Controllable"), 2);
    pCombo->addItem(tr("Fully Controllable"), 3);
    // The combo box is not editable, so this picks the entry whose text equals the node's text.
    // Without a match the first entry stays chosen.
    pCombo->setCurrentText(index.data(Qt::DisplayRole).toString());
    return pCombo;
}

void TreeItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* pCombo = qobject_cast<QComboBox*>(editor);
    if (index.column() != 1 || !pCombo) {
        ParentDelegate::setEditorData(editor, index);
        return;
    }
    pCombo->setCurrentText(index.data(Qt::DisplayRole).toString());
}

void TreeItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* pCombo = qobject_cast<QComboBox*>(editor);
    if (index.column() != 1 || !pCombo) {
        ParentDelegate::setModelData(editor, model, index);
        return;
    }
    // Choosing "Controllable" writes 2, which TreeModel::setData stores as the node's permission.
    model->setData(index, pCombo->currentIndex(), Qt::EditRole);
}

void TreeItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    if (index.column() != 1) {
        ParentDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    editor->setGeometry(option.rect);
}

bool TreeItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    // Emitted for each event the view hands over for column 1, whatever its type. The base class
    // still handles the event afterwards.
    if (index.column() == 1)
        emit sigClickedItem(index);

    // The check box is where paint draws it, not where the style would put it.
    const Qt::ItemFlags eFlags = index.flags();
    if (index.column() == 0 && (eFlags & Qt::ItemIsUserCheckable)) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            auto* pMouse = static_cast<QMouseEvent*>(event);
            // Answered here and not by the base class, which could otherwise toggle the box at the
            // place the style gives it.
            if (pMouse->button() != Qt::LeftButton || !CheckRect(option.rect).contains(pMouse->pos()))
                return false;
            // Press and double click on the box are consumed, and the toggle waits for the
            // release, so one click changes the state once. The box of a disabled node swallows
            // the click without a change.
            if (event->type() != QEvent::MouseButtonRelease || !(eFlags & Qt::ItemIsEnabled))
                return true;
            const bool bChecked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            // TreeModel::setData passes the new state on to the children and works out the parents
            // again.
            return model->setData(index, int(bChecked ? Qt::Unchecked : Qt::Checked), Qt::CheckStateRole);
        }
        default:
            break;
        }
    }
    return ParentDelegate::editorEvent(event, model, option, index);
}
