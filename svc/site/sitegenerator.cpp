/*
 * Builds whole site documents as JSON in memory and adds optional sections to them. Generate makes
 * a tree of organisations, spreads devices over it and appends two users; GenerateWallSite makes a
 * flat site around one decoder and takes its users from Generate. MarkAnalysing, AddNetKeyboard
 * and AddMaps edit such a document in place, so its devices and channels must be there first.
 * Random choices come from generators with a given seed, so the order and number of draws are part
 * of the result: one draw more or less changes what follows it.
 */
#include "sitegenerator.h"

#include "svc/core/passwordhash.h"
#include "svc/device/beans_device.h"
#include "sitefile.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QString>

#include <cmath>
#include <vector>

namespace {

// Both scripts share this list, so one draw settles script and name together. Adding, removing or
// moving an entry here or in the lists below changes the names an existing seed gives.
const char* const kRegions[] = {"North Region", "华北大区", "South Region", "华南大区", "East Region",
                                "华东大区", "West Region", "西南大区", "Central Region", "华中大区",
                                "Harbour District", "东北大区"};
const char* const kCities[] = {"北京", "Shanghai", "广州", "Shenzhen", "杭州", "Chengdu", "南京", "Wuhan",
                               "重庆", "Xi'an", "天津", "Suzhou", "长沙", "Qingdao", "厦门", "Harbin"};
const char* const kBuildingsLatin[] = {"Building", "Warehouse", "Tower", "Gate House", "Depot", "Car Park"};
// These follow their number where the Latin ones precede it: "3号楼" but "Building 3".
const char* const kBuildingsChinese[] = {"号楼", "号仓库", "号塔楼", "号门岗", "号车库"};
const char* const kCameraLatin[] = {"Entrance", "Lobby", "Corridor", "Stairs", "Loading Bay", "Perimeter",
                                    "Parking", "Elevator", "Roof", "Server Room"};
const char* const kCameraChinese[] = {"大门", "大厅", "走廊", "楼梯", "装卸区", "周界", "停车场", "电梯厅",
                                      "楼顶", "机房"};

// One draw, one entry. N is deduced from the array, so a list can grow with no count to update.
template <size_t N>
QString pick(QRandomGenerator& rng, const char* const (&list)[N])
{
    // The entries are read as UTF-8 bytes, so the Chinese ones need a build whose execution
    // character set is UTF-8.
    return QString::fromUtf8(list[rng.bounded(static_cast<quint32>(N))]);
}

// Ids 1 to 5 are the service's default organisations.
constexpr qint64 kFirstOrgId = 6;

// A parent of 0 marks the top of the tree. Generate adds a parent before its children, so parent
// ids are lower than the ids below them.
QJsonObject org(qint64 id, qint64 parent, const QString& name)
{
    return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("parent"), parent}, {QStringLiteral("name"), name}};
}

// Takes one draw per byte from the seeded generator, so that the salts, and the password hashes
// made with them, are the same for the same seed.
QByteArray saltFrom(QRandomGenerator& rng)
{
    QByteArray salt(16, Qt::Uninitialized);
    for (int i = 0; i < salt.size(); ++i)
        salt[i] = static_cast<char>(rng.bounded(256));
    return salt;
}

} // namespace

