#include "face_feature.h"

#include "face_detector.h"
#include "face_portrait.h"
#include "face_rng.h"
#include "svc/core/jpeglines.h"
#include "svc/core/picturegate.h"
#include "svc/resultcode.h"

#include <QImage>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>


namespace FaceFeature {

namespace {

using Rng = CFaceRng;

using Work = std::array<double, kSize>;

Work normalVector(quint64 seed)
{
    Rng rng(seed);
    Work w;
    for (double& x : w)
        x = rng.Normal();
    return w;
}

void normalise(Work& w)
{
    double n = 0;
    for (double x : w)
        n += x * x;
    n = std::sqrt(n);
    if (n <= 0)
        return;
    for (double& x : w)
        x /= n;
}

Vector toVector(const Work& w)
{
    Vector v;
    for (int i = 0; i < kSize; ++i)
        v[i] = static_cast<float>(w[i]);
    return v;
}

constexpr quint64 kIdentitySalt = 0x6964656e74697479ull;
constexpr quint64 kRenderSalt = 0x72656e6465726e67ull;
constexpr quint64 kLookSalt = 0x6c6f6f6b616c696bull;
constexpr quint64 kProjectionSeed = 0x70726f6a65637431ull;
// One identity in kLookAlikeEvery is a look-alike of another.
constexpr quint64 kLookAlikeEvery = 40;
// Lengths of the noise added to the unit vector.
constexpr double kLibraryNoise = 0.42;
constexpr double kLiveNoise = 0.62;
// Length of the offset that makes a look-alike.
constexpr double kLookAlikeOffset = 0.95;
// Side of the grey square the flat check measures.
constexpr int kFlatSide = 64;

quint64 mix(quint64 x)
{
    return CFaceRng::Mix(x);
}

Work baseOf(quint64 identity)
{
    Work w = normalVector(identity ^ kIdentitySalt);
    normalise(w);
    return w;
}

// The flat check's measure: the variance of the grey levels.
constexpr double kFlatVariance = 16.0;

// The grey variance of a JPEG decoded by libjpeg at a reduced scale (its
// blocks' low frequencies only), the grey as Qt makes it. False when libjpeg
// fails or warns or the picture is under side pixels on either axis; width and height
// are the picture's own once its header was read (else 0).
bool reducedVariance(const QByteArray& jpeg, int side, int& width, int& height, double& variance)
{
    width = height = 0;
    variance = 0;
    double sum = 0, sum2 = 0, n = 0;
    bool rgb = true;
    CJpegLines lines;
    lines.setup = [&](jpeg_decompress_struct& info) {
        width = static_cast<int>(info.image_width);
        height = static_cast<int>(info.image_height);
        if (width > kMaxWidth || height > kMaxHeight || width < side || height < side)
            return false;
        // The largest reduction that keeps half the flat check's side.
        unsigned denom = 8;
        while (denom > 1 && std::min(width, height) / int(denom) < side / 2)
            denom /= 2;
        info.scale_num = 1;
        info.scale_denom = denom;
        info.out_color_space = JCS_RGB;
        info.dct_method = JDCT_ISLOW;
        return true;
    };
    lines.line = [&](const JSAMPLE* line, const jpeg_decompress_struct& info) {
        if (info.output_components != 3) {
            rgb = false;
            return;
        }
        for (unsigned x = 0; x < info.output_width; ++x) {
            const int g = qGray(line[3 * x], line[3 * x + 1], line[3 * x + 2]);
            sum += g;
            sum2 += double(g) * g;
        }
        n += info.output_width;
    };
    if (!lines.Decode(jpeg) || !rgb)
        return false;
    variance = n > 0 ? sum2 / n - (sum / n) * (sum / n) : 0;
    return lines.warnings == 0;
}

} // namespace

bool IsLookAlike(quint64 identity, quint64* original)
{
    const quint64 h = mix(identity ^ kLookSalt);
    if (h % kLookAlikeEvery != 0)
        return false;
    if (original)
        *original = mix(h ^ identity);
    return true;
}

Vector OfIdentity(quint64 identity)
{
    Work w = baseOf(identity);
    quint64 original = 0;
    if (IsLookAlike(identity, &original)) {
        Work o = baseOf(original);
        for (int i = 0; i < kSize; ++i)
            o[i] += kLookAlikeOffset * w[i];
        normalise(o);
        w = o;
    }
    return toVector(w);
}

Vector OfGenerated(quint64 identity, quint64 rendering)
{
    const Vector base = OfIdentity(identity);
    Work noise = normalVector(rendering ^ kRenderSalt ^ (identity * 0x9e3779b97f4a7c15ull));
    normalise(noise);
    const double length = (rendering & FacePortrait::kLiveRendering) ? kLiveNoise : kLibraryNoise;
    Work w;
    for (int i = 0; i < kSize; ++i)
        w[i] = base[i] + length * noise[i];
    normalise(w);
    return toVector(w);
}

Vector OfImage(const QImage& image)
{
    // Grey central square at 32 x 32.
    const int side = std::min(image.width(), image.height());
    QImage square = image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side)
                        .scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_Grayscale8);
    double px[32][32];
    for (int y = 0; y < 32; ++y) {
        const uchar* line = square.constScanLine(y);
        for (int x = 0; x < 32; ++x)
            px[y][x] = line[x] / 255.0;
    }
    // Low-frequency 8 x 8 cosine coefficients without the constant term.
    std::array<double, 63> coeff{};
    int k = 0;
    for (int v = 0; v < 8; ++v) {
        for (int u = 0; u < 8; ++u) {
            if (u == 0 && v == 0)
                continue;
            double sum = 0;
            for (int y = 0; y < 32; ++y) {
                const double cy = std::cos((2 * y + 1) * v * 3.141592653589793 / 64.0);
                for (int x = 0; x < 32; ++x)
                    sum += px[y][x] * cy * std::cos((2 * x + 1) * u * 3.141592653589793 / 64.0);
            }
            coeff[k++] = sum;
        }
    }
    // A fixed seeded projection to 128 values.
    static const std::vector<double> projection = [] {
        Rng rng(kProjectionSeed);
        std::vector<double> m(kSize * 63);
        for (double& x : m)
            x = rng.Normal();
        return m;
    }();
    Work w{};
    for (int i = 0; i < kSize; ++i) {
        double s = 0;
        for (int j = 0; j < 63; ++j)
            s += projection[i * 63 + j] * coeff[j];
        w[i] = s;
    }
    normalise(w);
    return toVector(w);
}

