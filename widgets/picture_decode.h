#pragma once
// A picture from outside into a pixmap: its header read first, nothing past
// the largest picture any kind stores decoded, and decoded at the size it
// is shown (its own when none is given).

#include <QByteArray>
#include <QPixmap>
#include <QSize>

// False (pix null) when the data is no picture, too large or undecodable.
bool LoadPicture(QPixmap& pix, const QByteArray& data, const QSize& shown = QSize());