// Works in one pass: the organisation tree first, because devices pick their place from its ids,
// then devices with their channels, then the users. The three stages share one rng, so a change in
// an early stage also changes the random choices of the later ones.
QJsonObject CSiteGenerator::Generate(int devices, int channelsPerDevice, quint32 seed)
{
    // Zero and negative requests become 1. The clamped values are also the ones that go into the
    // site's name.
    devices = qBound(1, devices, kMaxDevices);
    channelsPerDevice = qBound(1, channelsPerDevice, kMaxChannelsPerDevice);
    QRandomGenerator rng(seed);

    // Headquarters -> regions -> cities -> buildings, about 20 devices per
    // building; a few devices sit on the city level.
    const int leavesWanted = qMax(1, devices / 20);
    // The tree has fan regions, fan cities in each and fan buildings in each city, so fan cubed
    // must reach leavesWanted. For 1000 devices, 50 leaves are wanted, the cube root is about 3.7
    // and fan is 4: 4 regions, 16 cities and 64 buildings. Rounding up makes more buildings than
    // asked for, so the average per building drops, here to about 15 devices.
    const int fan = qMax(1, static_cast<int>(std::ceil(std::cbrt(static_cast<double>(leavesWanted)))));
    QJsonArray orgs;
    // Ids a device can be placed in. Since fan is at least 1, neither list is empty, which the
    // index draws on them rely on.
    QVector<qint64> leaves;
    QVector<qint64> cities;
    qint64 nextOrg = kFirstOrgId;
    const qint64 top = nextOrg++;
    orgs.append(org(top, 0, QStringLiteral("Headquarters")));
    for (int r = 0; r < fan; ++r) {
        // Ids are given out depth first. With fan 2 the top is 6, the first region 7, its first
        // city 8, the buildings of that city 9 and 10, and the second city 11.
        const qint64 region = nextOrg++;
        // The same name can be picked twice, so the running number is what keeps siblings apart;
        // the same goes for cities and buildings.
        orgs.append(org(region, top, QStringLiteral("%1 %2").arg(pick(rng, kRegions)).arg(r + 1)));
        for (int c = 0; c < fan; ++c) {
            const qint64 city = nextOrg++;
            cities.append(city);
            orgs.append(org(city, region, QStringLiteral("%1-%2").arg(pick(rng, kCities)).arg(c + 1)));
            for (int b = 0; b < fan; ++b) {
                const qint64 building = nextOrg++;
                leaves.append(building);
                const QString name = rng.bounded(2) ? QStringLiteral("%1 %2").arg(pick(rng, kBuildingsLatin)).arg(b + 1)
                                                    : QStringLiteral("%1%2").arg(b + 1).arg(pick(rng, kBuildingsChinese));
                orgs.append(org(building, city, name));
            }
        }
    }

    // A device with a single channel is written as a camera (2), with more channels as a recorder
    // (1). The name, model and face settings below follow from this.
    const int kind = channelsPerDevice == 1 ? 2 : 1;
    QJsonArray deviceList;
    for (int i = 1; i <= devices; ++i) {
        // About one device in 20 goes to a city, the others to a building. The place is drawn at
        // random, so a building can end up with no device at all.
        const qint64 orgId = rng.bounded(20) == 0 ? cities.at(static_cast<int>(rng.bounded(cities.size())))
                                                  : leaves.at(static_cast<int>(rng.bounded(leaves.size())));
        // Drawn once per device, so a recorder and its cameras have names in the same script.
        const bool chinese = rng.bounded(2) == 0;
        QJsonArray channels;
        for (int c = 1; c <= channelsPerDevice; ++c) {
            QJsonObject chn{{QStringLiteral("no"), c},
                            {QStringLiteral("name"), chinese ? QStringLiteral("%1摄像机%2").arg(pick(rng, kCameraChinese)).arg(c)
                                                             : QStringLiteral("%1 Camera %2").arg(pick(rng, kCameraLatin)).arg(c)}};
            // The optional keys are written only when their draw hits: ptz for about 1 channel in
            // 10, audio for 1 in 3, status 0 for 1 in 25. The draws are made either way, so each
            // channel uses up the same number of them.
            if (rng.bounded(10) == 0)
                chn.insert(QStringLiteral("ptz"), true);
            if (rng.bounded(3) == 0)
                chn.insert(QStringLiteral("audio"), true);
            if (rng.bounded(25) == 0)
                chn.insert(QStringLiteral("status"), 0);
            channels.append(chn);
        }
        // The address spreads the id over three bytes: device 70000 gets 10.1.17.112. The largest
        // id, 1000000, still fits in 24 bits, so addresses do not repeat within a site. The serial
        // pads the id to ten digits, SN0000000042 for device 42. About one device in 12 has status
        // 0.
        QJsonObject dev{
            {QStringLiteral("id"), i},
            {QStringLiteral("org"), orgId},
            {QStringLiteral("name"), chinese ? QStringLiteral("录像机%1").arg(i)
                                             : QStringLiteral("%1-%2").arg(kind == 1 ? QStringLiteral("NVR") : QStringLiteral("IPC")).arg(i)},
            {QStringLiteral("kind"), kind},
            {QStringLiteral("ip"), QStringLiteral("10.%1.%2.%3").arg((i >> 16) & 0xff).arg((i >> 8) & 0xff).arg(i & 0xff)},
            {QStringLiteral("port"), 8000},
            {QStringLiteral("model"), kind == 1 ? QStringLiteral("NVR-%1").arg(channelsPerDevice) : QStringLiteral("IPC-2M")},
            {QStringLiteral("serial"), QStringLiteral("SN%1").arg(i, 10, 10, QLatin1Char('0'))},
            {QStringLiteral("status"), rng.bounded(12) == 0 ? 0 : 1},
            {QStringLiteral("channels"), channels},
        };
        // Every tenth recorder monitors faces.
        if (kind == 1 && i % 10 == 0) {
            dev.insert(QStringLiteral("ability"), 0x40000);
            dev.insert(QStringLiteral("faceCapacity"), 1000);
        }
        deviceList.append(dev);
    }

    // The salts are the last draws from rng, so their values also depend on how many devices and
    // channels came before.
    const QJsonArray users{
        QJsonObject{{QStringLiteral("id"), 1},
                    {QStringLiteral("name"), QStringLiteral("admin")},
                    {QStringLiteral("level"), 1},
                    {QStringLiteral("roleId"), 1},
                    {QStringLiteral("role"), QStringLiteral("Administrator")},
                    {QStringLiteral("password"), CPasswordHash::MakeWithSalt(QStringLiteral("123456"), saltFrom(rng),
                                                                             CPasswordHash::kDefaultIterations)}},
        QJsonObject{{QStringLiteral("id"), 2},
                    {QStringLiteral("name"), QStringLiteral("operator")},
                    {QStringLiteral("level"), 2},
                    {QStringLiteral("roleId"), 2},
                    {QStringLiteral("role"), QStringLiteral("Operator")},
                    {QStringLiteral("password"), CPasswordHash::MakeWithSalt(QStringLiteral("Operator@123"), saltFrom(rng),
                                                                             CPasswordHash::kDefaultIterations)}},
    };

    return QJsonObject{
        {QStringLiteral("format"), QLatin1String(CSiteFile::kFormat)},
        {QStringLiteral("version"), CSiteFile::kVersion},
        {QStringLiteral("name"), QStringLiteral("Generated site: %1 devices x %2 channels, seed %3")
                                     .arg(devices)
                                     .arg(channelsPerDevice)
                                     .arg(seed)},
        {QStringLiteral("organisations"), orgs},
        {QStringLiteral("devices"), deviceList},
        {QStringLiteral("users"), users},
    };
}

