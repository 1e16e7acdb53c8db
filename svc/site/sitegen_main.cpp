// wallclient-sitegen: writes a generated site file for benchmarks, or the
// hash form of a password read from standard input.
//
//   wallclient-sitegen --devices 10000 --channels-per-device 10 --seed 1 --out big_site.json
//   wallclient-sitegen --devices 2000 --channels-per-device 10 --netkb-cameras 20000 --groups 50 --out kb.json
//   wallclient-sitegen --devices 500 --channels-per-device 10 --map-spots 5000 --out map_site.json
//   wallclient-sitegen --devices 10 --channels-per-device 4 --face-members 100000 --out faces_site.json
//   wallclient-sitegen --devices 100 --channels-per-device 4 --face-records 1000000 --out records.json
//   wallclient-sitegen --devices 10 --channels-per-device 4 --vehicle-members 100000 --out plates.json
//   wallclient-sitegen --devices 100 --channels-per-device 4 --mixed-records 1000000 --out mixed.json
//   wallclient-sitegen --devices 100 --channels-per-device 4 --access-persons 2000 --access-records 1000000 --out acs.json
//   echo 'secret' | wallclient-sitegen --hash-password

#include "svc/core/passwordhash.h"
#include "svc/face/face_seed.h"
#include "sitefile.h"
#include "sitegenerator.h"
#include "svc/device/beans_device.h"
#include "svc/netkb/beans_netkb.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>

#include <cstdio>

