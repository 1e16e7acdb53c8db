#pragma once
// Picture helpers of the live face page: the face rectangle of a record in
// picture pixels, the cut-out, the red face frame, decoding and the fail
// picture. Everything on QImage is safe on any thread.

#include "svc/recognition/beans_recognition.h"

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>

#include <functional>

namespace FaceLivePics {

// The face edges (ten-thousandths) in pixels of a width x height picture;
// unsigned arithmetic, multiplied before divided. Both corners are part of
// the rectangle.
QRect FaceRect(const CFaceRecordLogInfo& record, int width, int height);
// The face cut out of the picture (before any frame is drawn), clipped to
// the picture.
QImage CutOut(const QImage& scene, const CFaceRecordLogInfo& record);
// The face cut out of the encoded scene: only the face's part is decoded
// (no whole-scene image is made); null when the bytes do not decode.
QImage DecodeCutOut(const CPicFile& scene, const CFaceRecordLogInfo& record);
// A 2-pixel #FF0000 frame drawn on the picture.
void DrawFaceFrame(QPaintDevice* pDevice, const QRect& rect);

// Decodes the bytes (format guessed): whole, or straight to the size given
// (the decoder scales while it reads, much cheaper than decoding whole and
// scaling). Null when there are no bytes or they do not decode.
QImage DecodeImage(const CPicFile& pic, const QSize& size = QSize());
QPixmap FailPicture();
// The fail picture as an image, for worker threads.
QImage FailImage();
QPixmap Stretched(const QPixmap& pixmap, int width, int height);
// The fail picture of the size with the words that the picture is missing;
// the image is safe on any thread.
QPixmap Missing(int width, int height);
QImage MissingImage(int width, int height);
// A transparent picture of the size, shown while the real one is made.
QPixmap Placeholder(int width, int height);

// The picture file the add-to-library button hands on: the record's face
// picture, or the cut-out (as "face_<id>.jpg") when the record has none;
// empty while neither exists.
CPicFile FacePicFile(const CFaceRecordLogInfo& record, const QImage& cutOut);

// Runs work on a pool thread; the function it returns runs afterwards on
// the GUI thread, unless the receiver is gone by then.
void OffGuiThread(QObject* receiver, std::function<std::function<void()>()> work);

} // namespace FaceLivePics