// The result 0 doubles as "unknown layout": GenerateWallSite tests for it before it chooses its
// fallback.
int CSiteGenerator::SubWindowsOfLayout(int layout)
{
    switch (layout) {
    case 0:
        return 1;
    case 3:
        return 4;
    case 11:
        return 9;
    case 15:
        return 16;
    default:
        return 0;
    }
}

namespace {

// A wall of rows x columns screens bound to the decoder's outputs from
// firstOutput on, one window per screen; cameras are dealt from *nextCamera
// (channel ids of the recorders: device, number).
QJsonObject wallSiteWall(qint64 id, const QString& name, int rows, int columns, int firstOutput, int layout,
                         int subWindows, int channelsPerRecorder, int& nextCamera)
{
    // Width and height of one screen in wall coordinates. The window in row 1, column 2 (both from
    // 0) gets the area 20160, 10080, 10080, 10080 and so covers exactly its own screen.
    const int kUnits = 10080;
    QJsonArray screens;
    QJsonArray windows;
    // Counts up by one per window, so no two windows of a wall share a layer.
    int layer = 1024;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Screens are numbered from 1 along the rows: with 3 columns, row 1 and column 2 give
            // screen 6. Window ids reuse this number, and the output is the same number shifted to
            // start at firstOutput.
            const int screen = r * columns + c + 1;
            screens.append(QJsonObject{{QStringLiteral("screen"), screen},
                                       {QStringLiteral("output"), firstOutput + screen - 1}});
            QJsonArray subs;
            // nextCamera belongs to the caller and moves on with each sub-window, so the next wall
            // continues where this one stopped and no camera is dealt twice.
            for (int s = 0; s < subWindows; ++s, ++nextCamera) {
                // Turns the running camera count, which starts at 0, into a device id and channel
                // number that start at 1. With 16 channels per recorder, camera 37 is channel 6 of
                // device 3.
                subs.append(QJsonObject{{QStringLiteral("index"), s},
                                        {QStringLiteral("device"), 1 + nextCamera / channelsPerRecorder},
                                        {QStringLiteral("no"), 1 + nextCamera % channelsPerRecorder},
                                        {QStringLiteral("stream"), 0}});
            }
            windows.append(QJsonObject{
                {QStringLiteral("id"), screen},
                {QStringLiteral("no"), screen},
                {QStringLiteral("layout"), layout},
                {QStringLiteral("layer"), layer++},
                {QStringLiteral("area"), QJsonArray{c * kUnits, r * kUnits, kUnits, kUnits}},
                {QStringLiteral("subWindows"), subs}});
        }
    }
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("type"), 1},
                       {QStringLiteral("device"), CSiteGenerator::kDecoderId},
                       {QStringLiteral("rows"), rows},
                       {QStringLiteral("columns"), columns},
                       {QStringLiteral("format"), 20},
                       {QStringLiteral("screens"), screens},
                       {QStringLiteral("windows"), windows}};
}

} // namespace