namespace {

// Upper limit for both --face-records and --mixed-records, so changing it moves the two ranges and
// their messages together.
constexpr qint64 kMaxFaceRecords = 2000000;

// Prints the problem, if there is one, and the option list to standard error. It returns 2 so that
// main can report and leave in one statement with "return usage(...)"; a failed write ends with 1
// instead, which lets scripts tell the two apart. An empty problem prints the option list alone.
int usage(const QString& problem)
{
    QTextStream err(stderr);
    if (!problem.isEmpty())
        err << "wallclient-sitegen: " << problem << "\n";
    err << "usage: wallclient-sitegen --devices N --channels-per-device M [--seed S] --out FILE [--compact]\n"
           "                          [--netkb-cameras N [--groups G]]   (camera groups and the network keyboard)\n"
           "                          [--map-spots N [--map-zones Z]]    (a first map of N spots)\n"
           "                          [--face-members K]                 (face library members)\n"
           "                          [--face-records N]                 (face records over the last 30 days)\n"
           "                          [--vehicle-members N]              (vehicle library members)\n"
           "                          [--mixed-records N]                (of each mixed-traffic kind, last 10 days)\n"
           "                          [--access-persons M --access-records N]   (door access: persons, passages)\n"
           "       wallclient-sitegen --hash-password   (reads the password from standard input)\n";
    return 2;
}

// Reads the value that follows option i and moves i onto it. False means the value is missing, is
// not a whole decimal number or lies outside min..max, both ends included: "--devices 12x" fails
// in the conversion, "--devices 0" at the range check. On failure out may already be overwritten,
// so a caller must not go on to use it; main returns at once.
bool number(const QStringList& args, int& i, qint64 min, qint64 max, qint64& out)
{
    if (i + 1 >= args.size())
        return false;
    bool ok = false;
    // Stepping i here makes the loop's own ++i land on the next option instead of reading the
    // value as one.
    out = args.at(++i).toLongLong(&ok);
    return ok && out >= min && out <= max;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // -1 stands for "not given" where 0 is a valid request of its own, or, for devices and
    // channels, where the option is required. Face and vehicle members start at 0 because zero and
    // absent have the same effect. The defaults of groups and mapZones matter only together with
    // --netkb-cameras and --map-spots.
    qint64 devices = -1, channels = -1, seed = 1, kbCameras = -1, groups = 50, mapSpots = -1, mapZones = 50,
           faceMembers = 0, faceRecords = -1, mixedRecords = -1, acsPersons = -1, acsRecords = 0, vehicleMembers = 0;
    QString out;
    bool compact = false;
    bool hash = false;
    // Starts at 1 because the first argument is the program name. An option given twice keeps its
    // last value.
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--devices")) {
            if (!number(args, i, 1, CSiteGenerator::kMaxDevices, devices))
                return usage(QStringLiteral("--devices needs a number from 1 to %1").arg(CSiteGenerator::kMaxDevices));
        } else if (a == QLatin1String("--channels-per-device")) {
            if (!number(args, i, 1, CSiteGenerator::kMaxChannelsPerDevice, channels))
                return usage(QStringLiteral("--channels-per-device needs a number from 1 to %1")
                                 .arg(CSiteGenerator::kMaxChannelsPerDevice));
        } else if (a == QLatin1String("--face-members")) {
            if (!number(args, i, 0, FaceSeed::kMaxSiteMembers, faceMembers))
                return usage(QStringLiteral("--face-members needs a number from 0 to %1").arg(FaceSeed::kMaxSiteMembers));
        } else if (a == QLatin1String("--face-records")) {
            if (!number(args, i, 0, kMaxFaceRecords, faceRecords))
                return usage(QStringLiteral("--face-records needs a number from 0 to %1").arg(kMaxFaceRecords));
        } else if (a == QLatin1String("--vehicle-members")) {
            if (!number(args, i, 0, CSiteFile::kMaxVehicleMembers, vehicleMembers))
                return usage(QStringLiteral("--vehicle-members needs a number from 0 to %1")
                                 .arg(CSiteFile::kMaxVehicleMembers));
        } else if (a == QLatin1String("--mixed-records")) {
            if (!number(args, i, 0, kMaxFaceRecords, mixedRecords))
                return usage(QStringLiteral("--mixed-records needs a number from 0 to %1").arg(kMaxFaceRecords));
        } else if (a == QLatin1String("--seed")) {
            // The upper end is the largest quint32, so the quint32(seed) casts further down lose
            // nothing.
            if (!number(args, i, 0, 0xffffffffLL, seed))
                return usage(QStringLiteral("--seed needs a number from 0 to 4294967295"));
        } else if (a == QLatin1String("--netkb-cameras")) {
            if (!number(args, i, 0, NETKB_CAMERA_NO_MAX, kbCameras))
                return usage(QStringLiteral("--netkb-cameras needs a number from 0 to %1").arg(int(NETKB_CAMERA_NO_MAX)));
        } else if (a == QLatin1String("--groups")) {
            if (!number(args, i, 1, 1000, groups))
                return usage(QStringLiteral("--groups needs a number from 1 to 1000"));
        } else if (a == QLatin1String("--map-spots")) {
            if (!number(args, i, 0, CSiteGenerator::kMaxMapSpots, mapSpots))
                return usage(QStringLiteral("--map-spots needs a number from 0 to %1").arg(CSiteGenerator::kMaxMapSpots));
        } else if (a == QLatin1String("--map-zones")) {
            if (!number(args, i, 0, CSiteGenerator::kMaxMapZones, mapZones))
                return usage(QStringLiteral("--map-zones needs a number from 0 to %1").arg(CSiteGenerator::kMaxMapZones));
        } else if (a == QLatin1String("--access-persons")) {
            if (!number(args, i, 0, 1000000, acsPersons))
                return usage(QStringLiteral("--access-persons needs a number from 0 to 1000000"));
        } else if (a == QLatin1String("--access-records")) {
            if (!number(args, i, 0, 100000000, acsRecords))
                return usage(QStringLiteral("--access-records needs a number from 0 to 100000000"));
        } else if (a == QLatin1String("--out")) {
            if (i + 1 >= args.size())
                return usage(QStringLiteral("--out needs a file name"));
            out = args.at(++i);
        } else if (a == QLatin1String("--compact")) {
            compact = true;
        } else if (a == QLatin1String("--hash-password")) {
            hash = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            // The 2 from usage is dropped: asking for help counts as success. It takes effect as
            // soon as it is reached, so a bad option before it still ends with an error.
            usage(QString());
            return 0;
        } else {
            return usage(QStringLiteral("unknown option %1").arg(a));
        }
    }

    // Handled before the check for required options, so hashing works without --devices or --out.
    // Generator options given beside it are still range-checked, then ignored.
    if (hash) {
        QTextStream in(stdin);
        // readLine drops the line ending, so the newline that echo adds does not become part of
        // the password. Only the first line counts.
        const QString password = in.readLine();
        if (password.isEmpty())
            return usage(QStringLiteral("no password on standard input"));
        QTextStream(stdout) << CPasswordHash::Make(password) << "\n";
        return 0;
    }
    // Checked after the loop so that the options may come in any order.
    if (devices < 0 || channels < 0 || out.isEmpty())
        return usage(QStringLiteral("--devices, --channels-per-device and --out are required"));

    QElapsedTimer timer;
    timer.start();
    QJsonObject site = CSiteGenerator::Generate(int(devices), int(channels), quint32(seed));
    // An explicit 0 still gets here and calls AddNetKeyboard; only leaving the option out skips
    // it.
    if (kbCameras >= 0)
        CSiteGenerator::AddNetKeyboard(site, int(kbCameras), int(groups));
    if (faceMembers > 0)
        site.insert(QStringLiteral("faces"), FaceSeed::SiteSection(int(faceMembers), quint32(seed)));
    // Seeded at first start from the seed: pictures are drawn on demand.
    if (faceRecords >= 0)
        site.insert(QStringLiteral("faceRecords"),
                    QJsonObject{{QStringLiteral("count"), faceRecords}, {QStringLiteral("days"), 30}});
    // Seeded into the root library at the first use of the vehicle libraries.
    if (vehicleMembers > 0)
        site.insert(QStringLiteral("vehicleMembers"),
                    QJsonObject{{QStringLiteral("count"), vehicleMembers}, {QStringLiteral("seed"), seed}});
    if (mixedRecords >= 0) {
        // The first channel of the first five devices reports mixed traffic.
        QJsonArray devs = site.value(QStringLiteral("devices")).toArray();
        // Counts marked devices, not visited ones: if device 0 is passed over, devices 1 to 5 can
        // still be marked. With fewer than five suitable devices the loop just ends at the end of
        // the list.
        for (int i = 0, marked = 0; i < devs.size() && marked < 5; ++i) {
            QJsonObject dev = devs.at(i).toObject();
            QJsonArray chns = dev.value(QStringLiteral("channels")).toArray();
            // The empty test must come first, since at(0) needs an element. A channel without a
            // type reads as 0 here.
            if (chns.isEmpty() || chns.at(0).toObject().value(QStringLiteral("type")).toInt(0) != CHANNEL_TYPE_VIDEO)
                continue;
            // Qt's JSON getters return copies, so the change has to be stored back level by level:
            // channel into chns, chns into dev, dev into devs and, after the loop, devs into site.
            // Leave out one step and the mark is lost.
            QJsonObject chn = chns.at(0).toObject();
            chn.insert(QStringLiteral("mixDetect"), 1);
            chns.replace(0, chn);
            dev.insert(QStringLiteral("channels"), chns);
            devs.replace(i, dev);
            ++marked;
        }
        // insert replaces the value already under this key, so the marked list takes the place of
        // the generated one.
        site.insert(QStringLiteral("devices"), devs);
        site.insert(QStringLiteral("mixedRecords"),
                    QJsonObject{{QStringLiteral("count"), mixedRecords}, {QStringLiteral("days"), 10}});
    }
    // Either option is enough. With --access-records alone acsPersons is still -1, and qMax turns
    // it into 0 persons.
    if (acsPersons >= 0 || acsRecords > 0)
        CSiteGenerator::AddAccess(site, int(qMax<qint64>(acsPersons, 0)), int(acsRecords), quint32(seed));
    QString error;
    // AddMaps runs only when --map-spots was given, 0 included. Its failure is reported like a bad
    // option, with exit code 2, and before Save, so no site file is written.
    if (mapSpots >= 0 && !CSiteGenerator::AddMaps(site, int(mapSpots), int(mapZones), quint32(seed), error))
        return usage(error);
    if (!CSiteFile::Save(site, out, error, !compact)) {
        QTextStream(stderr) << "wallclient-sitegen: cannot write " << out << ": " << error << "\n";
        return 1;
    }
    // The channel total is the product of the requested numbers, multiplied as qint64: 10000
    // devices with 10 channels print 100000. The time covers generating and saving, not reading
    // the options.
    QTextStream(stdout) << "wrote " << out << ": " << devices << " devices, " << devices * channels << " channels, "
                        << faceMembers << " face members in " << timer.elapsed() << " ms\n";
    return 0;
}
