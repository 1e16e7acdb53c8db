#pragma once
// Face feature vectors: 128 values of unit length per stored picture.
//
// A generated portrait (its JPEG carries "wcface:v1;id=<identity>;r=<rendering>")
// has its identity's own vector plus noise from the rendering seed, small
// for library photos and larger for live snapshots. A few identities are
// look-alikes of another. Any other picture gets a vector from its pixels:
// the low-frequency 8 x 8 cosine coefficients of a grey central square,
// projected to 128 values. Similarity maps the cosine linearly onto 0..100.

#include <QByteArray>
#include <QtGlobal>
#include <array>

class QImage;

namespace FaceFeature {

constexpr int kSize = 128;
using Vector = std::array<float, kSize>;

// Picture limits of the libraries.
constexpr int kMaxBytes = 524288;
constexpr int kMaxWidth = 1920;
constexpr int kMaxHeight = 1080;

// The vector of an identity before noise (look-alikes included).
Vector OfIdentity(quint64 identity);
// The vector of a generated picture of identity with rendering seed.
Vector OfGenerated(quint64 identity, quint64 rendering);
// The vector of a picture from its pixels.
Vector OfImage(const QImage& image);

// Whether identity is a look-alike, and of whom.
bool IsLookAlike(quint64 identity, quint64* original = nullptr);

// Checks a library picture and computes its vector: 0, 2099 over 524,288
// bytes, 2100 not decodable, 2127 not JPEG by its content, 2144 over
// 1920 x 1080, 2135 no usable face (a flat picture). generated tells
// whether the picture carries a portrait comment (identity and rendering).
int Examine(const QByteArray& jpeg, Vector& out, bool* generated = nullptr, quint64* identity = nullptr,
            quint64* rendering = nullptr);

// 0..100: 30 + 70 * cosine, clamped.
int Similarity(const Vector& a, const Vector& b);
double Cosine(const Vector& a, const Vector& b);

QByteArray Pack(const Vector& v);
bool Unpack(const QByteArray& data, Vector& out);

} // namespace FaceFeature