// Sizes everything from the screen count: first the cameras needed, then the recorders to hold
// them, then the decoder's outputs. There is no random choice in the layout of the site, so equal
// arguments give equal walls and devices.
QJsonObject CSiteGenerator::GenerateWallSite(int rows, int columns, int layout)
{
    rows = qBound(1, rows, 16);
    columns = qBound(1, columns, 16);
    // Must come before subWindows is read, or an unknown layout would give windows with no
    // cameras.
    if (SubWindowsOfLayout(layout) == 0)
        layout = 3;
    const int subWindows = SubWindowsOfLayout(layout);
    const int screens = rows * columns;
    // The extra screen is the small wall. For 4 x 4 screens and layout 3 this is 17 * 4 = 68
    // cameras, and the rounded-up division below makes 5 recorders. At the limit, 16 x 16 screens
    // with 16 sub-windows, it is 4112 cameras on 257 recorders, so recorder ids stay below
    // kDecoderId.
    const int cameras = (screens + 1) * subWindows;
    const int channelsPerRecorder = 16;
    const int recorders = (cameras + channelsPerRecorder - 1) / channelsPerRecorder;

    // Every device in one organisation: the walls are what is measured.
    QJsonArray devices;
    for (int i = 1; i <= recorders; ++i) {
        QJsonArray channels;
        for (int c = 1; c <= channelsPerRecorder; ++c)
            channels.append(QJsonObject{{QStringLiteral("no"), c},
                                        {QStringLiteral("name"), QStringLiteral("NVR %1 Camera %2").arg(i).arg(c)}});
        devices.append(QJsonObject{
            {QStringLiteral("id"), i},
            {QStringLiteral("org"), kFirstOrgId},
            {QStringLiteral("name"), QStringLiteral("NVR-%1").arg(i)},
            {QStringLiteral("kind"), 1},
            {QStringLiteral("ip"), QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250 + 1)},
            {QStringLiteral("port"), 8000},
            {QStringLiteral("model"), QStringLiteral("NVR-16")},
            {QStringLiteral("serial"), QStringLiteral("SN%1").arg(i, 10, 10, QLatin1Char('0'))},
            {QStringLiteral("status"), 1},
            {QStringLiteral("channels"), channels}});
    }
    QJsonArray outputs;
    // One output per screen of both walls; the last one, screens + 1, is for the small wall. Type
    // 1 sets outputs apart from cameras, which have no type here.
    for (int o = 1; o <= screens + 1; ++o)
        outputs.append(QJsonObject{{QStringLiteral("no"), o},
                                   {QStringLiteral("type"), 1},
                                   {QStringLiteral("name"), QStringLiteral("Wall Decoder Output %1").arg(o)}});
    devices.append(QJsonObject{
        {QStringLiteral("id"), kDecoderId},
        {QStringLiteral("org"), kFirstOrgId},
        {QStringLiteral("name"), QStringLiteral("Wall Decoder")},
        {QStringLiteral("kind"), 4},
        {QStringLiteral("protocol"), 1},
        {QStringLiteral("ip"), QStringLiteral("10.1.0.1")},
        {QStringLiteral("port"), 6000},
        {QStringLiteral("model"), QStringLiteral("DEC-64HD")},
        {QStringLiteral("serial"), QStringLiteral("DEC%1").arg(kDecoderId, 8, 10, QLatin1Char('0'))},
        {QStringLiteral("status"), 1},
        {QStringLiteral("wallCap"), QJsonObject{{QStringLiteral("maxWall"), 4},
                                                {QStringLiteral("maxScreens"), screens + 1},
                                                {QStringLiteral("defaultFormat"), 20}}},
        {QStringLiteral("channels"), outputs}});

    int nextCamera = 0;
    // Elements in braces are evaluated from left to right, so the big wall takes the first cameras
    // and the small wall the ones after them. For 4 x 4 screens the big wall uses outputs 1 to 16
    // and the small wall output 17.
    const QJsonArray walls{
        wallSiteWall(kBigWallId, QStringLiteral("Big Wall"), rows, columns, 1, layout, subWindows,
                     channelsPerRecorder, nextCamera),
        wallSiteWall(kSmallWallId, QStringLiteral("Small Wall"), 1, 1, screens + 1, layout, subWindows,
                     channelsPerRecorder, nextCamera)};

    // The standard users of Generate.
    const QJsonObject base = Generate(1, 1, 1);
    // Only the users of base are kept; its organisations and device are dropped.
    return QJsonObject{
        {QStringLiteral("format"), QLatin1String(CSiteFile::kFormat)},
        {QStringLiteral("version"), CSiteFile::kVersion},
        {QStringLiteral("name"), QStringLiteral("Generated wall site: %1 x %2 screens, layout %3")
                                     .arg(rows)
                                     .arg(columns)
                                     .arg(layout)},
        {QStringLiteral("server"), QJsonObject{{QStringLiteral("address"), QStringLiteral("127.0.0.1")},
                                               {QStringLiteral("port"), 9000}}},
        {QStringLiteral("organisations"), QJsonArray{org(kFirstOrgId, 0, QStringLiteral("Headquarters"))}},
        {QStringLiteral("devices"), devices},
        {QStringLiteral("walls"), walls},
        {QStringLiteral("users"), base.value(QStringLiteral("users"))},
    };
}

