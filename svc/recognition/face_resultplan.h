#pragma once
// What the live face generator does for the n-th face of a channel: a pure
// function of the channel and n, the same on every run.

#include "svc/face/face_feature.h"

#include <QtGlobal>

namespace FaceResultPlan {

enum Who {
    kMember = 0,        // a member: deployed to the camera's device, else any
    kLookAlike = 1,     // a look-alike of such a member
    kStranger = 2,
};

constexpr int kMinIntervalMs = 2000;
constexpr int kMaxIntervalMs = 5000;
// A match needs at least this similarity.
constexpr int kMatchSimilarity = 75;

struct Plan
{
    int intervalMs = 0;         // wait before this face
    int who = kStranger;
    quint64 pick = 0;           // which member
    bool snapshot = false;      // the record is also a snapshot (about 70 %)
    bool faceless = false;      // sent without its cut-out (about 10 %)
    quint64 identity = 0;       // a stranger's identity, or a look-alike's own
    quint64 rendering = 0;      // a live rendering seed
    quint64 scene = 0;
};

Plan Of(qint64 chnId, quint64 n);

// The feature vector of a look-alike: an identity of its own pulled close to
// the original's, with the noise of a live rendering.
FaceFeature::Vector LookAlikeVector(quint64 original, quint64 own, quint64 rendering);

} // namespace FaceResultPlan
