#pragma once
// Makes large installations in the site-file format, for benchmarks:
// organisations of realistic depth with mixed Latin and Chinese names,
// recorders with their cameras and the two standard users. The same seed
// gives the same document.

#include <QJsonObject>
#include <QString>

class CSiteGenerator
{
public:
    static constexpr int kMaxDevices = 1000000;
    static constexpr int kMaxChannelsPerDevice = 1024;

    // devices in 1..kMaxDevices, channelsPerDevice in 1..kMaxChannelsPerDevice
    // (clamped). Devices get ids 1..devices; channel numbers start at 1.
    static QJsonObject Generate(int devices, int channelsPerDevice, quint32 seed);
    // Marks the first count channels of a generated site as analysing
    // behaviour ("vca"), in device and channel order.
    static void MarkAnalysing(QJsonObject& site, int count);

    // A site for wall benchmarks (server 127.0.0.1:9000, the standard users
    // of Generate): one decoder (device kDecoderId) with an
    // output per screen, recorders with enough cameras, and two roaming walls
    // (type 1) full of windows, one window per screen, every sub-window of a
    // window playing its own camera live:
    //   wall 1, rows x columns screens (each 1..16), the big one;
    //   wall 2, one screen, the small one.
    // layout: the windows' split layout (a VIDEO_LAYOUT_E with 1..16
    // sub-windows; others fall back to 3, four sub-windows).
    static constexpr qint64 kBigWallId = 1;
    static constexpr qint64 kSmallWallId = 2;
    static constexpr qint64 kDecoderId = 900;
    static QJsonObject GenerateWallSite(int rows, int columns, int layout);
    // Adds camera groups and the network keyboard to a generated site: the
    // video channels shared out over groups in order (groups in 1..1000),
    // the first cameras of them on the keyboard, numbered 1..cameras, every
    // third on the sub stream.
    static void AddNetKeyboard(QJsonObject& site, int cameras, int groups);
    // Adds the electronic maps of a map benchmark to a site: the first
    // top-level map, a 4000 x 3000 plan, holds spots hot spots (the site's
    // channels in order, at most one each) and zones hot zones (each on a
    // 2400 x 1600 plan); the icons of the demo. False with the error when
    // the site has fewer channels than spots.
    static constexpr int kMaxMapSpots = 200000;
    static constexpr int kMaxMapZones = 1000;
    static bool AddMaps(QJsonObject& site, int spots, int zones, quint32 seed, QString& error);
    // Door access control: an access controller with four doors in the first
    // organisation, persons employees in six departments and records
    // passages over the last year.
    static void AddAccess(QJsonObject& site, int persons, int records, quint32 seed);
    // Sub-windows of the layouts GenerateWallSite knows (0 for others).
    static int SubWindowsOfLayout(int layout);
};