// Fills device after device until count runs out: with 16 channels each, a count of 20 marks all
// of device 1 and the first four of device 2. A count above the number of channels marks them all,
// and zero or less marks none.
void CSiteGenerator::MarkAnalysing(QJsonObject& site, int count)
{
    QJsonArray devices = site.value(QStringLiteral("devices")).toArray();
    for (int i = 0; i < devices.size() && count > 0; ++i) {
        QJsonObject dev = devices.at(i).toObject();
        QJsonArray channels = dev.value(QStringLiteral("channels")).toArray();
        // The JSON classes hand out copies, so each change has to be written back at every level:
        // channel into channels, channels into device, device into devices, devices into site.
        // Leaving one out would lose the marks.
        for (int c = 0; c < channels.size() && count > 0; ++c, --count) {
            QJsonObject chn = channels.at(c).toObject();
            chn.insert(QStringLiteral("vca"), true);
            channels.replace(c, chn);
        }
        dev.insert(QStringLiteral("channels"), channels);
        devices.replace(i, dev);
    }
    site.insert(QStringLiteral("devices"), devices);
}

void CSiteGenerator::AddNetKeyboard(QJsonObject& site, int cameras, int groups)
{
    groups = qBound(1, groups, 1000);
    // The video channels of the site, in device order.
    QJsonArray channels;
    for (const QJsonValue& dev : site.value(QStringLiteral("devices")).toArray()) {
        const QJsonObject d = dev.toObject();
        for (const QJsonValue& chn : d.value(QStringLiteral("channels")).toArray()) {
            const QJsonObject c = chn.toObject();
            // A channel without a type counts as video, as the cameras made above do. The decoder
            // outputs of GenerateWallSite have type 1 and are passed over.
            if (c.value(QStringLiteral("type")).toInt(0) != 0)
                continue;
            channels.append(QJsonObject{{QStringLiteral("device"), d.value(QStringLiteral("id"))},
                                        {QStringLiteral("no"), c.value(QStringLiteral("no"))}});
        }
    }
    std::vector<QJsonArray> members(static_cast<size_t>(groups));
    // Deals the channels out in turn: 10 channels over 3 groups give group 1 the channels at 0, 3,
    // 6 and 9 and the other two groups three each. With more groups than channels, the last groups
    // are listed but empty.
    for (int i = 0; i < channels.size(); ++i)
        members[static_cast<size_t>(i % groups)].append(channels.at(i));
    QJsonArray groupList;
    for (int g = 0; g < groups; ++g)
        groupList.append(QJsonObject{{QStringLiteral("id"), g + 1},
                                     {QStringLiteral("name"), QStringLiteral("Group %1").arg(g + 1)},
                                     {QStringLiteral("channels"), members[static_cast<size_t>(g)]}});
    site.insert(QStringLiteral("groups"), groupList);
    QJsonArray kbCameras;
    // Asking for more cameras than the site has gives what there is; a negative number gives an
    // empty list.
    const int n = qMin(cameras, channels.size());
    for (int i = 0; i < n; ++i) {
        const QJsonObject c = channels.at(i).toObject();
        // The index i starts at 0, so i % 3 == 2 puts keyboard numbers 3, 6, 9 and so on on the
        // sub stream.
        kbCameras.append(QJsonObject{{QStringLiteral("no"), i + 1},
                                     {QStringLiteral("device"), c.value(QStringLiteral("device"))},
                                     {QStringLiteral("channel"), c.value(QStringLiteral("no"))},
                                     {QStringLiteral("stream"), i % 3 == 2 ? STREAM_TYPE_SUB : STREAM_TYPE_MAIN}});
    }
    site.insert(QStringLiteral("netKeyboard"), QJsonObject{{QStringLiteral("cameras"), kbCameras}});
}

