#pragma once
// Makes large installations in the site-file format, for benchmarks:
// organisations of realistic depth with mixed Latin and Chinese names,
// recorders with their cameras and the two standard users. The same seed
// gives the same document.

#include <QJsonObject>

class CSiteGenerator
{
public:
    static constexpr int kMaxDevices = 1000000;
    static constexpr int kMaxChannelsPerDevice = 1024;

    // devices in 1..kMaxDevices, channelsPerDevice in 1..kMaxChannelsPerDevice
    // (clamped). Devices get ids 1..devices; channel numbers start at 1.
    static QJsonObject Generate(int devices, int channelsPerDevice, quint32 seed);
};
