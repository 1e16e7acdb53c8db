#pragma once
// How the record cards and the detail views fit a record's picture: sizes
// worked out in integer arithmetic and the scaling that gives exactly them.

#include <QPixmap>
#include <QSize>

class QLabel;

namespace MixCardPicture {

// Decoded bytes (format from the data); null for none or undecodable.
QPixmap Decode(const QByteArray& baData);
// Into a frame: a picture wider in proportion than the frame gets the
// frame's width, any other its height; the other side in proportion.
QSize FitToFrame(const QSize& szPicture, const QSize& szFrame);
// Wider in proportion than the label: nWidth wide, else nHeight high.
QSize FitToLabel(const QSize& szPicture, const QSize& szLabel, int nWidth, int nHeight);
// To nHeight high, the width in proportion.
QSize ToHeight(const QSize& szPicture, int nHeight);
// Exactly to the size, without smoothing.
QPixmap Scaled(const QPixmap& pic, const QSize& sz);
// The placeholder at pszPath into the label (scaled contents, proportions
// kept, without smoothing).
void ShowPlaceholder(QLabel* pLabel, const char* pszPath);

} // namespace MixCardPicture