namespace {

QJsonArray rect(int x, int y, int w, int h)
{
    return QJsonArray{x, y, w, h};
}

// A floor plan of rows x columns rooms with corridors between the rows.
QJsonObject gridPlan(const QString& key, const QString& name, int w, int h, int rows, int columns)
{
    QJsonArray rooms, corridors;
    const int margin = 100;
    const int corridor = 120;
    // Rooms share what the margins and corridors leave over. A 4000 x 3000 plan with 6 rows and 8
    // columns gets rooms of 475 x 366. Integer division drops the remainder, so a strip narrower
    // than the number of rows can stay free at the bottom. Rows and columns must be at least 1.
    const int roomW = (w - 2 * margin) / columns;
    const int roomH = (h - 2 * margin - (rows - 1) * corridor) / rows;
    for (int r = 0; r < rows; ++r) {
        // Each row starts one room and one corridor below the last, and the corridor fills the gap
        // above it. In the same plan row 1 starts at 586, with its corridor from 466 to 586.
        const int y = margin + r * (roomH + corridor);
        if (r > 0)
            corridors.append(rect(margin, y - corridor, w - 2 * margin, corridor));
        for (int c = 0; c < columns; ++c)
            rooms.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("Room %1%2").arg(QChar('A' + r)).arg(c + 1)},
                                     {QStringLiteral("rect"), rect(margin + c * roomW, y, roomW, roomH)}});
    }
    return QJsonObject{{QStringLiteral("key"), key},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("size"), QJsonArray{w, h}},
                       {QStringLiteral("title"), name},
                       {QStringLiteral("outline"), rect(margin, margin, w - 2 * margin, h - 2 * margin)},
                       {QStringLiteral("rooms"), rooms},
                       {QStringLiteral("corridors"), corridors}};
}

} // namespace

