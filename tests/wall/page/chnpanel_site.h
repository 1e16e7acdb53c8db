#pragma once
// The demo site with what the wall channel panel and the local input tree
// need beyond it: an encoding device whose channels have audio sources, a
// local input that withholds its resolution configuration, an offline
// local input and one of an unknown interface kind.

#include "tests/demo_service.h"
#include "svc/ptz/ptz_testseam.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace chnpanel_site {

constexpr qint64 kEncoder = 401;

inline qint64 Chn(qint64 no, qint64 dev)
{
    return (no << 32) | dev;
}

// Encoder channels: 1 independent audio, 2 HDMI audio, 3 no choice, 4 HDMI
// audio but offline.
inline qint64 EncChn(int no)
{
    return Chn(no, kEncoder);
}

// Local inputs of Decoder 1 (type 10 201 "Decoder 1 Input HDMI" online;
// 203 added: withheld; type 8 103 added: offline; 104 added: kind 7).
const qint64 kInputOnline = Chn(201, 301);
const qint64 kInputWithheld = Chn(203, 301);

inline QJsonObject Channel(int no, const char* name, int type, int status, int audio)
{
    QJsonObject o{{"no", no}, {"name", name}, {"type", type}, {"status", status}};
    if (audio)
        o.insert("audioSource", audio);
    return o;
}

// Writes the site into dir and points the service at it; the service's
// answer to starting.
inline int Start(QTemporaryDir& dir)
{
    QJsonObject root = demo_service::SiteJson();
    QJsonArray devices = root.value("devices").toArray();
    for (int i = 0; i < devices.size(); ++i) {
        QJsonObject dev = devices.at(i).toObject();
        if (dev.value("id").toInt() != 301)
            continue;
        QJsonArray chns = dev.value("channels").toArray();
        QJsonObject withheld = Channel(203, "Decoder 1 Input DP", 10, 1, 0);
        withheld.insert("interface", 5);
        withheld.insert("inputConfigOff", 1);
        chns.append(withheld);
        QJsonObject offline = Channel(103, "Decoder 1 VGA In 3", 8, 0, 0);
        offline.insert("interface", 1);
        offline.insert("signal", 1);
        chns.append(offline);
        QJsonObject unknown = Channel(104, "Decoder 1 Fibre In 4", 8, 1, 0);
        unknown.insert("interface", 7);
        chns.append(unknown);
        dev.insert("channels", chns);
        devices.replace(i, dev);
    }
    QJsonObject enc{{"id", kEncoder}, {"org", 8}, {"name", "Encoder HDMI"}, {"kind", 16}, {"ip", "192.0.2.41"},
                    {"port", 8000}, {"status", 1}};
    enc.insert("channels", QJsonArray{Channel(1, "Enc Stage", 0, 1, 1), Channel(2, "Enc Podium", 0, 1, 2),
                                      Channel(3, "Enc Plain", 0, 1, 0), Channel(4, "Enc Offline", 0, 0, 2)});
    devices.append(enc);
    root.insert("devices", devices);
    QJsonArray orgs = root.value("organisations").toArray();
    for (int i = 0; i < orgs.size(); ++i) {
        QJsonObject org = orgs.at(i).toObject();
        if (org.value("id").toInt() == 1020) {
            QJsonArray chns = org.value("channels").toArray();
            chns.append(QJsonObject{{"device", 301}, {"no", 203}});
            org.insert("channels", chns);
            orgs.replace(i, org);
        }
    }
    QJsonArray encChns;
    for (int no = 1; no <= 4; ++no)
        encChns.append(QJsonObject{{"device", kEncoder}, {"no", no}});
    orgs.append(QJsonObject{{"id", 1050}, {"parent", 0}, {"name", "Encoders"}, {"logical", true},
                            {"channels", encChns}});
    root.insert("organisations", orgs);

    const QString strFile = dir.filePath("site.json");
    QFile oFile(strFile);
    if (!oFile.open(QIODevice::WriteOnly))
        return -1;
    oFile.write(QJsonDocument(root).toJson());
    oFile.close();
    svc_test::SetDataPath(dir.path() + QLatin1Char('/'));
    svc_test::SetSiteFile(strFile);
    return CServiceManager::GetInstance()->StartupService();
}

} // namespace chnpanel_site