int Examine(const QByteArray& jpeg, Vector& out, bool* generated, quint64* identity, quint64* rendering)
{
    out.fill(0);
    if (generated)
        *generated = false;
    if (jpeg.size() > kMaxBytes)
        return SVC_ERR_PICTURE_SIZE;
    const bool jpegContent = CPictureGate::StartsAsJpeg(jpeg);
    quint64 id = 0, r = 0;
    const bool seeded = jpegContent && FacePortrait::ReadComment(jpeg, id, r);
    const auto ofSeeds = [&] {
        out = OfGenerated(id, r);
        if (generated)
            *generated = true;
        if (identity)
            *identity = id;
        if (rendering)
            *rendering = r;
    };
    // A portrait's vector comes from its seeds: its pixels only serve the
    // flat check, for which its blocks' low frequencies tell a picture far
    // from flat or nearly flat at a fraction of the cost. The whole picture
    // is still decoded, so damaged data fails alike; anything libjpeg does
    // not take, and a measure near the limit, goes the full way below.
    int width = 0, height = 0;
    double quick = 0;
    if (seeded && reducedVariance(jpeg, kFlatSide, width, height, quick)
        && (quick < kFlatVariance * 0.375 || quick >= kFlatVariance * 2.5)) {
        // A portrait sealed by its renderer had its face found there.
        if (quick < kFlatVariance || (!FacePortrait::Sealed(jpeg) && !FaceDetector::FindsInJpeg(jpeg)))
            return SVC_ERR_NO_FACE;
        ofSeeds();
        return SVC_OK;
    }
    if (seeded && (width > kMaxWidth || height > kMaxHeight))
        return SVC_ERR_PICTURE_RESOLUTION;
    // Data that names no picture format is no picture; another format than
    // JPEG is refused as such.
    QByteArray format;
    const QSize size = CPictureGate::HeaderSize(jpeg, &format);
    if (format.isEmpty())
        return SVC_ERR_PICTURE_LOAD;
    if (format != "jpeg" || !jpegContent)
        return SVC_ERR_PICTURE_FORMAT;
    // Format, size and whole decode are the picture gate's to check; the
    // picture it decodes is the one looked at. For the flat check and the
    // face detector of a portrait the decoder's own downscaling is enough.
    static const CPictureGate::Kind kind{{"jpeg"}, QSize(kMaxWidth, kMaxHeight), SVC_ERR_PICTURE_FORMAT,
                                         SVC_ERR_PICTURE_RESOLUTION, SVC_ERR_PICTURE_LOAD};
    const bool reduced = seeded && size.width() >= kFlatSide && size.height() >= kFlatSide;
    QImage image;
    if (const int rc = CPictureGate::Check(jpeg, kind, &image,
                                           reduced ? QSize(FaceDetector::kSide, FaceDetector::kSide) : QSize()))
        return rc;
    // A flat picture shows no face.
    const QImage grey = image.scaled(kFlatSide, kFlatSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    double sum = 0, sum2 = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            sum += line[x];
            sum2 += double(line[x]) * line[x];
        }
    }
    const double n = double(grey.width()) * grey.height();
    const double variance = sum2 / n - (sum / n) * (sum / n);
    if (variance < kFlatVariance || (!(seeded && FacePortrait::Sealed(jpeg)) && !FaceDetector::Finds(image)))
        return SVC_ERR_NO_FACE;
    if (seeded) {
        ofSeeds();
    } else {
        out = OfImage(image);
    }
    return SVC_OK;
}

double Cosine(const Vector& a, const Vector& b)
{
    double s = 0, na = 0, nb = 0;
    for (int i = 0; i < kSize; ++i) {
        s += double(a[i]) * b[i];
        na += double(a[i]) * a[i];
        nb += double(b[i]) * b[i];
    }
    if (na <= 0 || nb <= 0)
        return 0;
    return s / std::sqrt(na * nb);
}

int Similarity(const Vector& a, const Vector& b)
{
    const double p = 30.0 + 70.0 * Cosine(a, b);
    return static_cast<int>(std::lround(std::max(0.0, std::min(100.0, p))));
}

QByteArray Pack(const Vector& v)
{
    QByteArray out(kSize * 4, Qt::Uninitialized);
    for (int i = 0; i < kSize; ++i) {
        quint32 bits;
        std::memcpy(&bits, &v[i], 4);
        qToLittleEndian(bits, out.data() + i * 4);
    }
    return out;
}

bool Unpack(const QByteArray& data, Vector& out)
{
    out.fill(0);
    if (data.size() != kSize * 4)
        return false;
    for (int i = 0; i < kSize; ++i) {
        const quint32 bits = qFromLittleEndian<quint32>(data.constData() + i * 4);
        std::memcpy(&out[i], &bits, 4);
    }
    return true;
}

} // namespace FaceFeature
