#pragma once
// A picture from outside into a pixmap: its header read first, nothing past
// the largest picture any kind stores decoded, and decoded at the size it
// is shown (its own when none is given).

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QSize>

#include <functional>

class QLabel;
class QObject;

// A picture file or resource through the picture gate at its own size (null
// when it is no picture or larger than the largest any kind stores), kept in
// QPixmapCache by its path, time and length (as Qt keeps a pixmap loaded
// from a file).
QPixmap FilePixmap(const QString& path);
// An icon of FilePixmap(path); empty when that is null.
QIcon FileIcon(const QString& path);

// False (pix null) when the data is no picture, too large or undecodable.
bool LoadPicture(QPixmap& pix, const QByteArray& data, const QSize& shown = QSize());

// Gives done the picture decoded to fit within shown (null when the data is
// no picture or is larger than limit). A picture up to a thumbnail's size is
// decoded at once and true returned; a larger one is decoded on a worker
// thread and done runs on owner's thread when it is ready, unless owner is
// gone or a later call (or a cancel) for owner came first.
bool DecodePicture(QObject* owner, const QByteArray& data, const QSize& shown, const QSize& limit,
                   const std::function<void(const QPixmap&)>& done);

// Shows data on label as fit makes it of the picture decoded to fit within
// shown (fit gets a null pixmap when the data is no picture or is larger
// than limit). A picture up to a thumbnail's size is shown at once; a
// larger one is decoded on a worker thread and shown when it is ready, if
// no later call for the label came first.
void ShowPicture(QLabel* label, const QByteArray& data, const QSize& shown, const QSize& limit,
                 const std::function<QPixmap(const QPixmap&)>& fit);

// A picture still being decoded for owner is not given when it is ready.
void CancelPicture(QObject* owner);
