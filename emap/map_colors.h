#pragma once
// The seven colours of map elements (nColor of CEmapPointBean): the name
// offered in the element dialogs and the pens and fills the map items draw
// with, normal and selected. Any other index is green.

#include <QColor>
#include <QString>

void GetMapColor(int nColor, QColor& normalPen, QColor& normalFill, QColor& selectedPen, QColor& selectedFill);
QString GetMapColorName(int nColor);
