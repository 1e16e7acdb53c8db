#pragma once
// What the playback lists (recordings, locks, tags) share about their rows:
// the span text, the play button of a row and, for their painters, pictures
// by path (cached), the row background, the fold arrow of channel rows and
// the row buttons counted from the right edge.

#include "svc/device/beans_device.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>

class QAbstractItemDelegate;
class QModelIndex;
class QPainter;
class TreeItem;
class TreeModel;
class TreeViewEx;

namespace playback_rows {

enum { BUTTON_SIZE = 24, ROW_WIDTH = 222, ROW_HIGH = 48, ROW_LOW = 34 };

// Colours of the list painters.
const QColor CLR_CHANNEL_OPEN(0x37, 0x37, 0x37);
const QColor CLR_CHANNEL_FOLDED(0x33, 0x33, 0x33);
const QColor CLR_OTHER_ROW(0x22, 0x22, 0x22);
const QColor CLR_TEXT_LIT(0xC9, 0xE2, 0xFE);
const QColor CLR_TEXT_DIM(0x99, 0x99, 0x99);

// Local time text "yyyy/MM/dd  hh:mm:ss" and a span as "start~end".
QString TimeText(N_TIME_T t);
QString SpanText(N_TIME_T tBegin, N_TIME_T tEnd);
// Gives the node the play button (id 0) with its hover picture.
void SetPlayButton(TreeItem* pItem);
// Makes a list tree of the playback panel: no frame, no header, the style
// sheet's names, row buttons counted from the right edge, its own folding,
// full-width rows (the painter draws the fold arrow) and the painter given.
// Answers its model (not checkable, owned by the tree).
TreeModel* SetupListTree(TreeViewEx* pTree, QAbstractItemDelegate* pDelegate);
// Appends a top-level channel row: the channel id as value, its name as text.
TreeItem* AppendChannelRow(TreeModel* pModel, const CChannelBean& oChannel, CHN_ID lChnId, int nNodeType);

// The node of an index of a TreeModel; null otherwise.
TreeItem* NodeOf(const QModelIndex& index);
QPixmap Picture(const QString& strPath);
// The fold arrow of a channel row, open or folded.
QPixmap FoldPicture(bool bExpanded);
// The band of a list row: a two-tone fill for a selected or hovered row
// that takes it, else the plain colour.
void PaintRowBackground(QPainter* painter, const QRect& rcRow, bool bTwoTone, bool bSelected, bool bHover,
                        const QColor& clrPlain);
// The full, upper and lower text bands of a row, from x 0 moved right by
// nIndent, the row's right edge kept.
void TextBands(const QRect& rc, int nIndent, QRect& rcFull, QRect& rcUpper, QRect& rcLower);
// The node's buttons from the right edge of the row, the hovered one with
// its hover picture (the delegate stores the row rectangle the view
// hit-tests).
void PaintButtons(QPainter* painter, const QRect& rc, TreeItem* pItem, bool bHover);

} // namespace playback_rows
