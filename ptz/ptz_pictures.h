#pragma once
// Pictures the PTZ module draws itself: the arrows of the direction ring and
// of the mouse-PTZ cursors, and glyph icons of the panel's buttons.

#include <QPixmap>
#include <QString>

// An arrow pointing along (dx, dy) (each -1, 0 or 1); (0, 0) is a stop square.
QPixmap PtzArrowPixmap(int dx, int dy, int size);
// A short text (a sign or a letter) centred in a round icon.
QPixmap PtzGlyphPixmap(const QString& glyph, int size);
