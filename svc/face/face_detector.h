#pragma once
// Finds frontal faces in a picture with OpenCV's cascade of Haar features,
// on the picture reduced to a small grey copy.

#include <QByteArray>
#include <QImage>

#include <functional>

namespace FaceDetector {

// The reduced copy's longer side.
constexpr int kSide = 96;
// A face narrower than this part of the picture's shorter side counts as none.
constexpr double kMinFacePart = 0.2;

// True when the picture (any size, any format) shows at least one face at
// least kMinFacePart of its shorter side wide. False also when the cascade
// cannot be loaded (the failure is logged once).
bool Finds(const QImage& image);

// The same for a JPEG, decoded by the decoder itself at the reduced size.
bool FindsInJpeg(const QByteArray& jpeg);

// FindsInJpeg for a stored picture known by the digest of its bytes: the
// detector looks at each picture once in the process; bytes() is asked only
// then (empty bytes: false, nothing kept).
bool FindsInStored(const QByteArray& digest, const std::function<QByteArray()>& bytes);

// How often the detector looked at a picture, for tests.
int Runs();

} // namespace FaceDetector
