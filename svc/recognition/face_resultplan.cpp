/*
 * Derives the n-th live face of a channel, and the vector of a look-alike, from seeded generators
 * without keeping state. The order of the draws is part of the result: moving or adding one
 * changes those after it.
 */
#include "face_resultplan.h"

#include "svc/face/face_portrait.h"
#include "svc/face/face_rng.h"

#include <cmath>

namespace FaceResultPlan {

namespace {

constexpr quint64 kPlanSalt = 0x666163656c697665ull;
constexpr double kPull = 0.95;          // how far the own identity pulls away
constexpr double kLiveNoiseLength = 0.62;

void normaliseVector(std::array<double, FaceFeature::kSize>& w)
{
    double n = 0;
    for (double x : w)
        n += x * x;
    n = std::sqrt(n);
    // A zero vector stays as it is, which avoids a division by zero.
    if (n > 0)
        for (double& x : w)
            x /= n;
}

} // namespace

Plan Of(qint64 chnId, quint64 n)
{
    CFaceRng rng(CFaceRng::Mix(quint64(chnId) ^ kPlanSalt) ^ (n * 0x9e3779b97f4a7c15ull));
    Plan p;
    p.intervalMs = kMinIntervalMs + rng.Pick(kMaxIntervalMs - kMinIntervalMs + 1);
    const double who = rng.Unit();
    // One draw splits at 0.55 and 0.65: 0.60 gives a look-alike, 0.65 already a stranger.
    p.who = who < 0.55 ? kMember : who < 0.65 ? kLookAlike : kStranger;
    p.pick = rng.Next();
    p.snapshot = rng.Chance(0.7);
    p.faceless = rng.Chance(0.1);
    // The set low bit keeps the identity from being 0.
    p.identity = rng.Next() | 1;
    p.rendering = rng.Next() | FacePortrait::kLiveRendering;
    p.scene = rng.Next();
    return p;
}

FaceFeature::Vector LookAlikeVector(quint64 original, quint64 own, quint64 rendering)
{
    const FaceFeature::Vector a = FaceFeature::OfIdentity(original);
    const FaceFeature::Vector b = FaceFeature::OfIdentity(own);
    std::array<double, FaceFeature::kSize> w;
    // For unit vectors at right angles the cosine to the original becomes 1 / sqrt(1 + 0.95 *
    // 0.95), about 0.725, before noise.
    for (int i = 0; i < FaceFeature::kSize; ++i)
        w[i] = a[i] + kPull * b[i];
    normaliseVector(w);
    CFaceRng rng(rendering ^ own ^ 0x6c6f6f6b6e6f6973ull);
    std::array<double, FaceFeature::kSize> noise;
    for (double& x : noise)
        x = rng.Normal();
    // Scaled to length 1 first, so that the noise added always has length 0.62.
    normaliseVector(noise);
    for (int i = 0; i < FaceFeature::kSize; ++i)
        w[i] += kLiveNoiseLength * noise[i];
    normaliseVector(w);
    FaceFeature::Vector v;
    for (int i = 0; i < FaceFeature::kSize; ++i)
        v[i] = static_cast<float>(w[i]);
    return v;
}

} // namespace FaceResultPlan