// Counts the channels before it changes anything, so on failure the site is as it was and only
// error is set. On success error is not touched.
bool CSiteGenerator::AddMaps(QJsonObject& site, int spots, int zones, quint32 seed, QString& error)
{
    spots = qBound(0, spots, kMaxMapSpots);
    zones = qBound(0, zones, kMaxMapZones);
    // Changes the seed so that spot positions do not follow the same sequence as a site generated
    // with the same seed.
    QRandomGenerator rng(seed ^ 0x5eed3a9u);
    QJsonArray channels;
    for (const QJsonValue& d : site.value(QStringLiteral("devices")).toArray()) {
        const QJsonObject dev = d.toObject();
        for (const QJsonValue& c : dev.value(QStringLiteral("channels")).toArray()) {
            // Leaves only the inner loop; each later device then stops at its first channel. With
            // 0 spots nothing is collected and the check below passes.
            if (channels.size() >= spots)
                break;
            channels.append(QJsonArray{dev.value(QStringLiteral("id")), c.toObject().value(QStringLiteral("no"))});
        }
    }
    if (channels.size() < spots) {
        error = QStringLiteral("%1 spots need as many channels; the site has %2").arg(spots).arg(channels.size());
        return false;
    }
    const int w = 4000, h = 3000;
    const QJsonArray maps{gridPlan(QStringLiteral("big"), QStringLiteral("Benchmark Floor"), w, h, 6, 8),
                          gridPlan(QStringLiteral("zone"), QStringLiteral("Benchmark Zone"), 2400, 1600, 3, 4)};
    // Indexed by kind - 1, so the order and the length must match the loop over kinds. The keys
    // become "zone0", "zone1", "ptz0" and so on, and the spots and zones below refer to them by
    // these names.
    const QStringList keys{QStringLiteral("zone"), QStringLiteral("ptz"), QStringLiteral("cam"),
                           QStringLiteral("det"), QStringLiteral("door")};
    QJsonArray icons;
    for (int kind = 1; kind <= 5; ++kind) {
        for (int variant = 0; variant < 2; ++variant)
            icons.append(QJsonObject{{QStringLiteral("key"), QStringLiteral("%1%2").arg(keys[kind - 1]).arg(variant)},
                                     {QStringLiteral("kind"), kind},
                                     {QStringLiteral("name"), QStringLiteral("Icon %1.%2").arg(kind).arg(variant + 1)},
                                     {QStringLiteral("color"), variant ? QStringLiteral("#e8892b") : QStringLiteral("#2d7dd2")},
                                     {QStringLiteral("variant"), variant}});
    }
    QJsonArray spotList;
    for (int i = 0; i < spots; ++i) {
        const QJsonArray chn = channels.at(i).toArray();
        // The offset and the reduced range keep a spot at least 20 away from the edges of the
        // plan: x runs from 20 to 3979 and y from 20 to 2979. About one spot in 10 gets the ptz
        // icon, whatever its channel can do.
        spotList.append(QJsonObject{{QStringLiteral("device"), chn.at(0)},
                                    {QStringLiteral("no"), chn.at(1)},
                                    {QStringLiteral("pos"), QJsonArray{20 + static_cast<int>(rng.bounded(w - 40)),
                                                                       20 + static_cast<int>(rng.bounded(h - 40))}},
                                    {QStringLiteral("icon"), rng.bounded(10) == 0 ? QStringLiteral("ptz0")
                                                                                   : QStringLiteral("cam0")},
                                    {QStringLiteral("color"), static_cast<int>(rng.bounded(7))}});
    }
    QJsonArray zoneList;
    // Positions are on the big plan, at least 40 from its edges, while "map" names the plan the
    // zone itself has. All zones share that one plan.
    for (int i = 0; i < zones; ++i)
        zoneList.append(QJsonObject{{QStringLiteral("name"), QStringLiteral("Zone %1").arg(i + 1)},
                                    {QStringLiteral("map"), QStringLiteral("zone")},
                                    {QStringLiteral("pos"), QJsonArray{40 + static_cast<int>(rng.bounded(w - 80)),
                                                                       40 + static_cast<int>(rng.bounded(h - 80))}},
                                    {QStringLiteral("icon"), QStringLiteral("zone0")},
                                    {QStringLiteral("color"), i % 7},
                                    {QStringLiteral("view"), QJsonArray{0, 0, 400}}});
    // The single top-level element; its "big" has to match the key given to the first gridPlan
    // above.
    const QJsonObject first{{QStringLiteral("name"), QStringLiteral("Benchmark Map")},
                            {QStringLiteral("map"), QStringLiteral("big")},
                            {QStringLiteral("view"), QJsonArray{0, 0, 400}},
                            {QStringLiteral("spots"), spotList},
                            {QStringLiteral("zones"), zoneList}};
    site.insert(QStringLiteral("maps"), maps);
    site.insert(QStringLiteral("emap"),
                QJsonObject{{QStringLiteral("settings"), QJsonObject{{QStringLiteral("mapType"), 0},
                                                                     {QStringLiteral("centerLon"), 116.3974},
                                                                     {QStringLiteral("centerLat"), 39.9087},
                                                                     {QStringLiteral("initLevel"), 4},
                                                                     {QStringLiteral("pointLevel"), 6}}},
                            {QStringLiteral("icons"), icons},
                            {QStringLiteral("elements"), QJsonArray{first}}});
    return true;
}
