#pragma once
// Names of the stream types of channels, play requests and sequence steps.

#include <QString>

namespace StreamNames {

// The translated name of a stream type: 0 "Main", 1 "Sub", 2 "Third",
// 10 "AutoStream", empty for any other value. Each answer is its own text.
QString Name(int nStream);

} // namespace StreamNames
