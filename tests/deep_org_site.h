#pragma once
// The demo site with a chain of organisations below one another and one
// camera at its bottom: for the depth limit of site files and the trees
// built over deep organisations. Shared by the tests of several folders.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include "svc/face/beans_face.h"
#include "svc/mixed/beans_mixed.h"
#include "svc/vehicle/beans_vehicle.h"

namespace deep_org_site {

// Id of the chain's top organisation; level i (from 1) has id kFirstOrg + i - 1.
const qint64 kFirstOrg = 2000000;
// The camera at the bottom, and its name.
const qint64 kCamera = 2000;
inline QString CameraName()
{
    return QStringLiteral("Deep camera");
}

// site with nLevels organisations added as a chain from the top level
// ("Level 1" .. "Level n"), the last holding the one-channel camera.
inline QJsonObject WithChain(QJsonObject site, int nLevels)
{
    QJsonArray orgs = site.value(QStringLiteral("organisations")).toArray();
    for (int i = 1; i <= nLevels; ++i) {
        QJsonObject org;
        org.insert(QStringLiteral("id"), kFirstOrg + i - 1);
        org.insert(QStringLiteral("parent"), i == 1 ? 0 : kFirstOrg + i - 2);
        org.insert(QStringLiteral("name"), QStringLiteral("Level %1").arg(i));
        orgs.append(org);
    }
    site.insert(QStringLiteral("organisations"), orgs);

    QJsonObject channel;
    channel.insert(QStringLiteral("no"), 1);
    channel.insert(QStringLiteral("name"), CameraName());
    QJsonObject camera;
    camera.insert(QStringLiteral("id"), kCamera);
    camera.insert(QStringLiteral("org"), kFirstOrg + nLevels - 1);
    camera.insert(QStringLiteral("name"), QStringLiteral("Deep IPC"));
    camera.insert(QStringLiteral("kind"), 2);
    camera.insert(QStringLiteral("ip"), QStringLiteral("192.0.2.250"));
    camera.insert(QStringLiteral("port"), 80);
    camera.insert(QStringLiteral("channels"), QJsonArray{channel});
    QJsonArray devices = site.value(QStringLiteral("devices")).toArray();
    devices.append(camera);
    site.insert(QStringLiteral("devices"), devices);
    return site;
}

} // namespace deep_org_site
