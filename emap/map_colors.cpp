#include "map_colors.h"

#include <QCoreApplication>

namespace {

struct ColorRow
{
    const char* pszName;
    QRgb normalPen, normalFill, selectedPen, selectedFill;
};

constexpr QRgb rgba(int r, int g, int b, int a)
{
    return (QRgb(a & 0xff) << 24) | (QRgb(r & 0xff) << 16) | (QRgb(g & 0xff) << 8) | QRgb(b & 0xff);
}

const ColorRow kRows[] = {
    {QT_TRANSLATE_NOOP("MapPointEdit", "Green"), rgba(115, 203, 72, 255), rgba(114, 193, 75, 102),
     rgba(69, 152, 29, 255), rgba(94, 188, 47, 255)},
    {QT_TRANSLATE_NOOP("MapPointEdit", "White"), rgba(255, 255, 255, 255), rgba(255, 255, 255, 178),
     rgba(255, 255, 255, 255), rgba(255, 255, 255, 255)},
    {QT_TRANSLATE_NOOP("MapPointEdit", "Red"), rgba(230, 0, 0, 255), rgba(241, 142, 137, 127),
     rgba(234, 61, 61, 255), rgba(235, 108, 101, 255)},
    {QT_TRANSLATE_NOOP("MapPointEdit", "Yellow"), rgba(242, 211, 5, 255), rgba(231, 202, 5, 127),
     rgba(216, 190, 20, 255), rgba(238, 210, 23, 255)},
    {QT_TRANSLATE_NOOP("MapPointEdit", "Blue"), rgba(103, 178, 255, 255), rgba(61, 139, 220, 166),
     rgba(68, 125, 249, 255), rgba(120, 186, 255, 255)},
    {QT_TRANSLATE_NOOP("MapPointEdit", "Gray"), rgba(153, 153, 153, 255), rgba(96, 100, 104, 127),
     rgba(101, 101, 101, 255), rgba(154, 154, 154, 255)},
    {QT_TRANSLATE_NOOP("MapPointEdit", "Black"), rgba(94, 94, 94, 255), rgba(57, 56, 56, 127),
     rgba(51, 51, 51, 255), rgba(77, 77, 77, 255)},
};

const ColorRow& rowOf(int nColor)
{
    if (nColor < 0 || nColor >= int(sizeof(kRows) / sizeof(kRows[0])))
        return kRows[0];
    return kRows[nColor];
}

} // namespace

void GetMapColor(int nColor, QColor& normalPen, QColor& normalFill, QColor& selectedPen, QColor& selectedFill)
{
    const ColorRow& row = rowOf(nColor);
    normalPen = QColor::fromRgba(row.normalPen);
    normalFill = QColor::fromRgba(row.normalFill);
    selectedPen = QColor::fromRgba(row.selectedPen);
    selectedFill = QColor::fromRgba(row.selectedFill);
}

QString GetMapColorName(int nColor)
{
    return QCoreApplication::translate("MapPointEdit", rowOf(nColor).pszName);
}
