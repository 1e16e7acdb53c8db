#pragma once
// How the record cards fit a record's picture where the live views' fits
// (mixed/mix_picfit.h) do not: a frame or label whose two sides differ.

#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

class QGridLayout;
class QLabel;
class QWidget;

namespace MixCardPicture {

// Into a frame: a picture wider in proportion than the frame gets the
// frame's width, any other its height; the other side in proportion.
QSize FitToFrame(const QSize& szPicture, const QSize& szFrame);
// Wider in proportion than the label: nWidth wide, else nHeight high.
QSize FitToLabel(const QSize& szPicture, const QSize& szLabel, int nWidth, int nHeight);
// Exactly to the size, without smoothing.
QPixmap Scaled(const QPixmap& pic, const QSize& sz);
// The placeholder at pszPath into the label (scaled contents, proportions
// kept, without smoothing).
void ShowPlaceholder(QLabel* pLabel, const char* pszPath);

} // namespace MixCardPicture

// The caption and value rows of the record cards and panels: a value label
// carries its name in the "valueName" property.
namespace MixValueRows {

struct Row
{
    const char* pszValue;
    QString strCaption;
};

// One row a caption (named pszCaptionName) and an empty value label, into
// pGrid from its row 0.
void Add(QGridLayout* pGrid, QWidget* pParent, const std::vector<Row>& rows, const char* pszCaptionName);
// The value label pszName among pOwner's children, or null.
QLabel* Find(const QWidget* pOwner, const char* pszName);

} // namespace MixValueRows
