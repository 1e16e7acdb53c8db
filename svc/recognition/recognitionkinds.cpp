#include "recognitionkinds.h"

namespace RecognitionKinds {

const Kind* Of(int kind)
{
    static const Kind kinds[] = {
        {SMART_SUBSCRIBE_FACE, EVENT_GROUP_FACE_LIVE, 96, 22},
        {SMART_SUBSCRIBE_VEHICLE, EVENT_GROUP_VEHICLE_LIVE, 99, 26},
        {SMART_SUBSCRIBE_STRUCT, EVENT_GROUP_MIXED_LIVE, 104, 30},
    };
    for (const Kind& k : kinds) {
        if (k.kind == kind)
            return &k;
    }
    return nullptr;
}

std::atomic<int>& HeldResults()
{
    static std::atomic<int> s_held{0};
    return s_held;
}

} // namespace RecognitionKinds
