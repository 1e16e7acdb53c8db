#pragma once
// Picture helpers of the live face page: the face rectangle of a record in
// picture pixels, the cut-out, the red face frame and the fail picture.

#include "svc/beans.h"

#include <QPixmap>
#include <QRect>

#include <functional>

namespace FaceLivePics {

// The face edges (ten-thousandths) in pixels of a width x height picture;
// unsigned arithmetic, multiplied before divided. Both corners are part of
// the rectangle.
QRect FaceRect(const CFaceRecordLogInfo& record, int width, int height);
// The face cut out of the picture (before any frame is drawn).
QPixmap CutOut(const QPixmap& scene, const CFaceRecordLogInfo& record);
QImage CutOut(const QImage& scene, const CFaceRecordLogInfo& record);
// A 2-pixel #FF0000 frame drawn on the picture.
void DrawFaceFrame(QPaintDevice* pDevice, const QRect& rect);
// Decodes the bytes (format guessed); null when they do not decode.
QPixmap Decode(const CPicFile& pic);
QPixmap FailPicture();
// Decodes the bytes straight to width x height (the decoder scales while it
// reads, which is much cheaper than decoding whole and scaling); null when
// they do not decode.
QPixmap DecodeStretched(const CPicFile& pic, int width, int height);
QPixmap Stretched(const QPixmap& pixmap, int width, int height);

} // namespace FaceLivePics

namespace FaceLivePics {
// The picture file the add-to-library button hands on: the record's face
// picture, or the cut-out (as "face_<id>.jpg") when the record has none.
CPicFile FacePicFile(const CFaceRecordLogInfo& record, const QPixmap& cutOut);
CPicFile FacePicFile(const CFaceRecordLogInfo& record, const QImage& cutOut);

// Images only, safe on any thread: decodes whole, or straight to
// width x height; null when the bytes do not decode.
QImage DecodeImage(const CPicFile& pic);
QImage DecodeImageStretched(const CPicFile& pic, int width, int height);
// A transparent picture of the size, shown while the real one is decoded.
QPixmap Placeholder(int width, int height);
// Runs work on a pool thread; the function it returns runs afterwards on
// the GUI thread, unless the receiver is gone by then.
void OffGuiThread(QObject* receiver, std::function<std::function<void()>()> work);
} // namespace FaceLivePics
