/*
 * Draws the border sizes of the table and edits them in a CustomEdit. An edit goes from
 * setEditorData through setModelData to the model, which bounds it to the wall's sizes and may
 * refuse it. Painting tells the corners by the counts given to SetWallInfo, so these have to match
 * the model's.
 */
#include "wall_tableviewdelegate.h"

#include "widgets/inputs/customedit.h"

#include <QApplication>
#include <QColor>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

namespace {
const qreal kSmallestPointSize = 6;
const int kSmallestPixelSize = 8;
} // namespace

WallTableViewDelegate::WallTableViewDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

void WallTableViewDelegate::SetWallInfo(CVideoWallInfo stWallInfo)
{
    m_stWallInfo = std::move(stWallInfo);
}

bool WallTableViewDelegate::IsCorner(const QModelIndex& index) const
{
    const int nLastRow = m_stWallInfo.nRows + 1, nLastCol = m_stWallInfo.nColumns + 1;
    return (index.row() == 0 || index.row() == nLastRow) && (index.column() == 0 || index.column() == nLastCol);
}

void WallTableViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    QStyleOptionViewItem opt = setOptions(index, option);
    // Set after setOptions, which may take an alignment from the model.
    opt.displayAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
    const QString strText = index.data(Qt::EditRole).toString();
    // A size too wide for its narrow border column is drawn smaller rather
    // than cut short.
    const QWidget* pWidget = option.widget;
    const QStyle* pStyle = pWidget ? pWidget->style() : QApplication::style();
    // A frame margin of 2 makes this 3, which leaves 34 pixels for the text in a column of 40.
    const int nMargin = pStyle->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pWidget) + 1;
    const int nRoom = opt.rect.width() - 2 * nMargin;
    // Shrinks by one step at a time and ends at the floor even if the text still does not fit: 8.5
    // points go to 7.5, 6.5 and 6.
    while (nRoom > 0 && QFontMetricsF(opt.font).horizontalAdvance(strText) + 1 > nRoom) {
        // pointSizeF() is -1 for a font set in pixels, which takes the other branch.
        if (opt.font.pointSizeF() > 0) {
            if (opt.font.pointSizeF() <= kSmallestPointSize)
                break;
            opt.font.setPointSizeF(qMax<qreal>(kSmallestPointSize, opt.font.pointSizeF() - 1));
        } else {
            if (opt.font.pixelSize() <= kSmallestPixelSize)
                break;
            opt.font.setPixelSize(qMax(kSmallestPixelSize, opt.font.pixelSize() - 1));
        }
        // The option carries the metrics apart from the font, so they are renewed with it.
        opt.fontMetrics = QFontMetrics(opt.font);
    }
    drawDisplay(painter, opt, opt.rect, strText);
    drawFocus(painter, opt, opt.rect);
    if (IsCorner(index)) {
        // The fill covers the focus frame drawn above, hence the second drawFocus.
        painter->fillRect(opt.rect, QColor(255, 246, 143));
        drawFocus(painter, opt, opt.rect);
    }
}

QWidget* WallTableViewDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                             const QModelIndex& /*index*/) const
{
    CustomEdit* pEdit = new CustomEdit(parent);
    pEdit->setObjectName(QStringLiteral("TableVieLineEdit"));
    return pEdit;
}

void WallTableViewDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    CustomEdit* pEdit = qobject_cast<CustomEdit*>(editor);
    if (!pEdit)
        return;
    // These limits are the delegate's fixed ones; the model's setData narrows the entry to the
    // wall's own range.
    pEdit->SetNumRange(kEditMax, kEditMin, nullptr);
    const QString strValue = index.data(Qt::EditRole).toString();
    pEdit->setText(strValue);
    pEdit->setToolTip(strValue);
}

void WallTableViewDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    CustomEdit* pEdit = qobject_cast<CustomEdit*>(editor);
    if (!pEdit || !model)
        return;
    // The result can be ignored: after a refused odd width the model still holds the old size, and
    // the cell goes on showing it.
    model->setData(index, pEdit->text(), Qt::EditRole);
}

void WallTableViewDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                 const QModelIndex& /*index*/) const
{
    if (editor)
        editor->setGeometry(option.rect);
}
