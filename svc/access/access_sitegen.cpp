// Door access control in generated sites (wallclient-sitegen).

#include "svc/site/sitegenerator.h"

#include <QJsonArray>
#include <QJsonObject>

// Adds one door controller with four doors to the site, then an "access" object with departments,
// persons, door states and the figures for passages. The arrays read from the site are copies, so
// the extended device list has to be inserted again to take effect. An "access" object already
// present is replaced.
void CSiteGenerator::AddAccess(QJsonObject& site, int persons, int records, quint32 seed)
{
    QJsonArray orgs = site.value(QLatin1String("organisations")).toArray();
    QJsonArray devices = site.value(QLatin1String("devices")).toArray();
    qint64 orgId = 0, devId = 0;
    for (const QJsonValue& v : orgs) {
        const QJsonObject o = v.toObject();
        // Takes the first organisation that is not logical; without one the controller gets
        // organisation 0.
        if (orgId == 0 && !o.value(QLatin1String("logical")).toBool())
            orgId = o.value(QLatin1String("id")).toVariant().toLongLong();
    }
    for (const QJsonValue& v : devices)
        devId = qMax(devId, v.toObject().value(QLatin1String("id")).toVariant().toLongLong());
    // One above the highest id in use: devices 3, 9 and 4 give 10, an empty list gives 1. The door
    // states below refer to the controller by this id.
    ++devId;
    QJsonArray doors, doorStates;
    for (int no = 1; no <= 4; ++no) {
        doors.append(QJsonObject{{QStringLiteral("no"), no}, {QStringLiteral("type"), 7},
                                 {QStringLiteral("name"), QStringLiteral("Door %1").arg(no)}, {QStringLiteral("ability"), 128}});
        doorStates.append(QJsonObject{{QStringLiteral("device"), devId}, {QStringLiteral("no"), no}, {QStringLiteral("state"), 1}});
    }
    devices.append(QJsonObject{{QStringLiteral("id"), devId}, {QStringLiteral("org"), orgId},
                               {QStringLiteral("name"), QStringLiteral("Access Controller")}, {QStringLiteral("kind"), 8192},
                               {QStringLiteral("class"), 7}, {QStringLiteral("subType"), 8192}, {QStringLiteral("status"), 1},
                               {QStringLiteral("channels"), doors}});
    site.insert(QStringLiteral("devices"), devices);
    const char* const names[] = {"Company", "R&D", "Software", "Hardware", "Administration", "Security"};
    // Parents are department ids, which start at 1, not array indexes: Software has id 3 and
    // parent 2, which is R&D. 0 marks the top.
    const int parents[] = {0, 1, 2, 2, 1, 1};
    QJsonArray depts;
    for (int i = 0; i < 6; ++i)
        depts.append(QJsonObject{{QStringLiteral("id"), i + 1}, {QStringLiteral("parent"), parents[i]},
                                 {QStringLiteral("name"), QLatin1String(names[i])}});
    QJsonArray people;
    // Persons are spread in turn over departments 2 to 6: the first goes to 2, the fifth to 6, the
    // sixth to 2 again, and none to Company. Numbers are padded to five digits, so the first is
    // E00001; larger ones simply grow longer.
    for (int i = 0; i < persons; ++i)
        people.append(QJsonObject{{QStringLiteral("no"), QStringLiteral("E%1").arg(i + 1, 5, 10, QLatin1Char('0'))},
                                  {QStringLiteral("name"), QStringLiteral("Person %1").arg(i + 1)},
                                  {QStringLiteral("dept"), 2 + i % 5}});
    // Passages are not written out one by one; the site carries only their count, the span in days
    // and the seed.
    site.insert(QStringLiteral("access"),
                QJsonObject{{QStringLiteral("departments"), depts}, {QStringLiteral("persons"), people},
                            {QStringLiteral("doors"), doorStates}, {QStringLiteral("passageDays"), 365},
                            {QStringLiteral("passageCount"), records}, {QStringLiteral("seed"), qint64(seed)}});
}
